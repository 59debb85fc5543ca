/*
 * Works out the rooms and money of a job made of a saved estimate or work order and its change
 * orders, and keeps tblChangeOrder, which ties each change order to its job. fRoomChanges pairs a
 * change order's work sheets with the original's by name, and applyChanges replays those pairings
 * on the job's rooms in number order. summaryOf builds the job's figures in cents on that replay,
 * and fJobInvoiceRooms builds the invoice's sheets and colours on it. pLinkChangeOrder and
 * pSetChangeOrderApproval write inside one transaction and set gChangeOrderLink only after the
 * commit. fCreateChangeOrder instead rewrites the loaded original in the current-document globals
 * and saves it as a new document.
 */
#include "unitChangeOrders.h"

#include "unitAppInfo.h"
#include "unitClock.h"
#include "unitCompanyData.h"
#include "unitDataEncoding.h"
#include "unitDocumentKinds.h"
#include "unitDocumentRevision.h"
#include "unitErrors.h"
#include "unitHomeView.h"
#include "unitInvoice.h"
#include "unitPayments.h"
#include "unitSQLite.h"
#include "unitStoredDocument.h"
#include "unitTaxAndTotals.h"
#include "unitVariables.h"

#include <QHash>
#include <set>

// Read by fCurrentJobSummary and the two link commands, replaced by them after their commit, and
// set by fCreateChangeOrder for the new change order.
TrecChangeOrderLink gChangeOrderLink;

// A value outside the three cases also falls through to "Pending", the same reading
// fApprovalFromText gives unknown text.
QString fApprovalText(TApproval approval) {
    switch (approval) {
    case TApproval::Approved:
        return QStringLiteral("Approved");
    case TApproval::Declined:
        return QStringLiteral("Declined");
    case TApproval::Pending:
        break;
    }
    return QStringLiteral("Pending");
}

// The comparison is exact and case-sensitive: "approved" in lower case reads as pending.
TApproval fApprovalFromText(const QString& text) {
    if (text == QLatin1String("Approved"))
        return TApproval::Approved;
    if (text == QLatin1String("Declined"))
        return TApproval::Declined;
    return TApproval::Pending;
}

namespace {
// The values a user enters on a sheet; the computed square feet and total are left out.
bool sameRoom(const TrecWorkSheet& a, const TrecWorkSheet& b) {
    if (a.strWorkSheetName != b.strWorkSheetName)
        return false;
    for (int position = 0; position < kWorkSheetValueCount; ++position)
        if (position != wsAreaSQFT && position != wsAreaTotal && a[position] != b[position])
            return false;
    return true;
}

// Only these two kinds can be the original of a job; fCreateChangeOrder and pLinkChangeOrder both
// refuse any other.
bool isJobKind(const QString& kind) {
    return fSameKind(kind, kEstimate) || fSameKind(kind, kWorkOrder);
}

// The contract total of these rooms on the original's terms: before any payment.
double contractTotal(const TrecStoredDocument& original, const QList<TrecWorkSheet>& sheets) {
    // The header is a copy, so the original stays as read; prices come from the original as well,
    // so a change order's rooms are priced on the job's terms rather than its own.
    TrecInvHeader terms = original.header;
    terms.dbPaidAmount = 0;
    terms.strPaidInFull = false;
    // Tax follows the company's current setting gCmpnyInvData.gTaxOn, not a value read with the
    // document.
    return fPainterFigures(terms, sheets, original.laborPrices, original.materialPrices, gCmpnyInvData.gTaxOn)
        .invTotal;
}

struct TrecLinkedRow {
    int number = 0;
    QString date;
    TrecChangeOrderLink link;
};

// The change orders of the job that are still change orders, in number order.
QList<TrecLinkedRow> linkedRows(TDatabase& db, int originalNumber) {
    QList<TrecLinkedRow> rows;
    // Only documents whose stored kind is still Change Order, compared in upper case, are
    // returned, so a change order saved under another kind drops out of the job's figures and of
    // the approval checks.
    TStatement q =
        Prepare(db,
                QStringLiteral("SELECT l.intInvNumber, h.strInvDate, l.strApproval, l.strApprovalDate "
                               "FROM tblChangeOrder l JOIN tblInvHeader h ON h.intInvNumber = "
                               "l.intInvNumber WHERE l.intOriginalNumber = ? AND UPPER(h.strInvName) "
                               "= 'CHANGE ORDER' ORDER BY l.intInvNumber;"),
                {originalNumber});
    while (q.step()) {
        TrecLinkedRow row;
        row.number = q.integer(0);
        row.date = q.text(1);
        row.link = {originalNumber, fApprovalFromText(q.text(2)), q.text(3)};
        rows << row;
    }
    return rows;
}

// The original's rooms that a change touches (changed or removed), by index.
std::set<int> touchedRooms(const TrecRoomChanges& changes) {
    // Added rooms are left out, so two change orders that each add a room of the same new name
    // never conflict in pSetChangeOrderApproval.
    std::set<int> touched(changes.removed.begin(), changes.removed.end());
    for (const auto& [original, changed] : changes.changed) {
        Q_UNUSED(changed);
        touched.insert(original);
    }
    return touched;
}

// A room of the job as its approved changes leave it: from the original (by index) or added.
struct TrecJobRoom {
    // -1 marks a room that a change order added; applyChanges matches later changes only by
    // original index, so such a room is never changed or removed by them.
    int originalIndex = -1;
    TrecWorkSheet sheet;
    TSheetColours colours;
};

// A colour list may be shorter than the sheets, since fReadColours pads only up to the last sheet
// that has a row; a missing entry reads as empty.
TSheetColours coloursAt(const QList<TSheetColours>& colours, int index) {
    return index < colours.size() ? colours.at(index) : TSheetColours{};
}

QList<TrecJobRoom> originalRooms(const TrecStoredDocument& original) {
    QList<TrecJobRoom> rooms;
    for (int i = 0; i < original.sheets.size(); ++i)
        rooms << TrecJobRoom{i, original.sheets.at(i), coloursAt(original.colours, i)};
    return rooms;
}

// Makes an approved change order's changes to the job's rooms.
void applyChanges(QList<TrecJobRoom>& rooms, const TrecStoredDocument& original,
                  const QList<TrecWorkSheet>& sheets, const QList<TSheetColours>& colours) {
    // Each change order is compared with the original's sheets, not with the rooms as earlier
    // changes left them, so every index here is an original index. Example: original Kitchen,
    // Bath, Den (0, 1, 2) and a change order of Kitchen with new values, Den, Hall gives changed
    // (0, 0), removed 1 and added 2.
    const TrecRoomChanges changes = fRoomChanges(original.sheets, sheets);
    // A room that an earlier approved change removed is no longer in rooms, so a later change of
    // it finds nothing to replace.
    for (const auto& [from, to] : changes.changed)
        for (TrecJobRoom& room : rooms)
            if (room.originalIndex == from)
                room = TrecJobRoom{from, sheets.at(to), coloursAt(colours, to)};
    for (int removed : changes.removed)
        rooms.removeIf([removed](const TrecJobRoom& room) { return room.originalIndex == removed; });
    // Added rooms go after every room kept from the original, in the change order's own order.
    for (int added : changes.added)
        rooms << TrecJobRoom{-1, sheets.at(added), coloursAt(colours, added)};
}

QList<TrecWorkSheet> sheetsOf(const QList<TrecJobRoom>& rooms) {
    QList<TrecWorkSheet> sheets;
    for (const TrecJobRoom& room : rooms)
        sheets << room.sheet;
    return sheets;
}

// Money as the documents show it, in cents, so that every figure of the job adds up to the cent.
qint64 shownCents(double amount) {
    // Every total passes through here before it is added or subtracted, so all sums and
    // differences are taken in whole cents.
    return fCents(amount);
}

// When current is set, currentSheets and currentLink are dereferenced without a check and must be
// set as well; fJobSummary passes all three as null.
TrecJobSummary summaryOf(TDatabase& db, int originalNumber, const TrecInvHeader* current,
                         const QList<TrecWorkSheet>* currentSheets, const TrecChangeOrderLink* currentLink) {
    const TrecStoredDocument original = fReadStoredDocument(db, originalNumber);
    TrecJobSummary summary;
    summary.originalNumber = originalNumber;
    summary.originalKind = original.header.strInvName;
    const qint64 originalCents = shownCents(contractTotal(original, original.sheets));
    summary.originalTotal = double(originalCents) / 100;

    struct Change {
        TrecJobChange change;
        QList<TrecWorkSheet> sheets;
    };
    QList<Change> changes;
    bool currentListed = false;
    for (const TrecLinkedRow& row : linkedRows(db, originalNumber)) {
        Change c;
        c.change.intInvNumber = row.number;
        c.change.strInvDate = row.date;
        c.change.approval = row.link.approval;
        c.change.strApprovalDate = row.link.strApprovalDate;
        // The in-memory date, approval and sheets replace the stored ones, so edits not yet saved
        // show in the figures.
        if (current && current->intInvNumber == row.number) {
            currentListed = true;
            c.change.strInvDate = current->strInvDate;
            c.change.approval = currentLink->approval;
            c.change.strApprovalDate = currentLink->strApprovalDate;
            c.sheets = *currentSheets;
        } else {
            c.sheets = fReadStoredSheets(db, row.number);
        }
        changes << c;
    }
    // A change order linked only in memory has no stored row, so it is put last, after the stored
    // ones, whatever its number.
    if (current && !currentListed) {
        Change c;
        c.change.intInvNumber = current->intInvNumber;
        c.change.strInvDate = current->strInvDate;
        c.change.approval = currentLink->approval;
        c.change.strApprovalDate = currentLink->strApprovalDate;
        c.sheets = *currentSheets;
        changes << c;
    }
    // An approved change order's amount is what it adds to the job as the approved ones before it left
    // it, so the revised total is the total of the job's rooms with every approved change made, to the
    // cent: the invoice's. Any other change order's is its own total less the original's.
    QList<TrecJobRoom> rooms = originalRooms(original);
    qint64 revisedCents = originalCents;
    for (Change& c : changes) {
        if (c.change.approval == TApproval::Approved) {
            // Colours do not affect a total, so none are passed.
            applyChanges(rooms, original, c.sheets, {});
            const qint64 cents = shownCents(contractTotal(original, sheetsOf(rooms)));
            // Example: original 1,000.00 (100000 cents); approved CO 5 whose rooms total 1,200.00
            // adds 200.00 and revised becomes 120000; a pending CO 6 totalling 1,100.00 shows
            // 100.00 and leaves revised alone; approved CO 7 removing a room worth 150.00 shows
            // -150.00, revised 105000.
            c.change.amount = double(cents - revisedCents) / 100;
            revisedCents = cents;
        } else {
            // A change order that is not approved is measured against the original alone, whatever
            // the approved ones have made.
            c.change.amount = double(shownCents(contractTotal(original, c.sheets)) - originalCents) / 100;
        }
        // Room names are listed against the original's sheets, not against the job as earlier
        // approved changes left it.
        const TrecRoomChanges made = fRoomChanges(original.sheets, c.sheets);
        for (const auto& [from, to] : made.changed) {
            Q_UNUSED(from);
            c.change.changed << c.sheets.at(to).strWorkSheetName;
        }
        for (int index : made.removed)
            c.change.removed << original.sheets.at(index).strWorkSheetName;
        for (int index : made.added)
            c.change.added << c.sheets.at(index).strWorkSheetName;
        summary.changes << c.change;
    }
    summary.revisedTotal = double(revisedCents) / 100;
    const QList<TrecPayment> payments = fReadPayments(db, originalNumber);
    // Payments recorded on the original count; with none recorded, the paid amount stored on the
    // original's header is used instead.
    const double paid = payments.isEmpty() ? original.header.dbPaidAmount : fPaymentsTotal(payments);
    summary.paymentsReceived = double(shownCents(paid)) / 100;
    // The paid amount is rounded to cents before the subtraction; with revised 1,050.00 and 300.00
    // paid the balance is 750.00, and it goes negative when more was paid than the revised total.
    summary.balance = double(revisedCents - shownCents(paid)) / 100;
    return summary;
}

void requireSavedChangeOrder() {
    // Refused while gNewDocument is set or while the current header's kind is not Change Order.
    if (gNewDocument || !fSameKind(gInvHeader.strInvName, kChangeOrder))
        throw EConvertError(QStringLiteral("Only a saved change order belongs to a job."));
}
} // namespace

TrecRoomChanges fRoomChanges(const QList<TrecWorkSheet>& original, const QList<TrecWorkSheet>& changeOrder) {
    TrecRoomChanges changes;
    // The k-th room of a name in the change order is the k-th room of that name in the original.
    QHash<QString, QList<int>> originalByName;
    // Each name keeps its original indices in ascending order, and takeFirst below consumes them
    // one by one.
    for (int i = 0; i < original.size(); ++i)
        originalByName[original.at(i).strWorkSheetName] << i;
    std::set<int> kept;
    // Example: original Bath, Kitchen, Bath (0, 1, 2) and change order Kitchen, Bath, Hall:
    // Kitchen pairs with 1, Bath with 0, Hall is added as 2, and original 2, the second Bath, is
    // removed.
    for (int i = 0; i < changeOrder.size(); ++i) {
        // operator[] inserts an empty list for a name the original lacks, which then reads as an
        // added room.
        QList<int>& candidates = originalByName[changeOrder.at(i).strWorkSheetName];
        if (candidates.isEmpty()) {
            changes.added << i;
            continue;
        }
        const int match = candidates.takeFirst();
        kept.insert(match);
        if (!sameRoom(original.at(match), changeOrder.at(i)))
            changes.changed << qMakePair(match, i);
    }
    // Removed indices come out in ascending order.
    for (int i = 0; i < original.size(); ++i)
        if (!kept.count(i))
            changes.removed << i;
    return changes;
}

// Works on the stored documents only, on its own database connection.
TrecJobSummary fJobSummary(int originalNumber) {
    TDatabase db = OpenCompanyDatabase();
    return summaryOf(db, originalNumber, nullptr, nullptr, nullptr);
}

TrecJobSummary fCurrentJobSummary() {
    TDatabase db = OpenCompanyDatabase();
    // The original is gChangeOrderLink's, and the current change order's header, sheets and link
    // stand in for its stored ones.
    return summaryOf(db, gChangeOrderLink.intOriginalNumber, &gInvHeader, &lstvwInvoiceData,
                     &gChangeOrderLink);
}

QStringList fJobSummaryLines(const TrecJobSummary& summary, int changeOrderNumber) {
    QStringList lines;
    // Room lines come only from the change order numbered changeOrderNumber; a number absent from
    // the summary gives neither room lines nor a line of its own, only the job's totals.
    for (const TrecJobChange& change : summary.changes) {
        if (change.intInvNumber != changeOrderNumber)
            continue;
        // The three captions print in this fixed order, each line only when its list has names.
        const std::pair<const char*, const QStringList*> rooms[] = {{"Rooms added: ", &change.added},
                                                                    {"Rooms changed: ", &change.changed},
                                                                    {"Rooms removed: ", &change.removed}};
        for (const auto& [caption, names] : rooms)
            if (!names->isEmpty())
                lines << QLatin1String(caption) + names->join(QStringLiteral(", "));
    }
    lines << QStringLiteral("Original contract total (%1 %2): %3")
                 .arg(summary.originalKind)
                 .arg(summary.originalNumber)
                 .arg(Curr(summary.originalTotal));
    const TrecJobChange* self = nullptr;
    for (const TrecJobChange& change : summary.changes) {
        if (change.intInvNumber == changeOrderNumber)
            self = &change;
        // Every approved change order of the job is listed, whichever change order prints.
        if (change.approval == TApproval::Approved)
            lines << QStringLiteral("Change Order %1, approved %2: %3")
                         .arg(change.intInvNumber)
                         .arg(change.strApprovalDate, Curr(change.amount));
    }
    // An approved amount is already among the lines above, so this change order is shown apart
    // only while it is pending or declined.
    if (self && self->approval != TApproval::Approved) {
        const QString state = self->approval == TApproval::Declined
                                  ? QStringLiteral("declined %1").arg(self->strApprovalDate)
                                  : QStringLiteral("pending");
        lines << QStringLiteral("This change order, %1: %2 (not in the revised total)")
                     .arg(state, Curr(self->amount));
    }
    lines << QStringLiteral("Revised contract total: %1").arg(Curr(summary.revisedTotal));
    lines << QStringLiteral("Payments received: %1").arg(Curr(summary.paymentsReceived));
    lines << QStringLiteral("Balance: %1").arg(Curr(summary.balance));
    return lines;
}

TrecChangeOrderLink fReadChangeOrderLink(TDatabase& db, int invNumber) {
    TrecChangeOrderLink link;
    TStatement q = Prepare(db,
                           QStringLiteral("SELECT intOriginalNumber, strApproval, strApprovalDate FROM "
                                          "tblChangeOrder WHERE intInvNumber = ?;"),
                           {invNumber});
    // Without a row the default link stays, intOriginalNumber 0, which fLinked reads as not
    // linked.
    if (q.step())
        link = {q.integer(0), fApprovalFromText(q.text(1)), q.text(2)};
    return link;
}

void pWriteChangeOrderLink(TDatabase& db, int invNumber, const TrecChangeOrderLink& link) {
    // Inserts, or for a number already present replaces the original number, approval and date, so
    // each change order has at most one link.
    Execute(db,
            QStringLiteral(
                "INSERT INTO tblChangeOrder(intInvNumber,intOriginalNumber,strApproval,strApprovalDate)"
                "VALUES(?,?,?,?) ON CONFLICT(intInvNumber) DO UPDATE SET intOriginalNumber = "
                "excluded.intOriginalNumber,strApproval = excluded.strApproval,strApprovalDate = "
                "excluded.strApprovalDate;"),
            {invNumber, link.intOriginalNumber, fApprovalText(link.approval), link.strApprovalDate});
}

void pDeleteChangeOrderLinks(TDatabase& db, int invNumber) {
    // Given an original's number this also drops the links of its change orders, leaving each a
    // document of its own; given a change order's number, its own link goes.
    Execute(db, QStringLiteral("DELETE FROM tblChangeOrder WHERE intInvNumber = ? OR intOriginalNumber = ?;"),
            {invNumber, invNumber});
}

bool fHasApprovedChangeOrders(TDatabase& db, int originalNumber) {
    // Goes through linkedRows, so only documents still of the Change Order kind count.
    for (const TrecLinkedRow& row : linkedRows(db, originalNumber))
        if (row.link.approval == TApproval::Approved)
            return true;
    return false;
}

int fCreateChangeOrder(int originalNumber) {
    if (!fInvoiceTypeNamesOf(fEdition()).contains(kChangeOrder))
        throw EConvertError(QStringLiteral("This edition writes no change orders."));
    // Loads the original into the current-document globals; the change order is made by altering
    // those globals, so it starts with the original's customer, prices and rooms.
    pLoadSavedDocument(originalNumber);
    if (!isJobKind(gInvHeader.strInvName))
        throw EConvertError(QStringLiteral("Change orders are made from a saved estimate or work order."));
    try {
        // Example: from work order 12 the reference reads the stored kind followed by " 12".
        gInvHeader.strFromInvNameNumber =
            gInvHeader.strInvName + QLatin1Char(' ') + QString::number(originalNumber);
        gInvHeader.strInvName = kChangeOrder;
        gInvHeader.strInvDate = fDateToDb(fToday());
        gInvHeader.strPaidInFull = false;
        gInvHeader.strRecurring = false;
        gInvHeader.dbPaidAmount = 0;
        gInvHeader.dbDepositAmount = 0;
        // The original's payments and deposit are not carried into the change order.
        gPayments.clear();
        gChangeOrderLink = {originalNumber, TApproval::Pending, QString()};
        // Marked new and given a fresh number before the save, so the stored document takes that
        // number and not the original's.
        gNewDocument = true;
        gInvHeader.intInvNumber = fGetInvoiceNumber();
        pCalculateTotals();
        pSaveInvoice();
    } catch (...) {
        // Nothing was stored: the original stays the current document.
        pLoadSavedDocument(originalNumber);
        throw;
    }
    return gInvHeader.intInvNumber;
}

namespace {
// The change order open here is at the revision its own change gave it.
void keepOpened(int number, qint64 revision) {
    // Keeps the opened record's kind when it already describes this number, else takes the
    // header's; the revision is the one just written, so this desk can still save the change order
    // it has open.
    const TrecOpenedDocument& opened = fOpenedDocument();
    pSetOpenedDocument({number, opened.number == number ? opened.kind : gInvHeader.strInvName, revision});
}
} // namespace

void pLinkChangeOrder(int originalNumber) {
    requireSavedChangeOrder();
    // A change order linked already is not moved to another job.
    if (gChangeOrderLink.fLinked())
        throw EConvertError(QStringLiteral("Change Order %1 belongs to %2 already.")
                                .arg(gInvHeader.intInvNumber)
                                .arg(gInvHeader.strFromInvNameNumber));
    const int number = gInvHeader.intInvNumber;
    const TrecChangeOrderLink link{originalNumber, TApproval::Pending, QString()};
    qint64 revision = 0;
    {
        TDatabase db = OpenCompanyDatabase();
        TTransaction transaction(db);
        QString kind;
        {
            // A number without a stored header leaves kind empty.
            TStatement q =
                Prepare(db, QStringLiteral("SELECT strInvName FROM tblInvHeader WHERE intInvNumber = ?;"),
                        {originalNumber});
            if (q.step())
                kind = q.text(0);
        }
        // A change order cannot be the original of its own job.
        if (originalNumber == number || !isJobKind(kind))
            throw EConvertError(QStringLiteral("%1 is not the number of a saved estimate or work order.")
                                    .arg(originalNumber));
        // The link is a change of the change order: a desk that had it open cannot save it back.
        revision = fAdvanceCurrentDocument(db, number, gInvHeader.strInvName);
        pWriteChangeOrderLink(db, number, link);
        transaction.commit();
    }
    // The globals change only after the commit, so a refused link or a failed write leaves
    // gChangeOrderLink as it was.
    keepOpened(number, revision);
    gChangeOrderLink = link;
    pDocumentsChanged();
}

void pSetChangeOrderApproval(TApproval approval, const QDate& date) {
    requireSavedChangeOrder();
    if (!gChangeOrderLink.fLinked())
        throw EConvertError(
            QStringLiteral("Link Change Order %1 to its job first.").arg(gInvHeader.intInvNumber));
    // A pending approval needs no date, and the stored date is cleared for it.
    if (approval != TApproval::Pending && !date.isValid())
        throw EConvertError(QStringLiteral("An approval or a decline needs a date."));
    const int number = gInvHeader.intInvNumber;
    TrecChangeOrderLink link = gChangeOrderLink;
    link.approval = approval;
    link.strApprovalDate = approval == TApproval::Pending ? QString() : fDateToDb(date);
    qint64 revision = 0;
    {
        TDatabase db = OpenCompanyDatabase();
        TTransaction transaction(db);
        // Only approving is checked, against the change order's stored sheets, not those in
        // memory; setting pending or declining never conflicts.
        if (approval == TApproval::Approved) {
            const TrecStoredDocument original = fReadStoredDocument(db, link.intOriginalNumber);
            const TrecRoomChanges mine = fRoomChanges(original.sheets, fReadStoredSheets(db, number));
            const std::set<int> touched = touchedRooms(mine);
            for (const TrecLinkedRow& row : linkedRows(db, link.intOriginalNumber)) {
                if (row.number == number || row.link.approval != TApproval::Approved)
                    continue;
                // Example: CO 5, approved, changes Kitchen (original index 0); approving CO 8 that
                // removes Kitchen is refused naming CO 5 and Kitchen.
                for (int room :
                     touchedRooms(fRoomChanges(original.sheets, fReadStoredSheets(db, row.number))))
                    if (touched.count(room))
                        throw EConvertError(
                            QStringLiteral("Change Order %1 can not be approved: Change Order %2, approved "
                                           "already, changes the room %3 too.")
                                .arg(number)
                                .arg(row.number)
                                .arg(original.sheets.at(room).strWorkSheetName));
            }
        }
        // So is its approval, which decides what the job's invoice holds.
        revision = fAdvanceCurrentDocument(db, number, gInvHeader.strInvName);
        pWriteChangeOrderLink(db, number, link);
        transaction.commit();
    }
    // As in pLinkChangeOrder, memory follows only a committed write.
    keepOpened(number, revision);
    gChangeOrderLink = link;
    pDocumentsChanged();
}

TrecJobRooms fJobInvoiceRooms(TDatabase& db, int originalNumber) {
    const TrecStoredDocument original = fReadStoredDocument(db, originalNumber);
    QList<TrecJobRoom> rooms = originalRooms(original);
    // Each approved change order brings its own stored colours, in number order.
    for (const TrecLinkedRow& row : linkedRows(db, originalNumber))
        if (row.link.approval == TApproval::Approved)
            applyChanges(rooms, original, fReadStoredSheets(db, row.number), fReadColours(db, row.number));
    // The limit is checked once all changes are made, so additions offset by removals still fit.
    if (rooms.size() > gMaxWorkSheets)
        throw EConvertError(QStringLiteral("The job with its approved change orders has %1 work sheets; a "
                                           "document holds at most %2.")
                                .arg(rooms.size())
                                .arg(gMaxWorkSheets));
    TrecJobRooms job;
    // sheets and colours come out the same length, paired by index.
    for (const TrecJobRoom& room : std::as_const(rooms)) {
        job.sheets << room.sheet;
        job.colours << room.colours;
    }
    return job;
}
