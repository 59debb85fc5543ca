#pragma once
// The print data module: every printout of the program goes through it. A window hands it a print
// request, a value that holds all the window has to say (which report, the rows as shown, the chart,
// printer or preview); the module fills the report from it, the current document, the company
// settings and the database, and sends the pages to the default printer, the preview window or a PDF
// file. It reads no window and no window kind of its own.

#include "unitReportEngine.h"
#include "unitReportFeeds.h"
#include "unitReportRender.h"

#include <QString>
#include <QStringList>
#include <functional>

struct TrecReportRegistration;

// ---------------------------------------------------------------------------------------------
// What one window asks to print

struct TrecPrintRequest {
    int windowKind = 0;   // the report, named by the kind of window that prints it (wkDocument, ...)
    TrecPrintList list;   // the window's rows as shown, its captions and chart; empty for a document
    bool preview = false; // to the preview window instead of the default printer
};

// ---------------------------------------------------------------------------------------------
// Where the pages go. The program (and each test program with windows) installs the default printer,
// the preview window and the error box at start-up; without them (a program of the core alone)
// printer requests and errors raise EPainterError and previews show nothing.

struct TrecPrintOutputs {
    std::function<void(const TReportPages& pages)> printer;
    // The preview gets the request too, so that its Print prints the same request again.
    std::function<void(const TReportPages& pages, const QString& caption, const TrecPrintRequest& request)>
        preview;
    std::function<void(const QString& message)> error;
};
void pInstallPrintOutputs(const TrecPrintOutputs& outputs);

// ---------------------------------------------------------------------------------------------
// The module

class TmodPrintData {
    TrecPrintList mList; // the request's list while it runs; the list feeds read it

public:
    TmodPrintData();
    TmodPrintData(const TmodPrintData&) = delete;
    TmodPrintData& operator=(const TmodPrintData&) = delete;

    // The request's reports on the default printer, with the job title "Rave Report", or in the
    // preview window.
    void pPrint(const TrecPrintRequest& request);
    // The current document as a PDF file at that path; an existing file is replaced.
    void pCreatePDFFile(const QString& fileName);

    // What pPrint sends: the pages of the request's reports.
    TReportPages fPrintPages(const TrecPrintRequest& request);
    // The preview window's caption for the reports of a window kind.
    static QString fPreviewCaption(int windowKind);

    // Preparation of the opened templates, as the registry rows call them. pSetInvoiceData expects
    // "ReportInvoice" selected.
    void pSetInvoiceData();
    void pSetPlannerData();
    void pSetContractData();
    void pSetWarrantyData();
    void pSetTaxSalesData();
    void pSetPaintOrderData();
    void pSetColourScheduleData();
    void pSetPaymentsData();
    void pSetJobCostData();

    TReportProject RvProjectPrntDocs;

    // The feeds of the data views; the list feeds read the list of the running request.
    TInvoiceFeed RvCustomConnectionInvoice;
    TCustomerFeed RvCustomConnectionCustomer;
    TPlannerFeed RvCustomConnectionPlanner;
    TShownListFeed RvCustomConnectionPricePainter;
    TPriceFeed RvCustomConnectionPrice;
    TShownListFeed RvCustomConnectionInvMaint;
    TShownListFeed RvCustomConnectionReports;
    TPaintOrderFeed RvCustomConnectionPaintOrder;
    TColourScheduleFeed RvCustomConnectionColourSchedule;
    TDocumentPaymentsFeed RvCustomConnectionPayments;
    TShownListFeed RvCustomConnectionPaymentsReport;
    TShownListFeed RvCustomConnectionJobCostReport;

private:
    // The kind's reports and those that follow them, appended to the output.
    void pRunReports(int windowKind, TReportPages& output);
};

// The single instance, alive for the whole run.
TmodPrintData& modPrintData();

// The entry points, as the windows call them.
void pPrint(const TrecPrintRequest& request);
// The current document on the default printer or in the preview, as the document windows print it.
void pPrint();
void pPrintPreview();
void pCreatePDFFile(const QString& fileName);
