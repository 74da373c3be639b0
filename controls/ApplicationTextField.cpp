#include "controls/ApplicationTextField.h"

#include <QRegularExpression>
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
    m_whole = Cleaned(text);
    m_shownCut = m_whole.size() > maxLength();
    setText(m_whole);
    if (!m_shownCut) m_whole.clear();
}

QString ApplicationTextField::applicationText() const { return m_shownCut ? m_whole : text(); }

void ApplicationTextField::onTextChanged(const QString& shown) {
    // The text the field was given arrives here cut; any other text is the user's.
    if (m_shownCut && shown != m_whole.left(maxLength())) {
        m_shownCut = false;
        m_whole.clear();
    }
    emit applicationTextChanged(applicationText());
}

}  // namespace veldrin
