#pragma once
// Thin RAII layer over the database engine: a SQLite file, or a database on a PostgreSQL server. Every
// operation opens its own connection, runs its statements with bound values and closes again; the one
// exception is the saved-documents list's kept read connection (unitListConnection). Failures
// raise EDatabaseError with the engine's text. A row that another connection holds locked is waited for
// up to kBusyTimeoutMs before that. SQL text is written once for both engines, with ? for each value;
// what differs between them is mapped by the engine (unitDbEngine.h), and nowhere else.

#include "unitDataEncoding.h"
#include "unitErrors.h"

#include <QString>
#include <QStringList>
#include <initializer_list>
#include <memory>
#include <variant>

class TDbConnection;
class TDbCursor;

// A company database on a PostgreSQL server. No password: the client library reads it from
// PostgreSQL's own password file.
struct TrecDbServer {
    QString host; // a host name, or the folder of a local socket
    int port = 0; // 0: the server's usual port
    QString database;
    QString user; // empty: the login name
    bool isSet() const { return !database.isEmpty(); }
};

// One bound value. Booleans and dates become the stored texts; reals are rounded to what their
// 15-digit text reads back as.
class TDbValue {
public:
    TDbValue(int value) : mValue(qint64(value)) {}
    TDbValue(qint64 value) : mValue(value) {}
    TDbValue(double value) : mValue(fRealForDb(value)) {}
    TDbValue(const QString& value) : mValue(value) {}
    TDbValue(const char* value) : mValue(QString::fromUtf8(value)) {}
    TDbValue(bool value) : mValue(fBoolToDb(value)) {}
    TDbValue(const QDate& value) : mValue(fDateToDb(value)) {}
    // SQL's NULL: for a key that the engine is to choose.
    static TDbValue null() { return TDbValue(); }
    // A real as it is, not rounded: for copying a stored value bit for bit.
    static TDbValue exactReal(double value) {
        TDbValue exact;
        exact.mValue = value;
        return exact;
    }
    const std::variant<std::monostate, qint64, double, QString>& value() const { return mValue; }

private:
    TDbValue() = default;
    std::variant<std::monostate, qint64, double, QString> mValue;
};

constexpr int kBusyTimeoutMs = 2000;

class TDatabase {
public:
    // The file is opened on first use, read-write; it is created only when create is true.
    explicit TDatabase(QString path, bool create = false);
    // A database on a server, connected to on first use.
    explicit TDatabase(const TrecDbServer& server);
    ~TDatabase();
    TDatabase(TDatabase&& other) noexcept;
    TDatabase(const TDatabase&) = delete;
    TDatabase& operator=(const TDatabase&) = delete;
    TDatabase& operator=(TDatabase&&) = delete;

    TDbConnection& connection();                  // opens the file or connects if needed
    const QString& path() const { return mPath; } // of a file; empty on a server
    const TrecDbServer& server() const { return mServer; }
    bool isServer() const { return mServer.isSet(); }
    bool isOpen() const { return mConnection != nullptr; }
    void close();

private:
    QString mPath;
    TrecDbServer mServer;
    bool mCreate = false;
    std::unique_ptr<TDbConnection> mConnection;
};

class TStatement {
public:
    TStatement(TDatabase& db, const QString& sql);
    ~TStatement();
    TStatement(TStatement&& other) noexcept;
    TStatement(const TStatement&) = delete;
    TStatement& operator=(const TStatement&) = delete;
    TStatement& operator=(TStatement&&) = delete;

    void bind(int index, const TDbValue& value); // index from 1
    void bindAll(std::initializer_list<TDbValue> values);
    // Values gathered at run time: any list or vector of TDbValue.
    template <typename Values> void bindAll(const Values& values) {
        int index = 1;
        for (const auto& value : values)
            bind(index++, value);
    }
    bool step();  // true while a row is available
    void reset(); // ready to run again with new bindings
    bool hasRow() const { return mHasRow; }
    QString text(int column) const;
    // A text column's UTF-8 bytes as stored, valid until the next step; no data for NULL. For reading
    // many rows where a text repeats, without decoding it each time.
    QByteArrayView utf8(int column) const;
    int integer(int column) const;
    qint64 integer64(int column) const;
    double real(int column) const;
    bool isNull(int column) const;

private:
    std::unique_ptr<TDbCursor> mCursor;
    bool mHasRow = false;
};

// Where the company's data is kept: a server database once one is named, the file at fDatabasePath
// otherwise (the default).
void pSetCompanyServer(const TrecDbServer& server);
const TrecDbServer& fCompanyServer();
bool fCompanyOnServer();
// The company database as messages name it: the file's path, or the database and its server.
QString fCompanyLocation();

// The access routines, by their usual names.
TDatabase OpenCompanyDatabase();
TStatement Prepare(TDatabase& db, const QString& sql, std::initializer_list<TDbValue> values = {});
bool Step(TStatement& statement);
QString ColumnText(const TStatement& statement, int column);
int ColumnInteger(const TStatement& statement, int column);
double ColumnReal(const TStatement& statement, int column);
qint64 LastInsertRowId(TDatabase& db);
// How many rows the last INSERT, UPDATE or DELETE on this connection changed.
qint64 ChangedRows(TDatabase& db);
// Rewrites the whole file compactly (the closing sequence does it), in incremental auto-vacuum mode.
// Needs free disk space about the size of the file.
void Vacuum(TDatabase& db);
// Gives the pages that deleted rows left free back to the file system; its cost follows those rows,
// not the size of the file. Must run outside a transaction, after the commit of the delete.
void IncrementalVacuum(TDatabase& db);
// A consistent copy of the whole database in a new SQLite file at targetPath, whole even while another
// connection writes: a file with SQLite's online backup, a server database read in one snapshot into a
// new file of the same schema (unitCompanyMove). The copy is written beside the target and renamed over
// it, so an earlier file of that name stays whole when the copy fails.
// EFileCopyError with the code and text of the engine or the file system.
void BackupDatabase(TDatabase& source, const QString& targetPath);
// Replaces the file `to` by `from` in one step (both on one disk). EFileCopyError.
void pRenameOver(const QString& from, const QString& to);
// Test seam: the next compactions (Vacuum and IncrementalVacuum) fail as on a full disk, until set back
// to false.
void pSetCompactionFaultForTest(bool fail);
void Close(TDatabase& db);

// What the program asks of a database's own make-up, the same on both engines.
// The schema version the database holds; 0 when none was ever set.
int fStoredSchemaVersion(TDatabase& db);
void pStoreSchemaVersion(TDatabase& db, int version);
QStringList fTableNames(TDatabase& db);
QStringList fTableColumns(TDatabase& db, const QString& table); // empty when there is no such table
// What a check of the stored pages finds wrong; empty when all is well.
QStringList fStorageProblems(TDatabase& db, bool thorough);
// Before the first table of a new database.
void pPrepareNewDatabase(TDatabase& db);
// For a connection that reads a whole large table and writes nothing.
void pPrepareForLargeRead(TDatabase& db);
// Every write on this connection fails from now on.
void pMakeReadOnly(TDatabase& db);

// A statement that changes data: prepared, bound and stepped once.
void Execute(TDatabase& db, const QString& sql, std::initializer_list<TDbValue> values = {});
template <typename Values> void Execute(TDatabase& db, const QString& sql, const Values& values) {
    TStatement statement(db, sql);
    statement.bindAll(values);
    statement.step();
}

// All or nothing: rolls back unless commit() was called.
class TTransaction {
public:
    explicit TTransaction(TDatabase& db);
    ~TTransaction();
    TTransaction(const TTransaction&) = delete;
    TTransaction& operator=(const TTransaction&) = delete;
    void commit();

private:
    TDatabase& mDb;
    bool mOpen = true;
};

// One consistent view of the whole database for reading, until it goes; the connection writes nothing
// meanwhile (a write through it fails).
class TReadSnapshot {
public:
    explicit TReadSnapshot(TDatabase& db);
    ~TReadSnapshot();
    TReadSnapshot(const TReadSnapshot&) = delete;
    TReadSnapshot& operator=(const TReadSnapshot&) = delete;

private:
    TDatabase& mDb;
};
