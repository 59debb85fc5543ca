/*
 * Reads the monthly ledger totals from the company database and turns them into the sales and tax
 * report's rows, columns, caption and CSV. fLedgerMonths gives the months in calendar order.
 * fSalesReportRows lays each month out as one summary row, or as a Labor row and a Material row,
 * and puts amounts in the columns that fSalesReportColumns sizes for the same type and summary
 * flag. fSalesReportCsv writes only the columns with a nonzero width, so its rows and columns must
 * come from the same type and summary choice.
 */
#include "unitSalesTaxReport.h"

#include "unitCompanyData.h"
#include "unitCsv.h"
#include "unitErrors.h"
#include "unitSQLite.h"
#include "unitTaxAndTotals.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

QList<TrecLedgerMonth> fLedgerMonths(const QDate& startMonth, const QDate& endMonth) {
    QList<TrecLedgerMonth> months;
    TDatabase db = OpenCompanyDatabase();
    // The query filters by year only. Months before the start or after the end within those years
    // are dropped in the loop: for March 2024 to February 2025 it reads every 2024 and 2025 row
    // and keeps twelve.
    TStatement q =
        Prepare(db,
                QStringLiteral("SELECT intReportYear,intReportMonth,dbLbrTax1Total,dbLbrTax2Total,"
                               "dbLbrTax3Total,dbMatTax1Total,dbMatTax2Total,dbMatTax3Total,dbLbrTotal,"
                               "dbMatTotal FROM tblReport WHERE (intReportYear >= ? AND "
                               "intReportYear <= ?);"),
                {startMonth.year(), endMonth.year()});
    while (q.step()) {
        const QDate month(q.integer(0), q.integer(1), 1);
        // A stored month that makes no valid date, such as 13 or 0, is skipped instead of failing
        // the read.
        if (!month.isValid() || month < startMonth || month > endMonth)
            continue;
        TrecLedgerMonth m;
        m.month = month;
        for (int i = 0; i < 3; ++i) {
            // Result columns 2 to 4 hold the labour taxes and 5 to 7 the material taxes, matching
            // the SELECT order.
            m.laborTaxes[std::size_t(i)] = q.real(2 + i);
            m.materialTaxes[std::size_t(i)] = q.real(5 + i);
        }
        m.laborSales = q.real(8);
        m.materialSales = q.real(9);
        months << m;
    }
    Close(db);
    // Calendar order; rows of one month keep the order the table gave them.
    std::stable_sort(months.begin(), months.end(),
                     [](const TrecLedgerMonth& a, const TrecLedgerMonth& b) { return a.month < b.month; });
    return months;
}

std::optional<double> TrecSalesReportRow::amount(int column) const {
    // Only rcTax1 to rcSalesTotal carry amounts; rcTax1 maps to slot 0, so rcSalesTotal maps to
    // slot 4 of the five.
    if (column < rcTax1 || column > rcSalesTotal)
        return std::nullopt;
    return amounts[std::size_t(column - rcTax1)];
}

QString TrecSalesReportRow::text(int column) const {
    switch (column) {
    case rcDate:
        // The sort date is filled on every row, the Material row too, while the shown date is
        // blank on that row.
        return showsDate ? fMonthYearText(month) : QString();
    case rcType:
        return type;
    case rcSortDate:
        return fDateToDb(month);
    default:
        break;
    }
    const std::optional<double> value = amount(column);
    // Date, type and sort-date columns return before this point; any column without an amount
    // shows empty text.
    return value ? Curr(*value) : QString();
}

QList<TrecSalesReportRow> fSalesReportRows(const QList<TrecLedgerMonth>& months, int type, bool summary) {
    QList<TrecSalesReportRow> rows;
    for (const TrecLedgerMonth& m : months) {
        TrecSalesReportRow first;
        first.month = m.month;
        const auto set = [](TrecSalesReportRow& row, int column, double value) {
            row.amounts[std::size_t(column - rcTax1)] = value;
        };
        // A summary gives one row per month; its type stays empty and its date shows.
        if (summary) {
            switch (type) {
            // Sales only: labour plus material in Sales Total, e.g. 1200 + 300 gives 1500.
            case srSales:
                set(first, rcSalesTotal, m.laborSales + m.materialSales);
                break;
            case srTax:
                // The tax sum stands in the last visible column, titled Tax Total.
                set(first, rcSalesTotal, m.laborTax() + m.materialTax());
                break;
            default:
                set(first, rcTaxTotal, m.laborTax() + m.materialTax());
                set(first, rcSalesTotal, m.laborSales + m.materialSales);
                break;
            }
            rows << first;
            continue;
        }
        // An itemized month gives two rows, Labor then Material, sharing the month.
        TrecSalesReportRow second;
        second.month = m.month;
        second.showsDate = false;
        first.type = QStringLiteral("Labor");
        second.type = QStringLiteral("Material");
        const auto fill = [&](TrecSalesReportRow& row, const std::array<double, 3>& taxes, double tax,
                              double sales) {
            switch (type) {
            case srSales:
                set(row, rcSalesTotal, sales);
                break;
            // In the tax-only layout the row's tax sum goes into rcSalesTotal, whose column srTax
            // captions Tax Total.
            case srTax:
                for (int i = 0; i < 3; ++i)
                    set(row, rcTax1 + i, taxes[std::size_t(i)]);
                set(row, rcSalesTotal, tax);
                break;
            default:
                for (int i = 0; i < 3; ++i)
                    set(row, rcTax1 + i, taxes[std::size_t(i)]);
                set(row, rcTaxTotal, tax);
                set(row, rcSalesTotal, sales);
                break;
            }
        };
        fill(first, m.laborTaxes, m.laborTax(), m.laborSales);
        fill(second, m.materialTaxes, m.materialTax(), m.materialSales);
        rows << first << second;
    }
    return rows;
}

std::array<QString, 3> fTaxTitles() {
    std::array<QString, 3> titles;
    for (int i = 0; i < 3; ++i) {
        // Slots 1 to 3 of the company's tax names are read for titles 1 to 3.
        const QString& name = gCmpnyInvData.gTaxNames[std::size_t(i + 1)];
        titles[std::size_t(i)] = name.isEmpty() ? QStringLiteral("Tax %1").arg(i + 1) : name;
    }
    return titles;
}

std::array<TrecReportColumn, kReportColumns> fSalesReportColumns(int type, bool summary, int listWidth,
                                                                 const std::array<QString, 3>& taxTitles) {
    // Value-initialized columns have an empty caption and width 0, so any column not shown below
    // stays hidden.
    std::array<TrecReportColumn, kReportColumns> c{};
    // Widths are shares of the list width rounded to whole pixels: a 700-pixel itemized
    // sales-and-tax list gets 99 for Date, Type and tax 1, and 98 for the rest.
    const double w = listWidth;
    const auto show = [&c](int column, const QString& caption, double width) {
        c[std::size_t(column)] = {caption, int(std::lround(width))};
    };
    const QString date = QStringLiteral("Date");
    const QString kind = QStringLiteral("Type");
    const QString taxTotal = QStringLiteral("Tax Total");
    const QString salesTotal = QStringLiteral("Sales Total");
    switch (type) {
    case srSales:
        if (summary) {
            show(rcDate, date, w / 2 - 8);
            show(rcSalesTotal, salesTotal, w / 2 - 8);
        } else {
            show(rcDate, date, w / 3 - 5);
            show(rcType, kind, w / 3 - 5);
            show(rcSalesTotal, salesTotal, w / 3 - 5);
        }
        break;
    case srTax:
        if (summary) {
            show(rcDate, date, w / 2 - 8);
            show(rcSalesTotal, taxTotal, w / 2 - 8);
        } else {
            show(rcDate, date, w / 6 - 2);
            show(rcType, kind, w / 6 - 2);
            for (int i = 0; i < 3; ++i)
                show(rcTax1 + i, taxTitles[std::size_t(i)], w / 6 - 2);
            show(rcSalesTotal, taxTotal, w / 6 - 2);
        }
        break;
    default:
        if (summary) {
            show(rcDate, date, w / 3 - 5);
            show(rcTaxTotal, taxTotal, w / 3 - 5);
            show(rcSalesTotal, salesTotal, w / 3 - 5);
        } else {
            show(rcDate, date, w / 7 - 1);
            show(rcType, kind, w / 7 - 1);
            show(rcTax1, taxTitles[0], w / 7 - 1);
            show(rcTax2, taxTitles[1], w / 7 - 2);
            show(rcTax3, taxTitles[2], w / 7 - 2);
            show(rcTaxTotal, taxTotal, w / 7 - 2);
            show(rcSalesTotal, salesTotal, w / 7 - 2);
        }
        break;
    }
    return c;
}

QString fMonthYearText(const QDate& month) {
    return QLocale().standaloneMonthName(month.month(), QLocale::LongFormat) + QLatin1Char(' ') +
           QString::number(month.year());
}

QString fSalesReportCaption(const QDate& startMonth, const QDate& endMonth) {
    // Only year and month are compared; two days in the same month give the single-month caption.
    if (startMonth.year() != endMonth.year() || startMonth.month() != endMonth.month())
        return QStringLiteral("Report Date - From: ") + fMonthYearText(startMonth) + QStringLiteral(" To: ") +
               fMonthYearText(endMonth);
    return QStringLiteral("Report Date: ") + fMonthYearText(startMonth);
}

QByteArray fSalesReportCsv(const QList<TrecSalesReportRow>& rows,
                           const std::array<TrecReportColumn, kReportColumns>& columns) {
    QList<int> shown;
    // The loop stops before rcSortDate, so the hidden sort column is never exported.
    for (int c = 0; c < rcSortDate; ++c)
        if (columns[std::size_t(c)].width > 0)
            shown << c;
    QList<QStringList> lines;
    QStringList heading;
    for (int c : shown)
        heading << columns[std::size_t(c)].caption;
    lines << heading;
    for (const TrecSalesReportRow& row : rows) {
        QStringList fields;
        for (int c : shown) {
            // Dates are written as ISO dates, not the list's month names. A Material row's date
            // stays blank, as it does in the list.
            if (c == rcDate)
                fields << (row.showsDate ? row.month.toString(Qt::ISODate) : QString());
            else if (c == rcType)
                fields << row.type;
            else if (const std::optional<double> value = row.amount(c))
                fields << fCsvAmount(*value);
            else
                fields << QString();
        }
        lines << fields;
    }
    return fCsvText(lines);
}
