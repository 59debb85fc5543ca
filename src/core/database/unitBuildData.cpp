#include "unitBuildData.h"

#include "unitDocumentMail.h"
#include "unitJobCosting.h"
#include "unitJobHours.h"
#include "unitPaintOrder.h"
#include "unitSampleTexts.h"

#include <QDateTime>

namespace {

// Gathers statements in the order they are added; the caller runs them in that order, so a table
// has to be added before any statement that refers to it.
class TBuilder {
public:
    // Each entry pairs one SQL text with the values bound to its "?" marks, in order; CREATE
    // statements carry an empty value list.
    std::vector<TrecBuildStatement> statements;
    // For a table an upgrade adds: kept where it is there already, with its rows.
    bool ifMissing = false;

    // CREATE TABLE from "name TYPE" column pairs.
    void create(const QString& table, const QStringList& columns) {
        // The column declarations are joined with ", ", so create("tblX", {"a INTEGER", "b TEXT"})
        // gives "CREATE TABLE tblX (a INTEGER, b TEXT);", or "CREATE TABLE IF NOT EXISTS tblX
        // (...)" when ifMissing is set.
        statements.push_back({QStringLiteral("CREATE TABLE %1%2 (%3);")
                                  .arg(ifMissing ? QStringLiteral("IF NOT EXISTS ") : QString(), table,
                                       columns.join(QStringLiteral(", "))),
                              {}});
    }
    // Writes one "?" per column and takes values bound in the same order, so values must have
    // exactly as many entries as columns. Two columns give "INSERT INTO t (a,b) VALUES (?,?);".
    // With ifMissing set, ON CONFLICT DO NOTHING skips a row whose key or unique value is already
    // stored, so rows an older file already has are left unchanged.
    void insert(const QString& table, const QStringList& columns, std::vector<TDbValue> values) {
        QStringList marks;
        for (qsizetype i = 0; i < columns.size(); ++i)
            marks << QStringLiteral("?");
        statements.push_back({QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)%4;")
                                  .arg(table, columns.join(QLatin1Char(',')), marks.join(QLatin1Char(',')),
                                       ifMissing ? QStringLiteral(" ON CONFLICT DO NOTHING") : QString()),
                              std::move(values)});
    }
};

// Column declarations: names paired with their declared types.
QStringList decl(std::initializer_list<std::pair<const char*, const char*>> columns) {
    // decl({{"intX", I}, {"strY", T}}) gives {"intX INTEGER", "strY TEXT"}, ready for
    // TBuilder::create.
    QStringList out;
    for (const auto& [name, type] : columns)
        out << QStringLiteral("%1 %2").arg(QLatin1String(name), QLatin1String(type));
    return out;
}

// Turns declarations back into bare column names by keeping the text before the first space, so
// "intX INTEGER PRIMARY KEY" gives "intX". That is what lets each table list its columns once for
// both CREATE and INSERT.
QStringList names(const QStringList& declarations) {
    QStringList out;
    for (const QString& d : declarations)
        out << d.section(QLatin1Char(' '), 0, 0);
    return out;
}

// Leaves out the key column, which SQLite assigns.
QStringList withoutFirst(const QStringList& columns) {
    // An empty list stays empty, since mid(1) past the end returns nothing.
    return columns.mid(1);
}

// Short aliases for the declared column types, used in the decl lists below.
const char* const T = "TEXT";
const char* const I = "INTEGER";
const char* const R = "REAL";
const char* const B = "BLOB";
// A column declared exactly "INTEGER PRIMARY KEY" takes the rowid, so an insert that leaves it out
// gets the next free number from SQLite.
const char* const K = "INTEGER PRIMARY KEY";

void appPreferences(TBuilder& b) {
    // The ID column here is plain INTEGER, not a key, so the insert below supplies it as 1.
    const QStringList cols = decl({{"intAppPreferencesIdNumber", I},
                                   {"strFrmMainMaximized", T},
                                   {"strFrmInvoiceMaximized", T},
                                   {"strPlannerShow", T},
                                   {"strFrmPrintPreviewMaximized", T},
                                   {"strFrmMainRibbonMinimized", T},
                                   {"strFrmCompanyInfoRibbonMinimized", T},
                                   {"strFrmCustomerRibbonMinimized", T},
                                   {"strFrmPriceRibbonMinimized", T},
                                   {"strFrmInvoiceRibbonMinimized", T},
                                   {"strFrmInvMaintRibbonMinimized", T},
                                   {"strFrmReportRibbonMinimized", T},
                                   {"strFrmTextWriterRibbonMinimized", T},
                                   {"strFrmPrntPreviewRibbonMinimized", T}});
    b.create(QStringLiteral("tblAppPreferences"), cols);
    // The ID 1, then true for the four columns after it: the main and document windows maximized,
    // the planner shown and print preview maximized.
    std::vector<TDbValue> values{1, true, true, true, true};
    // Nine false values fill the remaining columns, which are the nine ribbon-minimized flags, for
    // 1 + 4 + 9 = 14 values against 14 columns.
    for (int i = 0; i < 9; ++i)
        values.emplace_back(false);
    b.insert(QStringLiteral("tblAppPreferences"), names(cols), values);
}

void customers(TBuilder& b) {
    // strCustTaxExmpt is declared TEXT, but the sample rows bind a bool to it; the email address
    // that TrecCustomer carries has no column in this table.
    const QStringList cols = decl({{"intCustomerID", K},
                                   {"strCustFirstName", T},
                                   {"strCustLastName", T},
                                   {"strCustCompany", T},
                                   {"strCustAddress", T},
                                   {"strCustCity", T},
                                   {"strCustState", T},
                                   {"strCustZipCode", T},
                                   {"strCustMainPhone", T},
                                   {"strCustExtraPhone1", T},
                                   {"strCustExtraPhone2", T},
                                   {"strCustExtraPhone1Name", T},
                                   {"strCustExtraPhone2Name", T},
                                   {"intCustDiscount", I},
                                   {"strCustTaxExmpt", T},
                                   {"strCustTaxExmpNmbr", T},
                                   {"strCustPmtTerms", T},
                                   {"strCustNotes", T}});
    const QString table = QStringLiteral("tblCustomers");
    b.create(table, cols);
    // The sample rows leave out intCustomerID, so in the new, empty table SQLite numbers them 1, 2
    // and 3 in insert order.
    const QStringList c = withoutFirst(names(cols));
    b.insert(table, c,
             {"Joe", "Blow", "Joes Bar and Grill", "123 Joes Street", "Joe City", "Joe State", "12345",
              "225-123-4567", "225-123-4568", "225-123-4569", "Fax", "Cell", 0, false, "", "Due upon receipt",
              "Customer notes for office use only. These notes do not show or print on Invoices."});
    b.insert(table, c,
             {"John", "Doe", "", "234 2nd Street", "John City", "John State", "88888", "111-222-2323",
              "111-222-4545", "", "Cell", "", 10, false, "", "", ""});
    b.insert(table, c,
             {"Jane", "Doe", "Janes Place", "55555 Street Place", "Jane City", "Jane State", "88888",
              "220-444-9874 ext 1234", "220-444-9875", "220-444-9876", "2nd Line", "Fax", 5, true, "1414141",
              "Due by the 15th", "Fast Pay"});
}

void companyInfo(TBuilder& b) {
    // Starts with the one INTEGER ID column; each name in the list below is appended as a TEXT
    // column, giving 19 columns in all.
    QStringList cols = decl({{"intCompInfoID", I}});
    for (const char* name :
         {"strCompName", "strCompAddress", "strCompCity", "strCompState", "strCompZip", "strCompMainPhone",
          "strCompExtraPhone1", "strCompExtraPhone2", "strCompExtraPhone1Name", "strCompExtraPhone2Name",
          "strCompEmail", "strCompWebSite", "strCompLicNum1", "strCompLicName1", "strCompLicNum2",
          "strCompLicName2", "strCompLicNum3", "strCompLicName3"})
        cols << QStringLiteral("%1 TEXT").arg(QLatin1String(name));
    b.create(QStringLiteral("tblCompanyInfo"), cols);
    // The ID 1 followed by 18 texts, one per name above in the same order; the last license number
    // and name stay empty.
    b.insert(QStringLiteral("tblCompanyInfo"), names(cols),
             {1, "My Company Name", "123 My Street Address", "My City", "My State", "Zip 123456",
              "222-123-4567", "222-123-4568", "222-123-4569", "Cell", "Fax", "info@mycompanyname.example",
              "www.mycompanyname.example", "123 My State License", "My State License Name",
              "456 My City License", "My City License Name", "", ""});
}

void companyInvData(TBuilder& b) {
    // The layout is built in three pieces, tax and numbering columns, ten payment-term columns,
    // then the remaining columns, and the values below must follow that same order.
    QStringList cols = decl({{"intCompInvDataID", I},
                             {"dbTaxRate1", R},
                             {"dbTaxRate2", R},
                             {"dbTaxRate3", R},
                             {"strTaxName1", T},
                             {"strTaxName2", T},
                             {"strTaxName3", T},
                             {"intTaxOn", I},
                             {"intInvNumber", I}});
    // Appends strInvTerms1 to strInvTerms10 as TEXT columns, numbered from 1.
    for (int i = 1; i <= 10; ++i)
        cols << QStringLiteral("strInvTerms%1 TEXT").arg(i);
    cols << decl({{"intNumEstDays", I},
                  {"strInvFootNote1", T},
                  {"strInvFootNote2", T},
                  {"strInvFootNote3", T},
                  {"strAcceptanceInfo", T},
                  {"intAccptColorRed", I},
                  {"intAccptColorGreen", I},
                  {"intAccptColorBlue", I},
                  {"intDepPercent", I},
                  {"strLargeLogo", T},
                  {"strShowQuantity", T},
                  {"strShowPrcEach", T},
                  {"strShowTotal", T},
                  {"strShowTotalonWO", T},
                  {"strShowWorkSheetInfo", T},
                  {"strShowSurfacePrep", T},
                  {"strShowWorkSheetAddons", T},
                  {"strShowWallpaper", T},
                  {"strShowExtraCharges", T}});
    b.create(QStringLiteral("tblCompanyInvData"), cols);
    // Tax rates are stored as fractions, so 0.0123 and 0.05 stand for 1.23% and 5%. The value 500
    // goes to intInvNumber, and the last four texts fill strInvTerms1 to strInvTerms4.
    std::vector<TDbValue> values{1,
                                 0.0123,
                                 0.05,
                                 0.0,
                                 "Local Tax",
                                 "State Tax",
                                 "",
                                 0,
                                 500,
                                 "Due on day of completion",
                                 "Due on the 10th",
                                 "Due on the 20th",
                                 "Net Due on the 20th"};
    // Six empty strings for strInvTerms5 to strInvTerms10, which brings the value count level with
    // the columns again before the third piece.
    for (int i = 5; i <= 10; ++i)
        values.emplace_back("");
    // The 19 values of the third column piece in order: 30 estimate days, three foot notes, the
    // acceptance text, its red, green and blue, a deposit percent of 25, and ten show flags of
    // which only strShowTotalonWO is false. The total is 38 values for 38 columns.
    values.insert(
        values.end(),
        {30,
         "Thank you for choosing our product. We appreciate your business, so please contact us if you "
         "ever need any help.",
         QStringLiteral("Thank you for your interest in our Estimate. If you have any questions please "
                        "don\u2019t hesitate to contact us!"),
         "Foot Note 3 Here!!",
         "Acceptance of proposal. The prices, specification and conditions are satisfactory and hereby "
         "accepted. You are authorized to do the work as specified. Payment will be made as specified "
         "above.",
         236, 255, 236, 25, true, true, true, true, false, true, true, true, true, true});
    b.insert(QStringLiteral("tblCompanyInvData"), names(cols), values);
}

void contractWarranty(TBuilder& b) {
    // The contract and warranty texts are stored in BLOB columns and bound from the sample text
    // functions.
    const QStringList cols = decl({{"intContractWarrantyID", I},
                                   {"strContractName", T},
                                   {"strWarrantyName", T},
                                   {"strContract", B},
                                   {"strWarranty", B}});
    b.create(QStringLiteral("tblContractWarranty"), cols);
    b.insert(QStringLiteral("tblContractWarranty"), names(cols),
             {1, "SAMPLE CONTRACT", "SAMPLE WARRANTY", fSampleContractText(), fSampleWarrantyText()});
}

void colorData(TBuilder& b) {
    QStringList cols = decl({{"intColorID", I}});
    // The kind loop is the outer one, so columns run intEstColorRed, intEstColorGreen,
    // intEstColorBlue, then the same three for WrkOrder, and so on: 6 kinds times 3 parts, after
    // the ID.
    for (const char* kind : {"Est", "WrkOrder", "ChngOrder", "Inv", "Crdt", "PstDue"})
        for (const char* part : {"Red", "Green", "Blue"})
            cols << QStringLiteral("int%1Color%2 INTEGER").arg(QLatin1String(kind), QLatin1String(part));
    b.create(QStringLiteral("tblCompColorData"), cols);
    std::vector<TDbValue> values{1};
    // Adds red 0, green 115, blue 225 once for each of the six document kinds, in the same
    // kind-major order as the columns.
    for (int k = 0; k < 6; ++k)
        values.insert(values.end(), {0, 115, 225});
    b.insert(QStringLiteral("tblCompColorData"), names(cols), values);
}

void invHeader(TBuilder& b) {
    // Created empty; documents add their rows later. The unique index on intInvNumber is added at
    // the end of fBuildDataStatements.
    b.create(QStringLiteral("tblInvHeader"), decl({{"intInvDataHeaderID", K},   {"strInvName", T},
                                                   {"intInvNumber", I},         {"strInvDate", T},
                                                   {"strFromInvNameNumber", T}, {"strRecurring", T},
                                                   {"strPaidInFull", T},        {"intInvFootNotes", I},
                                                   {"strCustCmpnyName", T},     {"strCustFullName", T},
                                                   {"strCustAddress", T},       {"strCustCtyStZp", T},
                                                   {"strCustMainPhone", T},     {"strCustExtraPhone1", T},
                                                   {"strCustExtraPhone2", T},   {"strCustTaxExemptNum", T},
                                                   {"strCustPONumber", T},      {"strCustPymntTerms", T},
                                                   {"strCustNotes", T},         {"intCustDiscountPercent", I},
                                                   {"strCustTaxExempt", T},     {"strUseTax1", T},
                                                   {"strUseTax2", T},           {"strUseTax3", T},
                                                   {"dbTaxRate1", R},           {"dbTaxRate2", R},
                                                   {"dbTaxRate3", R},           {"strInvNotes", B},
                                                   {"dbPaidAmount", R},         {"dbDepositAmount", R},
                                                   {"strInvTotal", T}}));
}

void invData(TBuilder& b, int productLine) {
    if (productLine == 1) {
        b.create(QStringLiteral("tblInvData"), decl({{"intInvDataID", K},
                                                     {"strPrcItemName", T},
                                                     {"intInvNumber", I},
                                                     {"strPrcItmQuantity", T},
                                                     {"strLabTax", T},
                                                     {"strMatTax", T},
                                                     {"dbLbrPrc", R},
                                                     {"dbMatPrc", R}}));
        return;
    }
    // One row per worksheet area: its dimensions, coat counts, preparation steps, per-item counts
    // and wallpaper work, plus extra charges and notes.
    b.create(QStringLiteral("tblInvData"), decl({{"intInvDataID", K},
                                                 {"intInvNumber", I},
                                                 {"strWorkSheetName", T},
                                                 {"intIntExt", I},
                                                 {"intAreaWorkOn", I},
                                                 {"intPaintsCoats", I},
                                                 {"intTrimCoats", I},
                                                 {"intAreaLength", I},
                                                 {"intAreaWidth", I},
                                                 {"intAreaHeight", I},
                                                 {"intAreaMultiplier", I},
                                                 {"intPrime", I},
                                                 {"intWash", I},
                                                 {"intSand", I},
                                                 {"intCaulk", I},
                                                 {"intMask", I},
                                                 {"intNumOfDoors", I},
                                                 {"intNumOfDoorFrmTrm", I},
                                                 {"intNumOfWindowFrmTrm", I},
                                                 {"intNumOfClosets", I},
                                                 {"intHngWallpaper", I},
                                                 {"intRmvWallpaper", I},
                                                 {"intHngBoarder", I},
                                                 {"intRmvBorder", I},
                                                 {"strExtraChargesName", T},
                                                 {"strExtraChargesLabor", T},
                                                 {"strExtraChargesMaterial", T},
                                                 {"strAraNotes", T}}));
}

void report(TBuilder& b) {
    // Created without rows.
    b.create(QStringLiteral("tblReport"), decl({{"intReportID", K},
                                                {"intReportYear", I},
                                                {"intReportMonth", I},
                                                {"dbLbrTax1Total", R},
                                                {"dbLbrTax2Total", R},
                                                {"dbLbrTax3Total", R},
                                                {"dbMatTax1Total", R},
                                                {"dbMatTax2Total", R},
                                                {"dbMatTax3Total", R},
                                                {"dbLbrTotal", R},
                                                {"dbMatTotal", R}}));
}

void recurring(TBuilder& b) {
    const QStringList cols = decl({{"intRecurringID", I}, {"strLastPrintedDate", T}});
    b.create(QStringLiteral("tblRecurring"), cols);
    // One row with ID 1 and an empty last-printed date.
    b.insert(QStringLiteral("tblRecurring"), names(cols), {1, ""});
}

// A seed row for the price list with no tax flags, as the layout for product lines other than 1
// has none.
struct TrecSamplePrice {
    const char* name;
    double labor;
    double material;
};

// The 27 seed prices for product lines other than 1, inserted in this order as price numbers 1 to
// 27.
constexpr TrecSamplePrice kPainterPrices[27] = {
    {"Interior Painting - per SQFT", 0.21, 0.09},
    {"Exterior Painting - per SQFT", 0.22, 0.12},
    {"Interior Trim Painting - per LNFT", 0.95, 0.24},
    {"Exterior Trim Painting - per LNFT", 1.22, 0.22},
    {"Interior Prime - per SQFT", 0.17, 0.07},
    {"Exterior Prime - per SQFT", 0.18, 0.06},
    {"Interior Spot Prime - per SQFT", 0.09, 0.05},
    {"Exterior Spot Prime - per SQFT", 0.09, 0.04},
    {"Interior Wash - per SQFT", 0.11, 0.02},
    {"Exterior Wash - per SQFT", 0.09, 0.03},
    {"Interior Sand - per SQFT", 0.18, 0.03},
    {"Exterior Sand - per SQFT", 0.25, 0.06},
    {"Interior Caulk - per SQFT", 0.07, 0.03},
    {"Exterior Caulk - per SQFT", 0.08, 0.04},
    {"Interior Mask - per SQFT", 0.18, 0.04},
    {"Exterior Mask - per SQFT", 0.20, 0.03},
    {"Interior Paint Doors - each", 28.35, 6.55},
    {"Exterior Paint Doors - each", 32.85, 8.25},
    {"Interior Paint Door Frame/Trim - each", 26.40, 4.22},
    {"Exterior Paint Door Frame/Trim - each", 18.85, 4.25},
    {"Interior Paint Window Frame/Trim - each", 28.95, 6.95},
    {"Exterior Paint Window Frame/Trim - each", 27.80, 6.88},
    {"Paint Closets - each", 85.60, 23.55},
    {"Hang Wallpaper - per SQFT", 1.25, 1.66},
    {"Remove Wallpaper - per SQFT", 3.25, 1.21},
    {"Hang Wallpaper Border - per LNFT", 4.63, 2.25},
    {"Remove Wallpaper Border - per LNFT", 6.68, 1.33},
};

struct TrecSampleService {
    const char* name;
    bool laborTaxable;
    bool materialTaxable;
    double labor;
    double material;
};

constexpr TrecSampleService kServicePrices[12] = {
    {"Wash small window - EA.", false, true, 4.50, 0.25},
    {"Wash large window - EA.", false, true, 7.00, 0.40},
    {"Mow Lawn - med size per week", false, false, 35.00, 0.00},
    {"Trim hedges - per hour", false, false, 28.00, 0.00},
    {"Rake leaves - per hour", false, false, 22.00, 0.00},
    {"Gutter cleaning - per LNFT", false, false, 1.10, 0.00},
    {"Pressure wash driveway - per SQFT", false, true, 0.18, 0.02},
    {"House cleaning - per room", false, true, 25.00, 2.00},
    {"Carpet shampoo - per room", false, true, 40.00, 6.50},
    {"Child care - age 3 to 6, per day", false, false, 45.00, 0.00},
    {"Pet sitting - per day", false, false, 20.00, 0.00},
    {"Snow removal - per visit", false, true, 50.00, 5.00},
};

void prices(TBuilder& b, int productLine) {
    if (productLine == 1) {
        const QStringList cols = decl({{"intPrcItemNumID", K},
                                       {"strPrcItemName", T},
                                       {"strLabTax", T},
                                       {"strMatTax", T},
                                       {"dbLbrPrc", R},
                                       {"dbMatPrc", R}});
        b.create(QStringLiteral("tblPrices"), cols);
        // The key is left out, so SQLite numbers these 12 rows; the two bools bind to the TEXT
        // columns strLabTax and strMatTax.
        for (const auto& p : kServicePrices)
            b.insert(QStringLiteral("tblPrices"), withoutFirst(names(cols)),
                     {p.name, p.laborTaxable, p.materialTaxable, p.labor, p.material});
        return;
    }
    // Only lines other than 1 get tblSavedPrices, created empty, which is why fBuildDataStatements
    // adds its index only for those lines.
    b.create(QStringLiteral("tblSavedPrices"),
             decl({{"intPrcItemNumID", I}, {"intPrcItemInvNum", I}, {"dbLbrPrc", R}, {"dbMatPrc", R}}));
    // Here intPrcItemNumID is a plain INTEGER, not a key, so the rows below must bring their own
    // numbers.
    const QStringList cols =
        decl({{"intPrcItemNumID", I}, {"strPrcItemName", T}, {"dbLbrPrc", R}, {"dbMatPrc", R}});
    b.create(QStringLiteral("tblPrices"), cols);
    // Counts up from 1 as each row is inserted, so the first sample price is number 1 and the last
    // is 27.
    int number = 1;
    for (const auto& p : kPainterPrices)
        b.insert(QStringLiteral("tblPrices"), names(cols), {number++, p.name, p.labor, p.material});
}

void plannerSettings(TBuilder& b) {
    const QStringList cols = decl({{"intPlannerSettingsID", K},
                                   {"intActColorRed", I},
                                   {"intActColorGreen", I},
                                   {"intActColorBlue", I},
                                   {"intWkndColorRed", I},
                                   {"intWkndColorGreen", I},
                                   {"intWkndColorBlue", I},
                                   {"intPriorityColorRed", I},
                                   {"intPriorityColorGreen", I},
                                   {"intPriorityColorBlue", I},
                                   {"intRemoveActivity", I},
                                   {"intDefaultPlanner", I}});
    b.create(QStringLiteral("tblPlannerSettings"), cols);
    // Twelve values for the twelve columns: ID 1, three colour triples, intRemoveActivity 2 and
    // intDefaultPlanner 0.
    b.insert(QStringLiteral("tblPlannerSettings"), names(cols),
             {1, 255, 255, 0, 215, 228, 242, 255, 98, 98, 2, 0});
}

// The sample activities are placed relative to today, so a new file always shows some of them near
// the current date.
void planner(TBuilder& b, const QDate& today) {
    const QStringList cols = decl({{"intActID", K},
                                   {"intActMasterID", I},
                                   {"intActYear", I},
                                   {"intActDayOfYear", I},
                                   {"strActStartDateTime", T},
                                   {"strActEndDateTime", T},
                                   {"strActivity", T},
                                   {"strActPriority", T},
                                   {"strActNote", T}});
    b.create(QStringLiteral("tblPlanner"), cols);
    const QStringList c = withoutFirst(names(cols));
    // Builds the stored text of a date at a given hour and minute, using the shared database date
    // format.
    auto at = [](const QDate& d, int hour, int minute) {
        return fDateTimeToDb(QDateTime(d, QTime(hour, minute)));
    };
    // Binds the eight columns after the key in order. The year and day of year come from day,
    // which says which planner day the row belongs to, while start and end hold the full span of
    // the activity.
    auto row = [&](int master, const QDate& day, const QString& start, const QString& end,
                   const char* activity, bool priority, const char* note) {
        b.insert(QStringLiteral("tblPlanner"), c,
                 {master, day.year(), day.dayOfYear(), start, end, activity, priority, note});
    };
    // Master 1 is a half-hour activity today, from 8:00 to 8:30.
    row(1, today, at(today, 8, 0), at(today, 8, 30), "Estimate for the jones", true,
        "Activity Notes Here! SAMPLE ");
    const QDate plus5 = today.addDays(5);
    // Master 2 sits five days ahead, with its start and end both at 8:00.
    row(2, plus5, at(plus5, 8, 0), at(plus5, 8, 0), "Start job at 123 Alley Street", true, "SAMPLE");
    // Master 3 covers three days, from midnight ten days ago to midnight eight days ago.
    const QDate start = today.addDays(-10);
    const QDate end = today.addDays(-8);
    const char* const work = "Work for John Jones";
    row(3, start, at(start, 0, 0), at(end, 0, 0), work, false, "Job must be done in 3 Days!!! SAMPLE");
    // The three rows share master ID 3 and the same start and end. They differ only in the day
    // they are filed under: 10, 9 and 8 days ago.
    row(3, today.addDays(-9), at(start, 0, 0), at(end, 0, 0), work, false,
        "Job must be done in 3 Days!!! SAMPLE ");
    row(3, end, at(start, 0, 0), at(end, 0, 0), work, false, "Job must be done in 3 Days!!! SAMPLE ");
}

} // namespace

// productLine picks the layouts for tblInvData and tblPrices; today dates the sample planner rows.
// Every statement is gathered in one ordered list, and nothing is run here.
std::vector<TrecBuildStatement> fBuildDataStatements(int productLine, const QDate& today) {
    TBuilder b;
    appPreferences(b);
    customers(b);
    companyInfo(b);
    companyInvData(b);
    contractWarranty(b);
    colorData(b);
    invHeader(b);
    invData(b, productLine);
    report(b);
    recurring(b);
    prices(b, productLine);
    plannerSettings(b);
    planner(b, today);
    // The appended lists come after every base table, because some of them refer to those tables.
    // fEstimateAnswerStatements, for one, indexes tblInvHeader and tblPlanner. Their IF NOT EXISTS
    // and ON CONFLICT forms behave like plain ones on a file that is still empty.
    for (TrecBuildStatement& statement : fPaintOrderSettingsStatements())
        b.statements.push_back(std::move(statement));
    for (TrecBuildStatement& statement : fMoneyTablesStatements())
        b.statements.push_back(std::move(statement));
    for (TrecBuildStatement& statement : fEstimateAnswerStatements())
        b.statements.push_back(std::move(statement));
    for (TrecBuildStatement& statement : fMailTablesStatements())
        b.statements.push_back(std::move(statement));
    for (TrecBuildStatement& statement : fJobHoursStatements())
        b.statements.push_back(std::move(statement));
    for (TrecBuildStatement& statement : fColourScheduleStatements())
        b.statements.push_back(std::move(statement));
    for (TrecBuildStatement& statement : fJobCostingStatements())
        b.statements.push_back(std::move(statement));
    for (TrecBuildStatement& statement : fChangeOrderStatements())
        b.statements.push_back(std::move(statement));
    for (TrecBuildStatement& statement : fDocumentRevisionStatements())
        b.statements.push_back(std::move(statement));
    // Every document is read and replaced by its number; without these each load scans whole tables.
    // A document number belongs to one document.
    b.statements.push_back(
        {QStringLiteral("CREATE UNIQUE INDEX idxInvHeaderNumber ON tblInvHeader (intInvNumber);"), {}});
    // This index is not unique, because a document has one tblInvData row per line or worksheet.
    b.statements.push_back(
        {QStringLiteral("CREATE INDEX idxInvDataNumber ON tblInvData (intInvNumber);"), {}});
    if (productLine != 1)
        b.statements.push_back(
            {QStringLiteral("CREATE INDEX idxSavedPricesNumber ON tblSavedPrices (intPrcItemInvNum);"), {}});
    // Moves the gathered list out of the local builder rather than copying it.
    return std::move(b.statements);
}

// ifMissing makes every CREATE and INSERT here keep what an older file already has, and each index
// uses IF NOT EXISTS for the same reason.
std::vector<TrecBuildStatement> fMoneyTablesStatements() {
    TBuilder b;
    b.ifMissing = true;
    b.create(QStringLiteral("tblLedgerPosting"), decl({{"intPostingID", K},
                                                       {"intInvNumber", I},
                                                       {"strInvName", T},
                                                       {"intPostYear", I},
                                                       {"intPostMonth", I},
                                                       {"dbLbrTax1", R},
                                                       {"dbLbrTax2", R},
                                                       {"dbLbrTax3", R},
                                                       {"dbMatTax1", R},
                                                       {"dbMatTax2", R},
                                                       {"dbMatTax3", R},
                                                       {"dbLbrTotal", R},
                                                       {"dbMatTotal", R},
                                                       {"strPostReason", T},
                                                       {"strPostDateTime", T}}));
    b.create(QStringLiteral("tblPayment"), decl({{"intPaymentID", K},
                                                 {"intInvNumber", I},
                                                 {"strPayDate", T},
                                                 {"dbPayAmount", R},
                                                 {"strPayMethod", T},
                                                 {"strPayReference", T},
                                                 {"strPayNote", T},
                                                 {"strPayIsDeposit", T},
                                                 {"intPaySourceID", I}}));
    // The settings row below has the fixed key 1, so on a file that already holds it ON CONFLICT
    // DO NOTHING skips the insert and the stored limit stays.
    b.create(QStringLiteral("tblPaymentSettings"), decl({{"intPaymentSettingsID", K},
                                                         {"intDepLimitOn", I},
                                                         {"intDepLimitPercent", I},
                                                         {"dbDepLimitAmount", R}}));
    // Off until the company sets a limit.
    b.insert(QStringLiteral("tblPaymentSettings"),
             {QStringLiteral("intPaymentSettingsID"), QStringLiteral("intDepLimitOn"),
              QStringLiteral("intDepLimitPercent"), QStringLiteral("dbDepLimitAmount")},
             {1, 0, 0, 0.0});
    // Both are read by document number, the ledger also by month.
    for (const char* index :
         {"CREATE INDEX IF NOT EXISTS idxLedgerPostingNumber ON tblLedgerPosting (intInvNumber);",
          "CREATE INDEX IF NOT EXISTS idxLedgerPostingMonth ON tblLedgerPosting (intPostYear, intPostMonth);",
          "CREATE INDEX IF NOT EXISTS idxPaymentNumber ON tblPayment (intInvNumber);"})
        b.statements.push_back({QLatin1String(index), {}});
    // Hands back the three tables, the settings row and three indexes, in that order.
    return std::move(b.statements);
}

std::vector<TrecBuildStatement> fEstimateAnswerStatements() {
    TBuilder b;
    // The indexes below name tblInvHeader and tblPlanner, so these statements must run after those
    // tables exist.
    b.ifMissing = true;
    b.create(QStringLiteral("tblEstimateAnswer"), decl({{"intEstAnswerID", K},
                                                        {"intInvNumber", I},
                                                        {"strSentDate", T},
                                                        {"strAcceptedDate", T},
                                                        {"strDeclinedDate", T},
                                                        {"strFollowUpDate", T}}));
    // One answer per estimate, read by number. The home view finds estimates, work orders and unpaid
    // invoices by kind (compared upper-cased) and paid flag, and the coming planner days by date.
    for (const char* index :
         {"CREATE UNIQUE INDEX IF NOT EXISTS idxEstimateAnswerNumber ON tblEstimateAnswer (intInvNumber);",
          "CREATE INDEX IF NOT EXISTS idxInvHeaderKind ON tblInvHeader (UPPER(strInvName), strPaidInFull);",
          "CREATE INDEX IF NOT EXISTS idxPlannerDay ON tblPlanner (intActYear, intActDayOfYear);"})
        b.statements.push_back({QLatin1String(index), {}});
    return std::move(b.statements);
}

std::vector<TrecBuildStatement> fPaintOrderSettingsStatements() {
    // Also run on older files, which may hold the table already.
    TBuilder b;
    b.ifMissing = true;
    // The key is declared as text here, not through decl. names() still reduces it to
    // "intPaintOrderSettingsID", the first word.
    QStringList cols{QStringLiteral("intPaintOrderSettingsID INTEGER PRIMARY KEY")};
    std::vector<TDbValue> values{1};
    const TrecPaintOrderSettings defaults = fDefaultPaintOrderSettings();
    // Walks every paint setting by index and adds its column and default value together, so
    // columns and values stay in the same order and count: kPaintSettingCount + 1 of each.
    for (int s = 0; s < kPaintSettingCount; ++s) {
        cols << QLatin1String(fPaintSettingInfo(s).column) + QStringLiteral(" INTEGER");
        values.push_back(defaults[s]);
    }
    // Both statements are built with ifMissing, so an older file keeps its table, and its row 1
    // keeps the values it holds.
    b.create(QStringLiteral("tblPaintOrderSettings"), cols);
    b.insert(QStringLiteral("tblPaintOrderSettings"), names(cols), std::move(values));
    return std::move(b.statements);
}

std::vector<TrecBuildStatement> fColourScheduleStatements() {
    TBuilder b;
    // The index below lets a document's colour rows be found by its number.
    b.ifMissing = true;
    // One row per sheet and surface that has a colour; the sheet by its place in the document.
    b.create(QStringLiteral("tblColourSchedule"), decl({{"intColourID", K},
                                                        {"intInvNumber", I},
                                                        {"intSheetIndex", I},
                                                        {"intSurface", I},
                                                        {"strBrand", T},
                                                        {"strProduct", T},
                                                        {"strColourName", T},
                                                        {"strColourCode", T},
                                                        {"strSheen", T}}));
    b.statements.push_back(
        {QStringLiteral(
             "CREATE INDEX IF NOT EXISTS idxColourScheduleNumber ON tblColourSchedule (intInvNumber);"),
         {}});
    return std::move(b.statements);
}

std::vector<TrecBuildStatement> fChangeOrderStatements() {
    TBuilder b;
    // Change orders are read both by their own number and by the number of the job they change,
    // which is what the two indexes serve.
    b.ifMissing = true;
    // One row per change order of a job: the original's number and the customer's answer with its date.
    b.create(QStringLiteral("tblChangeOrder"), decl({{"intChangeOrderID", K},
                                                     {"intInvNumber", I},
                                                     {"intOriginalNumber", I},
                                                     {"strApproval", T},
                                                     {"strApprovalDate", T}}));
    // The unique index lets a document number hold at most one change-order row; the index on the
    // original's number is not unique, since one job can have several change orders.
    for (const char* index :
         {"CREATE UNIQUE INDEX IF NOT EXISTS idxChangeOrderNumber ON tblChangeOrder (intInvNumber);",
          "CREATE INDEX IF NOT EXISTS idxChangeOrderOriginal ON tblChangeOrder (intOriginalNumber);"})
        b.statements.push_back({QLatin1String(index), {}});
    return std::move(b.statements);
}

std::vector<TrecBuildStatement> fDocumentRevisionStatements() {
    TBuilder b;
    // Created without rows; the unique index keeps one revision counter per document number.
    b.ifMissing = true;
    // One row per document number that was changed since revisions were kept; a document without a row
    // is at revision 0. The row outlives a delete, so a later document under the same number is never
    // taken for the one that was open.
    b.create(QStringLiteral("tblDocRevision"),
             decl({{"intDocRevisionID", K}, {"intInvNumber", I}, {"intRevision", I}}));
    b.statements.push_back(
        {QStringLiteral(
             "CREATE UNIQUE INDEX IF NOT EXISTS idxDocRevisionNumber ON tblDocRevision (intInvNumber);"),
         {}});
    return std::move(b.statements);
}
