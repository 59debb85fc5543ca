#pragma once
// A private PostgreSQL cluster for one test program: made with initdb in a temporary folder, listening
// only on a Unix socket in that folder, stopped and removed when the program ends. The server refuses
// to run as root, so a test run as root runs it as the postgres user of Debian's package.

#include "unitSQLite.h"

#include <QString>

// Starts the cluster on first use; fails the test program when it cannot.
const TrecDbServer& fTestClusterAdmin();
// A new empty database on the cluster, and its removal.
TrecDbServer fMakeTestServerDatabase();
void pDropTestServerDatabase(const QString& name);
// A new empty database owned by a new login of its own, whose password the server asks.
TrecDbServer fMakeTestServerDatabaseWithPassword(const QString& password);
