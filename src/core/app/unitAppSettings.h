#pragma once
// Settings of this installation that are not company data, so a restore never changes them: kept in
// painter7.ini beside the database.

#include "unitSQLite.h"

#include <QString>

// Whether closing the program leaves a dated copy of the database in the backups folder (on unless
// turned off).
bool fAutomaticBackupEnabled();
void pSetAutomaticBackupEnabled(bool enabled);

// The address the update check asks, ending in "/"; HTTPS, or plain HTTP to this computer only.
QString fUpdateServer();
void pSetUpdateServer(const QString& address);

// The server that holds the company's data, as this installation names it (host, port, database, user;
// never a password). Not set (no database named): the company is the file in the data folder.
TrecDbServer fServerSetting();
void pSetServerSetting(const TrecDbServer& server);
