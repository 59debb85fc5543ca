// Moving a company file to a database on a PostgreSQL server, and the backup of a server company into a
// file: every table, every row and every value comes over, checked here independently of the copy.
// Runs in the server run (PAINTER_TEST_ENGINE=postgresql), where the test's own cluster is at hand.

#include "TestServer.h"
#include "TestSupport.h"
#include "tst_documents_support.h"

#include "unitAppInfo.h"
#include "unitBackupRestoreData.h"
#include "unitChangeOrders.h"
#include "unitClock.h"
#include "unitColourSchedule.h"
#include "unitCompanyMove.h"
#include "unitCustomerData.h"
#include "unitDocumentKinds.h"
#include "unitHomeView.h"
#include "unitInvoice.h"
#include "unitJobCosting.h"
#include "unitPlanner.h"
#include "unitPriceData.h"
#include "unitSchemaVersion.h"
#include "unitStartUp.h"
#include "unitTaxAndTotals.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QVariant>
#include <bit>
#include <cfloat>
#include <limits>
#include <memory>

namespace {

// Drives the move of a file company to an empty PostgreSQL database and the backup of a server
// company into a file, then checks the outcome against the two databases directly. The helpers in
// the anonymous namespace read both engines alike: lowered normalises table lists, serverColumns
// supplies the one column list both sides are read with, rowsOf turns a table into sorted text
// lines, and difference reports the first mismatch. Before each test, init gives it a fresh data
// folder holding a file company and an empty server database. Each test then fills the file
// through fillCompany or direct SQL and calls move, onServer or a backup routine. cleanup clears
// the copy hook and the server setting so the next test starts again on a file.
QByteArray fileHash(const QString& path) {
    QFile file(path);
    // A file that cannot be opened yields an empty QByteArray instead of a hash.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // SHA-256 over the whole content lets the tests prove the company file is untouched byte for
    // byte, not just equal in rows.
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// Leaves out SQLite's own internal tables, whose names start with sqlite_, then lowercases the
// rest so a file's tblCustomers and a server's tblcustomers compare as one name.
QStringList lowered(const QStringList& names) {
    QStringList out;
    for (const QString& name : names)
        if (!name.startsWith(QLatin1String("sqlite_")))
            out << name.toLower();
    // Sorting makes the comparison independent of the order in which each engine lists its tables.
    out.sort();
    return out;
}

// The columns of a table as the server has them, the row key of a table without a key of its own
// included: the same names read the same columns from the file.
QStringList serverColumns(TDatabase& server, const QString& table) {
    // Sorting by column name gives the file and the server the same column order when rowsOf reads
    // them with this list.
    TStatement q(server,
                 QStringLiteral("SELECT column_name FROM information_schema.columns WHERE table_schema "
                                "= current_schema() AND table_name = ? ORDER BY column_name"));
    // information_schema holds the server's names in lowercase here, so the table name is lowered
    // before it is bound.
    q.bind(1, table.toLower());
    QStringList columns;
    while (q.step())
        columns << q.text(0);
    return columns;
}

// A table's rows as sorted lines. Reals by all their digits (and their text where it is not a number at
// all), whole numbers and texts as their texts, NULL apart from the empty text.
QStringList rowsOf(TDatabase& db, const QString& table, const QStringList& columns) {
    // Table and column names are spliced into the SQL as text, not bound, so the same statement
    // runs on either engine.
    TStatement q(db, QStringLiteral("SELECT %1 FROM %2").arg(columns.join(QLatin1Char(',')), table));
    QStringList rows;
    while (q.step()) {
        QStringList values;
        for (int c = 0; c < int(columns.size()); ++c) {
            if (q.isNull(c)) {
                values << QStringLiteral("NULL");
            } else if (columns.at(c).startsWith(QLatin1String("db"))) {
                bool number = false;
                q.text(c).toDouble(&number);
                // Seventeen significant digits let any double print and read back unchanged, so
                // values differing in the last bit give different lines; 0.1 + 0.2 prints as
                // 0.30000000000000004. For text that is not a number, such as 'n/a', the line
                // carries the real followed by |n/a.
                values << QString::number(q.real(c), 'g', 17) +
                              (number ? QString() : QStringLiteral("|") + q.text(c));
            } else {
                values << QLatin1Char('\'') + q.text(c) + QLatin1Char('\'');
            }
        }
        // Values are joined with unescaped commas, so a line is only a key to compare, not data to
        // parse back.
        rows << values.join(QLatin1Char(','));
    }
    // The SELECT has no ORDER BY, so sorting the lines is what removes each engine's row order
    // from the comparison.
    rows.sort();
    return rows;
}

// The first difference between a file and a server database, table by table and value by value; empty
// when they hold the same.
QString difference(TDatabase& file, TDatabase& server) {
    // The server's table list is the reference; if the file's lowered list differs, both lists
    // come back side by side as the difference.
    const QStringList tables = lowered(fTableNames(server));
    if (lowered(fTableNames(file)) != tables)
        return QStringLiteral("tables: %1 | %2")
            .arg(lowered(fTableNames(file)).join(QLatin1Char(' ')), tables.join(QLatin1Char(' ')));
    for (const QString& table : tables) {
        // Both sides are read through the server's column list, so the lines of the file and of
        // the server line up value for value.
        const QStringList columns = serverColumns(server, table);
        const QStringList inFile = rowsOf(file, table, columns);
        const QStringList onServer = rowsOf(server, table, columns);
        // Row counts are compared first, because sorted lines can only be compared pair by pair
        // when both sides have the same number.
        if (inFile.size() != onServer.size())
            return QStringLiteral("%1: %2 rows in the file, %3 on the server")
                .arg(table)
                .arg(inFile.size())
                .arg(onServer.size());
        // Lines are cut to 300 characters in the message, since a row can hold the
        // 200000-character text of valuesComeOverExactly.
        for (int i = 0; i < int(inFile.size()); ++i)
            if (inFile.at(i) != onServer.at(i))
                return QStringLiteral("%1: %2 | %3")
                    .arg(table, inFile.at(i).left(300), onServer.at(i).left(300));
    }
    // An empty string is how callers learn that no difference was found.
    return {};
}

// Every row of every table of a server database, to see that nothing changed there.
QString serverDump(const TrecDbServer& server) {
    // Each dump opens its own TDatabase on the server rather than using a connection held by the
    // test.
    TDatabase db(server);
    QString out;
    // Each table contributes its name, a newline and its sorted lines, so a table with no rows
    // still adds its name to the dump.
    for (const QString& table : lowered(fTableNames(db)))
        out +=
            table + QLatin1Char('\n') + rowsOf(db, table, serverColumns(db, table)).join(QLatin1Char('\n'));
    return out;
}

// What a failed copy could leave on the server besides tables: functions and key sequences.
int serverLeftovers(const TrecDbServer& server) {
    TDatabase db(server);
    // Counts every pg_class relation in the current schema (tables, indexes, sequences, views)
    // plus every pg_proc function, so zero means nothing at all is left, not merely no tables.
    TStatement q(db,
                 QStringLiteral("SELECT (SELECT COUNT(*) FROM pg_class c JOIN pg_namespace n ON n.oid = "
                                "c.relnamespace WHERE n.nspname = current_schema()) + (SELECT COUNT(*) FROM "
                                "pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace WHERE n.nspname = "
                                "current_schema())"));
    // The outer SELECT has no FROM and always gives one row, so the step result is not checked.
    q.step();
    return q.integer(0);
}

// Reads the first column of the first row as a 64-bit number; used here for COUNT(*) and MAX()
// queries.
qint64 largest(TDatabase& db, const QString& sql) {
    TStatement q(db, sql);
    q.step();
    return q.integer64(0);
}

// Follows the program's own order for a document: start it, set its sheets, compute totals, then
// save; the number returned is the one left in gInvHeader after the save.
int saveDocument(const QString& kind, const QString& date, const QList<TrecWorkSheet>& sheets) {
    pStartDocument(kind, date);
    lstvwInvoiceData = sheets;
    pCalculateTotals();
    pSaveInvoice();
    return gInvHeader.intInvNumber;
}

// A company with every kind of row the program keeps, each made by the program's own routines: customers,
// the price sheet, documents of each kind with colours and payments, the ledger they post, an answered
// estimate, a job's change order and costs, planner activities.
void fillCompany() {
    // The texts mix accents, CJK characters, an emoji, guillemets, double quotes and a CRLF, so
    // any change in encoding or escaping during the copy shows up as a difference.
    TrecCustomer customer;
    customer.strCustFirstName = QStringLiteral("Zoë");
    customer.strCustLastName = QStringLiteral("Ångström-Łukasiewicz");
    customer.strCustCompany = QStringLiteral("Peinture «Étoile» 株式会社 🎨");
    customer.strCustNotes = QStringLiteral("Gate code \"4711\"\r\nDog: friendly");
    customer.strCustEmail = QStringLiteral("zoe@example.com");
    customer.intCustDiscount = 7;
    fSaveCustomer(customer);
    pSavePriceItem(1, 0.23, 0.11, false, 0);

    // The estimate gets two sheets, wall and trim colours on its first sheet and one payment
    // before it is saved.
    pStartDocument(kEstimate, QStringLiteral("3/15/2011"));
    lstvwInvoiceData = {fBedroom(), fOutsideWall()};
    TSheetColours colours{};
    colours[csfWalls] = {QStringLiteral("Harbor"), QStringLiteral("Duration"), QStringLiteral("Sea Mist"),
                         QStringLiteral("SW 1234"), QStringLiteral("Eggshell")};
    colours[csfTrim] = {QStringLiteral("Harbor"), QStringLiteral("Emerald"), QStringLiteral("Pure White"),
                        QStringLiteral("SW 7005"), QStringLiteral("Semi-Gloss")};
    pSetSheetColours(0, colours);
    gPayments = {
        payment(QStringLiteral("3/16/2011"), 100, QStringLiteral("Check"), QStringLiteral("No. 7"), true)};
    pCalculateTotals();
    pSaveInvoice();
    // Kept, because the change order and later documents overwrite gInvHeader.
    const int estimate = gInvHeader.intInvNumber;
    pMarkEstimate(estimate, TEstimateAnswer::Accepted, QDate(2011, 3, 18));
    // The lines after it work on the current sheets: a Hall sheet is appended, totals are
    // recomputed and saved, then the approval is set.
    fCreateChangeOrder(estimate);
    lstvwInvoiceData << fSheet(QStringLiteral("Hall"), {{wsAreaLength, QStringLiteral("6")}});
    pCalculateTotals();
    pSaveInvoice();
    pSetChangeOrderApproval(TApproval::Approved, QDate(2011, 3, 20));

    const int workOrder = saveDocument(kWorkOrder, QStringLiteral("3/21/2011"), {fBedroom(), fOutsideWall()});
    // The work order's number ties both lists of job actuals to it, each list holding one entry
    // dated 3/22/2011.
    pSaveJobActuals(workOrder, {{{QDate(2011, 3, 22), QStringLiteral("Mike Ortega"), 650, 2875}},
                                {{QDate(2011, 3, 22), QStringLiteral("Harbor Paint Supply"), 11840}}});
    pStartDocument(kInvoice, QStringLiteral("4/5/2011"));
    // Both taxes are switched on, so this invoice's totals include tax.
    gInvHeader.strUseTax1 = true;
    gInvHeader.strUseTax2 = true;
    lstvwInvoiceData = {fBedroom()};
    gPayments = {payment(QStringLiteral("4/20/2011"), 200.25, QStringLiteral("Cash"))};
    pCalculateTotals();
    pSaveInvoice();
    const int invoice = gInvHeader.intInvNumber;
    // Marking the invoice paid in full and converting it to a credit puts the rows these two
    // routines write into the file as well.
    pChangeToPaidInFull(invoice);
    pConvertToCredit(invoice);
    // An invoice dated before the others stays unpaid and then gets a past-due notice.
    const int unpaid = saveDocument(kInvoice, QStringLiteral("2/1/2011"), {fOutsideWall()});
    fCreatePastDueNotice(unpaid);

    // The planner activity spans three calendar days and is marked as a priority.
    TrecActivityEdit activity;
    activity.gActivityStart = QDateTime(QDate(2011, 3, 21), QTime(8, 0));
    activity.gActivityEnd = QDateTime(QDate(2011, 3, 23), QTime(17, 0));
    activity.gActivityText = QStringLiteral("Paint the Ångström house");
    activity.gActivityNotes = QStringLiteral("Three days");
    activity.gActivityPriority = true;
    pSavePlannerActivity(activity);
}

// A stored value of a data row: a text, a whole number, a real, or NULL (an invalid QVariant).
TDbValue valueOf(const QVariant& value) {
    // Only QString, LongLong and Double become stored values; any other type, an invalid QVariant
    // included, binds NULL, so a data row must use qint64 for a whole number to arrive as one.
    switch (value.typeId()) {
    case QMetaType::QString:
        return TDbValue(value.toString());
    case QMetaType::LongLong:
        return TDbValue(value.toLongLong());
    case QMetaType::Double:
        return TDbValue::exactReal(value.toDouble());
    default:
        return TDbValue::null();
    }
}

} // namespace

// Each slot runs between init and cleanup, so every test sees a fresh file company and an empty
// server database; every _data slot supplies rows for which QTest runs the slot of the same name
// once each.
class TestCompanyMove : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void movesEveryTableValueForValue();
    void valuesComeOverExactly_data();
    void valuesComeOverExactly();
    void refusesATargetThatIsNotEmpty_data();
    void refusesATargetThatIsNotEmpty();
    void refusesAFileItCannotCopy_data();
    void refusesAFileItCannotCopy();
    void aFailedMoveLeavesTheServerEmpty_data();
    void aFailedMoveLeavesTheServerEmpty();
    void movesTheFileAsItStoodAtTheStart();
    void keysContinueAfterTheMove();

    void backupOfAServerCompanyRestores_data();
    void backupOfAServerCompanyRestores();
    void backupOfAServerCompanyIsOneMoment();
    void aFailedBackupKeepsTheEarlierFile();
    void restoreIsRefusedOnAServerCompany();

private:
    // The file company of the test's data folder moved, with the file's bytes checked unchanged.
    TrecMoveResult move();
    void onServer(); // the company on the test's server database, as after the move and a new start

    // Owns the test's data folder; cleanup resets it before the edition and the document kinds are
    // restored.
    std::unique_ptr<TTestDataFolder> mFolder;
    TrecDbServer mServer; // empty, until a test puts something there
};

void TestCompanyMove::init() {
    // Without a server the whole test is skipped, so a file-only run reports these tests as
    // skipped, not passed.
    if (!fTestOnServer())
        QSKIP("moving a company needs a server: this runs with PAINTER_TEST_ENGINE=postgresql");
    // The folder makes the test's server database and leaves it empty; the company is a file.
    mFolder = std::make_unique<TTestDataFolder>(false);
    // The server database the folder made is kept in mServer before the company setting is
    // cleared, so the program starts on the file while the tests still know where to move it.
    mServer = fCompanyServer();
    pSetCompanyServer({});
    // The edition that keeps every kind of row: change orders, the planner.
    pSetEditionForTest(TEdition::Pro);
    // Starts after the edition is set, so the file company is started under Pro.
    pStartUp();
    // A global flag, reset for every test.
    gBlankInvoiceMode = false;
}

void TestCompanyMove::cleanup() {
    // The hook is cleared first, because the tests' hooks capture their locals by reference and
    // must not outlive them.
    pSetCompanyCopyHookForTest({});
    pSetCompanyServer({});
    mFolder.reset();
    pResetEditionForTest();
    pInitInvoiceTypes();
}

TrecMoveResult TestCompanyMove::move() {
    // Hashing before and after means every test that moves also proves the file itself was not
    // written to.
    const QByteArray before = fileHash(fDatabasePath());
    const TrecMoveResult result = fMoveCompanyToServer(mServer);
    // QCOMPARE returns from the function it is in, so it is wrapped in an immediately called
    // lambda returning void; a mismatch records the failure and move still returns its result.
    [&] { QCOMPARE(fileHash(fDatabasePath()), before); }();
    return result;
}

void TestCompanyMove::onServer() {
    // Points the program at the server and starts it again, as after a restart; callers that need
    // only the company to exist there clear the setting afterwards.
    pSetCompanyServer(mServer);
    pStartUp();
}

void TestCompanyMove::movesEveryTableValueForValue() {
    fillCompany();
    const TrecMoveResult result = move();

    TDatabase file(fDatabasePath());
    TDatabase server(mServer);
    const QString different = difference(file, server);
    QVERIFY2(different.isEmpty(), qPrintable(different));
    // What the move reports is what both sides hold.
    QCOMPARE(result.tables.size(), lowered(fTableNames(file)).size());
    for (const auto& [table, rows] : result.tables) {
        QCOMPARE(largest(file, QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)), rows);
        QCOMPARE(largest(server, QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)), rows);
    }
    // The summary must show a table name followed by its row count, e.g. tblLedgerPosting 12 when
    // the file holds 12 postings.
    QVERIFY(fMoveSummary(result).contains(
        QStringLiteral("tblLedgerPosting %1")
            .arg(largest(file, QStringLiteral("SELECT COUNT(*) FROM tblLedgerPosting")))));
    QCOMPARE(fStoredSchemaVersion(server), fSchemaVersion());

    // The server database is built as the program builds a new company there: the same tables,
    // columns and indexes.
    const TrecDbServer built = fMakeTestServerDatabase();
    pSetCompanyServer(built);
    pStartUp();
    // Cleared at once, so the program stops using the reference database before it is compared and
    // dropped.
    pSetCompanyServer({});
    TDatabase reference(built);
    QCOMPARE(lowered(fTableNames(server)), lowered(fTableNames(reference)));
    for (const QString& table : lowered(fTableNames(server)))
        QCOMPARE(serverColumns(server, table), serverColumns(reference, table));
    // Indexes, and the triggers that number the keys.
    const QString indexes =
        QStringLiteral("SELECT indexname || ' ' || indexdef FROM pg_indexes WHERE "
                       "schemaname = current_schema() UNION ALL SELECT tgname || ' ' || "
                       "tgrelid::regclass::text FROM pg_trigger WHERE NOT tgisinternal ORDER BY 1");
    // Collects the first column of every row of a query.
    const auto column = [](TDatabase& db, const QString& sql) {
        QStringList out;
        TStatement q(db, sql);
        while (q.step())
            out << q.text(0);
        return out;
    };
    QCOMPARE(column(server, indexes), column(reference, indexes));
    // Closed first, since PostgreSQL will not drop a database while a connection to it is open.
    reference.close();
    pDropTestServerDatabase(built.database);
}

void TestCompanyMove::valuesComeOverExactly_data() {
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("row"); // the condition that finds the row
    QTest::addColumn<QVariant>("value");

    const QString customer = QStringLiteral("intCustomerID = 1");
    const QString price = QStringLiteral("intPrcItemNumID = 2");
    QTest::newRow("any Unicode") << "tblCustomers"
                                 << "strCustNotes" << customer
                                 << QVariant(QStringLiteral("Zoë «Étoile» 株式会社 🎨 עברית e\u0301 \u200d"));
    QTest::newRow("quotes, backslash, line breaks")
        << "tblCustomers"
        << "strCustCompany" << customer << QVariant(QStringLiteral("12\" roller's \\ edge\r\n\ttab"));
    // The empty text and the NULL text of the next row must stay two different values.
    QTest::newRow("empty text") << "tblCustomers"
                                << "strCustCompany" << customer << QVariant(QString(""));
    QTest::newRow("NULL text") << "tblCustomers"
                               << "strCustCompany" << customer << QVariant();
    const QStringList pieces{QStringLiteral("a"), QStringLiteral("é"), QStringLiteral("株"),
                             QStringLiteral("🎨")};
    QString longest;
    // 200000 pieces cycling through characters of 1, 2, 3 and 4 UTF-8 bytes, 50000 of each: 500000
    // bytes of UTF-8 and 250000 UTF-16 units, the emoji taking two.
    for (int i = 0; i < 200000; ++i)
        longest += pieces.at(i % 4);
    QTest::newRow("a long text") << "tblContractWarranty"
                                 << "strContract"
                                 << "intContractWarrantyID = 1" << QVariant(longest);
    // The qint64 extremes show whether whole numbers stay 64-bit on the server.
    QTest::newRow("largest whole number")
        << "tblCustomers"
        << "intCustDiscount" << customer << QVariant(std::numeric_limits<qint64>::max());
    QTest::newRow("smallest whole number")
        << "tblCustomers"
        << "intCustDiscount" << customer << QVariant(std::numeric_limits<qint64>::min());
    QTest::newRow("NULL whole number") << "tblCustomers"
                                       << "intCustDiscount" << customer << QVariant();
    // 0.1 + 0.2 is 0.30000000000000004, a value that needs all 17 digits to come back unchanged.
    QTest::newRow("a real of 17 digits") << "tblPrices"
                                         << "dbLbrPrc" << price << QVariant(0.1 + 0.2);
    QTest::newRow("largest real") << "tblPrices"
                                  << "dbLbrPrc" << price << QVariant(DBL_MAX);
    // denorm_min, about 4.9e-324, turns into 0 if a conversion keeps too few digits.
    QTest::newRow("smallest real") << "tblPrices"
                                   << "dbMatPrc" << price
                                   << QVariant(std::numeric_limits<double>::denorm_min());
    QTest::newRow("negative real") << "tblPrices"
                                   << "dbMatPrc" << price << QVariant(-1234.5678901234567);
    QTest::newRow("tiny real") << "tblPrices"
                               << "dbMatPrc" << price << QVariant(1e-5);
    QTest::newRow("NULL real") << "tblPrices"
                               << "dbMatPrc" << price << QVariant();
}

void TestCompanyMove::valuesComeOverExactly() {
    QFETCH(QString, table);
    QFETCH(QString, column);
    QFETCH(QString, row);
    QFETCH(QVariant, value);
    {
        TDatabase file(fDatabasePath());
        // Written straight into the file with a bound value, bypassing the program's routines; the
        // scope closes this connection before the move.
        Execute(file, QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3").arg(table, column, row),
                {valueOf(value)});
    }
    move();

    TDatabase server(mServer);
    TStatement q(server, QStringLiteral("SELECT %1 FROM %2 WHERE %3").arg(column, table, row));
    QVERIFY(q.step());
    // An invalid QVariant stands for NULL; any other value must arrive non-NULL.
    QCOMPARE(q.isNull(0), !value.isValid());
    if (value.typeId() == QMetaType::QString)
        QCOMPARE(q.text(0), value.toString());
    else if (value.typeId() == QMetaType::LongLong)
        QCOMPARE(q.integer64(0), value.toLongLong());
    else if (value.typeId() == QMetaType::Double)
        QCOMPARE(std::bit_cast<quint64>(q.real(0)), std::bit_cast<quint64>(value.toDouble()));
    // The rest of the company must also have come over unchanged.
    TDatabase file(fDatabasePath());
    const QString different = difference(file, server);
    QVERIFY2(different.isEmpty(), qPrintable(different));
}

void TestCompanyMove::refusesATargetThatIsNotEmpty_data() {
    QTest::addColumn<bool>("company");
    QTest::newRow("a company already") << true;
    QTest::newRow("a table of something else") << false;
}

void TestCompanyMove::refusesATargetThatIsNotEmpty() {
    QFETCH(bool, company);
    // true: the program starts a company on the server, then the setting is cleared so the file is
    // the company again. false: the database is prepared as for a new company and given one
    // foreign table holding a row.
    if (company) {
        onServer();
        pSetCompanyServer({});
    } else {
        TDatabase server(mServer);
        pPrepareNewDatabase(server);
        Execute(server, QStringLiteral("CREATE TABLE notes (line TEXT)"));
        Execute(server, QStringLiteral("INSERT INTO notes (line) VALUES ('kept')"));
    }
    // The file is filled after the server is set up, so only the file holds this company.
    fillCompany();
    // The server and the file are both captured now, and both must be unchanged after the refusal.
    const QString before = serverDump(mServer);
    const QByteArray file = fileHash(fDatabasePath());
    try {
        fMoveCompanyToServer(mServer);
        QFAIL("moved into a database that holds tables");
    } catch (const EDatabaseError& error) {
        // The message must name the target database and say that it is not empty.
        QVERIFY2(error.message().contains(mServer.database), qPrintable(error.message()));
        QVERIFY2(error.message().contains(QStringLiteral("empty")), qPrintable(error.message()));
    }
    QCOMPARE(serverDump(mServer), before);
    QCOMPARE(fileHash(fDatabasePath()), file);
}

void TestCompanyMove::refusesAFileItCannotCopy_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("told");
    // An empty change means storing the schema version one below the current one instead of
    // running SQL.
    QTest::newRow("an older version") << QString() << "version";
    QTest::newRow("a table missing") << "DROP TABLE tblChangeOrder"
                                     << "tblChangeOrder";
    QTest::newRow("a table of something else") << "CREATE TABLE tblNotes (strLine TEXT)"
                                               << "tblNotes";
    QTest::newRow("a column missing") << "ALTER TABLE tblPayment DROP COLUMN strPayNote"
                                      << "tblPayment";
}

void TestCompanyMove::refusesAFileItCannotCopy() {
    QFETCH(QString, change);
    QFETCH(QString, told);
    {
        TDatabase file(fDatabasePath());
        if (change.isEmpty())
            pStoreSchemaVersion(file, fSchemaVersion() - 1);
        else
            Execute(file, change);
    }
    const QByteArray file = fileHash(fDatabasePath());
    try {
        fMoveCompanyToServer(mServer);
        QFAIL("moved a file that is not this program's company as it writes it");
    } catch (const EDatabaseError& error) {
        // The file is named with the platform's separators, e.g. backslashes on Windows.
        QVERIFY2(error.message().contains(QDir::toNativeSeparators(fDatabasePath())),
                 qPrintable(error.message()));
        QVERIFY2(error.message().contains(told), qPrintable(error.message()));
    }
    // The refusal must come before anything is made on the server: no table, index, sequence or
    // function in the schema.
    QCOMPARE(serverLeftovers(mServer), 0);
    QCOMPARE(fileHash(fDatabasePath()), file);
}

void TestCompanyMove::aFailedMoveLeavesTheServerEmpty_data() {
    QTest::addColumn<QString>("change"); // of the file: a value the server cannot keep
    QTest::addColumn<QString>("failAfter");
    QTest::addColumn<QString>("told");
    // Rows with a change plant a value the server's column type cannot take; SQLite's loose column
    // typing lets the file hold it.
    QTest::newRow("text among whole numbers")
        << "UPDATE tblCustomers SET intCustDiscount = 'ten' WHERE intCustomerID = 2" << QString()
        << "intCustDiscount";
    QTest::newRow("fraction among whole numbers")
        << "UPDATE tblCustomers SET intCustDiscount = 2.5 WHERE intCustomerID = 2" << QString()
        << "intCustDiscount";
    QTest::newRow("text among reals")
        << "UPDATE tblPrices SET dbMatPrc = 'n/a' WHERE intPrcItemNumID = 3" << QString() << "dbMatPrc";
    // Rows without a change throw from the copy hook once the named table is reached, and told
    // matches the hook's disk full message.
    QTest::newRow("a fault after the first table") << QString() << "tblAppPreferences"
                                                   << "disk";
    QTest::newRow("a fault in the middle") << QString() << "tblInvHeader"
                                           << "disk";
    QTest::newRow("a fault after the last table") << QString() << "tblChangeOrder"
                                                  << "disk";
}

void TestCompanyMove::aFailedMoveLeavesTheServerEmpty() {
    QFETCH(QString, change);
    QFETCH(QString, failAfter);
    QFETCH(QString, told);
    fillCompany();
    if (!change.isEmpty()) {
        TDatabase file(fDatabasePath());
        Execute(file, change);
    }
    // Counted to show the copy had started before it failed, so an empty server means it was
    // emptied again, not that it was never written.
    int tablesCopied = 0;
    // The hook gets each table's name; throwing there stands for a failure at that table.
    pSetCompanyCopyHookForTest([&](const QString& table) {
        ++tablesCopied;
        if (table == failAfter)
            throw EDatabaseError(QStringLiteral("disk full"));
    });
    const QByteArray file = fileHash(fDatabasePath());
    try {
        fMoveCompanyToServer(mServer);
        QFAIL("the move went through");
    } catch (const EDatabaseError& error) {
        QVERIFY2(error.message().contains(told), qPrintable(error.message()));
        // The message must also say the server was left empty.
        QVERIFY2(error.message().contains(QStringLiteral("left empty")), qPrintable(error.message()));
    }
    QVERIFY(tablesCopied > 0);
    QCOMPARE(serverLeftovers(mServer), 0);
    QCOMPARE(fileHash(fDatabasePath()), file);
    // Nothing in the way of the next attempt.
    pSetCompanyCopyHookForTest({});
    // Only the injected faults are retried, since with a planted bad value the file still cannot
    // be copied.
    if (change.isEmpty())
        QVERIFY(!move().tables.isEmpty());
}

void TestCompanyMove::movesTheFileAsItStoodAtTheStart() {
    fillCompany();
    // This connection stays open for the whole test; the file is read through it before and after.
    TDatabase file(fDatabasePath());
    // Uses the file's own columns, since here the file is compared only with itself.
    const QString before = [&] {
        QString out;
        for (const QString& table : lowered(fTableNames(file)))
            out += table + rowsOf(file, table, fTableColumns(file, table)).join(QLatin1Char('\n'));
        return out;
    }();
    // Another program changes a table already copied and one still to come, in one transaction, while
    // the copy runs: the copy holds both as they were, or the change waits.
    bool changed = false;
    pSetCompanyCopyHookForTest([&](const QString& table) {
        // Acts only when the hook reports tblCustomers.
        if (table != QLatin1String("tblCustomers"))
            return;
        try {
            TDatabase other(fDatabasePath());
            TTransaction transaction(other);
            Execute(other, QStringLiteral("UPDATE tblCustomers SET strCustLastName = 'Changed'"));
            Execute(other, QStringLiteral(
                               "INSERT INTO tblPlanner (intActMasterID, strActivity) VALUES (0, 'late')"));
            transaction.commit();
            changed = true;
        } catch (const EDatabaseError&) {
            // The file is being read: the other program is told it is busy.
        }
    });
    move();
    // changed stays false only if the other connection's transaction failed inside the hook.
    QVERIFY(!changed);
    TDatabase server(mServer);
    const QString different = difference(file, server);
    QVERIFY2(different.isEmpty(), qPrintable(different));
    // Neither half of the other transaction reached the server.
    QCOMPARE(largest(server, QStringLiteral("SELECT COUNT(*) FROM tblPlanner WHERE strActivity = 'late'")),
             0);
    QCOMPARE(largest(server,
                     QStringLiteral("SELECT COUNT(*) FROM tblCustomers WHERE strCustLastName = 'Changed'")),
             0);
    QString after;
    for (const QString& table : lowered(fTableNames(file)))
        after += table + rowsOf(file, table, fTableColumns(file, table)).join(QLatin1Char('\n'));
    // The file itself must be as it was before the move, so the other connection's write left
    // nothing behind.
    QCOMPARE(after, before);
}

void TestCompanyMove::keysContinueAfterTheMove() {
    fillCompany();
    int nextNumber = 0;
    QList<qint64> lastKeys;
    // tblSavedPrices is read by rowid, SQLite's row key; the same query must then work on the
    // server too.
    const QStringList keys{QStringLiteral("SELECT MAX(intInvDataHeaderID) FROM tblInvHeader"),
                           QStringLiteral("SELECT MAX(intInvDataID) FROM tblInvData"),
                           QStringLiteral("SELECT MAX(rowid) FROM tblSavedPrices"),
                           QStringLiteral("SELECT MAX(intPostingID) FROM tblLedgerPosting"),
                           QStringLiteral("SELECT MAX(intPaymentID) FROM tblPayment"),
                           QStringLiteral("SELECT MAX(intColourID) FROM tblColourSchedule"),
                           QStringLiteral("SELECT MAX(intCustomerID) FROM tblCustomers"),
                           QStringLiteral("SELECT MAX(intActID) FROM tblPlanner")};
    {
        TDatabase file(fDatabasePath());
        // The stored next document number; the first document saved on the server must get exactly
        // this number.
        nextNumber = int(largest(file, QStringLiteral("SELECT intInvNumber FROM tblCompanyInvData")));
        for (const QString& key : keys)
            lastKeys << largest(file, key);
    }
    move();
    onServer();

    // A paid invoice with colours and a payment, a customer and an activity, saved on the server.
    pStartDocument(kInvoice, QStringLiteral("5/2/2011"));
    lstvwInvoiceData = {fBedroom(), fOutsideWall()};
    TSheetColours colours{};
    // Only the door colours, set on the second sheet.
    colours[csfDoors] = {QStringLiteral("Harbor"), {}, QStringLiteral("Red"), {}, {}};
    pSetSheetColours(1, colours);
    gPayments = {payment(QStringLiteral("5/2/2011"), 50)};
    gInvHeader.strPaidInFull = true;
    pCalculateTotals();
    pSaveInvoice();
    // The document number carries on from the file.
    QCOMPARE(gInvHeader.intInvNumber, nextNumber);
    TrecCustomer customer;
    customer.strCustLastName = QStringLiteral("After");
    fSaveCustomer(customer);
    TrecActivityEdit activity;
    activity.gActivityStart = QDateTime(QDate(2011, 5, 3), QTime(8, 0));
    activity.gActivityEnd = QDateTime(QDate(2011, 5, 3), QTime(9, 0));
    activity.gActivityText = QStringLiteral("After the move");
    pSavePlannerActivity(activity);

    TDatabase server(mServer);
    // Every key on the server must be past the file's last key, so numbering continues from the
    // copied rows instead of restarting and colliding with them.
    for (int i = 0; i < int(keys.size()); ++i)
        QVERIFY2(largest(server, keys.at(i)) > lastKeys.at(i), qPrintable(keys.at(i)));
    // Exactly one header holds the new number, so it was not given twice.
    QCOMPARE(
        largest(server,
                QStringLiteral("SELECT COUNT(*) FROM tblInvHeader WHERE intInvNumber = %1").arg(nextNumber)),
        1);
}

void TestCompanyMove::backupOfAServerCompanyRestores_data() {
    QTest::addColumn<bool>("automatic");
    QTest::newRow("Backup") << false;
    QTest::newRow("the automatic backup") << true;
}

void TestCompanyMove::backupOfAServerCompanyRestores() {
    QFETCH(bool, automatic);
    onServer();
    fillCompany();
    QTemporaryDir folder;
    // Either the automatic backup dated 6/1/2011 or a backup into the temporary folder; both must
    // carry the company file's usual name.
    const QString backup =
        automatic ? fMakeAutomaticBackup(QDate(2011, 6, 1)) : fBackupCompanyDataTo(folder.path());
    QCOMPARE(QFileInfo(backup).fileName(), fDatabaseFileName());
    {
        // The scope closes both connections before the restore.
        TDatabase file(backup);
        TDatabase server(mServer);
        const QString different = difference(file, server);
        QVERIFY2(different.isEmpty(), qPrintable(different));
        QCOMPARE(fStoredSchemaVersion(file), fSchemaVersion());
        // The backup must report no storage problems.
        QCOMPARE(fStorageProblems(file, true), QStringList());
    }
    // Restored into a data folder, it is the company of one person, as it was on the server.
    pSetCompanyServer({});
    pRestoreCompanyDataFrom(backup);
    pStartUp();
    TDatabase restored(fDatabasePath());
    TDatabase server(mServer);
    const QString different = difference(restored, server);
    QVERIFY2(different.isEmpty(), qPrintable(different));
}

void TestCompanyMove::backupOfAServerCompanyIsOneMoment() {
    onServer();
    fillCompany();
    QTemporaryDir folder;
    // Taken before the hook is set: this is what the backup must hold.
    const QString expected = serverDump(mServer);
    // Another desk changes a table already copied and one still to come, in one transaction.
    pSetCompanyCopyHookForTest([&](const QString& table) {
        if (table != QLatin1String("tblCustomers"))
            return;
        TDatabase other(mServer);
        TTransaction transaction(other);
        Execute(other, QStringLiteral("UPDATE tblCustomers SET strCustLastName = 'Changed'"));
        Execute(other,
                QStringLiteral("INSERT INTO tblPlanner (intActMasterID, strActivity) VALUES (0, 'late')"));
        transaction.commit();
    });
    const QString backup = fBackupCompanyDataTo(folder.path());
    TDatabase file(backup);
    TDatabase server(mServer);
    // The other desk's insert did commit on the server, so the backup had to hold the earlier
    // state without blocking the change.
    QCOMPARE(largest(server, QStringLiteral("SELECT COUNT(*) FROM tblPlanner WHERE strActivity = 'late'")),
             1);
    // The file holds the company as it stood before the change, whole.
    QString inFile;
    // Read with the server's columns and the layout of serverDump, so the text compares directly
    // with expected.
    for (const QString& table : lowered(fTableNames(file)))
        inFile += table + QLatin1Char('\n') +
                  rowsOf(file, table, serverColumns(server, table)).join(QLatin1Char('\n'));
    QCOMPARE(inFile, expected);
}

void TestCompanyMove::aFailedBackupKeepsTheEarlierFile() {
    onServer();
    fillCompany();
    QTemporaryDir folder;
    // An earlier backup is made first; a failed one must leave it unchanged.
    const QString earlier = fBackupCompanyDataTo(folder.path());
    const QByteArray before = fileHash(earlier);
    // An empty customer is added so a new backup would differ from the earlier one.
    fSaveCustomer(TrecCustomer{});
    pSetCompanyCopyHookForTest([](const QString& table) {
        if (table == QLatin1String("tblInvHeader"))
            throw EDatabaseError(QStringLiteral("disk full"));
    });
    QVERIFY_THROWS_EXCEPTION(EDatabaseError, fBackupCompanyDataTo(folder.path()));
    QCOMPARE(fileHash(earlier), before);
    // The folder holds only the company file, hidden files included: the failed backup left no
    // partial or temporary file beside it.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{fDatabaseFileName()});
}

void TestCompanyMove::restoreIsRefusedOnAServerCompany() {
    // A backup of the file company, then the company on the server.
    QTemporaryDir folder;
    // Taken while the company is still the file, before onServer.
    const QString backup = fBackupCompanyDataTo(folder.path());
    onServer();
    fillCompany();
    const QString before = serverDump(mServer);
    const QByteArray fileBefore = fileHash(fDatabasePath());
    try {
        pRestoreCompanyDataFrom(backup);
        QFAIL("a backup was restored over a company on a server");
    } catch (const EPainterError& error) {
        // The message must name where the company is.
        QVERIFY2(error.message().contains(fCompanyLocation()), qPrintable(error.message()));
    }
    QCOMPARE(serverDump(mServer), before);
    // The data folder's file is not touched either.
    QCOMPARE(fileHash(fDatabasePath()), fileBefore);
}

PAINTER_CORE_TEST_MAIN(TestCompanyMove)
#include "tst_company_move.moc"
