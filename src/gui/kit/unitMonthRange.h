#pragma once
// The month range of a report window: a "Start Date" and an "End Date" group, each showing its month
// with "<< Back" and "Next >>" buttons. The end never comes before the start: a start moved past the
// end takes the end along, an end moved back before the start stays at the start. Each move runs
// through the command guard and is told by moved().

#include <QDate>
#include <QObject>
#include <QString>

class QGroupBox;
class QLabel;
class QWidget;

class TMonthRange : public QObject {
    Q_OBJECT
public:
    explicit TMonthRange(QWidget* window);

    // The two groups, for the window's layout.
    QGroupBox* fStartBox() const { return mStartBox; }
    QGroupBox* fEndBox() const { return mEndBox; }
    QDate fStart() const { return mStart; }
    QDate fEnd() const { return mEnd; }
    // Sets and shows both months (their first days, the end at least the start); moved() is not sent.
    void pSetRange(const QDate& start, const QDate& end);
    // "2026-01" or "2026-01 to 2026-03", as export file names carry the range.
    QString fFileNamePart() const;

signals:
    void moved();

private:
    void pShow();

    QGroupBox* mStartBox;
    QGroupBox* mEndBox;
    QLabel* lblDateStart;
    QLabel* lblDateEnd;
    QDate mStart;
    QDate mEnd;
};
