#pragma once
// The company maintenance window: the contractor's own name and address, logo, taxes, payment terms,
// foot notes, estimate validity and deposit, document colours, what printed work sheets show, licences,
// e-mail and web address, acceptance text and planner settings, saved together in one go. Each page is
// a unit of its own (TCompanySettingsPage); the window holds the pages, Save and the questions.

#include "unitPainterDialog.h"

#include <QList>

class QAction;
class QStackedWidget;
class QToolBar;
class TCompanyPage;
class TCompanySettingsPage;
class TEmailPage;
class TGeneralPage;
class TInvoiceColorPage;
class TInvoiceDescriptionPage;
class TInvoicePage;
class TPlannerSettingsPage;
class TTaxPage;

class TfrmCompanyInfo : public TPainterDialog {
    Q_OBJECT
public:
    explicit TfrmCompanyInfo(QWidget* parent = nullptr);

    QAction* actClose;
    QAction* actSave;
    QAction* actHelp;
    QAction* actCompanyPage;
    QAction* actTaxPage;
    QAction* actInvoicePage;
    QAction* actInvoiceColorPage;
    QAction* actInvoiceDescriptionPage;
    QAction* actGeneralInformationPage;
    QAction* actPlannerPage;
    QAction* actEmailPage;

private:
    void FormShow() override;
    bool fHasUnsavedChanges() const override;
    QString fSaveQuestion() const override;
    bool fSaveChanges() override;
    void pShowFormInformation();
    void pHideEditionFeatures();
    void pEnableSavebtn();
    bool fSaveCompInfo();
    void pShowPage(QWidget* page);

    QToolBar* ToolBarCompanyInfo;
    QToolBar* ToolBarCompanyPages;
    QStackedWidget* PageControlCompanyInfo;
    TCompanyPage* tbCompanyInfo;
    TTaxPage* tbTaxs;
    TInvoicePage* tbInvoiceInfo;
    TInvoiceColorPage* tbInvoiceColor;
    TInvoiceDescriptionPage* tbInvoiceDescriptionPainter;
    TGeneralPage* tbGeneralInfo;
    TPlannerSettingsPage* tbPlannerInfo;
    TEmailPage* tbEmail;
    // Every page with its page button, in page order, which is also the order of the checks on save.
    QList<std::pair<QAction*, TCompanySettingsPage*>> mPages;
};
