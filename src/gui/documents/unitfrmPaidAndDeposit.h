#pragma once
// The money of the current document: the deposit asked on an estimate, work order or change order, the
// payments received (a deposit received on those kinds is a payment too), and the paid-in-full flag of
// an invoice, credit or past-due notice. The amount paid is the payments' sum.

#include "unitPainterDialog.h"
#include "unitRecords.h"

class QAction;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

class TfrmPaidAndDeposit : public TPainterDialog {
    Q_OBJECT
public:
    explicit TfrmPaidAndDeposit(QWidget* parent = nullptr);

protected:
    void FormShow() override;

private:
    void pShowFormInformation();
    void pSetFormData();
    void txtPaidAndDepositChange();
    void ckbxPaidInFullClick();
    void tlbtnOKClick();
    void tlbtnCancelClick();

    // The payments being edited, apart from the document until OK.
    void pShowPayments(int select = -1);
    void lvwPaymentsSelect();
    void btnAddPaymentClick();
    void btnChangePaymentClick();
    void btnRemovePaymentClick();
    // The payment the entry fields describe; EConvertError when they describe none.
    TrecPayment fEnteredPayment() const;
    // Keeps the payment at `row` (a new one when -1), after asking when it is more than what is owed.
    void pKeepPayment(TrecPayment payment, int row);
    double fDocumentTotal() const;
    double fBalance() const;
    bool fIsPaymentKind() const;

    QList<TrecPayment> mPayments;

    QAction* tlbtnOK;
    QAction* tlbtnCancel;
    QLabel* lblRecDepositAmount;
    QLineEdit* txtRecDepositAmount;
    QLabel* lblPaidAndDeposit;
    QLineEdit* txtPaidAndDeposit;
    QCheckBox* ckbxPaidInFull;
    QLabel* lblInvTotal;
    QLineEdit* txtInvTotal;
    QGroupBox* grpPayments;
    QTreeWidget* lvwPayments;
    QDateEdit* dtpPayDate;
    QLineEdit* txtPayAmount;
    QComboBox* cmbPayMethod;
    QLineEdit* txtPayReference;
    QLineEdit* txtPayNote;
    QPushButton* btnAddPayment;
    QPushButton* btnChangePayment;
    QPushButton* btnRemovePayment;
};
