#include "unitPlanner.h"

#include "unitSQLite.h"
#include "unitShowfrmSaving.h"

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
    Vacuum(db);
    if (unreadable > 0)
        throw EConvertError(QStringLiteral("%1 planner activities could not be read and were kept (%2).")
                                .arg(unreadable)
                                .arg(firstUnreadable));
    return int(ended.size());
}
