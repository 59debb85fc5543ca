// The sales and tax report window on documents saved across a year boundary: the ledger against the
// documents, the month range and its caption, every report type in both modes, the printed report
// with its chart, and the CSV export read back as a spreadsheet program would.
#include "TestSupport.h"
#include "tst_documents_support.h"
#include "tst_print_support.h"
#include "unitClock.h"
#include "unitCsv.h"
#include "unitErrors.h"
#include "unitFileDialog.h"
#include "unitModPrintData.h"
#include "unitSalesTaxReport.h"
#include "unitShowForms.h"
#include "unitShowMessageBox.h"
#include "unitfrmMain.h"
#include "unitfrmReport.h"

#include <QAction>
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChartView>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedBarSeries>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <memory>

namespace {
// Sums of one month as the documents give them: labour taxes 1 to 3, material taxes 1 to 3, labour
// and material sales.
using TMonthSums = std::array<double, 8>;

// Months are keyed by their first day, so any date in a month lands on the same map key and
// compares equal to the month a ledger row carries.
QDate monthOf(int year, int month) {
    return QDate(year, month, 1);
}

// One document of the fixture, saved as the editor saves it.
int saveDocument(const QString& kind, const QString& date, bool paid, double extraLabor,
                 double extraMaterial) {
    // The header flags and the work sheet are set before pCalculateTotals, and the totals are
    // worked out before pSaveInvoice, so the saved document holds figures matching its own sheet.
    pStartDocument(kind, date);
    gInvHeader.strUseTax1 = true;
    gInvHeader.strUseTax2 = true;
    gInvHeader.strPaidInFull = paid;
    TrecWorkSheet sheet = fBedroom();
    // The extra charges go into the sheet as text, for example 35.5 as "35.5", the form a work
    // sheet field holds.
    sheet[wsExtraChargesLabor] = QString::number(extraLabor);
    sheet[wsExtraChargesMaterial] = QString::number(extraMaterial);
    lstvwInvoiceData = {sheet};
    pCalculateTotals();
    pSaveInvoice();
    // The number the save left in the header is what saveFixture keeps, to reload or delete the
    // document later.
    return gInvHeader.intInvNumber;
}

// November 2024 to February 2025: paid and unpaid invoices, a credit, an estimate, and a paid invoice
// of January that is deleted again. Returns the numbers still stored.
QList<int> saveFixture() {
    // Seven documents are kept: three in November, two in December, and one each in January and
    // February.
    QList<int> kept;
    kept << saveDocument(kInvoice, QStringLiteral("11/4/2024"), true, 120, 35.5);
    kept << saveDocument(kInvoice, QStringLiteral("11/20/2024"), false, 80, 0);
    kept << saveDocument(kEstimate, QStringLiteral("11/21/2024"), false, 10, 0);
    kept << saveDocument(kInvoice, QStringLiteral("12/2/2024"), true, 200, 60);
    kept << saveDocument(kCredit, QStringLiteral("12/28/2024"), false, 15, 4.25);
    // The first January invoice is saved like the others, but its number stays out of the kept
    // list so it can be deleted once every document exists.
    const int deleted = saveDocument(kInvoice, QStringLiteral("1/15/2025"), true, 50, 20);
    // Zero extra charges on the other January invoice.
    kept << saveDocument(kInvoice, QStringLiteral("1/31/2025"), true, 0, 0);
    kept << saveDocument(kInvoice, QStringLiteral("2/3/2025"), true, 333.33, 66.67);
    // The delete acts on the number in the header as an existing document, so both are set just
    // before the call.
    gNewDocument = false;
    gInvHeader.intInvNumber = deleted;
    pDeleteInvoice();
    return kept;
}

// The month sums worked out from the stored documents themselves: paid invoices add, credits take away.
QMap<QDate, TMonthSums> sumsFromDocuments(const QList<int>& numbers) {
    // The sums are built independently of the report code by reloading each document and reading
    // the totals it calculates.
    QMap<QDate, TMonthSums> sums;
    for (int number : numbers) {
        gNewDocument = false;
        gInvHeader.intInvNumber = number;
        pLoadInvoice();
        // Estimates and unpaid invoices keep sign 0: their month still gets a key in the map, with
        // nothing added to it.
        double sign = 0;
        if (fSameKind(gInvHeader.strInvName, kInvoice) && gInvHeader.strPaidInFull)
            sign = 1;
        else if (fSameKind(gInvHeader.strInvName, kCredit))
            sign = -1;
        const QDate date = fDbToDate(gInvHeader.strInvDate);
        // operator[] creates a zeroed entry the first time a month is seen.
        TMonthSums& month = sums[monthOf(date.year(), date.month())];
        // The totals are reordered to the TMonthSums layout: indexes 1 to 3 of each array are the
        // taxes and index 0 the sales.
        const double figures[8] = {gLaborTotals[1],    gLaborTotals[2],    gLaborTotals[3],
                                   gMaterialTotals[1], gMaterialTotals[2], gMaterialTotals[3],
                                   gLaborTotals[0],    gMaterialTotals[0]};
        for (int i = 0; i < 8; ++i)
            month[std::size_t(i)] += sign * figures[i];
    }
    return sums;
}

// Labour tax total, the three labour tax slots added; materialTax does the same for slots 3 to 5.
double laborTax(const TMonthSums& s) {
    return s[0] + s[1] + s[2];
}
double materialTax(const TMonthSums& s) {
    return s[3] + s[4] + s[5];
}

// Resetting the holder deletes any window it held before; keeping the window in the test's member
// means cleanup destroys it even when a comparison leaves the test early.
TfrmReport* openReport(std::unique_ptr<TfrmReport>& holder) {
    holder.reset(new TfrmReport);
    holder->show();
    // A window that is not exposed only logs a warning; the test goes on and its own checks
    // decide.
    if (!QTest::qWaitForWindowExposed(holder.get()))
        qWarning("the report window was not shown");
    return holder.get();
}

QTreeWidget* list(const QWidget* w) {
    return control<QTreeWidget>(w, "ListViewReport");
}

// Only the columns before rcSortDate are collected, so the hidden sort column is left out of row
// comparisons and checked on its own.
QStringList rowTexts(const QWidget* w, int row) {
    QStringList texts;
    const QTreeWidgetItem* item = list(w)->topLevelItem(row);
    for (int c = 0; c < rcSortDate; ++c)
        texts << item->text(c);
    return texts;
}

// Captions of the columns not hidden, in column order, so the result depends on which columns the
// report type and mode hide.
QStringList visibleCaptions(const QWidget* w) {
    QStringList captions;
    QTreeWidget* l = list(w);
    for (int c = 0; c < kReportColumns; ++c)
        if (!l->isColumnHidden(c))
            captions << l->headerItem()->text(c);
    return captions;
}

// Each press is a separate click, so stepping three months takes times set to 3.
void press(const QWidget* w, const char* button, int times = 1) {
    for (int i = 0; i < times; ++i)
        QTest::mouseClick(control<QPushButton>(w, button), Qt::LeftButton);
}

// The click lands 8 pixels from the left edge at half height instead of the widget's centre, the
// default point of QTest::mouseClick.
void choose(const QWidget* w, const char* radio) {
    auto* button = control<QRadioButton>(w, radio);
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
}

// Radio button names of the report types and modes.
const char* const kTypeRadio[] = {"rbtnReportType0", "rbtnReportType1", "rbtnReportType2"};
// Index 0 is the summary mode and index 1 the itemized mode; report types 1 to 3 use kTypeRadio at
// type minus 1.
const char* const kModeRadio[] = {"rbtnItemizedSummery0", "rbtnItemizedSummery1"};

// The CSV file's rows as Python's csv module reads them.
QList<QStringList> pythonCsvRows(const QString& path) {
    // The file is read with Python's csv module: utf-8-sig drops a leading byte order mark,
    // newline='' leaves line endings to the reader, and strict=True makes malformed quoting an
    // error.
    QProcess python;
    python.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import csv, json, sys\n"
                                 "with open(sys.argv[1], newline='', encoding='utf-8-sig') as f:\n"
                                 "    print(json.dumps(list(csv.reader(f, strict=True))))\n"),
                  path});
    // If Python fails or is missing, the output is empty, the JSON array is empty, and the caller
    // sees no rows; the error text is only logged.
    python.waitForFinished(30000);
    QList<QStringList> rows;
    const QJsonArray array = QJsonDocument::fromJson(python.readAllStandardOutput()).array();
    for (const QJsonValue& row : array) {
        QStringList fields;
        for (const QJsonValue& field : row.toArray())
            fields << field.toString();
        rows << fields;
    }
    if (python.exitCode() != 0)
        qWarning("%s", python.readAllStandardError().constData());
    return rows;
}

// std::round takes halves away from zero before formatting, for example 7.125 gives 712.5, rounded
// to 713, then "7.13".
QString cents(double value) {
    return QString::number(std::round(value * 100) / 100, 'f', 2);
}
} // namespace

class TestReportWindow : public QObject {
    Q_OBJECT
private slots:
    // The output catcher is installed once for the whole run and only emptied before each test.
    void initTestCase() { mOutputs.install(); }
    void init() {
        // Before each test the printed pages are cleared and file dialogs are answered from a
        // queue, starting empty.
        mOutputs.reset();
        FileDialogSeam::enable();
        FileDialogSeam::clear();
        // The clock is fixed at 10 February 2025, so a newly opened report starts at February 2025
        // unless a test moves the clock.
        pSetNowForTest(QDateTime(QDate(2025, 2, 10), QTime(9, 0)));
    }
    void cleanup() {
        // Any queued dialog answer a test did not use is reported here, before the clock and
        // window are reset.
        pCheckNoAnswersLeft();
        pResetTestEdition();
        pSetNowForTest({});
        mWindow.reset();
    }

    void ledgerEqualsTheSavedDocuments();
    void openingInAMonthWithoutRows();
    void endMonthSnapsBackToTheStartMonth();
    void rangeAcrossTheYearInCalendarOrder();
    void typesAndModes_data();
    void typesAndModes();
    void columnWidthsFollowTheList();
    void chartFollowsRangeAndType();
    void printedReportWithItsChart();
    void chartTellsItsSeriesApartWithoutColour();
    void csvExportReadsBackAsTheLedger();
    void csvExportSafety();
    void csvAmounts_data();
    void csvAmounts();
    void csvRefusesALedgerSumBeyondMoney();
    void databaseErrorKeepsTheList();
    void mainWindowOpensIt();

private:
    // Collects what the window prints; each print adds one entry to printed.
    TWindowOutputs mOutputs;
    std::unique_ptr<TfrmReport> mWindow;
};

// November 2024 to February 2025 spans the year boundary, and the fixture gives each of the four
// months a document.
void TestReportWindow::ledgerEqualsTheSavedDocuments() {
    TTestDataFolder folder;
    const QList<int> kept = saveFixture();
    const QMap<QDate, TMonthSums> expected = sumsFromDocuments(kept);
    const QList<TrecLedgerMonth> months = fLedgerMonths(monthOf(2024, 11), monthOf(2025, 2));
    QCOMPARE(months.size(), 4);
    for (const TrecLedgerMonth& m : months) {
        // A month missing from the expected map would give a value-initialized array, all zeros.
        const TMonthSums e = expected.value(m.month);
        const double actual[8] = {m.laborTaxes[0],    m.laborTaxes[1],    m.laborTaxes[2], m.materialTaxes[0],
                                  m.materialTaxes[1], m.materialTaxes[2], m.laborSales,    m.materialSales};
        // Each of the eight sums must match within 1e-6, and a failure names the month, the slot
        // and both values.
        for (int i = 0; i < 8; ++i)
            QVERIFY2(qAbs(actual[i] - e[std::size_t(i)]) < 1e-6,
                     qPrintable(QStringLiteral("%1 sum %2: %3 <> %4")
                                    .arg(m.month.toString(Qt::ISODate))
                                    .arg(i)
                                    .arg(actual[i])
                                    .arg(e[std::size_t(i)])));
    }
    // The deleted invoice took its January sales with it; the other January invoice had none.
    const TrecLedgerMonth& january = months.at(2);
    QCOMPARE(january.month, monthOf(2025, 1));
    QVERIFY(qAbs(january.laborSales - expected.value(monthOf(2025, 1))[6]) < 1e-6);
    // The credit took December below its paid invoice.
    QVERIFY(months.at(1).laborSales < expected.value(monthOf(2024, 12))[6] + 1e-6);
    QVERIFY(expected.value(monthOf(2024, 12))[6] > 0);
}

void TestReportWindow::openingInAMonthWithoutRows() {
    TTestDataFolder folder;
    saveFixture();
    // The clock moves to March only after the fixture is saved, so the documents keep their own
    // dates and the report opens on a month with none.
    pSetNowForTest(QDateTime(QDate(2025, 3, 5), QTime(8, 0)));
    TfrmReport* w = openReport(mWindow);
    QCOMPARE(w->windowTitle(), QStringLiteral("Report Date: March 2025"));
    QCOMPARE(control<QLabel>(w, "lblDateStart")->text(), QStringLiteral("March 2025"));
    QCOMPARE(control<QLabel>(w, "lblDateEnd")->text(), QStringLiteral("March 2025"));
    QCOMPARE(list(w)->topLevelItemCount(), 0);
    // With no rows, printing and CSV export are both disabled.
    QVERIFY(!w->actPrint->isEnabled());
    QVERIFY(!w->actExportCSV->isEnabled());
    QVERIFY(control<QRadioButton>(w, "rbtnReportType0")->isChecked());
    QVERIFY(control<QRadioButton>(w, "rbtnItemizedSummery0")->isChecked());
    QVERIFY(!w->actPrintPreview->isVisible()); // Standard
    w->close();
}

void TestReportWindow::endMonthSnapsBackToTheStartMonth() {
    TTestDataFolder folder;
    TfrmReport* w = openReport(mWindow);
    // Stepping the end month back from February would put it before the start, so the end stays at
    // February.
    press(w, "btnEndDateBack");
    QCOMPARE(control<QLabel>(w, "lblDateEnd")->text(), QStringLiteral("February 2025"));
    // Two steps forward give April; a range of several months uses the "From: ... To:" title.
    press(w, "btnEndDateNext", 2);
    QCOMPARE(w->windowTitle(), QStringLiteral("Report Date - From: February 2025 To: April 2025"));
    // Moving the start three months to May passes the end at April, so the end follows to May and
    // the title returns to the single-month form.
    press(w, "btnStartDateNext", 3);
    QCOMPARE(control<QLabel>(w, "lblDateStart")->text(), QStringLiteral("May 2025"));
    QCOMPARE(control<QLabel>(w, "lblDateEnd")->text(), QStringLiteral("May 2025"));
    QCOMPARE(w->windowTitle(), QStringLiteral("Report Date: May 2025"));
    w->close();
}

void TestReportWindow::rangeAcrossTheYearInCalendarOrder() {
    TTestDataFolder folder;
    const QMap<QDate, TMonthSums> expected = sumsFromDocuments(saveFixture());
    TfrmReport* w = openReport(mWindow);
    // Three steps back from February reach November 2024, taking the range across the year
    // boundary.
    press(w, "btnStartDateBack", 3);
    QCOMPARE(w->windowTitle(), QStringLiteral("Report Date - From: November 2024 To: February 2025"));
    QCOMPARE(list(w)->topLevelItemCount(), 4);
    const QDate months[] = {monthOf(2024, 11), monthOf(2024, 12), monthOf(2025, 1), monthOf(2025, 2)};
    // In the default summary mode the rows hold the month, four empty columns, the tax total and
    // the sales total, one row per month in calendar order.
    for (int r = 0; r < 4; ++r) {
        const TMonthSums& e = expected.value(months[r]);
        QCOMPARE(rowTexts(w, r),
                 (QStringList{fMonthYearText(months[r]), QString(), QString(), QString(), QString(),
                              Curr(laborTax(e) + materialTax(e)), Curr(e[6] + e[7])}));
        // The hidden sort column holds the month's first day in database form.
        QCOMPARE(list(w)->topLevelItem(r)->text(rcSortDate), fDateToDb(months[r]));
    }
    QVERIFY(w->actPrint->isEnabled());
    pGrabForLooking(w, QStringLiteral("report-four-months"));
    w->close();
}

void TestReportWindow::typesAndModes_data() {
    // The placeholders in labor and material are replaced in typesAndModes through its values map;
    // any text not in the map, such as "Labor" or an empty string, is compared as it stands.
    QTest::addColumn<int>("type"); // 1 to 3
    QTest::addColumn<bool>("itemized");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QStringList>("labor");    // the first row of December, "L1" .. as placeholders
    QTest::addColumn<QStringList>("material"); // the second row in itemized form
    QTest::newRow("sales and tax, summary") << 1 << false << QStringList{"Date", "Tax Total", "Sales Total"}
                                            << QStringList{"M", "", "", "", "", "T", "S"} << QStringList{};
    QTest::newRow("sales and tax, itemized")
        << 1 << true << QStringList{"Date", "Type", "Local Tax", "Tax 2", "Tax 3", "Tax Total", "Sales Total"}
        << QStringList{"M", "Labor", "L1", "L2", "L3", "LT", "LS"}
        << QStringList{"", "Material", "M1", "M2", "M3", "MT", "MS"};
    QTest::newRow("sales, summary") << 2 << false << QStringList{"Date", "Sales Total"}
                                    << QStringList{"M", "", "", "", "", "", "S"} << QStringList{};
    QTest::newRow("sales, itemized") << 2 << true << QStringList{"Date", "Type", "Sales Total"}
                                     << QStringList{"M", "Labor", "", "", "", "", "LS"}
                                     << QStringList{"", "Material", "", "", "", "", "MS"};
    // For the tax type the total is expected in the last column, with column 5 empty, so its one
    // visible total column is the last one, captioned Tax Total.
    QTest::newRow("tax, summary") << 3 << false << QStringList{"Date", "Tax Total"}
                                  << QStringList{"M", "", "", "", "", "", "T"} << QStringList{};
    QTest::newRow("tax, itemized") << 3 << true
                                   << QStringList{"Date", "Type", "Local Tax", "Tax 2", "Tax 3", "Tax Total"}
                                   << QStringList{"M", "Labor", "L1", "L2", "L3", "", "LT"}
                                   << QStringList{"", "Material", "M1", "M2", "M3", "", "MT"};
}

void TestReportWindow::typesAndModes() {
    TTestDataFolder folder;
    // Tax names as the company left them: the second and third empty.
    TTestDataFolder::exec(QStringLiteral("UPDATE tblCompanyInvData SET strTaxName2 = '', strTaxName3 = ''"));
    pLoadCompanyData();
    const QMap<QDate, TMonthSums> expected = sumsFromDocuments(saveFixture());
    const TMonthSums& d = expected.value(monthOf(2024, 12));
    const QMap<QString, QString> values{
        {"M", QStringLiteral("December 2024")},
        {"T", Curr(laborTax(d) + materialTax(d))},
        {"S", Curr(d[6] + d[7])},
        {"L1", Curr(d[0])},
        {"L2", Curr(d[1])},
        {"L3", Curr(d[2])},
        {"LT", Curr(laborTax(d))},
        {"LS", Curr(d[6])},
        {"M1", Curr(d[3])},
        {"M2", Curr(d[4])},
        {"M3", Curr(d[5])},
        {"MT", Curr(materialTax(d))},
        {"MS", Curr(d[7])},
    };
    const auto resolve = [&values](const QStringList& placeholders) {
        QStringList out;
        for (const QString& p : placeholders)
            out << (values.contains(p) ? values.value(p) : p);
        return out;
    };

    TfrmReport* w = openReport(mWindow);
    // Two steps back from February give December 2024 to February 2025: three months, so three
    // summary rows or six itemized ones.
    press(w, "btnStartDateBack", 2); // December 2024 to February 2025
    choose(w, kTypeRadio[FETCH(int, type) - 1]);
    choose(w, kModeRadio[FETCH(bool, itemized) ? 1 : 0]);
    QCOMPARE(visibleCaptions(w), FETCH(QStringList, captions));
    QVERIFY(list(w)->isColumnHidden(rcSortDate));
    QCOMPARE(rowTexts(w, 0), resolve(FETCH(QStringList, labor)));
    if (FETCH(bool, itemized)) {
        QCOMPARE(list(w)->topLevelItemCount(), 6);
        QCOMPARE(rowTexts(w, 1), resolve(FETCH(QStringList, material)));
        // Labor first within each month, months ascending.
        QCOMPARE(list(w)->topLevelItem(2)->text(rcDate), QStringLiteral("January 2025"));
        QCOMPARE(list(w)->topLevelItem(2)->text(rcType), QStringLiteral("Labor"));
    } else {
        QCOMPARE(list(w)->topLevelItemCount(), 3);
    }
    pGrabForLooking(
        w,
        QStringLiteral("report-%1")
            .arg(QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'))));
    w->close();
}

// Hidden columns count as width 0, so the list of widths shows both which columns are visible and
// how wide they are.
void TestReportWindow::columnWidthsFollowTheList() {
    TTestDataFolder folder;
    TfrmReport* w = openReport(mWindow);
    QTreeWidget* l = list(w);
    const auto widths = [l] {
        QList<int> out;
        for (int c = 0; c < kReportColumns; ++c)
            out << (l->isColumnHidden(c) ? 0 : l->columnWidth(c));
        return out;
    };
    const int width = l->width();
    // In summary mode the three visible columns each get a third of the list less 5, for example a
    // 600-pixel list gives 195.
    QCOMPARE(widths(), (QList<int>{int(std::lround(width / 3.0 - 5)), 0, 0, 0, 0,
                                   int(std::lround(width / 3.0 - 5)), int(std::lround(width / 3.0 - 5)), 0}));
    choose(w, kModeRadio[1]);
    // In itemized mode the first three columns get a seventh less 1 and the other four a seventh
    // less 2, for example a 700-pixel list gives 99 and 98.
    const int seventh1 = int(std::lround(width / 7.0 - 1));
    const int seventh2 = int(std::lround(width / 7.0 - 2));
    QCOMPARE(widths(), (QList<int>{seventh1, seventh1, seventh1, seventh2, seventh2, seventh2, seventh2, 0}));
    // Wider window, wider columns.
    w->resize(w->width() + 300, w->height());
    // Processing events lets the resize reach the list before its widths are read again.
    QApplication::processEvents();
    QVERIFY(l->width() > width);
    QCOMPARE(l->columnWidth(rcDate), int(std::lround(l->width() / 7.0 - 1)));
    w->close();
}

void TestReportWindow::chartFollowsRangeAndType() {
    TTestDataFolder folder;
    saveFixture();
    TfrmReport* w = openReport(mWindow);
    press(w, "btnStartDateBack", 3);
    QChart* chart = control<QChartView>(w, "ChartReport")->chart();
    // Each series is named by its class and its name; the stacked bars have no name, hence the
    // bare "QStackedBarSeries:".
    const auto seriesNames = [w] {
        QStringList names;
        for (QAbstractSeries* s : control<QChartView>(w, "ChartReport")->chart()->series())
            names << QString::fromLatin1(s->metaObject()->className()) + QLatin1Char(':') + s->name();
        return names;
    };
    // Sales and tax shows both the stacked bars and the tax line; sales alone shows only the bars
    // and tax alone only the line.
    QCOMPARE(seriesNames(), (QStringList{"QStackedBarSeries:", "QLineSeries:Tax Total"}));
    auto* axis = qobject_cast<QBarCategoryAxis*>(chart->axes(Qt::Horizontal).first());
    QVERIFY(axis);
    QCOMPARE(axis->categories(), (QStringList{"Nov 2024", "Dec 2024", "Jan 2025", "Feb 2025"}));
    choose(w, kTypeRadio[1]);
    QCOMPARE(seriesNames(), QStringList{"QStackedBarSeries:"});
    choose(w, kTypeRadio[2]);
    QCOMPARE(seriesNames(), QStringList{"QLineSeries:Tax Total"});
    press(w, "btnStartDateNext", 3);
    // The axis is read again from the view's current chart once the range has changed.
    axis = qobject_cast<QBarCategoryAxis*>(
        control<QChartView>(w, "ChartReport")->chart()->axes(Qt::Horizontal).first());
    QCOMPARE(axis->categories(), QStringList{"Feb 2025"});
    w->close();
}

void TestReportWindow::printedReportWithItsChart() {
    TTestDataFolder folder;
    // Enough months for two pages of itemized rows: the chart follows the last row.
    for (int m = 0; m < 30; ++m) {
        const QDate date = QDate(2022, 9, 10).addMonths(m);
        saveDocument(kInvoice, fDateToDb(date), true, 100 + 10 * m, 5 * m);
    }
    TfrmReport* w = openReport(mWindow);
    // Twenty-nine steps back from February 2025 reach September 2022.
    press(w, "btnStartDateBack", 29);
    choose(w, kModeRadio[1]);
    QCOMPARE(list(w)->topLevelItemCount(), 60);
    QTest::mouseClick(button(w, "actPrint"), Qt::LeftButton);
    QCOMPARE(mOutputs.printed.size(), 1);
    const TReportPages pages = mOutputs.printed.first();
    QVERIFY(pages.size() >= 2);
    const TReportPage& first = pages.pages.first();
    QCOMPARE(first.fText(QStringLiteral("DataTextTaxSalesTitle")), QStringLiteral("Sales and Tax Report"));
    QCOMPARE(first.fText(QStringLiteral("DataTextTaxSalesDates")),
             QStringLiteral("Report Date - From: September 2022 To: February 2025"));
    QCOMPARE(first.fText(QStringLiteral("DataTextTax1Hdng")), QStringLiteral("Local Tax"));
    // Every row printed once, in the list's order.
    QStringList printedDates;
    for (const TReportPage& page : pages.pages)
        for (const TPagePrimitive* date : page.fFindAll(QStringLiteral("rvstrDate")))
            printedDates << date->text;
    QStringList listed;
    for (int r = 0; r < list(w)->topLevelItemCount(); ++r)
        listed << list(w)->topLevelItem(r)->text(rcDate);
    // Material rows carry no date, so empty texts are dropped from both lists before they are
    // compared.
    listed.removeAll(QString());
    printedDates.removeAll(QString());
    QCOMPARE(printedDates, listed);
    // The chart on the last page only, below the last row, inside the page.
    for (qsizetype p = 0; p + 1 < pages.size(); ++p)
        QVERIFY(!pages.pages.at(p).fFind(QStringLiteral("imgTaxSalesChart")));
    const TReportPage& last = pages.pages.last();
    const TPagePrimitive* chart = last.fFind(QStringLiteral("imgTaxSalesChart"));
    QVERIFY(chart);
    // Page positions are in inches here: the chart must end within 10.4 inches of the page top,
    // start below the lowest sales-total cell, and keep a 7.9 by 3.6 aspect within 0.01.
    QVERIFY(chart->rect.bottom() <= 10.4 + 1e-6);
    double lastRow = 0;
    for (const TPagePrimitive* row : last.fFindAll(QStringLiteral("rvstrSalesTotal")))
        lastRow = std::max(lastRow, row->rect.bottom());
    QVERIFY(chart->rect.top() > lastRow);
    QVERIFY(qAbs(chart->rect.width() / chart->rect.height() - 7.9 / 3.6) < 0.01);

    // On paper: the labour bars' blue within the chart's box on the last page.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
    pWriteReportPdf(pages, pdf, {});
    pSaveForLooking(pages, QStringLiteral("report-printed"));
    // Only the last page is rendered, with first and last page both set to the page count, at 50
    // dots per inch, so a pixel coordinate divided by 50 gives inches on the same scale as the
    // chart's rectangle.
    QProcess::execute(QStringLiteral("pdftoppm"),
                      {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("50"),
                       QStringLiteral("-f"), QString::number(pages.size()), QStringLiteral("-l"),
                       QString::number(pages.size()), pdf, dir.filePath(QStringLiteral("last"))});
    QImage image;
    // pdftoppm adds a page number to the file name, so the image is found by pattern rather than
    // by an exact name.
    for (const QString& name : QDir(dir.path()).entryList({QStringLiteral("last*.png")}))
        image.load(dir.filePath(name));
    QVERIFY(!image.isNull());
    int blue = 0;
    int blueOutside = 0;
    int blueAtTheRight = 0; // the last months' bars: the whole chart is drawn, not a corner of it
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // A pixel counts as labour blue when each channel lies within 40 of 0, 115 and 225.
            if (qAbs(c.red() - 0) < 40 && qAbs(c.green() - 115) < 40 && qAbs(c.blue() - 225) < 40) {
                const QPointF inches(x / 50.0, y / 50.0);
                (chart->rect.adjusted(-0.05, -0.05, 0.05, 0.05).contains(inches) ? blue : blueOutside)++;
                // Blue beyond 85 percent of the chart's width comes from the last months' bars.
                blueAtTheRight += inches.x() > chart->rect.left() + 0.85 * chart->rect.width();
            }
        }
    QVERIFY2(blue > 100, qPrintable(QString::number(blue)));
    QCOMPARE(blueOutside, 0);
    QVERIFY(blueAtTheRight > 10);
    w->close();
}

void TestReportWindow::chartTellsItsSeriesApartWithoutColour() {
    TTestDataFolder folder;
    saveFixture();
    TfrmReport* w = openReport(mWindow);
    press(w, "btnStartDateBack", 3);
    // On screen: labour, material and tax differ in fill or line, and the legend shows them so.
    QChart* chart = control<QChartView>(w, "ChartReport")->chart();
    auto* bars = qobject_cast<QStackedBarSeries*>(chart->series().value(0));
    auto* tax = qobject_cast<QLineSeries*>(chart->series().value(1));
    // The bar series must hold two sets, labour first and material second.
    QVERIFY(bars && tax && bars->count() == 2);
    const Qt::BrushStyle labor = bars->barSets().at(0)->brush().style();
    const Qt::BrushStyle material = bars->barSets().at(1)->brush().style();
    // Both sets need a fill, and the two fills must differ in pattern, not only in colour.
    QVERIFY(labor != Qt::NoBrush && material != Qt::NoBrush && labor != material);
    QVERIFY(tax->pen().style() != Qt::SolidLine && tax->pointsVisible());
    // The legend marker for the tax line takes its shape from the series, so the legend shows the
    // line's own style.
    QCOMPARE(chart->legend()->markers(tax).value(0)->shape(), QLegend::MarkerShapeFromSeries);

    // On paper: the material bars hatched, not a solid block of their colour as the labour bars
    // are, and the tax line dashed.
    QTest::mouseClick(button(w, "actPrint"), Qt::LeftButton);
    QCOMPARE(mOutputs.printed.size(), 1);
    const TPagePrimitive* printed =
        mOutputs.printed.first().pages.last().fFind(QStringLiteral("imgTaxSalesChart"));
    QVERIFY(printed);
    pSaveForLooking(mOutputs.printed.first(), QStringLiteral("report-chart"));
    const QImage picture = printed->picture;
    const auto near = [](QColor c, QColor to) {
        return qAbs(c.red() - to.red()) < 40 && qAbs(c.green() - to.green()) < 40 &&
               qAbs(c.blue() - to.blue()) < 40;
    };
    // Counts 6 by 6 pixel squares, stepped 3 pixels at a time, whose every pixel lies near the
    // colour; a hatched fill breaks up each square and yields none.
    const auto solidBlocks = [&picture, &near](QColor colour) {
        int blocks = 0;
        for (int y = 0; y + 6 <= picture.height(); y += 3)
            for (int x = 0; x + 6 <= picture.width(); x += 3) {
                bool solid = true;
                for (int dy = 0; dy < 6 && solid; ++dy)
                    for (int dx = 0; dx < 6 && solid; ++dx)
                        solid = near(picture.pixelColor(x + dx, y + dy), colour);
                blocks += solid;
            }
        return blocks;
    };
    const QColor laborColour(0, 115, 225);
    const QColor materialColour(240, 160, 40);
    const QColor taxColour(200, 40, 40);
    QVERIFY(solidBlocks(laborColour) > 20);
    int materialPixels = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            materialPixels += near(picture.pixelColor(x, y), materialColour);
    // Material colour must still be printed, more than 100 pixels of it, so finding no solid block
    // means a pattern, not an absent series.
    QVERIFY(materialPixels > 100);
    QCOMPARE(solidBlocks(materialColour), 0);
    // Along the tax line, above the legend: columns where it shows and columns where it pauses.
    int first = picture.width();
    int last = -1;
    QList<bool> drawn(picture.width(), false);
    // Only the top nine tenths of the picture are scanned, keeping the legend's tax marker out of
    // the line's span.
    for (int x = 0; x < picture.width(); ++x)
        for (int y = 0; y < picture.height() * 9 / 10; ++y)
            if (near(picture.pixelColor(x, y), taxColour)) {
                drawn[x] = true;
                first = std::min(first, x);
                last = std::max(last, x);
            }
    QVERIFY(last > first);
    // Columns between the first and the last tax-coloured column where no tax colour appears; more
    // than a tenth of the span, for example over 50 of 500, shows the line is broken into dashes.
    const auto pauses = std::count(drawn.begin() + first, drawn.begin() + last + 1, false);
    QVERIFY2(pauses > (last - first) / 10,
             qPrintable(QStringLiteral("%1 of %2").arg(pauses).arg(last - first)));
    w->close();
}

void TestReportWindow::csvExportReadsBackAsTheLedger() {
    TTestDataFolder folder;
    // A tax name with a comma and an accent: quoted, and the file marked as UTF-8.
    TTestDataFolder::exec(QStringLiteral("UPDATE tblCompanyInvData SET strTaxName2 = 'Taxe, spéciale'"));
    pLoadCompanyData();
    saveFixture();
    TfrmReport* w = openReport(mWindow);
    press(w, "btnStartDateBack", 3);
    choose(w, kModeRadio[1]);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ledger"));
    // The answer names a path without an extension; the file is then looked for with ".csv" added.
    FileDialogSeam::queueAnswer({true, path, {}});
    QTest::mouseClick(button(w, "actExportCSV"), Qt::LeftButton);
    const TrecFileDialogRequest request = FileDialogSeam::requests().last();
    QCOMPARE(request.kind, TFileDialogKind::SaveFile);
    // The save dialog's directory ends with the proposed file name, built from the first and last
    // month of the range.
    QVERIFY(request.directory.endsWith(QStringLiteral("Sales and Tax Report 2024-11 to 2025-02.csv")));
    QCOMPARE(request.filter, QStringLiteral("CSV files (*.csv)"));
    QFile file(path + QStringLiteral(".csv"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The file opens with the UTF-8 byte order mark, and the name holding a comma is written
    // inside quotes.
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
    QVERIFY(bytes.contains("\"Taxe, spéciale\""));
    // Every line ends in CRLF, and no line break stands alone.
    QCOMPARE(bytes.count("\r\n"), 9);
    QCOMPARE(bytes.count('\n'), 9);

    const QList<QStringList> rows = pythonCsvRows(file.fileName());
    QCOMPARE(rows.size(), 9);
    QCOMPARE(rows.first(), (QStringList{"Date", "Type", "Local Tax", "Taxe, spéciale", "Tax 3", "Tax Total",
                                        "Sales Total"}));
    const QList<TrecLedgerMonth> months = fLedgerMonths(monthOf(2024, 11), monthOf(2025, 2));
    for (qsizetype m = 0; m < months.size(); ++m) {
        const TrecLedgerMonth& month = months.at(m);
        // Month m takes rows 1 + 2m and 2 + 2m: the labour row with the ISO date of the month's
        // first day, then the material row with no date.
        const QStringList& labor = rows.at(1 + 2 * m);
        const QStringList& material = rows.at(2 + 2 * m);
        QCOMPARE(labor, (QStringList{month.month.toString(Qt::ISODate), "Labor", cents(month.laborTaxes[0]),
                                     cents(month.laborTaxes[1]), cents(month.laborTaxes[2]),
                                     cents(month.laborTax()), cents(month.laborSales)}));
        QCOMPARE(material, (QStringList{QString(), "Material", cents(month.materialTaxes[0]),
                                        cents(month.materialTaxes[1]), cents(month.materialTaxes[2]),
                                        cents(month.materialTax()), cents(month.materialSales)}));
    }
    // December's credit makes no negative month here, but a negative amount is written plainly.
    TrecSalesReportRow negative;
    negative.month = monthOf(2025, 3);
    negative.amounts[4] = -1234.565;
    // Only the two columns given a caption and width appear in the output, and the amount is
    // rounded to the cent with its minus sign.
    std::array<TrecReportColumn, kReportColumns> columns{};
    columns[rcDate] = {QStringLiteral("Date"), 10};
    columns[rcSalesTotal] = {QStringLiteral("Sales Total"), 10};
    QCOMPARE(fSalesReportCsv({negative}, columns), QByteArray("Date,Sales Total\r\n2025-03-01,-1234.57\r\n"));
    w->close();
}

void TestReportWindow::csvExportSafety() {
    TTestDataFolder folder;
    saveFixture();
    TfrmReport* w = openReport(mWindow);
    press(w, "btnStartDateBack", 3);
    // Never into the data folder, whatever the name.
    const QString database = fDatabasePath();
    // The database's bytes are taken before the export, as an empty array when the file cannot be
    // opened, to show afterwards that the export changed nothing.
    const QByteArray before = [&database] {
        QFile f(database);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    // The export is pointed at the database file itself and must be refused with an error message.
    FileDialogSeam::queueAnswer({true, database, {}});
    QTest::mouseClick(button(w, "actExportCSV"), Qt::LeftButton);
    QVERIFY2(MessageBoxSeam::lastShown().startsWith(QStringLiteral("Error: ")),
             qPrintable(MessageBoxSeam::lastShown()));
    QVERIFY(MessageBoxSeam::lastShown().contains(QStringLiteral("an export is not saved there")));
    QFile db(database);
    QVERIFY(db.open(QIODevice::ReadOnly));
    QCOMPARE(db.readAll(), before);
    // Cancelled: nothing written, nothing said.
    MessageBoxSeam::clear();
    // An answer left default-constructed stands for a cancelled dialog: no message may appear.
    FileDialogSeam::queueAnswer({});
    QTest::mouseClick(button(w, "actExportCSV"), Qt::LeftButton);
    QCOMPARE(MessageBoxSeam::shown(), QStringList());
    // Plain ASCII needs no byte order mark.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("summary.csv"));
    FileDialogSeam::queueAnswer({true, path, {}});
    QTest::mouseClick(button(w, "actExportCSV"), Qt::LeftButton);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // In summary mode the texts are plain ASCII, so the file starts straight with the header and
    // no byte order mark.
    QVERIFY(file.readAll().startsWith("Date,Tax Total,Sales Total\r\n2024-11-01,"));
    w->close();
}

void TestReportWindow::csvAmounts_data() {
    QTest::addColumn<double>("value");
    // An empty expected text means fCsvAmount must throw EConvertError for that value.
    QTest::addColumn<QString>("text"); // empty: refused
    QTest::newRow("to the cent") << 1234.5 << "1234.50";
    QTest::newRow("half a cent away from zero") << -1234.565 << "-1234.57";
    // -0.004 rounds to zero and is written without a minus sign.
    QTest::newRow("less than half a cent below zero") << -0.004 << "0.00";
    QTest::newRow("no grouping") << 1234567.891 << "1234567.89";
    // 9e14 is still written in full, while 1e15 of either sign and NaN are refused.
    QTest::newRow("a large amount money holds") << 9e14 << "900000000000000.00";
    QTest::newRow("beyond what money holds") << 1e15 << "";
    QTest::newRow("beyond it below zero") << -1e15 << "";
    QTest::newRow("not a number") << std::nan("") << "";
}

void TestReportWindow::csvAmounts() {
    QFETCH(double, value);
    const QString text = FETCH(QString, text);
    if (!text.isEmpty())
        QCOMPARE(fCsvAmount(value), text);
    else
        QVERIFY_THROWS_EXCEPTION(EConvertError, fCsvAmount(value));
}

void TestReportWindow::csvRefusesALedgerSumBeyondMoney() {
    TTestDataFolder folder;
    // A month whose labor sales a slip of the keyboard made 1e15.
    TTestDataFolder::exec(QStringLiteral(
        "INSERT INTO tblReport (intReportYear, intReportMonth, dbLbrTax1Total, dbLbrTax2Total, "
        "dbLbrTax3Total, dbMatTax1Total, dbMatTax2Total, dbMatTax3Total, dbLbrTotal, dbMatTotal) "
        "VALUES (2025, 2, 0, 0, 0, 0, 0, 0, 1e15, 0)"));
    TfrmReport* w = openReport(mWindow);
    QCOMPARE(list(w)->topLevelItemCount(), 1);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ledger.csv"));
    FileDialogSeam::queueAnswer({true, path, {}});
    QTest::mouseClick(button(w, "actExportCSV"), Qt::LeftButton);
    // The export gives exactly one message, naming the amount written in full.
    QCOMPARE(MessageBoxSeam::shown().size(), 1);
    QVERIFY2(MessageBoxSeam::lastShown().startsWith(QStringLiteral("Error: The amount 1000000000000000.00 ")),
             qPrintable(MessageBoxSeam::lastShown()));
    QVERIFY(!QFileInfo::exists(path));
    // The folder must stay empty, hidden files included, so the refusal leaves no file and no
    // partial file behind.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    w->close();
}

void TestReportWindow::databaseErrorKeepsTheList() {
    TTestDataFolder folder;
    saveFixture();
    TfrmReport* w = openReport(mWindow);
    // At the fixed February date, the report opens on the one February row.
    QCOMPARE(list(w)->topLevelItemCount(), 1);
    const QStringList before = rowTexts(w, 0);
    // With the table renamed, the reload that choosing another type starts fails on the database
    // query.
    TTestDataFolder::exec(QStringLiteral("ALTER TABLE tblReport RENAME TO tblReportAside"));
    choose(w, kTypeRadio[1]);
    QVERIFY2(MessageBoxSeam::lastShown().startsWith(QStringLiteral("Error: no such table: tblReport")),
             qPrintable(MessageBoxSeam::lastShown()));
    // After the failure the list keeps its row and its texts exactly as before.
    QCOMPARE(list(w)->topLevelItemCount(), 1);
    QCOMPARE(rowTexts(w, 0), before);
    // The table is given its name back before the window closes.
    TTestDataFolder::exec(QStringLiteral("ALTER TABLE tblReportAside RENAME TO tblReport"));
    w->close();
}

void TestReportWindow::mainWindowOpensIt() {
    TTestDataFolder folder;
    TfrmMain main;
    main.show();
    QString title;
    int kind = 0;
    // The report opens as a modal window, so this zero-delay timer runs inside its event loop once
    // it is showing; it records the title and window kind, steps the start month by keyboard, and
    // closes the window so the trigger call can return.
    QTimer::singleShot(0, [&] {
        // If no report window is modal, title stays empty and the comparison after the trigger
        // fails.
        if (auto* report = qobject_cast<TfrmReport*>(QApplication::activeModalWidget())) {
            title = report->windowTitle();
            kind = gCurrentWindowKind;
            // Every control by keyboard: the month buttons take the focus and Space presses them.
            auto* back = control<QPushButton>(report, "btnStartDateBack");
            back->setFocus();
            // Space on the focused button steps the start month back from February to January.
            QTest::keyClick(back, Qt::Key_Space);
            title = report->windowTitle();
            report->close();
        }
    });
    control<QAction>(&main, "actReport")->trigger();
    QCOMPARE(title, QStringLiteral("Report Date - From: January 2025 To: February 2025"));
    QCOMPARE(kind, int(wkSalesTaxReport));
}

PAINTER_TEST_MAIN(TestReportWindow)
#include "tst_report_window.moc"
