/*
 * Keeps installation settings in an INI file beside the company database, named after the data sub
 * folder. Each query opens a fresh QSettings on that file, and each setter syncs before returning
 * so the next read sees the change.
 */
#include "unitAppSettings.h"

#include "unitAppInfo.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace {
const QString kAutomaticBackup = QStringLiteral("Backup/AutomaticAtClose");
const QString kUpdateServer = QStringLiteral("Update/Server");
const QString kServerHost = QStringLiteral("Server/Host");
const QString kServerPort = QStringLiteral("Server/Port");
const QString kServerDatabase = QStringLiteral("Server/Database");
const QString kServerUser = QStringLiteral("Server/User");
const QString kDefaultUpdateServer = QStringLiteral("https://www.quillmeresoftware.com/");

QSettings settings() {
    // For example, database .../painter7/painter7.db gives .../painter7/painter7.ini.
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

TrecDbServer fServerSetting() {
    const QSettings s = settings();
    TrecDbServer server;
    server.host = s.value(kServerHost).toString().trimmed();
    server.port = s.value(kServerPort, 0).toInt();
    // A missing or non-numeric port reads as 0 through toInt; out-of-range numbers are forced to 0
    // as well.
    if (server.port < 0 || server.port > 65535)
        server.port = 0;
    server.database = s.value(kServerDatabase).toString().trimmed();
    server.user = s.value(kServerUser).toString().trimmed();
    return server;
}

void pSetServerSetting(const TrecDbServer& server) {
    QSettings s = settings();
    if (!server.isSet()) {
        // The whole Server group goes, so a later fServerSetting reads empty strings and port 0.
        s.remove(QStringLiteral("Server"));
    } else {
        s.setValue(kServerHost, server.host);
        s.setValue(kServerPort, server.port);
        s.setValue(kServerDatabase, server.database);
        s.setValue(kServerUser, server.user);
    }
    s.sync();
}
