#pragma once
// The data table of a chart: one ChartRow per row, its label and its numbers (the data columns).
// The charts of the windows draw it (controls/Charts.h); computations that prepare a
// chart, such as the theoretical motion profile, fill it without knowing the window.

#include <QString>
#include <limits>
#include <vector>

namespace veldrin {

struct ChartRow {
    QString Label;
    std::vector<double> Values;
};

/// An empty cell of a chart table: a row whose cell of a series is empty has no point there.
inline constexpr double EmptyCell = std::numeric_limits<double>::quiet_NaN();

}  // namespace veldrin
