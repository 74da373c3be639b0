/*
 * Builds and fills the controls that the motion and loads report pages share. The constructor
 * creates the controls as children of the page and installs the page's layout, so it runs once per
 * page, before the other calls that use the pointers it sets. ShowChart fills the chart from
 * CurrentResult, and ShowPrintHeader sets the header only in print mode. CompleteLayout forces the
 * pending layout before printing. ColumnTitleTexts gives the grid's column titles in the page's
 * language.
 */
#include "results/MotionReportPage.h"

#include <QChart>
#include <QGraphicsLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "controls/Charts.h"
#include "controls/ReportGrid.h"
#include "controls/ReportPrinter.h"
#include "core/LanguageText.h"
#include "core/State.h"
#include "core/TextIds.h"
#include "results/MakerIdentityBlock.h"
#include "results/ViewMotion.h"

namespace veldrin {

MotionReportParts::MotionReportParts(QWidget& page, const char* gridName, const char* heading) {
    // Unlike the quote report's block, this one has no products line.
    auto* maker = new MakerIdentityBlock(MakerIdentityBlock::ProductsLine::Omitted, &page);
    Header = new QLabel(&page);
    Header->setObjectName(QStringLiteral("Header"));
    Header->setAlignment(Qt::AlignRight | Qt::AlignTop);

    Motionlbl = new QLabel(QString::fromUtf8(heading), &page);
    Motionlbl->setObjectName(QStringLiteral("Motionlbl"));
    Motionlbl->setAlignment(Qt::AlignCenter);
    QFont bold = Motionlbl->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.2);
    Motionlbl->setFont(bold);

    Profile = new XYChart(&page);
    Profile->setObjectName(QStringLiteral("Profile"));
    Profile->setMinimumHeight(260);

    Grid = new ReportGrid(&page);
    Grid->setObjectName(QLatin1String(gridName));
    Grid->setMinimumHeight(120);

    auto* top = new QHBoxLayout;
    top->addWidget(maker, 0, Qt::AlignTop);
    top->addStretch(1);
    top->addWidget(Header, 0, Qt::AlignTop);

    // Giving the page to the layout makes it the page's layout, which CompleteLayout later reaches
    // through page.layout().
    auto* layout = new QVBoxLayout(&page);
    layout->addLayout(top);
    layout->addSpacing(8);
    layout->addWidget(Motionlbl);
    // Spare height is split two to three between the chart and the grid, within their minimum
    // heights of 260 and 120.
    layout->addWidget(Profile, 2);
    layout->addWidget(Grid, 3, Qt::AlignHCenter);
}

void MotionReportParts::ShowChart(FrenchTexts* french) const {
    Profile->setRows(ViewMotion::ChartTable(CurrentResult.Curve));
    ViewMotion::SetAxisTitles(*Profile, french);
}

void MotionReportParts::ShowPrintHeader() const {
    if (PrintMode) Header->setText(PrintHeaderText());
}

void MotionReportParts::CompleteLayout(QWidget& page) const {
    // The page is laid out first, so the chart already has its final size when its own layout is
    // activated.
    page.layout()->activate();
    Profile->chart()->layout()->activate();
}

QStringList ColumnTitleTexts(std::span<const TextId> titles, FrenchTexts* french) {
    QStringList texts;
    // A null `french` means English; titles keep their order, so the list matches `titles` one for
    // one.
    for (const TextId& title : titles) texts << (french ? french->Text(title) : EnglishText(title));
    return texts;
}

}  // namespace veldrin
