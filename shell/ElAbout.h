#pragma once
// The about box (About > Version and Links): the program's version and a link that opens the
// maker's web site (an installation setting) in the desktop's browser.

#include <QDialog>

class QLabel;
class QPushButton;

namespace veldrin {

class ElAbout final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ElAbout)
public:
    explicit ElAbout(QWidget* parent = nullptr);
    ~ElAbout() override;

private:
    void Form_Load();
    /// Shows `caption` as the link to the maker's web site.
    void setLinkCaption(const QString& caption);
    void ToProduct_Click();

    QLabel* Picture = nullptr;
    QLabel* Vers = nullptr;
    QLabel* ToProduct = nullptr;
    QPushButton* Done = nullptr;
};

}  // namespace veldrin
