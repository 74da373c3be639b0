#include "controls/MessageBoxes.h"

#include <QCloseEvent>
#include <QKeyEvent>

#include "core/ApplicationFile.h"

namespace veldrin {
namespace {

QMessageBox::StandardButton FallbackButton(QMessageBox::StandardButtons buttons) {
    for (QMessageBox::StandardButton b : {QMessageBox::Cancel, QMessageBox::No, QMessageBox::Ok}) {
        if (buttons.testFlag(b)) return b;
    }
    return QMessageBox::NoButton;
}

/// A box that asks Yes or No without a Cancel wants one of the two: Escape and the title bar's
/// close button would answer No for the user, which at the save question throws the
/// application away.
class QuestionBox final : public QMessageBox {
public:
    QuestionBox(Icon icon, const QString& title, const QString& text, StandardButtons buttons,
                QWidget* parent)
        : QMessageBox(icon, title, text, buttons, parent),
          m_answerNeeded(buttons.testFlag(No) && !buttons.testFlag(Cancel)) {
        if (m_answerNeeded) setWindowFlag(Qt::WindowCloseButtonHint, false);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (m_answerNeeded && event->matches(QKeySequence::Cancel)) {
            event->accept();
            return;
        }
        QMessageBox::keyPressEvent(event);
    }
    void closeEvent(QCloseEvent* event) override {
        if (m_answerNeeded) {
            event->ignore();
            return;
        }
        QMessageBox::closeEvent(event);
    }

private:
    bool m_answerNeeded;
};

}  // namespace

QMessageBox::StandardButton ShowMessage(QWidget* parent, const QString& text,
                                        QMessageBox::StandardButtons buttons,
                                        QMessageBox::Icon icon, const QString& title) {
    const QString caption = title.isEmpty() ? ProgramTitle() : title;
    if (auto* script = MessageScript::Current()) {
        ShownMessage shown{text, caption, buttons, icon};
        if (buttons == QMessageBox::Ok) {
            script->Note(std::move(shown));
            return QMessageBox::Ok;
        }
        return script->Take(std::move(shown)).value_or(FallbackButton(buttons));
    }
    QuestionBox box(icon, caption, text, buttons, parent);
    // Messages show as they stand, also those of the language file.
    box.setTextFormat(Qt::PlainText);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

}  // namespace veldrin
