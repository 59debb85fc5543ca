#pragma once
// The backup and restore dialogues of the main window, and the daily backup when it closes.

// Asks for a folder and copies the company database there under its own name.
void pBackupCompanyData();
// Asks for a backup named painter7.db and puts it in place of the company database once it passed
// the checks.
void pRestoreCompanyData();
// At closing, when the setting asks for it: today's copy in the backups folder. A failure is told and
// the program still ends.
void pAutomaticBackupAtClose();
