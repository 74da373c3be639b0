/*
 * Writes one fixed application into the shared program state: the unit setting, the AppData
 * fields, then Segments and LastSegment. Nothing is reset first, so any field it does not name
 * keeps what the caller left. The segment list, by contrast, is replaced outright.
 */
#pragma once
// A full application for the file and change tests: every stored field away from its default,
// two switches, and a profile of two segments with loads and forces (the second segment with
// none, the first with a load and a force).

#include "core/State.h"

namespace veldrin::test {

inline void FillSampleApplication() {
    Settings.UnitSystem = "Metric";
    ApplicationData& a = AppData;
    a.StrokeUsed = 480.25f;
    a.WhichEndUp = 1;
    a.QuoteText = "Call for price";
    a.MetricActuator = 1;
    a.LatestActuatorText = "ZR225, single carrier, 1234.50";
    a.ReservedSingle = 0.1f;
    a.PriceAdjustDescr = "Longer tube, special seals";
    a.PriceAdjustment = -12.75f;
    a.ModifiedStandard = 1;
    a.QuoteExpires = QDateTime(QDate(2023, 5, 5), QTime(0, 0));
    a.WizardStep = 20;
    a.FurthestStep = 45;
    a.AlignShocks = 1;
    a.Stroke = 500;
    a.Orientation = 4;
    a.LegacyPressure = 6.5f;
    // One third has no finite binary form, so this value reads back equal only if every bit of the
    // float is kept.
    a.CyclesPerHour = 1.0f / 3.0f;
    a.LegacyBySpeed = true;
    a.Description = "Pick and place, line 2";
    a.Customer = "Acme Works";
    a.Distributor = "Northern Supply";
    a.Reference = "Q-1042";
    a.Engineer = "J. Smith";
    a.ConfigString = "ZR2-25 SK500.000 ";
    a.TotalPrice = 1234.5f;
    a.LastPart = 3;
    a.DateSized = QDateTime(QDate(2023, 4, 5), QTime(14, 30, 15));
    a.LegacyDwell = {0.5f, 2};
    a.DeflectionLimit = 0.381f;
    a.ExtraTNutQty = 2;
    a.InclineAngle = 30;
    a.TiltAngle = -15.5f;
    a.TubeSupportQty = 1;
    a.MountPlateQty = 3;
    a.FloatMountChosen = 1;
    a.FootMountQty = 2;
    a.PortLeft = true;
    a.PortRight = false;
    a.SingleEndPort = true;
    a.SelectedRow = 4;
    // One flag per carrier, indexes 0 to 4; here the first, third and fifth are chosen.
    a.CarrierSelected = {1, 0, 1, 0, 1};
    a.AuxUseDefaultDist = false;
    a.AuxCarrierDist = 120.5f;
    a.DualUseDefaultDist = true;
    a.DualCarrierDist = 250;
    a.AuxWithPiston = true;
    a.ShockLightHeavy = false;
    a.ShockHardwareOnly = true;
    a.ShockNone = false;
    a.RigidShockQty = 2;
    a.AdjShockQty = 1;
    a.ReservedInteger = 7;
    a.ReservedFlag = -1;
    // LastSwitch is the index of the last entry, 1 for these two.
    a.SwitchEntries = {SwitchEntry{3, 1}, SwitchEntry{0, 0}};
    a.LastSwitch = 1;
    a.MagnetType = 2;
    a.SeriesSelected = {0, 1, 0, 1};
    a.TaperedPorts = true;

    ProfileSegment move;
    move.PortPressure = 6;
    move.IsMotion = true;
    move.ByTime = true;
    move.Method = 2;
    move.FinalVelocity = 0;
    move.MaxVelocity = -812.3f;
    move.AccDecOrConstDist = 0.25f;
    move.MoveDistance = -480;
    move.DwellTime = 0;
    move.SegmentDistance = 12.5f;
    move.Accel = 15000;
    move.MoveTime = 1.2f;
    move.IsSelected = true;
    LoadElement load;
    load.Load = 12.5f;
    load.CGX = 10;
    load.CGY = -20;
    load.CGZ = 35;
    load.Descr = "Gripper";
    load.IsLoad = true;
    load.Prevent = {0, 1, 1};
    load.PercentLoad = 75;
    // A force element: only the three force parts, a height and a text are set, and IsLoad keeps
    // its default.
    LoadElement force;
    force.Fx = -40;
    force.Fy = 0.001f;
    force.Fz = 15;
    force.CGZ = 50;
    force.Descr = "Cable drag";
    move.LoadList = {load, force};
    // LoadCount is an index, as in the other fixtures where one element goes with 0: here 1 makes
    // the force the last of the two.
    move.LoadCount = 1;

    ProfileSegment dwell;
    dwell.PortPressure = 5.5f;
    // The dwell leaves IsMotion at its default, and its move time equals its dwell time of 0.5.
    dwell.AccDecOrConstDist = 2;
    dwell.DwellTime = 0.5f;
    dwell.MoveTime = 0.5f;
    Segments = {move, dwell};
    // LastSegment is the index of the last segment: 1 for the two.
    LastSegment = 1;
}

}  // namespace veldrin::test
