#pragma once
// The move dialog "Add/Edit Profile": one motion segment of the profile, given by time (move time
// and method) or by speed (peak velocity and method), with its distance, direction and the
// pressure at the actuator port, and a preview of its velocity over time.
//
// Opened modally with no arguments; the caller sets the hand-over variables first:
//
//   EditMode = false;            // append a new move (true: edit the first marked segment)
//   InsertingSegments = false;   // true only for the insert command: the whole stroke is free
//   AllBasPrf dialog(&page);
//   dialog.exec();
//
// The dialog works on Segments(CurSegment) itself: a new move is appended when the dialog opens
// (CurSegment then holds its index) and every field is written into the segment as it changes,
// as a magnitude; Done applies the direction (a reverse move stores its distance negative, and
// given by speed also its peak velocity and constant-speed distance).
//
// On return:
// - Done, adding: the new move is the last segment; CurSegment and LoadSegment hold its index,
//   UsePreviousLoads is the "Use Previous Loads and Forces" choice, ProfileCancelled is false.
// - Done, editing: the segment holds the edited move, ProfileCancelled is false.
// - Cancel, adding: the appended segment is gone again, ProfileCancelled is true.
// - Cancel, editing: the segment is back exactly as it was when the dialog opened.
//
// View and Done check the fields first (messages 56 to 60 and 64) and refuse with the dialog left
// open. The preview and Done work the move out with ComputeMoveKinematics from the same field
// values the checks read, as the profile page does from the segment, so the dialog shows what the
// page will list. Done writes the acceleration, the move time and the final velocity (the start
// velocity of the move, that is the final velocity of the segment it follows) as View does.

#include <QDialog>
#include <array>

#include "core/MoveKinematics.h"
#include "core/RezurStruct.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace veldrin {

class NumberField;
class XYChart;
class YesNoField;

class AllBasPrf final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AllBasPrf)
public:
    explicit AllBasPrf(QWidget* parent = nullptr);
    ~AllBasPrf() override;

    /// Escape and closing the window act as Cancel.
    void reject() override;

private:
    void Form_Load();
    void LoadEdit();
    void LoadAdd();
    void ApplyFrenchTexts();
    void ShowDistanceLimit(double limit);

    // Field handlers: each writes its value into Segments(CurSegment) at once.
    void MoveDistance_Change(double value);
    void MoveTime_Change(double value);
    void AccDecTime_Change(double value);
    void ConstantVel_Change(double value);
    void MaxVel_Change(double value);
    void PressureAvail_Change(double value);
    void MethodTime_Click(int index);
    void MethodSpeed_Click(int index);
    void ByTime_Click();
    void Reverse_Change();

    void View_Click();
    void Done_Click();
    void Cancel_Click();

    /// The move as the fields give it: ByTime and the method of the frame shown, the distance,
    /// time and velocity as magnitudes, and the method 2 value of the frame shown.
    MoveInput FieldMove() const;
    /// The checks of View and Done, on FieldMove(); shows every message that applies.
    bool CheckFields();
    /// Works the move out, fills the chart and the three results, and writes Accel, MoveTime and
    /// FinalVelocity into the segment.
    void ComputeProfile();

    ProfileSegment& segment() const;
    /// The final velocity of the segment the move follows (0 for the first segment).
    float PreviousFinalVelocity() const;

    /// The segment the move follows, -1 for none.
    int m_previous = -1;
    /// The segment as it was when the dialog opened, for Cancel while editing.
    ProfileSegment m_original;

    QGroupBox* MethodFrame = nullptr;
    QRadioButton* ByTime = nullptr;
    QRadioButton* BySpeed = nullptr;
    QGroupBox* TimeFrame = nullptr;
    std::array<QRadioButton*, 3> MethodTime{};
    NumberField* AccDecTime = nullptr;
    QLabel* MoveTimelbl = nullptr;
    NumberField* MoveTime = nullptr;
    QGroupBox* SpeedFrame = nullptr;
    std::array<QRadioButton*, 3> MethodSpeed{};
    QLabel* MaxSpeedlbl = nullptr;
    NumberField* MaxVel = nullptr;
    NumberField* ConstantVel = nullptr;
    QLabel* MoveDist = nullptr;
    NumberField* MoveDistance = nullptr;
    QLabel* DistanceAvailable = nullptr;
    QLabel* Distance = nullptr;
    QGroupBox* DirectionFrame = nullptr;
    YesNoField* Forward = nullptr;
    YesNoField* Reverse = nullptr;
    QLabel* msgPressure = nullptr;
    NumberField* PressureAvail = nullptr;
    QLabel* PressureUnit = nullptr;
    QLabel* PreviousMotion = nullptr;
    QLabel* PrevVelocity = nullptr;
    QGroupBox* Loads = nullptr;
    QRadioButton* UsePrevious = nullptr;
    QRadioButton* EditPrevious = nullptr;
    QLabel* TotalTimelbl = nullptr;
    QLabel* TotalTime = nullptr;
    QLabel* Speedlbl = nullptr;
    QLabel* MaxSpeed = nullptr;
    QLabel* MaxAccellbl = nullptr;
    QLabel* MaxAccel = nullptr;
    std::array<QLabel*, 3> LengthUnit{};
    std::array<QLabel*, 3> VelocityUnit{};
    QLabel* AccelUnit = nullptr;
    std::array<QLabel*, 3> TimeUnit{};
    XYChart* Profile = nullptr;
    QPushButton* View = nullptr;
    QPushButton* Done = nullptr;
    QPushButton* Cancel = nullptr;
};

}  // namespace veldrin
