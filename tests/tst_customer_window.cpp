// The customer window driven as a user would: searching in every mode, adding, editing, cancelling,
// deleting, choosing a customer for the current document, and the Basic edition's dialog.
#include "TestSupport.h"
#include "unitAppInfo.h"
#include "unitCustomerData.h"
#include "unitGuiApplication.h"
#include "unitModPrintData.h"
#include "unitRecords.h"
#include "unitSQLite.h"
#include "unitShowForms.h"
#include "unitShowMessageBox.h"
#include "unitShowfrmSaving.h"
#include "unitVariables.h"
#include "unitfrmCustomer.h"
#include "unitfrmMain.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

namespace {
QTreeWidget* customerList(const QWidget* window) {
    // The list every helper below reads rows from.
    return control<QTreeWidget>(window, "lstvCustomers");
}

// The "Customer Name" column of every listed row, in list order.
QStringList listedNames(const QWidget* window) {
    QStringList names;
    const QTreeWidget* list = customerList(window);
    // Column 2 is "Customer Name" (0 is the hidden ID, 1 the company).
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        names << list->topLevelItem(i)->text(2);
    return names;
}

void clickCustomer(const QWidget* window, int customerId) {
    QTreeWidget* list = customerList(window);
    // Rows are matched on the hidden ID column; the click goes to column 1 because a hidden column
    // has no visible rectangle, and scrollTo brings the row on screen first.
    for (int row = 0; row < list->topLevelItemCount(); ++row) {
        if (list->topLevelItem(row)->text(0) != QString::number(customerId))
            continue;
        const QModelIndex index = list->model()->index(row, 1);
        list->scrollTo(index);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
        return;
    }
    // qFatal stops the whole test run, for example when a search mode has filtered the customer
    // out of the list.
    qFatal("customer %d is not listed", customerId);
}

bool onEditPage(const QWidget* window) {
    // The stacked widget shows either the list page or tbsheetEditArea.
    return control<QStackedWidget>(window, "pgctrlCustomer")->currentWidget()->objectName() ==
           QLatin1String("tbsheetEditArea");
}

QString groupTitle(const QWidget* window) {
    return control<QGroupBox>(window, "gbxCustomer")->title();
}

void chooseSearchMode(const QWidget* window, int mode) {
    // Sets the index directly, so the window reacts to its change signal without the drop-down
    // being opened.
    control<QComboBox>(window, "cmboCustSearch")->setCurrentIndex(mode);
}

// Replaces a field's text by typing, as a user would.
void retype(QLineEdit* field, const QString& text) {
    // selectAll followed by Backspace empties the field by keystrokes, so retype(field, "") leaves
    // it empty and the window sees each edit as typed.
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    typeText(field, text);
}

TrecCustomer customer(const QString& first, const QString& last, const QString& company) {
    // Every field not set here keeps TrecCustomer's default.
    TrecCustomer c;
    c.strCustFirstName = first;
    c.strCustLastName = last;
    c.strCustCompany = company;
    return c;
}

// Customers 4 to 10, whose names hold what a LIKE pattern or ASCII-only case folding would get wrong.
void addSearchCustomers() {
    // Saved after the three customers of the data folder, they get IDs 4 to 10 in this order;
    // searchModes_data relies on Ed Ten being 10, and Pat and Jane are the only tax-exempt
    // customers.
    TrecCustomer zoe =
        customer(QStringLiteral("Zoë"), QStringLiteral("Ñúñez"), QStringLiteral("100% Paint_Co"));
    zoe.strCustCity = QStringLiteral("Köln");
    fSaveCustomer(zoe);
    TrecCustomer pat =
        customer(QStringLiteral("Pat"), QStringLiteral("O'Brien"), QStringLiteral("1000 Colors"));
    pat.strCustTaxExmpt = true;
    fSaveCustomer(pat);
    fSaveCustomer(customer(QStringLiteral("Al"), QStringLiteral("Quote"), QStringLiteral("12\" Rollers")));
    // "a_b" against "axb": a LIKE pattern "a_%" would match both, a literal prefix only the first.
    fSaveCustomer(customer(QStringLiteral("Bea"), QStringLiteral("Under"), QStringLiteral("a_b Corp")));
    fSaveCustomer(customer(QStringLiteral("Cy"), QStringLiteral("Other"), QStringLiteral("axb Corp")));
    fSaveCustomer(customer(QStringLiteral("Di"), QStringLiteral("Back"), QStringLiteral("C:\\Paint")));
    fSaveCustomer(customer(QStringLiteral("Ed"), QStringLiteral("Ten"), QStringLiteral("Tenth")));
}

// Runs check on the next modal window once it is up.
void onNextModal(std::function<void(QWidget*)> check) {
    // The check is posted with a zero timer so it runs inside the modal loop of the call that
    // follows, once that window is the active modal widget.
    QTimer::singleShot(0, [check] {
        QWidget* modal = QApplication::activeModalWidget();
        QVERIFY(modal);
        check(modal);
    });
}

// The customer fields of the current document, in a fixed order.
QStringList documentCustomer() {
    // The order matches the document lists in chooseForDocument_data and basicEditionDialog_data;
    // the discount is compared as decimal text and the tax-exempt flag as "exempt" or "taxed".
    const TrecInvHeader& h = gInvHeader;
    return {h.strCustCmpnyName,
            h.strCustFullName,
            h.strCustAddress,
            h.strCustCtyStZp,
            h.strCustMainPhone,
            h.strCustExtraPhone1,
            h.strCustExtraPhone2,
            h.strCustPymntTerms,
            QString::number(h.intCustDiscountPercent),
            h.strCustNotes,
            h.strCustTaxExempt ? QStringLiteral("exempt") : QStringLiteral("taxed"),
            h.strCustTaxExemptNum};
}
} // namespace

class TestCustomerWindow : public QObject {
    Q_OBJECT
private slots:
    // Printouts and progress captions are collected instead of shown.
    void initTestCase() { mOutputs.install(); }
    void init() { mOutputs.reset(); }
    // Undoes what single tests change: the edition, the saving-form handlers, and the editor-open
    // flag that chooseForDocument and basicEditionDialog set.
    void cleanup() {
        pCheckNoAnswersLeft();
        pResetTestEdition();
        pSetSavingFormHandlers({}, {});
        gDocumentEditorOpen = false;
    }

    void openingShowsTheListAndTheEditionsFields_data();
    void openingShowsTheListAndTheEditionsFields();
    void searchModes_data();
    void searchModes();
    void listNarrowsWithEveryKeystroke();
    void addNewCustomer();
    void editingShowsTheCustomer();
    void deleteCustomer_data();
    void deleteCustomer();
    void hiddenFieldsKeptOnResave_data();
    void hiddenFieldsKeptOnResave();
    void chooseForDocument_data();
    void chooseForDocument();
    void printsTheCustomersTheListShows();
    void launchedFromMainWindow();
    void basicEditionDialog_data();
    void basicEditionDialog();

private:
    TWindowOutputs mOutputs;
    // These members alias lists held by mOutputs, so they show whatever it has collected.
    QStringList& mProgress = mOutputs.progress;
    QList<TReportPages>& mPrinted = mOutputs.printed;
    QStringList& mPreviews = mOutputs.previews;
};

void TestCustomerWindow::openingShowsTheListAndTheEditionsFields_data() {
    // Edition 2 is Standard and 3 is Pro; basicEditionDialog uses 1.
    QTest::addColumn<int>("edition");
    QTest::addColumn<bool>("emptyTable");
    QTest::newRow("Standard") << 2 << false;
    QTest::newRow("Pro") << 3 << false;
    QTest::newRow("Pro, no customers") << 3 << true;
}

void TestCustomerWindow::openingShowsTheListAndTheEditionsFields() {
    QFETCH(int, edition);
    QFETCH(bool, emptyTable);
    pSetEditionForTest(edition);
    TTestDataFolder folder;
    // Every customer is deleted before the window opens, so it shows an empty list.
    if (emptyTable)
        TTestDataFolder::exec(QStringLiteral("DELETE FROM tblCustomers"));
    TfrmCustomer w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));

    QCOMPARE(w.windowTitle(), QStringLiteral("Customer Maintenance"));
    QCOMPARE(groupTitle(&w), QStringLiteral("Customer Information Work Area"));
    QVERIFY(!onEditPage(&w));
    auto* modes = control<QComboBox>(&w, "cmboCustSearch");
    QStringList modeCaptions;
    for (int i = 0; i < modes->count(); ++i)
        modeCaptions << modes->itemText(i);
    QCOMPARE(modeCaptions,
             QStringList({"All Customers", "Company Name", "Last Name", "First Name", "Phone Number", "City",
                          "State", "Zip Code", "Customer ID Number", "Tax Exempt"}));
    QCOMPARE(modes->currentIndex(), 0);
    QCOMPARE(modes->maxVisibleItems(), 14);
    QVERIFY(!control<QLineEdit>(&w, "txtCustSearch")->isEnabled());

    QTreeWidget* list = customerList(&w);
    QStringList headers;
    for (int i = 0; i < list->columnCount(); ++i)
        headers << list->headerItem()->text(i);
    QCOMPARE(headers, QStringList({"Cust ID", "Company", "Customer Name", "Address", "City, State Zip",
                                   "Phone Number"}));
    // The ID column stays hidden but holds the number clickCustomer matches on.
    QVERIFY(list->isColumnHidden(0));
    // Design widths by column; the loop starts at 1 because column 0 is hidden.
    const int designed[] = {0, 150, 140, 150, 150, 120};
    for (int column = 1; column < list->columnCount(); ++column) {
        QVERIFY(list->columnWidth(column) >= designed[column]);
        // Each visible column must also be wider than every row's text; for example "220-444-9874
        // ext 1234" must fit in Phone Number, which is at least 120 wide.
        for (int row = 0; row < list->topLevelItemCount(); ++row)
            QVERIFY2(list->fontMetrics().horizontalAdvance(list->topLevelItem(row)->text(column)) <
                         list->columnWidth(column),
                     qPrintable(list->topLevelItem(row)->text(column)));
    }
    if (emptyTable) {
        QCOMPARE(list->topLevelItemCount(), 0);
    } else {
        QCOMPARE(listedNames(&w), QStringList({"Joe Blow", "John Doe", "Jane Doe"}));
        const QTreeWidgetItem* jane = list->topLevelItem(2);
        QStringList janeRow;
        for (int i = 0; i < list->columnCount(); ++i)
            janeRow << jane->text(i);
        // The list joins city, state and zip as "City, State Zip", with a comma after the city.
        QCOMPARE(janeRow, QStringList({"3", "Janes Place", "Jane Doe", "55555 Street Place",
                                       "Jane City, Jane State 88888", "220-444-9874 ext 1234"}));
    }

    QVERIFY(button(&w, "actNewCustomer")->isEnabled());
    for (const char* disabled : {"actSave", "actCancel", "actDelete"})
        QVERIFY2(!button(&w, disabled)->isEnabled(), disabled);
    // Print needs at least one listed customer; Print Preview shows only in Pro, and its action is
    // disabled whenever it is hidden.
    QCOMPARE(button(&w, "actPrint")->isEnabled(), !emptyTable);
    QCOMPARE(button(&w, "actPrintPreview")->isVisible(), edition == 3);
    QCOMPARE(control<QAction>(&w, "actPrintPreview")->isEnabled(),
             !emptyTable && edition == 3); // hidden is disabled
    const std::pair<const char*, const char*> actions[] = {
        {"actClose", "Close"},
        {"actNewCustomer", "Add a new Customer"},
        {"actSave", "Save changes to current Customer"},
        {"actCancel", "Cancel and return to main Customer list"},
        {"actDelete", "Delete current Customer"},
        {"actPrintPreview", "Print Preview customer list"},
        {"actPrint", "Print customer list"},
        {"actHelp", "Open Help"},
    };
    for (const auto& [name, hint] : actions)
        QCOMPARE(control<QAction>(&w, name)->toolTip(), QString::fromUtf8(hint));

    auto* terms = control<QComboBox>(&w, "cmbPaymentTerms");
    QStringList choices;
    for (int i = 0; i < terms->count(); ++i)
        choices << terms->itemText(i);
    QCOMPARE(choices, QStringList({"Due on day of completion", "Due on the 10th", "Due on the 20th",
                                   "Net Due on the 20th"}));

    click(&w, "actNewCustomer");
    QVERIFY(onEditPage(&w));
    // A new customer starts with no payment terms chosen.
    QCOMPARE(terms->currentText(), QString());
    const std::pair<const char*, const char*> hints[] = {
        {"txtCustId", "Computer generated number – Cannot be changed"},
        {"txtCustFrstName", "Enter Customer First Name"},
        {"txtCustLstName", "Enter Customer Last Name"},
        {"txtCustCmpnyName", "Enter Customers Company Name"},
        {"txtCustAddress", "Enter Customer Address"},
        {"txtCustCity", "Enter Customer City"},
        {"txtCustState", "Enter Customer State"},
        {"txtCustZipCode", "Enter Customer Zip Code"},
        {"txtCustMainPhone", "Enter Customer Main Phone Number"},
        {"txtCustExtraPhone1", "Enter Customer Extra Phone Number"},
        {"txtCustExtraPhone2", "Enter Customer Extra Phone Number"},
        {"txtCustExtraPhone1Name", "Enter Customer Extra Phone Name"},
        {"txtCustExtraPhone2Name", "Enter Customer Extra Phone Name"},
        {"txtCustTaxExemptNumber", "Enter Customer Tax Exempt Number"},
        {"txtCustNotes", "Enter Notes about this Customer"},
        {"SpinEditCustDiscount", "Enter Customer Discount Percent"},
        {"cmbPaymentTerms", "Select oe Enter Payment Terms for this Customer"},
        {"ckbxTaxExempt", "Check if Customer is Tax Exempt"},
        {"txtCustSearch", "Enter Customer information to search by"},
        {"cmboCustSearch", "Search Customer list by"},
        {"lstvCustomers", "Select Customer to edit"},
    };
    for (const auto& [name, hint] : hints)
        QCOMPARE(control<QWidget>(&w, name)->toolTip(), QString::fromUtf8(hint));

    // Every input is announced by its label.
    for (QWidget* input : w.findChildren<QWidget*>()) {
        // Only the window's own inputs count; the line edit inside a combo box and the editor
        // inside a spin box have other names and are skipped by the prefix test.
        if (!qobject_cast<QLineEdit*>(input) && !qobject_cast<QComboBox*>(input) &&
            !qobject_cast<QAbstractSpinBox*>(input) && !qobject_cast<QPlainTextEdit*>(input))
            continue;
        if (!input->objectName().startsWith(QLatin1String("txt")) &&
            !input->objectName().startsWith(QLatin1String("cmb")) &&
            !input->objectName().startsWith(QLatin1String("Spin")))
            continue; // the parts inside a combo or spin box
        // An input counts as labelled by its accessible name or by a label whose buddy it is.
        bool labelled = !input->accessibleName().isEmpty();
        for (const QLabel* label : w.findChildren<QLabel*>())
            labelled = labelled || label->buddy() == input;
        QVERIFY2(labelled, qPrintable(input->objectName()));
    }

    // Typing stops at each field's limit.
    const std::pair<const char*, int> limits[] = {
        {"txtCustCmpnyName", 35},
        {"txtCustFrstName", 20},
        {"txtCustLstName", 20},
        {"txtCustAddress", 40},
        {"txtCustCity", 25},
        {"txtCustState", 25},
        {"txtCustZipCode", 16},
        {"txtCustMainPhone", 25},
        {"txtCustExtraPhone1", 25},
        {"txtCustExtraPhone2", 25},
        {"txtCustExtraPhone1Name", 12},
        {"txtCustExtraPhone2Name", 12},
        {"txtCustTaxExemptNumber", 20},
    };
    // Each field gets 5 more characters than it takes; for example 40 typed into the company name
    // leaves 35.
    for (const auto& [name, limit] : limits) {
        auto* field = control<QLineEdit>(&w, name);
        typeText(field, QString(limit + 5, QLatin1Char('x')));
        QCOMPARE(field->text().size(), limit);
    }
    // The editable payment-terms box takes 25 of 30, and the notes 250 of 260.
    typeText(terms->lineEdit(), QString(30, QLatin1Char('t')));
    QCOMPARE(terms->currentText().size(), 25);
    auto* notes = control<QPlainTextEdit>(&w, "txtCustNotes");
    typeText(notes, QString(260, QLatin1Char('n')));
    QCOMPARE(notes->toPlainText().size(), 250);
    auto* discount = control<QSpinBox>(&w, "SpinEditCustDiscount");
    QCOMPARE(discount->maximum(), 100);
    typeText(discount, QStringLiteral("7"));
    // Typing "7" leaves the discount at 0: the spin box changes by steps, not by typed digits.
    QCOMPARE(discount->value(), 0); // stepped, never typed

    // The Standard edition hides discount and extra phones; tax exempt and payment terms move up
    // into the rows they leave free.
    const bool pro = edition == 3;
    for (const char* name : {"SpinEditCustDiscount", "lblCustomerDiscount", "txtCustExtraPhone1",
                             "txtCustExtraPhone2", "txtCustExtraPhone1Name", "txtCustExtraPhone2Name"})
        QCOMPARE(control<QWidget>(&w, name)->isVisible(), pro);
    // In Standard the tax-exempt number moves up into the ID row; in Pro it sits in the last-name
    // row.
    const int taxNumberTop = control<QWidget>(&w, "txtCustTaxExemptNumber")->y();
    QCOMPARE(taxNumberTop, control<QWidget>(&w, pro ? "txtCustLstName" : "txtCustId")->y());
    QVERIFY(control<QWidget>(&w, "cmbPaymentTerms")->y() > taxNumberTop);
}

void TestCustomerWindow::searchModes_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("found");
    const QStringList everyone{"Joe Blow", "John Doe",  "Jane Doe", "Zoë Ñúñez", "Pat O'Brien",
                               "Al Quote", "Bea Under", "Cy Other", "Di Back",   "Ed Ten"};
    // Searches run on the customers of the data folder plus those of addSearchCustomers, listed in
    // ID order.
    QTest::newRow("all customers") << int(csAllCustomers) << "" << everyone;
    QTest::newRow("company, nothing typed lists everyone") << int(csCompanyName) << "" << everyone;
    QTest::newRow("company, lower case") << int(csCompanyName) << "jo" << QStringList{"Joe Blow"};
    QTest::newRow("company, upper case") << int(csCompanyName) << "JO" << QStringList{"Joe Blow"};
    // "%" and "_" are matched as typed, so "100%" finds only the company "100% Paint_Co" and "a_"
    // finds "a_b Corp" but not "axb Corp".
    QTest::newRow("company, percent sign as typed")
        << int(csCompanyName) << "100%" << QStringList{"Zoë Ñúñez"};
    QTest::newRow("company, underscore as typed") << int(csCompanyName) << "a_" << QStringList{"Bea Under"};
    QTest::newRow("company, double quote") << int(csCompanyName) << "12\"" << QStringList{"Al Quote"};
    QTest::newRow("company, backslash") << int(csCompanyName) << "c:\\" << QStringList{"Di Back"};
    QTest::newRow("last name") << int(csLastName) << "doe" << QStringList{"John Doe", "Jane Doe"};
    QTest::newRow("last name, apostrophe") << int(csLastName) << "o'b" << QStringList{"Pat O'Brien"};
    // Folding case beyond ASCII makes "ñÚ" match "Ñúñez" and "ZOË" match "Zoë".
    QTest::newRow("last name, accented letters") << int(csLastName) << "ñÚ" << QStringList{"Zoë Ñúñez"};
    QTest::newRow("first name, accented capitals") << int(csFirstName) << "ZOË" << QStringList{"Zoë Ñúñez"};
    QTest::newRow("phone number") << int(csPhoneNumber) << "220-" << QStringList{"Jane Doe"};
    QTest::newRow("city") << int(csCity) << "KÖ" << QStringList{"Zoë Ñúñez"};
    QTest::newRow("state") << int(csState) << "john" << QStringList{"John Doe"};
    QTest::newRow("zip code") << int(csZipCode) << "8888" << QStringList{"John Doe", "Jane Doe"};
    // The ID is matched as a prefix of its text, so "1" finds customers 1 and 10.
    QTest::newRow("customer id 1 finds 1 and 10")
        << int(csCustomerId) << "1" << QStringList{"Joe Blow", "Ed Ten"};
    QTest::newRow("tax exempt") << int(csTaxExempt) << "" << QStringList{"Jane Doe", "Pat O'Brien"};
}

void TestCustomerWindow::searchModes() {
    QFETCH(int, mode);
    QFETCH(QString, typed);
    TTestDataFolder folder;
    addSearchCustomers();
    TfrmCustomer w;
    w.show();
    chooseSearchMode(&w, mode);
    auto* search = control<QLineEdit>(&w, "txtCustSearch");
    // Only prefix modes enable the search box and give it focus; in the other modes the keys typed
    // go nowhere, so the text stays empty.
    QCOMPARE(search->isEnabled(), fIsPrefixSearch(mode));
    if (fIsPrefixSearch(mode))
        QCOMPARE(w.focusWidget(), search);
    typeText(search, typed);
    QCOMPARE(search->text(), fIsPrefixSearch(mode) ? typed : QString());
    QCOMPARE(listedNames(&w), FETCH(QStringList, found));
}

void TestCustomerWindow::listNarrowsWithEveryKeystroke() {
    TTestDataFolder folder;
    TfrmCustomer w;
    w.show();
    chooseSearchMode(&w, csFirstName);
    auto* search = control<QLineEdit>(&w, "txtCustSearch");
    // "J" lists all three of the data folder's customers, "Jo" drops Jane, "Joh" leaves John, and
    // Backspace widens the list back to two.
    QTest::keyClick(search, Qt::Key_J, Qt::ShiftModifier);
    QCOMPARE(listedNames(&w), QStringList({"Joe Blow", "John Doe", "Jane Doe"}));
    QTest::keyClick(search, Qt::Key_O);
    QCOMPARE(listedNames(&w), QStringList({"Joe Blow", "John Doe"}));
    QTest::keyClick(search, Qt::Key_H);
    QCOMPARE(listedNames(&w), QStringList({"John Doe"}));
    QTest::keyClick(search, Qt::Key_Backspace);
    QCOMPARE(listedNames(&w), QStringList({"Joe Blow", "John Doe"}));
    // Changing the mode starts the search text afresh.
    chooseSearchMode(&w, csCity);
    QCOMPARE(search->text(), QString());
    QCOMPARE(listedNames(&w).size(), 3);
    // Tax Exempt needs no text, so the box is disabled and focus moves to the list, which shows
    // only Jane.
    chooseSearchMode(&w, csTaxExempt);
    QVERIFY(!search->isEnabled());
    QCOMPARE(listedNames(&w), QStringList({"Jane Doe"}));
    QCOMPARE(w.focusWidget(), customerList(&w));
}

void TestCustomerWindow::addNewCustomer() {
    pSetEditionForTest(3);
    TTestDataFolder folder;
    mProgress.clear(); // the first-run database was built behind its own progress window
    TfrmCustomer w;
    w.show();
    chooseSearchMode(&w, csLastName);
    // Typed before New so the test can show the search is reset after saving.
    typeText(control<QLineEdit>(&w, "txtCustSearch"), QStringLiteral("Bl"));

    click(&w, "actNewCustomer");
    QVERIFY(onEditPage(&w));
    QCOMPARE(groupTitle(&w), QStringLiteral("New Customer Information"));
    QCOMPARE(w.focusWidget(), control<QWidget>(&w, "txtCustCmpnyName"));
    QVERIFY(button(&w, "actCancel")->isEnabled());
    for (const char* disabled : {"actNewCustomer", "actDelete", "actSave", "actPrint"})
        QVERIFY2(!button(&w, disabled)->isEnabled(), disabled);
    QVERIFY(!control<QComboBox>(&w, "cmboCustSearch")->isEnabled());
    QVERIFY(!control<QLineEdit>(&w, "txtCustSearch")->isEnabled());
    QVERIFY(control<QLineEdit>(&w, "txtCustId")->text().isEmpty());

    // A customer needs a company, a first or a last name; nothing else is checked.
    auto* company = control<QLineEdit>(&w, "txtCustCmpnyName");
    typeText(company, QStringLiteral("Ace \"Best\" Painting"));
    QVERIFY(button(&w, "actSave")->isEnabled());
    retype(company, QString());
    QVERIFY(!button(&w, "actSave")->isEnabled());
    typeText(control<QLineEdit>(&w, "txtCustCity"), QStringLiteral("Zoë's Town"));
    QVERIFY(!button(&w, "actSave")->isEnabled());
    typeText(control<QLineEdit>(&w, "txtCustLstName"), QStringLiteral("Smith"));
    QVERIFY(button(&w, "actSave")->isEnabled());
    // Two steps up set the discount to 2.
    QTest::keyClick(control<QSpinBox>(&w, "SpinEditCustDiscount"), Qt::Key_Up);
    QTest::keyClick(control<QSpinBox>(&w, "SpinEditCustDiscount"), Qt::Key_Up);
    QTest::mouseClick(control<QCheckBox>(&w, "ckbxTaxExempt"), Qt::LeftButton);
    auto* terms = control<QComboBox>(&w, "cmbPaymentTerms");
    terms->setCurrentIndex(1); // picked from the drop-down list
    click(&w, "actSave");

    QCOMPARE(mProgress, QStringList{"Saving Customer Information..."});
    QVERIFY(MessageBoxSeam::shown().isEmpty());
    QVERIFY(!onEditPage(&w));
    // After the save the search is back to All Customers with empty text, so every customer is
    // listed again, "Bl" or not.
    QCOMPARE(control<QComboBox>(&w, "cmboCustSearch")->currentIndex(), 0);
    QCOMPARE(control<QLineEdit>(&w, "txtCustSearch")->text(), QString());
    // The list shows first and last name joined by a space, so an empty first name gives " Smith".
    QCOMPARE(listedNames(&w), QStringList({"Joe Blow", "John Doe", "Jane Doe", " Smith"}));
    // quote() shows each stored value: empty texts as '', the apostrophe of "Zoë's Town" doubled,
    // the discount 2, the checked tax-exempt box as -1 and the terms picked from the list; the new
    // customer gets ID 4 after the three already there.
    QCOMPARE(TTestDataFolder::scalar(QStringLiteral(
                 "SELECT quote(strCustFirstName)||quote(strCustLastName)||quote(strCustCompany)||"
                 "quote(strCustAddress)||quote(strCustCity)||quote(strCustExtraPhone1Name)||quote("
                 "intCustDiscount)||"
                 "quote(strCustTaxExmpt)||quote(strCustPmtTerms)||quote(strCustNotes) FROM tblCustomers "
                 "WHERE intCustomerID = 4")),
             QStringLiteral("'''Smith''''''Zoë''s Town'''2'-1''Due on the 10th'''"));
}

void TestCustomerWindow::editingShowsTheCustomer() {
    TTestDataFolder folder;
    mProgress.clear(); // the first-run database was built behind its own progress window
    TfrmCustomer w;
    w.show();

    // Leaving a customer that was only looked at asks nothing.
    clickCustomer(&w, 1);
    click(&w, "actCancel");
    QVERIFY(MessageBoxSeam::shown().isEmpty());
    QVERIFY(!onEditPage(&w));

    clickCustomer(&w, 3);
    QVERIFY(onEditPage(&w));
    QCOMPARE(groupTitle(&w), QStringLiteral("Edit Customer Information"));
    QCOMPARE(control<QLineEdit>(&w, "txtCustId")->text(), QStringLiteral("3"));
    QCOMPARE(control<QLineEdit>(&w, "txtCustCmpnyName")->text(), QStringLiteral("Janes Place"));
    QCOMPARE(control<QLineEdit>(&w, "txtCustTaxExemptNumber")->text(), QStringLiteral("1414141"));
    QVERIFY(control<QCheckBox>(&w, "ckbxTaxExempt")->isChecked());
    QCOMPARE(control<QComboBox>(&w, "cmbPaymentTerms")->currentText(), QStringLiteral("Due by the 15th"));
    QCOMPARE(control<QPlainTextEdit>(&w, "txtCustNotes")->toPlainText(), QStringLiteral("Fast Pay"));
    QCOMPARE(w.focusWidget(), control<QWidget>(&w, "txtCustCmpnyName"));
    // Save waits for a change; New and Print are off while a customer is being edited.
    QVERIFY(!button(&w, "actSave")->isEnabled());
    QVERIFY(!button(&w, "actNewCustomer")->isEnabled());
    QVERIFY(!button(&w, "actPrint")->isEnabled());
    QVERIFY(button(&w, "actCancel")->isEnabled() && button(&w, "actDelete")->isEnabled());

    // The Cancel and Close questions are those of every list window (tst_window_kit); saving through
    // them takes the progress window once.
    auto* city = control<QLineEdit>(&w, "txtCustCity");
    // The cursor goes to the end so " North" is added after the stored city.
    city->end(false);
    typeText(city, QStringLiteral(" North"));
    // Yes to the Cancel question saves before leaving, which shows the saving caption once.
    MessageBoxSeam::queueAnswer(QMessageBox::Yes);
    click(&w, "actCancel");
    QCOMPARE(mProgress, QStringList{"Saving Customer Information..."});
    QVERIFY(!onEditPage(&w));
}

void TestCustomerWindow::deleteCustomer_data() {
    QTest::addColumn<int>("answer");
    QTest::newRow("Yes deletes") << int(QMessageBox::Yes);
    QTest::newRow("No keeps") << int(QMessageBox::No);
    QTest::newRow("Cancel keeps") << int(QMessageBox::Cancel);
}

void TestCustomerWindow::deleteCustomer() {
    QFETCH(int, answer);
    TTestDataFolder folder;
    mProgress.clear(); // the first-run database was built behind its own progress window
    // A document made for Jane, and free pages that only a compaction gives back.
    TTestDataFolder::exec(
        QStringLiteral("INSERT INTO tblInvHeader (strInvName, intInvNumber, strCustCmpnyName, "
                       "strCustFullName, strCustCtyStZp) "
                       "VALUES ('Invoice', 500, 'Janes Place', 'Jane Doe', 'Jane City Jane State 88888')"));
    // A table of 200000 bytes, created and dropped, leaves free pages behind.
    TTestDataFolder::exec(QStringLiteral("CREATE TABLE tblScratch AS SELECT zeroblob(200000) AS b"));
    TTestDataFolder::exec(QStringLiteral("DROP TABLE tblScratch"));
    QVERIFY(TTestDataFolder::scalar(QStringLiteral("PRAGMA freelist_count")).toInt() > 0);
    const QString documentsBefore = TTestDataFolder::scalar(
        QStringLiteral("SELECT group_concat(quote(strCustCmpnyName)||quote(strCustFullName)||"
                       "quote(strCustCtyStZp)) FROM tblInvHeader"));

    TfrmCustomer w;
    w.show();
    clickCustomer(&w, 3);
    // The queued answer goes to the delete question; only Yes deletes.
    MessageBoxSeam::queueAnswer(QMessageBox::StandardButton(answer));
    click(&w, "actDelete");

    QCOMPARE(MessageBoxSeam::shown(), QStringList{"Question: Delete this Customers from your list?"});
    const bool deleted = answer == QMessageBox::Yes;
    QCOMPARE(
        TTestDataFolder::scalar(QStringLiteral("SELECT count(*) FROM tblCustomers WHERE intCustomerID = 3")),
        deleted ? QStringLiteral("0") : QStringLiteral("1"));
    QCOMPARE(TTestDataFolder::scalar(QStringLiteral("SELECT count(*) FROM tblCustomers")),
             deleted ? QStringLiteral("2") : QStringLiteral("3"));
    // Free pages are gone only after a delete, so a Yes also compacts the database, while No and
    // Cancel leave the file as it was.
    QCOMPARE(TTestDataFolder::scalar(QStringLiteral("PRAGMA freelist_count")) == QLatin1String("0"), deleted);
    QCOMPARE(mProgress, deleted ? QStringList{"Deleting Customer Information..."} : QStringList{});
    // A kept customer stays on the edit page; a deleted one goes back to the list of the other
    // two.
    QCOMPARE(onEditPage(&w), !deleted);
    if (deleted)
        QCOMPARE(listedNames(&w), QStringList({"Joe Blow", "John Doe"}));
    QCOMPARE(TTestDataFolder::scalar(
                 QStringLiteral("SELECT group_concat(quote(strCustCmpnyName)||"
                                "quote(strCustFullName)||quote(strCustCtyStZp)) FROM tblInvHeader")),
             documentsBefore);
}

void TestCustomerWindow::hiddenFieldsKeptOnResave_data() {
    QTest::addColumn<int>("edition");
    QTest::addColumn<QString>("stored");
    // Jane's stored discount 5 and both extra phones survive a Standard save that hides them; in
    // Pro two steps up make the discount 7.
    QTest::newRow("Standard keeps what it hides") << 2 << "5|220-444-9875|2nd Line|220-444-9876|Fax";
    QTest::newRow("Pro edits the discount") << 3 << "7|220-444-9875|2nd Line|220-444-9876|Fax";
}

void TestCustomerWindow::hiddenFieldsKeptOnResave() {
    QFETCH(int, edition);
    pSetEditionForTest(edition);
    TTestDataFolder folder;
    // A stored text longer than its field, left untouched, is saved back whole.
    TTestDataFolder::exec(QStringLiteral(
        "UPDATE tblCustomers SET strCustAddress = '55555 Street Place, Building 7, Suite 1200 rear entrance' "
        "WHERE intCustomerID = 3"));
    TfrmCustomer w;
    w.show();
    clickCustomer(&w, 3);
    if (edition == 3) {
        QTest::keyClick(control<QSpinBox>(&w, "SpinEditCustDiscount"), Qt::Key_Up);
        QTest::keyClick(control<QSpinBox>(&w, "SpinEditCustDiscount"), Qt::Key_Up);
    }
    // Typing "5" is the change that enables Save; the stored phone "ext 1234" becomes "ext 12345".
    typeText(control<QLineEdit>(&w, "txtCustMainPhone"), QStringLiteral("5"));
    click(&w, "actSave");
    QCOMPARE(
        TTestDataFolder::scalar(QStringLiteral(
            "SELECT intCustDiscount||'|'||strCustExtraPhone1||'|'||strCustExtraPhone1Name||'|'||"
            "strCustExtraPhone2||'|'||strCustExtraPhone2Name FROM tblCustomers WHERE intCustomerID = 3")),
        FETCH(QString, stored));
    QCOMPARE(TTestDataFolder::scalar(
                 QStringLiteral("SELECT strCustAddress FROM tblCustomers WHERE intCustomerID = 3")),
             QStringLiteral("55555 Street Place, Building 7, Suite 1200 rear entrance"));
    QCOMPARE(TTestDataFolder::scalar(
                 QStringLiteral("SELECT strCustMainPhone FROM tblCustomers WHERE intCustomerID = 3")),
             QStringLiteral("220-444-9874 ext 12345"));
}

void TestCustomerWindow::chooseForDocument_data() {
    QTest::addColumn<int>("edition");
    // A document list below gives, in documentCustomer's order, what the current document must
    // hold afterwards.
    QTest::addColumn<int>("customerId"); // 0: closed without choosing; -1: added in the chooser, then chosen
    QTest::addColumn<QStringList>("document");
    // Standard brings no extra phones and a discount of 0 into the document, although Jane has a
    // discount of 5.
    QTest::newRow("Standard, Jane: no discount, no extra phones") << 2 << 3
                                                                  << QStringList{"Janes Place",
                                                                                 "Jane Doe",
                                                                                 "55555 Street Place",
                                                                                 "Jane City Jane State 88888",
                                                                                 "220-444-9874 ext 1234",
                                                                                 "",
                                                                                 "",
                                                                                 "Due by the 15th",
                                                                                 "0",
                                                                                 "Fast Pay",
                                                                                 "exempt",
                                                                                 "1414141"};
    // In Pro each extra phone is written as "name: number", for example "2nd Line: 220-444-9875".
    QTest::newRow("Pro, Jane: discount and named extra phones") << 3 << 3
                                                                << QStringList{"Janes Place",
                                                                               "Jane Doe",
                                                                               "55555 Street Place",
                                                                               "Jane City Jane State 88888",
                                                                               "220-444-9874 ext 1234",
                                                                               "2nd Line: 220-444-9875",
                                                                               "Fax: 220-444-9876",
                                                                               "Due by the 15th",
                                                                               "5",
                                                                               "Fast Pay",
                                                                               "exempt",
                                                                               "1414141"};
    // John's second extra phone is empty, so the document gets "" rather than a name with no
    // number.
    QTest::newRow("Pro, John: an empty extra phone stays empty") << 3 << 2
                                                                 << QStringList{"",
                                                                                "John Doe",
                                                                                "234 2nd Street",
                                                                                "John City John State 88888",
                                                                                "111-222-2323",
                                                                                "Cell: 111-222-4545",
                                                                                "",
                                                                                "",
                                                                                "10",
                                                                                "",
                                                                                "taxed",
                                                                                ""};
    // City, state and zip are joined by single spaces, so three empty parts give two spaces.
    QTest::newRow("Pro, company only")
        << 3 << -1 << QStringList{"Only Co", "", "", "  ", "", "", "", "", "0", "", "taxed", ""};
    // Without a choice, the document keeps every customer field it had.
    QTest::newRow("closed without choosing")
        << 3 << 0 << QStringList{"Old Co", "", "", "", "", "", "", "", "0", "", "taxed", ""};
}

void TestCustomerWindow::chooseForDocument() {
    QFETCH(int, edition);
    QFETCH(int, customerId);
    pSetEditionForTest(edition);
    TTestDataFolder folder;
    // These globals make pShowCustomer open the customer window as a chooser for the open
    // document.
    gDocumentEditorOpen = true;
    gCurrentWindowKind = wkDocument;
    gChangesMade = true;
    gInvHeader.strCustCmpnyName = QStringLiteral("Old Co");
    // Set so the test can show that choosing a customer replaces only the customer fields and
    // leaves the PO as it was.
    gInvHeader.strCustPONumber = QStringLiteral("PO-7");

    bool checked = false;
    onNextModal([&](QWidget* w) {
        QCOMPARE(w->objectName(), QStringLiteral("TfrmCustomer"));
        // The chooser never prints, unlike the window opened from the main menu.
        QVERIFY(!button(w, "actPrint")->isEnabled());
        QVERIFY(!control<QAction>(w, "actPrintPreview")->isEnabled());
        int id = customerId;
        // A customer saved here becomes number 4, and the window stays open so that it can be
        // chosen.
        if (id == -1) { // new customers can be added and then chosen
            click(w, "actNewCustomer");
            typeText(control<QLineEdit>(w, "txtCustCmpnyName"), QStringLiteral("Only Co"));
            click(w, "actSave");
            QVERIFY(w->isVisible());
            id = 4;
        }
        // Clicking a customer chooses it and closes the window; Close leaves without a choice.
        if (id > 0)
            clickCustomer(w, id);
        else
            click(w, "actClose");
        checked = true;
    });
    pShowCustomer();

    QVERIFY(checked);
    // pShowCustomer returns only after the chooser has closed.
    QVERIFY(!QApplication::activeModalWidget());
    // The changes flag is expected to be set only when a customer was chosen.
    QCOMPARE(gChangesMade, customerId != 0);
    QCOMPARE(gCurrentWindowKind, int(wkDocument));
    QCOMPARE(gInvHeader.strCustPONumber, QStringLiteral("PO-7"));
    QCOMPARE(documentCustomer(), FETCH(QStringList, document));
    QCOMPARE(MessageBoxSeam::shown(), QStringList{});
}

void TestCustomerWindow::printsTheCustomersTheListShows() {
    pSetEditionForTest(3);
    TTestDataFolder folder;
    TfrmCustomer w;
    w.show();
    // "doe" lists John and Jane, so both printouts must hold them and not Joe.
    chooseSearchMode(&w, csLastName);
    typeText(control<QLineEdit>(&w, "txtCustSearch"), QStringLiteral("doe"));
    click(&w, "actPrint");
    click(&w, "actPrintPreview");

    QCOMPARE(gCurrentWindowKind, int(wkCustomerList));
    QCOMPARE(mPreviews, QStringList{"Preview Customer List"});
    // Print and Print Preview each produce one printout; the preview also records its caption.
    QCOMPARE(mPrinted.size(), 2);
    for (const TReportPages& printout : std::as_const(mPrinted)) {
        QVERIFY(!printout.isEmpty());
        QStringList texts;
        for (const TReportPage& page : printout.pages) {
            QCOMPARE(page.report, QStringLiteral("ReportCustomerList"));
            for (const TPagePrimitive& primitive : page.primitives)
                texts << primitive.text;
        }
        const qsizetype john = texts.indexOf(QStringLiteral("John Doe"));
        QVERIFY(john >= 0);
        // Printed rows follow the list order: John, then Jane.
        QVERIFY(texts.indexOf(QStringLiteral("Jane Doe")) > john); // in list order
        QVERIFY(!texts.contains(QStringLiteral("Joe Blow")));
    }
}

void TestCustomerWindow::launchedFromMainWindow() {
    TTestDataFolder folder;
    TfrmMain main;
    main.show();
    QPointer<QWidget> opened;
    bool shown = false;
    // From the main window the customer window opens modal, with printing enabled.
    onNextModal([&](QWidget* w) {
        opened = w;
        shown = true;
        QCOMPARE(w->objectName(), QStringLiteral("TfrmCustomer"));
        QCOMPARE(gCurrentWindowKind, int(wkCustomerList));
        QVERIFY(w->isModal());
        QVERIFY(button(w, "actPrint")->isEnabled());
        // Escape closes the window; the null QPointer afterwards shows it was deleted, not just
        // hidden.
        QTest::keyClick(w, Qt::Key_Escape);
    });
    control<QAction>(&main, "actCustomerMaintenance")->trigger();
    QVERIFY(shown);
    QVERIFY(opened.isNull()); // freed when it closed
    QVERIFY(MessageBoxSeam::shown().isEmpty());
}

void TestCustomerWindow::basicEditionDialog_data() {
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QStringList>("document");
    // OK replaces every customer field with the dialog's: the full name is the first and last name
    // joined by a space ("Ann "), city, state and zip give "Springfield  ", and fields the dialog
    // does not show are cleared.
    QTest::newRow("OK") << true << QStringList{"", "Ann ", "1 Elm St", "Springfield  ", "555-0101", "", "",
                                               "", "0",    "",         "taxed",         ""};
    // Close leaves the document's customer fields exactly as they were set before the dialog.
    QTest::newRow("Close") << false << QStringList{"Old Co", "Old Name", "",  "",     "",       "Fax: 1",
                                                   "",       "Net 30",   "5", "note", "exempt", "99"};
}

void TestCustomerWindow::basicEditionDialog() {
    QFETCH(bool, ok);
    // Edition 1 opens the Basic dialog instead of the customer list.
    pSetEditionForTest(1);
    TTestDataFolder folder;
    gDocumentEditorOpen = true;
    gInvHeader.strCustCmpnyName = QStringLiteral("Old Co");
    gInvHeader.strCustFullName = QStringLiteral("Old Name");
    gInvHeader.strCustExtraPhone1 = QStringLiteral("Fax: 1");
    gInvHeader.strCustPymntTerms = QStringLiteral("Net 30");
    gInvHeader.intCustDiscountPercent = 5;
    gInvHeader.strCustNotes = QStringLiteral("note");
    gInvHeader.strCustTaxExempt = true;
    gInvHeader.strCustTaxExemptNum = QStringLiteral("99");
    const QString customersBefore = TTestDataFolder::dumpDatabase();

    bool checked = false;
    onNextModal([&](QWidget* w) {
        QCOMPARE(w->objectName(), QStringLiteral("TfrmCustomerBasic"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Customer Information"));
        QCOMPARE(control<QAction>(w, "actOK")->toolTip(), QStringLiteral("Use this Customer Information"));
        // OK needs a first name, last name or company name; an address alone keeps it disabled.
        QVERIFY(!button(w, "actOK")->isEnabled());
        QCOMPARE(control<QLineEdit>(w, "txtCustAddress")->maxLength(), 40);
        typeText(control<QLineEdit>(w, "txtCustAddress"), QStringLiteral("1 Elm St"));
        QVERIFY(!button(w, "actOK")->isEnabled());
        typeText(control<QLineEdit>(w, "txtCustFrstName"), QStringLiteral("Ann"));
        QVERIFY(button(w, "actOK")->isEnabled());
        typeText(control<QLineEdit>(w, "txtCustCity"), QStringLiteral("Springfield"));
        typeText(control<QLineEdit>(w, "txtCustMainPhone"), QStringLiteral("555-0101"));
        click(w, ok ? "actOK" : "actClose");
        checked = true;
    });
    pShowCustomer();

    QVERIFY(checked);
    QVERIFY(!QApplication::activeModalWidget());
    // Only OK counts as a change to the document.
    QCOMPARE(gChangesMade, ok);
    QCOMPARE(documentCustomer(), FETCH(QStringList, document));
    QCOMPARE(TTestDataFolder::dumpDatabase(), customersBefore); // the Basic dialog never stores a customer
}

PAINTER_TEST_MAIN(TestCustomerWindow)

#include "tst_customer_window.moc"
