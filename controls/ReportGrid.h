#pragma once
// ReportGrid: the table of a report page. Row 0 is its header row (at least 500 twips tall, its
// texts wrapped onto as many lines as they need); the rows below it hold the table's texts.
// Columns have their widths in twips, every cell is centred, and every cell but the bottom-right
// one is drawn in the fixed-cell style of a grid's title cells. On screen the rows scroll inside
// the height the page gives the grid; the grid is as wide as its columns.
//
//   Tabled->setTable(widthsInTwips, headers, MotionReportRows(curve));
//
// Printing a page whose grid can be taller than a sheet: the page derives from GridReportPage
// and lays itself out with every row of the grid shown; the printing puts on each sheet the rows
// that fit between the positions it gives (showRowsOnly), repeats the grid's header row on each
// further sheet, and then lays the page out for the screen again. A row taller than a sheet's
// room for it is first parted between its lines (splitRowsForPrinting) and joined again after:
//
//   if (auto* tall = dynamic_cast<GridReportPage*>(page)) {
//       GridPrintCuts cuts = tall->LayOutForPrinting();
//       if (grid->splitRowsForPrinting(room)) cuts = tall->LayOutForPrinting();
//       // ... for each sheet: grid->showRowsOnly(...), lay out again, print ...
//       grid->joinSplitRows();
//       tall->LayOutForScreen();
//   }

#include <QSize>
#include <QStringList>
#include <QTableWidget>
#include <functional>
#include <span>
#include <vector>

class QFontMetricsF;

namespace veldrin {

/// A cell's text broken into lines of at most `width` pixels, measured to the fraction of a pixel
/// (joined by QChar::LineSeparator), at its blanks only, so that a unit such as "(in/s)" stays
/// whole. A run of blanks where a line breaks is dropped, and so are the blanks at the text's
/// ends; the others are kept. A word wider than a line is cut where the line is full.
QString BrokenAtBlanks(const QString& text, const QFontMetricsF& metrics, qreal width);

/// Where a report page laid out for printing may be cut, in the page's own pixels from its top.
struct GridPrintCuts {
    /// The grid's header row, from the grid's top edge to the header row's bottom line, across
    /// the grid's width: what a further sheet repeats above its rows.
    QRect HeaderRow;
    /// The bottom line of each row below the header row, top to bottom (one per table row): the
    /// positions between two rows, and after the last one.
    std::vector<int> RowBottoms;
};

class ReportGrid final : public QTableWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ReportGrid)
public:
    explicit ReportGrid(QWidget* parent = nullptr);
    ~ReportGrid() override;

    /// Replaces the grid's content: the header row with `headers`, one column per width (in
    /// twips), and then `rows`, each a row of cell texts from the left. The grid scrolls to its
    /// top.
    void setTable(std::span<const int> widthsInTwips, const QStringList& headers,
                  const std::vector<QStringList>& rows);

    /// Whether a cell is drawn in the fixed-cell style: every cell but the bottom-right one.
    bool isFixedCell(int row, int column) const;

    /// The height that shows every row, the frame included, without a scroll bar.
    int allRowsHeight() const;

    /// The page holding the grid, laid out for printing: the grid at least as tall as all its
    /// rows, without a scroll bar, and the page taller by what the grid grew; its width stays.
    GridPrintCuts layOutPageForPrinting(QWidget& page);
    /// The page as before layOutPageForPrinting: its size, and the grid scrolling again.
    void layOutPageForScreen(QWidget& page);
    /// Shows the header row and the table rows first to last (from 1) only, as a printed sheet
    /// of a page that runs over several shows them; showRowsOnly(1, rowCount() - 1) shows every
    /// row again.
    void showRowsOnly(int first, int last);
    /// For printing: parts each table row taller than `room(row)` (row from 1) into rows that
    /// are not, where its texts run over more than one line: the first keeps the first lines of
    /// each cell, the one under it the lines that follow, and so on. Whether a row was parted.
    bool splitRowsForPrinting(const std::function<int(int row)>& room);
    /// The rows as they were before splitRowsForPrinting.
    void joinSplitRows();

    /// As wide as the columns (and the scroll bar while it shows).
    QSize sizeHint() const override;

private:
    void putCell(int row, int column, const QString& text);
    /// The table rows below the header row, each as tall as its texts.
    void fillRows(const std::vector<QStringList>& rows);

    // The table rows before splitRowsForPrinting parted some; empty when none is parted.
    std::vector<QStringList> m_unsplitRows;
    // While the page is laid out for printing: its size and least height on screen. Empty on
    // screen.
    QSize m_screenPageSize;
    int m_screenPageMinimumHeight = 0;
};

/// A report page holding a ReportGrid that printing can lay out with every row of the grid shown
/// (see above). The page keeps the grid's layout in step with its own.
class GridReportPage {
public:
    virtual ~GridReportPage() = default;

    virtual GridPrintCuts LayOutForPrinting() = 0;
    virtual void LayOutForScreen() = 0;
};

}  // namespace veldrin
