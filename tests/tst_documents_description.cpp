// The printed description lines of a painting document's work sheets.
#include "tst_documents_support.h"
#include "unitAppInfo.h"
#include "unitCompanyData.h"
#include "unitReport.h"
#include "unitTaxAndTotals.h"

#include <memory>

// Qt Test calls initTestCase once, then init before and cleanup after every test slot, so each
// test starts from the company settings captured at start-up, a fresh estimate and the default
// edition.
class TestDocumentsDescription : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    // Undoes pSetEditionForTest from basicEditionHasNoExtraCharges so later tests do not run under
    // edition 1.
    void cleanup() { pResetTestEdition(); }

    void bedroomExample();
    void sheetLines_data();
    void sheetLines();
    void workOrderTotals_data();
    void workOrderTotals();
    void basicEditionHasNoExtraCharges();

private:
    std::unique_ptr<TTestDataFolder> mFolder;
    // Snapshot of gCmpnyInvData taken in initTestCase; init copies it back so flags that a test
    // sets, such as gShowWorkSheetInfo or gShowTotalOnWorkOrder, do not leak into the next test.
    TrecCmpnyInvData mFirstRunSettings;
};

void TestDocumentsDescription::initTestCase() {
    mFolder = std::make_unique<TTestDataFolder>(true);
    mFirstRunSettings = gCmpnyInvData;
}

void TestDocumentsDescription::init() {
    // Settings are restored before the document starts, so the new estimate sees the start-up
    // values.
    gCmpnyInvData = mFirstRunSettings;
    pStartDocument(kEstimate);
}

void TestDocumentsDescription::bedroomExample() {
    lstvwInvoiceData = {fBedroom()};
    pCalculateTotals();
    // Stale text put here must not appear in the result, which shows that
    // pBuildWorkSheetDescription replaces txtInvoiceData rather than appending to it.
    txtInvoiceData = QStringList{QStringLiteral("left from the last document")};
    pBuildWorkSheetDescription();
    // Layout per sheet: name, area line, prep line, SQFT, Total; then one blank separator, then
    // the notes, where empty notes still give one empty line.
    const QStringList expected{
        QStringLiteral("Bedroom"),
        QStringLiteral("Interior, Area Work On - Walls and Ceiling, Number of Paint coats: 2, Number of Trim "
                       "coats: 1, "),
        QStringLiteral("Surface Prep - Wash surface, "),
        QStringLiteral("SQFT : 472"),
        QStringLiteral("Total : $396.92"),
        QString(),
        QString(), // the document notes, empty
    };
    QCOMPARE(txtInvoiceData, expected);
}

void TestDocumentsDescription::sheetLines_data() {
    QTest::addColumn<QStringList>("changes");
    QTest::addColumn<bool>("showInfo");
    QTest::addColumn<QString>("notes");
    QTest::addColumn<QStringList>("expected");

    // With no area entered the SQFT line is dropped entirely, and the area line ends right after
    // "Interior, ".
    QTest::newRow("doors only, wash without area")
        << QStringList{"13=2", "9=-1"} << true << ""
        << QStringList{"Room", "Interior, ", "Number of Doors to paint: 2, ", "Total : $69.80", "", ""};
    QTest::newRow("multiplied, with every add-on and prep step")
        << QStringList{"1=1",  "4=10", "5=10", "6=8",  "7=3",   "8=2",   "10=-1", "11=-1", "12=-1",
                       "13=1", "14=2", "15=3", "16=4", "17=-1", "18=-1", "19=-1", "20=-1"}
        << true << ""
        << QStringList{"Room",
                       "Interior, Area Work On - Walls Only, This Work Sheet is multiplied by: 3",
                       "Surface Prep - Prime entire surface, Sand, Caulk, Mask",
                       "Number of Doors to paint: 1, Number of Doors Frame/Trim to paint: 2, "
                       "Number of Window Frame/Trim to paint: 3, Number of Closets to paint: 4, ",
                       "Hang Wallpaper, Remove Wallpaper, Hang Wallpaper Boarder, Remove Wallpaper Boarder, ",
                       "SQFT : 320",
                       "Total : $11,522.52",
                       "",
                       ""};
    // The area line reports trim coats without any paint coats line before them.
    QTest::newRow("exterior spot prime, trim without paint coats")
        << QStringList{"0=1", "1=3", "4=30", "6=10", "3=2", "8=1"} << true << ""
        << QStringList{"Room",
                       "Exterior, Area Work On - 1 Wall Only, Number of Trim coats: 2, ",
                       "Surface Prep - Spot Prime, ",
                       "SQFT : 300",
                       "Total : $125.40",
                       "",
                       ""};
    // With gShowWorkSheetInfo off, only the name, SQFT and Total lines are left for the sheet.
    QTest::newRow("area line switched off") << QStringList{"4=12", "5=10", "6=8", "2=2"} << false << ""
                                            << QStringList{"Room", "SQFT : 472", "Total : $283.20", "", ""};
    // The zero charge adds no line of its own; only the nonzero material charge is printed, and
    // the total is exactly that $12.50.
    QTest::newRow("extra charge of zero prints only its description")
        << QStringList{"21=Scaffold", "22=0", "23=12.5"} << true << ""
        << QStringList{"Room",           "Interior, ", "Scaffold Extra Material Charges: $12.50",
                       "Total : $12.50", "",           ""};
    // The extra text prints after the charge and before Total, and the notes are split at "\r\n"
    // into separate lines placed after the blank separator.
    QTest::newRow("extra labour and notes on several lines")
        << QStringList{"21=Haul away", "22=25.5", "26=Gate code 1234"} << true << "Thank you\r\nCall first"
        << QStringList{"Room",           "Interior, ",     "Haul away Extra Labor Charges: $25.50",
                       "Gate code 1234", "Total : $25.50", "",
                       "Thank you",      "Call first"};
}

void TestDocumentsDescription::sheetLines() {
    QFETCH(QStringList, changes);
    QFETCH(bool, showInfo);
    QFETCH(QString, notes);
    QFETCH(QStringList, expected);
    // The flag and notes must be set before pBuildWorkSheetDescription, which reads both; the
    // totals it prints come from pCalculateTotals, so that call comes first.
    gCmpnyInvData.gShowWorkSheetInfo = showInfo;
    lstvwInvoiceData = {fSheetFromTexts(QStringLiteral("Room"), changes)};
    txtInvoiceNotes = notes;
    pCalculateTotals();
    pBuildWorkSheetDescription();
    QCOMPARE(txtInvoiceData, expected);
}

void TestDocumentsDescription::workOrderTotals_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("showTotalOnWorkOrder");
    QTest::addColumn<int>("totalLines");
    QTest::newRow("work order without totals") << kWorkOrder << false << 0;
    // A plain "work order" name is treated like kWorkOrder, and with the flag on, both sheets
    // print their Total line.
    QTest::newRow("work order with totals") << "work order" << true << 2;
    // Estimates and invoices print totals whatever gShowTotalOnWorkOrder holds.
    QTest::newRow("estimate always") << kEstimate << false << 2;
    QTest::newRow("invoice always") << kInvoice << false << 2;
}

void TestDocumentsDescription::workOrderTotals() {
    QFETCH(QString, kind);
    QFETCH(bool, showTotalOnWorkOrder);
    QFETCH(int, totalLines);
    gCmpnyInvData.gShowTotalOnWorkOrder = showTotalOnWorkOrder;
    gInvHeader.strInvName = kind;
    lstvwInvoiceData = {fBedroom(), fOutsideWall()};
    pCalculateTotals();
    pBuildWorkSheetDescription();
    // Each sheet contributes one line containing "Total : ", so two sheets give 2 when totals show
    // and 0 when hidden.
    QCOMPARE(int(txtInvoiceData.filter(QStringLiteral("Total : ")).size()), totalLines);
    // Everything else stays: both names and both areas.
    QVERIFY(txtInvoiceData.contains(QStringLiteral("Outside wall")));
    QVERIFY(txtInvoiceData.contains(QStringLiteral("SQFT : 300")));
}

void TestDocumentsDescription::basicEditionHasNoExtraCharges() {
    // Under edition 1 the extra-charge line is left out, yet the $10.00 labour still counts toward
    // the sheet total.
    pSetEditionForTest(1);
    lstvwInvoiceData = {fSheet(QStringLiteral("Room"), {{wsExtraChargesName, QStringLiteral("Scaffold")},
                                                        {wsExtraChargesLabor, QStringLiteral("10")}})};
    pCalculateTotals();
    pBuildWorkSheetDescription();
    QCOMPARE(txtInvoiceData, (QStringList{"Room", "Interior, ", "Total : $10.00", "", ""}));
}

PAINTER_CORE_TEST_MAIN(TestDocumentsDescription)
#include "tst_documents_description.moc"
