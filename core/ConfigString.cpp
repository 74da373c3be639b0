#include "core/ConfigString.h"

#include <algorithm>
#include <array>

#include "core/Common.h"
#include "core/NumberText.h"
#include "core/State.h"

namespace veldrin {
namespace {

const QString AnySelector = QStringLiteral("ANY");

bool isMetric() { return Settings.UnitSystem == QLatin1String("Metric"); }
bool isEnglish() { return Settings.UnitSystem == QLatin1String("English"); }

/// A piece that stands for one part: its letters and a blank, priced once.
void addPiece(QString& code, const QString& letters, const QString& part, const QString& selector) {
    code += letters;
    code += u' ';
    AddPart(part, selector, 0);
}

/// A counted piece: the letters, the count and a blank, priced n times; nothing for n <= 0.
void addCounted(QString& code, const QString& letters, const QString& selector, int n) {
    if (n <= 0) return;
    code += letters;
    code += NumberText(n);
    code += u' ';
    AddPart(letters, selector, static_cast<float>(n));
}

/// The carrier distance entered by the user, in inches.
float userDistance(float distance) { return isMetric() ? MmToIn(distance) : distance; }

}  // namespace

void AddPart(const QString& Code, const QString& Selector, float Quantity) {
    if (!PriceLookup.builtFrom(Prices, PriceCount)) PriceLookup.rebuild(Prices, PriceCount);
    const int row = PriceLookup.find(Code, Selector);

    ApplicationData& a = AppData;
    ++a.LastPart;
    GrowToLast(a.PartLines, a.LastPart);
    PartLine& line = a.PartLines[static_cast<std::size_t>(a.LastPart)];

    const float unitPrice = row >= 0 ? Prices[static_cast<std::size_t>(row)].Price : 0.0f;
    line.Description = row >= 0 ? Prices[static_cast<std::size_t>(row)].Description
                                : QStringLiteral("Price not in catalogue");
    if (Quantity > 0) {
        line.PartCode = Code + NumberText(Quantity);
        line.ExtPrice = static_cast<float>(double{Quantity} * unitPrice);
    } else {
        line.PartCode = Code;
        line.ExtPrice = unitPrice;
    }
    CurrentResult.IndividualPrice += line.ExtPrice;
}

QString AddSwitchParts() {
    const ApplicationData& a = AppData;
    if (a.LastSwitch < 0) return {};
    if (CurrentResult.CallOutMagnet) AddPart(QStringLiteral("MAGNET"), AnySelector, 0);

    // Part codes by switch type (rows) and lead type (columns), in the order of the code.
    static const std::array<std::array<QString, 2>, 5> codes = {{
        {QStringLiteral("BT"), QStringLiteral("BM")},  // reed switch form C
        {QStringLiteral("RT"), QStringLiteral("RM")},  // reed switch form A
        {QStringLiteral("CT"), QStringLiteral("CM")},  // AC triac
        {QStringLiteral("KT"), QStringLiteral("KM")},  // Hall-effect sinking
        {QStringLiteral("TT"), QStringLiteral("TM")},  // Hall-effect sourcing
    }};
    std::array<std::array<int, 2>, 5> counts{};
    for (int i = 0; i <= a.LastSwitch; ++i) {
        const SwitchEntry& entry = a.SwitchEntries[static_cast<std::size_t>(i)];
        if (entry.SwitchType >= 0 && entry.SwitchType < 5 && entry.LeadType >= 0 &&
            entry.LeadType < 2) {
            ++counts[static_cast<std::size_t>(entry.SwitchType)]
                    [static_cast<std::size_t>(entry.LeadType)];
        }
    }
    QString text;
    for (std::size_t type = 0; type < codes.size(); ++type) {
        for (std::size_t lead = 0; lead < 2; ++lead) {
            addCounted(text, codes[type][lead], AnySelector, counts[type][lead]);
        }
    }
    return text;
}

QString BuildConfigString(int CatIndex) {
    const CatalogueActuator& r = Catalogue[static_cast<std::size_t>(CatIndex)];
    SizingResult& c = CurrentResult;
    ApplicationData& a = AppData;

    a.LastPart = -1;
    QString code;
    code.reserve(96);  // a fully optioned code, without growing
    code += r.Series;

    if (a.MetricActuator != 0) {
        code += c.AllowParallel && !a.TaperedPorts ? QStringLiteral("MM") : QStringLiteral("M");
    }

    // Dual 180 carriers are priced by rows of their own: the model name followed by "D".
    const QString& model = c.Actuator;
    QString selector = model;
    if (c.Carrier == 2 || c.Carrier == 3) {
        code += u'D';
        selector += u'D';
    } else if (c.Carrier == 4) {
        code += u'L';
    }

    // Base and model digits: the two characters after the series in the model name, whatever
    // the carrier.
    const QStringView digits = QStringView(r.Model).mid(r.Series == QLatin1String("JQ") ? 2 : 3, 2);
    AddPart(c.Carrier == 4 ? QStringLiteral("L") : QStringLiteral("BASE"), selector, 0);
    code += digits;
    code += u' ';

    // Stroke in inches, with what the adjustable shocks add; priced per inch.
    const int addingShocks = std::max(a.AdjShockQty, 0);
    const float strokeIn = isMetric() ? MmToIn(a.Stroke) : a.Stroke;
    const float stroke =
        static_cast<float>(addingShocks * double{r.ShockAddedStroke} + double{strokeIn});
    code += u"SK";
    code += FormatNumber(stroke, QStringLiteral("#####0.000 "));
    AddPart(QStringLiteral("SK"), selector, stroke);
    c.AddedStroke = addingShocks > 0 ? r.ShockAddedStroke : 0.0f;

    if (c.Proximity != 1) {
        addCounted(code, QStringLiteral("NP"), selector, a.SinkProxQty);
        addCounted(code, QStringLiteral("PN"), selector, a.SourceProxQty);
    }

    code += AddSwitchParts();

    const bool noSwitch = a.LastSwitch < 0;
    const QString magnet = QStringLiteral("MAGNET");
    switch (a.MagnetType) {
        case 1:  // single reed magnet
            if (noSwitch && c.CallOutMagnet) addPiece(code, "BT0", magnet, AnySelector);
            break;
        case 2:  // single Hall magnet
            if (noSwitch && c.CallOutMagnet) addPiece(code, "KT0", magnet, AnySelector);
            break;
        case 3:  // dual reed magnets
            if (noSwitch) addPiece(code, "BT0", magnet, AnySelector);
            addPiece(code, "MDR", "MDR", AnySelector);
            break;
        case 4:  // dual Hall magnets
            if (noSwitch) addPiece(code, "KT0", magnet, AnySelector);
            addPiece(code, "MDH", "MDH", AnySelector);
            break;
        default:
            break;
    }

    addCounted(code, QStringLiteral("FM"), selector, a.FootMountQty);
    if (a.FloatMountChosen == 1) addPiece(code, "FL", "FL", model);
    if (c.AllowMount) addCounted(code, QStringLiteral("MP"), selector, a.MountPlateQty);
    if (c.AllowTS) addCounted(code, QStringLiteral("TS"), selector, a.TubeSupportQty);

    if (a.RigidShockQty > 0 || (a.AdjShockQty > 0 && !a.ShockNone)) {
        // The dual 180 ZR3 comes with its shock stops.
        const bool dualZR3 = r.Series == QLatin1String("ZR3") && (c.Carrier == 2 || c.Carrier == 3);
        if (!dualZR3 && c.NeedShockKit) AddPart(QStringLiteral("SHOCKSTOP"), model, 0);
        if (a.ShockLightHeavy) {
            const bool light = c.ShockSelected.contains(QLatin1String("-1"));
            addCounted(code, light ? QStringLiteral("SL") : QStringLiteral("SH"), model,
                       a.RigidShockQty);
            addCounted(code, light ? QStringLiteral("AL") : QStringLiteral("AH"), model,
                       a.AdjShockQty);
        } else if (a.ShockHardwareOnly) {
            addCounted(code, QStringLiteral("SD"), model, a.RigidShockQty);
            addCounted(code, QStringLiteral("AD"), model, a.AdjShockQty);
        }
    }

    addCounted(code, QStringLiteral("TN"), model, a.ExtraTNutQty);

    // Carriers spaced apart need the distance as extra stroke, priced on an SK line of its own.
    if ((c.Carrier == 1 || c.Carrier == 3) && (isEnglish() || isMetric())) {
        const bool useDefault = c.Carrier == 1 ? a.AuxUseDefaultDist : a.DualUseDefaultDist;
        const float entered = c.Carrier == 1 ? a.AuxCarrierDist : a.DualCarrierDist;
        const float distance = useDefault ? c.AuxCarrierDefaultDist : userDistance(entered);
        const QString letters =
            c.Carrier == 1 && !a.AuxWithPiston ? QStringLiteral("DO") : QStringLiteral("DW");
        code += letters + FormatNumber(distance, QStringLiteral("##0.0## "));
        AddPart(letters, selector, 0);
        AddPart(QStringLiteral("SK"), selector, distance);
        if (c.Carrier == 1) {
            // The auxiliary carrier's distance line shows the distance itself. AddPart adds a
            // line also without a price row, so the last line is this distance's own SK line.
            PartLine& line = a.PartLines[static_cast<std::size_t>(a.LastPart)];
            line.PartCode = FormatNumber(distance, QStringLiteral(".0##"));
            line.Description = isEnglish()
                                   ? QStringLiteral("Center to Center Carrier Distance")
                                   : QStringLiteral("Center to Center Carrier Distance in inches");
        }
    }

    if (a.SingleEndPort && c.AllowSingleEnd == 2) addPiece(code, "HD", "HD", selector);
    if (a.PortLeft && a.PortRight) {
        addPiece(code, "HDB", "HDB", selector);
    } else if (a.PortLeft) {
        addPiece(code, "HDL", "HDL", selector);
    } else if (a.PortRight) {
        addPiece(code, "HDR", "HDR", selector);
    }

    if (a.ModifiedStandard != 0) code += QStringLiteral("SPL ");
    return code;
}

}  // namespace veldrin
