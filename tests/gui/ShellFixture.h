#pragma once
// What the main-window tests share: a program folder of their own, scripted message boxes and
// dialogs, a page that records the protocol calls it gets, and a way to answer the disclaimer.

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

#include "core/Common.h"
#include "core/State.h"
#include "controls/AllDialogs.h"
#include "controls/MessageBoxes.h"
#include "controls/QtTexts.h"
#include "shell/LogoDiscl.h"
#include "shell/PnMDIForm.h"
#include "shell/api/PageProtocol.h"
#include "shell/api/Shell.h"

namespace veldrin::testing {

/// A page that sets its step code on load and logs every protocol call as "Name.member".
class TestPage final : public QWidget, public PageProtocol {
public:
    TestPage(Shell& shell, QString name, int step, QStringList& log)
        : m_shell(shell), m_name(std::move(name)), m_step(step), m_log(log) {}

    void Form_Load() override {
        note("Form_Load");
        AppData.WizardStep = m_step;
        if (AppData.FurthestStep < m_step) AppData.FurthestStep = m_step;
        m_shell.UpdateMenus();
    }
    void RemoteUnload() override {
        note("RemoteUnload");
        m_shell.UnloadPage(*this);
    }
    void btnNext_Click() override { note("btnNext_Click"); }
    void btnPrevious_Click() override { note("btnPrevious_Click"); }
    void btnPrint_Click() override { note("btnPrint_Click"); }
    void DisplayLogo() override { note("DisplayLogo"); }
    void btnDeleteMotion() override { note("btnDeleteMotion"); }
    void btnInsertMotion() override { note("btnInsertMotion"); }
    void btnBreakApart() override { note("btnBreakApart"); }
    void btnCopySegs() override { note("btnCopySegs"); }
    void btnCutSegs() override { note("btnCutSegs"); }
    void btnPasteSegs() override { note("btnPasteSegs"); }
    void btnPasteEnd() override { note("btnPasteEnd"); }

private:
    void note(const char* member) { m_log << m_name + QLatin1Char('.') + QLatin1String(member); }

    Shell& m_shell;
    QString m_name;
    int m_step;
    QStringList& m_log;
};

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetProgramState();
        ASSERT_TRUE(m_folder.isValid());
        // A folder of its own, without the database files: the stored results cannot be emptied.
        SetProgramFolder(m_folder.path());
    }

    void TearDown() override {
        m_window.reset();
        UseQtTexts(false);  // a start in French leaves Qt's French texts behind
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        SetProgramFolder(QString());
    }

    QString FolderFile(const QString& name) const { return m_folder.filePath(name); }

    /// The main window, with test pages in place of the pages named.
    PnMDIForm& Window(QStringList arguments = {}) {
        m_window = std::make_unique<PnMDIForm>(std::move(arguments));
        for (const auto& [name, step] : TestPages()) {
            m_window->Pages().Register({name, step, [this, name = name, step = step](Shell& shell) {
                                            return std::make_unique<TestPage>(shell, name, step,
                                                                              Log);
                                        }});
        }
        return *m_window;
    }

    /// Test pages for the orientation, profile and results pages.
    virtual std::vector<std::pair<QString, int>> TestPages() const {
        return {{QStringLiteral("RezurLoadOrient"), 10},
                {QStringLiteral("AllAdvPrf"), 20},
                {QStringLiteral("RezurResults"), 30}};
    }

    /// Presses a button of the disclaimer once it is shown modally; `seen` runs first.
    void AnswerDisclaimer(const char* button, std::function<void(LogoDiscl&)> seen = {}) {
        auto* timer = new QTimer(qApp);
        timer->setInterval(5);
        QObject::connect(timer, &QTimer::timeout, timer, [timer, button, seen] {
            auto* dialog = qobject_cast<LogoDiscl*>(QApplication::activeModalWidget());
            if (!dialog) return;
            timer->stop();
            timer->deleteLater();
            if (seen) seen(*dialog);
            QTest::mouseClick(dialog->findChild<QPushButton*>(QLatin1String(button)),
                              Qt::LeftButton);
        });
        timer->start();
    }

    /// Starts the program and accepts the disclaimer.
    PnMDIForm& Started(QStringList arguments = {}) {
        PnMDIForm& window = Window(std::move(arguments));
        AnswerDisclaimer("btnAgree");
        EXPECT_TRUE(window.MDIForm_Load());
        return window;
    }

    QAction* Action(const char* name) const {
        return m_window->findChild<QAction*>(QLatin1String(name));
    }
    QWidget* Control(const char* name) const {
        return m_window->findChild<QWidget*>(QLatin1String(name));
    }

    QStringList Log;
    MessageScript Boxes;
    DialogScript FileDialogs;

private:
    QTemporaryDir m_folder;
    std::unique_ptr<PnMDIForm> m_window;
};

}  // namespace veldrin::testing
