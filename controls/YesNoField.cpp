/*
 * Relays each toggled signal, from the user or from setValue, as valueChanged carrying 1 or 0.
 */
#include "controls/YesNoField.h"

namespace veldrin {

YesNoField::YesNoField(const QString& text, QWidget* parent) : QCheckBox(text, parent) {
    connect(this, &QCheckBox::toggled, this, [this](bool on) { emit valueChanged(on ? 1 : 0); });
}

YesNoField::~YesNoField() = default;

}  // namespace veldrin
