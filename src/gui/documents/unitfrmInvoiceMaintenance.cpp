/*
 * Shows the saved documents in a sortable table and acts on the one clicked. TSavedDocumentsModel
 * keeps the queried rows, parses their totals into a parallel list and remembers the last sort, so
 * each new query comes back in the user's order. The two combo boxes and the search field all lead
 * to pQuerySavedInvoices: it decides whether the field can be used, queries by maintenance type,
 * search entry and text, and hands the rows to the model. Code that fills the controls runs under
 * a TLoading guard on mLoading, which each change handler tests, so filling a control starts no
 * query of its own. A click opens the document for the view types or, after a Yes, applies the
 * chosen maintenance, and the list is then read again.
 */
#include "unitfrmInvoiceMaintenance.h"

#include "unitCommandGuard.h"
#include "unitInvoice.h"
#include "unitLoadingGuard.h"
#include "unitModPrintData.h"
#include "unitRecords.h"
#include "unitShowForms.h"
#include "unitShowMessageBox.h"
#include "unitTaxAndTotals.h"
#include "unitVariables.h"
#include "unitWindowKit.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QToolBar>
#include <QTreeView>
#include <QVBoxLayout>
#include <numeric>

namespace {
// A column's heading and starting width. kColumns lists them in the same order as TColumn, so
// headerData and the constructor can index it by column number.
struct TrecListColumn {
    const char* caption;
    int width;
};
constexpr TrecListColumn kColumns[] = {{"Number", 80},   {"Invoice Type", 125}, {"Customer", 160},
                                       {"Company", 160}, {"Total", 100},        {"Info", 80}};
} // namespace

// Replaces every row inside a model reset. The parsed totals are rebuilt at the same positions as
// the rows, because sort indexes both lists by the same position.
void TSavedDocumentsModel::pSetRows(QList<TrecSavedDocumentRow> rows) {
    beginResetModel();
    mRows = std::move(rows);
    // mTotals must keep exactly one amount per row, in the same order as mRows; a shorter list
    // would make sorting by total read past its end.
    mTotals.clear();
    mTotals.reserve(mRows.size());
    for (const TrecSavedDocumentRow& row : std::as_const(mRows))
        mTotals << fMoneyTextValue(row.strInvTotal);
    endResetModel();
    // A new query keeps the user's chosen order. While no heading has been clicked, mSortColumn is
    // -1 and the rows keep the order the query returned.
    if (mSortColumn >= 0)
        sort(mSortColumn, mSortOrder);
}

// A flat table: only the invisible root has rows, so no row has children.
int TSavedDocumentsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(mRows.size());
}

int TSavedDocumentsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : colCount;
}

// Bounds-checks the row first, because the view may ask about an index from before a reset.
QVariant TSavedDocumentsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= mRows.size())
        return {};
    const TrecSavedDocumentRow& row = mRows.at(index.row());
    // The alignment is answered before the role filter below, which would otherwise turn it away,
    // so the Total column is right-aligned.
    if (role == Qt::TextAlignmentRole && index.column() == colTotal)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    // AccessibleTextRole returns the same text as the display, so an assistive reader reads each
    // cell as it is shown.
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)
        return {};
    switch (index.column()) {
    case colNumber:
        return QString::number(row.intInvNumber);
    case colKind:
        return row.strInvName;
    case colCustomer:
        return row.strCustFullName;
    case colCompany:
        return row.strCustCmpnyName;
    case colTotal:
        return row.strInvTotal;
    case colInfo:
        return row.info;
    default:
        return {};
    }
}

// Only horizontal headings within the columns have a caption; the total heading is right-aligned
// to match its cells.
QVariant TSavedDocumentsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= colCount)
        return {};
    if (role == Qt::DisplayRole)
        return QLatin1String(kColumns[section].caption);
    if (role == Qt::TextAlignmentRole && section == colTotal)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

// Column and order are stored before the range check, so an out-of-range column is also
// remembered, and later pSetRows calls then leave the rows as queried.
void TSavedDocumentsModel::sort(int column, Qt::SortOrder order) {
    mSortColumn = column;
    mSortOrder = order;
    if (column < 0 || column >= colCount)
        return;
    // Sorts a list of row positions (0, 1, 2, …) rather than the rows themselves, so that rows and
    // totals can then be rebuilt in one matching order.
    QList<int> order_(mRows.size());
    std::iota(order_.begin(), order_.end(), 0);
    // Numbers compare as integers, so 9 comes before 10; as text, "10" would come first. Totals
    // compare as parsed amounts. Every other column compares its displayed text in the user's
    // locale.
    const auto less = [this, column](int a, int b) {
        switch (column) {
        case colNumber:
            return mRows.at(a).intInvNumber < mRows.at(b).intInvNumber;
        case colTotal:
            return mTotals.at(a) < mTotals.at(b);
        default:
            return data(index(a, column), Qt::DisplayRole)
                       .toString()
                       .localeAwareCompare(data(index(b, column), Qt::DisplayRole).toString()) < 0;
        }
    };
    // A stable sort keeps rows with equal keys in their previous order, so sorting by kind after
    // sorting by number leaves the numbers ascending within each kind. Descending swaps the
    // arguments instead of reversing the result, so equal rows keep that order there too.
    std::stable_sort(order_.begin(), order_.end(),
                     [&](int a, int b) { return order == Qt::AscendingOrder ? less(a, b) : less(b, a); });
    // The vertical sort hint tells the views that only the order of rows changes, not their number
    // or columns.
    layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    QList<TrecSavedDocumentRow> rows;
    QList<double> totals;
    rows.reserve(mRows.size());
    totals.reserve(mRows.size());
    // Both lists are rebuilt from the same sorted positions, so each total stays beside its row.
    for (int i : std::as_const(order_)) {
        rows << mRows.at(i);
        totals << mTotals.at(i);
    }
    mRows = std::move(rows);
    mTotals = std::move(totals);
    layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

// Builds the toolbar actions, the two combo boxes, the search field and the list, wires the
// heading clicks to sorting and the controls to their handlers, and lays them out.
TfrmInvoiceMaintenance::TfrmInvoiceMaintenance(QWidget* parent) : TPainterDialog(parent) {
    setObjectName(QStringLiteral("TfrmInvoiceMaintenance"));
    actClose = fMakeAction(this, "actClose", QStringLiteral("Close"), QStringLiteral("close"),
                           QStringLiteral("Close"));
    actPrintPreview = fMakeAction(this, "actPrintPreview", QStringLiteral("Print Preview"),
                                  QStringLiteral("print-preview"), QStringLiteral("Print Preview the list"));
    actPrint = fMakeAction(this, "actPrint", QStringLiteral("Print"), QStringLiteral("print"),
                           QStringLiteral("Print the list"), QKeySequence::Print);
    actHelp = fMakeHelpAction(this, QStringLiteral("Open Help"));
    connect(actClose, &QAction::triggered, this, &QWidget::close);
    // Both commands print the same list; the flag chooses a preview instead of printing.
    connect(actPrintPreview, &QAction::triggered, this, fCommand([this] { pPrintList(true); }));
    connect(actPrint, &QAction::triggered, this, fCommand([this] { pPrintList(false); }));
    ToolBarInvoiceMaintenance =
        fMakeToolBar(this, "ToolBarInvoiceMaintenance", {{actClose}, {actPrintPreview, actPrint}, {actHelp}});

    cmboInvMaintenanceType = new QComboBox(this);
    cmboInvMaintenanceType->setObjectName(QStringLiteral("cmboInvMaintenanceType"));
    cmboInvMaintenanceType->setMaxVisibleItems(14);
    cmboInvSearch = new QComboBox(this);
    cmboInvSearch->setObjectName(QStringLiteral("cmboInvSearch"));
    cmboInvSearch->setMaxVisibleItems(14);
    txtInvSearch = fMakeLineEdit(this, "txtInvSearch", 30);

    // The model belongs to the dialog and lives as long as it does.
    mRows = new TSavedDocumentsModel(this);
    lstvwInvMaintenance = new QTreeView(this);
    lstvwInvMaintenance->setObjectName(QStringLiteral("lstvwInvMaintenance"));
    lstvwInvMaintenance->setAccessibleName(QStringLiteral("Saved documents"));
    lstvwInvMaintenance->setModel(mRows);
    lstvwInvMaintenance->setRootIsDecorated(false);
    lstvwInvMaintenance->setUniformRowHeights(true);
    lstvwInvMaintenance->setAllColumnsShowFocus(true);
    lstvwInvMaintenance->setSelectionMode(QAbstractItemView::SingleSelection);
    lstvwInvMaintenance->setSelectionBehavior(QAbstractItemView::SelectRows);
    lstvwInvMaintenance->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Widths come from kColumns in column order.
    for (int i = 0; i < int(std::size(kColumns)); ++i)
        lstvwInvMaintenance->setColumnWidth(i, kColumns[i].width);
    // A click on a heading sorts by that column, a second one the other way; until then the rows stand
    // in the order they were stored.
    QHeaderView* header = lstvwInvMaintenance->header();
    // The headings can be clicked, but no indicator shows, matching the model's unsorted start.
    header->setSectionsClickable(true);
    header->setSortIndicatorShown(false);
    connect(header, &QHeaderView::sectionClicked, this, [this, header](int column) {
        // The first click shows the indicator; from then on the header turns it itself.
        if (!header->isSortIndicatorShown()) {
            header->setSortIndicatorShown(true);
            header->setSortIndicator(column, Qt::AscendingOrder);
            mRows->sort(column, Qt::AscendingOrder);
        }
    });
    // Once the indicator is shown, each change the header makes to it re-sorts the model by that
    // column and order.
    connect(header, &QHeaderView::sortIndicatorChanged, this,
            [this](int column, Qt::SortOrder order) { mRows->sort(column, order); });

    connect(cmboInvMaintenanceType, &QComboBox::currentIndexChanged, this,
            fCommand([this] { cmboInvMaintenanceTypeChange(); }));
    connect(cmboInvSearch, &QComboBox::currentIndexChanged, this,
            fCommand([this] { cmboInvSearchChange(); }));
    connect(txtInvSearch, &QLineEdit::textChanged, this, fCommand([this] { txtInvSearchChange(); }));
    connect(lstvwInvMaintenance, &QTreeView::clicked, this,
            fCommand([this](const QModelIndex& index) { lstvwInvMaintenanceClick(index); }));
    // Enter on the list does what a click on the current row does.
    pActivateOnEnter(lstvwInvMaintenance,
                     [this] { lstvwInvMaintenanceClick(lstvwInvMaintenance->currentIndex()); });

    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(fBuddyLabel(QStringLiteral("Search By: "), cmboInvSearch, "lblInvSearch"));
    searchRow->addWidget(cmboInvSearch, 1);
    searchRow->addSpacing(12);
    searchRow->addWidget(fBuddyLabel(QStringLiteral("Search For: "), txtInvSearch, "lblInvSearchFor"));
    searchRow->addWidget(txtInvSearch, 1);
    auto* typeRow = new QHBoxLayout;
    typeRow->addWidget(
        fBuddyLabel(QStringLiteral("Maintenance Type: "), cmboInvMaintenanceType, "lblInvMaintenanceType"));
    typeRow->addWidget(cmboInvMaintenanceType, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(ToolBarInvoiceMaintenance);
    layout->addLayout(typeRow);
    layout->addLayout(searchRow);
    layout->addWidget(lstvwInvMaintenance, 1);
    resize(744, 544);
}

TfrmInvoiceMaintenance::~TfrmInvoiceMaintenance() = default;

// The order matters. The type list is filled first, the unpaid preference then picks the second
// type under the guard so its handler does not run, and only then are the search entries built for
// that type and the one query made.
void TfrmInvoiceMaintenance::FormShow() {
    pShowFormInformation();
    pSetComboMaintenanceItems();
    if (gShowUnpaidOnly) {
        TLoading loading(mLoading);
        cmboInvMaintenanceType->setCurrentIndex(1);
    }
    pSetComboSearchItems();
    pQuerySavedInvoices();
    // The preview command appears only in editions that offer it; pShowPrintButton separately
    // enables or disables it.
    actPrintPreview->setVisible(fOffers(TFeature::PrintPreview));
}

void TfrmInvoiceMaintenance::pShowFormInformation() {
    setWindowTitle(QStringLiteral("Invoice Maintenance"));
    pSetHint(cmboInvMaintenanceType, QStringLiteral("Select Maintenance Type"));
    pSetHint(cmboInvSearch, QStringLiteral("Select Search Type"));
    pSetHint(txtInvSearch, QStringLiteral("Enter information to search for"));
    // The search field starts disabled; pQuerySavedInvoices enables it only for a text search.
    txtInvSearch->setEnabled(false);
}

// Each entry carries its TMaintenanceType as item data, which fSelectedType reads back. The guard
// stops clearing and refilling from running cmboInvMaintenanceTypeChange.
void TfrmInvoiceMaintenance::pSetComboMaintenanceItems() {
    TLoading loading(mLoading);
    cmboInvMaintenanceType->clear();
    for (const TrecMaintenanceType& type : fMaintenanceTypes(fEdition()))
        cmboInvMaintenanceType->addItem(type.text, int(type.type));
    cmboInvMaintenanceType->setCurrentIndex(0);
}

// With an empty combo box, currentData is invalid and toInt gives 0, so the first enumerator is
// returned.
TMaintenanceType TfrmInvoiceMaintenance::fSelectedType() const {
    return TMaintenanceType(cmboInvMaintenanceType->currentData().toInt());
}

// The selected type's own searches come first and the three common searches are always added after
// them. Index 0 is therefore the type's first search, or the invoice-number search when the type
// has none. The list's hint follows the type.
void TfrmInvoiceMaintenance::pSetComboSearchItems() {
    TLoading loading(mLoading);
    const TrecMaintenanceType& type = fMaintenanceType(fSelectedType());
    cmboInvSearch->clear();
    for (const TrecMaintenanceType& offered : fMaintenanceTypes(fEdition()))
        if (offered.type == type.type)
            cmboInvSearch->addItems(offered.searches);
    cmboInvSearch->addItems({kSearchInvoiceNumber, kSearchLastName, kSearchCompany});
    cmboInvSearch->setCurrentIndex(0);
    pSetHint(lstvwInvMaintenance, type.listHint);
}

// Clearing and disabling the field happen under the guard, so its textChanged does not run a
// second query from inside this one.
void TfrmInvoiceMaintenance::pQuerySavedInvoices() {
    const QString entry = cmboInvSearch->currentText();
    {
        // A text search turns the search field on; any other entry empties it and leaves it off.
        TLoading loading(mLoading);
        if (fIsTextSearch(entry)) {
            txtInvSearch->setEnabled(true);
        } else {
            txtInvSearch->clear();
            txtInvSearch->setEnabled(false);
        }
    }
    // The query reads the field after it may have been cleared, so a non-text search never filters
    // by stale text.
    mRows->pSetRows(fQuerySavedInvoices(fSelectedType(), entry, txtInvSearch->text()));
    pShowPrintButton();
}

// Printing needs at least one row; the preview always follows the print command's state.
void TfrmInvoiceMaintenance::pShowPrintButton() {
    actPrint->setEnabled(mRows->rowCount() > 0);
    actPrintPreview->setEnabled(actPrint->isEnabled());
}

// Rebuilding the search entries happens under its own guard, so the search combo's handler stays
// silent and exactly one query runs here.
void TfrmInvoiceMaintenance::cmboInvMaintenanceTypeChange() {
    if (mLoading)
        return;
    pSetComboSearchItems();
    pQuerySavedInvoices();
}

// The old text is cleared silently, because it belongs to the previous search entry; the query
// below then runs with an empty field. Focus goes to the field for a text search and to the list
// otherwise.
void TfrmInvoiceMaintenance::cmboInvSearchChange() {
    if (mLoading)
        return;
    {
        TLoading loading(mLoading);
        txtInvSearch->clear();
    }
    pQuerySavedInvoices();
    if (fIsTextSearch(cmboInvSearch->currentText()))
        txtInvSearch->setFocus();
    else
        lstvwInvMaintenance->setFocus();
}

// Each edit of the text runs a new query, so the list narrows as the user types.
void TfrmInvoiceMaintenance::txtInvSearchChange() {
    if (mLoading)
        return;
    pQuerySavedInvoices();
}

// Acts only on a selected row. The row is copied, not referenced, because pQuerySavedInvoices
// below replaces the model's rows.
void TfrmInvoiceMaintenance::lstvwInvMaintenanceClick(const QModelIndex& index) {
    if (index.isValid() && lstvwInvMaintenance->selectionModel()->isRowSelected(index.row())) {
        const TrecSavedDocumentRow row = mRows->row(index.row());
        const int number = row.intInvNumber;
        const QString kind = row.strInvName;
        // The number and kind go into the global header, where the editor and the maintenance
        // action read them.
        gInvHeader.intInvNumber = number;
        gInvHeader.strInvName = kind;
        const TMaintenanceType type = fSelectedType();
        // The view types open the editor without a question. Any other type asks first, and only
        // Yes applies the action; No and Cancel leave the list untouched.
        if (type == mtViewAll || type == mtViewUnpaid || type == mtRecurringView) {
            fRunCommand([] { pShowDocumentEditor(false); });
            // Reading the list again shows whatever the editor saved or deleted.
            pQuerySavedInvoices();
        } else if (fYesNoCancelMessage(fMaintenanceQuestion(type, kind, number)) == QMessageBox::Yes) {
            // The list is read again however the action ended.
            fRunCommand([type, number] { pApplyMaintenance(type, number); });
            pQuerySavedInvoices();
        }
    }
    // This window is the current one again once the editor has closed.
    gCurrentWindowKind = wkSavedDocuments;
}

// fShownList takes the rows in the model's current order, so a sorted list prints sorted.
void TfrmInvoiceMaintenance::pPrintList(bool preview) {
    // The report prints the documents the list shows, in the order shown.
    pPrint(TrecPrintRequest{wkSavedDocuments, fShownList(mRows), preview});
}
