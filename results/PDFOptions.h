#pragma once
// The PDF dialog ("Save to PDF Format"), opened by File > Save Report to PDF: which report pages
// to write. Save to PDF asks for the file with the main window's file dialog, whose file name
// (the application's) it gives back on every way out, and writes the chosen pages once each, in
// their fixed order and without print headers, into that one file; afterwards all five report
// pages are closed and the page the user was on is opened again with the focus. Cancel, here or
// in the file dialog, writes nothing.

#include <QDialog>

class QPushButton;

namespace veldrin {

class Shell;
class YesNoField;

class PDFOptions final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PDFOptions)
public:
    explicit PDFOptions(Shell& shell, QWidget* parent = nullptr);
    ~PDFOptions() override;

private:
    void PDFIt_Click();
    void ForgetIt_Click();

    Shell& m_shell;

    YesNoField* ReportOption = nullptr;
    YesNoField* DataOption = nullptr;
    YesNoField* GraphOption = nullptr;
    YesNoField* MotionOption = nullptr;
    YesNoField* LoadOption = nullptr;
    QPushButton* PDFIt = nullptr;
    QPushButton* ForgetIt = nullptr;
};

}  // namespace veldrin
