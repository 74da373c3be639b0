#include "shell/SystemSettings.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "controls/ApplicationTextField.h"
#include "controls/NumberField.h"
#include "core/State.h"
#include "results/AllReport.h"
#include "shell/api/Shell.h"

namespace veldrin {
namespace {

// Currency units per US dollar. A rate of 0 would price every actuator at nothing.
constexpr double LowestRate = 0.001;
constexpr double HighestRate = 9000000000.0;

}  // namespace

SystemSettings::SystemSettings(Shell& shell, QWidget* parent) : QDialog(parent), m_shell(shell) {
    setObjectName(QStringLiteral("SystemSettings"));
    setWindowTitle(QStringLiteral("Language and Monetary"));
    setModal(false);

    Frame1 = new QGroupBox(QStringLiteral("Monetary"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    // The currency name goes into the settings file: no quote, no line break, however it comes.
    Monetary = new ApplicationTextField(Frame1);
    Monetary->setText(QStringLiteral("US Dollar"));
    Monetary->setObjectName(QStringLiteral("Monetary"));
    Label1 = new QLabel(QStringLiteral("1 US Dollar ="), Frame1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Equiv = new NumberField(Frame1);
    Equiv->setObjectName(QStringLiteral("Equiv"));
    Equiv->setDecimals(3);
    Equiv->setRange(LowestRate, HighestRate);
    Equiv->setEmptyHoldsZero(false);
    Equiv->setValue(1.0);
    // Wide enough for the highest rate with its decimals.
    Equiv->setMinimumWidth(
        Equiv->fontMetrics().horizontalAdvance(QStringLiteral("9000000000.000")) + 16);
    auto* money = new QGridLayout(Frame1);
    money->addWidget(Monetary, 0, 0, 1, 2);
    money->addWidget(Label1, 1, 0);
    money->addWidget(Equiv, 1, 1);

    Frame2 = new QGroupBox(QStringLiteral("Language"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    FrenchLanguage = new QRadioButton(QStringLiteral("French"), Frame2);
    FrenchLanguage->setObjectName(QStringLiteral("FrenchLanguage"));
    EnglishLanguage = new QRadioButton(QStringLiteral("English"), Frame2);
    EnglishLanguage->setObjectName(QStringLiteral("EnglishLanguage"));
    auto* languages = new QVBoxLayout(Frame2);
    languages->addWidget(FrenchLanguage);
    languages->addWidget(EnglishLanguage);

    Done = new QPushButton(QStringLiteral("Done"), this);
    Done->setObjectName(QStringLiteral("Done"));
    Done->setAutoDefault(false);

    auto* frames = new QHBoxLayout;
    frames->addWidget(Frame1, 1);
    frames->addWidget(Frame2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(frames);
    layout->addWidget(Done, 0, Qt::AlignHCenter);

    connect(Equiv, &NumberField::valueChanged, this, &SystemSettings::Equiv_Change);
    connect(Monetary, &ApplicationTextField::applicationTextChanged, this,
            &SystemSettings::Monetary_Change);
    connect(Done, &QPushButton::clicked, this, &QDialog::close);

    Form_Load();
}

SystemSettings::~SystemSettings() = default;

void SystemSettings::Form_Load() {
    // Only English is shown: in French neither option is selected.
    if (Settings.Language == QLatin1String("English")) EnglishLanguage->setChecked(true);
    // A rate from the settings file shows as it stands, more decimals included, until edited.
    Equiv->showStoredValue(Settings.ExchangeRate);
    Monetary->setApplicationText(Settings.CurrencyName);
}

void SystemSettings::Equiv_Change(double rate) {
    Settings.ExchangeRate = static_cast<float>(rate);
    ShowNewPrice();
}

void SystemSettings::Monetary_Change(const QString& name) {
    Settings.CurrencyName = name;
    ShowNewPrice();
}

void SystemSettings::ShowNewPrice() {
    // The open report does not work its price out again by itself, and the print and PDF
    // commands print it as it stands.
    if (AllReport* report = OpenQuoteReport(m_shell)) report->ReDisplayPrice();
}

}  // namespace veldrin
