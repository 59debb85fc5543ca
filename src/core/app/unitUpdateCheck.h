#pragma once
// What the update check asks the download server, how it reads the answer, and whether a downloaded
// installer is the publisher's; the transfers themselves belong to the update window.

#include <QByteArray>
#include <QString>
#include <QUrl>

class QIODevice;

enum class TUpdateAnswer {
    NoUpdate,     // the same or an older version, or an empty text
    NewerVersion, // the first of the four version digits that differs is greater on the server
    Unreadable,   // anything but four decimal digits: told as a failed connection
};

// The version text against this program's version parts (7.0.0.0 reads 7000).
TUpdateAnswer fReadVersionText(const QByteArray& text);

// The server's resources: docs/painter7.txt, the installer, the edition's Debian package
// (docs/painterStandard7.deb), and its signature (docs/painterStandard7.deb.sig).
QString fVersionTextName();
QString fInstallerName();
QString fSignatureName();
// The address of a resource under docs/ on the server of the settings; invalid when the server is
// refused (fUpdateServerRefusal tells why).
QUrl fUpdateUrl(const QString& resource);
// Empty when the server of the settings may be asked; else why not, for the user: only HTTPS is.
QString fUpdateServerRefusal();

// What the publisher signs for an update: the installer's name on the server, its version text and the
// SHA-256 of its bytes (hexadecimal), so neither another file nor an older signed version passes.
QByteArray fUpdateStatement(const QString& installerName, const QByteArray& versionText,
                            const QByteArray& sha256Hex);
// Whether the installer read from the device (from its start) is the publisher's signed update of this
// name and version, the version newer than this program; signatureText is the signature file (the
// Ed25519 signature of the statement in base64). Anything missing or malformed is not verified.
bool fUpdateVerified(QIODevice& installer, const QString& installerName, const QByteArray& versionText,
                     const QByteArray& signatureText);

// Test seams, which the program never calls: a test key pair's public key (32 bytes) in place of the
// publisher's (empty restores it), and plain HTTP to this computer, where a test server listens.
void pSetUpdateKeyForTest(const QByteArray& publicKey);
void pAllowPlainHttpForTest(bool allow);
