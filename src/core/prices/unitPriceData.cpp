/*
 * Reads and writes the price sheet in the company database. fQueryPriceList loads the general rows
 * in item order, lays one document's saved prices over them by item number, then drops the
 * trailing rows the sheet never shows. pSavePriceItem updates one item's two prices in tblPrices
 * or in the document's tblSavedPrices rows. pSavePriceItemAndRate also stores the production rate
 * in the same transaction, and only then updates gProductionRates in memory. fReadPrice and
 * fPriceForEdit convert between typed text, stored text and numbers.
 */
#include "unitPriceData.h"

#include "unitErrors.h"
#include "unitJobHours.h"
#include "unitSQLite.h"

#include <algorithm>

#include <QLocale>

QList<TrecPriceItem> fQueryPriceList(bool savedPrices, int invNumber) {
    TDatabase db = OpenCompanyDatabase();
    QList<TrecPriceItem> rows;
    {
        TStatement q = Prepare(
            db, QStringLiteral("SELECT intPrcItemNumID, strPrcItemName, dbLbrPrc, dbMatPrc FROM tblPrices "
                               "ORDER BY intPrcItemNumID;"));
        while (Step(q)) {
            TrecPriceItem item;
            item.intPrcItemNumID = ColumnInteger(q, 0);
            item.strPrcItemName = ColumnText(q, 1);
            item.dbLbrPrc = ColumnReal(q, 2);
            item.dbMatPrc = ColumnReal(q, 3);
            // The same columns read again as text, so the edit field can show the stored value as
            // SQLite renders it.
            item.strLbrPrcText = ColumnText(q, 2);
            item.strMatPrcText = ColumnText(q, 3);
            rows << item;
        }
    }
    if (savedPrices) {
        // Each saved price lands on the row of its item number, whatever order the rows come in.
        TStatement q = Prepare(
            db,
            QStringLiteral(
                "SELECT intPrcItemNumID, dbLbrPrc, dbMatPrc FROM tblSavedPrices WHERE intPrcItemInvNum = ?;"),
            {invNumber});
        while (Step(q)) {
            const int number = ColumnInteger(q, 0);
            const auto row = std::find_if(rows.begin(), rows.end(), [number](const TrecPriceItem& item) {
                return item.intPrcItemNumID == number;
            });
            // A saved price whose item number is not on the general sheet is dropped; the list
            // never gains rows from tblSavedPrices.
            if (row == rows.end())
                continue;
            TrecPriceItem& item = *row;
            item.dbLbrPrc = ColumnReal(q, 1);
            item.dbMatPrc = ColumnReal(q, 2);
            item.strLbrPrcText = ColumnText(q, 1);
            item.strMatPrcText = ColumnText(q, 2);
        }
    }
    // max with 0 keeps the size from going negative: a sheet of 3 rows gives max(0, 3 - 5) = 0, an
    // empty list.
    rows.resize(std::max<qsizetype>(0, rows.size() - kPriceRowsNotShown));
    return rows;
}

void pSavePriceItem(int item, double laborPrice, double materialPrice, bool savedPrices, int invNumber) {
    TDatabase db = OpenCompanyDatabase();
    // Only UPDATE is issued: no row is inserted, so a missing saved row leaves the call with no
    // effect.
    if (savedPrices)
        Execute(db,
                QStringLiteral("UPDATE tblSavedPrices SET dbLbrPrc = ?,dbMatPrc = ? "
                               "WHERE (intPrcItemNumID = ?) AND (intPrcItemInvNum = ?);"),
                {laborPrice, materialPrice, item, invNumber});
    else
        Execute(db,
                QStringLiteral("UPDATE tblPrices SET dbLbrPrc = ?,dbMatPrc = ? WHERE intPrcItemNumID = ?;"),
                {laborPrice, materialPrice, item});
}

void pSavePriceItemAndRate(int item, double laborPrice, double materialPrice, qint64 rate) {
    // The item also indexes gProductionRates below, so a number outside 1..kRateItemCount is
    // refused before the database is opened.
    if (item < 1 || item > kRateItemCount)
        throw EConvertError(QStringLiteral("Price item %1 has no production rate").arg(item));
    TDatabase db = OpenCompanyDatabase();
    {
        // The price and the rate share one transaction; commit is reached only when
        // pSaveProductionRate returns without throwing.
        TTransaction transaction(db);
        Execute(db,
                QStringLiteral("UPDATE tblPrices SET dbLbrPrc = ?,dbMatPrc = ? WHERE intPrcItemNumID = ?;"),
                {laborPrice, materialPrice, item});
        pSaveProductionRate(db, item, rate);
        transaction.commit();
    }
    Close(db);
    // The rate in memory changes only after the commit and Close, so a failed write leaves
    // gProductionRates as it was.
    gProductionRates[std::size_t(item)] = rate;
}

bool fReadPrice(const QString& text, double& price) {
    const QString trimmed = text.trimmed();
    // On false, price is left untouched; the check and the read both use the trimmed text.
    if (!fIsDecimal(trimmed))
        return false;
    price = fReadDecimal(trimmed);
    return true;
}

QString fPriceForEdit(const QString& storedText) {
    QString text = storedText;
    // Every '.' becomes the locale's separator: stored "22.0" shows as "22,0" where the decimal
    // point is a comma.
    return text.replace(QLatin1Char('.'), QLocale().decimalPoint());
}
