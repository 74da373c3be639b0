#include "results/AllReport.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

#include "controls/ApplicationTextField.h"
#include "controls/CenterForm.h"
#include "controls/DateField.h"
#include "controls/FrenchCaptions.h"
#include "controls/LineBreakingLabel.h"
#include "controls/PictureFile.h"
#include "controls/ReportPrinter.h"
#include "core/ConfigString.h"
#include "core/FileItems.h"
#include "core/LanguageText.h"
#include "core/NumberText.h"
#include "core/State.h"
#include "core/TextIds.h"
#include "results/MakerIdentityBlock.h"
#include "results/ReportPages.h"
#include "shell/api/Shell.h"

namespace veldrin {
namespace {

/// The largest the distributor's logo is shown; a larger picture is scaled down to fit.
constexpr QSize LogoBox(260, 96);

ApplicationTextField* TextField(QWidget* parent, const char* name) {
    auto* field = new ApplicationTextField(parent);
    field->setObjectName(QLatin1String(name));
    return field;
}

/// The height the description of a modified standard takes at most on screen, where it scrolls.
int DescriptionHeightOnScreen(const QPlainTextEdit& box) {
    return 4 * box.fontMetrics().lineSpacing();
}

/// How much taller a shown text box has to be for its last line to show: what it scrolls, which
/// it does by lines.
int HeightScrolled(const QPlainTextEdit& box) {
    if (!box.isVisible()) return 0;
    return box.verticalScrollBar()->maximum() * box.fontMetrics().lineSpacing();
}

LineBreakingLabel* CurrencyText(QWidget* parent, const char* name) {
    auto* label = new LineBreakingLabel(parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

QPlainTextEdit* TextBox(QWidget* parent, const char* name) {
    auto* box = new QPlainTextEdit(parent);
    box->setObjectName(QLatin1String(name));
    box->setReadOnly(true);
    box->setLineWrapMode(QPlainTextEdit::NoWrap);
    return box;
}

}  // namespace

AllReport::AllReport(Shell& shell, QWidget* parent) : QWidget(parent), m_shell(shell) {
    setObjectName(QStringLiteral("AllReport"));
    setWindowTitle(QString::fromUtf8(EnglishTextOf(AllReportTexts, "AllReport")));

    auto* maker = new MakerIdentityBlock(MakerIdentityBlock::ProductsLine::Shown, this);
    DistLogo = ReportLabel(this, "DistLogo");
    DistLogo->setAlignment(Qt::AlignCenter);
    DistLogo->setMinimumSize(LogoBox);
    Header = ReportLabel(this, "Header");
    Header->setAlignment(Qt::AlignRight | Qt::AlignTop);

    Customerlbl = ReportLabel(this, "Customerlbl", "Customer");
    txtCustom = TextField(this, "txtCustom");
    Distributorlbl = ReportLabel(this, "Distributorlbl", "Distributor");
    txtDistrib = TextField(this, "txtDistrib");
    Filelbl = ReportLabel(this, "Filelbl", "File:");
    txtRef = TextField(this, "txtRef");
    DateLbl = ReportLabel(this, "DateLbl", "Date:");
    DateSized = ReportLabel(this, "DateSized");
    Quotelbl = ReportLabel(this, "Quotelbl", "Quote Expires:");
    Expires = new DateField(this);
    Expires->setObjectName(QStringLiteral("Expires"));

    Config = ReportLabel(this, "Config", "Configurator: ");
    Configurator = ReportLabel(this, "Configurator");
    Configurator->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont bold = Configurator->font();
    bold.setBold(true);
    Configurator->setFont(bold);

    Options = ReportLabel(this, "Options", "Option");
    Abbrevs = TextBox(this, "Abbrevs");
    DescriptionList = ReportLabel(this, "DescriptionList", "Description");
    Descriptions = TextBox(this, "Descriptions");
    SpecialDescription = TextBox(this, "SpecialDescription");
    SpecialDescription->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    SpecialDescription->setMaximumHeight(DescriptionHeightOnScreen(*SpecialDescription));

    ListPrice = ReportLabel(this, "ListPrice", "Price:");
    // The price and the currency's name go on over further lines when a long name leaves them
    // no room, so that the exchange rate beside them is never cut.
    Price = CurrencyText(this, "Price");
    Price->setFont(bold);
    txtQuote = TextField(this, "txtQuote");

    ExData = new QFrame(this);
    ExData->setObjectName(QStringLiteral("ExData"));
    ExData->setFrameShape(QFrame::StyledPanel);
    ExchangeRatelbl = ReportLabel(ExData, "ExchangeRatelbl", "Exchange Rate Used: 1 US Dollar = ");
    // Shows the rate of the settings; the currency dialog is where it is changed.
    ExRate = new QLineEdit(ExData);
    ExRate->setObjectName(QStringLiteral("ExRate"));
    ExRate->setReadOnly(true);
    ExRate->setMaximumWidth(110);
    Monetary = CurrencyText(ExData, "Monetary");
    auto* exchange = new QHBoxLayout(ExData);
    exchange->addWidget(ExchangeRatelbl);
    exchange->addWidget(ExRate);
    exchange->addWidget(Monetary);

    // The print header stands at the top right, over the distributor's logo.
    auto* right = new QVBoxLayout;
    right->addWidget(Header, 0, Qt::AlignRight);
    right->addWidget(DistLogo, 0, Qt::AlignRight);
    right->addStretch(1);
    auto* top = new QHBoxLayout;
    top->addWidget(maker, 0, Qt::AlignTop);
    top->addStretch(1);
    top->addLayout(right);

    auto* parties = new QGridLayout;
    parties->addWidget(Customerlbl, 0, 0);
    parties->addWidget(txtCustom, 0, 1);
    parties->addWidget(Distributorlbl, 1, 0);
    parties->addWidget(txtDistrib, 1, 1);
    parties->addWidget(Filelbl, 2, 0);
    parties->addWidget(txtRef, 2, 1);
    parties->addWidget(DateLbl, 0, 3);
    parties->addWidget(DateSized, 0, 4);
    parties->addWidget(Quotelbl, 1, 3);
    parties->addWidget(Expires, 1, 4);
    parties->setColumnStretch(1, 3);
    parties->setColumnMinimumWidth(2, 24);
    parties->setColumnStretch(4, 1);

    auto* code = new QHBoxLayout;
    code->addWidget(Config);
    code->addWidget(Configurator, 1);

    auto* parts = new QGridLayout;
    parts->addWidget(Options, 0, 0);
    parts->addWidget(DescriptionList, 0, 1);
    parts->addWidget(Abbrevs, 1, 0);
    parts->addWidget(Descriptions, 1, 1);
    parts->setColumnStretch(0, 1);
    parts->setColumnStretch(1, 3);
    parts->setRowStretch(1, 1);

    // The price and the quotation text share one place after "Price:": one of them shows.
    auto* price = new QHBoxLayout;
    price->addWidget(ListPrice);
    price->addWidget(Price);
    price->addWidget(txtQuote, 1);
    price->addStretch(1);
    price->addWidget(ExData);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addSpacing(8);
    layout->addLayout(parties);
    layout->addSpacing(8);
    layout->addLayout(code);
    layout->addLayout(parts, 1);
    layout->addWidget(SpecialDescription);
    layout->addLayout(price);

    connect(txtCustom, &ApplicationTextField::applicationTextChanged, this,
            [](const QString& text) { AppData.Customer = text; });
    connect(txtDistrib, &ApplicationTextField::applicationTextChanged, this,
            [](const QString& text) { AppData.Distributor = text; });
    connect(txtQuote, &ApplicationTextField::applicationTextChanged, this,
            [](const QString& text) { AppData.QuoteText = text; });
    connect(txtRef, &ApplicationTextField::applicationTextChanged, this,
            [](const QString& text) { AppData.Reference = text; });
    connect(Expires, &QDateEdit::dateChanged, this, &AllReport::Expires_Change);
}

AllReport::~AllReport() = default;

void AllReport::Form_Load() {
    FormLoading = true;
    if (FrenchLanguage()) {
        FrenchTexts french;
        ApplyFrenchCaptions(*this, AllReportTexts, french);
    }

    // No date shows as the files hold it: the field cannot be empty.
    Expires->setDate(AppData.QuoteExpires.isValid() ? AppData.QuoteExpires.date() : ZeroDate);
    m_expiryTime = AppData.QuoteExpires.isValid() ? AppData.QuoteExpires.time() : QTime(0, 0);
    // Tab goes past the expiry date; a click still reaches it.
    Expires->setFocusPolicy(Qt::ClickFocus);
    CenterForm(*this);
    txtRef->setApplicationText(AppData.Reference);

    CurrentResult.IndividualPrice = Currency{};
    AppData.ConfigString = BuildConfigString(CurrentResult.CatalogueIndex);
    AppData.WizardStep = QuoteStep;
    Configurator->setText(AppData.ConfigString);
    AppData.LatestActuatorText = AppData.ConfigString;

    // The part prices are US dollars, summed in single precision.
    AppData.TotalPrice = 0;
    for (int i = 0; i <= AppData.LastPart; ++i) {
        AppData.TotalPrice = static_cast<float>(double{AppData.TotalPrice} +
                                                ElementOrEmpty(AppData.PartLines, i).ExtPrice);
    }
    txtQuote->setApplicationText(AppData.QuoteText);

    QString codes;
    QString descriptions;
    for (int i = 0; i <= AppData.LastPart; ++i) {
        const PartLine& line = ElementOrEmpty(AppData.PartLines, i);
        codes += line.PartCode + u'\n';
        descriptions += line.Description + u'\n';
    }
    if (AppData.ModifiedStandard != 0) {
        codes += QStringLiteral("SPL\n");
        descriptions += QStringLiteral("Modified Standard\n");
        SpecialDescription->setPlainText(QStringLiteral("Description of Modified Standard:  ") +
                                         AppData.PriceAdjustDescr);
        SpecialDescription->show();
    } else {
        SpecialDescription->hide();
        // The application then holds no adjustment.
        AppData.PriceAdjustment = 0;
    }
    Abbrevs->setPlainText(codes);
    Descriptions->setPlainText(descriptions);

    ReDisplayPrice();
    DateSized->setText(GeneralDateText(AppData.DateSized));
    txtDistrib->setApplicationText(AppData.Distributor);
    txtCustom->setApplicationText(AppData.Customer);
    if (PrintMode) Header->setText(PrintHeaderText());
    DisplayLogo();
    m_shell.UpdateMenus();
    FormLoading = false;
}

void AllReport::ReDisplayPrice() {
    // The total and the adjustment are US dollars; the exchange rate converts their sum.
    const double dollars = AppData.ModifiedStandard != 0
                               ? double{AppData.PriceAdjustment} + AppData.TotalPrice
                               : double{AppData.TotalPrice};
    const auto shown = static_cast<float>(dollars * Settings.ExchangeRate);
    Price->setText(FormatNumber(shown, QStringLiteral("0.00 ")) + Settings.CurrencyName);
    Monetary->setText(Settings.CurrencyName);
    ExRate->setText(NumberText(Settings.ExchangeRate));
    // The whole rate shows, on screen and on paper.
    const int rateWidth = WholeTextWidth(*ExRate);
    ExRate->setMinimumWidth(rateWidth);
    ExRate->setMaximumWidth(std::max(110, rateWidth));
    ExData->setVisible(Settings.ExchangeRate != 1.0f);
    showPriceOrQuote();
    update();
}

void AllReport::btnRedraw_Click() {
    ListPrice->setVisible(showPriceOrQuote());
    Price->update();
}

bool AllReport::showPriceOrQuote() {
    const bool showPrice = Settings.DisplayPrice != 0;
    Price->setVisible(showPrice);
    txtQuote->setVisible(!showPrice);
    return showPrice;
}

void AllReport::LayOutForPrinting() {
    m_printLayout.Begin();
    m_printLayout.ShowWhole({txtCustom, txtDistrib, txtRef, txtQuote});
    for (QPlainTextEdit* box : {Abbrevs, Descriptions, SpecialDescription}) {
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        box->verticalScrollBar()->setValue(0);
    }
    // The boxes grow by what they scroll until nothing is left to scroll; the two columns of the
    // part list stand side by side, as tall as each other.
    for (int round = 0; round < 4; ++round) {
        const int list = std::max(HeightScrolled(*Abbrevs), HeightScrolled(*Descriptions));
        const int description = HeightScrolled(*SpecialDescription);
        if (list == 0 && description == 0) break;
        if (list > 0) {
            const int shown = std::max(Abbrevs->height(), Descriptions->height()) + list;
            Abbrevs->setFixedHeight(shown);
            Descriptions->setFixedHeight(shown);
        }
        if (description > 0) {
            SpecialDescription->setFixedHeight(SpecialDescription->height() + description);
        }
        m_printLayout.HoldHeight(height() + list + description);
    }
}

void AllReport::LayOutForScreen() {
    if (!m_printLayout.LaidOut()) return;
    for (QPlainTextEdit* box : {Abbrevs, Descriptions, SpecialDescription}) {
        box->setMinimumHeight(0);
        box->setMaximumHeight(QWIDGETSIZE_MAX);
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    }
    SpecialDescription->setMaximumHeight(DescriptionHeightOnScreen(*SpecialDescription));
    m_printLayout.Restore();
}

AllReport* OpenQuoteReport(const Shell& shell) {
    return qobject_cast<AllReport*>(shell.OpenPage(QStringLiteral("AllReport")));
}

void AllReport::DisplayLogo() {
    if (!ShowPictureFile(*DistLogo, Settings.LogoFile, LogoBox)) DistLogo->clear();
}

void AllReport::Expires_Change(const QDate& date) {
    if (FormLoading) return;
    // Only the date is edited: the time of day stays, so the same date again changes nothing,
    // also after a date on which the clock skipped that time.
    AppData.QuoteExpires = LocalDateTime(date, m_expiryTime);
}

void AllReport::Form_Unload() {
    m_shell.SetPrintEnabled(false);
    m_shell.SetPdfEnabled(false);
}

bool AllReport::leaveFor(const QString& next) {
    Form_Unload();
    if (LeaveFor(m_shell, *this, next)) return true;
    // The page stays, with its own menu state.
    m_shell.UpdateMenus();
    return false;
}

void AllReport::btnNext_Click() { leaveFor(QStringLiteral("AllData")); }

void AllReport::btnPrevious_Click() {
    if (leaveFor(QStringLiteral("RezurSwitches"))) m_shell.SetPdfEnabled(false);
}

void AllReport::btnPrint_Click() { ShowPrintOptions(m_shell, objectName()); }

void AllReport::RemoteUnload() {
    Form_Unload();
    m_shell.UnloadPage(*this);
}

}  // namespace veldrin
