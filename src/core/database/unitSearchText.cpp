#include "unitSearchText.h"

#include "unitSQLite.h"

#include <sqlite3.h>

namespace {
void searchFold(sqlite3_context* context, int, sqlite3_value** argv) {
    const auto* data = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
    if (!data) {
        sqlite3_result_text(context, "", 0, SQLITE_STATIC);
        return;
    }
    const QByteArray folded = fFoldForSearch(QString::fromUtf8(data, sqlite3_value_bytes(argv[0]))).toUtf8();
    sqlite3_result_text(context, folded.constData(), int(folded.size()), SQLITE_TRANSIENT);
}
} // namespace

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
    const int rc =
        sqlite3_create_function_v2(db.handle(), "SEARCHFOLD", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                   &searchFold, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        db.raise();
}
