#pragma once
// Backup and restore of the company database, the one file that holds the contractor's business,
// and the daily copies made when the program closes.

#include <QDate>
#include <QString>

// A consistent copy of the database in the folder under its own name, replacing a file of that name;
// of a company on a server too, as a company file. Returns the path written; EFileCopyError when the
// copy fails (an earlier backup there stays whole).
QString fBackupCompanyDataTo(const QString& folder);

// Puts the file in place of the company database. Only a whole database of this program, not newer
// than it, is taken: it is copied into the data folder and checked there first, the current database
// is kept beside it under a name of its own for each restore (painter7.db.before-restore- with the
// date and time, "-2" and on within one second), and the copy is renamed into place in one step. An
// older file is upgraded; the settings cache is read again. Returns where the replaced database was
// kept. EPainterError with the reason, and the current database untouched, when the file is refused;
// when its upgrade fails, the very file that was there is put back.
// A company on a server is never replaced by a restore (EPainterError with fRestoreOnServerRefusal).
QString pRestoreCompanyDataFrom(const QString& path);
// Why Restore does not replace a company on a server, and the ways to go back to the file or to put a
// backup on the server.
QString fRestoreOnServerRefusal();

// The daily copies: <data folder>/backups/yyyy-MM-dd/painter7.db, one per day (a later close the same
// day replaces it), the newest fourteen kept; each can be restored as it is. Returns the path written.
constexpr int kKeptAutomaticBackups = 14;
QString fAutomaticBackupFolder();
QString fMakeAutomaticBackup(const QDate& today);

// What a copy stopped half-way (the program or the computer stopped) left in the data folder and its
// daily backup folders: the new files of backups, restores, daily copies and the logo, named after
// their target with ".part-" or ".restore-" and six letters or digits, and their journals. Only names
// of that exact form go; everything else there stays. Run at start, before the database is opened.
void pRemoveLeftoverCopies();
