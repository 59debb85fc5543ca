#pragma once
// Window states kept from one run to the next, in the single row of tblAppPreferences.

#include <array>

enum TAppPreference : int {
    apFrmMainMaximized = 0,
    apFrmInvoiceMaximized = 1,
    apPlannerShow = 2,
    apFrmPrintPreviewMaximized = 3,
    apFrmMainRibbonMinimized = 4,
    apFrmCompanyInfoRibbonMinimized = 5,
    apFrmCustomerRibbonMinimized = 6,
    apFrmPriceRibbonMinimized = 7,
    apFrmInvoiceRibbonMinimized = 8,
    apFrmInvMaintRibbonMinimized = 9,
    apFrmReportRibbonMinimized = 10,
    apFrmTextWriterRibbonMinimized = 11,
    apFrmPrntPreviewRibbonMinimized = 12,
};

extern std::array<bool, 13> gAppPreferences;

void pLoadAppPreferences();
void pSaveAppPreferences();
