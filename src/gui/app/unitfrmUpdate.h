#pragma once
// The update window: asks the download server whether a newer version of this product exists, and on
// request downloads its installer, checks it arrived whole and carries the publisher's signature, and
// hands over to it once the user agrees.

#include "unitPainterDialog.h"
#include <QList>
#include <QPointer>
#include <functional>
#include <memory>

class QLabel;
class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;
class QProgressBar;
class QSslCertificate;
class QPushButton;
class QTemporaryFile;
class QUrl;

class TfrmUpdate : public TPainterDialog {
    Q_OBJECT
public:
    explicit TfrmUpdate(QWidget* parent = nullptr);
    ~TfrmUpdate() override;

    // Whether the window may close now: not while a transfer runs.
    bool fAllowClose() const { return FAllowClose; }

protected:
    bool event(QEvent* event) override;
    bool FormCloseQuery() override;

private:
    void FormShow() override;
    void FormActivate();
    void pShowFormInformation();
    void pCheckforUpDate();
    void btnDownloadUpdateClick();
    void pDownloadUpDate();
    void pVersionArrived(QNetworkReply* reply);
    void pInstallerArrived(QNetworkReply* reply);
    void pSignatureArrived(QNetworkReply* reply);
    // A refused server address is told in the window; true then.
    bool fServerRefused();
    // A GET of a short text (version, signature), aborted when it runs longer.
    void pGetShortText(const QUrl& url, qint64 longest, bool showProgress,
                       const std::function<void(QNetworkReply*)>& arrived);
    void pInstall(const QString& path);
    void pDropCheck();
    void pDownloadEnded();
    // The progress events of every transfer.
    void IdHTTP1WorkBegin(QNetworkReply* reply, bool showProgress = true);
    void IdHTTP1Work(qint64 done, qint64 total);
    void IdHTTP1WorkEnd();
    void pShowStatus(const QString& first, const QString& second);
    void pConnectionFailed();
    QNetworkRequest fRequest(const QUrl& url) const;

    QLabel* lblUpdateInfo;
    QProgressBar* ProgressBarUpdate;
    QPushButton* btnDownloadUpdate;
    QPushButton* btnClose;
    QNetworkAccessManager* IdHTTP1;
    QPointer<QNetworkReply> mReply;
    std::unique_ptr<QTemporaryFile> mInstaller; // removed unless it is handed to the desktop
    bool mInstallerWriteFailed = false;
    QByteArray mOfferedVersion; // the version text of the newer version the last check offered
    bool mDownloading = false;  // from the click on Download until the file is handed over or dropped
    bool FAllowClose = true;
};

// Test seam, which the program never calls: certificates the update check trusts besides the system's,
// for a test server of this computer; empty trusts the system's only.
void pTrustCertificatesForTest(const QList<QSslCertificate>& certificates);
