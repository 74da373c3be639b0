/*
 * Works out one move's phases, case by case from ByTime and Method, then derives Accel, Decel and
 * MoveTime once for every case and checks all values against the range of a single before marking
 * the move valid.
 */
#include "core/MoveKinematics.h"

#include <cfloat>
#include <cmath>
#include <initializer_list>

namespace veldrin {
namespace {

bool FitsSingle(double value) { return std::isfinite(value) && std::fabs(value) <= FLT_MAX; }

bool AllFitSingles(const MoveKinematics& k) {
    for (double v : {k.Velocity, k.Accel, k.Decel, k.AccelTime, k.ConstTime, k.DecelTime,
                     k.AccelDistance, k.ConstDistance, k.DecelDistance, k.MoveTime}) {
        if (!FitsSingle(v)) return false;
    }
    return true;
}

}  // namespace

MoveKinematics ComputeMoveKinematics(const MoveInput& move) {
    const MoveKinematics invalid;
    const double d = move.Distance;
    if (!FitsSingle(d) || d == 0) return invalid;
    const double sign = d < 0 ? -1.0 : 1.0;
    const bool trapezoid = move.Method == 2;
    const double extra = std::fabs(move.AccDecOrConstDist);
    if (trapezoid && !FitsSingle(extra)) return invalid;

    MoveKinematics k;
    if (move.ByTime) {
        const double t = move.Time;
        if (!FitsSingle(t)) return invalid;
        if (trapezoid) {
            // Acceleration and deceleration take C each; the trapezoid's area V (T - C) is D.
            const double c = extra;
            // C must leave a constant phase. For example, T = 1 and C = 0.2 give V = D / 0.8 and
            // 0.6 s at constant speed.
            if (c <= 0 || 2 * c >= t) return invalid;
            k.Velocity = d / (t - c);
            k.AccelTime = c;
            k.ConstTime = t - 2 * c;
            k.DecelTime = c;
            k.AccelDistance = k.Velocity * c / 2;
            k.ConstDistance = k.Velocity * k.ConstTime;
            k.DecelDistance = k.AccelDistance;
        } else {
            const double ta = t - StopTime;
            if (ta <= 0) return invalid;
            // With D = 10 and T = 0.51, ta = 0.5 and V = 40: rising from rest to 40 in 0.5 s
            // covers 40 x 0.5 / 2 = 10.
            k.Velocity = 2 * d / ta;
            k.AccelTime = ta;
            k.DecelTime = StopTime;
            k.AccelDistance = d;
            k.Stop = true;
        }
    } else {
        // The speed's magnitude takes the distance's sign, so V and D always share a sign and 2D /
        // V stays positive.
        const double v = std::fabs(move.Velocity) * sign;
        if (!FitsSingle(v) || v == 0) return invalid;
        k.Velocity = v;
        if (trapezoid) {
            if (extra >= std::fabs(d)) return invalid;
            // With D = 10, Dc = 4 and V = 6, each ramp covers 3 and takes 1 s, and the constant
            // run takes 4 / 6 s.
            const double da = (std::fabs(d) - extra) / 2 * sign;
            k.AccelTime = 2 * da / v;
            k.ConstTime = extra / std::fabs(v);
            k.DecelTime = k.AccelTime;
            k.AccelDistance = da;
            k.ConstDistance = extra * sign;
            k.DecelDistance = da;
        } else {
            k.AccelTime = 2 * d / v;
            k.DecelTime = StopTime;
            k.AccelDistance = d;
            k.Stop = true;
        }
    }
    k.Accel = k.Velocity / k.AccelTime;
    k.Decel = k.Velocity / k.DecelTime;
    k.MoveTime = k.AccelTime + k.ConstTime + k.DecelTime;
    // This check comes after the divisions, so an Accel or Decel that overflows a single also
    // fails. Every failure returns the all-zero default.
    if (!AllFitSingles(k) || k.AccelTime <= 0) return invalid;
    k.Valid = true;
    return k;
}

bool AccelShorterThanStop(const MoveKinematics& move) {
    // Comparing as singles lets an AccelTime that rounds to the same single as StopTime count as
    // not shorter.
    return move.Valid && move.Stop &&
           static_cast<float>(move.AccelTime) < static_cast<float>(StopTime);
}

}  // namespace veldrin
