// Backup and restore driven from the main window's menu as a user would, with every kind of file a
// user might pick for a restore, and the daily backups the program keeps when it closes.
#include "TestSupport.h"
#include "unitAppInfo.h"
#include "unitAppSettings.h"
#include "unitBackupRestoreData.h"
#include "unitClock.h"
#include "unitCompanyData.h"
#include "unitErrors.h"
#include "unitFileDialog.h"
#include "unitSQLite.h"
#include "unitSchemaVersion.h"
#include "unitShowMessageBox.h"
#include "unitStartUp.h"
#include "unitfrmMain.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>

namespace {
// Dumps the file at path, never the company database, since path is not empty here.
QString dumpOf(const QString& path) {
    return TTestDataFolder::dumpDatabase(path);
}

// A file that cannot be opened yields an empty array, so a missing file compares equal to an empty
// one.
QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failed open records a test failure and returns from this helper only; the caller goes on.
void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// Triggers the menu action the way the menu would; a missing action ends the program with its
// name.
void trigger(TfrmMain& main, const char* action) {
    control<QAction>(&main, action)->trigger();
}

// The databases restores kept beside the company database, oldest first.
QStringList keptBeforeRestore() {
    // Sorting by name puts timestamped names in time order, and "...-173000" sorts before
    // "...-173000-2" because it is a prefix of it.
    QStringList kept;
    const QDir data(QFileInfo(fDatabasePath()).absolutePath());
    for (const QString& name :
         data.entryList({QStringLiteral("painter7.db.before-restore*")}, QDir::Files, QDir::Name))
        kept << data.filePath(name);
    return kept;
}

// Reads only the first row of tblCompanyInfo, which these tests treat as the single company
// record.
QString companyNameIn(const QString& path) {
    TDatabase db(path);
    TStatement q = Prepare(db, QStringLiteral("SELECT strCompName FROM tblCompanyInfo"));
    q.step();
    return q.text(0);
}
} // namespace

// Each case makes its own data folder and main window; init and cleanup bracket every case so seam
// queues and the clock never carry over.
class TestBackupRestore : public QObject {
    Q_OBJECT
private slots:
    void init() {
        MessageBoxSeam::enable();
        MessageBoxSeam::clear();
        FileDialogSeam::enable();
        FileDialogSeam::clear();
        // The clock is fixed so that the names of files kept before a restore are predictable,
        // such as "painter7.db.before-restore-20261213-173000".
        pSetNowForTest(QDateTime(QDate(2026, 12, 13), QTime(17, 30)));
    }
    void cleanup() {
        pCheckNoAnswersLeft();
        // An empty date-time gives the clock back to real time for later test programs.
        pSetNowForTest({});
    }

    void backupWritesAWholeCopy();
    void backupFailuresAreTold();
    void restore_data();
    void restore();
    void restoreCancelled();
    void restoreOfACompanyOnAServerIsRefusedFirst();
    void everyRestoreKeepsWhatItReplaced();
    void startRemovesWhatAStoppedCopyLeft();
    void backupOntoAFullDiskLeavesNothing();
    void restoreOnAFullDiskChangesNothing();
    void dailyBackupAtClose();
    void dailyBackupCanBeTurnedOffAndFailsGently();
};

void TestBackupRestore::backupWritesAWholeCopy() {
    TTestDataFolder folder;
    TfrmMain main;
    QTemporaryDir target;
    // An older backup of that name is replaced without a question.
    writeBytes(QDir(target.path()).filePath(QStringLiteral("painter7.db")), "an older backup");
    // Another program holds a write open while the copy is made: the copy has what was committed.
    TDatabase writer = OpenCompanyDatabase();
    // BEGIN IMMEDIATE takes SQLite's write lock and the update stays uncommitted, so the backup
    // must both get past the lock and leave out the pending name.
    Execute(writer, QStringLiteral("BEGIN IMMEDIATE"));
    Execute(writer, QStringLiteral("UPDATE tblCompanyInfo SET strCompName = 'Not Yet Committed'"));
    FileDialogSeam::queueAnswer({true, target.path(), {}});
    trigger(main, "actBackupCompanyData");
    // Rolled back only after the backup, so the copy was made while the write was still open.
    Execute(writer, QStringLiteral("ROLLBACK"));
    Close(writer);
    const TrecFileDialogRequest request = FileDialogSeam::requests().last();
    QCOMPARE(request.kind, TFileDialogKind::Folder);
    QCOMPARE(request.caption, QStringLiteral("Backup Company Database"));
    QCOMPARE(MessageBoxSeam::shown(),
             QStringList{QStringLiteral("Information: Backup of company database successful")});
    const QString copy = QDir(target.path()).filePath(QStringLiteral("painter7.db"));
    // The copy must match the committed database exactly; the company name check confirms the
    // uncommitted change did not leak in.
    QCOMPARE(dumpOf(copy), dumpOf(fDatabasePath()));
    QCOMPARE(companyNameIn(copy), QStringLiteral("My Company Name"));
    TDatabase copied(copy);
    QCOMPARE(fDatabaseVersion(copied), fSchemaVersion());
    // Only the finished file remains: the older file of that name was replaced and no temporary
    // file was left behind.
    QCOMPARE(QDir(target.path()).entryList(QDir::Files),
             QStringList{QStringLiteral("painter7.db")}); // no leftovers
    main.close();
}

void TestBackupRestore::backupFailuresAreTold() {
    TTestDataFolder folder;
    TfrmMain main;
    // An empty answer stands for the user cancelling the folder dialog.
    FileDialogSeam::queueAnswer({});
    trigger(main, "actBackupCompanyData");
    QCOMPARE(MessageBoxSeam::lastShown(),
             QStringLiteral("Information: Backup of company database cancelled"));
    // A folder that is not there: the system's code and text.
    FileDialogSeam::queueAnswer({true, folder.root() + QStringLiteral("/no/such/folder"), {}});
    trigger(main, "actBackupCompanyData");
    QVERIFY2(MessageBoxSeam::lastShown().startsWith(QStringLiteral("Information: Error ")),
             qPrintable(MessageBoxSeam::lastShown()));
    // Never over the company database itself.
    const QByteArray before = bytesOf(fDatabasePath());
    // Picking the data folder itself would make the backup target the company database; the bytes
    // check proves it was never touched.
    FileDialogSeam::queueAnswer({true, QFileInfo(fDatabasePath()).absolutePath(), {}});
    trigger(main, "actBackupCompanyData");
    QVERIFY2(MessageBoxSeam::lastShown().contains(QStringLiteral("company database itself")),
             qPrintable(MessageBoxSeam::lastShown()));
    QCOMPARE(bytesOf(fDatabasePath()), before);
    // Nor through a folder that is a link to the data folder: the same file under another name.
    const QFileDevice::Permissions permissions = QFile::permissions(fDatabasePath());
    const QString link = folder.root() + QStringLiteral("/link to the data folder");
    QVERIFY(QFile::link(QFileInfo(fDatabasePath()).absolutePath(), link));
    // Cleared so the size check below counts only the box from the linked-folder attempt.
    MessageBoxSeam::clear();
    FileDialogSeam::queueAnswer({true, link, {}});
    trigger(main, "actBackupCompanyData");
    QCOMPARE(MessageBoxSeam::shown().size(), 1);
    QVERIFY2(MessageBoxSeam::lastShown().contains(QStringLiteral("company database itself")),
             qPrintable(MessageBoxSeam::lastShown()));
    QCOMPARE(bytesOf(fDatabasePath()), before);
    // Unchanged permissions show that nothing wrote through the link, not even to replace the file
    // with identical bytes.
    QCOMPARE(QFile::permissions(fDatabasePath()), permissions);
    main.close();
}

void TestBackupRestore::restore_data() {
    // file picks how the chosen backup is spoiled in restore(), name is the file name the user
    // picks, and message is the start expected of the only box shown.
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message"); // the start of the last message
    QTest::newRow("a real backup") << "backup"
                                   << "painter7.db"
                                   << "Information: Restore of company database successful";
    QTest::newRow("an older backup, upgraded") << "older"
                                               << "painter7.db"
                                               << "Information: Restore of company database successful";
    // %1 is filled in restore() with the chosen path in native separators before comparing.
    const QString refused = QStringLiteral("Information: %1 cannot be restored: ");
    QTest::newRow("a text file") << "text"
                                 << "painter7.db"
                                 << refused + "the file is damaged, or no database (file is not a database)";
    QTest::newRow("an empty file") << "empty"
                                   << "painter7.db"
                                   << refused + "it is not a database of Painter Standard (it holds none";
    QTest::newRow("another program's database")
        << "foreign"
        << "painter7.db" << refused + "it is not a database of Painter Standard (it holds none";
    QTest::newRow("a damaged backup")
        << "damaged"
        << "painter7.db"
        << refused + "the file is damaged, or no database (database disk image is "
                     "malformed)";
    // Passes the check of its own version, then its upgrade fails on a table it should not hold.
    QTest::newRow("a backup its upgrade fails on")
        << "unupgradable"
        << "painter7.db"
        << refused + "table tblPaintOrderSettings has no column named intPaintOrderSettingsID";
    QTest::newRow("a backup of a newer program")
        << "newer"
        << "painter7.db" << refused + "it was written by a newer version of Painter Standard";
    // A valid backup picked under a name differing only in letter case is turned down as not
    // found, and nothing is restored.
    QTest::newRow("the name in other letters")
        << "backup"
        << "Painter7.db"
        << "Information: Database File \"painter7.db\" not found\nRestore "
           "of company database cancelled";
}

void TestBackupRestore::restore() {
    TTestDataFolder folder;
    QTemporaryDir pick;
    const QString chosen = QDir(pick.path()).filePath(FETCH(QString, name));
    const QString file = FETCH(QString, file);
    // The backup holds the company as it was; the current database has moved on since.
    {
        TDatabase db = OpenCompanyDatabase();
        Execute(db, QStringLiteral("UPDATE tblCompanyInfo SET strCompName = 'Brush & Roller (backup)'"));
        BackupDatabase(db, chosen);
        Execute(db, QStringLiteral("UPDATE tblCompanyInfo SET strCompName = 'Brush & Roller (today)'"));
    }
    // Reloads the in-memory company data so gCompName starts at "(today)" and a restore must
    // change it.
    pLoadCompanyData();
    if (file == QLatin1String("older")) {
        TDatabase db(chosen);
        // Version 1 makes the restore run every upgrade step on an otherwise current backup.
        pSetDatabaseVersion(db, 1);
    } else if (file == QLatin1String("text")) {
        writeBytes(chosen, "Name,Address\r\nJane,12 Main St\r\n");
    } else if (file == QLatin1String("empty")) {
        writeBytes(chosen, QByteArray());
    } else if (file == QLatin1String("foreign")) {
        QFile::remove(chosen);
        // The second argument creates a fresh SQLite file holding only a table unknown to the
        // program.
        TDatabase db(chosen, true);
        Execute(db, QStringLiteral("CREATE TABLE recipes(name TEXT, steps TEXT)"));
    } else if (file == QLatin1String("damaged")) {
        QByteArray bytes = bytesOf(chosen);
        // A page in the middle overwritten, as a failing disk leaves it.
        const qsizetype page = 4096;
        // Overwrites the fourth page, bytes 12288 to 16383, with one repeated byte, leaving the
        // file header intact so it still opens as a database.
        bytes.replace(page * 3, page, QByteArray(page, '\xA5'));
        writeBytes(chosen, bytes);
    } else if (file == QLatin1String("unupgradable")) {
        TDatabase db(chosen);
        Execute(db, QStringLiteral("DROP TABLE tblPaintOrderSettings"));
        Execute(db, QStringLiteral("CREATE TABLE tblPaintOrderSettings(strNote TEXT)"));
        // Version 3 passes the version check, so the upgrade starts and then fails on the replaced
        // table whose columns are wrong.
        pSetDatabaseVersion(db, 3);
    } else if (file == QLatin1String("newer")) {
        TDatabase db(chosen);
        // One above the program's schema version, the newest it knows.
        pSetDatabaseVersion(db, fSchemaVersion() + 1);
    }
    // All three are taken after the spoiling, so the checks compare against what the user actually
    // picked and what was live just before.
    const QByteArray chosenBefore = bytesOf(chosen);
    const QString before = TTestDataFolder::dumpDatabase();
    const QByteArray bytesBefore = bytesOf(fDatabasePath());

    TfrmMain main;
    FileDialogSeam::queueAnswer({true, chosen, {}});
    trigger(main, "actRestoreCompanyData");
    QCOMPARE(FileDialogSeam::requests().last().kind, TFileDialogKind::OpenFile);
    QString message = FETCH(QString, message);
    if (message.contains(QLatin1String("%1")))
        message = message.arg(QDir::toNativeSeparators(chosen));
    QVERIFY2(MessageBoxSeam::lastShown().startsWith(message), qPrintable(MessageBoxSeam::lastShown()));
    // Exactly one box: the outcome, with no extra questions or errors on the way.
    QCOMPARE(MessageBoxSeam::shown().size(), 1);
    QCOMPARE(bytesOf(chosen), chosenBefore); // the chosen file is only read
    // Temporary "*.restore-*" files must be gone whether the restore succeeded or not.
    const QStringList leftovers = QDir(QFileInfo(fDatabasePath()).absolutePath())
                                      .entryList({QStringLiteral("*.restore-*")}, QDir::Files);
    QCOMPARE(leftovers, QStringList());

    if (message.endsWith(QLatin1String("successful"))) {
        // Both the in-memory data and the file now hold the backup's name, upgraded to the current
        // schema.
        QCOMPARE(gCompanyData.gCompName, QStringLiteral("Brush & Roller (backup)"));
        QCOMPARE(companyNameIn(fDatabasePath()), QStringLiteral("Brush & Roller (backup)"));
        TDatabase restored = OpenCompanyDatabase();
        QCOMPARE(fDatabaseVersion(restored), fSchemaVersion());
        Close(restored);
        // What was there before is kept beside it, byte for byte.
        const QStringList kept = keptBeforeRestore();
        QCOMPARE(kept.size(), 1);
        // The name comes from the clock fixed in init.
        QCOMPARE(QFileInfo(kept.first()).fileName(),
                 QStringLiteral("painter7.db.before-restore-20261213-173000"));
        QCOMPARE(bytesOf(kept.first()), bytesBefore);
        QCOMPARE(companyNameIn(kept.first()), QStringLiteral("Brush & Roller (today)"));
    } else {
        // Not changed: the very file, byte for byte, whether it was refused at once or after its upgrade.
        QCOMPARE(bytesOf(fDatabasePath()), bytesBefore);
        QCOMPARE(TTestDataFolder::dumpDatabase(), before);
        QCOMPARE(gCompanyData.gCompName, QStringLiteral("Brush & Roller (today)"));
        QCOMPARE(keptBeforeRestore(), QStringList());
        // Only refusals of the file itself promise in their text that nothing changed; the
        // not-found case says only that it was cancelled.
        if (message.contains(QLatin1String("cannot be restored")))
            QVERIFY(MessageBoxSeam::lastShown().endsWith(
                QStringLiteral("Your company database was not changed.")));
    }
    main.close();
}

void TestBackupRestore::restoreCancelled() {
    TTestDataFolder folder;
    TfrmMain main;
    const QString before = TTestDataFolder::dumpDatabase();
    // The empty answer cancels the file dialog, which must produce the single cancelled box and
    // nothing else.
    FileDialogSeam::queueAnswer({});
    trigger(main, "actRestoreCompanyData");
    QCOMPARE(MessageBoxSeam::shown(),
             QStringList{QStringLiteral("Information: Restore of company database cancelled")});
    // The company database itself is not a backup.
    FileDialogSeam::queueAnswer({true, fDatabasePath(), {}});
    trigger(main, "actRestoreCompanyData");
    QVERIFY(MessageBoxSeam::lastShown().contains(QStringLiteral("company database itself")));
    // Nor is it when reached through a link to the data folder.
    const QString link = folder.root() + QStringLiteral("/link to the data folder");
    QVERIFY(QFile::link(QFileInfo(fDatabasePath()).absolutePath(), link));
    MessageBoxSeam::clear();
    // The same file reached through a symbolic link must be recognised as the company database,
    // not compared by path text.
    FileDialogSeam::queueAnswer({true, link + QStringLiteral("/painter7.db"), {}});
    trigger(main, "actRestoreCompanyData");
    QCOMPARE(MessageBoxSeam::shown().size(), 1);
    QVERIFY2(MessageBoxSeam::lastShown().contains(QStringLiteral("company database itself")),
             qPrintable(MessageBoxSeam::lastShown()));
    // Neither refusal may leave a kept copy, since nothing was replaced.
    QCOMPARE(QDir(QFileInfo(fDatabasePath()).absolutePath()).entryList({QStringLiteral("*.before-restore*")}),
             QStringList());
    QCOMPARE(TTestDataFolder::dumpDatabase(), before);
    main.close();
}

void TestBackupRestore::restoreOfACompanyOnAServerIsRefusedFirst() {
    TTestDataFolder folder;
    TfrmMain main;
    // Nothing connects to it: the refusal comes before any file is asked for (the seam fails the test
    // for a file dialog without an answer).
    pSetCompanyServer({QStringLiteral("db.example.com"), 0, QStringLiteral("company"), {}});
    // The guard puts the file engine back even if a check below returns early.
    const auto back = qScopeGuard([] { pSetCompanyServer({}); });
    trigger(main, "actRestoreCompanyData");
    // The refusal is the first box; the main window's refresh afterwards cannot reach that server and
    // says so in a box of its own.
    const QString refusal = MessageBoxSeam::shown().value(0);
    QVERIFY2(refusal.startsWith(QLatin1String("Information: ")) &&
                 refusal.contains(QStringLiteral("company on db.example.com")) &&
                 refusal.contains(QStringLiteral("Nothing was changed")),
             qPrintable(MessageBoxSeam::shown().join(QLatin1Char('\n'))));
    main.close();
}

void TestBackupRestore::everyRestoreKeepsWhatItReplaced() {
    TTestDataFolder folder;
    QTemporaryDir first;
    QTemporaryDir second;
    // Each pass renames the company and writes a backup of that state, so the two backups differ
    // only by name.
    for (const auto& [dir, name] : {std::pair{&first, "First Backup"}, std::pair{&second, "Second Backup"}}) {
        TDatabase db = OpenCompanyDatabase();
        // The name is bound as a parameter rather than pasted into the SQL text.
        Execute(db, QStringLiteral("UPDATE tblCompanyInfo SET strCompName = ?"), {QString::fromLatin1(name)});
        BackupDatabase(db, QDir(dir->path()).filePath(QStringLiteral("painter7.db")));
    }
    TTestDataFolder::exec(QStringLiteral("UPDATE tblCompanyInfo SET strCompName = 'The Original'"));
    const QByteArray original = bytesOf(fDatabasePath());
    TfrmMain main;
    // Two restores within the same second: neither takes the place of what the other kept.
    FileDialogSeam::queueAnswer({true, QDir(first.path()).filePath(QStringLiteral("painter7.db")), {}});
    trigger(main, "actRestoreCompanyData");
    const QByteArray afterFirst = bytesOf(fDatabasePath());
    FileDialogSeam::queueAnswer({true, QDir(second.path()).filePath(QStringLiteral("painter7.db")), {}});
    trigger(main, "actRestoreCompanyData");
    QCOMPARE(MessageBoxSeam::shown(),
             QStringList(2, QStringLiteral("Information: Restore of company database successful")));
    QCOMPARE(gCompanyData.gCompName, QStringLiteral("Second Backup"));
    const QStringList kept = keptBeforeRestore();
    QCOMPARE(kept.size(), 2);
    QCOMPARE(QFileInfo(kept.first()).fileName(),
             QStringLiteral("painter7.db.before-restore-20261213-173000"));
    QCOMPARE(QFileInfo(kept.last()).fileName(),
             QStringLiteral("painter7.db.before-restore-20261213-173000-2"));
    QCOMPARE(bytesOf(kept.first()), original);
    // The second restore keeps what the first put in place, so its kept copy holds the first
    // backup.
    QCOMPARE(bytesOf(kept.last()), afterFirst);
    QCOMPARE(companyNameIn(kept.last()), QStringLiteral("First Backup"));
    main.close();
}

void TestBackupRestore::startRemovesWhatAStoppedCopyLeft() {
    TTestDataFolder folder;
    const QDir data(QFileInfo(fDatabasePath()).absolutePath());
    // An automatic backup's day folder, so that leftovers inside backups are covered too.
    QVERIFY(data.mkpath(QStringLiteral("backups/2026-12-01")));
    // What a backup, a restore, a daily copy or a logo save stopped half-way (the power went) leaves.
    const QStringList leftovers = {
        QStringLiteral("painter7.db.part-AbCdEf"),
        QStringLiteral("painter7.db.part-AbCdEf-journal"),
        QStringLiteral("painter7.db.restore-XyZqRs"),
        QStringLiteral("painter7.db.restore-XyZqRs-journal"),
        QStringLiteral("painter7.db.before-restore-20261213-173000.part-Qw3rTy"),
        QStringLiteral("CmpLogo.jpg.part-Mn0pQr"),
        QStringLiteral("backups/2026-12-01/painter7.db.part-ZzYyXx"),
        QStringLiteral("backups/2026-12-01/painter7.db.part-ZzYyXx-wal"),
    };
    // What is kept on purpose, and what the user put there.
    const QStringList kept = {
        QStringLiteral("painter7.db.before-restore"),
        QStringLiteral("painter7.db.before-restore-20261213-173000"),
        QStringLiteral("painter7.db.part-notes.txt"),
        QStringLiteral("painter7.db.part-AbCdEf.txt"),
        QStringLiteral("my painter7.db.part-AbCdEf"),
        QStringLiteral("painter7.db.restore-AbC"),
        QStringLiteral("notes.txt"),
        QStringLiteral("backups/2026-12-01/painter7.db"),
        QStringLiteral("backups/2026-12-01/CmpLogo.jpg.part-Mn0pQr"),
    };
    // The existence check avoids writing a file twice should a name appear in both lists.
    for (const QString& name : leftovers + kept)
        if (!QFileInfo::exists(data.filePath(name)))
            writeBytes(data.filePath(name), "bytes");
    pStartUp();
    for (const QString& name : leftovers)
        QVERIFY2(!QFileInfo::exists(data.filePath(name)), qPrintable(name));
    for (const QString& name : kept)
        QVERIFY2(QFileInfo::exists(data.filePath(name)), qPrintable(name));
    // Start-up still loads the company normally after cleaning up.
    QCOMPARE(gCompanyData.gCompName, QStringLiteral("My Company Name"));
}

void TestBackupRestore::backupOntoAFullDiskLeavesNothing() {
    TTestDataFolder folder;
    const QString disk = folder.root() + QStringLiteral("/small-disk");
    QDir().mkpath(disk);
    // Mounting a 64 KiB tmpfs needs root; elsewhere the case is skipped rather than failed.
    if (QProcess::execute(QStringLiteral("mount"),
                          {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                           QStringLiteral("size=64k"), QStringLiteral("tmpfs"), disk}) != 0)
        QSKIP("a small file system cannot be mounted here (not root)");
    // Unmounts even when a check fails, so the temporary folder can be removed.
    const auto unmount = qScopeGuard([&disk] { QProcess::execute(QStringLiteral("umount"), {disk}); });
    writeBytes(QDir(disk).filePath(QStringLiteral("painter7.db")), "an older backup");
    TfrmMain main;
    FileDialogSeam::queueAnswer({true, disk, {}});
    trigger(main, "actBackupCompanyData");
    QVERIFY2(MessageBoxSeam::lastShown().startsWith(QStringLiteral("Information: Error ")),
             qPrintable(MessageBoxSeam::lastShown()));
    // QDir::Hidden also lists dot files, so no hidden temporary copy may be left on the full disk.
    QCOMPARE(QDir(disk).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("painter7.db")});
    // The older backup must survive whole, so a failed copy never replaces a good file.
    QCOMPARE(bytesOf(QDir(disk).filePath(QStringLiteral("painter7.db"))), QByteArray("an older backup"));
    main.close();
}

void TestBackupRestore::restoreOnAFullDiskChangesNothing() {
    // No database yet: the data folder must be mounted first, so that pStartUp creates it on the
    // small disk.
    TTestDataFolder folder(false);
    // The data folder on a small disk: room for the copy of the backup, not for the file put in place.
    QVERIFY(QDir().mkpath(fDataSubFolder()));
    if (QProcess::execute(QStringLiteral("mount"),
                          {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                           QStringLiteral("size=1m"), QStringLiteral("tmpfs"), fDataSubFolder()}) != 0)
        QSKIP("a small file system cannot be mounted here (not root)");
    const auto unmount = qScopeGuard([] { QProcess::execute(QStringLiteral("umount"), {fDataSubFolder()}); });
    pStartUp();
    QTemporaryDir pick;
    const QString chosen = QDir(pick.path()).filePath(QStringLiteral("painter7.db"));
    {
        TDatabase db = OpenCompanyDatabase();
        BackupDatabase(db, chosen);
    }
    {
        // The backup grows to a third of the disk.
        TDatabase db(chosen);
        Execute(db, QStringLiteral("CREATE TABLE tblBulk (b BLOB)"));
        // A zero-filled blob of 340000 bytes pushes the backup over the 300000 checked below.
        Execute(db, QStringLiteral("INSERT INTO tblBulk VALUES (zeroblob(340000))"));
    }
    const qint64 backup = QFileInfo(chosen).size();
    const qint64 database = QFileInfo(fDatabasePath()).size();
    QVERIFY(backup > 300000);
    {
        // What is left free holds the backup once, not twice.
        QFile filler(QDir(fDataSubFolder()).filePath(QStringLiteral("filler")));
        QVERIFY(filler.open(QIODevice::WriteOnly));
        // The filler leaves free about one and a half backups: with a 350000-byte backup that is
        // 525000 bytes, room for the copy of the backup but not for a second file of that size.
        QVERIFY(filler.write(QByteArray(int(1048576 - database - backup * 3 / 2), 'x')) > 0);
    }
    const QByteArray before = bytesOf(fDatabasePath());
    TfrmMain main;
    FileDialogSeam::queueAnswer({true, chosen, {}});
    trigger(main, "actRestoreCompanyData");
    QVERIFY2(MessageBoxSeam::lastShown().startsWith(QStringLiteral("Information: Error ")),
             qPrintable(MessageBoxSeam::lastShown()));
    // The live database keeps its exact bytes after the failed restore.
    QCOMPARE(bytesOf(fDatabasePath()), before);
    QStringList left = QDir(fDataSubFolder()).entryList(QDir::Files | QDir::Hidden);
    left.removeAll(QStringLiteral("filler"));
    // Only the database and the filler remain; temporary restore files and a kept copy must not be
    // left.
    QCOMPARE(left, QStringList{QStringLiteral("painter7.db")});
    main.close();
}

void TestBackupRestore::dailyBackupAtClose() {
    TTestDataFolder folder;
    const QString backups = fAutomaticBackupFolder();
    QVERIFY(QDir().mkpath(backups));
    writeBytes(QDir(backups).filePath(QStringLiteral("notes.txt")), "kept by the user");
    // Sixteen days of work, closed each evening (twice on the last day).
    for (int day = 0; day < 16; ++day) {
        pSetNowForTest(QDateTime(QDate(2026, 11, 28).addDays(day), QTime(18, 0)));
        TfrmMain main;
        main.show();
        TTestDataFolder::exec(QStringLiteral("UPDATE tblCompanyInfo SET strCompName = 'Day %1'").arg(day));
        main.close();
        QVERIFY(!main.isVisible());
    }
    {
        // A second close on the last day with the clock unchanged must replace that day's copy,
        // since the last copy holds the evening name.
        TfrmMain main;
        main.show();
        TTestDataFolder::exec(QStringLiteral("UPDATE tblCompanyInfo SET strCompName = 'Day 15, evening'"));
        main.close();
    }
    QStringList copies;
    for (const QString& day : QDir(backups).entryList({QStringLiteral("2026-*")}, QDir::Dirs, QDir::Name))
        if (QFileInfo::exists(QDir(backups).filePath(day + QStringLiteral("/painter7.db"))))
            copies << day + QStringLiteral("/painter7.db");
    // Older day folders beyond the kept count are removed, so the oldest one left holds "Day 2"
    // and the one before it is gone entirely.
    QCOMPARE(copies.size(), kKeptAutomaticBackups);
    QCOMPARE(copies.first(), QStringLiteral("2026-11-30/painter7.db"));
    QCOMPARE(copies.last(), QStringLiteral("2026-12-13/painter7.db"));
    QVERIFY(!QFileInfo::exists(QDir(backups).filePath(QStringLiteral("2026-11-29"))));
    QCOMPARE(companyNameIn(QDir(backups).filePath(copies.last())), QStringLiteral("Day 15, evening"));
    QCOMPARE(companyNameIn(QDir(backups).filePath(copies.first())), QStringLiteral("Day 2"));
    // Files the user put in the backups folder are not pruned, and no box appears during any of
    // the closes.
    QVERIFY(QFileInfo::exists(QDir(backups).filePath(QStringLiteral("notes.txt"))));
    QCOMPARE(MessageBoxSeam::shown(), QStringList());
    // A day's copy is restored as it is.
    TfrmMain main;
    main.show();
    // The oldest kept copy is picked as a restore file straight from its day folder.
    FileDialogSeam::queueAnswer({true, QDir(backups).filePath(copies.first()), {}});
    trigger(main, "actRestoreCompanyData");
    QCOMPARE(MessageBoxSeam::lastShown(),
             QStringLiteral("Information: Restore of company database successful"));
    QCOMPARE(TTestDataFolder::scalar(QStringLiteral("SELECT strCompName FROM tblCompanyInfo")),
             QStringLiteral("Day 2"));
    main.close();
}

void TestBackupRestore::dailyBackupCanBeTurnedOffAndFailsGently() {
    TTestDataFolder folder;
    const QString today = QDir(fAutomaticBackupFolder()).filePath(QStringLiteral("2026-12-13/painter7.db"));
    {
        TfrmMain main;
        main.show();
        auto* setting = control<QAction>(&main, "actAutomaticBackup");
        // Automatic backup is on by default; one trigger turns it off.
        QVERIFY(setting->isChecked());
        setting->trigger(); // off
        main.close();
    }
    // The setting is saved, and the close with it off made no copy for today.
    QVERIFY(!fAutomaticBackupEnabled());
    QVERIFY(!QFileInfo::exists(today));
    {
        TfrmMain main;
        main.show();
        QVERIFY(!control<QAction>(&main, "actAutomaticBackup")->isChecked()); // remembered
        control<QAction>(&main, "actAutomaticBackup")->trigger();             // on again
        // The backups folder cannot be made: a file stands in its place.
        writeBytes(fAutomaticBackupFolder(), "in the way");
        main.close();
        QVERIFY(!main.isVisible()); // the program still ends
    }
    // The failure is shown once as information and does not stop the program from ending.
    QCOMPARE(MessageBoxSeam::shown().size(), 1);
    QVERIFY2(MessageBoxSeam::lastShown().startsWith(QStringLiteral(
                 "Information: Today's automatic backup of the company database could not be made")),
             qPrintable(MessageBoxSeam::lastShown()));
}

// Runs these cases on the program's own application object with print windows and seams installed.
PAINTER_TEST_MAIN(TestBackupRestore)
#include "tst_backup_restore.moc"
