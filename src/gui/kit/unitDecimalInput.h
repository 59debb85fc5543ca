#pragma once
// The one filter of every field that holds an amount or a price: digits and at most one decimal
// separator of the user's locale, nothing else. It judges typed keys (backspace passes; every other
// character, control characters included, is dropped), text from an input method character by
// character, and pasted or dropped text as a whole (refused unless it is such a number).

#include <QObject>

class QLineEdit;

class TDecimalInput : public QObject {
    Q_OBJECT
public:
    // Filters the field for as long as it lives; owned by the field.
    static TDecimalInput* pAttach(QLineEdit* field);

    // Whether a typed character is dropped from a field that holds fieldText (a selection the key
    // would replace counts as held).
    static bool fRefusesTyped(const QString& fieldText, const QString& typed);
    // Whether the text is digits with at most one decimal separator of the locale (empty included).
    static bool fIsDecimalText(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit TDecimalInput(QLineEdit* field);
};
