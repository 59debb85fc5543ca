#include "unitApis.h"

#include "unitAppInfo.h"
#include "unitShowMessageBox.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>

namespace {
std::function<bool(const QUrl&)> gOpenUrl;
std::function<void()> gEndProgram;

bool openUrl(const QUrl& url) {
    return gOpenUrl ? gOpenUrl(url) : QDesktopServices::openUrl(url);
}
} // namespace

bool fOpenWithDesktop(const QUrl& url) {
    return openUrl(url);
}

void pEndProgramNow() {
    if (gEndProgram) {
        gEndProgram();
        return;
    }
    // Every event loop ends, the modal ones too; the main window is not closed.
    QCoreApplication::exit(0);
}

void pSetOpenUrlHandlerForTest(std::function<bool(const QUrl&)> handler) {
    gOpenUrl = std::move(handler);
}

void pSetEndProgramHandlerForTest(std::function<void()> handler) {
    gEndProgram = std::move(handler);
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
