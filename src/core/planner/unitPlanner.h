#pragma once
// Planner data shared with the main window.

#include <QDate>

// Days of activities kept for each intRemoveActivity code: 0 keep all, 1 one day, 2 thirty days,
// 3 "1 Year" (360 days). Unknown codes keep everything.
int fPlannerDaysKept(int removeActivityCode);

// Removes the activities that ended on or before today minus the days kept, in one transaction, then
// compacts the file. Returns the number of rows removed; shows "Cleaning Database..." while it works.
// Rows whose end cannot be read are kept; when there were any, EConvertError says so after the rest
// was removed.
int pCleanPlanner(const QDate& today);
