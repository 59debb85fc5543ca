// The payments of a document on paper: their list above the totals with the heading of the money
// received, the paid box's heading by kind, and a long list of the longest fields that continues on the
// next page without anything printing over anything else.
#include "tst_documents_support.h"
#include "tst_print_support.h"
#include "unitModPrintData.h"
#include "unitPayments.h"

#include <QTemporaryDir>

// Registers the payment list with Qt's meta-type system, which QTest::addColumn and QFETCH need
// before a QList<TrecPayment> can be a data column.
Q_DECLARE_METATYPE(QList<TrecPayment>)

namespace {
// Gathers the text of every primitive carrying that item name, page by page and in the order
// fFindAll gives them within a page; the list is empty when no page has the item.
QStringList texts(const TReportPages& pages, const char* item) {
    QStringList found;
    for (const TReportPage& page : pages.pages)
        for (const TPagePrimitive* primitive : page.fFindAll(QLatin1String(item)))
            found << primitive->text;
    return found;
}

bool overlap(const TrecPdfWord& a, const TrecPdfWord& b) {
    // Glyph boxes reach above and below their line: the totals' 14-point lines, a fifth of an inch
    // apart, touch by a hair without printing over each other.
    constexpr double across = 0.01;
    constexpr double down = 0.03;
    // Two words clash only on the same page and only when their boxes cross by more than the
    // tolerances on both axes. For example, a word whose bottom is 1.02 inches and another whose
    // top is 1.00 do not clash, because 1.00 is not below 1.02 - 0.03 = 0.99.
    return a.page == b.page && a.left < b.right - across && b.left < a.right - across &&
           a.top < b.bottom - down && b.top < a.bottom - down;
}
} // namespace

class TestPrintPayments : public QObject {
    Q_OBJECT
private slots:
    // Each data row starts with a printed form rather than a blank one, and with no payments left
    // from the previous row.
    void init() {
        gBlankInvoiceMode = false;
        gPayments.clear();
    }
    // Clears the global list again so tests that follow this class start without these payments.
    void cleanup() { gPayments.clear(); }

    void listAndHeadingsByKind_data();
    void listAndHeadingsByKind();
    void longListOfTheLongestFieldsOnPaper();
};

// Each row gives the document kind, whether it is paid in full, its payments, and the two headings
// expected. Across the rows, a deposit alone is headed "Deposit received", an estimate's paid box
// reads "Deposit Required", and a paid-in-full invoice or one without payments reads "Amount
// Paid".
void TestPrintPayments::listAndHeadingsByKind_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("paidInFull");
    QTest::addColumn<QList<TrecPayment>>("payments");
    QTest::addColumn<QString>("paidHeading");
    QTest::addColumn<QString>("listHeading");
    const TrecPayment deposit =
        payment(QStringLiteral("3/1/2024"), 150, QStringLiteral("Check"), QStringLiteral("No. 881"), true);
    const TrecPayment cash = payment(QStringLiteral("3/20/2024"), 99.5, QStringLiteral("Cash"));
    QTest::newRow("invoice, deposit and payment")
        << kInvoice << false << QList<TrecPayment>{deposit, cash} << "Payments received"
        << "Payments received";
    QTest::newRow("invoice, deposit only")
        << kInvoice << false << QList<TrecPayment>{deposit} << "Deposit received"
        << "Deposit received";
    QTest::newRow("invoice paid in full")
        << kInvoice << true << QList<TrecPayment>{deposit, cash} << "Amount Paid"
        << "Payments received";
    QTest::newRow("credit") << kCredit << false << QList<TrecPayment>{cash} << "Payments received"
                            << "Payments received";
    QTest::newRow("past due") << kPastDue << false << QList<TrecPayment>{deposit, cash} << "Payments received"
                              << "Payments received";
    QTest::newRow("estimate asks for its deposit")
        << kEstimate << false << QList<TrecPayment>{deposit} << "Deposit Required"
        << "Deposit received";
    QTest::newRow("invoice without payments") << kInvoice << false << QList<TrecPayment>{} << "Amount Paid"
                                              << "";
}

void TestPrintPayments::listAndHeadingsByKind() {
    TTestDataFolder folder;
    pStartPrintDocument(FETCH(QString, kind));
    gInvHeader.strPaidInFull = FETCH(bool, paidInFull);
    QFETCH(QList<TrecPayment>, payments);
    gPayments = payments;
    // Totals are recalculated only after the row's kind, paid flag and payments are in place.
    pCalculateTotals();
    const TReportPages pages = modPrintData().fPrintPages({wkDocument});
    QCOMPARE(pages.size(), 1);
    const TReportPage& page = pages.pages.first();
    QCOMPARE(page.fText(QStringLiteral("rvtxtDepositPaidHdng")), FETCH(QString, paidHeading));
    QCOMPARE(page.fText(QStringLiteral("rvtxtPaymentsHdng")), FETCH(QString, listHeading));
    QStringList dates;
    QStringList rows;
    // Builds each expected row as date, method, reference and Curr-formatted amount joined by
    // single spaces, in the order the payments were given.
    for (const TrecPayment& p : payments) {
        dates << p.strPayDate;
        rows << p.strPayDate + QLatin1Char(' ') + p.strPayMethod + QLatin1Char(' ') + p.strPayReference +
                    QLatin1Char(' ') + Curr(p.dbPayAmount);
    }
    QStringList printed;
    const QStringList printedDates = texts(pages, "rvtxtPayDate");
    const QStringList methods = texts(pages, "rvtxtPayMethod");
    const QStringList references = texts(pages, "rvtxtPayReference");
    const QStringList amounts = texts(pages, "rvtxtPayAmount");
    QCOMPARE(printedDates, dates);
    // Dates are compared first so the counts agree. QList::value returns an empty string past the
    // end, so a missing method, reference or amount shows up as a mismatched row rather than an
    // out-of-range read.
    for (qsizetype i = 0; i < printedDates.size(); ++i)
        printed << printedDates.at(i) + QLatin1Char(' ') + methods.value(i) + QLatin1Char(' ') +
                       references.value(i) + QLatin1Char(' ') + amounts.value(i);
    QCOMPARE(printed, rows);
    // The amount column's heading is printed exactly when there is at least one payment.
    QCOMPARE(page.fFind(QStringLiteral("rvtxtPayAmountHdng")) != nullptr, !payments.isEmpty());
    if (payments.isEmpty())
        return;
    // Under the work description and above the footer rule with the totals.
    const TPagePrimitive* heading = page.fFind(QStringLiteral("rvtxtPaymentsHdng"));
    // Starting at 0 means that with no description lines the heading's top only has to be
    // positive.
    double lastDescription = 0;
    for (const TPagePrimitive* line : page.fFindAll(QStringLiteral("rvtxtDescription")))
        lastDescription = std::max(lastDescription, line->rect.bottom());
    QVERIFY(heading->rect.top() > lastDescription);
    const double footer = page.fFind(QStringLiteral("rvrecFooter"))->rect.top();
    // Every amount must end at or above the top of the footer rectangle.
    for (const TPagePrimitive* amount : page.fFindAll(QStringLiteral("rvtxtPayAmount")))
        QVERIFY(amount->rect.bottom() <= footer);

    // A blank form prints none.
    gBlankInvoiceMode = true;
    const TReportPages blank = modPrintData().fPrintPages({wkDocument});
    // The flag is switched back before the check, so a failing QVERIFY does not leave blank-form
    // mode on.
    gBlankInvoiceMode = false;
    QVERIFY(texts(blank, "rvtxtPayDate").isEmpty());
}

void TestPrintPayments::longListOfTheLongestFieldsOnPaper() {
    TTestDataFolder folder;
    pStartPrintDocument(kInvoice);
    // Forty payments with every field at its longest: a 30-character reference and the largest amount.
    const QString reference = QString(kPaymentReferenceLimit, QLatin1Char('W'));
    // Days cycle through 10 to 28, since i % 19 runs 0 to 18; for example, i = 39 gives
    // 12/11/2024. Methods cycle through the list. Each reference is limit - 2 W's followed by the
    // two-digit index, so i = 7 ends in "W07". Every reference is therefore exactly at the limit
    // and different from the others.
    for (int i = 0; i < 40; ++i)
        gPayments << payment(QStringLiteral("12/%1/2024").arg(10 + i % 19), kLargestPayment,
                             fPaymentMethods().at(i % kPaymentMethodCount),
                             reference.left(kPaymentReferenceLimit - 2) +
                                 QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')));
    pCalculateTotals();
    // The temporary directory and the PDF inside it are removed when the test ends.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("payments.pdf"));
    pCreatePDFFile(pdf);
    QVERIFY(QFile::exists(pdf));

    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    QVERIFY(pdftotext.waitForFinished(30000));
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    QVERIFY(text.contains(QStringLiteral("Payments received")));
    // Exactly forty amounts means none is lost or repeated across the page break.
    QCOMPARE(text.count(QStringLiteral("$999,999,999.99")), 40);

    const QList<TrecPdfWord> words = fPdfWords(pdf);
    QVERIFY(fPdfPageCount(words) >= 2);
    // The list continues on the next page, still above the footer rule of every page.
    int onPage2 = 0;
    for (const TrecPdfWord& word : words) {
        if (word.text != QStringLiteral("$999,999,999.99"))
            continue;
        // The bool adds 1 for each amount that lands on page 2.
        onPage2 += word.page == 2;
        // Bounds are in inches from the page's top-left, as fPdfWords converts them; the right
        // edge allows 0.01 inch of slack.
        QVERIFY2(word.bottom < 9.3,
                 qPrintable(QStringLiteral("amount at %1 on page %2").arg(word.bottom).arg(word.page)));
        QVERIFY(word.right <= 8.2 + 0.01);
    }
    QVERIFY(onPage2 > 0);
    // Every reference prints whole, in pieces where it wraps.
    QString references;
    // Wrapped references come back as separate words, so the W runs and short digit pieces are
    // joined in reading order. For example, "WW…W" at a line's end followed by "07" restores
    // "WW…W07".
    for (const TrecPdfWord& word : words)
        if (word.text.startsWith(QLatin1Char('W')) || (word.text.size() <= 2 && word.text.at(0).isDigit()))
            references += word.text;
    for (int i = 0; i < 40; ++i)
        QVERIFY(references.contains(reference.left(kPaymentReferenceLimit - 2) +
                                    QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'))));
    // Nothing prints over anything else.
    QStringList overlaps;
    // Every pair of words is compared once, which is quadratic in the number of words. Each clash
    // is listed with both texts and its page for the failure message.
    for (qsizetype a = 0; a < words.size(); ++a)
        for (qsizetype b = a + 1; b < words.size(); ++b)
            if (overlap(words.at(a), words.at(b)))
                overlaps << QStringLiteral("%1 / %2 on page %3")
                                .arg(words.at(a).text, words.at(b).text)
                                .arg(words.at(a).page);
    QVERIFY2(overlaps.isEmpty(), qPrintable(overlaps.join(QLatin1Char('\n'))));
    // QFile::copy does not overwrite, so a document-payments.pdf already in that folder stays as
    // it is.
    if (const QString look = qEnvironmentVariable("PAINTER_SCREENSHOT_DIR"); !look.isEmpty())
        QFile::copy(pdf, look + QStringLiteral("/document-payments.pdf"));
}

PAINTER_TEST_MAIN(TestPrintPayments)
#include "tst_print_payments.moc"
