#pragma once
// The painting document editor: customer, kind, date, terms, taxes, notes and the work sheets of the
// current document, with its totals on screen after every change. The window runs the steps; its
// parts build and show the pages (unitEditorHeaderPage, unitEditorSheetPage, unitEditorTotalsPanel),
// map the sheet page's controls to the sheet (unitEditorWorkSheetPanel), hold the paid and deposit
// handling (unitEditorPaidDeposit), and the rules that need no window decide (unitEditorRules).

#include "unitEditorRules.h"
#include "unitPainterDialog.h"

#include <memory>

class QStackedWidget;
class TEditorPaidDeposit;
class TWorkSheetPanel;
struct TEditorActions;
struct TEditorHeaderPage;
struct TEditorJobPanel;
struct TEditorSheetPage;
struct TEditorTotalsPanel;

class TfrmInvoicePainterStandard : public TPainterDialog {
    Q_OBJECT
public:
    explicit TfrmInvoicePainterStandard(QWidget* parent = nullptr);
    ~TfrmInvoicePainterStandard() override;
    TEditorVariant fVariant() const { return mVariant; }

    void pChangeData();
    // Handles the work sheet commands and every work sheet control, selected by the sender's Tag.
    void pSetWorkSheetData(QObject* sender);
    QString fIncompleteWorkSheetMessage() const;

protected:
    TfrmInvoicePainterStandard(QWidget* parent, TEditorVariant variant);

private:
    void pWireCommands();
    void pWireControls();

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
    void pSetSheetColoursData();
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
    // Add and Remove; false when nothing is left to show.
    bool fAddWorkSheet();
    bool fRemoveWorkSheet();
    void pDelete();
    void pSendByEmail();
    void pAddCustomer();
    void pEditPaidAndDeposit();
    void pEditSavedPrices();
    // Pro: the change orders of a job.
    void pCreateChangeOrder();
    void pLinkToJob();
    void pAnswerChangeOrder(bool approved);
    void pShowJob();
    void pShowJobCommands();
    // The window shows the current document afresh, as when it opened.
    void pShowCurrentDocument();
    QString fKindAndNumber() const;
    // The header as the controls hold it, and the taxes shown as they count.
    void pTakeHeaderControls();
    // What the rules decide from: the page, the document and the sheet being edited.
    TrecEditorState fEditorState() const;
    void pShowRequiredMarks(const TrecEditorState& state, const TrecRequiredMarks& marks);
    // Pro: an invoice is either paid in full or recurring, never both.
    void pSetPaidInFullAndRecurring();
    bool fHasSheet() const;
    bool fIsPro() const { return mVariant == TEditorVariant::Pro; }
    bool fIsBasic() const { return mVariant == TEditorVariant::Basic; }

    const TEditorVariant mVariant;
    // The window's parts; the panel goes first, before the pages it works on.
    std::unique_ptr<TEditorActions> mActions;
    QStackedWidget* PageControlInvoice = nullptr;
    std::unique_ptr<TEditorHeaderPage> mHeader;
    std::unique_ptr<TEditorSheetPage> mSheet;
    std::unique_ptr<TEditorTotalsPanel> mTotals;
    std::unique_ptr<TEditorPaidDeposit> mPaidDeposit;
    std::unique_ptr<TWorkSheetPanel> mSheetPanel;
    std::unique_ptr<TEditorJobPanel> mJob; // Pro

    int mBusy = 0; // a totals pass or a load is running: change events are not the user's
    bool bSaveEnabled = false;
    bool bTaxRatesUpdated = false;
    bool bWorkSheetComplete = false;
    bool bAreaWorkNeeded = false;
    bool bDimensionsNeeded = false;
    int iWorkSheetIndex = 0;
    bool bDeleted = false;
};
