#include "unitfrmPaidAndDeposit.h"

#include "unitCompanyData.h"
#include "unitDataModImages.h"
#include "unitErrors.h"
#include "unitInvoice.h"
#include "unitRecords.h"
#include "unitTaxAndTotals.h"
#include "unitVariables.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRegularExpressionValidator>
#include <QToolBar>
#include <QVBoxLayout>

bool fAllowNumDecimalOnly(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* edit = qobject_cast<QLineEdit*>(watched);
    auto* key = static_cast<QKeyEvent*>(event);
    const QString text = key->text();
    if (!edit || text.isEmpty() || key->key() == Qt::Key_Backspace || !text.at(0).isPrint())
        return false; // navigation and editing keys pass
    if (text.size() == 1 && text.at(0) >= QLatin1Char('0') && text.at(0) <= QLatin1Char('9'))
        return false;
    const QString separator = QLocale().decimalPoint();
    if (text == separator && !edit->text().contains(separator))
        return false;
    return true; // every other key is dropped
}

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

TfrmPaidAndDeposit::TfrmPaidAndDeposit(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TfrmPaidAndDeposit"));
    setFixedSize(400, 230);
    auto* toolBar = new QToolBar(this);
    toolBar->setObjectName(QStringLiteral("ToolBarPaidAndDeposit"));
    toolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    tlbtnOK = toolBar->addAction(TdatamodImages::icon(QStringLiteral("save")), QStringLiteral("OK"));
    tlbtnOK->setObjectName(QStringLiteral("tlbtnOK"));
    tlbtnCancel =
        toolBar->addAction(TdatamodImages::icon(QStringLiteral("cancel")), QStringLiteral("Cancel"));
    tlbtnCancel->setObjectName(QStringLiteral("tlbtnCancel"));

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
    txtPaidAndDeposit = new QLineEdit(this);
    txtPaidAndDeposit->setObjectName(QStringLiteral("txtPaidAndDeposit"));
    txtPaidAndDeposit->setMaxLength(9);
    txtPaidAndDeposit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    const QString separator = QRegularExpression::escape(QLocale().decimalPoint());
    txtPaidAndDeposit->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("^[0-9]*(%1[0-9]*)?$").arg(separator)), txtPaidAndDeposit));
    txtPaidAndDeposit->installEventFilter(this);
    ckbxPaidInFull = new QCheckBox(QStringLiteral("Paid In Full"), this);
    ckbxPaidInFull->setObjectName(QStringLiteral("ckbxPaidInFull"));

    lblRecDepositAmount = new QLabel(QStringLiteral("Recommended deposit amount"), this);
    lblRecDepositAmount->setObjectName(QStringLiteral("lblRecDepositAmount"));
    lblRecDepositAmount->setBuddy(txtRecDepositAmount);
    lblPaidAndDeposit = new QLabel(QStringLiteral("Amount"), this);
    lblPaidAndDeposit->setObjectName(QStringLiteral("lblPaidAndDeposit"));
    lblPaidAndDeposit->setBuddy(txtPaidAndDeposit);
    lblInvTotal = new QLabel(QStringLiteral("Total"), this);
    lblInvTotal->setObjectName(QStringLiteral("lblInvTotal"));
    lblInvTotal->setBuddy(txtInvTotal);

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
    connect(tlbtnOK, &QAction::triggered, this, [this] { tlbtnOKClick(); });
    connect(tlbtnCancel, &QAction::triggered, this, [this] { tlbtnCancelClick(); });
}

void TfrmPaidAndDeposit::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    pShowFormInformation();
    pSetFormData();
}

void TfrmPaidAndDeposit::pShowFormInformation() {
    const QString kind = gInvHeader.strInvName;
    if (fIsDepositKind(kind)) {
        txtPaidAndDeposit->setToolTip(QStringLiteral("Enter Deposit Amount required"));
        lblPaidAndDeposit->setText(QStringLiteral("Deposit Amount required"));
        setWindowTitle(QStringLiteral("Deposit Amount"));
    } else if (fIsPaymentKind(kind)) {
        txtPaidAndDeposit->setToolTip(QStringLiteral("Enter Amount Paid"));
        lblPaidAndDeposit->setText(QStringLiteral("Amount Paid"));
        setWindowTitle(QStringLiteral("Amount Paid"));
    } else {
        setWindowTitle(QString());
    }
    tlbtnOK->setToolTip(QStringLiteral("Accept Changes"));
    tlbtnCancel->setToolTip(QStringLiteral("Cancel Changes"));
    txtInvTotal->setToolTip(kind + QStringLiteral(" Total"));
    lblInvTotal->setText(kind + QStringLiteral(" Total"));
    ckbxPaidInFull->setToolTip(QStringLiteral("Check for Paid in Full"));
    txtRecDepositAmount->setToolTip(kind + QStringLiteral(" Recommended deposit amount"));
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
    double amount = 0;
    if (!text.isEmpty()) {
        bool ok = false;
        amount = QLocale().toDouble(text, &ok);
        if (!ok) // nothing changes; the dialog stays open
            throw EConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(text));
    }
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

bool TfrmPaidAndDeposit::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtPaidAndDeposit && fAllowNumDecimalOnly(watched, event))
        return true;
    return QDialog::eventFilter(watched, event);
}
