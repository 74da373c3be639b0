#pragma once
// The loads report (step 110, the last page): the chart of the chosen actuator's motion, as on
// the motion report, and a table of every load and external force of the motion profile: one
// row per element of each segment, with the segment's number, the rows of the motion table that
// belong to it, the element's load, force components, centre of gravity or point of application
// and its description, shown as stored in the application's unit system. The page has no Next.
// Loaded while printing (PrintMode), it shows the print header at the top right.

#include <QStringList>
#include <QWidget>

#include "controls/ReportGrid.h"
#include "results/MotionReportPage.h"
#include "shell/api/PageProtocol.h"

namespace veldrin {

class Shell;

class PrintLoads final : public QWidget, public PageProtocol, public GridReportPage {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PrintLoads)
public:
    explicit PrintLoads(Shell& shell, QWidget* parent = nullptr);
    ~PrintLoads() override;

    // Page protocol.
    void Form_Load() override;
    void btnPrevious_Click() override;
    void btnPrint_Click() override;
    void RemoteUnload() override;

    // Printing taller than a sheet.
    GridPrintCuts LayOutForPrinting() override;
    void LayOutForScreen() override;

private:
    void FillLoadTable();

    Shell& m_shell;
    /// The titles of the table's columns 0, 1, 2 and 9, before the load's unit.
    QStringList ColumnTitles;
    /// Motionlbl, Header, the chart Profile and the grid TabledLoads.
    MotionReportParts m_parts;
};

}  // namespace veldrin
