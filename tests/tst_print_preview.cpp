// The print preview window, Print from it, the editors' PDF command with its save dialog, the
// main window's activity-list commands, and prints of different windows one after the other.
#include "tst_print_support.h"
#include "unitFileDialog.h"
#include "unitModPrintData.h"
#include "unitPrinterDevice.h"
#include "unitShowMessageBox.h"
#include "unitfrmCustomer.h"
#include "unitfrmMain.h"
#include "unitfrmPrntPreview.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QScrollArea>
#include <QStandardPaths>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace {
// Runs check on the next modal window, then closes it.
void onNextModal(std::function<void(QWidget*)> check) {
    // A zero-delay timer fires only once an event loop runs. Here that is the modal window's own
    // loop, so the check runs while the window is open. That is why onNextModal must be called
    // before the call that opens the modal.
    QTimer::singleShot(0, [check] {
        QWidget* modal = QApplication::activeModalWidget();
        QVERIFY(modal);
        check(modal);
        modal->close();
    });
}

// Builds that many empty pages, numbered from 1 and each knowing the total. Nothing is drawn on
// them, which is enough for navigation and zoom. A count of 0 gives no pages.
TReportPages pagesOf(int count) {
    TReportPages pages;
    for (int i = 0; i < count; ++i) {
        TReportPage page;
        page.pageNumber = i + 1;
        page.pageCount = count;
        pages.pages << page;
    }
    return pages;
}
} // namespace

class TestPrintPreview : public QObject {
    Q_OBJECT
private slots:
    // Each test starts with the test locale, the message-box seam enabled and emptied, no queued
    // file-dialog answers, and a reset printer.
    void init() {
        pUseTestLocale();
        MessageBoxSeam::enable();
        MessageBoxSeam::clear();
        FileDialogSeam::clear();
        PrinterSeam::reset();
    }
    void cleanup() {
        // The printer and edition are reset after the leftover-answer check, so the next test gets
        // the defaults either way.
        pCheckNoAnswersLeft();
        PrinterSeam::reset();
        pResetTestEdition();
    }

    void previewWindowOfARequest();
    void pageNavigation_data();
    void pageNavigation();
    void zoomSteps();
    void printFromThePreview();
    void pdfCommand_data();
    void pdfCommand();
    void pdfCommandAsksBeforeReplacingAnotherFile_data();
    void pdfCommandAsksBeforeReplacingAnotherFile();
    void activityListCommandsOfTheMainWindow();
    void printsOfDifferentWindowsInARow();
};

void TestPrintPreview::previewWindowOfARequest() {
    TTestDataFolder folder;
    pStartPrintDocument(kEstimate);
    bool checked = false;
    // The checks are queued before pPrintPreview opens the window. The number 500 comes from the
    // document pStartPrintDocument creates.
    onNextModal([&checked](QWidget* modal) {
        auto* preview = qobject_cast<TfrmPrntPreview*>(modal);
        QVERIFY(preview);
        QCOMPARE(preview->windowTitle(), QStringLiteral("Preview Estimate 500"));
        QVERIFY(preview->windowState() & Qt::WindowMaximized);
        QCOMPARE(preview->RvRenderPreview1->zoomFactor(), 100);
        QCOMPARE(preview->RvRenderPreview1->pageCount(), 1);
        QCOMPARE(preview->RvRenderPreview1->currentPage(), 1);
        QVERIFY(!preview->actPreviousPage->isEnabled());
        QVERIFY(!preview->actNextPage->isEnabled());
        QStringList buttons;
        for (QAction* action : preview->ToolBarPrintPreview->actions()) {
            // Separators are recorded as "|" and skipped by the size and tooltip checks. Every
            // real button must be 52 pixels tall and at least 75 wide.
            buttons << (action->isSeparator() ? QStringLiteral("|") : action->text());
            if (action->isSeparator())
                continue;
            QVERIFY(!action->toolTip().isEmpty());
            const QWidget* button = preview->ToolBarPrintPreview->widgetForAction(action);
            QCOMPARE(button->height(), 52);
            QVERIFY(button->width() >= 75);
        }
        QCOMPARE(buttons, QStringList({"Close", "|", "Print", "|", "Zoom In", "Zoom Out", "|",
                                       "Previous Page", "Next Page"}));
        QCOMPARE(preview->actClose->toolTip(), QStringLiteral("Close Print Preview"));
        QCOMPARE(preview->actNextPage->toolTip(), QStringLiteral("Preview Next document"));
        QCOMPARE(preview->ScrollBoxPrintPreview->widget(), preview->RvRenderPreview1);
        checked = true;
    });
    pPrintPreview();
    // pPrintPreview returns only after the modal closes. The flag proves the queued checks
    // actually ran, since a timer that never fired would otherwise pass silently.
    QVERIFY(checked);
    // Freed when it closes.
    for (QWidget* widget : QApplication::topLevelWidgets())
        QVERIFY(!qobject_cast<TfrmPrntPreview*>(widget));
    // After closing, no preview window remains among the top-level widgets and the report project
    // is closed.
    QVERIFY(!modPrintData().RvProjectPrntDocs.fIsOpen());
}

void TestPrintPreview::pageNavigation_data() {
    QTest::addColumn<int>("pages");
    // Each character of steps triggers one action. The last three columns are the page and button
    // states expected afterwards.
    QTest::addColumn<QString>("steps"); // n next, p previous
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("previousEnabled");
    QTest::addColumn<bool>("nextEnabled");
    QTest::newRow("one page") << 1 << "n" << 1 << false << false;
    QTest::newRow("three pages, opened") << 3 << "" << 1 << false << true;
    QTest::newRow("next from page 1") << 3 << "n" << 2 << true << true;
    QTest::newRow("to the last page") << 3 << "nn" << 3 << true << false;
    QTest::newRow("next on the last page stays") << 3 << "nnn" << 3 << true << false;
    // "nnpp" walks 1, 2, 3, 2, 1.
    QTest::newRow("back to the first") << 3 << "nnpp" << 1 << false << true;
    QTest::newRow("previous on the first stays") << 3 << "p" << 1 << false << true;
}

void TestPrintPreview::pageNavigation() {
    TfrmPrntPreview preview;
    preview.pSetPages(pagesOf(FETCH(int, pages)));
    preview.show();
    // Every step is triggered even when its action is disabled, so rows such as "p" on page 1
    // check that nothing moves.
    for (QChar step : FETCH(QString, steps)) {
        QAction* action = step == QLatin1Char('n') ? preview.actNextPage : preview.actPreviousPage;
        // A disabled action does nothing, as its disabled button would.
        action->trigger();
    }
    QCOMPARE(preview.RvRenderPreview1->currentPage(), FETCH(int, page));
    QCOMPARE(preview.actPreviousPage->isEnabled(), FETCH(bool, previousEnabled));
    QCOMPARE(preview.actNextPage->isEnabled(), FETCH(bool, nextEnabled));
}

// The zoom moves in steps of 10 per cent from 100. Two outs give 80 and one in gives 90. Eight
// more outs reach 10, and a further out stays at 10. Nineteen ins from 10 reach 200.
void TestPrintPreview::zoomSteps() {
    TfrmPrntPreview preview;
    preview.pSetPages(pagesOf(1));
    preview.show();
    TRvRenderPreview* view = preview.RvRenderPreview1;
    // The size is taken after show, at the starting zoom of 100.
    const QSize atHundred = view->size();
    preview.actZoomOut->trigger();
    preview.actZoomOut->trigger();
    QCOMPARE(view->zoomFactor(), 80);
    QVERIFY(view->width() < atHundred.width());
    preview.actZoomIn->trigger();
    QCOMPARE(view->zoomFactor(), 90);
    for (int i = 0; i < 8; ++i)
        preview.actZoomOut->trigger();
    QCOMPARE(view->zoomFactor(), 10);
    preview.actZoomOut->trigger();
    QCOMPARE(view->zoomFactor(), 10);
    for (int i = 0; i < 19; ++i)
        preview.actZoomIn->trigger();
    QCOMPARE(view->zoomFactor(), 200);
    // The page grows with the zoom: about twice the width at 200 per cent.
    QVERIFY(qAbs(view->width() - 2 * atHundred.width()) < 8);
}

void TestPrintPreview::printFromThePreview() {
    TTestDataFolder folder;
    const QString printed = folder.root() + QStringLiteral("/printer.pdf");
    // The printer seam writes the printout to this PDF, so what was printed can be read back.
    PrinterSeam::pointAtPdfFile(printed);
    pStartPrintDocument(kInvoice);
    bool stillOpen = false;
    onNextModal([&](QWidget* modal) {
        auto* preview = qobject_cast<TfrmPrntPreview*>(modal);
        QVERIFY(preview);
        preview->actPrint->trigger();
        // This is read right after Print, while the window is still up, to show that printing
        // leaves the preview open.
        stillOpen = preview->isVisible();
    });
    pPrintPreview();
    QVERIFY(stillOpen);
    QVERIFY(QFile::exists(printed));
    QCOMPARE(fPdfInfo(printed).value(QStringLiteral("Title")), QStringLiteral("Rave Report"));
    QCOMPARE(fPdfWord(fPdfWords(printed), QStringLiteral("Invoice")).page, 1);
}

void TestPrintPreview::pdfCommand_data() {
    QTest::addColumn<bool>("accepted");
    // A name typed without an extension gets ".pdf" added, and one with the extension keeps it as
    // typed. Cancelling writes nothing. The double space in "Credit  512" matches the dialog
    // caption.
    QTest::addColumn<QString>("typed"); // the name the user confirms, in the data folder
    QTest::addColumn<QString>("written");
    QTest::newRow("confirmed without extension") << true << "Credit  512"
                                                 << "Credit  512.pdf";
    QTest::newRow("confirmed with extension") << true << "copy.pdf"
                                              << "copy.pdf";
    QTest::newRow("cancelled") << false << "Credit  512"
                               << "";
}

void TestPrintPreview::pdfCommand() {
    TTestDataFolder folder;
    pStartPrintDocument(kCredit);
    gInvHeader.intInvNumber = 512;
    FileDialogSeam::queueAnswer(
        {FETCH(bool, accepted), folder.root() + QLatin1Char('/') + FETCH(QString, typed), {}});
    pExportPdfDocument(nullptr);

    QCOMPARE(FileDialogSeam::requests().size(), 1);
    const TrecFileDialogRequest request = FileDialogSeam::requests().first();
    QCOMPARE(request.kind, TFileDialogKind::SaveFile);
    QCOMPARE(request.caption, QStringLiteral("Save Credit  512 as .pdf Document"));
    // Proposed in the user's documents.
    QCOMPARE(request.directory, QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                                    .filePath(QStringLiteral("Credit  512.pdf")));
    QCOMPARE(request.filter, QStringLiteral("PDF Document (*.pdf)"));
    // The dialog is not asked to confirm overwriting; the next test shows the command doing its
    // own check instead.
    QVERIFY(!request.confirmOverwrite);

    const QString written = FETCH(QString, written);
    const QStringList files = QDir(folder.root()).entryList({QStringLiteral("*.pdf")}, QDir::Files);
    // Only PDF files in the folder are listed, so exactly the written file, or none, must be
    // there. Its title has a single space, unlike the caption.
    QCOMPARE(files, written.isEmpty() ? QStringList() : QStringList{written});
    if (!written.isEmpty())
        QCOMPARE(fPdfInfo(folder.root() + QLatin1Char('/') + written).value(QStringLiteral("Title")),
                 QStringLiteral("Credit 512"));
    QVERIFY(MessageBoxSeam::shown().isEmpty());
}

void TestPrintPreview::pdfCommandAsksBeforeReplacingAnotherFile_data() {
    QTest::addColumn<QByteArray>("existing");
    // A file that already starts with "%PDF-" is replaced without asking. Any other content brings
    // a question, and Yes replaces it while No keeps it. With answer 0 nothing is queued.
    QTest::addColumn<int>("answer"); // 0: no question
    QTest::addColumn<bool>("replaced");
    QTest::newRow("an earlier PDF is replaced without a question") << QByteArray("%PDF-1.4 old") << 0 << true;
    QTest::newRow("another file, Yes") << QByteArray("Spreadsheet of rates") << int(QMessageBox::Yes) << true;
    QTest::newRow("another file, No") << QByteArray("Spreadsheet of rates") << int(QMessageBox::No) << false;
}

void TestPrintPreview::pdfCommandAsksBeforeReplacingAnotherFile() {
    QFETCH(QByteArray, existing);
    QFETCH(int, answer);
    TTestDataFolder folder;
    pStartPrintDocument(kInvoice);
    const QString path = folder.root() + QStringLiteral("/rates.pdf");
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(existing);
    }
    FileDialogSeam::queueAnswer({true, path, {}});
    if (answer != 0)
        MessageBoxSeam::queueAnswer(QMessageBox::StandardButton(answer));
    pExportPdfDocument(nullptr);
    // Exactly one question is expected when the old file is not a PDF, and none otherwise.
    QCOMPARE(MessageBoxSeam::shown().size(), answer != 0 ? 1 : 0);
    if (answer != 0)
        QCOMPARE(MessageBoxSeam::shown().first(),
                 QStringLiteral(
                     "Question: The file %1 exists and is not a PDF file. Replace it with Invoice  500?")
                     .arg(path));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray now = f.readAll();
    // In the earlier-PDF row the old bytes also start with "%PDF-", so only the inequality shows
    // the file was rewritten.
    QCOMPARE(now.startsWith("%PDF-") && now != existing, FETCH(bool, replaced));
}

void TestPrintPreview::activityListCommandsOfTheMainWindow() {
    TTestDataFolder folder;
    const QString printed = folder.root() + QStringLiteral("/printer.pdf");
    PrinterSeam::pointAtPdfFile(printed);
    TfrmMain main;
    gCurrentWindowKind = wkDocument;
    // The main window's Print is triggered while a document is current. Afterwards the kind is the
    // planner list and the printout holds "Activities".
    main.findChild<QAction*>(QStringLiteral("actPrint"))->trigger();
    QCOMPARE(gCurrentWindowKind, int(wkPlannerList));
    QVERIFY(!fPdfWord(fPdfWords(printed), QStringLiteral("Activities")).text.isEmpty());

    // The kind is set back to document so the preview command is also shown to switch to the
    // activity list.
    gCurrentWindowKind = wkDocument;
    QString caption;
    // onNextModal reads the caption and then closes the preview.
    onNextModal([&caption](QWidget* modal) { caption = modal->windowTitle(); });
    main.findChild<QAction*>(QStringLiteral("actPrintPreview"))->trigger();
    QCOMPARE(caption, QStringLiteral("Preview Planner Activities"));
}

void TestPrintPreview::printsOfDifferentWindowsInARow() {
    // Each print is the request of the window that makes it: what another window printed before
    // leaves nothing behind, neither the kind of report nor its rows.
    pSetEditionForTest(3);
    TTestDataFolder folder;
    const QString printer = folder.root() + QStringLiteral("/printer.pdf");
    PrinterSeam::pointAtPdfFile(printer);
    // Reads the words of the last printout and deletes the file, so each later read sees only the
    // print made since.
    const auto printed = [&printer] {
        QStringList words;
        for (const TrecPdfWord& word : fPdfWords(printer))
            words << word.text;
        QFile::remove(printer);
        return words;
    };
    // An invoice is made current first, so the customer list is printed while a document is
    // loaded.
    pStartPrintDocument(kInvoice);

    // The customer list, previewed and printed from its preview.
    auto customers = fShowWindow<TfrmCustomer>();
    QString caption;
    onNextModal([&caption](QWidget* modal) {
        caption = modal->windowTitle();
        auto* preview = qobject_cast<TfrmPrntPreview*>(modal);
        QVERIFY(preview);
        preview->actPrint->trigger();
    });
    // The preview's Print must produce the customer list ("Blow") and nothing of the invoice.
    click(customers.get(), "actPrintPreview");
    QCOMPARE(caption, QStringLiteral("Preview Customer List"));
    QStringList words = printed();
    QVERIFY2(words.contains(QStringLiteral("Blow")) && !words.contains(QStringLiteral("Invoice")),
             qPrintable(words.join(QLatin1Char(' '))));

    // Then the editor's Print: its document, not the list printed last.
    pPrint();
    words = printed();
    QVERIFY2(words.contains(QStringLiteral("Invoice")) && words.contains(QStringLiteral("500")) &&
                 !words.contains(QStringLiteral("Blow")),
             qPrintable(words.join(QLatin1Char(' '))));

    // And the customer window again: the same list, nothing of the document in it.
    click(customers.get(), "actPrint");
    words = printed();
    QVERIFY2(words.contains(QStringLiteral("Blow")) && !words.contains(QStringLiteral("Invoice")),
             qPrintable(words.join(QLatin1Char(' '))));
}

PAINTER_TEST_MAIN(TestPrintPreview)
#include "tst_print_preview.moc"
