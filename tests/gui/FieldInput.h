#pragma once
// Entering numbers into a window's number fields as a user does, for the GUI tests.

#include <gtest/gtest.h>

#include <QTest>

#include "controls/NumberField.h"

namespace veldrin::testing {

/// The number field of that object name in a window.
inline NumberField* FieldOf(QWidget& window, const char* name) {
    auto* field = window.findChild<NumberField*>(QLatin1String(name));
    EXPECT_NE(field, nullptr) << name;
    return field;
}

/// Types a value over the field's text and finishes the entry with Tab.
inline void Type(QWidget& window, const char* field, const QString& text) {
    NumberField* entry = FieldOf(window, field);
    entry->setFocus();
    entry->selectAll();
    QTest::keyClicks(entry, text);
    QTest::keyClick(entry, Qt::Key_Tab);
}

inline double Value(QWidget& window, const char* field) { return FieldOf(window, field)->value(); }

}  // namespace veldrin::testing
