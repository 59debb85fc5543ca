#pragma once
// The General Information page: the company's licences, e-mail and web address, and the acceptance
// (signature) block of printed estimates with its colour.

#include "unitCompanySettingsPage.h"

#include <array>

class QFrame;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class TGeneralPage : public TCompanySettingsPage {
    Q_OBJECT
public:
    explicit TGeneralPage(QWidget* parent = nullptr);

    void pReadSettings(TrecCompanySettings& settings) const override;
    bool fOffered() const override;
    void pApplyEdition() override;

private:
    void pFill(const TrecCompanySettings& settings) override;
    void btnAcceptanceColorClick();

    std::array<QLineEdit*, 3> txtCompLicenseName{};
    std::array<QLineEdit*, 3> txtCompLicenseNumber{};
    QList<QWidget*> mLicence23Widgets;
    QGroupBox* gbxEmailAndWeb;
    QLineEdit* txtCompEmailAddress;
    QLineEdit* txtCompWebAddress;
    QGroupBox* gbxSignatureLine;
    QFrame* ShapeAcceptance;
    QPlainTextEdit* txtAcceptanceInfo;
    QPushButton* btnAcceptanceColor;
    TColor mAcceptanceColor = 0;
};
