#pragma once
// RibbonButton: a picture button that stays pressed. Put several into one exclusive QButtonGroup
// and they work as one set of choices: pressing one releases the one pressed before.
//
//   auto* up = new RibbonButton(QStringLiteral("Horizontal Up"), picture, this);
//   group->addButton(up);
//   connect(up, &RibbonButton::Click, this, [this](bool pressed) { Ribbon_Click(1, pressed); });
//
// Click carries the button's new state (true = pressed). It fires whenever the state changes,
// also when code sets it or the group releases the button, and when the user presses the button
// that is already pressed (the state then stays pressed). ReleaseRibbons releases every button
// of a group, which a user cannot do. The arrow keys move the keyboard focus along the group's
// buttons without pressing any: Space presses the one reached.

#include <QToolButton>

class QButtonGroup;
class QIcon;

namespace veldrin {

class RibbonButton final : public QToolButton {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RibbonButton)
public:
    /// `text` names the choice for screen readers; the picture shows it on the button.
    RibbonButton(const QString& text, const QIcon& picture, QWidget* parent = nullptr);
    ~RibbonButton() override;

signals:
    void Click(bool pressed);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void onClicked();

    bool m_stateAtPress = false;
};

/// Releases every button of the group; the buttons report it through Click.
void ReleaseRibbons(QButtonGroup& group);

}  // namespace veldrin
