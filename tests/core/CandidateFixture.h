#pragma once
// A small application and catalogue in memory for the tests of the candidate test: one catalogue
// row with round ratings, one shock family, the result being built initialised as the sizing run
// initialises it.

#include <gtest/gtest.h>

#include <vector>

#include "core/Common.h"
#include "core/RezurBandandJQ.h"
#include "core/RezurStruct.h"
#include "core/State.h"
#include "tests/core/ProfileBuilders.h"

namespace veldrin::fixture {

inline CatalogueActuator SampleRow() {
    CatalogueActuator r;
    r.Model = QStringLiteral("ZR3015");
    r.Series = QStringLiteral("ZR3");
    r.Bore = 1.5f;  // in: port loss coefficient 0.002
    r.CushionEnergy = 50;
    r.LoadFactorLimit = 1.5f;
    r.MxCap = 100;
    r.MyCap = 200;
    r.MzCap = 300;
    r.FzCap = 400;
    r.FyCap = 250;
    r.MxCapDual = 150;
    r.MyCapDual = 350;
    r.MzCapDual = 450;
    r.FzCapDual = 500;
    r.FyCapDual = 320;
    r.WeightPerLength = 0.1f;
    r.BaseWeight = 2.0f;
    r.WeightPerLengthDual = 0.15f;
    r.BaseWeightDual = 3.0f;
    r.TubeInertia = 0.05;
    r.MinAuxDist = 4.0f;
    r.MinAuxDistNoPiston = 5.0f;
    r.FrictionPressure = 5.0f;
    r.FrictionAuxPiston = 6.0f;
    r.FrictionAuxNoPiston = 7.0f;
    r.FrictionAuxDual = 8.0f;
    r.MaxStroke = 120;
    r.ShockFamily = QStringLiteral("SA");
    r.TNutOption = 0;
    r.MyCapLong = 260;
    r.MzCapLong = 360;
    r.MzFactorAux = 40;
    r.CushionLength = 0.75f;
    r.CarrierWeight = 1.0f;
    return r;
}

/// A shock row that fits a wide range of moves; tests narrow one bound at a time.
inline ShockEntry WideShock(int size) {
    ShockEntry s;
    s.Family = QStringLiteral("SA");
    s.Size = size;
    s.Col4 = 0.5f;   // stroke, in
    s.Col5 = 1e6f;   // largest energy per cycle
    s.Col6 = 0;      // smallest energy per cycle
    s.Col7 = 1e9f;   // largest energy per hour
    s.Col8 = 1e4f;   // largest propelling force
    s.Col9 = 1e5f;   // effective weight upper bound
    s.Col10 = 0;     // effective weight lower bound
    s.Col11 = 1000;  // impact velocity upper bound
    s.Col12 = 0;     // impact velocity lower bound
    s.Col13 = 0.8f;  // stopping force factor
    return s;
}

/// The result being built, as the sizing run's initialisation leaves it.
inline SizingResult FreshResult(const CatalogueActuator& row, int carrier) {
    SizingResult r;
    r.PeakVelocity = 1.0f;
    r.SizingRange = QStringLiteral("Passed Sizing Range");
    r.AuxPiston = AppData.AuxWithPiston;
    r.Passed = true;
    r.StrokeLength = QStringLiteral("Passed Stroke Length");
    r.Pressure = QStringLiteral("Passed System Pressure");
    r.Force[1] = QStringLiteral("Passed Force in Y");
    r.Force[2] = QStringLiteral("Passed Force in Z");
    r.AuxCarrierError = QStringLiteral("Passed Aux Carrier Test");
    r.AllowTNuts = 1;
    r.AllowSingleEnd = 1;
    r.Moment = {QStringLiteral("Passed Moment in X"), QStringLiteral("Passed Moment in Y"),
                QStringLiteral("Passed Moment in Z")};
    r.LoadFactorMessage = QStringLiteral("Passed Load Factor");
    r.ShockSelected = QStringLiteral("None");
    r.ShockMountError = QStringLiteral("Passed");
    r.CushionMountError = QStringLiteral("Passed");
    r.Actuator = row.Model;
    r.Carrier = carrier;
    r.Bore = row.Bore;
    return r;
}

/// Program state for one English application on the sample row, no segment yet.
class CandidateTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetProgramState();
        UseUnits("English");
        AppData.Orientation = 1;
        AppData.Stroke = 24;
        AppData.CyclesPerHour = 100;
        AppData.DeflectionLimit = 0.015f;
        AppData.AuxWithPiston = true;
        AppData.AuxUseDefaultDist = true;
        AppData.DualUseDefaultDist = true;
        Catalogue = {SampleRow()};
        CatalogueCount = 0;
        ShockList = {WideShock(1)};
        ShockCount = 0;
    }

    static void UseUnits(const char* system) {
        Settings.UnitSystem = QString::fromLatin1(system);
        SetUnitLabels();
    }

    static void SetProfile(std::vector<ProfileSegment> segments) {
        Segments = std::move(segments);
        LastSegment = static_cast<int>(Segments.size()) - 1;
    }

    /// Starts a fresh result for catalogue row 0 and the carrier, and tests it.
    static SizingResult& Run(int carrier = 0) {
        Results = {FreshResult(Catalogue.at(0), carrier)};
        ResultCount = 0;
        TestCandidate(0, carrier);
        return Results.at(0);
    }
};

}  // namespace veldrin::fixture
