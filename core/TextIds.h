#pragma once
// The French text ids of every window, one table per window: each control (by object name), the
// id of its French text in the language database and its English text. The windows load their
// French texts from these tables, and a test checks that every id here is in the language
// database built from data/. A window added later appends its own table here and to
// AllTextTables.

#include <span>
#include <string_view>

namespace veldrin {

struct TextId {
    const char* Control;
    int Id;
    const char* English;
};

/// The English text of the control named `control` in `table`; "" for a control it does not name.
constexpr const char* EnglishTextOf(std::span<const TextId> table, std::string_view control) {
    for (const TextId& t : table) {
        if (control == t.Control) return t.English;
    }
    return "";
}

/// The main window's menus, buttons and hint (PnMDIForm). The toolbar buttons have no French
/// captions: in French they show only their pictures.
inline constexpr TextId PnMDIFormTexts[] = {
    {"mnuFile", 326, "File"},
    {"mnuNew", 30, "New"},
    {"mnuOpen", 223, "Open"},
    {"mnuSave", 31, "Save"},
    {"mnuSaveAs", 285, "Save As"},
    {"mnuPrintSetup", 257, "Printer Setup"},
    {"mnuPrint", 256, "Print"},
    {"mnuPDF", 286, "Save Report to PDF"},
    {"mnuExit", 138, "Exit"},
    {"mnuProgramFlow", 261, "Program Flow"},
    {"mnuOrientation", 228, "Orientation, Stroke, Model, Carrier"},
    {"mnuProfile", 197, "Motion, Load, Forces"},
    {"mnuSizing", 308, "Size Application"},
    {"mnuSettings", 262, "Program Settings"},
    {"mnuLanguage", 171, "Monetary"},
    {"mnuSystem", 310, "Sizing Settings"},
    {"mnuReportSetup", 273, "Report Setup"},
    {"mnuProfileEdit", 260, "Profile Editing"},
    {"mnuDeleteProfile", 104, "Delete Segment/Profile"},
    {"mnuInsertProfile", 166, "Insert Segment/Profile"},
    {"mnuBreakApart", 74, "Break Apart Profile"},
    {"mnuCopySegs", 92, "Copy Selected Segments"},
    {"mnuPasteSegs", 238, "Paste Before Selected Segment"},
    {"mnuPasteEnd", 237, "Paste At End of Profile"},
    {"mnuAbout", 519, "About"},
    {"mnuVersion", 520, "Version and Links"},
    {"Presslbl", 251, "Press F1 for Help"},
    {"btnNext", 214, "Next"},
    {"btnPrevious", 255, "Previous"},
};

/// The main window's title, set when an application file is saved (followed by " - " and the
/// file name).
inline constexpr TextId WindowTitleText = {"PnMDIForm", 380,
                                           "Quorvane Pneumatic Sizing and Selection"};
inline constexpr TextId WindowTitleTexts[] = {WindowTitleText};

/// The motion profile page (AllAdvPrf): its caption and the captions of its labels and buttons,
/// by object name. "Max Speed" is text 102 and "Max Acceleration" text 103, as in the move dialog.
inline constexpr TextId AllAdvPrfTexts[] = {
    {"AllAdvPrf", 64, "Theoretical Motion Profile"},
    {"MaxSpeed", 102, "Max Speed"},
    {"MaxAccel", 103, "Max Acceleration"},
    {"Segments", 298, "Segments:"},
    {"EditMotion", 122, "Edit Selected Segment's Motion"},
    {"EditLoad", 121, "Edit Selected Segment's Load or Force"},
    {"TestProfile", 325, "Test"},
    {"WarnMotion", 385, "More than one motion selected"},
    {"SelectedLegend", 300, "Selected"},
    {"ProfileLegend", 258, "Profile"},
    {"SegmentLegend", 295, "Dwell"},
    {"AddVel", 47, "Add  Motion"},
    {"AddDwell", 41, "Add Dwell"},
};

/// The motion profile page's other texts: the tips of its buttons, the titles of its chart's axes
/// (followed by the unit) and the headers of its list's columns, by column key.
inline constexpr TextId AllAdvPrfMoreTexts[] = {
    {"EditMotion.ToolTipText", 579,
     "When a segment is selected (blue) this will edit that particular motion"},
    {"EditLoad.ToolTipText", 580,
     "When a segment is selected (blue), this will allow the editing of the loads and forces"},
    {"TestProfile.ToolTipText", 581,
     "This will show a demonstration of the motion profile entered"},
    {"AddVel.ToolTipText", 576, "Add a trapezoidal, triangle profile to the application"},
    {"AddDwell.ToolTipText", 578, "Add a dwell time"},
    {"Profile.ValueAxis", 386, "Velocity"},
    {"Profile.TimeAxis", 332, "Time"},
    {"SegmentNo", 295, "Segment"},
    {"Accel", 29, "Acceleraton"},
    {"Velocity", 141, "Final Velocity"},
    {"TimeMove", 209, "Move Time"},
    {"AbsTime", 343, "Total Time"},
    {"Distance", 330, "This Move"},
    {"AbsDist", 22, "Abs Distance"},
    {"Error", 135, "Error"},
};

/// One slot of the message table Messages: its English text and the id of its French text.
struct MessageText {
    int Slot;
    int Id;  // NoFrenchText: the slot keeps no French text
    const char* English;
};

inline constexpr int NoFrenchText = -1;

/// Every slot of Messages that holds a text, in slot order; the slots not listed stay empty.
inline constexpr MessageText MessageTexts[] = {
    {0, 467, "Failed Load and Moment Combination Factor  "},
    {1, 468, "Failed Inertia Match. "},
    {2, NoFrenchText, "Failed Max Velocity cannot exceed 100 in/s( or 2540mm/s)"},
    {3, 469, "Failed. Peak Torque exceeded.  "},
    {4, 470, "Failed. Exceeded Cont. Torque for too long.  "},
    {5, 365, "Failed Torque Margin.  "},
    {6, 471, "Failed Belt Max Linear Speed.  "},
    {7, 363, "Failed Belt Max Thrust.  "},
    {8, 472, "Failed. Bearing Reaction exceeded."},
    {9, 473, "Failed. PV Factor for bearings exceeded max. "},
    {10, 474, "Failed. Deflection exceeded required. "},
    {11, 475, "Failed Loading.  Non-Supported load "},
    {12, 359, "Failed Screw Critical Linear Speed.  "},
    {13, 476, "Failed Screw Max Thrust.  "},
    {14, 477, "Failed. PV nut failure.  "},
    {15, 366, " Failed Force in Y"},
    {16, 231, " Failed Force in Z"},
    {17, 367, " Failed Moment in X"},
    {18, 368, " Failed Moment in Y"},
    {19, 369, " Failed Moment in Z"},
    {20, 478, "Failed Load Combination Factor  "},
    {21, 479, "Failed Moment Combination Factor  "},
    {22, 480, "Belt actuator cannot exceed angle of 45 degrees, contact Varnholt"},
    {23, 481, "Distance between Carriers is less than minimum"},
    {24, 372, "Failed Stroke Length"},
    {25, 482, "Do you want to save your application?"},
    {26, 483, "Start a New Application?"},
    {29, 486, "Sorry we could not work with you"},
    {30, 487, "If you go back all the information on the current application will be lost."},
    {31, 488, "Do you still want to go back?"},
    {32, 489, "At least one actuator series needs to be selected"},
    {33, 490, "An orientation needs to be selected and stroke must be greater than 0"},
    {34, 491, "Previous Final Velocity must be 0"},
    {35, 492, "Cannot have a dwell of 0"},
    {36, 493, "Apply the Default Settings into the current Application"},
    {37, 494, "Need to Enter a Profile by adding a profile or a segment"},
    {38, 495, "Errors in Profile : Check Error Column for Exclamation Points"},
    {39, 496, "Almost all of the full length of stroke is being used."},
    {40, 497, " There will be no stroke for switches, is this acceptable? "},
    {41, 498, "If it is not, either order longer stroke or shorten moves."},
    {42, 499, "Varnholt recommends having a 0.5 inch (12 mm) margin on both ends for switches"},
    {43, 443, "Need to select a segment"},
    {44, 501, "Exceeding Stroke on Motion"},
    {45, 502,
     "Final Velocity cannot start positive and end negative or vice versa at motion, move is "
     "not valid"},
    {46, 503, "Confirm deletion of all selected motions"},
    {47, 504, "Confirm Insertion Before SelectedSA Segments"},
    {48, 505, "Break Apart Any Highlighted Profiles"},
    {49, 506,
     "Beginning and Final Velocities of segments copied or cut must match the place where it "
     "will be placed"},
    {50, 507, "Varnholt does not offer any standard products in this configuration"},
    {51, 508, "There were no matching actuators based upon given criteria"},
    {52, 509,
     "Software or Selection criteria has changed, SelectedSA Actuator in the loading "
     "application"},
    {53, 510, "is not the same as the actuator in the same position on the list."},
    {54, 512, "Need to select a matching actuator"},
    {55, 512, "Need to select an actuator"},
    {56, 513, " Distance to move cannot be 0"},
    {57, 514, "Time to Move cannot be 0"},
    {58, 515, "Acceleration/Deceleration Time cannot be 0 and cannot be equal to move time"},
    {59, 516, "Maximum Velocity cannot be 0"},
    {60, NoFrenchText, "Constant Speed Distance cannot be 0 or be equal to move distance"},
    {61, 517,
     "Need to select a motor type for each axis except the first axis if a DKV controller for "
     "more than one axis is selected"},
    {62, 518, "Need to have at least one load or force"},
    {63, 601, "Center to Center Carrier Distance in Inches"},
    {64, NoFrenchText, "Pressure must be greater than 0"},
    {65, NoFrenchText, "Number of Cycles must be greater than 0"},
};

/// The move dialog (AllBasPrf). The pressure captions, the unit labels and the Max Speed field's
/// tooltip keep their English texts.
inline constexpr TextId AllBasPrfTexts[] = {
    {"AllBasPrf", 49, "Add/Edit Profile"},
    {"DirectionFrame", 105, "Direction"},
    {"Forward", 145, "Forward "},
    {"Reverse", 275, "Reverse "},
    {"MoveDist", 208, "Move Distance"},
    {"DistanceAvailable", 210, "Moveable Distance - "},
    {"MethodFrame", 187, " Method "},
    {"UsePrevious", 384, "Use Previous Loads and Forces"},
    {"EditPrevious", 127, "Edit or Add Load and Forces"},
    {"Done", 113, "Done"},
    {"Cancel", 128, "Cancel"},
    {"View", 387, "View Profile"},
    {"BySpeed", 79, "By Speed"},
    {"ByTime", 80, "By Time"},
    {"Loads", 180, "Loads and Forces"},
    {"PreviousMotion", 126, "Previous Motion's Final Velocity"},
    {"MaxSpeedlbl", 102, "Max Speed"},
    {"MethodSpeed(0)", 344, "Trapezoidal Profile"},
    {"MethodSpeed(1)", 345, "Triangle Profile"},
    {"MethodSpeed(2)", 89, "Constant Speed Distance"},
    {"SpeedFrame", 313, " Speed "},
    {"MethodTime(0)", 344, "Trapezoidal Profile"},
    {"MethodTime(1)", 345, "Triangle Profile"},
    {"MethodTime(2)", 28, "Accel/Decel Time"},
    {"TimeFrame", 332, " Time "},
    {"TotalTimelbl", 342, "Total Move Time"},
    {"Speedlbl", 102, "Max Speed"},
    {"MaxAccellbl", 103, "Max Acceleration"},
    {"MoveTimelbl", 209, "Move Time"},
};
inline constexpr TextId AllBasPrfTipTexts[] = {
    {"UsePrevious", 574, "This will use the previous motion's loads and forces"},
    {"EditPrevious", 575, "Edit or add loads and forces"},
    {"View", 583, "Shows what the move will look like"},
    {"MoveDistance", 582, "Distance to move during this motion only"},
};
/// The axis titles of the move dialog's chart, in French only: the velocity title is followed by
/// "  (" and the velocity unit and ")", the time title by " (s)". In English the axes have none.
inline constexpr TextId AllBasPrfVelocityAxisText = {"Profile velocity axis", 386, "Velocity"};
inline constexpr TextId AllBasPrfTimeAxisText = {"Profile time axis", 332, "Time"};
inline constexpr TextId AllBasPrfAxisTexts[] = {AllBasPrfVelocityAxisText, AllBasPrfTimeAxisText};

/// The dwell dialog (AllDwell). The pressure captions and the "s" label keep their texts.
inline constexpr TextId AllDwellTexts[] = {
    {"AllDwell", 44, "Add or Edit Dwell"},
    {"DwellTimelbl", 118, "Dwell Time"},
    {"UsePrevious", 384, "Use Existing Loads and Forces"},
    {"EditPrevious", 127, "Edit Load and Forces"},
    {"Done", 113, "Done"},
    {"Cancel", 128, "Cancel"},
    {"LoadFrame", 180, "Loads and Forces"},
};
/// In English only UsePrevious has a tooltip; in French EditPrevious gets the move dialog's one.
inline constexpr TextId AllDwellTipTexts[] = {
    {"UsePrevious", 574, "User previous motion's load and forces"},
    {"EditPrevious", 575, "Edit or add loads and forces"},
};

/// The loads and forces list (AllLoading). Both angle unit labels take the text of "Degrees".
inline constexpr TextId AllLoadingTexts[] = {
    {"AllLoading", 180, "Loads and Forces"},
    {"AddLoad", 43, "Add Load Element"},
    {"AddForce", 42, "Add Force Element"},
    {"EditIt", 119, "Edit"},
    {"DeleteIt", 101, "Delete"},
    {"Done", 113, "Done"},
    {"Other", 110, "Other"},
    {"Degrees(0)", 100, "Degrees"},
    {"Degrees(1)", 100, "Degrees"},
};

/// The header of the list's weight column (key "Load"), by unit system; the other headers are
/// not translated.
inline constexpr TextId AllLoadingEnglishColumnTexts[] = {{"Load", 176, "Loads (lbs)"}};
inline constexpr TextId AllLoadingMetricColumnTexts[] = {{"Load", 1705, "Loads (kg)"}};

/// What all eight element editors share. "Dist X", "Dist Y", "Dist Z" and the unit labels are
/// not translated.
inline constexpr TextId ElementEditorTexts[] = {
    {"DescrLabel", 76, "Brief Description"},
    {"Done", 113, "Done"},
    {"GuidesMoments", 151, "Guides to Prevent Moments"},
    {"Prevent(0)", 252, "Prevent Mx Moment"},
    {"Prevent(1)", 253, "Prevent My Moment"},
    {"Prevent(2)", 254, "Prevent Mz Moment"},
};

/// What the four force editors share, and each one's own captions.
inline constexpr TextId ForceEditorTexts[] = {
    {"DefineForceLbl", 98, "Define Force on Actuator"},
    {"ForceComment", 132, "Enter additional forces (not load) to be overcome"},
    {"ArrowMessage", 59, "Arrows show positive direction of forces and distances"},
};
inline constexpr TextId AllHUpFTexts[] = {
    {"AllHUpF", 144, "Forces "},
    {"frameCG", 97, " Define Center of Gravity "},
};
inline constexpr TextId AllHDnFTexts[] = {
    {"AllHDnF", 144, "Forces"},
    {"frameCG", 1704, " Define Center of Application "},
};
inline constexpr TextId AllSideFTexts[] = {
    {"AllSideF", 144, "Forces"},
    {"frameCG", 97, " Define Center of Gravity "},
};
inline constexpr TextId AllVertFTexts[] = {
    {"AllVertF", 144, "Forces"},
    {"frameCG", 97, " Define Center of Gravity "},
};

/// What the four load editors share, and each one's own captions. Id 60 also serves the
/// misspelt designed texts of AllHDnL and AllSideL; the vertical editor has no percentage.
inline constexpr TextId LoadEditorTexts[] = {
    {"DefineLoadActLbl", 99, "Define Load on Actuator"},
    {"frameCG", 97, " Define Center of Gravity "},
    {"ArrowMessage", 60, "Arrows show positive direction of loads and distances"},
};
inline constexpr TextId AllHUpLTexts[] = {
    {"AllHUpL", 1701, "Horizontal Mounting"},
    {"Loadlbl", 134, "Enter Wz"},
    {"PercentMessage", 3, "% of Load Supported by Actuator"},
};
inline constexpr TextId AllHDnLTexts[] = {
    {"AllHDnL", 179, "Loads"},
    {"Loadlbl", 134, "Enter Wz"},
    {"PercentMessage", 3, "% of Load Supported by Actuator"},
};
inline constexpr TextId AllSideLTexts[] = {
    {"AllSideL", 179, "Loads"},
    {"Loadlbl", 1702, "Enter Wy"},
    {"PercentMessage", 3, "% of Load Supported by Actuator"},
};
inline constexpr TextId AllVertLTexts[] = {
    {"AllVertL", 179, "Loads"},
    {"Loadlbl", 1703, "Enter Wx"},
};
/// The rating sheet (rezurActuatorSpecs), its captions. The load chart's title is followed by its
/// unit in French.
inline constexpr TextId rezurActuatorSpecsTexts[] = {
    {"WorstAt", 395, "Worst Loading At Motion Profile#:"},
    {"Done", 113, "Done"},
    {"Applbl", 58, "Application Values"},
    {"Actlbl", 40, "Actuator's Maximum Rating"},
    {"rezurActuatorSpecs", 217, "Actuator Specifications"},
};
inline constexpr TextId rezurActuatorSpecsLoadsText = {"Loads title", 179, "Loads"};
inline constexpr TextId rezurActuatorSpecsChartTexts[] = {rezurActuatorSpecsLoadsText};

/// The motion chart sheet (ViewMotion): its caption, and the axis titles of its chart, which the
/// sheet follows with their units.
inline constexpr TextId ViewMotionTexts[] = {
    {"ViewMotion", 195, "Motion Data"},
};
inline constexpr TextId ViewMotionTimeAxisText = {"Profile time axis", 332, "Time"};
inline constexpr TextId ViewMotionVelocityAxisText = {"Profile velocity axis", 386, "Velocity"};
inline constexpr TextId ViewMotionAxisTexts[] = {ViewMotionTimeAxisText,
                                                 ViewMotionVelocityAxisText};

/// The insert command's choice (InsertWhat): its question and its three buttons.
inline constexpr TextId InsertWhatTexts[] = {
    {"Insertlbl", 418, "Insert What?"},
    {"Choose_0", 258, "Profile"},
    {"Choose_1", 295, "Segment"},
    {"Choose_2", 118, "Dwell"},
};

/// The motion animation (AllTestPrf). The tick caption is text 222 followed by " 1 inch" or
/// " 100 mm" by unit system; in English it keeps "One tick is one inch" or "One Tick is 100 mm".
inline constexpr TextId AllTestPrfTexts[] = {
    {"AllTestPrf", 327, "Test Profile"},
    {"Begin", 70, "Begin"},
    {"Stopit", 319, "Stop"},
    {"Done", 113, "Done"},
    {"Elapsedlbl", 123, "Elapsed Time"},
};
inline constexpr TextId AllTestPrfTickText = {"TickMessage", 222, "One tick is"};
inline constexpr TextId AllTestPrfTickTexts[] = {AllTestPrfTickText};

/// The quote report (AllReport): its caption and the captions of its labels. The other texts of
/// the page stay English.
inline constexpr TextId AllReportTexts[] = {
    {"DateLbl", 96, "Date:"},
    {"Filelbl", 326, "File:"},
    {"Distributorlbl", 112, "Distributor"},
    {"Customerlbl", 94, "Customer"},
    {"Quotelbl", 263, "Quote Expires:"},
    {"Config", 88, "Configurator: "},
    {"ListPrice", 175, "Price:"},
    {"Options", 266, "Option"},
    {"DescriptionList", 322, "Description"},
    {"AllReport", 309, "Sizing Report"},
};

/// The sizing options dialog (SizingOptions): its caption, labels, yes/no field and button.
inline constexpr TextId SizingOptionsTexts[] = {
    {"Displaylbl", 400, "Display the first "}, {"Done", 113, "Done"},
    {"Matchlbl", 401, "Matching Actuators"},   {"DisplayFailed", 402, "Display Failed Actuators"},
    {"SizingOptions", 403, "Sorting Options"},
};

/// The about box (ElAbout): its caption and the caption of its link to the maker's web site.
inline constexpr TextId ElAboutCaptionText = {"ElAbout", 522, "About Quorvane"};
inline constexpr TextId ElAboutLinkText = {"ToProduct", 521, "Click to Varnholt Web Site"};
inline constexpr TextId ElAboutTexts[] = {ElAboutCaptionText, ElAboutLinkText};

/// The motion report (PrintMotion): its caption and heading, and the titles of its table's
/// columns, which the page follows with their units.
inline constexpr TextId PrintMotionTexts[] = {
    {"PrintMotion", 195, "Motion Data"},
    {"Motionlbl", 196, "Motion Data Based upon Segment in Motion Profile"},
};
inline constexpr TextId PrintMotionColumnTexts[] = {
    {"Segment Number column", 296, "Segment Number"},
    {"Acceleration column", 29, "Acceleration"},
    {"Ending Velocity column", 125, "Ending Velocity"},
    {"Time column", 332, "Time"},
    {"Distance Moved column", 109, "Distance Moved"},
    {"Absolute Distance column", 22, "Absolute Distance"},
    {"Absolute Time column", 23, "Absolute Time"},
};

/// The loads report (PrintLoads): its caption and heading, and the titles of the table's
/// columns 0, 1, 2 and 9; the load's title is followed by its unit. Text 176 carries the
/// inch-pound unit ("Loads (lbs)" of the loads list), so a Metric table takes the load's title
/// from text 1705 instead.
inline constexpr TextId PrintLoadsTexts[] = {
    {"PrintLoads", 195, "Motion Data"},
    {"Motionlbl", 181, "Loads and Forces Based upon Motion Profile"},
};
inline constexpr TextId PrintLoadsColumnTexts[] = {
    {"Profile # column", 259, "Profile #"},
    {"Segments column", 297, "Segments"},
    {"Load column", 176, "Load"},
    {"Description column", 322, "Description"},
};
inline constexpr TextId PrintLoadsMetricLoadText = {"Load column", 1705, "Load"};
inline constexpr TextId PrintLoadsMetricTexts[] = {PrintLoadsMetricLoadText};

/// One window's table of French text ids.
struct TextTable {
    const char* Window;
    std::span<const TextId> Texts;
};

/// Every window's table.
inline std::span<const TextTable> AllTextTables() {
    static constexpr TextTable tables[] = {
        {"PnMDIForm", PnMDIFormTexts},
        {"PnMDIForm title", WindowTitleTexts},
        {"AllAdvPrf", AllAdvPrfTexts},
        {"AllAdvPrf tips, axes and columns", AllAdvPrfMoreTexts},
        {"AllBasPrf", AllBasPrfTexts},
        {"AllBasPrf tooltips", AllBasPrfTipTexts},
        {"AllBasPrf chart", AllBasPrfAxisTexts},
        {"AllDwell", AllDwellTexts},
        {"AllDwell tooltips", AllDwellTipTexts},
        {"AllLoading", AllLoadingTexts},
        {"AllLoading English columns", AllLoadingEnglishColumnTexts},
        {"AllLoading Metric columns", AllLoadingMetricColumnTexts},
        {"element editors", ElementEditorTexts},
        {"force editors", ForceEditorTexts},
        {"AllHUpF", AllHUpFTexts},
        {"AllHDnF", AllHDnFTexts},
        {"AllSideF", AllSideFTexts},
        {"AllVertF", AllVertFTexts},
        {"load editors", LoadEditorTexts},
        {"AllHUpL", AllHUpLTexts},
        {"AllHDnL", AllHDnLTexts},
        {"AllSideL", AllSideLTexts},
        {"AllVertL", AllVertLTexts},
        {"rezurActuatorSpecs", rezurActuatorSpecsTexts},
        {"rezurActuatorSpecs charts", rezurActuatorSpecsChartTexts},
        {"ViewMotion", ViewMotionTexts},
        {"ViewMotion chart", ViewMotionAxisTexts},
        {"InsertWhat", InsertWhatTexts},
        {"AllTestPrf", AllTestPrfTexts},
        {"AllTestPrf tick caption", AllTestPrfTickTexts},
        {"AllReport", AllReportTexts},
        {"SizingOptions", SizingOptionsTexts},
        {"ElAbout", ElAboutTexts},
        {"PrintMotion", PrintMotionTexts},
        {"PrintMotion columns", PrintMotionColumnTexts},
        {"PrintLoads", PrintLoadsTexts},
        {"PrintLoads columns", PrintLoadsColumnTexts},
        {"PrintLoads Metric load column", PrintLoadsMetricTexts},
    };
    return tables;
}

}  // namespace veldrin
