/*
 * Builds the force editor's own controls in the kind area that the base class made: three
 * component fields, Fx, Fy and Fz, each with a unit label. It then opens the editor through
 * Form_Load. While opening, the base class calls back setUnitCaptions, initNewElement and
 * fillNumbers. Each later edit of a component field goes through F_Change into the edited element.
 */
#include "loads/ForceEditor.h"

#include <QGridLayout>
#include <QLabel>

#include "core/State.h"
#include "controls/NumberField.h"

namespace veldrin {

ForceEditor::ForceEditor(const EditorDesign& design, QWidget* parent)
    : ElementEditor(design, {"CGFX", "CGFY", "CGFZ"}, "ImageF", ForceEditorTexts, parent) {
    DefineForceLbl = new QLabel(QStringLiteral("Define Force on Actuator"), this);
    DefineForceLbl->setObjectName(QStringLiteral("DefineForceLbl"));
    ForceComment =
        new QLabel(QStringLiteral("Enter additional forces (not load) to be overcome"), this);
    ForceComment->setObjectName(QStringLiteral("ForceComment"));
    ForceComment->setWordWrap(true);
    m_kindArea->addWidget(DefineForceLbl, 0, 0, 1, 3);
    m_kindArea->addWidget(ForceComment, 1, 0, 1, 3);

    const std::array<const char*, 3> names = {"Fx", "Fy", "Fz"};
    for (int i = 0; i < 3; ++i) {
        auto* name = new QLabel(QLatin1String(names[i]), this);
        m_force[i] = EditorNumberField(names[i], this);
        ForceUnit[i] = new QLabel(QStringLiteral("lbf"), this);
        ForceUnit[i]->setObjectName(QStringLiteral("ForceUnit(%1)").arg(i));
        m_kindArea->addWidget(name, 2 + i, 0);
        m_kindArea->addWidget(m_force[i], 2 + i, 1);
        m_kindArea->addWidget(ForceUnit[i], 2 + i, 2);
        connect(m_force[i], &QLineEdit::textChanged, this,
                [this, i](const QString& text) { F_Change(i, text); });
    }

    // Called last, so every field exists when the base class fills it from the element. Those
    // fills fire textChanged, which F_Change drops while filling() is true.
    Form_Load();
}

ForceEditor::~ForceEditor() = default;

void ForceEditor::setUnitCaptions() {
    setLengthUnits();
    for (QLabel* unit : ForceUnit) unit->setText(Units.ForceUnit);
}

void ForceEditor::initNewElement(LoadElement& element) { element.IsLoad = false; }

void ForceEditor::fillNumbers(const LoadElement& element) {
    const std::array<float, 3> force = {element.Fx, element.Fy, element.Fz};
    for (int i = 0; i < 3; ++i) m_force[i]->setValue(force[i]);
}

// Writes the component that axis names (0 Fx, 1 Fy, 2 Fz) by FieldNumber's rule, so a cleared
// field stores 0.
void ForceEditor::F_Change(int axis, const QString& text) {
    if (filling()) return;
    LoadElement& element = Element();
    const std::array<float*, 3> force = {&element.Fx, &element.Fy, &element.Fz};
    *force[axis] = FieldNumber(text);
}

}  // namespace veldrin
