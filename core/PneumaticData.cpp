#include "core/PneumaticData.h"

#include <QFile>
#include <string_view>

#include "core/Common.h"
#include "core/State.h"
#include "core/db/InstallationFile.h"

namespace veldrin {

std::unique_ptr<PneumaticData> DataAccess;

QString CataloguePassword() {
    const QString path = ProgramFile(
        QString::fromLatin1(InstallationFileName.data(), int(InstallationFileName.size())));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw DbError(DbErrorCode::NoPassword, QStringLiteral("The installation file \"") + path +
                                                   QStringLiteral("\" is missing or cannot be "
                                                                  "read."));
    }
    const QByteArray content = file.readAll();
    const std::optional<std::string> password =
        CataloguePasswordOf(std::string_view(content.constData(), std::size_t(content.size())));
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
