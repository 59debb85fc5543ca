#pragma once
// Sets the deposit required on an estimate, work order or change order, or the amount paid and the
// paid-in-full flag of an invoice, credit or past-due notice.

#include <QDialog>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;

class TfrmPaidAndDeposit : public QDialog {
    Q_OBJECT
public:
    explicit TfrmPaidAndDeposit(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void pShowFormInformation();
    void pSetFormData();
    void txtPaidAndDepositChange();
    void ckbxPaidInFullClick();
    void tlbtnOKClick();
    void tlbtnCancelClick();

    QAction* tlbtnOK;
    QAction* tlbtnCancel;
    QLabel* lblRecDepositAmount;
    QLineEdit* txtRecDepositAmount;
    QLabel* lblPaidAndDeposit;
    QLineEdit* txtPaidAndDeposit;
    QCheckBox* ckbxPaidInFull;
    QLabel* lblInvTotal;
    QLineEdit* txtInvTotal;
};
