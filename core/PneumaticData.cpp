#include "core/PneumaticData.h"

#include <cmath>
#include <cstdint>
#include <string_view>
#include <utility>

#include "core/Common.h"
#include "core/Installation.h"
#include "core/NumberText.h"
#include "core/State.h"
#include "core/db/InstallationFile.h"

namespace veldrin {

std::unique_ptr<PneumaticData> DataAccess;

QString CataloguePassword() {
    const QString path = InstallationFilePath();
    const std::optional<QByteArray> content = ReadInstallationFile();
    if (!content) {
        throw DbError(DbErrorCode::NoPassword, QStringLiteral("The installation file \"") + path +
                                                   QStringLiteral("\" is missing or cannot be "
                                                                  "read."));
    }
    const std::optional<std::string> password =
        CataloguePasswordOf(std::string_view(content->constData(), std::size_t(content->size())));
    if (!password) {
        throw DbError(DbErrorCode::NoPassword, QStringLiteral("The installation file \"") + path +
                                                   QStringLiteral("\" names no catalogue "
                                                                  "password."));
    }
    return QString::fromStdString(*password);
}

std::unique_ptr<Database> OpenProgramDatabase(const QString& fileName, bool withPassword) {
    const QString path = ProgramFile(fileName);
    if (!withPassword) return Database::Open(path);
    return Database::Open(path, CataloguePassword());
}

KeptDatabase& KeptCatalogue() {
    // Never destroyed: the file closes with the process. Closing it from a static destructor
    // could run after the crypto library behind the engine has been cleaned up.
    static KeptDatabase* const kept = new KeptDatabase;
    return *kept;
}

std::unique_ptr<Database> OpenCatalogueDatabase() {
    // The password is read from the installation file every time, as a fresh opening reads it.
    const QString password = CataloguePassword();
    return KeptCatalogue().Open(ProgramFile(CatalogueFileName), password);
}

namespace {

/// Whether `text` holds `part`, as the program's text search has it: an empty text holds
/// nothing, an empty part is held by every other text.
bool Holds(const QString& text, const QString& part) {
    return !text.isEmpty() && text.contains(part);
}

/// Reads the 61 columns of the current PnActdat row, in column order.
CatalogueActuator ReadActuator(const TableReader& rs) {
    int column = 0;
    auto text = [&] { return rs.Fields(column++).ToText(); };
    auto int16 = [&] { return rs.Fields(column++).ToInt16(); };
    auto single = [&] { return rs.Fields(column++).ToSingle(); };
    auto dbl = [&] { return rs.Fields(column++).ToDouble(); };

    CatalogueActuator a;
    a.Model = text();
    a.Series = text();
    a.Bore = single();
    a.NoRigidShockMount = int16();
    a.NoAdjShockMount = int16();
    a.Col5 = int16();
    a.FootMount = int16();
    a.NoTubeSupport = int16();
    a.NoFloatMount = int16();
    a.NoMountPlate = int16();
    a.NoAuxWithPiston = int16();
    a.NoAuxWithoutPiston = int16();
    a.NoDual180 = int16();
    a.Proximity = int16();
    a.NoLongCarrier = int16();
    a.No4Port = int16();
    a.SingleEnd = int16();
    a.Col17 = int16();
    a.Col18 = int16();
    a.NoHall = int16();
    a.CushionEnergy = single();
    a.LoadFactorLimit = single();
    a.MxCap = single();
    a.MyCap = single();
    a.MzCap = single();
    a.FzCap = single();
    a.FyCap = single();
    a.Col27 = single();
    a.MxCapDual = single();
    a.MyCapDual = single();
    a.MzCapDual = single();
    a.FzCapDual = single();
    a.FyCapDual = single();
    a.WeightPerLength = single();
    a.BaseWeight = single();
    a.WeightPerLengthDual = single();
    a.BaseWeightDual = single();
    a.TubeInertia = dbl();
    a.Col38 = dbl();
    a.Col39 = dbl();
    a.Col40 = single();
    a.MinAuxDist = single();
    a.MinAuxDistNoPiston = single();
    a.Col43 = single();
    a.FrictionPressure = single();
    a.FrictionAuxPiston = single();
    a.FrictionAuxNoPiston = single();
    a.FrictionAuxDual = single();
    a.MaxStroke = single();
    a.ShockFamily = text();
    a.TNutOption = int16();
    a.MyCapLong = single();
    a.MzCapLong = single();
    a.MzFactorAux = single();
    a.DualMagnets = int16();
    a.CallOutMagnet = int16();
    a.ParallelPorts = int16();
    a.ShockKit = int16();
    a.ShockAddedStroke = single();
    a.CushionLength = single();
    a.CarrierWeight = single();
    return a;
}

PriceEntry ReadPrice(const TableReader& rs) {
    PriceEntry p;
    p.Selector = rs.Fields(0).ToText();
    p.PartCode = rs.Fields(1).ToText();
    p.Price = rs.Fields(2).ToSingle();
    p.Description = rs.Fields(3).ToText();
    return p;
}

/// Reads columns 1 to 13 of the current Shocks row (column 0 only chooses the rows).
ShockEntry ReadShock(const TableReader& rs) {
    ShockEntry s;
    s.Family = rs.Fields(1).ToText();
    s.Size = rs.Fields(2).ToInt16();
    float* singles[] = {&s.Col3, &s.Col4,  &s.Col5,  &s.Col6,  &s.Col7, &s.Col8,
                        &s.Col9, &s.Col10, &s.Col11, &s.Col12, &s.Col13};
    int column = 3;
    for (float* value : singles) *value = rs.Fields(column++).ToSingle();
    return s;
}

/// The text of a row's column 0, or an empty text for a Null.
QString FilterText(const TableReader& rs) {
    const DbField field = rs.Fields(0);
    return field.IsNull() ? QString() : field.ToText();
}

/// Whether a price row's column 0 names a series code: "ANY", or characters 2 and 3 of the code
/// (one character for JQ). The empty fifth code is held by every non-empty text.
bool PriceRowTaken(const QString& selector) {
    for (const QString& code : SeriesCodes) {
        const QString piece = code.mid(1, code == QLatin1String("JQ") ? 1 : 2);
        if (selector == QLatin1String("ANY") || Holds(selector, piece)) return true;
    }
    return false;
}

bool ShockRowTaken(const QString& series) {
    for (const QString& code : SeriesCodes) {
        if (Holds(series, code)) return true;
    }
    return false;
}

// -- Stored results ---------------------------------------------------------------------------

const QString StoredResultsTable = QStringLiteral("TempStorage");
const QString PriceColumn = QStringLiteral("IndividualPrice");

/// Visits every stored column of a result with its member, in the order the columns are written
/// and read. The type of the member says how its column holds it: float a single, bool a yes/no
/// value (-1/0), int a 16-bit whole number, Currency four decimals, QString a text.
template <class Result, class Visit>
void ForEachColumn(Result& r, Visit&& visit) {
    visit(QStringLiteral("SweepVolume"), r.SweepVolume);
    visit(QStringLiteral("AddedStroke"), r.AddedStroke);
    visit(QStringLiteral("TotalWeight"), r.TotalWeight);
    visit(QStringLiteral("ForceAvailable0"), r.ForceAvailable[0]);
    visit(QStringLiteral("ForceAvailable1"), r.ForceAvailable[1]);
    visit(PriceColumn, r.IndividualPrice);
    visit(QStringLiteral("ConfigString"), r.ConfigString);
    visit(QStringLiteral("Actuator"), r.Actuator);
    visit(QStringLiteral("AuxPiston"), r.AuxPiston);
    visit(QStringLiteral("Carrier"), r.Carrier);
    visit(QStringLiteral("Passed"), r.Passed);
    visit(QStringLiteral("StrokeLength"), r.StrokeLength);
    visit(QStringLiteral("Pressure"), r.Pressure);
    visit(QStringLiteral("Force0"), r.Force[0]);
    visit(QStringLiteral("Force1"), r.Force[1]);
    visit(QStringLiteral("Force2"), r.Force[2]);
    visit(QStringLiteral("AuxCarrierError"), r.AuxCarrierError);
    visit(QStringLiteral("AuxCarrierDefaultDist"), r.AuxCarrierDefaultDist);
    visit(QStringLiteral("CushionValue"), r.CushionValue);
    visit(QStringLiteral("Bore"), r.Bore);
    visit(QStringLiteral("MaxLoad"), r.MaxLoad);
    visit(QStringLiteral("AllowTNuts"), r.AllowTNuts);
    visit(QStringLiteral("AllowFloat"), r.AllowFloat);
    visit(QStringLiteral("AllowMount"), r.AllowMount);
    visit(QStringLiteral("AllowSingleEnd"), r.AllowSingleEnd);
    visit(QStringLiteral("AllowDualMagnets"), r.AllowDualMagnets);
    visit(QStringLiteral("AllowParallel"), r.AllowParallel);
    visit(QStringLiteral("Allow4Port"), r.Allow4Port);
    visit(QStringLiteral("AllowHall"), r.AllowHall);
    visit(QStringLiteral("AllowTS"), r.AllowTS);
    visit(QStringLiteral("Proximity"), r.Proximity);
    visit(QStringLiteral("CushionLength"), r.CushionLength);
    visit(QStringLiteral("NeedShockKit"), r.NeedShockKit);
    visit(QStringLiteral("CallOutMagnet"), r.CallOutMagnet);
    visit(QStringLiteral("FootMount"), r.FootMount);
    visit(QStringLiteral("Moment0"), r.Moment[0]);
    visit(QStringLiteral("Moment1"), r.Moment[1]);
    visit(QStringLiteral("Moment2"), r.Moment[2]);
    visit(QStringLiteral("MomentValues0"), r.MomentValues[0]);
    visit(QStringLiteral("MomentValues1"), r.MomentValues[1]);
    visit(QStringLiteral("MomentValues2"), r.MomentValues[2]);
    // The table's ForceValues columns hold Fy and Fz; Fx has a column of its own below.
    visit(QStringLiteral("ForceValues0"), r.ForceValues[1]);
    visit(QStringLiteral("ForceValues1"), r.ForceValues[2]);
    visit(QStringLiteral("ActuatorValues0"), r.ActuatorValues[0]);
    visit(QStringLiteral("ActuatorValues1"), r.ActuatorValues[1]);
    visit(QStringLiteral("ActuatorValues2"), r.ActuatorValues[2]);
    visit(QStringLiteral("ActuatorValues3"), r.ActuatorValues[3]);
    visit(QStringLiteral("ActuatorValues4"), r.ActuatorValues[4]);
    visit(QStringLiteral("Supports"), r.Supports);
    visit(QStringLiteral("ShockData0"), r.ShockData[0]);
    visit(QStringLiteral("ShockData1"), r.ShockData[1]);
    visit(QStringLiteral("ShockData2"), r.ShockData[2]);
    visit(QStringLiteral("ShockData3"), r.ShockData[3]);
    visit(QStringLiteral("SizeShock0"), r.SizeShock[0]);
    visit(QStringLiteral("SizeShock1"), r.SizeShock[1]);
    visit(QStringLiteral("SizeShock2"), r.SizeShock[2]);
    visit(QStringLiteral("SizeShock3"), r.SizeShock[3]);
    visit(QStringLiteral("SizeShock4"), r.SizeShock[4]);
    visit(QStringLiteral("ShockMount"), r.ShockMount);
    visit(QStringLiteral("TNuts"), r.TNuts);
    visit(QStringLiteral("LoadFactor"), r.LoadFactor);
    visit(QStringLiteral("KE"), r.KE);
    visit(QStringLiteral("Decel"), r.Decel);
    visit(QStringLiteral("ShockSelected"), r.ShockSelected);
    visit(QStringLiteral("ShockMountError"), r.ShockMountError);
    visit(QStringLiteral("CushionMountError"), r.CushionMountError);
    visit(QStringLiteral("LoadFactorMessage"), r.LoadFactorMessage);
    // The members the reports and the accessory page read beside the ones above, so that a
    // stored result reads back whole.
    visit(QStringLiteral("PeakVelocity"), r.PeakVelocity);
    visit(QStringLiteral("CycleTime"), r.CycleTime);
    visit(QStringLiteral("ProfileError"), r.ProfileError);
    visit(QStringLiteral("SizingRange"), r.SizingRange);
    visit(QStringLiteral("ForceValuesFx"), r.ForceValues[0]);
    visit(QStringLiteral("ShockData4"), r.ShockData[4]);
    visit(QStringLiteral("SizeShock5"), r.SizeShock[5]);
    visit(QStringLiteral("ListLine"), r.ListLine);
    visit(QStringLiteral("CriticalSegment"), r.CriticalSegment);
    visit(QStringLiteral("SupportsError"), r.SupportsError);
}

/// A price column holds dollars as a real number, which gives back the same four decimals up to
/// 2^50 ten-thousandths (about 112 billion dollars); a larger price is refused, not changed.
constexpr std::int64_t ExactCurrencyLimit = std::int64_t(1) << 50;

[[noreturn]] void PriceTooLarge(const QString& text) {
    throw DbError(DbErrorCode::Overflow, QStringLiteral("The price ") + text +
                                             QStringLiteral(" is too large for the column \"") +
                                             PriceColumn + QStringLiteral("\" of the table \"") +
                                             StoredResultsTable + QStringLiteral("\"."));
}

Currency Storable(Currency price) {
    if (price.Raw() > ExactCurrencyLimit || price.Raw() < -ExactCurrencyLimit) {
        PriceTooLarge(RoundTripText(price.ToDouble()));
    }
    return price;
}

/// A price in dollars as a currency, refused when the table cannot hold it exactly.
Currency StorablePrice(double dollars) {
    if (!(std::fabs(dollars) <= static_cast<double>(ExactCurrencyLimit) / 10000.0)) {
        PriceTooLarge(RoundTripText(dollars));
    }
    return Storable(Currency::FromDouble(dollars));
}

/// Sets the columns of the row being added from a result's members.
struct ColumnWriter {
    Recordset& Rows;

    void operator()(const QString& column, float value) { Rows.SetField(column, value); }
    void operator()(const QString& column, bool value) {
        Rows.SetField(column, DbValue::Flag(value));
    }
    void operator()(const QString& column, const QString& value) { Rows.SetField(column, value); }
    void operator()(const QString& column, Currency value) {
        Rows.SetField(column, Storable(value));
    }
    // A 16-bit column takes the value as it is or not at all: never a wrapped one.
    void operator()(const QString& column, int value) {
        if (value < -32768 || value > 32767) {
            throw DbError(DbErrorCode::Overflow,
                          QStringLiteral("The value ") + NumberText(value) +
                              QStringLiteral(" is outside -32768 to 32767 for the column \"") +
                              column + QStringLiteral("\" of the table \"") + Rows.Name() +
                              QStringLiteral("\"."));
        }
        Rows.SetField(column, value);
    }
};

/// Reads the columns of the current row into a result's members, each converted to its type.
struct ColumnReader {
    const Recordset& Rows;

    void operator()(const QString& column, float& value) const {
        value = Rows.Fields(column).ToSingle();
    }
    void operator()(const QString& column, bool& value) const {
        value = Rows.Fields(column).ToFlag();
    }
    void operator()(const QString& column, QString& value) const {
        value = Rows.Fields(column).ToText();
    }
    void operator()(const QString& column, Currency& value) const {
        value = Rows.Fields(column).ToCurrency();
    }
    void operator()(const QString& column, int& value) const {
        value = Rows.Fields(column).ToInt16();
    }
};

/// Drops the row a method begins in a record set when the method stops on a failure before the
/// row is saved, so that no half-set row is left for a later save to pick up.
class BegunRow final {
public:
    explicit BegunRow(Recordset& rows) : m_rows(rows) {}
    ~BegunRow() {
        if (m_rows.Editing()) m_rows.CancelUpdate();
    }
    BegunRow(const BegunRow&) = delete;
    BegunRow& operator=(const BegunRow&) = delete;

private:
    Recordset& m_rows;
};

/// The record set of ActiveRecords, or the failure `what` when none is open.
Recordset& Held(const std::unique_ptr<Recordset>& records, DbErrorCode code, const QString& what) {
    if (!records) throw DbError(code, what);
    return *records;
}

}  // namespace

PneumaticData::PneumaticData() = default;
PneumaticData::~PneumaticData() = default;

void PneumaticData::Rezur_Filter() {
    ActiveDatabase = OpenCatalogueDatabase();
    Database& db = *ActiveDatabase;
    // All three tables are looked up before any row is read: a missing one fails first.
    std::unique_ptr<TableReader> actuators = db.ReadTable(QStringLiteral("PnActdat"));
    std::unique_ptr<TableReader> prices = db.ReadTable(QStringLiteral("PnPrices"));
    std::unique_ptr<TableReader> shocks = db.ReadTable(QStringLiteral("Shocks"));

    // Read into new lists and replace the program's lists only once all three are read: a
    // failed load changes nothing. A table without rows loads as an empty list. The rows are
    // read straight into the records, in stored order; the new lists start with the room the
    // last load needed.
    std::vector<CatalogueActuator> catalogue;
    std::vector<PriceEntry> priceList;
    std::vector<ShockEntry> shockList;
    catalogue.reserve(Catalogue.size());
    priceList.reserve(Prices.size());
    shockList.reserve(ShockList.size());

    while (actuators->Next()) {
        const DbField series = actuators->Fields(1);
        if (series.IsNull()) continue;
        const QString code = series.ToText();
        // The first four codes only; compared exactly, letter case included.
        for (int k = 0; k < 4; ++k) {
            if (code == SeriesCodes[static_cast<std::size_t>(k)]) {
                catalogue.push_back(ReadActuator(*actuators));
                break;
            }
        }
    }
    while (prices->Next()) {
        if (PriceRowTaken(FilterText(*prices))) priceList.push_back(ReadPrice(*prices));
    }
    while (shocks->Next()) {
        if (ShockRowTaken(FilterText(*shocks))) shockList.push_back(ReadShock(*shocks));
    }

    prices.reset();
    actuators.reset();
    shocks.reset();
    db.Close();

    Catalogue = std::move(catalogue);
    CatalogueCount = static_cast<int>(Catalogue.size()) - 1;
    Prices = std::move(priceList);
    PriceCount = static_cast<int>(Prices.size()) - 1;
    ShockList = std::move(shockList);
    ShockCount = static_cast<int>(ShockList.size()) - 1;
}

void PneumaticData::EmptyTemp() {
    ActiveDatabase = OpenCatalogueDatabase();
    ActiveRecords = ActiveDatabase->OpenTable(QStringLiteral("TempStorage"));
    Recordset& rs = *ActiveRecords;
    if (!rs.Eof()) rs.MoveFirst();
    while (!rs.Eof()) {
        rs.Delete();
        rs.MoveNext();
    }
}

void PneumaticData::StoreIt() {
    Recordset& rows = Held(ActiveRecords, DbErrorCode::NotUpdatable,
                           QStringLiteral("No stored-results table is open to add the result to."));
    rows.AddNew();
    const BegunRow begun(rows);
    ForEachColumn(std::as_const(CurrentResult), ColumnWriter{rows});
    rows.Update();
    rows.MoveLast();  // the row just added, which GetPrice prices
}

void PneumaticData::OpenTempStorage() {
    ActiveDatabase = OpenCatalogueDatabase();
    ActiveRecords = ActiveDatabase->OpenTable(StoredResultsTable);
}

void PneumaticData::FetchSpecfic(const int& SizedNo) {
    ActiveDatabase = OpenProgramDatabase(StoredResultsFileName, true);
    std::unique_ptr<QueryDef> query = ActiveDatabase->QueryDefs(QStringLiteral("SpecificSized"));
    query->SetParameter(QStringLiteral("NeedThis"), DbValue(SizedNo));
    ActiveRecords = query->OpenRecordset();
    // No row for the number fails on its first column (no current row).
    ForEachColumn(CurrentResult, ColumnReader{*ActiveRecords});
}

void PneumaticData::Sortit() {
    ActiveDatabase = OpenProgramDatabase(StoredResultsFileName, true);
    ActiveRecords = ActiveDatabase->QueryDefs(QStringLiteral("TempStorageQuery"))->OpenRecordset();
}

bool PneumaticData::GetTilDone() {
    Recordset& rows = Held(ActiveRecords, DbErrorCode::NoCurrentRow,
                           QStringLiteral("No stored results are open."));
    if (rows.Eof()) return false;
    ForEachColumn(CurrentResult, ColumnReader{rows});
    rows.MoveNext();
    return true;
}

void PneumaticData::CloseIt() {}

void PneumaticData::GetPrice(QString Options, QString Actuator, float Quantity) {
    if (!ActiveDatabase) {
        throw DbError(DbErrorCode::Engine,
                      QStringLiteral("No database is open to find the price in."));
    }
    float price = 0;
    {
        std::unique_ptr<QueryDef> query =
            ActiveDatabase->QueryDefs(QStringLiteral("ElPrices Query"));
        query->SetParameter(QStringLiteral("actuatorchosen"), DbValue(Actuator));
        query->SetParameter(QStringLiteral("OptionChosen"), DbValue(Options));
        const std::unique_ptr<Recordset> prices = query->OpenRecordset();
        if (prices->Eof()) return;
        price = prices->Fields(2).ToSingle();
    }
    const double amount = Quantity > 0 ? static_cast<double>(Quantity) * price : price;

    Recordset& rows = Held(ActiveRecords, DbErrorCode::NoCurrentRow,
                           QStringLiteral("No stored result is open to add the price to."));
    const Currency total = Storable(rows.Fields(PriceColumn).ToCurrency()) + StorablePrice(amount);
    // The row being added or edited takes the price and stays unsaved; otherwise the current
    // row is edited and saved at once.
    if (rows.Editing()) {
        rows.SetField(PriceColumn, Storable(total));
        return;
    }
    rows.Edit();
    const BegunRow begun(rows);
    rows.SetField(PriceColumn, Storable(total));
    rows.Update();
}

void PneumaticData::UpdateRecords() {}

QString PneumaticData::LanguageText(const QString& query, int id) {
    ActiveDatabase = OpenProgramDatabase(LanguageFileName, false);
    QString text;
    {
        std::unique_ptr<QueryDef> q = ActiveDatabase->QueryDefs(query);
        q->SetParameter(QStringLiteral("NeedWhat"), DbValue(id));
        // The first column of the first row; no row for the id fails here (no current row).
        text = q->OpenRecordset()->Fields(0).ToText();
    }
    ActiveDatabase->Close();
    return text;
}

QString PneumaticData::LangRetrieve(int NeedWhat) {
    return LanguageText(QStringLiteral("Language Table Query"), NeedWhat);
}

QString PneumaticData::PriceLang(int NeedWhat) {
    return LanguageText(QStringLiteral("Pricing Table Query"), NeedWhat);
}

}  // namespace veldrin
