#pragma once
// The motion chart sheet: velocity over time of the motion table the candidate test built for
// the result of the row last clicked on the results page (Results(CurSegment)), with its speeds as
// the test limited them. Modal; filled once when it is created, it changes no program-wide state
// and closes with Done. While it fills itself the main window ignores Next and Previous.

#include <QDialog>
#include <vector>

class QLabel;
class QPushButton;

namespace veldrin {

struct CandidateCurve;
struct ChartRow;
class FrenchTexts;
class XYChart;

class ViewMotion final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ViewMotion)
public:
    explicit ViewMotion(QWidget* parent = nullptr);
    ~ViewMotion() override;

    /// The chart table of a motion table: per row, the time at the row's end (the row durations,
    /// each rounded to 4 decimals, summed in single precision) and the velocity (rounded to 4
    /// decimals); halves go to the even neighbour.
    static std::vector<ChartRow> ChartTable(const CandidateCurve& curve);
    /// The axis titles of a motion chart: "Time (s)" and "Velocity (in/s)", or "Velocity (mm/s)"
    /// in Metric; with `french`, the French titles followed by " (s)" and by a blank and the
    /// velocity unit caption.
    static void SetAxisTitles(XYChart& chart, FrenchTexts* french);

private:
    void Form_Load();
    void Done_Click();

    XYChart* Profile = nullptr;
    QLabel* PACycle = nullptr;
    QPushButton* Done = nullptr;
};

}  // namespace veldrin
