#pragma once
// Painter work sheets: area figures, labour and material pricing from the document's price
// tables, and when a sheet is complete enough to be saved.

#include "unitRecords.h"

// The surfaces "Area Work On" takes, walls, ceiling and floor apart (they take different paints), and
// their sum as priced. EConvertError where the dimensions are beyond 64 bits.
struct TrecAreaFigures {
    qint64 walls = 0;
    qint64 ceiling = 0;
    qint64 floor = 0;
    qint64 sqft = 0; // square feet; 64 bits, as 100,000 by 100,000 feet does not fit 32
    qint64 lnft = 0; // running feet
};
TrecAreaFigures fAreaFigures(int areaWorkOn, qint64 length, qint64 width, qint64 height);

// The values of a sheet that no work can have: negative dimensions, coats or counts, or a multiplier
// below 1. EConvertError naming the value and the sheet.
void pCheckWorkSheetRanges(const TrecWorkSheet& sheet);

struct TrecWorkSheetAmounts {
    TrecAreaFigures area;
    double rawLabor = 0;
    double rawMaterial = 0;
    double laborDiscount = 0; // of one area, before the multiplier
    double materialDiscount = 0;
    double netLabor = 0; // after discount and multiplier
    double netMaterial = 0;
    double total() const { return netLabor + netMaterial; }
};

// Prices one sheet. EConvertError for a non-integer value, a value out of range, or an extra charge
// that is no number.
TrecWorkSheetAmounts fPriceWorkSheet(const TrecWorkSheet& sheet, int discountPercent,
                                     const TPriceTable& laborPrices, const TPriceTable& materialPrices);

// An extra charge as typed (digits and one decimal separator of the locale); empty is 0.
// EConvertError otherwise.
double fExtraChargeValue(const QString& text);
// The computed sheet total of position 25 as a number (0 when not computed yet).
double fWorkSheetTotalValue(const TrecWorkSheet& sheet);
// The full-precision text form of a sheet total.
QString fWorkSheetTotalText(double total);

struct TrecWorkSheetCompleteness {
    bool areaWorkNeeded = false; // no work at all
    bool lengthNeeded = false;   // a required dimension is 0
    bool widthNeeded = false;
    bool heightNeeded = false;
    bool dimensionsNeeded() const { return lengthNeeded || widthNeeded || heightNeeded; }
    bool complete() const { return !areaWorkNeeded && !dimensionsNeeded(); }
};
// areaWorkOn -1 stands for "none selected". The dimension rule applies only when asked, as the
// editor checks dimensions only on the work sheet page.
TrecWorkSheetCompleteness fWorkSheetCompleteness(const TrecWorkSheet& sheet, bool checkDimensions = true);
bool fWorkSheetComplete(const TrecWorkSheet& sheet, bool checkDimensions = true);
