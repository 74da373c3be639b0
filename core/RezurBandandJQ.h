#pragma once
// The actuator tests of the sizing: one catalogue actuator with one carrier variant against the
// application and its motion profile, and the calculations that complete its result.
//
// Every procedure here works on the result being built, Results(ResultCount), which the sizing
// run has grown and initialised before (InitResult, DescribeCandidate, TestMaxStroke). They read
// AppData, Segments/LastSegment, Catalogue, ShockList/ShockCount, Settings.UnitSystem and the unit
// captions of Units (ForceUnit, MomentUnit), which SetUnitLabels must have filled.
//
// Units: the tests compute in inch-pound units (in, lb, lbf, lbf-in, psi, in/s), the units of the
// catalogue. A Metric application's values are converted to those units on the way in and the
// values a result shows in the user's units are converted back on the way out, so that one
// application entered in either unit system gets the same verdict and the same values. Any
// unit system text other than "Metric" is taken as English, as SetUnitLabels does.

#include <memory>

namespace veldrin {

/// Lets the candidate tests of one sizing run share what does not depend on the candidate: the
/// rows of ShockList indexed by shock family, and the profile as the first test of the run works
/// it out (each segment's kinematics, acceleration and load sums, the velocities of its pressure
/// losses, and the motion table). The sizing run holds one from its catalogue load to its end;
/// without one each test works everything out itself. While one is held, ShockList, the profile
/// (Segments, LastSegment), AppData and the unit system must not change, other than by the tests
/// themselves. The results are the same either way.
class CandidateRun final {
public:
    CandidateRun();
    ~CandidateRun();
    CandidateRun(const CandidateRun&) = delete;
    CandidateRun& operator=(const CandidateRun&) = delete;

    struct Shared;

private:
    std::unique_ptr<Shared> m_shared;
};

/// Tests catalogue row CatIndex with carrier variant Carrier (0 single, 1 auxiliary, 2 dual 180,
/// 3 auxiliary dual 180, 4 long) over every segment of the profile
/// and writes the findings into Results(ResultCount):
/// - before the segments: the distance between the carriers and the five ratings of the actuator
///   with this carrier (AuxCarrierError, AuxCarrierDefaultDist, ActuatorValues);
/// - per segment: the force the port pressure gives against what the move needs (Pressure,
///   ForceAvailable), the move's kinematics (ComputeMoveKinematics; an impossible move gives
///   "Not a Valid profile" in ProfileError), the cushion energy and the shock absorber, the loads
///   and moments of every element against the ratings (Force, Moment, ForceValues, MomentValues),
///   the shock and cushion mount checks, the load and moment combination factors
///   (LoadFactorMessage), the air consumption (SweepVolume) and the peak velocity. A dwell or a
///   piece of a broken-apart motion is tested as the part of its motion it stands for: a piece
///   that speeds up sets the acceleration of the tests to its own Accel, any other keeps the
///   latest one; its end velocity is its tested velocity (capped as a move's) and its faster end
///   the speed of the cushion and shock tests;
/// - the critical segment, the one with the largest combination of factors (first of equals):
///   the result ends with that segment's values (AppData.CriticalSegment and the result's own
///   CriticalSegment name it), while Passed and the verdict texts keep what the whole profile
///   found: a failure in any segment stands;
/// - after the segments: the tube supports for the largest transverse load of the profile, the
///   motion table (into the result's Curve and into CandidateCurves(CatIndex), which is resized to
///   end at CatIndex; a dwell or a piece gives one row with its own time, end velocity and
///   distance) and CycleTime, rounded to 0.1 s.
/// Writes back into Segments the computed MaxVelocity of every valid move given by time and the
/// MoveTime of every valid move given by speed; the user's own inputs are not changed. A copy of
/// the result as it stood after its critical segment is left in CurrentResult.
void TestCandidate(int CatIndex, int Carrier);

/// Energy the end cushion must absorb at the end of segment Seg, lbf-in in both unit systems,
/// into CushionValue: 0.5 x mass x v^2 of the segment's loads (their whole weight; the carrier's
/// own weight does not count), times 0.65 above 2100 cycles per hour.
void CalcCushionEnergy(int Seg);

/// Picks for segment Seg the first row of the actuator's shock family that suits it, into
/// ShockSelected ("None" when the actuator takes no shock, "Failed" when no row fits), with the
/// working values of that row (or of the family's last row) in ShockData, SizeShock and Decel.
/// A segment with a velocity of 0 changes nothing. The impact velocity is the speed of the move,
/// whatever its direction; a row without stroke or stopping factor never fits.
void SizeShockAbsorber(int CatIndex, int Seg);

/// Intermediate tube supports needed so that the tube sags no more than AppData.DeflectionLimit
/// under TransverseLoad (lbf: the largest transverse load the force test found over the profile)
/// and its own weight, into Supports. When the tube data cannot be evaluated (no tube inertia, a
/// deflection limit of 0, a span that comes out 0 or a count beyond 32767) Supports is 0 and
/// SupportsError says so.
void CalcSupports(int CatIndex, float TransverseLoad);

/// Weight of the actuator with this carrier for the application's stroke, into TotalWeight: lb,
/// or kg in Metric. The auxiliary carriers add 26 % of the base weight.
void CalcActuatorWeight(int CatIndex, int Carrier);

/// T-nut option of the catalogue row into AllowTNuts and, when the T-nuts come with the actuator
/// (option 0), how many into TNuts: 4 up to a stroke of 24 in, above it 6 + 2 x Int((L - 24) / 20).
void CalcTNuts(int CatIndex);

}  // namespace veldrin
