/*
 * Builds the home panel: three flat lists of estimates and work orders, a tree of unpaid invoices
 * grouped by age, this month's sales and tax, and, where the planner is offered, the next planner
 * activities. THomeRowsModel and THomeGroupsModel show a TrecHomeView's rows to the views.
 * fHomeRowActions is the single table of row commands, from which pMakeSection makes each
 * section's actions, buttons, shortcuts and accessible texts. Data comes either from pRefreshSoon,
 * which reads on a worker thread and hands the result back to the panel's thread, or from
 * pRefresh, which reads at once. Both end in pShowView, which refills every model and puts each
 * list's current row back on the same document.
 */
#include "unitHomePanel.h"

#include "unitAppInfo.h"
#include "unitClock.h"
#include "unitCommandGuard.h"
#include "unitDataEncoding.h"
#include "unitErrors.h"
#include "unitInvoice.h"
#include "unitSalesTaxReport.h"
#include "unitSavedDocuments.h"
#include "unitSendEmail.h"
#include "unitShowForms.h"
#include "unitShowMessageBox.h"
#include "unitTaxAndTotals.h"
#include "unitVariables.h"
#include "unitWindowKit.h"

#include <QAbstractTableModel>
#include <QAction>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QToolButton>
#include <QTreeView>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

// ---------------------------------------------------------------------------------------------
// The rows of a list

enum THomeColumn { hcNumber, hcKind, hcDate, hcAge, hcCustomer, hcAmount, hcSent, hcAccepted, hcFollowUp };

namespace {
// The balance flag changes only the amount column's caption: the unpaid tree passes true and shows
// "Balance", the flat lists pass false and show "Total".
QString columnCaption(THomeColumn column, bool balance) {
    switch (column) {
    case hcNumber:
        return QStringLiteral("Number");
    case hcKind:
        return QStringLiteral("Type");
    case hcDate:
        return QStringLiteral("Date");
    case hcAge:
        return QStringLiteral("Days");
    case hcCustomer:
        return QStringLiteral("Customer");
    case hcAmount:
        return balance ? QStringLiteral("Balance") : QStringLiteral("Total");
    case hcSent:
        return QStringLiteral("Sent");
    case hcAccepted:
        return QStringLiteral("Accepted");
    case hcFollowUp:
        return QStringLiteral("Follow Up");
    }
    // Reached only by a value outside the enumeration.
    return {};
}

// The amount is formatted by fCentsText from integer cents, while the number and age are shown as
// plain integers.
QString cellText(const TrecHomeDocument& d, THomeColumn column) {
    switch (column) {
    case hcNumber:
        return QString::number(d.intInvNumber);
    case hcKind:
        return d.strInvName;
    case hcDate:
        return d.strInvDate;
    case hcAge:
        return QString::number(d.ageDays);
    case hcCustomer:
        return d.customer;
    case hcAmount:
        return fCentsText(d.cents);
    case hcSent:
        return d.sentDate;
    case hcAccepted:
        return d.acceptedDate;
    case hcFollowUp:
        return d.followUpDate;
    }
    return {};
}

// Both models use this for their cells and their headers, so each numeric column lines up with its
// caption.
bool rightAligned(THomeColumn column) {
    return column == hcNumber || column == hcAge || column == hcAmount;
}
} // namespace

// A list of documents as the view reads them; texts are made only for the rows on screen, so a long
// list costs no more than a short one to show.
class THomeRowsModel : public QAbstractTableModel {
public:
    // The column list is fixed at construction; a view's column index maps through mColumns to a
    // THomeColumn.
    THomeRowsModel(QList<THomeColumn> columns, QObject* parent)
        : QAbstractTableModel(parent), mColumns(std::move(columns)) {}

    // A full reset instead of row changes: the view loses its current index, which pShowView sets
    // again afterwards.
    void pSetRows(QList<TrecHomeDocument> rows) {
        beginResetModel();
        mRows = std::move(rows);
        endResetModel();
    }
    const QList<TrecHomeDocument>& rows() const { return mRows; }
    const QList<THomeColumn>& columns() const { return mColumns; }

    // A flat table, so only the invisible root has rows.
    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : int(mRows.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : int(mColumns.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        // The row check keeps an index left over from before a reset from reading past the list.
        if (!index.isValid() || index.row() >= mRows.size())
            return {};
        const THomeColumn column = mColumns.at(index.column());
        if (role == Qt::DisplayRole || role == Qt::ToolTipRole || role == Qt::AccessibleTextRole)
            return cellText(mRows.at(index.row()), column);
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(rightAligned(column) ? Qt::AlignRight | Qt::AlignVCenter
                                                            : Qt::AlignLeft | Qt::AlignVCenter);
        return {};
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || section < 0 || section >= mColumns.size())
            return {};
        if (role == Qt::DisplayRole)
            return columnCaption(mColumns.at(section), false);
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(rightAligned(mColumns.at(section)) ? Qt::AlignRight | Qt::AlignVCenter
                                                                          : Qt::AlignLeft | Qt::AlignVCenter);
        return {};
    }

private:
    QList<THomeColumn> mColumns;
    QList<TrecHomeDocument> mRows;
};

// The unpaid invoices under their four age groups; the group rows carry the group's total.
class THomeGroupsModel : public QAbstractItemModel {
public:
    explicit THomeGroupsModel(QObject* parent) : QAbstractItemModel(parent) {}

    // The order here is the column order of the tree, and it must match the list given to
    // sizeColumns in the constructor. pShowView also relies on hcNumber being column 0.
    static const QList<THomeColumn>& columns() {
        static const QList<THomeColumn> all{hcNumber, hcDate, hcAge, hcCustomer, hcAmount};
        return all;
    }
    // Copies the groups and their totals, so the model keeps no reference to the view it was
    // given.
    void pSetView(const TrecHomeView& view) {
        beginResetModel();
        mRows = view.unpaid;
        mCents = view.unpaidCents;
        endResetModel();
    }
    // The invoice of a row; null for a group row.
    const TrecHomeDocument* document(const QModelIndex& index) const {
        // A group row has internal id 0, and an invoice row has its group's row plus one. For
        // example, the third invoice of the second group is row 2 with id 2.
        if (!index.isValid() || index.internalId() == 0)
            return nullptr;
        const auto& rows = mRows.at(std::size_t(index.internalId() - 1));
        // The row check keeps a stale index from reading past the group's list.
        return index.row() < rows.size() ? &rows.at(index.row()) : nullptr;
    }

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override {
        if (!hasIndex(row, column, parent))
            return {};
        // A child's id comes from its parent's row, plus one so that 0 stays free to mark group
        // rows.
        return createIndex(row, column, parent.isValid() ? quintptr(parent.row() + 1) : quintptr(0));
    }
    QModelIndex parent(const QModelIndex& child) const override {
        if (!child.isValid() || child.internalId() == 0)
            return {};
        // The parent is the group row the id names, always in column 0.
        return createIndex(int(child.internalId() - 1), 0, quintptr(0));
    }
    int rowCount(const QModelIndex& parent = {}) const override {
        // The top level always has kHomeAgeGroups rows, including empty groups.
        if (!parent.isValid())
            return kHomeAgeGroups;
        // Only column 0 of a group row has children; invoice rows have none.
        if (parent.internalId() != 0 || parent.column() != 0)
            return 0;
        return int(mRows.at(std::size_t(parent.row())).size());
    }
    int columnCount(const QModelIndex& = {}) const override { return int(columns().size()); }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid())
            return {};
        if (index.internalId() == 0) {
            const auto group = THomeAgeGroup(index.row());
            const qsizetype count = mRows.at(std::size_t(group)).size();
            // Only column 0 carries the group text; pFillUnpaid spans that column across the row.
            // For example, two invoices totalling 15000 cents read "<group title>: <fCentsText of
            // 15000> (2 invoices)".
            if ((role == Qt::DisplayRole || role == Qt::AccessibleTextRole) && index.column() == 0)
                return QStringLiteral("%1: %2 (%3 %4)")
                    .arg(fHomeAgeGroupTitle(group), fCentsText(mCents.at(std::size_t(group))))
                    .arg(count)
                    .arg(count == 1 ? QStringLiteral("invoice") : QStringLiteral("invoices"));
            // Every column of a group row is bold, though only the first shows text.
            if (role == Qt::FontRole) {
                QFont bold;
                bold.setBold(true);
                return bold;
            }
            return {};
        }
        const TrecHomeDocument* d = document(index);
        if (!d)
            return {};
        const THomeColumn column = columns().at(index.column());
        if (role == Qt::DisplayRole || role == Qt::ToolTipRole || role == Qt::AccessibleTextRole)
            return cellText(*d, column);
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(rightAligned(column) ? Qt::AlignRight | Qt::AlignVCenter
                                                            : Qt::AlignLeft | Qt::AlignVCenter);
        return {};
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || section < 0 || section >= columns().size())
            return {};
        if (role == Qt::DisplayRole)
            return columnCaption(columns().at(section), true);
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(rightAligned(columns().at(section))
                                           ? Qt::AlignRight | Qt::AlignVCenter
                                           : Qt::AlignLeft | Qt::AlignVCenter);
        return {};
    }

private:
    // Both arrays are indexed by the THomeAgeGroup value of the group row.
    std::array<QList<TrecHomeDocument>, kHomeAgeGroups> mRows{};
    std::array<qint64, kHomeAgeGroups> mCents{};
};

// ---------------------------------------------------------------------------------------------
// The row actions

namespace {
// The mask of all four sections; each action's sections field is tested against a section's kind
// with &.
constexpr int kDocumentSections = hsWaiting | hsAccepted | hsWorkOrders | hsUnpaid;

QString documentName(const TrecHomeDocument& row) {
    return row.strInvName + QLatin1Char(' ') + QString::number(row.intInvNumber);
}

// gInvHeader is set to the row's number and name before the editor opens.
void openDocument(const TrecHomeDocument& row) {
    gInvHeader.intInvNumber = row.intInvNumber;
    gInvHeader.strInvName = row.strInvName;
    pShowDocumentEditor(false);
}

// The saved-documents window's question and action, so a conversion from here is the same one.
void maintain(TMaintenanceType type, const TrecHomeDocument& row) {
    // Only Yes applies the change; No and Cancel both leave the document as it is.
    if (fYesNoCancelMessage(fMaintenanceQuestion(type, row.strInvName, row.intInvNumber)) == QMessageBox::Yes)
        pApplyMaintenance(type, row.intInvNumber);
}

// Loads the document and shows the payments dialog. Nothing is saved unless the dialog set
// gChangesMade.
void recordPayment(const TrecHomeDocument& row) {
    pLoadSavedDocument(row.intInvNumber);
    pShowPaidAndDeposit();
    if (!gChangesMade)
        return;
    // The balance stored with the document follows the payments, as the editor's change pass makes it.
    pCalculateTotals();
    pSaveInvoice();
}
} // namespace

// Built once and kept for the program's life, which lets pMakeSection's lambdas hold references
// into it. The first entry is the one Enter and double-click run. Each entry's sections mask
// decides which lists carry it, and its name builds the object names of its action and button.
const QList<TrecHomeRowAction>& fHomeRowActions() {
    static const QList<TrecHomeRowAction> actions{
        {"Open", QStringLiteral("Open"), QKeySequence(Qt::CTRL | Qt::Key_O), kDocumentSections,
         [](THomePanel&, const TrecHomeDocument& row) { openDocument(row); }},
        {"SendEmail", QStringLiteral("Send by E-mail"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E),
         kDocumentSections,
         [](THomePanel& panel, const TrecHomeDocument& row) {
             pSendDocumentByEmail(row.intInvNumber, &panel);
         },
         QStringLiteral("mail")},
        {"MarkSent", QStringLiteral("Mark Sent"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), hsWaiting,
         [](THomePanel& panel, const TrecHomeDocument& row) {
             // The date is read from the answer-date field when the action runs, not when the
             // panel was built.
             pMarkEstimate(row.intInvNumber, TEstimateAnswer::Sent, panel.fAnswerDate());
         }},
        {"MarkAccepted", QStringLiteral("Mark Accepted"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A),
         hsWaiting,
         [](THomePanel& panel, const TrecHomeDocument& row) {
             pMarkEstimate(row.intInvNumber, TEstimateAnswer::Accepted, panel.fAnswerDate());
         }},
        {"MarkDeclined", QStringLiteral("Mark Declined"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D),
         hsWaiting | hsAccepted,
         [](THomePanel& panel, const TrecHomeDocument& row) {
             // Unlike Mark Sent and Mark Accepted, declining asks first and names the document and
             // date in the question.
             const QDate date = panel.fAnswerDate();
             if (fYesNoMessage(
                     QStringLiteral("Mark %1 declined on %2?").arg(documentName(row), fDateToDb(date))) ==
                 QMessageBox::Yes)
                 pMarkEstimate(row.intInvNumber, TEstimateAnswer::Declined, date);
         }},
        {"FollowUp", QStringLiteral("Follow Up On Date"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F),
         hsWaiting,
         [](THomePanel& panel, const TrecHomeDocument& row) {
             pSetFollowUpDate(row.intInvNumber, panel.fFollowUpDate());
         }},
        {"ConvertToWorkOrder", QStringLiteral("Convert to Work Order"),
         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_W), hsAccepted,
         [](THomePanel&, const TrecHomeDocument& row) { maintain(mtEstimateToWorkOrder, row); }},
        {"ConvertToInvoice", QStringLiteral("Convert to Invoice"),
         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_I), hsAccepted | hsWorkOrders,
         [](THomePanel&, const TrecHomeDocument& row) {
             // A change order converts with its own maintenance type; every other kind uses
             // mtToInvoice.
             maintain(fSameKind(row.strInvName, kChangeOrder) ? mtChangeOrderToInvoice : mtToInvoice, row);
         }},
        {"RecordPayment", QStringLiteral("Record Payment"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P),
         hsUnpaid, [](THomePanel&, const TrecHomeDocument& row) { recordPayment(row); }},
        {"PastDueNotice", QStringLiteral("Create Past Due Notice"),
         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N), hsUnpaid,
         [](THomePanel&, const TrecHomeDocument& row) { maintain(mtPastDueNotice, row); }},
    };
    return actions;
}

// ---------------------------------------------------------------------------------------------
// The panel

namespace {
// The setup every list shares: a single selected whole row, no editing, and a context menu of the
// list's own actions, which pMakeSection adds.
QTreeView* makeList(QWidget* parent, const char* name) {
    auto* list = new QTreeView(parent);
    list->setObjectName(QLatin1String(name));
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setAlternatingRowColors(true);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setAllColumnsShowFocus(true);
    list->setTextElideMode(Qt::ElideRight);
    list->setContextMenuPolicy(Qt::ActionsContextMenu);
    // At least four text lines high.
    list->setMinimumHeight(list->fontMetrics().height() * 4);
    return list;
}

// Columns as wide as their widest likely entry; the customer takes what is left, and a long name is
// cut with an ellipsis (the whole name is its tool tip) instead of widening the list.
void sizeColumns(QTreeView* list, const QList<THomeColumn>& columns) {
    const QFontMetrics metrics(list->font());
    QHeaderView* header = list->header();
    header->setStretchLastSection(false);
    // No column can be dragged narrower than four digits.
    header->setMinimumSectionSize(metrics.horizontalAdvance(QLatin1Char('0')) * 4);
    // One fixed date's text is the width sample for every date column.
    const QString wideDate = fDateToDb(QDate(2026, 12, 28));
    for (int c = 0; c < columns.size(); ++c) {
        QString sample;
        switch (columns.at(c)) {
        case hcNumber:
            sample = QStringLiteral("Number__");
            break;
        case hcKind:
            sample = QStringLiteral("Change Order__");
            break;
        case hcAge:
            sample = QStringLiteral("Days__");
            break;
        case hcAmount:
            // Each sample carries two extra characters of room, so the column fits its caption and
            // likely values with a margin.
            sample = QStringLiteral("$999,999.99__");
            break;
        case hcCustomer:
            // The customer column takes the leftover width; continue skips the fixed sizing below.
            header->setSectionResizeMode(c, QHeaderView::Stretch);
            continue;
        default:
            sample = wideDate + QStringLiteral("__");
            break;
        }
        header->setSectionResizeMode(c, QHeaderView::Interactive);
        header->resizeSection(c, metrics.horizontalAdvance(sample));
    }
}

// The value labels can be selected and take focus, so the keyboard can reach and read them; the
// constructor puts them in the tab chain.
QLabel* valueLabel(QWidget* parent, const char* name) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    label->setFocusPolicy(Qt::StrongFocus);
    return label;
}
} // namespace

THomePanel::THomePanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("PanelHome"));
    const QDate today = fToday();

    lvwEstimatesWaiting = makeList(this, "lvwEstimatesWaiting");
    // Each list's columns are chosen here, and sizeColumns sizes them in the same order.
    mWaiting = new THomeRowsModel({hcNumber, hcDate, hcAge, hcCustomer, hcAmount, hcSent, hcFollowUp}, this);
    lvwEstimatesWaiting->setModel(mWaiting);
    sizeColumns(lvwEstimatesWaiting, mWaiting->columns());
    lvwEstimatesAccepted = makeList(this, "lvwEstimatesAccepted");
    mAccepted = new THomeRowsModel({hcNumber, hcDate, hcAge, hcCustomer, hcAmount, hcAccepted}, this);
    lvwEstimatesAccepted->setModel(mAccepted);
    sizeColumns(lvwEstimatesAccepted, mAccepted->columns());
    lvwWorkOrders = makeList(this, "lvwWorkOrders");
    mWorkOrders = new THomeRowsModel({hcNumber, hcKind, hcDate, hcAge, hcCustomer, hcAmount}, this);
    lvwWorkOrders->setModel(mWorkOrders);
    sizeColumns(lvwWorkOrders, mWorkOrders->columns());
    lvwUnpaidInvoices = makeList(this, "lvwUnpaidInvoices");
    // Only the unpaid list shows expand markers, since its invoices sit under group rows.
    lvwUnpaidInvoices->setRootIsDecorated(true);
    mUnpaid = new THomeGroupsModel(this);
    lvwUnpaidInvoices->setModel(mUnpaid);
    // The same columns as THomeGroupsModel::columns(), in the same order.
    sizeColumns(lvwUnpaidInvoices, {hcNumber, hcDate, hcAge, hcCustomer, hcAmount});
    // The invoices sit one step in under their group.
    lvwUnpaidInvoices->setIndentation(
        lvwUnpaidInvoices->fontMetrics().horizontalAdvance(QStringLiteral("00")));
    // Column 0 is widened by the indentation, so an indented invoice number keeps the width that
    // sizeColumns measured.
    lvwUnpaidInvoices->header()->resizeSection(0, lvwUnpaidInvoices->header()->sectionSize(0) +
                                                      lvwUnpaidInvoices->indentation());

    // The dates the answers and follow-ups are given.
    auto* dates = new QWidget(this);
    dates->setObjectName(QStringLiteral("PanelAnswerDates"));
    dtpAnswerDate = new QDateEdit(today, dates);
    dtpAnswerDate->setObjectName(QStringLiteral("dtpAnswerDate"));
    dtpAnswerDate->setCalendarPopup(true);
    dtpAnswerDate->setDisplayFormat(fShortDateFormat());
    // A follow-up is proposed seven days from today.
    dtpFollowUpDate = new QDateEdit(today.addDays(7), dates);
    dtpFollowUpDate->setObjectName(QStringLiteral("dtpFollowUpDate"));
    dtpFollowUpDate->setCalendarPopup(true);
    dtpFollowUpDate->setDisplayFormat(fShortDateFormat());
    pSetHint(dtpAnswerDate, QStringLiteral("The date Mark Sent, Mark Accepted and Mark Declined give"));
    pSetHint(dtpFollowUpDate, QStringLiteral("The date Follow Up On Date gives"));
    auto* datesLayout = new QHBoxLayout(dates);
    datesLayout->setContentsMargins(0, 0, 0, 0);
    datesLayout->addWidget(fBuddyLabel(QStringLiteral("Answer &date:"), dtpAnswerDate, "lblAnswerDate"));
    datesLayout->addWidget(dtpAnswerDate);
    datesLayout->addSpacing(12);
    datesLayout->addWidget(fBuddyLabel(QStringLiteral("Follow &up on:"), dtpFollowUpDate, "lblFollowUpDate"));
    datesLayout->addWidget(dtpFollowUpDate);
    datesLayout->addStretch(1);

    // The date fields sit inside the waiting section, under its buttons, as the only use of the
    // extra widget.
    QGroupBox* waiting =
        pMakeSection(hsWaiting, QStringLiteral("EstimatesWaiting"),
                     QStringLiteral("Estimates waiting for an answer"), lvwEstimatesWaiting, dates);
    QGroupBox* accepted = pMakeSection(hsAccepted, QStringLiteral("EstimatesAccepted"),
                                       QStringLiteral("Accepted estimates"), lvwEstimatesAccepted);
    QGroupBox* workOrders = pMakeSection(hsWorkOrders, QStringLiteral("WorkOrders"),
                                         QStringLiteral("Work orders in progress"), lvwWorkOrders);
    QGroupBox* unpaid = pMakeSection(hsUnpaid, QStringLiteral("UnpaidInvoices"),
                                     QStringLiteral("Unpaid invoices by age"), lvwUnpaidInvoices);

    grpThisMonth = fMakeGroupBox(QStringLiteral("This month so far"), this, "grpThisMonth");
    lblMonthSales = valueLabel(grpThisMonth, "lblMonthSales");
    lblMonthTax = valueLabel(grpThisMonth, "lblMonthTax");
    auto* monthLayout = new QFormLayout(grpThisMonth);
    monthLayout->addRow(fBuddyLabel(QStringLiteral("Sales:"), lblMonthSales, "lblMonthSalesCaption"),
                        lblMonthSales);
    monthLayout->addRow(fBuddyLabel(QStringLiteral("Tax:"), lblMonthTax, "lblMonthTaxCaption"), lblMonthTax);

    auto* left = new QVBoxLayout;
    // Stretch factors share the left column's height in the ratio 3:2:2.
    left->addWidget(waiting, 3);
    left->addWidget(accepted, 2);
    left->addWidget(workOrders, 2);
    auto* right = new QVBoxLayout;
    right->addWidget(grpThisMonth);
    right->addWidget(unpaid, 4);
    // The planner part is built only when the feature is offered; later code checks lvwActivities
    // for null to tell whether it exists.
    if (fOffers(TFeature::Planner)) {
        grpActivities = fMakeGroupBox(QStringLiteral("Next planner activities"), this, "grpActivities");
        lvwActivities = new QTreeWidget(grpActivities);
        lvwActivities->setObjectName(QStringLiteral("lvwActivities"));
        lvwActivities->setAccessibleName(QStringLiteral("Next planner activities"));
        lvwActivities->setRootIsDecorated(false);
        lvwActivities->setAllColumnsShowFocus(true);
        lvwActivities->setHeaderLabels(
            {QStringLiteral("Date"), QStringLiteral("Start"), QStringLiteral("Activity")});
        lvwActivities->setMinimumHeight(lvwActivities->fontMetrics().height() * 4);
        const QFontMetrics metrics(lvwActivities->font());
        lvwActivities->header()->resizeSection(
            0, metrics.horizontalAdvance(fDateToDb(QDate(2026, 12, 28)) + "__"));
        lvwActivities->header()->resizeSection(1, metrics.horizontalAdvance(QStringLiteral("12:00 PM__")));
        pSetHint(lvwActivities, QStringLiteral("Enter or double-click opens the planner"));
        // One guarded command serves both double-click and Enter.
        auto openPlanner = fCommand([] { pShowPlanner(); });
        connect(lvwActivities, &QTreeWidget::itemDoubleClicked, this, openPlanner);
        pActivateOnEnter(lvwActivities, [openPlanner] { openPlanner(); });
        auto* activitiesLayout = new QVBoxLayout(grpActivities);
        activitiesLayout->addWidget(lvwActivities);
        right->addWidget(grpActivities, 2);
    }
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The lists take three parts of the width and the right column two.
    layout->addLayout(left, 3);
    layout->addLayout(right, 2);

    // The tab order follows the sections as they read: each list, then its buttons.
    QWidget* previous = nullptr;
    // Each widget passed in is placed in the tab order right after the previous one.
    const auto chain = [&previous](QWidget* next) {
        if (previous)
            setTabOrder(previous, next);
        previous = next;
    };
    // mSections holds the sections in the order pMakeSection was called: waiting, accepted, work
    // orders, unpaid. The month labels therefore come between the work orders' buttons and the
    // unpaid list.
    for (const TSection& section : mSections) {
        chain(section.list);
        // A section's buttons are found through its actions, since each button took its action by
        // setDefaultAction.
        for (QAction* action : section.actions)
            for (QObject* w : action->associatedObjects())
                if (auto* button = qobject_cast<QToolButton*>(w))
                    chain(button);
        if (section.kind == hsWaiting) {
            chain(dtpAnswerDate);
            chain(dtpFollowUpDate);
        }
        if (section.kind == hsWorkOrders) {
            chain(lblMonthSales);
            chain(lblMonthTax);
        }
    }
    if (lvwActivities)
        chain(lvwActivities);

    // What changes documents anywhere shows here once the event loop is back.
    mChangedHandler = fAddDocumentsChangedHandler([this] { pRefreshSoon(); });
}

// The handler is removed before the join, so a change reported during destruction no longer starts
// a read.
THomePanel::~THomePanel() {
    pRemoveDocumentsChangedHandler(mChangedHandler);
    if (mReader.joinable())
        mReader.join();
}

QDate THomePanel::fAnswerDate() const {
    return dtpAnswerDate->date();
}

QDate THomePanel::fFollowUpDate() const {
    return dtpFollowUpDate->date();
}

// Makes one section's group box, moves the list into it, and gives it one action and button for
// each row action whose mask includes kind. The section is then appended to mSections. Lambdas
// capture its index, not a reference, because later appends may move the list's elements.
QGroupBox* THomePanel::pMakeSection(THomeSection kind, const QString& key, const QString& title,
                                    QTreeView* list, QWidget* extra) {
    QGroupBox* group = fMakeGroupBox(title, this, qPrintable(QStringLiteral("grp") + key));
    list->setParent(group);
    list->setAccessibleName(title);
    TSection section{kind, key, group, list, {}};
    // mSections.size() before the append below is the index this section will have.
    const qsizetype at = mSections.size(); // this section's place once it is added below
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(4);
    QStringList keys;
    for (const TrecHomeRowAction& rowAction : fHomeRowActions()) {
        // Only the actions whose mask includes this section's kind are made here.
        if (!(rowAction.sections & kind))
            continue;
        QAction* action =
            fMakeAction(this, qPrintable(QStringLiteral("act") + key + QLatin1String(rowAction.name)),
                        rowAction.caption, rowAction.icon, QString(), rowAction.shortcut);
        // The same keys act in each list on its own rows.
        action->setShortcutContext(Qt::WidgetShortcut);
        list->addAction(action);
        auto* button = new QToolButton(group);
        button->setObjectName(QStringLiteral("btn") + key + QLatin1String(rowAction.name));
        button->setDefaultAction(action);
        // A button with an icon shows only the icon, and the accessible name below gives its
        // caption; a button without one shows its text.
        button->setToolButtonStyle(rowAction.icon.isEmpty() ? Qt::ToolButtonTextOnly
                                                            : Qt::ToolButtonIconOnly);
        button->setAccessibleName(rowAction.caption);
        button->setFocusPolicy(Qt::StrongFocus);
        buttons->addWidget(button);
        section.actions << action;
        // rowAction refers into the static table of fHomeRowActions, which outlives the panel.
        connect(action, &QAction::triggered, this,
                [this, at, &rowAction] { pRunRowAction(mSections.at(at), rowAction); });
        // Each entry is the caption followed by the shortcut in the platform's own wording, and
        // they are joined into the list's accessible description.
        keys << rowAction.caption + QStringLiteral(" ") +
                    rowAction.shortcut.toString(QKeySequence::NativeText);
    }
    buttons->addStretch(1);
    list->setAccessibleDescription(QStringLiteral("Enter opens the document. ") +
                                   keys.join(QStringLiteral(", ")));
    auto* layout = new QVBoxLayout(group);
    layout->addWidget(list, 1);
    layout->addLayout(buttons);
    if (extra) {
        extra->setParent(group);
        layout->addWidget(extra);
    }
    // The section is appended only after its actions are collected, since it is stored as a copy.
    mSections << section;

    // The first row action, Open, runs on double-click and on Enter.
    const auto open = [this, at] {
        const TrecHomeRowAction& first = fHomeRowActions().first();
        pRunRowAction(mSections.at(at), first);
    };
    connect(list, &QTreeView::doubleClicked, this, open);
    pActivateOnEnter(list, open);
    // The actions follow the current row: enabled when it is a document, disabled otherwise.
    connect(list->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this, at] { pEnableActions(mSections.at(at)); });
    // The models are still empty here, so every action starts disabled.
    pEnableActions(section);
    return group;
}

// The unpaid tree answers through document(), which gives nothing for a group row. Every other
// section's model is a THomeRowsModel, which makes the static_cast below valid.
std::optional<TrecHomeDocument> THomePanel::fCurrentRow(const TSection& section) const {
    const QModelIndex current = section.list->currentIndex();
    if (!current.isValid())
        return std::nullopt;
    if (section.kind == hsUnpaid) {
        const TrecHomeDocument* d = mUnpaid->document(current);
        return d ? std::optional(*d) : std::nullopt;
    }
    const auto* model = static_cast<const THomeRowsModel*>(section.list->model());
    // Guards against a current index left from before a reset.
    if (current.row() >= model->rows().size())
        return std::nullopt;
    return model->rows().at(current.row());
}

void THomePanel::pEnableActions(const TSection& section) {
    const bool row = fCurrentRow(section).has_value();
    for (QAction* action : section.actions)
        action->setEnabled(row);
}

// The row is a copy, so it stays valid even if the models are reset while the action runs.
void THomePanel::pRunRowAction(const TSection& section, const TrecHomeRowAction& action) {
    const std::optional<TrecHomeDocument> row = fCurrentRow(section);
    if (!row)
        return;
    QTreeView* list = section.list;
    // Whatever the action did before an error, the view shows what holds afterwards.
    fRunCommand([this, &action, &row] { action.run(*this, *row); });
    pRefreshSoon();
    // Focus goes back to the list after any dialogs the action opened.
    list->setFocus();
}

// mReader stays joinable from the start of a read until its result is handled on the panel's
// thread. A request in that time only sets mReadAgain, so several changes during one read lead to
// one further read after it.
void THomePanel::pRefreshSoon() {
    // One read at a time; a change during a read asks for one more after it.
    if (mReader.joinable()) {
        mReadAgain = true;
        return;
    }
    mReadAgain = false;
    // The date and the planner flag are taken on this thread; the worker uses only them and
    // fReadHomeView, and touches no widget.
    const QDate today = fToday();
    const bool activities = lvwActivities != nullptr;
    mReader = std::thread([this, today, activities] {
        std::optional<TrecHomeView> view;
        QString error;
        try {
            view = fReadHomeView(today, activities);
        } catch (const EPainterError& e) {
            error = e.message();
        } catch (const std::exception& e) {
            error = QString::fromLocal8Bit(e.what());
        }
        // Back on the window's thread; the panel waits for this thread before it goes.
        QMetaObject::invokeMethod(
            this,
            [this, view = std::move(view), error] {
                // The worker has finished its work by the time this runs; joining here makes
                // mReader not joinable, so the pRefreshSoon below can start a new thread.
                if (mReader.joinable())
                    mReader.join();
                if (view)
                    pShowView(*view);
                else
                    pShowError(EDatabaseError(error));
                if (mReadAgain)
                    pRefreshSoon();
            },
            Qt::QueuedConnection);
    });
}

// True from a worker's start until its result has been handled.
bool THomePanel::fReading() const {
    return mReader.joinable();
}

// Reads on the calling thread, and any error of the read reaches the caller.
void THomePanel::pRefresh() {
    pShowView(fReadHomeView(fToday(), lvwActivities != nullptr));
}

// The current document and row of each list are taken before the models reset, since the reset
// loses them.
void THomePanel::pShowView(const TrecHomeView& view) {
    // The current document of each list, to find it again.
    QList<int> currentNumbers;
    for (const TSection& section : mSections) {
        const std::optional<TrecHomeDocument> row = fCurrentRow(section);
        // 0 when no document is current in that list.
        currentNumbers << (row ? row->intInvNumber : 0);
    }
    // The current row of each list, or -1 where there is none.
    const QList<int> currentRows = [this] {
        QList<int> rows;
        for (const TSection& section : mSections)
            rows << section.list->currentIndex().row();
        return rows;
    }();

    // The fill routines below read from mView, the panel's own copy.
    mView = view;
    mWaiting->pSetRows(mView.waitingEstimates);
    mAccepted->pSetRows(mView.acceptedEstimates);
    mWorkOrders->pSetRows(mView.workOrders);
    pFillUnpaid();
    pFillMonth();
    pFillActivities();

    for (qsizetype s = 0; s < mSections.size(); ++s) {
        const TSection& section = mSections.at(s);
        QAbstractItemModel* model = section.list->model();
        QModelIndex found;
        if (section.kind == hsUnpaid) {
            // The unpaid tree is searched group by group for the old number, read from column
            // hcNumber, which is column 0 of that model.
            for (int g = 0; g < model->rowCount() && !found.isValid(); ++g) {
                const QModelIndex group = model->index(g, 0);
                for (int r = 0; r < model->rowCount(group); ++r)
                    if (model->index(r, hcNumber, group).data().toInt() == currentNumbers.at(s)) {
                        found = model->index(r, 0, group);
                        // The break leaves only the inner loop; the outer loop's condition then
                        // stops at the found index.
                        break;
                    }
            }
        } else {
            const auto& rows = static_cast<THomeRowsModel*>(model)->rows();
            for (int r = 0; r < rows.size(); ++r)
                if (rows.at(r).intInvNumber == currentNumbers.at(s)) {
                    found = model->index(r, 0);
                    break;
                }
            // A document that left the list hands the place to the one after it.
            if (!found.isValid() && !rows.isEmpty())
                found = model->index(std::clamp(currentRows.at(s), 0, int(rows.size()) - 1), 0);
        }
        // The keyboard starts on a document, so the section's actions are at hand.
        for (int g = 0; section.kind == hsUnpaid && !found.isValid() && g < model->rowCount(); ++g)
            if (model->rowCount(model->index(g, 0)) > 0)
                found = model->index(0, 0, model->index(g, 0));
        // When nothing is found, the list is empty and stays without a current row, so its actions
        // are disabled.
        if (found.isValid())
            section.list->setCurrentIndex(found);
        pEnableActions(section);
    }
}

void THomePanel::pFillUnpaid() {
    mUnpaid->pSetView(mView);
    // Group rows span their first column so that the title uses the whole width. The span is set
    // again after each reset.
    for (int g = 0; g < kHomeAgeGroups; ++g)
        lvwUnpaidInvoices->setFirstColumnSpanned(g, QModelIndex(), true);
    // Every group is opened, so all unpaid invoices are visible.
    lvwUnpaidInvoices->expandAll();
}

void THomePanel::pFillMonth() {
    // The month named is that of the view's own today, the date the read was made for.
    pSetGroupTitle(grpThisMonth, QStringLiteral("This month so far: %1").arg(fMonthYearText(mView.today)));
    lblMonthSales->setText(fCentsText(mView.monthSalesCents));
    lblMonthTax->setText(fCentsText(mView.monthTaxCents));
    lblMonthSales->setAccessibleName(QStringLiteral("Sales this month: ") + lblMonthSales->text());
    lblMonthTax->setAccessibleName(QStringLiteral("Tax this month: ") + lblMonthTax->text());
}

void THomePanel::pFillActivities() {
    if (!lvwActivities)
        return;
    lvwActivities->clear();
    // The default locale's short format gives the activity's start time.
    const QLocale locale;
    for (const TrecHomeActivity& a : mView.activities) {
        auto* item = new QTreeWidgetItem(
            lvwActivities,
            {fDateToDb(a.day), locale.toString(a.start.time(), QLocale::ShortFormat), a.activity});
        item->setToolTip(2, a.activity);
        // A priority activity shows its text in bold.
        if (a.priority) {
            QFont bold = item->font(2);
            bold.setBold(true);
            item->setFont(2, bold);
        }
    }
}
