// A profile whose motions are broken apart sizes as it did whole, on the sample catalogue of the
// program folder.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Common.h"
#include "core/ProfileBuilder.h"
#include "core/ProfileEditing.h"
#include "core/SizeActuators.h"
#include "core/State.h"
#include "tests/core/ProfileBuilders.h"

using namespace veldrin;
using namespace veldrin::fixture;

namespace {

struct Case {
    const char* name;
    const char* units;
    float stroke;
    std::vector<ProfileSegment> profile;
    std::vector<int> brokenApart;  // the motions broken apart
    bool inertiaFails;             // some actuator fails on the inertia of the first motion
};

// Light loads at 80 psi (5.5 bar): the pressure test is far from its limit, so that the peak
// speed a piece sees before the end of its move changes no verdict.
const LoadElement InchLoad = Load(3, 1, 1, 2);
const LoadElement MetricLoad = Load(1.36f, 25.4f, 25.4f, 50.8f);

const Case cases[] = {
    // Forward and reverse, by time and by speed, every method; positions 10, 2, 8, 0 in.
    {"EnglishEveryKindOfMove",
     "English",
     24,
     {With(MoveByTime(10, 1, 80), {InchLoad}), With(Dwell(0.5f, 80), {InchLoad}),
      With(MoveBySpeed(-8, -20, 80, 2, -2), {InchLoad}),
      With(MoveByTime(6, 1.2f, 80, 2, 0.3f), {InchLoad}), With(Dwell(0.5f, 80), {InchLoad}),
      With(MoveBySpeed(-8, -15, 80), {InchLoad})},
     {0, 2, 3, 5},
     false},
    {"MetricEveryKindOfMove",
     "Metric",
     600,
     {With(MoveByTime(254, 1, 5.5f), {MetricLoad}), With(Dwell(0.5f, 5.5f), {MetricLoad}),
      With(MoveBySpeed(-203.2f, -508, 5.5f, 2, -50.8f), {MetricLoad}),
      With(MoveByTime(152.4f, 1.2f, 5.5f, 2, 0.3f), {MetricLoad}),
      With(Dwell(0.5f, 5.5f), {MetricLoad}), With(MoveBySpeed(-203.2f, -381, 5.5f), {MetricLoad})},
     {0, 2, 3, 5},
     false},
    // 2 in at 40 in/s: 400 in/s^2 on 5 lb 20 in above the carrier, My = 5 / 386.4 x 400 x 20 =
    // 104 lbf-in of inertia alone, beyond the smaller actuators' ratings.
    {"FirstMotionFailsOnInertia",
     "English",
     24,
     {With(MoveBySpeed(2, 40, 80), {Load(5, 0, 0, 20)}), With(Dwell(0.5f, 80), {Load(5, 0, 0, 20)}),
      With(MoveBySpeed(-2, -10, 80), {Load(5, 0, 0, 20)})},
     {0},
     true},
};

class BrokenApartSizing : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        ResetProgramState();
        SetProgramFolder(QStringLiteral(VELDRIN_PROGRAM_DIR));
        const Case& c = GetParam();
        Settings.UnitSystem = QLatin1String(c.units);
        SetUnitLabels();
        NewApplication();
        AppData.SeriesSelected = {1, 1, 1, 1};
        AppData.CarrierSelected = {1, 1, 1, 1, 1};
        AppData.Orientation = 1;
        AppData.Stroke = c.stroke;
        AppData.CyclesPerHour = 300;
        Segments = c.profile;
        LastSegment = static_cast<int>(Segments.size()) - 1;
    }
    void TearDown() override { SetProgramFolder(QString()); }

    /// Builds the profile as the profile page does before its Next, then sizes it.
    static std::vector<SizingResult> Sized() {
        EXPECT_TRUE(BuildTheoreticalProfile().Messages.isEmpty());
        SizeActuators();
        return {Results.begin(), Results.begin() + ResultCount + 1};
    }
};

TEST_P(BrokenApartSizing, GivesTheVerdictsForcesMomentsAndCycleTimeOfTheWholeMotions) {
    const Case& c = GetParam();
    const std::vector<SizingResult> whole = Sized();
    ASSERT_FALSE(whole.empty());
    bool inertiaFailure = false;
    for (const SizingResult& r : whole) {
        inertiaFailure = inertiaFailure || r.Moment[1].startsWith(QLatin1String("Failed"));
    }
    EXPECT_EQ(inertiaFailure, c.inertiaFails);

    // The sizing run left its own table in CandidateCurves(0): the page builds it again.
    BuildTheoreticalProfile();
    for (int i : c.brokenApart) Segments[std::size_t(i)].IsSelected = true;
    const int segments = LastSegment;
    BreakApartMarkedMotions();
    ASSERT_GT(LastSegment, segments);
    const std::vector<SizingResult> pieces = Sized();

    ASSERT_EQ(pieces.size(), whole.size());
    for (std::size_t k = 0; k < whole.size(); ++k) {
        const SizingResult& was = whole[k];
        const SizingResult& is = pieces[k];
        SCOPED_TRACE(was.ListLine.toStdString());
        ASSERT_EQ(is.Actuator, was.Actuator);
        ASSERT_EQ(is.Carrier, was.Carrier);
        EXPECT_EQ(is.Passed, was.Passed);
        EXPECT_EQ(is.Pressure, was.Pressure);
        EXPECT_EQ(is.ProfileError, was.ProfileError);
        EXPECT_EQ(is.LoadFactorMessage, was.LoadFactorMessage);
        EXPECT_EQ(is.ShockMountError, was.ShockMountError);
        EXPECT_EQ(is.CushionMountError, was.CushionMountError);
        EXPECT_EQ(is.SizingRange, was.SizingRange);
        EXPECT_EQ(is.StrokeLength, was.StrokeLength);
        EXPECT_EQ(is.Force, was.Force);
        EXPECT_EQ(is.Moment, was.Moment);
        for (std::size_t axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(is.ForceValues[axis], was.ForceValues[axis],
                        1e-4 * std::fabs(was.ForceValues[axis]) + 1e-5);
            EXPECT_NEAR(is.MomentValues[axis], was.MomentValues[axis],
                        1e-4 * std::fabs(was.MomentValues[axis]) + 1e-5);
        }
        EXPECT_NEAR(is.CycleTime, was.CycleTime, 0.01);
    }
}

INSTANTIATE_TEST_SUITE_P(Profiles, BrokenApartSizing, ::testing::ValuesIn(cases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
