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

namespace veldrin {

void ShowPrintOptions(Shell& shell, const QString& pageName);

}  // namespace veldrin
