#pragma once
// The loads and forces of one segment (AllLoading, "Loads and Forces"): a modal list of the
// elements of Segments(LoadSegment), with Add Load, Add Force, Edit, Delete and, for the mounting
// "Other" (orientation 4), the incline and tilt angles of the actuator.
//
// It takes no arguments: the profile page sets the hand-over variables and shows it.
//
//   // Edit Load: the first marked segment's list, copied to the other marked ones on closing.
//   EditMode = true;
//   CurSegment = first;
//   AllLoading(this).exec();
//   EditMode = false;
//
//   // A new segment: its own list only.
//   LoadSegment = LastSegment;
//   AllLoading(this).exec();
//
// Every change is made in the segment at once; there is no cancel. Add opens the editor of the
// orientation with CurLoad one past the last element, and drops the new element when it comes
// back without a force component (a force) or without a weight (a load). Done refuses an empty
// list (message 62); the dialog has no close box and Escape does not close it.

#include <QDialog>
#include <array>

class QGroupBox;
class QLabel;
class QPushButton;
class QTreeWidget;

namespace veldrin {

class AnglePicture;
class NumberField;

class AllLoading final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AllLoading)
public:
    explicit AllLoading(QWidget* parent = nullptr);
    ~AllLoading() override;

    /// Refills the rows from Segments(LoadSegment).
    void Loadloads();

    /// Every way of closing runs the unload: in edit mode the shared copy to the marked segments.
    void done(int result) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Form_Load();
    void Form_Unload();
    void AddLoad_Click();
    void AddForce_Click();
    void EditIt_Click();
    void DeleteIt_Click();
    void Done_Click();
    void Incline_Change(const QString& text);
    void ActuatorTilt_Change(const QString& text);

    void addElement(bool isLoad);
    /// Shows the orientation's editor of that kind for CurLoad; false when there is none.
    bool showEditor(bool isLoad);
    /// The index of the element of the selected row, -1 with none selected.
    int selectedElement() const;

    QTreeWidget* Loads = nullptr;
    QPushButton* AddLoad = nullptr;
    QPushButton* AddForce = nullptr;
    QPushButton* EditIt = nullptr;
    QPushButton* DeleteIt = nullptr;
    QPushButton* Done = nullptr;
    QGroupBox* Other = nullptr;
    NumberField* Incline = nullptr;
    NumberField* ActuatorTilt = nullptr;
    std::array<QLabel*, 2> Degrees{};
    AnglePicture* Image1 = nullptr;  // tilt
    AnglePicture* Image2 = nullptr;  // incline
    bool m_filling = false;          // the angle fields are being given the stored angles
};

}  // namespace veldrin
