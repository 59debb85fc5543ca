// The contract and warranty writer driven as a user would: both modes on a new database, texts stored
// as typed, title-only edits, Print only with text, the closing question, a save that fails, and the
// texts printed alone and after a document that asks for them.
#include "TestSupport.h"
#include "tst_print_support.h"
#include "unitContractWarranty.h"
#include "unitModPrintData.h"
#include "unitShowMessageBox.h"
#include "unitVariables.h"
#include "unitfrmTextEditor.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <memory>

namespace {
using TWriter = std::unique_ptr<TfrmTextEditor>;

// Drives TfrmTextEditor through its contract and warranty modes and checks what reaches the
// database and the printed reports. openWriter sets gWriterIsContract before fShowWindow builds
// the window, because the mode is taken from that global. replaceText types text key by key, and
// storedText and fLoadWriterText read back what was stored. mOutputs is installed once in
// initTestCase and reset in every init, so each test sees only its own previews and printed pages;
// each test also gets a new data folder, so it starts from the sample texts. cleanup checks for
// unused answers and resets the test edition before that folder is dropped.
TWriter openWriter(bool contract) {
    gWriterIsContract = contract;
    return fShowWindow<TfrmTextEditor>();
}

QPlainTextEdit* body(const QWidget* w) {
    return control<QPlainTextEdit>(w, "txtTextEditor");
}

QLineEdit* title(const QWidget* w) {
    return control<QLineEdit>(w, "txtContractWarrantyName");
}

// Clears with Ctrl+A and Delete, then types line by line, pressing Return only once the editor
// already holds text. So "a\n\nb" becomes a, Return, Return, b, while a leading blank line is
// dropped.
void replaceText(QPlainTextEdit* edit, const QString& text) {
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        if (edit->toPlainText().size() > 0)
            QTest::keyClick(edit, Qt::Key_Return);
        typeText(edit, line);
    }
}

QString storedText(bool contract) {
    return fLoadWriterText(contract).text;
}
} // namespace

class TestWriter : public QObject {
    Q_OBJECT
private slots:
    // Installed once for the whole class; init only resets what it recorded.
    void initTestCase() { mOutputs.install(); }
    void init() {
        mOutputs.reset();
        // A new folder per test, so each test starts from the first-run texts whatever the one
        // before it saved.
        mFolder = std::make_unique<TTestDataFolder>();
    }
    void cleanup() {
        pCheckNoAnswersLeft();
        pResetTestEdition();
        mFolder.reset();
    }

    void opensTheSampleOfItsMode_data();
    void opensTheSampleOfItsMode();
    void textStoredAsTyped();
    void titleAloneIsNotAChange();
    void printOnlyWithText();
    void closingAsks_data();
    void closingAsks();
    void failedSaveStaysAChange();
    void printsTheStoredText_data();
    void printsTheStoredText();
    void longestTitlePrintsInsideItsBox();

private:
    TWindowOutputs mOutputs;
    std::unique_ptr<TTestDataFolder> mFolder;
};

void TestWriter::opensTheSampleOfItsMode_data() {
    QTest::addColumn<bool>("contract");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("firstLine");
    QTest::newRow("contract") << true << "Contract Writer"
                              << "SAMPLE CONTRACT"
                              << QStringLiteral("SAMPLE CONTRACT ONLY \u2013 Replace with your CONTRACT!");
    QTest::newRow("warranty") << false << "Warranty Writer"
                              << "SAMPLE WARRANTY"
                              << QStringLiteral("SAMPLE WARRANTY ONLY \u2013 Replace with your WARRANTY!");
}

// A new writer shows the sample of its mode with Save off, the title limited to 45 characters, and
// the focus in the body.
void TestWriter::opensTheSampleOfItsMode() {
    pSetEditionForTest(TEdition::Pro);
    TWriter w = openWriter(FETCH(bool, contract));
    QCOMPARE(w->windowTitle(), FETCH(QString, caption));
    QCOMPARE(title(w.get())->text(), FETCH(QString, title));
    QCOMPARE(title(w.get())->maxLength(), 45);
    QCOMPARE(body(w.get())->toPlainText().section(QLatin1Char('\n'), 0, 0), FETCH(QString, firstLine));
    QVERIFY(body(w.get())->hasFocus());
    QVERIFY(!w->actSave->isEnabled());
    QVERIFY(w->actPrint->isEnabled() && w->actPrintPreview->isVisible());
    const QString name = FETCH(bool, contract) ? QStringLiteral("Contract") : QStringLiteral("Warranty");
    QCOMPARE(w->actSave->toolTip(), QStringLiteral("Save changes to ") + name);
    QCOMPARE(title(w.get())->toolTip(), QStringLiteral("Enter a title for ") + name);
    // The label leads keyboard and screen reader users to the title.
    QCOMPARE(control<QLabel>(w.get(), "lblTitle")->buddy(), title(w.get()));
}

// The text mixes quotes, leading spaces, a tab, a blank line and no-break spaces, none of which
// may be altered on the way to the database.
void TestWriter::textStoredAsTyped() {
    // No-break spaces keep a figure with its unit and a title with its name on one line.
    const QString text = QStringLiteral("The \"Owner\" agrees to pay:\n\n  50\u00A0% at start;\n\t50% when "
                                        "done.\n'Final', Mr.\u00A0Smith");
    {
        TWriter w = openWriter(false);
        // Typing first puts the body into a changed state before setPlainText replaces its
        // content.
        replaceText(body(w.get()), QStringLiteral("x"));
        body(w.get())->setPlainText(text);                 // tabs and blank lines as a paste brings them
        typeText(body(w.get()), QStringLiteral("\u00A0")); // and one typed, at the start
        QVERIFY(w->actSave->isEnabled());
        // Ctrl+S saves through the window's shortcut, and Save turning off confirms it.
        QTest::keyClick(w.get(), Qt::Key_S, Qt::ControlModifier);
        QVERIFY(!w->actSave->isEnabled());
        w->close();
        QVERIFY(!w->isVisible());
    }
    // The typed no-break space went in before the pasted text, so the expected value starts with
    // it.
    const QString typed = QChar(QChar::Nbsp) + text;
    QCOMPARE(storedText(false), typed);
    // Saving the warranty must not touch the contract's stored title.
    QCOMPARE(fLoadWriterText(true).title, QStringLiteral("SAMPLE CONTRACT")); // the other text is untouched
    TWriter again = openWriter(false);
    // The document's own characters: its paragraphs end in U+2029, its no-break spaces stay.
    QCOMPARE(body(again.get())->document()->toRawText(),
             QString(typed).replace(QLatin1Char('\n'), QChar::ParagraphSeparator));
}

// A change to the title alone neither enables Save nor asks on close, and is not stored; it is
// stored only together with a later change to the body.
void TestWriter::titleAloneIsNotAChange() {
    {
        TWriter w = openWriter(true);
        title(w.get())->setFocus();
        QTest::keyClick(title(w.get()), Qt::Key_End);
        typeText(title(w.get()), QStringLiteral(" 2027"));
        QVERIFY(!w->actSave->isEnabled());
        w->close(); // asks nothing
        QVERIFY(!w->isVisible());
    }
    QCOMPARE(fLoadWriterText(true).title, QStringLiteral("SAMPLE CONTRACT"));
    // Stored with the next save of the text.
    TWriter w = openWriter(true);
    title(w.get())->setText(QStringLiteral("Painting Contract"));
    body(w.get())->setFocus();
    // Ctrl+End puts the cursor at the end of the body, so the typed "!" changes the text and
    // enables Save.
    QTest::keyClick(body(w.get()), Qt::Key_End, Qt::ControlModifier);
    typeText(body(w.get()), QStringLiteral("!"));
    w->actSave->trigger();
    QCOMPARE(fLoadWriterText(true).title, QStringLiteral("Painting Contract"));
}

// Print and Print Preview are off while the body is empty and come back with the first typed
// character.
void TestWriter::printOnlyWithText() {
    TWriter w = openWriter(true);
    replaceText(body(w.get()), QString());
    QVERIFY(!w->actPrint->isEnabled());
    QVERIFY(!w->actPrintPreview->isEnabled());
    typeText(body(w.get()), QStringLiteral("A"));
    QVERIFY(w->actPrint->isEnabled());
}

// Only Yes stores the text, and only Cancel keeps the window open.
void TestWriter::closingAsks_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<bool>("open");
    QTest::newRow("Yes") << int(QMessageBox::Yes) << true << false;
    QTest::newRow("No") << int(QMessageBox::No) << false << false;
    QTest::newRow("Cancel") << int(QMessageBox::Cancel) << false << true;
}

void TestWriter::closingAsks() {
    TWriter w = openWriter(false);
    replaceText(body(w.get()), QStringLiteral("Two years on all labour."));
    MessageBoxSeam::queueAnswer(TMessageResult(FETCH(int, answer)));
    QTest::keyClick(w.get(), Qt::Key_Escape);
    QCOMPARE(MessageBoxSeam::lastShown(), QStringLiteral("Question: Save changes to Warranty?"));
    QCOMPARE(w->isVisible(), FETCH(bool, open));
    // Compares whether the typed text was stored with the row's expectation, not the stored text
    // itself.
    QCOMPARE(storedText(false) == QStringLiteral("Two years on all labour."), FETCH(bool, saved));
}

// A save that fails on the database must leave Save enabled and the close question pending; once
// the fault is dropped, Yes on close stores the text.
void TestWriter::failedSaveStaysAChange() {
    TWriter w = openWriter(true);
    replaceText(body(w.get()), QStringLiteral("New terms"));
    const QString when = QStringLiteral("BEFORE UPDATE ON tblContractWarranty");
    // The named fault makes updates of tblContractWarranty fail with the disk-full message.
    TTestDataFolder::addFault(QStringLiteral("failWriter"), when, QStringLiteral("database or disk is full"));
    w->actSave->trigger();
    QVERIFY(MessageBoxSeam::lastShown().contains(QStringLiteral("database or disk is full")));
    // Not stored, so still offered: Save, and the question when closing.
    QVERIFY(w->actSave->isEnabled());
    TTestDataFolder::dropFault(QStringLiteral("failWriter"), when);
    MessageBoxSeam::queueAnswer(QMessageBox::Yes);
    w->close();
    QVERIFY(!w->isVisible());
    QCOMPARE(storedText(true), QStringLiteral("New terms"));
}

void TestWriter::printsTheStoredText_data() {
    QTest::addColumn<bool>("contract");
    QTest::addColumn<QString>("report");
    QTest::addColumn<QString>("caption");
    QTest::newRow("contract") << true << "ReportContract"
                              << "Preview Contract";
    QTest::newRow("warranty") << false << "ReportWarranty"
                              << "Preview Warranty";
}

// The preview and print use the stored title and body, not the unsaved text typed into the window.
void TestWriter::printsTheStoredText() {
    pSetEditionForTest(TEdition::Pro);
    const bool contract = FETCH(bool, contract);
    pSaveWriterText(contract,
                    {QStringLiteral("Our Terms"), QStringLiteral("First paragraph.\n\nSecond \"quoted\".")});
    TWriter w = openWriter(contract);
    // Unsaved changes are not printed: the stored text is.
    typeText(body(w.get()), QStringLiteral("unsaved "));
    w->actPrintPreview->trigger();
    QCOMPARE(mOutputs.previews, QStringList{FETCH(QString, caption)});
    const TReportPage& page = mOutputs.printed.first().pages.first();
    QCOMPARE(page.report, FETCH(QString, report));
    QCOMPARE(page.fText(QStringLiteral("DataTextTitle")), QStringLiteral("Our Terms"));
    const QString printedBody = page.fText(QStringLiteral("DataMemoBody"));
    QVERIFY2(printedBody.startsWith(QStringLiteral("First paragraph.\n")) &&
                 printedBody.endsWith(QStringLiteral("\nSecond \"quoted\".")),
             qPrintable(printedBody));
    w->actPrint->trigger();
    // Two entries: the preview recorded one printed report, and Print added the second.
    QCOMPARE(mOutputs.printed.size(), 2);
    QCOMPARE(gCurrentWindowKind, contract ? wkContract : wkWarranty);

    // A document that asks for both prints them after its own pages.
    pStartPrintDocument(kInvoice);
    gInvHeader.bPrintContract = true;
    gInvHeader.bPrintWarranty = true;
    gCurrentWindowKind = wkDocument;
    mOutputs.printed.clear();
    pPrint();
    // Runs of consecutive pages with the same report are folded into one name, e.g. document,
    // contract, contract, warranty gives three names.
    QStringList reports;
    for (const TReportPage& p : mOutputs.printed.first().pages)
        if (reports.isEmpty() || reports.last() != p.report)
            reports << p.report;
    // The first name is the document's own report; after it come the contract, then the warranty.
    QCOMPARE(reports.mid(1),
             (QStringList{QStringLiteral("ReportContract"), QStringLiteral("ReportWarranty")}));
}

// 50 characters are typed, but the field keeps 45; the printed title must fit both its own box and
// the range from 0.25 to 8.25 on the page.
void TestWriter::longestTitlePrintsInsideItsBox() {
    TWriter w = openWriter(true);
    title(w.get())->setFocus();
    title(w.get())->selectAll();
    typeText(title(w.get()), QString(50, QLatin1Char('W'))); // the field takes 45
    // The title alone is not a change, so a space in the body is needed for Save to store it.
    typeText(body(w.get()), QStringLiteral(" "));
    w->actSave->trigger();
    QCOMPARE(fLoadWriterText(true).title, QString(45, QLatin1Char('W')));
    w->actPrint->trigger();
    const TReportPage& page = mOutputs.printed.first().pages.first();
    const TPagePrimitive* printed = page.fFind(QStringLiteral("DataTextTitle"));
    QVERIFY(printed);
    QCOMPARE(printed->text, QString(45, QLatin1Char('W')));
    QVERIFY(fReportTextWidth(printed->font, printed->text) <= printed->rect.width());
    QVERIFY(printed->rect.left() >= 0.25 && printed->rect.right() <= 8.25);
}

PAINTER_TEST_MAIN(TestWriter)
#include "tst_writer.moc"
