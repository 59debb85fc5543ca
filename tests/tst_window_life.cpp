// A window's life, the same for every window: a show step that fails closes the window instead of
// leaving it half-built (also when it was opened modally, as the launchers open it), and a changed
// window asks before it closes: Yes saves, No discards, Cancel stays, whether closed or escaped.
#include "TestSupport.h"
#include "tst_documents_support.h"
#include "unitInvoice.h"
#include "unitPainterDialog.h"
#include "unitPlanner.h"
#include "unitShowMessageBox.h"
#include "unitShowfrmSaving.h"
#include "unitVariables.h"
#include "unitfrmAbout.h"
#include "unitfrmActivityEdit.h"
#include "unitfrmCompanyInfo.h"
#include "unitfrmCompanyServer.h"
#include "unitfrmCustomer.h"
#include "unitfrmCustomerBasic.h"
#include "unitfrmInvoiceMaintenance.h"
#include "unitfrmInvoiceNotes.h"
#include "unitfrmInvoicePainter.h"
#include "unitfrmInvoicePainterBasic.h"
#include "unitfrmInvoicePainterStandard.h"
#include "unitfrmManualInvoice.h"
#include "unitfrmPaidAndDeposit.h"
#include "unitfrmPaintOrder.h"
#include "unitfrmPlanner.h"
#include "unitfrmPricePainter.h"
#include "unitfrmPrntPreview.h"
#include "unitfrmReport.h"
#include "unitfrmTextEditor.h"
#include "unitfrmUpdate.h"

#include <QAction>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTimer>
#include <functional>
#include <memory>

namespace {
using TWindowFactory = std::function<TPainterDialog*()>;

// Tests the life cycle shared by twenty windows built on TPainterDialog: when pFailShowsForTest
// makes their show step fail, a modal exec must end on its own with Rejected and show one error;
// and four editing windows must ask before closing, whether closed by the Close action or by
// Escape, with Yes storing, No discarding and Cancel staying open. make<T> turns each window type
// into a factory that builds a new window per call, so every data row gets its own window, owned
// by the test through a unique_ptr. init enables and empties the message-box seam and installs
// do-nothing saving-form handlers; cleanup switches failing shows off again before
// pCheckNoAnswersLeft runs.
template <typename T> TWindowFactory make() {
    return [] { return new T; };
}

// How a changed window is closed in the table below.
enum class TCloseBy { CloseCommand, Escape };
} // namespace

// Lets the factory be stored as a QTest data column and read back with QFETCH.
Q_DECLARE_METATYPE(TWindowFactory)
Q_DECLARE_METATYPE(TCloseBy)

class TestWindowLife : public QObject {
    Q_OBJECT
private slots:
    void init() {
        MessageBoxSeam::enable();
        MessageBoxSeam::clear();
        pSetSavingFormHandlers([](const QString&) {}, [] {});
    }
    void cleanup() {
        // Turned off in cleanup so a row that fails midway does not leave shows failing for the
        // next one.
        TPainterDialog::pFailShowsForTest(false);
        pCheckNoAnswersLeft();
        pSetSavingFormHandlers({}, {});
    }

    void aFailedShowClosesTheWindow_data();
    void aFailedShowClosesTheWindow();
    void aChangedWindowAsksBeforeClosing_data();
    void aChangedWindowAsksBeforeClosing();
};

// One row per window type, each checked with the same failure path.
void TestWindowLife::aFailedShowClosesTheWindow_data() {
    QTest::addColumn<TWindowFactory>("factory");
    QTest::newRow("about") << make<TfrmAbout>();
    QTest::newRow("update") << make<TfrmUpdate>();
    QTest::newRow("company server") << make<TfrmCompanyServer>();
    QTest::newRow("customers") << make<TfrmCustomer>();
    QTest::newRow("customer of a Basic document") << make<TfrmCustomerBasic>();
    QTest::newRow("saved documents") << make<TfrmInvoiceMaintenance>();
    QTest::newRow("document notes") << make<TfrmInvoiceNotes>();
    QTest::newRow("blank forms") << make<TfrmManualInvoice>();
    QTest::newRow("paid and deposit") << make<TfrmPaidAndDeposit>();
    QTest::newRow("paint order") << make<TfrmPaintOrder>();
    QTest::newRow("activity") << make<TfrmActivityEdit>();
    QTest::newRow("planner") << make<TfrmPlanner>();
    QTest::newRow("price sheet") << make<TfrmPricePainter>();
    QTest::newRow("print preview") << make<TfrmPrntPreview>();
    QTest::newRow("sales tax report") << make<TfrmReport>();
    QTest::newRow("company") << make<TfrmCompanyInfo>();
    QTest::newRow("writer") << make<TfrmTextEditor>();
    QTest::newRow("Standard editor") << make<TfrmInvoicePainterStandard>();
    QTest::newRow("Pro editor") << make<TfrmInvoicePainter>();
    QTest::newRow("Basic editor") << make<TfrmInvoicePainterBasic>();
}

void TestWindowLife::aFailedShowClosesTheWindow() {
    QFETCH(TWindowFactory, factory);
    TTestDataFolder folder;
    gNewDocument = true;
    // The shared document state is set up before the window is built.
    pLoadInvoice();
    TPainterDialog::pFailShowsForTest(true);

    // Opened as the launchers open it: a modal run that must end on its own.
    std::unique_ptr<TPainterDialog> window(factory());
    bool stuck = false;
    // If exec never returns, the single-shot timer ends the run after 5000 ms with Accepted and
    // marks it stuck, so the test fails instead of hanging.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    // window.get() is the context object, so the connection is dropped if the window is destroyed
    // first.
    QObject::connect(&watchdog, &QTimer::timeout, window.get(), [&] {
        stuck = true;
        window->done(QDialog::Accepted);
    });
    watchdog.start(5000);
    const int result = window->exec();
    // Stopped at once so the timer cannot fire into a later row.
    watchdog.stop();

    QVERIFY2(!stuck, "the window stayed open after its show step failed");
    // Rejected distinguishes a window closed by its failed show from one ended by the watchdog,
    // which uses Accepted.
    QCOMPARE(result, int(QDialog::Rejected));
    QVERIFY(window->fShowFailed());
    QVERIFY(!window->isVisible());
    QCOMPARE(MessageBoxSeam::shown(), QStringList{"Error: The window could not be opened (test)."});
}

// 4 windows × 2 ways of closing × 3 answers gives 24 rows; the "after" column holds the changed
// value only for Yes and the unchanged one otherwise.
void TestWindowLife::aChangedWindowAsksBeforeClosing_data() {
    QTest::addColumn<TWindowFactory>("factory");
    QTest::addColumn<QString>("question");
    QTest::addColumn<std::function<void(QWidget*)>>("change");
    QTest::addColumn<QString>("storedSql");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("by");
    QTest::addColumn<int>("answer");

    // Appends " East" at the end of the named field; the name is a string literal, so capturing
    // the pointer stays valid.
    const auto typeAtEnd = [](const char* name) {
        return std::function<void(QWidget*)>([name](QWidget* w) {
            auto* field = control<QLineEdit>(w, name);
            field->setFocus();
            field->end(false);
            typeText(field, QStringLiteral(" East"));
        });
    };
    // Each entry holds the row name, factory, expected question, change, checking query, and the
    // stored values before and after a save.
    const QList<std::tuple<const char*, TWindowFactory, QString, std::function<void(QWidget*)>, QString,
                           QString, QString>>
        windows = {
            {"company", make<TfrmCompanyInfo>(),
             QStringLiteral("Question: Do you want to save changes to Company Information?"),
             typeAtEnd("txtCompName"), QStringLiteral("SELECT strCompName FROM tblCompanyInfo"),
             QStringLiteral("My Company Name"), QStringLiteral("My Company Name East")},
            {"writer", make<TfrmTextEditor>(), QStringLiteral("Question: Save changes to Warranty?"),
             [](QWidget* w) {
                 auto* text = control<QPlainTextEdit>(w, "txtTextEditor");
                 text->setFocus();
                 text->moveCursor(QTextCursor::End);
                 typeText(text, QStringLiteral(" East"));
             },
             QStringLiteral("SELECT strWarranty LIKE '% East' FROM tblContractWarranty"), QStringLiteral("0"),
             QStringLiteral("1")},
            {"activity", make<TfrmActivityEdit>(), QStringLiteral("Question: Save changes before closing?"),
             [](QWidget* w) {
                 auto* field = control<QLineEdit>(w, "txtPlannerActivity");
                 field->setFocus();
                 typeText(field, QStringLiteral("Paint the Smiths' hall"));
             },
             QStringLiteral("SELECT count(*) FROM tblPlanner WHERE strActivity = 'Paint the Smiths'' hall'"),
             QStringLiteral("0"), QStringLiteral("1")},
            {"document editor", make<TfrmInvoicePainterStandard>(),
             QStringLiteral("Question: Save changes to Estimate 500?"), typeAtEnd("txtCustPO"),
             QStringLiteral("SELECT strCustPONumber FROM tblInvHeader"), QString(), QStringLiteral(" East")},
        };
    // The name is used only in the row tag; the other fields go into every row built from this
    // entry.
    for (const auto& [name, factory, question, change, sql, before, after] : windows) {
        for (const auto& [by, how] :
             {std::pair{TCloseBy::CloseCommand, "Close"}, {TCloseBy::Escape, "Escape"}}) {
            const std::pair<int, const char*> answers[] = {
                {QMessageBox::Yes, "Yes"}, {QMessageBox::No, "No"}, {QMessageBox::Cancel, "Cancel"}};
            for (const auto& [answer, answerName] : answers)
                QTest::addRow("%s, %s, %s", name, how, answerName)
                    << factory << question << change << sql << before
                    << (answer == QMessageBox::Yes ? after : before) << int(by) << answer;
        }
    }
}

// Opens one changed window, closes it the row's way with the queued answer, and checks the
// question, visibility and stored value.
void TestWindowLife::aChangedWindowAsksBeforeClosing() {
    QFETCH(TWindowFactory, factory);
    QFETCH(QString, question);
    QFETCH(std::function<void(QWidget*)>, change);
    QFETCH(QString, storedSql);
    QFETCH(QString, before);
    QFETCH(QString, after);
    const auto by = TCloseBy(FETCH(int, by));
    const int answer = FETCH(int, answer);

    TTestDataFolder folder;
    // The globals are reset so the writer opens in warranty mode and the activity editor starts at
    // a fixed time.
    gWriterIsContract = false;
    gActivityEdit = TrecActivityEdit{};
    gActivityEdit.gActivityStart = gActivityEdit.gActivityEnd = QDateTime(QDate(2026, 12, 14), QTime(8, 0));
    // The editor edits a stored estimate with a finished sheet.
    pStartDocument(kEstimate, QStringLiteral("12/14/2026"));
    // The estimate is saved with a bedroom sheet and loaded back, so the editor works on a stored
    // document.
    lstvwInvoiceData = {fBedroom()};
    pSaveInvoice();
    pLoadSavedDocument(gInvHeader.intInvNumber);
    std::unique_ptr<TPainterDialog> window(factory());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    change(window.get());
    // Typing alone has not stored anything yet.
    QCOMPARE(TTestDataFolder::scalar(storedSql), before);

    MessageBoxSeam::queueAnswer(TMessageResult(answer));
    if (by == TCloseBy::Escape)
        QTest::keyClick(window.get(), Qt::Key_Escape);
    else
        control<QAction>(window.get(), "actClose")->trigger();

    // lastShown is checked, so only the question that came last has to match.
    QCOMPARE(MessageBoxSeam::lastShown(), question);
    // Only Cancel keeps the window open; Yes and No both let it close.
    QCOMPARE(window->isVisible(), answer == QMessageBox::Cancel);
    QCOMPARE(TTestDataFolder::scalar(storedSql), after);
    if (window->isVisible()) {
        // Still the changed window: asked again, No lets it go.
        MessageBoxSeam::queueAnswer(QMessageBox::No);
        // Closing again asks again; the queued No lets close() return true, and the answer is used
        // up before cleanup checks.
        QVERIFY(window->close());
    }
}

PAINTER_TEST_MAIN(TestWindowLife)
#include "tst_window_life.moc"
