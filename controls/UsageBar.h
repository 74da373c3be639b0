#pragma once
// UsageBar: a horizontal bar that shows how much of a capacity a value uses, as a colour gradient
// from green at the low end to red at the high end, uncovered up to the value.
//
//   auto* energy = new UsageBar(this);
//   energy->setRange(0, ShockLimit);       // any doubles
//   energy->setValue(Force);               // may lie outside the range
//   energy->setDisplay(true, true);        // percentage text and scale marks
//
// The range and the value are doubles and are kept as given: a value beyond the maximum fills
// the bar and its percentage text reads over 100%, a value below the minimum leaves it empty.
// The two display switches are the bar's own percentage text and its scale marks (a mark at
// every tenth); a bar pinned at full with both off leaves its reading to a label beside it.

#include <QWidget>

namespace veldrin {

class UsageBar final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UsageBar)
public:
    explicit UsageBar(QWidget* parent = nullptr);
    ~UsageBar() override;

    double minimum() const { return m_minimum; }
    double maximum() const { return m_maximum; }
    double value() const { return m_value; }
    void setRange(double minimum, double maximum);
    void setValue(double value);

    /// The display switches, set together: the percentage text and the scale marks.
    void setDisplay(bool percentText, bool scaleMarks);
    bool showsPercentText() const { return m_percentText; }
    bool showsScaleMarks() const { return m_scaleMarks; }

    /// The share of the range the value uses, not bounded (0.5 = half); 0 for an empty range.
    double usedShare() const;
    /// The percentage text as the bar shows it ("50%", "124%"); empty for an empty range.
    QString percentText() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void changed();

    double m_minimum = 0;
    double m_maximum = 100;
    double m_value = 0;
    bool m_percentText = true;
    bool m_scaleMarks = true;
};

}  // namespace veldrin
