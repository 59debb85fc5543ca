#pragma once
// The one connection the program keeps open between operations: the saved-documents list's. That list
// reads its whole table on every keystroke of a search, and on a fresh connection most of its time went
// to opening the file, reading the schema and faulting in a new mapping of the file.
//
// On a server the connection is kept for the same reason: connecting and logging in cost more than the
// read itself.
//
// It reads only, and on a file maps it (PRAGMA mmap_size): a disk read error on a mapped file arrives as a
// signal rather than as an error, a risk taken for this list and for no other reading. Each use is one
// read transaction, which sees every write that other connections committed before it. Before each use
// the file at the company database's path is compared by its identity on the disk with the file this
// connection opened, and opened again when it was replaced (a restore, a file put there by another
// program, another data folder); a server connection is made again when another server or database is
// named, or after an error (a server restarted). Uses are serialized by a mutex, so any thread may read
// through it.

#include <functional>

class TDatabase;

// Runs read on the kept connection, opened first when needed, inside one read transaction. The connection
// has SEARCHFOLD. Errors of the engine are EDatabaseError, as everywhere.
void pReadOnListConnection(const std::function<void(TDatabase&)>& read);
// Closes the kept connection, waiting for a read that runs. Everything that needs the file alone calls it
// first: compaction, restore, creating the company file, the end of the program; the next read opens it
// again.
void pCloseListConnection();
