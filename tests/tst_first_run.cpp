// First start: folders, the schema and its sample rows, atomic creation, the settings cache and the
// window preferences.
#include "TestSupport.h"
#include "unitAppInfo.h"
#include "unitAppPreferences.h"
#include "unitClock.h"
#include "unitCompanyData.h"
#include "unitCreateDatabase.h"
#include "unitNotices.h"
#include "unitSQLite.h"
#include "unitSchemaVersion.h"
#include "unitShowfrmSaving.h"
#include "unitStartUp.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>
#include <unistd.h>

namespace {
QStringList tableColumns(const QString& table) {
    TDatabase db = OpenCompanyDatabase();
    TStatement q = Prepare(db, QStringLiteral("PRAGMA table_info(%1)").arg(table));
    QStringList out;
    while (q.step())
        out << q.text(1) + QLatin1Char(' ') + q.text(2) + (q.integer(5) ? QStringLiteral(" KEY") : QString());
    return out;
}

// The first column of every result row as text, in the order the query gives.
QStringList rows(const QString& sql) {
    TDatabase db = OpenCompanyDatabase();
    TStatement q = Prepare(db, sql);
    QStringList out;
    while (q.step())
        out << q.text(0);
    return out;
}

// Hex of the whole file, so two reads can be compared byte for byte; a file that cannot be opened
// reads as an empty text.
QString fileBytesOf(const QString& path) {
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return QString::fromLatin1(f.readAll().toHex());
}
} // namespace

class TestFirstRun : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { pUseTestLocale(); }
    // The clock, the edition and the creation hook are reset after every test function, so a test
    // that sets one cannot leave it set for the tests that follow.
    void cleanup() {
        pSetNowForTest({});
        pResetTestEdition();
        pSetCreateDatabaseHookForTest({});
    }

    void tablesInCreationOrder();
    void columnsAndTypes_data();
    void columnsAndTypes();
    void sampleRows();
    void samplePlannerRowsFollowToday_data();
    void samplePlannerRowsFollowToday();
    void sampleContractAndWarranty();
    void failedCreationLeavesNoDatabase();
    void secondStartCreatesNothing();
    void badDatabaseFileIsReportedAndKept_data();
    void badDatabaseFileIsReportedAndKept();
    void damagedOrIncompleteDatabaseIsRefusedUntouched_data();
    void damagedOrIncompleteDatabaseIsRefusedUntouched();
    void readOnlyDatabaseOrFolderIsReportedAtStart_data();
    void readOnlyDatabaseOrFolderIsReportedAtStart();
    void documentNumbersAreUnique();
    void doubleNumbersAreReportedNotChanged();

    void cacheHoldsTheSampleCompany();
    void editionRulesOfTheCache_data();
    void editionRulesOfTheCache();
    void nonBooleanSettingStopsLoading();

    void preferencesMapByName();
};

// In the file, sqlite_master's rowid follows the order the tables were created, so the list checks
// that order as well as the names.
void TestFirstRun::tablesInCreationOrder() {
    TTestDataFolder folder;
    const QStringList tables(
        {"tblAppPreferences",   "tblCustomers",       "tblCompanyInfo",        "tblCompanyInvData",
         "tblContractWarranty", "tblCompColorData",   "tblInvHeader",          "tblInvData",
         "tblReport",           "tblRecurring",       "tblSavedPrices",        "tblPrices",
         "tblPlannerSettings",  "tblPlanner",         "tblPaintOrderSettings", "tblLedgerPosting",
         "tblPayment",          "tblPaymentSettings", "tblEstimateAnswer",     "tblMailSettings",
         "tblCustomerEmail",    "tblProductionRate",  "tblCrewSettings",       "tblColourSchedule",
         "tblJobHours",         "tblJobMaterial",     "tblChangeOrder",        "tblDocRevision"});
    // A server gives no creation order, so only the sorted lower-case names are compared there.
    if (fTestOnServer()) {
        // A server lists its tables by name, in lower case.
        QStringList expected;
        for (const QString& table : tables)
            expected << table.toLower();
        expected.sort();
        TDatabase db = OpenCompanyDatabase();
        QCOMPARE(fTableNames(db), expected);
        return;
    }
    QCOMPARE(rows(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' ORDER BY rowid")),
             tables);
}

void TestFirstRun::columnsAndTypes_data() {
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("columns");
    // Each row is named after its table.
    auto row = [](const char* table, const char* columns) { QTest::newRow(table) << table << columns; };
    row("tblAppPreferences",
        "intAppPreferencesIdNumber INTEGER,strFrmMainMaximized TEXT,strFrmInvoiceMaximized TEXT,"
        "strPlannerShow TEXT,strFrmPrintPreviewMaximized TEXT,strFrmMainRibbonMinimized TEXT,"
        "strFrmCompanyInfoRibbonMinimized TEXT,strFrmCustomerRibbonMinimized TEXT,strFrmPriceRibbonMinimized "
        "TEXT,"
        "strFrmInvoiceRibbonMinimized TEXT,strFrmInvMaintRibbonMinimized TEXT,strFrmReportRibbonMinimized "
        "TEXT,"
        "strFrmTextWriterRibbonMinimized TEXT,strFrmPrntPreviewRibbonMinimized TEXT");
    row("tblCustomers",
        "intCustomerID INTEGER KEY,strCustFirstName TEXT,strCustLastName TEXT,strCustCompany TEXT,"
        "strCustAddress TEXT,strCustCity TEXT,strCustState TEXT,strCustZipCode TEXT,strCustMainPhone TEXT,"
        "strCustExtraPhone1 TEXT,strCustExtraPhone2 TEXT,strCustExtraPhone1Name TEXT,strCustExtraPhone2Name "
        "TEXT,"
        "intCustDiscount INTEGER,strCustTaxExmpt TEXT,strCustTaxExmpNmbr TEXT,strCustPmtTerms TEXT,"
        "strCustNotes TEXT");
    row("tblCompanyInfo",
        "intCompInfoID INTEGER,strCompName TEXT,strCompAddress TEXT,strCompCity TEXT,strCompState TEXT,"
        "strCompZip TEXT,strCompMainPhone TEXT,strCompExtraPhone1 TEXT,strCompExtraPhone2 TEXT,"
        "strCompExtraPhone1Name TEXT,strCompExtraPhone2Name TEXT,strCompEmail TEXT,strCompWebSite TEXT,"
        "strCompLicNum1 TEXT,strCompLicName1 TEXT,strCompLicNum2 TEXT,strCompLicName2 TEXT,strCompLicNum3 "
        "TEXT,"
        "strCompLicName3 TEXT");
    row("tblCompanyInvData",
        "intCompInvDataID INTEGER,dbTaxRate1 REAL,dbTaxRate2 REAL,dbTaxRate3 REAL,strTaxName1 TEXT,"
        "strTaxName2 TEXT,strTaxName3 TEXT,intTaxOn INTEGER,intInvNumber INTEGER,strInvTerms1 TEXT,"
        "strInvTerms2 TEXT,strInvTerms3 TEXT,strInvTerms4 TEXT,strInvTerms5 TEXT,strInvTerms6 TEXT,"
        "strInvTerms7 TEXT,strInvTerms8 TEXT,strInvTerms9 TEXT,strInvTerms10 TEXT,intNumEstDays INTEGER,"
        "strInvFootNote1 TEXT,strInvFootNote2 TEXT,strInvFootNote3 TEXT,strAcceptanceInfo TEXT,"
        "intAccptColorRed INTEGER,intAccptColorGreen INTEGER,intAccptColorBlue INTEGER,intDepPercent INTEGER,"
        "strLargeLogo TEXT,strShowQuantity TEXT,strShowPrcEach TEXT,strShowTotal TEXT,strShowTotalonWO TEXT,"
        "strShowWorkSheetInfo TEXT,strShowSurfacePrep TEXT,strShowWorkSheetAddons TEXT,strShowWallpaper TEXT,"
        "strShowExtraCharges TEXT");
    row("tblContractWarranty",
        "intContractWarrantyID INTEGER,strContractName TEXT,strWarrantyName TEXT,strContract BLOB,"
        "strWarranty BLOB");
    row("tblCompColorData",
        "intColorID INTEGER,intEstColorRed INTEGER,intEstColorGreen INTEGER,intEstColorBlue INTEGER,"
        "intWrkOrderColorRed INTEGER,intWrkOrderColorGreen INTEGER,intWrkOrderColorBlue INTEGER,"
        "intChngOrderColorRed INTEGER,intChngOrderColorGreen INTEGER,intChngOrderColorBlue INTEGER,"
        "intInvColorRed INTEGER,intInvColorGreen INTEGER,intInvColorBlue INTEGER,intCrdtColorRed INTEGER,"
        "intCrdtColorGreen INTEGER,intCrdtColorBlue INTEGER,intPstDueColorRed INTEGER,intPstDueColorGreen "
        "INTEGER,"
        "intPstDueColorBlue INTEGER");
    row("tblInvHeader",
        "intInvDataHeaderID INTEGER KEY,strInvName TEXT,intInvNumber INTEGER,strInvDate TEXT,"
        "strFromInvNameNumber TEXT,strRecurring TEXT,strPaidInFull TEXT,intInvFootNotes INTEGER,"
        "strCustCmpnyName TEXT,strCustFullName TEXT,strCustAddress TEXT,strCustCtyStZp TEXT,"
        "strCustMainPhone TEXT,strCustExtraPhone1 TEXT,strCustExtraPhone2 TEXT,strCustTaxExemptNum TEXT,"
        "strCustPONumber TEXT,strCustPymntTerms TEXT,strCustNotes TEXT,intCustDiscountPercent INTEGER,"
        "strCustTaxExempt TEXT,strUseTax1 TEXT,strUseTax2 TEXT,strUseTax3 TEXT,dbTaxRate1 REAL,dbTaxRate2 "
        "REAL,"
        "dbTaxRate3 REAL,strInvNotes BLOB,dbPaidAmount REAL,dbDepositAmount REAL,strInvTotal TEXT");
    row("tblInvData",
        "intInvDataID INTEGER KEY,intInvNumber INTEGER,strWorkSheetName TEXT,intIntExt INTEGER,"
        "intAreaWorkOn INTEGER,intPaintsCoats INTEGER,intTrimCoats INTEGER,intAreaLength INTEGER,"
        "intAreaWidth INTEGER,intAreaHeight INTEGER,intAreaMultiplier INTEGER,intPrime INTEGER,intWash "
        "INTEGER,"
        "intSand INTEGER,intCaulk INTEGER,intMask INTEGER,intNumOfDoors INTEGER,intNumOfDoorFrmTrm INTEGER,"
        "intNumOfWindowFrmTrm INTEGER,intNumOfClosets INTEGER,intHngWallpaper INTEGER,intRmvWallpaper "
        "INTEGER,"
        "intHngBoarder INTEGER,intRmvBorder INTEGER,strExtraChargesName TEXT,strExtraChargesLabor TEXT,"
        "strExtraChargesMaterial TEXT,strAraNotes TEXT");
    row("tblReport",
        "intReportID INTEGER KEY,intReportYear INTEGER,intReportMonth INTEGER,dbLbrTax1Total REAL,"
        "dbLbrTax2Total REAL,dbLbrTax3Total REAL,dbMatTax1Total REAL,dbMatTax2Total REAL,dbMatTax3Total REAL,"
        "dbLbrTotal REAL,dbMatTotal REAL");
    row("tblRecurring", "intRecurringID INTEGER,strLastPrintedDate TEXT");
    row("tblSavedPrices", "intPrcItemNumID INTEGER,intPrcItemInvNum INTEGER,dbLbrPrc REAL,dbMatPrc REAL");
    row("tblPrices", "intPrcItemNumID INTEGER,strPrcItemName TEXT,dbLbrPrc REAL,dbMatPrc REAL");
    row("tblPlannerSettings",
        "intPlannerSettingsID INTEGER KEY,intActColorRed INTEGER,intActColorGreen INTEGER,intActColorBlue "
        "INTEGER,"
        "intWkndColorRed INTEGER,intWkndColorGreen INTEGER,intWkndColorBlue INTEGER,intPriorityColorRed "
        "INTEGER,"
        "intPriorityColorGreen INTEGER,intPriorityColorBlue INTEGER,intRemoveActivity INTEGER,"
        "intDefaultPlanner INTEGER");
    row("tblPlanner",
        "intActID INTEGER KEY,intActMasterID INTEGER,intActYear INTEGER,intActDayOfYear INTEGER,"
        "strActStartDateTime TEXT,strActEndDateTime TEXT,strActivity TEXT,strActPriority TEXT,strActNote "
        "TEXT");
    row("tblPaintOrderSettings",
        "intPaintOrderSettingsID INTEGER KEY,intWallCoverage INTEGER,intCeilingCoverage INTEGER,"
        "intExteriorCoverage INTEGER,intFloorCoverage INTEGER,intPrimerCoverage INTEGER,intTrimCoverage "
        "INTEGER,intSpotPrimePercent INTEGER,intWastePercent INTEGER,intWallpaperRoll INTEGER,"
        "intBorderSpool INTEGER");
    row("tblColourSchedule",
        "intColourID INTEGER KEY,intInvNumber INTEGER,intSheetIndex INTEGER,intSurface INTEGER,strBrand TEXT,"
        "strProduct TEXT,strColourName TEXT,strColourCode TEXT,strSheen TEXT");
    row("tblChangeOrder", "intChangeOrderID INTEGER KEY,intInvNumber INTEGER,intOriginalNumber INTEGER,"
                          "strApproval TEXT,strApprovalDate TEXT");
    row("tblDocRevision", "intDocRevisionID INTEGER KEY,intInvNumber INTEGER,intRevision INTEGER");
}

// The folder is created on the first row and never deleted, so every row reads the same database
// and it lasts until the process ends.
void TestFirstRun::columnsAndTypes() {
    static TTestDataFolder* folder = nullptr;
    if (!folder)
        folder = new TTestDataFolder; // one database serves every row of the table
    QFETCH(QString, table);
    // On a server only the lower-case names and their order are compared, not the types or the KEY
    // marks.
    if (fTestOnServer()) {
        // The server's own types stand for SQLite's; the names and their order are the same.
        QStringList names;
        for (const QString& column : FETCH(QString, columns).split(QLatin1Char(',')))
            names << column.section(QLatin1Char(' '), 0, 0).toLower();
        TDatabase db = OpenCompanyDatabase();
        QCOMPARE(fTableColumns(db, table), names);
        return;
    }
    // In the file, names, declared types and key marks must match the row's text exactly, in
    // column order.
    QCOMPARE(tableColumns(table).join(QLatin1Char(',')), FETCH(QString, columns));
}

void TestFirstRun::sampleRows() {
    TTestDataFolder folder;
    // Flags are stored as the texts "-1" and "0"; they are concatenated here after the row's
    // number.
    QCOMPARE(rows(QStringLiteral(
                 "SELECT intAppPreferencesIdNumber||'|'||strFrmMainMaximized||strFrmInvoiceMaximized"
                 "||strPlannerShow||strFrmPrintPreviewMaximized||'|'||strFrmMainRibbonMinimized||"
                 "strFrmCompanyInfoRibbonMinimized||strFrmCustomerRibbonMinimized||"
                 "strFrmPrntPreviewRibbonMinimized FROM tblAppPreferences")),
             QStringList{"1|-1-1-1-1|0000"});
    QCOMPARE(rows(QStringLiteral(
                 "SELECT intCustomerID||'|'||strCustFirstName||'|'||strCustLastName||'|'||"
                 "strCustCompany||'|'||strCustMainPhone||'|'||intCustDiscount||'|'||strCustTaxExmpt"
                 "||'|'||strCustTaxExmpNmbr||'|'||strCustPmtTerms||'|'||strCustExtraPhone2Name"
                 " FROM tblCustomers ORDER BY intCustomerID")),
             QStringList({"1|Joe|Blow|Joes Bar and Grill|225-123-4567|0|0||Due upon receipt|Cell",
                          "2|John|Doe||111-222-2323|10|0|||",
                          "3|Jane|Doe|Janes Place|220-444-9874 ext 1234|5|-1|"
                          "1414141|Due by the 15th|Fax"}));
    // None of these three columns is NULL in any sample customer, so values left out are stored as
    // empty texts; a NULL would also blank out the concatenations above.
    QCOMPARE(TTestDataFolder::scalar(
                 QStringLiteral("SELECT count(*) FROM tblCustomers WHERE strCustCompany IS NULL "
                                "OR strCustExtraPhone2 IS NULL OR strCustNotes IS NULL")),
             QStringLiteral("0"));
    QCOMPARE(
        TTestDataFolder::scalar(QStringLiteral(
            "SELECT strCompName||'|'||strCompZip||'|'||strCompExtraPhone1Name||'|'||strCompLicNum2||'|'||"
            "strCompLicName2||'|'||strCompLicNum3 FROM tblCompanyInfo WHERE intCompInfoID = 1")),
        QStringLiteral("My Company Name|Zip 123456|Cell|456 My City License|My City License Name|"));
    // On a server the columns' types are fixed; in the file each value keeps the type it was written with.
    QCOMPARE(
        fTestOnServer()
            ? TTestDataFolder::rowsText(
                  QStringLiteral(
                      "SELECT dbTaxRate1, dbTaxRate2, dbTaxRate3, intTaxOn, intInvNumber, strInvTerms4, "
                      "strInvTerms5, intNumEstDays, intDepPercent, strLargeLogo||strShowQuantity||"
                      "strShowPrcEach||strShowTotal, strShowTotalonWO, strShowWorkSheetInfo||"
                      "strShowSurfacePrep||strShowWorkSheetAddons||strShowWallpaper||strShowExtraCharges, "
                      "intAccptColorRed, intAccptColorGreen, intAccptColorBlue FROM tblCompanyInvData"),
                  QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8|%9|%10|%11|%12|%13,%14,%15"))
            : TTestDataFolder::scalar(QStringLiteral(
                  "SELECT "
                  "quote(dbTaxRate1)||'|'||quote(dbTaxRate2)||'|'||quote(dbTaxRate3)||'|'||intTaxOn||'|'||"
                  "intInvNumber||'|'||strInvTerms4||'|'||strInvTerms5||'|'||intNumEstDays||'|'||"
                  "intDepPercent||'|'|"
                  "|"
                  "strLargeLogo||strShowQuantity||strShowPrcEach||strShowTotal||'|'||strShowTotalonWO||'|'||"
                  "strShowWorkSheetInfo||strShowSurfacePrep||strShowWorkSheetAddons||strShowWallpaper||"
                  "strShowExtraCharges||'|'||intAccptColorRed||','||intAccptColorGreen||','||"
                  "intAccptColorBlue"
                  " FROM tblCompanyInvData")),
        QStringLiteral("0.0123|0.05|0.0|0|500|Net Due on the 20th||30|25|-1-1-1-1|0|-1-1-1-1-1|236,255,236"));
    QVERIFY(TTestDataFolder::scalar(QStringLiteral("SELECT strInvFootNote2 FROM tblCompanyInvData"))
                .contains(QStringLiteral("don\u2019t hesitate")));
    // One colour row with these three channels checked as samples.
    QCOMPARE(TTestDataFolder::scalar(
                 QStringLiteral("SELECT count(*) FROM tblCompColorData WHERE intColorID = 1 AND "
                                "intEstColorGreen = 115 AND intPstDueColorBlue = 225 AND "
                                "intCrdtColorRed = 0")),
             QStringLiteral("1"));
    // The price list in insertion order; 27 items whose numbers follow their row, so index 16 is
    // item 17.
    const QStringList prices =
        rows(QStringLiteral("SELECT intPrcItemNumID||'|'||strPrcItemName||'|'||dbLbrPrc||'|'||dbMatPrc FROM "
                            "tblPrices ORDER BY rowid"));
    QCOMPARE(prices.size(), 27);
    QCOMPARE(prices.first(), QStringLiteral("1|Interior Painting - per SQFT|0.21|0.09"));
    QCOMPARE(prices.at(16), QStringLiteral("17|Interior Paint Doors - each|28.35|6.55"));
    QCOMPARE(prices.at(18), QStringLiteral("19|Interior Paint Door Frame/Trim - each|26.4|4.22"));
    QCOMPARE(prices.last(), QStringLiteral("27|Remove Wallpaper Border - per LNFT|6.68|1.33"));
    // The planner's three colours, its remove-activity setting and its default planner in one row.
    QCOMPARE(
        TTestDataFolder::scalar(QStringLiteral(
            "SELECT intActColorRed||','||intActColorGreen||','||intActColorBlue||'|'||intWkndColorRed||','||"
            "intWkndColorGreen||','||intWkndColorBlue||'|'||intPriorityColorRed||','||intPriorityColorGreen||"
            "','"
            "||intPriorityColorBlue||'|'||intRemoveActivity||'|'||intDefaultPlanner FROM tblPlannerSettings "
            "WHERE intPlannerSettingsID = 1")),
        QStringLiteral("255,255,0|215,228,242|255,98,98|2|0"));
    // strLastPrintedDate is an empty text, not NULL: quote() shows two quotes for it, as the
    // server branch formats it.
    QCOMPARE(fTestOnServer()
                 ? TTestDataFolder::rowsText(
                       QStringLiteral("SELECT intRecurringID, strLastPrintedDate FROM tblRecurring"),
                       QStringLiteral("%1|'%2'"))
                 : TTestDataFolder::scalar(
                       QStringLiteral("SELECT intRecurringID||'|'||quote(strLastPrintedDate) FROM "
                                      "tblRecurring")),
             QStringLiteral("1|''"));
    // The document, report and saved-price tables start without rows.
    for (const char* empty : {"tblInvHeader", "tblInvData", "tblReport", "tblSavedPrices"})
        QCOMPARE(TTestDataFolder::scalar(QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(empty))),
                 QStringLiteral("0"));
}

// The sample activities are placed relative to today: the first today, the second five days later,
// and three more ten, nine and eight days earlier.
void TestFirstRun::samplePlannerRowsFollowToday_data() {
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("20 March 2011")
        << QDate(2011, 3, 20)
        << QStringList{
               "1|1|2011|79|3/20/2011 8:00:00 AM|3/20/2011 8:30:00 AM|Estimate for the jones|-1|"
               "Activity Notes Here! SAMPLE ",
               "2|2|2011|84|3/25/2011 8:00:00 AM|3/25/2011 8:00:00 AM|Start job at 123 Alley "
               "Street|-1|SAMPLE",
               "3|3|2011|69|3/10/2011|3/12/2011|Work for John Jones|0|Job must be done in 3 Days!!! SAMPLE",
               "4|3|2011|70|3/10/2011|3/12/2011|Work for John Jones|0|Job must be done in 3 Days!!! SAMPLE ",
               "5|3|2011|71|3/10/2011|3/12/2011|Work for John Jones|0|Job must be done in 3 Days!!! SAMPLE "};
    // Near the end of a year, day 364 plus five passes the year's 365 days and becomes day 4 of
    // the next year, so both the year and the day of year change for the second activity.
    QTest::newRow("30 December: the second activity falls in the next year")
        << QDate(2026, 12, 30)
        << QStringList{
               "1|1|2026|364|12/30/2026 8:00:00 AM|12/30/2026 8:30:00 AM|Estimate for the jones|-1|"
               "Activity Notes Here! SAMPLE ",
               "2|2|2027|4|1/4/2027 8:00:00 AM|1/4/2027 8:00:00 AM|Start job at 123 Alley Street|-1|SAMPLE",
               "3|3|2026|354|12/20/2026|12/22/2026|Work for John Jones|0|Job must be done in 3 Days!!! "
               "SAMPLE",
               "4|3|2026|355|12/20/2026|12/22/2026|Work for John Jones|0|Job must be done in 3 Days!!! "
               "SAMPLE ",
               "5|3|2026|356|12/20/2026|12/22/2026|Work for John Jones|0|Job must be done in 3 Days!!! "
               "SAMPLE "};
}

// The clock is fixed before the folder is created because the sample planner rows are written when
// the database is built.
void TestFirstRun::samplePlannerRowsFollowToday() {
    QFETCH(QDate, today);
    pSetNowForTest(QDateTime(today, QTime(10, 15)));
    TTestDataFolder folder;
    QCOMPARE(rows(QStringLiteral(
                 "SELECT intActID||'|'||intActMasterID||'|'||intActYear||'|'||intActDayOfYear||'|'||"
                 "strActStartDateTime||'|'||strActEndDateTime||'|'||strActivity||'|'||strActPriority"
                 "||'|'||strActNote FROM tblPlanner ORDER BY intActID")),
             FETCH(QStringList, expected));
}

void TestFirstRun::sampleContractAndWarranty() {
    TTestDataFolder folder;
    TDatabase db = OpenCompanyDatabase();
    // The file keeps the texts as texts in their BLOB columns; a server's columns are texts.
    TStatement q = Prepare(
        db, QStringLiteral("SELECT strContractName, strWarrantyName, strContract, strWarranty, "
                           "%1 FROM tblContractWarranty WHERE intContractWarrantyID = 1")
                .arg(fTestOnServer() ? QStringLiteral("'text'") : QStringLiteral("typeof(strContract)")));
    QVERIFY(q.step());
    QCOMPARE(q.text(0), QStringLiteral("SAMPLE CONTRACT"));
    QCOMPARE(q.text(1), QStringLiteral("SAMPLE WARRANTY"));
    const QString contract = q.text(2);
    const QString warranty = q.text(3);
    QVERIFY(contract.startsWith(
        QStringLiteral("SAMPLE CONTRACT ONLY \u2013 Replace with your CONTRACT!\r\n\r\n")));
    QVERIFY2(contract.size() > 3900 && contract.size() < 4500, qPrintable(QString::number(contract.size())));
    // No line feed may follow anything but a carriage return, so every line ends in CRLF; a line
    // feed at the very start would not match, but the startsWith check above rules that out.
    QVERIFY(!contract.contains(QRegularExpression(QStringLiteral("[^\r]\n"))));
    // The headings must appear in this order, each at the start of a line: from moves just past
    // each match, so the next heading is looked for only after it.
    int from = 0;
    for (const char* heading :
         {"ADDITIONAL WORK OR CHARGES\r\n", "CANCELLATION\r\n", "TREES AND SHRUBS\r\n", "FOUNDATIONS ",
          "CUSTOMER SUPPLIED MATERIALS\r\n", "WEATHER\r\n", "WARRANTY\r\n", "ELECTRICAL FIXTURES\r\n",
          "MOLD\r\n", "GUTTERS AND DOWNSPOUTS\r\n", "FURNISHINGS\r\n", "UNUSED PAINT\r\n", "TRASH\r\n",
          "COMPANY PAYMENT ARRANGEMENTS\r\n", "WALLPAPER REMOVAL\r\n", "CONTRACT AGREEMENT\r\n"}) {
        const qsizetype at = contract.indexOf(QStringLiteral("\r\n") + QLatin1String(heading), from);
        QVERIFY2(at >= 0, heading);
        from = int(at) + 1;
    }
    QVERIFY(contract.contains(QStringLiteral("My Company Name")));
    QVERIFY(warranty.startsWith(QStringLiteral("SAMPLE WARRANTY ONLY \u2013 Replace with your WARRANTY!")));
    QVERIFY2(warranty.size() > 3400 && warranty.size() < 4000, qPrintable(QString::number(warranty.size())));
    QVERIFY(warranty.contains(QStringLiteral("90 days")) && warranty.contains(QStringLiteral("1 year")));
    // The text after the last blank line is the warranty's final paragraph.
    const QString lastParagraph = warranty.section(QStringLiteral("\r\n\r\n"), -1);
    QVERIFY(lastParagraph.startsWith(QStringLiteral("THIS WARRANTY IS VOID")));
}

// The hook receives the index of each creation statement; throwing at index 20 aborts the build
// part way through.
void TestFirstRun::failedCreationLeavesNoDatabase() {
    TTestDataFolder folder(false);
    int statements = 0;
    pSetCreateDatabaseHookForTest([&statements](int index) {
        statements = index;
        if (index == 20)
            throw EDatabaseError(QStringLiteral("disk I/O error"));
    });
    try {
        pStartUp();
        QFAIL("start-up must fail");
    } catch (const EDatabaseError& e) {
        QCOMPARE(e.message(), QStringLiteral("disk I/O error"));
    }
    // The hook last saw index 20, so creation stopped at the statement that failed.
    QCOMPARE(statements, 20);
    // The data folder stays, but no database file or any other file is left in it.
    QVERIFY(QFileInfo::exists(fDataSubFolder()));
    if (fTestOnServer()) {
        TDatabase db = OpenCompanyDatabase();
        QCOMPARE(fTableNames(db), QStringList()); // the server database is left empty
    } else {
        QVERIFY(!QFileInfo::exists(fDatabasePath()));
    }
    QCOMPARE(QDir(fDataSubFolder()).entryList(QDir::Files), QStringList());
    // The next start tries again and succeeds.
    pSetCreateDatabaseHookForTest({});
    pStartUp();
    QVERIFY(fTestOnServer() || QFileInfo::exists(fDatabasePath()));
    QCOMPARE(TTestDataFolder::scalar(QStringLiteral("SELECT count(*) FROM tblPlanner")), QStringLiteral("5"));
}

// The file only: a second start must open the existing database instead of building one.
void TestFirstRun::secondStartCreatesNothing() {
    SKIP_ON_SERVER();
    QStringList captions;
    // The progress caption of every saving window is recorded; the second handler is left empty.
    pSetSavingFormHandlers([&captions](const QString& caption) { captions << caption; }, [] {});
    TTestDataFolder folder;
    // The first start showed one progress window while building.
    QCOMPARE(captions, QStringList{"Building DataBase..."});
    // A changed company name proves the second start reads the existing rows instead of writing
    // new samples.
    TTestDataFolder::exec(QStringLiteral("UPDATE tblCompanyInfo SET strCompName = 'Second Start Painting'"));
    bool built = false;
    pSetCreateDatabaseHookForTest([&built](int) { built = true; });
    pStartUp();
    QVERIFY(!built);
    QCOMPARE(captions.size(), 1); // no progress window on a second start
    pSetSavingFormHandlers({}, {});
    // The cache was loaded from the database as it stood, changed name included.
    QCOMPARE(gCompanyData.gCompName, QStringLiteral("Second Start Painting"));
}

void TestFirstRun::badDatabaseFileIsReportedAndKept_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty file") << QByteArray() << "it is not a database of Painter Standard";
    QTest::newRow("text file") << QByteArray("Shopping list: primer, rollers, tape\n")
                               << "file is not a database";
}

void TestFirstRun::badDatabaseFileIsReportedAndKept() {
    SKIP_ON_SERVER();
    QFETCH(QByteArray, content);
    TTestDataFolder folder(false);
    // The folder and file are made by hand so the start finds a database file that is already
    // there.
    QDir().mkpath(fDataSubFolder());
    {
        QFile f(fDatabasePath());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    // The bytes before the start; a refused file must be left exactly as it was.
    const QString before = fileBytesOf(fDatabasePath());
    try {
        pStartUp();
        QFAIL("start-up must fail");
    } catch (const EDatabaseError& e) {
        // The message names the file, says what is wrong, and how to go on.
        QVERIFY2(
            e.message().startsWith(QStringLiteral("The database %1 cannot be used: ").arg(fDatabasePath())),
            qPrintable(e.message()));
        QVERIFY2(e.message().contains(FETCH(QString, message)), qPrintable(e.message()));
        QVERIFY(e.message().contains(QLatin1String("Restore a backup")));
    }
    QCOMPARE(fileBytesOf(fDatabasePath()), before);
}

void TestFirstRun::damagedOrIncompleteDatabaseIsRefusedUntouched_data() {
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("message");
    QTest::newRow("a document page overwritten") << "page"
                                                 << "the file is damaged";
    QTest::newRow("a table missing") << "table"
                                     << "it lacks the table tblRecurring";
    QTest::newRow("a column missing") << "column"
                                      << "it lacks the column strCustNotes of tblCustomers";
}

void TestFirstRun::damagedOrIncompleteDatabaseIsRefusedUntouched() {
    SKIP_ON_SERVER();
    QFETCH(QString, damage);
    TTestDataFolder folder;
    // Three kinds of damage: an overwritten page, a dropped table, a dropped column.
    if (damage == QLatin1String("page")) {
        // Enough work sheets to fill pages of their own, then one of those pages scribbled over.
        {
            TDatabase db = OpenCompanyDatabase();
            TTransaction transaction(db);
            // 300 rows, ten per document number from 500, each with a 200-character note, so the
            // work sheets fill pages of their own near the end of the file.
            for (int i = 0; i < 300; ++i)
                Execute(db,
                        QStringLiteral("INSERT INTO tblInvData (intInvNumber, strWorkSheetName, strAraNotes) "
                                       "VALUES (?, ?, ?)"),
                        {500 + i / 10, QStringLiteral("Room %1").arg(i), QString(200, QLatin1Char('n'))});
            transaction.commit();
        }
        // page_size times (page_count - 3) is where the third page from the end begins; for
        // example 4096-byte pages and 40 pages give offset 4096 x 37.
        const qint64 pageSize = TTestDataFolder::scalar(QStringLiteral("PRAGMA page_size")).toLongLong();
        const qint64 pages = TTestDataFolder::scalar(QStringLiteral("PRAGMA page_count")).toLongLong();
        QFile file(fDatabasePath());
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.seek(pageSize * (pages - 3)));
        // That whole page is overwritten with one repeated byte.
        file.write(QByteArray(int(pageSize), '\x5a'));
    } else if (damage == QLatin1String("table")) {
        TTestDataFolder::exec(QStringLiteral("DROP TABLE tblRecurring"));
    } else {
        // Dropping a single column leaves the file readable but lacking a column the start
        // expects.
        TTestDataFolder::exec(QStringLiteral("ALTER TABLE tblCustomers DROP COLUMN strCustNotes"));
    }
    // The bytes after the damage; refusing the file must not repair or rewrite it.
    const QString before = fileBytesOf(fDatabasePath());
    try {
        pStartUp();
        QFAIL("start-up must refuse the file");
    } catch (const EDatabaseError& e) {
        QVERIFY2(e.message().contains(QStringLiteral("%1 cannot be used").arg(fDatabasePath())),
                 qPrintable(e.message()));
        QVERIFY2(e.message().contains(FETCH(QString, message)), qPrintable(e.message()));
    }
    QCOMPARE(fileBytesOf(fDatabasePath()), before);
}

namespace {
// Makes a file or folder unwritable, for root too (the immutable flag) where the file system allows.
bool makeReadOnly(const QString& path, bool readOnly) {
    // For a user other than root, removing the write permission is enough; root ignores
    // permissions, so the immutable flag is set with chattr instead, and a failing chattr returns
    // false so the caller can skip.
    if (geteuid() != 0)
        return QFile::setPermissions(path, readOnly ? QFileDevice::ReadOwner | QFileDevice::ExeOwner
                                                    : QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                          QFileDevice::ExeOwner);
    return QProcess::execute(QStringLiteral("chattr"),
                             {readOnly ? QStringLiteral("+i") : QStringLiteral("-i"), path}) == 0;
}
} // namespace

void TestFirstRun::readOnlyDatabaseOrFolderIsReportedAtStart_data() {
    QTest::addColumn<bool>("folder");
    QTest::addColumn<QString>("message");
    QTest::newRow("database file") << false << "the file cannot be written";
    QTest::newRow("data folder") << true << "cannot be written";
}

// The file only: either the database file or its folder is made read-only, and the start must
// report it.
void TestFirstRun::readOnlyDatabaseOrFolderIsReportedAtStart() {
    SKIP_ON_SERVER();
    TTestDataFolder folder;
    const QString target = FETCH(bool, folder) ? fDataSubFolder() : fDatabasePath();
    if (!makeReadOnly(target, true))
        QSKIP("this file system cannot make the file read-only for this user");
    // The bytes are read after the file is made read-only, which reading still allows.
    const QString before = fileBytesOf(fDatabasePath());
    QString message;
    // If the start does not throw, message stays empty and the check below fails.
    try {
        pStartUp();
    } catch (const EDatabaseError& e) {
        message = e.message();
    }
    // Writability is restored before any check, so a failing QVERIFY cannot leave a read-only or
    // immutable file behind that the folder cannot remove.
    makeReadOnly(target, false);
    QVERIFY2(message.contains(FETCH(QString, message)), qPrintable(message));
    QCOMPARE(fileBytesOf(fDatabasePath()), before);
}

// Document numbers are unique across kinds: an invoice may not reuse an estimate's number.
void TestFirstRun::documentNumbersAreUnique() {
    TTestDataFolder folder;
    TTestDataFolder::exec(
        QStringLiteral("INSERT INTO tblInvHeader (strInvName, intInvNumber) VALUES ('Estimate', 504)"));
    QVERIFY_THROWS_EXCEPTION(
        EDatabaseError, TTestDataFolder::exec(QStringLiteral(
                            "INSERT INTO tblInvHeader (strInvName, intInvNumber) VALUES ('Invoice', 504)")));
}

void TestFirstRun::doubleNumbersAreReportedNotChanged() {
    TTestDataFolder folder;
    // A file of the version before, with two documents numbered 504.
    TTestDataFolder::exec(QStringLiteral("DROP INDEX idxInvHeaderNumber"));
    TTestDataFolder::exec(QStringLiteral("CREATE INDEX idxInvHeaderNumber ON tblInvHeader (intInvNumber)"));
    TTestDataFolder::setSchemaVersion(2);
    TTestDataFolder::exec(
        QStringLiteral("INSERT INTO tblInvHeader (strInvName, intInvNumber) VALUES ('Estimate', 504)"));
    TTestDataFolder::exec(
        QStringLiteral("INSERT INTO tblInvHeader (strInvName, intInvNumber) VALUES ('Invoice', 504)"));
    // A dump before the start, to prove the start changes no row.
    const QString rows = TTestDataFolder::dumpDatabase();
    QStringList notices;
    pSetNoticeHandler([&notices](const QString& notice) { notices << notice; });
    pStartUp(); // the program starts
    pSetNoticeHandler({});
    // The start reports the duplicate once, names the number, and keeps both the schema version
    // and every row as they were.
    QCOMPARE(notices.size(), 1);
    QVERIFY2(notices.first().contains(QLatin1String("under the number 504")), qPrintable(notices.first()));
    QCOMPARE(TTestDataFolder::schemaVersion(), 2);
    QCOMPARE(TTestDataFolder::dumpDatabase(), rows);

    // Once one of them is gone, the next start guards the numbers.
    TTestDataFolder::exec(QStringLiteral("DELETE FROM tblInvHeader WHERE strInvName = 'Invoice'"));
    // With only one document numbered 504, the start brings the schema to the current version, and
    // the unique index refuses a second 504 again.
    pStartUp();
    QCOMPARE(TTestDataFolder::schemaVersion(), fSchemaVersion());
    QVERIFY_THROWS_EXCEPTION(
        EDatabaseError, TTestDataFolder::exec(QStringLiteral(
                            "INSERT INTO tblInvHeader (strInvName, intInvNumber) VALUES ('Invoice', 504)")));
}

void TestFirstRun::cacheHoldsTheSampleCompany() {
    // The edition is set before the folder is made, so the cache loaded at start uses the rules of
    // edition 3.
    pSetEditionForTest(3);
    TTestDataFolder folder;
    QCOMPARE(gCompanyData.gCompName, QStringLiteral("My Company Name"));
    QCOMPARE(gCompanyData.gCompLicName1, QStringLiteral("My State License Name"));
    QCOMPARE(gCompanyData.gCompLicNum1, QStringLiteral("123 My State License"));
    QCOMPARE(gCompanyData.gCompExtraPhone1Name, QStringLiteral("Cell"));
    // Index 0 of the foot notes reads empty while index 3 holds the third note, so these lists are
    // read from 1 upward.
    QCOMPARE(gCmpnyInvData.gTaxRates[1], 0.0123);
    QCOMPARE(gCmpnyInvData.gTaxRates[2], 0.05);
    QCOMPARE(gCmpnyInvData.gTaxNames[1], QStringLiteral("Local Tax"));
    QCOMPARE(gCmpnyInvData.gTaxNames[2], QStringLiteral("State Tax"));
    QCOMPARE(gCmpnyInvData.gPaymentTerms[2], QStringLiteral("Due on the 10th"));
    QCOMPARE(gCmpnyInvData.gFootNotes[0], QString());
    QCOMPARE(gCmpnyInvData.gFootNotes[3], QStringLiteral("Foot Note 3 Here!!"));
    QCOMPARE(gCmpnyInvData.gAcceptanceColor, fRGB(236, 255, 236));
    QCOMPARE(gCmpnyInvData.gEstimateValidDays, 30);
    QCOMPARE(gCmpnyInvData.gDepositPercent, 25);
    QVERIFY(gCmpnyInvData.gLargeLogo);
    QVERIFY(!gCmpnyInvData.gShowTotalOnWorkOrder);
    // All six document kinds share the same sample colour.
    for (TColor c :
         {gEstimateColor, gWorkOrderColor, gChangeOrderColor, gInvoiceColor, gCreditColor, gPastDueColor})
        QCOMPARE(c, fRGB(0, 115, 225));
    QCOMPARE(gActivityColor, fRGB(255, 255, 0));
    QCOMPARE(gWeekendColor, fRGB(215, 228, 242));
    QCOMPARE(gPriorityColor, fRGB(255, 98, 98));
    QCOMPARE(gRemoveActivity, 2);
    QCOMPARE(gDefaultPlanner, 0);
}

void TestFirstRun::editionRulesOfTheCache_data() {
    QTest::addColumn<int>("edition");
    QTest::addColumn<bool>("largeLogo");
    QTest::addColumn<bool>("showFlags");
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("licence1");
    QTest::addColumn<QString>("licence2");
    QTest::addColumn<QString>("extraPhone");
    // Editions are 1, 2 and 3; Basic shows the logo and every show flag although the database
    // holds them off, and keeps no licence, address or extra phone.
    QTest::newRow("Basic") << 1 << true << true << ""
                           << ""
                           << ""
                           << "";
    // Standard drops the large logo and follows the stored show flags, keeping only the first
    // licence.
    QTest::newRow("Standard") << 2 << false << false << ""
                              << "123 My State License"
                              << ""
                              << "";
    QTest::newRow("Pro") << 3 << true << false << "owner@painting.example"
                         << "123 My State License"
                         << "456 My City License"
                         << "222-123-4568";
}

// The same stored values are loaded under each edition, to see what each edition keeps in the
// cache.
void TestFirstRun::editionRulesOfTheCache() {
    QFETCH(int, edition);
    TTestDataFolder folder;
    // Values the edition hides stay in the database; only the cache drops them.
    TTestDataFolder::exec(
        QStringLiteral("UPDATE tblCompanyInfo SET strCompEmail = 'owner@painting.example'"));
    // Both '0' and 'False' are stored as off.
    TTestDataFolder::exec(
        QStringLiteral("UPDATE tblCompanyInvData SET strShowQuantity = '0', strShowPrcEach = '0', "
                       "strShowTotal = 'False'"));
    // The edition is set after the folder is made, so the company data is reloaded explicitly
    // under it.
    pSetEditionForTest(edition);
    pLoadCompanyData();
    QCOMPARE(gCmpnyInvData.gLargeLogo, FETCH(bool, largeLogo));
    const bool showFlags = FETCH(bool, showFlags);
    QCOMPARE(gCmpnyInvData.gShowQuantity, showFlags);
    QCOMPARE(gCmpnyInvData.gShowPriceEach, showFlags);
    QCOMPARE(gCmpnyInvData.gShowTotal, showFlags);
    QCOMPARE(gCompanyData.gCompEmail, FETCH(QString, email));
    QCOMPARE(gCompanyData.gCompLicNum1, FETCH(QString, licence1));
    QCOMPARE(gCompanyData.gCompLicNum2, FETCH(QString, licence2));
    QCOMPARE(gCompanyData.gCompExtraPhone1, FETCH(QString, extraPhone));
    // Only edition 3 keeps the web site.
    QCOMPARE(gCompanyData.gCompWebSite.isEmpty(), edition != 3);
    // The database still holds the e-mail whatever the edition dropped from the cache.
    QCOMPARE(TTestDataFolder::scalar(QStringLiteral("SELECT strCompEmail FROM tblCompanyInfo")),
             QStringLiteral("owner@painting.example"));
}

void TestFirstRun::nonBooleanSettingStopsLoading() {
    TTestDataFolder folder;
    // An empty text is not a boolean, so loading stops with EConvertError.
    TTestDataFolder::exec(QStringLiteral("UPDATE tblCompanyInvData SET strShowWallpaper = ''"));
    QVERIFY_THROWS_EXCEPTION(EConvertError, pLoadCompanyData());
    // Without its settings row, the full start fails the same way.
    TTestDataFolder::exec(QStringLiteral("DELETE FROM tblCompanyInvData"));
    // A missing settings row reads as empty texts, and its flags then fail to convert.
    QVERIFY_THROWS_EXCEPTION(EConvertError, pStartUp());
}

void TestFirstRun::preferencesMapByName() {
    TTestDataFolder folder;
    // The sample preferences' "-1" reads as true and "0" as false.
    QCOMPARE(gAppPreferences[apFrmMainMaximized], true);
    QCOMPARE(gAppPreferences[apFrmPrintPreviewMaximized], true);
    QCOMPARE(gAppPreferences[apFrmMainRibbonMinimized], false);
    // Set by hand in a column no window uses; the index order differs from the column order.
    TTestDataFolder::exec(QStringLiteral("UPDATE tblAppPreferences SET strFrmReportRibbonMinimized = '-1', "
                                         "strFrmCompanyInfoRibbonMinimized = '5'"));
    // After the hand-set values are loaded, "5" reads as true like "-1".
    pLoadAppPreferences();
    QCOMPARE(gAppPreferences[apFrmReportRibbonMinimized], true);
    QCOMPARE(gAppPreferences[apFrmCompanyInfoRibbonMinimized], true);
    QCOMPARE(gAppPreferences[apFrmCustomerRibbonMinimized], false);
    // Saving writes "0" for false and "-1" for true, so the "5" comes back as "-1".
    gAppPreferences[apFrmMainMaximized] = false;
    pSaveAppPreferences();
    QCOMPARE(
        TTestDataFolder::scalar(QStringLiteral(
            "SELECT "
            "strFrmMainMaximized||'|'||strFrmReportRibbonMinimized||'|'||strFrmCompanyInfoRibbonMinimized"
            "||'|'||strFrmCustomerRibbonMinimized FROM tblAppPreferences")),
        QStringLiteral("0|-1|-1|0"));
    // A text that is no number makes loading the preferences throw EConvertError.
    TTestDataFolder::exec(QStringLiteral("UPDATE tblAppPreferences SET strPlannerShow = 'maybe'"));
    QVERIFY_THROWS_EXCEPTION(EConvertError, pLoadAppPreferences());
}

PAINTER_TEST_MAIN(TestFirstRun)
#include "tst_first_run.moc"
