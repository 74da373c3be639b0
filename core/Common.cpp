/*
 * Holds the unit conversions with fixed factors, the captions and constants of the chosen unit
 * system, and the pressure loss in the ports, worked out from a bore table and a velocity term. It
 * also sums a segment's load elements, finds the program folder, places windows and guards access
 * to the clicked result. It reads and writes the shared globals Settings, Units, Segments,
 * Results, CurSegment and ResultCount. SetUnitLabels must run again after Settings.UnitSystem
 * changes, or Units keeps the old captions.
 */
#include "core/Common.h"

#include <QCoreApplication>
#include <QDir>
#include <algorithm>
#include <cmath>

#include "core/State.h"

namespace veldrin {
namespace {

// The product is formed in double and rounded to a float once: InToMm(2) gives 50.8.
float Times(float value, double factor) { return static_cast<float>(value * factor); }

// A function-local static starts out empty, and an empty folder means that ProgramFolder falls
// back to its defaults.
QString& ProgramFolderSetting() {
    static QString folder;
    return folder;
}

}  // namespace

// The two factors give 8.8512 lbf-in per N-m.
float NmToLbfIn(float value) { return static_cast<float>(value * 0.7376 * 12.0); }
float BarToPsi(float value) { return Times(value, 14.5); }
float InToMm(float value) { return Times(value, 25.4); }
float MmToIn(float value) { return Times(value, 0.03937); }
float LbfInToNm(float value) { return Times(value, 0.1129842); }
float KgToLb(float value) { return Times(value, 2.20462); }
float NToLbf(float value) { return Times(value, 0.2248); }
float LbfToN(float value) { return Times(value, 4.4484); }
// 386.4 is gravity in in/s^2, so a weight of 386.4 lb gives a mass of 1.0.
float WeightToMass(float value) { return static_cast<float>(value / 386.4); }
double LbToKg(float value) { return value * 0.45359; }

void SetUnitLabels() {
    // The match is exact and case-sensitive; any other text, "metric" included, gets the English
    // set.
    if (Settings.UnitSystem == QLatin1String("Metric")) {
        Units.LengthUnit = QStringLiteral("mm");
        Units.WeightUnit = QStringLiteral("kg");
        Units.MomentUnit = QStringLiteral("N-m");
        Units.PressureUnit = QStringLiteral("bars");
        Units.ForceUnit = QStringLiteral("N");
        Units.Modulus = 73084427308.0;  // Pa
        Units.Gravity = 9.8f;           // m/s^2
        Units.VelocityUnit = QStringLiteral("mm/s");
        Units.FlowUnit = QStringLiteral("sccm");
        Units.AccelUnit = QStringLiteral("mm/s^2");
    } else {
        Units.LengthUnit = QStringLiteral("in");
        Units.WeightUnit = QStringLiteral("lb");
        Units.MomentUnit = QStringLiteral("lbin");
        Units.PressureUnit = QStringLiteral("psi");
        Units.ForceUnit = QStringLiteral("lbf");
        Units.Modulus = 10600000.0;  // psi
        Units.Gravity = 386.4f;      // in/s^2
        Units.VelocityUnit = QStringLiteral("in/s");
        Units.FlowUnit = QStringLiteral("scfm");
        Units.AccelUnit = QStringLiteral("in/s^2");
    }
}

double BoreLossCoefficient(float bore) {
    // Loss coefficients by bore, matched exactly; any other bore takes 0.008.
    struct BoreLoss {
        float bore;
        double k;
    };
    static constexpr BoreLoss table[] = {{0.5f, 0.075},   {0.625f, 0.016}, {1.0f, 0.019},
                                         {1.25f, 0.0065}, {1.5f, 0.002},   {2.0f, 0.006},
                                         {2.5f, 0.006},   {3.0f, 0.027},   {4.0f, 0.011}};
    for (const BoreLoss& row : table) {
        // The match is an exact float comparison: a bore of 1.0 gets 0.019, but 1.01 falls through
        // to 0.008.
        if (bore == row.bore) return row.k;
    }
    return 0.008;
}

double VelocityLossTerm(float velocity) {
    // The absolute value makes the direction of travel irrelevant: v = 10 gives 12^1.5 ≈ 41.57.
    return std::pow(1.2 * std::fabs(static_cast<double>(velocity)), 1.5);
}

float PressureLoss(float velocity, float bore) {
    // For a bore of 1.0 at 10 in/s the loss is 0.019 × 41.57 ≈ 0.79 psi.
    return static_cast<float>(BoreLossCoefficient(bore) * VelocityLossTerm(velocity));
}

float LoadWeightSum(const ProfileSegment& s) {
    float sum = 0;
    // The bound is inclusive; a LoadCount of -1 gives 0. at() throws std::out_of_range when
    // LoadList holds fewer than LoadCount + 1 elements.
    for (int i = 0; i <= s.LoadCount; ++i) {
        const LoadElement& e = s.LoadList.at(static_cast<std::size_t>(i));
        if (e.IsLoad) sum += e.Load;
    }
    return sum;
}

float AppliedForceSum(const ProfileSegment& s) {
    float sum = 0;
    for (int i = 0; i <= s.LoadCount; ++i) {
        const LoadElement& e = s.LoadList.at(static_cast<std::size_t>(i));
        // Only force elements count, and only their x component.
        if (!e.IsLoad) sum += e.Fx;
    }
    return sum;
}

float SegmentLoadMass(int seg) {
    const float sum = LoadWeightSum(Segments.at(static_cast<std::size_t>(seg)));
    // English divides by 386; Metric, and any other unit text, returns the weight unchanged.
    if (Settings.UnitSystem == QLatin1String("English")) return static_cast<float>(sum / 386.0);
    return sum;
}

float SegmentAppliedForce(int seg) {
    return AppliedForceSum(Segments.at(static_cast<std::size_t>(seg)));
}

QString ProgramFolder() {
    if (!ProgramFolderSetting().isEmpty()) return ProgramFolderSetting();
    if (QCoreApplication::instance()) return QCoreApplication::applicationDirPath();
    return QDir::currentPath();
}

void SetProgramFolder(const QString& folder) { ProgramFolderSetting() = folder; }

QString ProgramFile(const QString& fileName) { return QDir(ProgramFolder()).filePath(fileName); }

FormPlacement CenterFormPlacement(double screenWidth, double screenHeight, double formWidth,
                                  double formHeight) {
    FormPlacement p;
    // A screen 9000 high with a form 4000 high gives Top = 1000. A form 7000 high goes to 0 on a
    // screen 7000 high, but to 200 on one 8000 high.
    if (formHeight > 6400 && screenHeight <= 7200) {
        p.Top = 0;
    } else {
        p.Top = (screenHeight - formHeight) / 5;
    }
    p.Left = (screenWidth - formWidth) / 2;
    // A window larger than the screen would get a negative offset; it is held at 0 instead.
    p.Top = std::max(p.Top, 0.0);
    p.Left = std::max(p.Left, 0.0);
    return p;
}

const SizingResult* CurSegmentResult() {
    // Checking against both ResultCount and the size of Results means that a ResultCount larger
    // than Results never indexes past its end.
    if (CurSegment < 0 || CurSegment > ResultCount) return nullptr;
    if (static_cast<std::size_t>(CurSegment) >= Results.size()) return nullptr;
    return &Results[static_cast<std::size_t>(CurSegment)];
}

}  // namespace veldrin
