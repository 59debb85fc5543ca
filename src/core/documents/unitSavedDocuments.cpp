/*
 * Describes the saved documents to the maintenance window and acts on them. fMaintenanceTypes
 * filters one static table of the twelve types by edition and adds the edition's kinds to the two
 * types that list every kind. fQuerySavedInvoices turns a type, its chosen search entry and the
 * typed text into a TCondition through conditionsOf, keeping placeholders and bound values in the
 * same order, and reads the matching header rows on the shared list connection. For the row the
 * user picks, fMaintenanceQuestion gives the confirmation text and pApplyMaintenance runs the
 * action.
 */
#include "unitSavedDocuments.h"

#include "unitDataEncoding.h"
#include "unitInvoice.h"
#include "unitListConnection.h"
#include "unitRecords.h"
#include "unitSQLite.h"
#include "unitSearchText.h"

#include <algorithm>
#include <vector>

namespace {
const QString kDash = QString(QChar(0x2013));

// Built on first use and kept for the rest of the run. Its entries follow the enum's numbering,
// from mtViewAll (1) to mtRecurringView (12), and fMaintenanceType relies on that when it indexes
// by type minus one. The view-all and delete entries hold only their all-kinds search here; the
// edition's kinds are appended to copies in fMaintenanceTypes.
const QList<TrecMaintenanceType>& allTypes() {
    static const QList<TrecMaintenanceType> types = [] {
        const QStringList everyKind =
            QStringList{QStringLiteral("All Invoice Types")}; // kinds added per edition
        return QList<TrecMaintenanceType>{
            {mtViewAll, QStringLiteral("View\\Edit\\Print all saved Invoice Types"), everyKind,
             QStringLiteral("Select Invoice to view, edit or print")},
            {mtViewUnpaid,
             QStringLiteral("View\\Edit\\Print Unpaid Invoices"),
             {QStringLiteral("All unpaid Invoices")},
             QStringLiteral("Select Unpaid Invoice to view, edit or print")},
            {mtEstimateToWorkOrder,
             QStringLiteral("Convert Estimate to Work Order"),
             {QStringLiteral("All Estimates")},
             QStringLiteral("Select Estimate to Convert")},
            {mtToInvoice,
             QStringLiteral("Convert Estimate\\ Work Order to Invoice"),
             {QStringLiteral("All Estimates and Work Orders"), kEstimate, kWorkOrder},
             QStringLiteral("Select Estimate or Work Order to Convert")},
            {mtChangeOrderToInvoice,
             QStringLiteral("Convert Change Order to Invoice"),
             {QStringLiteral("All Change Order")},
             QStringLiteral("Select Change Order to Convert")},
            {mtInvoiceToCredit,
             QStringLiteral("Convert Invoice to Credit"),
             {QStringLiteral("All Invoices")},
             QStringLiteral("Select Invoice to Convert")},
            {mtPastDueNotice,
             QStringLiteral("Create Past Due Notice for Invoice"),
             {QStringLiteral("All Invoices")},
             QStringLiteral("Select Invoice to use")},
            {mtPaidInFull,
             QStringLiteral("Change unpaid Invoice to Paid in full"),
             {QStringLiteral("All unpaid Invoices")},
             QStringLiteral("Select Invoice to Change to Paid In Full")},
            {mtDelete, QStringLiteral("Delete saved Invoice - All Invoice Types"), everyKind,
             QStringLiteral("Select Invoice to Delete")},
            {mtRecurringAdd,
             QStringLiteral("Recurring %1 Add Invoice to list").arg(kDash),
             {QStringLiteral("All non recurring Invoices")},
             QStringLiteral("Select Invoice to add to recurring list")},
            {mtRecurringRemove,
             QStringLiteral("Recurring %1 Remove Invoice from list").arg(kDash),
             {QStringLiteral("All recurring Invoices")},
             QStringLiteral("Select Invoice to remove from recurring list")},
            {mtRecurringView,
             QStringLiteral("Recurring %1 View\\Edit\\Print").arg(kDash),
             {QStringLiteral("All recurring Invoices")},
             QStringLiteral("Select Invoice to View\\Edit\\Print")},
        };
    }();
    return types;
}

// The four types the Basic edition leaves out; Standard and Pro keep all twelve.
bool standardAndProOnly(TMaintenanceType type) {
    return type == mtChangeOrderToInvoice || type == mtRecurringAdd || type == mtRecurringRemove ||
           type == mtRecurringView;
}

// A WHERE clause built from conditions and the values they bind, in order.
struct TCondition {
    QString sql;
    std::vector<TDbValue> values;
};

// Matches documents whose kind text begins with the given kind. The bound pattern comes from
// fPrefixPattern, and the clause declares backslash as its escape character.
TCondition kindIs(const QString& kind) {
    return {QStringLiteral("SEARCHFOLD(strInvName) LIKE ? ESCAPE '\\'"), {fPrefixPattern(kind)}};
}

TCondition plain(const char* sql) {
    return {QString::fromLatin1(sql), {}};
}

// Joins the parts with AND, without parentheses, and appends their values in the same order, so
// the n-th placeholder still meets the n-th value. Every caller here passes parts with no
// top-level OR. An empty list gives empty sql and no values. Example: allOf({unpaid,
// kindIs(kInvoice)}) gives "strPaidInFull = '0' AND SEARCHFOLD(strInvName) LIKE ? ESCAPE '\'" with
// one value.
TCondition allOf(const QList<TCondition>& parts) {
    TCondition out;
    QStringList sql;
    for (const TCondition& part : parts) {
        sql << part.sql;
        out.values.insert(out.values.end(), part.values.begin(), part.values.end());
    }
    out.sql = sql.join(QStringLiteral(" AND "));
    return out;
}

// Each part is parenthesised before the OR, so AND-joined parts keep their grouping: (kind AND
// search) OR (kind AND search), with four values in that order.
TCondition anyOf(const QList<TCondition>& parts) {
    TCondition out;
    QStringList sql;
    for (const TCondition& part : parts) {
        sql << QLatin1Char('(') + part.sql + QLatin1Char(')');
        out.values.insert(out.values.end(), part.values.begin(), part.values.end());
    }
    out.sql = sql.join(QStringLiteral(" OR "));
    return out;
}

// The invoice number is compared as text, so typing 12 matches 12, 120 and 1234. Any entry other
// than the first two falls through to the company name.
TCondition textSearch(const QString& entry, const QString& typed) {
    if (entry == kSearchInvoiceNumber)
        return {QStringLiteral("CAST(intInvNumber AS TEXT) LIKE ? ESCAPE '\\'"), {fPrefixPattern(typed)}};
    if (entry == kSearchLastName)
        return {QStringLiteral("SEARCHFOLD(strCustFullName) LIKE ? ESCAPE '\\'"), {fPrefixPattern(typed)}};
    return {QStringLiteral("SEARCHFOLD(strCustCmpnyName) LIKE ? ESCAPE '\\'"), {fPrefixPattern(typed)}};
}

// The conditions of a type with its search: empty sql for every row.
TCondition conditionsOf(TMaintenanceType type, const QString& entry, const QString& typed) {
    // A text entry adds a search on the typed text. Any other entry is a kind or all-kinds name;
    // only view-all, delete and to-invoice narrow by it, and the other types ignore it.
    const bool text = fIsTextSearch(entry);
    const auto withSearch = [&](QList<TCondition> parts) {
        if (text)
            parts << textSearch(entry, typed);
        return allOf(parts);
    };
    const TCondition unpaid = plain("strPaidInFull = '0'");
    const TCondition notRecurring = plain("strRecurring = '0'");
    switch (type) {
    case mtViewAll:
    case mtDelete:
        if (text)
            return textSearch(entry, typed);
        // A known kind narrows the list to that kind. The all-kinds entry, or a name
        // fKnownKindName does not know, returns empty sql, so every document is listed.
        if (!fKnownKindName(entry).isEmpty())
            return kindIs(entry);
        return {};
    case mtViewUnpaid:
    case mtPaidInFull:
        // Unpaid here also leaves out recurring invoices.
        return withSearch({unpaid, notRecurring, kindIs(kInvoice)});
    case mtEstimateToWorkOrder:
        return withSearch({kindIs(kEstimate)});
    case mtToInvoice:
        // Each kind gets its own copy of the search, so the typed pattern is bound twice.
        if (text)
            return anyOf({allOf({kindIs(kEstimate), textSearch(entry, typed)}),
                          allOf({kindIs(kWorkOrder), textSearch(entry, typed)})});
        if (entry == kEstimate)
            return kindIs(kEstimate);
        if (entry == kWorkOrder)
            return kindIs(kWorkOrder);
        // The all-estimates-and-work-orders entry, or any other non-text entry, lists both kinds.
        return anyOf({kindIs(kWorkOrder), kindIs(kEstimate)});
    case mtChangeOrderToInvoice:
        return withSearch({kindIs(kChangeOrder)});
    case mtInvoiceToCredit:
        return text ? allOf({kindIs(kInvoice), notRecurring, textSearch(entry, typed)})
                    : allOf({notRecurring, kindIs(kInvoice)});
    case mtPastDueNotice:
        return text ? allOf({kindIs(kInvoice), notRecurring, unpaid, textSearch(entry, typed)})
                    : allOf({notRecurring, unpaid, kindIs(kInvoice)});
    case mtRecurringAdd:
        return withSearch({notRecurring, unpaid, kindIs(kInvoice)});
    case mtRecurringRemove:
    case mtRecurringView:
        return withSearch({plain("strRecurring <> '0'"), kindIs(kInvoice)});
    }
    // Reached only for a value outside the twelve; the empty sql lists every row.
    return {};
}

// The text of a column that often repeats from row to row (the kinds, the company names that are
// mostly empty): decoded only when it differs from the previous row's, whose string it shares otherwise.
struct TRepeatedText {
    QString text;
    QByteArray bytes;
    bool known = false;
    bool wasNull = false;

    // Compares the raw UTF-8 bytes with the previous ones before decoding. A NULL cell and an
    // empty cell both have no bytes, so the null flag is compared too, and a NULL reads as an
    // empty string. The bytes are copied because the view does not own them. Over companies "",
    // "", "B", "B", only the first and third are decoded.
    const QString& of(const TStatement& statement, int column) {
        const QByteArrayView now = statement.utf8(column);
        const bool isNull = now.data() == nullptr;
        if (!known || wasNull != isNull || now != QByteArrayView(bytes)) {
            text = isNull ? QString(QLatin1String("")) : QString::fromUtf8(now);
            bytes = now.toByteArray();
            wasNull = isNull;
            known = true;
        }
        return text;
    }
};

} // namespace

// Each type is copied out of the static list, so the kinds appended here never reach that list.
// Example: Basic gets eight types, and its view-all entry offers All Invoice Types, Estimate and
// Invoice.
QList<TrecMaintenanceType> fMaintenanceTypes(TEdition edition) {
    QList<TrecMaintenanceType> types;
    QStringList kinds;
    switch (edition) {
    case TEdition::Basic:
        kinds = {kEstimate, kInvoice};
        break;
    case TEdition::Standard:
        kinds = {kEstimate, kWorkOrder, kInvoice, kCredit, kPastDue};
        break;
    case TEdition::Pro:
        kinds = {kEstimate, kWorkOrder, kChangeOrder, kInvoice, kCredit, kPastDue};
        break;
    }
    for (TrecMaintenanceType type : allTypes()) {
        if (edition == TEdition::Basic && standardAndProOnly(type.type))
            continue;
        if (type.type == mtViewAll || type.type == mtDelete)
            type.searches << kinds;
        types << type;
    }
    return types;
}

// type must be one of the twelve values. The entry comes from the unfiltered table, so view-all
// and delete carry only their all-kinds search here, without the edition's kinds.
const TrecMaintenanceType& fMaintenanceType(TMaintenanceType type) {
    return allTypes().at(int(type) - 1);
}

bool fIsTextSearch(const QString& searchEntry) {
    return searchEntry == kSearchInvoiceNumber || searchEntry == kSearchLastName ||
           searchEntry == kSearchCompany;
}

QList<TrecSavedDocumentRow> fQuerySavedInvoices(TMaintenanceType type, const QString& searchEntry,
                                                const QString& typed) {
    // bindAll below gives where.values to the placeholders of where.sql in order. No ORDER BY is
    // given.
    const TCondition where = conditionsOf(type, searchEntry, typed);
    QString sql =
        QStringLiteral("SELECT intInvNumber,strCustCmpnyName,strCustFullName,strInvName,strPaidInFull,"
                       "strInvTotal,strRecurring FROM tblInvHeader");
    if (!where.sql.isEmpty())
        sql += QStringLiteral(" WHERE ") + where.sql;
    QList<TrecSavedDocumentRow> rows;
    // The list is read on every keystroke of a search: on the one connection kept open for it, which
    // spares opening the file (or connecting to the server), reading its schema and mapping it anew.
    pReadOnListConnection([&](TDatabase& db) {
        {
            // Room for every document at once: growing a list of thousands of rows step by step copies
            // it again and again. The largest row key bounds the count (deleted rows leave gaps), read
            // from the table's key alone; memory reserved for rows a search leaves out is never touched.
            TStatement last(db, QStringLiteral("SELECT max(intInvDataHeaderID) FROM tblInvHeader"));
            if (last.step())
                rows.reserve(qsizetype(std::clamp<qint64>(last.integer64(0), 0, 1 << 20)));
        }
        TStatement q(db, sql);
        q.bindAll(where.values);
        // One cache per repeating column; each cache keeps the previous row's text across steps.
        TRepeatedText companies;
        TRepeatedText kinds;
        const QString paid = QStringLiteral("Paid");
        const QString recurring = QStringLiteral("Recurring");
        // Each step appends one row. Column 4 (paid) is tested before column 6 (recurring), so a
        // paid recurring document shows Paid.
        while (q.step()) {
            TrecSavedDocumentRow& row = rows.emplace_back();
            row.intInvNumber = q.integer(0);
            row.strCustCmpnyName = companies.of(q, 1);
            row.strCustFullName = q.text(2);
            row.strInvName = kinds.of(q, 3);
            row.strInvTotal = q.text(5);
            // The flags are "-1" and "0": any integer other than 0 is set.
            if (q.integer(4) != 0)
                row.info = paid;
            else if (q.integer(6) != 0)
                row.info = recurring;
        }
    });
    return rows;
}

QString fMaintenanceQuestion(TMaintenanceType type, const QString& kind, int invNumber) {
    // Kind Invoice and number 42 give "Invoice 42", so mtDelete asks "Delete Invoice 42?". Only
    // the past-due text ends without a question mark.
    const QString document = kind + QLatin1Char(' ') + QString::number(invNumber);
    switch (type) {
    case mtEstimateToWorkOrder:
        return QStringLiteral("Convert ") + document + QStringLiteral(" to Work Order?");
    case mtToInvoice:
    case mtChangeOrderToInvoice:
        return QStringLiteral("Convert ") + document + QStringLiteral(" to Invoice?");
    case mtInvoiceToCredit:
        return QStringLiteral("Convert ") + document + QStringLiteral(" to Credit?");
    case mtPastDueNotice:
        return QStringLiteral("Create Past Due Notice for ") + document;
    case mtPaidInFull:
        return QStringLiteral("Change ") + document + QStringLiteral(" to Paid In Full?");
    case mtDelete:
        return QStringLiteral("Delete ") + document + QStringLiteral("?");
    case mtRecurringAdd:
        return QStringLiteral("Add ") + document + QStringLiteral(" to recurring list?");
    case mtRecurringRemove:
        return QStringLiteral("Remove ") + document + QStringLiteral(" from recurring list?");
    default:
        return QString();
    }
}

void pApplyMaintenance(TMaintenanceType type, int invNumber) {
    switch (type) {
    case mtEstimateToWorkOrder:
        pConvertToWorkOrder(invNumber);
        break;
    case mtToInvoice:
    case mtChangeOrderToInvoice:
        pConvertToInvoice(invNumber);
        break;
    case mtInvoiceToCredit:
        pConvertToCredit(invNumber);
        break;
    case mtPastDueNotice:
        // Its result is not used here.
        fCreatePastDueNotice(invNumber);
        break;
    case mtPaidInFull:
        pChangeToPaidInFull(invNumber);
        break;
    case mtDelete:
        // pDeleteInvoice receives no number, so the chosen number is written into the current
        // header first.
        gInvHeader.intInvNumber = invNumber;
        pDeleteInvoice();
        break;
    case mtRecurringAdd:
        pSetRecurring(invNumber, true);
        break;
    case mtRecurringRemove:
        pSetRecurring(invNumber, false);
        break;
    default:
        break;
    }
}
