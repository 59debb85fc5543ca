#pragma once

#include <QLockFile>
#include <memory>

// The start-up sequence: data folders, first-run database, the checks of the file, its upgrade, kind
// names, settings and preferences. Database and conversion errors propagate to the caller, which ends
// the program with the message.
void pStartUp();

// One program per database: a lock file in the data folder, held for the run. A lock left by a program
// that is no longer running is taken over. EDatabaseError when another program holds it.
std::unique_ptr<QLockFile> fLockDataFolder();
