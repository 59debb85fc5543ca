#pragma once
// Shared window flags: how windows and the print data module know what is on screen.

// What printing refers to.
enum TWindowKind : int {
    wkNone = 0,
    wkDocument = 1,
    wkPriceSheet = 2,
    wkCustomerList = 3,
    wkPlannerList = 4,
    wkContract = 5,
    wkWarranty = 6,
    wkSalesTaxReport = 7,
    wkSavedDocuments = 8,
    wkPaintOrder = 9,
    wkPaymentsReport = 10,
    wkColourSchedule = 11,
    wkJobCostReport = 12,
};

// The kind of window the user works in, by name only: printing takes its kind from the request.
extern int gCurrentWindowKind;
extern bool gDocumentEditorOpen;
extern bool gChangesMade;
extern bool gNewDocument;
extern bool gBlankInvoiceMode;
extern bool gWriterIsContract;
extern bool gShowUnpaidOnly;
