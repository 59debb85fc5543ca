#include "unitAppSettings.h"

#include "unitAppInfo.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace {
const QString kAutomaticBackup = QStringLiteral("Backup/AutomaticAtClose");
const QString kUpdateServer = QStringLiteral("Update/Server");
const QString kDefaultUpdateServer = QStringLiteral("https://www.quillmeresoftware.com/");

QSettings settings() {
    return QSettings(
        QFileInfo(fDatabasePath()).absoluteDir().filePath(fDataSubFolderName() + QStringLiteral(".ini")),
        QSettings::IniFormat);
}
} // namespace

bool fAutomaticBackupEnabled() {
    return settings().value(kAutomaticBackup, true).toBool();
}

void pSetAutomaticBackupEnabled(bool enabled) {
    QSettings s = settings();
    s.setValue(kAutomaticBackup, enabled);
    s.sync();
}

QString fUpdateServer() {
    QString address = settings().value(kUpdateServer, kDefaultUpdateServer).toString().trimmed();
    if (address.isEmpty())
        address = kDefaultUpdateServer;
    if (!address.endsWith(QLatin1Char('/')))
        address += QLatin1Char('/');
    return address;
}

void pSetUpdateServer(const QString& address) {
    QSettings s = settings();
    s.setValue(kUpdateServer, address);
    s.sync();
}
