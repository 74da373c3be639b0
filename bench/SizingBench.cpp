// How long a sizing run takes, beside the catalogue load every run starts with.
//
// The run sizes a whole-catalogue application (all four series, all five carrier variants, a
// profile of 20 segments with three loads each) on the sample catalogue of the program folder
// and on catalogues 10 and 100 times larger: the sample's actuator and price rows repeated
// under distinct model names, so that each copy prices its own models exactly as the sample
// does. The load alone is the floor of the run; the key derivation that opening the encrypted
// file costs is paid once per program run and is measured on its own.

#include <benchmark/benchmark.h>

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "core/Common.h"
#include "core/ConfigString.h"
#include "core/NumberText.h"
#include "core/PneumaticData.h"
#include "core/SizeActuators.h"
#include "core/State.h"
#include "core/db/Database.h"
#include "tests/core/SizingApplication.h"
#include "tools/makedb/DatabaseBuilder.h"

using namespace veldrin;

namespace {

const QString BenchPassword = QStringLiteral("bench pass");

std::string dataSql(const char* relativePath) {
    QFile file(QStringLiteral(VELDRIN_SOURCE_DIR "/data/") + QString::fromUtf8(relativePath));
    if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error(relativePath);
    return file.readAll().toStdString();
}

QString sqlLiteral(const DbValue& value) {
    const DbValue::Variant& v = value.Value();
    if (const auto* whole = std::get_if<qint64>(&v)) {
        return RoundTripText(static_cast<double>(*whole));
    }
    if (const auto* real = std::get_if<double>(&v)) return RoundTripText(*real);
    if (const auto* text = std::get_if<QString>(&v)) {
        return u'\'' + QString(*text).replace(u'\'', QStringLiteral("''")) + u'\'';
    }
    return QStringLiteral("NULL");
}

/// Model names of copy `copy`: the sample's name and a tag of equal length for every copy, so
/// that no name contains another.
QString copyTag(int copy) {
    return QStringLiteral("~") + QChar(char16_t(u'A' + copy / 26)) +
           QChar(char16_t(u'A' + copy % 26)) + u'~';
}

/// A selector of copy `copy`: each model name in it, alone or followed by "D", carries the tag.
QString copySelector(const QString& selector, const QStringList& models, int copy) {
    QStringList words = selector.split(u' ');
    for (QString& word : words) {
        for (const QString& model : models) {
            if (word == model || word == model + u'D') {
                word.insert(model.size(), copyTag(copy));
                break;
            }
        }
    }
    return words.join(u' ');
}

/// INSERT statements for `copies` copies of every row of a table of the sample catalogue, the
/// first column of each copy renamed.
std::string copiedRows(Database& sample, const QString& table, int copies,
                       const std::function<QString(const QString&, int)>& rename) {
    auto rows = sample.OpenTable(table);
    const int columns = static_cast<int>(rows->FieldNames().size());
    QString sql;
    int inStatement = 0;
    for (int copy = 0; copy < copies; ++copy) {
        for (rows->MoveFirst(); !rows->Eof(); rows->MoveNext()) {
            // SQLite takes at most 500 rows in one VALUES list.
            sql += inStatement == 0 ? QStringLiteral("INSERT INTO ") + table + " VALUES\n"
                                    : QStringLiteral(",\n");
            sql += u'(' + sqlLiteral(DbValue(rename(rows->Fields(0).ToText(), copy)));
            for (int c = 1; c < columns; ++c) sql += u',' + sqlLiteral(rows->Fields(c).Value());
            sql += u')';
            if (++inStatement == 400) {
                sql += QStringLiteral(";\n");
                inStatement = 0;
            }
        }
    }
    if (inStatement > 0) sql += QStringLiteral(";\n");
    return sql.toStdString();
}

/// A program folder holding a catalogue `scale` times the sample (1: the program's own folder).
class CatalogueFolder final {
public:
    explicit CatalogueFolder(int scale) {
        if (scale == 1) {
            m_path = QStringLiteral(VELDRIN_PROGRAM_DIR);
            return;
        }
        if (!m_dir.isValid()) throw std::runtime_error("no temporary folder");
        m_path = m_dir.path();

        SetProgramFolder(QStringLiteral(VELDRIN_PROGRAM_DIR));
        auto sample = OpenProgramDatabase(CatalogueFileName, true);
        QStringList models;
        auto actuators = sample->OpenTable(QStringLiteral("PnActdat"));
        for (actuators->MoveFirst(); !actuators->Eof(); actuators->MoveNext()) {
            models << actuators->Fields(0).ToText();
        }
        const std::string actuatorRows =
            copiedRows(*sample, QStringLiteral("PnActdat"), scale,
                       [](const QString& model, int copy) { return model + copyTag(copy); });
        const std::string priceRows = copiedRows(*sample, QStringLiteral("PnPrices"), scale,
                                                 [&models](const QString& selector, int copy) {
                                                     return copySelector(selector, models, copy);
                                                 });
        sample.reset();

        const std::vector<SqlSource> sources = {
            {"QueryDefs.sql", dataSql("QueryDefs.sql")},
            {"Schema.sql", dataSql("pneumatic/Schema.sql")},
            {"PriceQuery.sql", dataSql("PriceQuery.sql")},
            {"Shocks.sql", dataSql("pneumatic/Shocks.sql")},
            {"actuator copies", actuatorRows},
            {"price copies", priceRows},
        };
        BuildDatabase(QFile::encodeName(m_dir.filePath(CatalogueFileName)).toStdString(), sources,
                      BenchPassword.toStdString());
        QFile installation(m_dir.filePath(QStringLiteral("veldrin.ini")));
        if (!installation.open(QIODevice::WriteOnly)) throw std::runtime_error("veldrin.ini");
        installation.write("CataloguePassword=" + BenchPassword.toUtf8() + "\n");
    }

    const QString& path() const { return m_path; }

private:
    QTemporaryDir m_dir;
    QString m_path;
};

/// Makes the catalogue of `scale` the program folder's, building it the first time.
void useCatalogue(int scale) {
    static std::map<int, std::unique_ptr<CatalogueFolder>> folders;
    auto& folder = folders[scale];
    if (!folder) folder = std::make_unique<CatalogueFolder>(scale);
    SetProgramFolder(folder->path());
}

/// The one-time cost of a run: opening and keying the catalogue file, which the program does
/// once and then keeps.
void BM_KeyCatalogue(benchmark::State& state) {
    useCatalogue(1);
    const QString path = ProgramFile(CatalogueFileName);
    const QString password = CataloguePassword();
    for (auto _ : state) benchmark::DoNotOptimize(Database::Open(path, password));
}

/// The catalogue load of every sizing run: the three tables read on the kept connection, which
/// the first load (outside the timing) has opened and keyed.
void BM_LoadCatalogue(benchmark::State& state) {
    ResetProgramState();
    useCatalogue(static_cast<int>(state.range(0)));
    SeriesCodes = {"ZR2", "ZR3", "ZR4", "JQ", ""};
    DataAccess = std::make_unique<PneumaticData>();
    DataAccess->Rezur_Filter();
    for (auto _ : state) {
        DataAccess = std::make_unique<PneumaticData>();
        DataAccess->Rezur_Filter();
    }
    state.counters["actuators"] = CatalogueCount + 1;
    state.counters["price rows"] = PriceCount + 1;
}

/// The whole sizing run, its catalogue load included, on the kept connection as in the load.
void BM_SizeActuators(benchmark::State& state) {
    ResetProgramState();
    useCatalogue(static_cast<int>(state.range(0)));
    fixture::UseWholeCatalogueApplication(20, 3);
    SizeActuators();
    for (auto _ : state) SizeActuators();

    // Every copy of the sample prices its own models: no part goes without its price row.
    int passed = 0;
    int unpriced = 0;
    const std::vector<SizingResult> results(Results.begin(), Results.begin() + ResultCount + 1);
    for (const SizingResult& result : results) {
        passed += result.Passed ? 1 : 0;
        CurrentResult = result;
        BuildConfigString(result.CatalogueIndex);
        for (int i = 0; i <= AppData.LastPart; ++i) {
            const PartLine& line = AppData.PartLines[std::size_t(i)];
            unpriced += line.Description == QLatin1String("Price not in catalogue") ? 1 : 0;
        }
    }
    state.counters["results"] = static_cast<double>(results.size());
    state.counters["passed"] = passed;
    state.counters["unpriced parts"] = unpriced;
}

BENCHMARK(BM_KeyCatalogue)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadCatalogue)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SizeActuators)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
