#pragma once
// The print data module: every printout of the program goes through it. Windows call pPrint,
// pPrintPreview or pCreatePDFFile; the module picks the report by gCurrentWindowKind, fills it from
// the current document, the company settings, the database and the list of the window that asked,
// and sends the pages to the default printer, the preview window or a PDF file.

#include "unitReportEngine.h"
#include "unitReportRender.h"

#include <QString>
#include <QStringList>
#include <functional>

// ---------------------------------------------------------------------------------------------
// Lists of the windows that print them

struct TrecListRow {
    QString caption;
    QStringList subItems;
    // Sub-item k is the k-th column after the caption; empty where the row has none.
    QString subItem(int k) const { return subItems.value(k); }
};

// What a list window shows, as the feeds read it while its report runs.
struct TrecPrintList {
    QList<TrecListRow> rows;
    QStringList columnCaptions; // sales tax report: the captions of its list columns
    int typeIndex = 0;          // planner: index of the type combo; sales tax report: report type 1 to 3
    QString typeText;           // planner: text of the type combo
    QString caption;            // planner: the date caption; sales tax report: the window caption
};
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
// Where the pages go. The window library installs the default printer, the preview window and the
// error box; without them (a program of the core alone) printer requests and errors raise
// EPainterError and previews show nothing.

struct TrecPrintOutputs {
    std::function<void(const TReportPages& pages)> printer;
    std::function<void(const TReportPages& pages, const QString& caption)> preview;
    std::function<void(const QString& message)> error;
};
void pInstallPrintOutputs(const TrecPrintOutputs& outputs);

// ---------------------------------------------------------------------------------------------
// The module

class TmodPrintData {
public:
    TmodPrintData();
    TmodPrintData(const TmodPrintData&) = delete;
    TmodPrintData& operator=(const TmodPrintData&) = delete;

    // The report of the current window kind on the default printer, with the job title "Rave Report".
    void pPrint();
    // The same report in the preview window.
    void pPrintPreview();
    // The current document as a PDF file at that path; an existing file is replaced.
    void pCreatePDFFile(const QString& fileName);

    // What pPrint and pPrintPreview send: the pages of the current window kind's reports.
    TReportPages fPrintPages();
    // The preview window's caption for the current window kind.
    QString fPreviewCaption() const;

    // Preparation of the opened templates. pSetInvoiceData expects "ReportInvoice" selected.
    void pSetInvoiceData();
    void pSetPlannerData();
    void pSetContractData();
    void pSetWarrantyData();
    void pSetTaxSalesData();

    TReportProject RvProjectPrntDocs;
    TReportConnection RvCustomConnectionPlanner;
    TReportConnection RvCustomConnectionCustomer;
    TReportConnection RvCustomConnectionPrice;
    TReportConnection RvCustomConnectionInvoice;
    TReportConnection RvCustomConnectionReports;
    TReportConnection RvCustomConnectionInvMaint;
    TReportConnection RvCustomConnectionPricePainter;

    // The feeds: row count, columns, one row.
    int RvCustomConnectionInvoiceOpen();
    QList<TrecDataField> RvCustomConnectionInvoiceGetCols();
    QStringList RvCustomConnectionInvoiceGetRow(int row);
    int RvCustomConnectionCustomerOpen();
    QList<TrecDataField> RvCustomConnectionCustomerGetCols();
    QStringList RvCustomConnectionCustomerGetRow(int row);
    int RvCustomConnectionPlannerOpen();
    QList<TrecDataField> RvCustomConnectionPlannerGetCols();
    QStringList RvCustomConnectionPlannerGetRow(int row);
    int RvCustomConnectionPricePainterOpen();
    QList<TrecDataField> RvCustomConnectionPricePainterGetCols();
    QStringList RvCustomConnectionPricePainterGetRow(int row);
    int RvCustomConnectionPriceOpen();
    QList<TrecDataField> RvCustomConnectionPriceGetCols();
    QStringList RvCustomConnectionPriceGetRow(int row);
    int RvCustomConnectionInvMaintOpen();
    QList<TrecDataField> RvCustomConnectionInvMaintGetCols();
    QStringList RvCustomConnectionInvMaintGetRow(int row);
    int RvCustomConnectionReportsOpen();
    QList<TrecDataField> RvCustomConnectionReportsGetCols();
    QStringList RvCustomConnectionReportsGetRow(int row);

private:
    // The reports of the current window kind, one after the other; closes the project at the end.
    void RvSystemPrntDocsPrint(TReportPages& output);
    void pReadList();

    TrecPrintList mList; // the asking window's list, read when the request starts
};

// The single instance, alive for the whole run.
TmodPrintData& modPrintData();

// The entry points, as the windows call them.
void pPrint();
void pPrintPreview();
void pCreatePDFFile(const QString& fileName);

#ifdef QT_WIDGETS_LIB
// Every window that prints includes this header, and with it links the printer and the preview of
// the window library, which install themselves before the program starts.
void pInstallPrintWindows();
namespace {
struct TPrintWindowsLink {
    TPrintWindowsLink() { pInstallPrintWindows(); }
};
const TPrintWindowsLink gPrintWindowsLink;
} // namespace
#endif
