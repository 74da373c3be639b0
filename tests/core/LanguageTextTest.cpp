/*
 * Checks how French captions are chosen and fetched. FrenchLanguage decides from Settings.Language
 * alone. A FrenchTexts object puts a PneumaticData of its own in DataAccess when it is made, and
 * its Text(id, english) gives the French row of the id or, when there is none or the language
 * database cannot be read, the English passed in. DataAccess is empty once the object is gone. The
 * last test checks every text id the windows and messages use against the language database built
 * from data/.
 */
#include <gtest/gtest.h>
#include <sqlcipher/sqlite3.h>

#include <QFile>
#include <set>

#include "DbFixture.h"
#include "core/Common.h"
#include "core/LanguageText.h"
#include "core/PneumaticData.h"
#include "core/State.h"
#include "core/TextIds.h"

using namespace veldrin;
using veldrin::test::DataSql;
using veldrin::test::FixtureFolder;

namespace {

// Each test starts from a reset program state with a language database holding id 214 only.
class FrenchTextsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetProgramState();
        // Any other id has no row here, so its English comes back.
        folder.Build(LanguageFileName,
                     {DataSql("QueryDefs.sql"), DataSql("MultiLang/Schema.sql"),
                      "INSERT INTO LanguageTexts VALUES (214, 'Suivant');"},
                     false);
    }
    FixtureFolder folder;
};

// Only an exact match counts: case, a trailing blank and the empty setting all give false.
TEST_F(FrenchTextsTest, OnlyTheExactSettingFrenchIsFrench) {
    const std::pair<const char*, bool> cases[] = {
        {"French", true}, {"french", false}, {"French ", false}, {"English", false}, {"", false}};
    for (const auto& [language, french] : cases) {
        Settings.Language = language;
        EXPECT_EQ(FrenchLanguage(), french) << language;
    }
}

TEST_F(FrenchTextsTest, OneObjectServesTheLoadAndIsReleasedAfterIt) {
    DataAccess = std::make_unique<PneumaticData>();
    // The object put in place before the texts, to tell it from the one FrenchTexts makes.
    const PneumaticData* earlier = DataAccess.get();
    {
        FrenchTexts texts;
        ASSERT_TRUE(DataAccess);
        // Making the texts replaces DataAccess with a new object.
        EXPECT_NE(DataAccess.get(), earlier);
        const PneumaticData* loader = DataAccess.get();
        EXPECT_EQ(texts.Text(214, "Next"), "Suivant");
        // Id 215 has no row, so the English given comes back unchanged.
        EXPECT_EQ(texts.Text(215, "Other"), "Other");
        // Further lookups go on with the same object rather than making another.
        EXPECT_EQ(DataAccess.get(), loader);

        // Something run during the load released the object: the texts still come.
        DataAccess.reset();
        EXPECT_EQ(texts.Text(214, "Next"), "Suivant");
    }
    // Once the texts go, DataAccess is left empty; the earlier object is not put back.
    EXPECT_FALSE(DataAccess);
}

TEST_F(FrenchTextsTest, AnUnreadableLanguageDatabaseLeavesTheEnglishTexts) {
    FrenchTexts texts;
    // The file goes after the object is made and the English still comes, so the French is not
    // read when the object is made.
    QFile::remove(folder.Path(LanguageFileName));
    EXPECT_EQ(texts.Text(214, "Next"), "Next");

    QFile garbage(folder.Path(LanguageFileName));
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    // 4096 bytes of 'x' are no database, so opening it fails and the English is kept.
    garbage.write(QByteArray(4096, 'x'));
    garbage.close();
    EXPECT_EQ(texts.Text(214, "Next"), "Next");
}

TEST_F(FrenchTextsTest, ALockedLanguageDatabaseIsTriedOncePerLoad) {
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(folder.Path(LanguageFileName)).constData(), &other),
              SQLITE_OK);
    // An exclusive transaction on a second connection keeps the texts object from reading the
    // file.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        FrenchTexts texts;
        EXPECT_EQ(texts.Text(214, "Next"), "Next");
        sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
        // Unlocked now, but this load has given up on the file.
        EXPECT_EQ(texts.Text(214, "Next"), "Next");
    }
    sqlite3_close(other);
    // A new object tries the file again and now finds the text.
    FrenchTexts next;
    EXPECT_EQ(next.Text(214, "Next"), "Suivant");
}

// Every id the windows ask for has its French text in the language database built from data/.
TEST(TextIdsTest, EveryIdIsInTheLanguageDatabase) {
    ResetProgramState();
    // Points at the language database built from data/, rather than a fixture folder.
    SetProgramFolder(QStringLiteral(VELDRIN_PROGRAM_DIR));
    PneumaticData data;
    for (const TextTable& table : AllTextTables()) {
        std::set<std::string> controls;
        for (const TextId& text : table.Texts) {
            // A control listed twice in one window's table would take one of two texts.
            EXPECT_TRUE(controls.insert(text.Control).second)
                << table.Window << ": " << text.Control << " twice";
            QString french;
            EXPECT_NO_THROW(french = data.LangRetrieve(text.Id))
                << table.Window << ": " << text.Control << " " << text.Id;
            // Trimmed, so a text of blanks alone also fails.
            EXPECT_FALSE(french.trimmed().isEmpty()) << text.Id;
            EXPECT_FALSE(QString::fromUtf8(text.English).isEmpty()) << text.Control;
        }
    }
    // Starting at -1 lets slot 0 come first; each slot must then be strictly above the one before
    // and below MessageCount.
    int slot = -1;
    for (const MessageText& message : MessageTexts) {
        EXPECT_GT(message.Slot, slot) << "message slots in order";
        EXPECT_LT(message.Slot, MessageCount);
        slot = message.Slot;
        // A message marked NoFrenchText keeps its English, so it has no id to look up.
        if (message.Id == NoFrenchText) continue;
        // LangRetrieve throws for an id without a row, so both a missing and an empty text fail
        // here.
        EXPECT_NO_THROW(EXPECT_FALSE(data.LangRetrieve(message.Id).isEmpty()))
            << "message " << message.Slot << " " << message.Id;
    }
    // Clears the program folder so later tests do not read the installed database.
    SetProgramFolder(QString());
}

}  // namespace
