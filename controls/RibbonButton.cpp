#include "controls/RibbonButton.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QIcon>
#include <QKeyEvent>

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

void RibbonButton::keyPressEvent(QKeyEvent* event) {
    // Qt's exclusive groups press the button the arrow keys reach, as radio buttons do: every
    // ribbon passed on the way would be chosen, and its choice acted on.
    int step = 0;
    switch (event->key()) {
        case Qt::Key_Left:
        case Qt::Key_Up:
            step = -1;
            break;
        case Qt::Key_Right:
        case Qt::Key_Down:
            step = 1;
            break;
        default:
            break;
    }
    if (step == 0 || !group()) {
        QToolButton::keyPressEvent(event);
        return;
    }
    event->accept();
    const QList<QAbstractButton*> buttons = group()->buttons();
    for (qsizetype i = buttons.indexOf(this) + step; i >= 0 && i < buttons.size(); i += step) {
        QAbstractButton* next = buttons[i];
        if (next->isEnabled() && next->isVisibleTo(window())) {
            next->setFocus(step < 0 ? Qt::BacktabFocusReason : Qt::TabFocusReason);
            return;
        }
    }
}

void ReleaseRibbons(QButtonGroup& group) {
    const bool exclusive = group.exclusive();
    group.setExclusive(false);
    for (QAbstractButton* button : group.buttons()) button->setChecked(false);
    group.setExclusive(exclusive);
}

}  // namespace veldrin
