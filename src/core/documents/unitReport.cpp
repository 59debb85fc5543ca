/*
 * Builds txtInvoiceData, the description lines that print under a document, from the current work
 * sheets. For each sheet the helpers each make one line: area, surface prep, add-ons, wallpaper
 * and extra charges. Company settings and the feature set decide which of these appear. Work
 * orders may add hours, colour schedule lines and a job-hours line. A linked change order adds the
 * job summary. The document notes always come last.
 */
#include "unitReport.h"

#include "unitAppInfo.h"
#include "unitChangeOrders.h"
#include "unitColourSchedule.h"
#include "unitCompanyData.h"
#include "unitInvoice.h"
#include "unitJobHours.h"
#include "unitPainterData.h"
#include "unitRecords.h"
#include "unitTaxAndTotals.h"

#include <QRegularExpression>

namespace {

// A text with line breaks prints as several lines, as it does in a multi-line text box.
void addText(QStringList& lines, const QString& text) {
    // Static, so the pattern is built once. \r\n is tried first, so "a\r\nb" gives "a" and "b"
    // with no empty line between them.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    lines << text.split(lineBreak);
}

void addIfNotEmpty(QStringList& lines, const QString& text) {
    // Without this check, an empty text would still add one empty line, since splitting "" gives a
    // single empty entry.
    if (!text.isEmpty())
        addText(lines, text);
}

QString areaLine(const TrecWorkSheet& sheet, int sqft, int lengthPlusWidth) {
    // Any value other than 0 reads as exterior. The text is therefore never empty, and the area
    // line always prints when the setting is on.
    QString text =
        sheet.fInteger(wsIntExt) == 0 ? QStringLiteral("Interior, ") : QStringLiteral("Exterior, ");
    if (sqft > 0) {
        text += QStringLiteral("Area Work On - ");
        static const QStringList surfaces{QStringLiteral("Walls and Ceiling, "),
                                          QStringLiteral("Walls Only, "), QStringLiteral("Ceiling Only, "),
                                          QStringLiteral("1 Wall Only, "), QStringLiteral("Floor Only, ")};
        const int workOn = sheet.fInteger(wsAreaWorkOn);
        // A work-on value outside 0 to 4 adds nothing rather than throwing.
        if (workOn >= 0 && workOn < surfaces.size())
            text += surfaces.at(workOn);
        if (sheet.fInteger(wsPaintsCoats) > 0)
            text += QStringLiteral("Number of Paint coats: ") + sheet[wsPaintsCoats] + QStringLiteral(", ");
    }
    // Trim coats show only when there is a perimeter. For length 12 and width 10, lengthPlusWidth
    // is 22.
    if (lengthPlusWidth > 0 && sheet.fInteger(wsTrimCoats) > 0)
        text += QStringLiteral("Number of Trim coats: ") + sheet[wsTrimCoats] + QStringLiteral(", ");
    if (sheet.fInteger(wsAreaMultiplier) > 1)
        text += QStringLiteral("This Work Sheet is multiplied by: ") + sheet[wsAreaMultiplier];
    return text;
}

QString surfacePrepLine(const TrecWorkSheet& sheet) {
    QString text;
    // Prime values other than 1 or 2 add no priming text.
    const int prime = sheet.fInteger(wsPrime);
    if (prime == 1)
        text = QStringLiteral("Spot Prime, ");
    else if (prime == 2)
        text = QStringLiteral("Prime entire surface, ");
    if (sheet.fFlag(wsWash))
        text += QStringLiteral("Wash surface, ");
    if (sheet.fFlag(wsSand))
        text += QStringLiteral("Sand, ");
    if (sheet.fFlag(wsCaulk))
        text += QStringLiteral("Caulk, ");
    if (sheet.fFlag(wsMask))
        text += QStringLiteral("Mask");
    return text;
}

QString addOnsLine(const TrecWorkSheet& sheet) {
    QString text;
    // The order of this table is the order the counts print in.
    const std::pair<int, const char*> counts[] = {
        {wsNumOfDoors, "Number of Doors to paint: "},
        {wsNumOfDoorFrmTrm, "Number of Doors Frame/Trim to paint: "},
        {wsNumOfWindowFrmTrm, "Number of Window Frame/Trim to paint: "},
        {wsNumOfClosets, "Number of Closets to paint: "},
    };
    for (const auto& [position, label] : counts)
        if (sheet.fInteger(position) > 0)
            text += QLatin1String(label) + sheet[position] + QStringLiteral(", ");
    return text;
}

QString wallpaperLine(const TrecWorkSheet& sheet, int sqft, int lengthPlusWidth) {
    QString text;
    // Wallpaper needs an area, while the border needs a perimeter, so each pair has its own test.
    if (sqft > 0) {
        if (sheet.fFlag(wsHngWallpaper))
            text += QStringLiteral("Hang Wallpaper, ");
        if (sheet.fFlag(wsRmvWallpaper))
            text += QStringLiteral("Remove Wallpaper, ");
    }
    if (lengthPlusWidth > 0) {
        if (sheet.fFlag(wsHngBoarder))
            text += QStringLiteral("Hang Wallpaper Boarder, ");
        if (sheet.fFlag(wsRmvBorder))
            text += QStringLiteral("Remove Wallpaper Boarder, ");
    }
    return text;
}

QString extraChargesLine(const TrecWorkSheet& sheet) {
    QString text = sheet[wsExtraChargesName];
    // An amount prints only when its text is non-empty and its value is above 0. The name prints
    // even when neither amount shows.
    if (!sheet[wsExtraChargesLabor].isEmpty()) {
        const double labor = fExtraChargeValue(sheet[wsExtraChargesLabor]);
        if (labor > 0)
            text += QStringLiteral(" Extra Labor Charges: ") + Curr(labor);
    }
    if (!sheet[wsExtraChargesMaterial].isEmpty()) {
        const double material = fExtraChargeValue(sheet[wsExtraChargesMaterial]);
        if (material > 0)
            text += QStringLiteral(" Extra Material Charges: ") + Curr(material);
    }
    return text;
}
} // namespace

void pBuildWorkSheetDescription() {
    const TrecCmpnyInvData& settings = gCmpnyInvData;
    const bool workOrder = fSameKind(gInvHeader.strInvName, kWorkOrder);
    // Totals print on every kind except work orders, which show them only when the company setting
    // allows.
    const bool totalLines = !workOrder || settings.gShowTotalOnWorkOrder;
    // The crew's copy: the hours of each room, and of the job once, rounded as the editor shows them.
    const bool hourLines =
        workOrder && gCrewSettings.printHoursOnWorkOrder && fOffers(TFeature::ProductionRates);
    // The crew reads which colour goes where from the work order itself.
    const bool colourLines = workOrder && gPrintColourSchedule;
    // Built aside, so a sheet value that is no number leaves the previous description in place.
    QStringList lines;
    for (qsizetype index = 0; index < lstvwInvoiceData.size(); ++index) {
        const TrecWorkSheet& sheet = lstvwInvoiceData.at(index);
        // An empty SQFT counts as 0 instead of throwing, so the area-based lines drop out for such
        // a sheet.
        const int sqft = sheet[wsAreaSQFT].isEmpty() ? 0 : sheet.fInteger(wsAreaSQFT);
        // A sheet value that is not an integer throws EConvertError from fInteger. That ends the
        // whole build.
        const int lengthPlusWidth = sheet.fInteger(wsAreaLength) + sheet.fInteger(wsAreaWidth);

        lines << sheet.strWorkSheetName;
        if (settings.gShowWorkSheetInfo)
            addIfNotEmpty(lines, areaLine(sheet, sqft, lengthPlusWidth));
        // Surface prep is only listed for a sheet with an area.
        if (sqft > 0 && settings.gShowSurfacePrep) {
            const QString prep = surfacePrepLine(sheet);
            if (!prep.isEmpty())
                lines << QStringLiteral("Surface Prep - ") + prep;
        }
        if (settings.gShowWorkSheetAddons)
            addIfNotEmpty(lines, addOnsLine(sheet));
        if (settings.gShowWallpaper)
            addIfNotEmpty(lines, wallpaperLine(sheet, sqft, lengthPlusWidth));
        if (fOffers(TFeature::ExtraChargesLine) && settings.gShowExtraCharges)
            addIfNotEmpty(lines, extraChargesLine(sheet));
        addIfNotEmpty(lines, sheet[wsAraNotes]);
        // The sheet's position selects its colour schedule lines.
        if (colourLines)
            lines << fColourScheduleLines(int(index));
        if (sqft > 0)
            lines << QStringLiteral("SQFT : ") + sheet[wsAreaSQFT];
        if (hourLines)
            lines << QStringLiteral("Hours : ") + fHundredthsText(fWorkSheetHours(sheet, gProductionRates));
        if (totalLines)
            lines << QStringLiteral("Total : ") + Curr(fWorkSheetTotalValue(sheet));
        // A blank line separates each sheet from the next.
        lines << QString();
    }
    // The job total prints once, after all the sheets, and only when there is at least one sheet.
    if (hourLines && !lstvwInvoiceData.isEmpty()) {
        const qint64 hours = fJobHours(lstvwInvoiceData, gProductionRates);
        // For example, with a crew of 3 working 8-hour days, the line reports the job hours and
        // the crew-days they take.
        lines << QStringLiteral("Job Hours : %1, %2 crew-days for a crew of %3 working %4-hour days")
                     .arg(fHundredthsText(hours), fHundredthsText(fCrewDays(hours, gCrewSettings)))
                     .arg(gCrewSettings.crewSize)
                     .arg(gCrewSettings.hoursADay);
        lines << QString();
    }
    // A change order of a job tells where the contract stands with it.
    if (gChangeOrderLink.fLinked() && fSameKind(gInvHeader.strInvName, kChangeOrder) &&
        fInvoiceTypeNamesOf(fEdition()).contains(kChangeOrder)) {
        lines << fJobSummaryLines(fCurrentJobSummary(), gInvHeader.intInvNumber);
        lines << QString();
    }
    // Empty notes still add one empty entry here.
    addText(lines, txtInvoiceNotes);
    txtInvoiceData = lines;
}
