// The user guide: every window's Help opens an existing page of it, and every link and picture in it
// resolves. Its pictures are made by painter7-guide-pictures (scripts/guide-pictures.sh).
#include "TestSupport.h"
#include "tst_editor_support.h"
#include "unitApis.h"
#include "unitAppInfo.h"
#include "unitClock.h"
#include "unitShowForms.h"
#include "unitShowMessageBox.h"
#include "unitfrmCompanyInfo.h"
#include "unitfrmCompanyServer.h"
#include "unitfrmCustomer.h"
#include "unitfrmInvoiceMaintenance.h"
#include "unitfrmInvoicePainterStandard.h"
#include "unitfrmJobCostReport.h"
#include "unitfrmJobCosting.h"
#include "unitfrmMain.h"
#include "unitfrmPaintOrder.h"
#include "unitfrmPaymentsReport.h"
#include "unitfrmPlanner.h"
#include "unitfrmPricePainter.h"
#include "unitfrmReport.h"
#include "unitfrmTextEditor.h"

#include <QAction>
#include <QDir>
#include <QRegularExpression>
#include <QSet>
#include <functional>
#include <memory>

namespace {
// Every page, link and id check resolves against the folder that holds the help file returned by
// fHelpFilePath, so moving the guide moves the whole test with it.
QString guideFolder() {
    return QFileInfo(fHelpFilePath()).absolutePath();
}

// Lists only the .html files directly in the guide folder, sorted by name, so the images subfolder
// and any other files are never treated as pages.
QStringList guidePages() {
    return QDir(guideFolder()).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
}

// Returns an empty string when the file cannot be opened, so callers then fail on a missing title
// or id rather than on the read itself.
QString readText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}
} // namespace

class TestUserGuide : public QObject {
    Q_OBJECT
private slots:
    // The outputs are installed once for the whole test case and only reset before each test
    // function.
    void initTestCase() { mOutputs.install(); }
    // The URL opener is replaced before each test so that pressing Help records the URL instead of
    // launching a browser; returning true reports the open as a success.
    void init() {
        mOutputs.reset();
        pSetOpenUrlHandlerForTest([this](const QUrl& url) {
            mOpened << url;
            return true;
        });
        mOpened.clear();
    }
    // The leftover answers are checked first, then the open handler, the clock and the edition go
    // back to their defaults so no test sees another's settings.
    void cleanup() {
        pCheckNoAnswersLeft();
        pSetOpenUrlHandlerForTest({});
        pSetNowForTest({});
        pResetTestEdition();
    }

    void everyHelpOpensItsPage_data();
    void everyHelpOpensItsPage();
    void everyLinkAndPictureResolves();
    void contentsReachEveryPage();
    void guideBesideOrInstalled_data();
    void guideBesideOrInstalled();

private:
    TWindowOutputs mOutputs;
    // URLs handed to the open handler in the current test; one press of Help must add exactly one.
    QList<QUrl> mOpened;
};

// The page column is a file name with an optional #fragment. The three editor rows name windows
// that have no branch in the construction chain below, so they are reached through
// pShowDocumentEditor at the edition given in the row.
void TestUserGuide::everyHelpOpensItsPage_data() {
    QTest::addColumn<int>("edition");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("page");
    QTest::newRow("main window") << 2 << "TfrmMain"
                                 << "getting-started.html";
    QTest::newRow("Standard editor") << 2 << "TfrmInvoicePainterStandard"
                                     << "estimates.html";
    QTest::newRow("Pro editor") << 3 << "TfrmInvoicePainter"
                                << "estimates.html";
    QTest::newRow("Basic editor") << 1 << "TfrmInvoicePainterBasic"
                                  << "editions.html#basic";
    QTest::newRow("customers") << 2 << "TfrmCustomer"
                               << "customers.html";
    QTest::newRow("company") << 2 << "TfrmCompanyInfo"
                             << "company.html";
    QTest::newRow("price sheet") << 2 << "TfrmPricePainter"
                                 << "price-sheet.html";
    QTest::newRow("saved documents") << 2 << "TfrmInvoiceMaintenance"
                                     << "saved-documents.html";
    QTest::newRow("tax report") << 2 << "TfrmReport"
                                << "tax-report.html";
    QTest::newRow("payments report") << 2 << "TfrmPaymentsReport"
                                     << "payments.html#report";
    QTest::newRow("paint order") << 2 << "TfrmPaintOrder"
                                 << "paint-order.html";
    QTest::newRow("job cost report") << 2 << "TfrmJobCostReport"
                                     << "production-rates.html#job-cost-report";
    QTest::newRow("job costs") << 2 << "TfrmJobCosting"
                               << "production-rates.html#job-costing";
    QTest::newRow("planner") << 3 << "TfrmPlanner"
                             << "planner.html";
    QTest::newRow("writer") << 3 << "TfrmTextEditor"
                            << "writer.html";
    QTest::newRow("company server") << 2 << "TfrmCompanyServer"
                                    << "company-server.html";
}

void TestUserGuide::everyHelpOpensItsPage() {
    pSetEditionForTest(FETCH(int, edition));
    TTestDataFolder folder;
    QFETCH(QString, window);
    // The Help command of the window, as its button or F1 runs it.
    const auto pressHelp = [](QWidget* w) {
        QAction* help = control<QAction>(w, "actHelp");
        QVERIFY(help->isEnabled() && help->isVisible());
        QCOMPARE(help->shortcut(), QKeySequence(QKeySequence::HelpContents));
        help->trigger();
    };
    // A window name that matches none of these branches leaves w null, which selects the
    // document-editor path below.
    std::unique_ptr<QWidget> w;
    if (window == QLatin1String("TfrmMain"))
        w = std::make_unique<TfrmMain>();
    else if (window == QLatin1String("TfrmCustomer"))
        w = std::make_unique<TfrmCustomer>();
    else if (window == QLatin1String("TfrmCompanyInfo"))
        w = std::make_unique<TfrmCompanyInfo>();
    else if (window == QLatin1String("TfrmPricePainter"))
        w = std::make_unique<TfrmPricePainter>();
    else if (window == QLatin1String("TfrmInvoiceMaintenance"))
        w = std::make_unique<TfrmInvoiceMaintenance>();
    else if (window == QLatin1String("TfrmReport"))
        w = std::make_unique<TfrmReport>();
    else if (window == QLatin1String("TfrmPaymentsReport"))
        w = std::make_unique<TfrmPaymentsReport>();
    else if (window == QLatin1String("TfrmPlanner"))
        w = std::make_unique<TfrmPlanner>();
    else if (window == QLatin1String("TfrmTextEditor"))
        w = std::make_unique<TfrmTextEditor>();
    else if (window == QLatin1String("TfrmPaintOrder"))
        w = std::make_unique<TfrmPaintOrder>();
    else if (window == QLatin1String("TfrmJobCostReport"))
        w = std::make_unique<TfrmJobCostReport>();
    else if (window == QLatin1String("TfrmJobCosting"))
        w = std::make_unique<TfrmJobCosting>();
    else if (window == QLatin1String("TfrmCompanyServer"))
        w = std::make_unique<TfrmCompanyServer>();
    // The window is shown and exposed before Help is pressed, and its object name must match the
    // row, which catches a row naming the wrong class.
    if (w) {
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QCOMPARE(w->objectName(), window);
        pressHelp(w.get());
    } else {
        // The callback is registered before pShowDocumentEditor is called, so it is in place when
        // the modal editor appears and can press Help inside it.
        onModal([&window, &pressHelp](QWidget* editor) {
            QCOMPARE(editor->objectName(), window);
            pressHelp(editor);
        });
        pShowDocumentEditor(true);
    }
    // No message box may appear; if one does, its texts are joined into the failure message.
    QVERIFY2(MessageBoxSeam::shown().isEmpty(), qPrintable(MessageBoxSeam::shown().join(QLatin1Char('\n'))));
    QCOMPARE(mOpened.size(), 1);
    // For example, a URL ending in payments.html#report gives opened = the local path of
    // payments.html and section = report, so the comparison below builds "payments.html#report"
    // and matches the row.
    const QString opened = mOpened.first().toLocalFile();
    QVERIFY2(QFileInfo::exists(opened), qPrintable(opened));
    const QString section = mOpened.first().fragment();
    QCOMPARE(QFileInfo(opened).fileName() + (section.isEmpty() ? QString() : QLatin1Char('#') + section),
             FETCH(QString, page));
    QCOMPARE(QFileInfo(opened).absolutePath(), guideFolder());
    // The fragment must appear in the page as an attribute written exactly as a space followed by
    // id="section".
    if (!section.isEmpty())
        QVERIFY2(readText(opened).contains(QStringLiteral(" id=\"%1\"").arg(section)), qPrintable(section));
}

void TestUserGuide::everyLinkAndPictureResolves() {
    const QStringList pages = guidePages();
    QVERIFY2(pages.contains(QStringLiteral("index.html")), qPrintable(guideFolder()));
    // Captures the value of each double-quoted href or src attribute; single-quoted or unquoted
    // values are not matched and so not checked.
    static const QRegularExpression reference(QStringLiteral(R"re((?:href|src)\s*=\s*"([^"]*)")re"));
    static const QRegularExpression anchor(QStringLiteral(R"re(\sid\s*=\s*"([^"]*)")re"));
    QStringList broken;
    QSet<QString> picturesUsed;
    for (const QString& page : pages) {
        const QString html = readText(guideFolder() + QLatin1Char('/') + page);
        QVERIFY2(html.contains(QLatin1String("<title>")), qPrintable(page));
        auto it = reference.globalMatch(html);
        while (it.hasNext()) {
            const QString target = it.next().captured(1);
            // Any absolute URL or mailto link is reported as broken.
            if (target.contains(QLatin1String("://")) || target.startsWith(QLatin1String("mailto:"))) {
                broken << page + QStringLiteral(": leaves the guide: ") + target; // it must work offline
                continue;
            }
            // For "payments.html#report" this gives file "payments.html" and fragment "report";
            // for "#top" the file is empty, so the target resolves to the page itself.
            const QString file = target.section(QLatin1Char('#'), 0, 0);
            const QString fragment = target.section(QLatin1Char('#'), 1);
            const QString path = file.isEmpty() ? guideFolder() + QLatin1Char('/') + page
                                                : QDir(guideFolder()).absoluteFilePath(file);
            // The cleaned-path prefix check rejects a target such as "../other.html" that exists
            // but lies outside the guide folder.
            if (!QFileInfo::exists(path) || !QDir::cleanPath(path).startsWith(guideFolder())) {
                broken << page + QStringLiteral(": ") + target;
                continue;
            }
            // "images/roof.png" becomes "roof.png", the form entryList returns below; a picture
            // referenced by any other spelling of the path is not counted as used.
            if (file.startsWith(QLatin1String("images/")))
                picturesUsed << file.mid(7);
            if (fragment.isEmpty())
                continue;
            // Ids are read again from the target file for each fragment link, so links to anchors
            // in other pages are checked as well as those to anchors in the same page.
            QStringList ids;
            auto idIt = anchor.globalMatch(readText(path));
            while (idIt.hasNext())
                ids << idIt.next().captured(1);
            if (!ids.contains(fragment))
                broken << page + QStringLiteral(": no anchor ") + target;
        }
    }
    // All broken links are gathered first and reported together instead of stopping at the first
    // one.
    QVERIFY2(broken.isEmpty(), qPrintable(broken.join(QLatin1Char('\n'))));
    // Every picture the script makes is shown somewhere, so the two stay in step.
    const QStringList made =
        QDir(guideFolder() + QStringLiteral("/images")).entryList({QStringLiteral("*.png")});
    // An empty images folder fails here, because otherwise the loop below would pass without
    // checking anything.
    QVERIFY(!made.isEmpty());
    for (const QString& name : made)
        QVERIFY2(picturesUsed.contains(name), qPrintable(name + QStringLiteral(" is in no page")));
}

// The contents page is the help file itself, and it must link every other page with an exact
// href="name" attribute.
void TestUserGuide::contentsReachEveryPage() {
    const QString contents = readText(fHelpFilePath());
    for (const QString& page : guidePages())
        if (page != QLatin1String("index.html"))
            QVERIFY2(contents.contains(QStringLiteral("href=\"%1\"").arg(page)), qPrintable(page));
    // And every page a window opens is there.
    for (const char* window :
         {"TfrmMain", "TfrmInvoicePainterStandard", "TfrmInvoicePainter", "TfrmInvoicePainterBasic",
          "TfrmCustomer", "TfrmCompanyInfo", "TfrmPricePainter", "TfrmInvoiceMaintenance", "TfrmReport",
          "TfrmPaintOrder", "TfrmPlanner", "TfrmTextEditor", "TfrmCompanyServer"}) {
        // The page given for a window may carry a #fragment, which is cut off before it is looked
        // up among the page files.
        const QString page = fHelpPageOf(QLatin1String(window));
        QVERIFY2(!page.isEmpty(), window); // a window the guide does not know, or one named wrong
        QVERIFY2(guidePages().contains(page.section(QLatin1Char('#'), 0, 0)), window);
    }
}

// Each row marks where a guide copy exists under a temporary root and the path that lookup must
// choose; when both exist, the copy beside the program wins, and when neither exists, the path
// beside the program is still returned.
void TestUserGuide::guideBesideOrInstalled_data() {
    QTest::addColumn<bool>("beside"); // a build: the guide beside the program
    QTest::addColumn<bool>(
        "installed"); // the package: the program in usr/bin, the guide in usr/share/painter7
    QTest::addColumn<QString>("found");
    QTest::newRow("a build") << true << false << "usr/bin/painterhelp/index.html";
    QTest::newRow("installed by the package") << false << true << "usr/share/painter7/painterhelp/index.html";
    QTest::newRow("both: the one beside") << true << true << "usr/bin/painterhelp/index.html";
    QTest::newRow("neither: beside, and Help says it cannot open it")
        << false << false << "usr/bin/painterhelp/index.html";
}

void TestUserGuide::guideBesideOrInstalled() {
    QTemporaryDir root;
    // Creates the parent folders and an empty file at a path relative to the temporary root; the
    // file is created by opening it for writing and closed when it goes out of scope.
    const auto place = [&root](const QString& path) {
        QVERIFY(QDir(root.path()).mkpath(QFileInfo(root.filePath(path)).path()));
        QFile page(root.filePath(path));
        QVERIFY(page.open(QIODevice::WriteOnly));
    };
    // usr/bin is always created, so the program folder passed to fHelpFilePathOf exists even in
    // rows where nothing is placed beside it.
    QVERIFY(QDir(root.path()).mkpath(QStringLiteral("usr/bin")));
    if (FETCH(bool, beside))
        place(QStringLiteral("usr/bin/painterhelp/index.html"));
    if (FETCH(bool, installed))
        place(QStringLiteral("usr/share/painter7/painterhelp/index.html"));
    // The program folder is given as root/usr/bin, and the result is compared with the expected
    // path under the same root.
    QCOMPARE(fHelpFilePathOf(fProductLine(), fVersionMajor(), root.filePath(QStringLiteral("usr/bin"))),
             root.filePath(FETCH(QString, found)));
}

PAINTER_TEST_MAIN(TestUserGuide)
#include "tst_user_guide.moc"
