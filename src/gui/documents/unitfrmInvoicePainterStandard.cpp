/*
 * One editor class serves the Standard, Pro and Basic editions, chosen by TEditorVariant. The
 * constructor assembles it from helper objects: actions, header page, sheet page, totals panel,
 * paid and deposit, work sheet panel, and a job panel for Pro only. The document lives in
 * gInvHeader and in the list of work sheets with the current index iWorkSheetIndex. Every user
 * change ends in pChangeData, which copies the header controls into gInvHeader, recalculates the
 * totals, derives the required marks and the enabled commands, and shows the figures. pChangeData
 * also sets Save, so after each load Save is reset to bTaxRatesUpdated. The mBusy guard keeps
 * pChangeData from running while controls are being filled, and from running inside itself.
 */
#include "unitfrmInvoicePainterStandard.h"

#include "unitJobHours.h"

#include "unitAppInfo.h"
#include "unitChangeOrders.h"
#include "unitClock.h"
#include "unitColourSchedule.h"
#include "unitCommandGuard.h"
#include "unitCompanyData.h"
#include "unitDataEncoding.h"
#include "unitEditorActions.h"
#include "unitEditorColourPage.h"
#include "unitEditorControls.h"
#include "unitEditorHeaderPage.h"
#include "unitEditorJobPanel.h"
#include "unitEditorPaidDeposit.h"
#include "unitEditorSheetPage.h"
#include "unitEditorTotalsPanel.h"
#include "unitEditorWorkSheetPanel.h"
#include "unitInvoice.h"
#include "unitLoadingGuard.h"
#include "unitModPrintData.h"
#include "unitPainterData.h"
#include "unitRecords.h"
#include "unitSendEmail.h"
#include "unitShowForms.h"
#include "unitShowMessageBox.h"
#include "unitTaxAndTotals.h"
#include "unitVariables.h"
#include "unitWindowKit.h"
#include "unitfrmPrntPreview.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <optional>

TfrmInvoicePainterStandard::TfrmInvoicePainterStandard(QWidget* parent)
    : TfrmInvoicePainterStandard(parent, TEditorVariant::Standard) {}

// Each edition's window gets its own object name, matching the class names of the two derived
// editors.
TfrmInvoicePainterStandard::TfrmInvoicePainterStandard(QWidget* parent, TEditorVariant variant)
    : TPainterDialog(parent), mVariant(variant) {
    switch (variant) {
    case TEditorVariant::Pro:
        setObjectName(QStringLiteral("TfrmInvoicePainter"));
        break;
    case TEditorVariant::Basic:
        setObjectName(QStringLiteral("TfrmInvoicePainterBasic"));
        break;
    case TEditorVariant::Standard:
        setObjectName(QStringLiteral("TfrmInvoicePainterStandard"));
        break;
    }
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    setSizeGripEnabled(true);
    mActions = std::make_unique<TEditorActions>(this, variant);

    PageControlInvoice = new QStackedWidget(this);
    PageControlInvoice->setObjectName(QStringLiteral("PageControlInvoice"));
    mHeader = std::make_unique<TEditorHeaderPage>(*mActions, variant);
    PageControlInvoice->addWidget(mHeader->page);
    // Only Pro gets the job panel, placed in row 2 of the header grid across two columns. mJob
    // stays empty otherwise, and each job method checks it first.
    if (variant == TEditorVariant::Pro) {
        mJob = std::make_unique<TEditorJobPanel>(mHeader->page, mActions->actCreateChangeOrder,
                                                 mActions->actLinkToJob, mActions->actApproveChangeOrder,
                                                 mActions->actDeclineChangeOrder);
        static_cast<QGridLayout*>(mHeader->page->layout())->addWidget(mJob->group, 2, 0, 1, 2);
    }
    mSheet = std::make_unique<TEditorSheetPage>(*mActions, variant);
    PageControlInvoice->addWidget(mSheet->page);
    // The stack holds the header page at index 0, the sheet page at index 1 and a hidden page at
    // index 2; fEditorState takes index 1 to mean the sheet page.
    PageControlInvoice->addWidget(mSheet->fBuildHiddenPage());

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 6);
    layout->addWidget(mActions->ToolBarInvoice);
    auto* body = new QVBoxLayout;
    body->setContentsMargins(10, 6, 10, 0);
    body->addWidget(PageControlInvoice, 1);
    mTotals = std::make_unique<TEditorTotalsPanel>(this);
    body->addWidget(mTotals->panel);
    layout->addLayout(body, 1);

    mPaidDeposit =
        std::make_unique<TEditorPaidDeposit>(mActions->actPaidDeposit, mHeader->btnPaidDeposit,
                                             mTotals->lblPaidAndDeposit, mTotals->txtPaidAndDeposit);
    // The panel gets a reference to mBusy, so it does not report changes while the editor is
    // loading or running a totals pass. It has no Qt parent; the unique_ptr owns it.
    mSheetPanel = std::make_unique<TWorkSheetPanel>(*mSheet, mBusy, nullptr);
    // The wiring comes last because it reaches into every part built above.
    pWireCommands();
    pWireControls();
    pNoDefaultButtons(this);
    resize(980, 700);
}

TfrmInvoicePainterStandard::~TfrmInvoicePainterStandard() = default;

void TfrmInvoicePainterStandard::pWireCommands() {
    const TEditorActions& a = *mActions;
    // These print options only set flags in gInvHeader through pSetNonSaveData, without a totals
    // pass, so toggling them does not enable Save.
    for (QAction* option : {a.actAddSignatureLine, a.actPrintContract, a.actPrintWarranty})
        connect(option, &QAction::toggled, this, fCommand([this] { pSetNonSaveData(); }));
    connect(a.actClose, &QAction::triggered, this, &QWidget::close);
    connect(a.actSave, &QAction::triggered, this, fCommand([this] { pSaveInvData(); }));
    connect(a.actDelete, &QAction::triggered, this, fCommand([this] { pDelete(); }));
    connect(a.actPDF, &QAction::triggered, this, fCommand([this] { pExportPdfDocument(this); }));
    connect(a.actSendEmail, &QAction::triggered, this, fCommand([this] { pSendByEmail(); }));
    connect(a.actPrint, &QAction::triggered, this, fCommand([] { pPrint(); }));
    connect(a.actPrintPreview, &QAction::triggered, this, fCommand([] { pPrintPreview(); }));
    connect(a.actPaidDeposit, &QAction::triggered, this, fCommand([this] { pEditPaidAndDeposit(); }));
    // The notes dialog sets gChangesMade only on OK; only then is the document recalculated.
    connect(a.actAddInvoiceNotes, &QAction::triggered, this, fCommand([this] {
                pShowInvoiceNotes();
                if (gChangesMade)
                    pChangeData();
            }));
    connect(a.actAddCustomer, &QAction::triggered, this, fCommand([this] { pAddCustomer(); }));
    connect(a.actAddPriceItem, &QAction::triggered, this, fCommand([this] {
                pShowPriceSheet();
                if (gChangesMade)
                    pChangeData();
            }));
    connect(a.actEditPrices, &QAction::triggered, this, fCommand([this] { pEditSavedPrices(); }));
    connect(a.actPaintOrder, &QAction::triggered, this, fCommand([] { pShowPaintOrder(); }));
    connect(a.actJobCosting, &QAction::triggered, this, fCommand([] { pShowJobCosting(); }));
    connect(a.actPlanJob, &QAction::triggered, this, fCommand([] { pProposeJobActivity(); }));
    // Add and remove pass their own action as the sender; pSetWorkSheetData tells them apart
    // through fEditorTag, treating tag 1 as adding and tag 2 as removing.
    connect(a.actAddWorkSheet, &QAction::triggered, this,
            fCommand([this] { pSetWorkSheetData(mActions->actAddWorkSheet); }));
    connect(a.actRemoveWorkSheet, &QAction::triggered, this,
            fCommand([this] { pSetWorkSheetData(mActions->actRemoveWorkSheet); }));
    connect(a.actCreateChangeOrder, &QAction::triggered, this, fCommand([this] { pCreateChangeOrder(); }));
    connect(a.actLinkToJob, &QAction::triggered, this, fCommand([this] { pLinkToJob(); }));
    connect(a.actApproveChangeOrder, &QAction::triggered, this,
            fCommand([this] { pAnswerChangeOrder(true); }));
    connect(a.actDeclineChangeOrder, &QAction::triggered, this,
            fCommand([this] { pAnswerChangeOrder(false); }));
    connect(mSheet->btnCompleteWorkSheet, &QPushButton::clicked, this,
            fCommand([this] { btnCompleteWorkSheetClick(); }));
}

void TfrmInvoicePainterStandard::pWireControls() {
    const TEditorHeaderPage& h = *mHeader;
    // One handler serves every header control: any edit runs a full pChangeData.
    const auto changed = fCommand([this] { pEnableSavebtn(); });
    // The discount spin box and the recurring box exist only in some editions, so they are wired
    // only when present.
    if (h.SpinEditCustDiscount)
        connect(h.SpinEditCustDiscount, &QSpinBox::valueChanged, this, changed);
    if (h.ckbxRecurring)
        connect(h.ckbxRecurring, &QCheckBox::toggled, this, changed);
    connect(h.lstvwWorkSheetName, &QTreeWidget::itemClicked, this,
            fCommand([this] { lstvwWorkSheetNameClick(); }));
    connect(h.lstvwWorkSheetName, &QTreeWidget::itemActivated, this,
            fCommand([this] { lstvwWorkSheetNameClick(); }));
    for (QComboBox* combo : {h.cmbPaymentTerms, h.cmbFootNotes, h.cmbInvoiceType})
        connect(combo, &QComboBox::currentTextChanged, this, changed);
    for (QLineEdit* edit : {h.txtCustPO, h.txtcustTaxExemptNumber})
        connect(edit, &QLineEdit::textChanged, this, changed);
    connect(h.dateTimePickerInvoice, &QDateEdit::dateChanged, this, changed);
    const TEditorActions& a = *mActions;
    for (QAction* tax : {a.actTaxOption1, a.actTaxOption2, a.actTaxOption3, a.actTaxExempt})
        connect(tax, &QAction::toggled, this, changed);
    // The sheet panel reports which control the user changed; pSetWorkSheetData writes it into the
    // current sheet through the panel.
    connect(mSheetPanel.get(), &TWorkSheetPanel::valueChanged, this,
            fCommand([this](QObject* control) { pSetWorkSheetData(control); }));
    // The colour page is optional; its changes are stored beside the sheet, and its print button
    // prints the colour schedule without a preview.
    if (mSheet->colours) {
        connect(mSheet->colours, &TEditorColourPage::changed, this,
                fCommand([this] { pSetSheetColoursData(); }));
        connect(mSheet->colours->btnPrintColourSchedule, &QPushButton::clicked, this, fCommand([] {
                    pPrint(TrecPrintRequest{wkColourSchedule, {}, false});
                }));
    }
}

// ---------------------------------------------------------------------------------------------

void TfrmInvoicePainterStandard::FormShow() {
    // Starts on the header page. The document is loaded, the sheet shown and the totals computed,
    // and only then is Save reset: pChangeData enables Save by its rules, and a freshly loaded
    // document has nothing to save unless the tax rates were just updated.
    PageControlInvoice->setCurrentIndex(0);
    mSheet->pHideWhatTheEditionLacks();
    if (fIsBasic())
        mTotals->pHideDiscount();
    pShowFormInformation();
    pLoadInvoiceData();
    pShowWorkSheetData();
    pChangeData();
    pSetSaveEnabled(bTaxRatesUpdated);
    iWorkSheetIndex = 0;
    // The sheet controls work only when the document has at least one sheet.
    pEnableWorkSheet(!lstvwInvoiceData.isEmpty());
    mActions->actPrintPreview->setVisible(fIsPro());
}

// The company's tax rates are indexed 1 to 3 and the actions 0 to 2. A tax with a rate of zero
// keeps its default text and is disabled.
void TfrmInvoicePainterStandard::pShowFormInformation() {
    QAction* taxOptions[] = {mActions->actTaxOption1, mActions->actTaxOption2, mActions->actTaxOption3};
    for (int n = 1; n <= 3; ++n) {
        if (gCmpnyInvData.gTaxRates[n] > 0)
            taxOptions[n - 1]->setText(gCmpnyInvData.gTaxNames[n]);
        else
            taxOptions[n - 1]->setEnabled(false);
    }
    mActions->pShowHints();
    mHeader->pShowHints();
    mSheet->pShowHints();
}

// All filling runs under the busy guard, so each control set here does not start its own
// pChangeData.
void TfrmInvoicePainterStandard::pLoadInvoiceData() {
    TLoading busy(mBusy);
    TEditorHeaderPage& h = *mHeader;
    const TEditorActions& a = *mActions;

    mSheetPanel->pLoadChoices();
    pLoadInvNames();
    h.pShowDate(gInvHeader.strInvDate);
    pLoadCustomerInformation();
    pLoadPaymentTerms();
    h.cmbPaymentTerms->setEditText(gInvHeader.strCustPymntTerms);
    h.txtcustTaxExemptNumber->setText(gInvHeader.strCustTaxExemptNum);
    h.txtCustPO->setText(gInvHeader.strCustPONumber);
    // The stored footnote choice is clamped to the four entries, so 7 shows as entry 3 and -1 as
    // entry 0.
    h.cmbFootNotes->setCurrentIndex(qBound(0, gInvHeader.intInvFootNotes, 3));
    a.actTaxExempt->setChecked(gInvHeader.strCustTaxExempt);
    a.actTaxOption1->setChecked(gInvHeader.strUseTax1);
    a.actTaxOption2->setChecked(gInvHeader.strUseTax2);
    a.actTaxOption3->setChecked(gInvHeader.strUseTax3);
    if (h.ckbxRecurring)
        h.ckbxRecurring->setChecked(gInvHeader.strRecurring);

    // The saved rates are compared exactly with the company's current ones. If any differs and the
    // user answers Yes, the document takes all three, and bTaxRatesUpdated keeps Save enabled
    // after the load. The question comes on every load, including the reload after saving.
    bTaxRatesUpdated = false;
    const double documentRates[] = {gInvHeader.dbTaxRate1, gInvHeader.dbTaxRate2, gInvHeader.dbTaxRate3};
    bool differ = false;
    for (int n = 1; n <= 3; ++n)
        differ = differ || documentRates[n - 1] != gCmpnyInvData.gTaxRates[n];
    if (differ &&
        fYesNoMessage(QStringLiteral("Saved Tax Rates for ") + fKindAndNumber() +
                      QStringLiteral(" are different than current Tax Rates, ") +
                      QStringLiteral("Do you want to update to current Tax Rates?")) == QMessageBox::Yes) {
        gInvHeader.dbTaxRate1 = gCmpnyInvData.gTaxRates[1];
        gInvHeader.dbTaxRate2 = gCmpnyInvData.gTaxRates[2];
        gInvHeader.dbTaxRate3 = gCmpnyInvData.gTaxRates[3];
        bTaxRatesUpdated = true;
    }
    // Deleting and editing saved prices need a stored document.
    a.actDelete->setEnabled(!gNewDocument);
    a.actEditPrices->setEnabled(!gNewDocument);
    // Pro: the field for an original number is emptied, and the link's approval date is shown.
    if (mJob) {
        mJob->txtOriginalNumber->clear();
        mJob->pShowApprovalDate(gChangeOrderLink);
    }
}

// Only non-empty lines are kept; for example, no company but a name and an address gives two
// lines. Customer notes follow after a blank line and a heading. An empty result means no
// customer, which fEditorState and fAddWorkSheet both test.
void TfrmInvoicePainterStandard::pLoadCustomerInformation() {
    const TEditorHeaderPage& h = *mHeader;
    QStringList lines;
    for (const QString& line :
         {gInvHeader.strCustCmpnyName, gInvHeader.strCustFullName, gInvHeader.strCustAddress,
          gInvHeader.strCustCtyStZp, gInvHeader.strCustMainPhone, gInvHeader.strCustExtraPhone1,
          gInvHeader.strCustExtraPhone2})
        if (!line.isEmpty())
            lines << line;
    if (!gInvHeader.strCustNotes.isEmpty())
        lines << QString() << QStringLiteral("Notes ( Not Printed ):") << gInvHeader.strCustNotes;
    h.txtCustInformation->setPlainText(lines.join(QLatin1Char('\n')));
    h.txtCustInformation->moveCursor(QTextCursor::Start);
    // The customer's payment terms replace the current ones only when the customer has some.
    if (!gInvHeader.strCustPymntTerms.isEmpty())
        h.cmbPaymentTerms->setEditText(gInvHeader.strCustPymntTerms);
    h.txtcustTaxExemptNumber->setText(gInvHeader.strCustTaxExemptNum);
    mActions->actTaxExempt->setChecked(gInvHeader.strCustTaxExempt);
    if (h.SpinEditCustDiscount)
        h.SpinEditCustDiscount->setValue(gInvHeader.intCustDiscountPercent);
}

// The typed text is kept across the refill. The company's terms, indexed 1 to 10, are offered only
// where not empty.
void TfrmInvoicePainterStandard::pLoadPaymentTerms() {
    QComboBox* terms = mHeader->cmbPaymentTerms;
    const QString text = terms->currentText();
    terms->clear();
    for (int i = 1; i <= 10; ++i)
        if (!gCmpnyInvData.gPaymentTerms[i].isEmpty())
            terms->addItem(gCmpnyInvData.gPaymentTerms[i]);
    terms->setEditText(text);
}

// Offers the document kinds that fLoadInvNames returns, selects the first, and enables the box
// only if that result allows it.
void TfrmInvoicePainterStandard::pLoadInvNames() {
    const TrecInvNameChoices choices = fLoadInvNames();
    QComboBox* kinds = mHeader->cmbInvoiceType;
    kinds->clear();
    kinds->addItems(choices.names);
    kinds->setCurrentIndex(0);
    kinds->setEnabled(choices.enabled);
}

QString TfrmInvoicePainterStandard::fKindAndNumber() const {
    return gInvHeader.strInvName + QLatin1Char(' ') + QString::number(gInvHeader.intInvNumber);
}

// False when iWorkSheetIndex is -1, as it is after the last sheet has been removed, and for any
// index past the end.
bool TfrmInvoicePainterStandard::fHasSheet() const {
    return iWorkSheetIndex >= 0 && iWorkSheetIndex < lstvwInvoiceData.size();
}

// ---------------------------------------------------------------------------------------------
// The change handler: the header from the controls, the totals, then what the rules make of them.

void TfrmInvoicePainterStandard::pChangeData() {
    // Returning while busy also covers the guard set just below, so the tax and recurring controls
    // this pass sets do not start it again.
    if (mBusy)
        return;
    TLoading busy(mBusy);

    // The header is taken first, so the totals use the current controls. The paid and recurring
    // rule applies to Pro only.
    pTakeHeaderControls();
    mPaidDeposit->pShowCaptionsFor(gInvHeader.strInvName);
    pCalculateTotals();
    if (fIsPro())
        pSetPaidInFullAndRecurring();

    // The marks are kept in the b-flags because the sheet list click, the close question and the
    // incomplete-sheet message read them later.
    const TrecEditorState state = fEditorState();
    const TrecRequiredMarks marks = fRequiredMarks(state);
    bDimensionsNeeded = marks.dimensionsNeeded;
    bAreaWorkNeeded = marks.areaWorkNeeded;
    bWorkSheetComplete = marks.sheetComplete;
    pShowRequiredMarks(state, marks);

    const TrecEditorCommands commands = fEditorCommands(state, marks);
    mSheet->btnCompleteWorkSheet->setEnabled(commands.completeSheet);
    // Save follows the rules' verdict, which is why callers that load a document reset it
    // afterwards.
    pSetSaveEnabled(commands.saveAndPrint);
    mActions->pShow(commands);

    // state.sheet is filled only when fHasSheet holds, so the index used here is in range.
    mSheetPanel->pShowFigures(state.sheet ? &lstvwInvoiceData.at(iWorkSheetIndex) : nullptr);
    mTotals->pShow(gPrintData, fTotalCaption(gInvHeader.strInvName, gInvHeader.strPaidInFull, mVariant));
    // Editions that do not show job hours get an empty line.
    mTotals->pShowJobHours(
        fShowsJobHours(mVariant)
            ? fJobHoursLine(fJobHoursFigures(lstvwInvoiceData, gInvHeader.intCustDiscountPercent,
                                             gLaborPrices, gMaterialPrices, gProductionRates, gCrewSettings))
            : QString());
    mPaidDeposit->pShowAmount(gPrintData.strPaidDeposit);
    pShowJob();
}

// ---------------------------------------------------------------------------------------------
// Pro: the change orders of a job.

void TfrmInvoicePainterStandard::pShowJob() {
    // A linked change order shows its job's summary. A stored estimate or work order shows its own
    // job's summary, but only when that job has changes. In every other case the panel gets no
    // summary.
    if (!mJob)
        return;
    const bool changeOrder = fSameKind(gInvHeader.strInvName, kChangeOrder);
    std::optional<TrecJobSummary> summary;
    if (changeOrder && gChangeOrderLink.fLinked()) {
        summary = fCurrentJobSummary();
    } else if (!gNewDocument && (fSameKind(gInvHeader.strInvName, kEstimate) ||
                                 fSameKind(gInvHeader.strInvName, kWorkOrder))) {
        TrecJobSummary job = fJobSummary(gInvHeader.intInvNumber);
        if (!job.changes.isEmpty())
            summary = job;
    }
    mJob->pShow(gChangeOrderLink, summary ? &*summary : nullptr);
    pShowJobCommands();
}

// Rules for the job commands. A change order is made only from a stored document that is not
// itself one. Linking needs a stored change order that is not yet linked. Approve and decline need
// a linked change order with no pending change and not already in that state; for example, an
// approved order offers only Decline.
void TfrmInvoicePainterStandard::pShowJobCommands() {
    if (!mJob)
        return;
    const bool changeOrder = fSameKind(gInvHeader.strInvName, kChangeOrder);
    // An answer is given to the change order as stored.
    const bool saved = !gNewDocument && !bSaveEnabled;
    mActions->actCreateChangeOrder->setEnabled(!changeOrder && !gNewDocument);
    mActions->actLinkToJob->setEnabled(changeOrder && !gNewDocument && !gChangeOrderLink.fLinked());
    mActions->actApproveChangeOrder->setEnabled(changeOrder && gChangeOrderLink.fLinked() && saved &&
                                                gChangeOrderLink.approval != TApproval::Approved);
    mActions->actDeclineChangeOrder->setEnabled(changeOrder && gChangeOrderLink.fLinked() && saved &&
                                                gChangeOrderLink.approval != TApproval::Declined);
}

// The change order is made from the stored document, so pending edits must be saved first. The
// editor is then refilled from the globals.
void TfrmInvoicePainterStandard::pCreateChangeOrder() {
    if (bSaveEnabled) {
        pInformationMessage(
            QStringLiteral("Save %1 before making a change order of it.").arg(fKindAndNumber()));
        return;
    }
    fCreateChangeOrder(gInvHeader.intInvNumber);
    pShowCurrentDocument();
}

// The original number must parse as a positive integer; "abc" or "0" is refused and focus returns
// to the field.
void TfrmInvoicePainterStandard::pLinkToJob() {
    if (bSaveEnabled) {
        pInformationMessage(QStringLiteral("Save %1 before linking it to its job.").arg(fKindAndNumber()));
        return;
    }
    bool ok = false;
    const int original = mJob->txtOriginalNumber->text().toInt(&ok);
    if (!ok || original <= 0) {
        pInformationMessage(
            QStringLiteral("Type the number of the saved estimate or work order of the job."));
        mJob->txtOriginalNumber->setFocus();
        return;
    }
    pLinkChangeOrder(original);
    mJob->pShowApprovalDate(gChangeOrderLink);
    pShowJob();
}

// The answer is stored with the date in the panel's picker, and the panel is shown again.
void TfrmInvoicePainterStandard::pAnswerChangeOrder(bool approved) {
    pSetChangeOrderApproval(approved ? TApproval::Approved : TApproval::Declined,
                            mJob->dtpApprovalDate->date());
    pShowJob();
}

// The same sequence as FormShow, without the edition hiding. The sheet index restarts at 0, and
// Save is reset after the totals pass.
void TfrmInvoicePainterStandard::pShowCurrentDocument() {
    pLoadInvoiceData();
    iWorkSheetIndex = 0;
    pShowWorkSheetData();
    pChangeData();
    pSetSaveEnabled(bTaxRatesUpdated);
    pEnableWorkSheet(!lstvwInvoiceData.isEmpty());
    pShowJob();
}

// Collects the controls into one record; fTakeHeaderControls writes it into gInvHeader and returns
// the tax choices it kept. Writing those back toggles the actions, but the busy guard of
// pChangeData stops their handler.
void TfrmInvoicePainterStandard::pTakeHeaderControls() {
    TEditorHeaderPage& h = *mHeader;
    const TEditorActions& a = *mActions;
    TrecHeaderControls controls;
    controls.kind = h.cmbInvoiceType->currentText();
    // An undated document stores kBlankFormDate instead of the picker's date.
    controls.date = h.fDated() ? fDateToDb(h.dateTimePickerInvoice->date()) : kBlankFormDate;
    controls.paymentTerms = h.cmbPaymentTerms->currentText();
    // A control that is absent counts as not recurring and a zero discount.
    controls.recurring = h.ckbxRecurring && h.ckbxRecurring->isChecked();
    controls.discountPercent = h.SpinEditCustDiscount ? h.SpinEditCustDiscount->value() : 0;
    controls.poNumber = h.txtCustPO->text();
    controls.taxExemptNumber = h.txtcustTaxExemptNumber->text();
    controls.footNote = h.cmbFootNotes->currentIndex();
    controls.taxExempt = a.actTaxExempt->isChecked();
    controls.useTax = {a.actTaxOption1->isChecked(), a.actTaxOption2->isChecked(),
                       a.actTaxOption3->isChecked()};
    const std::array<bool, 3> taxes = fTakeHeaderControls(controls, mVariant, gInvHeader);

    setWindowTitle(fKindAndNumber());
    h.lblInvoiceInfo->setText(fInvoiceTitle());
    h.pShowFootNote(controls.footNote);
    gPrintData.strFootNotes = h.txtInvoiceFootNotes->toPlainText();
    a.actTaxOption1->setChecked(taxes[0]);
    a.actTaxOption2->setChecked(taxes[1]);
    a.actTaxOption3->setChecked(taxes[2]);
}

// onSheetPage means stack index 1. saved means stored and not in blank-invoice mode. The sheet is
// copied only when the index is in range.
TrecEditorState TfrmInvoicePainterStandard::fEditorState() const {
    TrecEditorState state;
    state.variant = mVariant;
    state.onSheetPage = PageControlInvoice->currentIndex() == 1;
    state.hasCustomer = !mHeader->txtCustInformation->toPlainText().isEmpty();
    state.dated = mHeader->fDated();
    state.sheetCount = int(lstvwInvoiceData.size());
    if (fHasSheet())
        state.sheet = lstvwInvoiceData.at(iWorkSheetIndex);
    state.saved = !gNewDocument && !gBlankInvoiceMode;
    state.kind = gInvHeader.strInvName;
    return state;
}

// A required label gets a "* " prefix, so "Area Length" shows as "* Area Length". The customer
// button is updated only on the header page and otherwise keeps its last text.
void TfrmInvoicePainterStandard::pShowRequiredMarks(const TrecEditorState& state,
                                                    const TrecRequiredMarks& marks) {
    const auto mark = [](QWidget* widget, const QString& text, bool required) {
        pMarkRequired(widget, required ? QStringLiteral("* ") + text : text, required);
    };
    mark(mSheet->lblAreaWorkNeeded, QStringLiteral("Area Work Needed"), marks.areaWork);
    mark(mSheet->lblAreaLength, QStringLiteral("Area Length"), marks.length);
    mark(mSheet->lblAreaWidth, QStringLiteral("Area Width"), marks.width);
    mark(mSheet->lblAreaHeight, QStringLiteral("Area Height"), marks.height);
    mark(mHeader->lblAddNewWorkSheet, QStringLiteral("Add a new Work Sheet"), marks.addSheet);
    mark(mHeader->lblInvoiceDate, QStringLiteral("Date:"), marks.date);
    if (!state.onSheetPage)
        pMarkRequired(mHeader->btnAddCustomer,
                      marks.customer ? QStringLiteral("* Add Customer") : QStringLiteral("Change Customer"),
                      marks.customer);
    mTotals->pShowRequired(marks);
}

// fRecurringMark decides the checkbox from the kind and the paid flag; when it refuses the
// combination the user is told, and the result is written back to gInvHeader.
void TfrmInvoicePainterStandard::pSetPaidInFullAndRecurring() {
    QCheckBox* recurring = mHeader->ckbxRecurring;
    const TrecRecurringMark mark =
        fRecurringMark(gInvHeader.strInvName, gInvHeader.strPaidInFull, recurring->isChecked());
    if (mark.refused)
        pInformationMessage(QStringLiteral("Invoice can not be Paid In Full and Recurring"));
    recurring->setEnabled(mark.enabled);
    recurring->setChecked(mark.checked);
    gInvHeader.strRecurring = recurring->isChecked();
}

void TfrmInvoicePainterStandard::pEnableSavebtn() {
    pChangeData();
}

// Keeps the flag and the action together; the job commands follow because approving and declining
// depend on Save.
void TfrmInvoicePainterStandard::pSetSaveEnabled(bool enabled) {
    bSaveEnabled = enabled;
    mActions->actSave->setEnabled(enabled);
    pShowJobCommands();
}

// ---------------------------------------------------------------------------------------------
// Pages and work sheets.

void TfrmInvoicePainterStandard::pShowPage(int page) {
    // The page change handler is called directly, so the next totals pass sees which page is
    // current.
    PageControlInvoice->setCurrentIndex(page);
    PageControlInvoiceChange();
}

void TfrmInvoicePainterStandard::PageControlInvoiceChange() {
    pChangeData();
}

// Tag 1 first adds a sheet and stops if that is refused. With no sheets left nothing more happens.
// The index is clamped, then tag 2 removes a sheet, and tags 3 and up are controls the panel
// writes; false means the control holds no sheet value. Any other tag only shows the sheet again.
void TfrmInvoicePainterStandard::pSetWorkSheetData(QObject* sender) {
    const int tag = fEditorTag(sender);
    if (tag == 1 && !fAddWorkSheet())
        return;
    if (lstvwInvoiceData.isEmpty())
        return;
    iWorkSheetIndex = qBound(0, iWorkSheetIndex, int(lstvwInvoiceData.size()) - 1);
    if (tag == 2) {
        if (!fRemoveWorkSheet())
            return;
    } else if (tag >= 3 && !mSheetPanel->fWrite(sender, lstvwInvoiceData[iWorkSheetIndex])) {
        return;
    }
    pShowWorkSheetData();
}

// A customer is needed first, and the sheet count is capped at gMaxWorkSheets. The new sheet goes
// at the end with a one-based number: with two sheets, the index becomes 2 and fNewWorkSheet gets
// 3.
bool TfrmInvoicePainterStandard::fAddWorkSheet() {
    if (mHeader->txtCustInformation->toPlainText().isEmpty()) {
        pInformationMessage(QStringLiteral("Please Add a Customer before continuing."));
        mHeader->btnAddCustomer->setFocus();
        return false;
    }
    if (lstvwInvoiceData.size() >= gMaxWorkSheets) {
        pInformationMessage(QStringLiteral("Maximum number of Work Sheets are in use"));
        return false;
    }
    iWorkSheetIndex = int(lstvwInvoiceData.size());
    lstvwInvoiceData.append(fNewWorkSheet(iWorkSheetIndex + 1));
    pEnableWorkSheet(true);
    pShowPage(1);
    mSheet->txtAreaName->setFocus();
    return true;
}

// The name shown in the list is preferred to the stored one. The sheet's colours are removed at
// the same index, to keep them aligned with the sheets. The index then moves to the last sheet;
// with three sheets, any removal leaves it at 1. Removing the last sheet leaves -1, empties the
// list and returns false, so nothing is shown.
bool TfrmInvoicePainterStandard::fRemoveWorkSheet() {
    const QTreeWidgetItem* item = mHeader->lstvwWorkSheetName->topLevelItem(iWorkSheetIndex);
    const QString shownName = item ? item->text(0) : lstvwInvoiceData.at(iWorkSheetIndex).strWorkSheetName;
    if (fYesNoCancelMessage(QStringLiteral("Remove Work Sheet ") + shownName + QStringLiteral(" from ") +
                            fKindAndNumber() + QStringLiteral("?")) != QMessageBox::Yes)
        return false;
    lstvwInvoiceData.removeAt(iWorkSheetIndex);
    pRemoveSheetColours(iWorkSheetIndex);
    if (lstvwInvoiceData.isEmpty())
        pEnableWorkSheet(false);
    iWorkSheetIndex = int(lstvwInvoiceData.size()) - 1;
    pShowPage(0);
    pChangeData();
    if (lstvwInvoiceData.isEmpty()) {
        pWorkSheetNameList();
        return false;
    }
    iWorkSheetIndex = qMax(0, iWorkSheetIndex);
    return true;
}

// The index is clamped before the panel and the colour page are filled, since callers may leave it
// past the end.
void TfrmInvoicePainterStandard::pShowWorkSheetData() {
    if (lstvwInvoiceData.isEmpty())
        return;
    iWorkSheetIndex = qBound(0, iWorkSheetIndex, int(lstvwInvoiceData.size()) - 1);
    mSheetPanel->pShow(lstvwInvoiceData[iWorkSheetIndex]);
    if (mSheet->colours)
        mSheet->colours->pShow(fSheetColours(iWorkSheetIndex));
    pChangeData();
    pWorkSheetNameList();
    pChangeData();
}

// The colours are kept beside the sheet; they change no figure, but the document has a change to save.
void TfrmInvoicePainterStandard::pSetSheetColoursData() {
    // Changes the colour page reports while it is being filled, or without a sheet, are ignored.
    if (mBusy || !fHasSheet())
        return;
    pSetSheetColours(iWorkSheetIndex, mSheet->colours->fRead());
    pChangeData();
}

// Disabling also empties the sheet name list.
void TfrmInvoicePainterStandard::pEnableWorkSheet(bool enable) {
    mSheetPanel->pEnable(enable);
    if (mSheet->colours)
        mSheet->colours->pEnable(enable);
    mHeader->lstvwWorkSheetName->setEnabled(enable);
    if (!enable)
        mHeader->lstvwWorkSheetName->clear();
}

void TfrmInvoicePainterStandard::pWorkSheetNameList() {
    mHeader->pShowWorkSheets(lstvwInvoiceData);
}

// Another sheet can be opened only when the current one is complete, as recorded by the last
// pChangeData. Save is restored afterwards, because showing a sheet runs pChangeData, which would
// set Save although nothing changed.
void TfrmInvoicePainterStandard::lstvwWorkSheetNameClick() {
    QTreeWidget* list = mHeader->lstvwWorkSheetName;
    QTreeWidgetItem* item = list->currentItem();
    if (!item)
        return;
    const int row = list->indexOfTopLevelItem(item);
    if (bWorkSheetComplete) {
        const bool saveEnabled = bSaveEnabled;
        PageControlInvoice->setCurrentIndex(1);
        iWorkSheetIndex = row;
        pShowWorkSheetData();
        pSetSaveEnabled(saveEnabled);
        mSheet->txtAreaName->setFocus();
    } else {
        pInformationMessage(fIncompleteWorkSheetMessage());
        list->clearSelection();
        list->setCurrentItem(nullptr);
    }
}

QString TfrmInvoicePainterStandard::fIncompleteWorkSheetMessage() const {
    const QString name = fHasSheet() ? lstvwInvoiceData.at(iWorkSheetIndex).strWorkSheetName : QString();
    return ::fIncompleteWorkSheetMessage(name, bDimensionsNeeded, bAreaWorkNeeded);
}

// Going back to the header page runs pChangeData through pShowPage.
void TfrmInvoicePainterStandard::btnCompleteWorkSheetClick() {
    pShowPage(0);
}

// ---------------------------------------------------------------------------------------------
// The document's commands.

void TfrmInvoicePainterStandard::pSaveInvData() {
    // The reload refills every control from the stored document under the busy guard.
    pSaveInvoice();
    pLoadInvoiceData();
    mActions->actDelete->setEnabled(true);
    mActions->actEditPrices->setEnabled(true);
    // The totals and the commands follow what was stored (a saved job offers its costs). When the
    // reload asked about the tax rates again and the user took the current ones, the document has a
    // change to save.
    pChangeData();
    pSetSaveEnabled(bTaxRatesUpdated);
}

// Only the print flags change, with no totals pass, so Save is not enabled.
void TfrmInvoicePainterStandard::pSetNonSaveData() {
    gInvHeader.bSignatureLine = mActions->actAddSignatureLine->isChecked();
    gInvHeader.bPrintContract = mActions->actPrintContract->isChecked();
    gInvHeader.bPrintWarranty = mActions->actPrintWarranty->isChecked();
}

// Only Yes deletes. bDeleted also lets FormCloseQuery close without a question.
void TfrmInvoicePainterStandard::pDelete() {
    if (fYesNoCancelMessage(QStringLiteral("Delete ") + fKindAndNumber() + QStringLiteral("?")) !=
        QMessageBox::Yes)
        return;
    pDeleteInvoice();
    // The deleted document must not be offered for saving again.
    bDeleted = true;
    pSetSaveEnabled(false);
    close();
}

void TfrmInvoicePainterStandard::pSendByEmail() {
    // The PDF sent shows the document as it is stored: a change is saved first, or nothing is sent.
    if (bSaveEnabled) {
        // No and Cancel both stop here without sending.
        if (fYesNoCancelMessage(fSaveQuestion()) != QMessageBox::Yes)
            return;
        pSaveInvData();
    }
    pSendCurrentDocumentByEmail(this);
}

void TfrmInvoicePainterStandard::pAddCustomer() {
    {
        // The chooser writes into the document; the controls follow without a totals pass each.
        TLoading busy(mBusy);
        pShowCustomer();
        pLoadCustomerInformation();
    }
    // gChangesMade shows whether the customer chooser changed the document.
    if (gChangesMade)
        pChangeData();
}

void TfrmInvoicePainterStandard::pEditPaidAndDeposit() {
    if (mPaidDeposit->fEdit())
        pChangeData();
}

// Stored documents only. After a change on the price sheet, the prices are reloaded, the document
// recalculated and saved at once, and the flag cleared, so the change is not reported again later.
void TfrmInvoicePainterStandard::pEditSavedPrices() {
    if (gNewDocument)
        return;
    pShowPriceSheet();
    if (!gChangesMade)
        return;
    pLoadPrices();
    pChangeData();
    pSaveInvData();
    pWorkSheetNameList(); // the sheets' totals at the new prices
    gChangesMade = false;
}

// ---------------------------------------------------------------------------------------------
// Closing.

bool TfrmInvoicePainterStandard::FormCloseQuery() {
    // Basic documents are not stored, so there is nothing to ask.
    if (bDeleted || fIsBasic())
        return true;
    // Pending changes go to fAskToSaveChanges. With an incomplete sheet, the question asks whether
    // to resume: only No closes, while Yes and Cancel keep the window open.
    if (bSaveEnabled)
        return fAskToSaveChanges();
    if (!lstvwInvoiceData.isEmpty() && !bWorkSheetComplete) {
        const QString document = fKindAndNumber();
        const TMessageResult answer =
            fYesNoCancelMessage(document + QStringLiteral(" is not complete.") +
                                QStringLiteral(" To save changes click cancel and complete Work Sheet.") +
                                QStringLiteral("\r\n") + QStringLiteral("Do you want to resume working on ") +
                                document + QStringLiteral("?"));
        return answer == QMessageBox::No;
    }
    return true;
}

bool TfrmInvoicePainterStandard::fHasUnsavedChanges() const {
    return bSaveEnabled;
}

QString TfrmInvoicePainterStandard::fSaveQuestion() const {
    return QStringLiteral("Save changes to ") + fKindAndNumber() + QStringLiteral("?");
}

// Always reports success once pSaveInvData has run.
bool TfrmInvoicePainterStandard::fSaveChanges() {
    pSaveInvData();
    return true;
}
