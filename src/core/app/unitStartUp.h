#pragma once
// The start-up sequence: data folders, first-run database, kind names, settings and preferences.
// Database and conversion errors propagate to the caller, which ends the program with the message.
void pStartUp();
