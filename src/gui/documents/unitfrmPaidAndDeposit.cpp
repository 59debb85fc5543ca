/*
 * Edits the payments or deposits of the current document held in gInvHeader and gPayments.
 * FormShow first sets titles and captions by kind, then copies the stored payments into mPayments,
 * a working list kept in date order. Add, Change and Remove edit only that copy and redraw the
 * list, the amount paid and the balance. OK writes the list back to gPayments, sets the paid
 * amount to its sum, stores the deposit for deposit kinds and the paid-in-full flag, and sets
 * gChangesMade. The OK action stays hidden until something changes, and Cancel leaves the globals
 * as they were.
 */
#include "unitfrmPaidAndDeposit.h"

#include "unitClock.h"
#include "unitCommandGuard.h"
#include "unitCompanyData.h"
#include "unitDataEncoding.h"
#include "unitDecimalInput.h"
#include "unitErrors.h"
#include "unitInvoice.h"
#include "unitPayments.h"
#include "unitShowMessageBox.h"
#include "unitTaxAndTotals.h"
#include "unitVariables.h"
#include "unitWindowKit.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <cmath>

namespace {
// The result has no group separators and up to 15 significant digits, so 1234.5 shows as 1234.5 in
// an English locale. Unlike Curr, it suits fields the user edits.
QString fGeneralNumber(double value) {
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'g', 15);
}

// Amounts compare in cents, as they show.
bool fMoreThan(double a, double b) {
    // For example, 10.004 and 10.00 both round to 1000 cents, so the first is not more; 10.006
    // rounds to 1001 and is more.
    return std::round(a * 100) > std::round(b * 100);
}

// These values must follow the order of the header labels set on lvwPayments.
enum TPaymentColumn { pcDate, pcMethod, pcReference, pcAmount };
} // namespace

TfrmPaidAndDeposit::TfrmPaidAndDeposit(QWidget* parent) : TPainterDialog(parent) {
    setObjectName(QStringLiteral("TfrmPaidAndDeposit"));
    setFixedSize(620, 500);
    auto* toolBar = new QToolBar(this);
    toolBar->setObjectName(QStringLiteral("ToolBarPaidAndDeposit"));
    toolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    tlbtnOK = fMakeAction(this, "tlbtnOK", QStringLiteral("OK"), QStringLiteral("save"));
    tlbtnCancel = fMakeAction(this, "tlbtnCancel", QStringLiteral("Cancel"), QStringLiteral("cancel"));
    toolBar->addActions({tlbtnOK, tlbtnCancel});

    // These boxes show values only; the yellow style marks the balance box.
    auto readOnlyBox = [this](const char* name, bool yellow) {
        auto* box = new QLineEdit(this);
        box->setObjectName(QLatin1String(name));
        box->setReadOnly(true);
        box->setFocusPolicy(Qt::NoFocus);
        box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (yellow)
            box->setStyleSheet(
                QStringLiteral("QLineEdit { background: #FFFF99; color: black; font-weight: bold; }"));
        return box;
    };
    txtRecDepositAmount = readOnlyBox("txtRecDepositAmount", false);
    // Despite its name and label, this box shows fBalance, the amount still owed after the listed
    // payments.
    txtInvTotal = readOnlyBox("txtInvTotal", true);
    txtPaidAndDeposit = fMakeLineEdit(this, "txtPaidAndDeposit", 9);
    txtPaidAndDeposit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    TDecimalInput::pAttach(txtPaidAndDeposit);
    ckbxPaidInFull = new QCheckBox(QStringLiteral("Paid In Full"), this);
    ckbxPaidInFull->setObjectName(QStringLiteral("ckbxPaidInFull"));

    lblRecDepositAmount =
        fBuddyLabel(QStringLiteral("Recommended deposit amount"), txtRecDepositAmount, "lblRecDepositAmount");
    lblPaidAndDeposit = fBuddyLabel(QStringLiteral("Amount"), txtPaidAndDeposit, "lblPaidAndDeposit");
    lblInvTotal = fBuddyLabel(QStringLiteral("Total"), txtInvTotal, "lblInvTotal");

    // The payments: a list, the fields of one payment, and the three commands on it.
    grpPayments = new QGroupBox(QStringLiteral("Payments received"), this);
    grpPayments->setObjectName(QStringLiteral("grpPayments"));
    lvwPayments = new QTreeWidget(grpPayments);
    lvwPayments->setObjectName(QStringLiteral("lvwPayments"));
    lvwPayments->setRootIsDecorated(false);
    lvwPayments->setHeaderLabels({QStringLiteral("Date"), QStringLiteral("Method"),
                                  QStringLiteral("Reference"), QStringLiteral("Amount")});
    lvwPayments->headerItem()->setTextAlignment(pcAmount, Qt::AlignRight | Qt::AlignVCenter);
    lvwPayments->header()->setSectionResizeMode(pcReference, QHeaderView::Stretch);
    lvwPayments->header()->setStretchLastSection(false);
    lvwPayments->setColumnWidth(pcDate, 95);
    lvwPayments->setColumnWidth(pcMethod, 80);
    lvwPayments->setColumnWidth(pcAmount, 110);
    lvwPayments->setAccessibleName(QStringLiteral("Payments received"));
    dtpPayDate = new QDateEdit(grpPayments);
    dtpPayDate->setObjectName(QStringLiteral("dtpPayDate"));
    dtpPayDate->setCalendarPopup(true);
    // The locale's short date format is used only if it has a four-digit year, so a locale showing
    // "M/d/yy" gets "M/d/yyyy" instead.
    dtpPayDate->setDisplayFormat(QLocale().dateFormat(QLocale::ShortFormat).contains(QLatin1String("yyyy"))
                                     ? QLocale().dateFormat(QLocale::ShortFormat)
                                     : QStringLiteral("M/d/yyyy"));
    txtPayAmount = fMakeLineEdit(grpPayments, "txtPayAmount", 12);
    txtPayAmount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    TDecimalInput::pAttach(txtPayAmount);
    cmbPayMethod = new QComboBox(grpPayments);
    cmbPayMethod->setObjectName(QStringLiteral("cmbPayMethod"));
    cmbPayMethod->addItems(fPaymentMethods());
    txtPayReference = fMakeLineEdit(grpPayments, "txtPayReference", kPaymentReferenceLimit);
    txtPayNote = fMakeLineEdit(grpPayments, "txtPayNote", kPaymentNoteLimit);
    auto button = [this](const char* name, const QString& caption, const QString& hint) {
        auto* b = new QPushButton(caption, grpPayments);
        b->setObjectName(QLatin1String(name));
        pSetHint(b, hint);
        return b;
    };
    btnAddPayment = button("btnAddPayment", QStringLiteral("&Add"), QStringLiteral("Add the payment"));
    btnChangePayment =
        button("btnChangePayment", QStringLiteral("C&hange"), QStringLiteral("Change the selected payment"));
    btnRemovePayment =
        button("btnRemovePayment", QStringLiteral("&Remove"), QStringLiteral("Remove the selected payment"));

    auto* entry = new QGridLayout;
    entry->addWidget(fBuddyLabel(QStringLiteral("Date"), dtpPayDate, "lblPayDate"), 0, 0);
    entry->addWidget(dtpPayDate, 0, 1);
    entry->addWidget(fBuddyLabel(QStringLiteral("Amount"), txtPayAmount, "lblPayAmount"), 0, 2);
    entry->addWidget(txtPayAmount, 0, 3);
    entry->addWidget(fBuddyLabel(QStringLiteral("Method"), cmbPayMethod, "lblPayMethod"), 0, 4);
    entry->addWidget(cmbPayMethod, 0, 5);
    entry->addWidget(fBuddyLabel(QStringLiteral("Reference"), txtPayReference, "lblPayReference"), 1, 0);
    entry->addWidget(txtPayReference, 1, 1, 1, 5);
    entry->addWidget(fBuddyLabel(QStringLiteral("Note"), txtPayNote, "lblPayNote"), 2, 0);
    entry->addWidget(txtPayNote, 2, 1, 1, 5);
    entry->setColumnStretch(3, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnAddPayment);
    buttons->addWidget(btnChangePayment);
    buttons->addWidget(btnRemovePayment);
    auto* paymentsLayout = new QVBoxLayout(grpPayments);
    paymentsLayout->addWidget(lvwPayments, 1);
    paymentsLayout->addLayout(entry);
    paymentsLayout->addLayout(buttons);

    auto* grid = new QGridLayout;
    grid->setContentsMargins(14, 10, 14, 10);
    grid->addWidget(lblRecDepositAmount, 0, 0);
    grid->addWidget(txtRecDepositAmount, 0, 1);
    grid->addWidget(lblPaidAndDeposit, 1, 0);
    grid->addWidget(txtPaidAndDeposit, 1, 1);
    grid->addWidget(ckbxPaidInFull, 1, 2);
    grid->addWidget(grpPayments, 2, 0, 1, 3);
    grid->addWidget(lblInvTotal, 3, 0);
    grid->addWidget(txtInvTotal, 3, 1);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(2, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(toolBar);
    layout->addLayout(grid, 1);
    const QList<QWidget*> tabOrder = {txtPaidAndDeposit, ckbxPaidInFull,   lvwPayments,     dtpPayDate,
                                      txtPayAmount,      cmbPayMethod,     txtPayReference, txtPayNote,
                                      btnAddPayment,     btnChangePayment, btnRemovePayment};
    // Each widget is chained to the next in the list, which sets the tab order from the amount
    // field through to Remove.
    for (qsizetype i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);

    connect(txtPaidAndDeposit, &QLineEdit::textChanged, this, [this] { txtPaidAndDepositChange(); });
    connect(ckbxPaidInFull, &QCheckBox::clicked, this, [this] { ckbxPaidInFullClick(); });
    connect(tlbtnOK, &QAction::triggered, this, fCommand([this] { tlbtnOKClick(); }));
    connect(tlbtnCancel, &QAction::triggered, this, fCommand([this] { tlbtnCancelClick(); }));
    // Selecting a row copies its payment into the entry fields, so Change edits what is shown.
    connect(lvwPayments, &QTreeWidget::itemSelectionChanged, this, fCommand([this] { lvwPaymentsSelect(); }));
    connect(btnAddPayment, &QPushButton::clicked, this, fCommand([this] { btnAddPaymentClick(); }));
    connect(btnChangePayment, &QPushButton::clicked, this, fCommand([this] { btnChangePaymentClick(); }));
    connect(btnRemovePayment, &QPushButton::clicked, this, fCommand([this] { btnRemovePaymentClick(); }));
    // Enter in a field of the payment adds it (or changes the one selected).
    for (QLineEdit* field : {txtPayAmount, txtPayReference, txtPayNote})
        connect(field, &QLineEdit::returnPressed, this, fCommand([this] {
                    if (lvwPayments->currentItem() && lvwPayments->currentItem()->isSelected())
                        btnChangePaymentClick();
                    else
                        btnAddPaymentClick();
                }));
}

// Only these three kinds count as payment kinds.
bool TfrmPaidAndDeposit::fIsPaymentKind() const {
    const QString kind = gInvHeader.strInvName;
    return fSameKind(kind, kInvoice) || fSameKind(kind, kCredit) || fSameKind(kind, kPastDue);
}

void TfrmPaidAndDeposit::FormShow() {
    pShowFormInformation();
    pSetFormData();
}

void TfrmPaidAndDeposit::pShowFormInformation() {
    const QString kind = gInvHeader.strInvName;
    // Deposit kinds are tested first, so a kind that matches both tests is handled as a deposit.
    if (fIsDepositKind(kind)) {
        pSetHint(txtPaidAndDeposit, QStringLiteral("Enter Deposit Amount required"));
        lblPaidAndDeposit->setText(QStringLiteral("Deposit Amount required"));
        setWindowTitle(QStringLiteral("Deposit Amount"));
        grpPayments->setTitle(QStringLiteral("Deposits received"));
    } else if (fIsPaymentKind()) {
        pSetHint(txtPaidAndDeposit, QStringLiteral("The payments received add up to the amount paid"));
        lblPaidAndDeposit->setText(QStringLiteral("Amount Paid"));
        setWindowTitle(QStringLiteral("Amount Paid"));
        grpPayments->setTitle(QStringLiteral("Payments received"));
    } else {
        // For other kinds the group keeps the "Payments received" title set in the constructor.
        setWindowTitle(QString());
    }
    // The list's accessible name follows whichever group title applies.
    lvwPayments->setAccessibleName(grpPayments->title());
    pSetHint(tlbtnOK, QStringLiteral("Accept Changes"));
    pSetHint(tlbtnCancel, QStringLiteral("Cancel Changes"));
    pSetHint(txtInvTotal, kind + QStringLiteral(" Total"));
    lblInvTotal->setText(kind + QStringLiteral(" Total"));
    pSetHint(ckbxPaidInFull, QStringLiteral("Check for Paid in Full"));
    pSetHint(txtRecDepositAmount, kind + QStringLiteral(" Recommended deposit amount"));
    lblRecDepositAmount->setText(QStringLiteral("Recommended deposit amount"));
}

void TfrmPaidAndDeposit::pSetFormData() {
    const bool deposit = fIsDepositKind(gInvHeader.strInvName);
    txtRecDepositAmount->setVisible(deposit);
    lblRecDepositAmount->setVisible(deposit);
    // Paid In Full appears only for payment kinds and never for deposits.
    ckbxPaidInFull->setVisible(!deposit && fIsPaymentKind());
    // The amount paid is what the payments add up to; only the deposit asked is typed.
    txtPaidAndDeposit->setReadOnly(!deposit);
    txtPaidAndDeposit->setFocusPolicy(deposit ? Qt::StrongFocus : Qt::NoFocus);
    ckbxPaidInFull->setChecked(gInvHeader.strPaidInFull);
    // The suggestion is the company percent of dbInvTotal; 25 percent of 800.00 gives 200.00.
    txtRecDepositAmount->setText(Curr(gCmpnyInvData.gDepositPercent / 100.0 * gInvHeader.dbInvTotal));
    // A document that holds only an amount paid shows it as the one payment it stands for.
    mPayments = fPaymentsInDateOrder(fPaymentsToStore(gInvHeader, gPayments));
    // New payments default to today's date.
    dtpPayDate->setDate(fToday());
    pShowPayments();
    if (deposit)
        txtPaidAndDeposit->setText(fGeneralNumber(gInvHeader.dbDepositAmount));
    // Setting the deposit text above runs txtPaidAndDepositChange, which can show OK; hiding it
    // last means the dialog opens with OK hidden.
    tlbtnOK->setVisible(false);
}

double TfrmPaidAndDeposit::fDocumentTotal() const {
    // What the document comes to before anything is paid.
    return gInvHeader.dbInvTotal + gInvHeader.dbPaidAmount;
}

double TfrmPaidAndDeposit::fBalance() const {
    // With a total of 1000.00 and payments of 200.00 and 150.00, the balance is 650.00.
    return fDocumentTotal() - fPaymentsTotal(mPayments);
}

// The list is rebuilt from mPayments in order, so row i is mPayments[i]. An out-of-range select
// leaves no row current.
void TfrmPaidAndDeposit::pShowPayments(int select) {
    lvwPayments->clear();
    for (const TrecPayment& p : mPayments) {
        auto* item = new QTreeWidgetItem(
            lvwPayments, {p.strPayDate, p.strPayMethod, p.strPayReference, Curr(p.dbPayAmount)});
        item->setTextAlignment(pcAmount, Qt::AlignRight | Qt::AlignVCenter);
        if (!p.strPayNote.isEmpty())
            item->setToolTip(pcReference, p.strPayNote);
    }
    if (select >= 0 && select < lvwPayments->topLevelItemCount())
        lvwPayments->setCurrentItem(lvwPayments->topLevelItem(select));
    const bool selected = !lvwPayments->selectedItems().isEmpty();
    btnChangePayment->setEnabled(selected);
    btnRemovePayment->setEnabled(selected);
    if (!fIsDepositKind(gInvHeader.strInvName))
        txtPaidAndDeposit->setText(fGeneralNumber(fPaymentsTotal(mPayments)));
    txtInvTotal->setText(Curr(fBalance()));
}

void TfrmPaidAndDeposit::lvwPaymentsSelect() {
    // With no current item the row is -1, and the fields are left as they are.
    const int row = lvwPayments->indexOfTopLevelItem(lvwPayments->currentItem());
    const bool selected = row >= 0 && !lvwPayments->selectedItems().isEmpty();
    btnChangePayment->setEnabled(selected);
    btnRemovePayment->setEnabled(selected);
    if (!selected)
        return;
    const TrecPayment& p = mPayments.at(row);
    try {
        // A stored date that fDbToDate cannot convert is shown as today.
        dtpPayDate->setDate(fDbToDate(p.strPayDate));
    } catch (const EConvertError&) {
        dtpPayDate->setDate(fToday());
    }
    txtPayAmount->setText(fGeneralNumber(p.dbPayAmount));
    // A method not in fPaymentMethods gives -1, which becomes 0, the first method.
    cmbPayMethod->setCurrentIndex(std::max<qsizetype>(0, fPaymentMethods().indexOf(p.strPayMethod)));
    txtPayReference->setText(p.strPayReference);
    txtPayNote->setText(p.strPayNote);
}

TrecPayment TfrmPaidAndDeposit::fEnteredPayment() const {
    TrecPayment p;
    p.strPayDate = fDateToDb(dtpPayDate->date());
    // An empty amount reads as 0.
    p.dbPayAmount = txtPayAmount->text().isEmpty() ? 0 : fReadDecimal(txtPayAmount->text());
    p.strPayMethod = cmbPayMethod->currentText();
    p.strPayReference = txtPayReference->text();
    p.strPayNote = txtPayNote->text();
    // The deposit flag follows the kind; a changed row takes its flag from the row it replaces.
    p.strPayIsDeposit = fIsDepositKind(gInvHeader.strInvName);
    pCheckPayment(p);
    return p;
}

void TfrmPaidAndDeposit::pKeepPayment(TrecPayment payment, int row) {
    // A changed row's old amount is added back, so the new amount is compared with the balance it
    // would leave. With a balance of 100.00 and a row of 40.00, 140.00 passes without asking and
    // 140.01 asks.
    const double before = row >= 0 ? mPayments.at(row).dbPayAmount : 0;
    const double balance = fBalance() + before;
    // Answering No keeps the list unchanged and leaves the typed fields for correction.
    if (fMoreThan(payment.dbPayAmount, balance) &&
        fYesNoMessage(QStringLiteral("The payment of %1 is more than the balance of %2. Keep it?")
                          .arg(Curr(payment.dbPayAmount), Curr(balance))) != QMessageBox::Yes)
        return;
    if (row >= 0) {
        // A changed payment keeps its place among the document's rows and what it repeats.
        payment.intPaymentID = mPayments.at(row).intPaymentID;
        payment.intPaySourceID = mPayments.at(row).intPaySourceID;
        payment.strPayIsDeposit = mPayments.at(row).strPayIsDeposit;
        mPayments[row] = payment;
    } else {
        mPayments << payment;
    }
    // The list is sorted again, so an added or changed payment can move to a new row.
    mPayments = fPaymentsInDateOrder(mPayments);
    pShowPayments();
    // Date and method are kept for the next payment; only the amount, reference and note are
    // cleared.
    txtPayAmount->clear();
    txtPayReference->clear();
    txtPayNote->clear();
    tlbtnOK->setVisible(true);
    // Settled: the invoice is offered as paid in full, which is what posts it to the tax ledger.
    if (fSameKind(gInvHeader.strInvName, kInvoice) && !ckbxPaidInFull->isChecked() &&
        std::round(fBalance() * 100) == 0 &&
        fYesNoMessage(QStringLiteral("The balance of %1 %2 is 0.00. Mark it Paid In Full?")
                          .arg(gInvHeader.strInvName)
                          .arg(gInvHeader.intInvNumber)) == QMessageBox::Yes)
        ckbxPaidInFull->setChecked(true);
}

void TfrmPaidAndDeposit::btnAddPaymentClick() {
    pKeepPayment(fEnteredPayment(), -1);
    txtPayAmount->setFocus();
}

void TfrmPaidAndDeposit::btnChangePaymentClick() {
    // Change needs a current row; without one nothing happens.
    const int row = lvwPayments->indexOfTopLevelItem(lvwPayments->currentItem());
    if (row < 0)
        return;
    pKeepPayment(fEnteredPayment(), row);
    lvwPayments->setFocus();
}

void TfrmPaidAndDeposit::btnRemovePaymentClick() {
    const int row = lvwPayments->indexOfTopLevelItem(lvwPayments->currentItem());
    if (row < 0)
        return;
    const TrecPayment& p = mPayments.at(row);
    // Answering No leaves the list unchanged.
    if (fYesNoMessage(
            QStringLiteral("Remove the payment of %1 of %2?").arg(Curr(p.dbPayAmount), p.strPayDate)) !=
        QMessageBox::Yes)
        return;
    mPayments.removeAt(row);
    // The row that takes the removed row's place is selected, or the new last row. Removing index
    // 2 of 3 gives min(2, 1) = 1; emptying the list gives -1, so nothing is selected.
    pShowPayments(std::min<int>(row, int(mPayments.size()) - 1));
    tlbtnOK->setVisible(true);
    lvwPayments->setFocus();
}

void TfrmPaidAndDeposit::txtPaidAndDepositChange() {
    // The field is editable only for deposit kinds, and clearing it hides OK again.
    if (!txtPaidAndDeposit->isReadOnly())
        tlbtnOK->setVisible(!txtPaidAndDeposit->text().isEmpty());
}

void TfrmPaidAndDeposit::ckbxPaidInFullClick() {
    // Any click shows OK, even one that restores the starting state.
    tlbtnOK->setVisible(true);
}

void TfrmPaidAndDeposit::tlbtnOKClick() {
    const QString kind = gInvHeader.strInvName;
    if (fIsDepositKind(kind)) {
        const QString text = txtPaidAndDeposit->text();
        // Nothing changes for a text that is no amount; the dialog stays open.
        const double deposit = text.isEmpty() ? 0 : fReadDecimal(text);
        // An empty question means the deposit needs no confirmation; otherwise No returns focus to
        // the amount and keeps the dialog open.
        const QString question = fDepositLimitQuestion(deposit, fDocumentTotal(), gPaymentSettings);
        if (!question.isEmpty() && fYesNoMessage(question) != QMessageBox::Yes) {
            txtPaidAndDeposit->setFocus();
            return;
        }
        gInvHeader.dbDepositAmount = deposit;
    }
    // The working list replaces gPayments as a whole, for deposit kinds as well as payment kinds.
    gPayments = mPayments;
    gInvHeader.dbPaidAmount = fPaymentsTotal(mPayments);
    gInvHeader.strPaidInFull = ckbxPaidInFull->isChecked();
    gChangesMade = true;
    accept();
}

void TfrmPaidAndDeposit::tlbtnCancelClick() {
    // Changes live only in mPayments and the fields until OK, so rejecting leaves gInvHeader and
    // gPayments as they were.
    reject();
}
