#include "shell/PageTable.h"

#include <QWidget>
#include <algorithm>

#include "core/State.h"

// Step 0: units.
#include "shell/PASelect.h"
// Step 10: series, carriers, orientation and stroke.
#include "profile/RezurLoadOrient.h"
// Step 20: motion profile.
#include "profile/AllAdvPrf.h"
// Step 30: results.
#include "results/RezurResults.h"

// Step 40: accessories.
#include "results/RezurAcc.h"

// Step 45: switches.
#include "results/RezurSwitches.h"

// Step 80: quote report.
#include "results/AllReport.h"

// Step 90: data report.
#include "results/AllData.h"

// Step 100: motion report.
#include "results/PrintMotion.h"

// Step 110: loads report.
#include "results/PrintLoads.h"

namespace veldrin {

PageTable::PageTable()
    : m_entries{
          // Step 0: units.
          {QStringLiteral("PASelect"), UnitsStep, MakePage<PASelect>},
          // Step 10: series, carriers, orientation and stroke.
          {QStringLiteral("RezurLoadOrient"), OrientationStep, MakePage<RezurLoadOrient>},
          // Step 20: motion profile.
          {QStringLiteral("AllAdvPrf"), ProfileStep, MakePage<AllAdvPrf>},
          // Step 30: results.
          {QStringLiteral("RezurResults"), ResultsStep, MakePage<RezurResults>},
          // Step 40: accessories.
          {QStringLiteral("RezurAcc"), AccessoryStep, MakePage<RezurAcc>},
          // Step 45: switches.
          {QStringLiteral("RezurSwitches"), SwitchStep, MakePage<RezurSwitches>},
          // Step 80: quote report.
          {QStringLiteral("AllReport"), QuoteStep, MakePage<AllReport>},
          // Step 90: data report.
          {QStringLiteral("AllData"), DataStep, MakePage<AllData>},
          // Step 100: motion report.
          {QStringLiteral("PrintMotion"), MotionReportStep, MakePage<PrintMotion>},
          // Step 110: loads report.
          {QStringLiteral("PrintLoads"), LoadsReportStep, MakePage<PrintLoads>},
      } {}

void PageTable::Register(PageEntry entry) {
    auto same = std::find_if(m_entries.begin(), m_entries.end(),
                             [&](const PageEntry& e) { return e.Name == entry.Name; });
    if (same != m_entries.end()) {
        *same = std::move(entry);
    } else {
        m_entries.push_back(std::move(entry));
    }
}

const PageEntry* PageTable::Find(const QString& name) const {
    for (const PageEntry& e : m_entries) {
        if (e.Name == name && e.Create) return &e;
    }
    return nullptr;
}

const PageEntry* PageTable::Find(int stepCode) const {
    for (const PageEntry& e : m_entries) {
        if (e.StepCode == stepCode && e.Create) return &e;
    }
    return nullptr;
}

}  // namespace veldrin
