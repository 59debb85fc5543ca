#include "unitfrmCustomerBasic.h"

#include "unitCustomerData.h"
#include "unitDataModImages.h"
#include "unitVariables.h"

#include <QAction>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolBar>
#include <QVBoxLayout>

TfrmCustomerBasic::TfrmCustomerBasic(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TfrmCustomerBasic"));

    actClose = new QAction(TdatamodImages::icon(QStringLiteral("close")), QStringLiteral("Close"), this);
    actClose->setObjectName(QStringLiteral("actClose"));
    actClose->setToolTip(QStringLiteral("Close"));
    actOK = new QAction(TdatamodImages::icon(QStringLiteral("customers")), QStringLiteral("OK"), this);
    actOK->setObjectName(QStringLiteral("actOK"));
    actOK->setToolTip(QStringLiteral("Use this Customer Information"));
    actOK->setEnabled(false);
    connect(actClose, &QAction::triggered, this, &QWidget::close);
    connect(actOK, &QAction::triggered, this, &TfrmCustomerBasic::actOKExecute);

    ToolBarfrmCustomerBasic = new QToolBar(this);
    ToolBarfrmCustomerBasic->setObjectName(QStringLiteral("ToolBarfrmCustomerBasic"));
    ToolBarfrmCustomerBasic->setIconSize(QSize(32, 32));
    ToolBarfrmCustomerBasic->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    ToolBarfrmCustomerBasic->addAction(actClose);
    ToolBarfrmCustomerBasic->addSeparator();
    ToolBarfrmCustomerBasic->addAction(actOK);
    ToolBarfrmCustomerBasic->widgetForAction(actClose)->setObjectName(QStringLiteral("tbtnClose"));
    ToolBarfrmCustomerBasic->widgetForAction(actOK)->setObjectName(QStringLiteral("tbtnOK"));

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
        auto* label = new QLabel(QLatin1String(caption), gbxCustomer);
        label->setObjectName(QStringLiteral("lbl") + field->objectName().mid(3));
        label->setBuddy(field);
        form->addRow(label, field);
    }

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(ToolBarfrmCustomerBasic);
    layout->addWidget(gbxCustomer);
    resize(440, 340);
}

QLineEdit* TfrmCustomerBasic::makeField(const char* name, int maxLength, const char* hint) {
    auto* field = new QLineEdit(gbxCustomer);
    field->setObjectName(QLatin1String(name));
    field->setMaxLength(maxLength);
    field->setToolTip(QLatin1String(hint));
    connect(field, &QLineEdit::textChanged, this, &TfrmCustomerBasic::pEnableSavebtn);
    return field;
}

void TfrmCustomerBasic::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (mShown)
        return;
    mShown = true;
    pShowFormInformation();
    actOK->setEnabled(false);
    txtCustCmpnyName->setFocus();
}

void TfrmCustomerBasic::pShowFormInformation() {
    setWindowTitle(QStringLiteral("Customer Information"));
}

void TfrmCustomerBasic::pEnableSavebtn() {
    actOK->setEnabled(!txtCustFrstName->text().isEmpty() || !txtCustLstName->text().isEmpty() ||
                      !txtCustCmpnyName->text().isEmpty());
}

void TfrmCustomerBasic::actOKExecute() {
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
    gChangesMade = true;
    close();
}
