#pragma once
// The colour schedule of the current document: for each work sheet and each surface the brand,
// product, colour name and code and the sheen used. It is kept beside the work sheets, saved and
// deleted with the document, and read back years later when the customer calls for a touch-up.
// Nothing of it enters a price or a total.

#include <QList>
#include <QString>
#include <QStringList>
#include <array>

class TDatabase;

enum TColourSurface : int { csfWalls = 0, csfCeiling = 1, csfTrim = 2, csfDoors = 3, csfOther = 4 };
constexpr int kColourSurfaceCount = 5;

// The longest text each field keeps.
constexpr int kColourBrandLimit = 30;
constexpr int kColourProductLimit = 40;
constexpr int kColourNameLimit = 40;
constexpr int kColourCodeLimit = 20;
constexpr int kColourSheenLimit = 20;

// What was used on one surface.
struct TrecColourEntry {
    QString strBrand;
    QString strProduct;
    QString strColourName;
    QString strColourCode;
    QString strSheen;

    bool fIsEmpty() const;
    bool operator==(const TrecColourEntry&) const = default;
};
using TSheetColours = std::array<TrecColourEntry, kColourSurfaceCount>;

// "Walls", "Ceiling", "Trim", "Doors", "Other", in surface order.
const QStringList& fColourSurfaceNames();
// The sheens offered in the editor; any other text may be typed.
const QStringList& fSheenNames();

// The colours of the current document, one entry per work sheet in sheet order. A sheet without an
// entry has none.
extern QList<TSheetColours> gSheetColours;
TSheetColours fSheetColours(int sheetIndex);
void pSetSheetColours(int sheetIndex, const TSheetColours& colours);
// The sheet at this index was removed: its colours go, those after it move up with their sheets.
void pRemoveSheetColours(int sheetIndex);
// Whether any of the first sheetCount sheets has a colour.
bool fHasColours(int sheetCount);

// EConvertError naming the sheet, surface and field whose text is over its limit.
void pCheckColours(const QList<TSheetColours>& colours, const QStringList& sheetNames);

// Whether a work order prints each sheet's colours under its description (for the crew); chosen for
// the print, not stored, and off for every document loaded.
extern bool gPrintColourSchedule;
// The printed lines of a sheet's colours: "Colours - Walls: brand, product, colour name, code, sheen"
// for each surface that has one; none for a sheet without colours.
QStringList fColourScheduleLines(int sheetIndex);

// The customer's colour schedule of the current document: one row per surface that has a colour,
// room (on its first row only), surface, brand, product, colour name, colour code and sheen.
QList<QStringList> fColourScheduleRows();
// The line under the schedule's title: who painted, and how to reach them for a touch-up.
QString fColourSchedulePainterLine(const QString& company, const QString& phone);

// Storage, inside the caller's transaction.
QList<TSheetColours> fReadColours(TDatabase& db, int invNumber);
// Replaces the document's colours by those of its first sheetCount sheets; returns whether rows
// were removed (so the file may be compacted).
bool fWriteColours(TDatabase& db, int invNumber, const QList<TSheetColours>& colours, int sheetCount);
void pDeleteColours(TDatabase& db, int invNumber);

// One surface's colour as the customer's history lists it.
struct TrecPastColour {
    int intInvNumber = 0;
    QString strInvName;
    QString strInvDate;
    QString strRoom;
    QString strSurface;
    TrecColourEntry entry;
};
// Every colour of the customer's saved documents (matched by the full name and company the documents
// keep), newest document first, then by room and surface.
QList<TrecPastColour> fCustomerColours(const QString& fullName, const QString& company);
