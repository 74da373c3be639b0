/*
 * Swaps a page's text fields that cut their text for wrapping labels while it prints, and puts the
 * page back afterwards. Begin records the screen size and least height, which also marks the page
 * as laid out. ShowWhole swaps fields through the page's layout and keeps each pair in m_standIns.
 * Restore swaps them back, deletes the labels and returns the page to the recorded size.
 */
#include "controls/PrintLayout.h"

#include <QLayout>
#include <QWidget>
#include <algorithm>

#include "controls/ApplicationTextField.h"
#include "controls/LineBreakingLabel.h"

namespace veldrin {

PrintLayout::PrintLayout(QWidget& page) : m_page(page) {}

PrintLayout::~PrintLayout() = default;

void PrintLayout::Begin() {
    // A second Begin before Restore would record the printed size as the screen's.
    if (LaidOut()) return;
    m_screenSize = m_page.size();
    m_screenMinimumHeight = m_page.minimumHeight();
}

void PrintLayout::ShowWhole(std::initializer_list<ApplicationTextField*> fields) {
    QLayout* layout = m_page.layout();
    if (!layout) return;
    int grown = 0;
    for (ApplicationTextField* field : fields) {
        if (!field || field->isHidden() || field->showsWholeText()) continue;
        // Owned by the field's parent, as the field is; Restore takes it away again.
        auto* label = new LineBreakingLabel(field->parentWidget());
        label->setObjectName(field->objectName() + QStringLiteral("Printed"));
        label->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        label->setAutoFillBackground(true);
        label->setBackgroundRole(QPalette::Base);
        label->setForegroundRole(QPalette::Text);
        label->setFont(field->font());
        label->setMargin(2);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setText(field->text());
        const int width = field->width();
        label->setFixedWidth(width);
        QLayoutItem* replaced = layout->replaceWidget(field, label);
        // The field was not found in the page's layout, so the label goes and the field stays as
        // it is.
        if (!replaced) {
            delete label;
            continue;
        }
        delete replaced;
        // Only growth counts: a label of 40 pixels for a field of 22 adds 18, while a label
        // shorter than its field adds nothing.
        grown += std::max(0, label->heightForWidth(width) - field->height());
        m_standIns.push_back({field, label, field->hasFocus()});
        field->hide();
        label->show();
    }
    if (grown > 0) HoldHeight(m_page.height() + grown);
}

void PrintLayout::HoldHeight(int height) {
    m_page.setMinimumHeight(height);
    m_page.resize(m_page.width(), height);
    if (m_page.layout()) m_page.layout()->activate();
}

void PrintLayout::Restore() {
    if (!LaidOut()) return;
    QLayout* layout = m_page.layout();
    for (const StandIn& standIn : m_standIns) {
        // The QPointers turn null when a field or label was deleted meanwhile; then only the
        // label, if any is left, is removed.
        if (standIn.Field && standIn.Label && layout) {
            delete layout->replaceWidget(standIn.Label, standIn.Field);
            standIn.Field->show();
            if (standIn.HadFocus) standIn.Field->setFocus();
        }
        delete standIn.Label;
    }
    m_standIns.clear();
    m_page.setMinimumHeight(m_screenMinimumHeight);
    m_page.resize(m_screenSize);
    m_screenSize = QSize();
    if (layout) layout->activate();
}

}  // namespace veldrin
