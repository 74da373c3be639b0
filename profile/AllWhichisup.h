#pragma once
// The gravity dialog, opened when the orientation page's Other or Vertical is pressed: whether
// the first move of the motion profile goes up (AppData.WhichEndUp 0) or down (1), which gives
// the actuator tests the direction of gravity along the stroke. The choice is stored the moment
// it is made; Done closes the dialog.

#include <QDialog>
#include <array>

class QPushButton;
class QRadioButton;

namespace veldrin {

class AllWhichisup final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AllWhichisup)
public:
    explicit AllWhichisup(QWidget* parent = nullptr);
    ~AllWhichisup() override;

private:
    void Form_Load();
    void WhereGoing_Click(int index, bool selected);
    void Done_Click();

    /// WhereGoing_0 "The first move is up", WhereGoing_1 "The first move is down": the index is
    /// the value stored.
    std::array<QRadioButton*, 2> WhereGoing{};
    QPushButton* Done = nullptr;
};

}  // namespace veldrin
