#pragma once
// ReportPrinter: the one printer the report pages are printed on for the whole run. Printer
// Setup (AllDialogs::showPrinter) changes its choice of printer, paper and orientation, and
// nothing else (TakePrinterSetup).
//
// PageSink: the sheets of one print run, one painter over one device from begin() to end(), so
// that a run is one print job or one PDF file. Each window image is scaled to the sheet keeping
// its proportions.
//
//   PageSink sink(ReportPrinter());
//   if (!sink.begin()) ShowMessage(..., sink.deviceName() + sink.errorText());
//   sink.printWindow(page);          // one sheet each
//   sink.printWindow(other);
//   if (!sink.end()) ...
//
// A printer that prints into a PDF file, and a sink made for a PDF file, write the file under a
// temporary name in its folder and put it in place at end(): a run that fails leaves no file and
// an older file of that name as it was. A sink destroyed before end() abandons its run.
//
// A report page whose grid is taller than a sheet prints on several: GridPageSheets says which
// rows of the grid go on each of them, and printSheet prints one sheet of windows (the page, or
// its print header and its grid).
//
// A report page printed on one sheet whose text boxes scroll on screen derives from
// OneSheetPage: the printing lays it out with every line of its boxes shown, prints it, and lays
// it out for the screen again.
//
// PrintWindowImage prints one window as a job of its own on the report printer.
//
// PrintHeaderText is the header a report page shows when it is printed (PrintMode).

#include <QPageLayout>
#include <QPoint>
#include <QSize>
#include <QString>
#include <memory>
#include <vector>

class QPagedPaintDevice;
class QPainter;
class QPdfWriter;
class QPrinter;
class QSaveFile;
class QWidget;

namespace veldrin {

struct GridPrintCuts;

QPrinter& ReportPrinter();

/// Gives `to` the printer (or PDF file), the paper and the orientation of `from`; its copies,
/// pages and other job options stay as they are.
void TakePrinterSetup(const QPrinter& from, QPrinter& to);

/// A window drawn whole on a sheet, its top left at Target: in the pixels of the window the
/// sheet is scaled for (a window and its child windows).
struct SheetWindow {
    QWidget* Window = nullptr;
    QPoint Target;
};

/// The rows of a report grid one printed sheet shows (table rows, from 1). The first sheet shows
/// the page from its top; a further sheet (Continued) the page's print header, the grid's header
/// row and the rows.
struct GridSheet {
    int FirstRow = 1;
    int LastRow = 0;
    bool Continued = false;
};

/// The sheets of a report page laid out for printing, `pageHeight` tall, each holding
/// `sheetHeight` of the page's pixels: as many rows of the grid on each sheet as fit, the rows of
/// a further sheet beginning `continuedTop` from its top. One sheet when the whole page fits; a
/// row taller than a sheet has one of its own.
std::vector<GridSheet> GridPageSheets(int pageHeight, double sheetHeight, const GridPrintCuts& cuts,
                                      int continuedTop);

/// A report page printed on one sheet that lays itself out for it (see above).
class OneSheetPage {
public:
    virtual ~OneSheetPage() = default;

    /// Every line of the page's text boxes shown, without a scroll bar; the page taller by what
    /// the boxes grew, its width as it was.
    virtual void LayOutForPrinting() = 0;
    /// The page as before LayOutForPrinting.
    virtual void LayOutForScreen() = 0;
};

class PageSink final {
public:
    /// Sheets for a printer.
    explicit PageSink(QPrinter& printer);
    /// Sheets for the PDF file `path`, in that page layout and resolution (dots per inch).
    PageSink(const QString& path, const QPageLayout& layout, int resolution);
    ~PageSink();
    PageSink(const PageSink&) = delete;
    PageSink& operator=(const PageSink&) = delete;

    /// Starts the run. False when the device cannot be begun; errorText() says why.
    bool begin();
    /// Prints the window's whole image on a sheet of its own. False when the device failed.
    bool printWindow(QWidget& window);
    /// Prints windows on one sheet, each at its place, at the scale that fits `fit` on a sheet.
    /// False when the device failed.
    bool printSheet(QSize fit, const std::vector<SheetWindow>& windows);
    /// Ends the run: the job goes to the printer, the file is put in place. False when that
    /// failed; errorText() says why.
    bool end();

    /// How many of the window's pixels a sheet holds, across and down, for a window image of
    /// that size scaled to fit one sheet (once begun).
    QSizeF sheetSizeFor(QSize fit) const;

    /// The printer's name, or the file's path for a printer or sink that writes a file.
    QString deviceName() const;
    QString errorText() const { return m_error; }

private:
    bool startSheet();
    double scaleFor(QSize fit) const;
    void abandon();

    QPrinter* m_printer = nullptr;
    QString m_path;  // the PDF file written, when there is one
    QPageLayout m_layout;
    int m_resolution = 0;
    std::unique_ptr<QSaveFile> m_file;
    std::unique_ptr<QPdfWriter> m_pdf;
    std::unique_ptr<QPainter> m_painter;
    QPagedPaintDevice* m_device = nullptr;  // the printer or the PDF writer, from begin()
    int m_sheets = 0;
    QString m_error;
};

/// Prints one window image on the report printer, as a job of its own; false when the printer
/// cannot be used.
bool PrintWindowImage(QWidget& window);

/// "p. ", the page number PageNumber, two blanks and the current date and time in the general
/// date form: "p. 0  3/14/24 2:05:09 PM".
QString PrintHeaderText();

}  // namespace veldrin
