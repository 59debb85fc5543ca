#pragma once
// The saved documents as the maintenance window lists them: the maintenance types of the edition,
// their search entries, and the list of a type narrowed by kind or by a typed beginning.

#include "unitAppInfo.h"

#include <QList>
#include <QString>
#include <QStringList>

// The twelve maintenance types, numbered as the window lists them.
enum TMaintenanceType : int {
    mtViewAll = 1,
    mtViewUnpaid = 2,
    mtEstimateToWorkOrder = 3,
    mtToInvoice = 4,
    mtChangeOrderToInvoice = 5,
    mtInvoiceToCredit = 6,
    mtPastDueNotice = 7,
    mtPaidInFull = 8,
    mtDelete = 9,
    mtRecurringAdd = 10,
    mtRecurringRemove = 11,
    mtRecurringView = 12,
};

struct TrecMaintenanceType {
    TMaintenanceType type;
    QString text;         // "View\Edit\Print all saved Invoice Types"
    QStringList searches; // the first search entries; the three text searches follow them
    QString listHint;
};

// The types the edition offers, in list order.
QList<TrecMaintenanceType> fMaintenanceTypes(TEdition edition);
const TrecMaintenanceType& fMaintenanceType(TMaintenanceType type);

// The three text searches every type offers after its first entries.
inline const QString kSearchInvoiceNumber = QStringLiteral("Invoice Number");
inline const QString kSearchLastName = QStringLiteral("Customer Last Name");
inline const QString kSearchCompany = QStringLiteral("Customer Company Name");
bool fIsTextSearch(const QString& searchEntry);

struct TrecSavedDocumentRow {
    int intInvNumber = 0;
    QString strInvName;
    QString strCustFullName;
    QString strCustCmpnyName;
    QString strInvTotal;
    QString info; // "Paid", "Recurring" or empty
};
// A list of every document on a large file grows by thousands of rows: moved as plain memory, not row
// by row.
Q_DECLARE_TYPEINFO(TrecSavedDocumentRow, Q_RELOCATABLE_TYPE);

// The documents of a type with a search entry and the typed text (used by the text searches only),
// in the order they are stored. The typed text is searched as typed, % and _ included.
QList<TrecSavedDocumentRow> fQuerySavedInvoices(TMaintenanceType type, const QString& searchEntry,
                                                const QString& typed);

// What a click on a row of a type does after the user said Yes; the list is to be read again after
// it. Types 1, 2 and 12 open the document instead and do nothing here.
void pApplyMaintenance(TMaintenanceType type, int invNumber);

// The question a type asks before its action; empty for the types that open the document.
QString fMaintenanceQuestion(TMaintenanceType type, const QString& kind, int invNumber);
