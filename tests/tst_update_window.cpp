// The update window against a small HTTP server run by the test on this computer: the version texts,
// the check again on each activation, no closing during a transfer, and a download that is only
// handed over when it arrived whole and the user agreed.
#include "TestSupport.h"
#include "unitApis.h"
#include "unitAppInfo.h"
#include "unitAppSettings.h"
#include "unitShowMessageBox.h"
#include "unitUpdateCheck.h"
#include "unitfrmUpdate.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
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

    TTestHttpServer() { listen(QHostAddress::LocalHost); }
    QString address() const { return QStringLiteral("http://127.0.0.1:%1/").arg(serverPort()); }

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
        auto* socket = new QTcpSocket(this);
        socket->setSocketDescriptor(descriptor);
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

    QHash<QTcpSocket*, QByteArray> mBuffers;
    QList<std::pair<QPointer<QTcpSocket>, QString>> mHeld;
};

QString versionPath() {
    return QStringLiteral("/docs/") + fVersionTextName();
}
QString installerPath() {
    return QStringLiteral("/docs/") + fInstallerName();
}

QString status(const QWidget* w) {
    return control<QLabel>(w, "lblUpdateInfo")->text();
}

const QString kNoUpdate =
    QStringLiteral("No new updates are available at this time.\nPlease check back later.");
const QString kNewer = QStringLiteral("A newer version is available.\nDo you want to download now?");
const QString kFailed = QStringLiteral("Unable to connect to the Download Server.\nPlease try again later!");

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
    void init() {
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
        qputenv("TMPDIR", mOldTmp);
        mTemp.reset();
    }

    void versionTexts_data();
    void versionTexts();
    void onlyHttpsOrThisComputer_data();
    void onlyHttpsOrThisComputer();
    void checksAgainWhenActivated();
    void cannotCloseDuringATransfer();
    void downloadHandsOverAWholeInstaller();
    void declinedDownloadLeavesNothing();
    void incompleteDownloadsOpenNothing_data();
    void incompleteDownloadsOpenNothing();
    void installerThatCannotBeOpened();
    void oneTransferAtATime();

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
    QStringList leftovers() const { return QDir(mTemp->path()).entryList(QDir::Files); }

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

void TestUpdateWindow::onlyHttpsOrThisComputer_data() {
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("url"); // empty: refused
    QTest::newRow("HTTPS") << "https://updates.example.com/painter"
                           << "https://updates.example.com/painter/docs/x";
    QTest::newRow("HTTPS, with the slash") << "https://updates.example.com/"
                                           << "https://updates.example.com/docs/x";
    QTest::newRow("plain HTTP elsewhere") << "http://updates.example.com/"
                                          << "";
    QTest::newRow("plain HTTP to this computer") << "http://127.0.0.1:8080/"
                                                 << "http://127.0.0.1:8080/docs/x";
    QTest::newRow("localhost") << "http://localhost/"
                               << "http://localhost/docs/x";
    QTest::newRow("a name that starts like it") << "http://127.0.0.1.example.com/"
                                                << "";
    QTest::newRow("another scheme") << "ftp://updates.example.com/"
                                    << "";
    QTest::newRow("a login in the address") << "https://me:secret@updates.example.com/"
                                            << "";
    QTest::newRow("no address") << "not an address"
                                << "";
}

void TestUpdateWindow::onlyHttpsOrThisComputer() {
    TTestDataFolder folder;
    pSetUpdateServer(FETCH(QString, server));
    QCOMPARE(fUpdateUrl(QStringLiteral("x")).toString(), FETCH(QString, url));
    if (!FETCH(QString, url).isEmpty())
        return;
    // Refused before anything is sent.
    mWindow.reset(new TfrmUpdate);
    mWindow->show();
    QApplication::setActiveWindow(mWindow.get());
    QVERIFY(QTest::qWaitForWindowActive(mWindow.get()));
    QCOMPARE(status(mWindow.get()), kFailed);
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
    server.served[versionPath()] = {200, "7010"};
    server.served[installerPath()] = {200, installer};
    TfrmUpdate* w = openWindow(server);
    QTRY_COMPARE(status(w), kNewer);
    MessageBoxSeam::queueAnswer(QMessageBox::Yes);
    QTest::mouseClick(control<QPushButton>(w, "btnDownloadUpdate"), Qt::LeftButton);
    QVERIFY(!control<QPushButton>(w, "btnDownloadUpdate")->isEnabled());
    QVERIFY(control<QProgressBar>(w, "ProgressBarUpdate")->isVisible());
    QTRY_VERIFY(mEnded);
    QCOMPARE(server.paths.last(), QStringLiteral("/docs/painterStandard7.exe"));
    QCOMPARE(MessageBoxSeam::shown(),
             QStringList{
                 QStringLiteral("Question: %1 will now close and install updates.\n\nInstall the update now?")
                     .arg(fProductTitle())});
    QCOMPARE(mOpened.size(), 1);
    QCOMPARE(mOpenedBytes, installer);
    QVERIFY(mOpened.first().startsWith(mTemp->path()));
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
    server.served[versionPath()] = {200, "8000"};
    server.served[installerPath()] = {200, installerBytes(5000)};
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
    server.served[versionPath()] = {200, "7010"};
    server.served[installerPath()] = {200, installerBytes(1000)};
    mOpenSucceeds = false;
    TfrmUpdate* w = openWindow(server);
    QTRY_COMPARE(status(w), kNewer);
    MessageBoxSeam::queueAnswer(QMessageBox::Yes);
    QTest::mouseClick(control<QPushButton>(w, "btnDownloadUpdate"), Qt::LeftButton);
    QTRY_COMPARE(MessageBoxSeam::lastShown(), QStringLiteral("Information: Unable to open the update file!"));
    QCOMPARE(mOpened.size(), 1);
    QVERIFY(!mEnded);
    QCOMPARE(leftovers(), QStringList());
    w->close();
}

void TestUpdateWindow::oneTransferAtATime() {
    TTestDataFolder folder;
    TTestHttpServer server;
    const QByteArray installer = installerBytes(200000);
    server.served[versionPath()] = {200, "7010"};
    server.served[installerPath()] = {200, installer};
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

PAINTER_TEST_MAIN(TestUpdateWindow)
#include "tst_update_window.moc"
