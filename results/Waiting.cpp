#include "results/Waiting.h"

#include <QLabel>
#include <QMovie>
#include <QVBoxLayout>

#include "controls/CenterForm.h"
#include "core/Common.h"
#include "core/FileItems.h"

namespace veldrin {

Waiting::Waiting(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("Waiting"));
    Animation1 = new QLabel(this);
    Animation1->setObjectName(QStringLiteral("Animation1"));
    Animation1->setAlignment(Qt::AlignCenter);
    Animation1->setMinimumSize(272, 60);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Animation1);
    Form_Load();
}

Waiting::~Waiting() = default;

void Waiting::Form_Load() {
    CenterForm(*this);
    // The animation plays as soon as it is open, over and over. A named pipe in its place would
    // hold the window's load until something writes to it.
    const QString file = ProgramFile(QStringLiteral("search.avi"));
    if (!IsPlainFile(file)) return;
    auto* animation = new QMovie(file, QByteArray(), this);
    if (!animation->isValid()) {
        delete animation;
        return;
    }
    Animation1->setMovie(animation);
    animation->start();
}

}  // namespace veldrin
