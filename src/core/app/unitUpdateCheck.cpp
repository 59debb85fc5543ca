#include "unitUpdateCheck.h"

#include "unitAppInfo.h"
#include "unitAppSettings.h"

#include <QRegularExpression>

TUpdateAnswer fReadVersionText(const QByteArray& text) {
    if (text.isEmpty())
        return TUpdateAnswer::NoUpdate;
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
    return TUpdateAnswer::NoUpdate;
}

QString fVersionTextName() {
    return fDataSubFolderName() + QStringLiteral(".txt");
}

QString fInstallerName() {
    QString line = fProductLineName();
    line.remove(QLatin1Char(' '));
    return line.toLower() + fEditionName() + QString::number(fVersionMajor()) + QStringLiteral(".exe");
}

QUrl fUpdateUrl(const QString& resource) {
    const QUrl server(fUpdateServer(), QUrl::StrictMode);
    if (!server.isValid() || server.host().isEmpty() || !server.userInfo().isEmpty())
        return {};
    const QString scheme = server.scheme().toLower();
    // This computer: localhost, 127.x.x.x or ::1.
    static const QRegularExpression loopback(QStringLiteral("^(localhost|127(\\.\\d{1,3}){3}|::1)$"));
    const bool local = loopback.match(server.host().toLower()).hasMatch();
    if (scheme != QLatin1String("https") && !(scheme == QLatin1String("http") && local))
        return {};
    return server.resolved(QUrl(QStringLiteral("docs/") + resource));
}
