#pragma once
// What the main window's home view shows: what needs doing today, read from the saved documents, the
// answers to estimates, the payments, the ledger and the planner. No widgets here.
//
// Which documents are listed:
// - estimates waiting for an answer: documents of kind Estimate without an accepted or declined date.
//   A converted estimate is no longer of kind Estimate (a conversion renames the kind under the same
//   number), so it leaves the list by itself;
// - accepted estimates: of kind Estimate with an accepted date, until they are converted;
// - work orders in progress: every Work Order and Change Order, since converting one to an invoice is
//   what finishes it;
// - unpaid invoices: of kind Invoice, not paid in full and not on the recurring list (a recurring
//   invoice is a pattern that is printed again, not a bill), as the saved-documents window's unpaid
//   list has them. Their balance is the amount owed that the document's last save stored: its total
//   less the sum of its payments (pSaveInvoice keeps the amount paid equal to that sum);
// - documents whose date does not read (a blank form printed to be filled in by hand) have no age and
//   are not listed.
// Ages are whole days from the document date to today; a document dated after today is 0 days old.
// Money is in cents, rounded as the documents show it.

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <array>
#include <functional>

class TDatabase;

// --- Answers to estimates ---

enum class TEstimateAnswer { Sent, Accepted, Declined };

// The dates of one estimate's answer, as stored (short date texts, empty when not given).
struct TrecEstimateAnswer {
    QString strSentDate;
    QString strAcceptedDate;
    QString strDeclinedDate;
    QString strFollowUpDate;
    bool operator==(const TrecEstimateAnswer&) const = default;
};

// The stored answer of the estimate; all empty when it has none.
TrecEstimateAnswer fEstimateAnswer(int invNumber);
// Marks the estimate sent, accepted or declined on the date. Accepted and declined exclude each other:
// marking one clears the other.
void pMarkEstimate(int invNumber, TEstimateAnswer answer, const QDate& date);
// The day to ask the customer again; an invalid date clears it.
void pSetFollowUpDate(int invNumber, const QDate& date);
// Inside the caller's transaction: a deleted document takes its answer with it.
void pDeleteEstimateAnswer(TDatabase& db, int invNumber);

// --- The view ---

struct TrecHomeDocument {
    int intInvNumber = 0;
    QString strInvName;
    QString strInvDate;
    QDate date;
    int ageDays = 0;
    QString customer; // the company, or the customer's name when there is no company
    qint64 cents = 0; // estimates and work orders: the total; invoices: the balance
    QString sentDate; // estimates: the answer's dates as stored
    QString acceptedDate;
    QString followUpDate;
};

// Unpaid invoices by days after the document date.
enum THomeAgeGroup { agUpTo30, ag31To60, ag61To90, agOver90, kHomeAgeGroups };
THomeAgeGroup fHomeAgeGroup(int ageDays);
// "0–30 days", "31–60 days", "61–90 days", "Over 90 days".
QString fHomeAgeGroupTitle(THomeAgeGroup group);

struct TrecHomeActivity {
    QDate day; // the day of the planner row
    QDateTime start;
    QDateTime end;
    QString activity;
    bool priority = false;
};
// How many coming activities the view shows.
constexpr int kHomeActivities = 5;

struct TrecHomeView {
    QDate today;
    QList<TrecHomeDocument> waitingEstimates; // oldest first
    QList<TrecHomeDocument> acceptedEstimates;
    QList<TrecHomeDocument> workOrders;
    std::array<QList<TrecHomeDocument>, kHomeAgeGroups> unpaid{};
    std::array<qint64, kHomeAgeGroups> unpaidCents{};
    qint64 monthSalesCents = 0; // labour and material, from the ledger, this month so far
    qint64 monthTaxCents = 0;
    QList<TrecHomeActivity> activities; // the next ones from today, when asked for
};

// Everything the view shows, on one connection of its own in one read transaction. The main window
// calls it on a worker thread: it changes no shared state.
TrecHomeView fReadHomeView(const QDate& today, bool withActivities);

// The statements behind the view, for timing them against plain SQLite.
QString fHomeDocumentsSql();
QString fHomeLedgerSql();     // binds year, month
QString fHomeActivitiesSql(); // binds year, year, day of year

// A cents amount as money text (Curr).
QString fCentsText(qint64 cents);

// --- Telling the windows that documents changed ---

// Every save, delete, conversion and answer calls the handlers (after it committed), so that what
// shows documents can read them again. Returns an id to remove the handler with.
int fAddDocumentsChangedHandler(std::function<void()> handler);
void pRemoveDocumentsChangedHandler(int id);
void pDocumentsChanged();
