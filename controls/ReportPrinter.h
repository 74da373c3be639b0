#pragma once
// ReportPrinter: the one printer the report pages are printed on for the whole run. Printer
// Setup (AllDialogs::showPrinter) changes its choice of printer, paper and orientation.
//
// PrintWindowImage prints a window as its image on one page of that printer, as large as the
// page allows without changing its proportions.

class QPrinter;
class QWidget;

namespace veldrin {

QPrinter& ReportPrinter();

/// Prints one window image as a page of its own; false when the printer cannot be used.
bool PrintWindowImage(QWidget& window);

}  // namespace veldrin
