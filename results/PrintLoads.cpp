/*
 * Builds the loads report page around the shared motion report parts, with its grid hidden until
 * Form_Load has filled it. Form_Load sets the loads step, picks the column titles in English or
 * French, draws the chart and fills the grid from the segments and the current result's motion
 * table. Only after that does it show the grid and the print header and complete the layout. Print
 * opens the print dialog for this page by name, Previous leaves for the motion report, and
 * printing lays out through the grid over one or more sheets.
 */
#include "results/PrintLoads.h"

#include "controls/CenterForm.h"
#include "controls/FrenchCaptions.h"
#include "core/LanguageText.h"
#include "core/ReportRows.h"
#include "core/State.h"
#include "core/TextIds.h"
#include "results/ReportPages.h"
#include "shell/api/Shell.h"

namespace veldrin {
namespace {

/// The widths of the table's ten columns, in twips.
constexpr int ColumnWidths[] = {700, 1000, 900, 900, 900, 900, 1000, 1000, 1000, 1200};

}  // namespace

PrintLoads::PrintLoads(Shell& shell, QWidget* parent)
    : QWidget(parent),
      m_shell(shell),
      m_parts(*this, "TabledLoads", EnglishTextOf(PrintLoadsTexts, "Motionlbl")) {
    setObjectName(QStringLiteral("PrintLoads"));
    setWindowTitle(QString::fromUtf8(EnglishTextOf(PrintLoadsTexts, "PrintLoads")));
    // Shown once it has been filled.
    m_parts.Grid->hide();
}

PrintLoads::~PrintLoads() = default;

void PrintLoads::Form_Load() {
    FormLoading = true;
    CenterForm(*this);
    // A print run that kept another step sees this one differ from it and closes the page right
    // after printing it.
    AppData.WizardStep = LoadsReportStep;

    // English titles first; in French the whole list is built again from the French texts.
    ColumnTitles = ColumnTitleTexts(PrintLoadsColumnTexts, nullptr);
    if (FrenchLanguage()) {
        FrenchTexts french;
        m_parts.ShowChart(&french);
        ApplyFrenchCaptions(*this, PrintLoadsTexts, french);
        ColumnTitles = ColumnTitleTexts(PrintLoadsColumnTexts, &french);
        // The French title of text 176 names pounds; the Metric table's loads are kilograms.
        if (Settings.UnitSystem != QLatin1String("English")) {
            ColumnTitles[2] = french.Text(PrintLoadsMetricLoadText);
        }
    } else {
        m_parts.ShowChart(nullptr);
    }
    FillLoadTable();
    m_parts.Grid->show();
    m_parts.ShowPrintHeader();
    m_parts.CompleteLayout(*this);

    m_shell.UpdateMenus();
    FormLoading = false;
}

void PrintLoads::FillLoadTable() {
    m_parts.Grid->setTable(ColumnWidths, LoadsReportHeaders(ColumnTitles, Settings.UnitSystem),
                           LoadsReportRows(Segments, LastSegment, CurrentResult.Curve));
}

void PrintLoads::btnPrevious_Click() { LeaveFor(m_shell, *this, QStringLiteral("PrintMotion")); }

void PrintLoads::btnPrint_Click() { ShowPrintOptions(m_shell, objectName()); }

void PrintLoads::RemoteUnload() { m_shell.UnloadPage(*this); }

GridPrintCuts PrintLoads::LayOutForPrinting() { return m_parts.Grid->layOutPageForPrinting(*this); }

void PrintLoads::LayOutForScreen() { m_parts.Grid->layOutPageForScreen(*this); }

}  // namespace veldrin
