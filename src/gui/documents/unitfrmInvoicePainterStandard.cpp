#include "unitfrmInvoicePainterStandard.h"

#include "unitfrmPaidAndDeposit.h"

#include "unitAppInfo.h"
#include "unitClock.h"
#include "unitCommandGuard.h"
#include "unitCompanyData.h"
#include "unitDecimalInput.h"
#include "unitInvoice.h"
#include "unitLoadingGuard.h"
#include "unitModPrintData.h"
#include "unitPaintOrder.h"
#include "unitPainterData.h"
#include "unitRecords.h"
#include "unitShowForms.h"
#include "unitShowMessageBox.h"
#include "unitTaxAndTotals.h"
#include "unitVariables.h"
#include "unitWindowKit.h"
#include "unitfrmPrntPreview.h"

#include <QAction>
#include <QButtonGroup>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
const char* const kTag = "Tag";

// What the date picker shows while a blank form's date is still to be chosen.
const QString kNoDateYet = QStringLiteral("Choose a date");

// While the picker holds its lowest date, which stands for "no date yet", a real date is reached from
// today by mouse and keyboard alike: the calendar opens on today's month, typing a digit starts
// from today's date at its first part, and an arrow key steps to today.
class TDateStillToChoose : public QObject {
public:
    explicit TDateStillToChoose(QDateEdit* picker) : QObject(picker), mPicker(picker) {
        picker->installEventFilter(this);
        picker->calendarWidget()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (mPicker->date() != mPicker->minimumDate())
            return false;
        if (event->type() == QEvent::Show && watched == mPicker->calendarWidget()) {
            mPicker->calendarWidget()->setCurrentPage(fToday().year(), fToday().month());
        } else if (event->type() == QEvent::KeyPress && watched == mPicker) {
            const auto* key = static_cast<const QKeyEvent*>(event);
            const bool step = key->key() == Qt::Key_Up || key->key() == Qt::Key_Down;
            if (step || (!key->text().isEmpty() && key->text().at(0).isDigit())) {
                mPicker->setDate(fToday());
                mPicker->setCurrentSectionIndex(0);
                mPicker->setSelectedSection(mPicker->sectionAt(0));
                return step;
            }
        }
        return false;
    }

private:
    QDateEdit* mPicker;
};

// Where each work sheet control's value goes in the sheet.
int fPositionOfTag(int tag) {
    switch (tag) {
    case 4:
        return wsIntExt;
    case 5:
        return wsAreaWorkOn;
    case 6:
        return wsPaintsCoats;
    case 7:
        return wsTrimCoats;
    case 8:
        return wsAreaLength;
    case 9:
        return wsAreaWidth;
    case 10:
        return wsAreaHeight;
    case 11:
        return wsAreaMultiplier;
    case 14:
        return wsPrime;
    case 15:
        return wsWash;
    case 16:
        return wsSand;
    case 17:
        return wsCaulk;
    case 18:
        return wsMask;
    case 22:
        return wsNumOfDoors;
    case 23:
        return wsNumOfDoorFrmTrm;
    case 24:
        return wsNumOfWindowFrmTrm;
    case 25:
        return wsNumOfClosets;
    case 29:
        return wsHngWallpaper;
    case 30:
        return wsRmvWallpaper;
    case 31:
        return wsHngBoarder;
    case 32:
        return wsRmvBorder;
    case 37:
        return wsExtraChargesName;
    case 38:
        return wsExtraChargesLabor;
    case 39:
        return wsExtraChargesMaterial;
    case 40:
        return wsAraNotes;
    default:
        return -1;
    }
}

void setTag(QObject* object, int tag) {
    object->setProperty(kTag, tag);
}

QSpinBox* spinEdit(const char* name, int maximum, int tag, QWidget* parent, int minimum = 0) {
    auto* spin = new QSpinBox(parent);
    spin->setObjectName(QLatin1String(name));
    spin->setRange(minimum, maximum);
    // Counts change with the arrows only, so a half-typed number never reaches the sheet.
    spin->findChild<QLineEdit*>()->setReadOnly(true);
    spin->setMinimumWidth(80);
    setTag(spin, tag);
    return spin;
}

QCheckBox* checkBox(const char* name, const QString& caption, int tag, QWidget* parent) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(QLatin1String(name));
    if (tag)
        setTag(box, tag);
    return box;
}

QLineEdit* totalBox(const char* name, QWidget* parent, bool yellow = false) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    box->setMinimumWidth(110);
    if (yellow)
        box->setStyleSheet(
            QStringLiteral("QLineEdit { background: #FFFF99; color: black; font-weight: bold; }"));
    return box;
}

QLabel* buddyLabel(const QString& caption, QWidget* buddy, QWidget* parent, const char* name = nullptr) {
    QLabel* label = fBuddyLabel(caption, buddy, name);
    label->setParent(parent);
    return label;
}

// Keeps a check box and its checkable action in step, in both directions.
void bindCheckBox(QCheckBox* box, QAction* action) {
    action->setCheckable(true);
    QObject::connect(box, &QCheckBox::toggled, action, &QAction::setChecked);
    QObject::connect(action, &QAction::toggled, box, &QCheckBox::setChecked);
    QObject::connect(action, &QAction::changed, box, [box, action] {
        box->setEnabled(action->isEnabled());
        box->setText(action->text());
    });
}

const QColor kRequiredColor(Qt::red);
constexpr int kAreaNotesLimit = 240;
} // namespace

TfrmInvoicePainterStandard::TfrmInvoicePainterStandard(QWidget* parent)
    : TfrmInvoicePainterStandard(parent, TEditorVariant::Standard) {}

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
    pBuildToolBar();

    PageControlInvoice = new QStackedWidget(this);
    PageControlInvoice->setObjectName(QStringLiteral("PageControlInvoice"));
    PageControlInvoice->addWidget(pBuildProjectPage());
    PageControlInvoice->addWidget(pBuildWorkSheetPage());
    PageControlInvoice->addWidget(pBuildMultiplierPage());

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 6);
    layout->addWidget(ToolBarInvoice);
    auto* body = new QVBoxLayout;
    body->setContentsMargins(10, 6, 10, 0);
    body->addWidget(PageControlInvoice, 1);
    body->addWidget(pBuildTotalsPanel());
    layout->addLayout(body, 1);
    pWireWorkSheetControls();
    pNoDefaultButtons(this);
    resize(980, 700);
}

void TfrmInvoicePainterStandard::pBuildToolBar() {
    auto action = [this](const char* name, const QString& caption, const QString& icon = QString()) {
        return fMakeAction(this, name, caption, icon);
    };
    actClose = action("actClose", QStringLiteral("Close"), QStringLiteral("exit"));
    actSave = action("actSave", QStringLiteral("Save"), QStringLiteral("save"));
    actDelete = action("actDelete", QStringLiteral("Delete"), QStringLiteral("delete"));
    actPDF = action("actPDF", QStringLiteral("PDF"), QStringLiteral("pdf"));
    actPrintPreview =
        action("actPrintPreview", QStringLiteral("Print Preview"), QStringLiteral("print-preview"));
    actPrint = action("actPrint", QStringLiteral("Print"), QStringLiteral("print"));
    actHelp = fMakeHelpAction(this);
    actTaxOption1 = action("actTaxOption1", QStringLiteral("Tax Option 1"));
    actTaxOption2 = action("actTaxOption2", QStringLiteral("Tax Option 2"));
    actTaxOption3 = action("actTaxOption3", QStringLiteral("Tax Option 3"));
    actTaxExempt = action("actTaxExempt", QStringLiteral("Tax Exempt"));
    actPaidDeposit = action("actPaidDeposit", QStringLiteral("Paid Deposit"));
    actEditPrices =
        action("actEditPrices", QStringLiteral("Edit Saved Prices"), QStringLiteral("price-sheet"));
    actAddSignatureLine = action("actAddSignatureLine", QStringLiteral("Add Signature Line"));
    actPrintContract = action("actPrintContract", QStringLiteral("Print Contract"));
    actPrintWarranty = action("actPrintWarranty", QStringLiteral("Print Warranty"));
    actAddInvoiceNotes = action("actAddInvoiceNotes", QStringLiteral("Add Invoice Notes"));
    actAddCustomer = action("actAddCustomer", QStringLiteral("Add Customer"));
    actAddPriceItem = action("actAddPriceItem", QStringLiteral("Add Price Item"));
    actAddWorkSheet = action("actAddWorkSheet", QStringLiteral("Add"), QStringLiteral("add"));
    actRemoveWorkSheet = action("actRemoveWorkSheet", QStringLiteral("Remove"), QStringLiteral("remove"));
    actPaintOrder = action("actPaintOrder", QStringLiteral("Paint Order"), QStringLiteral("report"));
    pSetHint(actPaintOrder, QStringLiteral("How much paint, primer and wallpaper the job needs"));
    actPaintOrder->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O));
    actPaintOrder->setVisible(fOffers(TFeature::PaintOrder));
    setTag(actTaxOption1, 1);
    setTag(actTaxOption2, 2);
    setTag(actTaxOption3, 3);
    setTag(actTaxExempt, 4);
    setTag(actAddSignatureLine, 7);
    setTag(actPrintContract, 8);
    setTag(actPrintWarranty, 9);
    setTag(actAddWorkSheet, 1);
    setTag(actRemoveWorkSheet, 2);
    for (QAction* a : {actAddSignatureLine, actPrintContract, actPrintWarranty}) {
        a->setCheckable(true);
        connect(a, &QAction::toggled, this, fCommand([this] { pSetNonSaveData(); }));
    }

    // Basic documents are printed, never stored: no Save, Delete, PDF or Edit Saved Prices.
    ToolBarInvoice = fIsBasic() ? fMakeToolBar(this, "ToolBarInvoice",
                                               {{actClose}, {actPrintPreview, actPrint}, {actHelp}})
                                : fMakeToolBar(this, "ToolBarInvoice",
                                               {{actClose},
                                                {actSave, actDelete, actPDF},
                                                {actPrintPreview, actPrint},
                                                {actEditPrices, actPaintOrder},
                                                {actHelp}});
    for (QAction* a : ToolBarInvoice->actions())
        if (a->isSeparator())
            mPageZeroSeparators << a;
    // Keyboard users reach every command of the window.
    addActions({actTaxOption1, actTaxOption2, actTaxOption3, actTaxExempt, actPaidDeposit,
                actAddSignatureLine, actPrintContract, actPrintWarranty, actAddInvoiceNotes, actAddCustomer,
                actAddPriceItem, actAddWorkSheet, actRemoveWorkSheet});
    if (fOffers(TFeature::PaintOrder))
        addAction(actPaintOrder);
    actSave->setShortcut(QKeySequence::Save);
    actPrint->setShortcut(QKeySequence::Print);

    connect(actClose, &QAction::triggered, this, &QWidget::close);
    connect(actSave, &QAction::triggered, this, fCommand([this] { pSaveInvData(); }));
    connect(actDelete, &QAction::triggered, this, fCommand([this] { pDelete(); }));
    connect(actPDF, &QAction::triggered, this, fCommand([this] { pExportPdfDocument(this); }));
    connect(actPrint, &QAction::triggered, this, fCommand([] { pPrint(); }));
    connect(actPrintPreview, &QAction::triggered, this, fCommand([] { pPrintPreview(); }));
    connect(actPaidDeposit, &QAction::triggered, this, fCommand([this] {
                pShowPaidAndDeposit();
                if (gChangesMade)
                    pChangeData();
            }));
    connect(actAddInvoiceNotes, &QAction::triggered, this, fCommand([this] {
                pShowInvoiceNotes();
                if (gChangesMade)
                    pChangeData();
            }));
    connect(actAddCustomer, &QAction::triggered, this, fCommand([this] { pAddCustomer(); }));
    connect(actAddPriceItem, &QAction::triggered, this, fCommand([this] {
                pShowPriceSheet();
                if (gChangesMade)
                    pChangeData();
            }));
    connect(actEditPrices, &QAction::triggered, this, fCommand([this] { pEditSavedPrices(); }));
    connect(actPaintOrder, &QAction::triggered, this, fCommand([] { pShowPaintOrder(); }));
    connect(actAddWorkSheet, &QAction::triggered, this,
            fCommand([this] { pSetWorkSheetData(actAddWorkSheet); }));
    connect(actRemoveWorkSheet, &QAction::triggered, this,
            fCommand([this] { pSetWorkSheetData(actRemoveWorkSheet); }));
}

QWidget* TfrmInvoicePainterStandard::pBuildProjectPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheetProjectInfo"));
    page->setAccessibleName(QStringLiteral("Project Information"));

    // Customer Information
    auto* customerGroup =
        fMakeGroupBox(QStringLiteral("Customer Information"), page, "GroupBoxCustomerInformation");
    btnAddCustomer = new QPushButton(QStringLiteral("Add Customer"), customerGroup);
    btnAddCustomer->setObjectName(QStringLiteral("btnAddCustomer"));
    connect(btnAddCustomer, &QPushButton::clicked, actAddCustomer, &QAction::trigger);
    txtCustInformation = new QPlainTextEdit(customerGroup);
    txtCustInformation->setObjectName(QStringLiteral("txtCustInformation"));
    txtCustInformation->setReadOnly(true);
    txtCustInformation->setAccessibleName(QStringLiteral("Customer"));
    txtCustInformation->setMinimumHeight(130);
    cmbPaymentTerms = new QComboBox(customerGroup);
    cmbPaymentTerms->setObjectName(QStringLiteral("cmbPaymentTerms"));
    cmbPaymentTerms->setEditable(true);
    cmbPaymentTerms->setInsertPolicy(QComboBox::NoInsert);
    txtCustPO = new QLineEdit(customerGroup);
    txtCustPO->setObjectName(QStringLiteral("txtCustPO"));
    txtCustPO->setMaxLength(25);
    btnPaidDeposit = new QPushButton(QStringLiteral("Paid Deposit"), customerGroup);
    btnPaidDeposit->setObjectName(QStringLiteral("btnPaidDeposit"));
    connect(btnPaidDeposit, &QPushButton::clicked, actPaidDeposit, &QAction::trigger);
    connect(actPaidDeposit, &QAction::changed, btnPaidDeposit, [this] {
        btnPaidDeposit->setText(actPaidDeposit->text());
        btnPaidDeposit->setToolTip(actPaidDeposit->toolTip());
    });
    ckbxTaxExempt = checkBox("ckbxTaxExempt", QStringLiteral("Tax Exempt"), 0, customerGroup);
    txtcustTaxExemptNumber = new QLineEdit(customerGroup);
    txtcustTaxExemptNumber->setObjectName(QStringLiteral("txtcustTaxExemptNumber"));
    txtcustTaxExemptNumber->setMaxLength(25);
    ckbxTaxOption1 = checkBox("ckbxTaxOption1", QStringLiteral("Tax Option 1"), 0, customerGroup);
    ckbxTaxOption2 = checkBox("ckbxTaxOption2", QStringLiteral("Tax Option 2"), 0, customerGroup);
    ckbxTaxOption3 = checkBox("ckbxTaxOption3", QStringLiteral("Tax Option 3"), 0, customerGroup);
    bindCheckBox(ckbxTaxExempt, actTaxExempt);
    bindCheckBox(ckbxTaxOption1, actTaxOption1);
    bindCheckBox(ckbxTaxOption2, actTaxOption2);
    bindCheckBox(ckbxTaxOption3, actTaxOption3);

    auto* customerLayout = new QGridLayout(customerGroup);
    customerLayout->addWidget(btnAddCustomer, 0, 0, 1, 2);
    customerLayout->addWidget(txtCustInformation, 1, 0, 1, 2);
    customerLayout->addWidget(buddyLabel(QStringLiteral("Payment Terms:"), cmbPaymentTerms, customerGroup), 2,
                              0);
    customerLayout->addWidget(cmbPaymentTerms, 2, 1);
    customerLayout->addWidget(buddyLabel(QStringLiteral("PO Number:"), txtCustPO, customerGroup), 3, 0);
    customerLayout->addWidget(txtCustPO, 3, 1);
    customerLayout->addWidget(btnPaidDeposit, 4, 0, 1, 2);
    customerLayout->addWidget(ckbxTaxExempt, 5, 0);
    customerLayout->addWidget(txtcustTaxExemptNumber, 5, 1);
    txtcustTaxExemptNumber->setAccessibleName(QStringLiteral("Tax Exemption Number"));
    auto* taxRow = new QHBoxLayout;
    taxRow->addWidget(ckbxTaxOption1);
    taxRow->addWidget(ckbxTaxOption2);
    taxRow->addWidget(ckbxTaxOption3);
    taxRow->addStretch(1);
    customerLayout->addLayout(taxRow, 6, 0, 1, 2);
    if (fIsPro()) {
        SpinEditCustDiscount = new QSpinBox(customerGroup);
        SpinEditCustDiscount->setObjectName(QStringLiteral("SpinEditCustDiscount"));
        SpinEditCustDiscount->setRange(0, 100);
        SpinEditCustDiscount->setSuffix(QStringLiteral(" %"));
        pSetHint(SpinEditCustDiscount, QStringLiteral("Enter customer Discount Percent"));
        customerLayout->addWidget(buddyLabel(QStringLiteral("Discount Percent"), SpinEditCustDiscount,
                                             customerGroup, "lblCustDiscount"),
                                  7, 0);
        customerLayout->addWidget(SpinEditCustDiscount, 7, 1, Qt::AlignLeft);
        connect(SpinEditCustDiscount, &QSpinBox::valueChanged, this, fCommand([this] { pEnableSavebtn(); }));
    }
    customerLayout->setColumnStretch(1, 1);

    // Invoice Information
    auto* invoiceGroup =
        fMakeGroupBox(QStringLiteral("Invoice Information"), page, "GroupBoxInvoiceInformation");
    cmbInvoiceType = new QComboBox(invoiceGroup);
    cmbInvoiceType->setObjectName(QStringLiteral("cmbInvoiceType"));
    dateTimePickerInvoice = new QDateEdit(invoiceGroup);
    dateTimePickerInvoice->setObjectName(QStringLiteral("dateTimePickerInvoice"));
    dateTimePickerInvoice->setCalendarPopup(true);
    dateTimePickerInvoice->setDisplayFormat(fShortDateFormat());
    // A blank form opened here has no date yet: the picker's lowest date stands for that, shown as a
    // request, and its calendar opens on today's month.
    dateTimePickerInvoice->setSpecialValueText(kNoDateYet);
    new TDateStillToChoose(dateTimePickerInvoice);
    lblInvoiceInfo = new QLabel(invoiceGroup);
    lblInvoiceInfo->setObjectName(QStringLiteral("lblInvoiceInfo"));
    QFont infoFont = lblInvoiceInfo->font();
    infoFont.setBold(true);
    lblInvoiceInfo->setFont(infoFont);
    btnAddNotes = new QPushButton(QStringLiteral("Add Invoice Notes"), invoiceGroup);
    btnAddNotes->setObjectName(QStringLiteral("btnAddNotes"));
    connect(btnAddNotes, &QPushButton::clicked, actAddInvoiceNotes, &QAction::trigger);
    cmbFootNotes = new QComboBox(invoiceGroup);
    cmbFootNotes->setObjectName(QStringLiteral("cmbFootNotes"));
    cmbFootNotes->addItems({QStringLiteral("No Foot Notes"), QStringLiteral("Foot Note 1"),
                            QStringLiteral("Foot Note 2"), QStringLiteral("Foot Note 3")});
    txtInvoiceFootNotes = new QPlainTextEdit(invoiceGroup);
    txtInvoiceFootNotes->setObjectName(QStringLiteral("txtInvoiceFootNotes"));
    txtInvoiceFootNotes->setReadOnly(true);
    txtInvoiceFootNotes->setMaximumHeight(70);
    txtInvoiceFootNotes->setAccessibleName(QStringLiteral("Foot Note"));
    auto* invoiceLayout = new QFormLayout(invoiceGroup);
    invoiceLayout->addRow(buddyLabel(QStringLiteral("Invoice Type:"), cmbInvoiceType, invoiceGroup),
                          cmbInvoiceType);
    lblInvoiceDate = buddyLabel(QStringLiteral("Date:"), dateTimePickerInvoice, invoiceGroup);
    invoiceLayout->addRow(lblInvoiceDate, dateTimePickerInvoice);
    invoiceLayout->addRow(lblInvoiceInfo);
    invoiceLayout->addRow(btnAddNotes);
    invoiceLayout->addRow(buddyLabel(QStringLiteral("Foot Note:"), cmbFootNotes, invoiceGroup), cmbFootNotes);
    invoiceLayout->addRow(txtInvoiceFootNotes);
    if (fIsPro()) {
        ckbxRecurring = checkBox("ckbxRecurring", QStringLiteral("Set As Recurring"), 0, invoiceGroup);
        pSetHint(ckbxRecurring, QStringLiteral("Set Invoice as recurring"));
        connect(ckbxRecurring, &QCheckBox::toggled, this, fCommand([this] { pEnableSavebtn(); }));
        invoiceLayout->addRow(ckbxRecurring);
        invoiceLayout->addRow(pBuildPrintInformationGroup(invoiceGroup));
    }

    // Work Sheet Control Panel
    auto* sheetGroup =
        fMakeGroupBox(QStringLiteral("Work Sheet Control Panel"), page, "GroupBoxWorkSheetControlPanel");
    lblAddNewWorkSheet = new QLabel(QStringLiteral("Add a new Work Sheet"), sheetGroup);
    lblAddNewWorkSheet->setObjectName(QStringLiteral("lblAddNewWorkSheet"));
    btnAddWorkSheet = new QPushButton(QStringLiteral("Add"), sheetGroup);
    btnAddWorkSheet->setObjectName(QStringLiteral("btnAddWorkSheet"));
    btnAddWorkSheet->setIcon(actAddWorkSheet->icon());
    lblAddNewWorkSheet->setBuddy(btnAddWorkSheet);
    connect(btnAddWorkSheet, &QPushButton::clicked, actAddWorkSheet, &QAction::trigger);
    lstvwWorkSheetName = new QTreeWidget(sheetGroup);
    lstvwWorkSheetName->setObjectName(QStringLiteral("lstvwWorkSheetName"));
    lstvwWorkSheetName->setRootIsDecorated(false);
    lstvwWorkSheetName->setUniformRowHeights(true);
    lstvwWorkSheetName->setAccessibleName(QStringLiteral("Work Sheets"));
    lstvwWorkSheetName->setHeaderLabels(
        {QStringLiteral("Work Sheet"), QStringLiteral("SQFT"), QStringLiteral("Total")});
    lstvwWorkSheetName->setColumnWidth(0, 170);
    lstvwWorkSheetName->setColumnWidth(1, 80);
    lstvwWorkSheetName->setColumnWidth(2, 75);
    lstvwWorkSheetName->headerItem()->setTextAlignment(1, Qt::AlignRight);
    lstvwWorkSheetName->headerItem()->setTextAlignment(2, Qt::AlignRight);
    lstvwWorkSheetName->header()->setStretchLastSection(true);
    connect(lstvwWorkSheetName, &QTreeWidget::itemClicked, this,
            fCommand([this] { lstvwWorkSheetNameClick(); }));
    connect(lstvwWorkSheetName, &QTreeWidget::itemActivated, this,
            fCommand([this] { lstvwWorkSheetNameClick(); }));
    auto* sheetLayout = new QVBoxLayout(sheetGroup);
    auto* addRow = new QHBoxLayout;
    addRow->addWidget(lblAddNewWorkSheet, 1);
    addRow->addWidget(btnAddWorkSheet);
    sheetLayout->addLayout(addRow);
    sheetLayout->addWidget(lstvwWorkSheetName, 1);

    auto* layout = new QGridLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(customerGroup, 0, 0, 2, 1);
    layout->addWidget(invoiceGroup, 0, 1);
    layout->addWidget(sheetGroup, 1, 1);
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(1, 1);
    layout->setRowStretch(1, 1);

    for (QComboBox* combo : {cmbPaymentTerms, cmbFootNotes, cmbInvoiceType})
        connect(combo, &QComboBox::currentTextChanged, this, fCommand([this] { pEnableSavebtn(); }));
    for (QLineEdit* edit : {txtCustPO, txtcustTaxExemptNumber})
        connect(edit, &QLineEdit::textChanged, this, fCommand([this] { pEnableSavebtn(); }));
    connect(dateTimePickerInvoice, &QDateEdit::dateChanged, this, fCommand([this] { pEnableSavebtn(); }));
    for (QAction* tax : {actTaxOption1, actTaxOption2, actTaxOption3, actTaxExempt})
        connect(tax, &QAction::toggled, this, fCommand([this] { pEnableSavebtn(); }));
    return page;
}

QWidget* TfrmInvoicePainterStandard::pBuildWorkSheetPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheetWorkSheetInfo"));
    page->setAccessibleName(QStringLiteral("Work Sheet"));
    GroupBoxWorkSheet = fMakeGroupBox(QStringLiteral("Work Sheet Name: None"), page, "GroupBoxWorkSheet");

    txtAreaName = new QLineEdit(GroupBoxWorkSheet);
    txtAreaName->setObjectName(QStringLiteral("txtAreaName"));
    txtAreaName->setMaxLength(20);
    setTag(txtAreaName, 3);

    RadioGroupInteriorExterior =
        fMakeGroupBox(QStringLiteral("Interior/Exterior"), GroupBoxWorkSheet, "RadioGroupInteriorExterior");
    setTag(RadioGroupInteriorExterior, 4);
    grpInteriorExterior = new QButtonGroup(RadioGroupInteriorExterior);
    auto* ieLayout = new QVBoxLayout(RadioGroupInteriorExterior);
    int id = 0;
    for (const QString& caption : {QStringLiteral("Interior"), QStringLiteral("Exterior")}) {
        auto* radio = new QRadioButton(caption, RadioGroupInteriorExterior);
        radio->setObjectName(QStringLiteral("rbtn") + caption);
        grpInteriorExterior->addButton(radio, id++);
        ieLayout->addWidget(radio);
    }
    ieLayout->addStretch(1);

    RadioGroupAreaWorkOn =
        fMakeGroupBox(QStringLiteral("Area Work On ..."), GroupBoxWorkSheet, "RadioGroupAreaWorkOn");
    setTag(RadioGroupAreaWorkOn, 5);
    grpAreaWorkOn = new QButtonGroup(RadioGroupAreaWorkOn);
    auto* workOnLayout = new QVBoxLayout(RadioGroupAreaWorkOn);
    id = 0;
    for (const QString& caption :
         {QStringLiteral("Walls and Ceiling"), QStringLiteral("Walls Only"), QStringLiteral("Ceiling Only"),
          QStringLiteral("1 Wall Only"), QStringLiteral("Floor Only")}) {
        auto* radio = new QRadioButton(caption, RadioGroupAreaWorkOn);
        radio->setObjectName(QStringLiteral("rbtnAreaWorkOn%1").arg(id));
        grpAreaWorkOn->addButton(radio, id++);
        workOnLayout->addWidget(radio);
    }

    auto* dimensions =
        fMakeGroupBox(QStringLiteral("Area Dimensions"), GroupBoxWorkSheet, "GroupBoxDimensions");
    GroupBoxDimensions = dimensions;
    SpinEditAreaLength = spinEdit("SpinEditAreaLength", 1000, 8, dimensions);
    SpinEditAreaWidth = spinEdit("SpinEditAreaWidth", 1000, 9, dimensions);
    SpinEditAreaHeight = spinEdit("SpinEditAreaHeight", 500, 10, dimensions);
    lblAreaLength =
        buddyLabel(QStringLiteral("Area Length"), SpinEditAreaLength, dimensions, "lblAreaLength");
    lblAreaWidth = buddyLabel(QStringLiteral("Area Width"), SpinEditAreaWidth, dimensions, "lblAreaWidth");
    lblAreaHeight =
        buddyLabel(QStringLiteral("Area Height"), SpinEditAreaHeight, dimensions, "lblAreaHeight");
    auto* dimLayout = new QFormLayout(dimensions);
    dimLayout->addRow(lblAreaLength, SpinEditAreaLength);
    dimLayout->addRow(lblAreaWidth, SpinEditAreaWidth);
    dimLayout->addRow(lblAreaHeight, SpinEditAreaHeight);

    auto* totals =
        fMakeGroupBox(QStringLiteral("Work Sheet Totals"), GroupBoxWorkSheet, "GroupBoxWorkSheetTotals");
    txtAreaSQFTTotal = totalBox("txtAreaSQFTTotal", totals);
    txtAreaTotal = totalBox("txtAreaTotal", totals, true);
    lblAreaSQFTTotal =
        buddyLabel(QStringLiteral("Work Sheet SQFT Total"), txtAreaSQFTTotal, totals, "lblAreaSQFTTotal");
    lblAreaTotal = buddyLabel(QStringLiteral("Work Sheet Total"), txtAreaTotal, totals, "lblAreaTotal");
    auto* totalsLayout = new QFormLayout(totals);
    totalsLayout->addRow(lblAreaSQFTTotal, txtAreaSQFTTotal);
    totalsLayout->addRow(lblAreaTotal, txtAreaTotal);

    btnRemoveWorkSheet = new QPushButton(QStringLiteral("Remove Work Sheet"), GroupBoxWorkSheet);
    btnRemoveWorkSheet->setObjectName(QStringLiteral("btnRemoveWorkSheet"));
    btnRemoveWorkSheet->setIcon(actRemoveWorkSheet->icon());
    connect(btnRemoveWorkSheet, &QPushButton::clicked, actRemoveWorkSheet, &QAction::trigger);
    btnCompleteWorkSheet = new QPushButton(QStringLiteral("Complete Work Sheet"), GroupBoxWorkSheet);
    btnCompleteWorkSheet->setObjectName(QStringLiteral("btnCompleteWorkSheet"));
    btnCompleteWorkSheet->setDefault(false);
    btnCompleteWorkSheet->setAutoDefault(false);
    connect(btnCompleteWorkSheet, &QPushButton::clicked, this,
            fCommand([this] { btnCompleteWorkSheetClick(); }));

    // Sub-pages with the surfaces, add-ons and extras.
    PageControlWorkSheet = new QTabWidget(GroupBoxWorkSheet);
    PageControlWorkSheet->setObjectName(QStringLiteral("PageControlWorkSheet"));

    auto* prep = new QWidget;
    prep->setObjectName(QStringLiteral("TabSheetPrepAndPaint"));
    SpinEditNumOfPaintCoats = spinEdit("SpinEditNumOfPaintCoats", 10, 6, prep);
    SpinEditNumOfTrimCoats = spinEdit("SpinEditNumOfTrimCoats", 10, 7, prep);
    cmbxPrime = new QComboBox(prep);
    cmbxPrime->setObjectName(QStringLiteral("cmbxPrime"));
    setTag(cmbxPrime, 14);
    ckbxWash = checkBox("ckbxWash", QStringLiteral("Wash"), 15, prep);
    ckbxSand = checkBox("ckbxSand", QStringLiteral("Sand"), 16, prep);
    ckbxCaulk = checkBox("ckbxCaulk", QStringLiteral("Caulk"), 17, prep);
    ckbxMask = checkBox("ckbxMask", QStringLiteral("Mask"), 18, prep);
    lblAreaWorkNeeded = new QLabel(QStringLiteral("Area Work Needed"), prep);
    lblAreaWorkNeeded->setObjectName(QStringLiteral("lblAreaWorkNeeded"));
    auto* prepLayout = new QGridLayout(prep);
    prepLayout->addWidget(lblAreaWorkNeeded, 0, 0, 1, 4);
    prepLayout->addWidget(buddyLabel(QStringLiteral("Paint Coats"), SpinEditNumOfPaintCoats, prep), 1, 0);
    prepLayout->addWidget(SpinEditNumOfPaintCoats, 1, 1);
    prepLayout->addWidget(buddyLabel(QStringLiteral("Trim Coats"), SpinEditNumOfTrimCoats, prep), 2, 0);
    prepLayout->addWidget(SpinEditNumOfTrimCoats, 2, 1);
    prepLayout->addWidget(buddyLabel(QStringLiteral("Prime"), cmbxPrime, prep), 3, 0);
    prepLayout->addWidget(cmbxPrime, 3, 1);
    prepLayout->addWidget(ckbxWash, 1, 2);
    prepLayout->addWidget(ckbxSand, 2, 2);
    prepLayout->addWidget(ckbxCaulk, 1, 3);
    prepLayout->addWidget(ckbxMask, 2, 3);
    prepLayout->setColumnStretch(4, 1);
    prepLayout->setRowStretch(4, 1);

    auto* addOns = new QWidget;
    addOns->setObjectName(QStringLiteral("TabSheetAddOns"));
    SpinEditNumOfDoors = spinEdit("SpinEditNumOfDoors", 200, 22, addOns);
    SpinEditNumOfDoorFrameTrim = spinEdit("SpinEditNumOfDoorFrameTrim", 200, 23, addOns);
    SpinEditNumOfWindowFrameTrim = spinEdit("SpinEditNumOfWindowFrameTrim", 200, 24, addOns);
    SpinEditNumOfClosets = spinEdit("SpinEditNumOfClosets", 200, 25, addOns);
    lblNumOfClosets =
        buddyLabel(QStringLiteral("Number of Closets"), SpinEditNumOfClosets, addOns, "lblNumOfClosets");
    auto* addOnsLayout = new QFormLayout(addOns);
    addOnsLayout->addRow(buddyLabel(QStringLiteral("Number of Doors"), SpinEditNumOfDoors, addOns),
                         SpinEditNumOfDoors);
    addOnsLayout->addRow(
        buddyLabel(QStringLiteral("Number of Door Frame/Trim"), SpinEditNumOfDoorFrameTrim, addOns),
        SpinEditNumOfDoorFrameTrim);
    addOnsLayout->addRow(
        buddyLabel(QStringLiteral("Number of Window Frame/Trim"), SpinEditNumOfWindowFrameTrim, addOns),
        SpinEditNumOfWindowFrameTrim);
    addOnsLayout->addRow(lblNumOfClosets, SpinEditNumOfClosets);

    auto* wallpaper = new QWidget;
    wallpaper->setObjectName(QStringLiteral("TabSheetWallpaper"));
    ckbxHangWallpaper = checkBox("ckbxHangWallpaper", QStringLiteral("Hang Wallpaper"), 29, wallpaper);
    ckbxRemoveWallpaper = checkBox("ckbxRemoveWallpaper", QStringLiteral("Remove Wallpaper"), 30, wallpaper);
    ckbxHangBoarder = checkBox("ckbxHangBoarder", QStringLiteral("Hang Wallpaper Border"), 31, wallpaper);
    ckbxRemoveBoarder =
        checkBox("ckbxRemoveBoarder", QStringLiteral("Remove Wallpaper Border"), 32, wallpaper);
    auto* wallpaperLayout = new QVBoxLayout(wallpaper);
    for (QCheckBox* box : {ckbxHangWallpaper, ckbxRemoveWallpaper, ckbxHangBoarder, ckbxRemoveBoarder})
        wallpaperLayout->addWidget(box);
    wallpaperLayout->addStretch(1);

    auto* extras = new QWidget;
    extras->setObjectName(QStringLiteral("TabSheetExtras"));
    txtExtraChargesName = new QLineEdit(extras);
    txtExtraChargesName->setObjectName(QStringLiteral("txtExtraChargesName"));
    txtExtraChargesName->setMaxLength(25);
    setTag(txtExtraChargesName, 37);
    txtExtraChargesLabor = new QLineEdit(extras);
    txtExtraChargesLabor->setObjectName(QStringLiteral("txtExtraChargesLabor"));
    setTag(txtExtraChargesLabor, 38);
    txtExtraChargesMaterial = new QLineEdit(extras);
    txtExtraChargesMaterial->setObjectName(QStringLiteral("txtExtraChargesMaterial"));
    setTag(txtExtraChargesMaterial, 39);
    for (QLineEdit* money : {txtExtraChargesLabor, txtExtraChargesMaterial}) {
        money->setMaxLength(9);
        money->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        TDecimalInput::pAttach(money);
    }
    auto* extrasLayout = new QFormLayout(extras);
    extrasLayout->addRow(buddyLabel(QStringLiteral("Extra Charge Description"), txtExtraChargesName, extras),
                         txtExtraChargesName);
    extrasLayout->addRow(buddyLabel(QStringLiteral("Labor Extra Charge"), txtExtraChargesLabor, extras),
                         txtExtraChargesLabor);
    extrasLayout->addRow(buddyLabel(QStringLiteral("Material Extra Charge"), txtExtraChargesMaterial, extras),
                         txtExtraChargesMaterial);

    auto* notes = new QWidget;
    notes->setObjectName(QStringLiteral("TabSheetNotes"));
    txtAreaNotes = new QPlainTextEdit(notes);
    txtAreaNotes->setObjectName(QStringLiteral("txtAreaNotes"));
    txtAreaNotes->setAccessibleName(QStringLiteral("Area Notes"));
    setTag(txtAreaNotes, 40);
    auto* notesLayout = new QVBoxLayout(notes);
    notesLayout->addWidget(txtAreaNotes);

    PageControlWorkSheet->addTab(prep, QStringLiteral("Prep And Paint"));
    PageControlWorkSheet->addTab(addOns, QStringLiteral("Add-ons"));
    PageControlWorkSheet->addTab(wallpaper, QStringLiteral("Wallpaper"));
    PageControlWorkSheet->addTab(extras, QStringLiteral("Extras"));
    PageControlWorkSheet->addTab(notes, QStringLiteral("Notes"));

    auto* grid = new QGridLayout(GroupBoxWorkSheet);
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(buddyLabel(QStringLiteral("Work Sheet Name:"), txtAreaName, GroupBoxWorkSheet));
    nameRow->addWidget(txtAreaName, 1);
    grid->addLayout(nameRow, 0, 0, 1, 3);
    grid->addWidget(RadioGroupInteriorExterior, 1, 0);
    grid->addWidget(RadioGroupAreaWorkOn, 1, 1);
    if (fIsBasic()) {
        // Basic prices a sheet from typed amounts; its dimensions sit on the page never shown.
        grid->addWidget(pBuildAddWorkSheetTotalsGroup(GroupBoxWorkSheet), 1, 2);
        PageControlWorkSheet->setTabVisible(3, false);
    } else {
        grid->addWidget(dimensions, 1, 2);
    }
    grid->addWidget(PageControlWorkSheet, 2, 0, 1, 3);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(totals);
    if (!fIsBasic())
        bottom->addWidget(pBuildPaintNeededGroup(GroupBoxWorkSheet), 1);
    if (fIsPro()) {
        GroupBoxMultiplier =
            fMakeGroupBox(QStringLiteral("Work Sheet Multiplier"), GroupBoxWorkSheet, "GroupBoxMultiplier");
        bottom->addWidget(GroupBoxMultiplier);
    }
    bottom->addStretch(1);
    auto* buttons = new QVBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnRemoveWorkSheet);
    buttons->addWidget(btnCompleteWorkSheet);
    bottom->addLayout(buttons);
    grid->addLayout(bottom, 3, 0, 1, 3);
    grid->setRowStretch(2, 1);

    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(GroupBoxWorkSheet);
    return page;
}

QWidget* TfrmInvoicePainterStandard::pBuildMultiplierPage() {
    // Never shown. Standard and Basic keep the multiplier here, at 1; Pro offers it on the work sheet
    // page. Basic keeps its dimensions here too.
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheetMultiplier"));
    QWidget* holder = GroupBoxMultiplier ? static_cast<QWidget*>(GroupBoxMultiplier) : page;
    SpinEditAreaMultiplier = spinEdit("SpinEditAreaMultiplier", 25, 11, holder, 1);
    auto* layout = new QFormLayout(holder);
    layout->addRow(buddyLabel(QStringLiteral("Area Multiplier"), SpinEditAreaMultiplier, holder),
                   SpinEditAreaMultiplier);
    if (fIsBasic()) {
        auto* pageLayout = new QVBoxLayout;
        pageLayout->addWidget(GroupBoxDimensions);
        layout->addRow(pageLayout);
    }
    return page;
}

QGroupBox* TfrmInvoicePainterStandard::pBuildPrintInformationGroup(QWidget* parent) {
    GroupBoxPrintInformation =
        fMakeGroupBox(QStringLiteral("Print Information"), parent, "GroupBoxPrintInformation");
    ckbxAddSignatureLine =
        checkBox("ckbxAddSignatureLine", actAddSignatureLine->text(), 0, GroupBoxPrintInformation);
    ckbxAddContract = checkBox("ckbxAddContract", actPrintContract->text(), 0, GroupBoxPrintInformation);
    ckbxAddWarranty = checkBox("ckbxAddWarranty", actPrintWarranty->text(), 0, GroupBoxPrintInformation);
    bindCheckBox(ckbxAddSignatureLine, actAddSignatureLine);
    bindCheckBox(ckbxAddContract, actPrintContract);
    bindCheckBox(ckbxAddWarranty, actPrintWarranty);
    auto* layout = new QHBoxLayout(GroupBoxPrintInformation);
    for (QCheckBox* box : {ckbxAddSignatureLine, ckbxAddContract, ckbxAddWarranty})
        layout->addWidget(box);
    layout->addStretch(1);
    return GroupBoxPrintInformation;
}

QGroupBox* TfrmInvoicePainterStandard::pBuildPaintNeededGroup(QWidget* parent) {
    GroupBoxPaintNeeded = fMakeGroupBox(QStringLiteral("Paint Needed"), parent, "GroupBoxPaintNeeded");
    // Worked out from the sheet on every change; never stored with the document.
    txtWorkSheetPaint = new QPlainTextEdit(GroupBoxPaintNeeded);
    txtWorkSheetPaint->setObjectName(QStringLiteral("txtWorkSheetPaint"));
    txtWorkSheetPaint->setReadOnly(true);
    txtWorkSheetPaint->setTabChangesFocus(true);
    txtWorkSheetPaint->setAccessibleName(QStringLiteral("Paint needed for this work sheet"));
    txtWorkSheetPaint->setFixedHeight(txtWorkSheetPaint->fontMetrics().lineSpacing() * 6 + 12);
    pSetHint(txtWorkSheetPaint, QStringLiteral("Paint, primer and wallpaper for this work sheet, before "
                                               "the waste allowance; the Paint Order adds up the job"));
    auto* layout = new QVBoxLayout(GroupBoxPaintNeeded);
    layout->addWidget(txtWorkSheetPaint);
    return GroupBoxPaintNeeded;
}

void TfrmInvoicePainterStandard::pShowWorkSheetPaint(const TrecWorkSheet* sheet) {
    if (!txtWorkSheetPaint)
        return;
    const QStringList lines = sheet ? fWorkSheetPaintLines(*sheet, gPaintOrderSettings) : QStringList();
    const QString text = lines.isEmpty() ? QStringLiteral("None") : lines.join(QLatin1Char('\n'));
    if (txtWorkSheetPaint->toPlainText() != text)
        txtWorkSheetPaint->setPlainText(text);
}

QGroupBox* TfrmInvoicePainterStandard::pBuildAddWorkSheetTotalsGroup(QWidget* parent) {
    // The extra charge amounts, typed as the sheet's labour and material totals.
    GroupBoxAddWorkSheetTotals =
        fMakeGroupBox(QStringLiteral("Add Work Sheet Totals"), parent, "GroupBoxAddWorkSheetTotals");
    txtExtraChargesLabor->setParent(GroupBoxAddWorkSheetTotals);
    txtExtraChargesMaterial->setParent(GroupBoxAddWorkSheetTotals);
    auto* layout = new QFormLayout(GroupBoxAddWorkSheetTotals);
    layout->addRow(
        buddyLabel(QStringLiteral("Labor Total"), txtExtraChargesLabor, GroupBoxAddWorkSheetTotals),
        txtExtraChargesLabor);
    layout->addRow(
        buddyLabel(QStringLiteral("Material Total"), txtExtraChargesMaterial, GroupBoxAddWorkSheetTotals),
        txtExtraChargesMaterial);
    return GroupBoxAddWorkSheetTotals;
}

QWidget* TfrmInvoicePainterStandard::pBuildTotalsPanel() {
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("PanelTotals"));
    txtPaidAndDeposit = totalBox("txtPaidAndDeposit", panel);
    txtInvoiceSubTotal = totalBox("txtInvoiceSubTotal", panel);
    txtInvoiceTaxTotal = totalBox("txtInvoiceTaxTotal", panel);
    txtInvoiceDiscount = totalBox("txtInvoiceDiscount", panel);
    txtInvoiceTotal = totalBox("txtInvoiceTotal", panel, true);
    lblPaidAndDeposit =
        buddyLabel(QStringLiteral("Deposit Required"), txtPaidAndDeposit, panel, "lblPaidAndDeposit");
    lblTotal = buddyLabel(QStringLiteral("Total"), txtInvoiceTotal, panel, "lblTotal");
    lblRequiredDataLine = new QLabel(QStringLiteral("* Required Information"), panel);
    lblRequiredDataLine->setObjectName(QStringLiteral("lblRequiredDataLine"));
    QPalette red = lblRequiredDataLine->palette();
    red.setColor(QPalette::WindowText, kRequiredColor);
    lblRequiredDataLine->setPalette(red);
    lblRequiredDataLine->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 6, 0, 0);
    grid->addWidget(lblRequiredDataLine, 0, 0, 2, 1);
    const std::pair<QLabel*, QLineEdit*> columns[] = {
        {lblPaidAndDeposit, txtPaidAndDeposit},
        {buddyLabel(QStringLiteral("Sub Total"), txtInvoiceSubTotal, panel), txtInvoiceSubTotal},
        {buddyLabel(QStringLiteral("Tax Total"), txtInvoiceTaxTotal, panel), txtInvoiceTaxTotal},
        {lblDiscountTotal =
             buddyLabel(QStringLiteral("Discount"), txtInvoiceDiscount, panel, "lblDiscountTotal"),
         txtInvoiceDiscount},
        {lblTotal, txtInvoiceTotal},
    };
    int column = 1;
    for (const auto& [label, box] : columns) {
        label->setAlignment(Qt::AlignRight | Qt::AlignBottom);
        grid->addWidget(label, 0, column);
        grid->addWidget(box, 1, column);
        ++column;
    }
    grid->setColumnStretch(0, 1);
    return panel;
}

void TfrmInvoicePainterStandard::pWireWorkSheetControls() {
    auto handler = [this](QObject* control) {
        return fCommand([this, control] {
            // Controls filled by the program (loading, showing a sheet) must not write back into it.
            if (!mShowingSheet && !mBusy)
                pSetWorkSheetData(control);
        });
    };
    connect(txtAreaName, &QLineEdit::textEdited, this, handler(txtAreaName));
    // The checked state counts, however it changed: a click, the arrow keys, or a screen reader's
    // action; only the button that became checked reports.
    for (auto [group, control] :
         {std::pair{grpInteriorExterior, static_cast<QObject*>(RadioGroupInteriorExterior)},
          std::pair{grpAreaWorkOn, static_cast<QObject*>(RadioGroupAreaWorkOn)}}) {
        const auto write = handler(control);
        connect(group, &QButtonGroup::idToggled, this, [write](int, bool checked) {
            if (checked)
                write();
        });
    }
    for (QSpinBox* spin : {SpinEditAreaLength, SpinEditAreaWidth, SpinEditAreaHeight, SpinEditAreaMultiplier,
                           SpinEditNumOfPaintCoats, SpinEditNumOfTrimCoats, SpinEditNumOfDoors,
                           SpinEditNumOfDoorFrameTrim, SpinEditNumOfWindowFrameTrim, SpinEditNumOfClosets})
        connect(spin, &QSpinBox::valueChanged, this, handler(spin));
    connect(cmbxPrime, &QComboBox::currentIndexChanged, this, handler(cmbxPrime));
    for (QCheckBox* box : {ckbxWash, ckbxSand, ckbxCaulk, ckbxMask, ckbxHangWallpaper, ckbxRemoveWallpaper,
                           ckbxHangBoarder, ckbxRemoveBoarder})
        connect(box, &QCheckBox::toggled, this, handler(box));
    for (QLineEdit* edit : {txtExtraChargesName, txtExtraChargesLabor, txtExtraChargesMaterial})
        connect(edit, &QLineEdit::textChanged, this, handler(edit));
    const auto writeNotes = handler(txtAreaNotes);
    connect(txtAreaNotes, &QPlainTextEdit::textChanged, this, [this, writeNotes] {
        // The notes hold 240 characters; a longer text is cut with the caret left where it is, and the
        // cut comes back here as a change of its own.
        if (!mShowingSheet && !mBusy && fLimitPlainText(txtAreaNotes, kAreaNotesLimit))
            return;
        writeNotes();
    });
}

// ---------------------------------------------------------------------------------------------

void TfrmInvoicePainterStandard::FormShow() {
    PageControlInvoice->setCurrentIndex(0);
    if (mVariant == TEditorVariant::Standard) {
        // Not offered in this edition.
        grpAreaWorkOn->button(4)->setVisible(false);
        lblNumOfClosets->setVisible(false);
        SpinEditNumOfClosets->setVisible(false);
        PageControlWorkSheet->setTabVisible(2, false);
        PageControlWorkSheet->setTabVisible(4, false);
    }
    if (fIsBasic()) {
        RadioGroupAreaWorkOn->setVisible(false);
        lblDiscountTotal->setVisible(false);
        txtInvoiceDiscount->setVisible(false);
    }
    pShowFormInformation();
    pLoadInvoiceData();
    pShowWorkSheetData();
    pChangeData();
    pSetSaveEnabled(bTaxRatesUpdated);
    iWorkSheetIndex = 0;
    pEnableWorkSheet(!lstvwInvoiceData.isEmpty());
    actPrintPreview->setVisible(fIsPro());
}

void TfrmInvoicePainterStandard::pShowFormInformation() {
    QAction* taxOptions[] = {actTaxOption1, actTaxOption2, actTaxOption3};
    for (int n = 1; n <= 3; ++n) {
        if (gCmpnyInvData.gTaxRates[n] > 0)
            taxOptions[n - 1]->setText(gCmpnyInvData.gTaxNames[n]);
        else
            taxOptions[n - 1]->setEnabled(false);
    }
    pSetHint(actClose, QStringLiteral("Close"));
    pSetHint(actSave, QStringLiteral("Save Changes to Invoice"));
    pSetHint(actPrint, QStringLiteral("Print Invoice"));
    pSetHint(actPrintPreview, QStringLiteral("Print Preview Invoice"));
    pSetHint(actDelete, QStringLiteral("Delete invoice"));
    pSetHint(actPDF, QStringLiteral("Save Invoice as a PDF"));
    pSetHint(actHelp, QStringLiteral("Open Help"));
    pSetHint(actAddCustomer, QStringLiteral("Add a Customer"));
    pSetHint(btnAddCustomer, QStringLiteral("Add a Customer"));
    pSetHint(actAddPriceItem, QStringLiteral("Add a Price Item"));
    pSetHint(cmbInvoiceType, QStringLiteral("Select Invoice Type"));
    pSetHint(dateTimePickerInvoice, QStringLiteral("Select a date to use"));
    pSetHint(cmbPaymentTerms, QStringLiteral("Select a Payment Term"));
    pSetHint(txtcustTaxExemptNumber, QStringLiteral("Enter Customer Tax Exemption Number"));
    pSetHint(txtCustPO, QStringLiteral("Enter a PO number for this Customer"));
    pSetHint(actTaxExempt, QStringLiteral("Check if customer is Tax Exempt"));
    pSetHint(ckbxTaxExempt, QStringLiteral("Check if customer is Tax Exempt"));
    for (QAction* a : taxOptions)
        pSetHint(a, QStringLiteral("Check to use this tax"));
    for (QCheckBox* box : {ckbxTaxOption1, ckbxTaxOption2, ckbxTaxOption3})
        pSetHint(box, QStringLiteral("Check to use this tax"));
    pSetHint(actAddSignatureLine, QStringLiteral("Add a signature line"));
    pSetHint(actPrintContract, QStringLiteral("Print contract with the Invoice"));
    pSetHint(actPrintWarranty, QStringLiteral("Print warranty with the Invoice"));
    pSetHint(actAddInvoiceNotes, QStringLiteral("Add Invoice Notes - ( Printed on Invoice )"));
    pSetHint(btnAddNotes, QStringLiteral("Add Invoice Notes - ( Printed on Invoice )"));
    pSetHint(cmbFootNotes, QStringLiteral("Select a Foot Note"));
    const QString addHint =
        QStringLiteral("Add a new Work Sheet\r\n . . .  Add a new Work Sheet for each Area or Room");
    pSetHint(actAddWorkSheet, addHint);
    pSetHint(btnAddWorkSheet, addHint);
    pSetHint(actRemoveWorkSheet, QStringLiteral("Remove current Work Sheet"));
    pSetHint(btnRemoveWorkSheet, QStringLiteral("Remove current Work Sheet"));
    pSetHint(actEditPrices, QStringLiteral("Edit Prices saved with this Invoice"));
    pSetHint(txtAreaName, QStringLiteral("Enter a name for this Work Sheet - Bedroom, Hall, Office ..."));
    pSetHint(RadioGroupInteriorExterior, QStringLiteral("This Work Sheet is Interior or Exterior work"));
    pSetHint(RadioGroupAreaWorkOn, QStringLiteral("Select surface to be worked on"));
    pSetHint(SpinEditNumOfPaintCoats, QStringLiteral("Number of Coats of Paint"));
    pSetHint(SpinEditNumOfTrimCoats, QStringLiteral("Number of Trim Coats of Paint"));
    pSetHint(SpinEditAreaLength, QStringLiteral("Length of This area"));
    pSetHint(SpinEditAreaWidth, QStringLiteral("Width of This area"));
    pSetHint(SpinEditAreaHeight, QStringLiteral("Height of This area"));
    pSetHint(SpinEditAreaMultiplier, QStringLiteral("Number of times to use this Work Sheet"));
    pSetHint(cmbxPrime, QStringLiteral("Select Prime information for this area"));
    pSetHint(ckbxWash, QStringLiteral("Select to Wash this area"));
    pSetHint(ckbxSand, QStringLiteral("Select to Sand this area"));
    pSetHint(ckbxCaulk, QStringLiteral("Select to Caulk this area"));
    pSetHint(ckbxMask, QStringLiteral("Select to Mask this area"));
    pSetHint(SpinEditNumOfDoors, QStringLiteral("Select Number of Doors to paint for this Work Sheet"));
    pSetHint(SpinEditNumOfDoorFrameTrim,
             QStringLiteral("Select Number of door Frames or Trim to paint for this Work Sheet"));
    pSetHint(SpinEditNumOfWindowFrameTrim,
             QStringLiteral("Select Number of Window Frames or Trim to paint for this Work Sheet"));
    pSetHint(SpinEditNumOfClosets, QStringLiteral("Select Number of Closets to paint for this Work Sheet"));
    pSetHint(ckbxHangWallpaper, QStringLiteral("Select to Hang Wallpaper for this Work Sheet"));
    pSetHint(ckbxRemoveWallpaper, QStringLiteral("Select to Remove Wallpaper for this Work Sheet"));
    pSetHint(ckbxHangBoarder, QStringLiteral("Select to Hang Wallpaper Border for this Work Sheet"));
    pSetHint(ckbxRemoveBoarder, QStringLiteral("Select to Remove Wallpaper Border for this Work Sheet"));
    pSetHint(txtExtraChargesName, QStringLiteral("Enter a description for this Extra Charge"));
    pSetHint(txtExtraChargesLabor, QStringLiteral("Enter a Labor Extra Charge"));
    pSetHint(txtExtraChargesMaterial, QStringLiteral("Enter a Material Extra Charge"));
    pSetHint(btnCompleteWorkSheet, QStringLiteral("Click to Complete this Work Sheet"));
    pSetHint(lstvwWorkSheetName, QStringLiteral("Select a Work Sheet to edit"));
}

void TfrmInvoicePainterStandard::pLoadInvoiceData() {
    TLoading busy(mBusy);

    cmbxPrime->clear();
    cmbxPrime->addItems(
        {QStringLiteral("No Prime"), QStringLiteral("Spot Prime"), QStringLiteral("Prime Entire Surface")});
    cmbxPrime->setCurrentIndex(0);
    for (QCheckBox* box : {ckbxWash, ckbxSand, ckbxCaulk, ckbxMask, ckbxHangWallpaper, ckbxRemoveWallpaper,
                           ckbxHangBoarder, ckbxRemoveBoarder})
        box->setChecked(false);
    pLoadInvNames();
    if (fIsBlankFormDate(gInvHeader.strInvDate))
        dateTimePickerInvoice->setDate(dateTimePickerInvoice->minimumDate());
    else
        dateTimePickerInvoice->setDate(gInvHeader.strInvDate.isEmpty() ? fToday()
                                                                       : fDbToDate(gInvHeader.strInvDate));
    pLoadCustomerInformation();
    pLoadPaymentTerms();
    cmbPaymentTerms->setEditText(gInvHeader.strCustPymntTerms);
    txtcustTaxExemptNumber->setText(gInvHeader.strCustTaxExemptNum);
    txtCustPO->setText(gInvHeader.strCustPONumber);
    cmbFootNotes->setCurrentIndex(qBound(0, gInvHeader.intInvFootNotes, 3));
    actTaxExempt->setChecked(gInvHeader.strCustTaxExempt);
    actTaxOption1->setChecked(gInvHeader.strUseTax1);
    actTaxOption2->setChecked(gInvHeader.strUseTax2);
    actTaxOption3->setChecked(gInvHeader.strUseTax3);
    if (ckbxRecurring)
        ckbxRecurring->setChecked(gInvHeader.strRecurring);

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
    actDelete->setEnabled(!gNewDocument);
    actEditPrices->setEnabled(!gNewDocument);
}

void TfrmInvoicePainterStandard::pLoadCustomerInformation() {
    QStringList lines;
    for (const QString& line :
         {gInvHeader.strCustCmpnyName, gInvHeader.strCustFullName, gInvHeader.strCustAddress,
          gInvHeader.strCustCtyStZp, gInvHeader.strCustMainPhone, gInvHeader.strCustExtraPhone1,
          gInvHeader.strCustExtraPhone2})
        if (!line.isEmpty())
            lines << line;
    if (!gInvHeader.strCustNotes.isEmpty())
        lines << QString() << QStringLiteral("Notes ( Not Printed ):") << gInvHeader.strCustNotes;
    txtCustInformation->setPlainText(lines.join(QLatin1Char('\n')));
    txtCustInformation->moveCursor(QTextCursor::Start);
    if (!gInvHeader.strCustPymntTerms.isEmpty())
        cmbPaymentTerms->setEditText(gInvHeader.strCustPymntTerms);
    txtcustTaxExemptNumber->setText(gInvHeader.strCustTaxExemptNum);
    actTaxExempt->setChecked(gInvHeader.strCustTaxExempt);
    if (SpinEditCustDiscount)
        SpinEditCustDiscount->setValue(gInvHeader.intCustDiscountPercent);
}

void TfrmInvoicePainterStandard::pLoadPaymentTerms() {
    const QString text = cmbPaymentTerms->currentText();
    cmbPaymentTerms->clear();
    for (int i = 1; i <= 10; ++i)
        if (!gCmpnyInvData.gPaymentTerms[i].isEmpty())
            cmbPaymentTerms->addItem(gCmpnyInvData.gPaymentTerms[i]);
    cmbPaymentTerms->setEditText(text);
}

void TfrmInvoicePainterStandard::pLoadInvNames() {
    const TrecInvNameChoices choices = fLoadInvNames();
    cmbInvoiceType->clear();
    cmbInvoiceType->addItems(choices.names);
    cmbInvoiceType->setCurrentIndex(0);
    cmbInvoiceType->setEnabled(choices.enabled);
}

QString TfrmInvoicePainterStandard::fKindAndNumber() const {
    return gInvHeader.strInvName + QLatin1Char(' ') + QString::number(gInvHeader.intInvNumber);
}

void TfrmInvoicePainterStandard::pMark(QWidget* widget, const QString& text, bool required) {
    if (auto* label = qobject_cast<QLabel*>(widget))
        label->setText(text);
    else if (auto* button = qobject_cast<QPushButton*>(widget))
        button->setText(text);
    QPalette palette = widget->palette();
    const QPalette normal = widget->parentWidget() ? widget->parentWidget()->palette() : QPalette();
    palette.setColor(QPalette::WindowText, required ? kRequiredColor : normal.color(QPalette::WindowText));
    palette.setColor(QPalette::ButtonText, required ? kRequiredColor : normal.color(QPalette::ButtonText));
    widget->setPalette(palette);
}

void TfrmInvoicePainterStandard::pChangeData() {
    if (mBusy)
        return;
    TLoading busy(mBusy);

    // 1. Header from the controls.
    gInvHeader.strInvName = cmbInvoiceType->currentText();
    setWindowTitle(fKindAndNumber());
    const bool dated = dateTimePickerInvoice->date() != dateTimePickerInvoice->minimumDate();
    gInvHeader.strInvDate = dated ? fDateToDb(dateTimePickerInvoice->date()) : kBlankFormDate;
    gInvHeader.strCustPymntTerms = cmbPaymentTerms->currentText();
    lblInvoiceInfo->setText(fInvoiceTitle());
    // Only Pro offers a discount and the recurring mark; the other editions clear them at every change.
    gInvHeader.strRecurring = ckbxRecurring && ckbxRecurring->isChecked();
    gInvHeader.intCustDiscountPercent = SpinEditCustDiscount ? SpinEditCustDiscount->value() : 0;
    gInvHeader.strCustPONumber = txtCustPO->text();
    gInvHeader.strCustTaxExemptNum = txtcustTaxExemptNumber->text();
    gInvHeader.intInvFootNotes = cmbFootNotes->currentIndex();

    // 2. Foot note.
    const int footNote = cmbFootNotes->currentIndex();
    if (footNote <= 0) {
        txtInvoiceFootNotes->setVisible(false);
        txtInvoiceFootNotes->clear();
    } else {
        txtInvoiceFootNotes->setVisible(true);
        txtInvoiceFootNotes->setPlainText(gCmpnyInvData.gFootNotes[std::size_t(footNote)]);
    }
    gPrintData.strFootNotes = txtInvoiceFootNotes->toPlainText();

    // 3. Paid/deposit captions by kind.
    const QString kind = gInvHeader.strInvName;
    if (fSameKind(kind, kEstimate) || fSameKind(kind, kWorkOrder) || fSameKind(kind, kChangeOrder)) {
        pSetHint(actPaidDeposit, QStringLiteral("Set a Deposit Amount"));
        actPaidDeposit->setText(QStringLiteral("Deposit Required"));
        lblPaidAndDeposit->setText(QStringLiteral("Deposit Required"));
    } else if (fSameKind(kind, kInvoice) || fSameKind(kind, kCredit) || fSameKind(kind, kPastDue)) {
        pSetHint(actPaidDeposit, QStringLiteral("Enter an Amount Paid"));
        actPaidDeposit->setText(QStringLiteral("Amount Paid"));
        lblPaidAndDeposit->setText(QStringLiteral("Amount Paid"));
    }

    // 4. Taxes.
    if (actTaxExempt->isChecked()) {
        actTaxOption1->setChecked(false);
        actTaxOption2->setChecked(false);
        actTaxOption3->setChecked(false);
    }
    gInvHeader.strCustTaxExempt = actTaxExempt->isChecked();
    gInvHeader.strUseTax1 = actTaxOption1->isChecked();
    gInvHeader.strUseTax2 = actTaxOption2->isChecked();
    gInvHeader.strUseTax3 = actTaxOption3->isChecked();

    // 5. Totals.
    pCalculateTotals();
    if (fIsPro())
        pSetPaidInFullAndRecurring();

    // 6. Completeness of the sheet being edited.
    const bool onWorkSheetPage = PageControlInvoice->currentIndex() == 1;
    const bool hasSheet = iWorkSheetIndex >= 0 && iWorkSheetIndex < lstvwInvoiceData.size();
    TrecWorkSheetCompleteness completeness;
    if (hasSheet)
        completeness =
            fWorkSheetCompleteness(lstvwInvoiceData.at(iWorkSheetIndex), onWorkSheetPage && !fIsBasic());
    bDimensionsNeeded = false;
    bAreaWorkNeeded = hasSheet ? completeness.areaWorkNeeded : true;
    bWorkSheetComplete = hasSheet && !completeness.areaWorkNeeded;

    // 7. Reset the marks.
    pMark(lblAreaWorkNeeded, QStringLiteral("Area Work Needed"), false);
    pMark(lblAreaLength, QStringLiteral("Area Length"), false);
    pMark(lblAreaWidth, QStringLiteral("Area Width"), false);
    pMark(lblAreaHeight, QStringLiteral("Area Height"), false);
    pMark(lblAddNewWorkSheet, QStringLiteral("Add a new Work Sheet"), false);
    pMark(lblInvoiceDate, QStringLiteral("Date:"), false);
    QString required = QStringLiteral("Required Information Needed:");
    bool showRequired = false;

    if (onWorkSheetPage) {
        // 8. The sheet's own marks.
        if (bAreaWorkNeeded) {
            pMark(lblAreaWorkNeeded, QStringLiteral("* Area Work Needed"), true);
            showRequired = true;
            required += QStringLiteral("\r\n* Add Area Work as Needed");
        }
        const std::tuple<bool, QLabel*, QString> dims[] = {
            {completeness.lengthNeeded, lblAreaLength, QStringLiteral("* Area Length")},
            {completeness.widthNeeded, lblAreaWidth, QStringLiteral("* Area Width")},
            {completeness.heightNeeded, lblAreaHeight, QStringLiteral("* Area Height")},
        };
        for (const auto& [needed, label, text] : dims) {
            if (!needed)
                continue;
            pMark(label, text, true);
            showRequired = true;
            required += QStringLiteral("\r\n") + text;
            bWorkSheetComplete = false;
            bDimensionsNeeded = true;
        }
    } else {
        // 9. The document's marks.
        if (txtCustInformation->toPlainText().isEmpty()) {
            pMark(btnAddCustomer, QStringLiteral("* Add Customer"), true);
            showRequired = true;
            required += QStringLiteral("\r\n* Add Customer");
        } else {
            pMark(btnAddCustomer, QStringLiteral("Change Customer"), false);
        }
        if (!dated) {
            pMark(lblInvoiceDate, QStringLiteral("* Date:"), true);
            showRequired = true;
            required += QStringLiteral("\r\n* Select a Date");
        }
        if (lstvwInvoiceData.isEmpty()) {
            pMark(lblAddNewWorkSheet, QStringLiteral("* Add a new Work Sheet"), true);
            showRequired = true;
            required += QStringLiteral(
                "\r\n* Add a new Work Sheet\r\n . . .  Add a new Work Sheet for each Area or Room");
        } else {
            pMark(lblAddNewWorkSheet, QStringLiteral("Add a new Work Sheet"), false);
        }
    }
    // The label shows the lines one under the other; the text keeps the breaks as written.
    lblRequiredDataLine->setText(QString(required).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    lblRequiredDataLine->setProperty("requiredText", required);
    lblRequiredDataLine->setVisible(showRequired);

    // 10, 11. Commands.
    btnCompleteWorkSheet->setEnabled(bWorkSheetComplete);
    const bool valid = dated && hasSheet && !txtCustInformation->toPlainText().isEmpty() &&
                       fWorkSheetTotalValue(lstvwInvoiceData.at(iWorkSheetIndex)) > 0 && bWorkSheetComplete;
    pSetSaveEnabled(valid);
    for (QAction* a : {actPrint, actPrintPreview, actPDF})
        a->setEnabled(valid);

    // 12. Page-dependent commands.
    pSetPageActionsVisible(!onWorkSheetPage);

    // 13, 14. Sheet captions and figures.
    if (!hasSheet) {
        pSetGroupTitle(GroupBoxWorkSheet, QStringLiteral("Work Sheet Name: None"));
        txtAreaSQFTTotal->setText(QStringLiteral("0"));
        txtAreaTotal->setText(Curr(0));
        pShowWorkSheetPaint(nullptr);
    } else {
        const TrecWorkSheet& sheet = lstvwInvoiceData.at(iWorkSheetIndex);
        pSetGroupTitle(GroupBoxWorkSheet, QStringLiteral("Work Sheet Name: ") + sheet.strWorkSheetName);
        txtAreaSQFTTotal->setText(sheet[wsAreaSQFT]);
        txtAreaTotal->setText(Curr(fWorkSheetTotalValue(sheet)));
        pShowWorkSheetPaint(&sheet);
    }
    actPaintOrder->setEnabled(!lstvwInvoiceData.isEmpty());
    lblTotal->setText(fIsPro() && gInvHeader.strPaidInFull
                          ? QStringLiteral("Paid In Full")
                          : cmbInvoiceType->currentText() + QStringLiteral(" Total"));

    // 15. Document totals.
    txtPaidAndDeposit->setText(gPrintData.strPaidDeposit);
    txtInvoiceSubTotal->setText(gPrintData.strSubTotal);
    txtInvoiceTaxTotal->setText(gPrintData.strTaxTotal);
    txtInvoiceDiscount->setText(gPrintData.strDiscount);
    txtInvoiceTotal->setText(gPrintData.strTotal);
}

void TfrmInvoicePainterStandard::pSetPageActionsVisible(bool projectPage) {
    for (QAction* a : {actSave, actPDF, actDelete, actEditPrices})
        a->setVisible(projectPage && !fIsBasic());
    actPrint->setVisible(projectPage);
    for (QAction* separator : mPageZeroSeparators)
        separator->setVisible(projectPage);
    actPrintPreview->setVisible(projectPage && fIsPro());
}

void TfrmInvoicePainterStandard::pSetPaidInFullAndRecurring() {
    TLoading showing(mShowingSheet);
    const bool invoice = fSameKind(gInvHeader.strInvName, kInvoice);
    ckbxRecurring->setEnabled(invoice);
    if (!invoice)
        ckbxRecurring->setChecked(false);
    if (gInvHeader.strPaidInFull) {
        if (ckbxRecurring->isChecked())
            pInformationMessage(QStringLiteral("Invoice can not be Paid In Full and Recurring"));
        ckbxRecurring->setEnabled(false);
        ckbxRecurring->setChecked(false);
    }
    // Paid in full was settled above, so a recurring invoice here is never paid in full.
    gInvHeader.strRecurring = ckbxRecurring->isChecked();
}

void TfrmInvoicePainterStandard::pEnableSavebtn() {
    pChangeData();
}

void TfrmInvoicePainterStandard::pShowPage(int page) {
    PageControlInvoice->setCurrentIndex(page);
    PageControlInvoiceChange();
}

void TfrmInvoicePainterStandard::PageControlInvoiceChange() {
    pChangeData();
}

void TfrmInvoicePainterStandard::pSetWorkSheetData(QObject* sender) {
    const int tag = sender->property(kTag).toInt();
    if (tag == 1) {
        if (txtCustInformation->toPlainText().isEmpty()) {
            pInformationMessage(QStringLiteral("Please Add a Customer before continuing."));
            btnAddCustomer->setFocus();
            return;
        }
        if (lstvwInvoiceData.size() >= gMaxWorkSheets) {
            pInformationMessage(QStringLiteral("Maximum number of Work Sheets are in use"));
            return;
        }
        iWorkSheetIndex = int(lstvwInvoiceData.size());
        lstvwInvoiceData.append(fNewWorkSheet(iWorkSheetIndex + 1));
        pEnableWorkSheet(true);
        pShowPage(1);
        txtAreaName->setFocus();
    }
    if (lstvwInvoiceData.isEmpty())
        return;
    iWorkSheetIndex = qBound(0, iWorkSheetIndex, int(lstvwInvoiceData.size()) - 1);
    if (tag == 2) {
        const QTreeWidgetItem* item = lstvwWorkSheetName->topLevelItem(iWorkSheetIndex);
        const QString shownName =
            item ? item->text(0) : lstvwInvoiceData.at(iWorkSheetIndex).strWorkSheetName;
        if (fYesNoCancelMessage(QStringLiteral("Remove Work Sheet ") + shownName + QStringLiteral(" from ") +
                                fKindAndNumber() + QStringLiteral("?")) != QMessageBox::Yes)
            return;
        lstvwInvoiceData.removeAt(iWorkSheetIndex);
        if (lstvwInvoiceData.isEmpty())
            pEnableWorkSheet(false);
        iWorkSheetIndex = int(lstvwInvoiceData.size()) - 1;
        pShowPage(0);
        pChangeData();
        if (lstvwInvoiceData.isEmpty()) {
            pWorkSheetNameList();
            return;
        }
        iWorkSheetIndex = qMax(0, iWorkSheetIndex);
    } else if (tag >= 3) {
        TrecWorkSheet& sheet = lstvwInvoiceData[iWorkSheetIndex];
        if (tag == 3) {
            sheet.strWorkSheetName = txtAreaName->text();
        } else {
            const int position = fPositionOfTag(tag);
            if (position < 0)
                return;
            if (auto* spin = qobject_cast<QSpinBox*>(sender))
                sheet.pSetInteger(position, spin->value());
            else if (auto* box = qobject_cast<QCheckBox*>(sender))
                sheet.pSetFlag(position, box->isChecked());
            else if (auto* combo = qobject_cast<QComboBox*>(sender))
                sheet.pSetInteger(position, qMax(0, combo->currentIndex()));
            else if (sender == RadioGroupInteriorExterior)
                sheet.pSetInteger(position, qMax(0, grpInteriorExterior->checkedId()));
            else if (sender == RadioGroupAreaWorkOn)
                sheet.pSetInteger(position, qMax(0, grpAreaWorkOn->checkedId()));
            else if (auto* edit = qobject_cast<QLineEdit*>(sender))
                sheet[position] = edit->text();
            else if (auto* memo = qobject_cast<QPlainTextEdit*>(sender))
                sheet[position] = memo->toPlainText().left(kAreaNotesLimit);
        }
    }
    pShowWorkSheetData();
}

void TfrmInvoicePainterStandard::pShowWorkSheetData() {
    if (lstvwInvoiceData.isEmpty())
        return;
    iWorkSheetIndex = qBound(0, iWorkSheetIndex, int(lstvwInvoiceData.size()) - 1);
    TrecWorkSheet& sheet = lstvwInvoiceData[iWorkSheetIndex];
    const bool exterior = sheet.fInteger(wsIntExt) != 0;
    for (QWidget* w :
         std::initializer_list<QWidget*>{ckbxHangWallpaper, ckbxRemoveWallpaper, ckbxHangBoarder,
                                         ckbxRemoveBoarder, lblNumOfClosets, SpinEditNumOfClosets})
        w->setEnabled(!exterior);
    if (exterior)
        for (int position = wsNumOfClosets; position <= wsRmvBorder; ++position)
            sheet[position] = QStringLiteral("0");
    switch (sheet.fInteger(wsAreaWorkOn)) {
    case 2:
        SpinEditAreaWidth->setVisible(true);
        lblAreaWidth->setVisible(true);
        SpinEditAreaHeight->setVisible(false);
        lblAreaHeight->setVisible(false);
        sheet[wsAreaHeight] = QStringLiteral("0");
        break;
    case 3:
        SpinEditAreaWidth->setVisible(false);
        lblAreaWidth->setVisible(false);
        sheet[wsAreaWidth] = QStringLiteral("0");
        SpinEditAreaHeight->setVisible(true);
        lblAreaHeight->setVisible(true);
        break;
    case 4:
        SpinEditAreaWidth->setVisible(true);
        lblAreaWidth->setVisible(true);
        SpinEditAreaHeight->setVisible(false);
        lblAreaHeight->setVisible(false);
        sheet[wsAreaHeight] = QStringLiteral("0");
        for (QCheckBox* box : {ckbxHangWallpaper, ckbxRemoveWallpaper, ckbxHangBoarder, ckbxRemoveBoarder})
            box->setEnabled(false);
        for (int position = wsHngWallpaper; position <= wsRmvBorder; ++position)
            sheet[position] = QStringLiteral("0");
        break;
    default:
        SpinEditAreaWidth->setVisible(true);
        lblAreaWidth->setVisible(true);
        SpinEditAreaHeight->setVisible(true);
        lblAreaHeight->setVisible(true);
        break;
    }

    // Copy the sheet into the controls without writing it back.
    {
        TLoading showing(mShowingSheet);
        if (txtAreaName->text() != sheet.strWorkSheetName)
            txtAreaName->setText(sheet.strWorkSheetName);
        grpInteriorExterior->button(exterior ? 1 : 0)->setChecked(true);
        if (QAbstractButton* b = grpAreaWorkOn->button(sheet.fInteger(wsAreaWorkOn)))
            b->setChecked(true);
        SpinEditNumOfPaintCoats->setValue(sheet.fInteger(wsPaintsCoats));
        SpinEditNumOfTrimCoats->setValue(sheet.fInteger(wsTrimCoats));
        SpinEditAreaLength->setValue(sheet.fInteger(wsAreaLength));
        SpinEditAreaWidth->setValue(sheet.fInteger(wsAreaWidth));
        SpinEditAreaHeight->setValue(sheet.fInteger(wsAreaHeight));
        SpinEditAreaMultiplier->setValue(sheet.fInteger(wsAreaMultiplier));
        cmbxPrime->setCurrentIndex(qBound(0, sheet.fInteger(wsPrime), 2));
        const std::pair<QCheckBox*, int> flags[] = {
            {ckbxWash, wsWash},
            {ckbxSand, wsSand},
            {ckbxCaulk, wsCaulk},
            {ckbxMask, wsMask},
            {ckbxHangWallpaper, wsHngWallpaper},
            {ckbxRemoveWallpaper, wsRmvWallpaper},
            {ckbxHangBoarder, wsHngBoarder},
            {ckbxRemoveBoarder, wsRmvBorder},
        };
        for (const auto& [box, position] : flags)
            box->setChecked(sheet.fFlag(position));
        SpinEditNumOfDoors->setValue(sheet.fInteger(wsNumOfDoors));
        SpinEditNumOfDoorFrameTrim->setValue(sheet.fInteger(wsNumOfDoorFrmTrm));
        SpinEditNumOfWindowFrameTrim->setValue(sheet.fInteger(wsNumOfWindowFrmTrm));
        SpinEditNumOfClosets->setValue(sheet.fInteger(wsNumOfClosets));
        const std::pair<QLineEdit*, int> texts[] = {
            {txtExtraChargesName, wsExtraChargesName},
            {txtExtraChargesLabor, wsExtraChargesLabor},
            {txtExtraChargesMaterial, wsExtraChargesMaterial},
        };
        for (const auto& [edit, position] : texts)
            if (edit->text() != sheet[position])
                edit->setText(sheet[position]);
        if (txtAreaNotes->toPlainText() != sheet[wsAraNotes])
            txtAreaNotes->setPlainText(sheet[wsAraNotes]);
    }

    pChangeData();
    pWorkSheetNameList();
    pChangeData();
}

void TfrmInvoicePainterStandard::pEnableWorkSheet(bool enable) {
    for (QWidget* w : GroupBoxWorkSheet->findChildren<QWidget*>())
        w->setEnabled(enable);
    GroupBoxWorkSheet->setEnabled(enable);
    lstvwWorkSheetName->setEnabled(enable);
    for (QWidget* w : {static_cast<QWidget*>(SpinEditAreaLength), static_cast<QWidget*>(SpinEditAreaWidth),
                       static_cast<QWidget*>(SpinEditAreaHeight), static_cast<QWidget*>(lblAreaLength),
                       static_cast<QWidget*>(lblAreaWidth), static_cast<QWidget*>(lblAreaHeight)})
        w->setVisible(true);
    PageControlWorkSheet->setCurrentIndex(0);
    if (enable)
        return;
    {
        TLoading showing(mShowingSheet);
        txtAreaName->clear();
        grpInteriorExterior->button(0)->setChecked(true);
        grpAreaWorkOn->button(0)->setChecked(true);
        for (QSpinBox* spin :
             {SpinEditAreaLength, SpinEditAreaWidth, SpinEditAreaHeight, SpinEditNumOfPaintCoats,
              SpinEditNumOfTrimCoats, SpinEditNumOfDoors, SpinEditNumOfDoorFrameTrim,
              SpinEditNumOfWindowFrameTrim, SpinEditNumOfClosets})
            spin->setValue(0);
        SpinEditAreaMultiplier->setValue(1);
        cmbxPrime->setCurrentIndex(0);
        for (QCheckBox* box : {ckbxWash, ckbxSand, ckbxCaulk, ckbxMask, ckbxHangWallpaper,
                               ckbxRemoveWallpaper, ckbxHangBoarder, ckbxRemoveBoarder})
            box->setChecked(false);
        for (QLineEdit* edit : {txtExtraChargesName, txtExtraChargesLabor, txtExtraChargesMaterial})
            edit->clear();
        txtAreaNotes->clear();
    }
    txtAreaSQFTTotal->setText(QStringLiteral("0"));
    txtAreaTotal->setText(Curr(0));
    pShowWorkSheetPaint(nullptr);
    lblAreaSQFTTotal->setText(QStringLiteral("Work Sheet SQFT Total"));
    lblAreaTotal->setText(QStringLiteral("Work Sheet Total"));
    lstvwWorkSheetName->clear();
}

void TfrmInvoicePainterStandard::pWorkSheetNameList() {
    lstvwWorkSheetName->clear();
    int position = 1;
    for (const TrecWorkSheet& sheet : lstvwInvoiceData) {
        auto* item = new QTreeWidgetItem(lstvwWorkSheetName);
        if (sheet.strWorkSheetName.isEmpty()) {
            item->setText(0, QStringLiteral("Work Sheet %1").arg(position));
            item->setText(1, QStringLiteral("0"));
            item->setText(2, Curr(0));
        } else {
            item->setText(0, sheet.strWorkSheetName);
            item->setText(1, sheet[wsAreaSQFT]);
            item->setText(2, Curr(fWorkSheetTotalValue(sheet)));
        }
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
        ++position;
    }
}

void TfrmInvoicePainterStandard::lstvwWorkSheetNameClick() {
    QTreeWidgetItem* item = lstvwWorkSheetName->currentItem();
    if (!item)
        return;
    const int row = lstvwWorkSheetName->indexOfTopLevelItem(item);
    if (bWorkSheetComplete) {
        const bool saveEnabled = bSaveEnabled;
        PageControlInvoice->setCurrentIndex(1);
        iWorkSheetIndex = row;
        pShowWorkSheetData();
        pSetSaveEnabled(saveEnabled);
        txtAreaName->setFocus();
    } else {
        pInformationMessage(fIncompleteWorkSheetMessage());
        lstvwWorkSheetName->clearSelection();
        lstvwWorkSheetName->setCurrentItem(nullptr);
    }
}

QString TfrmInvoicePainterStandard::fIncompleteWorkSheetMessage() const {
    QString name;
    if (iWorkSheetIndex >= 0 && iWorkSheetIndex < lstvwInvoiceData.size())
        name = lstvwInvoiceData.at(iWorkSheetIndex).strWorkSheetName;
    QString message = name + QStringLiteral(" is not complete. ") + QStringLiteral("\r\n");
    if (bDimensionsNeeded)
        message += QStringLiteral("Please add needed Work Sheet Dimensions. \r\n");
    if (bAreaWorkNeeded)
        message += QStringLiteral("Please add needed area work.");
    return message;
}

void TfrmInvoicePainterStandard::btnCompleteWorkSheetClick() {
    pShowPage(0);
}

void TfrmInvoicePainterStandard::pSaveInvData() {
    pSaveInvoice();
    pLoadInvoiceData();
    actDelete->setEnabled(true);
    actEditPrices->setEnabled(true);
    if (bTaxRatesUpdated) {
        // The reload asked about the tax rates again and the user took the current ones: the totals
        // follow, and the document has a change to save.
        pChangeData();
        pSetSaveEnabled(true);
    } else {
        pSetSaveEnabled(false);
    }
}

void TfrmInvoicePainterStandard::pSetNonSaveData() {
    gInvHeader.bSignatureLine = actAddSignatureLine->isChecked();
    gInvHeader.bPrintContract = actPrintContract->isChecked();
    gInvHeader.bPrintWarranty = actPrintWarranty->isChecked();
}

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

void TfrmInvoicePainterStandard::pAddCustomer() {
    {
        // The chooser writes into the document; the controls follow without a totals pass each.
        TLoading busy(mBusy);
        pShowCustomer();
        pLoadCustomerInformation();
    }
    if (gChangesMade)
        pChangeData();
}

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

bool TfrmInvoicePainterStandard::FormCloseQuery() {
    // Basic documents are not stored, so there is nothing to ask.
    if (bDeleted || fIsBasic())
        return true;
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

bool TfrmInvoicePainterStandard::fSaveChanges() {
    pSaveInvData();
    return true;
}

void TfrmInvoicePainterStandard::pSetSaveEnabled(bool enabled) {
    bSaveEnabled = enabled;
    actSave->setEnabled(enabled);
}
