// One document open in the editor while another desk (another program, painter7-load-client) or another
// window of this program changes, converts, pays or deletes it: the editor's save is refused with a
// message saying what happened, what the other desk stored stays, and nothing of the refused save is
// written. The same on a file and on a server.
#include "TestSupport.h"
#include "tst_editor_support.h"
#include "unitBuildData.h"
#include "unitDocumentRevision.h"
#include "unitLedger.h"
#include "unitSQLite.h"
#include "unitSavedDocuments.h"
#include "unitSchemaVersion.h"
#include "unitShowForms.h"
#include "unitShowMessageBox.h"
#include "unitfrmInvoicePainterStandard.h"

#include <QAction>
#include <QLineEdit>
#include <QProcess>

namespace {

// Runs script on the editor once it is up, then closes it (answering any question the script queued).
void openSaved(int number, std::function<void(TfrmInvoicePainterStandard*)> script) {
    gInvHeader.intInvNumber = number;
    // The script is posted with a zero timer because pShowDocumentEditor below does not return
    // while the editor is open; the timer fires inside the editor's modal loop, when the editor is
    // the active modal widget.
    QTimer::singleShot(0, [script] {
        auto* editor = qobject_cast<TfrmInvoicePainterStandard*>(QApplication::activeModalWidget());
        // QVERIFY2 returns only from this lambda, so a missing editor is recorded as a failure and
        // the script is never called with a null pointer.
        QVERIFY2(editor, "the editor is not open");
        script(editor);
        // close() may ask the closing question, which the script answers ahead of time by queueing
        // an answer; if the editor is still shown after that, done(Rejected) ends its modal loop
        // so pShowDocumentEditor can return.
        if (editor->isVisible())
            editor->close();
        if (editor->isVisible())
            editor->done(QDialog::Rejected);
    });
    // Opens the editor on gInvHeader.intInvNumber, set above; control comes back here only after
    // the posted script has run and the editor has closed.
    pShowDocumentEditor(false);
}

// Another program on the same company: the file of this data folder, or this test's server database.
int otherDesk(const QString& action, int number, QString* errors = nullptr) {
    // The other program gets one action on one document, for example "--once resave 512".
    QStringList args{QStringLiteral("--once"), action, QString::number(number)};
    // Only a company on a server adds connection arguments; a port of 0 or less and an empty user
    // are left out of the command line.
    if (fCompanyOnServer()) {
        const TrecDbServer& server = fCompanyServer();
        args << QStringLiteral("--host") << server.host << QStringLiteral("--database") << server.database;
        if (server.port > 0)
            args << QStringLiteral("--port") << QString::number(server.port);
        if (!server.user.isEmpty())
            args << QStringLiteral("--user") << server.user;
    }
    QProcess desk;
    desk.start(QStringLiteral(PAINTER7_LOAD_CLIENT), args);
    // A minute at most; a timeout or an abnormal end returns -1, which matches neither the 0 nor
    // the 1 that callers compare against, so the test fails there.
    if (!desk.waitForFinished(60000) || desk.exitStatus() != QProcess::NormalExit)
        return -1;
    // Standard error is always read; when the caller asks for it, it is handed over and no warning
    // is printed even on a nonzero exit, because aDeskThatWaitsTooLongForItsTurnIsToldPlainly
    // expects exit code 1 and checks the text itself.
    const QString told = QString::fromUtf8(desk.readAllStandardError());
    if (errors)
        *errors = told;
    else if (desk.exitCode() != 0)
        qWarning("%s", qPrintable(told));
    return desk.exitCode();
}

// The exact text the editor must show when its save is refused after a change elsewhere; %1 is the
// document, such as "Estimate 512".
QString changedMessage(const QString& document) {
    return QStringLiteral(
               "Error: %1 was changed at another desk or in another window after you opened it, so "
               "your changes were not saved and the other changes were kept. Close it without "
               "saving, open it again to see what was changed, and make your changes once more.")
        .arg(document);
}

// The refusal text for a document that no longer exists; only the first sentence's verb and the
// advice differ from changedMessage.
QString deletedMessage(const QString& document) {
    return QStringLiteral(
               "Error: %1 was deleted at another desk or in another window after you opened it, so "
               "your changes were not saved. It is no longer among the saved documents; to keep this "
               "work, start a new document and enter it there.")
        .arg(document);
}

// MAX over the at most one header row turns "no row" into NULL and COALESCE makes that 'none', so
// a deleted document 512 still compares unequal to "PO-77".
QString poOf512() {
    return TTestDataFolder::scalar(QStringLiteral(
        "SELECT COALESCE(MAX(strCustPONumber), 'none') FROM tblInvHeader WHERE intInvNumber = 512"));
}

void typePo(TfrmInvoicePainterStandard* e, const QString& po) {
    // QVERIFY returns from this helper only, so a caller goes on after a missing field with the
    // failure already recorded.
    auto* field = e->findChild<QLineEdit*>(QStringLiteral("txtCustPO"));
    QVERIFY(field);
    // Focus and selectAll make the typed keys replace the whole PO instead of adding to it: "PO-1"
    // then "PO-2" leaves "PO-2", not "PO-1PO-2".
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, po);
}

// A dump of the database without the rows of one table.
QString withoutTable(const QString& dump, const QString& table) {
    // Each table in the dump starts with a line "== <table>"; skipping is set again at every such
    // line, so the named table's header and rows, up to the next header, are dropped, while lines
    // before the first header are kept.
    QStringList out;
    bool skipping = false;
    for (const QString& line : dump.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("== ")))
            skipping = line.mid(3).compare(table, Qt::CaseInsensitive) == 0;
        if (!skipping)
            out << line;
    }
    return out.join(QLatin1Char('\n'));
}

void save(TfrmInvoicePainterStandard* e) {
    // Triggers Save as the toolbar or menu would; the action must exist and be enabled, or the
    // helper returns without saving.
    auto* action = e->findChild<QAction*>(QStringLiteral("actSave"));
    QVERIFY(action && action->isEnabled());
    action->trigger();
}

} // namespace

class TestConcurrentEdits : public QObject {
    Q_OBJECT
private slots:
    void init();
    void aSaveAfterAChangeElsewhereIsRefused_data();
    void aSaveAfterAChangeElsewhereIsRefused();
    void savesOfOneWindowFollowEachOther();
    void reopenedAfterARefusalItSaves();
    void anOlderFileGetsRevisionsWithEveryFigureKept();
    void aDeskThatWaitsTooLongForItsTurnIsToldPlainly();
};

// Runs before each test function, so lastShown and shown report only the messages of that test.
void TestConcurrentEdits::init() {
    MessageBoxSeam::clear();
    gBlankInvoiceMode = false;
}

void TestConcurrentEdits::aSaveAfterAChangeElsewhereIsRefused_data() {
    // Each row changes Estimate 512 in one way, names the message the refused save must show, and
    // gives a query with the value it must return afterwards; for "paid at another desk", one
    // payment for 512.
    QTest::addColumn<QString>("where");  // "desk": another program; "window": this program's Maintenance
    QTest::addColumn<QString>("action"); // what it does to Estimate 512 while the editor has it open
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("check"); // SQL showing what the other desk stored
    QTest::addColumn<QString>("stored");

    const QString estimate = QStringLiteral("Estimate 512");
    QTest::newRow("re-saved at another desk")
        << "desk"
        << "resave" << changedMessage(estimate)
        << "SELECT strInvNotes FROM tblInvHeader WHERE intInvNumber = 512"
        << "desk 0 change 1";
    QTest::newRow("converted at another desk") << "desk"
                                               << "convert" << changedMessage(estimate)
                                               << "SELECT CASE WHEN strInvName = 'Estimate' THEN 'still' "
                                                  "ELSE 'converted' END FROM tblInvHeader WHERE "
                                                  "intInvNumber = 512"
                                               << "converted";
    QTest::newRow("paid at another desk")
        << "desk"
        << "pay" << changedMessage(estimate) << "SELECT count(*) FROM tblPayment WHERE intInvNumber = 512"
        << "1";
    // A delete at another desk must remove the header, the detail lines and the saved prices, so
    // the three counts add up to 0.
    QTest::newRow("deleted at another desk")
        << "desk"
        << "delete" << deletedMessage(estimate)
        << "SELECT (SELECT count(*) FROM tblInvHeader WHERE intInvNumber = 512) + (SELECT count(*) FROM "
           "tblInvData "
           "WHERE intInvNumber = 512) + (SELECT count(*) FROM tblSavedPrices WHERE intPrcItemInvNum = 512)"
        << "0";
    QTest::newRow("made a work order in another window")
        << "window"
        << "workorder" << changedMessage(estimate)
        << "SELECT strInvName FROM tblInvHeader WHERE intInvNumber = 512"
        << "Work Order";
    QTest::newRow("made recurring in another window")
        << "window"
        << "recurring" << changedMessage(estimate)
        << "SELECT CASE WHEN strRecurring = '0' THEN 'no' ELSE 'yes' END FROM tblInvHeader WHERE "
           "intInvNumber = 512"
        << "yes";
    QTest::newRow("deleted in another window") << "window"
                                               << "delete" << deletedMessage(estimate)
                                               << "SELECT (SELECT count(*) FROM tblInvHeader WHERE "
                                                  "intInvNumber = 512) + (SELECT count(*) FROM tblInvData "
                                                  "WHERE intInvNumber = 512)"
                                               << "0";
}

void TestConcurrentEdits::aSaveAfterAChangeElsewhereIsRefused() {
    QFETCH(QString, where);
    QFETCH(QString, action);
    QFETCH(QString, message);
    QFETCH(QString, check);
    QFETCH(QString, stored);
    TTestDataFolder folder;
    saveBedroomEstimate();
    // The PO is typed before the change elsewhere, so the editor has unsaved work that it opened
    // on the older state of the document.
    openSaved(512, [&](TfrmInvoicePainterStandard* e) {
        typePo(e, QStringLiteral("PO-77"));
        // "desk" rows run the other program through otherDesk; "window" rows apply a maintenance
        // action from this same process while the editor is still open.
        if (where == QLatin1String("desk")) {
            QCOMPARE(otherDesk(action, 512), 0);
        } else if (action == QLatin1String("workorder")) {
            pApplyMaintenance(mtEstimateToWorkOrder, 512);
        } else if (action == QLatin1String("recurring")) {
            pApplyMaintenance(mtRecurringAdd, 512);
        } else {
            pApplyMaintenance(mtDelete, 512);
        }
        // Taken after the other change and before the save, so the comparison after the save shows
        // that the refused save wrote nothing at all.
        const QString before = TTestDataFolder::dumpDatabase();
        save(e);
        QCOMPARE(MessageBoxSeam::lastShown(), message);
        // Nothing of the refused save was written; the window keeps the change for the user to see.
        QCOMPARE(TTestDataFolder::dumpDatabase(), before);
        QVERIFY(e->isVisible());
        QCOMPARE(e->findChild<QLineEdit*>(QStringLiteral("txtCustPO"))->text(), QStringLiteral("PO-77"));
        // Answering No to the closing question lets openSaved close the editor without a second
        // attempt to save.
        MessageBoxSeam::queueAnswer(QMessageBox::No); // the closing question: leave without saving
    });
    // After the editor has closed, the other change is still stored and the typed PO is not.
    QCOMPARE(TTestDataFolder::scalar(check), stored);
    QVERIFY(poOf512() != QLatin1String("PO-77"));
    {
        TDatabase db = OpenCompanyDatabase();
        // An empty list means the ledger check found nothing that disagrees after the change and
        // the refused save.
        QCOMPARE(fLedgerDisagreements(db), QStringList{});
    }
}

// Two saves from the same window must both succeed without a message: a window's own earlier save
// must not be refused as though it had been made elsewhere.
void TestConcurrentEdits::savesOfOneWindowFollowEachOther() {
    TTestDataFolder folder;
    saveBedroomEstimate();
    openSaved(512, [&](TfrmInvoicePainterStandard* e) {
        for (const QString& po : {QStringLiteral("PO-1"), QStringLiteral("PO-2")}) {
            typePo(e, po);
            save(e);
            QCOMPARE(MessageBoxSeam::shown(), QStringList{});
            QCOMPARE(poOf512(), po);
        }
    });
    // A document saved new in the editor, then changed and saved again in the same window.
    TTestDataFolder::exec(QStringLiteral("UPDATE tblCompanyInvData SET intInvNumber = 600"));
    QTimer::singleShot(0, [] {
        auto* e = qobject_cast<TfrmInvoicePainterStandard*>(QApplication::activeModalWidget());
        QVERIFY(e);
        chooseCustomer(e, QStringLiteral("Blow"));
        press(e, "btnAddWorkSheet");
        fillBedroom(e);
        press(e, "btnCompleteWorkSheet");
        typePo(e, QStringLiteral("PO-new"));
        save(e);
        typePo(e, QStringLiteral("PO-again"));
        save(e);
        QCOMPARE(MessageBoxSeam::shown(), QStringList{});
        e->close();
    });
    // true opens a blank document, which the posted lambda fills, saves twice and closes.
    pShowDocumentEditor(true);
    QCOMPARE(TTestDataFolder::scalar(
                 QStringLiteral("SELECT strCustPONumber FROM tblInvHeader WHERE intInvNumber = 600")),
             QStringLiteral("PO-again"));
}

void TestConcurrentEdits::reopenedAfterARefusalItSaves() {
    TTestDataFolder folder;
    saveBedroomEstimate();
    openSaved(512, [&](TfrmInvoicePainterStandard* e) {
        typePo(e, QStringLiteral("PO-77"));
        QCOMPARE(otherDesk(QStringLiteral("resave"), 512), 0);
        save(e);
        QCOMPARE(MessageBoxSeam::lastShown(), changedMessage(QStringLiteral("Estimate 512")));
        MessageBoxSeam::queueAnswer(QMessageBox::No);
    });
    // Clears the messages of the first opening, so the empty shown() below covers only the second
    // opening.
    MessageBoxSeam::clear();
    // A fresh opening starts from the other desk's stored change, so this save is accepted.
    openSaved(512, [&](TfrmInvoicePainterStandard* e) {
        typePo(e, QStringLiteral("PO-78"));
        save(e);
        QCOMPARE(MessageBoxSeam::shown(), QStringList{});
    });
    // The other desk's change and this one, both kept.
    QCOMPARE(TTestDataFolder::scalar(
                 QStringLiteral("SELECT strInvNotes FROM tblInvHeader WHERE intInvNumber = 512")),
             QStringLiteral("desk 0 change 1"));
    QCOMPARE(poOf512(), QStringLiteral("PO-78"));
}

void TestConcurrentEdits::anOlderFileGetsRevisionsWithEveryFigureKept() {
    TTestDataFolder folder;
    saveBedroomEstimate();
    // Ends as the version reached just before the step that adds tblDocRevision, or 1 if that is
    // the first step.
    int before = 1;
    for (const TrecUpgradeStep& step : fUpgradeSteps()) {
        if (step.newTables.contains(QStringLiteral("tblDocRevision")))
            break;
        before = step.toVersion;
    }
    // If no step added the table, before would reach the current version and the older file could
    // not be made.
    QVERIFY(before < fSchemaVersion());
    // The file is made older by hand: the table is dropped and the version set back, then
    // pUpgradeDatabase brings it forward again.
    TTestDataFolder::exec(QStringLiteral("DROP TABLE tblDocRevision"));
    TTestDataFolder::setSchemaVersion(before);
    const QString older = TTestDataFolder::dumpDatabase();
    pUpgradeDatabase();
    QCOMPARE(TTestDataFolder::schemaVersion(), fSchemaVersion());
    // Apart from the new table, every row as it was; no document has a revision of its own yet.
    QCOMPARE(withoutTable(TTestDataFolder::dumpDatabase(), QStringLiteral("tblDocRevision")), older);
    QCOMPARE(TTestDataFolder::scalar(QStringLiteral("SELECT count(*) FROM tblDocRevision")),
             QStringLiteral("0"));
    // A document of the older file, opened here and changed at another desk meanwhile, is refused.
    openSaved(512, [&](TfrmInvoicePainterStandard* e) {
        // Here the other desk saves before anything is typed; the editor had opened the document
        // before that save, so its own save is still refused.
        QCOMPARE(otherDesk(QStringLiteral("resave"), 512), 0);
        typePo(e, QStringLiteral("PO-77"));
        save(e);
        QCOMPARE(MessageBoxSeam::lastShown(), changedMessage(QStringLiteral("Estimate 512")));
        MessageBoxSeam::queueAnswer(QMessageBox::No);
    });
}

void TestConcurrentEdits::aDeskThatWaitsTooLongForItsTurnIsToldPlainly() {
    // A write turn exists only when the tests run against a server, so on a file this test is
    // skipped.
    if (!fTestOnServer())
        QSKIP("the write turn of a server");
    TTestDataFolder folder;
    saveBedroomEstimate();
    const QString before = TTestDataFolder::dumpDatabase();
    QString errors;
    {
        // This program holds the turn (a save that does not end) while the other desk wants it.
        TDatabase db = OpenCompanyDatabase();
        // The open transaction holds the write turn for the whole run of the other desk, which
        // gives up and exits with 1; its message speaks of 15 seconds, well inside otherDesk's
        // 60-second wait.
        TTransaction turn(db);
        QCOMPARE(otherDesk(QStringLiteral("resave"), 512, &errors), 1);
    }
    QVERIFY2(
        errors.contains(QStringLiteral("The company database is busy: another desk has been saving for more "
                                       "than 15 seconds. Nothing was changed; try again in a moment.")),
        qPrintable(errors));
    // Neither the transaction here nor the desk that gave up has changed anything.
    QCOMPARE(TTestDataFolder::dumpDatabase(), before);
}

PAINTER_TEST_MAIN(TestConcurrentEdits)
#include "tst_concurrent_edits.moc"
