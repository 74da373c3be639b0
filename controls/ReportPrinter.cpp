/*
 * Prints report pages. ReportPrinter is one high-resolution printer shared by the whole run, and
 * TakePrinterSetup copies onto it a chosen printer or PDF file, paper and orientation.
 * GridPageSheets splits a tall grid page into sheets of rows. PageSink runs one painter over
 * either the printer or a QPdfWriter that writes through a QSaveFile. A run is begin(), then one
 * printWindow or printSheet per sheet, then end(). begin(), a failed begin and the destructor all
 * go through abandon(), which drops an unfinished run.
 */
#include "controls/ReportPrinter.h"

#include <QDateTime>
#include <QDir>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>
#include <QWidget>
#include <algorithm>

#include "controls/ReportGrid.h"
#include "core/NumberText.h"
#include "core/State.h"

namespace veldrin {

QPrinter& ReportPrinter() {
    // A function-local static, built on the first call and kept until the program ends.
    static QPrinter printer(QPrinter::HighResolution);
    return printer;
}

void TakePrinterSetup(const QPrinter& from, QPrinter& to) {
    // A PDF printer with a file keeps writing that file; otherwise clearing the file name sends
    // the output to the named printer.
    if (from.outputFormat() == QPrinter::PdfFormat && !from.outputFileName().isEmpty()) {
        to.setOutputFileName(from.outputFileName());
    } else {
        to.setOutputFileName(QString());
        to.setPrinterName(from.printerName());
    }
    const QPageLayout layout = from.pageLayout();
    // When `to` refuses the whole layout, it still gets the paper size and orientation.
    if (!to.setPageLayout(layout)) {
        to.setPageSize(layout.pageSize());
        to.setPageOrientation(layout.orientation());
    }
}

std::vector<GridSheet> GridPageSheets(int pageHeight, double sheetHeight, const GridPrintCuts& cuts,
                                      int continuedTop) {
    const std::vector<int>& bottoms = cuts.RowBottoms;
    const int rows = static_cast<int>(bottoms.size());
    // With no table rows this gives {1, 0, false}, an empty row range on one sheet.
    if (pageHeight <= sheetHeight || rows == 0) return {{1, rows, false}};
    // Below the last row: the grid's frame and the page's margin, on every sheet.
    const int trailing = pageHeight - bottoms.back();
    auto bottomOf = [&](int row) { return bottoms[static_cast<std::size_t>(row - 1)]; };

    std::vector<GridSheet> sheets;
    int last = 0;
    while (last < rows) {
        const bool continued = !sheets.empty();
        const int first = last + 1;
        // Where row `first` begins on the page, and on the sheet.
        const int top = continued ? bottomOf(first - 1) : 0;
        const int place = continued ? continuedTop : 0;
        while (last < rows && place + (bottomOf(last + 1) - top) + trailing <= sheetHeight) ++last;
        // Row 4 needs 200 + 1550 + 50 > 1000, so it gets a sheet of its own. This also makes the
        // loop advance at least one row per sheet.
        if (last < first) last = first;
        sheets.push_back({first, last, continued});
    }
    return sheets;
}

PageSink::PageSink(QPrinter& printer) : m_printer(&printer) {
    // A printer that prints into a PDF file: the file is written as every PDF is, and with the
    // window images as text and lines, not as pictures.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        m_path = printer.outputFileName();
        m_layout = printer.pageLayout();
        m_resolution = printer.resolution();
    }
}

PageSink::PageSink(const QString& path, const QPageLayout& layout, int resolution)
    : m_path(path), m_layout(layout), m_resolution(resolution) {}

PageSink::~PageSink() { abandon(); }

bool PageSink::begin() {
    // Drops any run still open, so calling begin() twice starts afresh.
    abandon();
    m_error.clear();
    if (!m_path.isEmpty()) {
        m_file = std::make_unique<QSaveFile>(m_path);
        if (!m_file->open(QIODevice::WriteOnly)) {
            m_error = QStringLiteral("Cannot write the file: %1").arg(m_file->errorString());
            m_file.reset();
            return false;
        }
        // The writer fills the save file's temporary file; the file is put in place only at commit
        // in end().
        m_pdf = std::make_unique<QPdfWriter>(m_file.get());
        m_pdf->setPageLayout(m_layout);
        if (m_resolution > 0) m_pdf->setResolution(m_resolution);
        m_device = m_pdf.get();
    } else {
        m_device = m_printer;
    }
    if (!m_device) {
        m_error = QStringLiteral("There is no printer to print on.");
        return false;
    }
    m_painter = std::make_unique<QPainter>();
    // The message depends on the device: the PDF writer, no printers installed, or a printer that
    // refused the job.
    if (!m_painter->begin(m_device)) {
        if (m_pdf) {
            m_error = QStringLiteral("The PDF document could not be started.");
        } else if (QPrinterInfo::availablePrinters().isEmpty()) {
            m_error = QStringLiteral("No printer is installed.");
        } else {
            m_error = QStringLiteral("The printer did not accept the print job.");
        }
        abandon();
        return false;
    }
    m_sheets = 0;
    return true;
}

bool PageSink::startSheet() {
    if (!m_painter || !m_painter->isActive()) {
        m_error = QStringLiteral("The print job has not been started.");
        return false;
    }
    // The first sheet is the page opened by begin(); only later sheets ask the device for a new
    // page.
    if (m_sheets > 0 && !m_device->newPage()) {
        m_error = QStringLiteral("The printer did not take a further sheet.");
        return false;
    }
    ++m_sheets;
    return true;
}

double PageSink::scaleFor(QSize fit) const {
    if (!m_device || fit.width() <= 0 || fit.height() <= 0) return 1;
    // The smaller ratio keeps the window's proportions. Example: device 4800×6600, fit 800×1200
    // gives min(6, 5.5) = 5.5.
    return std::min(static_cast<double>(m_device->width()) / fit.width(),
                    static_cast<double>(m_device->height()) / fit.height());
}

QSizeF PageSink::sheetSizeFor(QSize fit) const {
    if (!m_device) return QSizeF(fit);
    const double scale = scaleFor(fit);
    // With the numbers above: 4800/5.5 ≈ 873 by 6600/5.5 = 1200 window pixels.
    return {m_device->width() / scale, m_device->height() / scale};
}

bool PageSink::printWindow(QWidget& window) { return printSheet(window.size(), {{&window, {}}}); }

bool PageSink::printSheet(QSize fit, const std::vector<SheetWindow>& windows) {
    if (!startSheet()) return false;
    const double scale = scaleFor(fit);
    // save/restore keeps each sheet's scale from compounding onto the next.
    m_painter->save();
    m_painter->scale(scale, scale);
    // Whole windows only: the PDF writer does not hold a child window's painting to a part of it.
    for (const SheetWindow& window : windows) window.Window->render(m_painter.get(), window.Target);
    m_painter->restore();
    return true;
}

bool PageSink::end() {
    if (!m_painter || !m_painter->isActive()) {
        m_error = QStringLiteral("The print job has not been started.");
        return false;
    }
    const bool ended = m_painter->end();
    m_painter.reset();
    m_pdf.reset();
    m_device = nullptr;
    if (m_file) {
        // The file is committed only when the painter ended cleanly; a failed end leaves the file
        // uncommitted.
        const bool committed = ended && m_file->commit();
        if (!committed) {
            m_error = QStringLiteral("Cannot write the file: %1").arg(m_file->errorString());
        }
        m_file.reset();
        return committed;
    }
    if (!ended) m_error = QStringLiteral("The print job could not be finished.");
    return ended;
}

void PageSink::abandon() {
    if (m_painter && m_painter->isActive()) {
        // Only a printer job is aborted; a file run is dropped by cancelWriting below.
        if (!m_file && m_printer) m_printer->abort();
        m_painter->end();
    }
    m_painter.reset();
    m_pdf.reset();
    m_device = nullptr;
    // Never committed: the temporary file goes, an older file of that name stays as it was.
    if (m_file) m_file->cancelWriting();
    m_file.reset();
}

QString PageSink::deviceName() const {
    if (!m_path.isEmpty()) return QDir::toNativeSeparators(m_path);
    const QString name = m_printer ? m_printer->printerName() : QString();
    return name.isEmpty() ? QStringLiteral("the default printer") : name;
}

bool PrintWindowImage(QWidget& window) {
    PageSink sink(ReportPrinter());
    // Short-circuits: a failed begin or sheet skips end(), and the sink's destructor abandons the
    // run.
    return sink.begin() && sink.printWindow(window) && sink.end();
}

QString PrintHeaderText() {
    return QStringLiteral("p. ") + NumberText(PageNumber) + QStringLiteral("  ") +
           GeneralDateText(QDateTime::currentDateTime());
}

}  // namespace veldrin
