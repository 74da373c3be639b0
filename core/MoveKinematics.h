#pragma once
// The kinematics of one move of the motion profile: the one description of a move that the
// profile page, the move dialog's preview and the sizing share, so that they always show and test
// the same motion.
//
// A move accelerates from rest to its peak velocity, may run at that velocity for a while, and
// stops. Methods 0 (trapezoidal) and 1 (triangle) are computed alike: an acceleration phase that
// covers the whole distance, followed by a stop of StopTime (0.01 s) that adds time but is not
// credited with distance. Method 2 is a real trapezoid whose three phases together cover exactly
// the distance: given by time, the user sets the acceleration time C (the deceleration takes C as
// well); given by speed, the user sets the distance run at constant speed.
//
// The function knows no units: distances and velocities come in and go out in whatever unit the
// caller uses (in and in/s, or mm and mm/s), times are seconds. Callers that store singles round
// the results themselves; a valid result always fits a single.

namespace veldrin {

/// Length of the stop that ends a move of method 0 or 1, in seconds.
inline constexpr double StopTime = 0.01;

/// What a move is given by, as the move dialog stores it in a ProfileSegment.
struct MoveInput {
    bool ByTime = false;  // true: Time is given; false: Velocity is given
    int Method = 0;  // 0 trapezoidal, 1 triangle (computed alike), 2 acc/dec time or constant speed
    double Distance = 0;  // signed: negative for a reverse move
    double Time = 0;      // by time: the move time T, s
    double Velocity = 0;  // by speed: the peak velocity; its sign is taken from Distance
    // Method 2 only: by time the acceleration (= deceleration) time C in s, by speed the
    // constant-speed distance. Only its magnitude is read (the move dialog stores the distance
    // negative for a reverse move).
    double AccDecOrConstDist = 0;
};

/// The motion of one move. Velocity, Accel, Decel and the distances carry the sign of the move
/// (negative for a reverse move); the times are positive. All zero when Valid is false.
struct MoveKinematics {
    bool Valid = false;        // false: the values make no move (see ComputeMoveKinematics)
    double Velocity = 0;       // peak velocity
    double Accel = 0;          // acceleration of the acceleration phase, Velocity / AccelTime
    double Decel = 0;          // rate of the deceleration phase, Velocity / DecelTime
    double AccelTime = 0;      // s
    double ConstTime = 0;      // s; 0 for methods 0 and 1
    double DecelTime = 0;      // s; StopTime for methods 0 and 1
    double AccelDistance = 0;  // distance covered while accelerating
    double ConstDistance = 0;  // distance covered at constant speed
    double DecelDistance = 0;  // distance covered while decelerating (0 for the stop)
    double MoveTime = 0;       // AccelTime + ConstTime + DecelTime
    bool Stop = false;         // methods 0 and 1: the move ends with the StopTime stop
};

/// Works out one move.
///
/// By time (T given):
/// - methods 0, 1: V = 2D / (T - 0.01), a = V / (T - 0.01); acceleration T - 0.01 s over D,
///   then the 0.01 s stop; the move lasts T.
/// - method 2 (C given): V = D / (T - C), a = V / C; acceleration C, constant speed T - 2C,
///   deceleration C; the move lasts T and covers D.
/// By speed (V given, signed like D):
/// - methods 0, 1: a = V^2 / (2D); acceleration 2D / V over D, then the 0.01 s stop.
/// - method 2 (constant-speed distance Dc given): the acceleration and the deceleration each cover
///   (|D| - |Dc|) / 2, a = V^2 / (2 x that distance), the constant speed covers Dc in Dc / V.
///
/// Not a valid move (Valid false, every value 0): a distance of 0; by time, T - 0.01 <= 0 for
/// methods 0 and 1, or C <= 0 or 2C >= T for method 2; by speed, a velocity of 0, or |Dc| >= |D|
/// for method 2; any input or result that is not a finite number within the range of a single.
MoveKinematics ComputeMoveKinematics(const MoveInput& move);

/// A move that ends with the stop but accelerates for less time than the stop lasts: by time T
/// below 0.02 s, by speed 2D / V below 0.01 s. Compared as singles, so an acceleration of exactly
/// 0.01 s (T of exactly 0.02 s) is sound. The sizing takes such a move as no valid profile and
/// the profile page marks it, while the move dialog takes it as it does any valid move.
bool AccelShorterThanStop(const MoveKinematics& move);

}  // namespace veldrin
