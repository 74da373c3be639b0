/*
 * Writes one application with its motion profile as lines of items and reads either file layout
 * back, then moves the result into the program-wide state. ApplicationFileText and WriteSegment
 * emit items in one fixed sequence, and ApplicationReader consumes that sequence item by item, so
 * the writer and ReadCurrentLayout must change together. Reading fills a separate
 * ApplicationFileContents and stops with a FileItemError at the first bad item;
 * ReadApplicationFile turns that into false and a message. LoadApplication commits only after a
 * whole file reads and converts an older file's single move into a profile. It then opens the
 * stored step's page before taking the change-test snapshot; SaveApplication checks the format's
 * limits before anything is written.
 */
#include "core/ApplicationFile.h"

#include <algorithm>
#include <array>
#include <optional>

#include "core/ChangeTest.h"
#include "core/Common.h"
#include "core/FileItems.h"
#include "core/LanguageText.h"
#include "core/MainWindowLink.h"
#include "core/NumberText.h"
#include "core/ProfileBuilder.h"
#include "core/State.h"
#include "core/TextIds.h"

namespace veldrin {
namespace {

const QString kVersionText = QStringLiteral("Pneumatic Version 3.1");
const QString kFutureUse = QStringLiteral("future use");
const QString kEnglish = QStringLiteral("English");
const QString kMetric = QStringLiteral("Metric");

// Far beyond any application (a megabyte holds thousands of segments with their loads); a
// larger file is not an application file, and is refused before it is read into memory.
constexpr qint64 kLargestFile = qint64(64) << 20;

/// The largest last index of a list the file holds: a 16-bit integer.
constexpr int kLargestLastIndex = 32767;

/// A last index as the file holds it: -1 (empty) to the 16-bit limit.
int WrittenLast(int last) { return std::clamp(last, -1, kLargestLastIndex); }

// Builds the per-element item name used in error messages, the name followed by the index in
// parentheses, so a failure inside an array points at the element.
QString Indexed(QStringView name, std::size_t i) {
    return QStringLiteral("%1(%2)").arg(name).arg(NumberText(static_cast<int>(i)));
}

// ----- writing -----

void WriteSegment(FileItemWriter& w, const ProfileSegment& s) {
    // Three lines of segment fields come before the element blocks, and each element takes four
    // lines. This sequence must match ReadSegment item for item, because the reader takes items
    // strictly in order.
    w.Flag(s.ByTime)
        .Single(s.MaxVelocity)
        .Single(s.MoveDistance)
        .Single(s.SegmentDistance)
        .Single(s.DwellTime)
        .EndLine();
    w.Single(s.FinalVelocity).Flag(s.IsMotion).Single(s.AccDecOrConstDist).Single(s.Accel);
    w.EndLine();
    // The clamped last index is written as the count and also bounds the loop below, so the count
    // line and the number of element blocks agree.
    const int lastLoad = WrittenLast(s.LoadCount);
    w.Integer(s.Method)
        .Integer(lastLoad)
        .Flag(s.IsSelected)
        .Single(s.MoveTime)
        .Single(s.PortPressure)
        .EndLine();
    for (int i = 0; i <= lastLoad; ++i) {
        const LoadElement& e = ElementOrEmpty(s.LoadList, i);
        w.Single(e.Load).Single(e.CGX).Single(e.CGY).Single(e.CGZ).EndLine();
        w.Single(e.Fx).Single(e.Fy).Single(e.Fz).EndLine();
        w.Flag(e.IsLoad).Single(e.PercentLoad);
        // All Prevent entries follow IsLoad and PercentLoad on the same line; ReadIntegers reads
        // back exactly the array's fixed size.
        for (int p : e.Prevent) w.Integer(p);
        w.EndLine();
        w.Text(e.Descr).EndLine();
    }
}

// ----- reading -----

/// Reads the items of either layout into an ApplicationFileContents.
class ApplicationReader final {
public:
    // c is the caller's contents and a is its App, so every field read lands directly in the
    // caller's object; a file that fails partway leaves that object partly filled.
    ApplicationReader(const QString& text, ApplicationFileContents& contents)
        : r(text), c(contents), a(contents.App) {}

    void Read() {
        QString version;
        // A failure on the very first item is reported as not being an application file at all,
        // with the reader's own problem after that prefix; the error is then rethrown.
        try {
            version = r.Text(u"version text");
        } catch (FileItemError& e) {
            e.Problem = QStringLiteral("not an application file: ") + e.Problem;
            throw;
        }
        c.UnitSystem = r.Text(u"unit system");
        if (c.UnitSystem != kEnglish && c.UnitSystem != kMetric) {
            // FailLastItem reports the fault at the unit-system item just read. The check runs
            // before any layout is chosen, so a file with neither unit system stops here.
            r.FailLastItem(u"unit system",
                           QStringLiteral("the unit system is neither \"English\" nor \"Metric\""));
        }
        // Example: "Pneumatic Version 3.1" gives 3.1f and the current layout. A text whose number
        // is lower, or that has no number, takes the older layout followed by conversion.
        c.CurrentLayout = ApplicationFileVersion(version) >= 3.1f;
        if (c.CurrentLayout) {
            ReadCurrentLayout();
        } else {
            ReadOlderLayout();
            ConvertOlderLayout();
        }
    }

private:
    void ReadCurrentLayout() {
        ReadStrokeToDateSized();
        a.DeflectionLimit = r.Single(u"DeflectionLimit");
        ReadExtraTNutQtyToTaperedPorts();
        a.FurthestStep = r.Integer(u"FurthestStep");
        ReadAlignShocksToQuoteText();
        a.StrokeUsed = r.Single(u"StrokeUsed");
        a.WhichEndUp = r.Integer(u"WhichEndUp");
        c.LastSegment = r.LastIndex(u"LastSegment");
        // The lists grow as their items are read, never ahead of them from a count.
        c.Segments.clear();
        for (int i = 0; i <= c.LastSegment; ++i) c.Segments.push_back(ReadSegment(i));
        // Clearing the context keeps errors in the closing lines from naming the last segment or
        // element.
        r.SetContext({});
        // The three closing lines are read and discarded, one for each "future use" line the
        // writer adds; a file without them fails here.
        for (int i = 0; i < 3; ++i) r.Text(u"closing line");
    }

    void ReadOlderLayout() {
        // The older layout shares the opening block. In place of FurthestStep, the profile and the
        // closing lines, it holds the single-move fields read below.
        ReadStrokeToDateSized();
        a.LegacyVelocity = r.Single(u"LegacyVelocity");
        a.LegacyFlag = r.Flag(u"LegacyFlag");
        ReadSingles(a.LegacyForcePoint, u"LegacyForcePoint");
        ReadSingles(a.LegacyForce, u"LegacyForce");
        ReadSingles(a.LegacyLoadCG, u"LegacyLoadCG");
        a.LegacyLoad = r.Single(u"LegacyLoad");
        ReadSingles(a.LegacyLoadComponents, u"LegacyLoadComponents");
        ReadSingles(a.LegacyLoad2CG, u"LegacyLoad2CG");
        a.LegacyLoad2 = r.Single(u"LegacyLoad2");
        a.LegacyReserved = r.Single(u"LegacyReserved");
        a.DeflectionLimit = r.Single(u"DeflectionLimit");
        ReadIntegers(a.LegacyIntegers, u"LegacyIntegers");
        for (std::size_t i = 0; i < a.LegacyFlags.size(); ++i) {
            a.LegacyFlags[i] = r.Flag(Indexed(u"LegacyFlags", i));
        }
        ReadExtraTNutQtyToTaperedPorts();
        // These three numbers, and the three texts at the end, are read only to move past them.
        for (int i = 0; i < 3; ++i) r.Single(u"unused number");
        ReadAlignShocksToQuoteText();
        for (int i = 0; i < 3; ++i) r.Text(u"unused text");
    }

    // Lines 3 to 16 of the current layout, which the older layout holds too.
    void ReadStrokeToDateSized() {
        a.Stroke = r.Single(u"Stroke");
        a.Orientation = r.Integer(u"Orientation");
        a.LegacyPressure = r.Single(u"LegacyPressure");
        a.CyclesPerHour = r.Single(u"CyclesPerHour");
        a.LegacyBySpeed = r.Flag(u"LegacyBySpeed");
        a.Description = r.Text(u"Description");
        a.Customer = r.Text(u"Customer");
        a.Distributor = r.Text(u"Distributor");
        a.Reference = r.Text(u"Reference");
        a.Engineer = r.Text(u"Engineer");
        a.ConfigString = r.Text(u"ConfigString");
        a.TotalPrice = r.Single(u"TotalPrice");
        a.LastPart = r.LastIndex(u"LastPart");
        a.DateSized = r.DateTime(u"DateSized");
    }

    // From ExtraTNutQty to TaperedPorts, the switch entries included.
    void ReadExtraTNutQtyToTaperedPorts() {
        a.ExtraTNutQty = r.Integer(u"ExtraTNutQty");
        a.InclineAngle = r.Single(u"InclineAngle");
        a.TiltAngle = r.Single(u"TiltAngle");
        a.TubeSupportQty = r.Integer(u"TubeSupportQty");
        a.FloatMountChosen = r.Integer(u"FloatMountChosen");
        a.FootMountQty = r.Integer(u"FootMountQty");
        a.MountPlateQty = r.Integer(u"MountPlateQty");
        a.PortLeft = r.Flag(u"PortLeft");
        a.PortRight = r.Flag(u"PortRight");
        a.SingleEndPort = r.Flag(u"SingleEndPort");
        a.SelectedRow = r.Integer(u"SelectedRow");
        ReadIntegers(a.CarrierSelected, u"CarrierSelected");
        a.AuxUseDefaultDist = r.Flag(u"AuxUseDefaultDist");
        a.AuxCarrierDist = r.Single(u"AuxCarrierDist");
        a.DualUseDefaultDist = r.Flag(u"DualUseDefaultDist");
        a.DualCarrierDist = r.Single(u"DualCarrierDist");
        a.AuxWithPiston = r.Flag(u"AuxWithPiston");
        a.ShockLightHeavy = r.Flag(u"ShockLightHeavy");
        a.ShockHardwareOnly = r.Flag(u"ShockHardwareOnly");
        a.ShockNone = r.Flag(u"ShockNone");
        a.RigidShockQty = r.Integer(u"RigidShockQty");
        a.AdjShockQty = r.Integer(u"AdjShockQty");
        a.ReservedInteger = r.Integer(u"ReservedInteger");
        // Stored as -1 or 0, while the writer saves any nonzero value as a set flag, so a saved 5
        // comes back as -1.
        a.ReservedFlag = r.Flag(u"ReservedFlag") ? -1 : 0;
        a.LastSwitch = r.LastIndex(u"LastSwitch");
        a.SwitchEntries.clear();
        for (int i = 0; i <= a.LastSwitch; ++i) {
            // Switches are counted from 1 in the error context, so index 0 is reported as the
            // first switch.
            r.SetContext(QStringLiteral("switch %1, ").arg(NumberText(i + 1)));
            SwitchEntry e;
            e.LeadType = r.Integer(u"LeadType");
            e.SwitchType = r.Integer(u"SwitchType");
            a.SwitchEntries.push_back(e);
        }
        // Cleared so that MagnetType and the items after it are not reported as part of the last
        // switch.
        r.SetContext({});
        a.MagnetType = r.Integer(u"MagnetType");
        ReadIntegers(a.SeriesSelected, u"SeriesSelected");
        a.TaperedPorts = r.Flag(u"TaperedPorts");
    }

    // From AlignShocks to QuoteText.
    void ReadAlignShocksToQuoteText() {
        a.AlignShocks = r.Integer(u"AlignShocks");
        a.QuoteExpires = r.DateTime(u"QuoteExpires");
        a.ModifiedStandard = r.Integer(u"ModifiedStandard");
        a.PriceAdjustDescr = r.Text(u"PriceAdjustDescr");
        a.PriceAdjustment = r.Single(u"PriceAdjustment");
        a.WizardStep = r.Integer(u"WizardStep");
        a.ReservedSingle = r.Single(u"ReservedSingle");
        a.LatestActuatorText = r.Text(u"LatestActuatorText");
        a.MetricActuator = r.Integer(u"MetricActuator");
        ReadSingles(a.LegacyDwell, u"LegacyDwell");
        a.QuoteText = r.Text(u"QuoteText");
    }

    ProfileSegment ReadSegment(int index) {
        // Segments and elements are counted from 1 in the context. An element's context extends
        // its segment's, so an error names both.
        const QString context = QStringLiteral("segment %1, ").arg(NumberText(index + 1));
        r.SetContext(context);
        ProfileSegment s;
        s.ByTime = r.Flag(u"ByTime");
        s.MaxVelocity = r.Single(u"MaxVelocity");
        s.MoveDistance = r.Single(u"MoveDistance");
        s.SegmentDistance = r.Single(u"SegmentDistance");
        s.DwellTime = r.Single(u"DwellTime");
        s.FinalVelocity = r.Single(u"FinalVelocity");
        s.IsMotion = r.Flag(u"IsMotion");
        s.AccDecOrConstDist = r.Single(u"AccDecOrConstDist");
        s.Accel = r.Single(u"Accel");
        s.Method = r.Integer(u"Method");
        // LoadCount is the last element index, not a count: -1 means no elements, and the loop
        // below runs LoadCount + 1 times.
        s.LoadCount = r.LastIndex(u"LoadCount");
        s.IsSelected = r.Flag(u"IsSelected");
        s.MoveTime = r.Single(u"MoveTime");
        s.PortPressure = r.Single(u"PortPressure");
        for (int i = 0; i <= s.LoadCount; ++i) {
            r.SetContext(context + QStringLiteral("element %1, ").arg(NumberText(i + 1)));
            LoadElement e;
            e.Load = r.Single(u"Load");
            e.CGX = r.Single(u"CGX");
            e.CGY = r.Single(u"CGY");
            e.CGZ = r.Single(u"CGZ");
            e.Fx = r.Single(u"Fx");
            e.Fy = r.Single(u"Fy");
            e.Fz = r.Single(u"Fz");
            e.IsLoad = r.Flag(u"IsLoad");
            e.PercentLoad = r.Single(u"PercentLoad");
            ReadIntegers(e.Prevent, u"Prevent");
            e.Descr = r.Text(u"Descr");
            s.LoadList.push_back(e);
        }
        return s;
    }

    template <std::size_t N>
    void ReadSingles(std::array<float, N>& values, QStringView name) {
        // Each element is read as its own item named by Indexed. N comes from the array type, so
        // the struct fixes how many items are read.
        for (std::size_t i = 0; i < N; ++i) values[i] = r.Single(Indexed(name, i));
    }

    template <std::size_t N>
    void ReadIntegers(std::array<int, N>& values, QStringView name) {
        for (std::size_t i = 0; i < N; ++i) values[i] = r.Integer(Indexed(name, i));
    }

    // An older-layout file describes one move, optionally followed by a dwell, with up to two
    // loads and one external force acting throughout; it becomes a profile of those segments.
    void ConvertOlderLayout() {
        // Example: a load of 5, a second load of 0 and a force of (0, 10, 0) give two elements,
        // the load and the force, so lastLoad is 1. With no positive load and no positive force
        // component, the list is empty and lastLoad is -1.
        std::vector<LoadElement> elements;
        const auto addLoad = [&elements](float weight, const std::array<float, 3>& cg) {
            LoadElement e;
            e.IsLoad = true;
            e.Load = weight;
            e.CGX = cg[0];
            e.CGY = cg[1];
            e.CGZ = cg[2];
            e.PercentLoad = 100;  // the actuator carries the whole load, as a new load does
            elements.push_back(e);
        };
        // A weight of zero or less means that load is absent. The force is kept only when some
        // component is positive; its point of action goes into the element's CG fields, and IsLoad
        // keeps its default.
        if (a.LegacyLoad > 0) addLoad(a.LegacyLoad, a.LegacyLoadCG);
        if (a.LegacyLoad2 > 0) addLoad(a.LegacyLoad2, a.LegacyLoad2CG);
        if (std::any_of(a.LegacyForce.begin(), a.LegacyForce.end(),
                        [](float f) { return f > 0; })) {
            LoadElement e;
            e.Fx = a.LegacyForce[0];
            e.Fy = a.LegacyForce[1];
            e.Fz = a.LegacyForce[2];
            e.CGX = a.LegacyForcePoint[0];
            e.CGY = a.LegacyForcePoint[1];
            e.CGZ = a.LegacyForcePoint[2];
            elements.push_back(e);
        }
        const int lastLoad = static_cast<int>(elements.size()) - 1;

        ProfileSegment move;
        move.IsMotion = true;
        // A set LegacyBySpeed means the move was given by speed, so ByTime is its opposite.
        move.ByTime = !a.LegacyBySpeed;
        move.MaxVelocity = a.LegacyVelocity;
        move.MoveDistance = a.Stroke;
        move.MoveTime = a.LegacyMoveTime;
        move.PortPressure = a.LegacyPressure;
        move.LoadList = elements;
        move.LoadCount = lastLoad;
        // assign replaces any segments already in contents, leaving exactly the move.
        c.Segments.assign(1, move);

        // A dwell follows only when the first dwell time is positive. It takes the move's pressure
        // and its own copy of the same elements, so later edits to one segment's loads do not
        // reach the other.
        if (a.LegacyDwell[0] > 0) {
            ProfileSegment dwell;
            dwell.MoveTime = a.LegacyDwell[0];
            dwell.PortPressure = a.LegacyPressure;
            dwell.LoadList = elements;
            dwell.LoadCount = lastLoad;
            c.Segments.push_back(dwell);
        }
        // Ends at 0, or at 1 when a dwell was added.
        c.LastSegment = static_cast<int>(c.Segments.size()) - 1;
    }

    FileItemReader r;
    ApplicationFileContents& c;
    ApplicationData& a;
};

/// Opens the page of the stored step through the main window's Program Flow.
// The steps a stored WizardStep reopens are the orientation, profile and sizing steps; any other
// step reopens the results page, marked so that it sizes again and keeps the stored selection
// (current layout), or marked as an older file, which sizes again with no row chosen. Opening no
// page would leave the page shown with the previous application on it, its commands acting on
// the one just opened.
void OpenStoredStep(bool currentLayout) {
    switch (AppData.WizardStep) {
        case OrientationStep:
            MainWindow().mnuOrientation_Click();
            break;
        case ProfileStep:
            MainWindow().mnuProfile_Click();
            break;
        case SizingStep:
            MainWindow().mnuSizing_Click();
            break;
        default:
            if (currentLayout) {
                // The stored step is parked in OpenedFileStep only for the duration of the
                // mnuSizing_Click call, while WizardStep holds the file-load marker; resetting it
                // to -1 afterwards means a later sizing opened from the menu finds none.
                OpenedFileStep = AppData.WizardStep;
                AppData.WizardStep = FileLoadMarker;
                MainWindow().mnuSizing_Click();
                OpenedFileStep = -1;
            } else {
                AppData.WizardStep = OlderFileMarker;
                MainWindow().mnuSizing_Click();
            }
            break;
    }
}

QString TitleWithFile(const QString& title, const QString& fileName) {
    return title + QStringLiteral(" - ") + fileName;
}

}  // namespace

// Always the English text; SaveApplication translates it for French, and LoadApplication uses it
// as it is.
QString ProgramTitle() { return QString::fromLatin1(WindowTitleText.English); }

float ApplicationFileVersion(const QString& versionText) {
    const qsizetype word = versionText.indexOf(QLatin1String("Version"));
    // Example: in "Pneumatic Version 3.1" the word starts at index 10, so reading begins at index
    // 18, past the word and its following space, and gives 3.1.
    const qsizetype from = word >= 0 ? word + 8 : 7;
    return static_cast<float>(LeadingNumber(versionText.mid(from)));
}

QByteArray ApplicationFileText(const QString& unitSystem, const ApplicationData& a,
                               const std::vector<ProfileSegment>& segments, int lastSegment) {
    // Writes items in exactly the order ReadCurrentLayout reads them. That order is the shared
    // opening block, then DeflectionLimit and the ExtraTNutQty-to-TaperedPorts block. After them
    // come FurthestStep, the AlignShocks-to-QuoteText block, StrokeUsed, WhichEndUp and the
    // profile.
    FileItemWriter w;
    w.Text(kVersionText).EndLine();
    w.Text(unitSystem == kMetric ? kMetric : kEnglish).EndLine();
    w.Single(a.Stroke).EndLine();
    w.Integer(a.Orientation).EndLine();
    w.Single(a.LegacyPressure).EndLine();
    w.Single(a.CyclesPerHour).EndLine();
    w.Flag(a.LegacyBySpeed).EndLine();
    w.Text(a.Description).EndLine();
    w.Text(a.Customer).EndLine();
    w.Text(a.Distributor).EndLine();
    w.Text(a.Reference).EndLine();
    w.Text(a.Engineer).EndLine();
    w.Text(a.ConfigString).EndLine();
    w.Single(a.TotalPrice).EndLine();
    // LastPart is clamped to the same range as the other last indexes, although no parts follow it
    // in this file.
    w.Integer(WrittenLast(a.LastPart)).EndLine();
    w.DateTime(a.DateSized).EndLine();
    w.Single(a.DeflectionLimit).EndLine();
    w.Integer(a.ExtraTNutQty).EndLine();
    w.Single(a.InclineAngle).EndLine();
    w.Single(a.TiltAngle).EndLine();
    w.Integer(a.TubeSupportQty).EndLine();
    w.Integer(a.FloatMountChosen).EndLine();
    w.Integer(a.FootMountQty).EndLine();
    w.Integer(a.MountPlateQty).EndLine();
    w.Flag(a.PortLeft).Flag(a.PortRight).EndLine();
    w.Flag(a.SingleEndPort).EndLine();
    w.Integer(a.SelectedRow).EndLine();
    for (int c : a.CarrierSelected) w.Integer(c);
    w.EndLine();
    w.Flag(a.AuxUseDefaultDist).EndLine();
    w.Single(a.AuxCarrierDist).EndLine();
    w.Flag(a.DualUseDefaultDist).EndLine();
    w.Single(a.DualCarrierDist).EndLine();
    w.Flag(a.AuxWithPiston).EndLine();
    w.Flag(a.ShockLightHeavy).Flag(a.ShockHardwareOnly).Flag(a.ShockNone).EndLine();
    w.Integer(a.RigidShockQty).Integer(a.AdjShockQty).EndLine();
    w.Integer(a.ReservedInteger).EndLine();
    // Written as a flag; see the reader, which turns it back into -1 or 0.
    w.Flag(a.ReservedFlag != 0).EndLine();
    // As for loads, the clamped value is both the written count and the loop bound, so the count
    // and the switch lines agree.
    const int lastSwitch = WrittenLast(a.LastSwitch);
    w.Integer(lastSwitch).EndLine();
    for (int i = 0; i <= lastSwitch; ++i) {
        const SwitchEntry& e = ElementOrEmpty(a.SwitchEntries, i);
        w.Integer(e.LeadType).Integer(e.SwitchType).EndLine();
    }
    w.Integer(a.MagnetType).EndLine();
    for (int s : a.SeriesSelected) w.Integer(s);
    w.EndLine();
    w.Flag(a.TaperedPorts).EndLine();
    w.Integer(a.FurthestStep).EndLine();
    w.Integer(a.AlignShocks).EndLine();
    w.DateTime(a.QuoteExpires).EndLine();
    w.Integer(a.ModifiedStandard).EndLine();
    w.Text(a.PriceAdjustDescr).EndLine();
    w.Single(a.PriceAdjustment).EndLine();
    w.Integer(a.WizardStep).EndLine();
    w.Single(a.ReservedSingle).EndLine();
    w.Text(a.LatestActuatorText).EndLine();
    w.Integer(a.MetricActuator).EndLine();
    // Both dwell entries are written; the reader reads the array's full size back.
    w.Single(a.LegacyDwell[0]).Single(a.LegacyDwell[1]).EndLine();
    w.Text(a.QuoteText).EndLine();
    w.Single(a.StrokeUsed).EndLine();
    w.Integer(a.WhichEndUp).EndLine();
    const int last = WrittenLast(lastSegment);
    w.Integer(last).EndLine();
    for (int i = 0; i <= last; ++i) WriteSegment(w, ElementOrEmpty(segments, i));
    // Three placeholder lines close the file; the reader skips three lines of any text there.
    for (int i = 0; i < 3; ++i) w.Text(kFutureUse).EndLine();
    return w.Utf8();
}

bool ReadApplicationFile(const QByteArray& bytes, ApplicationFileContents& contents,
                         QString* error) {
    try {
        // Every FileItemError thrown by any item, including the prefixed one for the first item,
        // ends in the catch below.
        ApplicationReader(DecodeFileText(bytes), contents).Read();
        return true;
    } catch (const FileItemError& e) {
        if (error) *error = e.Message();
        return false;
    }
}

namespace {

/// Why the application cannot be saved as it stands, or nothing: a file must open again as it
/// was saved, so what the file cannot hold, or the reader would refuse, is not cut or written.
std::optional<QString> WhyNotSaved(const QByteArray& text) {
    // most is 32768, the number of entries the largest last index allows; the messages give
    // counts, which are last index plus one.
    const QString most = NumberText(kLargestLastIndex + 1);
    if (LastSegment > kLargestLastIndex) {
        return QStringLiteral("A file holds at most %1 segments; the profile has %2.")
            .arg(most, NumberText(LastSegment + 1));
    }
    // Only segments inside both LastSegment and the list are checked, so a LastSegment larger than
    // the list cannot index past its end.
    for (int i = 0; i <= LastSegment && i < static_cast<int>(Segments.size()); ++i) {
        const int loads = Segments[static_cast<std::size_t>(i)].LoadCount;
        if (loads > kLargestLastIndex) {
            return QStringLiteral(
                       "A file holds at most %1 loads and forces in a segment; segment %2 has %3.")
                .arg(most, NumberText(i + 1), NumberText(loads + 1));
        }
    }
    // The check runs on the finished text, so it covers every item together; a refused save writes
    // nothing.
    if (text.size() > kLargestFile) {
        return QStringLiteral("The file would be larger than %1 MB, more than the program opens.")
            .arg(NumberText(static_cast<int>(kLargestFile >> 20)));
    }
    return std::nullopt;
}

}  // namespace

bool SaveApplication(const QString& FileName, QString* error) {
    const QByteArray text =
        ApplicationFileText(Settings.UnitSystem, AppData, Segments, LastSegment);
    if (const std::optional<QString> why = WhyNotSaved(text)) {
        if (error) *error = *why;
        return false;
    }
    if (!WriteWholeFile(FileName, text, error)) return false;
    QString title = ProgramTitle();
    if (FrenchLanguage()) title = FrenchTexts().Text(WindowTitleText.Id, title);
    MainWindow().SetCaption(TitleWithFile(title, FileName));
    // The snapshot is taken only after a successful write, so the change test compares against
    // what is now in the file.
    TakeSnapshot();
    return true;
}

bool LoadApplication(const QString& FileName, QString* error) {
    QByteArray bytes;
    if (!ReadWholeFile(FileName, kLargestFile, bytes, error)) return false;
    ApplicationFileContents contents;
    contents.App = AppData;  // fields the file does not hold keep their values
    // contents is local, so a failed read returns before any program-wide state changes.
    if (!ReadApplicationFile(bytes, contents, error)) return false;

    // From here the file is committed: the unit system, the application and the profile are
    // replaced together.
    Settings.UnitSystem = contents.UnitSystem;
    AppData = std::move(contents.App);
    Segments = std::move(contents.Segments);
    LastSegment = contents.LastSegment;
    ++ApplicationsOpened;

    // Called after the unit system is replaced, so the captions follow the loaded file.
    SetUnitLabels();
    // An older file holds no stroke used, and its results page sizes it without the profile page
    // working it out: it is worked out here from the profile the file converts to, so neither the
    // data report nor the next save carries the previous application's. The build's messages
    // are the profile page's to show.
    if (!contents.CurrentLayout) {
        if (LastSegment >= 0) {
            BuildTheoreticalProfile();
        } else {
            // With no segment there is nothing to build from, so the stroke used becomes 0 rather
            // than the previous application's value.
            AppData.StrokeUsed = 0;
        }
    }
    // Loading shows the English title in either language.
    MainWindow().SetCaption(TitleWithFile(ProgramTitle(), FileName));
    if (contents.CurrentLayout) MainWindow().UpdateMenus();
    OpenStoredStep(contents.CurrentLayout);
    // Taken once the file's page stands: what the page's load sets (the results page finding the
    // chosen actuator's row again) is no change of the user's.
    TakeSnapshot();
    return true;
}

}  // namespace veldrin
