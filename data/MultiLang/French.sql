-- French texts of the windows, by text id (UTF-8), one statement per window. Each window's ids
-- are listed in core/TextIds.h; a test checks that every id listed there has its text here.

-- The main window's menus, buttons and hint.
INSERT INTO LanguageTexts (TextId, French) VALUES
    (326, 'Fichier'),
    (30, 'Nouveau'),
    (223, 'Ouvrir'),
    (31, 'Enregistrer'),
    (285, 'Enregistrer sous'),
    (257, 'Configuration de l''imprimante'),
    (256, 'Imprimer'),
    (286, 'Enregistrer le rapport en PDF'),
    (138, 'Quitter'),
    (261, 'Déroulement'),
    (228, 'Orientation, course, modèle, chariot'),
    (197, 'Mouvement, charges, forces'),
    (308, 'Dimensionner l''application'),
    (262, 'Paramètres du programme'),
    (171, 'Monnaie'),
    (310, 'Paramètres de dimensionnement'),
    (273, 'Configuration du rapport'),
    (260, 'Édition du profil'),
    (104, 'Supprimer le segment/profil'),
    (166, 'Insérer un segment/profil'),
    (74, 'Décomposer le profil'),
    (92, 'Copier les segments sélectionnés'),
    (238, 'Coller avant le segment sélectionné'),
    (237, 'Coller à la fin du profil'),
    (519, 'À propos'),
    (520, 'Version et liens'),
    (251, 'Appuyez sur F1 pour obtenir de l''aide'),
    (214, 'Suivant'),
    (255, 'Précédent');

-- The main window's title.
INSERT INTO LanguageTexts (TextId, French) VALUES
    (380, 'Quorvane Dimensionnement et sélection pneumatiques');

-- The motion profile page: caption, labels, buttons and their tips, chart axes, list columns.
INSERT INTO LanguageTexts (TextId, French) VALUES
    (64, 'Profil de mouvement théorique'),
    (102, 'Vitesse max'),
    (103, 'Accélération max'),
    (298, 'Segments :'),
    (122, 'Modifier le mouvement du segment sélectionné'),
    (121, 'Modifier la charge ou la force du segment sélectionné'),
    (325, 'Tester'),
    (385, 'Plus d''un mouvement sélectionné'),
    (300, 'Sélectionné'),
    (258, 'Profil'),
    (295, 'Segment'),
    (47, 'Ajouter un mouvement'),
    (41, 'Ajouter un temps d''arrêt'),
    (386, 'Vitesse'),
    (332, 'Temps'),
    (29, 'Accélération'),
    (141, 'Vitesse finale'),
    (209, 'Temps de déplacement'),
    (343, 'Temps total'),
    (330, 'Ce mouvement'),
    (22, 'Distance absolue'),
    (135, 'Erreur'),
    (579, 'Lorsqu''un segment est sélectionné (en bleu), ce bouton modifie ce mouvement'),
    (580, 'Lorsqu''un segment est sélectionné (en bleu), ce bouton permet de modifier ses charges et ses forces'),
    (581, 'Montre une démonstration du profil de mouvement saisi'),
    (576, 'Ajouter un profil trapézoïdal ou triangulaire à l''application'),
    (578, 'Ajouter un temps d''arrêt');

-- The messages.
INSERT INTO LanguageTexts (TextId, French) VALUES
    (467, 'Échec du facteur de combinaison charge et moment  '),
    (468, 'Échec de l''adaptation d''inertie. '),
    (469, 'Échec. Couple de crête dépassé.  '),
    (470, 'Échec. Couple continu dépassé trop longtemps.  '),
    (365, 'Échec de la marge de couple.  '),
    (471, 'Échec de la vitesse linéaire maximale de la courroie.  '),
    (363, 'Échec de la poussée maximale de la courroie.  '),
    (472, 'Échec. Réaction des roulements dépassée.'),
    (473, 'Échec. Facteur PV des roulements supérieur au maximum. '),
    (474, 'Échec. Flèche supérieure à la valeur admise. '),
    (475, 'Échec de la charge.  Charge non supportée '),
    (359, 'Échec de la vitesse linéaire critique de la vis.  '),
    (476, 'Échec de la poussée maximale de la vis.  '),
    (477, 'Échec. Défaillance PV de l''écrou.  '),
    (366, ' Échec de la force en Y'),
    (231, ' Échec de la force en Z'),
    (367, ' Échec du moment en X'),
    (368, ' Échec du moment en Y'),
    (369, ' Échec du moment en Z'),
    (478, 'Échec du facteur de combinaison des charges  '),
    (479, 'Échec du facteur de combinaison des moments  '),
    (480, 'Un actionneur à courroie ne peut pas dépasser un angle de 45 degrés, contactez Varnholt'),
    (481, 'La distance entre les chariots est inférieure au minimum'),
    (372, 'Échec de la longueur de course'),
    (482, 'Voulez-vous enregistrer votre application ?'),
    (483, 'Commencer une nouvelle application ?'),
    (486, 'Désolé, nous n''avons pas pu travailler avec vous'),
    (487, 'Si vous revenez en arrière, toutes les informations de l''application en cours seront perdues.'),
    (488, 'Voulez-vous quand même revenir en arrière ?'),
    (489, 'Au moins une série d''actionneurs doit être sélectionnée'),
    (490, 'Une orientation doit être sélectionnée et la course doit être supérieure à 0'),
    (491, 'La vitesse finale précédente doit être 0'),
    (492, 'Un temps d''arrêt ne peut pas être 0'),
    (493, 'Appliquer les paramètres par défaut à l''application en cours'),
    (494, 'Saisissez un profil en ajoutant un profil ou un segment'),
    (495, 'Erreurs dans le profil : vérifiez les points d''exclamation de la colonne Erreur'),
    (496, 'Presque toute la longueur de la course est utilisée.'),
    (497, ' Il ne restera pas de course pour les détecteurs, est-ce acceptable ? '),
    (498, 'Sinon, commandez une course plus longue ou raccourcissez les mouvements.'),
    (499, 'Varnholt recommande une marge de 0,5 pouce (12 mm) aux deux extrémités pour les détecteurs'),
    (443, 'Vous devez sélectionner un segment'),
    (501, 'Course dépassée pendant le mouvement'),
    (502, 'La vitesse finale ne peut pas commencer positive et finir négative, ou l''inverse, pendant le mouvement : le mouvement n''est pas valide'),
    (503, 'Confirmer la suppression de tous les mouvements sélectionnés'),
    (504, 'Confirmer l''insertion avant les segments sélectionnés'),
    (505, 'Décomposer tous les profils en surbrillance'),
    (506, 'Les vitesses initiale et finale des segments copiés ou coupés doivent correspondre à l''endroit où ils seront placés'),
    (507, 'Varnholt ne propose aucun produit standard dans cette configuration'),
    (508, 'Aucun actionneur ne correspond aux critères donnés'),
    (509, 'Le logiciel ou les critères de sélection ont changé : l''actionneur sélectionné dans l''application chargée'),
    (510, 'n''est pas le même que l''actionneur à la même position dans la liste.'),
    (512, 'Vous devez sélectionner un actionneur'),
    (513, ' La distance à parcourir ne peut pas être 0'),
    (514, 'Le temps de déplacement ne peut pas être 0'),
    (515, 'Le temps d''accélération/décélération ne peut pas être 0 ni égal au temps de déplacement'),
    (516, 'La vitesse maximale ne peut pas être 0'),
    (517, 'Vous devez sélectionner un type de moteur pour chaque axe, sauf pour le premier si un contrôleur DKV pour plusieurs axes est sélectionné'),
    (518, 'Il faut au moins une charge ou une force'),
    (601, 'Distance entre axes des chariots en pouces');

-- The move and dwell dialogs.
INSERT INTO LanguageTexts (TextId, French) VALUES
    (49, 'Ajouter/modifier un profil'),
    (105, 'Sens'),
    (145, 'Avant '),
    (275, 'Arrière '),
    (208, 'Distance du déplacement'),
    (210, 'Distance disponible - '),
    (187, ' Méthode '),
    (384, 'Utiliser les charges et forces précédentes'),
    (574, 'Reprend les charges et forces du mouvement précédent'),
    (127, 'Modifier ou ajouter des charges et forces'),
    (575, 'Modifier ou ajouter des charges et forces'),
    (387, 'Afficher le profil'),
    (583, 'Montre l''allure du mouvement'),
    (79, 'Par la vitesse'),
    (80, 'Par le temps'),
    (126, 'Vitesse finale du mouvement précédent'),
    (344, 'Profil trapézoïdal'),
    (345, 'Profil triangulaire'),
    (89, 'Distance à vitesse constante'),
    (313, ' Vitesse '),
    (28, 'Temps d''accélération/décélération'),
    (342, 'Durée totale du mouvement'),
    (582, 'Distance à parcourir pendant ce mouvement seulement'),
    (44, 'Ajouter ou modifier un temps d''arrêt');

-- Texts the move and dwell dialogs share with other windows (the profile page, the loads list,
-- the insertion choice): whichever window's statement comes first gives the text.
INSERT OR IGNORE INTO LanguageTexts (TextId, French) VALUES
    (102, 'Vitesse max'),
    (103, 'Accélération max'),
    (113, 'Terminé'),
    (118, 'Temps d''arrêt'),
    (128, 'Annuler'),
    (180, 'Charges et forces'),
    (209, 'Temps de déplacement'),
    (332, 'Temps'),
    (386, 'Vitesse');

-- The loads and forces list.
INSERT INTO LanguageTexts (TextId, French) VALUES
    (43, 'Ajouter une charge'),
    (42, 'Ajouter une force'),
    (119, 'Modifier'),
    (101, 'Supprimer'),
    (110, 'Autre'),
    (100, 'Degrés'),
    (176, 'Charges (lb)'),
    (1705, 'Charges (kg)');

-- The force and load element editors.
INSERT INTO LanguageTexts (TextId, French) VALUES
    (76, 'Brève description'),
    (151, 'Guidages reprenant les moments'),
    (252, 'Reprendre le moment Mx'),
    (253, 'Reprendre le moment My'),
    (254, 'Reprendre le moment Mz'),
    (97, ' Définir le centre de gravité '),
    (1704, ' Définir le point d''application '),
    (98, 'Définir la force sur l''actionneur'),
    (132, 'Saisir les forces supplémentaires (hors charge) à vaincre'),
    (59, 'Les flèches indiquent le sens positif des forces et des distances'),
    (144, 'Forces'),
    (99, 'Définir la charge sur l''actionneur'),
    (60, 'Les flèches indiquent le sens positif des charges et des distances'),
    (1701, 'Montage horizontal'),
    (179, 'Charges'),
    (134, 'Saisir Wz'),
    (1702, 'Saisir Wy'),
    (1703, 'Saisir Wx'),
    (3, '% de la charge supportée par l''actionneur');

-- Texts the loads list and the element editors share with other windows: whichever window's
-- statement comes first gives the text.
INSERT OR IGNORE INTO LanguageTexts (TextId, French) VALUES
    (113, 'Terminé'),
    (180, 'Charges et forces');
-- The rating sheet and the motion chart sheet (179 is shared with the load editors).
INSERT OR IGNORE INTO LanguageTexts (TextId, French) VALUES
    (395, 'Chargement le plus défavorable au segment de profil n° :'),
    (179, 'Charges'),
    (58, 'Valeurs de l''application'),
    (40, 'Capacité maximale de l''actionneur'),
    (217, 'Caractéristiques de l''actionneur'),
    (195, 'Données du mouvement');

-- Texts the rating and motion chart sheets share with other windows.
INSERT OR IGNORE INTO LanguageTexts (TextId, French) VALUES
    (113, 'Terminé'),
    (332, 'Temps'),
    (386, 'Vitesse');

-- The insert command's choice (258, 295 and 118 are shared with the profile page and the dwell
-- dialog).
INSERT OR IGNORE INTO LanguageTexts (TextId, French) VALUES
    (418, 'Insérer quoi ?'),
    (258, 'Profil'),
    (295, 'Segment'),
    (118, 'Temps d''arrêt');

-- The motion animation (222 is followed by " 1 inch" or " 100 mm").
INSERT INTO LanguageTexts (TextId, French) VALUES
    (327, 'Tester le profil'),
    (70, 'Démarrer'),
    (319, 'Arrêter'),
    (123, 'Temps écoulé'),
    (222, 'Une graduation vaut');
INSERT OR IGNORE INTO LanguageTexts (TextId, French) VALUES
    (113, 'Terminé');

-- The quote report (326 is the main window's File menu). Texts other windows share with it may
-- already be in: whichever window's statement comes first gives the text.
INSERT OR IGNORE INTO LanguageTexts (TextId, French) VALUES
    (96, 'Date :'),
    (112, 'Distributeur'),
    (94, 'Client'),
    (263, 'Devis valable jusqu''au :'),
    (88, 'Configurateur : '),
    (175, 'Prix :'),
    (266, 'Option'),
    (322, 'Description'),
    (309, 'Rapport de dimensionnement');

-- The sizing options dialog (113 is the Done of other windows too).
INSERT INTO LanguageTexts (TextId, French) VALUES
    (400, 'Afficher les '),
    (401, 'premiers vérins retenus'),
    (402, 'Afficher les vérins refusés'),
    (403, 'Options de tri');
INSERT OR IGNORE INTO LanguageTexts (TextId, French) VALUES
    (113, 'Terminé');

-- The about box.
INSERT INTO LanguageTexts (TextId, French) VALUES
    (522, 'À propos de Quorvane'),
    (521, 'Cliquez pour visiter le site Web de Varnholt');

-- The motion and loads reports (195, 29, 332, 22, 176, 1705 and 322 are shared with other
-- windows): whichever window's statement comes first gives the text.
INSERT OR IGNORE INTO LanguageTexts (TextId, French) VALUES
    (196, 'Données du mouvement par segment du profil de mouvement'),
    (296, 'Numéro de segment'),
    (125, 'Vitesse de fin'),
    (109, 'Distance parcourue'),
    (23, 'Temps absolu'),
    (181, 'Charges et forces selon le profil de mouvement'),
    (259, 'Profil n°'),
    (297, 'Segments'),
    (195, 'Données du mouvement'),
    (29, 'Accélération'),
    (332, 'Temps'),
    (22, 'Distance absolue'),
    (176, 'Charges (lb)'),
    (1705, 'Charges (kg)'),
    (322, 'Description');
