#pragma once
// The current document: its header, work sheets, notes, description lines, price tables and the
// figures of the last totals pass. Exactly one document is current at a time; the editor, storage,
// totals, printing and the saved-documents window all work on these variables.

#include <QList>
#include <QString>
#include <QStringList>
#include <array>

// Header of the current document. Stored fields carry the names of their tblInvHeader columns.
struct TrecInvHeader {
    QString strInvName; // kind name
    int intInvNumber = 0;
    QString strInvDate; // short date text, or a placeholder on blank forms
    QString strFromInvNameNumber;
    bool strRecurring = false;
    bool strPaidInFull = false;
    int intInvFootNotes = 0; // 0 none, 1 to 3
    QString strCustCmpnyName;
    QString strCustFullName;
    QString strCustAddress;
    QString strCustCtyStZp;
    QString strCustMainPhone;
    QString strCustExtraPhone1;
    QString strCustExtraPhone2;
    QString strCustPymntTerms;
    QString strCustPONumber;
    QString strCustTaxExemptNum;
    int intCustDiscountPercent = 0;
    QString strCustNotes;
    bool strCustTaxExempt = false;
    bool strUseTax1 = false;
    bool strUseTax2 = false;
    bool strUseTax3 = false;
    double dbTaxRate1 = 0;
    double dbTaxRate2 = 0;
    double dbTaxRate3 = 0;
    double dbPaidAmount = 0;
    double dbDepositAmount = 0;
    double dbInvTotal = 0; // amount owed, computed, not stored
    QString strInvTotal;   // dbInvTotal as currency text, stored so lists need no totals pass
    // Print options of the editor; not stored.
    bool bSignatureLine = false;
    bool bPrintContract = false;
    bool bPrintWarranty = false;
};

// Positions of a work sheet's values. The numbers are the stored layout; 24 and 25 are computed.
enum TWorkSheetPosition : int {
    wsIntExt = 0,     // 0 Interior, other Exterior
    wsAreaWorkOn = 1, // 0 walls and ceiling, 1 walls, 2 ceiling, 3 one wall, 4 floor
    wsPaintsCoats = 2,
    wsTrimCoats = 3,
    wsAreaLength = 4,
    wsAreaWidth = 5,
    wsAreaHeight = 6,
    wsAreaMultiplier = 7,
    wsPrime = 8, // 0 none, 1 spot, 2 entire surface
    wsWash = 9,
    wsSand = 10,
    wsCaulk = 11,
    wsMask = 12,
    wsNumOfDoors = 13,
    wsNumOfDoorFrmTrm = 14,
    wsNumOfWindowFrmTrm = 15,
    wsNumOfClosets = 16,
    wsHngWallpaper = 17,
    wsRmvWallpaper = 18,
    wsHngBoarder = 19,
    wsRmvBorder = 20,
    wsExtraChargesName = 21,
    wsExtraChargesLabor = 22,
    wsExtraChargesMaterial = 23,
    wsAreaSQFT = 24,  // computed: square feet, decimal integer text
    wsAreaTotal = 25, // computed: net labour + material, full-precision real text
    wsAraNotes = 26,
};
constexpr int kWorkSheetValueCount = 27;
// Positions 0 to 20 are integers (flags among them); 21 to 23 and 26 free text.
constexpr int kLastIntegerPosition = wsRmvBorder;

// One work sheet: its name and 27 values held as text, the way they are stored and shown.
// Flags are "-1" and "0"; reading one accepts any integer, non-zero meaning true.
struct TrecWorkSheet {
    QString strWorkSheetName;
    std::array<QString, kWorkSheetValueCount> values;

    QString& operator[](int position) { return values.at(std::size_t(position)); }
    const QString& operator[](int position) const { return values.at(std::size_t(position)); }

    // EConvertError when the text is not an integer.
    int fInteger(int position) const;
    bool fFlag(int position) const;
    void pSetInteger(int position, int value);
    void pSetFlag(int position, bool value);

    bool operator==(const TrecWorkSheet&) const = default;
};

// A new sheet: "0" everywhere, multiplier "1", empty texts; named after its 1-based position.
TrecWorkSheet fNewWorkSheet(int oneBasedPosition);

// Display texts of the last totals pass, in print order.
struct TrecPrintData {
    QString strFootNotes;
    QString strSpare1; // kept for the record layout; no document routine uses it
    QString strSpare2; // likewise
    QString strDiscount;
    QString strPaidDeposit;
    QString strTaxTotal;
    QString strSubTotal;
    QString strTotal;
};

// Labour or material: total after discount and multiplier, then taxes 1 to 3.
using TTotals = std::array<double, 4>;

// The document as it was last loaded or saved: what the ledger takes back on the next save.
struct TrecSavedData {
    QString strInvName;
    bool strPaidInFull = false;
    QString strInvDate;
    TTotals dbLaborTotals{};
    TTotals dbMaterialTotals{};
};

// One payment of a document: money received on a date, or, on an estimate, work order or change order,
// a deposit received. A document's amount paid is the sum of its payments. Copies made for a past-due
// notice or a recurring copy name the payment they repeat, so money is counted once.
struct TrecPayment {
    qint64 intPaymentID = 0; // row key; 0 until stored
    QString strPayDate;      // short date text
    double dbPayAmount = 0;
    QString strPayMethod; // one of fPaymentMethods()
    QString strPayReference;
    QString strPayNote;
    bool strPayIsDeposit = false; // received while the document asked for a deposit
    qint64 intPaySourceID = 0;    // the payment this one repeats; 0 for money received

    bool operator==(const TrecPayment&) const = default;
};

// Prices per price item 1 to 27; index 0 is not used.
constexpr int kPriceItemCount = 27;
using TPriceTable = std::array<double, kPriceItemCount + 1>;

extern TrecInvHeader gInvHeader;
extern QList<TrecWorkSheet> lstvwInvoiceData;
extern QString txtInvoiceNotes;
extern QStringList txtInvoiceData; // description lines, one entry per printed line
extern TPriceTable gLaborPrices;
extern TPriceTable gMaterialPrices;
extern TTotals gLaborTotals;
extern TTotals gMaterialTotals;
extern TrecPrintData gPrintData;
extern TrecSavedData gSavedData;
extern QList<TrecPayment> gPayments; // the payments of the current document, in date order
