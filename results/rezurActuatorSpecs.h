#pragma once
// The rating sheet: two bar charts that set the application's moments and forces of the result in
// CurrentResult against the actuator's ratings (application values red, ratings green), with the
// critical profile segment and a drawing of the carrier's axes. Modal; filled once when it is
// created, it changes no program-wide state and closes with Done.
//
// The print and PDF output also create it, with PrintMode set, and print its window image as the
// report page "Moment and Load Graph": it then shows the page header and no Done button.

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

namespace veldrin {

class RatingBarChart;

class rezurActuatorSpecs final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(rezurActuatorSpecs)
public:
    explicit rezurActuatorSpecs(QWidget* parent = nullptr);
    ~rezurActuatorSpecs() override;

    /// Names the actuator by another order code than its sizing result's.
    void ShowOrderCode(const QString& code);

private:
    void Form_Load();
    void Done_Click();

    QLabel* myLogo = nullptr;
    QLabel* WhichActuator = nullptr;
    QLabel* Header = nullptr;
    QLabel* WorstAt = nullptr;
    QLabel* AtSegment = nullptr;
    RatingBarChart* Moments = nullptr;
    RatingBarChart* Loads = nullptr;
    QLabel* Others = nullptr;
    QLabel* Dual180 = nullptr;
    QFrame* ColorLegend = nullptr;
    QLabel* Applbl = nullptr;
    QLabel* Actlbl = nullptr;
    QPushButton* Done = nullptr;
};

}  // namespace veldrin
