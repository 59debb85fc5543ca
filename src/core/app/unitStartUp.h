#pragma once

#include <QLockFile>
#include <memory>

// The start-up sequence: data folders, first-run database, the checks of the file, its upgrade, kind
// names, settings and preferences. Database and conversion errors propagate to the caller, which ends
// the program with the message.
void pStartUp();

// Where this installation keeps its company, as painter7.ini names it: a database on a server, or the
// file in the data folder. Before anything opens the company.
void pUseCompanyOfSettings();

// One program per database file: a lock file in the data folder, held for the run. A lock left by a
// program that is no longer running is taken over. EDatabaseError when another program holds it. A
// company on a server takes none (null): the desks that share it run at once.
std::unique_ptr<QLockFile> fLockDataFolder();
