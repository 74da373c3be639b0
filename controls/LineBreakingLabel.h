#pragma once
// LineBreakingLabel: a label of plain text that takes as many lines as its width needs, broken
// at blanks and, for a word wider than a line (a path, say), where the line is full, so that no
// part of the text is cut off and no text makes its window wider than it is. In a layout its
// height follows its width.
//
//   auto* reference = new LineBreakingLabel(this);
//   reference->setText(AppData.Reference);

#include <QLabel>
#include <QStringList>

namespace veldrin {

class LineBreakingLabel final : public QLabel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LineBreakingLabel)
public:
    explicit LineBreakingLabel(QWidget* parent = nullptr);
    ~LineBreakingLabel() override;

    /// The lines the text is drawn in when the label is `width` wide.
    QStringList lines(int width) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    /// The frame and margins around the text, across and down.
    QSize chrome() const;
};

}  // namespace veldrin
