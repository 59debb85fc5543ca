/*
 * Feeds that give the report engine's data views their rows through the open, columns and row
 * protocol, each over a different source: invoice text lines, a shown list, payments, customers,
 * planner activities, prices, paint orders and colour schedules. Some take their row count from a
 * global list at open, the paint order and colour schedule feeds compute their rows at open into
 * mRows, and the customer and planner feeds query the company database once per row by a key held
 * in the list row. Each fRow returns its values in the order its fColumns declares them.
 */
#include "unitReportFeeds.h"

#include "unitAppInfo.h"
#include "unitColourSchedule.h"
#include "unitCompanyData.h"
#include "unitDataEncoding.h"
#include "unitPayments.h"
#include "unitRecords.h"
#include "unitSQLite.h"
#include "unitTaxAndTotals.h"
#include "unitVariables.h"

namespace {
// The product line for which invoice rows are fed; with any other line the invoice view has no
// rows.
constexpr int kPaintingLine = 2;

// Turns a UTF-8 literal into a QString.
QString S(const char* text) {
    return QString::fromUtf8(text);
}
} // namespace

// Builds text fields in the order given, each with its width in characters, so a feed declares
// names and widths in one list.
QList<TrecDataField> fTextFields(std::initializer_list<std::pair<const char*, int>> columns) {
    QList<TrecDataField> fields;
    for (const auto& [name, width] : columns)
        fields << TrecDataField{S(name), TDataFieldType::Text, width};
    return fields;
}

// ---------------------------------------------------------------------------------------------

int TInvoiceFeed::fOpen() {
    // In blank invoice mode, or when the product line is not kPaintingLine, the view opens with no
    // rows, so its data band prints nothing.
    if (gBlankInvoiceMode || fProductLine() != kPaintingLine)
        return 0;
    return int(txtInvoiceData.size());
}

QList<TrecDataField> TInvoiceFeed::fColumns() {
    return fTextFields(
        {{"rvstrDescription", 100}, {"rvstrRight", 20}, {"rvstrMiddle", 20}, {"rvstrLeft", 20}});
}

QStringList TInvoiceFeed::fRow(int row) {
    // Only the description column carries the invoice line; the other three columns stay empty.
    // value gives an empty string for a row out of range.
    return {txtInvoiceData.value(row), QString(), QString(), QString()};
}

// ---------------------------------------------------------------------------------------------

QStringList TShownListFeed::fRow(int row) {
    // value gives a default row for an index out of range.
    const TrecListRow listRow = mList.rows.value(row);
    QStringList values{listRow.caption};
    // The caption fills the first column and each further column takes the sub item one index
    // below its own, so with four columns sub items 0 to 2 are read.
    for (int k = 0; k + 1 < int(mColumns.size()); ++k)
        values << listRow.subItem(k);
    return values;
}

// ---------------------------------------------------------------------------------------------

int TDocumentPaymentsFeed::fOpen() {
    return int(gPayments.size());
}

QList<TrecDataField> TDocumentPaymentsFeed::fColumns() {
    return fTextFields({{"rvstrPayDate", 20},
                        {"rvstrPayMethod", 20},
                        {"rvstrPayReference", kPaymentReferenceLimit},
                        {"rvstrPayAmount", 25}});
}

QStringList TDocumentPaymentsFeed::fRow(int row) {
    const TrecPayment payment = gPayments.value(row);
    // The amount is formatted by Curr; the other fields are passed as stored.
    return {payment.strPayDate, payment.strPayMethod, payment.strPayReference, Curr(payment.dbPayAmount)};
}

// ---------------------------------------------------------------------------------------------

QList<TrecDataField> TCustomerFeed::fColumns() {
    return fTextFields({{"rvstrCustomerID", 20},
                        {"rvstrCustCompany", 40},
                        {"rvstrCustFirstLastName", 45},
                        {"rvstrCustAddress", 40},
                        {"rvstrCustCityStateZip", 77},
                        {"rvstrCustMainPhone", 25},
                        {"rvstrCustExtraPhone1", 25},
                        {"rvstrCustExtraPhone2", 25},
                        {"rvstrCustExtraPhone1Nm", 25},
                        {"rvstrCustExtraPhone2Nm", 25},
                        {"rvstrCustDiscount", 25},
                        {"rvstrCustTaxExmpNmbr", 30},
                        {"rvstrCustPmtTerms", 40},
                        {"rvstrCustNotes", 250}});
}

QStringList TCustomerFeed::fRow(int row) {
    // Each row opens the database and runs one query, keyed by the caption of the list row.
    TDatabase db = OpenCompanyDatabase();
    TStatement q =
        Prepare(db,
                S("SELECT intCustomerID, strCustFirstName, strCustLastName, strCustCompany, strCustAddress, "
                  "strCustCity, strCustState, strCustZipCode, strCustMainPhone, strCustExtraPhone1, "
                  "strCustExtraPhone2, strCustExtraPhone1Name, strCustExtraPhone2Name, intCustDiscount, "
                  "strCustTaxExmpt, strCustTaxExmpNmbr, strCustPmtTerms, strCustNotes FROM tblCustomers "
                  "WHERE intCustomerID = ?;"),
                {mList.rows.value(row).caption});
    Step(q);
    const auto c = [&q](int column) { return ColumnText(q, column); };
    // The tax text joins its two parts: exempt with number 123 gives "Tax Exempt, Tax Number:
    // 123", exempt alone gives "Tax Exempt", a number alone gives "Tax Number: 123", and neither
    // gives an empty text.
    const bool taxExempt = fDbToBool(c(14));
    const QString taxNumber = c(15);
    QString taxText;
    if (taxExempt)
        taxText = S("Tax Exempt");
    if (taxExempt && !taxNumber.isEmpty())
        taxText += S(", ");
    if (!taxNumber.isEmpty())
        taxText += S("Tax Number: ") + taxNumber;
    // The values follow the order of fColumns: first and last names are joined with a space, city,
    // state and zip code become "city,state zip", and the two extra phone names get a trailing
    // colon.
    return {c(0),
            c(3),
            c(1) + QLatin1Char(' ') + c(2),
            c(4),
            c(5) + QLatin1Char(',') + c(6) + QLatin1Char(' ') + c(7),
            c(8),
            c(9),
            c(10),
            c(11) + QLatin1Char(':'),
            c(12) + QLatin1Char(':'),
            S("Discount Percent: ") + c(13),
            taxText,
            c(16),
            c(17)};
}

// ---------------------------------------------------------------------------------------------

QList<TrecDataField> TPlannerFeed::fColumns() {
    return fTextFields({{"rvstrActDateWkMnth", 25},
                        {"rvstrActStartWkMnth", 25},
                        {"rvstrActEndWkMnth", 25},
                        {"rvstrActivityWkMnth", 50},
                        {"rvstrActStartDay", 25},
                        {"rvstrActEndDay", 25},
                        {"rvstrActivityDay", 50},
                        {"rvstrActivityNotes", 250}});
}

QStringList TPlannerFeed::fRow(int row) {
    const TrecListRow listRow = mList.rows.value(row);
    TDatabase db = OpenCompanyDatabase();
    // The activity key is read from sub item 10 of the list row.
    TStatement q = Prepare(db,
                           S("SELECT strActStartDateTime,strActEndDateTime,strActivity,strActNote FROM "
                             "tblPlanner WHERE intActID = ?;"),
                           {listRow.subItem(10).toLongLong()}); // a key, compared as a number on every engine
    Step(q);
    const QString start = ColumnText(q, 0);
    const QString end = ColumnText(q, 1);
    const QString activity = ColumnText(q, 2);
    const QString note = ColumnText(q, 3);
    // A nonzero typeIndex fills the week and month columns, with sub item 1 as the date; typeIndex
    // 0 fills the day columns instead. The note is always last.
    if (mList.typeIndex != 0)
        return {listRow.subItem(1), start, end, activity, QString(), QString(), QString(), note};
    return {QString(), QString(), QString(), QString(), start, end, activity, note};
}

// ---------------------------------------------------------------------------------------------

QList<TrecDataField> TPriceFeed::fColumns() {
    QList<TrecDataField> fields =
        fTextFields({{"rvstrDescription", 50}, {"rvstrLabPrice", 15}, {"rvstrMatPrice", 15}});
    // The two taxable columns are declared as Boolean, unlike the text fields before them.
    fields << TrecDataField{S("rvstrLabTaxable"), TDataFieldType::Boolean, 10}
           << TrecDataField{S("rvstrMatTaxable"), TDataFieldType::Boolean, 10};
    return fields;
}

QStringList TPriceFeed::fRow(int row) {
    const TrecListRow listRow = mList.rows.value(row);
    // Turns a stored value into "True" or "False" through fDbToBool.
    const auto booleanText = [](const QString& text) { return fDbToBool(text) ? S("True") : S("False"); };
    return {listRow.caption, listRow.subItem(0), listRow.subItem(1), booleanText(listRow.subItem(2)),
            booleanText(listRow.subItem(3))};
}

// ---------------------------------------------------------------------------------------------

int TPaintOrderFeed::fOpen() {
    // The rows are computed once at open from lstvwInvoiceData and gPaintOrderSettings and kept in
    // mRows, so fOpen must run before fRow.
    mRows = fPaintOrder(lstvwInvoiceData, gPaintOrderSettings);
    return int(mRows.size());
}

QList<TrecDataField> TPaintOrderFeed::fColumns() {
    return fTextFields({{"rvstrProduct", 30},
                        {"rvstrCoverage", 30},
                        {"rvstrNeeded", 30},
                        {"rvstrWithWaste", 30},
                        {"rvstrOrder", 30}});
}

QStringList TPaintOrderFeed::fRow(int row) {
    const TrecPaintOrderRow r = mRows.value(row);
    return {r.name, r.coverageText, r.quantityText, r.withWasteText, r.orderText};
}

// ---------------------------------------------------------------------------------------------

int TColourScheduleFeed::fOpen() {
    // The rows are computed once at open and kept in mRows, which fRow then reads.
    mRows = fColourScheduleRows();
    return int(mRows.size());
}

QList<TrecDataField> TColourScheduleFeed::fColumns() {
    return fTextFields({{"rvstrColourRoom", 60},
                        {"rvstrColourSurface", 10},
                        {"rvstrColourBrand", kColourBrandLimit},
                        {"rvstrColourProduct", kColourProductLimit},
                        {"rvstrColourName", kColourNameLimit},
                        {"rvstrColourCode", kColourCodeLimit},
                        {"rvstrColourSheen", kColourSheenLimit}});
}

QStringList TColourScheduleFeed::fRow(int row) {
    // A row out of range gives seven empty values, one for each declared column.
    return mRows.value(row, QStringList(7, QString()));
}
