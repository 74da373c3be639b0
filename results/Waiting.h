#pragma once
// A small window that plays the animation file "search.avi" of the program folder while it is
// open. The file lies outside the program: it plays when it holds an animation the program can
// read (an animated GIF, whatever its name); otherwise, or when it is missing, the window shows
// an empty animation area.

#include <QWidget>

class QLabel;

namespace veldrin {

class Waiting final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Waiting)
public:
    explicit Waiting(QWidget* parent = nullptr);
    ~Waiting() override;

private:
    void Form_Load();

    QLabel* Animation1 = nullptr;
};

}  // namespace veldrin
