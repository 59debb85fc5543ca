/*
 * Runs the planner window: a month grid of days above a list of the activities of the selected
 * day, week or month. FCurrentDate is the selected date, and mMarks holds, for that date's whole
 * year, which days have an activity and which a high-priority one; the marks are reread when the
 * year changes, on returning to today, and after an edit reports gChangesMade. pDrawCalendar
 * rebuilds the grid from the marks and ends in pSelectDayInPlanner, which selects the day's cell,
 * fills the list and turns printing on or off. Editing passes the chosen row, or a blank activity,
 * through the global gActivityEdit, and printing sends the list as shown.
 */
#include "unitfrmPlanner.h"

#include "unitAppInfo.h"
#include "unitAppPreferences.h"
#include "unitClock.h"
#include "unitCommandGuard.h"
#include "unitCompanyData.h"
#include "unitDataEncoding.h"
#include "unitModPrintData.h"
#include "unitShowForms.h"
#include "unitVariables.h"
#include "unitWindowKit.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// The list's columns; only Date, Activity Start, Activity End and Activity are ever shown.
enum {
    // Column order of the list; the hidden columns carry the stored values that editing reads
    // back.
    lcStartDateTime,
    lcEndDateTime,
    lcDate,
    lcActivityStart,
    lcActivityEnd,
    lcActivity,
    lcNotes,
    lcMasterID,
    lcDayOfYear,
    lcYear,
    lcPriority,
    lcActID,
    // Number of columns, 12, which also sizes the width table.
    kListColumns
};

// Date in the database date format followed by the locale's short time.
QString dayAndTime(const QDateTime& moment) {
    return fDateToDb(moment.date()) + QLatin1Char(' ') +
           QLocale().toString(moment.time(), QLocale::ShortFormat);
}
} // namespace

TfrmPlanner::TfrmPlanner(QWidget* parent) : TPainterDialog(parent) {
    setObjectName(QStringLiteral("TfrmPlanner"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    setMinimumSize(750, 600);
    pKeepMaximizedIn(apPlannerShow);
    actClose = fMakeAction(this, "actClose", QStringLiteral("Close"), QStringLiteral("close"));
    actNewActivity = fMakeAction(this, "actNewActivity", QStringLiteral("New Activity"),
                                 QStringLiteral("add"), {}, QKeySequence::New);
    actPrintPreview = fMakeAction(this, "actPrintPreview", QStringLiteral("Print Preview"),
                                  QStringLiteral("print-preview"));
    actPrint = fMakeAction(this, "actPrint", QStringLiteral("Print"), QStringLiteral("print"), {},
                           QKeySequence::Print);
    actHelp = fMakeHelpAction(this);
    ToolBarPlanner = fMakeToolBar(this, "ToolBarPlanner",
                                  {{actClose}, {actNewActivity}, {actPrintPreview, actPrint}, {actHelp}});
    connect(actClose, &QAction::triggered, this, &QWidget::close);
    // Any tag other than 7 starts a blank activity on the selected date.
    connect(actNewActivity, &QAction::triggered, this, fCommand([this] { pEditActivity(10); }));
    connect(actPrint, &QAction::triggered, this, fCommand([this] { pPrintList(false); }));
    connect(actPrintPreview, &QAction::triggered, this, fCommand([this] { pPrintList(true); }));

    lblDayMnthYear = new QLabel(this);
    lblDayMnthYear->setObjectName(QStringLiteral("lblDayMnthYear"));
    QFont big = lblDayMnthYear->font();
    big.setPointSizeF(big.pointSizeF() * 1.4);
    big.setBold(true);
    lblDayMnthYear->setFont(big);
    // A flat tool button showing today's date; clicking it returns the planner to today.
    lblTodayDateDay = new QToolButton(this);
    lblTodayDateDay->setObjectName(QStringLiteral("lblTodayDateDay"));
    lblTodayDateDay->setAutoRaise(true);
    connect(lblTodayDateDay, &QToolButton::clicked, this, fCommand([this] { lblTodayDateDayClick(); }));
    cmboPlannerType = new QComboBox(this);
    cmboPlannerType->setObjectName(QStringLiteral("cmboPlannerType"));
    cmboPlannerType->addItems({QStringLiteral("Day Planner List"), QStringLiteral("Week Planner List"),
                               QStringLiteral("Month Planner List")});
    cmboPlannerType->setAccessibleName(QStringLiteral("Planner list"));
    btnActivityBack = new QPushButton(QStringLiteral("<<"), this);
    btnActivityBack->setObjectName(QStringLiteral("btnActivityBack"));
    btnActivityBack->setAccessibleName(QStringLiteral("Previous Month"));
    btnActivityNext = new QPushButton(QStringLiteral(">>"), this);
    btnActivityNext->setObjectName(QStringLiteral("btnActivityNext"));
    btnActivityNext->setAccessibleName(QStringLiteral("Next Month"));
    // Tag 1 moves back one month, tag 2 forward.
    connect(btnActivityBack, &QPushButton::clicked, this, fCommand([this] { pMonthYearBackNext(1); }));
    connect(btnActivityNext, &QPushButton::clicked, this, fCommand([this] { pMonthYearBackNext(2); }));

    sgCalenderDay = new QTableWidget(this);
    sgCalenderDay->setObjectName(QStringLiteral("sgCalenderDay"));
    sgCalenderDay->setAccessibleName(QStringLiteral("Calendar"));
    // Seven columns, Sunday first; row 0 holds the weekday headings and the rows below the days of
    // the month.
    sgCalenderDay->setColumnCount(7);
    sgCalenderDay->horizontalHeader()->hide();
    sgCalenderDay->verticalHeader()->hide();
    sgCalenderDay->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sgCalenderDay->setSelectionMode(QAbstractItemView::SingleSelection);
    sgCalenderDay->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sgCalenderDay->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The window watches resizes of the grid, and below of the list, to refit their cells and
    // columns.
    sgCalenderDay->installEventFilter(this);
    connect(sgCalenderDay, &QTableWidget::cellClicked, this,
            fCommand([this](int row, int column) { sgCalenderDaySelectCell(row, column); }));
    // Enter selects the current cell just as a click would.
    pActivateOnEnter(sgCalenderDay, [this] {
        sgCalenderDaySelectCell(sgCalenderDay->currentRow(), sgCalenderDay->currentColumn());
    });

    lvActivityEdit = new QTreeWidget(this);
    lvActivityEdit->setObjectName(QStringLiteral("lvActivityEdit"));
    lvActivityEdit->setAccessibleName(QStringLiteral("Activities"));
    lvActivityEdit->setColumnCount(kListColumns);
    lvActivityEdit->setHeaderLabels(
        {QStringLiteral("StartDateTime"), QStringLiteral("EndDateTime"), QStringLiteral("Date"),
         QStringLiteral("Activity Start"), QStringLiteral("Activity End"), QStringLiteral("Activity"),
         QStringLiteral("ActNotes"), QStringLiteral("ActMasterID"), QStringLiteral("ActDayOfYear"),
         QStringLiteral("ActYear"), QStringLiteral("Priority"), QStringLiteral("ActID")});
    lvActivityEdit->setRootIsDecorated(false);
    lvActivityEdit->setUniformRowHeights(true);
    lvActivityEdit->setAllColumnsShowFocus(true);
    lvActivityEdit->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvActivityEdit->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // pSetListViewWidth sets every width explicitly, so the last column must not stretch.
    lvActivityEdit->header()->setStretchLastSection(false);
    lvActivityEdit->header()->setSectionsClickable(false);
    // Every other row in the button-face colour.
    lvActivityEdit->setAlternatingRowColors(true);
    QPalette rows = lvActivityEdit->palette();
    rows.setColor(QPalette::AlternateBase, rows.color(QPalette::Button));
    lvActivityEdit->setPalette(rows);
    lvActivityEdit->installEventFilter(this);
    // Clicking a row, or Enter on it, opens it for editing as tag 7.
    connect(lvActivityEdit, &QTreeWidget::itemClicked, this, fCommand([this] { pEditActivity(7); }));
    pActivateOnEnter(lvActivityEdit, [this] { pEditActivity(7); });
    // Changing the list type relists and rechecks printing without redrawing the grid.
    connect(cmboPlannerType, &QComboBox::currentIndexChanged, this, fCommand([this] {
                pSHowDayPlannerActivity();
                pAllowPrinting();
            }));

    auto* month = new QHBoxLayout;
    month->addWidget(btnActivityBack);
    month->addWidget(lblDayMnthYear, 1, Qt::AlignCenter);
    month->addWidget(btnActivityNext);
    auto* top = new QHBoxLayout;
    top->addWidget(lblTodayDateDay);
    top->addStretch(1);
    top->addWidget(fBuddyLabel(QStringLiteral("List:"), cmboPlannerType, "lblPlannerType"));
    top->addWidget(cmboPlannerType);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(ToolBarPlanner);
    layout->addLayout(top);
    layout->addLayout(month);
    // The grid gets three parts of the spare height, the list two.
    layout->addWidget(sgCalenderDay, 3);
    layout->addWidget(lvActivityEdit, 2);
    resize(900, 700);
}

TfrmPlanner::~TfrmPlanner() = default;

void TfrmPlanner::FormShow() {
    gCurrentWindowKind = wkPlannerList; // the current window, by name only
    pShowFormInformation();
    FCurrentDate = fToday();
    // The marks must be loaded before the grid is drawn.
    pSearchPlannerActivity(FCurrentDate.year());
    {
        // The list type first: drawing the calendar selects today and lists it once, in that type.
        const QSignalBlocker quiet(cmboPlannerType);
        // gDefaultPlanner is clamped to the three list types.
        cmboPlannerType->setCurrentIndex(qBound(0, gDefaultPlanner, 2));
    }
    pDrawCalendar();
    // Print Preview is shown only when fOffers grants it.
    actPrintPreview->setVisible(fOffers(TFeature::PrintPreview));
}

void TfrmPlanner::pShowFormInformation() {
    setWindowTitle(QStringLiteral("Planner"));
    pSetHint(actPrint, QStringLiteral("Print current activity list"));
    pSetHint(actPrintPreview, QStringLiteral("Print Preview current activity list"));
    pSetHint(cmboPlannerType, QStringLiteral("Select Activity list type or change planner settings"));
    pSetHint(sgCalenderDay, QStringLiteral("Select a date to view or edit"));
    pSetHint(lblTodayDateDay, QStringLiteral("Click to return to todays date"));
    pSetHint(lvActivityEdit, QStringLiteral("Select an Activity to Edit"));
    pSetHint(btnActivityBack, QStringLiteral("Previous Month"));
    pSetHint(btnActivityNext, QStringLiteral("Next Month"));
}

void TfrmPlanner::pSearchPlannerActivity(int year) {
    // Replaces the previous year's marks wholesale.
    mMarks = fSearchPlannerActivity(year);
}

void TfrmPlanner::pDrawCalendar() {
    // fCalendarMonth gives the number of grid rows, heading row included, and the row and column
    // of each day.
    mMonth = fCalendarMonth(FCurrentDate);
    // clear drops every item, so each cell is recreated below.
    sgCalenderDay->clear();
    sgCalenderDay->setRowCount(mMonth.rowCount);
    const QColor grid = sgCalenderDay->palette().color(QPalette::Base);
    for (int row = 0; row < mMonth.rowCount; ++row)
        for (int column = 0; column < 7; ++column) {
            auto* cell = new QTableWidgetItem;
            cell->setTextAlignment(Qt::AlignLeft | Qt::AlignTop);
            // The last colour that applies shows: weekend, then activity, then priority, then heading.
            QColor fill = grid;
            if (column == 0 || column == 6)
                fill = fToQColor(gWeekendColor);
            if (row == 0) {
                // QLocale numbers days 1 (Monday) to 7 (Sunday), so column 0 asks for 7 and column
                // 3 for 3, Wednesday.
                cell->setText(QLocale().dayName(column == 0 ? 7 : column, QLocale::ShortFormat));
                fill = fToQColor(gPlannerHeadingColor);
                // Headings are enabled but not selectable; cells outside the month get no flags
                // and cannot be selected.
                cell->setFlags(Qt::ItemIsEnabled);
            } else {
                cell->setFlags(Qt::NoItemFlags);
            }
            cell->setBackground(fill);
            sgCalenderDay->setItem(row, column, cell);
        }
    // Day of year of the month's first day; a day's index into the marks is this plus the day
    // minus one. Example: 5 March in a common year is 60 + 5 - 1 = 64.
    const int firstDayOfYear = QDate(FCurrentDate.year(), FCurrentDate.month(), 1).dayOfYear();
    for (const TrecCalendarCell& c : std::as_const(mMonth.cells)) {
        QTableWidgetItem* cell = sgCalenderDay->item(c.row, c.column);
        cell->setText(QString::number(c.day));
        cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        const std::size_t dayOfYear = std::size_t(firstDayOfYear + c.day - 1);
        const bool activity = mMarks.FDayHasActivity[dayOfYear];
        const bool priority = mMarks.FDayHasPriority[dayOfYear];
        // The priority colour is set after the activity colour, so it wins on a day with both.
        if (activity)
            cell->setBackground(fToQColor(gActivityColor));
        if (priority)
            cell->setBackground(fToQColor(gPriorityColor));
        // UserRole holds 0 for no activity, 1 for an activity, 2 for a high-priority one.
        cell->setData(Qt::UserRole, activity ? (priority ? 2 : 1) : 0);
        // Screen readers get the long date plus whether the day has an activity or a high-priority
        // one.
        cell->setData(
            Qt::AccessibleTextRole,
            QLocale().toString(QDate(FCurrentDate.year(), FCurrentDate.month(), c.day), QLocale::LongFormat) +
                (priority   ? QStringLiteral(", high priority activity")
                 : activity ? QStringLiteral(", activity")
                            : QString()));
    }
    pSizeCalendar();
    pSelectDayInPlanner();
}

void TfrmPlanner::pSizeCalendar() {
    // Rows share the grid's height, columns its width.
    const int width = std::max(70, (sgCalenderDay->viewport()->width() - 10) / 7);
    const int height = std::max(18, (sgCalenderDay->viewport()->height() - 10) / mMonth.rowCount);
    for (int column = 0; column < 7; ++column)
        sgCalenderDay->setColumnWidth(column, width);
    for (int row = 0; row < mMonth.rowCount; ++row)
        sgCalenderDay->setRowHeight(row, height);
}

void TfrmPlanner::pSelectDayInPlanner() {
    const QLocale locale;
    lblDayMnthYear->setText(
        locale.dayName(FCurrentDate.dayOfWeek(), QLocale::LongFormat) + QStringLiteral(", ") +
        locale.monthName(FCurrentDate.month(), QLocale::LongFormat) + QLatin1Char(' ') +
        QString::number(FCurrentDate.day()) + QStringLiteral(", ") + QString::number(FCurrentDate.year()));
    // The today button's caption is refreshed on every selection.
    lblTodayDateDay->setText(QStringLiteral("Today: ") + fDateToDb(fToday()));
    // The cell of FCurrentDate's day becomes the current cell.
    for (const TrecCalendarCell& c : std::as_const(mMonth.cells))
        if (c.day == FCurrentDate.day())
            sgCalenderDay->setCurrentCell(c.row, c.column);
    pSHowDayPlannerActivity();
    pAllowPrinting();
}

void TfrmPlanner::pSHowDayPlannerActivity() {
    pSetListViewWidth();
    lvActivityEdit->clear();
    // fPlannerRows picks the rows of the selected day, its week or its month according to the list
    // type.
    const QList<TrecPlannerRow> rows = fPlannerRows(FCurrentDate, cmboPlannerType->currentIndex(), mMarks);
    for (const TrecPlannerRow& row : rows) {
        auto* item = new QTreeWidgetItem(lvActivityEdit);
        // Raw stored strings go into the hidden columns; the visible Activity Start and End
        // reformat them with dayAndTime.
        item->setText(lcStartDateTime, row.strActStartDateTime);
        item->setText(lcEndDateTime, row.strActEndDateTime);
        item->setText(lcDate, fDateToDb(row.day()));
        item->setText(lcActivityStart, dayAndTime(fDbToDateTime(row.strActStartDateTime)));
        item->setText(lcActivityEnd, dayAndTime(fDbToDateTime(row.strActEndDateTime)));
        item->setText(lcActivity, row.strActivity);
        item->setText(lcNotes, row.strActNote);
        item->setText(lcMasterID, QString::number(row.intActMasterID));
        item->setText(lcDayOfYear, QString::number(row.intActDayOfYear));
        item->setText(lcYear, QString::number(row.intActYear));
        item->setText(lcPriority, row.strActPriority);
        item->setText(lcActID, QString::number(row.intActID));
    }
}

// Widths are shares of the viewport and a share of zero hides the column. Day list: start and end
// 24% each, activity 50%, no date. Week and month lists add a 15% date; from 500 pixels start and
// end take 21% and activity 42%, below that 19% and 45%. Example at 600 pixels: date 90, start and
// end 126, activity 252.
void TfrmPlanner::pSetListViewWidth() {
    const double w = lvActivityEdit->viewport()->width();
    std::array<double, kListColumns> widths{};
    if (cmboPlannerType->currentIndex() == ptDay) {
        widths[lcActivityStart] = widths[lcActivityEnd] = w * 0.24;
        widths[lcActivity] = w * 0.5;
    } else {
        widths[lcDate] = w * 0.15;
        const bool wide = w >= 500;
        widths[lcActivityStart] = widths[lcActivityEnd] = w * (wide ? 0.21 : 0.19);
        widths[lcActivity] = w * (wide ? 0.42 : 0.45);
    }
    for (int column = 0; column < kListColumns; ++column) {
        const int width = int(std::lround(widths[std::size_t(column)]));
        // Hiding is recomputed on each call, so switching back to the day list hides the date
        // column again.
        lvActivityEdit->setColumnHidden(column, width == 0);
        if (width > 0)
            lvActivityEdit->setColumnWidth(column, width);
    }
}

void TfrmPlanner::pAllowPrinting() {
    // Printing follows the planner preference, as the window always has.
    const bool allowed = lvActivityEdit->isEnabled() && lvActivityEdit->topLevelItemCount() > 0 &&
                         gAppPreferences[apPlannerShow];
    // Both print actions also need an enabled, non-empty list.
    actPrint->setEnabled(allowed);
    actPrintPreview->setEnabled(allowed);
}

void TfrmPlanner::sgCalenderDaySelectCell(int row, int column) {
    // Row 0 is the heading; clicks there, or on a blank cell outside the month, change nothing.
    if (row < 1)
        return;
    for (const TrecCalendarCell& c : std::as_const(mMonth.cells))
        if (c.row == row && c.column == column) {
            FCurrentDate = QDate(FCurrentDate.year(), FCurrentDate.month(), c.day);
            pSelectDayInPlanner();
            return;
        }
}

void TfrmPlanner::pMonthYearBackNext(int tag) {
    const int year = FCurrentDate.year();
    FCurrentDate = FCurrentDate.addMonths(tag == 1 ? -1 : 1); // the day is clipped to the month
    // Marks are reread only when the move crosses a year, as from January back to December.
    if (FCurrentDate.year() != year)
        pSearchPlannerActivity(FCurrentDate.year());
    pDrawCalendar();
}

void TfrmPlanner::lblTodayDateDayClick() {
    FCurrentDate = fToday();
    // Marks are reread since today may lie in another year than the one shown.
    pSearchPlannerActivity(FCurrentDate.year());
    pDrawCalendar();
}

void TfrmPlanner::pEditActivity(int tag) {
    TrecActivityEdit& a = gActivityEdit;
    // Tag 7 edits the current row, and only when it is selected; its values come from the hidden
    // columns.
    if (tag == 7) {
        const QTreeWidgetItem* row = lvActivityEdit->currentItem();
        if (!row || !row->isSelected())
            return;
        a.gActivityStart = fDbToDateTime(row->text(lcStartDateTime));
        a.gActivityEnd = fDbToDateTime(row->text(lcEndDateTime));
        a.gActivityText = row->text(lcActivity);
        a.gActivityNotes = row->text(lcNotes);
        a.gActivityPriority = fDbToBool(row->text(lcPriority));
        a.gActivityMasterID = row->text(lcMasterID);
    } else {
        // Any other tag prepares a new activity: start and end both at midnight of the selected
        // day, no text, and an empty master id.
        a.gActivityStart = QDateTime(FCurrentDate, QTime(0, 0));
        a.gActivityEnd = a.gActivityStart;
        a.gActivityText.clear();
        a.gActivityNotes.clear();
        a.gActivityPriority = false;
        a.gActivityMasterID.clear();
    }
    pShowActivityEdit();
    // gChangesMade is read once pShowActivityEdit returns; when set, the year's marks are reread,
    // the grid redrawn and the flag cleared for the next edit.
    if (gChangesMade) {
        pSearchPlannerActivity(FCurrentDate.year());
        pDrawCalendar();
        gChangesMade = false;
    }
    pAllowPrinting();
}

QString TfrmPlanner::fDatesCaption() const {
    // fPlannerRange gives the first and last day of the listed span.
    const auto [from, to] = fPlannerRange(FCurrentDate, cmboPlannerType->currentIndex());
    switch (cmboPlannerType->currentIndex()) {
    // Week gives the two dates in long form, month the month's standalone name and year, and day
    // the date label's text.
    case ptWeek:
        return QLocale().toString(from, QLocale::LongFormat) + QStringLiteral(" - ") +
               QLocale().toString(to, QLocale::LongFormat);
    case ptMonth:
        return QLocale().standaloneMonthName(FCurrentDate.month()) + QLatin1Char(' ') +
               QString::number(FCurrentDate.year());
    default:
        return lblDayMnthYear->text();
    }
}

TrecPrintList TfrmPlanner::fPrintList() const {
    // The list's rows as shown, hidden columns included, with the list type and a caption for the
    // span.
    TrecPrintList list = ::fShownList(lvActivityEdit->model());
    list.typeIndex = cmboPlannerType->currentIndex();
    list.typeText = cmboPlannerType->currentText();
    list.caption = fDatesCaption();
    return list;
}

void TfrmPlanner::pPrintList(bool preview) {
    // Sent as a planner-list print request; preview chooses the preview over printing.
    pPrint(TrecPrintRequest{wkPlannerList, fPrintList(), preview});
}

bool TfrmPlanner::eventFilter(QObject* watched, QEvent* event) {
    // Resizes are acted on only once fShown() is true; the base class filter decides the result
    // either way.
    if (event->type() == QEvent::Resize && fShown()) {
        if (watched == sgCalenderDay)
            pSizeCalendar();
        else if (watched == lvActivityEdit)
            pSetListViewWidth();
    }
    return QDialog::eventFilter(watched, event);
}
