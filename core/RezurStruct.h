#pragma once
// The records shared by the whole program. Every list is a zero-based std::vector paired with
// the program's last-index field (-1 = empty); only the last index tells how many elements are
// valid, the storage may hold more. Records are value types: copying one copies its lists.

#include <QDateTime>
#include <QString>
#include <array>
#include <vector>

#include "core/Currency.h"

namespace veldrin {

/// Grows or shrinks a list so that it holds exactly the elements 0 to `last`; new elements are
/// zero-filled (default-constructed) and the kept ones are preserved.
template <typename T>
void ResizeToLast(std::vector<T>& list, int last) {
    list.resize(last < 0 ? 0 : static_cast<std::size_t>(last) + 1);
}

/// Makes sure a list has storage for the elements 0 to `last` without dropping what lies beyond.
template <typename T>
void GrowToLast(std::vector<T>& list, int last) {
    if (last >= 0 && list.size() < static_cast<std::size_t>(last) + 1) {
        list.resize(static_cast<std::size_t>(last) + 1);
    }
}

/// Element `i` of a list, or a zero-filled element where the storage is shorter than the last
/// index says, so that a loop up to a last index never reads past the storage.
template <typename T>
const T& ElementOrEmpty(const std::vector<T>& list, int i) {
    static const T empty{};
    return i >= 0 && static_cast<std::size_t>(i) < list.size() ? list[static_cast<std::size_t>(i)]
                                                               : empty;
}

/// One load (a mass carried by the carrier) or one external force acting during a segment.
struct LoadElement {
    float Fx = 0, Fy = 0, Fz = 0;     // force components, lbf or N
    float CGX = 0, CGY = 0, CGZ = 0;  // centre of gravity or point of application, in or mm
    float Load = 0;                   // weight of a load, lb or kg
    QString Descr;
    bool IsLoad = false;
    std::array<int, 3> Prevent{};  // check-box states: external guides take Mx, My, Mz
    float PercentLoad = 0;         // percent of the load carried by the actuator, 0 to 100

    bool operator==(const LoadElement&) const = default;
};

/// One motion or single segment (a dwell, or a piece made by Break Apart) of the profile.
struct ProfileSegment {
    float PortPressure = 0;  // psi or bar
    bool IsMotion = false;
    bool ByTime = false;
    int Method = 0;  // 0 trapezoidal, 1 triangle, 2 acc/dec time or constant-speed distance
    float FinalVelocity = 0;
    float MaxVelocity = 0;        // signed: negative for a reverse move
    float AccDecOrConstDist = 0;  // acc/dec time (by time) or constant-speed distance (by speed)
    float MoveDistance = 0;       // signed: negative for a reverse move
    float DwellTime = 0;          // seconds
    float SegmentDistance = 0;
    float Accel = 0;
    float MoveTime = 0;  // seconds
    int LoadCount = -1;  // last index of LoadList
    std::vector<LoadElement> LoadList;
    bool IsSelected = false;

    bool operator==(const ProfileSegment&) const = default;
};

/// The velocity table of one motion: rows 1 to RowCount describe it, row 0 is the start.
struct CandidateCurve {
    std::vector<float> Time;  // absolute time (profile editor) or row duration (sizing)
    std::vector<float> Velocity;
    int RowCount = 0;  // last row index
    std::vector<int> Segment;
    std::vector<float> Position;

    /// Sizes the four row lists to hold rows 0 to `last`, keeping the rows already there.
    void ResizeRows(int last) {
        ResizeToLast(Time, last);
        ResizeToLast(Velocity, last);
        ResizeToLast(Segment, last);
        ResizeToLast(Position, last);
    }

    bool operator==(const CandidateCurve&) const = default;
};

/// One position switch of the order.
struct SwitchEntry {
    int SwitchType = 0;  // 0 reed C, 1 reed A, 2 AC triac, 3 Hall sinking, 4 Hall sourcing
    int LeadType = 0;    // 0 5 m lead, 1 5 m lead with quick-disconnect

    bool operator==(const SwitchEntry&) const = default;
};

/// One line of the order's part list.
struct PartLine {
    QString PartCode;  // part code followed by its quantity (TS2), or the distance text
    float ExtPrice = 0;  // unit price times quantity, US dollars
    QString Description;

    bool operator==(const PartLine&) const = default;
};

/// The one application being sized.
struct ApplicationData {
    float StrokeUsed = 0;
    int WhichEndUp = 0;  // 0 = the first move goes up, 1 = it goes down
    QString QuoteText;
    int MetricActuator = 0;  // check-box state
    QString LatestActuatorText;
    float ReservedSingle = 0;
    QString PriceAdjustDescr;
    float PriceAdjustment = 0;  // US dollars
    int ModifiedStandard = 0;   // check-box state
    QDateTime QuoteExpires;
    int CriticalSegment = 0;
    int WizardStep = 0;
    int FurthestStep = 0;
    int AlignShocks = 0;  // check-box state
    float Stroke = 0;
    int Orientation = 0;  // 1 carrier up, 2 carrier down, 3 side, 4 other, 5 vertical
    float LegacyPressure = 0;
    float CyclesPerHour = 0;
    bool LegacyBySpeed = false;
    QString Description;
    QString Customer;
    QString Distributor;
    QString Reference;
    QString Engineer;
    QString ConfigString;
    float TotalPrice = 0;
    int LastPart = -1;  // last index of PartLines
    std::vector<PartLine> PartLines;
    QDateTime DateSized;
    float LegacyMoveTime = 0;
    float LegacyVelocity = 0;
    std::array<float, 2> LegacyDwell{};
    float ProfileTime = 0;
    bool LegacyFlag = false;
    std::array<float, 3> LegacyForcePoint{};
    std::array<float, 3> LegacyForce{};
    std::array<float, 3> LegacyLoadCG{};
    float LegacyLoad = 0;
    std::array<float, 3> LegacyLoadComponents{};
    std::array<float, 3> LegacyLoad2CG{};
    float LegacyLoad2 = 0;
    float LegacyReserved = 0;
    float DeflectionLimit = 0;
    std::array<int, 5> LegacyIntegers{};
    std::array<bool, 3> LegacyFlags{};
    int ExtraTNutQty = 0;
    float InclineAngle = 0;
    float TiltAngle = 0;
    int TubeSupportQty = 0;
    int MountPlateQty = 0;
    int FloatMountChosen = 0;  // check-box state
    int FootMountQty = 0;
    bool PortLeft = false;   // 4-port head on the left end
    bool PortRight = false;  // 4-port head on the right end
    bool SingleEndPort = false;
    int SelectedRow = 0;
    std::array<int, 5> CarrierSelected{};  // single, aux, dual 180, aux dual 180, long
    bool AuxUseDefaultDist = false;
    float AuxCarrierDist = 0;
    bool DualUseDefaultDist = false;
    float DualCarrierDist = 0;
    int SinkProxQty = 0;    // sinking proximity sensors ordered; not saved
    int SourceProxQty = 0;  // sourcing proximity sensors ordered; not saved
    bool AuxWithPiston = false;
    // The shock choice: at most one of the three is true.
    bool ShockLightHeavy = false;    // light or heavy duty shocks
    bool ShockHardwareOnly = false;  // shock hardware only
    bool ShockNone = false;          // no shocks or hardware
    int RigidShockQty = 0;           // shocks with rigid mounting
    int AdjShockQty = 0;             // shocks with adjustable mounting
    int ReservedInteger = 0;
    int ReservedFlag = 0;
    std::vector<SwitchEntry> SwitchEntries;
    int LastSwitch = -1;  // last index of SwitchEntries
    int MagnetType = 0;
    std::array<int, 4> SeriesSelected{};  // ZR2, ZR3, ZR4, JQ
    bool TaperedPorts = false;

    bool operator==(const ApplicationData&) const = default;
};

/// One row of the catalogue table PnActdat, in column order. No-offer columns hold 1 when the
/// option is not offered; yes columns hold -1 for yes.
struct CatalogueActuator {
    QString Model;             // 0
    QString Series;            // 1
    float Bore = 0;            // 2, in
    int NoRigidShockMount = 0;  // 3
    int NoAdjShockMount = 0;    // 4
    int Col5 = 0;               // 5
    int FootMount = 0;          // 6
    int NoTubeSupport = 0;      // 7
    int NoFloatMount = 0;       // 8
    int NoMountPlate = 0;       // 9
    int NoAuxWithPiston = 0;    // 10
    int NoAuxWithoutPiston = 0;  // 11
    int NoDual180 = 0;           // 12
    int Proximity = 0;           // 13
    int NoLongCarrier = 0;       // 14
    int No4Port = 0;             // 15
    int SingleEnd = 0;           // 16
    int Col17 = 0;               // 17
    int Col18 = 0;               // 18
    int NoHall = 0;              // 19
    float CushionEnergy = 0;     // 20
    float LoadFactorLimit = 0;   // 21
    float MxCap = 0;             // 22
    float MyCap = 0;             // 23
    float MzCap = 0;             // 24
    float FzCap = 0;             // 25
    float FyCap = 0;             // 26
    float Col27 = 0;             // 27
    float MxCapDual = 0;         // 28
    float MyCapDual = 0;         // 29
    float MzCapDual = 0;         // 30
    float FzCapDual = 0;         // 31
    float FyCapDual = 0;         // 32
    float WeightPerLength = 0;   // 33
    float BaseWeight = 0;        // 34
    float WeightPerLengthDual = 0;  // 35
    float BaseWeightDual = 0;       // 36
    double TubeInertia = 0;         // 37
    double Col38 = 0;               // 38
    double Col39 = 0;               // 39
    float Col40 = 0;                // 40
    float MinAuxDist = 0;           // 41, in
    float MinAuxDistNoPiston = 0;   // 42, in; 0 = no auxiliary carrier without piston
    float Col43 = 0;                // 43
    float FrictionPressure = 0;     // 44
    float FrictionAuxPiston = 0;    // 45
    float FrictionAuxNoPiston = 0;  // 46
    float FrictionAuxDual = 0;      // 47
    float MaxStroke = 0;            // 48, in
    QString ShockFamily;            // 49
    int TNutOption = 0;             // 50
    float MyCapLong = 0;            // 51
    float MzCapLong = 0;            // 52
    float MzFactorAux = 0;          // 53
    int DualMagnets = 0;            // 54
    int CallOutMagnet = 0;          // 55
    int ParallelPorts = 0;          // 56
    int ShockKit = 0;               // 57
    float ShockAddedStroke = 0;     // 58, in
    float CushionLength = 0;        // 59
    float CarrierWeight = 0;        // 60

    bool operator==(const CatalogueActuator&) const = default;
};

/// One row of the price table PnPrices.
struct PriceEntry {
    QString Selector;  // "ANY", or a text containing the model names it prices
    QString PartCode;
    float Price = 0;  // US dollars per unit
    QString Description;

    bool operator==(const PriceEntry&) const = default;
};

/// One row of the shock table Shocks, columns 1 to 13.
struct ShockEntry {
    QString Family;  // 1
    int Size = 0;    // 2
    float Col3 = 0;  // not used
    float Col4 = 0;  // stroke of the shock
    float Col5 = 0;  // largest energy per cycle
    float Col6 = 0;  // smallest energy per cycle
    float Col7 = 0;  // largest energy per hour
    float Col8 = 0;  // largest propelling force
    float Col9 = 0;  // upper bound of the effective weight
    float Col10 = 0;  // lower bound of the effective weight
    float Col11 = 0;  // upper bound of the impact velocity
    float Col12 = 0;  // lower bound of the impact velocity
    float Col13 = 0;  // factor from energy and stroke to the stopping force

    bool operator==(const ShockEntry&) const = default;
};

/// The outcome of testing one catalogue actuator with one carrier variant.
struct SizingResult {
    float PeakVelocity = 0;
    float CycleTime = 0;
    QString ProfileError;
    float SweepVolume = 0;
    float AddedStroke = 0;
    float TotalWeight = 0;
    std::array<float, 2> ForceAvailable{};  // available after losses, required
    QString SizingRange;
    Currency IndividualPrice;
    QString ConfigString;
    QString Actuator;
    int Carrier = 0;  // 0 single, 1 aux, 2 dual 180, 3 aux dual 180, 4 long
    bool AuxPiston = false;
    bool Passed = false;
    QString StrokeLength;
    QString Pressure;
    std::array<QString, 3> Force;
    QString AuxCarrierError;
    float AuxCarrierDefaultDist = 0;
    float CushionValue = 0;
    float Bore = 0;
    float MaxLoad = 0;
    int AllowTNuts = 0;
    bool AllowFloat = false;
    bool AllowMount = false;
    int AllowSingleEnd = 0;
    bool AllowDualMagnets = false;
    bool AllowParallel = false;
    bool Allow4Port = false;
    bool AllowHall = false;
    bool AllowTS = false;
    int Proximity = 0;
    float CushionLength = 0;
    bool NeedShockKit = false;
    bool CallOutMagnet = false;
    int FootMount = 0;
    std::array<QString, 3> Moment;
    std::array<float, 3> MomentValues{};
    std::array<float, 3> ForceValues{};
    std::array<float, 5> ActuatorValues{};  // Mx, My, Mz, Fy, Fz ratings
    int Supports = 0;
    std::array<float, 5> ShockData{};
    std::array<float, 6> SizeShock{};
    bool ShockMount = false;
    int TNuts = 0;
    float LoadFactor = 0;
    float KE = 0;
    float Decel = 0;
    QString ShockSelected;
    QString ShockMountError;
    QString CushionMountError;
    QString LoadFactorMessage;
    int CatalogueIndex = 0;
    QString ListLine;
    // Beside the catalogue's fields: what lets a result keep its own values when the results are
    // sorted. Curve is the motion table the candidate test built for this result (the one in
    // CandidateCurves is overwritten by the next carrier variant of the same catalogue row);
    // CriticalSegment the index of its critical segment (-1: the profile had no segment);
    // SupportsError says why Supports could not be worked out (empty when it was).
    CandidateCurve Curve;
    int CriticalSegment = 0;
    QString SupportsError;

    bool operator==(const SizingResult&) const = default;
};

/// Captions and constants of the current unit system.
struct UnitLabels {
    QString LengthUnit;
    QString WeightUnit;
    QString MomentUnit;
    QString PressureUnit;
    QString ForceUnit;
    double Modulus = 0;  // modulus of elasticity: psi (English) or Pa (Metric)
    float Gravity = 0;   // in/s^2 (English) or m/s^2 (Metric)
    QString VelocityUnit;
    QString FlowUnit;
    QString AccelUnit;

    bool operator==(const UnitLabels&) const = default;
};

/// The program settings kept in "Settings.Txt".
struct ProgramSettings {
    QString DefaultEngineer;
    QString DefaultDescription;
    QString DefaultDistributor;
    QString DefaultCustomer;
    int DisplayPrice = 0;  // check-box state
    QString Language;      // "English" or "French"
    QString UnitSystem;    // "English" or "Metric"
    int ReservedInteger = 0;
    float ReservedSingle = 0;
    int MatchCount = 0;
    int ShowFailed = 0;  // check-box state
    float ExchangeRate = 0;
    QString CurrencyName;
    QString LogoFile;

    bool operator==(const ProgramSettings&) const = default;
};

}  // namespace veldrin
