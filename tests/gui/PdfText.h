#pragma once
// Reading what a window's printed image says: the window is rendered into a one-page PDF
// through QPdfWriter, as the report pages are printed, and pdftotext (poppler-utils) reads the
// text back. Compare words, not layout: pdftotext keeps the page's lines but not its blanks.

#include <gtest/gtest.h>

#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QString>
#include <QWidget>
#include <algorithm>

namespace veldrin::testing {

/// The text pdftotext reads from the PDF of the window's image written to `pdfPath`, its runs
/// of blanks and line ends each made one blank. DejaVu's fi and fl ligatures, which pdftotext
/// gives as one character each ("Conﬁgurator"), come back as two letters.
inline QString WindowImagePdfText(QWidget& window, const QString& pdfPath) {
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
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-layout"), pdfPath, QStringLiteral("-")});
    EXPECT_TRUE(pdftotext.waitForFinished(30000)) << "pdftotext (poppler-utils) did not run";
    EXPECT_EQ(pdftotext.exitCode(), 0) << pdftotext.readAllStandardError().toStdString();
    QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    text.replace(QChar(0xFB01), QStringLiteral("fi"));
    text.replace(QChar(0xFB02), QStringLiteral("fl"));
    return text.simplified();
}

}  // namespace veldrin::testing
