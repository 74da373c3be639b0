#pragma once
// The switch data sheet: the electrical and mechanical data of the position switches the switch
// page offers, one tab per switch family (reed, Hall effect, AC triac), each a table of row
// headings and one or two value columns. Fixed text: it reads and changes no program state.
// Modal; it opens on the reed switches every time and closes with OK.
//
// Every text of the tables is a label of one array, named Label1_0, Label1_1, ... tab by tab:
// first the column headings, then each row's heading followed by its values.

#include <QDialog>

class QPushButton;
class QTabWidget;

namespace veldrin {

class pnSWspecs final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(pnSWspecs)
public:
    explicit pnSWspecs(QWidget* parent = nullptr);
    ~pnSWspecs() override;

private:
    void Form_Load();
    void Okbtn_Click();

    QTabWidget* SSTab1 = nullptr;
    QPushButton* Okbtn = nullptr;
};

}  // namespace veldrin
