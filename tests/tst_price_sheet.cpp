// The painter price sheet driven as a user would: the general sheet and a document's saved prices,
// the key filter of the price fields, refused pastes, and the Save/Cancel/Close questions.
#include "TestSupport.h"
#include "unitAppInfo.h"
#include "unitGuiApplication.h"
#include "unitModPrintData.h"
#include "unitPriceData.h"
#include "unitRecords.h"
#include "unitShowForms.h"
#include "unitShowMessageBox.h"
#include "unitShowfrmSaving.h"
#include "unitVariables.h"
#include "unitfrmMain.h"
#include "unitfrmPricePainter.h"

#include <QAction>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

namespace {
// Looks up the price list by its object name; the helpers below all find their controls by name in
// the same way.
QTreeWidget* priceList(const QWidget* window) {
    return control<QTreeWidget>(window, "lstPrice");
}

QLineEdit* laborField(const QWidget* window) {
    return control<QLineEdit>(window, "txtLaborPrice");
}

QLineEdit* materialField(const QWidget* window) {
    return control<QLineEdit>(window, "txtMatPrice");
}

// All six columns of a list row, the hidden ones included.
QStringList row(const QWidget* window, int index) {
    // Index is the zero-based list row, unlike the item number clickItem takes, so row(&w, 16) is
    // item 17; the header's seventh column, Production Rate, is not read.
    const QTreeWidgetItem* item = priceList(window)->topLevelItem(index);
    QStringList texts;
    for (int i = 0; i < 6; ++i)
        texts << item->text(i);
    return texts;
}

// Takes a one-based item number and clicks that row, which only hits the intended item while rows
// follow item-number order.
void clickItem(const QWidget* window, int itemNumber) {
    QTreeWidget* list = priceList(window);
    const QModelIndex index = list->model()->index(itemNumber - 1, 0);
    // Scrolling first keeps the row inside the viewport, so the centre of visualRect is a point
    // the click can actually land on; further-down rows would otherwise miss.
    list->scrollTo(index);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
}

// Clears by selecting everything and pressing Backspace, then types through key events so every
// character passes the field's key filter, which setText would bypass; an empty text just leaves
// the field empty.
void retype(QLineEdit* field, const QString& text) {
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    typeText(field, text);
}

// The idle state between edits: the list can be clicked, the labour field is disabled and blank,
// and neither Save nor Cancel is available.
bool browsing(const QWidget* window) {
    return priceList(window)->isEnabled() && !laborField(window)->isEnabled() &&
           laborField(window)->text().isEmpty() && !button(window, "actSave")->isEnabled() &&
           !button(window, "actCancel")->isEnabled();
}

// The zero-delay timer fires once the event loop runs again, which is inside the modal window's
// own loop, so this must be called before the action that opens the modal; a failed QVERIFY here
// returns from the lambda only.
void onNextModal(std::function<void(QWidget*)> check) {
    QTimer::singleShot(0, [check] {
        QWidget* modal = QApplication::activeModalWidget();
        QVERIFY(modal);
        check(modal);
    });
}

// Saved prices of a document: item N costs N + offset labour and offset material.
void addSavedPrices(int document, double offset) {
    // Writes all 27 items, including those the list never shows, with columns in the order item,
    // document, labour, material; e.g. offset 0.5 gives item 3 the prices 3.5 and 0.5.
    for (int item = 1; item <= 27; ++item)
        TTestDataFolder::exec(QStringLiteral("INSERT INTO tblSavedPrices VALUES (%1, %2, %3, %4)")
                                  .arg(item)
                                  .arg(document)
                                  .arg(item + offset)
                                  .arg(offset));
}

// Each entry reads "item:labour/material", e.g. "3:3.5/0.5", and the inner query sorts by item
// number so that entry at(2) is item 3; an empty text yields an empty list thanks to
// SkipEmptyParts.
QStringList savedPricesOf(int document) {
    return TTestDataFolder::scalar(
               QStringLiteral("SELECT group_concat(intPrcItemNumID||':'||dbLbrPrc||'/'||dbMatPrc, ' ') "
                              "FROM (SELECT * FROM tblSavedPrices WHERE intPrcItemInvNum = %1 "
                              "ORDER BY intPrcItemNumID) AS prices")
                   .arg(document))
        .split(QLatin1Char(' '), Qt::SkipEmptyParts);
}
} // namespace

// Qt Test runs each private slot as a test function, calling init before and cleanup after every
// one, and runs a test once per row of its _data function.
class TestPriceSheet : public QObject {
    Q_OBJECT
private slots:
    // Printouts and progress captions are collected instead of shown.
    void initTestCase() { mOutputs.install(); }
    // Empties the collected progress captions, printouts and previews, so each test function and
    // data row sees only its own output.
    void init() { mOutputs.reset(); }
    // Restores the process-wide settings a test may change (edition, saving-form handlers, default
    // locale and the document-editor flag), so a test's outcome does not depend on which test ran
    // before it.
    void cleanup() {
        pCheckNoAnswersLeft();
        pResetTestEdition();
        pSetSavingFormHandlers({}, {});
        pUseTestLocale();
        gDocumentEditorOpen = false;
    }

    void openingListsTheGeneralSheet_data();
    void openingListsTheGeneralSheet();
    void storedPricesShowAsStored_data();
    void storedPricesShowAsStored();
    void editingOneItem();
    void keyFilter_data();
    void keyFilter();
    void pastedTextThatIsNoNumberIsRefused_data();
    void pastedTextThatIsNoNumberIsRefused();
    void saveGeneralPrices_data();
    void saveGeneralPrices();
    void savedPricesOfTheCurrentDocumentOnly_data();
    void savedPricesOfTheCurrentDocumentOnly();
    void cancelWithoutChangesReturnsToTheList();
    void rowsFollowTheItemNumbersWhateverTheTableOrder();
    void printsTheSheetInTheProEditionOnly_data();
    void printsTheSheetInTheProEditionOnly();
    void launchedFromMainWindowAndEditor();

private:
    TWindowOutputs mOutputs;
    // These references bind to fields of mOutputs, which is declared first and therefore
    // constructed before them.
    QStringList& mProgress = mOutputs.progress;
    QList<TReportPages>& mPrinted = mOutputs.printed;
    QStringList& mPreviews = mOutputs.previews;
};

void TestPriceSheet::openingListsTheGeneralSheet_data() {
    // Editions are passed as numbers; the row names tell which is Standard and which is Pro.
    QTest::addColumn<int>("edition");
    QTest::newRow("Standard") << 2;
    QTest::newRow("Pro") << 3;
}

void TestPriceSheet::openingListsTheGeneralSheet() {
    QFETCH(int, edition);
    pSetEditionForTest(edition);
    TTestDataFolder folder;
    TfrmPricePainter w;
    w.show();
    // Waiting for exposure lets the layout settle, so the widths and viewport checks below measure
    // the shown window.
    QVERIFY(QTest::qWaitForWindowExposed(&w));

    QCOMPARE(w.windowTitle(), QStringLiteral("Painter Price Sheet"));
    QVERIFY(w.width() >= 636 && w.height() >= 522);
    QCOMPARE(w.minimumSize(), w.maximumSize()); // a dialog border: not resizable
    QTreeWidget* list = priceList(&w);
    QStringList headers;
    for (int i = 0; i < list->columnCount(); ++i)
        headers << list->headerItem()->text(i);
    QCOMPARE(headers, QStringList({"Description", "Labor Price", "Material Price", "LabPrice", "MatPrice",
                                   "PriceItmID", "Production Rate"}));
    // The three visible columns add up to 605 pixels, which the viewport check at the end of this
    // block relies on.
    QCOMPARE(list->columnWidth(0), 345);
    QCOMPARE(list->columnWidth(1), 130);
    QCOMPARE(list->columnWidth(2), 130);
    // The hidden columns carry the raw labour and material numbers and the item id behind the
    // formatted visible ones.
    for (int hidden : {3, 4, 5})
        QVERIFY(list->isColumnHidden(hidden));
    // Every listed name shows whole, and the visible columns fit without scrolling sideways.
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        QVERIFY(list->fontMetrics().horizontalAdvance(list->topLevelItem(i)->text(0)) < 345);
    // The header length counts only visible sections, so this proves the hidden columns take no
    // space.
    QVERIFY(list->header()->length() <= list->viewport()->width());

    // Items 23 to 27 (closets and wallpaper) are never listed.
    QCOMPARE(list->topLevelItemCount(), 22);
    // The visible columns show dollars with two decimals while the hidden ones keep the plain
    // number, e.g. "0.21" next to "$0.21".
    QCOMPARE(row(&w, 0),
             QStringList({"Interior Painting - per SQFT", "$0.21", "$0.09", "0.21", "0.09", "1"}));
    QCOMPARE(row(&w, 21), QStringList({"Exterior Paint Window Frame/Trim - each", "$27.80", "$6.88", "27.8",
                                       "6.88", "22"}));
    QVERIFY(browsing(&w));
    QVERIFY(button(&w, "actPrint")->isEnabled());
    // Print Preview is shown, and enabled, only in the Pro edition; Print is available in both.
    QCOMPARE(button(&w, "actPrintPreview")->isVisible(), edition == 3);
    QCOMPARE(control<QAction>(&w, "actPrintPreview")->isEnabled(), edition == 3); // hidden is disabled
    QVERIFY(!control<QLabel>(&w, "lblPriceItmID")->isVisible());

    const std::pair<const char*, const char*> hints[] = {
        {"actClose", "Close"},
        {"actSave", "Save current Price Item to your list"},
        {"actCancel", "Cancel Edit of this price Item"},
        {"actPrintPreview", "Print Preview current Price list"},
        {"actPrint", "Print current Price list"},
    };
    for (const auto& [name, hint] : hints)
        QCOMPARE(control<QAction>(&w, name)->toolTip(), QLatin1String(hint));
    const std::pair<const char*, const char*> fieldHints[] = {
        {"lstPrice", "Select a Price Item to edit"},
        {"txtPriceItmDiscription", "Name of Price Item"},
        {"txtLaborPrice", "Enter a Labor Price"},
        {"txtMatPrice", "Enter a Material Price"},
    };
    for (const auto& [name, hint] : fieldHints)
        QCOMPARE(control<QWidget>(&w, name)->toolTip(), QLatin1String(hint));
    // A field counts as labelled when any label in the window names it as its buddy.
    for (const char* name : {"txtPriceItmDiscription", "txtLaborPrice", "txtMatPrice"}) {
        bool labelled = false;
        for (const QLabel* label : w.findChildren<QLabel*>())
            labelled = labelled || label->buddy() == control<QWidget>(&w, name);
        QVERIFY2(labelled, name);
    }
    QCOMPARE(control<QLineEdit>(&w, "txtPriceItmDiscription")->maxLength(), 45);
}

void TestPriceSheet::storedPricesShowAsStored_data() {
    // stored is the number written into the database, listed the labour column text, edited the
    // text the labour field shows once the item is clicked.
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("listed");
    QTest::addColumn<QString>("edited");
    QTest::newRow("whole number") << "22"
                                  << "$22.00"
                                  << "22.0";
    QTest::newRow("two decimals") << "28.35"
                                  << "$28.35"
                                  << "28.35";
    // 0.125 rounds to $0.13 in the list, yet the field keeps all three decimals, so editing never
    // loses precision.
    QTest::newRow("four decimals round for the list only") << "0.125"
                                                           << "$0.13"
                                                           << "0.125";
    QTest::newRow("thousands") << "1234.5"
                               << "$1,234.50"
                               << "1234.5";
}

void TestPriceSheet::storedPricesShowAsStored() {
    QFETCH(QString, stored);
    TTestDataFolder folder;
    // The value is put into the SQL unquoted, so it is stored as a number, not as text.
    TTestDataFolder::exec(
        QStringLiteral("UPDATE tblPrices SET dbLbrPrc = %1 WHERE intPrcItemNumID = 17").arg(stored));
    TfrmPricePainter w;
    w.show();
    // Row 16 is item 17; mid(1, 1) keeps only the labour column.
    QCOMPARE(row(&w, 16).mid(1, 1), QStringList{FETCH(QString, listed)});
    clickItem(&w, 17);
    QCOMPARE(laborField(&w)->text(), FETCH(QString, edited));
    // The material price stays at its stored 6.55, showing the update touched the labour price
    // alone.
    QCOMPARE(materialField(&w)->text(), QStringLiteral("6.55"));
}

void TestPriceSheet::editingOneItem() {
    TTestDataFolder folder;
    TfrmPricePainter w;
    w.show();
    clickItem(&w, 17);
    QCOMPARE(control<QLineEdit>(&w, "txtPriceItmDiscription")->text(),
             QStringLiteral("Interior Paint Doors - each"));
    // The description can be read while editing but not changed; only the two prices are editable.
    QVERIFY(control<QLineEdit>(&w, "txtPriceItmDiscription")->isReadOnly());
    QCOMPARE(laborField(&w)->text(), QStringLiteral("28.35"));
    QCOMPARE(control<QLabel>(&w, "lblPriceItmID")->text(), QStringLiteral("17"));
    QVERIFY(!priceList(&w)->isEnabled());
    QVERIFY(laborField(&w)->isEnabled() && materialField(&w)->isEnabled());
    QVERIFY(!button(&w, "actSave")->isEnabled());
    QVERIFY(button(&w, "actCancel")->isEnabled());
    // Printing is disabled while an item is being edited.
    QVERIFY(!button(&w, "actPrint")->isEnabled());
    QCOMPARE(w.focusWidget(), laborField(&w));
    // Another row cannot be picked until Save or Cancel.
    clickItem(&w, 1);
    // The list is disabled while editing, so the click on item 1 changes nothing and the id label
    // still reads 17.
    QCOMPARE(control<QLabel>(&w, "lblPriceItmID")->text(), QStringLiteral("17"));

    // A single Backspace turns "28.35" into "28.3", and any change like this enables Save.
    QTest::keyClick(laborField(&w), Qt::Key_Backspace);
    QVERIFY(button(&w, "actSave")->isEnabled());
    retype(laborField(&w), QString());
    QVERIFY(!button(&w, "actSave")->isEnabled());
    typeText(laborField(&w), QStringLiteral("3"));
    QVERIFY(button(&w, "actSave")->isEnabled());
    // Either price left empty disables Save, even when the other one holds a number.
    retype(materialField(&w), QString());
    QVERIFY(!button(&w, "actSave")->isEnabled());
    QVERIFY(!button(&w, "actPrint")->isEnabled());
}

void TestPriceSheet::keyFilter_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("start");
    QTest::addColumn<bool>("selectAll");
    // The expected results below follow from the filter's rules; e.g. in de_DE "1.5,2,3" keeps 1,
    // 5, the first comma, 2 and 3, refusing the point and the second comma, to give "15,23".
    QTest::addColumn<QString>("typed"); // \b stands for the Backspace key
    QTest::addColumn<QString>("result");
    QTest::newRow("digits and one point") << "en_US"
                                          << "" << false << "12.5"
                                          << "12.5";
    QTest::newRow("a second point is refused") << "en_US"
                                               << "1.25" << false << "."
                                               << "1.25";
    // The selected text still contains a point when "." is typed, so the new point is refused even
    // though it would replace the selection.
    QTest::newRow("the point of a selection counts") << "en_US"
                                                     << "1.25" << true << "."
                                                     << "1.25";
    QTest::newRow("a selection without a point is replaced") << "en_US"
                                                             << "125" << true << ".5"
                                                             << ".5";
    QTest::newRow("letters, blanks and minus are refused") << "en_US"
                                                           << "" << false << "a -1b"
                                                           << "1";
    // The Arabic-Indic digit is refused like the euro sign, although it is a digit.
    QTest::newRow("characters beyond Latin-1 are refused") << "en_US"
                                                           << "" << false << "5€٣"
                                                           << "5";
    QTest::newRow("a comma is no separator in en_US") << "en_US"
                                                      << "" << false << "1,5"
                                                      << "15";
    QTest::newRow("backspace works") << "en_US"
                                     << "1.25" << false << "\b\b"
                                     << "1.";
    // The eleventh digit is dropped, so the field holds ten characters at most.
    QTest::newRow("ten characters at most") << "en_US"
                                            << "" << false << "12345678901"
                                            << "1234567890";
    QTest::newRow("de_DE: the comma separates") << "de_DE"
                                                << "" << false << "1,5"
                                                << "1,5";
    QTest::newRow("de_DE: the point is refused") << "de_DE"
                                                 << "" << false << "1.5,2,3"
                                                 << "15,23";
}

void TestPriceSheet::keyFilter() {
    QFETCH(QString, start);
    QFETCH(QString, typed);
    TTestDataFolder folder; // (sets en_US)
    // Set after the folder, so the row's locale overrides the en_US the folder chooses.
    QLocale::setDefault(QLocale(FETCH(QString, locale)));
    TfrmPricePainter w;
    w.show();
    // Clicking an item enables the price fields; setText then puts the starting text in past the
    // filter, with the cursor at its end.
    clickItem(&w, 1);
    QLineEdit* field = laborField(&w);
    field->setText(start);
    if (FETCH(bool, selectAll))
        field->selectAll();
    // Each character is typed on its own, so the filter judges it against the text built so far.
    for (const QChar c : typed) {
        if (c == QLatin1Char('\b'))
            QTest::keyClick(field, Qt::Key_Backspace);
        else
            typeText(field, QString(c));
    }
    QCOMPARE(field->text(), FETCH(QString, result));
}

void TestPriceSheet::pastedTextThatIsNoNumberIsRefused_data() {
    // Each text is refused when pasted whole, even though typed one key at a time the filter would
    // let some of its characters in.
    QTest::addColumn<QString>("pasted");
    QTest::newRow("letters") << "12abc";
    QTest::newRow("negative") << "-3";
    QTest::newRow("two separators") << "1.2.5";
    QTest::newRow("digit grouping") << "1,250";
    QTest::newRow("exponent") << "1e20";
}

void TestPriceSheet::pastedTextThatIsNoNumberIsRefused() {
    QFETCH(QString, pasted);
    TTestDataFolder folder;
    mProgress.clear(); // the first-run database was built behind its own progress window
    TfrmPricePainter w;
    w.show();
    clickItem(&w, 5);
    // A full snapshot of the database, taken to prove that a refused Save writes nothing.
    const QString before = TTestDataFolder::dumpDatabase();

    QApplication::clipboard()->setText(pasted);
    QLineEdit* field = materialField(&w);
    field->selectAll();
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier); // a control character: the key filter drops it
    // Item 5's material price stays its stored 0.07.
    QCOMPARE(field->text(), QStringLiteral("0.07"));
    field->selectAll();
    field->paste(); // what the context menu's Paste does: refused whole, the price stays
    QCOMPARE(field->text(), QStringLiteral("0.07"));

    // A lone separator is the one text that is no number and still gets in; Save refuses it.
    retype(field, QStringLiteral("."));
    QCOMPARE(field->text(), QStringLiteral("."));
    click(&w, "actSave");
    // The message quotes the refused text and names the field it came from.
    QCOMPARE(MessageBoxSeam::shown(),
             QStringList{
                 QStringLiteral("Information: The Material Price \".\" is not a valid price.\nEnter digits "
                                "with at most one decimal separator, for example 12.50.")});
    QCOMPARE(TTestDataFolder::dumpDatabase(), before);
    QVERIFY(mProgress.isEmpty());
    QVERIFY(!priceList(&w)->isEnabled()); // still editing, so the price can be put right
    QCOMPARE(w.focusWidget(), field);

    // Saving a valid value afterwards shows the edit was still live and is written to the general
    // table.
    retype(field, QStringLiteral("0.5"));
    click(&w, "actSave");
    QCOMPARE(
        TTestDataFolder::scalar(QStringLiteral("SELECT dbMatPrc FROM tblPrices WHERE intPrcItemNumID = 5")),
        QStringLiteral("0.5"));
}

void TestPriceSheet::saveGeneralPrices_data() {
    // stored gives the SQL type and value of both prices, listed the formatted labour and material
    // columns after saving.
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("labor");
    QTest::addColumn<QString>("material");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("listed");
    QTest::newRow("en_US") << "en_US"
                           << "30.5"
                           << "7"
                           << "real:30.5 real:7.0" << QStringList{"$30.50", "$7.00"};
    // The comma is read as the decimal separator in de_DE, so "30,25" is stored as 30.25; the list
    // shows euros after a non-breaking space and rounds 0.125 to 0,13.
    QTest::newRow("de_DE") << "de_DE"
                           << "30,25"
                           << "0,125"
                           << "real:30.25 real:0.125" << QStringList{"30,25\u00a0€", "0,13\u00a0€"};
}

void TestPriceSheet::saveGeneralPrices() {
    QFETCH(QString, locale);
    TTestDataFolder folder;
    mProgress.clear(); // the first-run database was built behind its own progress window
    QLocale::setDefault(QLocale(locale));
    // Saved prices of document 500 exist so the test can show that saving the general sheet leaves
    // them alone.
    addSavedPrices(500, 0.5);
    const QStringList savedBefore = savedPricesOf(500);
    // Every other item's prices are recorded to prove only item 17 changes.
    const QString otherItemsBefore = TTestDataFolder::scalar(QStringLiteral(
        "SELECT group_concat(dbLbrPrc||'/'||dbMatPrc) FROM tblPrices WHERE intPrcItemNumID <> 17"));
    TfrmPricePainter w;
    w.show();
    clickItem(&w, 17);
    retype(laborField(&w), FETCH(QString, labor));
    retype(materialField(&w), FETCH(QString, material));
    click(&w, "actSave");

    QCOMPARE(mProgress, QStringList{"Saving Price Information..."});
    // A file keeps each value's own type; a server column is real by its declared type.
    QCOMPARE(fTestOnServer()
                 ? TTestDataFolder::rowsText(
                       QStringLiteral("SELECT dbLbrPrc, dbMatPrc FROM tblPrices WHERE intPrcItemNumID = 17"),
                       QStringLiteral("real:%1 real:%2"))
                 : TTestDataFolder::scalar(
                       QStringLiteral("SELECT typeof(dbLbrPrc)||':'||dbLbrPrc||' '||typeof(dbMatPrc)||':'||"
                                      "dbMatPrc FROM tblPrices WHERE intPrcItemNumID = 17")),
             FETCH(QString, stored));
    QCOMPARE(TTestDataFolder::scalar(QStringLiteral(
                 "SELECT group_concat(dbLbrPrc||'/'||dbMatPrc) FROM tblPrices WHERE intPrcItemNumID <> 17")),
             otherItemsBefore);
    QCOMPARE(savedPricesOf(500), savedBefore);
    // Saving the general sheet does not mark a document as changed.
    QVERIFY(!gChangesMade);
    QVERIFY(browsing(&w));
    // The list row is refreshed with the saved values in the row locale's currency format.
    QCOMPARE(row(&w, 16).mid(1, 2), FETCH(QStringList, listed));
}

void TestPriceSheet::savedPricesOfTheCurrentDocumentOnly_data() {
    QTest::addColumn<int>("document");
    QTest::addColumn<bool>("hasSavedPrices");
    // Document 500 has its own prices, document 502 has none.
    QTest::newRow("document with saved prices") << 500 << true;
    QTest::newRow("document without saved prices") << 502 << false;
}

void TestPriceSheet::savedPricesOfTheCurrentDocumentOnly() {
    QFETCH(int, document);
    QFETCH(bool, hasSavedPrices);
    TTestDataFolder folder;
    mProgress.clear(); // the first-run database was built behind its own progress window
    // Two documents get saved prices so the test can show that only the current one is read and
    // written.
    addSavedPrices(500, 0.5);
    addSavedPrices(501, 0.25);
    const QString before = TTestDataFolder::dumpDatabase();
    const QStringList otherDocument = savedPricesOf(501);
    // Behave as if the sheet were opened from the document editor for the chosen document.
    gDocumentEditorOpen = true;
    gInvHeader.intInvNumber = document;

    TfrmPricePainter w;
    w.show();
    QCOMPARE(priceList(&w)->topLevelItemCount(), 22);
    // Row 2 is item 3: document 500 shows its saved 3 + 0.5 and 0.5, document 502 the general
    // prices.
    QCOMPARE(row(&w, 2),
             hasSavedPrices
                 ? QStringList({"Interior Trim Painting - per LNFT", "$3.50", "$0.50", "3.5", "0.5", "3"})
                 : QStringList({"Interior Trim Painting - per LNFT", "$0.95", "$0.24", "0.95", "0.24", "3"}));
    // Both print actions are disabled for a document's prices.
    QVERIFY(!button(&w, "actPrint")->isEnabled());
    QVERIFY(!control<QAction>(&w, "actPrintPreview")->isEnabled());

    clickItem(&w, 3);
    retype(laborField(&w), QStringLiteral("9.75"));
    click(&w, "actSave");

    // Saving from a document marks it as changed in both cases.
    QVERIFY(gChangesMade);
    QCOMPARE(mProgress, QStringList{"Saving Price Information..."});
    QCOMPARE(savedPricesOf(501), otherDocument);
    // Only the dump line of item 3 of document 500 is expected to change; for document 502 the
    // snapshot must match whole, so its save writes no row at all.
    QString expected = before;
    if (hasSavedPrices) {
        QCOMPARE(savedPricesOf(500).at(2), QStringLiteral("3:9.75/0.5"));
        expected.replace(QStringLiteral("\n3,500,3.5,0.5\n"), QStringLiteral("\n3,500,9.75,0.5\n"));
        QCOMPARE(row(&w, 2).mid(1, 2), QStringList({"$9.75", "$0.50"}));
    }
    QCOMPARE(TTestDataFolder::dumpDatabase(), expected); // tblPrices untouched in either case
    QVERIFY(browsing(&w));
    QVERIFY(!button(&w, "actPrint")->isEnabled());
}

void TestPriceSheet::cancelWithoutChangesReturnsToTheList() {
    // The questions of Cancel and Close are those of every list window (tst_window_kit).
    TTestDataFolder folder;
    TfrmPricePainter w;
    w.show();
    clickItem(&w, 2);
    click(&w, "actCancel");
    // Nothing was changed, so Cancel returns without asking anything.
    QVERIFY(MessageBoxSeam::shown().isEmpty());
    QVERIFY(browsing(&w));
    // Focus goes back to the list, ready to pick another item.
    QCOMPARE(w.focusWidget(), priceList(&w));
}

void TestPriceSheet::rowsFollowTheItemNumbersWhateverTheTableOrder() {
    TTestDataFolder folder;
    // The rows stored from the last item to the first, and a document's own prices for item 1.
    TTestDataFolder::exec(QStringLiteral("CREATE TABLE tmpPrices AS SELECT * FROM tblPrices"));
    TTestDataFolder::exec(QStringLiteral("DELETE FROM tblPrices"));
    TTestDataFolder::exec(
        QStringLiteral("INSERT INTO tblPrices SELECT * FROM tmpPrices ORDER BY intPrcItemNumID DESC"));
    TTestDataFolder::exec(QStringLiteral("DROP TABLE tmpPrices"));
    addSavedPrices(600, 100);
    // The general list still holds the 22 shown items, from item 1 to item 22.
    const QList<TrecPriceItem> general = fQueryPriceList(false, 0);
    QCOMPARE(general.size(), qsizetype(22));
    QCOMPARE(general.first().intPrcItemNumID, 1);
    QCOMPARE(general.first().strPrcItemName, QStringLiteral("Interior Painting - per SQFT"));
    QCOMPARE(general.last().intPrcItemNumID, 22);
    const QList<TrecPriceItem> saved = fQueryPriceList(true, 600);
    QCOMPARE(saved.first().strPrcItemName, QStringLiteral("Interior Painting - per SQFT"));
    QCOMPARE(saved.first().dbLbrPrc, 101.0); // item 1 of document 600: 1 + 100
    // at(4) is item 5 of document 600, so 5 + 100.
    QCOMPARE(saved.at(4).dbLbrPrc, 105.0);
}

void TestPriceSheet::printsTheSheetInTheProEditionOnly_data() {
    QTest::addColumn<int>("edition");
    QTest::newRow("Standard prints nothing") << 2;
    QTest::newRow("Pro") << 3;
}

void TestPriceSheet::printsTheSheetInTheProEditionOnly() {
    QFETCH(int, edition);
    pSetEditionForTest(edition);
    TTestDataFolder folder;
    TfrmPricePainter w;
    w.show();
    // Print is clicked in both editions, and either way the current window kind becomes the price
    // sheet.
    click(&w, "actPrint");
    QCOMPARE(gCurrentWindowKind, int(wkPriceSheet));
    // The Standard edition records no printout at all.
    if (edition != 3) {
        QVERIFY(mPrinted.isEmpty());
        return;
    }
    // The preview adds its own caption and a second recorded printout after the one from Print.
    click(&w, "actPrintPreview");
    QCOMPARE(mPreviews, QStringList{"Preview Price Sheet List"});
    QCOMPARE(mPrinted.size(), 2);
    QStringList texts;
    // Every page of the first printout must come from the painter price sheet report.
    for (const TReportPage& page : mPrinted.first().pages) {
        QCOMPARE(page.report, QStringLiteral("ReportPriceSheetPainter"));
        for (const TPagePrimitive& primitive : page.primitives)
            texts << primitive.text;
    }
    QVERIFY(texts.contains(QStringLiteral("Interior Painting - per SQFT")));
    // Item 17's labour price, showing the formatted prices reach the printout.
    QVERIFY(texts.contains(QStringLiteral("$28.35")));
    QVERIFY(texts.contains(QStringLiteral("Exterior Paint Window Frame/Trim - each")));
    // Closets are among items 23 to 27, which the list omits, and the printout omits them too.
    QVERIFY(!texts.contains(QStringLiteral("Paint Closets - each")));
}

void TestPriceSheet::launchedFromMainWindowAndEditor() {
    TTestDataFolder folder;
    TfrmMain main;
    main.show();
    // The guarded pointer turns null once the window is deleted, which is how the test sees it was
    // freed.
    QPointer<QWidget> opened;
    bool shown = false;
    // Registered before the trigger because the trigger blocks in the modal's loop until the sheet
    // closes.
    onNextModal([&](QWidget* w) {
        opened = w;
        shown = true;
        QCOMPARE(w->objectName(), QStringLiteral("TfrmPricePainter"));
        QCOMPARE(gCurrentWindowKind, int(wkPriceSheet));
        QVERIFY(w->isModal());
        click(w, "actClose");
    });
    control<QAction>(&main, "actPriceSheet")->trigger();
    QVERIFY(shown);
    QVERIFY(opened.isNull()); // freed when it closed

    // From the document editor it edits the document's prices and leaves the kind alone.
    gDocumentEditorOpen = true;
    gCurrentWindowKind = wkDocument;
    // Preset to true so the check inside the modal shows that opening the sheet clears it.
    gChangesMade = true;
    onNextModal([&](QWidget* w) {
        QVERIFY(!gChangesMade);
        QVERIFY(!button(w, "actPrint")->isEnabled());
        click(w, "actClose");
    });
    pShowPriceSheet();
    // Opened from the document editor, the sheet leaves the window kind as it was.
    QCOMPARE(gCurrentWindowKind, int(wkDocument));
    QVERIFY(!gChangesMade);
}

PAINTER_TEST_MAIN(TestPriceSheet)

#include "tst_price_sheet.moc"
