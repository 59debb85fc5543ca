#pragma once
// Build identity: product line, edition, version and every name and path derived from them.
// These queries are the only switch for edition-dependent behaviour.

#include <QString>

int fProductLine();
int fEdition();
bool fIsProEdition();
int fVersionMajor();
int fVersionMinor();
int fVersionRelease();
int fVersionBuild();
bool fTempDataFileMode();

QString fProductLineName();
QString fEditionName();
QString fProductTitle();
QString fMakerName();
QString fMakerProductTitle();
QString fDataFolder();
QString fDataSubFolderName();
QString fDataSubFolder();
QString fDatabaseFileName();
QString fDatabasePath();
QString fLogoPath();
QString fHelpFilePath();

// The derivations with their inputs, so they can be checked for every line, version and mode.
struct TrecDataLocations {
    QString dataFolder;
    QString subFolderName;
    QString subFolder;
    QString databaseFileName;
    QString databasePath;
    QString logoPath;
};
QString fProductLineNameOf(int productLine);
QString fEditionNameOf(int edition);
QString fHelpFileNameOf(int productLine);
// commonFolder is the per-user or per-machine application-data folder; ignored in temporary mode.
TrecDataLocations fDataLocationsOf(int productLine, int versionMajor, bool tempDataFileMode,
                                   const QString& commonFolder);

// Test seams: one test binary covers all three editions; -1 restores the built edition.
void pSetEditionForTest(int edition);
