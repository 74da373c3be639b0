/*
 * Sizes every column of a tree list to its contents, then widens it to the column's least width
 * when one is given, and returns the sum of the widths set.
 */
#include "controls/ListColumns.h"

#include <QTreeWidget>
#include <algorithm>

namespace veldrin {

int FitColumns(QTreeWidget& list, const std::vector<int>& least) {
    int total = 0;
    for (int column = 0; column < list.columnCount(); ++column) {
        list.resizeColumnToContents(column);  // the wider of the header and the texts
        const auto index = static_cast<std::size_t>(column);
        const int width =
            std::max(list.columnWidth(column), index < least.size() ? least[index] : 0);
        list.setColumnWidth(column, width);
        total += width;
    }
    return total;
}

}  // namespace veldrin
