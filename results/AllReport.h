#pragma once
// The quote report (step 80): the order code and part list of the actuator chosen on the results
// page (CurrentResult), rebuilt on every load, with the total list price in the user's currency
// (or the quotation text when the settings hide the price), the customer, distributor, file
// reference, sizing and expiry dates, the maker's identity and the distributor's logo. The four
// text fields and the expiry date write into AppData as they change.
//
// Whatever closes the page (Next, Previous, RemoteUnload) disables the main window's Print and
// PDF commands; the page shown next enables what it needs.

#include <QSize>
#include <QTime>
#include <QWidget>

#include "controls/PrintLayout.h"
#include "controls/ReportPrinter.h"
#include "shell/api/PageProtocol.h"

class QDate;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace veldrin {

class ApplicationTextField;
class DateField;
class LineBreakingLabel;
class Shell;

class AllReport final : public QWidget, public PageProtocol, public OneSheetPage {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AllReport)
public:
    explicit AllReport(Shell& shell, QWidget* parent = nullptr);
    ~AllReport() override;

    // Page protocol.
    void Form_Load() override;
    void btnNext_Click() override;
    void btnPrevious_Click() override;
    void btnPrint_Click() override;
    void RemoteUnload() override;
    /// Shows the distributor's logo, the picture file Settings.LogoFile; none when the name is
    /// empty or the file cannot be read as a picture.
    void DisplayLogo() override;

    /// Shows the total price converted at Settings.ExchangeRate into Settings.CurrencyName, with
    /// the rate and the currency used, and shows it or the quotation text in its place as
    /// Settings.DisplayPrice says. The load shows the price so; the settings dialogs call it when
    /// the price display, the rate or the currency changes while the page is open.
    void ReDisplayPrice();
    /// The same switch, with the "Price:" caption shown or hidden together with the price.
    void btnRedraw_Click();

    /// Printed, the part list and the description of a modified standard show every line, as
    /// the quote's sheet must; on screen they scroll.
    void LayOutForPrinting() override;
    void LayOutForScreen() override;

    /// The customer and distributor fields, which the report setup dialog fills.
    ApplicationTextField* txtCustom = nullptr;
    ApplicationTextField* txtDistrib = nullptr;

private:
    /// Shows the price or, as Settings.DisplayPrice says, the quotation text in its place; true
    /// when the price shows.
    bool showPriceOrQuote();
    /// The page's own unload steps, before it closes.
    void Form_Unload();
    /// Next and Previous: closes the page and shows `next`; the page stays while the program has
    /// no such page.
    bool leaveFor(const QString& next);

    void Expires_Change(const QDate& date);

    Shell& m_shell;
    QTime m_expiryTime;  // the expiry's time of day as the page found it
    // The page as the screen shows it, while it is laid out for printing.
    PrintLayout m_printLayout{*this};

    QLabel* DistLogo = nullptr;
    QLabel* Header = nullptr;
    QLabel* Customerlbl = nullptr;
    QLabel* Distributorlbl = nullptr;
    QLabel* Filelbl = nullptr;
    ApplicationTextField* txtRef = nullptr;
    QLabel* DateLbl = nullptr;
    QLabel* DateSized = nullptr;
    QLabel* Quotelbl = nullptr;
    DateField* Expires = nullptr;
    QLabel* Config = nullptr;
    QLabel* Configurator = nullptr;
    QLabel* Options = nullptr;
    QPlainTextEdit* Abbrevs = nullptr;
    QLabel* DescriptionList = nullptr;
    QPlainTextEdit* Descriptions = nullptr;
    QPlainTextEdit* SpecialDescription = nullptr;
    QLabel* ListPrice = nullptr;
    LineBreakingLabel* Price = nullptr;
    ApplicationTextField* txtQuote = nullptr;
    QFrame* ExData = nullptr;
    QLabel* ExchangeRatelbl = nullptr;
    QLineEdit* ExRate = nullptr;
    LineBreakingLabel* Monetary = nullptr;
};

/// The quote report while it is open, for the settings dialogs that act on it; nullptr otherwise.
AllReport* OpenQuoteReport(const Shell& shell);

}  // namespace veldrin
