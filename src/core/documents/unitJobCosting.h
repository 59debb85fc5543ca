#pragma once
// What a job really took: the hours worked (date, worker or crew, hours, hourly cost) and the
// materials bought (date, supplier, amount) recorded on a saved work order or invoice, kept by the
// document's number, so they stay with it when it is converted and go when it is deleted. The job
// cost report sets them against the estimate: the hours the work sheets take, the document's labour
// and material totals, and the gross margin.
// Hours are whole hundredths and money whole cents; a row's labour cost is rounded once.

#include "unitBuildData.h"
#include "unitHomeView.h"
#include "unitJobHours.h"
#include "unitRecords.h"
#include "unitStoredDocument.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

class TDatabase;

// The longest worker and supplier names, and the limits of the figures of one row.
constexpr int kJobWorkerLimit = 40;
constexpr int kJobSupplierLimit = 40;
constexpr qint64 kJobHoursMost = 999999;      // 9,999.99 hours in one row
constexpr qint64 kJobHourlyCostMost = 999999; // $9,999.99 an hour
constexpr qint64 kJobMaterialMost = 99999999; // $999,999.99 in one purchase

struct TrecActualHours {
    QDate date;
    QString worker;        // a worker or a crew
    qint64 hours = 0;      // hundredths
    qint64 hourlyCost = 0; // cents
    bool operator==(const TrecActualHours&) const = default;
};

struct TrecMaterialBought {
    QDate date;
    QString supplier;
    qint64 amount = 0; // cents
    bool operator==(const TrecMaterialBought&) const = default;
};

struct TrecJobActuals {
    QList<TrecActualHours> hours;
    QList<TrecMaterialBought> materials;
    bool fIsEmpty() const { return hours.isEmpty() && materials.isEmpty(); }
    bool operator==(const TrecJobActuals&) const = default;
};

// Work orders and invoices are jobs: only they keep actuals.
bool fIsJobKind(const QString& kind);

// The cost of one row in cents: hours times hourly cost, rounded once, half away from zero.
qint64 fRowLaborCost(const TrecActualHours& row);
qint64 fActualHoursTotal(const TrecJobActuals& actuals);
qint64 fActualLaborCost(const TrecJobActuals& actuals);
qint64 fActualMaterials(const TrecJobActuals& actuals);

// EConvertError naming the row and what is wrong: no date, no worker or supplier, a name over its
// limit, a figure outside its limits.
void pCheckJobActuals(const TrecJobActuals& actuals);

// Storage, by document number.
TrecJobActuals fReadJobActuals(TDatabase& db, int invNumber);
void pDeleteJobActuals(TDatabase& db, int invNumber);
TrecJobActuals fLoadJobActuals(int invNumber);
// Replaces the document's actuals in one transaction. EConvertError before anything is written for
// rows out of their limits; EPainterError when the document is no longer saved or is no job.
void pSaveJobActuals(int invNumber, const TrecJobActuals& actuals);

// The tables of hours and materials, added to an older file as to a new one.
std::vector<TrecBuildStatement> fJobCostingStatements();

// ---------------------------------------------------------------------------------------------
// The job cost report

// One job (or one month of jobs, or the total) estimate against actual.
struct TrecJobCost {
    int invNumber = 0; // 0 for a month or the total
    QString kind;
    QString customer;
    QDate date;                // the document's date; a month's first day
    int jobs = 1;              // jobs counted in the row
    qint64 estHours = 0;       // hundredths, from the work sheets and the production rates
    qint64 actHours = 0;       // hundredths
    qint64 estLabor = 0;       // cents: the document's labour total
    qint64 actLabor = 0;       // cents: the sum of the rows' costs
    qint64 estMaterials = 0;   // cents: the document's material total
    qint64 actMaterials = 0;   // cents: the materials bought
    qint64 priceBeforeTax = 0; // cents: labour and material totals, after discount, before tax
    // Gross margin: the price before tax less the actual labour cost and the materials bought.
    qint64 fMargin() const { return priceBeforeTax - actLabor - actMaterials; }
    bool operator==(const TrecJobCost&) const = default;
};

// The figures of one stored document with its actuals, with the production rates given.
TrecJobCost fJobCost(const TrecStoredDocument& document, const TrecJobActuals& actuals, int taxOn,
                     const TProductionRates& rates);
// Every work order and invoice dated in the months from..to (inclusive) that has actuals, by date
// and number, with the stored tax setting and the production rates in use.
QList<TrecJobCost> fJobCosts(const QDate& fromMonth, const QDate& toMonth);
// One row per month of the documents' dates, in order.
QList<TrecJobCost> fJobCostsByMonth(const QList<TrecJobCost>& jobs);
TrecJobCost fJobCostTotal(const QList<TrecJobCost>& rows);
// The margin as a percentage of the price before tax, to one decimal ("25.4%"), half away from zero;
// empty when the price is nothing.
QString fMarginPercentText(qint64 margin, qint64 priceBeforeTax);

// The report's columns and rows as the window shows and prints them, the total row last; none without
// jobs.
QStringList fJobCostCaptions(bool byMonth);
QList<QStringList> fJobCostRows(const QList<TrecJobCost>& jobs, bool byMonth);
// The same as CSV for a spreadsheet: plain amounts, ISO dates, the total row last.
QByteArray fJobCostCsv(const QList<TrecJobCost>& jobs, bool byMonth);
