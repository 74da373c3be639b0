#include "core/RezurBandandJQ.h"

#include <QHash>
#include <QString>
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "core/Common.h"
#include "core/MoveKinematics.h"
#include "core/NumberText.h"
#include "core/State.h"

namespace veldrin {
namespace {

constexpr double Pi = 3.14159;           // the value every formula of the sizing uses
constexpr float GravityIn = 386.4f;      // in/s^2: lb to lb-s^2/in for an element's inertia
constexpr double MassDivisor = 386.0;    // in/s^2 as the load sums and the shock formulas take it
constexpr float VelocityLimit = 100.0f;  // in/s: fastest speed a carrier is tested at
constexpr double Modulus = 10600000.0;   // psi: modulus of elasticity of the tube
constexpr double CubicCmPerCubicIn = 25.4 * 25.4 * 25.4 / 1000.0;
constexpr double CubicInPerCubicFt = 1728.0;
constexpr int MaxSupports = 32767;

const QString NotValidProfile = QStringLiteral("Not a Valid profile");
const QString PressureFailed =
    QStringLiteral("Force created by pressure is not greater than weight to move  ");
const QString Failed = QStringLiteral("Failed");

bool IsMetric() { return Settings.UnitSystem == QLatin1String("Metric"); }

SizingResult& ResultBeingBuilt() { return Results.at(static_cast<std::size_t>(ResultCount)); }

const CatalogueActuator& CatalogueRow(int catIndex) {
    return Catalogue.at(static_cast<std::size_t>(catIndex));
}

/// A length (or velocity) the user entered, in in (in/s).
float UserLengthToIn(float value, bool metric) { return metric ? MmToIn(value) : value; }

/// Conversions of the values a result shows in the user's units, applied as they are written.
struct UserUnits {
    bool metric = false;
    float Length(float in) const { return metric ? InToMm(in) : in; }  // also in/s to mm/s
    float Force(float lbf) const { return metric ? LbfToN(lbf) : lbf; }
    float Moment(float lbfIn) const { return metric ? LbfInToNm(lbfIn) : lbfIn; }
    float Energy(float lbfIn) const { return Moment(lbfIn); }
};

/// A segment as the tests see it: every value in inch-pound units, with its two load sums.
struct InchSegment {
    ProfileSegment s;
    float mass = 0;          // lb-s^2/in: the whole weight of its loads / 386
    float appliedForce = 0;  // lbf: x components of its external forces
};

/// Fills w from the user's segment; assigning into an existing w reuses its load list storage,
/// which keeps the per-candidate loop over the segments free of allocations.
void ToInch(const ProfileSegment& user, bool metric, InchSegment& w) {
    w.s = user;
    ProfileSegment& s = w.s;
    if (metric) {
        s.PortPressure = BarToPsi(user.PortPressure);
        s.FinalVelocity = MmToIn(user.FinalVelocity);
        s.MaxVelocity = MmToIn(user.MaxVelocity);
        // By time it is the acceleration time in seconds; by speed a distance.
        if (!user.ByTime) s.AccDecOrConstDist = MmToIn(user.AccDecOrConstDist);
        s.MoveDistance = MmToIn(user.MoveDistance);
        s.SegmentDistance = MmToIn(user.SegmentDistance);
        s.Accel = MmToIn(user.Accel);
        for (int i = 0; i <= s.LoadCount; ++i) {
            LoadElement& e = s.LoadList.at(static_cast<std::size_t>(i));
            e.Fx = NToLbf(e.Fx);
            e.Fy = NToLbf(e.Fy);
            e.Fz = NToLbf(e.Fz);
            e.CGX = MmToIn(e.CGX);
            e.CGY = MmToIn(e.CGY);
            e.CGZ = MmToIn(e.CGZ);
            e.Load = KgToLb(e.Load);
        }
    }
    w.mass = static_cast<float>(LoadWeightSum(s) / MassDivisor);
    w.appliedForce = AppliedForceSum(s);
}

InchSegment ToInch(const ProfileSegment& user, bool metric) {
    InchSegment w;
    ToInch(user, metric, w);
    return w;
}

/// The rows of a shock family in ShockList, in list order, while a CandidateRun is held;
/// nothing outside a run.
const std::vector<int>* IndexedShockRows(const QString& family);
/// The name of shock row k: its family and size ("SA-2").
QString ShockName(int k);

// ---- cushion energy and shock absorber ------------------------------------------------------

void CushionEnergyOf(SizingResult& res, const InchSegment& seg) {
    const double v = seg.s.MaxVelocity;
    const double e = 0.5 * seg.mass * v * v;
    res.CushionValue = static_cast<float>(AppData.CyclesPerHour > 2100 ? 0.65 * e : e);
}

/// Weight of the load that drives the carrier into the stop, by the mounting orientation.
double GravityTerm(double weight) {
    if (AppData.Orientation == 4) return weight * std::sin(AppData.InclineAngle * Pi / 180);
    if (AppData.Orientation == 5) return weight;
    return 0;
}

/// The shock mountings the actuator does not offer (1: not offered), which belong to the
/// actuator rather than to a segment.
void NoteShockMountings(SizingResult& res, const CatalogueActuator& row) {
    res.ShockData[1] = static_cast<float>(row.NoRigidShockMount);
    res.ShockData[2] = static_cast<float>(row.NoAdjShockMount);
}

/// `indexed`: the rows of the actuator's shock family (IndexedShockRows), nullptr to scan the
/// whole list for them.
void ShockAbsorberOf(SizingResult& res, const CatalogueActuator& row, const InchSegment& seg,
                     const UserUnits& out, const std::vector<int>* indexed) {
    if (seg.s.MaxVelocity == 0) return;  // a dwell keeps the values of the segment before
    res.ShockSelected = QStringLiteral("None");
    const double p = seg.s.PortPressure;
    const double weight = seg.mass * MassDivisor;
    const double v = std::fabs(seg.s.MaxVelocity);  // impact speed, either direction
    const double e = weight / 772 * v * v;
    const double f = 0.7854 * static_cast<double>(res.Bore) * res.Bore * p + GravityTerm(weight);
    if (row.NoRigidShockMount == 1 && row.NoAdjShockMount == 1) return;

    // The family's rows in list order, up to the first that fits; the values are that row's, or
    // the family's last row's when none fits.
    int chosen = -1;
    const int rows = indexed ? static_cast<int>(indexed->size()) : ShockCount + 1;
    for (int n = 0; n < rows && chosen < 0; ++n) {
        const int k = indexed ? (*indexed)[static_cast<std::size_t>(n)] : n;
        const ShockEntry& shock = ShockList.at(static_cast<std::size_t>(k));
        if (shock.Family != row.ShockFamily) continue;
        const double et = e + f * shock.Col4;
        const double eh = et * AppData.CyclesPerHour;
        // A row without stroke or stopping factor, or a cycle without energy, gives no stopping
        // force or effective weight: such a row cannot be judged and does not fit.
        const bool judged = shock.Col4 != 0 && shock.Col13 != 0 && et != 0;
        const double we = judged ? et * 772 / (v * v) : 0;
        const double fs = judged ? et / (static_cast<double>(shock.Col13) * shock.Col4) : 0;
        const bool fits = judged && shock.Col12 < v && v < shock.Col11 && shock.Col6 <= et &&
                          et <= shock.Col5 && eh <= shock.Col7 && f <= shock.Col8 &&
                          shock.Col10 < we && we < shock.Col9;
        if (fits) chosen = k;

        res.ShockData[0] = shock.Col8;
        res.Decel = judged ? static_cast<float>((fs - f) / we * MassDivisor / 12) : 0.0f;
        res.SizeShock[0] = out.Energy(static_cast<float>(eh));
        res.SizeShock[1] = static_cast<float>(v);  // in/s in both unit systems
        res.SizeShock[4] = out.Energy(static_cast<float>(e));
        res.SizeShock[5] = out.Force(static_cast<float>(f));
        NoteShockMountings(res, row);
    }
    res.ShockSelected = chosen >= 0 ? ShockName(chosen) : Failed;
}

// ---- carrier distance and ratings -----------------------------------------------------------

struct Ratings {
    float Fz = 0, Fy = 0, Mx = 0, My = 0, Mz = 0;  // lbf and lbf-in
};

void CarrierDistanceTest(SizingResult& res, const CatalogueActuator& row, int carrier,
                         bool metric) {
    float minimum = 0;
    float distance = 0;
    if (carrier == 1 && !AppData.AuxUseDefaultDist) {
        minimum = AppData.AuxWithPiston ? row.MinAuxDist : row.MinAuxDistNoPiston;
        distance = UserLengthToIn(AppData.AuxCarrierDist, metric);
    } else if (carrier == 3 && !AppData.DualUseDefaultDist) {
        minimum = row.MinAuxDist;
        distance = UserLengthToIn(AppData.DualCarrierDist, metric);
    } else {
        return;  // the catalogue's own distance: "Passed Aux Carrier Test" stays
    }
    if (distance < minimum) {
        res.Passed = false;
        res.AuxCarrierError = QStringLiteral("Distance between Carriers is less than minimum");
    } else {
        res.AuxCarrierError = QStringLiteral("Passed minimum distance between carriers");
    }
}

Ratings CarrierRatings(SizingResult& res, const CatalogueActuator& row, int carrier, bool metric) {
    switch (carrier) {
        case 1: {
            Ratings r{2 * row.FzCap, 2 * row.FyCap, 2 * row.MxCap, 0, 0};
            float d = 0;
            if (res.AuxPiston) {
                if (AppData.AuxUseDefaultDist) {
                    d = row.MinAuxDist;
                    res.AuxCarrierDefaultDist = d;
                } else {
                    d = UserLengthToIn(AppData.AuxCarrierDist, metric);
                }
                if (d == 0) d = 0.0001f;
            } else if (row.MinAuxDistNoPiston == 0) {
                res.Passed = false;
                res.AuxCarrierError = QStringLiteral("No Auxiliary Piston is not an option");
                return r;  // no Y and Z moment rating
            } else if (AppData.AuxUseDefaultDist) {
                d = row.MinAuxDistNoPiston;
                res.AuxCarrierDefaultDist = d;
            } else {
                d = UserLengthToIn(AppData.AuxCarrierDist, metric);
            }
            r.My = d * row.FzCap;
            r.Mz = d * row.MzFactorAux;
            return r;
        }
        case 2:
            return {2 * row.FzCapDual, 2 * row.FyCapDual, row.MxCapDual, row.MyCapDual,
                    row.MzCapDual};
        case 3: {
            float d = 0;
            if (AppData.DualUseDefaultDist) {
                d = row.MinAuxDist;
                res.AuxCarrierDefaultDist = d;
            } else {
                d = UserLengthToIn(AppData.DualCarrierDist, metric);
            }
            return {2 * row.FzCapDual, 2 * row.FyCapDual, 2 * row.MxCapDual, d * row.FzCapDual,
                    d * row.FyCapDual};
        }
        case 4:
            return {row.FzCap, row.FyCap, row.MxCap, row.MyCapLong, row.MzCapLong};
        default:
            return {row.FzCap, row.FyCap, row.MxCap, row.MyCap, row.MzCap};
    }
}

float BreakawayPressure(const CatalogueActuator& row, int carrier) {
    switch (carrier) {
        case 1:
            return AppData.AuxWithPiston ? row.FrictionAuxPiston : row.FrictionAuxNoPiston;
        case 3:
            return row.FrictionAuxDual;
        default:
            return row.FrictionPressure;
    }
}

// ---- loads, moments and factors of one segment -----------------------------------------------

/// What the load steps of one segment found, in inch-pound units.
struct SegmentLoads {
    std::array<float, 3> forces{};   // ForceValues before display: Fx, Fy, Fz, lbf
    std::array<float, 3> moments{};  // |Msum|: Mx, My, Mz, lbf-in
    double lcf = 0;                  // load combination factor
    double mcf = 0;                  // moment combination factor
};

/// The sums over a segment's load elements that do not depend on the candidate, worked out at
/// the acceleration of the latest move.
struct LoadSums {
    std::array<double, 3> msum{};  // moments of the loads and forces with the inertia: lbf-in
    std::array<float, 3> forces{};
    std::array<float, 3> moments{};
    // The lever arms of the cushion's stopping force, element by element: z about Y for the
    // elements that take My, y about Z for those that take Mz.
    std::vector<double> cushionZ;
    std::vector<double> cushionY;
};

/// What the profile gives every candidate alike, worked out by the first candidate test of a
/// run: each segment in inch-pound units after its move's kinematics, with the acceleration its
/// tests see, its load sums and the velocities of its pressure-loss terms; and the motion table.
struct ProfilePlan;

}  // namespace

struct CandidateRun::Shared {
    QHash<QString, std::vector<int>> shocks;  // rows of ShockList by family
    std::vector<QString> shockNames;          // by row of ShockList
    std::unique_ptr<ProfilePlan> plan;        // made by the run's first candidate test
};

namespace {

CandidateRun::Shared* ActiveRun = nullptr;

const std::vector<int>* IndexedShockRows(const QString& family) {
    if (!ActiveRun) return nullptr;
    static const std::vector<int> none;
    const auto found = ActiveRun->shocks.constFind(family);
    return found == ActiveRun->shocks.cend() ? &none : &found.value();
}

QString ShockName(int k) {
    if (ActiveRun) return ActiveRun->shockNames.at(static_cast<std::size_t>(k));
    const ShockEntry& shock = ShockList.at(static_cast<std::size_t>(k));
    return shock.Family + NumberText(shock.Size);
}

void SumLoads(const InchSegment& seg, float accel, LoadSums& sums) {
    const ProfileSegment& s = seg.s;
    const int orientation = AppData.Orientation;
    sums.cushionZ.clear();
    sums.cushionY.clear();

    std::array<double, 3> fsum{}, wsum{}, msum{};
    for (int i = 0; i <= s.LoadCount; ++i) {
        const LoadElement& e = s.LoadList.at(static_cast<std::size_t>(i));
        double wx = 0, wy = 0, wz = 0;
        if (orientation == 3) {
            wy = e.Load;
        } else if (orientation == 5) {
            wx = e.Load;
        } else {
            wz = e.Load;
        }
        const double fi = e.Load / GravityIn * static_cast<double>(accel);
        if (orientation == 4) {
            const double incline = AppData.InclineAngle * Pi / 180;
            const double tilt = AppData.TiltAngle * Pi / 180;
            wx = wz * std::sin(incline);
            wy = wz * std::sin(tilt);
            wz = wz * std::cos(incline) * std::cos(tilt);
        }
        const double x = e.CGX, y = e.CGY, z = e.CGZ;
        double mx = 0, my = 0, mz = 0, imy = 0, imz = 0;
        if (e.Prevent[0] == 0) mx = wy * z - wz * y - e.Fz * y + e.Fy * z;
        if (e.Prevent[1] == 0) {
            my = wx * z - wz * x - e.Fz * x + e.Fx * z;
            imy = fi * z;
            sums.cushionZ.push_back(z);
        }
        if (e.Prevent[2] == 0) {
            mz = wx * y - wy * x - e.Fy * x + e.Fx * y;
            imz = fi * y;
            sums.cushionY.push_back(y);
        }
        msum[0] += mx;
        msum[1] += imy + my;
        msum[2] += imz + mz;
        fsum[0] += e.Fx;
        fsum[1] += e.Fy;
        fsum[2] += e.Fz;
        const double carried = e.PercentLoad / 100.0;
        wsum[0] += wx * carried;
        wsum[1] += wy * carried;
        wsum[2] += wz * carried;
    }
    sums.msum = msum;
    for (int k = 0; k < 3; ++k) sums.moments[k] = static_cast<float>(std::fabs(msum[k]));
    std::array<double, 3> f = fsum;
    if (orientation == 3) {
        f[1] += wsum[1];
    } else if (orientation == 5) {
        f[0] += wsum[0];
    } else {
        f[2] += wsum[2];  // orientation 4: only the vertical component
    }
    for (int k = 0; k < 3; ++k) sums.forces[k] = static_cast<float>(std::fabs(f[k]));
}

/// The failure texts of the load tests, held as the values they show until the result is read:
/// a later segment's failure of a test replaces the text of an earlier one, so only the last is
/// ever written out.
struct PendingTexts {
    struct Comparison {
        bool due = false;
        float value = 0;   // in the user's units
        float rating = 0;  // in the user's units
    };
    std::array<Comparison, 3> force;   // by axis, as Force: Y (1) and Z (2)
    std::array<Comparison, 3> moment;  // by axis, as Moment: X, Y, Z
    int factorKind = 0;  // 0 none, 1 load, 2 moment, 3 load and moment combination factor
    double factor = 0;
    float limit = 0;  // the load factor limit, for kind 3
};

/// Writes the texts `pending` holds into res and clears it.
void WritePendingTexts(SizingResult& res, PendingTexts& pending) {
    // "Failed. Load in Z is greater than Actuator Specs. 12.0 lbf > 10.0 lbf"; the moment texts
    // have two blanks after each full stop.
    const auto write = [](QString& text, PendingTexts::Comparison& c, const QString& what,
                          char axis, const QString& gap, const QString& unit) {
        if (!c.due) return;
        const auto shown = [&unit](float value) {
            return FormatNumber(value, QStringLiteral("0.0 ")) + unit;
        };
        text = QStringLiteral("Failed.") + gap + what + QLatin1Char(axis) +
               QStringLiteral(" is greater than Actuator Specs.") + gap + shown(c.value) +
               QStringLiteral(" > ") + shown(c.rating);
        c.due = false;
    };
    const QString one = QStringLiteral(" ");
    const QString two = QStringLiteral("  ");
    const char axes[3] = {'X', 'Y', 'Z'};
    for (std::size_t k = 1; k < 3; ++k) {
        write(res.Force[k], pending.force[k], QStringLiteral("Load in "), axes[k], one,
              Units.ForceUnit);
    }
    for (std::size_t k = 0; k < 3; ++k) {
        write(res.Moment[k], pending.moment[k], QStringLiteral("Moment in "), axes[k], two,
              Units.MomentUnit);
    }
    static const char* const factorTexts[] = {"", "Failed Load Combination Factor  ",
                                              "Failed Moment Combination Factor  ",
                                              "Failed Load and Moment Combination Factor  "};
    if (pending.factorKind != 0) {
        res.LoadFactorMessage =
            QLatin1String(factorTexts[pending.factorKind]) +
            FormatNumber(pending.factor, QStringLiteral("0.0#")) + QStringLiteral(" > ") +
            (pending.factorKind == 3 ? NumberText(pending.limit) : QStringLiteral("1"));
    }
    pending.factorKind = 0;
}

SegmentLoads LoadSteps(SizingResult& res, const CatalogueActuator& row, const Ratings& r,
                       const InchSegment& seg, const LoadSums& sums, const UserUnits& out,
                       PendingTexts& texts) {
    const ProfileSegment& s = seg.s;

    // Stopping force on the cushion; no cushion, or a cushion of no length, takes none.
    double fc = 0;
    if (row.CushionEnergy != 0 && row.CushionLength != 0) {
        const double v = s.MaxVelocity;
        fc = v * v * seg.mass / (2 * 0.75 * static_cast<double>(row.CushionLength));
    }
    res.KE = row.CushionEnergy;
    res.LoadFactor = row.LoadFactorLimit;

    const std::array<double, 3>& msum = sums.msum;
    double cmySum = 0, cmzSum = 0;
    for (const double z : sums.cushionZ) cmySum += fc * z;
    for (const double y : sums.cushionY) cmzSum += fc * y;

    SegmentLoads found;
    res.ActuatorValues = {out.Moment(r.Mx), out.Moment(r.My), out.Moment(r.Mz), out.Force(r.Fy),
                          out.Force(r.Fz)};
    for (int k = 0; k < 3; ++k) {
        found.moments[k] = sums.moments[k];
        res.MomentValues[k] = out.Moment(found.moments[k]);
    }
    for (int k = 0; k < 3; ++k) {
        found.forces[k] = sums.forces[k];
        res.ForceValues[k] = out.Force(found.forces[k]);
    }

    // Single load and moment tests; the texts show the values in the user's units.
    if (found.forces[2] > r.Fz) {
        res.Passed = false;
        texts.force[2] = {true, res.ForceValues[2], res.ActuatorValues[4]};
    }
    if (found.forces[1] > r.Fy) {
        res.Passed = false;
        texts.force[1] = {true, res.ForceValues[1], res.ActuatorValues[3]};
    }
    const std::array<float, 3> momentRatings{r.Mx, r.My, r.Mz};
    for (std::size_t k = 0; k < 3; ++k) {
        if (found.moments[k] > momentRatings[k]) {
            res.Passed = false;
            texts.moment[k] = {true, res.MomentValues[k], res.ActuatorValues[k]};
            if (k > 0) res.ShockMountError = Failed;
        }
    }

    // Mount checks on the segment's moment sums: stopping on the cushion adds the cushion's
    // stopping moments to them. They inform the accessory page and leave Passed alone.
    if (std::fabs(cmzSum + msum[2]) > r.Mz || std::fabs(cmySum + msum[1]) > r.My) {
        res.CushionMountError = Failed;
        res.ShockMountError = Failed;
    }
    if (std::fabs(msum[2]) > r.Mz || std::fabs(msum[1]) > r.My) res.ShockMountError = Failed;

    // Combination factors; a zero rating drops its term.
    const auto term = [](float value, float rating) {
        return rating != 0 ? static_cast<double>(value) / rating : 0.0;
    };
    found.lcf = term(found.forces[2], r.Fz) + term(found.forces[1], r.Fy);
    if (found.lcf > 1) {
        texts.factorKind = 1;
        texts.factor = found.lcf;
        res.Passed = false;
    }
    found.mcf =
        term(found.moments[2], r.Mz) + term(found.moments[1], r.My) + term(found.moments[0], r.Mx);
    if (found.mcf > 1) {
        texts.factorKind = 2;
        texts.factor = found.mcf;
        res.Passed = false;
    }
    if (found.lcf + found.mcf > res.LoadFactor) {
        texts.factorKind = 3;
        texts.factor = found.lcf + found.mcf;
        texts.limit = res.LoadFactor;
        res.Passed = false;
    }
    return found;
}

// ---- the verdict a whole profile keeps --------------------------------------------------------

/// Passed and the texts that report a test's outcome: what the whole profile found, kept when
/// the result's values come back from its critical segment.
struct Verdict {
    bool Passed = false;
    QString SizingRange, StrokeLength, Pressure, AuxCarrierError, ProfileError, LoadFactorMessage,
        ShockMountError, CushionMountError;
    std::array<QString, 3> Force, Moment;
};

Verdict VerdictOf(const SizingResult& r) {
    return {r.Passed,
            r.SizingRange,
            r.StrokeLength,
            r.Pressure,
            r.AuxCarrierError,
            r.ProfileError,
            r.LoadFactorMessage,
            r.ShockMountError,
            r.CushionMountError,
            r.Force,
            r.Moment};
}

void PutVerdict(SizingResult& r, const Verdict& v) {
    r.Passed = v.Passed;
    r.SizingRange = v.SizingRange;
    r.StrokeLength = v.StrokeLength;
    r.Pressure = v.Pressure;
    r.AuxCarrierError = v.AuxCarrierError;
    r.ProfileError = v.ProfileError;
    r.LoadFactorMessage = v.LoadFactorMessage;
    r.ShockMountError = v.ShockMountError;
    r.CushionMountError = v.CushionMountError;
    r.Force = v.Force;
    r.Moment = v.Moment;
}

// ---- force from pressure and the motion table ------------------------------------------------

/// What the port pressure leaves to move the load, and the acceleration that allows.
struct NetForce {
    double net = 0;             // N, lbf
    double amax = 0;            // in/s^2
    bool accelChecked = false;  // false: no mass moves at all, amax is undefined
};

/// `loss`: the pressure lost in the ports at the running peak velocity, psi.
NetForce ForceFromPressure(SizingResult& res, const CatalogueActuator& row, const InchSegment& seg,
                           double area, double friction, float loss) {
    const ProfileSegment& s = seg.s;
    const double weight = static_cast<double>(seg.mass) * GravityIn;
    res.ForceAvailable[0] = static_cast<float>((0.85 * s.PortPressure - loss) * area);
    NetForce f;
    f.net = res.ForceAvailable[0] - static_cast<double>(seg.appliedForce) - friction;
    if (AppData.Orientation == 4 || AppData.Orientation == 5) {
        const double g =
            AppData.Orientation == 4 ? weight * std::sin(AppData.InclineAngle * Pi / 180) : weight;
        const int end = AppData.WhichEndUp;  // 0: the first move goes up, 1: it goes down
        const double d = s.MoveDistance;
        if ((d < 0 && end == 0) || (d > 0 && end == 1)) f.net += g;  // moving down
        if ((d > 0 && end == 0) || (d < 0 && end == 1)) f.net -= g;  // moving up
    }
    res.ForceAvailable[1] = static_cast<float>(std::fabs(res.ForceAvailable[0] - f.net));
    const double movingMass = (weight + row.CarrierWeight) / MassDivisor;
    // Loads that weigh less than nothing make the allowed acceleration negative: no move passes.
    f.accelChecked = movingMass != 0;
    f.amax = f.accelChecked ? 0.5 * f.net / movingMass : 0;
    if (f.net < 1) {
        res.Passed = false;
        res.Pressure = PressureFailed;
    }
    return f;
}

/// Appends one row to a motion table; returns its duration.
float AddRow(CandidateCurve& curve, float time, float velocity, float position, int seg) {
    const int n = curve.RowCount + 1;
    curve.ResizeRows(n);
    const auto at = static_cast<std::size_t>(n);
    curve.Time[at] = time;
    curve.Velocity[at] = velocity;
    curve.Position[at] = position;
    curve.Segment[at] = seg;
    curve.RowCount = n;
    return time;
}

/// Appends the rows of one move (acceleration, constant speed when it has one, deceleration) at
/// the velocity tested, in the user's units; returns their duration. A velocity capped below the
/// move's peak shortens the acceleration and deceleration in proportion; the 0.01 s stop of a
/// move of method 0 or 1 lasts as long at any speed. The acceleration row's position is
/// |D - 0.0001 x dec| with the move's sign, relative to the start of the segment.
double AddMoveRows(CandidateCurve& curve, const MoveKinematics& move, float tested, float distance,
                   float decel, const UserUnits& out, int seg) {
    const double scale = std::fabs(static_cast<double>(tested)) /
                         std::fabs(static_cast<double>(static_cast<float>(move.Velocity)));
    const float sign = distance < 0 ? -1.0f : 1.0f;
    const float position =
        std::fabs(static_cast<float>(distance - 0.0001 * static_cast<double>(decel))) * sign;
    double time = AddRow(curve, static_cast<float>(move.AccelTime * scale), out.Length(tested),
                         out.Length(position), seg);
    if (move.ConstTime > 0) {
        time += AddRow(curve, static_cast<float>(move.ConstTime), out.Length(tested), 0, seg);
    }
    const double decelScale = move.Stop ? 1.0 : scale;
    time += AddRow(curve, static_cast<float>(move.DecelTime * decelScale), 0, 0, seg);
    return time;
}

/// One segment of a ProfilePlan.
struct PlannedSegment {
    InchSegment work;           // MaxVelocity: the move's computed peak, or a single's faster end
    bool invalid = false;       // the move gives "Not a Valid profile"
    float accel = 0;            // in/s^2: the acceleration its tests see
    float tested = 0;           // in/s: the velocity it is tested at, capped at the limit
    double peakLossTerm = 0;    // VelocityLossTerm of the running peak velocity before it
    double testedLossTerm = 0;  // VelocityLossTerm(tested)
    LoadSums sums;              // at accel
};

struct ProfilePlan {
    bool metric = false;
    float startPeak = 0;  // the peak velocity floor the plan started from, in/s
    std::vector<PlannedSegment> segments;
    CandidateCurve curve;  // the motion table
    double total = 0;      // its running time, s
};

/// Works out what the profile gives every candidate alike, starting from the peak velocity floor
/// `startPeak` (in/s), and writes the computed values of its moves back into Segments.
void PlanProfile(ProfilePlan& plan, bool metric, float startPeak) {
    const UserUnits out{metric};
    plan.metric = metric;
    plan.startPeak = startPeak;
    plan.segments.assign(static_cast<std::size_t>(std::max(LastSegment + 1, 0)), {});
    plan.total = 0;

    CandidateCurve& curve = plan.curve;
    curve = CandidateCurve{};
    // Room for the whole table at once: up to three rows a move, one a dwell, and row 0.
    const auto rows = static_cast<std::size_t>(3 * (LastSegment + 1) + 1);
    curve.Time.reserve(rows);
    curve.Velocity.reserve(rows);
    curve.Segment.reserve(rows);
    curve.Position.reserve(rows);
    curve.ResizeRows(0);
    curve.Segment[0] = -1;

    // The acceleration and deceleration of the latest move: a dwell or a piece keeps them.
    float accel = 0;
    float decel = 0;
    float peak = startPeak;
    float startVelocity = 0;  // in/s: the final velocity of the segment before, 0 for the first
    for (int seg = 0; seg <= LastSegment; ++seg) {
        PlannedSegment& planned = plan.segments[static_cast<std::size_t>(seg)];
        ToInch(Segments.at(static_cast<std::size_t>(seg)), metric, planned.work);
        ProfileSegment& s = planned.work.s;

        // Kinematics of a move, written back in the user's units.
        MoveKinematics move;
        if (s.IsMotion) {
            ProfileSegment& user = Segments.at(static_cast<std::size_t>(seg));
            move = ComputeMoveKinematics({s.ByTime, s.Method, s.MoveDistance, s.MoveTime,
                                          s.MaxVelocity, s.AccDecOrConstDist});
            if (move.Valid) {
                s.MaxVelocity = static_cast<float>(move.Velocity);
                accel = static_cast<float>(move.Accel);
                decel = static_cast<float>(move.Decel);
                if (s.ByTime) {
                    user.MaxVelocity = out.Length(s.MaxVelocity);
                } else {
                    user.MoveTime = static_cast<float>(move.MoveTime);
                }
                planned.invalid = AccelShorterThanStop(move);
            } else {
                s.MaxVelocity = 0;
                accel = 0;
                decel = 0;
                planned.invalid = true;
            }
        } else {
            // A dwell, or a piece of a broken-apart motion, tested as the part of its motion it
            // stands for: a piece that speeds up brings its own acceleration (signed like its
            // motion's), the others keep the latest one; the cushion, the shock absorber and the
            // stopping force see its faster end. A dwell starts and ends at rest.
            if (std::fabs(s.FinalVelocity) > std::fabs(startVelocity)) accel = s.Accel;
            s.MaxVelocity = std::fabs(s.FinalVelocity) >= std::fabs(startVelocity) ? s.FinalVelocity
                                                                                   : startVelocity;
        }
        planned.accel = accel;
        planned.peakLossTerm = VelocityLossTerm(peak);
        SumLoads(planned.work, accel, planned.sums);

        // Rows of the motion table, and the velocity tested: capped at the limit, sign kept. A
        // dwell or a piece is rowed with its own time, end velocity and distance.
        const auto capped = [](float v) {
            return std::copysign(std::min(std::fabs(v), VelocityLimit), v);
        };
        float tested = 0;
        if (s.IsMotion) {
            if (move.Valid) {
                tested = capped(s.MaxVelocity);
                plan.total += AddMoveRows(curve, move, tested, s.MoveDistance, decel, out, seg);
            }
        } else {
            tested = capped(s.FinalVelocity);
            plan.total +=
                AddRow(curve, s.MoveTime, out.Length(tested), out.Length(s.SegmentDistance), seg);
        }
        planned.tested = tested;
        planned.testedLossTerm = VelocityLossTerm(tested);
        if (tested > peak) peak = tested;
        startVelocity = s.FinalVelocity;
    }
}

/// The plan of the profile for a candidate whose peak velocity starts at `startPeak`: the run's,
/// made by its first candidate test, or one made into `own` outside a run.
const ProfilePlan& PlanFor(bool metric, float startPeak, ProfilePlan& own) {
    if (!ActiveRun) {
        PlanProfile(own, metric, startPeak);
        return own;
    }
    std::unique_ptr<ProfilePlan>& plan = ActiveRun->plan;
    if (!plan || plan->metric != metric ||
        std::bit_cast<std::uint32_t>(plan->startPeak) != std::bit_cast<std::uint32_t>(startPeak)) {
        if (!plan) plan = std::make_unique<ProfilePlan>();
        PlanProfile(*plan, metric, startPeak);
    }
    return *plan;
}

}  // namespace

// ---- the candidate test -----------------------------------------------------------------------

void TestCandidate(int CatIndex, int Carrier) {
    SizingResult& res = ResultBeingBuilt();
    const CatalogueActuator& row = CatalogueRow(CatIndex);
    const bool metric = IsMetric();
    const UserUnits out{metric};

    ResizeToLast(CandidateCurves, CatIndex);
    res.CatalogueIndex = CatIndex;
    // Also a result whose shock selection never runs (no shock mounting at all, or no move up
    // to the critical segment) carries them, so the accessory page can hide what cannot be
    // ordered.
    NoteShockMountings(res, row);

    CarrierDistanceTest(res, row, Carrier, metric);
    const Ratings ratings = CarrierRatings(res, row, Carrier, metric);

    const double area = Pi * (res.Bore / 2.0) * (res.Bore / 2.0);  // in^2
    const double friction = BreakawayPressure(row, Carrier) * area;
    const double lossCoefficient = BoreLossCoefficient(res.Bore);
    const std::vector<int>* shockRows = IndexedShockRows(row.ShockFamily);
    // Running peak velocity, in/s; InitResult's 1.0 is its floor in both unit systems. The
    // result's PeakVelocity is in the user's unit: the floor as well (25.4 mm/s), and each
    // value a move raises it to.
    float peak = res.PeakVelocity;
    ProfilePlan ownPlan;
    const ProfilePlan& plan = PlanFor(metric, peak, ownPlan);
    res.PeakVelocity = out.Length(peak);
    // Air consumption so far, scfm.
    float sweep =
        metric ? static_cast<float>(res.SweepVolume / (CubicInPerCubicFt * CubicCmPerCubicIn))
               : res.SweepVolume;
    float transverse = 0;  // largest transverse load of the profile, lbf
    double best = -1.0;    // largest load plus moment factor so far
    int critical = -1;
    PendingTexts texts;

    for (int seg = 0; seg <= LastSegment; ++seg) {
        const PlannedSegment& planned = plan.segments[static_cast<std::size_t>(seg)];
        const InchSegment& work = planned.work;
        const ProfileSegment& s = work.s;

        const NetForce force =
            ForceFromPressure(res, row, work, area, friction,
                              static_cast<float>(lossCoefficient * planned.peakLossTerm));
        if (planned.invalid) {
            res.Passed = false;
            res.ProfileError = NotValidProfile;
        }

        // The acceleration check compares magnitudes: reverse moves accelerate negatively.
        if (force.net < 0 || (force.accelChecked && 0.7 * std::fabs(planned.accel) > force.amax)) {
            res.Passed = false;
            res.Pressure = PressureFailed;
        }

        CushionEnergyOf(res, work);
        ShockAbsorberOf(res, row, work, out, shockRows);
        const SegmentLoads loads = LoadSteps(res, row, ratings, work, planned.sums, out, texts);
        transverse = std::max({transverse, loads.forces[1], loads.forces[2]});

        const float tested = planned.tested;
        if (tested > peak) {
            peak = tested;
            res.PeakVelocity = out.Length(tested);
        }

        // Air consumption: the largest of the segments, scfm (English) or sccm (Metric).
        const double flow = area * tested * 60;  // in^3/min
        if (flow / CubicInPerCubicFt > sweep) {
            const float loss = static_cast<float>(lossCoefficient * planned.testedLossTerm);
            const double factor = (s.PortPressure + 14.7 - loss) / 14.7;
            sweep = static_cast<float>(flow / CubicInPerCubicFt * factor);
            res.SweepVolume =
                metric ? static_cast<float>(flow * CubicCmPerCubicIn * factor) : sweep;
        }

        // Critical segment: the largest load plus moment factor; of equals the first.
        if (loads.lcf + loads.mcf > best) {
            AppData.CriticalSegment = seg;
            critical = seg;
            WritePendingTexts(res, texts);
            CurrentResult = res;
            best = loads.lcf + loads.mcf;
        }
    }
    WritePendingTexts(res, texts);

    if (LastSegment >= 0) {
        if (critical != LastSegment) {
            const Verdict verdict = VerdictOf(res);
            res = CurrentResult;
            PutVerdict(res, verdict);
        }
        CalcSupports(CatIndex, transverse);
    }
    res.CriticalSegment = critical;
    CandidateCurves.at(static_cast<std::size_t>(CatIndex)) = plan.curve;
    res.Curve = plan.curve;
    // The rows are singles, and their sum carries each one's representation error: a 1 s move
    // rowed as 0.99 + 0.01 adds up to 1.0000000093 s, which would carry an exact half such as
    // 1.25 s up instead of to the even neighbour. The total is taken at the rows' precision.
    res.CycleTime = static_cast<float>(Round(static_cast<float>(plan.total), 1));
}

CandidateRun::CandidateRun() : m_shared(std::make_unique<Shared>()) {
    for (int k = 0; k <= ShockCount; ++k) {
        const ShockEntry& shock = ShockList.at(static_cast<std::size_t>(k));
        m_shared->shocks[shock.Family].push_back(k);
        m_shared->shockNames.push_back(shock.Family + NumberText(shock.Size));
    }
    ActiveRun = m_shared.get();
}

CandidateRun::~CandidateRun() {
    if (ActiveRun == m_shared.get()) ActiveRun = nullptr;
}

// ---- supports, shocks, cushion energy, weight and T-nuts ----------------------------------------

void CalcCushionEnergy(int Seg) {
    CushionEnergyOf(ResultBeingBuilt(),
                    ToInch(Segments.at(static_cast<std::size_t>(Seg)), IsMetric()));
}

void SizeShockAbsorber(int CatIndex, int Seg) {
    const bool metric = IsMetric();
    const CatalogueActuator& row = CatalogueRow(CatIndex);
    ShockAbsorberOf(ResultBeingBuilt(), row,
                    ToInch(Segments.at(static_cast<std::size_t>(Seg)), metric), UserUnits{metric},
                    IndexedShockRows(row.ShockFamily));
}

void CalcSupports(int CatIndex, float TransverseLoad) {
    SizingResult& res = ResultBeingBuilt();
    const CatalogueActuator& row = CatalogueRow(CatIndex);
    const bool metric = IsMetric();
    const bool dual = res.Carrier == 2 || res.Carrier == 3;
    const double w = dual ? row.WeightPerLengthDual : row.WeightPerLength;  // lb/in
    const double deflection = UserLengthToIn(AppData.DeflectionLimit, metric);
    const double length = UserLengthToIn(AppData.Stroke, metric);
    const double load = TransverseLoad == 0 ? 0.00001 : std::fabs(TransverseLoad);

    // Span of a simply supported tube with the load in its middle that sags by the deflection.
    const double cube =
        48 * Modulus * row.TubeInertia * deflection / (load + 5.0 / 8.0 * w * length);
    const float span =
        cube > 0 && std::isfinite(cube) ? static_cast<float>(std::pow(cube, 1.0 / 3.0)) : 0.0f;
    const double count = span > 0 && std::isfinite(span) ? length / span : -1;
    if (!(count >= 0 && count < MaxSupports + 1.0)) {
        res.Supports = 0;
        res.SupportsError = QStringLiteral(
            "Tube supports cannot be worked out from the tube data and the deflection limit");
        return;
    }
    res.Supports = static_cast<int>(std::floor(count));
    res.SupportsError.clear();
}

void CalcActuatorWeight(int CatIndex, int Carrier) {
    SizingResult& res = ResultBeingBuilt();
    const CatalogueActuator& row = CatalogueRow(CatIndex);
    const bool metric = IsMetric();
    const double length = UserLengthToIn(AppData.Stroke, metric);
    double weight = 0;
    if (Carrier == 2 || Carrier == 3) {
        weight = length * row.WeightPerLengthDual + row.BaseWeightDual;
        if (Carrier == 3) weight += 0.26 * row.BaseWeightDual;
    } else {
        weight = length * row.WeightPerLength + row.BaseWeight;
        if (Carrier == 1) weight += 0.26 * row.BaseWeight;
    }
    const float pounds = static_cast<float>(weight);
    res.TotalWeight = metric ? static_cast<float>(LbToKg(pounds)) : pounds;
}

void CalcTNuts(int CatIndex) {
    SizingResult& res = ResultBeingBuilt();
    res.AllowTNuts = CatalogueRow(CatIndex).TNutOption;
    if (res.AllowTNuts != 0) return;  // no T-nuts come with the actuator
    const double length = UserLengthToIn(AppData.Stroke, IsMetric());
    if (length <= 24) {
        res.TNuts = 4;
        return;
    }
    // A stroke of billions of inches (from a file; it fails the stroke test) gives the largest
    // count there is.
    constexpr int mostPairs = (std::numeric_limits<int>::max() - 6) / 2;
    const double pairs = std::floor((length - 24) / 20);
    res.TNuts = 6 + 2 * (pairs < mostPairs ? static_cast<int>(pairs) : mostPairs);
}

}  // namespace veldrin
