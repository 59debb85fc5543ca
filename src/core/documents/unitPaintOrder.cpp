/*
 * Turns a work sheet's area figures into what each paint product must cover, and sums those over a
 * job into rows a store can fill. Two tables give each setting's limits and default, and each
 * product's unit and coverage setting. They are indexed by the TPaintSetting and TPaintProduct
 * values, so their row order must follow those enums. fWorkSheetPaintNeeds yields whole-number
 * needs in hundredths, and fPaintQuantity divides them by coverage for display. fPaintOrder adds
 * the waste allowance and rounds up once, to quarts, rolls or spools. Every product and sum goes
 * through checked arithmetic, so an oversized sheet raises EConvertError instead of wrapping.
 */
#include "unitPaintOrder.h"

#include "unitCsv.h"
#include "unitErrors.h"
#include "unitPainterData.h"

#include <QLocale>

namespace {
// Indexed by TPaintSetting. Each row holds the stored column, the caption, the unit text, the
// default, and the inclusive least and most that fPaintSettingOutOfRange enforces. Every coverage
// has a least of 1, which keeps the divisions in fPaintQuantity and fPaintOrder away from zero;
// only the waste percentage may be 0.
const TrecPaintSettingInfo kSettings[kPaintSettingCount] = {
    {"intWallCoverage", "Interior wall paint", "sq ft per gal", 350, 1, 2000},
    {"intCeilingCoverage", "Ceiling paint", "sq ft per gal", 350, 1, 2000},
    {"intExteriorCoverage", "Exterior paint", "sq ft per gal", 300, 1, 2000},
    {"intFloorCoverage", "Floor paint", "sq ft per gal", 300, 1, 2000},
    {"intPrimerCoverage", "Primer", "sq ft per gal", 250, 1, 2000},
    {"intTrimCoverage", "Trim paint", "ft per gal", 400, 1, 5000},
    {"intSpotPrimePercent", "Spot prime covers", "% of the surface", 20, 1, 100},
    {"intWastePercent", "Waste allowance", "%", 10, 0, 100},
    {"intWallpaperRoll", "Wallpaper roll", "usable sq ft", 25, 1, 500},
    {"intBorderSpool", "Border spool", "ft", 15, 1, 500},
};

// Indexed by TPaintProduct. Interior and exterior trim share psTrimCoverage and both primers share
// psPrimerCoverage, so only their needs tell them apart.
const TrecPaintProductInfo kProducts[kPaintProductCount] = {
    {"Interior wall paint", TPaintUnit::Gallon, psWallCoverage},
    {"Ceiling paint", TPaintUnit::Gallon, psCeilingCoverage},
    {"Interior trim paint", TPaintUnit::Gallon, psTrimCoverage},
    {"Interior primer", TPaintUnit::Gallon, psPrimerCoverage},
    {"Floor paint", TPaintUnit::Gallon, psFloorCoverage},
    {"Exterior paint", TPaintUnit::Gallon, psExteriorCoverage},
    {"Exterior trim paint", TPaintUnit::Gallon, psTrimCoverage},
    {"Exterior primer", TPaintUnit::Gallon, psPrimerCoverage},
    {"Wallpaper", TPaintUnit::Roll, psWallpaperRoll},
    {"Wallpaper border", TPaintUnit::Spool, psBorderSpool},
};

// Needs are counted in hundredths, so that a percentage of a whole number of feet stays whole.
constexpr qint64 kHundredths = 100;

// Sheets from elsewhere may hold dimensions no job has; their products must not wrap around.
qint64 times(qint64 a, qint64 b) {
    qint64 product = 0;
    // __builtin_mul_overflow returns true when the product does not fit; the throw keeps the
    // wrapped value from ever being used.
    if (__builtin_mul_overflow(a, b, &product))
        throw EConvertError(QStringLiteral("The paint order is too large to work out: a work sheet holds "
                                           "dimensions, coats or a multiplier beyond any job."));
    return product;
}

qint64 plus(qint64 a, qint64 b) {
    qint64 sum = 0;
    // Every running total goes through this, so a job of many large sheets also fails with an
    // error instead of going negative.
    if (__builtin_add_overflow(a, b, &sum))
        throw EConvertError(QStringLiteral("The paint order is too large to work out."));
    return sum;
}

qint64 ceilDiv(qint64 numerator, qint64 denominator) {
    // Rounds up for positive operands: 12068 over 1000 gives 12 plus 1 for the remainder, so 13,
    // while an exact 12000 over 1000 stays 12. The numerators here come from range-checked,
    // non-negative needs, and the denominators from coverages of at least 1.
    return numerator / denominator + (numerator % denominator != 0 ? 1 : 0);
}

const char* unitText(TPaintUnit unit) {
    switch (unit) {
    case TPaintUnit::Gallon:
        return "gal";
    case TPaintUnit::Roll:
        return "rolls";
    case TPaintUnit::Spool:
        return "spools";
    }
    return "";
}

// Gallon products take the unit text of their coverage setting, so trim reads "400 ft per gal"
// while walls read "350 sq ft per gal". Rolls and spools get fixed wording instead of the
// settings' own "usable sq ft" and "ft".
QString coverageText(int product, const TrecPaintOrderSettings& settings) {
    const TrecPaintProductInfo& info = fPaintProductInfo(product);
    const int value = settings[info.coverageSetting];
    switch (info.unit) {
    case TPaintUnit::Gallon:
        return QStringLiteral("%1 %2").arg(value).arg(
            QLatin1String(fPaintSettingInfo(info.coverageSetting).unit));
    case TPaintUnit::Roll:
        return QStringLiteral("%1 sq ft per roll").arg(value);
    case TPaintUnit::Spool:
        return QStringLiteral("%1 ft per spool").arg(value);
    }
    return {};
}

QString countText(qint64 count, const char* one, const char* many) {
    // The singular is picked only for exactly 1, so 0 reads "0 rolls"; the count is grouped by the
    // current locale.
    return QStringLiteral("%1 %2").arg(QLocale().toString(count), QLatin1String(count == 1 ? one : many));
}
} // namespace

// There is no bounds check: setting must be a TPaintSetting value from 0 to kPaintSettingCount -
// 1.
const TrecPaintSettingInfo& fPaintSettingInfo(int setting) {
    return kSettings[setting];
}

// There is no bounds check: product must be a TPaintProduct value from 0 to kPaintProductCount -
// 1.
const TrecPaintProductInfo& fPaintProductInfo(int product) {
    return kProducts[product];
}

TrecPaintOrderSettings fDefaultPaintOrderSettings() {
    TrecPaintOrderSettings settings;
    // Every default lies inside its limits, so the result passes pCheckPaintOrderSettings.
    for (int s = 0; s < kPaintSettingCount; ++s)
        settings[s] = kSettings[s].defaultValue;
    return settings;
}

QStringList fPaintSettingColumns() {
    QStringList columns;
    for (const TrecPaintSettingInfo& info : kSettings)
        columns << QLatin1String(info.column);
    return columns;
}

int fPaintSettingOutOfRange(const TrecPaintOrderSettings& settings) {
    // Settings are checked in setting order and only the first failure is reported, so a set with
    // several bad values names the lowest-numbered one.
    for (int s = 0; s < kPaintSettingCount; ++s)
        if (settings[s] < kSettings[s].least || settings[s] > kSettings[s].most)
            return s;
    return -1;
}

void pCheckPaintOrderSettings(const TrecPaintOrderSettings& settings) {
    const int s = fPaintSettingOutOfRange(settings);
    if (s < 0)
        return;
    const TrecPaintSettingInfo& info = kSettings[s];
    // For example, a waste allowance of 150 gives "150 is out of range for the paint order setting
    // "Waste allowance" (0 to 100 %)".
    throw EConvertError(QStringLiteral("%1 is out of range for the paint order setting \"%2\" (%3 to %4 %5)")
                            .arg(settings[s])
                            .arg(QLatin1String(info.caption))
                            .arg(info.least)
                            .arg(info.most)
                            .arg(QLatin1String(info.unit)));
}

TPaintNeeds fWorkSheetPaintNeeds(const TrecWorkSheet& sheet, const TrecPaintOrderSettings& settings) {
    // The range checks come first. They reject negative dimensions and coats and a multiplier
    // below 1, so every need below is zero or positive and the later rounding up holds.
    pCheckWorkSheetRanges(sheet);
    pCheckPaintOrderSettings(settings);
    TPaintNeeds needs{};
    // Any wsIntExt value other than 0 counts as exterior.
    const bool interior = sheet.fInteger(wsIntExt) == 0;
    // The same surfaces as the price, walls, ceiling and floor apart: they take different paints.
    const TrecAreaFigures area = fAreaFigures(sheet.fInteger(wsAreaWorkOn), sheet.fInteger(wsAreaLength),
                                              sheet.fInteger(wsAreaWidth), sheet.fInteger(wsAreaHeight));
    const qint64 walls = area.walls;
    const qint64 ceiling = area.ceiling;
    const qint64 floor = area.floor;
    const qint64 sqft = area.sqft;
    const qint64 lnft = area.lnft;
    const qint64 multiplier = sheet.fInteger(wsAreaMultiplier);
    // scale turns square feet into hundredths and repeats the area multiplier. For example,
    // multiplier 3 gives 300, so 352 sq ft of walls at 2 coats becomes 211200.
    const qint64 scale = times(kHundredths, multiplier);
    const qint64 coats = sheet.fInteger(wsPaintsCoats);
    // Each product's need is a running sum, because outside both walls and ceiling land on
    // ppExteriorPaint.
    auto add = [&needs](int product, qint64 amount) { needs[product] = plus(needs[product], amount); };

    // Outside, walls and soffits take the same exterior paint.
    add(interior ? ppInteriorWallPaint : ppExteriorPaint, times(times(coats, walls), scale));
    add(interior ? ppCeilingPaint : ppExteriorPaint, times(times(coats, ceiling), scale));
    // Floor paint is added for interior and exterior sheets alike; only "floor only" gives a floor
    // area.
    add(ppFloorPaint, times(times(coats, floor), scale));
    // Trim is measured along the running feet and takes the trim coats, not the paint coats.
    add(interior ? ppInteriorTrimPaint : ppExteriorTrimPaint,
        times(times(sheet.fInteger(wsTrimCoats), lnft), scale));
    const int primer = interior ? ppInteriorPrimer : ppExteriorPrimer;
    // Primer goes on once, not once per coat: 2 covers the whole surface, 1 covers its spot-prime
    // share, and any other value adds nothing.
    switch (sheet.fInteger(wsPrime)) {
    case 2:
        add(primer, times(sqft, scale));
        break;
    case 1:
        // sqft times the percent is already the share in hundredths: 400 sq ft at 20 % gives 8000,
        // that is 80 sq ft. That is why kHundredths is left out here and only the multiplier is
        // applied.
        add(primer, times(times(sqft, settings[psSpotPrimePercent]), multiplier));
        break;
    default:
        break;
    }
    // Wallpaper is interior work, priced over the sheet's whole surface and its running feet.
    if (interior) {
        // Neither wallpaper nor border takes coats. Wallpaper is one layer over the whole square
        // footage, and border one layer along the running feet.
        if (sheet.fFlag(wsHngWallpaper))
            add(ppWallpaper, times(sqft, scale));
        if (sheet.fFlag(wsHngBoarder))
            add(ppBorder, times(lnft, scale));
    }
    return needs;
}

double fPaintQuantity(int product, qint64 need, const TrecPaintOrderSettings& settings) {
    // Divides hundredths by hundredths times coverage: a need of 96000 at 350 sq ft per gal gives
    // 96000 / 35000, about 2.74 gal. No waste is added here.
    return double(need) / (double(kHundredths) * settings[fPaintProductInfo(product).coverageSetting]);
}

QString fPaintQuantityText(int product, double quantity) {
    // Always written with two decimals and the current locale's separators, then the short unit
    // from unitText.
    return QLocale().toString(quantity, 'f', 2) + QLatin1Char(' ') +
           QLatin1String(unitText(fPaintProductInfo(product).unit));
}

QStringList fWorkSheetPaintLines(const TrecWorkSheet& sheet, const TrecPaintOrderSettings& settings) {
    // Goes through fWorkSheetPaintNeeds, so its range and settings errors surface here too.
    const TPaintNeeds needs = fWorkSheetPaintNeeds(sheet, settings);
    QStringList lines;
    // Products with a zero need are left out, and the lines follow product order.
    for (int p = 0; p < kPaintProductCount; ++p)
        if (needs[p] > 0)
            lines << QLatin1String(fPaintProductInfo(p).name) + QStringLiteral(": ") +
                         fPaintQuantityText(p, fPaintQuantity(p, needs[p], settings));
    return lines;
}

QString fGallonsAndQuarts(qint64 quarts) {
    const QString gallons = QLocale().toString(quarts / 4);
    const qint64 rest = quarts % 4;
    // Below 4 quarts no gallons are shown, so 3 gives "3 qt" and 0 gives "0 qt". 8 gives "2 gal"
    // and 13 gives "3 gal 1 qt".
    if (quarts < 4)
        return QStringLiteral("%1 qt").arg(rest);
    if (rest == 0)
        return QStringLiteral("%1 gal").arg(gallons);
    return QStringLiteral("%1 gal %2 qt").arg(gallons).arg(rest);
}

QList<TrecPaintOrderRow> fPaintOrder(const QList<TrecWorkSheet>& sheets,
                                     const TrecPaintOrderSettings& settings) {
    // Settings are checked even when sheets is empty, so bad settings raise an error before any
    // row is built.
    pCheckPaintOrderSettings(settings);
    TPaintNeeds total{};
    for (const TrecWorkSheet& sheet : sheets) {
        // Totals are summed in hundredths, so no per-sheet rounding enters the order.
        const TPaintNeeds needs = fWorkSheetPaintNeeds(sheet, settings);
        for (int p = 0; p < kPaintProductCount; ++p)
            total[p] = plus(total[p], needs[p]);
    }
    // The waste allowance as a factor over 100: 10 % gives 110.
    const qint64 withWastePercent = 100 + settings[psWastePercent];
    QList<TrecPaintOrderRow> rows;
    for (int p = 0; p < kPaintProductCount; ++p) {
        if (total[p] == 0)
            continue;
        const TrecPaintProductInfo& info = fPaintProductInfo(p);
        const qint64 coverage = settings[info.coverageSetting];
        // need × (100 + waste) / 100 over hundredths × coverage, rounded up once, in whole numbers: a
        // quantity that comes out even is never pushed to the next quart by a rounding error.
        const qint64 wasted = times(total[p], withWastePercent);
        // At most 10000 × 5000 and at least 10000, since every coverage lies between 1 and 5000.
        const qint64 perUnit = kHundredths * 100 * coverage;
        TrecPaintOrderRow row;
        row.product = p;
        row.need = total[p];
        row.quantity = fPaintQuantity(p, total[p], settings);
        // withWaste is only shown; orderUnits is rounded from the integer wasted, not from this
        // double.
        row.withWaste = double(wasted) / double(perUnit);
        row.name = QLatin1String(info.name);
        row.coverageText = coverageText(p, settings);
        row.quantityText = fPaintQuantityText(p, row.quantity);
        row.withWasteText = fPaintQuantityText(p, row.withWaste);
        switch (info.unit) {
        case TPaintUnit::Gallon:
            // Worked example: a need of 96000 at 350 with 10 % waste gives wasted 10560000 and
            // perUnit 3500000. Times 4 that is 42240000, and dividing by perUnit rounds up from
            // 12.07 to 13 quarts, "3 gal 1 qt".
            row.orderUnits = ceilDiv(times(wasted, 4), perUnit);
            row.orderText = fGallonsAndQuarts(row.orderUnits);
            break;
        case TPaintUnit::Roll:
            // Rolls and spools round up to whole pieces, so even 1 hundredth beyond a whole number
            // of rolls orders one more roll.
            row.orderUnits = ceilDiv(wasted, perUnit);
            row.orderText = countText(row.orderUnits, "roll", "rolls");
            break;
        case TPaintUnit::Spool:
            row.orderUnits = ceilDiv(wasted, perUnit);
            row.orderText = countText(row.orderUnits, "spool", "spools");
            break;
        }
        rows << row;
    }
    return rows;
}

QString fPaintOrderDocumentLine(const QString& kind, int number, const QString& date) {
    // The number is written with QString::number, without locale grouping, and the date part is
    // left off when the date is empty.
    QString line = kind + QLatin1Char(' ') + QString::number(number);
    if (!date.isEmpty())
        line += QStringLiteral(", dated ") + date;
    return line;
}

QString fPaintOrderCustomerLine(const TrecInvHeader& header) {
    QStringList parts;
    // Each part is trimmed before both the emptiness test and the join, so surrounding spaces
    // never show and a blank part leaves no doubled comma.
    for (const QString* part :
         {&header.strCustFullName, &header.strCustCmpnyName, &header.strCustAddress, &header.strCustCtyStZp})
        if (!part->trimmed().isEmpty())
            parts << part->trimmed();
    return parts.join(QStringLiteral(", "));
}

QString fPaintOrderSettingsLine(const TrecPaintOrderSettings& settings) {
    return QStringLiteral("Waste allowance %1 %. Spot prime covers %2 % of the surface.")
        .arg(settings[psWastePercent])
        .arg(settings[psSpotPrimePercent]);
}

QString fPaintOrderNote() {
    return QStringLiteral("Doors, door and window frames, closets, removed wallpaper and extra charges are "
                          "not included.");
}

QByteArray fPaintOrderCsv(const QList<TrecPaintOrderRow>& rows) {
    QList<QStringList> lines;
    lines << QStringList{QStringLiteral("Product"),       QStringLiteral("Coverage"),
                         QStringLiteral("Needed"),        QStringLiteral("With Waste"),
                         QStringLiteral("Unit"),          QStringLiteral("Order"),
                         QStringLiteral("Order Quantity")};
    for (const TrecPaintOrderRow& row : rows) {
        // The unit is looked up again from the row's product, so that product must be a valid
        // TPaintProduct.
        const TPaintUnit unit = fPaintProductInfo(row.product).unit;
        // Paint in gallons, a quart being 0.25; rolls and spools whole.
        const QString orderQuantity = unit == TPaintUnit::Gallon
                                          ? QString::number(row.orderUnits / 4.0, 'f', 2)
                                          : QString::number(row.orderUnits);
        // Needed and With Waste also use QString::number rather than the locale's formatting,
        // unlike quantityText. The Unit column holds the short unit, such as "gal".
        lines << QStringList{row.name,
                             row.coverageText,
                             QString::number(row.quantity, 'f', 2),
                             QString::number(row.withWaste, 'f', 2),
                             QLatin1String(unitText(unit)),
                             row.orderText,
                             orderQuantity};
    }
    return fCsvText(lines);
}
