// The planner and its activity dialog, driven as a user would: the month grid against the calendar,
// the day, week and month lists with their boundaries, the colours, activities over several days, the
// date rule, deleting, a save that fails, and printing the list.
#include "TestSupport.h"
#include "tst_print_support.h"
#include "unitAppPreferences.h"
#include "unitClock.h"
#include "unitCompanyData.h"
#include "unitDataEncoding.h"
#include "unitErrors.h"
#include "unitPlanner.h"
#include "unitShowMessageBox.h"
#include "unitVariables.h"
#include "unitfrmActivityEdit.h"
#include "unitfrmPlanner.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimeZone>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <functional>
#include <memory>

Q_DECLARE_METATYPE(QDate)

namespace {
using TPlanner = std::unique_ptr<TfrmPlanner>;

// Fixes the clock at 10:00 on the given day before the window opens, so the planner starts on that
// day; cleanup clears the fixed time.
TPlanner openPlanner(const QDate& today) {
    pSetNowForTest(QDateTime(today, QTime(10, 0)));
    return fShowWindow<TfrmPlanner>();
}

QTableWidget* grid(const QWidget* w) {
    return control<QTableWidget>(w, "sgCalenderDay");
}

QTreeWidget* activities(const QWidget* w) {
    return control<QTreeWidget>(w, "lvActivityEdit");
}

// The column of the list a user reads: 2 the date, 5 the activity.
QStringList listed(const QWidget* w, int column) {
    QStringList out;
    for (int row = 0; row < activities(w)->topLevelItemCount(); ++row)
        out << activities(w)->topLevelItem(row)->text(column);
    return out;
}

// The grid cell showing that day of the shown month.
QTableWidgetItem* dayCell(const QWidget* w, int day) {
    // Starts at row 1 because row 0 holds the weekday headings. Matching on the day's number skips
    // the blank cells before the 1st and after the last day. nullptr means that number is not in
    // the grid.
    QTableWidget* g = grid(w);
    for (int row = 1; row < g->rowCount(); ++row)
        for (int column = 0; column < 7; ++column)
            if (g->item(row, column) && g->item(row, column)->text() == QString::number(day))
                return g->item(row, column);
    return nullptr;
}

// The click goes to the viewport at the cell's centre, where an item view takes its mouse events.
// A missing day fails the test with the day named and returns before clicking.
void clickDay(const QWidget* w, int day) {
    QTableWidgetItem* cell = dayCell(w, day);
    QVERIFY2(cell, qPrintable(QStringLiteral("day %1 is not in the grid").arg(day)));
    QTest::mouseClick(grid(w)->viewport(), Qt::LeftButton, {}, grid(w)->visualItemRect(cell).center());
}

// Home, then one Down per step, so type must be the combo index of the list wanted; the tests pass
// ptDay, ptWeek and ptMonth as that index.
void chooseList(const QWidget* w, int type) {
    auto* types = control<QComboBox>(w, "cmboPlannerType");
    types->setFocus();
    QTest::keyClick(types, Qt::Key_Home);
    for (int i = 0; i < type; ++i)
        QTest::keyClick(types, Qt::Key_Down);
}

QToolButton* activityButton(const QWidget* dialog, const char* name) {
    return control<QToolButton>(dialog, name);
}

// Whether the tool bar shows the button; the tool bar lays out hidden actions when events are handled.
bool shown(const QWidget* dialog, const char* name) {
    QApplication::processEvents();
    return activityButton(dialog, name)->isVisible();
}

// Runs script on the activity dialog once it is up; the script ends it with a command of its own.
void onActivityDialog(std::function<void(TfrmActivityEdit*)> script) {
    QTimer::singleShot(0, [script] {
        auto* dialog = qobject_cast<TfrmActivityEdit*>(QApplication::activeModalWidget());
        QVERIFY2(dialog, "the activity dialog is not open");
        script(dialog);
        if (dialog->isVisible())
            dialog->done(QDialog::Rejected);
    });
}

// Steps the day part of a date picker, as a user does with the arrow keys on it.
void stepDays(QDateTimeEdit* picker, int days) {
    // Each Up or Down on the day section moves the date by one day; a negative count steps back.
    picker->setFocus();
    picker->setCurrentSection(QDateTimeEdit::DaySection);
    for (int i = 0; i < std::abs(days); ++i)
        QTest::keyClick(picker, days > 0 ? Qt::Key_Up : Qt::Key_Down);
}

// Picks a day in the picker's calendar, which sets the date as a whole.
void pickDate(QDateTimeEdit* picker, const QDate& date) {
    picker->setFocus();
    picker->setDate(date);
}

// Builds an activity record for pSavePlannerActivity; priority is off unless asked for.
TrecActivityEdit activity(const QDateTime& start, const QDateTime& end, const QString& text,
                          bool priority = false) {
    TrecActivityEdit a;
    a.gActivityStart = start;
    a.gActivityEnd = end;
    a.gActivityText = text;
    a.gActivityPriority = priority;
    return a;
}

// One "year/day-of-year" per stored row of that activity, in row-id order and joined by spaces.
// For example, September 29, 2020 is 2020/273: 2020 is a leap year and the days before September
// add up to 244.
QString daysStored(const QString& text) {
    return TTestDataFolder::scalar(
        QStringLiteral("SELECT group_concat(intActYear || '/' || intActDayOfYear, ' ') FROM "
                       "(SELECT * FROM tblPlanner WHERE strActivity = '%1' ORDER BY intActID)")
            .arg(text));
}

// Counts the distinct master ids among the activity's rows; 1 means every stored day belongs to
// the same activity.
int mastersStored(const QString& text) {
    return TTestDataFolder::scalar(
               QStringLiteral(
                   "SELECT COUNT(DISTINCT intActMasterID) FROM tblPlanner WHERE strActivity = '%1'")
                   .arg(text))
        .toInt();
}
} // namespace

// Qt Test fixture for the planner window and its activity dialog. init and cleanup run around each
// test, and each _data slot feeds the rows of the test of the same name.
class TestPlanner : public QObject {
    Q_OBJECT
private slots:
    // Output capture is installed once for all tests; init only empties it.
    void initTestCase() { mOutputs.install(); }
    void init() {
        mOutputs.reset();
        mFolder = std::make_unique<TTestDataFolder>();
        pLoadCompanyData();
        // The first-run sample activities lie around the day the database was made.
        TTestDataFolder::exec(QStringLiteral("DELETE FROM tblPlanner"));
        // Every test starts with the planner shown and the day list chosen, unless it changes
        // these itself.
        gAppPreferences[apPlannerShow] = true;
        gDefaultPlanner = ptDay;
    }
    void cleanup() {
        pCheckNoAnswersLeft();
        // Drops the fixed clock so later tests do not inherit it.
        pSetNowForTest({});
        mFolder.reset();
    }

    void monthGridMatchesTheCalendar_data();
    void monthGridMatchesTheCalendar();
    void listShowsItsDaysOnly_data();
    void listShowsItsDaysOnly();
    void dayListInStartOrder();
    void coloursMarkActivitiesAndPriority();
    void activityOverSeveralDaysIsOneRowPerDay();
    void activityIsStoredOnEveryDayItTouches_data();
    void activityIsStoredOnEveryDayItTouches();
    void endBeforeStartIsRefused();
    void activityLastsAYearAtMost_data();
    void activityLastsAYearAtMost();
    void activityDialogRefusesAnEndYearsAway();
    void saveOfferedOnlyWithText();
    void closingAsksAboutChanges_data();
    void closingAsksAboutChanges();
    void deleteRemovesEveryDay_data();
    void deleteRemovesEveryDay();
    void failedSaveKeepsTheActivity();
    void printsTheShownList_data();
    void printsTheShownList();
    void longestActivityPrintsInsideItsBoxes_data();
    void longestActivityPrintsInsideItsBoxes();

private:
    // Catches what the planner prints; printsTheShownList and longestActivityPrintsInsideItsBoxes
    // read mOutputs.printed.
    TWindowOutputs mOutputs;
    std::unique_ptr<TTestDataFolder> mFolder;
};

void TestPlanner::monthGridMatchesTheCalendar_data() {
    QTest::addColumn<QDate>("today");
    QTest::addColumn<int>("rows");      // heading row included
    QTest::addColumn<int>("nextRows");  // of the month after, reached with >>
    QTest::addColumn<QDate>("nextDay"); // the day selected there
    // A 31-day month starting on Saturday needs six week rows.
    QTest::newRow("Aug 2020 starts Saturday") << QDate(2020, 8, 15) << 7 << 6 << QDate(2020, 9, 15);
    // February 2015 begins on a Sunday and has 28 days: exactly four week rows plus the heading.
    QTest::newRow("Feb 2015 four weeks") << QDate(2015, 2, 10) << 5 << 6 << QDate(2015, 3, 10);
    // >> keeps the day number where the next month has it and otherwise takes that month's last
    // day. So January 31 goes to February 29, as May 31 below goes to June 30.
    QTest::newRow("Jan 31 2020 to leap Feb") << QDate(2020, 1, 31) << 6 << 6 << QDate(2020, 2, 29);
    QTest::newRow("Jan 2021 starts Friday") << QDate(2021, 1, 5) << 7 << 6 << QDate(2021, 2, 5);
    // December 2026 needs five week rows; January 2027 starts on a Friday and needs six, reached
    // across the year.
    QTest::newRow("Dec 2026 into next year") << QDate(2026, 12, 13) << 6 << 7 << QDate(2027, 1, 13);
    QTest::newRow("May 2021 starts Saturday") << QDate(2021, 5, 31) << 7 << 6 << QDate(2021, 6, 30);
}

void TestPlanner::monthGridMatchesTheCalendar() {
    QFETCH(QDate, today);
    TPlanner w = openPlanner(today);
    // Walks each day of the month. A new week row starts at every Sunday after the 1st, and Qt's
    // day of week 1 to 7 (Monday to Sunday) modulo 7 gives column 0 for Sunday up to 6 for
    // Saturday. For August 2020 the 1st lands in row 1, column 6; the 2nd in row 2, column 0; and
    // the 30th opens row 6, the last of 7 rows.
    const auto checkMonth = [&w](const QDate& selected, int rows) {
        QTableWidget* g = grid(w.get());
        QCOMPARE(g->rowCount(), rows);
        QCOMPARE(g->item(0, 0)->text(), QStringLiteral("Sun"));
        QCOMPARE(g->item(0, 6)->text(), QStringLiteral("Sat"));
        const QDate first(selected.year(), selected.month(), 1);
        int week = 1;
        for (QDate day = first; day.month() == first.month(); day = day.addDays(1)) {
            if (day.dayOfWeek() == 7 && day.day() > 1)
                ++week;
            QCOMPARE(g->item(week, day.dayOfWeek() % 7)->text(), QString::number(day.day()));
        }
        QCOMPARE(week, rows - 1);
        // Counting the filled cells catches a number written outside the month's days, which the
        // walk above would not see.
        int filled = 0;
        for (int row = 1; row < g->rowCount(); ++row)
            for (int column = 0; column < 7; ++column)
                filled += g->item(row, column)->text().isEmpty() ? 0 : 1;
        QCOMPARE(filled, first.daysInMonth());
        // The selected day is the current cell, the label shows it as a long date in the locale,
        // and fCurrentDate agrees.
        QCOMPARE(g->currentItem()->text(), QString::number(selected.day()));
        QCOMPARE(control<QLabel>(w.get(), "lblDayMnthYear")->text(),
                 QLocale().toString(selected, QStringLiteral("dddd, MMMM d, yyyy")));
        QCOMPARE(w->fCurrentDate(), selected);
    };
    checkMonth(today, FETCH(int, rows));
    QTest::mouseClick(control<QPushButton>(w.get(), "btnActivityNext"), Qt::LeftButton);
    checkMonth(FETCH(QDate, nextDay), FETCH(int, nextRows));
    // One step back from the next month returns to today's month.
    QTest::mouseClick(control<QPushButton>(w.get(), "btnActivityBack"), Qt::LeftButton);
    QCOMPARE(w->fCurrentDate().month(), today.month());
    // Today's button brings the month of today back whatever is shown.
    QTest::mouseClick(control<QPushButton>(w.get(), "btnActivityBack"), Qt::LeftButton);
    QTest::mouseClick(control<QToolButton>(w.get(), "lblTodayDateDay"), Qt::LeftButton);
    checkMonth(today, FETCH(int, rows));
    // The Today button's text uses the same date format as fDateToDb.
    QCOMPARE(control<QToolButton>(w.get(), "lblTodayDateDay")->text(),
             QStringLiteral("Today: ") + fDateToDb(today));
}

void TestPlanner::listShowsItsDaysOnly_data() {
    QTest::addColumn<QDate>("selected");
    QTest::addColumn<int>("type");
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    // September 2020 starts on a Tuesday and ends on a Wednesday; the week stays inside the month.
    QTest::newRow("day") << QDate(2020, 9, 2) << int(ptDay) << QDate(2020, 9, 2) << QDate(2020, 9, 2);
    // September 2 falls in the week of August 30 to September 5, and the list stops at the month's
    // first day.
    QTest::newRow("week clipped at the start")
        << QDate(2020, 9, 2) << int(ptWeek) << QDate(2020, 9, 1) << QDate(2020, 9, 5);
    QTest::newRow("week Sunday to Saturday")
        << QDate(2020, 9, 6) << int(ptWeek) << QDate(2020, 9, 6) << QDate(2020, 9, 12);
    // Selecting the Saturday still gives the week that starts on the Sunday before.
    QTest::newRow("week from its Saturday")
        << QDate(2020, 9, 19) << int(ptWeek) << QDate(2020, 9, 13) << QDate(2020, 9, 19);
    // The week of September 27 runs to October 3 and is cut at the 30th.
    QTest::newRow("week clipped at the end")
        << QDate(2020, 9, 30) << int(ptWeek) << QDate(2020, 9, 27) << QDate(2020, 9, 30);
    QTest::newRow("month") << QDate(2020, 9, 17) << int(ptMonth) << QDate(2020, 9, 1) << QDate(2020, 9, 30);
}

void TestPlanner::listShowsItsDaysOnly() {
    // One activity on every day from mid August to mid October.
    for (QDate day(2020, 8, 20); day <= QDate(2020, 10, 10); day = day.addDays(1))
        pSavePlannerActivity(activity(QDateTime(day, QTime(9, 0)), QDateTime(day, QTime(11, 0)),
                                      QStringLiteral("Job ") + fDateToDb(day)));
    QFETCH(QDate, selected);
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    // Opens on September 1 and then clicks the selected day, so the list must follow the click,
    // not the opening day.
    TPlanner w = openPlanner(QDate(2020, 9, 1));
    chooseList(w.get(), FETCH(int, type));
    clickDay(w.get(), selected.day());
    QStringList expected;
    for (QDate day = from; day <= to; day = day.addDays(1))
        expected << QStringLiteral("Job ") + fDateToDb(day);
    // Each name carries its date, so this checks exactly which days were listed and in what order,
    // and that nothing from August or October leaks in.
    QCOMPARE(listed(w.get(), 5), expected);
    QCOMPARE(listed(w.get(), 2).value(0), fDateToDb(from));
    // The range function agrees with what the list showed.
    QCOMPARE(fPlannerRange(selected, FETCH(int, type)), std::make_pair(from, to));
    // The day list shows no date column; the week and month lists do.
    QCOMPARE(activities(w.get())->isColumnHidden(2), FETCH(int, type) == ptDay);
    QVERIFY(!activities(w.get())->isColumnHidden(5));
    // Columns 0 and 11 are hidden in every list.
    QVERIFY(activities(w.get())->isColumnHidden(0) && activities(w.get())->isColumnHidden(11));
}

// The three activities are saved in an order other than their starts; the list must sort by start
// time.
void TestPlanner::dayListInStartOrder() {
    const QDate day(2021, 3, 9);
    pSavePlannerActivity(
        activity(QDateTime(day, QTime(14, 0)), QDateTime(day, QTime(15, 0)), QStringLiteral("Afternoon")));
    pSavePlannerActivity(
        activity(QDateTime(day, QTime(8, 30)), QDateTime(day, QTime(9, 0)), QStringLiteral("Morning")));
    pSavePlannerActivity(activity(QDateTime(day.addDays(-1), QTime(7, 0)), QDateTime(day, QTime(10, 0)),
                                  QStringLiteral("Two days")));
    // Two days started at 7:00 the day before, so it comes first even though it ends on this day.
    TPlanner w = openPlanner(day);
    QCOMPARE(listed(w.get(), 5), (QStringList{QStringLiteral("Two days"), QStringLiteral("Morning"),
                                              QStringLiteral("Afternoon")}));
    // Column 3 is the start: Morning's, in the second row.
    QCOMPARE(listed(w.get(), 3).value(1), QStringLiteral("3/9/2021 8:30 AM"));
    // Column 4 is the end; Two days shows its end on this day, 10:00 AM.
    QCOMPARE(listed(w.get(), 4).value(0), QStringLiteral("3/9/2021 10:00 AM"));
}

// The colours are set before the window opens, which paints the grid with them.
void TestPlanner::coloursMarkActivitiesAndPriority() {
    gActivityColor = fRGB(10, 200, 10);
    gPriorityColor = fRGB(220, 20, 20);
    gWeekendColor = fRGB(200, 200, 240);
    gPlannerHeadingColor = fRGB(90, 90, 90);
    pSavePlannerActivity(activity(QDateTime(QDate(2021, 6, 8), QTime(8, 0)),
                                  QDateTime(QDate(2021, 6, 8), QTime(9, 0)), QStringLiteral("Plain")));
    pSavePlannerActivity(activity(QDateTime(QDate(2021, 6, 9), QTime(8, 0)),
                                  QDateTime(QDate(2021, 6, 9), QTime(9, 0)), QStringLiteral("Urgent"), true));
    // Another year's day of the same number is not marked in this one.
    pSavePlannerActivity(activity(QDateTime(QDate(2020, 6, 10), QTime(8, 0)),
                                  QDateTime(QDate(2020, 6, 10), QTime(9, 0)), QStringLiteral("Last year")));
    // Opens on June 1, 2021; June 6 is a Sunday and June 12 a Saturday.
    TPlanner w = openPlanner(QDate(2021, 6, 1));
    const auto fill = [&w](int day) { return dayCell(w.get(), day)->background().color(); };
    QCOMPARE(fill(8), QColor(10, 200, 10));
    QCOMPARE(fill(9), QColor(220, 20, 20));
    QCOMPARE(fill(6), QColor(200, 200, 240));  // a Sunday
    QCOMPARE(fill(12), QColor(200, 200, 240)); // a Saturday
    // A weekday without activities keeps the grid's base colour.
    QCOMPARE(fill(7), grid(w.get())->palette().color(QPalette::Base));
    // June 10, 2020 is day 162 of that leap year, and day 162 of 2021 is June 11. June 11 must
    // stay unmarked, so a mark matches the year too.
    QCOMPARE(fill(11), fill(7)); // the day of the year of last year's activity
    // Row 0, column 3 is the Wednesday heading.
    QCOMPARE(grid(w.get())->item(0, 3)->background().color(), QColor(90, 90, 90));
    // The priority day also says so through its accessible text, not only by colour.
    QVERIFY(dayCell(w.get(), 9)
                ->data(Qt::AccessibleTextRole)
                .toString()
                .endsWith(QStringLiteral("high priority activity")));
}

// The month list is chosen and the 29th clicked before New, so the dialog opens on that day at
// 8:00.
void TestPlanner::activityOverSeveralDaysIsOneRowPerDay() {
    TPlanner w = openPlanner(QDate(2020, 9, 1));
    chooseList(w.get(), ptMonth);
    clickDay(w.get(), 29);
    // Queued before the trigger below, which opens the dialog modally.
    onActivityDialog([](TfrmActivityEdit* d) {
        // A new activity has nothing to delete.
        QVERIFY(!shown(d, "tlbtnDelete"));
        QCOMPARE(control<QDateTimeEdit>(d, "dtPickerPlannerStartDateTime")->dateTime(),
                 QDateTime(QDate(2020, 9, 29), QTime(8, 0)));
        typeText(control<QLineEdit>(d, "txtPlannerActivity"), QStringLiteral("Paint the Hill house"));
        // Three days, across the end of the month, ending at five.
        pickDate(control<QDateTimeEdit>(d, "dtPickerPlannerEndDateTime"), QDate(2020, 10, 1));
        auto* endTime = control<QTimeEdit>(d, "dtPickerPlannerEndTime");
        endTime->setFocus();
        endTime->setCurrentSection(QDateTimeEdit::HourSection);
        // Nine hours up from the 8:00 default end at 17:00, five in the afternoon.
        for (int i = 0; i < 9; ++i)
            QTest::keyClick(endTime, Qt::Key_Up);
        typeText(control<QPlainTextEdit>(d, "txtActivityNotes"), QStringLiteral("Bring the ladder"));
        pGrabForLooking(d, QStringLiteral("activity-edit"));
        QTest::mouseClick(activityButton(d, "tlbtnSave"), Qt::LeftButton);
        QVERIFY(!d->isVisible());
    });
    control<QAction>(w.get(), "actNewActivity")->trigger();
    // September 29 to October 1, 2020 are days 273 to 275, one row per calendar day.
    QCOMPARE(daysStored(QStringLiteral("Paint the Hill house")),
             QStringLiteral("2020/273 2020/274 2020/275"));
    QCOMPARE(mastersStored(QStringLiteral("Paint the Hill house")), 1);
    // The rows' master id is the id of the first row written.
    QCOMPARE(
        TTestDataFolder::scalar(QStringLiteral("SELECT MIN(intActID) = MIN(intActMasterID) FROM tblPlanner")),
        QStringLiteral("1"));
    // Each day row keeps the activity's full end, not the end of its own day.
    QCOMPARE(TTestDataFolder::scalar(QStringLiteral("SELECT DISTINCT strActEndDateTime FROM tblPlanner")),
             QStringLiteral("10/1/2020 5:00:00 PM"));
    // The grid marks both September days; the month list shows them.
    QVERIFY(dayCell(w.get(), 29)->data(Qt::UserRole).toInt() == 1 &&
            dayCell(w.get(), 30)->data(Qt::UserRole).toInt() == 1);
    // October 1 is outside September, so the month list shows only the two September rows.
    QCOMPARE(listed(w.get(), 2), (QStringList{QStringLiteral("9/29/2020"), QStringLiteral("9/30/2020")}));
    pGrabForLooking(w.get(), QStringLiteral("planner-month"));

    // Opened again from the list and shortened to its first day: one row is left.
    onActivityDialog([](TfrmActivityEdit* d) {
        QCOMPARE(control<QLineEdit>(d, "txtPlannerActivity")->text(), QStringLiteral("Paint the Hill house"));
        QCOMPARE(control<QPlainTextEdit>(d, "txtActivityNotes")->toPlainText(),
                 QStringLiteral("Bring the ladder"));
        QVERIFY(shown(d, "tlbtnDelete"));
        QVERIFY(!shown(d, "tlbtnSave"));
        pickDate(control<QDateTimeEdit>(d, "dtPickerPlannerEndDateTime"), QDate(2020, 9, 29));
        QVERIFY(shown(d, "tlbtnSave"));
        QTest::mouseClick(activityButton(d, "tlbtnSave"), Qt::LeftButton);
    });
    // Clicking a list row opens the dialog for that row's activity.
    QTreeWidget* list = activities(w.get());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->topLevelItem(1)).center());
    // Only day 273 remains, and the 30th is no longer marked.
    QCOMPARE(daysStored(QStringLiteral("Paint the Hill house")), QStringLiteral("2020/273"));
    QCOMPARE(listed(w.get(), 2), QStringList{QStringLiteral("9/29/2020")});
    QCOMPARE(dayCell(w.get(), 30)->data(Qt::UserRole).toInt(), 0);
}

// Opened on September 10, 2020, so a new activity starts and ends on that day.
void TestPlanner::endBeforeStartIsRefused() {
    TPlanner w = openPlanner(QDate(2020, 9, 10));
    onActivityDialog([](TfrmActivityEdit* d) {
        typeText(control<QLineEdit>(d, "txtPlannerActivity"), QStringLiteral("Estimate"));
        auto* end = control<QDateTimeEdit>(d, "dtPickerPlannerEndDateTime");
        // One day back puts the end before the start. This is refused with the start date named,
        // and the end goes back.
        stepDays(end, -1);
        QCOMPARE(MessageBoxSeam::lastShown(),
                 QStringLiteral("Information: Date must be equal to or later than: 9/10/2020"));
        QCOMPARE(end->date(), QDate(2020, 9, 10));
        // A later start takes the end with it, without a message.
        MessageBoxSeam::clear();
        // Three days on moves the start to the 13th, and the end follows it.
        stepDays(control<QDateTimeEdit>(d, "dtPickerPlannerStartDateTime"), 3);
        QCOMPARE(end->date(), QDate(2020, 9, 13));
        QVERIFY(MessageBoxSeam::shown().isEmpty());
        QTest::mouseClick(activityButton(d, "tlbtnSave"), Qt::LeftButton);
    });
    control<QAction>(w.get(), "actNewActivity")->trigger();
    // September 13, 2020 is day 244 + 13 = 257, with both start and end on it.
    QCOMPARE(daysStored(QStringLiteral("Estimate")), QStringLiteral("2020/257"));
}

void TestPlanner::activityLastsAYearAtMost_data() {
    QTest::addColumn<QDateTime>("end");
    QTest::addColumn<int>("rows"); // 0: refused
    // March 1, 2020 to March 1, 2021 gives one row per date, 366 counting both ends.
    QTest::newRow("a year to the day") << QDateTime(QDate(2021, 3, 1), QTime(17, 0)) << 366;
    // Refused although it ends only a day past the latest allowed date.
    QTest::newRow("a year and a day") << QDateTime(QDate(2021, 3, 2), QTime(8, 0)) << 0;
    // The far end of the picker's range.
    QTest::newRow("to the last day the picker offers") << QDateTime(QDate(9999, 12, 31), QTime(8, 0)) << 0;
}

// For too long an activity, pSavePlannerActivity throws EPainterError with a message naming the
// latest allowed end, a year after the start. The row count afterwards proves a refused activity
// leaves no rows behind.
void TestPlanner::activityLastsAYearAtMost() {
    const QDateTime start(QDate(2020, 3, 1), QTime(8, 0));
    const TrecActivityEdit job = activity(start, FETCH(QDateTime, end), QStringLiteral("Job"));
    if (FETCH(int, rows) > 0) {
        pSavePlannerActivity(job);
    } else {
        try {
            pSavePlannerActivity(job);
            QFAIL("an activity of more than a year was stored");
        } catch (const EPainterError& error) {
            QCOMPARE(error.message(), QStringLiteral("An activity can last one year at most. Choose an end "
                                                     "date no later than 3/1/2021."));
        }
    }
    QCOMPARE(TTestDataFolder::scalar(QStringLiteral("SELECT COUNT(*) FROM tblPlanner")),
             QString::number(FETCH(int, rows)));
}

// The dialog shows the same rule as an information message, dated a year from the September 10,
// 2020 start. It stays open with Save offered.
void TestPlanner::activityDialogRefusesAnEndYearsAway() {
    TPlanner w = openPlanner(QDate(2020, 9, 10));
    onActivityDialog([](TfrmActivityEdit* d) {
        typeText(control<QLineEdit>(d, "txtPlannerActivity"), QStringLiteral("Repaint"));
        pickDate(control<QDateTimeEdit>(d, "dtPickerPlannerEndDateTime"), QDate(9999, 12, 31));
        MessageBoxSeam::clear();
        QTest::mouseClick(activityButton(d, "tlbtnSave"), Qt::LeftButton);
        QCOMPARE(MessageBoxSeam::shown(),
                 QStringList{QStringLiteral("Information: An activity can last one year at most. Choose an "
                                            "end date no later than 9/10/2021.")});
        QVERIFY(d->isVisible()); // to choose another end
        QVERIFY(shown(d, "tlbtnSave"));
        // No answers the save-on-close question, asked because text was typed, so closing stores
        // nothing.
        MessageBoxSeam::queueAnswer(QMessageBox::No);
        d->close();
    });
    control<QAction>(w.get(), "actNewActivity")->trigger();
    QCOMPARE(TTestDataFolder::scalar(QStringLiteral("SELECT COUNT(*) FROM tblPlanner")), QStringLiteral("0"));
}

// Save appears only while the activity has text.
void TestPlanner::saveOfferedOnlyWithText() {
    TPlanner w = openPlanner(QDate(2020, 9, 10));
    onActivityDialog([](TfrmActivityEdit* d) {
        auto* text = control<QLineEdit>(d, "txtPlannerActivity");
        QVERIFY(!shown(d, "tlbtnSave"));
        typeText(text, QStringLiteral("X"));
        QVERIFY(shown(d, "tlbtnSave"));
        QTest::keyClick(text, Qt::Key_Backspace);
        QVERIFY(!shown(d, "tlbtnSave"));
        QVERIFY(!d->actSave->isEnabled()); // the shortcut does nothing either
        // Nothing to save: closing asks nothing.
        d->close();
        QVERIFY(!d->isVisible());
    });
    control<QAction>(w.get(), "actNewActivity")->trigger();
    QCOMPARE(TTestDataFolder::scalar(QStringLiteral("SELECT COUNT(*) FROM tblPlanner")), QStringLiteral("0"));
    // No message appeared in the whole run.
    QVERIFY(MessageBoxSeam::shown().isEmpty());
}

void TestPlanner::closingAsksAboutChanges_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<bool>("stillOpen");
    QTest::newRow("Yes saves") << int(QMessageBox::Yes) << true << false;
    QTest::newRow("No leaves it") << int(QMessageBox::No) << false << false;
    QTest::newRow("Cancel stays") << int(QMessageBox::Cancel) << false << true;
}

// Escape asks the question. Yes saves and closes, No closes unsaved, and Cancel keeps the dialog
// open, which the helper then rejects.
void TestPlanner::closingAsksAboutChanges() {
    TPlanner w = openPlanner(QDate(2020, 9, 10));
    const bool stillOpen = FETCH(bool, stillOpen);
    const int answer = FETCH(int, answer);
    // The fetched values are copied into the lambda because it runs later, from the timer.
    onActivityDialog([answer, stillOpen](TfrmActivityEdit* d) {
        typeText(control<QLineEdit>(d, "txtPlannerActivity"), QStringLiteral("Call back"));
        MessageBoxSeam::queueAnswer(TMessageResult(answer));
        QTest::keyClick(d, Qt::Key_Escape);
        QCOMPARE(MessageBoxSeam::lastShown(), QStringLiteral("Question: Save changes before closing?"));
        QCOMPARE(d->isVisible(), stillOpen);
    });
    control<QAction>(w.get(), "actNewActivity")->trigger();
    QCOMPARE(TTestDataFolder::scalar(QStringLiteral("SELECT COUNT(*) FROM tblPlanner")),
             FETCH(bool, stored) ? QStringLiteral("1") : QStringLiteral("0"));
}

void TestPlanner::activityIsStoredOnEveryDayItTouches_data() {
    QTest::addColumn<QDateTime>("start");
    QTest::addColumn<QDateTime>("end");
    QTest::addColumn<QString>("days");
    // Days are counted by date, not in 24-hour spans: 39 hours from 17:00 on the 29th and 57 hours
    // from 8:00 both touch the same three dates.
    QTest::newRow("ends earlier in the day than it began")
        << QDateTime(QDate(2020, 9, 29), QTime(17, 0)) << QDateTime(QDate(2020, 10, 1), QTime(8, 0))
        << "2020/273 2020/274 2020/275";
    QTest::newRow("ends later in the day than it began")
        << QDateTime(QDate(2020, 9, 29), QTime(8, 0)) << QDateTime(QDate(2020, 10, 1), QTime(17, 0))
        << "2020/273 2020/274 2020/275";
    // Crosses the year: December 31 is day 366 of leap-year 2020, followed by day 1 of 2021.
    QTest::newRow("overnight") << QDateTime(QDate(2020, 12, 31), QTime(22, 0))
                               << QDateTime(QDate(2021, 1, 1), QTime(2, 0)) << "2020/366 2021/1";
    QTest::newRow("within the day") << QDateTime(QDate(2020, 9, 29), QTime(8, 0))
                                    << QDateTime(QDate(2020, 9, 29), QTime(17, 0)) << "2020/273";
    // A day of 23 hours, where the clocks go forward.
    const QTimeZone eastern("America/New_York");
    // Added only when the system knows that time zone; March 13 and 14, 2021 are days 72 and 73.
    if (eastern.isValid())
        QTest::newRow("across the change of the clocks")
            << QDateTime(QDate(2021, 3, 13), QTime(8, 0), eastern)
            << QDateTime(QDate(2021, 3, 14), QTime(8, 0), eastern) << "2021/72 2021/73";
}

void TestPlanner::activityIsStoredOnEveryDayItTouches() {
    QFETCH(QDateTime, start);
    QFETCH(QDateTime, end);
    pSavePlannerActivity(activity(start, end, QStringLiteral("Job")));
    // QTEST compares the result with the row's "days" column.
    QTEST(daysStored(QStringLiteral("Job")), "days");
}

void TestPlanner::deleteRemovesEveryDay_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("days"); // of the three-day activity once the dialog has closed
    // September 3 to 5, 2020 are days 247 to 249.
    QTest::newRow("No keeps it") << int(QMessageBox::No) << "2020/247 2020/248 2020/249";
    QTest::newRow("Cancel keeps it") << int(QMessageBox::Cancel) << "2020/247 2020/248 2020/249";
    // An empty list means no row of the activity remains.
    QTest::newRow("Yes deletes every day") << int(QMessageBox::Yes) << "";
}

// Other, on the 4th, survives every answer and keeps the 4th marked; the 3rd is unmarked only once
// every day of Three days is gone.
void TestPlanner::deleteRemovesEveryDay() {
    pSavePlannerActivity(activity(QDateTime(QDate(2020, 9, 3), QTime(8, 0)),
                                  QDateTime(QDate(2020, 9, 5), QTime(8, 0)), QStringLiteral("Three days")));
    pSavePlannerActivity(activity(QDateTime(QDate(2020, 9, 4), QTime(8, 0)),
                                  QDateTime(QDate(2020, 9, 4), QTime(9, 0)), QStringLiteral("Other")));
    TPlanner w = openPlanner(QDate(2020, 9, 4));
    const int answer = FETCH(int, answer);
    bool closed = false;
    onActivityDialog([answer, &closed](TfrmActivityEdit* d) {
        MessageBoxSeam::queueAnswer(TMessageResult(answer));
        QTest::mouseClick(activityButton(d, "tlbtnDelete"), Qt::LeftButton);
        QCOMPARE(MessageBoxSeam::lastShown(),
                 QStringLiteral("Question: Delete this Activity from your list?"));
        closed = !d->isVisible(); // whatever the answer
    });
    // Row 0 of the September 4 day list is Three days, which began a day earlier.
    QTreeWidget* list = activities(w.get());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->topLevelItem(0)).center());
    QVERIFY(closed);
    QCOMPARE(daysStored(QStringLiteral("Three days")), FETCH(QString, days));
    QCOMPARE(daysStored(QStringLiteral("Other")), QStringLiteral("2020/248"));
    QCOMPARE(dayCell(w.get(), 3)->data(Qt::UserRole).toInt(), answer == QMessageBox::Yes ? 0 : 1);
    QCOMPARE(dayCell(w.get(), 4)->data(Qt::UserRole).toInt(), 1);
}

// Two days is stored on September 3 and 4, days 247 and 248.
void TestPlanner::failedSaveKeepsTheActivity() {
    pSavePlannerActivity(activity(QDateTime(QDate(2020, 9, 3), QTime(8, 0)),
                                  QDateTime(QDate(2020, 9, 4), QTime(8, 0)), QStringLiteral("Two days")));
    // The third day cannot be written: the whole change goes back.
    TTestDataFolder::exec(
        QStringLiteral("CREATE TRIGGER failThird BEFORE INSERT ON tblPlanner WHEN "
                       "NEW.intActDayOfYear = 249 BEGIN SELECT RAISE(ABORT, 'disk I/O error'); END"));
    TPlanner w = openPlanner(QDate(2020, 9, 3));
    onActivityDialog([](TfrmActivityEdit* d) {
        // Stepping the end one day on, to September 5, adds day 249, which the trigger refuses.
        stepDays(control<QDateTimeEdit>(d, "dtPickerPlannerEndDateTime"), 1);
        QTest::mouseClick(activityButton(d, "tlbtnSave"), Qt::LeftButton);
        // The error is shown with the database's own text.
        QVERIFY(MessageBoxSeam::lastShown().startsWith(QStringLiteral("Error: ")));
        QVERIFY(MessageBoxSeam::lastShown().contains(QStringLiteral("disk I/O error")));
        QVERIFY(d->isVisible()); // still there to try again or leave
        MessageBoxSeam::queueAnswer(QMessageBox::No);
        d->close();
    });
    QTreeWidget* list = activities(w.get());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->topLevelItem(0)).center());
    // The days and the master are unchanged: the earlier rows were neither lost nor duplicated.
    QCOMPARE(daysStored(QStringLiteral("Two days")), QStringLiteral("2020/247 2020/248"));
    QCOMPARE(mastersStored(QStringLiteral("Two days")), 1);
}

// Print is enabled only with the preference on and something listed.
void TestPlanner::printsTheShownList_data() {
    QTest::addColumn<bool>("preference");
    QTest::addColumn<bool>("withRows");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("preference on, activities") << true << true << true;
    QTest::newRow("preference off") << false << true << false;
    QTest::newRow("nothing listed") << true << false << false;
}

void TestPlanner::printsTheShownList() {
    if (FETCH(bool, withRows)) {
        pSavePlannerActivity(activity(QDateTime(QDate(2020, 9, 8), QTime(8, 0)),
                                      QDateTime(QDate(2020, 9, 8), QTime(12, 0)),
                                      QStringLiteral("Prime the porch")));
        pSavePlannerActivity(activity(QDateTime(QDate(2020, 9, 9), QTime(8, 0)),
                                      QDateTime(QDate(2020, 9, 9), QTime(12, 0)),
                                      QStringLiteral("Second coat")));
    }
    // Set before the window opens.
    gAppPreferences[apPlannerShow] = FETCH(bool, preference);
    // September 8, 2020 is a Tuesday; its week list runs from Sunday, September 6 to Saturday,
    // September 12, as the printed dates show.
    TPlanner w = openPlanner(QDate(2020, 9, 8));
    chooseList(w.get(), ptWeek);
    QCOMPARE(w->actPrint->isEnabled(), FETCH(bool, enabled));
    // With Print disabled there is nothing further to check.
    if (!FETCH(bool, enabled))
        return;
    w->actPrint->trigger();
    QCOMPARE(mOutputs.printed.size(), 1);
    const TReportPage& page = mOutputs.printed.first().pages.first();
    QCOMPARE(page.report, QStringLiteral("ReportPlanner"));
    QCOMPARE(page.fText(QStringLiteral("DataTextPlannerTitle")),
             QStringLiteral("Week Planner List of Activities for:"));
    QCOMPARE(page.fText(QStringLiteral("DataTextPlannerDates")),
             QStringLiteral("Sunday, September 6, 2020 - Saturday, September 12, 2020"));
    QCOMPARE(page.fText(QStringLiteral("DataTextActDateWkMnthHdng")), QStringLiteral("Activity Date"));
    QStringList printed;
    // The activity texts, printed in the order of the week list.
    for (const TPagePrimitive* p : page.fFindAll(QStringLiteral("rvstrActivityWkMnth")))
        printed << p->text;
    QCOMPARE(printed, (QStringList{QStringLiteral("Prime the porch"), QStringLiteral("Second coat")}));
}

void TestPlanner::longestActivityPrintsInsideItsBoxes_data() {
    QTest::addColumn<int>("type");
    QTest::newRow("day list") << int(ptDay);
    QTest::newRow("month list") << int(ptMonth);
}

void TestPlanner::longestActivityPrintsInsideItsBoxes() {
    // The longest the dialog takes: 35 wide letters of text, 250 characters of notes, typed as a user would.
    TPlanner w = openPlanner(QDate(2027, 12, 28));
    onActivityDialog([](TfrmActivityEdit* d) {
        // 40 characters are typed and 35 kept, cut by the box's limit.
        typeText(control<QLineEdit>(d, "txtPlannerActivity"), QString(40, QLatin1Char('W')));
        QCOMPARE(control<QLineEdit>(d, "txtPlannerActivity")->text().size(), 35);
        // 18 characters repeated 15 times is 270 typed, cut to 250.
        typeText(control<QPlainTextEdit>(d, "txtActivityNotes"),
                 QStringLiteral("Mask the windows. ").repeated(15));
        QCOMPARE(control<QPlainTextEdit>(d, "txtActivityNotes")->toPlainText().size(), 250);
        // Makes it a four-day activity, from December 28 to December 31, 2027.
        pickDate(control<QDateTimeEdit>(d, "dtPickerPlannerEndDateTime"), QDate(2027, 12, 31));
        auto* endTime = control<QTimeEdit>(d, "dtPickerPlannerEndTime");
        endTime->setFocus();
        endTime->setCurrentSection(QDateTimeEdit::HourSection);
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(endTime, Qt::Key_Up); // 12:00 PM, the widest time
        QTest::mouseClick(activityButton(d, "tlbtnSave"), Qt::LeftButton);
    });
    control<QAction>(w.get(), "actNewActivity")->trigger();
    chooseList(w.get(), FETCH(int, type));
    w->actPrint->trigger();
    QCOMPARE(mOutputs.printed.size(), 1);
    pSaveForLooking(mOutputs.printed.first(), QStringLiteral("planner-longest-%1").arg(FETCH(int, type)));
    const TReportPage& page = mOutputs.printed.first().pages.first();
    // Every text stays inside the page's margins and inside its own box (a shrunk or shortened line
    // never runs into the next column).
    QList<const TPagePrimitive*> texts;
    for (const TPagePrimitive& p : page.primitives)
        if (p.kind == TPrimitiveKind::Text && !p.text.isEmpty())
            texts << &p;
    QVERIFY(!texts.isEmpty());
    for (const TPagePrimitive* t : std::as_const(texts)) {
        // 0.25 and 8.25 inches are the bounds checked against each text's box; the width check
        // allows 0.01 inch for rounding.
        QVERIFY2(t->rect.left() >= 0.25 && t->rect.right() <= 8.25,
                 qPrintable(t->name + QLatin1Char(' ') + t->text));
        const double width = fReportTextWidth(t->font, t->text);
        QVERIFY2(width <= t->rect.width() + 0.01,
                 qPrintable(QStringLiteral("%1 \"%2\" is %3 in. wide in a box of %4 in.")
                                .arg(t->name, t->text)
                                .arg(width)
                                .arg(t->rect.width())));
    }
    // The notes print whole, wrapped under their row.
    QStringList lines;
    for (const TPagePrimitive* p : page.fFindAll(QStringLiteral("rvstrActivityNotes")))
        lines << p->text;
    // The stored notes are the typed text cut at 250 characters. simplified drops the trailing
    // space so the text can be compared with the printed lines joined by single spaces.
    const QString stored = QStringLiteral("Mask the windows. ").repeated(15).left(250);
    QVERIFY2(lines.join(QLatin1Char(' ')).startsWith(stored.simplified()),
             qPrintable(lines.join(QLatin1Char('|'))));
}

PAINTER_TEST_MAIN(TestPlanner)
#include "tst_planner.moc"
