#pragma once
// What the report page tests share: the main window with the real report pages and test pages
// for the switch page and the motion report, and a chosen actuator whose order code is built
// from a small price table in memory.

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <memory>
#include <span>
#include <utility>

#include "ShellFixture.h"
#include "core/Common.h"
#include "core/State.h"

namespace veldrin::testing {

class ReportsTest : public ShellTest {
protected:
    std::vector<std::pair<QString, int>> TestPages() const override {
        return {{QStringLiteral("RezurSwitches"), SwitchStep},
                {QStringLiteral("PrintMotion"), MotionReportStep}};
    }

    void SetUp() override {
        ShellTest::SetUp();
        Settings.UnitSystem = QStringLiteral("English");
        Settings.Language = QStringLiteral("English");
        Settings.ExchangeRate = 1.0f;
        Settings.CurrencyName = QStringLiteral("US Dollars");
        Settings.DisplayPrice = 1;
        SetUnitLabels();
        NewApplication();

        // ZR225 with a stroke of 1 in and one foot mount: "ZR225 SK1.000 FM1 ", priced
        // 100.00 + 25.50 + 4.25.
        CatalogueActuator row;
        row.Model = QStringLiteral("ZR225");
        row.Series = QStringLiteral("ZR2");
        Catalogue = {row};
        CatalogueCount = 0;
        Prices = {{"ZR225", "BASE", 100.0f, "Base actuator"},
                  {"ZR225", "SK", 25.5f, "Stroke per inch"},
                  {"ZR225", "FM", 4.25f, "Foot mount"}};
        PriceCount = 2;
        AppData.Stroke = 1;
        AppData.FootMountQty = 1;
        CurrentResult.Actuator = QStringLiteral("ZR225");
        CurrentResult.CatalogueIndex = 0;
        CurrentResult.Proximity = 1;
        AppData.WizardStep = SwitchStep;
        AppData.FurthestStep = SizingStep;
    }

    /// The main window, shown at a size a report fills, with `page` opened.
    QWidget* Open(const char* page) {
        if (!m_main) {
            m_main = &Window();
            m_main->resize(1280, 900);
            m_main->show();
        }
        return m_main->ShowPage(QLatin1String(page));
    }

    PnMDIForm& Main() const { return *m_main; }

    template <class T = QLabel>
    T* Find(const char* name) const {
        return Control(name) ? qobject_cast<T*>(Control(name)) : nullptr;
    }
    QString Text(const char* name) const {
        if (auto* label = Find<QLabel>(name)) return label->text();
        return Find<QLineEdit>(name)->text();
    }
    bool Shown(const char* name) const { return !Control(name)->isHidden(); }
    bool Enabled(const char* action) const { return Action(action)->isEnabled(); }

    /// The page shown, as the main window relays its commands to it.
    QWidget* Active() const { return m_main->ActivePage(); }
    /// Closes a page as the main window does before it shows another one.
    static void Close(QWidget* page) {
        dynamic_cast<PageProtocol&>(*page).RemoteUnload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    /// Runs the main window's Next or Previous and lets the closed page go.
    void Next() {
        m_main->btnNext_Click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void Previous() {
        m_main->btnPrevious_Click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    /// A text field of the page shown and the application text it writes.
    using TextField = std::pair<const char*, QString ApplicationData::*>;

    /// Types, pastes and sets texts with double quotes and line breaks into each field: the
    /// quotes are dropped, the line breaks become blanks, and the application text follows the
    /// field on every change.
    void ExpectTextFieldsWriteTheApplication(std::span<const TextField> fields) const {
        for (const auto& [name, stored] : fields) {
            SCOPED_TRACE(name);
            auto* field = Find<QLineEdit>(name);
            field->clear();
            QTest::keyClicks(field, QStringLiteral("6\" bore \"West\""));
            EXPECT_EQ(field->text(), QStringLiteral("6 bore West"));
            EXPECT_EQ(AppData.*stored, QStringLiteral("6 bore West"));
            // Inserted as a paste inserts it.
            field->insert(QStringLiteral(" \"Plant\"\r\n2"));
            EXPECT_EQ(AppData.*stored, QStringLiteral("6 bore West Plant 2"));
            field->setText(QStringLiteral("\"Set\"\nfrom code"));
            EXPECT_EQ(field->text(), QStringLiteral("Set from code"));
            EXPECT_EQ(AppData.*stored, QStringLiteral("Set from code"));
        }
    }

private:
    PnMDIForm* m_main = nullptr;
};

}  // namespace veldrin::testing
