/*
 * Builds the motion report page on the shared motion report parts, with the grid Tabled. Form_Load
 * sets the motion step, picks the seven column titles in English or French, draws the chart and
 * fills the grid from the current result's motion table, with headers that add the unit system's
 * units. Next leaves for the loads report, Previous for the data report, and Print opens the print
 * dialog by this page's name. Printing lays the grid out over as many sheets as it needs.
 */
#include "results/PrintMotion.h"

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

/// The widths of the table's seven columns, in twips.
constexpr int ColumnWidths[] = {900, 1140, 1200, 1140, 1140, 1140, 1140};

}  // namespace

PrintMotion::PrintMotion(Shell& shell, QWidget* parent)
    : QWidget(parent),
      m_shell(shell),
      m_parts(*this, "Tabled", EnglishTextOf(PrintMotionTexts, "Motionlbl")) {
    setObjectName(QStringLiteral("PrintMotion"));
    setWindowTitle(QString::fromUtf8(EnglishTextOf(PrintMotionTexts, "PrintMotion")));
}

PrintMotion::~PrintMotion() = default;

void PrintMotion::Form_Load() {
    FormLoading = true;
    CenterForm(*this);
    // As on the loads report, a print run that kept another step sees this one differ from it and
    // closes the page right after printing it.
    AppData.WizardStep = MotionReportStep;

    ColumnTitles = ColumnTitleTexts(PrintMotionColumnTexts, nullptr);
    if (FrenchLanguage()) {
        FrenchTexts french;
        m_parts.ShowChart(&french);
        ApplyFrenchCaptions(*this, PrintMotionTexts, french);
        ColumnTitles = ColumnTitleTexts(PrintMotionColumnTexts, &french);
    } else {
        m_parts.ShowChart(nullptr);
    }
    FillMotionGrid();
    m_parts.ShowPrintHeader();
    m_parts.CompleteLayout(*this);

    m_shell.UpdateMenus();
    FormLoading = false;
}

void PrintMotion::FillMotionGrid() {
    // The chosen result's own motion table: the one in CandidateCurves may belong to another
    // carrier of the same catalogue row.
    m_parts.Grid->setTable(ColumnWidths, MotionReportHeaders(ColumnTitles, Settings.UnitSystem),
                           MotionReportRows(CurrentResult.Curve));
}

void PrintMotion::btnNext_Click() { LeaveFor(m_shell, *this, QStringLiteral("PrintLoads")); }

void PrintMotion::btnPrevious_Click() { LeaveFor(m_shell, *this, QStringLiteral("AllData")); }

void PrintMotion::btnPrint_Click() { ShowPrintOptions(m_shell, objectName()); }

void PrintMotion::RemoteUnload() { m_shell.UnloadPage(*this); }

GridPrintCuts PrintMotion::LayOutForPrinting() {
    return m_parts.Grid->layOutPageForPrinting(*this);
}

void PrintMotion::LayOutForScreen() { m_parts.Grid->layOutPageForScreen(*this); }

}  // namespace veldrin
