#include "controls/RibbonButton.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QIcon>

namespace veldrin {

RibbonButton::RibbonButton(const QString& text, const QIcon& picture, QWidget* parent)
    : QToolButton(parent) {
    setText(text);
    setIcon(picture);
    setCheckable(true);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QToolButton::toggled, this, &RibbonButton::Click);
    connect(this, &QToolButton::pressed, this, [this] { m_stateAtPress = isChecked(); });
    connect(this, &QToolButton::clicked, this, &RibbonButton::onClicked);
}

RibbonButton::~RibbonButton() = default;

void RibbonButton::onClicked() {
    // A press that changed the state was reported through toggled. The pressed button of an
    // exclusive group stays pressed: report that press all the same.
    if (isChecked() == m_stateAtPress) emit Click(isChecked());
}

void ReleaseRibbons(QButtonGroup& group) {
    const bool exclusive = group.exclusive();
    group.setExclusive(false);
    for (QAbstractButton* button : group.buttons()) button->setChecked(false);
    group.setExclusive(exclusive);
}

}  // namespace veldrin
