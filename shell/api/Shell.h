#pragma once
// What pages and dialogs may ask of the main window. The main window implements it; a page gets
// it in its constructor:
//
//   RezurResults(Shell& shell, QWidget* parent = nullptr);
//
// Besides the core's link (UpdateMenus, the window title, the Program Flow commands):
// - ShowPage: create, place and load a page by its name ("RezurResults") or by the step code of
//   its page (30). Gives the page, or nullptr when the program has no such page. A page that is
//   already open is left where it is; a second one of the same name is opened beside it.
// - OpenPage: the open page of that name, or nullptr; ActivePage: the page the main window's
//   commands go to.
// - UnloadPage: closes and destroys a page (later, once its handler has returned); the page must
//   have run its own unload steps first.
// - The controls other windows set: Next and Previous, the toolbar, Print and PDF, the Profile
//   Editing menu (the profile page's pop-up menu).
// - Dialogs: the main window's AllDialogs, whose file name is the application's file name.
// - Window: the parent for modal dialogs and message boxes (ShowMessage).

#include <QString>

#include "core/MainWindowLink.h"

class QMenu;
class QWidget;

namespace veldrin {

class AllDialogs;

class Shell : public MainWindowLink {
public:
    virtual QWidget* ShowPage(const QString& name) = 0;
    virtual QWidget* ShowPage(int stepCode) = 0;
    virtual QWidget* OpenPage(const QString& name) const = 0;
    virtual QWidget* ActivePage() const = 0;
    virtual void UnloadPage(QWidget& page) = 0;

    virtual void SetNextVisible(bool visible) = 0;
    virtual void SetNextEnabled(bool enabled) = 0;
    virtual void SetPreviousVisible(bool visible) = 0;
    virtual void SetToolbarVisible(bool visible) = 0;
    virtual void SetPrintEnabled(bool enabled) = 0;
    virtual void SetPdfEnabled(bool enabled) = 0;
    virtual QMenu& ProfileEditMenu() = 0;

    virtual AllDialogs& Dialogs() = 0;
    virtual QWidget& Window() = 0;
};

/// Next and Previous of a page: shows `next` and then closes `page`. While the program has no
/// page of that name nothing happens and the page stays. True when `next` is shown.
inline bool LeaveFor(Shell& shell, QWidget& page, const QString& next) {
    if (!shell.ShowPage(next)) return false;
    shell.UnloadPage(page);
    return true;
}

}  // namespace veldrin
