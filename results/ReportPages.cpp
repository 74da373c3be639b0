#include "results/ReportPages.h"

#include <QString>
#include <QWidget>

#include "controls/ReportPrinter.h"
#include "shell/api/Shell.h"

namespace veldrin {

void ShowPrintOptions(Shell& shell, const QString& pageName) {
    QWidget* page = shell.OpenPage(pageName);
    if (!page) page = shell.ShowPage(pageName);
    if (page) PrintWindowImage(*page);
}

}  // namespace veldrin
