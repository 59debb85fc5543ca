// Makes the user guide's pictures anew from the program itself: the windows driven as a user would,
// and printouts through the program's PDF writer (drawn by poppler's pdftoppm). Not a test; run by
// scripts/guide-pictures.sh:  painter7-guide-pictures <folder for the pictures>
#include "TestSupport.h"
#include "tst_documents_support.h"
#include "tst_editor_support.h"
#include "tst_print_support.h"
#include "unitAppInfo.h"
#include "unitAppPreferences.h"
#include "unitChangeOrders.h"
#include "unitClock.h"
#include "unitCompanyData.h"
#include "unitHomePanel.h"
#include "unitHomeView.h"
#include "unitJobCosting.h"
#include "unitJobHours.h"
#include "unitModPrintData.h"
#include "unitPlanner.h"
#include "unitReportRender.h"
#include "unitShowForms.h"
#include "unitShowMessageBox.h"
#include "unitVariables.h"
#include "unitfrmCompanyInfo.h"
#include "unitfrmCompanyServer.h"
#include "unitfrmCustomer.h"
#include "unitfrmInvoiceMaintenance.h"
#include "unitfrmInvoicePainterStandard.h"
#include "unitfrmJobCostReport.h"
#include "unitfrmMain.h"
#include "unitfrmManualInvoice.h"
#include "unitfrmPaymentsReport.h"
#include "unitfrmPlanner.h"
#include "unitfrmPricePainter.h"
#include "unitfrmReport.h"
#include "unitfrmTextEditor.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <cstdio>

namespace {
// Where the pictures go: the folder named on the command line.
QString gPictureFolder;

// The absolute folder that main set from the command line.
QString pictureFolder() {
    return gPictureFolder;
}

// Saves the widget's current look as <name>.png in the picture folder; QVERIFY2 records a failure,
// carrying the name, when the file cannot be written.
void picture(QWidget* window, const QString& name) {
    QApplication::processEvents(); // tool bars and layouts settle before the picture is taken
    QVERIFY2(window->grab().save(pictureFolder() + QLatin1Char('/') + name + QStringLiteral(".png")),
             qPrintable(name));
}

// The first page of a printout, as poppler draws it from the program's PDF.
void printedPicture(const TReportPages& pages, const QString& name) {
    // The temporary folder and the PDF in it are removed when the function returns; only the PNG
    // stays.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("printout.pdf"));
    pWriteReportPdf(pages, pdf, {});
    QProcess toPng;
    // pdftoppm at 60 dpi renders page 1 only, and -singlefile writes <name>.png with no page
    // number added.
    toPng.start(QStringLiteral("pdftoppm"),
                {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
                 QStringLiteral("-singlefile"), QStringLiteral("-f"), QStringLiteral("1"),
                 QStringLiteral("-l"), QStringLiteral("1"), pdf, pictureFolder() + QLatin1Char('/') + name});
    // Waits at most 30000 ms, which is 30 seconds; a program that cannot be started also fails
    // this check, since waitForFinished returns false.
    QVERIFY(toPng.waitForFinished(30000) && toPng.exitCode() == 0);
}

// A company that looks like one on the pictures.
void setUpCompany() {
    // No WHERE clause, so every row of tblCompanyInfo gets the sample company.
    TTestDataFolder::exec(QStringLiteral(
        "UPDATE tblCompanyInfo SET strCompName = 'Brightline Painting', strCompAddress = '410 Maple Avenue', "
        "strCompCity = 'Springfield', strCompState = 'IL', strCompZip = '62704', "
        "strCompMainPhone = '217-555-0142'"));
    // Reloaded so the windows opened later show the updated row rather than what was loaded
    // before.
    pLoadCompanyData();
}

// Stores a document of the given kind and date for a customer, holding the two sample worksheets;
// the totals are worked out before the save.
void storeDocument(const QString& kind, const QString& customer, const QString& date, bool paid) {
    pStartDocument(kind, date);
    gInvHeader.strCustFullName = customer;
    gInvHeader.strPaidInFull = paid;
    lstvwInvoiceData = {fBedroom(), fOutsideWall()};
    pCalculateTotals();
    pSaveInvoice();
}
} // namespace

// QTest runs each private slot; pictures() is the only test function, and cleanup runs after it.
class TGuidePictures : public QObject {
    Q_OBJECT
private slots:
    // Installed once, so prints made in pictures() can be counted and read back from
    // mOutputs.printed.
    void initTestCase() { mOutputs.install(); }
    // Clears the test clock and the test edition, so nothing set in pictures() outlives it.
    void cleanup() {
        pCheckNoAnswersLeft();
        pSetNowForTest({});
        pResetTestEdition();
    }

    void pictures();

private:
    TWindowOutputs mOutputs;
};

// One long run whose order matters: documents stored early appear in the windows pictured later,
// which is why some are stored only after certain pictures.
void TGuidePictures::pictures() {
    TTestDataFolder folder;
    // A fixed current time keeps the dates on the pictures the same on every run.
    pSetNowForTest(QDateTime(QDate(2026, 3, 2), QTime(9, 0)));
    setUpCompany();
    TTestDataFolder::exec(QStringLiteral("UPDATE tblCompanyInvData SET intInvNumber = 1040"));
    // Four stored documents for the lists and reports below: an estimate, a work order and two
    // invoices, one paid.
    storeDocument(kEstimate, QStringLiteral("Ann Smith"), QStringLiteral("1/12/2026"), false);
    storeDocument(kWorkOrder, QStringLiteral("Bob Jones"), QStringLiteral("1/20/2026"), false);
    storeDocument(kInvoice, QStringLiteral("Cy Smith"), QStringLiteral("2/3/2026"), true);
    storeDocument(kInvoice, QStringLiteral("Di Brown"), QStringLiteral("2/17/2026"), false);
    gNewDocument = false;

    {
        // Each window lives in its own block and is destroyed before the next one opens.
        TfrmCompanyInfo company;
        company.show();
        picture(&company, QStringLiteral("company-info"));
        // Clicking a page button switches the stacked pages through the action's triggered
        // connection.
        click(&company, "actInvoicePage");
        picture(&company, QStringLiteral("company-invoice"));
        click(&company, "actTaxPage");
        picture(&company, QStringLiteral("company-taxes"));
        click(&company, "actInvoiceDescriptionPage");
        picture(&company, QStringLiteral("company-paint-order"));
        click(&company, "actEmailPage");
        picture(&company, QStringLiteral("company-email"));
    }
    {
        TfrmCustomer customers;
        customers.show();
        picture(&customers, QStringLiteral("customers"));
    }
    {
        // Filled in as the office computer's server is named, on a computer whose data folder is where
        // a user's is (not the temporary folder of this run).
        const QByteArray data = qgetenv("XDG_DATA_HOME");
        // Set before the window is built and held through processEvents, so the window takes its
        // paths from this value.
        qputenv("XDG_DATA_HOME", "/home/pat/.local/share");
        TfrmCompanyServer server;
        server.show();
        QApplication::processEvents();
        // Restored before typing; the three fields are filled with sample server details.
        qputenv("XDG_DATA_HOME", data);
        for (const auto& [name, text] :
             {std::pair{"txtServerHost", "office-pc"}, std::pair{"txtServerDatabase", "painters"},
              std::pair{"txtServerUser", "painter"}})
            typeText(control<QLineEdit>(&server, name), QLatin1String(text));
        picture(&server, QStringLiteral("company-server"));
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
        // Money received on the stored documents: a deposit by cheque, instalments by card and transfer.
        for (const char* row :
             {"'Ann Smith','1/14/2026',250,'Check','2210','-1'", "'Di Brown','2/20/2026',300,'Card','','0'",
              "'Di Brown','3/1/2026',145.5,'Transfer','ACH 5521','0'",
              "'Cy Smith','2/3/2026',612.4,'Check','2291','0'"})
            TTestDataFolder::exec(
                QStringLiteral(
                    "INSERT INTO tblPayment(intInvNumber,strPayDate,dbPayAmount,strPayMethod,"
                    "strPayReference,strPayIsDeposit,intPaySourceID) SELECT intInvNumber,%1,0 FROM "
                    "tblInvHeader WHERE strCustFullName = %2")
                    .arg(QString::fromLatin1(row).section(QLatin1Char(','), 1),
                         QString::fromLatin1(row).section(QLatin1Char(','), 0, 0)));
        // Opened after the inserts so the report lists them. Each inserted row copies the invoice
        // number of the header stored for the row's first field: that customer goes into %2 in the
        // WHERE, and the remaining fields go into %1, followed by 0 for intPaySourceID.
        TfrmPaymentsReport payments;
        payments.show();
        picture(&payments, QStringLiteral("payments-report"));
    }
    {
        // The tax report over the documents stored so far.
        TfrmReport report;
        report.show();
        picture(&report, QStringLiteral("tax-report"));
    }

    // The Bedroom estimate, its two pages, the payment dialog and its printout.
    onModal([this](QWidget* e) {
        // This handler gets the editor that pShowDocumentEditor opens at the end of this block.
        chooseCustomer(e, QStringLiteral("Blow"));
        press(e, "btnAddWorkSheet");
        fillBedroom(e);
        picture(e, QStringLiteral("editor-worksheet"));
        // Registered before the paint order is opened by the trigger below; it pictures the dialog
        // and prints from it.
        onModal([this](QWidget* order) {
            picture(order, QStringLiteral("paint-order"));
            click(order, "actPrint");
        });
        control<QAction>(e, "actPaintOrder")->trigger();
        // Exactly one printout, the paint order, has been recorded by this point.
        QCOMPARE(mOutputs.printed.size(), 1);
        printedPicture(mOutputs.printed.first(), QStringLiteral("printed-paint-order"));
        // The Bedroom's colours, and the customer's page of them.
        control<QTabWidget>(e, "PageControlWorkSheet")
            ->setCurrentWidget(control<QWidget>(e, "TabSheetColours"));
        // The walls, ceiling and trim colours are filled on the Colours tab, then pictured and
        // printed as the colour schedule.
        typeInto(e, "txtColourBrandWalls", QStringLiteral("Northfield"));
        typeInto(e, "txtColourProductWalls", QStringLiteral("Regal Select"));
        typeInto(e, "txtColourNameWalls", QStringLiteral("Navajo White"));
        typeInto(e, "txtColourCodeWalls", QStringLiteral("NF-947"));
        control<QComboBox>(e, "cmbxColourSheenWalls")->setCurrentText(QStringLiteral("Eggshell"));
        typeInto(e, "txtColourBrandCeiling", QStringLiteral("Northfield"));
        typeInto(e, "txtColourProductCeiling", QStringLiteral("Ceiling Paint"));
        typeInto(e, "txtColourNameCeiling", QStringLiteral("Ceiling White"));
        control<QComboBox>(e, "cmbxColourSheenCeiling")->setCurrentText(QStringLiteral("Flat"));
        typeInto(e, "txtColourBrandTrim", QStringLiteral("Northfield"));
        typeInto(e, "txtColourProductTrim", QStringLiteral("Advance"));
        typeInto(e, "txtColourNameTrim", QStringLiteral("Chantilly Lace"));
        typeInto(e, "txtColourCodeTrim", QStringLiteral("NF-2121-70"));
        control<QComboBox>(e, "cmbxColourSheenTrim")->setCurrentText(QStringLiteral("Semi-Gloss"));
        picture(e, QStringLiteral("editor-colours"));
        // Cleared so the count below sees only the colour schedule.
        mOutputs.printed.clear();
        press(e, "btnPrintColourSchedule");
        QCOMPARE(mOutputs.printed.size(), 1);
        printedPicture(mOutputs.printed.first(), QStringLiteral("printed-colour-schedule"));
        // Back to the first tab before the worksheet is completed.
        control<QTabWidget>(e, "PageControlWorkSheet")->setCurrentIndex(0);
        press(e, "btnCompleteWorkSheet");
        press(e, "ckbxTaxOption1");
        control<QAction>(e, "actSave")->trigger();
        picture(e, QStringLiteral("editor-document"));
        // The deposit asked, and one received by cheque.
        onModal([](QWidget* dialog) {
            // The deposit dialog: the asked deposit is replaced with 100, and a payment of 100 by
            // cheque is added with a reference.
            auto* asked = control<QLineEdit>(dialog, "txtPaidAndDeposit");
            asked->clear();
            QTest::keyClicks(asked, QStringLiteral("100"));
            control<QDateEdit>(dialog, "dtpPayDate")->setDate(QDate(2026, 3, 2));
            QTest::keyClicks(control<QLineEdit>(dialog, "txtPayAmount"), QStringLiteral("100"));
            control<QComboBox>(dialog, "cmbPayMethod")->setCurrentText(QStringLiteral("Check"));
            QTest::keyClicks(control<QLineEdit>(dialog, "txtPayReference"), QStringLiteral("2210"));
            QTest::mouseClick(control<QPushButton>(dialog, "btnAddPayment"), Qt::LeftButton);
            picture(dialog, QStringLiteral("paid-deposit"));
        });
        control<QAction>(e, "actPaidDeposit")->trigger();
        // Cleared so that, once the editor closes, the list holds only the estimate printed next.
        mOutputs.printed.clear();
        control<QAction>(e, "actPrint")->trigger();
    });
    pShowDocumentEditor(true);
    // Checked after the modal editor has returned, when its print has been recorded.
    QCOMPARE(mOutputs.printed.size(), 1);
    printedPicture(mOutputs.printed.first(), QStringLiteral("printed-estimate"));
    {
        // Joe Blow's record, with the colours of his jobs.
        TfrmCustomer customers;
        customers.show();
        // Clicks every row whose column 2 contains the customer's surname.
        auto* list = control<QTreeWidget>(&customers, "lstvCustomers");
        for (int row = 0; row < list->topLevelItemCount(); ++row)
            if (list->topLevelItem(row)->text(2).contains(QLatin1String("Blow")))
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                                  list->visualItemRect(list->topLevelItem(row)).center());
        picture(&customers, QStringLiteral("customer-colours"));
    }

    // Production rates and hours: the worked example of three rooms as a work order.
    {
        TfrmPricePainter prices;
        prices.show();
        auto* list = control<QTreeWidget>(&prices, "lstPrice");
        // Selects the first price row so its production rates show.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->topLevelItem(0)).center());
        picture(&prices, QStringLiteral("production-rates"));
    }
    // A work order built in code, without the editor, for the printout with hours.
    pStartDocument(kWorkOrder, QStringLiteral("3/2/2026"));
    gInvHeader.strCustFullName = QStringLiteral("Ann Smith");
    {
        TrecWorkSheet bedroom = fBedroom();
        bedroom[wsNumOfDoors] = QStringLiteral("1");
        bedroom[wsNumOfDoorFrmTrm] = QStringLiteral("1");
        bedroom[wsNumOfWindowFrmTrm] = QStringLiteral("2");
        TrecWorkSheet front = fOutsideWall();
        front.strWorkSheetName = QStringLiteral("Front of house");
        // Three worksheets: the adjusted bedroom, a hall built from texts, and the renamed outside
        // wall.
        lstvwInvoiceData = {
            bedroom, fSheetFromTexts(QStringLiteral("Hall"), {"1=1", "4=20", "5=4", "6=8", "2=2", "8=1"}),
            front};
    }
    pCalculateTotals();
    pSaveInvoice();
    // On only for this printout and off again right after, so no later print shows hours.
    gCrewSettings.printHoursOnWorkOrder = true;
    // Set before fPrintPages, and set again before each later printout made this way.
    gCurrentWindowKind = wkDocument;
    printedPicture(modPrintData().fPrintPages({wkDocument}), QStringLiteral("printed-work-order-hours"));
    gCrewSettings.printHoursOnWorkOrder = false;
    gNewDocument = false;
    // Opens the saved work order, selects its first worksheet for the hours picture, then closes.
    onModal([](QWidget* e) {
        auto* list = control<QTreeWidget>(e, "lstvwWorkSheetName");
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->topLevelItem(0)).center());
        picture(e, QStringLiteral("job-hours"));
        control<QAction>(e, "actClose")->trigger();
    });
    pShowDocumentEditor(false);

    // The Pro and Basic editors.
    pSetEditionForTest(TEdition::Pro);
    // The Pro editor with a customer discount of 10; a No answer is queued before the handler
    // returns.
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
    // The Basic editor: an area with only extra labour of 450 and material of 125.50.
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
    // The planner table is emptied so only the four activities below show.
    TTestDataFolder::exec(QStringLiteral("DELETE FROM tblPlanner"));
    // Each activity ends the given number of days later, plus three hours: starting at 8:00 with
    // days 2, it ends two days on at 11:00.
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
        // Resized after show, before the picture is taken.
        planner.resize(900, 700);
        picture(&planner, QStringLiteral("planner"));
        // Registered before the click on the first activity row below.
        onModal([](QWidget* dialog) { picture(dialog, QStringLiteral("activity")); });
        auto* list = control<QTreeWidget>(&planner, "lvActivityEdit");
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->topLevelItem(0)).center());
    }
    {
        // Read by the writer's pShowFormInformation when it is shown, so it opens as the contract.
        gWriterIsContract = true;
        TfrmTextEditor writer;
        writer.show();
        picture(&writer, QStringLiteral("writer"));
    }

    // The main window's home view, last, so the documents it adds show on no other picture: estimates
    // sent and accepted (one for a customer with a long name), older unpaid invoices, a credit.
    // The payments above were written straight into the file; a save brings Di Brown's balance along.
    pLoadSavedDocument(TTestDataFolder::scalar(
                           QStringLiteral("SELECT intInvNumber FROM tblInvHeader WHERE strCustFullName = "
                                          "'Di Brown' AND strInvName = 'Invoice'"))
                           .toInt());
    pCalculateTotals();
    pSaveInvoice();
    storeDocument(kEstimate, QStringLiteral("Eve Park"), QStringLiteral("2/24/2026"), false);
    // The number given at save, used to mark the estimate sent and set its follow-up.
    const int sent = gInvHeader.intInvNumber;
    pMarkEstimate(sent, TEstimateAnswer::Sent, QDate(2026, 2, 25));
    pSetFollowUpDate(sent, QDate(2026, 3, 4));
    pStartDocument(kEstimate, QStringLiteral("2/10/2026"));
    // An estimate with a long company name, marked accepted after its save.
    gInvHeader.strCustCmpnyName =
        QStringLiteral("Greenfield Property Management and Maintenance Services LLC");
    lstvwInvoiceData = {fBedroom()};
    pCalculateTotals();
    pSaveInvoice();
    pMarkEstimate(gInvHeader.intInvNumber, TEstimateAnswer::Accepted, QDate(2026, 2, 27));
    // Two older unpaid invoices and one paid one.
    storeDocument(kInvoice, QStringLiteral("Gus Lee"), QStringLiteral("12/15/2025"), false);
    storeDocument(kInvoice, QStringLiteral("Hal Ortiz"), QStringLiteral("11/20/2025"), false);
    storeDocument(kInvoice, QStringLiteral("Ivy Chen"), QStringLiteral("3/1/2026"), true);
    // Standard first, then Pro below, for the two home view pictures.
    pSetEditionForTest(TEdition::Standard);
    {
        TfrmMain main;
        main.show();
        // Taken out of any maximized state so the resize below sets the size shown.
        main.setWindowState(Qt::WindowNoState);
        main.resize(1100, 720);
        // The view fills on a thread of its own; the picture waits for it.
        main.findChild<THomePanel*>()->pRefresh();
        picture(&main, QStringLiteral("main-window"));
    }
    pSetEditionForTest(TEdition::Pro);
    {
        TfrmMain main;
        main.show();
        main.setWindowState(Qt::WindowNoState);
        main.resize(1100, 760);
        // The view fills on a thread of its own; the picture waits for it.
        main.findChild<THomePanel*>()->pRefresh();
        picture(&main, QStringLiteral("home-view-pro"));
    }

    // Job costing, after the home view so its documents show on no other picture: the worked example
    // of the guide, a work order of the bedroom and the outside wall and an invoice of the bedroom,
    // with what they really took.
    pSetEditionForTest(TEdition::Standard);
    // A costed work order and an invoice, each saved and then given labour and material actuals.
    pStartDocument(kWorkOrder, QStringLiteral("1/19/2026"));
    gInvHeader.strCustFullName = QStringLiteral("Kay Reed");
    lstvwInvoiceData = {fBedroom(), fOutsideWall()};
    pCalculateTotals();
    pSaveInvoice();
    // Kept so the work order can be loaded again for the editor and the plan proposal.
    const int costedWorkOrder = gInvHeader.intInvNumber;
    pSaveJobActuals(costedWorkOrder, {{{QDate(2026, 1, 20), QStringLiteral("Mike Ortega"), 650, 2875},
                                       {QDate(2026, 1, 21), QStringLiteral("Crew B"), 725, 3110}},
                                      {{QDate(2026, 1, 20), QStringLiteral("Harbor Paint Supply"), 11840},
                                       {QDate(2026, 1, 21), QStringLiteral("Corner Hardware"), 2379}}});
    pStartDocument(kInvoice, QStringLiteral("2/16/2026"));
    gInvHeader.strCustFullName = QStringLiteral("Lou Grant");
    lstvwInvoiceData = {fBedroom()};
    pCalculateTotals();
    pSaveInvoice();
    pSaveJobActuals(gInvHeader.intInvNumber,
                    {{{QDate(2026, 2, 17), QStringLiteral("Mike Ortega"), 800, 2875}},
                     {{QDate(2026, 2, 17), QStringLiteral("Harbor Paint Supply"), 9600}}});
    // Loaded before the editor opens, so pShowDocumentEditor(false) shows this work order.
    pLoadSavedDocument(costedWorkOrder);
    // The inner handler pictures the job costing window and closes it; the outer one then closes
    // the editor.
    onModal([](QWidget* e) {
        onModal([](QWidget* costs) {
            picture(costs, QStringLiteral("job-costing"));
            control<QAction>(costs, "actClose")->trigger();
        });
        control<QAction>(e, "actJobCosting")->trigger();
        control<QAction>(e, "actClose")->trigger();
    });
    pShowDocumentEditor(false);
    {
        // Set before the report window is built and printed.
        gCurrentWindowKind = wkJobCostReport;
        TfrmJobCostReport report;
        report.show();
        picture(&report, QStringLiteral("job-cost-report"));
        printedPicture(modPrintData().fPrintPages({wkJobCostReport, report.fShownReport(), false}),
                       QStringLiteral("printed-job-cost-report"));
        // The same report regrouped by month.
        press(&report, "rbtnByMonth");
        picture(&report, QStringLiteral("job-cost-report-by-month"));
    }
    // Pro proposes the work order's days in the planner; here it is looked at and not kept.
    pSetEditionForTest(TEdition::Pro);
    // Loaded again for the Pro plan proposal.
    pLoadSavedDocument(costedWorkOrder);
    onModal([](QWidget* e) {
        onModal([](QWidget* activity) {
            picture(activity, QStringLiteral("job-plan-proposal"));
            MessageBoxSeam::queueAnswer(QMessageBox::No);
            control<QAction>(activity, "actClose")->trigger();
        });
        control<QAction>(e, "actPlanJob")->trigger();
        control<QAction>(e, "actClose")->trigger();
    });
    pShowDocumentEditor(false);
    // Change orders of a job (Pro), after the home views so their documents show on no other picture:
    // Kim Lane's estimate with a deposit; a change order adding a hall, approved; another taking the
    // outside wall off, still pending, in the editor and on paper.
    storeDocument(kEstimate, QStringLiteral("Kim Lane"), QStringLiteral("2/20/2026"), false);
    // The estimate's number, from which both change orders are made.
    const int job = gInvHeader.intInvNumber;
    // A deposit of 200 on the estimate, stored by the save below.
    gPayments = {payment(QStringLiteral("2/21/2026"), 200, QStringLiteral("Check"), {}, true)};
    pSaveInvoice();
    fCreateChangeOrder(job);
    TrecWorkSheet hall = fBedroom();
    hall.strWorkSheetName = QStringLiteral("Hall");
    lstvwInvoiceData << hall;
    pCalculateTotals();
    pSaveInvoice();
    pSetChangeOrderApproval(TApproval::Approved, QDate(2026, 2, 27));
    // The second change order takes off the worksheet at index 1 and is left pending.
    const int pending = fCreateChangeOrder(job);
    lstvwInvoiceData.removeAt(1);
    pCalculateTotals();
    pSaveInvoice();
    // Registered for the editor opened below with the pending change order.
    onModal([](QWidget* e) { picture(e, QStringLiteral("editor-change-order")); });
    // Set before the editor opens, so it shows the pending change order.
    gInvHeader.intInvNumber = pending;
    pShowDocumentEditor(false);
    // Loaded again before printing, so the printout comes from the stored change order.
    pLoadSavedDocument(pending);
    gCurrentWindowKind = wkDocument;
    printedPicture(modPrintData().fPrintPages({wkDocument}), QStringLiteral("printed-change-order"));
}

// Exactly one argument, the picture folder: a wrong count exits with 2, and a folder that cannot
// be made exits with 1.
int main(int argc, char* argv[]) {
    TPainterApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder for the pictures>\n", argv[0]);
        return 2;
    }
    // Made absolute so every picture path is built from one fixed folder.
    gPictureFolder = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    if (!QDir().mkpath(gPictureFolder)) {
        std::fprintf(stderr, "the folder %s cannot be made\n", argv[1]);
        return 1;
    }
    pPrepareTestProgram(true);
    TGuidePictures pictures;
    // Passed an argument count of 1, so QTest sees only the program name and never reads the
    // folder as one of its own options.
    return QTest::qExec(&pictures, 1, argv);
}

#include "guide_pictures.moc"
