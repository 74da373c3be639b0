#pragma once
// How core procedures reach the main window without knowing it: the shell implements this
// interface and registers it at start-up. With none registered (the core tests) the calls go to
// a recorder that keeps them for inspection.

#include <QString>
#include <QStringList>

namespace veldrin {

class MainWindowLink {
public:
    virtual ~MainWindowLink() = default;

    /// Sets menus, toolbar and the Previous/Next buttons from WizardStep and FurthestStep.
    virtual void UpdateMenus() = 0;
    /// The main window's title.
    virtual void SetCaption(const QString& caption) = 0;
    /// Program Flow: close the page shown and show the orientation, profile or results page.
    virtual void mnuOrientation_Click() = 0;
    virtual void mnuProfile_Click() = 0;
    virtual void mnuSizing_Click() = 0;
};

/// The stand-in used while no main window is registered: it records each call by name.
class RecordingMainWindow final : public MainWindowLink {
public:
    void UpdateMenus() override { Calls << QStringLiteral("UpdateMenus"); }
    void SetCaption(const QString& caption) override {
        Caption = caption;
        Calls << QStringLiteral("SetCaption");
    }
    void mnuOrientation_Click() override { Calls << QStringLiteral("mnuOrientation_Click"); }
    void mnuProfile_Click() override { Calls << QStringLiteral("mnuProfile_Click"); }
    void mnuSizing_Click() override { Calls << QStringLiteral("mnuSizing_Click"); }

    QStringList Calls;
    QString Caption;
};

/// Registers the main window (nullptr goes back to the recorder). The window must outlive its
/// registration.
void RegisterMainWindow(MainWindowLink* window);

/// The registered main window, or the recorder.
MainWindowLink& MainWindow();

/// The recorder that stands in while no main window is registered.
RecordingMainWindow& MainWindowRecorder();

}  // namespace veldrin
