#pragma once
// The sizing options dialog (Program Settings > Sizing Settings): how many matching actuators to
// list and whether to list the failed ones. Both go into Settings as they change and are kept
// in "Settings.Txt"; the results page lists every result whatever they say.

#include <QDialog>

class QLabel;
class QPushButton;

namespace veldrin {

class WholeNumberField;
class YesNoField;

class SizingOptions final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SizingOptions)
public:
    explicit SizingOptions(QWidget* parent = nullptr);
    ~SizingOptions() override;

private:
    void Form_Load();
    void FirstSoMany_Change(int count);
    void DisplayFailed_Change(int value);

    QLabel* Displaylbl = nullptr;
    WholeNumberField* FirstSoMany = nullptr;
    QLabel* Matchlbl = nullptr;
    YesNoField* DisplayFailed = nullptr;
    QPushButton* Done = nullptr;
};

}  // namespace veldrin
