#pragma once
// What the report pages (quote, data, motion and loads reports) share.
//
// ShowPrintOptions is the Print command of a report page, `btnPrint_Click`. It prints the page of
// that name as a window image on the report printer (controls/ReportPrinter.h), loading it first
// when it is not open, and leaves it shown. Next and Previous use LeaveFor (shell/api/Shell.h).
//
//   void AllData::btnPrint_Click() { ShowPrintOptions(m_shell, objectName()); }
//   void AllData::btnNext_Click() { LeaveFor(m_shell, *this, QStringLiteral("PrintMotion")); }

#include "shell/api/Shell.h"

namespace veldrin {

void ShowPrintOptions(Shell& shell, const QString& pageName);

}  // namespace veldrin
