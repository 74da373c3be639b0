/*
 * Modal "Why Failed" dialog for the global CurrentResult. The constructor builds the configuration
 * label, the read-only reasons text and a load-factor row of five fractions with a sign, a factor
 * and a verdict. It then calls Form_Load, which fills every text once from the result and centres
 * the dialog. The dialog only reads the result.
 */
#include "results/pnWhyFailed.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

#include "core/NumberText.h"
#include "core/State.h"
#include "controls/CenterForm.h"

namespace veldrin {
namespace {

// Each control gets an object name, so it can be found by name.
QLabel* Label(QWidget* parent, const QString& name, const QString& text = QString()) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

/// One term of the load factor: its name, then the application value over the rating with a
/// rule between them.
void AddFraction(QWidget* parent, QHBoxLayout* row, const QString& term, const QString& key,
                 QLabel*& actual, QLabel*& rating) {
    // All names come from key: "Mx" gives MxTerm, MxAct, MxSpec and MxRule. The value and rating
    // labels go back through the reference parameters into the caller's members.
    row->addWidget(Label(parent, QStringLiteral("%1Term").arg(key), term));
    actual = Label(parent, QStringLiteral("%1Act").arg(key));
    rating = Label(parent, QStringLiteral("%1Spec").arg(key));
    actual->setAlignment(Qt::AlignCenter);
    rating->setAlignment(Qt::AlignCenter);
    auto* rule = new QFrame(parent);
    rule->setObjectName(QStringLiteral("%1Rule").arg(key));
    rule->setFrameShape(QFrame::HLine);
    auto* fraction = new QVBoxLayout;
    // Keeps the value, the rule and the rating close together so they read as a fraction.
    fraction->setSpacing(1);
    fraction->addWidget(actual);
    fraction->addWidget(rule);
    fraction->addWidget(rating);
    row->addLayout(fraction);
}

// Formats with the "0.0" pattern, one decimal place.
QString OneDecimal(float value) { return FormatNumber(value, QStringLiteral("0.0")); }

}  // namespace

pnWhyFailed::pnWhyFailed(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("pnWhyFailed"));
    setWindowTitle(QStringLiteral("Why Failed"));

    LookingAt = Label(this, QStringLiteral("LookingAt"));
    LookingAt->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Reasons = new QPlainTextEdit(this);
    Reasons->setObjectName(QStringLiteral("Reasons"));
    Reasons->setReadOnly(true);
    Reasons->setMinimumSize(520, 200);

    auto* factor = new QHBoxLayout;
    QLabel* title = Label(this, QStringLiteral("LoadFactorLabel"), QStringLiteral("Load Factor:"));
    title->setToolTip(QStringLiteral("See help file for definition"));
    factor->addWidget(title);
    // The first term has no "+" and the others do, so the row reads as a sum of fractions.
    AddFraction(this, factor, QStringLiteral("Mx"), QStringLiteral("Mx"), MxAct, MxSpec);
    AddFraction(this, factor, QStringLiteral("+ My"), QStringLiteral("My"), MyAct, MySpec);
    AddFraction(this, factor, QStringLiteral("+ Mz"), QStringLiteral("Mz"), MzAct, MzSpec);
    AddFraction(this, factor, QStringLiteral("+ Fy"), QStringLiteral("Fy"), FyAct, FySpec);
    AddFraction(this, factor, QStringLiteral("+ Fz"), QStringLiteral("Fz"), FzAct, FzSpec);
    // The sign, the combined factor and the verdict follow the fractions; Form_Load fills all
    // three.
    sign = Label(this, QStringLiteral("sign"));
    Factor = Label(this, QStringLiteral("Factor"));
    Didit = Label(this, QStringLiteral("Didit"));
    factor->addWidget(sign);
    factor->addWidget(Factor);
    factor->addWidget(Didit);
    factor->addStretch(1);

    Done = new QPushButton(QStringLiteral("Done"), this);
    Done->setObjectName(QStringLiteral("Done"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Done);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LookingAt);
    layout->addWidget(Reasons, 1);
    layout->addLayout(factor);
    layout->addLayout(buttons);

    connect(Done, &QPushButton::clicked, this, &pnWhyFailed::Done_Click);

    // Form_Load runs after every label exists, since it writes to all of them.
    Form_Load();
}

pnWhyFailed::~pnWhyFailed() = default;

void pnWhyFailed::Form_Load() {
    // Read by reference and only read; nothing in the result changes.
    const SizingResult& r = CurrentResult;
    LookingAt->setText(r.ConfigString);

    // One message a line, an empty message an empty line. A profile the candidate test could not
    // run is a failure of its own: its text follows the others when there is one.
    QStringList reasons{r.Moment[0],    r.Moment[1], r.Moment[2],       r.Force[1],   r.Force[2],
                        r.StrokeLength, r.Pressure,  r.AuxCarrierError, r.SizingRange};
    if (!r.ProfileError.isEmpty()) reasons << r.ProfileError;
    // Empty messages keep their places as blank lines, so the position of each line shows which
    // check failed. For example, with only a pressure failure, six blank lines come before the
    // pressure text.
    Reasons->setPlainText(reasons.join(QLatin1Char('\n')));

    // The terms of the combined factor; nothing is divided, so a rating of 0 shows as "0.0".
    MxAct->setText(OneDecimal(r.MomentValues[0]));
    // ActuatorValues holds the ratings in the row's order: 0 to 2 for Mx, My and Mz, 3 for Fy and
    // 4 for Fz. Fy and Fz take ForceValues 1 and 2.
    MxSpec->setText(OneDecimal(r.ActuatorValues[0]));
    MyAct->setText(OneDecimal(r.MomentValues[1]));
    MySpec->setText(OneDecimal(r.ActuatorValues[1]));
    MzAct->setText(OneDecimal(r.MomentValues[2]));
    MzSpec->setText(OneDecimal(r.ActuatorValues[2]));
    FyAct->setText(OneDecimal(r.ForceValues[1]));
    FySpec->setText(OneDecimal(r.ActuatorValues[3]));
    FzAct->setText(OneDecimal(r.ForceValues[2]));
    FzSpec->setText(OneDecimal(r.ActuatorValues[4]));

    // The verdict comes from the message text, not from LoadFactor: any case-sensitive "Failed" in
    // it shows ">" and "Failed", and "failed" in lower case shows Passed.
    const bool failed = r.LoadFactorMessage.contains(QLatin1String("Failed"), Qt::CaseSensitive);
    sign->setText(failed ? QStringLiteral(">") : QStringLiteral("<="));
    Didit->setText(failed ? QStringLiteral("Failed") : QStringLiteral("Passed"));
    // The factor is shown as stored, whatever the verdict.
    Factor->setText(OneDecimal(r.LoadFactor));

    // Placed once filled, at the size its texts give it.
    CenterForm(*this);
}

void pnWhyFailed::Done_Click() { accept(); }

}  // namespace veldrin
