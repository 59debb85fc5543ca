// Eight desks at once on one company on a server, each a program of its own (painter7-load-client):
// new documents, re-saves, conversions, payments and deletes for a fixed time. Afterwards every
// document number is unique and every number given out is accounted for, every document is whole, the
// ledger equals its recorded postings, and each change either won from the revision it was opened at or
// was refused because another desk had moved that document on. Two desks saving one document: one
// save stands, the other is refused.
#include "TestSupport.h"
#include "unitDocumentRevision.h"
#include "unitInvoice.h"
#include "unitLedger.h"
#include "unitSQLite.h"
#include "unitVariables.h"

#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <cmath>
#include <map>
#include <memory>

namespace {

// Each desk is a painter7-load-client process of its own, so the desks reach the server over
// separate connections, as separate computers would.
constexpr int kDesks = 8;
// Each desk works this long; the wait below allows each desk kSeconds + 60 = 80 seconds to finish.
constexpr int kSeconds = 20;

// Builds the SERVER part of a client's command line from the company server this test process
// uses, so that every desk works on the same database; port and user are passed only when set.
QStringList serverArguments() {
    const TrecDbServer& server = fCompanyServer();
    QStringList args{QStringLiteral("--host"), server.host, QStringLiteral("--database"), server.database};
    if (server.port > 0)
        args << QStringLiteral("--port") << QString::number(server.port);
    if (!server.user.isEmpty())
        args << QStringLiteral("--user") << server.user;
    return args;
}

// A client that fails to start ends the whole test program through qFatal rather than failing one
// check.
std::unique_ptr<QProcess> startDesk(const QStringList& args) {
    auto process = std::make_unique<QProcess>();
    process->setProgram(QStringLiteral(PAINTER7_LOAD_CLIENT));
    process->setArguments(serverArguments() + args);
    process->start();
    if (!process->waitForStarted())
        qFatal("the load client did not start");
    return process;
}

// Collects the first column of every row as an int; each call opens a connection of its own.
QList<int> numbersOf(const QString& sql) {
    QList<int> numbers;
    TDatabase db = OpenCompanyDatabase();
    TStatement q = Prepare(db, sql);
    while (q.step())
        numbers << q.integer(0);
    return numbers;
}

bool sameAmounts(const std::array<double, 8>& a, const std::array<double, 8>& b) {
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::abs(a[i] - b[i]) >= 0.00005)
            return false;
    return true;
}

// What the document's postings under its present kind add up to must be what it posts as it stands
// now: in its month, and nothing in any other.
QString postingProblem(TDatabase& db, int number) {
    // Loads the document so that the globals handed to fDocumentPosting describe it as it is
    // stored now.
    pLoadSavedDocument(number);
    const std::optional<TrecLedgerPosting> posting =
        fDocumentPosting(gInvHeader, gLaborTotals, gMaterialTotals);
    // Keyed by (year, month); a document that posts nothing expects nothing in any month.
    std::map<std::pair<int, int>, std::array<double, 8>> expected;
    if (posting)
        expected[{posting->date.year(), posting->date.month()}] = posting->amounts;
    // Only the nets recorded under the document's present kind are gathered, so postings made
    // under an earlier kind are not compared here.
    std::map<std::pair<int, int>, std::array<double, 8>> recorded;
    for (const TrecRecordedNet& net : fRecordedNets(db, number, gInvHeader.strInvName))
        recorded[{net.year, net.month}] = net.amounts;
    // Looking up a month with operator[] yields an all-zero array when the other map lacks it, so
    // this loop catches nonzero postings in a wrong month and the next catches a posting never
    // recorded.
    for (auto& [month, amounts] : recorded)
        if (!sameAmounts(amounts, expected[month]))
            return QStringLiteral("document %1 (%2): recorded postings of %3/%4 differ from its figures")
                .arg(number)
                .arg(gInvHeader.strInvName)
                .arg(month.second)
                .arg(month.first);
    for (auto& [month, amounts] : expected)
        if (!sameAmounts(amounts, recorded[month]))
            return QStringLiteral("document %1 (%2): its posting of %3/%4 is not recorded")
                .arg(number)
                .arg(gInvHeader.strInvName)
                .arg(month.second)
                .arg(month.first);
    return QString();
}

} // namespace

// Both tests need a database server and are skipped otherwise.
class TestServerLoad : public QObject {
    Q_OBJECT
private slots:
    void eightDesksForAFixedTime();
    void twoDesksSaveOneDocument();
};

// Runs kDesks clients at once, each writing its own log in a temporary folder, then checks the
// database against what the logs report.
void TestServerLoad::eightDesksForAFixedTime() {
    if (!fTestOnServer())
        QSKIP("runs on a server only");
    TTestDataFolder folder;
    QTemporaryDir logs;
    std::vector<std::unique_ptr<QProcess>> desks;
    for (int desk = 1; desk <= kDesks; ++desk)
        desks.push_back(
            startDesk({QStringLiteral("--desk"), QString::number(desk), QStringLiteral("--seconds"),
                       QString::number(kSeconds), QStringLiteral("--log"),
                       logs.filePath(QStringLiteral("desk%1.log").arg(desk))}));
    for (auto& desk : desks) {
        // A desk that hangs past the timeout, crashes or exits nonzero fails the test with its
        // stderr as the message.
        QVERIFY(desk->waitForFinished((kSeconds + 60) * 1000));
        QVERIFY2(desk->exitStatus() == QProcess::NormalExit && desk->exitCode() == 0,
                 desk->readAllStandardError().constData());
    }

    // What the desks report.
    QList<int> created;
    // Each desk's stored changes are keyed by (document, revision opened at); lines for
    // conversions and for documents gone before opening are not counted.
    QSet<int> deleted;
    QSet<QPair<int, qint64>> won;
    QList<QPair<int, qint64>> refused;
    int changes = 0;
    for (int desk = 1; desk <= kDesks; ++desk) {
        QFile log(logs.filePath(QStringLiteral("desk%1.log").arg(desk)));
        QVERIFY(log.open(QIODevice::ReadOnly | QIODevice::Text));
        while (!log.atEnd()) {
            // words.value(1) gives an empty string, and so number 0, for a line without a second
            // word.
            const QStringList words = QString::fromUtf8(log.readLine()).trimmed().split(QLatin1Char(' '));
            const int number = words.value(1).toInt();
            const QString& what = words.at(0);
            if (what == QLatin1String("new"))
                created << number;
            else if (what == QLatin1String("deleted"))
                deleted << number;
            else if (what == QLatin1String("saved")) {
                // Two desks that both stored a change made from one revision: one change is lost.
                const QPair<int, qint64> from{number, words.value(2).toLongLong()};
                // The set holds the saves of all desks, so a second save from one revision at any
                // desk trips this check.
                QVERIFY2(!won.contains(from),
                         qPrintable(QStringLiteral("two saves of %1 from revision %2 both stood")
                                        .arg(number)
                                        .arg(from.second)));
                won << from;
                ++changes;
            } else if (what == QLatin1String("refused"))
                refused << QPair<int, qint64>{number, words.value(2).toLongLong()};
        }
    }
    qInfo("%lld new documents, %d changes stored, %lld refused, %lld deleted", qlonglong(created.size()),
          changes, qlonglong(refused.size()), qlonglong(deleted.size()));
    // Twenty seconds of eight desks must have created and changed something, or the checks below
    // would pass on nothing.
    QVERIFY(!created.isEmpty());
    QVERIFY(changes > 0);

    // Every number given out once, and each still there unless deleted.
    QCOMPARE(QSet<int>(created.begin(), created.end()).size(), created.size());
    const QList<int> stored = numbersOf(QStringLiteral("SELECT intInvNumber FROM tblInvHeader ORDER BY 1"));
    // No document number is stored twice.
    QCOMPARE(QSet<int>(stored.begin(), stored.end()).size(), stored.size());
    for (int number : std::as_const(created))
        QVERIFY2(stored.contains(number) || deleted.contains(number),
                 qPrintable(QStringLiteral("document %1 was lost").arg(number)));
    // The next number to be handed out must lie above every stored one, so a deleted number at the
    // top is not handed out again.
    QVERIFY(fGetInvoiceNumber() > *std::max_element(stored.begin(), stored.end()));

    // A refusal only where another desk had moved the document on (revisions only go up, and outlive a
    // delete).
    {
        // A refusal is justified only when the stored revision is now past the one the desk
        // opened.
        TDatabase db = OpenCompanyDatabase();
        for (const auto& [number, opened] : std::as_const(refused))
            QVERIFY2(
                fStoredRevision(db, number) > opened,
                qPrintable(
                    QStringLiteral("the refusal of %1 at revision %2 had no cause").arg(number).arg(opened)));
    }

    // Every document whole: its header, its sheet, its prices, its postings; nothing left of any other.
    QCOMPARE(numbersOf(QStringLiteral("SELECT h.intInvNumber FROM tblInvHeader h WHERE NOT EXISTS (SELECT 1 "
                                      "FROM tblInvData d WHERE d.intInvNumber = h.intInvNumber)")),
             QList<int>{});
    // Every stored document carries exactly 27 saved price rows.
    QCOMPARE(numbersOf(QStringLiteral("SELECT h.intInvNumber FROM tblInvHeader h WHERE (SELECT count(*) FROM "
                                      "tblSavedPrices p WHERE p.intPrcItemInvNum = h.intInvNumber) <> 27")),
             QList<int>{});
    // Neither sheet rows nor payments may remain for a number that has no header.
    for (const char* table : {"tblInvData", "tblPayment"})
        QCOMPARE(numbersOf(QStringLiteral("SELECT DISTINCT intInvNumber FROM %1 t WHERE NOT EXISTS (SELECT 1 "
                                          "FROM tblInvHeader h WHERE h.intInvNumber = t.intInvNumber)")
                               .arg(QLatin1String(table))),
                 QList<int>{});
    // Nor may any saved prices remain for a missing header.
    QCOMPARE(
        numbersOf(QStringLiteral("SELECT DISTINCT intPrcItemInvNum FROM tblSavedPrices p WHERE NOT EXISTS "
                                 "(SELECT 1 FROM tblInvHeader h WHERE h.intInvNumber = p.intPrcItemInvNum)")),
        QList<int>{});
    {
        TDatabase db = OpenCompanyDatabase();
        // postingProblem loads each document in turn into the globals, so the globals end holding
        // the last one checked.
        for (int number : stored) {
            const QString problem = postingProblem(db, number);
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
        }
        // A deleted document's postings are all taken back.
        for (int number : std::as_const(deleted)) {
            // A deleted number whose header is still stored is skipped here; its postings were
            // already checked in the loop above.
            if (stored.contains(number))
                continue;
            // Without a kind, every net ever recorded for the document is checked, and each must
            // be zero: the {} argument is an all-zero array.
            for (const TrecRecordedNet& net : fRecordedNets(db, number))
                QVERIFY2(sameAmounts(net.amounts, {}),
                         qPrintable(QStringLiteral("deleted document %1 still posts to %2/%3")
                                        .arg(number)
                                        .arg(net.month)
                                        .arg(net.year)));
        }
        // The ledger totals must also agree with the postings recorded against them.
        QCOMPARE(fLedgerDisagreements(db), QStringList{});
    }
    // The program's own ledger check must have raised no notice.
    QCOMPARE(fLedgerCheckNotice(), QString());
}

// A race of exactly two desks on one document, with a forced interleaving.
void TestServerLoad::twoDesksSaveOneDocument() {
    if (!fTestOnServer())
        QSKIP("runs on a server only");
    TTestDataFolder folder;
    // A new Estimate with one 10 by 10 by 10 sheet is saved here, so both desks find it at
    // revision 1.
    gNewDocument = true;
    pLoadInvoice();
    gInvHeader.strInvName = QStringLiteral("Estimate");
    gInvHeader.strInvDate = QStringLiteral("3/1/2026");
    TrecWorkSheet sheet = fNewWorkSheet(1);
    sheet.strWorkSheetName = QStringLiteral("Bedroom");
    for (TWorkSheetPosition position : {wsAreaLength, wsAreaWidth, wsAreaHeight})
        sheet[position] = QStringLiteral("10");
    lstvwInvoiceData = {sheet};
    pSaveInvoice();
    const int number = gInvHeader.intInvNumber;

    // Both open it, then both save a change.
    std::vector<std::unique_ptr<QProcess>> desks;
    for (int desk = 1; desk <= 2; ++desk)
        desks.push_back(startDesk({QStringLiteral("--desk"), QString::number(desk),
                                   QStringLiteral("--open-then-save"), QString::number(number)}));
    // Reads until a whole line has arrived, waiting up to 30 seconds for each chunk of output.
    for (auto& desk : desks) {
        while (!desk->canReadLine())
            QVERIFY2(desk->waitForReadyRead(30000), desk->readAllStandardError().constData());
        // Both desks must have opened the same revision before either saves.
        QCOMPARE(QString::fromUtf8(desk->readLine()).trimmed(), QStringLiteral("opened 1"));
    }
    // Both are released only after both have opened, so both saves start from revision 1; closing
    // the channel also ends a getline still waiting.
    for (auto& desk : desks) {
        desk->write("go\n");
        desk->closeWriteChannel();
    }
    QList<int> outcomes;
    int winner = 0;
    // The winner is the desk that exits 0; the loser exits with kRefusedExit.
    for (int desk = 1; desk <= 2; ++desk) {
        QProcess& process = *desks.at(std::size_t(desk - 1));
        QVERIFY(process.waitForFinished(30000));
        QVERIFY2(process.exitStatus() == QProcess::NormalExit, process.readAllStandardError().constData());
        outcomes << process.exitCode();
        if (process.exitCode() == 0)
            winner = desk;
    }
    std::sort(outcomes.begin(), outcomes.end());
    // After sorting, exactly one 0 and one 3 must appear; two 0s would mean a lost change.
    QCOMPARE(outcomes, (QList<int>{0, 3})); // one stored, one refused
    // The notes stored must be the winner's, proving the refused save wrote nothing.
    QCOMPARE(TTestDataFolder::scalar(
                 QStringLiteral("SELECT strInvNotes FROM tblInvHeader WHERE intInvNumber = %1").arg(number)),
             QStringLiteral("saved by desk %1").arg(winner));
}

// Expands to the test program's main, running the slots of TestServerLoad.
PAINTER_CORE_TEST_MAIN(TestServerLoad)
#include "server_load.moc"
