/*
 * Shows the payments received in a range of months, either as a row per month with one amount
 * column per payment method or as a row per payment, and prints or exports them. The month range
 * and the mode radios both call pViewReport, which reads the payments into mPayments and fills the
 * list from reportRows, with captions chosen by mode. Print reads the rows back from the list
 * through fShownReport, while the CSV export uses mPayments and the current mode. FormShow sets
 * the range to this year so far before the first view.
 */
#include "unitfrmPaymentsReport.h"

#include "unitAppInfo.h"
#include "unitClock.h"
#include "unitCommandGuard.h"
#include "unitCsv.h"
#include "unitDataEncoding.h"
#include "unitFileDialog.h"
#include "unitModPrintData.h"
#include "unitMonthRange.h"
#include "unitSalesTaxReport.h"
#include "unitTaxAndTotals.h"
#include "unitVariables.h"
#include "unitWindowKit.h"

#include <QAction>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
QStringList byMonthCaptions() {
    QStringList captions{QStringLiteral("Month")};
    // One column per entry of fPaymentMethods sits between Month and the two closing columns, so
    // with three methods the month view has six columns; reportRows fills each month row in the
    // same order from byMethod.
    captions << fPaymentMethods() << QStringLiteral("Total") << QStringLiteral("Payments");
    return captions;
}

// Amount stays last: the right alignment in pViewReport picks the itemized list's last column.
QStringList eachPaymentCaptions() {
    return {QStringLiteral("Date"),   QStringLiteral("Document"),  QStringLiteral("Customer"),
            QStringLiteral("Method"), QStringLiteral("Reference"), QStringLiteral("Deposit"),
            QStringLiteral("Amount")};
}

// The rows as the list shows them, the total row last; none without payments.
QList<QStringList> reportRows(const QList<TrecPaymentReceived>& payments, bool itemized) {
    QList<QStringList> rows;
    // No payments give no rows at all, not even a total, which leaves the print and export actions
    // disabled.
    if (payments.isEmpty())
        return rows;
    if (itemized) {
        double total = 0;
        for (const TrecPaymentReceived& p : payments) {
            // The document column joins kind and number with one space; the deposit cell reads Yes
            // or stays blank.
            rows << QStringList{fDateToDb(p.date), p.kind + QLatin1Char(' ') + QString::number(p.invNumber),
                                p.customer,        p.method,
                                p.reference,       p.deposit ? QStringLiteral("Yes") : QString(),
                                Curr(p.amount)};
            total += p.amount;
        }
        // The total row fills only its first and last cells: after payments of 10.00 and 15.50 it
        // holds Total, five empty cells, then 25.50 as formatted by Curr.
        rows << QStringList{
            QStringLiteral("Total"), QString(), QString(), QString(), QString(), QString(), Curr(total)};
        return rows;
    }
    // sum gathers the column totals over the months while each month row is written.
    TrecPaymentMonth sum;
    for (const TrecPaymentMonth& m : fPaymentsByMonth(payments)) {
        QStringList row{fMonthYearText(QDate(m.year, m.month, 1))};
        for (std::size_t i = 0; i < m.byMethod.size(); ++i) {
            row << Curr(m.byMethod[i]);
            // Each method's amount is added into the same position of sum, which keeps the total
            // row aligned with the method columns.
            sum.byMethod[i] += m.byMethod[i];
        }
        row << Curr(m.total) << QString::number(m.count);
        sum.total += m.total;
        sum.count += m.count;
        rows << row;
    }
    QStringList total{QStringLiteral("Total")};
    for (double amount : sum.byMethod)
        total << Curr(amount);
    // The total row ends with the grand total and the summed counts: months with 3 and 5 payments
    // give 8.
    total << Curr(sum.total) << QString::number(sum.count);
    rows << total;
    return rows;
}
} // namespace

TfrmPaymentsReport::TfrmPaymentsReport(QWidget* parent) : TPainterDialog(parent) {
    setObjectName(QStringLiteral("TfrmPaymentsReport"));
    actClose = fMakeAction(this, "actClose", QStringLiteral("Close"), QStringLiteral("close"),
                           QStringLiteral("Close"));
    actPrintPreview =
        fMakeAction(this, "actPrintPreview", QStringLiteral("Print Preview"), QStringLiteral("print-preview"),
                    QStringLiteral("Print Preview Payments Report"));
    actPrint = fMakeAction(this, "actPrint", QStringLiteral("Print"), QStringLiteral("print"),
                           QStringLiteral("Print Payments Report"), QKeySequence::Print);
    actExportCSV =
        fMakeAction(this, "actExportCSV", QStringLiteral("Export CSV"), QStringLiteral("export-csv"),
                    QStringLiteral("Save the payments as a CSV file for a spreadsheet"));
    actHelp = fMakeHelpAction(this, QStringLiteral("Open Help"));
    connect(actClose, &QAction::triggered, this, &QWidget::close);
    connect(actPrintPreview, &QAction::triggered, this, fCommand([this] { pPrintReport(true); }));
    connect(actPrint, &QAction::triggered, this, fCommand([this] { pPrintReport(false); }));
    connect(actExportCSV, &QAction::triggered, this, fCommand([this] { pExportCsv(); }));
    ToolBarPaymentsReport = fMakeToolBar(this, "ToolBarPaymentsReport",
                                         {{actClose}, {actPrintPreview, actPrint, actExportCSV}, {actHelp}});

    RadioGroupPaymentsMode = new QGroupBox(QStringLiteral("Show"), this);
    RadioGroupPaymentsMode->setObjectName(QStringLiteral("RadioGroupPaymentsMode"));
    pSetHint(RadioGroupPaymentsMode, QStringLiteral("Show a row per month or a row per payment"));
    grpPaymentsMode = new QButtonGroup(RadioGroupPaymentsMode);
    auto* modeLayout = new QVBoxLayout(RadioGroupPaymentsMode);
    // Ids follow the order of the pairs, 0 for By month and 1 for Each payment, the id fItemized
    // tests.
    int id = 0;
    for (const auto& [name, caption] :
         {std::pair{"rbtnByMonth", "By month"}, {"rbtnEachPayment", "Each payment"}}) {
        auto* radio = new QRadioButton(QLatin1String(caption), RadioGroupPaymentsMode);
        radio->setObjectName(QLatin1String(name));
        grpPaymentsMode->addButton(radio, id++);
        modeLayout->addWidget(radio);
    }
    // Set before the idToggled connection, so construction builds no report; FormShow makes the
    // first one.
    grpPaymentsMode->button(0)->setChecked(true);
    modeLayout->addStretch(1);

    mRange = new TMonthRange(this);
    connect(mRange, &TMonthRange::moved, this, fCommand([this] { pViewReport(); }));
    // idToggled also fires for the button being turned off; only the newly checked one rebuilds
    // the list.
    connect(grpPaymentsMode, &QButtonGroup::idToggled, this, fCommand([this](int, bool checked) {
                if (checked)
                    pViewReport();
            }));

    ListViewPayments = new QTreeWidget(this);
    ListViewPayments->setObjectName(QStringLiteral("ListViewPayments"));
    ListViewPayments->setAccessibleName(QStringLiteral("Payments"));
    pSetHint(ListViewPayments, QStringLiteral("Payments received"));
    ListViewPayments->setRootIsDecorated(false);
    ListViewPayments->setUniformRowHeights(true);
    ListViewPayments->setAllColumnsShowFocus(true);
    ListViewPayments->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListViewPayments->setSelectionMode(QAbstractItemView::SingleSelection);
    ListViewPayments->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListViewPayments->header()->setSectionsClickable(false);

    auto* top = new QHBoxLayout;
    top->addWidget(RadioGroupPaymentsMode);
    top->addWidget(mRange->fStartBox());
    top->addWidget(mRange->fEndBox());
    top->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(ToolBarPaymentsReport);
    layout->addLayout(top);
    layout->addWidget(ListViewPayments, 1);
    pNoDefaultButtons(this);
    resize(1100, 520);
}

TfrmPaymentsReport::~TfrmPaymentsReport() = default;

void TfrmPaymentsReport::FormShow() {
    // Preview stays hidden unless fOffers grants it, whatever the rows.
    actPrintPreview->setVisible(fOffers(TFeature::PrintPreview));
    // This year's months so far.
    const QDate today = fToday();
    mRange->pSetRange(QDate(today.year(), 1, 1), today);
    pViewReport();
}

bool TfrmPaymentsReport::fItemized() const {
    return grpPaymentsMode->checkedId() == 1;
}

void TfrmPaymentsReport::pViewReport() {
    const QDate start = mRange->fStart();
    const QDate end = mRange->fEnd();
    QString range = fMonthYearText(start);
    // The title names one month only when the two dates are equal.
    if (end != start)
        range += QStringLiteral(" to ") + fMonthYearText(end);
    setWindowTitle(QStringLiteral("Payments Report: ") + range);
    // Read first: a failing query leaves the list as it was.
    mPayments = fPaymentsReceived(start, end);
    const bool itemized = fItemized();
    // The two modes differ in column count and meaning, so the columns are set again on every
    // view.
    const QStringList captions = itemized ? eachPaymentCaptions() : byMonthCaptions();
    ListViewPayments->clear();
    ListViewPayments->setColumnCount(int(captions.size()));
    ListViewPayments->setHeaderLabels(captions);
    // Amounts and counts to the right: the month view's all but the month, the payments' amount.
    const auto rightAligned = [itemized, &captions](int c) {
        // With the seven itemized columns only column 6 is right-aligned; in the month view every
        // column but 0.
        return itemized ? c == captions.size() - 1 : c > 0;
    };
    QList<QTreeWidgetItem*> items;
    for (const QStringList& row : reportRows(mPayments, itemized)) {
        auto* item = new QTreeWidgetItem(row);
        for (int c = 0; c < row.size(); ++c)
            if (rightAligned(c))
                item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
        items << item;
    }
    ListViewPayments->addTopLevelItems(items);
    // Each column as wide as its widest entry and a little room, so amounts stand apart; the last
    // column does not stretch away from the rest.
    ListViewPayments->header()->setStretchLastSection(false);
    for (int c = 0; c < captions.size(); ++c) {
        ListViewPayments->resizeColumnToContents(c);
        ListViewPayments->setColumnWidth(c, ListViewPayments->columnWidth(c) + 16);
    }
    // The actions are enabled only when reportRows gave rows, that is, when the range held a
    // payment.
    const bool rows = !items.isEmpty();
    actPrint->setEnabled(rows);
    actPrintPreview->setEnabled(rows);
    actExportCSV->setEnabled(rows);
}

TrecPrintList TfrmPaymentsReport::fShownReport() const {
    TrecPrintList list;
    for (int r = 0; r < ListViewPayments->topLevelItemCount(); ++r) {
        const QTreeWidgetItem* item = ListViewPayments->topLevelItem(r);
        // Column 0 becomes the row caption and the rest its sub-items: the month or date, then the
        // figures.
        TrecListRow row{item->text(0), {}};
        for (int c = 1; c < ListViewPayments->columnCount(); ++c)
            row.subItems << item->text(c);
        list.rows << row;
    }
    for (int c = 0; c < ListViewPayments->columnCount(); ++c)
        list.columnCaptions << ListViewPayments->headerItem()->text(c);
    // typeIndex tells the printed list which mode it holds: 1 for each payment, 0 by month.
    list.typeIndex = fItemized() ? 1 : 0;
    list.caption = fSalesReportCaption(mRange->fStart(), mRange->fEnd());
    return list;
}

void TfrmPaymentsReport::pPrintReport(bool preview) {
    // Previews or prints the rows as shown; a preview's own Print repeats this request with
    // preview cleared.
    pPrint(TrecPrintRequest{wkPaymentsReport, fShownReport(), preview});
}

void TfrmPaymentsReport::pExportCsv() {
    const QString name = QStringLiteral("Payments ") + mRange->fFileNamePart();
    const QString path = fExportFilePath(this, QStringLiteral("Export CSV"), name + QStringLiteral(".csv"),
                                         QStringLiteral("CSV files (*.csv)"));
    // An empty path is a cancelled dialog, and nothing is written.
    if (path.isEmpty())
        return;
    // Written from mPayments in the current mode rather than from the list text.
    pWriteCsvFile(path, fPaymentsCsv(mPayments, fItemized()));
}
