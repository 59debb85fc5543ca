#pragma once
// Change orders of a job (Pro). A change order made from a saved estimate or work order, or linked to
// one afterwards, belongs to that job: its work sheets are the job's rooms as the change makes them
// (they start as the original's rooms; rooms are added, changed or removed), and its amount is what
// those rooms cost beyond the original's on the original's terms (its prices, taxes and discount).
// Rooms are matched by name: a room of the change order named as one of the original's is that room
// (changed when any of its values differ), one with a new name is added, and an original room whose
// name no longer appears is removed. A name used twice pairs in order.
//
// Every figure is in cents as documents show them. The job's revised contract total is the total of
// the original's rooms with every approved change made (in number order) — the invoice of the job —
// and an approved change order's amount is what it adds to the job as the approved ones before it
// left it, so the original total and the approved amounts add up to the revised total to the cent.
// Approving one whose changed or removed rooms another approved change order changes or removes is
// refused, so each approved amount is its own total less the original's. A change order without a
// link is a document of its own, as it always was.

#include "unitColourSchedule.h"
#include "unitRecords.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

class TDatabase;

enum class TApproval { Pending, Approved, Declined };
// "Pending", "Approved", "Declined"; the stored text reads back as its approval (anything else pending).
QString fApprovalText(TApproval approval);
TApproval fApprovalFromText(const QString& text);

// The link of a change order to its job.
struct TrecChangeOrderLink {
    int intOriginalNumber = 0; // 0: not linked
    TApproval approval = TApproval::Pending;
    QString strApprovalDate; // stored date text; empty while pending
    bool fLinked() const { return intOriginalNumber > 0; }
    bool operator==(const TrecChangeOrderLink&) const = default;
};
// The link of the current document: loaded with it, saved with it while it is a change order.
extern TrecChangeOrderLink gChangeOrderLink;

// What a change order does to the original's rooms: pairs (original index, change order index) of
// changed rooms, the original's removed rooms, the change order's added rooms.
struct TrecRoomChanges {
    QList<QPair<int, int>> changed;
    QList<int> removed;
    QList<int> added;
};
TrecRoomChanges fRoomChanges(const QList<TrecWorkSheet>& original, const QList<TrecWorkSheet>& changeOrder);

// One change order of a job.
struct TrecJobChange {
    int intInvNumber = 0;
    QString strInvDate;
    TApproval approval = TApproval::Pending;
    QString strApprovalDate;
    double amount = 0;
    // The names of the rooms it adds, changes and removes.
    QStringList added;
    QStringList changed;
    QStringList removed;
};
// The job's figures: the original's contract total (before payments), every change order in number
// order, the revised contract total (original plus approved changes), the payments received on the
// job's document and the balance still owed.
struct TrecJobSummary {
    int originalNumber = 0;
    QString originalKind;
    double originalTotal = 0;
    QList<TrecJobChange> changes;
    double revisedTotal = 0;
    double paymentsReceived = 0;
    double balance = 0;
};
// From the stored documents. EConvertError when the original is not in the database.
TrecJobSummary fJobSummary(int originalNumber);
// The same with the current document (a linked change order) as it stands in memory.
TrecJobSummary fCurrentJobSummary();
// The lines the change order prints under its work sheets: the rooms it adds, changes and removes,
// the original contract total, each approved change order's amount, this change order's amount while
// it is not approved, the revised contract total, payments received and the balance.
QStringList fJobSummaryLines(const TrecJobSummary& summary, int changeOrderNumber);

// Storage, inside the caller's transaction.
TrecChangeOrderLink fReadChangeOrderLink(TDatabase& db, int invNumber);
void pWriteChangeOrderLink(TDatabase& db, int invNumber, const TrecChangeOrderLink& link);
// The document's own link and the links of the change orders of its job.
void pDeleteChangeOrderLinks(TDatabase& db, int invNumber);
// Whether the document has change orders that are approved.
bool fHasApprovedChangeOrders(TDatabase& db, int originalNumber);

// Commands.
// A new change order of the saved estimate or work order: its customer, terms, prices, rooms and
// colours, dated today, pending; stored in one transaction and left current. Returns its number.
int fCreateChangeOrder(int originalNumber);
// Links the current saved change order (without a link) to the saved estimate or work order; pending.
void pLinkChangeOrder(int originalNumber);
// Approves or declines the current saved, linked change order on that date.
void pSetChangeOrderApproval(TApproval approval, const QDate& date);

// The rooms of the job's invoice: the original's with every approved change made, in number order,
// with their colours. EConvertError when they are more than a document holds.
struct TrecJobRooms {
    QList<TrecWorkSheet> sheets;
    QList<TSheetColours> colours;
};
TrecJobRooms fJobInvoiceRooms(TDatabase& db, int originalNumber);
