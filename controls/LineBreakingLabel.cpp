/*
 * Breaks plain text into lines for a given width with BrokenAtBlanks and paints them itself, one
 * line at a time. chrome gives the frame and margins that lines subtracts and the size hints and
 * heightForWidth add back, so the height asked for a width fits the lines painted at that width.
 */
#include "controls/LineBreakingLabel.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>
#include <algorithm>
#include <cmath>

#include "controls/ReportGrid.h"

namespace veldrin {

LineBreakingLabel::LineBreakingLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    QSizePolicy policy = sizePolicy();
    // Lets a layout ask heightForWidth, so the label grows taller as it is made narrower.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

LineBreakingLabel::~LineBreakingLabel() = default;

QSize LineBreakingLabel::chrome() const {
    const QRect inner = contentsRect();
    // The frame is the gap between the widget and its contents rect, and the margin counts on both
    // sides. For example, a label 100 wide with contents 96 wide and a margin of 2 gives 4 + 4 = 8
    // across.
    return {width() - inner.width() + 2 * margin(), height() - inner.height() + 2 * margin()};
}

QStringList LineBreakingLabel::lines(int width) const {
    const int room = std::max(1, width - chrome().width());
    return BrokenAtBlanks(text(), QFontMetricsF(font()), room).split(QChar::LineSeparator);
}

int LineBreakingLabel::heightForWidth(int width) const {
    const QFontMetrics metrics(font());
    const auto count = static_cast<int>(std::max<qsizetype>(1, lines(width).size()));
    // There is always at least one line. The first line takes the font height and each further
    // line one line spacing, so three lines with a height of 16 and a spacing of 18 take the
    // chrome plus 52.
    return chrome().height() + metrics.height() + (count - 1) * metrics.lineSpacing();
}

QSize LineBreakingLabel::sizeHint() const {
    // The whole text on one line.
    const int width = static_cast<int>(std::ceil(QFontMetricsF(font()).horizontalAdvance(text()))) +
                      chrome().width();
    return {width, heightForWidth(width)};
}

QSize LineBreakingLabel::minimumSizeHint() const {
    const QFontMetrics metrics(font());
    return {4 * metrics.averageCharWidth() + chrome().width(),
            metrics.height() + chrome().height()};
}

void LineBreakingLabel::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    drawFrame(&painter);
    const QRect inner = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const QStringList shown = lines(width());
    const QFontMetrics metrics(font());
    const int block = metrics.height() + static_cast<int>(shown.size() - 1) * metrics.lineSpacing();
    int top = inner.top();
    if (alignment() & Qt::AlignBottom) {
        // Bottom alignment puts the block's last pixel row on the inner bottom. Neither top nor
        // bottom alignment centres it.
        top = inner.bottom() + 1 - block;
    } else if (!(alignment() & Qt::AlignTop)) {
        top = inner.top() + (inner.height() - block) / 2;
    }
    const int across = static_cast<int>(alignment() & Qt::AlignHorizontal_Mask);
    for (const QString& line : shown) {
        style()->drawItemText(&painter, QRect(inner.left(), top, inner.width(), metrics.height()),
                              across | Qt::AlignTop, palette(), isEnabled(), line,
                              foregroundRole());
        top += metrics.lineSpacing();
    }
}

}  // namespace veldrin
