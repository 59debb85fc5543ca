// Work sheet area figures, pricing from the first-run price sheet, and completeness.
#include "tst_documents_support.h"
#include "unitPainterData.h"
#include "unitTaxAndTotals.h"

#include <memory>

// Every test prices against gLaborPrices and gMaterialPrices, which are loaded once, when
// initTestCase starts the first document.
class TestDocumentsPricing : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    void areaFigures_data();
    void areaFigures();
    void workedExamples_data();
    void workedExamples();
    void exteriorIgnoresInteriorOnlyWork();
    void discountBeforeMultiplier();
    void extraChargeTexts_data();
    void extraChargeTexts();
    void valuesOutOfRange_data();
    void valuesOutOfRange();
    void areasBeyond32Bits();
    void completeness_data();
    void completeness();

private:
    // The folder is held for the whole test case, because the price sheet loaded in initTestCase
    // must outlive each single test.
    std::unique_ptr<TTestDataFolder> mFolder;
};

void TestDocumentsPricing::initTestCase() {
    mFolder = std::make_unique<TTestDataFolder>(true);
    // A new document takes the first-run price sheet.
    pStartDocument(kEstimate);
}

// For a 12 by 10 by 8 room, the walls are 44 × 8 = 352 square feet and the ceiling and floor are
// each 12 × 10 = 120, so walls and ceiling together are 472. One wall is 12 × 8 = 96, with only
// its 12-foot length as linear feet. A surface code of 5 or -1 gives zero for both figures.
void TestDocumentsPricing::areaFigures_data() {
    QTest::addColumn<int>("workOn");
    QTest::addColumn<int>("sqft");
    QTest::addColumn<int>("lnft");
    // 12 x 10 x 8: perimeter 44.
    QTest::newRow("walls and ceiling") << 0 << 472 << 44;
    QTest::newRow("walls only") << 1 << 352 << 44;
    QTest::newRow("ceiling only") << 2 << 120 << 44;
    QTest::newRow("one wall") << 3 << 96 << 12;
    QTest::newRow("floor only") << 4 << 120 << 44;
    QTest::newRow("unknown surface") << 5 << 0 << 0;
    QTest::newRow("none selected") << -1 << 0 << 0;
}

void TestDocumentsPricing::areaFigures() {
    QFETCH(int, workOn);
    QFETCH(int, sqft);
    QFETCH(int, lnft);
    // The arguments after the surface code are length, width and height, as the 12 × 8 area of the
    // one-wall row shows.
    const TrecAreaFigures area = fAreaFigures(workOn, 12, 10, 8);
    QCOMPARE(area.sqft, qint64(sqft));
    QCOMPARE(area.lnft, qint64(lnft));
}

// Each row gives the expected net figures as the price arithmetic itself. In the wallpaper row the
// walls cost 3.25 labour and 1.21 material per square foot over 352 square feet, and the border
// costs 4.63 and 2.25 per linear foot along the 44-foot perimeter. The hall row applies four
// per-square-foot rates to a 10 × 5 ceiling of 50 square feet, then adds flat prices for one door
// frame, two window frames and one closet.
void TestDocumentsPricing::workedExamples_data() {
    QTest::addColumn<TrecWorkSheet>("sheet");
    QTest::addColumn<int>("sqft");
    QTest::addColumn<double>("labor");
    QTest::addColumn<double>("material");
    QTest::newRow("interior walls and ceiling") << fBedroom() << 472 << 291.96 << 104.96;
    QTest::newRow("exterior one wall") << fOutsideWall() << 300 << 158.70 << 64.50;
    // Counted work needs no area: three times the interior door prices.
    QTest::newRow("doors only") << fSheet(QStringLiteral("Doors"), {{wsNumOfDoors, QStringLiteral("3")}}) << 0
                                << 3 * 28.35 << 3 * 6.55;
    QTest::newRow("wallpaper and border by area and perimeter")
        << fSheet(QStringLiteral("Den"), {{wsAreaWorkOn, QStringLiteral("1")},
                                          {wsAreaLength, QStringLiteral("12")},
                                          {wsAreaWidth, QStringLiteral("10")},
                                          {wsAreaHeight, QStringLiteral("8")},
                                          {wsRmvWallpaper, QStringLiteral("-1")},
                                          {wsHngBoarder, QStringLiteral("1")}})
        << 352 << 352 * 3.25 + 44 * 4.63 << 352 * 1.21 + 44 * 2.25;
    QTest::newRow("prime entire surface, sand, caulk, mask, frames, closet")
        << fSheet(QStringLiteral("Hall"), {{wsAreaWorkOn, QStringLiteral("2")},
                                           {wsAreaLength, QStringLiteral("10")},
                                           {wsAreaWidth, QStringLiteral("5")},
                                           {wsPrime, QStringLiteral("2")},
                                           {wsSand, QStringLiteral("-1")},
                                           {wsCaulk, QStringLiteral("-1")},
                                           {wsMask, QStringLiteral("-1")},
                                           {wsNumOfDoorFrmTrm, QStringLiteral("1")},
                                           {wsNumOfWindowFrmTrm, QStringLiteral("2")},
                                           {wsNumOfClosets, QStringLiteral("1")}})
        << 50 << 50 * (0.17 + 0.18 + 0.07 + 0.18) + 26.40 + 2 * 28.95 + 85.60
        << 50 * (0.07 + 0.03 + 0.03 + 0.04) + 4.22 + 2 * 6.95 + 23.55;
}

void TestDocumentsPricing::workedExamples() {
    QFETCH(TrecWorkSheet, sheet);
    QFETCH(int, sqft);
    QFETCH(double, labor);
    QFETCH(double, material);
    // Sums of decimal prices are not exact in double arithmetic, so the amounts are compared with
    // fNear, and the failure message prints 17 digits.
    const TrecWorkSheetAmounts a = fPriceWorkSheet(sheet, 0, gLaborPrices, gMaterialPrices);
    QCOMPARE(a.area.sqft, qint64(sqft));
    QVERIFY2(fNear(a.netLabor, labor), qPrintable(QString::number(a.netLabor, 'g', 17)));
    QVERIFY2(fNear(a.netMaterial, material), qPrintable(QString::number(a.netMaterial, 'g', 17)));

    // The totals pass writes the same figures into the sheet's computed positions.
    lstvwInvoiceData = {sheet};
    pCalculateTotals();
    QCOMPARE(lstvwInvoiceData[0][wsAreaSQFT], QString::number(sqft));
    QVERIFY(fNear(fWorkSheetTotalValue(lstvwInvoiceData[0]), labor + material));
}

void TestDocumentsPricing::exteriorIgnoresInteriorOnlyWork() {
    // An exterior sheet from elsewhere may still hold closets and wallpaper; they are not priced.
    TrecWorkSheet withExtras = fOutsideWall();
    // The interior-only positions are set to 4, and both labour and material must match the plain
    // exterior sheet exactly.
    for (int position :
         {int(wsNumOfClosets), int(wsHngWallpaper), int(wsRmvWallpaper), int(wsHngBoarder), int(wsRmvBorder)})
        withExtras[position] = QStringLiteral("4");
    const TrecWorkSheetAmounts plain = fPriceWorkSheet(fOutsideWall(), 0, gLaborPrices, gMaterialPrices);
    const TrecWorkSheetAmounts extra = fPriceWorkSheet(withExtras, 0, gLaborPrices, gMaterialPrices);
    QCOMPARE(extra.netLabor, plain.netLabor);
    QCOMPARE(extra.netMaterial, plain.netMaterial);
}

void TestDocumentsPricing::discountBeforeMultiplier() {
    // Raw labour 100 and material 50, 10 % off, counted three times.
    pStartDocument(kEstimate);
    gInvHeader.intCustDiscountPercent = 10;
    lstvwInvoiceData = {fSheet(QStringLiteral("Three rooms"), {{wsExtraChargesLabor, QStringLiteral("100")},
                                                               {wsExtraChargesMaterial, QStringLiteral("50")},
                                                               {wsAreaMultiplier, QStringLiteral("3")}})};
    // Tracing the figures: 100 + 50 = 150 raw, and 10 % off gives 135 per area. Times 3 this makes
    // 405, split as 90 × 3 = 270 labour and 45 × 3 = 135 material. The printed discount of $15.00
    // is 10 % of one area's 150, and the sub total is 405 + 15 = 420.
    pCalculateTotals();
    QVERIFY(fNear(fWorkSheetTotalValue(lstvwInvoiceData[0]), 405));
    QVERIFY(fNear(gLaborTotals[0], 270));
    QVERIFY(fNear(gMaterialTotals[0], 135));
    // The discount of one area, while the sub total adds it back to the multiplied net.
    QCOMPARE(gPrintData.strDiscount, QStringLiteral("$15.00"));
    QCOMPARE(gPrintData.strSubTotal, QStringLiteral("$420.00"));
    QCOMPARE(gPrintData.strTotal, QStringLiteral("$405.00"));
}

void TestDocumentsPricing::extraChargeTexts_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("valid");
    // Only plain digits with at most one '.' are accepted, on either side of the digits. Empty
    // text counts as 0, while a lone '.' is rejected.
    QTest::newRow("empty") << "" << 0.0 << true;
    QTest::newRow("whole") << "125" << 125.0 << true;
    QTest::newRow("decimal") << "12.75" << 12.75 << true;
    QTest::newRow("leading separator") << ".5" << 0.5 << true;
    QTest::newRow("trailing separator") << "5." << 5.0 << true;
    QTest::newRow("lone separator") << "." << 0.0 << false;
    QTest::newRow("letters") << "abc" << 0.0 << false;
    // What the locale's number reader took and no typed amount holds.
    QTest::newRow("not a number") << "nan" << 0.0 << false;
    QTest::newRow("infinity") << "inf" << 0.0 << false;
    QTest::newRow("exponent") << "1e3" << 0.0 << false;
    QTest::newRow("digit grouping") << "1,000" << 0.0 << false;
    QTest::newRow("sign") << "-5" << 0.0 << false;
    QTest::newRow("blank") << " 5" << 0.0 << false;
}

void TestDocumentsPricing::extraChargeTexts() {
    QFETCH(QString, text);
    QFETCH(double, value);
    QFETCH(bool, valid);
    TrecWorkSheet sheet = fSheet(QStringLiteral("Extras"), {{wsExtraChargesMaterial, text}});
    // The sheet holds nothing but this extra charge, so a valid text's value comes back exactly as
    // netMaterial and can be compared without fNear.
    if (valid) {
        QCOMPARE(fPriceWorkSheet(sheet, 0, gLaborPrices, gMaterialPrices).netMaterial, value);
    } else {
        QVERIFY_THROWS_EXCEPTION(EConvertError, fPriceWorkSheet(sheet, 0, gLaborPrices, gMaterialPrices));
    }
}

// Each entry is position=text for fSheetFromTexts. The positions follow the row names: 4 and 6 are
// length and height, 2 is coats, 13 is doors and 7 is the multiplier. A multiplier of 0 fails just
// as a negative one does.
void TestDocumentsPricing::valuesOutOfRange_data() {
    QTest::addColumn<QStringList>("changes");
    QTest::newRow("negative length") << QStringList{"4=-12", "2=1"};
    QTest::newRow("negative height") << QStringList{"6=-1", "2=1"};
    QTest::newRow("negative coats") << QStringList{"2=-2"};
    QTest::newRow("negative doors") << QStringList{"13=-3"};
    QTest::newRow("multiplier 0") << QStringList{"7=0", "13=1"};
    QTest::newRow("negative multiplier") << QStringList{"7=-4", "13=1"};
}

void TestDocumentsPricing::valuesOutOfRange() {
    TTestDataFolder folder;
    const TrecWorkSheet sheet = fSheetFromTexts(QStringLiteral("Hall"), FETCH(QStringList, changes));
    QVERIFY_THROWS_EXCEPTION(EConvertError, fPriceWorkSheet(sheet, 0, gLaborPrices, gMaterialPrices));
    // Nor can such a document be saved: nothing is written.
    pStartDocument(kEstimate);
    lstvwInvoiceData = {fBedroom(), sheet};
    // The dump is taken before the save and compared after it, which shows that a failing sheet
    // anywhere in the list stops the save before any row is written.
    const QString before = TTestDataFolder::dumpDatabase();
    QVERIFY_THROWS_EXCEPTION(EConvertError, pSaveInvoice());
    QCOMPARE(TTestDataFolder::dumpDatabase(), before);

    // The header's values too: a discount above 100 %, a negative amount paid.
    lstvwInvoiceData = {fBedroom()};
    // A discount of 101 % and a paid amount of -5 both make pCalculateTotals throw, and the save
    // fails for the same discount. The final dump shows that neither failure wrote anything.
    gInvHeader.intCustDiscountPercent = 101;
    QVERIFY_THROWS_EXCEPTION(EConvertError, pCalculateTotals());
    QVERIFY_THROWS_EXCEPTION(EConvertError, pSaveInvoice());
    gInvHeader.intCustDiscountPercent = 0;
    gInvHeader.dbPaidAmount = -5;
    QVERIFY_THROWS_EXCEPTION(EConvertError, pCalculateTotals());
    QCOMPARE(TTestDataFolder::dumpDatabase(), before);
}

// A 100000-foot cube has walls of 4 × 10^10 and a ceiling of 10^10, so 5 × 10^10 square feet in
// all, far beyond a 32-bit int. Its perimeter is 400000. With one coat the labour must be exactly
// that area times gLaborPrices[1].
void TestDocumentsPricing::areasBeyond32Bits() {
    const TrecAreaFigures area = fAreaFigures(0, 100000, 100000, 100000);
    QCOMPARE(area.sqft, qint64(400000) * 100000 + qint64(100000) * 100000);
    QCOMPARE(area.lnft, qint64(400000));
    TrecWorkSheet sheet =
        fSheetFromTexts(QStringLiteral("Hangar"), {"4=100000", "5=100000", "6=100000", "2=1"});
    const double labor = fPriceWorkSheet(sheet, 0, gLaborPrices, gMaterialPrices).netLabor;
    QCOMPARE(labor, 5e10 * gLaborPrices[1]);
}

// Positions 4, 5 and 6 are length, width and height, and the missing text lists them in that
// order. A ceiling or floor being painted needs L and W, a border needs L and W for the perimeter,
// wallpaper on walls also needs H, and one wall needs L and H. A sheet with no work at all reports
// areaWorkNeeded, while doors or an extra charge count as work without any size.
void TestDocumentsPricing::completeness_data() {
    QTest::addColumn<QStringList>("changes");
    QTest::addColumn<bool>("checkDimensions");
    QTest::addColumn<bool>("areaWorkNeeded");
    QTest::addColumn<QString>("missing"); // dimensions reported missing: L, W, H

    QTest::newRow("new sheet has no work") << QStringList{} << true << true << "";
    QTest::newRow("doors alone need no dimension") << QStringList{"13=3"} << true << false << "";
    QTest::newRow("extra charge alone") << QStringList{"22=40"} << true << false << "";
    QTest::newRow("walls and ceiling with coats and no size") << QStringList{"2=2"} << true << false << "LWH";
    QTest::newRow("walls and ceiling, full size")
        << QStringList{"9=-1", "4=12", "5=10", "6=8"} << true << false << "";
    QTest::newRow("ceiling only without width") << QStringList{"1=2", "2=2", "4=12"} << true << false << "W";
    QTest::newRow("walls only with a border needs no height")
        << QStringList{"1=1", "19=-1"} << true << false << "LW";
    QTest::newRow("walls only with wallpaper needs height")
        << QStringList{"1=1", "17=-1", "4=12", "5=10"} << true << false << "H";
    QTest::newRow("one wall needs length and height") << QStringList{"1=3", "12=-1"} << true << false << "LH";
    QTest::newRow("floor with wallpaper needs nothing") << QStringList{"1=4", "17=-1"} << true << false << "";
    QTest::newRow("floor with paint needs length and width")
        << QStringList{"1=4", "8=1"} << true << false << "LW";
    QTest::newRow("no surface chosen") << QStringList{"1=-1", "2=2"} << true << false << "";
    // When checkDimensions is false, no dimension is reported even though a ceiling with coats and
    // no size would otherwise need L and W.
    QTest::newRow("dimensions unchecked off the sheet page")
        << QStringList{"1=2", "2=2"} << false << false << "";
}

void TestDocumentsPricing::completeness() {
    QFETCH(QStringList, changes);
    QFETCH(bool, checkDimensions);
    QFETCH(bool, areaWorkNeeded);
    QFETCH(QString, missing);
    const TrecWorkSheetCompleteness c =
        fWorkSheetCompleteness(fSheetFromTexts(QStringLiteral("Room"), changes), checkDimensions);
    QCOMPARE(c.areaWorkNeeded, areaWorkNeeded);
    // The needed flags are joined into text in the fixed L, W, H order, so a row's missing text
    // must list them in that order too.
    QString reported;
    if (c.lengthNeeded)
        reported += QLatin1Char('L');
    if (c.widthNeeded)
        reported += QLatin1Char('W');
    if (c.heightNeeded)
        reported += QLatin1Char('H');
    QCOMPARE(reported, missing);
    // fWorkSheetComplete must be true exactly when the sheet has work and no dimension is reported
    // missing, so it agrees with the detailed result above.
    QCOMPARE(fWorkSheetComplete(fSheetFromTexts(QStringLiteral("Room"), changes), checkDimensions),
             !areaWorkNeeded && missing.isEmpty());
}

PAINTER_CORE_TEST_MAIN(TestDocumentsPricing)
#include "tst_documents_pricing.moc"
