#pragma once
// The print data module: every printout of the program goes through it. Windows call pPrint,
// pPrintPreview or pCreatePDFFile; the module finds what the current window kind prints in the report
// registry, fills it from the current document, the company settings, the database and the list of
// the window that asked, and sends the pages to the default printer, the preview window or a PDF file.

#include "unitReportEngine.h"
#include "unitReportFeeds.h"
#include "unitReportRender.h"

#include <QString>
#include <QStringList>
#include <functional>

struct TrecReportRegistration;

// ---------------------------------------------------------------------------------------------
// Lists of the windows that print them

using TPrintListSource = std::function<TrecPrintList()>;

// A window whose list prints names the list for its window kind while it is open; an empty source
// removes it. The source is asked once per request, when the report starts.
void pSetPrintListSource(int windowKind, TPrintListSource source);

// The same for the lifetime of a window: a member of the window that names its list.
class TPrintListLink {
public:
    TPrintListLink(int windowKind, TPrintListSource source);
    ~TPrintListLink();
    TPrintListLink(const TPrintListLink&) = delete;
    TPrintListLink& operator=(const TPrintListLink&) = delete;

private:
    int mWindowKind;
};

// ---------------------------------------------------------------------------------------------
// Where the pages go. The program (and each test program with windows) installs the default printer,
// the preview window and the error box at start-up; without them (a program of the core alone)
// printer requests and errors raise EPainterError and previews show nothing.

struct TrecPrintOutputs {
    std::function<void(const TReportPages& pages)> printer;
    std::function<void(const TReportPages& pages, const QString& caption)> preview;
    std::function<void(const QString& message)> error;
};
void pInstallPrintOutputs(const TrecPrintOutputs& outputs);

// ---------------------------------------------------------------------------------------------
// The module

class TmodPrintData {
    TrecPrintList mList; // the asking window's list, read when the request starts; the feeds read it

public:
    TmodPrintData();
    TmodPrintData(const TmodPrintData&) = delete;
    TmodPrintData& operator=(const TmodPrintData&) = delete;

    // The reports of the current window kind on the default printer, with the job title "Rave Report".
    void pPrint();
    // The same reports in the preview window.
    void pPrintPreview();
    // The current document as a PDF file at that path; an existing file is replaced.
    void pCreatePDFFile(const QString& fileName);

    // What pPrint and pPrintPreview send: the pages of the current window kind's reports.
    TReportPages fPrintPages();
    // The preview window's caption for the current window kind.
    QString fPreviewCaption() const;

    // Preparation of the opened templates, as the registry rows call them. pSetInvoiceData expects
    // "ReportInvoice" selected.
    void pSetInvoiceData();
    void pSetPlannerData();
    void pSetContractData();
    void pSetWarrantyData();
    void pSetTaxSalesData();
    void pSetPaintOrderData();

    TReportProject RvProjectPrntDocs;

    // The feeds of the data views; the list feeds read the asking window's list of this request.
    TInvoiceFeed RvCustomConnectionInvoice;
    TCustomerFeed RvCustomConnectionCustomer;
    TPlannerFeed RvCustomConnectionPlanner;
    TShownListFeed RvCustomConnectionPricePainter;
    TPriceFeed RvCustomConnectionPrice;
    TShownListFeed RvCustomConnectionInvMaint;
    TShownListFeed RvCustomConnectionReports;
    TPaintOrderFeed RvCustomConnectionPaintOrder;

private:
    // The kind's reports and those that follow them, appended to the output.
    void pRunReports(int windowKind, TReportPages& output);
    void pReadList();
};

// The single instance, alive for the whole run.
TmodPrintData& modPrintData();

// The entry points, as the windows call them.
void pPrint();
void pPrintPreview();
// A window's own report: the print data module picks the report by the window kind.
void pPrintAs(int windowKind, bool preview);
void pCreatePDFFile(const QString& fileName);
