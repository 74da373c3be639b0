#pragma once
// The motion profile page (step 20): the user builds the motion profile as a sequence of
// segments (motions, dwells and the pieces of broken-apart motions), gives each segment its loads
// and forces, states the number of cycles per hour and sees the theoretical profile as a list of
// rows (PrData) and as a chart of velocity over time (Profile), one series per segment.
//
// The page owns no profile data: it edits Segments, CandidateCurves(0) and AppData in place.
// After every change of the profile it rebuilds the list and the chart (BuildProfile), and Next
// refuses to go on to the results page while the profile is empty, the last build found errors
// ("!" in the Error column) or the cycles per hour are not above 0.
//
// Segments are marked by clicking their rows in the list (a plain click marks only the segment
// clicked or, on a marked segment, clears every mark; Ctrl-click toggles one segment) or their
// series in the chart (toggles that segment). Rows selected by keys or by dragging over them mark
// every segment with a selected row. Marked segments show selected rows and a blue series; the
// others a red (motion) or green (dwell or piece) one.
//
// The Profile Editing commands (the main window's menu, also the page's pop-up menu) act on the
// marks: Delete removes the marked segments, Insert adds a motion or a dwell before the first
// marked one, Break Apart splits the marked motions into pieces of one row each, Copy (and Cut,
// which copies as well) keeps the whole profile with its marks in the clipboard, and the pastes
// put the clipboard's marked segments before the first marked segment or at the end. Each
// command that changes the profile rebuilds it before it returns.

#include <QWidget>
#include <functional>
#include <vector>

#include "profile/ProfileDialogs.h"
#include "shell/api/PageProtocol.h"

class QLabel;
class QPushButton;
class QTreeWidgetItem;

namespace veldrin {

class Shell;
struct ProfileSegment;
class WholeNumberField;
class XYChart;
class ProfileList;

class AllAdvPrf final : public QWidget, public PageProtocol {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AllAdvPrf)
public:
    explicit AllAdvPrf(Shell& shell, QWidget* parent = nullptr);
    ~AllAdvPrf() override;

    // Page protocol.
    void Form_Load() override;
    void btnNext_Click() override;
    void btnPrevious_Click() override;
    void RemoteUnload() override;
    void btnDeleteMotion() override;
    void btnInsertMotion() override;
    void btnBreakApart() override;
    void btnCopySegs() override;
    void btnCutSegs() override;
    void btnPasteSegs() override;
    void btnPasteEnd() override;

    /// Gives the last segment the previous segment's loads and opens the loads list for it.
    void EditPreviousLoads();

private:
    /// The list's columns with their keys, these headers and their widths in English or French.
    void SetColumns(const QStringList& headers, bool french);
    void LoadFrenchTexts();
    /// Next and Previous: shows the page named and closes this one.
    void LeaveFor(const QString& page);
    void AddVel_Click();
    void AddDwell_Click();
    void EditMotion_Click();
    void EditLoad_Click();
    void TestProfile_Click();
    void NumberCycles_Change(const QString& text);

    /// Add Motion and Add Dwell: the dialog appends a segment, then its loads.
    void AddSegment(const ProfileDialog& dialog);
    /// The loads of the segment a dialog has just appended, from segment `previous` (the one it
    /// will follow; -1 for none): copied when the dialog chose the previous loads, else edited
    /// in the loads list, which starts from a copy of them.
    void NewSegmentLoads(int previous);
    void CopyLoadsFrom(int previous);
    void EditLoadsFrom(int previous);
    /// Insert after its confirmation: the choice, the dialog, the loads and the move into place
    /// before segment `insertAt`.
    void InsertBefore(int insertAt);
    /// The pastes: true when the block went in.
    bool PasteBlock();
    /// The list has no current row (the marks stay as they are).
    void ClearCurrentRow();
    void BuildProfile();
    void ColorAllSeries();

    // Segment selection.
    void PrData_GotFocus();
    void PrData_ItemClick(QTreeWidgetItem* item);
    void PrData_Click(bool onRow);
    void PrData_DoubleClickEnd();
    /// A key has changed the selected rows.
    void PrData_KeySelect();
    void PrData_MouseUp(Qt::MouseButton button, QPoint position);
    void Profile_PointSelected(int series, int point);
    void Profile_SeriesSelected(int series);
    void Profile_MouseUp(Qt::MouseButton button, QPoint position);
    void ApplyListClick();
    /// Which selected rows mark a segment: its last one (after a row click has set the clicked
    /// segment's rows), or any one (after the user has selected rows by keys or by a drag).
    enum class MarkRule { LastRow, AnyRow };
    /// Marks exactly the segments the selected rows of the list mark by `rule`, counts them,
    /// applies the button rule and shows the selection.
    void TakeMarksFromList(MarkRule rule);
    void ShowSelection();
    /// Visits the listed rows in order, each with the segment it belongs to and its index.
    using RowVisit = std::function<void(QTreeWidgetItem& row, ProfileSegment& segment, int index)>;
    void VisitRows(const RowVisit& visit);
    /// More than one mark disables Edit Motion and shows the warning.
    void ApplyButtonRule();
    void ShowEditMenu(QPoint globalPosition);

    Shell& m_shell;

    // Findings of the last build, read by Next.
    bool VelocityErrorShown = false;
    bool StrokeErrorShown = false;
    bool InvalidMoveFound = false;  // a motion that makes no move
    // The list's designed column widths in the language shown, pixels: the least widths.
    std::vector<int> m_designedWidths;
    // The pending click in the list: the row (from 1; 0 for none) and whether one is pending.
    int ClickedItem = 0;
    bool ItemClicked = false;

    ProfileList* PrData = nullptr;
    XYChart* Profile = nullptr;
    QPushButton* AddVel = nullptr;
    QPushButton* AddDwell = nullptr;
    QPushButton* EditMotion = nullptr;
    QPushButton* EditLoad = nullptr;
    QPushButton* TestProfile = nullptr;
    WholeNumberField* NumberCycles = nullptr;
    QLabel* CyclesLb = nullptr;
    QLabel* MaxSpeed = nullptr;
    QLabel* SpeedValue = nullptr;
    QLabel* VelocityUnit = nullptr;
    QLabel* MaxAccel = nullptr;
    QLabel* AccelValue = nullptr;
    QLabel* AccUnit = nullptr;
    QLabel* SegmentsHeading = nullptr;  // object name "Segments", the heading of the list
    QLabel* ProfileLegend = nullptr;
    QLabel* SegmentLegend = nullptr;
    QLabel* SelectedLegend = nullptr;
    QLabel* WarnMotion = nullptr;
};

}  // namespace veldrin
