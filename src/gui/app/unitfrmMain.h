#pragma once
// The main window: the commands of the program in menus and a tool bar, and the recurring group.

#include <QMainWindow>

class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QToolBar;
class THomePanel;

class TfrmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit TfrmMain(QWidget* parent = nullptr);

    QAction* actExit;
    QAction* actNewInvoice;
    QAction* actManualInvoice;
    QAction* actInvoiceMaintenance;
    QAction* actCompanyMaintenance;
    QAction* actCustomerMaintenance;
    QAction* actPriceSheet;
    QAction* actReport;
    QAction* actPaymentsReport;
    QAction* actJobCostReport;
    QAction* actBackupCompanyData;
    QAction* actRestoreCompanyData;
    QAction* actAutomaticBackup; // checkable: a dated copy of the database at every close
    QAction* actCompanyServer;   // where the company is kept: a server or this computer's file
    QAction* actContractWriter;
    QAction* actWarrantyWriter;
    QAction* actShowHidePlanner;
    QAction* actUpdate;
    QAction* actHelp;
    QAction* actAbout;
    QAction* actBackupRestore;
    QAction* actPrint;
    QAction* actPrintPreview;

    // Enables Print Recurring by the saved recurring invoices and shows the last printing date.
    void pRefreshRecurring();
    // After a window closed: the recurring group and the home view show what holds now.
    void pRefreshAfterWindow();
    // The home view; null in the edition without it.
    THomePanel* homePanel() const { return PanelHome; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QAction* makeAction(const char* name, const QString& caption, const QString& icon);
    void pCreateMenusAndToolBar();
    void pCreateCentralArea();
    void pShowFormInformation();
    void pFormPreSetData();
    void pHideEditionFeatures();

    QMenu* mnuFile;
    QMenu* mnuInvoice;
    QMenu* mnuMaintenance;
    QMenu* submnuBackupRestore;
    QMenu* mnuPlanner;
    QMenu* mnuHelp;
    QToolBar* ToolBarfrmMain;
    QGroupBox* GroupBoxRecurring;
    QLabel* lblRecurringLastPrinted;
    QPushButton* btnPrintRecurring;
    THomePanel* PanelHome = nullptr;
    bool mShownOnce = false;
};
