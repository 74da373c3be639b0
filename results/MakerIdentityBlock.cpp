/*
 * Builds the maker's identity block shown at the top of report pages. The constructor reads the
 * installation's maker texts once through Maker(), turns each into a selectable plain report label
 * with Line, and stacks them beside the program's logo. Joined merges texts that share a row and
 * drops the empty ones. The constructor's argument decides whether the products line is added.
 */
#include "results/MakerIdentityBlock.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QStringList>
#include <QVBoxLayout>

#include "core/Installation.h"
#include "results/ReportPages.h"

namespace veldrin {
namespace {

QLabel* Line(QWidget* parent, const char* name, const QString& text) {
    // A plain report label: the installation's texts show as they stand, where markup read as
    // rich text could make every report load any file it names.
    QLabel* label = ReportLabel(parent, name);
    label->setText(text);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

/// The non-empty parts, three blanks apart.
QString Joined(const QStringList& parts) {
    QStringList shown;
    for (const QString& part : parts) {
        // Empty parts are skipped so that no separator leads, trails or doubles: {"", "x"} gives
        // "x", and an all-empty list gives an empty label.
        if (!part.isEmpty()) shown << part;
    }
    return shown.join(QStringLiteral("   "));
}

}  // namespace

QLabel* NewMakerLogo(QWidget* parent) {
    auto* logo = new QLabel(parent);
    logo->setObjectName(QStringLiteral("myLogo"));
    // The SVG is rendered to a pixmap of at most 180 by 48 pixels, keeping its aspect ratio.
    logo->setPixmap(QIcon(QStringLiteral(":/results/pictures/myLogo.svg")).pixmap(QSize(180, 48)));
    return logo;
}

MakerIdentityBlock::MakerIdentityBlock(ProductsLine products, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("MakerIdentity"));
    const MakerIdentity maker = Maker();

    QLabel* title = Line(this, "title", maker.Name);
    QFont bold = title->font();
    bold.setBold(true);
    // The name shows at 1.4 times the label's point size, so 10 pt becomes 14 pt.
    bold.setPointSizeF(bold.pointSizeF() * 1.4);
    title->setFont(bold);
    QLabel* slogan = Line(this, "Label6", maker.Slogan);
    QFont italic = slogan->font();
    italic.setItalic(true);
    slogan->setFont(italic);

    auto* lines = new QVBoxLayout;
    lines->setSpacing(0);
    lines->addWidget(title);
    lines->addWidget(slogan);
    if (products == ProductsLine::Shown) lines->addWidget(Line(this, "Products", maker.Products));
    // The "Tel. " prefix is added only when a number exists, so an empty telephone leaves Joined
    // nothing to show for it.
    const QString telephone =
        maker.Telephone.isEmpty() ? QString() : QStringLiteral("Tel. ") + maker.Telephone;
    lines->addWidget(Line(this, "Address", Joined({maker.Address, telephone})));
    lines->addWidget(Line(this, "Internet", Joined({maker.Email, maker.WebAddress})));

    auto* layout = new QHBoxLayout(this);
    // With no margins the block's edges line up with the page layout it sits in.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(NewMakerLogo(this), 0, Qt::AlignTop);
    layout->addSpacing(12);
    layout->addLayout(lines);
}

MakerIdentityBlock::~MakerIdentityBlock() = default;

}  // namespace veldrin
