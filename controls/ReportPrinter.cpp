#include "controls/ReportPrinter.h"

#include <QDateTime>
#include <QDir>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "controls/ReportGrid.h"
#include "core/NumberText.h"
#include "core/State.h"

namespace veldrin {

QPrinter& ReportPrinter() {
    static QPrinter printer(QPrinter::HighResolution);
    return printer;
}

std::vector<PrintSheet> GridPageSheets(QSize size, double sheetHeight, const GridPrintCuts& cuts,
                                       int headerBottom) {
    const int height = size.height();
    // Below the last row there is only the grid's frame and the page's margin: no sheet of its
    // own for that.
    const int lastRowBottom = cuts.RowBottoms.empty() ? height : cuts.RowBottoms.back();
    // The lowest row bottom below `top` within `room`; failing that the next row bottom (a row
    // taller than a sheet runs off its sheet) or the page's end.
    auto cutWithin = [&](int top, double room) {
        if (height - top <= room) return height;
        int cut = top;
        for (int bottom : cuts.RowBottoms) {
            if (bottom > top && bottom <= top + room) cut = bottom;
        }
        if (cut > top) return cut;
        for (int bottom : cuts.RowBottoms) {
            if (bottom > top) return bottom;
        }
        return height;
    };

    std::vector<PrintSheet> sheets;
    int top = 0;
    while (top < height && (sheets.empty() || top < lastRowBottom)) {
        PrintSheet sheet;
        int place = 0;
        if (!sheets.empty()) {
            sheet.Continued = true;
            place = headerBottom;
            sheet.Parts.push_back({cuts.HeaderRow, QPoint(cuts.HeaderRow.x(), place)});
            place += cuts.HeaderRow.height();
        }
        const int bottom = cutWithin(top, sheetHeight - place);
        sheet.Parts.push_back({QRect(0, top, size.width(), bottom - top), QPoint(0, place)});
        sheets.push_back(std::move(sheet));
        top = bottom;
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
    abandon();
    m_error.clear();
    if (!m_path.isEmpty()) {
        m_file = std::make_unique<QSaveFile>(m_path);
        if (!m_file->open(QIODevice::WriteOnly)) {
            m_error = QStringLiteral("Cannot write the file: %1").arg(m_file->errorString());
            m_file.reset();
            return false;
        }
        m_pdf = std::make_unique<QPdfWriter>(m_file.get());
        if (m_resolution > 0) m_pdf->setResolution(m_resolution);
        // The writer's page is the whole sheet and its margins are kept here, in m_area, so that
        // a sheet can be blanked to its edge (see printSheet).
        m_pdf->setPageLayout(QPageLayout(m_layout.pageSize(), m_layout.orientation(), QMarginsF()));
        m_device = m_pdf.get();
    } else {
        m_device = m_printer;
    }
    if (!m_device) {
        m_error = QStringLiteral("There is no printer to print on.");
        return false;
    }
    m_area = m_pdf ? m_layout.paintRectPixels(m_pdf->resolution())
                   : QRect(0, 0, m_device->width(), m_device->height());
    m_painter = std::make_unique<QPainter>();
    if (!m_painter->begin(m_device)) {
        m_error = m_pdf ? QStringLiteral("The PDF document could not be started.")
                        : QStringLiteral("The printer did not accept the print job.");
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
    if (m_sheets > 0 && !m_device->newPage()) {
        m_error = QStringLiteral("The printer did not take a further sheet.");
        return false;
    }
    ++m_sheets;
    return true;
}

double PageSink::scaleFor(QSize fit) const {
    if (m_area.isEmpty() || fit.width() <= 0 || fit.height() <= 0) return 1;
    return std::min(static_cast<double>(m_area.width()) / fit.width(),
                    static_cast<double>(m_area.height()) / fit.height());
}

QSizeF PageSink::sheetSizeFor(QSize fit) const {
    if (m_area.isEmpty()) return QSizeF(fit);
    const double scale = scaleFor(fit);
    return {m_area.width() / scale, m_area.height() / scale};
}

bool PageSink::printWindow(QWidget& window) {
    return printSheet(window, window.size(), {{window.rect(), QPoint(0, 0)}});
}

bool PageSink::printSheet(QWidget& window, QSize fit, const std::vector<SheetPart>& parts) {
    if (!startSheet()) return false;
    const double scale = scaleFor(fit);
    m_painter->save();
    m_painter->translate(m_area.topLeft());
    m_painter->scale(scale, scale);
    int bottom = 0;  // of the parts, in the window's pixels
    for (const SheetPart& part : parts) {
        m_painter->setClipRect(QRect(part.Target, part.Source.size()));
        window.render(m_painter.get(), part.Target, QRegion(part.Source));
        bottom = std::max(bottom, part.Target.y() + part.Source.height());
    }
    m_painter->restore();
    // The parts stand one below the other, and a grid cut between two rows may paint the
    // background of the row below the cut past the clip (the PDF writer clips the text and lines
    // of a child window, not its fills): the sheet is blank below the parts, to its edge.
    const int below = m_area.top() + static_cast<int>(std::ceil(bottom * scale));
    if (below < m_device->height()) {
        m_painter->fillRect(QRect(0, below, m_device->width(), m_device->height() - below),
                            Qt::white);
    }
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
    m_area = QRect();
    if (m_file) {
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
        if (!m_file && m_printer) m_printer->abort();
        m_painter->end();
    }
    m_painter.reset();
    m_pdf.reset();
    m_device = nullptr;
    m_area = QRect();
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
    return sink.begin() && sink.printWindow(window) && sink.end();
}

QString PrintHeaderText() {
    return QStringLiteral("p. ") + NumberText(PageNumber) + QStringLiteral("  ") +
           GeneralDateText(QDateTime::currentDateTime());
}

}  // namespace veldrin
