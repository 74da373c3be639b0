#include "controls/ReportGrid.h"

#include <QApplication>
#include <QHeaderView>
#include <QLayout>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableView>
#include <algorithm>
#include <functional>

#include "controls/Twips.h"

namespace veldrin {
namespace {

/// The least height of the header row, in twips: room for a title over its unit.
constexpr int HeaderRowTwips = 500;
/// The grid's text size: the column widths are designed for titles of this size, each word on
/// one line.
constexpr double GridPointSize = 8;

/// Draws and measures the cells' texts broken at their blanks.
class BlankBreakingDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        if (!(option->features & QStyleOptionViewItem::WrapText)) return;
        // The width the style draws the text in: its text area of the cell as painted (the
        // column less its grid line, also when the row's height is measured), less the margin
        // it keeps inside that area. A line wider than that is shortened with an ellipsis.
        const QWidget* widget = option->widget;
        const QStyle* style = widget ? widget->style() : QApplication::style();
        QStyleOptionViewItem cell = *option;
        if (const auto* table = qobject_cast<const QTableView*>(widget)) {
            cell.rect.setWidth(table->columnWidth(index.column()) - (table->showGrid() ? 1 : 0));
        }
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
        const int width =
            style->subElementRect(QStyle::SE_ItemViewItemText, &cell, widget).width() - 2 * margin;
        // Measured to the fraction of a pixel, as the style lays the lines out: a word measured
        // in whole pixels can come out a little wider than the line it was judged to fit.
        option->text = BrokenAtBlanks(option->text, QFontMetricsF(option->font), width);
    }

public:
    /// A cell's text as drawn, broken into its lines.
    QStringList shownLines(QStyleOptionViewItem option, const QModelIndex& index) const {
        initStyleOption(&option, index);
        return option.text.split(QChar::LineSeparator);
    }
};

/// Lines of a cell from `from` up to (not including) `to`, as one text: the blank-breaking draws
/// them as the same lines again.
QString LinesText(const QStringList& lines, qsizetype from, qsizetype to) {
    return lines.mid(from, std::max<qsizetype>(0, to - from)).join(QLatin1Char(' '));
}

}  // namespace

QString BrokenAtBlanks(const QString& text, const QFontMetricsF& metrics, qreal width) {
    static const QRegularExpression blanks(QStringLiteral(" +"));
    const QChar lineBreak(QChar::LineSeparator);
    QString broken;
    QString line;
    qsizetype from = 0;
    QString gap;  // the blanks before the next word
    auto add = [&](QString word) {
        if (word.isEmpty()) return;  // blanks at the ends
        // A word wider than a line of its own is cut where the line is full, so that no part of
        // it is left out of the cell.
        while (word.size() > 1 && metrics.horizontalAdvance(word) > width) {
            qsizetype fits = 1;
            while (fits < word.size() && metrics.horizontalAdvance(word.left(fits + 1)) <= width) {
                ++fits;
            }
            if (!line.isEmpty()) broken += line + lineBreak;
            broken += word.left(fits) + lineBreak;
            line.clear();
            word = word.mid(fits);
        }
        const QString longer = line + gap + word;
        if (line.isEmpty()) {
            line = word;
        } else if (metrics.horizontalAdvance(longer) <= width) {
            line = longer;
        } else {
            broken += line + lineBreak;
            line = word;
        }
    };
    for (QRegularExpressionMatchIterator it = blanks.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        add(text.mid(from, match.capturedStart() - from));
        gap = match.captured();
        from = match.capturedEnd();
    }
    add(text.mid(from));
    return broken + line;
}

ReportGrid::ReportGrid(QWidget* parent) : QTableWidget(parent) {
    QFont small = font();
    small.setPointSizeF(GridPointSize);
    setFont(small);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setWordWrap(true);
    setItemDelegate(new BlankBreakingDelegate(this));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    // The grid widens by the scroll bar while it shows, so no column is hidden behind it.
    connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, [this] { updateGeometry(); });
}

ReportGrid::~ReportGrid() = default;

void ReportGrid::setTable(std::span<const int> widthsInTwips, const QStringList& headers,
                          const std::vector<QStringList>& rows) {
    clear();
    m_unsplitRows.clear();
    const int columns = static_cast<int>(widthsInTwips.size());
    setColumnCount(columns);
    setRowCount(static_cast<int>(rows.size()) + 1);
    for (int c = 0; c < columns; ++c) {
        setColumnWidth(c, TwipsToPixels(widthsInTwips[static_cast<std::size_t>(c)]));
    }

    for (int c = 0; c < columns; ++c) putCell(0, c, headers.value(c));
    fillRows(rows);
    scrollToTop();
    updateGeometry();
}

void ReportGrid::putCell(int row, int column, const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    item->setFlags(Qt::ItemIsEnabled);
    const bool fixed = isFixedCell(row, column);
    const QPalette colours = palette();
    item->setBackground(colours.color(fixed ? QPalette::Button : QPalette::Base));
    item->setForeground(colours.color(fixed ? QPalette::ButtonText : QPalette::Text));
    setItem(row, column, item);
}

void ReportGrid::fillRows(const std::vector<QStringList>& rows) {
    setRowCount(static_cast<int>(rows.size()) + 1);
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const QStringList& texts = rows[static_cast<std::size_t>(r)];
        for (int c = 0; c < columnCount(); ++c) putCell(r + 1, c, texts.value(c));
    }
    // Every row as tall as its wrapped texts; the header row at least its designed height.
    resizeRowsToContents();
    setRowHeight(0, std::max(TwipsToPixels(HeaderRowTwips), rowHeight(0)));
}

bool ReportGrid::splitRowsForPrinting(const std::function<int(int row)>& room) {
    const auto* breaking = static_cast<const BlankBreakingDelegate*>(itemDelegate());
    std::vector<QStringList> rows;
    for (int r = 1; r < rowCount(); ++r) {
        QStringList texts;
        for (int c = 0; c < columnCount(); ++c)
            texts << (item(r, c) ? item(r, c)->text() : QString());
        rows.push_back(texts);
    }
    bool split = false;
    for (int r = 1; r < rowCount(); ++r) {
        const int fits = room(r);
        if (rowHeight(r) <= fits) continue;
        std::vector<QStringList> lines;
        qsizetype most = 0;
        for (int c = 0; c < columnCount(); ++c) {
            QStyleOptionViewItem option;
            initViewItemOption(&option);
            lines.push_back(breaking->shownLines(option, model()->index(r, c)));
            most = std::max(most, lines.back().size());
        }
        if (most < 2) continue;  // a single line cannot be parted
        // The most lines that fit, from the share of the row that fits.
        auto keep = [&](qsizetype count) {
            for (int c = 0; c < columnCount(); ++c)
                item(r, c)->setText(LinesText(lines[static_cast<std::size_t>(c)], 0, count));
            resizeRowToContents(r);
        };
        qsizetype kept =
            std::clamp<qsizetype>(most * fits / std::max(1, rowHeight(r)), 1, most - 1);
        keep(kept);
        while (kept > 1 && rowHeight(r) > fits) keep(--kept);
        // The lines that follow go on a row of their own under it, and it is looked at next.
        insertRow(r + 1);
        for (int c = 0; c < columnCount(); ++c)
            putCell(r + 1, c, LinesText(lines[static_cast<std::size_t>(c)], kept, most));
        resizeRowToContents(r + 1);
        split = true;
    }
    // Parted again before being joined: the rows as they first were stay the ones to go back to.
    if (split && m_unsplitRows.empty()) m_unsplitRows = std::move(rows);
    return split;
}

void ReportGrid::joinSplitRows() {
    if (m_unsplitRows.empty()) return;
    fillRows(m_unsplitRows);
    m_unsplitRows.clear();
}

bool ReportGrid::isFixedCell(int row, int column) const {
    if (row < 0 || column < 0 || row >= rowCount() || column >= columnCount()) return false;
    return row != rowCount() - 1 || column != columnCount() - 1;
}

int ReportGrid::allRowsHeight() const { return verticalHeader()->length() + 2 * frameWidth(); }

GridPrintCuts ReportGrid::layOutPageForPrinting(QWidget& page) {
    if (m_screenPageSize.isEmpty()) {
        m_screenPageSize = page.size();
        m_screenPageMinimumHeight = page.minimumHeight();
    }
    const int shown = std::max(allRowsHeight(), height());
    const int pageHeight = page.height() + shown - height();
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFixedHeight(shown);
    scrollToTop();
    // Held at that height: the main window lays out its page again whenever events run.
    page.setMinimumHeight(pageHeight);
    page.resize(page.width(), pageHeight);
    if (page.layout()) page.layout()->activate();

    // Row positions from the top of the grid's rows, whatever its scrolling was.
    const int top = mapTo(&page, QPoint(0, 0)).y() + frameWidth();
    GridPrintCuts cuts;
    cuts.HeaderRow = QRect(mapTo(&page, QPoint(0, 0)), QSize(width(), frameWidth() + rowHeight(0)));
    for (int r = 1; r < rowCount(); ++r) {
        cuts.RowBottoms.push_back(top + verticalHeader()->sectionPosition(r) + rowHeight(r));
    }
    return cuts;
}

void ReportGrid::layOutPageForScreen(QWidget& page) {
    if (m_screenPageSize.isEmpty()) return;
    setMinimumHeight(0);
    setMaximumHeight(QWIDGETSIZE_MAX);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    page.setMinimumHeight(m_screenPageMinimumHeight);
    page.resize(m_screenPageSize);
    m_screenPageSize = QSize();
    if (page.layout()) page.layout()->activate();
}

void ReportGrid::showRowsOnly(int first, int last) {
    for (int r = 1; r < rowCount(); ++r) setRowHidden(r, r < first || r > last);
}

QSize ReportGrid::sizeHint() const {
    const QScrollBar* bar = verticalScrollBar();
    const bool barShown =
        verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn ||
        (verticalScrollBarPolicy() == Qt::ScrollBarAsNeeded && bar->maximum() > bar->minimum());
    const int width =
        horizontalHeader()->length() + 2 * frameWidth() + (barShown ? bar->sizeHint().width() : 0);
    return {width, QTableWidget::sizeHint().height()};
}

}  // namespace veldrin
