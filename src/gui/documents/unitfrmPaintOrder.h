#pragma once
// The job's paint order: how much of each paint, primer, wallpaper and border the current document's
// work sheets need, with the waste allowance, rounded up to what a store sells; printed as a report of
// its own and exported as CSV for the supplier.

#include "unitPaintOrder.h"

#include "unitPainterDialog.h"

class QAction;
class QLabel;
class QToolBar;
class QTreeWidget;

class TfrmPaintOrder : public TPainterDialog {
    Q_OBJECT
public:
    explicit TfrmPaintOrder(QWidget* parent = nullptr);

    QAction* actClose;
    QAction* actPrintPreview;
    QAction* actPrint;
    QAction* actExportCSV;
    QAction* actHelp;

private:
    void FormShow() override;
    void pPrintPaintOrder(bool preview);
    void pExportCsv();

    QToolBar* ToolBarPaintOrder;
    QLabel* lblPaintOrderDocument;
    QLabel* lblPaintOrderCustomer;
    QTreeWidget* lstvwPaintOrder;
    QLabel* lblNothingToOrder;
    QLabel* lblPaintOrderSettings;
    QLabel* lblPaintOrderNote;

    QList<TrecPaintOrderRow> mRows;
};
