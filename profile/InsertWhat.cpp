/*
 * Builds the insert-choice dialog from the English texts of InsertWhatTexts: a label and three
 * buttons whose object names, Choose_0 to Choose_2, are also the keys of their captions. Form_Load
 * centres the dialog and, under French, passes it with the same text table to ApplyFrenchCaptions;
 * the object names are set beforehand.
 */
#include "profile/InsertWhat.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "controls/CenterForm.h"
#include "controls/FrenchCaptions.h"
#include "core/LanguageText.h"
#include "core/State.h"
#include "core/TextIds.h"

namespace veldrin {

InsertWhat::InsertWhat(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("InsertWhat"));
    setWindowTitle(QString());  // the dialog has no title text
    setModal(true);

    Insertlbl = new QLabel(QLatin1String(EnglishTextOf(InsertWhatTexts, "Insertlbl")), this);
    Insertlbl->setObjectName(QStringLiteral("Insertlbl"));
    auto* buttons = new QHBoxLayout;
    for (std::size_t i = 0; i < Choose.size(); ++i) {
        const QString name = QStringLiteral("Choose_%1").arg(i);
        Choose[i] = new QPushButton(
            QLatin1String(EnglishTextOf(InsertWhatTexts, name.toStdString())), this);
        Choose[i]->setObjectName(name);
        Choose[i]->setAutoDefault(false);
        buttons->addWidget(Choose[i]);
        // The lambda copies i, so each button reports its own index.
        connect(Choose[i], &QPushButton::clicked, this,
                [this, i] { Choose_Click(static_cast<int>(i)); });
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Insertlbl);
    layout->addLayout(buttons);
    // The dialog takes its layout's size and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);  // a fixed dialog border

    Form_Load();
}

InsertWhat::~InsertWhat() = default;

void InsertWhat::Form_Load() {
    CenterForm(*this);
    if (FrenchLanguage()) {
        FrenchTexts french;
        ApplyFrenchCaptions(*this, InsertWhatTexts, french);
    }
}

void InsertWhat::Choose_Click(int index) {
    // Set before accept, so the caller reads the index as soon as exec returns.
    CurLoad = index;
    accept();
}

}  // namespace veldrin
