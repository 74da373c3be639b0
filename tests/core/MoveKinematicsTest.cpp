#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "core/MoveKinematics.h"

using namespace veldrin;

namespace {

struct Motion {
    const char* name;
    MoveInput in;
    double velocity, accel, accelTime, constTime, decelTime;
    double accelDistance, constDistance, decelDistance;
};

class MoveKinematicsCases : public ::testing::TestWithParam<Motion> {};

// Moves from the move dialog's and the profile builder's own examples, forward and reverse.
const Motion motions[] = {
    // By time, triangle and trapezoid alike: V = 2D / (T - 0.01), a = V / (T - 0.01).
    {"TimeTriangle",
     {true, 1, 10, 1, 0, 0},
     20 / 0.99,
     20 / (0.99 * 0.99),
     0.99,
     0,
     0.01,
     10,
     0,
     0},
    {"TimeTrapezoidal",
     {true, 0, 10, 1, 0, 0},
     20 / 0.99,
     20 / (0.99 * 0.99),
     0.99,
     0,
     0.01,
     10,
     0,
     0},
    {"TimeTriangleReverse",
     {true, 1, -10, 0.5, 0, 0},
     -20 / 0.49,
     -20 / (0.49 * 0.49),
     0.49,
     0,
     0.01,
     -10,
     0,
     0},
    // By time, method 2: V = D / (T - C), a = V / C, phases C, T - 2C, C covering D.
    {"TimeAccDec",
     {true, 2, 10, 2, 0, 0.5},
     10 / 1.5,
     10 / 1.5 / 0.5,
     0.5,
     1,
     0.5,
     10 / 6.0,
     10 / 1.5,
     10 / 6.0},
    {"TimeAccDecReverse",
     {true, 2, -10, 2, 0, 0.5},
     -10 / 1.5,
     -10 / 1.5 / 0.5,
     0.5,
     1,
     0.5,
     -10 / 6.0,
     -10 / 1.5,
     -10 / 6.0},
    // By speed, triangle: a = V^2 / (2D), accelerating 2D / V, then the stop.
    {"SpeedTriangle", {false, 1, 10, 0, 20, 0}, 20, 20, 1, 0, 0.01, 10, 0, 0},
    {"SpeedTriangleReverse", {false, 1, -10, 0, -20, 0}, -20, -20, 1, 0, 0.01, -10, 0, 0},
    // The velocity takes the distance's sign, whatever sign it was stored with.
    {"SpeedReverseStoredPositive", {false, 0, -10, 0, 20, 0}, -20, -20, 1, 0, 0.01, -10, 0, 0},
    // By speed, method 2: (|D| - |Dc|) / 2 to accelerate and to decelerate, Dc / V at speed.
    {"SpeedConstant", {false, 2, 10, 0, 20, 4}, 20, 400 / 6.0, 0.3, 0.2, 0.3, 3, 4, 3},
    {"SpeedConstantReverse",
     {false, 2, -10, 0, -20, -4},
     -20,
     -400 / 6.0,
     0.3,
     0.2,
     0.3,
     -3,
     -4,
     -3},
};

TEST_P(MoveKinematicsCases, GivesThePhasesOfTheMove) {
    const Motion& m = GetParam();
    const MoveKinematics k = ComputeMoveKinematics(m.in);
    ASSERT_TRUE(k.Valid);
    const double tol = 1e-9;
    EXPECT_NEAR(k.Velocity, m.velocity, tol);
    EXPECT_NEAR(k.Accel, m.accel, 1e-7);
    EXPECT_NEAR(k.AccelTime, m.accelTime, tol);
    EXPECT_NEAR(k.ConstTime, m.constTime, tol);
    EXPECT_NEAR(k.DecelTime, m.decelTime, tol);
    EXPECT_NEAR(k.AccelDistance, m.accelDistance, tol);
    EXPECT_NEAR(k.ConstDistance, m.constDistance, tol);
    EXPECT_NEAR(k.DecelDistance, m.decelDistance, tol);
    EXPECT_NEAR(k.MoveTime, m.accelTime + m.constTime + m.decelTime, tol);
    EXPECT_NEAR(k.Decel, m.velocity / m.decelTime, 1e-6);
    // The phases together cover the whole distance.
    EXPECT_NEAR(k.AccelDistance + k.ConstDistance + k.DecelDistance, m.in.Distance, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Moves, MoveKinematicsCases, ::testing::ValuesIn(motions),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MoveKinematics, ByTimeTheMoveLastsItsTime) {
    for (int method : {0, 1, 2}) {
        const MoveKinematics k = ComputeMoveKinematics({true, method, 7, 1.3, 0, 0.4});
        ASSERT_TRUE(k.Valid) << method;
        EXPECT_NEAR(k.MoveTime, 1.3, 1e-12) << method;
    }
}

TEST(MoveKinematics, ValuesThatMakeNoMoveAreNotValid) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* name;
        MoveInput in;
    };
    const Case cases[] = {
        {"distance 0 by time", {true, 1, 0, 1, 0, 0}},
        {"distance 0 by speed", {false, 1, 0, 0, 20, 0}},
        {"move time of the stop alone", {true, 1, 10, 0.01, 0, 0}},
        {"move time below the stop", {true, 0, 10, 0.005, 0, 0}},
        {"move time 0", {true, 1, 10, 0, 0, 0}},
        {"negative move time", {true, 1, 10, -1, 0, 0}},
        {"acc/dec time 0", {true, 2, 10, 2, 0, 0}},
        {"acc/dec time half the move", {true, 2, 10, 2, 0, 1}},
        {"acc/dec time above half the move", {true, 2, 10, 2, 0, 1.5}},
        {"velocity 0", {false, 1, 10, 0, 0, 0}},
        {"constant distance equal to the move", {false, 2, 10, 0, 20, 10}},
        {"constant distance beyond the move", {false, 2, -10, 0, -20, -12}},
        {"distance not a number", {true, 1, nan, 1, 0, 0}},
        {"infinite velocity", {false, 1, 10, 0, inf, 0}},
        {"peak beyond a single", {true, 1, 1e38, 0.0100001, 0, 0}},
    };
    for (const Case& c : cases) {
        const MoveKinematics k = ComputeMoveKinematics(c.in);
        EXPECT_FALSE(k.Valid) << c.name;
        EXPECT_EQ(k.Velocity, 0) << c.name;
        EXPECT_EQ(k.Accel, 0) << c.name;
        EXPECT_EQ(k.MoveTime, 0) << c.name;
    }
    // Just inside the limits the move is valid.
    EXPECT_TRUE(ComputeMoveKinematics({true, 1, 10, 0.011, 0, 0}).Valid);
    EXPECT_TRUE(ComputeMoveKinematics({true, 2, 10, 2, 0, 0.999}).Valid);
    EXPECT_TRUE(ComputeMoveKinematics({false, 2, 10, 0, 20, 9.99}).Valid);
}

TEST(MoveKinematics, AccelerationTimeIsReadAsAMagnitude) {
    // The move dialog keeps the acc/dec time positive; a negative one is read by its size.
    const MoveKinematics k = ComputeMoveKinematics({true, 2, -10, 2, 0, -0.5});
    ASSERT_TRUE(k.Valid);
    EXPECT_NEAR(k.Velocity, -10 / 1.5, 1e-12);
    EXPECT_NEAR(k.AccelTime, 0.5, 1e-12);
}

TEST(MoveKinematics, KnowsNoUnits) {
    // The same move in mm gives 25.4 times the velocity, acceleration and distances.
    for (bool byTime : {true, false}) {
        const MoveKinematics in = ComputeMoveKinematics({byTime, 2, 10, 2, 20, byTime ? 0.5 : 4});
        const MoveKinematics mm =
            ComputeMoveKinematics({byTime, 2, 254, 2, 508, byTime ? 0.5 : 101.6});
        EXPECT_NEAR(mm.Velocity, 25.4 * in.Velocity, 1e-9);
        EXPECT_NEAR(mm.Accel, 25.4 * in.Accel, 1e-7);
        EXPECT_NEAR(mm.ConstDistance, 25.4 * in.ConstDistance, 1e-9);
        EXPECT_NEAR(mm.MoveTime, in.MoveTime, 1e-12);
    }
}

}  // namespace
