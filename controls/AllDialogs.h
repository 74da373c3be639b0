#pragma once
// AllDialogs: the program's file and printer dialogs, holding the file name the commands rely on.
//
//   dialogs.setFilter("All Files (*.*) |*.*| Sizing Files (*.qyb) |*.qyb");
//   dialogs.setFilterIndex(2);          // from 1: the entry shown first
//   dialogs.setCancelError(true);       // a cancel throws DialogCancelled
//   dialogs.showOpen();                 // fileName() now holds the chosen path
//
// The file name keeps its value between uses and is what the caller set until a dialog is
// accepted. The filter is description|pattern pairs separated by "|" (blanks around them are
// ignored; "*.*" means every file; patterns within an entry are separated by ";"). Flags: 64 shows
// the printer dialog in its print-setup form; 4 hides a read-only check box, which our file
// dialog never shows. A default suffix ("pdf") is added to a chosen name that has none, before
// Save asks about replacing an existing file. Without the cancel error a cancelled dialog returns
// false and changes nothing.
//
// showPrinter() edits ReportPrinter(), the printer the report pages print on.
//
// Tests create a DialogScript: the dialogs are then recorded instead of shown and take their
// answers from its queue (a path, or a cancel); a dialog that finds no answer is cancelled.

#include <QObject>
#include <QString>
#include <exception>

#include "controls/AnswerScript.h"

class QWidget;

namespace veldrin {

/// Thrown by a cancelled dialog while the cancel error is on.
class DialogCancelled final : public std::exception {
public:
    const char* what() const noexcept override { return "The dialog was cancelled"; }
};

class AllDialogs final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AllDialogs)
public:
    enum : int { HideReadOnlyFlag = 4, PrintSetupFlag = 64 };

    explicit AllDialogs(QWidget* parent = nullptr);
    ~AllDialogs() override;

    QString fileName() const { return m_fileName; }
    void setFileName(const QString& name) { m_fileName = name; }

    QString filter() const { return m_filter; }
    void setFilter(const QString& filter) { m_filter = filter; }
    int filterIndex() const { return m_filterIndex; }
    void setFilterIndex(int index) { m_filterIndex = index; }

    int flags() const { return m_flags; }
    void setFlags(int flags) { m_flags = flags; }

    bool cancelError() const { return m_cancelError; }
    void setCancelError(bool on) { m_cancelError = on; }

    /// Without its dot; empty adds none.
    QString defaultSuffix() const { return m_defaultSuffix; }
    void setDefaultSuffix(const QString& suffix) { m_defaultSuffix = suffix; }

    /// Modal dialogs; true when the user accepted. Open and Save put the path into fileName().
    /// Save asks before it replaces an existing file.
    bool showOpen() { return showFile(false); }
    bool showSave() { return showFile(true); }
    bool showPrinter();

    /// The filter entries as the file dialog shows them, e.g. "Sizing Files (*.qyb)".
    static QStringList NameFilters(const QString& filter);

private:
    bool showFile(bool save);
    bool finish(bool accepted);
    QWidget* dialogParent() const;

    QString m_fileName;
    QString m_filter;
    int m_filterIndex = 1;
    int m_flags = 0;
    bool m_cancelError = false;
    QString m_defaultSuffix;
};

/// One dialog as AllDialogs was asked to show it.
struct DialogRequest {
    enum Kind { Open, Save, Printer };
    Kind Type = Open;
    QString Filter;
    int FilterIndex = 1;
    int Flags = 0;
    bool CancelError = false;
    QString FileName;  // the file name when the dialog opened
    QString DefaultSuffix;
};

/// The answer a scripted dialog gives: a path for Open and Save (any text for Printer; it takes
/// the default suffix as a typed name does), or a cancel.
struct DialogAnswer {
    QString Path;
    bool Cancel = false;

    static DialogAnswer Choose(const QString& path) { return {path, false}; }
    static DialogAnswer Cancelled() { return {QString(), true}; }
};

/// Test hook: see the header comment.
class DialogScript final : public AnswerScript<DialogRequest, DialogAnswer> {};

}  // namespace veldrin
