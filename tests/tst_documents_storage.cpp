// Saving, loading and deleting documents, the conversions of saved documents, and what a failed
// save or load leaves behind.
#include "tst_documents_support.h"
#include "unitAppInfo.h"
#include "unitCompanyData.h"
#include "unitPainterData.h"
#include "unitTaxAndTotals.h"

#include <QFileInfo>

#include <memory>

// Qt Test runs each private slot as a test function against the first-run database that init
// builds. A saved document here takes number 500, unless a test first moves the next number on in
// tblCompanyInvData.
class TestDocumentsStorage : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init before every test function, so each one starts from a fresh data folder.
    void init();
    // Qt Test calls cleanup after every test function, data rows included, so no test sees another
    // test's database.
    void cleanup();

    void roundTrip();
    void resaveReplacesLinesAndPrices();
    void resaveStoresRowsUnderTheirKeys();
    void documentWithoutSheetsKeepsNoPrices();
    void savedPricesBelongToTheDocument();
    void deleteIsOneTransactionWithTheLedger();
    // Supplies two rows, so the failed-save checks run once for a first save and once for a
    // resave.
    void failedSaveStoresNothing_data();
    void failedSaveStoresNothing();
    // Supplies one row per kind of bad input. Three rows fail on save and two fail on load.
    void badInputChangesNothing_data();
    void badInputChangesNothing();
    void renamesTouchOnlyTheKind();
    void recurringMark();
    void creditReplacesTheInvoice();
    void pastDueNoticeFromInvoice512();
    void paidInFullConversion();

private:
    // A saved, paid invoice with three sheets, numbered 500, dated in March 2011.
    void savePaidInvoice();
    // Replaced in init and released in cleanup, so the folder lives exactly as long as one test
    // function.
    std::unique_ptr<TTestDataFolder> mFolder;
};

void TestDocumentsStorage::init() {
    mFolder = std::make_unique<TTestDataFolder>(true);
    // Globals outlive a test function, so this mode is set back before each one rather than
    // carried over from the last.
    gBlankInvoiceMode = false;
}

void TestDocumentsStorage::cleanup() {
    mFolder.reset();
}

void TestDocumentsStorage::savePaidInvoice() {
    pStartDocument(kInvoice);
    gInvHeader.strPaidInFull = true;
    gInvHeader.strUseTax1 = true;
    lstvwInvoiceData = {fBedroom(), fOutsideWall(), fBedroom()};
    // Totals are computed before the save. The paid invoice's ledger posting, which
    // deleteIsOneTransactionWithTheLedger expects to be positive, comes from these figures.
    pCalculateTotals();
    pSaveInvoice();
}

void TestDocumentsStorage::roundTrip() {
    pStartDocument(kEstimate);
    TrecInvHeader& h = gInvHeader;
    h.strFromInvNameNumber = QStringLiteral("Estimate 17");
    h.intInvFootNotes = 2;
    // Quotes and apostrophes here, and the CRLF and inch marks in the notes and the sheet, check
    // that text survives the store and the load unchanged.
    h.strCustCmpnyName = QStringLiteral("Joe's \"Bar\" and Grill");
    h.strCustAddress = QStringLiteral("123 Joes Street");
    h.strCustCtyStZp = QStringLiteral("Joe City, Joe State 12345");
    h.strCustMainPhone = QStringLiteral("225-123-4567");
    h.strCustExtraPhone1 = QStringLiteral("Fax: 225-123-4568");
    h.strCustExtraPhone2 = QStringLiteral("Cell: 225-123-4569");
    h.strCustTaxExemptNum = QStringLiteral("1414141");
    h.strCustPONumber = QStringLiteral("PO-9");
    h.strCustPymntTerms = QStringLiteral("Due on the 10th");
    h.strCustNotes = QStringLiteral("Fast pay");
    h.intCustDiscountPercent = 5;
    h.strCustTaxExempt = true;
    h.strUseTax1 = true;
    h.strUseTax3 = true;
    h.dbTaxRate3 = 0.0725;
    h.dbPaidAmount = 12.34;
    h.dbDepositAmount = 100.5;
    h.bSignatureLine = true;
    txtInvoiceNotes = QStringLiteral("Paint the 12\" trim \"Navajo White\".\r\nSecond line");
    TrecWorkSheet den =
        fSheet(QStringLiteral("Den \"east\""), {{wsExtraChargesName, QStringLiteral("Scaffold \"XL\"")},
                                                {wsExtraChargesLabor, QStringLiteral("40.5")},
                                                {wsMask, QStringLiteral("-1")},
                                                {wsAraNotes, QStringLiteral("Mind the 6\" gap")}});
    lstvwInvoiceData = {fBedroom(), den};
    pCalculateTotals();
    // Copies are taken after the totals but before the save, so the reload can be compared against
    // exactly what was written.
    const TrecInvHeader saved = gInvHeader;
    const QList<TrecWorkSheet> savedSheets = lstvwInvoiceData;
    const QString savedNotes = txtInvoiceNotes;
    pSaveInvoice();

    // A successful save turns the document from new into saved. Later saves of it then replace
    // rows instead of taking a new number.
    QVERIFY(!gNewDocument);
    QCOMPARE(fCount(QStringLiteral("SELECT COUNT(*) FROM tblInvHeader")), 1);
    QCOMPARE(fCount(QStringLiteral("SELECT COUNT(*) FROM tblInvData WHERE intInvNumber = 500")), 2);
    // The save also copies the price list under the document's number: 27 rows.
    QCOMPARE(fCount(QStringLiteral("SELECT COUNT(*) FROM tblSavedPrices WHERE intPrcItemInvNum = 500")), 27);
    // The first document got 500 and the next free number has moved to 501.
    QCOMPARE(fGetInvoiceNumber(), 501);
    // Stored as the other windows and the print templates read them.
    QCOMPARE(TTestDataFolder::scalar(QStringLiteral(
                 "SELECT strCustTaxExempt || '|' || strUseTax2 || '|' || strUseTax1 FROM tblInvHeader")),
             QStringLiteral("-1|0|-1"));
    QCOMPARE(TTestDataFolder::scalar(QStringLiteral("SELECT intMask || '|' || strExtraChargesLabor FROM "
                                                    "tblInvData WHERE strWorkSheetName LIKE 'Den%'")),
             QStringLiteral("-1|40.5"));
    // A file keeps each value's own type beside its column's; a server column has one type.
    if (!fTestOnServer())
        QCOMPARE(
            TTestDataFolder::scalar(QStringLiteral("SELECT typeof(strUseTax1) || '|' || typeof(intMask) || "
                                                   "'|' || typeof(strExtraChargesLabor) FROM tblInvHeader, "
                                                   "tblInvData WHERE strWorkSheetName LIKE 'Den%'")),
            QStringLiteral("text|integer|text"));
    QCOMPARE(TTestDataFolder::scalar(QStringLiteral("SELECT strInvTotal FROM tblInvHeader")),
             saved.strInvTotal);
    // The date is stored as the text pStartDocument set by default, in month/day/year form.
    QCOMPARE(TTestDataFolder::scalar(QStringLiteral("SELECT strInvDate FROM tblInvHeader")),
             QStringLiteral("3/15/2011"));

    // Wipe the document in memory, then load it back.
    gNewDocument = true;
    pLoadInvoice();
    gNewDocument = false;
    // pLoadInvoice reads the document whose number is in gInvHeader, so the number has to be set
    // again after the wipe.
    gInvHeader.intInvNumber = 500;
    pLoadInvoice();
    const TrecInvHeader& l = gInvHeader;
    QCOMPARE(l.strInvName, saved.strInvName);
    QCOMPARE(l.strInvDate, saved.strInvDate);
    QCOMPARE(l.strFromInvNameNumber, saved.strFromInvNameNumber);
    QCOMPARE(l.intInvFootNotes, 2);
    QCOMPARE(l.strCustCmpnyName, saved.strCustCmpnyName);
    QCOMPARE(l.strCustFullName, saved.strCustFullName);
    QCOMPARE(l.strCustAddress, saved.strCustAddress);
    QCOMPARE(l.strCustCtyStZp, saved.strCustCtyStZp);
    QCOMPARE(l.strCustMainPhone, saved.strCustMainPhone);
    QCOMPARE(l.strCustExtraPhone1, saved.strCustExtraPhone1);
    QCOMPARE(l.strCustExtraPhone2, saved.strCustExtraPhone2);
    QCOMPARE(l.strCustTaxExemptNum, saved.strCustTaxExemptNum);
    QCOMPARE(l.strCustPONumber, saved.strCustPONumber);
    QCOMPARE(l.strCustPymntTerms, saved.strCustPymntTerms);
    QCOMPARE(l.strCustNotes, saved.strCustNotes);
    QCOMPARE(l.intCustDiscountPercent, 5);
    QCOMPARE(l.strCustTaxExempt, true);
    QCOMPARE(l.strUseTax1, true);
    QCOMPARE(l.strUseTax2, false);
    QCOMPARE(l.strUseTax3, true);
    // Rates 1 and 2 were never set by this test. They come back as the values the new document
    // started with.
    QCOMPARE(l.dbTaxRate1, 0.0123);
    QCOMPARE(l.dbTaxRate2, 0.05);
    QCOMPARE(l.dbTaxRate3, 0.0725);
    QCOMPARE(l.dbPaidAmount, 12.34);
    QCOMPARE(l.dbDepositAmount, 100.5);
    QCOMPARE(l.strInvTotal, saved.strInvTotal);
    QCOMPARE(l.bSignatureLine, false); // print options are not stored
    QCOMPARE(txtInvoiceNotes, savedNotes);
    // Every stored value comes back, and the computed positions are recomputed.
    QCOMPARE(lstvwInvoiceData, savedSheets);
    // After the load, gSavedData holds the loaded kind and labor totals. This is the state other
    // code compares the current document against.
    QCOMPARE(gSavedData.strInvName, kEstimate);
    QCOMPARE(gSavedData.dbLaborTotals, gLaborTotals);
}

void TestDocumentsStorage::resaveReplacesLinesAndPrices() {
    pStartDocument(kEstimate);
    // Sheets with long notes, so that dropping them frees whole pages of the file.
    TrecWorkSheet noted = fBedroom();
    // 40 sheets, each with 240 characters of notes, give the first save roughly 9,600 characters
    // of lines. That is enough for the file to shrink once they go.
    noted[wsAraNotes] = QString(240, QLatin1Char('n'));
    lstvwInvoiceData = QList<TrecWorkSheet>(40, noted);
    lstvwInvoiceData << fOutsideWall();
    pSaveInvoice();
    // The size is read between the two saves, so the comparison sees only what the resave did.
    const qint64 sizeBefore = QFileInfo(fDatabasePath()).size();
    lstvwInvoiceData = {fOutsideWall()};
    pSaveInvoice();
    // A resave keeps one header and only the new line. It replaces the price copy instead of
    // adding a second set, and it does not take a new number.
    QCOMPARE(fCount(QStringLiteral("SELECT COUNT(*) FROM tblInvHeader")), 1);
    QCOMPARE(TTestDataFolder::scalar(QStringLiteral("SELECT group_concat(strWorkSheetName) FROM tblInvData")),
             QStringLiteral("Outside wall"));
    QCOMPARE(fCount(QStringLiteral("SELECT COUNT(*) FROM tblSavedPrices")), 27);
    QCOMPARE(fGetInvoiceNumber(), 501);
    // The size check depends on file compaction, so it runs only against a file database.
    if (fTestOnServer())
        QSKIP("the server gives the space of deleted rows back by itself");
    // The old lines went and the file was compacted.
    QVERIFY(QFileInfo(fDatabasePath()).size() < sizeBefore);
}

void TestDocumentsStorage::resaveStoresRowsUnderTheirKeys() {
    // Another document's rows after this one's, so that new keys would land past them.
    pStartDocument(kEstimate);
    // Three sheets, the last renamed Hall, so each line has a distinct name for the order check at
    // the end.
    lstvwInvoiceData = {fBedroom(), fOutsideWall(), fBedroom()};
    lstvwInvoiceData[2].strWorkSheetName = QStringLiteral("Hall");
    pSaveInvoice();
    const int number = gInvHeader.intInvNumber;
    // A second document saved after the first takes the next keys. Any fresh keys for the first
    // document would then come after this one's.
    pStartDocument(kEstimate);
    lstvwInvoiceData = {fOutsideWall()};
    pSaveInvoice();
    // Puts the first document's number into %1 of each key query.
    const auto keys = [number](const char* sql) {
        return TTestDataFolder::scalar(QString::fromLatin1(sql).arg(number));
    };
    const QString lineKeys = keys(
        "SELECT group_concat(intInvDataID) FROM (SELECT intInvDataID FROM tblInvData WHERE intInvNumber = "
        "%1 ORDER BY intInvDataID) AS k");
    const QString priceKeys = keys("SELECT group_concat(rowid) FROM (SELECT rowid FROM tblSavedPrices WHERE "
                                   "intPrcItemInvNum = %1 ORDER BY rowid) AS k");

    // Loads the first document back as a saved one, so the next save is a resave under its number.
    gNewDocument = false;
    gInvHeader.intInvNumber = number;
    pLoadInvoice();
    // Porch goes in at index 1, giving Bedroom, Porch, Outside wall, Hall in memory.
    lstvwInvoiceData.insert(1, fOutsideWall());
    lstvwInvoiceData[1].strWorkSheetName = QStringLiteral("Porch");
    pSaveInvoice();
    const QStringList after = keys("SELECT group_concat(intInvDataID) FROM (SELECT intInvDataID FROM "
                                   "tblInvData WHERE intInvNumber = "
                                   "%1 ORDER BY intInvDataID) AS k")
                                  .split(QLatin1Char(','));
    // Each old line must keep its own key. For example, with keys 1,2,3 and the other document's
    // line at 4, the result must start 1,2,3 and end with one further key.
    QCOMPARE(after.mid(0, 3).join(QLatin1Char(',')), lineKeys); // the three keys it had, then a new one
    QCOMPARE(after.size(), 4);
    // The price copy keeps the same rowids across the resave.
    QCOMPARE(priceKeys, keys("SELECT group_concat(rowid) FROM (SELECT rowid FROM tblSavedPrices WHERE "
                             "intPrcItemInvNum = %1 ORDER BY rowid) AS k"));
    pLoadInvoice();
    QStringList names;
    for (const TrecWorkSheet& sheet : lstvwInvoiceData)
        names << sheet.strWorkSheetName;
    // Porch holds the newest key yet loads second. Lines therefore come back in sheet order, not
    // in key order.
    QCOMPARE(names, QStringList({"Bedroom", "Porch", "Outside wall", "Hall"}));
}

void TestDocumentsStorage::documentWithoutSheetsKeepsNoPrices() {
    pStartDocument(kInvoice);
    // With no sheets, the save writes a header but no price copy.
    pSaveInvoice();
    QCOMPARE(fCount(QStringLiteral("SELECT COUNT(*) FROM tblInvHeader")), 1);
    QCOMPARE(fCount(QStringLiteral("SELECT COUNT(*) FROM tblSavedPrices")), 0);

    // Loading it later keeps whatever prices are at hand.
    gLaborPrices[1] = 9.99;
    // gInvHeader still holds the number the save gave, so the load reads that same document.
    gNewDocument = false;
    pLoadInvoice();
    QCOMPARE(gLaborPrices[1], 9.99);
    QVERIFY(lstvwInvoiceData.isEmpty());
}

void TestDocumentsStorage::savedPricesBelongToTheDocument() {
    pStartDocument(kEstimate);
    lstvwInvoiceData = {fBedroom()};
    pSaveInvoice();
    // Later changes of the price sheet do not reach a saved document, but reach new ones.
    TTestDataFolder::exec(QStringLiteral("UPDATE tblPrices SET dbLbrPrc = 1.5 WHERE intPrcItemNumID = 1"));
    // A stray row outside the items is ignored, and an item without a row keeps its price.
    TTestDataFolder::exec(QStringLiteral("INSERT INTO tblSavedPrices VALUES (28, 500, 99, 99)"));
    TTestDataFolder::exec(QStringLiteral("DELETE FROM tblSavedPrices WHERE intPrcItemNumID = 27"));
    // Item 27 has no saved row after the delete, so the load must leave this marker alone.
    gLaborPrices[27] = 7.77;
    gNewDocument = false;
    gInvHeader.intInvNumber = 500;
    pLoadInvoice();
    // The load takes the document's saved 0.21 for item 1, not the 1.5 just written to tblPrices.
    QCOMPARE(gLaborPrices[1], 0.21);
    QCOMPARE(gLaborPrices[27], 7.77);
    // The total printed from the saved prices is the bedroom's 291.96 + 104.96 = 396.92.
    QCOMPARE(gPrintData.strTotal, QStringLiteral("$396.92"));
    // A new document reads tblPrices, so item 1 shows the updated 1.5 and item 27 shows the list's
    // 6.68.
    pStartDocument(kEstimate);
    QCOMPARE(gLaborPrices[1], 1.5);
    QCOMPARE(gLaborPrices[27], 6.68);
    // Reloading the prices alone follows the same rule.
    gNewDocument = false;
    gInvHeader.intInvNumber = 500;
    // Reloading only the prices of saved document 500 brings back its saved 0.21 for item 1.
    pLoadPrices();
    QCOMPARE(gLaborPrices[1], 0.21);
}

void TestDocumentsStorage::deleteIsOneTransactionWithTheLedger() {
    savePaidInvoice();
    // Being paid, the saved invoice has posted labor to the ledger.
    QVERIFY(TTestDataFolder::scalar(QStringLiteral("SELECT dbLbrTotal FROM tblReport")).toDouble() > 0);
    // The full dump before the attempts. Each failed delete is checked against it.
    const QString before = TTestDataFolder::dumpDatabase();
    // A failure at any of the three deletes leaves the document whole, and its ledger posting.
    for (const char* table : {"tblInvHeader", "tblInvData", "tblSavedPrices"}) {
        // One fault per table, so a failure at the header, the lines and the prices is each tried
        // in turn.
        const QString when = QStringLiteral("BEFORE DELETE ON %1").arg(QLatin1String(table));
        // Makes every delete on that table fail with "disk I/O error". pDeleteInvoice must surface
        // this as EDatabaseError.
        TTestDataFolder::addFault(QStringLiteral("tstFail"), when, QStringLiteral("disk I/O error"));
        QVERIFY_THROWS_EXCEPTION(EDatabaseError, pDeleteInvoice());
        // The fault is dropped before the next table's is added, so only one delete fails per
        // round.
        TTestDataFolder::dropFault(QStringLiteral("tstFail"), when);
        // Header, lines, prices and the ledger posting all match the dump. The earlier deletes of
        // the round must have been rolled back.
        QCOMPARE(TTestDataFolder::dumpDatabase(), before);
    }

    // With no faults left, the delete goes through and takes the ledger posting with it.
    pDeleteInvoice();
    QCOMPARE(fCount(QStringLiteral("SELECT COUNT(*) FROM tblInvHeader")), 0);
    QCOMPARE(fCount(QStringLiteral("SELECT COUNT(*) FROM tblInvData")), 0);
    QCOMPARE(fCount(QStringLiteral("SELECT COUNT(*) FROM tblSavedPrices")), 0);
    // What the paid invoice posted left the ledger with it.
    QCOMPARE(TTestDataFolder::scalar(QStringLiteral("SELECT dbLbrTotal FROM tblReport")),
             QStringLiteral("0.0"));
    // The document's price copy can be written again on its own, and deleted on its own.
    pSaveSavedPrices();
    QCOMPARE(fCount(QStringLiteral("SELECT COUNT(*) FROM tblSavedPrices WHERE intPrcItemInvNum = 500")), 27);
    pDeleteSavedPrices();
    QCOMPARE(fCount(QStringLiteral("SELECT COUNT(*) FROM tblSavedPrices")), 0);
}

void TestDocumentsStorage::failedSaveStoresNothing_data() {
    QTest::addColumn<bool>("newDocument");
    QTest::newRow("first save of a new document") << true;
    QTest::newRow("save of a saved document") << false;
}

void TestDocumentsStorage::failedSaveStoresNothing() {
    // true for a document never saved, false for a resave of the paid invoice.
    QFETCH(bool, newDocument);
    if (newDocument) {
        pStartDocument(kInvoice);
        gInvHeader.strPaidInFull = true;
        // Four sheets, so the insert fault below is reached before all lines are written.
        lstvwInvoiceData = {fBedroom(), fOutsideWall(), fBedroom(), fOutsideWall()};
        pCalculateTotals();
    } else {
        savePaidInvoice();
        // Moved to April and grown by a sheet: the ledger posts, old lines go, new ones come.
        gInvHeader.strInvDate = QStringLiteral("4/2/2011");
        lstvwInvoiceData << fOutsideWall();
        pCalculateTotals();
    }
    const QString thirdLine = QStringLiteral("BEFORE INSERT ON tblInvData");
    // The condition counts lines already under the document's number. An insert fails once two are
    // stored: the third line of a new document, or, on a resave, any insert made while two or more
    // lines remain.
    TTestDataFolder::addFault(QStringLiteral("tstFailThirdLine"), thirdLine, QStringLiteral("disk I/O error"),
                              QStringLiteral("(SELECT COUNT(*) FROM tblInvData WHERE intInvNumber = "
                                             "NEW.intInvNumber) >= 2"));
    // The dump and copies are taken after the fault is installed, so they show the state the
    // failed save must leave.
    const QString before = TTestDataFolder::dumpDatabase();
    const TrecInvHeader header = gInvHeader;
    const QList<TrecWorkSheet> sheets = lstvwInvoiceData;
    const TrecSavedData snapshot = gSavedData;

    QVERIFY_THROWS_EXCEPTION(EDatabaseError, pSaveInvoice());
    QCOMPARE(TTestDataFolder::dumpDatabase(), before);
    // A failed first save leaves the document new, and a failed resave leaves it saved.
    QCOMPARE(gNewDocument, newDocument);
    QCOMPARE(gInvHeader.intInvNumber, header.intInvNumber);
    QCOMPARE(gInvHeader.strPaidInFull, true);
    QCOMPARE(lstvwInvoiceData, sheets);
    // gSavedData keeps the old date. For a resave that is still March, not the April of the failed
    // attempt.
    QCOMPARE(gSavedData.strInvDate, snapshot.strInvDate);

    // The user can save again once the fault is gone.
    TTestDataFolder::dropFault(QStringLiteral("tstFailThirdLine"), thirdLine);
    pSaveInvoice();
    QVERIFY(!gNewDocument);
    QCOMPARE(fCount(QStringLiteral("SELECT COUNT(*) FROM tblInvHeader")), 1);
    // Both cases end with four lines: four new sheets, or three old ones plus the added one.
    QCOMPARE(fCount(QStringLiteral("SELECT COUNT(*) FROM tblInvData")), 4);
    QCOMPARE(fCount(QStringLiteral("SELECT COUNT(*) FROM tblSavedPrices")), 27);
    // 501 in both cases: the failed first save did not use up number 500.
    QCOMPARE(fGetInvoiceNumber(), 501);
    // Only the month of the document holds its figures.
    const QString month = newDocument ? QStringLiteral("3") : QStringLiteral("4");
    QCOMPARE(TTestDataFolder::scalar(QStringLiteral("SELECT group_concat(intReportMonth) FROM tblReport "
                                                    "WHERE dbLbrTotal <> 0")),
             month);
    // The ledger's labor sum equals the document's labor total, so nothing was posted twice.
    QVERIFY(fNear(TTestDataFolder::scalar(QStringLiteral("SELECT SUM(dbLbrTotal) FROM tblReport")).toDouble(),
                  gLaborTotals[0]));
}

void TestDocumentsStorage::badInputChangesNothing_data() {
    QTest::addColumn<QString>("fault");
    QTest::newRow("date that no longer parses") << "date";
    QTest::newRow("extra charge that is only a separator") << "extra";
    QTest::newRow("sheet flag that is no boolean") << "sheetFlag";
    QTest::newRow("stored flag that is no boolean") << "storedFlag";
    QTest::newRow("number without a header row") << "number";
}

void TestDocumentsStorage::badInputChangesNothing() {
    QFETCH(QString, fault);
    savePaidInvoice();
    const TrecInvHeader header = gInvHeader;
    const QList<TrecWorkSheet> sheets = lstvwInvoiceData;

    // The last two rows corrupt stored data and fail on load. The others corrupt the document in
    // memory and fail on save.
    bool loading = false;
    if (fault == QLatin1String("date")) {
        gInvHeader.strInvDate = QStringLiteral("15.03.2011"); // written under another date format
    } else if (fault == QLatin1String("extra")) {
        // A lone decimal separator is no number, so the save must reject it.
        lstvwInvoiceData[2][wsExtraChargesLabor] = QStringLiteral(".");
    } else if (fault == QLatin1String("sheetFlag")) {
        // A sheet flag other than a boolean is rejected on save.
        lstvwInvoiceData[1][wsSand] = QStringLiteral("yes");
    } else if (fault == QLatin1String("storedFlag")) {
        // A stored flag other than a boolean is rejected on load.
        TTestDataFolder::exec(QStringLiteral("UPDATE tblInvHeader SET strRecurring = 'maybe'"));
        loading = true;
    } else {
        // No header row exists for 777, and the load is expected to raise EConvertError.
        gInvHeader.intInvNumber = 777;
        loading = true;
    }
    // Taken after the stored-flag edit, so the check covers only what the failing call did.
    const QString before = TTestDataFolder::dumpDatabase();
    if (loading) {
        gNewDocument = false;
        QVERIFY_THROWS_EXCEPTION(EConvertError, pLoadInvoice());
        // The document in memory is the one that was there.
        QCOMPARE(gInvHeader.strCustFullName, header.strCustFullName);
        QCOMPARE(lstvwInvoiceData, sheets);
    } else {
        // The save raises EConvertError before anything reaches the database.
        QVERIFY_THROWS_EXCEPTION(EConvertError, pSaveInvoice());
    }
    QCOMPARE(TTestDataFolder::dumpDatabase(), before);
}

void TestDocumentsStorage::renamesTouchOnlyTheKind() {
    // The next number is set to 600, so the saved estimate is document 600.
    TTestDataFolder::exec(QStringLiteral("UPDATE tblCompanyInvData SET intInvNumber = 600"));
    pStartDocument(kEstimate);
    lstvwInvoiceData = {fBedroom()};
    pCalculateTotals();
    pSaveInvoice();
    const QString before = TTestDataFolder::dumpDatabase();

    // The work-order conversion changes only the kind text of document 600.
    pConvertToWorkOrder(600);
    QCOMPARE(TTestDataFolder::scalar(
                 QStringLiteral("SELECT strInvName FROM tblInvHeader WHERE intInvNumber = 600")),
             kWorkOrder);
    pConvertToInvoice(600);
    QString after = TTestDataFolder::dumpDatabase();
    // A file's dump quotes its texts; a server's gives them plain, and its table names in lower case.
    const QString header = fTestOnServer() ? QStringLiteral("%1,600,") : QStringLiteral("'%1',600,");
    QVERIFY(after.contains(header.arg(kInvoice)));
    // Each conversion moves the document's revision on, so that a desk that had it open cannot save it
    // back; nothing else changed: total text, lines, prices, ledger.
    const QString table = QStringLiteral("tblDocRevision");
    // "%2" becomes a fresh "%1", so arg later fills in the revision. For example, revisions.arg(1)
    // reads "== tblDocRevision", a newline, then "1,600,1".
    const QString revisions = QStringLiteral("== %1\n1,600,%2\n")
                                  .arg(fTestOnServer() ? table.toLower() : table, QStringLiteral("%1"));
    // The saved estimate starts at revision 1. Two conversions take it to 3.
    QVERIFY(before.contains(revisions.arg(1)));
    QVERIFY(after.contains(revisions.arg(3)));
    // Undoes the two expected differences, revision and kind, so any other change would make the
    // dumps differ.
    after.replace(revisions.arg(3), revisions.arg(1));
    after.replace(header.arg(kInvoice), header.arg(kEstimate));
    QCOMPARE(after, before);
}

void TestDocumentsStorage::recurringMark() {
    pStartDocument(kInvoice);
    pSaveInvoice();
    // Marking and unmarking store the same "-1" and "0" booleans as the other flags.
    pSetRecurring(500, true);
    QCOMPARE(TTestDataFolder::scalar(QStringLiteral("SELECT strRecurring FROM tblInvHeader")),
             QStringLiteral("-1"));
    pSetRecurring(500, false);
    QCOMPARE(TTestDataFolder::scalar(QStringLiteral("SELECT strRecurring FROM tblInvHeader")),
             QStringLiteral("0"));
}

void TestDocumentsStorage::creditReplacesTheInvoice() {
    // The next number is set to 512, so the saved invoice is 512.
    TTestDataFolder::exec(QStringLiteral("UPDATE tblCompanyInvData SET intInvNumber = 512"));
    pStartDocument(kInvoice);
    lstvwInvoiceData = {fBedroom()};
    pCalculateTotals();
    pSaveInvoice();

    // The credit takes over number 512 in place of the invoice. One header remains, its origin
    // text reads "Invoice 512", and no new number is used, leaving the next at 513.
    pConvertToCredit(512);
    QCOMPARE(gInvHeader.strInvName, kCredit);
    QCOMPARE(gInvHeader.intInvNumber, 512);
    QCOMPARE(fInvoiceTitle(), QStringLiteral("Credit for Invoice 512"));
    QCOMPARE(TTestDataFolder::scalar(
                 QStringLiteral("SELECT (SELECT COUNT(*) FROM tblInvHeader) || strInvName || '|' || "
                                "strFromInvNameNumber FROM tblInvHeader")),
             QStringLiteral("1Credit|Invoice 512"));
    QCOMPARE(fCount(QStringLiteral("SELECT COUNT(*) FROM tblInvData WHERE intInvNumber = 512")), 1);
    QCOMPARE(fGetInvoiceNumber(), 513);
    // The invoice was not paid, yet the credit posts the bedroom's labor negated: -291.96.
    QVERIFY(fNear(TTestDataFolder::scalar(QStringLiteral("SELECT dbLbrTotal FROM tblReport")).toDouble(),
                  -291.96));
}

void TestDocumentsStorage::pastDueNoticeFromInvoice512() {
    TTestDataFolder::exec(QStringLiteral("UPDATE tblCompanyInvData SET intInvNumber = 512"));
    savePaidInvoice();
    // The next number jumps to 530, so the notice takes 530 instead of 513.
    TTestDataFolder::exec(QStringLiteral("UPDATE tblCompanyInvData SET intInvNumber = 530"));
    // The invoice row and the ledger before the notice. The checks at the end compare against
    // these.
    const QString invoiceRow = TTestDataFolder::scalar(
        QStringLiteral("SELECT strInvName||strPaidInFull||strInvTotal FROM tblInvHeader"));
    const QString ledger = TTestDataFolder::scalar(QStringLiteral("SELECT dbLbrTotal FROM tblReport"));

    // fCreatePastDueNotice returns the new document's number and makes it the current document.
    QCOMPARE(fCreatePastDueNotice(512), 530);
    QCOMPARE(gInvHeader.intInvNumber, 530);
    QCOMPARE(fInvoiceTitle(), QStringLiteral("Past Due Notice for Invoice 512"));
    QCOMPARE(fGetInvoiceNumber(), 531);
    QCOMPARE(TTestDataFolder::scalar(
                 QStringLiteral("SELECT strInvName||'|'||strFromInvNameNumber FROM tblInvHeader "
                                "WHERE intInvNumber = 530")),
             QStringLiteral("Past Due|Invoice 512"));
    // The notice copies the invoice's three lines and its 27 saved prices under 530.
    QCOMPARE(fCount(QStringLiteral("SELECT COUNT(*) FROM tblInvData WHERE intInvNumber = 530")), 3);
    QCOMPARE(fCount(QStringLiteral("SELECT COUNT(*) FROM tblSavedPrices WHERE intPrcItemInvNum = 530")), 27);
    // The invoice and the ledger stay as they were.
    QCOMPARE(TTestDataFolder::scalar(QStringLiteral(
                 "SELECT strInvName||strPaidInFull||strInvTotal FROM tblInvHeader WHERE intInvNumber = 512")),
             invoiceRow);
    QCOMPARE(fCount(QStringLiteral("SELECT COUNT(*) FROM tblInvData WHERE intInvNumber = 512")), 3);
    QCOMPARE(TTestDataFolder::scalar(QStringLiteral("SELECT dbLbrTotal FROM tblReport")), ledger);
}

void TestDocumentsStorage::paidInFullConversion() {
    pStartDocument(kInvoice);
    lstvwInvoiceData = {fOutsideWall()};
    pCalculateTotals();
    pSaveInvoice();
    // An invoice saved unpaid posts nothing to the ledger.
    QCOMPARE(fCount(QStringLiteral("SELECT COUNT(*) FROM tblReport")), 0);

    // Marking invoice 500 paid sets the flag and posts the outside wall's 158.7 labor and 64.5
    // materials. They go to the month of the document date, March 2011.
    pChangeToPaidInFull(500);
    QCOMPARE(TTestDataFolder::scalar(QStringLiteral("SELECT strPaidInFull FROM tblInvHeader")),
             QStringLiteral("-1"));
    QCOMPARE(TTestDataFolder::scalar(
                 QStringLiteral("SELECT intReportYear||'-'||intReportMonth||':'||dbLbrTotal||'/'||"
                                "dbMatTotal FROM tblReport")),
             QStringLiteral("2011-3:158.7/64.5"));
}

PAINTER_CORE_TEST_MAIN(TestDocumentsStorage)
#include "tst_documents_storage.moc"
