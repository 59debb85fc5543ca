/*
 * Checks a download server for a newer version and, on request, downloads its installer, verifies
 * it and hands it to the desktop. Every transfer goes through IdHTTP1 with the headers, timeout
 * and optional test certificates of fRequest. IdHTTP1WorkBegin and IdHTTP1WorkEnd bracket each
 * transfer and hold mReply, the wait cursor and FAllowClose. A check runs on each activation of
 * the window and stores the offered version text. Download drops any check still under way,
 * streams the installer into a private temporary file, demands its announced length, then fetches
 * the signature and verifies both before asking the user; mDownloading blocks checks until the
 * download ends.
 */
#include "unitfrmUpdate.h"

#include "unitApis.h"
#include "unitAppInfo.h"
#include "unitCommandGuard.h"
#include "unitShowMessageBox.h"
#include "unitUpdateCheck.h"
#include "unitWindowKit.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QSslConfiguration>
#include <QTemporaryFile>
#include <QVBoxLayout>

namespace {
// A version text is four digits; anything much longer is no version text.
constexpr qint64 kLongestVersionText = 64;
// A signature file is one line of base64 text.
constexpr qint64 kLongestSignatureText = 256;

// Extra CA certificates, set only by pTrustCertificatesForTest; while the list is empty, fRequest
// leaves the request's SSL configuration alone.
QList<QSslCertificate> gTrustedForTest;
// A server that stops answering ends the transfer as a failure.
constexpr int kTransferTimeoutMs = 30000;
} // namespace

TfrmUpdate::TfrmUpdate(QWidget* parent) : TPainterDialog(parent) {
    setObjectName(QStringLiteral("TfrmUpdate"));
    lblUpdateInfo = new QLabel(this);
    lblUpdateInfo->setObjectName(QStringLiteral("lblUpdateInfo"));
    lblUpdateInfo->setAlignment(Qt::AlignCenter);
    lblUpdateInfo->setWordWrap(true);
    lblUpdateInfo->setMinimumHeight(40);
    ProgressBarUpdate = new QProgressBar(this);
    ProgressBarUpdate->setObjectName(QStringLiteral("ProgressBarUpdate"));
    ProgressBarUpdate->setAccessibleName(QStringLiteral("Download progress"));
    btnDownloadUpdate = new QPushButton(QStringLiteral("Download Update"), this);
    btnDownloadUpdate->setObjectName(QStringLiteral("btnDownloadUpdate"));
    btnClose = new QPushButton(QStringLiteral("Close"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    pNoDefaultButtons(this);
    connect(btnDownloadUpdate, &QPushButton::clicked, this, fCommand([this] { btnDownloadUpdateClick(); }));
    connect(btnClose, &QPushButton::clicked, this, &QWidget::close);
    IdHTTP1 = new QNetworkAccessManager(this);
    IdHTTP1->setObjectName(QStringLiteral("IdHTTP1"));
    // Never from HTTPS down to plain HTTP.
    IdHTTP1->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnDownloadUpdate);
    buttons->addWidget(btnClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblUpdateInfo, 1);
    layout->addWidget(ProgressBarUpdate);
    layout->addLayout(buttons);
    resize(300, 130);
}

// A reply still running is disconnected from this window before the abort, so its finished handler
// cannot reach a destroyed window. FAllowClose is false only between IdHTTP1WorkBegin and
// IdHTTP1WorkEnd, so the wait cursor set at the beginning is restored here.
TfrmUpdate::~TfrmUpdate() {
    if (mReply) {
        mReply->disconnect(this);
        mReply->abort();
    }
    if (QApplication::overrideCursor() && !FAllowClose)
        QApplication::restoreOverrideCursor();
}

// The base class handles the event first. The check runs only once fShown() holds, and
// pCheckforUpDate skips while a transfer or download is under way, so repeated activations do not
// stack requests.
bool TfrmUpdate::event(QEvent* event) {
    const bool handled = QDialog::event(event);
    // Each time the window becomes the active one, the check runs again.
    if (event->type() == QEvent::WindowActivate && fShown())
        fRunCommand([this] { FormActivate(); });
    return handled;
}

void TfrmUpdate::FormShow() {
    ProgressBarUpdate->hide();
    btnDownloadUpdate->setEnabled(false);
    pShowFormInformation();
    FAllowClose = true;
}

void TfrmUpdate::FormActivate() {
    pCheckforUpDate();
}

void TfrmUpdate::pShowFormInformation() {
    setWindowTitle(QStringLiteral("Check For Updates"));
    pSetHint(btnClose, QStringLiteral("Close update from"));
    pSetHint(btnDownloadUpdate, QStringLiteral("Download updates"));
}

bool TfrmUpdate::FormCloseQuery() {
    // Not while a transfer runs.
    return FAllowClose;
}

void TfrmUpdate::pShowStatus(const QString& first, const QString& second) {
    lblUpdateInfo->setText(second.isEmpty() ? first : first + QLatin1Char('\n') + second);
}

void TfrmUpdate::pConnectionFailed() {
    pShowStatus(QStringLiteral("Unable to connect to the Download Server."),
                QStringLiteral("Please try again later!"));
    btnDownloadUpdate->setEnabled(false);
    FAllowClose = true;
}

// Every request carries the product title as user agent and a transfer timeout, so a stalled
// server ends the reply with an error instead of holding the window in its busy state.
QNetworkRequest TfrmUpdate::fRequest(const QUrl& url) const {
    QNetworkRequest request(url);
    request.setRawHeader("Accept", "text/html, */*");
    request.setHeader(QNetworkRequest::UserAgentHeader, fProductTitle().toUtf8());
    request.setTransferTimeout(kTransferTimeoutMs);
    if (!gTrustedForTest.isEmpty()) {
        QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
        ssl.addCaCertificates(gTrustedForTest);
        request.setSslConfiguration(ssl);
    }
    return request;
}

// From here until IdHTTP1WorkEnd the window refuses to close and shows the wait cursor. The range
// 0..0 shows a busy bar until a progress report names a total.
void TfrmUpdate::IdHTTP1WorkBegin(QNetworkReply* reply, bool showProgress) {
    mReply = reply;
    FAllowClose = false;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (!showProgress)
        return;
    ProgressBarUpdate->setRange(0, 0);
    ProgressBarUpdate->setValue(0);
    connect(reply, &QNetworkReply::downloadProgress, this, &TfrmUpdate::IdHTTP1Work);
}

// Example: a total of 3,221,225,472 bytes exceeds 2,147,483,647, so the range becomes 0..3,145,728
// and done is divided by 1024 the same way. An unknown total (zero or less) keeps the current
// range.
void TfrmUpdate::IdHTTP1Work(qint64 done, qint64 total) {
    // Sizes beyond an int are shown in kilobytes.
    const int scale = total > std::numeric_limits<int>::max() ? 1024 : 1;
    if (total > 0)
        ProgressBarUpdate->setRange(0, int(total / scale));
    ProgressBarUpdate->setValue(int(done / scale));
}

// Called by the finished handler or, for a dropped check, by pDropCheck, which disconnects that
// handler first, so the cursor set in IdHTTP1WorkBegin is restored once per transfer.
void TfrmUpdate::IdHTTP1WorkEnd() {
    QApplication::restoreOverrideCursor();
    FAllowClose = true;
    mReply = nullptr;
}

void TfrmUpdate::pCheckforUpDate() {
    // One transfer at a time: no check while one runs or while a download is under way, whose status,
    // button and file a check's answer must not touch.
    if (mReply || mDownloading)
        return;
    if (fServerRefused())
        return;
    pGetShortText(fUpdateUrl(fVersionTextName()), kLongestVersionText, true,
                  [this](QNetworkReply* reply) { pVersionArrived(reply); });
}

bool TfrmUpdate::fServerRefused() {
    const QString refusal = fUpdateServerRefusal();
    if (refusal.isEmpty())
        return false;
    // Told before anything is sent.
    pShowStatus(refusal, QString());
    btnDownloadUpdate->setEnabled(false);
    FAllowClose = true;
    return true;
}

// The size guard uses the reply itself as context, so it still aborts after pDropCheck disconnects
// this window. An abort still emits finished, so the callback sees the error.
void TfrmUpdate::pGetShortText(const QUrl& url, qint64 longest, bool showProgress,
                               const std::function<void(QNetworkReply*)>& arrived) {
    QNetworkReply* reply = IdHTTP1->get(fRequest(url));
    IdHTTP1WorkBegin(reply, showProgress);
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply, longest](qint64 done, qint64 total) {
        if (done > longest || total > longest)
            reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, arrived] {
        IdHTTP1WorkEnd();
        fRunCommand([reply, arrived] { arrived(reply); });
        reply->deleteLater();
    });
}

void TfrmUpdate::pVersionArrived(QNetworkReply* reply) {
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // A transport error, an abort for length or any status other than 200 counts as a failed
    // connection.
    if (reply->error() != QNetworkReply::NoError || status != 200) {
        pConnectionFailed();
        return;
    }
    // One byte beyond the limit is read, so a longer text reaches fReadVersionText longer than the
    // limit rather than cut to fit it.
    const QByteArray text = reply->read(kLongestVersionText + 1);
    // What Download fetches is this version, and its signature must name it.
    mOfferedVersion.clear();
    switch (fReadVersionText(text)) {
    case TUpdateAnswer::NewerVersion:
        mOfferedVersion = text;
        pShowStatus(QStringLiteral("A newer version is available."),
                    QStringLiteral("Do you want to download now?"));
        btnDownloadUpdate->setEnabled(true);
        break;
    case TUpdateAnswer::NoUpdate:
        pShowStatus(QStringLiteral("No new updates are available at this time."),
                    QStringLiteral("Please check back later."));
        btnDownloadUpdate->setEnabled(false);
        FAllowClose = true;
        break;
    case TUpdateAnswer::Unreadable:
        pConnectionFailed();
        break;
    }
}

void TfrmUpdate::pDropCheck() {
    // The user has chosen to download: the answer of a check still under way no longer matters.
    if (!mReply)
        return;
    // Disconnecting first keeps the finished handler from running pVersionArrived on the aborted
    // reply, so IdHTTP1WorkEnd is called here instead.
    QNetworkReply* reply = mReply;
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
    IdHTTP1WorkEnd();
}

void TfrmUpdate::pDownloadEnded() {
    mDownloading = false;
}

void TfrmUpdate::btnDownloadUpdateClick() {
    if (mDownloading)
        return;
    // The check is dropped before mDownloading is set, leaving mReply clear for the installer's
    // reply.
    pDropCheck();
    mDownloading = true;
    btnDownloadUpdate->setEnabled(false);
    pShowStatus(QStringLiteral("Downloading . . ."), QString());
    lblUpdateInfo->repaint();
    ProgressBarUpdate->setRange(0, 100);
    ProgressBarUpdate->setValue(0);
    ProgressBarUpdate->show();
    pDownloadUpDate();
}

void TfrmUpdate::pDownloadUpDate() {
    if (fServerRefused()) {
        ProgressBarUpdate->hide();
        pDownloadEnded();
        return;
    }
    const QUrl url = fUpdateUrl(fInstallerName());
    // A file of its own name that only this user can read, made where nobody else can have prepared it.
    mInstaller = std::make_unique<QTemporaryFile>(
        QDir(QDir::tempPath()).filePath(fDataSubFolderName() + QStringLiteral("-XXXXXX.deb")));
    mInstallerWriteFailed = false;
    // An invalid address, or a temporary file that cannot be created, ends the download before any
    // request and is reported as a failed connection.
    if (!url.isValid() || !mInstaller->open()) {
        mInstaller.reset();
        pDownloadEnded();
        pConnectionFailed();
        return;
    }
    QNetworkReply* reply = IdHTTP1->get(fRequest(url));
    IdHTTP1WorkBegin(reply);
    // Chunks go to the file as they arrive. A short write marks the download failed and aborts it,
    // and the abort still ends in pInstallerArrived.
    connect(reply, &QNetworkReply::readyRead, this, [this, reply] {
        const QByteArray chunk = reply->readAll();
        if (!mInstaller || mInstaller->write(chunk) != chunk.size()) {
            mInstallerWriteFailed = true;
            reply->abort();
        }
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        IdHTTP1WorkEnd();
        fRunCommand([this, reply] { pInstallerArrived(reply); });
        reply->deleteLater();
    });
}

void TfrmUpdate::pInstallerArrived(QNetworkReply* reply) {
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QVariant announced = reply->header(QNetworkRequest::ContentLengthHeader);
    // A failed or aborted transfer, a status other than 200, an earlier write failure or a lost
    // file makes the download unusable before the rest is read.
    bool whole =
        reply->error() == QNetworkReply::NoError && status == 200 && !mInstallerWriteFailed && mInstaller;
    if (whole) {
        const QByteArray rest = reply->readAll();
        whole = mInstaller->write(rest) == rest.size() && mInstaller->flush();
    }
    // Only what arrived exactly as long as the server announced it is an installer.
    whole = whole && announced.isValid() && mInstaller->size() == announced.toLongLong() &&
            mInstaller->size() > 0;
    // Example: a Content-Length of 1,048,576 with 1,048,000 bytes on disk, or a reply without that
    // header, ends here. The temporary file goes with mInstaller.
    if (!whole) {
        mInstaller.reset();
        pDownloadEnded();
        ProgressBarUpdate->hide();
        pConnectionFailed();
        return;
    }
    // Then the publisher's signature; nothing is opened before it is checked. The progress bar stays
    // at the installer, which was the download.
    pGetShortText(fUpdateUrl(fSignatureName()), kLongestSignatureText, false,
                  [this](QNetworkReply* reply) { pSignatureArrived(reply); });
}

void TfrmUpdate::pSignatureArrived(QNetworkReply* reply) {
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid()) {
        // The server did not answer at all: a failed connection, not a refused signature.
        mInstaller.reset();
        pDownloadEnded();
        ProgressBarUpdate->hide();
        pConnectionFailed();
        return;
    }
    // Any HTTP answer other than 200 still goes to fUpdateVerified, with an empty signature, so
    // the user sees the verification message rather than a connection failure.
    const bool arrived = reply->error() == QNetworkReply::NoError && status.toInt() == 200;
    const QByteArray signature = arrived ? reply->read(kLongestSignatureText + 1) : QByteArray();
    // The installer file, its name, the version the last check offered and the signature are all
    // passed to the check.
    if (!mInstaller || !fUpdateVerified(*mInstaller, fInstallerName(), mOfferedVersion, signature)) {
        mInstaller.reset();
        pDownloadEnded();
        ProgressBarUpdate->hide();
        pShowStatus(QStringLiteral("The update could not be verified and was not installed."), QString());
        btnDownloadUpdate->setEnabled(false);
        FAllowClose = true;
        return;
    }
    // Only the owner may read or write the checked installer before it is closed and offered for
    // installing.
    mInstaller->setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    mInstaller->close();
    pInstall(mInstaller->fileName());
}

void TfrmUpdate::pInstall(const QString& path) {
    // Whatever comes of it, the download is over once the question is answered.
    const auto ended = qScopeGuard([this] { pDownloadEnded(); });
    if (fYesNoMessage(fProductTitle() +
                      QStringLiteral(" will now close and install updates.\n\nInstall the update "
                                     "now?")) != QMessageBox::Yes) {
        mInstaller.reset();
        ProgressBarUpdate->hide();
        pShowStatus(QStringLiteral("The update was not installed."),
                    QStringLiteral("You may download it again at any time."));
        btnDownloadUpdate->setEnabled(true);
        return;
    }
    // The file stays on disk when mInstaller is destroyed, so path still names the checked
    // installer for the desktop or the apt command.
    mInstaller->setAutoRemove(false);
    mInstaller.reset();
    // When the desktop accepts the file, the program ends at once, as the question told the user.
    if (fOpenWithDesktop(QUrl::fromLocalFile(path))) {
        pEndProgramNow();
        return;
    }
    // No package installer on this desktop: the checked package stays for the command that installs it.
    pInformationMessage(QStringLiteral("Unable to open the update file!\n\nThe checked update is kept as %1. "
                                       "To install it, run:\nsudo apt install '%1'")
                            .arg(path));
}

// Replaces the whole list; an empty list returns requests to the default SSL configuration.
void pTrustCertificatesForTest(const QList<QSslCertificate>& certificates) {
    gTrustedForTest = certificates;
}
