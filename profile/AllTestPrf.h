#pragma once
// The motion animation "Test Profile": plays the theoretical motion table CandidateCurves(0) in
// real time. The slider's thumb stands for the carrier on a picture of the actuator body, and a
// label counts the elapsed profile time. It reads the table, AppData.Stroke and the settings and
// writes nothing into the application.
//
//   AllTestPrf dialog(&page);
//   dialog.exec();
//
// Begin plays rows 1 to RowCount. Within a row the carrier moves at a constant rate from the
// position at the row's start, Position(i-1), to the one at its end, Position(i), so it always
// agrees with the profile list; the row lasts Time(i) - Time(i-1) on the clock. Stop ends the run
// at the end of the row being played; the run then shows the Position and Time of the last row
// played. Done stops a run and closes the dialog at once.
//
// The run is driven by a short timer on the event loop, so the window repaints and answers clicks
// within a row. It reads a monotonic clock of its own; tests give the dialog theirs.

#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>

#include "core/RezurStruct.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QSlider;

namespace veldrin {

/// The clock a run reads: seconds with sub-second resolution from any fixed origin.
class AnimationClock {
public:
    virtual ~AnimationClock() = default;
    virtual double Seconds() = 0;
};

/// Real time on the monotonic clock (never set back, no midnight).
class SteadyClock final : public AnimationClock {
public:
    SteadyClock() { m_timer.start(); }
    double Seconds() override { return static_cast<double>(m_timer.nsecsElapsed()) * 1e-9; }

private:
    QElapsedTimer m_timer;
};

class AllTestPrf final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AllTestPrf)
public:
    /// `clock` (kept by the caller, outliving the dialog) replaces the real-time clock.
    explicit AllTestPrf(QWidget* parent = nullptr, AnimationClock* clock = nullptr);
    ~AllTestPrf() override;

    /// Escape acts as Done.
    void reject() override;

protected:
    /// Keeps mouse, wheel and keys off the slider.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    void Begin_Click();
    void Stopit_Click();
    void Done_Click();

    /// Starts a run at the beginning of the profile.
    void AnimateRodless();
    /// One turn of a run: the carrier and the time at the clock's moment, and the end of the row
    /// when its time is up.
    void AnimateStep();
    /// Begins row `row` at `now` on the clock, passing rows of no duration at once; the run
    /// ends after the last row, or after any row once Stop was pressed.
    void StartRow(int row, double now);
    /// Ends the run: the carrier at the Position and the label at the Time of `lastRow`.
    void FinishRun(int lastRow);
    /// Puts the carrier at `position` (current length unit) on the slider's scale.
    void ShowPosition(double position);

    /// Time and Position of a row of the table played; 0 for a row it does not have.
    float RowTime(int row) const;
    float RowPosition(int row) const;

    /// Set by Stop, cleared when a run starts.
    bool StopRequested = false;

    SteadyClock m_steadyClock;
    AnimationClock* m_clock = nullptr;
    QTimer m_timer;
    /// Slider units per length unit: 10 (tenths of an inch) or 1 (mm).
    float m_sliderScale = 10;

    // The run being played: the table as it stood at Begin, its last row, the row playing, the
    // row's start on the clock and its duration, s.
    CandidateCurve m_table;
    int m_lastRow = 0;
    int m_row = 0;
    double m_rowStart = 0;
    double m_rowDuration = 0;

    QGroupBox* RodlessFrame = nullptr;
    QLabel* RodlessPicture = nullptr;
    QSlider* Rodless = nullptr;
    QLabel* TickMessage = nullptr;
    QLabel* Elapsedlbl = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* Begin = nullptr;
    QPushButton* Stopit = nullptr;
    QPushButton* Done = nullptr;
};

}  // namespace veldrin
