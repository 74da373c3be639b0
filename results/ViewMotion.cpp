/*
 * Builds the modal motion chart and fills it once. The constructor lays out the chart, the note
 * and Done, then calls Form_Load. Form_Load takes the result CurSegmentResult returns, turns its
 * curve into chart rows through ChartTable, and titles the axes through SetAxisTitles in French or
 * English. FormLoading is set only while this fill runs.
 */
#include "results/ViewMotion.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "controls/CenterForm.h"
#include "controls/Charts.h"
#include "controls/FrenchCaptions.h"
#include "core/Common.h"
#include "core/LanguageText.h"
#include "core/NumberText.h"
#include "core/State.h"
#include "core/TextIds.h"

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

    // Form_Load runs last because it writes to Profile, and the French captions find the controls
    // by object name.
    Form_Load();
}

ViewMotion::~ViewMotion() = default;

std::vector<ChartRow> ViewMotion::ChartTable(const CandidateCurve& curve) {
    // The last row read is the smallest of RowCount and the last index of each array, so neither
    // vector is read past its end. For example, RowCount 5, four times and six velocities give
    // last 3, which is four rows. An empty array or a negative RowCount gives -1 and an empty
    // table.
    const int last = std::min({curve.RowCount, static_cast<int>(curve.Time.size()) - 1,
                               static_cast<int>(curve.Velocity.size()) - 1});
    std::vector<ChartRow> table;
    float elapsed = 0;  // the rounded durations of the rows before, in seconds
    for (int i = 0; i <= last; ++i) {
        // Each duration is rounded before it is added, so x is the row's end time. For example,
        // durations 0.5 and 0.25 give x values 0.5 and 0.75.
        const double duration = Round(curve.Time[static_cast<std::size_t>(i)], 4);
        const double velocity = Round(curve.Velocity[static_cast<std::size_t>(i)], 4);
        // XYChart::rebuild plots only Values[0] and Values[1], so this label never shows.
        table.push_back({QStringLiteral("Dummy"), {elapsed + duration, velocity}});
        // The running sum is narrowed to float after every row, so x values carry single-precision
        // rounding.
        elapsed = static_cast<float>(elapsed + duration);
    }
    return table;
}

void ViewMotion::SetAxisTitles(XYChart& chart, FrenchTexts* french) {
    // The French velocity title takes its unit from Units.VelocityUnit. The English title picks
    // its unit from the unit system instead.
    if (french) {
        chart.setAxisTitles(
            french->Text(ViewMotionTimeAxisText) + QStringLiteral(" (s)"),
            french->Text(ViewMotionVelocityAxisText) + QLatin1Char(' ') + Units.VelocityUnit);
        return;
    }
    // The designed vertical title is in in/s; in Metric the chart shows mm/s.
    const bool metric = Settings.UnitSystem == QLatin1String("Metric");
    chart.setAxisTitles(EnglishText(ViewMotionTimeAxisText) + QStringLiteral(" (s)"),
                        EnglishText(ViewMotionVelocityAxisText) +
                            (metric ? QStringLiteral(" (mm/s)") : QStringLiteral(" (in/s)")));
}

void ViewMotion::Form_Load() {
    FormLoading = true;
    CenterForm(*this);

    // The clicked result's own motion table; none (an empty chart) when CurSegment names no
    // current result.
    const SizingResult* clicked = CurSegmentResult();
    Profile->setRows(clicked ? ChartTable(clicked->Curve) : std::vector<ChartRow>{});

    // One FrenchTexts object serves both the axis titles and the captions of the ViewMotionTexts
    // table.
    if (FrenchLanguage()) {
        FrenchTexts french;
        SetAxisTitles(*Profile, &french);
        ApplyFrenchCaptions(*this, ViewMotionTexts, french);
    } else {
        SetAxisTitles(*Profile, nullptr);
    }

    // Form_Load has no early return, so the flag is always cleared.
    FormLoading = false;
}

void ViewMotion::Done_Click() { accept(); }

}  // namespace veldrin
