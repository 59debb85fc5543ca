#pragma once
// The one place where the database engines differ. The access routines (unitSQLite) hold a connection
// and its statements through these interfaces; SQL text elsewhere is written once, for both engines.
// What each engine maps:
// - placeholders: ? in the program's SQL (PostgreSQL: $1, $2, ...);
// - the row key of a new row: SQLite's own; on PostgreSQL a sequence per table fills a key left NULL;
// - compaction: SQLite's VACUUM and incremental vacuum; PostgreSQL's VACUUM, its own autovacuum;
// - the case-insensitive search: SEARCHFOLD, a function of the connection or of the database;
// - busy waiting: SQLite's busy timeout; PostgreSQL's lock timeout;
// - transactions: BEGIN IMMEDIATE (SQLite takes the write lock at once) or BEGIN;
// - type names in CREATE TABLE, the schema version, the list of tables and columns, the check of the
//   stored pages.

#include "unitSQLite.h"

#include <memory>

class TDbCursor {
public:
    virtual ~TDbCursor() = default;
    virtual void bind(int index, const TDbValue& value) = 0; // index from 1
    virtual bool step() = 0;                                 // true while a row is available
    virtual void reset() = 0;                                // ready to run again, bindings cleared
    virtual QString text(int column) const = 0;
    // A text column's UTF-8 bytes as stored, valid until the next step; no data for NULL.
    virtual QByteArrayView utf8(int column) const = 0;
    virtual qint64 integer64(int column) const = 0;
    virtual int integer(int column) const = 0;
    virtual double real(int column) const = 0;
    virtual bool isNull(int column) const = 0;
};

class TDbConnection {
public:
    virtual ~TDbConnection() = default;
    virtual std::unique_ptr<TDbCursor> prepare(const QString& sql) = 0;
    virtual qint64 lastInsertRowId() = 0;
    virtual qint64 changedRows() = 0;
    virtual void begin() = 0;
    virtual void commit() = 0;
    virtual void rollbackQuietly() noexcept = 0; // never throws: a destructor calls it
    // A read-only transaction that sees one state of the whole database until it ends.
    virtual void beginSnapshot() = 0;
    virtual void endSnapshot() noexcept = 0; // never throws: a destructor calls it
    virtual void vacuum() = 0;
    virtual void incrementalVacuum() = 0;
    virtual void enableSearchFold() = 0;
    virtual int schemaVersion() = 0;
    virtual void setSchemaVersion(int version) = 0;
    virtual QStringList tableNames() = 0;
    virtual QStringList tableColumns(const QString& table) = 0;
    virtual QStringList storageProblems(bool thorough) = 0;
    virtual void prepareNewDatabase() = 0;
    virtual void prepareForLargeRead() = 0;
    // This connection never writes: a write through it is an error.
    virtual void makeReadOnly() = 0;
};

// Opens (or, with create, makes) the SQLite file at path.
std::unique_ptr<TDbConnection> fOpenSQLite(const QString& path, bool create);
// Connects to a database on a PostgreSQL server.
std::unique_ptr<TDbConnection> fConnectPostgres(const TrecDbServer& server);

// The SQLite file's own connection, for what only a file has (its online backup). Null on a server.
struct sqlite3;
sqlite3* fSQLiteHandle(TDatabase& db);
