#pragma once
// DateField: an entry field for a date, shown in the desktop's short date format with a
// four-digit year and a calendar to pick from, for dates from the year 100 on.
//
//   auto* expires = new DateField(this);
//   expires->setDate(AppData.QuoteExpires.date());
//   connect(expires, &QDateEdit::dateChanged, this, &AllReport::Expires_Change);
//
// dateChanged fires whenever the date changes, also when code sets it. The mouse wheel steps the
// date only while the field has the keyboard focus: turned over a page, it scrolls the page.

#include <QDateEdit>

namespace veldrin {

class DateField final : public QDateEdit {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DateField)
public:
    explicit DateField(QWidget* parent = nullptr);
    ~DateField() override;

protected:
    void wheelEvent(QWheelEvent* event) override;
};

}  // namespace veldrin
