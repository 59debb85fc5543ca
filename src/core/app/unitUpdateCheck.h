#pragma once
// What the update check asks the download server and how it reads the answer; the transfers
// themselves belong to the update window.

#include <QByteArray>
#include <QString>
#include <QUrl>

enum class TUpdateAnswer {
    NoUpdate,     // the same or an older version, or an empty text
    NewerVersion, // the first of the four version digits that differs is greater on the server
    Unreadable,   // anything but four decimal digits: told as a failed connection
};

// The version text against this program's version parts (7.0.0.0 reads 7000).
TUpdateAnswer fReadVersionText(const QByteArray& text);

// The server's resources: docs/painter7.txt and the installer (docs/painterStandard7.exe).
QString fVersionTextName();
QString fInstallerName();
// The address of a resource under docs/ on the server of the settings; invalid when the server is not
// addressed by HTTPS (plain HTTP is taken only for this computer itself).
QUrl fUpdateUrl(const QString& resource);
