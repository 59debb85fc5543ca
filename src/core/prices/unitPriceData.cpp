#include "unitPriceData.h"

#include "unitSQLite.h"

#include <QLocale>
#include <QRegularExpression>
#include <cmath>

QList<TrecPriceItem> fQueryPriceList(bool savedPrices, int invNumber) {
    TDatabase db = OpenCompanyDatabase();
    QList<TrecPriceItem> rows;
    {
        TStatement q = Prepare(
            db, QStringLiteral("SELECT intPrcItemNumID, strPrcItemName, dbLbrPrc, dbMatPrc FROM tblPrices;"));
        while (Step(q)) {
            TrecPriceItem item;
            item.intPrcItemNumID = ColumnInteger(q, 0);
            item.strPrcItemName = ColumnText(q, 1);
            item.dbLbrPrc = ColumnReal(q, 2);
            item.dbMatPrc = ColumnReal(q, 3);
            item.strLbrPrcText = ColumnText(q, 2);
            item.strMatPrcText = ColumnText(q, 3);
            rows << item;
        }
    }
    if (savedPrices) {
        // Item number N is row N of the sheet: the item numbers are fixed and the table lists them in
        // order, so the saved prices land under the right names.
        TStatement q = Prepare(
            db,
            QStringLiteral(
                "SELECT intPrcItemNumID, dbLbrPrc, dbMatPrc FROM tblSavedPrices WHERE intPrcItemInvNum = ?;"),
            {invNumber});
        while (Step(q)) {
            const int row = ColumnInteger(q, 0) - 1;
            if (row < 0 || row >= rows.size())
                continue;
            TrecPriceItem& item = rows[row];
            item.dbLbrPrc = ColumnReal(q, 1);
            item.dbMatPrc = ColumnReal(q, 2);
            item.strLbrPrcText = ColumnText(q, 1);
            item.strMatPrcText = ColumnText(q, 2);
        }
    }
    rows.resize(std::max<qsizetype>(0, rows.size() - kPriceRowsNotShown));
    return rows;
}

void pSavePriceItem(int item, double laborPrice, double materialPrice, bool savedPrices, int invNumber) {
    TDatabase db = OpenCompanyDatabase();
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

bool fReadPrice(const QString& text, double& price) {
    QLocale locale;
    // Digits with at most one decimal separator, as the price fields take them: no sign, no grouping,
    // no exponent (which the locale's reader would accept and which no price is written as).
    const QRegularExpression plain(
        QStringLiteral("^[0-9]*(%1[0-9]*)?$").arg(QRegularExpression::escape(locale.decimalPoint())));
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || !plain.match(trimmed).hasMatch())
        return false;
    bool ok = false;
    const double value = locale.toDouble(trimmed, &ok);
    if (!ok || !std::isfinite(value) || std::signbit(value))
        return false;
    price = value;
    return true;
}

QString fPriceForEdit(const QString& storedText) {
    QString text = storedText;
    return text.replace(QLatin1Char('.'), QLocale().decimalPoint());
}
