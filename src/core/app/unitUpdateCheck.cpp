/*
 * Decides from the server's version text whether an update exists and builds the addresses of the
 * server's resources. It also verifies a downloaded installer: its name, version text and SHA-256
 * form a statement whose detached Ed25519 signature must check against the publisher's key.
 * fUpdateUrl asks fUpdateServerRefusal at every call, so a refused server yields an empty address.
 * Two flags replace the key and allow plain HTTP to a loopback host, and only the test seams
 * change them.
 */
#include "unitUpdateCheck.h"

#include "unitAppInfo.h"
#include "unitAppSettings.h"

#include <QCryptographicHash>
#include <QIODevice>
#include <QRegularExpression>

#include <optional>
#include <sodium.h>

namespace {
// The publisher's Ed25519 public key; its secret key signs every update (scripts/sign-update.py).
constexpr unsigned char kPublisherKey[crypto_sign_PUBLICKEYBYTES] = {
    0xca, 0xbd, 0x5c, 0x29, 0x64, 0x44, 0x1b, 0x4c, 0xe3, 0xa9, 0x1a, 0x86, 0xe1, 0x70, 0x9f, 0xe3,
    0x79, 0xbf, 0x66, 0x99, 0x8b, 0x56, 0x4c, 0x71, 0xdb, 0x3f, 0x47, 0xae, 0x1b, 0x03, 0xc9, 0x22,
};

// When set, this is used in place of kPublisherKey; a key of the wrong length makes every
// verification fail.
std::optional<QByteArray> gTestKey;
bool gPlainHttpForTest = false;

// A signature file is one line of base64; anything much longer is no signature file.
constexpr qsizetype kLongestSignatureText = 256;

// The host is lowered first, so LOCALHOST matches; the pattern is anchored at both ends, so a
// longer name that starts with localhost does not.
bool isLoopback(const QString& host) {
    // This computer: localhost, 127.x.x.x or ::1.
    static const QRegularExpression loopback(QStringLiteral("^(localhost|127(\\.\\d{1,3}){3}|::1)$"));
    return loopback.match(host.toLower()).hasMatch();
}
} // namespace

TUpdateAnswer fReadVersionText(const QByteArray& text) {
    if (text.isEmpty())
        return TUpdateAnswer::NoUpdate;
    // Exactly four bytes, each a decimal digit: a trailing newline or a space makes the text
    // Unreadable.
    if (text.size() != 4)
        return TUpdateAnswer::Unreadable;
    for (char c : text)
        if (c < '0' || c > '9')
            return TUpdateAnswer::Unreadable;
    const int ours[4] = {fVersionMajor(), fVersionMinor(), fVersionRelease(), fVersionBuild()};
    for (int i = 0; i < 4; ++i) {
        const int theirs = text.at(i) - '0';
        if (theirs != ours[i])
            return theirs > ours[i] ? TUpdateAnswer::NewerVersion : TUpdateAnswer::NoUpdate;
    }
    // All four digits are equal: the same version.
    return TUpdateAnswer::NoUpdate;
}

QString fVersionTextName() {
    return fDataSubFolderName() + QStringLiteral(".txt");
}

// Spaces are removed and the line is lowered before the edition name and the major version are
// appended.
QString fInstallerName() {
    QString line = fProductLineName();
    line.remove(QLatin1Char(' '));
    // The edition's Debian package.
    return line.toLower() + fEditionName() + QString::number(fVersionMajor()) + QStringLiteral(".deb");
}

QString fSignatureName() {
    return fInstallerName() + QStringLiteral(".sig");
}

QString fUpdateServerRefusal() {
    const QUrl server(fUpdateServer(), QUrl::StrictMode);
    const QString seeSetting =
        QStringLiteral("See Server under [Update] in %1.ini.").arg(fDataSubFolderName());
    // Strict parsing; an address without a host, or with a user name or password in it, is refused
    // as not valid.
    if (!server.isValid() || server.host().isEmpty() || !server.userInfo().isEmpty())
        return QStringLiteral("The update server address is not valid.\n") + seeSetting;
    const QString scheme = server.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return {};
    // Plain HTTP passes only with the test flag set and a loopback host.
    if (gPlainHttpForTest && scheme == QLatin1String("http") && isLoopback(server.host()))
        return {};
    return QStringLiteral("The update server must be an HTTPS address.\n") + seeSetting;
}

QUrl fUpdateUrl(const QString& resource) {
    if (!fUpdateServerRefusal().isEmpty())
        return {};
    // The relative docs/ path is resolved against the server address, so a server path without a
    // trailing slash loses its last segment.
    return QUrl(fUpdateServer(), QUrl::StrictMode).resolved(QUrl(QStringLiteral("docs/") + resource));
}

QByteArray fUpdateStatement(const QString& installerName, const QByteArray& versionText,
                            const QByteArray& sha256Hex) {
    // These exact bytes are what is signed; any change in wording, order or the final newline
    // makes every existing signature fail.
    return "painter update\nfile " + installerName.toUtf8() + "\nversion " + versionText + "\nsha256 " +
           sha256Hex + "\n";
}

bool fUpdateVerified(QIODevice& installer, const QString& installerName, const QByteArray& versionText,
                     const QByteArray& signatureText) {
    // Never an older or the same version, whatever was signed for it once.
    if (fReadVersionText(versionText) != TUpdateAnswer::NewerVersion)
        return false;
    // The length is checked before decoding, so an oversized download is refused without being
    // decoded.
    if (signatureText.size() > kLongestSignatureText)
        return false;
    const auto decoded =
        QByteArray::fromBase64Encoding(signatureText.trimmed(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.size() != crypto_sign_BYTES)
        return false;
    QCryptographicHash sha(QCryptographicHash::Sha256);
    // Hashes from the device's start; a failed seek, a read error or bytes left unread each refuse
    // the installer.
    if (!installer.seek(0) || !sha.addData(&installer) || !installer.atEnd())
        return false;
    const QByteArray statement = fUpdateStatement(installerName, versionText, sha.result().toHex());
    // The built-in key is wrapped at each call; the test key replaces it while one is set.
    const QByteArray key =
        gTestKey.value_or(QByteArray(reinterpret_cast<const char*>(kPublisherKey), sizeof kPublisherKey));
    // sodium_init must succeed before libsodium is used; a repeated call is harmless.
    if (key.size() != crypto_sign_PUBLICKEYBYTES || sodium_init() < 0)
        return false;
    // Zero means the signature matches this statement under this key.
    return crypto_sign_verify_detached(reinterpret_cast<const unsigned char*>(decoded.decoded.constData()),
                                       reinterpret_cast<const unsigned char*>(statement.constData()),
                                       quint64(statement.size()),
                                       reinterpret_cast<const unsigned char*>(key.constData())) == 0;
}

// An empty argument returns to the built-in key; any other value is stored as it is, and its
// length is checked only at verification.
void pSetUpdateKeyForTest(const QByteArray& publicKey) {
    if (publicKey.isEmpty())
        gTestKey.reset();
    else
        gTestKey = publicKey;
}

void pAllowPlainHttpForTest(bool allow) {
    gPlainHttpForTest = allow;
}
