/*
 * Builds the editor's Project Information page from three group boxes: customer, invoice and work
 * sheets. Their buttons and check boxes forward to the commands of TEditorActions, and Pro adds a
 * discount percent, a recurring choice and the print choices. The date picker uses its lowest date
 * to mark a blank form with no date yet. TDateStillToChoose makes that mark lead to today, and
 * fDated and pShowDate read and write it. The pShow methods fill the page from the document, the
 * company's foot notes and the work sheets.
 */
#include "unitEditorHeaderPage.h"

#include "unitClock.h"
#include "unitCompanyData.h"
#include "unitDataEncoding.h"
#include "unitDocumentKinds.h"
#include "unitEditorActions.h"
#include "unitEditorControls.h"
#include "unitPainterData.h"
#include "unitTaxAndTotals.h"
#include "unitWindowKit.h"

#include <QAction>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// What the date picker shows while a blank form's date is still to be chosen.
const QString kNoDateYet = QStringLiteral("Choose a date");

// While the picker holds its lowest date, which stands for "no date yet", a real date is reached from
// today by mouse and keyboard alike: the calendar opens on today's month, typing a digit starts
// from today's date at its first part, and an arrow key steps to today.
class TDateStillToChoose : public QObject {
public:
    // The filter is parented to the picker, so it is deleted with it, and it watches both the
    // picker and its calendar popup.
    explicit TDateStillToChoose(QDateEdit* picker) : QObject(picker), mPicker(picker) {
        picker->installEventFilter(this);
        picker->calendarWidget()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Once a real date is set, the filter lets every event through untouched.
        if (mPicker->date() != mPicker->minimumDate())
            return false;
        if (event->type() == QEvent::Show && watched == mPicker->calendarWidget()) {
            mPicker->calendarWidget()->setCurrentPage(fToday().year(), fToday().month());
        } else if (event->type() == QEvent::KeyPress && watched == mPicker) {
            const auto* key = static_cast<const QKeyEvent*>(event);
            const bool step = key->key() == Qt::Key_Up || key->key() == Qt::Key_Down;
            // An arrow or a digit first sets today's date and selects its first part. The arrow is
            // then consumed, so Up or Down gives today rather than the day next to it. A digit is
            // passed on and replaces the selected part, so typing 5 starts the first part of
            // today's date with 5.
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
} // namespace

TEditorHeaderPage::TEditorHeaderPage(const TEditorActions& actions, TEditorVariant variant) {
    const bool pro = variant == TEditorVariant::Pro;
    page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheetProjectInfo"));
    page->setAccessibleName(QStringLiteral("Project Information"));
    QGroupBox* customerGroup = pBuildCustomerGroup(actions, pro);
    QGroupBox* invoiceGroup = pBuildInvoiceGroup(actions, pro);
    QGroupBox* sheetGroup = pBuildWorkSheetGroup(actions);

    auto* layout = new QGridLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    // The customer group spans both rows of column 0, and the invoice group sits above the work
    // sheet group. Only row 1 stretches, so any extra height goes to the work sheet list.
    layout->addWidget(customerGroup, 0, 0, 2, 1);
    layout->addWidget(invoiceGroup, 0, 1);
    layout->addWidget(sheetGroup, 1, 1);
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(1, 1);
    layout->setRowStretch(1, 1);
}

QGroupBox* TEditorHeaderPage::pBuildCustomerGroup(const TEditorActions& actions, bool pro) {
    auto* customerGroup =
        fMakeGroupBox(QStringLiteral("Customer Information"), page, "GroupBoxCustomerInformation");
    btnAddCustomer = new QPushButton(QStringLiteral("Add Customer"), customerGroup);
    btnAddCustomer->setObjectName(QStringLiteral("btnAddCustomer"));
    // The button only triggers the action; what adding a customer does is up to the window's
    // handler of actAddCustomer.
    QObject::connect(btnAddCustomer, &QPushButton::clicked, actions.actAddCustomer, &QAction::trigger);
    txtCustInformation = new QPlainTextEdit(customerGroup);
    txtCustInformation->setObjectName(QStringLiteral("txtCustInformation"));
    txtCustInformation->setReadOnly(true);
    txtCustInformation->setAccessibleName(QStringLiteral("Customer"));
    txtCustInformation->setMinimumHeight(130);
    cmbPaymentTerms = new QComboBox(customerGroup);
    cmbPaymentTerms->setObjectName(QStringLiteral("cmbPaymentTerms"));
    cmbPaymentTerms->setEditable(true);
    // The terms can be typed, but NoInsert keeps typed text out of the list.
    cmbPaymentTerms->setInsertPolicy(QComboBox::NoInsert);
    txtCustPO = new QLineEdit(customerGroup);
    txtCustPO->setObjectName(QStringLiteral("txtCustPO"));
    txtCustPO->setMaxLength(25);
    btnPaidDeposit = new QPushButton(QStringLiteral("Paid Deposit"), customerGroup);
    btnPaidDeposit->setObjectName(QStringLiteral("btnPaidDeposit"));
    // With tag 0 the tax boxes carry no tag; they are tied to their actions below instead.
    ckbxTaxExempt = fEditorCheckBox("ckbxTaxExempt", QStringLiteral("Tax Exempt"), 0, customerGroup);
    txtcustTaxExemptNumber = new QLineEdit(customerGroup);
    txtcustTaxExemptNumber->setObjectName(QStringLiteral("txtcustTaxExemptNumber"));
    txtcustTaxExemptNumber->setMaxLength(25);
    ckbxTaxOption1 = fEditorCheckBox("ckbxTaxOption1", QStringLiteral("Tax Option 1"), 0, customerGroup);
    ckbxTaxOption2 = fEditorCheckBox("ckbxTaxOption2", QStringLiteral("Tax Option 2"), 0, customerGroup);
    ckbxTaxOption3 = fEditorCheckBox("ckbxTaxOption3", QStringLiteral("Tax Option 3"), 0, customerGroup);
    // Binding makes the four tax actions checkable and keeps each one in step with its box. A
    // change to an action's text or enabled state is copied to the box as well.
    pBindCheckBox(ckbxTaxExempt, actions.actTaxExempt);
    pBindCheckBox(ckbxTaxOption1, actions.actTaxOption1);
    pBindCheckBox(ckbxTaxOption2, actions.actTaxOption2);
    pBindCheckBox(ckbxTaxOption3, actions.actTaxOption3);

    auto* customerLayout = new QGridLayout(customerGroup);
    customerLayout->addWidget(btnAddCustomer, 0, 0, 1, 2);
    customerLayout->addWidget(txtCustInformation, 1, 0, 1, 2);
    customerLayout->addWidget(fEditorLabel(QStringLiteral("Payment Terms:"), cmbPaymentTerms, customerGroup),
                              2, 0);
    customerLayout->addWidget(cmbPaymentTerms, 2, 1);
    customerLayout->addWidget(fEditorLabel(QStringLiteral("PO Number:"), txtCustPO, customerGroup), 3, 0);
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
    // Only Pro makes the discount box, the recurring box and the print information group, so in
    // other editions this page does not set those members.
    if (pro) {
        SpinEditCustDiscount = new QSpinBox(customerGroup);
        SpinEditCustDiscount->setObjectName(QStringLiteral("SpinEditCustDiscount"));
        // The discount is a whole percent from 0 to 100.
        SpinEditCustDiscount->setRange(0, 100);
        SpinEditCustDiscount->setSuffix(QStringLiteral(" %"));
        pSetHint(SpinEditCustDiscount, QStringLiteral("Enter customer Discount Percent"));
        customerLayout->addWidget(fEditorLabel(QStringLiteral("Discount Percent"), SpinEditCustDiscount,
                                               customerGroup, "lblCustDiscount"),
                                  7, 0);
        customerLayout->addWidget(SpinEditCustDiscount, 7, 1, Qt::AlignLeft);
    }
    customerLayout->setColumnStretch(1, 1);
    return customerGroup;
}

QGroupBox* TEditorHeaderPage::pBuildInvoiceGroup(const TEditorActions& actions, bool pro) {
    auto* invoiceGroup =
        fMakeGroupBox(QStringLiteral("Invoice Information"), page, "GroupBoxInvoiceInformation");
    cmbInvoiceType = new QComboBox(invoiceGroup);
    cmbInvoiceType->setObjectName(QStringLiteral("cmbInvoiceType"));
    dateTimePickerInvoice = new QDateEdit(invoiceGroup);
    dateTimePickerInvoice->setObjectName(QStringLiteral("dateTimePickerInvoice"));
    // The calendar popup and the display format are set before TDateStillToChoose is made, because
    // its constructor reaches for the picker's calendar widget.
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
    QObject::connect(btnAddNotes, &QPushButton::clicked, actions.actAddInvoiceNotes, &QAction::trigger);
    cmbFootNotes = new QComboBox(invoiceGroup);
    cmbFootNotes->setObjectName(QStringLiteral("cmbFootNotes"));
    // Index 0 is "No Foot Notes", and indexes 1 to 3 pick a company foot note; pShowFootNote
    // relies on this order.
    cmbFootNotes->addItems({QStringLiteral("No Foot Notes"), QStringLiteral("Foot Note 1"),
                            QStringLiteral("Foot Note 2"), QStringLiteral("Foot Note 3")});
    txtInvoiceFootNotes = new QPlainTextEdit(invoiceGroup);
    txtInvoiceFootNotes->setObjectName(QStringLiteral("txtInvoiceFootNotes"));
    // The box is read-only because its text always comes from the chosen company foot note.
    txtInvoiceFootNotes->setReadOnly(true);
    txtInvoiceFootNotes->setMaximumHeight(70);
    txtInvoiceFootNotes->setAccessibleName(QStringLiteral("Foot Note"));
    auto* invoiceLayout = new QFormLayout(invoiceGroup);
    invoiceLayout->addRow(fEditorLabel(QStringLiteral("Invoice Type:"), cmbInvoiceType, invoiceGroup),
                          cmbInvoiceType);
    // The date label is kept as a member, unlike the other labels of this group.
    lblInvoiceDate = fEditorLabel(QStringLiteral("Date:"), dateTimePickerInvoice, invoiceGroup);
    invoiceLayout->addRow(lblInvoiceDate, dateTimePickerInvoice);
    invoiceLayout->addRow(lblInvoiceInfo);
    invoiceLayout->addRow(btnAddNotes);
    invoiceLayout->addRow(fEditorLabel(QStringLiteral("Foot Note:"), cmbFootNotes, invoiceGroup),
                          cmbFootNotes);
    invoiceLayout->addRow(txtInvoiceFootNotes);
    if (pro) {
        ckbxRecurring = fEditorCheckBox("ckbxRecurring", QStringLiteral("Set As Recurring"), 0, invoiceGroup);
        pSetHint(ckbxRecurring, QStringLiteral("Set Invoice as recurring"));
        invoiceLayout->addRow(ckbxRecurring);
        invoiceLayout->addRow(pBuildPrintInformationGroup(actions, invoiceGroup));
    }
    return invoiceGroup;
}

QGroupBox* TEditorHeaderPage::pBuildPrintInformationGroup(const TEditorActions& actions, QWidget* parent) {
    GroupBoxPrintInformation =
        fMakeGroupBox(QStringLiteral("Print Information"), parent, "GroupBoxPrintInformation");
    // The print boxes take their captions from the actions, and the binding keeps them equal to
    // the actions' text afterwards.
    ckbxAddSignatureLine = fEditorCheckBox("ckbxAddSignatureLine", actions.actAddSignatureLine->text(), 0,
                                           GroupBoxPrintInformation);
    ckbxAddContract =
        fEditorCheckBox("ckbxAddContract", actions.actPrintContract->text(), 0, GroupBoxPrintInformation);
    ckbxAddWarranty =
        fEditorCheckBox("ckbxAddWarranty", actions.actPrintWarranty->text(), 0, GroupBoxPrintInformation);
    pBindCheckBox(ckbxAddSignatureLine, actions.actAddSignatureLine);
    pBindCheckBox(ckbxAddContract, actions.actPrintContract);
    pBindCheckBox(ckbxAddWarranty, actions.actPrintWarranty);
    auto* layout = new QHBoxLayout(GroupBoxPrintInformation);
    for (QCheckBox* box : {ckbxAddSignatureLine, ckbxAddContract, ckbxAddWarranty})
        layout->addWidget(box);
    layout->addStretch(1);
    return GroupBoxPrintInformation;
}

QGroupBox* TEditorHeaderPage::pBuildWorkSheetGroup(const TEditorActions& actions) {
    auto* sheetGroup =
        fMakeGroupBox(QStringLiteral("Work Sheet Control Panel"), page, "GroupBoxWorkSheetControlPanel");
    lblAddNewWorkSheet = new QLabel(QStringLiteral("Add a new Work Sheet"), sheetGroup);
    lblAddNewWorkSheet->setObjectName(QStringLiteral("lblAddNewWorkSheet"));
    btnAddWorkSheet = new QPushButton(QStringLiteral("Add"), sheetGroup);
    btnAddWorkSheet->setObjectName(QStringLiteral("btnAddWorkSheet"));
    // The button copies the action's icon only once and triggers the action on click. Unlike
    // fActionButton, it does not follow the action's enabled state.
    btnAddWorkSheet->setIcon(actions.actAddWorkSheet->icon());
    lblAddNewWorkSheet->setBuddy(btnAddWorkSheet);
    QObject::connect(btnAddWorkSheet, &QPushButton::clicked, actions.actAddWorkSheet, &QAction::trigger);
    lstvwWorkSheetName = new QTreeWidget(sheetGroup);
    lstvwWorkSheetName->setObjectName(QStringLiteral("lstvwWorkSheetName"));
    lstvwWorkSheetName->setRootIsDecorated(false);
    lstvwWorkSheetName->setUniformRowHeights(true);
    lstvwWorkSheetName->setAccessibleName(QStringLiteral("Work Sheets"));
    lstvwWorkSheetName->setHeaderLabels(
        {QStringLiteral("Work Sheet"), QStringLiteral("SQFT"), QStringLiteral("Total")});
    // Name, SQFT and Total get fixed widths, and the last column also stretches to fill the rest.
    lstvwWorkSheetName->setColumnWidth(0, 170);
    lstvwWorkSheetName->setColumnWidth(1, 80);
    lstvwWorkSheetName->setColumnWidth(2, 75);
    // Only the two amount columns are right-aligned: in the header here and for each item in
    // pShowWorkSheets.
    lstvwWorkSheetName->headerItem()->setTextAlignment(1, Qt::AlignRight);
    lstvwWorkSheetName->headerItem()->setTextAlignment(2, Qt::AlignRight);
    lstvwWorkSheetName->header()->setStretchLastSection(true);
    auto* sheetLayout = new QVBoxLayout(sheetGroup);
    auto* addRow = new QHBoxLayout;
    addRow->addWidget(lblAddNewWorkSheet, 1);
    addRow->addWidget(btnAddWorkSheet);
    sheetLayout->addLayout(addRow);
    sheetLayout->addWidget(lstvwWorkSheetName, 1);
    return sheetGroup;
}

// Tooltips for the page's controls. Several repeat the hints of their matching actions in
// TEditorActions::pShowHints.
void TEditorHeaderPage::pShowHints() {
    pSetHint(btnAddCustomer, QStringLiteral("Add a Customer"));
    pSetHint(cmbInvoiceType, QStringLiteral("Select Invoice Type"));
    pSetHint(dateTimePickerInvoice, QStringLiteral("Select a date to use"));
    pSetHint(cmbPaymentTerms, QStringLiteral("Select a Payment Term"));
    pSetHint(txtcustTaxExemptNumber, QStringLiteral("Enter Customer Tax Exemption Number"));
    pSetHint(txtCustPO, QStringLiteral("Enter a PO number for this Customer"));
    pSetHint(ckbxTaxExempt, QStringLiteral("Check if customer is Tax Exempt"));
    for (QCheckBox* box : {ckbxTaxOption1, ckbxTaxOption2, ckbxTaxOption3})
        pSetHint(box, QStringLiteral("Check to use this tax"));
    pSetHint(btnAddNotes, QStringLiteral("Add Invoice Notes - ( Printed on Invoice )"));
    pSetHint(cmbFootNotes, QStringLiteral("Select a Foot Note"));
    pSetHint(btnAddWorkSheet,
             QStringLiteral("Add a new Work Sheet\r\n . . .  Add a new Work Sheet for each Area or Room"));
    pSetHint(lstvwWorkSheetName, QStringLiteral("Select a Work Sheet to edit"));
}

bool TEditorHeaderPage::fDated() const {
    // The picker's lowest date is the "no date yet" mark, so any other date counts as dated.
    return dateTimePickerInvoice->date() != dateTimePickerInvoice->minimumDate();
}

void TEditorHeaderPage::pShowDate(const QString& documentDate) {
    // A blank form's date shows the mark and an empty date shows today. Any other date is parsed
    // from its stored form by fDbToDate.
    if (fIsBlankFormDate(documentDate))
        dateTimePickerInvoice->setDate(dateTimePickerInvoice->minimumDate());
    else
        dateTimePickerInvoice->setDate(documentDate.isEmpty() ? fToday() : fDbToDate(documentDate));
}

void TEditorHeaderPage::pShowFootNote(int index) {
    // Index 0 (No Foot Notes) and any negative index, such as -1 when no item is current, hide and
    // clear the text.
    if (index <= 0) {
        txtInvoiceFootNotes->setVisible(false);
        txtInvoiceFootNotes->clear();
    } else {
        txtInvoiceFootNotes->setVisible(true);
        // The combo index is used directly as the gFootNotes index, so Foot Note 1 reads entry 1
        // and entry 0 is never shown from here.
        txtInvoiceFootNotes->setPlainText(gCmpnyInvData.gFootNotes[std::size_t(index)]);
    }
}

void TEditorHeaderPage::pShowWorkSheets(const QList<TrecWorkSheet>& sheets) {
    // The list is rebuilt on every call, with its items in the sheets' order.
    lstvwWorkSheetName->clear();
    int position = 1;
    for (const TrecWorkSheet& sheet : sheets) {
        auto* item = new QTreeWidgetItem(lstvwWorkSheetName);
        // An unnamed sheet shows a numbered caption and zeros instead of its area and total. The
        // number is its 1-based place among all sheets, so an unnamed third sheet reads "Work
        // Sheet 3".
        if (sheet.strWorkSheetName.isEmpty()) {
            item->setText(0, QStringLiteral("Work Sheet %1").arg(position));
            item->setText(1, QStringLiteral("0"));
            item->setText(2, Curr(0));
        } else {
            item->setText(0, sheet.strWorkSheetName);
            // The area is shown as stored on the sheet; the total is worked out by
            // fWorkSheetTotalValue and formatted by Curr.
            item->setText(1, sheet[wsAreaSQFT]);
            item->setText(2, Curr(fWorkSheetTotalValue(sheet)));
        }
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
        ++position;
    }
}
