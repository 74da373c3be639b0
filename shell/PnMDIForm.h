#pragma once
// The main window: the program's frame for the whole run. It shows one wizard page at a time in
// its page area, with the menu bar, the toolbar and the strip with Previous and Next, and it
// drives the page shown through the page protocol. Start-up (MDIForm_Load) reads the settings and
// shows the disclaimer; closing the window runs the shut-down (MDIForm_Unload).

#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "shell/PageTable.h"
#include "shell/api/Shell.h"

class QLabel;
class QMdiArea;
class QPushButton;
class QSessionManager;
class QToolBar;

namespace veldrin {

class PageProtocol;

/// Where Previous and Next go in the strip when it is wider than 8250 twips: 3100 and 1590 twips
/// left of its right edge. The strip spans the window; in a narrower one they stand where they
/// were designed.
struct NavigationPlacement {
    double PreviousLeft = 0;
    double NextLeft = 0;
};
std::optional<NavigationPlacement> WideScreenNavigation(double stripWidthTwips);

class PnMDIForm final : public QMainWindow, public Shell {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PnMDIForm)
public:
    /// `arguments` is the command line without the program's own name. "Settings.Txt" and the
    /// help file are in the program folder (ProgramFolder).
    explicit PnMDIForm(QStringList arguments, QWidget* parent = nullptr);
    ~PnMDIForm() override;

    /// The start-up: shows the window, reads the settings, shows the disclaimer and opens the
    /// units page or, when the disclaimer is declined, closes the window. False when the program
    /// has ended.
    bool MDIForm_Load();

    /// Fills Messages in the language of the settings and, in French, gives the menus, the
    /// buttons and the hint their French captions and the toolbar buttons none. The last step of
    /// the start-up; the language cannot change while the program runs.
    void LoadLanguages();

    /// The shut-down; false when the program stays open (the save chosen at exit failed).
    bool MDIForm_Unload();

    /// The desktop session is about to end (or is saved) and asks the program to save its work:
    /// the exit's save question, asked only when the application changed and the session
    /// manager grants the permission to interact (`allowsInteraction`, requested only then).
    /// Yes runs Save As. False when that save failed: the session's end should be cancelled.
    /// When the session then ends, the shut-down runs without asking again.
    bool CommitSessionData(const std::function<bool()>& allowsInteraction);

    PageTable& Pages() { return m_pages; }
    QString HelpFile() const { return m_helpFile; }
    /// Toolbar button 1 to 10 (4, 6 and 9 are separators).
    QAction* ToolbarButton(int number) const { return m_buttons.at(number - 1); }

    // The core's link and what pages ask of the main window.
    void UpdateMenus() override;
    void SetCaption(const QString& caption) override;
    void mnuOrientation_Click() override;
    void mnuProfile_Click() override;
    void mnuSizing_Click() override;
    QWidget* ShowPage(const QString& name) override;
    QWidget* ShowPage(int stepCode) override;
    QWidget* OpenPage(const QString& name) const override;
    QWidget* ActivePage() const override;
    void UnloadPage(QWidget& page) override;
    void SetNextVisible(bool visible) override;
    void SetNextEnabled(bool enabled) override;
    void SetPreviousVisible(bool visible) override;
    void SetToolbarVisible(bool visible) override;
    void SetPrintEnabled(bool enabled) override;
    void SetPdfEnabled(bool enabled) override;
    QMenu& ProfileEditMenu() override { return *mnuProfileEdit; }
    AllDialogs& Dialogs() override { return *m_dialogs; }
    QWidget& Window() override { return *this; }

    // Commands.
    void btnNext_Click();
    void btnPrevious_Click();
    void mnuNew_Click();
    void mnuOpen_Click();
    void mnuSave_Click();
    void mnuSaveAs_Click();
    void mnuPrintSetup_Click();
    void mnuPrint_Click();
    /// Save Report to PDF: the PDF dialog, modal.
    void mnuPDF_Click();
    void mnuExit_Click();
    /// Program Settings and About: the report setup dialog (then DisplayLogo on the page shown),
    /// the currency dialog (not modal, one at a time), the sizing options and the about box.
    void mnuReportSetup_Click();
    void mnuLanguage_Click();
    void mnuSystem_Click();
    void mnuVersion_Click();
    void ElToolbar_ButtonClick(const QString& key);
    /// Relays Cut to the profile page; no menu item or button calls it.
    void btnCutSegs();

signals:
    /// The shut-down has run: the program ends at once.
    void programEnded();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class SaveResult { Saved, Cancelled, Failed };

    void buildMenus();
    void buildToolbar();
    void buildStrip();
    void placeNavigation();
    void showHelp();

    PageProtocol* activeProtocol() const;
    void relay(void (PageProtocol::*member)());
    void showFlowPage(const QString& name);
    /// Size Application, the menu item and the toolbar's Size: the results page, unless the
    /// application is refused as the orientation and profile pages' Next refuse it. The file
    /// reader opens a file's results page through mnuSizing_Click, which does not refuse.
    void sizeApplication();

    void commitDataRequest(QSessionManager& manager);
    /// The save question of the program's end (message 25): Yes runs Save As. False when that
    /// save failed, which keeps the program going.
    bool askToSaveAtEnd();
    bool askToSave();
    SaveResult save();
    SaveResult saveAs();
    bool saveTo(const QString& path);
    void openFile(const QString& path, bool quiet);
    void emptyStoredResults();
    /// The pages the program's end closed and held, open again as they stood.
    void bringBackHeldPages();
    void writeSettings();

    QStringList m_arguments;
    QString m_helpFile;
    PageTable m_pages;
    std::vector<QPointer<QWidget>> m_open;  // open pages, the active one last
    // At the program's end the pages are closed before the save question, and held rather than
    // destroyed until the end is sure: a save that fails there keeps the program going with
    // them as they stood.
    bool m_holdingPages = false;
    std::vector<QPointer<QWidget>> m_held;  // in the order they were open
    bool m_ended = false;
    // The desktop session ends the program: no question can be asked any more.
    bool m_sessionEnding = false;
    int m_pagesLoading = 0;  // pages whose Form_Load is running

    QMdiArea* m_area = nullptr;
    AllDialogs* m_dialogs = nullptr;

    QWidget* MDIControls = nullptr;
    QPushButton* btnPrevious = nullptr;
    QPushButton* btnNext = nullptr;
    QLabel* Presslbl = nullptr;

    QToolBar* ElToolbar = nullptr;
    std::array<QAction*, 10> m_buttons{};

    QMenu* mnuFile = nullptr;
    QAction* mnuNew = nullptr;
    QAction* mnuOpen = nullptr;
    QAction* mnuSave = nullptr;
    QAction* mnuSaveAs = nullptr;
    QAction* mnuPrintSetup = nullptr;
    QAction* mnuPrint = nullptr;
    QAction* mnuPDF = nullptr;
    QAction* mnuExit = nullptr;
    QMenu* mnuProgramFlow = nullptr;
    QAction* mnuOrientation = nullptr;
    QAction* mnuProfile = nullptr;
    QAction* mnuSizing = nullptr;
    QMenu* mnuSettings = nullptr;
    QAction* mnuLanguage = nullptr;
    QAction* mnuSystem = nullptr;
    QAction* mnuReportSetup = nullptr;
    QMenu* mnuProfileEdit = nullptr;
    QAction* mnuDeleteProfile = nullptr;
    QAction* mnuInsertProfile = nullptr;
    QAction* mnuBreakApart = nullptr;
    QAction* mnuCopySegs = nullptr;
    QAction* mnuPasteSegs = nullptr;
    QAction* mnuPasteEnd = nullptr;
    QMenu* mnuAbout = nullptr;
    QAction* mnuVersion = nullptr;
};

}  // namespace veldrin
