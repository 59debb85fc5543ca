#pragma once
// The Basic edition's customer dialog: the customer of the current document is typed in here and
// never stored in the customer list.

#include "unitPainterDialog.h"

class QAction;
class QGroupBox;
class QLineEdit;
class QToolBar;

class TfrmCustomerBasic : public TPainterDialog {
    Q_OBJECT
public:
    explicit TfrmCustomerBasic(QWidget* parent = nullptr);

protected:
    void FormShow() override;

private:
    QLineEdit* makeField(const char* name, int maxLength, const char* hint);
    void pShowFormInformation();
    // OK is enabled while the customer has a first name, a last name or a company name.
    void pEnableSavebtn();
    void actOKExecute();

    QToolBar* ToolBarfrmCustomerBasic;
    QAction* actClose;
    QAction* actOK;
    QGroupBox* gbxCustomer;
    QLineEdit* txtCustCmpnyName;
    QLineEdit* txtCustFrstName;
    QLineEdit* txtCustLstName;
    QLineEdit* txtCustAddress;
    QLineEdit* txtCustCity;
    QLineEdit* txtCustState;
    QLineEdit* txtCustZipCode;
    QLineEdit* txtCustMainPhone;
};
