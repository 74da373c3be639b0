// The ribbon buttons: one set of picture buttons that stay pressed.

#include <gtest/gtest.h>

#include <QApplication>
#include <QButtonGroup>
#include <QIcon>
#include <QTest>
#include <QWidget>
#include <array>
#include <vector>

#include "controls/RibbonButton.h"

using namespace veldrin;

namespace {

/// A row of ribbons in one group, shown, and the Click reports of each: (ribbon, pressed).
struct RibbonRow {
    explicit RibbonRow(int count) {
        for (int i = 0; i < count; ++i) {
            auto* ribbon = new RibbonButton(QStringLiteral("Choice %1").arg(i), QIcon(), &window);
            ribbon->setGeometry(i * 40, 0, 40, 40);
            group.addButton(ribbon);
            QObject::connect(ribbon, &RibbonButton::Click,
                             [this, i](bool pressed) { clicks.emplace_back(i, pressed); });
            ribbons.push_back(ribbon);
        }
        window.show();
    }
    QWidget window;
    QButtonGroup group{&window};
    std::vector<RibbonButton*> ribbons;
    std::vector<std::pair<int, bool>> clicks;
};

}  // namespace

TEST(RibbonButtons, ReportEveryNewStateAndEveryPress) {
    RibbonRow row(2);
    auto& [window, group, ribbons, clicks] = row;

    QTest::mouseClick(ribbons[0], Qt::LeftButton);
    EXPECT_EQ(clicks, (std::vector<std::pair<int, bool>>{{0, true}}));
    // Pressing the other releases the first.
    clicks.clear();
    QTest::mouseClick(ribbons[1], Qt::LeftButton);
    EXPECT_TRUE(ribbons[1]->isChecked());
    EXPECT_FALSE(ribbons[0]->isChecked());
    ASSERT_EQ(clicks.size(), 2u);
    EXPECT_TRUE(std::find(clicks.begin(), clicks.end(), std::pair{0, false}) != clicks.end());
    EXPECT_TRUE(std::find(clicks.begin(), clicks.end(), std::pair{1, true}) != clicks.end());
    // Pressing the pressed one keeps it pressed and still reports the press, once.
    clicks.clear();
    QTest::mouseClick(ribbons[1], Qt::LeftButton);
    EXPECT_TRUE(ribbons[1]->isChecked());
    EXPECT_EQ(clicks, (std::vector<std::pair<int, bool>>{{1, true}}));
    // Code sets and releases them too, and says so.
    clicks.clear();
    ribbons[0]->setChecked(true);
    ReleaseRibbons(group);
    EXPECT_FALSE(ribbons[0]->isChecked() || ribbons[1]->isChecked());
    EXPECT_TRUE(group.exclusive());
    EXPECT_EQ(clicks.back(), (std::pair{0, false}));
    // After a press from code, the next press of the user is reported once as well.
    clicks.clear();
    ribbons[1]->setChecked(true);
    QTest::mouseClick(ribbons[1], Qt::LeftButton);
    EXPECT_EQ(clicks, (std::vector<std::pair<int, bool>>{{1, true}, {1, true}}));
}

TEST(RibbonButtons, ArrowKeysMoveTheFocusAndSpacePresses) {
    RibbonRow row(3);
    auto& [window, group, ribbons, clicks] = row;
    QApplication::setActiveWindow(&window);
    ribbons[2]->setChecked(true);
    ribbons[2]->setFocus();
    clicks.clear();

    // From the pressed third, Left twice reaches the first and presses nothing; a third Left
    // stays there.
    for (int i = 0; i < 3; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    EXPECT_EQ(QApplication::focusWidget(), ribbons[0]);
    EXPECT_TRUE(clicks.empty());
    EXPECT_TRUE(ribbons[2]->isChecked());
    // Space presses the one reached.
    QTest::keyClick(ribbons[0], Qt::Key_Space);
    EXPECT_TRUE(ribbons[0]->isChecked());
    EXPECT_TRUE(std::find(clicks.begin(), clicks.end(), std::pair{0, true}) != clicks.end());
    EXPECT_TRUE(std::find(clicks.begin(), clicks.end(), std::pair{1, true}) == clicks.end());
    // Down goes the other way.
    QTest::keyClick(ribbons[0], Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), ribbons[1]);
    EXPECT_FALSE(ribbons[1]->isChecked());
}
