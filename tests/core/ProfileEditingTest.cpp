// The profile editing commands without their windows: removing, moving into place, breaking
// apart, copying and pasting segments, and the clipboard's life.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ProfileBuilders.h"
#include "core/Common.h"
#include "core/ProfileBuilder.h"
#include "core/ProfileEditing.h"
#include "core/State.h"

using namespace veldrin;

namespace {

constexpr double Tol = 1e-4;

/// A segment named by its dwell time, with a load list of its own: 0.5 s is "segment 5".
ProfileSegment Named(int name) {
    ProfileSegment s = fixture::With(fixture::Dwell(0.1f * static_cast<float>(name), 80),
                                     {fixture::Load(static_cast<float>(name), 0, 0, 1)});
    return s;
}

/// The names of the profile's segments, in order.
std::vector<int> Names() {
    std::vector<int> names;
    for (int i = 0; i <= LastSegment; ++i) {
        names.push_back(static_cast<int>(std::lround(Segments[std::size_t(i)].DwellTime * 10)));
    }
    return names;
}

std::vector<bool> Marks() {
    std::vector<bool> marks;
    for (int i = 0; i <= LastSegment; ++i) marks.push_back(Segments[std::size_t(i)].IsSelected);
    return marks;
}

using fixture::Piece;

class ProfileEditingTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetProgramState();
        Settings.UnitSystem = QStringLiteral("English");
        SetUnitLabels();
        NewApplication();
        AppData.Stroke = 40;
    }

    static void Profile(std::vector<ProfileSegment> segments, std::vector<int> marked = {}) {
        Segments = std::move(segments);
        LastSegment = static_cast<int>(Segments.size()) - 1;
        for (int i : marked) Segments[std::size_t(i)].IsSelected = true;
    }

    /// Segments named 0 to count - 1.
    static void NamedProfile(int count, std::vector<int> marked = {}) {
        std::vector<ProfileSegment> segments;
        for (int i = 0; i < count; ++i) segments.push_back(Named(i));
        Profile(std::move(segments), std::move(marked));
    }
};

// ---- delete and insert -------------------------------------------------------------------------

TEST_F(ProfileEditingTest, RemovesTheMarkedSegmentsWithTheirLoads) {
    struct Case {
        const char* name;
        std::vector<int> marked;
        std::vector<int> left;
    };
    const Case cases[] = {
        {"OneAndThreeOfFive", {1, 3}, {0, 2, 4}},
        {"All", {0, 1, 2, 3, 4}, {}},
        {"None", {}, {0, 1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NamedProfile(5, c.marked);
        RemoveMarkedSegments();
        EXPECT_EQ(Names(), c.left);
        EXPECT_EQ(LastSegment, static_cast<int>(c.left.size()) - 1);
        EXPECT_EQ(Segments.size(), c.left.size());
        for (int i = 0; i <= LastSegment; ++i) {
            const ProfileSegment& s = Segments[std::size_t(i)];
            EXPECT_FALSE(s.IsSelected);
            ASSERT_EQ(s.LoadCount, 0);
            EXPECT_EQ(s.LoadList[0].Load, static_cast<float>(c.left[std::size_t(i)]));
        }
    }
}

TEST_F(ProfileEditingTest, RemovingEverythingAndClearingLeavesTheSingleStartRow) {
    Profile({fixture::MoveByTime(4, 1, 80)}, {0});
    BuildTheoreticalProfile();
    RemoveMarkedSegments();
    ClearTheoreticalProfile();
    EXPECT_EQ(LastSegment, -1);
    EXPECT_EQ(CandidateCurves[0].RowCount, 0);
    EXPECT_EQ(CandidateCurves[0].Position, std::vector<float>{0});
}

TEST_F(ProfileEditingTest, MovesTheNewLastSegmentToTheInsertionPoint) {
    struct Case {
        const char* name;
        int insertAt;
        std::vector<int> order;
    };
    // Four segments and the new one (9) the dialog appended; segment 2 is marked.
    const Case cases[] = {
        {"BeforeTheMarkedSegmentTwo", 2, {0, 1, 9, 2, 3}},
        {"BeforeTheFirst", 0, {9, 0, 1, 2, 3}},
        {"AlreadyLast", 4, {0, 1, 2, 3, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NamedProfile(4, {2});
        Segments.push_back(Named(9));
        LastSegment = 4;
        MoveLastSegmentTo(c.insertAt);
        EXPECT_EQ(Names(), c.order);
        // The marked segment follows the new one, still marked; the new one is not.
        for (int i = 0; i <= LastSegment; ++i) {
            EXPECT_EQ(Segments[std::size_t(i)].IsSelected, Names()[std::size_t(i)] == 2);
        }
    }
}

// ---- break apart ------------------------------------------------------------------------------

struct PieceWant {
    double time, velocity, accel, distance;
};

void ExpectPieces(int first, const std::vector<PieceWant>& pieces, const ProfileSegment& motion) {
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        SCOPED_TRACE("piece " + std::to_string(k));
        const ProfileSegment& p = Segments.at(std::size_t(first) + k);
        EXPECT_FALSE(p.IsMotion);
        EXPECT_FALSE(p.IsSelected);
        EXPECT_EQ(p.AccDecOrConstDist, 2.0f);
        EXPECT_NEAR(p.MoveTime, pieces[k].time, Tol);
        EXPECT_NEAR(p.FinalVelocity, pieces[k].velocity, Tol);
        EXPECT_NEAR(p.Accel, pieces[k].accel, std::fabs(pieces[k].accel) * 1e-5);
        EXPECT_NEAR(p.SegmentDistance, pieces[k].distance, Tol);
        // The rest is the motion's: its loads, pressure, direction and inputs.
        EXPECT_EQ(p.LoadList, motion.LoadList);
        EXPECT_EQ(p.LoadCount, motion.LoadCount);
        EXPECT_EQ(p.PortPressure, motion.PortPressure);
        EXPECT_EQ(p.MoveDistance, motion.MoveDistance);
        EXPECT_EQ(p.ByTime, motion.ByTime);
        EXPECT_EQ(p.Method, motion.Method);
    }
}

TEST_F(ProfileEditingTest, BreaksAMarkedMotionIntoOnePiecePerRow) {
    struct Case {
        const char* name;
        ProfileSegment motion;
        std::vector<PieceWant> pieces;
    };
    const Case cases[] = {
        // By speed, 5 in at 10 in/s: 0 to 10 in/s in 2 x 5 / 10 = 1 s over 5 in, then the stop
        // of 0.01 s at -10 / 0.01 over no distance.
        {"TriangleFromRestToTenInOneSecond",
         fixture::MoveBySpeed(5, 10, 80),
         {{1, 10, 10, 5}, {0.01, 0, -1000, 0}}},
        // By time, 10 in in 1 s: V = 20 / 0.99 over 0.99 s and the whole 10 in (not 10.1 in).
        {"TriangleByTime",
         fixture::MoveByTime(10, 1, 80),
         {{0.99, 20 / 0.99, 20 / 0.99 / 0.99, 10}, {0.01, 0, -20 / 0.99 / 0.01, 0}}},
        // Reverse, by speed with a constant-speed distance: 3 in up to -20 in/s in 0.3 s, 4 in at
        // it in 0.2 s, 3 in down in 0.3 s; the accelerations carry the direction.
        {"ReverseWithConstantSpeed",
         fixture::MoveBySpeed(-10, -20, 80, 2, -4),
         {{0.3, -20, -20 / 0.3, -3}, {0.2, -20, 0, -4}, {0.3, 0, 20 / 0.3, -3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A dwell before, the motion marked with a load, a dwell after it.
        const ProfileSegment motion = fixture::With(c.motion, {fixture::Load(3, 1, 2, 3)});
        Profile({Named(1), motion, Named(2)}, {1});
        BuildTheoreticalProfile();
        // The motion's rows lie between the rows of the two dwells.
        const CandidateCurve& table = CandidateCurves[0];
        const double motionTime =
            table.Time[std::size_t(table.RowCount) - 1] - double{table.Time[1]};
        BreakApartMarkedMotions();

        const int count = static_cast<int>(c.pieces.size());
        ASSERT_EQ(LastSegment, 2 + count - 1);
        EXPECT_EQ(Names().front(), 1);
        EXPECT_EQ(Names().back(), 2);  // the segments after it moved up
        ExpectPieces(1, c.pieces, motion);
        double total = 0;
        for (int k = 1; k <= count; ++k) total += Segments[std::size_t(k)].MoveTime;
        EXPECT_NEAR(total, motionTime, Tol);
        EXPECT_EQ(Marks(), std::vector<bool>(std::size_t(LastSegment) + 1, false));
    }
}

TEST_F(ProfileEditingTest, BreaksOnlyMarkedMotionsEachFromItsOwnRows) {
    // Two marked motions around a marked dwell, and an unmarked motion at the end.
    Profile({fixture::MoveBySpeed(5, 10, 80), Named(3), fixture::MoveBySpeed(-5, 10, 80),
             fixture::MoveBySpeed(5, 10, 80)},
            {0, 1, 2});
    BuildTheoreticalProfile();
    BreakApartMarkedMotions();
    ASSERT_EQ(LastSegment, 5);
    EXPECT_EQ(Names()[2], 3);  // the dwell stays between them
    EXPECT_FALSE(Segments[2].IsMotion);
    ExpectPieces(3, {{1, -10, -10, -5}, {0.01, 0, 1000, 0}}, fixture::MoveBySpeed(-5, 10, 80));
    EXPECT_TRUE(Segments[5].IsMotion);
    EXPECT_EQ(Marks(), std::vector<bool>(6, false));

    // A second run finds no motion among the marked pieces: nothing changes but the marks.
    for (ProfileSegment& s : Segments) s.IsSelected = !s.IsMotion;
    BuildTheoreticalProfile();
    const std::vector<ProfileSegment> pieces(Segments.begin(), Segments.end() - 1);
    BreakApartMarkedMotions();
    ASSERT_EQ(LastSegment, 5);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        ProfileSegment unmarked = pieces[i];
        unmarked.IsSelected = false;
        EXPECT_EQ(Segments[i], unmarked) << "segment " << i;
    }

    // A marked dwell alone: nothing split, the mark cleared.
    Profile({fixture::MoveByTime(4, 1, 80), Named(3)}, {1});
    BuildTheoreticalProfile();
    BreakApartMarkedMotions();
    EXPECT_EQ(LastSegment, 1);
    EXPECT_TRUE(Segments[0].IsMotion);
    EXPECT_EQ(Marks(), (std::vector<bool>{false, false}));
}

TEST_F(ProfileEditingTest, LeavesAMotionMarkedAsNoValidMoveWhole) {
    // Pieces carry no refusal of their own: broken apart, these would pass as a valid profile.
    const std::pair<const char*, ProfileSegment> cases[] = {
        // 1 in in 0.015 s: 0.005 s of acceleration against the 0.01 s stop.
        {"AcceleratesForLessThanItsStop", fixture::MoveByTime(1, 0.015f, 80)},
        // 1 in in 0.01 s: no time left to move in, so pieces of no time and no distance.
        {"MakesNoMove", fixture::MoveByTime(1, 0.01f, 80)},
    };
    for (const auto& [name, motion] : cases) {
        SCOPED_TRACE(name);
        Profile({Named(1), motion, fixture::MoveBySpeed(5, 10, 80)}, {1, 2});
        ASSERT_TRUE(BuildTheoreticalProfile().InvalidMove);
        BreakApartMarkedMotions();
        // The refused motion stays in its place; the valid one beside it is broken apart.
        ASSERT_EQ(LastSegment, 3);
        EXPECT_EQ(Segments[1].MoveTime, motion.MoveTime);
        EXPECT_TRUE(Segments[1].IsMotion);
        EXPECT_FALSE(Segments[2].IsMotion);
        EXPECT_EQ(Marks(), std::vector<bool>(4, false));
        EXPECT_TRUE(BuildTheoreticalProfile().InvalidMove);
    }
}

/// The points of every chart series in order, repeats of the point before left out.
std::vector<std::pair<double, double>> ChartPoints(const ProfileBuild& build) {
    std::vector<std::pair<double, double>> points;
    const std::size_t columns = build.Chart.front().Values.size();
    for (std::size_t c = 0; c + 1 < columns; c += 2) {
        for (const ChartRow& row : build.Chart) {
            const double t = row.Values[c], v = row.Values[c + 1];
            if (std::isnan(t)) continue;
            if (!points.empty() && std::fabs(points.back().first - t) < Tol &&
                std::fabs(points.back().second - v) < Tol) {
                continue;
            }
            points.emplace_back(t, v);
        }
    }
    return points;
}

TEST_F(ProfileEditingTest, ABrokenApartProfileBuildsAsBefore) {
    // Forward and reverse, by time and by speed, every method, with dwells between.
    Profile({fixture::MoveByTime(10, 1, 80), Named(5), fixture::MoveBySpeed(-6, 20, 80, 2, -2),
             fixture::MoveByTime(8, 2, 80, 2, 0.5f), Named(2), fixture::MoveBySpeed(-12, 30, 80)});
    const ProfileBuild before = BuildTheoreticalProfile();
    const float strokeUsed = AppData.StrokeUsed;
    const float profileTime = AppData.ProfileTime;
    ASSERT_TRUE(before.Messages.isEmpty());

    for (ProfileSegment& s : Segments) s.IsSelected = true;
    BreakApartMarkedMotions();
    const ProfileBuild after = BuildTheoreticalProfile();
    EXPECT_TRUE(after.Messages.isEmpty());
    EXPECT_EQ(LastSegment, static_cast<int>(after.Rows.size()) - 1);  // one row a segment
    EXPECT_NEAR(AppData.StrokeUsed, strokeUsed, Tol);
    EXPECT_NEAR(AppData.ProfileTime, profileTime, Tol);
    EXPECT_EQ(after.SpeedText, before.SpeedText);
    // 100 in/s^2: the reverse move by speed reaches 20 in/s over 2 in, 20^2 / (2 x 2).
    EXPECT_EQ(before.AccelText, QStringLiteral("100.0"));
    EXPECT_EQ(after.AccelText, before.AccelText);

    // The rows: the same texts; the accelerations the same within single rounding of the row
    // times (a stop lasts 0.01 s), and with the sign of the change of velocity for a reverse move.
    ASSERT_EQ(after.Rows.size(), before.Rows.size());
    const auto number = [](const QString& text) {
        return text.split(QLatin1Char(' '))[0].toDouble();
    };
    for (std::size_t r = 0; r < before.Rows.size(); ++r) {
        SCOPED_TRACE("row " + std::to_string(r + 1));
        for (int column = 0; column < ProfileColumnCount; ++column) {
            const QString& was = before.Rows[r].Texts[std::size_t(column)];
            const QString& is = after.Rows[r].Texts[std::size_t(column)];
            if (column == AccelColumn) {
                EXPECT_NEAR(std::fabs(number(is)), std::fabs(number(was)),
                            std::fabs(number(was)) * 1e-3 + 0.01);
            } else {
                EXPECT_EQ(is, was) << "column " << column;
            }
        }
    }
    // The reverse move's acceleration row (row 4): -20 in/s over 2 in at 20 / 2 x 20 in/s^2.
    EXPECT_EQ(before.Rows[3].Texts[AccelColumn], QStringLiteral("100.0 in/s^2"));
    EXPECT_EQ(after.Rows[3].Texts[AccelColumn], QStringLiteral("-100.0 in/s^2"));

    const auto was = ChartPoints(before), is = ChartPoints(after);
    ASSERT_EQ(is.size(), was.size());
    for (std::size_t p = 0; p < was.size(); ++p) {
        EXPECT_NEAR(is[p].first, was[p].first, 2 * Tol) << "point " << p;
        EXPECT_NEAR(is[p].second, was[p].second, 2 * Tol) << "point " << p;
    }
}

// ---- copy and paste -----------------------------------------------------------------------------

TEST_F(ProfileEditingTest, PastesTheMarkedClipboardSegmentsAsOneRun) {
    NamedProfile(5, {2, 3});
    CopyProfileToClipboard();
    EXPECT_EQ(Marks(), (std::vector<bool>{false, false, true, true, false}));  // copy keeps them
    ASSERT_EQ(ClipLast, 4);
    EXPECT_EQ(ClipSelected, (std::vector<bool>{false, false, true, true, false}));

    // Before the marked segment 1.
    ClearMarks();
    Segments[1].IsSelected = true;
    EXPECT_EQ(PasteClipboardBlock(), PasteOutcome::Pasted);
    EXPECT_EQ(Names(), (std::vector<int>{0, 2, 3, 1, 2, 3, 4}));
    EXPECT_EQ(Marks(), std::vector<bool>(7, false));
    EXPECT_EQ(Segments[1].LoadList, Named(2).LoadList);

    // Nothing marked: at the end, the same two again; the clipboard stays.
    EXPECT_EQ(PasteClipboardBlock(), PasteOutcome::Pasted);
    EXPECT_EQ(Names(), (std::vector<int>{0, 2, 3, 1, 2, 3, 4, 2, 3}));

    // Clipboard entries 0 and 2, not adjacent, go in next to each other.
    NamedProfile(3, {0, 2});
    CopyProfileToClipboard();
    ClearMarks();
    Segments[1].IsSelected = true;
    EXPECT_EQ(PasteClipboardBlock(), PasteOutcome::Pasted);
    EXPECT_EQ(Names(), (std::vector<int>{0, 0, 2, 1, 2}));
}

TEST_F(ProfileEditingTest, TheBlockMustStartAndEndAtTheVelocityOfThePlace) {
    // A broken-apart motion: up to 20 in/s, 20 in/s, down to rest.
    const std::vector<ProfileSegment> pieces = {Piece(0.5f, 20, 5), Piece(0.2f, 20, 4),
                                                Piece(0.5f, 0, 5)};
    struct Case {
        const char* name;
        std::vector<int> copied;  // clipboard entries marked
        std::vector<int> marked;  // profile segments marked: the place
        float before;             // final velocity of the segment before the place
        PasteOutcome outcome;
    };
    const Case cases[] = {
        // The first piece starts at rest and ends at 20: no place takes it.
        {"RisingPieceBeforeASegment", {0}, {0}, 0, PasteOutcome::Refused},
        {"RisingPieceAtTheEnd", {0}, {}, 0, PasteOutcome::Refused},
        // The constant-speed piece starts (after entry 0) and ends at 20.
        {"SteadyPieceBetweenPiecesAtItsSpeed", {1}, {2}, 20, PasteOutcome::Pasted},
        {"SteadyPieceAtTheEnd", {1}, {}, 0, PasteOutcome::Refused},
        // Exact equality: a hair off 20 is another velocity.
        {"SteadyPieceAHairOff", {1}, {2}, 20.0001f, PasteOutcome::Refused},
        // Nothing marked when copied: an empty block, at rest, fits where the profile rests.
        {"EmptyBlockAtRest", {}, {0}, 0, PasteOutcome::Pasted},
        {"EmptyBlockWhileMoving", {}, {2}, 20, PasteOutcome::Refused},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Profile(pieces, c.copied);
        CopyProfileToClipboard();
        Profile(pieces, c.marked);
        Segments[1].FinalVelocity = c.before;
        const std::vector<ProfileSegment> was(Segments.begin(), Segments.end());
        EXPECT_EQ(PasteClipboardBlock(), c.outcome);
        if (c.outcome == PasteOutcome::Refused) {
            EXPECT_EQ(Segments, was);  // nothing changes, the marks neither
        } else {
            EXPECT_EQ(LastSegment, 2 + static_cast<int>(c.copied.size()));
            EXPECT_EQ(Marks(), std::vector<bool>(std::size_t(LastSegment) + 1, false));
        }
    }
}

TEST_F(ProfileEditingTest, NothingToPasteIntoAnEmptyProfileOrFromAnEmptyClipboard) {
    // Before any Copy of the run.
    NamedProfile(2, {1});
    EXPECT_EQ(PasteClipboardBlock(), PasteOutcome::Nothing);
    EXPECT_EQ(Names(), (std::vector<int>{0, 1}));
    EXPECT_EQ(Marks(), (std::vector<bool>{false, true}));

    // Copy of an empty profile keeps the clipboard; nothing is pasted into an empty profile.
    CopyProfileToClipboard();
    LastSegment = -1;
    CopyProfileToClipboard();
    EXPECT_EQ(ClipLast, 1);
    EXPECT_EQ(PasteClipboardBlock(), PasteOutcome::Nothing);
    EXPECT_EQ(LastSegment, -1);
}

TEST_F(ProfileEditingTest, NothingIsPastedIntoAnApplicationOfTheOtherUnitSystem) {
    // Copied in inches, psi and pounds; the application now holds millimetres, bars and kg.
    NamedProfile(2, {0});
    CopyProfileToClipboard();
    Settings.UnitSystem = QStringLiteral("Metric");
    NamedProfile(2, {1});
    EXPECT_EQ(PasteClipboardBlock(), PasteOutcome::Nothing);
    EXPECT_EQ(Names(), (std::vector<int>{0, 1}));
    EXPECT_EQ(Marks(), (std::vector<bool>{false, true}));
    // Back in the unit system it was copied in, it pastes; a copy in Metric pastes in Metric.
    Settings.UnitSystem = QStringLiteral("English");
    EXPECT_EQ(PasteClipboardBlock(), PasteOutcome::Pasted);
    Settings.UnitSystem = QStringLiteral("Metric");
    CopyProfileToClipboard();
    EXPECT_EQ(PasteClipboardBlock(), PasteOutcome::Pasted);
}

TEST_F(ProfileEditingTest, TheClipboardOutlivesTheApplicationAndGoesWithAReset) {
    NamedProfile(2, {0});
    CopyProfileToClipboard();
    NewApplication();
    EXPECT_EQ(ClipLast, 1);
    ASSERT_EQ(ClipSegments.size(), 2u);
    EXPECT_EQ(ClipSegments[1].LoadList, Named(1).LoadList);
    ResetProgramState();
    EXPECT_EQ(ClipLast, -1);
    EXPECT_TRUE(ClipSegments.empty());
    EXPECT_TRUE(ClipSelected.empty());
}

}  // namespace
