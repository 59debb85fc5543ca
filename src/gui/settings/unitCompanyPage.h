#pragma once
// The Company page: the company's name, address and phones, and its logo.

#include "unitCompanySettingsPage.h"

class QLineEdit;
class TCompanyLogoGroup;

class TCompanyPage : public TCompanySettingsPage {
    Q_OBJECT
public:
    explicit TCompanyPage(QWidget* parent = nullptr);

    // The window opens on the company's name.
    void pFocusName();
    void pReadSettings(TrecCompanySettings& settings) const override;
    void pApplyEdition() override;
    void pSaveFiles() override;

private:
    void pFill(const TrecCompanySettings& settings) override;

    QLineEdit* txtCompName;
    QLineEdit* txtCompAddress;
    QLineEdit* txtCompCity;
    QLineEdit* txtCompState;
    QLineEdit* txtCompZipCode;
    QLineEdit* txtCompPhoneNumber;
    QLineEdit* txtCompExtraPhone1Name;
    QLineEdit* txtCompExtraPhone1;
    QLineEdit* txtCompExtraPhone2Name;
    QLineEdit* txtCompExtraPhone2;
    QList<QWidget*> mExtraPhoneWidgets;
    TCompanyLogoGroup* gbxCompanyLogo;
};
