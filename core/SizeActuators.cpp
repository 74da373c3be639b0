/*
 * Sizes actuators by pairing each catalogue row with each carrier variant it offers that AppData
 * has checked, and builds one SizingResult per pair. The helpers all reach the result under
 * construction through resultInProgress, so each pair first advances ResultCount and grows Results
 * to match. InitResult runs first and sets defaults, DescribeCandidate copies in the catalogue
 * data, and TestMaxStroke then reads r.AuxPiston, which DescribeCandidate set from AppData. Both
 * the candidate test and the order code work on the same element. Neither may run before it
 * exists.
 */
#include "core/SizeActuators.h"

#include <array>
#include <memory>

#include "core/Common.h"
#include "core/ConfigString.h"
#include "core/NumberText.h"
#include "core/PneumaticData.h"
#include "core/RezurBandandJQ.h"
#include "core/State.h"

namespace veldrin {
namespace {

// Needs 0 <= ResultCount < Results.size(). The returned reference stays valid only while Results
// does not reallocate.
SizingResult& resultInProgress() { return Results[static_cast<std::size_t>(ResultCount)]; }

}  // namespace

void SizeActuators() {
    // Each run makes a new PneumaticData, and assigning it destroys the previous one.
    DataAccess = std::make_unique<PneumaticData>();

    // Storage for one result stays, zero-filled, also when the run finds none.
    Results.assign(1, SizingResult{});
    ResultCount = -1;

    static const std::array<QString, 4> series = {QStringLiteral("ZR2"), QStringLiteral("ZR3"),
                                                  QStringLiteral("ZR4"), QStringLiteral("JQ")};
    for (std::size_t i = 0; i < series.size(); ++i) {
        // Only a state of exactly 1 selects a series; any other state gives "Nope". SeriesCodes
        // has five slots, and only the first four are written here.
        SeriesCodes[i] = AppData.SeriesSelected[i] == 1 ? series[i] : QStringLiteral("Nope");
    }
    DataAccess->Rezur_Filter();
    PriceLookup.rebuild(Prices, PriceCount);
    const CandidateRun run;

    // A pair is tested only when the carrier's check box is exactly 1 and the row offers it. For
    // example, with CarrierSelected {1,1,0,0,0}, AuxWithPiston true and NoAuxWithPiston 1, the row
    // yields only carrier 0.
    const auto tested = [](int i, int j) {
        return AppData.CarrierSelected[static_cast<std::size_t>(j)] == 1 &&
               carrierOffered(Catalogue[static_cast<std::size_t>(i)], j);
    };
    // Room for every result at once: growing would move the earlier results again and again.
    std::size_t count = 0;
    // count becomes the total number of results. The loop below uses it again to recognise the
    // last one.
    for (int i = 0; i <= CatalogueCount; ++i) {
        for (int j = 0; j < 5; ++j) count += tested(i, j) ? 1 : 0;
    }
    // With count 0 the loop adds nothing, and Results keeps its single zero-filled element while
    // ResultCount stays -1.
    Results.reserve(count);

    for (int i = 0; i <= CatalogueCount; ++i) {
        for (int j = 0; j < 5; ++j) {
            if (!tested(i, j)) continue;
            ++ResultCount;
            // For the third pair, ResultCount 2 gives size 3, which stays within the reserved
            // capacity. The new element is default-constructed, so every Allow flag starts false.
            ResizeToLast(Results, ResultCount);
            InitResult();
            resultInProgress().Passed = true;
            DescribeCandidate(i, j);
            TestMaxStroke(i, j);
            TestCandidate(i, j);
            // The order code works on CurrentResult. The result moves there and back; only the
            // last one is copied back, so that CurrentResult keeps it as it stands here.
            const bool last = static_cast<std::size_t>(ResultCount) + 1 == count;
            CurrentResult = std::move(resultInProgress());
            // The config string is built only after the move, so it lands in the result that is
            // carried back.
            CurrentResult.ConfigString = BuildConfigString(i);
            if (last) {
                resultInProgress() = CurrentResult;
            } else {
                resultInProgress() = std::move(CurrentResult);
            }
            // Both of these run once the result is back at Results(ResultCount).
            CalcActuatorWeight(i, j);
            CalcTNuts(i);
        }
    }
}

bool carrierOffered(const CatalogueActuator& row, int carrier) {
    // No-offer columns hold 1 when the option is not offered.
    switch (carrier) {
        case 0:
            return true;
        case 1:
            // Uses the same piston choice that DescribeCandidate copies into r.AuxPiston and that
            // TestMaxStroke follows.
            return AppData.AuxWithPiston ? row.NoAuxWithPiston != 1 : row.NoAuxWithoutPiston != 1;
        case 2:
        case 3:
            return row.NoDual180 != 1;
        case 4:
            return row.NoLongCarrier != 1;
        default:
            return false;
    }
}

// AllowTS, Allow4Port, AllowHall, AllowDualMagnets, AllowParallel and NeedShockKit are not reset
// here. They keep the false of the freshly resized element.
void InitResult() {
    SizingResult& r = resultInProgress();
    r.PeakVelocity = 1.0f;
    r.SizingRange = QStringLiteral("Passed Sizing Range");
    r.ConfigString.clear();
    r.Actuator.clear();
    r.Carrier = 0;
    r.AuxPiston = true;
    r.Passed = true;
    r.StrokeLength = QStringLiteral("Passed Stroke Length");
    r.Pressure = QStringLiteral("Passed System Pressure");
    r.Force[1] = QStringLiteral("Passed Force in Y");
    r.Force[2] = QStringLiteral("Passed Force in Z");
    r.AuxCarrierError = QStringLiteral("Passed Aux Carrier Test");
    r.Bore = 0;
    r.MaxLoad = 0;
    r.AllowTNuts = 1;
    r.AllowFloat = false;
    r.AllowMount = false;
    r.AllowSingleEnd = 1;
    r.Proximity = 0;
    r.CallOutMagnet = false;
    r.Moment = {QStringLiteral("Passed Moment in X"), QStringLiteral("Passed Moment in Y"),
                QStringLiteral("Passed Moment in Z")};
    r.MomentValues = {};
    r.ForceValues = {};
    r.ActuatorValues = {};
    r.ShockData = {};
    r.SizeShock = {};
    r.ForceAvailable = {};
    r.Supports = 0;
    r.LoadFactor = 0;
    r.KE = 0;
    r.Decel = 0;
    r.LoadFactorMessage = QStringLiteral("Passed Load Factor");
    r.ShockSelected = QStringLiteral("None");
    r.ShockMountError = QStringLiteral("Passed");
    r.CushionMountError = QStringLiteral("Passed");
}

void DescribeCandidate(int CatIndex, int Carrier) {
    const CatalogueActuator& row = Catalogue[static_cast<std::size_t>(CatIndex)];
    SizingResult& r = resultInProgress();

    // When the unit text is neither "English" nor "Metric", ListLine keeps its previous value and
    // only the carrier text below is appended.
    if (Settings.UnitSystem == QLatin1String("English")) {
        r.ListLine = row.Model + u' ' + NumberText(row.Bore) + QStringLiteral(" inch bore");
    } else if (Settings.UnitSystem == QLatin1String("Metric")) {
        r.ListLine = row.Model + u' ' + NumberText(InToMm(row.Bore)) + QStringLiteral(" mm bore");
    }

    r.Actuator = row.Model;
    r.AuxPiston = AppData.AuxWithPiston;
    r.Carrier = Carrier;
    r.Bore = row.Bore;
    r.FootMount = row.FootMount;

    // No-offer columns hold 1 when the option is not offered; yes columns hold -1 for yes.
    if (row.NoTubeSupport != 1) r.AllowTS = true;
    if (row.NoFloatMount != 1) r.AllowFloat = true;
    if (row.NoMountPlate != 1) r.AllowMount = true;
    if (row.No4Port != 1) r.Allow4Port = true;
    if (row.NoHall != 1) r.AllowHall = true;
    // AllowSingleEnd and Proximity take the raw catalogue codes.
    r.AllowSingleEnd = row.SingleEnd;
    r.Proximity = row.Proximity;
    if (row.DualMagnets == -1) r.AllowDualMagnets = true;
    if (row.CallOutMagnet == -1) r.CallOutMagnet = true;
    if (row.ParallelPorts == -1) r.AllowParallel = true;
    if (row.ShockKit == -1) r.NeedShockKit = true;

    switch (Carrier) {
        case 0:
            r.ListLine += QStringLiteral(" with Single Carrier");
            break;
        case 1:
            r.ListLine += AppData.AuxWithPiston
                              ? QStringLiteral(" with Auxiliary Carrier with piston")
                              : QStringLiteral(" with Auxiliary Carrier without piston");
            break;
        case 2:
            r.ListLine += QStringLiteral(" with Dual 180 Carrier");
            break;
        case 3:
            r.ListLine += QStringLiteral(" with Auxiliary Dual 180 Carrier");
            break;
        case 4:
            r.ListLine += QStringLiteral(" with Long Carrier");
            break;
        default:
            break;
    }
}

void TestMaxStroke(int CatIndex, int Carrier) {
    const CatalogueActuator& row = Catalogue[static_cast<std::size_t>(CatIndex)];
    SizingResult& r = resultInProgress();
    const ApplicationData& a = AppData;
    const bool metric = Settings.UnitSystem == QLatin1String("Metric");
    const auto entered = [metric](float distance) { return metric ? MmToIn(distance) : distance; };

    // Distance between the carriers, in inches: the catalogue's when the default is chosen.
    float d = 0;
    // Records the catalogue distance in AuxCarrierDefaultDist only when the default is used. An
    // entered distance leaves that field as it was.
    const auto catalogueDistance = [&r](float distance) {
        r.AuxCarrierDefaultDist = distance;
        return distance;
    };
    // Carriers 0, 2 and 4 keep d = 0. Carrier 3 uses the dual-carrier choice together with the
    // catalogue's MinAuxDist.
    if (Carrier == 1 && r.AuxPiston) {
        d = a.AuxUseDefaultDist ? catalogueDistance(row.MinAuxDist) : entered(a.AuxCarrierDist);
    } else if (Carrier == 1) {
        if (row.MinAuxDistNoPiston == 0) {
            // A minimum distance of 0 marks an actuator without the pistonless auxiliary.
            r.Passed = false;
            // The stroke test below still runs, with d = 0, so StrokeLength can read passed while
            // Passed is false.
            r.AuxCarrierError = QStringLiteral("No Auxiliary Piston is not an option");
        } else {
            d = a.AuxUseDefaultDist ? catalogueDistance(row.MinAuxDistNoPiston)
                                    : entered(a.AuxCarrierDist);
        }
    } else if (Carrier == 3) {
        d = a.DualUseDefaultDist ? catalogueDistance(row.MinAuxDist) : entered(a.DualCarrierDist);
    }

    // Both sides are singles: a stroke that reaches the maximum exactly passes.
    float needed = 0;
    float maximum = 0;
    if (Settings.UnitSystem == QLatin1String("English")) {
        // As an example, Stroke 20 with a default MinAuxDist of 4 gives 24. Against a MaxStroke of
        // 24, this passes.
        needed = static_cast<float>(double{a.Stroke} + d);
        maximum = row.MaxStroke;
    } else if (metric) {
        // The stroke is already in mm, while d is in inches and is converted.
        needed = static_cast<float>(double{a.Stroke} + InToMm(d));
        maximum = InToMm(row.MaxStroke);
    } else {
        // For any other unit text, StrokeLength keeps InitResult's "Passed Stroke Length".
        return;
    }
    if (needed > maximum) {
        r.Passed = false;
        r.StrokeLength = QStringLiteral("Stroke of ") + NumberText(needed) +
                         QStringLiteral(" is greater than max of ") + NumberText(maximum);
    } else {
        r.StrokeLength = QStringLiteral("Passed Max Stroke Test");
    }
}

}  // namespace veldrin
