// One desk of an office, for the tests of several programs on one company: it works on the company's
// documents through the program's own routines, as the editor and the saved-documents window do, and
// writes what became of each change to a log, one line each:
//   new N                 a new document stored under N
//   saved N R             a change of N, opened at revision R, stored
//   refused N R           a change of N, opened at revision R, refused (changed or deleted elsewhere)
//   converted N           a conversion or Paid in Full of N stored
//   deleted N             N deleted
//   gone N                N was deleted elsewhere before this desk could open it
// Any other error ends the program with exit code 1 and the message on stderr.
//
//   painter7-load-client [SERVER] --desk K --seconds S --log FILE
//       works for S seconds, choosing at random among new documents, re-saves, conversions, payments and
//       deletes of the company's latest documents;
//   painter7-load-client [SERVER] --once resave|convert|pay|delete N
//       one change of N; exit code 0 when stored, 3 when refused;
//   painter7-load-client [SERVER] --open-then-save N
//       opens N, prints "opened R", waits for a line on its input, then saves a change; exit code 0 when
//       stored, 3 when refused.
// SERVER is --host H --port P --database D --user U for a company on a server; without it the company
// is the file of the data folder (XDG_DATA_HOME).

#include "TestSupport.h"
#include "unitDocumentKinds.h"
#include "unitDocumentRevision.h"
#include "unitInvoice.h"
#include "unitNotices.h"
#include "unitPayments.h"
#include "unitRecords.h"
#include "unitSQLite.h"
#include "unitStartUp.h"
#include "unitTaxAndTotals.h"
#include "unitVariables.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTextStream>
#include <QThread>
#include <cstdio>
#include <iostream>
#include <string>

namespace {

constexpr int kRefusedExit = 3;

class TDesk {
public:
    TDesk(int desk, const QString& logPath) : mDesk(desk), mRandom(quint32(desk) * 7919u + 17u) {
        if (!logPath.isEmpty()) {
            mLog.setFileName(logPath);
            if (!mLog.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
                throw EPainterError(QStringLiteral("cannot write the log %1").arg(logPath));
        }
    }

    void newDocument() {
        gBlankInvoiceMode = false;
        gNewDocument = true;
        pLoadInvoice();
        gInvHeader.strCustCmpnyName = QStringLiteral("Desk %1 customer").arg(mDesk);
        gInvHeader.strCustFullName = QStringLiteral("Joe Blow");
        gInvHeader.strInvName = mRandom.bounded(2) == 0 ? kEstimate : kInvoice;
        gInvHeader.strInvDate =
            QStringLiteral("%1/%2/2026").arg(1 + mRandom.bounded(12)).arg(1 + mRandom.bounded(28));
        gInvHeader.strPaidInFull = gInvHeader.strInvName == kInvoice && mRandom.bounded(2) == 0;
        TrecWorkSheet sheet = fNewWorkSheet(1);
        sheet.strWorkSheetName = QStringLiteral("Bedroom");
        sheet[wsAreaLength] = QString::number(8 + mRandom.bounded(10));
        sheet[wsAreaWidth] = QStringLiteral("10");
        sheet[wsAreaHeight] = QStringLiteral("8");
        sheet[wsPaintsCoats] = QStringLiteral("2");
        sheet[wsTrimCoats] = QStringLiteral("1");
        lstvwInvoiceData = {sheet};
        txtInvoiceNotes = QStringLiteral("desk %1").arg(mDesk);
        pCalculateTotals();
        pSaveInvoice();
        log(QStringLiteral("new %1").arg(gInvHeader.intInvNumber));
    }

    // A change typed into an opened document, then saved; a pause between, as a person takes.
    bool resave(int number, int pauseMs) {
        return change(number, [&] {
            lstvwInvoiceData[0][wsAreaLength] = QString::number(8 + mRandom.bounded(10));
            txtInvoiceNotes = QStringLiteral("desk %1 change %2").arg(mDesk).arg(++mChanges);
            pCalculateTotals();
            if (pauseMs > 0)
                QThread::msleep(ulong(pauseMs));
        });
    }

    bool pay(int number) {
        return change(number, [&] {
            TrecPayment payment;
            payment.strPayDate = gInvHeader.strInvDate;
            payment.dbPayAmount = 10 + mRandom.bounded(50);
            payment.strPayMethod = fPaymentMethods().at(mRandom.bounded(int(fPaymentMethods().size())));
            gPayments << payment;
            pCalculateTotals();
        });
    }

    // Estimate to work order or invoice, work order to invoice, invoice to Paid in Full, a paid invoice
    // to credit; a credit stays as it is.
    bool convert(int number) {
        QString kind;
        bool paid = false;
        {
            TDatabase db = OpenCompanyDatabase();
            TStatement q = Prepare(
                db,
                QStringLiteral("SELECT strInvName, strPaidInFull FROM tblInvHeader WHERE intInvNumber = ?"),
                {number});
            if (!q.step()) {
                log(QStringLiteral("gone %1").arg(number));
                return true;
            }
            kind = q.text(0);
            paid = q.text(1) != QLatin1String("0");
        }
        try {
            if (fSameKind(kind, kEstimate) && mRandom.bounded(2) == 0)
                pConvertToWorkOrder(number);
            else if (fSameKind(kind, kEstimate) || fSameKind(kind, kWorkOrder))
                pConvertToInvoice(number);
            else if (fSameKind(kind, kInvoice) && !paid)
                pChangeToPaidInFull(number);
            else if (fSameKind(kind, kInvoice))
                pConvertToCredit(number);
            else
                return true;
        } catch (const EDocumentChangedElsewhere&) {
            log(QStringLiteral("refused %1 %2").arg(number).arg(fOpenedDocument().revision));
            return false;
        } catch (const EConvertError& error) {
            if (!goneBeforeOpened(error, number))
                throw;
            return true;
        }
        log(QStringLiteral("converted %1").arg(number));
        return true;
    }

    void remove(int number) {
        gInvHeader.intInvNumber = number;
        pDeleteInvoice();
        log(QStringLiteral("deleted %1").arg(number));
    }

    // The company's latest documents, where the desks meet most.
    int pickRecent() {
        QList<int> numbers;
        {
            TDatabase db = OpenCompanyDatabase();
            TStatement q = Prepare(
                db,
                QStringLiteral("SELECT intInvNumber FROM tblInvHeader ORDER BY intInvNumber DESC LIMIT 12"));
            while (q.step())
                numbers << q.integer(0);
        }
        return numbers.isEmpty() ? 0 : numbers.at(mRandom.bounded(int(numbers.size())));
    }

    void workFor(int seconds) {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < qint64(seconds) * 1000) {
            const int roll = mRandom.bounded(100);
            const int number = roll < 25 ? 0 : pickRecent();
            if (number == 0)
                newDocument();
            else if (roll < 55)
                resave(number, mRandom.bounded(30));
            else if (roll < 72)
                convert(number);
            else if (roll < 87)
                pay(number);
            else
                remove(number);
        }
    }

    bool openThenSave(int number) {
        return change(number, [&] {
            std::cout << "opened " << fOpenedDocument().revision << std::endl;
            std::string line;
            std::getline(std::cin, line);
            txtInvoiceNotes = QStringLiteral("saved by desk %1").arg(mDesk);
        });
    }

private:
    template <typename Edit> bool change(int number, Edit edit) {
        try {
            pLoadSavedDocument(number);
        } catch (const EConvertError& error) {
            if (!goneBeforeOpened(error, number))
                throw;
            return true;
        }
        const qint64 opened = fOpenedDocument().revision;
        edit();
        try {
            pSaveInvoice();
        } catch (const EDocumentChangedElsewhere&) {
            log(QStringLiteral("refused %1 %2").arg(number).arg(opened));
            return false;
        }
        log(QStringLiteral("saved %1 %2").arg(number).arg(opened));
        return true;
    }

    // The document was picked from the list, then deleted at another desk before it could be opened.
    bool goneBeforeOpened(const EConvertError& error, int number) {
        if (!error.message().contains(QStringLiteral("is not in the database")))
            return false;
        log(QStringLiteral("gone %1").arg(number));
        return true;
    }

    void log(const QString& line) {
        if (mLog.isOpen()) {
            mLog.write(line.toUtf8() + '\n');
            mLog.flush();
        }
    }

    int mDesk;
    QRandomGenerator mRandom;
    QFile mLog;
    int mChanges = 0;
};

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    pPrepareTestProgram(false);
    pSetNoticeHandler(
        [](const QString& notice) { std::fprintf(stderr, "notice: %s\n", qPrintable(notice)); });
    QStringList args = app.arguments().mid(1);
    const auto take = [&args](const QString& name) {
        const qsizetype at = args.indexOf(name);
        if (at < 0 || at + 1 >= args.size())
            return QString();
        const QString value = args.at(at + 1);
        args.remove(at, 2);
        return value;
    };
    TrecDbServer server;
    server.host = take(QStringLiteral("--host"));
    server.port = take(QStringLiteral("--port")).toInt();
    server.database = take(QStringLiteral("--database"));
    server.user = take(QStringLiteral("--user"));
    const int desk = take(QStringLiteral("--desk")).toInt();
    const QString seconds = take(QStringLiteral("--seconds"));
    const QString logPath = take(QStringLiteral("--log"));
    const QString openThenSave = take(QStringLiteral("--open-then-save"));
    const qsizetype once = args.indexOf(QStringLiteral("--once"));
    try {
        if (server.isSet())
            pSetCompanyServer(server);
        pStartUp();
        TDesk work(desk, logPath);
        if (!seconds.isEmpty()) {
            work.workFor(seconds.toInt());
            return 0;
        }
        if (!openThenSave.isEmpty())
            return work.openThenSave(openThenSave.toInt()) ? 0 : kRefusedExit;
        if (once >= 0 && once + 2 < args.size()) {
            const QString action = args.value(once + 1);
            const int number = args.value(once + 2).toInt();
            bool stored = true;
            if (action == QLatin1String("resave"))
                stored = work.resave(number, 0);
            else if (action == QLatin1String("convert"))
                stored = work.convert(number);
            else if (action == QLatin1String("pay"))
                stored = work.pay(number);
            else if (action == QLatin1String("delete"))
                work.remove(number);
            else
                throw EPainterError(QStringLiteral("unknown action %1").arg(action));
            return stored ? 0 : kRefusedExit;
        }
        std::fprintf(stderr, "usage: see the head of load_client.cpp\n");
        return 2;
    } catch (const EPainterError& error) {
        std::fprintf(stderr, "desk %d: %s\n", desk, qPrintable(error.message()));
        return 1;
    }
}
