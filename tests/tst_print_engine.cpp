// The report engine on small templates of its own: data feeds, regions continuing on new pages,
// page numbers, memos, the project's fresh copies; and the nine stored templates.
#include "TestSupport.h"
#include "unitErrors.h"
#include "unitReportEngine.h"
#include "unitReportTemplates.h"

#include <QTest>

namespace {
// One page: a title on the page, a region of three rows' room with a data band of 0.2 and a band.
QList<TReportTemplate> smallProject() {
    TReportTemplate report;
    report.name = QStringLiteral("ReportRows");
    // Appends a copy of the item and returns a pointer into report.items. Appending can move the
    // list's elements, so each caller sets its extra fields through the pointer before the next
    // add.
    const auto add = [&report](TReportItemKind kind, const QString& name, const QString& container,
                               QRectF rect) {
        TReportItem item;
        item.kind = kind;
        item.name = name;
        item.container = container;
        item.rect = rect;
        report.items << item;
        return &report.items.last();
    };
    // Binding to Parameter makes the text the key of a project parameter, so setting Heading to
    // People prints People. A height of 0 stands for one line of text.
    TReportItem* title = add(TReportItemKind::DataText, QStringLiteral("Title"), {}, {0.5, 0.3, 7.5, 0});
    title->binding = TReportBinding::Parameter;
    title->text = QStringLiteral("Heading");
    // Lies outside the region, so it prints once on every page the report takes, with that page's
    // number.
    add(TReportItemKind::DataText, QStringLiteral("PageNumber"), {}, {5.0, 0.5, 3.0, 0})->binding =
        TReportBinding::PageNumber;
    // Starts at 1.0 and is 0.65 high. Rows of 0.2 fit three times (tops 1.0, 1.2 and 1.4, the last
    // ending at 1.6); a fourth would end at 1.8, past the region's bottom at 1.65.
    add(TReportItemKind::Region, QStringLiteral("Region"), {}, {0.5, 1.0, 7.5, 0.65});
    // Repeats once per row of the feed registered under View. Its items are placed relative to the
    // band, and the band relative to the region, so Name's 0.1 lands at 0.5 + 0.1 = 0.6 on the
    // page.
    add(TReportItemKind::DataBand, QStringLiteral("Rows"), QStringLiteral("Region"), {0, 0, 7.5, 0.2})
        ->dataView = QStringLiteral("View");
    TReportItem* field =
        add(TReportItemKind::DataText, QStringLiteral("Name"), QStringLiteral("Rows"), {0.1, 0, 3.0, 0});
    field->binding = TReportBinding::DataField;
    field->text = QStringLiteral("Name");
    // Follows Name here while the feed declares Amount first, which is how the feed test shows
    // that values are matched to fields by name.
    TReportItem* amount =
        add(TReportItemKind::DataText, QStringLiteral("Amount"), QStringLiteral("Rows"), {4.0, 0, 1.0, 0});
    amount->binding = TReportBinding::DataField;
    amount->text = QStringLiteral("Amount");
    // A plain band after the data band, printed once after the last row. Its 0.4 fits under one
    // row (1.2 + 0.4 = 1.6) but not under two (1.4 + 0.4 = 1.8), and then it moves to a new page.
    add(TReportItemKind::Band, QStringLiteral("Summary"), QStringLiteral("Region"), {0, 0, 7.5, 0.4});
    add(TReportItemKind::Text, QStringLiteral("SummaryText"), QStringLiteral("Summary"), {0.1, 0.1, 3.0, 0})
        ->text = QStringLiteral("End of list");

    // A second template with no data band: two memos fed by one parameter, and a page number.
    TReportTemplate notes;
    notes.name = QStringLiteral("ReportNotes");
    TReportItem memo;
    memo.kind = TReportItemKind::Memo;
    memo.name = QStringLiteral("Body");
    memo.rect = {0.5, 1.0, 2.0, 0.5};
    memo.binding = TReportBinding::Parameter;
    memo.text = QStringLiteral("Body");
    notes.items << memo;
    // The same item is reused, so Short keeps Body's kind, binding and parameter key and prints
    // the same text. Only its name, its truncation and its place change.
    memo.name = QStringLiteral("Short");
    memo.truncated = true;
    memo.rect = {4.0, 1.0, 2.0, 0.5};
    notes.items << memo;
    TReportItem number;
    number.kind = TReportItemKind::DataText;
    number.name = QStringLiteral("PageNumber");
    number.binding = TReportBinding::PageNumber;
    number.rect = {5.0, 0.5, 3.0, 0};
    notes.items << number;
    // Both templates belong to one project, so a single project can run either report by name.
    return {report, notes};
}

// A feed that records the order of the protocol's calls.
struct TRecordingFeed : TReportFeed {
    QStringList rows;
    QStringList calls;
    int fOpen() override {
        calls << QStringLiteral("open");
        // The count returned is how many rows the engine asks for; an empty list gives zero and no
        // fRow calls at all.
        return int(rows.size());
    }
    QList<TrecDataField> fColumns() override {
        calls << QStringLiteral("cols");
        // Declared in the order Amount, Name, which is the order of the values fRow returns.
        return QList<TrecDataField>{{QStringLiteral("Amount"), TDataFieldType::Text, 10},
                                    {QStringLiteral("Name"), TDataFieldType::Text, 40}};
    }
    QStringList fRow(int row) override {
        calls << QStringLiteral("row %1").arg(row);
        // Row r gives an amount of r + 1 with two decimals, then the name at r. Row 0 gives 1.00
        // and row 1 gives 2.00.
        return QStringList{QString::number(row + 1) + QStringLiteral(".00"), rows.at(row)};
    }
};

// Collects the text of every primitive printed for one item on one page, in fFindAll's order. A
// data-band field gives one entry per row, or per wrapped line.
QStringList texts(const TReportPage& page, const QString& item) {
    QStringList out;
    for (const TPagePrimitive* p : page.fFindAll(item))
        out << p->text;
    return out;
}
} // namespace

class TestPrintEngine : public QObject {
    Q_OBJECT
private slots:
    void feedProtocolAndFieldsByName();
    void regionContinuesOnNewPages_data();
    void regionContinuesOnNewPages();
    void severalReportsInOneOutput();
    void memosTruncateOrContinue();
    void longFieldWrapsAndGrowsItsBand();
    void projectCopiesAreDiscardedOnClose();
    void wrapping_data();
    void wrapping();
    void storedTemplates_data();
    void storedTemplates();
};

void TestPrintEngine::feedProtocolAndFieldsByName() {
    TRecordingFeed feed;
    feed.rows = {QStringLiteral("Ann"), QStringLiteral("Bob")};
    // The project is given the function that builds the templates, not a list of them.
    TReportProject project(&smallProject);
    // Binds the feed to the name that the Rows band's dataView refers to; the report is run only
    // afterwards.
    project.pSetDataView(QStringLiteral("View"), &feed);
    project.pSetParameter(QStringLiteral("Heading"), QStringLiteral("People"));
    TReportPages out;
    pExecuteReport(project, QStringLiteral("ReportRows"), out);

    // fOpen comes first, fColumns once, then each row once in ascending order.
    QCOMPARE(feed.calls, QStringList({"open", "cols", "row 0", "row 1"}));
    const TReportPage& page = out.pages.first();
    QCOMPARE(page.fText(QStringLiteral("Title")), QStringLiteral("People"));
    // Columns are found by name, whatever their declared order.
    QCOMPARE(texts(page, QStringLiteral("Name")), QStringList({"Ann", "Bob"}));
    QCOMPARE(texts(page, QStringLiteral("Amount")), QStringList({"1.00", "2.00"}));
    const auto rows = page.fFindAll(QStringLiteral("Name"));
    // x is the region's 0.5 plus the field's 0.1; y is the region's top, because the first band
    // starts there.
    QCOMPARE(rows.at(0)->rect.topLeft(), QPointF(0.6, 1.0));
    // The second row sits one band height lower, 1.0 + 0.2, within a tolerance for floating-point
    // sums.
    QVERIFY(qAbs(rows.at(1)->rect.top() - 1.2) < 1e-9);
    // The summary band (0.4) no longer fits under two rows (0.65 high region): it opens page 2.
    QCOMPARE(out.size(), 2);
    QVERIFY(!page.fFind(QStringLiteral("SummaryText")));
    // On the new page the region restarts at 1.0, so the summary text's offset of 0.1 puts it at
    // 1.1 down and 0.5 + 0.1 across.
    QCOMPARE(out.pages.at(1).fFind(QStringLiteral("SummaryText"))->rect.topLeft(), QPointF(0.6, 1.1));
}

void TestPrintEngine::regionContinuesOnNewPages_data() {
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("pages");
    QTest::addColumn<int>("rowsOnLastPage");
    QTest::addColumn<int>("summaryPage");
    // The region holds three rows of 0.2 (0.65); the summary band of 0.4 follows the rows.
    QTest::newRow("no rows") << 0 << 1 << 0 << 1;
    QTest::newRow("one row and the summary fit") << 1 << 1 << 1 << 1;
    // Three rows end at 1.6 and leave 0.05, so the summary goes alone to page 2, and that page
    // prints no rows.
    QTest::newRow("three rows fill the region") << 3 << 2 << 0 << 2;
    QTest::newRow("four rows") << 4 << 2 << 1 << 2;
    // Seven rows: three, three, then one with the summary (1.2 + 0.4 = 1.6) on page 3.
    QTest::newRow("seven rows") << 7 << 3 << 1 << 3;
}

void TestPrintEngine::regionContinuesOnNewPages() {
    TRecordingFeed feed;
    // Numbered texts let the loop below check that rows continue across pages in order.
    for (int i = 0; i < FETCH(int, rows); ++i)
        feed.rows << QStringLiteral("Row %1").arg(i + 1);
    TReportProject project(&smallProject);
    project.pSetDataView(QStringLiteral("View"), &feed);
    project.pSetParameter(QStringLiteral("Heading"), QStringLiteral("People"));
    TReportPages out;
    pExecuteReport(project, QStringLiteral("ReportRows"), out);

    const int pages = FETCH(int, pages);
    QCOMPARE(out.size(), pages);
    int printed = 0;
    for (int p = 0; p < pages; ++p) {
        const TReportPage& page = out.pages.at(p);
        // Every page is built from the same template: page items repeat, rows start at the top.
        QCOMPARE(page.fText(QStringLiteral("Title")), QStringLiteral("People"));
        // The expected text takes the page and the total, so even page 1 shows the report's final
        // page count.
        QCOMPARE(page.fText(QStringLiteral("PageNumber")), fPageNumberText(p + 1, pages));
        const auto rows = page.fFindAll(QStringLiteral("Name"));
        for (const TPagePrimitive* row : rows) {
            // Every row lies inside the region, from its top at 1.0 to its bottom at 1.65, with
            // 1e-9 allowed for rounding.
            QVERIFY(row->rect.top() >= 1.0 - 1e-9 && row->rect.top() + 0.2 <= 1.65 + 1e-9);
            // printed runs across pages, so a repeated or skipped row fails here.
            QCOMPARE(row->text, QStringLiteral("Row %1").arg(++printed));
        }
        // Only the last page's row count varies by case; the earlier pages hold the rows checked
        // above.
        if (p == pages - 1)
            QCOMPARE(int(rows.size()), FETCH(int, rowsOnLastPage));
        // The summary must be on the expected page and on no other.
        QCOMPARE(page.fFind(QStringLiteral("SummaryText")) != nullptr, p + 1 == FETCH(int, summaryPage));
    }
    QCOMPARE(printed, FETCH(int, rows));
}

void TestPrintEngine::severalReportsInOneOutput() {
    TRecordingFeed feed;
    feed.rows = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")};
    TReportProject project(&smallProject);
    project.pSetDataView(QStringLiteral("View"), &feed);
    // Only ReportNotes's memos read Body; one short line keeps that report to a single page.
    project.pSetParameter(QStringLiteral("Body"), QStringLiteral("Short text"));
    TReportPages out;
    pExecuteReport(project, QStringLiteral("ReportRows"), out);
    pExecuteReport(project, QStringLiteral("ReportNotes"), out);
    // Four rows give ReportRows two pages (three rows, then one row with the summary), and
    // ReportNotes adds one.
    QCOMPARE(out.size(), 3);
    // Pages of both runs share one output; each page records which report made it.
    QCOMPARE(out.pages.at(1).report, QStringLiteral("ReportRows"));
    QCOMPARE(out.pages.at(2).report, QStringLiteral("ReportNotes"));
    // Each report counts its own pages.
    QCOMPARE(out.pages.at(1).fText(QStringLiteral("PageNumber")), QStringLiteral("Page 2 of\u2019 2"));
    QCOMPARE(out.pages.at(2).fText(QStringLiteral("PageNumber")), QStringLiteral("Page 1 of\u2019 1"));
}

void TestPrintEngine::memosTruncateOrContinue() {
    TReportProject project(&smallProject);
    QStringList lines;
    for (int i = 1; i <= 7; ++i)
        lines << QStringLiteral("Line %1").arg(i);
    // The lines are joined with CR LF, which wrapping splits back into separate lines.
    project.pSetParameter(QStringLiteral("Body"), lines.join(QStringLiteral("\r\n")));
    TReportPages out;
    pExecuteReport(project, QStringLiteral("ReportNotes"), out);
    // 0.5 high holds three lines of Arial 10: the memo continues on new pages. The truncated one is
    // set smaller to print whole; at its floor (5 points) it still holds only six lines and stops.
    QCOMPARE(out.size(), 3);
    QCOMPARE(texts(out.pages.at(0), QStringLiteral("Body")), lines.mid(0, 3));
    QCOMPARE(texts(out.pages.at(1), QStringLiteral("Body")), lines.mid(3, 3));
    QCOMPARE(texts(out.pages.at(2), QStringLiteral("Body")), lines.mid(6));
    // Short shows the same first six lines on page 2, because each page is built anew from the
    // template.
    QCOMPARE(texts(out.pages.at(0), QStringLiteral("Short")), lines.mid(0, 6));
    QCOMPARE(texts(out.pages.at(1), QStringLiteral("Short")), lines.mid(0, 6));
    // Shrunk to its smallest size, 5 points.
    QCOMPARE(out.pages.at(0).fFind(QStringLiteral("Short"))->font.pointSize, 5.0);
    // Every shrunk line ends within the memo's box, whose bottom is at 1.0 + 0.5.
    for (const TPagePrimitive* line : out.pages.at(0).fFindAll(QStringLiteral("Short")))
        QVERIFY(line->rect.bottom() <= 1.0 + 0.5 + 1e-6);

    // Four lines fit at a size between.
    project.pSetParameter(QStringLiteral("Body"), lines.mid(0, 4).join(QStringLiteral("\r\n")));
    TReportPages four;
    pExecuteReport(project, QStringLiteral("ReportNotes"), four);
    QCOMPARE(texts(four.pages.at(0), QStringLiteral("Short")), lines.mid(0, 4));
    const double size = four.pages.at(0).fFind(QStringLiteral("Short"))->font.pointSize;
    QVERIFY2(size < 10 && size > 5, qPrintable(QString::number(size)));
    // Checks the first run's output: its third page counts three pages.
    QCOMPARE(out.pages.at(2).fText(QStringLiteral("PageNumber")), QStringLiteral("Page 3 of\u2019 3"));
}

void TestPrintEngine::longFieldWrapsAndGrowsItsBand() {
    TRecordingFeed feed;
    feed.rows = {
        QStringLiteral("This name is far too long for the three inches that its field has on the row"),
        QStringLiteral("Short")};
    TReportProject project(&smallProject);
    project.pSetDataView(QStringLiteral("View"), &feed);
    TReportPages out;
    pExecuteReport(project, QStringLiteral("ReportRows"), out);
    const auto names = out.pages.first().fFindAll(QStringLiteral("Name"));
    // At least two lines come from the long name, plus one for Short.
    QVERIFY(names.size() >= 3);
    // Uses the same default font as the field, so the measured spacing and widths match what was
    // printed.
    const double spacing = fReportLineSpacing(TReportFont());
    // Every line except the last one (Short) must fit the field's 3.0 width. Adjacent lines of the
    // long name sit exactly one line spacing apart; the inner check skips the pair that ends at
    // Short.
    for (qsizetype i = 0; i + 1 < names.size(); ++i) {
        QVERIFY(fReportTextWidth(TReportFont(), names.at(i)->text) <= 3.0 + 1e-6);
        if (i + 2 < names.size())
            QVERIFY(qAbs(names.at(i + 1)->rect.top() - names.at(i)->rect.top() - spacing) < 1e-9);
    }
    // The next row starts below the grown band: 0.2 plus a line for every extra line.
    const double wrapped = double(names.size() - 2) * spacing;
    QVERIFY(qAbs(names.last()->rect.top() - (1.0 + 0.2 + wrapped)) < 1e-9);
}

void TestPrintEngine::projectCopiesAreDiscardedOnClose() {
    TReportProject project(&fStoredReportTemplates);
    project.pSelectReport(QStringLiteral("ReportInvoice"));
    // Returns a reference into the project's copy of the selected report, so these changes edit
    // that copy.
    TReportItem& logo = project.item(QStringLiteral("rvBitmapLogo"));
    logo.rect.setHeight(0);
    logo.visible = false;
    // Items held while lines are added stay where they are: a request fills items and adds lines
    // in any order.
    const TReportItem* title = &project.item(QStringLiteral("rvtxtInvName"));
    // A hundred lines are added while references are held; the address checks that follow require
    // those references to stay where they were.
    for (int i = 0; i < 100; ++i)
        project.pAddLine(QStringLiteral("CustomerLine"), 0.5, 2.0 + i * 0.01, 3.0, Qt::gray);
    QCOMPARE(&project.item(QStringLiteral("rvtxtInvName")), title);
    QCOMPARE(&project.item(QStringLiteral("rvBitmapLogo")), &logo);
    project.pSetParameter(QStringLiteral("rvstrInvDate"), QStringLiteral("1/1/2024"));
    // Added lines become items of the selected report, found by name like any other.
    QVERIFY(project.selectedReport().fFindItem(QStringLiteral("CustomerLine")));
    // Closing discards the copies; the next selection starts again from the template function.
    project.pClose();

    project.pSelectReport(QStringLiteral("ReportInvoice"));
    const TReportItem& fresh = project.item(QStringLiteral("rvBitmapLogo"));
    QVERIFY(fresh.visible);
    // Matches the logo's stored rect in storedTemplates_data, so the zeroed height and hidden flag
    // are gone.
    QCOMPARE(fresh.rect, QRectF(0.3, 0.1, 3.1, 1.3));
    QVERIFY(!project.selectedReport().fFindItem(QStringLiteral("CustomerLine")));
    // Parameters are cleared by closing as well.
    QVERIFY(project.parameter(QStringLiteral("rvstrInvDate")).isEmpty());
    // Asking for an unknown item or report name throws EPainterError.
    QVERIFY_THROWS_EXCEPTION(EPainterError, project.item(QStringLiteral("NoSuchItem")));
    QVERIFY_THROWS_EXCEPTION(EPainterError, project.pSelectReport(QStringLiteral("NoSuchReport")));
}

void TestPrintEngine::wrapping_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("width");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("fits") << QStringLiteral("Walls only") << 3.0 << QStringList{"Walls only"};
    QTest::newRow("line breaks kept")
        << QStringLiteral("One\r\n\r\nTwo\nThree") << 3.0 << QStringList{"One", "", "Two", "Three"};
    // A width of 0.9 holds two of these words per line; the break falls at a space and the space
    // is dropped.
    QTest::newRow("between words") << QStringLiteral("alpha beta gamma delta") << 0.9
                                   << QStringList{"alpha beta", "gamma delta"};
    // A word wider than the width is cut where the width runs out, with no hyphen added.
    QTest::newRow("long word cut") << QStringLiteral("abcdefghijklmnopqrstuvwxyz") << 1.0
                                   << QStringList{"abcdefghijklmn", "opqrstuvwxyz"};
}

void TestPrintEngine::wrapping() {
    // Wraps with the default report font, so the expected breaks hold for that font.
    const QStringList lines = fWrapReportText(TReportFont(), FETCH(QString, text), FETCH(double, width));
    QCOMPARE(lines, FETCH(QStringList, lines));
}

void TestPrintEngine::storedTemplates_data() {
    QTest::addColumn<QString>("report");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QRectF>("rect"); // a height of 0: a text of one line
    QTest::addColumn<QString>("content");
    // Stored as an int so the Qt alignment flags of each item compare directly.
    QTest::addColumn<int>("alignment");
    QTest::addColumn<double>("pointSize");
    QTest::addColumn<bool>("bold");
    const int L = Qt::AlignLeft, R = Qt::AlignRight, C = Qt::AlignHCenter;
    // Names each row "report item" and fills the first two columns. Returning the QTestData lets
    // each caller chain the remaining five values.
    const auto row = [](const char* report, const char* item) -> QTestData& {
        return QTest::addRow("%s %s", report, item)
               << QString::fromLatin1(report) << QString::fromLatin1(item);
    };
    // An empty content is for items with no text of their own, such as the logo, rectangles and
    // regions.
    row("ReportInvoice", "rvBitmapLogo") << QRectF(0.3, 0.1, 3.1, 1.3) << "" << L << 10.0 << false;
    row("ReportInvoice", "rvtxtInvName")
        << QRectF(4.5, 0.1, 3.7, 0) << "rvstrInvNameNumber" << R << 18.0 << true;
    row("ReportInvoice", "rvtxtInvPageNumber") << QRectF(5.8, 0.8, 2.4, 0) << "" << R << 10.0 << false;
    row("ReportInvoice", "rvtxtCompLicName3") << QRectF(0.3, 3.5, 3.5, 0) << "" << L << 10.0 << false;
    row("ReportInvoice", "rvrecCustTop") << QRectF(0.3, 3.7, 7.9, 0.05) << "" << L << 10.0 << false;
    row("ReportInvoice", "rvtxtCustExtraPhone2") << QRectF(0.5, 5.0, 3.2, 0) << "" << L << 10.0 << false;
    row("ReportInvoice", "rvtxtCustTaxEmptNumberHdng")
        << QRectF(6.5, 4.7, 1.5, 0) << "Tax Exempt Number" << L << 10.0 << false;
    row("ReportInvoice", "rvrecCustPmtTerms") << QRectF(4.8, 4.4, 3.4, 0.2) << "" << L << 10.0 << false;
    row("ReportInvoice", "rvtxtRightHdng") << QRectF(7.0, 5.3, 1.2, 0) << "" << L << 10.0 << false;
    row("ReportInvoice", "RegionInvoiceData") << QRectF(0.3, 5.5, 7.9, 3.7) << "" << L << 10.0 << false;
    row("ReportInvoice", "rvtxtInvFootNotes")
        << QRectF(0.3, 9.4, 3.1, 1.0) << "rvstrInvFootNotes" << L << 10.0 << false;
    row("ReportInvoice", "rvtxtTotalHdng")
        << QRectF(3.7, 10.19, 2.7, 0) << "rvstrTotalHdng" << R << 14.0 << true;
    row("ReportInvoice", "rerecDiscount") << QRectF(6.5, 9.99, 1.7, 0.21) << "" << L << 10.0 << false;
    row("ReportInvoice", "rvtxtDepositPaid")
        << QRectF(6.6, 9.39, 1.6, 0) << "rvstrDepositPaid" << L << 14.0 << true;
    row("ReportInvoice", "rvtxtRight") << QRectF(6.7, 0, 1.2, 0) << "rvstrRight" << L << 10.0 << false;
    row("ReportInvoice", "rvrecAcceptanceInfo") << QRectF(0.1, 0.1, 7.7, 1.3) << "" << L << 10.0 << false;
    row("ReportInvoice", "txtSignatureDate") << QRectF(4.3, 1.1, 3.4, 0) << "Date" << L << 8.0 << false;
    row("ReportContract", "DataMemoBody")
        << QRectF(0.3, 0.8, 7.9, 9.6) << "rvstrContractBody" << L << 10.0 << false;
    row("ReportWarranty", "DataTextTitle")
        << QRectF(0.3, 0.3, 7.9, 0) << "rvstrWarrantyTitle" << C << 10.0 << false;
    row("ReportCustomerList", "RegionCustomerList") << QRectF(0.3, 0.7, 7.9, 9.7) << "" << L << 10.0 << false;
    row("ReportCustomerList", "rvstrCustExtraPhone2Nm")
        << QRectF(3.5, 0.8, 1.2, 0) << "rvstrCustExtraPhone2Nm" << R << 10.0 << false;
    row("ReportCustomerList", "rvstrCustNotes")
        << QRectF(1.1, 1.4, 6.7, 0.2) << "rvstrCustNotes" << L << 10.0 << false;
    row("ReportPriceSheetPainter", "txtMaterial")
        << QRectF(5.6, 0.4, 1.0, 0) << "Material:" << R << 10.0 << false;
    row("ReportPriceSheet", "rvstrMatTaxable")
        << QRectF(7.0, 0.4, 0.9, 0) << "rvstrMatTaxable" << C << 10.0 << false;
    row("ReportPlanner", "rvstrActivityWkMnth")
        << QRectF(4.5, 0.2, 3.4, 0) << "rvstrActivityWkMnth" << L << 10.0 << false;
    row("ReportPlanner", "DataTextActEndDayHdng")
        << QRectF(2.2, 1.1, 1.8, 0) << "rvstrActEndDayHdng" << L << 10.0 << false;
    row("ReportTaxSalesReport", "DataTextSalesTotalHdng")
        << QRectF(6.9, 1.1, 1.1, 0) << "rvstrSalesTotalHdng" << L << 10.0 << false;
    row("ReportTaxSalesReport", "rvstrTax3") << QRectF(4.4, 0, 1.1, 0) << "rvstrTax3" << L << 10.0 << false;
    row("ReportInvMaintenance", "DataTextInvMaintTitle")
        << QRectF(0.4, 0.3, 7.7, 0) << "rvstrInvMaintTitle" << C << 10.0 << false;
    row("ReportInvMaintenance", "rvstrInfo") << QRectF(6.9, 0.2, 1.0, 0) << "rvstrInfo" << L << 10.0 << false;
    row("ReportPaintOrder", "DataTextPaintOrderTitle")
        << QRectF(0.3, 0.3, 7.9, 0) << "rvstrPaintOrderTitle" << C << 10.0 << false;
    row("ReportPaintOrder", "rvstrOrder") << QRectF(6.1, 0.02, 1.8, 0) << "rvstrOrder" << R << 10.0 << false;
    row("ReportColourSchedule", "txtColourSheenHdng")
        << QRectF(7.2, 1.55, 1.0, 0) << "Sheen" << L << 10.0 << false;
    row("ReportColourSchedule", "rvstrColourSheen")
        << QRectF(6.9, 0.02, 1.0, 0) << "rvstrColourSheen" << L << 10.0 << false;
}

void TestPrintEngine::storedTemplates() {
    const QList<TReportTemplate> templates = fStoredReportTemplates();
    QStringList names;
    for (const TReportTemplate& t : templates)
        names << t.name;
    // Thirteen templates, in this order; each data row then picks one of them by name.
    QCOMPARE(names, QStringList({"ReportInvoice", "ReportContract", "ReportWarranty", "ReportCustomerList",
                                 "ReportPriceSheetPainter", "ReportPriceSheet", "ReportPlanner",
                                 "ReportTaxSalesReport", "ReportInvMaintenance", "ReportPaintOrder",
                                 "ReportPayments", "ReportColourSchedule", "ReportJobCost"}));
    // The loop has no break, so with duplicate names the last would win; the names checked above
    // are all distinct.
    const TReportTemplate* report = nullptr;
    for (const TReportTemplate& t : templates)
        if (t.name == FETCH(QString, report))
            report = &t;
    QVERIFY(report);
    // Every stored template is US Letter, 8.5 by 11 in the units the rects use.
    QCOMPARE(report->pageSize, QSizeF(8.5, 11.0));
    QCOMPARE(report->pageName, report->name + QStringLiteral(".Page1"));
    const TReportItem* item = report->fFindItem(FETCH(QString, item));
    QVERIFY(item);
    const QRectF expected = FETCH(QRectF, rect);
    // Compared piece by piece, so a failure shows whether the position, the width or the height
    // differs.
    QCOMPARE(item->rect.topLeft(), expected.topLeft());
    QCOMPARE(item->rect.width(), expected.width());
    QCOMPARE(item->rect.height(), expected.height());
    QCOMPARE(item->text, FETCH(QString, content));
    QCOMPARE(int(item->alignment), FETCH(int, alignment));
    // Every item checked uses Arial; only size and weight vary by row.
    QCOMPARE(item->font.family, QStringLiteral("Arial"));
    QCOMPARE(item->font.pointSize, FETCH(double, pointSize));
    QCOMPARE(item->font.bold, FETCH(bool, bold));
    // For an item bound to a parameter, the text is the parameter's key, and the report must
    // declare that key.
    if (item->binding == TReportBinding::Parameter)
        QVERIFY(report->parameters.contains(item->text));
}

PAINTER_TEST_MAIN(TestPrintEngine)
#include "tst_print_engine.moc"
