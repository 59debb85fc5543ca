#pragma once
// The saved documents window: lists the stored documents by maintenance type, narrowed by kind or
// by a typed beginning, and opens, converts, credits, marks paid, deletes or puts on the recurring
// list the document clicked. The list prints as shown.

#include "unitSavedDocuments.h"

#include "unitPainterDialog.h"
#include <QAbstractTableModel>

class QAction;
class QComboBox;
class QLineEdit;
class QToolBar;
class QTreeView;

// The rows of the list: thousands of documents are shown without a widget item each. Numbers and
// totals sort as numbers.
class TSavedDocumentsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum TColumn : int { colNumber, colKind, colCustomer, colCompany, colTotal, colInfo, colCount };
    using QAbstractTableModel::QAbstractTableModel;

    void pSetRows(QList<TrecSavedDocumentRow> rows);
    const TrecSavedDocumentRow& row(int index) const { return mRows.at(index); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    void sort(int column, Qt::SortOrder order) override;

private:
    QList<TrecSavedDocumentRow> mRows;
    QList<double> mTotals; // the totals as amounts, row by row
    int mSortColumn = -1;  // -1: as stored
    Qt::SortOrder mSortOrder = Qt::AscendingOrder;
};

class TfrmInvoiceMaintenance : public TPainterDialog {
    Q_OBJECT
public:
    explicit TfrmInvoiceMaintenance(QWidget* parent = nullptr);
    ~TfrmInvoiceMaintenance() override;

    QAction* actClose;
    QAction* actPrintPreview;
    QAction* actPrint;
    QAction* actHelp;

private:
    void FormShow() override;
    void pShowFormInformation();
    void pSetComboMaintenanceItems();
    void pSetComboSearchItems();
    void pQuerySavedInvoices();
    void pShowPrintButton();
    void cmboInvMaintenanceTypeChange();
    void cmboInvSearchChange();
    void txtInvSearchChange();
    void lstvwInvMaintenanceClick(const QModelIndex& index);
    void pPrintList(bool preview);
    TMaintenanceType fSelectedType() const;

    QToolBar* ToolBarInvoiceMaintenance;
    QComboBox* cmboInvMaintenanceType;
    QComboBox* cmboInvSearch;
    QLineEdit* txtInvSearch;
    QTreeView* lstvwInvMaintenance;
    TSavedDocumentsModel* mRows;

    int mLoading = 0;
};
