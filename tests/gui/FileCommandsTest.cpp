#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTimer>

#include "ShellFixture.h"
#include "core/ApplicationFile.h"
#include "core/ChangeTest.h"
#include "core/PneumaticData.h"
#include "core/State.h"
#include "core/db/Database.h"
#include "core/db/InstallationFile.h"
#include "shell/SettingsFile.h"
#include "tests/core/ProfileBuilders.h"

using namespace veldrin;
using veldrin::testing::ShellTest;

namespace {

class FileCommands : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        veldrin::Messages[25] = QStringLiteral("Do you want to save your application?");
        veldrin::Messages[26] = QStringLiteral("Start a New Application?");
    }

    /// The texts of the message boxes asked so far.
    QStringList Asked() const {
        QStringList texts;
        for (const ShownMessage& m : Boxes.Asked) texts << m.Text;
        return texts;
    }

    /// The end of the desktop session as Qt delivers it (on X11 for the session manager's Die):
    /// a Quit event to the application while its event loop runs. Gives the loop's exit code,
    /// 1 when a window stayed open and kept the loop running.
    static int SessionEnds() {
        QTimer::singleShot(0, qApp, [] {
            QEvent quit(QEvent::Quit);
            QCoreApplication::sendEvent(qApp, &quit);
        });
        QTimer stuck;
        stuck.setSingleShot(true);
        QObject::connect(&stuck, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
        stuck.start(10000);
        const int code = QCoreApplication::exec();
        // The test program quits when its last window closes: that Quit is not for later tests.
        QCoreApplication::removePostedEvents(qApp, QEvent::Quit);
        return code;
    }
};

}  // namespace

TEST_F(FileCommands, NewOnAChangedApplicationAsksToSaveFirst) {
    PnMDIForm& window = Started();
    window.mnuProfile_Click();
    AppData.Stroke = 12;
    // Yes to saving: no file name yet, so Save As; its cancel still leads to the second question.
    Boxes.Answer(QMessageBox::Yes);
    FileDialogs.Answer(DialogAnswer::Cancelled());
    Boxes.Answer(QMessageBox::No);
    window.mnuNew_Click();
    EXPECT_EQ(Asked(), (QStringList{veldrin::Messages[25], veldrin::Messages[26]}));
    ASSERT_EQ(FileDialogs.Asked.size(), 1u);
    EXPECT_EQ(FileDialogs.Asked[0].Type, DialogRequest::Save);
    EXPECT_EQ(FileDialogs.Asked[0].Filter,
              QStringLiteral("All Files (*.*) |*.*|Sizing Files (*.qyb) |*.qyb"));
    EXPECT_EQ(FileDialogs.Asked[0].FilterIndex, 2);
    EXPECT_EQ(window.ActivePage()->objectName(), QStringLiteral("AllAdvPrf"));
    EXPECT_FLOAT_EQ(AppData.Stroke, 12);

    // No to saving, Yes to starting again.
    Boxes.Answer(QMessageBox::No);
    Boxes.Answer(QMessageBox::Yes);
    window.mnuNew_Click();
    EXPECT_EQ(window.ActivePage()->objectName(), QStringLiteral("PASelect"));
    EXPECT_FLOAT_EQ(AppData.Stroke, 0);
    EXPECT_FALSE(ApplicationChanged());
    EXPECT_EQ(Boxes.Unexpected, 0);
}

TEST_F(FileCommands, OpenOnAChangedApplicationAsksToSaveFirst) {
    PnMDIForm& window = Started();
    window.mnuProfile_Click();
    const QString other = FolderFile("other.qyb");
    const QString mine = FolderFile("mine.qyb");
    AppData.Stroke = 12.5f;
    FileDialogs.Answer(DialogAnswer::Choose(other));
    window.mnuSaveAs_Click();
    AppData.Stroke = 7;
    FileDialogs.Answer(DialogAnswer::Choose(mine));
    window.mnuSaveAs_Click();
    // Work on "mine" goes on; Open asks first, and Yes saves it under its name, without a
    // dialog, before the Open dialog.
    AppData.Stroke = 8;
    FileDialogs.Asked.clear();
    Boxes.Answer(QMessageBox::Yes);
    FileDialogs.Answer(DialogAnswer::Choose(other));
    window.mnuOpen_Click();
    EXPECT_EQ(Asked(), QStringList{veldrin::Messages[25]});
    ASSERT_EQ(FileDialogs.Asked.size(), 1u);
    EXPECT_EQ(FileDialogs.Asked[0].Type, DialogRequest::Open);
    EXPECT_FLOAT_EQ(AppData.Stroke, 12.5f);
    // No goes on without saving: "mine" opens with the 8 that Yes saved, and "other" still
    // holds its 12.5, not the 9.
    AppData.Stroke = 9;
    Boxes.Answer(QMessageBox::No);
    FileDialogs.Answer(DialogAnswer::Choose(mine));
    window.mnuOpen_Click();
    EXPECT_EQ(Asked(), (QStringList{veldrin::Messages[25], veldrin::Messages[25]}));
    EXPECT_FLOAT_EQ(AppData.Stroke, 8);
    FileDialogs.Answer(DialogAnswer::Choose(other));
    window.mnuOpen_Click();  // unchanged since its Open: no question
    EXPECT_EQ(Boxes.Asked.size(), 2u);
    EXPECT_FLOAT_EQ(AppData.Stroke, 12.5f);
    EXPECT_EQ(Boxes.Unexpected, 0);
}

TEST_F(FileCommands, SaveAsSaveAndOpenGoRoundTheFile) {
    PnMDIForm& window = Started();
    window.mnuProfile_Click();
    AppData.Stroke = 12.5f;
    AppData.Description = QStringLiteral("Pick and place");
    const QString path = FolderFile("pick.qyb");

    FileDialogs.Answer(DialogAnswer::Choose(path));
    window.mnuSaveAs_Click();
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(window.Dialogs().fileName(), path);
    EXPECT_TRUE(window.windowTitle().endsWith(path));
    EXPECT_FALSE(ApplicationChanged());

    // Save writes to the same file without a dialog.
    AppData.Stroke = 30;
    window.mnuSave_Click();
    EXPECT_EQ(FileDialogs.Asked.size(), 1u);
    EXPECT_FALSE(ApplicationChanged());

    // Open it again over another application: the file's page opens.
    Boxes.Answer(QMessageBox::Yes);
    window.mnuNew_Click();
    EXPECT_EQ(Asked(), QStringList{veldrin::Messages[26]});
    EXPECT_EQ(window.Dialogs().fileName(), QString());
    Log.clear();
    FileDialogs.Answer(DialogAnswer::Choose(path));
    window.mnuOpen_Click();
    EXPECT_FLOAT_EQ(AppData.Stroke, 30);
    EXPECT_EQ(AppData.Description, QStringLiteral("Pick and place"));
    EXPECT_EQ(window.Dialogs().fileName(), path);
    EXPECT_EQ(Log, QStringList{"AllAdvPrf.Form_Load"});
    EXPECT_EQ(window.ActivePage()->objectName(), QStringLiteral("AllAdvPrf"));
    EXPECT_TRUE(Action("mnuSave")->isEnabled());
    EXPECT_EQ(FileDialogs.Asked.back().Type, DialogRequest::Open);
    EXPECT_EQ(FileDialogs.Unexpected, 0);
}

TEST_F(FileCommands, AFileThatCannotBeReadIsReportedAndChangesNothing) {
    PnMDIForm& window = Started();
    window.mnuProfile_Click();
    AppData.Stroke = 7;
    TakeSnapshot();
    window.Dialogs().setFileName(FolderFile("current.qyb"));
    const QString title = window.windowTitle();
    const QString bad = FolderFile("bad.qyb");
    {
        QFile file(bad);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("\"Pneumatic Version 3.1\"\r\n\"English\"\r\nnot a number\r\n");
    }
    Log.clear();
    FileDialogs.Answer(DialogAnswer::Choose(bad));
    window.mnuOpen_Click();
    ASSERT_EQ(Boxes.Asked.size(), 1u);
    EXPECT_TRUE(Boxes.Asked[0].Text.contains(bad));
    EXPECT_EQ(Boxes.Asked[0].Buttons, QMessageBox::Ok);
    EXPECT_EQ(window.Dialogs().fileName(), FolderFile("current.qyb"));
    EXPECT_EQ(window.windowTitle(), title);
    EXPECT_FLOAT_EQ(AppData.Stroke, 7);
    EXPECT_TRUE(Log.isEmpty());
}

TEST_F(FileCommands, AFailedSaveIsReportedAndKeepsTheFileName) {
    PnMDIForm& window = Started();
    window.mnuProfile_Click();
    AppData.Stroke = 7;
    window.Dialogs().setFileName(FolderFile("current.qyb"));
    const QString title = window.windowTitle();
    const QString unwritable = QStringLiteral("/nonexistent-folder/pick.qyb");
    FileDialogs.Answer(DialogAnswer::Choose(unwritable));
    window.mnuSaveAs_Click();
    ASSERT_EQ(Boxes.Asked.size(), 1u);
    EXPECT_TRUE(Boxes.Asked[0].Text.contains(unwritable));
    EXPECT_EQ(window.Dialogs().fileName(), FolderFile("current.qyb"));
    EXPECT_EQ(window.windowTitle(), title);
    EXPECT_TRUE(ApplicationChanged());
}

TEST_F(FileCommands, ExitRightAfterStartUpAsksNothing) {
    PnMDIForm& window = Started();
    bool ended = false;
    QObject::connect(&window, &PnMDIForm::programEnded, [&] { ended = true; });
    Action("mnuExit")->trigger();  // the units page took the snapshot
    EXPECT_TRUE(ended);
    EXPECT_TRUE(Boxes.Asked.empty());
    EXPECT_TRUE(QFile::exists(FolderFile("Settings.Txt")));
}

TEST_F(FileCommands, ExitAsksWhenTheApplicationChanged) {
    PnMDIForm& window = Started();
    // Next on the units page renews the application: it counts as changed.
    window.btnNext_Click();
    bool ended = false;
    QObject::connect(&window, &PnMDIForm::programEnded, [&] { ended = true; });
    Boxes.Answer(QMessageBox::No);
    Action("mnuExit")->trigger();
    EXPECT_EQ(Asked(), QStringList{veldrin::Messages[25]});
    EXPECT_EQ(Boxes.Asked[0].Buttons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_TRUE(ended);
    EXPECT_TRUE(FileDialogs.Asked.empty());
    // The folder has no catalogue: the stored results could not be emptied, the exit went on.
    EXPECT_TRUE(QFile::exists(FolderFile("Settings.Txt")));
}

TEST_F(FileCommands, YesAtExitSavesUnderANewName) {
    PnMDIForm& window = Started();
    window.mnuProfile_Click();
    window.Dialogs().setFileName(FolderFile("old.qyb"));
    AppData.Stroke = 3;
    const QString path = FolderFile("at-exit.qyb");
    Boxes.Answer(QMessageBox::Yes);
    FileDialogs.Answer(DialogAnswer::Choose(path));
    EXPECT_TRUE(window.MDIForm_Unload());
    ASSERT_EQ(FileDialogs.Asked.size(), 1u);
    EXPECT_EQ(FileDialogs.Asked[0].Type, DialogRequest::Save);  // also with a file name
    EXPECT_TRUE(QFile::exists(path));
}

TEST_F(FileCommands, CancelAtExitEndsTheProgramButAFailedSaveKeepsItOpen) {
    PnMDIForm& window = Started();
    window.mnuProfile_Click();
    AppData.Stroke = 3;
    Boxes.Answer(QMessageBox::Yes);
    FileDialogs.Answer(DialogAnswer::Choose(QStringLiteral("/nonexistent-folder/x.qyb")));
    EXPECT_FALSE(window.MDIForm_Unload());
    // Said so, and the page is back.
    ASSERT_EQ(Boxes.Asked.size(), 2u);
    EXPECT_TRUE(Boxes.Asked[1].Text.contains(QLatin1String("/nonexistent-folder/x.qyb")));
    ASSERT_NE(window.ActivePage(), nullptr);
    EXPECT_EQ(window.ActivePage()->objectName(), QStringLiteral("AllAdvPrf"));

    Boxes.Answer(QMessageBox::Yes);
    FileDialogs.Answer(DialogAnswer::Cancelled());
    EXPECT_TRUE(window.MDIForm_Unload());
}

TEST_F(FileCommands, TheSessionsEndAsksWhileInteractionIsGrantedAndNotAgainAtTheEnd) {
    PnMDIForm& window = Started();
    window.btnNext_Click();  // the application counts as changed
    bool ended = false;
    QObject::connect(&window, &PnMDIForm::programEnded, [&] { ended = true; });
    int requests = 0;
    Boxes.Answer(QMessageBox::No);
    EXPECT_TRUE(window.CommitSessionData([&] {
        ++requests;
        return true;
    }));
    EXPECT_EQ(requests, 1);
    EXPECT_EQ(Asked(), QStringList{veldrin::Messages[25]});
    EXPECT_FALSE(ended);  // the session may go on yet

    EXPECT_EQ(SessionEnds(), 0);
    EXPECT_TRUE(ended);
    EXPECT_EQ(Boxes.Asked.size(), 1u);
    EXPECT_EQ(Boxes.Unexpected, 0);
    EXPECT_TRUE(FileDialogs.Asked.empty());
    EXPECT_TRUE(QFile::exists(FolderFile("Settings.Txt")));
}

TEST_F(FileCommands, WithoutLeaveToInteractTheSessionsEndAsksNothing) {
    PnMDIForm& window = Started();
    window.btnNext_Click();
    bool ended = false;
    QObject::connect(&window, &PnMDIForm::programEnded, [&] { ended = true; });
    EXPECT_TRUE(window.CommitSessionData([] { return false; }));
    EXPECT_EQ(SessionEnds(), 0);
    EXPECT_TRUE(ended);
    EXPECT_TRUE(Boxes.Asked.empty());
    EXPECT_TRUE(QFile::exists(FolderFile("Settings.Txt")));
}

TEST_F(FileCommands, AnUnchangedApplicationDoesNotAskTheSessionManagerToInteract) {
    PnMDIForm& window = Started();
    bool requested = false;
    EXPECT_TRUE(window.CommitSessionData([&] {
        requested = true;
        return true;
    }));
    EXPECT_FALSE(requested);
    EXPECT_TRUE(Boxes.Asked.empty());
}

TEST_F(FileCommands, ASessionSaveThatDoesNotEndTheSessionLeavesTheExitQuestion) {
    // A checkpoint, or a logout that another program cancelled: the work goes on.
    PnMDIForm& window = Started();
    window.btnNext_Click();
    Boxes.Answer(QMessageBox::No);
    EXPECT_TRUE(window.CommitSessionData([] { return true; }));
    Boxes.Answer(QMessageBox::No);
    Action("mnuExit")->trigger();
    EXPECT_EQ(Asked(), (QStringList{veldrin::Messages[25], veldrin::Messages[25]}));
    EXPECT_EQ(Boxes.Unexpected, 0);
}

TEST_F(FileCommands, YesAtTheSessionsEndSavesAsAndAFailedSaveCancelsTheEnd) {
    PnMDIForm& window = Started();
    window.mnuProfile_Click();
    window.Dialogs().setFileName(FolderFile("old.qyb"));
    AppData.Stroke = 3;
    const QString path = FolderFile("at-logout.qyb");
    Boxes.Answer(QMessageBox::Yes);
    FileDialogs.Answer(DialogAnswer::Choose(path));
    EXPECT_TRUE(window.CommitSessionData([] { return true; }));
    ASSERT_EQ(FileDialogs.Asked.size(), 1u);
    EXPECT_EQ(FileDialogs.Asked[0].Type, DialogRequest::Save);  // also with a file name
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_FALSE(ApplicationChanged());

    AppData.Stroke = 4;
    Boxes.Answer(QMessageBox::Yes);
    FileDialogs.Answer(DialogAnswer::Choose(QStringLiteral("/nonexistent-folder/x.qyb")));
    EXPECT_FALSE(window.CommitSessionData([] { return true; }));
    ASSERT_EQ(Boxes.Asked.size(), 3u);  // the question, again, and why the save failed
    EXPECT_TRUE(Boxes.Asked[2].Text.contains(QLatin1String("/nonexistent-folder/x.qyb")));
    ASSERT_NE(window.ActivePage(), nullptr);
    EXPECT_EQ(window.ActivePage()->objectName(), QStringLiteral("AllAdvPrf"));
}

TEST_F(FileCommands, TheCommandLineFileOpensWithoutItsQuotes) {
    // A file saved on the profile page.
    AppData.WizardStep = 20;
    AppData.Stroke = 44;
    Settings.UnitSystem = QStringLiteral("English");
    const QString path = FolderFile("from the command line.qyb");
    ASSERT_TRUE(SaveApplication(path, nullptr));
    ResetProgramState();
    veldrin::Messages[25] = QStringLiteral("Do you want to save your application?");

    PnMDIForm& window = Started({QLatin1Char('"') + path + QLatin1Char('"')});
    EXPECT_FLOAT_EQ(AppData.Stroke, 44);
    EXPECT_EQ(window.ActivePage()->objectName(), QStringLiteral("AllAdvPrf"));
    EXPECT_EQ(window.Dialogs().fileName(), QString());  // Save still asks for a name
    EXPECT_TRUE(Boxes.Asked.empty());
}

namespace {

/// The main window with its own profile page.
class FileCommandsOnTheProfilePage : public FileCommands {
protected:
    std::vector<std::pair<QString, int>> TestPages() const override {
        return {{QStringLiteral("RezurLoadOrient"), 10}, {QStringLiteral("RezurResults"), 30}};
    }
};

}  // namespace

TEST_F(FileCommandsOnTheProfilePage, TheCommandLineFilesPageShowsItsMessagesWithTheirTexts) {
    // Saved on the profile page with a move of 10 in on a stroke of 4 in.
    AppData.WizardStep = 20;
    AppData.Stroke = 4;
    Settings.UnitSystem = QStringLiteral("English");
    Segments = {fixture::MoveByTime(10, 1, 80)};
    LastSegment = 0;
    const QString path = FolderFile("beyond the stroke.qyb");
    ASSERT_TRUE(SaveApplication(path, nullptr));
    ResetProgramState();

    PnMDIForm& window = Started({path});
    EXPECT_EQ(window.ActivePage()->objectName(), QStringLiteral("AllAdvPrf"));
    ASSERT_FALSE(Boxes.Asked.empty());
    // The stroke message, followed by the index of the segment.
    EXPECT_EQ(Boxes.Asked[0].Text, QStringLiteral("Exceeding Stroke on Motion0"));
}

TEST_F(FileCommands, AnUnreadableCommandLineFileIsDroppedQuietly) {
    PnMDIForm& window = Started({FolderFile("missing.qyb")});
    EXPECT_EQ(window.ActivePage()->objectName(), QStringLiteral("PASelect"));
    EXPECT_TRUE(Boxes.Asked.empty());
}

namespace {

/// The catalogue password of the build's installation file.
QString BuildPassword() {
    QFile file(QDir(QCoreApplication::applicationDirPath())
                   .filePath(QString::fromLatin1(InstallationFileName.data(),
                                                 InstallationFileName.size())));
    if (!file.open(QIODevice::ReadOnly)) return QString();
    return QString::fromStdString(CataloguePasswordOf(file.readAll().toStdString()).value_or(""));
}

}  // namespace

TEST_F(FileCommands, ExitEmptiesTheStoredResults) {
    // The build's catalogue, with a stored result in it.
    const QDir build(QCoreApplication::applicationDirPath());
    for (const QString& name : {CatalogueFileName, QStringLiteral("veldrin.ini")}) {
        ASSERT_TRUE(QFile::copy(build.filePath(name), FolderFile(name))) << name.toStdString();
    }
    const QString password = BuildPassword();
    {
        auto db = Database::Open(FolderFile(CatalogueFileName), password);
        auto rows = db->OpenTable(QStringLiteral("TempStorage"));
        rows->AddNew();
        rows->SetField(QStringLiteral("Actuator"), DbValue(QStringLiteral("ZR215")));
        rows->Update();
    }
    PnMDIForm& window = Started();
    EXPECT_TRUE(window.MDIForm_Unload());
    EXPECT_EQ(DataAccess, nullptr);
    auto db = Database::Open(FolderFile(CatalogueFileName), password);
    EXPECT_EQ(db->OpenTable(QStringLiteral("TempStorage"))->RecordCount(), 0);
    EXPECT_TRUE(QFile::exists(FolderFile("Settings.Txt")));
}

TEST_F(FileCommandsOnTheProfilePage, InFrenchTheTitleNamesTheFileOpenedAfterTheProfilePage) {
    // The profile page puts its French caption on after it is shown: the title bar must still
    // name the file opened next, with nothing of the page's caption in it.
    ASSERT_TRUE(QFile::copy(QCoreApplication::applicationDirPath() + "/" + LanguageFileName,
                            FolderFile(LanguageFileName)));
    Settings.UnitSystem = QStringLiteral("English");
    AppData.Stroke = 20;
    AppData.WizardStep = 20;
    const QString onTheProfilePage = FolderFile("profile.qyb");
    ASSERT_TRUE(SaveApplication(onTheProfilePage, nullptr));
    AppData.WizardStep = 30;
    const QString onTheResultsPage = FolderFile("results.qyb");
    ASSERT_TRUE(SaveApplication(onTheResultsPage, nullptr));
    ResetProgramState();
    QFile settings(FolderFile(SettingsFileName));
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write(
        "\"\"\r\n1\r\n\"\"\r\n1\r\n1\r\n15\r\n\"French\"\r\n\"Euros\"\r\n1\r\n\"\"\r\n0\r\n"
        "\"English\"\r\n\"\"\r\n\"\"\r\n");
    settings.close();

    PnMDIForm& window = Started();
    const QString opened = QStringLiteral("Quorvane Pneumatic Sizing and Selection - ");
    FileDialogs.Answer(DialogAnswer::Choose(onTheProfilePage));
    window.mnuOpen_Click();
    ASSERT_EQ(window.ActivePage()->objectName(), QStringLiteral("AllAdvPrf"));
    EXPECT_EQ(window.windowTitle(), opened + onTheProfilePage);

    FileDialogs.Answer(DialogAnswer::Choose(onTheResultsPage));
    window.mnuOpen_Click();
    ASSERT_EQ(window.ActivePage()->objectName(), QStringLiteral("RezurResults"));
    EXPECT_EQ(window.windowTitle(), opened + onTheResultsPage);
    // To the profile page and Save As there: the French title with the new name, which New
    // keeps.
    window.mnuProfile_Click();
    ASSERT_EQ(window.ActivePage()->objectName(), QStringLiteral("AllAdvPrf"));
    EXPECT_EQ(window.windowTitle(), opened + onTheResultsPage);
    const QString saved = FolderFile("saved.qyb");
    FileDialogs.Answer(DialogAnswer::Choose(saved));
    window.mnuSaveAs_Click();
    const QString savedTitle =
        QStringLiteral("Quorvane Dimensionnement et sélection pneumatiques - ");
    EXPECT_EQ(window.windowTitle(), savedTitle + saved);
    Boxes.Answer(QMessageBox::Yes);
    window.mnuNew_Click();
    ASSERT_EQ(window.ActivePage()->objectName(), QStringLiteral("PASelect"));
    EXPECT_EQ(window.windowTitle(), savedTitle + saved);
    EXPECT_EQ(Boxes.Unexpected, 0);
}
