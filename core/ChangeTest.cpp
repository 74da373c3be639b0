/*
 * Tells whether the application in memory differs from a snapshot of it, by comparing fields one
 * by one. TakeSnapshot assigns AppData, Segments and LastSegment to SavedAppData, SavedSegments
 * and SavedLastSegment. ApplicationChanged then compares, in order, the application's listed
 * fields, its switch list, the segment count and each segment with its load list, and stops at the
 * first difference. Both work only on the shared globals of State.h, so the answer means something
 * only once TakeSnapshot has run for the application now loaded.
 */
#include "core/ChangeTest.h"

#include <array>
#include <cmath>

#include "core/State.h"

namespace veldrin {
namespace {

// The overloads are picked by field type, so each field is compared by the rule of its type.
bool Same(int a, int b) { return a == b; }
bool Same(bool a, bool b) { return a == b; }
// Exact, without tolerance; an undefined value compares equal to itself.
bool Same(float a, float b) { return a == b || (std::isnan(a) && std::isnan(b)); }
// QString equality is case-sensitive, so changing only the case of a text counts as a change.
bool Same(const QString& a, const QString& b) { return a == b; }

// To the second: the file keeps whole seconds, so a saved and reopened time compares equal.
bool Same(const QDateTime& a, const QDateTime& b) {
    // Two invalid date-times count as equal; an invalid one never equals a valid one.
    if (!a.isValid() || !b.isValid()) return a.isValid() == b.isValid();
    // Each side loses its own milliseconds before the comparison: 10:00:05.700 and 10:00:05.200
    // both become 10:00:05.000 and match, while 10:00:05.999 and 10:00:06.000 still differ.
    return a.addMSecs(-a.time().msec()) == b.addMSecs(-b.time().msec());
}

// Both arrays have the same length N by type; elements are compared with the matching overload,
// and the first difference ends the test.
template <typename T, std::size_t N>
bool Same(const std::array<T, N>& a, const std::array<T, N>& b) {
    for (std::size_t i = 0; i < N; ++i) {
        if (!Same(a[i], b[i])) return false;
    }
    return true;
}

// Only the fields named here count. A field left out of the chain never marks the application as
// changed, and && stops at the first field that differs.
bool SameApplication(const ApplicationData& a, const ApplicationData& s) {
    return Same(a.WhichEndUp, s.WhichEndUp) && Same(a.QuoteText, s.QuoteText) &&
           Same(a.MetricActuator, s.MetricActuator) &&
           Same(a.LatestActuatorText, s.LatestActuatorText) &&
           Same(a.PriceAdjustDescr, s.PriceAdjustDescr) &&
           Same(a.PriceAdjustment, s.PriceAdjustment) &&
           Same(a.ModifiedStandard, s.ModifiedStandard) && Same(a.QuoteExpires, s.QuoteExpires) &&
           Same(a.FurthestStep, s.FurthestStep) && Same(a.AlignShocks, s.AlignShocks) &&
           Same(a.Stroke, s.Stroke) && Same(a.Orientation, s.Orientation) &&
           Same(a.LegacyPressure, s.LegacyPressure) && Same(a.CyclesPerHour, s.CyclesPerHour) &&
           Same(a.LegacyBySpeed, s.LegacyBySpeed) && Same(a.Description, s.Description) &&
           Same(a.Customer, s.Customer) && Same(a.Distributor, s.Distributor) &&
           Same(a.Reference, s.Reference) && Same(a.Engineer, s.Engineer) &&
           Same(a.ConfigString, s.ConfigString) && Same(a.DateSized, s.DateSized) &&
           Same(a.DeflectionLimit, s.DeflectionLimit) && Same(a.ExtraTNutQty, s.ExtraTNutQty) &&
           Same(a.InclineAngle, s.InclineAngle) && Same(a.TiltAngle, s.TiltAngle) &&
           Same(a.TubeSupportQty, s.TubeSupportQty) && Same(a.MountPlateQty, s.MountPlateQty) &&
           Same(a.FloatMountChosen, s.FloatMountChosen) && Same(a.FootMountQty, s.FootMountQty) &&
           Same(a.PortLeft, s.PortLeft) && Same(a.PortRight, s.PortRight) &&
           Same(a.SingleEndPort, s.SingleEndPort) && Same(a.SelectedRow, s.SelectedRow) &&
           Same(a.CarrierSelected, s.CarrierSelected) &&
           Same(a.AuxUseDefaultDist, s.AuxUseDefaultDist) &&
           Same(a.AuxCarrierDist, s.AuxCarrierDist) &&
           Same(a.DualUseDefaultDist, s.DualUseDefaultDist) &&
           Same(a.DualCarrierDist, s.DualCarrierDist) && Same(a.SinkProxQty, s.SinkProxQty) &&
           Same(a.SourceProxQty, s.SourceProxQty) && Same(a.AuxWithPiston, s.AuxWithPiston) &&
           Same(a.ShockLightHeavy, s.ShockLightHeavy) &&
           Same(a.ShockHardwareOnly, s.ShockHardwareOnly) && Same(a.ShockNone, s.ShockNone) &&
           Same(a.RigidShockQty, s.RigidShockQty) && Same(a.AdjShockQty, s.AdjShockQty) &&
           Same(a.ReservedInteger, s.ReservedInteger) && Same(a.ReservedFlag, s.ReservedFlag) &&
           Same(a.MagnetType, s.MagnetType) && Same(a.SeriesSelected, s.SeriesSelected) &&
           Same(a.TaperedPorts, s.TaperedPorts);
}

// The counts must match first, which keeps the loop within both lists. With LastSwitch at -1 the
// loop does not run, so two applications without switches compare equal.
bool SameSwitches(const ApplicationData& a, const ApplicationData& s) {
    if (a.LastSwitch != s.LastSwitch) return false;
    for (int i = 0; i <= a.LastSwitch; ++i) {
        const SwitchEntry& e = ElementOrEmpty(a.SwitchEntries, i);
        const SwitchEntry& f = ElementOrEmpty(s.SwitchEntries, i);
        // Only the lead type and the switch type of an entry are compared.
        if (!Same(e.LeadType, f.LeadType) || !Same(e.SwitchType, f.SwitchType)) return false;
    }
    return true;
}

// Every field is compared, including IsLoad, so turning a load into a force counts as a change.
bool SameElement(const LoadElement& e, const LoadElement& f) {
    return Same(e.Load, f.Load) && Same(e.CGX, f.CGX) && Same(e.CGY, f.CGY) && Same(e.CGZ, f.CGZ) &&
           Same(e.Descr, f.Descr) && Same(e.Fx, f.Fx) && Same(e.Fy, f.Fy) && Same(e.Fz, f.Fz) &&
           Same(e.IsLoad, f.IsLoad) && Same(e.PercentLoad, f.PercentLoad) &&
           Same(e.Prevent, f.Prevent);
}

bool SameSegment(const ProfileSegment& g, const ProfileSegment& h) {
    // LoadCount is part of this check, so the loop below covers the same range on both sides.
    if (!(Same(g.ByTime, h.ByTime) && Same(g.MaxVelocity, h.MaxVelocity) &&
          Same(g.MoveDistance, h.MoveDistance) && Same(g.SegmentDistance, h.SegmentDistance) &&
          Same(g.DwellTime, h.DwellTime) && Same(g.FinalVelocity, h.FinalVelocity) &&
          Same(g.IsMotion, h.IsMotion) && Same(g.AccDecOrConstDist, h.AccDecOrConstDist) &&
          Same(g.Method, h.Method) && Same(g.MoveTime, h.MoveTime) &&
          Same(g.PortPressure, h.PortPressure) && Same(g.LoadCount, h.LoadCount))) {
        return false;
    }
    // LoadCount is the last index, so the bound is inclusive: a LoadCount of 2 compares elements
    // 0, 1 and 2.
    for (int i = 0; i <= g.LoadCount; ++i) {
        if (!SameElement(ElementOrEmpty(g.LoadList, i), ElementOrEmpty(h.LoadList, i))) {
            return false;
        }
    }
    return true;
}

}  // namespace

void TakeSnapshot() {
    SavedAppData = AppData;
    SavedSegments = Segments;
    SavedLastSegment = LastSegment;
}

bool ApplicationChanged() {
    if (!SameApplication(AppData, SavedAppData) || !SameSwitches(AppData, SavedAppData)) {
        return true;
    }
    // The counts are compared before the loop, so the loop's bound holds for both segment lists.
    if (LastSegment != SavedLastSegment) return true;
    for (int i = 0; i <= LastSegment; ++i) {
        if (!SameSegment(ElementOrEmpty(Segments, i), ElementOrEmpty(SavedSegments, i))) {
            return true;
        }
    }
    return false;
}

}  // namespace veldrin
