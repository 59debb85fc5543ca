/*
 * Keeps the table of printable reports, one row per window kind and product line, and picks the
 * row that applies to the running program. Each row pairs the report and data view names with four
 * function pointers: the preview caption, the preparation run on the print module after its
 * template is opened, the feed that supplies the data band, and the kinds printed after it in the
 * same output. A prepare that returns false means nothing prints for that kind. Only the contract
 * and warranty rows have no data view, and they are also the only rows with no feed.
 */
#include "unitReportRegistry.h"

#include "unitAppInfo.h"
#include "unitModPrintData.h"
#include "unitRecords.h"
#include "unitVariables.h"

namespace {
constexpr int kServiceLine = 1;
constexpr int kPaintingLine = 2;

// Builds a QString from UTF-8 text, so the table entries read as plain literals.
QString S(const char* text) {
    return QString::fromUtf8(text);
}

// Sets one template parameter to a title and returns true, so a prepare lambda can put it after a
// feature check with &&; the title is then set only when the check passes.
bool titled(TmodPrintData& module, const char* parameter, const char* title) {
    module.RvProjectPrntDocs.pSetParameter(S(parameter), S(title));
    return true;
}

const QList<TrecReportRegistration> kRegistry = {
    {wkDocument, 0, S("ReportInvoice"), S("DataViewInvoice"),
     [] {
         // Built at call time from the current header: the document's name, a space, then its
         // number.
         return S("Preview ") + gInvHeader.strInvName + QLatin1Char(' ') +
                QString::number(gInvHeader.intInvNumber);
     },
     [](TmodPrintData& m) {
         m.pSetInvoiceData();
         return true;
     },
     [](TmodPrintData& m) -> TReportFeed* { return &m.RvCustomConnectionInvoice; },
     [] {
         // Contract first, then warranty, each only when the current document asks for it; an
         // empty list means the invoice is printed on its own.
         QList<int> kinds;
         if (gInvHeader.bPrintContract)
             kinds << wkContract;
         if (gInvHeader.bPrintWarranty)
             kinds << wkWarranty;
         return kinds;
     }},
    {wkPriceSheet, kPaintingLine, S("ReportPriceSheetPainter"), S("DataViewPriceSheetPainter"),
     [] { return S("Preview Price Sheet List"); },
     [](TmodPrintData& m) {
         // The painting line's template names its title parameter rvstrPriceSheetTitle, while the
         // service line's uses PriceSheetHeader, so each row sets its own.
         return fOffers(TFeature::PriceSheetReport) && titled(m, "rvstrPriceSheetTitle", "Price Sheet List");
     },
     [](TmodPrintData& m) -> TReportFeed* { return &m.RvCustomConnectionPricePainter; }, nullptr},
    {wkPriceSheet, kServiceLine, S("ReportPriceSheet"), S("DataViewPriceSheet"),
     [] { return S("Preview Price Sheet List"); },
     [](TmodPrintData& m) {
         return fOffers(TFeature::PriceSheetReport) && titled(m, "PriceSheetHeader", "Price Sheet List");
     },
     [](TmodPrintData& m) -> TReportFeed* { return &m.RvCustomConnectionPrice; }, nullptr},
    {wkCustomerList, 0, S("ReportCustomerList"), S("DataViewCustomerList"),
     [] { return S("Preview Customer List"); },
     [](TmodPrintData& m) { return titled(m, "rvstrCustomerListTitle", "Customer List"); },
     [](TmodPrintData& m) -> TReportFeed* { return &m.RvCustomConnectionCustomer; }, nullptr},
    {wkPlannerList, 0, S("ReportPlanner"), S("DataViewPlanner"),
     [] { return S("Preview Planner Activities"); },
     [](TmodPrintData& m) {
         m.pSetPlannerData();
         return true;
     },
     [](TmodPrintData& m) -> TReportFeed* { return &m.RvCustomConnectionPlanner; }, nullptr},
    {wkContract, 0, S("ReportContract"), QString(), [] { return S("Preview Contract"); },
     [](TmodPrintData& m) {
         // Printed alone, the contract also marks the current document to print it.
         gInvHeader.bPrintContract = true;
         m.pSetContractData();
         return true;
     },
     nullptr, nullptr},
    {wkWarranty, 0, S("ReportWarranty"), QString(), [] { return S("Preview Warranty"); },
     [](TmodPrintData& m) {
         // The warranty marks the current document in the same way as the contract.
         gInvHeader.bPrintWarranty = true;
         m.pSetWarrantyData();
         return true;
     },
     nullptr, nullptr},
    {wkSalesTaxReport, 0, S("ReportTaxSalesReport"), S("DataViewReports"),
     [] { return S("Sales and Tax Report"); },
     [](TmodPrintData& m) {
         m.pSetTaxSalesData();
         return true;
     },
     [](TmodPrintData& m) -> TReportFeed* { return &m.RvCustomConnectionReports; }, nullptr},
    {wkPaymentsReport, 0, S("ReportPayments"), S("DataViewPaymentsReport"),
     [] { return S("Preview Payments Report"); },
     [](TmodPrintData& m) {
         // The data is prepared before the feature check, so it is set up even when the edition
         // then prints nothing; the job cost, paint order and colour schedule rows do the same.
         m.pSetPaymentsData();
         return fOffers(TFeature::PaymentsReport);
     },
     [](TmodPrintData& m) -> TReportFeed* { return &m.RvCustomConnectionPaymentsReport; }, nullptr},
    {wkJobCostReport, 0, S("ReportJobCost"), S("DataViewJobCost"),
     [] { return S("Preview Job Cost Report"); },
     [](TmodPrintData& m) {
         m.pSetJobCostData();
         return fOffers(TFeature::JobCosting);
     },
     [](TmodPrintData& m) -> TReportFeed* { return &m.RvCustomConnectionJobCostReport; }, nullptr},
    {wkSavedDocuments, 0, S("ReportInvMaintenance"), S("DataViewInvMaintenance"),
     [] { return S("Preview Invoice List"); },
     [](TmodPrintData& m) { return titled(m, "rvstrInvMaintTitle", "Invoice List"); },
     [](TmodPrintData& m) -> TReportFeed* { return &m.RvCustomConnectionInvMaint; }, nullptr},
    {wkPaintOrder, kPaintingLine, S("ReportPaintOrder"), S("DataViewPaintOrder"),
     [] { return S("Preview Paint Order"); },
     [](TmodPrintData& m) {
         m.pSetPaintOrderData();
         return fOffers(TFeature::PaintOrder);
     },
     [](TmodPrintData& m) -> TReportFeed* { return &m.RvCustomConnectionPaintOrder; }, nullptr},
    {wkColourSchedule, 0, S("ReportColourSchedule"), S("DataViewColourSchedule"),
     [] { return S("Preview Colour Schedule"); },
     [](TmodPrintData& m) {
         m.pSetColourScheduleData();
         return fOffers(TFeature::MaintenanceWindows);
     },
     [](TmodPrintData& m) -> TReportFeed* { return &m.RvCustomConnectionColourSchedule; }, nullptr},
};
} // namespace

const QList<TrecReportRegistration>& fReportRegistry() {
    return kRegistry;
}

// Returns a pointer into the static table, which lives for the whole program; when no row matches
// the kind and line, the result is null.
const TrecReportRegistration* fReportRegistration(int windowKind) {
    for (const TrecReportRegistration& row : kRegistry)
        if (row.windowKind == windowKind && (row.productLine == 0 || row.productLine == fProductLine()))
            return &row;
    return nullptr;
}
