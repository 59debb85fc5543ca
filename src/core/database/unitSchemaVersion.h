#pragma once
// Versions of the company database. A new database is written at the current version; a file that a
// contractor already has is carried forward at start-up by the upgrade steps after its version, in
// order. A file without a version is version 1; a file newer than the program is refused and left as
// it is.

#include "unitErrors.h"

#include <QList>
#include <QString>
#include <QStringList>

class TDatabase;

// The version this program writes and reads.
int fSchemaVersion();

struct TrecUpgradeStep {
    int toVersion;       // the version the file has after the step
    QString description; // what the step changes, for the record
    bool inTransaction;  // false for steps that rewrite the whole file (VACUUM cannot run in one)
    void (*apply)(TDatabase& db);
    // Tables the step creates: a file below the step's version may lack them.
    QStringList newTables = {};
    // The step only adds what is missing. It is made even while an earlier step waits (see
    // EUpgradeDeferred), without raising the version, so that the program has what it reads; it runs
    // again, harmlessly, when the file reaches it.
    bool additive = false;
};
// Every step, in order of their versions.
const QList<TrecUpgradeStep>& fUpgradeSteps();

// The version stored in the database; 0, no version, reads as 1.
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
// A deferred step is told through pShowNotice and ends the upgrade there, after the additive steps
// that follow it.
void pUpgradeDatabase();
