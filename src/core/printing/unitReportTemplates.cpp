/*
 * Builds every report template in code. Each function names its parameters, places text, fields,
 * rules and boxes in inches, and opens a region whose bands repeat over a data view.
 * TTemplateBuilder keeps the two pieces of state this needs: the container that new items go into,
 * and the region that the next band belongs to. So items must be added in page order: a region,
 * then its band, then the band's items. Font masters must be registered before the items that use
 * them, because each item copies the master's font when it is added. fStoredReportTemplates builds
 * the list once and hands out copies.
 */
#include "unitReportTemplates.h"

#include "unitReportFeeds.h"

namespace {
// The default TReportFont. pUseFont also falls back to it when an item names a master the template
// does not have.
const TReportFont kArial10{};
const TReportFont kArial8{QStringLiteral("Arial"), 8, false};
const TReportFont kArial14Bold{QStringLiteral("Arial"), 14, true};
// Used only for the document name; the invoice totals use the 14-point bold master.
const TReportFont kArial18Bold{QStringLiteral("Arial"), 18, true};

// The one place where the page number sits on every list report: right-aligned, 2.5 wide.
constexpr double kPageNumberLeft = 5.7;
// 5.7 + 2.5 = 8.2, which equals kMarginLeft + kMarginWidth, so a right-aligned page number ends
// flush with the right edge of the centred titles.
constexpr double kPageNumberWidth = 2.5;
// Titles of the list reports are centred between the page's margins.
constexpr double kMarginLeft = 0.3;
// 0.3 + 7.9 = 8.2, so a centred title's middle falls at 0.3 + 3.95 = 4.25 inches.
constexpr double kMarginWidth = 7.9;

// Collects items into one TReportTemplate. Items inside a band are placed relative to the band,
// whose left edge is the region's. This is why each template's field positions sit 0.3 less than
// the headings they line up under.
class TTemplateBuilder {
public:
    // The page name is the report name followed by ".Page1", for example ReportInvoice.Page1. The
    // parameter names are fixed here, before any item is added.
    TTemplateBuilder(const QString& name, const QStringList& parameters) {
        mTemplate.name = name;
        mTemplate.pageName = name + QStringLiteral(".Page1");
        mTemplate.parameters = parameters;
    }

    // Returns a copy, so the builder keeps its own template.
    TReportTemplate result() const { return mTemplate; }
    void pFontMaster(const QString& name, const TReportFont& font) {
        mTemplate.fontMasters.insert(name, font);
    }

    // Items go into the current container: the page, or the band last opened.
    void pOnPage() { mContainer.clear(); }

    // Returns a reference into the item list. Set its fields at once, because the next add can
    // move the list's storage and leave the reference dangling. Every chained assignment in this
    // file, and the acceptance box, finishes before the next add.
    TReportItem& add(TReportItemKind kind, const QString& name, double left, double top, double width,
                     double height) {
        TReportItem item;
        item.kind = kind;
        item.name = name;
        // Each item records the name of its container; an empty name means the page.
        item.container = mContainer;
        item.rect = QRectF(left, top, width, height);
        mTemplate.items << item;
        return mTemplate.items.last();
    }

    TReportItem& text(const QString& name, double left, double top, double width, const QString& text,
                      Qt::Alignment alignment = Qt::AlignLeft, const QString& fontMaster = QString()) {
        // Text items get no height; the renderer draws text on one unclipped line from the top of
        // its rectangle.
        TReportItem& item = add(TReportItemKind::Text, name, left, top, width, 0);
        item.text = text;
        item.alignment = alignment;
        pUseFont(item, fontMaster);
        return item;
    }

    TReportItem& parameter(const QString& name, double left, double top, double width,
                           const QString& parameter, Qt::Alignment alignment = Qt::AlignLeft,
                           const QString& fontMaster = QString()) {
        // A DataText bound to a parameter. Its text holds the parameter's name, not the words that
        // print.
        TReportItem& item = add(TReportItemKind::DataText, name, left, top, width, 0);
        item.binding = TReportBinding::Parameter;
        item.text = parameter;
        item.alignment = alignment;
        pUseFont(item, fontMaster);
        return item;
    }

    TReportItem& field(const QString& field, double left, double top, double width,
                       Qt::Alignment alignment = Qt::AlignLeft, const QString& fontMaster = QString(),
                       const QString& name = QString()) {
        // The item's name defaults to the field name. The invoice passes a separate rvtxt name for
        // each of its fields, so its item names differ from the field names.
        TReportItem& item =
            add(TReportItemKind::DataText, name.isEmpty() ? field : name, left, top, width, 0);
        item.binding = TReportBinding::DataField;
        item.text = field;
        item.alignment = alignment;
        pUseFont(item, fontMaster);
        return item;
    }

    TReportItem& memo(const QString& name, double left, double top, double width, double height,
                      TReportBinding binding, const QString& source, bool truncated,
                      const QString& fontMaster = QString()) {
        // The one maker that takes both a height and a binding, so it serves parameter memos (foot
        // notes, contract body) and data field memos (customer and activity notes).
        TReportItem& item = add(TReportItemKind::Memo, name, left, top, width, height);
        item.binding = binding;
        item.text = source;
        item.truncated = truncated;
        pUseFont(item, fontMaster);
        return item;
    }

    TReportItem& pageNumber(const QString& name, double left, double top, double width,
                            const QString& fontMaster = QString()) {
        // A page number is always right-aligned within its width, and it is bound to the page
        // rather than to any name, so it has no text.
        TReportItem& item = add(TReportItemKind::DataText, name, left, top, width, 0);
        item.binding = TReportBinding::PageNumber;
        item.alignment = Qt::AlignRight;
        pUseFont(item, fontMaster);
        return item;
    }

    TReportItem& box(const QString& name, double left, double top, double width, double height) {
        return add(TReportItemKind::Rectangle, name, left, top, width, height);
    }

    // A solid bar: filled, with no separate border.
    TReportItem& rule(const QString& name, double left, double top, double width, double height) {
        TReportItem& item = add(TReportItemKind::Rectangle, name, left, top, width, height);
        item.fillColor = Qt::black;
        // Clearing the line colour leaves the renderer with no pen, so only the black fill shows.
        item.lineColor = QColor();
        return item;
    }

    TReportItem& line(const QString& name, double left, double top, double width,
                      Qt::PenStyle style = Qt::SolidLine) {
        TReportItem& item = add(TReportItemKind::Line, name, left, top, width, 0);
        // Height 0: a line is drawn along the top of its rectangle. Dotted lines separate the rows
        // of the list reports.
        item.lineStyle = style;
        return item;
    }

    TReportItem& region(const QString& name, double left, double top, double width, double height) {
        // Remembers the region, so that the bands opened after it attach to it. The region itself
        // goes into the current container.
        mRegion = name;
        return add(TReportItemKind::Region, name, left, top, width, height);
    }

    // Opens a band of the last region; the items that follow belong to it.
    TReportItem& band(TReportItemKind kind, const QString& name, double height,
                      const QString& dataView = {}) {
        // Each band goes into the region, not into the band opened before it, so successive bands
        // are siblings inside the same region.
        mContainer = mRegion;
        // The region must already be open. It gives the band its width, and the band starts at 0,
        // 0 inside it.
        const double width = mTemplate.fFindItem(mRegion)->rect.width();
        TReportItem& item = add(kind, name, 0, 0, width, height);
        item.dataView = dataView;
        // From here on, items go into this band until the next band is opened.
        mContainer = name;
        return item;
    }

private:
    TReportTemplate mTemplate;
    QString mContainer;
    QString mRegion;

    // With no master, the item keeps its default font. Otherwise the font is copied now, so a
    // master registered later does not reach items already added, and an unknown master gives
    // kArial10.
    void pUseFont(TReportItem& item, const QString& fontMaster) {
        if (fontMaster.isEmpty())
            return;
        item.fontMaster = fontMaster;
        item.font = mTemplate.fontMasters.value(fontMaster, kArial10);
    }
};

QString S(const char* text) {
    return QString::fromUtf8(text);
}

// The document: estimate, work order, change order, invoice, credit or past-due notice.
TReportTemplate reportInvoice() {
    // The parameter names that the items below bind, sixteen in all.
    TTemplateBuilder b(S("ReportInvoice"),
                       {S("rvstrInvNameNumber"), S("rvstrInvDate"), S("rvstrInvValidFor"),
                        S("rvstrInvFootNotes"), S("rvstrAcceptanceInfo"), S("rvstrDepositPaid"),
                        S("rvstrSubTotal"), S("rvstrTax"), S("rvstrTotal"), S("rvstrDepositPaidHdng"),
                        S("rvstrSubTotalHdng"), S("rvstrTaxHdng"), S("rvstrTotalHdng"),
                        S("rvstrDiscountHdng"), S("rvstrDiscount"), S("rvstrPaymentsHdng")});
    // The masters are registered before any item, so pUseFont finds them. The three data masters
    // start with the same font but keep separate names.
    const QString invData = S("FontMasterInvData");
    const QString compData = S("FontMasterCompData");
    const QString custData = S("FontMasterCustData");
    const QString totals = S("FontMasterInfTotals");
    const QString signature = S("FontMasterSignature");
    b.pFontMaster(invData, kArial10);
    b.pFontMaster(compData, kArial10);
    b.pFontMaster(custData, kArial10);
    b.pFontMaster(S("FontMasterInvName"), kArial18Bold);
    b.pFontMaster(totals, kArial14Bold);
    b.pFontMaster(signature, kArial8);

    b.add(TReportItemKind::Picture, S("rvBitmapLogo"), 0.3, 0.1, 3.1, 1.3);
    // Top right of the page: the name and number in the large bold master, then the date, validity
    // and page number, 0.2 inch apart down to 0.8.
    b.parameter(S("rvtxtInvName"), 4.5, 0.1, 3.7, S("rvstrInvNameNumber"), Qt::AlignRight,
                S("FontMasterInvName"));
    b.parameter(S("rvtxtInvDate"), 5.8, 0.4, 2.4, S("rvstrInvDate"), Qt::AlignRight, invData);
    b.parameter(S("rvtxtInvValidFor"), 5.8, 0.6, 2.4, S("rvstrInvValidFor"), Qt::AlignRight, invData);
    b.pageNumber(S("rvtxtInvPageNumber"), 5.8, 0.8, 2.4, invData);

    const char* const companyLines[] = {"rvtxtCompName",      "rvtxtCompAddress",     "rvtxtCompCityStateZip",
                                        "rvtxtCompMainPhone", "rvtxtCompExtraPhone1", "rvtxtCompExtraPhone2",
                                        "rvtxtCompEmail",     "rvtxtCompWebAddress",  "rvtxtCompLicName1",
                                        "rvtxtCompLicName2",  "rvtxtCompLicName3"};
    double top = 1.5;
    for (const char* name : companyLines) {
        // The item names carry each line's meaning; their text starts empty.
        b.text(S(name), 0.3, top, 3.5, QString(), Qt::AlignLeft, compData);
        top += 0.2;
    }

    b.rule(S("rvrecCustTop"), 0.3, 3.7, 7.9, 0.05);
    const char* const customerLines[] = {
        "rvtxtCustComp",      "rvtxtCustName",        "rvtxtCustAddress",    "rvtxtCustCityStateZip",
        "rvtxtCustMainPhone", "rvtxtCustExtraPhone1", "rvtxtCustExtraPhone2"};
    // Seven customer lines starting at 3.8, with the last at 5.0, just above the bottom rule at
    // 5.2. With no font master, they keep the default font.
    top = 3.8;
    for (const char* name : customerLines) {
        b.text(S(name), 0.5, top, 3.2, QString());
        top += 0.2;
    }
    b.text(S("rvtxtCustPmtTermsHdng"), 4.8, 4.2, 1.9, S("Payment Terms"), Qt::AlignLeft, custData);
    // Each value sits 0.1 inch inside its box and is 0.2 inch narrower: box at 4.8 and 3.4 wide,
    // text at 4.9 and 3.2 wide.
    b.box(S("rvrecCustPmtTerms"), 4.8, 4.4, 3.4, 0.2);
    b.text(S("rvtxtCustPmtTerms"), 4.9, 4.4, 3.2, QString(), Qt::AlignLeft, custData);
    b.text(S("rvtxtCustPOHdng"), 4.8, 4.7, 1.4, S("P.O. Number"), Qt::AlignLeft, custData);
    b.box(S("rvrecCustPO"), 4.8, 4.9, 1.7, 0.2);
    b.text(S("rvtxtCustPO"), 4.9, 4.9, 1.5, QString(), Qt::AlignLeft, custData);
    b.text(S("rvtxtCustTaxEmptNumberHdng"), 6.5, 4.7, 1.5, S("Tax Exempt Number"), Qt::AlignLeft, custData);
    b.box(S("rvrecCustTaxEmptNumber"), 6.5, 4.9, 1.7, 0.2);
    b.text(S("rvtxtCustTaxEmptNumber"), 6.6, 4.9, 1.5, QString(), Qt::AlignLeft, custData);
    b.rule(S("rvrecCustBottom"), 0.3, 5.2, 7.9, 0.05);

    // The description heading spans the full width. The three column headings at 4.8, 5.9 and 7.0
    // sit over its right part.
    b.text(S("rvtxtDescriptionHdng"), 0.3, 5.3, 7.9, QString(), Qt::AlignLeft, invData);
    b.text(S("rvtxtLeftHdng"), 4.8, 5.3, 1.1, QString(), Qt::AlignLeft, invData);
    b.text(S("rvtxtMiddleHdng"), 5.9, 5.3, 1.1, QString(), Qt::AlignLeft, invData);
    b.text(S("rvtxtRightHdng"), 7.0, 5.3, 1.2, QString(), Qt::AlignLeft, invData);
    b.line(S("rvhlineItems"), 0.3, 5.5, 7.9);

    b.rule(S("rvrecFooter"), 0.3, 9.3, 7.9, 0.05);
    b.memo(S("rvtxtInvFootNotes"), 0.3, 9.4, 3.1, 1.0, TReportBinding::Parameter, S("rvstrInvFootNotes"),
           true, invData);
    // The rows are 0.2 inch apart, but the boxes are 0.21 high, so neighbouring boxes overlap by
    // 0.01 and print one shared border.
    const double totalTops[] = {9.39, 9.59, 9.79, 9.99, 10.19};
    // These three tables are read with the same index. They must stay five rows long and in the
    // same order: deposit, subtotal, tax, discount, total.
    const char* const headings[][2] = {{"rvtxtDepositPaidHdng", "rvstrDepositPaidHdng"},
                                       {"rvtxtSubTotalHdng", "rvstrSubTotalHdng"},
                                       {"rvtxtTaxHdng", "rvstrTaxHdng"},
                                       {"rvtxtDiscountHdng", "rvstrDiscountHdng"},
                                       {"rvtxtTotalHdng", "rvstrTotalHdng"}};
    const char* const valueBoxes[] = {"rvrecDepositPaid", "rvrecSubTotal", "rvrecTax", "rerecDiscount",
                                      "rvrecTotal"};
    const char* const values[][2] = {{"rvtxtDepositPaid", "rvstrDepositPaid"},
                                     {"rvtxtSubTotal", "rvstrSubTotal"},
                                     {"rvtxtTax", "rvstrTax"},
                                     {"rvtxtDiscount", "rvstrDiscount"},
                                     {"rvtxtTotal", "rvstrTotal"}};
    // The headings end at 3.7 + 2.7 = 6.4, just left of the value boxes at 6.5. The values start
    // 0.1 inch inside their boxes and end at 8.2 with them.
    for (int i = 0; i < 5; ++i)
        b.parameter(S(headings[i][0]), 3.7, totalTops[i], 2.7, S(headings[i][1]), Qt::AlignRight, totals);
    for (int i = 0; i < 5; ++i)
        b.box(S(valueBoxes[i]), 6.5, totalTops[i], 1.7, 0.21);
    for (int i = 0; i < 5; ++i)
        b.parameter(S(values[i][0]), 6.6, totalTops[i], 1.6, S(values[i][1]), Qt::AlignLeft, totals);

    // The region runs from 5.5 down to 9.2, ending just above the footer rule at 9.3. Its three
    // item bands follow in the order opened: rows, payments, signature.
    b.region(S("RegionInvoiceData"), 0.3, 5.5, 7.9, 3.7);
    b.band(TReportItemKind::DataBand, S("DataBandInvoiceData"), 0.2, S("DataViewInvoice"));
    // Full width, so a long description runs on under the three amount columns.
    b.field(S("rvstrDescription"), 0, 0, 7.9, Qt::AlignLeft, invData, S("rvtxtDescription"));
    // 4.5 inside the region lines up under rvtxtLeftHdng at 4.8; the middle and right fields
    // likewise fall at 5.9 and 7.0.
    b.field(S("rvstrLeft"), 4.5, 0, 1.1, Qt::AlignLeft, invData, S("rvtxtLeft"));
    b.field(S("rvstrMiddle"), 5.6, 0, 1.1, Qt::AlignLeft, invData, S("rvtxtMiddle"));
    b.field(S("rvstrRight"), 6.7, 0, 1.2, Qt::AlignLeft, invData, S("rvtxtRight"));
    // The payments received, under the rows and above the totals; hidden when there are none.
    b.band(TReportItemKind::Band, S("BandPaymentsHdng"), 0.5);
    b.line(S("hlinePayments"), 0, 0.1, 7.9, Qt::DotLine);
    b.parameter(S("rvtxtPaymentsHdng"), 0, 0.15, 4.0, S("rvstrPaymentsHdng"), Qt::AlignLeft, invData);
    b.text(S("rvtxtPayDateHdng"), 0.2, 0.3, 1.2, S("Date"), Qt::AlignLeft, invData);
    b.text(S("rvtxtPayMethodHdng"), 1.5, 0.3, 1.2, S("Method"), Qt::AlignLeft, invData);
    b.text(S("rvtxtPayReferenceHdng"), 2.8, 0.3, 3.0, S("Reference"), Qt::AlignLeft, invData);
    b.text(S("rvtxtPayAmountHdng"), 5.9, 0.3, 2.0, S("Amount"), Qt::AlignRight, invData);
    // Opening this band ends the heading band; both sit directly in the region.
    b.band(TReportItemKind::DataBand, S("DataBandPayments"), 0.2, S("DataViewPayments"));
    // The same left positions as the payment headings above: 0.2, 1.5, 2.8 and 5.9.
    b.field(S("rvstrPayDate"), 0.2, 0, 1.2, Qt::AlignLeft, invData, S("rvtxtPayDate"));
    b.field(S("rvstrPayMethod"), 1.5, 0, 1.2, Qt::AlignLeft, invData, S("rvtxtPayMethod"));
    b.field(S("rvstrPayReference"), 2.8, 0, 3.0, Qt::AlignLeft, invData, S("rvtxtPayReference"));
    b.field(S("rvstrPayAmount"), 5.9, 0, 2.0, Qt::AlignRight, invData, S("rvtxtPayAmount"));
    b.band(TReportItemKind::Band, S("BandSignatureData"), 1.5);
    // The reference is used before anything else is added, while it still points into the item
    // list.
    TReportItem& acceptance = b.box(S("rvrecAcceptanceInfo"), 0.1, 0.1, 7.7, 1.3);
    acceptance.lineStyle = Qt::DotLine;
    acceptance.cornerRadius = 0.15;
    // The box is dotted, with corners rounded to 0.15 inch and a white fill.
    acceptance.fillColor = Qt::white;
    b.memo(S("rvtxtAcceptanceInfo"), 0.2, 0.2, 3.9, 1.1, TReportBinding::Parameter, S("rvstrAcceptanceInfo"),
           true, invData);
    b.text(S("txtAuthorizedSignature"), 4.3, 0.2, 3.4, S("Authorized Signature "), Qt::AlignLeft, signature);
    b.line(S("hlineAuthorizedSignature"), 4.3, 0.4, 3.4);
    b.text(S("txtSignature1"), 4.3, 0.5, 3.4, S("Signature 1"), Qt::AlignLeft, signature);
    b.line(S("hlineSignature1"), 4.3, 0.7, 3.4);
    b.text(S("txtSignature2"), 4.3, 0.8, 3.4, S("Signature 2"), Qt::AlignLeft, signature);
    b.line(S("hlineSignature2"), 4.3, 1.0, 3.4);
    b.text(S("txtSignatureDate"), 4.3, 1.1, 3.4, S("Date"), Qt::AlignLeft, signature);
    b.line(S("hlineSignatureDate"), 4.3, 1.3, 3.4);
    return b.result();
}

// The contract and the warranty: a title and the text, continued on as many pages as it takes.
TReportTemplate reportWriterText(const QString& name, const QString& titleParameter,
                                 const QString& bodyParameter) {
    // The body comes first and the title second in the parameter list. Both names come from the
    // caller, so one layout serves both the contract and the warranty.
    TTemplateBuilder b(name, {bodyParameter, titleParameter});
    b.parameter(S("DataTextTitle"), kMarginLeft, 0.3, kMarginWidth, titleParameter, Qt::AlignHCenter);
    b.pageNumber(S("DataTextPageNumber"), kPageNumberLeft, 0.5, kPageNumberWidth);
    // Runs from 0.8 down to 10.4, the same bottom as the list regions. The memo is not truncated.
    b.memo(S("DataMemoBody"), 0.3, 0.8, 7.9, 9.6, TReportBinding::Parameter, bodyParameter, false);
    return b.result();
}

TReportTemplate reportCustomerList() {
    TTemplateBuilder b(S("ReportCustomerList"), {S("rvstrCustomerListTitle")});
    b.parameter(S("DataTextCustomerListTitle"), kMarginLeft, 0.3, kMarginWidth, S("rvstrCustomerListTitle"),
                Qt::AlignHCenter);
    b.pageNumber(S("DataTextPageNumber"), kPageNumberLeft, 0.5, kPageNumberWidth);
    b.region(S("RegionCustomerList"), 0.3, 0.7, 7.9, 9.7);
    // Each customer takes a 1.6-inch band: a dotted rule at 0.1, then rows 0.2 inch apart from 0.2
    // to 1.4.
    b.band(TReportItemKind::DataBand, S("DataBandCustomerList"), 1.6, S("DataViewCustomerList"));
    b.line(S("hlineCustomer"), 0, 0.1, 7.9, Qt::DotLine);
    b.text(S("txtCustomerNumber"), 0.1, 0.2, 1.4, S("Customer Number:"), Qt::AlignRight);
    b.field(S("rvstrCustomerID"), 1.6, 0.2, 1.4);
    b.field(S("rvstrCustCompany"), 0, 0.4, 3.2);
    b.field(S("rvstrCustFirstLastName"), 0, 0.6, 3.2);
    b.field(S("rvstrCustAddress"), 0, 0.8, 3.2);
    b.field(S("rvstrCustCityStateZip"), 0, 1.0, 3.2);
    b.field(S("rvstrCustDiscount"), 0, 1.2, 3.2);
    b.text(S("txtMainPhone"), 3.5, 0.4, 1.2, S("Main Phone:"), Qt::AlignRight);
    // The names of the extra phones are right-aligned in the caption column, with their numbers at
    // 4.8 on the same rows.
    b.field(S("rvstrCustExtraPhone1Nm"), 3.5, 0.6, 1.2, Qt::AlignRight);
    b.field(S("rvstrCustExtraPhone2Nm"), 3.5, 0.8, 1.2, Qt::AlignRight);
    b.text(S("txtPaymentTerms"), 3.5, 1.0, 1.2, S("Payment Terms:"), Qt::AlignRight);
    b.field(S("rvstrCustMainPhone"), 4.8, 0.4, 3.1);
    b.field(S("rvstrCustExtraPhone1"), 4.8, 0.6, 3.1);
    b.field(S("rvstrCustExtraPhone2"), 4.8, 0.8, 3.1);
    b.field(S("rvstrCustPmtTerms"), 4.8, 1.0, 3.1);
    b.field(S("rvstrCustTaxExmpNmbr"), 3.6, 1.2, 4.3);
    b.text(S("txtNotes"), 0.1, 1.4, 0.9, S("Notes:"), Qt::AlignRight);
    // The notes fill the band's last 0.2 inch, from 1.4 to 1.6, and are not truncated.
    b.memo(S("rvstrCustNotes"), 1.1, 1.4, 6.7, 0.2, TReportBinding::DataField, S("rvstrCustNotes"), false);
    return b.result();
}

// The painting line's sheet: labour and material prices, without the Taxable column of
// reportPriceSheet.
TReportTemplate reportPriceSheetPainter() {
    TTemplateBuilder b(S("ReportPriceSheetPainter"), {S("rvstrPriceSheetTitle")});
    b.parameter(S("DataTextPriceSheetTitle"), kMarginLeft, 0.3, kMarginWidth, S("rvstrPriceSheetTitle"),
                Qt::AlignHCenter);
    b.pageNumber(S("DataTextPageNumber"), kPageNumberLeft, 0.5, kPageNumberWidth);
    b.text(S("txtDescriptionHdng"), 0.3, 0.8, 3.3, S("Price Item Description"));
    // The price heading at 7.0 lines up with the price fields at 6.7 inside the region.
    b.text(S("txtPriceHdng"), 7.0, 0.8, 1.2, S("Price"));
    b.region(S("RegionPriceSheetPainter"), 0.3, 1.0, 7.9, 9.4);
    b.band(TReportItemKind::DataBand, S("DataBandPriceSheetPainter"), 0.6, S("DataViewPriceSheetPainter"));
    b.line(S("hlinePriceItem"), 0, 0.1, 7.9, Qt::DotLine);
    b.field(S("rvstrDescription"), 0, 0.2, 5.6);
    b.text(S("txtLabor"), 5.6, 0.2, 1.0, S("Labor:"), Qt::AlignRight);
    b.text(S("txtMaterial"), 5.6, 0.4, 1.0, S("Material:"), Qt::AlignRight);
    b.field(S("rvstrLabPrice"), 6.7, 0.2, 1.2);
    b.field(S("rvstrMatPrice"), 6.7, 0.4, 1.2);
    return b.result();
}

TReportTemplate reportPriceSheet() {
    TTemplateBuilder b(S("ReportPriceSheet"), {S("PriceSheetHeader")});
    b.parameter(S("DataTextPriceSheetHeader"), kMarginLeft, 0.3, kMarginWidth, S("PriceSheetHeader"),
                Qt::AlignHCenter);
    b.pageNumber(S("DataTextPageNumber"), kPageNumberLeft, 0.5, kPageNumberWidth);
    b.text(S("txtDescriptionHdng"), 0.3, 0.8, 3.3, S("Price Item Description"));
    b.text(S("txtPriceHdng"), 6.1, 0.8, 1.2, S("Price"));
    // The service line adds a Taxable column, which moves the prices left to 5.8 inside the region
    // (6.1 on the page).
    b.text(S("txtTaxableHdng"), 7.3, 0.8, 0.9, S("Taxable"), Qt::AlignHCenter);
    b.region(S("RegionPriceSheet"), 0.3, 1.0, 7.9, 9.4);
    b.band(TReportItemKind::DataBand, S("DataBandPriceSheet"), 0.6, S("DataViewPriceSheet"));
    b.line(S("hlinePriceItem"), 0, 0.1, 7.9, Qt::DotLine);
    b.field(S("rvstrDescription"), 0.1, 0.2, 5.0);
    b.text(S("txtLabor"), 4.4, 0.2, 1.3, S("Labor:"), Qt::AlignRight);
    b.text(S("txtMaterial"), 4.4, 0.4, 1.3, S("Material:"), Qt::AlignRight);
    b.field(S("rvstrLabPrice"), 5.8, 0.2, 1.2);
    b.field(S("rvstrMatPrice"), 5.8, 0.4, 1.2);
    // The taxable flags print as the feed gives them, centred under their heading.
    b.field(S("rvstrLabTaxable"), 7.0, 0.2, 0.9, Qt::AlignHCenter);
    b.field(S("rvstrMatTaxable"), 7.0, 0.4, 0.9, Qt::AlignHCenter);
    return b.result();
}

TReportTemplate reportPlanner() {
    TTemplateBuilder b(S("ReportPlanner"),
                       {S("rvstrPlannerTitle"), S("rvstrPlannerDates"), S("rvstrActStartDayHdng"),
                        S("rvstrActEndDayHdng"), S("rvstrActivityDayHdng"), S("rvstrActDateWkMnthHdng"),
                        S("rvstrActStartWkMnthHdng"), S("rvstrActEndWkMnthHdng"),
                        S("rvstrActivityWkMnthHdng")});
    b.parameter(S("DataTextPlannerTitle"), kMarginLeft, 0.3, kMarginWidth, S("rvstrPlannerTitle"),
                Qt::AlignHCenter);
    b.parameter(S("DataTextPlannerDates"), kMarginLeft, 0.5, kMarginWidth, S("rvstrPlannerDates"),
                Qt::AlignHCenter);
    b.pageNumber(S("DataTextPageNumber"), kPageNumberLeft, 0.7, kPageNumberWidth);
    b.line(S("hlinePlannerHeadings"), 0.3, 1.0, 7.9);
    // Two sets of headings in one place; the module fills one and empties the other.
    b.parameter(S("DataTextActStartDayHdng"), 0.3, 1.1, 1.8, S("rvstrActStartDayHdng"));
    b.parameter(S("DataTextActEndDayHdng"), 2.2, 1.1, 1.8, S("rvstrActEndDayHdng"));
    b.parameter(S("DataTextActivityDayHdng"), 4.1, 1.1, 4.1, S("rvstrActivityDayHdng"));
    // The week and month headings share the row with the day headings; only the set the module
    // fills shows.
    b.parameter(S("DataTextActDateWkMnthHdng"), 0.3, 1.1, 1.2, S("rvstrActDateWkMnthHdng"));
    b.parameter(S("DataTextActStartWkMnthHdng"), 1.6, 1.1, 1.5, S("rvstrActStartWkMnthHdng"));
    b.parameter(S("DataTextActEndWkMnthHdng"), 3.2, 1.1, 1.5, S("rvstrActEndWkMnthHdng"));
    b.parameter(S("DataTextActivityWkMnthHdng"), 4.8, 1.1, 3.4, S("rvstrActivityWkMnthHdng"));
    b.region(S("RegionPlanner"), 0.3, 1.3, 7.9, 9.1);
    b.band(TReportItemKind::DataBand, S("DataBandPlanner"), 0.6, S("DataViewPlanner"));
    b.line(S("hlineActivity"), 0, 0.1, 7.9, Qt::DotLine);
    // The fields overlap in the same way, and the feed fills only one set per row. Each field
    // lines up with its heading: day 1.9 → 2.2, week and month 1.3 → 1.6, 2.9 → 3.2, 4.5 → 4.8.
    b.field(S("rvstrActStartDay"), 0, 0.2, 1.8);
    b.field(S("rvstrActEndDay"), 1.9, 0.2, 1.8);
    b.field(S("rvstrActivityDay"), 3.8, 0.2, 4.1);
    b.field(S("rvstrActDateWkMnth"), 0, 0.2, 1.2);
    b.field(S("rvstrActStartWkMnth"), 1.3, 0.2, 1.5);
    b.field(S("rvstrActEndWkMnth"), 2.9, 0.2, 1.5);
    b.field(S("rvstrActivityWkMnth"), 4.5, 0.2, 3.4);
    b.text(S("txtActivityNotes"), 0.1, 0.4, 1.5, S("Activity Notes:"), Qt::AlignRight);
    // Notes sit on the band's last 0.2 inch; they are not truncated.
    b.memo(S("rvstrActivityNotes"), 1.7, 0.4, 6.2, 0.2, TReportBinding::DataField, S("rvstrActivityNotes"),
           false);
    return b.result();
}

TReportTemplate reportTaxSales() {
    // The two tables are paired by index: column i has the heading headings[i] and the field
    // fields[i].
    const char* const headings[] = {"rvstrDateHdng",      "rvstrTypeHdng", "rvstrTax1Hdng",
                                    "rvstrTax2Hdng",      "rvstrTax3Hdng", "rvstrTaxTotalHdng",
                                    "rvstrSalesTotalHdng"};
    const char* const fields[] = {"rvstrDate", "rvstrType",     "rvstrTax1",      "rvstrTax2",
                                  "rvstrTax3", "rvstrTaxTotal", "rvstrSalesTotal"};
    // The title and dates come first, then the seven headings.
    QStringList parameters{S("rvstrTaxSalesTitle"), S("rvstrTaxSalesDates")};
    for (const char* heading : headings)
        parameters << S(heading);
    TTemplateBuilder b(S("ReportTaxSalesReport"), parameters);
    b.parameter(S("DataTextTaxSalesTitle"), kMarginLeft, 0.3, kMarginWidth, S("rvstrTaxSalesTitle"),
                Qt::AlignHCenter);
    b.parameter(S("DataTextTaxSalesDates"), kMarginLeft, 0.6, kMarginWidth, S("rvstrTaxSalesDates"),
                Qt::AlignHCenter);
    b.pageNumber(S("DataTextPageNumber"), kPageNumberLeft, 0.8, kPageNumberWidth);
    for (int i = 0; i < 7; ++i)
        b.parameter(S("DataText") + S(headings[i]).mid(5), 0.3 + 1.1 * i, 1.1, 1.1, S(headings[i]));
    b.line(S("hlineTaxSalesHeadings"), 0.3, 1.3, 7.9);
    // The rows start under the heading rule, not on it.
    b.region(S("RegionTaxSalesData"), 0.3, 1.35, 7.9, 9.05);
    // The Material row of an itemized month has no date: it stays on the page of its month's Labor row.
    b.band(TReportItemKind::DataBand, S("DataBandTaxSalesData"), 0.2, S("DataViewReports")).groupField =
        S("rvstrDate");
    for (int i = 0; i < 7; ++i)
        b.field(S(fields[i]), 1.1 * i, 0, 1.1);
    // The chart of the window follows the rows, on a page of its own when they leave no room.
    b.band(TReportItemKind::Band, S("BandTaxSalesChart"), 4.0);
    // A picture 3.6 inch high, starting 0.3 inch down inside the 4.0-inch band, and centred.
    b.add(TReportItemKind::Picture, S("imgTaxSalesChart"), 0, 0.3, 7.9, 3.6).alignment = Qt::AlignHCenter;
    return b.result();
}

// The payments report: a row per month and a column per method, or a row per payment; the module
// sets the columns of the mode the window shows.
TReportTemplate reportPayments() {
    // Parameters rvstrPayCol0Hdng to rvstrPayCol7Hdng follow the title and the dates.
    QStringList parameters{S("rvstrPaymentsTitle"), S("rvstrPaymentsDates")};
    for (int i = 0; i < kPaymentsReportColumns; ++i)
        parameters << S("rvstrPayCol%1Hdng").arg(i);
    TTemplateBuilder b(S("ReportPayments"), parameters);
    b.parameter(S("DataTextPaymentsTitle"), kMarginLeft, 0.3, kMarginWidth, S("rvstrPaymentsTitle"),
                Qt::AlignHCenter);
    b.parameter(S("DataTextPaymentsDates"), kMarginLeft, 0.6, kMarginWidth, S("rvstrPaymentsDates"),
                Qt::AlignHCenter);
    b.pageNumber(S("DataTextPageNumber"), kPageNumberLeft, 0.8, kPageNumberWidth);
    // 7.9 / 8 = 0.9875 inch per column, so column 3 starts at 0.3 + 3 × 0.9875 = 3.2625.
    const double width = kMarginWidth / kPaymentsReportColumns;
    for (int i = 0; i < kPaymentsReportColumns; ++i)
        b.parameter(S("DataTextPayCol%1Hdng").arg(i), kMarginLeft + width * i, 1.1, width,
                    S("rvstrPayCol%1Hdng").arg(i));
    b.line(S("hlinePaymentsHeadings"), 0.3, 1.3, 7.9);
    b.region(S("RegionPaymentsData"), 0.3, 1.35, 7.9, 9.05);
    b.band(TReportItemKind::DataBand, S("DataBandPaymentsData"), 0.2, S("DataViewPaymentsReport"));
    for (int i = 0; i < kPaymentsReportColumns; ++i)
        b.field(S("rvstrPayCol%1").arg(i), width * i, 0, width);
    return b.result();
}

// The job cost report: each job (or month) on a line of its own, its estimate and actual figures on the
// line under it, in columns wide enough for the largest amounts in the small font.
TReportTemplate reportJobCost() {
    // Column 0 is the job or month line. The eight figure columns are numbered 1 to 8, hence the i
    // + 1 in their names.
    TTemplateBuilder b(S("ReportJobCost"),
                       {S("rvstrJobCostTitle"), S("rvstrJobCostDates"), S("rvstrJobCol0Hdng")});
    // Registered before the headings and fields that use it.
    b.pFontMaster(S("Small"), kArial8);
    b.parameter(S("DataTextJobCostTitle"), kMarginLeft, 0.3, kMarginWidth, S("rvstrJobCostTitle"),
                Qt::AlignHCenter);
    b.parameter(S("DataTextJobCostDates"), kMarginLeft, 0.55, kMarginWidth, S("rvstrJobCostDates"),
                Qt::AlignHCenter);
    b.pageNumber(S("DataTextPageNumber"), kPageNumberLeft, 0.8, kPageNumberWidth);
    b.parameter(S("DataTextJobCol0Hdng"), kMarginLeft, 1.0, kMarginWidth, S("rvstrJobCol0Hdng"));
    const char* const headings[] = {"Est. Hours",     "Actual Hours",     "Est. Labor", "Actual Labor",
                                    "Est. Materials", "Actual Materials", "Margin",     "Margin %"};
    // Eight figure columns of 0.9875 inch across the margins.
    const double width = kMarginWidth / 8;
    for (int i = 0; i < 8; ++i)
        b.text(S("txtJobCol%1Hdng").arg(i + 1), kMarginLeft + width * i, 1.2, width, S(headings[i]),
               Qt::AlignRight, S("Small"));
    b.line(S("hlineJobCostHeadings"), 0.3, 1.4, 7.9);
    b.region(S("RegionJobCost"), 0.3, 1.45, 7.9, 8.95);
    // 0.42 inch per job: its name at 0.03, and the eight figures at 0.22 in the small font.
    b.band(TReportItemKind::DataBand, S("DataBandJobCost"), 0.42, S("DataViewJobCost"));
    b.field(S("rvstrJobCol0"), 0, 0.03, 7.9);
    for (int i = 0; i < 8; ++i)
        b.field(S("rvstrJobCol%1").arg(i + 1), width * i, 0.22, width, Qt::AlignRight, S("Small"));
    return b.result();
}

TReportTemplate reportInvMaintenance() {
    TTemplateBuilder b(S("ReportInvMaintenance"), {S("rvstrInvMaintTitle")});
    // Not placed with the margin constants, yet centred in the same place: 0.4 + 7.7 / 2 = 4.25 =
    // 0.3 + 7.9 / 2.
    b.parameter(S("DataTextInvMaintTitle"), 0.4, 0.3, 7.7, S("rvstrInvMaintTitle"), Qt::AlignHCenter);
    b.pageNumber(S("DataTextPageNumber"), kPageNumberLeft, 0.5, kPageNumberWidth);
    b.text(S("txtNumberHdng"), 0.3, 0.8, 1.0, S("Number"));
    b.text(S("txtTypeHdng"), 1.3, 0.8, 1.2, S("Type"));
    b.text(S("txtCustomerHdng"), 2.5, 0.8, 1.8, S("Customer"));
    b.text(S("txtCompanyHdng"), 4.3, 0.8, 1.7, S("Company"));
    b.text(S("txtTotalHdng"), 6.0, 0.8, 1.2, S("Total"));
    b.text(S("txtInfoHdng"), 7.2, 0.8, 1.0, S("Info"));
    // The fields sit 0.3 inch left of their headings because of the region's offset; for example,
    // Type at 1.0 + 0.3 = 1.3.
    b.region(S("RegionInvMaintenance"), 0.3, 1.0, 7.9, 9.4);
    b.band(TReportItemKind::DataBand, S("DataBandInvMaintenance"), 0.4, S("DataViewInvMaintenance"));
    b.line(S("hlineDocument"), 0, 0.1, 7.9, Qt::DotLine);
    b.field(S("rvstrInvNumber"), 0, 0.2, 1.0);
    b.field(S("rvstrInvType"), 1.0, 0.2, 1.2);
    b.field(S("rvstrCustomer"), 2.2, 0.2, 1.8);
    b.field(S("rvstrCompany"), 4.0, 0.2, 1.7);
    b.field(S("rvstrTotal"), 5.7, 0.2, 1.2);
    b.field(S("rvstrInfo"), 6.9, 0.2, 1.0);
    return b.result();
}

TReportTemplate reportPaintOrder() {
    // Five parameters: the title, the document and customer lines, and the two notes under the
    // rows.
    TTemplateBuilder b(S("ReportPaintOrder"),
                       {S("rvstrPaintOrderTitle"), S("rvstrPaintOrderDocument"), S("rvstrPaintOrderCustomer"),
                        S("rvstrPaintOrderSettings"), S("rvstrPaintOrderNote")});
    b.parameter(S("DataTextPaintOrderTitle"), kMarginLeft, 0.3, kMarginWidth, S("rvstrPaintOrderTitle"),
                Qt::AlignHCenter);
    b.pageNumber(S("DataTextPageNumber"), kPageNumberLeft, 0.5, kPageNumberWidth);
    b.parameter(S("DataTextPaintOrderDocument"), kMarginLeft, 0.7, kMarginWidth,
                S("rvstrPaintOrderDocument"));
    // Two lines, so that a long name and address print whole rather than cut off.
    b.memo(S("DataTextPaintOrderCustomer"), kMarginLeft, 0.9, kMarginWidth, 0.34, TReportBinding::Parameter,
           S("rvstrPaintOrderCustomer"), true);
    // Wide enough for the largest job the editor takes at the smallest coverages.
    b.text(S("txtProductHdng"), 0.3, 1.35, 1.6, S("Product"));
    b.text(S("txtCoverageHdng"), 1.9, 1.35, 1.3, S("Coverage"));
    b.text(S("txtNeededHdng"), 3.2, 1.35, 1.6, S("Needed"), Qt::AlignRight);
    b.text(S("txtWithWasteHdng"), 4.8, 1.35, 1.6, S("With Waste"), Qt::AlignRight);
    b.text(S("txtOrderHdng"), 6.4, 1.35, 1.8, S("Order"), Qt::AlignRight);
    b.line(S("hlinePaintOrderHeadings"), 0.3, 1.55, 7.9);
    // Runs from 1.6 down to 10.4. Each field plus 0.3 matches its heading; for example, Coverage
    // at 1.6 + 0.3 = 1.9.
    b.region(S("RegionPaintOrder"), 0.3, 1.6, 7.9, 8.8);
    b.band(TReportItemKind::DataBand, S("DataBandPaintOrder"), 0.25, S("DataViewPaintOrder"));
    b.field(S("rvstrProduct"), 0, 0.02, 1.6);
    b.field(S("rvstrCoverage"), 1.6, 0.02, 1.3);
    b.field(S("rvstrNeeded"), 2.9, 0.02, 1.6, Qt::AlignRight);
    b.field(S("rvstrWithWaste"), 4.5, 0.02, 1.6, Qt::AlignRight);
    b.field(S("rvstrOrder"), 6.1, 0.02, 1.8, Qt::AlignRight);
    // What the order assumes and leaves out, under the rows.
    b.band(TReportItemKind::Band, S("BandPaintOrderNotes"), 0.8);
    b.line(S("hlinePaintOrderNotes"), 0, 0.1, 7.9, Qt::DotLine);
    // Two parameter lines, 0.2 inch apart, under a dotted rule.
    b.parameter(S("DataTextPaintOrderSettings"), 0, 0.2, 7.9, S("rvstrPaintOrderSettings"));
    b.parameter(S("DataTextPaintOrderNote"), 0, 0.4, 7.9, S("rvstrPaintOrderNote"));
    return b.result();
}

// One page for the customer's records: which colour went on which surface of each room.
TReportTemplate reportColourSchedule() {
    // Four parameters: the title, and the document, customer and painter lines.
    TTemplateBuilder b(S("ReportColourSchedule"), {S("rvstrColourTitle"), S("rvstrColourDocument"),
                                                   S("rvstrColourCustomer"), S("rvstrColourPainter")});
    b.parameter(S("DataTextColourTitle"), kMarginLeft, 0.3, kMarginWidth, S("rvstrColourTitle"),
                Qt::AlignHCenter);
    b.pageNumber(S("DataTextPageNumber"), kPageNumberLeft, 0.5, kPageNumberWidth);
    b.parameter(S("DataTextColourDocument"), kMarginLeft, 0.7, kMarginWidth, S("rvstrColourDocument"));
    b.memo(S("DataTextColourCustomer"), kMarginLeft, 0.9, kMarginWidth, 0.34, TReportBinding::Parameter,
           S("rvstrColourCustomer"), true);
    // Placed below the two-line customer memo, which ends at 0.9 + 0.34 = 1.24.
    b.parameter(S("DataTextColourPainter"), kMarginLeft, 1.25, kMarginWidth, S("rvstrColourPainter"));
    // Each column as wide as its longest entry needs at two lines; a longer text wraps in its column.
    b.text(S("txtColourRoomHdng"), 0.3, 1.55, 1.1, S("Room"));
    b.text(S("txtColourSurfaceHdng"), 1.4, 1.55, 0.7, S("Surface"));
    b.text(S("txtColourBrandHdng"), 2.1, 1.55, 1.1, S("Brand"));
    b.text(S("txtColourProductHdng"), 3.2, 1.55, 1.5, S("Product"));
    b.text(S("txtColourNameHdng"), 4.7, 1.55, 1.4, S("Colour"));
    b.text(S("txtColourCodeHdng"), 6.1, 1.55, 1.1, S("Code"));
    b.text(S("txtColourSheenHdng"), 7.2, 1.55, 1.0, S("Sheen"));
    b.line(S("hlineColourHeadings"), 0.3, 1.75, 7.9);
    b.region(S("RegionColourSchedule"), 0.3, 1.8, 7.9, 8.6);
    b.band(TReportItemKind::DataBand, S("DataBandColourSchedule"), 0.25, S("DataViewColourSchedule"));
    // Each field starts at its heading's left minus the region's 0.3 and is a little narrower than
    // its heading; for example, Surface at 1.1 + 0.3 = 1.4, 0.65 wide against 0.7.
    b.field(S("rvstrColourRoom"), 0, 0.02, 1.05);
    b.field(S("rvstrColourSurface"), 1.1, 0.02, 0.65);
    b.field(S("rvstrColourBrand"), 1.8, 0.02, 1.05);
    b.field(S("rvstrColourProduct"), 2.9, 0.02, 1.45);
    b.field(S("rvstrColourName"), 4.4, 0.02, 1.35);
    b.field(S("rvstrColourCode"), 5.8, 0.02, 1.05);
    b.field(S("rvstrColourSheen"), 6.9, 0.02, 1.0);
    return b.result();
}

// Thirteen templates. The contract and the warranty share one layout under two names and two
// parameter sets.
QList<TReportTemplate> buildTemplates() {
    return {reportInvoice(),
            reportWriterText(S("ReportContract"), S("rvstrContractTitle"), S("rvstrContractBody")),
            reportWriterText(S("ReportWarranty"), S("rvstrWarrantyTitle"), S("rvstrWarrantyBody")),
            reportCustomerList(),
            reportPriceSheetPainter(),
            reportPriceSheet(),
            reportPlanner(),
            reportTaxSales(),
            reportInvMaintenance(),
            reportPaintOrder(),
            reportPayments(),
            reportColourSchedule(),
            reportJobCost()};
}
} // namespace

QList<TReportTemplate> fStoredReportTemplates() {
    // Built once; every caller gets its own copy.
    static const QList<TReportTemplate> stored = buildTemplates();
    // The static is built on the first call; later calls only copy it.
    return stored;
}
