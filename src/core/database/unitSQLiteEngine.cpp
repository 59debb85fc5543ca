// The SQLite file: the embedded engine, and the default.

#include "unitDbEngine.h"
#include "unitSearchText.h"

#include <sqlite3.h>

namespace {

[[noreturn]] void raise(sqlite3* db) {
    throw EDatabaseError(db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("database error"));
}

class TSQLiteCursor final : public TDbCursor {
public:
    TSQLiteCursor(sqlite3* db, const QString& sql) : mDb(db) {
        const QByteArray utf8 = sql.toUtf8();
        const int rc = sqlite3_prepare_v2(db, utf8.constData(), int(utf8.size()), &mStmt, nullptr);
        if (rc != SQLITE_OK) {
            sqlite3_finalize(mStmt);
            mStmt = nullptr;
            raise(db);
        }
        if (!mStmt) // an empty statement text
            throw EDatabaseError(QStringLiteral("not an SQL statement: ") + sql);
    }
    ~TSQLiteCursor() override { sqlite3_finalize(mStmt); }

    void bind(int index, const TDbValue& value) override {
        int rc = SQLITE_OK;
        const auto& v = value.value();
        if (std::holds_alternative<std::monostate>(v)) {
            rc = sqlite3_bind_null(mStmt, index);
        } else if (const auto* i = std::get_if<qint64>(&v)) {
            rc = sqlite3_bind_int64(mStmt, index, *i);
        } else if (const auto* d = std::get_if<double>(&v)) {
            rc = sqlite3_bind_double(mStmt, index, *d);
        } else {
            // Empty texts are stored as '' and never as NULL.
            const QByteArray utf8 = std::get<QString>(v).toUtf8();
            rc = sqlite3_bind_text(mStmt, index, utf8.isNull() ? "" : utf8.constData(), int(utf8.size()),
                                   SQLITE_TRANSIENT);
        }
        if (rc != SQLITE_OK)
            raise(mDb);
    }

    bool step() override {
        const int rc = sqlite3_step(mStmt);
        if (rc == SQLITE_ROW)
            return true;
        if (rc == SQLITE_DONE)
            return false;
        // The step's own error text is on the connection once the statement has been reset.
        sqlite3_reset(mStmt);
        raise(mDb);
    }

    void reset() override {
        sqlite3_reset(mStmt);
        sqlite3_clear_bindings(mStmt);
    }

    QString text(int column) const override {
        const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(mStmt, column));
        const int size = sqlite3_column_bytes(mStmt, column);
        return data ? QString::fromUtf8(data, size) : QString(QLatin1String(""));
    }
    QByteArrayView utf8(int column) const override {
        const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(mStmt, column));
        return data ? QByteArrayView(data, sqlite3_column_bytes(mStmt, column)) : QByteArrayView();
    }
    qint64 integer64(int column) const override { return sqlite3_column_int64(mStmt, column); }
    int integer(int column) const override { return sqlite3_column_int(mStmt, column); }
    double real(int column) const override { return sqlite3_column_double(mStmt, column); }
    bool isNull(int column) const override { return sqlite3_column_type(mStmt, column) == SQLITE_NULL; }

private:
    sqlite3* mDb;
    sqlite3_stmt* mStmt = nullptr;
};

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

class TSQLiteConnection final : public TDbConnection {
public:
    TSQLiteConnection(const QString& path, bool create) {
        int flags = SQLITE_OPEN_READWRITE;
        if (create)
            flags |= SQLITE_OPEN_CREATE;
        const QByteArray utf8 = path.toUtf8();
        const int rc = sqlite3_open_v2(utf8.constData(), &mDb, flags, nullptr);
        if (rc != SQLITE_OK) {
            const QString message =
                mDb ? QString::fromUtf8(sqlite3_errmsg(mDb)) : QStringLiteral("out of memory");
            sqlite3_close_v2(mDb);
            throw EDatabaseError(message);
        }
        sqlite3_extended_result_codes(mDb, 0);
        // SQLite waits for another connection's lock itself and never hands back a half-run statement.
        sqlite3_busy_timeout(mDb, kBusyTimeoutMs);
    }
    // close_v2 lets statements that are still alive finalize later without harm.
    ~TSQLiteConnection() override { sqlite3_close_v2(mDb); }

    sqlite3* handle() const { return mDb; }

    std::unique_ptr<TDbCursor> prepare(const QString& sql) override {
        return std::make_unique<TSQLiteCursor>(mDb, sql);
    }
    qint64 lastInsertRowId() override { return sqlite3_last_insert_rowid(mDb); }
    qint64 changedRows() override { return sqlite3_changes64(mDb); }

    // The write lock at once, so that two writers never both read and then wait for each other.
    void begin() override { run("BEGIN IMMEDIATE"); }
    void commit() override { run("COMMIT"); }
    void rollbackQuietly() noexcept override { sqlite3_exec(mDb, "ROLLBACK", nullptr, nullptr, nullptr); }
    // A deferred transaction keeps the first read's view to its end; query_only refuses any write.
    void beginSnapshot() override {
        run("PRAGMA query_only = ON");
        run("BEGIN");
    }
    void endSnapshot() noexcept override {
        sqlite3_exec(mDb, "ROLLBACK", nullptr, nullptr, nullptr);
        if (!mReadOnly)
            sqlite3_exec(mDb, "PRAGMA query_only = OFF", nullptr, nullptr, nullptr);
    }

    void vacuum() override {
        // The rewrite also switches a file that an upgrade could not yet switch (a full disk) to
        // incremental auto-vacuum, which every file of this version has.
        run("PRAGMA auto_vacuum = INCREMENTAL");
        run("VACUUM");
    }
    void incrementalVacuum() override {
        TSQLiteCursor statement(mDb, QStringLiteral("PRAGMA incremental_vacuum"));
        while (statement.step()) {
        }
    }

    void enableSearchFold() override {
        const int rc = sqlite3_create_function_v2(mDb, "SEARCHFOLD", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC,
                                                  nullptr, &searchFold, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK)
            raise(mDb);
    }

    int schemaVersion() override {
        TSQLiteCursor q(mDb, QStringLiteral("PRAGMA user_version"));
        return q.step() ? q.integer(0) : 0;
    }
    // PRAGMA takes no bound values; the number is ours, never outside input.
    void setSchemaVersion(int version) override {
        run(QStringLiteral("PRAGMA user_version = %1").arg(version).toUtf8());
    }

    QStringList tableNames() override {
        return column(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"), 0);
    }
    QStringList tableColumns(const QString& table) override {
        QString quoted = table;
        quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        return column(QStringLiteral("PRAGMA table_info(\"%1\")").arg(quoted), 1);
    }
    QStringList storageProblems(bool thorough) override {
        QStringList findings;
        TSQLiteCursor check(mDb, thorough ? QStringLiteral("PRAGMA integrity_check")
                                          : QStringLiteral("PRAGMA quick_check"));
        while (findings.size() < 3 && check.step())
            findings << check.text(0);
        if (findings == QStringList{QStringLiteral("ok")})
            return {};
        return findings;
    }

    // Before the first table: deleted rows give their pages back after each delete, at their own cost.
    void prepareNewDatabase() override { run("PRAGMA auto_vacuum = INCREMENTAL"); }
    // Maps the file and reads pages from the system's file cache without a copy.
    void prepareForLargeRead() override { run("PRAGMA mmap_size = 268435456"); }
    // Not a read-only open: that could not roll back a journal that a crash left behind.
    void makeReadOnly() override {
        run("PRAGMA query_only = ON");
        mReadOnly = true;
    }

private:
    void run(const QByteArray& sql) {
        TSQLiteCursor statement(mDb, QString::fromUtf8(sql));
        while (statement.step()) {
        }
    }
    QStringList column(const QString& sql, int index) {
        QStringList out;
        TSQLiteCursor q(mDb, sql);
        while (q.step())
            out << q.text(index);
        return out;
    }

    sqlite3* mDb = nullptr;
    bool mReadOnly = false;
};

} // namespace

std::unique_ptr<TDbConnection> fOpenSQLite(const QString& path, bool create) {
    return std::make_unique<TSQLiteConnection>(path, create);
}

sqlite3* fSQLiteHandle(TDatabase& db) {
    if (db.isServer())
        return nullptr;
    return static_cast<TSQLiteConnection&>(db.connection()).handle();
}
