// The main window's home view: what it reads (estimates waiting, accepted, work orders, unpaid invoices
// by age, this month's sales and tax, the next activities), the answers to estimates and how they go
// with their documents, every row action through the real main window, the refresh after changes, and
// older files carried forward.
#include "TestSupport.h"
#include "tst_documents_support.h"
#include "unitAppInfo.h"
#include "unitClock.h"
#include "unitCompanyData.h"
#include "unitDocumentMail.h"
#include "unitHomePanel.h"
#include "unitHomeView.h"
#include "unitInvoice.h"
#include "unitPayments.h"
#include "unitPlanner.h"
#include "unitSchemaVersion.h"
#include "unitShowMessageBox.h"
#include "unitStartUp.h"
#include "unitTaxAndTotals.h"
#include "unitVariables.h"
#include "unitfrmMain.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDateEdit>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QTreeWidget>
#include <memory>

namespace {
// Every age, month and default answer date in these tests is counted from this day; init fixes the
// program's clock to 9:00 on it.
const QDate kToday(2026, 12, 13);

// A saved document of the kind and date, with the sheets and payments given; returns its number.
int save(const QString& kind, const QString& date, QList<TrecWorkSheet> sheets,
         const QString& company = QString(), QList<TrecPayment> payments = {}) {
    // Fills the shared document globals in order; totals are recalculated only after the sheets
    // and the paid amount are set, so the saved balance is the total less these payments.
    pStartDocument(kind, date);
    gInvHeader.strCustCmpnyName = company;
    lstvwInvoiceData = sheets;
    gPayments = payments;
    // The paid amount is the sum of the given payments, so an empty list saves a fully unpaid
    // document.
    gInvHeader.dbPaidAmount = fPaymentsTotal(payments);
    pCalculateTotals();
    pSaveInvoice();
    // The number is the one the save assigned, read back from the header.
    return gInvHeader.intInvNumber;
}

// "number|age|cents" for each row, in the order listed.
QStringList figures(const QList<TrecHomeDocument>& rows) {
    // Flattens rows so one QCOMPARE checks the order, the age in days and the amount in cents
    // together.
    QStringList out;
    for (const TrecHomeDocument& d : rows)
        out << QStringLiteral("%1|%2|%3").arg(d.intInvNumber).arg(d.ageDays).arg(d.cents);
    return out;
}

// The documents of every kind, age and payment state. Bedroom is 291.96 + 104.96 = 396.92, the outside
// wall 158.70 + 64.50 = 223.20, both 620.12; no taxes unless said.
struct TFixture {
    // Document numbers the tests look up by name; each is filled in the constructor as its
    // document is saved.
    int waitingOld, waitingNew, waitingFuture, accepted, declined;
    int workOrder, changeOrder;
    int inv10, inv30, inv31, inv60, inv61, inv90, inv91, invOld;
    int paidDecember, paidNovember, credit, recurring, blank;

    TFixture() {
        const TrecWorkSheet bed = fBedroom();
        const TrecWorkSheet wall = fOutsideWall();
        // Ages to kToday: 1 September to 13 December is 29 + 31 + 30 + 13 = 103 days.
        waitingOld = save(kEstimate, "9/1/2026", {bed});   // 103 days
        waitingNew = save(kEstimate, "12/1/2026", {wall}); // 12 days
        waitingFuture = save(kEstimate, "12/20/2026", {wall},
                             "A company name long enough to need far more room than "
                             "any list column gives it, Incorporated");
        accepted = save(kEstimate, "11/20/2026", {bed});
        declined = save(kEstimate, "10/5/2026", {bed});
        // Answers are marked after the saves. waitingNew and waitingFuture get none, so they stay
        // waiting with empty answer dates.
        pMarkEstimate(waitingOld, TEstimateAnswer::Sent, QDate(2026, 9, 2));
        pMarkEstimate(accepted, TEstimateAnswer::Accepted, QDate(2026, 12, 1));
        pMarkEstimate(declined, TEstimateAnswer::Declined, QDate(2026, 10, 9));
        // 1 November to 13 December is 29 + 13 = 42 days; the total is the full 620.12 of both
        // sheets.
        workOrder = save(kWorkOrder, "11/1/2026", {bed, wall}); // 42 days
        changeOrder = save(kChangeOrder, "12/10/2026", {bed});  // 3 days
        // Balance 396.92 - 100 = 296.92, the 29692 cents the read expects.
        inv10 = save(kInvoice, "12/3/2026", {bed}, "Smith Decorating", {payment("12/5/2026", 100)});
        inv30 = save(kInvoice, "11/13/2026", {wall});
        // Two payments bring 396.92 down to 396.92 - 50.50 - 46.42 = 300.00.
        inv31 = save(kInvoice, "11/12/2026", {bed}, {},
                     {payment("11/20/2026", 50.5), payment("12/1/2026", 46.42)});
        // 14 October is exactly 60 days before kToday: the last day of the 31–60 group.
        inv60 = save(kInvoice, "10/14/2026", {wall});
        // 13 October is 61 days old, so it falls into the 61–90 group with the whole 620.12
        // unpaid.
        inv61 = save(kInvoice, "10/13/2026", {bed, wall});
        inv90 = save(kInvoice, "9/14/2026", {bed});
        // Balance 223.20 - 23.20 = 200.00, aged 91 days: the first day over 90.
        inv91 = save(kInvoice, "9/13/2026", {wall}, {}, {payment("9/30/2026", 23.2)});
        // 5 January 2025 to 13 December 2026 is 365 + 342 = 707 days.
        invOld = save(kInvoice, "1/5/2025", {bed});
        // December's ledger: a paid invoice with tax 1 at 5 % (14.598 + 5.248 = 19.846) less a credit.
        pStartDocument(kInvoice, "12/2/2026");
        lstvwInvoiceData = {bed};
        gInvHeader.strUseTax1 = true;
        gInvHeader.dbTaxRate1 = 0.05;
        // Marked paid in full with no payment rows, so it is absent from every unpaid group the
        // test expects.
        gInvHeader.strPaidInFull = true;
        pCalculateTotals();
        pSaveInvoice();
        paidDecember = gInvHeader.intInvNumber;
        // Also paid in full, but dated in November, so December's ledger leaves it out.
        pStartDocument(kInvoice, "11/20/2026");
        lstvwInvoiceData = {bed};
        gInvHeader.strPaidInFull = true;
        pCalculateTotals();
        pSaveInvoice();
        paidNovember = gInvHeader.intInvNumber;
        // The credit of 223.20 is subtracted from December's sales in the expected 17372 cents.
        credit = save(kCredit, "12/5/2026", {wall});
        recurring = save(kInvoice, "12/1/2026", {bed});
        // The recurring invoice is unpaid yet appears in no unpaid group the tests expect.
        pSetRecurring(recurring, true);
        // A blank-form document with no sheets; none of the expected lists contain it.
        blank = save(kInvoice, kBlankFormDate, {});
        // A past-due notice made from invOld; the unpaid groups still list invOld and not the
        // notice.
        fCreatePastDueNotice(invOld);
    }
};

// Turns the fixed-size array of group totals into a QList, so QCOMPARE can print both sides on a
// mismatch.
QList<qint64> cents(const std::array<qint64, kHomeAgeGroups>& groups) {
    return QList<qint64>(groups.begin(), groups.end());
}

QTreeView* list(const QWidget* w, const char* name) {
    return control<QTreeView>(w, name);
}

// The numbers a list shows, in order (the unpaid list: group titles, then its invoices).
QStringList shown(const QTreeView* view) {
    // Walks only one level of children, which is enough for the unpaid list's groups and invoices.
    QStringList out;
    const QAbstractItemModel* model = view->model();
    for (int r = 0; r < model->rowCount(); ++r) {
        const QModelIndex row = model->index(r, 0);
        out << row.data().toString();
        for (int c = 0; c < model->rowCount(row); ++c)
            out << QStringLiteral("  ") + model->index(c, 0, row).data().toString();
    }
    return out;
}

// Puts the keyboard on the document's row of the list.
void goToRow(QTreeView* view, int number) {
    // Focus first, so the key clicks reach the list; Home puts the current row on the first row.
    view->setFocus();
    QTest::keyClick(view, Qt::Key_Home);
    const QAbstractItemModel* model = view->model();
    // Moves down at most 200 times while comparing column 0 of the current row with the number,
    // then fails the test with the list's name.
    for (int i = 0; i < 200; ++i) {
        if (view->currentIndex().siblingAtColumn(0).data().toString() == QString::number(number))
            return;
        QTest::keyClick(view, Qt::Key_Down);
    }
    QFAIL(qPrintable(QStringLiteral("document %1 is not in %2").arg(number).arg(view->objectName())));
    Q_UNUSED(model);
}

QString answerText(int number) {
    // Four fields in a fixed order: sent, accepted, declined and follow-up. An unset date gives an
    // empty field, so "|12/1/2026||" means accepted only.
    const TrecEstimateAnswer a = fEstimateAnswer(number);
    return QStringList{a.strSentDate, a.strAcceptedDate, a.strDeclinedDate, a.strFollowUpDate}.join(
        QLatin1Char('|'));
}

// Waits until the view shows what its reads found.
void settle(const TfrmMain& w) {
    // QTRY_VERIFY keeps the event loop running and polls until the panel no longer reports a read
    // in progress. Without it, the checks could run against the lists from before the last
    // refresh.
    QTRY_VERIFY(!w.homePanel()->fReading());
}

// Runs check on the next modal dialog once it shows.
void onNextModal(std::function<void(QWidget*)> check) {
    // A zero-delay timer only fires once an event loop runs; the dialog's own modal loop runs it,
    // so check sees the open dialog. A missing modal fails QVERIFY inside the lambda.
    QTimer::singleShot(0, [check] {
        QWidget* modal = QApplication::activeModalWidget();
        QVERIFY(modal);
        check(modal);
    });
}
} // namespace

class TestHomeView : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void readsWhatNeedsDoing();
    void answersGoWithTheirEstimate();
    void olderFilesKeepEveryFigure();

    void theWindowShowsTheSections();
    void rowActionsFromTheKeyboard_data();
    void rowActionsFromTheKeyboard();
    void paymentAndOpeningFromARow();
    void sendByEmailFromARow_data();
    void sendByEmailFromARow();
    void theViewFollowsEveryChange();
    void keyboardAndScreenReaderReachEveryRowAndAction();
    void editions();

private:
    // A fresh data folder for each test, made in init and removed last in cleanup.
    std::unique_ptr<TTestDataFolder> mFolder;
};

void TestHomeView::init() {
    // Each test starts on a new data folder, with the clock fixed at 9:00 on kToday and message
    // boxes answered from the seam's queue instead of shown.
    mFolder = std::make_unique<TTestDataFolder>(true);
    pSetNowForTest(QDateTime(kToday, QTime(9, 0)));
    MessageBoxSeam::enable();
    MessageBoxSeam::clear();
}

void TestHomeView::cleanup() {
    // Runs before the clock and edition are reset and the folder is freed, so the check still sees
    // the test's own state.
    pCheckNoAnswersLeft();
    pSetNowForTest({});
    pResetTestEdition();
    mFolder.reset();
}

void TestHomeView::readsWhatNeedsDoing() {
    const TFixture f;
    const TrecHomeView view = fReadHomeView(kToday, false);
    // Oldest first; a document dated after today is 0 days old; declined ones are gone.
    QCOMPARE(figures(view.waitingEstimates),
             QStringList({QStringLiteral("%1|103|39692").arg(f.waitingOld),
                          QStringLiteral("%1|12|22320").arg(f.waitingNew),
                          QStringLiteral("%1|0|22320").arg(f.waitingFuture)}));
    // The sent date comes from the Sent mark the fixture gives waitingOld, one day after its
    // document date.
    QCOMPARE(view.waitingEstimates.first().sentDate, QStringLiteral("9/2/2026"));
    // waitingOld was saved without a company name, yet its customer reads Jane Doe.
    QCOMPARE(view.waitingEstimates.first().customer, QStringLiteral("Jane Doe"));
    // The age is counted from the document date of 20 November (23 days), not from the acceptance
    // on 1 December.
    QCOMPARE(figures(view.acceptedEstimates), QStringList{QStringLiteral("%1|23|39692").arg(f.accepted)});
    QCOMPARE(view.acceptedEstimates.first().acceptedDate, QStringLiteral("12/1/2026"));
    // The order is by age, oldest first, as in the other lists.
    QCOMPARE(figures(view.workOrders), QStringList({QStringLiteral("%1|42|62012").arg(f.workOrder),
                                                    QStringLiteral("%1|3|39692").arg(f.changeOrder)}));
    // Balances are the totals less the payments; the groups end on day 30, 60 and 90.
    QCOMPARE(figures(view.unpaid[agUpTo30]), QStringList({QStringLiteral("%1|30|22320").arg(f.inv30),
                                                          QStringLiteral("%1|10|29692").arg(f.inv10)}));
    // Within a group the oldest comes first, so inv10 (10 days) is last, and its company name
    // becomes the customer text.
    QCOMPARE(view.unpaid[agUpTo30].last().customer, QStringLiteral("Smith Decorating"));
    // 60 days stays in the 31–60 group and 31 days starts it: the group edges are inclusive at 30,
    // 60 and 90.
    QCOMPARE(figures(view.unpaid[ag31To60]), QStringList({QStringLiteral("%1|60|22320").arg(f.inv60),
                                                          QStringLiteral("%1|31|30000").arg(f.inv31)}));
    QCOMPARE(figures(view.unpaid[ag61To90]), QStringList({QStringLiteral("%1|90|39692").arg(f.inv90),
                                                          QStringLiteral("%1|61|62012").arg(f.inv61)}));
    QCOMPARE(figures(view.unpaid[agOver90]), QStringList({QStringLiteral("%1|707|39692").arg(f.invOld),
                                                          QStringLiteral("%1|91|20000").arg(f.inv91)}));
    // Group sums: 22320 + 29692 = 52012, 22320 + 30000 = 52320, 39692 + 62012 = 101704 and 39692 +
    // 20000 = 59692.
    QCOMPARE(cents(view.unpaidCents), QList<qint64>({52012, 52320, 101704, 59692}));
    // December: the paid invoice's 396.92 less the credit's 223.20; tax 19.846 shown as 19.85.
    QCOMPARE(view.monthSalesCents, qint64(17372));
    // The tax is rounded to whole cents only here, at 1985.
    QCOMPARE(view.monthTaxCents, qint64(1985));
    // Cents are shown as dollars with a thousands separator: 101704 becomes $1,017.04.
    QCOMPARE(fCentsText(view.unpaidCents[ag61To90]), QStringLiteral("$1,017.04"));
    QVERIFY(view.activities.isEmpty());

    // In the new year the same documents are older and the month has no sales yet.
    const TrecHomeView later = fReadHomeView(QDate(2027, 1, 12), false);
    // No invoice is 30 days old or younger on that date.
    QCOMPARE(figures(later.unpaid[agUpTo30]), QStringList());
    QCOMPARE(figures(later.unpaid[ag31To60]), QStringList({QStringLiteral("%1|60|22320").arg(f.inv30),
                                                           QStringLiteral("%1|40|29692").arg(f.inv10)}));
    // January has no paid invoices or credits, so sales and tax are both zero.
    QCOMPARE(later.monthSalesCents, qint64(0));
    QCOMPARE(later.monthTaxCents, qint64(0));
}

void TestHomeView::answersGoWithTheirEstimate() {
    const TFixture f;
    // Only the accepted date is set, from the fixture's mark.
    QCOMPARE(answerText(f.accepted), QStringLiteral("|12/1/2026||"));
    // Accepted and declined exclude each other; sent and the follow-up stay.
    pMarkEstimate(f.waitingOld, TEstimateAnswer::Accepted, QDate(2026, 12, 10));
    pSetFollowUpDate(f.waitingOld, QDate(2026, 12, 20));
    QCOMPARE(answerText(f.waitingOld), QStringLiteral("9/2/2026|12/10/2026||12/20/2026"));
    // Declining clears the accepted date but keeps the sent and follow-up dates.
    pMarkEstimate(f.waitingOld, TEstimateAnswer::Declined, QDate(2026, 12, 11));
    QCOMPARE(answerText(f.waitingOld), QStringLiteral("9/2/2026||12/11/2026|12/20/2026"));
    // An invalid QDate clears the follow-up date.
    pSetFollowUpDate(f.waitingOld, QDate());
    QCOMPARE(answerText(f.waitingOld), QStringLiteral("9/2/2026||12/11/2026|"));
    // Repeated marks update one answer row per estimate and never add a second.
    QCOMPARE(fCount(QStringLiteral("SELECT COUNT(*) FROM tblEstimateAnswer WHERE intInvNumber = %1")
                        .arg(f.waitingOld)),
             1);

    // A conversion keeps the number, and the answer stays with the document.
    pConvertToWorkOrder(f.accepted);
    QCOMPARE(answerText(f.accepted), QStringLiteral("|12/1/2026||"));
    const TrecHomeView view = fReadHomeView(kToday, false);
    // Once converted, it leaves the accepted list and is counted among the work orders: the
    // fixture's two plus this one make 3.
    QVERIFY(view.acceptedEstimates.isEmpty());
    QCOMPARE(view.workOrders.size(), 3);
    // Further conversions of the same number still leave the answer alone.
    pConvertToInvoice(f.accepted);
    pConvertToCredit(f.accepted);
    QCOMPARE(answerText(f.accepted), QStringLiteral("|12/1/2026||"));
    // Deleting the document deletes its answer; other answers stay.
    pLoadSavedDocument(f.accepted);
    // The document is loaded first because pDeleteInvoice works on the loaded one.
    pDeleteInvoice();
    QCOMPARE(
        fCount(
            QStringLiteral("SELECT COUNT(*) FROM tblEstimateAnswer WHERE intInvNumber = %1").arg(f.accepted)),
        0);
    // The answers of waitingOld and declined remain.
    QCOMPARE(fCount(QStringLiteral("SELECT COUNT(*) FROM tblEstimateAnswer")), 2);
    // An answer needs a date.
    QVERIFY_THROWS_EXCEPTION(EConvertError, pMarkEstimate(f.waitingNew, TEstimateAnswer::Sent, QDate()));
}

// A file of the program before: no answers table and none of the view's indexes. Starting carries it
// forward without changing a row, and the view reads the same figures.
void TestHomeView::olderFilesKeepEveryFigure() {
    const TFixture f;
    // Answers are cleared first so the "before" read has the same data an older file would give.
    TTestDataFolder::exec(QStringLiteral("DELETE FROM tblEstimateAnswer"));
    const TrecHomeView before = fReadHomeView(kToday, false);
    // Takes away the answers table and both indexes, so the file matches one from before they
    // existed.
    TTestDataFolder::exec(QStringLiteral("DROP TABLE tblEstimateAnswer"));
    TTestDataFolder::exec(QStringLiteral("DROP INDEX idxInvHeaderKind"));
    TTestDataFolder::exec(QStringLiteral("DROP INDEX idxPlannerDay"));
    // The file as it was before estimates kept their answers.
    const QList<TrecUpgradeStep>& steps = fUpgradeSteps();
    // Finds the upgrade step that adds the answers table, so the test doesn't depend on its
    // version number.
    const auto answers = std::find_if(steps.begin(), steps.end(), [](const TrecUpgradeStep& step) {
        return step.newTables.contains(QStringLiteral("tblEstimateAnswer"));
    });
    QVERIFY(answers != steps.end());
    // Claims the version just before that step, so starting up must run it and every step after
    // it.
    TTestDataFolder::setSchemaVersion(answers->toVersion - 1);
    // The row dump taken before the upgrade is compared with the one after.
    const QString rows = TTestDataFolder::dumpDatabase();

    // Starting up upgrades the file to the program's current schema version.
    pStartUp();
    QCOMPARE(TTestDataFolder::schemaVersion(), fSchemaVersion());
    QString upgraded = TTestDataFolder::dumpDatabase();
    QVERIFY(upgraded.contains(QStringLiteral("== tblEstimateAnswer\n"), Qt::CaseInsensitive));
    // Apart from the new, empty answers table's heading, the dump must match row for row.
    QCOMPARE(upgraded.remove(QStringLiteral("== tblEstimateAnswer\n"), Qt::CaseInsensitive), rows);
    const QStringList indexes = TTestDataFolder::indexNames();
    // Index names are compared in lower case.
    for (const char* index : {"idxinvheaderkind", "idxplannerday", "idxestimateanswernumber"})
        QVERIFY2(indexes.contains(QLatin1String(index)), index);
    const TrecHomeView after = fReadHomeView(kToday, false);
    // Both reads ran without answers, so every figure must match.
    QCOMPARE(figures(after.waitingEstimates), figures(before.waitingEstimates));
    QCOMPARE(figures(after.workOrders), figures(before.workOrders));
    for (int g = 0; g < kHomeAgeGroups; ++g)
        QCOMPARE(figures(after.unpaid[g]), figures(before.unpaid[g]));
    QCOMPARE(cents(after.unpaidCents), cents(before.unpaidCents));
    QCOMPARE(after.monthSalesCents, before.monthSalesCents);
    // Without answers every estimate waits, the declined one too.
    QCOMPARE(after.waitingEstimates.size(), 5);
    // The upgraded file takes answers.
    pMarkEstimate(f.waitingNew, TEstimateAnswer::Sent, kToday);
    // The recreated table takes a Sent mark dated kToday.
    QCOMPARE(answerText(f.waitingNew), QStringLiteral("12/13/2026|||"));
}

void TestHomeView::theWindowShowsTheSections() {
    const TFixture f;
    TfrmMain w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    settle(w);
    // The window is taken out of any maximized or full-screen state so the resize to 1000 by 700
    // holds.
    w.setWindowState(Qt::WindowNoState);
    w.resize(1000, 700);
    // Lets the resize and layout run before columns and widths are measured.
    QCoreApplication::processEvents();
    // The order matches the read: oldest first, with the future-dated estimate last.
    QCOMPARE(shown(list(&w, "lvwEstimatesWaiting")),
             QStringList({QString::number(f.waitingOld), QString::number(f.waitingNew),
                          QString::number(f.waitingFuture)}));
    QCOMPARE(shown(list(&w, "lvwEstimatesAccepted")), QStringList{QString::number(f.accepted)});
    QCOMPARE(shown(list(&w, "lvwWorkOrders")),
             QStringList({QString::number(f.workOrder), QString::number(f.changeOrder)}));
    // The group titles join their day ranges with this dash character.
    const QChar dash(0x2013);
    // Each group title gives its total and invoice count; the invoices follow as its children,
    // oldest first.
    QCOMPARE(shown(list(&w, "lvwUnpaidInvoices")),
             QStringList({QStringLiteral("0%1%2 days: $520.12 (2 invoices)").arg(dash).arg(30),
                          QStringLiteral("  %1").arg(f.inv30), QStringLiteral("  %1").arg(f.inv10),
                          QStringLiteral("31%1%2 days: $523.20 (2 invoices)").arg(dash).arg(60),
                          QStringLiteral("  %1").arg(f.inv60), QStringLiteral("  %1").arg(f.inv31),
                          QStringLiteral("61%1%2 days: $1,017.04 (2 invoices)").arg(dash).arg(90),
                          QStringLiteral("  %1").arg(f.inv90), QStringLiteral("  %1").arg(f.inv61),
                          QStringLiteral("Over 90 days: $596.92 (2 invoices)"),
                          QStringLiteral("  %1").arg(f.invOld), QStringLiteral("  %1").arg(f.inv91)}));
    // These labels show the month's cents from the read, formatted as dollars.
    QCOMPARE(control<QLabel>(&w, "lblMonthSales")->text(), QStringLiteral("$173.72"));
    QCOMPARE(control<QLabel>(&w, "lblMonthTax")->text(), QStringLiteral("$19.85"));
    // The month named is kToday's.
    QCOMPARE(control<QGroupBox>(&w, "grpThisMonth")->title(),
             QStringLiteral("This month so far: December 2026"));
    // A row shows its figures as the documents show them.
    const QAbstractItemModel* waiting = list(&w, "lvwEstimatesWaiting")->model();
    QStringList first;
    for (int c = 0; c < waiting->columnCount(); ++c)
        first << waiting->index(0, c).data().toString();
    // Columns in order: number, document date, age, customer, total, sent date and follow-up date;
    // waitingOld has no follow-up, so the last is empty.
    QCOMPARE(first, QStringList({QString::number(f.waitingOld), "9/1/2026", "103", "Jane Doe", "$396.92",
                                 "9/2/2026", ""}));
    // The long company name is cut in its column, not widening the window.
    QVERIFY2(w.minimumSizeHint().width() <= 1000, qPrintable(QString::number(w.minimumSizeHint().width())));
    QTreeView* withLongName = list(&w, "lvwEstimatesWaiting");
    // The header's full length must fit in the viewport, so no column reaches past the visible
    // area.
    QVERIFY(withLongName->header()->length() <= withLongName->viewport()->width());
    pGrabForLooking(&w, QStringLiteral("home-view"));
}

void TestHomeView::rowActionsFromTheKeyboard_data() {
    QTest::addColumn<QString>("listName");
    QTest::addColumn<QString>("document"); // a member of the fixture, by name
    QTest::addColumn<int>("key");
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("expected"); // answer dates, or the kind afterwards
    // Each row pairs a list and a fixture member with a shortcut key, the answers queued for its
    // questions, the expected question and the expected result.
    const auto row = [](const char* name, const char* listName, const char* document, int key,
                        QList<int> answers, const char* question, const char* expected) {
        QTest::newRow(name) << listName << document << key << answers << question << expected;
    };
    // Answers are passed as ints and turned into TMessageResult when queued.
    const int yes = QMessageBox::Yes;
    const int no = QMessageBox::No;
    // Sent and accepted marks ask no question and use the answer date field, which the test sets
    // to 11 December.
    row("mark sent", "lvwEstimatesWaiting", "waitingNew", Qt::Key_S, {}, "", "12/11/2026|||");
    row("mark accepted", "lvwEstimatesWaiting", "waitingNew", Qt::Key_A, {}, "", "|12/11/2026||");
    // Declining asks first, naming the estimate and the date; with No the answer stays as it was,
    // with no dates.
    row("mark declined", "lvwEstimatesWaiting", "waitingNew", Qt::Key_D, {yes},
        "Mark Estimate %1 declined on 12/11/2026?", "||12/11/2026|");
    row("declining asked, No", "lvwEstimatesWaiting", "waitingNew", Qt::Key_D, {no},
        "Mark Estimate %1 declined on 12/11/2026?", "|||");
    // Follow-up uses the follow-up date field (18 December) and keeps waitingOld's sent date from
    // the fixture.
    row("follow up", "lvwEstimatesWaiting", "waitingOld", Qt::Key_F, {}, "", "9/2/2026|||12/18/2026");
    row("accepted declined after all", "lvwEstimatesAccepted", "accepted", Qt::Key_D, {yes},
        "Mark Estimate %1 declined on 12/11/2026?", "||12/11/2026|");
    row("to work order", "lvwEstimatesAccepted", "accepted", Qt::Key_W, {yes},
        "Convert Estimate %1 to Work Order?", "Work Order");
    // Cancel leaves the document an Estimate, as No would.
    row("to work order, Cancel", "lvwEstimatesAccepted", "accepted", Qt::Key_W, {int(QMessageBox::Cancel)},
        "Convert Estimate %1 to Work Order?", "Estimate");
    row("accepted to invoice", "lvwEstimatesAccepted", "accepted", Qt::Key_I, {yes},
        "Convert Estimate %1 to Invoice?", "Invoice");
    row("work order to invoice", "lvwWorkOrders", "workOrder", Qt::Key_I, {yes},
        "Convert Work Order %1 to Invoice?", "Invoice");
    row("change order to invoice", "lvwWorkOrders", "changeOrder", Qt::Key_I, {yes},
        "Convert Change Order %1 to Invoice?", "Invoice");
    // The expected value kPastDue selects the branch that looks for a new notice document instead
    // of comparing the kind.
    row("past due notice", "lvwUnpaidInvoices", "inv61", Qt::Key_N, {yes},
        "Create Past Due Notice for Invoice %1", "Past Due");
}

// Each action on the row the keyboard is on, by its shortcut in the list, with its question answered;
// the view shows the outcome at once.
void TestHomeView::rowActionsFromTheKeyboard() {
    QFETCH(QString, listName);
    QFETCH(QString, document);
    QFETCH(int, key);
    QFETCH(QList<int>, answers);
    QFETCH(QString, question);
    QFETCH(QString, expected);
    const TFixture f;
    // Maps the data column's member names to the numbers this fixture saved.
    const std::map<QString, int> numbers{{"waitingNew", f.waitingNew},   {"waitingOld", f.waitingOld},
                                         {"accepted", f.accepted},       {"workOrder", f.workOrder},
                                         {"changeOrder", f.changeOrder}, {"inv61", f.inv61}};
    const int number = numbers.at(document);
    // Taken before the window opens, this is the number a new document such as the past-due notice
    // will get.
    const int nextNumber = fGetInvoiceNumber();
    TfrmMain w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    settle(w);
    // The answer dates are today's and a week on until the user changes them.
    auto* answerDate = control<QDateEdit>(&w, "dtpAnswerDate");
    auto* followUp = control<QDateEdit>(&w, "dtpFollowUpDate");
    // The date fields start on today and a week after today.
    QCOMPARE(answerDate->date(), kToday);
    QCOMPARE(followUp->date(), kToday.addDays(7));
    // Set to dates other than the defaults, so the checks show that the actions use the fields.
    answerDate->setDate(QDate(2026, 12, 11));
    followUp->setDate(QDate(2026, 12, 18));

    QTreeView* view = list(&w, qPrintable(listName));
    goToRow(view, number);
    // Queued before the key press; each question takes the next answer in order.
    for (int answer : answers)
        MessageBoxSeam::queueAnswer(TMessageResult(answer));
    // Each row action's shortcut is the letter with Ctrl+Shift, sent to the list holding the
    // current row.
    QTest::keyClick(view, Qt::Key(key), Qt::ControlModifier | Qt::ShiftModifier);
    settle(w);
    // Actions with no question show no message box at all; otherwise the only one shown is the
    // question with the document's number.
    QCOMPARE(MessageBoxSeam::shown(), question.isEmpty()
                                          ? QStringList()
                                          : QStringList{QStringLiteral("Question: ") + question.arg(number)});

    // The document's kind as saved, read directly from the file.
    const QString kind = TTestDataFolder::scalar(
        QStringLiteral("SELECT strInvName FROM tblInvHeader WHERE intInvNumber = %1").arg(number));
    // An expected value with '|' is an answer-dates string; any other is a kind.
    if (expected.contains(QLatin1Char('|')))
        QCOMPARE(answerText(number), expected);
    else if (expected == kPastDue) {
        QCOMPARE(
            TTestDataFolder::scalar(
                QStringLiteral(
                    "SELECT strInvName||' '||strFromInvNameNumber FROM tblInvHeader WHERE intInvNumber = %1")
                    .arg(nextNumber)),
            QStringLiteral("Past Due Invoice %1").arg(number));
        QCOMPARE(kind, kInvoice);
    } else
        QCOMPARE(kind, expected);

    // The view shows what holds now, read again from the file.
    const TrecHomeView now = fReadHomeView(kToday, false);
    // These lists have no children, so the number of rows shown equals the number of rows read.
    QCOMPARE(shown(list(&w, "lvwEstimatesWaiting")).size(), now.waitingEstimates.size());
    QCOMPARE(shown(list(&w, "lvwEstimatesAccepted")).size(), now.acceptedEstimates.size());
    QCOMPARE(shown(list(&w, "lvwWorkOrders")).size(), now.workOrders.size());
    // Compares the number, sent date (column 5) and follow-up date (column 6) of each waiting row
    // with a fresh read.
    QStringList sentColumn;
    const QAbstractItemModel* waiting = list(&w, "lvwEstimatesWaiting")->model();
    for (int r = 0; r < waiting->rowCount(); ++r)
        sentColumn << waiting->index(r, 0).data().toString() + QLatin1Char(' ') +
                          waiting->index(r, 5).data().toString() + QLatin1Char(' ') +
                          waiting->index(r, 6).data().toString();
    QStringList expectedColumn;
    for (const TrecHomeDocument& d : now.waitingEstimates)
        expectedColumn << QStringLiteral("%1 %2 %3").arg(d.intInvNumber).arg(d.sentDate, d.followUpDate);
    QCOMPARE(sentColumn, expectedColumn);
    // After the action and the refresh, focus is still on the list the shortcut went to.
    QVERIFY(view->hasFocus());
}

// Record Payment opens the payments window on the invoice and saves what it took; Enter opens the
// document in the editor. Both leave the view up to date.
void TestHomeView::paymentAndOpeningFromARow() {
    const TFixture f;
    TfrmMain w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    settle(w);
    QTreeView* unpaid = list(&w, "lvwUnpaidInvoices");
    goToRow(unpaid, f.inv31);
    bool seen = false;
    // The payments window is modal, so the check is queued before the shortcut opens it. It adds a
    // 300.00 payment, exactly inv31's balance, and confirms.
    onNextModal([&seen](QWidget* dialog) {
        seen = dialog->objectName() == QLatin1String("TfrmPaidAndDeposit");
        control<QDateEdit>(dialog, "dtpPayDate")->setDate(QDate(2026, 12, 12));
        QTest::keyClicks(control<QLineEdit>(dialog, "txtPayAmount"), QStringLiteral("300"));
        QTest::mouseClick(control<QPushButton>(dialog, "btnAddPayment"), Qt::LeftButton);
        dialog->findChild<QAction*>(QStringLiteral("tlbtnOK"))->trigger();
    });
    // The balance reaches 0.00: the window asks whether the invoice is paid in full.
    MessageBoxSeam::queueAnswer(QMessageBox::Yes);
    // Ctrl+Shift+P is Record Payment in the unpaid list.
    QTest::keyClick(unpaid, Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    settle(w);
    QVERIFY(seen);
    QCOMPARE(MessageBoxSeam::shown(),
             QStringList{QStringLiteral("Question: The balance of Invoice %1 is 0.00. Mark it Paid In Full?")
                             .arg(f.inv31)});
    // The fixture's two payments plus the one just added.
    QCOMPARE(fCount(QStringLiteral("SELECT COUNT(*) FROM tblPayment WHERE intInvNumber = %1").arg(f.inv31)),
             3);
    // Paid in full, inv31 leaves the list and its group keeps only inv60 at 223.20.
    QVERIFY(!shown(unpaid).contains(QStringLiteral("  %1").arg(f.inv31)));
    QVERIFY(shown(unpaid).contains(
        QStringLiteral("31%1%2 days: $223.20 (1 invoice)").arg(QChar(0x2013)).arg(60)));
    // The ledger took the invoice in the month of its date, November: December is as it was.
    QCOMPARE(control<QLabel>(&w, "lblMonthSales")->text(), QStringLiteral("$173.72"));

    // A partial payment leaves it listed with the smaller balance.
    goToRow(unpaid, f.inv61);
    // inv61 owes 620.12; paying 20.12 leaves 600.00.
    onNextModal([](QWidget* dialog) {
        control<QDateEdit>(dialog, "dtpPayDate")->setDate(QDate(2026, 12, 12));
        QTest::keyClicks(control<QLineEdit>(dialog, "txtPayAmount"), QStringLiteral("20.12"));
        QTest::mouseClick(control<QPushButton>(dialog, "btnAddPayment"), Qt::LeftButton);
        dialog->findChild<QAction*>(QStringLiteral("tlbtnOK"))->trigger();
    });
    // Here the group's button takes the place of the shortcut.
    QTest::mouseClick(control<QToolButton>(&w, "btnUnpaidInvoicesRecordPayment"), Qt::LeftButton);
    settle(w);
    const QAbstractItemModel* model = unpaid->model();
    const QModelIndex current = unpaid->currentIndex();
    // After the refresh, the current row is still inv61, with the new balance in column 4.
    QCOMPARE(current.siblingAtColumn(0).data().toString(), QString::number(f.inv61));
    QCOMPARE(model->index(current.row(), 4, current.parent()).data().toString(), QStringLiteral("$600.00"));

    // Enter opens the document in the editor; closing it leaves the view as the file is.
    QTreeView* waiting = list(&w, "lvwEstimatesWaiting");
    // The editor also opens modally, so the check runs inside its loop and closes it.
    goToRow(waiting, f.waitingNew);
    QString opened;
    onNextModal([&opened](QWidget* editor) {
        // The editor's object name and the number loaded into the shared header show which
        // document was opened.
        opened = editor->objectName() + QLatin1Char(' ') + QString::number(gInvHeader.intInvNumber);
        editor->close();
    });
    QTest::keyClick(waiting, Qt::Key_Return);
    QCOMPARE(opened, QStringLiteral("TfrmInvoicePainterStandard %1").arg(f.waitingNew));
    // A double click does the same.
    onNextModal([&opened](QWidget* editor) {
        opened = QString::number(gInvHeader.intInvNumber);
        editor->close();
    });
    // Row 0 of the work orders list is workOrder, the oldest; column 3 is one of its cells.
    const QModelIndex workOrder = list(&w, "lvwWorkOrders")->model()->index(0, 3);
    const QPoint at = list(&w, "lvwWorkOrders")->visualRect(workOrder).center();
    // A single click first makes the row current; the double click then opens it.
    QTest::mouseClick(list(&w, "lvwWorkOrders")->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list(&w, "lvwWorkOrders")->viewport(), Qt::LeftButton, {}, at);
    QCOMPARE(opened, QString::number(f.workOrder));
}

// Saves, conversions, deletes and payments made anywhere show in the view; so does whatever changed
// while another window was open, once it closes.
void TestHomeView::sendByEmailFromARow_data() {
    // The fixture member is named as text and looked up in the test, as in the row-action data.
    QTest::addColumn<QString>("listName");
    QTest::addColumn<QString>("document");
    QTest::addColumn<QString>("kind");
    QTest::newRow("estimate waiting") << "lvwEstimatesWaiting"
                                      << "waitingOld"
                                      << "Estimate";
    QTest::newRow("accepted estimate") << "lvwEstimatesAccepted"
                                       << "accepted"
                                       << "Estimate";
    QTest::newRow("work order") << "lvwWorkOrders"
                                << "workOrder"
                                << "Work Order";
    QTest::newRow("unpaid invoice") << "lvwUnpaidInvoices"
                                    << "inv91"
                                    << "Invoice";
}

// Each document row sends its own document, made from the stored file, to the mail program.
void TestHomeView::sendByEmailFromARow() {
    QFETCH(QString, listName);
    QFETCH(QString, document);
    QFETCH(QString, kind);
    // Pointing XDG_RUNTIME_DIR at a temporary folder lets the test check where the attachment file
    // is written.
    QTemporaryDir runtime;
    const QByteArray oldRuntime = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    // Restores the environment variable on leaving the test, or removes it if it was unset before.
    const auto restore = qScopeGuard([&] {
        if (oldRuntime.isNull())
            qunsetenv("XDG_RUNTIME_DIR");
        else
            qputenv("XDG_RUNTIME_DIR", oldRuntime);
    });
    // Requests from earlier data rows are cleared, so exactly one is expected here.
    MailSeam::clear();
    const TFixture f;
    const std::map<QString, int> numbers{{"waitingOld", f.waitingOld},
                                         {"accepted", f.accepted},
                                         {"workOrder", f.workOrder},
                                         {"inv91", f.inv91}};
    const int number = numbers.at(document);
    TfrmMain w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    settle(w);
    QTreeView* view = list(&w, qPrintable(listName));
    goToRow(view, number);
    // The mail seam reports the request as handed over, so no error message should follow.
    MailSeam::queueOutcome(TMailOutcome::Handed);
    QTest::keyClick(view, Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
    settle(w);
    QCOMPARE(MailSeam::requests().size(), 1);
    const TrecMailRequest request = MailSeam::requests().first();
    // The subject names the kind, the number and the company's name.
    QCOMPARE(request.subject,
             QStringLiteral("%1 %2 from %3").arg(kind).arg(number).arg(gCompanyData.gCompName));
    // The attachment must be a file that is not empty, written under the runtime folder.
    QVERIFY(QFileInfo(request.attachment).size() > 0);
    QVERIFY(request.attachment.startsWith(runtime.path()));
    QCOMPARE(MessageBoxSeam::shown(), QStringList());
}

void TestHomeView::theViewFollowsEveryChange() {
    const TFixture f;
    TfrmMain w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    settle(w);
    QTreeView* waiting = list(&w, "lvwEstimatesWaiting");
    QTreeView* workOrders = list(&w, "lvwWorkOrders");
    QTreeView* unpaid = list(&w, "lvwUnpaidInvoices");

    // A save made outside the window reaches the view once the next read finishes.
    const int added = save(kEstimate, "12/12/2026", {fBedroom()});
    settle(w);
    QVERIFY(shown(waiting).contains(QString::number(added)));
    // Converting moves the row from the waiting list to the work orders.
    pConvertToWorkOrder(added);
    settle(w);
    QVERIFY(!shown(waiting).contains(QString::number(added)));
    QVERIFY(shown(workOrders).contains(QString::number(added)));
    // The document has to be loaded before pDeleteInvoice can delete it.
    pLoadSavedDocument(added);
    pDeleteInvoice();
    settle(w);
    QVERIFY(!shown(workOrders).contains(QString::number(added)));
    pLoadSavedDocument(f.inv90);
    // A payment of the whole 396.92 total, with the paid-in-full flag, takes inv90 off the unpaid
    // list.
    gPayments << payment("12/12/2026", 396.92);
    gInvHeader.strPaidInFull = true;
    pCalculateTotals();
    pSaveInvoice();
    settle(w);
    QVERIFY(!shown(unpaid).contains(QStringLiteral("  %1").arg(f.inv90)));

    // A change no routine of the program told of shows once a window closes.
    TTestDataFolder::exec(
        QStringLiteral("UPDATE tblInvHeader SET strInvName = 'Invoice' WHERE intInvNumber = %1")
            .arg(f.waitingOld));
    // A direct SQL change starts no read, so after settle the view still lists waitingOld as an
    // estimate.
    settle(w);
    QVERIFY(shown(waiting).contains(QString::number(f.waitingOld)));
    // Opening and closing any window, here About, makes the view read the file again.
    onNextModal([](QWidget* about) { about->close(); });
    w.findChild<QAction*>(QStringLiteral("actAbout"))->trigger();
    settle(w);
    QVERIFY(!shown(waiting).contains(QString::number(f.waitingOld)));
    // Now an unpaid invoice dated 1 September, it is 103 days old and is listed in the over-90
    // group.
    QVERIFY(shown(unpaid).contains(QStringLiteral("  %1").arg(f.waitingOld)));
}

void TestHomeView::keyboardAndScreenReaderReachEveryRowAndAction() {
    const TFixture f;
    TfrmMain w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    settle(w);
    auto* panel = w.homePanel();
    QVERIFY(panel);
    // Every control is named; every list, button and field has a name a screen reader reads.
    for (QWidget* child : panel->findChildren<QWidget*>()) {
        // Children whose parent widget is an item view are skipped: the lists' own parts.
        if (child->parent() && qobject_cast<QAbstractItemView*>(child->parentWidget()))
            continue; // the lists' own viewports and headers
        // Only lists, tool buttons, date fields and group boxes must have an object name and an
        // accessible name.
        if (qobject_cast<QAbstractItemView*>(child) || qobject_cast<QToolButton*>(child) ||
            qobject_cast<QDateEdit*>(child) || qobject_cast<QGroupBox*>(child)) {
            QVERIFY2(!child->objectName().isEmpty(), child->metaObject()->className());
            QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(child);
            QVERIFY2(spoken && !spoken->text(QAccessible::Name).isEmpty(), qPrintable(child->objectName()));
        }
    }
    // Tab reaches each list and each of its buttons, in reading order.
    QStringList reached;
    // Tabbing starts from the first list.
    list(&w, "lvwEstimatesWaiting")->setFocus();
    // At most 60 Tab presses; the loop stops once focus leaves the panel, so later controls
    // elsewhere don't count.
    for (int i = 0; i < 60; ++i) {
        QWidget* focus = QApplication::focusWidget();
        if (!focus || !panel->isAncestorOf(focus))
            break;
        // A date field's own text box stands for the field.
        QWidget* named = focus;
        // Internal children with object names starting "qt_" are replaced by the nearest ancestor
        // without that prefix.
        while (named->objectName().startsWith(QLatin1String("qt_")) && named->parentWidget())
            named = named->parentWidget();
        // Each control is recorded once, in the order first reached, even if Tab comes back to it.
        if (!reached.contains(named->objectName()))
            reached << named->objectName();
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    for (const char* name :
         {"lvwEstimatesWaiting", "btnEstimatesWaitingMarkSent", "btnEstimatesWaitingFollowUp",
          "dtpAnswerDate", "dtpFollowUpDate", "lvwEstimatesAccepted",
          "btnEstimatesAcceptedConvertToWorkOrder", "lvwWorkOrders", "btnWorkOrdersConvertToInvoice",
          "lvwUnpaidInvoices", "btnUnpaidInvoicesPastDueNotice"})
        QVERIFY2(reached.contains(QLatin1String(name)), qPrintable(reached.join(QLatin1Char(' '))));
    // The reading order puts a list before its own buttons and those buttons before the next list.
    QVERIFY(reached.indexOf(QStringLiteral("lvwEstimatesWaiting")) <
            reached.indexOf(QStringLiteral("btnEstimatesWaitingMarkSent")));
    QVERIFY(reached.indexOf(QStringLiteral("btnEstimatesWaitingMarkSent")) <
            reached.indexOf(QStringLiteral("lvwEstimatesAccepted")));
    // Each list offers its actions in its context menu, with their shortcuts; they wait for a row.
    QTreeView* accepted = list(&w, "lvwEstimatesAccepted");
    // With Qt::ActionsContextMenu, the list's right-click menu is made of its own actions, which
    // makes them checkable here.
    QCOMPARE(accepted->contextMenuPolicy(), Qt::ActionsContextMenu);
    QStringList menu;
    for (QAction* a : accepted->actions())
        menu << a->text() + QLatin1Char(' ') + a->shortcut().toString();
    // The menu order: Open, Send by E-mail, then the accepted list's own actions; each shortcut is
    // Ctrl+O or Ctrl+Shift with a letter.
    QCOMPARE(menu, QStringList({"Open Ctrl+O", "Send by E-mail Ctrl+Shift+E", "Mark Declined Ctrl+Shift+D",
                                "Convert to Work Order Ctrl+Shift+W", "Convert to Invoice Ctrl+Shift+I"}));
    // The keyboard starts on the first document.
    QCOMPARE(accepted->currentIndex().data().toString(), QString::number(f.accepted));
    // The actions are enabled because a document row is already current.
    QVERIFY(accepted->actions().first()->isEnabled());
    QCOMPARE(accepted->accessibleName(), QStringLiteral("Accepted estimates"));
    // The accessible description names the list's actions.
    QVERIFY(accepted->accessibleDescription().contains(QStringLiteral("Convert to Work Order")));
    // A group row of the unpaid list is no document: its actions wait.
    QTreeView* unpaid = list(&w, "lvwUnpaidInvoices");
    unpaid->setFocus();
    // Row 0 of the unpaid list is a group title, so Record Payment is disabled.
    unpaid->setCurrentIndex(unpaid->model()->index(0, 0));
    QVERIFY(!control<QToolButton>(&w, "btnUnpaidInvoicesRecordPayment")->isEnabled());
    // Down moves off the group title onto an invoice, which enables the button again.
    QTest::keyClick(unpaid, Qt::Key_Down);
    QVERIFY(control<QToolButton>(&w, "btnUnpaidInvoicesRecordPayment")->isEnabled());
}

void TestHomeView::editions() {
    // Basic keeps no documents and its plain window.
    pSetEditionForTest(TEdition::Basic);
    {
        // Scoped so the Basic window is gone before the edition changes.
        TfrmMain w;
        w.show();
        // Basic has no home panel and none of its lists.
        QVERIFY(!w.homePanel());
        QVERIFY(!w.findChild<QTreeView*>(QStringLiteral("lvwEstimatesWaiting")));
    }
    // Pro shows the next planner activities, each once, soonest first.
    pSetEditionForTest(TEdition::Pro);
    // It runs from the 15th to the 17th, yet must show only once.
    TrecActivityEdit later;
    later.gActivityStart = QDateTime(kToday.addDays(2), QTime(14, 0));
    later.gActivityEnd = QDateTime(kToday.addDays(4), QTime(16, 0));
    later.gActivityText = QStringLiteral("Paint the Millers' porch");
    pSavePlannerActivity(later);
    TrecActivityEdit sooner;
    sooner.gActivityStart = QDateTime(kToday.addDays(2), QTime(8, 0));
    sooner.gActivityEnd = sooner.gActivityStart.addSecs(3600);
    sooner.gActivityText = QStringLiteral("Estimate at 5 Elm Street");
    // sooner is flagged with priority and starts at 8:00, before later's 14:00 on the same day.
    sooner.gActivityPriority = true;
    pSavePlannerActivity(sooner);
    TfrmMain w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    settle(w);
    // Columns 0 to 2 are read as date, time and text.
    auto* activities = control<QTreeWidget>(&w, "lvwActivities");
    QStringList rows;
    for (int i = 0; i < activities->topLevelItemCount(); ++i)
        rows << activities->topLevelItem(i)->text(0) + QLatin1Char(' ') +
                    activities->topLevelItem(i)->text(1) + QLatin1Char(' ') +
                    activities->topLevelItem(i)->text(2);
    // The first-run sample activities of today and five days on come with them.
    QVERIFY2(rows.indexOf(QStringLiteral("12/15/2026 8:00 AM Estimate at 5 Elm Street")) <
                 rows.indexOf(QStringLiteral("12/15/2026 2:00 PM Paint the Millers' porch")),
             qPrintable(rows.join(QLatin1Char(','))));
    // The priority activity must be in the list, not just before a missing one.
    QVERIFY(rows.indexOf(QStringLiteral("12/15/2026 8:00 AM Estimate at 5 Elm Street")) >= 0);
    // An activity spanning several days still gives one row.
    QCOMPARE(rows.filter(QStringLiteral("Millers")).size(), 1);
    // The list never shows more than kHomeActivities rows, sample activities included.
    QVERIFY(rows.size() <= kHomeActivities);
}

PAINTER_TEST_MAIN(TestHomeView)
#include "tst_home_view.moc"
