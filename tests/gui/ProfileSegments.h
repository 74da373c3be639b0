#pragma once
// Segments of a motion profile as the profile tests set them up: a move given by time and a
// dwell, both at a port pressure of 80, and a piece of a broken-apart motion.

#include "core/RezurStruct.h"

namespace veldrin::testing {

/// A triangle move given by time.
inline ProfileSegment Move(float distance, float time) {
    ProfileSegment s;
    s.IsMotion = true;
    s.ByTime = true;
    s.Method = 1;
    s.MoveDistance = distance;
    s.MoveTime = time;
    s.PortPressure = 80;
    return s;
}

inline ProfileSegment Dwell(float time) {
    ProfileSegment s;
    s.AccDecOrConstDist = 2.0f;
    s.MoveTime = time;
    s.DwellTime = time;
    s.PortPressure = 80;
    return s;
}

/// A piece of a broken-apart motion that lasts 0.5 s and ends at `velocity`.
inline ProfileSegment Piece(float velocity, float distance) {
    ProfileSegment s;
    s.AccDecOrConstDist = 2.0f;
    s.FinalVelocity = velocity;
    s.MoveTime = 0.5f;
    s.SegmentDistance = distance;
    return s;
}

}  // namespace veldrin::testing
