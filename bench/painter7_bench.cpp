// Timings of the documents engine on a well-filled database, on a SQLite file and on a PostgreSQL server in
// the same run: the totals pass, loading a document, re-saving one, the saved-documents list and the home
// view, each against its own engine's floor (the same rows written or read plainly, through SQLite's or
// libpq's own interface).
//
// Usage: painter7-bench [documents] [--without-indexes] [--engine=sqlite|postgresql]
//                       [--server=host[:port]/database]
//   documents: saved documents of 10 work sheets each to fill in first (default 20000)
//   --without-indexes: drop the indexes on the document number columns first, to compare
//   --engine: one engine only (default both)
//   --server: an empty database on a running server to fill and measure (the login from PGUSER or the
//             account, a password from PostgreSQL's password file); without it the bench starts a private
//             cluster of its own in a temporary folder (Debian's postgresql package) and stops it at the end

#include "unitAppInfo.h"
#include "unitDataEncoding.h"
#include "unitInvoice.h"
#include "unitListConnection.h"
#include "unitRecords.h"
#include "unitSQLite.h"
#include "unitStartUp.h"
#include "unitTaxAndTotals.h"
#include "unitVariables.h"

#include "unitHomePanel.h"
#include "unitHomeView.h"
#include "unitSavedDocuments.h"
#include "unitfrmInvoiceMaintenance.h"

#include "server_bench.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QLocale>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTreeWidget>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <sqlite3.h>
#include <vector>

namespace {
QTextStream out(stdout);
} // namespace

// Builds a work sheet whose values cycle with i, so every fill is reproducible. For example, i = 6
// gives interior/exterior 1, area 2, 1 paint coat, length 16, width 9, wash on and mask on.
TrecWorkSheet benchSheet(int i) {
    TrecWorkSheet sheet = fNewWorkSheet(i + 1);
    sheet.pSetInteger(wsIntExt, i % 3 == 0 ? 1 : 0);
    sheet.pSetInteger(wsAreaWorkOn, i % 4);
    sheet.pSetInteger(wsPaintsCoats, 1 + i % 3);
    sheet.pSetInteger(wsTrimCoats, i % 2);
    sheet.pSetInteger(wsAreaLength, 10 + i % 7);
    sheet.pSetInteger(wsAreaWidth, 8 + i % 5);
    sheet.pSetInteger(wsAreaHeight, 8);
    sheet.pSetInteger(wsPrime, i % 3);
    sheet.pSetFlag(wsWash, i % 2 == 0);
    sheet.pSetFlag(wsMask, i % 3 == 0);
    sheet.pSetInteger(wsNumOfDoors, i % 4);
    sheet.pSetInteger(wsNumOfDoorFrmTrm, i % 3);
    sheet.pSetFlag(wsHngWallpaper, i % 5 == 0);
    sheet[wsExtraChargesName] = QStringLiteral("Scaffold");
    sheet[wsExtraChargesLabor] = QStringLiteral("12.5");
    sheet[wsAraNotes] = QStringLiteral("Move the furniture to the middle of the room first.");
    return sheet;
}

// The prepare step runs outside the timer on every run, so any reset it does is not counted. For
// an even count the upper middle is taken: for 4 runs, the third fastest.
double medianMs(int runs, const std::function<void()>& prepare, const std::function<void()>& work) {
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        if (prepare)
            prepare();
        QElapsedTimer timer;
        timer.start();
        work();
        ms.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

namespace {

// Each call starts from gNewDocument set and a pLoadInvoice, then fills gInvHeader and appends the
// sheets to lstvwInvoiceData. The totals are recalculated last, so pSaveInvoice sees finished
// figures.
void newDocument(int sheets, int serial) {
    gNewDocument = true;
    pLoadInvoice();
    // Every fifth document is a paid invoice, so the ledger is written as well.
    const bool paidInvoice = serial % 5 == 0;
    gInvHeader.strInvName = paidInvoice ? kInvoice : kEstimate;
    gInvHeader.strPaidInFull = paidInvoice;
    // Dates spread over 700 days from the start of 2011; serial 730, for example, gives day 30.
    gInvHeader.strInvDate = fDateToDb(QDate(2011, 1, 1).addDays(serial % 700));
    gInvHeader.strCustFullName = QStringLiteral("Customer %1").arg(serial);
    gInvHeader.strCustAddress = QStringLiteral("%1 Main Street").arg(serial);
    gInvHeader.strUseTax1 = true;
    for (int i = 0; i < sheets; ++i)
        lstvwInvoiceData << benchSheet(i);
    pCalculateTotals();
}

// SQLITE_DONE and SQLITE_ROW count as success as well, so one check serves exec, prepare and step.
void check(int rc, sqlite3* db) {
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW)
        throw EDatabaseError(QString::fromUtf8(sqlite3_errmsg(db)));
}

// The rows of one save (header, lines, 27 saved prices) with plain prepared statements in one
// transaction; afterwards removed again, untimed.
double plainSqliteFloor(int runs, int sheets) {
    // Opens the same file the program's own connection uses, so the floor writes into the filled
    // database.
    const QByteArray path = fDatabasePath().toUtf8();
    sqlite3* db = nullptr;
    check(sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READWRITE, nullptr), db);
    // The floor's rows all carry this document number, so the deletes below can find them again.
    const int number = 999999;
    auto exec = [db](const char* sql) { check(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), db); };
    auto prepare = [db](const char* sql) {
        sqlite3_stmt* s = nullptr;
        check(sqlite3_prepare_v2(db, sql, -1, &s, nullptr), db);
        return s;
    };
    const TrecWorkSheet sheet = benchSheet(1);
    const double ms = medianMs(
        runs,
        [&] {
            // Runs untimed before each run, so every timed insert starts from no rows with this
            // number.
            exec("DELETE FROM tblInvHeader WHERE intInvNumber = 999999; DELETE FROM tblInvData WHERE "
                 "intInvNumber = 999999; DELETE FROM tblSavedPrices WHERE intPrcItemInvNum = 999999;");
        },
        [&] {
            // IMMEDIATE takes the write lock at the start, so the timed work never has to upgrade
            // a read lock partway.
            exec("BEGIN IMMEDIATE");
            // Statements are prepared inside the timed work on every run, so preparing is part of
            // the floor.
            sqlite3_stmt* header = prepare(
                "INSERT INTO "
                "tblInvHeader(strInvName,intInvNumber,strInvDate,strFromInvNameNumber,strRecurring,"
                "strPaidInFull,intInvFootNotes,strCustCmpnyName,strCustFullName,strCustAddress,"
                "strCustCtyStZp,"
                "strCustMainPhone,strCustExtraPhone1,strCustExtraPhone2,strCustTaxExemptNum,strCustPONumber,"
                "strCustPymntTerms,strCustNotes,intCustDiscountPercent,strCustTaxExempt,strUseTax1,"
                "strUseTax2,"
                "strUseTax3,dbTaxRate1,dbTaxRate2,dbTaxRate3,strInvNotes,dbPaidAmount,dbDepositAmount,"
                "strInvTotal)"
                "VALUES('Estimate',?,'3/15/2011','','0','0',0,'','Customer','1 Main "
                "Street','','','','','','','',"
                "'',0,'0','-1','0','0',0.0123,0.05,0,'',0,0,'$1,000.00')");
            sqlite3_bind_int(header, 1, number);
            check(sqlite3_step(header), db);
            sqlite3_finalize(header);
            sqlite3_stmt* line = prepare(
                "INSERT INTO tblInvData(intInvNumber,strWorkSheetName,intIntExt,intAreaWorkOn,intPaintsCoats,"
                "intTrimCoats,intAreaLength,intAreaWidth,intAreaHeight,intAreaMultiplier,intPrime,intWash,"
                "intSand,"
                "intCaulk,intMask,intNumOfDoors,intNumOfDoorFrmTrm,intNumOfWindowFrmTrm,intNumOfClosets,"
                "intHngWallpaper,intRmvWallpaper,intHngBoarder,intRmvBorder,strExtraChargesName,"
                "strExtraChargesLabor,strExtraChargesMaterial,strAraNotes)VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,?,"
                "?,?,?,"
                "?,?,?,?,?,?,?,?,?,?)");
            // Encoded once, outside the loop; SQLITE_STATIC is only valid because these buffers
            // outlive every step that reads them.
            const QByteArray name = sheet.strWorkSheetName.toUtf8();
            const QByteArray texts[] = {sheet[wsExtraChargesName].toUtf8(),
                                        sheet[wsExtraChargesLabor].toUtf8(),
                                        sheet[wsExtraChargesMaterial].toUtf8(), sheet[wsAraNotes].toUtf8()};
            // Every line is the same sheet, bound again after a reset, so only the writing varies
            // with the sheet count.
            for (int s = 0; s < sheets; ++s) {
                sqlite3_reset(line);
                sqlite3_bind_int(line, 1, number);
                sqlite3_bind_text(line, 2, name.constData(), int(name.size()), SQLITE_STATIC);
                // The integer fields take placeholders 3 onward, in position order; the four texts
                // take 24 to 27, the last of the statement's 27 placeholders.
                for (int position = 0; position <= kLastIntegerPosition; ++position)
                    sqlite3_bind_int(line, 3 + position, sheet[position].toInt());
                for (int t = 0; t < 4; ++t)
                    sqlite3_bind_text(line, 24 + t, texts[t].constData(), int(texts[t].size()),
                                      SQLITE_STATIC);
                check(sqlite3_step(line), db);
            }
            sqlite3_finalize(line);
            sqlite3_stmt* price =
                prepare("INSERT INTO "
                        "tblSavedPrices(intPrcItemNumID,intPrcItemInvNum,dbLbrPrc,dbMatPrc)VALUES(?,?,?,?)");
            // Prices are indexed from 1 to kPriceItemCount, each price item written with its labor
            // and material price.
            for (int item = 1; item <= kPriceItemCount; ++item) {
                sqlite3_reset(price);
                sqlite3_bind_int(price, 1, item);
                sqlite3_bind_int(price, 2, number);
                sqlite3_bind_double(price, 3, gLaborPrices[std::size_t(item)]);
                sqlite3_bind_double(price, 4, gMaterialPrices[std::size_t(item)]);
                check(sqlite3_step(price), db);
            }
            sqlite3_finalize(price);
            exec("COMMIT");
        });
    // The last run's rows are removed after timing, so the floor leaves the database as it found
    // it.
    exec("DELETE FROM tblInvHeader WHERE intInvNumber = 999999; DELETE FROM tblInvData WHERE intInvNumber = "
         "999999; DELETE FROM tblSavedPrices WHERE intPrcItemInvNum = 999999;");
    sqlite3_close_v2(db);
    return ms;
}

// The saved-documents list of a search as plain SQLite gives it: the same rows, SQLite's own
// folding, no program code around it.
double plainListFloor(int runs, const char* where) {
    const QByteArray path = fDatabasePath().toUtf8();
    sqlite3* db = nullptr;
    check(sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READWRITE, nullptr), db);
    // An empty where reads every header row; a search appends its own WHERE clause.
    const QByteArray sql =
        QByteArray("SELECT intInvNumber,strCustCmpnyName,strCustFullName,strInvName,strPaidInFull,"
                   "strInvTotal,strRecurring FROM tblInvHeader") +
        where;
    const double ms = medianMs(runs, nullptr, [&] {
        sqlite3_stmt* q = nullptr;
        check(sqlite3_prepare_v2(db, sql.constData(), -1, &q, nullptr), db);
        qint64 sum = 0;
        // Reads the same seven columns the saved-documents list shows; the running sum keeps every
        // read value in use.
        while (sqlite3_step(q) == SQLITE_ROW) {
            sum += sqlite3_column_int(q, 0);
            for (int c = 1; c <= 6; ++c)
                sum += sqlite3_column_bytes(q, c) + (sqlite3_column_text(q, c) ? 1 : 0);
        }
        sqlite3_finalize(q);
        Q_UNUSED(sum);
    });
    sqlite3_close_v2(db);
    return ms;
}

// The home view's statements as plain SQLite gives them: the same rows, every column read.
double plainHomeFloor(int runs, const QDate& today) {
    const QByteArray path = fDatabasePath().toUtf8();
    sqlite3* db = nullptr;
    check(sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READWRITE, nullptr), db);
    // Takes its SQL text from the program's home view, so the floor and the program run the very
    // same statements.
    const QByteArray documents = fHomeDocumentsSql().toUtf8();
    const QByteArray ledger = fHomeLedgerSql().toUtf8();
    const QByteArray activities = fHomeActivitiesSql().toUtf8();
    const double ms = medianMs(runs, nullptr, [&] {
        qint64 sum = 0;
        const auto readAll = [&](sqlite3_stmt* q) {
            while (sqlite3_step(q) == SQLITE_ROW)
                for (int c = 0; c < sqlite3_column_count(q); ++c)
                    sum += sqlite3_column_bytes(q, c) + (sqlite3_column_text(q, c) ? 1 : 0);
            sqlite3_finalize(q);
        };
        // One transaction around the three statements, so they read one consistent state of the
        // file.
        check(sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr), db);
        sqlite3_stmt* q = nullptr;
        check(sqlite3_prepare_v2(db, documents.constData(), -1, &q, nullptr), db);
        readAll(q);
        check(sqlite3_prepare_v2(db, ledger.constData(), -1, &q, nullptr), db);
        // The ledger statement takes a year and month; the activities statement takes the year
        // twice, then the day of the year.
        sqlite3_bind_int(q, 1, today.year());
        sqlite3_bind_int(q, 2, today.month());
        readAll(q);
        check(sqlite3_prepare_v2(db, activities.constData(), -1, &q, nullptr), db);
        sqlite3_bind_int(q, 1, today.year());
        sqlite3_bind_int(q, 2, today.year());
        sqlite3_bind_int(q, 3, today.dayOfYear());
        readAll(q);
        check(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db);
        Q_UNUSED(sum);
    });
    sqlite3_close_v2(db);
    return ms;
}

// The home view on the whole file: its reading against the floor, and the main window's refresh as the
// user waits for it. The file gets the mix of a working business first: of every eight estimates three
// were declined, one accepted, one is a work order, one became an unpaid invoice, two still wait, one
// of those sent; every third paid invoice is unpaid again.
double benchHomeView(int documents) {
    {
        // The mix is written in one committed transaction before anything is timed.
        TDatabase db = OpenCompanyDatabase();
        TTransaction transaction(db);
        // Estimates end in 1 to 4 and 6 to 9 (the fill's paid invoices in 0 and 5).
        const char* const mix[] = {
            "INSERT INTO tblEstimateAnswer(intInvNumber,strDeclinedDate) SELECT intInvNumber,strInvDate FROM "
            "tblInvHeader WHERE strInvName = 'Estimate' AND intInvNumber % 10 IN (1, 2, 3)",
            "INSERT INTO tblEstimateAnswer(intInvNumber,strAcceptedDate) SELECT intInvNumber,strInvDate FROM "
            "tblInvHeader WHERE strInvName = 'Estimate' AND intInvNumber % 10 = 4",
            "INSERT INTO tblEstimateAnswer(intInvNumber,strSentDate) SELECT intInvNumber,strInvDate FROM "
            "tblInvHeader WHERE strInvName = 'Estimate' AND intInvNumber % 10 = 8",
            "UPDATE tblInvHeader SET strInvName = 'Work Order' WHERE strInvName = 'Estimate' AND "
            "intInvNumber % 10 "
            "= 6",
            "UPDATE tblInvHeader SET strInvName = 'Invoice' WHERE strInvName = 'Estimate' AND intInvNumber % "
            "10 = 7",
        };
        for (const char* sql : mix)
            Execute(db, QLatin1String(sql));
        Execute(db, QStringLiteral("UPDATE tblInvHeader SET strPaidInFull = '0' WHERE strInvName = 'Invoice' "
                                   "AND strPaidInFull = '-1' AND intInvNumber % 3 = 0"));
        transaction.commit();
    }
    // A fixed date keeps the view's rows the same from run to run. The fill's dates run from the
    // start of 2011 over 700 days, so they all fall before it.
    const QDate today(2012, 12, 1);
    TrecHomeView view;
    const double read = medianMs(21, nullptr, [&] { view = fReadHomeView(today, true); });
    // Same statements and date as the program's read, against the floor of whichever engine is
    // current.
    const double floor = fCompanyOnServer() ? fServerHomeFloor(21, today) : plainHomeFloor(21, today);
    qsizetype unpaid = 0;
    for (const auto& group : view.unpaid)
        unpaid += group.size();
    double refresh = 0;
    {
        THomePanel panel;
        panel.resize(1200, 800);
        panel.show();
        QCoreApplication::processEvents();
        // The view reads on its own thread; the window waits only while one pass of its event loop
        // runs, which shows what was read.
        std::vector<double> times;
        // Eleven refreshes; each pass of the event loop is capped at 5 ms of waiting for events
        // and timed on its own, so times holds every wait the window had.
        for (int i = 0; i < 11; ++i) {
            panel.pRefreshSoon();
            while (panel.fReading()) {
                QElapsedTimer timer;
                timer.start();
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
                times.push_back(double(timer.nsecsElapsed()) / 1e6);
            }
        }
        std::sort(times.begin(), times.end());
        // The slowest single pass over all refreshes, not a median.
        refresh = times.back();
    }
    out << Qt::endl
        << "Home view (" << documents << " documents: " << view.waitingEstimates.size()
        << " estimates waiting, " << view.acceptedEstimates.size() << " accepted, " << view.workOrders.size()
        << " work orders, " << unpaid << " unpaid invoices):" << Qt::endl;
    out.setRealNumberPrecision(3);
    out << "  reading the view:                   " << read << "   floor " << floor << ", ratio "
        << read / floor << "   (target within 2)" << Qt::endl;
    out << "  longest the window waits in a refresh:    " << refresh << "   (target < 100 ms)" << Qt::endl;
    // Only the reading ratio goes into the summary; the refresh time is only printed.
    return read / floor;
}

// What the summary compares between the engines.
struct TRatios {
    double resave = 0;
    double listAll = 0;
    double listSearch = 0;
    double home = 0;
};

qint64 databaseSize() {
    // A server reports its whole database's size; a file reports its size on disk.
    return fCompanyOnServer() ? fServerDatabaseSize() : QFileInfo(fDatabasePath()).size();
}

// Everything on the company database at hand, a new one: filled first, then timed.
TRatios benchEngine(int documents, bool withoutIndexes, const QTemporaryDir& dir) {
    const bool onServer = fCompanyOnServer();
    TRatios ratios;
    // Must run before any fill, since the indexes dropped below and every later call work on the
    // company database it opens.
    pStartUp();
    if (withoutIndexes) {
        TDatabase db = OpenCompanyDatabase();
        // Drops the three number indexes before the fill, so the fill and every timing run without
        // them.
        Execute(db, QStringLiteral("DROP INDEX idxInvHeaderNumber"));
        Execute(db, QStringLiteral("DROP INDEX idxInvDataNumber"));
        Execute(db, QStringLiteral("DROP INDEX idxSavedPricesNumber"));
        out << "Without indexes on the document number columns." << Qt::endl;
    }
    out << "Filling " << documents << " documents of 10 work sheets through pSaveInvoice..." << Qt::endl;
    QElapsedTimer fill;
    fill.start();
    for (int serial = 0; serial < documents; ++serial) {
        newDocument(10, serial);
        pSaveInvoice();
        // Progress every 2000 saves, with the time since the fill began.
        if ((serial + 1) % 2000 == 0)
            out << "  " << serial + 1 << " saved, " << fill.elapsed() / 1000.0 << " s" << Qt::endl;
    }
    out << "Fill: " << fill.elapsed() / 1000.0 << " s; database " << databaseSize() / 1e6 << " MB" << Qt::endl
        << Qt::endl;

    // A 70-sheet document is built here only so the totals pass has a large one; median of 1001
    // runs.
    newDocument(70, 1);
    const double totals = medianMs(1001, nullptr, [] { pCalculateTotals(); });

    // A number half the fill count below what fGetInvoiceNumber returns, e.g. 10000 below it for
    // 20000 documents.
    const int loadNumber = fGetInvoiceNumber() - documents / 2;
    const double load = medianMs(
        101,
        [loadNumber] {
            // Reset before every run, so each pLoadInvoice loads the stored document rather than a
            // new one.
            gNewDocument = false;
            gInvHeader.intInvNumber = loadNumber;
        },
        [] { pLoadInvoice(); });

    // The first save, untimed, creates the 25-sheet document; every timed save after it stores the
    // same document again.
    newDocument(25, 2);
    pSaveInvoice();
    const double resave = medianMs(31, nullptr, [] { pSaveInvoice(); });
    // The file's compaction runs after every save that deleted rows; the server compacts by itself.
    const double vacuum = onServer ? 0.0 : medianMs(11, nullptr, [] {
        TDatabase db = OpenCompanyDatabase();
        Vacuum(db);
    });
    // 25 sheets, to match the re-saved document above.
    const double floor = onServer ? fServerSaveFloor(31, 25) : plainSqliteFloor(31, 25);

    out << Qt::fixed;
    out.setRealNumberPrecision(3);
    out << "Median times (ms):" << Qt::endl;
    out << "  totals pass, 70 work sheets:        " << totals << "   (target < 1 ms)" << Qt::endl;
    out << "  load one document (10 sheets):      " << load << "   (target < 10 ms)" << Qt::endl;
    out << "  re-save a 25-sheet document:        " << resave << Qt::endl;
    if (!onServer)
        out << "    of which VACUUM alone (approx.):  " << vacuum << Qt::endl;
    out << (onServer ? "  floor, plain libpq, same rows:      " : "  floor, plain SQLite, same rows:     ")
        << floor << Qt::endl;
    out.setRealNumberPrecision(1);
    ratios.resave = resave / floor;
    out << "  re-save / floor ratio:              " << resave / floor << "   (target within 3)" << Qt::endl;

    // The saved documents window on the whole file: opening it, and each keystroke of a search.
    const double listAll = medianMs(
        11, nullptr, [] { fQuerySavedInvoices(mtViewAll, QStringLiteral("All Invoice Types"), QString()); });
    const double listSearch = medianMs(
        31, nullptr, [] { fQuerySavedInvoices(mtViewAll, kSearchLastName, QStringLiteral("customer 1")); });
    // Matches the list search below: a name prefix, case folded by UPPER.
    const char* const searchWhere = " WHERE UPPER(strCustFullName) LIKE 'CUSTOMER 1%'";
    // An empty where clause reads every header row, as the unfiltered list does.
    const double floorAll = onServer ? fServerListFloor(11, "") : plainListFloor(11, "");
    const double floorSearch = onServer ? fServerListFloor(31, searchWhere) : plainListFloor(31, searchWhere);
    double windowOpen = 0;
    double keystroke = 0;
    {
        // In the program the main window is up before this one opens: the setup of a process's first
        // window (styles, fonts) is not this window's time.
        {
            QWidget first;
            first.show();
            QCoreApplication::processEvents();
        }
        QElapsedTimer open;
        open.start();
        // Building and first showing the window are both inside the timer.
        TfrmInvoiceMaintenance window;
        window.show();
        QCoreApplication::processEvents();
        windowOpen = double(open.nsecsElapsed()) / 1e6;
        // Both widgets are found by object name; the search kind is chosen before any typing
        // starts.
        auto* searches = window.findChild<QComboBox*>(QStringLiteral("cmboInvSearch"));
        searches->setCurrentIndex(searches->findText(kSearchLastName));
        auto* field = window.findChild<QLineEdit*>(QStringLiteral("txtInvSearch"));
        std::vector<double> keys;
        // Each of the 11 prefixes, "c" up to the whole text, counts as one keystroke.
        const QString typed = QStringLiteral("customer 12");
        for (qsizetype i = 1; i <= typed.size(); ++i) {
            QElapsedTimer key;
            key.start();
            field->setText(typed.left(i));
            QCoreApplication::processEvents();
            keys.push_back(double(key.nsecsElapsed()) / 1e6);
        }
        keystroke = *std::max_element(keys.begin(), keys.end());
    }
    out.setRealNumberPrecision(3);
    out << "Saved documents list (" << documents << " documents):" << Qt::endl;
    ratios.listAll = listAll / floorAll;
    ratios.listSearch = listSearch / floorSearch;
    out << "  every document, query:              " << listAll << "   floor " << floorAll << ", ratio "
        << listAll / floorAll << Qt::endl;
    out << "  a search by name, query:            " << listSearch << "   floor " << floorSearch << ", ratio "
        << listSearch / floorSearch << Qt::endl;
    out << "  the window opened with every row:   " << windowOpen << "   (target < 100 ms)" << Qt::endl;
    out << "  slowest keystroke of a search:      " << keystroke << "   (target < 100 ms)" << Qt::endl;

    // Many re-saves of documents spread over the file, each loaded, changed and saved again.
    const int firstNumber = fGetInvoiceNumber() - documents - 1;
    // Capped at 2000 re-saves, whatever the fill count.
    const int resaves = std::min(documents, 2000);
    QElapsedTimer many;
    many.start();
    for (int i = 0; i < resaves; ++i) {
        gNewDocument = false;
        gInvHeader.intInvNumber = firstNumber + 1 + (i * 7919) % documents;
        pLoadInvoice();
        // Each re-save replaces the loaded document's last sheet with a new one, so every save
        // changes rows.
        lstvwInvoiceData.removeLast();
        lstvwInvoiceData << benchSheet(i);
        pCalculateTotals();
        pSaveInvoice();
    }
    // Size after all the re-saves, before any compaction.
    const qint64 grown = databaseSize();
    qint64 compacted = 0;
    if (onServer) {
        // The server's own full compaction rewrites the tables in place; the home view reads them after.
        TDatabase db = OpenCompanyDatabase();
        Execute(db, QStringLiteral("VACUUM FULL"));
        compacted = databaseSize();
    } else {
        const QString compactedPath = dir.filePath(QStringLiteral("compacted.db"));
        TDatabase db = OpenCompanyDatabase();
        // VACUUM INTO writes a compacted copy into the temporary folder and leaves the working
        // file as it is.
        Execute(db, QStringLiteral("VACUUM INTO ?"), {compactedPath});
        compacted = QFileInfo(compactedPath).size();
    }
    out.setRealNumberPrecision(1);
    out << Qt::endl
        << resaves << " re-saves in " << many.elapsed() / 1000.0 << " s; "
        << (onServer ? "database " : "file ") << grown / 1e6 << " MB, "
        << (onServer ? "after VACUUM FULL " : "a compacted copy ") << compacted / 1e6
        << " MB: " << 100.0 * double(grown - compacted) / double(compacted) << " % larger"
        << (onServer ? "   (the server's autovacuum reuses the space)" : "   (target within 10 %)")
        << Qt::endl;

    // Runs last, since it rewrites estimates and invoices that the timings above rely on.
    ratios.home = benchHomeView(documents);
    return ratios;
}

} // namespace

int fRunPdfBench(int argc, char** argv);

int main(int argc, char** argv) {
    // The PDF bench is dispatched before any QApplication is made, since it builds its own
    // application object.
    if (argc > 1 && qstrcmp(argv[1], "pdf") == 0)
        return fRunPdfBench(argc, argv);
    // Defaults to the offscreen platform, so windows can be shown with no display; a value already
    // set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    int documents = 20000;
    bool withoutIndexes = false;
    QString engine = QStringLiteral("both");
    QString server;
    // Any argument other than the three options is taken as the document count.
    for (const QString& arg : app.arguments().mid(1)) {
        if (arg == QLatin1String("--without-indexes"))
            withoutIndexes = true;
        else if (arg.startsWith(QLatin1String("--engine=")))
            engine = arg.section(QLatin1Char('='), 1);
        else if (arg.startsWith(QLatin1String("--server=")))
            server = arg.section(QLatin1Char('='), 1);
        else
            documents = arg.toInt();
    }
    QTemporaryDir dir;
    // Points the data folder at the temporary folder, so files the program puts in Qt's standard
    // data location on Linux land there and are removed with it.
    qputenv("XDG_DATA_HOME", QFile::encodeName(dir.path()));

    try {
        std::vector<std::pair<QString, TRatios>> results;
        // With the default "both", neither test matches, so SQLite runs first and then PostgreSQL.
        if (engine != QLatin1String("postgresql")) {
            out << "== SQLite: a company file in a temporary folder ==" << Qt::endl;
            results.emplace_back(QStringLiteral("SQLite"), benchEngine(documents, withoutIndexes, dir));
        }
        if (engine != QLatin1String("sqlite")) {
            // Closes the list connection before switching the company to the server, and again at
            // the end.
            pCloseListConnection();
            pSetCompanyServer(fBenchServer(server));
            out << Qt::endl
                << "== PostgreSQL: " << fBenchServerDescription(server) << ", database "
                << fCompanyServer().database << " ==" << Qt::endl;
            results.emplace_back(QStringLiteral("PostgreSQL"), benchEngine(documents, withoutIndexes, dir));
            pCloseListConnection();
        }
        out << Qt::endl << "Ratios to each engine's own floor:" << Qt::endl;
        // Left-aligned 32 characters wide for the task names; engine names and ratios are
        // right-aligned in 12 characters.
        out << QStringLiteral("  %1").arg(QString(), -32);
        for (const auto& [name, ratios] : results)
            out << QStringLiteral("%1").arg(name, 12);
        out << "   target" << Qt::endl;
        // Takes a pointer to a TRatios member, so one lambda prints any row for every engine that
        // ran.
        const auto line = [&](const char* what, double TRatios::*ratio, const char* target) {
            out << QStringLiteral("  %1").arg(QLatin1String(what), -32);
            for (const auto& result : results)
                out << QStringLiteral("%1").arg(result.second.*ratio, 12, 'f', 2);
            out << "   " << target << Qt::endl;
        };
        line("re-save a 25-sheet document", &TRatios::resave, "within 3");
        line("saved documents, every one", &TRatios::listAll, "within 2");
        line("saved documents, a search", &TRatios::listSearch, "within 2");
        line("home view", &TRatios::home, "within 2");
    } catch (const EPainterError& e) {
        out << "error: " << e.message() << Qt::endl;
        return 1;
    }
    return 0;
}
