/*
 * Holds a range, a value and two display switches, and draws them as a framed, sunken bar. Every
 * setter stores its fields and then calls changed(), which refreshes the screen-reader description
 * and schedules a repaint. paintEvent redraws everything from the fields alone: the base and
 * frame, a gradient fill up to the share clamped to the bar, then the scale marks and the
 * percentage text over it. usedShare and percentText share one guard, so an empty or inverted
 * range reads as no share and no text.
 */
#include "controls/UsageBar.h"

#include <QLinearGradient>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>

#include "core/NumberText.h"

namespace veldrin {

// The fixed vertical policy keeps the bar at its hint height while it stretches in width; calling
// changed() here gives the default range and value their description from the start.
UsageBar::UsageBar(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    changed();
}

UsageBar::~UsageBar() = default;

void UsageBar::setRange(double minimum, double maximum) {
    m_minimum = minimum;
    m_maximum = maximum;
    changed();
}

void UsageBar::setValue(double value) {
    m_value = value;
    changed();
}

void UsageBar::setDisplay(bool percentText, bool scaleMarks) {
    m_percentText = percentText;
    m_scaleMarks = scaleMarks;
    changed();
}

double UsageBar::usedShare() const {
    // Written as a negated comparison so equal bounds, inverted bounds and NaN bounds all give 0
    // rather than a division by zero. Example: range 0 to 200 with value 250 gives 1.25.
    if (!(m_maximum > m_minimum)) return 0;
    return (m_value - m_minimum) / (m_maximum - m_minimum);
}

QString UsageBar::percentText() const {
    if (!(m_maximum > m_minimum)) return QString();
    return FormatNumber(usedShare() * 100, QStringLiteral("0")) + QLatin1Char('%');
}

void UsageBar::changed() {
    // Screen readers get the reading the bar shows, or none when the bar leaves it to a label.
    setAccessibleDescription(m_percentText ? percentText() : QString());
    update();
}

QSize UsageBar::sizeHint() const { return {200, fontMetrics().height() + 10}; }

QSize UsageBar::minimumSizeHint() const { return {60, fontMetrics().height() + 10}; }

void UsageBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect outer = rect();
    // The 2-pixel inset leaves room for the frame drawn around the edge.
    const QRect inner = outer.adjusted(2, 2, -2, -2);

    QStyleOptionFrame frame;
    frame.initFrom(this);
    frame.lineWidth = 1;
    frame.state |= QStyle::State_Sunken;
    // The base is filled first so the frame primitive is painted over its edge.
    painter.fillRect(inner, palette().color(QPalette::Base));
    style()->drawPrimitive(QStyle::PE_Frame, &frame, &painter, this);

    // The gradient spans the whole bar, so the colour at the end of the fill tells the share.
    QLinearGradient gradient(inner.topLeft(), inner.topRight());
    gradient.setColorAt(0, QColor(0, 170, 0));
    gradient.setColorAt(0.5, QColor(230, 210, 0));
    gradient.setColorAt(1, QColor(210, 0, 0));
    const double share = std::clamp(usedShare(), 0.0, 1.0);
    // Adding 0.5 rounds to the nearest pixel for a share that is never negative. Example: share
    // 0.5 on a width of 196 fills 98 pixels; 0.004 gives 1.28, so 1 pixel.
    const int filled = static_cast<int>(share * inner.width() + 0.5);
    if (filled > 0)
        painter.fillRect(QRect(inner.left(), inner.top(), filled, inner.height()), gradient);

    if (m_scaleMarks) {
        painter.setPen(palette().color(QPalette::Mid));
        // Example: an inner height of 20 gives marks 5 pixels tall, drawn inclusively from bottom
        // minus 4 to bottom.
        const int markHeight = std::max(2, inner.height() / 4);
        for (int tenth = 1; tenth < 10; ++tenth) {
            // Multiplying before dividing keeps each mark at its exact tenth: a width of 196 puts
            // mark 3 at left plus 58.
            const int x = inner.left() + inner.width() * tenth / 10;
            painter.drawLine(x, inner.bottom() - markHeight + 1, x, inner.bottom());
        }
    }

    if (m_percentText) {
        painter.setPen(palette().color(QPalette::Text));
        painter.drawText(inner, Qt::AlignCenter, percentText());
    }
}

}  // namespace veldrin
