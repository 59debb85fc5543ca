#pragma once
// The checks of a start, made before anything is written: the data folder and the database can be
// written, the file is a whole SQLite database, and it holds this program's tables with their
// columns. A file that fails is refused and left exactly as it is.

#include <QString>

// EDatabaseError with a message that names the file, says what is wrong and how to go on.
void pCheckDatabase();

// The same checks on any file, for a restore to look at a file before it is taken: the reason it
// cannot be used, or an empty text when it can. A thorough check reads every page and index
// (integrity_check) instead of the quick one, and refuses a file of a newer program.
QString fDatabaseProblem(const QString& path, bool checkWritable, bool thorough = false);
