/*
 * Builds the General Information page from three groups: three licence name and number rows, the
 * e-mail and web address, and the acceptance block with its colour. pFill and pReadSettings move
 * the same fields between the controls and the company and invoice parts of the settings. No
 * control stores the acceptance colour, so mAcceptanceColor holds it between those two calls.
 * pApplyEdition hides licence rows 2 and 3, the web group and the signature group by edition
 * feature, and the hidden values are still read back and saved.
 */
#include "unitGeneralPage.h"

#include "unitCommandGuard.h"
#include "unitWindowKit.h"

#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Character limit passed to the acceptance memo, which takes back any edit that would go beyond it
// or beyond five shown lines.
constexpr int kAcceptanceLimit = 250;
} // namespace

TGeneralPage::TGeneralPage(QWidget* parent) : TCompanySettingsPage("tbGeneralInfo", parent) {
    QGroupBox* licences =
        fMakeGroupBox(QStringLiteral("Company License Information"), this, "gbxCompanyLicense");
    auto* licenceGrid = new QGridLayout(licences);
    // Row n gets fields named with n + 1, so row 0 holds txtCompLicenseName1 and
    // txtCompLicenseNumber1. Rows 1 and 2 also go into mLicence23Widgets, labels included, so
    // pApplyEdition can hide them together.
    for (int n = 0; n < 3; ++n) {
        const QByteArray nameField = "txtCompLicenseName" + QByteArray::number(n + 1);
        const QByteArray numberField = "txtCompLicenseNumber" + QByteArray::number(n + 1);
        txtCompLicenseName[n] = fMakeLineEdit(licences, nameField.constData(), 30);
        txtCompLicenseNumber[n] = fMakeLineEdit(licences, numberField.constData(), 24);
        pSetHint(txtCompLicenseName[n], QStringLiteral("Enter your Company License Name"));
        pSetHint(txtCompLicenseNumber[n], QStringLiteral("Enter your Company License Number"));
        QLabel* l1 = fBuddyLabel(QStringLiteral("Company License Name %1").arg(n + 1), txtCompLicenseName[n]);
        QLabel* l2 =
            fBuddyLabel(QStringLiteral("Company License Number %1").arg(n + 1), txtCompLicenseNumber[n]);
        licenceGrid->addWidget(l1, n, 0);
        licenceGrid->addWidget(txtCompLicenseName[n], n, 1);
        licenceGrid->addWidget(l2, n, 2);
        licenceGrid->addWidget(txtCompLicenseNumber[n], n, 3);
        if (n > 0)
            mLicence23Widgets << l1 << txtCompLicenseName[n] << l2 << txtCompLicenseNumber[n];
    }

    gbxEmailAndWeb = fMakeGroupBox(QStringLiteral("Email and Web Address"), this, "gbxEmailAndWeb");
    txtCompEmailAddress = fMakeLineEdit(gbxEmailAndWeb, "txtCompEmailAddress", 45);
    txtCompWebAddress = fMakeLineEdit(gbxEmailAndWeb, "txtCompWebAddress", 45);
    pSetHint(txtCompEmailAddress, QStringLiteral("Enter your Email Address"));
    pSetHint(txtCompWebAddress, QStringLiteral("Enter your Web Address"));
    auto* web = new QFormLayout(gbxEmailAndWeb);
    web->addRow(fBuddyLabel(QStringLiteral("Email Address"), txtCompEmailAddress), txtCompEmailAddress);
    web->addRow(fBuddyLabel(QStringLiteral("Web Site Address"), txtCompWebAddress), txtCompWebAddress);

    gbxSignatureLine = fMakeGroupBox(QStringLiteral("Signature line Information"), this, "gbxSignatureLine");
    ShapeAcceptance = new QFrame(gbxSignatureLine);
    ShapeAcceptance->setObjectName(QStringLiteral("ShapeAcceptance"));
    txtAcceptanceInfo = fMakeFiveLineMemo(ShapeAcceptance, "txtAcceptanceInfo",
                                          QStringLiteral("Enter Acceptance Information"), kAcceptanceLimit);
    auto* acceptance = new QGridLayout(ShapeAcceptance);
    acceptance->addWidget(fBuddyLabel(QStringLiteral("Acceptance Information"), txtAcceptanceInfo), 0, 0);
    // The memo spans grid rows 1 to 4 of column 0, beside the four sample signature labels placed
    // in column 1 on the same rows.
    acceptance->addWidget(txtAcceptanceInfo, 1, 0, 4, 1);
    const char* const samples[] = {
        "Authorized Signature____________________", "Signature _____________________________",
        "Signature _____________________________", "Date         _____________________________"};
    for (int i = 0; i < 4; ++i)
        acceptance->addWidget(new QLabel(QLatin1String(samples[i]), ShapeAcceptance), i + 1, 1);
    btnAcceptanceColor =
        fMakeButton(QStringLiteral("Acceptance Area Color"), gbxSignatureLine, "btnAcceptanceColor",
                    QStringLiteral("Select Acceptance Information area color"));
    // The colour is held by no control, so pReportEveryChange cannot see it; the click handler
    // reports the change itself.
    connect(btnAcceptanceColor, &QPushButton::clicked, this, fCommand([this] { btnAcceptanceColorClick(); }));
    auto* signature = new QVBoxLayout(gbxSignatureLine);
    signature->addWidget(ShapeAcceptance);
    signature->addWidget(btnAcceptanceColor, 0, Qt::AlignLeft);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(licences);
    layout->addWidget(gbxEmailAndWeb);
    layout->addWidget(gbxSignatureLine, 1);
    pReportEveryChange();
}

void TGeneralPage::pFill(const TrecCompanySettings& s) {
    const TrecCompanyData& c = s.company;
    txtCompEmailAddress->setText(c.gCompEmail);
    txtCompWebAddress->setText(c.gCompWebSite);
    // Pointer tables map loop index 0 to 2 onto the three separately named licence fields, so
    // index 1 reads gCompLicName2 and gCompLicNum2.
    const QString* licenceNames[3] = {&c.gCompLicName1, &c.gCompLicName2, &c.gCompLicName3};
    const QString* licenceNumbers[3] = {&c.gCompLicNum1, &c.gCompLicNum2, &c.gCompLicNum3};
    for (int n = 0; n < 3; ++n) {
        txtCompLicenseName[n]->setText(*licenceNames[n]);
        txtCompLicenseNumber[n]->setText(*licenceNumbers[n]);
    }
    pShowMemoText(txtAcceptanceInfo, s.invoice.gAcceptanceInfo);
    // Kept in the member as well as painted, because pReadSettings takes the colour from here.
    mAcceptanceColor = s.invoice.gAcceptanceColor;
    pPaintSwatch(ShapeAcceptance, mAcceptanceColor);
}

void TGeneralPage::pReadSettings(TrecCompanySettings& s) const {
    TrecCompanyData& c = s.company;
    c.gCompEmail = txtCompEmailAddress->text();
    c.gCompWebSite = txtCompWebAddress->text();
    // Same index mapping as pFill, writing through the pointers. All three rows are written even
    // when rows 2 and 3 are hidden.
    QString* licenceNames[3] = {&c.gCompLicName1, &c.gCompLicName2, &c.gCompLicName3};
    QString* licenceNumbers[3] = {&c.gCompLicNum1, &c.gCompLicNum2, &c.gCompLicNum3};
    for (int n = 0; n < 3; ++n) {
        *licenceNames[n] = txtCompLicenseName[n]->text();
        *licenceNumbers[n] = txtCompLicenseNumber[n]->text();
    }
    s.invoice.gAcceptanceInfo = txtAcceptanceInfo->toPlainText();
    s.invoice.gAcceptanceColor = mAcceptanceColor;
}

bool TGeneralPage::fOffered() const {
    return fOffers(TFeature::InvoiceSettingsPages);
}

void TGeneralPage::pApplyEdition() {
    // Licence rows 2 and 3 follow the same feature as the e-mail and web group, while row 1 stays
    // visible.
    gbxEmailAndWeb->setVisible(fOffers(TFeature::CompanyExtras));
    for (QWidget* w : std::as_const(mLicence23Widgets))
        w->setVisible(fOffers(TFeature::CompanyExtras));
    gbxSignatureLine->setVisible(fOffers(TFeature::SignatureLine));
}

void TGeneralPage::btnAcceptanceColorClick() {
    // On cancel the swatch is not repainted and nothing is reported. Otherwise the new colour is
    // shown and reported as a user change.
    if (!fChooseColor(this, QStringLiteral("Acceptance Area Color"), mAcceptanceColor))
        return;
    pPaintSwatch(ShapeAcceptance, mAcceptanceColor);
    pReportChange();
}
