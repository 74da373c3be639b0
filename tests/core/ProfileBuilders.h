#pragma once
// Builders of profile segments and their load and force elements, as the profile and loads
// editors fill them, and of motion tables, for tests and benchmarks.

#include <vector>

#include "core/RezurStruct.h"

namespace veldrin::fixture {

inline LoadElement Load(float weight, float x, float y, float z, float percent = 100) {
    LoadElement e;
    e.IsLoad = true;
    e.Load = weight;
    e.CGX = x;
    e.CGY = y;
    e.CGZ = z;
    e.PercentLoad = percent;
    return e;
}

inline LoadElement Force(float fx, float fy, float fz, float x, float y, float z) {
    LoadElement e;
    e.Fx = fx;
    e.Fy = fy;
    e.Fz = fz;
    e.CGX = x;
    e.CGY = y;
    e.CGZ = z;
    return e;
}

inline ProfileSegment MoveByTime(float distance, float time, float pressure, int method = 1,
                                 float accDecTime = 0) {
    ProfileSegment s;
    s.PortPressure = pressure;
    s.IsMotion = true;
    s.ByTime = true;
    s.Method = method;
    s.MoveDistance = distance;
    s.MoveTime = time;
    s.AccDecOrConstDist = accDecTime;
    return s;
}

inline ProfileSegment MoveBySpeed(float distance, float velocity, float pressure, int method = 1,
                                  float constDistance = 0) {
    ProfileSegment s = MoveByTime(distance, 0, pressure, method, constDistance);
    s.ByTime = false;
    s.MaxVelocity = velocity;
    return s;
}

inline ProfileSegment Dwell(float time, float pressure) {
    ProfileSegment s;
    s.PortPressure = pressure;
    s.MoveTime = time;
    s.DwellTime = time;
    s.AccDecOrConstDist = 2.0f;
    return s;
}

/// A piece of a broken-apart motion: `time` s ending at `finalVelocity` over `distance`.
inline ProfileSegment Piece(float time, float finalVelocity, float distance, float accel = 0) {
    ProfileSegment s;
    s.AccDecOrConstDist = 2.0f;
    s.MoveTime = time;
    s.FinalVelocity = finalVelocity;
    s.SegmentDistance = distance;
    s.Accel = accel;
    return s;
}

inline ProfileSegment With(ProfileSegment s, std::vector<LoadElement> elements) {
    s.LoadList = std::move(elements);
    s.LoadCount = static_cast<int>(s.LoadList.size()) - 1;
    return s;
}

/// An element with its description.
inline LoadElement Described(LoadElement e, const char* description) {
    e.Descr = QString::fromUtf8(description);
    return e;
}

/// A motion table as the candidate test writes it: row 0 the start, then each row's duration in
/// seconds and end velocity; `segments`, when given, the profile segment of each row.
inline CandidateCurve MotionTable(std::vector<float> durations, std::vector<float> velocities,
                                  std::vector<int> segments = {}) {
    CandidateCurve curve;
    curve.RowCount = static_cast<int>(durations.size()) - 1;
    curve.ResizeRows(curve.RowCount);
    curve.Time = std::move(durations);
    curve.Velocity = std::move(velocities);
    if (!segments.empty()) curve.Segment = std::move(segments);
    return curve;
}

}  // namespace veldrin::fixture
