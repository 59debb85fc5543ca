// The payments report window on payments received across a year boundary: its rows in both modes as the
// month range moves, the printout and preview of the rows as shown, the CSV export through the file
// dialog, and its command on the main window by edition.
#include "TestSupport.h"
#include "tst_documents_support.h"
#include "unitClock.h"
#include "unitFileDialog.h"
#include "unitInvoice.h"
#include "unitModPrintData.h"
#include "unitPayments.h"
#include "unitTaxAndTotals.h"
#include "unitfrmMain.h"
#include "unitfrmPaymentsReport.h"

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <memory>

namespace {
// November 2024 to February 2025: an invoice paid in two parts, a deposit on an estimate, a card payment,
// and a past-due notice whose copies of the invoice's payments are not money received again.
// Returns the numbers of the invoice, the estimate and the second invoice.
std::array<int, 3> saveFixture() {
    // Payments fall on both sides of the year boundary, so the by-month rows run from 2024 into
    // 2025. The estimate and the second invoice keep the default customer, shown as Jane Doe
    // below.
    pStartDocument(kInvoice, QStringLiteral("11/20/2024"));
    gInvHeader.strCustCmpnyName = QStringLiteral("Oak, Pine & Sons");
    lstvwInvoiceData = {fBedroom(), fOutsideWall()};
    pCalculateTotals();
    gPayments = {
        payment(QStringLiteral("11/25/2024"), 250, QStringLiteral("Check"), QStringLiteral("No. 1044")),
        payment(QStringLiteral("1/10/2025"), 100, QStringLiteral("Cash"))};
    pSaveInvoice();
    const int invoice = gInvHeader.intInvNumber;
    pStartDocument(kEstimate, QStringLiteral("12/1/2024"));
    lstvwInvoiceData = {fBedroom()};
    pCalculateTotals();
    gPayments = {payment(QStringLiteral("12/2/2024"), 75, QStringLiteral("Transfer"), {}, true)};
    pSaveInvoice();
    const int estimate = gInvHeader.intInvNumber;
    pStartDocument(kInvoice, QStringLiteral("1/5/2025"));
    lstvwInvoiceData = {fBedroom(), fOutsideWall()};
    pCalculateTotals();
    gPayments = {
        payment(QStringLiteral("2/3/2025"), 1234.5, QStringLiteral("Card"), QStringLiteral("AUTH 77"))};
    pSaveInvoice();
    const int second = gInvHeader.intInvNumber;
    // The notice is created last from the first invoice. Its number is not returned, and no
    // expected row includes its copies.
    fCreatePastDueNotice(invoice);
    return {invoice, estimate, second};
}

// The window belongs to the caller's holder, mWindow in the tests, so cleanup destroys it even
// when a check fails early. If it never shows, the test only warns and goes on.
TfrmPaymentsReport* openReport(std::unique_ptr<TfrmPaymentsReport>& holder) {
    holder.reset(new TfrmPaymentsReport);
    holder->show();
    if (!QTest::qWaitForWindowExposed(holder.get()))
        qWarning("the payments report window was not shown");
    return holder.get();
}

QTreeWidget* list(const QWidget* w) {
    return control<QTreeWidget>(w, "ListViewPayments");
}

// The text of every top-level item is read column by column, including the Total row, which gives
// the same shape as the expected data.
QList<QStringList> shownRows(const QWidget* w) {
    QList<QStringList> rows;
    for (int r = 0; r < list(w)->topLevelItemCount(); ++r) {
        QStringList row;
        for (int c = 0; c < list(w)->columnCount(); ++c)
            row << list(w)->topLevelItem(r)->text(c);
        rows << row;
    }
    return rows;
}

QStringList captions(const QWidget* w) {
    QStringList texts;
    for (int c = 0; c < list(w)->columnCount(); ++c)
        texts << list(w)->headerItem()->text(c);
    return texts;
}

// The button is pressed `times` times. Zero or a negative count presses nothing, which is why the
// CSV test turns negative counts into Next clicks.
void click(const QWidget* w, const char* name, int times = 1) {
    for (int i = 0; i < times; ++i)
        QTest::mouseClick(control<QPushButton>(w, name), Qt::LeftButton);
}

void chooseMode(const QWidget* w, const char* radio) {
    auto* button = control<QRadioButton>(w, radio);
    // The click lands near the button's left edge, 8 pixels in, at mid-height, rather than at the
    // widget's centre.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
}

// Numbers in the expected rows stand for the fixture's documents: %1 invoice, %2 estimate, %3 second.
QList<QStringList> withNumbers(QList<QStringList> rows, const std::array<int, 3>& numbers) {
    // Every "#1", "#2" and "#3" in the expected texts becomes the matching saved number. If the
    // invoice is 57, "Invoice #1" becomes "Invoice 57".
    for (QStringList& row : rows)
        for (QString& text : row)
            for (int i = 0; i < 3; ++i)
                text.replace(QStringLiteral("#%1").arg(i + 1), QString::number(numbers[std::size_t(i)]));
    return rows;
}

// These are the headings of the by-month mode (8 columns) and the each-payment mode (7 columns).
// They are checked against the list header, the printout and the column count.
const QStringList kByMonth{"Month", "Cash", "Check", "Card", "Transfer", "Other", "Total", "Payments"};
const QStringList kEachPayment{"Date", "Document", "Customer", "Method", "Reference", "Deposit", "Amount"};
} // namespace

// Registering the list type lets expected rows be a QTest data column.
Q_DECLARE_METATYPE(QList<QStringList>)

class TestPaymentsReport : public QObject {
    Q_OBJECT
private slots:
    // Output capture is installed once for the whole test case; init then clears what the previous
    // test captured.
    void initTestCase() { mOutputs.install(); }
    void init() {
        mOutputs.reset();
        FileDialogSeam::enable();
        FileDialogSeam::clear();
        // The clock is pinned to 10 February 2025, so the report opens on "this year so far",
        // January to February 2025.
        pSetNowForTest(QDateTime(QDate(2025, 2, 10), QTime(9, 0)));
        gBlankInvoiceMode = false;
    }
    void cleanup() {
        pCheckNoAnswersLeft();
        pResetTestEdition();
        // An empty date-time clears the pinned clock set in init.
        pSetNowForTest({});
        // The window is destroyed last, after the answer check and the edition and clock resets.
        mWindow.reset();
    }

    void rowsAsTheRangeMoves_data();
    void rowsAsTheRangeMoves();
    void printAndPreviewTheRowsAsShown_data();
    void printAndPreviewTheRowsAsShown();
    void csvExportThroughTheFileDialog_data();
    void csvExportThroughTheFileDialog();
    void mainWindowCommandByEdition_data();
    void mainWindowCommandByEdition();

private:
    // Printouts and previews are captured here instead of reaching a printer, in the printed and
    // previews lists.
    TWindowOutputs mOutputs;
    std::unique_ptr<TfrmPaymentsReport> mWindow;
};

// The three counts are clicks on start Back, start Next and end Back, applied in that order. The
// expected rows use the #n placeholders.
void TestPaymentsReport::rowsAsTheRangeMoves_data() {
    QTest::addColumn<bool>("itemized");
    QTest::addColumn<int>("startBack");
    QTest::addColumn<int>("startNext");
    QTest::addColumn<int>("endBack");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QList<QStringList>>("rows");
    // January holds only the 100 cash payment. February holds only the 1,234.50 card payment.
    const QStringList januaryRow{"January 2025", "$100.00", "$0.00",   "$0.00",
                                 "$0.00",        "$0.00",   "$100.00", "1"};
    const QStringList februaryRow{"February 2025", "$0.00", "$0.00",     "$1,234.50",
                                  "$0.00",         "$0.00", "$1,234.50", "1"};
    // The Total row sums the columns: 100.00 + 1,234.50 = 1,334.50 from 2 payments.
    QTest::newRow("by month, as it opens: this year so far")
        << false << 0 << 0 << 0 << "January 2025"
        << "February 2025"
        << QList<QStringList>{januaryRow,
                              februaryRow,
                              {"Total", "$100.00", "$0.00", "$1,234.50", "$0.00", "$0.00", "$1,334.50", "2"}};
    // Two Back clicks move the start from January 2025 to November 2024. The total is 250 + 75 +
    // 100 + 1,234.50 = 1,659.50 from 4 payments, with the notice's copy of the 250 check not
    // counted.
    QTest::newRow("by month, from November")
        << false << 2 << 0 << 0 << "November 2024"
        << "February 2025"
        << QList<QStringList>{
               {"November 2024", "$0.00", "$250.00", "$0.00", "$0.00", "$0.00", "$250.00", "1"},
               {"December 2024", "$0.00", "$0.00", "$0.00", "$75.00", "$0.00", "$75.00", "1"},
               januaryRow,
               februaryRow,
               {"Total", "$100.00", "$250.00", "$1,234.50", "$75.00", "$0.00", "$1,659.50", "4"}};
    // In this mode dates are M/D/YYYY, only the deposit shows "Yes", and the Total row fills only
    // the Amount column.
    QTest::newRow("each payment, from November")
        << true << 2 << 0 << 0 << "November 2024"
        << "February 2025"
        << QList<QStringList>{
               {"11/25/2024", "Invoice #1", "Oak, Pine & Sons", "Check", "No. 1044", "", "$250.00"},
               {"12/2/2024", "Estimate #2", "Jane Doe", "Transfer", "", "Yes", "$75.00"},
               {"1/10/2025", "Invoice #1", "Oak, Pine & Sons", "Cash", "", "", "$100.00"},
               {"2/3/2025", "Invoice #3", "Jane Doe", "Card", "AUTH 77", "", "$1,234.50"},
               {"Total", "", "", "", "", "", "$1,659.50"}};
    // One end Back click moves the end from February to January, while the start stays at January.
    QTest::newRow("each payment, end moved back to January")
        << true << 0 << 0 << 1 << "January 2025"
        << "January 2025"
        << QList<QStringList>{{"1/10/2025", "Invoice #1", "Oak, Pine & Sons", "Cash", "", "", "$100.00"},
                              {"Total", "", "", "", "", "", "$100.00"}};
    // Three Next clicks take the start from January to April, and the end follows it. There are no
    // payments, so there is no Total row either.
    QTest::newRow("start moved past the end takes the end along") << false << 0 << 3 << 0 << "April 2025"
                                                                  << "April 2025" << QList<QStringList>{};
}

void TestPaymentsReport::rowsAsTheRangeMoves() {
    TTestDataFolder folder;
    // The fixture is saved before the window opens so that the window's first rows already include
    // it.
    const std::array<int, 3> numbers = saveFixture();
    TfrmPaymentsReport* w = openReport(mWindow);
    QVERIFY(control<QRadioButton>(w, "rbtnByMonth")->isChecked());
    QFETCH(bool, itemized);
    if (itemized)
        chooseMode(w, "rbtnEachPayment");
    click(w, "btnStartDateBack", FETCH(int, startBack));
    click(w, "btnStartDateNext", FETCH(int, startNext));
    click(w, "btnEndDateBack", FETCH(int, endBack));
    QCOMPARE(control<QLabel>(w, "lblDateStart")->text(), FETCH(QString, start));
    QCOMPARE(control<QLabel>(w, "lblDateEnd")->text(), FETCH(QString, end));
    QCOMPARE(captions(w), itemized ? kEachPayment : kByMonth);
    // An empty expected list also means Print and Export CSV are disabled. Switching the mode away
    // and back must rebuild the same rows.
    const QList<QStringList> expected = withNumbers(FETCH(QList<QStringList>, rows), numbers);
    QCOMPARE(shownRows(w), expected);
    // Nothing to print or export without rows.
    for (const char* action : {"actPrint", "actExportCSV"})
        QCOMPARE(control<QAction>(w, action)->isEnabled(), !expected.isEmpty());
    // The mode goes back and forth over the same range.
    chooseMode(w, itemized ? "rbtnByMonth" : "rbtnEachPayment");
    QCOMPARE(captions(w), itemized ? kByMonth : kEachPayment);
    chooseMode(w, itemized ? "rbtnEachPayment" : "rbtnByMonth");
    // The rows must come back the same after the round trip through the other mode.
    QCOMPARE(shownRows(w), expected);
}

// The edition numbers are those the rows name: 2 is Standard and 3 is Pro.
void TestPaymentsReport::printAndPreviewTheRowsAsShown_data() {
    QTest::addColumn<bool>("itemized");
    QTest::addColumn<int>("edition");
    QTest::newRow("by month, Standard") << false << 2;
    QTest::newRow("each payment, Standard") << true << 2;
    QTest::newRow("each payment, Pro with preview") << true << 3;
}

void TestPaymentsReport::printAndPreviewTheRowsAsShown() {
    QFETCH(int, edition);
    QFETCH(bool, itemized);
    // The edition is set before the folder and the window exist.
    pSetEditionForTest(edition);
    TTestDataFolder folder;
    saveFixture();
    TfrmPaymentsReport* w = openReport(mWindow);
    if (itemized)
        chooseMode(w, "rbtnEachPayment");
    // Two Back clicks give November to February: 4 payments plus the Total row, in either mode.
    click(w, "btnStartDateBack", 2);
    const QList<QStringList> rows = shownRows(w);
    QCOMPARE(rows.size(), 5);
    QTest::mouseClick(button(w, "actPrint"), Qt::LeftButton);
    // A single click prints one set of pages and opens no preview.
    QCOMPARE(mOutputs.printed.size(), 1);
    QVERIFY(mOutputs.previews.isEmpty());
    const TReportPages pages = mOutputs.printed.first();
    QCOMPARE(pages.size(), 1);
    const TReportPage& page = pages.pages.first();
    QCOMPARE(page.report, QStringLiteral("ReportPayments"));
    QCOMPARE(page.fText(QStringLiteral("DataTextPaymentsTitle")), QStringLiteral("Payments Report"));
    QCOMPARE(page.fText(QStringLiteral("DataTextPaymentsDates")),
             QStringLiteral("Report Date - From: November 2024 To: February 2025"));
    const QStringList headings = itemized ? kEachPayment : kByMonth;
    double left = -1;
    // There are kPaymentsReportColumns print fields in all. headings.value(c) is empty beyond the
    // mode's headings, so those unused heading fields must print empty and have no cells.
    for (int c = 0; c < kPaymentsReportColumns; ++c) {
        const QString heading = page.fText(QStringLiteral("DataTextPayCol%1Hdng").arg(c));
        QCOMPARE(heading, headings.value(c));
        // Every column printed row by row as the list shows it, beside the one before.
        const QList<const TPagePrimitive*> cells = page.fFindAll(QStringLiteral("rvstrPayCol%1").arg(c));
        if (c >= headings.size()) {
            QVERIFY(cells.isEmpty());
            continue;
        }
        QStringList printed;
        for (const TPagePrimitive* cell : cells) {
            printed << cell->text;
            // Each cell must start to the right of the previous column's first cell and end within
            // 8.2 page units.
            QVERIFY(cell->rect.left() > left);
            QVERIFY(cell->rect.right() <= 8.2 + 1e-6);
            // Each value fits its column on one line.
            QVERIFY2(fReportTextWidth(cell->font, cell->text) <= cell->rect.width() + 1e-6,
                     qPrintable(cell->text));
        }
        // This column's first cell becomes the left edge the next column must pass.
        left = cells.first()->rect.left();
        QStringList shown;
        for (const QStringList& row : rows)
            shown << row.at(c);
        // The printed cells, in order, must equal this column of the shown rows, Total row
        // included.
        QCOMPARE(printed, shown);
    }

    // The preview only where the edition offers it, showing the same rows.
    QAction* preview = control<QAction>(w, "actPrintPreview");
    // Only edition 3 shows the preview action. Previewing adds a second printout, whose Amount
    // column (column 6 in each-payment mode) must match the first.
    QCOMPARE(preview->isVisible(), edition == 3);
    if (preview->isVisible()) {
        QTest::mouseClick(button(w, "actPrintPreview"), Qt::LeftButton);
        QCOMPARE(mOutputs.previews, QStringList{QStringLiteral("Preview Payments Report")});
        QCOMPARE(mOutputs.printed.size(), 2);
        QCOMPARE(mOutputs.printed.last().pages.first().fText(QStringLiteral("rvstrPayCol6")),
                 page.fText(QStringLiteral("rvstrPayCol6")));
    }
    w->close();
}

// A negative startBack means that many Next clicks. The name is the file name the dialog suggests
// for the month range.
void TestPaymentsReport::csvExportThroughTheFileDialog_data() {
    QTest::addColumn<bool>("itemized");
    QTest::addColumn<int>("startBack");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("csv");
    // Unlike the list, the CSV has no Total row, uses ISO dates and months, and has no currency
    // sign or thousands separator: 1234.50, not $1,234.50.
    QTest::newRow("by month") << false << 2 << "Payments 2024-11 to 2025-02.csv"
                              << "Month,Cash,Check,Card,Transfer,Other,Total,Payments\r\n"
                                 "2024-11,0.00,250.00,0.00,0.00,0.00,250.00,1\r\n"
                                 "2024-12,0.00,0.00,0.00,75.00,0.00,75.00,1\r\n"
                                 "2025-01,100.00,0.00,0.00,0.00,0.00,100.00,1\r\n"
                                 "2025-02,0.00,0.00,1234.50,0.00,0.00,1234.50,1\r\n";
    QTest::newRow("each payment") << true << 2 << "Payments 2024-11 to 2025-02.csv"
                                  << "Date,Document,Customer,Method,Reference,Deposit,Amount\r\n"
                                     "2024-11-25,Invoice #1,\"Oak, Pine & Sons\",Check,No. 1044,,250.00\r\n"
                                     "2024-12-02,Estimate #2,Jane Doe,Transfer,,Yes,75.00\r\n"
                                     "2025-01-10,Invoice #1,\"Oak, Pine & Sons\",Cash,,,100.00\r\n"
                                     "2025-02-03,Invoice #3,Jane Doe,Card,AUTH 77,,1234.50\r\n";
    // One Next click leaves February alone, and the single month names the file "Payments
    // 2025-02.csv".
    QTest::newRow("one month") << false << -1 << "Payments 2025-02.csv"
                               << "Month,Cash,Check,Card,Transfer,Other,Total,Payments\r\n"
                                  "2025-02,0.00,0.00,1234.50,0.00,0.00,1234.50,1\r\n";
}

void TestPaymentsReport::csvExportThroughTheFileDialog() {
    TTestDataFolder folder;
    const std::array<int, 3> numbers = saveFixture();
    TfrmPaymentsReport* w = openReport(mWindow);
    if (FETCH(bool, itemized))
        chooseMode(w, "rbtnEachPayment");
    const int startBack = FETCH(int, startBack);
    if (startBack < 0)
        click(w, "btnStartDateNext", -startBack);
    else
        click(w, "btnStartDateBack", startBack);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("payments.csv"));
    // The file dialog seam is queued to answer as accepted with the temporary path.
    FileDialogSeam::queueAnswer({true, path, {}});
    QTest::mouseClick(button(w, "actExportCSV"), Qt::LeftButton);
    // Exactly one save-file request must be made, suggesting the file name at the end of the
    // directory and filtering on CSV.
    QCOMPARE(FileDialogSeam::requests().size(), 1);
    const TrecFileDialogRequest request = FileDialogSeam::requests().last();
    QCOMPARE(request.kind, TFileDialogKind::SaveFile);
    QVERIFY2(request.directory.endsWith(QLatin1Char('/') + FETCH(QString, name)),
             qPrintable(request.directory));
    QCOMPARE(request.filter, QStringLiteral("CSV files (*.csv)"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QString expected = FETCH(QString, csv);
    for (int i = 0; i < 3; ++i)
        expected.replace(QStringLiteral("#%1").arg(i + 1), QString::number(numbers[std::size_t(i)]));
    // The file must equal the expected text, byte for byte as UTF-8, CRLF endings included.
    QCOMPARE(file.readAll(), expected.toUtf8());

    // A cancelled dialog writes nothing.
    QVERIFY(file.remove());
    // The file is removed first, so its absence after a cancelled dialog shows that nothing new
    // was written.
    FileDialogSeam::queueAnswer({false, {}, {}});
    QTest::mouseClick(button(w, "actExportCSV"), Qt::LeftButton);
    QVERIFY(!QFile::exists(path));
    w->close();
}

void TestPaymentsReport::mainWindowCommandByEdition_data() {
    QTest::addColumn<int>("edition");
    QTest::addColumn<bool>("offered");
    QTest::newRow("Basic keeps no documents") << 1 << false;
    QTest::newRow("Standard") << 2 << true;
    QTest::newRow("Pro") << 3 << true;
}

// The main window is built after the edition and the fixture are set.
void TestPaymentsReport::mainWindowCommandByEdition() {
    pSetEditionForTest(FETCH(int, edition));
    TTestDataFolder folder;
    saveFixture();
    TfrmMain main;
    main.show();
    QAction* action = control<QAction>(&main, "actPaymentsReport");
    QCOMPARE(action->text(), QStringLiteral("Payments Report"));
    QFETCH(bool, offered);
    QCOMPARE(action->isVisible(), offered);
    // In the menu of the sales and tax report, right after it.
    QMenu* maintenance = control<QMenu>(&main, "mnuMaintenance");
    const QList<QAction*> actions = maintenance->actions();
    // The action must sit right after actReport in mnuMaintenance. This is checked before
    // returning, so it also holds when the edition hides it.
    const qsizetype report = actions.indexOf(control<QAction>(&main, "actReport"));
    QVERIFY(report >= 0);
    QCOMPARE(actions.value(report + 1), action);
    if (!offered)
        return;

    // The report runs modally inside trigger, so a zero-delay timer queued first runs inside it
    // and finds the window. These locals carry what it saw back out for checking after trigger
    // returns.
    QString title;
    QString moved;
    int kind = 0;
    QStringList reached;
    bool eachByKey = false;
    int columns = 0;
    QStringList names;
    QTimer::singleShot(0, [&] {
        auto* report = qobject_cast<TfrmPaymentsReport*>(QApplication::activeModalWidget());
        // With no modal report, everything stays empty and the comparisons below fail.
        if (!report)
            return;
        title = report->windowTitle();
        // gCurrentWindowKind is read while the report is open.
        kind = gCurrentWindowKind;
        // Every control by keyboard: Tab reaches the mode, the month buttons and the list.
        QWidget* focused = control<QRadioButton>(report, "rbtnByMonth");
        focused->setFocus();
        // Up to 12 Tab presses are made, recording each focused control's name. The loop stops
        // early if focus leaves every widget.
        for (int i = 0; i < 12 && focused; ++i) {
            reached << focused->objectName();
            QTest::keyClick(focused, Qt::Key_Tab);
            focused = report->focusWidget();
        }
        // The arrow keys choose the other mode; Space presses a month button.
        report->activateWindow();
        // The window is made active and waited for before the arrow and Space keys are sent.
        if (!QTest::qWaitForWindowActive(report))
            qWarning("the payments report window is not active");
        auto* byMonth = control<QRadioButton>(report, "rbtnByMonth");
        byMonth->setFocus();
        // Down from By Month checks Each Payment.
        QTest::keyClick(byMonth, Qt::Key_Down);
        eachByKey = control<QRadioButton>(report, "rbtnEachPayment")->isChecked();
        auto* back = control<QPushButton>(report, "btnStartDateBack");
        back->setFocus();
        // Space on the start Back button moves the start from January 2025 to December 2024, which
        // the title shows.
        QTest::keyClick(back, Qt::Key_Space);
        moved = report->windowTitle();
        // The column count is read after the key switched modes, so it should match the 7
        // each-payment headings.
        columns = list(report)->columnCount();
        names << list(report)->accessibleName() << back->accessibleName();
        report->close();
    });
    action->trigger();
    QCOMPARE(title, QStringLiteral("Payments Report: January 2025 to February 2025"));
    QCOMPARE(moved, QStringLiteral("Payments Report: December 2024 to February 2025"));
    QCOMPARE(kind, int(wkPaymentsReport));
    QVERIFY(eachByKey);
    QCOMPARE(columns, int(kEachPayment.size()));
    QCOMPARE(names, (QStringList{QStringLiteral("Payments"), QStringLiteral("<< Back Start Date")}));
    // Every listed control must have been reached within the 12 Tab presses. On failure, the
    // message lists those that were reached.
    for (const char* name : {"rbtnByMonth", "btnStartDateBack", "btnStartDateNext", "btnEndDateBack",
                             "btnEndDateNext", "ListViewPayments"})
        QVERIFY2(reached.contains(QLatin1String(name)), qPrintable(reached.join(QLatin1Char(','))));
}

PAINTER_TEST_MAIN(TestPaymentsReport)
#include "tst_payments_report.moc"
