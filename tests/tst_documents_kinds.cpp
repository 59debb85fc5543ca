// Document kinds of each edition, the editor's kind choices, titles and numbering.
#include "tst_documents_support.h"
#include "unitAppInfo.h"
#include "unitCompanyData.h"

// Each test leaves the edition and the kind list as it set them, so cleanup runs after every test
// function and puts both back before the next one starts.
class TestDocumentsKinds : public QObject {
    Q_OBJECT
private slots:
    // The title rows below give dates as month/day/year text, so the test locale is fixed once,
    // before any test parses or prints a date.
    void initTestCase() { pUseTestLocale(); }
    void cleanup();

    void editionKinds_data();
    void editionKinds();
    void kindChoices_data();
    void kindChoices();
    void titles_data();
    void titles();
    void titleOfAnUnreadableDate();
    void numbering();
};

// The edition is reset before pInitInvoiceTypes runs because the kind list and gMaxWorkSheets are
// built from the edition in force. Otherwise a later test would inherit the basic or pro lists
// left by an earlier row.
void TestDocumentsKinds::cleanup() {
    pResetTestEdition();
    pInitInvoiceTypes();
}

// Editions 1, 2 and 3 are the basic, standard and pro rows. Each one keeps the kinds of the
// edition below it in the same relative order and adds its own. The sheet limit grows from 5 to 25
// to 70.
void TestDocumentsKinds::editionKinds_data() {
    QTest::addColumn<int>("edition");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("maxSheets");
    QTest::newRow("basic") << 1 << QStringList{"Estimate", "Invoice"} << 5;
    QTest::newRow("standard") << 2 << QStringList{"Estimate", "Work Order", "Invoice", "Credit", "Past Due"}
                              << 25;
    QTest::newRow("pro") << 3 << QStringList{"Estimate", "Work Order", "Change Order",
                                             "Invoice",  "Credit",     "Past Due"}
                         << 70;
}

void TestDocumentsKinds::editionKinds() {
    QFETCH(int, edition);
    QFETCH(QStringList, names);
    QFETCH(int, maxSheets);
    pSetEditionForTest(edition);
    // The editor flags and a company footnote are set before the call. The checks after it then
    // show that pInitInvoiceTypes also closes the editor, drops unsaved changes and empties
    // footnotes, not only the kind list.
    gDocumentEditorOpen = true;
    gChangesMade = true;
    gCmpnyInvData.gFootNotes[0] = QStringLiteral("left over");
    pInitInvoiceTypes();
    QCOMPARE(gInvoiceTypeNames, names);
    QCOMPARE(gMaxWorkSheets, maxSheets);
    QVERIFY(!gDocumentEditorOpen);
    QVERIFY(!gChangesMade);
    QVERIFY(gCmpnyInvData.gFootNotes[0].isEmpty());
}

// A new document is offered every kind of its edition, with the choice enabled. A saved estimate,
// work order or change order is offered its own kind followed only by the kinds after it, and the
// choice stays enabled. A saved invoice, credit or past due notice is offered only itself, and the
// choice is disabled.
void TestDocumentsKinds::kindChoices_data() {
    QTest::addColumn<int>("edition");
    QTest::addColumn<bool>("newDocument");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<bool>("enabled");
    const QStringList standard{"Estimate", "Work Order", "Invoice", "Credit", "Past Due"};
    QTest::newRow("new document") << 2 << true << "Invoice" << standard << true;
    QTest::newRow("saved estimate") << 2 << false << "Estimate"
                                    << QStringList{"Estimate", "Work Order", "Invoice"} << true;
    // The saved text is ESTIMATE, but the list still shows the edition's own spelling, so the kind
    // is matched without regard to case.
    QTest::newRow("saved estimate in other case")
        << 2 << false << "ESTIMATE" << QStringList{"Estimate", "Work Order", "Invoice"} << true;
    QTest::newRow("saved work order")
        << 2 << false << "Work Order" << QStringList{"Work Order", "Invoice"} << true;
    // The standard edition has no Change Order kind, yet a saved change order is offered its own
    // kind first, followed by Invoice.
    QTest::newRow("change order from another edition")
        << 2 << false << "Change Order" << QStringList{"Change Order", "Invoice"} << true;
    QTest::newRow("saved invoice") << 2 << false << "Invoice" << QStringList{"Invoice"} << false;
    QTest::newRow("saved credit") << 2 << false << "Credit" << QStringList{"Credit"} << false;
    QTest::newRow("saved past due") << 2 << false << "Past Due" << QStringList{"Past Due"} << false;
    // A kind that matches nothing in the list, and an empty kind, both fall back to the full list
    // of the edition with the choice enabled, the same as a new document.
    QTest::newRow("unknown kind is offered everything") << 2 << false << "Quote" << standard << true;
    QTest::newRow("empty kind is offered everything") << 2 << false << "" << standard << true;
    QTest::newRow("pro estimate") << 3 << false << "Estimate"
                                  << QStringList{"Estimate", "Work Order", "Change Order", "Invoice"} << true;
    QTest::newRow("basic estimate") << 1 << false << "Estimate" << QStringList{"Estimate", "Invoice"} << true;
}

void TestDocumentsKinds::kindChoices() {
    QFETCH(int, edition);
    QFETCH(bool, newDocument);
    QFETCH(QString, kind);
    QFETCH(QStringList, names);
    QFETCH(bool, enabled);
    pSetEditionForTest(edition);
    pInitInvoiceTypes();
    // fLoadInvNames takes no arguments: it reads the new-document flag and the header's kind, so
    // both must be set before the call.
    gNewDocument = newDocument;
    gInvHeader.strInvName = kind;
    const TrecInvNameChoices choices = fLoadInvNames();
    QCOMPARE(choices.names, names);
    QCOMPARE(choices.enabled, enabled);
}

// The validity date is the document date plus gEstimateValidDays. For example, 3/1/2011 plus 30
// days is 3/31/2011, and 12/20/2011 plus 30 days runs into the next year as 1/19/2012. With 0 days
// there is no title at all.
void TestDocumentsKinds::titles_data() {
    QTest::addColumn<int>("edition");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("date");
    QTest::addColumn<int>("validDays");
    QTest::addColumn<QString>("reference");
    QTest::addColumn<QString>("title");
    QTest::newRow("estimate valid 30 days") << 2 << "Estimate"
                                            << "3/1/2011" << 30 << ""
                                            << "Estimate Valid Until 3/31/2011";
    // The kind is given in lower case, but the title uses the standard spelling Estimate.
    QTest::newRow("estimate across a year end") << 2 << "estimate"
                                                << "12/20/2011" << 30 << ""
                                                << "Estimate Valid Until 1/19/2012";
    QTest::newRow("estimate without validity") << 2 << "Estimate"
                                               << "3/1/2011" << 0 << ""
                                               << "";
    // 2012 is a leap year, so 2/1/2012 plus 30 days passes 2/29 and lands on 3/2/2012.
    QTest::newRow("change order") << 3 << "Change Order"
                                  << "2/1/2012" << 30 << ""
                                  << "Change Order Valid Until 3/2/2012";
    // A credit and a past due notice name the reference after a fixed phrase. Without a reference
    // they get no title, while work orders and invoices get none even when they have one.
    QTest::newRow("credit") << 2 << "Credit"
                            << "3/1/2011" << 30 << "Invoice 512"
                            << "Credit for Invoice 512";
    QTest::newRow("credit without reference") << 2 << "Credit"
                                              << "3/1/2011" << 30 << ""
                                              << "";
    QTest::newRow("past due") << 2 << "Past Due"
                              << "3/1/2011" << 30 << "Invoice 512"
                              << "Past Due Notice for Invoice 512";
    QTest::newRow("work order") << 2 << "Work Order"
                                << "3/1/2011" << 30 << "Estimate 500"
                                << "";
    QTest::newRow("invoice") << 2 << "Invoice"
                             << "3/1/2011" << 30 << "Estimate 500"
                             << "";
    QTest::newRow("basic edition has no titles") << 1 << "Estimate"
                                                 << "3/1/2011" << 30 << ""
                                                 << "";
}

void TestDocumentsKinds::titles() {
    QFETCH(int, edition);
    QFETCH(QString, kind);
    QFETCH(QString, date);
    QFETCH(int, validDays);
    QFETCH(QString, reference);
    QFETCH(QString, title);
    // fInvoiceTitle takes no arguments, so the edition, the validity days and the three header
    // fields it reads are all set first.
    pSetEditionForTest(edition);
    gCmpnyInvData.gEstimateValidDays = validDays;
    gInvHeader.strInvName = kind;
    gInvHeader.strInvDate = date;
    gInvHeader.strFromInvNameNumber = reference;
    QCOMPARE(fInvoiceTitle(), title);
}

// No edition is set here, so the edition is whatever cleanup restored. The point is that a date
// fInvoiceTitle cannot parse raises EConvertError instead of yielding a title.
void TestDocumentsKinds::titleOfAnUnreadableDate() {
    // A date written under another short date format.
    gCmpnyInvData.gEstimateValidDays = 30;
    gInvHeader.strInvName = kEstimate;
    gInvHeader.strInvDate = QStringLiteral("2011-03-01");
    QVERIFY_THROWS_EXCEPTION(EConvertError, fInvoiceTitle());
}

// The number shown on a started document is the counter as it stands, and only storing a new
// document advances the counter. The counter of this fresh folder starts at 500: the estimate
// shows 500, and the counter moves to 501 on the first save only.
void TestDocumentsKinds::numbering() {
    TTestDataFolder folder(true);
    pStartDocument(kEstimate);
    QCOMPARE(gInvHeader.intInvNumber, 500);
    lstvwInvoiceData = {fBedroom()};
    pSaveInvoice();
    QCOMPARE(fGetInvoiceNumber(), 501);
    // Saving again does not touch the counter.
    pSaveInvoice();
    QCOMPARE(fGetInvoiceNumber(), 501);

    // A document started and dropped consumes no number.
    pStartDocument(kInvoice);
    QCOMPARE(gInvHeader.intInvNumber, 501);
    pStartDocument(kInvoice);
    QCOMPARE(gInvHeader.intInvNumber, 501);
    QCOMPARE(fGetInvoiceNumber(), 501);

    // The number is taken from the counter as it stands when the document is stored, not from when
    // it was begun: another save in between cannot give two documents one number.
    TTestDataFolder::exec(QStringLiteral("UPDATE tblCompanyInvData SET intInvNumber = 640"));
    pSaveInvoice();
    QCOMPARE(gInvHeader.intInvNumber, 640);
    QCOMPARE(TTestDataFolder::scalar(
                 QStringLiteral("SELECT strInvName FROM tblInvHeader WHERE intInvNumber = 640")),
             kInvoice);
    // No row holds 501, so the number shown when the invoice was started was never stored.
    QCOMPARE(
        TTestDataFolder::scalar(QStringLiteral("SELECT COUNT(*) FROM tblInvHeader WHERE intInvNumber = 501")),
        QStringLiteral("0"));
    QCOMPARE(fGetInvoiceNumber(), 641);
    // pIncrementInvoiceNumber moves the counter by one without any document being saved, from 641
    // to 642.
    pIncrementInvoiceNumber();
    QCOMPARE(fGetInvoiceNumber(), 642);
}

PAINTER_CORE_TEST_MAIN(TestDocumentsKinds)
#include "tst_documents_kinds.moc"
