#pragma once
// What the report pages (quote, data, motion and loads reports) share.
//
// ShowPrintOptions is the Print command of a report page, `btnPrint_Click`. It shows the print
// dialog (PnPrintOptions) modally and then shows the page of that name again when the program has
// no such page open. The print run may have closed the page that asked: its handler must not
// touch itself after the call. Next and Previous use LeaveFor (shell/api/Shell.h).
//
//   void AllData::btnPrint_Click() { ShowPrintOptions(m_shell, objectName()); }
//   void AllData::btnNext_Click() { LeaveFor(m_shell, *this, QStringLiteral("PrintMotion")); }

#include "shell/api/Shell.h"

class QLabel;
class QWidget;

namespace veldrin {

void ShowPrintOptions(Shell& shell, const QString& pageName);

/// A label of a report page, named for the page's tests and printing. It shows its text as plain
/// text: some labels show what the user typed (a currency name, a file reference), and a text
/// that looks like markup is shown as typed, not drawn as rich text.
QLabel* ReportLabel(QWidget* parent, const char* name, const char* text = "");

}  // namespace veldrin
