#include "unitTaxAndTotals.h"

#include "unitCompanyData.h"
#include "unitDataEncoding.h"
#include "unitDocumentKinds.h"
#include "unitPainterData.h"
#include "unitSQLite.h"

#include <QLocale>
#include <cmath>

qint64 fCurrencyUnits(double value) {
    // nearbyint follows the default rounding mode, which rounds ties to even.
    return qint64(std::nearbyint(value * 10000.0));
}

QString Curr(double value) {
    if (!std::isfinite(value))
        throw EConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(value));
    // Beyond this, ten-thousandths of the amount no longer fit in 64 bits; a double holds no cents
    // there anyway, so the amount is shown as it stands, to the cent.
    constexpr double kLargestCountable = 9e14;
    if (std::fabs(value) >= kLargestCountable)
        return QLocale().toCurrencyString(std::round(value * 100.0) / 100.0, QString(), 2);
    const qint64 units = fCurrencyUnits(value);
    // Cents from the four-decimal amount, halves away from zero as a cash register shows them;
    // working on the integer keeps binary fractions out of the last digit.
    const qint64 cents = (units + (units >= 0 ? 50 : -50)) / 100;
    return QLocale().toCurrencyString(double(cents) / 100.0, QString(), 2);
}

void pCheckHeaderRanges(const TrecInvHeader& header) {
    if (header.intCustDiscountPercent < 0 || header.intCustDiscountPercent > 100)
        throw EConvertError(QStringLiteral("%1 is out of range for the discount percent (0 to 100)")
                                .arg(header.intCustDiscountPercent));
    const std::pair<double, const char*> amounts[] = {{header.dbPaidAmount, "amount paid"},
                                                      {header.dbDepositAmount, "deposit"}};
    for (const auto& [amount, what] : amounts)
        if (!std::isfinite(amount) || amount < 0)
            throw EConvertError(QStringLiteral("%1 is out of range for the %2 (0 or more)")
                                    .arg(amount)
                                    .arg(QLatin1String(what)));
}

TrecDocumentFigures fPainterFigures(const TrecInvHeader& header, const QList<TrecWorkSheet>& sheets,
                                    const TPriceTable& laborPrices, const TPriceTable& materialPrices,
                                    int taxOn) {
    pCheckHeaderRanges(header);
    TrecDocumentFigures f;
    f.sheets = sheets;

    std::array<double, 4> rates{};
    if (!header.strCustTaxExempt) {
        rates[1] = header.strUseTax1 ? header.dbTaxRate1 : 0;
        rates[2] = header.strUseTax2 ? header.dbTaxRate2 : 0;
        rates[3] = header.strUseTax3 ? header.dbTaxRate3 : 0;
    }

    // Sums stay in full precision; nothing is rounded per sheet.
    for (TrecWorkSheet& sheet : f.sheets) {
        const TrecWorkSheetAmounts a =
            fPriceWorkSheet(sheet, header.intCustDiscountPercent, laborPrices, materialPrices);
        f.discountTotal += a.laborDiscount + a.materialDiscount;
        sheet[wsAreaSQFT] = QString::number(a.area.sqft);
        sheet[wsAreaTotal] = fWorkSheetTotalText(a.total());
        for (std::size_t n = 1; n <= 3; ++n) {
            if (taxOn == 0 || taxOn == 1)
                f.laborTotals[n] += a.netLabor * rates[n];
            if (taxOn == 0 || taxOn == 2)
                f.materialTotals[n] += a.netMaterial * rates[n];
        }
        f.laborTotals[0] += a.netLabor;
        f.materialTotals[0] += a.netMaterial;
    }

    const double taxes = f.laborTotals[1] + f.laborTotals[2] + f.laborTotals[3] + f.materialTotals[1] +
                         f.materialTotals[2] + f.materialTotals[3];
    f.discountText = Curr(f.discountTotal);
    f.paidDepositText =
        Curr(fIsDepositKind(header.strInvName) ? header.dbDepositAmount : header.dbPaidAmount);
    f.taxTotalText = Curr(taxes);
    f.subTotalText = Curr(f.laborTotals[0] + f.materialTotals[0] + f.discountTotal);
    // The deposit is asked for, not received, so it never reduces what is owed.
    f.invTotal = f.laborTotals[0] + f.materialTotals[0] + taxes - header.dbPaidAmount;
    f.totalText = Curr(f.invTotal);
    f.strInvTotal = f.totalText;
    if (header.strPaidInFull) {
        f.paidDepositText = Curr(f.invTotal);
        f.totalText = QStringLiteral("Paid In Full");
    }
    return f;
}

void pApplyFigures(TrecDocumentFigures figures, TrecInvHeader& header, QList<TrecWorkSheet>& sheets) {
    sheets = std::move(figures.sheets);
    gLaborTotals = figures.laborTotals;
    gMaterialTotals = figures.materialTotals;
    header.dbInvTotal = figures.invTotal;
    header.strInvTotal = figures.strInvTotal;
    gPrintData.strDiscount = figures.discountText;
    gPrintData.strPaidDeposit = figures.paidDepositText;
    gPrintData.strTaxTotal = figures.taxTotalText;
    gPrintData.strSubTotal = figures.subTotalText;
    gPrintData.strTotal = figures.totalText;
}

void pCalculatePainterTotals() {
    // Computed aside first, so a value that is no number leaves the document as it was.
    pApplyFigures(
        fPainterFigures(gInvHeader, lstvwInvoiceData, gLaborPrices, gMaterialPrices, gCmpnyInvData.gTaxOn),
        gInvHeader, lstvwInvoiceData);
}

void pCalculateTotals() {
    pCalculatePainterTotals();
}

TrecSavedData fSnapshotOf(const TrecInvHeader& header, const TTotals& laborTotals,
                          const TTotals& materialTotals) {
    TrecSavedData s;
    s.strInvName = header.strInvName;
    s.strPaidInFull = header.strPaidInFull;
    s.strInvDate = header.strInvDate;
    s.dbLaborTotals = laborTotals;
    s.dbMaterialTotals = materialTotals;
    return s;
}

namespace {
TrecLedgerPosting posting(const TTotals& labor, const TTotals& material, double sign,
                          const QString& dateText) {
    TrecLedgerPosting p;
    p.amounts = {sign * labor[1],    sign * labor[2],    sign * labor[3], sign * material[1],
                 sign * material[2], sign * material[3], sign * labor[0], sign * material[0]};
    p.date = fDbToDate(dateText);
    return p;
}
} // namespace

QList<TrecLedgerPosting> fLedgerPostings(const TrecInvHeader& header, const TTotals& laborTotals,
                                         const TTotals& materialTotals, const TrecSavedData& snapshot) {
    // A blank form holds no figures: it posted nothing and posts nothing until it is given a date.
    if (fIsBlankFormDate(snapshot.strInvDate))
        return fLedgerPostings(header, laborTotals, materialTotals, TrecSavedData());
    QList<TrecLedgerPosting> postings;
    if (fIsBlankFormDate(header.strInvDate))
        return postings;
    if (fSameKind(header.strInvName, kInvoice)) {
        // Take back what the last save posted, then post what holds now.
        if (snapshot.strPaidInFull)
            postings << posting(snapshot.dbLaborTotals, snapshot.dbMaterialTotals, -1, snapshot.strInvDate);
        if (header.strPaidInFull)
            postings << posting(laborTotals, materialTotals, 1, header.strInvDate);
    } else if (fSameKind(header.strInvName, kCredit)) {
        if (fSameKind(snapshot.strInvName, kCredit))
            postings << posting(snapshot.dbLaborTotals, snapshot.dbMaterialTotals, 1, snapshot.strInvDate);
        postings << posting(laborTotals, materialTotals, -1, header.strInvDate);
    }
    return postings;
}

QList<TrecLedgerPosting> fTakeBackPostings(const TrecSavedData& stored) {
    if (fIsBlankFormDate(stored.strInvDate))
        return {};
    if (fSameKind(stored.strInvName, kInvoice) && stored.strPaidInFull)
        return {posting(stored.dbLaborTotals, stored.dbMaterialTotals, -1, stored.strInvDate)};
    if (fSameKind(stored.strInvName, kCredit))
        return {posting(stored.dbLaborTotals, stored.dbMaterialTotals, 1, stored.strInvDate)};
    return {};
}

void pPostReportMonth(TDatabase& db, const TrecLedgerPosting& p) {
    const int year = p.date.year();
    const int month = p.date.month();
    TStatement q = Prepare(db,
                           QStringLiteral("SELECT intReportID,intReportYear,intReportMonth,dbLbrTax1Total,"
                                          "dbLbrTax2Total,dbLbrTax3Total,dbMatTax1Total,dbMatTax2Total,"
                                          "dbMatTax3Total,dbLbrTotal,dbMatTotal FROM tblReport "
                                          "WHERE intReportYear = ? AND intReportMonth = ?;"),
                           {year, month});
    q.step();
    for (double amount : p.amounts)
        if (!std::isfinite(amount))
            throw EConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(amount));
    const qint64 rowKey = q.integer64(0);
    if (rowKey != 0) {
        std::array<double, 8> sums{};
        // Each amount is taken at its stored precision, so taking back a posting leaves exactly 0.
        for (std::size_t i = 0; i < sums.size(); ++i) {
            // A month whose sum is no number cannot be added to: it would start again from 0 and
            // the month's earlier sales would vanish from the report.
            if (q.isNull(int(i) + 3))
                throw EConvertError(QStringLiteral("The sales tax ledger of %1/%2 holds no number; nothing "
                                                   "was saved. Restore a backup made before the damage.")
                                        .arg(month)
                                        .arg(year));
            sums[i] = q.real(int(i) + 3) + fRealForDb(p.amounts[i]);
        }
        Execute(
            db,
            QStringLiteral("UPDATE tblReport SET dbLbrTax1Total = ?,dbLbrTax2Total = ?,dbLbrTax3Total = ?,"
                           "dbMatTax1Total = ?,dbMatTax2Total = ?,dbMatTax3Total = ?,dbLbrTotal = ?,"
                           "dbMatTotal = ? WHERE intReportID = ?;"),
            {sums[0], sums[1], sums[2], sums[3], sums[4], sums[5], sums[6], sums[7], rowKey});
    } else {
        const auto& a = p.amounts;
        Execute(
            db,
            QStringLiteral("INSERT INTO tblReport(intReportYear,intReportMonth,dbLbrTax1Total,dbLbrTax2Total,"
                           "dbLbrTax3Total,dbMatTax1Total,dbMatTax2Total,dbMatTax3Total,dbLbrTotal,"
                           "dbMatTotal)VALUES(?,?,?,?,?,?,?,?,?,?);"),
            {year, month, a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]});
    }
}

void pPostReportMonth(double laborTax1, double laborTax2, double laborTax3, double materialTax1,
                      double materialTax2, double materialTax3, double laborTotal, double materialTotal,
                      const QDate& date) {
    TrecLedgerPosting p;
    p.amounts = {laborTax1,    laborTax2,    laborTax3,  materialTax1,
                 materialTax2, materialTax3, laborTotal, materialTotal};
    p.date = date;
    TDatabase db = OpenCompanyDatabase();
    pPostReportMonth(db, p);
}

void pUpdateTaxLedger() {
    const QList<TrecLedgerPosting> postings =
        fLedgerPostings(gInvHeader, gLaborTotals, gMaterialTotals, gSavedData);
    if (!postings.isEmpty()) {
        TDatabase db = OpenCompanyDatabase();
        TTransaction transaction(db);
        for (const TrecLedgerPosting& p : postings)
            pPostReportMonth(db, p);
        transaction.commit();
    }
    // A credit is settled by being posted; it is never paid in full after a save.
    if (fSameKind(gInvHeader.strInvName, kCredit))
        gInvHeader.strPaidInFull = false;
}

double fMoneyTextValue(const QString& text) {
    const QString point = QLocale().decimalPoint();
    QString plain;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isDigit())
            plain += c;
        else if (text.mid(i, point.size()) == point)
            plain += QLatin1Char('.');
    }
    const double value = plain.toDouble();
    const bool negative = text.contains(QLatin1Char('(')) || text.contains(QLatin1Char('-'));
    return negative ? -value : value;
}
