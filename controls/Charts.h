#pragma once
// Charts drawn into their window (so printing the window as an image prints them), with
// animations off. Both take their data as a table: one ChartRow per row, its label and its
// numbers (the data columns).
//
// XYChart: one line series per pair of data columns: columns 1 and 2 (counted from 1) are the
// horizontal and vertical values of series 1, columns 3 and 4 those of series 3, and so on, so a
// series is numbered by its first column. Each row is a point of every series whose two cells in
// it hold numbers; an empty cell (EmptyCell) or a missing one leaves that series without a point
// there. The row labels are not shown. The axes are never uniform: the horizontal axis scales
// itself to the data, the vertical one to the data and 0.
//
//   chart->setAxisTitles(QStringLiteral("Time (s)"), QStringLiteral("Velocity (in/s)"));
//   chart->setRows(rows);                  // {"Dummy", {time, velocity}} per row
//   chart->setSeriesColour(3, Qt::blue);   // the series of columns 3 and 4
//
// A series keeps its colour when the data are replaced. A click of the left button on a series
// reports it: seriesSelected when it hits the line between points, pointSelected when it hits
// one of its points (counted from 0 in row order). The selected series (setSelectedSeries) is
// drawn with a wider line until new data (setRows, setRowCount) leave no series selected. Every
// mouse-button release is reported with its button and position.
//
// RatingBarChart: one bar series per data column, one category per row with its label ("Mx",
// "My", "Mz"); column 1 is drawn red, column 2 green; the value of every bar of column 1 is shown
// above it, a 0 included (barLabels gives those labels). Lowering the row count drops the last
// categories.
//
//   chart->setRows({{"Mx", {mx, ratedMx}}, {"My", {my, ratedMy}}, {"Mz", {mz, ratedMz}}});
//   chart->setRowCount(1);                 // keeps "Mx" only
//
// The chart title and the axis titles can be read and replaced at any time.

#include <QChartView>
#include <QColor>
#include <QString>
#include <map>
#include <vector>

#include "core/ChartTable.h"

class QGraphicsSimpleTextItem;

namespace veldrin {

/// What both charts share; not used on its own.
class ChartControl : public QChartView {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ChartControl)
public:
    ~ChartControl() override;

    QString chartTitle() const;
    void setChartTitle(const QString& title);
    QString horizontalTitle() const { return m_horizontalTitle; }
    QString verticalTitle() const { return m_verticalTitle; }
    void setAxisTitles(const QString& horizontal, const QString& vertical);

    const std::vector<ChartRow>& rows() const { return m_rows; }
    int rowCount() const { return static_cast<int>(m_rows.size()); }
    /// The number of data columns (the row label not counted): the longest row.
    int columnCount() const;

    /// Replaces the chart's data.
    void setRows(std::vector<ChartRow> rows);
    /// Drops the last rows, or adds empty ones.
    void setRowCount(int count);

protected:
    explicit ChartControl(QWidget* parent);

    /// Redraws the series and axes from rows().
    virtual void rebuild() = 0;
    /// Removes every series and axis; gives the chart to fill again.
    QChart* clearChart();

private:
    std::vector<ChartRow> m_rows;
    QString m_title;  // as given; the chart takes its titles as rich text
    QString m_horizontalTitle;
    QString m_verticalTitle;
};

class XYChart final : public ChartControl {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(XYChart)
public:
    explicit XYChart(QWidget* parent = nullptr);
    ~XYChart() override;

    /// The number of series: one per pair of data columns.
    int seriesCount() const;
    /// The pen colour of a series (1, 3, 5, ...): the colour set, else the chart theme's.
    QColor seriesColour(int series) const;
    void setSeriesColour(int series, const QColor& colour);
    /// The series drawn as selected, 0 for none.
    int selectedSeries() const { return m_selected; }
    void setSelectedSeries(int series);
    /// Where a point of a series is drawn, in the chart's viewport.
    QPoint pointPosition(int series, double x, double y) const;

signals:
    void seriesSelected(int series);
    void pointSelected(int series, int point);
    void mouseReleased(Qt::MouseButton button, QPoint position);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void rebuild() override;
    void applyPen(int series);

    std::map<int, QColor> m_colours;  // by series number
    int m_selected = 0;
};

class RatingBarChart final : public ChartControl {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RatingBarChart)
public:
    explicit RatingBarChart(QWidget* parent = nullptr);
    ~RatingBarChart() override;

    /// The colour of a data column's bars (0 based): red, green, then the chart theme's colours.
    static QColor SeriesColour(int column);

    /// The value labels of column 1's bars, one per row, in row order.
    const std::vector<QGraphicsSimpleTextItem*>& barLabels() const { return m_labels; }

private:
    void rebuild() override;
    void placeLabels();

    std::vector<QGraphicsSimpleTextItem*> m_labels;  // owned by the chart
    bool m_placing = false;
};

}  // namespace veldrin
