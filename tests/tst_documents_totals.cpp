// Totals, taxes, amounts owed and the money texts of a document.
#include "tst_documents_support.h"
#include "unitCompanyData.h"
#include "unitPainterData.h"
#include "unitTaxAndTotals.h"

#include <memory>

// Exercises pCalculateTotals and Curr through shared globals. Each test sets fields of gInvHeader,
// gCmpnyInvData and lstvwInvoiceData, runs one pass, then reads gLaborTotals, gMaterialTotals and
// the texts in gPrintData.
class TestDocumentsTotals : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void currencyText_data();
    void currencyText();
    void taxes_data();
    void taxes();
    void paidOrDeposit_data();
    void paidOrDeposit();
    void paidInFullShowsTheAmountPaid();
    void sheetsAccumulateWithoutRounding();
    void failedPassChangesNothing_data();
    void failedPassChangesNothing();

private:
    // Created once in initTestCase and kept for the whole run, so every test function works
    // against the same folder.
    std::unique_ptr<TTestDataFolder> mFolder;
};

void TestDocumentsTotals::initTestCase() {
    mFolder = std::make_unique<TTestDataFolder>(true);
}

// The tax example: rates 0.0123 and 0.05, both chosen, one sheet of 291.96 + 104.96.
void TestDocumentsTotals::init() {
    // Runs before every data row, so header changes made by one row (tax exempt, paid amounts,
    // document kind) do not carry into the next.
    pStartDocument(kInvoice);
    gInvHeader.dbTaxRate1 = 0.0123;
    gInvHeader.dbTaxRate2 = 0.05;
    gInvHeader.dbTaxRate3 = 0.5; // a rate that is not chosen must not count
    gInvHeader.strUseTax1 = true;
    gInvHeader.strUseTax2 = true;
    // One bedroom sheet with labour 291.96 and material 104.96 gives a subtotal of 396.92, which
    // every expected amount below is built on.
    lstvwInvoiceData = {fBedroom()};
}

void TestDocumentsTotals::cleanup() {
    // gTaxOn is a company setting that taxes() changes per row. It goes back to 0, the
    // labour-and-material case, so later tests see the taxes set up by init.
    gCmpnyInvData.gTaxOn = 0;
}

void TestDocumentsTotals::currencyText_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    // This is the owed amount of the tax example: 421.648116 rounds to 421.65 at the cent.
    QTest::newRow("four decimals shown with two") << 421.648116 << "$421.65";
    QTest::newRow("zero") << 0.0 << "$0.00";
    QTest::newRow("thousands") << 1234.5 << "$1,234.50";
    // Negative amounts are written in parentheses instead of with a minus sign.
    QTest::newRow("negative") << -15.0 << "($15.00)";
    // 2.675 is 2.67499999... in binary; the four-decimal amount is 2.6750 and shows as 2.68.
    QTest::newRow("half cent from the four-decimal amount") << 2.675 << "$2.68";
    // The half cent rounds away from zero below zero too: 0.125 becomes 0.13, kept inside the
    // parentheses.
    QTest::newRow("half cent below zero") << -0.125 << "($0.13)";
    // Once rounded to the cent the value is zero, and zero is shown without parentheses.
    QTest::newRow("rounds to zero without a sign") << -0.00004 << "$0.00";
    // Ten-thousandths of these no longer fit 64 bits; the amount still shows as it is.
    QTest::newRow("a trillion") << 1e12 << "$1,000,000,000,000.00";
    // The 64-bit limit is 2^63−1 ten-thousandths, about 922.3 trillion. 1e12 stays under it, while
    // 1e15 and -4.5e18 are over it.
    QTest::newRow("above 922 trillion") << 1e15 << "$1,000,000,000,000,000.00";
    QTest::newRow("far above") << -4.5e18 << "($4,500,000,000,000,000,000.00)";
}

void TestDocumentsTotals::currencyText() {
    QFETCH(double, value);
    QFETCH(QString, text);
    // Curr returns the whole text, currency sign and thousands grouping included, so a row fails
    // on any difference in form.
    QCOMPARE(Curr(value), text);
    // Not a number is never shown as an amount.
    QVERIFY_THROWS_EXCEPTION(EConvertError, Curr(std::nan("")));
}

void TestDocumentsTotals::taxes_data() {
    // taxOn picks what is taxed: 0 taxes labour and material, 1 labour only, 2 material only, and
    // any other value, such as 3, taxes nothing.
    QTest::addColumn<int>("taxOn");
    QTest::addColumn<bool>("exempt");
    QTest::addColumn<double>("laborTax1");
    QTest::addColumn<double>("laborTax2");
    QTest::addColumn<double>("materialTax1");
    QTest::addColumn<double>("materialTax2");
    QTest::addColumn<QString>("taxText");
    QTest::addColumn<double>("owed");
    QTest::addColumn<QString>("totalText");
    QTest::newRow("labour and material")
        << 0 << false << 3.591108 << 14.598 << 1.291008 << 5.248 << "$24.73" << 421.648116 << "$421.65";
    // 3.591108 + 14.598 = 18.189108 in tax, so 396.92 + 18.189108 = 415.109108 owed.
    QTest::newRow("labour only") << 1 << false << 3.591108 << 14.598 << 0.0 << 0.0 << "$18.19" << 415.109108
                                 << "$415.11";
    // 1.291008 + 5.248 = 6.539008 in tax, shown as $6.54, and 403.459008 owed.
    QTest::newRow("material only") << 2 << false << 0.0 << 0.0 << 1.291008 << 5.248 << "$6.54" << 403.459008
                                   << "$403.46";
    QTest::newRow("unknown setting taxes nothing")
        << 3 << false << 0.0 << 0.0 << 0.0 << 0.0 << "$0.00" << 396.92 << "$396.92";
    // An exempt customer zeroes every tax even though taxOn 0 would tax both parts.
    QTest::newRow("tax exempt") << 0 << true << 0.0 << 0.0 << 0.0 << 0.0 << "$0.00" << 396.92 << "$396.92";
}

void TestDocumentsTotals::taxes() {
    QFETCH(int, taxOn);
    QFETCH(bool, exempt);
    QFETCH(double, laborTax1);
    QFETCH(double, laborTax2);
    QFETCH(double, materialTax1);
    QFETCH(double, materialTax2);
    QFETCH(QString, taxText);
    QFETCH(double, owed);
    QFETCH(QString, totalText);
    // Both are set before the pass because pCalculateTotals reads them when it works out the
    // taxes; cleanup restores gTaxOn.
    gCmpnyInvData.gTaxOn = taxOn;
    gInvHeader.strCustTaxExempt = exempt;
    pCalculateTotals();
    // Slot 0 of each totals array holds the untaxed sum and slots 1 and 2 the taxes at rates 1 and
    // 2. Slot 3 belongs to the third rate, which init sets to 0.5 but never chooses.
    QVERIFY(fNear(gLaborTotals[0], 291.96));
    QVERIFY(fNear(gMaterialTotals[0], 104.96));
    QVERIFY(fNear(gLaborTotals[1], laborTax1));
    QVERIFY(fNear(gLaborTotals[2], laborTax2));
    QCOMPARE(gLaborTotals[3], 0.0);
    QVERIFY(fNear(gMaterialTotals[1], materialTax1));
    QVERIFY(fNear(gMaterialTotals[2], materialTax2));
    QCOMPARE(gMaterialTotals[3], 0.0);
    QCOMPARE(gPrintData.strTaxTotal, taxText);
    // dbInvTotal keeps the unrounded amount (421.648116 in the first row), so it is compared with
    // a tolerance while the texts are compared exactly.
    QVERIFY(fNear(gInvHeader.dbInvTotal, owed));
    QCOMPARE(gPrintData.strTotal, totalText);
    QCOMPARE(gInvHeader.strInvTotal, totalText);
    // The subtotal is the same in every row: taxes never enter it, and no discount is given.
    QCOMPARE(gPrintData.strSubTotal, QStringLiteral("$396.92"));
    QCOMPARE(gPrintData.strDiscount, QStringLiteral("$0.00"));
}

void TestDocumentsTotals::paidOrDeposit_data() {
    // Kinds fall into two groups. Estimates, work orders and change orders show the deposit and
    // leave the amount owed alone; invoices, credits, past dues and unknown kinds show the amount
    // paid and subtract it.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<double>("deposit");
    QTest::addColumn<double>("paid");
    QTest::addColumn<QString>("paidText");
    QTest::addColumn<QString>("totalText");
    // Without taxes the bedroom owes 396.92.
    QTest::newRow("estimate asks a deposit, owed unchanged") << kEstimate << 100.0 << 0.0 << "$100.00"
                                                             << "$396.92";
    // Matching the kind ignores case, so the upper-case name still counts as a work order.
    QTest::newRow("work order, any case") << "WORK ORDER" << 50.0 << 0.0 << "$50.00"
                                          << "$396.92";
    QTest::newRow("change order") << kChangeOrder << 25.0 << 0.0 << "$25.00"
                                  << "$396.92";
    QTest::newRow("invoice subtracts the amount paid") << kInvoice << 100.0 << 100.0 << "$100.00"
                                                       << "$296.92";
    // 396.92 − 96.92 = 300.00.
    QTest::newRow("credit") << kCredit << 0.0 << 96.92 << "$96.92"
                            << "$300.00";
    QTest::newRow("past due") << kPastDue << 0.0 << 10.0 << "$10.00"
                              << "$386.92";
    // The deposit of 70 is ignored for this kind and only the 30 paid comes off: 396.92 − 30 =
    // 366.92.
    QTest::newRow("unknown kind counts payments") << "Receipt" << 70.0 << 30.0 << "$30.00"
                                                  << "$366.92";
}

void TestDocumentsTotals::paidOrDeposit() {
    QFETCH(QString, kind);
    QFETCH(double, deposit);
    QFETCH(double, paid);
    QFETCH(QString, paidText);
    QFETCH(QString, totalText);
    gInvHeader.strInvName = kind;
    // Both taxes are off, so the amount owed before payments is the subtotal 396.92.
    gInvHeader.strUseTax1 = gInvHeader.strUseTax2 = false;
    gInvHeader.dbDepositAmount = deposit;
    gInvHeader.dbPaidAmount = paid;
    pCalculateTotals();
    QCOMPARE(gPrintData.strPaidDeposit, paidText);
    QCOMPARE(gPrintData.strTotal, totalText);
}

// With init's taxes the total is 421.648116. Paid in full shows 400.00, which is that total less
// the 21.648116 put in dbPaidAmount.
void TestDocumentsTotals::paidInFullShowsTheAmountPaid() {
    gInvHeader.strPaidInFull = true;
    gInvHeader.dbPaidAmount = 21.648116;
    pCalculateTotals();
    QCOMPARE(gPrintData.strTotal, QStringLiteral("Paid In Full"));
    QCOMPARE(gPrintData.strPaidDeposit, QStringLiteral("$400.00"));
    // Lists of saved documents show the amount, not the words.
    QCOMPARE(gInvHeader.strInvTotal, QStringLiteral("$400.00"));
}

void TestDocumentsTotals::sheetsAccumulateWithoutRounding() {
    // Three sheets of 0.333 each: rounding per sheet would show 0.99 (three times 0.33).
    gInvHeader.strUseTax1 = gInvHeader.strUseTax2 = false;
    const TrecWorkSheet third =
        fSheet(QStringLiteral("Touch-up"), {{wsExtraChargesLabor, QStringLiteral("0.3333")}});
    lstvwInvoiceData = {third, third, third};
    pCalculateTotals();
    // 0.3333 × 3 = 0.9999, which rounds to $1.00 only because the sum keeps four decimals.
    QCOMPARE(gPrintData.strTotal, QStringLiteral("$1.00"));
    // The sheet's own total is written back with four decimals, not rounded to cents.
    QCOMPARE(lstvwInvoiceData[1][wsAreaTotal], QStringLiteral("0.3333"));
}

void TestDocumentsTotals::failedPassChangesNothing_data() {
    // Each row puts text that cannot be converted at one field position of a sheet: a lone decimal
    // separator, a word for a count, or a word for a flag.
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("text");
    QTest::newRow("extra charge that is only a separator") << int(wsExtraChargesLabor) << ".";
    QTest::newRow("count that is no number") << int(wsNumOfDoors) << "two";
    QTest::newRow("flag that is no boolean") << int(wsMask) << "yes";
}

void TestDocumentsTotals::failedPassChangesNothing() {
    QFETCH(int, position);
    QFETCH(QString, text);
    pCalculateTotals();
    // Snapshot after a good pass; the failing pass below must leave exactly this state.
    const QList<TrecWorkSheet> sheetsBefore = lstvwInvoiceData;
    const TTotals laborBefore = gLaborTotals;
    const QString totalBefore = gPrintData.strTotal;

    // A second sheet with the bad value; the first one would have been priced already.
    TrecWorkSheet bad = fOutsideWall();
    // The sheet's fields are indexed by position, so the row's position picks which field gets the
    // bad text.
    bad[position] = text;
    lstvwInvoiceData << bad;
    // The conversion error must reach the caller rather than be swallowed.
    QVERIFY_THROWS_EXCEPTION(EConvertError, pCalculateTotals());
    // The bad sheet is taken off again so the list can be compared with the snapshot. The first
    // sheet must keep nothing the failed pass wrote into it.
    lstvwInvoiceData.removeLast();
    QCOMPARE(lstvwInvoiceData, sheetsBefore);
    // Totals and texts must still be those of the good pass, so a failing pass publishes nothing.
    QCOMPARE(gLaborTotals, laborBefore);
    QCOMPARE(gPrintData.strTotal, totalBefore);
}

PAINTER_CORE_TEST_MAIN(TestDocumentsTotals)
#include "tst_documents_totals.moc"
