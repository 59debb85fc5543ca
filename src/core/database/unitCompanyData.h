#pragma once
// The company's data and document settings, read once at start-up (and after a restore) so that
// every window and the printouts read them from memory. The company window writes them back on save.

#include "unitAppInfo.h"
#include "unitDataEncoding.h"
#include "unitPaintOrder.h"

#include <QString>
#include <array>

struct TrecCompanyData {
    QString gCompName;
    QString gCompAddress;
    QString gCompCity;
    QString gCompState;
    QString gCompZip;
    QString gCompMainPhone;
    QString gCompExtraPhone1;
    QString gCompExtraPhone2;
    QString gCompExtraPhone1Name;
    QString gCompExtraPhone2Name;
    QString gCompLicName1;
    QString gCompLicNum1;
    QString gCompLicName2;
    QString gCompLicNum2;
    QString gCompLicName3;
    QString gCompLicNum3;
    QString gCompWebSite;
    QString gCompEmail;
};

struct TrecCmpnyInvData {
    std::array<double, 4> gTaxRates{}; // 1 to 3; element 0 unused
    std::array<QString, 4> gTaxNames;  // 1 to 3; element 0 unused
    int gTaxOn = 0;
    std::array<QString, 11> gPaymentTerms; // 1 to 10; element 0 unused
    std::array<QString, 4> gFootNotes;     // element 0 is always empty
    QString gAcceptanceInfo;
    TColor gAcceptanceColor = 0;
    int gEstimateValidDays = 0;
    int gDepositPercent = 0;
    bool gLargeLogo = false;
    bool gShowQuantity = false;
    bool gShowPriceEach = false;
    bool gShowTotal = false;
    bool gShowTotalOnWorkOrder = false;
    bool gShowWorkSheetInfo = false;
    bool gShowSurfacePrep = false;
    bool gShowWorkSheetAddons = false;
    bool gShowWallpaper = false;
    bool gShowExtraCharges = false;
};

extern TrecCompanyData gCompanyData;
extern TrecCmpnyInvData gCmpnyInvData;

// Document kind colours.
extern TColor gEstimateColor;
extern TColor gWorkOrderColor;
extern TColor gChangeOrderColor;
extern TColor gInvoiceColor;
extern TColor gCreditColor;
extern TColor gPastDueColor;

// Planner settings.
extern TColor gActivityColor;
extern TColor gWeekendColor;
extern TColor gPriorityColor;
extern TColor gPlannerHeadingColor;
extern int gRemoveActivity;
extern int gDefaultPlanner;

// The quantities behind the paint order.
extern TrecPaintOrderSettings gPaintOrderSettings;

// A warning when the deposit asked goes beyond a limit, as some states cap deposits for home
// improvement work; off until the company sets it. A limit of 0 is no limit.
struct TrecPaymentSettings {
    bool depositLimitOn = false;
    int depositLimitPercent = 0; // of the document's total
    double depositLimitAmount = 0;
    bool operator==(const TrecPaymentSettings&) const = default;
};
constexpr int kDepositLimitPercentMost = 100;
constexpr double kDepositLimitAmountMost = 999999.99;
extern TrecPaymentSettings gPaymentSettings;
// EConvertError for a percentage or amount outside its limits.
void pCheckPaymentSettings(const TrecPaymentSettings& settings);

// Every stored company setting as one value, as the company window shows and saves them.
struct TrecCompanySettings {
    TrecCompanyData company;
    TrecCmpnyInvData invoice;
    // Estimate, work order, change order, invoice, credit, past due.
    std::array<TColor, 6> documentColors{};
    TColor activityColor = 0;
    TColor weekendColor = 0;
    TColor priorityColor = 0;
    int removeActivity = 0;
    int defaultPlanner = 0;
    TrecPaintOrderSettings paintOrder = fDefaultPaintOrderSettings();
    TrecPaymentSettings payments;
};

// The settings as stored, before any edition rule.
TrecCompanySettings fLoadCompanySettings();
// Reads the stored settings into the cache, then applies the edition's rules to it.
void pLoadCompanyData();
// What the edition does not offer is removed from the cache (never from the database).
void pApplyEditionToCompanyData(TEdition edition);
// What an edition saves of what it does not show: Standard stores licences 2 and 3 empty and a small
// logo; Basic stores its fixed work sheet details. Everything else hidden keeps its stored value.
void pApplyEditionToSavedSettings(TrecCompanySettings& settings, TEdition edition);
// The six settings rows in one transaction, then the cache read again, so the next document and the
// next printout use them. A failed save changes neither the rows nor the cache; paint order settings
// and payment settings outside their limits are refused (EConvertError) before anything is written.
void pSaveCompanySettings(const TrecCompanySettings& settings);

// The logo file: written aside and renamed into place, so a failure leaves the earlier logo whole.
// EInOutError with the system's text when it cannot be written or removed.
void pWriteCompanyLogo(const QByteArray& jpeg);
void pRemoveCompanyLogo();
