#pragma once
// Column widths of the report-view lists (the profile page's segment list, the loads list): each
// column as wide as the wider of its header and its texts, never narrower than designed, so no
// header or text is cut in either language.
//
//   FitColumns(*list, {TwipsToPixels(900), TwipsToPixels(1300)});   // after filling the rows

#include <vector>

class QTreeWidget;

namespace veldrin {

/// Widens each column to the wider of its header and its texts, and to at least `least` (pixels,
/// by column; a column without one has no least width). Gives the total width of the columns.
int FitColumns(QTreeWidget& list, const std::vector<int>& least);

}  // namespace veldrin
