#pragma once
// Message boxes: every message the program shows goes through ShowMessage, which gives the box
// the program's title (ProgramTitle) unless the caller names another one.
//
//   if (ShowMessage(this, Messages[25], QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes)
//
// Tests create a MessageScript: the boxes are then recorded instead of shown, a box with only OK
// needs no answer, and any other box takes the next button queued with Answer().

#include <QMessageBox>
#include <QString>

#include "controls/AnswerScript.h"

namespace veldrin {

/// Shows a modal message box and gives the button pressed. An empty title means ProgramTitle().
QMessageBox::StandardButton ShowMessage(QWidget* parent, const QString& text,
                                        QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                        QMessageBox::Icon icon = QMessageBox::NoIcon,
                                        const QString& title = QString());

/// A message box as ShowMessage was asked to show it.
struct ShownMessage {
    QString Text;
    QString Title;
    QMessageBox::StandardButtons Buttons;
    QMessageBox::Icon Icon = QMessageBox::NoIcon;
};

/// Test hook: while one exists, ShowMessage records the boxes and answers from the queue. A box
/// that needs an answer and finds none is answered with its Cancel, No or OK button, in that
/// order of preference.
class MessageScript final : public AnswerScript<ShownMessage, QMessageBox::StandardButton> {};

}  // namespace veldrin
