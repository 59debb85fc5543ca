#pragma once
// The painter price sheet: the labour and material price of each price item. Opened from the main
// window it edits the general sheet; opened from the document editor it edits the prices saved
// with the current document.

#include "unitPainterDialog.h"

class QAction;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;
class TListEditController;

class TfrmPricePainter : public TPainterDialog {
    Q_OBJECT
public:
    explicit TfrmPricePainter(QWidget* parent = nullptr);
    ~TfrmPricePainter() override;

protected:
    void FormShow() override;

private:
    void pCreateToolBar();
    void pCreateListAndEditArea();

    void pShowFormInformation();
    void pClearEditArea();
    void pQueryPriceList();
    void pEnableSaveButton();
    void pShowToolBarButtons();
    void pEnablePrintButton();
    void lstPriceClick(QTreeWidgetItem* item);
    // Stores the item being edited; false (nothing stored) when a price field holds no number.
    bool fSavePriceItem();
    // The one place where the price list goes to the print data module.
    void pPrintPriceList(bool preview);

    QToolBar* ToolBarfrmPricePainter;
    QAction* actClose;
    QAction* actSave;
    QAction* actCancel;
    QAction* actPrintPreview;
    QAction* actPrint;
    QAction* actHelp;

    QTreeWidget* lstPrice;
    QGroupBox* gbxEditArea;
    QLineEdit* txtPriceItmDiscription;
    QLineEdit* txtLaborPrice;
    QLineEdit* txtMatPrice;
    QLabel* lblPriceItmID;
    QLabel* lblProductionRate;
    QLineEdit* txtProductionRate;
    QLabel* lblProductionRateUnit;

    TListEditController* mController;
    int mLoading = 0; // filling controls by program: their change events are not the user's
};
