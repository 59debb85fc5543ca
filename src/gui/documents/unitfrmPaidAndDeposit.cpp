#include "unitfrmPaidAndDeposit.h"

#include "unitCommandGuard.h"
#include "unitCompanyData.h"
#include "unitDataEncoding.h"
#include "unitDecimalInput.h"
#include "unitErrors.h"
#include "unitInvoice.h"
#include "unitRecords.h"
#include "unitTaxAndTotals.h"
#include "unitVariables.h"
#include "unitWindowKit.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QToolBar>
#include <QVBoxLayout>

namespace {
bool fIsPaymentKind(const QString& kind) {
    return fSameKind(kind, kInvoice) || fSameKind(kind, kCredit) || fSameKind(kind, kPastDue);
}

QString fGeneralNumber(double value) {
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'g', 15);
}
} // namespace

TfrmPaidAndDeposit::TfrmPaidAndDeposit(QWidget* parent) : TPainterDialog(parent) {
    setObjectName(QStringLiteral("TfrmPaidAndDeposit"));
    setFixedSize(400, 230);
    auto* toolBar = new QToolBar(this);
    toolBar->setObjectName(QStringLiteral("ToolBarPaidAndDeposit"));
    toolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    tlbtnOK = fMakeAction(this, "tlbtnOK", QStringLiteral("OK"), QStringLiteral("save"));
    tlbtnCancel = fMakeAction(this, "tlbtnCancel", QStringLiteral("Cancel"), QStringLiteral("cancel"));
    toolBar->addActions({tlbtnOK, tlbtnCancel});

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

    auto* grid = new QGridLayout;
    grid->setContentsMargins(14, 10, 14, 10);
    grid->addWidget(lblRecDepositAmount, 0, 0);
    grid->addWidget(txtRecDepositAmount, 0, 1);
    grid->addWidget(lblPaidAndDeposit, 1, 0);
    grid->addWidget(txtPaidAndDeposit, 1, 1);
    grid->addWidget(ckbxPaidInFull, 2, 1);
    grid->addWidget(lblInvTotal, 3, 0);
    grid->addWidget(txtInvTotal, 3, 1);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(4, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(toolBar);
    layout->addLayout(grid, 1);

    connect(txtPaidAndDeposit, &QLineEdit::textChanged, this, [this] { txtPaidAndDepositChange(); });
    connect(ckbxPaidInFull, &QCheckBox::clicked, this, [this] { ckbxPaidInFullClick(); });
    connect(tlbtnOK, &QAction::triggered, this, fCommand([this] { tlbtnOKClick(); }));
    connect(tlbtnCancel, &QAction::triggered, this, fCommand([this] { tlbtnCancelClick(); }));
}

void TfrmPaidAndDeposit::FormShow() {
    pShowFormInformation();
    pSetFormData();
}

void TfrmPaidAndDeposit::pShowFormInformation() {
    const QString kind = gInvHeader.strInvName;
    if (fIsDepositKind(kind)) {
        pSetHint(txtPaidAndDeposit, QStringLiteral("Enter Deposit Amount required"));
        lblPaidAndDeposit->setText(QStringLiteral("Deposit Amount required"));
        setWindowTitle(QStringLiteral("Deposit Amount"));
    } else if (fIsPaymentKind(kind)) {
        pSetHint(txtPaidAndDeposit, QStringLiteral("Enter Amount Paid"));
        lblPaidAndDeposit->setText(QStringLiteral("Amount Paid"));
        setWindowTitle(QStringLiteral("Amount Paid"));
    } else {
        setWindowTitle(QString());
    }
    pSetHint(tlbtnOK, QStringLiteral("Accept Changes"));
    pSetHint(tlbtnCancel, QStringLiteral("Cancel Changes"));
    pSetHint(txtInvTotal, kind + QStringLiteral(" Total"));
    lblInvTotal->setText(kind + QStringLiteral(" Total"));
    pSetHint(ckbxPaidInFull, QStringLiteral("Check for Paid in Full"));
    pSetHint(txtRecDepositAmount, kind + QStringLiteral(" Recommended deposit amount"));
    lblRecDepositAmount->setText(QStringLiteral("Recommended deposit amount"));
}

void TfrmPaidAndDeposit::pSetFormData() {
    const QString kind = gInvHeader.strInvName;
    if (fIsDepositKind(kind)) {
        txtRecDepositAmount->setVisible(true);
        lblRecDepositAmount->setVisible(true);
        txtPaidAndDeposit->setText(fGeneralNumber(gInvHeader.dbDepositAmount));
        ckbxPaidInFull->setVisible(false);
    } else if (fIsPaymentKind(kind)) {
        txtRecDepositAmount->setVisible(false);
        lblRecDepositAmount->setVisible(false);
        txtPaidAndDeposit->setText(fGeneralNumber(gInvHeader.dbPaidAmount));
        ckbxPaidInFull->setVisible(true);
    }
    ckbxPaidInFull->setChecked(gInvHeader.strPaidInFull);
    txtRecDepositAmount->setText(Curr(gCmpnyInvData.gDepositPercent / 100.0 * gInvHeader.dbInvTotal));
    txtInvTotal->setText(Curr(gInvHeader.dbInvTotal));
    tlbtnOK->setVisible(false);
}

void TfrmPaidAndDeposit::txtPaidAndDepositChange() {
    tlbtnOK->setVisible(!txtPaidAndDeposit->text().isEmpty());
}

void TfrmPaidAndDeposit::ckbxPaidInFullClick() {
    tlbtnOK->setVisible(true);
}

void TfrmPaidAndDeposit::tlbtnOKClick() {
    const QString text = txtPaidAndDeposit->text();
    // Nothing changes for a text that is no amount; the dialog stays open.
    const double amount = text.isEmpty() ? 0 : fReadDecimal(text);
    const QString kind = gInvHeader.strInvName;
    if (fIsDepositKind(kind))
        gInvHeader.dbDepositAmount = amount;
    else if (fIsPaymentKind(kind))
        gInvHeader.dbPaidAmount = amount;
    gInvHeader.strPaidInFull = ckbxPaidInFull->isChecked();
    gChangesMade = true;
    accept();
}

void TfrmPaidAndDeposit::tlbtnCancelClick() {
    reject();
}
