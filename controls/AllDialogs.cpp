#include "controls/AllDialogs.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QWidget>

#include "controls/ReportPrinter.h"

namespace veldrin {

AllDialogs::AllDialogs(QWidget* parent) : QObject(parent) {}

AllDialogs::~AllDialogs() = default;

QStringList AllDialogs::NameFilters(const QString& filter) {
    static const QRegularExpression patternPart(QStringLiteral("\\s*\\([^()]*\\)\\s*$"));
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList result;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString label = parts[i].trimmed();
        label.remove(patternPart);
        QStringList patterns;
        for (const QString& p : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QString pattern = p.trimmed();
            // "*.*" stands for every file, also those without an extension.
            patterns << (pattern == QLatin1String("*.*") ? QStringLiteral("*") : pattern);
        }
        result << QStringLiteral("%1 (%2)").arg(label, patterns.join(QLatin1Char(' ')));
    }
    return result;
}

QWidget* AllDialogs::dialogParent() const { return qobject_cast<QWidget*>(parent()); }

bool AllDialogs::finish(bool accepted) {
    if (!accepted && m_cancelError) throw DialogCancelled();
    return accepted;
}

namespace {

/// The name with the default suffix when it has no suffix of its own ("report" becomes
/// "report.pdf"; "report.v2" stays).
QString WithSuffix(const QString& path, const QString& suffix) {
    if (suffix.isEmpty() || path.isEmpty() || !QFileInfo(path).suffix().isEmpty()) return path;
    return path + QLatin1Char('.') + suffix;
}

/// Asks the script in force, if any. Returns nothing when no script is in force.
std::optional<DialogAnswer> Scripted(DialogRequest request) {
    auto* script = DialogScript::Current();
    if (!script) return std::nullopt;
    return script->Take(std::move(request)).value_or(DialogAnswer::Cancelled());
}

}  // namespace

bool AllDialogs::showFile(bool save) {
    if (auto answer =
            Scripted({save ? DialogRequest::Save : DialogRequest::Open, m_filter, m_filterIndex,
                      m_flags, m_cancelError, m_fileName, m_defaultSuffix})) {
        if (!answer->Cancel) m_fileName = WithSuffix(answer->Path, m_defaultSuffix);
        return finish(!answer->Cancel);
    }
    QFileDialog dialog(dialogParent());
    // Save keeps the dialog's question before an existing file is replaced. Open takes any name:
    // a missing file fails in the reader.
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Qt's own dialog adds the suffix to the typed name before it asks about replacing that file;
    // a desktop's dialog asks about the name as typed and has the suffix added after it closed,
    // so that "quote" would replace "quote.pdf" unasked.
    dialog.setDefaultSuffix(m_defaultSuffix);
    if (save && !m_defaultSuffix.isEmpty()) dialog.setOption(QFileDialog::DontUseNativeDialog);
    const QStringList filters = NameFilters(m_filter);
    dialog.setNameFilters(filters);
    if (m_filterIndex >= 1 && m_filterIndex <= filters.size()) {
        dialog.selectNameFilter(filters[m_filterIndex - 1]);
    }
    if (!m_fileName.isEmpty()) dialog.selectFile(m_fileName);
    const bool accepted = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
    if (accepted) m_fileName = dialog.selectedFiles().constFirst();
    return finish(accepted);
}

bool AllDialogs::showPrinter() {
    if (auto answer = Scripted({DialogRequest::Printer, m_filter, m_filterIndex, m_flags,
                                m_cancelError, m_fileName, m_defaultSuffix})) {
        return finish(!answer->Cancel);
    }
    if (!(m_flags & PrintSetupFlag)) {
        QPrintDialog dialog(&ReportPrinter(), dialogParent());
        return finish(dialog.exec() == QDialog::Accepted);
    }
    // The print-setup form: printer, paper and orientation only. Qt's form also offers copies,
    // pages and a page set, which would multiply or drop the sheets of every later print run
    // unseen: it works on a printer of its own, and only those three are taken from it.
    QPrinter chosen(QPrinter::HighResolution);
    TakePrinterSetup(ReportPrinter(), chosen);
    QPrintDialog dialog(&chosen, dialogParent());
    dialog.setOptions(QAbstractPrintDialog::PrintShowPageSize);
    // It prints nothing, so its button says OK rather than Qt's Print.
    if (auto* buttons = dialog.findChild<QDialogButtonBox*>()) {
        if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok)) {
            ok->setText(QStringLiteral("OK"));
        }
    }
    const bool accepted = dialog.exec() == QDialog::Accepted;
    if (accepted) TakePrinterSetup(chosen, ReportPrinter());
    return finish(accepted);
}

}  // namespace veldrin
