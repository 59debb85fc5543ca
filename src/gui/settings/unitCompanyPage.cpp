/*
 * The Company settings page: a form of line edits for the company's name, address and phones,
 * beside the logo group. pFill and pReadSettings copy between these fields and
 * TrecCompanySettings. The logo's size is stored in the invoice settings rather than the company
 * data. The logo file itself is written only through pSaveFiles.
 */
#include "unitCompanyPage.h"

#include "unitCompanyLogoGroup.h"
#include "unitWindowKit.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

TCompanyPage::TCompanyPage(QWidget* parent) : TCompanySettingsPage("tbCompanyInfo", parent) {
    QGroupBox* company = fMakeGroupBox(QStringLiteral("Company Name"), this, "gbxCompanyName");
    auto* form = new QFormLayout(company);
    // Each field with its label ("txtCompCity" is named by "lblCompCity") and hint; the extra phones
    // have no limit of their own: what a printed line cannot hold is cut there.
    const auto field = [company, form](const char* name, const char* caption, int limit, const char* hint) {
        QLineEdit* edit = fMakeLineEdit(company, name, limit);
        pSetHint(edit, QLatin1String(hint));
        const QByteArray label = "lbl" + QByteArray(name).mid(3);
        form->addRow(fBuddyLabel(QLatin1String(caption), edit, label.constData()), edit);
        return edit;
    };
    txtCompName = field("txtCompName", "Company Name", 45, "Enter your Company Name");
    txtCompAddress = field("txtCompAddress", "Address", 45, "Enter your Address");
    txtCompCity = field("txtCompCity", "City", 25, "Enter your City");
    txtCompState = field("txtCompState", "State", 25, "Enter your State");
    txtCompZipCode = field("txtCompZipCode", "Zip Code", 15, "Enter your Zip Code");
    txtCompPhoneNumber = field("txtCompPhoneNumber", "Main Phone Number", 25, "Enter your Phone Number");
    // 32767 is QLineEdit's own default maximum length.
    txtCompExtraPhone1Name = field("txtCompExtraPhone1Name", "Extra Phone Name", 32767,
                                   "Enter your Extra Phone Name - Cell, Fax ...");
    txtCompExtraPhone1 =
        field("txtCompExtraPhone1", "Extra Phone Number", 32767, "Enter your Extra Phone Number");
    txtCompExtraPhone2Name = field("txtCompExtraPhone2Name", "Extra Phone Name", 32767,
                                   "Enter your Extra Phone Name - Cell, Fax ...");
    txtCompExtraPhone2 =
        field("txtCompExtraPhone2", "Extra Phone Number", 32767, "Enter your Extra Phone Number");
    // Each extra field is collected together with its form label, so pApplyEdition hides or shows
    // them as pairs.
    for (QLineEdit* extra :
         {txtCompExtraPhone1Name, txtCompExtraPhone1, txtCompExtraPhone2Name, txtCompExtraPhone2})
        mExtraPhoneWidgets << form->labelForField(extra) << extra;

    gbxCompanyLogo = new TCompanyLogoGroup(this);
    // Logo changes go through pReportChange, so they are not reported while the page is being
    // filled.
    connect(gbxCompanyLogo, &TCompanyLogoGroup::changed, this, &TCompanyPage::pReportChange);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(company, 3);
    layout->addWidget(gbxCompanyLogo, 2);
    // Connects only the children found at this moment, so it must come after every field has been
    // created.
    pReportEveryChange();
}

void TCompanyPage::pFill(const TrecCompanySettings& s) {
    const TrecCompanyData& c = s.company;
    txtCompName->setText(c.gCompName);
    txtCompAddress->setText(c.gCompAddress);
    txtCompCity->setText(c.gCompCity);
    txtCompState->setText(c.gCompState);
    txtCompZipCode->setText(c.gCompZip);
    txtCompPhoneNumber->setText(c.gCompMainPhone);
    txtCompExtraPhone1->setText(c.gCompExtraPhone1);
    txtCompExtraPhone2->setText(c.gCompExtraPhone2);
    txtCompExtraPhone1Name->setText(c.gCompExtraPhone1Name);
    txtCompExtraPhone2Name->setText(c.gCompExtraPhone2Name);
    // The logo size comes from the invoice settings, and fLarge writes it back there in
    // pReadSettings.
    gbxCompanyLogo->pShowLogo(s.invoice.gLargeLogo);
}

void TCompanyPage::pFocusName() {
    txtCompName->setFocus();
}

void TCompanyPage::pReadSettings(TrecCompanySettings& s) const {
    TrecCompanyData& c = s.company;
    c.gCompName = txtCompName->text();
    c.gCompAddress = txtCompAddress->text();
    c.gCompCity = txtCompCity->text();
    c.gCompState = txtCompState->text();
    c.gCompZip = txtCompZipCode->text();
    c.gCompMainPhone = txtCompPhoneNumber->text();
    c.gCompExtraPhone1 = txtCompExtraPhone1->text();
    c.gCompExtraPhone2 = txtCompExtraPhone2->text();
    c.gCompExtraPhone1Name = txtCompExtraPhone1Name->text();
    c.gCompExtraPhone2Name = txtCompExtraPhone2Name->text();
    s.invoice.gLargeLogo = gbxCompanyLogo->fLarge();
}

void TCompanyPage::pApplyEdition() {
    gbxCompanyLogo->pApplyEdition();
    // The four extra phone fields and their labels show only when the edition offers
    // CompanyExtras.
    for (QWidget* w : std::as_const(mExtraPhoneWidgets))
        w->setVisible(fOffers(TFeature::CompanyExtras));
}

// Only the logo has a file of its own; the text fields travel in the settings read by
// pReadSettings.
void TCompanyPage::pSaveFiles() {
    gbxCompanyLogo->pSaveCmpnyLogo();
}
