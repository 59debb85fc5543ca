#include "unitCompanyData.h"

#include "unitAppInfo.h"
#include "unitSQLite.h"

#include <QGuiApplication>
#include <QPalette>

TrecCompanyData gCompanyData;
TrecCmpnyInvData gCmpnyInvData;

TColor gEstimateColor = 0;
TColor gWorkOrderColor = 0;
TColor gChangeOrderColor = 0;
TColor gInvoiceColor = 0;
TColor gCreditColor = 0;
TColor gPastDueColor = 0;

TColor gActivityColor = 0;
TColor gWeekendColor = 0;
TColor gPriorityColor = 0;
TColor gPlannerHeadingColor = 0;
int gRemoveActivity = 0;
int gDefaultPlanner = 0;

namespace {
TColor colorAt(const TStatement& q, int first) {
    return fRGB(q.integer(first), q.integer(first + 1), q.integer(first + 2));
}

TColor buttonFaceColor() {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return fFromQColor(QGuiApplication::palette().color(QPalette::Button));
    return fRGB(240, 240, 240);
}
} // namespace

void pLoadCompanyData() {
    TDatabase db = OpenCompanyDatabase();
    {
        TStatement q = Prepare(
            db,
            QStringLiteral(
                "SELECT strCompName,strCompAddress,strCompCity,strCompState,strCompZip,strCompMainPhone,"
                "strCompExtraPhone1,strCompExtraPhone2,strCompExtraPhone1Name,strCompExtraPhone2Name,"
                "strCompEmail,strCompWebSite,strCompLicNum1,strCompLicName1,strCompLicNum2,strCompLicName2,"
                "strCompLicNum3,strCompLicName3 FROM tblCompanyInfo WHERE intCompInfoID = 1;"));
        q.step();
        TrecCompanyData& c = gCompanyData;
        c.gCompName = q.text(0);
        c.gCompAddress = q.text(1);
        c.gCompCity = q.text(2);
        c.gCompState = q.text(3);
        c.gCompZip = q.text(4);
        c.gCompMainPhone = q.text(5);
        c.gCompExtraPhone1 = q.text(6);
        c.gCompExtraPhone2 = q.text(7);
        c.gCompExtraPhone1Name = q.text(8);
        c.gCompExtraPhone2Name = q.text(9);
        c.gCompEmail = q.text(10);
        c.gCompWebSite = q.text(11);
        c.gCompLicNum1 = q.text(12);
        c.gCompLicName1 = q.text(13);
        c.gCompLicNum2 = q.text(14);
        c.gCompLicName2 = q.text(15);
        c.gCompLicNum3 = q.text(16);
        c.gCompLicName3 = q.text(17);
    }
    {
        TStatement q = Prepare(
            db,
            QStringLiteral(
                "SELECT dbTaxRate1,dbTaxRate2,dbTaxRate3,strTaxName1,strTaxName2,strTaxName3,"
                "strInvTerms1,strInvTerms2,strInvTerms3,strInvTerms4,strInvTerms5,strInvTerms6,strInvTerms7,"
                "strInvTerms8,strInvTerms9,strInvTerms10,strInvFootNote1,strInvFootNote2,strInvFootNote3,"
                "strAcceptanceInfo,intAccptColorRed,intAccptColorGreen,intAccptColorBlue,intNumEstDays,"
                "intDepPercent,strLargeLogo,strShowQuantity,strShowPrcEach,strShowTotal,strShowTotalonWO,"
                "intTaxOn,strShowWorkSheetInfo,strShowSurfacePrep,strShowWorkSheetAddons,strShowWallpaper,"
                "strShowExtraCharges FROM tblCompanyInvData WHERE intCompInvDataID = 1;"));
        q.step();
        TrecCmpnyInvData& d = gCmpnyInvData;
        for (int i = 1; i <= 3; ++i) {
            d.gTaxRates[i] = q.real(i - 1);
            d.gTaxNames[i] = q.text(i + 2);
        }
        for (int i = 1; i <= 10; ++i)
            d.gPaymentTerms[i] = q.text(i + 5);
        d.gFootNotes[0].clear();
        for (int i = 1; i <= 3; ++i)
            d.gFootNotes[i] = q.text(i + 15);
        d.gAcceptanceInfo = q.text(19);
        d.gAcceptanceColor = colorAt(q, 20);
        d.gEstimateValidDays = q.integer(23);
        d.gDepositPercent = q.integer(24);
        d.gLargeLogo = fDbToBool(q.text(25));
        d.gShowQuantity = fDbToBool(q.text(26));
        d.gShowPriceEach = fDbToBool(q.text(27));
        d.gShowTotal = fDbToBool(q.text(28));
        d.gShowTotalOnWorkOrder = fDbToBool(q.text(29));
        d.gTaxOn = q.integer(30);
        d.gShowWorkSheetInfo = fDbToBool(q.text(31));
        d.gShowSurfacePrep = fDbToBool(q.text(32));
        d.gShowWorkSheetAddons = fDbToBool(q.text(33));
        d.gShowWallpaper = fDbToBool(q.text(34));
        d.gShowExtraCharges = fDbToBool(q.text(35));
    }
    {
        TStatement q = Prepare(
            db, QStringLiteral(
                    "SELECT intEstColorRed,intEstColorGreen,intEstColorBlue,intWrkOrderColorRed,"
                    "intWrkOrderColorGreen,intWrkOrderColorBlue,intChngOrderColorRed,intChngOrderColorGreen,"
                    "intChngOrderColorBlue,intInvColorRed,intInvColorGreen,intInvColorBlue,intCrdtColorRed,"
                    "intCrdtColorGreen,intCrdtColorBlue,intPstDueColorRed,intPstDueColorGreen,"
                    "intPstDueColorBlue FROM tblCompColorData WHERE intColorID = 1;"));
        q.step();
        gEstimateColor = colorAt(q, 0);
        gWorkOrderColor = colorAt(q, 3);
        gChangeOrderColor = colorAt(q, 6);
        gInvoiceColor = colorAt(q, 9);
        gCreditColor = colorAt(q, 12);
        gPastDueColor = colorAt(q, 15);
    }
    {
        TStatement q = Prepare(
            db,
            QStringLiteral(
                "SELECT intActColorRed,intActColorGreen,intActColorBlue,intWkndColorRed,intWkndColorGreen,"
                "intWkndColorBlue,intPriorityColorRed,intPriorityColorGreen,intPriorityColorBlue,"
                "intRemoveActivity,intDefaultPlanner FROM tblPlannerSettings WHERE intPlannerSettingsID = "
                "1;"));
        q.step();
        gActivityColor = colorAt(q, 0);
        gWeekendColor = colorAt(q, 3);
        gPriorityColor = colorAt(q, 6);
        gRemoveActivity = q.integer(9);
        gDefaultPlanner = q.integer(10);
        gPlannerHeadingColor = buttonFaceColor();
    }
    Close(db);
    pApplyEditionToCompanyData(fEdition());
}

void pApplyEditionToCompanyData(TEdition edition) {
    TrecCompanyData& c = gCompanyData;
    auto clearContactExtras = [&c] {
        c.gCompExtraPhone1.clear();
        c.gCompExtraPhone2.clear();
        c.gCompExtraPhone1Name.clear();
        c.gCompExtraPhone2Name.clear();
        c.gCompEmail.clear();
        c.gCompWebSite.clear();
        c.gCompLicNum2.clear();
        c.gCompLicName2.clear();
        c.gCompLicNum3.clear();
        c.gCompLicName3.clear();
    };
    if (edition == TEdition::Basic) {
        gCmpnyInvData.gShowQuantity = true;
        gCmpnyInvData.gShowPriceEach = true;
        gCmpnyInvData.gShowTotal = true;
    }
    // An edition that prints the logo small only; Basic prints none and keeps the stored choice.
    if (fEditionOffers(edition, TFeature::Logo) && !fEditionOffers(edition, TFeature::LargeLogo))
        gCmpnyInvData.gLargeLogo = false;
    if (!fEditionOffers(edition, TFeature::CompanyExtras))
        clearContactExtras();
    if (!fEditionOffers(edition, TFeature::CompanyLicence1)) {
        c.gCompLicNum1.clear();
        c.gCompLicName1.clear();
    }
}
