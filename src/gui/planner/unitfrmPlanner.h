#pragma once
// The planner: a month calendar marking the days with activities, and the activities of the selected
// day, its week or its month, which open for editing and print as a list.

#include "unitPlanner.h"
#include "unitReportFeeds.h"

#include "unitPainterDialog.h"
#include <QDate>

class QAction;
class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;
class QToolBar;
class QToolButton;
class QTreeWidget;

class TfrmPlanner : public TPainterDialog {
    Q_OBJECT
public:
    explicit TfrmPlanner(QWidget* parent = nullptr);
    ~TfrmPlanner() override;

    QAction* actClose;
    QAction* actNewActivity;
    QAction* actPrintPreview;
    QAction* actPrint;
    QAction* actHelp;

    QDate fCurrentDate() const { return FCurrentDate; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormShow() override;
    void pShowFormInformation();
    void pSearchPlannerActivity(int year);
    void pDrawCalendar();
    void pSizeCalendar();
    void pSelectDayInPlanner();
    void pSHowDayPlannerActivity();
    void pSetListViewWidth();
    void pAllowPrinting();
    void sgCalenderDaySelectCell(int row, int column);
    void pMonthYearBackNext(int tag);
    void lblTodayDateDayClick();
    // tag 7: an activity of the list; tag 10: a new activity on the selected day.
    void pEditActivity(int tag);
    void pPrintList(bool preview);
    TrecPrintList fPrintList() const;
    QString fDatesCaption() const;

    QToolBar* ToolBarPlanner;
    QLabel* lblDayMnthYear;
    QToolButton* lblTodayDateDay;
    QComboBox* cmboPlannerType;
    QPushButton* btnActivityBack;
    QPushButton* btnActivityNext;
    QTableWidget* sgCalenderDay;
    QTreeWidget* lvActivityEdit;

    QDate FCurrentDate;
    TrecPlannerYear mMarks;
    TrecCalendarMonth mMonth;
};
