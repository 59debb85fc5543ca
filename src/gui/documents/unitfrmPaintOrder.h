#pragma once
// The job's paint order: how much of each paint, primer, wallpaper and border the current document's
// work sheets need, with the waste allowance, rounded up to what a store sells; printed as a report of
// its own and exported as CSV for the supplier.

#include "unitPaintOrder.h"

#include <QDialog>

class QAction;
class QLabel;
class QToolBar;
class QTreeWidget;

class TfrmPaintOrder : public QDialog {
    Q_OBJECT
public:
    explicit TfrmPaintOrder(QWidget* parent = nullptr);

    QAction* actClose;
    QAction* actPrintPreview;
    QAction* actPrint;
    QAction* actExportCSV;
    QAction* actHelp;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormShow();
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
    bool mShown = false;
};
