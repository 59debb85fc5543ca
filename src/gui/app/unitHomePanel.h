#pragma once
// The main window's body in the editions that keep documents: what needs doing, in titled sections.
// Each row opens its document (Enter, double-click, Open); the row actions of a section are on its
// buttons, its context menu and their shortcuts, which work while the section's list has the focus.
// A row action is one line of the table in fHomeRowActions (unitHomePanel.cpp).

#include "unitHomeView.h"

#include <QWidget>
#include <functional>
#include <optional>
#include <thread>

class QAction;
class QDateEdit;
class QGroupBox;
class QLabel;
class QTreeView;
class QTreeWidget;
class THomeGroupsModel;
class THomeRowsModel;

// The sections that list documents; a row action names those it belongs to.
enum THomeSection : int {
    hsWaiting = 1,    // estimates waiting for an answer
    hsAccepted = 2,   // accepted estimates, to be converted
    hsWorkOrders = 4, // work orders and change orders in progress
    hsUnpaid = 8,     // unpaid invoices by age
};

class THomePanel;

struct TrecHomeRowAction {
    const char* name; // "MarkSent": the action is "act" + section + name, its button "btn" + section + name
    QString caption;
    QKeySequence shortcut;
    int sections; // THomeSection values or-ed
    std::function<void(THomePanel& panel, const TrecHomeDocument& row)> run;
    // With an icon the button shows only the icon, so a section's row of buttons stays narrow; the
    // caption remains the menu entry, the tool tip and the spoken name.
    QString icon = {};
};

class THomePanel : public QWidget {
    Q_OBJECT
public:
    explicit THomePanel(QWidget* parent = nullptr);
    ~THomePanel() override;

    // Reads everything again from the file and shows it; the current row of each list stays on its
    // document while it is listed.
    void pRefresh();
    // The same, read on a thread of its own with its own connection, so a large file never holds up
    // the window; what it read shows once the window's event loop is back. The view refreshes so
    // after its own actions, after any save, delete or conversion, and after a window closed.
    void pRefreshSoon();
    bool fReading() const;
    const TrecHomeView& view() const { return mView; }

    // The dates the answer and follow-up actions use (today and a week on, until changed).
    QDate fAnswerDate() const;
    QDate fFollowUpDate() const;

private:
    struct TSection {
        THomeSection kind;
        QString key; // "EstimatesWaiting"
        QGroupBox* group = nullptr;
        QTreeView* list = nullptr;
        QList<QAction*> actions;
    };
    QGroupBox* pMakeSection(THomeSection kind, const QString& key, const QString& title, QTreeView* list,
                            QWidget* extra = nullptr);
    std::optional<TrecHomeDocument> fCurrentRow(const TSection& section) const;
    void pRunRowAction(const TSection& section, const TrecHomeRowAction& action);
    void pEnableActions(const TSection& section);
    void pFillUnpaid();
    void pFillMonth();
    void pFillActivities();
    void pShowView(const TrecHomeView& view);

    TrecHomeView mView;
    QList<TSection> mSections;
    THomeRowsModel* mWaiting;
    THomeRowsModel* mAccepted;
    THomeRowsModel* mWorkOrders;
    THomeGroupsModel* mUnpaid;
    QTreeView* lvwEstimatesWaiting;
    QTreeView* lvwEstimatesAccepted;
    QTreeView* lvwWorkOrders;
    QTreeView* lvwUnpaidInvoices;
    QDateEdit* dtpAnswerDate;
    QDateEdit* dtpFollowUpDate;
    QGroupBox* grpThisMonth;
    QLabel* lblMonthSales;
    QLabel* lblMonthTax;
    QGroupBox* grpActivities = nullptr;
    QTreeWidget* lvwActivities = nullptr;
    int mChangedHandler = 0;
    std::thread mReader;
    bool mReadAgain = false;
};

// Every row action of the view, in the order of the buttons.
const QList<TrecHomeRowAction>& fHomeRowActions();
