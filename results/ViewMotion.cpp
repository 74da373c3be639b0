#include "results/ViewMotion.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/Common.h"
#include "core/NumberText.h"
#include "core/State.h"
#include "results/controls/CenterForm.h"
#include "results/controls/Charts.h"

namespace veldrin {

ViewMotion::ViewMotion(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("ViewMotion"));
    setWindowTitle(QStringLiteral("Motion Data"));

    Profile = new XYChart(this);
    Profile->setObjectName(QStringLiteral("Profile"));
    Profile->setMinimumSize(560, 360);
    PACycle = new QLabel(
        QStringLiteral("Add 0.2 second for every motion to take in account valve response,etc"),
        this);
    PACycle->setObjectName(QStringLiteral("PACycle"));
    Done = new QPushButton(QStringLiteral("Done"), this);
    Done->setObjectName(QStringLiteral("Done"));

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(PACycle, 1);
    bottom->addWidget(Done);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Profile, 1);
    layout->addLayout(bottom);

    connect(Done, &QPushButton::clicked, this, &ViewMotion::Done_Click);

    Form_Load();
}

ViewMotion::~ViewMotion() = default;

std::vector<ChartRow> ViewMotion::ChartTable(const CandidateCurve& curve) {
    const int last = std::min({curve.RowCount, static_cast<int>(curve.Time.size()) - 1,
                               static_cast<int>(curve.Velocity.size()) - 1});
    std::vector<ChartRow> table;
    float elapsed = 0;  // the rounded durations of the rows before, in seconds
    for (int i = 0; i <= last; ++i) {
        const double duration = Round(curve.Time[static_cast<std::size_t>(i)], 4);
        const double velocity = Round(curve.Velocity[static_cast<std::size_t>(i)], 4);
        table.push_back({QStringLiteral("Dummy"), {elapsed + duration, velocity}});
        elapsed = static_cast<float>(elapsed + duration);
    }
    return table;
}

void ViewMotion::Form_Load() {
    FormLoading = true;
    CenterForm(*this);

    // The motion table of the clicked result; none (an empty chart) when CurSegment names no
    // current result.
    std::vector<ChartRow> table;
    if (const SizingResult* clicked = CurSegmentResult()) {
        const auto row = static_cast<std::size_t>(clicked->CatalogueIndex);
        if (clicked->CatalogueIndex >= 0 && row < CandidateCurves.size()) {
            table = ChartTable(CandidateCurves[row]);
        }
    }
    // The designed vertical title is in in/s; in Metric the chart shows mm/s.
    const bool metric = Settings.UnitSystem == QLatin1String("Metric");
    Profile->setAxisTitles(QStringLiteral("Time (s)"), metric ? QStringLiteral("Velocity (mm/s)")
                                                              : QStringLiteral("Velocity (in/s)"));
    Profile->setRows(std::move(table));

    FormLoading = false;
}

void ViewMotion::Done_Click() { accept(); }

}  // namespace veldrin
