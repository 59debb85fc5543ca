#pragma once
// Document kinds, numbering, titles, kind conversions and the storage of the current document.

#include "unitAppInfo.h"
#include "unitDocumentKinds.h"

#include <QString>
#include <QStringList>

class TDatabase;

// The edition's kinds in offering order, and the most work sheets one document may hold.
extern QStringList gInvoiceTypeNames;
extern int gMaxWorkSheets;

// Start-up: the kind list and sheet limit of the edition; resets the shared document flags.
void pInitInvoiceTypes();

// The number the next new document takes (0 without the settings row).
int fGetInvoiceNumber();
// Adds one to the counter as stored at this moment.
void pIncrementInvoiceNumber();

// The line under the document heading (valid-until date or reference). EConvertError when the
// document date no longer parses and the title needs it.
QString fInvoiceTitle();

// The kinds the editor offers for a document, and whether the choice may be changed.
struct TrecInvNameChoices {
    QStringList names;
    bool enabled = true;
};
TrecInvNameChoices fInvNameChoices(bool newDocument, const QString& kind);
// The same for the current document.
TrecInvNameChoices fLoadInvNames();

// Storage of the current document (gInvHeader.intInvNumber and gNewDocument say which).
void pLoadPrices();
void pLoadInvoice();
// One save is one transaction: ledger postings, header, lines and saved prices are all stored or
// none, in that order. On failure the database and the document in memory are as before. A new
// document takes its number from the counter inside that transaction.
void pSaveInvoice();
// Header, work sheets and saved prices of the current document, in one transaction.
void pDeleteInvoice();
void pDeleteInvoiceData();
void pDeleteSavedPrices();
void pSaveSavedPrices();

// Files of older programs kept only monthly ledger sums and one amount paid per document: the postings
// their stored documents stand for are recorded (worked out from the stored rows with the stored tax
// setting; what cannot be traced opens its month, so no sum changes), and each amount paid becomes a
// payment. A file that has recorded postings and payments already is left as it is.
void pCarryMoneyForward(TDatabase& db);

// Makes the saved document current, as a real document, never a blank form.
void pLoadSavedDocument(int invNumber);

// Conversions of a saved document, as offered by the saved-documents window. Those that load and
// save leave the converted document current.
void pConvertToWorkOrder(int invNumber);
void pConvertToInvoice(int invNumber); // from an estimate, work order or change order
void pConvertToCredit(int invNumber);
// A copy of the invoice under a new number; returns that number.
int fCreatePastDueNotice(int invNumber);
void pChangeToPaidInFull(int invNumber);
void pSetRecurring(int invNumber, bool recurring);
