#pragma once
// Versions of the company database. A new database is written at the current version; a file that a
// contractor already has is carried forward at start-up by the upgrade steps after its version, in
// order. A file without a version is version 1; a file newer than the program is refused and left as
// it is.

#include "unitErrors.h"

#include <QList>
#include <QString>

class TDatabase;

// The version this program writes and reads.
int fSchemaVersion();

struct TrecUpgradeStep {
    int toVersion;       // the version the file has after the step
    QString description; // what the step changes, for the record
    bool inTransaction;  // false for steps that rewrite the whole file (VACUUM cannot run in one)
    void (*apply)(TDatabase& db);
};
// Every step, in order of their versions.
const QList<TrecUpgradeStep>& fUpgradeSteps();

// The version stored in the file (PRAGMA user_version); 0, no version, reads as 1.
int fDatabaseVersion(TDatabase& db);
// Writes the version into the file (inside the caller's transaction, if any).
void pSetDatabaseVersion(TDatabase& db, int version);

// A step that cannot be made on this file yet (its data would have to be changed first): the file
// stays at the version before the step, the program works as before, and each start says why.
class EUpgradeDeferred : public EPainterError {
public:
    using EPainterError::EPainterError;
};

// Brings the database at fDatabasePath up to the current version. EDatabaseError, and nothing
// changed, for a file newer than the program; a failing step leaves the file at the version before it.
// A deferred step is told through pShowNotice and ends the upgrade there.
void pUpgradeDatabase();
