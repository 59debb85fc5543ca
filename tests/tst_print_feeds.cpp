// Which report each window kind prints, with what caption, and what the list feeds deliver from
// the asking window's list and the database; the tax report's headings and month rows on paper.
#include "tst_print_support.h"
#include "unitErrors.h"
#include "unitModPrintData.h"

#include <QTemporaryDir>

namespace {
// Builds one list row from a first-column caption and the texts of the following columns.
TrecListRow listRow(const QString& caption, const QStringList& subItems = {}) {
    return {caption, subItems};
}

// Like texts in the engine test, but across every page, so a field's values come out in print
// order over the whole report.
QStringList column(const TReportPages& pages, const QString& item) {
    QStringList out;
    for (const TReportPage& page : pages.pages)
        for (const TPagePrimitive* p : page.fFindAll(item))
            out << p->text;
    return out;
}

// Prints as the window of that kind would, handing over the list it shows.
TReportPages printPages(int windowKind, const TrecPrintList& list = {}) {
    return modPrintData().fPrintPages({windowKind, list});
}
} // namespace

class TestPrintFeeds : public QObject {
    Q_OBJECT
private slots:
    // Each test starts under the test locale, since printed dates and amounts are compared as
    // literal text.
    void init() { pUseTestLocale(); }
    // Undoes any edition a test set, so one test's edition cannot change the next test's results.
    void cleanup() { pResetTestEdition(); }

    void routingByWindowKind_data();
    void routingByWindowKind();
    void customerRowsComeFromTheTable_data();
    void customerRowsComeFromTheTable();
    void wrappedFieldsPushDownWhatIsBelow();
    void fieldsOfARowKeepItsTop();
    void taxReportRowsStartUnderTheRule();
    void taxReportHeadingsStayInTheirColumns_data();
    void taxReportHeadingsStayInTheirColumns();
    void taxReportMonthKeepsItsRowsOnOnePage();
    void plannerFillsOneSetOfColumns_data();
    void plannerFillsOneSetOfColumns();
    void listsPrintAsShown();
};

void TestPrintFeeds::routingByWindowKind_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("edition");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("report"); // empty: nothing is printed
    QTest::addColumn<QString>("titleItem");
    QTest::addColumn<QString>("title");
    // Kind 1 prints the invoice started in the test itself; the title joins the type and the
    // number.
    QTest::newRow("1 document") << 1 << 2 << "Preview Invoice 500"
                                << "ReportInvoice"
                                << "rvtxtInvName"
                                << "Invoice 500";
    // The price sheet prints at edition 3; at edition 2 the caption is still given but no pages
    // come out.
    QTest::newRow("2 price sheet, Pro") << 2 << 3 << "Preview Price Sheet List"
                                        << "ReportPriceSheetPainter"
                                        << "DataTextPriceSheetTitle"
                                        << "Price Sheet List";
    QTest::newRow("2 price sheet, Standard prints nothing") << 2 << 2 << "Preview Price Sheet List"
                                                            << ""
                                                            << ""
                                                            << "";
    QTest::newRow("3 customers") << 3 << 2 << "Preview Customer List"
                                 << "ReportCustomerList"
                                 << "DataTextCustomerListTitle"
                                 << "Customer List";
    // The title is the list's typeText, Week Planner List, followed by a fixed ending.
    QTest::newRow("4 planner") << 4 << 3 << "Preview Planner Activities"
                               << "ReportPlanner"
                               << "DataTextPlannerTitle"
                               << "Week Planner List of Activities for:";
    QTest::newRow("5 contract") << 5 << 3 << "Preview Contract"
                                << "ReportContract"
                                << "DataTextTitle"
                                << "SAMPLE CONTRACT";
    QTest::newRow("6 warranty") << 6 << 3 << "Preview Warranty"
                                << "ReportWarranty"
                                << "DataTextTitle"
                                << "SAMPLE WARRANTY";
    QTest::newRow("7 sales tax report") << 7 << 2 << "Sales and Tax Report"
                                        << "ReportTaxSalesReport"
                                        << "DataTextTaxSalesTitle"
                                        << "Tax Report";
    QTest::newRow("8 saved documents") << 8 << 2 << "Preview Invoice List"
                                       << "ReportInvMaintenance"
                                       << "DataTextInvMaintTitle"
                                       << "Invoice List";
    QTest::newRow("9 paint order") << 9 << 2 << "Preview Paint Order"
                                   << "ReportPaintOrder"
                                   << "DataTextPaintOrderTitle"
                                   << "Paint Order";
    // At edition 1 the paint order and colour schedule print nothing, though both print at 2.
    QTest::newRow("9 paint order, Basic prints nothing") << 9 << 1 << "Preview Paint Order"
                                                         << ""
                                                         << ""
                                                         << "";
    QTest::newRow("11 colour schedule") << 11 << 2 << "Preview Colour Schedule"
                                        << "ReportColourSchedule"
                                        << "DataTextColourTitle"
                                        << "Colour Schedule";
    QTest::newRow("11 colour schedule, Basic prints nothing") << 11 << 1 << "Preview Colour Schedule"
                                                              << ""
                                                              << ""
                                                              << "";
    // An unknown kind has no caption and prints nothing.
    QTest::newRow("other") << 99 << 3 << ""
                           << ""
                           << ""
                           << "";
}

void TestPrintFeeds::routingByWindowKind() {
    // Gives this test its own data folder for as long as the test runs.
    TTestDataFolder folder;
    pSetEditionForTest(FETCH(int, edition));
    // Starts the invoice that kind 1 prints and whose flags are checked below.
    pStartPrintDocument(kInvoice);
    const int kind = FETCH(int, kind);
    // The same list is handed to every kind; the planner case takes its typeText for its title.
    const TrecPrintList shown = [] {
        TrecPrintList list;
        list.rows = {listRow(QStringLiteral("1"), {QStringLiteral("x")})};
        list.typeIndex = 3;
        list.typeText = QStringLiteral("Week Planner List");
        return list;
    }();
    QCOMPARE(modPrintData().fPreviewCaption(kind), FETCH(QString, caption));
    const TReportPages pages = printPages(kind, shown);
    const QString report = FETCH(QString, report);
    // Pages are empty exactly when no report is expected.
    QCOMPARE(pages.isEmpty(), report.isEmpty());
    if (!report.isEmpty()) {
        QCOMPARE(pages.pages.first().report, report);
        QCOMPARE(pages.pages.first().fText(FETCH(QString, titleItem)), FETCH(QString, title));
    }
    // Printing the contract or the warranty alone marks the current document to print it too.
    QCOMPARE(gInvHeader.bPrintContract, kind == wkContract);
    QCOMPARE(gInvHeader.bPrintWarranty, kind == wkWarranty);
    // The print project is closed again after every kind, whether it printed or not.
    QVERIFY(!modPrintData().RvProjectPrntDocs.fIsOpen());
}

void TestPrintFeeds::customerRowsComeFromTheTable_data() {
    QTest::addColumn<QString>("taxExempt");
    QTest::addColumn<QString>("taxNumber");
    QTest::addColumn<QString>("printed");
    // -1 and 0 are the stored yes and no. The printed text joins whichever parts are present with
    // a comma and is empty when neither is.
    QTest::newRow("exempt with number") << "-1"
                                        << "N-77"
                                        << "Tax Exempt, Tax Number: N-77";
    QTest::newRow("number only") << "0"
                                 << "N-77"
                                 << "Tax Number: N-77";
    QTest::newRow("exempt only") << "-1"
                                 << ""
                                 << "Tax Exempt";
    QTest::newRow("neither") << "0"
                             << ""
                             << "";
}

void TestPrintFeeds::customerRowsComeFromTheTable() {
    TTestDataFolder folder;
    TTestDataFolder::exec(
        QStringLiteral("UPDATE tblCustomers SET strCustTaxExmpt = '%1', strCustTaxExmpNmbr = '%2' "
                       "WHERE intCustomerID = 3")
            .arg(FETCH(QString, taxExempt), FETCH(QString, taxNumber)));
    // The list shows customers 3 and 1 in that order; only the numbers come from the list.
    const TrecPrintList customers = [] {
        TrecPrintList list;
        // Customer 3's sub-item is ignored; only the first column's number selects the row.
        list.rows = {listRow(QStringLiteral("3"), {QStringLiteral("stale")}), listRow(QStringLiteral("1"))};
        return list;
    }();
    const TReportPages pages = printPages(wkCustomerList, customers);
    // Rows print in the list's order, not the table's.
    QCOMPARE(column(pages, QStringLiteral("rvstrCustomerID")), QStringList({"3", "1"}));
    QCOMPARE(column(pages, QStringLiteral("rvstrCustTaxExmpNmbr")).first(), FETCH(QString, printed));
    // Names and every other field come from tblCustomers for the numbers given.
    QCOMPARE(column(pages, QStringLiteral("rvstrCustFirstLastName")), QStringList({"Jane Doe", "Joe Blow"}));
    QCOMPARE(column(pages, QStringLiteral("rvstrCustCityStateZip")).first(),
             QStringLiteral("Jane City,Jane State 88888"));
    QCOMPARE(column(pages, QStringLiteral("rvstrCustExtraPhone1Nm")).first(), QStringLiteral("2nd Line:"));
    QCOMPARE(column(pages, QStringLiteral("rvstrCustDiscount")).first(),
             QStringLiteral("Discount Percent: 5"));
    QCOMPARE(column(pages, QStringLiteral("rvstrCustPmtTerms")).last(), QStringLiteral("Due upon receipt"));

    // A flag that is neither -1 nor 0 cannot be converted, so printing throws EConvertError.
    TTestDataFolder::exec(
        QStringLiteral("UPDATE tblCustomers SET strCustTaxExmpt = 'perhaps' WHERE intCustomerID = 1"));
    QVERIFY_THROWS_EXCEPTION(EConvertError, printPages(wkCustomerList, customers));
    // The project is closed even when printing stopped on the exception.
    QVERIFY(!modPrintData().RvProjectPrntDocs.fIsOpen());
}

void TestPrintFeeds::wrappedFieldsPushDownWhatIsBelow() {
    TTestDataFolder folder;
    // Wide capitals make the company name too long for its field, so it must wrap.
    TTestDataFolder::exec(
        QStringLiteral("UPDATE tblCustomers SET strCustCompany = "
                       "'MMMMMMMMMM WWWWWWWWWW MMMMMMMMMM WW MMMMMMMMMM' WHERE intCustomerID = 3"));
    const TrecPrintList customers = [] {
        TrecPrintList list;
        list.rows = {listRow(QStringLiteral("3")), listRow(QStringLiteral("1"))};
        return list;
    }();
    const TReportPages pages = printPages(wkCustomerList, customers);
    pSaveForLooking(pages, QStringLiteral("customer-list"));
    const QList<TPagePrimitive>& items = pages.pages.first().primitives;
    int wrapped = 0;
    // Every pair of non-empty texts is compared. Areas that only touch at an edge pass, because
    // the overlap must fail to reach 1e-6 in width or height.
    for (const TPagePrimitive& a : items) {
        if (a.kind != TPrimitiveKind::Text || a.text.isEmpty())
            continue;
        // Counts the company field's lines, including each wrapped line.
        wrapped += a.name == QLatin1String("rvstrCustCompany") ? 1 : 0;
        for (const TPagePrimitive& b : items) {
            if (&a == &b || b.kind != TPrimitiveKind::Text || b.text.isEmpty())
                continue;
            const QRectF overlap = a.rect.intersected(b.rect);
            QVERIFY2(overlap.width() < 1e-6 || overlap.height() < 1e-6,
                     qPrintable(a.name + QStringLiteral(" '") + a.text + QStringLiteral("' over ") + b.name +
                                QStringLiteral(" '") + b.text + QLatin1Char('\'')));
        }
    }
    QVERIFY(wrapped >= 3); // the long name took two lines, Joe's company one
}

void TestPrintFeeds::fieldsOfARowKeepItsTop() {
    TTestDataFolder folder;
    // A saved-documents row whose customer name wraps: the number, kind, company, total and info
    // stay on the row's first line, and the next row starts under the wrapped name.
    const TrecPrintList documents = [] {
        TrecPrintList list;
        list.rows = {
            listRow(QStringLiteral("500"),
                    {QStringLiteral("Invoice"), QStringLiteral("Maximilian Alexander Worthington-Smythe"),
                     QStringLiteral("Janes Place"), QStringLiteral("$1,234.56"), QStringLiteral("Paid")}),
            listRow(QStringLiteral("501"),
                    {QStringLiteral("Estimate"), QStringLiteral("Joe Blow"), QStringLiteral("Joes Bar"),
                     QStringLiteral("$10.00"), QString()})};
        return list;
    }();
    const TReportPages pages = printPages(wkSavedDocuments, documents);
    pSaveForLooking(pages, QStringLiteral("saved-documents-list"));
    const TReportPage page = pages.pages.first();
    // Returns an item's tops in print order, one per row or per wrapped line.
    const auto tops = [&page](const char* item) {
        QList<double> out;
        for (const TPagePrimitive* p : page.fFindAll(QString::fromLatin1(item)))
            out << p->rect.top();
        return out;
    };
    const QList<double> customer = tops("rvstrCustomer");
    QVERIFY(customer.size() >= 3); // two lines for the long name, one for Joe
    // Each of these fields prints one line per row, so index 0 is row one and index 1 is row two.
    for (const char* item : {"rvstrInvNumber", "rvstrInvType", "rvstrCompany", "rvstrTotal", "rvstrInfo"}) {
        const QList<double> top = tops(item);
        // value(0) gives 0 when the item is missing, which then fails the comparison instead of
        // reading out of range.
        QVERIFY2(qAbs(top.value(0) - customer.at(0)) < 1e-9, item);
        // Row two's field must lie below the long name's second line, at customer index 1.
        QVERIFY2(top.value(1) > customer.at(1) + 1e-9, item); // the next row is below the wrapped line
    }
}

void TestPrintFeeds::taxReportRowsStartUnderTheRule() {
    TTestDataFolder folder;
    const TrecPrintList report = [] {
        TrecPrintList list;
        // Type 1 is the itemized view, with one row per type.
        list.typeIndex = 1;
        list.rows = {listRow(QStringLiteral("March 2024"), {QStringLiteral("Labor")})};
        return list;
    }();
    const TReportPages pages = printPages(wkSalesTaxReport, report);
    pSaveForLooking(pages, QStringLiteral("tax-report"));
    const TReportPage page = pages.pages.first();
    const TPagePrimitive* rule = page.fFind(QStringLiteral("hlineTaxSalesHeadings"));
    const TPagePrimitive* first = page.fFind(QStringLiteral("rvstrDate"));
    QVERIFY(rule && first);
    // The first row must start at least 0.04 below the rule's top, so it never sits on the line.
    QVERIFY2(first->rect.top() >= rule->rect.top() + 0.04,
             qPrintable(QStringLiteral("%1 on the rule at %2").arg(first->rect.top()).arg(rule->rect.top())));
}

void TestPrintFeeds::taxReportHeadingsStayInTheirColumns_data() {
    QTest::addColumn<QString>("taxName"); // the company's tax names, at most 25 characters
    QTest::newRow("short") << "City Tax";
    QTest::newRow("17 characters") << "Metropolitan Levy";
    QTest::newRow("25 characters in words") << "County Transportation Tax";
    // Twenty-five wide letters with no space to break at, so the heading has to be cut inside the
    // word.
    QTest::newRow("25 characters, one word") << QString(25, QLatin1Char('W'));
}

void TestPrintFeeds::taxReportHeadingsStayInTheirColumns() {
    TTestDataFolder folder;
    const QString name = FETCH(QString, taxName);
    const TrecPrintList report = [&name] {
        TrecPrintList list;
        list.typeIndex = 1;
        list.caption = QStringLiteral("Report Date: March 2024");
        // The eighth caption, Sort Date, has no heading among the seven checked below.
        list.columnCaptions = {"Date", "Type", name, name, name, "Tax Total", "Sales Total", "Sort Date"};
        list.rows = {
            listRow(QStringLiteral("March 2024"),
                    {"Labor", "$1.23", "$2.34", "$3.45", "$7.02", "$100.00", "3/1/2024"}),
            listRow(QString(), {"Material", "$0.10", "$0.20", "$0.30", "$0.60", "$10.00", "3/1/2024"})};
        return list;
    }();
    const TReportPages pages = printPages(wkSalesTaxReport, report);
    pSaveForLooking(pages, QStringLiteral("tax-report-headings"));
    const TReportPage& page = pages.pages.first();
    const char* const headings[] = {"DataTextDateHdng",      "DataTextTypeHdng", "DataTextTax1Hdng",
                                    "DataTextTax2Hdng",      "DataTextTax3Hdng", "DataTextTaxTotalHdng",
                                    "DataTextSalesTotalHdng"};
    // Each heading prints whole, on as many lines as it takes, ending short of the next column.
    constexpr double kColumn = 1.1;
    constexpr double kGap = 0.05;
    double headingsBottom = 0;
    for (int c = 0; c < 7; ++c) {
        // Column c starts at 0.3 + 1.1c and must end 0.05 before the next; for example, column 2
        // runs from 2.5 to 3.55.
        const double left = 0.3 + kColumn * c;
        const QList<const TPagePrimitive*> lines = page.fFindAll(QLatin1String(headings[c]));
        QVERIFY2(!lines.isEmpty(), headings[c]);
        QString printed;
        for (const TPagePrimitive* line : lines) {
            printed += line->text;
            // The right edge comes from the measured width of the text, not from the rect, so text
            // drawn past its box still fails.
            const double right = line->rect.left() + fReportTextWidth(line->font, line->text);
            QVERIFY2(line->rect.left() >= left - 1e-9 && right <= left + kColumn - kGap,
                     qPrintable(QStringLiteral("%1 '%2' from %3 to %4")
                                    .arg(QLatin1String(headings[c]), line->text)
                                    .arg(line->rect.left())
                                    .arg(right)));
            QVERIFY2(line->font.pointSize >= 8, headings[c]); // still read without a glass
            headingsBottom = std::max(headingsBottom, line->rect.bottom());
        }
        // All lines joined with their spaces removed must equal the caption, so wrapping loses no
        // character, even where a word is cut.
        QCOMPARE(printed.remove(QLatin1Char(' ')),
                 report.columnCaptions.at(c).trimmed().remove(QLatin1Char(' ')));
    }
    // The rule and the rows stay below the headings.
    const TPagePrimitive* rule = page.fFind(QStringLiteral("hlineTaxSalesHeadings"));
    QVERIFY(rule);
    // The rule may not cut into the lowest heading line, and rows start 0.04 below the rule.
    QVERIFY2(
        rule->rect.top() >= headingsBottom - 1e-9,
        qPrintable(
            QStringLiteral("rule at %1, headings down to %2").arg(rule->rect.top()).arg(headingsBottom)));
    QVERIFY(page.fFind(QStringLiteral("rvstrDate"))->rect.top() >= rule->rect.top() + 0.04);

    // On paper: every word of a tax heading inside its column.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
    pWriteReportPdf(pages, pdf, {});
    int found = 0;
    for (const TrecPdfWord& word : fPdfWords(pdf)) {
        // Maps a word to a column by its left edge; the 1e-6 keeps a word starting exactly on a
        // boundary in the column it starts. Left 2.5 gives (2.2 + 1e-6) / 1.1, which is column 2.
        const int c = int((word.left - 0.3 + 1e-6) / kColumn);
        // Keeps only words in the three tax columns, 2 to 4, below 1.05 and above the rule.
        if (word.top < 1.05 || word.top > rule->rect.top() || c < 2 || c > 4)
            continue; // the title, a row, or another heading
        ++found;
        QVERIFY2(name.contains(word.text), qPrintable(word.text));
        QVERIFY2(
            word.right <= 0.3 + kColumn * (c + 1) - kGap + 0.01,
            qPrintable(QStringLiteral("%1 from %2 to %3").arg(word.text).arg(word.left).arg(word.right)));
    }
    // At least one word must be found for each of the three tax headings.
    QVERIFY(found >= 3);
}

void TestPrintFeeds::taxReportMonthKeepsItsRowsOnOnePage() {
    TTestDataFolder folder;
    // Itemized: a Labor row with the month, a Material row without. However many months, no page
    // starts with a Material row whose month stayed on the page before.
    for (int months = 20; months <= 70; ++months) {
        TrecPrintList report;
        report.typeIndex = 1;
        report.columnCaptions = {"Date", "Type", "Tax 1", "Tax 2", "Tax 3", "Tax Total", "Sales Total", ""};
        QStringList dates;
        for (int m = 0; m < months; ++m) {
            // One month per row pair from January 2020 on, with a full month name and year.
            const QString month = QDate(2020, 1, 1).addMonths(m).toString(QStringLiteral("MMMM yyyy"));
            dates << month;
            report.rows << listRow(month, {"Labor", "$1.00", "", "", "$1.00", "$10.00", ""})
                        << listRow(QString(), {"Material", "$0.50", "", "", "$0.50", "$5.00", ""});
        }
        const TReportPages pages = printPages(wkSalesTaxReport, report);
        // One of the outputs is saved for looking at.
        if (months == 23)
            pSaveForLooking(pages, QStringLiteral("tax-report-month-rows"));
        QStringList printedDates;
        QStringList printedTypes;
        for (const TReportPage& page : pages.pages) {
            const QList<const TPagePrimitive*> date = page.fFindAll(QStringLiteral("rvstrDate"));
            const QList<const TPagePrimitive*> type = page.fFindAll(QStringLiteral("rvstrType"));
            // Each printed row has one date cell and one type cell, even when the date is empty.
            QCOMPARE(date.size(), type.size());
            if (date.isEmpty())
                continue;
            // A page must start with a row that carries its month; an empty date there means a
            // Material row was parted from its Labor row.
            QVERIFY2(!date.first()->text.isEmpty(),
                     qPrintable(QStringLiteral("%1 months: page %2 starts with a %3 row")
                                    .arg(months)
                                    .arg(page.pageNumber)
                                    .arg(type.first()->text)));
            for (qsizetype r = 0; r < date.size(); ++r) {
                printedDates << date.at(r)->text;
                printedTypes << type.at(r)->text;
            }
        }
        // Drops the Material rows' empty dates, leaving one date per month.
        printedDates.removeAll(QString());
        QCOMPARE(printedDates, dates); // every month once, in order
        // Two rows per month, each printed exactly once.
        QCOMPARE(printedTypes.size(), qsizetype(2 * months));
    }
}

void TestPrintFeeds::plannerFillsOneSetOfColumns_data() {
    QTest::addColumn<int>("typeIndex");
    QTest::newRow("day view") << 0;
    QTest::newRow("week view") << 1;
    QTest::newRow("month view") << 2;
}

void TestPrintFeeds::plannerFillsOneSetOfColumns() {
    TTestDataFolder folder;
    const int typeIndex = FETCH(int, typeIndex);
    // The expected start is read from the database for activity 1, not taken from the list.
    const QString start = TTestDataFolder::scalar(
        QStringLiteral("SELECT strActStartDateTime FROM tblPlanner WHERE intActID = 1"));
    const TrecPrintList activities = [typeIndex] {
        TrecPrintList list;
        QStringList subItems;
        for (int k = 0; k <= 10; ++k)
            subItems << QStringLiteral("sub %1").arg(k);
        // Index 10 is set to 1, the same intActID whose start is read above.
        subItems[10] = QStringLiteral("1");
        list.rows = {listRow(QStringLiteral("row"), subItems)};
        list.typeIndex = typeIndex;
        list.typeText = QStringLiteral("Day Planner List");
        list.caption = QStringLiteral("Friday, March 15, 2024");
        return list;
    }();
    // Only the first page is checked.
    const TReportPage page = printPages(wkPlannerList, activities).pages.first();
    const bool day = typeIndex == 0;
    QCOMPARE(page.fText(QStringLiteral("DataTextPlannerDates")), QStringLiteral("Friday, March 15, 2024"));
    // The day view fills the Day fields and leaves the WkMnth ones empty; the week and month views
    // do the reverse, with the activity date taken from sub-item 1.
    QCOMPARE(page.fText(QStringLiteral("rvstrActStartDay")), day ? start : QString());
    QCOMPARE(page.fText(QStringLiteral("rvstrActivityDay")),
             day ? QStringLiteral("Estimate for the jones") : QString());
    QCOMPARE(page.fText(QStringLiteral("rvstrActDateWkMnth")), day ? QString() : QStringLiteral("sub 1"));
    QCOMPARE(page.fText(QStringLiteral("rvstrActStartWkMnth")), day ? QString() : start);
    QCOMPARE(page.fText(QStringLiteral("rvstrActivityWkMnth")),
             day ? QString() : QStringLiteral("Estimate for the jones"));
    // Notes print the same in all three views.
    QCOMPARE(page.fText(QStringLiteral("rvstrActivityNotes")),
             QStringLiteral("Activity Notes Here! SAMPLE "));
    // Headings follow the same split as the fields under them.
    QCOMPARE(page.fText(QStringLiteral("DataTextActStartDayHdng")),
             day ? QStringLiteral("Start Date") : QString());
    QCOMPARE(page.fText(QStringLiteral("DataTextActDateWkMnthHdng")),
             day ? QString() : QStringLiteral("Activity Date"));
    QCOMPARE(page.fText(QStringLiteral("DataTextActivityWkMnthHdng")),
             day ? QString() : QStringLiteral("Activity"));
}

void TestPrintFeeds::listsPrintAsShown() {
    TTestDataFolder folder;
    // Edition 3 is needed, since the price sheet prints nothing at edition 2.
    pSetEditionForTest(3);
    const TrecPrintList prices = [] {
        TrecPrintList list;
        list.rows = {listRow(QStringLiteral("Interior Painting - per SQFT"),
                             {QStringLiteral("$0.21"), QStringLiteral("$0.09")})};
        return list;
    }();
    // Description and prices print as the list shows them.
    TReportPage page = printPages(wkPriceSheet, prices).pages.first();
    QCOMPARE(page.fText(QStringLiteral("rvstrDescription")), QStringLiteral("Interior Painting - per SQFT"));
    QCOMPARE(page.fText(QStringLiteral("rvstrLabPrice")), QStringLiteral("$0.21"));
    QCOMPARE(page.fText(QStringLiteral("rvstrMatPrice")), QStringLiteral("$0.09"));

    const TrecPrintList documents = [] {
        TrecPrintList list;
        list.rows = {listRow(QStringLiteral("1005"),
                             {"Invoice", "Jane Doe", "Janes Place", "$1,341.41", "Paid", "x"})};
        return list;
    }();
    page = printPages(wkSavedDocuments, documents).pages.first();
    QCOMPARE(page.fText(QStringLiteral("rvstrInvNumber")), QStringLiteral("1005"));
    QCOMPARE(page.fText(QStringLiteral("rvstrTotal")), QStringLiteral("$1,341.41"));
    QCOMPARE(page.fText(QStringLiteral("rvstrInfo")), QStringLiteral("Paid"));

    // The sales tax report: headings from the list's captions; a hidden column prints empty at its
    // place and the hidden sort column does not print.
    const TrecPrintList report = [] {
        TrecPrintList list;
        list.typeIndex = 1;
        list.caption = QStringLiteral("Report Date: March 2024");
        // An empty fourth caption stands for a hidden column: its heading and its values print
        // empty.
        list.columnCaptions = {"Date",  "Type",      "Local Tax",   "",
                               "Tax 3", "Tax Total", "Sales Total", "Sort Date"};
        list.rows = {listRow(QStringLiteral("March 2024"),
                             {"Labor", "$1.23", "", "$0.00", "$1.23", "$100.00", "202403"})};
        return list;
    }();
    page = printPages(wkSalesTaxReport, report).pages.first();
    QCOMPARE(page.fText(QStringLiteral("DataTextTaxSalesTitle")), QStringLiteral("Sales and Tax Report"));
    // The dates line is the list's caption, printed as given.
    QCOMPARE(page.fText(QStringLiteral("DataTextTaxSalesDates")), QStringLiteral("Report Date: March 2024"));
    QCOMPARE(page.fText(QStringLiteral("DataTextTax1Hdng")), QStringLiteral("Local Tax"));
    QCOMPARE(page.fText(QStringLiteral("DataTextTax2Hdng")), QString());
    QCOMPARE(page.fText(QStringLiteral("rvstrTax2")), QString());
    QCOMPARE(page.fText(QStringLiteral("rvstrSalesTotal")), QStringLiteral("$100.00"));
    // rvstrTax3 sits at 0.3 + 4 × 1.1 = 4.7, its own column, so the hidden Tax 2 column keeps its
    // place.
    QVERIFY(qAbs(page.fFind(QStringLiteral("rvstrTax3"))->rect.left() - 4.7) < 1e-9);
    // The sort column's value must not appear in any primitive on the page.
    for (const TPagePrimitive& primitive : page.primitives)
        QVERIFY(primitive.text != QStringLiteral("202403"));
}

PAINTER_TEST_MAIN(TestPrintFeeds)
#include "tst_print_feeds.moc"
