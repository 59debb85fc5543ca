/*
 * Shows the job costs dated in a range of months, as a row per job or a row per month, and prints
 * or exports them. The month range and the mode radios both call pViewReport, which reads the
 * costs into mJobs and rebuilds the list's columns and rows. FormShow sets the range to this year
 * so far before the first view. Printing reads the rows back from the list through fShownReport,
 * so it prints what is shown, while the CSV export is built from mJobs in the current mode.
 */
#include "unitfrmJobCostReport.h"

#include "unitAppInfo.h"
#include "unitClock.h"
#include "unitCommandGuard.h"
#include "unitCsv.h"
#include "unitFileDialog.h"
#include "unitModPrintData.h"
#include "unitMonthRange.h"
#include "unitSalesTaxReport.h"
#include "unitVariables.h"
#include "unitWindowKit.h"

#include <QAction>
#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QRadioButton>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// The columns before the figures: document, customer and date, or month and jobs.
int leadingColumns(bool byMonth) {
    // Both the right alignment in pViewReport and the row split in fShownReport rely on this count
    // matching the column order of fJobCostCaptions: by job, columns 0 to 2 are text and 3 on are
    // figures; by month, column 0 is the month and column 1 the job count.
    return byMonth ? 2 : 3;
}
} // namespace

TfrmJobCostReport::TfrmJobCostReport(QWidget* parent) : TPainterDialog(parent) {
    setObjectName(QStringLiteral("TfrmJobCostReport"));
    actClose = fMakeAction(this, "actClose", QStringLiteral("Close"), QStringLiteral("close"),
                           QStringLiteral("Close"));
    actPrintPreview =
        fMakeAction(this, "actPrintPreview", QStringLiteral("Print Preview"), QStringLiteral("print-preview"),
                    QStringLiteral("Print Preview Job Cost Report"));
    actPrint = fMakeAction(this, "actPrint", QStringLiteral("Print"), QStringLiteral("print"),
                           QStringLiteral("Print Job Cost Report"), QKeySequence::Print);
    actExportCSV =
        fMakeAction(this, "actExportCSV", QStringLiteral("Export CSV"), QStringLiteral("export-csv"),
                    QStringLiteral("Save the job costs as a CSV file for a spreadsheet"));
    actHelp = fMakeHelpAction(this, QStringLiteral("Open Help"));
    connect(actClose, &QAction::triggered, this, &QWidget::close);
    connect(actPrintPreview, &QAction::triggered, this, fCommand([this] { pPrintReport(true); }));
    connect(actPrint, &QAction::triggered, this, fCommand([this] { pPrintReport(false); }));
    connect(actExportCSV, &QAction::triggered, this, fCommand([this] { pExportCsv(); }));
    ToolBarJobCostReport = fMakeToolBar(this, "ToolBarJobCostReport",
                                        {{actClose}, {actPrintPreview, actPrint, actExportCSV}, {actHelp}});

    RadioGroupJobCostMode = new QGroupBox(QStringLiteral("Show"), this);
    RadioGroupJobCostMode->setObjectName(QStringLiteral("RadioGroupJobCostMode"));
    pSetHint(RadioGroupJobCostMode, QStringLiteral("Show a row per job or a row per month"));
    grpJobCostMode = new QButtonGroup(RadioGroupJobCostMode);
    auto* modeLayout = new QVBoxLayout(RadioGroupJobCostMode);
    // Ids follow the order of the pairs, 0 for By job and 1 for By month; fByMonth tests id 1, so
    // this order decides the mode.
    int id = 0;
    for (const auto& [name, caption] : {std::pair{"rbtnByJob", "By job"}, {"rbtnByMonth", "By month"}}) {
        auto* radio = new QRadioButton(QLatin1String(caption), RadioGroupJobCostMode);
        radio->setObjectName(QLatin1String(name));
        grpJobCostMode->addButton(radio, id++);
        modeLayout->addWidget(radio);
    }
    // Checked before the idToggled connection below, so construction builds no report; the first
    // view comes from FormShow.
    grpJobCostMode->button(0)->setChecked(true);
    modeLayout->addStretch(1);

    mRange = new TMonthRange(this);
    connect(mRange, &TMonthRange::moved, this, fCommand([this] { pViewReport(); }));
    // idToggled fires for the button turned off as well as the one turned on; acting only on
    // checked gives one rebuild per switch.
    connect(grpJobCostMode, &QButtonGroup::idToggled, this, fCommand([this](int, bool checked) {
                if (checked)
                    pViewReport();
            }));

    ListViewJobCost = new QTreeWidget(this);
    ListViewJobCost->setObjectName(QStringLiteral("ListViewJobCost"));
    ListViewJobCost->setAccessibleName(QStringLiteral("Job costs"));
    pSetHint(ListViewJobCost, QStringLiteral("Each job's estimate against what it really took"));
    ListViewJobCost->setRootIsDecorated(false);
    ListViewJobCost->setUniformRowHeights(true);
    ListViewJobCost->setAllColumnsShowFocus(true);
    ListViewJobCost->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListViewJobCost->setSelectionMode(QAbstractItemView::SingleSelection);
    ListViewJobCost->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListViewJobCost->header()->setSectionsClickable(false);

    auto* top = new QHBoxLayout;
    top->addWidget(RadioGroupJobCostMode);
    top->addWidget(mRange->fStartBox());
    top->addWidget(mRange->fEndBox());
    top->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(ToolBarJobCostReport);
    layout->addLayout(top);
    layout->addWidget(ListViewJobCost, 1);
    pNoDefaultButtons(this);
    resize(1180, 520);
}

TfrmJobCostReport::~TfrmJobCostReport() = default;

void TfrmJobCostReport::FormShow() {
    actPrintPreview->setVisible(fOffers(TFeature::PrintPreview));
    // This year's months so far.
    const QDate today = fToday();
    mRange->pSetRange(QDate(today.year(), 1, 1), today);
    pViewReport();
}

bool TfrmJobCostReport::fByMonth() const {
    return grpJobCostMode->checkedId() == 1;
}

void TfrmJobCostReport::pViewReport() {
    const QDate start = mRange->fStart();
    const QDate end = mRange->fEnd();
    QString range = fMonthYearText(start);
    // A single month is named only when the two dates are equal; otherwise the title reads start
    // to end.
    if (end != start)
        range += QStringLiteral(" to ") + fMonthYearText(end);
    setWindowTitle(QStringLiteral("Job Cost Report: ") + range);
    // Read first: a failing read leaves the list as it was.
    mJobs = fJobCosts(start, end);
    const bool byMonth = fByMonth();
    const QStringList captions = fJobCostCaptions(byMonth);
    // The columns are set again on every view because the two modes differ in column count.
    ListViewJobCost->clear();
    ListViewJobCost->setColumnCount(int(captions.size()));
    ListViewJobCost->setHeaderLabels(captions);
    const int leading = leadingColumns(byMonth);
    QList<QTreeWidgetItem*> items;
    for (const QStringList& row : fJobCostRows(mJobs, byMonth)) {
        auto* item = new QTreeWidgetItem(row);
        // Figures are right-aligned: every column from leading on, and in month mode also column
        // 1, the job count. By job that leaves columns 0 to 2 on the left; by month only column 0.
        for (int c = 0; c < row.size(); ++c)
            if (c >= leading || (byMonth && c == 1))
                item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
        items << item;
    }
    ListViewJobCost->addTopLevelItems(items);
    // Widths follow the contents plus 16 pixels of room, and the last column is not stretched; a
    // column whose widest entry needs 80 pixels ends at 96.
    ListViewJobCost->header()->setStretchLastSection(false);
    for (int c = 0; c < captions.size(); ++c) {
        ListViewJobCost->resizeColumnToContents(c);
        ListViewJobCost->setColumnWidth(c, ListViewJobCost->columnWidth(c) + 16);
    }
    // Print, preview and export are enabled only when at least one row was added.
    const bool rows = !items.isEmpty();
    actPrint->setEnabled(rows);
    actPrintPreview->setEnabled(rows);
    actExportCSV->setEnabled(rows);
}

TrecPrintList TfrmJobCostReport::fShownReport() const {
    const bool byMonth = fByMonth();
    const int leading = leadingColumns(byMonth);
    TrecPrintList list;
    for (int r = 0; r < ListViewJobCost->topLevelItemCount(); ++r) {
        const QTreeWidgetItem* item = ListViewJobCost->topLevelItem(r);
        // The job or month on its own line: its leading columns joined.
        QStringList lead;
        // Empty leading cells are skipped, so a job row without a customer reads document and date
        // only. In month mode the count cell becomes text such as 4 jobs, giving a caption of the
        // month, then 4 jobs.
        for (int c = 0; c < leading; ++c)
            if (!item->text(c).isEmpty())
                lead << (byMonth && c == 1 ? QStringLiteral("%1 jobs").arg(item->text(c)) : item->text(c));
        TrecListRow row{lead.join(QStringLiteral(", ")), {}};
        for (int c = leading; c < ListViewJobCost->columnCount(); ++c)
            row.subItems << item->text(c);
        list.rows << row;
    }
    for (int c = 0; c < ListViewJobCost->columnCount(); ++c)
        list.columnCaptions << ListViewJobCost->headerItem()->text(c);
    // typeIndex tells the printed list which mode it holds: 1 by month, 0 by job.
    list.typeIndex = byMonth ? 1 : 0;
    list.caption = fSalesReportCaption(mRange->fStart(), mRange->fEnd());
    return list;
}

void TfrmJobCostReport::pPrintReport(bool preview) {
    // The request carries the shown rows; from the preview, its Print sends the same request again
    // with preview cleared.
    pPrint(TrecPrintRequest{wkJobCostReport, fShownReport(), preview});
}

void TfrmJobCostReport::pExportCsv() {
    const QString name = QStringLiteral("Job Costs ") + mRange->fFileNamePart();
    const QString path = fExportFilePath(this, QStringLiteral("Export CSV"), name + QStringLiteral(".csv"),
                                         QStringLiteral("CSV files (*.csv)"));
    if (path.isEmpty())
        return;
    // The file comes from mJobs, the last read, laid out for the current mode, not from the list's
    // text.
    pWriteCsvFile(path, fJobCostCsv(mJobs, fByMonth()));
}
