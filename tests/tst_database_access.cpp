// Build identity, value encodings and the database access routines.
#include "TestSupport.h"
#include "unitAppInfo.h"
#include "unitDataEncoding.h"
#include "unitErrors.h"
#include "unitNotices.h"
#include "unitSQLite.h"
#include "unitSchemaVersion.h"
#include "unitSearchText.h"
#include "unitStartUp.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTest>
#include <sqlite3.h>
#include <thread>

class TestDatabaseAccess : public QObject {
    Q_OBJECT
private slots:
    // Sets the locale that the expected texts below assume, such as M/d/yyyy dates; typedDecimals
    // changes the default locale and calls this again to restore it.
    void initTestCase() { pUseTestLocale(); }

    void derivedNames_data();
    void derivedNames();
    void editionNames();
    void dataLocationFollowsXdg();

    void booleanReading_data();
    void booleanReading();
    void realsAsStored_data();
    void realsAsStored();
    void datesWithFourDigitYear();
    void dateTimesWithoutZone_data();
    void dateTimesWithoutZone();
    void badDateTexts_data();
    void badDateTexts();
    void colours();
    void typedDecimals_data();
    void typedDecimals();

    void valuesRoundTripAsEncoded();
    void openNeverCreatesTheFile();
    void errorsCarryTheEngineText();
    void busyDatabaseIsWaitedForThenFails();
    void transactionRollsBackUnlessCommitted();
    void newRowKeysAndChangedRows();
    void searchFoldsCaseAndAccents();

    void newDatabaseIsAtTheCurrentVersion();
    void fileWithoutVersionIsCarriedForward();
    void upgradeWithoutRoomToCompactStillStarts();
    void newerFileIsRefusedAndLeftAlone();
    void deletedRowsGiveTheirPagesBack();
};

void TestDatabaseAccess::derivedNames_data() {
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("tempMode");
    QTest::addColumn<QString>("subFolder");
    QTest::addColumn<QString>("databasePath");
    QTest::addColumn<QString>("logoPath");
    QTest::newRow("painter 7") << 2 << 7 << false << "/common/Quillmere Software/painter7"
                               << "/common/Quillmere Software/painter7/painter7.db"
                               << "/common/Quillmere Software/painter7/CmpLogo.jpg";
    QTest::newRow("service invoice 7") << 1 << 7 << false << "/common/Quillmere Software/serviceinvoice7"
                                       << "/common/Quillmere Software/serviceinvoice7/serviceinvoice7.db"
                                       << "/common/Quillmere Software/serviceinvoice7/CmpLogo.jpg";
    QTest::newRow("painter 6") << 2 << 6 << false << "/common/Quillmere Software/painter6"
                               << "/common/Quillmere Software/painter6/painter6.db"
                               << "/common/Quillmere Software/painter6/CmpLogo.jpg";
    // Temp mode replaces the root and the vendor folder with the fixed TEMP DATA FILE folder and
    // keeps the line's sub-folder and file names.
    QTest::newRow("temporary data file") << 2 << 7 << true << "TEMP DATA FILE/painter7"
                                         << "TEMP DATA FILE/painter7/painter7.db"
                                         << "TEMP DATA FILE/painter7/CmpLogo.jpg";
    QTest::newRow("service invoice, temporary") << 1 << 7 << true << "TEMP DATA FILE/serviceinvoice7"
                                                << "TEMP DATA FILE/serviceinvoice7/serviceinvoice7.db"
                                                << "TEMP DATA FILE/serviceinvoice7/CmpLogo.jpg";
}

// A fixed root keeps the expected paths the same on every machine, and the database and the logo
// always sit directly inside subFolder.
void TestDatabaseAccess::derivedNames() {
    QFETCH(int, line);
    QFETCH(int, version);
    QFETCH(bool, tempMode);
    const TrecDataLocations loc = fDataLocationsOf(line, version, tempMode, QStringLiteral("/common"));
    QCOMPARE(loc.subFolder, FETCH(QString, subFolder));
    QCOMPARE(loc.databasePath, FETCH(QString, databasePath));
    QCOMPARE(loc.logoPath, FETCH(QString, logoPath));
}

void TestDatabaseAccess::editionNames() {
    // Product line and edition numbers outside the known ones give an empty name rather than
    // throwing.
    QCOMPARE(fProductLineNameOf(3), QString());
    QCOMPARE(fEditionNameOf(4), QString());
    QCOMPARE(fHelpFileNameOf(1), QStringLiteral("sihelp/index.html"));
    QCOMPARE(fHelpFileNameOf(2), QStringLiteral("painterhelp/index.html"));
    // Only edition 3 counts as Pro, and the maker title is the plain title with the vendor word
    // and a space in front.
    const std::pair<int, const char*> editions[] = {
        {1, "Painter Basic"}, {2, "Painter Standard"}, {3, "Painter Pro"}};
    for (const auto& [edition, title] : editions) {
        pSetEditionForTest(edition);
        QCOMPARE(fProductTitle(), QLatin1String(title));
        QCOMPARE(fMakerProductTitle(), QStringLiteral("Quillmere ") + QLatin1String(title));
        QCOMPARE(fIsProEdition(), edition == 3);
    }
    // Restores the default edition before the version check and the later cases, because otherwise
    // the last edition set in the loop could stay in force.
    pResetTestEdition();
    QCOMPARE(fVersionMajor(), 7);
}

void TestDatabaseAccess::dataLocationFollowsXdg() {
    TTestDataFolder folder(false);
    QCOMPARE(fDatabasePath(), folder.root() + QStringLiteral("/Quillmere Software/painter7/painter7.db"));
    QCOMPARE(fLogoPath(), folder.root() + QStringLiteral("/Quillmere Software/painter7/CmpLogo.jpg"));
}

// Any integer text is accepted and only 0 reads as false, so both -1 and 7 give true; True and
// False are also accepted, while empty text, other words and decimals such as 1.5 must throw
// EConvertError.
void TestDatabaseAccess::booleanReading_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<bool>("value");
    QTest::newRow("-1") << "-1" << true << true;
    QTest::newRow("0") << "0" << true << false;
    QTest::newRow("other integer") << "7" << true << true;
    QTest::newRow("True") << "True" << true << true;
    QTest::newRow("False") << "False" << true << false;
    QTest::newRow("empty") << "" << false << false;
    QTest::newRow("word") << "yes" << false << false;
    QTest::newRow("decimal") << "1.5" << false << false;
}

void TestDatabaseAccess::booleanReading() {
    QFETCH(QString, text);
    QFETCH(bool, valid);
    // Invalid rows return right after the throw check, so the value column is read only for valid
    // rows.
    if (!valid) {
        QVERIFY_THROWS_EXCEPTION(EConvertError, fDbToBool(text));
        return;
    }
    QCOMPARE(fDbToBool(text), FETCH(bool, value));
}

// Texts keep at most 15 significant digits, so 0.1 + 0.2, held as 0.30000000000000004, is written
// as 0.3, and 1e-5 is written in exponent form as 1E-05.
void TestDatabaseAccess::realsAsStored_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("small") << 0.0123 << "0.0123";
    QTest::newRow("money") << 21.55 << "21.55";
    QTest::newRow("exponent") << 1e-5 << "1E-05";
    QTest::newRow("sum with noise") << 0.1 + 0.2 << "0.3";
}

void TestDatabaseAccess::realsAsStored() {
    QFETCH(double, value);
    QCOMPARE(fRealToText(value), FETCH(QString, text));
    // Stored exactly as the double its 15-digit text reads back as.
    QCOMPARE(fRealForDb(value), fRealToText(value).toDouble());
}

// Dates are written month first with a four-digit year and no leading zeros, so 20 March 2011
// becomes 3/20/2011 and reads back as the same QDate.
void TestDatabaseAccess::datesWithFourDigitYear() {
    QCOMPARE(fShortDateFormat(), QStringLiteral("M/d/yyyy"));
    QCOMPARE(fDateToDb(QDate(2011, 3, 20)), QStringLiteral("3/20/2011"));
    QCOMPARE(fDbToDate(QStringLiteral("3/20/2011")), QDate(2011, 3, 20));
    QCOMPARE(fDateToDb(QDate(1999, 12, 31)), QStringLiteral("12/31/1999"));
}

// Date-times carry no zone and use a 12-hour clock with seconds and AM or PM; exactly midnight is
// written as the date alone, and a date-only text reads back as midnight.
void TestDatabaseAccess::dateTimesWithoutZone_data() {
    QTest::addColumn<QDateTime>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("afternoon") << QDateTime(QDate(2011, 3, 20), QTime(14, 30)) << "3/20/2011 2:30:00 PM";
    QTest::newRow("morning") << QDateTime(QDate(2011, 3, 20), QTime(8, 0, 5)) << "3/20/2011 8:00:05 AM";
    QTest::newRow("midnight is the date alone") << QDateTime(QDate(2011, 3, 20), QTime(0, 0)) << "3/20/2011";
}

void TestDatabaseAccess::dateTimesWithoutZone() {
    QFETCH(QDateTime, value);
    QFETCH(QString, text);
    QCOMPARE(fDateTimeToDb(value), text);
    QCOMPARE(fDbToDateTime(text), value);
}

// Texts that the M/d/yyyy form cannot read, including dotted day-first dates and empty text, must
// make both date readers throw rather than return an invalid value.
void TestDatabaseAccess::badDateTexts_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("day first") << "20.03.2011";
    QTest::newRow("empty") << "";
    QTest::newRow("words") << "yesterday";
}

void TestDatabaseAccess::badDateTexts() {
    QFETCH(QString, text);
    QVERIFY_THROWS_EXCEPTION(EConvertError, fDbToDate(text));
    QVERIFY_THROWS_EXCEPTION(EConvertError, fDbToDateTime(text));
}

// TColor keeps red in the low byte, adds green times 256 and blue times 65536, so fRGB(0, 115,
// 225) is 0 + 29440 + 14745600 = 14775040, and fRed, fGreen and fBlue take the parts back out.
void TestDatabaseAccess::colours() {
    const TColor c = fRGB(0, 115, 225);
    QCOMPARE(c, TColor(0 + 115 * 256 + 225 * 65536));
    QCOMPARE(fRed(c), 0);
    QCOMPARE(fGreen(c), 115);
    QCOMPARE(fBlue(c), 225);
    QCOMPARE(fToQColor(c), QColor(0, 115, 225));
}

// The locale column picks the decimal separator the user types, and only that separator is
// accepted: de_DE takes 12,75 but refuses 12.75. A point may also lead or trail the digits.
void TestDatabaseAccess::typedDecimals_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("allowNegative");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<double>("value");
    QTest::newRow("digits") << "en_US"
                            << "125" << false << true << 125.0;
    QTest::newRow("decimal") << "en_US"
                             << "12.75" << false << true << 12.75;
    QTest::newRow("leading point") << "en_US"
                                   << ".5" << false << true << 0.5;
    QTest::newRow("trailing point") << "en_US"
                                    << "5." << false << true << 5.0;
    QTest::newRow("de_DE comma") << "de_DE"
                                 << "12,75" << false << true << 12.75;
    QTest::newRow("negative where meaningful") << "en_US"
                                               << "-3.5" << true << true << -3.5;
    // With negatives off, all of these are refused: empty text, a lone point, NaN and infinity
    // words, exponents, group separators, any sign, surrounding spaces, a second point, hex and
    // non-ASCII text.
    const char* const refused[] = {"",      ".",  "nan", "NaN", "inf", "-inf",  "1e3",  "1E-5",
                                   "1,000", "+3", "-3",  " 5",  "5 ",  "1.2.3", "0x10", "١٢"};
    for (const char* text : refused)
        QTest::addRow("refused: \"%s\"", text) << "en_US" << QString::fromUtf8(text) << false << false << 0.0;
    QTest::newRow("de_DE refuses the point") << "de_DE"
                                             << "12.75" << false << false << 0.0;
    // Even with negatives allowed, a minus sign needs digits after it.
    QTest::newRow("a lone minus") << "en_US"
                                  << "-" << true << false << 0.0;
}

void TestDatabaseAccess::typedDecimals() {
    QFETCH(QString, text);
    QFETCH(bool, allowNegative);
    // Changes the process-wide default locale, which the rows show both decimal routines follow;
    // pUseTestLocale at the end puts back the formats the later cases expect.
    QLocale::setDefault(QLocale(FETCH(QString, locale)));
    const bool valid = FETCH(bool, valid);
    // fIsDecimal and fReadDecimal must agree: each text the check accepts reads to the row's
    // value, and each text it refuses makes the reader throw.
    QCOMPARE(fIsDecimal(text, allowNegative), valid);
    if (valid)
        QCOMPARE(fReadDecimal(text, allowNegative), FETCH(double, value));
    else
        QVERIFY_THROWS_EXCEPTION(EConvertError, fReadDecimal(text, allowNegative));
    pUseTestLocale();
}

void TestDatabaseAccess::valuesRoundTripAsEncoded() {
    TTestDataFolder folder(false);
    const QString path = folder.root() + QStringLiteral("/values.db");
    TDatabase db(path, true);
    Execute(db, QStringLiteral("CREATE TABLE t (s TEXT, b TEXT, r REAL, i INTEGER, d TEXT)"));
    // The double quotes, apostrophes, semicolon and SQL keywords must come back unchanged, which
    // holds because the text is bound as a parameter and never pasted into the statement.
    const QString quoted = QStringLiteral("Door 36\" x 80\", Zoë's 'room'; DROP TABLE t; --");
    // The values bind in order to the ? markers: a QString, a bool, a double, an int and a QDate.
    Execute(db, QStringLiteral("INSERT INTO t VALUES (?, ?, ?, ?, ?)"),
            {quoted, true, 0.1 + 0.2, -42, QDate(2011, 3, 20)});
    Execute(db, QStringLiteral("INSERT INTO t VALUES (?, ?, ?, ?, ?)"), {QString(), false, 21.55, 0, ""});
    // typeof and quote show the storage class and literal the engine holds, so the checks see how
    // each value was encoded and not only what it reads back as.
    TStatement q = Prepare(db, QStringLiteral("SELECT s, b, r, i, d, typeof(s), typeof(b), typeof(r), "
                                              "quote(r) FROM t ORDER BY rowid"));
    QVERIFY(Step(q));
    QCOMPARE(ColumnText(q, 0), quoted);
    // true is stored as the text -1 and false as 0, the forms fDbToBool reads, and column 6
    // confirms they are stored as text.
    QCOMPARE(ColumnText(q, 1), QStringLiteral("-1"));
    // 0.1 + 0.2 went through the 15-digit form, so it reads back as exactly 0.3.
    QCOMPARE(ColumnReal(q, 2), 0.3);
    QCOMPARE(ColumnInteger(q, 3), -42);
    // The QDate is stored in the database's M/d/yyyy text form.
    QCOMPARE(ColumnText(q, 4), QStringLiteral("3/20/2011"));
    QCOMPARE(ColumnText(q, 6), QStringLiteral("text"));
    QCOMPARE(ColumnText(q, 7), QStringLiteral("real"));
    QVERIFY(Step(q));
    QCOMPARE(ColumnText(q, 5), QStringLiteral("text")); // empty text is '' and never NULL
    QCOMPARE(ColumnText(q, 1), QStringLiteral("0"));
    // quote(r) gives 21.55, so the real was stored without extra digits.
    QCOMPARE(ColumnText(q, 8), QStringLiteral("21.55"));
    QVERIFY(!Step(q));
    // A query without a row reads as empty texts and zeros.
    TStatement none = Prepare(db, QStringLiteral("SELECT s, i, r FROM t WHERE 0"));
    QVERIFY(!Step(none));
    QCOMPARE(ColumnText(none, 0), QString());
    QCOMPARE(ColumnInteger(none, 1), 0);
    QCOMPARE(ColumnReal(none, 2), 0.0);
    // Two inserts into a new table give rowid 2, and the empty SELECT leaves that value unchanged.
    QCOMPARE(LastInsertRowId(db), qint64(2));
}

void TestDatabaseAccess::openNeverCreatesTheFile() {
    SKIP_ON_SERVER();
    TTestDataFolder folder(false);
    // Only the folder is created, so the open fails because the file is missing and not because
    // the directory is.
    QDir().mkpath(fDataSubFolder());
    // The open itself does not throw here; the error appears when the first statement is prepared
    // and carries the engine's unable-to-open text.
    TDatabase db = OpenCompanyDatabase();
    try {
        Prepare(db, QStringLiteral("SELECT 1"));
        QFAIL("opening a missing database must fail");
    } catch (const EDatabaseError& e) {
        QVERIFY2(e.message().contains(QLatin1String("unable to open")), qPrintable(e.message()));
    }
    // A failed open must not leave an empty database file behind.
    QVERIFY(!QFileInfo::exists(fDatabasePath()));
}

void TestDatabaseAccess::errorsCarryTheEngineText() {
    TTestDataFolder folder(false);
    TDatabase db(folder.root() + QStringLiteral("/e.db"), true);
    try {
        // The exact compare requires the message to be the engine's text alone, with nothing
        // added.
        Prepare(db, QStringLiteral("SELECT * FROM tblNowhere"));
        QFAIL("expected an error");
    } catch (const EDatabaseError& e) {
        QCOMPARE(e.message(), QStringLiteral("no such table: tblNowhere"));
    }
    Execute(db, QStringLiteral("CREATE TABLE t (k INTEGER UNIQUE)"));
    Execute(db, QStringLiteral("INSERT INTO t VALUES (1)"));
    // The UNIQUE clash on the second insert of 1 must also raise EDatabaseError.
    QVERIFY_THROWS_EXCEPTION(EDatabaseError, Execute(db, QStringLiteral("INSERT INTO t VALUES (1)")));
}

void TestDatabaseAccess::busyDatabaseIsWaitedForThenFails() {
    TTestDataFolder folder(false);
    const QString path = folder.root() + QStringLiteral("/busy.db");
    // holder creates the file, and other opens the same path as a second connection, so the two
    // compete for one lock.
    TDatabase holder(path, true);
    Execute(holder, QStringLiteral("CREATE TABLE t (x INTEGER)"));
    // The exclusive transaction blocks every write from other until it ends.
    Execute(holder, QStringLiteral("BEGIN EXCLUSIVE"));
    TDatabase other(path);
    QElapsedTimer timer;
    timer.start();
    // other keeps retrying while the lock is held and gives up only after kBusyTimeoutMs; the 50
    // ms margin allows for timer granularity.
    QVERIFY_THROWS_EXCEPTION(EDatabaseError, Execute(other, QStringLiteral("INSERT INTO t VALUES (1)")));
    QVERIFY2(timer.elapsed() >= kBusyTimeoutMs - 50, qPrintable(QString::number(timer.elapsed())));

    // A lock that goes within the time is simply waited for.
    std::thread release([&holder] {
        // The lock is released after 300 ms, so the insert below waits and then succeeds; this
        // relies on kBusyTimeoutMs being larger than 300.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        Execute(holder, QStringLiteral("COMMIT"));
    });
    Execute(other, QStringLiteral("INSERT INTO t VALUES (1)"));
    // The thread is joined before holder goes out of scope, because the thread uses it.
    release.join();
    TStatement q = Prepare(other, QStringLiteral("SELECT COUNT(*) FROM t"));
    Step(q);
    // The count is 1 because the first insert failed and this one succeeded.
    QCOMPARE(ColumnInteger(q, 0), 1);
}

void TestDatabaseAccess::transactionRollsBackUnlessCommitted() {
    TTestDataFolder folder(false);
    TDatabase db(folder.root() + QStringLiteral("/tx.db"), true);
    Execute(db, QStringLiteral("CREATE TABLE t (x INTEGER)"));
    try {
        // The throw destroys tx without a commit, and the test expects that to roll back the
        // insert of 1.
        TTransaction tx(db);
        Execute(db, QStringLiteral("INSERT INTO t VALUES (1)"));
        throw EDatabaseError(QStringLiteral("simulated"));
    } catch (const EDatabaseError&) {
    }
    {
        TTransaction tx(db);
        Execute(db, QStringLiteral("INSERT INTO t VALUES (2)"));
        // Only an explicit commit keeps the insert of 2.
        tx.commit();
    }
    TStatement q = Prepare(db, QStringLiteral("SELECT group_concat(x) FROM t"));
    Step(q);
    QCOMPARE(ColumnText(q, 0), QStringLiteral("2"));
}

namespace {
int pragma(const char* name) {
    TDatabase db = OpenCompanyDatabase();
    TStatement q = Prepare(db, QStringLiteral("PRAGMA %1").arg(QLatin1String(name)));
    q.step();
    return q.integer(0);
}

// Returns the whole file, or an empty array if it cannot be opened, so two reads compare equal
// only when the bytes match.
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

// The same on both engines: a key left NULL follows the largest key, also one given by hand; the last
// insert's key and the rows a statement changed are told.
void TestDatabaseAccess::newRowKeysAndChangedRows() {
    // Built with its default argument, unlike the cases above that pass false; the cases from here
    // on use company database tables such as tblCustomers.
    TTestDataFolder folder;
    TDatabase db = OpenCompanyDatabase();
    const QString insert =
        QStringLiteral("INSERT INTO tblCustomers (intCustomerID, strCustFirstName) VALUES (?, ?)");
    // A key given by hand, 40, becomes the last insert id, and one row is reported as changed.
    Execute(db, insert, {40, "Forty"});
    QCOMPARE(LastInsertRowId(db), 40);
    QCOMPARE(ChangedRows(db), 1);
    // A NULL key takes one more than the largest key, giving 41, and omitting the column does the
    // same, giving 42.
    Execute(db, insert, {TDbValue::null(), "Next"});
    QCOMPARE(LastInsertRowId(db), 41);
    Execute(db, QStringLiteral("INSERT INTO tblCustomers (strCustFirstName) VALUES (?)"), {"After"});
    QCOMPARE(LastInsertRowId(db), 42);
    // Keys 40, 41 and 42 all meet >= 40, so three rows change, provided the new database holds no
    // other keys at 40 or above.
    Execute(db, QStringLiteral("UPDATE tblCustomers SET strCustCity = ? WHERE intCustomerID >= ?"),
            {"Here", 40});
    QCOMPARE(ChangedRows(db), 3);
    // A delete that matches no row reports 0, not the previous statement's count.
    Execute(db, QStringLiteral("DELETE FROM tblCustomers WHERE intCustomerID = ?"), {99});
    QCOMPARE(ChangedRows(db), 0);
    // A table without a key column of its own numbers its rows too.
    Execute(db,
            QStringLiteral("INSERT INTO tblSavedPrices (intPrcItemNumID, intPrcItemInvNum) VALUES (?, ?)"),
            {1, 500});
    TStatement q =
        Prepare(db, QStringLiteral("SELECT rowid FROM tblSavedPrices WHERE intPrcItemInvNum = ?"), {500});
    QVERIFY(q.step());
    QCOMPARE(q.integer64(0), LastInsertRowId(db));
}

void TestDatabaseAccess::searchFoldsCaseAndAccents() {
    TTestDataFolder folder;
    TDatabase db = OpenCompanyDatabase();
    // The names differ by case, by accents and by LIKE wildcard characters in the text.
    for (const char* name : {"Zoë", "ZOE", "Ñúñez", "Nunez", "50%_off"})
        Execute(db, QStringLiteral("INSERT INTO tblCustomers (strCustFirstName) VALUES (?)"),
                {QString::fromUtf8(name)});
    // The query below calls SEARCHFOLD, so it must be registered on this connection before the
    // first Prepare.
    pRegisterSearchFold(db);
    const auto found = [&db](const QString& typed) {
        TStatement q =
            Prepare(db,
                    QStringLiteral("SELECT strCustFirstName FROM tblCustomers WHERE "
                                   "SEARCHFOLD(strCustFirstName) LIKE ? ESCAPE '\\' ORDER BY intCustomerID"),
                    {fPrefixPattern(typed)});
        QStringList names;
        while (q.step())
            names << q.text(0);
        return names;
    };
    // Case is folded but a typed accent must match: zoë finds only Zoë, while zo finds both Zoë
    // and ZOE, in key order.
    QCOMPARE(found(QStringLiteral("zoë")), QStringList{QStringLiteral("Zoë")});
    QCOMPARE(found(QStringLiteral("zo")), (QStringList{QStringLiteral("Zoë"), QStringLiteral("ZOE")}));
    // ÑÚ in capitals finds Ñúñez but not Nunez.
    QCOMPARE(found(QStringLiteral("ÑÚ")), QStringList{QStringLiteral("Ñúñez")});
    // The typed % is matched literally, so 50% finds 50%_off; 5_ finds nothing because its _ must
    // be a literal underscore and no name starts with 5_.
    QCOMPARE(found(QStringLiteral("50%")), QStringList{QStringLiteral("50%_off")});
    QCOMPARE(found(QStringLiteral("5_")), QStringList());
}

void TestDatabaseAccess::newDatabaseIsAtTheCurrentVersion() {
    TTestDataFolder folder;
    QCOMPARE(TTestDataFolder::schemaVersion(), fSchemaVersion());
    // auto_vacuum is checked only when the test is not on a server.
    if (!fTestOnServer())
        QCOMPARE(pragma("auto_vacuum"), 2); // incremental
    // The upgrade steps must end at fSchemaVersion, or an upgraded file would stop short of it.
    QCOMPARE(fUpgradeSteps().last().toVersion, fSchemaVersion());
}

void TestDatabaseAccess::fileWithoutVersionIsCarriedForward() {
    SKIP_ON_SERVER();
    TTestDataFolder folder;
    // The file as the first version wrote it: no version, no auto-vacuum.
    {
        TDatabase db = OpenCompanyDatabase();
        // Changing auto_vacuum on a file that already has tables takes effect only after VACUUM
        // rebuilds it, so both statements are needed to reach mode 0.
        Execute(db, QStringLiteral("PRAGMA auto_vacuum = NONE"));
        Execute(db, QStringLiteral("VACUUM"));
        pSetDatabaseVersion(db, 0);
    }
    QCOMPARE(pragma("auto_vacuum"), 0);
    // The row dump is taken before the upgrade so the check after pStartUp can show that every row
    // is kept.
    const QString rows = TTestDataFolder::dumpDatabase();

    pStartUp();
    QCOMPARE(pragma("user_version"), fSchemaVersion());
    // Start-up switches the file to incremental auto-vacuum as well as raising user_version.
    QCOMPARE(pragma("auto_vacuum"), 2);
    QCOMPARE(TTestDataFolder::dumpDatabase(), rows);
    // A second start has nothing left to do.
    const QByteArray bytes = fileBytes(fDatabasePath());
    // A second start must leave the file byte for byte the same, so nothing is rewritten once the
    // version is current.
    pStartUp();
    QCOMPARE(fileBytes(fDatabasePath()), bytes);
}

void TestDatabaseAccess::upgradeWithoutRoomToCompactStillStarts() {
    SKIP_ON_SERVER();
    TTestDataFolder folder;
    {
        TDatabase db = OpenCompanyDatabase();
        Execute(db, QStringLiteral("PRAGMA auto_vacuum = NONE"));
        Execute(db, QStringLiteral("VACUUM"));
        pSetDatabaseVersion(db, 0);
    }
    const QString rows = TTestDataFolder::dumpDatabase();
    // The disk has no room for the rewrite that changes the file's compaction mode.
    QStringList notices;
    // Notices are collected in a list so the test can count and read them.
    pSetNoticeHandler([&notices](const QString& notice) { notices << notice; });
    // Makes the compaction rewrite fail with the engine's disk-full error.
    pSetCompactionFaultForTest(true);
    QString error;
    try {
        pStartUp();
    } catch (const EPainterError& e) {
        error = e.message();
    }
    // Both hooks are reset before any check, so a failing compare cannot leave the fault or the
    // handler active for later cases.
    pSetCompactionFaultForTest(false);
    pSetNoticeHandler({});
    QCOMPARE(error, QString()); // the program starts
    // Exactly one notice is raised, and it names both the failed compaction and the engine error.
    QCOMPARE(notices.size(), 1);
    QVERIFY2(notices.first().contains(QLatin1String("could not be compacted")), qPrintable(notices.first()));
    QVERIFY2(notices.first().contains(QLatin1String("database or disk is full")),
             qPrintable(notices.first()));
    QCOMPARE(pragma("user_version"), fSchemaVersion()); // the later steps did not wait
    // No rows are lost, and the file stays in mode 0 until a compaction succeeds.
    QCOMPARE(TTestDataFolder::dumpDatabase(), rows);
    QCOMPARE(pragma("auto_vacuum"), 0);
    // The next full compaction, as the closing sequence runs it, finishes the change.
    {
        TDatabase db = OpenCompanyDatabase();
        // A full Vacuum applies the pending mode change and moves the file to mode 2 with the same
        // rows.
        Vacuum(db);
    }
    QCOMPARE(pragma("auto_vacuum"), 2);
    QCOMPARE(TTestDataFolder::dumpDatabase(), rows);
}

void TestDatabaseAccess::newerFileIsRefusedAndLeftAlone() {
    TTestDataFolder folder;
    {
        TDatabase db = OpenCompanyDatabase();
        // The version is set one past fSchemaVersion, a number this build does not know.
        pSetDatabaseVersion(db, fSchemaVersion() + 1);
    }
    // The file's bytes; on a server, every row.
    const auto contents = [] {
        return fTestOnServer() ? TTestDataFolder::dumpDatabase().toUtf8() : fileBytes(fDatabasePath());
    };
    const QByteArray before = contents();
    try {
        // pStartUp must throw EDatabaseError, and its message must say the file was written by a
        // newer version and name fCompanyLocation.
        pStartUp();
        QFAIL("a newer database was opened");
    } catch (const EDatabaseError& error) {
        QVERIFY2(error.message().contains(QStringLiteral("was written by a newer version")),
                 qPrintable(error.message()));
        QVERIFY(error.message().contains(fCompanyLocation()));
    }
    // The refusal must leave the contents untouched, with no upgrade step, version change or
    // compaction.
    QCOMPARE(contents(), before);
}

void TestDatabaseAccess::deletedRowsGiveTheirPagesBack() {
    SKIP_ON_SERVER();
    TTestDataFolder folder;
    // The page count of the new, empty database is the baseline for the size check at the end.
    const int pagesEmpty = pragma("page_count");
    {
        TDatabase db = OpenCompanyDatabase();
        TTransaction transaction(db);
        // 2000 rows, each with a 200-character note, spread over many pages inside the single
        // transaction.
        for (int i = 0; i < 2000; ++i)
            Execute(db,
                    QStringLiteral("INSERT INTO tblCustomers (strCustLastName, strCustNotes) VALUES (?, ?)"),
                    {QStringLiteral("Name %1").arg(i), QString(200, QLatin1Char('x'))});
        transaction.commit();
    }
    const int pagesBefore = pragma("page_count");
    {
        TDatabase db = OpenCompanyDatabase();
        // At most the rows with keys 1 to 3 remain, and under incremental auto-vacuum the freed
        // pages go to the free list instead of shrinking the file.
        Execute(db, QStringLiteral("DELETE FROM tblCustomers WHERE intCustomerID > 3"));
        QVERIFY(pragma("freelist_count") > 0);
        // Incremental vacuum moves the free-list pages to the end of the file and truncates it,
        // which brings freelist_count to 0.
        IncrementalVacuum(db);
    }
    QCOMPARE(pragma("freelist_count"), 0);
    // Most of the pages the rows took are given back, however many the empty file has.
    QVERIFY(pragma("page_count") - pagesEmpty < (pagesBefore - pagesEmpty) / 4);
}

PAINTER_CORE_TEST_MAIN(TestDatabaseAccess)
#include "tst_database_access.moc"
