#pragma once
// Buttons turned off while a long command runs: a command that lets waiting events run (a page
// load places its page and does) would otherwise take a second click inside the first.

#include <QAbstractButton>
#include <QPointer>
#include <initializer_list>
#include <vector>

namespace veldrin {

/// Turns the buttons off for its own life and back on after.
class ButtonsOff final {
public:
    explicit ButtonsOff(std::initializer_list<QAbstractButton*> buttons) {
        for (QAbstractButton* button : buttons) {
            button->setEnabled(false);
            m_buttons.emplace_back(button);
        }
    }
    ~ButtonsOff() {
        for (const QPointer<QAbstractButton>& button : m_buttons) {
            if (button) button->setEnabled(true);
        }
    }
    ButtonsOff(const ButtonsOff&) = delete;
    ButtonsOff& operator=(const ButtonsOff&) = delete;

private:
    std::vector<QPointer<QAbstractButton>> m_buttons;
};

}  // namespace veldrin
