/*
 * Builds the Planner page from two radio groups and three colour rows described by kColorRows. The
 * colours are held in mPlannerColors between pFill and pReadSettings. A colour button opens a
 * chooser on its entry, and only when the choice is accepted does it repaint the swatch and report
 * the change. pReadSettings copies all three colours back. The radio choices map to stored codes
 * through the button ids.
 */
#include "unitPlannerSettingsPage.h"

#include "unitCommandGuard.h"
#include "unitWindowKit.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {
// Each row holds a button caption, which is also the chooser's title, the button's hint, and the
// label text next to the swatch.
struct TrecPlannerColorRow {
    const char* caption;
    const char* hint;
    const char* sample;
};
// The row order (weekend, activity, priority) matches mPlannerColors and the shpPlannerColor
// swatches, and row n is reached with tag n+1.
constexpr TrecPlannerColorRow kColorRows[3] = {
    {"Weekend Color", "Select a color for Weekends", "Weekend Color"},
    {"Activity Color", "Select a color for Activities", "Activity Color"},
    {"Priority Color", "Select a color for Priority Activities", "High Priority Activity Color"},
};
} // namespace

TPlannerSettingsPage::TPlannerSettingsPage(QWidget* parent) : TCompanySettingsPage("tbPlannerInfo", parent) {
    QGroupBox* remove = fMakeGroupBox(QStringLiteral("Automatically remove activities older than"), this,
                                      "gbxRemoveActivities");
    // The ids are the stored codes. "Do not Remove" is listed last but stored as 0, while the
    // other choices use 1 to 3.
    grpRemoveActivity = fMakeRadioGroup(remove, "rbtnRemoveActivity",
                                        {{"1 Day", "Remove Activities older than 1 day", 1},
                                         {"30 Day", "Remove Activities older than 30 days", 2},
                                         {"1 Year", "Remove Activities older than 1 Year", 3},
                                         {"Do not Remove", "Do not remove older Activities", 0}},
                                        Qt::Vertical);
    QGroupBox* planner = fMakeGroupBox(QStringLiteral("Default  Planner"), this, "gbxDefaultPlanner");
    grpDefaultPlanner = fMakeRadioGroup(planner, "rbtnDefaultPlanner",
                                        {{"Day Planner", "Set Default as Day Planner", 0},
                                         {"Week Planner", "Set Default as Week Planner", 1},
                                         {"Month Planner", "Set Default as Month Planner", 2}},
                                        Qt::Vertical);

    QGroupBox* colors = fMakeGroupBox(QStringLiteral("Planner Color"), this, "gbxPlannerColor");
    auto* colorGrid = new QGridLayout(colors);
    for (int i = 0; i < 3; ++i) {
        const TrecPlannerColorRow& row = kColorRows[i];
        const QByteArray name = "btnPlannerColor" + QByteArray::number(i + 1);
        const QByteArray swatchName = "shpPlannerColor" + QByteArray::number(i + 1);
        QPushButton* button =
            fMakeButton(QLatin1String(row.caption), colors, name.constData(), QLatin1String(row.hint));
        shpPlannerColor[i] = fMakeSwatch(colors, swatchName.constData(), QSize(40, 20));
        colorGrid->addWidget(button, i, 0);
        colorGrid->addWidget(shpPlannerColor[i], i, 1);
        colorGrid->addWidget(new QLabel(QLatin1String(row.sample), colors), i, 2);
        // Button i passes tag i+1, which pEditPlannerSettings turns back into index i.
        connect(button, &QPushButton::clicked, this, fCommand([this, i] { pEditPlannerSettings(i + 1); }));
    }
    auto* layout = new QGridLayout(this);
    layout->addWidget(remove, 0, 0);
    layout->addWidget(planner, 0, 1);
    layout->addWidget(colors, 1, 0, 1, 2);
    // The empty third row takes the spare height, which keeps the groups at the top.
    layout->setRowStretch(2, 1);
    pReportEveryChange();
}

void TPlannerSettingsPage::pFill(const TrecCompanySettings& s) {
    // The colours are read in the same weekend, activity, priority order that pReadSettings writes
    // back.
    mPlannerColors = {s.weekendColor, s.activityColor, s.priorityColor};
    for (int i = 0; i < 3; ++i)
        pPaintSwatch(shpPlannerColor[i], mPlannerColors[i]);
    // A stored value outside the choices checks none of them, and is saved as 0.
    pCheckCode(grpRemoveActivity, s.removeActivity);
    pCheckCode(grpDefaultPlanner, s.defaultPlanner);
}

void TPlannerSettingsPage::pReadSettings(TrecCompanySettings& s) const {
    s.weekendColor = mPlannerColors[0];
    s.activityColor = mPlannerColors[1];
    s.priorityColor = mPlannerColors[2];
    // checkedId gives -1 when nothing is checked, and that becomes 0. For removal, 0 means "Do not
    // Remove", and for the planner it means "Day Planner".
    s.removeActivity = std::max(0, grpRemoveActivity->checkedId());
    s.defaultPlanner = std::max(0, grpDefaultPlanner->checkedId());
}

bool TPlannerSettingsPage::fOffered() const {
    return fOffers(TFeature::Planner);
}

void TPlannerSettingsPage::pEditPlannerSettings(int tag) {
    // When fChooseColor returns false, nothing is repainted or reported.
    if (!fChooseColor(this, QLatin1String(kColorRows[tag - 1].caption), mPlannerColors[std::size_t(tag - 1)]))
        return;
    pPaintSwatch(shpPlannerColor[tag - 1], mPlannerColors[std::size_t(tag - 1)]);
    pReportChange();
}
