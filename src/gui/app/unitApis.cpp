#include "unitApis.h"

#include "unitAppInfo.h"
#include "unitShowMessageBox.h"

#include <QDesktopServices>
#include <QFileInfo>

namespace {
std::function<bool(const QUrl&)> gOpenUrl;

bool openUrl(const QUrl& url) {
    return gOpenUrl ? gOpenUrl(url) : QDesktopServices::openUrl(url);
}
} // namespace

void pSetOpenUrlHandlerForTest(std::function<bool(const QUrl&)> handler) {
    gOpenUrl = std::move(handler);
}

QString fWebSiteAddress() {
    return QStringLiteral("https://www.quillmeresoftware.com/");
}

void pOpenHelpFile() {
    const QString path = fHelpFilePath();
    // A missing file is a failure too: the desktop would only report it later, or not at all.
    if (path.isEmpty() || !QFileInfo::exists(path) || !openUrl(QUrl::fromLocalFile(path)))
        pInformationMessage(QStringLiteral("Unable to open the Help files!"));
}

void pOpenWebSite() {
    if (!openUrl(QUrl(fWebSiteAddress())))
        pInformationMessage(QStringLiteral("Unable to open the Web Browser!"));
}
