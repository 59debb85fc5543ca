#pragma once
// Planner data shared with the main window.

#include <QDate>

// Days of activities kept for each intRemoveActivity code: 0 keep all, 1 one day, 2 thirty days,
// 3 "1 Year" (360 days). Unknown codes keep everything.
int fPlannerDaysKept(int removeActivityCode);

// Removes the activities that ended on or before today minus the days kept, then compacts the file.
// Returns the number of rows removed; shows "Cleaning Database..." while it works.
int pCleanPlanner(const QDate& today);
