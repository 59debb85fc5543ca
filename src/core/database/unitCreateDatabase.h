#pragma once
// Builds the company database on first start.

#include <functional>

// Builds the whole database into a temporary file and moves it into place only when complete, so a
// failed first start leaves no database behind and the next start tries again.
void pCreateDatabase();

// Test seam: called before each statement with its index; a throw simulates a failing statement.
void pSetCreateDatabaseHookForTest(std::function<void(int statementIndex)> hook);
