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
    pShowSavingForm(QStringLiteral("Cleaning Database..."));
    const QDateTime cutOff(today.addDays(-days), QTime(0, 0));
    int removed = 0;
    {
        TStatement q = Prepare(db, QStringLiteral("SELECT intActID,strActEndDateTime FROM tblPlanner;"));
        TStatement remove = Prepare(db, QStringLiteral("DELETE FROM tblPlanner WHERE intActID = ?;"));
        while (q.step()) {
            const QDateTime end = fDbToDateTime(q.text(1));
            if (cutOff >= end) {
                remove.reset();
                remove.bind(1, q.integer64(0));
                remove.step();
                ++removed;
            }
        }
    }
    Vacuum(db);
    pCloseSavingForm();
    return removed;
}
