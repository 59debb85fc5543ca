/*
 * Collects a customer's company, first and last name, address, city, state, zip code and main
 * phone, and on OK copies them into the current document as a customer record. The constructor
 * builds a toolbar with Close and OK and a form of the eight fields. Each field's text changes go
 * to pEnableSavebtn, which keeps OK disabled until a first name, last name or company name is
 * filled in. OK builds the record, hands it to pCopyBasicCustomerToDocument, sets gChangesMade and
 * closes.
 */
#include "unitfrmCustomerBasic.h"

#include "unitCommandGuard.h"
#include "unitCustomerData.h"
#include "unitVariables.h"
#include "unitWindowKit.h"

#include <QAction>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolBar>
#include <QVBoxLayout>

TfrmCustomerBasic::TfrmCustomerBasic(QWidget* parent) : TPainterDialog(parent) {
    setObjectName(QStringLiteral("TfrmCustomerBasic"));

    actClose = fMakeAction(this, "actClose", QStringLiteral("Close"), QStringLiteral("close"),
                           QStringLiteral("Close"));
    actOK = fMakeAction(this, "actOK", QStringLiteral("OK"), QStringLiteral("customers"),
                        QStringLiteral("Use this Customer Information"));
    // OK stays off until pEnableSavebtn sees a name or company.
    actOK->setEnabled(false);
    connect(actClose, &QAction::triggered, this, &QWidget::close);
    connect(actOK, &QAction::triggered, this, fCommand([this] { actOKExecute(); }));
    ToolBarfrmCustomerBasic = fMakeToolBar(this, "ToolBarfrmCustomerBasic", {{actClose}, {actOK}});

    gbxCustomer = new QGroupBox(this);
    gbxCustomer->setObjectName(QStringLiteral("gbxCustomer"));
    txtCustCmpnyName = makeField("txtCustCmpnyName", 35, "Enter Customers Company Name");
    txtCustFrstName = makeField("txtCustFrstName", 20, "Enter Customer First Name");
    txtCustLstName = makeField("txtCustLstName", 20, "Enter Customer Last Name");
    txtCustAddress = makeField("txtCustAddress", 40, "Enter Customer Address");
    txtCustCity = makeField("txtCustCity", 25, "Enter Customer City");
    txtCustState = makeField("txtCustState", 25, "Enter Customer State");
    txtCustZipCode = makeField("txtCustZipCode", 16, "Enter Customer Zip Code");
    txtCustMainPhone = makeField("txtCustMainPhone", 25, "Enter Customer Main Phone Number");

    auto* form = new QFormLayout(gbxCustomer);
    form->setLabelAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    const std::pair<const char*, QLineEdit*> rows[] = {
        {"Company Name", txtCustCmpnyName},
        {"First Name", txtCustFrstName},
        {"Last Name", txtCustLstName},
        {"Address", txtCustAddress},
        {"City", txtCustCity},
        {"State", txtCustState},
        {"Zip Code", txtCustZipCode},
        {"Main Phone Number", txtCustMainPhone},
    };
    for (const auto& [caption, field] : rows) {
        // The buddy label's object name comes from the field's: "txtCustCity" loses its first
        // three characters to "CustCity" and becomes "lblCustCity".
        const QByteArray name = "lbl" + field->objectName().mid(3).toLatin1();
        form->addRow(fBuddyLabel(QLatin1String(caption), field, name.constData()), field);
    }

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(ToolBarfrmCustomerBasic);
    layout->addWidget(gbxCustomer);
    resize(440, 340);
}

// Every field, not only the three name fields, re-runs the OK check on each text change.
QLineEdit* TfrmCustomerBasic::makeField(const char* name, int maxLength, const char* hint) {
    QLineEdit* field = fMakeLineEdit(gbxCustomer, name, maxLength);
    pSetHint(field, QLatin1String(hint));
    connect(field, &QLineEdit::textChanged, this, &TfrmCustomerBasic::pEnableSavebtn);
    return field;
}

void TfrmCustomerBasic::FormShow() {
    pShowFormInformation();
    // OK is switched off on each show, whatever text the fields still hold, until a field's text
    // changes.
    actOK->setEnabled(false);
    txtCustCmpnyName->setFocus();
}

void TfrmCustomerBasic::pShowFormInformation() {
    setWindowTitle(QStringLiteral("Customer Information"));
}

// One non-empty name field is enough: company "Acme" alone enables OK, while an address alone
// leaves it disabled.
void TfrmCustomerBasic::pEnableSavebtn() {
    actOK->setEnabled(!txtCustFrstName->text().isEmpty() || !txtCustLstName->text().isEmpty() ||
                      !txtCustCmpnyName->text().isEmpty());
}

void TfrmCustomerBasic::actOKExecute() {
    // A fresh record: only the eight shown fields are set, and the other members keep whatever
    // TrecCustomer gives by default.
    TrecCustomer customer;
    customer.strCustCompany = txtCustCmpnyName->text();
    customer.strCustFirstName = txtCustFrstName->text();
    customer.strCustLastName = txtCustLstName->text();
    customer.strCustAddress = txtCustAddress->text();
    customer.strCustCity = txtCustCity->text();
    customer.strCustState = txtCustState->text();
    customer.strCustZipCode = txtCustZipCode->text();
    customer.strCustMainPhone = txtCustMainPhone->text();
    pCopyBasicCustomerToDocument(customer);
    // Set only after the copy, so closing with Close leaves the flag as it was.
    gChangesMade = true;
    close();
}
