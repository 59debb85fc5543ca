/*
 * Decides whether a database file or server database can be used, returning a reason text that is
 * empty when it can. The expected tables and columns come from running the build statements'
 * CREATE TABLE lines in a memory database once, cached for the run. fDatabaseProblem checks in
 * order: the file exists, the folder and file can be written, a thorough check refuses a newer
 * schema, the stored pages are whole, and the tables and columns are there. pCheckDatabase turns a
 * reason into an EDatabaseError, checking a server database only for its tables and columns.
 */
#include "unitDatabaseCheck.h"

#include "unitAppInfo.h"
#include "unitBuildData.h"
#include "unitErrors.h"
#include "unitSQLite.h"
#include "unitSchemaVersion.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryFile>

namespace {
// The tables and columns a database of this program has, from the statements that build one.
QHash<QString, QStringList> expectedTables() {
    // The lambda runs on the first call only; every later call copies the cached hash.
    static const QHash<QString, QStringList> tables = [] {
        QHash<QString, QStringList> out;
        TDatabase db(QStringLiteral(":memory:"), true);
        // Only CREATE TABLE statements run, and the engine is then asked for the columns, so the
        // expected list is what a new database really holds.
        for (const TrecBuildStatement& s : fBuildDataStatements(fProductLine(), QDate(2000, 1, 1)))
            if (s.sql.startsWith(QLatin1String("CREATE TABLE")))
                Execute(db, s.sql);
        for (const QString& table : fTableNames(db))
            out.insert(table, fTableColumns(db, table));
        return out;
    }();
    return tables;
}

QString fMissingTablesAndColumns(TDatabase& db, int version) {
    QHash<QString, QStringList> expected = expectedTables();
    // A file of an earlier version gets these tables from its upgrade.
    for (const TrecUpgradeStep& step : fUpgradeSteps())
        if (step.toVersion > version)
            for (const QString& table : step.newTables)
                expected.remove(table);
    QStringList missing;
    int tablesMissing = 0;
    for (auto it = expected.begin(); it != expected.end(); ++it) {
        const QStringList present = fTableColumns(db, it.key());
        // An empty column list counts as the table being absent, and its columns are not listed
        // one by one.
        if (present.isEmpty()) {
            missing << QStringLiteral("table %1").arg(it.key());
            ++tablesMissing;
            continue;
        }
        for (const QString& column : it.value())
            if (!present.contains(column, Qt::CaseInsensitive))
                missing << QStringLiteral("column %1 of %2").arg(column, it.key());
    }
    if (missing.isEmpty())
        return {};
    // Only when every expected table is absent: for example, 20 expected tables with all 20
    // missing. A file with some tables present is called damaged instead.
    if (tablesMissing == expected.size())
        return QStringLiteral("it is not a database of %1 (it holds none of its tables)")
            .arg(fProductTitle());
    missing.sort();
    // Five findings, for example, become the first three and "2 more".
    if (missing.size() > 3)
        missing = missing.mid(0, 3) << QStringLiteral("%1 more").arg(missing.size() - 3);
    // Joined with ", the ", the list reads "the table A, the column b of C".
    return QStringLiteral("it is damaged, or not a database of %1: it lacks the %2")
        .arg(fProductTitle(), missing.join(QStringLiteral(", the ")));
}

QString fWriteProblem(const QString& path) {
    const QFileInfo file(path);
    // A file made and removed again in the folder shows the folder takes new files, beside the
    // write check on the database itself.
    QTemporaryFile probe(file.absolutePath() + QStringLiteral("/write-check-XXXXXX"));
    if (!probe.open())
        return QStringLiteral("the folder %1 cannot be written").arg(file.absolutePath());
    QFile database(path);
    // The file exists by the check in fDatabaseProblem, and a ReadWrite open keeps its contents.
    if (!database.open(QIODevice::ReadWrite))
        return QStringLiteral("the file cannot be written (%1)").arg(database.errorString());
    return {};
}
} // namespace

QString fDatabaseProblem(const QString& path, bool checkWritable, bool thorough) {
    if (!QFileInfo(path).isFile())
        return QStringLiteral("there is no such file");
    if (checkWritable) {
        const QString problem = fWriteProblem(path);
        if (!problem.isEmpty())
            return problem;
    }
    try {
        TDatabase db(path);
        // The cheap refusal first: a whole check reads every page.
        const int version = fDatabaseVersion(db);
        // A quick check goes on past a newer version, and then no upgrade step's tables are left
        // out of the expected list.
        if (thorough && version > fSchemaVersion())
            return QStringLiteral(
                       "it was written by a newer version of %1 (database version %2; this program "
                       "reads up to %3)")
                .arg(fProductTitle())
                .arg(version)
                .arg(fSchemaVersion());
        // Damaged pages are reported before the table check, so a broken file is not described as
        // lacking tables.
        if (const QStringList findings = fStorageProblems(db, thorough); !findings.isEmpty())
            return QStringLiteral("the file is damaged (%1)").arg(findings.join(QStringLiteral("; ")));
        return fMissingTablesAndColumns(db, version);
    } catch (const EDatabaseError& error) {
        return QStringLiteral("the file is damaged, or no database (%1)").arg(error.message());
    }
}

void pCheckDatabase() {
    // A server database has no file to write or pages to check. A failing connection becomes the
    // reason text.
    if (fCompanyOnServer()) {
        QString problem;
        try {
            TDatabase db = OpenCompanyDatabase();
            problem = fMissingTablesAndColumns(db, fDatabaseVersion(db));
        } catch (const EDatabaseError& error) {
            problem = error.message();
        }
        if (!problem.isEmpty())
            throw EDatabaseError(QStringLiteral("The database %1 cannot be used: %2.\n\nNothing was changed.")
                                     .arg(fCompanyLocation(), problem));
        return;
    }
    const QString path = fDatabasePath();
    // The quick check, with the write check, leaves a refused file as it is.
    const QString problem = fDatabaseProblem(path, true);
    if (!problem.isEmpty())
        throw EDatabaseError(
            QStringLiteral("The database %1 cannot be used: %2.\n\nNothing was changed. Restore a "
                           "backup of your data, or move the file out of the folder to start "
                           "with a new database.")
                .arg(path, problem));
}
