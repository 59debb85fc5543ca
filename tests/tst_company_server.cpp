// The company on a PostgreSQL server as the user chooses it: the Company Server window, what its test
// tells, the start-up with a server company (its password, its messages, no lock file) and the closing
// sequence on a server. The cases that connect run in the _postgresql entry, on the private cluster.
#include "TestServer.h"
#include "TestSupport.h"
#include "unitAppInfo.h"
#include "unitAppSettings.h"
#include "unitBackupRestore.h"
#include "unitBackupRestoreData.h"
#include "unitClock.h"
#include "unitCompanyServer.h"
#include "unitDatabaseCheck.h"
#include "unitListConnection.h"
#include "unitPlanner.h"
#include "unitSQLite.h"
#include "unitSchemaVersion.h"
#include "unitShowMessageBox.h"
#include "unitStartUp.h"
#include "unitfrmCompanyServer.h"
#include "unitfrmMain.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTimer>

namespace {
// The do/while(false) wrapper lets the macro stand as one statement before a semicolon, even after
// an unbraced if; QSKIP leaves the test function, so every case that opens with it is skipped
// unless fTestOnServer() is true.
#define NEEDS_TEST_SERVER()                                                                                  \
    do {                                                                                                     \
        if (!fTestOnServer())                                                                                \
            QSKIP("connects to the test server (the _postgresql entry)");                                    \
    } while (false)

// Builds the settings file path from the data subfolder and its name, so a subfolder "/d/painter"
// named "painter" gives "/d/painter/painter.ini".
QString iniPath() {
    return fDataSubFolder() + QLatin1Char('/') + fDataSubFolderName() + QStringLiteral(".ini");
}

// A file that cannot be opened reads as an empty array, so the contains() checks on the settings
// file find nothing rather than stopping the case.
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A socket folder where no server listens: the server cannot be reached, at once.
QString noServerFolder(const TTestDataFolder& folder) {
    // mkpath creates the folder and its parents and succeeds if it already exists; the folder is
    // real but nothing listens in it, so a connection that uses it as the host fails without a
    // network wait.
    const QString path = folder.root() + QStringLiteral("/no-server");
    QDir().mkpath(path);
    return path;
}

// Replaces a field's text as a user does: select all, type.
void fillIn(QWidget* window, const char* name, const QString& text) {
    // Ctrl+A then Backspace clears whatever the window filled in, such as a stored server, so the
    // field ends with exactly the given text, or empty when the text is empty.
    auto* field = control<QLineEdit>(window, name);
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Backspace);
    typeText(field, text);
}

void fillInServer(QWidget* window, const TrecDbServer& server) {
    fillIn(window, "txtServerHost", server.host);
    // A port of zero or below is left as an empty field, which the data rows call the usual port;
    // 5433 is typed as "5433".
    fillIn(window, "txtServerPort", server.port > 0 ? QString::number(server.port) : QString());
    fillIn(window, "txtServerDatabase", server.database);
    fillIn(window, "txtServerUser", server.user);
}

void clickButton(QWidget* window, const char* name) {
    QTest::mouseClick(control<QPushButton>(window, name), Qt::LeftButton);
}

// Only host, port, database and user are compared, so whether a password is held for a server
// plays no part in a match.
bool sameServer(const TrecDbServer& a, const TrecDbServer& b) {
    return a.host == b.host && a.port == b.port && a.database == b.database && a.user == b.user;
}

// What the program wrote to its log while alive.
QStringList* gLog = nullptr;
// A message handler is a plain function pointer with no context, hence the global list; while gLog
// is null the messages are dropped, and nothing is passed on to the handler installed before.
void collectLog(QtMsgType, const QMessageLogContext&, const QString& message) {
    if (gLog)
        *gLog << message;
}

// Each kind is one way serverOfKind prepares a server; the data rows pair it with the words the
// window's test or the start-up must show.
enum TServerKind {
    skEmpty,
    skThisCompany,
    skNewer,
    skOlder,
    skOtherTables,
    skNoServer,
    skPassword,
    skPasswordFile
};
} // namespace

// Registering these types lets QTest::addColumn and QFETCH carry them in the data tables.
Q_DECLARE_METATYPE(TServerKind)
Q_DECLARE_METATYPE(std::optional<QString>)
Q_DECLARE_METATYPE(QList<QMessageBox::StandardButton>)

class TestCompanyServer : public QObject {
    Q_OBJECT
private slots:
    // PGPASSFILE is pointed at a file inside an empty temporary folder that is never created, so
    // no password file outside the test is read.
    void initTestCase() {
        // No password file of the machine's user takes part; a case that wants one writes its own.
        qputenv("PGPASSFILE", QFile::encodeName(mNoFile.path() + QStringLiteral("/none")));
    }
    // Qt Test runs this after every test function, including one that failed, so queued answers,
    // the held password, the compaction switch and a PGPASSFILE set by the skPasswordFile kind
    // never reach the next case.
    void cleanup() {
        pCheckNoAnswersLeft();
        MessageBoxSeam::clear();
        pSetServerPassword({}, {});
        pSetCompactionFaultForTest(false);
        qputenv("PGPASSFILE", QFile::encodeName(mNoFile.path() + QStringLiteral("/none")));
    }

    void windowStoresTheServerAndGoesBackToTheFile_data();
    void windowStoresTheServerAndGoesBackToTheFile();
    void maintenanceCommandShowsWhatIsInUse();
    void noLockFileForAServerCompany_data();
    void noLockFileForAServerCompany();
    void startUpGoesBackToTheFileThroughTheWindow();

    void testConnectionTellsWhatItFound_data();
    void testConnectionTellsWhatItFound();
    void startUpRefusesWithAPlainMessage_data();
    void startUpRefusesWithAPlainMessage();
    void passwordAskedOnceAndNeverWritten();
    void twoProgramsShareAServerCompany();
    void moveCompanyToServer_data();
    void moveCompanyToServer();
    void closingOnAServerCompany();

private:
    // A server of the kind, with what its test must say; the password it asks, if any.
    TrecDbServer serverOfKind(TServerKind kind, const TTestDataFolder& folder, const QString& password);
    // Only its path is used: a folder that exists for the run and holds no password file.
    QTemporaryDir mNoFile;
    // Server databases made by serverOfKind, which each case that uses it drops at its end.
    QStringList mDatabases;
};

TrecDbServer TestCompanyServer::serverOfKind(TServerKind kind, const TTestDataFolder& folder,
                                             const QString& password) {
    TrecDbServer server;
    switch (kind) {
    // A new server database of the test cluster, with no tables.
    case skEmpty:
        server = fMakeTestServerDatabase();
        break;
    case skThisCompany:
        server = fCompanyServer();
        break;
    case skNewer:
        server = fCompanyServer();
        // Same database as the company in use, with its recorded schema version one above
        // fSchemaVersion(); the tests then check that neither the window's test nor a refused
        // start changes it.
        TTestDataFolder::setSchemaVersion(fSchemaVersion() + 1);
        break;
    case skOlder:
        server = fCompanyServer();
        TTestDataFolder::setSchemaVersion(fSchemaVersion() - 1);
        break;
    // The braces are needed to declare db inside a case; they also end its connection at the
    // break. The database gets the new-company preparation plus a table of another name, which the
    // window reports as no company.
    case skOtherTables: {
        server = fMakeTestServerDatabase();
        TDatabase db(server);
        pPrepareNewDatabase(db);
        Execute(db, QStringLiteral("CREATE TABLE tblsomethingelse (intkey INTEGER)"));
        break;
    }
    // Host is the folder with no server, so any connection fails; the database name only has to be
    // set.
    case skNoServer:
        server.host = noServerFolder(folder);
        server.database = QStringLiteral("company");
        break;
    case skPassword:
    case skPasswordFile:
        server = fMakeTestServerDatabaseWithPassword(password);
        break;
    }
    // A pgpass line matches any host and port, for this database and user; the owner-only
    // permissions matter because libpq ignores a password file that others can read.
    if (kind == skPasswordFile) {
        const QString path = folder.root() + QStringLiteral("/pgpass");
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write the password file");
        file.write(QStringLiteral("*:*:%1:%2:%3\n").arg(server.database, server.user, password).toUtf8());
        file.close();
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        qputenv("PGPASSFILE", QFile::encodeName(path));
    }
    // Databases named with the prefix "company" other than that of the company in use are recorded
    // for dropping; the company in use's own database is kept for the later cases.
    if (server.database.startsWith(QLatin1String("company")) && server.database != fCompanyServer().database)
        mDatabases << server.database;
    return server;
}

void TestCompanyServer::windowStoresTheServerAndGoesBackToTheFile_data() {
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("database");
    QTest::addColumn<QString>("user");
    // Host is always the no-server folder, so every row with a database meets the "cannot be
    // reached" question.
    QTest::newRow("port and user named") << 5433 << "painters"
                                         << "office";
    QTest::newRow("the usual port and the login name") << 0 << "painters"
                                                       << "";
    // With no database the test expects isSet() to be false: the window asks to name the database,
    // and no setting is stored.
    QTest::newRow("no database named: nothing stored") << 5433 << ""
                                                       << "office";
}

// The first block types the server and stores it, the second reopens the window to read it back
// and then goes back to the file; each window is destroyed at the end of its block.
void TestCompanyServer::windowStoresTheServerAndGoesBackToTheFile() {
    TTestDataFolder folder;
    TrecDbServer typed;
    typed.host = noServerFolder(folder);
    typed.port = FETCH(int, port);
    typed.database = FETCH(QString, database);
    typed.user = FETCH(QString, user);
    const TrecDbServer inUse = fCompanyServer();
    {
        auto window = fShowWindow<TfrmCompanyServer>();
        fillInServer(window.get(), typed);
        if (typed.isSet())
            MessageBoxSeam::queueAnswer(QMessageBox::Yes); // no server answers there: used all the same
        clickButton(window.get(), "btnUseServer");
        if (!typed.isSet()) {
            QVERIFY(MessageBoxSeam::lastShown().contains(QLatin1String("Name the database")));
            QVERIFY(!fServerSetting().isSet());
            return;
        }
        // All messages are joined because the unreachable warning is not the last one; the last is
        // the note that the change takes effect at the next start.
        QVERIFY2(MessageBoxSeam::shown().join(QLatin1Char('\n')).contains(QLatin1String("cannot be reached")),
                 qPrintable(MessageBoxSeam::shown().join(QLatin1Char('\n'))));
        QVERIFY(MessageBoxSeam::lastShown().contains(QLatin1String("next start")));
        QVERIFY(sameServer(fServerSetting(), typed));
        // Stored for the next start only: the company in use is still where it was.
        QVERIFY(sameServer(fCompanyServer(), inUse));
        QVERIFY(control<QLabel>(window.get(), "lblCompanyInUse")->text().contains(fServerName(typed)));
    }
    {
        // Opened again, the window shows what is stored.
        auto window = fShowWindow<TfrmCompanyServer>();
        QCOMPARE(control<QLineEdit>(window.get(), "txtServerHost")->text(), typed.host);
        QCOMPARE(control<QLineEdit>(window.get(), "txtServerPort")->text(),
                 typed.port > 0 ? QString::number(typed.port) : QString());
        QCOMPARE(control<QLineEdit>(window.get(), "txtServerDatabase")->text(), typed.database);
        QCOMPARE(control<QLineEdit>(window.get(), "txtServerUser")->text(), typed.user);
        clickButton(window.get(), "btnUseFile");
        QVERIFY(MessageBoxSeam::lastShown().contains(QLatin1String("next start")));
    }
    // After "use the file" the setting is empty and the settings file holds no "Server" text.
    QVERIFY(!fServerSetting().isSet());
    QVERIFY(!fileBytes(iniPath()).contains("Server"));
}

// Runs in both entries: the label names the company location and says "company server" or "file"
// according to what fTestOnServer() reports.
void TestCompanyServer::maintenanceCommandShowsWhatIsInUse() {
    TTestDataFolder folder;
    TfrmMain main;
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    QAction* command = control<QAction>(&main, "actCompanyServer");
    QVERIFY(command->isVisible());
    QString inUse;
    // The zero-delay timer is queued before the command opens the window modally; the window's own
    // event loop then runs it, which reads the label and closes the window so trigger() returns.
    // If no Company Server window is active, inUse stays empty and the check below fails.
    QTimer::singleShot(0, &main, [&] {
        if (auto* window = qobject_cast<TfrmCompanyServer*>(QApplication::activeModalWidget())) {
            inUse = control<QLabel>(window, "lblCompanyInUse")->text();
            window->close();
        }
    });
    command->trigger();
    QVERIFY2(inUse.contains(fCompanyLocation()), qPrintable(inUse));
    QVERIFY(inUse.contains(fTestOnServer() ? QLatin1String("company server") : QLatin1String("file")));
}

void TestCompanyServer::noLockFileForAServerCompany_data() {
    QTest::addColumn<bool>("server");
    QTest::newRow("this computer's file: locked") << false;
    QTest::newRow("a server company: shared by the desks") << true;
}

void TestCompanyServer::noLockFileForAServerCompany() {
    // The server setting is stored and applied before locking, so fLockDataFolder sees a server
    // company in one row and this computer's file in the other.
    TTestDataFolder folder(false);
    const TrecDbServer before = fCompanyServer();
    TrecDbServer server;
    server.host = noServerFolder(folder);
    server.database = QStringLiteral("painters");
    pSetServerSetting(FETCH(bool, server) ? server : TrecDbServer{});
    pUseCompanyOfSettings();
    const QString lockPath =
        fDataSubFolder() + QLatin1Char('/') + fDataSubFolderName() + QStringLiteral(".lock");
    {
        // For a server company the case expects a null lock and no .lock file, and a second call
        // gives null again rather than a refusal; for the file the lock is held. The block
        // releases the lock before the company is restored.
        std::unique_ptr<QLockFile> first = fLockDataFolder();
        if (FETCH(bool, server)) {
            QVERIFY(!first);
            QVERIFY(!QFileInfo::exists(lockPath));
            // A second program of this desk starts as well.
            QVERIFY(!fLockDataFolder());
        } else {
            QVERIFY(first && first->isLocked());
            QVERIFY(QFileInfo::exists(lockPath));
        }
    }
    // Puts back the company in use so later cases in this run work on it again.
    pSetCompanyServer(before);
}

// Start-up meets a server that cannot be reached, answers Yes to open the window, and goes back to
// the file from inside it.
void TestCompanyServer::startUpGoesBackToTheFileThroughTheWindow() {
    TTestDataFolder folder(false);
    const TrecDbServer before = fCompanyServer();
    TrecDbServer server;
    server.host = noServerFolder(folder);
    server.database = QStringLiteral("painters");
    pSetServerSetting(server);
    MessageBoxSeam::queueAnswer(QMessageBox::Yes); // open the Company Server window
    QString inUse;
    // fOpenCompanyAtStart blocks while the window is open modally, so a 20 ms poll looks for it;
    // stopping the poll first makes the lambda act once.
    QTimer poll;
    poll.setInterval(20);
    connect(&poll, &QTimer::timeout, this, [&] {
        auto* window = qobject_cast<TfrmCompanyServer*>(QApplication::activeModalWidget());
        if (!window)
            return;
        poll.stop();
        inUse = control<QLabel>(window, "lblCompanyInUse")->text();
        clickButton(window, "btnUseFile");
        window->close();
    });
    poll.start();
    std::unique_ptr<QLockFile> lock;
    const bool started = fOpenCompanyAtStart(lock);
    const QStringList shown = MessageBoxSeam::shown();
    QVERIFY(started);
    QVERIFY2(shown.value(0).startsWith(QLatin1String("Question: ")) &&
                 shown.value(0).contains(QLatin1String("cannot be reached")),
             qPrintable(shown.join(QLatin1Char('\n'))));
    // No company is open yet when the window shows, so the label reports none.
    QVERIFY(inUse.contains(QLatin1String("none")));
    QVERIFY(shown.last().contains(QLatin1String("when this window closes")));
    // Started on this computer's file, under its lock.
    QVERIFY(!fCompanyOnServer());
    // Started on the file means the file exists and its lock is held, unlike a server company.
    QVERIFY(lock && lock->isLocked());
    QVERIFY(QFileInfo::exists(fDatabasePath()));
    // The lock is released before the company in use is restored.
    lock.reset();
    pSetCompanyServer(before);
}

void TestCompanyServer::testConnectionTellsWhatItFound_data() {
    QTest::addColumn<TServerKind>("kind");
    QTest::addColumn<QString>("password");             // the server asks it
    // An empty optional means no password is typed when the prompt comes.
    QTest::addColumn<std::optional<QString>>("typed"); // typed when asked
    QTest::addColumn<QString>("told");
    const std::optional<QString> none;
    QTest::newRow("an empty database") << skEmpty << "" << none << "is empty";
    QTest::newRow("a company of this version") << skThisCompany << "" << none << "of this version";
    QTest::newRow("a company of a newer version") << skNewer << "" << none << "newer version";
    QTest::newRow("a company of an earlier version") << skOlder << "" << none << "earlier version";
    QTest::newRow("tables of something else") << skOtherTables << "" << none << "no company";
    QTest::newRow("no server there") << skNoServer << "" << none << "cannot be reached";
    QTest::newRow("the password typed")
        << skPassword << "Brush-7x" << std::optional<QString>("Brush-7x") << "is empty";
    QTest::newRow("a wrong password typed")
        << skPassword << "Brush-7x" << std::optional<QString>("Roller-9y") << "refused the login";
    QTest::newRow("no password typed") << skPassword << "Brush-7x" << none << "asks a password";
    QTest::newRow("the password from the password file")
        << skPasswordFile << "Brush-7x" << none << "is empty";
}

void TestCompanyServer::testConnectionTellsWhatItFound() {
    NEEDS_TEST_SERVER();
    TTestDataFolder folder;
    QFETCH(TServerKind, kind);
    QFETCH(QString, password);
    QFETCH(std::optional<QString>, typed);
    const TrecDbServer server = serverOfKind(kind, folder, password);
    // serverOfKind has already raised the version for skNewer, so this reads the raised value that
    // must still hold after the test.
    const int versionBefore = kind == skNewer ? TTestDataFolder::schemaVersion() : 0;
    // Only skPassword gets a prompt; skPasswordFile is expected to connect with the password read
    // from the file, with no message at all.
    const bool asked = kind == skPassword;
    if (asked)
        MessageBoxSeam::queueInput(typed);
    auto window = fShowWindow<TfrmCompanyServer>();
    fillInServer(window.get(), server);
    clickButton(window.get(), "btnTestConnection");
    const QString told = control<QLabel>(window.get(), "lblTestResult")->text();
    QVERIFY2(told.contains(FETCH(QString, told)), qPrintable(told));
    const QStringList shown = MessageBoxSeam::shown();
    // Results go to lblTestResult, not to message boxes, so the only message is the password
    // prompt when one is asked.
    QCOMPARE(shown.size(), asked ? 1 : 0);
    if (asked)
        QVERIFY(shown.first().startsWith(QLatin1String("Password: ")));
    // What was typed is in no message, and kept only when the server took it.
    for (const QString& text : shown + QStringList{told})
        QVERIFY(password.isEmpty() ||
                (!text.contains(password) && !text.contains(QLatin1String("Roller-9y"))));
    // A password is held only in the row where the typed one matched; a wrong one, none typed or
    // one read from the file leaves none held.
    QCOMPARE(fHasServerPassword(server), asked && typed == password);
    // The test changes nothing.
    if (kind == skNewer)
        QCOMPARE(TTestDataFolder::schemaVersion(), versionBefore);
    if (kind == skEmpty) {
        TDatabase db(server);
        QVERIFY(fTableNames(db).isEmpty());
    }
    window->close();
    // std::as_const keeps the range-for from detaching the list.
    for (const QString& database : std::as_const(mDatabases))
        pDropTestServerDatabase(database);
    mDatabases.clear();
}

void TestCompanyServer::startUpRefusesWithAPlainMessage_data() {
    QTest::addColumn<TServerKind>("kind");
    QTest::addColumn<QString>("told");
    QTest::newRow("a company of a newer version") << skNewer << "newer version";
    QTest::newRow("no server there") << skNoServer << "cannot be reached";
    QTest::newRow("a wrong password") << skPassword << "refused the login";
    QTest::newRow("tables of something else") << skOtherTables << "no company";
}

void TestCompanyServer::startUpRefusesWithAPlainMessage() {
    NEEDS_TEST_SERVER();
    TTestDataFolder folder;
    QFETCH(TServerKind, kind);
    // The password is only asked in the skPassword row, where the wrong one is then typed.
    const TrecDbServer server = serverOfKind(kind, folder, QStringLiteral("Brush-7x"));
    const TrecDbServer company = fCompanyServer();
    const int versionBefore = TTestDataFolder::schemaVersion();
    pSetServerSetting(server);
    // No company in use, as in a program that has just started.
    pSetCompanyServer({}); // a program that starts
    if (kind == skPassword)
        MessageBoxSeam::queueInput(QStringLiteral("Roller-9y"));
    // The refusal comes as a question offering the Company Server window; No ends the start.
    MessageBoxSeam::queueAnswer(QMessageBox::No); // not to the Company Server window: the program ends
    std::unique_ptr<QLockFile> lock;
    QVERIFY(!fOpenCompanyAtStart(lock));
    QVERIFY(!lock);
    // A refused server start creates no company file in its place.
    QVERIFY(!QFileInfo::exists(fDatabasePath())); // no file made instead
    const QString question = MessageBoxSeam::lastShown();
    QVERIFY2(question.startsWith(QLatin1String("Question: ")) && question.contains(FETCH(QString, told)) &&
                 question.contains(QLatin1String("Company Server window")),
             qPrintable(question));
    QVERIFY(!question.contains(QLatin1String("Roller-9y")));
    // versionBefore was read with the company in use, and the comparison follows putting it back.
    pSetCompanyServer(company);
    QCOMPARE(TTestDataFolder::schemaVersion(), versionBefore); // a newer company left as it was
    for (const QString& database : std::as_const(mDatabases))
        pDropTestServerDatabase(database);
    mDatabases.clear();
}

// Start-up on a server that asks a password: it must be asked once and appear in no message, log
// line or settings file.
void TestCompanyServer::passwordAskedOnceAndNeverWritten() {
    NEEDS_TEST_SERVER();
    TTestDataFolder folder(false);
    const TrecDbServer company = fCompanyServer();
    const QString password = QStringLiteral("Brush-7x");
    const TrecDbServer server = serverOfKind(skPassword, folder, password);
    pSetServerSetting(server);
    pSetCompanyServer({});
    QStringList log;
    gLog = &log;
    // The handler collects every Qt log message written during the start; the previous one is
    // restored and gLog cleared right after, before the local list can go out of scope.
    const QtMessageHandler previous = qInstallMessageHandler(collectLog);
    MessageBoxSeam::queueInput(password);
    std::unique_ptr<QLockFile> lock;
    const bool started = fOpenCompanyAtStart(lock);
    qInstallMessageHandler(previous);
    gLog = nullptr;
    QVERIFY2(started, qPrintable(MessageBoxSeam::shown().join(QLatin1Char('\n'))));
    // Asked once; every later connection of the run uses it.
    QCOMPARE(MessageBoxSeam::shown().filter(QLatin1String("Password: ")).size(), 1);
    QVERIFY(fCompanyOnServer());
    QVERIFY(!lock);
    // An invoice number in tblCompanyInvData shows a company was built in the empty server
    // database.
    QCOMPARE(TTestDataFolder::scalar(QStringLiteral("SELECT intInvNumber FROM tblCompanyInvData")).isEmpty(),
             false); // the company was built on the server
    // Never in the settings file, a message or the log.
    QVERIFY(fileBytes(iniPath()).contains(server.user.toUtf8()));
    QVERIFY(!fileBytes(iniPath()).contains(password.toUtf8()));
    for (const QString& text : MessageBoxSeam::shown() + log)
        QVERIFY2(!text.contains(password), qPrintable(text));
    // PostgreSQL refuses to drop a database that still has connections, so the list connection is
    // closed first.
    pCloseListConnection();
    pSetCompanyServer(company);
    pDropTestServerDatabase(server.database);
    // This case drops its database by name, so the recorded list is simply cleared.
    mDatabases.clear();
}

void TestCompanyServer::closingOnAServerCompany() {
    NEEDS_TEST_SERVER();
    TTestDataFolder folder;
    // The planner clean-up's compaction would fail: on a server there is none.
    pSetCompactionFaultForTest(true);
    // A cutoff far in the future removes every planner row, so the count must be zero.
    pCleanPlanner(QDate(2100, 1, 1));
    QCOMPARE(TTestDataFolder::scalar(QStringLiteral("SELECT COUNT(*) FROM tblPlanner")), QStringLiteral("0"));
    pSetCompactionFaultForTest(false);
    // The day's automatic copy of the server company is a company file of this computer.
    pSetNowForTest(QDateTime(QDate(2026, 3, 2), QTime(17, 0)));
    pSetAutomaticBackupEnabled(true);
    pAutomaticBackupAtClose();
    pSetNowForTest({});
    QVERIFY2(MessageBoxSeam::shown().isEmpty(), qPrintable(MessageBoxSeam::shown().join(QLatin1Char('\n'))));
    const QString copy = fAutomaticBackupFolder() + QStringLiteral("/2026-03-02/") + fDatabaseFileName();
    // The copy must pass the file check and hold as many customers as the server company.
    QVERIFY2(fDatabaseProblem(copy, false, true).isEmpty(), qPrintable(fDatabaseProblem(copy, false, true)));
    TDatabase file(copy);
    TStatement customers = Prepare(file, QStringLiteral("SELECT COUNT(*) FROM tblCustomers"));
    customers.step();
    QCOMPARE(customers.text(0), TTestDataFolder::scalar(QStringLiteral("SELECT COUNT(*) FROM tblCustomers")));
}

void TestCompanyServer::twoProgramsShareAServerCompany() {
    NEEDS_TEST_SERVER();
    TTestDataFolder folder;
    pSetServerSetting(fCompanyServer());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Qt's data locations follow XDG_DATA_HOME, so both programs read the settings this case
    // stored in its test folder.
    env.insert(QStringLiteral("XDG_DATA_HOME"), folder.root());
    QProcess first;
    QProcess second;
    for (QProcess* program : {&first, &second}) {
        program->setProcessEnvironment(env);
        program->start(QStringLiteral(PAINTER7_BINARY), {});
        QVERIFY(program->waitForStarted());
    }
    // Neither is refused: each is still running a while later (a refused start ends at once).
    const bool firstEnded = first.waitForFinished(4000);
    const bool secondEnded = second.waitForFinished(2000);
    const QString errors =
        QString::fromLocal8Bit(first.readAllStandardError() + second.readAllStandardError());
    // Standard error is read before the kill, and each program is waited for so none outlives the
    // case.
    for (QProcess* program : {&first, &second}) {
        program->kill();
        program->waitForFinished();
    }
    const bool bothRunning = !firstEnded && !secondEnded;
    QVERIFY2(bothRunning, qPrintable(errors));
    // Two programs on one server company made no lock file and no company file.
    QVERIFY(!QFileInfo::exists(fDataSubFolder() + QLatin1Char('/') + fDataSubFolderName() +
                               QStringLiteral(".lock")));
    QVERIFY(!QFileInfo::exists(fDatabasePath())); // and no file of their own
}

void TestCompanyServer::moveCompanyToServer_data() {
    QTest::addColumn<bool>("emptyTarget");
    // Answers are queued in order: first whether to move, then whether to use the server from now
    // on.
    QTest::addColumn<QList<QMessageBox::StandardButton>>("answers"); // to move, then to use the server
    QTest::addColumn<bool>("moved");
    QTest::addColumn<bool>("used");
    using A = QList<QMessageBox::StandardButton>;
    QTest::newRow("moved and used from now on")
        << true << A{QMessageBox::Yes, QMessageBox::Yes} << true << true;
    QTest::newRow("moved, the file kept in use")
        << true << A{QMessageBox::Yes, QMessageBox::No} << true << false;
    QTest::newRow("not confirmed") << true << A{QMessageBox::No} << false << false;
    // A database that already holds a company: the move is refused before any question, so nothing
    // is queued.
    QTest::newRow("a database that holds a company") << false << A{} << false << false;
}

void TestCompanyServer::moveCompanyToServer() {
    NEEDS_TEST_SERVER();
    TTestDataFolder folder;
    const TrecDbServer company = fCompanyServer();
    {
        // A company on a server is not moved from here.
        auto window = fShowWindow<TfrmCompanyServer>();
        QVERIFY(!control<QPushButton>(window.get(), "btnMoveCompany")->isEnabled());
    }
    // This desk works in its file, with a customer of its own.
    pSetCompanyServer({});
    pStartUp();
    TTestDataFolder::exec(QStringLiteral("UPDATE tblCustomers SET strCustLastName = 'Moved-Along' WHERE "
                                         "intCustomerID = (SELECT MIN(intCustomerID) FROM tblCustomers)"));
    const QString fileBefore = TTestDataFolder::dumpDatabase();
    const TrecDbServer target = FETCH(bool, emptyTarget) ? serverOfKind(skEmpty, folder, {}) : company;
    // The target is dumped by switching to it briefly and back to the file, so the case can show
    // that a refused or unconfirmed move leaves it untouched.
    const QString targetBefore = [&] {
        pSetCompanyServer(target);
        const QString dump = TTestDataFolder::dumpDatabase();
        pSetCompanyServer({});
        return dump;
    }();
    QFETCH(QList<QMessageBox::StandardButton>, answers);
    for (const QMessageBox::StandardButton answer : answers)
        MessageBoxSeam::queueAnswer(answer);
    {
        auto window = fShowWindow<TfrmCompanyServer>();
        fillInServer(window.get(), target);
        QVERIFY(control<QPushButton>(window.get(), "btnMoveCompany")->isEnabled());
        clickButton(window.get(), "btnMoveCompany");
        const QString shown = MessageBoxSeam::shown().join(QLatin1Char('\n'));
        // The success message appears only when the move was confirmed; an occupied target gets
        // the refusal and no question.
        QCOMPARE(shown.contains(QLatin1String("was copied to the server database and checked")),
                 FETCH(bool, moved));
        if (!FETCH(bool, emptyTarget))
            QVERIFY2(shown.contains(QLatin1String("only into an empty database")) &&
                         !shown.contains(QLatin1String("Question")),
                     qPrintable(shown));
    }
    // The server is stored as the setting only when the second answer was Yes.
    QCOMPARE(sameServer(fServerSetting(), target), FETCH(bool, used));
    // Neither the move nor the setting changes what this run works in, and the file is left as it
    // was.
    QVERIFY(!fCompanyOnServer()); // the move changes what this run works in no more than the file
    QCOMPARE(TTestDataFolder::dumpDatabase(), fileBefore);
    // Switches to the target to check it: a moved company is of this version and holds the marker
    // once.
    pSetCompanyServer(target);
    if (FETCH(bool, moved)) {
        QVERIFY(fCheckServer(target).outcome == TrecServerCheck::TOutcome::SameVersion);
        QCOMPARE(TTestDataFolder::scalar(QStringLiteral("SELECT COUNT(*) FROM tblCustomers WHERE "
                                                        "strCustLastName = 'Moved-Along'")),
                 QStringLiteral("1"));
    } else {
        QCOMPARE(TTestDataFolder::dumpDatabase(), targetBefore);
    }
    // The connection is closed before switching back and dropping the made databases.
    pCloseListConnection();
    pSetCompanyServer(company);
    for (const QString& database : std::as_const(mDatabases))
        pDropTestServerDatabase(database);
    mDatabases.clear();
}

PAINTER_TEST_MAIN(TestCompanyServer)
#include "tst_company_server.moc"
