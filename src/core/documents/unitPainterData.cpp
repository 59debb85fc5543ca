/*
 * Derives a work sheet's surface figures from its dimensions, prices a sheet from labour and
 * material tables, and decides whether a sheet holds enough work and dimensions to be saved.
 * fAreaFigures is the shared measure: fPriceWorkSheet and the paint order both call it after
 * pCheckWorkSheetRanges has rejected impossible values, so price and paint see the same square and
 * running feet. Area products and sums are checked for 64-bit overflow and raise EConvertError.
 * fWorkSheetCompleteness reads only the sheet, never the prices.
 */
#include "unitPainterData.h"

#include "unitDataEncoding.h"
#include "unitErrors.h"

#include <QLocale>

namespace {
// Dimensions read from a stored sheet are not capped as the editor caps them.
qint64 checkedTimes(qint64 a, qint64 b) {
    qint64 product = 0;
    // Throws with both factors in the message rather than return a wrapped area.
    if (__builtin_mul_overflow(a, b, &product))
        throw EConvertError(
            QStringLiteral("The dimensions of a work sheet are beyond any area: %1 by %2").arg(a).arg(b));
    return product;
}
} // namespace

TrecAreaFigures fAreaFigures(int areaWorkOn, qint64 length, qint64 width, qint64 height) {
    // The perimeter is worked out before the area choice, for every case; 12 by 10 gives 44
    // running feet.
    const qint64 perimeter = checkedTimes(2, length + width);
    TrecAreaFigures area;
    area.lnft = perimeter;
    // Worked for 12 × 10 × 8: "walls and ceiling" gives walls 352, ceiling 120, sqft 472 and lnft
    // 44. "Walls only" drops the ceiling for 352, and "ceiling only" gives 120 with lnft still 44.
    switch (areaWorkOn) {
    case 0: // walls and ceiling
        area.walls = checkedTimes(perimeter, height);
        area.ceiling = checkedTimes(length, width);
        break;
    case 1: // walls only
        area.walls = checkedTimes(perimeter, height);
        break;
    case 2: // ceiling only
        area.ceiling = checkedTimes(length, width);
        break;
    case 3: // one wall
        // One wall is its length times the height, and its running feet are that length, not a
        // perimeter.
        area.walls = checkedTimes(length, height);
        area.lnft = length;
        break;
    case 4: // floor only
        area.floor = checkedTimes(length, width);
        break;
    default:
        // Any other value, such as -1 for none selected, yields all zeros, so nothing is priced or
        // painted.
        return {};
    }
    // Only one of ceiling and floor is ever set.
    if (__builtin_add_overflow(area.walls, area.ceiling + area.floor, &area.sqft))
        throw EConvertError(
            QStringLiteral("The dimensions of a work sheet are beyond any area: %1 sq ft of walls")
                .arg(area.walls));
    return area;
}

double fExtraChargeValue(const QString& text) {
    return text.isEmpty() ? 0 : fReadDecimal(text);
}

double fWorkSheetTotalValue(const TrecWorkSheet& sheet) {
    const QString& text = sheet[wsAreaTotal];
    if (text.isEmpty())
        return 0;
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok)
        throw EConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(text));
    return value;
}

QString fWorkSheetTotalText(double total) {
    return fRealToText(total);
}

void pCheckWorkSheetRanges(const TrecWorkSheet& sheet) {
    struct TrecRange {
        int position;
        const char* what;
        int least;
    };
    // Only lower limits are checked here, with no upper limits, which is why the area arithmetic
    // checks for overflow itself.
    static constexpr TrecRange kRanges[] = {
        {wsPaintsCoats, "paint coats", 0},
        {wsTrimCoats, "trim coats", 0},
        {wsAreaLength, "area length", 0},
        {wsAreaWidth, "area width", 0},
        {wsAreaHeight, "area height", 0},
        {wsAreaMultiplier, "area multiplier", 1},
        {wsNumOfDoors, "number of doors", 0},
        {wsNumOfDoorFrmTrm, "number of door frames", 0},
        {wsNumOfWindowFrmTrm, "number of window frames", 0},
        {wsNumOfClosets, "number of closets", 0},
    };
    for (const TrecRange& range : kRanges) {
        const int value = sheet.fInteger(range.position);
        if (value < range.least)
            throw EConvertError(
                QStringLiteral("%1 is out of range for the %2 of work sheet \"%3\" (%4 or more)")
                    .arg(value)
                    .arg(QLatin1String(range.what), sheet.strWorkSheetName)
                    .arg(range.least));
    }
}

TrecWorkSheetAmounts fPriceWorkSheet(const TrecWorkSheet& sheet, int discountPercent,
                                     const TPriceTable& laborPrices, const TPriceTable& materialPrices) {
    pCheckWorkSheetRanges(sheet);
    TrecWorkSheetAmounts a;
    const bool interior = sheet.fInteger(wsIntExt) == 0;
    a.area = fAreaFigures(sheet.fInteger(wsAreaWorkOn), sheet.fInteger(wsAreaLength),
                          sheet.fInteger(wsAreaWidth), sheet.fInteger(wsAreaHeight));
    const double sqft = double(a.area.sqft);
    const double lnft = double(a.area.lnft);

    // Interior uses the first item of each pair, exterior the second.
    auto item = [interior](int interiorItem) { return interior ? interiorItem : interiorItem + 1; };
    auto add = [&](double quantity, int itemNumber) {
        a.rawLabor += quantity * laborPrices[std::size_t(itemNumber)];
        a.rawMaterial += quantity * materialPrices[std::size_t(itemNumber)];
    };
    // Coats multiply the priced area, in this order, so the sums match the price sheet's own figures.
    auto addCoats = [&](int coats, double quantity, int itemNumber) {
        a.rawLabor += coats * (quantity * laborPrices[std::size_t(itemNumber)]);
        a.rawMaterial += coats * (quantity * materialPrices[std::size_t(itemNumber)]);
    };

    // Paint coats multiply the whole square footage and trim coats the running feet, so 0 coats
    // prices no paint or trim.
    addCoats(sheet.fInteger(wsPaintsCoats), sqft, item(1));
    addCoats(sheet.fInteger(wsTrimCoats), lnft, item(3));
    // Prime 2 uses items 5/6 and prime 1 uses items 7/8, both over the whole square footage; the
    // spot-prime percent plays no part in the price.
    const int prime = sheet.fInteger(wsPrime);
    if (prime == 2)
        add(sqft, item(5));
    else if (prime == 1)
        add(sqft, item(7));
    if (sheet.fFlag(wsWash))
        add(sqft, item(9));
    if (sheet.fFlag(wsSand))
        add(sqft, item(11));
    if (sheet.fFlag(wsCaulk))
        add(sqft, item(13));
    if (sheet.fFlag(wsMask))
        add(sqft, item(15));
    // Counted items are priced per piece, the count itself being the quantity.
    add(sheet.fInteger(wsNumOfDoors), item(17));
    add(sheet.fInteger(wsNumOfDoorFrmTrm), item(19));
    add(sheet.fInteger(wsNumOfWindowFrmTrm), item(21));
    // Closets and wallpaper are interior work; an exterior sheet from elsewhere may still hold them.
    if (interior) {
        // Items 23 to 27 are fixed numbers, not pairs, since they are priced only inside.
        add(sheet.fInteger(wsNumOfClosets), 23);
        if (sheet.fFlag(wsHngWallpaper))
            add(sqft, 24);
        if (sheet.fFlag(wsRmvWallpaper))
            add(sqft, 25);
        if (sheet.fFlag(wsHngBoarder))
            add(lnft, 26);
        if (sheet.fFlag(wsRmvBorder))
            add(lnft, 27);
    }
    a.rawLabor += fExtraChargeValue(sheet[wsExtraChargesLabor]);
    a.rawMaterial += fExtraChargeValue(sheet[wsExtraChargesMaterial]);

    // The discount is taken from one area; the multiplier then repeats the discounted area.
    const int multiplier = sheet.fInteger(wsAreaMultiplier);
    // Worked example: a discount of 10 on raw labour of 200 gives a discount of 20. With
    // multiplier 3, net labour is 180 × 3 = 540, while laborDiscount keeps the one-area 20.
    a.laborDiscount = discountPercent / 100.0 * a.rawLabor;
    a.materialDiscount = discountPercent / 100.0 * a.rawMaterial;
    a.netLabor = (a.rawLabor - a.laborDiscount) * multiplier;
    a.netMaterial = (a.rawMaterial - a.materialDiscount) * multiplier;
    return a;
}

TrecWorkSheetCompleteness fWorkSheetCompleteness(const TrecWorkSheet& sheet, bool checkDimensions) {
    // Any prime, preparation or coat counts as surface work, which asks for dimensions under every
    // area choice.
    const bool surface = sheet.fInteger(wsPrime) > 0 || sheet.fFlag(wsWash) || sheet.fFlag(wsSand) ||
                         sheet.fFlag(wsCaulk) || sheet.fFlag(wsMask) || sheet.fInteger(wsPaintsCoats) > 0 ||
                         sheet.fInteger(wsTrimCoats) > 0;
    const bool wallpaper = sheet.fFlag(wsHngWallpaper) || sheet.fFlag(wsRmvWallpaper);
    const bool border = sheet.fFlag(wsHngBoarder) || sheet.fFlag(wsRmvBorder);
    const bool counted = sheet.fInteger(wsNumOfDoors) > 0 || sheet.fInteger(wsNumOfDoorFrmTrm) > 0 ||
                         sheet.fInteger(wsNumOfWindowFrmTrm) > 0 || sheet.fInteger(wsNumOfClosets) > 0;
    const bool extras = !sheet[wsExtraChargesLabor].isEmpty() || !sheet[wsExtraChargesMaterial].isEmpty();

    TrecWorkSheetCompleteness result;
    // areaWorkNeeded is set only when no kind of work at all is chosen; extra charges alone are
    // enough to clear it.
    result.areaWorkNeeded = !(surface || wallpaper || border || counted || extras);
    if (!checkDimensions)
        return result;

    bool needLength = false;
    bool needWidth = false;
    bool needHeight = false;
    // Border needs the length, and the width where there is a perimeter, but never the height.
    // Floor only asks for its length and width just for surface work.
    switch (sheet.fInteger(wsAreaWorkOn)) {
    case 0:
    case 1:
        needLength = needWidth = surface || wallpaper || border;
        needHeight = surface || wallpaper;
        break;
    case 2:
        needLength = needWidth = surface || wallpaper || border;
        break;
    case 3:
        needLength = surface || wallpaper || border;
        needHeight = surface || wallpaper;
        break;
    case 4:
        needLength = needWidth = surface;
        break;
    default: // none selected
        break;
    }
    // A dimension is asked for only when it is needed and still 0.
    result.lengthNeeded = needLength && sheet.fInteger(wsAreaLength) == 0;
    result.widthNeeded = needWidth && sheet.fInteger(wsAreaWidth) == 0;
    result.heightNeeded = needHeight && sheet.fInteger(wsAreaHeight) == 0;
    return result;
}

bool fWorkSheetComplete(const TrecWorkSheet& sheet, bool checkDimensions) {
    return fWorkSheetCompleteness(sheet, checkDimensions).complete();
}
