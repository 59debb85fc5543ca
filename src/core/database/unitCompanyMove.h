#pragma once
// Moving the company between its two homes: the SQLite file copied into an empty database on a server,
// and a server database copied into a new SQLite file (its backup). Either way the copy is the
// program's own schema with every row of every table, keys kept, checked against the source before it
// counts as made.

#include "unitSQLite.h"

#include <QList>
#include <QPair>
#include <QString>
#include <functional>

struct TrecMoveResult {
    QList<QPair<QString, qint64>> tables; // table, rows copied and found
};

// Copies the company file into the empty database `server`, verifies it, and leaves the file
// unchanged. EDatabaseError with a message for the user on any failure.
TrecMoveResult fMoveCompanyToServer(const TrecDbServer& server);
QString fMoveSummary(const TrecMoveResult& result); // the text shown when it is done

// A server database as a new SQLite file at targetPath (BackupDatabase of a server company): read in
// one snapshot, written beside the target and renamed over it. EDatabaseError, or EFileCopyError for
// the file itself.
void pBackupServerDatabase(TDatabase& source, const QString& targetPath);

// Test seam: called after each table has been copied, before the copy is checked; what it throws ends
// the copy there.
void pSetCompanyCopyHookForTest(std::function<void(const QString& table)> hook);
