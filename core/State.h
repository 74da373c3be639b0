#pragma once
// The program-wide state: every record and variable that pages, dialogs and the sizing share,
// declared here in one place. They live for the whole run; pages read and write them directly.
// Lists keep the program's last-index variable in step with the vector (-1 = empty).

#include <QString>
#include <array>
#include <memory>
#include <vector>

#include "core/PriceIndex.h"
#include "core/RezurStruct.h"

namespace veldrin {

class PneumaticData;

// The step codes that AppData.WizardStep (the page shown) and AppData.FurthestStep (the furthest
// page reached) hold. Application files store them, so the numbers never change.
constexpr int UnitsStep = 0;           // units page (PASelect)
constexpr int OrientationStep = 10;    // series, carriers, orientation and stroke (RezurLoadOrient)
constexpr int ProfileStep = 20;        // motion profile page (AllAdvPrf)
constexpr int ResultsStep = 30;        // results page (RezurResults)
constexpr int AccessoryStep = 40;      // accessory page (RezurAcc)
constexpr int SwitchStep = 45;         // switch page (RezurSwitches)
constexpr int SizingStep = 50;         // reopens the results page; steps above it are reports
constexpr int QuoteStep = 80;          // quote report (AllReport)
constexpr int DataStep = 90;           // data report (AllData)
constexpr int MotionReportStep = 100;  // motion report (PrintMotion)
constexpr int LoadsReportStep = 110;   // loads report (PrintLoads)
constexpr int FileLoadMarker = 200;    // results page opened by a file load: sizes, keeps the row
constexpr int OlderFileMarker = 29;    // an older-layout file was loaded at another step

// The step an application file being opened was saved at, while the page it opens loads; -1
// otherwise.
extern int OpenedFileStep;

// How many application files have been read into the program: a page's closing rule is for the
// application the page showed, not for a file opened while the page was still on screen.
extern int ApplicationsOpened;

// The application, its profile and the change-test snapshot.
extern ApplicationData AppData;
extern ApplicationData SavedAppData;
extern std::vector<ProfileSegment> Segments;
extern int LastSegment;
extern std::vector<ProfileSegment> SavedSegments;
extern int SavedLastSegment;

/// Whether the results page sizes the application when it loads at the step WizardStep holds;
/// back from a report page it lists the results of the last run again instead.
inline bool ResultsPageSizes() {
    return AppData.WizardStep <= SizingStep || AppData.WizardStep == FileLoadMarker;
}

// Motion tables: element 0 is the theoretical profile, the others belong to catalogue rows.
extern std::vector<CandidateCurve> CandidateCurves;

// The results of the last sizing run.
extern std::vector<SizingResult> Results;
extern int ResultCount;  // last index of Results
extern SizingResult CurrentResult;

// The catalogue tables of the last sizing run (last indexes beside them).
extern std::vector<CatalogueActuator> Catalogue;
extern int CatalogueCount;
extern std::vector<PriceEntry> Prices;
extern int PriceCount;
extern std::vector<ShockEntry> ShockList;
extern int ShockCount;
/// The part lookup over Prices(0 To PriceCount); the sizing run rebuilds it after each load.
extern PriceIndex PriceLookup;
/// "ZR2", "ZR3", "ZR4", "JQ" for each selected series and "Nope" for the others; element 4 is
/// never assigned and stays empty.
extern std::array<QString, 5> SeriesCodes;

/// The database access object; each user puts a fresh one here, replacing the previous one.
extern std::unique_ptr<PneumaticData> DataAccess;

extern UnitLabels Units;
extern ProgramSettings Settings;

constexpr int MessageCount = 66;
extern std::array<QString, MessageCount> Messages;  // user messages 0 to 65

// Hand-over variables between the profile page, its dialogs, the loads editor, the results
// page and the reports.
extern int CurSegment;
extern int LoadSegment;
extern int CurLoad;
extern bool EditMode;
extern bool UsePreviousLoads;
extern bool InsertingSegments;
extern bool ProfileCancelled;
extern int SelectedCount;
extern bool FormLoading;
extern bool PrintMode;
extern int PageNumber;
extern bool DisclaimerDeclined;
extern int ProductVariant;  // always 0: the pages shared with other actuator kinds

// The profile page's clipboard: a deep copy of the whole profile at its last Copy, with each
// segment's mark at that time; the marked entries are the block a paste inserts. ClipLast is -1
// until the first Copy of the run. It outlives the page's visits: a new or opened application
// leaves it, and only ResetProgramState empties it. ClipUnitSystem is the unit system its values
// are in: a paste into an application of the other unit system takes nothing.
extern std::vector<ProfileSegment> ClipSegments;
extern std::vector<bool> ClipSelected;
extern int ClipLast;
extern QString ClipUnitSystem;

/// Puts every program-wide variable back to its state at program start (zero-filled, lists
/// empty). Tests call it between cases.
void ResetProgramState();

/// Resets AppData and the profile to a new application's defaults and updates the menus.
void NewApplication();

}  // namespace veldrin
