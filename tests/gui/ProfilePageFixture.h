#pragma once
// What the profile page's tests share: the main window with the real profile page between test
// pages for the orientation and results pages, an English application with a stroke of 12 in and
// 30 cycles per hour, the messages the page shows, and the way to open the page and click its list.

#include <gtest/gtest.h>

#include <QPointer>
#include <QTest>
#include <QTreeWidget>
#include <vector>

#include "ShellFixture.h"
#include "core/Common.h"
#include "core/State.h"
#include "profile/AllAdvPrf.h"
#include "profile/ProfileDialogs.h"

namespace veldrin::testing {

inline void SetProfile(std::vector<ProfileSegment> segments) {
    Segments = std::move(segments);
    LastSegment = static_cast<int>(Segments.size()) - 1;
}

/// Puts the program's profile dialogs back when a test has replaced them.
struct DialogsRestored {
    DialogsRestored() : saved(ProfileDialogs()) {}
    ~DialogsRestored() { ProfileDialogs() = saved; }
    ProfileDialogTable saved;
};

class ProfilePageFixture : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // The units page, shown at the start, starts a new application: the test's comes after.
        m_main = &Started();
        Settings.UnitSystem = QStringLiteral("English");
        SetUnitLabels();
        NewApplication();
        AppData.Stroke = 12;
        AppData.CyclesPerHour = 30;
        const std::pair<int, const char*> texts[] = {
            {2, "Failed Max Velocity cannot exceed 100 in/s( or 2540mm/s)"},
            {37, "Need to Enter a Profile by adding a profile or a segment"},
            {38, "Errors in Profile : Check Error Column for Exclamation Points"},
            {43, "Need to select a segment"},
            {44, "Exceeding Stroke on Motion"},
            {45,
             "Final Velocity cannot start positive and end negative or vice versa at motion, "
             "move is not valid"},
            {46, "Confirm deletion of all selected motions"},
            {47, "Confirm Insertion Before SelectedSA Segments"},
            {48, "Break Apart Any Highlighted Profiles"},
            {49,
             "Beginning and Final Velocities of segments copied or cut must match the place "
             "where it will be placed"},
            {65, "Number of Cycles must be greater than 0"},
        };
        for (const auto& [id, text] : texts) Messages[static_cast<std::size_t>(id)] = text;
    }

    std::vector<std::pair<QString, int>> TestPages() const override {
        return {{QStringLiteral("RezurLoadOrient"), 10}, {QStringLiteral("RezurResults"), 30}};
    }

    /// Opens the profile page on the profile set up, as the Program Flow command does.
    AllAdvPrf& Open() {
        m_main->mnuProfile_Click();
        auto* page = qobject_cast<AllAdvPrf*>(m_main->ActivePage());
        EXPECT_NE(page, nullptr);
        m_page = page;
        return *page;
    }

    template <class T = QWidget>
    T* On(const char* name) const {
        return m_page->findChild<T*>(QLatin1String(name));
    }
    QTreeWidget* List() const { return On<QTreeWidget>("PrData"); }

    /// The middle of list row `row` (from 1) in the list's viewport.
    QPoint RowCentre(int row) const {
        QTreeWidgetItem* item = List()->topLevelItem(row - 1);
        EXPECT_NE(item, nullptr);
        return item ? List()->visualItemRect(item).center() : QPoint();
    }

    /// Clicks list row `row` (from 1).
    void ClickRow(int row, Qt::KeyboardModifiers keys = Qt::NoModifier) {
        QTest::mouseClick(List()->viewport(), Qt::LeftButton, keys, RowCentre(row));
    }

    std::vector<bool> Marks() const {
        std::vector<bool> marks;
        for (int i = 0; i <= LastSegment; ++i) {
            marks.push_back(Segments[static_cast<std::size_t>(i)].IsSelected);
        }
        return marks;
    }

    std::vector<bool> SelectedRows() const {
        std::vector<bool> rows;
        for (int i = 0; i < List()->topLevelItemCount(); ++i) {
            rows.push_back(List()->topLevelItem(i)->isSelected());
        }
        return rows;
    }

    void PressNext() { QTest::mouseClick(Control("btnNext"), Qt::LeftButton); }

    PnMDIForm* m_main = nullptr;
    QPointer<AllAdvPrf> m_page;
};

}  // namespace veldrin::testing
