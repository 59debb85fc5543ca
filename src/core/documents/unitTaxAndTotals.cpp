/*
 * Computes a document's money figures and puts them into the current document. fPainterFigures
 * checks the header, prices every sheet and builds all totals and texts in a separate
 * TrecDocumentFigures. Only after that returns does pApplyFigures move them into the header, the
 * sheet list and the shared totals and print texts, so a throw leaves the document as it was.
 * Curr, fCurrencyUnits and fCents round money the same way, fMoneyTextValue reads a Curr text back
 * for sorting, and the ledger functions post amounts to the company database.
 */
#include "unitTaxAndTotals.h"

#include "unitCompanyData.h"
#include "unitDataEncoding.h"
#include "unitDocumentKinds.h"
#include "unitLedger.h"
#include "unitPainterData.h"
#include "unitSQLite.h"

#include <QLocale>
#include <cmath>

// Example: 1.23456 becomes 12345.6, which rounds to 12346 units.
qint64 fCurrencyUnits(double value) {
    // nearbyint follows the default rounding mode, which rounds ties to even.
    return qint64(std::nearbyint(value * 10000.0));
}

// Integer division truncates toward zero, so adding 50 of the same sign rounds halves away from
// zero: 23450 units give 235 cents, and -23450 give -235.
qint64 fCents(double amount) {
    const qint64 units = fCurrencyUnits(amount);
    return (units + (units >= 0 ? 50 : -50)) / 100;
}

QString Curr(double value) {
    // An infinite or NaN amount throws EConvertError. pCalculatePainterTotals depends on this so
    // that it leaves the document untouched.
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
    // With an empty symbol, QLocale uses the locale's own currency symbol.
    return QLocale().toCurrencyString(double(cents) / 100.0, QString(), 2);
}

void pCheckHeaderRanges(const TrecInvHeader& header) {
    // Zero is accepted for each value. NaN fails isfinite, so it is refused too.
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

    // Slot 0 is never used as a rate. A tax-exempt customer keeps all three rates at 0, and a tax
    // that is not in use counts as rate 0.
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
        // taxOn 0 taxes both labor and material, 1 taxes labor only, 2 taxes material only, and
        // any other value taxes neither. Slot 0 of each total holds the net amount; slots 1 to 3
        // hold the tax on it.
        for (std::size_t n = 1; n <= 3; ++n) {
            if (taxOn == 0 || taxOn == 1)
                f.laborTotals[n] += a.netLabor * rates[n];
            if (taxOn == 0 || taxOn == 2)
                f.materialTotals[n] += a.netMaterial * rates[n];
        }
        f.laborTotals[0] += a.netLabor;
        f.materialTotals[0] += a.netMaterial;
    }

    // Example: net labor 100 and material 50, with only a first rate of 0.05 and taxOn 0, give
    // taxes of 7.5. With 20 paid, invTotal is 137.5.
    const double taxes = f.laborTotals[1] + f.laborTotals[2] + f.laborTotals[3] + f.materialTotals[1] +
                         f.materialTotals[2] + f.materialTotals[3];
    f.discountText = Curr(f.discountTotal);
    f.paidDepositText =
        Curr(fIsDepositKind(header.strInvName) ? header.dbDepositAmount : header.dbPaidAmount);
    f.taxTotalText = Curr(taxes);
    // The subtotal adds the discount total back onto the net labor and material sums.
    f.subTotalText = Curr(f.laborTotals[0] + f.materialTotals[0] + f.discountTotal);
    // The deposit is asked for, not received, so it never reduces what is owed.
    f.invTotal = f.laborTotals[0] + f.materialTotals[0] + taxes - header.dbPaidAmount;
    f.totalText = Curr(f.invTotal);
    f.strInvTotal = f.totalText;
    // A paid document shows its whole total as paid and shows the words in place of an amount.
    // strInvTotal keeps the amount text for the list.
    if (header.strPaidInFull) {
        f.paidDepositText = Curr(f.invTotal);
        f.totalText = QStringLiteral("Paid In Full");
    }
    return f;
}

// figures is taken by value so its sheets can be moved in. Nothing here converts a value, so every
// target is updated once the call starts.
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

void pPostReportMonth(double laborTax1, double laborTax2, double laborTax3, double materialTax1,
                      double materialTax2, double materialTax3, double laborTotal, double materialTotal,
                      const QDate& date) {
    TrecLedgerPosting p;
    p.amounts = {laborTax1,    laborTax2,    laborTax3,  materialTax1,
                 materialTax2, materialTax3, laborTotal, materialTotal};
    p.date = date;
    TDatabase db = OpenCompanyDatabase();
    pAddToReportMonth(db, p);
}

// If pPostDocument throws, commit is never reached and the credit flag below is left as it was.
void pUpdateTaxLedger() {
    {
        TDatabase db = OpenCompanyDatabase();
        TTransaction transaction(db);
        pPostDocument(db, gInvHeader, gLaborTotals, gMaterialTotals);
        transaction.commit();
    }
    // A credit is settled by being posted; it is never paid in full after a save.
    if (fSameKind(gInvHeader.strInvName, kCredit))
        gInvHeader.strPaidInFull = false;
}

// Keeps only digits and the locale's decimal point, written as '.', so currency symbols and group
// separators drop out. A '(' or '-' anywhere makes the value negative. In a US locale
// "($1,234.50)" becomes "1234.50", which reads as -1234.5.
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
