// What the Pro and Basic editions add or take away, driven as a user would: the main path of each
// edition from a new document to paper, Pro's discount, recurring mark and print options, Basic's typed
// sheet totals, and recurring invoices printed again from the main window.
#include "TestSupport.h"
#include "tst_documents_support.h"
#include "tst_editor_support.h"
#include "tst_print_support.h"
#include "unitClock.h"
#include "unitRecurring.h"
#include "unitShowForms.h"
#include "unitShowMessageBox.h"
#include "unitfrmInvoicePainterStandard.h"
#include "unitfrmMain.h"

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <functional>

namespace {
// Runs script on the document editor once it is up; closes it afterwards if the script did not.
void onEditor(std::function<void(TfrmInvoicePainterStandard*)> script) {
    // The zero-delay timer fires only once the event loop runs, which is inside the modal editor
    // the caller opens next. onEditor must therefore be called before the action that opens the
    // editor, and whatever the script captures by reference must outlive that modal call.
    QTimer::singleShot(0, [script] {
        auto* editor = qobject_cast<TfrmInvoicePainterStandard*>(QApplication::activeModalWidget());
        // A failed check here leaves only the lambda; the editor is still closed below so the call
        // that opened it can return.
        QVERIFY2(editor, "the editor is not open");
        script(editor);
        // Closing normally first lets the editor run its own closing steps. If it stays open, done
        // rejects it so the modal loop always ends.
        if (editor->isVisible())
            editor->close();
        if (editor->isVisible())
            editor->done(QDialog::Rejected);
    });
}

template <typename T> T* child(const QWidget* w, const char* name) {
    // Thin alias of control, so the tests read as taking a child of the editor.
    return control<T>(w, name);
}

QString text(const QWidget* w, const char* name) {
    // Some fields are line edits in one editor and labels in another. The line edit is looked up
    // first and the label is the fallback.
    if (auto* e = w->findChild<QLineEdit*>(QLatin1String(name)))
        return e->text();
    return control<QLabel>(w, name)->text();
}

void chooseKind(QWidget* editor, const QString& kind) {
    // Chooses by keys, as a user would. Home goes to the first entry and Down steps until the text
    // matches or the last entry is reached; the check fails if the kind is not offered at all.
    auto* kinds = control<QComboBox>(editor, "cmbInvoiceType");
    kinds->setFocus();
    QTest::keyClick(kinds, Qt::Key_Home);
    while (kinds->currentText() != kind && kinds->currentIndex() < kinds->count() - 1)
        QTest::keyClick(kinds, Qt::Key_Down);
    QCOMPARE(kinds->currentText(), kind);
}

QStringList offeredKinds(const QWidget* editor) {
    // Entries are collected in combo order, so comparing with the expected list also checks the
    // order.
    auto* kinds = control<QComboBox>(editor, "cmbInvoiceType");
    QStringList offered;
    for (int i = 0; i < kinds->count(); ++i)
        offered << kinds->itemText(i);
    return offered;
}

QString pdfText(const QString& path) {
    // Runs the pdftotext tool with -layout, writing to standard output ("-"). If it cannot start
    // or fails, the result is empty and the contains checks on it fail.
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    pdftotext.waitForFinished();
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

QString header(int number, const QString& columns) {
    // columns may be any SQL expression, such as several columns joined with ||, and the single
    // value comes back as text.
    return TTestDataFolder::scalar(
        QStringLiteral("SELECT %1 FROM tblInvHeader WHERE intInvNumber = %2").arg(columns).arg(number));
}
} // namespace

// Each test sets an edition, a data folder and the clock. It then drives the main window or the
// document editor and checks the screens, the stored rows in tblInvHeader and what reached
// mOutputs.
class TestEditions : public QObject {
    Q_OBJECT
private slots:
    // Output capture is installed once; init empties it so each test sees only its own previews
    // and printed reports.
    void initTestCase() { mOutputs.install(); }
    void init() {
        mOutputs.reset();
        // A fixed clock, so dates put on documents and on the recurring run do not depend on the
        // day the tests run.
        pSetNowForTest(QDateTime(QDate(2026, 3, 1), QTime(9, 0)));
    }
    void cleanup() {
        // Every answer queued for a message box must have been used; then the clock and the
        // edition go back to their normal state.
        pCheckNoAnswersLeft();
        pSetNowForTest({});
        pResetTestEdition();
    }

    void mainPathOfEachEdition_data();
    void mainPathOfEachEdition();
    void proDiscountAndRecurringMark();
    void proPaidInFullIsNeverRecurring();
    void basicSheetFromTypedTotals();
    void groupsAreReadByTheirOwnTitles_data();
    void groupsAreReadByTheirOwnTitles();
    void recurringInvoicesPrintedAsNewCopies();
    void recurringCopiesTakeNothingFromBlankForms();

private:
    TWindowOutputs mOutputs;
};

void TestEditions::mainPathOfEachEdition_data() {
    // Editions are passed as 1 for Basic, 2 for Standard and 3 for Pro. Each has its own editor
    // class name and its own list of document kinds.
    QTest::addColumn<int>("edition");
    QTest::addColumn<QString>("editor");
    QTest::addColumn<QStringList>("kinds");
    QTest::newRow("Basic") << 1 << "TfrmInvoicePainterBasic" << QStringList{"Estimate", "Invoice"};
    QTest::newRow("Standard") << 2 << "TfrmInvoicePainterStandard"
                              << QStringList{"Estimate", "Work Order", "Invoice", "Credit", "Past Due"};
    QTest::newRow("Pro") << 3 << "TfrmInvoicePainter" << QStringList{"Estimate", "Work Order", "Change Order",
                                                                     "Invoice",  "Credit",     "Past Due"};
}

void TestEditions::mainPathOfEachEdition() {
    const int edition = FETCH(int, edition);
    pSetEditionForTest(edition);
    // A fresh data folder per test, dropped when the test returns.
    TTestDataFolder folder;
    TfrmMain main;
    main.show();
    // The script captures by reference and runs inside the trigger of actNewInvoice below, while
    // edition and folder are still alive.
    onEditor([&](TfrmInvoicePainterStandard* e) {
        QCOMPARE(e->objectName(), FETCH(QString, editor));
        QCOMPARE(offeredKinds(e).join(QLatin1Char(',')), FETCH(QStringList, kinds).join(QLatin1Char(',')));
        chooseCustomer(e, QStringLiteral("Blow"));
        chooseKind(e, kInvoice);
        press(e, "btnAddWorkSheet");
        // Basic has no measured sheet, so the same total is typed: 300 labour + 96.92 material =
        // 396.92, the bedroom's total in the other editions.
        if (edition == 1) {
            typeInto(e, "txtAreaName", QStringLiteral("Bedroom"));
            typeInto(e, "txtExtraChargesLabor", QStringLiteral("300"));
            typeInto(e, "txtExtraChargesMaterial", QStringLiteral("96.92"));
        } else {
            fillBedroom(e);
        }
        QCOMPARE(text(e, "txtAreaTotal"), QStringLiteral("$396.92"));
        press(e, "btnCompleteWorkSheet");
        QCOMPARE(text(e, "txtInvoiceTotal"), QStringLiteral("$396.92"));
        if (edition == 3) {
            // Pro prints the contract after the invoice when asked.
            press(e, "ckbxAddContract");
            // Checking the box also checks the print-contract action, so the two stay in step.
            QVERIFY(child<QAction>(e, "actPrintContract")->isChecked());
        }
        // Basic has no Save. The other editions store the invoice, and the first one saved gets
        // number 500.
        if (edition != 1) {
            child<QAction>(e, "actSave")->trigger();
            QCOMPARE(e->windowTitle(), QStringLiteral("Invoice 500"));
        }
        child<QAction>(e, "actPrint")->trigger();
        // Printing must raise no message box; the failure text lists any that were shown.
        QVERIFY2(MessageBoxSeam::shown().isEmpty(),
                 qPrintable(MessageBoxSeam::shown().join(QLatin1Char('\n'))));
        // Basic asks nothing on closing: its documents are printed, not stored.
        e->close();
        QVERIFY(!e->isVisible());
    });
    // The trigger returns only after the modal editor is closed, so the script above has run by
    // then.
    main.findChild<QAction*>(QStringLiteral("actNewInvoice"))->trigger();
    // Basic stores nothing; the other editions store exactly one header row.
    QCOMPARE(TTestDataFolder::scalar(QStringLiteral("SELECT COUNT(*) FROM tblInvHeader")),
             edition == 1 ? QStringLiteral("0") : QStringLiteral("1"));
    if (edition != 1)
        QCOMPARE(header(500, QStringLiteral("strInvTotal")), QStringLiteral("$396.92"));
    // What went to the printer, on paper.
    QCOMPARE(mOutputs.printed.size(), 1);
    const QString pdf = folder.root() + QStringLiteral("/printed.pdf");
    // The captured report is written to a PDF and read back as text, so the checks below see what
    // would be on paper.
    pWriteReportPdf(mOutputs.printed.first(), pdf, {});
    pSaveForLooking(mOutputs.printed.first(), QStringLiteral("main-path-") + QString::number(edition));
    const QString printed = pdfText(pdf);
    QVERIFY2(printed.contains(QLatin1String("Joes Bar and Grill")), qPrintable(pdf + printed));
    QVERIFY(printed.contains(QLatin1String("Bedroom")));
    QVERIFY(printed.contains(QLatin1String("$396.92")));
    // The contract text appears only in Pro, where the box was checked.
    QCOMPARE(printed.contains(QLatin1String("SAMPLE CONTRACT")), edition == 3);
    // One page for the invoice; Pro adds the contract after it.
    QCOMPARE(fPdfPageCount(fPdfWords(pdf)) > 1, edition == 3);
}

void TestEditions::proDiscountAndRecurringMark() {
    // A Pro invoice is saved with a discount and the recurring mark, then opened and saved again
    // in Standard.
    pSetEditionForTest(TEdition::Pro);
    TTestDataFolder folder;
    gNewDocument = true;
    onEditor([](TfrmInvoicePainterStandard* e) {
        auto* discount = child<QSpinBox>(e, "SpinEditCustDiscount");
        // The discount is a percentage limited to 0–100.
        QCOMPARE(discount->maximum(), 100);
        QCOMPARE(discount->minimum(), 0);
        chooseCustomer(e, QStringLiteral("Blow"));
        chooseKind(e, kInvoice);
        press(e, "btnAddWorkSheet");
        fillBedroom(e);
        pGrabForLooking(e, QStringLiteral("pro-editor-sheet"));
        press(e, "btnCompleteWorkSheet");
        spin(e, "SpinEditCustDiscount", 10);
        pGrabForLooking(e, QStringLiteral("pro-editor-document"));
        // 10% of 396.92 is 39.692, shown as $39.69; 396.92 − 39.692 = 357.228, shown as $357.23.
        QCOMPARE(text(e, "txtInvoiceDiscount"), QStringLiteral("$39.69"));
        QCOMPARE(text(e, "txtInvoiceTotal"), QStringLiteral("$357.23"));
        // Only an invoice can recur: another kind clears the mark.
        press(e, "ckbxRecurring");
        // Changing away from Invoice both disables and clears the mark. Returning to Invoice
        // re-enables it, and it is pressed again before saving.
        chooseKind(e, kEstimate);
        QVERIFY(!child<QCheckBox>(e, "ckbxRecurring")->isEnabled());
        QVERIFY(!child<QCheckBox>(e, "ckbxRecurring")->isChecked());
        chooseKind(e, kInvoice);
        QVERIFY(child<QCheckBox>(e, "ckbxRecurring")->isEnabled());
        press(e, "ckbxRecurring");
        child<QAction>(e, "actSave")->trigger();
    });
    pShowDocumentEditor(true);
    // Booleans are stored as -1 for true and 0 for false, so a recurring invoice with 10% off
    // reads Invoice:10:-1.
    QCOMPARE(
        header(500, QStringLiteral("strInvName || ':' || intCustDiscountPercent || ':' || strRecurring")),
        QStringLiteral("Invoice:10:-1"));

    // The same document in the Standard editor loses its discount and its mark when saved.
    pSetEditionForTest(TEdition::Standard);
    // Points the editor at the saved invoice so it opens that document rather than a new one.
    gInvHeader.intInvNumber = 500;
    onEditor([](TfrmInvoicePainterStandard* e) {
        QCOMPARE(e->objectName(), QStringLiteral("TfrmInvoicePainterStandard"));
        press(e, "ckbxTaxOption1");
        child<QAction>(e, "actSave")->trigger();
        QCOMPARE(text(e, "txtInvoiceDiscount"), QStringLiteral("$0.00"));
    });
    pShowDocumentEditor(false);
    // Both the discount and the recurring mark are gone after the Standard save.
    QCOMPARE(header(500, QStringLiteral("intCustDiscountPercent || ':' || strRecurring")),
             QStringLiteral("0:0"));
}

void TestEditions::proPaidInFullIsNeverRecurring() {
    pSetEditionForTest(TEdition::Pro);
    TTestDataFolder folder;
    // Marked both from the saved documents window: the editor keeps paid in full and drops the mark.
    pStartDocument(kInvoice);
    // The paid-in-full flag is saved first. The recurring mark is then set straight on the stored
    // row, so the pair exists without passing through the editor.
    gInvHeader.strPaidInFull = true;
    lstvwInvoiceData = {fBedroom()};
    pCalculateTotals();
    pSaveInvoice();
    // pSaveInvoice gives the document its number, which is kept to reopen the invoice and read its
    // row.
    const int number = gInvHeader.intInvNumber;
    pSetRecurring(number, true);
    gNewDocument = false;
    gInvHeader.intInvNumber = number;
    onEditor([](TfrmInvoicePainterStandard* e) {
        // Opening the pair shows exactly this one notice before the script runs.
        QCOMPARE(MessageBoxSeam::shown(),
                 QStringList{QStringLiteral("Information: Invoice can not be Paid In Full and Recurring")});
        QCOMPARE(text(e, "lblTotal"), QStringLiteral("Paid In Full"));
        auto* recurring = child<QCheckBox>(e, "ckbxRecurring");
        QVERIFY(!recurring->isEnabled() && !recurring->isChecked());
        press(e, "ckbxTaxOption1");
        child<QAction>(e, "actSave")->trigger();
    });
    pShowDocumentEditor(false);
    // -1:0 means paid in full is kept and recurring is cleared.
    QCOMPARE(header(number, QStringLiteral("strPaidInFull || ':' || strRecurring")), QStringLiteral("-1:0"));
}

void TestEditions::basicSheetFromTypedTotals() {
    pSetEditionForTest(TEdition::Basic);
    TTestDataFolder folder;
    gNewDocument = true;
    onEditor([this](TfrmInvoicePainterStandard* e) {
        // A shorter tool bar: no Save, Delete, PDF or Edit Saved Prices.
        QApplication::processEvents();
        // Only visible, non-separator actions are collected, in tool bar order, so hidden ones do
        // not count.
        QStringList buttons;
        for (QAction* a : child<QToolBar>(e, "ToolBarInvoice")->actions())
            if (!a->isSeparator() && a->isVisible())
                buttons << a->objectName();
        QCOMPARE(buttons, (QStringList{"actClose", "actPrint", "actHelp"}));
        QVERIFY(!child<QLineEdit>(e, "txtInvoiceDiscount")->isVisible());
        chooseCustomer(e, QStringLiteral("Blow"));
        press(e, "btnAddWorkSheet");
        QVERIFY(!child<QWidget>(e, "RadioGroupAreaWorkOn")->isVisible());
        QVERIFY(!child<QSpinBox>(e, "SpinEditAreaLength")->isVisible());
        QCOMPARE(child<QGroupBox>(e, "GroupBoxAddWorkSheetTotals")->title(),
                 QStringLiteral("Add Work Sheet Totals"));
        typeInto(e, "txtAreaName", QStringLiteral("Kitchen cabinets"));
        typeInto(e, "txtExtraChargesLabor", QStringLiteral("450"));
        typeInto(e, "txtExtraChargesMaterial", QStringLiteral("125.50"));
        // There are no dimensions, so square footage is 0 and the sheet total is just 450 + 125.50
        // = 575.50.
        QCOMPARE(text(e, "txtAreaSQFTTotal"), QStringLiteral("0"));
        QCOMPARE(text(e, "txtAreaTotal"), QStringLiteral("$575.50"));
        pGrabForLooking(e, QStringLiteral("basic-editor-sheet"));
        // No dimension is asked for.
        QVERIFY(!child<QLabel>(e, "lblRequiredDataLine")->isVisible());
        press(e, "btnCompleteWorkSheet");
        // Completing the sheet returns to the first page, the document page.
        QCOMPARE(child<QStackedWidget>(e, "PageControlInvoice")->currentIndex(), 0);
        QCOMPARE(text(e, "txtInvoiceTotal"), QStringLiteral("$575.50"));
        child<QAction>(e, "actPrint")->trigger();
        // The report is printed inside the script, so it is read before the editor closes.
        const TReportPage& page = mOutputs.printed.first().pages.first();
        // The printed title is empty for Basic, and the description has no "Extra" wording for the
        // typed charges.
        QCOMPARE(page.fText(QStringLiteral("rvtxtInvTitle")), QString());
        const QString description = page.fText(QStringLiteral("rvtxtDescription"));
        QVERIFY2(!description.contains(QLatin1String("Extra")), qPrintable(description));
    });
    pShowDocumentEditor(true);
    // Basic raises no message box at any point, closing included.
    QVERIFY(MessageBoxSeam::shown().isEmpty());
}

void TestEditions::groupsAreReadByTheirOwnTitles_data() {
    // Each edition has a different group nested in another one. Its accessible name must still be
    // its own title, not the outer group's.
    QTest::addColumn<int>("edition");
    QTest::addColumn<QString>("inner"); // a group inside another group in this edition
    QTest::addColumn<QString>("title");
    QTest::newRow("Basic") << 1 << "GroupBoxAddWorkSheetTotals"
                           << "Add Work Sheet Totals";
    QTest::newRow("Standard") << 2 << "RadioGroupInteriorExterior"
                              << "Interior/Exterior";
    QTest::newRow("Pro") << 3 << "GroupBoxPrintInformation"
                         << "Print Information";
}

void TestEditions::groupsAreReadByTheirOwnTitles() {
    const int edition = FETCH(int, edition);
    pSetEditionForTest(edition);
    TTestDataFolder folder;
    gNewDocument = true;
    onEditor([edition](TfrmInvoicePainterStandard* e) {
        // What a screen reader says for the group.
        const auto spoken = [](QGroupBox* group) {
            QAccessibleInterface* access = QAccessible::queryAccessibleInterface(group);
            // Falls back to a fixed text when no accessible interface exists, so the comparison
            // fails instead of dereferencing null.
            return access ? access->text(QAccessible::Name) : QStringLiteral("<not accessible>");
        };
        // The nested group is checked before a sheet is added; the others are checked after.
        QCOMPARE(spoken(child<QGroupBox>(e, qPrintable(FETCH(QString, inner)))), FETCH(QString, title));
        chooseCustomer(e, QStringLiteral("Blow"));
        press(e, "btnAddWorkSheet");
        // Every group box in the editor, whatever its nesting, must be read by its own title.
        for (QGroupBox* group : e->findChildren<QGroupBox*>())
            QCOMPARE(spoken(group), group->title());
        // The sheet's group follows its sheet's name.
        typeInto(e, "txtAreaName", QStringLiteral("Hall"));
        // The group's name follows the typed sheet name, so a screen reader gives the current
        // sheet.
        QCOMPARE(spoken(child<QGroupBox>(e, "GroupBoxWorkSheet")), QStringLiteral("Work Sheet Name: Hall"));
        // Standard and Pro ask about the unfinished sheet when onEditor closes the editor, and the
        // queued No lets it close. Basic asks nothing, so no answer is queued there; cleanup
        // checks that none is left over.
        if (edition != 1)
            MessageBoxSeam::queueAnswer(QMessageBox::No); // the unfinished sheet's closing question
    });
    pShowDocumentEditor(true);
}

void TestEditions::recurringInvoicesPrintedAsNewCopies() {
    pSetEditionForTest(TEdition::Pro);
    TTestDataFolder folder;
    // This is the run's clock, and the last-printed date checked below comes from it.
    pSetNowForTest(QDateTime(QDate(2026, 4, 1), QTime(9, 0)));
    // The next number is set to 510, so the three stored invoices get 510, 511 and 512 and the
    // copies start at 513.
    TTestDataFolder::exec(QStringLiteral("UPDATE tblCompanyInvData SET intInvNumber = 510"));
    // Saves one invoice with two sheets and notes named after the customer, and marks it recurring
    // when asked.
    const auto store = [](const QString& customer, bool paid, bool recurring) {
        pStartDocument(kInvoice, QStringLiteral("1/5/2026"));
        gInvHeader.strCustFullName = customer;
        gInvHeader.strPaidInFull = paid;
        txtInvoiceNotes = customer + QStringLiteral(" notes");
        lstvwInvoiceData = {fBedroom(), fOutsideWall()};
        pCalculateTotals();
        pSaveInvoice();
        if (recurring)
            pSetRecurring(gInvHeader.intInvNumber, true);
    };
    store(QStringLiteral("Ed Green"), false, true);  // 510
    store(QStringLiteral("Cy Smith"), false, false); // 511
    // Paid in full and recurring together, set on the stored row; the recurring run still copies
    // it.
    store(QStringLiteral("Fay Hill"), true, true);   // 512
    gNewDocument = false;
    // The ledger's labour total before the run, kept for the comparison below.
    const QString ledgerBefore =
        TTestDataFolder::scalar(QStringLiteral("SELECT SUM(dbLbrTotal) FROM tblReport"));

    TfrmMain main;
    main.show();
    auto* button = main.findChild<QPushButton*>(QStringLiteral("btnPrintRecurring"));
    QVERIFY(button->isVisible() && button->isEnabled());
    // Prints a copy of each recurring invoice: 510 and 512, but not 511, which carries no mark.
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY2(MessageBoxSeam::shown().isEmpty(), qPrintable(MessageBoxSeam::shown().join(QLatin1Char('\n'))));
    // One preview per copy, in number order.
    QCOMPARE(mOutputs.previews,
             (QStringList{QStringLiteral("Preview Invoice 513"), QStringLiteral("Preview Invoice 514")}));
    QCOMPARE(mOutputs.printed.at(0).pages.first().fText(QStringLiteral("rvtxtInvName")),
             QStringLiteral("Invoice 513"));
    QCOMPARE(mOutputs.printed.at(1).pages.first().fText(QStringLiteral("rvtxtInvName")),
             QStringLiteral("Invoice 514"));
    // One text per row: customer, date, paid, recurring, total and notes, then the number of sheet
    // rows stored for that invoice.
    const QString columns = QStringLiteral(
        "strCustFullName || ':' || strInvDate || ':' || strPaidInFull || ':' || strRecurring || ':' || "
        "strInvTotal "
        "|| ':' || strInvNotes || ':' || (SELECT COUNT(*) FROM tblInvData l WHERE l.intInvNumber = "
        "tblInvHeader.intInvNumber)");
    // Everything kept but the number and the mark.
    QCOMPARE(header(513, columns),
             header(510, columns).replace(QStringLiteral(":-1:$"), QStringLiteral(":0:$")));
    // For 512 the paid flag stays -1 and only the mark goes to 0.
    QCOMPARE(header(514, columns),
             header(512, columns).replace(QStringLiteral(":-1:-1:"), QStringLiteral(":-1:0:")));
    // The copy keeps the original's date, not the clock's, and is neither paid nor recurring.
    QVERIFY(header(513, columns).startsWith(QStringLiteral("Ed Green:1/5/2026:0:0:")));
    // The original 510 still carries the mark after being copied.
    QCOMPARE(header(510, QStringLiteral("strRecurring")), QStringLiteral("-1"));
    // The two copies used 513 and 514, so the next number is 515.
    QCOMPARE(fGetInvoiceNumber(), 515);
    // The date of the run is stored and shown on the main window.
    QCOMPARE(fRecurringLastPrinted(), QStringLiteral("4/1/2026"));
    QCOMPARE(main.findChild<QLabel*>(QStringLiteral("lblRecurringLastPrinted"))->text(),
             QStringLiteral("4/1/2026"));
    // The button is still enabled after the run, as 510 and 512 remain recurring.
    QVERIFY(button->isEnabled());
    // The copies are new invoices in the ledger: the paid one posted, and its paid copy posts again.
    QVERIFY2(
        fNear(TTestDataFolder::scalar(QStringLiteral("SELECT SUM(dbLbrTotal) FROM tblReport")).toDouble(),
              ledgerBefore.toDouble() * 2),
        qPrintable(ledgerBefore + QLatin1Char(' ') +
                   TTestDataFolder::scalar(QStringLiteral("SELECT SUM(dbLbrTotal) FROM tblReport"))));

    // Without a recurring invoice the button is off.
    pSetRecurring(510, false);
    // With both marks gone, the refreshed button is disabled and a direct run prints nothing and
    // returns no numbers.
    pSetRecurring(512, false);
    main.pRefreshRecurring();
    QVERIFY(!button->isEnabled());
    QCOMPARE(pPrintRecurringInvoices(), QList<int>{});
}

void TestEditions::recurringCopiesTakeNothingFromBlankForms() {
    pSetEditionForTest(TEdition::Pro);
    TTestDataFolder folder;
    pStartDocument(kInvoice);
    // Foot note 0 is stored on the recurring invoice, unlike the third foot note picked on the
    // blank form.
    gInvHeader.intInvFootNotes = 0;
    lstvwInvoiceData = {fBedroom()};
    pCalculateTotals();
    pSaveInvoice();
    pSetRecurring(gInvHeader.intInvNumber, true);
    // The terms saved with invoice 500, which the copy must carry.
    const QString terms = header(500, QStringLiteral("strCustPymntTerms"));
    // Blank forms with typed terms and another foot note, printed first in the same run.
    QTimer::singleShot(0, [] {
        // The script runs inside the blank form's modal window, opened by pShowManualInvoice
        // below.
        QWidget* w = QApplication::activeModalWidget();
        QVERIFY(w && w->objectName() == QLatin1String("TfrmManualInvoice"));
        auto* kind = control<QComboBox>(w, "cmbInvoiceType");
        kind->setCurrentIndex(kind->findText(kInvoice));
        auto* termsBox = control<QComboBox>(w, "cmbPaymentTerms");
        termsBox->lineEdit()->setFocus();
        typeText(termsBox->lineEdit(), QStringLiteral("Blank form terms"));
        // Picks a foot note other than the saved invoice's, then prints and closes.
        control<QComboBox>(w, "cmbFootNotes")->setCurrentIndex(2);
        w->findChild<QAction*>(QStringLiteral("tlbarbtnPrint"))->trigger();
        w->close();
    });
    pShowManualInvoice();
    // The blank form's printout is dropped, so the first report left is the recurring copy.
    mOutputs.printed.clear();
    // The copy is numbered 502, two above the saved invoice 500; the function returns the numbers
    // it printed.
    QCOMPARE(pPrintRecurringInvoices(), QList<int>{502});
    const TReportPage& page = mOutputs.printed.first().pages.first();
    QCOMPARE(page.fText(QStringLiteral("rvtxtInvName")), QStringLiteral("Invoice 502"));
    // Terms come from the saved invoice, not from what was typed on the blank form.
    QCOMPARE(page.fText(QStringLiteral("rvtxtCustPmtTerms")), terms);
    // Line breaks are turned into spaces before comparing with foot note 0.
    QCOMPARE(page.fText(QStringLiteral("rvtxtInvFootNotes")).replace(QLatin1Char('\n'), QLatin1Char(' ')),
             gCmpnyInvData.gFootNotes[0]);
    // The copy has sheet lines, taken from the saved invoice.
    QVERIFY(!page.fFindAll(QStringLiteral("rvtxtDescription")).isEmpty());
    // The copy's stored row has the saved terms and foot note 0.
    QCOMPARE(header(502, QStringLiteral("strCustPymntTerms || ':' || intInvFootNotes")),
             terms + QStringLiteral(":0"));
}

PAINTER_TEST_MAIN(TestEditions)
#include "tst_editions.moc"
