#pragma once
// The why-failed sheet: for the result in CurrentResult, the test messages and the combined load
// factor written out term by term, each application value over the actuator's rating, with the
// verdict. Modal; filled once when it is created, it changes no program-wide state and closes
// with Done.

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace veldrin {

class pnWhyFailed final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(pnWhyFailed)
public:
    explicit pnWhyFailed(QWidget* parent = nullptr);
    ~pnWhyFailed() override;

private:
    void Form_Load();
    void Done_Click();

    QLabel* LookingAt = nullptr;
    QPlainTextEdit* Reasons = nullptr;
    QLabel* MxAct = nullptr;
    QLabel* MxSpec = nullptr;
    QLabel* MyAct = nullptr;
    QLabel* MySpec = nullptr;
    QLabel* MzAct = nullptr;
    QLabel* MzSpec = nullptr;
    QLabel* FyAct = nullptr;
    QLabel* FySpec = nullptr;
    QLabel* FzAct = nullptr;
    QLabel* FzSpec = nullptr;
    QLabel* sign = nullptr;
    QLabel* Factor = nullptr;
    QLabel* Didit = nullptr;
    QPushButton* Done = nullptr;
};

}  // namespace veldrin
