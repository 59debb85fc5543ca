/*
 * Keeps a document's payments: checks each one, orders them by date, reads and rewrites them in
 * tblPayment by document number, and reports money received over whole months. A payment whose
 * intPaySourceID is 0 is money actually received. Copies made by fCopiesOf, and past-due notices'
 * repeated amounts marked -1, carry a non-zero source and so stay out of the report.
 * fWritePayments replaces a document's whole set and fReadPayments hands it back in date order, so
 * callers treat the list as one unit.
 */
#include "unitPayments.h"

#include "unitClock.h"
#include "unitCompanyData.h"
#include "unitCsv.h"
#include "unitDataEncoding.h"
#include "unitDocumentKinds.h"
#include "unitErrors.h"
#include "unitSQLite.h"
#include "unitTaxAndTotals.h"

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

const QStringList& fPaymentMethods() {
    // This order sets the report's method columns, and the last entry takes any method not listed.
    static const QStringList methods{QStringLiteral("Cash"), QStringLiteral("Check"), QStringLiteral("Card"),
                                     QStringLiteral("Transfer"), QStringLiteral("Other")};
    return methods;
}

double fPaymentsTotal(const QList<TrecPayment>& payments) {
    // A plain sum; an empty list gives 0.
    double total = 0;
    for (const TrecPayment& p : payments)
        total += p.dbPayAmount;
    return total;
}

void pCheckPayment(const TrecPayment& p) {
    fDbToDate(p.strPayDate); // EConvertError for a text that is no date
    // NaN fails both comparisons, so the isfinite test is what keeps it out.
    if (!std::isfinite(p.dbPayAmount) || p.dbPayAmount <= 0 || p.dbPayAmount > kLargestPayment)
        throw EConvertError(QStringLiteral("%1 is out of range for a payment (more than 0, at most %2)")
                                .arg(p.dbPayAmount)
                                .arg(QLocale().toString(kLargestPayment, 'f', 2)));
    // The method must match a listed name exactly, case included.
    if (!fPaymentMethods().contains(p.strPayMethod))
        throw EConvertError(QStringLiteral("'%1' is not a payment method (%2)")
                                .arg(p.strPayMethod, fPaymentMethods().join(QStringLiteral(", "))));
    // Lengths are counted in QString code units.
    if (p.strPayReference.size() > kPaymentReferenceLimit)
        throw EConvertError(
            QStringLiteral("A payment reference holds at most %1 characters").arg(kPaymentReferenceLimit));
    if (p.strPayNote.size() > kPaymentNoteLimit)
        throw EConvertError(
            QStringLiteral("A payment note holds at most %1 characters").arg(kPaymentNoteLimit));
}

QList<TrecPayment> fPaymentsInDateOrder(QList<TrecPayment> payments) {
    // Dates that do not read sort first, where they are seen; the order of entry breaks ties.
    std::stable_sort(payments.begin(), payments.end(), [](const TrecPayment& a, const TrecPayment& b) {
        const auto date = [](const TrecPayment& p) {
            try {
                return fDbToDate(p.strPayDate);
            } catch (const EConvertError&) {
                return QDate();
            }
        };
        return date(a) < date(b);
    });
    return payments;
}

QList<TrecPayment> fPaymentsToStore(const TrecInvHeader& header, const QList<TrecPayment>& payments) {
    // The list comes back unchanged when it already holds payments or when nothing was paid. Only
    // a document with a paid amount and no payments gets one built "Other" payment for that
    // amount.
    if (!payments.isEmpty() || header.dbPaidAmount <= 0)
        return payments;
    TrecPayment p;
    p.strPayDate = header.strInvDate;
    p.dbPayAmount = header.dbPaidAmount;
    p.strPayMethod = fPaymentMethods().last();
    // The deposit flag follows the document's kind, as fIsDepositKind reads it.
    p.strPayIsDeposit = fIsDepositKind(header.strInvName);
    p.strPayNote = QStringLiteral("Amount paid");
    // A document without a date of its own (a blank form) dates it today.
    try {
        fDbToDate(p.strPayDate);
    } catch (const EConvertError&) {
        p.strPayDate = fDateToDb(fToday());
    }
    return {p};
}

QList<TrecPayment> fCopiesOf(const QList<TrecPayment>& payments) {
    // A copy keeps pointing at the payment first received: one that is already a copy keeps its
    // source, and an original gets its own ID as the source. Clearing intPaymentID lets
    // fWritePayments store the copy under a new key.
    QList<TrecPayment> copies = payments;
    for (TrecPayment& p : copies) {
        if (p.intPaySourceID == 0)
            p.intPaySourceID = p.intPaymentID;
        p.intPaymentID = 0;
    }
    return copies;
}

namespace {
const QString kColumns = QStringLiteral("intPaymentID,strPayDate,dbPayAmount,strPayMethod,strPayReference,"
                                        "strPayNote,strPayIsDeposit,intPaySourceID");

// first is the column of intPaymentID, and the reads must follow the order of kColumns.
TrecPayment readPayment(const TStatement& q, int first) {
    TrecPayment p;
    p.intPaymentID = q.integer64(first);
    p.strPayDate = q.text(first + 1);
    p.dbPayAmount = q.real(first + 2);
    p.strPayMethod = q.text(first + 3);
    p.strPayReference = q.text(first + 4);
    p.strPayNote = q.text(first + 5);
    p.strPayIsDeposit = fDbToBool(q.text(first + 6));
    p.intPaySourceID = q.integer64(first + 7);
    return p;
}
} // namespace

QList<TrecPayment> fReadPayments(TDatabase& db, int invNumber) {
    QList<TrecPayment> payments;
    // Rows come in ID order and are then stable-sorted by date, so same-day payments stay in the
    // order they were stored.
    TStatement q =
        Prepare(db,
                QStringLiteral("SELECT %1 FROM tblPayment WHERE intInvNumber = ? ORDER BY intPaymentID")
                    .arg(kColumns),
                {invNumber});
    while (q.step())
        payments << readPayment(q, 0);
    return fPaymentsInDateOrder(payments);
}

QList<TrecPayment> fWritePayments(TDatabase& db, int invNumber, const QList<TrecPayment>& payments) {
    // Every payment is checked before the delete, so one bad payment throws with the stored set
    // still untouched.
    for (const TrecPayment& p : payments)
        pCheckPayment(p);
    // The document's whole set is replaced, not merged: payments missing from the list are gone
    // afterwards.
    pDeletePayments(db, invNumber);
    QList<TrecPayment> stored = payments;
    TStatement insert(
        db,
        QStringLiteral("INSERT INTO tblPayment(intInvNumber,%1)VALUES(?,?,?,?,?,?,?,?,?);").arg(kColumns));
    for (TrecPayment& p : stored) {
        insert.reset();
        // A payment keeps its key, so the copies that repeat it still name it.
        insert.bindAll({invNumber, p.intPaymentID > 0 ? TDbValue(p.intPaymentID) : TDbValue::null(),
                        p.strPayDate, p.dbPayAmount, p.strPayMethod, p.strPayReference, p.strPayNote,
                        p.strPayIsDeposit, p.intPaySourceID});
        insert.step();
        // The returned list carries the stored keys, including new ones for payments that came
        // with ID 0.
        p.intPaymentID = LastInsertRowId(db);
    }
    return stored;
}

void pDeletePayments(TDatabase& db, int invNumber) {
    Execute(db, QStringLiteral("DELETE FROM tblPayment WHERE intInvNumber = ?;"), {invNumber});
}

void pRecordOlderPaidAmounts(TDatabase& db) {
    struct TPaid {
        int number;
        TrecInvHeader header;
    };
    QList<TPaid> paid;
    {
        // Documents are gathered first, in their own scope, so this select statement is finished
        // before any payments are written.
        TStatement q =
            Prepare(db, QStringLiteral("SELECT intInvNumber,strInvName,strInvDate,dbPaidAmount FROM "
                                       "tblInvHeader h WHERE dbPaidAmount > 0 AND NOT EXISTS "
                                       "(SELECT 1 FROM tblPayment p WHERE p.intInvNumber = h.intInvNumber) "
                                       "ORDER BY intInvNumber"));
        while (q.step()) {
            TrecInvHeader h;
            h.strInvName = q.text(1);
            h.strInvDate = q.text(2);
            h.dbPaidAmount = q.real(3);
            paid << TPaid{q.integer(0), h};
        }
    }
    for (const TPaid& document : paid) {
        // The empty list makes fPaymentsToStore build one payment from the header, since only
        // dbPaidAmount > 0 was selected.
        QList<TrecPayment> payments = fPaymentsToStore(document.header, {});
        // A past-due notice repeated its invoice's amount paid; that money is counted with the invoice.
        if (fSameKind(document.header.strInvName, kPastDue))
            payments.first().intPaySourceID = -1;
        // An amount the payments window could never have taken stays with the document as it is.
        try {
            fWritePayments(db, document.number, payments);
        } catch (const EConvertError&) {
            continue;
        }
    }
}

QString fDepositLimitQuestion(double deposit, double total, const TrecPaymentSettings& s) {
    // An empty result means no question is asked.
    if (!s.depositLimitOn)
        return {};
    std::optional<double> limit;
    bool byPercent = false;
    if (s.depositLimitPercent > 0) {
        limit = s.depositLimitPercent / 100.0 * total;
        byPercent = true;
    }
    // The lower of the two limits wins. For example, 50 % of a 1000 total is 500, so an amount
    // limit of 400 replaces it and the text no longer names a percent.
    if (s.depositLimitAmount > 0 && (!limit || s.depositLimitAmount < *limit)) {
        limit = s.depositLimitAmount;
        byPercent = false;
    }
    // Compared in cents, as both print.
    if (!limit || std::round(deposit * 100) <= std::round(*limit * 100))
        return {};
    const QString limitText =
        byPercent ? QStringLiteral("%1 (%2 % of the total)").arg(Curr(*limit)).arg(s.depositLimitPercent)
                  : Curr(*limit);
    return QStringLiteral("The deposit asked, %1, is more than the deposit limit of %2 set on the company "
                          "window. Keep this deposit?")
        .arg(Curr(deposit), limitText);
}

QString fReceivedHeading(const QList<TrecPayment>& payments) {
    // An empty list reads "Payments received"; the deposit heading needs every payment to be a
    // deposit.
    const bool deposits =
        !payments.isEmpty() &&
        std::all_of(payments.begin(), payments.end(), [](const TrecPayment& p) { return p.strPayIsDeposit; });
    return deposits ? QStringLiteral("Deposit received") : QStringLiteral("Payments received");
}

// ---------------------------------------------------------------------------------------------
// The payments report

QList<TrecPaymentReceived> fPaymentsReceived(const QDate& from, const QDate& to) {
    // The range widens to whole months: any day in the from month starts at its 1st, and to moves
    // to the last day of its month, with addMonths and addDays taking month lengths and leap years
    // into account.
    const QDate first(from.year(), from.month(), 1);
    const QDate last = QDate(to.year(), to.month(), 1).addMonths(1).addDays(-1);
    QList<TrecPaymentReceived> rows;
    TDatabase db = OpenCompanyDatabase();
    // Only source-0 payments are read, so copies and past-due repeats are left out.
    TStatement q =
        Prepare(db, QStringLiteral("SELECT p.strPayDate,p.intInvNumber,h.strInvName,"
                                   "h.strCustCmpnyName,h.strCustFullName,p.strPayMethod,"
                                   "p.strPayReference,p.dbPayAmount,p.strPayIsDeposit FROM tblPayment p "
                                   "JOIN tblInvHeader h ON h.intInvNumber = p.intInvNumber "
                                   "WHERE p.intPaySourceID = 0 ORDER BY p.intPaymentID"));
    while (q.step()) {
        QDate date;
        try {
            // A stored date that does not read skips its payment rather than stopping the report.
            date = fDbToDate(q.text(0));
        } catch (const EConvertError&) {
            continue;
        }
        if (date < first || date > last)
            continue;
        TrecPaymentReceived r;
        r.date = date;
        r.invNumber = q.integer(1);
        r.kind = q.text(2);
        // The company name is preferred, and the full name is used when it is empty.
        r.customer = q.text(3).isEmpty() ? q.text(4) : q.text(3);
        r.method = q.text(5);
        r.reference = q.text(6);
        r.amount = q.real(7);
        r.deposit = fDbToBool(q.text(8));
        rows << r;
    }
    // Payments with the same date and document keep their payment ID order, since the sort is
    // stable.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const TrecPaymentReceived& a, const TrecPaymentReceived& b) {
                         return a.date != b.date ? a.date < b.date : a.invNumber < b.invNumber;
                     });
    return rows;
}

QList<TrecPaymentMonth> fPaymentsByMonth(const QList<TrecPaymentReceived>& payments) {
    // The map is keyed by year and then month, so the output runs in calendar order; months with
    // no payments get no row.
    std::map<std::pair<int, int>, TrecPaymentMonth> months;
    for (const TrecPaymentReceived& p : payments) {
        TrecPaymentMonth& m = months[{p.date.year(), p.date.month()}];
        m.year = p.date.year();
        m.month = p.date.month();
        // A method no longer offered counts as Other.
        qsizetype method = fPaymentMethods().indexOf(p.method);
        if (method < 0)
            method = kPaymentMethodCount - 1;
        m.byMethod[std::size_t(method)] += p.amount;
        m.total += p.amount;
        ++m.count;
    }
    QList<TrecPaymentMonth> out;
    for (const auto& [key, month] : months)
        out << month;
    return out;
}

QByteArray fPaymentsCsv(const QList<TrecPaymentReceived>& payments, bool itemized) {
    QList<QStringList> lines;
    if (itemized) {
        lines << QStringList{QStringLiteral("Date"),      QStringLiteral("Document"),
                             QStringLiteral("Customer"),  QStringLiteral("Method"),
                             QStringLiteral("Reference"), QStringLiteral("Deposit"),
                             QStringLiteral("Amount")};
        for (const TrecPaymentReceived& p : payments)
            lines << QStringList{p.date.toString(Qt::ISODate),
                                 p.kind + QLatin1Char(' ') + QString::number(p.invNumber),
                                 p.customer,
                                 p.method,
                                 p.reference,
                                 p.deposit ? QStringLiteral("Yes") : QString(),
                                 fCsvAmount(p.amount)};
    } else {
        QStringList heading{QStringLiteral("Month")};
        // The method columns follow fPaymentMethods, the same order in which fPaymentsByMonth
        // fills byMethod.
        heading << fPaymentMethods() << QStringLiteral("Total") << QStringLiteral("Payments");
        lines << heading;
        for (const TrecPaymentMonth& m : fPaymentsByMonth(payments)) {
            // Day 1 only serves to format the month as year and month.
            QStringList fields{QDate(m.year, m.month, 1).toString(QStringLiteral("yyyy-MM"))};
            for (double amount : m.byMethod)
                fields << fCsvAmount(amount);
            fields << fCsvAmount(m.total) << QString::number(m.count);
            lines << fields;
        }
    }
    return fCsvText(lines);
}
