#include "unitCompanyMove.h"

#include "unitAppInfo.h"
#include "unitBuildData.h"
#include "unitClock.h"
#include "unitSafeFile.h"
#include "unitSchemaVersion.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

std::function<void(const QString&)> gCopyHook;

enum class TColumnKind { Integer, Real, Text };

struct TrecTableLayout {
    QString name;
    // As declared; a table without a key of its own leads with its row key, rowid, which the program
    // uses as the key of its rows.
    QStringList columns;
    QList<TColumnKind> kinds;
    QString key; // the column that orders and tells the rows
};

struct TrecSchema {
    QList<TrecTableLayout> tables;
    std::vector<TrecBuildStatement> statements; // every CREATE of a new database, in its order
};

// The program's schema as a new database gets it: the statements that build a company, without its
// first-run rows, which the copy brings instead.
TrecSchema fSchema() {
    static const QRegularExpression createTable(
        QStringLiteral("^\\s*CREATE\\s+TABLE\\s+(?:IF\\s+NOT\\s+EXISTS\\s+)?(\\w+)\\s*\\((.*)\\)\\s*;?\\s*$"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression create(QStringLiteral("^\\s*CREATE\\s"),
                                           QRegularExpression::CaseInsensitiveOption);
    TrecSchema schema;
    for (TrecBuildStatement& statement : fBuildDataStatements(fProductLine(), fToday())) {
        if (!create.match(statement.sql).hasMatch())
            continue;
        if (const QRegularExpressionMatch m = createTable.match(statement.sql); m.hasMatch()) {
            TrecTableLayout table;
            table.name = m.captured(1);
            for (const QString& part : m.captured(2).split(QLatin1Char(','))) {
                const QString declaration = part.simplified();
                const QString name = declaration.section(QLatin1Char(' '), 0, 0);
                const QString type = declaration.section(QLatin1Char(' '), 1).toUpper();
                table.columns << name;
                if (type.startsWith(QLatin1String("INT")))
                    table.kinds << TColumnKind::Integer;
                else if (type.startsWith(QLatin1String("REAL")))
                    table.kinds << TColumnKind::Real;
                else
                    table.kinds << TColumnKind::Text;
                if (type == QLatin1String("INTEGER PRIMARY KEY"))
                    table.key = name;
            }
            if (table.key.isEmpty()) {
                table.key = QStringLiteral("rowid");
                table.columns.prepend(table.key);
                table.kinds.prepend(TColumnKind::Integer);
            }
            schema.tables << table;
        }
        schema.statements.push_back(std::move(statement));
    }
    return schema;
}

QString fServerName(const TrecDbServer& server) {
    const QString host = server.host.isEmpty() ? QStringLiteral("localhost") : server.host;
    return server.port > 0 ? QStringLiteral("%1 on %2:%3").arg(server.database, host).arg(server.port)
                           : QStringLiteral("%1 on %2").arg(server.database, host);
}

// A database as messages name it.
QString fNameOf(TDatabase& db) {
    return db.isServer() ? QStringLiteral("the database ") + fServerName(db.server())
                         : QDir::toNativeSeparators(db.path());
}

QStringList fLowered(QStringList names) {
    for (QString& name : names)
        name = name.toLower();
    names.sort();
    return names;
}

// What keeps db from being copied as a company of this program; empty when nothing does. The server
// keeps names in lower case, so names are compared without regard to case.
QString fSourceProblem(TDatabase& db, const TrecSchema& schema) {
    if (fTableColumns(db, QStringLiteral("tblCompanyInvData")).isEmpty())
        return QStringLiteral("it is not a company database of %1").arg(fProductTitle());
    const int version = fDatabaseVersion(db);
    if (version != fSchemaVersion())
        return QStringLiteral("it is at database version %1, and this program copies version %2. Open it "
                              "with this program first, so that it is brought up to date")
            .arg(version)
            .arg(fSchemaVersion());
    // Each table by its name in lower case, spelt as its own side spells it.
    QMap<QString, QString> present;
    for (const QString& table : fTableNames(db))
        if (!table.startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive))
            present.insert(table.toLower(), table);
    QStringList missing;
    for (const TrecTableLayout& table : schema.tables)
        if (!present.remove(table.name.toLower()))
            missing << table.name;
    if (!missing.isEmpty())
        return QStringLiteral("it lacks the table %1").arg(missing.join(QStringLiteral(", ")));
    if (!present.isEmpty())
        return QStringLiteral("it holds tables that this program does not know (%1)")
            .arg(present.values().join(QStringLiteral(", ")));
    for (const TrecTableLayout& table : schema.tables) {
        QStringList declared = table.columns;
        declared.removeAll(QStringLiteral("rowid"));
        if (fLowered(fTableColumns(db, table.name)) != fLowered(declared))
            return QStringLiteral("the columns of its table %1 are not the ones this program writes")
                .arg(table.name);
    }
    return {};
}

// Builds the program's tables, indexes and key numbering in an empty database, at this version.
void pBuildSchema(TDatabase& db, const TrecSchema& schema) {
    pPrepareNewDatabase(db);
    pSetDatabaseVersion(db, fSchemaVersion());
    for (const TrecBuildStatement& statement : schema.statements)
        Execute(db, statement.sql, statement.values);
}

QString fSelectAll(const TrecTableLayout& table) {
    return QStringLiteral("SELECT %1 FROM %2 ORDER BY %3")
        .arg(table.columns.join(QStringLiteral(", ")), table.name, table.key);
}

// A stored value as it is: reals bit for bit, texts with every character, NULL as NULL.
TDbValue fValueOf(const TStatement& row, int column, TColumnKind kind) {
    if (row.isNull(column))
        return TDbValue::null();
    switch (kind) {
    case TColumnKind::Integer:
        return TDbValue(row.integer64(column));
    case TColumnKind::Real:
        return TDbValue::exactReal(row.real(column));
    case TColumnKind::Text:
        break;
    }
    return TDbValue(row.text(column));
}

// Every row of one table from one database into the same table of another, keys included: from the
// file to a server or back, the same. The rows go in the order of their keys.
qint64 fCopyTable(TDatabase& from, TDatabase& to, const TrecTableLayout& table) {
    QStringList marks;
    for (qsizetype i = 0; i < table.columns.size(); ++i)
        marks << QStringLiteral("?");
    TStatement read(from, fSelectAll(table));
    TStatement insert(
        to, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                .arg(table.name, table.columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))));
    qint64 rows = 0;
    while (read.step()) {
        insert.reset();
        for (int c = 0; c < int(table.columns.size()); ++c)
            insert.bind(c + 1, fValueOf(read, c, table.kinds.at(c)));
        insert.step();
        ++rows;
    }
    return rows;
}

// The whole text reads as a number (also one beyond the range of a real), whatever the locale.
bool fIsNumber(QByteArrayView text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    return !text.isEmpty() && end == text.end() &&
           (error == std::errc() || error == std::errc::result_out_of_range);
}

// Equal as stored: a whole number that reads the same as text (a file may keep a text or a fraction
// in a column of whole numbers, which a server column cannot hold), a real bit for bit that is a number
// at all, a text byte for byte.
bool fSameValue(const TStatement& a, const TStatement& b, int column, TColumnKind kind) {
    if (a.isNull(column) || b.isNull(column))
        return a.isNull(column) && b.isNull(column);
    switch (kind) {
    case TColumnKind::Integer:
        return a.integer64(column) == b.integer64(column) && a.utf8(column) == b.utf8(column);
    case TColumnKind::Real:
        return fIsNumber(a.utf8(column)) && fIsNumber(b.utf8(column)) && a.real(column) == b.real(column);
    case TColumnKind::Text:
        break;
    }
    return a.utf8(column) == b.utf8(column);
}

QString fShown(const TStatement& row, int column) {
    if (row.isNull(column))
        return QStringLiteral("NULL");
    QString text = row.text(column);
    if (text.size() > 40)
        text = text.left(40) + QStringLiteral("...");
    return QLatin1Char('"') + text + QLatin1Char('"');
}

qint64 fRowCount(TDatabase& db, const QString& table) {
    TStatement count(db, QStringLiteral("SELECT COUNT(*) FROM %1").arg(table));
    count.step();
    return count.integer64(0);
}

// The copy holds what the source holds: as many rows, and every value of every row the same.
void pCheckTable(TDatabase& source, TDatabase& copy, const TrecTableLayout& table, qint64 copied) {
    const qint64 inSource = fRowCount(source, table.name);
    const qint64 inCopy = fRowCount(copy, table.name);
    if (inSource != copied || inCopy != copied)
        throw EDatabaseError(QStringLiteral("the table %1 holds %2 rows in %3 and %4 rows in %5")
                                 .arg(table.name)
                                 .arg(inSource)
                                 .arg(fNameOf(source))
                                 .arg(inCopy)
                                 .arg(fNameOf(copy)));
    TStatement one(source, fSelectAll(table));
    TStatement other(copy, fSelectAll(table));
    while (one.step()) {
        if (!other.step())
            throw EDatabaseError(
                QStringLiteral("the table %1 lacks rows in %2").arg(table.name, fNameOf(copy)));
        for (int c = 0; c < int(table.columns.size()); ++c) {
            if (fSameValue(one, other, c, table.kinds.at(c)))
                continue;
            const int keyColumn = int(table.columns.indexOf(table.key));
            throw EDatabaseError(
                QStringLiteral("the value of %1 in the row %2 of the table %3 is %4 in %5 but %6 in %7, "
                               "which cannot keep it as it is")
                    .arg(table.columns.at(c), one.text(keyColumn), table.name, fShown(one, c),
                         fNameOf(source), fShown(other, c), fNameOf(copy)));
        }
    }
}

double fColumnSum(TDatabase& db, const QString& table, const QString& column) {
    TStatement sum(db, QStringLiteral("SELECT SUM(%1) FROM %2").arg(column, table));
    sum.step();
    return sum.real(0);
}

// The ledger in sums: what was posted and the monthly sales tax totals come to the same on both sides.
// The engines may add in another order, so the last bits of the sums may differ.
void pCheckLedgerSums(TDatabase& source, TDatabase& copy, const TrecSchema& schema) {
    for (const TrecTableLayout& table : schema.tables) {
        if (table.name.compare(QLatin1String("tblLedgerPosting"), Qt::CaseInsensitive) != 0 &&
            table.name.compare(QLatin1String("tblReport"), Qt::CaseInsensitive) != 0)
            continue;
        for (int c = 0; c < int(table.columns.size()); ++c) {
            if (table.kinds.at(c) != TColumnKind::Real)
                continue;
            const double one = fColumnSum(source, table.name, table.columns.at(c));
            const double other = fColumnSum(copy, table.name, table.columns.at(c));
            if (std::abs(one - other) > 1e-9 * std::max({1.0, std::abs(one), std::abs(other)}))
                throw EDatabaseError(QStringLiteral("the ledger's %1 of %2 sums to %3 in %4 but to %5 in %6")
                                         .arg(table.columns.at(c), table.name)
                                         .arg(one, 0, 'f', 4)
                                         .arg(fNameOf(source))
                                         .arg(other, 0, 'f', 4)
                                         .arg(fNameOf(copy)));
        }
    }
}

// Builds the schema in the empty target and copies every table from the source into it, then checks
// the copy: the caller holds the target's transaction and the source's snapshot.
TrecMoveResult fCopyCompany(TDatabase& source, TDatabase& target, const TrecSchema& schema) {
    pBuildSchema(target, schema);
    TrecMoveResult result;
    for (const TrecTableLayout& table : schema.tables) {
        result.tables << qMakePair(table.name, fCopyTable(source, target, table));
        if (gCopyHook)
            gCopyHook(table.name);
    }
    for (int i = 0; i < int(schema.tables.size()); ++i)
        pCheckTable(source, target, schema.tables.at(i), result.tables.at(i).second);
    pCheckLedgerSums(source, target, schema);
    return result;
}

} // namespace

void pSetCompanyCopyHookForTest(std::function<void(const QString& table)> hook) {
    gCopyHook = std::move(hook);
}

TrecMoveResult fMoveCompanyToServer(const TrecDbServer& server) {
    const QString path = fDatabasePath();
    const QString file = QDir::toNativeSeparators(path);
    if (!server.isSet())
        throw EDatabaseError(QStringLiteral("No server database is named to move the company to."));
    const QString where = QStringLiteral("the database ") + fServerName(server);
    if (!QFileInfo(path).isFile())
        throw EDatabaseError(QStringLiteral("There is no company file at %1 to move.").arg(file));
    const TrecSchema schema = fSchema();

    TDatabase source(path);
    // One view of the whole file, however long the copy takes; nothing is written to it.
    TReadSnapshot snapshot(source);
    if (const QString problem = fSourceProblem(source, schema); !problem.isEmpty())
        throw EDatabaseError(QStringLiteral("The company file %1 cannot be moved: %2. Nothing was changed.")
                                 .arg(file, problem));

    TDatabase target(server);
    QStringList present;
    try {
        present = fTableNames(target);
    } catch (const EDatabaseError& error) {
        throw EDatabaseError(QStringLiteral("The company cannot be moved: %1 cannot be opened (%2). Nothing "
                                            "was changed.")
                                 .arg(where, error.message()));
    }
    if (!present.isEmpty())
        throw EDatabaseError(
            QStringLiteral(
                "The company is moved only into an empty database, and %1 already holds tables (%2). "
                "Make a new database on the server, or choose an empty one, and move again. "
                "Nothing was changed there or in the company file.")
                .arg(where, present.join(QStringLiteral(", "))));

    try {
        // All or nothing: a copy that fails or does not match leaves the server database empty.
        TTransaction transaction(target);
        TrecMoveResult result = fCopyCompany(source, target, schema);
        transaction.commit();
        return result;
    } catch (const EPainterError& error) {
        throw EDatabaseError(QStringLiteral("The company could not be moved to %1: %2. The server database "
                                            "was left empty, and the company file %3 was not changed.")
                                 .arg(where, error.message(), file));
    }
}

QString fMoveSummary(const TrecMoveResult& result) {
    qint64 rows = 0;
    QStringList tables;
    for (const auto& [table, count] : result.tables) {
        rows += count;
        tables << QStringLiteral("%1 %2").arg(table).arg(count);
    }
    return QStringLiteral("The company was copied to the server database and checked: each of its %1 tables "
                          "holds the same %2 rows on the server as in the company file, value for value, and "
                          "the ledger sums agree. The company file was not changed.\n\nRows by table: %3.")
        .arg(result.tables.size())
        .arg(rows)
        .arg(tables.join(QStringLiteral(", ")));
}

void pBackupServerDatabase(TDatabase& source, const QString& targetPath) {
    const TrecSchema schema = fSchema();
    const std::unique_ptr<QTemporaryFile> part = fPartFileBeside(targetPath);
    {
        // Every table as it stood at one moment, while others go on working.
        TReadSnapshot snapshot(source);
        if (const QString problem = fSourceProblem(source, schema); !problem.isEmpty())
            throw EDatabaseError(QStringLiteral("The company in %1 cannot be copied into a file: %2.")
                                     .arg(fNameOf(source), problem));
        TDatabase file(part->fileName());
        // The file is made as a new company file is: prepared before its first table, built in one
        // transaction.
        pPrepareNewDatabase(file);
        TTransaction transaction(file);
        fCopyCompany(source, file, schema);
        transaction.commit();
    }
    pRenameOver(part->fileName(), targetPath);
    part->setAutoRemove(false);
}
