// The monthly tax ledger: what saving invoices and credits posts, and where.
#include "tst_documents_support.h"
#include "unitTaxAndTotals.h"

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

PAINTER_CORE_TEST_MAIN(TestDocumentsLedger)
#include "tst_documents_ledger.moc"
