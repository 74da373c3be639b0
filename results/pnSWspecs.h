#pragma once
// The switch data sheet: the electrical and mechanical data of the position switches the switch
// page offers, one tab per switch family (reed, Hall effect, AC triac), each a table of row
// headings and one or two value columns. Fixed text: it reads and changes no program state.
// Modal; it opens on the reed switches every time and closes with OK.
//
// SWspecs is a separate window with the same sheet, a few values worded differently, and no OK:
// it opens on the triac switches and keeps the main window's Next off while it is open.
//
// Every text of the tables is a label of one array, named Label1_0, Label1_1, ... tab by tab:
// first the column headings, then each row's heading followed by its values.

#include <QDialog>

class QCloseEvent;
class QPushButton;
class QTabWidget;

namespace veldrin {

class Shell;

/// The two wordings of the sheet's values: the dialog's and the separate window's.
enum class SpecWording { Sheet, Window };

/// Gives `window` the sheet's caption and a new tab control (SSTab1) with the three tables.
QTabWidget* NewSwitchSpecTabs(QWidget& window, SpecWording wording);

class pnSWspecs final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(pnSWspecs)
public:
    explicit pnSWspecs(QWidget* parent = nullptr);
    ~pnSWspecs() override;

private:
    void Form_Load();
    void Okbtn_Click();

    QTabWidget* SSTab1 = nullptr;
    QPushButton* Okbtn = nullptr;
};

class SWspecs final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SWspecs)
public:
    /// A window of its own over the main window; it deletes itself when closed.
    explicit SWspecs(Shell& shell);
    ~SWspecs() override;

    /// Closes the window.
    void btnBack_Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Load();

    Shell& m_shell;
    QTabWidget* SSTab1 = nullptr;
};

}  // namespace veldrin
