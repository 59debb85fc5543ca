// The main window, the launchers' flags, the closing sequence, the progress window, help, the about
// box, and errors reaching the user through the event loop.
#include "TestSupport.h"
#include "unitApis.h"
#include "unitAppInfo.h"
#include "unitAppPreferences.h"
#include "unitClock.h"
#include "unitGuiApplication.h"
#include "unitPlanner.h"
#include "unitSQLite.h"
#include "unitShowForms.h"
#include "unitShowMessageBox.h"
#include "unitShowfrmSaving.h"
#include "unitVariables.h"
#include "unitfrmMain.h"
#include "unitfrmSaving.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace {
// Returns each action's caption in menu order, with a submenu entry wrapped in brackets so a test
// can tell a submenu from a command. For example, the Backup/Restore entry comes out as
// "[Backup/Restore]". The caller must pass a real menu, because a null menu is dereferenced.
QStringList menuCaptions(QMenu* menu) {
    QStringList out;
    for (QAction* a : menu->actions())
        out << (a->menu() ? QStringLiteral("[") + a->text() + QStringLiteral("]") : a->text());
    return out;
}

// Matches the caption exactly, including the '&' mnemonic, and returns nullptr when no top-level
// menu has that text. editionHiding relies on that null to treat a missing Planner menu as hidden.
QMenu* topMenu(TfrmMain& w, const QString& caption) {
    for (QAction* a : w.menuBar()->actions())
        if (a->text() == caption)
            return a->menu();
    return nullptr;
}

// Runs check on the next modal dialog, then closes it.
void onNextModal(std::function<void(QWidget*)> check) {
    // A zero-delay single shot runs only once the event loop turns, and the modal dialog's own
    // exec loop is that loop. The caller must therefore arm it before the call that opens the
    // dialog. QVERIFY inside the lambda only returns from the lambda, so a missing dialog records
    // a failure and skips both check and close.
    QTimer::singleShot(0, [check] {
        QWidget* modal = QApplication::activeModalWidget();
        QVERIFY(modal);
        check(modal);
        modal->close();
    });
}
} // namespace

// Each test builds its own main window on its own data folder. The tests read back recorded
// message boxes and overridden globals, so every test leaves them as init and cleanup expect.
class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    // Recording is switched on and emptied before every test, so MessageBoxSeam::shown() lists
    // only the current test's messages.
    void init() {
        MessageBoxSeam::enable();
        MessageBoxSeam::clear();
    }
    // Undoes every global override a test may set (edition, clock, progress-window handlers, URL
    // opener), so a later test does not inherit it.
    void cleanup() {
        pResetTestEdition();
        pSetNowForTest({});
        pSetSavingFormHandlers({}, {});
        pSetOpenUrlHandlerForTest({});
    }

    void commandsMenusAndToolBar();
    void editionHiding_data();
    void editionHiding();
    void sizeAndWindowState();
    void recurringGroup();
    void launcherFlags();
    void closeSavesPreferencesAndCleansPlanner_data();
    void closeSavesPreferencesAndCleansPlanner();
    void plannerCleanUpIsAllOrNothingAndKeepsWhatItCannotRead();
    void progressWindowTicks();
    void helpOpensTheGuideOrSaysItCannot();
    void aboutBox();
    void commandErrorsAreShownAndTheProgramGoesOn();
    void programStartsOnAnEmptyDataFolder();
    void programRefusesAForeignDatabaseFile_data();
    void programRefusesAForeignDatabaseFile();
};

// Pins the menu order, each menu's captions, the tool-bar buttons and every tooltip to exact
// strings. Any change of wording in the form has to be made here as well.
void TestMainWindow::commandsMenusAndToolBar() {
    TTestDataFolder folder;
    TfrmMain w;
    w.show();
    QCOMPARE(w.windowTitle(), QStringLiteral("Painter Standard"));
    QStringList menus;
    for (QAction* a : w.menuBar()->actions())
        menus << a->text();
    QCOMPARE(menus, QStringList({"&File", "&Invoice", "&Maintenance", "&Planner", "&Help"}));
    QCOMPARE(menuCaptions(topMenu(w, "&File")), QStringList{"Exit"});
    QCOMPARE(menuCaptions(topMenu(w, "&Invoice")),
             QStringList({"New Invoice", "Manual Invoice", "Invoice Maintenance"}));
    QCOMPARE(menuCaptions(topMenu(w, "&Maintenance")),
             QStringList({"Company Maintenance", "Customer Maintenance", "Price Sheet", "View Report",
                          "Payments Report", "Job Cost Report", "[Backup/Restore]", "Company Server...",
                          "Contract Writer", "Warranty Writer"}));
    QCOMPARE(menuCaptions(topMenu(w, "&Help")),
             QStringList({"Check for Updates", "Help", "About Painter Standard"}));
    // Looked up by object name, so renaming the tool bar in the form makes this a null pointer;
    // the QVERIFY stops the test before it is used.
    auto* toolBar = w.findChild<QToolBar*>(QStringLiteral("ToolBarfrmMain"));
    QVERIFY(toolBar);
    QStringList buttons;
    for (QAction* a : toolBar->actions()) {
        buttons << a->text();
        // widgetForAction gives the button the tool bar made for the action. A separator or a
        // widget action would fail the cast and the check.
        auto* button = qobject_cast<QToolButton*>(toolBar->widgetForAction(a));
        QVERIFY(button && button->isVisible());
        QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
        // The first check names the action without an icon on failure. The pixmap check also
        // catches an icon that exists but cannot be drawn at tool-bar size.
        QVERIFY2(!a->icon().isNull(), qPrintable(a->text()));
        QVERIFY(!a->icon().pixmap(32, 32).isNull());
    }
    QCOMPARE(buttons, QStringList({"New Invoice", "Invoice Maintenance", "Manual Invoice",
                                   "Customer Maintenance", "View Report", "Help"}));
    // Pairs of action object name and the exact tooltip expected on it; each is found with
    // findChild and compared in full.
    const std::pair<const char*, const char*> hints[] = {
        {"actNewInvoice", "Create new Estimate, Work Order, Invoice, Credit or Past Due Notice"},
        {"actManualInvoice", "Print hand write Invoices"},
        {"actInvoiceMaintenance", "View/Edit Saved Estimate, Work Order, Invoice, Credit or Past Due Notice"},
        {"actCompanyMaintenance", "Edit company information"},
        {"actCustomerMaintenance", "Add new or edit Customer list"},
        {"actPriceSheet", "Add new or edit Price Items"},
        {"actReport", "View Reports"},
        {"actBackupCompanyData", "Backup company data"},
        {"actRestoreCompanyData", "Restore company data"},
        {"actContractWriter", "Add or edit company Contract"},
        {"actWarrantyWriter", "Add or edit company Warranty"},
        {"actHelp", "Open Quillmere Painter Standard Help"},
        {"actBackupRestore", "Backup or Restore company data"},
        {"actPrint", "Print current activity list"},
        {"actPrintPreview", "Print Preview current activity list"},
    };
    for (const auto& [name, hint] : hints) {
        auto* action = w.findChild<QAction*>(QLatin1String(name));
        QVERIFY2(action, name);
        QCOMPARE(action->toolTip(), QLatin1String(hint));
    }
    // These four actions only have to exist; their tooltips are not compared.
    for (const char* name : {"actExit", "actShowHidePlanner", "actUpdate", "actAbout"})
        QVERIFY2(w.findChild<QAction*>(QLatin1String(name)), name);
    // The button is dereferenced without a check, so a renamed button crashes the test instead of
    // failing it.
    QCOMPARE(w.findChild<QPushButton*>(QStringLiteral("btnPrintRecurring"))->toolTip(),
             QStringLiteral("Print Recurring Invoices"));
}

// Editions are numbered 1, 2 and 3. hidden lists the act* object names that must be invisible. The
// Planner menu and the recurring group show only in edition 3.
void TestMainWindow::editionHiding_data() {
    QTest::addColumn<int>("edition");
    QTest::addColumn<QStringList>("hidden");
    QTest::addColumn<bool>("plannerMenu");
    QTest::addColumn<bool>("recurringGroup");
    QTest::newRow("Basic")
        << 1 << QStringList{"actInvoiceMaintenance", "actCustomerMaintenance", "actReport",
                            "actManualInvoice",      "actPriceSheet",          "actContractWriter",
                            "actWarrantyWriter",     "actPaymentsReport",      "actJobCostReport"}
        << false << false;
    QTest::newRow("Standard") << 2 << QStringList{"actContractWriter", "actWarrantyWriter"} << false << false;
    QTest::newRow("Pro") << 3 << QStringList{} << true << true;
}

// The edition is set before the window is built, and visibility is read right after show.
void TestMainWindow::editionHiding() {
    QFETCH(int, edition);
    QFETCH(QStringList, hidden);
    pSetEditionForTest(edition);
    TTestDataFolder folder;
    TfrmMain w;
    w.show();
    // Every QAction whose object name begins with "act" is checked: it is visible exactly when
    // hidden does not list it. For Standard, actContractWriter must be invisible and actReport
    // visible. Actions without the prefix are skipped.
    for (QAction* a : w.findChildren<QAction*>()) {
        if (!a->objectName().startsWith(QLatin1String("act")))
            continue;
        QCOMPARE(a->isVisible(), !hidden.contains(a->objectName()));
    }
    // The && short-circuits, so a window with no Planner menu compares as false instead of
    // dereferencing null.
    QCOMPARE(topMenu(w, "&Planner") != nullptr && topMenu(w, "&Planner")->menuAction()->isVisible(),
             FETCH(bool, plannerMenu));
    QCOMPARE(w.findChild<QGroupBox*>(QStringLiteral("GroupBoxRecurring"))->isVisible(),
             FETCH(bool, recurringGroup));
    auto* backup = w.findChild<QMenu*>(QStringLiteral("submnuBackupRestore"));
    // The Backup/Restore submenu is visible in every edition but 1.
    QCOMPARE(backup->menuAction()->isVisible(), edition != 1);
    QCoreApplication::processEvents(); // the tool bar lays out its buttons on the next pass
    int visibleButtons = 0;
    auto* toolBar = w.findChild<QToolBar*>(QStringLiteral("ToolBarfrmMain"));
    for (QAction* a : toolBar->actions())
        visibleButtons += toolBar->widgetForAction(a)->isVisible() ? 1 : 0;
    // Basic hides four of the six tool-bar actions (Invoice Maintenance, Manual Invoice, Customer
    // Maintenance, View Report). That leaves New Invoice and Help, hence 2.
    QCOMPARE(visibleButtons, edition == 1 ? 2 : 6);
}

// The first window is closed inside its own block, so its preferences are written before they are
// loaded and a second window is built from them.
void TestMainWindow::sizeAndWindowState() {
    TTestDataFolder folder;
    {
        TfrmMain w;
        w.show();
        QVERIFY(w.windowState() & Qt::WindowMaximized); // first-run preference
        w.setWindowState(Qt::WindowNoState);
        w.resize(500, 400);
        // resize asked for 500 by 400, yet the window must still be at least 750 by 600. QWidget
        // clamps a resize to the minimum size, so this checks that minimum.
        QVERIFY(w.width() >= 750 && w.height() >= 600);
        QVERIFY(w.close());
    }
    pLoadAppPreferences();
    QCOMPARE(gAppPreferences[apFrmMainMaximized], false);
    TfrmMain again;
    again.show();
    QVERIFY(!(again.windowState() & Qt::WindowMaximized));
}

// Edition 3 is needed because only it shows the recurring group.
void TestMainWindow::recurringGroup() {
    pSetEditionForTest(3);
    TTestDataFolder folder;
    TfrmMain w;
    w.show();
    auto* button = w.findChild<QPushButton*>(QStringLiteral("btnPrintRecurring"));
    auto* last = w.findChild<QLabel*>(QStringLiteral("lblRecurringLastPrinted"));
    QVERIFY(!button->isEnabled());
    // The leading space is part of the label's text and is compared as is.
    QCOMPARE(last->text(), QStringLiteral(" Never"));
    TTestDataFolder::exec(QStringLiteral("INSERT INTO tblInvHeader (strInvName, intInvNumber, strRecurring) "
                                         "VALUES ('Estimate', 500, '-1'), ('invoice', 501, '0')"));
    // pRefreshRecurring is called by hand after each direct table write, so the button and label
    // reflect the rows. At this point the Estimate row is marked '-1' and the invoice row '0', and
    // neither enables the button.
    w.pRefreshRecurring();
    QVERIFY(!button->isEnabled()); // only invoices count
    TTestDataFolder::exec(
        QStringLiteral("UPDATE tblInvHeader SET strRecurring = '-1' WHERE intInvNumber = 501"));
    // The last-printed date is stored as text and shown on the label exactly as stored.
    TTestDataFolder::exec(QStringLiteral("UPDATE tblRecurring SET strLastPrintedDate = '3/1/2026'"));
    w.pRefreshRecurring();
    QVERIFY(button->isEnabled());
    QCOMPARE(last->text(), QStringLiteral("3/1/2026"));
}

// Each pShow* launcher opens a modal window, so a queued close is armed before every call, or the
// call would never return. Afterwards the shared flags and gCurrentWindowKind are checked.
void TestMainWindow::launcherFlags() {
    TTestDataFolder folder;
    // The windows themselves are tested on their own; here they are closed as soon as they open.
    auto closeNextModal = [] {
        QTimer::singleShot(0, [] {
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
        });
    };
    gDocumentEditorOpen = false;
    closeNextModal();
    pShowCustomer();
    QCOMPARE(gCurrentWindowKind, int(wkCustomerList));
    closeNextModal();
    pShowPriceSheet();
    QCOMPARE(gCurrentWindowKind, int(wkPriceSheet));
    // Simulates a document being edited with unsaved changes. In that state the customer launcher
    // acts as a chooser for the document, and it clears gChangesMade.
    gCurrentWindowKind = wkDocument;
    gDocumentEditorOpen = true;
    gChangesMade = true;
    closeNextModal();
    pShowCustomer(); // a chooser for the open document leaves the kind alone
    QCOMPARE(gCurrentWindowKind, int(wkDocument));
    QVERIFY(!gChangesMade);
    gDocumentEditorOpen = false;
    closeNextModal();
    // gShowUnpaidOnly is shared by both saved-documents launchers, so the plain one must reset
    // what the unpaid one set.
    pShowUnpaidDocuments();
    QVERIFY(gShowUnpaidOnly);
    QCOMPARE(gCurrentWindowKind, int(wkSavedDocuments));
    closeNextModal();
    pShowSavedDocuments();
    QVERIFY(!gShowUnpaidOnly);
    closeNextModal();
    pShowReport();
    QCOMPARE(gCurrentWindowKind, int(wkSalesTaxReport));
}

// code is the value stored in intRemoveActivity and daysKept the age, in days, it keeps. Code 3
// keeps 360 days, not 365, and code 0 removes nothing.
void TestMainWindow::closeSavesPreferencesAndCleansPlanner_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("daysKept");
    QTest::newRow("keep everything") << 0 << 0;
    QTest::newRow("one day") << 1 << 1;
    QTest::newRow("thirty days") << 2 << 30;
    QTest::newRow("one year keeps 360 days") << 3 << 360;
}

// Closing the window saves the preferences and then removes planner activities older than the
// cut-off, with the progress window shown while it cleans.
void TestMainWindow::closeSavesPreferencesAndCleansPlanner() {
    QFETCH(int, code);
    QFETCH(int, daysKept);
    const QDate today(2026, 12, 12);
    pSetNowForTest(QDateTime(today, QTime(9, 30)));
    TTestDataFolder folder;
    TTestDataFolder::exec(QStringLiteral("DELETE FROM tblPlanner"));
    TTestDataFolder::exec(QStringLiteral("UPDATE tblPlannerSettings SET intRemoveActivity = %1").arg(code));
    // With today 2026-12-12 and thirty days, the cut-off is 2026-11-12. For code 0 a cut-off 400
    // days back only gives the rows dates; nothing is removed.
    const QDate cutOff = today.addDays(-(daysKept == 0 ? 400 : daysKept));
    auto addActivity = [](const QString& name, const QDateTime& end) {
        TDatabase db = OpenCompanyDatabase();
        Execute(
            db,
            QStringLiteral("INSERT INTO tblPlanner (intActMasterID, intActYear, intActDayOfYear, "
                           "strActStartDateTime, strActEndDateTime, strActivity, strActPriority, strActNote) "
                           "VALUES (1, 0, 0, ?, ?, ?, '0', '')"),
            {fDateTimeToDb(end.addDays(-1)), fDateTimeToDb(end), name});
    };
    // These two rows pin the boundary. An activity ending exactly at the cut-off's midnight is
    // removed; one ending a second later is kept.
    addActivity(QStringLiteral("ends at the cut-off"), QDateTime(cutOff, QTime(0, 0)));
    addActivity(QStringLiteral("ends a second later"), QDateTime(cutOff, QTime(0, 0, 1)));
    addActivity(QStringLiteral("ends long before"), QDateTime(cutOff.addDays(-3), QTime(17, 0)));
    addActivity(QStringLiteral("ends today"), QDateTime(today, QTime(8, 0)));
    QStringList captions;
    // The first handler records each caption the progress window is shown with; the second, for
    // closing, does nothing.
    pSetSavingFormHandlers([&captions](const QString& caption) { captions << caption; }, [] {});

    TfrmMain w;
    w.show();
    w.setWindowState(Qt::WindowNoState);
    // Closing runs the whole closing sequence inside close(), so the database can be read right
    // after.
    QVERIFY(w.close());
    QCOMPARE(TTestDataFolder::scalar(QStringLiteral("SELECT strFrmMainMaximized FROM tblAppPreferences")),
             QStringLiteral("0"));
    QStringList left;
    {
        TDatabase db = OpenCompanyDatabase();
        TStatement q = Prepare(db, QStringLiteral("SELECT strActivity FROM tblPlanner ORDER BY intActID"));
        while (q.step())
            left << q.text(0);
    }
    // When nothing is removed the progress window is never shown. Otherwise it is shown once, with
    // the cleaning caption.
    if (code == 0) {
        QCOMPARE(left.size(), 4);
        QVERIFY(captions.isEmpty());
    } else {
        QCOMPARE(left, QStringList({"ends a second later", "ends today"}));
        QCOMPARE(captions, QStringList{"Cleaning Database..."});
    }
}

// The clean-up deletes in one transaction: a failure part-way leaves every row. A row whose end
// date cannot be parsed is kept and reported once.
void TestMainWindow::plannerCleanUpIsAllOrNothingAndKeepsWhatItCannotRead() {
    const QDate today(2026, 12, 12);
    pSetNowForTest(QDateTime(today, QTime(9, 30)));
    TTestDataFolder folder;
    TTestDataFolder::exec(QStringLiteral("DELETE FROM tblPlanner"));
    TTestDataFolder::exec(QStringLiteral("UPDATE tblPlannerSettings SET intRemoveActivity = 1"));
    auto addActivity = [](const QString& name, const QString& end) {
        TDatabase db = OpenCompanyDatabase();
        Execute(
            db,
            QStringLiteral("INSERT INTO tblPlanner (intActMasterID, intActYear, intActDayOfYear, "
                           "strActStartDateTime, strActEndDateTime, strActivity, strActPriority, strActNote) "
                           "VALUES (1, 0, 0, ?, ?, ?, '0', '')"),
            {end, end, name});
    };
    // A date alone and a date with a time of day are both read; the free-text date is not.
    addActivity(QStringLiteral("old 1"), QStringLiteral("1/5/2026"));
    addActivity(QStringLiteral("unreadable"), QStringLiteral("the fifth of May"));
    addActivity(QStringLiteral("old 2"), QStringLiteral("2/5/2026 8:00:00 AM"));
    addActivity(QStringLiteral("today"), fDateToDb(today));
    const auto left = [] {
        return TTestDataFolder::scalar(
            QStringLiteral("SELECT group_concat(strActivity, '|') FROM (SELECT strActivity FROM tblPlanner "
                           "ORDER BY intActID)"));
    };

    // A failure part-way removes nothing.
    TTestDataFolder::exec(
        QStringLiteral("CREATE TRIGGER tFail BEFORE DELETE ON tblPlanner WHEN "
                       "old.strActivity = 'old 2' BEGIN SELECT RAISE(ABORT, 'disk I/O error'); "
                       "END;"));
    // The trigger aborts only on 'old 2', after 'old 1' may already be deleted in the same pass.
    // Yet all four rows remain, so the deletes are rolled back together and the error surfaces as
    // EDatabaseError.
    QVERIFY_THROWS_EXCEPTION(EDatabaseError, pCleanPlanner(today));
    QCOMPARE(left(), QStringLiteral("old 1|unreadable|old 2|today"));
    TTestDataFolder::exec(QStringLiteral("DROP TRIGGER tFail"));

    // The unreadable row stays, the rest goes, and the closing window says so once.
    MessageBoxSeam::enable();
    // Clearing drops anything recorded during the failed run, so only the closing window's message
    // is compared.
    MessageBoxSeam::clear();
    {
        TfrmMain w;
        w.show();
        QVERIFY(w.close());
    }
    // The window's close runs the same clean-up with the same clock, removing both old rows this
    // time.
    QCOMPARE(left(), QStringLiteral("unreadable|today"));
    // The message gives the count of kept rows and the first unreadable value. A problem is
    // reported, and the closing goes on.
    QCOMPARE(MessageBoxSeam::shown(),
             QStringList{
                 "Error: 1 planner activities could not be read and were kept ('the fifth of May' is not a "
                 "valid date and time)."});
    pSetNowForTest({});
}

// pInstallSavingForm connects the real progress window; cleanup clears those handlers again. A
// second show while one is open keeps the first window and its first caption.
void TestMainWindow::progressWindowTicks() {
    pInstallSavingForm();
    pShowSavingForm(QStringLiteral("Saving Invoice 500..."));
    pShowSavingForm(QStringLiteral("Second caption"));
    TfrmSaving* first = TfrmSaving::current();
    QVERIFY(first && first->isVisible());
    QCOMPARE(first->windowTitle(), QStringLiteral("Saving Invoice 500..."));
    auto* timer = first->findChild<QTimer*>(QStringLiteral("tmrFrmSaving"));
    // The timer ticks every millisecond, so it is stopped at once and the ticks are counted by
    // hand.
    QCOMPARE(timer->interval(), 1);
    // Drive the ticks by hand so the counts are exact.
    timer->stop();
    // Invoking the timeout signal with a direct connection runs the window's tick slot
    // synchronously, exactly once per call.
    auto tick = [timer] { QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection); };
    for (int i = 0; i < 10; ++i)
        tick();
    pCloseSavingForm(); // too early: stays open
    QVERIFY(first->isVisible());
    QCOMPARE(TfrmSaving::current(), first);
    for (int i = 0; i < 60; ++i)
        tick();
    // All 70 manual ticks were counted, since the timer was stopped before the first.
    QCOMPARE(first->ticks(), 70);
    pCloseSavingForm(); // now granted at once
    QVERIFY(!TfrmSaving::current());
    // Checking again after events are processed confirms no deferred show brings a window back.
    QTRY_VERIFY(TfrmSaving::current() == nullptr);

    // Left alone, the window closes itself at 100 ticks.
    pShowSavingForm(QStringLiteral("Cleaning Database..."));
    // QPointer turns null when the window is deleted, so the wait below detects real destruction,
    // not just hiding.
    QPointer<TfrmSaving> second = TfrmSaving::current();
    QVERIFY(second && second != first);
    // A close asked at zero ticks is too early, so the window has to finish by itself. The
    // ten-second timeout leaves room for the 100 one-millisecond ticks on a slow machine.
    pCloseSavingForm();
    QTRY_VERIFY_WITH_TIMEOUT(second.isNull(), 10000);
    QVERIFY(!TfrmSaving::current());
}

// The URL handler records each URL and returns desktopOpens. It captures by reference, so flipping
// the flag changes the next trigger's outcome.
void TestMainWindow::helpOpensTheGuideOrSaysItCannot() {
    TTestDataFolder folder;
    QList<QUrl> opened;
    bool desktopOpens = true;
    pSetOpenUrlHandlerForTest([&opened, &desktopOpens](const QUrl& url) {
        opened << url;
        return desktopOpens;
    });
    TfrmMain w;
    w.show();
    w.findChild<QAction*>(QStringLiteral("actHelp"))->trigger();
    // The help action opens the getting-started page as a local file, and with a working desktop
    // it shows no message.
    QCOMPARE(opened, QList<QUrl>{QUrl::fromLocalFile(fHelpPagePath(QStringLiteral("getting-started.html")))});
    QVERIFY(MessageBoxSeam::shown().isEmpty());
    // A desktop without a browser: the guide cannot be opened, and the user is told.
    desktopOpens = false;
    w.findChild<QAction*>(QStringLiteral("actHelp"))->trigger();
    QCOMPARE(MessageBoxSeam::shown(), QStringList{"Information: Unable to open the Help files!"});
    // fHelpFilePath points at a different page than the one the action opened.
    QVERIFY(fHelpFilePath().endsWith(QLatin1String("/painterhelp/index.html")));
}

// onNextModal is armed before the trigger because trigger blocks inside the dialog's modal loop.
// checked proves the lambda really ran.
void TestMainWindow::aboutBox() {
    TTestDataFolder folder;
    QList<QUrl> opened;
    pSetOpenUrlHandlerForTest([&opened](const QUrl& url) {
        opened << url;
        return false;
    });
    TfrmMain w;
    w.show();
    bool checked = false;
    onNextModal([&](QWidget* modal) {
        QCOMPARE(modal->objectName(), QStringLiteral("TfrmAbout"));
        QCOMPARE(modal->windowTitle(), QStringLiteral("About Painter Standard"));
        auto* info = modal->findChild<QPlainTextEdit*>(QStringLiteral("txtAboutInfo"));
        const QStringList lines = info->toPlainText().split(QLatin1Char('\n'));
        // Seven lines: a name, a blank, a line holding 2011, a blank, then the three product lines
        // that lines.mid(4) picks out.
        QCOMPARE(lines.size(), 7);
        QCOMPARE(lines[0], QStringLiteral("Quillmere Software"));
        QVERIFY(lines[1].isEmpty() && lines[3].isEmpty());
        QVERIFY(lines[2].contains(QLatin1String("2011")));
        QCOMPARE(lines.mid(4), QStringList({"Product Information:", "Painter Standard", "Version 7.0.0.0"}));
        QVERIFY(info->isReadOnly());
        auto* link = modal->findChild<QLabel*>(QStringLiteral("lblAuthorWebsite"));
        QCOMPARE(link->text(), QStringLiteral("Visit Quillmere Software"));
        QCOMPARE(link->toolTip(), QStringLiteral("Click to visit Quillmere Software Website."));
        auto* ok = modal->findChild<QPushButton*>(QStringLiteral("btnOK"));
        QCOMPARE(ok->toolTip(), QStringLiteral("Close"));
        // OK holds focus when the dialog opens, so Enter closes it.
        QCOMPARE(modal->focusWidget(), ok);
        // The handler returns false, so clicking the link asks for the web site once and then
        // reports that the browser could not be opened.
        QTest::mouseClick(link, Qt::LeftButton);
        checked = true;
    });
    w.findChild<QAction*>(QStringLiteral("actAbout"))->trigger();
    QVERIFY(checked);
    QCOMPARE(opened.size(), 1);
    QCOMPARE(opened.first(), QUrl(fWebSiteAddress()));
    QCOMPARE(MessageBoxSeam::lastShown(), QStringLiteral("Information: Unable to open the Web Browser!"));
}

// An exception leaving the clicked slot must not end the program. Its message is shown as "Error:
// " plus the engine's text, and the same button works on the next click.
void TestMainWindow::commandErrorsAreShownAndTheProgramGoesOn() {
    TTestDataFolder folder;
    QPushButton button(QStringLiteral("Fails"));
    int clicks = 0;
    connect(&button, &QPushButton::clicked, [&clicks] {
        ++clicks;
        TDatabase db = OpenCompanyDatabase();
        Execute(db, QStringLiteral("UPDATE tblNoSuchTable SET x = 1"));
    });
    button.show();
    QTest::mouseClick(&button, Qt::LeftButton);
    QCOMPARE(MessageBoxSeam::shown(), QStringList{"Error: no such table: tblNoSuchTable"});
    QTest::mouseClick(&button, Qt::LeftButton);
    QCOMPARE(clicks, 2);
    QCOMPARE(MessageBoxSeam::shown().size(), 2);
    QVERIFY(button.isVisible());
}

// Runs the real program with XDG_DATA_HOME on an empty folder. fDatabasePath here resolves to the
// file the child creates, and the child seeds 27 price rows.
void TestMainWindow::programStartsOnAnEmptyDataFolder() {
    TTestDataFolder folder(false);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), folder.root());
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(PAINTER7_BINARY), {});
    QVERIFY(program.waitForStarted());
    // Up to 20 seconds for the file to appear, then half a second more to see the program is still
    // running.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(fDatabasePath()), 20000);
    QTest::qWait(500);
    QCOMPARE(program.state(), QProcess::Running); // the main window is up
    QCOMPARE(TTestDataFolder::scalar(QStringLiteral("SELECT count(*) FROM tblPrices")), QStringLiteral("27"));

    // A second program on the same database is refused while the first runs.
    QProcess second;
    second.setProcessEnvironment(env);
    second.start(QStringLiteral(PAINTER7_BINARY), {});
    QVERIFY(second.waitForFinished(20000));
    QCOMPARE(second.exitCode(), 1);
    QVERIFY(QString::fromLocal8Bit(second.readAllStandardError())
                .contains(QStringLiteral("is already open with the database %1").arg(fDatabasePath())));

    // A program that ended without closing leaves its lock behind; the next start takes it over.
    program.kill();
    program.waitForFinished();
    QCOMPARE(QDir(fDataSubFolder()).entryList(QDir::Files), QStringList({"painter7.db", "painter7.lock"}));
    QProcess third;
    third.setProcessEnvironment(env);
    third.start(QStringLiteral(PAINTER7_BINARY), {});
    QVERIFY(third.waitForStarted());
    QTest::qWait(1500);
    QCOMPARE(third.state(), QProcess::Running);
    third.kill();
    third.waitForFinished();
}

// message is a substring expected on standard error. An empty file and a database without the
// expected tables get the program's own wording; the text file gets the engine's.
void TestMainWindow::programRefusesAForeignDatabaseFile_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty file") << QByteArray() << "it is not a database of Painter";
    QTest::newRow("text file") << QByteArray("Not a database\r\n") << "file is not a database";
    QTest::newRow("database without the tables") << QByteArray("create") << "it is not a database of Painter";
}

void TestMainWindow::programRefusesAForeignDatabaseFile() {
    QFETCH(QByteArray, content);
    TTestDataFolder folder(false);
    QDir().mkpath(fDataSubFolder());
    // The content "create" is a marker, not file content: it makes the test build a real SQLite
    // file holding an unrelated table.
    if (content == "create") {
        TDatabase db(fDatabasePath(), true);
        Execute(db, QStringLiteral("CREATE TABLE notes (body TEXT)"));
        Execute(db, QStringLiteral("INSERT INTO notes VALUES ('keep me')"));
    } else {
        QFile f(fDatabasePath());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    // The bytes are read before the program starts and compared after it exits. The refused file
    // must be left exactly as it was: not written, truncated or set up.
    QFile before(fDatabasePath());
    QVERIFY(before.open(QIODevice::ReadOnly));
    const QByteArray bytes = before.readAll();
    before.close();
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), folder.root());
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(PAINTER7_BINARY), {});
    QVERIFY(program.waitForFinished(20000));
    // Any nonzero exit counts as refusal; the reason is checked on standard error.
    QVERIFY(program.exitCode() != 0);
    QVERIFY2(QString::fromLocal8Bit(program.readAllStandardError()).contains(FETCH(QString, message)),
             qPrintable(FETCH(QString, message)));
    QVERIFY(before.open(QIODevice::ReadOnly));
    QCOMPARE(before.readAll(), bytes);
}

PAINTER_TEST_MAIN(TestMainWindow)

#include "tst_main_window.moc"
