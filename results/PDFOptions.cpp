/*
 * Runs a modal dialog that asks which of five report sections go into a PDF, then writes them.
 * Every section starts chosen. Saving borrows the shared file dialog for the PDF's name and gives
 * the application's file name back on every path. It then sets up the PDF driver with the report
 * printer's page layout and resolution and prints the chosen sections through a PrintRun. A
 * failure shows a warning and keeps the dialog open, and success accepts it.
 */
#include "results/PDFOptions.h"

#include <QDir>
#include <QHBoxLayout>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

#include "controls/AllDialogs.h"
#include "controls/ButtonsOff.h"
#include "controls/MessageBoxes.h"
#include "controls/PdfDriver.h"
#include "controls/ReportPrinter.h"
#include "controls/YesNoField.h"
#include "results/PrintRun.h"
#include "shell/api/Shell.h"

namespace veldrin {
namespace {

const QString PdfFilter = QStringLiteral("PDF Files (*.pdf)|*.pdf");

YesNoField* Field(QWidget* parent, const char* name, const char* text) {
    auto* field = new YesNoField(QString::fromUtf8(text), parent);
    field->setObjectName(QLatin1String(name));
    // The value 1 marks a section as chosen, as the value() == 1 tests below read it.
    field->setValue(1);
    return field;
}

}  // namespace

PDFOptions::PDFOptions(Shell& shell, QWidget* parent) : QDialog(parent), m_shell(shell) {
    setObjectName(QStringLiteral("PDFOptions"));
    // The same texts in both languages.
    setWindowTitle(QStringLiteral("Save to PDF Format"));
    setModal(true);

    ReportOption = Field(this, "ReportOption", "Configurator Breakdown");
    DataOption = Field(this, "DataOption", "Sizing Data");
    GraphOption = Field(this, "GraphOption", "Moment and Load Graph");
    MotionOption = Field(this, "MotionOption", "Distance and Speeds over Motion Profile");
    LoadOption = Field(this, "LoadOption", "Loads and Forces over Motion Profile");

    PDFIt = new QPushButton(QStringLiteral("Save to PDF"), this);
    PDFIt->setObjectName(QStringLiteral("PDFIt"));
    ForgetIt = new QPushButton(QStringLiteral("Cancel"), this);
    ForgetIt->setObjectName(QStringLiteral("ForgetIt"));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(PDFIt);
    buttons->addWidget(ForgetIt);

    auto* layout = new QVBoxLayout(this);
    for (YesNoField* field : {ReportOption, DataOption, GraphOption, MotionOption, LoadOption})
        layout->addWidget(field);
    layout->addSpacing(6);
    layout->addLayout(buttons);
    // The dialog takes its layout's size and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(PDFIt, &QPushButton::clicked, this, &PDFOptions::PDFIt_Click);
    connect(ForgetIt, &QPushButton::clicked, this, &PDFOptions::ForgetIt_Click);
}

PDFOptions::~PDFOptions() = default;

void PDFOptions::PDFIt_Click() {
    if (ClosedAlready(*this)) return;  // it would ask for a file and write the pages again
    // The file dialog's name is the application's: borrowed for the PDF and given back.
    AllDialogs& dialogs = m_shell.Dialogs();
    const QString applicationFile = dialogs.fileName();
    // The name is cleared so the save dialog does not offer the application's own file.
    dialogs.setFileName(QString());

    PdfDriver driver;  // reset on every way out
    driver.ChooseDriver();
    dialogs.setFlags(AllDialogs::HideReadOnlyFlag);
    // With this set, a cancelled save throws DialogCancelled, which the catch below handles by
    // leaving the dialog open.
    dialogs.setCancelError(true);
    dialogs.setFilter(PdfFilter);
    dialogs.setDefaultSuffix(QStringLiteral("pdf"));
    try {
        dialogs.showSave();
    } catch (const DialogCancelled&) {
        // The application's name is put back before returning, so a cancel leaves it as it was.
        dialogs.setFileName(applicationFile);
        return;
    }
    driver.SetFileName(dialogs.fileName());
    dialogs.setFileName(applicationFile);
    // The pages of the PDF as the report printer's.
    driver.SetOptions(ReportPrinter().pageLayout(), ReportPrinter().resolution());

    const ReportChoice chosen = {ReportOption->value() == 1, DataOption->value() == 1,
                                 GraphOption->value() == 1, MotionOption->value() == 1,
                                 LoadOption->value() == 1};
    auto failed = [&] {
        ShowMessage(this,
                    QStringLiteral("The report could not be saved to %1.\n%2")
                        .arg(QDir::toNativeSeparators(driver.FileName()), driver.ErrorText()),
                    QMessageBox::Ok, QMessageBox::Warning);
    };
    // With no page chosen no file is written.
    const bool any = AnyChosen(chosen);
    // The file is opened only when something will be written. A failure here is reported before
    // the buttons are disabled.
    if (any && !driver.Begin()) {
        failed();
        return;
    }
    // The buttons stay disabled for the rest of the method, so no second click can start another
    // run.
    const ButtonsOff running{PDFIt, ForgetIt};
    PrintRun run(m_shell, PrintRun::Headers::Hidden);
    // Because of the short-circuit, End runs only after every chosen page has printed. Either
    // failure abandons the run and keeps the dialog open for another try.
    if (any && !(run.PrintPages(driver.Pages(), chosen, 1) && driver.End())) {
        run.Abandon(PrintRun::Focus::Give);
        failed();
        return;
    }
    run.Finish(PrintRun::Focus::Give);
    // With no section chosen, the code reaches this point without writing a file and the dialog
    // still closes.
    driver.Reset();
    accept();
}

void PDFOptions::ForgetIt_Click() { reject(); }

}  // namespace veldrin
