#pragma once
// PdfDriver: the PDF printer the Save Report to PDF command prints its report pages into. One
// driver serves one command; the command drives it in this order:
//
//   PdfDriver driver;                       // reset again when it goes, on every way out
//   driver.ChooseDriver();                  // window images printed from now on go to it
//   driver.SetFileName(path);               // the one file they all go into
//   driver.SetOptions(ReportPrinter().pageLayout(), ReportPrinter().resolution());
//   if (!driver.Begin()) ...                // ErrorText() says why
//   sink(driver.Pages()) ...                // one sheet per window image
//   if (!driver.End()) ...                  // the file stands complete under its name
//   driver.Reset();
//
// The file is written under a temporary name in its folder and renamed when it is complete, so
// a command that fails or is abandoned leaves no file, and an older file of that name as it was.

#include <QPageLayout>
#include <QString>
#include <memory>

namespace veldrin {

class PageSink;

class PdfDriver final {
public:
    PdfDriver();
    ~PdfDriver();
    PdfDriver(const PdfDriver&) = delete;
    PdfDriver& operator=(const PdfDriver&) = delete;

    /// Takes this driver as the printer the command's window images are printed on.
    void ChooseDriver();
    /// The full path of the PDF file to write.
    void SetFileName(const QString& path);
    /// The paper, orientation and margins of the PDF's pages, and its resolution in dots per
    /// inch.
    void SetOptions(const QPageLayout& layout, int resolution);

    /// Starts the file. False, with the reason in ErrorText(), when the driver was not chosen, no
    /// file is named or the file cannot be written.
    bool Begin();
    /// Where the window images go, from Begin to End.
    PageSink& Pages();
    /// Completes the file under its name. False, with the reason in ErrorText(), when it cannot
    /// be written.
    bool End();
    /// Drops whatever was not completed; the driver is as new.
    void Reset();

    QString FileName() const { return m_fileName; }
    /// Why Begin or End failed, or why the last sheet could not be printed.
    QString ErrorText() const;

private:
    bool m_chosen = false;
    QString m_fileName;
    QPageLayout m_layout;
    int m_resolution = 0;
    std::unique_ptr<PageSink> m_pages;
    QString m_error;
};

}  // namespace veldrin
