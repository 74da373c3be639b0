#pragma once
// Buttons turned off while a long command runs: a command that lets waiting events run (a page
// load places its page and does) would otherwise take a second click inside the first.

#include <QAbstractButton>
#include <QPointer>
#include <QWidget>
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

/// Whether a click has reached a dialog that has already closed. On a busy machine the second
/// click of a double click waits until the first has been handled, and then reaches the hidden
/// dialog's button: a handler whose second run would act again returns at once.
inline bool ClosedAlready(const QWidget& dialog) { return !dialog.isVisible(); }

}  // namespace veldrin
