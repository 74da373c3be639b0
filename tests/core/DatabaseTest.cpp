/*
 * Tests the Database wrapper over the SQLCipher build of sqlite: opening plain and encrypted
 * files, reading and changing table record sets, converting cell values, running stored queries,
 * and linking other files. SetUp gives each test a FixtureFolder holding plain.db and secret.db
 * with the Items and Empty tables, and failures are checked through the DbErrorCode of the DbError
 * that ErrorOf returns for an action. Record sets work as a cursor: MoveFirst, MoveNext and Eof
 * for reading; AddNew or Edit, then SetField, then Update or CancelUpdate for writing. Many tests
 * reopen the file afterwards to show what was actually stored.
 */
#include <gtest/gtest.h>
#include <sqlcipher/sqlite3.h>

#include <QFile>
#include <QFileInfo>
#include <functional>

#include "DbFixture.h"
#include "core/State.h"
#include "core/db/Database.h"

using namespace veldrin;
using veldrin::test::ErrorOf;
using veldrin::test::FixtureFolder;
using veldrin::test::FixturePassword;

namespace {

// Three rows whose stored order, sizes and weights the tests below rely on, plus a table with no
// rows.
const char* const ItemsSql = R"(
    CREATE TABLE Items (Name TEXT, Size INTEGER, Weight REAL);
    INSERT INTO Items VALUES ('first', 1, 1.5), ('second', 2, 2.5), ('third', 3, 3.5);
    CREATE TABLE Empty (Name TEXT);
)";

class DatabaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetProgramState();
        // The last argument encrypts secret.db with FixturePassword, and plain.db has no password.
        // Both start from QueryDefs.sql, so both hold the query definition table.
        folder.Build("plain.db", {test::DataSql("QueryDefs.sql"), ItemsSql}, false);
        folder.Build("secret.db", {test::DataSql("QueryDefs.sql"), ItemsSql}, true);
    }

    // Each call makes a new Database on plain.db; tests use a second one as another user of the
    // same file.
    std::unique_ptr<Database> OpenPlain() { return Database::Open(folder.Path("plain.db")); }

    FixtureFolder folder;
};

// -- Opening ----------------------------------------------------------------------------------

TEST_F(DatabaseTest, OpeningAMissingFileFailsAndCreatesNothing) {
    const QString path = folder.Path("missing.mde");
    // Runs once without a password and once with one. Neither run may leave a file behind, since
    // the engine otherwise creates an empty database at a path it does not find.
    for (const std::optional<QString>& password : {std::optional<QString>(), {FixturePassword}}) {
        const DbError e = ErrorOf([&] { Database::Open(path, password); });
        EXPECT_EQ(e.Code(), DbErrorCode::FileMissing);
        EXPECT_TRUE(e.Description().contains("missing.mde"));
        EXPECT_FALSE(QFileInfo::exists(path));
    }
}

TEST_F(DatabaseTest, AnEncryptedFileOpensOnlyWithItsPassword) {
    const QString path = folder.Path("secret.db");
    EXPECT_EQ(Database::Open(path, FixturePassword)->OpenTable("Items")->RecordCount(), 3);

    const DbError wrong = ErrorOf([&] { Database::Open(path, QStringLiteral("not it")); });
    EXPECT_EQ(wrong.Code(), DbErrorCode::WrongPassword);
    // The wrong password may appear neither in the description nor in what().
    EXPECT_FALSE(wrong.Description().contains("not it"));
    EXPECT_FALSE(QString::fromUtf8(wrong.what()).contains("not it"));

    // Without a password an encrypted file reads as no database at all, which gives a different
    // code from a wrong password.
    EXPECT_EQ(ErrorOf([&] { Database::Open(path); }).Code(), DbErrorCode::NotADatabase);
}

TEST_F(DatabaseTest, ADamagedFileOpenedWithItsPasswordIsNotCalledOnlyAWrongPassword) {
    // Bytes that are no database at all: the engine reads them as it reads a wrong key.
    const QString path = folder.Path("damaged.mde");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(8192, 'x'));
    file.close();
    // The lambda covers both Open and OpenTable, so the error may come from either; the
    // description names the path and both causes.
    const DbError e = ErrorOf([&] { Database::Open(path, FixturePassword)->OpenTable("Items"); });
    EXPECT_EQ(e.Code(), DbErrorCode::WrongPassword);
    EXPECT_EQ(e.Description(),
              QStringLiteral("Not a valid password for the database \"") + path +
                  QStringLiteral("\", or the file is damaged."));
}

TEST_F(DatabaseTest, AFileLockedByAnotherUserFails) {
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(folder.Path("plain.db")).constData(), &other),
              SQLITE_OK);
    // BEGIN EXCLUSIVE on a second connection holds the file's lock until the ROLLBACK below.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_EQ(ErrorOf([&] { OpenPlain(); }).Code(), DbErrorCode::FileLocked);
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // Once the other connection lets go, the same open succeeds, so the failed open left nothing
    // behind.
    EXPECT_NO_THROW(OpenPlain());
}

// -- Table record sets ------------------------------------------------------------------------

TEST_F(DatabaseTest, ATableReadsInStoredOrderByPositionAndByName) {
    auto db = OpenPlain();
    auto rs = db->OpenTable("Items");
    EXPECT_EQ(rs->RecordCount(), 3);
    EXPECT_EQ(rs->FieldNames(), (QStringList{"Name", "Size", "Weight"}));
    QStringList names;
    // Reading starts at the first stored row, and Eof turns true after MoveNext from the last row.
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) names << rs->Fields(0).ToText();
    EXPECT_EQ(names, (QStringList{"first", "second", "third"}));

    rs->MoveLast();
    EXPECT_EQ(rs->Fields("size").ToInt16(), 3);  // names as the engine has them: any case
    EXPECT_EQ(rs->Fields("Weight").ToSingle(), 3.5f);
    rs->MoveNext();
    EXPECT_TRUE(rs->Eof());
}

TEST_F(DatabaseTest, PositionsAndFieldsFailWithoutACurrentRowOrColumn) {
    auto db = OpenPlain();
    auto empty = db->OpenTable("Empty");
    // An empty table starts at Eof, and every move and every field read then fails instead of
    // staying at Eof.
    EXPECT_TRUE(empty->Eof());
    EXPECT_EQ(empty->RecordCount(), 0);
    EXPECT_EQ(ErrorOf([&] { empty->MoveFirst(); }).Code(), DbErrorCode::NoCurrentRow);
    EXPECT_EQ(ErrorOf([&] { empty->MoveLast(); }).Code(), DbErrorCode::NoCurrentRow);
    EXPECT_EQ(ErrorOf([&] { empty->Fields(0); }).Code(), DbErrorCode::NoCurrentRow);
    EXPECT_EQ(ErrorOf([&] { empty->MoveNext(); }).Code(), DbErrorCode::NoCurrentRow);

    auto items = db->OpenTable("Items");
    // The three columns have indices 0..2, so 3 is already missing.
    EXPECT_EQ(ErrorOf([&] { items->Fields(3); }).Code(), DbErrorCode::MissingColumn);
    EXPECT_EQ(ErrorOf([&] { items->Fields("Colour"); }).Code(), DbErrorCode::MissingColumn);

    const DbError missing = ErrorOf([&] { db->OpenTable("Nothing"); });
    EXPECT_EQ(missing.Code(), DbErrorCode::MissingTable);
    EXPECT_TRUE(missing.Description().contains("Nothing"));
}

TEST_F(DatabaseTest, DeletedRowsLeaveTheTableAndTheCount) {
    {
        auto db = OpenPlain();
        auto rs = db->OpenTable("Items");
        // Positions on "second" before deleting it.
        rs->MoveFirst();
        rs->MoveNext();
        rs->Delete();
        // The count drops at once, and the deleted row is no longer current until a move.
        EXPECT_EQ(rs->RecordCount(), 2);
        EXPECT_EQ(ErrorOf([&] { rs->Fields(0); }).Code(), DbErrorCode::NoCurrentRow);
        // MoveNext from the deleted position reaches the row after it.
        rs->MoveNext();
        EXPECT_EQ(rs->Fields(0).ToText(), "third");
        rs->MoveFirst();
        EXPECT_EQ(rs->Fields(0).ToText(), "first");
    }
    // Reopening shows the delete was written without an Update.
    auto rs = OpenPlain()->OpenTable("Items");
    QStringList names;
    for (; !rs->Eof(); rs->MoveNext()) names << rs->Fields("Name").ToText();
    EXPECT_EQ(names, (QStringList{"first", "third"}));
}

TEST_F(DatabaseTest, ANewRowIsBegunSetByNameAndSavedAtTheEnd) {
    {
        auto db = OpenPlain();
        auto rs = db->OpenTable("Items");
        // Before AddNew or Edit there is no row being changed, so setting a field or saving fails.
        EXPECT_EQ(ErrorOf([&] { rs->SetField("Name", QStringLiteral("x")); }).Code(),
                  DbErrorCode::NotUpdatable);
        EXPECT_EQ(ErrorOf([&] { rs->Update(); }).Code(), DbErrorCode::NotUpdatable);

        rs->AddNew();
        EXPECT_TRUE(rs->Editing());
        rs->SetField("Name", QStringLiteral("fourth"));
        rs->SetField("Weight", 4.25f);
        EXPECT_EQ(rs->Fields("Weight").ToSingle(), 4.25f);  // the row being added
        // A column never set in the new row reads as null and is stored as null.
        EXPECT_TRUE(rs->Fields("Size").IsNull());
        EXPECT_EQ(ErrorOf([&] { rs->SetField("Colour", 1); }).Code(), DbErrorCode::MissingColumn);
        // Update writes the row and ends editing, and the count includes the row at once.
        rs->Update();
        EXPECT_FALSE(rs->Editing());
        EXPECT_EQ(rs->RecordCount(), 4);
        EXPECT_EQ(rs->Fields(0).ToText(), "first");  // the position stays

        rs->AddNew();
        rs->SetField("Name", QStringLiteral("dropped"));
        // CancelUpdate drops the pending row, so the reopened table below still has four rows.
        rs->CancelUpdate();
    }
    auto rs = OpenPlain()->OpenTable("Items");
    rs->MoveLast();
    EXPECT_EQ(rs->RecordCount(), 4);
    EXPECT_EQ(rs->Fields("Name").ToText(), "fourth");
    EXPECT_EQ(rs->Fields("Weight").ToSingle(), 4.25f);
    EXPECT_TRUE(rs->Fields("Size").IsNull());
}

TEST_F(DatabaseTest, AnEditedRowIsSavedInItsPlace) {
    {
        auto db = OpenPlain();
        auto rs = db->OpenTable("Items");
        auto empty = db->OpenTable("Empty");
        // Edit needs a current row, just as reading a field does.
        EXPECT_EQ(ErrorOf([&] { empty->Edit(); }).Code(), DbErrorCode::NoCurrentRow);
        rs->MoveFirst();
        rs->MoveNext();
        rs->Edit();
        EXPECT_TRUE(rs->Editing());
        EXPECT_EQ(rs->Fields("Weight").ToSingle(), 2.5f);  // the edit starts from the row
        rs->SetField("Weight", 2.75f);
        EXPECT_EQ(rs->Fields("Weight").ToSingle(), 2.75f);
        rs->Update();
        EXPECT_FALSE(rs->Editing());
        EXPECT_EQ(rs->Fields("Name").ToText(), "second");  // the position stays
        EXPECT_EQ(rs->Fields("Weight").ToSingle(), 2.75f);

        // CancelUpdate restores the row's stored values, not the ones set since Edit.
        rs->Edit();
        rs->SetField("Name", QStringLiteral("dropped"));
        rs->CancelUpdate();
        EXPECT_EQ(rs->Fields("Name").ToText(), "second");
    }
    auto rs = OpenPlain()->OpenTable("Items");
    QStringList rows;
    for (; !rs->Eof(); rs->MoveNext()) {
        // ToText of the stored real 2.75 gives "2.75".
        rows << rs->Fields("Name").ToText() + " " + rs->Fields("Weight").ToText();
    }
    EXPECT_EQ(rows, (QStringList{"first 1.5", "second 2.75", "third 3.5"}));
}

TEST_F(DatabaseTest, AnEditOfARowAnotherUserDeletedFails) {
    auto db = OpenPlain();
    auto rs = db->OpenTable("Items");
    rs->MoveFirst();
    rs->Edit();
    // The change is held in the record set until Update.
    rs->SetField("Size", 10);
    {
        // A second connection deletes the same row while the edit is pending, and the block closes
        // it before Update.
        auto other = OpenPlain()->OpenTable("Items");
        other->MoveFirst();
        other->Delete();
    }
    // Update finds its row gone and fails rather than inserting it again; the other connection's
    // delete stands, leaving 2 rows.
    EXPECT_EQ(ErrorOf([&] { rs->Update(); }).Code(), DbErrorCode::NoCurrentRow);
    EXPECT_EQ(OpenPlain()->OpenTable("Items")->RecordCount(), 2);
}

// -- Conversions of a cell --------------------------------------------------------------------

struct ConversionCase {
    const char* Name;
    const char* Sql;  // the value stored
    // One lambda may check several conversions of the same cell.
    std::function<void(const DbField&)> Check;
};

void PrintTo(const ConversionCase& c, std::ostream* os) { *os << c.Name; }

class ConversionTest : public DatabaseTest, public ::testing::WithParamInterface<ConversionCase> {};

DbErrorCode CodeOf(const std::function<void()>& action) { return ErrorOf(action).Code(); }

TEST_P(ConversionTest, ConvertsOrFails) {
    // The column has no declared type, so each literal is stored as the engine parses it: integer,
    // real, text, bytes or null.
    const std::string sql = std::string("CREATE TABLE Cells (Value); INSERT INTO Cells VALUES (") +
                            GetParam().Sql + ");";
    // Each case builds its own one-row cells.db in the fixture folder.
    folder.Build("cells.db", {sql}, false);
    auto rs = Database::Open(folder.Path("cells.db"))->OpenTable("Cells");
    // The record set opens on its first row, so Fields(0) reads the cell without a move.
    GetParam().Check(rs->Fields(0));
}

// Each Sql text is pasted into the INSERT unchanged. Currency keeps four decimals, rounded, so
// 1234.56789 becomes raw 12345679.
const ConversionCase ConversionCases[] = {
    {"WholeNumber", "-32768",
     [](const DbField& f) {
         EXPECT_EQ(f.ToInt16(), -32768);
         EXPECT_EQ(f.ToText(), "-32768");
         // ToFlag is true for -32768; the NoIsZero case shows 0 reading as false.
         EXPECT_TRUE(f.ToFlag());
     }},
    {"YesIsMinusOne", "-1", [](const DbField& f) { EXPECT_EQ(f.ToInt16(), -1); }},
    {"NoIsZero", "0", [](const DbField& f) { EXPECT_FALSE(f.ToFlag()); }},
    {"HalfRoundsToEven", "2.5",
     [](const DbField& f) {
         // ToInt16 rounds half to even: 2.5 gives 2 and 3.5 gives 4.
         EXPECT_EQ(f.ToInt16(), 2);
         EXPECT_EQ(f.ToSingle(), 2.5f);
         EXPECT_EQ(f.ToText(), "2.5");
     }},
    {"OtherHalfRoundsUp", "3.5", [](const DbField& f) { EXPECT_EQ(f.ToInt16(), 4); }},
    {"NumberText", "' 12.5 '",
     [](const DbField& f) {
         // Text that holds a number converts with the blanks around it ignored, while ToText keeps
         // the text as stored.
         EXPECT_EQ(f.ToDouble(), 12.5);
         EXPECT_EQ(f.ToText(), " 12.5 ");
     }},
    {"Currency", "1234.56789",
     [](const DbField& f) { EXPECT_EQ(f.ToCurrency(), Currency::FromRaw(12345679)); }},
    {"AccentedText", "'Édition'", [](const DbField& f) { EXPECT_EQ(f.ToText(), "Édition"); }},
    {"Null", "NULL",
     [](const DbField& f) {
         EXPECT_TRUE(f.IsNull());
         // A null cell fails each conversion with NullValue, while IsNull answers without failing.
         EXPECT_EQ(CodeOf([&] { f.ToText(); }), DbErrorCode::NullValue);
         EXPECT_EQ(CodeOf([&] { f.ToSingle(); }), DbErrorCode::NullValue);
         EXPECT_EQ(CodeOf([&] { f.ToInt16(); }), DbErrorCode::NullValue);
         EXPECT_EQ(CodeOf([&] { f.ToFlag(); }), DbErrorCode::NullValue);
     }},
    {"TextThatIsNoNumber", "'12 in'",
     [](const DbField& f) {
         // Text that is not wholly a number fails as a type mismatch rather than reading as zero.
         EXPECT_EQ(CodeOf([&] { f.ToSingle(); }), DbErrorCode::TypeMismatch);
         EXPECT_EQ(CodeOf([&] { f.ToInt16(); }), DbErrorCode::TypeMismatch);
     }},
    {"BeyondSixteenBits", "32768",
     [](const DbField& f) {
         // 32768 is one past the Int16 maximum of 32767, yet it still fits a single; 32767.5
         // rounds half to even to 32768 and overflows as well.
         EXPECT_EQ(CodeOf([&] { f.ToInt16(); }), DbErrorCode::Overflow);
         EXPECT_EQ(f.ToSingle(), 32768.0f);
     }},
    {"HalfBeyondSixteenBits", "32767.5",
     [](const DbField& f) { EXPECT_EQ(CodeOf([&] { f.ToInt16(); }), DbErrorCode::Overflow); }},
    {"BeyondASingle", "1e39",
     [](const DbField& f) {
         // 1e39 is above the largest single (about 3.4e38) but is still a finite double.
         EXPECT_EQ(CodeOf([&] { f.ToSingle(); }), DbErrorCode::Overflow);
         EXPECT_EQ(f.ToDouble(), 1e39);
     }},
    // 1e999 is stored as infinity: no type takes it.
    {"Infinite", "-1e999",
     [](const DbField& f) {
         EXPECT_EQ(CodeOf([&] { f.ToSingle(); }), DbErrorCode::Overflow);
         EXPECT_EQ(CodeOf([&] { f.ToDouble(); }), DbErrorCode::Overflow);
         EXPECT_EQ(CodeOf([&] { f.ToInt16(); }), DbErrorCode::Overflow);
         EXPECT_EQ(CodeOf([&] { f.ToCurrency(); }), DbErrorCode::Overflow);
     }},
    {"BeyondCurrency", "1e16",
     [](const DbField& f) { EXPECT_EQ(CodeOf([&] { f.ToCurrency(); }), DbErrorCode::Overflow); }},
    {"Bytes", "x'00ff'",
     [](const DbField& f) { EXPECT_EQ(CodeOf([&] { f.ToText(); }), DbErrorCode::TypeMismatch); }},
};

// Names each instance after Name, as in Cells/ConversionTest.ConvertsOrFails/Currency.
INSTANTIATE_TEST_SUITE_P(Cells, ConversionTest, ::testing::ValuesIn(ConversionCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(DatabaseTest, ATableWithAColumnNamedRowidFailsAsADatabaseError) {
    // A declared column named rowid hides the engine's own rowid, so that name now returns the
    // text 'a'.
    folder.Build("rowid.db",
                 {"CREATE TABLE TempStorage (rowid TEXT, x INTEGER); "
                  "INSERT INTO TempStorage VALUES ('a', 1);"},
                 false);
    const DbError e =
        ErrorOf([&] { Database::Open(folder.Path("rowid.db"))->OpenTable("TempStorage"); });
    // The open fails with TypeMismatch and the table's name in quotes, rather than going on.
    EXPECT_EQ(e.Code(), DbErrorCode::TypeMismatch);
    EXPECT_TRUE(e.Description().contains("\"TempStorage\"")) << e.Description().toStdString();
}

TEST_F(DatabaseTest, AFailedConversionNamesTheTableRowAndColumn) {
    folder.Build("cells.db",
                 {"CREATE TABLE Cells (Name, Bore); INSERT INTO Cells VALUES "
                  "('a', 1), ('b', NULL);"},
                 false);
    auto rs = Database::Open(folder.Path("cells.db"))->OpenTable("Cells");
    // MoveLast reaches the second row, which the description reports as row 2.
    rs->MoveLast();
    const DbError e = ErrorOf([&] { rs->Fields(1).ToSingle(); });
    EXPECT_EQ(e.Code(), DbErrorCode::NullValue);
    EXPECT_TRUE(e.Description().contains("\"Cells\"")) << e.Description().toStdString();
    EXPECT_TRUE(e.Description().contains("row 2"));
    EXPECT_TRUE(e.Description().contains("\"Bore\""));
}

// -- Stored queries ---------------------------------------------------------------------------

const char* const QueriesSql = R"(
    INSERT INTO QueryDefs VALUES ('ByName', 'SELECT Size, Weight FROM Items WHERE Name = :Wanted');
    INSERT INTO QueryDefs VALUES ('Heavier',
        '-- rows above a weight
         SELECT Name FROM Items WHERE Weight > @Least ORDER BY Weight DESC;');
    INSERT INTO QueryDefs VALUES ('NoTable', 'SELECT * FROM Nothing');
    INSERT INTO QueryDefs VALUES ('Deleting', 'DELETE FROM Items');
    INSERT INTO QueryDefs VALUES ('TwoStatements', 'SELECT 1; DELETE FROM Items');
    INSERT INTO QueryDefs VALUES ('WithDelete', 'WITH x AS (SELECT 1) DELETE FROM Items');
    INSERT INTO QueryDefs VALUES ('Rekey', 'PRAGMA rekey = ''other''');
    INSERT INTO QueryDefs VALUES ('Attach', 'ATTACH DATABASE ''x.db'' AS x');
    INSERT INTO QueryDefs VALUES ('Nothing', '  -- only a comment');
)";

class QueryTest : public DatabaseTest {
protected:
    void SetUp() override {
        // The base SetUp builds plain.db and secret.db first; queries.db adds the nine definitions
        // to an encrypted copy of the same tables.
        DatabaseTest::SetUp();
        folder.Build("queries.db", {test::DataSql("QueryDefs.sql"), ItemsSql, QueriesSql}, true);
        // One connection per test, closed along with the fixture.
        db = Database::Open(folder.Path("queries.db"), FixturePassword);
    }
    std::unique_ptr<Database> db;
};

TEST_F(QueryTest, RunsAStoredQueryWithNamedParameters) {
    auto q = db->QueryDefs("ByName");
    // The name is listed without its ":" prefix.
    EXPECT_EQ(q->ParameterNames(), QStringList{"Wanted"});
    q->SetParameter("Wanted", QStringLiteral("second"));
    auto rs = q->OpenRecordset();
    ASSERT_EQ(rs->RecordCount(), 1);
    EXPECT_EQ(rs->Fields(0).ToInt16(), 2);
    EXPECT_EQ(rs->Fields("Weight").ToSingle(), 2.5f);

    // A value is bound, never pasted into the SQL.
    q->SetParameter("Wanted", QStringLiteral("x' OR '1'='1"));
    // The quoted text is compared as one whole value, so no name matches and the result is empty.
    EXPECT_TRUE(q->OpenRecordset()->Eof());

    auto heavier = db->QueryDefs("Heavier");
    // "least" finds "@Least", so names match in any case and without their prefix; the leading
    // comment in Heavier does not stop it from running.
    heavier->SetParameter("least", 1.5);
    auto names = heavier->OpenRecordset();
    // A weight above 1.5 leaves second and third, and DESC puts third first.
    EXPECT_EQ(names->Fields(0).ToText(), "third");
    // Query results are read-only, so adding or editing fails.
    EXPECT_EQ(ErrorOf([&] { names->AddNew(); }).Code(), DbErrorCode::NotUpdatable);
    EXPECT_EQ(ErrorOf([&] { names->Edit(); }).Code(), DbErrorCode::NotUpdatable);

    // Counts all nine definitions, the refused ones included.
    EXPECT_EQ(db->QueryDefNames().size(), 9);
}

TEST_F(QueryTest, MissingQueriesParametersAndTablesFail) {
    EXPECT_EQ(ErrorOf([&] { db->QueryDefs("Unknown"); }).Code(), DbErrorCode::MissingQuery);
    auto q = db->QueryDefs("ByName");
    // A name the statement lacks is refused, and running with Wanted never set fails instead of
    // binding null.
    EXPECT_EQ(ErrorOf([&] { q->SetParameter("Other", 1); }).Code(), DbErrorCode::MissingParameter);
    EXPECT_EQ(ErrorOf([&] { q->OpenRecordset(); }).Code(), DbErrorCode::MissingParameter);
    // NoTable fails already when the definition is fetched, before any run.
    EXPECT_EQ(ErrorOf([&] { db->QueryDefs("NoTable"); }).Code(), DbErrorCode::MissingTable);

    // A file without query definitions.
    EXPECT_EQ(ErrorOf([&] { Database::Open(folder.Path("plain.db"))->QueryDefs("X"); }).Code(),
              DbErrorCode::MissingQuery);
}

TEST_F(QueryTest, OnlyASingleReadingStatementIsEverRun) {
    for (const char* name :
         {"Deleting", "TwoStatements", "WithDelete", "Rekey", "Attach", "Nothing"}) {
        // Each is refused when fetched: a statement that writes, a second statement after a
        // SELECT, a WITH ending in DELETE, a key change, an attach, and text with no statement at
        // all.
        EXPECT_EQ(ErrorOf([&] { db->QueryDefs(name); }).Code(), DbErrorCode::UnsafeQuery) << name;
    }
    // The connection is closed so that the reopen below reads the file as stored.
    db.reset();
    // Nothing was deleted, and the password is still the same.
    EXPECT_EQ(Database::Open(folder.Path("queries.db"), FixturePassword)
                  ->OpenTable("Items")
                  ->RecordCount(),
              3);
}

// -- Linked files -----------------------------------------------------------------------------

TEST_F(DatabaseTest, QueriesReadTheTablesOfLinkedFiles) {
    // LinkedFiles maps an alias to a file name. On Open each file is joined under its alias, which
    // queries then name as store.Items, and the linked secret.db opens with the same password.
    const std::string links = R"(
        CREATE TABLE LinkedFiles (Alias TEXT, FileName TEXT);
        INSERT INTO LinkedFiles VALUES ('store', 'secret.db');
        INSERT INTO QueryDefs VALUES ('Linked', 'SELECT count(*) FROM store.Items');
    )";
    folder.Build("linking.db", {test::DataSql("QueryDefs.sql"), links}, true);
    auto db = Database::Open(folder.Path("linking.db"), FixturePassword);
    EXPECT_EQ(db->QueryDefs("Linked")->OpenRecordset()->Fields(0).ToInt16(), 3);

    // With the linked file gone, Open fails as if the main file were missing and does not recreate
    // it.
    QFile::remove(folder.Path("secret.db"));
    EXPECT_EQ(ErrorOf([&] { Database::Open(folder.Path("linking.db"), FixturePassword); }).Code(),
              DbErrorCode::FileMissing);
    EXPECT_FALSE(QFileInfo::exists(folder.Path("secret.db")));
}

TEST_F(DatabaseTest, AQueryCannotExportIntoALinkedFile) {
    // The export is a function a reading statement may call; it would write the whole database
    // into the linked (empty) file.
    QFile(folder.Path("victim.db")).open(QIODevice::WriteOnly);
    const std::string sql = R"(
        CREATE TABLE LinkedFiles (Alias TEXT, FileName TEXT);
        INSERT INTO LinkedFiles VALUES ('x', 'victim.db');
        INSERT INTO QueryDefs VALUES ('Export', 'SELECT coalesce(sqlcipher_export(''x''), '''')');
        INSERT INTO QueryDefs VALUES ('Shouted', 'SELECT SQLCipher_Export(''x'')');
        INSERT INTO QueryDefs VALUES ('Plain', 'SELECT upper(''a'')');
        CREATE VIEW Shown AS SELECT 'shown' AS a;
        INSERT INTO QueryDefs VALUES ('ByView', 'SELECT a FROM Shown');
    )";
    folder.Build("exporting.db", {test::DataSql("QueryDefs.sql"), sql}, true);
    auto db = Database::Open(folder.Path("exporting.db"), FixturePassword);
    // Both spellings are refused when run, since function names match in any case; the file size
    // below shows nothing was written.
    for (const char* name : {"Export", "Shouted"}) {
        EXPECT_EQ(ErrorOf([&] { db->QueryDefs(name)->OpenRecordset(); }).Code(),
                  DbErrorCode::UnsafeQuery)
            << name;
    }
    EXPECT_EQ(QFileInfo(folder.Path("victim.db")).size(), 0);
    // An ordinary function still runs, so only the export is refused.
    EXPECT_EQ(db->QueryDefs("Plain")->OpenRecordset()->Fields(0).ToText(), "A");

    // A query compiled before another program turns a view it reads into an export: the engine
    // compiles it again before it runs, and the export is refused then too.
    auto byView = db->QueryDefs("ByView");
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(folder.Path("exporting.db")).constData(), &other),
              SQLITE_OK);
    const QByteArray key = FixturePassword.toUtf8();
    // The second connection must set the same key before it can change the encrypted schema.
    sqlite3_key(other, key.constData(), static_cast<int>(key.size()));
    ASSERT_EQ(sqlite3_exec(other,
                           "DROP VIEW Shown;"
                           "CREATE VIEW Shown AS SELECT coalesce(sqlcipher_export('x'), '') AS a",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(other);
    // The outcome of the run is not checked; only the linked file staying empty is.
    ErrorOf([&] { byView->OpenRecordset(); });
    EXPECT_EQ(QFileInfo(folder.Path("victim.db")).size(), 0);
}

TEST_F(DatabaseTest, ALinkedFileMustLieInTheDatabasesFolder) {
    // secret.db (built by the fixture) is reachable from a subfolder as "../secret.db" and by its
    // whole path; neither is taken.
    ASSERT_TRUE(QDir(folder.Path(QString())).mkdir(QStringLiteral("sub")));
    // Four forms that leave the folder: up one level, an absolute path, a path that enters sub and
    // climbs out twice, and the parent folder itself.
    const QString names[] = {QStringLiteral("../secret.db"), folder.Path("secret.db"),
                             QStringLiteral("sub/../../secret.db"), QStringLiteral("..")};
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const std::string sql =
            "CREATE TABLE LinkedFiles (Alias TEXT, FileName TEXT);"
            "INSERT INTO LinkedFiles VALUES ('store', '" +
            name.toStdString() + "');";
        // Removed first so that each case's file holds only its own LinkedFiles row.
        QFile::remove(folder.Path("sub/linking.db"));
        folder.Build("sub/linking.db", {test::DataSql("QueryDefs.sql"), sql}, true);
        const DbError error =
            ErrorOf([&] { Database::Open(folder.Path("sub/linking.db"), FixturePassword); });
        // Each is refused as a missing file, with a message saying it lies outside the folder.
        EXPECT_EQ(error.Code(), DbErrorCode::FileMissing);
        EXPECT_TRUE(
            error.Description().contains(QStringLiteral("is not in the database file's folder")))
            << error.Description().toStdString();
    }
}

}  // namespace
