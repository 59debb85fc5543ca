/*
 * Reads what the home view shows from the company database and stores the answers given to
 * estimates. fReadHomeView opens its own connection and one read transaction, then fills the view
 * from three queries: open documents sorted into estimate, work order and aged unpaid lists with
 * cent totals; this month's ledger sales and tax; and, when asked for, the next planner
 * activities. Answer changes go through writeAnswer, which reads, changes and upserts one row in a
 * transaction and then calls pDocumentsChanged. A process-wide map of handlers, with ids given in
 * ascending order, lets windows hear of document changes.
 */
#include "unitHomeView.h"

#include "unitDataEncoding.h"
#include "unitDocumentKinds.h"
#include "unitErrors.h"
#include "unitSQLite.h"
#include "unitTaxAndTotals.h"

#include <QHash>
#include <QLocale>
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

// ---------------------------------------------------------------------------------------------
// Answers to estimates

namespace {
// The order matters: readAnswer reads these by index 0 to 3, and the upsert binds them in this
// order after the number.
const QString kAnswerColumns = QStringLiteral("strSentDate,strAcceptedDate,strDeclinedDate,strFollowUpDate");

TrecEstimateAnswer readAnswer(TDatabase& db, int invNumber) {
    TrecEstimateAnswer answer;
    TStatement q = Prepare(
        db, QStringLiteral("SELECT %1 FROM tblEstimateAnswer WHERE intInvNumber = ?;").arg(kAnswerColumns),
        {invNumber});
    if (q.step()) {
        answer.strSentDate = q.text(0);
        answer.strAcceptedDate = q.text(1);
        answer.strDeclinedDate = q.text(2);
        answer.strFollowUpDate = q.text(3);
    }
    return answer;
}

void writeAnswer(int invNumber, const std::function<void(TrecEstimateAnswer&)>& change) {
    TDatabase db = OpenCompanyDatabase();
    {
        TTransaction transaction(db);
        // The stored row is read first so that changing one date keeps the other three; an
        // estimate with no row starts with all four empty.
        TrecEstimateAnswer answer = readAnswer(db, invNumber);
        change(answer);
        // One row per estimate: the unique index on the number keeps it so.
        Execute(db,
                QStringLiteral("INSERT INTO tblEstimateAnswer(intInvNumber,%1)VALUES(?,?,?,?,?) "
                               "ON CONFLICT(intInvNumber) DO UPDATE SET strSentDate = excluded.strSentDate,"
                               "strAcceptedDate = excluded.strAcceptedDate,strDeclinedDate = "
                               "excluded.strDeclinedDate,strFollowUpDate = excluded.strFollowUpDate;")
                    .arg(kAnswerColumns),
                {invNumber, answer.strSentDate, answer.strAcceptedDate, answer.strDeclinedDate,
                 answer.strFollowUpDate});
        transaction.commit();
    }
    // Handlers run only after the transaction block has ended; if the change or the upsert throws,
    // they are not called.
    pDocumentsChanged();
}
} // namespace

TrecEstimateAnswer fEstimateAnswer(int invNumber) {
    TDatabase db = OpenCompanyDatabase();
    return readAnswer(db, invNumber);
}

void pMarkEstimate(int invNumber, TEstimateAnswer answer, const QDate& date) {
    // Checked before the database is opened, so an invalid date writes nothing.
    if (!date.isValid())
        throw EConvertError(QStringLiteral("An answer needs a date."));
    const QString text = fDateToDb(date);
    writeAnswer(invNumber, [&](TrecEstimateAnswer& a) {
        // Sent leaves the other dates as they are; Accepted and Declined each clear the other, so
        // an estimate never holds both.
        switch (answer) {
        case TEstimateAnswer::Sent:
            a.strSentDate = text;
            break;
        case TEstimateAnswer::Accepted:
            a.strAcceptedDate = text;
            a.strDeclinedDate.clear();
            break;
        case TEstimateAnswer::Declined:
            a.strDeclinedDate = text;
            a.strAcceptedDate.clear();
            break;
        }
    });
}

void pSetFollowUpDate(int invNumber, const QDate& date) {
    // An invalid date stores an empty text, which removes the follow-up.
    const QString text = date.isValid() ? fDateToDb(date) : QString();
    writeAnswer(invNumber, [&](TrecEstimateAnswer& a) { a.strFollowUpDate = text; });
}

// Neither commits nor notifies: the caller's transaction and the caller's pDocumentsChanged cover
// this delete.
void pDeleteEstimateAnswer(TDatabase& db, int invNumber) {
    Execute(db, QStringLiteral("DELETE FROM tblEstimateAnswer WHERE intInvNumber = ?;"), {invNumber});
}

// ---------------------------------------------------------------------------------------------
// The view

THomeAgeGroup fHomeAgeGroup(int ageDays) {
    // Bounds are inclusive: 30 days is agUpTo30, 31 is ag31To60, 90 is ag61To90 and 91 is
    // agOver90.
    if (ageDays <= 30)
        return agUpTo30;
    if (ageDays <= 60)
        return ag31To60;
    if (ageDays <= 90)
        return ag61To90;
    return agOver90;
}

QString fHomeAgeGroupTitle(THomeAgeGroup group) {
    // U+2013, the en dash, joins the numbers of each range.
    const QString dash(QChar(0x2013));
    switch (group) {
    case agUpTo30:
        return QStringLiteral("0") + dash + QStringLiteral("30 days");
    case ag31To60:
        return QStringLiteral("31") + dash + QStringLiteral("60 days");
    case ag61To90:
        return QStringLiteral("61") + dash + QStringLiteral("90 days");
    default:
        return QStringLiteral("Over 90 days");
    }
}

QString fCentsText(qint64 cents) {
    return Curr(double(cents) / 100.0);
}

// The CASE maps every kind other than estimate, work order or change order to 3, and the WHERE
// lets through only invoices besides those, so 3 always means invoice; an estimate with no answer
// row counts as not declined through COALESCE.
QString fHomeDocumentsSql() {
    // The kind index (UPPER(strInvName), strPaidInFull) finds each part; paid invoices are never read,
    // nor are declined estimates. The kind comes as a number (0 estimate, 1 work order, 2 change order,
    // 3 invoice), so no row's kind is read as text.
    return QStringLiteral(
        "SELECT h.intInvNumber,CASE UPPER(h.strInvName) WHEN 'ESTIMATE' THEN 0 WHEN 'WORK ORDER' THEN 1 "
        "WHEN 'CHANGE ORDER' THEN 2 ELSE 3 END,h.strInvDate,h.strCustCmpnyName,h.strCustFullName,"
        "h.strInvTotal,a.strSentDate,a.strAcceptedDate,a.strFollowUpDate "
        "FROM tblInvHeader h LEFT JOIN tblEstimateAnswer a ON a.intInvNumber = h.intInvNumber "
        "WHERE (UPPER(h.strInvName) IN ('WORK ORDER','CHANGE ORDER') "
        "OR (UPPER(h.strInvName) = 'ESTIMATE' AND COALESCE(a.strDeclinedDate,'') = '') "
        "OR (UPPER(h.strInvName) = 'INVOICE' AND h.strPaidInFull = '0' AND h.strRecurring = '0'));");
}

QString fHomeLedgerSql() {
    return QStringLiteral("SELECT dbLbrTax1Total,dbLbrTax2Total,dbLbrTax3Total,dbMatTax1Total,dbMatTax2Total,"
                          "dbMatTax3Total,dbLbrTotal,dbMatTotal FROM tblReport WHERE intReportYear = ? AND "
                          "intReportMonth = ?;");
}

QString fHomeActivitiesSql() {
    // The binding takes every row from today's day of this year on, and every row of later years;
    // within a day, rows follow intActID.
    return QStringLiteral("SELECT intActMasterID,intActYear,intActDayOfYear,strActStartDateTime,"
                          "strActEndDateTime,strActivity,strActPriority FROM tblPlanner WHERE intActYear > ? "
                          "OR (intActYear = ? AND intActDayOfYear >= ?) ORDER BY intActYear,intActDayOfYear,"
                          "intActID;");
}

namespace {
enum TDocumentColumn {
    dcNumber,
    dcKind, // 0 estimate, 1 work order, 2 change order, 3 invoice
    dcDate,
    dcCompany,
    dcName,
    dcTotal,
    dcSent,
    dcAccepted,
    dcFollowUp
};

// Oldest first, by date and number. The keys are sorted and the rows moved once, rather than moved
// at every step of the sort.
void sortOlderFirst(QList<TrecHomeDocument>& rows) {
    // Each key pairs (Julian day, number) with the row's index, so rows of the same date sort by
    // number.
    std::vector<std::pair<std::pair<qint64, int>, qsizetype>> keys;
    keys.reserve(std::size_t(rows.size()));
    for (qsizetype i = 0; i < rows.size(); ++i)
        keys.push_back({{rows.at(i).date.toJulianDay(), rows.at(i).intInvNumber}, i});
    std::sort(keys.begin(), keys.end());
    QList<TrecHomeDocument> sorted;
    sorted.reserve(rows.size());
    for (const auto& key : keys)
        sorted << std::move(rows[key.second]);
    // Each row is moved exactly once into sorted, and the moved-from list is then replaced.
    rows = std::move(sorted);
}

// The cents a money text of Curr shows, read as fMoneyTextValue reads it ("($15.00)" is -1500), without
// building a text per character: the list holds every open document.
qint64 moneyTextCents(const QString& text, QChar point) {
    // Worked examples with point '.': "($1,234.567)" gives whole 1234 and fraction 56, the third
    // decimal 7 raises it to 57, and the result is -123457; "0.995" rounds 99 up to 100 cents;
    // commas and currency signs add nothing; digits after the third decimal are ignored.
    qint64 whole = 0;
    qint64 fraction = 0;
    int fractionDigits = -1;
    bool negative = false;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // Money texts use the digits 0 to 9; other scripts' digits read through QChar.
        const int digit = u >= u'0' && u <= u'9' ? u - u'0' : (u > 127 && c.isDigit() ? c.digitValue() : -1);
        if (digit >= 0) {
            if (fractionDigits < 0)
                whole = whole * 10 + digit;
            else if (fractionDigits < 2) {
                fraction = fraction * 10 + digit;
                ++fractionDigits;
            } else if (fractionDigits == 2) {
                // A third decimal rounds the cents, halves away from zero.
                if (digit >= 5)
                    ++fraction;
                ++fractionDigits;
            }
        } else if (c == point && fractionDigits < 0) {
            // Only the first decimal point counts; any later one is skipped like any other
            // non-digit.
            fractionDigits = 0;
        } else if (c == QLatin1Char('(') || c == QLatin1Char('-')) {
            // A '(' or '-' anywhere in the text makes the amount negative.
            negative = true;
        }
    }
    // One decimal digit is tenths, so "5.5" gives 50 cents, for 550 in all.
    if (fractionDigits == 1)
        fraction *= 10;
    const qint64 cents = whole * 100 + fraction;
    return negative ? -cents : cents;
}

enum TListedKind { lkEstimate, lkWorkOrder, lkChangeOrder, lkInvoice };

void readDocuments(TDatabase& db, TrecHomeView& view) {
    // Documents share few dates, and reading a date in the user's format is the dear part of a row.
    QHash<QString, std::optional<QDate>> dates;
    // Failures are cached as nullopt too, so each unreadable date text is parsed only once.
    const auto dateOf = [&dates](const QString& text) {
        auto found = dates.constFind(text);
        if (found != dates.constEnd())
            return *found;
        std::optional<QDate> date;
        try {
            date = fDbToDate(text);
        } catch (const EConvertError&) {
        }
        dates.insert(text, date);
        return date;
    };
    const QString point = QLocale().decimalPoint();
    // Falls back to '.' when the locale gives no decimal point; only the point's first character
    // is compared.
    const QChar decimalPoint = point.isEmpty() ? QLatin1Char('.') : point.front();

    TStatement q(db, fHomeDocumentsSql());
    while (q.step()) {
        const QString dateText = q.text(dcDate);
        const std::optional<QDate> date = dateOf(dateText);
        // A row whose date does not read is skipped before any list or total sees it.
        if (!date)
            continue;
        const auto kind = TListedKind(q.integer(dcKind));
        TrecHomeDocument d;
        d.intInvNumber = q.integer(dcNumber);
        d.strInvName = kind == lkEstimate    ? kEstimate
                       : kind == lkWorkOrder ? kWorkOrder
                       : kind == lkInvoice   ? kInvoice
                                             : kChangeOrder;
        d.strInvDate = dateText;
        d.date = *date;
        // daysTo is negative for a date after today, and the result is clamped to 0.
        d.ageDays = int(std::max<qint64>(0, date->daysTo(view.today)));
        d.customer = q.text(dcCompany);
        if (d.customer.isEmpty())
            d.customer = q.text(dcName);
        d.cents = moneyTextCents(q.text(dcTotal), decimalPoint);
        // An estimate with an empty accepted date goes to the waiting list, and any other estimate
        // to the accepted list.
        if (kind == lkEstimate) {
            d.sentDate = q.text(dcSent);
            d.acceptedDate = q.text(dcAccepted);
            d.followUpDate = q.text(dcFollowUp);
            (d.acceptedDate.isEmpty() ? view.waitingEstimates : view.acceptedEstimates) << std::move(d);
        } else if (kind == lkInvoice) {
            const THomeAgeGroup group = fHomeAgeGroup(d.ageDays);
            // The cents are added to the group before the row is moved into it.
            view.unpaidCents[group] += d.cents;
            view.unpaid[group] << std::move(d);
        } else {
            view.workOrders << std::move(d);
        }
    }
    // Sorting waits until every row has been read, so each list is sorted once.
    for (QList<TrecHomeDocument>* list : {&view.waitingEstimates, &view.acceptedEstimates, &view.workOrders})
        sortOlderFirst(*list);
    for (QList<TrecHomeDocument>& list : view.unpaid)
        sortOlderFirst(list);
}

void readLedgerMonth(TDatabase& db, TrecHomeView& view) {
    TStatement q = Prepare(db, fHomeLedgerSql(), {view.today.year(), view.today.month()});
    // A month has one row; should there be more, they all count.
    while (q.step()) {
        double tax = 0;
        for (int c = 0; c < 6; ++c)
            tax += q.real(c);
        view.monthTaxCents += fCents(tax);
        view.monthSalesCents += fCents(q.real(6) + q.real(7));
    }
}

void readActivities(TDatabase& db, TrecHomeView& view) {
    const QDate today = view.today;
    // The year is bound twice, once for later years and once for this year from today's day of the
    // year on.
    TStatement q = Prepare(db, fHomeActivitiesSql(), {today.year(), today.year(), today.dayOfYear()});
    // A planner row is one day of an activity; the rows come day by day, and an activity over several
    // days shows once, on its first day from today.
    std::set<qint64> seen;
    // Holds one day's rows until the day changes, so that they can be ordered by start time before
    // being added.
    QList<TrecHomeActivity> day;
    QDate current;
    const auto flushDay = [&] {
        // The sort is stable, so activities with the same start keep the intActID order of the
        // query.
        std::stable_sort(day.begin(), day.end(), [](const TrecHomeActivity& a, const TrecHomeActivity& b) {
            return a.start < b.start;
        });
        for (const TrecHomeActivity& a : day)
            if (view.activities.size() < kHomeActivities)
                view.activities << a;
        day.clear();
    };
    // The stop counts only activities already added, so a day may buffer more rows than fit;
    // flushDay keeps just enough to reach kHomeActivities.
    while (q.step() && view.activities.size() < kHomeActivities) {
        // Rebuilt from year and day of the year: year 2024 and day 32 give 1 February.
        const QDate rowDay = QDate(q.integer(1), 1, 1).addDays(q.integer(2) - 1);
        if (rowDay != current) {
            flushDay();
            current = rowDay;
        }
        // The day change above runs before this check, so a skipped repeat still flushes the
        // previous day; since days ascend, an activity shows on its earliest day from today.
        if (!seen.insert(q.integer64(0)).second)
            continue;
        TrecHomeActivity a;
        a.day = rowDay;
        // An activity whose times no longer read still shows, on its day.
        try {
            a.start = fDbToDateTime(q.text(3));
            a.end = fDbToDateTime(q.text(4));
        } catch (const EConvertError&) {
            // Unreadable times become midnight of the row's day, with a start equal to the end.
            a.start = QDateTime(rowDay, QTime(0, 0));
            a.end = a.start;
        }
        a.activity = q.text(5);
        // Any text other than "0" counts as priority.
        a.priority = q.text(6) != QLatin1String("0");
        day << a;
    }
    flushDay();
}
} // namespace

TrecHomeView fReadHomeView(const QDate& today, bool withActivities) {
    TrecHomeView view;
    view.today = today;
    TDatabase db = OpenCompanyDatabase();
    // One snapshot of the file for every part of the view.
    Execute(db, QStringLiteral("BEGIN;"));
    // Ends the read on every exit, thrown errors included; a failing COMMIT is swallowed because
    // it could only end a read.
    struct TEndRead {
        TDatabase& db;
        ~TEndRead() {
            try {
                Execute(db, QStringLiteral("COMMIT;"));
            } catch (const EPainterError&) {
            }
        }
    } endRead{db};
    readDocuments(db, view);
    readLedgerMonth(db, view);
    if (withActivities)
        readActivities(db, view);
    return view;
}

// ---------------------------------------------------------------------------------------------
// Telling the windows

namespace {
std::map<int, std::function<void()>>& handlers() {
    static std::map<int, std::function<void()>> all;
    return all;
}
} // namespace

int fAddDocumentsChangedHandler(std::function<void()> handler) {
    // Ids start at 1 and only grow, so a removed id is not given out again within the process.
    static int next = 0;
    handlers()[++next] = std::move(handler);
    return next;
}

void pRemoveDocumentsChangedHandler(int id) {
    handlers().erase(id);
}

void pDocumentsChanged() {
    // A handler may remove itself while it runs.
    const auto copy = handlers();
    // Iterating over a copy lets a handler remove itself or others while the loop runs; handlers
    // run in id order, and one removed during the pass still runs in that pass.
    for (const auto& [id, handler] : copy)
        handler();
}
