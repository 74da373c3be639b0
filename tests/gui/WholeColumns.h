#pragma once
// Checks that a report-view list shows its headers and texts whole, for the GUI tests.

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QTreeWidget>

namespace veldrin::testing {

/// Every column of a list at least as wide as its header and each of its texts need.
inline void ExpectWholeColumns(QTreeWidget& list) {
    for (int i = 0; i < list.columnCount(); ++i) {
        EXPECT_GE(list.columnWidth(i), list.header()->sectionSizeHint(i))
            << list.headerItem()->text(i).toStdString();
        for (int r = 0; r < list.topLevelItemCount(); ++r) {
            const QString text = list.topLevelItem(r)->text(i);
            EXPECT_GT(list.columnWidth(i), list.fontMetrics().horizontalAdvance(text))
                << text.toStdString();
        }
    }
}

}  // namespace veldrin::testing
