#pragma once
// The bench's PostgreSQL side: the server it measures on, and the floors there, the same rows written and
// read with libpq alone on the same server.

#include "unitRecords.h"
#include "unitSQLite.h"

#include <QDate>
#include <QString>
#include <functional>

// Shared with the SQLite side (painter7_bench.cpp): the median of runs, each prepared untimed first; and
// the work sheet every bench document is made of.
double medianMs(int runs, const std::function<void()>& prepare, const std::function<void()>& work);
TrecWorkSheet benchSheet(int i);

// A server database named as host[:port]/database (the login from PGUSER or the account, the password from
// PostgreSQL's password file); with an empty name, a new database on a private cluster that the bench
// starts in a temporary folder and stops at its end.
TrecDbServer fBenchServer(const QString& named);
QString fBenchServerDescription(const QString& named);

// The rows of one save (header, work sheets, 27 saved prices): one prepared statement each, in one
// transaction; removed again afterwards, untimed.
double fServerSaveFloor(int runs, int sheets);
// The saved-documents list's rows, every column read.
double fServerListFloor(int runs, const char* where);
// The home view's statements in one read transaction, every column read.
double fServerHomeFloor(int runs, const QDate& today);
// The size of the server database, in bytes.
qint64 fServerDatabaseSize();
