#pragma once
// PrintLayout: what laying a report page out for printing on one sheet changes, and puts back
// afterwards: the page's size and least height, and its one-line text fields. A field that shows
// only part of its text stands aside, while the page prints, for a framed label of its font
// holding the whole text over as many lines as it needs (LineBreakingLabel), and the page grows
// by what the labels need; a field that shows its whole text prints as it stands.
//
//   void LayOutForPrinting() {
//       m_printLayout.Begin();
//       m_printLayout.ShowWhole({txtName, txtDescript});
//   }
//   void LayOutForScreen() { m_printLayout.Restore(); }

#include <QPointer>
#include <QSize>
#include <initializer_list>
#include <vector>

class QWidget;

namespace veldrin {

class ApplicationTextField;
class LineBreakingLabel;

class PrintLayout final {
public:
    explicit PrintLayout(QWidget& page);
    ~PrintLayout();
    PrintLayout(const PrintLayout&) = delete;
    PrintLayout& operator=(const PrintLayout&) = delete;

    /// Remembers the page as the screen shows it, unless it is laid out for printing already.
    void Begin();
    /// Whether the page is laid out for printing (since Begin, until Restore).
    bool LaidOut() const { return !m_screenSize.isEmpty(); }

    /// Puts a label of the whole text in the place of each shown field that cuts its text, as
    /// wide as the field, and makes the page taller by what the labels need.
    void ShowWhole(std::initializer_list<ApplicationTextField*> fields);
    /// Holds the page at `height`: the main window lays its page out again whenever events run.
    void HoldHeight(int height);

    /// The page as the screen showed it before Begin: its fields, size and least height.
    void Restore();

private:
    struct StandIn {
        QPointer<ApplicationTextField> Field;
        QPointer<LineBreakingLabel> Label;
        bool HadFocus = false;
    };

    QWidget& m_page;
    QSize m_screenSize;
    int m_screenMinimumHeight = 0;
    std::vector<StandIn> m_standIns;
};

}  // namespace veldrin
