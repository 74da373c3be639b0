/*
 * Shows the units page: the constructor builds the two options in a centred frame, and the shell
 * calls Form_Load once the page is shown. Form_Load starts a new application and marks both wizard
 * steps as the units step. It then checks the option for Settings.UnitSystem, takes the change
 * snapshot and updates the shell's menus. Each option writes Settings.UnitSystem as soon as it is
 * checked. Next starts a new application with the unit labels for that system and replaces this
 * page with the orientation page.
 */
#include "shell/PASelect.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/ChangeTest.h"
#include "core/Common.h"
#include "core/State.h"
#include "controls/CenterForm.h"
#include "shell/api/Shell.h"

namespace veldrin {

PASelect::PASelect(Shell& shell, QWidget* parent) : QWidget(parent), m_shell(shell) {
    setObjectName(QStringLiteral("PASelect"));
    setWindowTitle(QStringLiteral("Units to Use"));

    Frame1 = new QGroupBox(QStringLiteral("Units"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    ChooseMetric = new QRadioButton(QStringLiteral("Metric (kg, mm, mm/s, N)"), Frame1);
    ChooseMetric->setObjectName(QStringLiteral("ChooseMetric"));
    ChooseEnglish = new QRadioButton(QStringLiteral("English (lb, In, In/s, In-lb)"), Frame1);
    ChooseEnglish->setObjectName(QStringLiteral("ChooseEnglish"));
    auto* options = new QVBoxLayout(Frame1);
    options->addWidget(ChooseMetric);
    options->addWidget(ChooseEnglish);

    // The frame stands in the middle of the page.
    auto* layout = new QGridLayout(this);
    layout->addWidget(Frame1, 1, 1);
    // Free space above and below is split 1 to 2, so the frame sits above the middle of the page.
    layout->setRowStretch(0, 1);
    layout->setRowStretch(2, 2);
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(2, 1);

    connect(ChooseEnglish, &QRadioButton::toggled, this, &PASelect::ChooseEnglish_Click);
    connect(ChooseMetric, &QRadioButton::toggled, this, &PASelect::ChooseMetric_Click);
}

PASelect::~PASelect() = default;

void PASelect::Form_Load() {
    NewApplication();
    CenterForm(*this);
    AppData.WizardStep = UnitsStep;
    // With both steps at the units step, UpdateMenus enables only what that step allows, such as
    // Open and Next.
    AppData.FurthestStep = UnitsStep;
    // Selecting runs the option's handler, which stores the choice.
    if (Settings.UnitSystem == QLatin1String("English")) {
        ChooseEnglish->setChecked(true);
    } else {
        ChooseMetric->setChecked(true);
    }
    // Taken after the option's handler has stored the unit system.
    TakeSnapshot();
    m_shell.UpdateMenus();
}

void PASelect::ChooseEnglish_Click(bool checked) {
    if (checked) Settings.UnitSystem = QStringLiteral("English");
}

void PASelect::ChooseMetric_Click(bool checked) {
    if (checked) Settings.UnitSystem = QStringLiteral("Metric");
}

void PASelect::btnNext_Click() {
    NewApplication();
    SetUnitLabels();
    // The page is hidden and destroyed only after this handler returns, so the steps below still
    // run.
    m_shell.UnloadPage(*this);
    m_shell.ShowPage(QStringLiteral("RezurLoadOrient"));
    ProductVariant = 0;
}

// Used by the shell when another page replaces this one or the program ends.
void PASelect::RemoteUnload() { m_shell.UnloadPage(*this); }

}  // namespace veldrin
