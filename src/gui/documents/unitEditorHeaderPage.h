#pragma once
// The document editor's first page, "Project Information": the customer with terms, PO and taxes,
// the document's kind, date, title, notes and foot note (and in Pro its discount, recurring mark and
// print options), and the list of its work sheets.

#include "unitEditorRules.h"

#include <QList>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTreeWidget;
class QWidget;
struct TEditorActions;

struct TEditorHeaderPage {
    // Builds the page; its buttons and check boxes run the window's actions.
    TEditorHeaderPage(const TEditorActions& actions, TEditorVariant variant);

    void pShowHints();
    // Whether the date picker holds a date, rather than a blank form's "no date yet".
    bool fDated() const;
    // The date picker shows the document's date: today for a new one, "no date yet" for a blank form.
    void pShowDate(const QString& documentDate);
    // Index 0 hides and empties the foot note; 1 to 3 show the company's foot note of that number.
    void pShowFootNote(int index);
    // One row a sheet: its name, square feet and total; an unnamed sheet by its position, at 0.
    void pShowWorkSheets(const QList<TrecWorkSheet>& sheets);

    QWidget* page;
    QPushButton* btnAddCustomer;
    QPlainTextEdit* txtCustInformation;
    QComboBox* cmbPaymentTerms;
    QLineEdit* txtCustPO;
    QPushButton* btnPaidDeposit;
    QCheckBox* ckbxTaxExempt;
    QLineEdit* txtcustTaxExemptNumber;
    QCheckBox* ckbxTaxOption1;
    QCheckBox* ckbxTaxOption2;
    QCheckBox* ckbxTaxOption3;
    QSpinBox* SpinEditCustDiscount = nullptr;      // Pro
    QCheckBox* ckbxRecurring = nullptr;            // Pro
    QGroupBox* GroupBoxPrintInformation = nullptr; // Pro
    QCheckBox* ckbxAddSignatureLine = nullptr;
    QCheckBox* ckbxAddContract = nullptr;
    QCheckBox* ckbxAddWarranty = nullptr;
    QComboBox* cmbInvoiceType;
    QLabel* lblInvoiceDate;
    QDateEdit* dateTimePickerInvoice;
    QLabel* lblInvoiceInfo;
    QPushButton* btnAddNotes;
    QComboBox* cmbFootNotes;
    QPlainTextEdit* txtInvoiceFootNotes;
    QLabel* lblAddNewWorkSheet;
    QPushButton* btnAddWorkSheet;
    QTreeWidget* lstvwWorkSheetName;

private:
    QGroupBox* pBuildCustomerGroup(const TEditorActions& actions, bool pro);
    QGroupBox* pBuildInvoiceGroup(const TEditorActions& actions, bool pro);
    QGroupBox* pBuildPrintInformationGroup(const TEditorActions& actions, QWidget* parent);
    QGroupBox* pBuildWorkSheetGroup(const TEditorActions& actions);
};
