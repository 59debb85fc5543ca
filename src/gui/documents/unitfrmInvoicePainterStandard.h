#pragma once
// The painting document editor: customer, kind, date, terms, taxes, notes and the work sheets of the
// current document, with its totals on screen after every change.

#include "unitPainterDialog.h"

class QAction;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QStackedWidget;
class QTabWidget;
class QToolBar;
class QTreeWidget;
struct TrecWorkSheet;

// The editions' editors share this window; each differs only where its edition offers more or less.
enum class TEditorVariant { Basic, Standard, Pro };

class TfrmInvoicePainterStandard : public TPainterDialog {
    Q_OBJECT
public:
    explicit TfrmInvoicePainterStandard(QWidget* parent = nullptr);
    TEditorVariant fVariant() const { return mVariant; }

    void pChangeData();
    // Handles the work sheet commands and every work sheet control, selected by the sender's Tag.
    void pSetWorkSheetData(QObject* sender);
    QString fIncompleteWorkSheetMessage() const;

protected:
    TfrmInvoicePainterStandard(QWidget* parent, TEditorVariant variant);

private:
    void pBuildToolBar();
    QWidget* pBuildProjectPage();
    QWidget* pBuildWorkSheetPage();
    QWidget* pBuildMultiplierPage();
    QWidget* pBuildTotalsPanel();
    void pWireWorkSheetControls();

    void FormShow() override;
    bool FormCloseQuery() override;
    bool fHasUnsavedChanges() const override;
    QString fSaveQuestion() const override;
    bool fSaveChanges() override;
    void pShowFormInformation();
    void pLoadInvoiceData();
    void pLoadCustomerInformation();
    void pLoadPaymentTerms();
    void pLoadInvNames();
    void pShowWorkSheetData();
    void pEnableWorkSheet(bool enable);
    void pWorkSheetNameList();
    void pSaveInvData();
    void pSetNonSaveData();
    void pEnableSavebtn();
    // Save's enabled state is the window's record of unsaved changes; it holds while the button is
    // hidden on the work sheet page, where a hidden action reads as disabled.
    void pSetSaveEnabled(bool enabled);
    void lstvwWorkSheetNameClick();
    void btnCompleteWorkSheetClick();
    void PageControlInvoiceChange();
    void pShowPage(int page);
    void pDelete();
    void pAddCustomer();
    void pEditSavedPrices();
    void pSetPageActionsVisible(bool projectPage);
    void pMark(QWidget* label, const QString& text, bool required);
    QString fKindAndNumber() const;
    // Pro: an invoice is either paid in full or recurring, never both.
    void pSetPaidInFullAndRecurring();
    QGroupBox* pBuildPrintInformationGroup(QWidget* parent);
    QGroupBox* pBuildAddWorkSheetTotalsGroup(QWidget* parent);
    QGroupBox* pBuildPaintNeededGroup(QWidget* parent);
    void pShowWorkSheetPaint(const TrecWorkSheet* sheet);
    bool fIsPro() const { return mVariant == TEditorVariant::Pro; }
    bool fIsBasic() const { return mVariant == TEditorVariant::Basic; }

    const TEditorVariant mVariant;

public:
    // Actions, by their names.
    QAction* actClose;
    QAction* actSave;
    QAction* actDelete;
    QAction* actPDF;
    QAction* actPrintPreview;
    QAction* actPrint;
    QAction* actHelp;
    QAction* actTaxOption1;
    QAction* actTaxOption2;
    QAction* actTaxOption3;
    QAction* actTaxExempt;
    QAction* actPaidDeposit;
    QAction* actEditPrices;
    QAction* actAddSignatureLine;
    QAction* actPrintContract;
    QAction* actPrintWarranty;
    QAction* actAddInvoiceNotes;
    QAction* actAddCustomer;
    QAction* actAddPriceItem;
    QAction* actAddWorkSheet;
    QAction* actRemoveWorkSheet;
    QAction* actPaintOrder;

private:
    QToolBar* ToolBarInvoice;
    QList<QAction*> mPageZeroSeparators;
    QStackedWidget* PageControlInvoice;

    // Page 0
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

    // Page 1
    QGroupBox* GroupBoxWorkSheet;
    QLineEdit* txtAreaName;
    QGroupBox* RadioGroupInteriorExterior;
    QButtonGroup* grpInteriorExterior;
    QGroupBox* RadioGroupAreaWorkOn;
    QButtonGroup* grpAreaWorkOn;
    QGroupBox* GroupBoxDimensions;
    QGroupBox* GroupBoxMultiplier = nullptr;         // Pro: on the work sheet page
    QGroupBox* GroupBoxAddWorkSheetTotals = nullptr; // Basic: the typed labour and material amounts
    QLabel* lblAreaLength;
    QLabel* lblAreaWidth;
    QLabel* lblAreaHeight;
    QSpinBox* SpinEditAreaLength;
    QSpinBox* SpinEditAreaWidth;
    QSpinBox* SpinEditAreaHeight;
    QLabel* lblAreaSQFTTotal;
    QLineEdit* txtAreaSQFTTotal;
    QLabel* lblAreaTotal;
    QLineEdit* txtAreaTotal;
    QGroupBox* GroupBoxPaintNeeded = nullptr; // not in Basic, whose sheets have no dimensions
    QPlainTextEdit* txtWorkSheetPaint = nullptr;
    QPushButton* btnRemoveWorkSheet;
    QPushButton* btnCompleteWorkSheet;
    QTabWidget* PageControlWorkSheet;
    QLabel* lblAreaWorkNeeded;
    QSpinBox* SpinEditNumOfPaintCoats;
    QSpinBox* SpinEditNumOfTrimCoats;
    QComboBox* cmbxPrime;
    QCheckBox* ckbxWash;
    QCheckBox* ckbxSand;
    QCheckBox* ckbxCaulk;
    QCheckBox* ckbxMask;
    QSpinBox* SpinEditNumOfDoors;
    QSpinBox* SpinEditNumOfDoorFrameTrim;
    QSpinBox* SpinEditNumOfWindowFrameTrim;
    QLabel* lblNumOfClosets;
    QSpinBox* SpinEditNumOfClosets;
    QCheckBox* ckbxHangWallpaper;
    QCheckBox* ckbxRemoveWallpaper;
    QCheckBox* ckbxHangBoarder;
    QCheckBox* ckbxRemoveBoarder;
    QLineEdit* txtExtraChargesName;
    QLineEdit* txtExtraChargesLabor;
    QLineEdit* txtExtraChargesMaterial;
    QPlainTextEdit* txtAreaNotes;
    QSpinBox* SpinEditAreaMultiplier;

    // Totals, always visible
    QLabel* lblPaidAndDeposit;
    QLineEdit* txtPaidAndDeposit;
    QLineEdit* txtInvoiceSubTotal;
    QLineEdit* txtInvoiceTaxTotal;
    QLabel* lblDiscountTotal;
    QLineEdit* txtInvoiceDiscount;
    QLabel* lblTotal;
    QLineEdit* txtInvoiceTotal;
    QLabel* lblRequiredDataLine;

    int mBusy = 0; // a totals pass or a load is running: change events are not the user's
    bool bSaveEnabled = false;
    bool bTaxRatesUpdated = false;
    bool bWorkSheetComplete = false;
    bool bAreaWorkNeeded = false;
    bool bDimensionsNeeded = false;
    int iWorkSheetIndex = 0;
    int mShowingSheet = 0; // controls are being filled from the sheet
    bool bDeleted = false;
};
