// Opening an application file stored at the orientation step shows the orientation page with the
// file's choices. (Kept apart from the main-window fixture: the core's window-title function and
// the message boxes' title constant share a name.)

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QToolButton>

#include "ModalDialogs.h"
#include "core/ApplicationFile.h"
#include "core/State.h"
#include "profile/AllWhichisup.h"
#include "results/controls/NumberField.h"
#include "shell/PnMDIForm.h"

using namespace veldrin;
using namespace veldrin::testing;

// Loads a Metric file saved at step 10 into a main window. The orientation page must open with the
// file's choices, Vertical among them, and no gravity dialog may appear. The stored step, furthest
// step, direction and unrounded stroke must stay as the file has them.
TEST(OrientationFromFile, ShowsTheFileChoicesAndKeepsTheStoredStroke) {
    ResetProgramState();
    NewApplication();
    // Copies the new application's data so that only the fields set below differ from a fresh
    // application.
    ApplicationData app = AppData;
    app.WizardStep = 10;
    app.FurthestStep = 20;
    app.SeriesSelected = {0, 0, 1, 0};
    app.CarrierSelected = {0, 0, 0, 0, 1};
    app.Orientation = 5;
    app.WhichEndUp = 1;
    app.Stroke = 123.456f;
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFile file(folder.filePath(QStringLiteral("Lift.qyb")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(ApplicationFileText(QStringLiteral("Metric"), app, {}, -1));
    file.close();

    {
        PnMDIForm window(folder.path(), {});
        int gravityDialogs = 0;
        // If a gravity dialog is shown, the watch answers it with Done and counts it, so the count
        // checked below detects it.
        ModalWatch<AllWhichisup> gravity([&](AllWhichisup& d) {
            ++gravityDialogs;
            Press(d, "Done");
        });
        QString error;
        ASSERT_TRUE(LoadApplication(file.fileName(), &error)) << error.toStdString();
        // The page checks run inside the block, while the window that owns the page still exists.
        QWidget* page = window.ActivePage();
        ASSERT_NE(page, nullptr);
        ASSERT_EQ(page->objectName(), QStringLiteral("RezurLoadOrient"));
        auto box = [&](const char* name) { return page->findChild<QCheckBox*>(name); };
        EXPECT_TRUE(page->findChild<QToolButton*>("Vertical")->isChecked());
        EXPECT_TRUE(box("ZR4")->isChecked());
        EXPECT_TRUE(box("LongCarrier")->isChecked());
        EXPECT_TRUE(box("LongCarrier")->isEnabled());
        EXPECT_FALSE(box("Standard")->isChecked());
        EXPECT_EQ(page->findChild<QLabel*>("LengthUnit")->text(), QStringLiteral("mm"));
        EXPECT_EQ(page->findChild<NumberField*>("StrokeLength")->text(), QStringLiteral("123.46"));
        EXPECT_EQ(AppData.Stroke, 123.456f);
        EXPECT_EQ(gravityDialogs, 0);
        EXPECT_EQ(AppData.WhichEndUp, 1);
        EXPECT_EQ(AppData.WizardStep, 10);
        EXPECT_EQ(AppData.FurthestStep, 20);
    }
    // Runs the deletions that are still pending after the window goes out of scope, so they happen
    // before the program state is reset.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ResetProgramState();
}
