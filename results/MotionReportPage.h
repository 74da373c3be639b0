#pragma once
// What the motion and loads reports share: their controls laid out as a report page, and the
// chart of the chosen actuator's motion.
//
//   m_parts = MotionReportParts(*this, "Tabled", "Motion Data Based upon Segment in Motion
//   Profile");
//
// The page holds the maker's identity block at the top left, the print header `Header` at the
// top right (empty until the page sets it), the heading `Motionlbl`, the chart `Profile` of
// velocity over time and, below it, the report grid named `gridName`, centred.

#include <QStringList>
#include <span>

class QLabel;
class QWidget;

namespace veldrin {

class FrenchTexts;
struct TextId;
class ReportGrid;
class XYChart;

struct MotionReportParts {
    MotionReportParts(QWidget& page, const char* gridName, const char* heading);

    /// Charts the motion table of the chosen result (CurrentResult.Curve) as it holds it, with
    /// the axis titles of the motion chart sheet; French ones with `french`.
    void ShowChart(FrenchTexts* french) const;
    /// The print header while printing (PrintMode), else nothing.
    void ShowPrintHeader() const;
    /// Lays out the page and its chart for what they now hold at once, not when the event loop
    /// next runs, so that a page loaded for printing prints whole.
    void CompleteLayout(QWidget& page) const;

    QLabel* Motionlbl = nullptr;
    QLabel* Header = nullptr;
    XYChart* Profile = nullptr;
    ReportGrid* Grid = nullptr;
};

/// The English texts of a table of column titles, or with `french` their French texts.
QStringList ColumnTitleTexts(std::span<const TextId> titles, FrenchTexts* french);

}  // namespace veldrin
