// The user guide: every window's Help opens an existing page of it, every link and picture in it
// resolves, and, when asked (scripts/guide-pictures.sh), the pictures of the real windows and printouts
// it shows are made anew.
#include "TestSupport.h"
#include "tst_documents_support.h"
#include "tst_editor_support.h"
#include "tst_print_support.h"
#include "unitApis.h"
#include "unitAppInfo.h"
#include "unitAppPreferences.h"
#include "unitClock.h"
#include "unitCompanyData.h"
#include "unitPlanner.h"
#include "unitReportRender.h"
#include "unitShowForms.h"
#include "unitShowMessageBox.h"
#include "unitVariables.h"
#include "unitfrmCompanyInfo.h"
#include "unitfrmCustomer.h"
#include "unitfrmInvoiceMaintenance.h"
#include "unitfrmInvoicePainterStandard.h"
#include "unitfrmMain.h"
#include "unitfrmManualInvoice.h"
#include "unitfrmPaintOrder.h"
#include "unitfrmPlanner.h"
#include "unitfrmPricePainter.h"
#include "unitfrmReport.h"
#include "unitfrmTextEditor.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QDirIterator>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSet>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <functional>
#include <memory>

namespace {
QString guideFolder() {
    return QFileInfo(fHelpFilePath()).absolutePath();
}

QStringList guidePages() {
    return QDir(guideFolder()).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
}

QString readText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// Where the pictures go; empty unless scripts/guide-pictures.sh asked for them.
QString pictureFolder() {
    return qEnvironmentVariable("PAINTER_GUIDE_PICTURES");
}

void picture(QWidget* window, const QString& name) {
    QApplication::processEvents(); // tool bars and layouts settle before the picture is taken
    QVERIFY2(window->grab().save(pictureFolder() + QLatin1Char('/') + name + QStringLiteral(".png")),
             qPrintable(name));
}

// The first page of a printout, as poppler draws it from the program's PDF.
void printedPicture(const TReportPages& pages, const QString& name) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("printout.pdf"));
    pWriteReportPdf(pages, pdf, {});
    QProcess toPng;
    toPng.start(QStringLiteral("pdftoppm"),
                {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
                 QStringLiteral("-singlefile"), QStringLiteral("-f"), QStringLiteral("1"),
                 QStringLiteral("-l"), QStringLiteral("1"), pdf, pictureFolder() + QLatin1Char('/') + name});
    QVERIFY(toPng.waitForFinished(30000) && toPng.exitCode() == 0);
}

// A company that looks like one on the pictures.
void setUpCompany() {
    TTestDataFolder::exec(QStringLiteral(
        "UPDATE tblCompanyInfo SET strCompName = 'Brightline Painting', strCompAddress = '410 Maple Avenue', "
        "strCompCity = 'Springfield', strCompState = 'IL', strCompZip = '62704', "
        "strCompMainPhone = '217-555-0142'"));
    pLoadCompanyData();
}

void storeDocument(const QString& kind, const QString& customer, const QString& date, bool paid) {
    pStartDocument(kind, date);
    gInvHeader.strCustFullName = customer;
    gInvHeader.strPaidInFull = paid;
    lstvwInvoiceData = {fBedroom(), fOutsideWall()};
    pCalculateTotals();
    pSaveInvoice();
}
} // namespace

class TestUserGuide : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { mOutputs.install(); }
    void init() {
        mOutputs.reset();
        pSetOpenUrlHandlerForTest([this](const QUrl& url) {
            mOpened << url;
            return true;
        });
        mOpened.clear();
    }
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
    void pictures();

private:
    TWindowOutputs mOutputs;
    QList<QUrl> mOpened;
};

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
                                  << "estimates.html";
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
    QTest::newRow("paint order") << 2 << "TfrmPaintOrder"
                                 << "paint-order.html";
    QTest::newRow("planner") << 3 << "TfrmPlanner"
                             << "planner.html";
    QTest::newRow("writer") << 3 << "TfrmTextEditor"
                            << "writer.html";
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
    else if (window == QLatin1String("TfrmPlanner"))
        w = std::make_unique<TfrmPlanner>();
    else if (window == QLatin1String("TfrmTextEditor"))
        w = std::make_unique<TfrmTextEditor>();
    else if (window == QLatin1String("TfrmPaintOrder"))
        w = std::make_unique<TfrmPaintOrder>();
    if (w) {
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QCOMPARE(w->objectName(), window);
        pressHelp(w.get());
    } else {
        onModal([&window, &pressHelp](QWidget* editor) {
            QCOMPARE(editor->objectName(), window);
            pressHelp(editor);
        });
        pShowDocumentEditor(true);
    }
    QVERIFY2(MessageBoxSeam::shown().isEmpty(), qPrintable(MessageBoxSeam::shown().join(QLatin1Char('\n'))));
    QCOMPARE(mOpened.size(), 1);
    const QString opened = mOpened.first().toLocalFile();
    QVERIFY2(QFileInfo::exists(opened), qPrintable(opened));
    QCOMPARE(QFileInfo(opened).fileName(), FETCH(QString, page));
    QCOMPARE(QFileInfo(opened).absolutePath(), guideFolder());
}

void TestUserGuide::everyLinkAndPictureResolves() {
    const QStringList pages = guidePages();
    QVERIFY2(pages.contains(QStringLiteral("index.html")), qPrintable(guideFolder()));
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
            if (target.contains(QLatin1String("://")) || target.startsWith(QLatin1String("mailto:"))) {
                broken << page + QStringLiteral(": leaves the guide: ") + target; // it must work offline
                continue;
            }
            const QString file = target.section(QLatin1Char('#'), 0, 0);
            const QString fragment = target.section(QLatin1Char('#'), 1);
            const QString path = file.isEmpty() ? guideFolder() + QLatin1Char('/') + page
                                                : QDir(guideFolder()).absoluteFilePath(file);
            if (!QFileInfo::exists(path) || !QDir::cleanPath(path).startsWith(guideFolder())) {
                broken << page + QStringLiteral(": ") + target;
                continue;
            }
            if (file.startsWith(QLatin1String("images/")))
                picturesUsed << file.mid(7);
            if (fragment.isEmpty())
                continue;
            QStringList ids;
            auto idIt = anchor.globalMatch(readText(path));
            while (idIt.hasNext())
                ids << idIt.next().captured(1);
            if (!ids.contains(fragment))
                broken << page + QStringLiteral(": no anchor ") + target;
        }
    }
    QVERIFY2(broken.isEmpty(), qPrintable(broken.join(QLatin1Char('\n'))));
    // Every picture the script makes is shown somewhere, so the two stay in step.
    const QStringList made =
        QDir(guideFolder() + QStringLiteral("/images")).entryList({QStringLiteral("*.png")});
    QVERIFY(!made.isEmpty());
    for (const QString& name : made)
        QVERIFY2(picturesUsed.contains(name), qPrintable(name + QStringLiteral(" is in no page")));
}

void TestUserGuide::contentsReachEveryPage() {
    const QString contents = readText(fHelpFilePath());
    for (const QString& page : guidePages())
        if (page != QLatin1String("index.html"))
            QVERIFY2(contents.contains(QStringLiteral("href=\"%1\"").arg(page)), qPrintable(page));
    // And every page a window opens is there.
    for (const char* window :
         {"TfrmMain", "TfrmInvoicePainterStandard", "TfrmCustomer", "TfrmCompanyInfo", "TfrmPricePainter",
          "TfrmInvoiceMaintenance", "TfrmReport", "TfrmPlanner", "TfrmTextEditor", "TfrmNoSuchWindow"})
        QVERIFY2(guidePages().contains(fHelpPageOf(QLatin1String(window))), window);
}

void TestUserGuide::pictures() {
    if (pictureFolder().isEmpty())
        QSKIP("set PAINTER_GUIDE_PICTURES (scripts/guide-pictures.sh) to make the guide's pictures");
    QDir().mkpath(pictureFolder());
    TTestDataFolder folder;
    pSetNowForTest(QDateTime(QDate(2026, 3, 2), QTime(9, 0)));
    setUpCompany();
    TTestDataFolder::exec(QStringLiteral("UPDATE tblCompanyInvData SET intInvNumber = 1040"));
    storeDocument(kEstimate, QStringLiteral("Ann Smith"), QStringLiteral("1/12/2026"), false);
    storeDocument(kWorkOrder, QStringLiteral("Bob Jones"), QStringLiteral("1/20/2026"), false);
    storeDocument(kInvoice, QStringLiteral("Cy Smith"), QStringLiteral("2/3/2026"), true);
    storeDocument(kInvoice, QStringLiteral("Di Brown"), QStringLiteral("2/17/2026"), false);
    gNewDocument = false;

    {
        TfrmMain main;
        main.show();
        main.setWindowState(Qt::WindowNoState);
        main.resize(900, 560);
        picture(&main, QStringLiteral("main-window"));
    }
    {
        TfrmCompanyInfo company;
        company.show();
        picture(&company, QStringLiteral("company-info"));
        click(&company, "actTaxPage");
        picture(&company, QStringLiteral("company-taxes"));
        click(&company, "actInvoiceDescriptionPage");
        picture(&company, QStringLiteral("company-paint-order"));
    }
    {
        TfrmCustomer customers;
        customers.show();
        picture(&customers, QStringLiteral("customers"));
    }
    {
        TfrmPricePainter prices;
        prices.show();
        picture(&prices, QStringLiteral("price-sheet"));
    }
    {
        TfrmInvoiceMaintenance saved;
        saved.show();
        picture(&saved, QStringLiteral("saved-documents"));
    }
    {
        TfrmManualInvoice blank;
        blank.show();
        picture(&blank, QStringLiteral("blank-forms"));
    }
    {
        TfrmReport report;
        report.show();
        picture(&report, QStringLiteral("tax-report"));
    }

    // The Bedroom estimate, its two pages, the payment dialog and its printout.
    onModal([this](QWidget* e) {
        chooseCustomer(e, QStringLiteral("Blow"));
        press(e, "btnAddWorkSheet");
        fillBedroom(e);
        picture(e, QStringLiteral("editor-worksheet"));
        onModal([this](QWidget* order) {
            picture(order, QStringLiteral("paint-order"));
            click(order, "actPrint");
        });
        control<QAction>(e, "actPaintOrder")->trigger();
        QCOMPARE(mOutputs.printed.size(), 1);
        printedPicture(mOutputs.printed.first(), QStringLiteral("printed-paint-order"));
        press(e, "btnCompleteWorkSheet");
        press(e, "ckbxTaxOption1");
        control<QAction>(e, "actSave")->trigger();
        picture(e, QStringLiteral("editor-document"));
        onModal([](QWidget* dialog) { picture(dialog, QStringLiteral("paid-deposit")); });
        control<QAction>(e, "actPaidDeposit")->trigger();
        mOutputs.printed.clear();
        control<QAction>(e, "actPrint")->trigger();
    });
    pShowDocumentEditor(true);
    QCOMPARE(mOutputs.printed.size(), 1);
    printedPicture(mOutputs.printed.first(), QStringLiteral("printed-estimate"));

    // The Pro and Basic editors.
    pSetEditionForTest(TEdition::Pro);
    onModal([](QWidget* e) {
        chooseCustomer(e, QStringLiteral("Blow"));
        press(e, "btnAddWorkSheet");
        fillBedroom(e);
        press(e, "btnCompleteWorkSheet");
        spin(e, "SpinEditCustDiscount", 10);
        picture(e, QStringLiteral("editor-pro"));
        MessageBoxSeam::queueAnswer(QMessageBox::No);
    });
    pShowDocumentEditor(true);
    pSetEditionForTest(TEdition::Basic);
    onModal([](QWidget* e) {
        chooseCustomer(e, QStringLiteral("Blow"));
        press(e, "btnAddWorkSheet");
        typeInto(e, "txtAreaName", QStringLiteral("Kitchen cabinets"));
        typeInto(e, "txtExtraChargesLabor", QStringLiteral("450"));
        typeInto(e, "txtExtraChargesMaterial", QStringLiteral("125.50"));
        picture(e, QStringLiteral("editor-basic"));
    });
    pShowDocumentEditor(true);

    // The Pro windows.
    pSetEditionForTest(TEdition::Pro);
    TTestDataFolder::exec(QStringLiteral("DELETE FROM tblPlanner"));
    const auto activity = [](int day, int hour, int days, const QString& text, bool priority) {
        TrecActivityEdit a;
        a.gActivityStart = QDateTime(QDate(2026, 3, day), QTime(hour, 0));
        a.gActivityEnd = a.gActivityStart.addDays(days).addSecs(3 * 3600);
        a.gActivityText = text;
        a.gActivityPriority = priority;
        a.gActivityNotes = QStringLiteral("Bring the drop cloths.");
        pSavePlannerActivity(a);
    };
    activity(2, 8, 0, QStringLiteral("Estimate at 12 Oak Street"), false);
    activity(4, 8, 2, QStringLiteral("Paint the Smith house"), false);
    activity(10, 13, 0, QStringLiteral("Pick up primer"), true);
    activity(18, 9, 0, QStringLiteral("Walk-through with Di Brown"), false);
    gAppPreferences[apPlannerShow] = true;
    {
        TfrmPlanner planner;
        planner.show();
        planner.resize(900, 700);
        picture(&planner, QStringLiteral("planner"));
        onModal([](QWidget* dialog) { picture(dialog, QStringLiteral("activity")); });
        auto* list = control<QTreeWidget>(&planner, "lvActivityEdit");
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->topLevelItem(0)).center());
    }
    {
        gWriterIsContract = true;
        TfrmTextEditor writer;
        writer.show();
        picture(&writer, QStringLiteral("writer"));
    }
}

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
    const auto place = [&root](const QString& path) {
        QVERIFY(QDir(root.path()).mkpath(QFileInfo(root.filePath(path)).path()));
        QFile page(root.filePath(path));
        QVERIFY(page.open(QIODevice::WriteOnly));
    };
    QVERIFY(QDir(root.path()).mkpath(QStringLiteral("usr/bin")));
    if (FETCH(bool, beside))
        place(QStringLiteral("usr/bin/painterhelp/index.html"));
    if (FETCH(bool, installed))
        place(QStringLiteral("usr/share/painter7/painterhelp/index.html"));
    QCOMPARE(fHelpFilePathOf(fProductLine(), fVersionMajor(), root.filePath(QStringLiteral("usr/bin"))),
             root.filePath(FETCH(QString, found)));
}

PAINTER_TEST_MAIN(TestUserGuide)
#include "tst_user_guide.moc"
