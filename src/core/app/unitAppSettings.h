#pragma once
// Settings of this installation that are not company data, so a restore never changes them: kept in
// painter7.ini beside the database.

#include <QString>

// Whether closing the program leaves a dated copy of the database in the backups folder (on unless
// turned off).
bool fAutomaticBackupEnabled();
void pSetAutomaticBackupEnabled(bool enabled);

// The address the update check asks, ending in "/"; HTTPS, or plain HTTP to this computer only.
QString fUpdateServer();
void pSetUpdateServer(const QString& address);
