/*
 * Fills in and runs the report project behind every printout. modPrintData() holds one
 * TmodPrintData, whose report project and data connections all read the same print list, mList. A
 * request's list is copied into mList, and the report registered for the window kind is selected
 * and prepared. The report and its followers then run recursively into one page list;
 * TProjectCloser closes the project and clears mList afterwards. The pages go to the preview,
 * printer or PDF output installed by pInstallPrintOutputs; when no error handler is installed,
 * errors are thrown as EPainterError. The pSet...Data methods read the global document, company
 * and payment state and place template items in inches.
 */
#include "unitModPrintData.h"

#include "unitAppInfo.h"
#include "unitColourSchedule.h"
#include "unitCompanyData.h"
#include "unitDataEncoding.h"
#include "unitErrors.h"
#include "unitInvoice.h"
#include "unitNotices.h"
#include "unitPayments.h"
#include "unitRecords.h"
#include "unitReport.h"
#include "unitReportRegistry.h"
#include "unitReportTemplates.h"
#include "unitSQLite.h"
#include "unitVariables.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cmath>

namespace {
// When fProductLine() equals this value, pSetInvoiceData builds the work sheet description before
// filling in the rest.
constexpr int kPaintingLine = 2;

// The line pitch of the document's blocks.
constexpr double kPitch = 0.2;
// Blocks below the company lines never start higher than this.
constexpr double kCustomerBlockFloor = 1.7;
// Logo heights in inches, picked by gLargeLogo; the width follows the picture's proportions up to
// kLogoMaxWidth.
constexpr double kLogoSmallHeight = 0.7;
constexpr double kLogoLargeHeight = 1.3;
constexpr double kLogoMaxWidth = 3.85;
// Colour of the labels and write-on lines on a blank form.
const QColor kSilver(192, 192, 192);
// The room a tax report heading leaves to the next column.
constexpr double kHeadingGap = 0.1;

// A function-local static, so the outputs exist before anything installs them. Until
// pInstallPrintOutputs runs, every callback is empty, and each one is tested before it is called.
TrecPrintOutputs& outputs() {
    static TrecPrintOutputs installed;
    return installed;
}

// An engine error (no printer, a file that cannot be written): the window library shows it in an
// error box and the request ends; the program goes on as it was.
void pReportPrintError(const QString& message) {
    // With a handler, the message goes to it and the function returns, so callers return on their
    // own afterwards; without one, the error is thrown.
    if (outputs().error)
        outputs().error(message);
    else
        throw EPainterError(message);
}

// Positions are sums of tenths; kept to four decimals so that they print where they are meant to.
double snapped(double inches) {
    // Rounding to four decimals removes sum drift: 0.1 + 0.2 = 0.30000000000000004 becomes 0.3.
    return std::round(inches * 10000.0) / 10000.0;
}

QString S(const char* text) {
    return QString::fromUtf8(text);
}

// Maps a document kind to its colour, ignoring case; a kind not in the table gets fToQColor(0).
QColor kindColor(const QString& kind) {
    const std::pair<const QString*, const TColor*> kinds[] = {
        {&kEstimate, &gEstimateColor}, {&kWorkOrder, &gWorkOrderColor}, {&kChangeOrder, &gChangeOrderColor},
        {&kInvoice, &gInvoiceColor},   {&kCredit, &gCreditColor},       {&kPastDue, &gPastDueColor},
    };
    for (const auto& [name, color] : kinds)
        if (kind.toUpper() == name->toUpper())
            return fToQColor(*color);
    return fToQColor(0);
}

// Closes the project and lets go of the request's list whatever happens, so that the next request
// starts from the stored templates and nothing of this one.
struct TProjectCloser {
    // References only: the closer must not outlive the project or the list it resets.
    TReportProject& project;
    TrecPrintList& list;
    // Runs on a normal return and when a report throws, so the project is always closed and mList
    // emptied.
    ~TProjectCloser() {
        project.pClose();
        list = TrecPrintList();
    }
};
} // namespace

// ---------------------------------------------------------------------------------------------

void pInstallPrintOutputs(const TrecPrintOutputs& installed) {
    // The whole record is replaced: any callback left out of installed becomes empty, even if an
    // earlier install set it.
    outputs() = installed;
}

// ---------------------------------------------------------------------------------------------

TmodPrintData::TmodPrintData()
    : RvProjectPrntDocs(&fStoredReportTemplates), RvCustomConnectionCustomer(mList),
      RvCustomConnectionPlanner(mList),
      RvCustomConnectionPricePainter(
          mList, fTextFields({{"rvstrDescription", 50}, {"rvstrLabPrice", 15}, {"rvstrMatPrice", 15}})),
      RvCustomConnectionPrice(mList), RvCustomConnectionInvMaint(mList, fTextFields({{"rvstrInvNumber", 25},
                                                                                     {"rvstrInvType", 30},
                                                                                     {"rvstrCustomer", 45},
                                                                                     {"rvstrCompany", 45},
                                                                                     {"rvstrTotal", 25},
                                                                                     {"rvstrInfo", 30}})),
      // The hidden sort column of the tax report's list stays behind.
      RvCustomConnectionReports(mList, fTextFields({{"rvstrDate", 30},
                                                    {"rvstrType", 30},
                                                    {"rvstrTax1", 20},
                                                    {"rvstrTax2", 20},
                                                    {"rvstrTax3", 20},
                                                    {"rvstrTaxTotal", 20},
                                                    {"rvstrSalesTotal", 20}})),
      RvCustomConnectionPaymentsReport(mList, fTextFields({{"rvstrPayCol0", 30},
                                                           {"rvstrPayCol1", 30},
                                                           {"rvstrPayCol2", 45},
                                                           {"rvstrPayCol3", 20},
                                                           {"rvstrPayCol4", 30},
                                                           {"rvstrPayCol5", 20},
                                                           {"rvstrPayCol6", 25},
                                                           {"rvstrPayCol7", 25}})),
      RvCustomConnectionJobCostReport(mList, fTextFields({{"rvstrJobCol0", 120},
                                                          {"rvstrJobCol1", 25},
                                                          {"rvstrJobCol2", 25},
                                                          {"rvstrJobCol3", 25},
                                                          {"rvstrJobCol4", 25},
                                                          {"rvstrJobCol5", 25},
                                                          {"rvstrJobCol6", 25},
                                                          {"rvstrJobCol7", 25},
                                                          {"rvstrJobCol8", 25}})) {
    // Only registry rows with both a data view name and a feed are connected; the payments view is
    // set separately after the loop.
    for (const TrecReportRegistration& row : fReportRegistry())
        if (!row.dataView.isEmpty() && row.feed)
            RvProjectPrntDocs.pSetDataView(row.dataView, row.feed(*this));
    // The document's second data view: its payments, under the description lines.
    RvProjectPrntDocs.pSetDataView(S("DataViewPayments"), &RvCustomConnectionPayments);
}

TmodPrintData& modPrintData() {
    // Built on first use; the free functions pPrint, pPrintPreview and pCreatePDFFile all go
    // through this one instance.
    static TmodPrintData module;
    return module;
}

void pPrint(const TrecPrintRequest& request) {
    modPrintData().pPrint(request);
}

void pPrint() {
    // Prints the current document: window kind wkDocument, an empty print list, no preview.
    pPrint(TrecPrintRequest{wkDocument, {}, false});
}

void pPrintPreview() {
    pPrint(TrecPrintRequest{wkDocument, {}, true});
}

void pCreatePDFFile(const QString& fileName) {
    modPrintData().pCreatePDFFile(fileName);
}

// ---------------------------------------------------------------------------------------------
// Entry points

QString TmodPrintData::fPreviewCaption(int windowKind) {
    // A window kind with no registration gives an empty caption.
    const TrecReportRegistration* row = fReportRegistration(windowKind);
    return row ? row->caption() : QString();
}

TReportPages TmodPrintData::fPrintPages(const TrecPrintRequest& request) {
    // The closer is declared before mList is assigned, so the request's list is cleared even when
    // pRunReports throws.
    TProjectCloser closer{RvProjectPrntDocs, mList};
    mList = request.list;
    TReportPages pages;
    pRunReports(request.windowKind, pages);
    return pages;
}

void TmodPrintData::pRunReports(int windowKind, TReportPages& output) {
    const TrecReportRegistration* row = fReportRegistration(windowKind);
    // An unregistered kind adds no pages; pPrint then ends without output or error.
    if (!row)
        return;
    RvProjectPrntDocs.pSelectReport(row->reportName);
    // When the prepare step returns false, this report and its followers are skipped; pages
    // already added by earlier reports stay.
    if (!row->prepare(*this))
        return;
    pExecuteReport(RvProjectPrntDocs, row->reportName, output);
    // Followers run after their report and append to the same output, each with its own followers.
    if (row->followers)
        for (int follower : row->followers())
            pRunReports(follower, output);
}

void TmodPrintData::pPrint(const TrecPrintRequest& request) {
    // The caption is taken before the pages are built, from the registration alone.
    const QString caption = fPreviewCaption(request.windowKind);
    const TReportPages pages = fPrintPages(request);
    // A run that produced no pages prints nothing and reports nothing.
    if (pages.isEmpty())
        return;
    if (request.preview) {
        // Preview without an installed preview output does nothing; only a missing printer is
        // reported as an error.
        if (outputs().preview)
            outputs().preview(pages, caption, request);
    } else if (outputs().printer) {
        outputs().printer(pages);
    } else {
        pReportPrintError(S("There is no printer to print on."));
    }
}

void TmodPrintData::pCreatePDFFile(const QString& fileName) {
    // The program's own files are never replaced by a printout.
    if (fInDataFolder(fileName)) {
        // The request ends here; no pages are built for a path inside the data folder.
        pReportPrintError(
            QStringLiteral("%1 keeps its own files in %2; a PDF file is not saved there. Choose "
                           "another folder.")
                .arg(fProductTitle(), QDir(fDataFolder()).canonicalPath()));
        return;
    }
    // A PDF is always made of the current document, whatever window asked for it.
    const TReportPages pages = fPrintPages(TrecPrintRequest{wkDocument, {}, false});
    const QString kind = gInvHeader.strInvName;
    // Title is the kind and number, for example "Invoice 1042"; it and the company name fill the
    // fields passed to pWriteReportPdf.
    const QString title = kind + QLatin1Char(' ') + QString::number(gInvHeader.intInvNumber);
    const QString company = gCompanyData.gCompName;
    try {
        pWriteReportPdf(pages, fileName, {title, company, kind, title, company, company});
    } catch (const EPainterError& error) {
        pReportPrintError(error.message());
    }
}

// ---------------------------------------------------------------------------------------------
// The document

void TmodPrintData::pSetInvoiceData() {
    TReportProject& project = RvProjectPrntDocs;
    const TrecInvHeader& header = gInvHeader;
    const TrecCompanyData& company = gCompanyData;
    const TrecCmpnyInvData& settings = gCmpnyInvData;
    const bool blank = gBlankInvoiceMode;
    const double p = kPitch;

    // The description is built before anything else here is filled in.
    if (fProductLine() == kPaintingLine)
        pBuildWorkSheetDescription();
    const QColor color = kindColor(header.strInvName);

    // Logo: the large or small height, the width of the picture's proportions up to a cap.
    TReportItem& logo = project.item(S("rvBitmapLogo"));
    // The logo starts hidden and zero high, so a document without a picture leaves no gap: the
    // company lines start at the logo's top.
    logo.rect.setHeight(0);
    logo.visible = false;
    logo.picture = QImage();
    const QString logoPath = fLogoPath();
    QImage bitmap;
    // Work orders never get a logo; loading is tried only when the feature is offered and the file
    // exists, and the block runs only when loading fails.
    if (!fSameKind(header.strInvName, kWorkOrder) && fOffers(TFeature::Logo) && QFileInfo::exists(logoPath) &&
        !bitmap.load(logoPath, "JPG")) {
        // A damaged logo, or one too large to read, must not stop every printout: the document prints
        // without it, and the user hears of it once for that file.
        static QString told;
        const QFileInfo file(logoPath);
        const QString which =
            logoPath + QString::number(file.size()) + file.lastModified().toString(Qt::ISODate);
        if (told != which) {
            told = which;
            pShowNotice(
                S("The company logo %1 cannot be read, so documents print without it. Choose the logo "
                  "again in Company Maintenance.")
                    .arg(logoPath));
        }
    }
    // A null or zero-high picture leaves the logo hidden, and the height check avoids dividing by
    // zero.
    if (!bitmap.isNull() && bitmap.height() > 0) {
        double height = settings.gLargeLogo ? kLogoLargeHeight : kLogoSmallHeight;
        // For example, a 400×100 picture at the large height 1.3 is 5.2 wide; capped at 3.85, its
        // height becomes 1.3 × 3.85 / 5.2 = 0.9625.
        double width = height * double(bitmap.width()) / double(bitmap.height());
        if (width > kLogoMaxWidth) {
            // A wide logo keeps its proportions: capped in width, it is lower.
            height *= kLogoMaxWidth / width;
            width = kLogoMaxWidth;
        }
        logo.rect.setWidth(width);
        logo.rect.setHeight(height);
        logo.picture = bitmap.convertToFormat(QImage::Format_RGB32);
        logo.visible = true;
    }

    // Title.
    project.item(S("rvtxtInvName")).textColor = color;
    project.pSetParameter(S("rvstrInvNameNumber"),
                          header.strInvName + QLatin1Char(' ') + QString::number(header.intInvNumber));
    project.pSetParameter(S("rvstrInvDate"), header.strInvDate);
    // A blank form leaves out the text from fInvoiceTitle.
    project.pSetParameter(S("rvstrInvValidFor"), blank ? QString() : fInvoiceTitle());

    // Company block: the lines that have something to say, stacked under the logo.
    double y = snapped(logo.rect.top() + logo.rect.height());
    // orEmpty is true when the text is not empty; a line is shown when any of its parts has text.
    const auto orEmpty = [](const QString& text) { return !text.isEmpty(); };
    const std::tuple<const char*, bool, QString> companyLines[] = {
        {"rvtxtCompName", orEmpty(company.gCompName), company.gCompName},
        {"rvtxtCompAddress", orEmpty(company.gCompAddress), company.gCompAddress},
        {"rvtxtCompCityStateZip",
         orEmpty(company.gCompCity) || orEmpty(company.gCompState) || orEmpty(company.gCompZip),
         company.gCompCity + S(", ") + company.gCompState + QLatin1Char(' ') + company.gCompZip},
        {"rvtxtCompMainPhone", orEmpty(company.gCompMainPhone), S("Main Phone: ") + company.gCompMainPhone},
        {"rvtxtCompExtraPhone1", orEmpty(company.gCompExtraPhone1),
         company.gCompExtraPhone1Name + S(": ") + company.gCompExtraPhone1},
        {"rvtxtCompExtraPhone2", orEmpty(company.gCompExtraPhone2),
         company.gCompExtraPhone2Name + S(": ") + company.gCompExtraPhone2},
        {"rvtxtCompEmail", orEmpty(company.gCompEmail), company.gCompEmail},
        {"rvtxtCompWebAddress", orEmpty(company.gCompWebSite), company.gCompWebSite},
        {"rvtxtCompLicName1", orEmpty(company.gCompLicName1) || orEmpty(company.gCompLicNum1),
         company.gCompLicName1 + QLatin1Char(' ') + company.gCompLicNum1},
        {"rvtxtCompLicName2", orEmpty(company.gCompLicName2) || orEmpty(company.gCompLicNum2),
         company.gCompLicName2 + QLatin1Char(' ') + company.gCompLicNum2},
        {"rvtxtCompLicName3", orEmpty(company.gCompLicName3) || orEmpty(company.gCompLicNum3),
         company.gCompLicName3 + QLatin1Char(' ') + company.gCompLicNum3},
    };
    for (const auto& [name, shown, text] : companyLines) {
        TReportItem& line = project.item(S(name));
        // Text is cleared first so that a line with nothing to say prints empty; such a line keeps
        // its template position and does not move y.
        line.text.clear();
        if (!shown)
            continue;
        line.text = text;
        line.rect.moveTop(y);
        // A line too long to show whole even in a smaller size wraps, and what stands below moves
        // down, so the company's name and address never print cut.
        int lines = 1;
        // A line that wraps into 3 lines becomes a 0.6-high memo, and the lines below move down
        // 0.6.
        if (!fFitsOnOneLine(line.font, text, line.rect.width())) {
            lines = int(fWrapReportText(line.font, text, line.rect.width()).size());
            line.kind = TReportItemKind::Memo;
            line.truncated = true; // printed whole on every page, not continued on the next
            line.rect.setHeight(lines * p);
        }
        y = snapped(y + lines * p);
    }
    // The customer block never starts above 1.7, however few company lines there are.
    if (y <= kCustomerBlockFloor)
        y = kCustomerBlockFloor;

    TReportItem& custTop = project.item(S("rvrecCustTop"));
    custTop.rect.moveTop(y);
    custTop.fillColor = color;
    // The following fields start 0.1 below the coloured bar.
    y = snapped(y + 0.1);

    // Right-hand fields; their left positions stay those of the template.
    const auto place = [&](const char* name, double top) -> TReportItem& {
        TReportItem& item = project.item(S(name));
        item.rect.moveTop(snapped(top));
        return item;
    };
    place("rvtxtCustPmtTermsHdng", y + p).text = S("Payment Terms");
    // Each box sits a hundredth above the text printed in it.
    place("rvrecCustPmtTerms", y + 2 * p - 0.01);
    place("rvtxtCustPOHdng", y + 3 * p).text = S("P.O. Number");
    place("rvrecCustPO", y + 4 * p - 0.01);
    place("rvtxtCustTaxEmptNumberHdng", y + 3 * p).text = S("Tax Exempt Number");
    place("rvrecCustTaxEmptNumber", y + 4 * p - 0.01);
    // Without the feature, the PO and tax number headings are emptied and their boxes hidden;
    // their positions are still set above.
    if (!fOffers(TFeature::PoAndTaxNumbers)) {
        project.item(S("rvtxtCustPOHdng")).text.clear();
        project.item(S("rvtxtCustTaxEmptNumberHdng")).text.clear();
        project.item(S("rvrecCustPO")).visible = false;
        project.item(S("rvrecCustTaxEmptNumber")).visible = false;
    }

    // Customer block: the customer's lines, or labelled lines to write on.
    place("rvtxtCustPmtTerms", y + 2 * p).text = header.strCustPymntTerms;
    // A blank form still prints the payment terms, but leaves the PO and tax exempt numbers empty.
    place("rvtxtCustPO", y + 4 * p).text = blank ? QString() : header.strCustPONumber;
    place("rvtxtCustTaxEmptNumber", y + 4 * p).text = blank ? QString() : header.strCustTaxExemptNum;
    const char* const customerItems[] = {
        "rvtxtCustComp",      "rvtxtCustName",        "rvtxtCustAddress",    "rvtxtCustCityStateZip",
        "rvtxtCustMainPhone", "rvtxtCustExtraPhone1", "rvtxtCustExtraPhone2"};
    const QString customerLines[] = {
        header.strCustCmpnyName, header.strCustFullName,    header.strCustAddress,    header.strCustCtyStZp,
        header.strCustMainPhone, header.strCustExtraPhone1, header.strCustExtraPhone2};
    const char* const blankLabels[] = {"Company Name", "Name",          "Address",      "City,State Zip",
                                       "Main Phone",   "Extra Phone 1", "Extra Phone 2"};
    // The seven lines sit one pitch apart, from y to y + 6p; y is not advanced after the last, and
    // the step at the bottom of the loop supplies that gap.
    for (int i = 0; i < 7; ++i) {
        TReportItem& line = place(customerItems[i], y);
        if (blank) {
            line.text = S(blankLabels[i]);
            line.textColor = kSilver;
            // Only the first six labels get a write-on line: 3.0 inches long from the label's left
            // edge, 0.03 above the next line.
            if (i < 6)
                project.pAddLine(S("CustomerLine"), line.rect.left(), snapped(y + p - 0.03), 3.0, kSilver);
        } else {
            line.text = customerLines[i];
        }
        if (i < 6)
            y = snapped(y + p);
    }

    // The bottom bar sits one pitch under the last customer line, and the headings one pitch under
    // the bar.
    y = snapped(y + p);
    TReportItem& custBottom = project.item(S("rvrecCustBottom"));
    custBottom.rect.moveTop(y);
    custBottom.fillColor = color;
    y = snapped(y + p);

    // Column headings and the rule above the rows.
    place("rvtxtDescriptionHdng", y).text = S("Work Description");
    // Only the description heading has text; the three other heading items are emptied.
    place("rvtxtRightHdng", y).text.clear();
    place("rvtxtMiddleHdng", y).text.clear();
    place("rvtxtLeftHdng", y).text.clear();
    y = snapped(y + p);
    // The rule sits one pitch under the headings; the item area starts from here.
    project.item(S("rvhlineItems")).rect.moveTop(y);

    // Signature and foot.
    TReportItem& signature = project.item(S("BandSignatureData"));
    signature.visible = header.bSignatureLine;
    project.pSetParameter(S("rvstrAcceptanceInfo"), settings.gAcceptanceInfo);
    project.item(S("rvrecAcceptanceInfo")).fillColor = fToQColor(settings.gAcceptanceColor);
    TReportItem& footer = project.item(S("rvrecFooter"));
    footer.fillColor = color;
    project.pSetParameter(S("rvstrInvFootNotes"), gPrintData.strFootNotes);

    // Totals.
    const bool discount = header.intCustDiscountPercent >= 1;
    // Money received on a document not paid in full is named as it was received.
    QString paidHeading = fIsDepositKind(header.strInvName) ? S("Deposit Required") : S("Amount Paid");
    const bool paymentKind = fSameKind(header.strInvName, kInvoice) ||
                             fSameKind(header.strInvName, kCredit) || fSameKind(header.strInvName, kPastDue);
    // On an invoice, credit or past-due document not paid in full that has payments,
    // fReceivedHeading's wording replaces the heading.
    if (paymentKind && !header.strPaidInFull && !gPayments.isEmpty())
        paidHeading = fReceivedHeading(gPayments);
    project.pSetParameter(S("rvstrDepositPaidHdng"), paidHeading);
    project.pSetParameter(S("rvstrSubTotalHdng"), S("Sub Total"));
    project.pSetParameter(S("rvstrTaxHdng"), S("Tax Total"));
    project.pSetParameter(S("rvstrDiscountHdng"), discount ? S("Discount") : QString());
    project.pSetParameter(S("rvstrTotalHdng"), header.strInvName + S(" Total"));
    // All five amounts are emptied first, so a blank form or a work order with hidden totals
    // prints empty boxes, not the last document's figures.
    for (const char* value : {"rvstrDepositPaid", "rvstrSubTotal", "rvstrTax", "rvstrDiscount", "rvstrTotal"})
        project.pSetParameter(S(value), QString());
    // Work orders hide their totals unless gShowTotalOnWorkOrder is set.
    const bool hiddenOnWorkOrder =
        fSameKind(header.strInvName, kWorkOrder) && !settings.gShowTotalOnWorkOrder;
    if (!blank && !hiddenOnWorkOrder) {
        project.pSetParameter(S("rvstrDepositPaid"), gPrintData.strPaidDeposit);
        project.pSetParameter(S("rvstrSubTotal"), gPrintData.strSubTotal);
        project.pSetParameter(S("rvstrTax"), gPrintData.strTaxTotal);
        if (header.intCustDiscountPercent > 0)
            project.pSetParameter(S("rvstrDiscount"), gPrintData.strDiscount);
        project.pSetParameter(S("rvstrTotal"), gPrintData.strTotal);
    }

    // The payments list shows with the money: not on a blank form, nor where the totals are hidden.
    const bool payments = !blank && !hiddenOnWorkOrder && !gPayments.isEmpty();
    project.item(S("BandPaymentsHdng")).visible = payments;
    project.item(S("DataBandPayments")).visible = payments;
    project.pSetParameter(S("rvstrPaymentsHdng"), payments ? fReceivedHeading(gPayments) : QString());

    // Item area: from under the rule to above the footer; on a blank form only the signature block.
    TReportItem& region = project.item(S("RegionInvoiceData"));
    const double footerTop = footer.rect.top();
    // The item area runs from 0.05 below the rule; for a rule at 4.0 and a footer at 10.0, its top
    // is 4.05 and its height 5.8.
    if (!blank) {
        region.rect.moveTop(snapped(y + 0.05));
        region.rect.setHeight(snapped(footerTop - 0.2 - y));
    } else {
        // On a blank form the area is only as high as the signature block, and its bottom sits 0.2
        // above the footer.
        const double height = signature.rect.height();
        region.rect.setHeight(height);
        region.rect.moveTop(snapped(footerTop - 0.2 - height));
    }
}

void TmodPrintData::pSetPlannerData() {
    TReportProject& project = RvProjectPrntDocs;
    project.pSetParameter(S("rvstrPlannerTitle"), mList.typeText + S(" of Activities for:"));
    project.pSetParameter(S("rvstrPlannerDates"), mList.caption);
    // typeIndex 0 is the day list: only its headings get text, and the week-and-month headings are
    // emptied, or the other way round, so that only one set of headings prints.
    const bool dayView = mList.typeIndex == 0;
    const std::pair<const char*, const char*> weekMonth[] = {{"rvstrActDateWkMnthHdng", "Activity Date"},
                                                             {"rvstrActStartWkMnthHdng", "Start Date"},
                                                             {"rvstrActEndWkMnthHdng", "End Date"},
                                                             {"rvstrActivityWkMnthHdng", "Activity"}};
    const std::pair<const char*, const char*> day[] = {{"rvstrActStartDayHdng", "Start Date"},
                                                       {"rvstrActEndDayHdng", "End Date"},
                                                       {"rvstrActivityDayHdng", "Activity"}};
    for (const auto& [name, caption] : weekMonth)
        project.pSetParameter(S(name), dayView ? QString() : S(caption));
    for (const auto& [name, caption] : day)
        project.pSetParameter(S(name), dayView ? S(caption) : QString());
}

void TmodPrintData::pSetTaxSalesData() {
    TReportProject& project = RvProjectPrntDocs;
    const char* const titles[] = {"Sales and Tax Report", "Sales Report", "Tax Report"};
    const int type = mList.typeIndex;
    // typeIndex 1 to 3 picks the title (2 gives "Sales Report"); any other value leaves it empty.
    project.pSetParameter(S("rvstrTaxSalesTitle"), type >= 1 && type <= 3 ? S(titles[type - 1]) : QString());
    project.pSetParameter(S("rvstrTaxSalesDates"), mList.caption);
    const char* const headings[] = {"rvstrDateHdng",      "rvstrTypeHdng", "rvstrTax1Hdng",
                                    "rvstrTax2Hdng",      "rvstrTax3Hdng", "rvstrTaxTotalHdng",
                                    "rvstrSalesTotalHdng"};
    // value(i) gives an empty caption when the list holds fewer than seven.
    for (int i = 0; i < 7; ++i)
        project.pSetParameter(S(headings[i]), mList.columnCaptions.value(i));

    // A heading wraps inside its column, short of the next one, rather than shrink or run into it (a
    // tax is named with up to 25 characters); the rule and the rows move down under the tallest.
    int lines = 1;
    for (int i = 0; i < 7; ++i) {
        // The heading item's name drops the "rvstr" prefix: "rvstrTax1Hdng" becomes
        // "DataTextTax1Hdng".
        const TReportItem& heading = project.item(S("DataText") + S(headings[i]).mid(5));
        // lines is the most lines any caption wraps to within its column less the gap; all seven
        // headings are then made that tall.
        lines = std::max(lines, int(fWrapReportText(heading.font, mList.columnCaptions.value(i),
                                                    heading.rect.width() - kHeadingGap)
                                        .size()));
    }
    double spacing = 0;
    for (int i = 0; i < 7; ++i) {
        TReportItem& heading = project.item(S("DataText") + S(headings[i]).mid(5));
        heading.kind = TReportItemKind::Memo;
        heading.truncated = true; // printed whole on every page, not continued on the next
        heading.rect.setWidth(heading.rect.width() - kHeadingGap);
        // spacing ends as that of the last heading's font, and it is the step the rule and the
        // rows move down by.
        spacing = fReportLineSpacing(heading.font);
        heading.rect.setHeight(lines * spacing);
    }
    // With two lines and a spacing of 0.17, the rule and the top of the rows move 0.17 lower.
    const double lower = snapped((lines - 1) * spacing);
    project.item(S("hlineTaxSalesHeadings")).rect.translate(0, lower);
    TReportItem& region = project.item(S("RegionTaxSalesData"));
    // setTop keeps the region's bottom where it was, so the rows lose the height the headings
    // gained.
    region.rect.setTop(region.rect.top() + lower);

    project.item(S("imgTaxSalesChart")).picture = mList.chart;
    // Without a chart image, the chart band is hidden.
    project.item(S("BandTaxSalesChart")).visible = !mList.chart.isNull();
}

// ---------------------------------------------------------------------------------------------
// The payments report: the columns of the mode the window shows (typeIndex 0 by month, 1 each payment).

void TmodPrintData::pSetPaymentsData() {
    TReportProject& project = RvProjectPrntDocs;
    project.pSetParameter(S("rvstrPaymentsTitle"), S("Payments Report"));
    project.pSetParameter(S("rvstrPaymentsDates"), mList.caption);
    // Widths in inches, summing to the page's 7.9; amounts and counts right-aligned.
    const QList<std::pair<double, bool>> byMonth = {{1.3, false}, {0.95, true}, {0.95, true}, {0.95, true},
                                                    {0.95, true}, {0.95, true}, {1.05, true}, {0.8, true}};
    const QList<std::pair<double, bool>> eachPayment = {
        {0.85, false}, {1.15, false}, {1.7, false}, {0.75, false}, {1.65, false}, {0.6, false}, {1.2, true}};
    // typeIndex 1 is the each-payment layout; any other value uses the by-month one.
    const QList<std::pair<double, bool>>& columns = mList.typeIndex == 1 ? eachPayment : byMonth;
    double left = 0;
    for (int i = 0; i < kPaymentsReportColumns; ++i) {
        // A column past the chosen list's end gets width 0, so its heading and field are hidden.
        const auto [width, right] = columns.value(i, {0.0, false});
        const Qt::Alignment alignment = right ? Qt::AlignRight : Qt::AlignLeft;
        project.pSetParameter(S("rvstrPayCol%1Hdng").arg(i), mList.columnCaptions.value(i));
        TReportItem& heading = project.item(S("DataTextPayCol%1Hdng").arg(i));
        TReportItem& field = project.item(S("rvstrPayCol%1").arg(i));
        // Headings sit 0.3 to the right of their fields; in the by-month layout the third column's
        // field starts at 2.25 and its heading at 2.55.
        heading.rect = QRectF(0.3 + left, heading.rect.top(), width, heading.rect.height());
        field.rect = QRectF(left, field.rect.top(), width, field.rect.height());
        heading.alignment = alignment;
        field.alignment = alignment;
        heading.visible = width > 0;
        field.visible = width > 0;
        left += width;
    }
}

// ---------------------------------------------------------------------------------------------
// The job cost report: a job or a month on the first line of a row, its figures under it (typeIndex 0
// by job, 1 by month).

void TmodPrintData::pSetJobCostData() {
    TReportProject& project = RvProjectPrntDocs;
    project.pSetParameter(S("rvstrJobCostTitle"), S("Job Cost Report"));
    project.pSetParameter(S("rvstrJobCostDates"), mList.caption);
    // The first column names a month or a job, following typeIndex.
    project.pSetParameter(S("rvstrJobCol0Hdng"),
                          mList.typeIndex == 1 ? S("Month, jobs") : S("Document, customer, date"));
}

// ---------------------------------------------------------------------------------------------
// The paint order of the current document

void TmodPrintData::pSetPaintOrderData() {
    TReportProject& project = RvProjectPrntDocs;
    const TrecInvHeader& header = gInvHeader;
    project.pSetParameter(S("rvstrPaintOrderTitle"), S("Paint Order"));
    // The document and customer lines come from the same helpers the colour schedule uses.
    project.pSetParameter(S("rvstrPaintOrderDocument"),
                          fPaintOrderDocumentLine(header.strInvName, header.intInvNumber, header.strInvDate));
    project.pSetParameter(S("rvstrPaintOrderCustomer"), fPaintOrderCustomerLine(header));
    project.pSetParameter(S("rvstrPaintOrderSettings"), fPaintOrderSettingsLine(gPaintOrderSettings));
    project.pSetParameter(S("rvstrPaintOrderNote"), fPaintOrderNote());
}

// ---------------------------------------------------------------------------------------------
// The customer's colour schedule of the current document

void TmodPrintData::pSetColourScheduleData() {
    TReportProject& project = RvProjectPrntDocs;
    const TrecInvHeader& header = gInvHeader;
    project.pSetParameter(S("rvstrColourTitle"), S("Colour Schedule"));
    project.pSetParameter(S("rvstrColourDocument"),
                          fPaintOrderDocumentLine(header.strInvName, header.intInvNumber, header.strInvDate));
    project.pSetParameter(S("rvstrColourCustomer"), fPaintOrderCustomerLine(header));
    project.pSetParameter(S("rvstrColourPainter"),
                          fColourSchedulePainterLine(gCompanyData.gCompName, gCompanyData.gCompMainPhone));
}

// ---------------------------------------------------------------------------------------------
// Contract and warranty texts come from the database, as last saved.

namespace {
std::pair<QString, QString> writerText(const char* sql) {
    // Each call opens its own connection; only the first row the query returns is read.
    TDatabase db = OpenCompanyDatabase();
    TStatement q = Prepare(db, S(sql));
    Step(q);
    return {ColumnText(q, 0), ColumnText(q, 1)};
}
} // namespace

void TmodPrintData::pSetContractData() {
    // The contract and the warranty are different columns of the same row, intContractWarrantyID
    // 1.
    const auto [title, body] = writerText(
        "SELECT strContractName,strContract FROM tblContractWarranty WHERE intContractWarrantyID = 1;");
    RvProjectPrntDocs.pSetParameter(S("rvstrContractTitle"), title);
    RvProjectPrntDocs.pSetParameter(S("rvstrContractBody"), body);
}

void TmodPrintData::pSetWarrantyData() {
    const auto [title, body] = writerText(
        "SELECT strWarrantyName,strWarranty FROM tblContractWarranty WHERE intContractWarrantyID = 1;");
    RvProjectPrntDocs.pSetParameter(S("rvstrWarrantyTitle"), title);
    RvProjectPrntDocs.pSetParameter(S("rvstrWarrantyBody"), body);
}
