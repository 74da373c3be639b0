#pragma once
// Reading what a window's printed image says: the window is rendered into a one-page PDF
// through QPdfWriter, as the report pages are printed, and pdftotext (poppler-utils) reads the
// text back. Compare words, not layout: pdftotext keeps the page's lines but not its blanks.
// PdfPageTexts and PdfPageCount read a PDF the program wrote, page by page.

#include <gtest/gtest.h>

#include <QLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QWidget>
#include <algorithm>

namespace veldrin::testing {

/// What a poppler tool prints about a PDF file.
inline QString PopplerOutput(const QString& tool, const QStringList& arguments) {
    QProcess process;
    process.start(tool, arguments);
    EXPECT_TRUE(process.waitForFinished(30000))
        << tool.toStdString() << " (poppler-utils) did not run";
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

/// pdftotext's text of each page of a PDF file, its runs of blanks and line ends each made one
/// blank. DejaVu's fi and fl ligatures, which pdftotext gives as one character each
/// ("Conﬁgurator"), come back as two letters.
inline QStringList PdfPageTexts(const QString& pdfPath) {
    QString text = PopplerOutput(QStringLiteral("pdftotext"),
                                 {QStringLiteral("-layout"), pdfPath, QStringLiteral("-")});
    text.replace(QChar(0xFB01), QStringLiteral("fi"));
    text.replace(QChar(0xFB02), QStringLiteral("fl"));
    // pdftotext ends every page with a form feed.
    QStringList pages = text.split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.constLast().trimmed().isEmpty()) pages.removeLast();
    for (QString& page : pages) page = page.simplified();
    return pages;
}

/// The number of pages pdfinfo gives for a PDF file; -1 when it names none.
inline int PdfPageCount(const QString& pdfPath) {
    const QString info = PopplerOutput(QStringLiteral("pdfinfo"), {pdfPath});
    const QRegularExpressionMatch pages =
        QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption)
            .match(info);
    return pages.hasMatch() ? pages.captured(1).toInt() : -1;
}

/// The text pdftotext reads from the PDF of the window's image written to `pdfPath`, as
/// PdfPageTexts gives it. The window is laid out first, as a print run lays out its pages: a
/// window just loaded has not yet made room for the texts its load put into its labels.
inline QString WindowImagePdfText(QWidget& window, const QString& pdfPath) {
    if (QLayout* layout = window.layout()) layout->activate();
    for (QWidget* child : window.findChildren<QWidget*>()) {
        if (QLayout* layout = child->layout()) layout->activate();
    }
    {
        QPdfWriter pdf(pdfPath);
        pdf.setPageOrientation(QPageLayout::Landscape);
        QPainter painter(&pdf);
        const QRect page = painter.viewport();
        const double scale = std::min(double(page.width()) / window.width(),
                                      double(page.height()) / window.height());
        painter.scale(scale, scale);
        window.render(&painter);
    }
    return PdfPageTexts(pdfPath).join(QLatin1Char(' '));
}

}  // namespace veldrin::testing
