#pragma once
// The motion report (step 100): how the actuator chosen on the results page (CurrentResult) runs
// the motion profile, from the motion table its sizing built (CurrentResult.Curve): the chart of
// velocity over time and a table with, per row of the motion table, its acceleration, ending
// velocity, duration, distance moved and the absolute distance and time at its end. Values are
// shown as the table holds them, in the application's unit system; the column headers name its
// units. Loaded while printing (PrintMode), it shows the print header at the top right.

#include <QStringList>
#include <QWidget>

#include "controls/ReportGrid.h"
#include "results/MotionReportPage.h"
#include "shell/api/PageProtocol.h"

namespace veldrin {

class Shell;

class PrintMotion final : public QWidget, public PageProtocol, public GridReportPage {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PrintMotion)
public:
    explicit PrintMotion(Shell& shell, QWidget* parent = nullptr);
    ~PrintMotion() override;

    // Page protocol.
    void Form_Load() override;
    void btnNext_Click() override;
    void btnPrevious_Click() override;
    void btnPrint_Click() override;
    void RemoteUnload() override;

    // Printing taller than a sheet.
    GridPrintCuts LayOutForPrinting() override;
    void LayOutForScreen() override;

private:
    void FillMotionGrid();

    Shell& m_shell;
    /// The titles of the table's seven columns, before their units.
    QStringList ColumnTitles;
    /// Motionlbl, Header, the chart Profile and the grid Tabled.
    MotionReportParts m_parts;
};

}  // namespace veldrin
