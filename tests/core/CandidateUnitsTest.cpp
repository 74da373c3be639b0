// One application entered in both unit systems gets the same verdict and the same values; no
// value that cannot be evaluated leaves an infinity or a NaN in a result.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <cmath>
#include <string>
#include <vector>

#include "CandidateFixture.h"
#include "core/RezurBandandJQ.h"

using namespace veldrin;
using namespace veldrin::fixture;

namespace {

// An application with moves of every kind, loads, external forces and an inclined, tilted
// mounting, in English units.
void EnglishApplication() {
    // These English values are the base that MetricApplication converts in place, so a new field
    // here that holds a length, weight, force or pressure also needs a conversion there, or the
    // two runs stop describing the same application.
    AppData.Orientation = 4;
    AppData.InclineAngle = 20;
    AppData.TiltAngle = 10;
    AppData.WhichEndUp = 0;
    AppData.Stroke = 60;
    AppData.CyclesPerHour = 3000;
    AppData.DeflectionLimit = 0.015f;
    AppData.AuxUseDefaultDist = false;
    AppData.AuxCarrierDist = 6;
    AppData.DualUseDefaultDist = false;
    AppData.DualCarrierDist = 5;
    // The first move and the dwell after it share this element list, so both segments carry the
    // same load and external force.
    const std::vector<LoadElement> first = {Load(30, 1, 0.5f, 2), Force(2, 5, 30, 3, -1, 1)};
    Segments = {With(MoveByTime(20, 1, 80), first), With(Dwell(0.5f, 80), first),
                With(MoveBySpeed(-15, -25, 70, 2, -5), {Load(50, -2, 1, 3, 80)}),
                With(MoveByTime(10, 1.5f, 60, 2, 0.3f), {Force(0, 20, 850, 0, 0, 0)})};
    // LastSegment is the index of the last segment, so it is 3 for these four segments and must
    // follow any change to the list.
    LastSegment = 3;
}

// The same application typed in Metric units.
void MetricApplication() {
    // Angles, cycle rate, times and element counts are the same in both systems and stay
    // untouched; only lengths, pressures, weights and forces are scaled, so a stroke of 60 in
    // becomes 1524 mm.
    EnglishApplication();
    AppData.Stroke *= 25.4f;
    AppData.AuxCarrierDist *= 25.4f;
    AppData.DualCarrierDist *= 25.4f;
    AppData.DeflectionLimit *= 25.4f;
    for (ProfileSegment& s : Segments) {
        // Dividing by 14.5 undoes the BarToPsi factor, so 80 psi becomes about 5.52 bar.
        s.PortPressure /= 14.5f;
        s.MaxVelocity *= 25.4f;
        s.MoveDistance *= 25.4f;
        // AccDecOrConstDist is scaled as a length only for segments not defined by time; by-time
        // segments keep it as entered.
        if (!s.ByTime) s.AccDecOrConstDist *= 25.4f;
        for (LoadElement& e : s.LoadList) {
            // Weights are divided by 2.20462 and forces by 0.2248, so 30 lb becomes about 13.6 kg
            // and 850 lbf about 3781 N.
            e.Load /= 2.20462f;
            e.Fx /= 0.2248f;
            e.Fy /= 0.2248f;
            e.Fz /= 0.2248f;
            e.CGX *= 25.4f;
            e.CGY *= 25.4f;
            e.CGZ *= 25.4f;
        }
    }
}

// A text with its numbers and their units taken out.
QString Wording(const QString& text) {
    // Each number, with an optional sign and decimals and an optional space and unit, becomes "#",
    // so "40 lbf" and "177.9 N" both read "#". N-m is listed before N so that "5 N-m" is replaced
    // whole instead of leaving "-m". Units other than these four stay in the text and must then be
    // worded alike in both systems.
    static const QRegularExpression number(QStringLiteral("-?\\d+(\\.\\d+)? ?(lbf|lbin|N-m|N)?"));
    return QString(text).replace(number, QStringLiteral("#"));
}

// Holds a copy of the segments as they stand after sizing, because the test compares their
// MaxVelocity and MoveTime across unit systems.
struct Sized {
    SizingResult result;
    std::vector<ProfileSegment> segments;
};

// The unit system and its labels are set before the application is built and sized. Only the exact
// text "Metric" selects the metric application. Results is rebuilt with a single fresh entry for
// catalogue entry 0, and all three steps work on index 0. The return copies the result and
// segments, so the next call, which rebuilds the same globals, cannot change them.
Sized SizeIn(const char* units, int carrier) {
    Settings.UnitSystem = QString::fromLatin1(units);
    SetUnitLabels();
    if (Settings.UnitSystem == QLatin1String("Metric")) {
        MetricApplication();
    } else {
        EnglishApplication();
    }
    Results = {FreshResult(Catalogue.at(0), carrier)};
    ResultCount = 0;
    TestCandidate(0, carrier);
    CalcActuatorWeight(0, carrier);
    CalcTNuts(0);
    return {Results[0], Segments};
}

// The tolerance is 0.5% of the larger magnitude plus 0.001, so values near zero still pass. An
// English 10 in/s gives an expected 254 mm/s; a metric 254.8 lies within 1.275 and passes.
void ExpectSame(const char* what, double english, double metric, double factor) {
    const double expected = english * factor;
    const double tolerance = 0.005 * std::max(std::fabs(expected), std::fabs(metric)) + 1e-3;
    EXPECT_NEAR(metric, expected, tolerance) << what;
}

TEST_F(CandidateTest, OneApplicationInBothUnitSystems) {
    // The shock list is set once before the loop, because SizeIn rebuilds only the application and
    // the result.
    ShockList = {WideShock(1), WideShock(2)};
    ShockList[0].Col11 = 20;  // the first shock only takes slow moves
    ShockCount = 1;
    // These are the inch-to-mm, lbf-to-N and lbin-to-N-m factors used by the conversions in
    // Common.
    constexpr double len = 25.4, force = 4.4484, moment = 0.1129842;
    int failing = 0;
    for (int carrier = 0; carrier <= 4; ++carrier) {
        SCOPED_TRACE(::testing::Message() << "carrier " << carrier);
        const Sized e = SizeIn("English", carrier);
        const Sized m = SizeIn("Metric", carrier);
        const SizingResult& a = e.result;
        const SizingResult& b = m.result;
        // Only the English verdict is counted, since the next line requires the metric one to
        // match it.
        failing += a.Passed ? 0 : 1;

        EXPECT_EQ(a.Passed, b.Passed);
        // Each pair must read the same once Wording has removed the numbers, so a message may
        // differ only in its numbers and the units Wording strips.
        const QString texts[][2] = {
            {a.Pressure, b.Pressure},
            {a.ProfileError, b.ProfileError},
            {a.AuxCarrierError, b.AuxCarrierError},
            {a.Force[1], b.Force[1]},
            {a.Force[2], b.Force[2]},
            {a.Moment[0], b.Moment[0]},
            {a.Moment[1], b.Moment[1]},
            {a.Moment[2], b.Moment[2]},
            {a.LoadFactorMessage, b.LoadFactorMessage},
            {a.ShockMountError, b.ShockMountError},
            {a.CushionMountError, b.CushionMountError},
            {a.ShockSelected, b.ShockSelected},
        };
        for (const auto& t : texts) EXPECT_EQ(Wording(t[0]), Wording(t[1]));
        EXPECT_EQ(a.CriticalSegment, b.CriticalSegment);
        EXPECT_EQ(a.Supports, b.Supports);
        EXPECT_EQ(a.TNuts, b.TNuts);

        ExpectSame("PeakVelocity", a.PeakVelocity, b.PeakVelocity, len);
        // A factor of 1 means the value must come out numerically the same in both systems.
        ExpectSame("CycleTime", a.CycleTime, b.CycleTime, 1);
        // 1728 cubic inches per cubic foot times 16.387064 cm³ per cubic inch gives about 28316.8,
        // the metric value expected per English unit.
        ExpectSame("SweepVolume", a.SweepVolume, b.SweepVolume, 1728 * 16.387064);
        ExpectSame("CushionValue", a.CushionValue, b.CushionValue, 1);
        ExpectSame("AuxCarrierDefaultDist", a.AuxCarrierDefaultDist, b.AuxCarrierDefaultDist, 1);
        // 0.45359 is the same factor LbToKg uses.
        ExpectSame("TotalWeight", a.TotalWeight, b.TotalWeight, 0.45359);
        ExpectSame("LoadFactor", a.LoadFactor, b.LoadFactor, 1);
        ExpectSame("KE", a.KE, b.KE, 1);
        ExpectSame("Decel", a.Decel, b.Decel, 1);
        for (int k = 0; k < 2; ++k) {
            ExpectSame("ForceAvailable", a.ForceAvailable[k], b.ForceAvailable[k], 1);
        }
        for (int k = 0; k < 3; ++k) {
            ExpectSame("MomentValues", a.MomentValues[k], b.MomentValues[k], moment);
            ExpectSame("ForceValues", a.ForceValues[k], b.ForceValues[k], force);
            ExpectSame("ActuatorValues", a.ActuatorValues[k], b.ActuatorValues[k], moment);
        }
        // ActuatorValues 0 to 2 scale as moments and 3 and 4 as forces.
        for (int k = 3; k < 5; ++k) {
            ExpectSame("ActuatorValues", a.ActuatorValues[k], b.ActuatorValues[k], force);
        }
        for (int k = 0; k < 5; ++k) {
            ExpectSame("ShockData", a.ShockData[k], b.ShockData[k], 1);
        }
        // SizeShock entries 0 and 4 scale as moments and entry 5 as a force; entries 1 to 3 are
        // unit-free.
        const double shock[6] = {moment, 1, 1, 1, moment, force};
        for (int k = 0; k < 6; ++k) {
            ExpectSame("SizeShock", a.SizeShock[k], b.SizeShock[k], shock[k]);
        }
        // An assert is used here because the loop below indexes both curves up to RowCount
        // inclusive, so unequal counts would read past the shorter one. The assert also ends the
        // whole test, leaving the remaining carriers unchecked.
        ASSERT_EQ(a.Curve.RowCount, b.Curve.RowCount);
        for (int i = 0; i <= a.Curve.RowCount; ++i) {
            ExpectSame("Time", a.Curve.Time[i], b.Curve.Time[i], 1);
            ExpectSame("Velocity", a.Curve.Velocity[i], b.Curve.Velocity[i], len);
            ExpectSame("Position", a.Curve.Position[i], b.Curve.Position[i], len);
            EXPECT_EQ(a.Curve.Segment[i], b.Curve.Segment[i]);
        }
        for (std::size_t s = 0; s < e.segments.size(); ++s) {
            ExpectSame("MaxVelocity", e.segments[s].MaxVelocity, m.segments[s].MaxVelocity, len);
            ExpectSame("MoveTime", e.segments[s].MoveTime, m.segments[s].MoveTime, 1);
        }
    }
    // The application is not trivial: some carriers fail it, some pass.
    EXPECT_GT(failing, 0);
    // At least one of the five carriers must pass, just as the line above requires at least one to
    // fail.
    EXPECT_LT(failing, 5);
}

// Every single-precision value of a result.
std::vector<float> Numbers(const SizingResult& r) {
    std::vector<float> v = {r.PeakVelocity,  r.CycleTime,   r.SweepVolume,
                            r.AddedStroke,   r.TotalWeight, r.AuxCarrierDefaultDist,
                            r.CushionValue,  r.Bore,        r.MaxLoad,
                            r.CushionLength, r.LoadFactor,  r.KE,
                            r.Decel};
    // The curve arrays are appended whole, not only up to RowCount, so unused rows must be finite
    // as well.
    v.insert(v.end(), r.ForceAvailable.begin(), r.ForceAvailable.end());
    v.insert(v.end(), r.MomentValues.begin(), r.MomentValues.end());
    v.insert(v.end(), r.ForceValues.begin(), r.ForceValues.end());
    v.insert(v.end(), r.ActuatorValues.begin(), r.ActuatorValues.end());
    v.insert(v.end(), r.ShockData.begin(), r.ShockData.end());
    v.insert(v.end(), r.SizeShock.begin(), r.SizeShock.end());
    v.insert(v.end(), r.Curve.Time.begin(), r.Curve.Time.end());
    v.insert(v.end(), r.Curve.Velocity.begin(), r.Curve.Velocity.end());
    v.insert(v.end(), r.Curve.Position.begin(), r.Curve.Position.end());
    return v;
}

TEST_F(CandidateTest, NothingUndefinedReachesAResult) {
    struct Case {
        const char* name;
        void (*setUp)();
        bool passes;
    };
    const Case cases[] = {
        {"nothing moving: no load and a weightless carrier",
         [] {
             Catalogue[0].CarrierWeight = 0;
             Segments = {MoveByTime(10, 1, 80), Dwell(1, 80)};
         },
         true},
        {"a cushion of no length",
         [] {
             Catalogue[0].CushionLength = 0;
             Segments = {With(MoveByTime(10, 1, 80), {Load(5, 0, 0, 2)})};
         },
         true},
        {"shock rows without stroke or factor",
         [] {
             ShockList = {WideShock(1), WideShock(2)};
             ShockList[0].Col4 = 0;
             ShockList[1].Col13 = 0;
             ShockCount = 1;
             Segments = {With(MoveByTime(10, 1, 80), {Load(5, 0, 0, 2)})};
         },
         true},
        {"a move of the stop's length",
         [] { Segments = {With(MoveByTime(10, 0.01f, 80), {Load(5, 0, 0, 2)})}; }, false},
        {"no tube inertia",
         [] {
             Catalogue[0].TubeInertia = 0;
             Segments = {MoveByTime(10, 1, 80)};
         },
         true},
        {"a bore of 0",
         [] {
             Catalogue[0].Bore = 0;
             Segments = {MoveByTime(10, 1, 80)};
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp runs again before each case, so a case starts from the fixture's state and not
        // from the edits of the case before it.
        SetUp();
        c.setUp();
        // LastSegment is an index, so two segments give 1 and one segment gives 0.
        LastSegment = static_cast<int>(Segments.size()) - 1;
        const SizingResult& r = Run();
        // Weight and T-nut calculations run before any check, in the same order as SizeIn.
        CalcActuatorWeight(0, 0);
        CalcTNuts(0);
        EXPECT_EQ(r.Passed, c.passes);
        // Finiteness is checked whether or not the case passes, so a failing case such as a bore
        // of 0 must still leave no infinity or NaN.
        for (float v : Numbers(r)) EXPECT_TRUE(std::isfinite(v));
        for (const ProfileSegment& s : Segments) {
            EXPECT_TRUE(std::isfinite(s.MaxVelocity));
            EXPECT_TRUE(std::isfinite(s.MoveTime));
        }
    }
}

}  // namespace
