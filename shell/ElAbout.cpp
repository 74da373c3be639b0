/*
 * Shows the about box: the constructor builds the logo, the version label, a link label and OK,
 * and Form_Load fills in the version. When French is the language, Form_Load also replaces the
 * English title and link caption. The link label carries only a caption. A click looks up the
 * maker's address then and asks the desktop to open it, telling the user when nothing could.
 */
#include "shell/ElAbout.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include "controls/MessageBoxes.h"
#include "core/Installation.h"
#include "core/LanguageText.h"
#include "core/TextIds.h"

namespace veldrin {

ElAbout::ElAbout(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("ElAbout"));
    setWindowTitle(EnglishText(ElAboutCaptionText));
    setModal(true);

    Picture = new QLabel(this);
    Picture->setObjectName(QStringLiteral("Picture"));
    Picture->setPixmap(QIcon(QStringLiteral(":/icons/logo.svg")).pixmap(64, 64));
    Vers = new QLabel(this);
    Vers->setObjectName(QStringLiteral("Vers"));
    ToProduct = new QLabel(this);
    ToProduct->setObjectName(QStringLiteral("ToProduct"));
    // Rich text with link interaction makes the label emit linkActivated on a click, which
    // ToProduct_Click handles.
    ToProduct->setTextFormat(Qt::RichText);
    ToProduct->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    ToProduct->setCursor(Qt::PointingHandCursor);
    // The English caption first; Form_Load replaces it in French.
    setLinkCaption(EnglishText(ElAboutLinkText));
    Done = new QPushButton(QStringLiteral("OK"), this);
    Done->setObjectName(QStringLiteral("Done"));

    auto* texts = new QVBoxLayout;
    texts->addWidget(Vers);
    texts->addWidget(ToProduct);
    texts->addStretch();
    auto* top = new QHBoxLayout;
    top->addWidget(Picture, 0, Qt::AlignTop);
    top->addLayout(texts, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(Done, 0, Qt::AlignHCenter);

    connect(ToProduct, &QLabel::linkActivated, this, &ElAbout::ToProduct_Click);
    connect(Done, &QPushButton::clicked, this, &QDialog::accept);

    Form_Load();
}

ElAbout::~ElAbout() = default;

void ElAbout::Form_Load() {
    Vers->setText(QString::fromUtf8(ProgramVersionText));
    if (FrenchLanguage()) {
        FrenchTexts french;
        setWindowTitle(french.Text(ElAboutCaptionText));
        setLinkCaption(french.Text(ElAboutLinkText));
    }
}

void ElAbout::setLinkCaption(const QString& caption) {
    // The label holds the caption only; the address is looked up when the link is clicked.
    ToProduct->setText(QStringLiteral("<a href=\"#\">%1</a>").arg(caption.toHtmlEscaped()));
}

void ElAbout::ToProduct_Click() {
    const QString address = MakerWebAddress();
    // openUrl returns false when the desktop has nothing to open the address with; the message
    // then names it.
    if (!QDesktopServices::openUrl(QUrl(address))) {
        ShowMessage(this, QStringLiteral("The web site %1 could not be opened.").arg(address));
    }
}

}  // namespace veldrin
