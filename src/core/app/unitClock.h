#pragma once
// "Today" and "now" come from here, so tests can fix the date.

#include <QDate>
#include <QDateTime>

QDateTime fNow();
QDate fToday();
// Tests fix the clock; an invalid value returns to the system clock.
void pSetNowForTest(const QDateTime& now);
