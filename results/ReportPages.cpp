#include "results/ReportPages.h"

#include <QLabel>
#include <QString>
#include <QWidget>

#include "results/PnPrintOptions.h"
#include "shell/api/Shell.h"

namespace veldrin {

QLabel* ReportLabel(QWidget* parent, const char* name, const char* text) {
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    return label;
}

void ShowPrintOptions(Shell& shell, const QString& pageName) {
    // The print run may close the page that asked (destroyed once events run): from here on only
    // its name is used.
    const QString name = pageName;
    {
        PnPrintOptions dialog(shell, &shell.Window());
        dialog.exec();
    }
    // The run shows the user's page again itself; a second one is never opened.
    if (!shell.OpenPage(name)) shell.ShowPage(name);
}

}  // namespace veldrin
