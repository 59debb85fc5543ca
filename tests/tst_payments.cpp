// Payments: what a document received, one payment at a time; deposits received before the invoice,
// carried into it; copies that repeat money without counting it twice; and the payments report.
#include "tst_documents_support.h"
#include "unitCompanyData.h"
#include "unitLedger.h"
#include "unitPayments.h"
#include "unitSQLite.h"
#include "unitTaxAndTotals.h"

#include <memory>

// Registering TrecPayment as a metatype is what lets the refusal test use it as a QTest data
// column.
Q_DECLARE_METATYPE(TrecPayment)

namespace {
// Each payment row of one document comes back in the order it was inserted. The fields are date,
// amount, method, reference, deposit flag, and 1 when intPaySourceID is nonzero. An empty
// reference leaves two spaces, as in "100.0 Cash  0 0". The expected strings below show rows
// joined by commas and an empty string when the document has none.
QString stored(int number) {
    return TTestDataFolder::rowsText(
        QStringLiteral("SELECT strPayDate, dbPayAmount, strPayMethod, strPayReference, strPayIsDeposit, "
                       "intPaySourceID <> 0 FROM tblPayment WHERE intInvNumber = %1 ORDER BY intPaymentID")
            .arg(number),
        QStringLiteral("%1 %2 %3 %4 %5 %6"));
}

// The database is opened afresh for the check, so it reads what the file holds rather than
// anything kept in memory. The fault test expects an empty list once its fault is dropped.
QStringList disagreements() {
    TDatabase db = OpenCompanyDatabase();
    return fLedgerDisagreements(db);
}
} // namespace

// init builds a new data folder for every test and cleanup destroys it, so no document, payment or
// setting carries from one test to the next.
class TestPayments : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup() { mFolder.reset(); }

    void paymentsMakeTheAmountPaid();
    void whatCannotBeAPaymentIsRefused_data();
    void whatCannotBeAPaymentIsRefused();
    void depositReceivedReachesTheInvoice();
    void copiesRepeatTheMoneyWithoutCountingIt();
    void aFaultAtAnyWriteLosesNothing_data();
    void aFaultAtAnyWriteLosesNothing();
    void receiptsByMonthAndMethod();
    void depositLimitAsksOnlyBeyondIt_data();
    void depositLimitAsksOnlyBeyondIt();
    void paymentSettingsAreStoredWithTheCompany();

private:
    // An invoice of two sheets dated 3/15/2011, about 620 owed; not saved.
    void startInvoice(const QString& kind = kInvoice);
    // Held by unique_ptr so that cleanup's reset ends the folder before the next init creates
    // another.
    std::unique_ptr<TTestDataFolder> mFolder;
};

void TestPayments::init() {
    mFolder = std::make_unique<TTestDataFolder>(true);
    // gBlankInvoiceMode is global state, so it is set off at the start of each test whatever an
    // earlier test left.
    gBlankInvoiceMode = false;
}

// The document gets no number until the first pSaveInvoice; the tests read intInvNumber only after
// saving.
void TestPayments::startInvoice(const QString& kind) {
    pStartDocument(kind);
    lstvwInvoiceData = {fBedroom(), fOutsideWall()};
    // Totals are calculated before returning so that callers can read gInvHeader.dbInvTotal before
    // any save.
    pCalculateTotals();
}

void TestPayments::paymentsMakeTheAmountPaid() {
    startInvoice();
    // The total is captured before saving, because saving lowers dbInvTotal by the amount paid:
    // 200.25 + 100 = 300.25 paid leaves total - 300.25 owed.
    const double total = gInvHeader.dbInvTotal;
    QVERIFY(total > 600);
    gPayments = {
        payment(QStringLiteral("4/20/2011"), 200.25, QStringLiteral("Check"), QStringLiteral("No. 1044")),
        payment(QStringLiteral("3/20/2011"), 100, QStringLiteral("Cash"))};
    pSaveInvoice();
    const int number = gInvHeader.intInvNumber;
    QCOMPARE(gInvHeader.dbPaidAmount, 300.25);
    QVERIFY(fNear(gInvHeader.dbInvTotal, total - 300.25));
    QCOMPARE(TTestDataFolder::scalar(QStringLiteral("SELECT dbPaidAmount FROM tblInvHeader")),
             QStringLiteral("300.25"));
    // The rows are stored as entered, the 4/20 payment before the 3/20 one, while loading below
    // returns them by date.
    QCOMPARE(stored(number), QStringLiteral("4/20/2011 200.25 Check No. 1044 0 0,3/20/2011 100.0 Cash  0 0"));

    // Loaded again, the payments come in date order and make the amount paid.
    gPayments.clear();
    // The paid amount is zeroed before loading, so the comparison proves the load recomputes it
    // from the stored payments.
    gInvHeader.dbPaidAmount = 0;
    pLoadSavedDocument(number);
    QCOMPARE(gPayments.size(), 2);
    QCOMPARE(gPayments.first().strPayDate, QStringLiteral("3/20/2011"));
    QCOMPARE(gInvHeader.dbPaidAmount, 300.25);
    QVERIFY(fNear(gInvHeader.dbInvTotal, total - 300.25));

    // One removed, one changed: the document holds exactly what is left.
    gPayments.removeFirst();
    // After the 3/20 payment is removed, the remaining 4/20 check drops to 50, and the save must
    // rewrite its row rather than add a new one.
    gPayments.first().dbPayAmount = 50;
    pSaveInvoice();
    QCOMPARE(stored(number), QStringLiteral("4/20/2011 50.0 Check No. 1044 0 0"));
    QCOMPARE(gInvHeader.dbPaidAmount, 50.0);
    // All taken back, as the payments window leaves it.
    gPayments.clear();
    gInvHeader.dbPaidAmount = 0;
    // Totals are recalculated on the empty list before saving, so dbInvTotal is back to the full
    // total.
    pCalculateTotals();
    pSaveInvoice();
    QCOMPARE(stored(number), QString());
    QCOMPARE(gInvHeader.dbPaidAmount, 0.0);
    QVERIFY(fNear(gInvHeader.dbInvTotal, total));
}

// Each row is one payment that the save must refuse. "3/32/2011" is not a date. 1e10 must be
// refused while kLargestPayment itself is accepted in the test below.
void TestPayments::whatCannotBeAPaymentIsRefused_data() {
    QTest::addColumn<TrecPayment>("wrong");
    QTest::newRow("no amount") << payment(QStringLiteral("3/20/2011"), 0);
    QTest::newRow("negative") << payment(QStringLiteral("3/20/2011"), -5);
    QTest::newRow("beyond any payment") << payment(QStringLiteral("3/20/2011"), 1e10);
    QTest::newRow("no date") << payment(QStringLiteral("3/32/2011"), 5);
    QTest::newRow("unknown method") << payment(QStringLiteral("3/20/2011"), 5, QStringLiteral("Barter"));
    // This reference is one character over kPaymentReferenceLimit; the accepted case below uses
    // exactly the limit.
    QTest::newRow("reference too long") << payment(QStringLiteral("3/20/2011"), 5, QStringLiteral("Check"),
                                                   QString(kPaymentReferenceLimit + 1, QLatin1Char('9')));
}

void TestPayments::whatCannotBeAPaymentIsRefused() {
    startInvoice();
    // A valid payment is stored first, so the unchanged dump also proves the refused save did not
    // disturb rows already in the file.
    gPayments = {payment(QStringLiteral("3/16/2011"), 10)};
    pSaveInvoice();
    const QString before = TTestDataFolder::dumpDatabase();
    gPayments << FETCH(TrecPayment, wrong);
    // The invalid payment is appended to the valid one. The whole save throws EConvertError and
    // the database dump must match byte for byte.
    QVERIFY_THROWS_EXCEPTION(EConvertError, pSaveInvoice());
    QCOMPARE(TTestDataFolder::dumpDatabase(), before);
    // The largest payment there is, with a reference at its limit, is taken.
    gPayments.last() = payment(QStringLiteral("3/20/2011"), kLargestPayment, QStringLiteral("Transfer"),
                               QString(kPaymentReferenceLimit, QLatin1Char('9')));
    pSaveInvoice();
    // With the bad payment replaced by the boundary values, both payments count: 10 +
    // kLargestPayment.
    QCOMPARE(gInvHeader.dbPaidAmount, 10 + kLargestPayment);
}

// A deposit received on the estimate is money on the job: it stays with the document as it becomes a
// work order and an invoice, and the invoice owes only the rest.
void TestPayments::depositReceivedReachesTheInvoice() {
    startInvoice(kEstimate);
    // dbDepositAmount is the deposit asked (300), while the payment below is the deposit actually
    // received (250, fifth argument true).
    gInvHeader.dbDepositAmount = 300;
    // Adding back whatever the header already counts as paid gives the document's full total.
    const double total = gInvHeader.dbInvTotal + gInvHeader.dbPaidAmount;
    gPayments = {
        payment(QStringLiteral("3/16/2011"), 250, QStringLiteral("Check"), QStringLiteral("1201"), true)};
    pSaveInvoice();
    const int number = gInvHeader.intInvNumber;
    // Both conversions work on the saved number. The load afterwards reads only what they stored.
    pConvertToWorkOrder(number);
    pConvertToInvoice(number);
    pLoadSavedDocument(number);
    QCOMPARE(gInvHeader.strInvName, kInvoice);
    QCOMPARE(gPayments.size(), 1);
    QVERIFY(gPayments.first().strPayIsDeposit);
    QCOMPARE(gInvHeader.dbPaidAmount, 250.0);
    // Only the 250 received is taken off the total, not the 300 asked.
    QVERIFY(fNear(gInvHeader.dbInvTotal, total - 250));
    // The rest arrives; the invoice is settled and posts as paid in full.
    gPayments << payment(QStringLiteral("4/30/2011"), total - 250, QStringLiteral("Card"));
    // Marking the invoice paid in full is what makes the save post it, giving the single tblReport
    // row checked next.
    gInvHeader.strPaidInFull = true;
    pSaveInvoice();
    QVERIFY(fNear(gInvHeader.dbInvTotal, 0));
    QCOMPARE(fCount(QStringLiteral("SELECT COUNT(*) FROM tblReport")), 1);
    // The deposit was received on the estimate but is reported under the document's current kind,
    // Invoice, and it sorts first as the earlier date.
    const QList<TrecPaymentReceived> received = fPaymentsReceived(QDate(2011, 1, 1), QDate(2011, 12, 1));
    QCOMPARE(received.size(), 2);
    QVERIFY(received.first().deposit);
    QCOMPARE(received.first().kind, kInvoice);
}

void TestPayments::copiesRepeatTheMoneyWithoutCountingIt() {
    startInvoice();
    gPayments = {payment(QStringLiteral("3/20/2011"), 100)};
    pSaveInvoice();
    const int invoice = gInvHeader.intInvNumber;
    const double owed = gInvHeader.dbInvTotal;
    // The notice copies the invoice's payment, so once loaded it shows the same paid amount and
    // owed balance.
    const int notice = fCreatePastDueNotice(invoice);
    pLoadSavedDocument(notice);
    QCOMPARE(gInvHeader.dbPaidAmount, 100.0);
    QVERIFY(fNear(gInvHeader.dbInvTotal, owed));
    // The copy is marked by its source flag, 1 here against 0 on the invoice's own row.
    QCOMPARE(stored(notice), QStringLiteral("3/20/2011 100.0 Check  0 1"));
    // The range is March 1 to March 1, yet the 3/20 payment is found, and only once: the copy on
    // the notice is not counted as money received again.
    QCOMPARE(fPaymentsReceived(QDate(2011, 3, 1), QDate(2011, 3, 1)).size(), 1);
    // The notice deleted, the invoice keeps its payment; the invoice deleted, its payment goes with it.
    pDeleteInvoice();
    // pDeleteInvoice removed the document last loaded, the notice, and the invoice's own row is
    // untouched.
    QCOMPARE(stored(invoice), QStringLiteral("3/20/2011 100.0 Check  0 0"));
    pLoadSavedDocument(invoice);
    pDeleteInvoice();
    // Deleting the invoice removes its payment. The notice is already gone, so the table is left
    // empty.
    QCOMPARE(fCount(QStringLiteral("SELECT COUNT(*) FROM tblPayment")), 0);
}

// Each row names the point where a fault is installed, under the name tFault with the message
// "disk I/O error".
void TestPayments::aFaultAtAnyWriteLosesNothing_data() {
    QTest::addColumn<QString>("trigger");
    QTest::newRow("payment") << "BEFORE INSERT ON tblPayment";
    QTest::newRow("payment removed") << "BEFORE DELETE ON tblPayment";
    QTest::newRow("ledger posting") << "BEFORE INSERT ON tblLedgerPosting";
    QTest::newRow("ledger month") << "BEFORE UPDATE ON tblReport";
    QTest::newRow("work sheets") << "BEFORE INSERT ON tblInvData";
    QTest::newRow("header") << "BEFORE UPDATE ON tblInvHeader";
}

// A payment saved with a paid-in-full change touches the header, the payments, the postings and the
// month: a failure at any of those writes leaves the file and the document as they were.
void TestPayments::aFaultAtAnyWriteLosesNothing() {
    startInvoice();
    gPayments = {payment(QStringLiteral("3/20/2011"), 100)};
    gInvHeader.strPaidInFull = true;
    // The saves toggle paid-in-full on, off and on, so that each table holds rows. Faults on
    // UPDATE or DELETE can only fire when there is a row to change.
    pSaveInvoice();
    gInvHeader.strPaidInFull = false;
    pSaveInvoice();
    gInvHeader.strPaidInFull = true;
    pSaveInvoice(); // every table has rows to change now
    TTestDataFolder::addFault(QStringLiteral("tFault"), FETCH(QString, trigger),
                              QStringLiteral("disk I/O error"));
    const QString before = TTestDataFolder::dumpDatabase();
    // The payments are kept to compare against after the failed save and a reload.
    const QList<TrecPayment> payments = gPayments;
    // One change updates an existing payment and the other inserts a new one, while the
    // paid-in-full change alters postings and the month, so every listed write is attempted.
    gPayments.first().dbPayAmount = 120;
    gPayments << payment(QStringLiteral("4/1/2011"), 30, QStringLiteral("Card"));
    gInvHeader.strPaidInFull = false;
    QVERIFY_THROWS_EXCEPTION(EDatabaseError, pSaveInvoice());
    QCOMPARE(TTestDataFolder::dumpDatabase(), before);
    pLoadSavedDocument(gInvHeader.intInvNumber);
    QCOMPARE(gPayments, payments);
    // After the reload the document is still paid in full, as it was before the failed save.
    QVERIFY(gInvHeader.strPaidInFull);
    // The fault is dropped before the ledger check so the check reads the file without it.
    TTestDataFolder::dropFault(QStringLiteral("tFault"), FETCH(QString, trigger));
    QCOMPARE(disagreements(), QStringList());
}

void TestPayments::receiptsByMonthAndMethod() {
    startInvoice();
    // A customer name with a comma and quotes exercises CSV quoting: the field is quoted and each
    // inner quote doubled.
    gInvHeader.strCustCmpnyName = QStringLiteral("Oak, Pine & \"Sons\"");
    gPayments = {payment(QStringLiteral("3/20/2011"), 100, QStringLiteral("Cash")),
                 payment(QStringLiteral("4/2/2011"), 40.5, QStringLiteral("Check"), QStringLiteral("1044")),
                 payment(QStringLiteral("4/30/2011"), 9.5, QStringLiteral("Check"))};
    pSaveInvoice();
    const int number = gInvHeader.intInvNumber;
    startInvoice(kEstimate);
    gPayments = {payment(QStringLiteral("2/28/2011"), 75, QStringLiteral("Transfer"), {}, true),
                 payment(QStringLiteral("5/1/2011"), 1, QStringLiteral("Card"))};
    pSaveInvoice();
    const int estimate = gInvHeader.intInvNumber;
    // The notice repeats the invoice's three payments, but the reports below count each payment
    // once.
    fCreatePastDueNotice(number); // repeats the invoice's payments, receives nothing

    // March 31 to April 1 spans whole months. That gives 3/20, 4/2 and 4/30, and leaves out the
    // estimate's 2/28 and 5/1.
    const QList<TrecPaymentReceived> received = fPaymentsReceived(QDate(2011, 3, 31), QDate(2011, 4, 1));
    QCOMPARE(received.size(), 3);
    // With false the report groups by month: April's two checks sum to 40.5 + 9.5 = 50.00 with a
    // count of 2. Each line ends in CRLF.
    QCOMPARE(QString::fromUtf8(fPaymentsCsv(received, false)),
             QStringLiteral("Month,Cash,Check,Card,Transfer,Other,Total,Payments\r\n"
                            "2011-03,100.00,0.00,0.00,0.00,0.00,100.00,1\r\n"
                            "2011-04,0.00,50.00,0.00,0.00,0.00,50.00,2\r\n"));
    const QList<TrecPaymentReceived> all = fPaymentsReceived(QDate(2011, 1, 1), QDate(2011, 12, 1));
    // With true there is one line per payment in date order across documents. An empty reference
    // or a deposit flag that is not set leaves an empty field.
    QCOMPARE(QString::fromUtf8(fPaymentsCsv(all, true)),
             QStringLiteral("Date,Document,Customer,Method,Reference,Deposit,Amount\r\n"
                            "2011-02-28,Estimate %2,Jane Doe,Transfer,,Yes,75.00\r\n"
                            "2011-03-20,Invoice %1,\"Oak, Pine & \"\"Sons\"\"\",Cash,,,100.00\r\n"
                            "2011-04-02,Invoice %1,\"Oak, Pine & \"\"Sons\"\"\",Check,1044,,40.50\r\n"
                            "2011-04-30,Invoice %1,\"Oak, Pine & \"\"Sons\"\"\",Check,,,9.50\r\n"
                            "2011-05-01,Estimate %2,Jane Doe,Card,,,1.00\r\n")
                 .arg(number)
                 .arg(estimate));
}

// Every row uses a 2,000.00 total. An empty question means no warning. The limit is the smaller of
// percent of the total and the amount, and a value of 0 sets no limit.
void TestPayments::depositLimitAsksOnlyBeyondIt_data() {
    QTest::addColumn<bool>("on");
    QTest::addColumn<int>("percent");
    QTest::addColumn<double>("amount");
    QTest::addColumn<double>("deposit");
    QTest::addColumn<QString>("question");
    // Total of every case: 2,000.00.
    QTest::newRow("off") << false << 10 << 100.0 << 1500.0 << "";
    // 10 % of 2,000 is 200; a deposit of exactly 200.00 is allowed, and 200.01 asks.
    QTest::newRow("at the percentage") << true << 10 << 0.0 << 200.0 << "";
    QTest::newRow("a cent over the percentage")
        << true << 10 << 0.0 << 200.01
        << "The deposit asked, $200.01, is more than the deposit limit of $200.00 (10 % of the total) set on "
           "the company window. Keep this deposit?";
    // 33 % is 660, so the 500 amount is the limit. The message then omits the percentage part.
    QTest::newRow("the amount is the smaller")
        << true << 33 << 500.0 << 600.0
        << "The deposit asked, $600.00, is more than the deposit limit of $500.00 set on the company window. "
           "Keep this deposit?";
    // 10 % is 200, below the 1000 amount, so 600 is measured against 200.
    QTest::newRow("the percentage is the smaller")
        << true << 10 << 1000.0 << 600.0
        << "The deposit asked, $600.00, is more than the deposit limit of $200.00 (10 % of the total) set on "
           "the company window. Keep this deposit?";
    // On with both limits at zero, even 1900 asks nothing.
    QTest::newRow("on without limits") << true << 0 << 0.0 << 1900.0 << "";
}

void TestPayments::depositLimitAsksOnlyBeyondIt() {
    const TrecPaymentSettings settings{FETCH(bool, on), FETCH(int, percent), FETCH(double, amount)};
    // The total is passed as 2000 for every row.
    QCOMPARE(fDepositLimitQuestion(FETCH(double, deposit), 2000, settings), FETCH(QString, question));
}

void TestPayments::paymentSettingsAreStoredWithTheCompany() {
    // A new file starts with the default settings, which are off.
    QCOMPARE(gPaymentSettings, TrecPaymentSettings()); // off in a new file
    TrecCompanySettings settings = fLoadCompanySettings();
    settings.payments = {true, 25, 1000};
    pSaveCompanySettings(settings);
    // Saving updates gPaymentSettings at once, and a fresh load from the file returns the same
    // values.
    QCOMPARE(gPaymentSettings, (TrecPaymentSettings{true, 25, 1000}));
    QCOMPARE(fLoadCompanySettings().payments, (TrecPaymentSettings{true, 25, 1000}));
    // Out of its limits nothing is stored.
    const QString before = TTestDataFolder::dumpDatabase();
    // 101 percent is refused with EConvertError, and the unchanged dump shows nothing was written.
    settings.payments.depositLimitPercent = 101;
    QVERIFY_THROWS_EXCEPTION(EConvertError, pSaveCompanySettings(settings));
    QCOMPARE(TTestDataFolder::dumpDatabase(), before);
    // A file edited elsewhere: read as no limit rather than a warning on every deposit.
    TTestDataFolder::exec(QStringLiteral("UPDATE tblPaymentSettings SET dbDepLimitAmount = -4"));
    // A negative stored amount is read back as the whole default settings, not just the amount
    // cleared.
    QCOMPARE(fLoadCompanySettings().payments, TrecPaymentSettings());
}

PAINTER_CORE_TEST_MAIN(TestPayments)
#include "tst_payments.moc"
