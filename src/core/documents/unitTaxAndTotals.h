#pragma once
// Totals and taxes of the current document, their display texts, and the monthly tax ledger.

#include "unitRecords.h"

#include <QDate>
#include <QList>

class TDatabase;

// Money text: the amount to four decimals (ties to even), shown with two in the locale's currency
// format.
QString Curr(double value);
// The four-decimal amount as an integer count of ten-thousandths.
qint64 fCurrencyUnits(double value);
// Cents of a money amount as the documents show it (Curr): four decimals first, then halves away
// from zero.
qint64 fCents(double amount);

// Recomputes sheets, totals, taxes and display texts of the current document. On a conversion
// error (a value that is no number) nothing of the document changes.
void pCalculateTotals();
void pCalculatePainterTotals();

// Posts the current document to the ledger: takes back what it posted under its kind and posts what
// holds now (unitLedger); clears the paid-in-full flag of a credit.
void pUpdateTaxLedger();
// Adds the eight amounts (which may be negative) to the ledger row of the date's month.
void pPostReportMonth(double laborTax1, double laborTax2, double laborTax3, double materialTax1,
                      double materialTax2, double materialTax3, double laborTotal, double materialTotal,
                      const QDate& date);

// --- Building blocks shared with document storage ---

// Everything one totals pass computes, before it is put into the current document.
struct TrecDocumentFigures {
    QList<TrecWorkSheet> sheets; // with positions 24 and 25 filled in
    TTotals laborTotals{};
    TTotals materialTotals{};
    double discountTotal = 0;
    double invTotal = 0;
    QString discountText;
    QString paidDepositText;
    QString taxTotalText;
    QString subTotalText;
    QString totalText;
    QString strInvTotal;
};
// The header values no document can have: a discount outside 0 to 100 %, a negative paid amount or
// deposit. EConvertError naming the value.
void pCheckHeaderRanges(const TrecInvHeader& header);
TrecDocumentFigures fPainterFigures(const TrecInvHeader& header, const QList<TrecWorkSheet>& sheets,
                                    const TPriceTable& laborPrices, const TPriceTable& materialPrices,
                                    int taxOn);
// Puts the figures into the given header and sheet list and into the shared totals and texts.
void pApplyFigures(TrecDocumentFigures figures, TrecInvHeader& header, QList<TrecWorkSheet>& sheets);

// The snapshot of a document as it stands now.
TrecSavedData fSnapshotOf(const TrecInvHeader& header, const TTotals& laborTotals,
                          const TTotals& materialTotals);

// The amount a money text of Curr shows, for sorting lists by it ("($15.00)" is -15); 0 for a text
// without digits.
double fMoneyTextValue(const QString& text);
