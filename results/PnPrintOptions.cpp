/*
 * Builds the print dialog and prints from it through a PrintRun with print headers shown. The
 * dialog has five page boxes in print order (the first three checked), a copies field of 1 to 50,
 * and Print and Cancel. Print reads the boxes into a ReportChoice, starts one job on the report
 * printer and prints the whole chosen set once per copy. Success, or nothing chosen, finishes the
 * run and accepts the dialog. A failed job abandons the run and warns with the device's name and
 * the sink's error, leaving the dialog open for another try.
 */
#include "results/PnPrintOptions.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "controls/ButtonsOff.h"
#include "controls/MessageBoxes.h"
#include "controls/NumberField.h"
#include "controls/ReportPrinter.h"
#include "results/PrintRun.h"

namespace veldrin {
namespace {

// Copies of the chosen set.
constexpr int FewestCopies = 1;
constexpr int MostCopies = 50;

// Each box is owned by the dialog and named, so it can be found by object name.
QCheckBox* Box(QWidget* parent, const char* name, const char* text, bool set) {
    auto* box = new QCheckBox(QString::fromUtf8(text), parent);
    box->setObjectName(QLatin1String(name));
    box->setChecked(set);
    return box;
}

}  // namespace

PnPrintOptions::PnPrintOptions(Shell& shell, QWidget* parent) : QDialog(parent), m_shell(shell) {
    setObjectName(QStringLiteral("PnPrintOptions"));
    // The same texts in both languages.
    setWindowTitle(QStringLiteral("Which forms?"));
    setModal(true);

    ReportOption = Box(this, "ReportOption", "Configurator Breakdown", true);
    BreakDownOption = Box(this, "BreakDownOption", "Engineering Data", true);
    GraphOption = Box(this, "GraphOption", "Moment and Load Graph", true);
    MotionProfile = Box(this, "MotionProfile", "Distance and Speeds over Motion Profile", false);
    LoadProfile = Box(this, "LoadProfile", "Loads and Forces over Motion Profile", false);

    HowManylbl = new QLabel(QStringLiteral("How Many Copies"), this);
    HowManylbl->setObjectName(QStringLiteral("HowManylbl"));
    HowMany = new WholeNumberField(this);
    HowMany->setObjectName(QStringLiteral("HowMany"));
    // The value read on Print is how many times PrintPages prints the whole set, so this range
    // bounds a run to 1 to 50 sets.
    HowMany->setRange(FewestCopies, MostCopies);
    // Emptied or not yet a number, the field keeps the copies it held last.
    HowMany->setEmptyHoldsZero(false);
    HowMany->setValue(1);
    // Room for four digits plus 16 pixels, although the largest count allowed has two.
    HowMany->setFixedWidth(HowMany->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 16);
    HowManylbl->setBuddy(HowMany);

    PrintIt = new QPushButton(QStringLiteral("Print"), this);
    PrintIt->setObjectName(QStringLiteral("PrintIt"));
    ForgetIt = new QPushButton(QStringLiteral("Cancel"), this);
    ForgetIt->setObjectName(QStringLiteral("ForgetIt"));

    auto* copies = new QHBoxLayout;
    copies->addWidget(HowManylbl);
    copies->addWidget(HowMany);
    copies->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(PrintIt);
    buttons->addWidget(ForgetIt);

    auto* layout = new QVBoxLayout(this);
    // Added in ReportChoice order, so the boxes read top to bottom in the order their pages print.
    for (QCheckBox* box : {ReportOption, BreakDownOption, GraphOption, MotionProfile, LoadProfile})
        layout->addWidget(box);
    layout->addSpacing(6);
    layout->addLayout(copies);
    layout->addSpacing(6);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(PrintIt, &QPushButton::clicked, this, &PnPrintOptions::PrintIt_Click);
    connect(ForgetIt, &QPushButton::clicked, this, &PnPrintOptions::ForgetIt_Click);
}

PnPrintOptions::~PnPrintOptions() = default;

void PnPrintOptions::PrintIt_Click() {
    if (ClosedAlready(*this)) return;  // it would print every page again
    const ButtonsOff running{PrintIt, ForgetIt};
    // Made before the job starts: it keeps the user's step and sets PrintMode, and its destructor
    // clears PrintMode on every way out of this handler.
    PrintRun run(m_shell, PrintRun::Headers::Shown);
    const int copies = HowMany->value();
    // The order must follow ReportPageNames: quote, data, rating sheet, motion, loads.
    const ReportChoice chosen = {ReportOption->isChecked(), BreakDownOption->isChecked(),
                                 GraphOption->isChecked(), MotionProfile->isChecked(),
                                 LoadProfile->isChecked()};
    PageSink sink(ReportPrinter());
    // With no page chosen no job goes to the printer.
    if (!AnyChosen(chosen) ||
        (sink.begin() && run.PrintPages(sink, chosen, copies) && sink.end())) {
        // Reached when nothing is chosen, or when begin, every page and end all succeeded; end
        // runs only after the last page has printed.
        run.Finish(PrintRun::Focus::Keep);
        accept();
        return;
    }
    // Closes only the pages this run opened; the dialog stays open, as neither accept nor reject
    // runs on this path.
    run.Abandon(PrintRun::Focus::Keep);
    ShowMessage(this,
                QStringLiteral("The report pages could not be printed on %1.\n%2")
                    .arg(sink.deviceName(), sink.errorText()),
                QMessageBox::Ok, QMessageBox::Warning);
}

// Ends the modal exec with nothing printed and no run made.
void PnPrintOptions::ForgetIt_Click() { reject(); }

}  // namespace veldrin
