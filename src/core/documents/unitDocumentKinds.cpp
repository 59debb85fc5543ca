/*
 * Compares document kinds by name, sorts them into deposit kinds and others, gives their canonical
 * spelling, and lists the kinds each edition writes.
 */
#include "unitDocumentKinds.h"

bool fSameKind(const QString& kind, const QString& name) {
    return kind.toUpper() == name.toUpper();
}

bool fIsDepositKind(const QString& kind) {
    return fSameKind(kind, kEstimate) || fSameKind(kind, kWorkOrder) || fSameKind(kind, kChangeOrder);
}

QString fKnownKindName(const QString& kind) {
    // Returns the constant, not the argument, so "work order" yields "Work Order".
    for (const QString& name : {kEstimate, kWorkOrder, kChangeOrder, kInvoice, kCredit, kPastDue})
        if (fSameKind(kind, name))
            return name;
    return QString();
}

QStringList fInvoiceTypeNamesOf(TEdition edition) {
    switch (edition) {
    case TEdition::Basic:
        return {kEstimate, kInvoice};
    case TEdition::Pro:
        return {kEstimate, kWorkOrder, kChangeOrder, kInvoice, kCredit, kPastDue};
    case TEdition::Standard:
        break;
    }
    // Standard, and any edition not named above, offers five kinds: every kind except Change
    // Order.
    return {kEstimate, kWorkOrder, kInvoice, kCredit, kPastDue};
}

bool fIsBlankFormDate(const QString& dateText) {
    // An exact comparison: a date text that differs even in case is not a blank form.
    return dateText == kBlankFormDate;
}
