/*
 * Holds the program-wide state: application data and its saved copy, the profile segments,
 * candidate curves, sizing results, the catalogue, price and shock tables (each with its
 * last-index counter), the editing flags and the segment clipboard. ResetProgramState returns
 * every one of these to its declared starting value. NewApplication prepares AppData for a fresh
 * application from Settings, keeping the storage of Segments, and then refreshes the main window's
 * menus.
 */
#include "core/State.h"

#include "core/MainWindowLink.h"
#include "core/PneumaticData.h"

namespace veldrin {

ApplicationData AppData;
ApplicationData SavedAppData;
std::vector<ProfileSegment> Segments;
int LastSegment = -1;
std::vector<ProfileSegment> SavedSegments;
int SavedLastSegment = -1;
std::vector<CandidateCurve> CandidateCurves;
std::vector<SizingResult> Results;
int ResultCount = -1;
SizingResult CurrentResult;
std::vector<CatalogueActuator> Catalogue;
int CatalogueCount = -1;
std::vector<PriceEntry> Prices;
int PriceCount = -1;
std::vector<ShockEntry> ShockList;
int ShockCount = -1;
PriceIndex PriceLookup;
// Five slots, of which SizeActuators writes the first four.
std::array<QString, 5> SeriesCodes;
UnitLabels Units;
ProgramSettings Settings;
std::array<QString, MessageCount> Messages;
int CurSegment = 0;
int LoadSegment = 0;
int CurLoad = 0;
bool EditMode = false;
bool UsePreviousLoads = false;
bool InsertingSegments = false;
bool ProfileCancelled = false;
int SelectedCount = 0;
bool FormLoading = false;
bool PrintMode = false;
int PageNumber = 0;
bool DisclaimerDeclined = false;
int ProductVariant = 0;
std::vector<ProfileSegment> ClipSegments;
std::vector<bool> ClipSelected;
int ClipLast = -1;
QString ClipUnitSystem;
int OpenedFileStep = -1;
int ApplicationsOpened = 0;

// Settings is cleared too, so UnitSystem is empty afterwards. A later NewApplication then keeps
// DeflectionLimit unchanged, and DescribeCandidate writes no bore text.
void ResetProgramState() {
    AppData = {};
    SavedAppData = {};
    Segments.clear();
    LastSegment = -1;
    SavedSegments.clear();
    SavedLastSegment = -1;
    CandidateCurves.clear();
    Results.clear();
    ResultCount = -1;
    CurrentResult = {};
    Catalogue.clear();
    CatalogueCount = -1;
    Prices.clear();
    PriceCount = -1;
    ShockList.clear();
    ShockCount = -1;
    PriceLookup.clear();
    SeriesCodes = {};
    // Releases the PneumaticData that the last SizeActuators run created.
    DataAccess.reset();
    Units = {};
    Settings = {};
    Messages = {};
    CurSegment = 0;
    LoadSegment = 0;
    CurLoad = 0;
    EditMode = false;
    UsePreviousLoads = false;
    InsertingSegments = false;
    ProfileCancelled = false;
    SelectedCount = 0;
    FormLoading = false;
    PrintMode = false;
    PageNumber = 0;
    DisclaimerDeclined = false;
    ProductVariant = 0;
    ClipSegments.clear();
    ClipSelected.clear();
    ClipLast = -1;
    ClipUnitSystem.clear();
    OpenedFileStep = -1;
    ApplicationsOpened = 0;
}

void NewApplication() {
    ApplicationData& a = AppData;

    // Leaves one curve holding only the start row 0, with RowCount 0.
    CandidateCurves.assign(1, CandidateCurve{});
    CandidateCurves[0].ResizeRows(0);

    CurSegment = 0;
    LastSegment = -1;  // the storage of Segments stays; readers stop at LastSegment
    a.LastSwitch = -1;
    a.LatestActuatorText.clear();
    // -1 lies outside the values 1 to 5 listed for Orientation.
    a.Orientation = -1;
    a.LegacyFlag = true;

    a.AlignShocks = 0;
    a.Stroke = 0;
    a.CyclesPerHour = 0;
    a.LegacyBySpeed = false;
    a.LegacyLoad = 0;
    a.LegacyMoveTime = 0;
    a.LegacyVelocity = 0;
    a.LegacyForcePoint = {};
    a.LegacyForce = {};
    a.LegacyLoadCG = {};
    a.LegacyLoadComponents = {};
    a.LegacyLoad2CG = {};
    a.LegacyLoad2 = 0;
    a.LegacyReserved = 0;

    a.TaperedPorts = true;
    a.QuoteText = QStringLiteral("$");

    // The allowed tube deflection: 0.381 mm or 0.015 in. Any other unit text keeps the old one.
    if (Settings.UnitSystem == QLatin1String("Metric")) {
        a.DeflectionLimit = 0.381f;
    } else if (Settings.UnitSystem == QLatin1String("English")) {
        a.DeflectionLimit = 0.015f;
    }

    a.Description = Settings.DefaultDescription;
    a.Engineer = Settings.DefaultEngineer;
    a.Customer = Settings.DefaultCustomer;
    a.Distributor = Settings.DefaultDistributor;

    // Whole seconds: the application file keeps no more, and a reopened file compares equal.
    const QDateTime now = QDateTime::currentDateTime();
    a.DateSized = now.addMSecs(-now.time().msec());
    // The quote expires 30 days after the whole-second sizing date.
    a.QuoteExpires = a.DateSized.addDays(30);

    a.LegacyIntegers = {};
    a.LegacyFlags = {};
    a.InclineAngle = 0;
    a.TiltAngle = 0;
    a.TubeSupportQty = 0;
    a.FloatMountChosen = 0;
    a.FootMountQty = 0;
    a.MountPlateQty = 0;
    a.PortLeft = false;
    a.PortRight = false;

    a.SelectedRow = -1;
    // Only the single carrier is checked. Because carrier 0 is always offered, a run yields one
    // result per catalogue row until more carriers are chosen.
    a.CarrierSelected = {1, 0, 0, 0, 0};
    a.AuxUseDefaultDist = true;
    a.AuxCarrierDist = 0;
    a.DualUseDefaultDist = true;
    a.DualCarrierDist = 0;
    a.AuxWithPiston = true;

    a.ShockLightHeavy = false;
    a.ShockHardwareOnly = false;
    a.ShockNone = false;
    a.RigidShockQty = 0;
    a.AdjShockQty = 0;

    // Unlike Segments, this frees the switch storage as well.
    a.SwitchEntries.clear();
    a.SwitchEntries.shrink_to_fit();
    a.LastSwitch = -1;
    a.ModifiedStandard = 0;
    a.PriceAdjustDescr.clear();
    a.PriceAdjustment = 0;

    // With every state at 0, SizeActuators would set each series code to "Nope" until a series is
    // chosen.
    a.SeriesSelected = {};
    a.LegacyDwell = {};
    a.ExtraTNutQty = 0;

    // Runs last, once AppData holds its new values.
    MainWindow().UpdateMenus();
}

}  // namespace veldrin
