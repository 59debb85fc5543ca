/*
 * Stores, checks and reports the hours and materials that a work order or invoice really took, and
 * sets them against the document's estimate. Actuals are kept in tblJobHours and tblJobMaterial by
 * document number. pSaveJobActuals checks the rows first, confirms inside its transaction that the
 * header still exists and is a job kind, and then replaces all of that document's rows. The report
 * reads the qualifying header numbers and builds one TrecJobCost per document with fJobCost.
 * fJobCostRows and fJobCostCsv then turn those into text, optionally folded into months by
 * fJobCostsByMonth, with a total row from fJobCostTotal. Every figure stays an integer in cents or
 * hundredths until it is formatted.
 */
#include "unitJobCosting.h"

#include "unitCompanyData.h"
#include "unitCsv.h"
#include "unitDataEncoding.h"
#include "unitDocumentKinds.h"
#include "unitErrors.h"
#include "unitHomeView.h"
#include "unitNotices.h"
#include "unitSQLite.h"
#include "unitSalesTaxReport.h"
#include "unitTaxAndTotals.h"

#include <QLocale>
#include <algorithm>
#include <map>

namespace {
// Hours and the other hour-based figures are stored as whole hundredths; dividing by this gives
// the value that is shown.
constexpr qint64 kHundredths = 100;

// Columns after the key and the document number.
const QString kHoursColumns = QStringLiteral("strWorkDate,strWorker,intHours,intHourlyCost");
// Both lists serve the SELECT and the INSERT, so their column order must match the indexes the
// readers pass to q.text and q.integer64, and the order of the values the inserts bind.
const QString kMaterialColumns = QStringLiteral("strBuyDate,strSupplier,intAmount");

// Formats with the user's locale (grouping and decimal signs), so the text is for display only;
// figureCsv builds its hours text by hand instead.
QString hundredthsText(qint64 value) {
    return QLocale().toString(double(value) / kHundredths, 'f', 2);
}

// Half away from zero: what a row, a margin or a percentage shows is rounded once.
qint64 dividedRounded(qint64 numerator, qint64 denominator) {
    // A negative denominator is folded into the numerator so that the half added below has the
    // right sign; for example 7 / -2 becomes -7 / 2.
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    const qint64 half = denominator / 2;
    // Rounds the magnitude and then restores the sign: 7/2 gives (7+1)/2 = 4, -7/2 gives -4, and
    // 5/3 gives (5+1)/3 = 2.
    return numerator >= 0 ? (numerator + half) / denominator : -((-numerator + half) / denominator);
}

// A stored date that does not parse reads as an invalid QDate instead of throwing, so one bad row
// cannot stop a read or a report; fJobCosts skips documents whose date is invalid.
QDate readDate(const QString& text) {
    try {
        return fDbToDate(text);
    } catch (const EConvertError&) {
        return QDate();
    }
}

// Text of blanks only counts as empty, but the length limit applies to the untrimmed text.
void checkText(const QString& what, int row, const QString& text, int limit) {
    if (text.trimmed().isEmpty())
        throw EConvertError(QStringLiteral("Row %1: enter the %2.").arg(row).arg(what));
    if (text.size() > limit)
        throw EConvertError(
            QStringLiteral("Row %1: the %2 is longer than %3 characters.").arg(row).arg(what).arg(limit));
}

// Both ends of the range are inclusive. The message shows the limits as money when money is set,
// otherwise as hundredths of hours.
void checkFigure(const QString& what, int row, qint64 value, qint64 least, qint64 most, bool money) {
    if (value >= least && value <= most)
        return;
    const auto shown = [money](qint64 v) { return money ? fCentsText(v) : hundredthsText(v); };
    throw EConvertError(QStringLiteral("Row %1: the %2 must be from %3 to %4.")
                            .arg(row)
                            .arg(what, shown(least), shown(most)));
}

// The full name is used when present; the company name only when the full name is empty.
QString customerOf(const TrecInvHeader& header) {
    return header.strCustFullName.isEmpty() ? header.strCustCmpnyName : header.strCustFullName;
}

// Adds every counted figure, jobs included. invNumber, kind, customer and date are left to the
// caller, which is why month and total rows reset jobs to 0 before adding.
void addTo(TrecJobCost& sum, const TrecJobCost& job) {
    sum.jobs += job.jobs;
    sum.estHours += job.estHours;
    sum.actHours += job.actHours;
    sum.estLabor += job.estLabor;
    sum.actLabor += job.actLabor;
    sum.estMaterials += job.estMaterials;
    sum.actMaterials += job.actMaterials;
    sum.priceBeforeTax += job.priceBeforeTax;
}
} // namespace

bool fIsJobKind(const QString& kind) {
    return fSameKind(kind, kWorkOrder) || fSameKind(kind, kInvoice);
}

// Example: 150 hundredths (1.5 h) at 2500 cents an hour gives 375000, divided by 10000 that is
// 37.5 dollars, and fCents makes it 3750 cents.
qint64 fRowLaborCost(const TrecActualHours& row) {
    // Hundredths of an hour times cents an hour is ten-thousandths of a dollar: an amount of four
    // decimals, rounded to cents once, the way every amount is.
    return fCents(double(row.hours * row.hourlyCost) / 10000.0);
}

qint64 fActualHoursTotal(const TrecJobActuals& actuals) {
    qint64 sum = 0;
    for (const TrecActualHours& row : actuals.hours)
        sum += row.hours;
    return sum;
}

// Each row is rounded to cents before it is added, so the labour total is a sum of rounded rows
// and matches what the rows show.
qint64 fActualLaborCost(const TrecJobActuals& actuals) {
    qint64 sum = 0;
    for (const TrecActualHours& row : actuals.hours)
        sum += fRowLaborCost(row);
    return sum;
}

qint64 fActualMaterials(const TrecJobActuals& actuals) {
    qint64 sum = 0;
    for (const TrecMaterialBought& row : actuals.materials)
        sum += row.amount;
    return sum;
}

// Hours rows and materials rows are numbered from 1 separately. The first failing row throws and
// later rows are not checked. Hours must be at least one hundredth and a material at least one
// cent, while an hourly cost of 0 is allowed.
void pCheckJobActuals(const TrecJobActuals& actuals) {
    int row = 0;
    for (const TrecActualHours& hours : actuals.hours) {
        ++row;
        if (!hours.date.isValid())
            throw EConvertError(QStringLiteral("Row %1 of the hours has no date.").arg(row));
        checkText(QStringLiteral("worker or crew"), row, hours.worker, kJobWorkerLimit);
        checkFigure(QStringLiteral("hours"), row, hours.hours, 1, kJobHoursMost, false);
        checkFigure(QStringLiteral("hourly cost"), row, hours.hourlyCost, 0, kJobHourlyCostMost, true);
    }
    row = 0;
    for (const TrecMaterialBought& material : actuals.materials) {
        ++row;
        if (!material.date.isValid())
            throw EConvertError(QStringLiteral("Row %1 of the materials has no date.").arg(row));
        checkText(QStringLiteral("supplier"), row, material.supplier, kJobSupplierLimit);
        checkFigure(QStringLiteral("amount"), row, material.amount, 1, kJobMaterialMost, true);
    }
}

// Rows come back in ascending key order, which is the order pSaveJobActuals inserted them, so a
// save followed by a read keeps the list order.
TrecJobActuals fReadJobActuals(TDatabase& db, int invNumber) {
    TrecJobActuals actuals;
    {
        // The braces end the first statement before the second one, which reuses the name q.
        TStatement q = Prepare(db,
                               QStringLiteral("SELECT %1 FROM tblJobHours WHERE intInvNumber = ? "
                                              "ORDER BY intJobHoursID;")
                                   .arg(kHoursColumns),
                               {invNumber});
        while (q.step())
            actuals.hours << TrecActualHours{readDate(q.text(0)), q.text(1), q.integer64(2), q.integer64(3)};
    }
    TStatement q = Prepare(db,
                           QStringLiteral("SELECT %1 FROM tblJobMaterial WHERE intInvNumber = ? "
                                          "ORDER BY intJobMaterialID;")
                               .arg(kMaterialColumns),
                           {invNumber});
    while (q.step())
        actuals.materials << TrecMaterialBought{readDate(q.text(0)), q.text(1), q.integer64(2)};
    return actuals;
}

// Opens no transaction of its own, so the two deletes belong to whatever transaction the caller
// holds; pSaveJobActuals calls it inside its own.
void pDeleteJobActuals(TDatabase& db, int invNumber) {
    Execute(db, QStringLiteral("DELETE FROM tblJobHours WHERE intInvNumber = ?;"), {invNumber});
    Execute(db, QStringLiteral("DELETE FROM tblJobMaterial WHERE intInvNumber = ?;"), {invNumber});
}

// Opens a connection for each call; fJobCosts reads many documents through fReadJobActuals on a
// single connection instead.
TrecJobActuals fLoadJobActuals(int invNumber) {
    TDatabase db = OpenCompanyDatabase();
    return fReadJobActuals(db, invNumber);
}

void pSaveJobActuals(int invNumber, const TrecJobActuals& actuals) {
    // Checked before the database is opened, so rows out of their limits write nothing.
    pCheckJobActuals(actuals);
    TDatabase db = OpenCompanyDatabase();
    // Whether the save leaves fewer rows than were stored. It is decided inside the transaction
    // and acted on only after the commit.
    bool removed = false;
    {
        TTransaction transaction(db);
        QString kind;
        {
            TStatement q =
                Prepare(db, QStringLiteral("SELECT strInvName FROM tblInvHeader WHERE intInvNumber = ?;"),
                        {invNumber});
            // The header is checked inside the transaction, before any write, so when this throws
            // nothing has been written yet.
            if (!q.step())
                throw EPainterError(
                    QStringLiteral("Document %1 is no longer saved; its costs were not stored.")
                        .arg(invNumber));
            kind = q.text(0);
        }
        // Estimates, change orders and other kinds keep no actuals (see fIsJobKind).
        if (!fIsJobKind(kind))
            throw EPainterError(
                QStringLiteral("%1 %2 is no work order or invoice; its costs were not stored.")
                    .arg(kind)
                    .arg(invNumber));
        {
            TStatement q =
                Prepare(db,
                        QStringLiteral("SELECT (SELECT COUNT(*) FROM tblJobHours WHERE intInvNumber = ?)"
                                       " + (SELECT COUNT(*) FROM tblJobMaterial WHERE intInvNumber = ?);"),
                        {invNumber, invNumber});
            // A query of two COUNTs always yields exactly one row, so the result of step is not
            // examined.
            q.step();
            // Example: 5 stored rows replaced by 3 hours and 1 material gives 5 > 4, so the file
            // is compacted afterwards; an equal or larger number of rows skips that step.
            removed = q.integer64(0) > actuals.hours.size() + actuals.materials.size();
        }
        // Replacement deletes every row and then inserts them all again, so row keys change on
        // each save and the stored order becomes the order of the lists.
        pDeleteJobActuals(db, invNumber);
        for (const TrecActualHours& row : actuals.hours)
            Execute(db,
                    QStringLiteral("INSERT INTO tblJobHours(intInvNumber,%1)VALUES(?,?,?,?,?);")
                        .arg(kHoursColumns),
                    {invNumber, fDateToDb(row.date), row.worker, row.hours, row.hourlyCost});
        for (const TrecMaterialBought& row : actuals.materials)
            Execute(db,
                    QStringLiteral("INSERT INTO tblJobMaterial(intInvNumber,%1)VALUES(?,?,?,?);")
                        .arg(kMaterialColumns),
                    {invNumber, fDateToDb(row.date), row.supplier, row.amount});
        // The delete and the inserts take effect together at this commit.
        transaction.commit();
    }
    if (removed) {
        // The space of removed rows goes back once they are gone for good; a failure here loses nothing.
        try {
            IncrementalVacuum(db);
        } catch (const EPainterError& error) {
            pShowNotice(QStringLiteral("The costs of document %1 were saved. The database file could not be "
                                       "made smaller afterwards (%2); it will be at the next start or when "
                                       "the program closes.")
                            .arg(invNumber)
                            .arg(error.message()));
        }
    }
}

// No statement binds values. The IF NOT EXISTS forms make running them on a file that already has
// the tables change nothing.
std::vector<TrecBuildStatement> fJobCostingStatements() {
    std::vector<TrecBuildStatement> statements;
    for (const char* sql :
         {"CREATE TABLE IF NOT EXISTS tblJobHours (intJobHoursID INTEGER PRIMARY KEY, intInvNumber INTEGER, "
          "strWorkDate TEXT, strWorker TEXT, intHours INTEGER, intHourlyCost INTEGER);",
          "CREATE TABLE IF NOT EXISTS tblJobMaterial (intJobMaterialID INTEGER PRIMARY KEY, intInvNumber "
          "INTEGER, strBuyDate TEXT, strSupplier TEXT, intAmount INTEGER);",
          // Both are read by document number.
          "CREATE INDEX IF NOT EXISTS idxJobHoursNumber ON tblJobHours (intInvNumber);",
          "CREATE INDEX IF NOT EXISTS idxJobMaterialNumber ON tblJobMaterial (intInvNumber);"})
        statements.push_back({QLatin1String(sql), {}});
    return statements;
}

// ---------------------------------------------------------------------------------------------
// The report

TrecJobCost fJobCost(const TrecStoredDocument& document, const TrecJobActuals& actuals, int taxOn,
                     const TProductionRates& rates) {
    // Prices the stored document with the given tax setting; the first entries of its labour and
    // material totals serve as the estimate.
    const TrecDocumentFigures figures = fPainterFigures(document.header, document.sheets,
                                                        document.laborPrices, document.materialPrices, taxOn);
    TrecJobCost job;
    job.invNumber = document.header.intInvNumber;
    job.kind = document.header.strInvName;
    job.customer = customerOf(document.header);
    job.date = readDate(document.header.strInvDate);
    // The estimated hours come from the work sheets and the given production rates, not from the
    // prices.
    job.estHours = fJobHours(document.sheets, rates);
    job.actHours = fActualHoursTotal(actuals);
    job.estLabor = fCents(figures.laborTotals[0]);
    job.actLabor = fActualLaborCost(actuals);
    job.estMaterials = fCents(figures.materialTotals[0]);
    job.actMaterials = fActualMaterials(actuals);
    // The price before tax is the sum of the two already-rounded estimate totals, so the margin is
    // worked out wholly in cents.
    job.priceBeforeTax = job.estLabor + job.estMaterials;
    return job;
}

QList<TrecJobCost> fJobCosts(const QDate& fromMonth, const QDate& toMonth) {
    // Widens the range to whole months: from April 15 to June 3 becomes April 1 to June 30. A
    // toMonth before fromMonth matches no date and yields an empty list.
    const QDate first(fromMonth.year(), fromMonth.month(), 1);
    const QDate last = QDate(toMonth.year(), toMonth.month(), 1).addMonths(1).addDays(-1);
    QList<TrecJobCost> jobs;
    TDatabase db = OpenCompanyDatabase();
    QList<std::pair<int, QDate>> numbers;
    {
        // Only headers with at least one hours or material row are read. Kind and date are
        // filtered in code because the date is text that readDate parses.
        TStatement q =
            Prepare(db, QStringLiteral("SELECT intInvNumber, strInvName, strInvDate FROM tblInvHeader "
                                       "WHERE intInvNumber IN (SELECT intInvNumber FROM tblJobHours "
                                       "UNION SELECT intInvNumber FROM tblJobMaterial) "
                                       "ORDER BY intInvNumber;"));
        while (q.step()) {
            const QDate date = readDate(q.text(2));
            if (fIsJobKind(q.text(1)) && date.isValid() && date >= first && date <= last)
                numbers << std::pair{q.integer(0), date};
        }
    }
    // A stable sort by date keeps the query's number order among documents of the same date, which
    // gives date-then-number order.
    std::stable_sort(numbers.begin(), numbers.end(),
                     [](const auto& a, const auto& b) { return a.second < b.second; });
    // Every document is read on the one open connection and priced with the current global tax
    // setting and production rates.
    for (const auto& [number, date] : numbers)
        jobs << fJobCost(fReadStoredDocument(db, number), fReadJobActuals(db, number), gCmpnyInvData.gTaxOn,
                         gProductionRates);
    return jobs;
}

QList<TrecJobCost> fJobCostsByMonth(const QList<TrecJobCost>& jobs) {
    // The ordered map keyed by (year, month) returns the months in ascending order whatever the
    // input order; months without jobs get no row.
    std::map<std::pair<int, int>, TrecJobCost> months;
    for (const TrecJobCost& job : jobs) {
        auto [it, added] = months.try_emplace({job.date.year(), job.date.month()});
        TrecJobCost& month = it->second;
        // A new month row starts on the first day with jobs at 0, because TrecJobCost defaults
        // jobs to 1 and addTo then adds each job's count.
        if (added) {
            month.date = QDate(job.date.year(), job.date.month(), 1);
            month.jobs = 0;
        }
        addTo(month, job);
    }
    QList<TrecJobCost> rows;
    for (const auto& [key, month] : months)
        rows << month;
    return rows;
}

TrecJobCost fJobCostTotal(const QList<TrecJobCost>& rows) {
    TrecJobCost total;
    // Reset for the same reason as the month rows. Summing month rows or job rows gives the same
    // job count.
    total.jobs = 0;
    for (const TrecJobCost& row : rows)
        addTo(total, row);
    return total;
}

QString fMarginPercentText(qint64 margin, qint64 priceBeforeTax) {
    if (priceBeforeTax == 0)
        return {};
    // Works in tenths of a percent. A margin of 1270 on a price of 5000 gives 1270000/5000 = 254,
    // shown as 25.4%; a negative margin rounds away from zero.
    const qint64 tenths = dividedRounded(margin * 1000, priceBeforeTax);
    return QLocale().toString(double(tenths) / 10.0, 'f', 1) + QLatin1Char('%');
}

// These captions must line up with the fields that fJobCostRows and fJobCostCsv build: two or
// three leading columns, then the eight figure columns in the order of figureTexts and figureCsv.
QStringList fJobCostCaptions(bool byMonth) {
    QStringList captions;
    if (byMonth)
        captions << QStringLiteral("Month") << QStringLiteral("Jobs");
    else
        captions << QStringLiteral("Document") << QStringLiteral("Customer") << QStringLiteral("Date");
    captions << QStringLiteral("Est. Hours") << QStringLiteral("Actual Hours") << QStringLiteral("Est. Labor")
             << QStringLiteral("Actual Labor") << QStringLiteral("Est. Materials")
             << QStringLiteral("Actual Materials") << QStringLiteral("Margin") << QStringLiteral("Margin %");
    return captions;
}

namespace {
// The eight figures in caption order; the percentage is empty when the price before tax is 0.
QStringList figureTexts(const TrecJobCost& row) {
    return {hundredthsText(row.estHours), hundredthsText(row.actHours),
            fCentsText(row.estLabor),     fCentsText(row.actLabor),
            fCentsText(row.estMaterials), fCentsText(row.actMaterials),
            fCentsText(row.fMargin()),    fMarginPercentText(row.fMargin(), row.priceBeforeTax)};
}

QStringList figureCsv(const TrecJobCost& row) {
    const auto amount = [](qint64 cents) { return fCsvAmount(double(cents) / 100.0); };
    // Hours are built by hand with a '.' so that they do not depend on the locale. Example: -125
    // gives "-1.25", and 5 gives "0.05" because the fraction is padded to two digits.
    const auto hours = [](qint64 hundredths) {
        return QStringLiteral("%1%2.%3")
            .arg(hundredths < 0 ? QStringLiteral("-") : QString())
            .arg(std::llabs(hundredths) / kHundredths)
            .arg(std::llabs(hundredths) % kHundredths, 2, 10, QLatin1Char('0'));
    };
    QString percent;
    if (row.priceBeforeTax != 0) {
        // The same rounding as fMarginPercentText, without locale or percent sign. The sign is
        // written separately so that values from -9 to -1 keep it: 254 gives 25.4 and -3 gives
        // -0.3.
        const qint64 tenths = dividedRounded(row.fMargin() * 1000, row.priceBeforeTax);
        percent = QStringLiteral("%1%2.%3")
                      .arg(tenths < 0 ? QStringLiteral("-") : QString())
                      .arg(std::llabs(tenths) / 10)
                      .arg(std::llabs(tenths) % 10);
    }
    return {hours(row.estHours),      hours(row.actHours),      amount(row.estLabor),  amount(row.actLabor),
            amount(row.estMaterials), amount(row.actMaterials), amount(row.fMargin()), percent};
}
} // namespace

QList<QStringList> fJobCostRows(const QList<TrecJobCost>& jobs, bool byMonth) {
    QList<QStringList> rows;
    // Without jobs there are no rows at all, not even a total.
    if (jobs.isEmpty())
        return rows;
    // The total is always summed from the individual jobs; in month mode this gives the same
    // figures as summing the month rows.
    const QList<TrecJobCost> shown = byMonth ? fJobCostsByMonth(jobs) : jobs;
    for (const TrecJobCost& row : shown) {
        QStringList fields;
        if (byMonth)
            fields << fMonthYearText(row.date) << QString::number(row.jobs);
        else
            fields << row.kind + QLatin1Char(' ') + QString::number(row.invNumber) << row.customer
                   << fDateToDb(row.date);
        rows << fields + figureTexts(row);
    }
    const TrecJobCost total = fJobCostTotal(jobs);
    QStringList fields{QStringLiteral("Total")};
    if (byMonth)
        fields << QString::number(total.jobs);
    else
        fields << QString() << QString();
    rows << fields + figureTexts(total);
    return rows;
}

QByteArray fJobCostCsv(const QList<TrecJobCost>& jobs, bool byMonth) {
    // Unlike fJobCostRows, the caption line is always written, so an empty report still gives a
    // file with a header line.
    QList<QStringList> lines{fJobCostCaptions(byMonth)};
    const QList<TrecJobCost> shown = byMonth ? fJobCostsByMonth(jobs) : jobs;
    for (const TrecJobCost& row : shown) {
        QStringList fields;
        if (byMonth)
            fields << row.date.toString(QStringLiteral("yyyy-MM")) << QString::number(row.jobs);
        else
            fields << row.kind + QLatin1Char(' ') + QString::number(row.invNumber) << row.customer
                   << row.date.toString(Qt::ISODate);
        lines << fields + figureCsv(row);
    }
    // The total row is written only when there are jobs.
    if (!jobs.isEmpty()) {
        const TrecJobCost total = fJobCostTotal(jobs);
        QStringList fields{QStringLiteral("Total")};
        if (byMonth)
            fields << QString::number(total.jobs);
        else
            fields << QString() << QString();
        lines << fields + figureCsv(total);
    }
    return fCsvText(lines);
}
