#pragma once
// The page protocol: what the main window calls on the page it shows. Every wizard page derives
// from QWidget (or a QWidget class) and from PageProtocol, and overrides the members it has.
//
// - Form_Load: the page's load, run once the page stands in the main window's page area. It fills
//   the controls from the program-wide state, sets AppData.WizardStep to the page's step code
//   (and raises FurthestStep where the page does so) and ends with Shell::UpdateMenus.
// - btnNext_Click / btnPrevious_Click: the main window's Next and Previous (never while
//   FormLoading is set). The page checks its input; to leave, it unloads itself through
//   Shell::UnloadPage and then shows the other page with Shell::ShowPage; otherwise it says what
//   is missing and stays.
// - RemoteUnload: the page closes itself, running its own unload steps, and shows nothing. Called
//   before another page is shown (New, the Program Flow commands) and at exit.
// - btnPrint_Click: the Print command, on the report pages.
// - DisplayLogo: after Report Setup, on the quote report.
// - btnDeleteMotion ... btnPasteEnd: the Profile Editing commands, on the profile page.
//
// The main window calls a member only while its menu state enables the command that relays to it,
// so a page that has no such member keeps the default, which does nothing.

namespace veldrin {

class PageProtocol {
public:
    virtual ~PageProtocol() = default;

    virtual void Form_Load() = 0;
    virtual void RemoteUnload() = 0;

    virtual void btnNext_Click() {}
    virtual void btnPrevious_Click() {}
    virtual void btnPrint_Click() {}
    virtual void DisplayLogo() {}

    virtual void btnDeleteMotion() {}
    virtual void btnInsertMotion() {}
    virtual void btnBreakApart() {}
    virtual void btnCopySegs() {}
    virtual void btnCutSegs() {}
    virtual void btnPasteSegs() {}
    virtual void btnPasteEnd() {}
};

}  // namespace veldrin
