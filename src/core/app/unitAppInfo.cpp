#include "unitAppInfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#ifndef PAINTER_EDITION
#error "PAINTER_EDITION must be set by the build (1 Basic, 2 Standard, 3 Pro)"
#endif

namespace {
constexpr int kProductLine = 2; // painting contractors
constexpr int kBuiltEdition = PAINTER_EDITION;
constexpr int kVersionMajor = 7;
constexpr int kVersionMinor = 0;
constexpr int kVersionRelease = 0;
constexpr int kVersionBuild = 0;
constexpr bool kTempDataFileMode = false;

int gEditionOverride = -1;

QString commonDataFolder() {
    // The per-machine folder of the original desktop platform maps to Qt's generic data location.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}
} // namespace

int fProductLine() {
    return kProductLine;
}
int fEdition() {
    return gEditionOverride >= 0 ? gEditionOverride : kBuiltEdition;
}
bool fIsProEdition() {
    return fEdition() == 3;
}
int fVersionMajor() {
    return kVersionMajor;
}
int fVersionMinor() {
    return kVersionMinor;
}
int fVersionRelease() {
    return kVersionRelease;
}
int fVersionBuild() {
    return kVersionBuild;
}
bool fTempDataFileMode() {
    return kTempDataFileMode;
}

void pSetEditionForTest(int edition) {
    gEditionOverride = edition;
}

QString fProductLineNameOf(int productLine) {
    switch (productLine) {
    case 1:
        return QStringLiteral("Service Invoice");
    case 2:
        return QStringLiteral("Painter");
    default:
        return {};
    }
}

QString fEditionNameOf(int edition) {
    switch (edition) {
    case 1:
        return QStringLiteral("Basic");
    case 2:
        return QStringLiteral("Standard");
    case 3:
        return QStringLiteral("Pro");
    default:
        return {};
    }
}

QString fHelpFileNameOf(int productLine) {
    switch (productLine) {
    case 1:
        return QStringLiteral("sihelp.chm");
    case 2:
        return QStringLiteral("painterhelp.chm");
    default:
        return {};
    }
}

TrecDataLocations fDataLocationsOf(int productLine, int versionMajor, bool tempDataFileMode,
                                   const QString& commonFolder) {
    TrecDataLocations loc;
    loc.dataFolder =
        tempDataFileMode ? QStringLiteral("TEMP DATA FILE") : commonFolder + QLatin1Char('/') + fMakerName();
    // Spaces go before lower-casing: "Service Invoice" gives serviceinvoice7.
    QString name = fProductLineNameOf(productLine);
    name.remove(QLatin1Char(' '));
    loc.subFolderName = name.toLower() + QString::number(versionMajor);
    loc.subFolder = loc.dataFolder + QLatin1Char('/') + loc.subFolderName;
    QString fileName = loc.subFolderName;
    fileName.remove(QLatin1Char(' '));
    loc.databaseFileName = fileName + QStringLiteral(".db");
    loc.databasePath = loc.subFolder + QLatin1Char('/') + loc.databaseFileName;
    loc.logoPath = loc.subFolder + QStringLiteral("/CmpLogo.jpg");
    return loc;
}

namespace {
TrecDataLocations currentLocations() {
    return fDataLocationsOf(fProductLine(), fVersionMajor(), fTempDataFileMode(), commonDataFolder());
}
} // namespace

QString fProductLineName() {
    return fProductLineNameOf(fProductLine());
}
QString fEditionName() {
    return fEditionNameOf(fEdition());
}
QString fProductTitle() {
    return fProductLineName() + QLatin1Char(' ') + fEditionName();
}
QString fMakerName() {
    return QStringLiteral("Quillmere Software");
}
QString fMakerProductTitle() {
    return QStringLiteral("Quillmere ") + fProductTitle();
}
QString fDataFolder() {
    return currentLocations().dataFolder;
}
QString fDataSubFolderName() {
    return currentLocations().subFolderName;
}
QString fDataSubFolder() {
    return currentLocations().subFolder;
}
QString fDatabaseFileName() {
    return currentLocations().databaseFileName;
}
QString fDatabasePath() {
    return currentLocations().databasePath;
}
QString fLogoPath() {
    return currentLocations().logoPath;
}

QString fHelpFilePath() {
    const QString name = fHelpFileNameOf(fProductLine());
    if (name.isEmpty())
        return {};
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + name;
}
