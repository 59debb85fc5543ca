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
    // Plain ASCII, as nearly every stored name is, folds to its lower case and needs no normalizing:
    // done in place of the full Unicode folding, which costs a text conversion each way on every row.
    const int size = sqlite3_value_bytes(argv[0]);
    bool ascii = true;
    for (int i = 0; i < size && ascii; ++i)
        ascii = static_cast<unsigned char>(data[i]) < 0x80;
    if (ascii) {
        // A name fits the buffer on the stack; SQLite copies the result into the same result cell
        // row after row, so a search over every row allocates nothing per row.
        char buffer[256];
        char* folded = size < int(sizeof buffer) ? buffer : static_cast<char*>(sqlite3_malloc(size + 1));
        if (!folded) {
            sqlite3_result_error_nomem(context);
            return;
        }
        for (int i = 0; i < size; ++i)
            folded[i] = (data[i] >= 'A' && data[i] <= 'Z') ? char(data[i] - 'A' + 'a') : data[i];
        folded[size] = '\0';
        if (folded == buffer)
            sqlite3_result_text(context, folded, size, SQLITE_TRANSIENT);
        else
            sqlite3_result_text(context, folded, size, sqlite3_free);
        return;
    }
    const QByteArray folded = fFoldForSearch(QString::fromUtf8(data, size)).toUtf8();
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
