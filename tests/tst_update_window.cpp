// The update window against a small HTTP(S) server run by the test on this computer: the version texts,
// the check again on each activation, no closing during a transfer, HTTPS only, and a download that is
// only handed over when it arrived whole, carries the publisher's signature and the user agreed. The
// updates are signed with the publisher's tool (scripts/sign-update.py) and a test key pair.
#include "TestSupport.h"
#include "unitApis.h"
#include "unitAppInfo.h"
#include "unitAppSettings.h"
#include "unitShowMessageBox.h"
#include "unitUpdateCheck.h"
#include "unitfrmUpdate.h"

#include <QLabel>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QUrl>
#include <memory>

namespace {
// What the server answers for one path.
struct TrecServed {
    int status = 200;
    QByteArray body;
    bool announceLength = true;
    qsizetype sendBytes = -1; // -1: the whole body; otherwise the connection closes after that many
    bool hold = false;        // the answer waits until release()
};

class TTestHttpServer : public QTcpServer {
public:
    QMap<QString, TrecServed> served;
    QStringList paths;       // the paths asked, in order
    QList<QByteArray> heads; // the request heads

    // Plain HTTP; HTTPS with the certificate and key of the configuration.
    explicit TTestHttpServer(const QSslConfiguration& tls = QSslConfiguration()) : mTls(tls) {
        listen(QHostAddress::LocalHost);
    }
    QString address() const {
        return QStringLiteral("%1://127.0.0.1:%2/")
            .arg(mTls.localCertificate().isNull() ? QStringLiteral("http") : QStringLiteral("https"))
            .arg(serverPort());
    }

    // Answers the requests held back: all of them, or those of one path.
    void release(const QString& only = QString()) {
        const auto held = std::exchange(mHeld, {});
        for (const auto& [socket, path] : held) {
            if (!only.isEmpty() && path != only)
                mHeld << std::pair{socket, path};
            else if (socket)
                answer(socket, path, true);
        }
    }

protected:
    void incomingConnection(qintptr descriptor) override {
        QTcpSocket* socket = nullptr;
        if (mTls.localCertificate().isNull()) {
            socket = new QTcpSocket(this);
            socket->setSocketDescriptor(descriptor);
        } else {
            auto* tls = new QSslSocket(this);
            tls->setSocketDescriptor(descriptor);
            tls->setSslConfiguration(mTls);
            tls->startServerEncryption();
            socket = tls;
        }
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
            QByteArray& buffer = mBuffers[socket];
            buffer += socket->readAll();
            const qsizetype end = buffer.indexOf("\r\n\r\n");
            if (end < 0)
                return;
            const QByteArray head = buffer.left(end);
            // One request per connection: a later socket may be allocated where this one was, and
            // must not read this head again.
            mBuffers.remove(socket);
            heads << head;
            const QString path = QString::fromLatin1(head.split(' ').value(1));
            paths << path;
            answer(socket, path, false);
        });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QObject::destroyed, this, [this, socket] { mBuffers.remove(socket); });
    }

private:
    void answer(QTcpSocket* socket, const QString& path, bool released) {
        const TrecServed reply = served.value(path, TrecServed{404, "not here"});
        if (reply.hold && !released) {
            mHeld << std::pair{QPointer<QTcpSocket>(socket), path};
            return;
        }
        QByteArray out = "HTTP/1.1 " + QByteArray::number(reply.status) +
                         (reply.status == 200 ? " OK" : " Not Found") +
                         "\r\nContent-Type: application/octet-stream\r\nConnection: close\r\n";
        if (reply.announceLength)
            out += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
        out += "\r\n";
        out += reply.sendBytes < 0 ? reply.body : reply.body.left(reply.sendBytes);
        socket->write(out);
        socket->flush();
        socket->disconnectFromHost();
    }

    QSslConfiguration mTls;
    QHash<QTcpSocket*, QByteArray> mBuffers;
    QList<std::pair<QPointer<QTcpSocket>, QString>> mHeld;
};

QString versionPath() {
    return QStringLiteral("/docs/") + fVersionTextName();
}
QString installerPath() {
    return QStringLiteral("/docs/") + fInstallerName();
}
QString signaturePath() {
    return QStringLiteral("/docs/") + fSignatureName();
}

QString sourceDir() {
    const QString dir = qEnvironmentVariable("PAINTER_TEST_SOURCE_DIR");
    return dir.isEmpty() ? QCoreApplication::applicationDirPath() + QStringLiteral("/../..") : dir;
}

// Runs a tool; its output when it succeeded, else the test fails.
QByteArray run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        qWarning("%s failed: %s", qPrintable(program), process.readAllStandardError().constData());
        return {};
    }
    return process.readAllStandardOutput() + "ok";
}

// The publisher's tool.
QByteArray signTool(const QStringList& arguments) {
    return run(sourceDir() + QStringLiteral("/scripts/sign-update.py"), arguments);
}

// What the publisher puts on the server for an update: the installer, its signature and the version text.
struct TrecPublished {
    QByteArray installer;
    QByteArray signature;
    QByteArray versionText;
};

QString status(const QWidget* w) {
    return control<QLabel>(w, "lblUpdateInfo")->text();
}

const QString kNoUpdate =
    QStringLiteral("No new updates are available at this time.\nPlease check back later.");
const QString kNewer = QStringLiteral("A newer version is available.\nDo you want to download now?");
const QString kFailed = QStringLiteral("Unable to connect to the Download Server.\nPlease try again later!");
const QString kNotVerified = QStringLiteral("The update could not be verified and was not installed.");

// An installer-like file of some size with a recognisable pattern.
QByteArray installerBytes(int size) {
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 7 + 3) % 251);
    return bytes;
}
} // namespace

class TestUpdateWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QVERIFY(mKeys.isValid());
        for (const char* name : {"test.key", "other.key"})
            QVERIFY(!signTool({QStringLiteral("keygen"), mKeys.filePath(QLatin1String(name))}).isEmpty());
        QFile pub(mKeys.filePath(QStringLiteral("test.key.pub")));
        QVERIFY(pub.open(QIODevice::ReadOnly));
        mTestKey = QByteArray::fromBase64(pub.readAll().trimmed());
        QCOMPARE(mTestKey.size(), 32);
    }
    void init() {
        pAllowPlainHttpForTest(true);
        pSetUpdateKeyForTest(mTestKey);
        MessageBoxSeam::enable();
        MessageBoxSeam::clear();
        mTemp = std::make_unique<QTemporaryDir>();
        mOldTmp = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(mTemp->path()));
        mOpened.clear();
        mEnded = false;
        pSetOpenUrlHandlerForTest([this](const QUrl& url) {
            mOpened << url.toLocalFile();
            mOpenedBytes = [&url] {
                QFile f(url.toLocalFile());
                return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
            }();
            mOpenedPermissions = QFile::permissions(url.toLocalFile());
            return mOpenSucceeds;
        });
        pSetEndProgramHandlerForTest([this] { mEnded = true; });
        mOpenSucceeds = true;
    }
    void cleanup() {
        mWindow.reset();
        pCheckNoAnswersLeft();
        pSetOpenUrlHandlerForTest({});
        pSetEndProgramHandlerForTest({});
        pAllowPlainHttpForTest(false);
        pSetUpdateKeyForTest({});
        pTrustCertificatesForTest({});
        qputenv("TMPDIR", mOldTmp);
        mTemp.reset();
    }

    void versionTexts_data();
    void versionTexts();
    void onlyHttps_data();
    void onlyHttps();
    void plainHttpRefusedBeforeAsking();
    void overHttps_data();
    void overHttps();
    void checksAgainWhenActivated();
    void cannotCloseDuringATransfer();
    void downloadHandsOverAWholeInstaller();
    void declinedDownloadLeavesNothing();
    void incompleteDownloadsOpenNothing_data();
    void incompleteDownloadsOpenNothing();
    void installerThatCannotBeOpened();
    void oneTransferAtATime();
    void unverifiedUpdatesAreRefused_data();
    void unverifiedUpdatesAreRefused();
    void theProgramTrustsOnlyThePublishersKey();

private:
    TfrmUpdate* openWindow(TTestHttpServer& server) {
        pSetUpdateServer(server.address());
        mWindow.reset(new TfrmUpdate);
        mWindow->show();
        QApplication::setActiveWindow(mWindow.get());
        if (!QTest::qWaitForWindowActive(mWindow.get()))
            qWarning("the update window did not become active");
        return mWindow.get();
    }
    // The user works in another window and comes back to this one.
    static void activateElsewhereAndBack(QWidget* w) {
        QWidget elsewhere;
        elsewhere.show();
        QApplication::setActiveWindow(&elsewhere);
        QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
        QApplication::setActiveWindow(w);
        QVERIFY(QTest::qWaitForWindowActive(w));
    }
    // An update as the publisher signs it with a key file of the test.
    TrecPublished sign(const QByteArray& installer, const QByteArray& version,
                       const QString& name = fInstallerName(),
                       const QString& key = QStringLiteral("test.key")) {
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(installer) != installer.size())
            return {};
        file.close();
        if (signTool({QStringLiteral("sign"), mKeys.filePath(key), path, QString::fromLatin1(version)})
                .isEmpty())
            return {};
        const auto read = [](const QString& p) {
            QFile f(p);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        };
        return {installer, read(path + QStringLiteral(".sig")), read(dir.filePath(fVersionTextName()))};
    }
    // Puts an update signed with the test key on the server.
    static void publish(TTestHttpServer& server, const TrecPublished& update) {
        server.served[versionPath()] = {200, update.versionText};
        server.served[installerPath()] = {200, update.installer};
        server.served[signaturePath()] = {200, update.signature};
    }
    QStringList leftovers() const { return QDir(mTemp->path()).entryList(QDir::Files); }

    QTemporaryDir mKeys;
    QByteArray mTestKey;
    std::unique_ptr<TfrmUpdate> mWindow;
    std::unique_ptr<QTemporaryDir> mTemp;
    QByteArray mOldTmp;
    QStringList mOpened;
    QByteArray mOpenedBytes;
    QFileDevice::Permissions mOpenedPermissions;
    bool mOpenSucceeds = true;
    bool mEnded = false;
};

void TestUpdateWindow::versionTexts_data() {
    QTest::addColumn<int>("httpStatus");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("the same version") << 200 << QByteArray("7000") << kNoUpdate;
    QTest::newRow("a newer release") << 200 << QByteArray("7010") << kNewer;
    QTest::newRow("a newer major version") << 200 << QByteArray("8000") << kNewer;
    QTest::newRow("an older version") << 200 << QByteArray("6999") << kNoUpdate;
    QTest::newRow("an empty text") << 200 << QByteArray() << kNoUpdate;
    QTest::newRow("a trailing line break") << 200 << QByteArray("7010\n") << kFailed;
    QTest::newRow("letters") << 200 << QByteArray("7o10") << kFailed;
    QTest::newRow("too few digits") << 200 << QByteArray("701") << kFailed;
    QTest::newRow("a page instead of a text") << 200 << QByteArray(5000, 'x') << kFailed;
    QTest::newRow("not found") << 404 << QByteArray("7010") << kFailed;
}

void TestUpdateWindow::versionTexts() {
    TTestDataFolder folder;
    TTestHttpServer server;
    server.served[versionPath()] = {FETCH(int, httpStatus), FETCH(QByteArray, text)};
    TfrmUpdate* w = openWindow(server);
    QCOMPARE(w->windowTitle(), QStringLiteral("Check For Updates"));
    QTRY_COMPARE(status(w), FETCH(QString, expected));
    QCOMPARE(control<QPushButton>(w, "btnDownloadUpdate")->isEnabled(), FETCH(QString, expected) == kNewer);
    QVERIFY(!control<QProgressBar>(w, "ProgressBarUpdate")->isVisible());
    QVERIFY(w->fAllowClose());
    QCOMPARE(server.paths.value(0), QStringLiteral("/docs/painter7.txt"));
    QVERIFY(server.heads.value(0).contains("Accept: text/html, */*"));
    pGrabForLooking(
        w, QStringLiteral("update-%1").arg(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-')));
    w->close();
    QVERIFY(!w->isVisible());
}

void TestUpdateWindow::onlyHttps_data() {
    QTest::addColumn<QString>("server");
    QTest::addColumn<bool>("testSeam"); // plain HTTP to this computer allowed for a test server
    QTest::addColumn<QString>("url");   // empty: refused
    QTest::addColumn<QString>("refusal");
    const QString notHttps = QStringLiteral(
        "The update server must be an HTTPS address.\nSee Server under [Update] in painter7.ini.");
    const QString notValid =
        QStringLiteral("The update server address is not valid.\nSee Server under [Update] in painter7.ini.");
    QTest::newRow("HTTPS") << "https://updates.example.com/painter" << false
                           << "https://updates.example.com/painter/docs/x" << QString();
    QTest::newRow("HTTPS, with the slash")
        << "https://updates.example.com/" << false << "https://updates.example.com/docs/x" << QString();
    QTest::newRow("HTTPS to this computer")
        << "https://127.0.0.1:8443/" << false << "https://127.0.0.1:8443/docs/x" << QString();
    QTest::newRow("plain HTTP elsewhere") << "http://updates.example.com/" << false << "" << notHttps;
    QTest::newRow("plain HTTP to this computer") << "http://127.0.0.1:8080/" << false << "" << notHttps;
    QTest::newRow("localhost") << "http://localhost/" << false << "" << notHttps;
    QTest::newRow("another scheme") << "ftp://updates.example.com/" << false << "" << notHttps;
    QTest::newRow("a login in the address")
        << "https://me:secret@updates.example.com/" << false << "" << notValid;
    QTest::newRow("no address") << "not an address" << false << "" << notValid;
    // Tests only: their server on this computer.
    QTest::newRow("test seam: plain HTTP to this computer")
        << "http://127.0.0.1:8080/" << true << "http://127.0.0.1:8080/docs/x" << QString();
    QTest::newRow("test seam: localhost")
        << "http://localhost/" << true << "http://localhost/docs/x" << QString();
    QTest::newRow("test seam: plain HTTP elsewhere")
        << "http://updates.example.com/" << true << "" << notHttps;
    QTest::newRow("test seam: a name that starts like it")
        << "http://127.0.0.1.example.com/" << true << "" << notHttps;
}

void TestUpdateWindow::onlyHttps() {
    TTestDataFolder folder;
    pAllowPlainHttpForTest(FETCH(bool, testSeam));
    pSetUpdateServer(FETCH(QString, server));
    QCOMPARE(fUpdateUrl(QStringLiteral("x")).toString(), FETCH(QString, url));
    QCOMPARE(fUpdateServerRefusal(), FETCH(QString, refusal));
}

void TestUpdateWindow::plainHttpRefusedBeforeAsking() {
    // The program as shipped, with a plain HTTP server of this computer in its settings: the window says
    // why it does not ask, and asks nothing.
    TTestDataFolder folder;
    TTestHttpServer server;
    server.served[versionPath()] = {200, "7010"};
    pAllowPlainHttpForTest(false);
    TfrmUpdate* w = openWindow(server);
    QCOMPARE(status(w),
             QStringLiteral(
                 "The update server must be an HTTPS address.\nSee Server under [Update] in painter7.ini."));
    QTest::qWait(100);
    QCOMPARE(server.paths, QStringList());
    QVERIFY(!control<QPushButton>(w, "btnDownloadUpdate")->isEnabled());
    QVERIFY(w->fAllowClose());
    w->close();
}

void TestUpdateWindow::checksAgainWhenActivated() {
    TTestDataFolder folder;
    TTestHttpServer server;
    server.served[versionPath()] = {200, "7000"};
    TfrmUpdate* w = openWindow(server);
    QTRY_COMPARE(status(w), kNoUpdate);
    QCOMPARE(server.paths.size(), 1);
    // The user works elsewhere; meanwhile a new version is put up; back in the window it is offered.
    server.served[versionPath()] = {200, "7010"};
    activateElsewhereAndBack(w);
    QTRY_COMPARE(status(w), kNewer);
    QCOMPARE(server.paths.size(), 2);
    w->close();
}

void TestUpdateWindow::cannotCloseDuringATransfer() {
    TTestDataFolder folder;
    TTestHttpServer server;
    server.served[versionPath()] = {200, "7010"};
    server.served[versionPath()].hold = true;
    TfrmUpdate* w = openWindow(server);
    QTRY_COMPARE(server.paths.size(), 1);
    QVERIFY(!w->fAllowClose());
    w->close();
    QVERIFY(w->isVisible());
    QTest::keyClick(w, Qt::Key_Escape);
    QVERIFY(w->isVisible());
    QTest::mouseClick(control<QPushButton>(w, "btnClose"), Qt::LeftButton);
    QVERIFY(w->isVisible());
    server.release();
    QTRY_COMPARE(status(w), kNewer);
    QVERIFY(w->fAllowClose());
    QTest::mouseClick(control<QPushButton>(w, "btnClose"), Qt::LeftButton);
    QVERIFY(!w->isVisible());
}

void TestUpdateWindow::downloadHandsOverAWholeInstaller() {
    TTestDataFolder folder;
    TTestHttpServer server;
    const QByteArray installer = installerBytes(300000);
    publish(server, sign(installer, "7010"));
    TfrmUpdate* w = openWindow(server);
    QTRY_COMPARE(status(w), kNewer);
    MessageBoxSeam::queueAnswer(QMessageBox::Yes);
    QTest::mouseClick(control<QPushButton>(w, "btnDownloadUpdate"), Qt::LeftButton);
    QVERIFY(!control<QPushButton>(w, "btnDownloadUpdate")->isEnabled());
    QVERIFY(control<QProgressBar>(w, "ProgressBarUpdate")->isVisible());
    QTRY_VERIFY(mEnded);
    QCOMPARE(server.paths,
             (QStringList{QStringLiteral("/docs/painter7.txt"), QStringLiteral("/docs/painterStandard7.deb"),
                          QStringLiteral("/docs/painterStandard7.deb.sig")}));
    QCOMPARE(MessageBoxSeam::shown(),
             QStringList{
                 QStringLiteral("Question: %1 will now close and install updates.\n\nInstall the update now?")
                     .arg(fProductTitle())});
    QCOMPARE(mOpened.size(), 1);
    QCOMPARE(mOpenedBytes, installer);
    // The edition's package, handed to the desktop's package installer.
    QVERIFY(mOpened.first().startsWith(mTemp->path()));
    QVERIFY(mOpened.first().endsWith(QLatin1String(".deb")));
    // Only the user may read, write or run it.
    QCOMPARE(mOpenedPermissions & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                                   QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther),
             QFileDevice::Permissions());
    QCOMPARE(control<QProgressBar>(w, "ProgressBarUpdate")->maximum(), installer.size());
    QCOMPARE(control<QProgressBar>(w, "ProgressBarUpdate")->value(), installer.size());
    QVERIFY(w->fAllowClose());
}

void TestUpdateWindow::declinedDownloadLeavesNothing() {
    TTestDataFolder folder;
    TTestHttpServer server;
    publish(server, sign(installerBytes(5000), "8000"));
    TfrmUpdate* w = openWindow(server);
    QTRY_COMPARE(status(w), kNewer);
    MessageBoxSeam::queueAnswer(QMessageBox::No);
    QTest::mouseClick(control<QPushButton>(w, "btnDownloadUpdate"), Qt::LeftButton);
    QTRY_COMPARE(MessageBoxSeam::queuedAnswers(), 0);
    QTRY_VERIFY(control<QPushButton>(w, "btnDownloadUpdate")->isEnabled());
    QCOMPARE(status(w),
             QStringLiteral("The update was not installed.\nYou may download it again at any time."));
    QCOMPARE(mOpened, QStringList());
    QVERIFY(!mEnded);
    QCOMPARE(leftovers(), QStringList());
    w->close();
}

void TestUpdateWindow::incompleteDownloadsOpenNothing_data() {
    QTest::addColumn<int>("httpStatus");
    QTest::addColumn<bool>("announceLength");
    QTest::addColumn<int>("sendBytes");
    QTest::newRow("the server closes halfway") << 200 << true << 100000;
    QTest::newRow("no length announced") << 200 << false << -1;
    QTest::newRow("not found") << 404 << true << -1;
}

void TestUpdateWindow::incompleteDownloadsOpenNothing() {
    TTestDataFolder folder;
    TTestHttpServer server;
    server.served[versionPath()] = {200, "7010"};
    TrecServed installer{FETCH(int, httpStatus), installerBytes(200000)};
    installer.announceLength = FETCH(bool, announceLength);
    installer.sendBytes = FETCH(int, sendBytes);
    server.served[installerPath()] = installer;
    TfrmUpdate* w = openWindow(server);
    QTRY_COMPARE(status(w), kNewer);
    QTest::mouseClick(control<QPushButton>(w, "btnDownloadUpdate"), Qt::LeftButton);
    QTRY_COMPARE(status(w), kFailed);
    QVERIFY(!control<QPushButton>(w, "btnDownloadUpdate")->isEnabled());
    QVERIFY(w->fAllowClose());
    QCOMPARE(MessageBoxSeam::shown(), QStringList()); // nothing asked
    QCOMPARE(mOpened, QStringList());
    QVERIFY(!mEnded);
    QCOMPARE(leftovers(), QStringList());
    w->close();
    QVERIFY(!w->isVisible());
}

void TestUpdateWindow::installerThatCannotBeOpened() {
    TTestDataFolder folder;
    TTestHttpServer server;
    publish(server, sign(installerBytes(1000), "7010"));
    mOpenSucceeds = false;
    TfrmUpdate* w = openWindow(server);
    QTRY_COMPARE(status(w), kNewer);
    MessageBoxSeam::queueAnswer(QMessageBox::Yes);
    QTest::mouseClick(control<QPushButton>(w, "btnDownloadUpdate"), Qt::LeftButton);
    QTRY_COMPARE(mOpened.size(), 1);
    QVERIFY(!mEnded);
    // The checked package stays, and the user is told the command that installs it.
    QCOMPARE(leftovers().size(), 1);
    const QString kept = mOpened.first();
    QCOMPARE(QFileInfo(kept).fileName(), leftovers().first());
    QCOMPARE(
        MessageBoxSeam::lastShown(),
        QStringLiteral("Information: Unable to open the update file!\n\nThe checked update is kept as %1. "
                       "To install it, run:\nsudo apt install '%1'")
            .arg(kept));
    QFile file(kept);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), installerBytes(1000));
    w->close();
}

void TestUpdateWindow::oneTransferAtATime() {
    TTestDataFolder folder;
    TTestHttpServer server;
    const QByteArray installer = installerBytes(200000);
    publish(server, sign(installer, "7010"));
    server.served[installerPath()].hold = true;
    TfrmUpdate* w = openWindow(server);
    QTRY_COMPARE(status(w), kNewer);
    // Back in the window the check runs again, and the server is slow to answer; the user does not
    // wait for it and downloads.
    server.served[versionPath()].hold = true;
    activateElsewhereAndBack(w);
    QTRY_COMPARE(server.paths.size(), 2);
    auto* download = control<QPushButton>(w, "btnDownloadUpdate");
    QTest::mouseClick(download, Qt::LeftButton);
    QTRY_COMPARE(server.paths.count(installerPath()), 1);
    const QString downloading = QStringLiteral("Downloading . . .");
    QCOMPARE(status(w), downloading);
    // The check's late answer changes nothing of the download.
    server.release(versionPath());
    QTest::qWait(300);
    QCOMPARE(status(w), downloading);
    QVERIFY(!download->isEnabled());
    QVERIFY(!w->fAllowClose());
    w->close();
    QVERIFY(w->isVisible());
    // Coming back to the window during the download asks nothing, and a second click starts nothing.
    activateElsewhereAndBack(w);
    QTest::mouseClick(download, Qt::LeftButton);
    QTest::qWait(100);
    QCOMPARE(server.paths.count(versionPath()), 2);
    QCOMPARE(server.paths.count(installerPath()), 1);
    QCOMPARE(status(w), downloading);
    MessageBoxSeam::queueAnswer(QMessageBox::Yes);
    server.release(installerPath());
    QTRY_VERIFY(mEnded);
    QCOMPARE(mOpened.size(), 1);
    QCOMPARE(mOpenedBytes, installer);
    QVERIFY(w->fAllowClose());
}

void TestUpdateWindow::unverifiedUpdatesAreRefused_data() {
    QTest::addColumn<QString>("change");
    QTest::newRow("a changed byte") << "byte";
    QTest::newRow("the signature of another file") << "other file";
    QTest::newRow("the signature of another edition's installer") << "other name";
    QTest::newRow("signed by another key") << "other key";
    QTest::newRow("no signature") << "missing";
    QTest::newRow("an empty signature") << "empty";
    QTest::newRow("a malformed signature") << "malformed";
    QTest::newRow("a signature too long") << "long";
    QTest::newRow("an older signed version offered as new") << "older";
    QTest::newRow("the same version signed again") << "same";
}

void TestUpdateWindow::unverifiedUpdatesAreRefused() {
    TTestDataFolder folder;
    TTestHttpServer server;
    const QString change = FETCH(QString, change);
    const QByteArray installer = installerBytes(100000);
    TrecPublished update = sign(installer, "7010");
    QVERIFY(!update.signature.isEmpty());
    if (change == QLatin1String("byte"))
        update.installer[50000] = char(update.installer.at(50000) ^ 1);
    else if (change == QLatin1String("other file"))
        update.signature = sign(installerBytes(100001), "7010").signature;
    else if (change == QLatin1String("other name"))
        update.signature = sign(installer, "7010", QStringLiteral("painterPro7.deb")).signature;
    else if (change == QLatin1String("other key"))
        update.signature = sign(installer, "7010", fInstallerName(), QStringLiteral("other.key")).signature;
    else if (change == QLatin1String("empty"))
        update.signature.clear();
    else if (change == QLatin1String("malformed"))
        update.signature = "not a signature!";
    else if (change == QLatin1String("long"))
        update.signature = update.signature.trimmed().repeated(5);
    else if (change == QLatin1String("older"))
        update.signature = sign(installer, "6999").signature; // the old release, with its own signature
    else if (change == QLatin1String("same"))
        update.signature = sign(installer, "7000").signature;
    publish(server, update);
    if (change == QLatin1String("missing"))
        server.served.remove(signaturePath());
    TfrmUpdate* w = openWindow(server);
    QTRY_COMPARE(status(w), kNewer);
    QTest::mouseClick(control<QPushButton>(w, "btnDownloadUpdate"), Qt::LeftButton);
    QTRY_COMPARE(status(w), kNotVerified);
    QCOMPARE(server.paths.count(signaturePath()), 1);
    QCOMPARE(MessageBoxSeam::shown(), QStringList()); // nothing asked
    QCOMPARE(mOpened, QStringList());
    QVERIFY(!mEnded);
    QCOMPARE(leftovers(), QStringList());
    QVERIFY(!control<QPushButton>(w, "btnDownloadUpdate")->isEnabled());
    QVERIFY(!control<QProgressBar>(w, "ProgressBarUpdate")->isVisible());
    QVERIFY(w->fAllowClose());
    pGrabForLooking(w, QStringLiteral("update-not-verified"));
    w->close();
    QVERIFY(!w->isVisible());
}

void TestUpdateWindow::theProgramTrustsOnlyThePublishersKey() {
    // Without the test seam the program checks against the publisher's key, which did not sign this.
    TTestDataFolder folder;
    TTestHttpServer server;
    publish(server, sign(installerBytes(1000), "7010"));
    pSetUpdateKeyForTest({});
    TfrmUpdate* w = openWindow(server);
    QTRY_COMPARE(status(w), kNewer);
    QTest::mouseClick(control<QPushButton>(w, "btnDownloadUpdate"), Qt::LeftButton);
    QTRY_COMPARE(status(w), kNotVerified);
    QCOMPARE(mOpened, QStringList());
    QCOMPARE(leftovers(), QStringList());
    w->close();
}

namespace {
// A certificate of its own for this computer and its key, made by openssl; null when it failed.
QSslConfiguration selfSignedServer(const QString& dir) {
    const QString key = dir + QStringLiteral("/server.key");
    const QString cert = dir + QStringLiteral("/server.pem");
    if (run(QStringLiteral("openssl"),
            {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("ec"),
             QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"),
             QStringLiteral("-nodes"), QStringLiteral("-keyout"), key, QStringLiteral("-out"), cert,
             QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"),
             QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-addext"),
             QStringLiteral("subjectAltName=IP:127.0.0.1,DNS:localhost")})
            .isEmpty())
        return {};
    QFile keyFile(key);
    QFile certFile(cert);
    if (!keyFile.open(QIODevice::ReadOnly) || !certFile.open(QIODevice::ReadOnly))
        return {};
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificate(QSslCertificate(&certFile));
    tls.setPrivateKey(QSslKey(&keyFile, QSsl::Ec));
    return tls;
}
} // namespace

void TestUpdateWindow::overHttps_data() {
    QTest::addColumn<bool>("trusted");
    QTest::newRow("a certificate nobody vouches for") << false;
    QTest::newRow("a certificate the test trusts") << true;
}

void TestUpdateWindow::overHttps() {
    TTestDataFolder folder;
    QTemporaryDir dir;
    const QSslConfiguration tls = selfSignedServer(dir.path());
    QVERIFY(!tls.localCertificate().isNull());
    QVERIFY(!tls.privateKey().isNull());
    TTestHttpServer server(tls);
    const QByteArray installer = installerBytes(20000);
    publish(server, sign(installer, "7010"));
    pAllowPlainHttpForTest(false); // HTTPS needs no seam
    if (FETCH(bool, trusted))
        pTrustCertificatesForTest({tls.localCertificate()});
    TfrmUpdate* w = openWindow(server);
    if (!FETCH(bool, trusted)) {
        // The program asks nothing of a server it cannot trust: it is told as a failed connection.
        QTRY_COMPARE(status(w), kFailed);
        QCOMPARE(server.paths, QStringList());
        QVERIFY(!control<QPushButton>(w, "btnDownloadUpdate")->isEnabled());
        QCOMPARE(mOpened, QStringList());
        QCOMPARE(leftovers(), QStringList());
        w->close();
        return;
    }
    QTRY_COMPARE(status(w), kNewer);
    MessageBoxSeam::queueAnswer(QMessageBox::Yes);
    QTest::mouseClick(control<QPushButton>(w, "btnDownloadUpdate"), Qt::LeftButton);
    QTRY_VERIFY(mEnded);
    QCOMPARE(mOpenedBytes, installer);
    QCOMPARE(server.paths.size(), 3);
}

PAINTER_TEST_MAIN(TestUpdateWindow)
#include "tst_update_window.moc"
