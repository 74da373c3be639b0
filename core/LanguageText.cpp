#include "core/LanguageText.h"

#include "core/PneumaticData.h"
#include "core/State.h"
#include "core/TextIds.h"
#include "core/db/Database.h"

namespace veldrin {

QString EnglishText(const TextId& text) { return QString::fromUtf8(text.English); }

bool FrenchLanguage() { return Settings.Language == QLatin1String("French"); }

FrenchTexts::FrenchTexts() { DataAccess = std::make_unique<PneumaticData>(); }

FrenchTexts::~FrenchTexts() { DataAccess.reset(); }

QString FrenchTexts::Text(int id, const QString& english) {
    // Something called during the load may have released the object; the texts still come.
    if (m_unreadable) return english;
    if (!DataAccess) DataAccess = std::make_unique<PneumaticData>();
    try {
        return DataAccess->LangRetrieve(id);
    } catch (const DbError& e) {
        // No text for this id (or one that is no text): the next id may still have its own.
        const DbErrorCode code = e.Code();
        m_unreadable = code != DbErrorCode::NoCurrentRow && code != DbErrorCode::NullValue &&
                       code != DbErrorCode::TypeMismatch;
        return english;
    } catch (const std::exception&) {
        m_unreadable = true;
        return english;
    }
}

QString FrenchTexts::Text(const TextId& text) { return Text(text.Id, EnglishText(text)); }

}  // namespace veldrin
