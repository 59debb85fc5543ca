// What a job really cost: the hours worked and materials bought recorded on a saved work order or
// invoice, kept through conversions and gone with the document, carried into older files, stored
// whole or not at all; the job cost report against a job worked by hand, on screen, as CSV and on
// paper; the costs dialog driven from the editor; Pro's proposed planner activity.
#include "TestSupport.h"
#include "tst_documents_support.h"
#include "tst_editor_support.h"
#include "tst_print_support.h"
#include "unitAppInfo.h"
#include "unitClock.h"
#include "unitCompanyData.h"
#include "unitDocumentKinds.h"
#include "unitEditorRules.h"
#include "unitFileDialog.h"
#include "unitJobCosting.h"
#include "unitJobHours.h"
#include "unitModPrintData.h"
#include "unitNotices.h"
#include "unitPlanner.h"
#include "unitPrinterDevice.h"
#include "unitReportRegistry.h"
#include "unitSQLite.h"
#include "unitSchemaVersion.h"
#include "unitShowForms.h"
#include "unitShowMessageBox.h"
#include "unitStartUp.h"
#include "unitTaxAndTotals.h"
#include "unitVariables.h"
#include "unitfrmActivityEdit.h"
#include "unitfrmInvoicePainterStandard.h"
#include "unitfrmJobCostReport.h"
#include "unitfrmJobCosting.h"
#include "unitfrmMain.h"

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimeEdit>
#include <QTreeWidget>

namespace {
// The two tables that hold a job's actual hours and bought materials. The upgrade test drops both
// to make an older file, then leaves both out when it compares the dump taken after start-up.
const QStringList kNewTables{"tblJobHours", "tblJobMaterial"};

// The job worked by hand: a work order of 3/15/2011 with the bedroom and the outside wall, and its
// actuals; an invoice of 4/5/2011 with the bedroom alone, and its actuals.
//
// Estimated hours at the default rates (interior paint 175 sq ft an hour per coat, exterior 150,
// interior trim 60 ft an hour per coat, wash 300 sq ft, exterior spot prime 350, exterior doors 1.25):
//   bedroom 12 x 10 x 8: walls 352 + ceiling 120 = 472 sq ft, 44 running ft
//     paint 2 x 472 / 175 = 5.394286   trim 44 / 60 = 0.733333   wash 472 / 300 = 1.573333
//     = 7.700952
//   outside wall 30 x 10 = 300 sq ft: paint 300 / 150 = 2   prime 300 / 350 = 0.857143
//     doors 2 / 1.25 = 1.6   = 4.457143
//   work order 12.158095 -> 12.16 hours (rounded up once);  invoice 7.700952 -> 7.71 hours
// Estimated labour and materials (first-run prices): bedroom 291.96 and 104.96, outside wall 158.70 and
// 64.50: work order labour 450.66, materials 169.46, before tax 620.12; invoice 291.96, 104.96, 396.92.
//
// Actuals of the work order:
//   3/16/2011 Mike Ortega 6.50 h x $28.75 = 186.875   -> $186.88
//   3/17/2011 Crew B      7.25 h x $31.10 = 225.475   -> $225.48   (each row rounded once)
//   hours 13.75, labour 412.36 (rounding the sum instead would give 412.35)
//   materials Harbor Paint Supply 118.40 + Corner Hardware 23.79 = 142.19
//   margin 620.12 - 412.36 - 142.19 = 65.57;  65.57 / 620.12 = 10.574 % -> 10.6%
// Actuals of the invoice:
//   4/6/2011 Mike Ortega 8.00 h x $28.75 = $230.00;  materials Harbor Paint Supply 96.00
//   margin 396.92 - 230.00 - 96.00 = 70.92;  70.92 / 396.92 = 17.868 % -> 17.9%
// Total: est. hours 19.87, actual 21.75, labour 742.62 / 642.36, materials 274.42 / 238.19,
//   before tax 1017.04, margin 136.49;  136.49 / 1017.04 = 13.420 % -> 13.4%
TrecJobActuals workOrderActuals() {
    // Hours are kept in hundredths and money in cents, so 650 is 6.50 hours, 2875 is $28.75 an
    // hour and 11840 is $118.40. The first list fills the hours and the second the materials, each
    // row in the order date, worker or supplier, then figures.
    return {{{QDate(2011, 3, 16), QStringLiteral("Mike Ortega"), 650, 2875},
             {QDate(2011, 3, 17), QStringLiteral("Crew B"), 725, 3110}},
            {{QDate(2011, 3, 16), QStringLiteral("Harbor Paint Supply"), 11840},
             {QDate(2011, 3, 17), QStringLiteral("Corner Hardware"), 2379}}};
}

// One row of each kind. Besides being stored on the invoice, this set also stands in as a second
// set that replaces the work order's stored rows in the fault and compaction tests.
TrecJobActuals invoiceActuals() {
    return {{{QDate(2011, 4, 6), QStringLiteral("Mike Ortega"), 800, 2875}},
            {{QDate(2011, 4, 6), QStringLiteral("Harbor Paint Supply"), 9600}}};
}

// Works through the editor's globals rather than a window. It starts a document, puts the sheets
// into the editor's list and works out the totals from them before the save. The new number is
// then read back from the header.
int saveDocument(const QString& kind, const QString& date, const QList<TrecWorkSheet>& sheets) {
    pStartDocument(kind, date);
    lstvwInvoiceData = sheets;
    pCalculateTotals();
    pSaveInvoice();
    return gInvHeader.intInvNumber;
}

// The numbers of the three documents saved by saveWorkedJob; each stays 0 until its save has run.
struct TrecWorkedJob {
    int workOrder = 0;
    int invoice = 0;
    int withoutCosts = 0;
};

// The two documents with their actuals, and a work order without any, which the report leaves out.
TrecWorkedJob saveWorkedJob() {
    // The work order is saved first, so it comes first in the report. The third document is dated
    // 4/8/2011, inside the April range, yet has no actuals; the report must leave it out, so April
    // still counts one job.
    TrecWorkedJob job;
    job.workOrder = saveDocument(kWorkOrder, QStringLiteral("3/15/2011"), {fBedroom(), fOutsideWall()});
    pSaveJobActuals(job.workOrder, workOrderActuals());
    job.invoice = saveDocument(kInvoice, QStringLiteral("4/5/2011"), {fBedroom()});
    pSaveJobActuals(job.invoice, invoiceActuals());
    job.withoutCosts = saveDocument(kWorkOrder, QStringLiteral("4/8/2011"), {fBedroom()});
    return job;
}

// Rows by job, in the order the report list shows them: document, customer, date, estimated and
// actual hours, labour and materials, then margin and margin percent. The Total row leaves the
// customer and date cells empty.
QList<QStringList> expectedByJob(const TrecWorkedJob& job) {
    return {
        {QStringLiteral("Work Order %1").arg(job.workOrder), "Jane Doe", "3/15/2011", "12.16", "13.75",
         "$450.66", "$412.36", "$169.46", "$142.19", "$65.57", "10.6%"},
        {QStringLiteral("Invoice %1").arg(job.invoice), "Jane Doe", "4/5/2011", "7.71", "8.00", "$291.96",
         "$230.00", "$104.96", "$96.00", "$70.92", "17.9%"},
        {"Total", "", "", "19.87", "21.75", "$742.62", "$642.36", "$274.42", "$238.19", "$136.49", "13.4%"}};
}

// Rows by month: a month label and a job count, followed by the same nine figures as the rows by
// job. The Total row counts 2 jobs, so the document without costs is not counted.
const QList<QStringList> kExpectedByMonth{
    {"March 2011", "1", "12.16", "13.75", "$450.66", "$412.36", "$169.46", "$142.19", "$65.57", "10.6%"},
    {"April 2011", "1", "7.71", "8.00", "$291.96", "$230.00", "$104.96", "$96.00", "$70.92", "17.9%"},
    {"Total", "2", "19.87", "21.75", "$742.62", "$642.36", "$274.42", "$238.19", "$136.49", "13.4%"}};

// Reads every cell's text of every top-level item, one cell per column, into the same shape as the
// expected lists. Child items are not read.
QList<QStringList> shownRows(const QTreeWidget* list) {
    QList<QStringList> rows;
    for (int r = 0; r < list->topLevelItemCount(); ++r) {
        QStringList row;
        for (int c = 0; c < list->columnCount(); ++c)
            row << list->topLevelItem(r)->text(c);
        rows << row;
    }
    return rows;
}

// A dump of the database without the tables named.
QString withoutTables(const QString& dump, const QStringList& tables) {
    // The dump holds sections, each opened by a line "== name". Every header sets or clears the
    // skipping flag, and the flag holds until the next header. Lines before the first header are
    // always kept, and a skipped table loses its header line too. For example, "== tblJobHours"
    // starts skipping and a following "== tblPlanner" stops it.
    QStringList kept;
    bool skipping = false;
    for (const QString& line : dump.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("== ")))
            skipping = tables.contains(line.mid(3), Qt::CaseInsensitive); // a server folds names
        if (!skipping)
            kept << line;
    }
    return kept.join(QLatin1Char('\n'));
}

// The version a file had before the job costs came: the step that creates their tables is found by
// them, wherever it stands.
int versionBeforeCosts() {
    // The loop starts at index 1 so that steps[i - 1] always exists. It returns the version
    // reached by the step just before the one that creates tblJobHours. A creating step at index 0
    // is never checked, so that case, like no such step at all, returns 0.
    const QList<TrecUpgradeStep>& steps = fUpgradeSteps();
    for (qsizetype i = 1; i < steps.size(); ++i)
        if (steps[i].newTables.contains(QLatin1String("tblJobHours")))
            return steps[i - 1].toVersion;
    return 0;
}

// Counts the rows in both tables for one document number; 0 means none of its costs are stored.
int actualRows(int number) {
    return fCount(QStringLiteral("SELECT (SELECT COUNT(*) FROM tblJobHours WHERE intInvNumber = %1) + "
                                 "(SELECT COUNT(*) FROM tblJobMaterial WHERE intInvNumber = %1)")
                      .arg(number));
}

// Runs pdftotext with -layout, which keeps columns on their lines, and "-", which sends the text
// to standard output. The output is read as UTF-8. waitForFinished waits up to its default 30
// seconds. If the tool does not run, the text is empty and the later checks fail.
QString pdfText(const QString& pdf) {
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    pdftotext.waitForFinished();
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

// Control+Shift and the key, as the user presses it in the active window; script runs in the window
// that opens.
void pressShortcut(QWidget* window, Qt::Key key, std::function<void(QWidget*)> script) {
    // The window must really be active before the key is sent, or the shortcut would not reach it.
    // The script is queued with onModal before the key press, because the window opens while the
    // key is being handled.
    window->activateWindow();
    QTRY_VERIFY(window->isActiveWindow());
    onModal(std::move(script));
    QTest::keyClick(window, key, Qt::ControlModifier | Qt::ShiftModifier);
}

// Clicks the middle of the row's first cell in the viewport, so the row is selected the way a user
// would select it. The row must be on screen for its rectangle to be hit.
void clickRow(QTreeWidget* list, int row) {
    const QModelIndex index = list->model()->index(row, 0);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
}
} // namespace

// Qt Test runs init before and cleanup after each test function below. Tests that touch files each
// make their own TTestDataFolder, which holds the database for that test alone.
class TestJobCosting : public QObject {
    Q_OBJECT
private slots:
    void init() {
        // Message boxes and file dialogs are answered from queues rather than shown. The queues
        // are cleared so no answer carries over from one test to the next.
        MessageBoxSeam::enable();
        MessageBoxSeam::clear();
        FileDialogSeam::enable();
        FileDialogSeam::clear();
        // The clock stands at Tuesday 5/10/2011, 9:00. The planner proposal's start on 5/11 and
        // the report window's range ending in May 2011 agree with this date.
        pSetNowForTest(QDateTime(QDate(2011, 5, 10), QTime(9, 0)));
        gBlankInvoiceMode = false;
    }
    void cleanup() {
        // Fails the test if a queued answer was never used. It then puts back the edition, the
        // clock, the printer and the global production rates and crew settings that tests change.
        // The estimated hours in the worked example rest on the default rates.
        pCheckNoAnswersLeft();
        pResetTestEdition();
        pSetNowForTest({});
        PrinterSeam::reset();
        gProductionRates = fDefaultProductionRates();
        gCrewSettings = TrecCrewSettings();
    }

    // Pure calculations and the stored data, checked without any window.
    void rowCostIsRoundedOncePerRow_data();
    void rowCostIsRoundedOncePerRow();
    void handWorkedJobAgainstTheReport();
    void marginPercent_data();
    void marginPercent();
    void refusedRows_data();
    void refusedRows();
    void costsAreKeptOnlyForSavedJobs();
    void conversionsKeepTheCostsAndDeleteRemovesThem();
    void olderFileIsCarriedForward();
    void aFaultAtEveryNewWriteLosesNothing_data();
    void aFaultAtEveryNewWriteLosesNothing();
    void removedRowsAreSavedWhenTheFileCannotShrink();
    void editorCommandsFollowTheDocument_data();
    void editorCommandsFollowTheDocument();

    // Tests that drive the editor, the costs dialog, the report window, printing and the main
    // menu.
    void costsEnteredThroughTheEditor();
    void reportWindowShowsExportsAndPrints_data();
    void reportWindowShowsExportsAndPrints();
    void largestFiguresPrintInsideTheirBoxes();
    void mainWindowOffersTheReport_data();
    void mainWindowOffersTheReport();

    // The planner proposal, from its dates to the rows saved.
    void workingDays_data();
    void workingDays();
    void plannerProposalWaitsForConfirmation();
};

// Hours are in hundredths, cost in cents, and the result in cents. For example, 650 x 2875 =
// 1,868,750 ten-thousandths of a dollar, which is 186.875 and rounds to 18688. With both limits at
// 999999, as the refusal messages give, 999998000001 / 100 leaves 9999980000 cents, which needs 64
// bits.
void TestJobCosting::rowCostIsRoundedOncePerRow_data() {
    QTest::addColumn<qint64>("hours");
    QTest::addColumn<qint64>("hourlyCost");
    QTest::addColumn<qint64>("cost");
    QTest::newRow("exact") << qint64(800) << qint64(2875) << qint64(23000);
    QTest::newRow("half a cent up") << qint64(650) << qint64(2875) << qint64(18688);
    // 225.475 is no exact binary fraction: it still rounds up, as the money it is.
    QTest::newRow("half a cent, inexact") << qint64(725) << qint64(3110) << qint64(22548);
    // 0.01 hours at $0.01 is a hundredth of a cent, which rounds down to nothing.
    QTest::newRow("below half") << qint64(1) << qint64(1) << qint64(0);
    QTest::newRow("no cost") << qint64(500) << qint64(0) << qint64(0);
    QTest::newRow("largest row") << kJobHoursMost << kJobHourlyCostMost << qint64(9999980000);
}

void TestJobCosting::rowCostIsRoundedOncePerRow() {
    // Only the hours and cost figures count; the date and worker are filler.
    const TrecActualHours row{QDate(2011, 3, 16), QStringLiteral("Mike"), FETCH(qint64, hours),
                              FETCH(qint64, hourlyCost)};
    QCOMPARE(fRowLaborCost(row), FETCH(qint64, cost));
}

// Saves the three documents and checks the stored figures, then the rows the report builds from
// them, against the sums worked by hand above.
void TestJobCosting::handWorkedJobAgainstTheReport() {
    TTestDataFolder folder;
    pLoadCompanyData();
    const TrecWorkedJob job = saveWorkedJob();
    // The range is given as first days of months. The April range runs from 4/1 to 4/1 yet still
    // takes the invoice of 4/5, so dates are matched by month. Here that covers January to May.
    const QList<TrecJobCost> jobs = fJobCosts(QDate(2011, 1, 1), QDate(2011, 5, 1));
    QCOMPARE(jobs.size(), 2);
    const TrecJobCost& first = jobs[0];
    QCOMPARE(first.invNumber, job.workOrder);
    // Figures come back as integers: 1216 is 12.16 hours, and 45066 is $450.66.
    QCOMPARE(first.estHours, qint64(1216));
    QCOMPARE(first.actHours, qint64(1375));
    QCOMPARE(first.estLabor, qint64(45066));
    QCOMPARE(first.actLabor, qint64(41236));
    QCOMPARE(first.estMaterials, qint64(16946));
    QCOMPARE(first.actMaterials, qint64(14219));
    QCOMPARE(first.priceBeforeTax, qint64(62012));
    QCOMPARE(first.fMargin(), qint64(6557));
    // The second argument chooses the grouping: false gives rows by job and true gives rows by
    // month.
    QCOMPARE(fJobCostRows(jobs, false), expectedByJob(job));
    QCOMPARE(fJobCostRows(jobs, true), kExpectedByMonth);
    // A month range leaves out the jobs dated outside it.
    const QList<TrecJobCost> april = fJobCosts(QDate(2011, 4, 1), QDate(2011, 4, 1));
    QCOMPARE(april.size(), 1);
    QCOMPARE(april[0].invNumber, job.invoice);
    // A month with no jobs gives no rows at all, not even a Total row.
    QVERIFY(fJobCostRows(fJobCosts(QDate(2011, 6, 1), QDate(2011, 6, 1)), false).isEmpty());
}

// Margin and price are in cents, and the percent text has one decimal. For example, 6557 / 62012
// is 10.574 %, shown as 10.6%. 1 / 800 is 0.125 %, shown as 0.1%. A loss keeps its minus sign.
// With no price there is nothing to divide by, and the text is empty.
void TestJobCosting::marginPercent_data() {
    QTest::addColumn<qint64>("margin");
    QTest::addColumn<qint64>("price");
    QTest::addColumn<QString>("text");
    QTest::newRow("worked job") << qint64(6557) << qint64(62012) << "10.6%";
    QTest::newRow("half a tenth up") << qint64(125) << qint64(1000) << "12.5%";
    QTest::newRow("half a tenth") << qint64(1) << qint64(800) << "0.1%";
    QTest::newRow("a loss") << qint64(-6557) << qint64(62012) << "-10.6%";
    QTest::newRow("all of it") << qint64(1000) << qint64(1000) << "100.0%";
    QTest::newRow("no price") << qint64(-500) << qint64(0) << "";
}

void TestJobCosting::marginPercent() {
    QCOMPARE(fMarginPercentText(FETCH(qint64, margin), FETCH(qint64, price)), FETCH(QString, text));
}

// Each row names one field and its new value as "field=value", and the value may be empty. 1000000
// hundredths is 10,000.00 hours, one hundredth past the limit. Row numbers in the messages count
// from 1.
void TestJobCosting::refusedRows_data() {
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("message");
    QTest::newRow("no worker") << "worker="
                               << "Row 1: enter the worker or crew.";
    QTest::newRow("long worker") << "worker=" + QString(41, QLatin1Char('W'))
                                 << "Row 1: the worker or crew is longer than 40 characters.";
    QTest::newRow("no hours") << "hours=0"
                              << "Row 1: the hours must be from 0.01 to 9,999.99.";
    QTest::newRow("too many hours") << "hours=1000000"
                                    << "Row 1: the hours must be from 0.01 to 9,999.99.";
    QTest::newRow("negative cost") << "cost=-1"
                                   << "Row 1: the hourly cost must be from $0.00 to $9,999.99.";
    QTest::newRow("no date") << "date="
                             << "Row 1 of the hours has no date.";
    QTest::newRow("no supplier") << "supplier="
                                 << "Row 1: enter the supplier.";
    QTest::newRow("nothing bought") << "amount=0"
                                    << "Row 1: the amount must be from $0.01 to $999,999.99.";
}

// Good actuals are stored first, so a refused save has rows it could disturb. Only one field of
// the first hours or first material row is changed per case. The save must throw EConvertError
// with the row's message and leave the database byte for byte as it was.
void TestJobCosting::refusedRows() {
    TTestDataFolder folder;
    pLoadCompanyData();
    const int number = saveDocument(kWorkOrder, QStringLiteral("3/15/2011"), {fBedroom()});
    pSaveJobActuals(number, workOrderActuals());
    const QString before = TTestDataFolder::dumpDatabase();
    TrecJobActuals actuals = workOrderActuals();
    const QString change = FETCH(QString, row);
    // section splits at the first "=": the field is what stands before it and the value everything
    // after, so "worker=" gives an empty worker.
    const QString value = change.section(QLatin1Char('='), 1);
    const QString field = change.section(QLatin1Char('='), 0, 0);
    // The "date" case ignores its value and clears the date. Every field not named here falls to
    // the material amount.
    if (field == QLatin1String("worker"))
        actuals.hours[0].worker = value;
    else if (field == QLatin1String("hours"))
        actuals.hours[0].hours = value.toLongLong();
    else if (field == QLatin1String("cost"))
        actuals.hours[0].hourlyCost = value.toLongLong();
    else if (field == QLatin1String("date"))
        actuals.hours[0].date = QDate();
    else if (field == QLatin1String("supplier"))
        actuals.materials[0].supplier = value;
    else
        actuals.materials[0].amount = value.toLongLong();
    try {
        pSaveJobActuals(number, actuals);
        QFAIL("the row was taken");
    } catch (const EConvertError& error) {
        QCOMPARE(error.message(), FETCH(QString, message));
    }
    QCOMPARE(TTestDataFolder::dumpDatabase(), before);
}

void TestJobCosting::costsAreKeptOnlyForSavedJobs() {
    TTestDataFolder folder;
    pLoadCompanyData();
    // An estimate takes no costs, and neither does a number with no document behind it. Each call
    // throws EPainterError, and nothing is written.
    const int estimate = saveDocument(kEstimate, QStringLiteral("3/15/2011"), {fBedroom()});
    const QString before = TTestDataFolder::dumpDatabase();
    QVERIFY_THROWS_EXCEPTION(EPainterError, pSaveJobActuals(estimate, workOrderActuals()));
    QVERIFY_THROWS_EXCEPTION(EPainterError, pSaveJobActuals(estimate + 100, workOrderActuals()));
    QCOMPARE(TTestDataFolder::dumpDatabase(), before);
}

void TestJobCosting::conversionsKeepTheCostsAndDeleteRemovesThem() {
    TTestDataFolder folder;
    pLoadCompanyData();
    const int number = saveDocument(kWorkOrder, QStringLiteral("3/15/2011"), {fBedroom(), fOutsideWall()});
    pSaveJobActuals(number, workOrderActuals());
    const int other = saveDocument(kInvoice, QStringLiteral("4/5/2011"), {fBedroom()});
    pSaveJobActuals(other, invoiceActuals());

    // Work order to invoice, invoice to credit: the number stays, and the costs with it.
    pConvertToInvoice(number);
    // The conversion keeps the document number, so the costs are still found under it. The report
    // then lists the job as an invoice.
    QCOMPARE(fLoadJobActuals(number), workOrderActuals());
    // value(0) yields a default row when the list is empty, so a missing job fails the comparison
    // rather than crashing the test.
    QCOMPARE(fJobCosts(QDate(2011, 3, 1), QDate(2011, 3, 1)).value(0).kind, kInvoice);
    pConvertToCredit(number);
    QCOMPARE(fLoadJobActuals(number), workOrderActuals());
    // A credit is no job: the report leaves it out, its costs stay stored.
    QVERIFY(fJobCosts(QDate(2011, 3, 1), QDate(2011, 3, 1)).isEmpty());

    // A past-due notice is a copy under a number of its own: the costs stay with the invoice.
    const int notice = fCreatePastDueNotice(other);
    QCOMPARE(actualRows(notice), 0);
    QCOMPARE(fLoadJobActuals(other), invoiceActuals());

    // Deleting a document takes its costs, and no other's.
    pLoadSavedDocument(number);
    pDeleteInvoice();
    QCOMPARE(actualRows(number), 0);
    QCOMPARE(fLoadJobActuals(other), invoiceActuals());
}

void TestJobCosting::olderFileIsCarriedForward() {
    // An older file is made by hand: the document is saved, both cost tables are dropped and the
    // schema version is set back to what it was before those tables existed. The dump taken then
    // is the file as an older program would have left it.
    TTestDataFolder folder;
    pLoadCompanyData();
    const int number = saveDocument(kWorkOrder, QStringLiteral("3/15/2011"), {fBedroom(), fOutsideWall()});
    for (const QString& table : kNewTables)
        TTestDataFolder::exec(QStringLiteral("DROP TABLE %1").arg(table));
    TTestDataFolder::setSchemaVersion(versionBeforeCosts());
    const QString before = TTestDataFolder::dumpDatabase();
    // Start-up must bring the file to the current version. That means creating the two tables
    // empty and changing nothing else.
    pStartUp();
    QCOMPARE(TTestDataFolder::schemaVersion(), fSchemaVersion());
    // Every figure the file held is as it was; the new tables are there, empty.
    QCOMPARE(withoutTables(TTestDataFolder::dumpDatabase(), kNewTables), before);
    QCOMPARE(actualRows(number), 0);
    // The saved work order takes its costs and reports them as worked out by hand.
    pSaveJobActuals(number, workOrderActuals());
    const QList<TrecJobCost> jobs = fJobCosts(QDate(2011, 3, 1), QDate(2011, 3, 1));
    QCOMPARE(jobs.size(), 1);
    QCOMPARE(jobs[0].fMargin(), qint64(6557));
}

// Each trigger makes one kind of write fail. When replacing the costs, the old rows are deleted
// before the new ones go in, so the delete triggers fire during a save too. When deleting the
// document, its cost rows are deleted along with it.
void TestJobCosting::aFaultAtEveryNewWriteLosesNothing_data() {
    QTest::addColumn<QString>("trigger");
    QTest::addColumn<bool>("deleting");
    QTest::newRow("hours written") << "BEFORE INSERT ON tblJobHours" << false;
    QTest::newRow("material written") << "BEFORE INSERT ON tblJobMaterial" << false;
    QTest::newRow("hours replaced") << "BEFORE DELETE ON tblJobHours" << false;
    QTest::newRow("materials replaced") << "BEFORE DELETE ON tblJobMaterial" << false;
    QTest::newRow("document deleted, its hours") << "BEFORE DELETE ON tblJobHours" << true;
    QTest::newRow("document deleted, its materials") << "BEFORE DELETE ON tblJobMaterial" << true;
}

// The work order already holds rows, so every kind of write named in the data actually runs.
void TestJobCosting::aFaultAtEveryNewWriteLosesNothing() {
    TTestDataFolder folder;
    pLoadCompanyData();
    const int number = saveDocument(kWorkOrder, QStringLiteral("3/15/2011"), {fBedroom(), fOutsideWall()});
    pSaveJobActuals(number, workOrderActuals());
    // The fault is added before the dump, so the trigger appears in both dumps and only a change
    // to the data shows.
    TTestDataFolder::addFault(QStringLiteral("tFault"), FETCH(QString, trigger),
                              QStringLiteral("disk I/O error"));
    const QString before = TTestDataFolder::dumpDatabase();
    if (FETCH(bool, deleting)) {
        pLoadSavedDocument(number);
        QVERIFY_THROWS_EXCEPTION(EDatabaseError, pDeleteInvoice());
    } else {
        QVERIFY_THROWS_EXCEPTION(EDatabaseError, pSaveJobActuals(number, invoiceActuals()));
    }
    // The whole operation must be undone, the document and its other rows included, when one write
    // fails.
    QCOMPARE(TTestDataFolder::dumpDatabase(), before);
    // With the fault dropped, the rows stored first come back unchanged.
    TTestDataFolder::dropFault(QStringLiteral("tFault"), FETCH(QString, trigger));
    QCOMPARE(fLoadJobActuals(number), workOrderActuals());
}

// The new rows must be stored even when the file cannot shrink afterwards. Exactly one notice is
// raised, starting with the document's number.
void TestJobCosting::removedRowsAreSavedWhenTheFileCannotShrink() {
    TTestDataFolder folder;
    pLoadCompanyData();
    const int number = saveDocument(kWorkOrder, QStringLiteral("3/15/2011"), {fBedroom(), fOutsideWall()});
    pSaveJobActuals(number, workOrderActuals());
    QStringList notices;
    // Notices are collected instead of shown. The handler and the compaction fault are both
    // cleared straight after the save.
    pSetNoticeHandler([&notices](const QString& notice) { notices << notice; });
    pSetCompactionFaultForTest(true);
    pSaveJobActuals(number, invoiceActuals());
    pSetCompactionFaultForTest(false);
    pSetNoticeHandler({});
    QCOMPARE(fLoadJobActuals(number), invoiceActuals());
    QCOMPARE(notices.size(), 1);
    QVERIFY2(notices.first().startsWith(QStringLiteral("The costs of document %1 were saved.").arg(number)),
             qPrintable(notices.first()));
}

// Whether the editor offers the costs and planning commands, by variant, kind, saved state and
// page. The kind is matched regardless of case. A document not yet saved, an estimate, a change
// order, a credit and the sheet page offer neither command. Only a saved work order in Pro offers
// planning.
void TestJobCosting::editorCommandsFollowTheDocument_data() {
    QTest::addColumn<int>("variant");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<bool>("onSheetPage");
    QTest::addColumn<bool>("jobCosting");
    QTest::addColumn<bool>("planJob");
    const int standard = int(TEditorVariant::Standard);
    const int pro = int(TEditorVariant::Pro);
    const int basic = int(TEditorVariant::Basic);
    QTest::newRow("saved work order") << standard << "Work Order" << true << false << true << false;
    QTest::newRow("saved invoice") << standard << "Invoice" << true << false << true << false;
    QTest::newRow("kind as typed") << standard << "WORK ORDER" << true << false << true << false;
    QTest::newRow("new work order") << standard << "Work Order" << false << false << false << false;
    QTest::newRow("estimate") << standard << "Estimate" << true << false << false << false;
    QTest::newRow("change order") << standard << "Change Order" << true << false << false << false;
    QTest::newRow("credit") << standard << "Credit" << true << false << false << false;
    QTest::newRow("sheet page") << standard << "Invoice" << true << true << false << false;
    QTest::newRow("Basic keeps nothing") << basic << "Invoice" << true << false << false << false;
    QTest::newRow("Pro work order") << pro << "Work Order" << true << false << true << true;
    QTest::newRow("Pro invoice") << pro << "Invoice" << true << false << true << false;
    QTest::newRow("Pro new work order") << pro << "Work Order" << false << false << false << false;
}

void TestJobCosting::editorCommandsFollowTheDocument() {
    TrecEditorState state;
    state.variant = TEditorVariant(FETCH(int, variant));
    state.kind = FETCH(QString, kind);
    state.saved = FETCH(bool, saved);
    state.onSheetPage = FETCH(bool, onSheetPage);
    // One sheet and no required marks, so nothing else in the state stands in the way of the
    // commands.
    state.sheetCount = 1;
    const TrecEditorCommands commands = fEditorCommands(state, TrecRequiredMarks());
    QCOMPARE(commands.jobCosting, FETCH(bool, jobCosting));
    QCOMPARE(commands.planJob, FETCH(bool, planJob));
}

// Both window scripts are queued before pShowDocumentEditor, which returns only after the editor
// closes. Setting gNewDocument to false and the number in the header makes the editor open the
// saved work order.
void TestJobCosting::costsEnteredThroughTheEditor() {
    TTestDataFolder folder;
    pLoadCompanyData();
    const int number = saveDocument(kWorkOrder, QStringLiteral("3/15/2011"), {fBedroom(), fOutsideWall()});
    QString summary;
    bool ran = false;
    onModal([&](QWidget* e) {
        auto* costs = control<QAction>(e, "actJobCosting");
        QVERIFY(costs->isVisible());
        QVERIFY(costs->isEnabled());
        pressShortcut(e, Qt::Key_J, [&](QWidget* d) {
            QCOMPARE(d->objectName(), QStringLiteral("TfrmJobCosting"));
            QCOMPARE(d->windowTitle(), QStringLiteral("Job Costs: Work Order %1").arg(number));
            // A day of Mike's, typed; Enter in the last field adds the row.
            auto* hoursDate = control<QDateEdit>(d, "dtpHoursDate");
            hoursDate->setDate(QDate(2011, 3, 16));
            typeInto(d, "txtWorker", QStringLiteral("Mike Ortega"));
            typeInto(d, "txtHours", QStringLiteral("6.5"));
            typeInto(d, "txtHourlyCost", QStringLiteral("28.75"));
            // Enter in the last field adds the row with the date still at 3/16.
            QTest::keyClick(control<QLineEdit>(d, "txtHourlyCost"), Qt::Key_Return);
            // A mistaken row, added with the button and removed again.
            typeInto(d, "txtWorker", QStringLiteral("Crew B"));
            // After the first add the fields still hold their text. So after removing the mistaken
            // row, only the date and hours are changed, while Crew B and 31.10 are kept for the
            // real second row.
            typeInto(d, "txtHours", QStringLiteral("72.5"));
            typeInto(d, "txtHourlyCost", QStringLiteral("31.10"));
            press(d, "btnAddHours");
            auto* hours = control<QTreeWidget>(d, "lstvwJobHours");
            QCOMPARE(hours->topLevelItemCount(), 2);
            clickRow(hours, 1);
            press(d, "btnRemoveHours");
            hoursDate->setDate(QDate(2011, 3, 17));
            typeInto(d, "txtHours", QStringLiteral("7.25"));
            press(d, "btnAddHours");
            // Hours of none are refused, and said so.
            typeInto(d, "txtHours", QStringLiteral("0"));
            // The queued Ok answers the information box that refuses zero hours, and the list
            // keeps its two rows.
            MessageBoxSeam::queueAnswer(QMessageBox::Ok);
            press(d, "btnAddHours");
            QCOMPARE(MessageBoxSeam::shown().last(),
                     QStringLiteral("Information: Enter the hours, from 0.01 to 9,999.99."));
            QCOMPARE(hours->topLevelItemCount(), 2);
            // Column 4 shows the row's cost, each row rounded on its own.
            QCOMPARE(hours->topLevelItem(0)->text(4), QStringLiteral("$186.88"));
            QCOMPARE(hours->topLevelItem(1)->text(4), QStringLiteral("$225.48"));

            control<QDateEdit>(d, "dtpMaterialDate")->setDate(QDate(2011, 3, 16));
            typeInto(d, "txtSupplier", QStringLiteral("Harbor Paint Supply"));
            typeInto(d, "txtMaterialAmount", QStringLiteral("118.40"));
            press(d, "btnAddMaterial");
            control<QDateEdit>(d, "dtpMaterialDate")->setDate(QDate(2011, 3, 17));
            typeInto(d, "txtSupplier", QStringLiteral("Corner Hardware"));
            typeInto(d, "txtMaterialAmount", QStringLiteral("23.79"));
            QTest::keyClick(control<QLineEdit>(d, "txtMaterialAmount"), Qt::Key_Return);
            // Letters never reach an amount.
            typeInto(d, "txtMaterialAmount", QStringLiteral("1x2"));
            // The field drops the letter as it is typed.
            QCOMPARE(control<QLineEdit>(d, "txtMaterialAmount")->text(), QStringLiteral("12"));
            // The summary is read before the save and compared once the editor has closed.
            summary = control<QLabel>(d, "lblJobCostSummary")->text();
            pGrabForLooking(d, QStringLiteral("job-costing-dialog"));
            d->activateWindow();
            QTRY_VERIFY(d->isActiveWindow());
            // The standard save keys store both lists. They must match workOrderActuals exactly,
            // dates, names and figures alike.
            QTest::keySequence(d, QKeySequence::Save);
            QCOMPARE(fLoadJobActuals(number), workOrderActuals());
            // Saved, the dialog closes without a question.
            control<QAction>(d, "actClose")->trigger();
            QVERIFY(!d->isVisible());
        });
        // Set only after the dialog script returns. The check after the editor closes fails if the
        // editor never opened.
        ran = true;
        control<QAction>(e, "actClose")->trigger();
    });
    gNewDocument = false;
    gInvHeader.intInvNumber = number;
    pShowDocumentEditor(false);
    QVERIFY(ran);
    QCOMPARE(summary, QStringLiteral("Estimate: 12.16 hours, labor $450.66, materials $169.46\n"
                                     "Actual: 13.75 hours, labor $412.36, materials $142.19\n"
                                     "Gross margin: $65.57 (10.6%) of $620.12 before tax"));

    // Closing with unsaved rows asks; No keeps what was stored.
    onModal([&](QWidget* e) {
        // The added row is left unsaved, and closing asks about it. No drops the row, so the
        // stored set stays as saved above.
        onModal([&](QWidget* d) {
            typeInto(d, "txtWorker", QStringLiteral("Crew C"));
            typeInto(d, "txtHours", QStringLiteral("1"));
            typeInto(d, "txtHourlyCost", QStringLiteral("1"));
            press(d, "btnAddHours");
            MessageBoxSeam::queueAnswer(QMessageBox::No);
            control<QAction>(d, "actClose")->trigger();
            QCOMPARE(MessageBoxSeam::shown().last(),
                     QStringLiteral("Question: Save the hours and materials of this job?"));
        });
        // The command is triggered directly this time rather than through the shortcut.
        control<QAction>(e, "actJobCosting")->trigger();
        control<QAction>(e, "actClose")->trigger();
    });
    pShowDocumentEditor(false);
    QCOMPARE(fLoadJobActuals(number), workOrderActuals());
}

// The CSV uses ISO dates and months, bare figures without $ or %, and CRLF line endings. "#1" and
// "#2" stand for the document numbers and are filled in by the test. On paper each row prints a
// label line followed by a figures line.
void TestJobCosting::reportWindowShowsExportsAndPrints_data() {
    QTest::addColumn<bool>("byMonth");
    QTest::addColumn<QString>("csv");
    QTest::addColumn<QStringList>("printedLines");
    QTest::newRow("by job")
        << false
        << "Document,Customer,Date,Est. Hours,Actual Hours,Est. Labor,Actual Labor,"
           "Est. Materials,Actual Materials,Margin,Margin %\r\n"
           "Work Order #1,Jane Doe,2011-03-15,12.16,13.75,450.66,412.36,169.46,142.19,65.57,10.6\r\n"
           "Invoice #2,Jane Doe,2011-04-05,7.71,8.00,291.96,230.00,104.96,96.00,70.92,17.9\r\n"
           "Total,,,19.87,21.75,742.62,642.36,274.42,238.19,136.49,13.4\r\n"
        << QStringList{"Work Order #1, Jane Doe, 3/15/2011",
                       "12.16 13.75 $450.66 $412.36 $169.46 $142.19 $65.57 10.6%",
                       "Invoice #2, Jane Doe, 4/5/2011",
                       "7.71 8.00 $291.96 $230.00 $104.96 $96.00 $70.92 17.9%",
                       "Total",
                       "19.87 21.75 $742.62 $642.36 $274.42 $238.19 $136.49 13.4%"};
    QTest::newRow("by month") << true
                              << "Month,Jobs,Est. Hours,Actual Hours,Est. Labor,Actual Labor,Est. Materials,"
                                 "Actual Materials,Margin,Margin %\r\n"
                                 "2011-03,1,12.16,13.75,450.66,412.36,169.46,142.19,65.57,10.6\r\n"
                                 "2011-04,1,7.71,8.00,291.96,230.00,104.96,96.00,70.92,17.9\r\n"
                                 "Total,2,19.87,21.75,742.62,642.36,274.42,238.19,136.49,13.4\r\n"
                              << QStringList{"March 2011, 1 jobs",
                                             "12.16 13.75 $450.66 $412.36 $169.46 $142.19 $65.57 10.6%",
                                             "April 2011, 1 jobs",
                                             "7.71 8.00 $291.96 $230.00 $104.96 $96.00 $70.92 17.9%",
                                             "Total, 2 jobs",
                                             "19.87 21.75 $742.62 $642.36 $274.42 $238.19 $136.49 13.4%"};
}

void TestJobCosting::reportWindowShowsExportsAndPrints() {
    TTestDataFolder folder;
    pLoadCompanyData();
    const TrecWorkedJob job = saveWorkedJob();
    const bool byMonth = FETCH(bool, byMonth);
    // Replaces the placeholders with the real numbers of the work order and the invoice.
    const auto numbered = [&job](QString text) {
        return text.replace(QStringLiteral("#1"), QString::number(job.workOrder))
            .replace(QStringLiteral("#2"), QString::number(job.invoice));
    };
    // The window kind is set before the window is made.
    gCurrentWindowKind = wkJobCostReport;
    auto w = fShowWindow<TfrmJobCostReport>();
    if (byMonth)
        press(w.get(), "rbtnByMonth");
    auto* list = control<QTreeWidget>(w.get(), "ListViewJobCost");
    QCOMPARE(shownRows(list), byMonth ? kExpectedByMonth : expectedByJob(job));
    QCOMPARE(w->windowTitle(), QStringLiteral("Job Cost Report: January 2011 to May 2011"));
    pGrabForLooking(w.get(),
                    byMonth ? QStringLiteral("job-cost-report-by-month") : QStringLiteral("job-cost-report"));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("costs.csv"));
    // One file dialog answer is queued, accepting the path. The request must suggest a file named
    // after the report's months.
    FileDialogSeam::queueAnswer({true, path, {}});
    click(w.get(), "actExportCSV");
    QCOMPARE(FileDialogSeam::requests().size(), 1);
    QVERIFY(FileDialogSeam::requests().last().directory.endsWith(
        QStringLiteral("/Job Costs 2011-01 to 2011-05.csv")));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(file.readAll()), numbered(FETCH(QString, csv)));

    const QString pdf = folder.root() + QStringLiteral("/printer.pdf");
    // Printing goes to a PDF file, whose text is then read back with pdftotext.
    PrinterSeam::pointAtPdfFile(pdf);
    click(w.get(), "actPrint");
    QStringList printed;
    // Each line is simplified and blank lines dropped, so comparisons do not depend on layout
    // spacing.
    for (const QString& line : pdfText(pdf).split(QLatin1Char('\n')))
        if (!line.simplified().isEmpty())
            printed << line.simplified();
    QVERIFY2(printed.contains(QStringLiteral("Job Cost Report")), qPrintable(printed.join('\n')));
    QVERIFY2(printed.contains(QStringLiteral("Report Date - From: January 2011 To: May 2011")),
             qPrintable(printed.join('\n')));
    QStringList expected;
    for (const QString& line : FETCH(QStringList, printedLines))
        expected << numbered(line);
    // The expected lines must appear together and in order, starting where the first one is found.
    const qsizetype first = printed.indexOf(expected.first());
    QVERIFY2(first >= 0, qPrintable(printed.join('\n')));
    QCOMPARE(printed.mid(first, expected.size()), expected);
    w->close();
}

// Sixty rows, so the report runs past one page. Each label holds the longest document number and a
// customer of 40 letters, and every figure sits at its widest.
void TestJobCosting::largestFiguresPrintInsideTheirBoxes() {
    TTestDataFolder folder;
    pLoadCompanyData();
    // The longest names the documents keep and rows at their limits: the widest figures a row prints.
    TrecPrintList list;
    const QString most = fCentsText(-99999999999);
    const QStringList figures{"-99,999,999.99", "99,999,999.99", most, most, most, most, most, "-9,999.9%"};
    for (int r = 0; r < 60; ++r)
        list.rows << TrecListRow{QStringLiteral("Change Order 2147483647, ") + QString(40, QLatin1Char('W')) +
                                     QStringLiteral(", 12/31/2099"),
                                 figures};
    list.typeIndex = 0;
    list.caption = QStringLiteral("Report Date - From: September 2099 To: December 2099");
    const TReportPages pages = modPrintData().fPrintPages({wkJobCostReport, list, false});
    pSaveForLooking(pages, QStringLiteral("job-cost-largest"));
    int texts = 0;
    for (const TReportPage& page : pages.pages)
        for (const TPagePrimitive& p : page.primitives) {
            if (p.kind != TPrimitiveKind::Text)
                continue;
            ++texts;
            // U+2026 is the ellipsis. A text ending in it would mean a figure was cut to fit.
            QVERIFY2(!p.text.endsWith(QChar(0x2026)), qPrintable(p.text));
            QVERIFY2(fReportTextWidth(p.font, p.text) <= p.rect.width() + 1e-6, qPrintable(p.text));
            // Every text must also lie inside the printable part of the page.
            QVERIFY2(p.rect.right() <= 8.2 + 1e-6 && p.rect.bottom() <= 10.5, qPrintable(p.text));
        }
    QVERIFY(pages.pages.size() > 1);
    // Each row prints nine texts, a label and eight figures, so 60 rows alone give 540.
    QVERIFY(texts > 60 * 9);
}

void TestJobCosting::mainWindowOffersTheReport_data() {
    QTest::addColumn<int>("edition");
    QTest::addColumn<bool>("offered");
    QTest::newRow("Basic") << int(TEdition::Basic) << false;
    QTest::newRow("Standard") << int(TEdition::Standard) << true;
    QTest::newRow("Pro") << int(TEdition::Pro) << true;
}

// The edition is set before the data folder and the main window are made. The action exists in
// every edition, is visible only outside Basic, and always follows the payments report in the
// Maintenance menu.
void TestJobCosting::mainWindowOffersTheReport() {
    pSetEditionForTest(FETCH(int, edition));
    TTestDataFolder folder;
    TfrmMain main;
    main.show();
    QAction* action = control<QAction>(&main, "actJobCostReport");
    QCOMPARE(action->text(), QStringLiteral("Job Cost Report"));
    QCOMPARE(action->isVisible(), FETCH(bool, offered));
    // In the Maintenance menu, after the payments report.
    const QList<QAction*> actions = control<QMenu>(&main, "mnuMaintenance")->actions();
    QCOMPARE(actions.indexOf(action), actions.indexOf(control<QAction>(&main, "actPaymentsReport")) + 1);
    if (!FETCH(bool, offered))
        return;
    QString opened;
    // The report opens as a modal window, so its script is queued before the action is triggered.
    onModal([&opened](QWidget* report) {
        opened = report->objectName();
        control<QAction>(report, "actClose")->trigger();
    });
    action->trigger();
    QCOMPARE(opened, QStringLiteral("TfrmJobCostReport"));
}

// The work starts the working day after today, and Saturdays and Sundays are skipped. Four days
// from Tuesday 5/10 are 5/11, 5/12, 5/13 and Monday 5/16. Ten days end on 5/24.
void TestJobCosting::workingDays_data() {
    QTest::addColumn<QDate>("today");
    QTest::addColumn<int>("crewDays");
    QTest::addColumn<QDate>("start");
    QTest::addColumn<QDate>("end");
    // 5/10/2011 was a Tuesday.
    QTest::newRow("one day") << QDate(2011, 5, 10) << 1 << QDate(2011, 5, 11) << QDate(2011, 5, 11);
    QTest::newRow("over the weekend") << QDate(2011, 5, 10) << 4 << QDate(2011, 5, 11) << QDate(2011, 5, 16);
    QTest::newRow("from a Friday") << QDate(2011, 5, 13) << 2 << QDate(2011, 5, 16) << QDate(2011, 5, 17);
    QTest::newRow("from a Saturday") << QDate(2011, 5, 14) << 1 << QDate(2011, 5, 16) << QDate(2011, 5, 16);
    QTest::newRow("two weeks") << QDate(2011, 5, 10) << 10 << QDate(2011, 5, 11) << QDate(2011, 5, 24);
}

void TestJobCosting::workingDays() {
    // 1216 is 12.16 estimated hours and 8 is the working hours a day. The start time is 8:00 and
    // the end 8 hours later, at 16:00.
    const TrecActivityEdit activity =
        fProposedJobActivity(QStringLiteral("Work Order 7"), QStringLiteral("Jane Doe"), 1216,
                             FETCH(int, crewDays), 8, FETCH(QDate, today));
    QCOMPARE(activity.gActivityStart, QDateTime(FETCH(QDate, start), QTime(8, 0)));
    QCOMPARE(activity.gActivityEnd, QDateTime(FETCH(QDate, end), QTime(16, 0)));
    QCOMPARE(activity.gActivityText, QStringLiteral("Work Order 7: Jane Doe"));
    QVERIFY(activity.gActivityProposed);
    // A proposal belongs to no series yet: it is flagged as proposed and has an empty master ID.
    QVERIFY(activity.gActivityMasterID.isEmpty());
}

void TestJobCosting::plannerProposalWaitsForConfirmation() {
    // The edition is set before the folder is made, since only Pro offers the planning command.
    pSetEditionForTest(TEdition::Pro);
    TTestDataFolder folder;
    pLoadCompanyData();
    const int number = saveDocument(kWorkOrder, QStringLiteral("3/15/2011"), {fBedroom(), fOutsideWall()});
    const int before = fCount(QStringLiteral("SELECT COUNT(*) FROM tblPlanner"));
    // 12.16 hours for a crew of 2 at 8 hours: 0.76 crew-days, one working day. With a crew of one at
    // 4 hours a day: 12.16 / 4 = 3.04, four working days from Wednesday 5/11/2011 to Monday 5/16/2011.
    gCrewSettings = {1, 4, false};
    // Queues the editor script, which opens the proposal with Ctrl+Shift+L and then closes the
    // editor. It then opens the saved work order in the editor.
    const auto propose = [&](std::function<void(QWidget*)> inDialog) {
        onModal([&](QWidget* e) {
            auto* plan = control<QAction>(e, "actPlanJob");
            QVERIFY(plan->isVisible());
            QVERIFY(plan->isEnabled());
            pressShortcut(e, Qt::Key_L, inDialog);
            control<QAction>(e, "actClose")->trigger();
        });
        gNewDocument = false;
        gInvHeader.intInvNumber = number;
        pShowDocumentEditor(false);
    };
    // Looked at and closed without saving: nothing is stored.
    bool shown = false;
    propose([&](QWidget* d) {
        QCOMPARE(d->objectName(), QStringLiteral("TfrmActivityEdit"));
        QCOMPARE(control<QLineEdit>(d, "txtPlannerActivity")->text(),
                 QStringLiteral("Work Order %1: Jane Doe").arg(number));
        QCOMPARE(control<QDateTimeEdit>(d, "dtPickerPlannerStartDateTime")->date(), QDate(2011, 5, 11));
        QCOMPARE(control<QDateTimeEdit>(d, "dtPickerPlannerEndDateTime")->date(), QDate(2011, 5, 16));
        QCOMPARE(control<QTimeEdit>(d, "dtPickerPlannerStartTime")->time(), QTime(8, 0));
        QCOMPARE(control<QTimeEdit>(d, "dtPickerPlannerEndTime")->time(), QTime(12, 0));
        QCOMPARE(control<QPlainTextEdit>(d, "txtActivityNotes")->toPlainText(),
                 QStringLiteral("12.16 hours, 4 crew-days"));
        QVERIFY(control<QAction>(d, "actSave")->isVisible());
        pGrabForLooking(d, QStringLiteral("job-costing-planner-proposal"));
        // No answers the question asked on closing with unsaved changes, so nothing is written.
        MessageBoxSeam::queueAnswer(QMessageBox::No);
        control<QAction>(d, "actClose")->trigger();
        shown = true;
    });
    QVERIFY(shown);
    QCOMPARE(fCount(QStringLiteral("SELECT COUNT(*) FROM tblPlanner")), before);
    // The contractor moves the start to Thursday and saves: one row per day of the span.
    propose([&](QWidget* d) {
        // The end moves to 5/17 before the start moves to 5/12.
        control<QDateTimeEdit>(d, "dtPickerPlannerEndDateTime")->setDate(QDate(2011, 5, 17));
        control<QDateTimeEdit>(d, "dtPickerPlannerStartDateTime")->setDate(QDate(2011, 5, 12));
        control<QAction>(d, "actSave")->trigger();
    });
    // One row for each calendar day from 5/12 to 5/17, weekend included: six rows, all with the
    // activity text of this work order.
    QCOMPARE(fCount(QStringLiteral("SELECT COUNT(*) FROM tblPlanner")), before + 6);
    QCOMPARE(
        fCount(QStringLiteral("SELECT COUNT(*) FROM tblPlanner WHERE strActivity = 'Work Order %1: Jane Doe'")
                   .arg(number)),
        6);
}

// The test class is declared in this file, so its moc output is included after the main function.
PAINTER_TEST_MAIN(TestJobCosting)
#include "tst_job_costing.moc"
