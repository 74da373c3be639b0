/*
 * Builds the data report page and fills it from AppData and CurrentResult. The constructor stacks
 * the maker block, the editable engineer and description fields, two ValueRows grids of entered
 * and computed values, a framed grid of peak loading, the notes and the version label. Only name
 * and description can be edited, and they go straight into AppData. Form_Load sets every value and
 * unit label each time the page is shown, and calls fillPeakLoading, which sums the loads of the
 * critical segment. For printing, m_printLayout.Begin changes the layout and Restore puts the
 * screen layout back.
 */
#include "results/AllData.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QStringList>
#include <QVBoxLayout>

#include "controls/ApplicationTextField.h"
#include "controls/CenterForm.h"
#include "controls/LineBreakingLabel.h"
#include "core/Installation.h"
#include "core/NumberText.h"
#include "core/State.h"
#include "results/MakerIdentityBlock.h"
#include "results/ReportPages.h"
#include "shell/api/Shell.h"

namespace veldrin {
namespace {

// Shown when the result asks for more tube supports than the application's TubeSupportQty.
const QString SupportsNote =
    QStringLiteral("The number of tube supports required were not entered, deflection may occur");

QLabel* Heading(QWidget* parent, const char* name, const char* text) {
    QLabel* heading = ReportLabel(parent, name, text);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    return heading;
}

/// A grid of value rows: caption, value and unit label side by side.
class ValueRows {
public:
    // The value column keeps at least 90 pixels, and column 3 takes all spare width, so caption,
    // value and unit stay together on the left.
    explicit ValueRows(QWidget* parent) : m_parent(parent), m_grid(new QGridLayout) {
        m_grid->setColumnMinimumWidth(1, 90);
        m_grid->setColumnStretch(3, 1);
    }

    /// Adds a row; gives its value label, and its unit label through `unit` when it has one.
    QLabel* Add(const char* caption, const char* value, const char* unitName = nullptr,
                QLabel** unit = nullptr, const char* unitText = "") {
        // Each call appends its row below the rows added before, in call order.
        const int row = m_grid->rowCount();
        m_grid->addWidget(new QLabel(QString::fromUtf8(caption), m_parent), row, 0);
        QLabel* shown = ReportLabel(m_parent, value);
        shown->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_grid->addWidget(shown, row, 1);
        // Without unitName no unit label is made. A caller that keeps a fixed unit text, like the
        // cycle time's "s", passes no `unit` and keeps no pointer.
        if (unitName) {
            QLabel* label = ReportLabel(m_parent, unitName, unitText);
            m_grid->addWidget(label, row, 2);
            if (unit) *unit = label;
        }
        return shown;
    }

    /// Adds a row whose value is a text, running on over the unit column.
    QLabel* AddText(const char* caption, const char* value) {
        const int row = m_grid->rowCount();
        m_grid->addWidget(new QLabel(QString::fromUtf8(caption), m_parent), row, 0);
        QLabel* shown = ReportLabel(m_parent, value);
        // The value spans columns 1 to 3, so a long text is not squeezed into the value column.
        m_grid->addWidget(shown, row, 1, 1, 3);
        return shown;
    }

    QGridLayout* Grid() const { return m_grid; }

private:
    QWidget* m_parent;
    QGridLayout* m_grid;
};

// Three values formatted with the same pattern and joined by ", " in the order given, as the
// "Fx,Fy,Fz" and "Mx,My,Mz" rows show them.
QString Joined(float a, float b, float c, const QString& pattern) {
    return FormatNumber(a, pattern) + QStringLiteral(", ") + FormatNumber(b, pattern) +
           QStringLiteral(", ") + FormatNumber(c, pattern);
}

}  // namespace

AllData::AllData(Shell& shell, QWidget* parent) : QWidget(parent), m_shell(shell) {
    setObjectName(QStringLiteral("AllData"));
    setWindowTitle(QStringLiteral("Data Report"));

    auto* maker = new MakerIdentityBlock(MakerIdentityBlock::ProductsLine::Omitted, this);

    txtName = new ApplicationTextField(this);
    txtName->setObjectName(QStringLiteral("txtName"));
    txtDescript = new ApplicationTextField(this);
    txtDescript->setObjectName(QStringLiteral("txtDescript"));
    // A long reference (a network path) goes on over further lines rather than widening the page.
    txtRef = new LineBreakingLabel(this);
    txtRef->setObjectName(QStringLiteral("txtRef"));
    // Made selectable so the order string can be copied from the page.
    Config = ReportLabel(this, "Config");
    Config->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont bold = Config->font();
    bold.setBold(true);
    Config->setFont(bold);

    // Name and description take rows 0 and 1 on the left, the file goes right of a 24-pixel gap in
    // row 0, and the order string spans columns 1 to 4 of row 2.
    auto* texts = new QGridLayout;
    texts->addWidget(ReportLabel(this, "Namelbl", "Engineering Performed By:"), 0, 0);
    texts->addWidget(txtName, 0, 1);
    texts->addWidget(ReportLabel(this, "Descriptlbl", "Application Description:"), 1, 0);
    texts->addWidget(txtDescript, 1, 1);
    texts->addWidget(ReportLabel(this, "Filelbl", "File:"), 0, 3);
    texts->addWidget(txtRef, 0, 4);
    texts->addWidget(ReportLabel(this, "Orderlbl", "Order String:"), 2, 0);
    texts->addWidget(Config, 2, 1, 1, 4);
    texts->setColumnStretch(1, 3);
    texts->setColumnMinimumWidth(2, 24);
    texts->setColumnStretch(4, 1);

    ValueRows entered(this);
    // The unit labels are kept as members so that Form_Load can set them from Units.
    StrokeLength = entered.Add("Actuator Stroke", "StrokeLength", "StrokeUnit", &StrokeUnit);
    Orientation = entered.AddText("Orientation", "Orientation");
    StrokeUsed = entered.Add("Stroke Used", "StrokeUsed", "StrokeUsedUnit", &StrokeUsedUnit);
    CycleTime = entered.Add("Total Cycle Time", "CycleTime", "TimeUnit", nullptr, "s");
    PeakSpeed = entered.Add("Peak Speed", "PeakSpeed", "SpeedUnit", &SpeedUnit);

    ValueRows computed(this);
    Weight = computed.Add("Weight of Unit", "Weight", "WeightUnit", &WeightUnit);
    CVvalue = computed.Add("Estimated Peak Air Usage", "CVvalue", "FlowUnit", &FlowUnit);

    auto* left = new QVBoxLayout;
    left->addWidget(Heading(this, "EnteredLbl", "Application Entered Data"));
    left->addLayout(entered.Grid());
    left->addStretch(1);
    auto* right = new QVBoxLayout;
    right->addWidget(Heading(this, "ComputedLbl", "Computed Outputs"));
    right->addLayout(computed.Grid());
    right->addStretch(1);
    auto* columns = new QHBoxLayout;
    columns->addLayout(left, 1);
    columns->addSpacing(24);
    columns->addLayout(right, 1);

    auto* box = new QFrame(this);
    box->setObjectName(QStringLiteral("PeakLoading"));
    box->setFrameShape(QFrame::Box);
    // Starts empty; fillPeakLoading gives it its text, with the segment number when there is one.
    PeakLoadinglbl = Heading(box, "PeakLoadinglbl", "");
    ValueRows peak(box);
    Load = peak.Add("Load", "Load", "LoadUnit", &LoadUnit);
    Forces = peak.Add("Fx,Fy,Fz", "Forces", "ForceUnit", &ForceUnit);
    Moments = peak.Add("Mx,My,Mz", "Moments", "MomentUnit", &MomentUnit);
    AirPressure = peak.Add("Air Pressure", "AirPressure", "PressureUnit", &PressureUnit);
    // Wider than the default 90 pixels, since the force and moment rows each show three joined
    // values.
    peak.Grid()->setColumnMinimumWidth(1, 200);
    auto* boxLayout = new QVBoxLayout(box);
    boxLayout->addWidget(PeakLoadinglbl);
    boxLayout->addLayout(peak.Grid());

    Notes = ReportLabel(this, "Notes");
    // Red and wrapped; Form_Load hides the label when there is no note.
    Notes->setStyleSheet(QStringLiteral("color: red;"));
    Notes->setWordWrap(true);
    auto* notes = new QHBoxLayout;
    notes->addWidget(ReportLabel(this, "Noteslbl", "Notes:"), 0, Qt::AlignTop);
    notes->addWidget(Notes, 1);

    Versionlbl = ReportLabel(this, "Versionlbl");

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(maker, 0, Qt::AlignLeft);
    layout->addSpacing(8);
    layout->addLayout(texts);
    layout->addSpacing(12);
    layout->addLayout(columns);
    layout->addSpacing(12);
    layout->addWidget(box, 0, Qt::AlignLeft);
    layout->addSpacing(12);
    layout->addLayout(notes);
    layout->addStretch(1);
    layout->addWidget(Versionlbl, 0, Qt::AlignLeft);

    // Every edit is stored at once, so AppData holds the text even if the page is left without
    // Next.
    connect(txtName, &ApplicationTextField::applicationTextChanged, this,
            [](const QString& text) { AppData.Engineer = text; });
    connect(txtDescript, &ApplicationTextField::applicationTextChanged, this,
            [](const QString& text) { AppData.Description = text; });
}

AllData::~AllData() = default;

// Code 4 (Other) shows its incline and tilt angles with one decimal instead of a name.
QString AllData::OrientationText(int orientation, float incline, float tilt) {
    switch (orientation) {
        case 1:
            return QStringLiteral("Horizontal Up");
        case 2:
            return QStringLiteral("Horizontal Down");
        case 3:
            return QStringLiteral("Side");
        case 4:
            return QStringLiteral("Incline  ") + FormatNumber(incline, QStringLiteral("0.0")) +
                   QStringLiteral("   Tilt  ") + FormatNumber(tilt, QStringLiteral("0.0"));
        case 5:
            return QStringLiteral("Vertical");
        default:
            // 0: no orientation chosen yet, -1: a new application.
            return QString();
    }
}

// Fills every label again on each show, so the page reflects AppData and CurrentResult as they are
// at that moment.
void AllData::Form_Load() {
    const ApplicationData& a = AppData;
    const SizingResult& r = CurrentResult;
    CenterForm(*this);
    AppData.WizardStep = DataStep;

    txtName->setApplicationText(a.Engineer);
    txtDescript->setApplicationText(a.Description);
    Config->setText(a.ConfigString);
    txtRef->setText(a.Reference);
    StrokeLength->setText(NumberText(a.Stroke));
    Orientation->setText(OrientationText(a.Orientation, a.InclineAngle, a.TiltAngle));

    StrokeUsed->setText(FormatNumber(a.StrokeUsed, QStringLiteral("0.000")));
    CycleTime->setText(FormatNumber(r.CycleTime, QStringLiteral("0.00")));
    // Rounded to one decimal first, a half to the even digit: 2.25 shows 2.2, 2.75 shows 2.8.
    PeakSpeed->setText(FormatNumber(Round(r.PeakVelocity, 1), QStringLiteral("0.0")));

    fillPeakLoading();

    Weight->setText(FormatNumber(r.TotalWeight, QStringLiteral("0.00")));
    QStringList notes;
    // E.g. Supports 3 with TubeSupportQty 2 adds the note; 2 and 2 adds none.
    if (r.Supports > a.TubeSupportQty) notes << SupportsNote;
    // Why the sizing could not work out the supports, when it could not.
    if (!r.SupportsError.isEmpty()) notes << r.SupportsError;
    // Both notes can appear, one per line.
    Notes->setText(notes.join(u'\n'));
    Notes->setVisible(!notes.isEmpty());

    CVvalue->setText(FormatNumber(r.SweepVolume, QStringLiteral("0.00")));
    PressureUnit->setText(Units.PressureUnit);
    FlowUnit->setText(Units.FlowUnit);
    SpeedUnit->setText(Units.VelocityUnit);
    MomentUnit->setText(Units.MomentUnit);
    WeightUnit->setText(Units.WeightUnit);
    // The load is a weight, so it shares the weight unit.
    LoadUnit->setText(Units.WeightUnit);
    ForceUnit->setText(Units.ForceUnit);
    StrokeUnit->setText(Units.LengthUnit);
    StrokeUsedUnit->setText(Units.LengthUnit);

    Versionlbl->setText(QString::fromUtf8(ProgramVersionText));
    m_shell.UpdateMenus();
}

void AllData::fillPeakLoading() {
    // The chosen result's own critical segment: AppData.CriticalSegment belongs to the candidate
    // tested last. A result without one (-1, or past the profile) shows zero sums.
    const int critical = CurrentResult.CriticalSegment;
    // The index must lie within both LastSegment and the vector, so neither a stale count nor a
    // short vector is read past its end.
    const bool named = critical >= 0 && critical <= LastSegment &&
                       static_cast<std::size_t>(critical) < Segments.size();
    float fx = 0, fy = 0, fz = 0, load = 0;
    if (named) {
        // Load and force elements alike.
        const ProfileSegment& segment = Segments[static_cast<std::size_t>(critical)];
        // Runs through index LoadCount inclusive: LoadCount 2 sums elements 0, 1 and 2, each
        // fetched through ElementOrEmpty.
        for (int i = 0; i <= segment.LoadCount; ++i) {
            const LoadElement& e = ElementOrEmpty(segment.LoadList, i);
            fx += e.Fx;
            fy += e.Fy;
            fz += e.Fz;
            load += e.Load;
        }
        AirPressure->setText(FormatNumber(segment.PortPressure, QStringLiteral("##0.0#")));
    } else {
        // With no critical segment the pressure is left blank, while load and forces show the zero
        // sums.
        AirPressure->clear();
    }
    Forces->setText(Joined(fx, fy, fz, QStringLiteral("0.00")));
    Load->setText(FormatNumber(load, QStringLiteral("0.00")));
    // The moments come from the result itself and are shown whether or not a segment is named.
    const auto& m = CurrentResult.MomentValues;
    Moments->setText(Joined(m[0], m[1], m[2], QStringLiteral("0.0")));
    // Segments are numbered from 1 on the page: critical index 0 shows "#1".
    PeakLoadinglbl->setText(QStringLiteral("Peak Loading  in Profile") +
                            (named ? QStringLiteral(" #") + NumberText(critical + 1) : QString()));
}

void AllData::btnNext_Click() { LeaveFor(m_shell, *this, QStringLiteral("PrintMotion")); }

void AllData::btnPrevious_Click() { LeaveFor(m_shell, *this, QStringLiteral("AllReport")); }

void AllData::btnPrint_Click() { ShowPrintOptions(m_shell, objectName()); }

void AllData::RemoteUnload() { m_shell.UnloadPage(*this); }

// Begin comes before ShowWhole, and LayOutForScreen's Restore undoes both once printing is done.
void AllData::LayOutForPrinting() {
    m_printLayout.Begin();
    m_printLayout.ShowWhole({txtName, txtDescript});
}

void AllData::LayOutForScreen() { m_printLayout.Restore(); }

}  // namespace veldrin
