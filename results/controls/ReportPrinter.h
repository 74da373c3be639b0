#pragma once
// ReportPrinter: the one printer the report pages are printed on for the whole run. Printer
// Setup (AllDialogs::showPrinter) changes its choice of printer, paper and orientation.

class QPrinter;

namespace veldrin {

QPrinter& ReportPrinter();

}  // namespace veldrin
