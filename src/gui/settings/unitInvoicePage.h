#pragma once
// The Invoice page: the payment terms, the three foot notes, how many days an estimate is valid, the
// deposit percent, and the limit beyond which a deposit asked is questioned.

#include "unitCompanySettingsPage.h"

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QSpinBox;
class TPaymentTermEditor;

class TInvoicePage : public TCompanySettingsPage {
    Q_OBJECT
public:
    explicit TInvoicePage(QWidget* parent = nullptr);

    void pReadSettings(TrecCompanySettings& settings) const override;
    bool fOffered() const override;
    void pApplyEdition() override;
    std::optional<TrecSettingRefusal> fRefusal(const TrecCompanySettings& settings) const override;

private:
    void pFill(const TrecCompanySettings& settings) override;

    TPaymentTermEditor* gbxPaymentTerms;
    std::array<QPlainTextEdit*, 3> txtFtNote{};
    QGroupBox* gbxDepositAndDays;
    QLabel* lblNumEstDays;
    QSpinBox* spinEditNumEstDays;
    QSpinBox* spinEditDepPercent;
    QGroupBox* gbxDepositLimit;
    QCheckBox* ckbxDepositLimit;
    QSpinBox* spinDepLimitPercent;
    QLineEdit* txtDepLimitAmount;
};
