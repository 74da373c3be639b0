// The ribbon buttons: one set of picture buttons that stay pressed.

#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QIcon>
#include <QTest>
#include <QWidget>
#include <array>
#include <vector>

#include "controls/RibbonButton.h"

using namespace veldrin;

TEST(RibbonButtons, ReportEveryNewStateAndEveryPress) {
    QWidget window;
    QButtonGroup group(&window);
    std::vector<std::pair<int, bool>> clicks;
    std::array<RibbonButton*, 2> ribbons{};
    for (int i = 0; i < 2; ++i) {
        ribbons[i] = new RibbonButton(QStringLiteral("Choice %1").arg(i), QIcon(), &window);
        ribbons[i]->setGeometry(i * 40, 0, 40, 40);
        group.addButton(ribbons[i]);
        QObject::connect(ribbons[i], &RibbonButton::Click,
                         [&clicks, i](bool pressed) { clicks.emplace_back(i, pressed); });
    }
    window.show();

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
