/*
 * Builds the rating sheet's widgets and layout in the constructor, then fills them once through
 * Form_Load from CurrentResult, Settings and PrintMode. Form_Load sets the order code, the
 * one-based critical segment and the axis drawing. It fills the moment chart with the rows Mx, My
 * and Mz, and the load chart with Fz and, when the actuator has an Fy rating, Fy. Each row pairs
 * an application value with the matching actuator value. Chart titles follow the unit system and
 * language. ShowOrderCode, called after construction, overwrites the code that Form_Load put in
 * WhichActuator.
 */
#include "results/rezurActuatorSpecs.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "controls/CenterForm.h"
#include "controls/Charts.h"
#include "controls/FrenchCaptions.h"
#include "controls/ReportPrinter.h"
#include "core/LanguageText.h"
#include "core/NumberText.h"
#include "core/State.h"
#include "core/TextIds.h"
#include "results/MakerIdentityBlock.h"

namespace veldrin {
namespace {

// Gives the widget its object name as given, so it can be found by that name.
QLabel* Label(QWidget* parent, const char* name, const QString& text = QString()) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

QLabel* Picture(QWidget* parent, const char* name, const QString& file, QSize size) {
    QLabel* picture = Label(parent, name);
    // The drawing is rendered from the program's resources at the fixed size asked for, here 240
    // by 160 for both axis drawings.
    picture->setPixmap(QIcon(QStringLiteral(":/results/pictures/") + file).pixmap(size));
    return picture;
}

/// A small square in the colour of a chart column, for the colour key.
QLabel* Swatch(QWidget* parent, const char* name, int column) {
    QLabel* swatch = Label(parent, name);
    swatch->setFixedSize(14, 14);
    // The colour is taken from the chart itself: column 0 is the application value and column 1
    // the rating, so the key matches the bars.
    swatch->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid black;")
                              .arg(RatingBarChart::SeriesColour(column).name()));
    return swatch;
}

RatingBarChart* Chart(QWidget* parent, const char* name) {
    auto* chart = new RatingBarChart(parent);
    chart->setObjectName(QLatin1String(name));
    chart->setMinimumSize(360, 300);
    return chart;
}

/// A chart row of an application value and its rating, each as a whole number (a half to the
/// even neighbour).
ChartRow Rated(const char* label, float application, float rating) {
    // Both values are rounded the same way, e.g. an application value of 2.5 shows as 2 and a
    // rating of 3.5 as 4.
    return {QLatin1String(label), {Round(application), Round(rating)}};
}

}  // namespace

rezurActuatorSpecs::rezurActuatorSpecs(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("rezurActuatorSpecs"));
    setWindowTitle(QStringLiteral("Actuator Specifications"));

    myLogo = NewMakerLogo(this);
    WhichActuator = Label(this, "WhichActuator");
    WhichActuator->setAlignment(Qt::AlignCenter);
    // The order code can be selected and copied, not edited.
    WhichActuator->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Header = Label(this, "Header");
    Header->setAlignment(Qt::AlignRight | Qt::AlignTop);
    WorstAt = Label(this, "WorstAt", QStringLiteral("Worst Loading At Motion Profile#:"));
    AtSegment = Label(this, "AtSegment");

    Moments = Chart(this, "Moments");
    Moments->setChartTitle(QStringLiteral("Moments (inLb)"));
    Loads = Chart(this, "Loads");
    Loads->setChartTitle(QStringLiteral("Loads (Lbs)"));

    Others = Picture(this, "Others", QStringLiteral("Others.svg"), QSize(240, 160));
    Dual180 = Picture(this, "Dual180", QStringLiteral("Dual180.svg"), QSize(240, 160));

    ColorLegend = new QFrame(this);
    ColorLegend->setObjectName(QStringLiteral("ColorLegend"));
    ColorLegend->setFrameShape(QFrame::Box);
    Applbl = Label(ColorLegend, "Applbl", QStringLiteral("Application Values"));
    Actlbl = Label(ColorLegend, "Actlbl", QStringLiteral("Actuator's Maximum Rating"));
    auto* legend = new QGridLayout(ColorLegend);
    legend->addWidget(Swatch(ColorLegend, "AppColor", 0), 0, 0);
    legend->addWidget(Applbl, 0, 1);
    legend->addWidget(Swatch(ColorLegend, "ActColor", 1), 1, 0);
    legend->addWidget(Actlbl, 1, 1);

    Done = new QPushButton(QStringLiteral("Done"), this);
    Done->setObjectName(QStringLiteral("Done"));

    auto* top = new QHBoxLayout;
    top->addWidget(myLogo);
    top->addWidget(WhichActuator, 1);
    top->addWidget(Header);

    auto* worst = new QHBoxLayout;
    worst->addWidget(WorstAt);
    worst->addWidget(AtSegment);
    worst->addStretch(1);

    auto* charts = new QHBoxLayout;
    charts->addWidget(Moments, 1);
    charts->addWidget(Loads, 1);

    // The two axis drawings share one place: one of them shows.
    auto* bottom = new QGridLayout;
    bottom->addWidget(Others, 0, 0);
    bottom->addWidget(Dual180, 0, 0);
    bottom->addWidget(ColorLegend, 0, 1, Qt::AlignCenter);
    bottom->addWidget(Done, 0, 2, Qt::AlignRight | Qt::AlignBottom);
    // Only the legend's column stretches, so the legend stays centred and Done is pushed to the
    // right edge.
    bottom->setColumnStretch(1, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(worst);
    layout->addLayout(charts, 1);
    layout->addLayout(bottom);

    connect(Done, &QPushButton::clicked, this, &rezurActuatorSpecs::Done_Click);

    // Filled here, once: a later change to CurrentResult does not show until a new sheet is
    // created.
    Form_Load();
}

rezurActuatorSpecs::~rezurActuatorSpecs() = default;

// Works only after construction, because Form_Load has already set this label from the result's
// ConfigString.
void rezurActuatorSpecs::ShowOrderCode(const QString& code) { WhichActuator->setText(code); }

void rezurActuatorSpecs::Form_Load() {
    const SizingResult& r = CurrentResult;
    const bool metric = Settings.UnitSystem == QLatin1String("Metric");
    // Shown here and hidden again at the end when PrintMode is set.
    Done->setVisible(true);
    CenterForm(*this);

    if (FrenchLanguage()) {
        FrenchTexts french;
        ApplyFrenchCaptions(*this, rezurActuatorSpecsTexts, french);
        // The translated title gets the unit in brackets, e.g. in Metric the French loads text
        // followed by " (N)".
        Loads->setChartTitle(french.Text(rezurActuatorSpecsLoadsText) +
                             (metric ? QStringLiteral(" (N)") : QStringLiteral(" (Lbf)")));
    } else if (metric) {
        // The designed English title is in pounds; in Metric the chart shows newtons.
        Loads->setChartTitle(QStringLiteral("Loads (N)"));
    }

    // The dual 180 carriers, plain and auxiliary. The model name never tells: the carrier's "D"
    // goes into the order code only.
    const bool dual = r.Carrier == 2 || r.Carrier == 3;
    Others->setVisible(!dual);
    Dual180->setVisible(dual);

    // The result's own critical segment, one-based.
    AtSegment->setText(NumberText(r.CriticalSegment + 1));
    WhichActuator->setText(r.ConfigString);
    // Set after the captions, so in Metric this title replaces whichever moment title was there.
    if (metric) Moments->setChartTitle(QStringLiteral("Moments (Nm)"));

    // ActuatorValues holds the ratings in order Mx, My, Mz, Fy, Fz, so indexes 0 to 2 pair with
    // MomentValues and 3 and 4 with ForceValues 1 and 2; ForceValues[0] is not charted.
    Moments->setRows({Rated("Mx", r.MomentValues[0], r.ActuatorValues[0]),
                      Rated("My", r.MomentValues[1], r.ActuatorValues[1]),
                      Rated("Mz", r.MomentValues[2], r.ActuatorValues[2])});
    // An actuator without an Fy rating shows Fz only.
    std::vector<ChartRow> loads{Rated("Fz", r.ForceValues[2], r.ActuatorValues[4])};
    // A rating of exactly 0 leaves Fy out, so Fz stays the first and possibly only row.
    if (r.ActuatorValues[3] != 0)
        loads.push_back(Rated("Fy", r.ForceValues[1], r.ActuatorValues[3]));
    Loads->setRows(std::move(loads));

    // Done last, so the printed window image carries the page header and no button.
    if (PrintMode) {
        Done->hide();
        Header->setText(PrintHeaderText());
    }
}

// Closes the modal sheet with the Accepted result.
void rezurActuatorSpecs::Done_Click() { accept(); }

}  // namespace veldrin
