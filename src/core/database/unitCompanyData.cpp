/*
 * Keeps the company's settings in process-wide globals and moves them between those globals and
 * the single row (key 1) of each of six settings tables. fLoadCompanySettings reads the rows into
 * one TrecCompanySettings value, turning out-of-range paint order and payment values into
 * defaults. pSetCache copies that value into the globals, and pLoadCompanyData then adds the job
 * hours settings and the edition's rules. pSaveCompanySettings checks the limits, writes all six
 * rows in one transaction and reloads the cache. Beside these sit the logo file's write and
 * removal and the edition rules for saved values and for the cache.
 */
#include "unitCompanyData.h"

#include "unitAppInfo.h"
#include "unitErrors.h"
#include "unitJobHours.h"
#include "unitSQLite.h"
#include "unitSafeFile.h"
#include "unitShowfrmSaving.h"

#include <QDir>
#include <QFile>
#include <cmath>

#include <QGuiApplication>
#include <QPalette>

// The cache every window and printout reads; pSetCache fills it, and pApplyEditionToCompanyData
// may clear parts of it afterwards.
TrecCompanyData gCompanyData;
TrecCmpnyInvData gCmpnyInvData;

// Zero (black) until the first pLoadCompanyData.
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
// Starts at the defaults rather than zeros, so reads before the first load see in-range values.
TrecPaintOrderSettings gPaintOrderSettings = fDefaultPaintOrderSettings();
TrecPaymentSettings gPaymentSettings;

// Throws EConvertError for a percent outside 0 to kDepositLimitPercentMost or an amount outside 0
// to kDepositLimitAmountMost, both ends included: 100 passes, 101 throws, 999999.99 passes.
void pCheckPaymentSettings(const TrecPaymentSettings& s) {
    if (s.depositLimitPercent < 0 || s.depositLimitPercent > kDepositLimitPercentMost)
        throw EConvertError(QStringLiteral("%1 is out of range for the deposit limit percent (0 to %2)")
                                .arg(s.depositLimitPercent)
                                .arg(kDepositLimitPercentMost));
    // NaN compares false both with 0 and with the most, so without isfinite it would pass both
    // range tests; isfinite also rejects infinities.
    if (!std::isfinite(s.depositLimitAmount) || s.depositLimitAmount < 0 ||
        s.depositLimitAmount > kDepositLimitAmountMost)
        throw EConvertError(QStringLiteral("%1 is out of range for the deposit limit amount (0 to %2)")
                                .arg(s.depositLimitAmount)
                                .arg(kDepositLimitAmountMost, 0, 'f', 2));
}

namespace {
// Three consecutive integer columns, red, green and blue, from first on: colorAt(q, 20) reads
// columns 20, 21 and 22.
TColor colorAt(const TStatement& q, int first) {
    return fRGB(q.integer(first), q.integer(first + 1), q.integer(first + 2));
}

// The palette exists only when the application object is a QGuiApplication; under a plain
// QCoreApplication the cast yields null and a fixed light grey (240, 240, 240) is used instead.
TColor buttonFaceColor() {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return fFromQColor(QGuiApplication::palette().color(QPalette::Button));
    return fRGB(240, 240, 240);
}
} // namespace

// Every block reads its columns by position, so each index given to text, integer or real must
// follow the order of its SELECT list.
TrecCompanySettings fLoadCompanySettings() {
    TrecCompanySettings s;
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
        TrecCompanyData& c = s.company;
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
        TrecCmpnyInvData& d = s.invoice;
        // Columns 0-2 hold the tax rates and 3-5 the tax names, stored in elements 1-3, so i + 2
        // maps i = 1 to column 3. Element 0 stays unused.
        for (int i = 1; i <= 3; ++i) {
            d.gTaxRates[i] = q.real(i - 1);
            d.gTaxNames[i] = q.text(i + 2);
        }
        // Terms 1 to 10 come from columns 6 to 15 (i + 5).
        for (int i = 1; i <= 10; ++i)
            d.gPaymentTerms[i] = q.text(i + 5);
        // Element 0 is kept empty as the struct's rule requires. Footnotes 1 to 3 come from
        // columns 16 to 18.
        d.gFootNotes[0].clear();
        for (int i = 1; i <= 3; ++i)
            d.gFootNotes[i] = q.text(i + 15);
        d.gAcceptanceInfo = q.text(19);
        // The acceptance colour is columns 20 to 22.
        d.gAcceptanceColor = colorAt(q, 20);
        d.gEstimateValidDays = q.integer(23);
        d.gDepositPercent = q.integer(24);
        // These flags are stored as text, so each goes through fDbToBool.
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
        // The six colours in the documentColors order (estimate, work order, change order,
        // invoice, credit, past due). Each starts three columns after the previous one.
        s.documentColors[0] = colorAt(q, 0);
        s.documentColors[1] = colorAt(q, 3);
        s.documentColors[2] = colorAt(q, 6);
        s.documentColors[3] = colorAt(q, 9);
        s.documentColors[4] = colorAt(q, 12);
        s.documentColors[5] = colorAt(q, 15);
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
        s.activityColor = colorAt(q, 0);
        s.weekendColor = colorAt(q, 3);
        s.priorityColor = colorAt(q, 6);
        s.removeActivity = q.integer(9);
        s.defaultPlanner = q.integer(10);
    }
    {
        // The column list comes from fPaintSettingColumns, so column i is the setting that
        // fPaintSettingInfo(i) describes.
        TStatement q = Prepare(db, QStringLiteral("SELECT %1 FROM tblPaintOrderSettings WHERE "
                                                  "intPaintOrderSettingsID = 1;")
                                       .arg(fPaintSettingColumns().join(QLatin1Char(','))));
        // A value out of its limits (a file edited elsewhere) is taken at its default, so that the
        // quantities never divide by it and the company window shows a value it can save.
        const TrecPaintOrderSettings defaults = fDefaultPaintOrderSettings();
        // Without a row, paintOrder keeps the defaults from TrecCompanySettings' initializer.
        if (q.step())
            for (int i = 0; i < kPaintSettingCount; ++i) {
                const TrecPaintSettingInfo& info = fPaintSettingInfo(i);
                const int value = q.integer(i);
                // Each value is checked against its own limits. With limits of 1 to 500, a stored
                // 0 or 501 is read as defaults[i], while 250 is kept.
                s.paintOrder[i] = value < info.least || value > info.most ? defaults[i] : value;
            }
    }
    {
        TStatement q =
            Prepare(db, QStringLiteral("SELECT intDepLimitOn,intDepLimitPercent,dbDepLimitAmount FROM "
                                       "tblPaymentSettings WHERE intPaymentSettingsID = 1;"));
        // Without a row, payments stay at the struct defaults: off, 0 and 0.
        if (q.step()) {
            // Any nonzero intDepLimitOn counts as on.
            TrecPaymentSettings p{q.integer(0) != 0, q.integer(1), q.real(2)};
            // Limits out of range (a file edited elsewhere) are read as no limit, never as a warning on
            // every deposit.
            try {
                pCheckPaymentSettings(p);
                s.payments = p;
            } catch (const EConvertError&) {
                s.payments = TrecPaymentSettings();
            }
        }
    }
    Close(db);
    return s;
}

namespace {
// Copies a loaded value into the globals. The planner heading colour is not stored; it is taken
// from the current palette on each load.
void pSetCache(const TrecCompanySettings& s) {
    gCompanyData = s.company;
    gCmpnyInvData = s.invoice;
    gCmpnyInvData.gFootNotes[0].clear();
    gEstimateColor = s.documentColors[0];
    gWorkOrderColor = s.documentColors[1];
    gChangeOrderColor = s.documentColors[2];
    gInvoiceColor = s.documentColors[3];
    gCreditColor = s.documentColors[4];
    gPastDueColor = s.documentColors[5];
    gActivityColor = s.activityColor;
    gWeekendColor = s.weekendColor;
    gPriorityColor = s.priorityColor;
    gRemoveActivity = s.removeActivity;
    gDefaultPlanner = s.defaultPlanner;
    gPaintOrderSettings = s.paintOrder;
    gPaymentSettings = s.payments;
    gPlannerHeadingColor = buttonFaceColor();
}

// Appends red, green and blue in that order, matching the column triples that fAssignments lists.
void pBindColor(QList<TDbValue>& values, TColor color) {
    values << fRed(color) << fGreen(color) << fBlue(color);
}

// Builds the SET list for positional binding: {"a", "b"} gives "a = ?, b = ?". The bound values
// must follow the same column order.
QString fAssignments(const QStringList& columns) {
    QStringList pairs;
    for (const QString& column : columns)
        pairs << column + QStringLiteral(" = ?");
    return pairs.join(QStringLiteral(", "));
}

// The same for a literal list of column names.
QString fAssignments(std::initializer_list<const char*> columns) {
    QStringList names;
    for (const char* column : columns)
        names << QLatin1String(column);
    return fAssignments(names);
}
} // namespace

// The edition rules run last because they clear fields in the cache; a pSetCache after them would
// bring those fields back.
void pLoadCompanyData() {
    pSetCache(fLoadCompanySettings());
    pLoadJobHoursSettings();
    pApplyEditionToCompanyData(fEdition());
}

// Both checks run before the database is opened, so settings out of range throw with nothing
// written. The cache is reloaded only after commit is reached, so a throw from any update leaves
// the cache as it was.
void pSaveCompanySettings(const TrecCompanySettings& s) {
    pCheckPaintOrderSettings(s.paintOrder);
    pCheckPaymentSettings(s.payments);
    TSavingForm progress(QStringLiteral("Saving Company Data ..."));
    TDatabase db = OpenCompanyDatabase();
    {
        TTransaction transaction(db);
        const TrecCompanyData& c = s.company;
        Execute(db,
                QStringLiteral("UPDATE tblCompanyInfo SET ") +
                    fAssignments({"strCompName", "strCompAddress", "strCompCity", "strCompState",
                                  "strCompZip", "strCompMainPhone", "strCompExtraPhone1",
                                  "strCompExtraPhone2", "strCompExtraPhone1Name", "strCompExtraPhone2Name",
                                  "strCompEmail", "strCompWebSite", "strCompLicNum1", "strCompLicName1",
                                  "strCompLicNum2", "strCompLicName2", "strCompLicNum3", "strCompLicName3"}) +
                    QStringLiteral(" WHERE intCompInfoID = 1;"),
                {c.gCompName, c.gCompAddress, c.gCompCity, c.gCompState, c.gCompZip, c.gCompMainPhone,
                 c.gCompExtraPhone1, c.gCompExtraPhone2, c.gCompExtraPhone1Name, c.gCompExtraPhone2Name,
                 c.gCompEmail, c.gCompWebSite, c.gCompLicNum1, c.gCompLicName1, c.gCompLicNum2,
                 c.gCompLicName2, c.gCompLicNum3, c.gCompLicName3});

        const TrecCmpnyInvData& d = s.invoice;
        // The order here is not the SELECT order of the load: tax rates, tax names, taxOn,
        // footnotes, acceptance text and colour, the ten terms, then the numbers and flags. That
        // is 36 values for the 36 columns below, and the two lists must change together.
        QList<TDbValue> invoice;
        for (int i = 1; i <= 3; ++i)
            invoice << d.gTaxRates[std::size_t(i)];
        for (int i = 1; i <= 3; ++i)
            invoice << d.gTaxNames[std::size_t(i)];
        invoice << d.gTaxOn;
        for (int i = 1; i <= 3; ++i)
            invoice << d.gFootNotes[std::size_t(i)];
        invoice << d.gAcceptanceInfo;
        pBindColor(invoice, d.gAcceptanceColor);
        for (int i = 1; i <= 10; ++i)
            invoice << d.gPaymentTerms[std::size_t(i)];
        invoice << d.gEstimateValidDays << d.gDepositPercent << d.gLargeLogo << d.gShowQuantity
                << d.gShowPriceEach << d.gShowTotal << d.gShowTotalOnWorkOrder << d.gShowWorkSheetInfo
                << d.gShowSurfacePrep << d.gShowWorkSheetAddons << d.gShowWallpaper << d.gShowExtraCharges;
        Execute(db,
                QStringLiteral("UPDATE tblCompanyInvData SET ") +
                    fAssignments({"dbTaxRate1",         "dbTaxRate2",
                                  "dbTaxRate3",         "strTaxName1",
                                  "strTaxName2",        "strTaxName3",
                                  "intTaxOn",           "strInvFootNote1",
                                  "strInvFootNote2",    "strInvFootNote3",
                                  "strAcceptanceInfo",  "intAccptColorRed",
                                  "intAccptColorGreen", "intAccptColorBlue",
                                  "strInvTerms1",       "strInvTerms2",
                                  "strInvTerms3",       "strInvTerms4",
                                  "strInvTerms5",       "strInvTerms6",
                                  "strInvTerms7",       "strInvTerms8",
                                  "strInvTerms9",       "strInvTerms10",
                                  "intNumEstDays",      "intDepPercent",
                                  "strLargeLogo",       "strShowQuantity",
                                  "strShowPrcEach",     "strShowTotal",
                                  "strShowTotalonWO",   "strShowWorkSheetInfo",
                                  "strShowSurfacePrep", "strShowWorkSheetAddons",
                                  "strShowWallpaper",   "strShowExtraCharges"}) +
                    QStringLiteral(" WHERE intCompInvDataID = 1;"),
                invoice);

        // Six colours of three values each give the 18 values for the 18 columns, in the
        // documentColors order.
        QList<TDbValue> colors;
        for (TColor color : s.documentColors)
            pBindColor(colors, color);
        Execute(db,
                QStringLiteral("UPDATE tblCompColorData SET ") +
                    fAssignments({"intEstColorRed", "intEstColorGreen", "intEstColorBlue",
                                  "intWrkOrderColorRed", "intWrkOrderColorGreen", "intWrkOrderColorBlue",
                                  "intChngOrderColorRed", "intChngOrderColorGreen", "intChngOrderColorBlue",
                                  "intInvColorRed", "intInvColorGreen", "intInvColorBlue", "intCrdtColorRed",
                                  "intCrdtColorGreen", "intCrdtColorBlue", "intPstDueColorRed",
                                  "intPstDueColorGreen", "intPstDueColorBlue"}) +
                    QStringLiteral(" WHERE intColorID = 1;"),
                colors);

        // Three colours (9 values), then removeActivity and defaultPlanner, for the 11 columns.
        QList<TDbValue> planner;
        pBindColor(planner, s.activityColor);
        pBindColor(planner, s.weekendColor);
        pBindColor(planner, s.priorityColor);
        planner << s.removeActivity << s.defaultPlanner;
        Execute(db,
                QStringLiteral("UPDATE tblPlannerSettings SET ") +
                    fAssignments({"intActColorRed", "intActColorGreen", "intActColorBlue", "intWkndColorRed",
                                  "intWkndColorGreen", "intWkndColorBlue", "intPriorityColorRed",
                                  "intPriorityColorGreen", "intPriorityColorBlue", "intRemoveActivity",
                                  "intDefaultPlanner"}) +
                    QStringLiteral(" WHERE intPlannerSettingsID = 1;"),
                planner);

        // The values go in the order of fPaintSettingColumns, the same order the load reads by
        // position.
        Execute(db,
                QStringLiteral("UPDATE tblPaintOrderSettings SET %1 WHERE intPaintOrderSettingsID = 1;")
                    .arg(fAssignments(fPaintSettingColumns())),
                s.paintOrder.values);
        // The flag is stored as 1 or 0; the load reads any nonzero value as on.
        Execute(db,
                QStringLiteral("UPDATE tblPaymentSettings SET intDepLimitOn = ?,intDepLimitPercent = ?,"
                               "dbDepLimitAmount = ? WHERE intPaymentSettingsID = 1;"),
                {s.payments.depositLimitOn ? 1 : 0, s.payments.depositLimitPercent,
                 s.payments.depositLimitAmount});
        // Reached only when all six updates succeeded.
        transaction.commit();
    }
    // The reload reads the rows just committed and reapplies the edition rules, so the cache
    // matches what a fresh start would read.
    Close(db);
    // The cache as any start would read it, edition rules included.
    pLoadCompanyData();
}

// Adjusts the value about to be saved, not the cache. Basic always stores quantity, price each and
// total as shown. An edition with licence 1 but without the extras stores licences 2 and 3 empty.
// An edition with the logo but not the large logo stores the small logo.
void pApplyEditionToSavedSettings(TrecCompanySettings& s, TEdition edition) {
    if (edition == TEdition::Basic) {
        s.invoice.gShowQuantity = true;
        s.invoice.gShowPriceEach = true;
        s.invoice.gShowTotal = true;
    }
    if (fEditionOffers(edition, TFeature::CompanyLicence1) &&
        !fEditionOffers(edition, TFeature::CompanyExtras)) {
        s.company.gCompLicNum2.clear();
        s.company.gCompLicName2.clear();
        s.company.gCompLicNum3.clear();
        s.company.gCompLicName3.clear();
    }
    if (fEditionOffers(edition, TFeature::Logo) && !fEditionOffers(edition, TFeature::LargeLogo))
        s.invoice.gLargeLogo = false;
}

// An EFileCopyError from the safe write is rethrown as EPainterError, with the native path and the
// underlying message.
void pWriteCompanyLogo(const QByteArray& jpeg) {
    try {
        pWriteFileSafely(fLogoPath(), jpeg);
    } catch (const EFileCopyError& error) {
        throw EPainterError(
            QStringLiteral("The logo could not be written to %1 (%2). The earlier logo was left as "
                           "it was.")
                .arg(QDir::toNativeSeparators(fLogoPath()), error.message()));
    }
}

// A logo that does not exist is not an error; only a failed removal throws, with QFile's error
// text.
void pRemoveCompanyLogo() {
    QFile file(fLogoPath());
    if (file.exists() && !file.remove())
        throw EPainterError(QStringLiteral("The logo %1 could not be removed (%2).")
                                .arg(QDir::toNativeSeparators(fLogoPath()), file.errorString()));
}

// Changes only the globals, so the stored rows keep every value. Without the extras, the lambda
// clears the extra phones, email, web site and licences 2 and 3. Licence 1 is cleared only when
// CompanyLicence1 is not offered.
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
    // Basic shows these three columns whatever the row holds, matching what
    // pApplyEditionToSavedSettings stores.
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
