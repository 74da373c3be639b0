#include <gtest/gtest.h>

#include <QString>
#include <map>
#include <span>

#include "core/TextIds.h"

using namespace veldrin;

namespace {

// The French tables of the loads list and the element editors.
const std::span<const TextId> LoadsTables[] = {
    AllLoadingTexts,
    AllLoadingEnglishColumnTexts,
    AllLoadingMetricColumnTexts,
    ElementEditorTexts,
    ForceEditorTexts,
    AllHUpFTexts,
    AllHDnFTexts,
    AllSideFTexts,
    AllVertFTexts,
    LoadEditorTexts,
    AllHUpLTexts,
    AllHDnLTexts,
    AllSideLTexts,
    AllVertLTexts,
};

// A caption takes the id of its own English text: one id never stands for two texts (the blanks
// at the ends of a frame caption aside), so no caption shows the French of another one.
TEST(LoadTextIdsTest, AnIdStandsForOneEnglishText) {
    std::map<int, QString> english;
    for (std::span<const TextId> table : LoadsTables) {
        for (const TextId& text : table) {
            const QString caption = QString::fromUtf8(text.English).trimmed();
            const auto [known, added] = english.emplace(text.Id, caption);
            EXPECT_EQ(known->second, caption) << text.Control << " " << text.Id;
        }
    }
}

// Every table is checked against the language database with the others.
TEST(LoadTextIdsTest, EveryTableIsListed) {
    for (std::span<const TextId> table : LoadsTables) {
        bool listed = false;
        for (const TextTable& known : AllTextTables()) {
            listed = listed || known.Texts.data() == table.data();
        }
        EXPECT_TRUE(listed) << table.front().Control;
    }
}

}  // namespace
