#pragma once
// Unit conversions and the small helpers the whole program shares.
//
// The sizing engine works in inch-pound units; a Metric application's values are converted on
// the way in and back for display. The factors of a pair are not exact inverses (25.4 and
// 0.03937, 4.4484 and 0.2248, ...): each direction has its own function and a value converted
// there and back comes back slightly changed. Never use the reciprocal of the other direction.

#include <QString>

namespace veldrin {

struct ProfileSegment;
struct SizingResult;

float NmToLbfIn(float value);     // N-m to lbf-in: x 0.7376 x 12
float BarToPsi(float value);      // bar to psi: x 14.5
float InToMm(float value);        // in to mm: x 25.4
float MmToIn(float value);        // mm to in: x 0.03937
float LbfInToNm(float value);     // lbf-in to N-m: x 0.1129842
float KgToLb(float value);        // kg to lb: x 2.20462
float NToLbf(float value);        // N to lbf: x 0.2248
float LbfToN(float value);        // lbf to N: x 4.4484
float WeightToMass(float value);  // weight in lb to mass in lb-s^2/in: / 386.4
double LbToKg(float value);       // lb to kg: x 0.45359, kept as a double

/// Fills Units with the captions and constants of the unit system in Settings: "Metric" gives
/// the Metric set, every other text the English one.
void SetUnitLabels();

/// Pressure lost in the ports, psi, for a velocity in in/s and a bore in in.
float PressureLoss(float velocity, float bore);
/// The two factors of PressureLoss, which is BoreLossCoefficient(bore) x VelocityLossTerm(velocity)
/// rounded to a single: the coefficient of the bore and (1.2 |v|)^1.5.
double BoreLossCoefficient(float bore);
double VelocityLossTerm(float velocity);

/// Moving mass of a segment's loads: the whole weight of every load (the carried percentage is
/// not applied), divided by 386 in English units (lb-s^2/in), unchanged in Metric (kg).
float SegmentLoadMass(int seg);

/// Sum of the x components of a segment's external forces, in the unit they were entered in.
float SegmentAppliedForce(int seg);

/// The two sums behind SegmentLoadMass and SegmentAppliedForce, for a segment held anywhere: the
/// weights of its load elements (lb or kg, nothing divided) and the x components of its force
/// elements (lbf or N).
float LoadWeightSum(const ProfileSegment& s);
float AppliedForceSum(const ProfileSegment& s);

/// The program folder, where the database files, "Settings.Txt" and the installation file live:
/// the folder set with SetProgramFolder, else the running program's folder
/// (QCoreApplication::applicationDirPath), else (no application object, as in the core tests)
/// the current folder.
QString ProgramFolder();
/// Makes `folder` the program folder; an empty text goes back to the program's own folder.
void SetProgramFolder(const QString& folder);
/// The path of a file in the program folder.
QString ProgramFile(const QString& fileName);

/// Where a page or dialog goes when it opens, in twips.
struct FormPlacement {
    double Left = 0;
    double Top = 0;
};

/// Centres a window horizontally and puts it a fifth of the free height below the top of the
/// screen; a window taller than 6400 twips on a screen at most 7200 high goes to the top edge.
/// Neither edge is ever placed above or left of the screen, so the title bar stays in reach.
FormPlacement CenterFormPlacement(double screenWidth, double screenHeight, double formWidth,
                                  double formHeight);

/// The result of the row last clicked on the results page, Results(CurSegment), or nullptr when
/// CurSegment names none of Results(0 To ResultCount). CurSegment is shared with the profile
/// editor and its dialogs, which use it as a segment index, so it may be stale: every reader of
/// the clicked result goes through here.
const SizingResult* CurSegmentResult();

}  // namespace veldrin
