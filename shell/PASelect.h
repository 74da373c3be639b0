#pragma once
// The units page (step 0): English or Metric. Next starts a new application in the chosen unit
// system and goes on to the series, carriers, orientation and stroke page.

#include <QWidget>

#include "shell/api/PageProtocol.h"

class QGroupBox;
class QRadioButton;

namespace veldrin {

class Shell;

class PASelect final : public QWidget, public PageProtocol {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PASelect)
public:
    explicit PASelect(Shell& shell, QWidget* parent = nullptr);
    ~PASelect() override;

    void Form_Load() override;
    void btnNext_Click() override;
    void RemoteUnload() override;

private:
    void ChooseEnglish_Click(bool checked);
    void ChooseMetric_Click(bool checked);

    Shell& m_shell;
    QGroupBox* Frame1 = nullptr;
    QRadioButton* ChooseMetric = nullptr;
    QRadioButton* ChooseEnglish = nullptr;
};

}  // namespace veldrin
