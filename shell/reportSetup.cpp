/*
 * Builds the modal report setup dialog: four labelled text fields, a price check box, a logo
 * picture with its chooser button, and Done. Form_Load fills the controls from Settings after the
 * signals are connected. From then on each text change, each check box change and each logo that
 * displays is written straight into Settings. A price change also redraws an open quote report at
 * once. Done asks whether to copy the four texts into the current application's AppData too, then
 * accepts.
 */
#include "shell/reportSetup.h"

#include <QCheckBox>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "controls/AllDialogs.h"
#include "controls/ApplicationTextField.h"
#include "controls/ButtonsOff.h"
#include "controls/MessageBoxes.h"
#include "controls/PictureFile.h"
#include "core/State.h"
#include "results/AllReport.h"
#include "shell/api/Shell.h"

namespace veldrin {
namespace {

// The filter is written as description|pattern pairs, five of them: all files, bitmap, metafile,
// JPEG and GIF.
const QString PictureFilter = QStringLiteral(
    "All Files (*.*)|*.*|Bitmap (*.bmp)|*.bmp|Metafile (*.wmf)|*.wmf|JPEG (*.jpg)|*.jpg|GIF "
    "(*.gif)|*.gif");
constexpr int BitmapFilter = 2;  // the filter entry shown first

/// The logo's place; a larger picture is scaled down into it.
constexpr QSize LogoBox(260, 96);

}  // namespace

reportSetup::reportSetup(Shell& shell, QWidget* parent) : QDialog(parent), m_shell(shell) {
    setObjectName(QStringLiteral("reportSetup"));
    setWindowTitle(QStringLiteral("Report Setup"));
    setModal(true);

    Frame1 = new QGroupBox(QStringLiteral(" Default Settings "), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* fields = new QFormLayout(Frame1);
    // Makes one label and its field and stores the label in info[index] under the name
    // info_<index>. The label becomes the field's buddy, so its shortcut focuses the field. Both
    // are added as one form row, so rows appear in call order.
    auto field = [this, fields](ApplicationTextField*& box, const char* name, int index,
                                const char* label) {
        info[index] = new QLabel(QLatin1String(label), Frame1);
        info[index]->setObjectName(QStringLiteral("info_%1").arg(index));
        box = new ApplicationTextField(Frame1);
        box->setObjectName(QLatin1String(name));
        box->setMinimumWidth(320);
        info[index]->setBuddy(box);
        fields->addRow(info[index], box);
    };
    // The index order fixes the info_ names the header lists, from 0 for the description to 3 for
    // the engineer.
    field(txtDescript, "txtDescript", 0, "Application Description: ");
    field(txtDistributor, "txtDistributor", 1, "Distributor, Contact:");
    field(txtCustomer, "txtCustomer", 2, "Customer, Contact:");
    field(txtEngineer, "txtEngineer", 3, "Engineering Performed By: ");

    DisplaythePrice = new QCheckBox(QStringLiteral("Display List Price"), this);
    DisplaythePrice->setObjectName(QStringLiteral("DisplaythePrice"));

    DistLogo = new QLabel(this);
    DistLogo->setObjectName(QStringLiteral("DistLogo"));
    DistLogo->setFixedSize(LogoBox);
    DistLogo->setAlignment(Qt::AlignCenter);
    DistLogo->setFrameShape(QFrame::Panel);
    DistLogo->setFrameShadow(QFrame::Sunken);

    GetPicture = new QPushButton(QStringLiteral("Get Distributor Logo"), this);
    GetPicture->setObjectName(QStringLiteral("GetPicture"));
    GetPicture->setAutoDefault(false);

    CommonDialog1 = new AllDialogs(this);
    CommonDialog1->setObjectName(QStringLiteral("CommonDialog1"));

    Label1 = new QLabel(
        QStringLiteral("Only Distributor Logo and Pricing Options will take affect immediatelly, "
                       "the rest will take affect for the next application."),
        this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);

    Done = new QPushButton(QStringLiteral("Done"), this);
    Done->setObjectName(QStringLiteral("Done"));
    Done->setAutoDefault(false);

    auto* logo = new QHBoxLayout;
    logo->addWidget(DistLogo);
    logo->addWidget(GetPicture, 0, Qt::AlignTop);
    logo->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Frame1);
    layout->addWidget(DisplaythePrice);
    layout->addLayout(logo);
    layout->addWidget(Label1);
    layout->addWidget(Done, 0, Qt::AlignHCenter);

    // Each default follows its field as it changes.
    connect(txtDescript, &ApplicationTextField::applicationTextChanged, this,
            [](const QString& text) { Settings.DefaultDescription = text; });
    connect(txtDistributor, &ApplicationTextField::applicationTextChanged, this,
            [](const QString& text) { Settings.DefaultDistributor = text; });
    connect(txtCustomer, &ApplicationTextField::applicationTextChanged, this,
            [](const QString& text) { Settings.DefaultCustomer = text; });
    connect(txtEngineer, &ApplicationTextField::applicationTextChanged, this,
            [](const QString& text) { Settings.DefaultEngineer = text; });
    // QCheckBox emits toggled for setChecked as well as for clicks. So when Form_Load checks the
    // box for a nonzero DisplayPrice, this handler runs once, storing 1 and redrawing an open
    // quote report.
    connect(DisplaythePrice, &QCheckBox::toggled, this, &reportSetup::DisplaythePrice_Click);
    connect(GetPicture, &QPushButton::clicked, this, &reportSetup::GetPicture_Click);
    connect(Done, &QPushButton::clicked, this, &reportSetup::Done_Click);

    Form_Load();
}

reportSetup::~reportSetup() = default;

void reportSetup::Form_Load() {
    txtEngineer->setApplicationText(Settings.DefaultEngineer);
    txtCustomer->setApplicationText(Settings.DefaultCustomer);
    txtDistributor->setApplicationText(Settings.DefaultDistributor);
    txtDescript->setApplicationText(Settings.DefaultDescription);
    DisplaythePrice->setChecked(Settings.DisplayPrice != 0);
    // A logo file that is missing or no picture shows nothing and stays named until another
    // logo is chosen.
    ShowPictureFile(*DistLogo, Settings.LogoFile, LogoBox);
}

// Any nonzero stored value shows as checked, but a click always stores 1 or 0.
void reportSetup::DisplaythePrice_Click(bool checked) {
    Settings.DisplayPrice = checked ? 1 : 0;
    if (AllReport* report = OpenQuoteReport(m_shell)) report->ReDisplayPrice();
}

void reportSetup::GetPicture_Click() {
    CommonDialog1->setFilter(PictureFilter);
    CommonDialog1->setFilterIndex(BitmapFilter);
    // With setCancelError on, cancelling the open dialog throws DialogCancelled instead of
    // returning, and the catch below turns that into a plain return.
    CommonDialog1->setCancelError(true);
    try {
        CommonDialog1->showOpen();
    } catch (const DialogCancelled&) {
        return;  // the logo stays as it was
    }
    const QString path = CommonDialog1->fileName();
    // The filter offers pictures the program cannot show (metafiles): say so rather than keep a
    // logo the reports would leave empty.
    if (!ShowPictureFile(*DistLogo, path, LogoBox)) {
        ShowMessage(this,
                    QStringLiteral("The file %1 could not be read as a picture.")
                        .arg(QDir::toNativeSeparators(path)),
                    QMessageBox::Ok, QMessageBox::Warning);
        return;
    }
    // Only a path that displayed as a picture is stored. It is written here rather than on Done,
    // so it stands even if the question on Done is answered No.
    Settings.LogoFile = path;
}

void reportSetup::Done_Click() {
    if (ClosedAlready(*this)) return;  // it would ask its question again
    // The defaults are already stored, whatever the answer.
    if (ShowMessage(this, QStringLiteral("Apply the Default Settings into the current Application"),
                    QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes) {
        // Only the four texts are copied. The price choice and the logo already live in Settings.
        AppData.Customer = txtCustomer->applicationText();
        AppData.Description = txtDescript->applicationText();
        AppData.Distributor = txtDistributor->applicationText();
        AppData.Engineer = txtEngineer->applicationText();
        // Only the distributor and customer fields of an open quote report are refreshed; the
        // description and engineer are set in AppData alone.
        if (AllReport* report = OpenQuoteReport(m_shell)) {
            report->txtDistrib->setApplicationText(AppData.Distributor);
            report->txtCustom->setApplicationText(AppData.Customer);
        }
    }
    // The dialog closes whether the answer was Yes or No.
    accept();
}

}  // namespace veldrin
