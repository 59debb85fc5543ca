// The company maintenance window driven as a user would: what opening shows in each edition, Save and
// the close question, the tax-name rule and the masked tax amounts, the payment-term editor, the
// five-line memos, the logo file, the colours, the planner choices, a save that fails, and the saved
// settings reaching the next document and printout.
#include "TestSupport.h"
#include "tst_print_support.h"
#include "unitFileDialog.h"
#include "unitModPrintData.h"
#include "unitPlanner.h"
#include "unitSafeFile.h"
#include "unitShowForms.h"
#include "unitShowMessageBox.h"
#include "unitShowfrmSaving.h"
#include "unitfrmCompanyInfo.h"
#include "unitfrmInvoicePainterStandard.h"
#include "unitfrmMain.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTimer>
#include <memory>

namespace {
using TWindow = std::unique_ptr<TfrmCompanyInfo>;

// Most tests open the window through this. The unique_ptr owns it, so it is destroyed when the
// test's scope ends, after the test has closed it.
TWindow openWindow() {
    return fShowWindow<TfrmCompanyInfo>();
}

// Shown when its page is: hidden neither itself nor by a group box between it and its page.
bool shownOnItsPage(const QWidget* widget) {
    // Climbs from the widget until the next parent is the stacked widget, so page ends as the page
    // itself. isVisibleTo then asks whether the widget would show once that page is current, which
    // can hold even while another page is in front. A widget outside any stacked widget climbs to
    // its top-level window.
    const QWidget* page = widget;
    while (page->parentWidget() && !qobject_cast<const QStackedWidget*>(page->parentWidget()))
        page = page->parentWidget();
    return widget->isVisibleTo(page);
}

// Actions are found by object name like any control. An action's visibility is what the edition
// checks use for the page buttons.
QAction* action(const QWidget* w, const char* name) {
    return control<QAction>(w, name);
}

// Save's enabled state is how these tests tell whether the window holds unsaved changes.
bool saveEnabled(const QWidget* w) {
    return action(w, "actSave")->isEnabled();
}

// Pages are switched through their actions, as a toolbar press does, not by setting the stacked
// widget's index.
void showPage(const QWidget* w, const char* pageAction) {
    click(w, pageAction);
}

// Replaces a field's text as a user would: select everything, then type.
void retype(QWidget* field, const QString& text) {
    // Focus comes first so the key clicks land in the field. Ctrl+A then makes the typed text
    // replace the whole content.
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    // An empty text needs Delete, because typing nothing would leave the selected old text in
    // place.
    if (text.isEmpty())
        QTest::keyClick(field, Qt::Key_Delete);
    else
        typeText(field, text);
}

// Types into a masked tax amount from its first position, as the digits of the rate.
void typeAmount(QLineEdit* amount, const QString& digits) {
    amount->setFocus();
    // Home puts the cursor on the first digit. Typing overwrites position by position and skips
    // the separator, so "00500" typed into "0.0000" gives "0.0500".
    QTest::keyClick(amount, Qt::Key_Home);
    typeText(amount, digits);
}

// Clicks a button where a user would: a check box or radio button on its indicator, which is at its
// left whatever width the layout gives it.
void clickButton(const QWidget* w, const char* name) {
    auto* button = control<QAbstractButton>(w, name);
    // The point 8 pixels in, at half height, falls on the indicator. A click at the centre of a
    // button stretched wide by the layout could land on empty space or on the text.
    if (qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button))
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
    else
        QTest::mouseClick(button, Qt::LeftButton);
}

QString stored(const QString& table, const QString& column) {
    // Has no WHERE clause and is used only on the settings tables. The value is compared as text,
    // so a rate saved as 9 reads back as "9.0".
    return TTestDataFolder::scalar(QStringLiteral("SELECT %1 FROM %2").arg(column, table));
}

// Joins the prefix's Red, Green and Blue columns with commas. For example, prefix "intEstColor"
// reads intEstColorRed, intEstColorGreen and intEstColorBlue and gives "255,0,0" for pure red, so
// one colour compares in a single step.
QString storedColor(const QString& table, const QString& prefix) {
    return TTestDataFolder::scalar(
        QStringLiteral("SELECT %1Red || ',' || %1Green || ',' || %1Blue FROM %2").arg(prefix, table));
}

// Item texts in display order, so a whole list compares against one QStringList.
QStringList listed(const QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

void pickTerm(const QWidget* w, int row) {
    auto* list = control<QListWidget>(w, "lstPmtTerms");
    QListWidgetItem* item = list->item(row);
    // Scrolling first keeps the item's visual rectangle inside the viewport, so the click at its
    // centre reaches the item.
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

// Lines as a memo shows them, wrapped lines counted.
int shownLines(const QPlainTextEdit* memo) {
    int lines = 0;
    for (QTextBlock block = memo->document()->begin(); block.isValid(); block = block.next())
        lines += std::max(1, block.layout() ? block.layout()->lineCount() : 1);
    return lines;
}

// A picture file of the given format at path: a green field with a black band, so its colours are
// told apart from any document colour.
void writePicture(const QString& path, const char* format, QSize size) {
    QImage picture(size, QImage::Format_RGB32);
    // RGB32 has no alpha. The green (40,160,60) is the colour the printout test later searches for
    // on paper.
    picture.fill(QColor(40, 160, 60));
    QPainter painter(&picture);
    // The band is the middle third: for a 300 x 100 picture, rows 33 to 65 across the full width.
    painter.fillRect(QRect(0, size.height() / 3, size.width(), size.height() / 3), Qt::black);
    painter.end();
    // A failed write fails the test here, because later steps browse to this file.
    QVERIFY(picture.save(path, format));
}

void queueFile(const QString& path) {
    // An accepted answer that carries the path and no colour. It is queued before the click that
    // opens the dialog, since the window asks for the file during that click.
    FileDialogSeam::queueAnswer({true, path, {}});
}

void queueColor(const QColor& color) {
    // The same, carrying a colour and no path. An empty answer, as the colour test queues, stands
    // for a cancelled dialog.
    FileDialogSeam::queueAnswer({true, {}, color});
}

// Closes the window, answering the save question if it comes.
void closeAnswering(TfrmCompanyInfo* w, TMessageResult answer) {
    // Queued first because any question is asked during close(). If no question comes, the answer
    // stays queued and cleanup's leftover check would fail, which is why tests that expect no
    // question clear it.
    MessageBoxSeam::queueAnswer(answer);
    w->close();
}

QByteArray fileBytes(const QString& path) {
    // Gives an empty array when the file cannot be opened, for example when it does not exist.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

// Each slot opens the company window against a fresh test database. initTestCase routes dialogs
// through the seams once, and init and cleanup give every test empty queues, the default edition
// and US English.
class TestCompanyWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // Message boxes and file and colour dialogs go through the seams for the whole run, so
        // each answer comes from a queue. The saving form's first handler records every caption
        // into mProgress; the second does nothing.
        MessageBoxSeam::enable();
        FileDialogSeam::enable();
        pSetSavingFormHandlers([this](const QString& caption) { mProgress << caption; }, [] {});
    }
    void init() {
        // Every test starts with no queued answers, no recorded messages or dialog requests, and
        // no recorded captions.
        MessageBoxSeam::clear();
        FileDialogSeam::clear();
        mProgress.clear();
    }
    void cleanup() {
        // Fails the test if a queued answer was never used, then restores the edition. The locale
        // is reset because one test makes German the default.
        pCheckNoAnswersLeft();
        pResetTestEdition();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    void openingShowsTheStoredSettingsAndClosingWritesNothing_data();
    void openingShowsTheStoredSettingsAndClosingWritesNothing();
    void everyChangeEnablesSave_data();
    void everyChangeEnablesSave();
    void taxNameRule_data();
    void taxNameRule();
    void maskedAmountsAlwaysHoldAWholeRate();
    void taxAmountIsTheShownFractionInAGermanLocale();
    void paymentTermEditor();
    void termsAreStoredInListOrderWithoutGaps();
    void memosKeepFiveShownLines_data();
    void memosKeepFiveShownLines();
    void hiddenSettingsKeepTheirStoredValues_data();
    void hiddenSettingsKeepTheirStoredValues();
    void browsedLogoIsStoredAsJpeg_data();
    void browsedLogoIsStoredAsJpeg();
    void unreadablePictureChangesNothing();
    void removingAndReplacingTheLogo();
    void logoThatCannotBeWrittenKeepsTheOldOne_data();
    void logoThatCannotBeWrittenKeepsTheOldOne();
    void logoSizeAloneLeavesTheFile();
    void colours_data();
    void colours();
    void plannerChoices();
    void failedSaveChangesNothing();
    void savedSettingsReachTheNextDocumentAndPrintout();
    void keyboardReachesThePages();
    void mainWindowOpensIt();

private:
    // Captions the saving form was shown with, in order, filled by the handler installed in
    // initTestCase.
    QStringList mProgress;
};

void TestCompanyWindow::openingShowsTheStoredSettingsAndClosingWritesNothing_data() {
    // Editions are 1 Basic, 2 Standard and 3 Pro, as the row names give them. The shown and hidden
    // columns hold object names: those starting "act" are page actions, the rest are widgets
    // judged on their own page.
    QTest::addColumn<int>("edition");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("hidden");
    QTest::newRow("Basic") << 1 << QStringList{"actCompanyPage",   "actTaxPage",      "actInvoiceColorPage",
                                               "btnEstimateColor", "btnInvoiceColor", "btnAllColor"}
                           << QStringList{"gbxCompanyLogo",
                                          "RadioGroupTaxOn",
                                          "txtCompExtraPhone1",
                                          "actInvoicePage",
                                          "actInvoiceDescriptionPage",
                                          "actGeneralInformationPage",
                                          "actPlannerPage",
                                          "btnWorkOrderColor",
                                          "btnChangeOrderColor",
                                          "btnCreditColor",
                                          "btnPastDueColor"};
    // Standard shows the logo box but not its size choice, and the first licence line but not the
    // second or third.
    QTest::newRow("Standard") << 2 << QStringList{"gbxCompanyLogo",
                                                  "actInvoicePage",
                                                  "actInvoiceDescriptionPage",
                                                  "actGeneralInformationPage",
                                                  "btnWorkOrderColor",
                                                  "btnCreditColor",
                                                  "btnPastDueColor",
                                                  "txtCompLicenseName1"}
                              << QStringList{
                                     "rbtnSmallLogo",       "rbtnLargeLogo",          "RadioGroupTaxOn",
                                     "txtCompExtraPhone1",  "txtCompExtraPhone2Name", "actPlannerPage",
                                     "btnChangeOrderColor", "ckbxShowWallpaper",      "gbxEmailAndWeb",
                                     "txtCompLicenseName2", "txtCompLicenseNumber3",  "gbxSignatureLine"};
    // Pro hides none of the named controls, so its hidden list is empty.
    QTest::newRow("Pro") << 3 << QStringList{"rbtnSmallLogo",      "rbtnLargeLogo",  "RadioGroupTaxOn",
                                             "txtCompExtraPhone1", "actPlannerPage", "btnChangeOrderColor",
                                             "ckbxShowWallpaper",  "gbxEmailAndWeb", "txtCompLicenseName3",
                                             "gbxSignatureLine"}
                         << QStringList{};
}

void TestCompanyWindow::openingShowsTheStoredSettingsAndClosingWritesNothing() {
    pSetEditionForTest(FETCH(int, edition));
    TTestDataFolder folder;
    // A dump of the whole database taken before opening. If it is equal after the close, opening
    // and closing an unchanged window wrote nothing.
    const QString before = TTestDataFolder::dumpDatabase();
    TWindow w = openWindow();
    QCOMPARE(w->windowTitle(), QStringLiteral("Company Information"));
    QVERIFY(!saveEnabled(w.get()));
    QCOMPARE(control<QStackedWidget>(w.get(), "PageControlCompanyInfo")->currentWidget()->objectName(),
             QStringLiteral("tbCompanyInfo"));
    // The window opens on the company page with the name field focused.
    QCOMPARE(w->focusWidget(), control<QWidget>(w.get(), "txtCompName"));

    // The stored values, not the edition's printed ones.
    QCOMPARE(control<QLineEdit>(w.get(), "txtCompName")->text(), QStringLiteral("My Company Name"));
    QCOMPARE(control<QLineEdit>(w.get(), "txtCompExtraPhone1Name")->text(), QStringLiteral("Cell"));
    QCOMPARE(control<QLineEdit>(w.get(), "txtCompLicenseNumber2")->text(),
             QStringLiteral("456 My City License"));
    // Rates show with four decimals: a stored 0.0123 shows "0.0123", and 0.05 shows "0.0500".
    QCOMPARE(control<QLineEdit>(w.get(), "txtTax1")->text(), QStringLiteral("0.0123"));
    QCOMPARE(control<QLineEdit>(w.get(), "txtTax2")->text(), QStringLiteral("0.0500"));
    QCOMPARE(control<QLineEdit>(w.get(), "txtTaxName2")->text(), QStringLiteral("State Tax"));
    QCOMPARE(listed(control<QListWidget>(w.get(), "lstPmtTerms")),
             (QStringList{"Due on day of completion", "Due on the 10th", "Due on the 20th",
                          "Net Due on the 20th"}));
    // Four terms are stored against a limit of ten, hence 10 − 4 = 6 more.
    QCOMPARE(control<QLabel>(w.get(), "Label5")->text(), QStringLiteral("You may add 6 more Payment Terms"));
    QCOMPARE(control<QSpinBox>(w.get(), "spinEditNumEstDays")->value(), 30);
    QCOMPARE(control<QSpinBox>(w.get(), "spinEditDepPercent")->value(), 25);
    QCOMPARE(control<QLabel>(w.get(), "lblLogo")->text(), QStringLiteral("No Logo"));
    // With no logo and no term picked, the logo and payment-term buttons all start disabled.
    for (const char* name : {"btnRemoveLogo", "rbtnSmallLogo", "rbtnLargeLogo", "btnAddPmtTerms",
                             "btnRemovePmtTerms", "btnCancelPmtTerms"})
        QVERIFY2(!control<QWidget>(w.get(), name)->isEnabled(), name);

    // An action's isVisible says whether its page button shows. Widgets are judged on their own
    // page, so controls on pages not in front still count.
    for (const QString& name : FETCH(QStringList, shown)) {
        if (name.startsWith(QLatin1String("act")))
            QVERIFY2(action(w.get(), qPrintable(name))->isVisible(), qPrintable(name));
        else
            QVERIFY2(shownOnItsPage(control<QWidget>(w.get(), qPrintable(name))), qPrintable(name));
    }
    for (const QString& name : FETCH(QStringList, hidden)) {
        if (name.startsWith(QLatin1String("act")))
            QVERIFY2(!action(w.get(), qPrintable(name))->isVisible(), qPrintable(name));
        else
            QVERIFY2(!shownOnItsPage(control<QWidget>(w.get(), qPrintable(name))), qPrintable(name));
    }
    pGrabForLooking(w.get(), QStringLiteral("company-%1").arg(QLatin1String(QTest::currentDataTag())));

    w->close(); // no question: nothing was changed
    QVERIFY(!w->isVisible());
    // No message at all was shown, and the database equals the dump taken before opening.
    QCOMPARE(MessageBoxSeam::shown(), QStringList());
    QCOMPARE(TTestDataFolder::dumpDatabase(), before);
}

void TestCompanyWindow::everyChangeEnablesSave_data() {
    QTest::addColumn<int>("edition");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("how"); // type, up, click
    QTest::addColumn<bool>("enables");
    // The "how" column works as follows. "type" appends a 7 at the end, "up" steps a spin box, and
    // "click" clicks a button or picks list row 1. The "enables" column is whether Save turns on.
    QTest::newRow("company name") << 2 << "actCompanyPage"
                                  << "txtCompName"
                                  << "type" << true;
    QTest::newRow("zip code") << 2 << "actCompanyPage"
                              << "txtCompZipCode"
                              << "type" << true;
    // Rows for edition 3 are those whose control only Pro shows, such as the second extra phone,
    // the tax-on choice and the planner page.
    QTest::newRow("extra phone") << 3 << "actCompanyPage"
                                 << "txtCompExtraPhone2"
                                 << "type" << true;
    QTest::newRow("tax name") << 2 << "actTaxPage"
                              << "txtTaxName3"
                              << "type" << true;
    QTest::newRow("tax amount") << 2 << "actTaxPage"
                                << "txtTax3"
                                << "type" << true;
    QTest::newRow("tax on") << 3 << "actTaxPage"
                            << "rbtnTaxOn2"
                            << "click" << true;
    QTest::newRow("foot note") << 2 << "actInvoicePage"
                               << "txtFtNote2"
                               << "type" << true;
    QTest::newRow("estimate days") << 2 << "actInvoicePage"
                                   << "spinEditNumEstDays"
                                   << "up" << true;
    QTest::newRow("deposit percent") << 2 << "actInvoicePage"
                                     << "spinEditDepPercent"
                                     << "up" << true;
    QTest::newRow("typing a payment term") << 2 << "actInvoicePage"
                                           << "txtPmtTerm"
                                           << "type" << false;
    QTest::newRow("picking a payment term") << 2 << "actInvoicePage"
                                            << "lstPmtTerms"
                                            << "click" << false;
    QTest::newRow("description flag") << 2 << "actInvoiceDescriptionPage"
                                      << "ckbxShowSurfacePrep"
                                      << "click" << true;
    QTest::newRow("licence") << 2 << "actGeneralInformationPage"
                             << "txtCompLicenseNumber1"
                             << "type" << true;
    QTest::newRow("e-mail") << 3 << "actGeneralInformationPage"
                            << "txtCompEmailAddress"
                            << "type" << true;
    QTest::newRow("acceptance text") << 3 << "actGeneralInformationPage"
                                     << "txtAcceptanceInfo"
                                     << "type" << true;
    QTest::newRow("remove activities") << 3 << "actPlannerPage"
                                       << "rbtnRemoveActivity1"
                                       << "click" << true;
    QTest::newRow("default planner") << 3 << "actPlannerPage"
                                     << "rbtnDefaultPlanner2"
                                     << "click" << true;
}

void TestCompanyWindow::everyChangeEnablesSave() {
    pSetEditionForTest(FETCH(int, edition));
    TTestDataFolder folder;
    TWindow w = openWindow();
    showPage(w.get(), qPrintable(FETCH(QString, page)));
    QWidget* target = control<QWidget>(w.get(), qPrintable(FETCH(QString, control)));
    // The control must be visible on its page in this edition, or the interaction below would not
    // reach it.
    QVERIFY(target->isVisible());
    const QString how = FETCH(QString, how);
    if (how == QLatin1String("type")) {
        target->setFocus();
        // End first, so the 7 is appended to the existing text rather than replacing it or landing
        // before it.
        QTest::keyClick(target, Qt::Key_End);
        QTest::keyClicks(target, QStringLiteral("7"));
    } else if (how == QLatin1String("up")) {
        // Up raises the focused spin box by one step, which changes its value.
        QTest::keyClick(target, Qt::Key_Up);
    } else if (auto* list = qobject_cast<QListWidget*>(target)) {
        // The list is picked with a real click on row 1; the cast only selects this branch.
        Q_UNUSED(list);
        pickTerm(w.get(), 1);
    } else {
        // The remaining rows are buttons, and check and radio buttons are clicked on their
        // indicator.
        clickButton(w.get(), qPrintable(FETCH(QString, control)));
    }
    QCOMPARE(saveEnabled(w.get()), FETCH(bool, enables));
    // No is queued so that, if a question is asked, the change is discarded and nothing is
    // written.
    closeAnswering(w.get(), QMessageBox::No);
    // Without a change no question comes, so the queued No is still waiting. Clearing it before
    // the check keeps cleanup's leftover check from failing.
    if (!FETCH(bool, enables))
        MessageBoxSeam::clear(), pCheckNoAnswersLeft(); // no question came: the queued No is dropped
    QVERIFY(!w->isVisible());
}

void TestCompanyWindow::taxNameRule_data() {
    // The rule under test: a non-zero rate for an option needs a tax name. A zero rate, or a rate
    // with a name, passes.
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("amount"); // the digits typed from the first position
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("refused");
    // The amount digits are typed from the first position: "00500" gives 0.0500, "00001" gives
    // 0.0001, and "00000" leaves a zero rate.
    QTest::newRow("option 2 with an amount and no name") << 2 << "00500"
                                                         << "" << true;
    QTest::newRow("option 3 with an amount and no name") << 3 << "00001"
                                                         << "" << true;
    QTest::newRow("option 2 without an amount or a name") << 2 << "00000"
                                                          << "" << false;
    QTest::newRow("option 3 with an amount and a name") << 3 << "01000"
                                                        << "City Tax" << false;
}

void TestCompanyWindow::taxNameRule() {
    TTestDataFolder folder;
    const int option = FETCH(int, option);
    TWindow w = openWindow();
    showPage(w.get(), "actTaxPage");
    // Field names follow the option number, so option 3 uses txtTaxName3 and txtTax3.
    auto* name = control<QLineEdit>(w.get(), qPrintable(QStringLiteral("txtTaxName%1").arg(option)));
    retype(name, FETCH(QString, name));
    typeAmount(control<QLineEdit>(w.get(), qPrintable(QStringLiteral("txtTax%1").arg(option))),
               FETCH(QString, amount));
    // Leaving the tax page first makes a refusal's jump back to it observable.
    showPage(w.get(), "actCompanyPage");
    // Dumped after the edits but before Save, so a refused save must leave the database equal to
    // this.
    const QString before = TTestDataFolder::dumpDatabase();
    click(w.get(), "actSave");

    const QString message =
        QStringLiteral("Information: Please enter a Tax Name for Tax Option %1.").arg(option);
    // Accepted: no message, Save turns off, and the name is stored in strTaxName<option> and in
    // gTaxNames at the option's own number.
    if (!FETCH(bool, refused)) {
        QCOMPARE(MessageBoxSeam::shown(), QStringList());
        QVERIFY(!saveEnabled(w.get()));
        QCOMPARE(stored(QStringLiteral("tblCompanyInvData"), QStringLiteral("strTaxName%1").arg(option)),
                 FETCH(QString, name));
        QCOMPARE(gCmpnyInvData.gTaxNames[std::size_t(option)], FETCH(QString, name));
        w->close();
        return;
    }
    // Refused: exactly the one information message is shown. The tax page comes to the front with
    // the empty name field focused, nothing is written, and Save stays on.
    QCOMPARE(MessageBoxSeam::shown(), QStringList{message});
    QCOMPARE(control<QStackedWidget>(w.get(), "PageControlCompanyInfo")->currentWidget()->objectName(),
             QStringLiteral("tbTaxs"));
    QCOMPARE(w->focusWidget(), name);
    QCOMPARE(TTestDataFolder::dumpDatabase(), before);
    QVERIFY(saveEnabled(w.get()));

    // Closing with Yes runs the same check and keeps the window open.
    MessageBoxSeam::clear();
    // Answering Yes to the close question saves first and so meets the same rule. The question and
    // then the refusal are shown, and the window stays open.
    closeAnswering(w.get(), QMessageBox::Yes);
    QVERIFY(w->isVisible());
    QCOMPARE(MessageBoxSeam::shown(),
             (QStringList{QStringLiteral("Question: Do you want to save changes to Company Information?"),
                          message}));
    QCOMPARE(TTestDataFolder::dumpDatabase(), before);
    // No discards the change: the window closes and the database still matches the dump.
    closeAnswering(w.get(), QMessageBox::No);
    QVERIFY(!w->isVisible());
    QCOMPARE(TTestDataFolder::dumpDatabase(), before);
}

void TestCompanyWindow::maskedAmountsAlwaysHoldAWholeRate() {
    TTestDataFolder folder;
    TWindow w = openWindow();
    showPage(w.get(), "actTaxPage");
    auto* amount = control<QLineEdit>(w.get(), "txtTax3");
    // Option 3 starts with no rate, shown as "0.0000".
    QCOMPARE(amount->text(), QStringLiteral("0.0000"));
    // Emptied, the field reads as a zero rate at once.
    amount->setFocus();
    QTest::keyClick(amount, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(amount, Qt::Key_Delete);
    QCOMPARE(amount->text(), QStringLiteral("0.0000"));
    // A 5 typed into the first position is a whole rate of 5.
    QTest::keyClick(amount, Qt::Key_Home);
    // The cursor is at the first position, so the 5 overwrites the units digit.
    QTest::keyClick(amount, Qt::Key_5);
    QCOMPARE(amount->text(), QStringLiteral("5.0000"));
    // A digit cleared turns back to 0; letters and signs do not get in.
    QTest::keyClick(amount, Qt::Key_Backspace);
    // Backspace leaves the cursor on the first position again.
    QCOMPARE(amount->text(), QStringLiteral("0.0000"));
    // The minus sign and the letter are refused, so only the 9 lands, in the units position.
    typeText(amount, QStringLiteral("-a9"));
    QCOMPARE(amount->text(), QStringLiteral("9.0000"));
    // At End there is no position left to overwrite.
    QTest::keyClick(amount, Qt::Key_End);
    // So none of these six digits gets in, and the text stays "9.0000".
    typeText(amount, QStringLiteral("123456"));
    QCOMPARE(amount->text(), QStringLiteral("9.0000"));
    QVERIFY(saveEnabled(w.get()));
    // The name is given because a non-zero rate without one would be refused at save.
    retype(control<QLineEdit>(w.get(), "txtTaxName3"), QStringLiteral("Top Tax"));
    click(w.get(), "actSave");
    // The shown 9.0000 is stored as the number 9, read back as "9.0".
    QCOMPARE(stored(QStringLiteral("tblCompanyInvData"), QStringLiteral("dbTaxRate3")),
             QStringLiteral("9.0"));
    w->close();
}

void TestCompanyWindow::taxAmountIsTheShownFractionInAGermanLocale() {
    TTestDataFolder folder;
    // German writes decimals with a comma. The checks below show that the field still shows a dot
    // and that the shown fraction is what gets stored.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    TWindow w = openWindow();
    showPage(w.get(), "actTaxPage");
    auto* amount = control<QLineEdit>(w.get(), "txtTax1");
    QCOMPARE(amount->text(), QStringLiteral("0.0123"));
    // "00725" typed from Home overwrites the digits of 0.0123 one by one, skipping the separator,
    // and gives 0.0725.
    typeAmount(amount, QStringLiteral("00725"));
    QCOMPARE(amount->text(), QStringLiteral("0.0725"));
    click(w.get(), "actSave");
    QCOMPARE(MessageBoxSeam::shown(), QStringList());
    QCOMPARE(stored(QStringLiteral("tblCompanyInvData"), QStringLiteral("dbTaxRate1")),
             QStringLiteral("0.0725"));
    // The save also updates the global rate held at index 1.
    QCOMPARE(gCmpnyInvData.gTaxRates[1], 0.0725);
    w->close();
    // A second window, built after the save, shows the stored rate unchanged.
    TWindow again = openWindow();
    QCOMPARE(control<QLineEdit>(again.get(), "txtTax1")->text(), QStringLiteral("0.0725"));
    again->close();
}

void TestCompanyWindow::paymentTermEditor() {
    TTestDataFolder folder;
    TWindow w = openWindow();
    showPage(w.get(), "actInvoicePage");
    auto* field = control<QLineEdit>(w.get(), "txtPmtTerm");
    auto* list = control<QListWidget>(w.get(), "lstPmtTerms");
    auto* add = control<QPushButton>(w.get(), "btnAddPmtTerms");
    auto* remove = control<QPushButton>(w.get(), "btnRemovePmtTerms");
    auto* cancel = control<QPushButton>(w.get(), "btnCancelPmtTerms");
    auto* count = control<QLabel>(w.get(), "Label5");
    // Folds the editor's state into one string, so a single comparison covers the enabled state of
    // Add, Remove, Cancel and the list, plus Add's caption. The booleans print as 1 and 0.
    const auto state = [&] {
        return QStringLiteral("add=%1 remove=%2 cancel=%3 list=%4 caption=%5")
            .arg(add->isEnabled())
            .arg(remove->isEnabled())
            .arg(cancel->isEnabled())
            .arg(list->isEnabled())
            .arg(add->text());
    };

    // A new term: typing enables Add and Cancel and holds the list; emptying the field goes back.
    retype(field, QStringLiteral("Net 30"));
    // Typing a new term enables Add and Cancel, and disables the list until the edit ends.
    QCOMPARE(state(), QStringLiteral("add=1 remove=0 cancel=1 list=0 caption=Add"));
    retype(field, QString());
    QCOMPARE(state(), QStringLiteral("add=0 remove=0 cancel=0 list=1 caption=Add"));
    // The term is typed again. Typing alone has not turned Save on.
    retype(field, QStringLiteral("Net 30"));
    QVERIFY(!saveEnabled(w.get()));
    // Add appends the term at the end, clears the field and returns to idle. Five terms now leave
    // 10 − 5 = 5 more, and only now does Save turn on.
    QTest::mouseClick(add, Qt::LeftButton);
    QCOMPARE(listed(list).last(), QStringLiteral("Net 30"));
    QCOMPARE(field->text(), QString());
    QCOMPARE(state(), QStringLiteral("add=0 remove=0 cancel=0 list=1 caption=Add"));
    QCOMPARE(count->text(), QStringLiteral("You may add 5 more Payment Terms"));
    QVERIFY(saveEnabled(w.get()));

    // Editing an item: Change replaces it in place.
    pickTerm(w.get(), 1);
    // Picking row 1 fills the field with its text.
    QCOMPARE(field->text(), QStringLiteral("Due on the 10th"));
    // While an item is open, Remove is enabled, Add becomes Change with its own tooltip, and the
    // list is disabled.
    QCOMPARE(state(), QStringLiteral("add=1 remove=1 cancel=1 list=0 caption=Change"));
    QCOMPARE(add->toolTip(), QStringLiteral("Change this Payment Term on the list"));
    retype(field, QStringLiteral("Due on the 15th"));
    QTest::mouseClick(add, Qt::LeftButton);
    QCOMPARE(listed(list), (QStringList{"Due on day of completion", "Due on the 15th", "Due on the 20th",
                                        "Net Due on the 20th", "Net 30"}));
    QCOMPARE(state(), QStringLiteral("add=0 remove=0 cancel=0 list=1 caption=Add"));
    QCOMPARE(add->toolTip(), QStringLiteral("Add this Payment Term to the list"));

    // Remove asks; No keeps the term, Yes takes it out.
    pickTerm(w.get(), 2);
    // Remove asks during the click, so the answer is queued first. After No, the edit on "Due on
    // the 20th" stays open.
    MessageBoxSeam::queueAnswer(QMessageBox::No);
    QTest::mouseClick(remove, Qt::LeftButton);
    QCOMPARE(MessageBoxSeam::lastShown(), QStringLiteral("Question: Remove \"Due on the 20th\" from list?"));
    QCOMPARE(list->count(), 5);
    QCOMPARE(state(), QStringLiteral("add=1 remove=1 cancel=1 list=0 caption=Change"));
    // Yes removes the term and returns to idle; the terms after it move up one row.
    MessageBoxSeam::queueAnswer(QMessageBox::Yes);
    QTest::mouseClick(remove, Qt::LeftButton);
    QCOMPARE(listed(list),
             (QStringList{"Due on day of completion", "Due on the 15th", "Net Due on the 20th", "Net 30"}));
    QCOMPARE(state(), QStringLiteral("add=0 remove=0 cancel=0 list=1 caption=Add"));

    // Cancel leaves the item as it was.
    pickTerm(w.get(), 0);
    // The text is changed but Cancel follows, so the item keeps its old text.
    retype(field, QStringLiteral("Changed my mind"));
    QTest::mouseClick(cancel, Qt::LeftButton);
    QCOMPARE(list->item(0)->text(), QStringLiteral("Due on day of completion"));
    QCOMPARE(state(), QStringLiteral("add=0 remove=0 cancel=0 list=1 caption=Add"));

    // Up to ten: then a new term cannot be added, an existing one can still be changed.
    for (int i = list->count(); i < 10; ++i) {
        // The loop starts from the current count, four after the removal, so "Term 5" to "Term 10"
        // are added until all ten places are filled.
        retype(field, QStringLiteral("Term %1").arg(i + 1));
        QTest::mouseClick(add, Qt::LeftButton);
    }
    QCOMPARE(count->text(), QStringLiteral("Payment Terms are full"));
    // In a full list a new term cannot be added: Add stays disabled while typing, and Cancel
    // abandons the edit.
    retype(field, QStringLiteral("Eleventh"));
    QVERIFY(!add->isEnabled());
    QTest::mouseClick(cancel, Qt::LeftButton);
    // Row 9 is the tenth term. Changing an existing term is still allowed when the list is full.
    pickTerm(w.get(), 9);
    retype(field, QStringLiteral("Net 60"));
    QVERIFY(add->isEnabled());
    QTest::mouseClick(add, Qt::LeftButton);
    QCOMPARE(list->item(9)->text(), QStringLiteral("Net 60"));
    // The longest term the field takes.
    pickTerm(w.get(), 8);
    // Forty letters are typed, but the field keeps 25, the longest term it takes.
    retype(field, QString(40, QLatin1Char('W')));
    QCOMPARE(field->text(), QString(25, QLatin1Char('W')));
    QTest::mouseClick(add, Qt::LeftButton);

    // All ten terms go into strInvTerms1 to strInvTerms10 in the list's order.
    click(w.get(), "actSave");
    QStringList terms;
    for (int i = 1; i <= 10; ++i)
        terms << stored(QStringLiteral("tblCompanyInvData"), QStringLiteral("strInvTerms%1").arg(i));
    QCOMPARE(terms, listed(list));
    // The ninth row, picked at index 8, lands in gPaymentTerms[9], so that array is used from
    // index 1.
    QCOMPARE(gCmpnyInvData.gPaymentTerms[9], QString(25, QLatin1Char('W')));
    w->close();
}

void TestCompanyWindow::termsAreStoredInListOrderWithoutGaps() {
    TTestDataFolder folder;
    // Term 2 is blanked and term 7 is set directly in the database, leaving gaps. pLoadCompanyData
    // then reloads the globals so the window opens on them.
    TTestDataFolder::exec(
        QStringLiteral("UPDATE tblCompanyInvData SET strInvTerms2 = '', strInvTerms7 = 'Net 45'"));
    pLoadCompanyData();
    TWindow w = openWindow();
    // The blank term is skipped and term 7 follows the third, giving four terms without gaps.
    QCOMPARE(listed(control<QListWidget>(w.get(), "lstPmtTerms")),
             (QStringList{"Due on day of completion", "Due on the 20th", "Net Due on the 20th", "Net 45"}));
    // A change is needed for Save to write anything; the terms themselves are not edited.
    retype(control<QLineEdit>(w.get(), "txtCompName"), QStringLiteral("Brush & Roller"));
    click(w.get(), "actSave");
    QStringList terms;
    for (int i = 1; i <= 10; ++i)
        terms << stored(QStringLiteral("tblCompanyInvData"), QStringLiteral("strInvTerms%1").arg(i));
    // Saved back compacted: the four terms fill the first four columns in list order, and the
    // remaining six are empty.
    QCOMPARE(terms, (QStringList{"Due on day of completion", "Due on the 20th", "Net Due on the 20th",
                                 "Net 45", "", "", "", "", "", ""}));
    w->close();
}

void TestCompanyWindow::memosKeepFiveShownLines_data() {
    // The "kept" column holds the exact text the memo must end with, or "*" for any non-empty
    // start of what was typed.
    QTest::addColumn<QString>("memo");
    QTest::addColumn<QString>("how"); // type or paste
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("kept"); // "*": some of it, within the limits
    // Six lines joined by newlines, one more than a memo may show.
    const QString six = QStringLiteral("one\ntwo\nthree\nfour\nfive\nsix");
    // The Return of the sixth line is taken back; what is typed after it stays on the fifth.
    QTest::newRow("a sixth typed line") << "txtFtNote1"
                                        << "type" << six << "one\ntwo\nthree\nfour\nfivesix";
    // A paste that would make six lines is refused whole, leaving the memo as empty as it was
    // cleared.
    QTest::newRow("six lines pasted at once") << "txtFtNote3"
                                              << "paste" << six << "";
    // Six hundred letters with no space wrap over many shown lines. Typing is cut off before a
    // sixth line, so some prefix is kept.
    QTest::newRow("one long line wrapping past five") << "txtFtNote2"
                                                      << "type" << QString(600, QLatin1Char('W')) << "*";
    QTest::newRow("acceptance text, sixth line") << "txtAcceptanceInfo"
                                                 << "type" << six << "one\ntwo\nthree\nfour\nfivesix";
    // "ab " repeated 90 times is 270 characters, 20 over the acceptance text's 250. Typed, a
    // prefix is kept; pasted, the whole paste is refused.
    QTest::newRow("acceptance text typed past 250 characters")
        << "txtAcceptanceInfo"
        << "type" << QStringLiteral("ab ").repeated(90) << "*";
    QTest::newRow("acceptance text pasted past 250 characters")
        << "txtAcceptanceInfo"
        << "paste" << QStringLiteral("ab ").repeated(90) << "";
}

void TestCompanyWindow::memosKeepFiveShownLines() {
    // Pro is set so the acceptance text on the general page is shown.
    pSetEditionForTest(TEdition::Pro);
    TTestDataFolder folder;
    TWindow w = openWindow();
    const QString name = FETCH(QString, memo);
    // Foot notes, named txtFt..., are on the invoice page; the acceptance text is on the general
    // page.
    showPage(w.get(),
             name.startsWith(QLatin1String("txtFt")) ? "actInvoicePage" : "actGeneralInformationPage");
    auto* memo = control<QPlainTextEdit>(w.get(), qPrintable(name));
    // The memo is emptied first, so only the test text counts toward the limits.
    memo->setFocus();
    QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(memo, Qt::Key_Delete);
    const QString text = FETCH(QString, text);
    // A paste arrives in one step through the clipboard and Ctrl+V. Typing sends one key per
    // character, with a newline as Return, so each key meets the limit as it comes.
    if (FETCH(QString, how) == QLatin1String("paste")) {
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
    } else {
        for (const QChar c : text) {
            if (c == QLatin1Char('\n'))
                QTest::keyClick(memo, Qt::Key_Return);
            else
                QTest::keyClick(memo, c.toLatin1());
        }
    }
    const QString kept = memo->toPlainText();
    // The kept text is the failure message, so a failing row shows what the memo held.
    QVERIFY2(shownLines(memo) <= 5, qPrintable(kept));
    if (name == QLatin1String("txtAcceptanceInfo"))
        QVERIFY(kept.size() <= 250);
    if (FETCH(QString, kept) == QLatin1String("*"))
        QVERIFY(!kept.isEmpty() && text.startsWith(kept));
    else
        QCOMPARE(kept, FETCH(QString, kept));
    // What was taken back cannot be brought back by undo either.
    QTest::keyClick(memo, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(shownLines(memo) <= 5);
    // In every row the memo differs from its stored text, so Save is on and the result is written.
    QVERIFY(saveEnabled(w.get()));
    click(w.get(), "actSave");
    // The column comes from the name: the acceptance text maps to strAcceptanceInfo, and a foot
    // note maps to strInvFootNote plus its last character, so txtFtNote3 maps to strInvFootNote3.
    const QString column = name == QLatin1String("txtAcceptanceInfo")
                               ? QStringLiteral("strAcceptanceInfo")
                               : QStringLiteral("strInvFootNote") + name.right(1);
    QCOMPARE(stored(QStringLiteral("tblCompanyInvData"), column), memo->toPlainText());
    w->close();
}

void TestCompanyWindow::hiddenSettingsKeepTheirStoredValues_data() {
    // Each expected entry is a column=value pair read back after a save that changed only the
    // company name.
    QTest::addColumn<int>("edition");
    QTest::addColumn<QStringList>("expected"); // column=value after the save
    // These extra phone, e-mail and web values are expected unchanged in every edition.
    const QStringList kept{"strCompExtraPhone1=222-123-4568", "strCompExtraPhone1Name=Cell",
                           "strCompEmail=info@mycompanyname.example",
                           "strCompWebSite=www.mycompanyname.example"};
    // Basic expects the stored licence numbers and "-1" for the logo size and all four show flags,
    // although setup stored "0" for quantity, price each and total. The change-order red stays 9.
    QTest::newRow("Basic") << 1
                           << kept + QStringList{"strCompLicNum1=123 My State License",
                                                 "strCompLicNum2=456 My City License",
                                                 "strLargeLogo=-1",
                                                 "strShowQuantity=-1",
                                                 "strShowPrcEach=-1",
                                                 "strShowTotal=-1",
                                                 "strShowWallpaper=-1",
                                                 "intTaxOn=2",
                                                 "intChngOrderColorRed=9"};
    // Standard expects the second and third licence number and name emptied, the logo size and
    // price-each flag saved as "0", wallpaper kept at "-1", and the acceptance text kept.
    QTest::newRow("Standard") << 2
                              << kept + QStringList{"strCompLicNum1=123 My State License",
                                                    "strCompLicNum2=",
                                                    "strCompLicName2=",
                                                    "strCompLicNum3=",
                                                    "strCompLicName3=",
                                                    "strLargeLogo=0",
                                                    "strShowPrcEach=0",
                                                    "strShowWallpaper=-1",
                                                    "intTaxOn=2",
                                                    "intChngOrderColorRed=9",
                                                    "strAcceptanceInfo=Signed in blue ink."};
    // Pro keeps the second licence number, saves the large logo as "-1" and price each as "0", and
    // keeps the acceptance text.
    QTest::newRow("Pro") << 3
                         << kept + QStringList{"strCompLicNum2=456 My City License",
                                               "strLargeLogo=-1",
                                               "strShowPrcEach=0",
                                               "intTaxOn=2",
                                               "intChngOrderColorRed=9",
                                               "strAcceptanceInfo=Signed in blue ink."};
}

void TestCompanyWindow::hiddenSettingsKeepTheirStoredValues() {
    pSetEditionForTest(FETCH(int, edition));
    TTestDataFolder folder;
    // Setup stores known values in settings that some editions do not show, so the pairs below
    // record what each edition writes back for them.
    TTestDataFolder::exec(QStringLiteral(
        "UPDATE tblCompanyInvData SET strLargeLogo = '-1', strShowQuantity = '0', strShowPrcEach = '0', "
        "strShowTotal = '0', strShowWallpaper = '-1', intTaxOn = 2, strAcceptanceInfo = 'Signed in blue "
        "ink.'"));
    TTestDataFolder::exec(QStringLiteral("UPDATE tblCompColorData SET intChngOrderColorRed = 9"));
    // A logo file exists, and the stored settings are reloaded into the globals before the window
    // opens.
    pWriteLogo(200, 100);
    pLoadCompanyData();
    TWindow w = openWindow();
    // Only the name changes, so every other value read back shows how the save writes the
    // remaining settings.
    retype(control<QLineEdit>(w.get(), "txtCompName"), QStringLiteral("Brush & Roller"));
    click(w.get(), "actSave");
    QCOMPARE(stored(QStringLiteral("tblCompanyInfo"), QStringLiteral("strCompName")),
             QStringLiteral("Brush & Roller"));
    for (const QString& pair : FETCH(QStringList, expected)) {
        const QString column = pair.section(QLatin1Char('='), 0, 0);
        // The table follows the column name: strComp… is in tblCompanyInfo, a ColorRed column is
        // in tblCompColorData, and the rest are in tblCompanyInvData. So strCompLicNum1 is read
        // from tblCompanyInfo.
        const QString table = column.startsWith(QLatin1String("strComp")) ? QStringLiteral("tblCompanyInfo")
                              : column.contains(QLatin1String("ColorRed"))
                                  ? QStringLiteral("tblCompColorData")
                                  : QStringLiteral("tblCompanyInvData");
        // Compared as column=value, so a mismatch names its column.
        QCOMPARE(column + QLatin1Char('=') + stored(table, column), pair);
    }
    w->close();
}

void TestCompanyWindow::browsedLogoIsStoredAsJpeg_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("format");
    // The file name and the format really written may disagree, as in the PNG picture under a .jpg
    // name.
    QTest::newRow("bitmap") << "logo.bmp" << QByteArray("BMP");
    QTest::newRow("upper-case bitmap name") << "LOGO.BMP" << QByteArray("BMP");
    QTest::newRow("JPEG, kept byte for byte") << "logo.jpeg" << QByteArray("JPG");
    QTest::newRow("a PNG picture named .jpg") << "logo.jpg" << QByteArray("PNG");
}

void TestCompanyWindow::browsedLogoIsStoredAsJpeg() {
    pSetEditionForTest(TEdition::Pro);
    TTestDataFolder folder;
    QTemporaryDir pictures;
    const QString path = pictures.filePath(FETCH(QString, file));
    // Every source is 300 x 100, so the saved size can be checked.
    writePicture(path, FETCH(QByteArray, format).constData(), QSize(300, 100));
    TWindow w = openWindow();
    queueFile(path);
    // Browse receives the queued path during this click.
    clickButton(w.get(), "btnBrowseForLogo");
    QCOMPARE(FileDialogSeam::requests().last().filter, QStringLiteral("All (*.jpg *.jpeg *.bmp)"));
    QCOMPARE(control<QLabel>(w.get(), "lblLogo")->text(), QStringLiteral("Current Logo"));
    for (const char* name : {"btnRemoveLogo", "rbtnSmallLogo", "rbtnLargeLogo"})
        QVERIFY2(control<QWidget>(w.get(), name)->isEnabled(), name);
    QVERIFY(!control<QLabel>(w.get(), "imgLogoSmall")->pixmap().isNull());
    QVERIFY(!QFileInfo::exists(fLogoPath())); // written by the save, not before
    QVERIFY(saveEnabled(w.get()));
    click(w.get(), "actSave");
    QImageReader reader(fLogoPath());
    // Whatever the source, the saved logo reads as JPEG at the source's size. A JPEG source is
    // also copied byte for byte.
    QCOMPARE(reader.format(), QByteArray("jpeg"));
    QCOMPARE(reader.size(), QSize(300, 100));
    if (FETCH(QByteArray, format) == "JPG")
        QCOMPARE(fileBytes(fLogoPath()), fileBytes(path));
    QCOMPARE(QDir(QFileInfo(fLogoPath()).path()).entryList({QStringLiteral("*CmpLogo*")}, QDir::Files),
             QStringList{QStringLiteral("CmpLogo.jpg")}); // nothing left beside it
    w->close();
}

void TestCompanyWindow::unreadablePictureChangesNothing() {
    TTestDataFolder folder;
    pWriteLogo(200, 100);
    // The existing logo's bytes must be the same after the window closes.
    const QByteArray logo = fileBytes(fLogoPath());
    QTemporaryDir pictures;
    const QString path = pictures.filePath(QStringLiteral("notes.jpg"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // A .jpg name holding plain text, so the picture cannot be read.
    file.write("not a picture at all");
    file.close();
    TWindow w = openWindow();
    // The preview is kept, to compare pixel for pixel after the failed browse.
    const QPixmap preview = control<QLabel>(w.get(), "imgLogoSmall")->pixmap();
    queueFile(path);
    clickButton(w.get(), "btnBrowseForLogo");
    // Exactly one error is shown, beginning "Error: The picture " and saying the logo was not
    // changed.
    QCOMPARE(MessageBoxSeam::shown().size(), 1);
    QVERIFY2(MessageBoxSeam::lastShown().startsWith(QStringLiteral("Error: The picture ")),
             qPrintable(MessageBoxSeam::lastShown()));
    QVERIFY(MessageBoxSeam::lastShown().contains(QStringLiteral("The logo was not changed.")));
    QCOMPARE(control<QLabel>(w.get(), "lblLogo")->text(), QStringLiteral("Current Logo"));
    QCOMPARE(control<QLabel>(w.get(), "imgLogoSmall")->pixmap().toImage(), preview.toImage());
    // Nothing changed, so Save stays off and closing asks no question.
    QVERIFY(!saveEnabled(w.get()));
    w->close();
    QCOMPARE(fileBytes(fLogoPath()), logo);
}

void TestCompanyWindow::removingAndReplacingTheLogo() {
    TTestDataFolder folder;
    pWriteLogo(200, 100);
    {
        TWindow w = openWindow();
        // Remove asks during the click, so the answer is queued first. No keeps the logo and
        // leaves Save off.
        MessageBoxSeam::queueAnswer(QMessageBox::No);
        clickButton(w.get(), "btnRemoveLogo");
        QCOMPARE(MessageBoxSeam::lastShown(),
                 QStringLiteral("Question: Do you want to remove the current logo?"));
        QCOMPARE(control<QLabel>(w.get(), "lblLogo")->text(), QStringLiteral("Current Logo"));
        QVERIFY(!saveEnabled(w.get()));
        // Yes clears the label and the large picture, but the file stays until Save deletes it.
        MessageBoxSeam::queueAnswer(QMessageBox::Yes);
        clickButton(w.get(), "btnRemoveLogo");
        QCOMPARE(control<QLabel>(w.get(), "lblLogo")->text(), QStringLiteral("No Logo"));
        QVERIFY(control<QLabel>(w.get(), "imgLogo")->pixmap().isNull());
        QVERIFY(QFileInfo::exists(fLogoPath())); // until the save
        click(w.get(), "actSave");
        QVERIFY(!QFileInfo::exists(fLogoPath()));
        w->close();
    }
    {
        TWindow w = openWindow();
        // Reopened after the save, there is no logo, so its buttons are disabled again.
        QCOMPARE(control<QLabel>(w.get(), "lblLogo")->text(), QStringLiteral("No Logo"));
        for (const char* name : {"btnRemoveLogo", "rbtnSmallLogo", "rbtnLargeLogo"})
            QVERIFY2(!control<QWidget>(w.get(), name)->isEnabled(), name);
        w->close();
    }
    // Removed and then browsed before saving: the new picture is written, nothing deleted.
    pWriteLogo(200, 100);
    // A logo is written again, then removed and replaced by browsing in one session. Save writes
    // the new 90 x 60 picture rather than deleting.
    QTemporaryDir pictures;
    const QString path = pictures.filePath(QStringLiteral("new.bmp"));
    writePicture(path, "BMP", QSize(90, 60));
    TWindow w = openWindow();
    MessageBoxSeam::queueAnswer(QMessageBox::Yes);
    clickButton(w.get(), "btnRemoveLogo");
    queueFile(path);
    clickButton(w.get(), "btnBrowseForLogo");
    click(w.get(), "actSave");
    QCOMPARE(QImageReader(fLogoPath()).size(), QSize(90, 60));
    w->close();
}

void TestCompanyWindow::logoThatCannotBeWrittenKeepsTheOldOne_data() {
    QTest::addColumn<int>("fault");
    // The fault is carried as an int data column and converted back to TWriteFault in the test.
    QTest::newRow("a write fails, the disk full") << int(TWriteFault::Write);
    QTest::newRow("the flush to the disk fails") << int(TWriteFault::Flush);
}

void TestCompanyWindow::logoThatCannotBeWrittenKeepsTheOldOne() {
    TTestDataFolder folder;
    pWriteLogo(200, 100);
    const QByteArray logo = fileBytes(fLogoPath());
    QTemporaryDir pictures;
    const QString path = pictures.filePath(QStringLiteral("new.jpg"));
    writePicture(path, "JPG", QSize(90, 60)); // a few kilobytes
    TWindow w = openWindow();
    queueFile(path);
    clickButton(w.get(), "btnBrowseForLogo");
    // Cleared, so the only message counted is the one from the save.
    MessageBoxSeam::clear();
    // The fault is active only around this save and is cleared right after, so the retry below
    // writes normally.
    pSetWriteFaultForTest(TWriteFault(FETCH(int, fault)));
    click(w.get(), "actSave");
    pSetWriteFaultForTest(TWriteFault::None);
    // One error is shown, starting "Error: The logo could not be written to " and ending "The
    // earlier logo was left as it was." The old bytes remain, and no other file matching *CmpLogo*
    // is left beside it.
    QCOMPARE(MessageBoxSeam::shown().size(), 1);
    QVERIFY2(
        MessageBoxSeam::lastShown().startsWith(QStringLiteral("Error: The logo could not be written to ")),
        qPrintable(MessageBoxSeam::lastShown()));
    QVERIFY(MessageBoxSeam::lastShown().endsWith(QStringLiteral("The earlier logo was left as it was.")));
    QCOMPARE(fileBytes(fLogoPath()), logo);
    QCOMPARE(QDir(QFileInfo(fLogoPath()).path()).entryList({QStringLiteral("*CmpLogo*")}, QDir::Files),
             QStringList{QStringLiteral("CmpLogo.jpg")});
    // The new logo is still the window's change; saved again once the disk takes it.
    QVERIFY(saveEnabled(w.get()));
    click(w.get(), "actSave");
    QCOMPARE(QImageReader(fLogoPath()).size(), QSize(90, 60));
    w->close();
}

void TestCompanyWindow::logoSizeAloneLeavesTheFile() {
    pSetEditionForTest(TEdition::Pro);
    TTestDataFolder folder;
    pWriteLogo(200, 100);
    const QByteArray logo = fileBytes(fLogoPath());
    // The modification time is recorded to prove the file is not rewritten.
    const QDateTime written = QFileInfo(fLogoPath()).lastModified();
    TWindow w = openWindow();
    // A large logo shows imgLogo and a small one imgLogoSmall; only one of the two is visible.
    QVERIFY(control<QRadioButton>(w.get(), "rbtnLargeLogo")->isChecked()); // as first stored
    QVERIFY(control<QLabel>(w.get(), "imgLogo")->isVisible());
    QVERIFY(!control<QLabel>(w.get(), "imgLogoSmall")->isVisible());
    clickButton(w.get(), "rbtnSmallLogo");
    QVERIFY(control<QLabel>(w.get(), "imgLogoSmall")->isVisible());
    QVERIFY(!control<QLabel>(w.get(), "imgLogo")->isVisible());
    QVERIFY(saveEnabled(w.get()));
    // Saving the size alone stores "0" and clears gLargeLogo, while the file's bytes and time stay
    // as they were.
    click(w.get(), "actSave");
    QCOMPARE(stored(QStringLiteral("tblCompanyInvData"), QStringLiteral("strLargeLogo")),
             QStringLiteral("0"));
    QVERIFY(!gCmpnyInvData.gLargeLogo);
    QCOMPARE(fileBytes(fLogoPath()), logo);
    QCOMPARE(QFileInfo(fLogoPath()).lastModified(), written);
    w->close();
}

void TestCompanyWindow::colours_data() {
    QTest::addColumn<int>("edition");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("button");
    // The "changed" column lists the table:prefix entries expected to be red after the save; all
    // other colour entries must keep their earlier values.
    QTest::addColumn<QStringList>("changed"); // table:column prefix
    QTest::newRow("estimate") << 2 << "actInvoiceColorPage"
                              << "btnEstimateColor" << QStringList{"tblCompColorData:intEstColor"};
    QTest::newRow("past due") << 2 << "actInvoiceColorPage"
                              << "btnPastDueColor" << QStringList{"tblCompColorData:intPstDueColor"};
    // "All" on Standard also changes the change-order colour, whose button Standard hides.
    QTest::newRow("all, hidden change order too")
        << 2 << "actInvoiceColorPage"
        << "btnAllColor"
        << QStringList{"tblCompColorData:intEstColor",       "tblCompColorData:intWrkOrderColor",
                       "tblCompColorData:intChngOrderColor", "tblCompColorData:intInvColor",
                       "tblCompColorData:intCrdtColor",      "tblCompColorData:intPstDueColor"};
    QTest::newRow("acceptance area") << 3 << "actGeneralInformationPage"
                                     << "btnAcceptanceColor"
                                     << QStringList{"tblCompanyInvData:intAccptColor"};
    QTest::newRow("weekend") << 3 << "actPlannerPage"
                             << "btnPlannerColor1" << QStringList{"tblPlannerSettings:intWkndColor"};
    QTest::newRow("activity") << 3 << "actPlannerPage"
                              << "btnPlannerColor2" << QStringList{"tblPlannerSettings:intActColor"};
    QTest::newRow("priority") << 3 << "actPlannerPage"
                              << "btnPlannerColor3" << QStringList{"tblPlannerSettings:intPriorityColor"};
}

void TestCompanyWindow::colours() {
    pSetEditionForTest(FETCH(int, edition));
    TTestDataFolder folder;
    // Every colour setting is listed, so a button that changes one it should not is caught.
    const QStringList all{"tblCompColorData:intEstColor",       "tblCompColorData:intWrkOrderColor",
                          "tblCompColorData:intChngOrderColor", "tblCompColorData:intInvColor",
                          "tblCompColorData:intCrdtColor",      "tblCompColorData:intPstDueColor",
                          "tblCompanyInvData:intAccptColor",    "tblPlannerSettings:intWkndColor",
                          "tblPlannerSettings:intActColor",     "tblPlannerSettings:intPriorityColor"};
    QMap<QString, QString> before;
    for (const QString& c : all)
        before[c] = storedColor(c.section(QLatin1Char(':'), 0, 0), c.section(QLatin1Char(':'), 1));
    TWindow w = openWindow();
    showPage(w.get(), qPrintable(FETCH(QString, page)));
    // Cancelling the colour dialog changes nothing.
    FileDialogSeam::queueAnswer({});
    // An empty answer is a cancelled dialog: nothing changes and Save stays off.
    clickButton(w.get(), qPrintable(FETCH(QString, button)));
    QVERIFY(!saveEnabled(w.get()));
    // Red is queued for the second click.
    queueColor(QColor(255, 0, 0));
    clickButton(w.get(), qPrintable(FETCH(QString, button)));
    // The last request was a colour dialog.
    QCOMPARE(FileDialogSeam::requests().last().kind, TFileDialogKind::Color);
    QVERIFY(saveEnabled(w.get()));
    click(w.get(), "actSave");
    const QStringList changed = FETCH(QStringList, changed);
    for (const QString& c : all) {
        const QString now = storedColor(c.section(QLatin1Char(':'), 0, 0), c.section(QLatin1Char(':'), 1));
        // Both sides are prefixed with the entry, so a failure names the colour concerned.
        QCOMPARE(c + QLatin1Char('=') + now,
                 c + QLatin1Char('=') + (changed.contains(c) ? QStringLiteral("255,0,0") : before[c]));
    }
    // The dialog opens on the colour it changes.
    queueColor(QColor(0, 0, 255));
    // The dialog is asked to start at red, the colour this button now holds. The queued blue
    // becomes a new unsaved change, so the close asks a question and No discards it.
    clickButton(w.get(), qPrintable(FETCH(QString, button)));
    QCOMPARE(FileDialogSeam::requests().last().initialColor, QColor(255, 0, 0));
    closeAnswering(w.get(), QMessageBox::No);
}

void TestCompanyWindow::plannerChoices() {
    pSetEditionForTest(TEdition::Pro);
    TTestDataFolder folder;
    // Seven matches none of the four remove-activity choices. The data is reloaded so the window
    // opens on it.
    TTestDataFolder::exec(QStringLiteral("UPDATE tblPlannerSettings SET intRemoveActivity = 7"));
    pLoadCompanyData();
    TWindow w = openWindow();
    showPage(w.get(), "actPlannerPage");
    // With that value, none of the four remove-activity buttons is checked, and default planner 0
    // is.
    for (int code : {0, 1, 2, 3})
        QVERIFY(!control<QRadioButton>(w.get(), qPrintable(QStringLiteral("rbtnRemoveActivity%1").arg(code)))
                     ->isChecked());
    QVERIFY(control<QRadioButton>(w.get(), "rbtnDefaultPlanner0")->isChecked());
    clickButton(w.get(), "rbtnDefaultPlanner2");
    // Saving with none checked stores 0 for remove activity, together with the chosen default
    // planner 2.
    click(w.get(), "actSave");
    QCOMPARE(stored(QStringLiteral("tblPlannerSettings"), QStringLiteral("intRemoveActivity")),
             QStringLiteral("0"));
    QCOMPARE(stored(QStringLiteral("tblPlannerSettings"), QStringLiteral("intDefaultPlanner")),
             QStringLiteral("2"));
    // Choosing 3 and saving again stores 3, and both globals follow the saved values.
    clickButton(w.get(), "rbtnRemoveActivity3");
    click(w.get(), "actSave");
    QCOMPARE(stored(QStringLiteral("tblPlannerSettings"), QStringLiteral("intRemoveActivity")),
             QStringLiteral("3"));
    QCOMPARE(gRemoveActivity, 3);
    QCOMPARE(gDefaultPlanner, 2);
    w->close();
}

void TestCompanyWindow::failedSaveChangesNothing() {
    TTestDataFolder folder;
    const QString when = QStringLiteral("BEFORE UPDATE ON tblPlannerSettings");
    // The trigger trgFull fails every update of tblPlannerSettings with a disk-full error. Earlier
    // statements of the same save therefore run before it fails.
    TTestDataFolder::addFault(QStringLiteral("trgFull"), when, QStringLiteral("database or disk is full"));
    QTemporaryDir pictures;
    const QString path = pictures.filePath(QStringLiteral("logo.bmp"));
    writePicture(path, "BMP", QSize(120, 60));
    // Dumped after the trigger is added, so the comparison after the failed save includes it.
    const QString before = TTestDataFolder::dumpDatabase();
    mProgress.clear();
    TWindow w = openWindow();
    // Three kinds of change are made: the name, a new fifth payment term and a new logo.
    retype(control<QLineEdit>(w.get(), "txtCompName"), QStringLiteral("Brush & Roller"));
    showPage(w.get(), "actInvoicePage");
    retype(control<QLineEdit>(w.get(), "txtPmtTerm"), QStringLiteral("Net 30"));
    clickButton(w.get(), "btnAddPmtTerms");
    queueFile(path);
    clickButton(w.get(), "btnBrowseForLogo");
    click(w.get(), "actSave");
    // The database error is the only message, and the saving form was shown once with its caption.
    QCOMPARE(MessageBoxSeam::shown(), QStringList{QStringLiteral("Error: database or disk is full")});
    QVERIFY2(mProgress == QStringList{QStringLiteral("Saving Company Data ...")},
             qPrintable(mProgress.join('|')));
    QCOMPARE(TTestDataFolder::dumpDatabase(), before); // the earlier statements rolled back too
    // The globals keep their old values; gPaymentTerms[5], where the new fifth term would go,
    // stays empty.
    QCOMPARE(gCompanyData.gCompName, QStringLiteral("My Company Name"));
    QCOMPARE(gCmpnyInvData.gPaymentTerms[5], QString());
    // Save stays on, because the changes are still held in the window.
    QVERIFY(saveEnabled(w.get()));
    // The logo file is written before the rows and stays.
    QCOMPARE(QImageReader(fLogoPath()).size(), QSize(120, 60));

    // Closing: Yes tries again and keeps the window open on failure; No closes it.
    MessageBoxSeam::clear();
    // Yes retries the save, which fails again; the window stays open with the error shown last.
    closeAnswering(w.get(), QMessageBox::Yes);
    QVERIFY(w->isVisible());
    QCOMPARE(MessageBoxSeam::shown().last(), QStringLiteral("Error: database or disk is full"));
    // With the trigger dropped, Yes saves and closes, and the name and fifth term reach the
    // database.
    TTestDataFolder::dropFault(QStringLiteral("trgFull"), when);
    closeAnswering(w.get(), QMessageBox::Yes);
    QVERIFY(!w->isVisible());
    QCOMPARE(stored(QStringLiteral("tblCompanyInfo"), QStringLiteral("strCompName")),
             QStringLiteral("Brush & Roller"));
    QCOMPARE(stored(QStringLiteral("tblCompanyInvData"), QStringLiteral("strInvTerms5")),
             QStringLiteral("Net 30"));
}

void TestCompanyWindow::savedSettingsReachTheNextDocumentAndPrintout() {
    // Pro is set so the logo size, the acceptance text and all colours are in play.
    pSetEditionForTest(TEdition::Pro);
    TTestDataFolder folder;
    QTemporaryDir work;
    const QString picture = work.filePath(QStringLiteral("logo.bmp"));
    // The picture is 600 x 200, three times as wide as high, so its proportions can be checked on
    // paper.
    writePicture(picture, "BMP", QSize(600, 200));
    // The estimate colour is chosen through the colour dialog and later searched for in the
    // rendered page.
    const QColor kindColour(200, 30, 30);

    TWindow w = openWindow();
    // Every company line at the most the window takes, in the widest letter.
    const QString wide45(45, QLatin1Char('W'));
    // The company fields are filled to their limits with the widest letter: name and address 45,
    // city, state and phone 25, zip 15.
    const QString wide25(25, QLatin1Char('W'));
    // Forty-eight letters are typed, but only 45 are kept, as the check below shows.
    retype(control<QLineEdit>(w.get(), "txtCompName"), wide45 + QStringLiteral("XYZ"));
    retype(control<QLineEdit>(w.get(), "txtCompAddress"), wide45);
    retype(control<QLineEdit>(w.get(), "txtCompCity"), wide25);
    retype(control<QLineEdit>(w.get(), "txtCompState"), wide25);
    retype(control<QLineEdit>(w.get(), "txtCompZipCode"), QString(15, QLatin1Char('9')));
    retype(control<QLineEdit>(w.get(), "txtCompPhoneNumber"), wide25);
    QCOMPARE(control<QLineEdit>(w.get(), "txtCompName")->text(), wide45);
    queueFile(picture);
    clickButton(w.get(), "btnBrowseForLogo");
    // The large logo is chosen, so the printout places it large.
    clickButton(w.get(), "rbtnLargeLogo");

    showPage(w.get(), "actInvoicePage");
    // The foot note as full as the memo lets it be: words typed until five lines are full.
    auto* note = control<QPlainTextEdit>(w.get(), "txtFtNote1");
    // The memo is emptied before typing, so only the typed words count toward five lines.
    note->setFocus();
    QTest::keyClick(note, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(note, Qt::Key_Delete);
    // Twelve repetitions are more than five lines hold, so typing is cut off with exactly five
    // shown lines.
    typeText(note, QStringLiteral("Our painters arrive on time and clean up every day. ").repeated(12));
    QCOMPARE(shownLines(note), 5);
    const QString footNote = note->toPlainText();
    QVERIFY(!footNote.isEmpty());
    retype(control<QLineEdit>(w.get(), "txtPmtTerm"), QStringLiteral("Half now, half when done"));
    clickButton(w.get(), "btnAddPmtTerms");

    showPage(w.get(), "actInvoiceColorPage");
    queueColor(kindColour);
    clickButton(w.get(), "btnEstimateColor");
    showPage(w.get(), "actGeneralInformationPage");
    auto* acceptance = control<QPlainTextEdit>(w.get(), "txtAcceptanceInfo");
    acceptance->setFocus();
    // Ctrl+A without Delete: the paste replaces the selection, and five lines are accepted whole.
    QTest::keyClick(acceptance, Qt::Key_A, Qt::ControlModifier);
    QStringList accepted;
    for (int i = 1; i <= 5; ++i)
        accepted << QStringLiteral("Line %1: I accept the work and prices.").arg(i);
    QGuiApplication::clipboard()->setText(accepted.join(QLatin1Char('\n')));
    QTest::keyClick(acceptance, Qt::Key_V, Qt::ControlModifier);
    const QString acceptanceText = acceptance->toPlainText();
    QCOMPARE(acceptanceText, accepted.join(QLatin1Char('\n')));
    pGrabForLooking(w.get(), QStringLiteral("company-filled-general"));
    click(w.get(), "actSave");
    // Closing after the save asks no question.
    w->close();
    QVERIFY(!w->isVisible());

    // The next document offers the new term without a restart.
    bool offered = false;
    // The zero-delay timer runs once control reaches an event loop while the editor is open. It
    // looks among the top-level widgets for a visible document editor, checks that its combo box
    // offers the new term, and closes it. If none is found, offered stays false and the check
    // fails.
    QTimer::singleShot(0, [&offered] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* editor = qobject_cast<TfrmInvoicePainterStandard*>(top);
            if (!editor || !editor->isVisible())
                continue;
            auto* terms = control<QComboBox>(editor, "cmbPaymentTerms");
            offered = terms->findText(QStringLiteral("Half now, half when done")) >= 0;
            editor->close();
        }
    });
    pShowDocumentEditor(true);
    QVERIFY(offered);

    // The next printout: company block, logo and colours as saved.
    pStartPrintDocument(kEstimate);
    // The estimate is printed with a signature line, to a PDF and as page primitives. The PDF's
    // words are read with their positions.
    gInvHeader.bSignatureLine = true;
    const QString pdf = work.filePath(QStringLiteral("estimate.pdf"));
    modPrintData().pCreatePDFFile(pdf);
    const TReportPages pages = modPrintData().fPrintPages({wkDocument});
    pSaveForLooking(pages, QStringLiteral("company-saved-estimate"));
    const QList<TrecPdfWord> words = fPdfWords(pdf);
    const TReportPage& page = pages.pages.first();
    // The longest company lines print whole, wrapped where they must, every word inside its box.
    const std::pair<const char*, QString> lines[] = {
        {"rvtxtCompName", wide45},
        {"rvtxtCompAddress", wide45},
        {"rvtxtCompCityStateZip",
         wide25 + QStringLiteral(", ") + wide25 + QLatin1Char(' ') + QString(15, '9')},
        {"rvtxtCompMainPhone", QStringLiteral("Main Phone: ") + wide25},
    };
    // The lowest top allowed for the next line part, set 0.15 below the previous part's top, so
    // wrapped parts of the company block must not overlap.
    double below = 0;
    for (const auto& [field, expected] : lines) {
        // A long line may wrap into several primitives under the same name.
        const QList<const TPagePrimitive*> parts = page.fFindAll(QLatin1String(field));
        QVERIFY2(!parts.isEmpty(), field);
        QStringList shown;
        for (const TPagePrimitive* part : parts) {
            shown << part->text;
            QVERIFY2(part->rect.top() >= below - 0.01, field); // lines do not overlap
            below = part->rect.top() + 0.15;
            for (const QString& piece : part->text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                bool found = false;
                // Every word of a part must appear in the PDF at about the part's top, within 0.1.
                // It must start no further left than 0.29 and end at most 0.01 past the part's
                // right edge.
                for (const TrecPdfWord& word : words) {
                    if (word.text != piece || qAbs(word.top - part->rect.top()) > 0.1)
                        continue;
                    found = true;
                    QVERIFY2(
                        word.left >= 0.29 && word.right <= part->rect.right() + 0.01,
                        qPrintable(QStringLiteral("%1: %2 ends at %3").arg(field, piece).arg(word.right)));
                }
                QVERIFY2(found, qPrintable(QStringLiteral("%1: %2").arg(field, piece)));
            }
        }
        // Spaces are dropped before comparing, because wrapping moves where they fall. Joined, the
        // parts must hold the whole line.
        QCOMPARE(shown.join(QString()).remove(QLatin1Char(' ')), QString(expected).remove(QLatin1Char(' ')));
    }
    // The customer block begins below the last company line.
    QVERIFY(page.fFind(QStringLiteral("rvrecCustTop"))->rect.top() >= below);
    // The full company name is on every page, not only the first.
    for (const TReportPage& next : pages.pages) {
        QStringList name;
        for (const TPagePrimitive* part : next.fFindAll(QStringLiteral("rvtxtCompName")))
            name << part->text;
        QCOMPARE(name.join(QString()), wide45); // on every page
    }
    // Foot note and acceptance text print whole.
    for (const char* field : {"rvtxtInvFootNotes", "rvtxtAcceptanceInfo"}) {
        QString printed;
        // Takes the text from the first page that has any for the field.
        for (const TReportPage& any : pages.pages)
            if (printed.isEmpty())
                printed = any.fText(QLatin1String(field));
        // Newlines become spaces and whitespace is simplified on both sides, since the printout
        // wraps differently from the memo's lines.
        printed.replace(QLatin1Char('\n'), QLatin1Char(' '));
        const QString expected =
            QString(field == QLatin1String("rvtxtInvFootNotes") ? footNote : acceptanceText)
                .replace(QLatin1Char('\n'), QLatin1Char(' '));
        QCOMPARE(printed.simplified(), expected.simplified());
    }
    // The logo large and in its proportions; the kind's colour on the title and rules.
    const TPagePrimitive* logo = page.fFind(QStringLiteral("rvBitmapLogo"));
    // The logo primitive carries the picture at its full 600 x 200, and its box keeps the 3:1
    // ratio within 0.02.
    QVERIFY(logo);
    QCOMPARE(logo->picture.size(), QSize(600, 200));
    QVERIFY(qAbs(logo->rect.width() / logo->rect.height() - 3.0) < 0.02);
    QTemporaryDir pngs;
    // pdftoppm renders page 1 only as PNG at 50 dots per inch, under the prefix p, so the file is
    // p-1.png and one pixel is 1/50 inch.
    QProcess::execute(QStringLiteral("pdftoppm"),
                      {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("50"),
                       QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                       pdf, pngs.filePath(QStringLiteral("p"))});
    const QImage image(pngs.filePath(QStringLiteral("p-1.png")));
    QVERIFY(!image.isNull());
    int kindPixels = 0;
    int oldPixels = 0;
    QRect logoPixels;
    // A pixel within 30 on every channel of a colour counts as that colour. Pixels of the logo's
    // green are gathered into one bounding box.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            const auto near = [&c](const QColor& e) {
                return qAbs(c.red() - e.red()) < 30 && qAbs(c.green() - e.green()) < 30 &&
                       qAbs(c.blue() - e.blue()) < 30;
            };
            kindPixels += near(kindColour);
            oldPixels += near(QColor(0, 115, 225));
            if (near(QColor(40, 160, 60)))
                logoPixels |= QRect(x, y, 1, 1);
        }
    // More than 200 pixels show the estimate colour, and none are near (0,115,225).
    QVERIFY2(kindPixels > 200, qPrintable(QString::number(kindPixels)));
    QCOMPARE(oldPixels, 0);
    // Measured on paper: the logo's green field is three times as wide as high, within a pixel.
    QVERIFY(!logoPixels.isEmpty());
    // The bounding box spans the green above and below the black band, so its ratio is the
    // picture's 600 / 200 = 3.
    QVERIFY2(qAbs(double(logoPixels.width()) / logoPixels.height() - 3.0) < 0.1,
             qPrintable(QStringLiteral("%1x%2").arg(logoPixels.width()).arg(logoPixels.height())));
    // Pixel width divided by 50 gives inches; for example, 150 pixels is 3.0 inches, which must be
    // within 0.05 of the logo box's width.
    QVERIFY(qAbs(logoPixels.width() / 50.0 - logo->rect.width()) < 0.05);
}

void TestCompanyWindow::keyboardReachesThePages() {
    pSetEditionForTest(TEdition::Pro);
    TTestDataFolder folder;
    TWindow w = openWindow();
    // Every page through its action, as the toolbar's accessible press does.
    const std::pair<const char*, const char*> pages[] = {
        {"actTaxPage", "tbTaxs"},
        {"actInvoicePage", "tbInvoiceInfo"},
        {"actInvoiceColorPage", "tbInvoiceColor"},
        {"actInvoiceDescriptionPage", "tbInvoiceDescriptionPainter"},
        {"actGeneralInformationPage", "tbGeneralInfo"},
        {"actPlannerPage", "tbPlannerInfo"},
        {"actCompanyPage", "tbCompanyInfo"},
    };
    // The company page comes last, so the walk through the actions ends where the window opened.
    auto* stack = control<QStackedWidget>(w.get(), "PageControlCompanyInfo");
    for (const auto& [act, page] : pages) {
        action(w.get(), act)->trigger();
        QCOMPARE(stack->currentWidget()->objectName(), QLatin1String(page));
        pGrabForLooking(w.get(), QStringLiteral("company-page-%1").arg(QLatin1String(page)));
    }
    // Each field has its label as buddy, so Alt and the label's letter or a screen reader finds it.
    for (QLabel* label : w->findChildren<QLabel*>()) {
        // A label that names a buddy must have text, so the label actually describes the field.
        if (label->buddy())
            QVERIFY2(!label->text().isEmpty(), qPrintable(label->buddy()->objectName()));
    }
    for (QLineEdit* field : w->findChildren<QLineEdit*>()) {
        // The line edit inside a spin box is skipped.
        if (qobject_cast<QSpinBox*>(field->parentWidget()))
            continue;
        // A field passes with an accessible name, or when any label in the window names it as its
        // buddy.
        bool labelled = !field->accessibleName().isEmpty();
        for (QLabel* label : w->findChildren<QLabel*>())
            labelled = labelled || label->buddy() == field;
        QVERIFY2(labelled, qPrintable(field->objectName()));
    }
    // Save by its shortcut.
    retype(control<QLineEdit>(w.get(), "txtCompName"), QStringLiteral("Keyboard Painting"));
    // Ctrl+S sent to the window saves, as the name read back shows.
    QTest::keyClick(w.get(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(stored(QStringLiteral("tblCompanyInfo"), QStringLiteral("strCompName")),
             QStringLiteral("Keyboard Painting"));
    // Escape closes like Close.
    QTest::keyClick(w.get(), Qt::Key_Escape);
    // Nothing is unsaved after the shortcut, so Escape closes without a question.
    QVERIFY(!w->isVisible());
}

void TestCompanyWindow::mainWindowOpensIt() {
    TTestDataFolder folder;
    // A real main window, shown so its menu action can be triggered.
    TfrmMain main;
    main.show();
    QString opened;
    // The timer looks for the company window as the active modal widget, records its title,
    // changes the name and closes with Yes, which saves. If no company window is active, nothing
    // is recorded and the checks below fail.
    QTimer::singleShot(0, [&opened] {
        auto* window = qobject_cast<TfrmCompanyInfo*>(QApplication::activeModalWidget());
        if (!window)
            return;
        opened = window->windowTitle();
        retype(control<QLineEdit>(window, "txtCompName"), QStringLiteral("From The Menu"));
        closeAnswering(window, QMessageBox::Yes);
    });
    control<QAction>(&main, "actCompanyMaintenance")->trigger();
    QCOMPARE(opened, QStringLiteral("Company Information"));
    // The Yes answer saved the name into the global, and no modal window remains.
    QCOMPARE(gCompanyData.gCompName, QStringLiteral("From The Menu"));
    QVERIFY(!QApplication::activeModalWidget());
}

PAINTER_TEST_MAIN(TestCompanyWindow)
#include "tst_company_window.moc"
