#pragma once
// ReportPrinter: the one printer the report pages are printed on for the whole run. Printer
// Setup (AllDialogs::showPrinter) changes its choice of printer, paper and orientation.
//
// PrintWindowImage prints a window as its image on one page of that printer, as large as the
// page allows without changing its proportions.
//
// PrintHeaderText is the header a report page shows when it is loaded for printing (PrintMode).

class QPrinter;
class QString;
class QWidget;

namespace veldrin {

QPrinter& ReportPrinter();

/// Prints one window image as a page of its own; false when the printer cannot be used.
bool PrintWindowImage(QWidget& window);

/// "p. ", the page number PageNumber, two blanks and the current date and time in the general
/// date form: "p. 0  3/14/24 2:05:09 PM".
QString PrintHeaderText();

}  // namespace veldrin
