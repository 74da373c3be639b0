/*
 * Creates the shared high-resolution printer on the first call; later calls return that same
 * printer.
 */
#include "results/controls/ReportPrinter.h"

#include <QPrinter>

namespace veldrin {

QPrinter& ReportPrinter() {
    static QPrinter printer(QPrinter::HighResolution);
    return printer;
}

}  // namespace veldrin
