#pragma once
// Planner data shared with the main window.

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <array>
#include <utility>

// Days of activities kept for each intRemoveActivity code: 0 keep all, 1 one day, 2 thirty days,
// 3 "1 Year" (360 days). Unknown codes keep everything.
int fPlannerDaysKept(int removeActivityCode);

// Removes the activities that ended on or before today minus the days kept, in one transaction, then
// compacts the file. Returns the number of rows removed; shows "Cleaning Database..." while it works.
// Rows whose end cannot be read are kept; when there were any, EConvertError says so after the rest
// was removed.
int pCleanPlanner(const QDate& today);

// ---------------------------------------------------------------------------------------------
// The planner's calendar and lists

enum TPlannerType { ptDay = 0, ptWeek = 1, ptMonth = 2 };

// Which days of a year (1 to 366) have activities, and which a high-priority one.
struct TrecPlannerYear {
    int year = 0;
    std::array<bool, 367> FDayHasActivity{};
    std::array<bool, 367> FDayHasPriority{};
};
TrecPlannerYear fSearchPlannerActivity(int year);

// One row of tblPlanner: one day of an activity.
struct TrecPlannerRow {
    qint64 intActID = 0;
    qint64 intActMasterID = 0;
    int intActYear = 0;
    int intActDayOfYear = 0;
    QString strActStartDateTime;
    QString strActEndDateTime;
    QString strActivity;
    QString strActPriority;
    QString strActNote;
    QDate day() const; // the day of the year the row stands for
};

// The first and last day the list shows for the selected day: the day itself, its week from Sunday to
// Saturday kept inside the month, or its month.
std::pair<QDate, QDate> fPlannerRange(const QDate& selected, int plannerType);
// The rows of the range's days that have activities, sorted as the list shows them: the day list by
// start date and time, the week and month lists by start date (rows of one date keep their order).
// EConvertError when a start that must be compared does not read.
QList<TrecPlannerRow> fPlannerRows(const QDate& selected, int plannerType, const TrecPlannerYear& marks);

// The month grid: the day numbers by row (from 1, under the heading row) and column (0 Sunday to 6
// Saturday), and the number of rows with the heading.
struct TrecCalendarCell {
    int row = 0;
    int column = 0;
    int day = 0;
};
struct TrecCalendarMonth {
    int rowCount = 2;
    QList<TrecCalendarCell> cells;
};
TrecCalendarMonth fCalendarMonth(const QDate& anyDayOfMonth);

// ---------------------------------------------------------------------------------------------
// The activity being edited, shared by the planner and the activity dialog

struct TrecActivityEdit {
    QDateTime gActivityStart;
    QDateTime gActivityEnd;
    QString gActivityText;
    QString gActivityNotes;
    bool gActivityPriority = false;
    QString gActivityMasterID; // empty for a new activity
    // A new activity the program proposes: the dialog opens it ready to save, with its times, and
    // stores it only when the user saves it. The dialog clears the mark when it opens.
    bool gActivityProposed = false;
};
extern TrecActivityEdit gActivityEdit;

// Calendar days between start and end: the activity gets a row for each day from its start, that many
// days on, so it is listed on its last day even when it ends earlier in the day than it began, and
// across a change of the clocks.
int fActivitySpanDays(const QDateTime& start, const QDateTime& end);
// An activity lasts a year at most: it is kept as one row per day, and an end years away would write
// millions of them. The message for an activity that lasts longer; empty when it does not.
QString fActivitySpanProblem(const QDateTime& start, const QDateTime& end);
// Replaces the activity's rows (those of masterId, when given) by one row per day, all in one
// transaction; the master identifier is the key of the first row. Returns it. EPainterError with
// fActivitySpanProblem's message, and nothing changed, for an activity of more than a year.
qint64 pSavePlannerActivity(const TrecActivityEdit& activity);
// Removes every row of the activity; nothing for an empty identifier.
void pDeletePlannerActivity(const QString& masterId);

// ---------------------------------------------------------------------------------------------
// A job proposed for the planner

// Working days are Monday to Friday. The first working day after the day.
QDate fNextWorkingDay(const QDate& day);
// The last day of a span of working days that begins on start (counted as the first); start itself
// for a span of one day or less.
QDate fLastWorkingDay(const QDate& start, int workingDays);
// The activity for a saved work order: from eight in the morning of the next working day after today
// to the end of the crew's day on the last of its crew-days, named after the document and customer,
// its hours and crew-days in the notes.
TrecActivityEdit fProposedJobActivity(const QString& document, const QString& customer, qint64 hours,
                                      int crewDays, int hoursADay, const QDate& today);
