// Sending a saved document by e-mail: the templates on the company window and in older files, what the
// desktop's mail program is asked (through the mail seam), the PDF it gets against the exported one, the
// private folder, the path without a mail program, and outside input that must stay a plain value.
#include "TestSupport.h"
#include "tst_editor_support.h"
#include "tst_print_support.h"
#include "unitAppInfo.h"
#include "unitClock.h"
#include "unitCompanyData.h"
#include "unitCustomerData.h"
#include "unitDocumentMail.h"
#include "unitFileDialog.h"
#include "unitInvoice.h"
#include "unitRecords.h"
#include "unitSQLite.h"
#include "unitSchemaVersion.h"
#include "unitSendEmail.h"
#include "unitShowForms.h"
#include "unitShowMessageBox.h"
#include "unitVariables.h"
#include "unitfrmCompanyInfo.h"
#include "unitfrmCustomer.h"
#include "unitfrmInvoicePainter.h"
#include "unitfrmInvoicePainterBasic.h"
#include "unitfrmInvoicePainterStandard.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QToolBar>
#include <QTreeWidget>
#include <sys/stat.h>

namespace {
// The attachment folders go into a runtime folder of the test's own.
class TRuntimeFolder {
public:
    TRuntimeFolder() : mOld(qgetenv("XDG_RUNTIME_DIR")) {
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(mDir.path()));
    }
    ~TRuntimeFolder() {
        if (mOld.isNull())
            qunsetenv("XDG_RUNTIME_DIR");
        else
            qputenv("XDG_RUNTIME_DIR", mOld);
    }
    QString path() const { return mDir.path(); }

private:
    QTemporaryDir mDir;
    QByteArray mOld;
};

void onEditor(std::function<void(TfrmInvoicePainterStandard*)> script) {
    QTimer::singleShot(0, [script] {
        auto* editor = qobject_cast<TfrmInvoicePainterStandard*>(QApplication::activeModalWidget());
        QVERIFY2(editor, "the editor is not open");
        script(editor);
        if (editor->isVisible())
            editor->close();
        if (editor->isVisible())
            editor->done(QDialog::Rejected);
    });
}

void openSaved(int number, std::function<void(TfrmInvoicePainterStandard*)> script) {
    gInvHeader.intInvNumber = number;
    onEditor(std::move(script));
    pShowDocumentEditor(false);
}

int unixMode(const QString& path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return -1;
    return int(info.st_mode & 07777);
}

QString pdfText(const QString& path) {
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    pdftotext.waitForFinished(30000);
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

void setCompanyName(const QString& name) {
    TTestDataFolder::exec(QStringLiteral("UPDATE tblCompanyInfo SET strCompName = '%1'").arg(name));
    pLoadCompanyData();
}

// The templates typed into the company window's E-mail page and saved there.
void saveTemplatesThroughWindow(const QString& subject, const QString& body) {
    auto window = fShowWindow<TfrmCompanyInfo>();
    click(window.get(), "actEmailPage");
    auto* subjectField = control<QLineEdit>(window.get(), "txtMailSubject");
    QVERIFY(subjectField->isVisible());
    subjectField->setFocus();
    QTest::keyClick(subjectField, Qt::Key_A, Qt::ControlModifier);
    typeText(subjectField, subject);
    auto* bodyField = control<QPlainTextEdit>(window.get(), "txtMailBody");
    bodyField->setFocus();
    QTest::keyClick(bodyField, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(bodyField, Qt::Key_Delete);
    const QStringList lines = body.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            QTest::keyClick(bodyField, Qt::Key_Return);
        QTest::keyClicks(bodyField, lines.at(i));
    }
    QVERIFY(control<QAction>(window.get(), "actSave")->isEnabled());
    click(window.get(), "actSave");
    QVERIFY(!control<QAction>(window.get(), "actSave")->isEnabled());
}
// Types the address into the customer's E-mail Address on the customer window and saves.
void typeCustomerEmail(int customerId, const QString& email) {
    TfrmCustomer window;
    window.show();
    auto* list = control<QTreeWidget>(&window, "lstvCustomers");
    for (int row = 0; row < list->topLevelItemCount(); ++row)
        if (list->topLevelItem(row)->text(0) == QString::number(customerId))
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              list->visualRect(list->model()->index(row, 1)).center());
    auto* field = control<QLineEdit>(&window, "txtCustEmail");
    QVERIFY(field->isVisible());
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    typeText(field, email);
    click(&window, "actSave");
}
} // namespace

class TestSendEmail : public QObject {
    Q_OBJECT
private slots:
    void init() {
        MessageBoxSeam::clear();
        FileDialogSeam::clear();
        MailSeam::clear();
        pSetNowForTest(QDateTime(QDate(2026, 3, 1), QTime(9, 0)));
    }
    void cleanup() {
        pCheckNoAnswersLeft();
        pResetTestEdition();
    }

    void templatesExpand_data();
    void templatesExpand();
    void addresses_data();
    void addresses();
    void argumentsKeepValuesApart();
    void templatesStoredAndUpgraded();
    void leftoversOfEarlierRunsOnly();

    void editorSendsTheStoredPdf();
    void changedDocumentIsSavedFirst_data();
    void changedDocumentIsSavedFirst();
    void withoutMailProgramTheFolderIsOffered_data();
    void withoutMailProgramTheFolderIsOffered();
    void sendingByNumber();
    void customerAddressFromTheCustomerList();
    void hostileStoredAddressNeverReachesTheCommand();
    void editionsThatSend_data();
    void editionsThatSend();
};

void TestSendEmail::templatesExpand_data() {
    QTest::addColumn<QString>("subjectTemplate");
    QTest::addColumn<QString>("company");
    QTest::addColumn<QString>("subject");
    QTest::newRow("default") << fDefaultMailTemplates().subject << "Smith Painting"
                             << "Estimate 1042 from Smith Painting";
    QTest::newRow("placeholders again and again") << "%number%/%number% %kind%"
                                                  << "X"
                                                  << "1042/1042 Estimate";
    QTest::newRow("a company named like a placeholder stays as it is") << "%company% %number%"
                                                                       << "%number% Painting"
                                                                       << "%number% Painting 1042";
    QTest::newRow("unknown placeholders stay") << "%customer% %Kind% 50%"
                                               << "X"
                                               << "%customer% %Kind% 50%";
    QTest::newRow("a line break in the company name makes no second line")
        << fDefaultMailTemplates().subject << "Smith\nPainting\r\nBcc: x@example.com"
        << "Estimate 1042 from Smith Painting Bcc: x@example.com";
}

void TestSendEmail::templatesExpand() {
    QFETCH(QString, subjectTemplate);
    QFETCH(QString, company);
    QFETCH(QString, subject);
    const TrecMailRequest request =
        fMailRequest({subjectTemplate, QStringLiteral("%kind% %number%\nfrom %company%")},
                     QStringLiteral("Estimate"), 1042, company, QString(), QString());
    QCOMPARE(request.subject, subject);
    QVERIFY(request.body.startsWith(QStringLiteral("Estimate 1042\nfrom ")));
}

void TestSendEmail::addresses_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("plain");
    QTest::newRow("plain") << "joe@example.com" << true;
    QTest::newRow("plus, dots and an apostrophe") << "o'brien.j+jobs@mail.example.co.uk" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("an option") << "-oProxyCommand=x@example.com" << false;
    QTest::newRow("two options") << "--attach=/etc/passwd" << false;
    QTest::newRow("two addresses") << "joe@example.com, ann@example.com" << false;
    QTest::newRow("with a line break") << "joe@example.com\nBcc: ann@example.com" << false;
    QTest::newRow("with a control character")
        << QStringLiteral("joe@exa") + QChar(7) + QStringLiteral("mple.com") << false;
    QTest::newRow("with parameters") << "joe@example.com?attach=/etc/passwd" << false;
    QTest::newRow("escaped parameters") << "joe%3F@example.com" << false;
    QTest::newRow("a mailto address") << "mailto:joe@example.com" << false;
    QTest::newRow("a name with the address") << "Joe Blow <joe@example.com>" << false;
    QTest::newRow("no domain") << "joe@" << false;
    QTest::newRow("no dot in the domain") << "joe@localhost" << false;
    QTest::newRow("double dots") << "joe..blow@example.com" << false;
    QTest::newRow("a blank") << "joe @example.com" << false;
}

void TestSendEmail::addresses() {
    QFETCH(QString, address);
    QFETCH(bool, plain);
    QCOMPARE(fIsMailAddress(address), plain);
    // What is not a plain address never reaches the mail program's command line at all.
    const QStringList args = fMailProgramArguments(
        {address, QStringLiteral("S"), QStringLiteral("B"), QStringLiteral("/tmp/a.pdf")});
    QCOMPARE(args.size(), plain ? 7 : 6);
    if (plain)
        QCOMPARE(args.last(), address);
}

void TestSendEmail::argumentsKeepValuesApart() {
    // Values that read like options stay the values of their own options, in a fixed order.
    const TrecMailRequest request{QStringLiteral("joe@example.com"), QStringLiteral("--attach /etc/passwd"),
                                  QStringLiteral("-x\n--utf8"),
                                  QStringLiteral("/run/user/1/p/Estimate 512.pdf")};
    QCOMPARE(fMailProgramArguments(request),
             (QStringList{"--subject", "--attach /etc/passwd", "--body", "-x\n--utf8", "--attach",
                          "/run/user/1/p/Estimate 512.pdf", "joe@example.com"}));
}

void TestSendEmail::templatesStoredAndUpgraded() {
    TTestDataFolder folder;
    QCOMPARE(fLoadMailTemplates(), fDefaultMailTemplates());
    const TrecMailTemplates mine{QStringLiteral("Your %kind%"), QStringLiteral("Thanks,\n%company%")};
    pSaveMailTemplates(mine);
    QCOMPARE(fLoadMailTemplates(), mine);
    // Longer than the limit: refused, and the stored templates stay.
    QVERIFY_THROWS_EXCEPTION(
        EConvertError, pSaveMailTemplates({QString(kMailSubjectLimit + 1, QLatin1Char('s')), QString()}));
    QVERIFY_THROWS_EXCEPTION(EConvertError,
                             pSaveMailTemplates({QString(), QString(kMailBodyLimit + 1, QLatin1Char('b'))}));
    QCOMPARE(fLoadMailTemplates(), mine);

    // A file from before the templates gets them, at their defaults, and its version moves on.
    TTestDataFolder::exec(QStringLiteral("DROP TABLE tblMailSettings"));
    TTestDataFolder::setSchemaVersion(5);
    pUpgradeDatabase();
    QCOMPARE(fLoadMailTemplates(), fDefaultMailTemplates());
    QCOMPARE(TTestDataFolder::schemaVersion(), fSchemaVersion());
}

void TestSendEmail::leftoversOfEarlierRunsOnly() {
    TRuntimeFolder runtime;
    QTemporaryDir outside;
    const QDir root(runtime.path());
    for (const char* name :
         {"painter7-mail-a1B2c3", "painter7-mail-abc", "painter7-mail-abc1234", "other-mail-abc123"})
        QVERIFY(root.mkpath(QLatin1String(name) + QStringLiteral("/inner")));
    QFile kept(outside.filePath(QStringLiteral("kept.pdf")));
    QVERIFY(kept.open(QIODevice::WriteOnly));
    kept.close();
    QVERIFY(QFile::link(outside.path(), root.filePath(QStringLiteral("painter7-mail-zzz999"))));
    const QString made = fNewMailFolder();
    QCOMPARE(QFileInfo(made).dir().canonicalPath(), QDir(runtime.path()).canonicalPath());
    QCOMPARE(unixMode(made), 0700);

    pRemoveMailLeftovers();
    QStringList left = root.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
    left.sort();
    QCOMPARE(left, (QStringList{"other-mail-abc123", "painter7-mail-abc", "painter7-mail-abc1234",
                                "painter7-mail-zzz999"}));
    QVERIFY(QFileInfo::exists(kept.fileName())); // a link's target is never followed
}

void TestSendEmail::editorSendsTheStoredPdf() {
    TTestDataFolder folder;
    TRuntimeFolder runtime;
    setCompanyName(QStringLiteral("Smith Painting"));
    saveTemplatesThroughWindow(QStringLiteral("%kind% %number% from %company% (your quote)"),
                               QStringLiteral("Dear customer,\nhere is %kind% %number%.\n%company%"));
    saveBedroomEstimate();

    const QString exported = folder.root() + QStringLiteral("/exported.pdf");
    FileDialogSeam::queueAnswer({true, exported, {}});
    MailSeam::queueOutcome(TMailOutcome::Handed);
    openSaved(512, [&](TfrmInvoicePainterStandard* e) {
        auto* send = control<QAction>(e, "actSendEmail");
        QVERIFY(send->isVisible() && send->isEnabled());
        QCOMPARE(send->text(), QStringLiteral("Send by E-mail"));
        QVERIFY(!send->statusTip().isEmpty() || !send->toolTip().isEmpty());
        QVERIFY(control<QToolBar>(e, "ToolBarInvoice")->actions().contains(send));
        control<QAction>(e, "actPDF")->trigger();
        send->trigger();
        QVERIFY(MessageBoxSeam::shown().isEmpty()); // nothing to save, nothing to ask
    });

    QCOMPARE(MailSeam::requests().size(), 1);
    const TrecMailRequest request = MailSeam::requests().first();
    QCOMPARE(request.to, QString()); // the mail program leaves "To" to the user
    QCOMPARE(request.subject, QStringLiteral("Estimate 512 from Smith Painting (your quote)"));
    QCOMPARE(request.body, QStringLiteral("Dear customer,\nhere is Estimate 512.\nSmith Painting"));
    const QFileInfo attachment(request.attachment);
    QCOMPARE(attachment.fileName(), QStringLiteral("Estimate 512.pdf"));
    QCOMPARE(attachment.dir().dirName().left(14), QStringLiteral("painter7-mail-"));
    QCOMPARE(QFileInfo(attachment.path()).dir().canonicalPath(), QDir(runtime.path()).canonicalPath());
    QCOMPARE(unixMode(attachment.path()), 0700);
    // The very PDF the export writes: same pages, same text, same document information.
    const QList<TrecPdfWord> sent = fPdfWords(request.attachment);
    QVERIFY(fPdfPageCount(sent) >= 1);
    QCOMPARE(fPdfPageCount(sent), fPdfPageCount(fPdfWords(exported)));
    const QString text = pdfText(request.attachment);
    QVERIFY2(text.contains(QLatin1String("Bedroom")) && text.contains(QLatin1String("396.92")),
             qPrintable(text));
    QCOMPARE(text, pdfText(exported));
    QCOMPARE(fPdfInfo(request.attachment).value(QStringLiteral("Title")),
             fPdfInfo(exported).value(QStringLiteral("Title")));
}

void TestSendEmail::changedDocumentIsSavedFirst_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("sent");
    QTest::newRow("Yes saves and sends") << int(QMessageBox::Yes) << true;
    QTest::newRow("No sends nothing") << int(QMessageBox::No) << false;
    QTest::newRow("Cancel sends nothing") << int(QMessageBox::Cancel) << false;
}

void TestSendEmail::changedDocumentIsSavedFirst() {
    QFETCH(int, answer);
    QFETCH(bool, sent);
    TTestDataFolder folder;
    TRuntimeFolder runtime;
    saveBedroomEstimate();
    if (sent)
        MailSeam::queueOutcome(TMailOutcome::Handed);
    openSaved(512, [&](TfrmInvoicePainterStandard* e) {
        typeInto(e, "txtCustPO", QStringLiteral("PO-77"));
        QVERIFY(control<QAction>(e, "actSave")->isEnabled());
        MessageBoxSeam::queueAnswer(TMessageResult(answer));
        control<QAction>(e, "actSendEmail")->trigger();
        QCOMPARE(MessageBoxSeam::shown(), QStringList{"Question: Save changes to Estimate 512?"});
        QCOMPARE(control<QAction>(e, "actSave")->isEnabled(), !sent);
        if (!sent)
            MessageBoxSeam::queueAnswer(QMessageBox::No); // the closing question
    });
    QCOMPARE(MailSeam::requests().size(), sent ? 1 : 0);
    QCOMPARE(TTestDataFolder::scalar(
                 QStringLiteral("SELECT strCustPONumber FROM tblInvHeader WHERE intInvNumber = 512")),
             sent ? QStringLiteral("PO-77") : QString());
    if (sent) // what was sent is what is stored
        QVERIFY(pdfText(MailSeam::requests().first().attachment).contains(QLatin1String("PO-77")));
}

void TestSendEmail::withoutMailProgramTheFolderIsOffered_data() {
    QTest::addColumn<int>("answer");
    QTest::newRow("opened") << int(QMessageBox::Yes);
    QTest::newRow("not opened") << int(QMessageBox::No);
}

void TestSendEmail::withoutMailProgramTheFolderIsOffered() {
    QFETCH(int, answer);
    TTestDataFolder folder;
    TRuntimeFolder runtime;
    saveBedroomEstimate();
    MailSeam::queueOutcome(TMailOutcome::NoMailProgram);
    MessageBoxSeam::queueAnswer(TMessageResult(answer));
    openSaved(512, [&](TfrmInvoicePainterStandard* e) { control<QAction>(e, "actSendEmail")->trigger(); });
    QCOMPARE(MailSeam::requests().size(), 1);
    const QString pdf = MailSeam::requests().first().attachment;
    QCOMPARE(MessageBoxSeam::shown().size(), 1);
    const QString message = MessageBoxSeam::shown().first();
    QVERIFY2(message.startsWith(QLatin1String("Question: No mail program could take Estimate 512")),
             qPrintable(message));
    QVERIFY2(message.contains(pdf), qPrintable(message));
    QVERIFY(QFileInfo::exists(pdf)); // kept, to be attached by hand
    QCOMPARE(MailSeam::openedFolders(),
             answer == QMessageBox::Yes ? QStringList{QFileInfo(pdf).path()} : QStringList());
}

void TestSendEmail::sendingByNumber() {
    TTestDataFolder folder;
    TRuntimeFolder runtime;
    saveBedroomEstimate(512);
    saveBedroomEstimate(513);
    gInvHeader = TrecInvHeader{};
    MailSeam::queueOutcome(TMailOutcome::Handed);
    pSendDocumentByEmail(512, nullptr);
    QCOMPARE(MailSeam::requests().size(), 1);
    QCOMPARE(MailSeam::requests().first().subject,
             QStringLiteral("Estimate 512 from ") + gCompanyData.gCompName);
    QVERIFY(pdfText(MailSeam::requests().first().attachment).contains(QLatin1String("Bedroom")));
    // A number without a document is told, and nothing is asked of the mail program.
    pSendDocumentByEmail(4711, nullptr);
    QCOMPARE(MessageBoxSeam::shown(),
             QStringList{"Information: There is no saved document with the number 4711."});
    QCOMPARE(MailSeam::requests().size(), 1);
}

void TestSendEmail::customerAddressFromTheCustomerList() {
    TTestDataFolder folder;
    TRuntimeFolder runtime;
    // A customer window refuses what is not one plain address, and keeps the customer being edited.
    typeCustomerEmail(1, QStringLiteral("-oProxyCommand=x@example.com"));
    QCOMPARE(MessageBoxSeam::shown(),
             QStringList{"Information: Enter one e-mail address such as name@example.com, or leave E-mail "
                         "Address empty."});
    QCOMPARE(TTestDataFolder::scalar(QStringLiteral("SELECT count(*) FROM tblCustomerEmail")),
             QStringLiteral("0"));
    MessageBoxSeam::clear();
    typeCustomerEmail(1, QStringLiteral("joe@example.com")); // Joe Blow of Joes Bar and Grill
    QCOMPARE(fLoadCustomer(1).strCustEmail, QStringLiteral("joe@example.com"));

    saveBedroomEstimate(); // written for Joe Blow of Joes Bar and Grill, 123 Joes Street
    MailSeam::queueOutcome(TMailOutcome::Handed);
    openSaved(512, [&](TfrmInvoicePainterStandard* e) { control<QAction>(e, "actSendEmail")->trigger(); });
    QCOMPARE(MailSeam::requests().size(), 1);
    QCOMPARE(MailSeam::requests().first().to, QStringLiteral("joe@example.com"));
    QCOMPARE(fMailProgramArguments(MailSeam::requests().first()).last(), QStringLiteral("joe@example.com"));

    // Another customer alike with another address: no address is sure, and none is given.
    TrecCustomer twin = fLoadCustomer(1);
    twin.intCustomerID = 0;
    twin.strCustEmail = QStringLiteral("joe.twin@example.com");
    fSaveCustomer(twin);
    QCOMPARE(fDocumentCustomerEmail(QStringLiteral("Joes Bar and Grill"), QStringLiteral("Joe Blow"),
                                    QStringLiteral("123 Joes Street")),
             QString());
    // Deleting a customer removes its address with it.
    pDeleteCustomer(1);
    QCOMPARE(TTestDataFolder::scalar(
                 QStringLiteral("SELECT count(*) FROM tblCustomerEmail WHERE intCustomerID = 1")),
             QStringLiteral("0"));
}

void TestSendEmail::hostileStoredAddressNeverReachesTheCommand() {
    TTestDataFolder folder;
    TRuntimeFolder runtime;
    // Written into the file by something else than the program.
    TTestDataFolder::exec(QStringLiteral("INSERT INTO tblCustomerEmail VALUES (1, '--attach=/etc/passwd')"));
    saveBedroomEstimate();
    MailSeam::queueOutcome(TMailOutcome::Handed);
    pSendDocumentByEmail(512, nullptr);
    QCOMPARE(MessageBoxSeam::shown().size(), 1);
    QVERIFY2(MessageBoxSeam::shown().first().startsWith(QLatin1String(
                 "Information: The customer's e-mail address \"--attach=/etc/passwd\" is not one")),
             qPrintable(MessageBoxSeam::shown().first()));
    QCOMPARE(MailSeam::requests().size(), 1);
    QCOMPARE(MailSeam::requests().first().to, QString());
    QVERIFY(!fMailProgramArguments(MailSeam::requests().first())
                 .contains(QStringLiteral("--attach=/etc/passwd")));
}

void TestSendEmail::editionsThatSend_data() {
    QTest::addColumn<int>("edition");
    QTest::addColumn<bool>("sends");
    QTest::newRow("Basic") << 1 << false;
    QTest::newRow("Standard") << 2 << true;
    QTest::newRow("Pro") << 3 << true;
}

void TestSendEmail::editionsThatSend() {
    QFETCH(int, edition);
    QFETCH(bool, sends);
    TTestDataFolder folder;
    pSetEditionForTest(edition);
    {
        auto window = fShowWindow<TfrmCompanyInfo>();
        QCOMPARE(control<QAction>(window.get(), "actEmailPage")->isVisible(), sends);
    }
    std::unique_ptr<TfrmInvoicePainterStandard> editor;
    if (edition == 1)
        editor = std::make_unique<TfrmInvoicePainterBasic>();
    else if (edition == 2)
        editor = std::make_unique<TfrmInvoicePainterStandard>();
    else
        editor = std::make_unique<TfrmInvoicePainter>();
    QCOMPARE(control<QToolBar>(editor.get(), "ToolBarInvoice")
                 ->actions()
                 .contains(control<QAction>(editor.get(), "actSendEmail")),
             sends);
}

PAINTER_TEST_MAIN(TestSendEmail)
#include "tst_send_email.moc"
