#pragma once
// The company maintenance window: the contractor's own name and address, logo, taxes, payment terms,
// foot notes, estimate validity and deposit, document colours, what printed work sheets show, licences,
// e-mail and web address, acceptance text and planner settings, saved together in one go.

#include "unitCompanyData.h"

#include "unitPainterDialog.h"
#include <QImage>
#include <array>

class QAction;
class QButtonGroup;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStackedWidget;
class QToolBar;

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

private:
    QWidget* fBuildCompanyPage();
    QWidget* fBuildTaxPage();
    QWidget* fBuildInvoicePage();
    QWidget* fBuildColorPage();
    QWidget* fBuildDescriptionPage();
    QGroupBox* fBuildPaintOrderGroup(QWidget* page);
    QWidget* fBuildGeneralPage();
    QWidget* fBuildPlannerPage();
    void pWireChanges();

    void FormShow() override;
    bool fHasUnsavedChanges() const override;
    QString fSaveQuestion() const override;
    bool fSaveChanges() override;
    void pShowFormInformation();
    void pFillControls(const TrecCompanySettings& settings);
    void pHideEditionFeatures();
    void pEnableSavebtn();
    bool fSaveCompInfo();
    TrecCompanySettings fSettingsFromControls() const;
    void pShowPage(QWidget* page);

    // Tax page
    void pSetToNumber(QLineEdit* amount);
    // Invoice page: the payment-term editor, by the tag of the control (1 field, 2 list, 3 Add or
    // Change, 4 Remove, 5 Cancel).
    void pAddEditPaymentTerms(int tag);
    void pShowNumOfPmtTerms();
    void pResetTermEditor();
    // The five-line rule of the foot notes and the acceptance text.
    void pKeepFiveLines(QPlainTextEdit* memo);
    // Logo
    void pGetTheLogo();
    void pSelectLogoSize();
    void btnBrowseForLogoClick();
    void btnRemoveLogoClick();
    void pSetLogoEnabled(bool enabled);
    // Colours
    void pSelectColorForInvoice(int tag);
    void pShowDocumentColor(int row);
    void btnAcceptanceColorClick();
    void pEditPlannerSettings(int tag);
    static void pPaint(QWidget* swatch, TColor color);

    QToolBar* ToolBarCompanyInfo;
    QToolBar* ToolBarCompanyPages;
    QStackedWidget* PageControlCompanyInfo;
    QWidget* tbCompanyInfo;
    QWidget* tbTaxs;
    QWidget* tbInvoiceInfo;
    QWidget* tbInvoiceColor;
    QWidget* tbInvoiceDescriptionPainter;
    QWidget* tbGeneralInfo;
    QWidget* tbPlannerInfo;

    // Company page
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
    QGroupBox* gbxCompanyLogo;
    QLabel* lblLogo;
    QLabel* imgLogo;
    QLabel* imgLogoSmall;
    QRadioButton* rbtnSmallLogo;
    QRadioButton* rbtnLargeLogo;
    QPushButton* btnBrowseForLogo;
    QPushButton* btnRemoveLogo;

    // Tax page
    std::array<QLineEdit*, 3> txtTaxName{};
    std::array<QLineEdit*, 3> txtTax{};
    QGroupBox* RadioGroupTaxOn;
    QButtonGroup* grpTaxOn;

    // Invoice page
    QLabel* Label5;
    QLineEdit* txtPmtTerm;
    QListWidget* lstPmtTerms;
    QPushButton* btnAddPmtTerms;
    QPushButton* btnRemovePmtTerms;
    QPushButton* btnCancelPmtTerms;
    std::array<QPlainTextEdit*, 3> txtFtNote{};
    QGroupBox* gbxDepositAndDays;
    QLabel* lblNumEstDays;
    QSpinBox* spinEditNumEstDays;
    QSpinBox* spinEditDepPercent;

    // Invoice Color page: estimate, work order, change order, invoice, credit, past due
    std::array<QPushButton*, 6> btnDocumentColor{};
    std::array<QLabel*, 6> lblDocumentTitle{};
    std::array<QFrame*, 6> shpDocumentRule{};
    std::array<TColor, 6> mDocumentColors{};
    QPushButton* btnAllColor;

    // Invoice Description page
    QCheckBox* ckbxShowWorkSheetSQFT;
    QCheckBox* ckbxShowWorkSheetTotal;
    QCheckBox* ckbxShowTotalonWOPainter;
    QCheckBox* ckbxShowWorkSheetInfo;
    QCheckBox* ckbxShowSurfacePrep;
    QCheckBox* ckbxShowWorkSheetAddons;
    QCheckBox* ckbxShowWallpaper;
    QCheckBox* ckbxShowExtraCharges;
    bool mShowPriceEach = false; // the service line's flag: kept as stored
    QGroupBox* gbxPaintOrder;
    std::array<QSpinBox*, kPaintSettingCount> spinEditPaintOrder{}; // by TPaintSetting

    // General page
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

    // Planner page
    QButtonGroup* grpRemoveActivity;
    QButtonGroup* grpDefaultPlanner;
    std::array<QFrame*, 3> shpPlannerColor{}; // weekend, activity, priority
    std::array<TColor, 3> mPlannerColors{};

    int iSelectedPmtTerm = -1;
    bool bLogoChanged = false;
    QImage mLogo;         // the picture the previews show; null without a logo
    QByteArray mLogoJpeg; // what is written when the logo changed
    int mLoading = 0;
};
