/*
 * Installs Qt's own French texts, the qtbase catalogue from Qt's translations folder, or removes
 * them for English. The one translator lives in a function-static holder for the whole run.
 */
#include "controls/QtTexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

namespace veldrin {
namespace {

/// The catalogue installed, for the whole run; empty while Qt speaks English.
std::unique_ptr<QTranslator>& Installed() {
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

}  // namespace

bool UseQtTexts(bool french) {
    std::unique_ptr<QTranslator>& installed = Installed();
    if (!french) {
        if (installed) QCoreApplication::removeTranslator(installed.get());
        installed.reset();
        return true;
    }
    // Already installed: the held translator serves.
    if (installed) return true;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QLocale(QLocale::French), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // A catalogue that does not load leaves Qt in English with nothing installed.
        return false;
    }
    QCoreApplication::installTranslator(translator.get());
    installed = std::move(translator);
    return true;
}

}  // namespace veldrin
