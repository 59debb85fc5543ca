#pragma once
// Searching by a typed beginning, as every list of the program does it. SQL's own UPPER and LIKE
// fold only a to z (SQLite); the searches register SEARCHFOLD on their connection so that "zoë" finds
// "Zoë" and "ÑÚ" finds "Ñúñez", and the typed text is bound, never written into the statement.

#include <QString>

class TDatabase;

// Case folding for searches.
QString fFoldForSearch(const QString& text);
// A LIKE pattern (with '\' as the escape character) matching every text that begins with the typed
// text: folded, with %, _ and \ escaped so that they are searched as typed.
QString fPrefixPattern(const QString& typed);
// SEARCHFOLD(value) on this connection: the folded text of any value; NULL folds to the empty text.
void pRegisterSearchFold(TDatabase& db);
