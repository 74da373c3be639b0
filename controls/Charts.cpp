#include "controls/Charts.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QGraphicsLayout>
#include <QGraphicsSimpleTextItem>
#include <QLineSeries>
#include <QMouseEvent>
#include <QPen>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "core/NumberText.h"

namespace veldrin {
namespace {

/// A value axis from `low` to `high`, widened when both are equal, on round numbers.
QValueAxis* ValueAxis(double low, double high, const QString& title) {
    auto* axis = new QValueAxis;
    if (low == high) {
        low -= 1;
        high += 1;
    }
    axis->setRange(low, high);
    axis->applyNiceNumbers();
    axis->setTitleText(title.toHtmlEscaped());
    return axis;
}

/// The line of series number `series` (1, 3, 5, ...), or nullptr.
QLineSeries* LineOf(const QChart* chart, int series) {
    const QList<QAbstractSeries*> all = chart->series();
    if (series < 1 || series % 2 == 0) return nullptr;
    const qsizetype index = (series - 1) / 2;
    return index < all.size() ? qobject_cast<QLineSeries*>(all[index]) : nullptr;
}

/// Distance from p to the line piece from a to b, in pixels.
double DistanceToPiece(QPointF p, QPointF a, QPointF b) {
    const QPointF ab = b - a;
    const double length2 = QPointF::dotProduct(ab, ab);
    double t = length2 > 0 ? QPointF::dotProduct(p - a, ab) / length2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    const QPointF d = p - (a + t * ab);
    return std::hypot(d.x(), d.y());
}

// How close a click must come to a point or a line to hit it, in pixels.
constexpr double PointReach = 4;
constexpr double LineReach = 4;
constexpr int LineWidth = 2;
constexpr int SelectedLineWidth = 4;

}  // namespace

ChartControl::ChartControl(QWidget* parent) : QChartView(new QChart, parent) {
    chart()->setAnimationOptions(QChart::NoAnimation);
    chart()->legend()->hide();
    setRenderHint(QPainter::Antialiasing);
}

ChartControl::~ChartControl() = default;

QString ChartControl::chartTitle() const { return m_title; }

void ChartControl::setChartTitle(const QString& title) {
    m_title = title;
    chart()->setTitle(title.toHtmlEscaped());
}

void ChartControl::setAxisTitles(const QString& horizontal, const QString& vertical) {
    m_horizontalTitle = horizontal;
    m_verticalTitle = vertical;
    for (QAbstractAxis* axis : chart()->axes(Qt::Horizontal)) {
        axis->setTitleText(horizontal.toHtmlEscaped());
    }
    for (QAbstractAxis* axis : chart()->axes(Qt::Vertical)) {
        axis->setTitleText(vertical.toHtmlEscaped());
    }
}

int ChartControl::columnCount() const {
    std::size_t columns = 0;
    for (const ChartRow& row : m_rows) columns = std::max(columns, row.Values.size());
    return static_cast<int>(columns);
}

void ChartControl::setRows(std::vector<ChartRow> rows) {
    m_rows = std::move(rows);
    rebuild();
}

void ChartControl::setRowCount(int count) {
    const int columns = columnCount();
    m_rows.resize(static_cast<std::size_t>(std::max(0, count)),
                  ChartRow{QString(), std::vector<double>(static_cast<std::size_t>(columns), 0.0)});
    rebuild();
}

QChart* ChartControl::clearChart() {
    QChart* c = chart();
    c->removeAllSeries();
    for (QAbstractAxis* axis : c->axes()) {
        // The chart drops an axis's drawing only once the event loop runs again, which a modal
        // message box shown meanwhile does not do: hidden, it cannot stand over the new axes.
        axis->hide();
        c->removeAxis(axis);
        delete axis;
    }
    return c;
}

XYChart::XYChart(QWidget* parent) : ChartControl(parent) { rebuild(); }

XYChart::~XYChart() = default;

int XYChart::seriesCount() const { return static_cast<int>(chart()->series().size()); }

QColor XYChart::seriesColour(int series) const {
    if (auto it = m_colours.find(series); it != m_colours.end()) return it->second;
    const QLineSeries* line = LineOf(chart(), series);
    return line ? line->pen().color() : QColor();
}

void XYChart::setSeriesColour(int series, const QColor& colour) {
    m_colours[series] = colour;
    applyPen(series);
}

void XYChart::setSelectedSeries(int series) {
    const int before = m_selected;
    m_selected = series;
    applyPen(before);
    applyPen(series);
}

void XYChart::applyPen(int series) {
    QLineSeries* line = LineOf(chart(), series);
    if (!line) return;
    QPen pen = line->pen();
    if (auto it = m_colours.find(series); it != m_colours.end()) pen.setColor(it->second);
    pen.setWidth(series == m_selected ? SelectedLineWidth : LineWidth);
    line->setPen(pen);
}

QPoint XYChart::pointPosition(int series, double x, double y) const {
    QLineSeries* line = LineOf(chart(), series);
    if (!line) return {};
    const QPointF inChart = chart()->mapToPosition(QPointF(x, y), line);
    return mapFromScene(chart()->mapToScene(inChart));
}

void XYChart::mousePressEvent(QMouseEvent* event) {
    ChartControl::mousePressEvent(event);
    // The chart takes every press, so that its release comes back to it.
    event->accept();
    if (event->button() != Qt::LeftButton) return;
    const QPointF at = event->position();
    // The nearest line within reach; a point within reach of it makes the click a point's.
    int hitSeries = 0;
    int hitPoint = -1;
    double nearest = LineReach;
    for (int series = 1; series <= 2 * seriesCount() - 1; series += 2) {
        const QLineSeries* line = LineOf(chart(), series);
        const QList<QPointF> points = line->points();
        QList<QPointF> drawn;
        for (const QPointF& p : points) drawn << QPointF(pointPosition(series, p.x(), p.y()));
        for (qsizetype i = 0; i < drawn.size(); ++i) {
            const QPointF d = at - drawn[i];
            const double distance = std::hypot(d.x(), d.y());
            if (distance <= PointReach && (hitPoint < 0 || distance < nearest)) {
                hitSeries = series;
                hitPoint = static_cast<int>(i);
                nearest = distance;
            }
        }
        if (hitPoint >= 0) continue;  // a point already hit wins over any line
        for (qsizetype i = 1; i < drawn.size(); ++i) {
            const double distance = DistanceToPiece(at, drawn[i - 1], drawn[i]);
            if (distance <= nearest) {
                hitSeries = series;
                nearest = distance;
            }
        }
    }
    if (hitPoint >= 0) {
        emit pointSelected(hitSeries, hitPoint);
    } else if (hitSeries > 0) {
        emit seriesSelected(hitSeries);
    }
}

void XYChart::mouseReleaseEvent(QMouseEvent* event) {
    ChartControl::mouseReleaseEvent(event);
    emit mouseReleased(event->button(), event->position().toPoint());
}

void XYChart::rebuild() {
    // A series selected in the old data stands for nothing in the new.
    m_selected = 0;
    QChart* c = clearChart();
    const int pairs = (columnCount() + 1) / 2;
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    bool first = true;
    std::vector<QLineSeries*> lines;
    // Each series gets its points in one piece: appended one by one, every point would be a
    // change of its own for the chart to take in.
    QList<QPointF> points;
    for (int pair = 0; pair < pairs; ++pair) {
        auto* series = new QLineSeries;
        const auto xColumn = static_cast<std::size_t>(2 * pair);
        points.clear();
        for (const ChartRow& row : rows()) {
            if (row.Values.size() < xColumn + 2) continue;
            const double x = row.Values[xColumn];
            const double y = row.Values[xColumn + 1];
            if (std::isnan(x) || std::isnan(y)) continue;
            points.append(QPointF(x, y));
            minX = first ? x : std::min(minX, x);
            maxX = first ? x : std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
            first = false;
        }
        series->replace(points);
        c->addSeries(series);
        lines.push_back(series);
    }
    if (lines.empty()) {
        // No data: an empty line on the axes.
        auto* series = new QLineSeries;
        c->addSeries(series);
        lines.push_back(series);
    }
    QValueAxis* xAxis = ValueAxis(minX, maxX, horizontalTitle());
    QValueAxis* yAxis = ValueAxis(minY, maxY, verticalTitle());
    c->addAxis(xAxis, Qt::AlignBottom);
    c->addAxis(yAxis, Qt::AlignLeft);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        lines[i]->attachAxis(xAxis);
        lines[i]->attachAxis(yAxis);
        applyPen(2 * static_cast<int>(i) + 1);
    }
}

RatingBarChart::RatingBarChart(QWidget* parent) : ChartControl(parent) {
    // The chart lays itself out again when the view is resized or a title changes.
    connect(chart(), &QChart::plotAreaChanged, this, &RatingBarChart::placeLabels);
    rebuild();
}

RatingBarChart::~RatingBarChart() = default;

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
    for (const ChartRow& row : rows()) categories << row.Label;
    for (int column = 0; column < columns; ++column) {
        auto* set = new QBarSet(QString());
        set->setColor(SeriesColour(column));
        set->setBorderColor(SeriesColour(column));
        for (const ChartRow& row : rows()) {
            const double v =
                static_cast<std::size_t>(column) < row.Values.size() ? row.Values[column] : 0.0;
            set->append(v);
            low = std::min(low, v);
            high = std::max(high, v);
        }
        series->append(set);
    }
    c->addSeries(series);
    auto* categoryAxis = new QBarCategoryAxis;
    categoryAxis->append(categories);
    categoryAxis->setTitleText(horizontalTitle().toHtmlEscaped());
    // Room above the highest bar for its label.
    QValueAxis* valueAxis = ValueAxis(low, high * 1.15, verticalTitle());
    c->addAxis(categoryAxis, Qt::AlignBottom);
    c->addAxis(valueAxis, Qt::AlignLeft);
    series->attachAxis(categoryAxis);
    series->attachAxis(valueAxis);

    // The first column's values stand above their bars. The chart's own bar labels leave out a
    // bar of 0, which the sheet must show as well, so the chart draws its labels itself.
    for (QGraphicsSimpleTextItem* label : m_labels) delete label;
    m_labels.clear();
    for (const ChartRow& row : rows()) {
        const double v = row.Values.empty() ? 0.0 : row.Values[0];
        auto* label = new QGraphicsSimpleTextItem(NumberText(static_cast<float>(v)), c);
        label->setFont(valueAxis->labelsFont());
        label->setZValue(10);
        m_labels.push_back(label);
    }
    placeLabels();
}

void RatingBarChart::placeLabels() {
    if (m_placing || m_labels.empty()) return;
    m_placing = true;
    QChart* c = chart();
    if (c->layout()) c->layout()->activate();  // the plot area the labels are placed in
    const QList<QAbstractSeries*> all = c->series();
    auto* series = all.isEmpty() ? nullptr : qobject_cast<QBarSeries*>(all.constFirst());
    if (series && series->count() > 0) {
        // The bars of a category share its width; the first column's bar is the leftmost.
        const double group = series->barWidth();
        const double offset = -group / 2 + group / (2.0 * series->count());
        const QBarSet* first = series->barSets().constFirst();
        constexpr double Gap = 2;  // pixels between a bar's end and its label
        for (std::size_t i = 0; i < m_labels.size(); ++i) {
            const double v = first->at(static_cast<qsizetype>(i));
            const QPointF end =
                c->mapToPosition(QPointF(static_cast<double>(i) + offset, v), series);
            const QRectF box = m_labels[i]->boundingRect();
            const double top = v < 0 ? end.y() + Gap : end.y() - Gap - box.height();
            m_labels[i]->setPos(end.x() - box.width() / 2, top);
        }
    }
    m_placing = false;
}

}  // namespace veldrin
