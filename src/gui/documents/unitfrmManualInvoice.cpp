/*
 * Prints a chosen number of blank forms of one document kind. The constructor builds the choices
 * and the toolbar, and FormShow refills the kind and payment-term lists and resets the choices
 * each time the dialog shows. Each pass of the Print loop fills the shared gInvHeader and
 * gPrintData from the current choices, takes a fresh number from fGetInvoiceNumber, then calls
 * pPrint and pSaveInvoice in that order. The text of the kind combo sets the wording of the count
 * label and its hint.
 */
#include "unitfrmManualInvoice.h"

#include "unitAppInfo.h"
#include "unitCommandGuard.h"
#include "unitCompanyData.h"
#include "unitInvoice.h"
#include "unitModPrintData.h"
#include "unitRecords.h"
#include "unitVariables.h"
#include "unitWindowKit.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QSpinBox>
#include <QToolBar>
#include <QVBoxLayout>

TfrmManualInvoice::TfrmManualInvoice(QWidget* parent) : TPainterDialog(parent) {
    setObjectName(QStringLiteral("TfrmManualInvoice"));
    tlbtnClose = fMakeAction(this, "tlbtnClose", QStringLiteral("Close"), QStringLiteral("close"),
                             QStringLiteral("Close"));
    tlbarbtnPrint = fMakeAction(this, "tlbarbtnPrint", QStringLiteral("Print"), QStringLiteral("print"),
                                QStringLiteral("Print Manual Forms"), QKeySequence::Print);
    connect(tlbtnClose, &QAction::triggered, this, &QWidget::close);
    connect(tlbarbtnPrint, &QAction::triggered, this, fCommand([this] { tlbarbtnPrintClick(); }));
    ToolBarManualInvoice = new QToolBar(this);
    ToolBarManualInvoice->setObjectName(QStringLiteral("ToolBarManualInvoice"));
    ToolBarManualInvoice->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    ToolBarManualInvoice->addActions({tlbtnClose, tlbarbtnPrint});

    cmbInvoiceType = new QComboBox(this);
    cmbInvoiceType->setObjectName(QStringLiteral("cmbInvoiceType"));
    cmbPaymentTerms = new QComboBox(this);
    cmbPaymentTerms->setObjectName(QStringLiteral("cmbPaymentTerms"));
    // Editable with NoInsert: a term typed by hand is used as typed through currentText, but it is
    // never added to the list.
    cmbPaymentTerms->setEditable(true);
    cmbPaymentTerms->setInsertPolicy(QComboBox::NoInsert);
    cmbFootNotes = new QComboBox(this);
    cmbFootNotes->setObjectName(QStringLiteral("cmbFootNotes"));
    // The index chosen here is also the index into gCmpnyInvData.gFootNotes at print time, so the
    // order of these four items must match that table.
    cmbFootNotes->addItems({QStringLiteral("No Foot Notes"), QStringLiteral("Foot Note 1"),
                            QStringLiteral("Foot Note 2"), QStringLiteral("Foot Note 3")});
    ckbxAddSignatureLine = new QCheckBox(QStringLiteral("Add Signature Line"), this);
    ckbxAddSignatureLine->setObjectName(QStringLiteral("ckbxAddSignatureLine"));
    SpinEditNumOfManualInvToPrint = new QSpinBox(this);
    SpinEditNumOfManualInvToPrint->setObjectName(QStringLiteral("SpinEditNumOfManualInvToPrint"));
    // The spin range bounds the Print loop, so each Print run makes between 1 and 25 forms.
    SpinEditNumOfManualInvToPrint->setRange(1, 25);
    // The number is stepped with the arrows only, never typed.
    SpinEditNumOfManualInvToPrint->findChild<QLineEdit*>()->setReadOnly(true);
    // This starting caption lasts only until cmbInvoiceTypeChange sets the wording for the chosen
    // kind.
    lblNumOfInvToPrint = fBuddyLabel(QStringLiteral("Number of Estimates to print"),
                                     SpinEditNumOfManualInvToPrint, "lblNumOfInvToPrint");
    lblNumOfInvToPrint->setAlignment(Qt::AlignCenter);
    // The label also follows changes of kind made while pLoadInvNames clears and refills the list.
    connect(cmbInvoiceType, &QComboBox::currentTextChanged, this, [this] { cmbInvoiceTypeChange(); });

    auto* form = new QFormLayout;
    form->addRow(fBuddyLabel(QStringLiteral("Invoice Type"), cmbInvoiceType, "lblInvoiceType"),
                 cmbInvoiceType);
    form->addRow(fBuddyLabel(QStringLiteral("Payment Terms"), cmbPaymentTerms, "lblPaymentTerms"),
                 cmbPaymentTerms);
    form->addRow(fBuddyLabel(QStringLiteral("Foot Note"), cmbFootNotes, "lblFootNotes"), cmbFootNotes);
    form->addRow(ckbxAddSignatureLine);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(ToolBarManualInvoice);
    layout->addLayout(form);
    layout->addSpacing(8);
    layout->addWidget(lblNumOfInvToPrint);
    layout->addWidget(SpinEditNumOfManualInvToPrint, 0, Qt::AlignHCenter);
    layout->addStretch(1);
    resize(294, 293);
}

void TfrmManualInvoice::FormShow() {
    pLoadInvNames();
    pLoadPaymentTerms();
    pShowFormInformation();
    // When the feature is not offered the box is hidden, and tlbarbtnPrintClick then treats it as
    // unchecked even if it was checked.
    ckbxAddSignatureLine->setVisible(fOffers(TFeature::SignatureLine));
}

void TfrmManualInvoice::pLoadInvNames() {
    cmbInvoiceType->clear();
    cmbInvoiceType->addItems(gInvoiceTypeNames);
    cmbInvoiceType->setCurrentIndex(0);
}

void TfrmManualInvoice::pLoadPaymentTerms() {
    cmbPaymentTerms->clear();
    // Only slots 1 to 10 are read, and blank slots are left out, so the list can hold fewer than
    // ten terms.
    for (int i = 1; i <= 10; ++i)
        if (!gCmpnyInvData.gPaymentTerms[std::size_t(i)].isEmpty())
            cmbPaymentTerms->addItem(gCmpnyInvData.gPaymentTerms[std::size_t(i)]);
    // With no term chosen and the edit text empty, printing without a choice stores an empty
    // payment term.
    cmbPaymentTerms->setCurrentIndex(-1);
    cmbPaymentTerms->setEditText(QString());
}

void TfrmManualInvoice::pShowFormInformation() {
    setWindowTitle(QStringLiteral("Print Manual Forms"));
    pSetHint(cmbInvoiceType, QStringLiteral("Select Invoice Type"));
    pSetHint(cmbPaymentTerms, QStringLiteral("Select a Payment Term"));
    pSetHint(cmbFootNotes, QStringLiteral("Select Invoice Foot Notes"));
    pSetHint(ckbxAddSignatureLine, QStringLiteral("Add a signature line"));
    cmbInvoiceType->setCurrentIndex(0);
    cmbFootNotes->setCurrentIndex(0);
    // pLoadInvNames has already set index 0, so the setCurrentIndex(0) above may emit no signal;
    // this call keeps the label in step either way.
    cmbInvoiceTypeChange();
}

void TfrmManualInvoice::cmbInvoiceTypeChange() {
    const QString kind = cmbInvoiceType->currentText();
    // The plural is formed by appending "s", so a kind "Estimate" gives "Number of Estimates to
    // print".
    lblNumOfInvToPrint->setText(QStringLiteral("Number of ") + kind + QStringLiteral("s to print"));
    pSetHint(SpinEditNumOfManualInvToPrint,
             QStringLiteral("Select number of ") + kind + QStringLiteral("s to print"));
}

void TfrmManualInvoice::tlbarbtnPrintClick() {
    // Disabling Print stops a second click from starting another run while this one prints.
    tlbarbtnPrint->setEnabled(false);
    // Back on however the run ends; the forms already stored stay stored.
    const auto enable = qScopeGuard([this] { tlbarbtnPrint->setEnabled(true); });
    // With no selection the index is -1, which qBound raises to 0.
    const int footNote = qBound(0, cmbFootNotes->currentIndex(), 3);
    for (int i = 0; i < SpinEditNumOfManualInvToPrint->value(); ++i) {
        gNewDocument = true;
        gBlankInvoiceMode = true;
        gInvHeader.strInvName = cmbInvoiceType->currentText();
        // The number is taken before pPrint and pSaveInvoice run, so both work from the same
        // gInvHeader.intInvNumber.
        gInvHeader.intInvNumber = fGetInvoiceNumber();
        gInvHeader.strInvDate = kBlankFormDate;
        gInvHeader.strCustPymntTerms = cmbPaymentTerms->currentText();
        gInvHeader.intInvFootNotes = footNote;
        gInvHeader.bSignatureLine = ckbxAddSignatureLine->isVisible() && ckbxAddSignatureLine->isChecked();
        // The chosen foot note prints on every form.
        gPrintData.strFootNotes = gCmpnyInvData.gFootNotes[std::size_t(footNote)];
        gCurrentWindowKind = wkDocument;
        // Each form is printed before it is stored, so a form whose printing throws is never
        // saved.
        pPrint();
        pSaveInvoice();
    }
}
