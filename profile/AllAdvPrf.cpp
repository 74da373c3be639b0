#include "profile/AllAdvPrf.h"

#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QSet>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <functional>
#include <utility>

#include "controls/CenterForm.h"
#include "controls/Charts.h"
#include "controls/FrenchCaptions.h"
#include "controls/FrenchTips.h"
#include "controls/ListColumns.h"
#include "controls/MessageBoxes.h"
#include "controls/NumberField.h"
#include "controls/Twips.h"
#include "core/LanguageText.h"
#include "core/NumberText.h"
#include "core/PneumaticData.h"
#include "core/ProfileBuilder.h"
#include "core/ProfileEditing.h"
#include "core/State.h"
#include "core/TextIds.h"
#include "profile/InsertWhat.h"
#include "profile/NextChecks.h"
#include "profile/SegmentDialogs.h"
#include "shell/api/Shell.h"

namespace veldrin {

/// The list of profile rows. Its events, in the order the page relies on: a left click on a row
/// reports the row (itemClicked) and then the click itself, which also comes for a click on
/// empty space and for a release on another row than the press (a drag); every button release
/// is reported after. The release that ends a double-click is no second click: it is reported
/// on its own. A key that changes the selected rows reports it. The right button opens the
/// page's pop-up menu and leaves the selection alone.
class ProfileList final : public QTreeWidget {
public:
    explicit ProfileList(QWidget* parent) : QTreeWidget(parent) {
        connect(this, &QTreeWidget::itemClicked, this, [this] { m_rowClicked = true; });
    }

    std::function<void()> GotFocus;
    /// `onRow`: the list reported a row click during this release.
    std::function<void(bool onRow)> Clicked;
    std::function<void()> DoubleClickEnded;
    std::function<void()> KeySelected;
    std::function<void(Qt::MouseButton, QPoint)> MouseUp;

protected:
    void focusInEvent(QFocusEvent* event) override {
        QTreeWidget::focusInEvent(event);
        if (GotFocus) GotFocus();
    }
    void keyPressEvent(QKeyEvent* event) override {
        const QList<QTreeWidgetItem*> before = selectedItems();
        QTreeWidget::keyPressEvent(event);
        const QList<QTreeWidgetItem*> after = selectedItems();
        const bool changed = QSet<QTreeWidgetItem*>(before.begin(), before.end()) !=
                             QSet<QTreeWidgetItem*>(after.begin(), after.end());
        if (changed && KeySelected) KeySelected();
    }
    void mousePressEvent(QMouseEvent* event) override {
        m_endsDoubleClick = false;
        if (event->button() == Qt::RightButton) return;
        QTreeWidget::mousePressEvent(event);
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override {
        QTreeWidget::mouseDoubleClickEvent(event);
        m_endsDoubleClick = event->button() == Qt::LeftButton;
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        const bool endsDoubleClick = std::exchange(m_endsDoubleClick, false);
        m_rowClicked = false;
        if (event->button() != Qt::RightButton) QTreeWidget::mouseReleaseEvent(event);
        if (event->button() == Qt::LeftButton) {
            if (endsDoubleClick) {
                if (DoubleClickEnded) DoubleClickEnded();
            } else if (Clicked) {
                Clicked(m_rowClicked);
            }
        }
        if (MouseUp) MouseUp(event->button(), event->position().toPoint());
    }

private:
    bool m_rowClicked = false;       // itemClicked came during the release being handled
    bool m_endsDoubleClick = false;  // the next left release ends a double-click
};

namespace {

const QString PageCaption = QStringLiteral("Theoretical Motion Profile");

/// The list's columns: key, header and width (twips), and the width in French.
struct Column {
    const char* Key;
    const char* Header;
    double Width;
    double FrenchWidth;
};
constexpr Column Columns[ProfileColumnCount] = {
    {"SegmentNo", "Segment", 900, 900},         {"Accel", "Acceleraton", 1300, 1200},
    {"Velocity", "Final Velocity", 1300, 1300}, {"TimeMove", "Move Time", 1100, 1600},
    {"AbsTime", "Total Time", 1000, 1100},      {"Distance", "This Move", 1100, 1200},
    {"AbsDist", "Abs Distance", 1300, 1400},    {"Error", "Error", 650, 650},
};

/// The page's French text of a tip, an axis title or a column header (by its key).
QString French(FrenchTexts& texts, const QString& control) {
    for (const TextId& t : AllAdvPrfMoreTexts) {
        if (control == QLatin1String(t.Control))
            return texts.Text(t.Id, QString::fromUtf8(t.English));
    }
    return QString();
}

// The pen colours of the chart's series, also shown by the legend.
const QColor MotionColour(255, 0, 0);
const QColor DwellColour(0, 255, 0);
const QColor SelectedColour(0, 0, 255);

/// Segment k is drawn as chart series 2k + 1.
int SeriesOf(int segment) { return 2 * segment + 1; }

/// The colour of a segment's series for its mark and kind.
QColor SegmentColour(const ProfileSegment& s) {
    if (s.IsSelected) return SelectedColour;
    return s.IsMotion ? MotionColour : DwellColour;
}

/// A short thick line of a legend colour.
QFrame* LegendLine(const char* name, const QColor& colour, QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setObjectName(QLatin1String(name));
    line->setFixedSize(30, 3);
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, colour);
    line->setPalette(palette);
    return line;
}

QLabel* Label(const char* name, const QString& caption, QWidget* parent) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

QPushButton* Button(const char* name, const QString& caption, const QString& tip, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setToolTip(tip);
    return button;
}

/// The number of marked segments.
int MarkedSegments() {
    int count = 0;
    for (int i = 0; i <= LastSegment; ++i) {
        if (Segments[static_cast<std::size_t>(i)].IsSelected) ++count;
    }
    return count;
}

}  // namespace

AllAdvPrf::AllAdvPrf(Shell& shell, QWidget* parent) : QWidget(parent), m_shell(shell) {
    setObjectName(QStringLiteral("AllAdvPrf"));
    setWindowTitle(PageCaption);

    Profile = new XYChart(this);
    Profile->setObjectName(QStringLiteral("Profile"));
    Profile->setMinimumSize(400, 220);

    PrData = new ProfileList(this);
    PrData->setObjectName(QStringLiteral("PrData"));
    PrData->setRootIsDecorated(false);
    PrData->setUniformRowHeights(true);
    PrData->setSelectionMode(QAbstractItemView::ExtendedSelection);
    PrData->setAllColumnsShowFocus(true);
    PrData->header()->setStretchLastSection(false);

    AddVel = Button("AddVel", QStringLiteral("Add  Motion"),
                    QStringLiteral("Add a trapezoidal, triangle profile to the application"), this);
    AddDwell =
        Button("AddDwell", QStringLiteral("Add Dwell"), QStringLiteral("Add a dwell time"), this);
    EditMotion = Button(
        "EditMotion", QStringLiteral("Edit Selected Segment's Motion"),
        QStringLiteral("When a segment is selected (blue) this will edit that particular motion"),
        this);
    EditLoad = Button("EditLoad", QStringLiteral("Edit Selected Segment's Load or Force"),
                      QStringLiteral("When a segment is selected (blue), this will allow the "
                                     "editing of the loads and forces"),
                      this);
    TestProfile = Button(
        "TestProfile", QStringLiteral("Test"),
        QStringLiteral("This will show a demonstration of the motion profile entered"), this);

    // A new application has 0 cycles per hour: the field shows it, and Next refuses it, where
    // a lowest value of 1 would turn it into 1 unseen.
    NumberCycles = new WholeNumberField(this);
    NumberCycles->setObjectName(QStringLiteral("NumberCycles"));
    NumberCycles->setRange(0, 7000);
    CyclesLb = Label("CyclesLb", QStringLiteral("Number of Cycles per Hour"), this);
    CyclesLb->setToolTip(QStringLiteral("Allow for intermittent operation"));
    CyclesLb->setBuddy(NumberCycles);

    MaxSpeed = Label("MaxSpeed", QStringLiteral("Max Speed"), this);
    SpeedValue = Label("SpeedValue", QString(), this);
    VelocityUnit = Label("VelocityUnit", QString(), this);
    MaxAccel = Label("MaxAccel", QStringLiteral("Max Acceleration"), this);
    AccelValue = Label("AccelValue", QString(), this);
    AccUnit = Label("AccUnit", QString(), this);
    SegmentsHeading = Label("Segments", QStringLiteral("Segments:"), this);
    ProfileLegend = Label("ProfileLegend", QStringLiteral("Profile"), this);
    SegmentLegend = Label("SegmentLegend", QStringLiteral("Dwell"), this);
    SelectedLegend = Label("SelectedLegend", QStringLiteral("Selected"), this);
    WarnMotion = Label("WarnMotion", QStringLiteral("More than one motion selected"), this);
    QPalette red = WarnMotion->palette();
    red.setColor(QPalette::WindowText, QColor(255, 0, 0));
    WarnMotion->setPalette(red);
    WarnMotion->hide();

    // Layout: the chart over the list on the left; legend, summaries and cycles beside the
    // chart, the buttons beside the list.
    auto* side = new QVBoxLayout;
    auto* legend = new QGridLayout;
    legend->addWidget(LegendLine("ProfileLine", MotionColour, this), 0, 0);
    legend->addWidget(ProfileLegend, 0, 1);
    legend->addWidget(LegendLine("SegmentLine", DwellColour, this), 1, 0);
    legend->addWidget(SegmentLegend, 1, 1);
    legend->addWidget(LegendLine("SelectedLine", SelectedColour, this), 2, 0);
    legend->addWidget(SelectedLegend, 2, 1);
    legend->setColumnStretch(1, 1);
    side->addLayout(legend);
    side->addSpacing(12);
    auto* values = new QGridLayout;
    values->addWidget(MaxSpeed, 0, 0);
    values->addWidget(SpeedValue, 0, 1, Qt::AlignRight);
    values->addWidget(VelocityUnit, 0, 2);
    values->addWidget(MaxAccel, 1, 0);
    values->addWidget(AccelValue, 1, 1, Qt::AlignRight);
    values->addWidget(AccUnit, 1, 2);
    side->addLayout(values);
    side->addSpacing(12);
    side->addWidget(CyclesLb);
    side->addWidget(NumberCycles);
    side->addStretch(1);

    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {AddVel, AddDwell, EditMotion, EditLoad, TestProfile}) {
        buttons->addWidget(b);
    }
    buttons->addStretch(1);

    auto* heading = new QHBoxLayout;
    heading->addWidget(SegmentsHeading);
    heading->addSpacing(24);
    heading->addWidget(WarnMotion);
    heading->addStretch(1);

    auto* layout = new QGridLayout(this);
    layout->addWidget(Profile, 0, 0);
    layout->addLayout(side, 0, 1);
    layout->addLayout(heading, 1, 0);
    layout->addWidget(PrData, 2, 0);
    layout->addLayout(buttons, 2, 1);
    layout->setColumnStretch(0, 1);
    layout->setRowStretch(0, 3);
    layout->setRowStretch(2, 2);

    connect(AddVel, &QPushButton::clicked, this, &AllAdvPrf::AddVel_Click);
    connect(AddDwell, &QPushButton::clicked, this, &AllAdvPrf::AddDwell_Click);
    connect(EditMotion, &QPushButton::clicked, this, &AllAdvPrf::EditMotion_Click);
    connect(EditLoad, &QPushButton::clicked, this, &AllAdvPrf::EditLoad_Click);
    connect(TestProfile, &QPushButton::clicked, this, &AllAdvPrf::TestProfile_Click);
    connect(NumberCycles, &QLineEdit::textChanged, this, &AllAdvPrf::NumberCycles_Change);
    connect(PrData, &QTreeWidget::itemClicked, this, &AllAdvPrf::PrData_ItemClick);
    PrData->GotFocus = [this] { PrData_GotFocus(); };
    PrData->Clicked = [this](bool onRow) { PrData_Click(onRow); };
    PrData->DoubleClickEnded = [this] { PrData_DoubleClickEnd(); };
    PrData->KeySelected = [this] { PrData_KeySelect(); };
    PrData->MouseUp = [this](Qt::MouseButton button, QPoint at) { PrData_MouseUp(button, at); };
    connect(Profile, &XYChart::pointSelected, this, &AllAdvPrf::Profile_PointSelected);
    connect(Profile, &XYChart::seriesSelected, this, &AllAdvPrf::Profile_SeriesSelected);
    connect(Profile, &XYChart::mouseReleased, this, &AllAdvPrf::Profile_MouseUp);
}

AllAdvPrf::~AllAdvPrf() = default;

void AllAdvPrf::Form_Load() {
    FormLoading = true;
    CenterForm(*this);

    // English: the time axis has no title.
    Profile->setAxisTitles(QString(),
                           QStringLiteral("Velocity (") + Units.VelocityUnit + QStringLiteral(")"));

    QStringList headers;
    for (const Column& c : Columns) headers << QLatin1String(c.Header);
    SetColumns(headers, false);
    if (FrenchLanguage()) LoadFrenchTexts();

    AppData.WizardStep = ProfileStep;
    if (AppData.FurthestStep < ProfileStep) AppData.FurthestStep = ProfileStep;

    VelocityErrorShown = false;
    StrokeErrorShown = false;
    InvalidMoveFound = false;

    VelocityUnit->setText(Units.VelocityUnit);
    AccUnit->setText(Units.AccelUnit);

    // Every visit starts with nothing marked.
    for (int i = 0; i <= LastSegment; ++i) Segments[static_cast<std::size_t>(i)].IsSelected = false;
    WarnMotion->hide();

    // The sizing run overwrites the table: it is built again, or emptied for an empty profile.
    if (LastSegment < 0) ClearTheoreticalProfile();
    BuildProfile();

    // The stored cycles show as they stand, also beyond the field's limits or with decimals
    // (a file may hold 8000 or 60.5); they change only when the user edits the field.
    NumberCycles->showStoredValue(AppData.CyclesPerHour);

    // A button that only opens a dialog the program does not have yet is off.
    const ProfileDialogTable& dialogs = ProfileDialogs();
    AddVel->setEnabled(static_cast<bool>(dialogs.AllBasPrf));
    AddDwell->setEnabled(static_cast<bool>(dialogs.AllDwell));
    TestProfile->setEnabled(static_cast<bool>(dialogs.AllTestPrf));

    FormLoading = false;
    m_shell.UpdateMenus();

    ClickedItem = 0;
    ItemClicked = false;
    DataAccess.reset();
}

void AllAdvPrf::SetColumns(const QStringList& headers, bool french) {
    PrData->clear();
    PrData->setColumnCount(ProfileColumnCount);
    PrData->setHeaderLabels(headers);
    m_designedWidths.clear();
    for (int i = 0; i < ProfileColumnCount; ++i) {
        PrData->headerItem()->setData(i, Qt::UserRole, QLatin1String(Columns[i].Key));
        m_designedWidths.push_back(
            TwipsToPixels(french ? Columns[i].FrenchWidth : Columns[i].Width));
    }
    FitColumns(*PrData, m_designedWidths);
}

void AllAdvPrf::LoadFrenchTexts() {
    FrenchTexts texts;
    ApplyFrenchCaptions(*this, AllAdvPrfTexts, texts);
    for (QPushButton* button : {EditMotion, EditLoad, TestProfile, AddVel, AddDwell}) {
        SetPlainTip(*button, French(texts, button->objectName() + QStringLiteral(".ToolTipText")));
    }
    Profile->setAxisTitles(
        French(texts, QStringLiteral("Profile.TimeAxis")) + QStringLiteral(" (s)"),
        French(texts, QStringLiteral("Profile.ValueAxis")) + QStringLiteral("  (") +
            Units.VelocityUnit + QStringLiteral(")"));
    QStringList headers;
    for (const Column& c : Columns) headers << French(texts, QLatin1String(c.Key));
    SetColumns(headers, true);
}

void AllAdvPrf::btnNext_Click() {
    const QString refusal =
        ProfileRefusal(VelocityErrorShown || StrokeErrorShown || InvalidMoveFound);
    if (!refusal.isEmpty()) {
        ShowMessage(this, refusal);
        return;
    }
    LeaveFor(QStringLiteral("RezurResults"));
}

void AllAdvPrf::btnPrevious_Click() { LeaveFor(QStringLiteral("RezurLoadOrient")); }

void AllAdvPrf::LeaveFor(const QString& page) {
    // The page closes once the other one stands; it stays while the program has no such page.
    veldrin::LeaveFor(m_shell, *this, page);
}

void AllAdvPrf::RemoteUnload() { m_shell.UnloadPage(*this); }

void AllAdvPrf::NumberCycles_Change(const QString& text) {
    if (FormLoading) return;  // showing the stored value stores nothing
    AppData.CyclesPerHour = static_cast<float>(LeadingNumber(text));
}

// ---------------------------------------------------------------------------------------------
// The dialogs and the hand-over of segments and loads

void AllAdvPrf::AddVel_Click() { AddSegment(ProfileDialogs().AllBasPrf); }

void AllAdvPrf::AddDwell_Click() { AddSegment(ProfileDialogs().AllDwell); }

void AllAdvPrf::AddSegment(const ProfileDialog& dialog) {
    if (!dialog) return;
    EditMode = false;
    dialog(*this);
    BuildProfile();
    // A cancelled addition has no loads step.
    if (!ProfileCancelled) NewSegmentLoads(LastSegment - 1);
    ProfileCancelled = false;
}

void AllAdvPrf::NewSegmentLoads(int previous) {
    if (UsePreviousLoads && previous >= 0) {
        CopyLoadsFrom(previous);
    } else {
        EditLoadsFrom(previous);
    }
}

void AllAdvPrf::EditMotion_Click() {
    EditMode = true;
    const int first = FirstSelectedSegment();
    if (first >= 0) {
        const ProfileSegment& s = Segments[static_cast<std::size_t>(first)];
        const ProfileDialogTable& dialogs = ProfileDialogs();
        // A piece of a broken-apart motion (no dwell time) has no dialog.
        const ProfileDialog& dialog =
            s.IsMotion ? dialogs.AllBasPrf : (s.DwellTime > 0 ? dialogs.AllDwell : nullptr);
        if (dialog) dialog(*this);
    }
    EditMode = false;
    BuildProfile();
}

void AllAdvPrf::EditLoad_Click() {
    EditMode = true;
    const int first = FirstSelectedSegment();
    CurSegment = first >= 0 ? first : LastSegment + 1;
    if (first < 0) {
        ShowMessage(this, Messages[43]);
    } else if (const ProfileDialog& dialog = ProfileDialogs().AllLoading) {
        dialog(*this);
    }
    EditMode = false;
    // The loads list changes no kinematics: the profile is not rebuilt.
    ShowSelection();
}

void AllAdvPrf::TestProfile_Click() {
    if (const ProfileDialog& dialog = ProfileDialogs().AllTestPrf) dialog(*this);
    PrData->viewport()->update();
}

void AllAdvPrf::CopyLoadsFrom(int previous) {
    if (previous < 0 || previous >= LastSegment) return;
    ProfileSegment& last = Segments[static_cast<std::size_t>(LastSegment)];
    const ProfileSegment& from = Segments[static_cast<std::size_t>(previous)];
    last.LoadList = from.LoadList;
    last.LoadCount = from.LoadCount;
}

void AllAdvPrf::EditPreviousLoads() { EditLoadsFrom(LastSegment - 1); }

void AllAdvPrf::EditLoadsFrom(int previous) {
    CopyLoadsFrom(previous);
    LoadSegment = LastSegment;
    if (const ProfileDialog& dialog = ProfileDialogs().AllLoading) dialog(*this);
}

// ---------------------------------------------------------------------------------------------
// The Profile Editing commands

void AllAdvPrf::btnDeleteMotion() {
    // Asked whether or not a segment is marked; with none marked, OK only rebuilds.
    if (ShowMessage(this, Messages[46], QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok) {
        RemoveMarkedSegments();
        BuildProfile();
    }
    // The builder leaves the table of an empty profile alone.
    if (LastSegment < 0) ClearTheoreticalProfile();
    ItemClicked = false;
}

void AllAdvPrf::btnInsertMotion() {
    const int insertAt = FirstSelectedSegment();
    if (insertAt < 0) {
        ShowMessage(this, Messages[43]);
    } else if (ShowMessage(this, Messages[47], QMessageBox::Ok | QMessageBox::Cancel) ==
               QMessageBox::Ok) {
        InsertBefore(insertAt);
    }
    BuildProfile();
    ClearCurrentRow();
    PrData->viewport()->update();
    ItemClicked = false;
}

void AllAdvPrf::InsertBefore(int insertAt) {
    CurLoad = NoInsertChoice;
    {
        InsertWhat choice(this);
        choice.exec();
    }
    // "Profile" and "Segment" insert a motion, "Dwell" a dwell; closed without a choice, the
    // dialog inserts nothing.
    const ProfileDialogTable& dialogs = ProfileDialogs();
    const ProfileDialog* dialog = nullptr;
    if (CurLoad == 0 || CurLoad == 1) dialog = &dialogs.AllBasPrf;
    if (CurLoad == 2) dialog = &dialogs.AllDwell;
    if (!dialog || !*dialog) return;

    // The dialog appends the new segment; while it is open it knows the segment it will follow
    // (the one before the insertion point) and offers the whole stroke.
    const int before = LastSegment;
    EditMode = false;
    InsertingSegments = true;
    (*dialog)(*this);
    InsertingSegments = false;
    if (ProfileCancelled) {
        ProfileCancelled = false;
        return;
    }
    if (LastSegment != before + 1) return;
    // Its loads come from the segment it will follow; before segment 0 it is a first segment.
    NewSegmentLoads(insertAt - 1);
    MoveLastSegmentTo(insertAt);
}

void AllAdvPrf::btnBreakApart() {
    if (ShowMessage(this, Messages[48], QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok) {
        ClearCurrentRow();
        BreakApartMarkedMotions();  // from the table as this page last built it
        BuildProfile();
        PrData->viewport()->update();
    }
    ItemClicked = false;
}

void AllAdvPrf::btnCopySegs() {
    CopyProfileToClipboard();
    ItemClicked = false;
}

void AllAdvPrf::btnCutSegs() { btnCopySegs(); }

void AllAdvPrf::btnPasteSegs() { PasteBlock(); }

void AllAdvPrf::btnPasteEnd() {
    ClearMarks();
    // A paste that does not happen still shows and counts the marks it cleared.
    if (!PasteBlock() && LastSegment >= 0) {
        SelectedCount = MarkedSegments();
        ApplyButtonRule();
        ShowSelection();
    }
}

bool AllAdvPrf::PasteBlock() {
    const PasteOutcome outcome = PasteClipboardBlock();
    if (outcome == PasteOutcome::Refused) ShowMessage(this, Messages[49]);
    if (outcome == PasteOutcome::Pasted) {
        BuildProfile();
        ClearCurrentRow();
        PrData->viewport()->update();
    }
    ItemClicked = false;
    return outcome == PasteOutcome::Pasted;
}

void AllAdvPrf::ClearCurrentRow() {
    PrData->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
}

// ---------------------------------------------------------------------------------------------
// The list and the chart

void AllAdvPrf::BuildProfile() {
    VelocityErrorShown = false;
    StrokeErrorShown = false;
    InvalidMoveFound = false;
    PrData->clear();

    const ProfileBuild build = BuildTheoreticalProfile();
    QList<QTreeWidgetItem*> items;
    for (const ProfileListRow& row : build.Rows) {
        auto* item = new QTreeWidgetItem;
        item->setData(SegmentNoColumn, Qt::UserRole, row.Key);
        for (int column = 0; column < ProfileColumnCount; ++column) {
            item->setText(column, row.Texts[static_cast<std::size_t>(column)]);
        }
        items << item;
    }
    PrData->addTopLevelItems(items);
    FitColumns(*PrData, m_designedWidths);
    VelocityErrorShown = build.VelocityError;
    StrokeErrorShown = build.StrokeError;
    InvalidMoveFound = build.InvalidMove;

    Profile->setRows(build.Chart);
    AccelValue->setText(build.AccelText);
    SpeedValue->setText(build.SpeedText);
    if (LastSegment >= 0) {
        ColorAllSeries();
        ShowSelection();
    }
    SelectedCount = MarkedSegments();
    ApplyButtonRule();
    PrData->viewport()->update();

    // The rows found wrong are marked; each kind of error is told once.
    for (const QString& message : build.Messages) ShowMessage(this, message);
}

void AllAdvPrf::ColorAllSeries() {
    for (int k = 0; k <= LastSegment; ++k) {
        const ProfileSegment& s = Segments[static_cast<std::size_t>(k)];
        Profile->setSeriesColour(SeriesOf(k), s.IsMotion ? MotionColour : DwellColour);
    }
}

void AllAdvPrf::ApplyButtonRule() {
    const bool several = SelectedCount > 1;
    EditMotion->setEnabled(!several);
    WarnMotion->setVisible(several);
}

void AllAdvPrf::VisitRows(const RowVisit& visit) {
    const CandidateCurve& table = CandidateCurves[0];
    const int rows = std::min(table.RowCount, PrData->topLevelItemCount());
    for (int j = 1; j <= rows; ++j) {
        const int s = table.Segment[static_cast<std::size_t>(j)];
        if (s < 0 || s > LastSegment) continue;
        visit(*PrData->topLevelItem(j - 1), Segments[static_cast<std::size_t>(s)], s);
    }
}

void AllAdvPrf::ShowSelection() {
    VisitRows([this](QTreeWidgetItem& row, ProfileSegment& segment, int s) {
        row.setSelected(segment.IsSelected);
        Profile->setSeriesColour(SeriesOf(s), SegmentColour(segment));
    });
    if (!FormLoading) PrData->setFocus();
    PrData->viewport()->update();
}

void AllAdvPrf::PrData_GotFocus() { ItemClicked = false; }

void AllAdvPrf::PrData_ItemClick(QTreeWidgetItem* item) {
    ClickedItem = PrData->indexOfTopLevelItem(item) + 1;
    ItemClicked = true;
}

void AllAdvPrf::PrData_Click(bool onRow) {
    if (onRow) {
        ApplyListClick();
    } else {
        // A click on empty space or a drag over rows acts on no row again: the marks follow the
        // rows the list now shows selected.
        ItemClicked = false;
        TakeMarksFromList(MarkRule::AnyRow);
    }
}

void AllAdvPrf::PrData_DoubleClickEnd() {
    // The double-click's first click has set the marks; the list shows them as they stand.
    ItemClicked = false;
    ShowSelection();
}

void AllAdvPrf::PrData_KeySelect() {
    ItemClicked = false;
    TakeMarksFromList(MarkRule::AnyRow);
}

void AllAdvPrf::ApplyListClick() {
    if (!ItemClicked) return;
    const CandidateCurve& table = CandidateCurves[0];
    const int r = ClickedItem;
    if (r < 1 || r > std::min(table.RowCount, PrData->topLevelItemCount())) return;
    ClearCurrentRow();

    // Toggle the clicked row's segment; its rows lie at most two either side of the row.
    const int k = table.Segment[static_cast<std::size_t>(r)];
    ProfileSegment& segment = Segments[static_cast<std::size_t>(k)];
    segment.IsSelected = !segment.IsSelected;
    for (int j : {r, r - 1, r - 2, r + 1, r + 2}) {
        if (j < 1 || j > table.RowCount || table.Segment[static_cast<std::size_t>(j)] != k) {
            continue;
        }
        Profile->setSeriesColour(SeriesOf(k), SegmentColour(segment));
        PrData->topLevelItem(j - 1)->setSelected(segment.IsSelected);
    }
    TakeMarksFromList(MarkRule::LastRow);
}

void AllAdvPrf::TakeMarksFromList(MarkRule rule) {
    if (rule == MarkRule::AnyRow) {
        VisitRows(
            [](QTreeWidgetItem&, ProfileSegment& segment, int) { segment.IsSelected = false; });
    }
    // Rows come in order: by the last-row rule a segment ends up marked exactly when its last
    // row is selected.
    VisitRows([this, rule](QTreeWidgetItem& row, ProfileSegment& segment, int s) {
        if (rule == MarkRule::LastRow) {
            segment.IsSelected = row.isSelected();
        } else if (row.isSelected()) {
            segment.IsSelected = true;
        }
        Profile->setSeriesColour(SeriesOf(s), SegmentColour(segment));
    });
    SelectedCount = MarkedSegments();
    ApplyButtonRule();
    ShowSelection();
}

void AllAdvPrf::PrData_MouseUp(Qt::MouseButton button, QPoint position) {
    if (button == Qt::RightButton) ShowEditMenu(PrData->viewport()->mapToGlobal(position));
}

void AllAdvPrf::Profile_PointSelected(int series, int /*point*/) {
    // A click on a point selects its series in the chart only; no mark changes.
    Profile->setSelectedSeries(series);
}

void AllAdvPrf::Profile_SeriesSelected(int series) {
    const int k = static_cast<int>(Round((series - 1) / 2.0));
    if (k < 0 || k > LastSegment) return;
    ProfileSegment& segment = Segments[static_cast<std::size_t>(k)];
    const bool wasMarked = segment.IsSelected;
    Profile->setSeriesColour(
        series, wasMarked ? (segment.IsMotion ? MotionColour : DwellColour) : SelectedColour);
    SelectedCount += wasMarked ? -1 : 1;
    ApplyButtonRule();

    // The segment's first row stands for it in the list: the list click then toggles the
    // segment and keeps every other mark.
    const CandidateCurve& table = CandidateCurves[0];
    const int rows = std::min(table.RowCount, PrData->topLevelItemCount());
    for (int j = 1; j <= rows; ++j) {
        if (table.Segment[static_cast<std::size_t>(j)] != k) continue;
        PrData->topLevelItem(j - 1)->setSelected(!wasMarked);
        ClickedItem = j;
        ItemClicked = true;
        ApplyListClick();
        PrData->setFocus();
        break;
    }
    PrData->viewport()->update();
}

void AllAdvPrf::Profile_MouseUp(Qt::MouseButton button, QPoint position) {
    if (button == Qt::RightButton) ShowEditMenu(Profile->viewport()->mapToGlobal(position));
    ItemClicked = false;
}

void AllAdvPrf::ShowEditMenu(QPoint globalPosition) {
    m_shell.ProfileEditMenu().popup(globalPosition);
}

}  // namespace veldrin
