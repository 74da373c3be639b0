/*
 * Builds the load editor: a weight field with its unit label and, only for variants with
 * HasPercent, a percentage field limited to 0 to 100. It then opens the editor through Form_Load.
 * While opening, the base class calls setUnitCaptions, initNewElement, fillNumbers and fillLast.
 * Afterwards Load_Change and PercentLoad_Change write each edit into the edited element, and both
 * skip the write while filling() is true.
 */
#include "loads/LoadEditor.h"

#include <QGridLayout>
#include <QLabel>
#include <cmath>

#include "core/State.h"
#include "controls/NumberField.h"

namespace veldrin {

LoadEditor::LoadEditor(const LoadVariant& variant, QWidget* parent)
    : ElementEditor(variant.Design, {"CGX", "CGY", "CGZ"}, "ImageW", LoadEditorTexts, parent),
      m_variant(variant) {
    DefineLoadActLbl = new QLabel(QStringLiteral("Define Load on Actuator"), this);
    DefineLoadActLbl->setObjectName(QStringLiteral("DefineLoadActLbl"));
    Loadlbl = new QLabel(QLatin1String(variant.LoadLabel), this);
    Loadlbl->setObjectName(QStringLiteral("Loadlbl"));
    Load = EditorNumberField("Load", this);
    WeightUnit = new QLabel(QStringLiteral("lbs"), this);
    WeightUnit->setObjectName(QStringLiteral("WeightUnit"));
    m_kindArea->addWidget(DefineLoadActLbl, 0, 0, 1, 3);
    m_kindArea->addWidget(Loadlbl, 1, 0);
    m_kindArea->addWidget(Load, 1, 1);
    m_kindArea->addWidget(WeightUnit, 1, 2);
    connect(Load, &QLineEdit::textChanged, this, &LoadEditor::Load_Change);

    if (variant.HasPercent) {
        PercentMessage = new QLabel(QStringLiteral("% of Load Supported by Actuator"), this);
        PercentMessage->setObjectName(QStringLiteral("PercentMessage"));
        PercentLoad = new WholeNumberField(this);
        PercentLoad->setObjectName(QStringLiteral("PercentLoad"));
        PercentLoad->setRange(0, 100);
        m_kindArea->addWidget(PercentMessage, 2, 0, 1, 3);
        m_kindArea->addWidget(PercentLoad, 3, 1);
        connect(PercentLoad, &WholeNumberField::valueChanged, this,
                &LoadEditor::PercentLoad_Change);
    }

    Form_Load();
}

LoadEditor::~LoadEditor() = default;

void LoadEditor::setUnitCaptions() {
    // With UnitCaptionsOnlyInMetric, any unit system other than "Metric" keeps the designed
    // captions. Only "Metric" takes the captions from Units.
    if (m_variant.UnitCaptionsOnlyInMetric && Settings.UnitSystem != QLatin1String("Metric")) {
        return;
    }
    setLengthUnits();
    WeightUnit->setText(Units.WeightUnit);
}

void LoadEditor::initNewElement(LoadElement& element) {
    element.IsLoad = true;
    element.PercentLoad = 100;
}

void LoadEditor::fillNumbers(const LoadElement& element) { Load->setValue(element.Load); }

void LoadEditor::fillLast(const LoadElement& element) {
    // PercentLoad is null when the variant has no percentage. The stored float is rounded for the
    // integer field, halves away from zero, so 62.5 shows as 63.
    if (PercentLoad) PercentLoad->setValue(static_cast<int>(std::lround(element.PercentLoad)));
}

void LoadEditor::Load_Change(const QString& text) {
    if (filling()) return;
    Element().Load = FieldNumber(text);
}

void LoadEditor::PercentLoad_Change(int value) {
    if (filling()) return;
    // The field's integer is stored as a float, within 0 to 100 by the field's range.
    Element().PercentLoad = static_cast<float>(value);
}

}  // namespace veldrin
