#include "controls/ApplicationTextField.h"

#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QValidator>

namespace veldrin {

/// Cleans every text the field is about to take: the line edit keeps the cleaned text.
class ApplicationTextField::Validator final : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int& pos) const override {
        const QString cleaned = Cleaned(input);
        if (cleaned != input) {
            // The cursor stays after what was typed or pasted, less what was dropped before it.
            pos = static_cast<int>(Cleaned(input.left(pos)).size());
            input = cleaned;
        }
        return Acceptable;
    }
};

QRect LineEditTextArea(const QLineEdit& field) {
    QStyleOptionFrame option;
    option.initFrom(&field);
    option.rect = field.rect();
    option.lineWidth =
        field.hasFrame() ? field.style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
    return field.style()
        ->subElementRect(QStyle::SE_LineEditContents, &option, &field)
        .marginsRemoved(field.textMargins());
}

int WholeTextWidth(const QLineEdit& field) {
    // Around the text: the frame and margins, two pixels clear at each side, one for the cursor.
    const int around = field.width() - LineEditTextArea(field).width() + 2 * 2 + 1;
    return field.fontMetrics().horizontalAdvance(field.text()) + around;
}

ApplicationTextField::ApplicationTextField(QWidget* parent) : QLineEdit(parent) {
    setValidator(new Validator(this));
    connect(this, &QLineEdit::textChanged, this, &ApplicationTextField::onTextChanged);
}

ApplicationTextField::~ApplicationTextField() = default;

QString ApplicationTextField::Cleaned(const QString& text) {
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|[\r\n]"));
    QString cleaned = text;
    cleaned.remove(u'"');
    cleaned.replace(lineBreak, QStringLiteral(" "));
    return cleaned;
}

void ApplicationTextField::setApplicationText(const QString& text) {
    const QString cleaned = Cleaned(text);
    m_whole = cleaned.size() > maxLength() ? cleaned : QString();
    setText(cleaned);
}

QString ApplicationTextField::applicationText() const {
    // The text given stands whenever the field shows its cut, also after an edit is undone.
    const QString shown = text();
    return !m_whole.isEmpty() && shown == QStringView(m_whole).left(maxLength()) ? m_whole : shown;
}

bool ApplicationTextField::showsWholeText() const { return width() >= WholeTextWidth(*this); }

void ApplicationTextField::onTextChanged() { emit applicationTextChanged(applicationText()); }

}  // namespace veldrin
