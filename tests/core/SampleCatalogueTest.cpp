// The database files of the program folder, as the build makes them from data/: the sample
// catalogue, the language texts and the stored-results queries.

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <algorithm>
#include <functional>
#include <set>

#include "core/Common.h"
#include "core/NumberText.h"
#include "core/PneumaticData.h"
#include "core/RezurBandandJQ.h"
#include "core/SizeActuators.h"
#include "core/State.h"
#include "tests/core/ProfileBuilders.h"

using namespace veldrin;

namespace {

class SampleCatalogueTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetProgramState();
        SetProgramFolder(QStringLiteral(VELDRIN_PROGRAM_DIR));
    }
    void TearDown() override { SetProgramFolder(QString()); }

    static void LoadAllSeries() {
        SeriesCodes = {"ZR2", "ZR3", "ZR4", "JQ", ""};
        DataAccess = std::make_unique<PneumaticData>();
        DataAccess->Rezur_Filter();
    }
};

// The first price row that the order code takes for a part: its code exact, its selector
// holding the model name asked with.
const PriceEntry* PriceRow(const QString& code, const QString& selector) {
    for (int i = 0; i <= PriceCount; ++i) {
        const PriceEntry& p = Prices[std::size_t(i)];
        if (p.PartCode == code && p.Selector.contains(selector)) return &p;
    }
    return nullptr;
}

// Whether a selector names the model itself, not only its dual 180 version.
bool NamesPlainModel(const QString& selector, const QString& model) {
    static const QRegularExpression word(QStringLiteral("[A-Z0-9]+D?"));
    for (const auto& match : word.globalMatch(selector)) {
        if (match.captured() == model) return true;
    }
    return false;
}

TEST_F(SampleCatalogueTest, TheCatalogueFilesOpenOnlyWithTheInstallationPassword) {
    for (const QString& file : {CatalogueFileName, StoredResultsFileName}) {
        try {
            Database::Open(ProgramFile(file));
            ADD_FAILURE() << file.toStdString() << " opened without password";
        } catch (const DbError& e) {
            EXPECT_EQ(e.Code(), DbErrorCode::NotADatabase);
        }
        EXPECT_NO_THROW(OpenProgramDatabase(file, true)) << file.toStdString();
    }
    EXPECT_NO_THROW(OpenProgramDatabase(LanguageFileName, false));
}

TEST_F(SampleCatalogueTest, LoadsWholeWithSeveralModelsOfEverySeries) {
    ASSERT_NO_THROW(LoadAllSeries());
    EXPECT_GE(CatalogueCount + 1, 18);
    std::map<QString, int> perSeries;
    std::set<QString> models;
    for (int i = 0; i <= CatalogueCount; ++i) {
        const CatalogueActuator& a = Catalogue[std::size_t(i)];
        ++perSeries[a.Series];
        EXPECT_TRUE(models.insert(a.Model).second) << a.Model.toStdString() << " twice";
        // The series code and a two-digit bore code: the order code takes those two digits.
        EXPECT_EQ(a.Model.size(), a.Series.size() + 2) << a.Model.toStdString();
        EXPECT_TRUE(a.Model.startsWith(a.Series));
        EXPECT_EQ(a.Model.right(2).toInt(), int(a.Bore * 10)) << a.Model.toStdString();
        EXPECT_GT(a.MaxStroke, 0);
        EXPECT_GT(a.CarrierWeight, 0);
        EXPECT_GT(a.FzCap, 0);
        EXPECT_GT(a.TubeInertia, 0);
    }
    for (const char* series : {"ZR2", "ZR3", "ZR4", "JQ"}) {
        EXPECT_GE(perSeries[QString::fromLatin1(series)], 3) << series;
    }
}

TEST_F(SampleCatalogueTest, CarrierOptionsBelongToTheirSeries) {
    LoadAllSeries();
    for (int i = 0; i <= CatalogueCount; ++i) {
        const CatalogueActuator& a = Catalogue[std::size_t(i)];
        const std::string m = a.Model.toStdString();
        EXPECT_EQ(a.NoDual180 != 1, a.Series == "ZR3") << m;
        EXPECT_EQ(a.NoLongCarrier != 1, a.Series == "ZR4") << m;
        EXPECT_EQ(a.NoAuxWithoutPiston != 1, a.Series == "ZR2" || a.Series == "JQ") << m;
        EXPECT_EQ(a.NoAuxWithoutPiston != 1, a.MinAuxDistNoPiston > 0) << m;
    }
}

// Every part the order code can ask for an actuator has its price row, found by the first-match
// rule with the selector the order code uses.
TEST_F(SampleCatalogueTest, EveryOfferedPartHasItsPriceRow) {
    LoadAllSeries();
    using Offer = std::function<bool(const CatalogueActuator&)>;
    struct Part {
        const char* Code;
        Offer Offered;
        bool Dual;  // also priced with the dual 180 selector (model & "D")
    };
    const Offer always = [](const CatalogueActuator&) { return true; };
    const Part parts[] = {
        {"BASE", always, true},
        {"SK", always, true},
        {"L", [](const auto& a) { return a.NoLongCarrier != 1; }, false},
        {"NP", [](const auto& a) { return a.Proximity != 1; }, true},
        {"PN", [](const auto& a) { return a.Proximity != 1; }, true},
        {"FM", [](const auto& a) { return a.FootMount != 1; }, true},
        {"FL", [](const auto& a) { return a.NoFloatMount != 1; }, false},
        {"MP", [](const auto& a) { return a.NoMountPlate != 1; }, true},
        {"TS", [](const auto& a) { return a.NoTubeSupport != 1; }, true},
        {"SHOCKSTOP", [](const auto& a) { return a.ShockKit == -1; }, false},
        {"SL", [](const auto& a) { return a.NoRigidShockMount != 1; }, false},
        {"SH", [](const auto& a) { return a.NoRigidShockMount != 1; }, false},
        {"SD", [](const auto& a) { return a.NoRigidShockMount != 1; }, false},
        {"AL", [](const auto& a) { return a.NoAdjShockMount != 1; }, false},
        {"AH", [](const auto& a) { return a.NoAdjShockMount != 1; }, false},
        {"AD", [](const auto& a) { return a.NoAdjShockMount != 1; }, false},
        {"TN", [](const auto& a) { return a.TNutOption == 0 || a.TNutOption == 2; }, false},
        {"DW", [](const auto& a) { return a.NoAuxWithPiston != 1; }, true},
        {"DO", [](const auto& a) { return a.NoAuxWithoutPiston != 1; }, false},
        {"HD", [](const auto& a) { return a.SingleEnd == 2; }, true},
        {"HDL", [](const auto& a) { return a.No4Port != 1; }, true},
        {"HDR", [](const auto& a) { return a.No4Port != 1; }, true},
        {"HDB", [](const auto& a) { return a.No4Port != 1; }, true},
    };
    for (int i = 0; i <= CatalogueCount; ++i) {
        const CatalogueActuator& a = Catalogue[std::size_t(i)];
        for (const Part& part : parts) {
            if (!part.Offered(a)) continue;
            const std::string what = a.Model.toStdString() + " " + part.Code;
            const PriceEntry* plain = PriceRow(part.Code, a.Model);
            ASSERT_NE(plain, nullptr) << what;
            EXPECT_TRUE(NamesPlainModel(plain->Selector, a.Model))
                << what << " takes the dual 180 row " << plain->Selector.toStdString();
            EXPECT_GT(plain->Price, 0) << what;
            if (part.Dual && a.NoDual180 != 1) {
                const PriceEntry* dual = PriceRow(part.Code, a.Model + "D");
                ASSERT_NE(dual, nullptr) << what << " D";
                EXPECT_GT(dual->Price, 0) << what << " D";
            }
        }
    }
    for (const char* code :
         {"MAGNET", "MDR", "MDH", "BT", "BM", "RT", "RM", "CT", "CM", "KT", "KM", "TT", "TM"}) {
        EXPECT_NE(PriceRow(code, "ANY"), nullptr) << code;
    }
}

TEST_F(SampleCatalogueTest, EveryShockFamilyHasLightAndHeavyShocks) {
    LoadAllSeries();
    std::set<QString> families;
    for (int i = 0; i <= CatalogueCount; ++i)
        families.insert(Catalogue[std::size_t(i)].ShockFamily);
    for (const QString& family : families) {
        bool light = false;
        bool heavy = false;
        for (int i = 0; i <= ShockCount; ++i) {
            const ShockEntry& s = ShockList[std::size_t(i)];
            if (s.Family != family) continue;
            // The order code tells a light duty shock by the "-1" in its name.
            const QString name = s.Family + NumberText(s.Size);
            (name.contains("-1") ? light : heavy) = true;
            EXPECT_GT(s.Col4, 0) << name.toStdString();
            EXPECT_GT(s.Col13, 0) << name.toStdString();
            EXPECT_LT(s.Col12, s.Col11) << name.toStdString();
            EXPECT_LT(s.Col10, s.Col9) << name.toStdString();
        }
        EXPECT_TRUE(light && heavy) << family.toStdString();
    }
}

// A sizing run picks each shock from its family's rows through an index of the run: for every
// actuator of the sample and moves from slow to fast with light to heavy loads, the index gives
// what the scan of the whole shock list gives.
TEST_F(SampleCatalogueTest, TheShockIndexOfARunPicksWhatTheScanPicks) {
    LoadAllSeries();
    Settings.UnitSystem = QStringLiteral("English");
    SetUnitLabels();
    AppData.Orientation = 1;
    AppData.CyclesPerHour = 300;
    Segments.clear();
    for (const float velocity : {2.0f, 10.0f, 25.0f, 50.0f, 90.0f}) {
        for (const float weight : {1.0f, 20.0f, 150.0f}) {
            ProfileSegment s;
            s.IsMotion = true;
            s.MaxVelocity = velocity;
            s.PortPressure = 80;
            s.LoadList = {fixture::Load(weight, 0, 0, 1)};
            s.LoadCount = 0;
            Segments.push_back(s);
        }
    }
    LastSegment = static_cast<int>(Segments.size()) - 1;

    const auto shockOf = [](int row, int seg) {
        Results.assign(1, SizingResult{});
        ResultCount = 0;
        Results[0].Bore = Catalogue[std::size_t(row)].Bore;
        SizeShockAbsorber(row, seg);
        return Results[0];
    };
    std::set<QString> picked;
    for (int row = 0; row <= CatalogueCount; ++row) {
        for (int seg = 0; seg <= LastSegment; ++seg) {
            const SizingResult scanned = shockOf(row, seg);
            const CandidateRun run;
            EXPECT_EQ(shockOf(row, seg), scanned)
                << Catalogue[std::size_t(row)].Model.toStdString() << " segment " << seg;
            picked.insert(scanned.ShockSelected);
        }
    }
    // Real picks among them, not only "None" and "Failed".
    EXPECT_GT(picked.size(), 4u);
}

// A sizing run works the profile out once, in its first candidate test, for all its candidates:
// every actuator of the sample with every carrier, tested in one run, gets what it gets tested
// alone, and the profile's computed values are written back the same, in both unit systems.
TEST_F(SampleCatalogueTest, ARunTestsEveryCandidateAsItIsTestedAlone) {
    LoadAllSeries();
    for (const char* units : {"English", "Metric"}) {
        SCOPED_TRACE(units);
        Settings.UnitSystem = QString::fromLatin1(units);
        SetUnitLabels();
        const bool metric = Settings.UnitSystem == QLatin1String("Metric");
        const float in = metric ? 25.4f : 1.0f;        // a length of 1 in
        const float lb = metric ? 0.45359f : 1.0f;     // a weight of 1 lb
        const float pressure = metric ? 5.5f : 80.0f;  // bar or psi
        AppData.Orientation = 4;
        AppData.InclineAngle = 20;
        AppData.CyclesPerHour = 300;
        AppData.Stroke = 30 * in;
        const std::vector<LoadElement> loads = {fixture::Load(4 * lb, 1 * in, 2 * in, 3 * in, 80),
                                                fixture::Force(2, 1, 1, 0, 1 * in, 1 * in)};
        std::vector<ProfileSegment> profile = {
            fixture::MoveByTime(10 * in, 1, pressure),
            fixture::Dwell(0.5f, pressure),
            fixture::MoveBySpeed(-8 * in, 20 * in, pressure, 0),
            fixture::MoveByTime(6 * in, 0.9f, pressure, 2, 0.2f),
            fixture::MoveBySpeed(-4 * in, 25 * in, pressure, 2, 1 * in),
            fixture::Piece(0.4f, 15 * in, 3 * in, 40 * in),
            fixture::Piece(0.2f, 10 * in, 3 * in),
        };
        // In Metric also a move too short to be one: the profile is not valid.
        if (metric) profile.push_back(fixture::MoveByTime(3 * in, 0.005f, pressure));
        for (ProfileSegment& s : profile) {
            s = fixture::With(s, loads);
            s.PortPressure = pressure;
        }

        const auto tested = [](int row, int carrier) {
            Results.assign(1, SizingResult{});
            ResultCount = 0;
            InitResult();
            DescribeCandidate(row, carrier);
            TestCandidate(row, carrier);
            return std::make_pair(Results[0], CandidateCurves.at(std::size_t(row)));
        };
        Segments = profile;
        LastSegment = static_cast<int>(Segments.size()) - 1;
        std::vector<std::pair<SizingResult, CandidateCurve>> alone;
        for (int row = 0; row <= CatalogueCount; ++row) {
            for (int carrier = 0; carrier < 5; ++carrier) alone.push_back(tested(row, carrier));
        }
        const std::vector<ProfileSegment> writtenBack = Segments;

        Segments = profile;
        const CandidateRun run;
        std::size_t i = 0;
        for (int row = 0; row <= CatalogueCount; ++row) {
            for (int carrier = 0; carrier < 5; ++carrier) {
                EXPECT_EQ(tested(row, carrier), alone[i++])
                    << Catalogue[std::size_t(row)].Model.toStdString() << " carrier " << carrier;
            }
        }
        EXPECT_EQ(Segments, writtenBack);
        // Passes and failures of the load tests among them; in Metric none passes.
        const auto count = [&alone](auto is) {
            return std::count_if(alone.begin(), alone.end(),
                                 [&](const auto& r) { return is(r.first); });
        };
        EXPECT_EQ(count([](const SizingResult& r) { return r.Passed; }) > 0, !metric);
        EXPECT_GT(count([](const SizingResult& r) {
                      return r.LoadFactorMessage.startsWith(QLatin1String("Failed"));
                  }),
                  0);
    }
}

// Each stored query of the three files is a single reading statement that runs.
TEST_F(SampleCatalogueTest, EveryStoredQueryRuns) {
    struct File {
        const QString& Name;
        bool Password;
        QStringList Queries;
    };
    const File files[] = {
        {LanguageFileName, false, {"Language Table Query", "Pricing Table Query"}},
        {CatalogueFileName, true, {"ElPrices Query"}},
        {StoredResultsFileName, true, {"SpecificSized", "TempStorageQuery", "ElPrices Query"}},
    };
    for (const File& file : files) {
        auto db = OpenProgramDatabase(file.Name, file.Password);
        EXPECT_EQ(db->QueryDefNames(), file.Queries) << file.Name.toStdString();
        for (const QString& name : db->QueryDefNames()) {
            auto q = db->QueryDefs(name);
            for (const QString& parameter : q->ParameterNames()) q->SetParameter(parameter, {});
            EXPECT_NO_THROW(q->OpenRecordset()) << name.toStdString();
        }
    }

    // The stored results read back with the columns of the table: 67, and the 10 that let a
    // result read back whole.
    auto catalogue = OpenProgramDatabase(CatalogueFileName, true);
    const QStringList columns = catalogue->OpenTable("TempStorage")->FieldNames();
    EXPECT_EQ(columns.size(), 77);
    auto results = OpenProgramDatabase(StoredResultsFileName, true);
    auto one = results->QueryDefs("SpecificSized");
    one->SetParameter("NeedThis", 1);
    EXPECT_EQ(one->OpenRecordset()->FieldNames(), columns);

    auto price = results->QueryDefs("ElPrices Query");
    price->SetParameter("actuatorchosen", QStringLiteral("ZR315D"));
    price->SetParameter("OptionChosen", QStringLiteral("BASE"));
    auto rows = price->OpenRecordset();
    ASSERT_FALSE(rows->Eof());
    EXPECT_EQ(rows->Fields(0).ToText(), "ZR315D");
    EXPECT_GT(rows->Fields(2).ToSingle(), 0);
}

}  // namespace
