#pragma once
// The Invoice Description page: which work sheet details printed documents show, drawn as a sample
// document, and beside it what a gallon, a roll and a spool cover for the paint order and the crew that
// turns a job's hours into crew-days.

#include "unitCompanySettingsPage.h"

#include <array>

class QCheckBox;
class QGroupBox;
class QSpinBox;

class TInvoiceDescriptionPage : public TCompanySettingsPage {
    Q_OBJECT
public:
    explicit TInvoiceDescriptionPage(QWidget* parent = nullptr);

    void pReadSettings(TrecCompanySettings& settings) const override;
    bool fOffered() const override;
    void pApplyEdition() override;
    // A coverage of 0 would leave the paint order nothing to divide by.
    std::optional<TrecSettingRefusal> fRefusal(const TrecCompanySettings& settings) const override;
    void pSaveOwnRows() override;

private:
    void pFill(const TrecCompanySettings& settings) override;
    QGroupBox* fBuildPaintOrderGroup();
    QGroupBox* fBuildCrewGroup();

    QCheckBox* ckbxShowWorkSheetSQFT;
    QCheckBox* ckbxShowWorkSheetTotal;
    QCheckBox* ckbxShowTotalonWOPainter;
    QCheckBox* ckbxShowWorkSheetInfo;
    QCheckBox* ckbxShowSurfacePrep;
    QCheckBox* ckbxShowWorkSheetAddons;
    QCheckBox* ckbxShowWallpaper;
    QCheckBox* ckbxShowExtraCharges;
    QCheckBox* ckbxShowHoursOnWO;
    QGroupBox* gbxCrew;
    QSpinBox* spinEditCrewSize;
    QSpinBox* spinEditHoursADay;
    QGroupBox* gbxPaintOrder;
    std::array<QSpinBox*, kPaintSettingCount> spinEditPaintOrder{}; // by TPaintSetting
};
