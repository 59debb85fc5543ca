/*
 * Copies the thirteen window-state flags between gAppPreferences and the single row with id 1 of
 * tblAppPreferences. Both statements are built from kColumns, so its order fixes the selected
 * column order and the bind order, while each entry's index picks the slot in the array.
 */
#include "unitAppPreferences.h"

#include "unitSQLite.h"

std::array<bool, 13> gAppPreferences{};

namespace {
// Columns and the entry each one belongs to; entries no window uses are still written back as read.
struct TrecPreferenceColumn {
    const char* column;
    TAppPreference index;
};

// The order here is not the enum's order: apFrmCompanyInfoRibbonMinimized is 5 in the enum but
// last here, so slots are always reached through index, never by position.
constexpr TrecPreferenceColumn kColumns[13] = {
    {"strFrmMainMaximized", apFrmMainMaximized},
    {"strFrmInvoiceMaximized", apFrmInvoiceMaximized},
    {"strPlannerShow", apPlannerShow},
    {"strFrmPrintPreviewMaximized", apFrmPrintPreviewMaximized},
    {"strFrmMainRibbonMinimized", apFrmMainRibbonMinimized},
    {"strFrmCustomerRibbonMinimized", apFrmCustomerRibbonMinimized},
    {"strFrmPriceRibbonMinimized", apFrmPriceRibbonMinimized},
    {"strFrmInvoiceRibbonMinimized", apFrmInvoiceRibbonMinimized},
    {"strFrmInvMaintRibbonMinimized", apFrmInvMaintRibbonMinimized},
    {"strFrmReportRibbonMinimized", apFrmReportRibbonMinimized},
    {"strFrmTextWriterRibbonMinimized", apFrmTextWriterRibbonMinimized},
    {"strFrmPrntPreviewRibbonMinimized", apFrmPrntPreviewRibbonMinimized},
    {"strFrmCompanyInfoRibbonMinimized", apFrmCompanyInfoRibbonMinimized},
};

QStringList columnNames() {
    QStringList names;
    for (const auto& c : kColumns)
        names << QLatin1String(c.column);
    return names;
}
} // namespace

void pLoadAppPreferences() {
    TDatabase db = OpenCompanyDatabase();
    TStatement q =
        Prepare(db, QStringLiteral("SELECT %1 FROM tblAppPreferences WHERE intAppPreferencesIdNumber = 1;")
                        .arg(columnNames().join(QLatin1Char(','))));
    q.step();
    // Filled in a local array and assigned whole, so gAppPreferences is replaced in one step after
    // every column is read.
    std::array<bool, 13> loaded{};
    for (int i = 0; i < 13; ++i)
        loaded[kColumns[i].index] = fDbToBool(q.text(i));
    gAppPreferences = loaded;
}

void pSaveAppPreferences() {
    QStringList assignments;
    for (const QString& name : columnNames())
        assignments << name + QStringLiteral(" = ?");
    TDatabase db = OpenCompanyDatabase();
    TStatement s =
        Prepare(db, QStringLiteral("UPDATE tblAppPreferences SET %1 WHERE intAppPreferencesIdNumber = 1;")
                        .arg(assignments.join(QLatin1Char(','))));
    for (int i = 0; i < 13; ++i)
        s.bind(i + 1, gAppPreferences[kColumns[i].index]);
    s.step();
}
