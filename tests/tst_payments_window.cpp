// The payments of a document as the contractor records them: one by one in the paid/deposit window,
// by mouse, keyboard and accessible action, with the questions a payment beyond the balance, a settled
// invoice and a deposit beyond the company's limit ask.
#include "tst_documents_support.h"
#include "unitCompanyData.h"
#include "unitPayments.h"
#include "unitShowMessageBox.h"
#include "unitTaxAndTotals.h"
#include "unitfrmCompanyInfo.h"
#include "unitfrmPaidAndDeposit.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <cmath>
#include <memory>

// Qt Test fixture for the paid/deposit window and the company's deposit limit. Qt Test runs each
// private slot as a test, with init before each one and cleanup after it.
class TestPaymentsWindow : public QObject {
    Q_OBJECT
private slots:
    // Gives each test a fresh data folder. It also turns the message-box seam on with no queued
    // answers, so each question is answered from the test's own queue instead of being shown.
    void init();
    // Fails the test if an answer it queued was never asked for, which catches a question the
    // window stopped asking. It then drops the data folder.
    void cleanup();

    void paymentsAreAddedChangedAndRemoved();
    void keyboardAndScreenReaderReachEveryPayment();
    void aDepositReceivedIsKeptWithTheEstimate();
    void aFieldAtItsLimitShowsWhole();
    void theCompanySetsTheDepositLimit();

private:
    // An invoice of two sheets, saved, with nothing paid.
    void startInvoice(const QString& kind = kInvoice);
    // Owns the data folder of the running test; it is replaced in init and released in cleanup.
    std::unique_ptr<TTestDataFolder> mFolder;
};

namespace {
// Flattens lvwPayments into one string per row, with cells joined by '|', so a whole row compares
// at once. An empty cell leaves two bars together, as in "3/18/2011|Cash||$50.50".
QStringList rows(const QWidget* w) {
    QStringList out;
    auto* list = control<QTreeWidget>(w, "lvwPayments");
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QStringList cells;
        for (int c = 0; c < list->columnCount(); ++c)
            cells << list->topLevelItem(i)->text(c);
        out << cells.join(QLatin1Char('|'));
    }
    return out;
}

// Fills the payment fields of the window, parsing the date as M/d/yyyy. The amount and reference
// boxes are cleared and typed into key by key, so a box's own length limit cuts what is typed, as
// aFieldAtItsLimitShowsWhole expects.
void enter(const QWidget* w, const QString& date, const QString& amount, const QString& method,
           const QString& reference) {
    control<QDateEdit>(w, "dtpPayDate")->setDate(QDate::fromString(date, QStringLiteral("M/d/yyyy")));
    auto* amountBox = control<QLineEdit>(w, "txtPayAmount");
    amountBox->clear();
    QTest::keyClicks(amountBox, amount);
    control<QComboBox>(w, "cmbPayMethod")->setCurrentText(method);
    auto* referenceBox = control<QLineEdit>(w, "txtPayReference");
    referenceBox->clear();
    QTest::keyClicks(referenceBox, reference);
}

// A left click on the named push button, as a user presses it.
void press(const QWidget* w, const char* name) {
    QTest::mouseClick(control<QPushButton>(w, name), Qt::LeftButton);
}
} // namespace

void TestPaymentsWindow::init() {
    mFolder = std::make_unique<TTestDataFolder>(true);
    MessageBoxSeam::enable();
    MessageBoxSeam::clear();
}

void TestPaymentsWindow::cleanup() {
    pCheckNoAnswersLeft();
    mFolder.reset();
}

// Leaves gInvHeader holding the saved document's totals; every balance the tests expect is
// computed from gInvHeader.dbInvTotal after this call.
void TestPaymentsWindow::startInvoice(const QString& kind) {
    pStartDocument(kind);
    lstvwInvoiceData = {fBedroom(), fOutsideWall()};
    pCalculateTotals();
    pSaveInvoice();
}

void TestPaymentsWindow::paymentsAreAddedChangedAndRemoved() {
    startInvoice();
    // Read before any payment, so each expected balance is the total minus what the test has paid,
    // e.g. total - 250.5 after the 200 and 50.5 payments.
    const double total = gInvHeader.dbInvTotal;
    auto w = fShowWindow<TfrmPaidAndDeposit>();
    QCOMPARE(w->windowTitle(), QStringLiteral("Amount Paid"));
    // On an invoice the paid field only shows the sum of the payments; on an estimate it is
    // editable for the deposit asked.
    QVERIFY(control<QLineEdit>(w.get(), "txtPaidAndDeposit")->isReadOnly());
    QCOMPARE(rows(w.get()), QStringList());

    enter(w.get(), QStringLiteral("3/20/2011"), QStringLiteral("200"), QStringLiteral("Check"),
          QStringLiteral("1044"));
    press(w.get(), "btnAddPayment");
    enter(w.get(), QStringLiteral("3/18/2011"), QStringLiteral("50.5"), QStringLiteral("Cash"), {});
    press(w.get(), "btnAddPayment");
    // The cash payment is entered second but listed first, ordered by date; 50.5 shows as $50.50.
    QCOMPARE(rows(w.get()), QStringList({"3/18/2011|Cash||$50.50", "3/20/2011|Check|1044|$200.00"}));
    // 200 + 50.5, shown as a plain number rather than as currency.
    QCOMPARE(control<QLineEdit>(w.get(), "txtPaidAndDeposit")->text(), QStringLiteral("250.5"));
    QCOMPARE(control<QLineEdit>(w.get(), "txtInvTotal")->text(), Curr(total - 250.5));

    // More than is owed: asked, and kept only on Yes.
    enter(w.get(), QStringLiteral("3/21/2011"), QStringLiteral("5000"), QStringLiteral("Card"), {});
    // The answer is queued before the press because the question is asked while the click is
    // handled.
    MessageBoxSeam::queueAnswer(QMessageBox::No);
    press(w.get(), "btnAddPayment");
    QCOMPARE(MessageBoxSeam::lastShown(),
             QStringLiteral("Question: The payment of $5,000.00 is more than the balance of %1. Keep it?")
                 .arg(Curr(total - 250.5)));
    QCOMPARE(rows(w.get()).size(), 2);

    // The cheque was for 150: chosen, changed.
    control<QTreeWidget>(w.get(), "lvwPayments")
        ->setCurrentItem(control<QTreeWidget>(w.get(), "lvwPayments")->topLevelItem(1));
    QCOMPARE(control<QLineEdit>(w.get(), "txtPayReference")->text(), QStringLiteral("1044"));
    auto* amount = control<QLineEdit>(w.get(), "txtPayAmount");
    amount->clear();
    QTest::keyClicks(amount, QStringLiteral("150"));
    press(w.get(), "btnChangePayment");
    QCOMPARE(rows(w.get()), QStringList({"3/18/2011|Cash||$50.50", "3/20/2011|Check|1044|$150.00"}));

    // The cash was never paid.
    control<QTreeWidget>(w.get(), "lvwPayments")
        ->setCurrentItem(control<QTreeWidget>(w.get(), "lvwPayments")->topLevelItem(0));
    // Yes answers the removal's confirmation. If no question came, the answer would stay queued
    // and cleanup would fail.
    MessageBoxSeam::queueAnswer(QMessageBox::Yes);
    press(w.get(), "btnRemovePayment");
    QCOMPARE(rows(w.get()), QStringList({"3/20/2011|Check|1044|$150.00"}));

    // The rest settles the invoice: Paid In Full is offered.
    const QString rest = QString::number(total - 150, 'f', 2);
    enter(w.get(), QStringLiteral("4/2/2011"), rest, QStringLiteral("Transfer"), QStringLiteral("ACH 77"));
    MessageBoxSeam::queueAnswer(QMessageBox::Yes);
    press(w.get(), "btnAddPayment");
    QCOMPARE(MessageBoxSeam::lastShown(),
             QStringLiteral("Question: The balance of Invoice %1 is 0.00. Mark it Paid In Full?")
                 .arg(gInvHeader.intInvNumber));
    QVERIFY(control<QCheckBox>(w.get(), "ckbxPaidInFull")->isChecked());
    QCOMPARE(control<QLineEdit>(w.get(), "txtInvTotal")->text(), QStringLiteral("$0.00"));

    // OK writes the window's payments back to the document's globals and hides the window.
    w->findChild<QAction*>(QStringLiteral("tlbtnOK"))->trigger();
    QVERIFY(!w->isVisible());
    QVERIFY(gChangesMade);
    // The cheque and the transfer remain; the removed cash payment is gone.
    QCOMPARE(gPayments.size(), 2);
    QVERIFY(gInvHeader.strPaidInFull);
    QVERIFY(fNear(gInvHeader.dbPaidAmount, total));
    // Saved, the document holds exactly these.
    pCalculateTotals();
    pSaveInvoice();
    QCOMPARE(TTestDataFolder::scalar(
                 QStringLiteral("SELECT GROUP_CONCAT(strPayMethod||' '||strPayReference, ',') "
                                "FROM (SELECT * FROM tblPayment ORDER BY strPayDate) AS payments")),
             QStringLiteral("Check 1044,Transfer ACH 77"));
}

void TestPaymentsWindow::keyboardAndScreenReaderReachEveryPayment() {
    startInvoice();
    auto w = fShowWindow<TfrmPaidAndDeposit>();
    // Keys reach the focus widget only once the window is active, so the test waits for that
    // before typing.
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    // Enter in the amount adds; so does Space on Add, reached with Tab.
    auto* amount = control<QLineEdit>(w.get(), "txtPayAmount");
    amount->setFocus();
    QTest::keyClicks(amount, QStringLiteral("12"));
    // Return in the amount box adds the payment and empties the box for the next one.
    QTest::keyClick(amount, Qt::Key_Return);
    QCOMPARE(rows(w.get()).size(), 1);
    QCOMPARE(amount->text(), QString());
    QTest::keyClicks(amount, QStringLiteral("8"));
    auto* add = control<QPushButton>(w.get(), "btnAddPayment");
    // At most eight Tabs: if the tab order never reaches Add, the loop still ends and the compare
    // below fails, instead of the test looping forever.
    for (int tab = 0; tab < 8 && QApplication::focusWidget() != add; ++tab)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), add);
    // Space on a focused push button clicks it.
    QTest::keyClick(add, Qt::Key_Space);
    QCOMPARE(rows(w.get()).size(), 2);

    // Every field of a payment is labelled for the screen reader.
    for (const char* name : {"dtpPayDate", "txtPayAmount", "cmbPayMethod", "txtPayReference", "txtPayNote"}) {
        // The widget name is the failure message, so a missing field or an empty accessible name
        // says which field it was.
        QAccessibleInterface* field =
            QAccessible::queryAccessibleInterface(w->findChild<QWidget*>(QLatin1String(name)));
        QVERIFY2(field && !field->text(QAccessible::Name).isEmpty(), name);
    }
    QCOMPARE(QAccessible::queryAccessibleInterface(control<QTreeWidget>(w.get(), "lvwPayments"))
                 ->text(QAccessible::Name),
             QStringLiteral("Payments received"));
    // Remove pressed through its accessible action.
    control<QTreeWidget>(w.get(), "lvwPayments")
        ->setCurrentItem(control<QTreeWidget>(w.get(), "lvwPayments")->topLevelItem(0));
    QAccessibleInterface* remove =
        QAccessible::queryAccessibleInterface(control<QPushButton>(w.get(), "btnRemovePayment"));
    QVERIFY(remove && remove->actionInterface());
    // Answer for the removal confirmation that the accessible press triggers.
    MessageBoxSeam::queueAnswer(QMessageBox::Yes);
    remove->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(rows(w.get()).size(), 1); // the press shows as a click a moment later
}

void TestPaymentsWindow::aDepositReceivedIsKeptWithTheEstimate() {
    startInvoice(kEstimate);
    const double total = gInvHeader.dbInvTotal;
    // Limit on at 25 percent with a zero amount, in the order {on, percent, amount} that
    // theCompanySetsTheDepositLimit saves. It is reset at the end of the test so later tests see
    // the default.
    gPaymentSettings = {true, 25, 0};
    auto w = fShowWindow<TfrmPaidAndDeposit>();
    QCOMPARE(control<QGroupBox>(w.get(), "grpPayments")->title(), QStringLiteral("Deposits received"));
    auto* asked = control<QLineEdit>(w.get(), "txtPaidAndDeposit");
    QVERIFY(!asked->isReadOnly());
    asked->clear();
    // Half the total, twice the 25 percent limit; e.g. a total of 2000 asks "1000.00" against a
    // limit of 500.
    QTest::keyClicks(asked, QString::number(total * 0.5, 'f', 2));
    enter(w.get(), QStringLiteral("3/16/2011"), QStringLiteral("100"), QStringLiteral("Check"),
          QStringLiteral("1201"));
    press(w.get(), "btnAddPayment");
    // Half the total is beyond a limit of a quarter: asked, and on No the window stays for a correction.
    MessageBoxSeam::queueAnswer(QMessageBox::No);
    w->findChild<QAction*>(QStringLiteral("tlbtnOK"))->trigger();
    QVERIFY(w->isVisible());
    QVERIFY2(MessageBoxSeam::lastShown().startsWith(QLatin1String("Question: The deposit asked")),
             qPrintable(MessageBoxSeam::lastShown()));
    MessageBoxSeam::queueAnswer(QMessageBox::Yes);
    w->findChild<QAction*>(QStringLiteral("tlbtnOK"))->trigger();
    QVERIFY(!w->isVisible());
    // Half the total rounded to cents, like the amount typed: a total of 1234.56 gives
    // round(61728) / 100 = 617.28.
    QVERIFY(fNear(gInvHeader.dbDepositAmount, std::round(total * 50) / 100));
    QCOMPARE(gPayments.size(), 1);
    // A payment taken in on an estimate is stored as a deposit.
    QVERIFY(gPayments.first().strPayIsDeposit);
    gPaymentSettings = {};
}

// The longest reference and note a payment takes, and the largest amount, show in the list as typed.
void TestPaymentsWindow::aFieldAtItsLimitShowsWhole() {
    startInvoice();
    auto w = fShowWindow<TfrmPaidAndDeposit>();
    // Five characters past the limit, so the cut is visible.
    const QString reference(kPaymentReferenceLimit + 5, QLatin1Char('W'));
    enter(w.get(), QStringLiteral("12/31/2011"), QStringLiteral("999999999.99"), QStringLiteral("Transfer"),
          reference);
    QCOMPARE(control<QLineEdit>(w.get(), "txtPayReference")->text().size(), kPaymentReferenceLimit);
    MessageBoxSeam::queueAnswer(QMessageBox::Yes); // beyond the balance
    press(w.get(), "btnAddPayment");
    auto* list = control<QTreeWidget>(w.get(), "lvwPayments");
    // Column 3 is the amount, formatted as currency with thousands separators.
    QCOMPARE(list->topLevelItem(0)->text(3), QStringLiteral("$999,999,999.99"));
    const QFontMetrics metrics(list->font());
    // The widest amount must fit inside its column with room to spare, measured in the list's own
    // font.
    QVERIFY(metrics.horizontalAdvance(QStringLiteral("$999,999,999.99")) < list->columnWidth(3));
    pGrabForLooking(w.get(), QStringLiteral("payments-window"));
}

// Off in a new file; set on the Invoice page by keys, saved with the company, refused when the amount
// is no amount.
void TestPaymentsWindow::theCompanySetsTheDepositLimit() {
    auto w = fShowWindow<TfrmCompanyInfo>();
    // The deposit limit sits on the Invoice page, reached through its action.
    click(w.get(), "actInvoicePage");
    auto* on = control<QCheckBox>(w.get(), "ckbxDepositLimit");
    auto* percent = control<QSpinBox>(w.get(), "spinDepLimitPercent");
    auto* amount = control<QLineEdit>(w.get(), "txtDepLimitAmount");
    QVERIFY(!on->isChecked());
    // Both limit values stay disabled until the limit is switched on.
    QVERIFY(!percent->isEnabled() && !amount->isEnabled());
    on->setFocus();
    // Space toggles the focused check box, as a keyboard user would.
    QTest::keyClick(on, Qt::Key_Space);
    QVERIFY(percent->isEnabled());
    percent->setFocus();
    // Twenty-five single steps up end at 25, as the saved settings below show.
    for (int i = 0; i < 25; ++i)
        QTest::keyClick(percent, Qt::Key_Up);
    // A lone "." is no number, so Save refuses with the range message and leaves the settings at
    // their default.
    QTest::keyClicks(amount, QStringLiteral("."));
    control<QAction>(w.get(), "actSave")->trigger();
    QCOMPARE(MessageBoxSeam::lastShown(),
             QStringLiteral("Information: Please enter a deposit limit amount from 0 to 999,999.99."));
    QCOMPARE(gPaymentSettings, TrecPaymentSettings());
    amount->clear();
    QTest::keyClicks(amount, QStringLiteral("1500.5"));
    control<QAction>(w.get(), "actSave")->trigger();
    // All three values are kept once the amount is a number.
    QCOMPARE(gPaymentSettings, (TrecPaymentSettings{true, 25, 1500.5}));
    w->close();
    // Shown again as stored.
    w = fShowWindow<TfrmCompanyInfo>();
    // The stored 1500.5 is shown back with two decimals.
    QCOMPARE(control<QLineEdit>(w.get(), "txtDepLimitAmount")->text(), QStringLiteral("1500.50"));
    QCOMPARE(control<QSpinBox>(w.get(), "spinDepLimitPercent")->value(), 25);
    // Restores the default settings for the tests that follow.
    gPaymentSettings = {};
}

PAINTER_TEST_MAIN(TestPaymentsWindow)
#include "tst_payments_window.moc"
