/*
 * Builds the disclaimer window in English and, through Form_Load, checks the language option that
 * matches Settings.Language. That option's handler stores the language and rewrites every text
 * through applyTexts. Agree shows the shell's toolbar and Next, closes with Accepted and opens the
 * units page. Disagree, the close box and Escape close with Rejected and set DisclaimerDeclined,
 * which the main window reads once exec returns.
 */
#include "shell/LogoDiscl.h"

#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "controls/ButtonsOff.h"
#include "controls/CenterForm.h"
#include "core/Installation.h"
#include "core/State.h"
#include "shell/api/Shell.h"

namespace veldrin {
namespace {

/// The disclaimer wording of a deployment, kept beside the program's icons.
QString DisclaimerText(bool french) {
    // The wording is chosen by language from the resources; a file that cannot be opened gives an
    // empty disclaimer.
    QFile file(french ? QStringLiteral(":/texts/disclaimer-fr.txt")
                      : QStringLiteral(":/texts/disclaimer-en.txt"));
    if (!file.open(QIODevice::ReadOnly)) return QString();
    // Surrounding blank lines and spaces are cut so the label does not open or end with empty
    // space.
    return QString::fromUtf8(file.readAll()).trimmed();
}

}  // namespace

LogoDiscl::LogoDiscl(Shell& shell, QWidget* parent) : QDialog(parent), m_shell(shell) {
    setObjectName(QStringLiteral("LogoDiscl"));
    setWindowTitle(QStringLiteral("Quorvane"));
    setModal(true);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(QIcon(QStringLiteral(":/icons/logo.svg")).pixmap(96, 96));

    SizeandSelect = new QLabel(QStringLiteral("Sizing and Selection Software"), this);
    SizeandSelect->setObjectName(QStringLiteral("SizeandSelect"));
    QFont big = SizeandSelect->font();
    // Half as large again as the label's font, e.g. 8 points becomes 12, and bold.
    big.setPointSizeF(big.pointSizeF() * 1.5);
    big.setBold(true);
    SizeandSelect->setFont(big);

    version = new QLabel(this);
    version->setObjectName(QStringLiteral("version"));

    // The English wording to start with; checking an option in Form_Load replaces it.
    Disclaimer = new QLabel(DisclaimerText(false), this);
    Disclaimer->setObjectName(QStringLiteral("Disclaimer"));
    Disclaimer->setWordWrap(true);
    Disclaimer->setMinimumWidth(460);
    Disclaimer->setAlignment(Qt::AlignJustify | Qt::AlignTop);

    LanguageFrame = new QGroupBox(QStringLiteral("Language"), this);
    LanguageFrame->setObjectName(QStringLiteral("LanguageFrame"));
    EnglishLanguage = new QRadioButton(QStringLiteral("English"), LanguageFrame);
    EnglishLanguage->setObjectName(QStringLiteral("EnglishLanguage"));
    FrenchLanguage = new QRadioButton(QStringLiteral("Francais"), LanguageFrame);
    FrenchLanguage->setObjectName(QStringLiteral("FrenchLanguage"));
    auto* languages = new QVBoxLayout(LanguageFrame);
    languages->addWidget(EnglishLanguage);
    languages->addWidget(FrenchLanguage);

    btnAgree = new QPushButton(QStringLiteral("&Agree"), this);
    btnAgree->setObjectName(QStringLiteral("btnAgree"));
    btnDisagree = new QPushButton(QStringLiteral("&Disagree"), this);
    btnDisagree->setObjectName(QStringLiteral("btnDisagree"));
    // Neither button becomes the default when it takes focus, so Enter presses neither Agree nor
    // Disagree.
    btnAgree->setAutoDefault(false);
    btnDisagree->setAutoDefault(false);

    auto* heading = new QVBoxLayout;
    heading->addWidget(SizeandSelect);
    heading->addWidget(version);
    heading->addStretch();
    auto* top = new QHBoxLayout;
    top->addWidget(Image1, 0, Qt::AlignTop);
    top->addLayout(heading, 1);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(LanguageFrame);
    buttons->addStretch();
    buttons->addWidget(btnAgree);
    buttons->addWidget(btnDisagree);
    auto* middle = new QHBoxLayout;
    middle->addWidget(Disclaimer, 1);
    middle->addLayout(buttons);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(middle, 1);

    // toggled fires for the option turned off as well as the one turned on; the handlers act only
    // on the second.
    connect(EnglishLanguage, &QRadioButton::toggled, this, &LogoDiscl::EnglishLanguage_Click);
    connect(FrenchLanguage, &QRadioButton::toggled, this, &LogoDiscl::FrenchLanguage_Click);
    connect(btnAgree, &QPushButton::clicked, this, &LogoDiscl::btnAgree_Click);
    connect(btnDisagree, &QPushButton::clicked, this, &LogoDiscl::btnDisagree_Click);

    Form_Load();
}

LogoDiscl::~LogoDiscl() = default;

void LogoDiscl::Form_Load() {
    // Selecting an option runs its handler, which shows that language's texts.
    if (Settings.Language == QLatin1String("English")) {
        EnglishLanguage->setChecked(true);
    } else if (Settings.Language == QLatin1String("French")) {
        FrenchLanguage->setChecked(true);
    }
    NewApplication();
    // Cleared before the user chooses, so only a Disagree in this run makes the main window close.
    DisclaimerDeclined = false;
    // Next and Previous stay hidden while the terms are open; Agree shows Next again.
    m_shell.SetNextVisible(false);
    m_shell.SetPreviousVisible(false);
    version->setText(QString::fromLatin1(ProgramVersionText));
    CenterForm(*this);
}

void LogoDiscl::applyTexts(bool french) {
    // All the texts come from literals here, not from a text table, in both languages.
    setWindowTitle(french ? QStringLiteral("Conditions d'utilisation du logiciel")
                          : QStringLiteral("Varnholt Disclaimer"));
    btnAgree->setText(french ? QStringLiteral("Accepter") : QStringLiteral("Accept"));
    btnDisagree->setText(french ? QStringLiteral("Refuser") : QStringLiteral("Disagree"));
    LanguageFrame->setTitle(french ? QStringLiteral("Langue") : QStringLiteral("Language"));
    SizeandSelect->setText(french ? QStringLiteral("Logiciel de calcul et de Sélection")
                                  : QStringLiteral("Sizing and Selection Software"));
    // The disclaimer is read again from its file each time the language changes.
    Disclaimer->setText(DisclaimerText(french));
    // The two texts take different numbers of lines: the window is laid out again for the one
    // shown, so it shows whole, and placed again once it is on the screen.
    layout()->activate();
    adjustSize();
    // Before the window is shown, Form_Load centres it at the end of its own steps.
    if (isVisible()) CenterForm(*this);
}

void LogoDiscl::EnglishLanguage_Click(bool checked) {
    if (!checked) return;
    // Stored at once, so the chosen language stands even if the user then declines.
    Settings.Language = QStringLiteral("English");
    applyTexts(false);
}

void LogoDiscl::FrenchLanguage_Click(bool checked) {
    if (!checked) return;
    Settings.Language = QStringLiteral("French");
    applyTexts(true);
}

void LogoDiscl::btnAgree_Click() {
    if (ClosedAlready(*this)) return;  // it would open a second units page
    m_shell.SetNextVisible(true);
    m_shell.SetToolbarVisible(true);
    // The dialog ends before the units page is shown; exec returns only after this handler has
    // run.
    done(QDialog::Accepted);
    m_shell.ShowPage(QStringLiteral("PASelect"));
}

void LogoDiscl::btnDisagree_Click() {
    done(QDialog::Rejected);
    // The flag is read only after exec returns, so it is set in time although it comes after done.
    DisclaimerDeclined = true;
}

// Every way of closing other than Agree goes through the Disagree steps.
void LogoDiscl::reject() { btnDisagree_Click(); }

}  // namespace veldrin
