/*
 * Chart widgets over QChart. ChartControl keeps the rows (a label and values each) and the axis
 * titles, and setRows and setRowCount call the subclass's rebuild. Each rebuild clears the chart
 * and builds the series and axes anew from the rows. XYChart draws one line through the first two
 * values of each row. RatingBarChart draws one coloured bar set per column, with one category per
 * row label.
 */
#include "results/controls/Charts.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QLineSeries>
#include <QValueAxis>
#include <algorithm>

namespace veldrin {
namespace {

/// A value axis from `low` to `high`, widened when both are equal, on round numbers.
QValueAxis* ValueAxis(double low, double high, const QString& title) {
    auto* axis = new QValueAxis;
    // Equal bounds would give an axis of zero width, so both are widened by 1. For example, all x
    // equal to 3 gives 2 to 4.
    if (low == high) {
        low -= 1;
        high += 1;
    }
    axis->setRange(low, high);
    // applyNiceNumbers may move the bounds outward to round tick values.
    axis->applyNiceNumbers();
    axis->setTitleText(title);
    return axis;
}

}  // namespace

ChartControl::ChartControl(QWidget* parent) : QChartView(new QChart, parent) {
    chart()->setAnimationOptions(QChart::NoAnimation);
    chart()->legend()->hide();
    setRenderHint(QPainter::Antialiasing);
}

ChartControl::~ChartControl() = default;

QString ChartControl::chartTitle() const { return chart()->title(); }

void ChartControl::setChartTitle(const QString& title) { chart()->setTitle(title); }

void ChartControl::setAxisTitles(const QString& horizontal, const QString& vertical) {
    // The titles are kept because each rebuild deletes the axes; the new axes read them back
    // through horizontalTitle and verticalTitle.
    m_horizontalTitle = horizontal;
    m_verticalTitle = vertical;
    for (QAbstractAxis* axis : chart()->axes(Qt::Horizontal)) axis->setTitleText(horizontal);
    for (QAbstractAxis* axis : chart()->axes(Qt::Vertical)) axis->setTitleText(vertical);
}

int ChartControl::columnCount() const {
    std::size_t columns = 0;
    // The column count is the longest row's value count, and 0 when there are no rows.
    for (const ChartRow& row : m_rows) columns = std::max(columns, row.Values.size());
    return static_cast<int>(columns);
}

void ChartControl::setRows(std::vector<ChartRow> rows) {
    m_rows = std::move(rows);
    rebuild();
}

void ChartControl::setRowCount(int count) {
    const int columns = columnCount();
    // New rows get an empty label and zeros in every current column. A smaller count drops rows
    // from the end, and a negative count is taken as 0.
    m_rows.resize(static_cast<std::size_t>(std::max(0, count)),
                  ChartRow{QString(), std::vector<double>(static_cast<std::size_t>(columns), 0.0)});
    rebuild();
}

QChart* ChartControl::clearChart() {
    QChart* c = chart();
    c->removeAllSeries();
    // removeAllSeries deletes the series. Each axis is removed first and then deleted, because
    // removeAxis gives ownership back to the caller.
    for (QAbstractAxis* axis : c->axes()) {
        c->removeAxis(axis);
        delete axis;
    }
    return c;
}

// Building at once gives a new, empty chart its line series and axes.
XYChart::XYChart(QWidget* parent) : ChartControl(parent) { rebuild(); }

XYChart::~XYChart() = default;

void XYChart::rebuild() {
    QChart* c = clearChart();
    auto* series = new QLineSeries;
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    bool first = true;
    for (const ChartRow& row : rows()) {
        // Rows with fewer than two values are skipped.
        if (row.Values.size() < 2) continue;
        const double x = row.Values[0];
        const double y = row.Values[1];
        series->append(x, y);
        // The x bounds start from the first plotted point, but the y bounds start at 0, so zero is
        // always on the vertical axis. For example, velocities from 2 to 5 give 0 to 5. With no
        // points, both axes become -1 to 1.
        minX = first ? x : std::min(minX, x);
        maxX = first ? x : std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
        first = false;
    }
    c->addSeries(series);
    QValueAxis* xAxis = ValueAxis(minX, maxX, horizontalTitle());
    QValueAxis* yAxis = ValueAxis(minY, maxY, verticalTitle());
    c->addAxis(xAxis, Qt::AlignBottom);
    c->addAxis(yAxis, Qt::AlignLeft);
    series->attachAxis(xAxis);
    series->attachAxis(yAxis);
}

RatingBarChart::RatingBarChart(QWidget* parent) : ChartControl(parent) { rebuild(); }

RatingBarChart::~RatingBarChart() = default;

// Column 0 is red and column 1 is green. Later columns step the hue by 67 degrees: column 2 gives
// hue 134, column 3 gives hue 201.
QColor RatingBarChart::SeriesColour(int column) {
    switch (column) {
        case 0:
            return QColor(Qt::red);
        case 1:
            return QColor(0, 170, 0);
        default:
            return QColor::fromHsv((column * 67) % 360, 200, 200);
    }
}

void RatingBarChart::rebuild() {
    QChart* c = clearChart();
    auto* series = new QBarSeries;
    const int columns = columnCount();
    QStringList categories;
    double low = 0, high = 0;
    // One category per row, in row order, matching the bar order within each set.
    for (const ChartRow& row : rows()) categories << row.Label;
    for (int column = 0; column < columns; ++column) {
        auto* set = new QBarSet(QString());
        set->setColor(SeriesColour(column));
        set->setBorderColor(SeriesColour(column));
        // Only the first column's bars carry their value.
        set->setLabelColor(column == 0 ? QColor(Qt::black) : QColor(Qt::transparent));
        for (const ChartRow& row : rows()) {
            // A row shorter than the column count gets a bar of 0 for each missing value.
            const double v =
                static_cast<std::size_t>(column) < row.Values.size() ? row.Values[column] : 0.0;
            set->append(v);
            // low and high start at 0, so the value axis always includes zero.
            low = std::min(low, v);
            high = std::max(high, v);
        }
        series->append(set);
    }
    series->setLabelsVisible(true);
    series->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
    series->setLabelsFormat(QStringLiteral("@value"));
    c->addSeries(series);
    auto* categoryAxis = new QBarCategoryAxis;
    categoryAxis->append(categories);
    categoryAxis->setTitleText(horizontalTitle());
    // Room above the highest bar for its label.
    QValueAxis* valueAxis = ValueAxis(low, high * 1.15, verticalTitle());
    c->addAxis(categoryAxis, Qt::AlignBottom);
    c->addAxis(valueAxis, Qt::AlignLeft);
    series->attachAxis(categoryAxis);
    series->attachAxis(valueAxis);
}

}  // namespace veldrin
