// The saved documents window and the blank forms, driven as a user would on a small set of stored
// documents: every maintenance type, the searches, the actions with their questions, the printed list,
// sorting, and numbered blank forms.
#include "TestSupport.h"
#include "tst_documents_support.h"
#include "tst_print_support.h"
#include "unitModPrintData.h"
#include "unitSavedDocuments.h"
#include "unitShowForms.h"
#include "unitShowMessageBox.h"
#include "unitShowfrmSaving.h"
#include "unitTaxAndTotals.h"
#include "unitfrmInvoiceMaintenance.h"
#include "unitfrmManualInvoice.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTimer>
#include <QTreeView>

namespace {
// The fixture: numbers 500 to 509, one of each situation the list tells apart.
//   500 Estimate "Ann Smith" / "Smith & Sons"        501 Work Order "Bob Jones" / "100% Paint_Co"
//   502 Invoice, unpaid "Cy Smith"                   503 Invoice, paid "Di Brown"
//   504 Invoice, recurring "Ed Green"                505 Invoice, recurring and paid "Fay Hill"
//   506 Credit "Gus Ives"                            507 Change Order (another edition) "Hal Judd"
//   508 Estimate "Ivy Kent" / "Smithfield"           509 Invoice, unpaid "Jo Lane", 1,250.00 total
void storeDocument(const QString& kind, const QString& customer, const QString& company, bool paid,
                   bool recurring, double extraLabor) {
    // Each fixture document is built in the shared globals: header names and paid flag, then a
    // single bedroom worksheet. It is totalled before saving, so 509's extra labor of 853.08 on
    // that sheet gives the 1,250.00 total the list tests read back.
    pStartDocument(kind);
    gInvHeader.strCustFullName = customer;
    gInvHeader.strCustCmpnyName = company;
    // The stored paid column reads back as "0" for unpaid and "-1" for paid, as the paid-in-full
    // action's check shows.
    gInvHeader.strPaidInFull = paid;
    TrecWorkSheet sheet = fBedroom();
    // A different extra labor amount for each document keeps the totals apart, so sorting by the
    // Total column has a single right order.
    sheet[wsExtraChargesLabor] = QString::number(extraLabor);
    lstvwInvoiceData = {sheet};
    pCalculateTotals();
    pSaveInvoice();
    // Recurring is set only after saving, because it is keyed by gInvHeader.intInvNumber, which
    // holds the number the save used.
    if (recurring)
        pSetRecurring(gInvHeader.intInvNumber, true);
}

// The ten calls run in the order of the table above; the tests rely on the numbers 500 to 509
// following that order.
void storeFixture() {
    storeDocument(kEstimate, QStringLiteral("Ann Smith"), QStringLiteral("Smith & Sons"), false, false, 0);
    storeDocument(kWorkOrder, QStringLiteral("Bob Jones"), QStringLiteral("100% Paint_Co"), false, false, 10);
    storeDocument(kInvoice, QStringLiteral("Cy Smith"), QString(), false, false, 20);
    storeDocument(kInvoice, QStringLiteral("Di Brown"), QString(), true, false, 30);
    storeDocument(kInvoice, QStringLiteral("Ed Green"), QString(), false, true, 40);
    storeDocument(kInvoice, QStringLiteral("Fay Hill"), QString(), true, true, 50);
    storeDocument(kCredit, QStringLiteral("Gus Ives"), QString(), false, false, 60);
    storeDocument(kChangeOrder, QStringLiteral("Hal Judd"), QString(), false, false, 70);
    storeDocument(kEstimate, QStringLiteral("Ivy Kent"), QStringLiteral("Smithfield"), false, false, 80);
    storeDocument(kInvoice, QStringLiteral("Jo Lane"), QString(), false, false, 853.08);
    gNewDocument = false;
}

// The result list is found by object name; every helper below reads or clicks through it.
QTreeView* list(const QWidget* w) {
    return control<QTreeView>(w, "lstvwInvMaintenance");
}

// Counts the rows now shown, which follow the current type, kind and typed search.
int rows(const QWidget* w) {
    return list(w)->model()->rowCount();
}

// Reads the displayed text of column c row by row in the view's model order, so a list sorted from
// its headings reads back sorted.
QStringList column(const QWidget* w, int c) {
    QStringList out;
    const QAbstractItemModel* model = list(w)->model();
    for (int i = 0; i < model->rowCount(); ++i)
        out << model->index(i, c).data().toString();
    return out;
}

// Column 0 holds the document number as text.
QStringList numbers(const QWidget* w) {
    return column(w, 0);
}

// Picks by item data, the maintenance-type code, not by label, so the same code works in every
// edition. A code missing from the box gives index -1, which leaves no current entry.
void chooseType(const QWidget* w, int type) {
    auto* types = control<QComboBox>(w, "cmboInvMaintenanceType");
    types->setCurrentIndex(types->findData(type));
}

// Picks a search entry by its exact text; text that is not listed gives index -1 and no current
// entry.
void chooseSearch(const QWidget* w, const QString& entry) {
    auto* searches = control<QComboBox>(w, "cmboInvSearch");
    searches->setCurrentIndex(searches->findText(entry));
}

// Looks the number up in column 0 and clicks the centre of the same row's column 1 cell. The click
// is what starts the type's action or question, and it opens the editor when the type opens
// documents.
void clickRow(const QWidget* w, const QString& number) {
    QTreeView* l = list(w);
    for (int row = 0; row < l->model()->rowCount(); ++row) {
        const QModelIndex index = l->model()->index(row, 1);
        if (l->model()->index(row, 0).data().toString() != number)
            continue;
        // Scrolling first keeps visualRect inside the viewport, since an off-screen row would give
        // a point the click cannot reach.
        l->scrollTo(index);
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualRect(index).center());
        return;
    }
    // A number that is not listed aborts the whole run rather than failing one test, because any
    // later step would act on the wrong row.
    qFatal("document %s is not listed", qPrintable(number));
}

// Turns "500 508" into a list of numbers; runs of spaces are skipped, and an empty string gives an
// empty list.
QStringList split(const char* numbers) {
    return QString::fromLatin1(numbers).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}
} // namespace

// QtTest runs initTestCase once, then init, the test function and cleanup around every function
// and every data row.
class TestSavedDocuments : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { mOutputs.install(); }
    void init() {
        mOutputs.reset();
        // Each test runs with empty saving-form handlers; cleanup puts default-constructed ones
        // back.
        pSetSavingFormHandlers([](const QString&) {}, [] {});
    }
    void cleanup() {
        // Resets what the tests change: the edition, the saving handlers and the blank-form and
        // unpaid-only flags. It runs after every test, so one test's settings do not carry into
        // the next.
        pCheckNoAnswersLeft();
        pResetTestEdition();
        pSetSavingFormHandlers({}, {});
        gBlankInvoiceMode = false;
        gShowUnpaidOnly = false;
    }

    void typesOfEachEdition_data();
    void typesOfEachEdition();
    void eachTypeListsItsDocuments_data();
    void eachTypeListsItsDocuments();
    void searchFollowsEveryKeystroke();
    void keysGoWhereTheChoiceLeadsThem_data();
    void keysGoWhereTheChoiceLeadsThem();
    void actionsAskAndDoOnlyOnYes_data();
    void actionsAskAndDoOnlyOnYes();
    void aConversionThatFailsChangesNothing();
    void openedDocumentThenPrintPrintsTheList();
    void headingsSortNumbersAsNumbers();
    void unpaidLauncherOpensOnUnpaidInvoices();
    void blankFormsAreNumberedPrintedAndStored();
    void blankFormsOfEachEdition_data();
    void blankFormsOfEachEdition();
    void blankFormsOpenWholeAndCanBeDeleted_data();
    void blankFormsOpenWholeAndCanBeDeleted();

private:
    // Collects what the windows print; tests read mOutputs.printed, which reset() empties before
    // each test.
    TWindowOutputs mOutputs;
};

// Editions 1, 2 and 3 are Basic, Standard and Pro. The counts are the entries of the type box, and
// the kinds are what the search box offers between "All Invoice Types" and the three text
// searches.
void TestSavedDocuments::typesOfEachEdition_data() {
    QTest::addColumn<int>("edition");
    QTest::addColumn<int>("types");
    QTest::addColumn<QStringList>("kinds"); // after "All Invoice Types" in type 1
    QTest::newRow("Basic") << 1 << 8 << QStringList{"Estimate", "Invoice"};
    QTest::newRow("Standard") << 2 << 12
                              << QStringList{"Estimate", "Work Order", "Invoice", "Credit", "Past Due"};
    QTest::newRow("Pro") << 3 << 12 << QStringList{"Estimate", "Work Order", "Change Order",
                                                   "Invoice",  "Credit",     "Past Due"};
}

void TestSavedDocuments::typesOfEachEdition() {
    pSetEditionForTest(FETCH(int, edition));
    TTestDataFolder folder;
    TfrmInvoiceMaintenance w;
    w.show();
    QCOMPARE(w.windowTitle(), QStringLiteral("Invoice Maintenance"));
    auto* types = control<QComboBox>(&w, "cmboInvMaintenanceType");
    QCOMPARE(types->count(), FETCH(int, types));
    // The doubled backslashes are C++ escapes, so the label shows single backslashes.
    QCOMPARE(types->itemText(0), QStringLiteral("View\\Edit\\Print all saved Invoice Types"));
    // The last type differs by edition: Basic ends on Delete, and the other two end on the
    // recurring view, written with an en dash.
    QCOMPARE(types->itemText(types->count() - 1),
             FETCH(int, edition) == 1 ? QStringLiteral("Delete saved Invoice - All Invoice Types")
                                      : QStringLiteral("Recurring \u2013 View\\Edit\\Print"));
    auto* searches = control<QComboBox>(&w, "cmboInvSearch");
    QStringList entries;
    for (int i = 0; i < searches->count(); ++i)
        entries << searches->itemText(i);
    // The expected search box: "All Invoice Types", then the edition's kinds in order, then
    // Invoice Number, Customer Last Name and Customer Company Name.
    const QStringList expected =
        QStringList{QStringLiteral("All Invoice Types")} + FETCH(QStringList, kinds) +
        QStringList{QStringLiteral("Invoice Number"), QStringLiteral("Customer Last Name"),
                    QStringLiteral("Customer Company Name")};
    QCOMPARE(entries, expected);
    QVERIFY(!control<QLineEdit>(&w, "txtInvSearch")->isEnabled());
    QCOMPARE(list(&w)->toolTip(), QStringLiteral("Select Invoice to view, edit or print"));
    // Visibility of a tool bar button is only settled after pending layout events run, so the
    // check waits for them.
    QApplication::processEvents(); // the tool bar lays itself out again
    QCOMPARE(button(&w, "actPrintPreview")->isVisible(), FETCH(int, edition) == 3);
    QVERIFY(!button(&w, "actPrint")->isEnabled()); // nothing stored: nothing to print
}

// Each row picks a maintenance type, a search entry and the text typed, then lists the numbers
// expected. The typed text matches the start of the stored value, ignoring case. "50" lists all
// ten because every number begins with 50, "smi" finds both companies that start with Smith, and
// "b" in type 4 finds Bob Jones because the stored full name begins with B.
void TestSavedDocuments::eachTypeListsItsDocuments_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("search");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("listed");
    QTest::newRow("1 all") << 1 << "All Invoice Types"
                           << "" << split("500 501 502 503 504 505 506 507 508 509");
    QTest::newRow("1 estimates") << 1 << "Estimate"
                                 << "" << split("500 508");
    QTest::newRow("1 number 50") << 1 << "Invoice Number"
                                 << "50" << split("500 501 502 503 504 505 506 507 508 509");
    QTest::newRow("1 number 503") << 1 << "Invoice Number"
                                  << "503" << split("503");
    QTest::newRow("2 unpaid") << 2 << "All unpaid Invoices"
                              << "" << split("502 509");
    QTest::newRow("3 estimates") << 3 << "All Estimates"
                                 << "" << split("500 508");
    QTest::newRow("3 company smi") << 3 << "Customer Company Name"
                                   << "smi" << split("500 508");
    QTest::newRow("3 company smith &") << 3 << "Customer Company Name"
                                       << "Smith &" << split("500");
    QTest::newRow("4 both") << 4 << "All Estimates and Work Orders"
                            << "" << split("500 501 508");
    QTest::newRow("4 work orders") << 4 << "Work Order"
                                   << "" << split("501");
    QTest::newRow("4 name b") << 4 << "Customer Last Name"
                              << "b" << split("501");
    QTest::newRow("5 change orders") << 5 << "All Change Order"
                                     << "" << split("507");
    // Type 6 lists the invoices that are not recurring, paid or not: 502, 503 and 509. Type 7
    // leaves out paid 503 as well.
    QTest::newRow("6 invoices") << 6 << "All Invoices"
                                << "" << split("502 503 509");
    QTest::newRow("7 invoices") << 7 << "All Invoices"
                                << "" << split("502 509");
    QTest::newRow("7 name jo") << 7 << "Customer Last Name"
                               << "jo" << split("509");
    QTest::newRow("8 unpaid") << 8 << "All unpaid Invoices"
                              << "" << split("502 509");
    QTest::newRow("9 all") << 9 << "All Invoice Types"
                           << "" << split("500 501 502 503 504 505 506 507 508 509");
    QTest::newRow("10 non recurring") << 10 << "All non recurring Invoices"
                                      << "" << split("502 509");
    QTest::newRow("11 recurring") << 11 << "All recurring Invoices"
                                  << "" << split("504 505");
    QTest::newRow("12 recurring") << 12 << "All recurring Invoices"
                                  << "" << split("504 505");
    // Typed % and _ are searched as characters.
    QTest::newRow("percent") << 1 << "Customer Company Name"
                             << "100%" << split("501");
    // "%" alone lists nothing: no company name begins with a percent sign, and the sign matches
    // only itself.
    QTest::newRow("percent alone") << 1 << "Customer Company Name"
                                   << "%" << QStringList{};
    QTest::newRow("underscore") << 1 << "Customer Company Name"
                                << "100% Paint_" << split("501");
    // "100% Paint-" does not match "100% Paint_Co", which proves "_" stands for itself and not for
    // any one character.
    QTest::newRow("underscore is no wildcard") << 1 << "Customer Company Name"
                                               << "100% Paint-" << QStringList{};
}

// The search field is enabled exactly for the text searches. The print button is enabled exactly
// when the list has rows.
void TestSavedDocuments::eachTypeListsItsDocuments() {
    TTestDataFolder folder;
    storeFixture();
    TfrmInvoiceMaintenance w;
    w.show();
    chooseType(&w, FETCH(int, type));
    chooseSearch(&w, FETCH(QString, search));
    const QString typed = FETCH(QString, typed);
    auto* field = control<QLineEdit>(&w, "txtInvSearch");
    QCOMPARE(field->isEnabled(), fIsTextSearch(FETCH(QString, search)));
    // An empty typed value means nothing is typed, so only the type and the kind filter the list.
    if (!typed.isEmpty())
        typeText(field, typed);
    QCOMPARE(numbers(&w), FETCH(QStringList, listed));
    QCOMPARE(button(&w, "actPrint")->isEnabled(), !FETCH(QStringList, listed).isEmpty());
}

// The list is refiltered on every character. "j" and "jo" each list only Jo Lane. "jon" lists
// nothing, because the full name is matched from its start and "Jo Lane" does not begin with
// "jon".
void TestSavedDocuments::searchFollowsEveryKeystroke() {
    TTestDataFolder folder;
    storeFixture();
    TfrmInvoiceMaintenance w;
    w.show();
    chooseSearch(&w, QStringLiteral("Customer Last Name"));
    auto* field = control<QLineEdit>(&w, "txtInvSearch");
    // Choosing a text search moves the focus into the search field, ready for typing.
    QCOMPARE(w.focusWidget(), field);
    QList<qsizetype> counts;
    for (const QChar c : QStringLiteral("jon")) {
        typeText(field, QString(c));
        counts << rows(&w);
    }
    QCOMPARE(counts, (QList<qsizetype>{1, 1, 0})); // the name as stored begins with the text: Jo Lane
    // The Info column: paid first, then recurring.
    chooseSearch(&w, QStringLiteral("All Invoice Types"));
    // Going back to a kind entry clears the typed text and disables the field.
    QVERIFY(field->text().isEmpty() && !field->isEnabled());
    // Row by row, 503 shows Paid, 504 shows Recurring, and 505, both paid and recurring, shows
    // Paid, so paid wins.
    QCOMPARE(column(&w, 5), QStringList({"", "", "", "Paid", "Recurring", "Paid", "", "", "", ""}));
    // The last row is 509, whose total is shown as currency with a thousands separator.
    QCOMPARE(column(&w, 4).last(), QStringLiteral("$1,250.00"));
    pGrabForLooking(&w, QStringLiteral("saved-documents"));
}

// searchFirst first puts a company search with "smi" in place. Then one key steps the named box,
// and focus is the widget expected to hold the focus afterwards.
void TestSavedDocuments::keysGoWhereTheChoiceLeadsThem_data() {
    QTest::addColumn<bool>("searchFirst"); // a text search chosen and typed into before the choice
    QTest::addColumn<QString>("box");      // the box then stepped from the keyboard
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("focus");
    QTest::newRow("another type") << false << "cmboInvMaintenanceType" << int(Qt::Key_Down)
                                  << "lstvwInvMaintenance";
    QTest::newRow("another type after a text search")
        << true << "cmboInvMaintenanceType" << int(Qt::Key_Down) << "lstvwInvMaintenance";
    QTest::newRow("a kind") << false << "cmboInvSearch" << int(Qt::Key_Down) << "lstvwInvMaintenance";
    // Home on the search box goes back to "All Invoice Types", a kind entry, so the focus goes to
    // the list.
    QTest::newRow("a kind after a text search")
        << true << "cmboInvSearch" << int(Qt::Key_Home) << "lstvwInvMaintenance";
    // End selects the last search entry, Customer Company Name, a text search, so the focus goes
    // to the field.
    QTest::newRow("a text search") << false << "cmboInvSearch" << int(Qt::Key_End) << "txtInvSearch";
}

void TestSavedDocuments::keysGoWhereTheChoiceLeadsThem() {
    TTestDataFolder folder;
    storeFixture();
    TfrmInvoiceMaintenance w;
    w.show();
    auto* field = control<QLineEdit>(&w, "txtInvSearch");
    if (FETCH(bool, searchFirst)) {
        auto* searches = control<QComboBox>(&w, "cmboInvSearch");
        searches->setFocus();
        // End on the search box moves to its last entry, a text search.
        QTest::keyClick(searches, Qt::Key_End); // "Customer Company Name"
        QCOMPARE(w.focusWidget(), field);
        typeText(field, QStringLiteral("smi"));
        QCOMPARE(numbers(&w), split("500 508"));
    }
    auto* box = control<QComboBox>(&w, qPrintable(FETCH(QString, box)));
    box->setFocus();
    QTest::keyClick(box, Qt::Key(FETCH(int, key)));
    QVERIFY(w.focusWidget());
    QCOMPARE(w.focusWidget()->objectName(), FETCH(QString, focus));
    // The field stays enabled only when the focus landed in it; a type or kind chosen after a text
    // search disables it again.
    QCOMPARE(field->isEnabled(), FETCH(QString, focus) == QLatin1String("txtInvSearch"));
}

// check is a SQL scalar read before and after answering Yes; before and after are its expected
// text.
void TestSavedDocuments::actionsAskAndDoOnlyOnYes_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("check"); // SQL whose answer changes on Yes
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    // group_concat over the single header row returns that document's kind name.
    const QString kindOf =
        QStringLiteral("SELECT group_concat(strInvName) FROM tblInvHeader WHERE intInvNumber = %1");
    QTest::newRow("3 estimate to work order")
        << 3 << "500"
        << "Convert Estimate 500 to Work Order?" << kindOf.arg(500) << "Estimate"
        << "Work Order";
    QTest::newRow("4 work order to invoice")
        << 4 << "501"
        << "Convert Work Order 501 to Invoice?" << kindOf.arg(501) << "Work Order"
        << "Invoice";
    QTest::newRow("5 change order to invoice")
        << 5 << "507"
        << "Convert Change Order 507 to Invoice?" << kindOf.arg(507) << "Change Order"
        << "Invoice";
    // The credit keeps its source: strFromInvNameNumber goes from empty to "Invoice 502".
    QTest::newRow("6 invoice to credit")
        << 6 << "502"
        << "Convert Invoice 502 to Credit?"
        << QStringLiteral(
               "SELECT strInvName||'|'||strFromInvNameNumber FROM tblInvHeader WHERE intInvNumber = 502")
        << "Invoice|"
        << "Credit|Invoice 502";
    // A past-due notice is a new document, 510, the next number after 509, and names Invoice 509
    // as its source. No row has a number of 510 or above before Yes, so the value starts empty.
    // This question has no question mark.
    QTest::newRow("7 past due notice")
        << 7 << "509"
        << "Create Past Due Notice for Invoice 509"
        << QStringLiteral(
               "SELECT group_concat(intInvNumber||':'||strInvName||':'||strFromInvNameNumber) FROM "
               "tblInvHeader WHERE intInvNumber >= 510")
        << ""
        << "510:Past Due:Invoice 509";
    QTest::newRow("8 paid in full") << 8 << "502"
                                    << "Change Invoice 502 to Paid In Full?"
                                    << QStringLiteral(
                                           "SELECT strPaidInFull FROM tblInvHeader WHERE intInvNumber = 502")
                                    << "0"
                                    << "-1";
    // Header rows and data rows for 506 are counted together: "1/1" becomes "0/0", so the delete
    // removes the header and its worksheet line.
    QTest::newRow("9 delete")
        << 9 << "506"
        << "Delete Credit 506?"
        << QStringLiteral(
               "SELECT COUNT(*)||'/'||(SELECT COUNT(*) FROM tblInvData WHERE intInvNumber = 506) FROM "
               "tblInvHeader WHERE intInvNumber = 506")
        << "1/1"
        << "0/0";
    QTest::newRow("10 recurring add")
        << 10 << "509"
        << "Add Invoice 509 to recurring list?"
        << QStringLiteral("SELECT strRecurring FROM tblInvHeader WHERE intInvNumber = 509") << "0"
        << "-1";
    QTest::newRow("11 recurring remove")
        << 11 << "504"
        << "Remove Invoice 504 from recurring list?"
        << QStringLiteral("SELECT strRecurring FROM tblInvHeader WHERE intInvNumber = 504") << "-1"
        << "0";
}

// No and Cancel are each tried first: each shows the question exactly once and leaves the whole
// database as it was. Only Yes then changes the checked value.
void TestSavedDocuments::actionsAskAndDoOnlyOnYes() {
    QFETCH(QString, number);
    QFETCH(QString, check);
    TTestDataFolder folder;
    storeFixture();
    TfrmInvoiceMaintenance w;
    w.show();
    chooseType(&w, FETCH(int, type));
    // A snapshot of the whole database, compared after every refused answer.
    const QString everything = TTestDataFolder::dumpDatabase();
    for (const QMessageBox::StandardButton answer : {QMessageBox::No, QMessageBox::Cancel}) {
        // Clearing the seam leaves shown() holding only the question from this click.
        MessageBoxSeam::clear();
        MessageBoxSeam::queueAnswer(answer);
        clickRow(&w, number);
        QCOMPARE(MessageBoxSeam::shown(),
                 QStringList{QStringLiteral("Question: ") + FETCH(QString, question)});
        QCOMPARE(TTestDataFolder::dumpDatabase(), everything);
    }
    QCOMPARE(TTestDataFolder::scalar(check), FETCH(QString, before));
    MessageBoxSeam::queueAnswer(QMessageBox::Yes);
    clickRow(&w, number);
    QCOMPARE(TTestDataFolder::scalar(check), FETCH(QString, after));
    // The list was read again: the document left the list of its type (a past-due notice leaves the
    // invoice where it was).
    QCOMPARE(numbers(&w).contains(number), FETCH(int, type) == 7);
    // The clicked row is left unselected, and the current window kind is still the saved documents
    // window.
    QVERIFY(!list(&w)->selectionModel()->hasSelection());
    QCOMPARE(gCurrentWindowKind, int(wkSavedDocuments));
}

// A forced database error part way through a conversion must leave every table as it was, show the
// error, and reload the list.
void TestSavedDocuments::aConversionThatFailsChangesNothing() {
    TTestDataFolder folder;
    storeFixture();
    TfrmInvoiceMaintenance w;
    w.show();
    chooseType(&w, mtInvoiceToCredit);
    // Adds a fault named tFail that fires before any insert into tblSavedPrices and reports the
    // given message.
    TTestDataFolder::addFault(QStringLiteral("tFail"), QStringLiteral("BEFORE INSERT ON tblSavedPrices"),
                              QStringLiteral("database or disk is full"));
    // The snapshot is taken after the fault is added, so the comparison covers only what the
    // conversion wrote.
    const QString before = TTestDataFolder::dumpDatabase();
    MessageBoxSeam::queueAnswer(QMessageBox::Yes);
    clickRow(&w, QStringLiteral("502"));
    QCOMPARE(MessageBoxSeam::shown().last(), QStringLiteral("Error: database or disk is full"));
    QCOMPARE(TTestDataFolder::dumpDatabase(), before);
    // The list is read again after the error, and all three invoices of type 6 are still listed.
    QCOMPARE(numbers(&w), split("502 503 509")); // read again, all still there
    QVERIFY(w.isVisible());
}

// Opening a document from the list shows a modal editor; after it closes, Print prints the list,
// not the document.
void TestSavedDocuments::openedDocumentThenPrintPrintsTheList() {
    TTestDataFolder folder;
    storeFixture();
    TfrmInvoiceMaintenance w;
    w.show();
    bool opened = false;
    // The zero-delay timer is queued before the click. It then runs inside the editor's modal
    // event loop, checks the editor's name and title, and closes it; if no editor opens, opened
    // stays false.
    QTimer::singleShot(0, [&opened] {
        QWidget* editor = QApplication::activeModalWidget();
        opened = editor && editor->objectName() == QLatin1String("TfrmInvoicePainterStandard") &&
                 editor->windowTitle() == QLatin1String("Work Order 501");
        if (editor)
            editor->close();
    });
    clickRow(&w, QStringLiteral("501"));
    QVERIFY(opened);
    QCOMPARE(gCurrentWindowKind, int(wkSavedDocuments));
    QVERIFY(!list(&w)->selectionModel()->hasSelection());
    click(&w, "actPrint");
    QCOMPARE(mOutputs.printed.size(), 1);
    // One print job whose first page uses the list report; it has ten number fields, and the
    // second reads 501.
    const TReportPage& page = mOutputs.printed.first().pages.first();
    QCOMPARE(page.report, QStringLiteral("ReportInvMaintenance"));
    QCOMPARE(page.fText(QStringLiteral("DataTextInvMaintTitle")), QStringLiteral("Invoice List"));
    QCOMPARE(page.fFindAll(QStringLiteral("rvstrInvNumber")).size(), qsizetype(10));
    QCOMPARE(page.fFindAll(QStringLiteral("rvstrInvNumber")).at(1)->text, QStringLiteral("501"));
}

// A four-digit number would sort before 5xx as text, so renumbering 503 to 1000 shows whether the
// headings sort by value.
void TestSavedDocuments::headingsSortNumbersAsNumbers() {
    TTestDataFolder folder;
    storeFixture();
    // A number of four digits, which sorts before 5xx as text.
    TTestDataFolder::exec(
        QStringLiteral("UPDATE tblInvHeader SET intInvNumber = 1000 WHERE intInvNumber = 503"));
    TfrmInvoiceMaintenance w;
    w.show();
    QHeaderView* header = list(&w)->header();
    // Clicks 5 pixels inside the first heading at mid-height; a second click on the same heading
    // reverses the order.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(0) + 5, header->height() / 2));
    QCOMPARE(numbers(&w), split("500 501 502 504 505 506 507 508 509 1000"));
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(0) + 5, header->height() / 2));
    QCOMPARE(numbers(&w).first(), QStringLiteral("1000"));
    // Totals as amounts: $1,250.00 is the largest, though "$1" sorts first as text.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(4) + 5, header->height() / 2));
    QCOMPARE(column(&w, 4).last(), QStringLiteral("$1,250.00"));
    QCOMPARE(numbers(&w).first(), QStringLiteral("500"));
    // The sort holds while the list is searched, and prints as shown.
    chooseType(&w, mtViewUnpaid);
    QCOMPARE(numbers(&w), split("502 509"));
}

// pShowUnpaidDocuments opens the list window modally; the timer reads its current type and its
// numbers while it is open, then closes it so the call returns.
void TestSavedDocuments::unpaidLauncherOpensOnUnpaidInvoices() {
    TTestDataFolder folder;
    storeFixture();
    QStringList listed;
    int type = 0;
    QTimer::singleShot(0, [&] {
        QWidget* window = QApplication::activeModalWidget();
        QVERIFY(window);
        type = control<QComboBox>(window, "cmboInvMaintenanceType")->currentData().toInt();
        listed = numbers(window);
        window->close();
    });
    pShowUnpaidDocuments();
    QCOMPARE(type, int(mtViewUnpaid));
    QCOMPARE(listed, split("502 509"));
}

// The company's next number is set to 700 before the blank-forms window opens. Inside, the count
// spin box is stepped down once and stays at 1, then stepped up twice to 3, so printing makes
// three forms.
void TestSavedDocuments::blankFormsAreNumberedPrintedAndStored() {
    TTestDataFolder folder;
    TTestDataFolder::exec(QStringLiteral("UPDATE tblCompanyInvData SET intInvNumber = 700"));
    QTimer::singleShot(0, [this] {
        QWidget* w = QApplication::activeModalWidget();
        QVERIFY(w && w->objectName() == QLatin1String("TfrmManualInvoice"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Print Manual Forms"));
        auto* kind = control<QComboBox>(w, "cmbInvoiceType");
        kind->setCurrentIndex(kind->findText(kInvoice));
        QCOMPARE(control<QLabel>(w, "lblNumOfInvToPrint")->text(),
                 QStringLiteral("Number of Invoices to print"));
        auto* terms = control<QComboBox>(w, "cmbPaymentTerms");
        terms->lineEdit()->setFocus();
        typeText(terms->lineEdit(), QStringLiteral("Half now, half on completion"));
        // Foot note index 2; the printed foot note is later compared with
        // gCmpnyInvData.gFootNotes[2].
        control<QComboBox>(w, "cmbFootNotes")->setCurrentIndex(2);
        QVERIFY(!control<QCheckBox>(w, "ckbxAddSignatureLine")->isVisible()); // Standard
        auto* count = control<QSpinBox>(w, "SpinEditNumOfManualInvToPrint");
        count->setFocus();
        QTest::keyClick(count, Qt::Key_Down);
        QCOMPARE(count->value(), 1); // not below 1
        QTest::keyClick(count, Qt::Key_Up);
        QTest::keyClick(count, Qt::Key_Up);
        w->findChild<QAction*>(QStringLiteral("tlbarbtnPrint"))->trigger();
        // The print action is still enabled after printing, so more forms can be printed in the
        // same window.
        QVERIFY(w->findChild<QAction*>(QStringLiteral("tlbarbtnPrint"))->isEnabled());
        w->close();
        (void)this;
    });
    pShowManualInvoice();

    // Three forms, three print jobs, stored as 700, 701 and 702 with the blank date line in place
    // of a date. The next number is then 703, and tblReport stays empty.
    QCOMPARE(mOutputs.printed.size(), 3);
    // The inner ORDER BY gives group_concat the rows in number order, joined with "|".
    QCOMPARE(TTestDataFolder::scalar(QStringLiteral(
                 "SELECT "
                 "group_concat(intInvNumber||':'||strInvName||':'||strInvDate||':'||strCustPymntTerms||':'||"
                 "intInvFootNotes, '|') FROM (SELECT * FROM tblInvHeader ORDER BY intInvNumber) AS h")),
             QStringLiteral("700:Invoice:Date:____/____/________:Half now, half on completion:2|"
                            "701:Invoice:Date:____/____/________:Half now, half on completion:2|"
                            "702:Invoice:Date:____/____/________:Half now, half on completion:2"));
    QCOMPARE(fGetInvoiceNumber(), 703);
    QCOMPARE(TTestDataFolder::scalar(QStringLiteral("SELECT COUNT(*) FROM tblReport")), QStringLiteral("0"));
    for (int i = 0; i < 3; ++i) {
        const TReportPage& page = mOutputs.printed.at(i).pages.first();
        // Each form is printed with its own number: Invoice 700, 701 and 702.
        QCOMPARE(page.fText(QStringLiteral("rvtxtInvName")), QStringLiteral("Invoice %1").arg(700 + i));
        QCOMPARE(page.fText(QStringLiteral("rvtxtCustPmtTerms")),
                 QStringLiteral("Half now, half on completion"));
        // Line breaks in the printed foot note become spaces before it is compared with the
        // configured text.
        QCOMPARE(page.fText(QStringLiteral("rvtxtInvFootNotes")).replace(QLatin1Char('\n'), QLatin1Char(' ')),
                 gCmpnyInvData.gFootNotes[2]);
        // A blank form prints no description lines.
        QVERIFY(page.fFindAll(QStringLiteral("rvtxtDescription")).isEmpty());
        QVERIFY(!page.fFind(QStringLiteral("rvtxtAcceptanceInfo"))); // no signature block in Standard
    }
    // Measured on paper: the date line where a document's date stands, the terms in their box.
    const QString pdf = folder.root() + QStringLiteral("/blank.pdf");
    pWriteReportPdf(mOutputs.printed.first(), pdf, {});
    pSaveForLooking(mOutputs.printed.first(), QStringLiteral("blank-invoice"));
    const QList<TrecPdfWord> words = fPdfWords(pdf);
    const TrecPdfWord date = fPdfWord(words, QStringLiteral("Date:____/____/________"));
    // An empty text means the date line was not found among the PDF's words.
    QVERIFY(!date.text.isEmpty());
    // Positions are in the units fPdfWords reports. The date line must end at 8.2 or less, with
    // 0.01 of slack, and the terms word "Half" must start at 4.8 or more, below 1.7.
    QVERIFY(date.right <= 8.2 + 0.01);
    const TrecPdfWord half = fPdfWord(words, QStringLiteral("Half"));
    QVERIFY(half.left >= 4.8 && half.top > 1.7);
}

// The signature check box appears only in Pro; where it is shown and ticked, the form prints the
// acceptance block.
void TestSavedDocuments::blankFormsOfEachEdition_data() {
    QTest::addColumn<int>("edition");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("signature");
    QTest::newRow("Pro, a credit with the signature block") << 3 << kCredit << true;
    QTest::newRow("Standard, an estimate") << 2 << kEstimate << false;
}

void TestSavedDocuments::blankFormsOfEachEdition() {
    pSetEditionForTest(FETCH(int, edition));
    TTestDataFolder folder;
    const QString kind = FETCH(QString, kind);
    const bool signature = FETCH(bool, signature);
    // kind and signature are captured by value; the test's locals are only read, never changed,
    // from inside the dialog.
    QTimer::singleShot(0, [kind, signature] {
        QWidget* w = QApplication::activeModalWidget();
        auto* kinds = control<QComboBox>(w, "cmbInvoiceType");
        kinds->setCurrentIndex(kinds->findText(kind));
        auto* box = control<QCheckBox>(w, "ckbxAddSignatureLine");
        QCOMPARE(box->isVisible(), signature);
        if (signature)
            box->setChecked(true);
        auto* count = control<QSpinBox>(w, "SpinEditNumOfManualInvToPrint");
        // 30 is clamped to the maximum of 25; the count is set back to 1 so that one form is
        // printed.
        count->setValue(30);
        QCOMPARE(count->value(), 25); // not above 25
        count->setValue(1);
        w->findChild<QAction*>(QStringLiteral("tlbarbtnPrint"))->trigger();
        w->close();
    });
    pShowManualInvoice();
    QCOMPARE(mOutputs.printed.size(), 1);
    QCOMPARE(bool(mOutputs.printed.first().pages.first().fFind(QStringLiteral("rvtxtAcceptanceInfo"))),
             signature);
    // A blank credit is stored, but its date is no date: nothing goes to the tax ledger.
    QCOMPARE(TTestDataFolder::scalar(QStringLiteral("SELECT strInvName FROM tblInvHeader")), kind);
    QCOMPARE(TTestDataFolder::scalar(QStringLiteral("SELECT COUNT(*) FROM tblReport")), QStringLiteral("0"));
}

// Every kind in Standard, edition 2, plus Change Order, which only Pro, edition 3, has.
void TestSavedDocuments::blankFormsOpenWholeAndCanBeDeleted_data() {
    QTest::addColumn<int>("edition");
    QTest::addColumn<QString>("kind");
    for (const QString& kind : {kEstimate, kWorkOrder, kInvoice, kCredit, kPastDue})
        QTest::newRow(qPrintable(kind)) << 2 << kind;
    QTest::newRow("Change Order") << 3 << kChangeOrder;
}

// A blank form of each kind must open in the editor with everything it was stored with, must store
// nothing when closed unchanged, and must be deletable.
void TestSavedDocuments::blankFormsOpenWholeAndCanBeDeleted() {
    QFETCH(QString, kind);
    pSetEditionForTest(TEdition(FETCH(int, edition)));
    TTestDataFolder folder;
    // Stored as the blank-forms window stores a form: number, kind, terms and foot note, no date yet.
    gNewDocument = true;
    pLoadInvoice();
    gBlankInvoiceMode = true;
    gInvHeader.strInvName = kind;
    gInvHeader.strInvDate = kBlankFormDate;
    gInvHeader.strCustPymntTerms = QStringLiteral("Half now, half on completion");
    gInvHeader.intInvFootNotes = 2;
    pSaveInvoice();
    gBlankInvoiceMode = false;
    // The number is read after pSaveInvoice, which fills it in.
    const QString number = QString::number(gInvHeader.intInvNumber);
    // The snapshot taken right after saving; opening and closing the editor must leave it
    // unchanged.
    const QString ledger = TTestDataFolder::dumpDatabase();

    TfrmInvoiceMaintenance w;
    w.show();
    chooseType(&w, mtViewAll);
    bool whole = false;
    // Runs inside the editor's modal loop. It checks the title, terms, foot note and the empty
    // date, the required-date prompt and the disabled save, then closes the editor.
    QTimer::singleShot(0, [&] {
        auto* editor = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        QVERIFY2(editor, "the editor did not open");
        QCOMPARE(editor->windowTitle(), kind + QLatin1Char(' ') + number);
        QCOMPARE(control<QComboBox>(editor, "cmbPaymentTerms")->currentText(),
                 QStringLiteral("Half now, half on completion"));
        QCOMPARE(control<QComboBox>(editor, "cmbFootNotes")->currentIndex(), 2);
        auto* date = control<QDateEdit>(editor, "dateTimePickerInvoice");
        QCOMPARE(date->text(), QStringLiteral("Choose a date"));
        QVERIFY(control<QLabel>(editor, "lblRequiredDataLine")
                    ->text()
                    .contains(QStringLiteral("* Select a Date")));
        QVERIFY(!editor->findChild<QAction*>(QStringLiteral("actSave"))->isEnabled());
        whole = true;
        editor->close();
    });
    clickRow(&w, number);
    QVERIFY(whole);
    // No message box appeared while opening or closing.
    QVERIFY(MessageBoxSeam::shown().isEmpty());        // no error on the way, no question on closing
    QCOMPARE(TTestDataFolder::dumpDatabase(), ledger); // opening and closing stored nothing

    // The delete type asks once with the kind and number, and Yes removes the only header row.
    chooseType(&w, mtDelete);
    MessageBoxSeam::queueAnswer(QMessageBox::Yes);
    clickRow(&w, number);
    QCOMPARE(MessageBoxSeam::shown(),
             QStringList{QStringLiteral("Question: Delete %1 %2?").arg(kind, number)});
    QCOMPARE(TTestDataFolder::scalar(QStringLiteral("SELECT COUNT(*) FROM tblInvHeader")),
             QStringLiteral("0"));
    QCOMPARE(TTestDataFolder::scalar(QStringLiteral("SELECT COUNT(*) FROM tblReport")), QStringLiteral("0"));
}

// The moc output is included at the end of the file because the Q_OBJECT test class is declared in
// this source file.
PAINTER_TEST_MAIN(TestSavedDocuments)
#include "tst_saved_documents.moc"
