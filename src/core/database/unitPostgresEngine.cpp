// A company database on a PostgreSQL server, through libpq. The program's SQL is SQLite's dialect where
// both engines agree; what differs is translated here when a statement is prepared.

#include "unitDbEngine.h"

#include "unitCompanyServer.h"

#include <QHash>
#include <QMutex>
#include <QRegularExpression>
#include <QSet>
#include <charconv>
#include <cmath>
#include <cstring>
#include <libpq-fe.h>
#include <mutex>
#include <vector>

namespace {

// Type numbers of the server's built-in types (pg_type.oid), fixed since the types were made.
constexpr Oid kBoolOid = 16;
constexpr Oid kFloat4Oid = 700;
constexpr Oid kFloat8Oid = 701;

QString errorText(const PGresult* result, PGconn* conn) {
    const char* primary = result ? PQresultErrorField(result, PG_DIAG_MESSAGE_PRIMARY) : nullptr;
    QString text = QString::fromUtf8(primary ? primary : PQerrorMessage(conn)).trimmed();
    return text.isEmpty() ? QStringLiteral("database error") : text;
}

// ? becomes $1, $2, ... outside quoted text and names.
QString numberedPlaceholders(const QString& sql) {
    QString out;
    out.reserve(sql.size() + 16);
    QChar quote;
    int number = 0;
    for (const QChar c : sql) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            quote = c;
        } else if (c == QLatin1Char('?')) {
            out += QLatin1Char('$') + QString::number(++number);
            continue;
        }
        out += c;
    }
    return out;
}

// The column types SQLite's tables declare, as the server names them. Every table gets its row key
// filled by a sequence when an insert leaves it NULL (SQLite's INTEGER PRIMARY KEY, or its hidden rowid
// for a table without one); texts order and compare by their bytes, as in SQLite.
QString createTable(const QString& sql) {
    static const QRegularExpression head(
        QStringLiteral("^\\s*CREATE\\s+TABLE\\s+(IF\\s+NOT\\s+EXISTS\\s+)?(\\w+)\\s*\\((.*)\\)\\s*;?\\s*$"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = head.match(sql);
    if (!m.hasMatch())
        return sql;
    const QString table = m.captured(2).toLower();
    QStringList columns;
    QString key;
    for (const QString& part : m.captured(3).split(QLatin1Char(','))) {
        const QStringList words = part.simplified().split(QLatin1Char(' '));
        const QString name = words.value(0);
        const QString type = words.mid(1).join(QLatin1Char(' ')).toUpper();
        const QString word = type.section(QLatin1Char(' '), 0, 0);
        const QString rest = type.section(QLatin1Char(' '), 1);
        QString mapped;
        if (type == QLatin1String("INTEGER PRIMARY KEY")) {
            mapped = QStringLiteral("BIGINT PRIMARY KEY");
            key = name.toLower();
        } else if (word == QLatin1String("INTEGER") || word == QLatin1String("INT")) {
            mapped = QStringLiteral("BIGINT");
        } else if (word == QLatin1String("REAL")) {
            mapped = QStringLiteral("DOUBLE PRECISION");
        } else if (word.isEmpty() || word == QLatin1String("TEXT") || word == QLatin1String("BLOB")) {
            // SQLite keeps texts in BLOB columns of this program; a column without a type holds text.
            mapped = QStringLiteral("TEXT COLLATE \"C\"");
        } else {
            mapped = word;
        }
        if (!rest.isEmpty() && type != QLatin1String("INTEGER PRIMARY KEY"))
            mapped += QLatin1Char(' ') + rest;
        columns << name + QLatin1Char(' ') + mapped;
    }
    if (key.isEmpty()) {
        key = QStringLiteral("rowid");
        columns << QStringLiteral("rowid BIGINT");
    }
    const QString sequence = table + QStringLiteral("_rowkey");
    return QStringLiteral("CREATE TABLE %1%2 (%3); CREATE SEQUENCE IF NOT EXISTS %4; "
                          "CREATE OR REPLACE TRIGGER %4 BEFORE INSERT ON %2 FOR EACH ROW EXECUTE FUNCTION "
                          "painter_row_key('%5', '%4');")
        .arg(m.captured(1).isEmpty() ? QString() : QStringLiteral("IF NOT EXISTS "), table,
             columns.join(QStringLiteral(", ")), sequence, key);
}

QString translate(const QString& sql) {
    static const QRegularExpression createTableHead(QStringLiteral("^\\s*CREATE\\s+TABLE\\b"),
                                                    QRegularExpression::CaseInsensitiveOption);
    if (createTableHead.match(sql).hasMatch())
        return createTable(sql);
    return numberedPlaceholders(sql);
}

// SQLite's text of a real: at most 15 digits, and a whole number keeps its ".0".
QString realAsSQLiteText(const char* value) {
    const double d = std::strtod(value, nullptr);
    if (!std::isfinite(d))
        return QString::fromLatin1(value);
    QString text = QString::asprintf("%.15g", d);
    if (!text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e')))
        text += QStringLiteral(".0");
    return text;
}

// A number at the start of a text, as SQLite reads a text column as a number.
double leadingNumber(const char* value) {
    return std::strtod(value, nullptr);
}

class TPgConnection;

class TPgCursor final : public TDbCursor {
public:
    TPgCursor(TPgConnection& connection, const QString& sql) : mConnection(connection), mSql(sql.toUtf8()) {}
    ~TPgCursor() override { PQclear(mResult); }

    void bind(int index, const TDbValue& value) override {
        if (index < 1)
            throw EDatabaseError(QStringLiteral("column index out of range"));
        if (std::size_t(index) > mValues.size()) {
            mValues.resize(std::size_t(index));
            mNull.resize(std::size_t(index), true);
        }
        const auto& v = value.value();
        const std::size_t i = std::size_t(index - 1);
        mNull[i] = std::holds_alternative<std::monostate>(v);
        if (const auto* n = std::get_if<qint64>(&v))
            mValues[i] = QByteArray::number(*n);
        else if (const auto* d = std::get_if<double>(&v))
            mValues[i] = QByteArray::number(*d, 'g', QLocale::FloatingPointShortest);
        else if (const auto* t = std::get_if<QString>(&v))
            mValues[i] = t->toUtf8();
        else
            mValues[i].clear();
    }

    bool step() override;

    void reset() override {
        PQclear(mResult);
        mResult = nullptr;
        mRow = -1;
        mValues.clear();
        mNull.clear();
    }

    QString text(int column) const override {
        if (!valid(column) || PQgetisnull(mResult, mRow, column))
            return QString(QLatin1String(""));
        const char* value = PQgetvalue(mResult, mRow, column);
        switch (PQftype(mResult, column)) {
        case kBoolOid:
            return value[0] == 't' ? QStringLiteral("1") : QStringLiteral("0");
        case kFloat4Oid:
        case kFloat8Oid:
            return realAsSQLiteText(value);
        default:
            return QString::fromUtf8(value, PQgetlength(mResult, mRow, column));
        }
    }
    QByteArrayView utf8(int column) const override {
        if (!valid(column) || PQgetisnull(mResult, mRow, column))
            return {};
        return QByteArrayView(PQgetvalue(mResult, mRow, column), PQgetlength(mResult, mRow, column));
    }
    qint64 integer64(int column) const override {
        if (!valid(column) || PQgetisnull(mResult, mRow, column))
            return 0;
        const char* value = PQgetvalue(mResult, mRow, column);
        if (PQftype(mResult, column) == kBoolOid)
            return value[0] == 't' ? 1 : 0;
        // A whole number exactly, also beyond the 53 bits a real holds.
        const std::size_t length = std::strlen(value);
        qint64 whole = 0;
        const auto [end, error] = std::from_chars(value, value + length, whole);
        if (error == std::errc() && end == value + length)
            return whole;
        return qint64(leadingNumber(value));
    }
    int integer(int column) const override { return int(integer64(column)); }
    double real(int column) const override {
        if (!valid(column) || PQgetisnull(mResult, mRow, column))
            return 0.0;
        const char* value = PQgetvalue(mResult, mRow, column);
        if (PQftype(mResult, column) == kBoolOid)
            return value[0] == 't' ? 1.0 : 0.0;
        return leadingNumber(value);
    }
    bool isNull(int column) const override { return !valid(column) || PQgetisnull(mResult, mRow, column); }

private:
    bool valid(int column) const {
        return mResult && mRow >= 0 && mRow < PQntuples(mResult) && column >= 0 &&
               column < PQnfields(mResult);
    }

    TPgConnection& mConnection;
    QByteArray mSql;
    std::vector<QByteArray> mValues;
    std::vector<bool> mNull;
    PGresult* mResult = nullptr;
    int mRow = -1;
};

// The password typed for a login, for this run: with the host, port and user it was typed for, so that
// it is never sent to another server.
struct TrecTypedPassword {
    TrecDbServer login;
    QByteArray password;
};
QMutex gPasswordMutex;
TrecTypedPassword gTypedPassword;

bool sameLogin(const TrecDbServer& a, const TrecDbServer& b) {
    return a.host == b.host && a.port == b.port && a.user == b.user;
}

QByteArray typedPassword(const TrecDbServer& server) {
    const QMutexLocker locker(&gPasswordMutex);
    return sameLogin(gTypedPassword.login, server) ? gTypedPassword.password : QByteArray();
}

// Writers take their turn one at a time, as BEGIN IMMEDIATE makes them on a file: each transaction first
// takes the company's write turn, a lock of the database's own held until the transaction ends. What a
// save reads before it writes (the next document number, a month of the ledger, a document's revision)
// is then still so when it writes; READ COMMITTED alone would let two saves read the same. A busy office
// waits its turn up to kWriterTurnMs; a read-only session takes none. The key spells "painter7".
constexpr qint64 kWriterTurnKey = 8097869528108986935LL;
constexpr int kWriterTurnMs = 15000;

// The schema version of a server database: one row of its own table.
const char* const kVersionTable = "tblschemaversion";

// A session on the server with what it prepared. A statement with values is prepared on the server the
// second time the session sees it, and run by name from then on: the server parses and plans it once, not
// at every row of a save.
struct TPgSession {
    PGconn* conn = nullptr;
    QByteArray place; // host, port, database and login
    QHash<QByteArray, QByteArray> prepared;
    QSet<QByteArray> seen;
};

// Sessions of operations that ended, for the next operations on the same database: connecting and logging
// in cost more than the statements of a save together. A session is kept only when it is idle (no
// transaction open) and left as it was made; a few at most, as one operation rarely holds more than one.
class TSessionPool {
public:
    ~TSessionPool() {
        for (TPgSession& session : mIdle)
            PQfinish(session.conn);
    }
    // An idle session on that database, or one with a null conn. A session whose server ended it (a
    // restart, a dropped database) is closed here, as reading its socket shows.
    TPgSession take(const QByteArray& place) {
        for (;;) {
            TPgSession session;
            {
                const std::lock_guard lock(mMutex);
                const auto it = std::find_if(mIdle.rbegin(), mIdle.rend(),
                                             [&](const TPgSession& s) { return s.place == place; });
                if (it == mIdle.rend())
                    return {};
                session = std::move(*it);
                mIdle.erase(std::next(it).base());
            }
            if (PQconsumeInput(session.conn) && PQstatus(session.conn) == CONNECTION_OK &&
                PQtransactionStatus(session.conn) == PQTRANS_IDLE)
                return session;
            PQfinish(session.conn);
        }
    }
    void give(TPgSession session) {
        if (PQstatus(session.conn) != CONNECTION_OK || PQtransactionStatus(session.conn) != PQTRANS_IDLE) {
            PQfinish(session.conn);
            return;
        }
        PGconn* oldest = nullptr;
        {
            const std::lock_guard lock(mMutex);
            if (mIdle.size() >= kKept) {
                oldest = mIdle.front().conn;
                mIdle.erase(mIdle.begin());
            }
            mIdle.push_back(std::move(session));
        }
        PQfinish(oldest);
    }

private:
    static constexpr std::size_t kKept = 2;
    std::mutex mMutex;
    std::vector<TPgSession> mIdle;
};

TSessionPool& sessionPool() {
    static TSessionPool pool;
    return pool;
}

class TPgConnection final : public TDbConnection {
public:
    explicit TPgConnection(const TrecDbServer& server) {
        mSession = sessionPool().take(placeOf(server));
        if (mSession.conn) {
            mReused = true;
            return;
        }
        mSession.place = placeOf(server);
        const QByteArray host = server.host.toUtf8();
        const QByteArray port = server.port > 0 ? QByteArray::number(server.port) : QByteArray();
        const QByteArray database = server.database.toUtf8();
        const QByteArray user = server.user.toUtf8();
        // A row another desk holds is waited for as SQLite waits for a locked file, then told.
        const QByteArray options = QByteArrayLiteral("-c lock_timeout=") +
                                   QByteArray::number(kBusyTimeoutMs) +
                                   QByteArrayLiteral(" -c client_min_messages=warning");
        std::vector<const char*> keys;
        std::vector<const char*> values;
        const auto add = [&](const char* key, const QByteArray& value) {
            if (!value.isEmpty()) {
                keys.push_back(key);
                values.push_back(value.constData());
            }
        };
        const QByteArray password = typedPassword(server);
        add("host", host);
        add("port", port);
        add("dbname", database);
        add("user", user);
        add("password", password);
        add("options", options);
        add("client_encoding", QByteArrayLiteral("UTF8"));
        add("application_name", QByteArrayLiteral("painter7"));
        // A server computer that is off is told after a while, not after the system's long wait.
        add("connect_timeout", QByteArrayLiteral("10"));
        keys.push_back(nullptr);
        values.push_back(nullptr);
        // The password, when the server asks one, comes from PostgreSQL's password file (libpq reads it),
        // or was typed for this run.
        mSession.conn = PQconnectdbParams(keys.data(), values.data(), 0);
        if (!mSession.conn || PQstatus(mSession.conn) != CONNECTION_OK) {
            const QString message = mSession.conn ? QString::fromUtf8(PQerrorMessage(mSession.conn)).trimmed()
                                                  : QStringLiteral("out of memory");
            using TKind = EServerConnectError::TKind;
            TKind kind = TKind::LoginRefused;
            if (mSession.conn && PQconnectionNeedsPassword(mSession.conn))
                kind = TKind::PasswordNeeded;
            else if (const PGPing ping = PQpingParams(keys.data(), values.data(), 0);
                     ping == PQPING_NO_RESPONSE || ping == PQPING_NO_ATTEMPT)
                kind = TKind::Unreachable; // a server that answers at all refused the login
            PQfinish(mSession.conn);
            mSession.conn = nullptr;
            throw EServerConnectError(kind, message);
        }
    }
    ~TPgConnection() override {
        if (mKeep)
            sessionPool().give(std::move(mSession));
        else
            PQfinish(mSession.conn);
    }

    PGconn* conn() const { return mSession.conn; }

    // Runs one translated statement; a result that is not a success is raised with the server's text.
    PGresult* exec(const QByteArray& sql, const std::vector<QByteArray>& values,
                   const std::vector<bool>& nulls) {
        PGresult* result = send(sql, values, nulls);
        // A kept session the server has ended since (a restart) is made again before its first statement.
        if (mReused && PQstatus(mSession.conn) == CONNECTION_BAD) {
            mReused = false;
            PQclear(result);
            mSession.prepared.clear();
            mSession.seen.clear();
            PQreset(mSession.conn);
            if (PQstatus(mSession.conn) != CONNECTION_OK)
                throw EDatabaseError(QString::fromUtf8(PQerrorMessage(mSession.conn)).trimmed());
            result = send(sql, values, nulls);
        }
        mReused = false;
        const ExecStatusType status = PQresultStatus(result);
        if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK && status != PGRES_EMPTY_QUERY) {
            const QString message = errorText(result, mSession.conn);
            PQclear(result);
            throw EDatabaseError(message);
        }
        const char* changed = PQcmdTuples(result);
        if (changed && *changed)
            mChanged = QByteArray(changed).toLongLong();
        else if (status == PGRES_COMMAND_OK)
            mChanged = 0;
        return result;
    }

    void run(const QString& sql) { PQclear(exec(sql.toUtf8(), {}, {})); }
    QStringList column(const QString& sql, const std::vector<QByteArray>& values = {}) {
        QStringList out;
        PGresult* result = exec(sql.toUtf8(), values, std::vector<bool>(values.size(), false));
        for (int row = 0; row < PQntuples(result); ++row)
            out << QString::fromUtf8(PQgetvalue(result, row, 0));
        PQclear(result);
        return out;
    }

    std::unique_ptr<TDbCursor> prepare(const QString& sql) override {
        if (sql.trimmed().isEmpty())
            throw EDatabaseError(QStringLiteral("not an SQL statement: ") + sql);
        return std::make_unique<TPgCursor>(*this, translate(sql));
    }
    // The key the last insert of this connection gave its row, kept by the key trigger.
    qint64 lastInsertRowId() override {
        const QStringList key = column(QStringLiteral("SELECT current_setting('painter.last_key', true)"));
        return key.value(0).toLongLong();
    }
    qint64 changedRows() override { return mChanged; }

    void begin() override {
        run(QStringLiteral("BEGIN"));
        if (mReadOnly)
            return;
        const QByteArray turn =
            QByteArrayLiteral("SET LOCAL lock_timeout = ") + QByteArray::number(kWriterTurnMs) +
            QByteArrayLiteral("; SELECT pg_advisory_xact_lock(") + QByteArray::number(kWriterTurnKey) +
            QByteArrayLiteral("); SET LOCAL lock_timeout = ") + QByteArray::number(kBusyTimeoutMs);
        PGresult* result = PQexec(mSession.conn, turn.constData());
        const ExecStatusType status = PQresultStatus(result);
        if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) {
            PQclear(result);
            return;
        }
        const char* state = result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
        const bool timedOut = state && qstrcmp(state, "55P03") == 0; // lock_not_available
        QString message = errorText(result, mSession.conn);
        PQclear(result);
        rollbackQuietly();
        if (timedOut)
            message =
                QStringLiteral("The company database is busy: another desk has been saving for more than %1 "
                               "seconds. Nothing was changed; try again in a moment.")
                    .arg(kWriterTurnMs / 1000);
        throw EDatabaseError(message);
    }
    void commit() override { run(QStringLiteral("COMMIT")); }
    void rollbackQuietly() noexcept override { PQclear(PQexec(mSession.conn, "ROLLBACK")); }
    void beginSnapshot() override { run(QStringLiteral("BEGIN ISOLATION LEVEL REPEATABLE READ, READ ONLY")); }
    void endSnapshot() noexcept override { rollbackQuietly(); }

    // The server gives the space of deleted rows back by itself; a full compaction is its VACUUM.
    void vacuum() override { run(QStringLiteral("VACUUM")); }
    void incrementalVacuum() override {}

    // SEARCHFOLD is a function of the database, made with it.
    void enableSearchFold() override {}

    int schemaVersion() override {
        if (column(QStringLiteral("SELECT to_regclass('%1') IS NOT NULL").arg(QLatin1String(kVersionTable)))
                .value(0) != QLatin1String("t"))
            return 0;
        return column(QStringLiteral("SELECT intversion FROM %1").arg(QLatin1String(kVersionTable)))
            .value(0)
            .toInt();
    }
    void setSchemaVersion(int version) override {
        run(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (intVersion BIGINT); DELETE FROM %1; "
                           "INSERT INTO %1 (intVersion) VALUES (%2);")
                .arg(QLatin1String(kVersionTable))
                .arg(version));
    }

    QStringList tableNames() override {
        return column(QStringLiteral("SELECT table_name FROM information_schema.tables WHERE table_schema = "
                                     "current_schema() AND table_type = 'BASE TABLE' AND table_name <> '%1' "
                                     "ORDER BY table_name")
                          .arg(QLatin1String(kVersionTable)));
    }
    QStringList tableColumns(const QString& table) override {
        return column(
            QStringLiteral("SELECT column_name FROM information_schema.columns WHERE table_schema = "
                           "current_schema() AND table_name = lower($1) AND column_name <> 'rowid' "
                           "ORDER BY ordinal_position"),
            {table.toUtf8()});
    }
    // The server keeps its own pages whole.
    QStringList storageProblems(bool) override { return {}; }

    void prepareNewDatabase() override {
        // The row key of a new row: a key left NULL takes the table's next number, a key given moves the
        // numbering past it; either way the connection remembers it for LastInsertRowId.
        run(QStringLiteral(
            "CREATE OR REPLACE FUNCTION painter_row_key() RETURNS trigger LANGUAGE plpgsql AS $body$ "
            "DECLARE k bigint := (to_jsonb(NEW) ->> TG_ARGV[0])::bigint; "
            "BEGIN "
            "IF k IS NULL THEN "
            "k := nextval(TG_ARGV[1]::regclass); "
            "NEW := jsonb_populate_record(NEW, jsonb_build_object(TG_ARGV[0], k)); "
            "ELSIF k > COALESCE(pg_sequence_last_value(TG_ARGV[1]::regclass), 0) THEN "
            "PERFORM setval(TG_ARGV[1]::regclass, k); "
            "END IF; "
            "PERFORM set_config('painter.last_key', k::text, false); "
            "RETURN NEW; "
            "END $body$;"));
        // Searches compare texts folded to lower case, in Unicode's composed form, as SQLite's
        // SEARCHFOLD of the program does. Plain ASCII, as nearly every stored name is (as many bytes as
        // characters), needs neither normalizing nor Unicode's rules: A to Z folded alone gives the same
        // text, without the cost of ICU on every row of a search. Both give a text of collation "C", as
        // the columns have.
        run(QStringLiteral(
            "CREATE OR REPLACE FUNCTION searchfold(value text) RETURNS text LANGUAGE sql "
            "IMMUTABLE PARALLEL SAFE AS $body$ SELECT CASE WHEN octet_length(COALESCE(value, '')) = "
            "char_length(COALESCE(value, '')) THEN lower(COALESCE(value, '') COLLATE \"C\") "
            "ELSE lower(normalize(value, NFC) COLLATE \"und-x-icu\") COLLATE \"C\" END $body$;"));
        addGroupConcat();
    }
    void prepareForLargeRead() override {}
    void makeReadOnly() override {
        run(QStringLiteral("SET SESSION CHARACTERISTICS AS TRANSACTION READ ONLY"));
        mKeep = false; // a read-only session is no session for the next writer
        mReadOnly = true;
    }

    // SQLite's group_concat(value [, separator]): the texts of the values that are not NULL, joined.
    void addGroupConcat() {
        run(QStringLiteral(
            "CREATE OR REPLACE FUNCTION painter_concat(joined text, value anynonarray, separator text) "
            "RETURNS text LANGUAGE sql IMMUTABLE AS $body$ SELECT CASE WHEN value IS NULL THEN joined WHEN "
            "joined IS NULL THEN value::text ELSE joined || separator || value::text END $body$; "
            "CREATE OR REPLACE FUNCTION painter_concat(joined text, value anynonarray) RETURNS text LANGUAGE "
            "sql IMMUTABLE AS $body$ SELECT painter_concat(joined, value, ',') $body$; "
            "CREATE OR REPLACE AGGREGATE group_concat(anynonarray, text) (SFUNC = painter_concat, STYPE = "
            "text); "
            "CREATE OR REPLACE AGGREGATE group_concat(anynonarray) (SFUNC = painter_concat, STYPE = text);"));
    }

private:
    static QByteArray placeOf(const TrecDbServer& server) {
        return QStringLiteral("%1\n%2\n%3\n%4")
            .arg(server.host)
            .arg(server.port)
            .arg(server.database, server.user)
            .toUtf8();
    }

    // One statement to the server: without values as text (a CREATE TABLE becomes several statements);
    // with values prepared once seen before, by its unnamed statement before that.
    PGresult* send(const QByteArray& sql, const std::vector<QByteArray>& values,
                   const std::vector<bool>& nulls) {
        PGconn* conn = mSession.conn;
        if (values.empty())
            return PQexec(conn, sql.constData());
        std::vector<const char*> params(values.size());
        for (std::size_t i = 0; i < values.size(); ++i)
            params[i] = nulls[i] ? nullptr : values[i].constData();
        const int count = int(params.size());
        auto name = mSession.prepared.constFind(sql);
        // A few hundred statements make up the program; texts made with values inside are not kept.
        if (name == mSession.prepared.cend() && mSession.prepared.size() < 500 &&
            mSession.seen.contains(sql)) {
            const QByteArray newName =
                QByteArrayLiteral("painter") + QByteArray::number(mSession.prepared.size());
            PGresult* prepared = PQprepare(conn, newName.constData(), sql.constData(), count, nullptr);
            if (PQresultStatus(prepared) != PGRES_COMMAND_OK)
                return prepared;
            PQclear(prepared);
            name = mSession.prepared.insert(sql, newName);
        }
        if (name != mSession.prepared.cend())
            return PQexecPrepared(conn, name->constData(), count, params.data(), nullptr, nullptr, 0);
        if (mSession.seen.size() < 2000)
            mSession.seen.insert(sql);
        return PQexecParams(conn, sql.constData(), count, nullptr, params.data(), nullptr, nullptr, 0);
    }

    TPgSession mSession;
    bool mReused = false; // taken from the pool; no statement has run on it yet
    bool mKeep = true;
    qint64 mChanged = 0;
    bool mReadOnly = false;
};

bool TPgCursor::step() {
    // Stepped again after its last row, a statement runs again, as in SQLite.
    if (mResult && mRow >= PQntuples(mResult)) {
        PQclear(mResult);
        mResult = nullptr;
    }
    if (!mResult) {
        mResult = mConnection.exec(mSql, mValues, mNull);
        mRow = 0;
    } else {
        ++mRow;
    }
    return mRow < PQntuples(mResult);
}

} // namespace

std::unique_ptr<TDbConnection> fConnectPostgres(const TrecDbServer& server) {
    return std::make_unique<TPgConnection>(server);
}

void pSetServerPassword(const TrecDbServer& server, const QString& password) {
    const QMutexLocker locker(&gPasswordMutex);
    gTypedPassword = {server, password.toUtf8()};
}

bool fHasServerPassword(const TrecDbServer& server) {
    return !typedPassword(server).isEmpty();
}
