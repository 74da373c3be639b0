/*
 * Builds the gravity dialog: two radio buttons whose index is the value stored in
 * AppData.WhichEndUp, and a Done button that only accepts. The constructor makes and connects the
 * controls before calling Form_Load, so the stored choice checked there also passes through
 * WhereGoing_Click, which writes the same value back.
 */
#include "profile/AllWhichisup.h"

#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/State.h"
#include "controls/CenterForm.h"

namespace veldrin {

AllWhichisup::AllWhichisup(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("AllWhichisup"));
    // Left through Done only: no close box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QStringLiteral("Gravity determination"));
    setModal(true);

    auto* layout = new QVBoxLayout(this);
    const std::array<QString, 2> captions{QStringLiteral("The first move is up"),
                                          QStringLiteral("The first move is down")};
    for (int i = 0; i < 2; ++i) {
        WhereGoing[i] = new QRadioButton(captions[i], this);
        WhereGoing[i]->setObjectName(QStringLiteral("WhereGoing_%1").arg(i));
        layout->addWidget(WhereGoing[i]);
        // Toggled fires for the button being cleared as well as the one being chosen; the handler
        // stores only on selection, so moving from up to down writes 1 once.
        connect(WhereGoing[i], &QRadioButton::toggled, this,
                [this, i](bool selected) { WhereGoing_Click(i, selected); });
    }
    Done = new QPushButton(QStringLiteral("Done"), this);
    Done->setObjectName(QStringLiteral("Done"));
    Done->setAutoDefault(false);
    layout->addWidget(Done, 0, Qt::AlignHCenter);
    setMinimumWidth(280);
    connect(Done, &QPushButton::clicked, this, &AllWhichisup::Done_Click);

    // Runs after the connections, so checking the stored button is handled like a click.
    Form_Load();
}

AllWhichisup::~AllWhichisup() = default;

void AllWhichisup::Form_Load() {
    CenterForm(*this);
    // Only the two options can set the value; any other value shows neither selected and stays
    // stored until one is chosen.
    if (AppData.WhichEndUp == 0 || AppData.WhichEndUp == 1) {
        WhereGoing[AppData.WhichEndUp]->setChecked(true);
    }
}

void AllWhichisup::WhereGoing_Click(int index, bool selected) {
    // A deselection writes nothing, which keeps the other button's value.
    if (selected) AppData.WhichEndUp = index;
}

void AllWhichisup::Done_Click() { accept(); }

}  // namespace veldrin
