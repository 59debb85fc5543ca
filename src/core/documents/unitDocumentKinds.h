#pragma once
// The vocabulary of document kinds, shared by storage, totals, the ledger, printing and the windows:
// the six kind names, how kinds compare, and what a blank form is. A leaf: it needs nothing of the
// program but the edition.

#include "unitAppInfo.h"

#include <QString>
#include <QStringList>

// The six kind names. Kinds are compared by name without regard to case.
inline const QString kEstimate = QStringLiteral("Estimate");
inline const QString kWorkOrder = QStringLiteral("Work Order");
inline const QString kChangeOrder = QStringLiteral("Change Order");
inline const QString kInvoice = QStringLiteral("Invoice");
inline const QString kCredit = QStringLiteral("Credit");
inline const QString kPastDue = QStringLiteral("Past Due");

bool fSameKind(const QString& kind, const QString& name);
// Estimate, Work Order, Change Order: the customer is asked for a deposit.
bool fIsDepositKind(const QString& kind);
// The canonical spelling of one of the six names, or an empty text for any other kind.
QString fKnownKindName(const QString& kind);
// The kinds of documents an edition writes, in offering order.
QStringList fInvoiceTypeNamesOf(TEdition edition);

// A blank form is a numbered document printed to be filled in by hand: it is stored with this text in
// place of its date, no customer and no work sheets, so it holds no figures and posts nothing. Opened
// in the editor, it is given a real date before it can be saved.
inline const QString kBlankFormDate = QStringLiteral("Date:____/____/________");
bool fIsBlankFormDate(const QString& dateText);
