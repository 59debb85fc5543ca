#pragma once
// Sets the deposit required on an estimate, work order or change order, or the amount paid and the
// paid-in-full flag of an invoice, credit or past-due notice.

#include "unitPainterDialog.h"

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;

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
