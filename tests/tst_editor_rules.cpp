// The document editor's rules, without a window: what the header controls give the document, which
// information is marked as required, which commands are offered, what a sheet's choices clear, and
// the captions of the paid-or-deposit amount, the total and Pro's recurring mark.
#include "TestSupport.h"
#include "unitAppInfo.h"
#include "unitEditorRules.h"
#include "unitPainterData.h"

#include <QSet>

namespace {
// Only the exact texts "Basic" and "Pro" pick those variants; any other name, including an empty
// or misspelled one, falls back to Standard, so a typo in a data row silently tests Standard.
TEditorVariant variantOf(const QString& name) {
    if (name == QLatin1String("Basic"))
        return TEditorVariant::Basic;
    return name == QLatin1String("Pro") ? TEditorVariant::Pro : TEditorVariant::Standard;
}

// A sheet described as "workOn=2 coats=2 total=396.92": a new sheet with those values.
TrecWorkSheet sheetOf(const QString& description) {
    // Maps each key a description may use to the sheet position it fills. A key outside this table
    // stops the whole run through qFatal instead of being skipped, so a mistyped key cannot leave
    // a value unset unnoticed.
    static const QHash<QString, int> positions{
        {QStringLiteral("intExt"), wsIntExt},     {QStringLiteral("workOn"), wsAreaWorkOn},
        {QStringLiteral("coats"), wsPaintsCoats}, {QStringLiteral("length"), wsAreaLength},
        {QStringLiteral("width"), wsAreaWidth},   {QStringLiteral("height"), wsAreaHeight},
        {QStringLiteral("doors"), wsNumOfDoors},  {QStringLiteral("labor"), wsExtraChargesLabor},
        {QStringLiteral("total"), wsAreaTotal},
    };
    // Starts from a fresh sheet, so every position the description does not name keeps the value
    // fNewWorkSheet gives it. The name "Hall" is the one the incomplete-sheet messages in
    // requiredMarks_data expect.
    TrecWorkSheet sheet = fNewWorkSheet(1);
    sheet.strWorkSheetName = QStringLiteral("Hall");
    // Pairs are split on spaces with empty parts dropped, so an empty description returns the new
    // sheet unchanged, which is how the "a sheet with no work" rows get a sheet without any work.
    for (const QString& pair : description.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // The key is the text before the first '='; the value below is everything after it, so
        // "total=396.92" stores the text "396.92", and a pair without '=' stores an empty text.
        const QString name = pair.section(QLatin1Char('='), 0, 0);
        if (!positions.contains(name))
            qFatal("no sheet value %s", qPrintable(name));
        // Values are stored as texts at their position, exactly as written in the description,
        // with no check that they are numbers.
        sheet[positions.value(name)] = pair.section(QLatin1Char('='), 1);
    }
    return sheet;
}

// "none" for a document without sheets, else the sheet being edited.
TrecEditorState stateOf(const QString& variant, const QString& page, bool customer, bool dated,
                        const QString& sheet) {
    // The state starts from its defaults, and only the fields below are set from the row's
    // columns.
    TrecEditorState state;
    state.variant = variantOf(variant);
    // Any page name other than "sheet" means the document page.
    state.onSheetPage = page == QLatin1String("sheet");
    state.hasCustomer = customer;
    state.dated = dated;
    // For "none" neither sheet nor sheetCount is touched, which is how the rows describe a
    // document without sheets; any other text, even an empty one, gives one sheet.
    if (sheet != QLatin1String("none")) {
        state.sheet = sheetOf(sheet);
        state.sheetCount = 1;
    }
    return state;
}
} // namespace

// Data-driven tests of the editor's rule functions: each test reads one row of its _data table,
// builds the inputs without opening a window and compares every field of the result.
class TestEditorRules : public QObject {
    Q_OBJECT
private slots:
    // The test locale is set once before any row runs, since captions and number texts below are
    // compared literally.
    void initTestCase() { pUseTestLocale(); }

    void requiredMarks_data();
    void requiredMarks();
    void commands_data();
    void commands();
    void headerControls_data();
    void headerControls();
    void sheetLayout_data();
    void sheetLayout();
    void captions_data();
    void captions();
    void jobHoursShown_data();
    void jobHoursShown();
    void recurringMark_data();
    void recurringMark();
};

// Each row gives the editor state, the marks expected in the fixed order of requiredMarks, the
// lines that follow the heading, whether the sheet counts as complete and the message for opening
// the sheet from the list.
void TestEditorRules::requiredMarks_data() {
    QTest::addColumn<QString>("variant");
    QTest::addColumn<QString>("page");
    QTest::addColumn<bool>("customer");
    QTest::addColumn<bool>("dated");
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QStringList>("marks");
    QTest::addColumn<QString>("lines"); // after "Required Information Needed:"
    QTest::addColumn<bool>("complete");
    QTest::addColumn<QString>("message"); // why the sheet cannot be opened from the list

    // The dimensions message ends with "\r\n" and the work message does not; when neither is
    // needed, the message is the heading line alone, as the complete rows expect.
    const QString hallNeedsWork = QStringLiteral("Hall is not complete. \r\nPlease add needed area work.");
    const QString hallNeedsDimensions =
        QStringLiteral("Hall is not complete. \r\nPlease add needed Work Sheet Dimensions. \r\n");
    // A new document with neither customer nor sheet asks for both, and the text adds a hint line
    // under the new sheet entry.
    QTest::newRow("a new document") << "Standard"
                                    << "document" << false << true << "none"
                                    << QStringList{"customer", "addSheet"}
                                    << "\r\n* Add Customer\r\n* Add a new Work Sheet\r\n"
                                       " . . .  Add a new Work Sheet for each Area or Room"
                                    << false << hallNeedsWork;
    // Only the date is missing: the sheet with coats counts as complete, yet the date is still
    // marked.
    QTest::newRow("a blank form still without a date")
        << "Standard"
        << "document" << true << false << "coats=2" << QStringList{"date"} << "\r\n* Select a Date" << true
        << QStringLiteral("Hall is not complete. \r\n");
    // On the document page even ceiling work without length and width marks no dimension; the same
    // sheet on the sheet page asks for both in the next rows.
    QTest::newRow("the document page asks for no dimension")
        << "Standard"
        << "document" << true << true << "workOn=2 coats=2" << QStringList{} << "" << true
        << QStringLiteral("Hall is not complete. \r\n");
    QTest::newRow("a sheet with no work") << "Standard"
                                          << "sheet" << true << true << "" << QStringList{"areaWork"}
                                          << "\r\n* Add Area Work as Needed" << false << hallNeedsWork;
    QTest::newRow("the sheet page without a sheet")
        << "Pro"
        << "sheet" << true << true << "none" << QStringList{"areaWork"} << "\r\n* Add Area Work as Needed"
        << false << hallNeedsWork;
    // workOn=2 asks for length and width but not height, matching sheetLayout, where workOn=2
    // clears the height.
    QTest::newRow("ceiling only: length and width")
        << "Standard"
        << "sheet" << true << true << "workOn=2 coats=2" << QStringList{"length", "width"}
        << "\r\n* Area Length\r\n* Area Width" << false << hallNeedsDimensions;
    // workOn=3 needs length and height; since length is given, only height is left to ask for.
    QTest::newRow("one wall with its length: height")
        << "Pro"
        << "sheet" << true << true << "workOn=3 coats=2 length=12" << QStringList{"height"}
        << "\r\n* Area Height" << false << hallNeedsDimensions;
    // Doors alone count as work and need no dimension, so nothing is marked and the sheet is
    // complete.
    QTest::newRow("doors need no dimension") << "Standard"
                                             << "sheet" << true << true << "doors=3" << QStringList{} << ""
                                             << true << QStringLiteral("Hall is not complete. \r\n");
    // In Basic, labor with no dimension at all is complete.
    QTest::newRow("Basic sheets have no dimensions")
        << "Basic"
        << "sheet" << true << true << "coats=2 labor=300" << QStringList{} << "" << true
        << QStringLiteral("Hall is not complete. \r\n");
}

// The marked flags are listed in the fixed order of the table below, so a row's marks column must
// follow the order areaWork, length, width, height, customer, date, addSheet, or QCOMPARE fails
// even when the same marks are set.
void TestEditorRules::requiredMarks() {
    QFETCH(QStringList, marks);
    const TrecEditorState state = stateOf(FETCH(QString, variant), FETCH(QString, page),
                                          FETCH(bool, customer), FETCH(bool, dated), FETCH(QString, sheet));
    const TrecRequiredMarks got = fRequiredMarks(state);
    QStringList shown;
    const std::pair<const char*, bool> all[] = {
        {"areaWork", got.areaWork}, {"length", got.length},     {"width", got.width},
        {"height", got.height},     {"customer", got.customer}, {"date", got.date},
        {"addSheet", got.addSheet},
    };
    for (const auto& [name, marked] : all)
        if (marked)
            shown << QLatin1String(name);
    QCOMPARE(shown, marks);
    // The text is the fixed heading followed by the row's lines; an empty lines column means the
    // heading alone, which must then go unshown.
    QCOMPARE(got.text, QStringLiteral("Required Information Needed:") + FETCH(QString, lines));
    // Whether the marks are shown depends only on whether any of them is set.
    QCOMPARE(got.shown, !marks.isEmpty());
    QCOMPARE(got.sheetComplete, FETCH(bool, complete));
    // The message is built from dimensionsNeeded and areaWorkNeeded alone, not from sheetComplete,
    // so it is checked here with the same flags the marks produced.
    QCOMPARE(fIncompleteWorkSheetMessage(QStringLiteral("Hall"), got.dimensionsNeeded, got.areaWorkNeeded),
             FETCH(QString, message));
}

// store stands for the Save, PDF, Delete and Edit Saved Prices commands together; print and
// preview are checked on their own.
void TestEditorRules::commands_data() {
    QTest::addColumn<QString>("variant");
    QTest::addColumn<QString>("page");
    QTest::addColumn<bool>("customer");
    QTest::addColumn<bool>("dated");
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<bool>("saveAndPrint");
    QTest::addColumn<bool>("store"); // Save, PDF, Delete, Edit Saved Prices shown
    QTest::addColumn<bool>("print");
    QTest::addColumn<bool>("preview");

    // Interior walls and ceiling with every dimension, two coats and a priced total: the sheet the
    // other rows change one fact of.
    const QString bedroom = QStringLiteral("coats=2 length=12 width=10 height=8 total=396.92");
    QTest::newRow("Standard, a priced sheet")
        << "Standard"
        << "document" << true << true << bedroom << true << true << true << false;
    QTest::newRow("Pro previews") << "Pro"
                                  << "document" << true << true << bedroom << true << true << true << true;
    QTest::newRow("Basic stores nothing")
        << "Basic"
        << "document" << true << true << "labor=300 total=300" << true << false << true << false;
    // On the sheet page none of the store, print or preview commands is shown even for a complete
    // Pro sheet, while saveAndPrint stays available.
    QTest::newRow("the work sheet page shows none of them")
        << "Pro"
        << "sheet" << true << true << bedroom << true << false << false << false;
    // With the width missing on the sheet page, every command is off.
    QTest::newRow("a missing dimension on the sheet page")
        << "Standard"
        << "sheet" << true << true << "coats=2 length=12 height=8 total=396.92" << false << false << false
        << false;
    // A total of 0 turns off saveAndPrint, yet the store and print commands stay shown on the
    // document page.
    QTest::newRow("a sheet worth nothing")
        << "Standard"
        << "document" << true << true << "coats=2 total=0" << false << true << true << false;
    QTest::newRow("a sheet with no work")
        << "Standard"
        << "document" << true << true << "" << false << true << true << false;
    // Missing customer, date or sheet each turn off only saveAndPrint.
    QTest::newRow("no customer") << "Standard"
                                 << "document" << false << true << bedroom << false << true << true << false;
    QTest::newRow("no date yet") << "Standard"
                                 << "document" << true << false << bedroom << false << true << true << false;
    QTest::newRow("no sheet") << "Standard"
                              << "document" << true << true << "none" << false << true << true << false;
}

// The marks are computed first because fEditorCommands takes them. completeSheet must mirror the
// marks' sheetComplete, and paintOrder must follow whether any sheet exists, in every row.
void TestEditorRules::commands() {
    const TrecEditorState state = stateOf(FETCH(QString, variant), FETCH(QString, page),
                                          FETCH(bool, customer), FETCH(bool, dated), FETCH(QString, sheet));
    const TrecRequiredMarks marks = fRequiredMarks(state);
    const TrecEditorCommands got = fEditorCommands(state, marks);
    QCOMPARE(got.saveAndPrint, FETCH(bool, saveAndPrint));
    QCOMPARE(got.storeShown, FETCH(bool, store));
    QCOMPARE(got.printShown, FETCH(bool, print));
    QCOMPARE(got.previewShown, FETCH(bool, preview));
    QCOMPARE(got.completeSheet, marks.sheetComplete);
    QCOMPARE(got.paintOrder, state.sheetCount > 0);
}

// checked is three digits, one per tax option, and taxes gives the digits expected back, both as
// the returned array and as the header's three tax fields.
void TestEditorRules::headerControls_data() {
    QTest::addColumn<QString>("variant");
    QTest::addColumn<bool>("exempt");
    QTest::addColumn<QString>("checked"); // tax options 1 to 3 as checked, "1" or "0" each
    QTest::addColumn<QString>("taxes");   // as they count
    QTest::addColumn<int>("discount");
    QTest::addColumn<bool>("recurring");
    QTest::newRow("taxes as checked") << "Standard" << false << "110"
                                      << "110" << 0 << false;
    // A tax-exempt customer has all three taxes checked, yet none of them counts.
    QTest::newRow("a tax-exempt customer pays none") << "Standard" << true << "111"
                                                     << "000" << 0 << false;
    // Only Pro copies the discount of 10 and the recurring mark that headerControls sets on every
    // row.
    QTest::newRow("Pro keeps the discount and the mark") << "Pro" << false << "001"
                                                         << "001" << 10 << true;
    QTest::newRow("Basic keeps neither") << "Basic" << false << "000"
                                         << "000" << 0 << false;
}

// Every control gets a fixed value; only the tax-exempt flag and the three tax boxes vary from row
// to row.
void TestEditorRules::headerControls() {
    QFETCH(QString, checked);
    QFETCH(QString, taxes);
    TrecHeaderControls controls;
    controls.kind = QStringLiteral("Invoice");
    controls.date = QStringLiteral("3/1/2026");
    controls.paymentTerms = QStringLiteral("Net 30");
    controls.recurring = true;
    controls.discountPercent = 10;
    controls.poNumber = QStringLiteral("PO-7");
    controls.taxExemptNumber = QStringLiteral("EX-1");
    controls.footNote = 2;
    controls.taxExempt = FETCH(bool, exempt);
    // Digit n of checked sets box n; any character other than '1' leaves it unchecked.
    for (int n = 0; n < 3; ++n)
        controls.useTax[std::size_t(n)] = checked.at(n) == QLatin1Char('1');
    TrecInvHeader header;
    // The document number is set before the call; the controls carry no number, so it must come
    // through unchanged.
    header.intInvNumber = 512;
    const std::array<bool, 3> counted =
        fTakeHeaderControls(controls, variantOf(FETCH(QString, variant)), header);
    QString countedText;
    for (const bool tax : counted)
        countedText += tax ? QLatin1Char('1') : QLatin1Char('0');
    QCOMPARE(countedText, taxes);
    // The header's tax fields, printed as numbers and joined, must give the same digits as the
    // returned array, so what is stored and what is counted agree.
    QCOMPARE(QString::number(header.strUseTax1) + QString::number(header.strUseTax2) +
                 QString::number(header.strUseTax3),
             taxes);
    QCOMPARE(header.strCustTaxExempt, controls.taxExempt);
    QCOMPARE(header.intCustDiscountPercent, FETCH(int, discount));
    QCOMPARE(header.strRecurring, FETCH(bool, recurring));
    // The plain texts and the foot-note index are copied unchanged in every variant.
    QCOMPARE(QStringList({header.strInvName, header.strInvDate, header.strCustPymntTerms,
                          header.strCustPONumber, header.strCustTaxExemptNum,
                          QString::number(header.intInvFootNotes), QString::number(header.intInvNumber)}),
             QStringList({"Invoice", "3/1/2026", "Net 30", "PO-7", "EX-1", "2", "512"}));
}

void TestEditorRules::sheetLayout_data() {
    QTest::addColumn<int>("intExt");
    QTest::addColumn<int>("workOn");
    QTest::addColumn<bool>("width");
    QTest::addColumn<bool>("height");
    QTest::addColumn<bool>("wallpaper");
    QTest::addColumn<bool>("interiorWork");
    QTest::addColumn<QList<int>>("cleared");
    // The four wallpaper positions, always cleared together.
    const QList<int> wallpaper{wsHngWallpaper, wsRmvWallpaper, wsHngBoarder, wsRmvBorder};
    QTest::newRow("inside, walls and ceiling") << 0 << 0 << true << true << true << true << QList<int>{};
    QTest::newRow("walls only") << 0 << 1 << true << true << true << true << QList<int>{};
    QTest::newRow("ceiling only: no height")
        << 0 << 2 << true << false << true << true << QList<int>{wsAreaHeight};
    QTest::newRow("one wall: no width") << 0 << 3 << false << true << true << true << QList<int>{wsAreaWidth};
    // Floor-only work clears the height and all wallpaper work, though width stays.
    QTest::newRow("floor only: no height, no wallpaper")
        << 0 << 4 << true << false << false << true << (QList<int>{wsAreaHeight} << wallpaper);
    // Outside work clears the closets and the wallpaper, and interiorWork turns off.
    QTest::newRow("outside: no closets, no wallpaper")
        << 1 << 0 << true << true << false << false << (QList<int>{wsNumOfClosets} << wallpaper);
}

// Dimensions and closets are filled with "7" and the wallpaper flags with "-1", so any value
// fApplySheetLayout clears shows up as a change to "0".
void TestEditorRules::sheetLayout() {
    QFETCH(QList<int>, cleared);
    TrecWorkSheet sheet = fNewWorkSheet(1);
    for (const int position : {wsAreaLength, wsAreaWidth, wsAreaHeight, wsNumOfClosets})
        sheet[position] = QStringLiteral("7");
    for (const int position : {wsHngWallpaper, wsRmvWallpaper, wsHngBoarder, wsRmvBorder})
        sheet[position] = QStringLiteral("-1");
    sheet.pSetInteger(wsIntExt, FETCH(int, intExt));
    sheet.pSetInteger(wsAreaWorkOn, FETCH(int, workOn));
    // A copy from before the call, compared position by position afterwards.
    const TrecWorkSheet before = sheet;
    const TrecSheetLayout layout = fApplySheetLayout(sheet);
    QCOMPARE(layout.width, FETCH(bool, width));
    QCOMPARE(layout.height, FETCH(bool, height));
    QCOMPARE(layout.wallpaper, FETCH(bool, wallpaper));
    QCOMPARE(layout.interiorWork, FETCH(bool, interiorWork));
    QList<int> changed;
    // Every position is scanned in ascending order, so a row's cleared list must list its
    // positions in that order; each changed value must be "0", not just any new value.
    for (int position = 0; position < kWorkSheetValueCount; ++position)
        if (sheet[position] != before[position]) {
            changed << position;
            QCOMPARE(sheet[position], QStringLiteral("0"));
        }
    QCOMPARE(changed, cleared);
}

// An empty caption means fPaidDepositCaption returns no value; both caption and hint are then
// compared as empty texts.
void TestEditorRules::captions_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("variant");
    QTest::addColumn<bool>("paidInFull");
    QTest::addColumn<QString>("caption"); // of the paid-or-deposit command; empty keeps what it had
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QString>("total");
    QTest::newRow("estimate") << "Estimate"
                              << "Standard" << false << "Deposit Required"
                              << "Set a Deposit Amount"
                              << "Estimate Total";
    // The kind is recognized whatever its case, while the total caption keeps the kind exactly as
    // given.
    QTest::newRow("change order, in any case") << "change ORDER"
                                               << "Pro" << false << "Deposit Required"
                                               << "Set a Deposit Amount"
                                               << "change ORDER Total";
    QTest::newRow("invoice") << "Invoice"
                             << "Standard" << false << "Amount Paid"
                             << "Enter an Amount Paid"
                             << "Invoice Total";
    QTest::newRow("past due") << "Past Due"
                              << "Standard" << false << "Amount Paid"
                              << "Enter an Amount Paid"
                              << "Past Due Total";
    // Only Pro with a paid-in-full invoice shows "Paid In Full"; Standard shows its usual total in
    // the next row.
    QTest::newRow("Pro shows a paid invoice paid") << "Invoice"
                                                   << "Pro" << true << "Amount Paid"
                                                   << "Enter an Amount Paid"
                                                   << "Paid In Full";
    QTest::newRow("Standard shows its total") << "Invoice"
                                              << "Standard" << true << "Amount Paid"
                                              << "Enter an Amount Paid"
                                              << "Invoice Total";
    // A kind with no paid-or-deposit command still gets its total caption.
    QTest::newRow("a kind of no other line") << "Receipt"
                                             << "Standard" << false << ""
                                             << ""
                                             << "Receipt Total";
}

void TestEditorRules::captions() {
    QFETCH(QString, kind);
    const std::optional<TrecPaidDepositCaption> caption = fPaidDepositCaption(kind);
    QCOMPARE(caption ? caption->caption : QString(), FETCH(QString, caption));
    QCOMPARE(caption ? caption->hint : QString(), FETCH(QString, hint));
    QCOMPARE(fTotalCaption(kind, FETCH(bool, paidInFull), variantOf(FETCH(QString, variant))),
             FETCH(QString, total));
}

// Job hours are shown only when both the variant and the edition set for the test allow them.
void TestEditorRules::jobHoursShown_data() {
    QTest::addColumn<QString>("variant");
    QTest::addColumn<int>("edition");
    QTest::addColumn<bool>("shown");
    QTest::newRow("Standard") << "Standard" << int(TEdition::Standard) << true;
    QTest::newRow("Pro") << "Pro" << int(TEdition::Pro) << true;
    QTest::newRow("Basic has no measurements") << "Basic" << int(TEdition::Basic) << false;
    // A Standard editor running under the Basic edition hides the hours.
    QTest::newRow("an edition without hours") << "Standard" << int(TEdition::Basic) << false;
}

// The edition is reset before QCOMPARE because a failing compare returns from the slot, which
// would leave the test edition set for the rows that follow.
void TestEditorRules::jobHoursShown() {
    pSetEditionForTest(FETCH(int, edition));
    const bool shown = fShowsJobHours(variantOf(FETCH(QString, variant)));
    pResetTestEdition();
    QCOMPARE(shown, FETCH(bool, shown));
}

void TestEditorRules::recurringMark_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("paidInFull");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("kept");
    QTest::addColumn<bool>("refused");
    QTest::newRow("an invoice may recur") << "Invoice" << false << true << true << true << false;
    QTest::newRow("another kind cannot") << "Estimate" << false << true << false << false << false;
    // "invoice" in lower case is still an invoice; a checked mark on a paid invoice is refused and
    // not kept.
    QTest::newRow("a paid invoice never recurs") << "invoice" << true << true << false << false << true;
    // Unchecked on a paid invoice, the mark is disabled but nothing is refused.
    QTest::newRow("a paid invoice not marked") << "Invoice" << true << false << false << false << false;
}

void TestEditorRules::recurringMark() {
    const TrecRecurringMark mark =
        fRecurringMark(FETCH(QString, kind), FETCH(bool, paidInFull), FETCH(bool, checked));
    QCOMPARE(mark.enabled, FETCH(bool, enabled));
    QCOMPARE(mark.checked, FETCH(bool, kept));
    QCOMPARE(mark.refused, FETCH(bool, refused));
}

PAINTER_CORE_TEST_MAIN(TestEditorRules)
#include "tst_editor_rules.moc"
