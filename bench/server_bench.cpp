/*
 * Measures plain libpq floors for the PostgreSQL side of the bench, to set against the program's
 * own save, list and home-view timings on the same server database. fBenchServer fills the
 * file-wide gServer, either with a private test database or from a host[:port]/database text, and
 * it must run before any TPlainConnection is built, because each connection reads its host, port,
 * database and user from gServer. fServerSaveFloor, fServerListFloor and fServerHomeFloor each
 * open one connection and hand their work to medianMs. fServerDatabaseSize reports the whole
 * database's size for the fill and compaction figures.
 */
#include "server_bench.h"

#include "TestServer.h"

#include "unitHomeView.h"
#include "unitInvoice.h"
#include "unitVariables.h"

#include <QByteArray>
#include <QRegularExpression>
#include <libpq-fe.h>
#include <vector>

namespace {

// Shared state: set by fBenchServer and read by every TPlainConnection.
TrecDbServer gServer;

// A plain libpq connection to the bench's server database; failures end the bench with the server's text.
class TPlainConnection {
public:
    // Empty values are left out of the parameters, so libpq falls back to its own defaults there;
    // a port of 0 is left out too.
    TPlainConnection() {
        const QByteArray host = gServer.host.toUtf8();
        const QByteArray port = gServer.port > 0 ? QByteArray::number(gServer.port) : QByteArray();
        const QByteArray database = gServer.database.toUtf8();
        const QByteArray user = gServer.user.toUtf8();
        std::vector<const char*> keys;
        std::vector<const char*> values;
        const auto add = [&](const char* key, const QByteArray& value) {
            if (!value.isEmpty()) {
                keys.push_back(key);
                values.push_back(value.constData());
            }
        };
        add("host", host);
        add("port", port);
        add("dbname", database);
        add("user", user);
        // PQconnectdbParams needs both arrays ended by a null entry.
        keys.push_back(nullptr);
        values.push_back(nullptr);
        mConn = PQconnectdbParams(keys.data(), values.data(), 0);
        if (PQstatus(mConn) != CONNECTION_OK)
            fail(nullptr);
    }
    ~TPlainConnection() { PQfinish(mConn); }
    TPlainConnection(const TPlainConnection&) = delete;
    TPlainConnection& operator=(const TPlainConnection&) = delete;

    void exec(const char* sql) { check(PQexec(mConn, sql)); }
    void prepare(const char* name, const char* sql) { check(PQprepare(mConn, name, sql, 0, nullptr)); }
    // Every value goes as text, with lengths and formats left to libpq, and the result is checked
    // and cleared.
    void run(const char* name, const std::vector<QByteArray>& values) {
        std::vector<const char*> params;
        params.reserve(values.size());
        for (const QByteArray& value : values)
            params.push_back(value.constData());
        check(PQexecPrepared(mConn, name, int(params.size()), params.data(), nullptr, nullptr, 0));
    }
    // Every value of every row touched, as a reader of the rows would.
    qint64 readAll(PGresult* result) {
        qint64 sum = 0;
        for (int row = 0; row < PQntuples(result); ++row)
            for (int column = 0; column < PQnfields(result); ++column)
                sum += PQgetlength(result, row, column) + (PQgetisnull(result, row, column) ? 0 : 1);
        return sum;
    }
    PGconn* conn() const { return mConn; }

    // Clears the result on success; checked below instead returns it, and the caller must clear
    // it.
    void check(PGresult* result) {
        const ExecStatusType status = PQresultStatus(result);
        if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
            fail(result);
        PQclear(result);
    }
    PGresult* checked(PGresult* result) {
        const ExecStatusType status = PQresultStatus(result);
        if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
            fail(result);
        return result;
    }

private:
    // Takes the connection's last error text; the result is cleared before the throw.
    [[noreturn]] void fail(PGresult* result) {
        const QString message = QString::fromUtf8(PQerrorMessage(mConn)).trimmed();
        PQclear(result);
        throw EDatabaseError(message);
    }

    PGconn* mConn = nullptr;
};

// The program's SQL writes ? for each value; libpq numbers them.
QByteArray numbered(const QString& sql) {
    QString out;
    int number = 0;
    for (const QChar c : sql) {
        if (c == QLatin1Char('?'))
            out += QLatin1Char('$') + QString::number(++number);
        else
            out += c;
    }
    return out.toUtf8();
}

} // namespace

TrecDbServer fBenchServer(const QString& named) {
    // With no name, a private database is made and kept in gServer.
    if (named.isEmpty()) {
        gServer = fMakeTestServerDatabase();
        return gServer;
    }
    // Host may be empty, the port is optional and the database is word characters.
    // "localhost:5433/bench" gives host localhost, port 5433, database bench; with no port, toInt
    // gives 0 and the port is left to libpq.
    static const QRegularExpression form(QStringLiteral("^([^:/]*)(?::(\\d+))?/(\\w+)$"));
    const QRegularExpressionMatch m = form.match(named);
    if (!m.hasMatch())
        throw EDatabaseError(QStringLiteral("a server is named as host[:port]/database, not %1").arg(named));
    // Starts from an empty record, so nothing from an earlier server carries over.
    gServer = TrecDbServer();
    gServer.host = m.captured(1);
    gServer.port = m.captured(2).toInt();
    gServer.database = m.captured(3);
    return gServer;
}

QString fBenchServerDescription(const QString& named) {
    return named.isEmpty() ? QStringLiteral("a private cluster in a temporary folder, on its Unix socket "
                                            "(fsync and synchronous commit off, as the tests run it)")
                           : named;
}

double fServerSaveFloor(int runs, int sheets) {
    TPlainConnection c;
    const QByteArray number = "999999";
    // Runs before each timed run and once after. DEALLOCATE ALL is needed because every run
    // prepares "header", "line" and "price" again, and a name already prepared on the connection
    // would fail.
    const auto removeRows = [&c] {
        c.exec("DELETE FROM tblInvHeader WHERE intInvNumber = 999999; DELETE FROM tblInvData WHERE "
               "intInvNumber = 999999; DELETE FROM tblSavedPrices WHERE intPrcItemInvNum = 999999; "
               "DEALLOCATE ALL;");
    };
    const TrecWorkSheet sheet = benchSheet(1);
    // The line's values are built once; every sheet inserted sends the same list.
    std::vector<QByteArray> line;
    line.push_back(number);
    line.push_back(sheet.strWorkSheetName.toUtf8());
    for (int position = 0; position <= kLastIntegerPosition; ++position)
        line.push_back(QByteArray::number(sheet[position].toInt()));
    for (int position :
         {int(wsExtraChargesName), int(wsExtraChargesLabor), int(wsExtraChargesMaterial), int(wsAraNotes)})
        line.push_back(sheet[position].toUtf8());
    const double ms = medianMs(runs, removeRows, [&] {
        c.exec("BEGIN");
        c.prepare("header",
                  "INSERT INTO "
                  "tblInvHeader(strInvName,intInvNumber,strInvDate,strFromInvNameNumber,strRecurring,"
                  "strPaidInFull,intInvFootNotes,strCustCmpnyName,strCustFullName,strCustAddress,"
                  "strCustCtyStZp,strCustMainPhone,strCustExtraPhone1,strCustExtraPhone2,strCustTaxExemptNum,"
                  "strCustPONumber,strCustPymntTerms,strCustNotes,intCustDiscountPercent,strCustTaxExempt,"
                  "strUseTax1,strUseTax2,strUseTax3,dbTaxRate1,dbTaxRate2,dbTaxRate3,strInvNotes,"
                  "dbPaidAmount,dbDepositAmount,strInvTotal)"
                  "VALUES('Estimate',$1,'3/15/2011','','0','0',0,'','Customer','1 Main "
                  "Street','','','','','','','','',0,'0','-1','0','0',0.0123,0.05,0,'',0,0,'$1,000.00')");
        c.run("header", {number});
        c.prepare(
            "line",
            "INSERT INTO tblInvData(intInvNumber,strWorkSheetName,intIntExt,intAreaWorkOn,intPaintsCoats,"
            "intTrimCoats,intAreaLength,intAreaWidth,intAreaHeight,intAreaMultiplier,intPrime,intWash,"
            "intSand,intCaulk,intMask,intNumOfDoors,intNumOfDoorFrmTrm,intNumOfWindowFrmTrm,"
            "intNumOfClosets,intHngWallpaper,intRmvWallpaper,intHngBoarder,intRmvBorder,"
            "strExtraChargesName,strExtraChargesLabor,strExtraChargesMaterial,strAraNotes)VALUES($1,$2,"
            "$3,$4,$5,$6,$7,$8,$9,$10,$11,$12,$13,$14,$15,$16,$17,$18,$19,$20,$21,$22,$23,$24,$25,$26,"
            "$27)");
        for (int s = 0; s < sheets; ++s)
            c.run("line", line);
        c.prepare("price", "INSERT INTO tblSavedPrices(intPrcItemNumID,intPrcItemInvNum,dbLbrPrc,dbMatPrc)"
                           "VALUES($1,$2,$3,$4)");
        for (int item = 1; item <= kPriceItemCount; ++item)
            c.run("price", {QByteArray::number(item), number,
                            QByteArray::number(gLaborPrices[std::size_t(item)], 'g', 17),
                            QByteArray::number(gMaterialPrices[std::size_t(item)], 'g', 17)});
        c.exec("COMMIT");
    });
    removeRows();
    return ms;
}

double fServerListFloor(int runs, const char* where) {
    TPlainConnection c;
    const QByteArray sql =
        QByteArray("SELECT intInvNumber,strCustCmpnyName,strCustFullName,strInvName,strPaidInFull,"
                   "strInvTotal,strRecurring FROM tblInvHeader") +
        where;
    return medianMs(runs, nullptr, [&] {
        PGresult* result = c.checked(PQexec(c.conn(), sql.constData()));
        qint64 sum = 0;
        for (int row = 0; row < PQntuples(result); ++row) {
            // The number column is parsed as an integer, as the SQLite floor reads it; the other
            // six are counted by length.
            sum += std::atoi(PQgetvalue(result, row, 0));
            for (int column = 1; column <= 6; ++column)
                sum += PQgetlength(result, row, column) + (PQgetisnull(result, row, column) ? 0 : 1);
        }
        PQclear(result);
        Q_UNUSED(sum);
    });
}

double fServerHomeFloor(int runs, const QDate& today) {
    TPlainConnection c;
    // The program's SQL, with its ? placeholders numbered for libpq.
    const QByteArray documents = numbered(fHomeDocumentsSql());
    const QByteArray ledger = numbered(fHomeLedgerSql());
    const QByteArray activities = numbered(fHomeActivitiesSql());
    const QByteArray year = QByteArray::number(today.year());
    const QByteArray month = QByteArray::number(today.month());
    const QByteArray day = QByteArray::number(today.dayOfYear());
    // Values are passed as text with no declared types, so the server infers each parameter's
    // type.
    const auto query = [&c](const QByteArray& sql, std::vector<const char*> values) {
        PGresult* result = c.checked(PQexecParams(c.conn(), sql.constData(), int(values.size()), nullptr,
                                                  values.data(), nullptr, nullptr, 0));
        const qint64 sum = c.readAll(result);
        PQclear(result);
        return sum;
    };
    return medianMs(runs, nullptr, [&] {
        qint64 sum = 0;
        // One transaction around the three reads, as in the SQLite home floor.
        c.exec("BEGIN");
        sum += query(documents, {});
        sum += query(ledger, {year.constData(), month.constData()});
        sum += query(activities, {year.constData(), year.constData(), day.constData()});
        c.exec("COMMIT");
        Q_UNUSED(sum);
    });
}

qint64 fServerDatabaseSize() {
    TPlainConnection c;
    // One row, one column, parsed from text to a 64-bit size.
    PGresult* result = c.checked(PQexec(c.conn(), "SELECT pg_database_size(current_database())"));
    const qint64 size = QByteArray(PQgetvalue(result, 0, 0)).toLongLong();
    PQclear(result);
    return size;
}
