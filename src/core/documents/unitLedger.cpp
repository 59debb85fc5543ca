/*
 * Records every sales tax posting as a row of tblLedgerPosting and adds the same amounts to its
 * month's row of tblReport, so the monthly sums always equal the rows beneath them. A save
 * compares what the document posts now with its recorded nets by kind and month. When they differ,
 * it writes a negation of each net and then the new figures. A delete negates every net under
 * every kind. The start-up check sums both tables by month and names the months that differ, while
 * the path for older files traces their documents and fills each month's remainder with an opening
 * row.
 */
#include "unitLedger.h"

#include "unitClock.h"
#include "unitDataEncoding.h"
#include "unitDocumentKinds.h"
#include "unitErrors.h"
#include "unitSQLite.h"

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <map>

namespace {
// The column order must match TrecLedgerPosting::amounts, since insertRow binds a[0] to a[7] and
// the sums read back by index in this same order.
const QString kAmountColumns =
    QStringLiteral("dbLbrTax1,dbLbrTax2,dbLbrTax3,dbMatTax1,dbMatTax2,dbMatTax3,dbLbrTotal,dbMatTotal");

// Builds "SUM(dbLbrTax1),SUM(dbLbrTax2),…" in column order, with the prefix put before each column
// name.
QString sums(const QString& prefix = {}) {
    QStringList out;
    for (const QString& column : kAmountColumns.split(QLatin1Char(',')))
        out << QStringLiteral("SUM(%1%2)").arg(prefix, column);
    return out.join(QLatin1Char(','));
}

// Residues of adding reals that were meant to cancel; a take-back of them would only add noise.
bool fIsNothing(const std::array<double, 8>& amounts) {
    // All eight amounts must be below 1e-9 in size for the posting to count as nothing.
    return std::all_of(amounts.begin(), amounts.end(), [](double a) { return std::fabs(a) < 1e-9; });
}

// A kind that fKnownKindName recognises is stored and looked up by that name, and any other kind
// by its text as given, so writes and lookups agree.
QString storedKind(const QString& kind) {
    const QString known = fKnownKindName(kind);
    return known.isEmpty() ? kind : known;
}

// The take-back is dated the first of the net's month, so pAddToReportMonth lands it in the month
// the net came from and cancels it there.
TrecLedgerPosting negated(const TrecRecordedNet& net) {
    TrecLedgerPosting p;
    for (std::size_t i = 0; i < p.amounts.size(); ++i)
        p.amounts[i] = -net.amounts[i];
    p.date = QDate(net.year, net.month, 1);
    return p;
}

// A NaN or infinite amount throws before anything is written. Each row also keeps the stored kind,
// the reason word and the current time.
void insertRow(TDatabase& db, int invNumber, const QString& kind, TPostingReason reason,
               const TrecLedgerPosting& p) {
    for (double amount : p.amounts)
        if (!std::isfinite(amount))
            throw EConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(amount));
    const auto& a = p.amounts;
    Execute(db,
            QStringLiteral("INSERT INTO tblLedgerPosting(intInvNumber,strInvName,intPostYear,intPostMonth,%1,"
                           "strPostReason,strPostDateTime)VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,?);")
                .arg(kAmountColumns),
            {invNumber, storedKind(kind), p.date.year(), p.date.month(), a[0], a[1], a[2], a[3], a[4], a[5],
             a[6], a[7], fPostingReasonText(reason), fDateTimeToDb(fNow())});
}
} // namespace

// A value outside the enum gives an empty text.
QString fPostingReasonText(TPostingReason reason) {
    switch (reason) {
    case TPostingReason::Save:
        return QStringLiteral("save");
    case TPostingReason::TakeBack:
        return QStringLiteral("take-back");
    case TPostingReason::Delete:
        return QStringLiteral("delete");
    case TPostingReason::Traced:
        return QStringLiteral("traced");
    case TPostingReason::Opening:
        return QStringLiteral("opening");
    }
    return {};
}

std::optional<TrecLedgerPosting> fDocumentPosting(const TrecInvHeader& header, const TTotals& labor,
                                                  const TTotals& material) {
    // The sign is 1 only for an invoice paid in full and -1 for a credit; anything else posts
    // nothing. A credit with a labour total of 100 posts -100 as its seventh amount, because
    // TTotals keeps the total at index 0 and taxes 1 to 3 after it, while tblReport puts the
    // totals last.
    double sign = 0;
    if (fSameKind(header.strInvName, kInvoice) && header.strPaidInFull)
        sign = 1;
    else if (fSameKind(header.strInvName, kCredit))
        sign = -1;
    if (sign == 0 || fIsBlankFormDate(header.strInvDate))
        return std::nullopt;
    TrecLedgerPosting p;
    p.amounts = {sign * labor[1],    sign * labor[2],    sign * labor[3], sign * material[1],
                 sign * material[2], sign * material[3], sign * labor[0], sign * material[0]};
    p.date = fDbToDate(header.strInvDate);
    return p;
}

void pAddToReportMonth(TDatabase& db, const TrecLedgerPosting& p) {
    const int year = p.date.year();
    const int month = p.date.month();
    TStatement q = Prepare(db,
                           QStringLiteral("SELECT intReportID,intReportYear,intReportMonth,dbLbrTax1Total,"
                                          "dbLbrTax2Total,dbLbrTax3Total,dbMatTax1Total,dbMatTax2Total,"
                                          "dbMatTax3Total,dbLbrTotal,dbMatTotal FROM tblReport "
                                          "WHERE intReportYear = ? AND intReportMonth = ?;"),
                           {year, month});
    // The month's row is read before anything is written. A rowKey of 0 takes the insert branch
    // below.
    q.step();
    // The finite check comes after the read but before either write, so a bad amount leaves
    // tblReport unchanged.
    for (double amount : p.amounts)
        if (!std::isfinite(amount))
            throw EConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(amount));
    const qint64 rowKey = q.integer64(0);
    if (rowKey != 0) {
        std::array<double, 8> sums{};
        // Each amount is taken at its stored precision, so taking back a posting leaves exactly 0.
        for (std::size_t i = 0; i < sums.size(); ++i) {
            // A month whose sum is no number cannot be added to: it would start again from 0 and
            // the month's earlier sales would vanish from the report.
            if (q.isNull(int(i) + 3))
                throw EConvertError(QStringLiteral("The sales tax ledger of %1/%2 holds no number; nothing "
                                                   "was saved. Restore a backup made before the damage.")
                                        .arg(month)
                                        .arg(year));
            sums[i] = q.real(int(i) + 3) + fRealForDb(p.amounts[i]);
        }
        Execute(
            db,
            QStringLiteral("UPDATE tblReport SET dbLbrTax1Total = ?,dbLbrTax2Total = ?,dbLbrTax3Total = ?,"
                           "dbMatTax1Total = ?,dbMatTax2Total = ?,dbMatTax3Total = ?,dbLbrTotal = ?,"
                           "dbMatTotal = ? WHERE intReportID = ?;"),
            {sums[0], sums[1], sums[2], sums[3], sums[4], sums[5], sums[6], sums[7], rowKey});
    } else {
        const auto& a = p.amounts;
        Execute(
            db,
            QStringLiteral("INSERT INTO tblReport(intReportYear,intReportMonth,dbLbrTax1Total,dbLbrTax2Total,"
                           "dbLbrTax3Total,dbMatTax1Total,dbMatTax2Total,dbMatTax3Total,dbLbrTotal,"
                           "dbMatTotal)VALUES(?,?,?,?,?,?,?,?,?,?);"),
            {year, month, a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]});
    }
}

// Every posting passes through here, so tblReport only ever changes by amounts that also stand as
// ledger rows; fLedgerDisagreements relies on this.
void pRecordPosting(TDatabase& db, int invNumber, const QString& kind, TPostingReason reason,
                    const TrecLedgerPosting& posting) {
    insertRow(db, invNumber, kind, reason, posting);
    pAddToReportMonth(db, posting);
}

// An empty kind reads every kind, as a delete needs. A kind whose save was later taken back nets
// to nothing and is dropped, so it is never taken back twice.
QList<TrecRecordedNet> fRecordedNets(TDatabase& db, int invNumber, const QString& kind) {
    QList<TrecRecordedNet> nets;
    const QString sql =
        QStringLiteral("SELECT strInvName,intPostYear,intPostMonth,%1 FROM tblLedgerPosting "
                       "WHERE intInvNumber = ?%2 GROUP BY strInvName,intPostYear,intPostMonth "
                       "ORDER BY strInvName,intPostYear,intPostMonth")
            .arg(sums(), kind.isEmpty() ? QString() : QStringLiteral(" AND strInvName = ?"));
    TStatement q =
        kind.isEmpty() ? Prepare(db, sql, {invNumber}) : Prepare(db, sql, {invNumber, storedKind(kind)});
    while (q.step()) {
        TrecRecordedNet net;
        net.kind = q.text(0);
        net.year = q.integer(1);
        net.month = q.integer(2);
        for (std::size_t i = 0; i < net.amounts.size(); ++i)
            net.amounts[i] = q.real(int(i) + 3);
        if (!fIsNothing(net.amounts))
            nets << net;
    }
    return nets;
}

void pPostDocument(TDatabase& db, const TrecInvHeader& header, const TTotals& laborTotals,
                   const TTotals& materialTotals) {
    const int number = header.intInvNumber;
    const std::optional<TrecLedgerPosting> now = fDocumentPosting(header, laborTotals, materialTotals);
    const QList<TrecRecordedNet> recorded = fRecordedNets(db, number, header.strInvName);
    // Saving a document whose figures did not change posts nothing new.
    if (now && recorded.size() == 1) {
        const TrecRecordedNet& net = recorded.first();
        // Both month and year must match, and every amount at stored precision. If an invoice is
        // re-saved with its date moved from March to April, the March net fails here: March gets a
        // negated row and April gets the new posting.
        bool same = net.year == now->date.year() && net.month == now->date.month();
        for (std::size_t i = 0; same && i < net.amounts.size(); ++i)
            same = fRealForDb(net.amounts[i]) == fRealForDb(now->amounts[i]);
        if (same)
            return;
    }
    // When nothing is posted now, for example an invoice no longer paid in full, only the
    // take-backs are written. This brings each of the document's months back to a net of zero.
    for (const TrecRecordedNet& net : recorded)
        pRecordPosting(db, number, net.kind, TPostingReason::TakeBack, negated(net));
    if (now)
        pRecordPosting(db, number, header.strInvName, TPostingReason::Save, *now);
}

// No kind is given, so an invoice converted to a credit has both its invoice rows and its credit
// rows taken back, marked as a delete rather than a take-back.
void pTakeBackDocument(TDatabase& db, int invNumber) {
    for (const TrecRecordedNet& net : fRecordedNets(db, invNumber))
        pRecordPosting(db, invNumber, net.kind, TPostingReason::Delete, negated(net));
}

namespace {
using TMonthSums = std::map<std::pair<int, int>, std::array<double, 8>>;

// Amounts are added rather than assigned, so several rows for one month sum together. A month seen
// for the first time starts at zeros through operator[].
TMonthSums monthSums(TDatabase& db, const QString& sql) {
    TMonthSums out;
    TStatement q = Prepare(db, sql);
    while (q.step()) {
        std::array<double, 8>& month = out[{q.integer(0), q.integer(1)}];
        for (std::size_t i = 0; i < month.size(); ++i)
            month[i] += q.real(int(i) + 2);
    }
    return out;
}

TMonthSums reportMonths(TDatabase& db) {
    return monthSums(db,
                     QStringLiteral("SELECT intReportYear,intReportMonth,dbLbrTax1Total,dbLbrTax2Total,"
                                    "dbLbrTax3Total,dbMatTax1Total,dbMatTax2Total,dbMatTax3Total,dbLbrTotal,"
                                    "dbMatTotal FROM tblReport"));
}

// The sums run across every document and opening row, grouped by month only.
TMonthSums postedMonths(TDatabase& db) {
    return monthSums(db, QStringLiteral("SELECT intPostYear,intPostMonth,%1 FROM tblLedgerPosting GROUP BY "
                                        "intPostYear,intPostMonth")
                             .arg(sums()));
}
} // namespace

// Every month found in either table is compared, and a month found only among the postings is
// checked against zeros. Because the test is written as !(…<0.00005), a NaN also flags the month.
// For example, a report of 10.00 against postings of 10.0001 differs by 0.0001 and names the month
// as "3/2026".
QStringList fLedgerDisagreements(TDatabase& db) {
    TMonthSums report = reportMonths(db);
    const TMonthSums posted = postedMonths(db);
    for (const auto& [month, amounts] : posted)
        report.try_emplace(month);
    QStringList months;
    for (const auto& [month, amounts] : report) {
        const auto found = posted.find(month);
        const std::array<double, 8> postedAmounts =
            found == posted.end() ? std::array<double, 8>{} : found->second;
        for (std::size_t i = 0; i < amounts.size(); ++i)
            if (!(std::fabs(amounts[i] - postedAmounts[i]) < 0.00005)) {
                months << QStringLiteral("%1/%2").arg(month.second).arg(month.first);
                break;
            }
    }
    return months;
}

QString fLedgerCheckNotice() {
    // Opens the company database itself rather than taking the caller's handle.
    TDatabase db = OpenCompanyDatabase();
    const QStringList months = fLedgerDisagreements(db);
    if (months.isEmpty())
        return {};
    return QStringLiteral("The sales tax ledger of %1 does not agree with the postings recorded for the "
                          "documents of that time. The sales tax report shows the ledger as it stands; the "
                          "database was changed outside this program or is damaged. Restore a backup made "
                          "before it, or ask your accountant to check those months.")
        .arg(months.join(QStringLiteral(", ")));
}

bool fLedgerHasPostings(TDatabase& db) {
    TStatement q = Prepare(db, QStringLiteral("SELECT EXISTS (SELECT 1 FROM tblLedgerPosting)"));
    q.step();
    return q.integer(0) != 0;
}

void pRecordOlderLedger(TDatabase& db, const QList<TrecTracedPosting>& traced) {
    // Any existing posting ends the run, which is why a second run writes nothing.
    if (fLedgerHasPostings(db))
        return;
    // Traced rows go through insertRow only, not pAddToReportMonth, so tblReport keeps its sums
    // unchanged.
    for (const TrecTracedPosting& t : traced)
        insertRow(db, t.invNumber, t.kind, TPostingReason::Traced, t.posting);
    // Whatever of a month the documents do not account for opens the month, so that the recorded
    // postings add up to the sums as they stand.
    const TMonthSums report = reportMonths(db);
    TMonthSums posted = postedMonths(db);
    TMonthSums all = report;
    for (const auto& [month, amounts] : posted)
        all.try_emplace(month);
    for (const auto& [month, amounts] : all) {
        // A month with no traced rows reads as zeros here, so its whole stored sum becomes the
        // opening. If March's report labour total is 500 and the traced rows add up to 420, the
        // opening posts 80. A month found only among the traced rows gets a negative opening.
        const std::array<double, 8> tracedAmounts = posted[month];
        TrecLedgerPosting opening;
        opening.date = QDate(month.first, month.second, 1);
        for (std::size_t i = 0; i < amounts.size(); ++i)
            opening.amounts[i] = amounts[i] - tracedAmounts[i];
        if (!fIsNothing(opening.amounts))
            insertRow(db, 0, QString(), TPostingReason::Opening, opening);
    }
}
