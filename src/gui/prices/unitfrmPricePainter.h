#pragma once
// The painter price sheet: the labour and material price of each price item. Opened from the main
// window it edits the general sheet; opened from the document editor it edits the prices saved
// with the current document.

#include <QDialog>
#include <memory>

class QAction;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;
class TPrintListLink;

class TfrmPricePainter : public QDialog {
    Q_OBJECT
public:
    explicit TfrmPricePainter(QWidget* parent = nullptr);
    ~TfrmPricePainter() override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Escape goes through the same question as closing.
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAction* makeAction(const char* name, const QString& caption, const QString& icon, const QString& hint);
    void pCreateToolBar();
    void pCreateListAndEditArea();

    void pShowFormInformation();
    void pClearEditArea();
    void pQueryPriceList();
    void pEnableSaveButton();
    void pShowToolBarButtons();
    void pEnablePrintButton();
    // The key filter of both price fields: true when the character typed into a field holding
    // fieldText is to be discarded.
    bool AllowNumDecimalOnly(const QString& fieldText, const QString& typed) const;
    void lstPriceClick(QTreeWidgetItem* item);
    // Stores the item being edited; false (nothing stored) when a price field holds no number.
    bool fSavePriceItem();
    void actCancelExecute();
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

    // Names lstPrice to the print data module while the window is open.
    std::unique_ptr<TPrintListLink> mPrintList;
    int mLoading = 0; // filling controls by program: their change events are not the user's
    bool mShown = false;
};
