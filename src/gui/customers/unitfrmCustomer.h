#pragma once
// The customer maintenance window: lists and searches the customer list, adds, edits and deletes
// customers and prints the list. Opened while the document editor is open, a click on a customer
// chooses that customer for the current document instead of editing it.

#include "unitCustomerData.h"

#include "unitPainterDialog.h"

class QAction;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QSpinBox;
class QStackedWidget;
class QToolBar;
class TListEditController;
class QTreeWidget;
class QTreeWidgetItem;

class TfrmCustomer : public TPainterDialog {
    Q_OBJECT
public:
    explicit TfrmCustomer(QWidget* parent = nullptr);
    ~TfrmCustomer() override;

    // Save is enabled while the customer has a first name, a last name or a company name.
    void pEnableSavebtn();
    // Print and the search controls follow the page, the list and the search mode.
    void pEnablePrintButton();

protected:
    void FormShow() override;
    bool FormCloseQuery() override;

private:
    void pCreateToolBar();
    void pCreateListPage();
    void pCreateEditPage();
    QLineEdit* makeField(const char* name, int maxLength);
    // Places tax exempt, payment terms and notes in the right-hand column from the given row on.
    void pPlaceTaxTermsAndNotes(int firstRow);

    void pShowFormInformation();
    void pHideEditionFields();
    void pClearEditArea();
    void pClearEditFields(); // the customer fields only, not the search
    void pShowCustomerList();
    void pQueryCustomerList();
    bool fStoreCustomer();
    void pFillEditArea(const TrecCustomer& customer);
    // The colours of the customer's saved jobs, newest first (Standard and Pro, which keep documents).
    void pShowCustomerColours(const TrecCustomer& customer);
    TrecCustomer fCustomerFromEditArea() const;
    void pChooseCustomer();
    // The one place where the customer list goes to the print data module.
    void pPrintCustomerList(bool preview);

    void cmboCustSearchChange();
    void txtCustSearchChange();
    void lstvCustomersClick(QTreeWidgetItem* item);
    void txtCustNotesChange();
    void actNewCustomerExecute();
    void actDeleteExecute();

    QToolBar* ToolBarfrmCustomer;
    QAction* actClose;
    QAction* actNewCustomer;
    QAction* actSave;
    QAction* actCancel;
    QAction* actDelete;
    QAction* actPrintPreview;
    QAction* actPrint;
    QAction* actHelp;

    QStackedWidget* pgctrlCustomer;
    QWidget* tbsheetListArea;
    QWidget* tbsheetEditArea;

    QComboBox* cmboCustSearch;
    QLineEdit* txtCustSearch;
    QTreeWidget* lstvCustomers;

    QGroupBox* gbxCustomer;
    QGroupBox* gbxCustomerColours = nullptr;
    QTreeWidget* lstvCustomerColours = nullptr;
    QGridLayout* mEditGrid;
    QLineEdit* txtCustId;
    QLineEdit* txtCustCmpnyName;
    QLineEdit* txtCustFrstName;
    QLineEdit* txtCustLstName;
    QLineEdit* txtCustAddress;
    QLineEdit* txtCustCity;
    QLineEdit* txtCustState;
    QLineEdit* txtCustZipCode;
    QLineEdit* txtCustMainPhone;
    QLineEdit* txtCustEmail;
    QLineEdit* txtCustExtraPhone1;
    QLineEdit* txtCustExtraPhone1Name;
    QLineEdit* txtCustExtraPhone2;
    QLineEdit* txtCustExtraPhone2Name;
    QSpinBox* SpinEditCustDiscount;
    QCheckBox* ckbxTaxExempt;
    QLineEdit* txtCustTaxExemptNumber;
    QComboBox* cmbPaymentTerms;
    QPlainTextEdit* txtCustNotes;
    QLabel* lblCustExtraPhone1;
    QLabel* lblCustExtraPhone1Name;
    QLabel* lblCustExtraPhone2;
    QLabel* lblCustExtraPhone2Name;
    QLabel* lblCustomerDiscount;
    QLabel* lblCustTaxExemptNumber;
    QLabel* lblPaymentTerms;
    QLabel* lblCustNotes;

    // The customer as it was loaded, so that a stored text longer than its field (written by an
    // older version, for example) is saved back whole when the user did not change it.
    TrecCustomer mLoaded;
    TListEditController* mController;
    int mLoading = 0; // filling controls by program: their change events are not the user's
};
