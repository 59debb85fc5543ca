/*
 * Holds the one set of current-document variables declared in the header, and gives each work
 * sheet its typed access. Every value is text; fInteger parses and pSetInteger and pSetFlag write
 * back as text. fNewWorkSheet builds the starting values of a fresh sheet.
 */
#include "unitRecords.h"

#include "unitDataEncoding.h"
#include "unitErrors.h"

TrecInvHeader gInvHeader;
QList<TrecWorkSheet> lstvwInvoiceData;
QString txtInvoiceNotes;
QStringList txtInvoiceData;
TPriceTable gLaborPrices{};
TPriceTable gMaterialPrices{};
TTotals gLaborTotals{};
TTotals gMaterialTotals{};
TrecPrintData gPrintData;
TrecSavedData gSavedData;
QList<TrecPayment> gPayments;

int TrecWorkSheet::fInteger(int position) const {
    const QString& text = (*this)[position];
    bool ok = false;
    const int value = text.toInt(&ok);
    // toInt rejects empty text and anything that is not a whole number, so "" or "1.5" throws
    // here. The message names the sheet and the position to help trace the stored value.
    if (!ok)
        throw EConvertError(
            QStringLiteral("'%1' is not a valid integer value (work sheet \"%2\", position %3)")
                .arg(text, strWorkSheetName)
                .arg(position));
    return value;
}

bool TrecWorkSheet::fFlag(int position) const {
    return fDbToBool((*this)[position]);
}

void TrecWorkSheet::pSetInteger(int position, int value) {
    (*this)[position] = QString::number(value);
}

void TrecWorkSheet::pSetFlag(int position, bool value) {
    (*this)[position] = fBoolToDb(value);
}

TrecWorkSheet fNewWorkSheet(int oneBasedPosition) {
    TrecWorkSheet sheet;
    sheet.strWorkSheetName = QStringLiteral("Work Sheet %1").arg(oneBasedPosition);
    // Positions 0 to 25 start at "0", the two computed ones included, so a new sheet parses
    // without a totals pass.
    for (int position = 0; position <= wsAreaTotal; ++position)
        sheet[position] = QStringLiteral("0");
    // A multiplier of 1 counts the sheet once; "0" would leave nothing to multiply.
    sheet[wsAreaMultiplier] = QStringLiteral("1");
    // The text positions are cleared after the loop, undoing the "0" it put at 21 to 23.
    for (int position :
         {int(wsExtraChargesName), int(wsExtraChargesLabor), int(wsExtraChargesMaterial), int(wsAraNotes)})
        sheet[position] = QString();
    return sheet;
}
