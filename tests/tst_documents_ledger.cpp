// The monthly tax ledger: what saving invoices and credits posts, and where.
#include "tst_documents_support.h"
#include "unitCompanyData.h"
#include "unitLedger.h"
#include "unitNotices.h"
#include "unitSQLite.h"
#include "unitSchemaVersion.h"
#include "unitStartUp.h"
#include "unitTaxAndTotals.h"

#include <QRandomGenerator>
#include <map>
#include <memory>

namespace {
// The eight sums of one month, or an empty list when the month has no row.
QList<double> monthSums(int year, int month) {
    const QString row = TTestDataFolder::scalar(
        QStringLiteral(
            "SELECT dbLbrTax1Total||'|'||dbLbrTax2Total||'|'||dbLbrTax3Total||'|'||dbMatTax1Total||'|'||"
            "dbMatTax2Total||'|'||dbMatTax3Total||'|'||dbLbrTotal||'|'||dbMatTotal FROM tblReport "
            "WHERE intReportYear = %1 AND intReportMonth = %2")
            .arg(year)
            .arg(month));
    QList<double> sums;
    if (!row.isEmpty())
        for (const QString& part : row.split(QLatin1Char('|')))
            sums << part.toDouble();
    return sums;
}

// The current document's figures in ledger order, times a sign.
QList<double> currentFigures(double sign) {
    QList<double> figures;
    for (double v : {gLaborTotals[1], gLaborTotals[2], gLaborTotals[3], gMaterialTotals[1],
                     gMaterialTotals[2], gMaterialTotals[3], gLaborTotals[0], gMaterialTotals[0]})
        figures << sign * v;
    return figures;
}

bool sameSums(const QList<double>& a, const QList<double>& b) {
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (std::abs(a[i] - b[i]) > 1e-6)
            return false;
    return true;
}

QString show(const QList<double>& sums) {
    QStringList parts;
    for (double v : sums)
        parts << QString::number(v, 'g', 15);
    return parts.join(QLatin1Char(' '));
}

const QList<double> kZero(8, 0.0);
} // namespace

#define QCOMPARE_SUMS(actual, expected)                                                                      \
    QVERIFY2(sameSums(actual, expected), qPrintable(show(actual) + QStringLiteral(" <> ") + show(expected)))

class TestDocumentsLedger : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup() { mFolder.reset(); }

    void postReportMonthAccumulates();
    void monthWithoutANumberStopsTheSave();
    void paidInvoiceFollowsItsMonth();
    void creditSavedTwiceSubtractsOnce();
    void invoiceTurnedCreditCancelsOut();
    void deletingTakesBackWhatWasPosted_data();
    void deletingTakesBackWhatWasPosted();
    void depositKindsNeverPost_data();
    void depositKindsNeverPost();
    void blankFormsPostNothing();

    void takeBackIsWhatWasPosted_data();
    void takeBackIsWhatWasPosted();
    void unchangedSaveRecordsNothing();
    void longRandomSequencesKeepTheBooks();
    void olderFilesKeepEveryFigure();
    void startTellsOfALedgerChangedOutside();

private:
    // An invoice with taxes 1 and 2, two sheets, dated in March 2011; not saved.
    void startInvoice(const QString& kind);
    std::unique_ptr<TTestDataFolder> mFolder;
};

void TestDocumentsLedger::init() {
    mFolder = std::make_unique<TTestDataFolder>(true);
    gBlankInvoiceMode = false;
}

void TestDocumentsLedger::startInvoice(const QString& kind) {
    pStartDocument(kind);
    gInvHeader.strUseTax1 = true;
    gInvHeader.strUseTax2 = true;
    lstvwInvoiceData = {fBedroom(), fOutsideWall()};
    pCalculateTotals();
}

void TestDocumentsLedger::postReportMonthAccumulates() {
    pPostReportMonth(1, 2, 3, 4, 5, 6, 100, 50, QDate(2011, 3, 31));
    pPostReportMonth(-0.5, 0, 0, 0, 0, 0, -10.25, 0.125, QDate(2011, 3, 1));
    pPostReportMonth(1, 1, 1, 1, 1, 1, 1, 1, QDate(2012, 3, 1));
    QCOMPARE_SUMS(monthSums(2011, 3), (QList<double>{0.5, 2, 3, 4, 5, 6, 89.75, 50.125}));
    QCOMPARE_SUMS(monthSums(2012, 3), (QList<double>{1, 1, 1, 1, 1, 1, 1, 1}));
    QCOMPARE(TTestDataFolder::scalar(QStringLiteral("SELECT COUNT(*) FROM tblReport")), QStringLiteral("2"));
}

void TestDocumentsLedger::monthWithoutANumberStopsTheSave() {
    startInvoice(kInvoice);
    gInvHeader.strPaidInFull = true;
    pSaveInvoice();
    TTestDataFolder::exec(QStringLiteral("UPDATE tblReport SET dbLbrTotal = NULL"));
    const QString before = TTestDataFolder::dumpDatabase();
    // Taking the posting back would count the month from 0 and lose its earlier sales.
    gInvHeader.strPaidInFull = false;
    QVERIFY_THROWS_EXCEPTION(EConvertError, pSaveInvoice());
    QCOMPARE(TTestDataFolder::dumpDatabase(), before);
    QVERIFY_THROWS_EXCEPTION(EConvertError, pPostReportMonth(1, 0, 0, 0, 0, 0, 1, 0, QDate(2011, 3, 5)));
    QCOMPARE(TTestDataFolder::dumpDatabase(), before);
}

void TestDocumentsLedger::paidInvoiceFollowsItsMonth() {
    startInvoice(kInvoice);
    pSaveInvoice();
    QCOMPARE(TTestDataFolder::scalar(QStringLiteral("SELECT COUNT(*) FROM tblReport")), QStringLiteral("0"));

    gInvHeader.strPaidInFull = true;
    pSaveInvoice();
    const QList<double> figures = currentFigures(1);
    QVERIFY(figures[6] > 400); // labour total of both sheets
    QCOMPARE_SUMS(monthSums(2011, 3), figures);

    // Saved again unchanged: posted once.
    pSaveInvoice();
    QCOMPARE_SUMS(monthSums(2011, 3), figures);

    // Moved to May: March gives the figures back, May takes them.
    gInvHeader.strInvDate = QStringLiteral("5/2/2011");
    pSaveInvoice();
    QCOMPARE_SUMS(monthSums(2011, 3), kZero);
    QCOMPARE_SUMS(monthSums(2011, 5), figures);

    // The same after loading it afresh, as the editor does; then no longer paid.
    gNewDocument = false;
    pLoadInvoice();
    gInvHeader.strPaidInFull = false;
    pSaveInvoice();
    QCOMPARE_SUMS(monthSums(2011, 5), kZero);
}

void TestDocumentsLedger::creditSavedTwiceSubtractsOnce() {
    startInvoice(kCredit);
    gInvHeader.strPaidInFull = true;
    pSaveInvoice();
    // A credit is never paid in full after a save.
    QVERIFY(!gInvHeader.strPaidInFull);
    QCOMPARE(TTestDataFolder::scalar(QStringLiteral("SELECT strPaidInFull FROM tblInvHeader")),
             QStringLiteral("0"));
    const QList<double> subtracted = currentFigures(-1);
    QCOMPARE_SUMS(monthSums(2011, 3), subtracted);
    pSaveInvoice();
    QCOMPARE_SUMS(monthSums(2011, 3), subtracted);
    gNewDocument = false;
    pLoadInvoice();
    pSaveInvoice();
    QCOMPARE_SUMS(monthSums(2011, 3), subtracted);
}

void TestDocumentsLedger::invoiceTurnedCreditCancelsOut() {
    startInvoice(kInvoice);
    gInvHeader.strPaidInFull = true;
    pSaveInvoice();
    pConvertToCredit(gInvHeader.intInvNumber);
    QCOMPARE_SUMS(monthSums(2011, 3), kZero);
}

void TestDocumentsLedger::deletingTakesBackWhatWasPosted_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("paid");
    QTest::newRow("paid invoice") << kInvoice << true;
    QTest::newRow("credit") << kCredit << false;
    QTest::newRow("unpaid invoice") << kInvoice << false;
}

// A deleted document leaves the report with it: the month holds what the remaining documents posted.
void TestDocumentsLedger::deletingTakesBackWhatWasPosted() {
    startInvoice(kInvoice);
    gInvHeader.strPaidInFull = true;
    pSaveInvoice(); // another document of the month, which stays
    const QList<double> others = monthSums(2011, 3);
    startInvoice(FETCH(QString, kind));
    gInvHeader.strPaidInFull = FETCH(bool, paid);
    pSaveInvoice();
    pDeleteInvoice();
    QCOMPARE(TTestDataFolder::scalar(QStringLiteral("SELECT COUNT(*) FROM tblInvHeader")),
             QStringLiteral("1"));
    QCOMPARE_SUMS(monthSums(2011, 3), others);
}

void TestDocumentsLedger::depositKindsNeverPost_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("estimate") << kEstimate;
    QTest::newRow("work order") << kWorkOrder;
    QTest::newRow("change order") << kChangeOrder;
    QTest::newRow("past due") << kPastDue;
    QTest::newRow("unknown kind") << "Receipt";
}

void TestDocumentsLedger::depositKindsNeverPost() {
    QFETCH(QString, kind);
    startInvoice(kind);
    gInvHeader.strPaidInFull = true;
    pSaveInvoice();
    pSaveInvoice();
    QCOMPARE(TTestDataFolder::scalar(QStringLiteral("SELECT COUNT(*) FROM tblReport")), QStringLiteral("0"));
    QCOMPARE(TTestDataFolder::scalar(QStringLiteral("SELECT strPaidInFull FROM tblInvHeader")),
             QStringLiteral("-1"));
}

void TestDocumentsLedger::blankFormsPostNothing() {
    // A blank credit form has no figures and only a placeholder date.
    pStartDocument(kCredit, QStringLiteral("Date:____/____/________"));
    gBlankInvoiceMode = true;
    pSaveInvoice();
    gBlankInvoiceMode = false;
    QCOMPARE(TTestDataFolder::scalar(QStringLiteral("SELECT strInvDate FROM tblInvHeader")),
             QStringLiteral("Date:____/____/________"));
    QCOMPARE(TTestDataFolder::scalar(QStringLiteral("SELECT COUNT(*) FROM tblReport")), QStringLiteral("0"));
    // Work on a blank form needs its date first: figures without one belong to no month.
    const QString before = TTestDataFolder::dumpDatabase();
    lstvwInvoiceData = {fBedroom()};
    pCalculateTotals();
    QVERIFY_THROWS_EXCEPTION(EConvertError, pSaveInvoice());
    QCOMPARE(TTestDataFolder::dumpDatabase(), before);
    // Its deletion takes nothing back.
    pDeleteInvoice();
    QCOMPARE(TTestDataFolder::scalar(QStringLiteral("SELECT COUNT(*) FROM tblInvHeader")),
             QStringLiteral("0"));
    QCOMPARE(TTestDataFolder::scalar(QStringLiteral("SELECT COUNT(*) FROM tblReport")), QStringLiteral("0"));
}

namespace {
int postingRows() {
    return fCount(QStringLiteral("SELECT COUNT(*) FROM tblLedgerPosting"));
}

QStringList disagreements() {
    TDatabase db = OpenCompanyDatabase();
    return fLedgerDisagreements(db);
}
} // namespace

void TestDocumentsLedger::takeBackIsWhatWasPosted_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("convertToCredit");
    QTest::newRow("paid invoice") << kInvoice << false;
    QTest::newRow("credit") << kCredit << false;
    QTest::newRow("paid invoice made a credit") << kInvoice << true;
}

// Whatever changed since a document posted (what tax applies to, the document's own kind), deleting it
// leaves its month as if it had never been saved.
void TestDocumentsLedger::takeBackIsWhatWasPosted() {
    QFETCH(QString, kind);
    startInvoice(kInvoice);
    gInvHeader.strPaidInFull = true;
    pSaveInvoice(); // another document of the month, which stays
    const QList<double> others = monthSums(2011, 3);

    gCmpnyInvData.gTaxOn = 0;
    startInvoice(kind);
    gInvHeader.strPaidInFull = true;
    pSaveInvoice();
    const int number = gInvHeader.intInvNumber;
    if (FETCH(bool, convertToCredit))
        pConvertToCredit(number);
    // The company now taxes something else: working the figures out again would take back other amounts.
    gCmpnyInvData.gTaxOn = 2;
    pLoadSavedDocument(number);
    QVERIFY(!disagreements().size());
    pDeleteInvoice();
    QCOMPARE_SUMS(monthSums(2011, 3), others);
    QCOMPARE(
        fCount(QStringLiteral("SELECT COUNT(*) FROM (SELECT 1 FROM tblLedgerPosting WHERE intInvNumber = %1 "
                              "GROUP BY strInvName HAVING ABS(SUM(dbLbrTotal)) > 1e-9) AS kinds")
                   .arg(number)),
        0);
    QCOMPARE(disagreements(), QStringList());
}

void TestDocumentsLedger::unchangedSaveRecordsNothing() {
    startInvoice(kInvoice);
    gInvHeader.strPaidInFull = true;
    pSaveInvoice();
    QCOMPARE(postingRows(), 1);
    pSaveInvoice();
    gNewDocument = false;
    pLoadInvoice();
    pSaveInvoice();
    QCOMPARE(postingRows(), 1);
    // A real change: the old posting is taken back, the new one posted, each a row with its reason.
    gInvHeader.strInvDate = QStringLiteral("4/1/2011");
    pSaveInvoice();
    QCOMPARE(
        TTestDataFolder::rowsText(
            QStringLiteral("SELECT strPostReason, intPostMonth FROM tblLedgerPosting ORDER BY intPostingID"),
            QStringLiteral("%1 %2")),
        QStringLiteral("save 3,take-back 3,save 4"));
    QCOMPARE_SUMS(monthSums(2011, 3), kZero);
    QCOMPARE_SUMS(monthSums(2011, 4), currentFigures(1));
}

// Many saves, re-saves, changes of kind, date, payment and tax setting, conversions and deletes, in a
// random order: after each step the months equal the recorded postings, an untouched document's
// recorded net is what it posts as it stands, and when every document is gone every month is 0.
void TestDocumentsLedger::longRandomSequencesKeepTheBooks() {
    QRandomGenerator random(20261213);
    const QList<TrecWorkSheet> sheets = {fBedroom(), fOutsideWall()};
    const QStringList kinds = {kInvoice, kInvoice, kCredit, kEstimate, kWorkOrder};
    QList<int> documents;
    std::map<int, bool> converted;
    for (int step = 0; step < 250; ++step) {
        const int action = int(random.bounded(7));
        if (documents.isEmpty() || action == 0) {
            startInvoice(kinds[int(random.bounded(qsizetype(kinds.size())))]);
            gInvHeader.strInvDate =
                QStringLiteral("%1/%2/2011").arg(random.bounded(1, 13)).arg(random.bounded(1, 29));
            gInvHeader.strPaidInFull = random.bounded(2) == 1;
            pSaveInvoice();
            documents << gInvHeader.intInvNumber;
            continue;
        }
        const int number = documents[int(random.bounded(qsizetype(documents.size())))];
        pLoadSavedDocument(number);
        switch (action) {
        case 1:
            gInvHeader.strPaidInFull = !gInvHeader.strPaidInFull;
            break;
        case 2:
            gInvHeader.strInvDate =
                QStringLiteral("%1/%2/2011").arg(random.bounded(1, 13)).arg(random.bounded(1, 29));
            break;
        case 3:
            lstvwInvoiceData = {sheets[int(random.bounded(2))]};
            gInvHeader.strUseTax3 = random.bounded(2) == 1;
            pCalculateTotals();
            break;
        case 4:
            gCmpnyInvData.gTaxOn = int(random.bounded(3));
            break;
        case 5:
            if (fSameKind(gInvHeader.strInvName, kInvoice)) {
                pConvertToCredit(number);
                converted[number] = true;
                continue;
            }
            break;
        case 6:
            pDeleteInvoice();
            documents.removeOne(number);
            continue;
        }
        pSaveInvoice();
        QVERIFY2(disagreements().isEmpty(), qPrintable(QStringLiteral("step %1").arg(step)));
        if (!converted[number]) {
            TDatabase db = OpenCompanyDatabase();
            const QList<TrecRecordedNet> nets = fRecordedNets(db, number);
            const auto posting = fDocumentPosting(gInvHeader, gLaborTotals, gMaterialTotals);
            QCOMPARE(nets.size(), posting ? 1 : 0);
            if (posting)
                for (std::size_t i = 0; i < 8; ++i)
                    QVERIFY2(std::abs(nets.first().amounts[i] - posting->amounts[i]) < 1e-6,
                             qPrintable(QStringLiteral("step %1 amount %2").arg(step).arg(i)));
        }
    }
    QCOMPARE(disagreements(), QStringList());
    for (int number : documents) {
        pLoadSavedDocument(number);
        pDeleteInvoice();
    }
    for (int month = 1; month <= 12; ++month)
        if (const QList<double> sums = monthSums(2011, month); !sums.isEmpty())
            QCOMPARE_SUMS(sums, kZero);
    QCOMPARE(disagreements(), QStringList());
}

// A file of the program before: monthly sums only, partly made by documents long deleted, and one
// amount paid per document. Every figure stays; the documents' shares are traced, the rest opens its
// month, and a delete afterwards takes back exactly the document's share.
void TestDocumentsLedger::olderFilesKeepEveryFigure() {
    startInvoice(kInvoice);
    gInvHeader.strPaidInFull = true;
    pSaveInvoice();
    const int paid = gInvHeader.intInvNumber;
    const QList<double> paidFigures = currentFigures(1);
    startInvoice(kCredit);
    gInvHeader.strInvDate = QStringLiteral("4/2/2011");
    gInvHeader.dbPaidAmount = 25.5;
    pSaveInvoice();
    // What the older program knew: the sums, with sales of a document long deleted in March.
    TTestDataFolder::exec(QStringLiteral("DROP TABLE tblLedgerPosting"));
    TTestDataFolder::exec(QStringLiteral("DROP TABLE tblPayment"));
    TTestDataFolder::exec(QStringLiteral("UPDATE tblReport SET dbLbrTotal = dbLbrTotal + 1000.125, "
                                         "dbMatTax1Total = dbMatTax1Total + 3.3 WHERE intReportMonth = 3"));
    TTestDataFolder::exec(
        QStringLiteral("UPDATE tblInvHeader SET dbPaidAmount = 40 WHERE intInvNumber = %1").arg(paid));
    TTestDataFolder::setSchemaVersion(4);
    const auto reportSums = [] {
        return TTestDataFolder::rowsText(
            QStringLiteral(
                "SELECT intReportYear, intReportMonth, dbLbrTax1Total, dbLbrTax2Total, dbLbrTax3Total, "
                "dbMatTax1Total, dbMatTax2Total, dbMatTax3Total, dbLbrTotal, dbMatTotal FROM tblReport "
                "ORDER BY intReportID"),
            QStringLiteral("%1/%2:%3,%4,%5,%6,%7,%8,%9,%10"), QStringLiteral(" "));
    };
    const QString sumsBefore = reportSums();
    const QList<double> march = monthSums(2011, 3);

    pStartUp();
    QCOMPARE(TTestDataFolder::schemaVersion(), fSchemaVersion());
    QCOMPARE(reportSums(), sumsBefore);
    QCOMPARE(disagreements(), QStringList());
    QCOMPARE(TTestDataFolder::rowsText(QStringLiteral("SELECT strPostReason, intInvNumber, intPostMonth FROM "
                                                      "tblLedgerPosting ORDER BY intPostingID"),
                                       QStringLiteral("%1 %2 %3")),
             QStringLiteral("traced %1 3,traced %2 4,opening 0 3").arg(paid).arg(paid + 1));
    // The amounts paid became payments on the documents' dates.
    QCOMPARE(
        TTestDataFolder::rowsText(QStringLiteral("SELECT intInvNumber, strPayDate, dbPayAmount, strPayMethod "
                                                 "FROM tblPayment ORDER BY intInvNumber"),
                                  QStringLiteral("%1 %2 %3 %4")),
        QStringLiteral("%1 3/15/2011 40.0 Other,%2 4/2/2011 25.5 Other").arg(paid).arg(paid + 1));
    pLoadSavedDocument(paid);
    QCOMPARE(gInvHeader.dbPaidAmount, 40.0);

    // Starting again changes nothing.
    const QString upgraded = TTestDataFolder::dumpDatabase();
    pStartUp();
    QCOMPARE(TTestDataFolder::dumpDatabase(), upgraded);

    // The paid invoice's delete takes back its share; the opening stays.
    pLoadSavedDocument(paid);
    pDeleteInvoice();
    QList<double> rest = march;
    for (qsizetype i = 0; i < rest.size(); ++i)
        rest[i] -= paidFigures[i];
    QCOMPARE_SUMS(monthSums(2011, 3), rest);
    QVERIFY(std::abs(monthSums(2011, 3)[6] - 1000.125) < 1e-6);
}

void TestDocumentsLedger::startTellsOfALedgerChangedOutside() {
    startInvoice(kInvoice);
    gInvHeader.strPaidInFull = true;
    pSaveInvoice();
    QStringList notices;
    pSetNoticeHandler([&notices](const QString& notice) { notices << notice; });
    pStartUp();
    QCOMPARE(notices, QStringList());
    TTestDataFolder::exec(QStringLiteral("UPDATE tblReport SET dbMatTax2Total = dbMatTax2Total + 0.01"));
    pStartUp();
    pSetNoticeHandler({});
    QCOMPARE(notices.size(), 1);
    QVERIFY2(notices.first().startsWith(QLatin1String("The sales tax ledger of 3/2011 does not agree")),
             qPrintable(notices.first()));
}

PAINTER_CORE_TEST_MAIN(TestDocumentsLedger)
#include "tst_documents_ledger.moc"
