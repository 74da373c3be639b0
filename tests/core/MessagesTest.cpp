/*
 * Checks FillMessages, which fills the Messages slots from the MessageTexts table. Given nullptr,
 * each listed slot gets its English as written, blanks included. Given a FrenchTexts object, each
 * slot with a French id gets that text, and the English stays wherever the id has no French text
 * or the database cannot be read. Every test starts from a reset program state and clears the
 * program folder afterwards.
 */
#include "core/Messages.h"

#include <gtest/gtest.h>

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

class MessagesTest : public ::testing::Test {
protected:
    void SetUp() override { ResetProgramState(); }
    void TearDown() override { SetProgramFolder(QString()); }
};

}  // namespace

TEST_F(MessagesTest, EnglishTextsAsBuiltIn) {
    FillMessages(nullptr);
    // Leading and trailing blanks are kept as the table has them.
    EXPECT_EQ(Messages[0], "Failed Load and Moment Combination Factor  ");
    EXPECT_EQ(Messages[15], " Failed Force in Y");
    EXPECT_EQ(Messages[25], "Do you want to save your application?");
    EXPECT_EQ(Messages[47], "Confirm Insertion Before SelectedSA Segments");
    EXPECT_EQ(Messages[56], " Distance to move cannot be 0");
    EXPECT_EQ(Messages[65], "Number of Cycles must be greater than 0");
    // Slots the table does not list stay empty.
    EXPECT_TRUE(Messages[27].isEmpty());
    EXPECT_TRUE(Messages[28].isEmpty());
    int filled = 0;
    for (const QString& m : Messages) filled += m.isEmpty() ? 0 : 1;
    // The count of filled slots matches the table, so each entry has a slot of its own and a
    // non-empty English text.
    EXPECT_EQ(filled, static_cast<int>(std::size(MessageTexts)));
}

TEST_F(MessagesTest, FrenchTextsByIdWithEnglishWhereThereIsNone) {
    // The language database built from data/ holds the real French texts.
    SetProgramFolder(QStringLiteral(VELDRIN_PROGRAM_DIR));
    Settings.Language = "French";
    {
        FrenchTexts french;
        FillMessages(&french);
    }
    // The FrenchTexts object left no data object behind when it went.
    EXPECT_FALSE(DataAccess);
    EXPECT_EQ(Messages[25], "Voulez-vous enregistrer votre application ?");
    EXPECT_EQ(Messages[54], Messages[55]);  // one French text, id 512
    // The shared slot shows the French, not the English.
    EXPECT_NE(Messages[54], "Need to select a matching actuator");
    // No French id: the English text, never an empty box.
    EXPECT_EQ(Messages[2], "Failed Max Velocity cannot exceed 100 in/s( or 2540mm/s)");
    EXPECT_EQ(Messages[60], "Constant Speed Distance cannot be 0 or be equal to move distance");
    EXPECT_EQ(Messages[64], "Pressure must be greater than 0");
    EXPECT_EQ(Messages[65], "Number of Cycles must be greater than 0");
    // With French chosen, no listed slot is left empty.
    for (const MessageText& m : MessageTexts) {
        EXPECT_FALSE(Messages[static_cast<std::size_t>(m.Slot)].isEmpty()) << m.Slot;
    }
}

TEST_F(MessagesTest, AFrenchTextThatCannotBeFetchedKeepsTheEnglishOne) {
    FixtureFolder folder;  // a language database holding one text only
    folder.Build(LanguageFileName,
                 {DataSql("QueryDefs.sql"), DataSql("MultiLang/Schema.sql"),
                  "INSERT INTO LanguageTexts VALUES (482, 'Enregistrer ?');"},
                 false);
    // Only id 482, the id of slot 25, has a row in this database.
    Settings.Language = "French";
    {
        FrenchTexts french;
        FillMessages(&french);
    }
    EXPECT_EQ(Messages[25], "Enregistrer ?");
    // Slot 26 has no row in this database, so its English stays.
    EXPECT_EQ(Messages[26], "Start a New Application?");

    FixtureFolder empty;  // no language database at all
    {
        FrenchTexts french;
        FillMessages(&french);
    }
    // With this folder the texts cannot be read, so slot 25 is rewritten with its English and does
    // not keep the earlier French.
    EXPECT_EQ(Messages[25], "Do you want to save your application?");
}
