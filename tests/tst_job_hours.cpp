// Hours as well as dollars: production rates, the hours of a work sheet and of a job worked by hand,
// crew-days and the hourly rate the labour price works out to; the rates and crew stored, upgraded and
// refused; the price sheet, the company window, the editor and the printed work order.
#include "TestSupport.h"
#include "tst_documents_support.h"
#include "tst_editor_support.h"
#include "tst_print_support.h"
#include "unitAppInfo.h"
#include "unitCompanyData.h"
#include "unitDocumentKinds.h"
#include "unitJobHours.h"
#include "unitModPrintData.h"
#include "unitNotices.h"
#include "unitPainterData.h"
#include "unitPriceData.h"
#include "unitSQLite.h"
#include "unitSchemaVersion.h"
#include "unitShowForms.h"
#include "unitShowMessageBox.h"
#include "unitStartUp.h"
#include "unitTaxAndTotals.h"
#include "unitVariables.h"
#include "unitfrmCompanyInfo.h"
#include "unitfrmInvoicePainterStandard.h"
#include "unitfrmPricePainter.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTreeWidget>

namespace {
// The job worked by hand below: a bedroom, a hall and the front of the house.
TrecWorkSheet bedroom() {
    // fBedroom (12 x 10 x 8, 2 coats, 1 trim coat, wash) with a door, its frame and two windows.
    TrecWorkSheet sheet = fBedroom();
    // These counts add the door, door frame and two window items whose hours workedJobOfThreeRooms
    // works out: 1 / 1.5, 1 / 3 and 2 / 3 of an hour.
    sheet[wsNumOfDoors] = QStringLiteral("1");
    sheet[wsNumOfDoorFrmTrm] = QStringLiteral("1");
    sheet[wsNumOfWindowFrmTrm] = QStringLiteral("2");
    return sheet;
}

// fSheetFromTexts builds a named sheet from position=value texts, each laid over a new sheet. So
// anything not named keeps the new sheet's value.
TrecWorkSheet hall() {
    // Walls only, 20 x 4 x 8, 2 coats, spot prime.
    return fSheetFromTexts(QStringLiteral("Hall"), {"1=1", "4=20", "5=4", "6=8", "2=2", "8=1"});
}

// The order matters: workedJobOfThreeRooms indexes rooms[0] to rooms[2] against expectedRates, and
// the editor test clicks rows 0 to 2 expecting bedroom, hall and front in that order.
QList<TrecWorkSheet> threeRooms() {
    TrecWorkSheet front = fOutsideWall(); // exterior, one wall 30 x 10, 1 coat, spot prime, 2 doors
    front.strWorkSheetName = QStringLiteral("Front of house");
    return {bedroom(), hall(), front};
}

// Labour of each room, priced with the first-run prices as the totals pass prices them.
double labor(const TrecWorkSheet& sheet) {
    // Only netLabor is kept, in dollars as a double. fHoursFigures takes it beside the hours in
    // hundredths and gives back laborCents, so 759.15 becomes 75915.
    return fPriceWorkSheet(sheet, 0, gLaborPrices, gMaterialPrices).netLabor;
}

// A dump of the database without the tables named.
QString withoutTables(const QString& dump, const QStringList& tables) {
    // Each line that starts with "== " opens a table's section, and skipping is reset there. Lines
    // before the first header are always kept.
    QStringList kept;
    bool skipping = false;
    for (const QString& line : dump.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("== ")))
            skipping = tables.contains(line.mid(3), Qt::CaseInsensitive); // a server folds names
        if (!skipping)
            kept << line;
    }
    return kept.join(QLatin1Char('\n'));
}

// These are the tables the upgrade adds. olderFileIsCarriedForward drops them to make an older
// file, and leaves them out when it compares dumps.
const QStringList kNewTables{"tblProductionRate", "tblCrewSettings"};

// The version a file had before the production rates came.
int versionBeforeRates() {
    // The loop starts at index 1 so that steps[i - 1] always exists. A step at index 0 that made
    // tblProductionRate would not be found, and the result would be 0.
    const QList<TrecUpgradeStep>& steps = fUpgradeSteps();
    for (qsizetype i = 1; i < steps.size(); ++i)
        if (steps[i].newTables.contains(QLatin1String("tblProductionRate")))
            return steps[i - 1].toVersion;
    return 0;
}

// The three rooms saved as a work order; its number.
int saveWorkOrder() {
    // pCalculateTotals runs before pSaveInvoice so that the saved work order carries its totals.
    // The number is read after the save, which is what sets it.
    pStartDocument(QStringLiteral("Work Order"));
    lstvwInvoiceData = threeRooms();
    pCalculateTotals();
    pSaveInvoice();
    return gInvHeader.intInvNumber;
}

void clickRow(QTreeWidget* list, int row) {
    // Only column 0 of the row is clicked.
    const QModelIndex index = list->model()->index(row, 0);
    // Scrolling first brings the row into the viewport, so its visualRect centre lands on the row
    // and not outside the visible list.
    list->scrollTo(index);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
}

TProductionRates ratesWith(const QStringList& changes) {
    // Each change is "item=stored value": the item number indexes the rates and the value is in
    // hundredths, so "1=12000" makes item 1 run at 120.00 an hour. Later changes to the same item
    // win.
    TProductionRates rates = fDefaultProductionRates();
    for (const QString& change : changes)
        rates[std::size_t(change.section(QLatin1Char('='), 0, 0).toInt())] =
            change.section(QLatin1Char('='), 1).toLongLong();
    return rates;
}
} // namespace

class TestJobHours : public QObject {
    Q_OBJECT
private slots:
    // The window outputs are installed once for the whole run and only reset before each test.
    void initTestCase() { mOutputs.install(); }
    void init() {
        // The message-box seam is enabled and emptied before each test, so shown() lists only that
        // test's messages and no answer queued earlier is used.
        mOutputs.reset();
        MessageBoxSeam::enable();
        MessageBoxSeam::clear();
    }
    void cleanup() {
        // pCheckNoAnswersLeft fails a test that queued message-box answers it never used.
        pCheckNoAnswersLeft();
        pResetTestEdition();
        // Some tests change these globals directly (olderFileIsCarriedForward and
        // largestHoursPrintInsideTheirBoxes), so they are put back to their defaults after every
        // test.
        gProductionRates = fDefaultProductionRates();
        gCrewSettings = TrecCrewSettings();
    }

    // Each name_data slot feeds rows to the slot of the same name; QTest pairs them by name.
    void workedJobOfThreeRooms();
    void sheetHours_data();
    void sheetHours();
    void jobRoundsOnce_data();
    void jobRoundsOnce();
    void crewDaysAndHourlyRate_data();
    void crewDaysAndHourlyRate();
    void laborPerHourAfterDiscountAndMultiplier_data();
    void laborPerHourAfterDiscountAndMultiplier();
    void typedRates_data();
    void typedRates();
    void olderFileIsCarriedForward();
    void storedValuesOutOfLimitsReadAtTheirDefaults_data();
    void storedValuesOutOfLimitsReadAtTheirDefaults();
    void aFaultDuringASaveLosesNothing_data();
    void aFaultDuringASaveLosesNothing();

    // From here on the tests drive the windows and the printed pages, not the hour figures alone.
    void priceSheetEditsTheRateBesideThePrices();
    void documentPricesLeaveTheRatesAlone();
    void companyWindowSavesTheCrew();
    void editorShowsTheHoursOfTheSheetsAndTheJob();
    void basicShowsNoHours();
    void workOrderPrintsTheHoursForTheCrew_data();
    void workOrderPrintsTheHoursForTheCrew();
    void largestHoursPrintInsideTheirBoxes();

private:
    // The window outputs, installed once in initTestCase and reset in init.
    TWindowOutputs mOutputs;
};

void TestJobHours::workedJobOfThreeRooms() {
    TTestDataFolder folder;
    pStartDocument(QStringLiteral("Work Order"));
    const QList<TrecWorkSheet> rooms = threeRooms();
    // The rates are the same defaults the other tests use, taken fresh and not from
    // gProductionRates.
    const TProductionRates rates = fDefaultProductionRates();
    // Default rates: interior paint 175 sq ft an hour per coat, exterior 150, interior trim 60 ft an
    // hour per coat, wash 300 sq ft, spot prime 400 inside and 350 outside, interior doors 1.5 an hour,
    // exterior doors 1.25, interior door and window frames 3 an hour.
    //
    // Bedroom: walls 2 x (12 + 10) x 8 = 352 + ceiling 120 = 472 sq ft, 44 running ft.
    //   paint 2 x 472 = 944 / 175 = 5.394286   trim 44 / 60 = 0.733333   wash 472 / 300 = 1.573333
    //   door 1 / 1.5 = 0.666667   frame 1 / 3 = 0.333333   windows 2 / 3 = 0.666667
    //   = 9.367619 hours -> 9.37
    // Hall: walls 2 x (20 + 4) x 8 = 384 sq ft.
    //   paint 2 x 384 = 768 / 175 = 4.388571   spot prime 384 / 400 = 0.96   = 5.348571 -> 5.35
    // Front of house: one wall 30 x 10 = 300 sq ft.
    //   paint 300 / 150 = 2   spot prime 300 / 350 = 0.857143   doors 2 / 1.25 = 1.6   = 4.457143 -> 4.46
    // Job: 9.367619 + 5.348571 + 4.457143 = 19.173333 -> 19.18 hours.
    QCOMPARE(fWorkSheetHours(rooms[0], rates), qint64(937));
    // Hours come back as a qint64 in hundredths, rounded up to the next hundredth: 5.348571 gives
    // 535. The job's 19.173333 gives 1918, where rounding to the nearest would give 1917.
    QCOMPARE(fWorkSheetHours(rooms[1], rates), qint64(535));
    QCOMPARE(fWorkSheetHours(rooms[2], rates), qint64(446));
    // The job is rounded once from the unrounded sheets. Here that happens to equal 937 + 535 +
    // 446, but jobRoundsOnce shows a case where it does not.
    QCOMPARE(fJobHours(rooms, rates), qint64(1918));

    // Crew of 2 at 8 hours a day: 19.18 / 16 = 1.19875 -> 1.20 crew-days, 2 working days.
    const TrecCrewSettings crew;
    // 1918 / (2 x 8) = 119.875 hundredths of a crew-day, rounded up to 120. Working days are whole
    // days rounded up, so 1.19875 gives 2.
    QCOMPARE(fCrewDays(1918, crew), qint64(120));
    QCOMPARE(fCrewWorkingDays(1918, crew), 2);

    // Labour with the first-run prices:
    //   bedroom 2 x 472 x 0.21 + 44 x 0.95 + 472 x 0.11 = 291.96, + door 28.35 + frame 26.40
    //           + 2 windows x 28.95 = 404.61;  404.61 / 9.37 = 43.1814 -> $43.18 an hour
    //   hall    768 x 0.21 + 384 x 0.09 = 195.84;  195.84 / 5.35 = 36.6056 -> $36.61 an hour
    //   front   300 x 0.22 + 300 x 0.09 + 2 x 32.85 = 158.70;  158.70 / 4.46 = 35.5830 -> $35.58
    //   job     759.15 / 19.18 = 39.5803 -> $39.58 an hour
    const qint64 expectedRates[] = {4318, 3661, 3558};
    // jobLabor adds up each room's labour in dollars for the job's figures. Each sheet's own
    // figures take that sheet's rounded hours.
    double jobLabor = 0;
    for (int i = 0; i < 3; ++i) {
        jobLabor += labor(rooms[i]);
        const TrecHoursFigures sheet = fHoursFigures(fWorkSheetHours(rooms[i], rates), labor(rooms[i]), crew);
        QCOMPARE(sheet.hourlyRate, expectedRates[i]);
    }
    // The job's figures are taken from the job's own hours, 1918, and the summed labour, not from
    // the sheets' hourly rates.
    const TrecHoursFigures job = fHoursFigures(1918, jobLabor, crew);
    QCOMPARE(job.laborCents, qint64(75915));
    QCOMPARE(job.hourlyRate, qint64(3958));
    QCOMPARE(fJobHoursLine(job), QStringLiteral("Job: 19.18 hours, 1.20 crew-days, $39.58 an hour"));
    // For the sheet lines, the bedroom's crew-days are 937 / 16 = 58.5625, rounded up to 0.59. The
    // crew line comes from the crew settings, not from the hours.
    QCOMPARE(
        fHoursLines(fHoursFigures(937, labor(rooms[0]), crew), crew),
        QStringList({"Hours: 9.37", "Crew-days: 0.59", "Crew of 2, 8-hour days", "Labor per hour: $43.18"}));
}

void TestJobHours::sheetHours_data() {
    // sheet holds the position=value changes to a new sheet, rates holds item=value changes to the
    // default rates, and hours is the expected result in hundredths.
    QTest::addColumn<QStringList>("sheet");
    QTest::addColumn<QStringList>("rates");
    QTest::addColumn<qint64>("hours");
    // Position=value changes of a new sheet (interior, walls and ceiling, multiplier 1).
    // 12 x 10 ceiling, 2 coats: 240 / 175 = 1.3714 -> 1.38; three such ceilings 4.1143 -> 4.12.
    QTest::newRow("ceiling") << QStringList{"1=2", "4=12", "5=10", "2=2"} << QStringList{} << qint64(138);
    // The multiplier row triples the ceiling: 3 x 1.3714 = 4.1143, rounded up to 4.12 and not 3 x
    // 1.38.
    QTest::newRow("multiplier repeats the area")
        << QStringList{"1=2", "4=12", "5=10", "2=2", "7=3"} << QStringList{} << qint64(412);
    // A rate of the contractor's: 240 sq ft at 120.00 an hour = 2 hours exactly.
    QTest::newRow("rate that comes out even")
        << QStringList{"1=2", "4=12", "5=10", "2=2"} << QStringList{"1=12000"} << qint64(200);
    // Floor 12 x 10, trim 44 ft, 1 coat each: 120 / 175 + 44 / 60 = 0.6857 + 0.7333 = 1.4190 -> 1.42.
    QTest::newRow("floor and trim") << QStringList{"1=4", "4=12", "5=10", "2=1", "3=1"} << QStringList{}
                                    << qint64(142);
    // Prime the whole surface: 472 / 200 = 2.36; spot prime 472 / 400 = 1.18.
    QTest::newRow("prime") << QStringList{"4=12", "5=10", "6=8", "8=2"} << QStringList{} << qint64(236);
    // This is the same 472 sq ft as the prime row, with the value 1 in place of 2 at the prime
    // position, so spot prime's 400 sq ft an hour is used in place of 200.
    QTest::newRow("spot prime") << QStringList{"4=12", "5=10", "6=8", "8=1"} << QStringList{} << qint64(118);
    // Sand 472 / 250 = 1.888, caulk / 300 = 1.5733, mask / 400 = 1.18: 4.6413 -> 4.65.
    QTest::newRow("sand, caulk, mask")
        << QStringList{"4=12", "5=10", "6=8", "10=-1", "11=-1", "12=-1"} << QStringList{} << qint64(465);
    // Doors alone need no dimensions: 3 / 1.5 = 2 hours.
    QTest::newRow("doors only") << QStringList{"13=3"} << QStringList{} << qint64(200);
    // Closets 2 / 0.75 = 2.6667; paper 472 / 40 = 11.8; border 44 / 50 = 0.88: 15.3467 -> 15.35.
    QTest::newRow("closets and wallpaper")
        << QStringList{"4=12", "5=10", "6=8", "16=2", "17=-1", "19=-1"} << QStringList{} << qint64(1535);
    // Removing: 472 / 60 = 7.8667, border 44 / 80 = 0.55: 8.4167 -> 8.42.
    QTest::newRow("removing wallpaper")
        << QStringList{"4=12", "5=10", "6=8", "18=-1", "20=-1"} << QStringList{} << qint64(842);
    // Outside, closets and wallpaper take no time, as they take no price; 2 exterior frames / 2.5 = 0.8.
    QTest::newRow("exterior sheet from elsewhere with closets and wallpaper")
        << QStringList{"0=1", "4=12", "5=10", "6=8", "14=2", "16=2", "17=-1", "19=-1"} << QStringList{}
        << qint64(80);
    // This sheet has only a name and an amount, so it is priced but adds nothing to the hours.
    QTest::newRow("extra charges take no time")
        << QStringList{"21=Haul away", "22=150"} << QStringList{} << qint64(0);
    // A -1 at the area position replaces the new sheet's walls and ceiling. The same 12 x 10 x 8
    // that gives 472 sq ft in the other rows then gives no hours.
    QTest::newRow("no area chosen") << QStringList{"1=-1", "4=12", "5=10", "6=8", "2=2"} << QStringList{}
                                    << qint64(0);
    // With every field at its default there are no dimensions and no doors, so the hours are 0.
    QTest::newRow("new sheet") << QStringList{} << QStringList{} << qint64(0);
}

void TestJobHours::sheetHours() {
    QFETCH(QStringList, sheet);
    QFETCH(QStringList, rates);
    // The sheet's name has no effect on the hours.
    QCOMPARE(fWorkSheetHours(fSheetFromTexts(QStringLiteral("Area"), sheet), ratesWith(rates)),
             FETCH(qint64, hours));
}

void TestJobHours::jobRoundsOnce_data() {
    // hours is what fJobHours gives. sheetsRoundedOneByOne is the sum of each sheet's own rounded
    // hours, and the two differ when rounding each sheet up adds cents.
    QTest::addColumn<QList<TrecWorkSheet>>("sheets");
    QTest::addColumn<qint64>("hours");
    QTest::addColumn<qint64>("sheetsRoundedOneByOne");
    // One door frame is 1 / 3 hour = 0.34 rounded; three of them on three sheets are 1 hour, not 1.02.
    const TrecWorkSheet frame = fSheetFromTexts(QStringLiteral("Frame"), {"14=1"});
    // Each sheet's 0.3333 is rounded up to 0.34, so the sheets sum to 102. The job adds the
    // unrounded thirds first and gives 100.
    QTest::newRow("thirds make a whole hour")
        << QList<TrecWorkSheet>{frame, frame, frame} << qint64(100) << qint64(102);
    QTest::newRow("three rooms") << threeRooms() << qint64(1918) << qint64(1918);
    // An empty list of sheets gives 0 both ways.
    QTest::newRow("no sheets") << QList<TrecWorkSheet>{} << qint64(0) << qint64(0);
}

void TestJobHours::jobRoundsOnce() {
    QFETCH(QList<TrecWorkSheet>, sheets);
    const TProductionRates rates = fDefaultProductionRates();
    QCOMPARE(fJobHours(sheets, rates), FETCH(qint64, hours));
    qint64 sum = 0;
    for (const TrecWorkSheet& sheet : sheets)
        sum += fWorkSheetHours(sheet, rates);
    QCOMPARE(sum, FETCH(qint64, sheetsRoundedOneByOne));
}

void TestJobHours::crewDaysAndHourlyRate_data() {
    // Hours are in hundredths, crew size and hours a day are whole numbers, labour is in cents,
    // crew-days are in hundredths, working days are whole, and the hourly rate is in cents.
    QTest::addColumn<qint64>("hours");
    QTest::addColumn<int>("crewSize");
    QTest::addColumn<int>("hoursADay");
    QTest::addColumn<qint64>("laborCents");
    QTest::addColumn<qint64>("crewDays");
    QTest::addColumn<int>("workingDays");
    QTest::addColumn<qint64>("hourlyRate");
    // 16 hours for 2 at 8 a day: 1 day exactly; $800.00 / 16 = $50.00.
    QTest::newRow("even") << qint64(1600) << 2 << 8 << qint64(80000) << qint64(100) << 1 << qint64(5000);
    // 16.01 hours: 1.000625 -> 1.01 crew-days, 2 working days; 80000 / 16.01 = 4996.88 -> $49.97.
    QTest::newRow("a little over a day")
        << qint64(1601) << 2 << 8 << qint64(80000) << qint64(101) << 2 << qint64(4997);
    // Half a cent rounds up: $1.00 / 8 hours = 12.5 cents -> 13.
    QTest::newRow("half a cent") << qint64(800) << 1 << 8 << qint64(100) << qint64(100) << 1 << qint64(13);
    // 30 hours for one painter at 10 a day is 3 crew-days and 3 working days exactly, and $900.00
    // / 30 = $30.00 an hour.
    QTest::newRow("one painter, long days")
        << qint64(3000) << 1 << 10 << qint64(90000) << qint64(300) << 3 << qint64(3000);
    // With no hours there is nothing to divide by. Crew-days and working days are 0, and the rate
    // comes back as -1.
    QTest::newRow("no hours: no rate")
        << qint64(0) << 2 << 8 << qint64(15000) << qint64(0) << 0 << qint64(-1);
}

void TestJobHours::crewDaysAndHourlyRate() {
    QFETCH(qint64, hours);
    // The third member is the print-hours flag; companyWindowSavesTheCrew stores it as true when
    // the work-order checkbox is ticked. It plays no part in these figures.
    const TrecCrewSettings crew{FETCH(int, crewSize), FETCH(int, hoursADay), false};
    QCOMPARE(fCrewDays(hours, crew), FETCH(qint64, crewDays));
    QCOMPARE(fCrewWorkingDays(hours, crew), FETCH(int, workingDays));
    // fHourlyRate divides labour in cents by hours in hundredths and rounds the cents half up, as
    // the half-a-cent row shows.
    QCOMPARE(fHourlyRate(FETCH(qint64, laborCents), hours), FETCH(qint64, hourlyRate));
}

void TestJobHours::laborPerHourAfterDiscountAndMultiplier_data() {
    QTest::addColumn<int>("discount");
    QTest::addColumn<int>("multiplier");
    QTest::addColumn<qint64>("hours");
    QTest::addColumn<qint64>("hourlyRate");
    // fBedroom: 944 / 175 + 44 / 60 + 472 / 300 = 7.700952 hours -> 7.71; labour $291.96.
    QTest::newRow("plain") << 0 << 1 << qint64(771) << qint64(3787); // 29196 / 7.71 = 3786.77
    // Pro's discount lowers the labour, not the hours: 262.764 -> $262.76 / 7.71 = 34.0804.
    QTest::newRow("10 % discount") << 10 << 1 << qint64(771) << qint64(3408);
    // Three such rooms: 23.102857 -> 23.11 hours; $875.88 / 23.11 = 37.9005.
    QTest::newRow("three times") << 0 << 3 << qint64(2311) << qint64(3790);
    // Both: (291.96 - 29.196) x 3 = 788.292 -> $788.29 / 23.11 = 34.1103.
    QTest::newRow("both") << 10 << 3 << qint64(2311) << qint64(3411);
}

void TestJobHours::laborPerHourAfterDiscountAndMultiplier() {
    TTestDataFolder folder;
    // Starting an invoice in a fresh data folder loads the first-run prices into gLaborPrices and
    // gMaterialPrices, which fJobHoursFigures then prices with.
    pStartDocument(kInvoice);
    TrecWorkSheet sheet = fBedroom();
    // The multiplier is stored as text, like every other sheet field.
    sheet[wsAreaMultiplier] = QString::number(FETCH(int, multiplier));
    const TrecHoursFigures figures =
        fJobHoursFigures({sheet}, FETCH(int, discount), gLaborPrices, gMaterialPrices,
                         fDefaultProductionRates(), TrecCrewSettings());
    QCOMPARE(figures.hours, FETCH(qint64, hours));
    QCOMPARE(figures.hourlyRate, FETCH(qint64, hourlyRate));
}

void TestJobHours::typedRates_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<qint64>("rate");
    // An accepted rate is stored in hundredths, so "175" gives 17500 and ".5" gives 50.
    QTest::newRow("whole") << "175" << true << qint64(17500);
    QTest::newRow("decimals") << "1.5" << true << qint64(150);
    QTest::newRow("two decimals") << "0.75" << true << qint64(75);
    QTest::newRow("leading separator") << ".5" << true << qint64(50);
    QTest::newRow("least") << "0.10" << true << qint64(10);
    QTest::newRow("most") << "10000" << true << qint64(1000000);
    // The limits run from 0.10 to 10000.00 with at most two decimals. A sign, a group separator, a
    // lone separator or an empty text is refused.
    QTest::newRow("zero divides by nothing") << "0" << false << qint64(0);
    QTest::newRow("below the least") << "0.09" << false << qint64(0);
    QTest::newRow("above the most") << "10000.01" << false << qint64(0);
    QTest::newRow("three decimals") << "1.255" << false << qint64(0);
    QTest::newRow("lone separator") << "." << false << qint64(0);
    QTest::newRow("group separator") << "1,000" << false << qint64(0);
    QTest::newRow("empty") << "" << false << qint64(0);
    QTest::newRow("negative") << "-5" << false << qint64(0);
}

void TestJobHours::typedRates() {
    // rate starts at 0, and every refused row expects 0 afterwards, so a refusal leaves nothing
    // else in it.
    qint64 rate = 0;
    QCOMPARE(fReadRate(FETCH(QString, typed), rate), FETCH(bool, taken));
    QCOMPARE(rate, FETCH(qint64, rate));
}

void TestJobHours::olderFileIsCarriedForward() {
    TTestDataFolder folder;
    // The company data is loaded before the save so that the work order is priced and stored like
    // a real one.
    pLoadCompanyData();
    const int number = saveWorkOrder();
    // Dropping the new tables and setting the version back makes the file look like one saved
    // before the rates existed.
    for (const QString& table : kNewTables)
        TTestDataFolder::exec(QStringLiteral("DROP TABLE %1").arg(table));
    TTestDataFolder::setSchemaVersion(versionBeforeRates());
    // The dump is taken before the upgrade, so every older table can be compared as it was.
    const QString before = TTestDataFolder::dumpDatabase();
    // The globals are spoiled on purpose, so the checks below show that pStartUp reloads them from
    // the upgraded file and does not keep what was in memory.
    gProductionRates[1] = 1;
    gCrewSettings.crewSize = 9;
    pStartUp();
    // pStartUp has upgraded the file all the way to the current schema version.
    QCOMPARE(TTestDataFolder::schemaVersion(), fSchemaVersion());
    // Every figure the file held is as it was; the new tables hold their defaults.
    QCOMPARE(withoutTables(TTestDataFolder::dumpDatabase(), kNewTables), before);
    // The upgrade writes one row for each rate item.
    QCOMPARE(fCount(QStringLiteral("SELECT COUNT(*) FROM tblProductionRate")), kRateItemCount);
    QCOMPARE(gProductionRates, fDefaultProductionRates());
    QCOMPARE(gCrewSettings, TrecCrewSettings());
    // The crew read back from the file holds the defaults too, not just the global.
    QCOMPARE(fLoadCrewSettings(), TrecCrewSettings());
    // The saved work order comes back with the hours worked out by hand.
    pLoadSavedDocument(number);
    // Reloaded after the upgrade, the saved sheets still give the 1918 hundredths worked out by
    // hand, so no sheet field was changed by the upgrade.
    QCOMPARE(fJobHours(lstvwInvoiceData, gProductionRates), qint64(1918));
}

void TestJobHours::storedValuesOutOfLimitsReadAtTheirDefaults_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<qint64>("paintRate");
    QTest::addColumn<int>("crewSize");
    QTest::addColumn<int>("hoursADay");
    // A stored rate of 0 reads as its default of 17500. This keeps the hours from dividing by 0.
    QTest::newRow("rate of 0") << "UPDATE tblProductionRate SET intRate = 0 WHERE intPrcItemNumID = 1"
                               << qint64(17500) << 2 << 8;
    QTest::newRow("rate above the most")
        << "UPDATE tblProductionRate SET intRate = 1000001 WHERE intPrcItemNumID = 1" << qint64(17500) << 2
        << 8;
    // The most, 1000000, is inside the limits and is read as stored. One more, as in the row
    // above, is not.
    QTest::newRow("rate at the most")
        << "UPDATE tblProductionRate SET intRate = 1000000 WHERE intPrcItemNumID = 1" << qint64(1000000) << 2
        << 8;
    // A missing rate row reads at its default too.
    QTest::newRow("missing rate") << "DELETE FROM tblProductionRate WHERE intPrcItemNumID = 1"
                                  << qint64(17500) << 2 << 8;
    // The valid 6 hours is not kept when the crew size is 0. The crew size and hours a day fall
    // back to their defaults together.
    QTest::newRow("crew of 0") << "UPDATE tblCrewSettings SET intCrewSize = 0, intHoursADay = 6"
                               << qint64(17500) << 2 << 8;
    // Values inside the limits are kept as stored.
    QTest::newRow("a crew of its own")
        << "UPDATE tblCrewSettings SET intCrewSize = 4, intHoursADay = 6" << qint64(17500) << 4 << 6;
    // 25 hours is more than a day has, so the default 8 is read.
    QTest::newRow("day too long") << "UPDATE tblCrewSettings SET intHoursADay = 25" << qint64(17500) << 2
                                  << 8;
}

void TestJobHours::storedValuesOutOfLimitsReadAtTheirDefaults() {
    // A file edited elsewhere: the hours never divide by its values.
    TTestDataFolder folder;
    // The stored value is changed in the file before it is loaded, as an edit made elsewhere would
    // do.
    TTestDataFolder::exec(FETCH(QString, change));
    pLoadCompanyData();
    QCOMPARE(gProductionRates[1], FETCH(qint64, paintRate));
    // A second rate stays at its default of 15000, so one bad row does not reset the others.
    QCOMPARE(gProductionRates[2], qint64(15000));
    QCOMPARE(gCrewSettings.crewSize, FETCH(int, crewSize));
    QCOMPARE(gCrewSettings.hoursADay, FETCH(int, hoursADay));
}

void TestJobHours::aFaultDuringASaveLosesNothing_data() {
    QTest::addColumn<QString>("trigger");
    QTest::addColumn<QString>("save");
    QTest::newRow("rate") << "BEFORE INSERT ON tblProductionRate"
                          << "price and rate";
    QTest::newRow("price") << "BEFORE UPDATE ON tblPrices"
                           << "price and rate";
    QTest::newRow("crew") << "BEFORE INSERT ON tblCrewSettings"
                          << "crew";
}

void TestJobHours::aFaultDuringASaveLosesNothing() {
    TTestDataFolder folder;
    pLoadCompanyData();
    // The trigger makes the chosen write fail as a disk error would, raised by SQLite's
    // RAISE(ABORT).
    TTestDataFolder::exec(
        QStringLiteral("CREATE TRIGGER tFault %1 BEGIN SELECT RAISE(ABORT, 'disk I/O error'); END")
            .arg(FETCH(QString, trigger)));
    const QString before = TTestDataFolder::dumpDatabase();
    // The crew rows check pSaveCrewSettings. The other rows check pSavePriceItemAndRate, which
    // gets item 1, two prices and a rate of 200.00 in hundredths.
    if (FETCH(QString, save) == QLatin1String("crew"))
        QVERIFY_THROWS_EXCEPTION(EDatabaseError, pSaveCrewSettings({5, 10, true}));
    else
        QVERIFY_THROWS_EXCEPTION(EDatabaseError, pSavePriceItemAndRate(1, 0.5, 0.25, 20000));
    // The file matches the earlier dump. Even when only the prices update fails, no rate row is
    // left behind, and the reverse holds too.
    QCOMPARE(TTestDataFolder::dumpDatabase(), before);
    // The globals keep their defaults, so a failed save changes nothing in memory.
    QCOMPARE(gProductionRates, fDefaultProductionRates());
    QCOMPARE(gCrewSettings, TrecCrewSettings());
    // A rate out of its limits is refused before anything is written.
    TTestDataFolder::exec(QStringLiteral("DROP TRIGGER tFault"));
    // With the trigger gone, only the limits can refuse these saves: a rate of 0 and a crew of 0
    // are both refused with EConvertError.
    QVERIFY_THROWS_EXCEPTION(EConvertError, pSavePriceItemAndRate(1, 0.5, 0.25, 0));
    QVERIFY_THROWS_EXCEPTION(EConvertError, pSaveCrewSettings({0, 8, false}));
    // The refused saves wrote nothing, so the dump still matches the one taken before them.
    QCOMPARE(TTestDataFolder::dumpDatabase(), before);
}

void TestJobHours::priceSheetEditsTheRateBesideThePrices() {
    TTestDataFolder folder;
    pLoadCompanyData();
    auto w = fShowWindow<TfrmPricePainter>();
    auto* list = control<QTreeWidget>(w.get(), "lstPrice");
    // Column 6 of the price list shows each item's rate with its own unit.
    QCOMPARE(list->headerItem()->text(6), QStringLiteral("Production Rate"));
    QCOMPARE(list->topLevelItem(0)->text(6), QStringLiteral("175.00 sq ft an hour per coat"));
    QCOMPARE(list->topLevelItem(2)->text(6), QStringLiteral("60.00 ft an hour per coat"));
    QCOMPARE(list->topLevelItem(16)->text(6), QStringLiteral("1.50 doors an hour"));
    pGrabForLooking(w.get(), QStringLiteral("production-rates-price-sheet"));
    // Clicking the first row puts item 1's rate and unit into the edit fields.
    clickRow(list, 0);
    auto* rate = control<QLineEdit>(w.get(), "txtProductionRate");
    QCOMPARE(rate->text(), QStringLiteral("175.00"));
    QCOMPARE(control<QLabel>(w.get(), "lblProductionRateUnit")->text(),
             QStringLiteral("sq ft an hour per coat"));
    // The label's buddy is the rate field, so the label's shortcut moves focus to it.
    QCOMPARE(control<QLabel>(w.get(), "lblProductionRate")->buddy(), rate);
    rate->setFocus();
    rate->selectAll();
    // Typing over the selection replaces the whole rate.
    typeText(rate, QStringLiteral("0"));
    click(w.get(), "actSave");
    QCOMPARE(MessageBoxSeam::shown(),
             QStringList{"Information: The Production Rate \"0\" is not a valid rate.\n"
                         "Enter 0.10 to 10,000.00 sq ft an hour per coat."});
    // The refused rate left the stored 17500 in place.
    QCOMPARE(TTestDataFolder::scalar(
                 QStringLiteral("SELECT intRate FROM tblProductionRate WHERE intPrcItemNumID = 1")),
             QStringLiteral("17500"));
    rate->selectAll();
    // 160.5 is accepted and stored as 16050 hundredths.
    typeText(rate, QStringLiteral("160.5"));
    click(w.get(), "actSave");
    QCOMPARE(TTestDataFolder::scalar(
                 QStringLiteral("SELECT intRate FROM tblProductionRate WHERE intPrcItemNumID = 1")),
             QStringLiteral("16050"));
    // Saving the rate leaves item 1's labour price in tblPrices as it was.
    QCOMPARE(
        TTestDataFolder::scalar(QStringLiteral("SELECT dbLbrPrc FROM tblPrices WHERE intPrcItemNumID = 1")),
        QStringLiteral("0.21"));
    // The global and the list row both show the new rate after the save, without reopening the
    // window.
    QCOMPARE(gProductionRates[1], qint64(16050));
    QCOMPARE(list->topLevelItem(0)->text(6), QStringLiteral("160.50 sq ft an hour per coat"));
}

void TestJobHours::documentPricesLeaveTheRatesAlone() {
    TTestDataFolder folder;
    pLoadCompanyData();
    saveWorkOrder();
    gDocumentEditorOpen = true; // the document's own prices, as Edit Saved Prices opens them
    {
        auto w = fShowWindow<TfrmPricePainter>();
        clickRow(control<QTreeWidget>(w.get(), "lstPrice"), 0);
        auto* rate = control<QLineEdit>(w.get(), "txtProductionRate");
        QCOMPARE(rate->text(), QStringLiteral("175.00"));
        // In the document's own prices the rate is shown but cannot be edited.
        QVERIFY(!rate->isEnabled());
        auto* labor = control<QLineEdit>(w.get(), "txtLaborPrice");
        labor->setFocus();
        labor->selectAll();
        typeText(labor, QStringLiteral("0.25"));
        click(w.get(), "actSave");
    }
    gDocumentEditorOpen = false;
    // The new labour price goes to tblSavedPrices for this document only.
    QCOMPARE(
        TTestDataFolder::scalar(
            QStringLiteral(
                "SELECT dbLbrPrc FROM tblSavedPrices WHERE intPrcItemNumID = 1 AND intPrcItemInvNum = %1")
                .arg(gInvHeader.intInvNumber)),
        QStringLiteral("0.25"));
    // The company's rate in the file and in memory is untouched.
    QCOMPARE(TTestDataFolder::scalar(
                 QStringLiteral("SELECT intRate FROM tblProductionRate WHERE intPrcItemNumID = 1")),
             QStringLiteral("17500"));
    QCOMPARE(gProductionRates, fDefaultProductionRates());
}

void TestJobHours::companyWindowSavesTheCrew() {
    TTestDataFolder folder;
    pLoadCompanyData();
    auto w = fShowWindow<TfrmCompanyInfo>();
    // The crew controls are on the page this action opens, so it is opened before they are checked
    // for visibility.
    click(w.get(), "actInvoiceDescriptionPage");
    auto* crew = control<QSpinBox>(w.get(), "spinEditCrewSize");
    auto* day = control<QSpinBox>(w.get(), "spinEditHoursADay");
    auto* print = control<QCheckBox>(w.get(), "ckbxShowHoursOnWO");
    QVERIFY(crew->isVisible() && day->isVisible() && print->isVisible());
    // The window shows the defaults: a crew of 2, 8-hour days and the print option off.
    QCOMPARE(crew->value(), 2);
    QCOMPARE(day->value(), 8);
    QVERIFY(!print->isChecked());
    pGrabForLooking(w.get(), QStringLiteral("production-rates-crew"));
    crew->setFocus();
    // One key Up takes the crew from 2 to 3, and one key Down takes the day from 8 to 7.
    QTest::keyClick(crew, Qt::Key_Up);
    day->setFocus();
    QTest::keyClick(day, Qt::Key_Down);
    // The click lands 6 pixels from the left edge, on the checkbox's indicator, at half its
    // height.
    QTest::mouseClick(print, Qt::LeftButton, {}, QPoint(6, print->height() / 2));
    QVERIFY(control<QAction>(w.get(), "actSave")->isEnabled());
    click(w.get(), "actSave");
    // The option is stored as -1 when it is ticked.
    QCOMPARE(
        TTestDataFolder::scalar(QStringLiteral(
            "SELECT intCrewSize || '/' || intHoursADay || '/' || strPrintHoursOnWO FROM tblCrewSettings")),
        QStringLiteral("3/7/-1"));
    QCOMPARE(gCrewSettings, (TrecCrewSettings{3, 7, true}));
    // Each spin box must be the buddy of some label in the window.
    for (QSpinBox* box : {crew, day}) {
        bool labelled = false;
        for (QLabel* label : w->findChildren<QLabel*>())
            labelled = labelled || label->buddy() == box;
        QVERIFY2(labelled, qPrintable(box->objectName()));
    }
}

void TestJobHours::editorShowsTheHoursOfTheSheetsAndTheJob() {
    TTestDataFolder folder;
    pLoadCompanyData();
    const int number = saveWorkOrder();
    QStringList sheetHours;
    QString jobLine;
    // onModal registers a callback that runs once the modal editor opens. pShowDocumentEditor
    // below blocks until the callback closes it.
    onModal([&](QWidget* e) {
        jobLine = control<QLabel>(e, "lblJobHours")->text();
        QVERIFY(control<QLabel>(e, "lblJobHours")->isVisible());
        auto* list = control<QTreeWidget>(e, "lstvwWorkSheetName");
        for (int row = 0; row < 3; ++row) {
            // Back to the document page the way Remove and Complete go there.
            control<QStackedWidget>(e, "PageControlInvoice")->setCurrentIndex(0);
            qobject_cast<TfrmInvoicePainterStandard*>(e)->pChangeData();
            clickRow(list, row);
            // A sheet's hour lines are joined by newlines in this one text field.
            sheetHours << control<QPlainTextEdit>(e, "txtWorkSheetHours")->toPlainText();
            if (row == 0)
                pGrabForLooking(e, QStringLiteral("production-rates-work-sheet"));
        }
        // The editor asks before it closes; nothing of the document is to be kept.
        MessageBoxSeam::queueAnswer(QMessageBox::No);
        control<QAction>(e, "actClose")->trigger();
    });
    // These settings open the saved work order in place of a new document.
    gNewDocument = false;
    gInvHeader.intInvNumber = number;
    pShowDocumentEditor(false);
    // Worked out by hand in workedJobOfThreeRooms.
    QCOMPARE(jobLine, QStringLiteral("Job: 19.18 hours, 1.20 crew-days, $39.58 an hour"));
    // The hall's crew-days are 535 / 16 = 33.4375, rounded up to 0.34. The front's are 446 / 16 =
    // 27.875, rounded up to 0.28.
    QCOMPARE(sheetHours,
             QStringList({"Hours: 9.37\nCrew-days: 0.59\nCrew of 2, 8-hour days\nLabor per hour: $43.18",
                          "Hours: 5.35\nCrew-days: 0.34\nCrew of 2, 8-hour days\nLabor per hour: $36.61",
                          "Hours: 4.46\nCrew-days: 0.28\nCrew of 2, 8-hour days\nLabor per hour: $35.58"}));
}

void TestJobHours::basicShowsNoHours() {
    // The edition is set before the data folder and the windows, so both are made as Basic.
    pSetEditionForTest(TEdition::Basic);
    TTestDataFolder folder;
    {
        auto company = fShowWindow<TfrmCompanyInfo>();
        // isVisibleTo asks about the group box within its own window, whichever page is showing.
        QVERIFY(!control<QGroupBox>(company.get(), "gbxCrew")->isVisibleTo(company.get()));
    }
    bool checked = false;
    onModal([&](QWidget* e) {
        // In Basic the sheet-hours group box does not exist at all. The job-hours label exists but
        // is hidden.
        QVERIFY(!e->findChild<QGroupBox*>(QStringLiteral("GroupBoxWorkSheetHours")));
        QVERIFY(!control<QLabel>(e, "lblJobHours")->isVisibleTo(e));
        checked = true;
    });
    pShowDocumentEditor(true);
    // checked shows that the editor opened and the callback ran.
    QVERIFY(checked);
}

void TestJobHours::workOrderPrintsTheHoursForTheCrew_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("option");
    QTest::addColumn<QStringList>("hourLines");
    // Worked out by hand in workedJobOfThreeRooms.
    QTest::newRow("work order")
        << kWorkOrder << true
        << QStringList{"Hours : 9.37", "Hours : 5.35", "Hours : 4.46",
                       "Job Hours : 19.18, 1.20 crew-days for a crew of 2 working 8-hour days"};
    QTest::newRow("option off") << kWorkOrder << false << QStringList{};
    QTest::newRow("the customer's estimate") << kEstimate << true << QStringList{};
    QTest::newRow("the customer's invoice") << kInvoice << true << QStringList{};
}

void TestJobHours::workOrderPrintsTheHoursForTheCrew() {
    TTestDataFolder folder;
    pLoadCompanyData();
    pStartDocument(FETCH(QString, kind));
    lstvwInvoiceData = threeRooms();
    // The print option is set after the document starts and before the pages are made.
    gCrewSettings.printHoursOnWorkOrder = FETCH(bool, option);
    // The window kind is set before the totals and the pages are made for it.
    gCurrentWindowKind = wkDocument;
    pCalculateTotals();
    const TReportPages pages = modPrintData().fPrintPages({wkDocument});
    QStringList hourLines;
    for (const TReportPage& page : pages.pages)
        for (const TPagePrimitive& p : page.primitives)
            if (p.kind == TPrimitiveKind::Text && p.text.contains(QLatin1String("Hours :")))
                hourLines << p.text.trimmed();
    QCOMPARE(hourLines, FETCH(QStringList, hourLines));
}

void TestJobHours::largestHoursPrintInsideTheirBoxes() {
    TTestDataFolder folder;
    pLoadCompanyData();
    pStartDocument(kWorkOrder);
    // Names of the most letters the editor takes, the widest letters, and every sheet at its limits at
    // the least rates: the largest hours a work order can print.
    lstvwInvoiceData.clear();
    // The names are 20 'W's each. Position 0 alternates between 0 and 1 across the sheets, the
    // value the exterior row of sheetHours sets to 1.
    for (int i = 0; i < 3; ++i)
        lstvwInvoiceData << fSheetFromTexts(QString(20, QLatin1Char('W')), {QStringLiteral("0=%1").arg(i % 2),
                                                                            "4=1000",
                                                                            "5=1000",
                                                                            "6=500",
                                                                            "2=10",
                                                                            "3=10",
                                                                            "7=25",
                                                                            "8=2",
                                                                            "9=-1",
                                                                            "10=-1",
                                                                            "11=-1",
                                                                            "12=-1",
                                                                            "13=200",
                                                                            "14=200",
                                                                            "15=200",
                                                                            "16=200",
                                                                            "17=-1",
                                                                            "18=-1",
                                                                            "19=-1",
                                                                            "20=-1"});
    // Rate items run from 1 to kRateItemCount, so index 0 is left as it is.
    for (int item = 1; item <= kRateItemCount; ++item)
        gProductionRates[std::size_t(item)] = kRateLeast;
    // A crew of 1 working 1-hour days makes the crew-days as large as the hours allow, and the
    // option is on so the hours print.
    gCrewSettings = {1, 1, true};
    gCurrentWindowKind = wkDocument;
    pCalculateTotals();
    const TReportPages pages = modPrintData().fPrintPages({wkDocument});
    pSaveForLooking(pages, QStringLiteral("production-rates-largest-hours"));
    int hourLines = 0;
    for (const TReportPage& page : pages.pages)
        for (const TPagePrimitive& p : page.primitives) {
            if (p.kind != TPrimitiveKind::Text || !p.text.contains(QLatin1String("Hours :")))
                continue;
            ++hourLines;
            // A line ending in an ellipsis was cut short to fit.
            QVERIFY2(!p.text.endsWith(QChar(0x2026)), qPrintable(p.text));
            // The small tolerance allows for rounding error in the measured width.
            QVERIFY2(fReportTextWidth(p.font, p.text) <= p.rect.width() + 1e-6, qPrintable(p.text));
        }
    // Three sheet lines and one job line are expected.
    QCOMPARE(hourLines, 4);
}

PAINTER_TEST_MAIN(TestJobHours)
#include "tst_job_hours.moc"
