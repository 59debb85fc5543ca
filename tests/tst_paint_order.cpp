// The paint order: quantities per work sheet and for the job, worked by hand; its settings, their
// upgrade and the company window's refusal of 0; the editor, the order window, its print and CSV.
#include "TestSupport.h"
#include "tst_documents_support.h"
#include "tst_editor_support.h"
#include "tst_print_support.h"
#include "unitAppInfo.h"
#include "unitCompanyData.h"
#include "unitFileDialog.h"
#include "unitModPrintData.h"
#include "unitNotices.h"
#include "unitPaintOrder.h"
#include "unitSchemaVersion.h"
#include "unitShowForms.h"
#include "unitShowMessageBox.h"
#include "unitStartUp.h"
#include "unitVariables.h"
#include "unitfrmCompanyInfo.h"
#include "unitfrmInvoicePainterStandard.h"
#include "unitfrmPaintOrder.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTreeWidget>

namespace {
// The order as "Product=order" pairs, in the order's rows.
QString orderText(const QList<TrecPaintOrderRow>& rows) {
    // Builds the pipe-joined text that the QCOMPARE calls match, one "name=orderText" item per row
    // in the order fPaintOrder returned. An empty order gives an empty string, which is what the
    // "nothing to order" row expects.
    QStringList out;
    for (const TrecPaintOrderRow& row : rows)
        out << row.name + QLatin1Char('=') + row.orderText;
    return out.join(QLatin1Char('|'));
}

// Settings changed from the defaults by "setting=value" texts.
TrecPaintOrderSettings settingsWith(const QStringList& changes) {
    // Starts from the defaults, so the test rows name only the settings they change. Each text is
    // split at its first '=': the left part becomes the setting index and the right part its
    // value. If an index repeats, the later text wins.
    TrecPaintOrderSettings settings = fDefaultPaintOrderSettings();
    for (const QString& change : changes)
        settings[change.section(QLatin1Char('='), 0, 0).toInt()] =
            change.section(QLatin1Char('='), 1).toInt();
    return settings;
}

// The bedroom: interior walls and ceiling, 12 x 10 x 8, 2 coats, 1 trim coat, spot prime.
TrecWorkSheet spotPrimedBedroom() {
    // Takes the bedroom sheet and overwrites two fields. With this sheet the expected lines
    // include an interior primer line at 20 % of the surface.
    TrecWorkSheet sheet = fBedroom();
    sheet[wsWash] = QStringLiteral("0");
    sheet[wsPrime] = QStringLiteral("1");
    return sheet;
}

// Gathers the text of every Text primitive on every page, in page order, and skips all other
// kinds. The callers only test membership with contains(), so the order does not matter.
QStringList printedTexts(const TReportPages& pages) {
    QStringList texts;
    for (const TReportPage& page : pages.pages)
        for (const TPagePrimitive& primitive : page.primitives)
            if (primitive.kind == TPrimitiveKind::Text)
                texts << primitive.text;
    return texts;
}

// Joins column c of the top-level items only, so any child rows would be left out. Callers split
// the result at '|' or compare it to a joined string.
QString column(QTreeWidget* list, int c) {
    QStringList out;
    for (int r = 0; r < list->topLevelItemCount(); ++r)
        out << list->topLevelItem(r)->text(c);
    return out.join(QLatin1Char('|'));
}
} // namespace

// QtTest runs initTestCase once and runs init and cleanup around every test slot. That way each
// test starts with no captured output and no queued message-box answers.
class TestPaintOrder : public QObject {
    Q_OBJECT
private slots:
    // The output capture is installed once for the run. Later only its contents are cleared.
    void initTestCase() { mOutputs.install(); }
    void init() {
        // Empties whatever an earlier test printed, so mOutputs.printed.size() counts only this
        // test's prints.
        mOutputs.reset();
        MessageBoxSeam::enable();
        MessageBoxSeam::clear();
    }
    // Fails the test if an answer it queued was never used. It also resets the edition, because
    // basicOffersNoPaintOrder switches to Basic and later tests expect the default edition.
    void cleanup() {
        pCheckNoAnswersLeft();
        pResetTestEdition();
    }

    void workedExampleOfTheBedroom();
    void sheetQuantities_data();
    void sheetQuantities();
    void jobOrderRoundsUpOnce_data();
    void jobOrderRoundsUpOnce();
    void gallonsAndQuarts_data();
    void gallonsAndQuarts();
    void zeroCoverageIsRefused();
    void csvOfTheOrder();
    void olderFilesGetTheSettingsAtTheirDefaults();
    void storedSettingsOutOfLimitsAreReadAtTheirDefaults_data();
    void storedSettingsOutOfLimitsAreReadAtTheirDefaults();

    void editorShowsTheSheetAndTheOrder();
    void companyWindowRefusesZeroAndSavesTheSettings();
    void basicOffersNoPaintOrder();
    void longestFiguresPrintInsideTheirBoxes();

private:
    // Receives the report pages that windows print. The editor test reads the first captured print
    // from it.
    TWindowOutputs mOutputs;
};

void TestPaintOrder::workedExampleOfTheBedroom() {
    // Walls 2 x (12 + 10) x 8 = 352 sq ft, ceiling 12 x 10 = 120, trim 44 running ft, all by hand:
    //   wall paint   2 coats x 352 / 350           = 2.0114 gal; +10 % = 2.2126 gal = 8.85 qt -> 2 gal 1 qt
    //   ceiling      2 coats x 120 / 350           = 0.6857 gal; +10 % = 0.7543 gal = 3.02 qt -> 1 gal
    //   trim         1 coat  x  44 / 400           = 0.1100 gal; +10 % = 0.1210 gal = 0.48 qt -> 1 qt
    //   primer       20 % of 472 = 94.4 sq ft / 250 = 0.3776 gal; +10 % = 0.4154 gal = 1.66 qt -> 2 qt
    const TrecPaintOrderSettings defaults = fDefaultPaintOrderSettings();
    // Each sheet line gives the product's need before waste, to two decimals. For the wall paint
    // that is 2 x 352 / 350 = 2.0114, shown as "2.01 gal".
    QCOMPARE(fWorkSheetPaintLines(spotPrimedBedroom(), defaults),
             QStringList({"Interior wall paint: 2.01 gal", "Ceiling paint: 0.69 gal",
                          "Interior trim paint: 0.11 gal", "Interior primer: 0.38 gal"}));
    // The job order adds the waste and rounds up to whole containers. The rows come out in the
    // fixed product order shown.
    const QList<TrecPaintOrderRow> order = fPaintOrder({spotPrimedBedroom()}, defaults);
    QCOMPARE(orderText(order), QStringLiteral("Interior wall paint=2 gal 1 qt|Ceiling paint=1 gal|"
                                              "Interior trim paint=1 qt|Interior primer=2 qt"));
    QStringList withWaste;
    QStringList coverage;
    for (const TrecPaintOrderRow& row : order) {
        withWaste << row.withWasteText;
        coverage << row.coverageText;
    }
    // The with-waste figures are the need times 1.10 at the default 10 % waste. For example,
    // 0.3776 x 1.1 = 0.4154, which prints as "0.42 gal".
    QCOMPARE(withWaste, QStringList({"2.21 gal", "0.75 gal", "0.12 gal", "0.42 gal"}));
    QCOMPARE(coverage,
             QStringList({"350 sq ft per gal", "350 sq ft per gal", "400 ft per gal", "250 sq ft per gal"}));
    // Order units are quarts. Wall paint comes to 8.85 qt, which rounds up to 9, and 9 quarts
    // print as "2 gal 1 qt".
    QCOMPARE(order.first().orderUnits, 9); // quarts
}

void TestPaintOrder::sheetQuantities_data() {
    // Each row gives the changes that build a sheet, plus the lines it must produce joined by '|'.
    // An empty string means the sheet contributes no paint lines.
    QTest::addColumn<QStringList>("sheet");
    QTest::addColumn<QString>("lines");
    // Position=value changes of a new sheet (interior, walls and ceiling, multiplier 1).
    QTest::newRow("exterior one wall, spot prime")
        << QStringList{"0=1", "1=3", "4=30", "6=10", "2=1", "8=1", "13=2"}
        << "Exterior paint: 1.00 gal|Exterior primer: 0.24 gal";
    // Fully primed sheets put primer on the whole surface, not the spot-prime share.
    QTest::newRow("exterior walls and soffit, primed")
        << QStringList{"0=1", "4=20", "5=10", "6=9", "2=2", "8=2"}
        << "Exterior paint: 4.93 gal|Exterior primer: 2.96 gal";
    QTest::newRow("floor takes floor paint, trim the running feet")
        << QStringList{"1=4", "4=12", "5=10", "2=2", "3=1"}
        << "Interior trim paint: 0.11 gal|Floor paint: 0.80 gal";
    QTest::newRow("one wall") << QStringList{"1=3", "4=15", "6=8", "2=1"} << "Interior wall paint: 0.34 gal";
    QTest::newRow("ceiling three times")
        << QStringList{"1=2", "4=12", "5=10", "2=1", "7=3"} << "Ceiling paint: 1.03 gal";
    // 20 % of 3 x 120 sq ft = 72 sq ft of primer at 250 per gallon.
    QTest::newRow("ceiling three times, spot primed")
        << QStringList{"1=2", "4=12", "5=10", "2=1", "7=3", "8=1"}
        << "Ceiling paint: 1.03 gal|Interior primer: 0.29 gal";
    // Wallpaper and border are given in rolls and spools rather than gallons, with two decimals
    // like the paint.
    QTest::newRow("wallpaper and border") << QStringList{"1=1", "4=12", "5=10", "6=8", "17=-1", "19=-1"}
                                          << "Wallpaper: 14.08 rolls|Wallpaper border: 2.93 spools";
    // The same wallpaper changes yield nothing once the sheet is marked exterior.
    QTest::newRow("exterior sheet from elsewhere with wallpaper")
        << QStringList{"0=1", "1=1", "4=12", "5=10", "6=8", "17=-1", "19=-1"} << "";
    // Sheets with only other fields set produce no lines either; this and the next rows cover
    // them.
    QTest::newRow("removing wallpaper buys nothing")
        << QStringList{"1=1", "4=12", "5=10", "6=8", "18=-1", "20=-1"} << "";
    QTest::newRow("no dimensions") << QStringList{"2=2", "3=1", "8=1", "17=-1", "19=-1"} << "";
    QTest::newRow("doors only") << QStringList{"13=3", "14=2", "15=4"} << "";
    QTest::newRow("no area chosen") << QStringList{"1=-1", "4=12", "5=10", "6=8", "2=2"} << "";
}

void TestPaintOrder::sheetQuantities() {
    QFETCH(QStringList, sheet);
    // The sheet is named "Area", and the default settings apply to every row.
    QCOMPARE(
        fWorkSheetPaintLines(fSheetFromTexts(QStringLiteral("Area"), sheet), fDefaultPaintOrderSettings())
            .join(QLatin1Char('|')),
        FETCH(QString, lines));
}

void TestPaintOrder::jobOrderRoundsUpOnce_data() {
    // Each row lists the sheets of one job, the setting changes given to settingsWith, and the
    // expected pipe-joined order.
    QTest::addColumn<QList<TrecWorkSheet>>("sheets");
    QTest::addColumn<QStringList>("settings");
    QTest::addColumn<QString>("order");
    const TrecWorkSheet smallWall =
        fSheetFromTexts(QStringLiteral("Wall"), {"1=3", "4=5", "6=7", "2=1"}); // 35 sq ft, 0.1 gal
    QTest::newRow("sheets are summed before rounding")
        << QList<TrecWorkSheet>{smallWall, smallWall} << QStringList{} << "Interior wall paint=1 qt";
    // 280 sq ft + 25 % = 350 sq ft: exactly one gallon, not one gallon and a quart.
    QTest::newRow("an even gallon stays even")
        << QList<TrecWorkSheet>{fSheetFromTexts(QStringLiteral("Ceiling"), {"1=2", "4=14", "5=20", "2=1"})}
        << QStringList{QStringLiteral("%1=25").arg(psWastePercent)} << "Ceiling paint=1 gal";
    // With waste set to 0, this ceiling's need still lands on a whole gallon with no extra quart.
    QTest::newRow("no waste") << QList<TrecWorkSheet>{fSheetFromTexts(QStringLiteral("Ceiling"),
                                                                      {"1=2", "4=14", "5=25", "2=1"})}
                              << QStringList{QStringLiteral("%1=0").arg(psWastePercent)}
                              << "Ceiling paint=1 gal";
    // 250 sq ft of paper and no waste / 25 = 10 rolls exactly; 15 ft of border on one 15 ft spool.
    QTest::newRow("whole rolls and spools")
        << QList<TrecWorkSheet>{fSheetFromTexts(QStringLiteral("Paper"), {"1=3", "4=25", "6=10", "17=-1"}),
                                fSheetFromTexts(QStringLiteral("Border"), {"1=3", "4=15", "6=1", "19=-1"})}
        << QStringList{QStringLiteral("%1=0").arg(psWastePercent),
                       QStringLiteral("%1=25").arg(psWallpaperRoll)}
        << "Wallpaper=10 rolls|Wallpaper border=1 spool";
    // Interior rows come first and exterior rows follow. The bedroom's figures match the worked
    // example, so adding the outside wall leaves them unchanged.
    QTest::newRow("inside and out")
        << QList<TrecWorkSheet>{spotPrimedBedroom(), fOutsideWall()} << QStringList{}
        << "Interior wall paint=2 gal 1 qt|Ceiling paint=1 gal|Interior trim paint=1 qt|Interior primer=2 qt|"
           "Exterior paint=1 gal 1 qt|Exterior primer=2 qt";
    // Setting the spot-prime percentage to 100 makes primer cover the whole 472 sq ft. The
    // ceiling's 240 / 350 = 0.686 gal, or 2.74 qt, rounds up to 3 qt.
    QTest::newRow("settings of the contractor")
        << QList<TrecWorkSheet>{spotPrimedBedroom()}
        << QStringList{QStringLiteral("%1=400").arg(psWallCoverage),
                       QStringLiteral("%1=100").arg(psSpotPrimePercent),
                       QStringLiteral("%1=0").arg(psWastePercent)}
        // 704 / 400 = 1.76 gal = 7.04 qt; 472 / 250 = 1.888 gal = 7.55 qt
        << "Interior wall paint=2 gal|Ceiling paint=3 qt|Interior trim paint=1 qt|Interior primer=2 gal";
    // A sheet with only this change needs no product, so the order has no rows.
    QTest::newRow("nothing to order")
        << QList<TrecWorkSheet>{fSheetFromTexts(QStringLiteral("Doors"), {"13=2"})} << QStringList{} << "";
}

void TestPaintOrder::jobOrderRoundsUpOnce() {
    QFETCH(QList<TrecWorkSheet>, sheets);
    QFETCH(QStringList, settings);
    QCOMPARE(orderText(fPaintOrder(sheets, settingsWith(settings))), FETCH(QString, order));
}

void TestPaintOrder::gallonsAndQuarts_data() {
    // The input is a count of quarts. Four quarts make one gallon, and the remainder is shown in
    // quarts.
    QTest::addColumn<qint64>("quarts");
    QTest::addColumn<QString>("text");
    QTest::newRow("one quart") << qint64(1) << "1 qt";
    QTest::newRow("three quarts") << qint64(3) << "3 qt";
    QTest::newRow("a gallon") << qint64(4) << "1 gal";
    QTest::newRow("gallons and a quart") << qint64(13) << "3 gal 1 qt";
    // 4002 quarts are 1000 gallons and 2 quarts. The gallon figure gets a thousands separator.
    QTest::newRow("many gallons") << qint64(4002) << "1,000 gal 2 qt";
}

void TestPaintOrder::gallonsAndQuarts() {
    QFETCH(qint64, quarts);
    QCOMPARE(fGallonsAndQuarts(quarts), FETCH(QString, text));
}

void TestPaintOrder::zeroCoverageIsRefused() {
    TTestDataFolder folder;
    // The other settings stay at their defaults, so only the ceiling coverage is out of range.
    TrecPaintOrderSettings zero = fDefaultPaintOrderSettings();
    zero[psCeilingCoverage] = 0;
    // The check returns the index of the offending setting; the load test expects -1 when every
    // setting is in range. Here it names the ceiling coverage.
    QCOMPARE(fPaintSettingOutOfRange(zero), int(psCeilingCoverage));
    // No division by zero: the order says which setting is wrong.
    try {
        // The order is computed before any division, and it throws EConvertError whose message
        // names the product, here "Ceiling paint".
        fPaintOrder({spotPrimedBedroom()}, zero);
        QFAIL("a coverage of 0 was taken");
    } catch (const EConvertError& error) {
        QVERIFY2(error.message().contains(QLatin1String("Ceiling paint")), qPrintable(error.message()));
    }
    // Nor is it stored, and nothing else of the save is either.
    const QString before = TTestDataFolder::dumpDatabase();
    TrecCompanySettings settings = fLoadCompanySettings();
    settings.company.gCompName = QStringLiteral("Changed");
    settings.paintOrder = zero;
    QVERIFY_THROWS_EXCEPTION(EConvertError, pSaveCompanySettings(settings));
    QCOMPARE(TTestDataFolder::dumpDatabase(), before);
    // A refused save also leaves the in-memory settings at their defaults.
    QCOMPARE(gPaintOrderSettings, fDefaultPaintOrderSettings());
}

void TestPaintOrder::csvOfTheOrder() {
    // The CSV has a header row and CRLF line ends. "Order Quantity" is the order in gallons, that
    // is quarts / 4: 9 qt gives 2.25 and 1 qt gives 0.25. The other figures repeat the worked
    // example.
    QCOMPARE(fPaintOrderCsv(fPaintOrder({spotPrimedBedroom(), fOutsideWall()}, fDefaultPaintOrderSettings())),
             QByteArray("Product,Coverage,Needed,With Waste,Unit,Order,Order Quantity\r\n"
                        "Interior wall paint,350 sq ft per gal,2.01,2.21,gal,2 gal 1 qt,2.25\r\n"
                        "Ceiling paint,350 sq ft per gal,0.69,0.75,gal,1 gal,1.00\r\n"
                        "Interior trim paint,400 ft per gal,0.11,0.12,gal,1 qt,0.25\r\n"
                        "Interior primer,250 sq ft per gal,0.38,0.42,gal,2 qt,0.50\r\n"
                        "Exterior paint,300 sq ft per gal,1.00,1.10,gal,1 gal 1 qt,1.25\r\n"
                        "Exterior primer,250 sq ft per gal,0.24,0.26,gal,2 qt,0.50\r\n"));
}

void TestPaintOrder::olderFilesGetTheSettingsAtTheirDefaults() {
    TTestDataFolder folder;
    // Drops the settings table and sets the schema version back, so the folder looks like a file
    // written before the paint settings existed.
    const auto olderFile = [](int version) {
        TTestDataFolder::exec(QStringLiteral("DROP TABLE tblPaintOrderSettings"));
        TTestDataFolder::setSchemaVersion(version);
    };
    // Reads the wall coverage of the single settings row. After an upgrade it must hold the
    // default, 350.
    const auto storedWall = [] {
        return TTestDataFolder::scalar(QStringLiteral(
            "SELECT intWallCoverage FROM tblPaintOrderSettings WHERE intPaintOrderSettingsID = 1"));
    };
    // The file of the version before: accepted at start and carried forward.
    olderFile(3);
    // The global is spoiled on purpose, so the check below shows that start-up reloaded the
    // settings from the file.
    gPaintOrderSettings[psWallCoverage] = 1;
    pStartUp();
    // A file one version behind is upgraded to the current schema version.
    QCOMPARE(TTestDataFolder::schemaVersion(), fSchemaVersion());
    QCOMPARE(storedWall(), QStringLiteral("350"));
    QCOMPARE(gPaintOrderSettings, fDefaultPaintOrderSettings());

    // A file whose document numbers hold the upgrade back still gets the settings the program reads.
    olderFile(2);
    // With the unique index dropped, an estimate and an invoice can share the number 504. Start-up
    // then reports the clash instead of upgrading.
    TTestDataFolder::exec(QStringLiteral("DROP INDEX idxInvHeaderNumber"));
    TTestDataFolder::exec(
        QStringLiteral("INSERT INTO tblInvHeader (strInvName, intInvNumber) VALUES ('Estimate', 504)"));
    TTestDataFolder::exec(
        QStringLiteral("INSERT INTO tblInvHeader (strInvName, intInvNumber) VALUES ('Invoice', 504)"));
    QStringList notices;
    // The handler collects the notices so the test can count them. It is cleared again after the
    // two starts.
    pSetNoticeHandler([&notices](const QString& notice) { notices << notice; });
    pStartUp();
    pStartUp(); // and the next start takes the file as it is
    pSetNoticeHandler({});
    // Two starts give two notices, and the first one names the shared number 504.
    QCOMPARE(notices.size(), 2);
    QVERIFY(notices.first().contains(QLatin1String("under the number 504")));
    // The schema version stays at 2, but the settings table is still recreated with its defaults,
    // so the program has settings to read.
    QCOMPARE(TTestDataFolder::schemaVersion(), 2);
    QCOMPARE(storedWall(), QStringLiteral("350"));
}

void TestPaintOrder::storedSettingsOutOfLimitsAreReadAtTheirDefaults_data() {
    // Each row names a setting, the value stored in the file, and the value expected after
    // loading. Values outside a setting's limits fall back to its default; values within them are
    // kept.
    QTest::addColumn<int>("setting");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("read");
    QTest::newRow("coverage of 0") << int(psCeilingCoverage) << 0 << 350;
    QTest::newRow("negative waste") << int(psWastePercent) << -5 << 10;
    QTest::newRow("above the most") << int(psBorderSpool) << 501 << 15;
    // The limits differ from setting to setting. The trim coverage keeps 5000, while a border
    // spool of 501 is refused.
    QTest::newRow("at the most") << int(psTrimCoverage) << 5000 << 5000;
    // Zero is allowed for the waste percentage, although it is refused for a coverage.
    QTest::newRow("no waste") << int(psWastePercent) << 0 << 0;
}

void TestPaintOrder::storedSettingsOutOfLimitsAreReadAtTheirDefaults() {
    // A file edited elsewhere: the quantities never divide by its values, and the company window
    // shows values it can save.
    TTestDataFolder folder;
    QFETCH(int, setting);
    // Every row of the table is updated. The wall coverage is set to 400 as well, so the test can
    // show that only the out-of-range column falls back.
    TTestDataFolder::exec(QStringLiteral("UPDATE tblPaintOrderSettings SET intWallCoverage = 400, %1 = %2")
                              .arg(QLatin1String(fPaintSettingInfo(setting).column))
                              .arg(FETCH(int, stored)));
    pLoadCompanyData();
    QCOMPARE(gPaintOrderSettings[setting], FETCH(int, read));
    QCOMPARE(gPaintOrderSettings[psWallCoverage], 400);
    // After loading, no setting is out of range. This means the company window can save what it
    // shows.
    QCOMPARE(fPaintSettingOutOfRange(gPaintOrderSettings), -1);
    // Restores the global, which pLoadCompanyData changed, before the next data row runs.
    gPaintOrderSettings = fDefaultPaintOrderSettings();
}

void TestPaintOrder::editorShowsTheSheetAndTheOrder() {
    TTestDataFolder folder;
    const QString csvPath = folder.root() + QStringLiteral("/order.csv");
    QStringList orderColumn;
    QStringList printed;
    QString printedReport;
    // The callback runs inside the modal document editor opened by pShowDocumentEditor below. The
    // lists and strings captured in it are checked after the editor closes.
    onModal([&](QWidget* e) {
        chooseCustomer(e, QStringLiteral("Blow"));
        auto* paintOrder = control<QAction>(e, "actPaintOrder");
        // The paint-order action stays disabled until the document has a work sheet.
        QVERIFY(!paintOrder->isEnabled()); // no sheet yet
        press(e, "btnAddWorkSheet");
        fillBedroom(e);
        // Spot prime, chosen from the keyboard.
        auto* prime = control<QComboBox>(e, "cmbxPrime");
        prime->setFocus();
        // One Down key moves the combo box to index 1. The sheet's paint text then gains the
        // primer line.
        QTest::keyClick(prime, Qt::Key_Down);
        QCOMPARE(prime->currentIndex(), 1);
        QCOMPARE(control<QPlainTextEdit>(e, "txtWorkSheetPaint")->toPlainText(),
                 QStringLiteral("Interior wall paint: 2.01 gal\nCeiling paint: 0.69 gal\n"
                                "Interior trim paint: 0.11 gal\nInterior primer: 0.38 gal"));
        pGrabForLooking(e, QStringLiteral("paint-order-work-sheet"));
        QVERIFY(paintOrder->isEnabled());

        // The save-file answer is queued before the export and is given without ".csv". The file
        // is later read back at csvPath, so the suffix is added for it.
        FileDialogSeam::queueAnswer({true, csvPath.chopped(4), {}}); // typed without its suffix
        // This handler runs when the order window opens, which happens when actPaintOrder is
        // clicked further down. Only the clicks inside it print and export.
        onModal([&](QWidget* w) {
            QCOMPARE(w->objectName(), QStringLiteral("TfrmPaintOrder"));
            auto* list = control<QTreeWidget>(w, "lstvwPaintOrder");
            // Column 4 holds the order text. It is saved here and compared after the editor
            // closes.
            orderColumn = column(list, 4).split(QLatin1Char('|'));
            QCOMPARE(column(list, 0), QStringLiteral("Interior wall paint|Ceiling paint|Interior trim paint|"
                                                     "Interior primer"));
            QCOMPARE(control<QLabel>(w, "lblPaintOrderDocument")->text(),
                     QStringLiteral("Estimate %1, dated %2")
                         .arg(gInvHeader.intInvNumber)
                         .arg(gInvHeader.strInvDate));
            QVERIFY(!control<QLabel>(w, "lblNothingToOrder")->isVisibleTo(w));
            // In this edition the print-preview command is hidden.
            QVERIFY(!control<QAction>(w, "actPrintPreview")->isVisible()); // a Pro command
            pGrabForLooking(w, QStringLiteral("paint-order-window"));
            click(w, "actPrint");
            // Printing goes to the capture, not to a printer. Exactly one print job must appear.
            QCOMPARE(mOutputs.printed.size(), 1);
            printed = printedTexts(mOutputs.printed.first());
            printedReport = mOutputs.printed.first().pages.first().report;
            pSaveForLooking(mOutputs.printed.first(), QStringLiteral("paint-order"));
            click(w, "actExportCSV");
        });
        // From the work sheet page too; keyboard users have Ctrl+Shift+O.
        QCOMPARE(paintOrder->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+O")));
        // The action belongs to the editor window itself, so its shortcut works from the work
        // sheet page.
        QVERIFY(e->actions().contains(paintOrder));
        click(e, "actPaintOrder");
        // After the order window closes, the current window kind is back to the document, so the
        // editor's own printing targets its document again.
        QCOMPARE(gCurrentWindowKind, int(wkDocument)); // the editor prints its document again
        control<QAction>(e, "actClose")->trigger();
        // Closing asks to save; the paint order itself changed nothing of the document.
    });
    // This answers No to the save question that closing the editor asks, so the document is not
    // saved. The answer must be queued before the editor opens.
    MessageBoxSeam::queueAnswer(QMessageBox::No);
    pShowDocumentEditor(true);
    QCOMPARE(orderColumn, QStringList({"2 gal 1 qt", "1 gal", "1 qt", "2 qt"}));
    QCOMPARE(printedReport, QStringLiteral("ReportPaintOrder"));
    // Each text must match the text of one printed primitive exactly: the title, the wall-paint
    // figures and the customer line.
    for (const char* text :
         {"Paint Order", "Interior wall paint", "350 sq ft per gal", "2.01 gal", "2.21 gal", "2 gal 1 qt",
          "Joe Blow, Joes Bar and Grill, 123 Joes Street, Joe City Joe State 12345"})
        QVERIFY2(printed.contains(QLatin1String(text)), text);
    QVERIFY(printed.contains(QLatin1String("Waste allowance 10 %. Spot prime covers 20 % of the surface.")));
    QVERIFY(printed.contains(QLatin1String("Doors, door and window frames, closets, removed wallpaper and "
                                           "extra charges are not included.")));
    // The export wrote the same header and rows as fPaintOrderCsv gives for the bedroom alone.
    QFile csv(csvPath);
    QVERIFY(csv.open(QIODevice::ReadOnly));
    QCOMPARE(csv.readAll(),
             QByteArray("Product,Coverage,Needed,With Waste,Unit,Order,Order Quantity\r\n"
                        "Interior wall paint,350 sq ft per gal,2.01,2.21,gal,2 gal 1 qt,2.25\r\n"
                        "Ceiling paint,350 sq ft per gal,0.69,0.75,gal,1 gal,1.00\r\n"
                        "Interior trim paint,400 ft per gal,0.11,0.12,gal,1 qt,0.25\r\n"
                        "Interior primer,250 sq ft per gal,0.38,0.42,gal,2 qt,0.50\r\n"));
    // The dialog's suggested path ends with a file name built from the estimate number.
    QVERIFY(FileDialogSeam::requests().last().directory.endsWith(
        QStringLiteral("Paint Order Estimate %1.csv").arg(gInvHeader.intInvNumber)));
}

void TestPaintOrder::companyWindowRefusesZeroAndSavesTheSettings() {
    TTestDataFolder folder;
    auto w = fShowWindow<TfrmCompanyInfo>();
    // This page holds the paint-order spin boxes; the visibility check below depends on it being
    // shown.
    click(w.get(), "actInvoiceDescriptionPage");
    auto* wall = control<QSpinBox>(w.get(), "spinEditWallCoverage");
    QVERIFY(wall->isVisible());
    QCOMPARE(wall->value(), 350);
    pGrabForLooking(w.get(), QStringLiteral("paint-order-settings"));
    // Selecting all before typing replaces the spin box's value rather than adding to it.
    const auto typeValue = [](QSpinBox* box, const QString& value) {
        box->setFocus();
        box->selectAll();
        typeText(box, value);
    };
    typeValue(wall, QStringLiteral("0"));
    // The spin box accepts 0 and Save stays enabled. The refusal therefore comes when saving, not
    // while typing.
    QVERIFY(w->findChild<QAction*>(QStringLiteral("actSave"))->isEnabled());
    click(w.get(), "actSave");
    QCOMPARE(MessageBoxSeam::shown(),
             QStringList{"Information: Please enter at least 1 sq ft per gal for Interior wall paint."});
    // After the message, focus returns to the spin box or one of its children, and the stored
    // value is still 350.
    QVERIFY(QApplication::focusWidget() == wall || wall->isAncestorOf(QApplication::focusWidget()));
    QCOMPARE(TTestDataFolder::scalar(QStringLiteral("SELECT intWallCoverage FROM tblPaintOrderSettings")),
             QStringLiteral("350"));

    typeValue(wall, QStringLiteral("400"));
    typeValue(control<QSpinBox>(w.get(), "spinEditWastePercent"), QStringLiteral("0"));
    click(w.get(), "actSave");
    // Both values are read in one query joined by '/'. This shows they were stored together.
    QCOMPARE(TTestDataFolder::scalar(QStringLiteral(
                 "SELECT intWallCoverage || '/' || intWastePercent FROM tblPaintOrderSettings")),
             QStringLiteral("400/0"));
    QCOMPARE(gPaintOrderSettings[psWallCoverage], 400);
    QCOMPARE(gPaintOrderSettings[psWastePercent], 0);
    // Every setting has its label for screen readers and the keyboard.
    for (QSpinBox* box : control<QGroupBox>(w.get(), "gbxPaintOrder")->findChildren<QSpinBox*>()) {
        bool labelled = false;
        for (QLabel* label : w->findChildren<QLabel*>())
            labelled = labelled || label->buddy() == box;
        QVERIFY2(labelled, qPrintable(box->objectName()));
    }
}

void TestPaintOrder::basicOffersNoPaintOrder() {
    // The edition is set before the data folder and windows are created. cleanup sets it back.
    pSetEditionForTest(TEdition::Basic);
    TTestDataFolder folder;
    {
        // The company window is destroyed at the end of this block, before the editor opens.
        auto company = fShowWindow<TfrmCompanyInfo>();
        QVERIFY(!control<QGroupBox>(company.get(), "gbxPaintOrder")->isVisibleTo(company.get()));
    }
    bool checked = false;
    onModal([&](QWidget* e) {
        QVERIFY(!control<QAction>(e, "actPaintOrder")->isVisible());
        QVERIFY(!e->findChild<QGroupBox*>(QStringLiteral("GroupBoxPaintNeeded")));
        // The flag shows the callback ran at all. Otherwise the checks inside it could have been
        // skipped without failing.
        checked = true;
    });
    pShowDocumentEditor(true);
    QVERIFY(checked);
    // Nor does the registry print one.
    QVERIFY(modPrintData().fPrintPages({wkPaintOrder}).pages.isEmpty());
}

void TestPaintOrder::longestFiguresPrintInsideTheirBoxes() {
    TTestDataFolder folder;
    // The largest job the editor accepts: every sheet at its limits, in and out, with the longest names.
    pStartDocument(QStringLiteral("Change Order"));
    // The largest int is used as the number, so the document's title text is as long as it can be.
    gInvHeader.intInvNumber = 2147483647;
    gInvHeader.strCustFullName = QString(45, QLatin1Char('W'));
    gInvHeader.strCustCmpnyName = QString(45, QLatin1Char('W'));
    gInvHeader.strCustAddress = QString(45, QLatin1Char('W'));
    gInvHeader.strCustCtyStZp = QString(77, QLatin1Char('W'));
    lstvwInvoiceData.clear();
    // The loop makes 140 sheets, and half of the area sheets are exterior. Together they use every
    // product, so each figure column should have kPaintProductCount lines.
    for (int i = 0; i < 70; ++i) {
        const bool outside = i % 2;
        lstvwInvoiceData << fSheetFromTexts(QStringLiteral("Area %1").arg(i),
                                            {QStringLiteral("0=%1").arg(outside ? 1 : 0), "4=1000", "5=1000",
                                             "6=500", "2=10", "3=10", "7=25", "8=2", "17=-1", "19=-1"});
        lstvwInvoiceData << fSheetFromTexts(QStringLiteral("Floor %1").arg(i),
                                            {"1=4", "4=1000", "5=1000", "2=10", "7=25", "8=1"});
    }
    // Each setting is set to its own least value, the smallest coverages and sizes, and waste is
    // set to 100 %. This gives the largest quantities the order can print.
    TrecPaintOrderSettings least;
    for (int s = 0; s < kPaintSettingCount; ++s)
        least[s] = fPaintSettingInfo(s).least;
    least[psWastePercent] = 100;
    gPaintOrderSettings = least;
    const TReportPages pages = modPrintData().fPrintPages({wkPaintOrder});
    // The defaults are restored right after printing and before any check. A failing QVERIFY
    // returns early and would otherwise leave the global changed.
    gPaintOrderSettings = fDefaultPaintOrderSettings();
    pSaveForLooking(pages, QStringLiteral("paint-order-longest"));
    QCOMPARE(pages.pages.size(), 1);
    QHash<QString, int> lines;
    QString customer;
    for (const TPagePrimitive& p : pages.pages.first().primitives) {
        // Empty texts and other primitive kinds are skipped, so only printed words are counted.
        if (p.kind != TPrimitiveKind::Text || p.text.isEmpty())
            continue;
        ++lines[p.name];
        if (p.name == QLatin1String("DataTextPaintOrderCustomer")) {
            customer += p.text;
            // The customer may span several primitives, but each must end by 1.35 so it stays
            // above the column headings. The 1e-6 allows for floating rounding.
            QVERIFY2(p.rect.bottom() <= 1.35 + 1e-6, "the customer runs into the headings");
        }
        // Only the customer field may end with an ellipsis; every other field must print its
        // figure whole.
        QVERIFY2(!p.text.endsWith(QChar(0x2026)) || p.name == QLatin1String("DataTextPaintOrderCustomer"),
                 qPrintable(p.name + QStringLiteral(": ") + p.text));
        // The measured text width must fit its box, and every box must lie between 0.3 and 8.2
        // across.
        QVERIFY2(fReportTextWidth(p.font, p.text) <= p.rect.width() + 1e-6,
                 qPrintable(p.name + QStringLiteral(": ") + p.text));
        QVERIFY2(p.rect.left() >= 0.3 - 1e-6 && p.rect.right() <= 8.2 + 1e-6, qPrintable(p.name));
    }
    // The longest name and address a customer can have print whole, above the headings.
    QCOMPARE(customer.remove(QLatin1Char(' ')), fPaintOrderCustomerLine(gInvHeader).remove(QLatin1Char(' ')));
    // One line for each figure of each product: none wraps.
    for (const char* field : {"rvstrProduct", "rvstrCoverage", "rvstrNeeded", "rvstrWithWaste", "rvstrOrder"})
        QCOMPARE(lines.value(QLatin1String(field)), kPaintProductCount);
}

// This supplies the program's main, which runs the TestPaintOrder slots.
PAINTER_TEST_MAIN(TestPaintOrder)
#include "tst_paint_order.moc"
