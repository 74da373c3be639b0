#pragma once
// Texts that look like rich text, for the checks that texts from outside the program (the
// language file, the installation file) show as they stand.

#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <QTextDocument>

#include "core/db/Database.h"

namespace veldrin::testing {

/// A text with markup naming a picture of 100 x 100 pixels, written to `picture`: read as rich
/// text it shows a bold "F" and the picture, 100 pixels tall; as it stands, its characters on
/// one line.
inline QString MarkedText(const QString& picture) {
    QImage image(100, 100, QImage::Format_RGB32);
    image.fill(Qt::red);
    EXPECT_TRUE(image.save(picture));
    return QStringLiteral("<b>F</b><img src=\"") + picture + QStringLiteral("\">");
}

/// What a widget that takes a text as rich text shows of it.
inline QString ShownAsRichText(const QString& richText) {
    QTextDocument document;
    document.setHtml(richText);
    return document.toPlainText();
}

/// Puts `text` in place of the French text of `id` in the language file at `path`.
inline void SetFrenchText(const QString& path, int id, const QString& text) {
    auto db = Database::Open(path, std::nullopt);
    auto rows = db->OpenTable(QStringLiteral("LanguageTexts"));
    for (; !rows->Eof(); rows->MoveNext()) {
        if (rows->Fields(QStringLiteral("TextId")).ToInt16() == id) {
            rows->Edit();
            rows->SetField(QStringLiteral("French"), DbValue(text));
            rows->Update();
            return;
        }
    }
    ADD_FAILURE() << "no French text " << id;
}

}  // namespace veldrin::testing
