#include "unitSQLite.h"

#include "unitAppInfo.h"
#include "unitListConnection.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryFile>
#include <filesystem>
#include <sqlite3.h>
#include <system_error>

TDatabase::TDatabase(QString path, bool create) : mPath(std::move(path)), mCreate(create) {}

TDatabase::~TDatabase() {
    close();
}

TDatabase::TDatabase(TDatabase&& other) noexcept
    : mPath(std::move(other.mPath)), mCreate(other.mCreate), mDb(other.mDb) {
    other.mDb = nullptr;
}

sqlite3* TDatabase::handle() {
    if (mDb)
        return mDb;
    int flags = SQLITE_OPEN_READWRITE;
    if (mCreate)
        flags |= SQLITE_OPEN_CREATE;
    const QByteArray utf8 = mPath.toUtf8();
    const int rc = sqlite3_open_v2(utf8.constData(), &mDb, flags, nullptr);
    if (rc != SQLITE_OK) {
        const QString message =
            mDb ? QString::fromUtf8(sqlite3_errmsg(mDb)) : QStringLiteral("out of memory");
        close();
        throw EDatabaseError(message);
    }
    sqlite3_extended_result_codes(mDb, 0);
    // SQLite waits for another connection's lock itself and never hands back a half-run statement.
    sqlite3_busy_timeout(mDb, kBusyTimeoutMs);
    return mDb;
}

void TDatabase::close() {
    if (mDb) {
        // close_v2 lets statements that are still alive finalize later without harm.
        sqlite3_close_v2(mDb);
        mDb = nullptr;
    }
}

void TDatabase::raise(const QString& context) {
    QString message = mDb ? QString::fromUtf8(sqlite3_errmsg(mDb)) : QStringLiteral("database error");
    if (!context.isEmpty())
        message = context + QStringLiteral(": ") + message;
    throw EDatabaseError(message);
}

TStatement::TStatement(TDatabase& db, const QString& sql) : mDb(&db) {
    const QByteArray utf8 = sql.toUtf8();
    const int rc = sqlite3_prepare_v2(db.handle(), utf8.constData(), int(utf8.size()), &mStmt, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(mStmt);
        mStmt = nullptr;
        db.raise();
    }
    if (!mStmt) // an empty statement text
        throw EDatabaseError(QStringLiteral("not an SQL statement: ") + sql);
}

TStatement::~TStatement() {
    if (mStmt)
        sqlite3_finalize(mStmt);
}

TStatement::TStatement(TStatement&& other) noexcept
    : mDb(other.mDb), mStmt(other.mStmt), mHasRow(other.mHasRow) {
    other.mStmt = nullptr;
}

void TStatement::bind(int index, const TDbValue& value) {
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
        mDb->raise();
}

void TStatement::bindAll(std::initializer_list<TDbValue> values) {
    bindAll<std::initializer_list<TDbValue>>(values);
}

bool TStatement::step() {
    const int rc = sqlite3_step(mStmt);
    if (rc == SQLITE_ROW) {
        mHasRow = true;
        return true;
    }
    mHasRow = false;
    if (rc == SQLITE_DONE)
        return false;
    // The step's own error text is on the connection once the statement has been reset.
    sqlite3_reset(mStmt);
    mDb->raise();
}

void TStatement::reset() {
    sqlite3_reset(mStmt);
    sqlite3_clear_bindings(mStmt);
    mHasRow = false;
}

// Reading a column of a query that returned no row gives the empty value, as the settings rows expect.
QString TStatement::text(int column) const {
    if (!mHasRow)
        return QString(QLatin1String(""));
    const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(mStmt, column));
    const int size = sqlite3_column_bytes(mStmt, column);
    return data ? QString::fromUtf8(data, size) : QString(QLatin1String(""));
}

int TStatement::integer(int column) const {
    return mHasRow ? sqlite3_column_int(mStmt, column) : 0;
}

qint64 TStatement::integer64(int column) const {
    return mHasRow ? sqlite3_column_int64(mStmt, column) : 0;
}

double TStatement::real(int column) const {
    return mHasRow ? sqlite3_column_double(mStmt, column) : 0.0;
}

bool TStatement::isNull(int column) const {
    return !mHasRow || sqlite3_column_type(mStmt, column) == SQLITE_NULL;
}

TDatabase OpenCompanyDatabase() {
    return TDatabase(fDatabasePath());
}

TStatement Prepare(TDatabase& db, const QString& sql, std::initializer_list<TDbValue> values) {
    TStatement statement(db, sql);
    statement.bindAll(values);
    return statement;
}

bool Step(TStatement& statement) {
    return statement.step();
}
QString ColumnText(const TStatement& statement, int column) {
    return statement.text(column);
}
int ColumnInteger(const TStatement& statement, int column) {
    return statement.integer(column);
}
double ColumnReal(const TStatement& statement, int column) {
    return statement.real(column);
}
qint64 LastInsertRowId(TDatabase& db) {
    return sqlite3_last_insert_rowid(db.handle());
}

namespace {
bool gCompactionFault = false;
}

void Vacuum(TDatabase& db) {
    if (gCompactionFault)
        throw EDatabaseError(QStringLiteral("database or disk is full"));
    // Compaction rewrites and shortens the file: no connection of this program stays open on it.
    pCloseListConnection();
    // The rewrite also switches a file that an upgrade could not yet switch (a full disk) to
    // incremental auto-vacuum, which every file of this version has.
    Execute(db, QStringLiteral("PRAGMA auto_vacuum = INCREMENTAL"));
    Execute(db, QStringLiteral("VACUUM"));
}

void pSetCompactionFaultForTest(bool fail) {
    gCompactionFault = fail;
}

void IncrementalVacuum(TDatabase& db) {
    if (gCompactionFault)
        throw EDatabaseError(QStringLiteral("database or disk is full"));
    pCloseListConnection();
    TStatement statement = Prepare(db, QStringLiteral("PRAGMA incremental_vacuum"));
    while (statement.step()) {
    }
}

void Close(TDatabase& db) {
    db.close();
}

void Execute(TDatabase& db, const QString& sql, std::initializer_list<TDbValue> values) {
    TStatement statement = Prepare(db, sql, values);
    statement.step();
}

TTransaction::TTransaction(TDatabase& db) : mDb(db) {
    Execute(mDb, QStringLiteral("BEGIN IMMEDIATE"));
}

TTransaction::~TTransaction() {
    if (mOpen && mDb.isOpen()) {
        // Never throws from a destructor: a failed rollback leaves SQLite to roll back on close.
        sqlite3_exec(mDb.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

void TTransaction::commit() {
    Execute(mDb, QStringLiteral("COMMIT"));
    mOpen = false;
}

void BackupDatabase(TDatabase& source, const QString& targetPath) {
    sqlite3* from = source.handle();
    // A fresh file of a unique name beside the target, only the owner may read it.
    QTemporaryFile part(QFileInfo(targetPath)
                            .absoluteDir()
                            .filePath(QFileInfo(targetPath).fileName() + QStringLiteral(".part-XXXXXX")));
    if (!part.open())
        throw EFileCopyError(int(part.error()), part.errorString());
    part.close();
    sqlite3* target = nullptr;
    const QByteArray utf8 = part.fileName().toUtf8();
    int rc = sqlite3_open_v2(utf8.constData(), &target, SQLITE_OPEN_READWRITE, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_backup* backup = sqlite3_backup_init(target, "main", from, "main");
        if (backup) {
            // A lock another program keeps is waited for as long as any statement waits, then told.
            QElapsedTimer waited;
            waited.start();
            do {
                rc = sqlite3_backup_step(backup, -1);
                if ((rc == SQLITE_BUSY || rc == SQLITE_LOCKED) && waited.elapsed() < kBusyTimeoutMs)
                    sqlite3_sleep(20);
                else if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED)
                    break;
            } while (rc == SQLITE_OK || rc == SQLITE_BUSY || rc == SQLITE_LOCKED);
            sqlite3_backup_finish(backup);
            if (rc == SQLITE_DONE)
                rc = SQLITE_OK;
        }
        rc = rc == SQLITE_OK ? sqlite3_errcode(target) : rc;
    }
    const QString engineText = target ? QString::fromUtf8(sqlite3_errmsg(target)) : QString();
    sqlite3_close_v2(target);
    if (rc != SQLITE_OK)
        throw EFileCopyError(rc, engineText.isEmpty() ? QString::fromUtf8(sqlite3_errstr(rc)) : engineText);
    // Replaces the target in one step; the earlier file stays whole until then.
    pRenameOver(part.fileName(), targetPath);
    part.setAutoRemove(false);
}

void pRenameOver(const QString& from, const QString& to) {
    std::error_code error;
    std::filesystem::rename(std::filesystem::path(from.toStdU16String()),
                            std::filesystem::path(to.toStdU16String()), error);
    if (error)
        throw EFileCopyError(error.value(), QString::fromLocal8Bit(error.message()));
}
