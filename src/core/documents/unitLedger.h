#pragma once
// The sales tax ledger records what it posts. Every posting (a save, the take-back before a re-save, a
// delete) is a row tied to its document, with its month, the eight amounts and why it was made.
// tblReport, the monthly sums the report reads, is kept equal to the sum of these rows. A take-back
// negates the document's recorded rows; it never works out again what was posted from today's
// settings, so a changed tax setting or a conversion cannot leave the months off.
//
// What a document posts: an invoice paid in full its figures, a credit its figures subtracted, both
// in the month of the document's date; a document of any other kind, and a blank form, nothing.
// Rows keep the kind they were posted under: an invoice converted to a credit keeps its invoice
// postings beside the credit's, and deleting the credit takes back both.

#include "unitRecords.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

class TDatabase;

// Eight amounts in the order of tblReport (labour taxes 1 to 3, material taxes 1 to 3, labour total,
// material total), which may be negative, for the month of the date.
struct TrecLedgerPosting {
    std::array<double, 8> amounts{};
    QDate date;
};

enum class TPostingReason { Save, TakeBack, Delete, Traced, Opening };
// The word stored for the reason ("save", "take-back", "delete", "traced", "opening").
QString fPostingReasonText(TPostingReason reason);

// What the document posts as it stands; none for a kind that posts nothing or a blank form.
// EConvertError when its date does not read.
std::optional<TrecLedgerPosting> fDocumentPosting(const TrecInvHeader& header, const TTotals& laborTotals,
                                                  const TTotals& materialTotals);

// All inside the caller's transaction:
// Adds the amounts to the month's row of tblReport (a new row for a month without one).
void pAddToReportMonth(TDatabase& db, const TrecLedgerPosting& posting);
// Records the posting for the document under the kind and adds it to its month.
void pRecordPosting(TDatabase& db, int invNumber, const QString& kind, TPostingReason reason,
                    const TrecLedgerPosting& posting);
// A save: takes back what the document posted under its kind and posts what holds now. When that is
// exactly what stands recorded, nothing is written.
void pPostDocument(TDatabase& db, const TrecInvHeader& header, const TTotals& laborTotals,
                   const TTotals& materialTotals);
// A delete: takes back everything the document posted, under every kind, month by month.
void pTakeBackDocument(TDatabase& db, int invNumber);

// The recorded postings of a document, summed by kind and month (for tests and the check).
struct TrecRecordedNet {
    QString kind;
    int year = 0;
    int month = 0;
    std::array<double, 8> amounts{};
};
QList<TrecRecordedNet> fRecordedNets(TDatabase& db, int invNumber, const QString& kind = {});

// The months ("3/2026") whose ledger row differs from the sum of its recorded postings by half a
// ten-thousandth or more in any amount.
QStringList fLedgerDisagreements(TDatabase& db);
// The start-up check: a notice naming those months, empty when the ledger agrees.
QString fLedgerCheckNotice();

// For files of older programs, which kept only the monthly sums: the postings their stored documents
// stand for (given by the caller), recorded without touching tblReport, and for each month what
// cannot be traced to a document as an opening row, so that the sums stay exactly as they were. Runs
// only on a file without recorded postings, so running it again changes nothing.
struct TrecTracedPosting {
    int invNumber = 0;
    QString kind;
    TrecLedgerPosting posting;
};
void pRecordOlderLedger(TDatabase& db, const QList<TrecTracedPosting>& traced);
bool fLedgerHasPostings(TDatabase& db);
