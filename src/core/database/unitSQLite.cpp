/*
 * Wraps one lazily opened engine connection (TDatabase) and prepared cursors on it (TStatement) so
 * that the same calls work on a SQLite file or a PostgreSQL server, and adds free functions that
 * forward to them under the access routines' usual names. A TDatabase opens nothing until
 * connection() is called, and each TStatement, TTransaction and TReadSnapshot calls it, so the
 * first of these opens the file or connects. A module-wide server setting decides whether
 * OpenCompanyDatabase aims at that server or at the file at fDatabasePath. BackupDatabase copies a
 * SQLite file into a part file beside the target and renames it over the target only when the copy
 * succeeded.
 */
#include "unitSQLite.h"

#include "unitDbEngine.h"

#include "unitAppInfo.h"
#include "unitCompanyMove.h"
#include "unitCompanyServer.h"
#include "unitListConnection.h"
#include "unitSafeFile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryFile>
#include <filesystem>
#include <sqlite3.h>
#include <system_error>

TDatabase::TDatabase(QString path, bool create) : mPath(std::move(path)), mCreate(create) {}

TDatabase::TDatabase(const TrecDbServer& server) : mServer(server) {}

TDatabase::~TDatabase() {
    close();
}

TDatabase::TDatabase(TDatabase&& other) noexcept
    : mPath(std::move(other.mPath)), mServer(std::move(other.mServer)), mCreate(other.mCreate),
      mConnection(std::move(other.mConnection)) {}

TDbConnection& TDatabase::connection() {
    // Opens only when no connection is held; after close() the next call opens a fresh one, so a
    // TDatabase can be used again after Close.
    if (!mConnection)
        mConnection = isServer() ? fConnectPostgres(mServer) : fOpenSQLite(mPath, mCreate);
    return *mConnection;
}

void TDatabase::close() {
    mConnection.reset();
}

// The cursor is prepared at once, so constructing a statement may open the database, and a prepare
// error throws from the constructor.
TStatement::TStatement(TDatabase& db, const QString& sql) : mCursor(db.connection().prepare(sql)) {}

TStatement::~TStatement() = default;

TStatement::TStatement(TStatement&& other) noexcept
    : mCursor(std::move(other.mCursor)), mHasRow(other.mHasRow) {}

void TStatement::bind(int index, const TDbValue& value) {
    mCursor->bind(index, value);
}

void TStatement::bindAll(std::initializer_list<TDbValue> values) {
    bindAll<std::initializer_list<TDbValue>>(values);
}

bool TStatement::step() {
    // Cleared before stepping so that if the step throws, hasRow stays false and the column
    // readers give their empty defaults, not the previous row's data.
    mHasRow = false;
    mHasRow = mCursor->step();
    return mHasRow;
}

// On the SQLite cursor this also clears the bindings, so every parameter must be bound again
// before the next step.
void TStatement::reset() {
    mCursor->reset();
    mHasRow = false;
}

// Reading a column of a query that returned no row gives the empty value, as the settings rows expect.
QString TStatement::text(int column) const {
    return mHasRow ? mCursor->text(column) : QString(QLatin1String(""));
}

QByteArrayView TStatement::utf8(int column) const {
    return mHasRow ? mCursor->utf8(column) : QByteArrayView();
}

int TStatement::integer(int column) const {
    return mHasRow ? mCursor->integer(column) : 0;
}

qint64 TStatement::integer64(int column) const {
    return mHasRow ? mCursor->integer64(column) : 0;
}

double TStatement::real(int column) const {
    return mHasRow ? mCursor->real(column) : 0.0;
}

// Without a row every column counts as NULL, matching the zero and empty results of the other
// readers.
bool TStatement::isNull(int column) const {
    return !mHasRow || mCursor->isNull(column);
}

namespace {
// Shared by the functions below; a default value has an empty database name, so isSet() is false
// and the file is used.
TrecDbServer gCompanyServer;
}

void pSetCompanyServer(const TrecDbServer& server) {
    gCompanyServer = server;
}

const TrecDbServer& fCompanyServer() {
    return gCompanyServer;
}

bool fCompanyOnServer() {
    return gCompanyServer.isSet();
}

QString fCompanyLocation() {
    return fCompanyOnServer() ? fServerName(gCompanyServer) : fDatabasePath();
}

TDatabase OpenCompanyDatabase() {
    // Each call returns a new, unopened TDatabase; the file one is opened without create, so a
    // missing file fails at first use.
    return fCompanyOnServer() ? TDatabase(gCompanyServer) : TDatabase(fDatabasePath());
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
    return db.connection().lastInsertRowId();
}

qint64 ChangedRows(TDatabase& db) {
    return db.connection().changedRows();
}

namespace {
bool gCompactionFault = false;
}

void Vacuum(TDatabase& db) {
    // The test flag is checked before anything is closed, so a simulated full disk leaves the list
    // connection as it was.
    if (gCompactionFault)
        throw EDatabaseError(QStringLiteral("database or disk is full"));
    // Compaction rewrites and shortens the file: no connection of this program stays open on it.
    pCloseListConnection();
    db.connection().vacuum();
}

void pSetCompactionFaultForTest(bool fail) {
    gCompactionFault = fail;
}

void IncrementalVacuum(TDatabase& db) {
    if (gCompactionFault)
        throw EDatabaseError(QStringLiteral("database or disk is full"));
    pCloseListConnection();
    db.connection().incrementalVacuum();
}

void Close(TDatabase& db) {
    db.close();
}

void Execute(TDatabase& db, const QString& sql, std::initializer_list<TDbValue> values) {
    TStatement statement = Prepare(db, sql, values);
    // Steps only once: for a query, the first row is read and the rest are dropped when the
    // statement is destroyed.
    statement.step();
}

TTransaction::TTransaction(TDatabase& db) : mDb(db) {
    // Begins in the constructor; if begin throws, the object never exists and its destructor does
    // not roll anything back.
    mDb.connection().begin();
}

// isOpen is checked because the database may have been closed meanwhile, and connection() would
// otherwise reopen it only to roll back nothing.
TTransaction::~TTransaction() {
    // A failed rollback leaves the engine to roll back when the connection closes.
    if (mOpen && mDb.isOpen())
        mDb.connection().rollbackQuietly();
}

void TTransaction::commit() {
    mDb.connection().commit();
    // mOpen is cleared only after commit returns, so a commit that throws is still rolled back by
    // the destructor.
    mOpen = false;
}

TReadSnapshot::TReadSnapshot(TDatabase& db) : mDb(db) {
    mDb.connection().beginSnapshot();
}

TReadSnapshot::~TReadSnapshot() {
    // On SQLite, ending the snapshot also turns query_only off again unless the connection was
    // made read-only.
    if (mDb.isOpen())
        mDb.connection().endSnapshot();
}

int fStoredSchemaVersion(TDatabase& db) {
    return db.connection().schemaVersion();
}

void pStoreSchemaVersion(TDatabase& db, int version) {
    db.connection().setSchemaVersion(version);
}

QStringList fTableNames(TDatabase& db) {
    return db.connection().tableNames();
}

QStringList fTableColumns(TDatabase& db, const QString& table) {
    return db.connection().tableColumns(table);
}

QStringList fStorageProblems(TDatabase& db, bool thorough) {
    return db.connection().storageProblems(thorough);
}

void pPrepareNewDatabase(TDatabase& db) {
    db.connection().prepareNewDatabase();
}

void pPrepareForLargeRead(TDatabase& db) {
    db.connection().prepareForLargeRead();
}

void pMakeReadOnly(TDatabase& db) {
    db.connection().makeReadOnly();
}

void BackupDatabase(TDatabase& source, const QString& targetPath) {
    if (source.isServer()) {
        pBackupServerDatabase(source, targetPath);
        return;
    }
    sqlite3* from = fSQLiteHandle(source);
    // The part file sits beside the target so that the final rename stays on one disk.
    const std::unique_ptr<QTemporaryFile> part = fPartFileBeside(targetPath);
    sqlite3* target = nullptr;
    const QByteArray utf8 = part->fileName().toUtf8();
    // Opened without SQLITE_OPEN_CREATE, so the part file must already exist.
    int rc = sqlite3_open_v2(utf8.constData(), &target, SQLITE_OPEN_READWRITE, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_backup* backup = sqlite3_backup_init(target, "main", from, "main");
        if (backup) {
            // A lock another program keeps is waited for as long as any statement waits, then told.
            QElapsedTimer waited;
            waited.start();
            do {
                // -1 copies all remaining pages in one step; on BUSY or LOCKED it retries every 20
                // ms until kBusyTimeoutMs (2000 ms, about 100 tries) has passed, then leaves the
                // loop with that code, which is thrown.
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
        // backup_finish records its outcome on the target connection, so a successful loop still
        // reports an error that finishing met.
        rc = rc == SQLITE_OK ? sqlite3_errcode(target) : rc;
    }
    // The message is read before the handle is closed; target is null only when open could not
    // allocate a connection.
    const QString engineText = target ? QString::fromUtf8(sqlite3_errmsg(target)) : QString();
    sqlite3_close_v2(target);
    if (rc != SQLITE_OK)
        throw EFileCopyError(rc, engineText.isEmpty() ? QString::fromUtf8(sqlite3_errstr(rc)) : engineText);
    // Replaces the target in one step; the earlier file stays whole until then.
    pRenameOver(part->fileName(), targetPath);
    // After the rename no file has the part name, so auto-removal is turned off for the temporary
    // file object.
    part->setAutoRemove(false);
}

void pRenameOver(const QString& from, const QString& to) {
    std::error_code error;
    // The error_code overload reports a failed rename as a value instead of throwing, and UTF-16
    // paths carry non-ASCII names unchanged.
    std::filesystem::rename(std::filesystem::path(from.toStdU16String()),
                            std::filesystem::path(to.toStdU16String()), error);
    if (error)
        throw EFileCopyError(error.value(), QString::fromLocal8Bit(error.message()));
}
