#pragma once
// The data feeds of the reports: each gives the rows of one data view, from the current document,
// from the list a print request carries, or from the database by that list.

#include "unitPaintOrder.h"
#include "unitReportEngine.h"

#include <QImage>
#include <QString>
#include <QStringList>

struct TrecListRow {
    QString caption;
    QStringList subItems;
    // Sub-item k is the k-th column after the caption; empty where the row has none.
    QString subItem(int k) const { return subItems.value(k); }
};

// What a list window shows, carried by its print request; the feeds read it while the report runs.
struct TrecPrintList {
    QList<TrecListRow> rows;
    QStringList columnCaptions; // sales tax report: the captions of its list columns
    int typeIndex = 0;          // planner: index of the type combo; sales tax report: report type 1 to 3
    QString typeText;           // planner: text of the type combo
    QString caption;            // planner: the date caption; sales tax report: the window caption
    QImage chart;               // sales tax report: the chart beside the list; none when null
};

// The payments report prints up to this many columns: a month, the methods, the total and the count.
constexpr int kPaymentsReportColumns = 8;

// The description lines of the current document (none on a blank form).
class TInvoiceFeed : public TReportFeed {
public:
    int fOpen() override;
    QList<TrecDataField> fColumns() override;
    QStringList fRow(int row) override;
};

// The current document's payments, in date order: date, method, reference and amount.
class TDocumentPaymentsFeed : public TReportFeed {
public:
    int fOpen() override;
    QList<TrecDataField> fColumns() override;
    QStringList fRow(int row) override;
};

// A feed of the running request's list.
class TListFeedBase : public TReportFeed {
public:
    explicit TListFeedBase(const TrecPrintList& list) : mList(list) {}
    int fOpen() override { return int(mList.rows.size()); }

protected:
    const TrecPrintList& mList;
};

// The list's rows as shown: the caption and the first sub-items, under the given field names.
class TShownListFeed : public TListFeedBase {
public:
    TShownListFeed(const TrecPrintList& list, QList<TrecDataField> columns)
        : TListFeedBase(list), mColumns(std::move(columns)) {}
    QList<TrecDataField> fColumns() override { return mColumns; }
    QStringList fRow(int row) override;

private:
    QList<TrecDataField> mColumns;
};

// Customers, each read again from the table by the number the list shows.
class TCustomerFeed : public TListFeedBase {
public:
    using TListFeedBase::TListFeedBase;
    QList<TrecDataField> fColumns() override;
    QStringList fRow(int row) override;
};

// Planner activities, each read again by its hidden number; the day view fills the day columns, the
// week and month views the others.
class TPlannerFeed : public TListFeedBase {
public:
    using TListFeedBase::TListFeedBase;
    QList<TrecDataField> fColumns() override;
    QStringList fRow(int row) override;
};

// The service line's price list, with its taxable flags as True and False.
class TPriceFeed : public TListFeedBase {
public:
    using TListFeedBase::TListFeedBase;
    QList<TrecDataField> fColumns() override;
    QStringList fRow(int row) override;
};

// The job's paint order from the current document's work sheets and the paint order settings, one
// row per product, worked out when the report opens.
class TPaintOrderFeed : public TReportFeed {
public:
    int fOpen() override;
    QList<TrecDataField> fColumns() override;
    QStringList fRow(int row) override;

private:
    QList<TrecPaintOrderRow> mRows;
};

// The customer's colour schedule of the current document, read when the report opens.
class TColourScheduleFeed : public TReportFeed {
public:
    int fOpen() override;
    QList<TrecDataField> fColumns() override;
    QStringList fRow(int row) override;

private:
    QList<QStringList> mRows;
};

// Text columns by name and width in characters.
QList<TrecDataField> fTextFields(std::initializer_list<std::pair<const char*, int>> columns);
