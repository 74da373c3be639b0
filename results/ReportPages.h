#pragma once
// What the report pages (quote, data, motion and loads reports) share.
//
// - ShowPrintOptions: the Print command of a report page, `btnPrint_Click`. It shows the print
//   dialog (PnPrintOptions) modally and then shows the page of that name again when the program
//   has no such page open. The print run may have closed the page that asked: its handler must
//   not touch itself after the call.
// - LeaveFor: Next and Previous. The page shows `next` and then closes; while the program has no
//   page of that name nothing happens and the page stays.
//
//   void AllData::btnPrint_Click() { ShowPrintOptions(m_shell, objectName()); }
//   void AllData::btnNext_Click() { LeaveFor(m_shell, *this, QStringLiteral("PrintMotion")); }

class QString;
class QWidget;

namespace veldrin {

class Shell;

void ShowPrintOptions(Shell& shell, const QString& pageName);

/// True when `next` is shown and `page` closed.
bool LeaveFor(Shell& shell, QWidget& page, const QString& next);

}  // namespace veldrin
