/*
 * Edits the company's stored settings through eight pages shown one at a time in a stacked widget,
 * each page paired with a tool bar action in mPages. The loops over mPages drive loading, page
 * switching, edition visibility, checking and saving, so a page listed there takes part in all of
 * them. FormShow loads the stored settings once, gives that same record to every page and then
 * turns Save off. Any page's changed signal turns Save back on, and whether Save is enabled is the
 * window's only record of unsaved changes. Saving reloads the stored settings, lets every page
 * write into them, refuses at the first page that objects, and otherwise writes the files, the
 * settings record and each page's own rows, in that order.
 */
#include "unitfrmCompanyInfo.h"

#include "unitAppInfo.h"
#include "unitCommandGuard.h"
#include "unitCompanyPage.h"
#include "unitEmailPage.h"
#include "unitGeneralPage.h"
#include "unitInvoiceColorPage.h"
#include "unitInvoiceDescriptionPage.h"
#include "unitInvoicePage.h"
#include "unitPlannerSettingsPage.h"
#include "unitShowMessageBox.h"
#include "unitTaxPage.h"
#include "unitWindowKit.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QStackedWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {
// Returned unchanged by fSaveQuestion.
const QString kSaveQuestion = QStringLiteral("Do you want to save changes to Company Information?");
} // namespace

TfrmCompanyInfo::TfrmCompanyInfo(QWidget* parent) : TPainterDialog(parent) {
    setObjectName(QStringLiteral("TfrmCompanyInfo"));
    actClose = fMakeAction(this, "actClose", QStringLiteral("Close"), QStringLiteral("close"),
                           QStringLiteral("Close"));
    actSave = fMakeAction(this, "actSave", QStringLiteral("Save"), QStringLiteral("save"),
                          QStringLiteral("Save changes to company information"), QKeySequence::Save);
    actHelp = fMakeHelpAction(this, QStringLiteral("Open Help"));
    actCompanyPage =
        fMakeAction(this, "actCompanyPage", QStringLiteral("Company"), QStringLiteral("company"));
    actTaxPage = fMakeAction(this, "actTaxPage", QStringLiteral("Tax"), QStringLiteral("report"));
    actInvoicePage =
        fMakeAction(this, "actInvoicePage", QStringLiteral("Invoice"), QStringLiteral("new-invoice"));
    actInvoiceColorPage =
        fMakeAction(this, "actInvoiceColorPage", QStringLiteral("Invoice Color"), QStringLiteral("edit"));
    actInvoiceDescriptionPage =
        fMakeAction(this, "actInvoiceDescriptionPage", QStringLiteral("Invoice Description"),
                    QStringLiteral("invoice-maintenance"));
    actGeneralInformationPage = fMakeAction(this, "actGeneralInformationPage",
                                            QStringLiteral("General Information"), QStringLiteral("about"));
    actPlannerPage =
        fMakeAction(this, "actPlannerPage", QStringLiteral("Planner Page"), QStringLiteral("planner"));
    actEmailPage = fMakeAction(this, "actEmailPage", QStringLiteral("E-mail"), QStringLiteral("mail"));
    // Each inner list is one group of actions: three groups of one here, and a single group of all
    // eight page buttons below.
    ToolBarCompanyInfo = fMakeToolBar(this, "ToolBarCompanyInfo", {{actClose}, {actSave}, {actHelp}});
    ToolBarCompanyPages =
        fMakeToolBar(this, "ToolBarCompanyPages",
                     {{actCompanyPage, actTaxPage, actInvoicePage, actInvoiceColorPage,
                       actInvoiceDescriptionPage, actGeneralInformationPage, actPlannerPage, actEmailPage}});
    ToolBarCompanyPages->setIconSize(QSize(24, 24));

    // The pages are made without a parent; addWidget in the loop below makes the stack their
    // parent.
    PageControlCompanyInfo = new QStackedWidget(this);
    PageControlCompanyInfo->setObjectName(QStringLiteral("PageControlCompanyInfo"));
    tbCompanyInfo = new TCompanyPage;
    tbTaxs = new TTaxPage;
    tbInvoiceInfo = new TInvoicePage;
    tbInvoiceColor = new TInvoiceColorPage;
    tbInvoiceDescriptionPainter = new TInvoiceDescriptionPage;
    tbGeneralInfo = new TGeneralPage;
    tbPlannerInfo = new TPlannerSettingsPage;
    tbEmail = new TEmailPage;
    // Every loop in this file walks this list, so a page listed here is filled, offered, read,
    // checked and saved with no further code.
    mPages = {{actCompanyPage, tbCompanyInfo},
              {actTaxPage, tbTaxs},
              {actInvoicePage, tbInvoiceInfo},
              {actInvoiceColorPage, tbInvoiceColor},
              {actInvoiceDescriptionPage, tbInvoiceDescriptionPainter},
              {actGeneralInformationPage, tbGeneralInfo},
              {actPlannerPage, tbPlannerInfo},
              {actEmailPage, tbEmail}};
    for (const auto& [action, page] : std::as_const(mPages)) {
        PageControlCompanyInfo->addWidget(page);
        // The page pointer is copied into the lambda, so each button keeps showing its own page
        // after the loop ends.
        connect(action, &QAction::triggered, this, [this, page = page] { pShowPage(page); });
        // Any page's change enables Save; only FormShow, pShowFormInformation and a successful
        // save turn it off again.
        connect(page, &TCompanySettingsPage::changed, this, &TfrmCompanyInfo::pEnableSavebtn);
    }
    connect(actClose, &QAction::triggered, this, &QWidget::close);
    // The bool from fSaveCompInfo is dropped here, because a refusal has already been shown to the
    // user by then.
    connect(actSave, &QAction::triggered, this, fCommand([this] { fSaveCompInfo(); }));

    auto* layout = new QVBoxLayout(this);
    // As the layout's menu bar, the Close/Save/Help bar sits at the very top, above the page
    // buttons.
    layout->setMenuBar(ToolBarCompanyInfo);
    layout->addWidget(ToolBarCompanyPages);
    // Stretch factor 1 gives the page area all the height the window gains.
    layout->addWidget(PageControlCompanyInfo, 1);
    pNoDefaultButtons(this);
    resize(743, 516);
}

// The Company page comes up first on every show, whichever page was open the last time.
void TfrmCompanyInfo::FormShow() {
    PageControlCompanyInfo->setCurrentWidget(tbCompanyInfo);
    pShowFormInformation();
    // Loaded once and given to all eight pages, so every page starts from the same stored values.
    const TrecCompanySettings settings = fLoadCompanySettings();
    for (const auto& [action, page] : std::as_const(mPages))
        page->pShowSettings(settings);
    tbCompanyInfo->pFocusName();
    // Turned off after the pages are filled, so any changed signal a page sends while being filled
    // leaves Save off.
    actSave->setEnabled(false);
    // Runs last, on pages that already hold the stored values.
    pHideEditionFeatures();
}

void TfrmCompanyInfo::pShowFormInformation() {
    setWindowTitle(QStringLiteral("Company Information"));
    actSave->setEnabled(false);
}

void TfrmCompanyInfo::pHideEditionFeatures() {
    for (const auto& [action, page] : std::as_const(mPages)) {
        // Hiding a button only removes the way to reach its page; the save loops still read, check
        // and save a hidden page.
        action->setVisible(page->fOffered());
        page->pApplyEdition();
    }
}

void TfrmCompanyInfo::pEnableSavebtn() {
    actSave->setEnabled(true);
}

void TfrmCompanyInfo::pShowPage(QWidget* page) {
    PageControlCompanyInfo->setCurrentWidget(page);
}

// A page reads its own fields into the shared record; fields no page writes keep their stored
// value.
bool TfrmCompanyInfo::fSaveCompInfo() {
    TrecCompanySettings settings = fLoadCompanySettings(); // what no page shows stays as stored
    for (const auto& [action, page] : std::as_const(mPages))
        page->pReadSettings(settings);
    // The edition is applied after every page has written and before any check, so the checks see
    // what would actually be stored.
    pApplyEditionToSavedSettings(settings, fEdition());
    for (const auto& [action, page] : std::as_const(mPages)) {
        // Pages are checked in mPages order and the first refusal wins: its page is shown, its
        // message given and its field focused.
        if (const std::optional<TrecSettingRefusal> refusal = page->fRefusal(settings)) {
            pShowPage(page);
            pInformationMessage(refusal->message);
            refusal->field->setFocus();
            if (auto* number = qobject_cast<QAbstractSpinBox*>(refusal->field))
                number->selectAll(); // to be typed over
            // Nothing has been written yet and Save stays on, so fHasUnsavedChanges still reports
            // the edits.
            return false;
        }
    }
    // The files first (the logo, written aside and renamed into place); the rows then in one transaction.
    for (const auto& [action, page] : std::as_const(mPages))
        page->pSaveFiles();
    // The settings record is written between the files and the pages' own rows.
    pSaveCompanySettings(settings);
    for (const auto& [action, page] : std::as_const(mPages))
        page->pSaveOwnRows();
    // Turning Save off is what marks the window as having no unsaved changes.
    actSave->setEnabled(false);
    return true;
}

// The enabled state of Save doubles as the unsaved-changes flag.
bool TfrmCompanyInfo::fHasUnsavedChanges() const {
    return actSave->isEnabled();
}

QString TfrmCompanyInfo::fSaveQuestion() const {
    return kSaveQuestion;
}

// False when a page refuses, with that page and its field brought forward.
bool TfrmCompanyInfo::fSaveChanges() {
    return fSaveCompInfo();
}
