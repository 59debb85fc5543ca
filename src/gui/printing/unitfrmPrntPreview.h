#pragma once
// The print preview: the pages of one request, paged through and zoomed, printable again.

#include "unitModPrintData.h"
#include "unitReportEngine.h"

#include "unitPainterDialog.h"
#include <QWidget>

class QAction;
class QScrollArea;
class QToolBar;

// The page view inside the scroll box: one page at a time, with a shadow and a margin around it.
class TRvRenderPreview : public QWidget {
    Q_OBJECT
public:
    explicit TRvRenderPreview(QWidget* parent = nullptr);

    void pSetPages(const TReportPages& pages);
    int currentPage() const { return mCurrentPage; } // from 1
    int pageCount() const { return int(mPages.size()); }
    int zoomFactor() const { return mZoomFactor; } // per cent
    int zoomStep() const { return 10; }
    int shadowDepth() const { return 2; }
    double marginPercent() const { return 5; }

    void pZoomIn();
    void pZoomOut();
    void pPreviousPage();
    void pNextPage();

signals:
    void pageChanged();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TReportPages mPages;
    int mCurrentPage = 1;
    int mZoomFactor = 100;

    double fScale() const;
    QRectF fPageRect() const;
    void pResize();
};

class TfrmPrntPreview : public TPainterDialog {
    Q_OBJECT
public:
    explicit TfrmPrntPreview(QWidget* parent = nullptr);
    ~TfrmPrntPreview() override;

    void pSetPages(const TReportPages& pages);
    // What Print prints: the request the pages were made from.
    void pSetRequest(const TrecPrintRequest& request) { mRequest = request; }

    QToolBar* ToolBarPrintPreview = nullptr;
    QScrollArea* ScrollBoxPrintPreview = nullptr;
    TRvRenderPreview* RvRenderPreview1 = nullptr;
    QObject* ActionManagerFrmPrbtPreview = nullptr;
    QAction* actClose = nullptr;
    QAction* actPrint = nullptr;
    QAction* actZoomIn = nullptr;
    QAction* actZoomOut = nullptr;
    QAction* actPreviousPage = nullptr;
    QAction* actNextPage = nullptr;

protected:
    void FormShow() override;

private slots:
    void actCloseExecute();
    void actPrintExecute();
    void actZoomInExecute();
    void actZoomOutExecute();
    void pSelectAPageToView();

private:
    void FormCreate();
    void pShowFormInformation();
    void pSetMenuButtons();

    TrecPrintRequest mRequest;
};

// Installs the default printer, this preview and the error box as the outputs of the print data
// module. The program calls it at start-up, and so does every test program that prints.
void pInstallPrintWindows();

// The preview of a request: created, shown modally (maximized) and freed again; its Print prints the
// same request.
void pShowPrintPreview(const TReportPages& pages, const QString& caption, const TrecPrintRequest& request);

// The document editors' PDF command: asks for a file name, proposing the kind and number of the
// current document, and writes the document there. Nothing happens when the user cancels.
void pExportPdfDocument(QWidget* editor);
