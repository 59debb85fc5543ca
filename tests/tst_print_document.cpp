// The printed document on the page model: the run-time layout of logo, company and customer
// blocks, blank forms, totals by kind and show flags, kind colours, the item rows and their pages.
#include "tst_print_support.h"
#include "unitModPrintData.h"
#include "unitSQLite.h"
#include "unitfrmCompanyInfo.h"

#include <QPlainTextEdit>
#include <QTemporaryDir>

namespace {
constexpr double kTolerance = 1e-6;

// Wraps fFind and logs which item is missing, so a failed comparison that follows names the
// primitive that was absent; the result can still be null, and callers that go straight to ->rect
// or ->text rely on the item being there.
const TPagePrimitive* find(const TReportPage& page, const QString& item) {
    const TPagePrimitive* found = page.fFind(item);
    if (!found)
        qWarning("no primitive %s on the page", qPrintable(item));
    return found;
}

// Gives -1 for a missing item; every expected top in the tables is at least 0, so a missing
// primitive fails the comparison instead of being dereferenced.
double topOf(const TReportPage& page, const QString& item) {
    const TPagePrimitive* found = find(page, item);
    return found ? found->rect.top() : -1;
}

// "item=top" pairs, so tables can carry positions.
void pCheckTops(const TReportPage& page, const QStringList& expected) {
    // Each pair is split at its first '=', e.g. "rvrecCustPmtTerms=2.19" gives the item
    // rvrecCustPmtTerms and the top 2.19; QVERIFY2 returns only from this helper, so a mismatch is
    // recorded and the calling test goes on with its later checks.
    for (const QString& pair : expected) {
        const QString item = pair.section(QLatin1Char('='), 0, 0);
        const double top = pair.section(QLatin1Char('='), 1).toDouble();
        // The failure message calls topOf again, so a missing item is warned about twice and shows
        // -1 as its position.
        QVERIFY2(qAbs(topOf(page, item) - top) < kTolerance,
                 qPrintable(QStringLiteral("%1 at %2, not %3").arg(item).arg(topOf(page, item)).arg(top)));
    }
}

// Builds pages for the document window kind from the globals as they stand at the call, so every
// setting a test changes must be made before this is called.
TReportPages documentPages() {
    return modPrintData().fPrintPages({wkDocument});
}

// Loads an invoice as a new document first, then switches to blank mode and overwrites name, date,
// terms and signature flag, so these values hold whatever the load left in the header.
void pStartBlankForm(bool signature) {
    gNewDocument = true;
    pLoadInvoice();
    gBlankInvoiceMode = true;
    gCurrentWindowKind = wkDocument;
    gInvHeader.strInvName = kInvoice;
    gInvHeader.strInvDate = QStringLiteral("Date:____/____/________");
    gInvHeader.strCustPymntTerms = QStringLiteral("Typed by hand");
    gInvHeader.bSignatureLine = signature;
}
} // namespace

// Each data-driven slot has a _data partner supplying its rows; init and cleanup run around every
// row, keeping the blank-form flag off and the edition reset between them.
class TestPrintDocument : public QObject {
    Q_OBJECT
private slots:
    void init() {
        // The locale is set before every test function and row, so the formatted text compared
        // against gPrintData comes from the same settings in each row.
        pUseTestLocale();
        gBlankInvoiceMode = false;
    }
    void cleanup() {
        pResetTestEdition();
        gBlankInvoiceMode = false;
    }

    void blocksStackUnderTheLogo_data();
    void blocksStackUnderTheLogo();
    void logoSizing_data();
    void logoSizing();
    void blankForm_data();
    void blankForm();
    void totalsByKindAndFlags_data();
    void totalsByKindAndFlags();
    void kindColours_data();
    void kindColours();
    void basicEditionHasNoPoOrTaxExemptBoxes();
    void rowsAreTheDescriptionLines();
    void longDocumentContinuesWithEveryPageItem();
    void changesOfOneRequestDoNotReachTheNext();
    void singleLineFieldsStayInTheirBoxes();
    void fiveLineFootNoteAndAcceptancePrintWhole();
    void longestAcceptanceTextPrintsBesideTheSignatures_data();
    void longestAcceptanceTextPrintsBesideTheSignatures();
};

void TestPrintDocument::blocksStackUnderTheLogo_data() {
    QTest::addColumn<int>("edition");
    QTest::addColumn<int>("companyLines"); // 2: name and main phone; 3: name, address, city; 11: all
    QTest::addColumn<bool>("largeLogo");   // a 200 x 100 logo, 1.3 high; none when false
    QTest::addColumn<QStringList>("tops");
    // Without a logo the company lines start at 0.1 and step 0.2 (0.1, 0.3, 0.5); each box sits
    // 0.01 above its text (2.19 against 2.2), and the PO and tax-exempt headings share the 2.4
    // row.
    QTest::newRow("no logo, three company lines") << 2 << 3 << false
                                                  << QStringList{"rvtxtCompName=0.1",
                                                                 "rvtxtCompAddress=0.3",
                                                                 "rvtxtCompCityStateZip=0.5",
                                                                 "rvrecCustTop=1.7",
                                                                 "rvtxtCustPmtTermsHdng=2.0",
                                                                 "rvrecCustPmtTerms=2.19",
                                                                 "rvtxtCustPmtTerms=2.2",
                                                                 "rvtxtCustPOHdng=2.4",
                                                                 "rvrecCustPO=2.59",
                                                                 "rvtxtCustPO=2.6",
                                                                 "rvtxtCustTaxEmptNumberHdng=2.4",
                                                                 "rvrecCustTaxEmptNumber=2.59",
                                                                 "rvtxtCustComp=1.8",
                                                                 "rvtxtCustName=2.0",
                                                                 "rvtxtCustExtraPhone2=3.0",
                                                                 "rvrecCustBottom=3.2",
                                                                 "rvtxtDescriptionHdng=3.4",
                                                                 "rvhlineItems=3.6",
                                                                 "rvtxtDescription=3.65"};
    // With two or three company lines the customer block still starts at 1.7, so short company
    // blocks leave it where the template puts it.
    QTest::newRow("name and main phone only")
        << 2 << 2 << false << QStringList{"rvtxtCompName=0.1", "rvtxtCompMainPhone=0.3", "rvrecCustTop=1.7"};
    // The 1.3-high logo puts the company name at 0.1 + 1.3 = 1.4 and the eleventh line at 1.4 + 10
    // x 0.2 = 3.4; the customer block follows 0.2 lower at 3.6, and everything below moves by 3.6
    // - 1.7 = 1.9 against the first row, e.g. the description heading 3.4 becomes 5.3.
    QTest::newRow("Pro, large logo and all eleven lines")
        << 3 << 11 << true
        << QStringList{"rvtxtCompName=1.4",    "rvtxtCompLicName3=3.4",    "rvrecCustTop=3.6",
                       "rvtxtCustComp=3.7",    "rvrecCustPmtTerms=4.09",   "rvtxtCustExtraPhone2=4.9",
                       "rvrecCustBottom=5.1",  "rvtxtDescriptionHdng=5.3", "rvhlineItems=5.5",
                       "rvtxtDescription=5.55"};
}

void TestPrintDocument::blocksStackUnderTheLogo() {
    TTestDataFolder folder;
    pSetEditionForTest(FETCH(int, edition));
    // The logo file is written before the document starts, the same order every logo test here
    // uses.
    if (FETCH(bool, largeLogo))
        pWriteLogo(200, 100);
    pStartPrintDocument(kInvoice);
    // Set after pStartPrintDocument, so the size this row asks for is the one the layout reads,
    // whatever the company data held.
    gCmpnyInvData.gLargeLogo = FETCH(bool, largeLogo);
    switch (FETCH(int, companyLines)) {
    case 2:
        pSetCompanyLines(QStringLiteral("Brush & Roller"), {}, {}, QStringLiteral("555-0100"));
        break;
    case 3:
        pSetCompanyLines(QStringLiteral("Brush & Roller"), QStringLiteral("12 Main St"),
                         QStringLiteral("Springfield"), {});
        break;
    default:
        // Fills every field of gCompanyData in declaration order, so each of the eleven printable
        // company lines has text.
        gCompanyData = {QStringLiteral("Name"),
                        QStringLiteral("Address"),
                        QStringLiteral("City"),
                        QStringLiteral("ST"),
                        QStringLiteral("12345"),
                        QStringLiteral("555-0100"),
                        QStringLiteral("555-0101"),
                        QStringLiteral("555-0102"),
                        QStringLiteral("Cell"),
                        QStringLiteral("Fax"),
                        QStringLiteral("Lic A"),
                        QStringLiteral("1"),
                        QStringLiteral("Lic B"),
                        QStringLiteral("2"),
                        QStringLiteral("Lic C"),
                        QStringLiteral("3"),
                        QStringLiteral("www.example.com"),
                        QStringLiteral("a@example.com")};
    }
    const TReportPages pages = documentPages();
    // A short document fits on one page even with the customer block pushed down to 3.6.
    QCOMPARE(pages.size(), 1);
    const TReportPage& page = pages.pages.first();
    pCheckTops(page, FETCH(QStringList, tops));

    // The item area ends 0.2 above the footer rule, wherever it starts.
    const TPagePrimitive* rule = find(page, QStringLiteral("rvhlineItems"));
    QVERIFY(rule);
    const auto rows = page.fFindAll(QStringLiteral("rvtxtDescription"));
    // One description primitive per line of txtInvoiceData: moving the item area down must not
    // drop rows.
    QCOMPARE(rows.size(), qsizetype(txtInvoiceData.size()));
    QVERIFY(rows.last()->rect.top() + 0.2 <= 9.15 + kTolerance);
    // Left positions stay those of the template.
    QCOMPARE(find(page, QStringLiteral("rvrecCustPmtTerms"))->rect.left(), 4.8);
    QCOMPARE(find(page, QStringLiteral("rvtxtCustComp"))->rect.left(), 0.5);
}

void TestPrintDocument::logoSizing_data() {
    QTest::addColumn<int>("edition");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("largeLogoStored");
    QTest::addColumn<int>("pixelWidth");
    QTest::addColumn<int>("pixelHeight");
    QTest::addColumn<double>("width"); // 0: no logo
    QTest::addColumn<double>("height");
    // A wide logo is capped at 3.85 and keeps its proportions, so it is lower than the large height.
    QTest::newRow("Pro large, capped") << 3 << kEstimate << "-1" << 400 << 100 << 3.85 << 0.9625;
    // "0" stored means small: 0.7 high, and 4:1 gives 2.8 wide.
    QTest::newRow("Pro small") << 3 << kEstimate << "0" << 400 << 100 << 2.8 << 0.7;
    // Large height 1.3 with a 2:1 logo gives 2.6, under the cap, so both sides follow the ratio.
    QTest::newRow("Pro large, in proportion") << 3 << kInvoice << "-1" << 200 << 100 << 2.6 << 1.3;
    // The Standard edition prints at 0.7 even though "-1" is stored, giving 1.4 wide.
    QTest::newRow("Standard is always small") << 2 << kInvoice << "-1" << 200 << 100 << 1.4 << 0.7;
    QTest::newRow("work orders never print it") << 3 << kWorkOrder << "-1" << 400 << 100 << 0.0 << 0.0;
    QTest::newRow("Basic never prints it") << 1 << kInvoice << "0" << 400 << 100 << 0.0 << 0.0;
}

void TestPrintDocument::logoSizing() {
    TTestDataFolder folder;
    pSetEditionForTest(FETCH(int, edition));
    // The flag goes into the table as text and pLoadCompanyData reads it back, so this test covers
    // the stored value, unlike blocksStackUnderTheLogo which sets gLargeLogo directly; the update
    // must come before the load.
    TTestDataFolder::exec(QStringLiteral("UPDATE tblCompanyInvData SET strLargeLogo = '%1'")
                              .arg(FETCH(QString, largeLogoStored)));
    pLoadCompanyData();
    pWriteLogo(FETCH(int, pixelWidth), FETCH(int, pixelHeight));
    pStartPrintDocument(FETCH(QString, kind));
    const TReportPage page = documentPages().pages.first();
    const double height = FETCH(double, height);
    const TPagePrimitive* logo = page.fFind(QStringLiteral("rvBitmapLogo"));
    // A height of 0 in the table means the logo must be absent; the check at the end then expects
    // the company name at 0.1 + 0 = 0.1.
    if (height == 0) {
        QVERIFY(!logo);
    } else {
        QVERIFY(logo);
        // The logo always sits at the fixed corner (0.3, 0.1); only its size varies.
        QCOMPARE(logo->rect.topLeft(), QPointF(0.3, 0.1));
        QVERIFY(qAbs(logo->rect.width() - FETCH(double, width)) < kTolerance);
        QVERIFY(qAbs(logo->rect.height() - height) < kTolerance);
    }
    // The company lines start right under the logo, or at 0.1 without one.
    QVERIFY(qAbs(topOf(page, QStringLiteral("rvtxtCompName")) - (0.1 + height)) < kTolerance);
}

void TestPrintDocument::blankForm_data() {
    QTest::addColumn<bool>("signature");
    QTest::newRow("with signature block") << true;
    QTest::newRow("without") << false;
}

void TestPrintDocument::blankForm() {
    TTestDataFolder folder;
    pStartBlankForm(FETCH(bool, signature));
    const TReportPages pages = documentPages();
    QCOMPARE(pages.size(), 1);
    const TReportPage& page = pages.pages.first();

    // The printed name differs from the kInvoice text the form was started with, so the name field
    // is checked as the page shows it.
    QCOMPARE(page.fText(QStringLiteral("rvtxtInvName")), QStringLiteral("Invoice 500"));
    QCOMPARE(page.fText(QStringLiteral("rvtxtInvDate")), QStringLiteral("Date:____/____/________"));
    QCOMPARE(page.fText(QStringLiteral("rvtxtInvValidFor")), QString());
    QCOMPARE(page.fText(QStringLiteral("rvtxtCustPmtTerms")), QStringLiteral("Typed by hand"));
    // PO and tax-exempt texts are empty but their boxes are still drawn, leaving places to write
    // by hand.
    QCOMPARE(page.fText(QStringLiteral("rvtxtCustPO")), QString());
    QCOMPARE(page.fText(QStringLiteral("rvtxtCustTaxEmptNumber")), QString());
    QVERIFY(page.fFind(QStringLiteral("rvrecCustPO")) &&
            page.fFind(QStringLiteral("rvrecCustTaxEmptNumber")));

    const QStringList items{"rvtxtCustComp",         "rvtxtCustName",      "rvtxtCustAddress",
                            "rvtxtCustCityStateZip", "rvtxtCustMainPhone", "rvtxtCustExtraPhone1",
                            "rvtxtCustExtraPhone2"};
    const QStringList labels{"Company Name", "Name",          "Address",      "City,State Zip",
                             "Main Phone",   "Extra Phone 1", "Extra Phone 2"};
    // Seven grey labels but only six lines; the loop below stops at the seventh label before
    // reading a seventh line.
    const auto lines = page.fFindAll(QStringLiteral("CustomerLine"));
    QCOMPARE(lines.size(), qsizetype(6));
    for (int i = 0; i < 7; ++i) {
        const TPagePrimitive* label = find(page, items.at(i));
        QCOMPARE(label->text, labels.at(i));
        // Labels and their lines are grey (192,192,192) so handwriting over them stays readable.
        QCOMPARE(label->textColor, QColor(192, 192, 192));
        if (i == 6)
            break;
        // Under each of the first six labels, 0.03 above the next line of the block.
        QCOMPARE(lines.at(i)->kind, TPrimitiveKind::Line);
        QVERIFY(qAbs(lines.at(i)->rect.top() - (label->rect.top() + 0.17)) < kTolerance);
        QCOMPARE(lines.at(i)->rect.left(), 0.5);
        QCOMPARE(lines.at(i)->rect.width(), 3.0);
        QCOMPARE(lines.at(i)->lineColor, QColor(192, 192, 192));
    }

    // A blank form prints no item rows at all.
    QVERIFY(!page.fFind(QStringLiteral("rvtxtDescription")));
    // Every total value is empty while the total heading stays, so the amounts can be filled in by
    // hand.
    for (const char* value : {"rvtxtDepositPaid", "rvtxtSubTotal", "rvtxtTax", "rvtxtDiscount", "rvtxtTotal"})
        QCOMPARE(page.fText(QLatin1String(value)), QString());
    QCOMPARE(page.fText(QStringLiteral("rvtxtTotalHdng")), QStringLiteral("Invoice Total"));
    // The signature block sits directly above the footer rule (9.3 - 0.2 - 1.5).
    const TPagePrimitive* acceptance = page.fFind(QStringLiteral("rvrecAcceptanceInfo"));
    // The acceptance box exists exactly when the signature flag is set, no matter that a blank
    // form has no other content.
    QCOMPARE(acceptance != nullptr, FETCH(bool, signature));
    if (acceptance) {
        QVERIFY(qAbs(acceptance->rect.top() - 7.7) < kTolerance);
        // Its fill follows the company's acceptance colour, converted for comparison with
        // fToQColor.
        QCOMPARE(acceptance->fillColor, fToQColor(gCmpnyInvData.gAcceptanceColor));
        QVERIFY(page.fText(QStringLiteral("rvtxtAcceptanceInfo"))
                    .startsWith(QStringLiteral("Acceptance of proposal.")));
    }
}

void TestPrintDocument::totalsByKindAndFlags_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("showTotalOnWorkOrder");
    QTest::addColumn<int>("discountPercent");
    QTest::addColumn<QString>("depositHeading");
    QTest::addColumn<bool>("values");
    // Estimate, change order and work order rows expect "Deposit Required"; invoice and credit
    // expect "Amount Paid".
    QTest::newRow("estimate") << kEstimate << false << 0 << "Deposit Required" << true;
    QTest::newRow("change order with discount") << kChangeOrder << false << 10 << "Deposit Required" << true;
    QTest::newRow("invoice with discount") << kInvoice << false << 5 << "Amount Paid" << true;
    QTest::newRow("credit") << kCredit << false << 0 << "Amount Paid" << true;
    // Only this row hides values: a work order with the show-total flag off; its discount of 5
    // still prints the "Discount" heading, because the heading check below depends on the discount
    // alone.
    QTest::newRow("work order, totals hidden") << kWorkOrder << false << 5 << "Deposit Required" << false;
    QTest::newRow("work order, totals shown") << kWorkOrder << true << 0 << "Deposit Required" << true;
}

void TestPrintDocument::totalsByKindAndFlags() {
    TTestDataFolder folder;
    const QString kind = FETCH(QString, kind);
    pStartPrintDocument(kind);
    // Flags and header fields are changed after the document starts and before pCalculateTotals,
    // which fills the gPrintData strings the values are compared with; doing them later would
    // leave stale totals.
    gCmpnyInvData.gShowTotalOnWorkOrder = FETCH(bool, showTotalOnWorkOrder);
    gInvHeader.intCustDiscountPercent = FETCH(int, discountPercent);
    // A paid amount of 100 gives the deposit field a non-empty value to show or hide.
    gInvHeader.dbPaidAmount = 100;
    pCalculateTotals();
    const TReportPage page = documentPages().pages.first();

    const bool discount = FETCH(int, discountPercent) > 0;
    QCOMPARE(page.fText(QStringLiteral("rvtxtDepositPaidHdng")), FETCH(QString, depositHeading));
    QCOMPARE(page.fText(QStringLiteral("rvtxtSubTotalHdng")), QStringLiteral("Sub Total"));
    QCOMPARE(page.fText(QStringLiteral("rvtxtTaxHdng")), QStringLiteral("Tax Total"));
    QCOMPARE(page.fText(QStringLiteral("rvtxtDiscountHdng")),
             discount ? QStringLiteral("Discount") : QString());
    // The total heading is the kind text followed by " Total" for every kind in the table.
    QCOMPARE(page.fText(QStringLiteral("rvtxtTotalHdng")), kind + QStringLiteral(" Total"));

    const bool values = FETCH(bool, values);
    QCOMPARE(page.fText(QStringLiteral("rvtxtDepositPaid")), values ? gPrintData.strPaidDeposit : QString());
    QCOMPARE(page.fText(QStringLiteral("rvtxtSubTotal")), values ? gPrintData.strSubTotal : QString());
    QCOMPARE(page.fText(QStringLiteral("rvtxtTax")), values ? gPrintData.strTaxTotal : QString());
    QCOMPARE(page.fText(QStringLiteral("rvtxtDiscount")),
             values && discount ? gPrintData.strDiscount : QString());
    QCOMPARE(page.fText(QStringLiteral("rvtxtTotal")), values ? gPrintData.strTotal : QString());
    if (values)
        QVERIFY(page.fText(QStringLiteral("rvtxtTotal")).startsWith(QLatin1Char('$')));
    // The foot note is wrapped into lines; only the first line is compared, so the check holds
    // whatever the remaining text is.
    QCOMPARE(page.fText(QStringLiteral("rvtxtInvFootNotes")).section(QLatin1Char('\n'), 0, 0),
             QStringLiteral("Thank you for choosing our product. We"));
}

void TestPrintDocument::kindColours_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QColor>("color");
    // Kind names are matched without regard to case: "ESTIMATE" and "credit" take the estimate and
    // credit colours, and an unknown name such as "Proposal" prints black.
    QTest::newRow("estimate") << QStringLiteral("ESTIMATE") << QColor(10, 20, 30);
    QTest::newRow("work order") << kWorkOrder << QColor(40, 50, 60);
    QTest::newRow("change order") << kChangeOrder << QColor(70, 80, 90);
    QTest::newRow("invoice") << kInvoice << QColor(100, 110, 120);
    QTest::newRow("credit") << QStringLiteral("credit") << QColor(130, 140, 150);
    QTest::newRow("past due") << kPastDue << QColor(160, 170, 180);
    QTest::newRow("another kind is black") << QStringLiteral("Proposal") << QColor(0, 0, 0);
}

void TestPrintDocument::kindColours() {
    TTestDataFolder folder;
    // Kind colours are set before the document starts, so the page build reads these values.
    gEstimateColor = fRGB(10, 20, 30);
    gWorkOrderColor = fRGB(40, 50, 60);
    gChangeOrderColor = fRGB(70, 80, 90);
    gInvoiceColor = fRGB(100, 110, 120);
    gCreditColor = fRGB(130, 140, 150);
    gPastDueColor = fRGB(160, 170, 180);
    pStartPrintDocument(kInvoice);
    // The document is started as an invoice and only the name is changed, so the colour follows
    // the printed name, not the kind passed to pStartPrintDocument.
    gInvHeader.strInvName = FETCH(QString, kind);
    const TReportPage page = documentPages().pages.first();
    const QColor color = FETCH(QColor, color);
    QCOMPARE(find(page, QStringLiteral("rvtxtInvName"))->textColor, color);
    // The same colour fills the two customer rules and the footer band.
    for (const char* rule : {"rvrecCustTop", "rvrecCustBottom", "rvrecFooter"})
        QCOMPARE(find(page, QLatin1String(rule))->fillColor, color);
    // The other texts stay black.
    QCOMPARE(find(page, QStringLiteral("rvtxtInvDate"))->textColor, QColor(Qt::black));
}

void TestPrintDocument::basicEditionHasNoPoOrTaxExemptBoxes() {
    TTestDataFolder folder;
    pSetEditionForTest(1);
    pStartPrintDocument(kInvoice);
    const TReportPage page = documentPages().pages.first();
    // Basic prints no PO or tax-exempt headings and draws no boxes for them, while payment terms
    // keep both heading and box.
    QCOMPARE(page.fText(QStringLiteral("rvtxtCustPOHdng")), QString());
    QCOMPARE(page.fText(QStringLiteral("rvtxtCustTaxEmptNumberHdng")), QString());
    QVERIFY(!page.fFind(QStringLiteral("rvrecCustPO")));
    QVERIFY(!page.fFind(QStringLiteral("rvrecCustTaxEmptNumber")));
    QCOMPARE(page.fText(QStringLiteral("rvtxtCustPmtTermsHdng")), QStringLiteral("Payment Terms"));
    QVERIFY(page.fFind(QStringLiteral("rvrecCustPmtTerms")));
}

void TestPrintDocument::rowsAreTheDescriptionLines() {
    TTestDataFolder folder;
    pStartPrintDocument(kEstimate);
    // Set after pStartPrintDocument, so only the page build itself can replace this line before
    // the rows are read.
    txtInvoiceData = QStringList{QStringLiteral("stale line from an earlier document")};
    const TReportPage page = documentPages().pages.first();
    QStringList printed;
    for (const TPagePrimitive* row : page.fFindAll(QStringLiteral("rvtxtDescription")))
        printed << row->text;
    // Rebuilt for this document before printing, one line per row, in order, 0.2 apart.
    QCOMPARE(printed, txtInvoiceData);
    // The first row and the square-foot line come from the document that pStartPrintDocument
    // loaded.
    QCOMPARE(printed.first(), QStringLiteral("Living Room"));
    QVERIFY(printed.contains(QStringLiteral("SQFT : 828")));
    const auto rows = page.fFindAll(QStringLiteral("rvtxtDescription"));
    // Reads rows 2 and 3, so the loaded document needs at least four description lines.
    QVERIFY(qAbs(rows.at(3)->rect.top() - rows.at(2)->rect.top() - 0.2) < kTolerance);
    QCOMPARE(page.fText(QStringLiteral("rvtxtDescriptionHdng")), QStringLiteral("Work Description"));
    for (const char* heading :
         {"rvtxtLeftHdng", "rvtxtMiddleHdng", "rvtxtRightHdng", "rvtxtLeft", "rvtxtRight"})
        QVERIFY(page.fText(QLatin1String(heading)).remove(QLatin1Char('\n')).isEmpty());
}

void TestPrintDocument::longDocumentContinuesWithEveryPageItem() {
    TTestDataFolder folder;
    pWriteLogo(300, 100);
    // The document started here must need exactly two pages, as checked next.
    pStartPrintDocument(kInvoice, 6);
    // Set after the document starts so the signature block is part of this page build.
    gInvHeader.bSignatureLine = true;
    const TReportPages pages = documentPages();
    QCOMPARE(pages.size(), 2);
    const QStringList pageItems{"rvBitmapLogo",  "rvtxtInvName",      "rvtxtCompName",        "rvrecCustTop",
                                "rvtxtCustName", "rvrecCustPmtTerms", "rvtxtDescriptionHdng", "rvhlineItems",
                                "rvrecFooter",   "rvtxtInvFootNotes", "rvtxtTotalHdng",       "rvtxtTotal"};
    // Each listed item is repeated on page 2 at the same rectangle with the same text, logo and
    // totals included.
    for (const QString& item : pageItems) {
        const TPagePrimitive* first = find(pages.pages.at(0), item);
        const TPagePrimitive* second = find(pages.pages.at(1), item);
        QVERIFY(first && second);
        QCOMPARE(second->rect, first->rect);
        QCOMPARE(second->text, first->text);
    }
    QCOMPARE(pages.pages.at(0).fText(QStringLiteral("rvtxtInvPageNumber")),
             QStringLiteral("Page 1 of\u2019 2"));
    QCOMPARE(pages.pages.at(1).fText(QStringLiteral("rvtxtInvPageNumber")),
             QStringLiteral("Page 2 of\u2019 2"));

    // The rows go on where page 1 stopped, from the top of the item area; the signature block follows.
    QStringList printed;
    for (const TReportPage& page : pages.pages)
        for (const TPagePrimitive* row : page.fFindAll(QStringLiteral("rvtxtDescription"))) {
            // On both pages each row, with its 0.2 height, ends no lower than the item area's
            // limit.
            QVERIFY(row->rect.top() + 0.2 <= 9.15 + kTolerance);
            printed << row->text;
        }
    // Page 1's rows followed by page 2's give every line exactly once, in order.
    QCOMPARE(printed, txtInvoiceData);
    // Rows start 0.05 under the item rule, the same offset as 3.6 to 3.65 in the first layout
    // table.
    const double areaTop = topOf(pages.pages.at(1), QStringLiteral("rvhlineItems")) + 0.05;
    QVERIFY(qAbs(pages.pages.at(1).fFind(QStringLiteral("rvtxtDescription"))->rect.top() - areaTop) <
            kTolerance);
    // The signature block prints only once, after the last row, so page 1 has none.
    QVERIFY(!pages.pages.at(0).fFind(QStringLiteral("rvrecAcceptanceInfo")));
    QVERIFY(pages.pages.at(1).fFind(QStringLiteral("rvrecAcceptanceInfo")));
}

void TestPrintDocument::changesOfOneRequestDoNotReachTheNext() {
    TTestDataFolder folder;
    pWriteLogo(300, 100);
    pStartBlankForm(true);
    // A blank estimate with logo and signature is built first, to leave the most state behind.
    gInvHeader.strInvName = kEstimate;
    TReportPage page = documentPages().pages.first();
    QVERIFY(page.fFind(QStringLiteral("rvBitmapLogo")));
    QCOMPARE(page.fFindAll(QStringLiteral("CustomerLine")).size(), qsizetype(6));

    // Blank mode is turned off here, by the test, before the work order starts.
    gBlankInvoiceMode = false;
    pStartPrintDocument(kWorkOrder);
    page = documentPages().pages.first();
    QVERIFY(!page.fFind(QStringLiteral("rvBitmapLogo")));
    QVERIFY(!page.fFind(QStringLiteral("CustomerLine")));
    // Customer text is back to black, not the grey of the blank form.
    QCOMPARE(find(page, QStringLiteral("rvtxtCustComp"))->textColor, QColor(Qt::black));
    QVERIFY(!page.fFind(QStringLiteral("rvrecAcceptanceInfo")));
    // Building the pages leaves the report project closed afterwards.
    QVERIFY(!modPrintData().RvProjectPrntDocs.fIsOpen());
}

void TestPrintDocument::singleLineFieldsStayInTheirBoxes() {
    TTestDataFolder folder;
    pSetEditionForTest(3);
    pLoadCompanyData();
    pStartPrintDocument(kInvoice);
    // The longest texts the windows accept, in the widest letters.
    gInvHeader.strCustPONumber = QString(25, QLatin1Char('W'));
    gInvHeader.strCustTaxExemptNum = QString(25, QLatin1Char('M'));
    gCompanyData.gCompName = QStringLiteral("Brush & Roller Painting and Decorating, LLC");
    gCompanyData.gCompLicName1 = QString(20, QLatin1Char('W'));
    gCompanyData.gCompLicNum1 = QString(20, QLatin1Char('8'));
    const TReportPages pages = documentPages();
    pSaveForLooking(pages, QStringLiteral("long-fields"));
    const TReportPage page = pages.pages.first();
    for (const char* name : {"rvtxtCustPO", "rvtxtCustTaxEmptNumber", "rvtxtCompName", "rvtxtCompLicName1"}) {
        const TPagePrimitive* field = page.fFind(QString::fromLatin1(name));
        QVERIFY2(field, name);
        // Measured with the font each primitive carries, so the check reflects any shrunk size,
        // not the template's.
        const double width = fReportTextWidth(field->font, field->text);
        QVERIFY2(width <= field->rect.width() + 1e-6, qPrintable(QStringLiteral("%1: %2 wide in %3")
                                                                     .arg(QLatin1String(name))
                                                                     .arg(width)
                                                                     .arg(field->rect.width())));
        QVERIFY2(field->font.pointSize >= 7.0 - 1e-9, name); // shrunk no further than 70 %
    }
    // A company line that fits at a smaller size keeps every letter; what does not is cut visibly.
    QCOMPARE(page.fFind(QStringLiteral("rvtxtCompName"))->text, gCompanyData.gCompName);
    QVERIFY(page.fFind(QStringLiteral("rvtxtCustPO"))->text.endsWith(QChar(0x2026)));
    // Untouched where it fits.
    QCOMPARE(page.fFind(QStringLiteral("rvtxtCustComp"))->font.pointSize, 10.0);
}

void TestPrintDocument::fiveLineFootNoteAndAcceptancePrintWhole() {
    TTestDataFolder folder;
    pStartPrintDocument(kEstimate);
    QStringList five;
    for (int i = 1; i <= 5; ++i)
        five << QStringLiteral("Line %1 of the note, long enough to fill the width of its box.").arg(i);
    // Five lines, each long enough to fill its box's width, in both the foot note and the
    // acceptance text.
    gPrintData.strFootNotes = five.join(QLatin1Char('\n'));
    gCmpnyInvData.gAcceptanceInfo = five.join(QLatin1Char('\n'));
    gInvHeader.bSignatureLine = true;
    const TReportPages pages = documentPages();
    pSaveForLooking(pages, QStringLiteral("five-line-notes"));
    const TReportPage page = pages.pages.first();
    for (const char* name : {"rvtxtInvFootNotes", "rvtxtAcceptanceInfo"}) {
        QString printed = page.fText(QString::fromLatin1(name));
        // Line breaks become spaces and simplified() folds runs of spaces, so wrapping inside the
        // box can't split a sentence from the match.
        printed.replace(QLatin1Char('\n'), QLatin1Char(' '));
        for (const QString& line : five)
            QVERIFY2(printed.simplified().contains(line),
                     qPrintable(QLatin1String(name) + QStringLiteral(": ") + printed));
    }
}

void TestPrintDocument::longestAcceptanceTextPrintsBesideTheSignatures_data() {
    QTest::addColumn<QString>("typed"); // typed into the company window, which keeps what it accepts
    QTest::newRow("widest letters") << QStringLiteral("WWWWWW ").repeated(60);
    QTest::newRow("most characters")
        << QStringLiteral("I accept the work and the prices above. ").repeated(8);
    QTest::newRow("five lines")
        << QStringLiteral("Accepted as written on all pages of this estimate.\n").repeated(5);
}

void TestPrintDocument::longestAcceptanceTextPrintsBesideTheSignatures() {
    // Pro edition is set before the company window opens.
    pSetEditionForTest(TEdition::Pro);
    TTestDataFolder folder;
    QString accepted;
    {
        // The window lives only in this block, so it is saved and closed before anything prints.
        auto company = fShowWindow<TfrmCompanyInfo>();
        click(company.get(), "actGeneralInformationPage");
        auto* memo = control<QPlainTextEdit>(company.get(), "txtAcceptanceInfo");
        memo->setFocus();
        // Select-all then Delete clears the stored text, so the memo holds only what this row
        // types.
        QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(memo, Qt::Key_Delete);
        for (const QChar c : FETCH(QString, typed)) {
            if (c == QLatin1Char('\n'))
                QTest::keyClick(memo, Qt::Key_Return);
            else
                QTest::keyClick(memo, c.toLatin1());
        }
        // Read back from the memo rather than using the row's text, since the window keeps only
        // what it accepts.
        accepted = memo->toPlainText();
        click(company.get(), "actSave");
        company->close();
    }
    // More than 100 accepted characters keeps the case long enough to test the layout.
    QVERIFY2(accepted.size() > 100, qPrintable(accepted));
    // Saving must copy the memo text into gCmpnyInvData, the value the printout reads.
    QCOMPARE(gCmpnyInvData.gAcceptanceInfo, accepted);

    // A Pro estimate long enough that its signature block prints on the third page.
    pStartPrintDocument(kEstimate, 8);
    gInvHeader.bSignatureLine = true;
    const TReportPages pages = modPrintData().fPrintPages({wkDocument});
    pSaveForLooking(pages, QStringLiteral("acceptance-") + QLatin1String(QTest::currentDataTag()));
    QVERIFY(pages.size() >= 3);
    const TReportPage& page = pages.pages.last();
    // The acceptance text prints as several primitives, one per wrapped line, all on the last
    // page.
    const QList<const TPagePrimitive*> lines = page.fFindAll(QStringLiteral("rvtxtAcceptanceInfo"));
    const TPagePrimitive* box = page.fFind(QStringLiteral("rvrecAcceptanceInfo"));
    const TPagePrimitive* signature = page.fFind(QStringLiteral("txtAuthorizedSignature"));
    QVERIFY(!lines.isEmpty() && box && signature);
    // Whole, inside the rounded box, left of the signature column, in a size still read.
    QString printed;
    for (const TPagePrimitive* line : lines) {
        printed += line->text;
        // Right edge taken from the measured width in the line's own font, so a line whose text
        // overflows its rectangle fails even if the rectangle fits.
        const double right = line->rect.left() + fReportTextWidth(line->font, line->text);
        QVERIFY2(right <= line->rect.right() + 1e-6 && right < signature->rect.left(),
                 qPrintable(QStringLiteral("'%1' ends at %2").arg(line->text).arg(right)));
        QVERIFY2(line->rect.top() >= box->rect.top() && line->rect.bottom() <= box->rect.bottom() + 1e-6,
                 qPrintable(line->text));
        QVERIFY(line->font.pointSize >= 6);
    }
    // Compared without spaces or line breaks, since wrapping may drop spaces at break points and
    // turns typed newlines into separate lines.
    QCOMPARE(printed.remove(QLatin1Char(' ')),
             QString(accepted).remove(QLatin1Char(' ')).remove(QLatin1Char('\n')));

    // On paper: no word of it reaches the signature labels and their lines.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("estimate.pdf"));
    // The document is rendered to a PDF and its words read back with positions, so the check
    // covers the paper output, not only the page model.
    pCreatePDFFile(pdf);
    const QList<TrecPdfWord> words = fPdfWords(pdf);
    // Looks for "Authorized" on the last page only, the page the signature block is on.
    const TrecPdfWord authorized = fPdfWord(words, QStringLiteral("Authorized"), int(pages.size()));
    QVERIFY(!authorized.text.isEmpty());
    int beside = 0;
    for (const TrecPdfWord& word : words) {
        // Keeps only words on the last page, within the box's height and left of the label less
        // 0.05; each of them must end at least 0.1 left of the label.
        if (word.page != pages.size() || word.top < box->rect.top() || word.bottom > box->rect.bottom() ||
            word.left >= authorized.left - 0.05)
            continue;
        ++beside;
        QVERIFY2(word.right < authorized.left - 0.1,
                 qPrintable(QStringLiteral("%1 ends at %2").arg(word.text).arg(word.right)));
    }
    // More than ten such words makes sure the filter found the acceptance text, not an empty area.
    QVERIFY(beside > 10);
}

PAINTER_TEST_MAIN(TestPrintDocument)
#include "tst_print_document.moc"
