// The saved-documents list reads through one connection that stays open between its reads: it must
// show what other connections wrote, follow the file when another one takes its place, leave the file
// alone to what needs it alone, and serve several threads at once.
#include "tst_documents_support.h"
#include "unitAppInfo.h"
#include "unitBackupRestoreData.h"
#include "unitCreateDatabase.h"
#include "unitListConnection.h"
#include "unitSQLite.h"
#include "unitSavedDocuments.h"
#include "unitTaxAndTotals.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <atomic>
#include <memory>
#include <sqlite3.h>
#include <thread>
#include <vector>

namespace {
void saveDocument(const QString& kind, const QString& customer) {
    pStartDocument(kind);
    gInvHeader.strCustFullName = customer;
    lstvwInvoiceData = {fBedroom()};
    pCalculateTotals();
    pSaveInvoice();
    gNewDocument = false;
}

// The customers of every saved document, as the list shows them, in the order of their numbers.
QStringList listedCustomers() {
    QList<TrecSavedDocumentRow> rows =
        fQuerySavedInvoices(mtViewAll, QStringLiteral("All Invoice Types"), {});
    std::sort(rows.begin(), rows.end(),
              [](const auto& a, const auto& b) { return a.intInvNumber < b.intInvNumber; });
    QStringList customers;
    for (const TrecSavedDocumentRow& row : rows)
        customers << row.strCustFullName;
    return customers;
}

// How many of this program's open files are the company database, or a file that was the company
// database and was since moved away, replaced or deleted (Linux shows them in /proc/self/fd).
int handlesOnTheDatabase() {
    const QString database = QFileInfo(fDatabasePath()).canonicalFilePath();
    const QDir handles(QStringLiteral("/proc/self/fd"));
    int count = 0;
    for (const QString& name : handles.entryList(QDir::System | QDir::Files | QDir::NoDotAndDotDot))
        if (!database.isEmpty() && QFileInfo(handles.filePath(name)).symLinkTarget().startsWith(database))
            ++count;
    return count;
}

// A copy of the company database as it stands now, in a folder of its own.
QString copyOfDatabase(const QTemporaryDir& folder) {
    return fBackupCompanyDataTo(folder.path());
}

enum TReplacement { rpRestore, rpRenamedOver, rpDeletedAndCreatedAgain, rpAnotherDataFolder };
enum TAloneOperation { aoVacuum, aoIncrementalVacuum, aoRestore, aoNewCompanyFile };
} // namespace

class TestListConnection : public QObject {
    Q_OBJECT
private slots:
    void init() {
        mFolder = std::make_unique<TTestDataFolder>(true);
        gBlankInvoiceMode = false;
    }
    void cleanup() { mFolder.reset(); }

    void showsWhatOtherConnectionsWrote_data();
    void showsWhatOtherConnectionsWrote();
    void followsAFileThatTookItsPlace_data();
    void followsAFileThatTookItsPlace();
    void leavesTheFileAloneToWhatNeedsItAlone_data();
    void leavesTheFileAloneToWhatNeedsItAlone();
    void servesSeveralThreadsAtOnce();

private:
    std::unique_ptr<TTestDataFolder> mFolder;
};

void TestListConnection::showsWhatOtherConnectionsWrote_data() {
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QStringList>("expected");
    // A change in place keeps the file's size and pages: only the engine's own check of the file tells
    // a connection that what it read before is old.
    QTest::newRow("a name changed in place")
        << QStringLiteral(
               "UPDATE tblInvHeader SET strCustFullName = 'Bob Ray' WHERE strCustFullName = 'Bo Ray'")
        << QStringList{QStringLiteral("Ann Lee"), QStringLiteral("Bob Ray")};
    QTest::newRow("a document deleted")
        << QStringLiteral("DELETE FROM tblInvHeader WHERE strCustFullName = 'Ann Lee'")
        << QStringList{QStringLiteral("Bo Ray")};
    QTest::newRow("nothing changed") << QString()
                                     << QStringList{QStringLiteral("Ann Lee"), QStringLiteral("Bo Ray")};
}

void TestListConnection::showsWhatOtherConnectionsWrote() {
    QFETCH(QString, sql);
    QFETCH(QStringList, expected);
    saveDocument(kEstimate, QStringLiteral("Ann Lee"));
    QCOMPARE(listedCustomers(), QStringList{QStringLiteral("Ann Lee")});
    // Saved by the program right after the list was read, on a connection of its own.
    saveDocument(kInvoice, QStringLiteral("Bo Ray"));
    QCOMPARE(listedCustomers(), (QStringList{QStringLiteral("Ann Lee"), QStringLiteral("Bo Ray")}));
    // Written by another program on the same file, between two reads of the list.
    if (!sql.isEmpty()) {
        sqlite3* other = nullptr;
        QCOMPARE(sqlite3_open_v2(QFile::encodeName(fDatabasePath()).constData(), &other,
                                 SQLITE_OPEN_READWRITE, nullptr),
                 SQLITE_OK);
        const int rc = sqlite3_exec(other, sql.toUtf8().constData(), nullptr, nullptr, nullptr);
        sqlite3_close_v2(other);
        QCOMPARE(rc, SQLITE_OK);
    }
    QCOMPARE(listedCustomers(), expected);
}

void TestListConnection::followsAFileThatTookItsPlace_data() {
    QTest::addColumn<int>("replacement");
    QTest::newRow("a backup restored") << int(rpRestore);
    QTest::newRow("a file renamed over it by another program") << int(rpRenamedOver);
    QTest::newRow("deleted, and a new company file made") << int(rpDeletedAndCreatedAgain);
    QTest::newRow("another data folder") << int(rpAnotherDataFolder);
}

void TestListConnection::followsAFileThatTookItsPlace() {
    QFETCH(int, replacement);
    saveDocument(kEstimate, QStringLiteral("Ann Lee"));
    const QTemporaryDir backups;
    const QString backup = copyOfDatabase(backups);
    saveDocument(kInvoice, QStringLiteral("Bo Ray"));
    QCOMPARE(listedCustomers(), (QStringList{QStringLiteral("Ann Lee"), QStringLiteral("Bo Ray")}));

    QStringList expected{QStringLiteral("Ann Lee")};
    std::unique_ptr<TTestDataFolder> otherFolder;
    switch (replacement) {
    case rpRestore:
        pRestoreCompanyDataFrom(backup);
        break;
    case rpRenamedOver: {
        // Beside the database first, so that the rename stays on one disk.
        const QString beside = fDatabasePath() + QStringLiteral(".other");
        QVERIFY(QFile::copy(backup, beside));
        pRenameOver(beside, fDatabasePath());
        break;
    }
    case rpDeletedAndCreatedAgain:
        QVERIFY(QFile::remove(fDatabasePath()));
        pCreateDatabase();
        expected.clear();
        break;
    case rpAnotherDataFolder:
        otherFolder = std::make_unique<TTestDataFolder>(true);
        expected.clear();
        break;
    }
    QCOMPARE(listedCustomers(), expected);
}

void TestListConnection::leavesTheFileAloneToWhatNeedsItAlone_data() {
    QTest::addColumn<int>("operation");
    QTest::newRow("compaction") << int(aoVacuum);
    QTest::newRow("compaction after a delete") << int(aoIncrementalVacuum);
    QTest::newRow("restore") << int(aoRestore);
    QTest::newRow("a new company file") << int(aoNewCompanyFile);
}

void TestListConnection::leavesTheFileAloneToWhatNeedsItAlone() {
    QFETCH(int, operation);
    if (!QFileInfo::exists(QStringLiteral("/proc/self/fd")))
        QSKIP("this system does not show a program's open files");
    saveDocument(kEstimate, QStringLiteral("Ann Lee"));
    const QTemporaryDir backups;
    const QString backup = copyOfDatabase(backups);
    saveDocument(kInvoice, QStringLiteral("Bo Ray"));
    QCOMPARE(listedCustomers(), (QStringList{QStringLiteral("Ann Lee"), QStringLiteral("Bo Ray")}));
    QCOMPARE(handlesOnTheDatabase(), 1); // the list's, kept open

    QStringList expected{QStringLiteral("Ann Lee"), QStringLiteral("Bo Ray")};
    switch (operation) {
    case aoVacuum: {
        TDatabase db = OpenCompanyDatabase();
        Vacuum(db);
        break;
    }
    case aoIncrementalVacuum:
        gInvHeader.intInvNumber = fQuerySavedInvoices(mtViewAll, kInvoice, {}).first().intInvNumber;
        pDeleteInvoice();
        expected = QStringList{QStringLiteral("Ann Lee")};
        break;
    case aoRestore:
        pRestoreCompanyDataFrom(backup);
        expected = QStringList{QStringLiteral("Ann Lee")};
        break;
    case aoNewCompanyFile:
        QVERIFY(QFile::rename(fDatabasePath(), fDatabasePath() + QStringLiteral(".old")));
        pCreateDatabase();
        expected.clear();
        break;
    }
    QCOMPARE(handlesOnTheDatabase(), 0);
    QCOMPARE(listedCustomers(), expected);
}

void TestListConnection::servesSeveralThreadsAtOnce() {
    for (int i = 0; i < 20; ++i)
        saveDocument(kEstimate, QStringLiteral("Customer %1").arg(i));
    const QStringList all = listedCustomers();
    QCOMPARE(all.size(), 20);
    std::atomic<int> wrong = 0;
    std::atomic<int> failed = 0;
    std::vector<std::thread> readers;
    for (int t = 0; t < 4; ++t)
        readers.emplace_back([&] {
            for (int i = 0; i < 50; ++i) {
                try {
                    if (listedCustomers() != all)
                        ++wrong;
                } catch (const EPainterError&) {
                    ++failed;
                }
            }
        });
    // Meanwhile the connection is closed under them again and again, as a compaction would.
    for (int i = 0; i < 200; ++i)
        pCloseListConnection();
    for (std::thread& reader : readers)
        reader.join();
    QCOMPARE(failed.load(), 0);
    QCOMPARE(wrong.load(), 0);
}

PAINTER_CORE_TEST_MAIN(TestListConnection)

#include "tst_list_connection.moc"
