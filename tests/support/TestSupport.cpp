/*
 * Gives each test case a throwaway company database and helpers that run SQL on it, read results
 * back and inject failing writes, so that checks read the same whether the database is a SQLite
 * file under a temporary data folder or a fresh database on the private PostgreSQL cluster. The
 * TTestDataFolder constructor redirects XDG_DATA_HOME and selects the server database before
 * pStartUp builds the first-run data, and the destructor undoes those steps in reverse. The free
 * functions set the locale and edition once per program and arm the message box, file dialog and
 * mail seams so that an unqueued question fails the running test. TWindowOutputs collects printed
 * pages, preview captions and progress captions instead of showing them.
 */
#include "TestSupport.h"

#include "TestServer.h"

#include "unitAppInfo.h"
#include "unitDocumentMail.h"
#include "unitFileDialog.h"
#include "unitListConnection.h"
#include "unitModPrintData.h"
#include "unitNotices.h"
#include "unitRecords.h"
#include "unitSQLite.h"
#include "unitShowMessageBox.h"
#include "unitShowfrmSaving.h"
#include "unitStartUp.h"
#include "unitVariables.h"
#include "unitfrmPrntPreview.h"

#include <QDir>
#include <QLocale>
#include <QTest>

// mOldXdg is read before anything changes the variable, so the destructor can put back exactly
// what the caller had.
TTestDataFolder::TTestDataFolder(bool createDatabase) : mOldXdg(qgetenv("XDG_DATA_HOME")) {
    pUseTestLocale();
    if (!mDir.isValid())
        qFatal("cannot create a temporary folder");
    qputenv("XDG_DATA_HOME", QFile::encodeName(mDir.path()));
    // The server database must be chosen as the company server before pStartUp runs, so that the
    // first-run schema is built there rather than in a file.
    if (fTestOnServer()) {
        const TrecDbServer server = fMakeTestServerDatabase();
        mServerDatabase = server.database;
        pSetCompanyServer(server);
    }
    if (createDatabase) {
        pStartUp();
    }
}

TTestDataFolder::~TTestDataFolder() {
    // Runs before anything is torn down, so a test that left answers queued fails while its own
    // name is still current.
    pCheckNoAnswersLeft();
    pCloseListConnection(); // before the folder (or the server database) is deleted
    // An empty name means the folder was made for SQLite, and there is no server database to drop.
    if (!mServerDatabase.isEmpty()) {
        pSetCompanyServer({});
        pDropTestServerDatabase(mServerDatabase);
    }
    // qgetenv returns a null array when the variable was unset, which differs from an empty value,
    // so the variable is removed rather than set to an empty string.
    if (mOldXdg.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", mOldXdg);
}

void TTestDataFolder::exec(const QString& sql) {
    TDatabase db = OpenCompanyDatabase();
    Execute(db, sql);
}

// Only the first column of the first row is read; the statement is stepped once without checking
// whether a row came back.
QString TTestDataFolder::scalar(const QString& sql) {
    TDatabase db = OpenCompanyDatabase();
    TStatement q = Prepare(db, sql);
    q.step();
    return q.text(0);
}

QString TTestDataFolder::rowsText(const QString& sql, const QString& format, const QString& separator) {
    TDatabase db = OpenCompanyDatabase();
    TStatement q = Prepare(db, sql);
    QStringList rows;
    while (q.step()) {
        // With format "%1-%10", going down replaces %10 with column 9's text first; going up would
        // turn "%10" into column 0's text followed by a "0".
        QString row = format;
        // From the highest number down, so that %1 does not take the start of %10.
        for (int c = 98; c >= 0; --c)
            row.replace(QLatin1Char('%') + QString::number(c + 1), q.text(c));
        rows << row;
    }
    return rows.join(separator);
}

void TTestDataFolder::addFault(const QString& name, const QString& when, const QString& message,
                               const QString& condition) {
    // In SQLite the optional condition becomes a WHEN clause after the target (%4 sits before
    // BEGIN), and RAISE(ABORT) fails the statement with message as its error text.
    if (!fTestOnServer()) {
        exec(QStringLiteral("CREATE TRIGGER %1 %2 %4 BEGIN SELECT RAISE(ABORT, '%3'); END")
                 .arg(name, when, message,
                      condition.isEmpty() ? QString() : QStringLiteral("WHEN (%1)").arg(condition)));
        return;
    }
    // The server's trigger conditions take no queries, so the function asks.
    exec(QStringLiteral(
             "CREATE FUNCTION %1() RETURNS trigger LANGUAGE plpgsql AS $body$ BEGIN IF %4 THEN RAISE "
             "EXCEPTION '%3'; END IF; RETURN COALESCE(NEW, OLD); END $body$; CREATE TRIGGER %1 %2 FOR "
             "EACH ROW EXECUTE FUNCTION %1();")
             .arg(name, when, message,
                  condition.isEmpty() ? QStringLiteral("true") : QStringLiteral("(%1)").arg(condition)));
}

void TTestDataFolder::dropFault(const QString& name, const QString& when) {
    if (!fTestOnServer()) {
        exec(QStringLiteral("DROP TRIGGER %1").arg(name));
        return;
    }
    // A server trigger is dropped by table, which is taken as the last word of when: "BEFORE
    // INSERT ON tblPayment" gives tblPayment. The function of the same name goes with it.
    exec(QStringLiteral("DROP TRIGGER %1 ON %2; DROP FUNCTION %1();")
             .arg(name, when.section(QLatin1Char(' '), -1)));
}

int TTestDataFolder::schemaVersion() {
    TDatabase db = OpenCompanyDatabase();
    return fStoredSchemaVersion(db);
}

void TTestDataFolder::setSchemaVersion(int version) {
    TDatabase db = OpenCompanyDatabase();
    pStoreSchemaVersion(db, version);
}

QStringList TTestDataFolder::indexNames() {
    const QString sql =
        fTestOnServer()
            ? QStringLiteral("SELECT indexname FROM pg_indexes WHERE schemaname = current_schema()")
            : QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index'");
    // Each name is one row written as "%1" and joined by commas, so splitting on commas gives the
    // names back. Lowering makes SQLite's mixed-case names match the server's folded ones.
    QStringList names = rowsText(sql, QStringLiteral("%1")).toLower().split(QLatin1Char(','));
    names.sort();
    return names;
}

QString TTestDataFolder::dumpDatabase(const QString& path) {
    // An empty path dumps the company database on whichever engine is in use; a path always opens
    // that file.
    TDatabase db = path.isEmpty() ? OpenCompanyDatabase() : TDatabase(path);
    QString out;
    for (const QString& table : fTableNames(db)) {
        const QStringList columns = fTableColumns(db, table);
        out += QStringLiteral("== ") + table + QLatin1Char('\n');
        if (!db.isServer()) {
            // Each value with its stored type, in the rows' stored order.
            QStringList quoted;
            for (const QString& column : columns)
                quoted << QStringLiteral("quote(\"%1\")").arg(column);
            // quote() joined with ||','|| yields one text column per row, such as 1,'My
            // Company',NULL, so the stored types show, and rowid keeps the insertion order.
            TStatement q = Prepare(db, QStringLiteral("SELECT %1 FROM \"%2\" ORDER BY rowid")
                                           .arg(quoted.join(QStringLiteral("||','||")), table));
            while (q.step())
                out += q.text(0) + QLatin1Char('\n');
            continue;
        }
        // On a server: every value as text, the rows in the order of all their values.
        QStringList order;
        // With three columns this builds "ORDER BY 1,2,3", ordering by column positions because
        // server rows have no stable physical order.
        for (int i = 1; i <= columns.size(); ++i)
            order << QString::number(i);
        TStatement q =
            Prepare(db, QStringLiteral("SELECT %1 FROM %2 ORDER BY %3")
                            .arg(columns.join(QLatin1Char(',')), table, order.join(QLatin1Char(','))));
        while (q.step()) {
            QStringList values;
            for (int c = 0; c < columns.size(); ++c)
                values << (q.isNull(c) ? QStringLiteral("NULL") : q.text(c));
            out += values.join(QLatin1Char(',')) + QLatin1Char('\n');
        }
    }
    return out;
}

bool fTestOnServer() {
    // Read once on first call and cached for the rest of the program, so changing the variable
    // after that has no effect.
    static const bool onServer = qEnvironmentVariable("PAINTER_TEST_ENGINE") == QLatin1String("postgresql");
    return onServer;
}

void pUseTestLocale() {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void pResetTestEdition() {
    pSetEditionForTest(TEdition::Standard);
}

void pPrepareTestProgram(bool withWindows) {
    pUseTestLocale();
    pResetTestEdition();
    // Core-only programs stop here: without windows there are no seams or print windows to
    // install.
    if (!withWindows)
        return;
    pInstallPrintWindows();
    pSetNoticeHandler(&pInformationMessage);
    MessageBoxSeam::enable();
    // Each handler fails the current test through QTest::qFail, reporting this file and line
    // rather than the test's own location.
    MessageBoxSeam::setUnansweredHandler([](const QString& question) {
        QTest::qFail(qPrintable(QStringLiteral("No answer queued for the question \"%1\"").arg(question)),
                     __FILE__, __LINE__);
    });
    FileDialogSeam::enable();
    FileDialogSeam::setUnansweredHandler([](const QString& caption) {
        QTest::qFail(qPrintable(QStringLiteral("No answer queued for the file dialog \"%1\"").arg(caption)),
                     __FILE__, __LINE__);
    });
    MailSeam::enable();
    MailSeam::setUnansweredHandler([](const TrecMailRequest& request) {
        QTest::qFail(
            qPrintable(QStringLiteral("No outcome queued for the mail request \"%1\"").arg(request.subject)),
            __FILE__, __LINE__);
    });
}

void pCheckNoAnswersLeft() {
    const qsizetype questions = MessageBoxSeam::queuedAnswers();
    const qsizetype dialogs = FileDialogSeam::queuedAnswers();
    const qsizetype mails = MailSeam::queuedOutcomes();
    if (questions == 0 && dialogs == 0 && mails == 0)
        return;
    // The queues are emptied before failing, so the next test case starts with no answers left
    // over.
    MessageBoxSeam::clear();
    FileDialogSeam::clear();
    MailSeam::clear();
    QTest::qFail(
        qPrintable(QStringLiteral("%1 queued answer(s) to questions, %2 to file dialogs and %3 to mail "
                                  "requests were not taken")
                       .arg(questions)
                       .arg(dialogs)
                       .arg(mails)),
        __FILE__, __LINE__);
}

void TWindowOutputs::install() {
    // Three callbacks in order: printing collects the pages; preview collects the pages and its
    // caption and ignores the request; errors still go to the error box.
    pInstallPrintOutputs({[this](const TReportPages& pages) { printed << pages; },
                          [this](const TReportPages& pages, const QString& caption, const TrecPrintRequest&) {
                              printed << pages;
                              previews << caption;
                          },
                          [](const QString& message) { pErrorMessage(message); }});
}

void TWindowOutputs::reset() {
    printed.clear();
    previews.clear();
    progress.clear();
    MessageBoxSeam::enable();
    // Re-enabled and cleared each time, so boxes from an earlier case never count toward the next
    // case's shown list.
    MessageBoxSeam::clear();
    // The first handler records each progress caption as the saving window opens; the second,
    // closing, does nothing.
    pSetSavingFormHandlers([this](const QString& caption) { progress << caption; }, [] {});
    // These globals outlive windows, so a case that ends with an editor open or unsaved changes
    // would otherwise leak into the next case.
    gDocumentEditorOpen = false;
    gChangesMade = false;
    gCurrentWindowKind = wkNone;
    gInvHeader = TrecInvHeader{};
}
