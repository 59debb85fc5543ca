/*
 * Keeps the company's planner activities in tblPlanner as one row per calendar day an activity
 * covers; all rows of one activity share a master id equal to the first row's key.
 * pSavePlannerActivity replaces an activity's rows in one transaction, and pCleanPlanner drops
 * rows that ended before a cut-off set in the settings. For display, fSearchPlannerActivity marks
 * the days of a year that have rows. fPlannerRows then reads only the marked days of the selected
 * range, so it needs the marks for the selected year.
 */
#include "unitPlanner.h"

#include "unitSQLite.h"
#include "unitShowfrmSaving.h"
#include <QLocale>

#include <algorithm>
#include <numeric>

// Codes 1, 2 and 3 keep activities ended within the last 1, 30 or 360 days. Any other code gives
// 0, which pCleanPlanner treats as no cleaning.
int fPlannerDaysKept(int removeActivityCode) {
    switch (removeActivityCode) {
    case 1:
        return 1;
    case 2:
        return 30;
    case 3:
        return 360;
    default:
        return 0;
    }
}

int pCleanPlanner(const QDate& today) {
    TDatabase db = OpenCompanyDatabase();
    int code = 0;
    {
        TStatement q = Prepare(
            db, QStringLiteral(
                    "SELECT intRemoveActivity FROM tblPlannerSettings WHERE intPlannerSettingsID = 1;"));
        q.step();
        code = q.integer(0);
    }
    const int days = fPlannerDaysKept(code);
    if (days == 0)
        return 0;
    TSavingForm progress(QStringLiteral("Cleaning Database..."));
    // The cut-off is midnight that many days back, and a row ending at or before it is removed.
    // With code 2, a row that ended at that midnight goes, and one ending a minute later stays.
    const QDateTime cutOff(today.addDays(-days), QTime(0, 0));
    // What goes is decided first and removed in one transaction: all of it, or nothing. A row whose
    // end no longer reads as a date and time is kept, and reported once when the rest is done.
    QList<qint64> ended;
    int unreadable = 0;
    QString firstUnreadable;
    {
        TStatement q = Prepare(db, QStringLiteral("SELECT intActID,strActEndDateTime FROM tblPlanner;"));
        while (q.step()) {
            try {
                if (cutOff >= fDbToDateTime(q.text(1)))
                    ended << q.integer64(0);
            } catch (const EConvertError& error) {
                if (unreadable++ == 0)
                    firstUnreadable = error.message();
            }
        }
    }
    if (!ended.isEmpty()) {
        TTransaction transaction(db);
        TStatement remove = Prepare(db, QStringLiteral("DELETE FROM tblPlanner WHERE intActID = ?;"));
        for (qint64 key : std::as_const(ended)) {
            remove.reset();
            remove.bind(1, key);
            remove.step();
        }
        transaction.commit();
    }
    // A server gives the space back by itself; a full VACUUM there would run at every desk's close.
    if (!db.isServer())
        Vacuum(db);
    // Thrown after the removal is committed and the file vacuumed, so the cleaning stands even
    // though the caller gets an error.
    if (unreadable > 0)
        throw EConvertError(QStringLiteral("%1 planner activities could not be read and were kept (%2).")
                                .arg(unreadable)
                                .arg(firstUnreadable));
    // Counts day rows, so an activity spanning three days counts as three.
    return int(ended.size());
}

// ---------------------------------------------------------------------------------------------

TrecActivityEdit gActivityEdit;

TrecPlannerYear fSearchPlannerActivity(int year) {
    TrecPlannerYear marks;
    marks.year = year;
    TDatabase db = OpenCompanyDatabase();
    TStatement q = Prepare(
        db, QStringLiteral("SELECT intActDayOfYear,strActPriority FROM tblPlanner WHERE intActYear = ?;"),
        {year});
    while (q.step()) {
        const int day = q.integer(0);
        // Days outside 1 to 366 never index the mark arrays. Any priority text other than "0"
        // marks the day as having priority.
        if (day < 1 || day > 366)
            continue;
        marks.FDayHasActivity[std::size_t(day)] = true;
        if (q.text(1) != QLatin1String("0"))
            marks.FDayHasPriority[std::size_t(day)] = true;
    }
    return marks;
}

QDate TrecPlannerRow::day() const {
    // Example: day 32 of any year is the first of February.
    return QDate(intActYear, 1, 1).addDays(intActDayOfYear - 1);
}

std::pair<QDate, QDate> fPlannerRange(const QDate& selected, int plannerType) {
    const QDate first(selected.year(), selected.month(), 1);
    const QDate last(selected.year(), selected.month(), selected.daysInMonth());
    switch (plannerType) {
    case ptWeek: {
        // dayOfWeek runs from Monday 1 to Sunday 7. Modulo 7 turns Sunday into 0, so a Wednesday
        // goes back 3 days to the Sunday that opens its week. The week is then clipped to the
        // selected month.
        const QDate sunday = selected.addDays(-(selected.dayOfWeek() % 7));
        return {std::max(sunday, first), std::min(sunday.addDays(6), last)};
    }
    case ptMonth:
        return {first, last};
    default:
        return {selected, selected};
    }
}

QList<TrecPlannerRow> fPlannerRows(const QDate& selected, int plannerType, const TrecPlannerYear& marks) {
    const auto [from, to] = fPlannerRange(selected, plannerType);
    QList<TrecPlannerRow> rows;
    TDatabase db = OpenCompanyDatabase();
    TStatement q =
        Prepare(db, QStringLiteral("SELECT strActStartDateTime,strActEndDateTime,strActivity,strActNote,"
                                   "intActMasterID,intActDayOfYear,intActYear,strActPriority,intActID "
                                   "FROM tblPlanner WHERE intActYear = ? AND intActDayOfYear = ?;"));
    for (QDate day = from; day <= to; day = day.addDays(1)) {
        // The range never leaves the selected month, so marks for another year skip every day.
        // Unmarked days skip the query.
        if (day.year() != marks.year || !marks.FDayHasActivity[std::size_t(day.dayOfYear())])
            continue;
        // One prepared statement serves every day; it is reset before the year and day are bound
        // again.
        q.reset();
        q.bind(1, day.year());
        q.bind(2, day.dayOfYear());
        while (q.step()) {
            TrecPlannerRow row;
            row.strActStartDateTime = q.text(0);
            row.strActEndDateTime = q.text(1);
            row.strActivity = q.text(2);
            row.strActNote = q.text(3);
            row.intActMasterID = q.integer64(4);
            row.intActDayOfYear = q.integer(5);
            row.intActYear = q.integer(6);
            row.strActPriority = q.text(7);
            row.intActID = q.integer64(8);
            rows << row;
        }
    }
    // Read every start once; a start that does not read stops the list with the conversion error.
    QList<QDateTime> starts;
    for (const TrecPlannerRow& row : std::as_const(rows))
        starts << fDbToDateTime(row.strActStartDateTime);
    QList<qsizetype> order(rows.size());
    std::iota(order.begin(), order.end(), 0);
    // The day view sorts by full start time, and week and month views sort by start date only. The
    // stable sort keeps rows with equal keys in the order they were read.
    std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        if (plannerType == ptDay)
            return starts.at(a) < starts.at(b);
        return starts.at(a).date() < starts.at(b).date();
    });
    QList<TrecPlannerRow> sorted;
    for (qsizetype i : std::as_const(order))
        sorted << rows.at(i);
    return sorted;
}

TrecCalendarMonth fCalendarMonth(const QDate& anyDayOfMonth) {
    TrecCalendarMonth month;
    const QDate first(anyDayOfMonth.year(), anyDayOfMonth.month(), 1);
    int row = 1;
    // Columns run from Sunday 0 to Saturday 6, and cells start on row 1. A 31-day month opening on
    // a Saturday puts day 1 at row 1, column 6, and days 30 and 31 on row 6, so rowCount is 7.
    int column = first.dayOfWeek() % 7; // Sunday first
    for (int day = 1; day <= first.daysInMonth(); ++day) {
        month.cells << TrecCalendarCell{row, column, day};
        // There is no wrap after the last day, so a month ending on a Saturday opens no empty row.
        if (++column > 6 && day < first.daysInMonth()) {
            column = 0;
            ++row;
        }
    }
    month.rowCount = row + 1;
    return month;
}

int fActivitySpanDays(const QDateTime& start, const QDateTime& end) {
    // Times and sign are ignored: Monday 23:00 to Tuesday 01:00 is 1 day, and an end before the
    // start counts the same way.
    return int(std::llabs(start.date().daysTo(end.date())));
}

QString fActivitySpanProblem(const QDateTime& start, const QDateTime& end) {
    const QDate first = std::min(start.date(), end.date());
    const QDate last = std::max(start.date(), end.date());
    // An end exactly one year after the start date is still allowed.
    if (last <= first.addYears(1))
        return {};
    return QStringLiteral("An activity can last one year at most. Choose an end date no later than %1.")
        .arg(fDateToDb(first.addYears(1)));
}

qint64 pSavePlannerActivity(const TrecActivityEdit& activity) {
    const QDateTime start = activity.gActivityStart;
    const QDateTime end = activity.gActivityEnd;
    if (const QString problem = fActivitySpanProblem(start, end); !problem.isEmpty())
        throw EPainterError(problem);
    TSavingForm progress(QStringLiteral("Saving Activity Information..."));
    const int days = fActivitySpanDays(start, end);
    TDatabase db = OpenCompanyDatabase();
    qint64 master = 0;
    {
        // The old days go and the new ones come together, or the activity stays as it was.
        TTransaction transaction(db);
        // The existing activity's rows are deleted inside the same transaction as the new inserts.
        if (!activity.gActivityMasterID.isEmpty())
            Execute(db, QStringLiteral("DELETE FROM tblPlanner WHERE intActMasterID = ?;"),
                    {activity.gActivityMasterID.toLongLong()});
        TStatement insert =
            Prepare(db, QStringLiteral("INSERT INTO tblPlanner(intActMasterID,intActYear,intActDayOfYear,"
                                       "strActStartDateTime,strActEndDateTime,strActivity,strActPriority,"
                                       "strActNote)VALUES(?,?,?,?,?,?,?,?);"));
        // Writes days + 1 rows, one per date from the start onward. The first row is inserted with
        // master 0 and then given its own new key; each later row is bound with that key. Monday
        // to Wednesday writes three rows.
        for (int k = 0; k <= days; ++k) {
            const QDate day = start.date().addDays(k);
            insert.reset();
            insert.bindAll({master, day.year(), day.dayOfYear(), fDateTimeToDb(start), fDateTimeToDb(end),
                            activity.gActivityText, activity.gActivityPriority, activity.gActivityNotes});
            insert.step();
            if (k == 0) {
                master = LastInsertRowId(db);
                Execute(db, QStringLiteral("UPDATE tblPlanner SET intActMasterID = ? WHERE intActID = ?;"),
                        {master, master});
            }
        }
        transaction.commit();
    }
    return master;
}

void pDeletePlannerActivity(const QString& masterId) {
    // An empty master id means nothing has been saved yet, so there is nothing to delete.
    if (masterId.isEmpty())
        return;
    TSavingForm progress(QStringLiteral("Deleting Activity Information..."));
    TDatabase db = OpenCompanyDatabase();
    Execute(db, QStringLiteral("DELETE FROM tblPlanner WHERE intActMasterID = ?;"), {masterId.toLongLong()});
}

// ---------------------------------------------------------------------------------------------

namespace {
bool isWorkingDay(const QDate& day) {
    return day.dayOfWeek() <= 5;
}
} // namespace

QDate fNextWorkingDay(const QDate& day) {
    // Always moves at least one day forward: Friday and Saturday both lead to Monday.
    QDate next = day.addDays(1);
    while (!isWorkingDay(next))
        next = next.addDays(1);
    return next;
}

QDate fLastWorkingDay(const QDate& start, int workingDays) {
    // start counts as the first working day even on a weekend, and 1 or fewer days returns start.
    // Thursday with 3 gives Monday.
    QDate last = start;
    for (int counted = 1; counted < workingDays; ++counted)
        last = fNextWorkingDay(last);
    return last;
}

TrecActivityEdit fProposedJobActivity(const QString& document, const QString& customer, qint64 hours,
                                      int crewDays, int hoursADay, const QDate& today) {
    TrecActivityEdit activity;
    const QDate start = fNextWorkingDay(today);
    const QDate end = fLastWorkingDay(start, crewDays);
    // The end is eight plus hoursADay hours, capped at 23:59. Eight hours a day end at 16:00.
    const QTime morning(8, 0);
    activity.gActivityStart = QDateTime(start, morning);
    // The crew's day from eight, within the day.
    activity.gActivityEnd = QDateTime(end, morning.addSecs(std::min(hoursADay * 3600, 15 * 3600 + 59 * 60)));
    // The activity's text holds 35 characters.
    activity.gActivityText =
        (customer.isEmpty() ? document : document + QStringLiteral(": ") + customer).left(35);
    // hours is in hundredths, so 1250 shows as 12.50. One crew-day drops the plural s.
    activity.gActivityNotes = QStringLiteral("%1 hours, %2 crew-day%3")
                                  .arg(QLocale().toString(double(hours) / 100.0, 'f', 2))
                                  .arg(crewDays)
                                  .arg(crewDays == 1 ? QString() : QStringLiteral("s"));
    activity.gActivityProposed = true;
    return activity;
}
