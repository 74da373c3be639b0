#pragma once
// Answering the program's own modal dialogs in tests: while a ModalWatch exists, every dialog of
// its type that opens modally is handed to the watch's action (which must close it, e.g. by
// pressing its Done button), and counted.
//
//   ModalWatch<AllWhichisup> gravity([](AllWhichisup& d) {
//       Press(d, "WhereGoing_1");
//       Press(d, "Done");
//   });
//   ...
//   EXPECT_EQ(gravity.Count, 1);

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>

namespace veldrin::testing {

/// Clicks a button with the mouse, near its left edge (where a check box or an option has its
/// box), as a user would.
inline void Click(QAbstractButton* button) {
    ASSERT_NE(button, nullptr);
    const int middle = button->height() / 2;
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(middle, middle));
}

/// Clicks the button of that object name in a window.
inline void Press(QWidget& window, const char* name) {
    Click(window.findChild<QAbstractButton*>(QLatin1String(name)));
}

template <class Dialog>
class ModalWatch final {
public:
    explicit ModalWatch(std::function<void(Dialog&)> action) : m_action(std::move(action)) {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
            if (!dialog || dialog == m_handled) return;
            m_handled = dialog;
            ++Count;
            m_action(*dialog);
        });
        m_timer.start();
    }
    ModalWatch(const ModalWatch&) = delete;
    ModalWatch& operator=(const ModalWatch&) = delete;

    /// Dialogs handled so far.
    int Count = 0;

private:
    std::function<void(Dialog&)> m_action;
    QTimer m_timer;
    QPointer<Dialog> m_handled;
};

}  // namespace veldrin::testing
