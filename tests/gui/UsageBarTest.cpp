#include <gtest/gtest.h>

#include <QImage>

#include "controls/UsageBar.h"

using veldrin::UsageBar;

namespace {

struct Reading {
    double minimum, maximum, value;
    double share;
    const char* text;
};

// Doubles throughout, and values outside the range kept as given (a progress bar of whole
// numbers would round 0.25 of 0.5 away and drop 123.6 of 100).
TEST(UsageBar, KeepsFractionalRangesAndValuesOutsideThem) {
    const Reading readings[] = {
        {0, 0.5, 0.25, 0.5, "50%"},
        {0, 100, 123.6, 1.236, "124%"},
        {10, 20, 12.5, 0.25, "25%"},
        {0, 100, -5, -0.05, "-5%"},
        // An empty range has nothing to compare with.
        {0, 0, 3, 0, ""},
    };
    for (const Reading& r : readings) {
        UsageBar bar;
        bar.setRange(r.minimum, r.maximum);
        bar.setValue(r.value);
        EXPECT_DOUBLE_EQ(bar.value(), r.value) << r.text;
        EXPECT_DOUBLE_EQ(bar.minimum(), r.minimum) << r.text;
        EXPECT_DOUBLE_EQ(bar.maximum(), r.maximum) << r.text;
        EXPECT_NEAR(bar.usedShare(), r.share, 1e-12) << r.text;
        EXPECT_EQ(bar.percentText(), QLatin1String(r.text));
    }
}

TEST(UsageBar, DisplaySwitchesGoTogetherAndLeaveTheReadingToALabel) {
    UsageBar bar;
    bar.setValue(40);
    EXPECT_TRUE(bar.showsPercentText() && bar.showsScaleMarks());
    EXPECT_EQ(bar.accessibleDescription(), QStringLiteral("40%"));
    bar.setDisplay(false, false);
    EXPECT_FALSE(bar.showsPercentText() || bar.showsScaleMarks());
    EXPECT_EQ(bar.accessibleDescription(), QString());
}

TEST(UsageBar, FillsAGreenToRedGradientUpToTheValue) {
    UsageBar bar;
    bar.resize(200, 24);
    bar.setDisplay(false, false);
    bar.setRange(0, 10);
    const auto pixel = [&bar](int x) { return bar.grab().toImage().pixelColor(x, 12); };
    const QColor empty = bar.palette().color(QPalette::Base);

    bar.setValue(5);
    const QColor low = pixel(6);
    EXPECT_GT(low.green(), 2 * low.red()) << "green at the low end";
    EXPECT_EQ(pixel(150), empty) << "unfilled beyond half";

    // Past the maximum the bar is full, and red at the high end.
    bar.setValue(25);
    const QColor high = pixel(194);
    EXPECT_GT(high.red(), 2 * high.green());

    bar.setValue(-1);
    EXPECT_EQ(pixel(6), empty);
}

}  // namespace
