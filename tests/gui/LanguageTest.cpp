/*
 * GUI tests of how the main window takes its texts from the language setting. English is the
 * default, and French comes from a copy of the built language database. Markup in translated texts
 * is shown as it stands, and Qt's own button texts follow the language picked on the disclaimer.
 * Tests that need French copy the database into the fixture's program folder, set
 * Settings.Language and call LoadLanguages. They then check menu actions, buttons, labels and the
 * Messages table.
 */
#include <QChart>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QRadioButton>

#include "MarkedTexts.h"
#include "ShellFixture.h"
#include "controls/Charts.h"
#include "controls/FrenchTips.h"
#include "controls/QtTexts.h"
#include "core/LanguageText.h"
#include "core/TextIds.h"

namespace veldrin::testing {
namespace {

class LanguageTest : public ShellTest {
protected:
    /// The language database of the build beside the tests' own program folder.
    void CopyLanguageDatabase() {
        // The built database sits beside the running test program. QFile::copy does not overwrite
        // an existing file, so this may run only once per test.
        const QString built = QCoreApplication::applicationDirPath() + "/MultiLang.mde";
        ASSERT_TRUE(QFile::copy(built, FolderFile("MultiLang.mde")));
    }
};

// No language database is copied here, so start-up alone must leave the English messages and texts
// in place.
TEST_F(LanguageTest, StartUpLoadsTheEnglishMessagesLast) {
    PnMDIForm& window = Started();
    EXPECT_EQ(Messages[25], "Do you want to save your application?");
    EXPECT_EQ(Action("mnuFile")->text(), "File");
    EXPECT_FALSE(window.ToolbarButton(1)->text().isEmpty());
}

TEST_F(LanguageTest, MainWindowInFrench) {
    CopyLanguageDatabase();
    PnMDIForm& window = Window();
    Settings.Language = "French";
    window.LoadLanguages();

    EXPECT_EQ(Action("mnuFile")->text(), "Fichier");
    EXPECT_EQ(Action("mnuNew")->text(), "Nouveau");
    EXPECT_EQ(Action("mnuPrint")->text(), "Imprimer");
    EXPECT_EQ(qobject_cast<QPushButton*>(Control("btnNext"))->text(), "Suivant");
    EXPECT_EQ(qobject_cast<QLabel*>(Control("Presslbl"))->text(),
              "Appuyez sur F1 pour obtenir de l'aide");
    // Each row of PnMDIFormTexts must name an action or a widget of the window. Actions are looked
    // up first and widgets only when no action has that name.
    for (const TextId& row : PnMDIFormTexts) {
        QObject* control = window.findChild<QAction*>(QLatin1String(row.Control));
        if (!control) control = window.findChild<QWidget*>(QLatin1String(row.Control));
        ASSERT_NE(control, nullptr) << row.Control;
    }
    // In French, toolbar buttons 1 to 10 have empty text, while in English button 1 has text.
    for (int i = 1; i <= 10; ++i) EXPECT_TRUE(window.ToolbarButton(i)->text().isEmpty()) << i;
    // The separators of the File menu stay separators.
    const auto* sep = window.findChild<QAction*>(QStringLiteral("mnuSep0"));
    ASSERT_NE(sep, nullptr);
    EXPECT_TRUE(sep->isSeparator());
    EXPECT_EQ(Messages[25], "Voulez-vous enregistrer votre application ?");
    // Messages 54 and 55 share a text, and message 65 keeps its English text even with French
    // loaded.
    EXPECT_EQ(Messages[54], Messages[55]);
    EXPECT_EQ(Messages[65], "Number of Cycles must be greater than 0");
    EXPECT_FALSE(DataAccess);
}

TEST_F(LanguageTest, TextsOfTheLanguageFileShowAsTheyStand) {
    // Markup in a text of the language file is shown, not followed: read as rich text, a
    // picture named in it would be loaded (a named pipe there would hold the program for ever).
    CopyLanguageDatabase();
    // The same marked text becomes the French text of id 251 and of the first dwell tip, so both
    // the label and the tip are checked.
    const QString marked = MarkedText(FolderFile("big.png"));
    SetFrenchText(FolderFile("MultiLang.mde"), 251, marked);
    SetFrenchText(FolderFile("MultiLang.mde"), AllDwellTipTexts[0].Id, marked);

    // The hint under Previous and Next: the picture would make it 100 pixels tall.
    PnMDIForm& window = Window();
    Settings.Language = "French";
    window.LoadLanguages();
    const auto* hint = qobject_cast<QLabel*>(Control("Presslbl"));
    EXPECT_EQ(hint->text(), marked);
    // A height under 50 pixels shows the named picture was not loaded into the hint.
    EXPECT_LT(hint->sizeHint().height(), 50);

    // A tip.
    QWidget page;
    auto* control = new QWidget(&page);
    control->setObjectName(QLatin1String(AllDwellTipTexts[0].Control));
    FrenchTexts french;
    SetFrenchTips(page, AllDwellTipTexts, french);
    EXPECT_EQ(ShownAsRichText(control->toolTip()), marked);

    // A chart's titles, which the chart takes as rich text.
    XYChart chart;
    chart.setChartTitle(marked);
    chart.setAxisTitles(marked, marked);
    EXPECT_EQ(chart.chartTitle(), marked);
    EXPECT_EQ(ShownAsRichText(chart.chart()->title()), marked);
}

TEST_F(LanguageTest, QtsOwnTextsFollowTheLanguageChosenOnTheDisclaimer) {
    const auto buttons = [] {
        QMessageBox question(QMessageBox::Question, QString(), Messages[25],
                             QMessageBox::Yes | QMessageBox::No);
        return QStringList{question.button(QMessageBox::Yes)->text(),
                           question.button(QMessageBox::No)->text()};
    };
    // French, then English, then French again checks that the language switches both ways, not
    // only from the first choice.
    const std::pair<const char*, QStringList> languages[] = {
        {"FrenchLanguage", {"&Oui", "&Non"}},
        {"EnglishLanguage", {"&Yes", "&No"}},
        {"FrenchLanguage", {"&Oui", "&Non"}},
    };
    for (const auto& [option, expected] : languages) {
        SCOPED_TRACE(option);
        PnMDIForm& window = Window();
        // The structured binding is copied into its own capture, because C++17 lambdas cannot
        // capture structured bindings directly.
        AnswerDisclaimer("btnAgree", [option = option](LogoDiscl& disclaimer) {
            disclaimer.findChild<QRadioButton*>(QLatin1String(option))->setChecked(true);
        });
        ASSERT_TRUE(window.MDIForm_Load());
        EXPECT_EQ(buttons(), expected);
    }
    // Once Qt's texts are turned off, the buttons fall back to English whatever the last language
    // was.
    UseQtTexts(false);
    EXPECT_EQ(buttons(), (QStringList{"&Yes", "&No"}));
}

// No database is copied, so French cannot load and the English texts remain.
TEST_F(LanguageTest, FrenchWithoutALanguageDatabaseKeepsEnglishAndStarts) {
    PnMDIForm& window = Window();
    Settings.Language = "French";
    window.LoadLanguages();
    EXPECT_EQ(Action("mnuFile")->text(), "File");
    EXPECT_EQ(qobject_cast<QPushButton*>(Control("btnNext"))->text(), "Next");
    EXPECT_EQ(Messages[26], "Start a New Application?");
}

TEST_F(LanguageTest, AnyOtherLanguageTextIsEnglish) {
    CopyLanguageDatabase();
    PnMDIForm& window = Window();
    // The language name is matched exactly: lower-case "french" leaves everything in English.
    Settings.Language = "french";
    window.LoadLanguages();
    EXPECT_EQ(Action("mnuFile")->text(), "File");
    EXPECT_FALSE(window.ToolbarButton(1)->text().isEmpty());
    EXPECT_EQ(Messages[25], "Do you want to save your application?");
}

}  // namespace
}  // namespace veldrin::testing
