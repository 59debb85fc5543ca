// What every window shares: the command guard, the Cancel/Close questions of the list windows, Enter on
// a row, and the one decimal-number filter of the amount and price fields.
#include "TestSupport.h"
#include "unitCommandGuard.h"
#include "unitDecimalInput.h"
#include "unitErrors.h"
#include "unitFileDialog.h"
#include "unitRecords.h"
#include "unitShowMessageBox.h"
#include "unitShowfrmSaving.h"
#include "unitVariables.h"
#include "unitfrmCustomer.h"
#include "unitfrmInvoicePainterStandard.h"
#include "unitfrmPaidAndDeposit.h"
#include "unitfrmPricePainter.h"

#include <QAction>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QStackedWidget>
#include <QTreeWidget>
#include <memory>

namespace {
// Tests the behaviour shared by the windows: commands wrapped by fCommand, the save question on
// the customer and price-sheet lists, Return on a list row, and the TDecimalInput filter on amount
// fields. TListWindowCase holds, for one list window, everything the table-driven tests need: the
// shown window, its list, the expected question, an edit action, and the database column to read
// before and after. TFilteredField and commitFromInputMethod test the filter on a bare QLineEdit.
// Every test function starts from init, which enables and empties the message-box seam, installs
// do-nothing saving-form handlers and sets the test locale. cleanup calls pCheckNoAnswersLeft,
// then clears the handlers and sets the test locale again.
enum class TListWindow { Customer, PriceSheet };

// One list window of the kit, opened on the first-run database, with what the table asks of it.
struct TListWindowCase {
    // Owns the window for the whole test row; list and the lambdas below point into it, so they
    // are valid only while this pointer holds the window.
    std::unique_ptr<QDialog> window;
    QTreeWidget* list = nullptr;
    // Compared exactly with MessageBoxSeam::shown(), including its "Question: " prefix.
    QString question;
    // Changes one field of the record being edited, as typing would.
    std::function<void()> change;
    std::function<QString()> stored; // the changed column as the database holds it
    // First-run value of customer 3's city or price item 3's labor price; storedAfter is what the
    // change gives once saved, e.g. "Jane City" with " North" appended.
    QString storedBefore;
    QString storedAfter;
    // Customer counts as editing when the stacked widget shows the page named tbsheetEditArea; the
    // price sheet counts as editing while its list is disabled.
    std::function<bool()> editing;

    // The lambdas capture this, so a case must stay where it was built: a moved copy would still
    // run them against the old object.
    explicit TListWindowCase(TListWindow kind) {
        if (kind == TListWindow::Customer) {
            window = std::make_unique<TfrmCustomer>();
            list = control<QTreeWidget>(window.get(), "lstvCustomers");
            question = QStringLiteral("Question: Save changes to this customer?");
            change = [this] {
                auto* city = control<QLineEdit>(window.get(), "txtCustCity");
                // Moves the cursor to the end without selecting, so the typed text is appended
                // rather than replacing the city.
                city->end(false);
                typeText(city, QStringLiteral(" North"));
            };
            stored = [] {
                return TTestDataFolder::scalar(
                    QStringLiteral("SELECT strCustCity FROM tblCustomers WHERE intCustomerID = 3"));
            };
            storedBefore = QStringLiteral("Jane City");
            storedAfter = QStringLiteral("Jane City North");
            editing = [this] {
                return control<QStackedWidget>(window.get(), "pgctrlCustomer")
                           ->currentWidget()
                           ->objectName() == QLatin1String("tbsheetEditArea");
            };
        } else {
            window = std::make_unique<TfrmPricePainter>();
            list = control<QTreeWidget>(window.get(), "lstPrice");
            question = QStringLiteral("Question: Save changes to this Price Item?");
            change = [this] {
                auto* labor = control<QLineEdit>(window.get(), "txtLaborPrice");
                // Selects the whole value so the typed "0.3" replaces "0.95" instead of being
                // inserted into it.
                labor->selectAll();
                typeText(labor, QStringLiteral("0.3"));
            };
            stored = [] {
                return TTestDataFolder::scalar(
                    QStringLiteral("SELECT dbLbrPrc FROM tblPrices WHERE intPrcItemNumID = 3"));
            };
            storedBefore = QStringLiteral("0.95");
            storedAfter = QStringLiteral("0.3");
            editing = [this] { return !list->isEnabled(); };
        }
        // Shown so that mouse clicks on the list viewport and key events reach real widgets.
        window->show();
    }

    // The row of customer 3 or of price item 3: both lists hold it third.
    QModelIndex row3() const { return list->model()->index(2, 1); }
    // Scrolls first so that visualRect lies inside the viewport; the click lands on the centre of
    // column 1 of the third row.
    void clickRow3() const {
        list->scrollTo(row3());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(row3()).center());
    }
};

// A field with the filter, outside any window.
struct TFilteredField {
    QLineEdit field;
    TFilteredField() {
        // Limits the bare field to 10 characters before the filter is attached.
        field.setMaxLength(10);
        // everyAmountFieldHasTheOneFilter recognises a filtered field by a TDecimalInput child,
        // which is how this field gets checked too.
        TDecimalInput::pAttach(&field);
    }
};

// Delivers text the way an input method commits a finished composition, with no key events, so the
// filter's handling of committed text is tested apart from typing and pasting.
void commitFromInputMethod(QLineEdit* field, const QString& text) {
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(field, &event);
}
} // namespace

// Lets the enum be a QTest data column and be read back by QFETCH.
Q_DECLARE_METATYPE(TListWindow)

class TestWindowKit : public QObject {
    Q_OBJECT
private slots:
    // Runs before every row: the seam records questions instead of showing them, and the
    // saving-form handlers become no-ops so saves do not open a progress window.
    void init() {
        MessageBoxSeam::enable();
        MessageBoxSeam::clear();
        pSetSavingFormHandlers([](const QString&) {}, [] {});
        pUseTestLocale();
    }
    // Setting the test locale again undoes the QLocale::setDefault made by the de_DE filter rows,
    // so later tests see the usual locale.
    void cleanup() {
        pCheckNoAnswersLeft();
        pSetSavingFormHandlers({}, {});
        pUseTestLocale();
    }

    void seamsReportWhatNoTestAnswered();
    void failingCommandShowsItsErrorOnceAndTheWindowGoesOn();
    void guardPassesTheSignalsLeadingArguments();
    void cancelAndCloseQuestions_data();
    void cancelAndCloseQuestions();
    void enterOnARowActsAsAClick_data();
    void enterOnARowActsAsAClick();
    void everyAmountFieldHasTheOneFilter();
    void filterJudgesKeysPasteAndInputMethod_data();
    void filterJudgesKeysPasteAndInputMethod();
};

void TestWindowKit::seamsReportWhatNoTestAnswered() {
    // Test programs fail the running test in these handlers; here they only record.
    QStringList unanswered;
    // The recording lambdas hold a reference to the local list, which no longer exists after this
    // function returns.
    MessageBoxSeam::setUnansweredHandler([&unanswered](const QString& q) { unanswered << q; });
    FileDialogSeam::setUnansweredHandler([&unanswered](const QString& c) { unanswered << c; });
    // Unanswered, the yes/no/cancel question returns Cancel, the yes/no question returns No, and
    // the file dialog is not accepted.
    QCOMPARE(fYesNoCancelMessage(QStringLiteral("Save changes?")), QMessageBox::Cancel);
    QCOMPARE(fYesNoMessage(QStringLiteral("Update the rates?")), QMessageBox::No);
    TrecFileDialogRequest request;
    request.caption = QStringLiteral("Save as PDF");
    QVERIFY(!fFileDialog(nullptr, request).accepted);
    QCOMPARE(unanswered, QStringList({"Save changes?", "Update the rates?", "Save as PDF"}));
    MessageBoxSeam::queueAnswer(QMessageBox::Yes);
    // The queue counts the answer; clearing it afterwards leaves nothing for cleanup to find.
    QCOMPARE(MessageBoxSeam::queuedAnswers(), 1);
    MessageBoxSeam::clear();
    // Called again with the same argument as main, so the following tests do not run with handlers
    // that refer to the dead local list.
    pPrepareTestProgram(true);
}

// A failing save must produce exactly one error, keep the window open with its typed text, and
// work once the failure is removed.
void TestWindowKit::failingCommandShowsItsErrorOnceAndTheWindowGoesOn() {
    TTestDataFolder folder;
    TfrmCustomer w;
    w.show();
    click(&w, "actNewCustomer");
    typeText(control<QLineEdit>(&w, "txtCustLstName"), QStringLiteral("Miller"));
    // The SQLite trigger aborts every INSERT into tblCustomers with that message, which the seam
    // shows with an "Error: " prefix.
    TTestDataFolder::exec(QStringLiteral("CREATE TRIGGER tFail BEFORE INSERT ON tblCustomers BEGIN "
                                         "SELECT RAISE(ABORT, 'the disk is full'); END;"));

    click(&w, "actSave");
    QCOMPARE(MessageBoxSeam::shown(), QStringList{"Error: the disk is full"});
    QVERIFY(w.isVisible());
    // Save stays enabled because the record was not stored and is still being edited.
    QVERIFY(button(&w, "actSave")->isEnabled()); // still editing what was typed
    QCOMPARE(control<QLineEdit>(&w, "txtCustLstName")->text(), QStringLiteral("Miller"));

    TTestDataFolder::exec(QStringLiteral("DROP TRIGGER tFail"));
    // Cleared so the second save is judged only by what it shows itself.
    MessageBoxSeam::clear();
    click(&w, "actSave");
    QVERIFY(MessageBoxSeam::shown().isEmpty());
    // Exactly one row confirms that the failed attempt stored nothing and the retry stored the
    // record once.
    QCOMPARE(TTestDataFolder::scalar(QStringLiteral("SELECT COUNT(*) FROM tblCustomers WHERE "
                                                    "strCustLastName = 'Miller'")),
             QStringLiteral("1"));
}

// Two slots are connected to itemClicked(item, column): the first takes only the item, showing
// that fCommand passes the signal's leading arguments; the second takes none and throws.
void TestWindowKit::guardPassesTheSignalsLeadingArguments() {
    QTreeWidget list;
    auto* item = new QTreeWidgetItem(&list, QStringList{QStringLiteral("a")});
    QTreeWidgetItem* seen = nullptr;
    int calls = 0;
    QObject::connect(&list, &QTreeWidget::itemClicked, &list,
                     fCommand([&seen](QTreeWidgetItem* clicked) { seen = clicked; }));
    QObject::connect(&list, &QTreeWidget::itemClicked, &list, fCommand([&calls] {
        ++calls;
        throw EConvertError(QStringLiteral("'x' is not a valid integer value"));
    }));
    // Both slots run in connection order; reaching the QCOMPAREs shows the thrown EConvertError
    // was caught inside the guard and turned into one message.
    emit list.itemClicked(item, 0);
    QCOMPARE(seen, item);
    QCOMPARE(calls, 1);
    QCOMPARE(MessageBoxSeam::shown(), QStringList{"Error: 'x' is not a valid integer value"});
}

// 2 windows × 3 ways of leaving × 3 answers gives 18 rows; only Yes stores, and only Cancel keeps
// editing.
void TestWindowKit::cancelAndCloseQuestions_data() {
    QTest::addColumn<TListWindow>("window");
    QTest::addColumn<QString>("how"); // cancel, close or escape
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<bool>("stillEditing");
    const std::pair<TListWindow, const char*> windows[] = {{TListWindow::Customer, "customer"},
                                                           {TListWindow::PriceSheet, "price sheet"}};
    for (const auto& [window, name] : windows) {
        for (const char* how : {"cancel", "close", "escape"}) {
            QTest::addRow("%s, %s, Yes saves", name, how)
                << window << QString::fromLatin1(how) << int(QMessageBox::Yes) << true << false;
            QTest::addRow("%s, %s, No discards", name, how)
                << window << QString::fromLatin1(how) << int(QMessageBox::No) << false << false;
            QTest::addRow("%s, %s, Cancel keeps editing", name, how)
                << window << QString::fromLatin1(how) << int(QMessageBox::Cancel) << false << true;
        }
    }
}

// The first half checks that an untouched record closes its edit without asking; the second half
// changes it and leaves by the row's way.
void TestWindowKit::cancelAndCloseQuestions() {
    QFETCH(QString, how);
    QFETCH(bool, stored);
    QFETCH(bool, stillEditing);
    TTestDataFolder folder;
    TListWindowCase w(FETCH(TListWindow, window));
    QDialog* window = w.window.get();

    // A record only looked at is left without a question.
    w.clickRow3();
    // Clicking the row opens it for editing without any change being made.
    QVERIFY(w.editing());
    click(window, "actCancel");
    QVERIFY(MessageBoxSeam::shown().isEmpty());
    QVERIFY(!w.editing());

    w.clickRow3();
    w.change();
    // Save being enabled confirms that the change counts as an edit before the question is
    // provoked.
    QVERIFY(button(window, "actSave")->isEnabled());
    // Queued before the window asks, since the seam takes the answer at the moment the question is
    // shown.
    MessageBoxSeam::queueAnswer(QMessageBox::StandardButton(FETCH(int, answer)));
    if (how == QLatin1String("cancel"))
        click(window, "actCancel");
    else if (how == QLatin1String("close"))
        click(window, "actClose");
    else
        QTest::keyClick(window, Qt::Key_Escape);

    QCOMPARE(MessageBoxSeam::shown(), QStringList{w.question});
    QCOMPARE(w.stored(), stored ? w.storedAfter : w.storedBefore);
    // Only Close and Escape close the window. Example: "close, Cancel" gives closing true and
    // stillEditing true, so the window stays; "cancel, No" stays visible but is no longer editing.
    const bool closing = how != QLatin1String("cancel");
    QCOMPARE(window->isVisible(), !closing || stillEditing);
    // Editing can only be read while the window is still shown.
    if (window->isVisible())
        QCOMPARE(w.editing(), stillEditing);
}

void TestWindowKit::enterOnARowActsAsAClick_data() {
    QTest::addColumn<TListWindow>("window");
    QTest::newRow("customer") << TListWindow::Customer;
    QTest::newRow("price sheet") << TListWindow::PriceSheet;
}

// Return on the current row must open it just as a click does, with no message.
void TestWindowKit::enterOnARowActsAsAClick() {
    TTestDataFolder folder;
    TListWindowCase w(FETCH(TListWindow, window));
    w.list->setFocus();
    // Makes row 3 current without clicking, so the window is not yet editing.
    w.list->setCurrentIndex(w.row3());
    QVERIFY(!w.editing());
    QTest::keyClick(w.list, Qt::Key_Return);
    QVERIFY(w.editing());
    QVERIFY(MessageBoxSeam::shown().isEmpty());
}

// gNewDocument is set before the document windows are built and reset after, since it is shared
// global state read by later tests.
void TestWindowKit::everyAmountFieldHasTheOneFilter() {
    TTestDataFolder folder;
    const auto filtered = [](const QWidget* window, const char* name) {
        return control<QLineEdit>(window, name)->findChild<TDecimalInput*>() != nullptr;
    };
    TfrmPricePainter prices;
    QVERIFY(filtered(&prices, "txtLaborPrice"));
    QVERIFY(filtered(&prices, "txtMatPrice"));
    gNewDocument = true;
    TfrmInvoicePainterStandard editor;
    QVERIFY(filtered(&editor, "txtExtraChargesLabor"));
    QVERIFY(filtered(&editor, "txtExtraChargesMaterial"));
    TfrmPaidAndDeposit paid;
    QVERIFY(filtered(&paid, "txtPaidAndDeposit"));
    gNewDocument = false;
}

void TestWindowKit::filterJudgesKeysPasteAndInputMethod_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("way"); // keys, paste or input method
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("result");
    // Each key is judged alone: the second point and the letter are dropped, so "12.5.x" becomes
    // "12.5".
    QTest::newRow("keys: digits and one point") << "en_US"
                                                << ""
                                                << "keys"
                                                << "12.5.x"
                                                << "12.5";
    QTest::newRow("keys: minus and blanks are dropped") << "en_US"
                                                        << ""
                                                        << "keys"
                                                        << "- 7"
                                                        << "7";
    QTest::newRow("paste: a decimal goes in") << "en_US"
                                              << "1"
                                              << "paste"
                                              << "250.75"
                                              << "250.75";
    // Each of these replaces the selected "1"; a refused paste inserts nothing, so the field still
    // reads "1".
    const char* const refusedPastes[] = {"1,250", "1e3", "nan", "-3", "$12", "1.2.5", " 4"};
    for (const char* pasted : refusedPastes)
        QTest::addRow("paste: \"%s\" is refused whole", pasted)
            << "en_US"
            << "1"
            << "paste" << QString::fromLatin1(pasted) << "1";
    QTest::newRow("paste: de_DE takes the comma") << "de_DE"
                                                  << ""
                                                  << "paste"
                                                  << "12,5"
                                                  << "12,5";
    // In de_DE the point is not the decimal separator, so the paste into the empty field leaves it
    // empty.
    QTest::newRow("paste: de_DE refuses the point") << "de_DE"
                                                    << ""
                                                    << "paste"
                                                    << "12.5"
                                                    << "";
    QTest::newRow("input method: digits go in") << "en_US"
                                                << "1"
                                                << "input method"
                                                << "23"
                                                << "123";
    // The commit "2x" is refused as a whole, not cut at the letter, so the start "1" stays instead
    // of becoming "12".
    QTest::newRow("input method: a letter stops the text") << "en_US"
                                                           << "1"
                                                           << "input method"
                                                           << "2x"
                                                           << "1";
}

void TestWindowKit::filterJudgesKeysPasteAndInputMethod() {
    QFETCH(QString, way);
    QFETCH(QString, input);
    // The default locale is set before the field is built and typed into; cleanup puts the test
    // locale back.
    QLocale::setDefault(QLocale(FETCH(QString, locale)));
    TFilteredField f;
    f.field.setText(FETCH(QString, start));
    f.field.show();
    f.field.setFocus();
    // With the cursor at the end, keys and input-method text are appended to the start text; the
    // paste branch selects all first, so a paste replaces it.
    f.field.end(false);
    if (way == QLatin1String("keys")) {
        typeText(&f.field, input);
    } else if (way == QLatin1String("paste")) {
        // Uses the application clipboard, so the paste goes through the same path as Ctrl+V.
        QApplication::clipboard()->setText(input);
        f.field.selectAll();
        f.field.paste();
    } else {
        commitFromInputMethod(&f.field, input);
    }
    QCOMPARE(f.field.text(), FETCH(QString, result));
}

// A plain application object, without the last-resort net of the program's own: an error that
// escaped a command through Qt's dispatch would reach the test function and fail it.
int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // Prepared before qExec, so every test runs with the same seam handlers.
    pPrepareTestProgram(true);
    TestWindowKit test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_window_kit.moc"
