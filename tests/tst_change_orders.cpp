// Change orders of a job (Pro): made from a saved estimate in the editor, approved or declined with a
// date, the job's figures on screen and on paper, the invoice of the job with the approved changes
// only, and the link kept through conversions, deletes, faults, upgrades and backups. A change order
// without a link stays the document it always was.
#include "TestSupport.h"
#include "tst_documents_support.h"
#include "tst_editor_support.h"
#include "tst_print_support.h"
#include "unitBackupRestoreData.h"
#include "unitChangeOrders.h"
#include "unitClock.h"
#include "unitModPrintData.h"
#include "unitPayments.h"
#include "unitSchemaVersion.h"
#include "unitShowForms.h"
#include "unitShowMessageBox.h"
#include "unitStartUp.h"
#include "unitTaxAndTotals.h"
#include "unitfrmInvoicePainterStandard.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

namespace {
// The Bedroom of the worked example under another name: 396.92 before tax.
TrecWorkSheet room(const QString& name) {
    TrecWorkSheet sheet = fBedroom();
    sheet.strWorkSheetName = name;
    return sheet;
}

QString links() {
    return TTestDataFolder::scalar(
        QStringLiteral("SELECT GROUP_CONCAT(intInvNumber||'>'||intOriginalNumber||' '||strApproval||' "
                       "'||strApprovalDate, ',') "
                       "FROM (SELECT * FROM tblChangeOrder ORDER BY intInvNumber) AS links"));
}

QString pdfText(const QString& path) {
    QString text;
    for (const TrecPdfWord& word : fPdfWords(path))
        text += word.text + QLatin1Char(' ');
    return text;
}

QStringList sheetNames() {
    QStringList names;
    for (const TrecWorkSheet& sheet : std::as_const(lstvwInvoiceData))
        names << sheet.strWorkSheetName;
    return names;
}

// The version of a file written before change orders belonged to a job.
int versionBeforeChangeOrders() {
    int before = 1;
    for (const TrecUpgradeStep& step : fUpgradeSteps()) {
        if (step.newTables.contains(QStringLiteral("tblChangeOrder")))
            return before;
        before = step.toVersion;
    }
    return before;
}

QString field(QWidget* editor, const char* name) {
    return control<QLineEdit>(editor, name)->text();
}
} // namespace

class TestChangeOrders : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void roomsMatchedByName_data();
    void roomsMatchedByName();
    void theJobFromEstimateToInvoice();
    void approvingAChangeToARoomAnotherApprovedChangeMadeIsRefused();
    void linkedAfterwardsInTheEditor();
    void conversionsAndDeletesKeepTheJob();
    void aFaultAtEachWriteLosesNothing_data();
    void aFaultAtEachWriteLosesNothing();
    void anOlderFileKeepsEveryFigureAndPrintsAsBefore();
    void backupAndRestoreCarryTheJob();
    void theLargestFiguresPrintInsideThePage();
    void onlyTheProEditionWritesChangeOrders();

private:
    // Estimate 500 of Jane Doe, 3/15/2011, tax 1: Bedroom and Outside wall, a deposit of 100.00.
    void saveEstimate();
    // Change orders 501 (a Hall added) and 502 (the Outside wall removed) of the estimate.
    void saveChangeOrders();
    std::unique_ptr<TTestDataFolder> mFolder;
};

void TestChangeOrders::init() {
    mFolder = std::make_unique<TTestDataFolder>(true);
    pSetEditionForTest(TEdition::Pro);
    pInitInvoiceTypes();
    gBlankInvoiceMode = false;
    MessageBoxSeam::enable();
    MessageBoxSeam::clear();
    pSetNowForTest(QDateTime(QDate(2011, 3, 20), QTime(9, 0)));
    gCurrentWindowKind = wkDocument;
}

void TestChangeOrders::cleanup() {
    pCheckNoAnswersLeft();
    pSetNowForTest({});
    pResetEditionForTest();
    pInitInvoiceTypes();
    mFolder.reset();
}

void TestChangeOrders::saveEstimate() {
    pStartDocument(kEstimate);
    gInvHeader.strUseTax1 = true;
    lstvwInvoiceData = {fBedroom(), fOutsideWall()};
    gPayments = {payment(QStringLiteral("3/16/2011"), 100, QStringLiteral("Check"), {}, true)};
    pCalculateTotals();
    pSaveInvoice();
    QCOMPARE(gInvHeader.intInvNumber, 500);
}

void TestChangeOrders::saveChangeOrders() {
    QCOMPARE(fCreateChangeOrder(500), 501);
    lstvwInvoiceData << room(QStringLiteral("Hall"));
    pCalculateTotals();
    pSaveInvoice();
    QCOMPARE(fCreateChangeOrder(500), 502);
    lstvwInvoiceData.removeAt(1);
    pCalculateTotals();
    pSaveInvoice();
}

void TestChangeOrders::roomsMatchedByName_data() {
    QTest::addColumn<QStringList>("original");
    QTest::addColumn<QStringList>("changeOrder");
    QTest::addColumn<QString>("changes"); // changed original>change order; removed; added
    // A name with "*" is that room with another value.
    QTest::newRow("unchanged") << QStringList{"A", "B"} << QStringList{"A", "B"} << "||";
    QTest::newRow("added") << QStringList{"A"} << QStringList{"A", "C"} << "||1";
    QTest::newRow("removed") << QStringList{"A", "B"} << QStringList{"B"} << "|0|";
    QTest::newRow("changed") << QStringList{"A", "B"} << QStringList{"A", "B*"} << "1>1||";
    QTest::newRow("moved is no change") << QStringList{"A", "B"} << QStringList{"B", "A"} << "||";
    QTest::newRow("renamed is removed and added") << QStringList{"A"} << QStringList{"Z"} << "|0|0";
    QTest::newRow("a name twice pairs in order")
        << QStringList{"A", "A", "B"} << QStringList{"A", "A*"} << "1>1|2|";
}

void TestChangeOrders::roomsMatchedByName() {
    const auto sheets = [](const QStringList& names) {
        QList<TrecWorkSheet> list;
        for (QString name : names) {
            const bool other = name.endsWith(QLatin1Char('*'));
            name.remove(QLatin1Char('*'));
            TrecWorkSheet sheet = room(name);
            if (other)
                sheet[wsAreaLength] = QStringLiteral("20");
            list << sheet;
        }
        return list;
    };
    const TrecRoomChanges c =
        fRoomChanges(sheets(FETCH(QStringList, original)), sheets(FETCH(QStringList, changeOrder)));
    QStringList changed, removed, added;
    for (const auto& [from, to] : c.changed)
        changed << QStringLiteral("%1>%2").arg(from).arg(to);
    for (int i : c.removed)
        removed << QString::number(i);
    for (int i : c.added)
        added << QString::number(i);
    QCOMPARE(changed.join(QLatin1Char(',')) + QLatin1Char('|') + removed.join(QLatin1Char(',')) +
                 QLatin1Char('|') + added.join(QLatin1Char(',')),
             FETCH(QString, changes));
}

// A whole job, walked through the editor: estimate 500 with a deposit; change order 501 made from
// it adds a Hall and is approved, change order 502 removes the Outside wall and is declined; the
// figures on screen and on paper; then the invoice of the job.
//
// By hand, tax 1 at 1.23 % on labour and material:
//   estimate: Bedroom 396.92 + Outside wall 223.20 = 620.12; x 1.0123 = 627.747... -> 627.75
//   501: 620.12 + Hall 396.92 = 1,017.04; x 1.0123 = 1,029.549... -> 1,029.55; amount 1,029.55 - 627.75 =
//   401.80 502: Bedroom 396.92 x 1.0123 = 401.802... -> 401.80; amount 401.80 - 627.75 = -225.95 (declined)
//   revised contract total 627.75 + 401.80 = 1,029.55; paid 100.00; balance 929.55
void TestChangeOrders::theJobFromEstimateToInvoice() {
    saveEstimate();
    // 501: made in the editor from the estimate, a Hall added, saved and approved today (3/20/2011).
    bool ran = false;
    onModal([&ran](QWidget* e) {
        QVERIFY(control<QWidget>(e, "GroupBoxJob")->isVisible());
        QVERIFY(!control<QWidget>(e, "txtRevisedTotal")->isVisible()); // no change orders yet
        press(e, "btnCreateChangeOrder");
        QCOMPARE(e->windowTitle(), QStringLiteral("Change Order 501"));
        QCOMPARE(gInvHeader.strFromInvNameNumber, QStringLiteral("Estimate 500"));
        QCOMPARE(sheetNames(), QStringList({"Bedroom", "Outside wall"}));
        QCOMPARE(control<QLabel>(e, "lblApproval")->text(), QStringLiteral("Pending"));
        QCOMPARE(field(e, "txtThisChange"), QStringLiteral("$0.00"));
        QVERIFY(!control<QAction>(e, "actSave")->isEnabled());
        press(e, "btnAddWorkSheet");
        fillBedroom(e);
        typeInto(e, "txtAreaName", QStringLiteral("Hall"));
        press(e, "btnCompleteWorkSheet");
        QCOMPARE(field(e, "txtInvoiceTotal"), QStringLiteral("$1,029.55"));
        QCOMPARE(field(e, "txtThisChange"), QStringLiteral("$401.80"));
        QCOMPARE(field(e, "txtRevisedTotal"), QStringLiteral("$627.75")); // not approved yet
        // Approval waits for the change order to be saved.
        QVERIFY(!control<QAction>(e, "actApproveChangeOrder")->isEnabled());
        control<QAction>(e, "actSave")->trigger();
        QCOMPARE(control<QDateEdit>(e, "dtpApprovalDate")->date(), QDate(2011, 3, 20));
        press(e, "btnApprove");
        QCOMPARE(control<QLabel>(e, "lblApproval")->text(), QStringLiteral("Approved 3/20/2011"));
        QCOMPARE(field(e, "txtRevisedTotal"), QStringLiteral("$1,029.55"));
        e->close();
        ran = true;
    });
    gInvHeader.intInvNumber = 500;
    pShowDocumentEditor(false);
    QVERIFY(ran);

    // 502: the Outside wall removed, declined on a date typed into the picker.
    ran = false;
    onModal([&ran](QWidget* e) {
        QCOMPARE(control<QLabel>(e, "lblJob")->text(), QStringLiteral("Change orders of this job: 1"));
        e->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(e));
        auto* sheets = control<QTreeWidget>(e, "lstvwWorkSheetName");
        sheets->setFocus();
        QVERIFY(control<QAction>(e, "actCreateChangeOrder")->isEnabled());
        QTest::keyClick(sheets, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(e->windowTitle(), QStringLiteral("Change Order 502"));
        auto* list = control<QTreeWidget>(e, "lstvwWorkSheetName");
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->topLevelItem(1)).center());
        MessageBoxSeam::queueAnswer(QMessageBox::Yes);
        press(e, "btnRemoveWorkSheet");
        control<QAction>(e, "actSave")->trigger();
        QCOMPARE(sheetNames(), QStringList({"Bedroom"}));
        auto* date = control<QDateEdit>(e, "dtpApprovalDate");
        date->setFocus();
        date->setCurrentSection(QDateTimeEdit::DaySection);
        QTest::keyClick(date, Qt::Key_Up); // 3/21/2011
        press(e, "btnDecline");
        QCOMPARE(control<QLabel>(e, "lblApproval")->text(), QStringLiteral("Declined 3/21/2011"));
        QCOMPARE(field(e, "txtOriginalTotal"), QStringLiteral("$627.75"));
        QCOMPARE(control<QPlainTextEdit>(e, "txtApprovedChanges")->toPlainText(),
                 QStringLiteral("Change Order 501: $401.80"));
        QCOMPARE(field(e, "txtThisChange"), QStringLiteral("($225.95)"));
        QCOMPARE(field(e, "txtRevisedTotal"), QStringLiteral("$1,029.55"));
        QCOMPARE(field(e, "txtPaymentsReceived"), QStringLiteral("$100.00"));
        QCOMPARE(field(e, "txtBalance"), QStringLiteral("$929.55"));
        QCOMPARE(field(e, "txtInvoiceTotal"), QStringLiteral("$401.80"));
        e->close();
        ran = true;
    });
    gInvHeader.intInvNumber = 500;
    pShowDocumentEditor(false);
    QVERIFY(ran);
    QCOMPARE(links(), QStringLiteral("501>500 Approved 3/20/2011,502>500 Declined 3/21/2011"));

    // On paper: each change order tells where the contract stands.
    QTemporaryDir dir;
    const QString declined = dir.filePath(QStringLiteral("502.pdf"));
    pLoadSavedDocument(502);
    pCreatePDFFile(declined);
    const QString text = pdfText(declined);
    for (const char* line :
         {"Rooms removed: Outside wall Original contract total (Estimate 500): $627.75",
          "Change Order 501, approved 3/20/2011: $401.80",
          "This change order, declined 3/21/2011: ($225.95) (not in the revised total)",
          "Revised contract total: $1,029.55", "Payments received: $100.00", "Balance: $929.55"})
        QVERIFY2(text.contains(QLatin1String(line)), line);
    const QString approved = dir.filePath(QStringLiteral("501.pdf"));
    pLoadSavedDocument(501);
    pCreatePDFFile(approved);
    QVERIFY(pdfText(approved).contains(QLatin1String("Rooms added: Hall Original contract total")));
    QVERIFY(pdfText(approved).contains(QLatin1String("Change Order 501, approved 3/20/2011: $401.80 Revised "
                                                     "contract total: $1,029.55 Payments received: $100.00 "
                                                     "Balance: $929.55")));
    QVERIFY(!pdfText(approved).contains(QLatin1String("This change order")));

    // The invoice of the job: the estimate's rooms with the approved Hall, not the declined removal;
    // its total is the revised contract total and the deposit still counts.
    pConvertToInvoice(500);
    pLoadSavedDocument(500);
    QCOMPARE(gInvHeader.strInvName, kInvoice);
    QCOMPARE(sheetNames(), QStringList({"Bedroom", "Outside wall", "Hall"}));
    QCOMPARE(Curr(gInvHeader.dbInvTotal + gInvHeader.dbPaidAmount), QStringLiteral("$1,029.55"));
    QCOMPARE(gPrintData.strTotal, QStringLiteral("$929.55"));
    QCOMPARE(fCount(QStringLiteral("SELECT COUNT(*) FROM tblPayment WHERE intInvNumber = 500")), 1);
    QCOMPARE(TTestDataFolder::scalar(
                 QStringLiteral("SELECT strInvTotal FROM tblInvHeader WHERE intInvNumber = 500")),
             QStringLiteral("$929.55"));
    ran = false;
    onModal([&ran](QWidget* e) {
        QCOMPARE(field(e, "txtInvoiceTotal"), QStringLiteral("$929.55"));
        QVERIFY(!control<QWidget>(e, "GroupBoxJob")->isVisible());
        e->close();
        ran = true;
    });
    gInvHeader.intInvNumber = 500;
    pShowDocumentEditor(false);
    QVERIFY(ran);
    const QString invoice = dir.filePath(QStringLiteral("invoice.pdf"));
    pCreatePDFFile(invoice);
    const QString invoiceText = pdfText(invoice);
    QVERIFY(invoiceText.contains(QLatin1String("Hall")));
    QVERIFY(invoiceText.contains(QLatin1String("$929.55")));
    QVERIFY(!invoiceText.contains(QLatin1String("contract total")));
}

// Two approved change orders may not both change one room of the original: the amounts would no longer
// be what each change does.
void TestChangeOrders::approvingAChangeToARoomAnotherApprovedChangeMadeIsRefused() {
    saveEstimate();
    fCreateChangeOrder(500);
    lstvwInvoiceData[1][wsAreaLength] = QStringLiteral("40");
    pCalculateTotals();
    pSaveInvoice();
    pSetChangeOrderApproval(TApproval::Approved, QDate(2011, 3, 20));
    fCreateChangeOrder(500);
    lstvwInvoiceData.removeAt(1);
    pCalculateTotals();
    pSaveInvoice();
    const QString before = TTestDataFolder::dumpDatabase();
    try {
        pSetChangeOrderApproval(TApproval::Approved, QDate(2011, 3, 21));
        QFAIL("approved");
    } catch (const EConvertError& error) {
        QCOMPARE(error.message(), QStringLiteral("Change Order 502 can not be approved: Change Order 501, "
                                                 "approved already, changes the room Outside wall too."));
    }
    QCOMPARE(TTestDataFolder::dumpDatabase(), before);
    pSetChangeOrderApproval(TApproval::Declined, QDate(2011, 3, 21));
    QCOMPARE(links(), QStringLiteral("501>500 Approved 3/20/2011,502>500 Declined 3/21/2011"));
}

// A change order written on its own before, linked to its job afterwards through the editor's field.
void TestChangeOrders::linkedAfterwardsInTheEditor() {
    saveEstimate();
    pStartDocument(kChangeOrder, QStringLiteral("3/18/2011"));
    gInvHeader.strUseTax1 = true;
    lstvwInvoiceData = {fBedroom(), fOutsideWall(), room(QStringLiteral("Hall"))};
    pCalculateTotals();
    pSaveInvoice(); // 501
    QCOMPARE(links(), QString());
    bool ran = false;
    onModal([&ran](QWidget* e) {
        QCOMPARE(control<QLabel>(e, "lblJob")->text(), QStringLiteral("Not linked to a job"));
        QVERIFY(!control<QWidget>(e, "btnApprove")->isVisible());
        // A number that is no estimate or work order is refused, and nothing is linked.
        typeInto(e, "txtOriginalNumber", QStringLiteral("501"));
        press(e, "btnLinkToJob");
        QCOMPARE(MessageBoxSeam::lastShown(),
                 QStringLiteral("Error: 501 is not the number of a saved estimate or work order."));
        QCOMPARE(links(), QString());
        typeInto(e, "txtOriginalNumber", QStringLiteral("500"));
        press(e, "btnLinkToJob");
        QCOMPARE(control<QLabel>(e, "lblJob")->text(), QStringLiteral("Change order of Estimate 500"));
        QCOMPARE(field(e, "txtThisChange"), QStringLiteral("$401.80"));
        press(e, "btnApprove");
        QCOMPARE(field(e, "txtRevisedTotal"), QStringLiteral("$1,029.55"));
        e->close();
        ran = true;
    });
    gInvHeader.intInvNumber = 501;
    pShowDocumentEditor(false);
    QVERIFY(ran);
    QCOMPARE(links(), QStringLiteral("501>500 Approved 3/20/2011"));
}

void TestChangeOrders::conversionsAndDeletesKeepTheJob() {
    saveEstimate();
    saveChangeOrders();
    pConvertToWorkOrder(500);
    QCOMPARE(links(), QStringLiteral("501>500 Pending ,502>500 Pending "));
    TrecJobSummary job = fJobSummary(500);
    QCOMPARE(job.originalKind, kWorkOrder);
    QCOMPARE(job.changes.size(), 2);
    // Without an approved change, the invoice is the work order renamed, its rooms as they were.
    pLoadSavedDocument(501);
    pSetChangeOrderApproval(TApproval::Declined, QDate(2011, 3, 21));
    // A change order of a job is not invoiced on its own.
    try {
        pConvertToInvoice(501);
        QFAIL("converted");
    } catch (const EConvertError& error) {
        QCOMPARE(error.message(),
                 QStringLiteral("Change Order 501 belongs to the job of document 500: convert "
                                "document 500 to invoice the job with its approved changes."));
    }
    // Deleting a change order takes its link only.
    pLoadSavedDocument(502);
    pDeleteInvoice();
    QCOMPARE(links(), QStringLiteral("501>500 Declined 3/21/2011"));
    pConvertToInvoice(500);
    pLoadSavedDocument(500);
    QCOMPARE(sheetNames(), QStringList({"Bedroom", "Outside wall"}));
    QCOMPARE(gPrintData.strTotal, QStringLiteral("$527.75")); // 627.75 - 100.00 paid
    // Deleting the job's document leaves its change orders as documents of their own.
    pDeleteInvoice();
    QCOMPARE(links(), QString());
    pLoadSavedDocument(501);
    QVERIFY(!gChangeOrderLink.fLinked());
    QCOMPARE(gPrintData.strTotal, QStringLiteral("$1,029.55"));
}

void TestChangeOrders::aFaultAtEachWriteLosesNothing_data() {
    QTest::addColumn<QString>("trigger");
    QTest::addColumn<int>("step"); // 0 make a change order, 1 approve, 2 delete, 3 invoice the job
    QTest::newRow("make: link") << "BEFORE INSERT ON tblChangeOrder" << 0;
    QTest::newRow("make: work sheets") << "BEFORE INSERT ON tblInvData" << 0;
    QTest::newRow("approve") << "BEFORE UPDATE ON tblChangeOrder" << 1;
    QTest::newRow("delete: link") << "BEFORE DELETE ON tblChangeOrder" << 2;
    QTest::newRow("invoice: header") << "BEFORE UPDATE ON tblInvHeader" << 3;
    QTest::newRow("invoice: work sheets") << "BEFORE INSERT ON tblInvData" << 3;
}

// Each write of a change order is one transaction: a failure leaves the file as it was, and the same
// step succeeds once the fault is gone.
void TestChangeOrders::aFaultAtEachWriteLosesNothing() {
    saveEstimate();
    saveChangeOrders();
    pLoadSavedDocument(501);
    const int step = FETCH(int, step);
    if (step == 3)
        pSetChangeOrderApproval(TApproval::Approved, QDate(2011, 3, 20));
    TTestDataFolder::addFault(QStringLiteral("tFault"), FETCH(QString, trigger),
                              QStringLiteral("disk I/O error"));
    const QString before = TTestDataFolder::dumpDatabase();
    const std::function<void()> steps[] = {
        [] { fCreateChangeOrder(500); },
        [] { pSetChangeOrderApproval(TApproval::Approved, QDate(2011, 3, 20)); },
        [] { pDeleteInvoice(); },
        [] { pConvertToInvoice(500); },
    };
    QVERIFY_THROWS_EXCEPTION(EDatabaseError, steps[step]());
    QCOMPARE(TTestDataFolder::dumpDatabase(), before);
    TTestDataFolder::dropFault(QStringLiteral("tFault"), FETCH(QString, trigger));
    pLoadSavedDocument(501);
    steps[step]();
    const QString after[] = {QStringLiteral("501>500 Pending ,502>500 Pending ,503>500 Pending "),
                             QStringLiteral("501>500 Approved 3/20/2011,502>500 Pending "),
                             QStringLiteral("502>500 Pending "),
                             QStringLiteral("501>500 Approved 3/20/2011,502>500 Pending ")};
    QCOMPARE(links(), after[step]);
}

// A file of the program before: every stored figure stays, the links come empty, and a change order
// written then (without a link) prints exactly as it did.
void TestChangeOrders::anOlderFileKeepsEveryFigureAndPrintsAsBefore() {
    saveEstimate();
    pStartPrintDocument(kChangeOrder);
    pCalculateTotals();
    pSaveInvoice(); // 501, a change order of its own
    const QString ownTotal = gInvHeader.strInvTotal;
    pStartDocument(kInvoice, QStringLiteral("4/2/2011"));
    gInvHeader.strUseTax1 = true;
    lstvwInvoiceData = {fOutsideWall()};
    gPayments = {payment(QStringLiteral("4/3/2011"), 50)};
    pCalculateTotals();
    pSaveInvoice(); // 502
    // Both printouts come from a started program of this edition, its settings read at start.
    pStartUp();
    QTemporaryDir dir;
    pLoadSavedDocument(501);
    const QString printedBefore = dir.filePath(QStringLiteral("before.pdf"));
    pCreatePDFFile(printedBefore);
    const QStringList linesBefore = txtInvoiceData;
    TTestDataFolder::exec(QStringLiteral("DROP TABLE tblChangeOrder"));
    TTestDataFolder::setSchemaVersion(versionBeforeChangeOrders());
    const QString before = TTestDataFolder::dumpDatabase();

    pStartUp();
    QCOMPARE(TTestDataFolder::schemaVersion(), fSchemaVersion());
    QCOMPARE(
        TTestDataFolder::dumpDatabase().remove(QStringLiteral("== tblChangeOrder\n"), Qt::CaseInsensitive),
        before);
    QCOMPARE(TTestDataFolder::scalar(QStringLiteral(
                 "SELECT GROUP_CONCAT(intInvNumber||' '||strInvTotal, ',') FROM tblInvHeader")),
             QStringLiteral("500 $527.75,501 ") + ownTotal +
                 QStringLiteral(",502 $175.95")); // 627.75 - 100.00; 223.20 + 2.75 tax - 50.00 paid
    pLoadSavedDocument(501);
    QVERIFY(!gChangeOrderLink.fLinked());
    const QString printedAfter = dir.filePath(QStringLiteral("after.pdf"));
    pCreatePDFFile(printedAfter);
    QCOMPARE(txtInvoiceData, linesBefore);
    QCOMPARE(pdfText(printedAfter), pdfText(printedBefore));
    QVERIFY(!pdfText(printedAfter).contains(QLatin1String("contract total")));
    // Starting again changes nothing.
    const QString upgraded = TTestDataFolder::dumpDatabase();
    pStartUp();
    QCOMPARE(TTestDataFolder::dumpDatabase(), upgraded);
}

void TestChangeOrders::backupAndRestoreCarryTheJob() {
    if (fTestOnServer())
        QSKIP("backup and restore here copy the company file");
    saveEstimate();
    saveChangeOrders();
    pSetChangeOrderApproval(TApproval::Approved, QDate(2011, 3, 20)); // 502
    QTemporaryDir dir;
    const QString backup = fBackupCompanyDataTo(dir.path());
    const QString kept = links();
    pLoadSavedDocument(502);
    pDeleteInvoice();
    QVERIFY(links() != kept);
    pRestoreCompanyDataFrom(backup);
    QCOMPARE(links(), kept);
    QCOMPARE(Curr(fJobSummary(500).revisedTotal), QStringLiteral("$401.80"));
}

// The longest document kind and number and the largest figures a job reaches: every word of the job's
// lines inside the page.
void TestChangeOrders::theLargestFiguresPrintInsideThePage() {
    TTestDataFolder::exec(QStringLiteral("UPDATE tblCompanyInvData SET intInvNumber = 999999990"));
    pStartPrintDocument(kWorkOrder, 3);
    for (TrecWorkSheet& sheet : lstvwInvoiceData)
        sheet[wsExtraChargesLabor] = QStringLiteral("9999999.99");
    pCalculateTotals();
    pSaveInvoice();
    const int original = gInvHeader.intInvNumber;
    fCreateChangeOrder(original);
    lstvwInvoiceData.removeAt(0);
    pCalculateTotals();
    pSaveInvoice();
    pSetChangeOrderApproval(TApproval::Approved, QDate(2011, 3, 20));
    fCreateChangeOrder(original);
    lstvwInvoiceData.removeAt(1);
    pCalculateTotals();
    pSaveInvoice();
    pSetChangeOrderApproval(TApproval::Declined, QDate(2011, 12, 31));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("largest.pdf"));
    pCreatePDFFile(path);
    if (const QString look = qEnvironmentVariable("PAINTER_SCREENSHOT_DIR"); !look.isEmpty())
        QFile::copy(path, look + QStringLiteral("/change-order-largest.pdf"));
    const QList<TrecPdfWord> words = fPdfWords(path);
    for (const TrecPdfWord& word : words)
        QVERIFY2(word.left >= 0.25 && word.right <= 8.25 && word.bottom <= 10.75, qPrintable(word.text));
    const QString text = pdfText(path);
    const TrecJobSummary job = fJobSummary(original);
    QVERIFY2(text.contains(QStringLiteral("Original contract total (Work Order %1): %2")
                               .arg(original)
                               .arg(Curr(job.originalTotal))),
             qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("Balance: %1").arg(Curr(job.balance))));
    // The figures add up to the cent: original + approved = revised.
    QCOMPARE(fCents(job.originalTotal + job.changes.at(0).amount), fCents(job.revisedTotal));
}

// The Standard editor on a saved estimate has no Job group and no command that makes a change order.
void TestChangeOrders::onlyTheProEditionWritesChangeOrders() {
    saveEstimate();
    pSetEditionForTest(TEdition::Standard);
    pInitInvoiceTypes();
    const QString before = TTestDataFolder::dumpDatabase();
    bool ran = false;
    onModal([&ran](QWidget* e) {
        QVERIFY(!e->findChild<QWidget*>(QStringLiteral("GroupBoxJob")));
        e->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(e));
        auto* sheets = control<QTreeWidget>(e, "lstvwWorkSheetName");
        sheets->setFocus();
        QTest::keyClick(sheets, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(e->windowTitle(), QStringLiteral("Estimate 500"));
        ran = true;
    });
    gInvHeader.intInvNumber = 500;
    pShowDocumentEditor(false);
    QVERIFY(ran);
    QVERIFY_THROWS_EXCEPTION(EConvertError, fCreateChangeOrder(500));
    QCOMPARE(TTestDataFolder::dumpDatabase(), before);
}

PAINTER_TEST_MAIN(TestChangeOrders)
#include "tst_change_orders.moc"
