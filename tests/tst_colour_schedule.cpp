// The colour schedule of the work sheets: kept with the document through saves, loads, removals,
// conversions and deletes, never touching a figure, whole or not at all when a write fails, carried
// forward into older files, and entered through the editor's Colours page.
#include "TestSupport.h"
#include "tst_documents_support.h"
#include "tst_editor_support.h"
#include "tst_print_support.h"
#include "unitClock.h"
#include "unitColourSchedule.h"
#include "unitModPrintData.h"
#include "unitPrinterDevice.h"
#include "unitSchemaVersion.h"
#include "unitShowForms.h"
#include "unitShowMessageBox.h"
#include "unitStartUp.h"
#include "unitTaxAndTotals.h"
#include "unitfrmCustomer.h"
#include "unitfrmInvoicePainterStandard.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QProcess>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

namespace {
// Builds a colour entry by brace initialisation, so the argument order has to match the member
// order of TrecColourEntry: brand, product, colour name, code, sheen. The field array in
// aTextOverItsLimitStoresNothing relies on that same order.
TrecColourEntry entry(const QString& brand, const QString& product, const QString& name, const QString& code,
                      const QString& sheen) {
    return {brand, product, name, code, sheen};
}

// The Bedroom's walls and trim, and the Outside wall's doors.
TSheetColours bedroomColours() {
    // Only the walls and the trim are set here. The other surfaces stay default-constructed, which
    // is how the tests tell a surface with no colour. The stored rows show walls as surface 0 and
    // trim as surface 2.
    TSheetColours colours;
    colours[csfWalls] =
        entry(QStringLiteral("Northfield"), QStringLiteral("Regal Select Interior"),
              QStringLiteral("Navajo White"), QStringLiteral("NF-947"), QStringLiteral("Eggshell"));
    colours[csfTrim] =
        entry(QStringLiteral("Northfield"), QStringLiteral("Advance Trim"), QStringLiteral("Chantilly Lace"),
              QStringLiteral("NF-2121-70"), QStringLiteral("Semi-Gloss"));
    return colours;
}

TSheetColours outsideColours() {
    // Sets the doors only, stored as surface 3. The brand holds a double quote and the product an
    // ampersand, and the printing tests expect both to come out verbatim.
    TSheetColours colours;
    colours[csfDoors] =
        entry(QStringLiteral("Harbor \"Coat\""), QStringLiteral("Door & Trim"),
              QStringLiteral("Tricorn Black"), QStringLiteral("HC-6258"), QStringLiteral("Gloss"));
    return colours;
}

QString storedColours() {
    // Lists every stored colour row as "number/sheet/surface/colour name", joined with commas and
    // ordered by document, sheet and surface, for example "500/0/0/Navajo White,500/0/2/Chantilly
    // Lace". Only the colour name column is read, so a change to brand, product, code or sheen
    // alone does not show in this text.
    return TTestDataFolder::rowsText(
        QStringLiteral(
            "SELECT intInvNumber, intSheetIndex, intSurface, strColourName FROM tblColourSchedule ORDER BY "
            "intInvNumber, intSheetIndex, intSurface"),
        QStringLiteral("%1/%2/%3/%4"));
}

// The version of a file written before the colour schedule came.
int versionBeforeColours() {
    // Walks the upgrade steps in order, tracking the version each step leaves, and returns the
    // version in force just before the first step that adds tblColourSchedule. With steps to 2 and
    // then to 3, where the step to 3 adds the table, it returns 2. It returns 1 if the first step
    // adds the table, and the last step's version if no step does.
    int before = 1;
    for (const TrecUpgradeStep& step : fUpgradeSteps()) {
        if (step.newTables.contains(QStringLiteral("tblColourSchedule")))
            return before;
        before = step.toVersion;
    }
    return before;
}
} // namespace

// A Qt Test class: each private slot is one test. A slot ending in _data supplies the rows that
// its namesake runs once each. init and cleanup run around every test, so each test starts on a
// fresh data folder.
class TestColourSchedule : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void keptWithItsSheets();
    void removingASheetTakesItsColoursOnly();
    void conversionsAndDeleteCarryTheColours();
    void nothingOfItChangesAFigure_data();
    void nothingOfItChangesAFigure();
    void aFaultAtAnyWriteLosesNothing_data();
    void aFaultAtAnyWriteLosesNothing();
    void aTextOverItsLimitStoresNothing_data();
    void aTextOverItsLimitStoresNothing();
    void anOlderFileKeepsEveryFigure();
    void printedOnWorkOrdersWhenAsked_data();
    void printedOnWorkOrdersWhenAsked();
    void enteredThroughTheEditor();
    void removingASheetInTheEditorKeepsTheOthersColours();
    void theCustomersColoursFromEveryJob();
    void theCustomersPageKeepsEveryFieldInItsColumn();
    void enteredPrintedAndFoundYearsLater();

private:
    // An estimate of Jane Doe, 3/15/2011: Bedroom, Outside wall, Bedroom again, with colours on the
    // first two sheets.
    void saveEstimate();
    // Created in init and released in cleanup. Resetting the pointer destroys the folder, so no
    // document or table change carries from one test into the next.
    std::unique_ptr<TTestDataFolder> mFolder;
};

void TestColourSchedule::init() {
    // The previous test's folder was already released in cleanup, so every test opens on an empty
    // set of documents. That is why the first document saved gets number 500.
    mFolder = std::make_unique<TTestDataFolder>(true);
    gBlankInvoiceMode = false;
    // Message boxes go through the seam, and the queue is cleared so answers queued elsewhere
    // cannot answer this test's questions.
    MessageBoxSeam::enable();
    MessageBoxSeam::clear();
}

void TestColourSchedule::cleanup() {
    // The queue is checked before anything is torn down, so an answer a test queued but never used
    // fails that test. Clearing the fixed clock and then releasing the folder follow.
    pCheckNoAnswersLeft();
    pSetNowForTest({});
    mFolder.reset();
}

void TestColourSchedule::saveEstimate() {
    // Puts three sheets in the list before any colours are set. Colours go by sheet index: sheets
    // 0 and 1 get colours, and the third sheet, renamed "Guest room", gets none. Totals are
    // calculated before the save, and the saved estimate becomes document 500.
    pStartDocument(kEstimate);
    lstvwInvoiceData = {fBedroom(), fOutsideWall(), fBedroom()};
    lstvwInvoiceData[2].strWorkSheetName = QStringLiteral("Guest room");
    pSetSheetColours(0, bedroomColours());
    pSetSheetColours(1, outsideColours());
    pCalculateTotals();
    pSaveInvoice();
}

void TestColourSchedule::keptWithItsSheets() {
    saveEstimate();
    QCOMPARE(storedColours(),
             QStringLiteral("500/0/0/Navajo White,500/0/2/Chantilly Lace,500/1/3/Tricorn Black"));
    // Starting a new document shows no colours at all, so the schedule of the last document is not
    // carried into the next one.
    gNewDocument = true;
    pLoadInvoice();
    QCOMPARE(gSheetColours.size(), 0);
    pLoadSavedDocument(500);
    QCOMPARE(fSheetColours(0), bedroomColours());
    QCOMPARE(fSheetColours(1), outsideColours());
    // A sheet saved without colours comes back as an empty schedule, not as a copy of a
    // neighbour's.
    QCOMPARE(fSheetColours(2), TSheetColours{});
    // A colour cleared by the user is gone from the file at the next save.
    TSheetColours walls = bedroomColours();
    // A default entry counts as no colour. The save drops the trim row 500/0/2 and adds the doors
    // row for sheet 2 in the same step.
    walls[csfTrim] = TrecColourEntry{};
    pSetSheetColours(0, walls);
    pSetSheetColours(2, outsideColours());
    pSaveInvoice();
    QCOMPARE(storedColours(),
             QStringLiteral("500/0/0/Navajo White,500/1/3/Tricorn Black,500/2/3/Tricorn Black"));
}

void TestColourSchedule::removingASheetTakesItsColoursOnly() {
    saveEstimate();
    // The editor removes the first sheet: the Outside wall's colours move up with it.
    lstvwInvoiceData.removeAt(0);
    pRemoveSheetColours(0);
    pCalculateTotals();
    pSaveInvoice();
    QCOMPARE(storedColours(), QStringLiteral("500/0/3/Tricorn Black"));
    pLoadSavedDocument(500);
    QCOMPARE(fSheetColours(0), outsideColours());
    // Sheet 1 is now the former third sheet, which never had colours.
    QCOMPARE(fSheetColours(1), TSheetColours{});
    // Colours of a sheet beyond the document's sheets are never stored.
    pSetSheetColours(5, bedroomColours());
    pSaveInvoice();
    QCOMPARE(storedColours(), QStringLiteral("500/0/3/Tricorn Black"));
}

void TestColourSchedule::conversionsAndDeleteCarryTheColours() {
    saveEstimate();
    const QString colours = storedColours();
    // Conversion keeps number 500 and the rows keyed to it, so the stored text must match the
    // snapshot exactly after each conversion.
    pConvertToWorkOrder(500);
    QCOMPARE(storedColours(), colours);
    pConvertToInvoice(500);
    QCOMPARE(storedColours(), colours);
    // A past-due notice repeats its invoice whole, colours too.
    const int notice = fCreatePastDueNotice(500);
    QCOMPARE(notice, 501);
    QCOMPARE(storedColours(),
             colours + QStringLiteral(",501/0/0/Navajo White,501/0/2/Chantilly Lace,501/1/3/Tricorn Black"));
    pConvertToCredit(500);
    pLoadSavedDocument(500);
    QCOMPARE(fSheetColours(1), outsideColours());
    // Deleting a document takes its colours, and only its own.
    pLoadSavedDocument(notice);
    // Deleting the notice removes only the rows numbered 501. Deleting 500 afterwards then empties
    // the table.
    pDeleteInvoice();
    QCOMPARE(storedColours(), colours);
    pLoadSavedDocument(500);
    pDeleteInvoice();
    QCOMPARE(fCount(QStringLiteral("SELECT COUNT(*) FROM tblColourSchedule")), 0);
}

void TestColourSchedule::nothingOfItChangesAFigure_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("tax");
    QTest::addColumn<QString>("total");
    // Bedroom 396.92 + Outside wall 223.20 + Bedroom 396.92 = 1,017.04; tax 1 at 1.23 % = 12.51.
    QTest::newRow("estimate") << kEstimate << false << "$1,017.04";
    // 1,017.04 plus the 12.51 tax gives 1,029.55.
    QTest::newRow("invoice with tax") << kInvoice << true << "$1,029.55";
}

void TestColourSchedule::nothingOfItChangesAFigure() {
    pStartDocument(FETCH(QString, kind));
    gInvHeader.strUseTax1 = FETCH(bool, tax);
    lstvwInvoiceData = {fBedroom(), fOutsideWall(), fBedroom()};
    pCalculateTotals();
    // Print data and sheets are snapshotted before any colour exists, to compare against after all
    // three sheets are coloured.
    const TrecPrintData plain = gPrintData;
    const QList<TrecWorkSheet> sheets = lstvwInvoiceData;
    QCOMPARE(gPrintData.strTotal, FETCH(QString, total));
    pSetSheetColours(0, bedroomColours());
    pSetSheetColours(1, outsideColours());
    pSetSheetColours(2, bedroomColours());
    pCalculateTotals();
    QCOMPARE(gPrintData.strTotal, plain.strTotal);
    QCOMPARE(gPrintData.strSubTotal, plain.strSubTotal);
    QCOMPARE(gPrintData.strTaxTotal, plain.strTaxTotal);
    // The sheets themselves must be unchanged by the colours, not just the totals worked from
    // them.
    QCOMPARE(lstvwInvoiceData, sheets);
    pSaveInvoice();
    pLoadSavedDocument(gInvHeader.intInvNumber);
    QCOMPARE(gPrintData.strTotal, FETCH(QString, total));
    // Only one document exists in this folder, so the single header row is this one's.
    QCOMPARE(TTestDataFolder::scalar(QStringLiteral("SELECT strInvTotal FROM tblInvHeader")),
             FETCH(QString, total));
}

void TestColourSchedule::aFaultAtAnyWriteLosesNothing_data() {
    // Each row names a trigger event on one of the tables that a colour-changing save writes. The
    // fault makes that one write fail.
    QTest::addColumn<QString>("trigger");
    QTest::newRow("colour added") << "BEFORE INSERT ON tblColourSchedule";
    QTest::newRow("colour removed") << "BEFORE DELETE ON tblColourSchedule";
    QTest::newRow("work sheets") << "BEFORE INSERT ON tblInvData";
    QTest::newRow("header") << "BEFORE UPDATE ON tblInvHeader";
    QTest::newRow("saved prices") << "BEFORE INSERT ON tblSavedPrices";
}

// A save that changes the colours touches the header, the sheets, the prices and the colours: a failure
// at any of those writes leaves the file and the stored document as they were; so does a failed delete.
void TestColourSchedule::aFaultAtAnyWriteLosesNothing() {
    saveEstimate();
    // Installs a trigger named tFault that raises "disk I/O error" on the row's event. It stays in
    // place until dropFault at the end.
    TTestDataFolder::addFault(QStringLiteral("tFault"), FETCH(QString, trigger),
                              QStringLiteral("disk I/O error"));
    // Snapshot taken after the estimate is saved and before any change, so the failed save must
    // leave the file exactly at this point.
    const QString before = TTestDataFolder::dumpDatabase();
    // Sheet 0 loses its walls and trim and gains doors, and sheet 2 gains colours. The save
    // therefore needs both deletes and inserts on the colour table, so each trigger row meets its
    // event.
    pSetSheetColours(0, outsideColours());
    pSetSheetColours(2, bedroomColours());
    QVERIFY_THROWS_EXCEPTION(EDatabaseError, pSaveInvoice());
    QCOMPARE(TTestDataFolder::dumpDatabase(), before);
    // Only the delete rows also exercise deleting the document, since a fault on colour deletes
    // must stop the whole delete with nothing removed.
    if (FETCH(QString, trigger).contains(QLatin1String("DELETE"))) {
        QVERIFY_THROWS_EXCEPTION(EDatabaseError, pDeleteInvoice());
        QCOMPARE(TTestDataFolder::dumpDatabase(), before);
    }
    // Reloading replaces the unsaved edits with what is stored, proving the stored colours kept
    // their earlier state.
    pLoadSavedDocument(500);
    QCOMPARE(fSheetColours(0), bedroomColours());
    QCOMPARE(fSheetColours(2), TSheetColours{});
    // Once the fault is gone the same change saves.
    TTestDataFolder::dropFault(QStringLiteral("tFault"), FETCH(QString, trigger));
    // The reload above discarded the edit, so sheet 2's colours are set again before the retry.
    pSetSheetColours(2, bedroomColours());
    pSaveInvoice();
    pLoadSavedDocument(500);
    QCOMPARE(fSheetColours(2), bedroomColours());
}

void TestColourSchedule::aTextOverItsLimitStoresNothing_data() {
    // field indexes brand, product, colour name, code and sheen in that order. An empty message
    // means the save must succeed. Each row sits at a limit or one past it: 30 for brand, 40 for
    // product and colour name, 20 for code and sheen.
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("message");
    QTest::newRow("brand at 30") << 0 << 30 << "";
    QTest::newRow("brand at 31")
        << 0 << 31
        << "The brand of the ceiling on work sheet \"Outside wall\" is longer than 30 "
           "characters.";
    QTest::newRow("product at 41")
        << 1 << 41
        << "The product of the ceiling on work sheet \"Outside wall\" is longer than 40 "
           "characters.";
    QTest::newRow("colour name at 40") << 2 << 40 << "";
    QTest::newRow("colour code at 21")
        << 3 << 21
        << "The colour code of the ceiling on work sheet \"Outside wall\" is longer "
           "than 20 characters.";
    QTest::newRow("sheen at 21")
        << 4 << 21
        << "The sheen of the ceiling on work sheet \"Outside wall\" is longer than 20 "
           "characters.";
}

void TestColourSchedule::aTextOverItsLimitStoresNothing() {
    saveEstimate();
    const QString before = TTestDataFolder::dumpDatabase();
    TSheetColours colours = outsideColours();
    // The ceiling of the second sheet is used, so the expected messages name the ceiling and the
    // sheet "Outside wall".
    TrecColourEntry& ceiling = colours[csfCeiling];
    const QString text(FETCH(int, length), QLatin1Char('x'));
    // Same order as the field column in the data rows, so the row's index picks which text is
    // overlong.
    QString* fields[] = {&ceiling.strBrand, &ceiling.strProduct, &ceiling.strColourName,
                         &ceiling.strColourCode, &ceiling.strSheen};
    *fields[FETCH(int, field)] = text;
    pSetSheetColours(1, colours);
    const QString message = FETCH(QString, message);
    // At the limit, the text must survive a save and reload unchanged.
    if (message.isEmpty()) {
        pSaveInvoice();
        pLoadSavedDocument(500);
        QCOMPARE(fSheetColours(1), colours);
        return;
    }
    // Over the limit, the save raises EConvertError naming the field, surface and sheet. The dump
    // afterwards shows that nothing at all was written.
    try {
        pSaveInvoice();
        QFAIL("saved");
    } catch (const EConvertError& error) {
        QCOMPARE(error.message(), message);
    }
    QCOMPARE(TTestDataFolder::dumpDatabase(), before);
}

// A file of the program before: every stored figure stays as it was, the colour schedule comes empty,
// and the documents take colours afterwards.
void TestColourSchedule::anOlderFileKeepsEveryFigure() {
    saveEstimate();
    // A second document, an invoice with tax and a payment of 50, so the upgrade is checked
    // against a balance and not just a plain total.
    pStartDocument(kInvoice, QStringLiteral("4/2/2011"));
    gInvHeader.strUseTax1 = true;
    lstvwInvoiceData = {fOutsideWall()};
    gPayments = {payment(QStringLiteral("4/3/2011"), 50)};
    pCalculateTotals();
    pSaveInvoice();
    // Removing the table and putting the schema version back makes the file look like one written
    // before the colour schedule existed.
    TTestDataFolder::exec(QStringLiteral("DROP TABLE tblColourSchedule"));
    TTestDataFolder::setSchemaVersion(versionBeforeColours());
    const QString before = TTestDataFolder::dumpDatabase();

    pStartUp();
    QCOMPARE(TTestDataFolder::schemaVersion(), fSchemaVersion());
    // The upgrade adds only the new table. Removing its empty heading from the dump must leave
    // exactly the dump taken before start-up, so no stored figure moved.
    QCOMPARE(
        TTestDataFolder::dumpDatabase().remove(QStringLiteral("== tblColourSchedule\n"), Qt::CaseInsensitive),
        before);
    QCOMPARE(fCount(QStringLiteral("SELECT COUNT(*) FROM tblColourSchedule")), 0);
    QCOMPARE(TTestDataFolder::rowsText(
                 QStringLiteral("SELECT intInvNumber, strInvTotal FROM tblInvHeader ORDER BY intInvNumber"),
                 QStringLiteral("%1 %2")),
             QStringLiteral("500 $1,017.04,501 $175.95")); // 223.20 + 2.75 tax - 50.00 paid
    // 223.20 plus 2.75 tax is 225.95, and less the 50.00 paid that gives 175.95.
    pLoadSavedDocument(501);
    QCOMPARE(gPrintData.strTotal, QStringLiteral("$175.95"));
    pSetSheetColours(0, outsideColours());
    pSaveInvoice();
    QCOMPARE(storedColours(), QStringLiteral("501/0/3/Tricorn Black"));
    // Starting again changes nothing.
    const QString upgraded = TTestDataFolder::dumpDatabase();
    // A second start-up must find nothing left to upgrade and rewrite nothing.
    pStartUp();
    QCOMPARE(TTestDataFolder::dumpDatabase(), upgraded);
}

void TestColourSchedule::printedOnWorkOrdersWhenAsked_data() {
    // Only a work order that is asked to prints colours. A work order that is not asked, and other
    // kinds even when asked, print none.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("printed");
    QTest::newRow("work order, asked") << kWorkOrder << true << true;
    QTest::newRow("work order, not asked") << kWorkOrder << false << false;
    QTest::newRow("estimate, asked") << kEstimate << true << false;
    QTest::newRow("invoice, asked") << kInvoice << true << false;
}

// Every field filled to its limit once, on the first sheet of a work order: the lines print whole, each
// word inside the page; other kinds, and work orders not asked to, print no colours.
void TestColourSchedule::printedOnWorkOrdersWhenAsked() {
    pStartPrintDocument(FETCH(QString, kind));
    TSheetColours colours = bedroomColours();
    // Each ceiling field is filled to its limit with its own letter, which makes the longest
    // possible line.
    colours[csfCeiling] =
        entry(QString(kColourBrandLimit, QLatin1Char('B')), QString(kColourProductLimit, QLatin1Char('P')),
              QString(kColourNameLimit, QLatin1Char('N')), QString(kColourCodeLimit, QLatin1Char('C')),
              QString(kColourSheenLimit, QLatin1Char('S')));
    pSetSheetColours(0, colours);
    pSetSheetColours(1, outsideColours());
    gPrintColourSchedule = FETCH(bool, asked);
    pCalculateTotals();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("colours.pdf"));
    pCreatePDFFile(path);
    // Setting the variable only keeps a copy of each row's PDF for looking at. It has no effect on
    // what is checked.
    if (const QString look = qEnvironmentVariable("PAINTER_SCREENSHOT_DIR"); !look.isEmpty())
        QFile::copy(path,
                    look + QStringLiteral("/colours-%1.pdf").arg(QLatin1String(QTest::currentDataTag())));
    const QList<TrecPdfWord> words = fPdfWords(path);
    QVERIFY(!words.isEmpty());
    QString text;
    for (const TrecPdfWord& word : words) {
        text += word.text + QLatin1Char(' ');
        // Every word must lie inside the page bounds checked here, so a long colour line wraps or
        // fits rather than running off the page.
        QVERIFY2(word.left >= 0.25 && word.right <= 8.25 && word.bottom <= 10.75, qPrintable(word.text));
    }
    // Surfaces print in the order walls, ceiling, trim; the doors line comes from the second
    // sheet.
    const QStringList expected{
        QStringLiteral("Colours - Walls: Northfield, Regal Select Interior, Navajo White, NF-947, Eggshell"),
        QStringLiteral("Colours - Ceiling: %1, %2, %3, %4, %5")
            .arg(QString(30, QLatin1Char('B')), QString(40, QLatin1Char('P')), QString(40, QLatin1Char('N')),
                 QString(20, QLatin1Char('C')), QString(20, QLatin1Char('S'))),
        QStringLiteral("Colours - Trim: Northfield, Advance Trim, Chantilly Lace, NF-2121-70, Semi-Gloss"),
        QStringLiteral("Colours - Doors: Harbor \"Coat\", Door & Trim, Tricorn Black, HC-6258, Gloss")};
    for (const QString& line : expected)
        QCOMPARE(text.contains(line + QLatin1Char(' ')), FETCH(bool, printed));
    // When no colours are printed, the "Colours -" prefix must not appear anywhere, not just be
    // missing from these lines.
    QCOMPARE(text.contains(QLatin1String("Colours -")), FETCH(bool, printed));
}

// The Bedroom typed into a new estimate, its walls' and trim colours on the Colours page; saved,
// opened again, the page shows them, and the totals are the Bedroom's alone.
void TestColourSchedule::enteredThroughTheEditor() {
    // The fixed clock gives the new document a known date.
    pSetNowForTest(QDateTime(QDate(2026, 3, 1), QTime(9, 0)));
    bool ran = false;
    // The timer fires once the modal editor's event loop is running, while pShowDocumentEditor is
    // still blocked. A failed QVERIFY inside the lambda only returns from the lambda, so ran tells
    // the test whether the body reached its end.
    QTimer::singleShot(0, [&ran] {
        auto* e = qobject_cast<TfrmInvoicePainterStandard*>(QApplication::activeModalWidget());
        QVERIFY(e);
        chooseCustomer(e, QStringLiteral("Blow"));
        press(e, "btnAddWorkSheet");
        fillBedroom(e);
        auto* tabs = control<QTabWidget>(e, "PageControlWorkSheet");
        tabs->setCurrentWidget(control<QWidget>(e, "TabSheetColours"));
        // The colour fields are enabled here while a sheet is being edited.
        QVERIFY(control<QGroupBox>(e, "GroupBoxColourSchedule")->isEnabled());
        typeInto(e, "txtColourBrandWalls", QStringLiteral("Northfield"));
        typeInto(e, "txtColourProductWalls", QStringLiteral("Regal Select Interior"));
        typeInto(e, "txtColourNameWalls", QStringLiteral("Navajo White"));
        typeInto(e, "txtColourCodeWalls", QStringLiteral("NF-947"));
        auto* sheen = control<QComboBox>(e, "cmbxColourSheenWalls");
        // The sheen is an editable combo box; it gets focus first so the typed keys go into its
        // text.
        sheen->setFocus();
        typeText(sheen, QStringLiteral("Eggshell"));
        typeInto(e, "txtColourNameTrim", QStringLiteral("Chantilly Lace"));
        // The fields stop at their limits.
        typeInto(e, "txtColourCodeTrim", QStringLiteral("NF-2121-70-XXXXXXXXXXXXXXX"));
        QCOMPARE(control<QLineEdit>(e, "txtColourCodeTrim")->text(), QStringLiteral("NF-2121-70-XXXXXXXXX"));
        // The colours leave the sheet's total at the Bedroom's 396.92.
        QCOMPARE(control<QLineEdit>(e, "txtAreaTotal")->text(), QStringLiteral("$396.92"));
        press(e, "btnCompleteWorkSheet");
        QCOMPARE(control<QLineEdit>(e, "txtInvoiceTotal")->text(), QStringLiteral("$396.92"));
        QVERIFY(control<QAction>(e, "actSave")->isEnabled());
        control<QAction>(e, "actSave")->trigger();
        e->close();
        ran = true;
    });
    pShowDocumentEditor(true);
    QVERIFY(ran);
    // The walls row has all five fields. The trim row has only name and code, with the untouched
    // fields stored as empty text.
    QCOMPARE(TTestDataFolder::rowsText(
                 QStringLiteral(
                     "SELECT intSurface, strBrand, strProduct, strColourName, strColourCode, strSheen FROM "
                     "tblColourSchedule ORDER BY intSurface"),
                 QStringLiteral("%1:%2|%3|%4|%5|%6")),
             QStringLiteral("0:Northfield|Regal Select Interior|Navajo White|NF-947|Eggshell,"
                            "2:||Chantilly Lace|NF-2121-70-XXXXXXXXX|"));

    // Opened again, the sheet shows its colours; a change there alone is a change to save.
    ran = false;
    QTimer::singleShot(0, [&ran] {
        auto* e = qobject_cast<TfrmInvoicePainterStandard*>(QApplication::activeModalWidget());
        QVERIFY(e);
        auto* list = control<QTreeWidget>(e, "lstvwWorkSheetName");
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->topLevelItem(0)).center());
        QCOMPARE(control<QLineEdit>(e, "txtColourNameWalls")->text(), QStringLiteral("Navajo White"));
        QCOMPARE(control<QComboBox>(e, "cmbxColourSheenWalls")->currentText(), QStringLiteral("Eggshell"));
        QCOMPARE(control<QLineEdit>(e, "txtColourNameCeiling")->text(), QString());
        // Just after opening, nothing has changed, so saving is disabled. A colour change alone
        // enables it after the sheet is completed.
        QVERIFY(!control<QAction>(e, "actSave")->isEnabled());
        typeInto(e, "txtColourNameCeiling", QStringLiteral("Ceiling White"));
        press(e, "btnCompleteWorkSheet");
        QVERIFY(control<QAction>(e, "actSave")->isEnabled());
        QCOMPARE(control<QLineEdit>(e, "txtInvoiceTotal")->text(), QStringLiteral("$396.92"));
        MessageBoxSeam::queueAnswer(QMessageBox::Yes); // save the change on closing
        e->close();
        ran = true;
    });
    // Set before opening the editor the second time; the stored rows afterwards show that document
    // 500 is the one changed.
    gInvHeader.intInvNumber = 500;
    pShowDocumentEditor(false);
    QVERIFY(ran);
    QCOMPARE(storedColours(),
             QStringLiteral("500/0/0/Navajo White,500/0/1/Ceiling White,500/0/2/Chantilly Lace"));
    QCOMPARE(TTestDataFolder::scalar(QStringLiteral("SELECT strInvTotal FROM tblInvHeader")),
             QStringLiteral("$396.92"));
}

// Two sheets with their colours; the first removed in the editor: the second keeps its own colours,
// on the page and in the file.
void TestColourSchedule::removingASheetInTheEditorKeepsTheOthersColours() {
    pSetNowForTest(QDateTime(QDate(2026, 3, 1), QTime(9, 0)));
    bool ran = false;
    QTimer::singleShot(0, [&ran] {
        auto* e = qobject_cast<TfrmInvoicePainterStandard*>(QApplication::activeModalWidget());
        QVERIFY(e);
        chooseCustomer(e, QStringLiteral("Blow"));
        auto* tabs = control<QTabWidget>(e, "PageControlWorkSheet");
        // Both sheets are filled the same way and told apart only by name and walls colour.
        for (const QString& room : {QStringLiteral("Bedroom"), QStringLiteral("Hall")}) {
            press(e, "btnAddWorkSheet");
            fillBedroom(e);
            typeInto(e, "txtAreaName", room);
            tabs->setCurrentWidget(control<QWidget>(e, "TabSheetColours"));
            QCOMPARE(control<QLineEdit>(e, "txtColourNameWalls")->text(),
                     QString()); // a new sheet starts empty
            typeInto(e, "txtColourNameWalls", room + QStringLiteral(" White"));
            press(e, "btnCompleteWorkSheet");
        }
        auto* list = control<QTreeWidget>(e, "lstvwWorkSheetName");
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->topLevelItem(0)).center());
        QCOMPARE(control<QLineEdit>(e, "txtColourNameWalls")->text(), QStringLiteral("Bedroom White"));
        // Answers the removal's confirmation. The cleanup check fails the test if it is never
        // asked.
        MessageBoxSeam::queueAnswer(QMessageBox::Yes);
        press(e, "btnRemoveWorkSheet");
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->topLevelItem(0)).center());
        // After removing the first sheet, the first item is Hall and must show Hall's own colour,
        // not Bedroom's.
        QCOMPARE(control<QLineEdit>(e, "txtAreaName")->text(), QStringLiteral("Hall"));
        QCOMPARE(control<QLineEdit>(e, "txtColourNameWalls")->text(), QStringLiteral("Hall White"));
        press(e, "btnCompleteWorkSheet");
        control<QAction>(e, "actSave")->trigger();
        e->close();
        ran = true;
    });
    pShowDocumentEditor(true);
    QVERIFY(ran);
    // Only one sheet is stored, at index 0, with Hall's colour.
    QCOMPARE(storedColours(), QStringLiteral("500/0/0/Hall White"));
}

// Every job of the customer counts, newest first; other customers' jobs and the notices that repeat
// an invoice do not.
void TestColourSchedule::theCustomersColoursFromEveryJob() {
    saveEstimate(); // 500, Jane Doe, 3/15/2011
    pStartDocument(kInvoice, QStringLiteral("6/1/2014"));
    // Leading and trailing spaces and upper case: this document still counts as the customer's in
    // the lookup below, so names are compared trimmed and without regard to case.
    gInvHeader.strCustFullName = QStringLiteral("  JANE DOE ");
    lstvwInvoiceData = {fOutsideWall()};
    pSetSheetColours(0, bedroomColours());
    pCalculateTotals();
    pSaveInvoice();            // 501
    // The notice 502 repeats 501, and the expected list has no row for 502.
    fCreatePastDueNotice(501); // 502 repeats 501
    pStartDocument(kInvoice, QStringLiteral("7/1/2015"));
    gInvHeader.strCustFullName = QStringLiteral("John Doe");
    lstvwInvoiceData = {fBedroom()};
    pSetSheetColours(0, outsideColours());
    pCalculateTotals();
    pSaveInvoice(); // 503, another customer
    pStartDocument(kEstimate, QStringLiteral("1/2/2012"));
    // A company name makes this document belong to a different customer record, so it is absent
    // from the name-only lookup.
    gInvHeader.strCustCmpnyName = QStringLiteral("Doe Rentals");
    lstvwInvoiceData = {fBedroom()};
    pSetSheetColours(0, outsideColours());
    pCalculateTotals();
    pSaveInvoice(); // 504, Jane Doe for her company: another customer record

    QStringList rows;
    for (const TrecPastColour& c : fCustomerColours(QStringLiteral("Jane Doe"), QString()))
        rows << QStringLiteral("%1 %2 %3 %4 %5 %6")
                    .arg(c.strInvName)
                    .arg(c.intInvNumber)
                    .arg(c.strInvDate, c.strRoom, c.strSurface, c.entry.strColourName);
    // The newest document comes first. Within a document, rows follow sheet order and then surface
    // order.
    QCOMPARE(rows, QStringList({"Invoice 501 6/1/2014 Outside wall Walls Navajo White",
                                "Invoice 501 6/1/2014 Outside wall Trim Chantilly Lace",
                                "Estimate 500 3/15/2011 Bedroom Walls Navajo White",
                                "Estimate 500 3/15/2011 Bedroom Trim Chantilly Lace",
                                "Estimate 500 3/15/2011 Outside wall Doors Tricorn Black"}));
    // The company is matched without regard to case, and finds the one doors row of 504.
    QCOMPARE(fCustomerColours(QStringLiteral("Jane Doe"), QStringLiteral("doe rentals")).size(), 1);
    // An empty name and company match nothing, not every document.
    QCOMPARE(fCustomerColours(QString(), QString()).size(), 0);
}

// Every field at its limit: each text prints whole inside its column of the customer's page.
void TestColourSchedule::theCustomersPageKeepsEveryFieldInItsColumn() {
    // The sheet name field in the editor holds 20 characters, and that is the longest room name
    // this page must fit.
    constexpr int kRoomLimit = 20; // the editor's sheet name field
    pStartPrintDocument(kInvoice);
    gCompanyData.gCompName = QStringLiteral("Brush & Roller");
    gCompanyData.gCompMainPhone = QStringLiteral("555-0100");
    lstvwInvoiceData[0].strWorkSheetName = QString(kRoomLimit, QLatin1Char('R'));
    pSetSheetColours(
        0,
        {entry(QString(kColourBrandLimit, QLatin1Char('B')), QString(kColourProductLimit, QLatin1Char('P')),
               QString(kColourNameLimit, QLatin1Char('N')), QString(kColourCodeLimit, QLatin1Char('C')),
               QString(kColourSheenLimit, QLatin1Char('S')))});
    pSetSheetColours(1, outsideColours());
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("schedule.pdf"));
    // Renders just the colour schedule report into pages. The same pages are written to the PDF
    // and to a copy kept for looking.
    const TReportPages pages = modPrintData().fPrintPages({wkColourSchedule});
    pWriteReportPdf(pages, path, {});
    pSaveForLooking(pages, QStringLiteral("colour-schedule"));
    const QList<TrecPdfWord> words = fPdfWords(path);
    // Even with every field at its limit, the schedule must fit on one page.
    QCOMPARE(fPdfPageCount(words), 1);
    QString text;
    for (const TrecPdfWord& word : words)
        text += word.text + QLatin1Char(' ');
    QVERIFY2(text.startsWith(QLatin1String("Colour Schedule ")), qPrintable(text));
    QVERIFY2(text.contains(
                 QLatin1String("Invoice 500, dated 3/15/2024 Jane Doe, Janes Place, 55555 Street Place, "
                               "Jane City, Jane State 88888 Keep this page for touch-ups. Painted by "
                               "Brush & Roller, 555-0100. Room Surface Brand Product Colour Code Sheen ")),
             qPrintable(text));
    // The second sheet's row, on one line.
    const double porch = fPdfWord(words, QStringLiteral("Porch")).top;
    // Each word of the second sheet's row must lie within 0.05 of Porch's top, which puts them on
    // the same printed line.
    QVERIFY(porch > 0);
    for (const char* word :
         {"Front", "Doors", "Harbor", "\"Coat\"", "Door", "Trim", "Tricorn", "Black", "HC-6258", "Gloss"})
        QVERIFY2(qAbs(fPdfWord(words, QLatin1String(word), 1).top - porch) < 0.05, word);
    // Column by column: its heading's left edge, and the next heading's (the page margin for the last).
    const QList<std::pair<QChar, QString>> columns{
        {QLatin1Char('R'), QStringLiteral("Room")},    {QLatin1Char('B'), QStringLiteral("Brand")},
        {QLatin1Char('P'), QStringLiteral("Product")}, {QLatin1Char('N'), QStringLiteral("Colour")},
        {QLatin1Char('C'), QStringLiteral("Code")},    {QLatin1Char('S'), QStringLiteral("Sheen")}};
    const QStringList headings{QStringLiteral("Room"),    QStringLiteral("Surface"), QStringLiteral("Brand"),
                               QStringLiteral("Product"), QStringLiteral("Colour"),  QStringLiteral("Code"),
                               QStringLiteral("Sheen")};
    // The headings' line: the title above says "Colour" too.
    const double headingTop = fPdfWord(words, QStringLiteral("Room")).top;
    const auto headingLeft = [&words, headingTop](const QString& text) {
        for (const TrecPdfWord& word : words)
            if (word.text == text && qAbs(word.top - headingTop) < 0.05)
                return word.left;
        return -1.0;
    };
    for (const auto& [letter, heading] : columns) {
        const double left = headingLeft(heading);
        QVERIFY2(left > 0, qPrintable(heading));
        const qsizetype next = headings.indexOf(heading) + 1;
        // A column's right bound is the next heading's left edge. For Sheen, the last column, it
        // is 8.2.
        const double right = next < headings.size() ? headingLeft(headings.at(next)) : 8.2;
        int letters = 0;
        for (const TrecPdfWord& word : words) {
            // Only words made entirely of this column's letter are counted. A text split over
            // several lines still adds up, and each piece must sit inside the column.
            if (word.text.isEmpty() || word.text.count(letter) != word.text.size())
                continue;
            letters += int(word.text.size());
            QVERIFY2(word.left >= left - 0.02 && word.right <= right, qPrintable(heading));
        }
        const int limits[] = {kRoomLimit,       kColourBrandLimit, kColourProductLimit,
                              kColourNameLimit, kColourCodeLimit,  kColourSheenLimit};
        // The count of letters must equal the field's limit, which proves the whole text printed,
        // not just its position.
        QCOMPARE(letters, limits[columns.indexOf({letter, heading})]);
    }
}

// A colour typed in the editor in 2019, printed for the customer, and found from the customer's
// record in 2031.
void TestColourSchedule::enteredPrintedAndFoundYearsLater() {
    // The document gets its date from this earlier clock. The clock is moved years on before the
    // lookup.
    pSetNowForTest(QDateTime(QDate(2019, 5, 20), QTime(9, 0)));
    const QString pdf = mFolder->root() + QStringLiteral("/printer.pdf");
    // Printing goes to a PDF file in the test folder instead of a printer.
    PrinterSeam::pointAtPdfFile(pdf);
    bool ran = false;
    QTimer::singleShot(0, [&ran] {
        auto* e = qobject_cast<TfrmInvoicePainterStandard*>(QApplication::activeModalWidget());
        QVERIFY(e);
        chooseCustomer(e, QStringLiteral("Blow"));
        press(e, "btnAddWorkSheet");
        fillBedroom(e);
        control<QTabWidget>(e, "PageControlWorkSheet")
            ->setCurrentWidget(control<QWidget>(e, "TabSheetColours"));
        typeInto(e, "txtColourBrandWalls", QStringLiteral("Northfield"));
        typeInto(e, "txtColourNameWalls", QStringLiteral("Navajo White"));
        typeInto(e, "txtColourCodeWalls", QStringLiteral("NF-947"));
        auto* sheen = control<QComboBox>(e, "cmbxColourSheenWalls");
        sheen->setFocus();
        typeText(sheen, QStringLiteral("Eggshell"));
        // Printing the schedule is pressed while the sheet is still open, before it is completed
        // and the document is saved.
        press(e, "btnPrintColourSchedule");
        press(e, "btnCompleteWorkSheet");
        control<QAction>(e, "actSave")->trigger();
        e->close();
        ran = true;
    });
    pShowDocumentEditor(true);
    QVERIFY(ran);
    PrinterSeam::reset();
    QProcess pdftotext;
    // pdftotext must be on the path. Its "-layout" output keeps the columns, and simplified()
    // collapses the gaps so each row reads as one space-separated line.
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    QVERIFY(pdftotext.waitForFinished());
    const QString printed = QString::fromUtf8(pdftotext.readAllStandardOutput()).simplified();
    QVERIFY2(printed.contains(QLatin1String("Colour Schedule")), qPrintable(printed));
    QVERIFY2(printed.contains(QLatin1String("Estimate 500, dated 5/20/2019 Joe Blow, Joes Bar and Grill")),
             qPrintable(printed));
    QVERIFY2(printed.contains(QLatin1String("Bedroom Walls Northfield Navajo White NF-947 Eggshell")),
             qPrintable(printed));

    pSetNowForTest(QDateTime(QDate(2031, 9, 2), QTime(14, 0)));
    TfrmCustomer w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    auto* list = control<QTreeWidget>(&w, "lstvCustomers");
    QTreeWidgetItem* joe = nullptr;
    // Column 2 holds the customer name. The loop keeps the last row whose name contains "Blow".
    for (int row = 0; row < list->topLevelItemCount(); ++row)
        if (list->topLevelItem(row)->text(2).contains(QLatin1String("Blow")))
            joe = list->topLevelItem(row);
    QVERIFY(joe);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(joe).center());
    auto* colours = control<QTreeWidget>(&w, "lstvCustomerColours");
    QVERIFY(colours->isVisible());
    QCOMPARE(colours->topLevelItemCount(), 1);
    QStringList shown;
    // Each column is checked as "heading=cell", so a value shifted into the wrong column fails.
    // Product stays empty because nothing was typed into it.
    for (int column = 0; column < colours->columnCount(); ++column)
        shown << colours->headerItem()->text(column) + QLatin1Char('=') +
                     colours->topLevelItem(0)->text(column);
    QCOMPARE(shown, QStringList({"Job=Estimate 500", "Date=5/20/2019", "Room=Bedroom", "Surface=Walls",
                                 "Brand=Northfield", "Product=", "Colour=Navajo White", "Code=NF-947",
                                 "Sheen=Eggshell"}));
    // Back on the list, nothing of Joe's colours stays for the next customer.
    control<QAction>(&w, "actCancel")->trigger();
    // Cancelling back to the list must clear the colours list, not leave this customer's rows for
    // the next one.
    QCOMPARE(colours->topLevelItemCount(), 0);
}

// The moc file is included after this line because TestColourSchedule, a Q_OBJECT class, is
// declared in this source file.
PAINTER_TEST_MAIN(TestColourSchedule)
#include "tst_colour_schedule.moc"
