#pragma once
// French texts of the windows. A window that loads in French fetches each of its texts by id from
// the language database; a text that cannot be fetched leaves the window's English text, so the
// window always loads.

#include <QString>

namespace veldrin {

struct TextId;

/// The designed English text of an entry of a window's text table (core/TextIds.h).
QString EnglishText(const TextId& text);

/// Whether the program speaks French: the Language setting is exactly "French".
bool FrenchLanguage();

/// One window's load of French texts: one fresh PneumaticData in DataAccess for all its texts,
/// released when the loader goes out of scope. A text that cannot be fetched (missing id,
/// unreadable language database) gives back the English text, so the window still loads. Once
/// the database could not be opened or read (missing, locked, damaged), the rest of the load
/// takes the English texts without trying again: a locked file would otherwise hold up the
/// window for the busy wait of every text.
class FrenchTexts final {
public:
    FrenchTexts();
    ~FrenchTexts();
    FrenchTexts(const FrenchTexts&) = delete;
    FrenchTexts& operator=(const FrenchTexts&) = delete;

    /// The French text of `id`, or `english` when it cannot be fetched.
    QString Text(int id, const QString& english);
    /// The French text of an entry of a window's text table, or its English text.
    QString Text(const TextId& text);

private:
    bool m_unreadable = false;
};

}  // namespace veldrin
