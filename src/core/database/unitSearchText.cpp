#include "unitSearchText.h"

#include "unitDbEngine.h"

QString fFoldForSearch(const QString& text) {
    // Composed form first, so a letter typed as one character matches the same letter stored as a
    // base letter with a combining accent.
    return text.normalized(QString::NormalizationForm_C).toCaseFolded();
}

QString fPrefixPattern(const QString& typed) {
    QString pattern;
    for (const QChar c : fFoldForSearch(typed)) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_'))
            pattern += QLatin1Char('\\');
        pattern += c;
    }
    return pattern + QLatin1Char('%');
}

void pRegisterSearchFold(TDatabase& db) {
    db.connection().enableSearchFold();
}
