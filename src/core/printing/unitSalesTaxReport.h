#pragma once
// The sales and tax report: the monthly ledger read for a range of months and laid out as the report
// window lists it (summarized or itemized into labour and material), with its column captions and
// widths, its caption, and the rows as CSV for an accountant's spreadsheet.

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

enum TSalesReportType { srSalesAndTax = 1, srSales = 2, srTax = 3 };

// One ledger month: taxes 1 to 3 on labour and on material, and the labour and material sales.
struct TrecLedgerMonth {
    QDate month; // the first day of the month
    std::array<double, 3> laborTaxes{};
    std::array<double, 3> materialTaxes{};
    double laborSales = 0;
    double materialSales = 0;
    double laborTax() const { return laborTaxes[0] + laborTaxes[1] + laborTaxes[2]; }
    double materialTax() const { return materialTaxes[0] + materialTaxes[1] + materialTaxes[2]; }
};

// The ledger months from the start month to the end month, both included, in calendar order. Reads
// on a connection of its own; EDatabaseError as the engine reports it.
QList<TrecLedgerMonth> fLedgerMonths(const QDate& startMonth, const QDate& endMonth);

// The list's columns: Date, Type, tax 1 to 3, Tax Total, Sales Total and the hidden Sort Date.
enum { rcDate, rcType, rcTax1, rcTax2, rcTax3, rcTaxTotal, rcSalesTotal, rcSortDate, kReportColumns };

struct TrecSalesReportRow {
    QDate month;           // the ledger month, also on a Material row
    bool showsDate = true; // false on the Material row of an itemized month
    QString type;          // empty, "Labor" or "Material"
    // Columns rcTax1 to rcSalesTotal; empty where the row shows nothing.
    std::array<std::optional<double>, 5> amounts{};
    std::optional<double> amount(int column) const;
    // The text the list shows in the column.
    QString text(int column) const;
};

QList<TrecSalesReportRow> fSalesReportRows(const QList<TrecLedgerMonth>& months, int type, bool summary);

struct TrecReportColumn {
    QString caption; // empty for a hidden column
    int width = 0;   // 0: hidden
};
// The captions and widths of the eight columns for a list that is listWidth pixels wide.
std::array<TrecReportColumn, kReportColumns> fSalesReportColumns(int type, bool summary, int listWidth,
                                                                 const std::array<QString, 3>& taxTitles);
// The tax columns' titles: the company's tax names, "Tax 1" to "Tax 3" where a name is empty.
std::array<QString, 3> fTaxTitles();

// Long month name of the user's locale, a blank and the year ("November 2024").
QString fMonthYearText(const QDate& month);
// "Report Date: November 2024", or "Report Date - From: November 2024 To: February 2025".
QString fSalesReportCaption(const QDate& startMonth, const QDate& endMonth);

// The rows in the visible columns as RFC 4180 CSV: a heading line of the captions, fields quoted
// where they hold a comma, a quote or a line break, lines ended by CRLF; amounts as plain numbers
// with a point and two decimals, months as ISO 8601 dates (the first of the month). A byte order mark
// leads only when the text is not plain ASCII, so that spreadsheets read accented tax names right.
QByteArray fSalesReportCsv(const QList<TrecSalesReportRow>& rows,
                           const std::array<TrecReportColumn, kReportColumns>& columns);
