#include "unitDecimalInput.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QValidator>

namespace {
// Pasted and dropped text goes through the field's validator; typing is judged by the key filter
// before it gets there, so the validator sees only what is already a decimal text or its beginning.
class TDecimalValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override {
        return TDecimalInput::fIsDecimalText(input) ? Acceptable : Invalid;
    }
};

// Keys that move the focus, close the window or only read the text keep their usual work.
bool isTypedCharacter(const QKeyEvent* key) {
    if (key->matches(QKeySequence::Copy) || key->matches(QKeySequence::SelectAll))
        return false;
    switch (key->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Delete:
        return false;
    default:
        return !key->text().isEmpty();
    }
}
} // namespace

TDecimalInput::TDecimalInput(QLineEdit* field) : QObject(field) {
    field->installEventFilter(this);
    field->setValidator(new TDecimalValidator(field));
}

TDecimalInput* TDecimalInput::pAttach(QLineEdit* field) {
    return new TDecimalInput(field);
}

bool TDecimalInput::fRefusesTyped(const QString& fieldText, const QString& typed) {
    if (typed == QLatin1String("\b"))
        return false;
    if (typed.size() == 1 && typed.at(0) >= QLatin1Char('0') && typed.at(0) <= QLatin1Char('9'))
        return false;
    const QString separator = QLocale().decimalPoint();
    if (typed == separator)
        return fieldText.contains(separator);
    return true;
}

bool TDecimalInput::fIsDecimalText(const QString& text) {
    const QString separator = QLocale().decimalPoint();
    bool separatorSeen = false;
    for (const QChar c : text) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            continue;
        if (QString(c) == separator && !separatorSeen) {
            separatorSeen = true;
            continue;
        }
        return false;
    }
    return true;
}

bool TDecimalInput::eventFilter(QObject* watched, QEvent* event) {
    auto* field = qobject_cast<QLineEdit*>(watched);
    if (!field)
        return false;
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        return isTypedCharacter(key) && fRefusesTyped(field->text(), key->text());
    }
    if (event->type() == QEvent::InputMethod) {
        // Composed text passes the same judgement, character by character.
        const QString commit = static_cast<QInputMethodEvent*>(event)->commitString();
        QString text = field->text();
        for (const QChar c : commit) {
            if (fRefusesTyped(text, QString(c)))
                return true;
            text += c;
        }
    }
    return false;
}
