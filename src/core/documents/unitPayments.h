#pragma once
// Payments: every amount a customer paid on a document, with its date, method and reference; a deposit
// received on an estimate, work order or change order is one too, and it stays with the document as it
// becomes an invoice. A document's amount paid is the sum of its payments. The payments report counts
// the money received, month by month and method by method.

#include "unitRecords.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>

class TDatabase;
struct TrecPaymentSettings;

// The ways a customer pays, in the order they are offered.
const QStringList& fPaymentMethods();
constexpr int kPaymentMethodCount = 5;
constexpr int kPaymentReferenceLimit = 30;
constexpr int kPaymentNoteLimit = 100;
// Beyond this an amount is a typing slip rather than a payment.
constexpr double kLargestPayment = 999999999.99;

// The sum of the amounts: the document's amount paid.
double fPaymentsTotal(const QList<TrecPayment>& payments);
// EConvertError naming what cannot be stored: a date that is no date, an amount that is not above 0
// or beyond kLargestPayment, a method not offered, a reference or note over its limit.
void pCheckPayment(const TrecPayment& payment);
// The payments in the order they are shown and printed: by date, then as they were entered.
QList<TrecPayment> fPaymentsInDateOrder(QList<TrecPayment> payments);

// What a save stores: the document's payments; a document that holds only an amount paid (a file of
// an older program, or a copy that carries the amount) gets it as one payment on its own date.
QList<TrecPayment> fPaymentsToStore(const TrecInvHeader& header, const QList<TrecPayment>& payments);
// The payments a copy of the document repeats (a past-due notice, a recurring invoice): the same
// entries, naming the money they repeat, so it is counted once.
QList<TrecPayment> fCopiesOf(const QList<TrecPayment>& payments);

// Storage, inside the caller's transaction.
QList<TrecPayment> fReadPayments(TDatabase& db, int invNumber);
// Replaces the document's payments by these; returns them with their row keys.
QList<TrecPayment> fWritePayments(TDatabase& db, int invNumber, const QList<TrecPayment>& payments);
void pDeletePayments(TDatabase& db, int invNumber);

// Files of older programs kept one amount paid per document: each becomes one payment on the
// document's date (a past-due notice's repeats the invoice's money). Only documents without payments
// are touched, so running it again changes nothing.
void pRecordOlderPaidAmounts(TDatabase& db);

// The question before a deposit asked beyond the company's limit is kept; empty when the limit is off
// or not reached. The limit is the smaller of its percentage of the total and its amount.
QString fDepositLimitQuestion(double deposit, double total, const TrecPaymentSettings& settings);

// The heading of the money received on a document as it shows and prints: "Deposit received" when every
// payment is a deposit, else "Payments received".
QString fReceivedHeading(const QList<TrecPayment>& payments);

// --- The payments report ---

// One payment received, with its document.
struct TrecPaymentReceived {
    QDate date;
    int invNumber = 0;
    QString kind;
    QString customer;
    QString method;
    QString reference;
    double amount = 0;
    bool deposit = false;
};
// The money received from `from` to `to` (whole months of both), by date and document. Copies that
// repeat a payment are left out; so are payments whose date no longer reads.
QList<TrecPaymentReceived> fPaymentsReceived(const QDate& from, const QDate& to);

// One month's receipts: the sum of each method (in fPaymentMethods order), their total and count.
struct TrecPaymentMonth {
    int year = 0;
    int month = 0;
    std::array<double, kPaymentMethodCount> byMethod{};
    double total = 0;
    int count = 0;
};
QList<TrecPaymentMonth> fPaymentsByMonth(const QList<TrecPaymentReceived>& payments);

// The report as CSV for the accountant: summarized (a row per month, a column per method) or
// itemized (a row per payment).
QByteArray fPaymentsCsv(const QList<TrecPaymentReceived>& payments, bool itemized);
