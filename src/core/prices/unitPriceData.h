#pragma once
// The painter price sheet: the labour and material price of each fixed price item, either of the
// general sheet (tblPrices, which new documents start from) or of one saved document's own copy
// (tblSavedPrices).

#include <QList>
#include <QString>

struct TrecPriceItem {
    int intPrcItemNumID = 0;
    QString strPrcItemName;
    double dbLbrPrc = 0;
    double dbMatPrc = 0;
    // The prices as SQLite renders the stored reals as text (22 reads "22.0").
    QString strLbrPrcText;
    QString strMatPrcText;
};

// The last rows of the general sheet are closets and wallpaper work, which the painter work sheet
// of this product does not offer; the sheet never shows them.
constexpr int kPriceRowsNotShown = 5;

// The rows of the price sheet in table order, without the last kPriceRowsNotShown. With
// savedPrices, the prices of the document numbered invNumber replace those of the general sheet
// item by item; items the document has no row for keep the general prices. Names always come
// from the general sheet.
QList<TrecPriceItem> fQueryPriceList(bool savedPrices, int invNumber);

// Stores the two prices of one item, in the general sheet or in the document's own rows. A
// document without saved rows for the item is left without them.
void pSavePriceItem(int item, double laborPrice, double materialPrice, bool savedPrices, int invNumber);
// The same for the general sheet, with the item's production rate (hundredths of a unit an hour), in
// one transaction; then the rate is the one documents work with. EConvertError for a rate outside its
// limits, before anything is written.
void pSavePriceItemAndRate(int item, double laborPrice, double materialPrice, qint64 rate);

// A price as the user typed it, read with the decimal separator of the locale. False for a text
// that is no number, a negative number, or one with digit-group separators (which a typed price
// never holds, and which would turn "1,5" into 15).
bool fReadPrice(const QString& text, double& price);
// The stored price text as the edit field shows it: SQLite's rendering with the locale's decimal
// separator, so it reads back as the same number.
QString fPriceForEdit(const QString& storedText);
