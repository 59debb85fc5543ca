/*
 * Builds the Invoice Description page: check boxes for what printed documents show, laid out like
 * a sample printout, with a paint order group and a crew group beside them. pFill and
 * pReadSettings map the check boxes and paint order spins to the invoice part and paintOrder of
 * the settings. The crew size, hours a day and the print-hours check box live in crew rows of
 * their own: pFill loads them and pSaveOwnRows writes them. fRefusal checks the paint order values
 * in the settings it is given, so those values must have been read from the spins first.
 */
#include "unitInvoiceDescriptionPage.h"

#include "unitAppInfo.h"
#include "unitJobHours.h"
#include "unitWindowKit.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRegularExpression>
#include <QSpinBox>
#include <QVBoxLayout>

TInvoiceDescriptionPage::TInvoiceDescriptionPage(QWidget* parent)
    : TCompanySettingsPage("tbInvoiceDescriptionPainter", parent) {
    QGroupBox* box = fMakeGroupBox(QStringLiteral("Invoice Description"), this, "gbxInvoiceDescription");
    const auto check = [box](const char* name, const char* caption) {
        auto* c = new QCheckBox(QLatin1String(caption), box);
        c->setObjectName(QLatin1String(name));
        return c;
    };
    ckbxShowWorkSheetSQFT = check("ckbxShowWorkSheetSQFT", "Show Work Sheet SQFT");
    ckbxShowWorkSheetTotal = check("ckbxShowWorkSheetTotal", "Show Work Sheet Total");
    ckbxShowTotalonWOPainter = check("ckbxShowTotalonWOPainter", "Show Total on Work Order");
    ckbxShowWorkSheetInfo = check("ckbxShowWorkSheetInfo", "Show Work Sheet Information");
    ckbxShowSurfacePrep = check("ckbxShowSurfacePrep", "Show Surface Prep");
    ckbxShowWorkSheetAddons = check("ckbxShowWorkSheetAddons", "Show Work Sheet Add-ons");
    ckbxShowWallpaper = check("ckbxShowWallpaper", "Show Wallpaper Work");
    ckbxShowExtraCharges = check("ckbxShowExtraCharges", "Show Extra Charges");
    ckbxShowHoursOnWO = check("ckbxShowHoursOnWO", "Show Hours on Work Order");
    pSetHint(ckbxShowHoursOnWO,
             QStringLiteral("Work orders print the hours of each work sheet for the crew"));
    // Drawn as a sample document: the highlighted bars and the dotted line of a printout.
    auto* layout = new QVBoxLayout(box);
    // The two bars frame the check boxes. Both share the shpDescriptionBar name prefix, so the
    // search below can paint them.
    auto* bar = fMakeSwatch(box, "shpDescriptionBar1", QSize(500, 6));
    layout->addWidget(bar);
    // The order shown differs from the order of creation: the seven work sheet boxes come above
    // the dotted line and the two work order boxes below it.
    for (QCheckBox* c :
         {ckbxShowWorkSheetInfo, ckbxShowSurfacePrep, ckbxShowWorkSheetAddons, ckbxShowWallpaper,
          ckbxShowExtraCharges, ckbxShowWorkSheetSQFT, ckbxShowWorkSheetTotal})
        layout->addWidget(c);
    auto* dots = new QFrame(box);
    dots->setFrameShape(QFrame::HLine);
    dots->setFrameShadow(QFrame::Plain);
    dots->setStyleSheet(QStringLiteral("color: #888888; border-top: 1px dotted #888888;"));
    layout->addWidget(dots);
    layout->addWidget(ckbxShowTotalonWOPainter);
    layout->addWidget(ckbxShowHoursOnWO);
    layout->addWidget(fMakeSwatch(box, "shpDescriptionBar2", QSize(500, 6)));
    layout->addStretch(1);
    // findChildren searches the whole box, but only the two bars carry this name prefix, and both
    // get the same fixed colour.
    for (QFrame* f : box->findChildren<QFrame*>(QRegularExpression(QStringLiteral("^shpDescriptionBar"))))
        pPaintSwatch(f, fRGB(0, 115, 225));
    auto* pageLayout = new QHBoxLayout(this);
    pageLayout->addWidget(box, 1);
    auto* side = new QVBoxLayout;
    side->addWidget(fBuildPaintOrderGroup());
    side->addWidget(fBuildCrewGroup());
    side->addStretch(1);
    pageLayout->addLayout(side);
    // This call comes after both side groups are built, so their spin boxes are among the controls
    // it hooks up.
    pReportEveryChange();
}

QGroupBox* TInvoiceDescriptionPage::fBuildPaintOrderGroup() {
    gbxPaintOrder = fMakeGroupBox(QStringLiteral("Paint Order"), this, "gbxPaintOrder");
    auto* layout = new QFormLayout(gbxPaintOrder);
    auto* about = new QLabel(QStringLiteral("What a gallon, a roll and a spool cover, for the quantities of "
                                            "the work sheets and the job's paint order."),
                             gbxPaintOrder);
    about->setWordWrap(true);
    layout->addRow(about);
    // One spin box per paint setting, stored at the same index s in spinEditPaintOrder that pFill,
    // pReadSettings and fRefusal use.
    for (int s = 0; s < kPaintSettingCount; ++s) {
        const TrecPaintSettingInfo& info = fPaintSettingInfo(s);
        auto* spin = new QSpinBox(gbxPaintOrder);
        // "intWallCoverage" is shown by "spinEditWallCoverage".
        spin->setObjectName(QStringLiteral("spinEdit") + QLatin1String(info.column).mid(3));
        // 0 can be typed, to be refused with a reason on Save rather than dropped without one.
        spin->setRange(0, info.most);
        spin->setSuffix(QLatin1Char(' ') + QLatin1String(info.unit));
        // The hint shows the real range, least to most, while the box itself accepts values down
        // to 0; fRefusal enforces the least value.
        pSetHint(spin,
                 QStringLiteral("%1 to %2 %3").arg(info.least).arg(info.most).arg(QLatin1String(info.unit)));
        spinEditPaintOrder[std::size_t(s)] = spin;
        layout->addRow(fBuddyLabel(QLatin1String(info.caption) + QLatin1Char(':'), spin), spin);
    }
    return gbxPaintOrder;
}

QGroupBox* TInvoiceDescriptionPage::fBuildCrewGroup() {
    gbxCrew = fMakeGroupBox(QStringLiteral("Crew"), this, "gbxCrew");
    auto* layout = new QFormLayout(gbxCrew);
    const auto spin = [this](const char* name, int most, const char* suffix, const QString& hint) {
        auto* s = new QSpinBox(gbxCrew);
        s->setObjectName(QLatin1String(name));
        // Unlike the paint order spins, the crew spins start at 1, so 0 cannot be typed and needs
        // no refusal.
        s->setRange(1, most);
        s->setSuffix(QLatin1String(suffix));
        pSetHint(s, hint);
        return s;
    };
    spinEditCrewSize =
        spin("spinEditCrewSize", kCrewSizeMost, " painters",
             QStringLiteral("Painters on a job, 1 to %1, for the crew-days of its hours").arg(kCrewSizeMost));
    spinEditHoursADay = spin("spinEditHoursADay", kHoursADayMost, " hours",
                             QStringLiteral("Hours each painter works a day, 1 to %1").arg(kHoursADayMost));
    layout->addRow(fBuddyLabel(QStringLiteral("Crew size:"), spinEditCrewSize), spinEditCrewSize);
    layout->addRow(fBuddyLabel(QStringLiteral("Hours a day:"), spinEditHoursADay), spinEditHoursADay);
    return gbxCrew;
}

void TInvoiceDescriptionPage::pFill(const TrecCompanySettings& s) {
    const TrecCmpnyInvData& d = s.invoice;
    ckbxShowWorkSheetSQFT->setChecked(d.gShowQuantity);
    ckbxShowWorkSheetTotal->setChecked(d.gShowTotal);
    ckbxShowTotalonWOPainter->setChecked(d.gShowTotalOnWorkOrder);
    ckbxShowWorkSheetInfo->setChecked(d.gShowWorkSheetInfo);
    ckbxShowSurfacePrep->setChecked(d.gShowSurfacePrep);
    ckbxShowWorkSheetAddons->setChecked(d.gShowWorkSheetAddons);
    ckbxShowWallpaper->setChecked(d.gShowWallpaper);
    ckbxShowExtraCharges->setChecked(d.gShowExtraCharges);
    // paintOrder is indexed the same way as the spins, 0 to kPaintSettingCount - 1.
    for (int i = 0; i < kPaintSettingCount; ++i)
        spinEditPaintOrder[std::size_t(i)]->setValue(s.paintOrder[i]);
    // The crew has rows of its own.
    const TrecCrewSettings crew = fLoadCrewSettings();
    spinEditCrewSize->setValue(crew.crewSize);
    spinEditHoursADay->setValue(crew.hoursADay);
    ckbxShowHoursOnWO->setChecked(crew.printHoursOnWorkOrder);
}

void TInvoiceDescriptionPage::pSaveOwnRows() {
    // Unlike other hidden controls, the crew values are not written when the edition hides them,
    // so the stored rows stay as they were.
    if (!fOffers(TFeature::ProductionRates))
        return; // hidden, kept as stored
    pSaveCrewSettings(
        {spinEditCrewSize->value(), spinEditHoursADay->value(), ckbxShowHoursOnWO->isChecked()});
}

void TInvoiceDescriptionPage::pReadSettings(TrecCompanySettings& s) const {
    // The service line's "price each" has no box here and keeps its stored value.
    TrecCmpnyInvData& d = s.invoice;
    d.gShowQuantity = ckbxShowWorkSheetSQFT->isChecked();
    d.gShowTotal = ckbxShowWorkSheetTotal->isChecked();
    d.gShowTotalOnWorkOrder = ckbxShowTotalonWOPainter->isChecked();
    d.gShowWorkSheetInfo = ckbxShowWorkSheetInfo->isChecked();
    d.gShowSurfacePrep = ckbxShowSurfacePrep->isChecked();
    d.gShowWorkSheetAddons = ckbxShowWorkSheetAddons->isChecked();
    d.gShowWallpaper = ckbxShowWallpaper->isChecked();
    d.gShowExtraCharges = ckbxShowExtraCharges->isChecked();
    // All paint order values are copied even when the edition hides the group, so they go back
    // unchanged from what pFill showed.
    for (int i = 0; i < kPaintSettingCount; ++i)
        s.paintOrder[i] = spinEditPaintOrder[std::size_t(i)]->value();
}

bool TInvoiceDescriptionPage::fOffered() const {
    return fOffers(TFeature::InvoiceSettingsPages);
}

void TInvoiceDescriptionPage::pApplyEdition() {
    ckbxShowWallpaper->setVisible(fOffers(TFeature::WallpaperWork));
    gbxPaintOrder->setVisible(fOffers(TFeature::PaintOrder));
    gbxCrew->setVisible(fOffers(TFeature::ProductionRates));
    // The print-hours check box is stored with the crew, so it is hidden under the same feature as
    // the crew group and saved only with it.
    ckbxShowHoursOnWO->setVisible(fOffers(TFeature::ProductionRates));
}

std::optional<TrecSettingRefusal>
TInvoiceDescriptionPage::fRefusal(const TrecCompanySettings& settings) const {
    // wrong is negative when every value is in range; otherwise it is the index of a paint setting
    // that is not, and the spin box at that index becomes the field to correct.
    const int wrong = fPaintSettingOutOfRange(settings.paintOrder);
    if (wrong < 0)
        return std::nullopt;
    const TrecPaintSettingInfo& info = fPaintSettingInfo(wrong);
    // The message takes least, unit and caption from that setting's info, the same values its spin
    // box hint shows.
    return TrecSettingRefusal{QStringLiteral("Please enter at least %1 %2 for %3.")
                                  .arg(info.least)
                                  .arg(QLatin1String(info.unit), QLatin1String(info.caption)),
                              spinEditPaintOrder[std::size_t(wrong)]};
}
