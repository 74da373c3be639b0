/*
 * Tests how PneumaticData stores sizing results in the TempStorage table of the catalogue database
 * and reads them back through the queries of the stored-results file. It also tests how GetPrice
 * adds option prices to the current stored row and which DbErrorCode each failure raises. For each
 * test the fixture builds both files in a fresh FixtureFolder, resets the global state and
 * installs a new PneumaticData as DataAccess. StoreIt writes the global CurrentResult and every
 * read fills it. OpenTempStorage must come before StoreIt, Sortit before GetTilDone, and GetPrice
 * works on whatever row the open record set stands on.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <functional>

#include "DbFixture.h"
#include "core/PneumaticData.h"
#include "core/State.h"

using namespace veldrin;
using veldrin::test::DataSql;
using veldrin::test::ErrorOf;
using veldrin::test::FixtureFolder;
using veldrin::test::FixturePassword;

namespace {

// Prices of the option "SK": the first row whose selector holds the actuator is the one used.
const char* const PriceRows = R"(
    INSERT INTO PnPrices VALUES ('ZR215 ZR220', 'SK', 12.5, 'stop kit');
    INSERT INTO PnPrices VALUES ('ZR215', 'SK', 50, 'second row, never used');
    INSERT INTO PnPrices VALUES ('ZR315', 'SK', 99, 'another actuator');
)";

// A result with a value of its own in every member, so that each column shows which member it
// came from. Flags alternate; the whole numbers include both ends of the 16-bit range.
SizingResult Filled() {
    // Only members with a column are checked through the table; CatalogueIndex and Curve have no
    // column, as ReadBack shows.
    SizingResult r;
    r.PeakVelocity = 41.5f;
    r.CycleTime = 2.7f;
    r.ProfileError = "";  // an empty text stays a text, not a Null
    r.SweepVolume = 0.1f;
    r.AddedStroke = 1.75f;
    r.TotalWeight = 12.34f;
    r.ForceAvailable = {201.5f, 88.25f};
    r.SizingRange = "Passed Sizing Range";
    r.IndividualPrice = Currency::FromRaw(12345678);  // 1234.5678
    r.ConfigString = "ZR215DM-24.000-Ø";
    r.Actuator = "ZR215";
    r.Carrier = 3;
    r.AuxPiston = true;
    r.Passed = false;
    r.StrokeLength = "stroke ok";
    r.Pressure = "Passed System Pressure";
    r.Force = {"force x", "Passed Force in Y", "Passed Force in Z"};
    r.AuxCarrierError = "Passed Aux Carrier Test";
    r.AuxCarrierDefaultDist = 6.5f;
    r.CushionValue = 14.125f;
    r.Bore = 1.5f;
    r.MaxLoad = -3.5f;
    r.AllowTNuts = 2;
    r.AllowFloat = true;
    r.AllowMount = false;
    r.AllowSingleEnd = -32768;
    r.AllowDualMagnets = true;
    r.AllowParallel = false;
    r.Allow4Port = true;
    r.AllowHall = false;
    r.AllowTS = true;
    r.Proximity = 1;
    r.CushionLength = 0.875f;
    r.NeedShockKit = false;
    r.CallOutMagnet = true;
    r.FootMount = 32767;
    r.Moment = {"Passed Moment in X", "Passed Moment in Y", "Failed Moment in Z"};
    r.MomentValues = {11.5f, 12.5f, 13.5f};
    r.ForceValues = {21.5f, 22.5f, 23.5f};  // Fx, Fy, Fz
    r.ActuatorValues = {31.5f, 32.5f, 33.5f, 34.5f, 35.5f};
    r.Supports = 4;
    // ShockData1 and ShockData2 hold 1 and 0, so a column storing a flag as -1 would not match.
    r.ShockData = {41.25f, 1, 0, 43.25f, 44.25f};
    r.SizeShock = {51.75f, 52.75f, 53.75f, 54.75f, 55.75f, 56.75f};
    r.ShockMount = false;
    r.TNuts = 6;
    r.LoadFactor = 0.65f;
    r.KE = 120.5f;
    r.Decel = 980.25f;
    r.ShockSelected = "SB-2";
    r.ShockMountError = "Passed";
    r.CushionMountError = "Failed";
    r.LoadFactorMessage = "Passed Load Factor";
    r.CatalogueIndex = 5;
    r.ListLine = "ZR215 1.5 in, auxiliary dual 180";
    r.Curve.ResizeRows(1);
    r.Curve.RowCount = 1;
    r.Curve.Time = {0.5f, 1.0f};
    // A negative CriticalSegment checks that signed 16-bit values survive the round trip.
    r.CriticalSegment = -1;
    r.SupportsError = "no support span";
    return r;
}

class StoredResultsTest : public ::testing::Test {
public:
    // A new PneumaticData per test means no record set is left open from an earlier test; it is
    // made after BuildFiles so it opens the files just written.
    void SetUp() override {
        ResetProgramState();
        BuildFiles();
        DataAccess = std::make_unique<PneumaticData>();
    }

    // The catalogue database with its price query, and "electric.mde"; `catalogueExtra` and
    // `electricExtra` run last.
    void BuildFiles(const std::string& catalogueExtra = "", const std::string& electricExtra = "") {
        folder.Build(CatalogueFileName,
                     {DataSql("QueryDefs.sql"), DataSql("pneumatic/Schema.sql"),
                      DataSql("PriceQuery.sql"), PriceRows, catalogueExtra},
                     true);
        folder.Build(StoredResultsFileName,
                     {DataSql("QueryDefs.sql"), DataSql("electric/Schema.sql"),
                      DataSql("PriceQuery.sql"), electricExtra},
                     true);
    }

    // Stores results with these prices and actuator names, in this order, on a fresh object.
    void Store(const std::vector<std::pair<double, QString>>& results) {
        // A fresh object means the rows come from this call's OpenTempStorage and not from a
        // record set a test already opened.
        DataAccess = std::make_unique<PneumaticData>();
        DataAccess->OpenTempStorage();
        for (const auto& [price, actuator] : results) {
            // Filled is reassigned on every pass, so stored rows differ only in price and
            // actuator, the two values the ordering tests look at.
            CurrentResult = Filled();
            CurrentResult.IndividualPrice = Currency::FromDouble(price);
            CurrentResult.Actuator = actuator;
            DataAccess->StoreIt();
        }
    }

    // Opens the catalogue file on its own connection, so the test sees only what was really
    // written and never the pending edits of DataAccess's record set.
    std::unique_ptr<Recordset> Table() {
        return Database::Open(folder.Path(CatalogueFileName), FixturePassword)
            ->OpenTable("TempStorage");
    }

    // Replaces one cell of the first stored row, as another program writing the file might.
    void SetStoredCell(const QString& column, const DbValue& value) {
        // A freshly opened table stands on its first row, so Edit and Update change that row's
        // cell directly in the file.
        auto db = Database::Open(folder.Path(CatalogueFileName), FixturePassword);
        auto rows = db->OpenTable("TempStorage");
        rows->Edit();
        rows->SetField(column, value);
        rows->Update();
    }

    // CurrentResult as it stands before a stored result is read into it.
    static SizingResult Before() {
        // Values unlike Filled's in the members without a column, so a read that overwrote them
        // would show in the comparison.
        SizingResult r;
        r.CatalogueIndex = 9;
        r.Curve.ResizeRows(2);
        r.Curve.RowCount = 2;
        r.Curve.Velocity = {0, 10, 0};
        return r;
    }

    // A stored Filled() read back over Before(): the members without a column keep their values.
    static SizingResult ReadBack() {
        // The expected result after a read: Filled's values in every stored member, and Before's
        // in the two members the table does not hold.
        SizingResult r = Filled();
        r.CatalogueIndex = Before().CatalogueIndex;
        r.Curve = Before().Curve;
        return r;
    }

    FixtureFolder folder;
};

TEST_F(StoredResultsTest, AStoredResultReadsBackWholeThroughEitherQuery) {
    DataAccess->OpenTempStorage();
    CurrentResult = Filled();
    DataAccess->StoreIt();
    EXPECT_TRUE(CurrentResult == Filled());  // storing changes nothing

    CurrentResult = Before();
    // Stored results are numbered from 1, so number 1 is the only row stored here.
    const int sizedNo = 1;
    DataAccess->FetchSpecfic(sizedNo);
    EXPECT_TRUE(CurrentResult == ReadBack());
    EXPECT_EQ(DataAccess->ActiveRecords->Name(), "SpecificSized");  // the result stays open

    CurrentResult = Before();
    // The same row read again through the sorting query must give the same result as the numbered
    // fetch.
    DataAccess->Sortit();
    EXPECT_TRUE(DataAccess->GetTilDone());
    EXPECT_TRUE(CurrentResult == ReadBack());
    // Once the rows run out GetTilDone returns false and leaves CurrentResult as the last read set
    // it.
    EXPECT_FALSE(DataAccess->GetTilDone());
    EXPECT_TRUE(CurrentResult == ReadBack());
}

// Each member goes to the column of its name; ForceValues0 and ForceValues1 hold Fy and Fz.
TEST_F(StoredResultsTest, EachMemberIsStoredInItsOwnColumn) {
    DataAccess->OpenTempStorage();
    CurrentResult = Filled();
    DataAccess->StoreIt();

    // Floats are wrapped as floats so the comparison catches a column that widened or rounded
    // them; flags are stored as -1 for true and 0 for false.
    auto f = [](float v) { return DbValue(v); };
    auto t = [](const char* v) { return DbValue(QString::fromUtf8(v)); };
    const DbValue yes(-1), no(0);
    const std::vector<std::pair<QString, DbValue>> columns = {
        {"SweepVolume", f(0.1f)},
        {"AddedStroke", f(1.75f)},
        {"TotalWeight", f(12.34f)},
        {"ForceAvailable0", f(201.5f)},
        {"ForceAvailable1", f(88.25f)},
        {"IndividualPrice", DbValue(1234.5678)},
        {"ConfigString", t("ZR215DM-24.000-Ø")},
        {"Actuator", t("ZR215")},
        {"AuxPiston", yes},
        {"Carrier", DbValue(3)},
        {"Passed", no},
        {"StrokeLength", t("stroke ok")},
        {"Pressure", t("Passed System Pressure")},
        {"Force0", t("force x")},
        {"Force1", t("Passed Force in Y")},
        {"Force2", t("Passed Force in Z")},
        {"AuxCarrierError", t("Passed Aux Carrier Test")},
        {"AuxCarrierDefaultDist", f(6.5f)},
        {"CushionValue", f(14.125f)},
        {"Bore", f(1.5f)},
        {"MaxLoad", f(-3.5f)},
        {"AllowTNuts", DbValue(2)},
        {"AllowFloat", yes},
        {"AllowMount", no},
        {"AllowSingleEnd", DbValue(-32768)},
        {"AllowDualMagnets", yes},
        {"AllowParallel", no},
        {"Allow4Port", yes},
        {"AllowHall", no},
        {"AllowTS", yes},
        {"Proximity", DbValue(1)},
        {"CushionLength", f(0.875f)},
        {"NeedShockKit", no},
        {"CallOutMagnet", yes},
        {"FootMount", DbValue(32767)},
        {"Moment0", t("Passed Moment in X")},
        {"Moment1", t("Passed Moment in Y")},
        {"Moment2", t("Failed Moment in Z")},
        {"MomentValues0", f(11.5f)},
        {"MomentValues1", f(12.5f)},
        {"MomentValues2", f(13.5f)},
        {"ForceValues0", f(22.5f)},
        {"ForceValues1", f(23.5f)},
        {"ActuatorValues0", f(31.5f)},
        {"ActuatorValues1", f(32.5f)},
        {"ActuatorValues2", f(33.5f)},
        {"ActuatorValues3", f(34.5f)},
        {"ActuatorValues4", f(35.5f)},
        {"Supports", DbValue(4)},
        {"ShockData0", f(41.25f)},
        {"ShockData1", f(1)},
        {"ShockData2", f(0)},
        {"ShockData3", f(43.25f)},
        {"SizeShock0", f(51.75f)},
        {"SizeShock1", f(52.75f)},
        {"SizeShock2", f(53.75f)},
        {"SizeShock3", f(54.75f)},
        {"SizeShock4", f(55.75f)},
        {"ShockMount", no},
        {"TNuts", DbValue(6)},
        {"LoadFactor", f(0.65f)},
        {"KE", f(120.5f)},
        {"Decel", f(980.25f)},
        {"ShockSelected", t("SB-2")},
        {"ShockMountError", t("Passed")},
        {"CushionMountError", t("Failed")},
        {"LoadFactorMessage", t("Passed Load Factor")},
        // The members the table gained so that a result reads back whole.
        {"PeakVelocity", f(41.5f)},
        {"CycleTime", f(2.7f)},
        {"ProfileError", t("")},
        {"SizingRange", t("Passed Sizing Range")},
        {"ForceValuesFx", f(21.5f)},
        {"ShockData4", f(44.25f)},
        {"SizeShock5", f(56.75f)},
        {"ListLine", t("ZR215 1.5 in, auxiliary dual 180")},
        {"CriticalSegment", DbValue(-1)},
        {"SupportsError", t("no support span")},
    };
    // The table must hold exactly one row, and its column count must equal the list's, so no
    // column goes unchecked.
    auto rows = Table();
    ASSERT_EQ(rows->RecordCount(), 1);
    EXPECT_EQ(rows->FieldNames().size(), static_cast<qsizetype>(columns.size()));
    for (const auto& [column, value] : columns) {
        // The column name is printed on failure so a mismatch names its member.
        EXPECT_TRUE(rows->Fields(column).Value() == value) << column.toStdString();
    }
}

TEST_F(StoredResultsTest, StoredResultsReadBackLowestPriceFirstEqualPricesAsStored) {
    // Prices 300, 100.5, 300 and 100.25 sort to 100.25, 100.5, 300, 300; the two rows at 300 keep
    // the order they were stored in.
    Store({{300, "first"}, {100.5, "second"}, {300, "third"}, {100.25, "fourth"}});
    // A new object, so the reads go through the stored-results queries and not the record set that
    // did the storing.
    DataAccess = std::make_unique<PneumaticData>();
    DataAccess->Sortit();
    QStringList order;
    while (DataAccess->GetTilDone()) order << CurrentResult.Actuator;
    EXPECT_EQ(order, (QStringList{"fourth", "second", "first", "third"}));

    // A stored result is numbered from 1 in the order stored, whatever its price.
    const struct {
        int Number;
        const char* Actuator;
    } numbered[] = {{1, "first"}, {2, "second"}, {4, "fourth"}};
    for (const auto& n : numbered) {
        DataAccess->FetchSpecfic(n.Number);
        EXPECT_EQ(CurrentResult.Actuator, n.Actuator);
    }
}

TEST_F(StoredResultsTest, GetTilDoneWithNoStoredResultsIsFalseAndChangesNothing) {
    // On an empty table Sortit still succeeds; the first GetTilDone must return false without
    // reading into CurrentResult.
    DataAccess->Sortit();
    CurrentResult = Filled();
    EXPECT_FALSE(DataAccess->GetTilDone());
    EXPECT_TRUE(CurrentResult == Filled());
}

// -- GetPrice ---------------------------------------------------------------------------------

struct PriceCase {
    const char* Name;
    const char* Option;
    const char* Actuator;
    float Quantity;
    // Each case starts from a stored row priced at 100.
    double Expected;  // the stored 100 plus what is added
};

// Makes gtest print the case name instead of the bytes of the struct.
void PrintTo(const PriceCase& c, std::ostream* os) { *os << c.Name; }

class GetPriceTest : public StoredResultsTest, public ::testing::WithParamInterface<PriceCase> {};

// The stored row's price is saved at once, and reads back through "electric.mde".
TEST_P(GetPriceTest, AddsTheOptionsPriceToTheStoredRow) {
    const PriceCase& c = GetParam();
    Store({{100, "ZR215"}});
    // After GetPrice the record set is not editing, which shows the new price was saved to the row
    // at once.
    DataAccess->GetPrice(c.Option, c.Actuator, c.Quantity);
    EXPECT_FALSE(DataAccess->ActiveRecords->Editing());

    // A fresh object reads the row back through the stored-results file, proving the price reached
    // the file.
    DataAccess = std::make_unique<PneumaticData>();
    DataAccess->FetchSpecfic(1);
    EXPECT_EQ(CurrentResult.IndividualPrice, Currency::FromDouble(c.Expected));
}

// "ZR215" matches the first row, 'ZR215 ZR220' at 12.5, not the later 50. A quantity of zero or
// below adds the unit price once, 100 + 12.5. An option or actuator with no row leaves 100.
const PriceCase PriceCases[] = {
    {"QuantityThree", "SK", "ZR215", 3, 137.5},     // 100 + 3 x 12.5
    {"QuantityHalf", "SK", "ZR215", 0.5f, 106.25},  // 100 + 0.5 x 12.5
    {"QuantityZeroAddsOnce", "SK", "ZR215", 0, 112.5},
    {"NegativeQuantityAddsOnce", "SK", "ZR215", -1, 112.5},
    {"OtherActuatorsRow", "SK", "ZR315", 1, 199},  // 100 + 99
    {"OptionNotFoundAddsNothing", "XX", "ZR215", 3, 100},
    {"ActuatorNotFoundAddsNothing", "SK", "ZR410", 3, 100},
};

// Names each instance after its case, so a failure reads as for example
// Quantities/GetPriceTest/QuantityHalf.
INSTANTIATE_TEST_SUITE_P(Quantities, GetPriceTest, ::testing::ValuesIn(PriceCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(StoredResultsTest, GetPriceAddsToARowBeingAddedOrEditedWithoutSavingIt) {
    DataAccess->OpenTempStorage();
    Recordset& rows = *DataAccess->ActiveRecords;
    // On a row begun by AddNew, GetPrice adds 2 x 12.5 to the 10 already set, giving 35, and
    // leaves the row unsaved, so the table is still empty.
    rows.AddNew();
    rows.SetField("IndividualPrice", Currency::FromDouble(10));
    DataAccess->GetPrice("SK", "ZR215", 2);
    EXPECT_TRUE(rows.Editing());
    EXPECT_EQ(rows.Fields("IndividualPrice").ToCurrency(), Currency::FromDouble(35));  // 10 + 25
    EXPECT_EQ(Table()->RecordCount(), 0);
    rows.Update();
    rows.MoveFirst();

    // On a row opened by Edit, GetPrice adds 12.5 to the saved 35, giving 47.5. CancelUpdate then
    // throws that away, and the file keeps 35.
    rows.Edit();
    DataAccess->GetPrice("SK", "ZR215", 1);
    EXPECT_EQ(rows.Fields("IndividualPrice").ToCurrency(), Currency::FromDouble(47.5));
    rows.CancelUpdate();
    auto stored = Table();
    ASSERT_EQ(stored->RecordCount(), 1);
    EXPECT_EQ(stored->Fields("IndividualPrice").ToCurrency(), Currency::FromDouble(35));
}

// -- Failures ---------------------------------------------------------------------------------

struct FailureCase {
    const char* Name;
    // Optional: a null Setup is skipped, so the case runs on the files SetUp built.
    std::function<void(StoredResultsTest&)> Setup;
    // The call expected to throw; ErrorOf catches the DbError it raises.
    std::function<void()> Action;
    DbErrorCode Code;
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.Name; }

class StoredFailureTest : public StoredResultsTest,
                          public ::testing::WithParamInterface<FailureCase> {};

TEST_P(StoredFailureTest, FailsWithTheEnginesCodeAndADescription) {
    const FailureCase& c = GetParam();
    if (c.Setup) c.Setup(*this);
    const DbError e = ErrorOf(c.Action);
    // The description is printed on failure, so a wrong code shows the engine's own message.
    EXPECT_EQ(e.Code(), c.Code) << e.Description().toStdString();
    EXPECT_FALSE(e.Description().isEmpty());
    // Every error text must leave out the fixture's password.
    EXPECT_FALSE(e.Description().contains(FixturePassword));
}

auto Fresh = [] { DataAccess = std::make_unique<PneumaticData>(); };
auto StoreOne = [](StoredResultsTest& t) { t.Store({{100, "A"}}); };
// Stores one row, overwrites one of its cells through a separate connection, then replaces
// DataAccess, so the next read starts with nothing open.
auto Corrupt = [](const char* column, DbValue value) {
    return [=](StoredResultsTest& t) {
        t.Store({{100, "A"}});
        t.SetStoredCell(QString::fromUtf8(column), value);
        Fresh();
    };
};
auto Fetch = [] { DataAccess->FetchSpecfic(1); };
auto ReadAll = [] {
    DataAccess->Sortit();
    while (DataAccess->GetTilDone()) {
    }
};
// Applies the change after Filled, so exactly one member holds the value under test when StoreIt
// runs.
auto StoreWith = [](std::function<void(SizingResult&)> change) {
    return [=] {
        Fresh();
        DataAccess->OpenTempStorage();
        CurrentResult = Filled();
        change(CurrentResult);
        DataAccess->StoreIt();
    };
};
auto Price = [] { DataAccess->GetPrice("SK", "ZR215", 1); };

const FailureCase FailureCases[] = {
    {"StoreItWithoutOpenTempStorage", nullptr, [] { DataAccess->StoreIt(); },
     DbErrorCode::NotUpdatable},
    {"StoreItIntoAQueryResult", nullptr,
     [] {
         DataAccess->Sortit();
         DataAccess->StoreIt();
     },
     DbErrorCode::NotUpdatable},
    {"FetchSpecficWithNoStoredRow", StoreOne, [] { DataAccess->FetchSpecfic(2); },
     DbErrorCode::NoCurrentRow},
    {"FetchSpecficOfNumberZero", StoreOne, [] { DataAccess->FetchSpecfic(0); },
     DbErrorCode::NoCurrentRow},
    {"NullCell", Corrupt("Bore", DbValue()), Fetch, DbErrorCode::NullValue},
    {"NullText", Corrupt("ListLine", DbValue()), ReadAll, DbErrorCode::NullValue},
    {"TextWhereANumberBelongs", Corrupt("Decel", QStringLiteral("fast")), ReadAll,
     DbErrorCode::TypeMismatch},
    {"StoredValueBeyond16Bits", Corrupt("Carrier", 70000), Fetch, DbErrorCode::Overflow},
    {"StoredValueBelow16Bits", Corrupt("CriticalSegment", -32769), ReadAll, DbErrorCode::Overflow},
    {"StoringAValueBeyond16Bits", nullptr, StoreWith([](SizingResult& r) { r.TNuts = 32768; }),
     DbErrorCode::Overflow},
    {"StoringAValueBelow16Bits", nullptr,
     StoreWith([](SizingResult& r) { r.CriticalSegment = -32769; }), DbErrorCode::Overflow},
    // Beyond 2^50 ten-thousandths a real number no longer gives back the same four decimals.
    {"StoringAPriceTooLargeToReadBackExactly", nullptr, StoreWith([](SizingResult& r) {
         r.IndividualPrice = Currency::FromRaw((std::int64_t(1) << 50) + 1);
     }),
     DbErrorCode::Overflow},
    {"GetPriceWithNothingOpen", nullptr, Price, DbErrorCode::Engine},
    {"GetPriceWithNoRowToAddTo", nullptr,
     [] {
         DataAccess->OpenTempStorage();
         Price();
     },
     DbErrorCode::NoCurrentRow},
    {"GetPriceOnAQueryResult", StoreOne,
     [] {
         DataAccess->Sortit();
         Price();
     },
     DbErrorCode::NotUpdatable},
    {"GetPriceOfAHugeQuantity", StoreOne, [] { DataAccess->GetPrice("SK", "ZR215", 1e30f); },
     DbErrorCode::Overflow},
    {"MissingCatalogueFile",
     [](StoredResultsTest& t) { QFile::remove(t.folder.Path(CatalogueFileName)); },
     [] { DataAccess->OpenTempStorage(); }, DbErrorCode::FileMissing},
    {"MissingLinkedCatalogueFile",
     [](StoredResultsTest& t) { QFile::remove(t.folder.Path(CatalogueFileName)); },
     [] { DataAccess->Sortit(); }, DbErrorCode::FileMissing},
    {"MissingStoredResultsFile",
     [](StoredResultsTest& t) { QFile::remove(t.folder.Path(StoredResultsFileName)); }, Fetch,
     DbErrorCode::FileMissing},
    {"WrongPassword",
     [](StoredResultsTest& t) { t.folder.WriteInstallation("CataloguePassword=not it\n"); },
     [] { DataAccess->OpenTempStorage(); }, DbErrorCode::WrongPassword},
    {"MissingQuery",
     [](StoredResultsTest& t) {
         // The empty first argument leaves the catalogue as built; the second deletes the query
         // Sortit runs from the stored-results file.
         t.BuildFiles("", "DELETE FROM QueryDefs WHERE Name = 'TempStorageQuery';");
     },
     [] { DataAccess->Sortit(); }, DbErrorCode::MissingQuery},
    {"MissingPriceQuery",
     [](StoredResultsTest& t) {
         // Deleting the price query from the catalogue makes only GetPrice fail; the row is stored
         // first so storing still works.
         t.BuildFiles("DELETE FROM QueryDefs WHERE Name = 'ElPrices Query';");
         t.Store({{100, "A"}});
     },
     Price, DbErrorCode::MissingQuery},
    {"MissingParameter",
     [](StoredResultsTest& t) {
         // Rewrites SpecificSized to take a parameter named Number, and FetchSpecfic then fails
         // with MissingParameter.
         t.BuildFiles(
             "",
             "UPDATE QueryDefs SET SQL = 'SELECT * FROM pneumatic.TempStorage WHERE rowid = "
             ":Number' WHERE Name = 'SpecificSized';");
     },
     Fetch, DbErrorCode::MissingParameter},
};

INSTANTIATE_TEST_SUITE_P(Cases, StoredFailureTest, ::testing::ValuesIn(FailureCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// A failed store or price leaves no row begun that a later price or save would pick up.
TEST_F(StoredResultsTest, AFailedStoreOrPriceLeavesNoRowBegun) {
    DataAccess->OpenTempStorage();
    CurrentResult = Filled();
    // 40000 is beyond the 16-bit range, so StoreIt fails; afterwards the record set must not be
    // left editing, and the file must hold no row.
    CurrentResult.Supports = 40000;
    EXPECT_EQ(ErrorOf([] { DataAccess->StoreIt(); }).Code(), DbErrorCode::Overflow);
    EXPECT_FALSE(DataAccess->ActiveRecords->Editing());
    EXPECT_EQ(Table()->RecordCount(), 0);

    Store({{100, "A"}});
    // Deletes the stored row through a separate connection, so DataAccess's record set no longer
    // has a row to add the price to.
    Table()->Delete();  // another user of the file deletes the row
    EXPECT_EQ(ErrorOf([] { DataAccess->GetPrice("SK", "ZR215", 1); }).Code(),
              DbErrorCode::NoCurrentRow);
    EXPECT_FALSE(DataAccess->ActiveRecords->Editing());
}

}  // namespace
