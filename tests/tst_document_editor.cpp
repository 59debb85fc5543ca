// The painting document editor and its notes and paid/deposit dialogs, driven as a user would.
#include "TestSupport.h"
#include "tst_editor_support.h"
#include "tst_print_support.h"
#include "unitAppInfo.h"
#include "unitClock.h"
#include "unitCompanyData.h"
#include "unitFileDialog.h"
#include "unitGuiApplication.h"
#include "unitInvoice.h"
#include "unitModPrintData.h"
#include "unitPrinterDevice.h"
#include "unitRecords.h"
#include "unitSQLite.h"
#include "unitShowForms.h"
#include "unitShowMessageBox.h"
#include "unitTaxAndTotals.h"
#include "unitVariables.h"
#include "unitfrmInvoicePainterStandard.h"
#include "unitfrmMain.h"

#include <QAccessible>
#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>

namespace {
// Runs script on the editor once it is up, then closes it (answering any question the script queued).
void onEditor(std::function<void(TfrmInvoicePainterStandard*)> script) {
    // The zero-delay timer fires only once the event loop runs again, which happens inside the
    // modal loop that pShowDocumentEditor or openSaved starts. So each test calls onEditor first
    // and opens the editor afterwards. The script then runs while the editor is up, and the open
    // call returns only after the editor is shut.
    QTimer::singleShot(0, [script] {
        // The editor is normally the active modal widget. If it is not, every top-level widget is
        // scanned and the last visible editor found is used.
        auto* editor = qobject_cast<TfrmInvoicePainterStandard*>(QApplication::activeModalWidget());
        if (!editor) {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* e = qobject_cast<TfrmInvoicePainterStandard*>(w); e && e->isVisible())
                    editor = e;
        }
        // On failure QVERIFY2 returns from this lambda, so the script is skipped and the test is
        // marked failed.
        QVERIFY2(editor, "the editor is not open");
        script(editor);
        // close() goes through the editor's own closing checks, which may ask a question. Any
        // answer must already be queued on MessageBoxSeam by the script, and cleanup then checks
        // that it was used.
        if (editor->isVisible())
            editor->close();
        // If close() was refused, for example by a Cancel answer or a "resume working" answer left
        // by the script, done() still ends the modal loop so the open call can return.
        if (editor->isVisible()) // the test keeps it open on purpose: force it shut
            editor->done(QDialog::Rejected);
    });
}

// findChild searches every descendant, not only direct children. When no child of type T has the
// name, the name is logged and null is returned.
template <typename T> T* child(QWidget* w, const char* name) {
    T* c = w->findChild<T*>(QLatin1String(name));
    if (!c)
        qWarning("no child %s", name);
    return c;
}

// The widget types are tried in a fixed order (line edit, label, plain text edit, push button),
// and the first one with the name wins. When none matches, a "<no name>" string comes back, so a
// comparison fails and prints that marker.
QString text(QWidget* w, const char* name) {
    if (auto* e = w->findChild<QLineEdit*>(QLatin1String(name)))
        return e->text();
    if (auto* l = w->findChild<QLabel*>(QLatin1String(name)))
        return l->text();
    if (auto* p = w->findChild<QPlainTextEdit*>(QLatin1String(name)))
        return p->toPlainText();
    if (auto* b = w->findChild<QPushButton*>(QLatin1String(name)))
        return b->text();
    return QStringLiteral("<no %1>").arg(QLatin1String(name));
}

// Labels draw with WindowText and buttons with ButtonText, so either role counts. The match is
// exact against Qt::red, and any other shade of red reads as not red.
bool isRed(QWidget* w) {
    return w->palette().color(QPalette::WindowText) == QColor(Qt::red) ||
           w->palette().color(QPalette::ButtonText) == QColor(Qt::red);
}

// Picks the customer whose row shows lastName in the customer window the next Add Customer opens.
void chooseCustomerOnNextOpen(const QString& lastName) {
    // Queued before Add Customer is pressed, so that it runs inside the customer window's modal
    // loop. Each cell is split at spaces and must contain lastName as a whole word. "Blow" matches
    // "Joe Blow" but not "Blowers".
    QTimer::singleShot(0, [lastName] {
        QWidget* chooser = QApplication::activeModalWidget();
        QVERIFY(chooser);
        QCOMPARE(chooser->objectName(), QStringLiteral("TfrmCustomer"));
        auto* list = chooser->findChild<QTreeWidget*>(QStringLiteral("lstvCustomers"));
        QVERIFY(list);
        for (int row = 0; row < list->topLevelItemCount(); ++row) {
            QTreeWidgetItem* item = list->topLevelItem(row);
            for (int column = 0; column < list->columnCount(); ++column) {
                if (!item->text(column).split(QLatin1Char(' ')).contains(lastName))
                    continue;
                // The click on the centre of the row's rectangle is the whole choice: no close
                // follows it, unlike the path taken when nothing matches.
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
                return;
            }
        }
        // Closing the chooser before failing lets the pending Add Customer call return, so the
        // editor's script can go on to its own close.
        chooser->close();
        QFAIL("customer not listed");
    });
}

// The chooser script must be scheduled before press(), because pressing Add Customer opens the
// modal customer window and blocks until it closes.
void chooseJoeBlow(QWidget* editor) {
    chooseCustomerOnNextOpen(QStringLiteral("Blow"));
    press(editor, "btnAddCustomer");
}

} // namespace

// QtTest runs each private slot as a test in declaration order. It calls init before each one and
// cleanup after each one, and a slot named with _data supplies the rows for the slot of the same
// name.
class TestDocumentEditor : public QObject {
    Q_OBJECT
private slots:
    // Every test starts with the message box seam on and empty, and with the clock fixed at 9:00
    // on 1 March 2026. That is why a new document's date is checked against that day.
    void init() {
        MessageBoxSeam::enable();
        MessageBoxSeam::clear();
        pSetNowForTest(QDateTime(QDate(2026, 3, 1), QTime(9, 0)));
    }
    // pCheckNoAnswersLeft makes a test fail if it queued an answer that no question used. An empty
    // QDateTime gives the clock back to real time, and the test edition is reset.
    void cleanup() {
        pCheckNoAnswersLeft();
        pSetNowForTest({});
        pResetTestEdition();
    }

    void newDocumentOpensAsRequired();
    void mainPathFromNewInvoiceToReopening();
    void addNeedsACustomerAndRespectsTheLimit();
    void dimensionRules_data();
    void dimensionRules();
    void taxOptions();
    void incompleteSheetIsNotOpened();
    void removeWorkSheet();
    void savedTaxRatesQuestion();
    void closingQuestions();
    void closingFromTheWorkSheetPageAsksToo();
    void aFailedSaveOnClosingKeepsTheEditor();
    void aBlankFormIsGivenADateBeforeItIsSaved();
    void pdfDialogProposesKindAndNumber();
    void printGoesToTheDefaultPrinter();
    void deleteClosesWithoutSaving();
    void loneDecimalSeparatorKeepsTheDocument();
    void keyFilterOfExtraCharges();
    void notesDialog();
    void taxRatesTakenOnTheReloadAfterSaveAreKept();
    void areaNotesStopAtTheirLimitWhereTheCaretIs();
    void enterInAFieldPressesNoButton();
    void editSavedPricesShowsTheRepricedSheets();
    void radioButtonsCountHoweverTheyAreChosen();
    void aSaveWhoseCompactionFailsIsStillASave();
    void printsThroughTheSystemPrintQueue();
    void paidAndDepositDialog_data();
    void paidAndDepositDialog();
    void paidAndDepositRejectsALoneSeparator();
};

// No answer is queued for the close here, because nothing is changed before the editor shuts.
void TestDocumentEditor::newDocumentOpensAsRequired() {
    TTestDataFolder folder;
    bool ran = false;
    onEditor([&](TfrmInvoicePainterStandard* e) {
        ran = true;
        QCOMPARE(child<QStackedWidget>(e, "PageControlInvoice")->currentIndex(), 0);
        QCOMPARE(text(e, "btnAddCustomer"), QStringLiteral("* Add Customer"));
        QVERIFY(isRed(child<QWidget>(e, "btnAddCustomer")));
        QCOMPARE(text(e, "lblAddNewWorkSheet"), QStringLiteral("* Add a new Work Sheet"));
        QVERIFY(isRed(child<QWidget>(e, "lblAddNewWorkSheet")));
        auto* required = child<QLabel>(e, "lblRequiredDataLine");
        QVERIFY(required->isVisible());
        // The full message lives in the label's requiredText property, with CRLF line breaks. It
        // is held separately from what the label shows.
        QCOMPARE(required->property("requiredText").toString(),
                 QStringLiteral("Required Information Needed:\r\n* Add Customer\r\n* Add a new Work Sheet\r\n"
                                " . . .  Add a new Work Sheet for each Area or Room"));
        QCOMPARE(child<QComboBox>(e, "cmbInvoiceType")->currentText(), QStringLiteral("Estimate"));
        QCOMPARE(child<QDateEdit>(e, "dateTimePickerInvoice")->date(), QDate(2026, 3, 1));
        for (const char* tax : {"ckbxTaxOption1", "ckbxTaxOption2", "ckbxTaxOption3", "ckbxTaxExempt"})
            QVERIFY(!child<QCheckBox>(e, tax)->isChecked());
        for (const char* action : {"actSave", "actPrint", "actPDF"})
            QVERIFY2(!child<QAction>(e, action)->isEnabled(), action);
        QVERIFY(!child<QAction>(e, "actPrintPreview")->isVisible());
        QVERIFY(!child<QWidget>(e, "txtAreaName")->isEnabled());
        QVERIFY(!child<QWidget>(e, "SpinEditAreaLength")->isEnabled());
        // Number 500 is the next number stored in the test data: after the main-path test saves
        // it, tblCompanyInvData holds 501.
        QCOMPARE(e->windowTitle(), QStringLiteral("Estimate 500"));
    });
    // true opens a new document. The ran flag proves the scheduled script really executed inside
    // the editor's modal loop, rather than the timer firing after the dialog had already closed.
    pShowDocumentEditor(true);
    QVERIFY(ran);
    // gDocumentEditorOpen goes back to false once the editor has closed.
    QVERIFY(!gDocumentEditorOpen);
}

namespace {

// The editor loads whichever document number gInvHeader holds, so the number is set before the
// script is scheduled. false opens that saved document instead of a new one.
void openSaved(int number, std::function<void(TfrmInvoicePainterStandard*)> script) {
    gInvHeader.intInvNumber = number;
    onEditor(std::move(script));
    pShowDocumentEditor(false);
}

// A new document with Joe Blow as customer and one empty sheet on page 1.
void newDocumentWithSheet(TfrmInvoicePainterStandard* e) {
    chooseJoeBlow(e);
    press(e, "btnAddWorkSheet");
}
} // namespace

void TestDocumentEditor::mainPathFromNewInvoiceToReopening() {
    TTestDataFolder folder;
    // The main window is shown so that the document is opened through its New Invoice action, the
    // way a user would do it.
    TfrmMain main;
    main.show();
    onEditor([&](TfrmInvoicePainterStandard* e) {
        chooseJoeBlow(e);
        QCOMPARE(text(e, "txtCustInformation"),
                 QStringLiteral(
                     "Joes Bar and Grill\nJoe Blow\n123 Joes Street\nJoe City Joe State 12345\n"
                     "225-123-4567\n\nNotes ( Not Printed ):\n"
                     "Customer notes for office use only. These notes do not show or print on Invoices."));
        QCOMPARE(text(e, "btnAddCustomer"), QStringLiteral("Change Customer"));
        QCOMPARE(child<QComboBox>(e, "cmbPaymentTerms")->currentText(), QStringLiteral("Due upon receipt"));
        press(e, "btnAddWorkSheet");
        fillBedroom(e);
        QCOMPARE(text(e, "txtAreaSQFTTotal"), QStringLiteral("472"));
        QCOMPARE(text(e, "txtAreaTotal"), QStringLiteral("$396.92"));
        QCOMPARE(child<QGroupBox>(e, "GroupBoxWorkSheet")->title(),
                 QStringLiteral("Work Sheet Name: Bedroom"));
        press(e, "btnCompleteWorkSheet");
        QCOMPARE(child<QStackedWidget>(e, "PageControlInvoice")->currentIndex(), 0);
        // With no taxes chosen yet, the subtotal and the total are both the single sheet's
        // $396.92.
        QCOMPARE(text(e, "txtInvoiceSubTotal"), QStringLiteral("$396.92"));
        QCOMPARE(text(e, "txtInvoiceTaxTotal"), QStringLiteral("$0.00"));
        QCOMPARE(text(e, "txtInvoiceDiscount"), QStringLiteral("$0.00"));
        QCOMPARE(text(e, "txtPaidAndDeposit"), QStringLiteral("$0.00"));
        QCOMPARE(text(e, "txtInvoiceTotal"), QStringLiteral("$396.92"));
        QCOMPARE(text(e, "lblTotal"), QStringLiteral("Estimate Total"));
        QVERIFY(!child<QLabel>(e, "lblRequiredDataLine")->isVisible());
        auto* list = child<QTreeWidget>(e, "lstvwWorkSheetName");
        QCOMPARE(list->topLevelItem(0)->text(0), QStringLiteral("Bedroom"));
        QCOMPARE(list->topLevelItem(0)->text(1), QStringLiteral("472"));
        QCOMPARE(list->topLevelItem(0)->text(2), QStringLiteral("$396.92"));
        // Taxes chosen for the document count at once.
        press(e, "ckbxTaxOption1");
        press(e, "ckbxTaxOption2");
        QCOMPARE(text(e, "txtInvoiceTaxTotal"), QStringLiteral("$24.73")); // 396.92 x 0.0623
        QCOMPARE(text(e, "txtInvoiceTotal"), QStringLiteral("$421.65"));
        // Only after a customer, a completed sheet and a change is Save enabled. Triggering it
        // disables Save again and enables Delete.
        QVERIFY(child<QAction>(e, "actSave")->isEnabled());
        child<QAction>(e, "actSave")->trigger();
        QVERIFY(!child<QAction>(e, "actSave")->isEnabled());
        QVERIFY(child<QAction>(e, "actDelete")->isEnabled());
        QCOMPARE(e->windowTitle(), QStringLiteral("Estimate 500"));
        // Saving reloads the window's choices; the sheet must come through whole.
        QCOMPARE(text(e, "txtInvoiceTotal"), QStringLiteral("$421.65"));
        // The sheet's wash flag is stored as the string "-1" when checked. After the reload that
        // follows the save, it must still read "-1".
        QCOMPARE(lstvwInvoiceData.at(0)[wsWash], QStringLiteral("-1"));
    });
    // The action opens the editor modally, so it returns only after the scripted close. No answer
    // is queued because the document was just saved. Afterwards the next number has advanced to
    // 501 and the header row holds the formatted total.
    main.findChild<QAction*>(QStringLiteral("actNewInvoice"))->trigger();
    QCOMPARE(TTestDataFolder::scalar(QStringLiteral("SELECT intInvNumber FROM tblCompanyInvData")),
             QStringLiteral("501"));
    QCOMPARE(TTestDataFolder::scalar(
                 QStringLiteral("SELECT strInvTotal FROM tblInvHeader WHERE intInvNumber = 500")),
             QStringLiteral("$421.65"));

    // Opened again as the saved-documents window does it.
    openSaved(500, [&](TfrmInvoicePainterStandard* e) {
        QCOMPARE(e->windowTitle(), QStringLiteral("Estimate 500"));
        // No question comes up on opening, because the saved tax rates match the company's current
        // ones.
        QVERIFY(MessageBoxSeam::shown().isEmpty());
        QVERIFY(text(e, "txtCustInformation").startsWith(QLatin1String("Joes Bar and Grill\nJoe Blow\n")));
        auto* kinds = child<QComboBox>(e, "cmbInvoiceType");
        QStringList offered;
        for (int i = 0; i < kinds->count(); ++i)
            offered << kinds->itemText(i);
        QCOMPARE(offered, QStringList({"Estimate", "Work Order", "Invoice"}));
        QVERIFY(kinds->isEnabled());
        QVERIFY(child<QCheckBox>(e, "ckbxTaxOption1")->isChecked());
        QVERIFY(child<QCheckBox>(e, "ckbxTaxOption2")->isChecked());
        QCOMPARE(text(e, "txtInvoiceTotal"), QStringLiteral("$421.65"));
        QCOMPARE(text(e, "txtInvoiceTaxTotal"), QStringLiteral("$24.73"));
        QCOMPARE(child<QComboBox>(e, "cmbPaymentTerms")->currentText(), QStringLiteral("Due upon receipt"));
        auto* list = child<QTreeWidget>(e, "lstvwWorkSheetName");
        QCOMPARE(list->topLevelItemCount(), 1);
        // Clicking the sheet's row in the list is what moves the editor to the work sheet page
        // (index 1) with the saved dimensions, coats and wash flag.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->topLevelItem(0)).center());
        QCOMPARE(child<QStackedWidget>(e, "PageControlInvoice")->currentIndex(), 1);
        QCOMPARE(text(e, "txtAreaName"), QStringLiteral("Bedroom"));
        QCOMPARE(child<QSpinBox>(e, "SpinEditAreaLength")->value(), 12);
        QCOMPARE(child<QSpinBox>(e, "SpinEditAreaWidth")->value(), 10);
        QCOMPARE(child<QSpinBox>(e, "SpinEditAreaHeight")->value(), 8);
        QCOMPARE(child<QSpinBox>(e, "SpinEditNumOfPaintCoats")->value(), 2);
        QCOMPARE(child<QSpinBox>(e, "SpinEditNumOfTrimCoats")->value(), 1);
        QVERIFY(child<QCheckBox>(e, "ckbxWash")->isChecked());
        QVERIFY(!child<QAction>(e, "actSave")->isEnabled()); // nothing changed by looking
        press(e, "btnCompleteWorkSheet");
        // Back on the first page the document counts as changed again, so closing asks.
        MessageBoxSeam::queueAnswer(QMessageBox::No);
    });
    QVERIFY(!gDocumentEditorOpen);
}

// A sheet added without a customer is refused with a message and nothing is added. After that, the
// list is topped up directly with fNewWorkSheet up to gMaxWorkSheets, so the limit is reached
// without scripting every sheet.
void TestDocumentEditor::addNeedsACustomerAndRespectsTheLimit() {
    TTestDataFolder folder;
    onEditor([&](TfrmInvoicePainterStandard* e) {
        press(e, "btnAddWorkSheet");
        QCOMPARE(MessageBoxSeam::shown(),
                 QStringList{"Information: Please Add a Customer before continuing."});
        QVERIFY(lstvwInvoiceData.isEmpty());
        newDocumentWithSheet(e);
        QCOMPARE(child<QStackedWidget>(e, "PageControlInvoice")->currentIndex(), 1);
        QCOMPARE(text(e, "txtAreaName"), QStringLiteral("Work Sheet 1"));
        QVERIFY(child<QWidget>(e, "txtAreaName")->isEnabled());
        while (lstvwInvoiceData.size() < gMaxWorkSheets)
            lstvwInvoiceData.append(fNewWorkSheet(int(lstvwInvoiceData.size()) + 1));
        MessageBoxSeam::clear();
        // The toolbar action is checked at the limit, not the button. It shows the maximum message
        // and leaves the count at 25, the value gMaxWorkSheets has here.
        child<QAction>(e, "actAddWorkSheet")->trigger();
        QCOMPARE(MessageBoxSeam::shown(),
                 QStringList{"Information: Maximum number of Work Sheets are in use"});
        QCOMPARE(lstvwInvoiceData.size(), 25);
        MessageBoxSeam::queueAnswer(QMessageBox::No); // the closing question
    });
    pShowDocumentEditor(true);
}

void TestDocumentEditor::dimensionRules_data() {
    // workOn picks the rbtnAreaWorkOn radio button with that number. setUp "coats" sets two paint
    // coats, "doors" sets three doors on tab 1, and an empty setUp sets nothing. redLabels lists
    // which of the four dimension labels must turn red and gain a "* " prefix.
    QTest::addColumn<int>("workOn");
    QTest::addColumn<QString>("setUp");
    QTest::addColumn<QStringList>("redLabels");
    QTest::addColumn<bool>("heightVisible");
    QTest::addColumn<bool>("widthVisible");
    QTest::addColumn<bool>("complete");
    QTest::newRow("ceiling only, 2 coats, no width")
        << 2 << "coats" << QStringList{"lblAreaLength", "lblAreaWidth"} << false << true << false;
    QTest::newRow("only doors need no dimension") << 0 << "doors" << QStringList{} << true << true << true;
    QTest::newRow("no work at all") << 0 << "" << QStringList{"lblAreaWorkNeeded"} << true << true << false;
    QTest::newRow("one wall: width hidden, height needed")
        << 3 << "coats" << QStringList{"lblAreaLength", "lblAreaHeight"} << true << false << false;
}

void TestDocumentEditor::dimensionRules() {
    QFETCH(int, workOn);
    QFETCH(QString, setUp);
    QFETCH(QStringList, redLabels);
    TTestDataFolder folder;
    onEditor([&](TfrmInvoicePainterStandard* e) {
        newDocumentWithSheet(e);
        // The radio button's number is stored as the sheet's work-on value, as a decimal string.
        press(e, qPrintable(QStringLiteral("rbtnAreaWorkOn%1").arg(workOn)));
        QCOMPARE(lstvwInvoiceData.at(0)[wsAreaWorkOn], QString::number(workOn));
        if (setUp == QLatin1String("coats"))
            spin(e, "SpinEditNumOfPaintCoats", 2);
        if (setUp == QLatin1String("doors")) {
            child<QTabWidget>(e, "PageControlWorkSheet")->setCurrentIndex(1);
            spin(e, "SpinEditNumOfDoors", 3);
        }
        // Each of the four labels is checked both ways: a label in redLabels must be red and start
        // with "* ", and every other one must be neither.
        for (const char* label : {"lblAreaLength", "lblAreaWidth", "lblAreaHeight", "lblAreaWorkNeeded"}) {
            const bool red = redLabels.contains(QLatin1String(label));
            QVERIFY2(isRed(child<QWidget>(e, label)) == red, label);
            QCOMPARE(text(e, label).startsWith(QLatin1String("* ")), red);
        }
        QCOMPARE(child<QWidget>(e, "SpinEditAreaHeight")->isVisible(), FETCH(bool, heightVisible));
        QCOMPARE(child<QWidget>(e, "SpinEditAreaWidth")->isVisible(), FETCH(bool, widthVisible));
        QCOMPARE(child<QWidget>(e, "btnCompleteWorkSheet")->isEnabled(), FETCH(bool, complete));
        // Work on ceiling only (2) hides the height spin box and stores the height as "0".
        if (workOn == 2)
            QCOMPARE(lstvwInvoiceData.at(0)[wsAreaHeight], QStringLiteral("0"));
        if (setUp == QLatin1String("doors")) {
            // With only doors counted, the sheet completes with an area of 0 and sends the editor
            // back to page 0. The total comes from the doors alone.
            press(e, "btnCompleteWorkSheet");
            QCOMPARE(child<QStackedWidget>(e, "PageControlInvoice")->currentIndex(), 0);
            QCOMPARE(lstvwInvoiceData.at(0)[wsAreaSQFT], QStringLiteral("0"));
            QCOMPARE(text(e, "txtInvoiceTotal"), QStringLiteral("$104.70")); // 3 x (28.35 + 6.55)
            QVERIFY(child<QAction>(e, "actSave")->isEnabled());
        }
        // Each row leaves unsaved changes, so the editor asks on closing and the queued No closes
        // it without saving.
        MessageBoxSeam::queueAnswer(QMessageBox::No); // the closing question
    });
    pShowDocumentEditor(true);
}

void TestDocumentEditor::taxOptions() {
    TTestDataFolder folder;
    onEditor([&](TfrmInvoicePainterStandard* e) {
        auto* exempt = child<QCheckBox>(e, "ckbxTaxExempt");
        auto* local = child<QCheckBox>(e, "ckbxTaxOption1");
        auto* state = child<QCheckBox>(e, "ckbxTaxOption2");
        auto* third = child<QCheckBox>(e, "ckbxTaxOption3");
        QCOMPARE(local->text(), QStringLiteral("Local Tax"));
        QCOMPARE(state->text(), QStringLiteral("State Tax"));
        // A tax option whose rate is 0 keeps its caption but stays disabled.
        QCOMPARE(third->text(), QStringLiteral("Tax Option 3")); // rate 0: disabled, caption kept
        QVERIFY(!third->isEnabled());
        // The click lands 5 pixels from the left edge at mid height, inside the check box. Each
        // click also updates the matching strUseTax flag in gInvHeader.
        QTest::mouseClick(local, Qt::LeftButton, {}, QPoint(5, local->height() / 2));
        QTest::mouseClick(state, Qt::LeftButton, {}, QPoint(5, state->height() / 2));
        QVERIFY(local->isChecked() && state->isChecked());
        QVERIFY(gInvHeader.strUseTax1 && gInvHeader.strUseTax2);
        // Ticking Tax Exempt clears both taxes at once. After that, clicks on a tax option leave
        // it unticked, and the tax total stays $0.00.
        QTest::mouseClick(exempt, Qt::LeftButton, {}, QPoint(5, exempt->height() / 2));
        QVERIFY(exempt->isChecked());
        QVERIFY(!local->isChecked() && !state->isChecked());
        QTest::mouseClick(local, Qt::LeftButton, {}, QPoint(5, local->height() / 2));
        QVERIFY(!local->isChecked()); // exempt wins
        QVERIFY(gInvHeader.strCustTaxExempt && !gInvHeader.strUseTax1);
        QCOMPARE(text(e, "txtInvoiceTaxTotal"), QStringLiteral("$0.00"));
    });
    // Tax ticks alone need no closing answer in this test: no answer is queued, and cleanup would
    // fail on one left unused.
    pShowDocumentEditor(true);
}

void TestDocumentEditor::incompleteSheetIsNotOpened() {
    TTestDataFolder folder;
    onEditor([&](TfrmInvoicePainterStandard* e) {
        newDocumentWithSheet(e);
        auto* name = child<QLineEdit>(e, "txtAreaName");
        name->selectAll();
        // Renaming the sheet gives it no work, so Complete stays disabled.
        QTest::keyClicks(name, QStringLiteral("Hall"));
        QVERIFY(!child<QWidget>(e, "btnCompleteWorkSheet")->isEnabled());
        // Back to page 0 the only way left: a second sheet is added and removed; here the test
        // shows page 0 the way Remove and Complete do.
        e->findChild<QStackedWidget*>(QStringLiteral("PageControlInvoice"))->setCurrentIndex(0);
        // pChangeData is called by hand after the page switch so that the list and the totals are
        // refreshed, as they are when a sheet is completed or removed.
        e->pChangeData();
        auto* list = child<QTreeWidget>(e, "lstvwWorkSheetName");
        QCOMPARE(list->topLevelItemCount(), 1);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->topLevelItem(0)).center());
        // Clicking a sheet with no work shows an information message naming it, and the editor
        // stays on page 0 instead of opening the sheet.
        QCOMPARE(MessageBoxSeam::lastShown(),
                 QStringLiteral("Information: Hall is not complete. \r\nPlease add needed area work."));
        QCOMPARE(child<QStackedWidget>(e, "PageControlInvoice")->currentIndex(), 0);
        MessageBoxSeam::queueAnswer(QMessageBox::No);
    });
    pShowDocumentEditor(true);
}

void TestDocumentEditor::removeWorkSheet() {
    TTestDataFolder folder;
    // saveBedroomEstimate leaves a saved Bedroom estimate numbered 512 in the data folder, and the
    // tests below open that number.
    saveBedroomEstimate();
    openSaved(512, [&](TfrmInvoicePainterStandard* e) {
        auto* list = child<QTreeWidget>(e, "lstvwWorkSheetName");
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->topLevelItem(0)).center());
        QCOMPARE(child<QStackedWidget>(e, "PageControlInvoice")->currentIndex(), 1);
        // Cancel on the remove question keeps the sheet. The queued Yes before the second press
        // removes it.
        MessageBoxSeam::queueAnswer(QMessageBox::Cancel);
        press(e, "btnRemoveWorkSheet");
        QCOMPARE(MessageBoxSeam::lastShown(),
                 QStringLiteral("Question: Remove Work Sheet Bedroom from Estimate 512?"));
        QCOMPARE(lstvwInvoiceData.size(), 1);
        MessageBoxSeam::queueAnswer(QMessageBox::Yes);
        press(e, "btnRemoveWorkSheet");
        // With no sheet left, the document lacks required data again: the red marker returns and
        // Save is disabled. So closing asks nothing, and the database still holds the one saved
        // line.
        QVERIFY(lstvwInvoiceData.isEmpty());
        QCOMPARE(child<QStackedWidget>(e, "PageControlInvoice")->currentIndex(), 0);
        QCOMPARE(text(e, "lblAddNewWorkSheet"), QStringLiteral("* Add a new Work Sheet"));
        QVERIFY(!child<QAction>(e, "actSave")->isEnabled());
        QCOMPARE(child<QTreeWidget>(e, "lstvwWorkSheetName")->topLevelItemCount(), 0);
    });
    QCOMPARE(
        TTestDataFolder::scalar(QStringLiteral("SELECT count(*) FROM tblInvData WHERE intInvNumber = 512")),
        QStringLiteral("1"));
}

void TestDocumentEditor::savedTaxRatesQuestion() {
    TTestDataFolder folder;
    saveBedroomEstimate();
    // Raising the company's second tax rate and reloading the company data makes the estimate's
    // saved rates differ from the current ones.
    TTestDataFolder::exec(QStringLiteral("UPDATE tblCompanyInvData SET dbTaxRate2 = 0.06"));
    pLoadCompanyData();
    // The answer is queued before opening, because the rate question is asked while the editor
    // loads, before the script runs. Yes takes the current rates, which counts as an unsaved
    // change.
    MessageBoxSeam::queueAnswer(QMessageBox::Yes);
    openSaved(512, [&](TfrmInvoicePainterStandard* e) {
        QCOMPARE(
            MessageBoxSeam::shown().value(0),
            QStringLiteral("Question: Saved Tax Rates for Estimate 512 are different than current Tax Rates, "
                           "Do you want to update to current Tax Rates?"));
        QVERIFY(child<QAction>(e, "actSave")->isEnabled());
        QCOMPARE(gInvHeader.dbTaxRate2, 0.06);
        // Answers the save question on closing, so the new rate is written to tblInvHeader.
        MessageBoxSeam::queueAnswer(QMessageBox::Yes);
    });
    QCOMPARE(TTestDataFolder::scalar(
                 QStringLiteral("SELECT dbTaxRate2 FROM tblInvHeader WHERE intInvNumber = 512")),
             QStringLiteral("0.06"));
    // Saved with the current rates, the question is not asked again.
    MessageBoxSeam::clear();
    // The saved rates now equal the current ones, so opening shows no message and leaves Save
    // disabled.
    openSaved(512, [&](TfrmInvoicePainterStandard* e) {
        QVERIFY(MessageBoxSeam::shown().isEmpty());
        QVERIFY(!child<QAction>(e, "actSave")->isEnabled());
    });
}

void TestDocumentEditor::closingQuestions() {
    TTestDataFolder folder;
    saveBedroomEstimate();
    openSaved(512, [&](TfrmInvoicePainterStandard* e) {
        auto* po = child<QLineEdit>(e, "txtCustPO");
        QTest::keyClicks(po, QStringLiteral("PO-77"));
        QVERIFY(child<QAction>(e, "actSave")->isEnabled());
        // Cancel makes close() return false and keeps the editor visible. Yes saves the new PO
        // number and lets close() succeed.
        MessageBoxSeam::queueAnswer(QMessageBox::Cancel);
        QVERIFY(!e->close());
        QCOMPARE(MessageBoxSeam::lastShown(), QStringLiteral("Question: Save changes to Estimate 512?"));
        QVERIFY(e->isVisible());
        MessageBoxSeam::queueAnswer(QMessageBox::Yes);
        QVERIFY(e->close());
    });
    QCOMPARE(TTestDataFolder::scalar(
                 QStringLiteral("SELECT strCustPONumber FROM tblInvHeader WHERE intInvNumber = 512")),
             QStringLiteral("PO-77"));
    // An unfinished sheet asks whether to go on working.
    openSaved(512, [&](TfrmInvoicePainterStandard* e) {
        // A freshly added, empty sheet makes the estimate incomplete. Closing then asks whether to
        // resume instead of offering to save.
        press(e, "btnAddWorkSheet");
        // Yes means resume, so the close is refused. The later No closes without saving, which is
        // why the database still holds a single line.
        MessageBoxSeam::queueAnswer(QMessageBox::Yes);
        QVERIFY(!e->close());
        QCOMPARE(MessageBoxSeam::lastShown(),
                 QStringLiteral(
                     "Question: Estimate 512 is not complete. To save changes click cancel and complete "
                     "Work Sheet.\r\nDo you want to resume working on Estimate 512?"));
        MessageBoxSeam::queueAnswer(QMessageBox::No);
        QVERIFY(e->close());
    });
    QCOMPARE(
        TTestDataFolder::scalar(QStringLiteral("SELECT count(*) FROM tblInvData WHERE intInvNumber = 512")),
        QStringLiteral("1"));
}

void TestDocumentEditor::closingFromTheWorkSheetPageAsksToo() {
    TTestDataFolder folder;
    saveBedroomEstimate();
    openSaved(512, [&](TfrmInvoicePainterStandard* e) {
        QTest::keyClicks(child<QLineEdit>(e, "txtCustPO"), QStringLiteral("PO-77"));
        auto* list = child<QTreeWidget>(e, "lstvwWorkSheetName");
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->topLevelItem(0)).center());
        QCOMPARE(child<QStackedWidget>(e, "PageControlInvoice")->currentIndex(), 1);
        // The save question on closing does not depend on the Save action being shown. The change
        // typed on page 0 is still saved when the answer is Yes.
        QVERIFY(!child<QAction>(e, "actSave")->isVisible()); // hidden on this page, changes still unsaved
        MessageBoxSeam::queueAnswer(QMessageBox::Yes);
        QVERIFY(e->close());
        QCOMPARE(MessageBoxSeam::lastShown(), QStringLiteral("Question: Save changes to Estimate 512?"));
    });
    QCOMPARE(TTestDataFolder::scalar(
                 QStringLiteral("SELECT strCustPONumber FROM tblInvHeader WHERE intInvNumber = 512")),
             QStringLiteral("PO-77"));
}

void TestDocumentEditor::aFailedSaveOnClosingKeepsTheEditor() {
    TTestDataFolder folder;
    onEditor([&](TfrmInvoicePainterStandard* e) {
        newDocumentWithSheet(e);
        fillBedroom(e);
        press(e, "btnCompleteWorkSheet");
        QVERIFY(child<QAction>(e, "actSave")->isEnabled());
        // The trigger makes every insert into tblInvData abort with the message "disk says no".
        // The save started from the closing question then fails partway.
        TTestDataFolder::exec(QStringLiteral("CREATE TRIGGER failLines BEFORE INSERT ON tblInvData "
                                             "BEGIN SELECT RAISE(ABORT, 'disk says no'); END"));
        MessageBoxSeam::clear();
        MessageBoxSeam::queueAnswer(QMessageBox::Yes);
        child<QAction>(e, "actClose")->trigger();
        // The save question comes first, then the database error as an Error message. The editor
        // stays open with its sheet in memory.
        QCOMPARE(MessageBoxSeam::shown(),
                 QStringList({"Question: Save changes to Estimate 500?", "Error: disk says no"}));
        QVERIFY(e->isVisible());
        QCOMPARE(lstvwInvoiceData.size(), 1);
        QCOMPARE(lstvwInvoiceData.at(0).strWorkSheetName, QStringLiteral("Bedroom"));
        // The user can try again once the disk is back.
        TTestDataFolder::exec(QStringLiteral("DROP TRIGGER failLines"));
        MessageBoxSeam::queueAnswer(QMessageBox::Yes);
        child<QAction>(e, "actClose")->trigger();
        QVERIFY(!e->isVisible());
    });
    pShowDocumentEditor(true);
    QCOMPARE(
        TTestDataFolder::scalar(QStringLiteral("SELECT count(*) FROM tblInvData WHERE intInvNumber = 500")),
        QStringLiteral("1"));
}

void TestDocumentEditor::aBlankFormIsGivenADateBeforeItIsSaved() {
    TTestDataFolder folder;
    // A blank credit form as the blank-forms window stores it.
    gNewDocument = true;
    pLoadInvoice();
    gBlankInvoiceMode = true;
    gInvHeader.strInvName = kCredit;
    gInvHeader.strInvDate = kBlankFormDate;
    pSaveInvoice();
    gBlankInvoiceMode = false;
    const int number = gInvHeader.intInvNumber;

    openSaved(number, [&](TfrmInvoicePainterStandard* e) {
        newDocumentWithSheet(e);
        fillBedroom(e);
        press(e, "btnCompleteWorkSheet");
        // Everything a credit needs but its date: Save waits for it.
        QVERIFY(!child<QAction>(e, "actSave")->isEnabled());
        QCOMPARE(child<QLabel>(e, "lblRequiredDataLine")->text(),
                 QStringLiteral("Required Information Needed:\n* Select a Date"));
        auto* date = child<QDateEdit>(e, "dateTimePickerInvoice");
        QCOMPARE(date->text(), QStringLiteral("Choose a date"));
        date->setFocus();
        // Ctrl+A selects the date editor's whole text, so the typed 12/1/2026 replaces the
        // placeholder. Save becomes enabled once the date is valid.
        QTest::keyClick(date, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(date, QStringLiteral("12/1/2026"));
        QCOMPARE(date->date(), QDate(2026, 12, 1));
        QVERIFY(child<QAction>(e, "actSave")->isEnabled());
        child<QAction>(e, "actSave")->trigger();
    });
    QCOMPARE(TTestDataFolder::scalar(
                 QStringLiteral("SELECT strInvDate FROM tblInvHeader WHERE intInvNumber = %1").arg(number)),
             QStringLiteral("12/1/2026"));
    // The credit posts its figures to the month it was given, and nothing was taken back for the form.
    QCOMPARE(TTestDataFolder::scalar(QStringLiteral("SELECT intReportYear||'/'||intReportMonth||' '||"
                                                    "round(dbLbrTotal + dbMatTotal, 2) FROM tblReport")),
             QStringLiteral("2026/12 -396.92"));
}

void TestDocumentEditor::pdfDialogProposesKindAndNumber() {
    TTestDataFolder folder;
    saveBedroomEstimate();
    FileDialogSeam::clear();
    // One answer is queued for the seam, so the save dialog request is recorded and no real file
    // dialog appears.
    FileDialogSeam::queueAnswer({});
    openSaved(512, [&](TfrmInvoicePainterStandard* e) { child<QAction>(e, "actPDF")->trigger(); });
    QCOMPARE(FileDialogSeam::requests().size(), 1);
    const TrecFileDialogRequest request = FileDialogSeam::requests().first();
    QVERIFY(request.kind == TFileDialogKind::SaveFile);
    // The caption and the proposed name have two spaces between the kind and the number, and the
    // proposed path lies in the user's Documents folder.
    QCOMPARE(request.caption, QStringLiteral("Save Estimate  512 as .pdf Document"));
    QCOMPARE(request.directory, QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                                    .filePath(QStringLiteral("Estimate  512.pdf")));
}

void TestDocumentEditor::printGoesToTheDefaultPrinter() {
    TTestDataFolder folder;
    saveBedroomEstimate();
    const QString pdf = folder.root() + QStringLiteral("/printer.pdf");
    // The printer seam sends the printout to a PDF file in the test folder. Resetting it after the
    // editor closes ends that redirection.
    PrinterSeam::pointAtPdfFile(pdf);
    openSaved(512, [&](TfrmInvoicePainterStandard* e) {
        QVERIFY(child<QAction>(e, "actPrint")->isEnabled());
        child<QAction>(e, "actPrint")->trigger();
    });
    PrinterSeam::reset();
    QProcess pdftotext;
    // pdftotext must be on the PATH; "-" makes it write the extracted text to standard output. The
    // output must contain the sheet name, the customer and the amount.
    pdftotext.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    QVERIFY(pdftotext.waitForFinished());
    const QString printed = QString::fromUtf8(pdftotext.readAllStandardOutput());
    QVERIFY2(printed.contains(QLatin1String("Bedroom")), qPrintable(printed));
    QVERIFY(printed.contains(QLatin1String("Joes Bar and Grill")));
    QVERIFY(printed.contains(QLatin1String("396.92")));
}

void TestDocumentEditor::deleteClosesWithoutSaving() {
    TTestDataFolder folder;
    saveBedroomEstimate();
    openSaved(512, [&](TfrmInvoicePainterStandard* e) {
        QTest::keyClicks(child<QLineEdit>(e, "txtCustPO"), QStringLiteral("9"));
        QVERIFY(child<QAction>(e, "actSave")->isEnabled());
        MessageBoxSeam::queueAnswer(QMessageBox::Yes);
        // Yes to the delete question removes the estimate and closes the editor. The unsaved PO
        // change brings no save question, so the header and the line rows are both gone.
        child<QAction>(e, "actDelete")->trigger();
        QCOMPARE(MessageBoxSeam::shown(), QStringList{"Question: Delete Estimate 512?"});
        QVERIFY(!e->isVisible());
    });
    QCOMPARE(TTestDataFolder::scalar(QStringLiteral("SELECT count(*) FROM tblInvHeader")),
             QStringLiteral("0"));
    QCOMPARE(TTestDataFolder::scalar(QStringLiteral("SELECT count(*) FROM tblInvData")), QStringLiteral("0"));
}

void TestDocumentEditor::loneDecimalSeparatorKeepsTheDocument() {
    TTestDataFolder folder;
    onEditor([&](TfrmInvoicePainterStandard* e) {
        newDocumentWithSheet(e);
        child<QTabWidget>(e, "PageControlWorkSheet")->setCurrentIndex(3);
        // With no paint coats the sheet costs nothing but its extra charges, so a labour charge of
        // 125 gives an area total of $125.00.
        spin(e, "SpinEditNumOfPaintCoats", 0);
        auto* labor = child<QLineEdit>(e, "txtExtraChargesLabor");
        QTest::keyClicks(labor, QStringLiteral("125"));
        QCOMPARE(text(e, "txtAreaTotal"), QStringLiteral("$125.00"));
        labor->clear();
        MessageBoxSeam::clear();
        // A lone "." stays in the field and brings exactly one Error message. The sheet and the
        // empty invoice notes are left as they were.
        QTest::keyClicks(labor, QStringLiteral("."));
        QCOMPARE(labor->text(), QStringLiteral("."));
        QCOMPARE(MessageBoxSeam::shown().size(), 1);
        QVERIFY(MessageBoxSeam::shown().first().startsWith(QLatin1String("Error: ")));
        QCOMPARE(lstvwInvoiceData.size(), 1);
        QCOMPARE(txtInvoiceNotes, QString());
        // Typing 5 after the "." makes ".5", and the area total and the document total both become
        // $0.50.
        QTest::keyClicks(labor, QStringLiteral("5"));
        QCOMPARE(text(e, "txtAreaTotal"), QStringLiteral("$0.50"));
        QCOMPARE(text(e, "txtInvoiceTotal"), QStringLiteral("$0.50"));
        MessageBoxSeam::queueAnswer(QMessageBox::No); // the closing question
    });
    pShowDocumentEditor(true);
}

void TestDocumentEditor::keyFilterOfExtraCharges() {
    TTestDataFolder folder;
    onEditor([&](TfrmInvoicePainterStandard* e) {
        newDocumentWithSheet(e);
        child<QTabWidget>(e, "PageControlWorkSheet")->setCurrentIndex(3);
        auto* material = child<QLineEdit>(e, "txtExtraChargesMaterial");
        // The filter keeps digits and one decimal separator. For "1a2.3.4-5e", the letters, the
        // second "." and the minus are dropped, which leaves "12.345".
        QTest::keyClicks(material, QStringLiteral("1a2.3.4-5e"));
        QCOMPARE(material->text(), QStringLiteral("12.345"));
        QTest::keyClick(material, Qt::Key_Backspace);
        QCOMPARE(material->text(), QStringLiteral("12.34"));
        // After Backspace the text is "12.34". Of "56789" only four keys fit, because the field
        // stops at 9 characters. The stored sheet value follows the field.
        QTest::keyClicks(material, QStringLiteral("56789"));
        QCOMPARE(material->text().size(), 9);
        QCOMPARE(lstvwInvoiceData.at(0)[wsExtraChargesMaterial], material->text());
        MessageBoxSeam::queueAnswer(QMessageBox::No); // the closing question
    });
    pShowDocumentEditor(true);
}

namespace {
// Works like onEditor, but for any dialog, and checks its object name first. A dialog the script
// leaves open is rejected, so the show call returns.
void onDialog(const char* name, std::function<void(QDialog*)> script) {
    QTimer::singleShot(0, [name, script] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        QCOMPARE(dialog->objectName(), QLatin1String(name));
        script(dialog);
        if (dialog->isVisible())
            dialog->reject();
    });
}

// Fails when the action is missing or hidden. OK stays hidden until the dialog holds a change, so
// this also checks that the change was seen.
void triggerToolButton(QDialog* dialog, const char* action) {
    auto* a = dialog->findChild<QAction*>(QLatin1String(action));
    QVERIFY2(a && a->isVisible(), action);
    a->trigger();
}
} // namespace

void TestDocumentEditor::taxRatesTakenOnTheReloadAfterSaveAreKept() {
    TTestDataFolder folder;
    saveBedroomEstimate();
    // Turning on the second tax for the saved estimate and raising the company rate to 0.06 makes
    // the rate question appear on opening.
    TTestDataFolder::exec(
        QStringLiteral("UPDATE tblInvHeader SET strUseTax2 = '-1' WHERE intInvNumber = 512"));
    TTestDataFolder::exec(QStringLiteral("UPDATE tblCompanyInvData SET dbTaxRate2 = 0.06"));
    pLoadCompanyData();
    MessageBoxSeam::queueAnswer(QMessageBox::No); // keep the saved rates on opening
    openSaved(512, [&](TfrmInvoicePainterStandard* e) {
        const QString oldTax = text(e, "txtInvoiceTaxTotal");
        QTest::keyClicks(child<QLineEdit>(e, "txtCustPO"), QStringLiteral("PO-1"));
        // The save reloads the document and asks the rate question again, so two messages are
        // shown in all. Yes takes 0.06, and the tax becomes 396.92 × 0.06 = 23.8152, shown as
        // $23.82.
        MessageBoxSeam::queueAnswer(QMessageBox::Yes); // the reload after the save asks again
        child<QAction>(e, "actSave")->trigger();
        QCOMPARE(MessageBoxSeam::shown().size(), 2);
        QCOMPARE(gInvHeader.dbTaxRate2, 0.06);
        // The taken rate counts at once and is a change still to be saved.
        QCOMPARE(text(e, "txtInvoiceTaxTotal"), QStringLiteral("$23.82")); // 396.92 x 0.06
        QVERIFY(text(e, "txtInvoiceTaxTotal") != oldTax);
        QVERIFY(child<QAction>(e, "actSave")->isEnabled());
        MessageBoxSeam::queueAnswer(QMessageBox::Yes); // closing: save
    });
    QCOMPARE(TTestDataFolder::scalar(
                 QStringLiteral("SELECT dbTaxRate2 FROM tblInvHeader WHERE intInvNumber = 512")),
             QStringLiteral("0.06"));
}

void TestDocumentEditor::areaNotesStopAtTheirLimitWhereTheCaretIs() {
    TTestDataFolder folder;
    onEditor([&](TfrmInvoicePainterStandard* e) {
        newDocumentWithSheet(e);
        // Tab 4 holds the area notes, which are limited to 240 characters.
        child<QTabWidget>(e, "PageControlWorkSheet")->setCurrentIndex(4);
        auto* notes = child<QPlainTextEdit>(e, "txtAreaNotes");
        notes->setFocus();
        const QString full(240, QLatin1Char('a'));
        QTest::keyClicks(notes, full);
        QCOMPARE(lstvwInvoiceData.at(0)[wsAraNotes], full);
        // The two keys typed past the limit are dropped, and the caret stays at the end, at 240.
        QTest::keyClicks(notes, QStringLiteral("ZY"));
        QCOMPARE(notes->toPlainText(), full); // the keys past the limit are dropped, not put in front
        QCOMPARE(notes->textCursor().position(), 240);
        QCOMPARE(lstvwInvoiceData.at(0)[wsAraNotes], full);
        // Typed in the middle, the text stays at the limit and the caret goes on from where it was.
        notes->moveCursor(QTextCursor::Start);
        // At the start of a full note, the typed B goes in at the caret and the length stays 240.
        // The caret moves on to 1, and the stored sheet note equals the text shown.
        QTest::keyClicks(notes, QStringLiteral("B"));
        QCOMPARE(notes->toPlainText().size(), 240);
        QVERIFY(notes->toPlainText().startsWith(QLatin1String("Ba")));
        QCOMPARE(notes->textCursor().position(), 1);
        QCOMPARE(lstvwInvoiceData.at(0)[wsAraNotes], notes->toPlainText());
        MessageBoxSeam::queueAnswer(QMessageBox::No);
    });
    pShowDocumentEditor(true);
}

void TestDocumentEditor::enterInAFieldPressesNoButton() {
    TTestDataFolder folder;
    onEditor([&](TfrmInvoicePainterStandard* e) {
        // Return and Enter are pressed in each field. The active modal widget must still be the
        // editor, so no default button opened another window.
        for (const char* name : {"txtCustPO", "txtcustTaxExemptNumber"}) {
            auto* field = child<QLineEdit>(e, name);
            field->setFocus();
            QTest::keyClick(field, Qt::Key_Return);
            QTest::keyClick(field, Qt::Key_Enter);
            QVERIFY2(QApplication::activeModalWidget() == e, name); // no chooser came up
        }
        newDocumentWithSheet(e);
        auto* area = child<QLineEdit>(e, "txtAreaName");
        // Return in the area name neither completes nor adds a sheet: the editor stays on the
        // sheet page with one sheet.
        QTest::keyClick(area, Qt::Key_Return);
        QVERIFY(QApplication::activeModalWidget() == e);
        QCOMPARE(child<QStackedWidget>(e, "PageControlInvoice")->currentIndex(), 1);
        QCOMPARE(lstvwInvoiceData.size(), 1);
        MessageBoxSeam::queueAnswer(QMessageBox::No);
    });
    pShowDocumentEditor(true);
}

void TestDocumentEditor::editSavedPricesShowsTheRepricedSheets() {
    TTestDataFolder folder;
    saveBedroomEstimate();
    openSaved(512, [&](TfrmInvoicePainterStandard* e) {
        // Interior painting (item 1) at double the labour price: 472 sq ft x 2 coats x 0.21 more.
        QTimer::singleShot(0, [] {
            QWidget* sheet = QApplication::activeModalWidget();
            QVERIFY(sheet && sheet->objectName() == QLatin1String("TfrmPricePainter"));
            auto* list = sheet->findChild<QTreeWidget*>(QStringLiteral("lstPrice"));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              list->visualItemRect(list->topLevelItem(0)).center());
            auto* labor = sheet->findChild<QLineEdit*>(QStringLiteral("txtLaborPrice"));
            labor->selectAll();
            QTest::keyClicks(labor, QStringLiteral("0.42"));
            sheet->findChild<QAction*>(QStringLiteral("actSave"))->trigger();
            sheet->close();
        });
        child<QAction>(e, "actEditPrices")->trigger();
        const QString total = text(e, "txtInvoiceTotal");
        QCOMPARE(total, QStringLiteral("$595.16")); // 396.92 + 472 x 2 x 0.21
        auto* list = child<QTreeWidget>(e, "lstvwWorkSheetName");
        // Repricing updates both the document total and the sheet's amount column in the list, and
        // the two must match.
        QCOMPARE(list->topLevelItem(0)->text(2), total);
    });
}

void TestDocumentEditor::radioButtonsCountHoweverTheyAreChosen() {
    TTestDataFolder folder;
    onEditor([&](TfrmInvoicePainterStandard* e) {
        newDocumentWithSheet(e);
        // A screen reader's toggle, and a program setting the state, not a click.
        auto* exterior = child<QRadioButton>(e, "rbtnExterior");
        QAccessibleInterface* access = QAccessible::queryAccessibleInterface(exterior);
        QVERIFY(access && access->actionInterface());
        // Setting the state through the accessibility interface skips the mouse. The sheet must
        // still record Exterior as "1".
        access->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        if (!exterior->isChecked()) // a platform without toggle on radio buttons presses instead
            access->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // QTRY_VERIFY polls until the state arrives or the default timeout passes, so a toggle
        // applied through the event loop is still seen.
        QTRY_VERIFY(exterior->isChecked());
        QCOMPARE(lstvwInvoiceData.at(0)[wsIntExt], QStringLiteral("1"));
        // A setChecked call from code, with no click, must update the stored work-on value and
        // hide the height, just as a click does.
        child<QRadioButton>(e, "rbtnAreaWorkOn2")->setChecked(true);
        QCOMPARE(lstvwInvoiceData.at(0)[wsAreaWorkOn], QStringLiteral("2"));
        QVERIFY(!child<QWidget>(e, "SpinEditAreaHeight")->isVisible());
        MessageBoxSeam::queueAnswer(QMessageBox::No);
    });
    pShowDocumentEditor(true);
}

void TestDocumentEditor::aSaveWhoseCompactionFailsIsStillASave() {
    TTestDataFolder folder;
    saveBedroomEstimate();
    openSaved(512, [&](TfrmInvoicePainterStandard* e) {
        QTest::keyClicks(child<QLineEdit>(e, "txtCustPO"), QStringLiteral("PO-9"));
        // The compaction fault is on only for this one save. It is turned off again before any
        // check, so later saves are not affected.
        pSetCompactionFaultForTest(true);
        MessageBoxSeam::clear();
        child<QAction>(e, "actSave")->trigger(); // the old lines go, then the disk is full
        pSetCompactionFaultForTest(false);
        // The save reports success in a single Information message, Save is disabled, and the PO
        // number reaches tblInvHeader.
        QCOMPARE(MessageBoxSeam::shown().size(), 1);
        QVERIFY2(
            MessageBoxSeam::shown().first().startsWith(QLatin1String("Information: Estimate 512 was saved.")),
            qPrintable(MessageBoxSeam::shown().first()));
        QVERIFY(!child<QAction>(e, "actSave")->isEnabled()); // saved: closing asks nothing
    });
    QCOMPARE(TTestDataFolder::scalar(
                 QStringLiteral("SELECT strCustPONumber FROM tblInvHeader WHERE intInvNumber = 512")),
             QStringLiteral("PO-9"));
}

// With a PDF print queue as the system's default printer (scripts/pdf-print-queue.sh sets one up, as
// CI does), the editor's Print command goes through CUPS like any printout; the queue writes a PDF
// file into PAINTER_PRINT_QUEUE_DIR (by default ~/PDF).
void TestDocumentEditor::printsThroughTheSystemPrintQueue() {
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    if (printer.isNull())
        QSKIP("no default printer; scripts/pdf-print-queue.sh makes a PDF queue the default");
    // When PAINTER_PRINT_QUEUE_DIR is not set, the queue folder defaults to PDF in the home
    // directory.
    const QString outputDir =
        qEnvironmentVariable("PAINTER_PRINT_QUEUE_DIR", QDir::homePath() + QStringLiteral("/PDF"));
    // Lists the PDF files in the queue folder, newest first.
    const auto queued = [&outputDir] {
        return QDir(outputDir).entryInfoList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Time);
    };
    // The names already in the folder before printing are recorded, so only a file that appears
    // afterwards counts as this printout.
    const QStringList before = [&queued] {
        QStringList names;
        for (const QFileInfo& f : queued())
            names << f.fileName();
        return names;
    }();
    TTestDataFolder folder;
    saveBedroomEstimate();
    // The seam is reset so that Print reaches the real default printer rather than a redirected
    // file.
    PrinterSeam::reset();
    openSaved(512, [&](TfrmInvoicePainterStandard* e) {
        child<QAction>(e, "actPrint")->trigger();
        QVERIFY(MessageBoxSeam::shown().isEmpty());
    });
    QString written;
    // Waits up to 60 seconds for a new PDF that is not empty, and keeps its full path in written.
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            for (const QFileInfo& f : queued())
                if (!before.contains(f.fileName()) && f.size() > 0) {
                    written = f.absoluteFilePath();
                    return true;
                }
            return false;
        }(),
        60000);
    QTest::qWait(500); // the queue finishes writing
    // The document's words at the template's places: where the program's own PDF of it has them.
    QList<TrecPdfWord> words;
    // The words are read again for up to 10 seconds, until the file yields any.
    QTRY_VERIFY_WITH_TIMEOUT(!(words = fPdfWords(written)).isEmpty(), 10000);
    const QString reference = folder.root() + QStringLiteral("/reference.pdf");
    // The program's own PDF of the same estimate, written into the test folder, gives the expected
    // word positions.
    pCreatePDFFile(reference);
    const QList<TrecPdfWord> expected = fPdfWords(reference);
    for (const char* text : {"Estimate", "Joes", "Payment", "Bedroom", "$396.92", "Total"}) {
        const TrecPdfWord want = fPdfWord(expected, QString::fromLatin1(text));
        const TrecPdfWord got = fPdfWord(words, QString::fromLatin1(text));
        // Each word must be found in both PDFs before positions are compared.
        QVERIFY2(!want.text.isEmpty() && !got.text.isEmpty(), text);
        // The queue embeds the fonts anew, with other heights, so the words are held by left and bottom.
        QVERIFY2(qAbs(got.left - want.left) < 0.01 && qAbs(got.bottom - want.bottom) < 0.01,
                 qPrintable(QStringLiteral("%1 at %2, %3 instead of %4, %5")
                                .arg(QLatin1String(text))
                                .arg(got.left)
                                .arg(got.bottom)
                                .arg(want.left)
                                .arg(want.bottom)));
    }
    // The queued PDF is removed so it does not pile up in the shared queue folder.
    QFile::remove(written);
}

void TestDocumentEditor::notesDialog() {
    TTestDataFolder folder;
    // A fresh header with kind Work Order and number 77 gives the caption "Work Order 77 Notes"
    // and the tooltip text. The notes live in the global txtInvoiceNotes.
    gInvHeader = TrecInvHeader();
    gInvHeader.strInvName = kWorkOrder;
    gInvHeader.intInvNumber = 77;
    txtInvoiceNotes = QStringLiteral("Use the side door.");
    onDialog("TfrmInvoiceNotes", [](QDialog* d) {
        QCOMPARE(d->windowTitle(), QStringLiteral("Work Order 77 Notes"));
        auto* memo = d->findChild<QPlainTextEdit*>(QStringLiteral("txtInvoiceNotes"));
        QCOMPARE(memo->toPlainText(), QStringLiteral("Use the side door."));
        QCOMPARE(memo->toolTip(), QStringLiteral("Add notes to Work Order 77"));
        QVERIFY(!d->findChild<QAction*>(QStringLiteral("tlbtnOK"))->isVisible());
        QTest::keyClicks(memo, QStringLiteral(" Dog in yard."));
        // Cancel throws away the typed text: the global notes are unchanged and gChangesMade stays
        // false.
        triggerToolButton(d, "tlbtnCancel");
    });
    pShowInvoiceNotes();
    QVERIFY(!gChangesMade);
    QCOMPARE(txtInvoiceNotes, QStringLiteral("Use the side door."));
    onDialog("TfrmInvoiceNotes", [](QDialog* d) {
        auto* memo = d->findChild<QPlainTextEdit*>(QStringLiteral("txtInvoiceNotes"));
        // The caret is moved to the end so the typed text is appended. OK then writes it back and
        // sets gChangesMade.
        memo->moveCursor(QTextCursor::End);
        QTest::keyClicks(memo, QStringLiteral(" Dog in yard."));
        triggerToolButton(d, "tlbtnOK");
    });
    pShowInvoiceNotes();
    QVERIFY(gChangesMade);
    QCOMPARE(txtInvoiceNotes, QStringLiteral("Use the side door. Dog in yard."));
}

void TestDocumentEditor::paidAndDepositDialog_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<double>("owed");
    QTest::addColumn<double>("paid");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("amountShown");
    QTest::addColumn<QString>("recommended");
    QTest::addColumn<QString>("total");
    // Estimate row: the saved deposit of 62.5 is shown as "62.5", and 30% of $1,000.00 gives a
    // recommended $300.00. The total carries a thousands separator.
    QTest::newRow("estimate") << "Estimate" << 1000.0 << 0.0 << "Deposit Amount"
                              << "62.5"
                              << "$300.00"
                              << "$1,000.00";
    // Invoice row: the 100 already paid is shown as "100", there is no recommended deposit, and
    // the total is $321.65.
    QTest::newRow("invoice") << "Invoice" << 321.65 << 100.0 << "Amount Paid"
                             << "100"
                             << ""
                             << "$321.65";
}

void TestDocumentEditor::paidAndDepositDialog() {
    QFETCH(QString, kind);
    TTestDataFolder folder;
    // gDepositPercent drives the recommended deposit: 30% of the 1000 owed is the $300.00 shown
    // for an estimate.
    gCmpnyInvData.gDepositPercent = 30;
    gInvHeader = TrecInvHeader();
    gInvHeader.strInvName = kind;
    gInvHeader.dbInvTotal = FETCH(double, owed);
    gInvHeader.dbPaidAmount = FETCH(double, paid);
    gInvHeader.dbDepositAmount = 62.5;
    const bool deposit = kind == QLatin1String("Estimate");
    onDialog("TfrmPaidAndDeposit", [&](QDialog* d) {
        QCOMPARE(d->windowTitle(), FETCH(QString, caption));
        auto* amount = d->findChild<QLineEdit*>(QStringLiteral("txtPaidAndDeposit"));
        auto* paidInFull = d->findChild<QCheckBox*>(QStringLiteral("ckbxPaidInFull"));
        QCOMPARE(amount->text(), FETCH(QString, amountShown));
        // An estimate shows the recommended deposit field and no Paid In Full box; an invoice
        // shows the box and no deposit field.
        QCOMPARE(paidInFull->isVisible(), !deposit);
        QCOMPARE(d->findChild<QLineEdit*>(QStringLiteral("txtRecDepositAmount"))->isVisible(), deposit);
        if (deposit)
            QCOMPARE(d->findChild<QLineEdit*>(QStringLiteral("txtRecDepositAmount"))->text(),
                     FETCH(QString, recommended));
        QCOMPARE(d->findChild<QLineEdit*>(QStringLiteral("txtInvTotal"))->text(), FETCH(QString, total));
        QCOMPARE(d->findChild<QLabel*>(QStringLiteral("lblInvTotal"))->text(),
                 kind + QStringLiteral(" Total"));
        QVERIFY(!d->findChild<QAction*>(QStringLiteral("tlbtnOK"))->isVisible());
        amount->clear();
        // Clearing the amount still leaves OK hidden. OK appears only after a deposit is typed or
        // Paid In Full is ticked.
        QVERIFY(!d->findChild<QAction*>(QStringLiteral("tlbtnOK"))->isVisible());
        if (deposit)
            QTest::keyClicks(amount, QStringLiteral("250"));
        else
            QTest::mouseClick(paidInFull, Qt::LeftButton, {}, QPoint(6, paidInFull->height() / 2));
        triggerToolButton(d, "tlbtnOK");
    });
    pShowPaidAndDeposit();
    QVERIFY(gChangesMade);
    // An estimate keeps the 250 typed as its deposit and is not marked paid in full. An invoice
    // ends up paid in full with one payment, standing for the 100 already paid.
    if (deposit) {
        QCOMPARE(gInvHeader.dbDepositAmount, 250.0);
        QVERIFY(!gInvHeader.strPaidInFull);
    } else {
        // The amount paid is what the payments add up to: the one payment the amount stood for.
        QCOMPARE(gInvHeader.dbPaidAmount, 100.0);
        QCOMPARE(gPayments.size(), 1);
        QVERIFY(gInvHeader.strPaidInFull);
    }
}

void TestDocumentEditor::paidAndDepositRejectsALoneSeparator() {
    TTestDataFolder folder;
    gInvHeader = TrecInvHeader();
    gInvHeader.strInvName = kInvoice;
    gInvHeader.dbPaidAmount = 40;
    onDialog("TfrmPaidAndDeposit", [](QDialog* d) {
        // The payment field filter drops the letters and the second separator, so "x.y." becomes
        // ".".
        auto* amount = d->findChild<QLineEdit*>(QStringLiteral("txtPayAmount"));
        amount->clear();
        QTest::keyClicks(amount, QStringLiteral("x.y."));
        QCOMPARE(amount->text(), QStringLiteral("."));
        MessageBoxSeam::clear();
        // The error is shown once by the command guard; the dialog stays open for a correction.
        QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("btnAddPayment")), Qt::LeftButton);
        // Add Payment shows exactly this one error and leaves the dialog open. After onDialog
        // rejects it, nothing is marked changed and the paid amount stays 40.
        QCOMPARE(MessageBoxSeam::shown(), QStringList{"Error: '.' is not a valid floating point value"});
        QVERIFY(d->isVisible());
    });
    pShowPaidAndDeposit();
    QVERIFY(!gChangesMade);
    QCOMPARE(gInvHeader.dbPaidAmount, 40.0);
}

PAINTER_TEST_MAIN(TestDocumentEditor)

#include "tst_document_editor.moc"
