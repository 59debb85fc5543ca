/*
 * Gives the system time, or the time a test fixed while that value is valid.
 */
#include "unitClock.h"

namespace {
QDateTime gFixedNow;
}

QDateTime fNow() {
    return gFixedNow.isValid() ? gFixedNow : QDateTime::currentDateTime();
}
QDate fToday() {
    return fNow().date();
}
void pSetNowForTest(const QDateTime& now) {
    gFixedNow = now;
}
