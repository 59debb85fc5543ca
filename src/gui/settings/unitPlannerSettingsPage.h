#pragma once
// The Planner page: how long past activities are kept, which planner view opens first, and the
// planner's colours for weekends, activities and high-priority activities.

#include "unitCompanySettingsPage.h"

#include <array>

class QButtonGroup;
class QFrame;

class TPlannerSettingsPage : public TCompanySettingsPage {
    Q_OBJECT
public:
    explicit TPlannerSettingsPage(QWidget* parent = nullptr);

    void pReadSettings(TrecCompanySettings& settings) const override;
    bool fOffered() const override;

private:
    void pFill(const TrecCompanySettings& settings) override;
    // tag: 1 weekend, 2 activity, 3 priority.
    void pEditPlannerSettings(int tag);

    QButtonGroup* grpRemoveActivity;
    QButtonGroup* grpDefaultPlanner;
    std::array<QFrame*, 3> shpPlannerColor{}; // weekend, activity, priority
    std::array<TColor, 3> mPlannerColors{};
};
