#pragma once
// The Tax page: three taxes, each a name and a rate of four decimals typed into a masked field, and
// what the taxes apply to.

#include "unitCompanySettingsPage.h"

#include <array>

class QButtonGroup;
class QGroupBox;
class QLineEdit;

class TTaxPage : public TCompanySettingsPage {
    Q_OBJECT
public:
    explicit TTaxPage(QWidget* parent = nullptr);

    void pReadSettings(TrecCompanySettings& settings) const override;
    void pApplyEdition() override;
    // A tax with an amount needs a name, or documents would print a nameless tax.
    std::optional<TrecSettingRefusal> fRefusal(const TrecCompanySettings& settings) const override;

private:
    void pFill(const TrecCompanySettings& settings) override;
    void pSetToNumber(QLineEdit* amount);

    std::array<QLineEdit*, 3> txtTaxName{};
    std::array<QLineEdit*, 3> txtTax{};
    QGroupBox* RadioGroupTaxOn;
    QButtonGroup* grpTaxOn;
};
