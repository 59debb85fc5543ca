#pragma once
// How much paint, primer and wallpaper a job needs, from the figures its work sheets already hold:
// per work sheet (shown on the work sheet page, never stored) and for the whole job (the paint order,
// with the waste allowance, rounded up to what a store sells).

#include "unitRecords.h"

#include <QList>
#include <QString>
#include <array>

// ---------------------------------------------------------------------------------------------
// Settings

enum TPaintSetting : int {
    psWallCoverage = 0, // square feet per gallon of interior wall paint
    psCeilingCoverage,  // square feet per gallon of ceiling paint
    psExteriorCoverage, // square feet per gallon of exterior paint
    psFloorCoverage,    // square feet per gallon of floor paint
    psPrimerCoverage,   // square feet per gallon of primer
    psTrimCoverage,     // running feet per gallon of trim paint
    psSpotPrimePercent, // share of the surface a spot prime covers
    psWastePercent,     // waste allowance added to the job's order
    psWallpaperRoll,    // usable square feet per wallpaper roll
    psBorderSpool,      // feet per border spool
};
constexpr int kPaintSettingCount = psBorderSpool + 1;

struct TrecPaintSettingInfo {
    const char* column; // of tblPaintOrderSettings
    const char* caption;
    const char* unit; // as shown after the value
    int defaultValue;
    int least;
    int most;
};
const TrecPaintSettingInfo& fPaintSettingInfo(int setting);

struct TrecPaintOrderSettings {
    std::array<int, kPaintSettingCount> values{};
    int operator[](int setting) const { return values.at(std::size_t(setting)); }
    int& operator[](int setting) { return values.at(std::size_t(setting)); }
    bool operator==(const TrecPaintOrderSettings&) const = default;
};
TrecPaintOrderSettings fDefaultPaintOrderSettings();
// The settings' columns of tblPaintOrderSettings, in setting order.
QStringList fPaintSettingColumns();

// The first setting outside its limits, or -1. A coverage of 0 would divide by zero.
int fPaintSettingOutOfRange(const TrecPaintOrderSettings& settings);
// EConvertError naming the setting and its limits.
void pCheckPaintOrderSettings(const TrecPaintOrderSettings& settings);

// ---------------------------------------------------------------------------------------------
// Products

enum TPaintProduct : int {
    ppInteriorWallPaint = 0,
    ppCeilingPaint,
    ppInteriorTrimPaint,
    ppInteriorPrimer,
    ppFloorPaint,
    ppExteriorPaint,
    ppExteriorTrimPaint,
    ppExteriorPrimer,
    ppWallpaper,
    ppBorder,
};
constexpr int kPaintProductCount = ppBorder + 1;

enum class TPaintUnit { Gallon, Roll, Spool };

struct TrecPaintProductInfo {
    const char* name;
    TPaintUnit unit;
    int coverageSetting; // the setting that divides the product's surface
};
const TrecPaintProductInfo& fPaintProductInfo(int product);

// What each product must cover, in hundredths of a square foot (running foot for trim and border)
// times coats, so that sums over sheets and the spot-prime share stay exact.
using TPaintNeeds = std::array<qint64, kPaintProductCount>;

// One sheet: walls, ceiling and floor apart by "Area Work On"; exterior surfaces take exterior paint;
// coats and trim coats; the primer over the whole surface or its spot-prime share; hung wallpaper
// and border on interior sheets; all times the sheet's multiplier. Missing dimensions give nothing.
// EConvertError for a value that is no integer, or out of range.
TPaintNeeds fWorkSheetPaintNeeds(const TrecWorkSheet& sheet, const TrecPaintOrderSettings& settings);

// A need in the product's unit (gallons, rolls, spools), not rounded.
double fPaintQuantity(int product, qint64 need, const TrecPaintOrderSettings& settings);
// "2.01 gal", "14.08 rolls", "1.00 spools": a figure with decimals reads in the plural.
QString fPaintQuantityText(int product, double quantity);
// What the work sheet page shows: "Interior wall paint: 2.01 gal", one line per product needed.
QStringList fWorkSheetPaintLines(const TrecWorkSheet& sheet, const TrecPaintOrderSettings& settings);

// ---------------------------------------------------------------------------------------------
// The job's order

struct TrecPaintOrderRow {
    int product = 0;
    qint64 need = 0;       // summed over the sheets, as fWorkSheetPaintNeeds
    double quantity = 0;   // in the product's unit
    double withWaste = 0;  // plus the waste allowance
    qint64 orderUnits = 0; // rounded up: quarts of paint and primer, whole rolls and spools
    QString name;          // "Interior wall paint"
    QString coverageText;  // "350 sq ft per gal"
    QString quantityText;  // "2.01 gal"
    QString withWasteText; // "2.21 gal"
    QString orderText;     // "2 gal 1 qt", "15 rolls"
};

// One row per product the sheets need, in product order; none when nothing is needed.
QList<TrecPaintOrderRow> fPaintOrder(const QList<TrecWorkSheet>& sheets,
                                     const TrecPaintOrderSettings& settings);
// "3 gal 1 qt", "2 gal", "1 qt".
QString fGallonsAndQuarts(qint64 quarts);

// The lines printed with the order and shown in its window.
// "Estimate 512, dated 12/13/2026"
QString fPaintOrderDocumentLine(const QString& kind, int number, const QString& date);
// The customer's name, company, address and city as one line, leaving out what is empty.
QString fPaintOrderCustomerLine(const TrecInvHeader& header);
// "Waste allowance 10 %. Spot prime covers 20 % of the surface."
QString fPaintOrderSettingsLine(const TrecPaintOrderSettings& settings);
// What the order leaves out.
QString fPaintOrderNote();

// The order as CSV for a spreadsheet: product, needed, with waste, unit, order, and the order in
// gallons, quarts or pieces.
QByteArray fPaintOrderCsv(const QList<TrecPaintOrderRow>& rows);
