#pragma once
// The insert command's choice of what to insert before the first marked segment: Choose_0
// "Profile" (a motion), Choose_1 "Segment" (also a motion), Choose_2 "Dwell". The button pressed
// leaves its index in CurLoad and closes the dialog; closed any other way, the dialog leaves
// CurLoad as it was, which the insert command sets beforehand to NoInsertChoice.

#include <QDialog>
#include <array>

class QLabel;
class QPushButton;

namespace veldrin {

/// CurLoad before the dialog opens: still there after it closed, no choice was made.
inline constexpr int NoInsertChoice = -1;

class InsertWhat final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(InsertWhat)
public:
    explicit InsertWhat(QWidget* parent = nullptr);
    ~InsertWhat() override;

private:
    void Form_Load();
    void Choose_Click(int index);

    QLabel* Insertlbl = nullptr;
    std::array<QPushButton*, 3> Choose{};
};

}  // namespace veldrin
