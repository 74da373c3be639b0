// The carrier-distance dialogs and the gravity dialog on their own.

#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <functional>
#include <memory>

#include "ModalDialogs.h"
#include "controls/NumberField.h"
#include "core/Common.h"
#include "core/State.h"
#include "profile/AllWhichisup.h"
#include "profile/PnAuCarrier.h"
#include "profile/pnTwoDual.h"

using namespace veldrin;
using namespace veldrin::testing;

namespace {

/// One of the two carrier-distance dialogs and the AppData fields it edits.
struct CarrierDialogCase {
    // Suffix of each instantiated test's name: the name generator at the end of the suite returns
    // it, so it must stay a valid identifier part.
    const char* name;
    // Builds a new dialog of the case's type each time Open calls it; the tests set AppData before
    // calling Open, so the dialog shows those values.
    std::function<std::unique_ptr<QDialog>()> open;
    // Pointer to the ApplicationData bool that this dialog's default option edits; UseDefault()
    // applies it to the global AppData, so one test body serves both dialogs.
    bool ApplicationData::*useDefault;
    // Pointer to the ApplicationData float that the dialog's Distance field stores into;
    // Distance() applies it to AppData the same way.
    float ApplicationData::*distance;
    // Expected window title of the dialog.
    const char* caption;
    // Unit caption the dialog keeps when the unit system is neither English nor Metric; the two
    // dialogs differ only in its capitalisation.
    const char* designedUnit;
    // Least distance the field accepts: 0 for PnAuCarrier and 1 for pnTwoDual. The tests branch
    // only on whether it is above 0.
    double minimum;
    // Whether choosing DefineDistance moves keyboard focus into the Distance field; this is true
    // for PnAuCarrier only.
    bool focusMovesToTheField;
};

// Runs each test on both carrier-distance dialogs through the pointer-to-member fields of
// CarrierDialogCase.
class CarrierDialog : public ::testing::TestWithParam<CarrierDialogCase> {
protected:
    // Each test starts from a new application in English units, so the default option is selected
    // and the length label reads in; SetUnitLabels follows the unit change so the labels match it.
    void SetUp() override {
        ResetProgramState();
        Settings.UnitSystem = QStringLiteral("English");
        NewApplication();
        SetUnitLabels();
    }
    // Destroys the dialog before resetting the program state, so no dialog is alive while the
    // state is reset.
    void TearDown() override {
        m_dialog.reset();
        ResetProgramState();
    }

    // Replaces any earlier dialog, which destroys it, then shows the new one and waits until it is
    // exposed before events are sent; EXPECT is used because gtest's ASSERT macros cannot return
    // from a function that returns a reference.
    QDialog& Open() {
        m_dialog = GetParam().open();
        m_dialog->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(m_dialog.get()));
        return *m_dialog;
    }
    // Returns a reference so tests can both set the stored value before Open and read it
    // afterwards.
    bool& UseDefault() { return AppData.*GetParam().useDefault; }
    float& Distance() { return AppData.*GetParam().distance; }

    // Looks up a control of the open dialog by object name; Open must have been called first.
    template <class Control>
    Control* Find(const char* name) const {
        return m_dialog->findChild<Control*>(QLatin1String(name));
    }
    NumberField* Field() const { return Find<NumberField>("Distance"); }
    // Reads the checked state of one of the two options, UseDefault or DefineDistance.
    bool Selected(const char* option) const { return Find<QRadioButton>(option)->isChecked(); }

    // Selects all the text first so the keys replace it rather than append; no Return is sent, so
    // the tests see what the dialog stores while the user types.
    void Type(const char* text) {
        Field()->selectAll();
        QTest::keyClicks(Field(), QLatin1String(text));
    }

private:
    std::unique_ptr<QDialog> m_dialog;
};

}  // namespace

// Opening must only read AppData: Done right after opening leaves both stored values as they were,
// and 12.5 shows with two decimals as 12.50. The title bar also has no close button.
TEST_P(CarrierDialog, ShowsTheStoredChoiceAndChangesNothingOnOpening) {
    UseDefault() = true;
    Distance() = 12.5f;
    QDialog& dialog = Open();
    EXPECT_EQ(dialog.windowTitle(), QLatin1String(GetParam().caption));
    EXPECT_FALSE(dialog.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_EQ(Field()->text(), QStringLiteral("12.50"));
    EXPECT_TRUE(Selected("UseDefault"));
    EXPECT_FALSE(Selected("DefineDistance"));
    EXPECT_EQ(Find<QLabel>("LengthUnit")->text(), QStringLiteral("in"));
    Press(dialog, "btnDone");
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(UseDefault());
    EXPECT_FLOAT_EQ(Distance(), 12.5f);

    // Reopening replaces the first dialog: a stored false selects DefineDistance, and Metric with
    // SetUnitLabels turns the label to mm.
    UseDefault() = false;
    Distance() = 30;
    Settings.UnitSystem = QStringLiteral("Metric");
    SetUnitLabels();
    Open();
    EXPECT_TRUE(Selected("DefineDistance"));
    EXPECT_EQ(Field()->text(), QStringLiteral("30.00"));
    EXPECT_EQ(Find<QLabel>("LengthUnit")->text(), QStringLiteral("mm"));
    EXPECT_FALSE(UseDefault());

    // A unit system the program does not know keeps the designed caption.
    Settings.UnitSystem = QStringLiteral("Imperial");
    Open();
    // Compared with each case's own designed caption, since "inches" and "Inches" differ.
    EXPECT_EQ(Find<QLabel>("LengthUnit")->text(), QLatin1String(GetParam().designedUnit));
}

// Pressing DefineDistance stores false at once; typing under the default option also switches to
// DefineDistance and stores the number without Return; going back to the default keeps the 20 both
// stored and shown.
TEST_P(CarrierDialog, TypingADistanceDefinesItAndTheDefaultKeepsIt) {
    QDialog& dialog = Open();
    EXPECT_TRUE(Selected("UseDefault"));

    Press(dialog, "DefineDistance");
    EXPECT_FALSE(UseDefault());
    // Compared with the case flag, so this line checks both that PnAuCarrier moves focus and that
    // pnTwoDual does not.
    EXPECT_EQ(dialog.focusWidget() == Field(), GetParam().focusMovesToTheField);

    Press(dialog, "UseDefault");
    EXPECT_TRUE(UseDefault());
    Type("20");
    EXPECT_TRUE(Selected("DefineDistance"));
    EXPECT_FALSE(UseDefault());
    EXPECT_FLOAT_EQ(Distance(), 20.0f);

    // Choosing the default again changes only the bool; the distance is not cleared.
    Press(dialog, "UseDefault");
    EXPECT_TRUE(UseDefault());
    EXPECT_FLOAT_EQ(Distance(), 20.0f);
    EXPECT_DOUBLE_EQ(Field()->value(), 20.0);
}

TEST_P(CarrierDialog, RetypingTheDistanceShownAlsoDefinesIt) {
    // A new application: the default chosen, the field at its least distance (0, or 1 for the
    // dual 180 carriers), typed again as it stands.
    Open();
    ASSERT_TRUE(Selected("UseDefault"));
    // Types exactly the value already shown, so the field's value does not change; the option must
    // still switch to DefineDistance.
    Type(GetParam().minimum > 0 ? "1" : "0");
    EXPECT_TRUE(Selected("DefineDistance"));
    EXPECT_FALSE(UseDefault());
}

TEST_P(CarrierDialog, KeepsTheDistanceWithinItsLimits) {
    Open();
    Type("9000");
    EXPECT_FLOAT_EQ(Distance(), 9000.0f);
    Type("90001");  // the last digit is refused
    EXPECT_EQ(Field()->text(), QStringLiteral("9000"));
    // Emptied, the field holds 0, as the distance is read by its leading number.
    Field()->selectAll();
    QTest::keyClick(Field(), Qt::Key_Delete);
    EXPECT_EQ(Distance(), 0.0f);
    // Type("9000") and then Type("0") leave the text "0"; Return commits it. Trace: PnAuCarrier,
    // whose minimum is 0, keeps 0, while pnTwoDual, whose minimum is 1, reverts to 9000.
    Type("9000");
    Type("0");
    QTest::keyClick(Field(), Qt::Key_Return);
    // Below the minimum the field goes back to the last distance it held.
    const float expected = GetParam().minimum > 0 ? 9000.0f : 0.0f;
    EXPECT_FLOAT_EQ(Distance(), expected);
    EXPECT_FLOAT_EQ(static_cast<float>(Field()->value()), expected);
}

TEST_P(CarrierDialog, StoresADistanceBelowTheMinimumAsTheFieldShowsIt) {
    // A new application stores 0, and so does an emptied field; the dual 180 field starts at 1.
    UseDefault() = false;
    Distance() = 0;
    Open();
    // For pnTwoDual a stored 0 is raised to 1 when the dialog opens and written back to AppData;
    // it is the one case here where opening changes a stored value.
    const bool raised = GetParam().minimum > 0;
    EXPECT_EQ(Field()->text(), raised ? QStringLiteral("1.00") : QStringLiteral("0.00"));
    EXPECT_FLOAT_EQ(Distance(), raised ? 1.0f : 0.0f);
    EXPECT_TRUE(Selected("DefineDistance"));
    EXPECT_FALSE(UseDefault());
}

// Runs every CarrierDialog test once per dialog. The final lambda names each run after the case,
// for example Dialogs/CarrierDialog.KeepsTheDistanceWithinItsLimits/pnTwoDual.
INSTANTIATE_TEST_SUITE_P(
    Dialogs, CarrierDialog,
    ::testing::Values(
        CarrierDialogCase{"PnAuCarrier", [] { return std::make_unique<PnAuCarrier>(); },
                          &ApplicationData::AuxUseDefaultDist, &ApplicationData::AuxCarrierDist,
                          "Auxiliary Carrier", "inches", 0, true},
        CarrierDialogCase{"pnTwoDual", [] { return std::make_unique<pnTwoDual>(); },
                          &ApplicationData::DualUseDefaultDist, &ApplicationData::DualCarrierDist,
                          "Auxiliary Dual 180 Carriers", "Inches", 1, false}),
    [](const ::testing::TestParamInfo<CarrierDialogCase>& info) {
        return std::string(info.param.name);
    });

// Uses no fixture. The inner block's dialog is destroyed at its closing brace, and a second dialog
// built afterwards shows that the last piston choice stayed in AppData and is read back at
// construction.
TEST(PnAuCarrierDialog, StoresThePistonChoiceAndShowsItsTexts) {
    ResetProgramState();
    Settings.UnitSystem = QStringLiteral("English");
    NewApplication();
    SetUnitLabels();
    {
        // The texts and initial states are checked on a dialog that is built but not yet shown.
        PnAuCarrier dialog;
        auto option = [&](const char* name) { return dialog.findChild<QRadioButton*>(name); };
        // A new application: default distance, with piston, nothing defined.
        EXPECT_TRUE(option("UseDefault")->isChecked());
        EXPECT_TRUE(option("WithPiston")->isChecked());
        EXPECT_EQ(dialog.findChild<NumberField*>("Distance")->text(), QStringLiteral("0.00"));

        EXPECT_EQ(dialog.findChild<QGroupBox*>("AuxDistanceFrame")->title(),
                  QStringLiteral("Center to Center Distance Between Carriers "));
        EXPECT_EQ(option("UseDefault")->text(),
                  QStringLiteral("Use default minimum distance for all actuators"));
        EXPECT_EQ(option("DefineDistance")->text(), QStringLiteral("Define Distance"));
        EXPECT_EQ(dialog.findChild<QLabel*>("CarrierMessage")->text(),
                  QStringLiteral("Note: Sizing software will automatically exclude auxiliary "
                                 "carrier actuators which require minimum center to center "
                                 "distance between carriers  greater than that defined by user."));
        EXPECT_EQ(dialog.findChild<QGroupBox*>("AuxPistonFrame")->title(),
                  QStringLiteral("Piston Options (Without piston available only for ZR2,JQ)"));
        EXPECT_EQ(option("WithPiston")->text(), QStringLiteral(" With Piston"));
        EXPECT_EQ(option("WithoutPiston")->text(), QStringLiteral(" Without a Piston"));
        EXPECT_EQ(option("WithoutPiston")->toolTip(),
                  QStringLiteral("Internal cushion is not available on auxiliary carrier side, "
                                 "need to supply external stop"));
        EXPECT_EQ(dialog.findChild<QPushButton*>("btnDone")->text(), QStringLiteral("&DONE"));

        // Each press is checked against AppData at once, without Done: the piston choice is stored
        // as it is made.
        dialog.show();
        Press(dialog, "WithoutPiston");
        EXPECT_FALSE(AppData.AuxWithPiston);
        Press(dialog, "WithPiston");
        EXPECT_TRUE(AppData.AuxWithPiston);
        Press(dialog, "WithoutPiston");
    }
    // Built after the first dialog is gone, it reads the false that was left in AppData and
    // selects WithoutPiston.
    PnAuCarrier again;
    EXPECT_TRUE(again.findChild<QRadioButton*>("WithoutPiston")->isChecked());
    EXPECT_FALSE(AppData.AuxWithPiston);
}

// ---------------------------------------------------------------------------------------------
// Gravity

namespace {

// stored is the WhichEndUp value set before the dialog is built; upShown and downShown are the
// expected checked states of WhereGoing_0 and WhereGoing_1.
struct GravityCase {
    const char* name;
    int stored;
    bool upShown;
    bool downShown;
};

// No new application is started; each test sets WhichEndUp itself, and the state is reset on both
// sides.
class GravityDialog : public ::testing::TestWithParam<GravityCase> {
protected:
    void SetUp() override { ResetProgramState(); }
    void TearDown() override { ResetProgramState(); }
};

}  // namespace

// Opening leaves the stored value alone. Each option click stores its direction at once, and Done
// then closes the dialog without writing anything.
TEST_P(GravityDialog, ShowsTheStoredDirectionAndStoresTheChosenOneAtOnce) {
    const GravityCase& c = GetParam();
    AppData.WhichEndUp = c.stored;
    AllWhichisup dialog;
    dialog.show();
    auto* up = dialog.findChild<QRadioButton*>("WhereGoing_0");
    auto* down = dialog.findChild<QRadioButton*>("WhereGoing_1");
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Gravity determination"));
    EXPECT_EQ(up->text(), QStringLiteral("The first move is up"));
    EXPECT_EQ(down->text(), QStringLiteral("The first move is down"));
    EXPECT_EQ(up->isChecked(), c.upShown);
    EXPECT_EQ(down->isChecked(), c.downShown);
    EXPECT_EQ(AppData.WhichEndUp, c.stored);

    // Clicking down and then up means both stored values come from the options, whatever the case
    // started with.
    Click(down);
    EXPECT_EQ(AppData.WhichEndUp, 1);
    Click(up);
    EXPECT_EQ(AppData.WhichEndUp, 0);
    Press(dialog, "Done");
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(AppData.WhichEndUp, 0);
}

// Done writes nothing by itself: a value of 7, which no option stands for, survives it.
TEST(GravityDialogDone, LeavesAValueNoOptionShows) {
    ResetProgramState();
    AppData.WhichEndUp = 7;
    AllWhichisup dialog;
    dialog.show();
    Press(dialog, "Done");
    EXPECT_EQ(AppData.WhichEndUp, 7);
}

// A stored 0 checks only up, 1 checks only down, and any other value, here 7, checks neither.
INSTANTIATE_TEST_SUITE_P(Cases, GravityDialog,
                         ::testing::Values(GravityCase{"FirstMoveUp", 0, true, false},
                                           GravityCase{"FirstMoveDown", 1, false, true},
                                           GravityCase{"NeitherForOtherValues", 7, false, false}),
                         [](const ::testing::TestParamInfo<GravityCase>& info) {
                             return std::string(info.param.name);
                         });
