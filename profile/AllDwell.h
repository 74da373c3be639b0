#pragma once
// The dwell dialog "Add or Edit Dwell": a segment of the profile in which the carrier stands
// still for a time, with the pressure at the actuator port.
//
// Opened modally with no arguments; the caller sets EditMode first (false: append a dwell, true:
// edit the first marked segment), and the insert command also InsertingSegments:
//
//   EditMode = false;
//   AllDwell dialog(&page);
//   dialog.exec();
//
// A dwell must follow a segment that ends at rest: when the segment it follows (while inserting,
// the one before the insertion point) ends at another velocity, the dialog says so as it opens
// (message 34), sets ProfileCancelled, and Done then closes without storing anything.
//
// Nothing is written before Done. On return:
// - Done, adding: the dwell is appended as the last segment, CurSegment holds its index,
//   UsePreviousLoads is true when "Use Existing Loads and Forces" was chosen and a segment
//   precedes the dwell, ProfileCancelled is false.
// - Done, editing: the segment holds the new time and pressure, ProfileCancelled is false.
// - Cancel, or Done after message 34: nothing changed, ProfileCancelled is true.
// Done refuses a dwell time of 0 (message 35) and a pressure below the port-pressure minimum
// (message 64), with the dialog left open.

#include <QDialog>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace veldrin {

class NumberField;

class AllDwell final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AllDwell)
public:
    explicit AllDwell(QWidget* parent = nullptr);
    ~AllDwell() override;

    /// Escape and closing the window act as Cancel.
    void reject() override;

private:
    void Form_Load();
    void Done_Click();
    void Cancel_Click();

    /// Message 34 was shown as the dialog opened: Done stores nothing.
    bool m_refused = false;

    QLabel* DwellTimelbl = nullptr;
    NumberField* DwellTime = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* msgPressure = nullptr;
    NumberField* PressureAvail = nullptr;
    QLabel* PressureUnit = nullptr;
    QGroupBox* LoadFrame = nullptr;
    QRadioButton* UsePrevious = nullptr;
    QRadioButton* EditPrevious = nullptr;
    QPushButton* Done = nullptr;
    QPushButton* Cancel = nullptr;
};

}  // namespace veldrin
