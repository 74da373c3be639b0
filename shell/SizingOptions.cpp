/*
 * Builds the modal sizing options dialog with English captions, which Form_Load swaps for French
 * ones when the program runs in French. The constructor lays out the count field, the yes/no field
 * and Done, and connects their signals. Only after that does it call Form_Load, which shows the
 * stored match count and the failed-listing choice. From then on each change goes straight into
 * Settings through its handler, and Done only accepts.
 */
#include "shell/SizingOptions.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "controls/FrenchCaptions.h"
#include "controls/NumberField.h"
#include "controls/YesNoField.h"
#include "core/LanguageText.h"
#include "core/State.h"
#include "core/TextIds.h"

namespace veldrin {
namespace {

// Matching actuators to list.
constexpr int FewestMatches = 1;
// These are the bounds given to the count field's setRange.
constexpr int MostMatches = 5000;

// Looks up the control's English caption by its object name in SizingOptionsTexts. The French
// captions replace these later, in Form_Load.
QString English(const char* control) {
    return QString::fromUtf8(EnglishTextOf(SizingOptionsTexts, control));
}

}  // namespace

SizingOptions::SizingOptions(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("SizingOptions"));
    setWindowTitle(English("SizingOptions"));
    setModal(true);

    Displaylbl = new QLabel(English("Displaylbl"), this);
    Displaylbl->setObjectName(QStringLiteral("Displaylbl"));
    FirstSoMany = new WholeNumberField(this);
    FirstSoMany->setObjectName(QStringLiteral("FirstSoMany"));
    FirstSoMany->setRange(FewestMatches, MostMatches);
    FirstSoMany->setEmptyHoldsZero(false);
    FirstSoMany->setValue(5);
    // This width fits five digits, enough for MostMatches, plus a margin.
    FirstSoMany->setFixedWidth(
        FirstSoMany->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 16);
    Matchlbl = new QLabel(English("Matchlbl"), this);
    Matchlbl->setObjectName(QStringLiteral("Matchlbl"));
    DisplayFailed = new YesNoField(English("DisplayFailed"), this);
    DisplayFailed->setObjectName(QStringLiteral("DisplayFailed"));
    DisplayFailed->setValue(1);
    Done = new QPushButton(English("Done"), this);
    Done->setObjectName(QStringLiteral("Done"));
    Done->setAutoDefault(false);

    auto* count = new QHBoxLayout;
    count->addWidget(Displaylbl);
    count->addWidget(FirstSoMany);
    count->addWidget(Matchlbl);
    count->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(count);
    layout->addWidget(DisplayFailed);
    layout->addWidget(Done, 0, Qt::AlignHCenter);

    connect(FirstSoMany, &WholeNumberField::valueChanged, this, &SizingOptions::FirstSoMany_Change);
    connect(DisplayFailed, &YesNoField::valueChanged, this, &SizingOptions::DisplayFailed_Change);
    connect(Done, &QPushButton::clicked, this, &QDialog::accept);

    Form_Load();
}

SizingOptions::~SizingOptions() = default;

void SizingOptions::Form_Load() {
    if (FrenchLanguage()) {
        FrenchTexts french;
        ApplyFrenchCaptions(*this, SizingOptionsTexts, french);
    }
    // showStoredValue takes a float, so the count is converted to one. Every count up to 16777216
    // converts exactly, which covers the whole allowed range.
    FirstSoMany->showStoredValue(static_cast<float>(Settings.MatchCount));
    DisplayFailed->setValue(Settings.ShowFailed);
}

void SizingOptions::FirstSoMany_Change(int count) { Settings.MatchCount = count; }

void SizingOptions::DisplayFailed_Change(int value) { Settings.ShowFailed = value; }

}  // namespace veldrin
