/*
 * Checks PneumaticData against small catalogue and language databases built in a fixture folder.
 * Rezur_Filter fills the shared lists Catalogue, Prices and ShockList; each count holds the last
 * index, so -1 means empty. Rows come from PnActdat for the series in SeriesCodes, and from
 * PnPrices and Shocks where the selector is not empty. Any failure is thrown as a DbError naming
 * table, row and column, and leaves the lists as they were. The catalogue connection is kept
 * between sizings until the file changes. EmptyTemp clears TempStorage, and LangRetrieve and
 * PriceLang fetch texts by id.
 */
#include <gtest/gtest.h>

#include <QFileInfo>
#include <functional>
#include <map>

#include "DbFixture.h"
#include "core/PneumaticData.h"
#include "core/State.h"

using namespace veldrin;
using veldrin::test::DataSql;
using veldrin::test::ErrorOf;
using veldrin::test::FixtureFolder;

namespace {

// A PnActdat row with a distinct value in every column the table's checks allow, so that each
// field shows which column it came from; `changes` replaces values by column (SQL literals).
std::string Actuator(const std::string& model, const std::string& series,
                     const std::map<int, std::string>& changes = {}) {
    // Columns 0 to 2 hold model, series and bore; model is quoted here, while series goes in as an
    // SQL literal so that NULL can be passed.
    std::vector<std::string> v = {"'" + model + "'", series, "1.5"};
    // Column 5 gets 5 and columns 16 to 18 get 2, 17 and 18, which the read-back test checks.
    const char* options[] = {"0", "1", "5", "0", "1", "0",  "1",  "0", "1",
                             "0", "1", "0", "1", "2", "17", "18", "0"};  // columns 3 to 19
    for (const char* o : options) v.push_back(o);
    for (int c = 20; c <= 36; ++c) v.push_back(std::to_string(c) + ".5");
    for (int c = 37; c <= 39; ++c) v.push_back(std::to_string(c) + ".25");
    for (int c = 40; c <= 48; ++c) v.push_back(std::to_string(c) + ".5");
    v.push_back("'F-'");
    v.push_back("2");
    for (int c = 51; c <= 53; ++c) v.push_back(std::to_string(c) + ".5");
    // Columns 54 to 57 are yes/no cells, stored as -1 for yes and 0 for no.
    for (const char* yes : {"-1", "0", "-1", "0"}) v.push_back(yes);
    for (int c = 58; c <= 60; ++c) v.push_back(std::to_string(c) + ".5");
    // The row has 61 columns, 0 to 60; a change such as {2, "NULL"} replaces the bore cell.
    for (const auto& [column, value] : changes) v[static_cast<std::size_t>(column)] = value;
    std::string sql = "INSERT INTO PnActdat VALUES (";
    for (std::size_t i = 0; i < v.size(); ++i) sql += (i ? ", " : "") + v[i];
    return sql + ");\n";
}

// The selector is an SQL literal, so NULL and '' can be passed; every price is 12.5 and its text
// is "part " and the code.
std::string Price(const std::string& selector, const std::string& code) {
    return "INSERT INTO PnPrices VALUES (" + selector + ", '" + code + "', 12.5, 'part " + code +
           "');\n";
}

// Series and size are SQL literals, so a text size can be passed; the eleven values after the size
// are fixed.
std::string Shock(const std::string& series, const std::string& family,
                  const std::string& size = "1") {
    return "INSERT INTO Shocks VALUES (" + series + ", '" + family + "', " + size +
           ", 3.5, 4.5, 5.5, 6.5, 7.5, 8.5, 9.5, 10.5, 11.5, 12.5, 13.5);\n";
}

// Each test starts from a reset state with ZR2, ZR3, ZR4 and JQ selected.
class PneumaticDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetProgramState();
        SeriesCodes = {"ZR2", "ZR3", "ZR4", "JQ", ""};
    }

    void BuildCatalogue(const std::string& rows) {
        folder.Build(CatalogueFileName,
                     {DataSql("QueryDefs.sql"), DataSql("pneumatic/Schema.sql"), rows}, true);
    }

    // A new PneumaticData for each load, as for each sizing.
    void Load() {
        DataAccess = std::make_unique<PneumaticData>();
        DataAccess->Rezur_Filter();
    }

    // Lists as an earlier run left them: storage beyond the last index included.
    void KeepEarlierLists() {
        // Two entries but a count of 0, so ExpectEarlierLists can tell an untouched list from a
        // reloaded one.
        Catalogue.assign(2, CatalogueActuator{});
        Catalogue[0].Model = "earlier";
        CatalogueCount = 0;
        Prices.assign(1, PriceEntry{"ANY", "OLD", 1, "old"});
        PriceCount = 0;
        ShockList.assign(1, ShockEntry{"OLD-", 1});
        ShockCount = 0;
    }

    void ExpectEarlierLists() {
        ASSERT_EQ(CatalogueCount, 0);
        EXPECT_EQ(Catalogue[0].Model, "earlier");
        ASSERT_EQ(PriceCount, 0);
        EXPECT_EQ(Prices[0].PartCode, "OLD");
        ASSERT_EQ(ShockCount, 0);
        EXPECT_EQ(ShockList[0].Family, "OLD-");
    }

    QStringList Models() const {
        QStringList models;
        // Reads up to and including the count, since it is the last index.
        for (int i = 0; i <= CatalogueCount; ++i) models << Catalogue[std::size_t(i)].Model;
        return models;
    }

    FixtureFolder folder;
};

// -- Rezur_Filter -----------------------------------------------------------------------------

TEST_F(PneumaticDataTest, ReadsEveryColumnIntoItsField) {
    BuildCatalogue(Actuator("ZR215", "'ZR2'") + Price("'ZR215 ZR220'", "BASE") +
                   Shock("'ZR2'", "SA-", "2"));
    Load();
    ASSERT_EQ(CatalogueCount, 0);
    const CatalogueActuator& a = Catalogue[0];
    EXPECT_EQ(a.Model, "ZR215");
    EXPECT_EQ(a.Series, "ZR2");
    // Each value shows its column, so a field read from the wrong column fails here.
    EXPECT_EQ(a.Bore, 1.5f);
    EXPECT_EQ(a.NoRigidShockMount, 0);
    EXPECT_EQ(a.NoAdjShockMount, 1);
    EXPECT_EQ(a.Col5, 5);
    EXPECT_EQ(a.SingleEnd, 2);
    EXPECT_EQ(a.Col17, 17);
    EXPECT_EQ(a.Col18, 18);
    EXPECT_EQ(a.NoHall, 0);
    EXPECT_EQ(a.CushionEnergy, 20.5f);
    EXPECT_EQ(a.Col27, 27.5f);
    EXPECT_EQ(a.MxCapDual, 28.5f);
    EXPECT_EQ(a.BaseWeightDual, 36.5f);
    EXPECT_EQ(a.TubeInertia, 37.25);
    EXPECT_EQ(a.Col39, 39.25);
    EXPECT_EQ(a.Col40, 40.5f);
    EXPECT_EQ(a.MaxStroke, 48.5f);
    EXPECT_EQ(a.ShockFamily, "F-");
    EXPECT_EQ(a.TNutOption, 2);
    EXPECT_EQ(a.MyCapLong, 51.5f);
    EXPECT_EQ(a.MzFactorAux, 53.5f);
    // Yes/no cells give -1 for yes and 0 for no.
    EXPECT_EQ(a.DualMagnets, -1);
    EXPECT_EQ(a.CallOutMagnet, 0);
    EXPECT_EQ(a.ParallelPorts, -1);
    EXPECT_EQ(a.ShockKit, 0);
    EXPECT_EQ(a.ShockAddedStroke, 58.5f);
    EXPECT_EQ(a.CarrierWeight, 60.5f);

    ASSERT_EQ(PriceCount, 0);
    // A selector can name several models, separated by a blank.
    EXPECT_EQ(Prices[0], (PriceEntry{"ZR215 ZR220", "BASE", 12.5f, "part BASE"}));
    ASSERT_EQ(ShockCount, 0);
    EXPECT_EQ(ShockList[0], (ShockEntry{"SA-", 2, 3.5f, 4.5f, 5.5f, 6.5f, 7.5f, 8.5f, 9.5f, 10.5f,
                                        11.5f, 12.5f, 13.5f}));

    // The catalogue database is closed, but still held.
    ASSERT_TRUE(DataAccess->ActiveDatabase);
    // The catalogue is closed after the load, while the database object stays with DataAccess.
    EXPECT_FALSE(DataAccess->ActiveDatabase->IsOpen());
}

TEST_F(PneumaticDataTest, TakesTheRowsOfTheSelectedSeriesExactlyOnceInStoredOrder) {
    // Series are matched exactly, so lower case ('zr2'), NULL and a trailing blank ('ZR2 ') are
    // not taken.
    BuildCatalogue(Actuator("JQ10", "'JQ'") + Actuator("lower", "'zr2'") +
                   Actuator("ZR210", "'ZR2'") + Actuator("null", "NULL") +
                   Actuator("ZR410", "'ZR4'") + Actuator("ZR310", "'ZR3'") +
                   Actuator("spaced", "'ZR2 '"));
    SeriesCodes = {"ZR2", "Nope", "ZR4", "JQ", ""};
    Load();
    // Stored order, not the order of SeriesCodes: JQ10 comes first although JQ is the fourth code.
    EXPECT_EQ(Models(), (QStringList{"JQ10", "ZR210", "ZR410"}));

    // The same code four times still takes each row once.
    SeriesCodes = {"ZR2", "ZR2", "ZR2", "ZR2", ""};
    Load();
    EXPECT_EQ(Models(), (QStringList{"ZR210"}));
}

TEST_F(PneumaticDataTest, WithNoSeriesSelectedTakesEveryNonEmptyPriceAndShockRow) {
    BuildCatalogue(Actuator("ZR210", "'ZR2'") + Price("'ANY'", "MAGNET") +
                   Price("'ZR310'", "BASE") + Price("NULL", "NULLED") + Price("''", "EMPTY") +
                   Price("'QQ'", "OTHER") + Shock("'ZR3 ZR4'", "SC-") + Shock("NULL", "SN-") +
                   Shock("''", "SE-") + Shock("'ZR2'", "SA-"));
    // With no series matched the catalogue list is empty, yet prices and shocks are still read.
    SeriesCodes = {"Nope", "Nope", "Nope", "Nope", ""};
    Load();
    EXPECT_EQ(CatalogueCount, -1);
    QStringList codes;
    for (int i = 0; i <= PriceCount; ++i) codes << Prices[std::size_t(i)].PartCode;
    // Rows with a NULL or empty selector are dropped, and the others are kept whatever series they
    // name.
    EXPECT_EQ(codes, (QStringList{"MAGNET", "BASE", "OTHER"}));
    QStringList families;
    for (int i = 0; i <= ShockCount; ++i) families << ShockList[std::size_t(i)].Family;
    EXPECT_EQ(families, (QStringList{"SC-", "SA-"}));
}

TEST_F(PneumaticDataTest, ASecondRunWithFewerRowsLeavesTheNewCounts) {
    BuildCatalogue(Actuator("ZR210", "'ZR2'") + Actuator("ZR310", "'ZR3'") +
                   Actuator("JQ10", "'JQ'") + Price("'ANY'", "MAGNET"));
    Load();
    EXPECT_EQ(CatalogueCount, 2);
    SeriesCodes = {"Nope", "ZR3", "Nope", "Nope", ""};
    Load();
    // The second load sets its own count; no row of the first load is left past it.
    EXPECT_EQ(Models(), (QStringList{"ZR310"}));
    EXPECT_EQ(PriceCount, 0);
    // There are no shock rows, so the count stays -1.
    EXPECT_EQ(ShockCount, -1);
}

TEST_F(PneumaticDataTest, EmptyTablesLoadAsEmptyLists) {
    BuildCatalogue("");
    KeepEarlierLists();
    Load();
    EXPECT_EQ(CatalogueCount, -1);
    EXPECT_EQ(PriceCount, -1);
    EXPECT_EQ(ShockCount, -1);
    // After an empty load the catalogue storage itself is emptied, not just the count.
    EXPECT_TRUE(Catalogue.empty());
}

// One bad cell: the rows that hold it, the expected error code, and the table, row and column its
// description must name.
struct BadCell {
    const char* Name;
    std::string Rows;
    DbErrorCode Code;
    const char* Table;
    const char* Row;
    const char* Column;
};

// Lets the test report print a case by its name.
void PrintTo(const BadCell& c, std::ostream* os) { *os << c.Name; }

class BadCellTest : public PneumaticDataTest, public ::testing::WithParamInterface<BadCell> {};

// The bad row comes after one good row in its table, hence "row 2".
TEST_P(BadCellTest, StopsTheLoadChangesNothingAndNamesTheCell) {
    const BadCell& c = GetParam();
    BuildCatalogue(Actuator("ZR210", "'ZR2'") + Price("'ANY'", "MAGNET") + Shock("'ZR2'", "SA-") +
                   c.Rows);
    KeepEarlierLists();
    // The DbError the load failed with.
    const DbError e = ErrorOf([&] { Load(); });
    EXPECT_EQ(e.Code(), c.Code);
    const QString d = e.Description();
    EXPECT_TRUE(d.contains(c.Table) && d.contains(c.Row) && d.contains(c.Column))
        << d.toStdString();
    // The load is all or nothing: no list has changed.
    ExpectEarlierLists();
}

const BadCell BadCells[] = {
    {"NullBore", Actuator("ZR215", "'ZR2'", {{2, "NULL"}}), DbErrorCode::NullValue, "PnActdat",
     "row 2", "\"Bore\""},
    {"TextStroke", Actuator("ZR215", "'ZR2'", {{48, "'long'"}}), DbErrorCode::TypeMismatch,
     "PnActdat", "row 2", "\"MaxStroke\""},
    {"WideWholeNumber", Actuator("ZR215", "'ZR2'", {{5, "70000"}}), DbErrorCode::Overflow,
     "PnActdat", "row 2", "\"Col5\""},
    {"NullFamily", Actuator("ZR215", "'ZR2'", {{49, "NULL"}}), DbErrorCode::NullValue, "PnActdat",
     "row 2", "\"ShockFamily\""},
    {"NullPrice", "INSERT INTO PnPrices VALUES ('ZR210', 'SK', NULL, 'stroke');",
     DbErrorCode::NullValue, "PnPrices", "row 2", "\"Price\""},
    {"TextShockSize", Shock("'JQ'", "SB-", "'x'"), DbErrorCode::TypeMismatch, "Shocks", "row 2",
     "\"Size\""},
};

INSTANTIATE_TEST_SUITE_P(Cells, BadCellTest, ::testing::ValuesIn(BadCells),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(PneumaticDataTest, AnUnselectedRowIsNotReadSoItsBadCellsDoNotMatter) {
    // The ZR3 row has a NULL bore, but ZR3 is not selected.
    BuildCatalogue(Actuator("ZR210", "'ZR2'") + Actuator("ZR315", "'ZR3'", {{2, "NULL"}}));
    SeriesCodes = {"ZR2", "Nope", "Nope", "Nope", ""};
    Load();
    EXPECT_EQ(Models(), (QStringList{"ZR210"}));
}

TEST_F(PneumaticDataTest, FailuresToOpenLeaveTheListsAsTheyWere) {
    KeepEarlierLists();
    const DbError missing = ErrorOf([&] { Load(); });
    EXPECT_EQ(missing.Code(), DbErrorCode::FileMissing);
    // A failed open does not create the catalogue file.
    EXPECT_FALSE(QFileInfo::exists(folder.Path(CatalogueFileName)));
    ExpectEarlierLists();

    BuildCatalogue(Actuator("ZR210", "'ZR2'"));
    folder.WriteInstallation("CataloguePassword=another one\n");
    const DbError wrong = ErrorOf([&] { Load(); });
    EXPECT_EQ(wrong.Code(), DbErrorCode::WrongPassword);
    // The description leaves out the password that was tried.
    EXPECT_FALSE(wrong.Description().contains("another one"));
    ExpectEarlierLists();

    folder.WriteInstallation("# no password here\n");
    // A settings file without the key, and no settings file at all, both give NoPassword.
    EXPECT_EQ(ErrorOf([&] { Load(); }).Code(), DbErrorCode::NoPassword);
    QFile::remove(folder.Path("veldrin.ini"));
    EXPECT_EQ(ErrorOf([&] { Load(); }).Code(), DbErrorCode::NoPassword);
    ExpectEarlierLists();
}

TEST_F(PneumaticDataTest, AMissingTableFails) {
    // The schema is built and then the Shocks table dropped, so the load fails naming it.
    folder.Build(CatalogueFileName,
                 {DataSql("QueryDefs.sql"), DataSql("pneumatic/Schema.sql"), "DROP TABLE Shocks;"},
                 true);
    KeepEarlierLists();
    const DbError e = ErrorOf([&] { Load(); });
    EXPECT_EQ(e.Code(), DbErrorCode::MissingTable);
    EXPECT_TRUE(e.Description().contains("Shocks"));
    ExpectEarlierLists();
}

// -- The kept catalogue connection -----------------------------------------------------------

TEST_F(PneumaticDataTest, TheCatalogueIsKeyedOnceAndReadAnewWhenTheFileChanges) {
    const QString path = folder.Path(CatalogueFileName);
    BuildCatalogue(Actuator("ZR210", "'ZR2'") +
                   "INSERT INTO TempStorage (Actuator, Passed) VALUES ('ZR210', -1);");
    Load();
    EXPECT_EQ(Models(), (QStringList{"ZR210"}));
    // The connection stays open for this path and password after the load.
    EXPECT_TRUE(KeptCatalogue().Keeps(path, test::FixturePassword));

    // Another sizing, and the program's own writes at exit, go on with the same connection.
    DataAccess = std::make_unique<PneumaticData>();
    DataAccess->EmptyTemp();
    DataAccess.reset();
    EXPECT_TRUE(KeptCatalogue().Keeps(path, test::FixturePassword));
    Load();
    EXPECT_TRUE(KeptCatalogue().Keeps(path, test::FixturePassword));
    // EmptyTemp on the kept connection removed the row inserted at build time.
    EXPECT_EQ(Database::Open(path, test::FixturePassword)->OpenTable("TempStorage")->RecordCount(),
              0);

    // A catalogue file put in its place while the program runs: the next sizing reads it.
    BuildCatalogue(Actuator("ZR310", "'ZR3'") + Actuator("JQ10", "'JQ'"));
    // The rebuilt file is no longer the kept one.
    EXPECT_FALSE(KeptCatalogue().Keeps(path, test::FixturePassword));
    Load();
    EXPECT_EQ(Models(), (QStringList{"ZR310", "JQ10"}));

    // A row another user adds to the same file (a copy of the last one under another name) is
    // read at the next sizing too.
    {
        // A second connection adds the row, as another user would.
        auto db = Database::Open(path, test::FixturePassword);
        auto rows = db->OpenTable("PnActdat");
        rows->MoveLast();
        std::vector<DbValue> last;
        const QStringList columns = rows->FieldNames();
        for (int c = 0; c < columns.size(); ++c) last.push_back(rows->Fields(c).Value());
        rows->AddNew();
        for (int c = 0; c < columns.size(); ++c) rows->SetField(columns[c], last[std::size_t(c)]);
        rows->SetField("Model", QStringLiteral("JQ16"));
        rows->Update();
    }
    Load();
    // The kept connection shows the new row, so rows are read afresh at each load rather than
    // kept.
    EXPECT_EQ(Models(), (QStringList{"ZR310", "JQ10", "JQ16"}));

    // The file gone: the sizing fails as it did without a kept connection.
    QFile::remove(path);
    KeepEarlierLists();
    EXPECT_EQ(ErrorOf([&] { Load(); }).Code(), DbErrorCode::FileMissing);
    ExpectEarlierLists();
}

TEST_F(PneumaticDataTest, AnotherPasswordInTheInstallationFileIsCheckedAgain) {
    BuildCatalogue(Actuator("ZR210", "'ZR2'"));
    Load();
    folder.WriteInstallation("CataloguePassword=another one\n");
    KeepEarlierLists();
    // The new password is tried instead of the kept connection's, and fails.
    const DbError wrong = ErrorOf([&] { Load(); });
    EXPECT_EQ(wrong.Code(), DbErrorCode::WrongPassword);
    EXPECT_FALSE(wrong.Description().contains("another one"));
    ExpectEarlierLists();
}

// -- EmptyTemp --------------------------------------------------------------------------------

TEST_F(PneumaticDataTest, EmptyTempLeavesTheStoredResultsEmpty) {
    // EmptyTemp is run on an empty table and on one with three rows.
    for (const char* rows :
         {"",
          "INSERT INTO TempStorage (Actuator, Passed) VALUES ('ZR210', -1), ('ZR215', 0), "
          "('JQ10', -1);"}) {
        BuildCatalogue(rows);
        DataAccess = std::make_unique<PneumaticData>();
        DataAccess->EmptyTemp();
        ASSERT_TRUE(DataAccess->ActiveRecords);
        // Its record set is left open at the end, with no row.
        EXPECT_TRUE(DataAccess->ActiveRecords->Eof());
        DataAccess.reset();
        auto db = Database::Open(folder.Path(CatalogueFileName), test::FixturePassword);
        EXPECT_EQ(db->OpenTable("TempStorage")->RecordCount(), 0) << rows;
    }
}

// -- LangRetrieve and PriceLang ---------------------------------------------------------------

class LanguageTest : public PneumaticDataTest {
protected:
    void SetUp() override {
        PneumaticDataTest::SetUp();
        // Two ids in LanguageTexts and one in PricingTexts.
        folder.Build(
            LanguageFileName,
            {DataSql("QueryDefs.sql"), DataSql("MultiLang/Schema.sql"),
             "INSERT INTO LanguageTexts VALUES (260, 'Édition du profil'), (30, 'Nouveau');"
             "INSERT INTO PricingTexts VALUES (7, 'Course, par pouce');"},
            false);
        DataAccess = std::make_unique<PneumaticData>();
    }
};

TEST_F(LanguageTest, FetchesTheFrenchTextOfAnId) {
    EXPECT_EQ(DataAccess->LangRetrieve(260), "Édition du profil");
    // The language database is closed again after each fetch.
    EXPECT_FALSE(DataAccess->ActiveDatabase->IsOpen());
    EXPECT_EQ(DataAccess->LangRetrieve(30), "Nouveau");
    EXPECT_EQ(DataAccess->PriceLang(7), "Course, par pouce");
}

TEST_F(LanguageTest, AnIdWithoutTextIsAFailureNotAnEmptyText) {
    EXPECT_EQ(ErrorOf([&] { DataAccess->LangRetrieve(31); }).Code(), DbErrorCode::NoCurrentRow);
    // Id 260 is only in LanguageTexts, so PriceLang, which reads PricingTexts, fails on it.
    EXPECT_EQ(ErrorOf([&] { DataAccess->PriceLang(260); }).Code(), DbErrorCode::NoCurrentRow);
    QFile::remove(folder.Path(LanguageFileName));
    // Each fetch opens the file again, so a removed file fails at the next call.
    EXPECT_EQ(ErrorOf([&] { DataAccess->LangRetrieve(260); }).Code(), DbErrorCode::FileMissing);
}

}  // namespace
