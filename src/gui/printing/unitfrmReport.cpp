/*
 * Shows the sales and tax report for a range of months as a list with a chart beside it, and
 * prints it or exports it as CSV. The month range and both radio groups all lead to
 * pSetReportType, which reads the checked ids into mReportType and mSummary and calls pVeiwReport.
 * pVeiwReport refreshes mMonths and mRows, refills the list, recomputes mColumns, sets which
 * actions are enabled, and rebuilds the chart, in that order. mColumns is also recomputed whenever
 * the list is resized, so captions and widths follow its width. Printing collects the list's text,
 * the captions, the title and an off-screen chart picture, while the CSV export writes mRows with
 * mColumns.
 */
#include "unitfrmReport.h"

#include "unitAppInfo.h"
#include "unitClock.h"
#include "unitCommandGuard.h"
#include "unitCsv.h"
#include "unitFileDialog.h"
#include "unitModPrintData.h"
#include "unitMonthRange.h"
#include "unitVariables.h"
#include "unitWindowKit.h"

#include <QAction>
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QButtonGroup>
#include <QChart>
#include <QChartView>
#include <QEvent>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QStackedBarSeries>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QValueAxis>

namespace {
// Series colours shared by the on-screen chart and the printed picture, since both are built by
// fBuildChart.
const QColor kLaborColor(0, 115, 225);
const QColor kMaterialColor(240, 160, 40);
const QColor kTaxColor(200, 40, 40);

// The chart's size on paper, in inches, and its resolution there.
constexpr double kChartWidth = 7.9;
constexpr double kChartHeight = 3.6;
constexpr int kChartLogicalDpi = 96;
// With these values the chart is laid out at 758 by 345 logical pixels (7.9 × 96 and 3.6 × 96,
// truncated) and drawn into a 1516 by 690 image.
constexpr int kChartScale = 2;

} // namespace

// Builds the actions, the toolbar, both radio groups, the month range, the list and the chart.
// Every control that changes the report leads to pSetReportType, and the toolbar actions lead to
// print, preview or export.
TfrmReport::TfrmReport(QWidget* parent) : TPainterDialog(parent) {
    setObjectName(QStringLiteral("TfrmReport"));
    actClose = fMakeAction(this, "actClose", QStringLiteral("Close"), QStringLiteral("close"),
                           QStringLiteral("Close"));
    actPrintPreview = fMakeAction(this, "actPrintPreview", QStringLiteral("Print Preview"),
                                  QStringLiteral("print-preview"), QStringLiteral("Print Preview Report"));
    actPrint = fMakeAction(this, "actPrint", QStringLiteral("Print"), QStringLiteral("print"),
                           QStringLiteral("Print Report"), QKeySequence::Print);
    actExportCSV =
        fMakeAction(this, "actExportCSV", QStringLiteral("Export CSV"), QStringLiteral("export-csv"),
                    QStringLiteral("Save the report as a CSV file for a spreadsheet"));
    actHelp = fMakeHelpAction(this, QStringLiteral("Open Help"));
    connect(actClose, &QAction::triggered, this, &QWidget::close);
    // Preview and print share pPrintReport and differ only in its flag.
    connect(actPrintPreview, &QAction::triggered, this, fCommand([this] { pPrintReport(true); }));
    connect(actPrint, &QAction::triggered, this, fCommand([this] { pPrintReport(false); }));
    connect(actExportCSV, &QAction::triggered, this, fCommand([this] { pExportCsv(); }));
    ToolBarReport = fMakeToolBar(this, "ToolBarReport",
                                 {{actClose}, {actPrintPreview, actPrint, actExportCSV}, {actHelp}});

    // The groups carry their own names as captions, as the report has always shown them.
    RadioGroupReportType = new QGroupBox(QStringLiteral("RadioGroupReportType"), this);
    RadioGroupReportType->setObjectName(QStringLiteral("RadioGroupReportType"));
    pSetHint(RadioGroupReportType, QStringLiteral("Select report type"));
    grpReportType = new QButtonGroup(RadioGroupReportType);
    auto* typeLayout = new QVBoxLayout(RadioGroupReportType);
    // Button ids run 0, 1, 2 in caption order. pSetReportType adds 1 to the checked id, so id 0
    // becomes report type 1. pExportCsv's titles follow the same order, so the captions must stay
    // in this order.
    int id = 0;
    for (const char* caption : {"Sales And Tax Report", "Sales Report", "Tax Report"}) {
        auto* radio = new QRadioButton(QLatin1String(caption), RadioGroupReportType);
        radio->setObjectName(QStringLiteral("rbtnReportType%1").arg(id));
        grpReportType->addButton(radio, id++);
        typeLayout->addWidget(radio);
    }
    RadioGroupItemizedSummery = new QGroupBox(QStringLiteral("RadioGroupItemizedSummery"), this);
    RadioGroupItemizedSummery->setObjectName(QStringLiteral("RadioGroupItemizedSummery"));
    pSetHint(RadioGroupItemizedSummery, QStringLiteral("Select for report to be summarized or itemized"));
    grpItemizedSummery = new QButtonGroup(RadioGroupItemizedSummery);
    auto* modeLayout = new QVBoxLayout(RadioGroupItemizedSummery);
    // pSetReportType treats id 0 as the summary, so "Summery" must stay first.
    id = 0;
    for (const char* caption : {"Summery", "Itemized"}) {
        auto* radio = new QRadioButton(QLatin1String(caption), RadioGroupItemizedSummery);
        radio->setObjectName(QStringLiteral("rbtnItemizedSummery%1").arg(id));
        grpItemizedSummery->addButton(radio, id++);
        modeLayout->addWidget(radio);
    }
    modeLayout->addStretch(1);

    mRange = new TMonthRange(this);
    connect(mRange, &TMonthRange::moved, this, fCommand([this] { pSetReportType(); }));
    // idToggled fires for the button going off as well as the one coming on. Acting only on
    // checked rebuilds the report once per change instead of twice.
    for (QButtonGroup* group : {grpReportType, grpItemizedSummery})
        connect(group, &QButtonGroup::idToggled, this, fCommand([this](int, bool checked) {
                    if (checked)
                        pSetReportType();
                }));

    ListViewReport = new QTreeWidget(this);
    ListViewReport->setObjectName(QStringLiteral("ListViewReport"));
    ListViewReport->setAccessibleName(QStringLiteral("Report"));
    pSetHint(ListViewReport, QStringLiteral("Report"));
    ListViewReport->setColumnCount(kReportColumns);
    ListViewReport->setRootIsDecorated(false);
    ListViewReport->setUniformRowHeights(true);
    ListViewReport->setAllColumnsShowFocus(true);
    ListViewReport->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListViewReport->setSelectionMode(QAbstractItemView::SingleSelection);
    ListViewReport->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListViewReport->header()->setSectionsClickable(false);
    ListViewReport->header()->setStretchLastSection(false);
    // Lets eventFilter see the list's resize events, so column widths can be recomputed.
    ListViewReport->installEventFilter(this);

    ChartReport = new QChartView(this);
    ChartReport->setObjectName(QStringLiteral("ChartReport"));
    ChartReport->setAccessibleName(QStringLiteral("Chart of the report"));
    ChartReport->setRenderHint(QPainter::Antialiasing);
    ChartReport->setMinimumWidth(320);

    SplitterReport = new QSplitter(Qt::Horizontal, this);
    SplitterReport->setObjectName(QStringLiteral("SplitterReport"));
    SplitterReport->addWidget(ListViewReport);
    SplitterReport->addWidget(ChartReport);
    SplitterReport->setStretchFactor(0, 3);
    SplitterReport->setStretchFactor(1, 2);
    SplitterReport->setChildrenCollapsible(false);

    auto* top = new QHBoxLayout;
    top->addWidget(RadioGroupReportType);
    top->addWidget(RadioGroupItemizedSummery);
    top->addWidget(mRange->fStartBox());
    top->addWidget(mRange->fEndBox());
    top->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(ToolBarReport);
    layout->addLayout(top);
    layout->addWidget(SplitterReport, 1);
    pNoDefaultButtons(this);
    resize(1260, 560);
    // Set after the dialog's resize, so the initial split of 820 and 440 pixels applies to its
    // first width.
    SplitterReport->setSizes({820, 440});
}

TfrmReport::~TfrmReport() = default;

// Passes every event on unchanged; a resize of the list only triggers pResizeListBoxReport first.
bool TfrmReport::eventFilter(QObject* watched, QEvent* event) {
    // The column widths follow the list's width.
    if (watched == ListViewReport && event->type() == QEvent::Resize)
        pResizeListBoxReport();
    return QDialog::eventFilter(watched, event);
}

// Resets the controls with their signals blocked, so the report is built once here instead of once
// per control. The preview action is hidden when the edition does not offer it.
void TfrmReport::FormShow() {
    pShowFormInformation();
    actPrintPreview->setVisible(fOffers(TFeature::PrintPreview));
    pVeiwReport();
}

void TfrmReport::pShowFormInformation() {
    setWindowTitle(QStringLiteral("Reports"));
    // Start and end are both today, so the report opens on a single month.
    mRange->pSetRange(fToday(), fToday());
    mTaxTitles = fTaxTitles();
    mReportType = srSalesAndTax;
    mSummary = true;
    // Blocked so that checking the first buttons does not reach pSetReportType. mReportType and
    // mSummary are set directly above instead.
    const QSignalBlocker blockType(grpReportType);
    const QSignalBlocker blockMode(grpItemizedSummery);
    grpReportType->button(0)->setChecked(true);
    grpItemizedSummery->button(0)->setChecked(true);
}

void TfrmReport::pSetReportType() {
    // Example: "Tax Report" has id 2, giving mReportType 3. An unchecked group would give -1 and
    // so 0.
    mReportType = grpReportType->checkedId() + 1;
    mSummary = grpItemizedSummery->checkedId() == 0;
    pVeiwReport();
}

void TfrmReport::pVeiwReport() {
    setWindowTitle(fSalesReportCaption(mRange->fStart(), mRange->fEnd()));
    // Read first: a failing query leaves the list as it was.
    const QList<TrecLedgerMonth> months = fLedgerMonths(mRange->fStart(), mRange->fEnd());
    // Rows are derived from the new months with the current type and mode. Their column texts feed
    // the list here and the CSV export later.
    mMonths = months;
    mRows = fSalesReportRows(mMonths, mReportType, mSummary);
    ListViewReport->clear();
    QList<QTreeWidgetItem*> items;
    items.reserve(mRows.size());
    for (const TrecSalesReportRow& row : std::as_const(mRows)) {
        auto* item = new QTreeWidgetItem;
        for (int c = 0; c < kReportColumns; ++c) {
            item->setText(c, row.text(c));
            // Columns rcTax1 through rcSalesTotal are right-aligned. This relies on those column
            // constants being numbered consecutively.
            if (c >= rcTax1 && c <= rcSalesTotal)
                item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
        }
        items << item;
    }
    // Added as one batch after clearing, rather than item by item.
    ListViewReport->addTopLevelItems(items);
    // Recomputed here as well as on resize, because a new type or mode changes the captions and
    // which columns are hidden.
    pResizeListBoxReport();
    pAllowPrinting();
    // Drawn last, from the mMonths just read.
    pShowChart();
}

void TfrmReport::pResizeListBoxReport() {
    // Each column's width is computed from the list's current width. A width of zero or less hides
    // that column.
    mColumns = fSalesReportColumns(mReportType, mSummary, ListViewReport->width(), mTaxTitles);
    QStringList captions;
    for (const TrecReportColumn& column : mColumns)
        captions << column.caption;
    ListViewReport->setHeaderLabels(captions);
    for (int c = 0; c < kReportColumns; ++c) {
        const int width = mColumns[std::size_t(c)].width;
        ListViewReport->setColumnHidden(c, width <= 0);
        if (width > 0)
            ListViewReport->setColumnWidth(c, width);
    }
}

// Print, preview and export are enabled only when the list has at least one row.
void TfrmReport::pAllowPrinting() {
    const bool rows = ListViewReport->topLevelItemCount() > 0;
    actPrint->setEnabled(rows);
    actPrintPreview->setEnabled(rows);
    actExportCSV->setEnabled(rows);
}

// Returns a new chart the caller must take ownership of. Both pShowChart and fChartImage build
// from it. With no months it has only a title, with no axes or series.
QChart* TfrmReport::fBuildChart() const {
    auto* chart = new QChart;
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->setMargins(QMargins(4, 4, 4, 4));
    if (mMonths.isEmpty()) {
        chart->setTitle(QStringLiteral("No sales or taxes in these months"));
        return chart;
    }
    QStringList categories;
    for (const TrecLedgerMonth& m : mMonths)
        categories << QLocale().toString(m.month, QStringLiteral("MMM yyyy"));
    auto* axisX = new QBarCategoryAxis;
    axisX->append(categories);
    // Example: 12 months exceed 8, so their labels are turned to vertical; 6 months stay
    // horizontal.
    if (categories.size() > 8)
        axisX->setLabelsAngle(-90); // many months stand upright rather than be cut
    axisX->setTruncateLabels(false);
    auto* axisY = new QValueAxis;
    chart->addAxis(axisX, Qt::AlignBottom);
    chart->addAxis(axisY, Qt::AlignLeft);
    // Both bounds start at zero, so the value axis always includes zero.
    double low = 0;
    double high = 0;
    if (mReportType != srTax) {
        auto* labor = new QBarSet(QStringLiteral("Labor"));
        auto* material = new QBarSet(QStringLiteral("Material"));
        // Told apart on a printer without colour too: labour solid, material hatched.
        labor->setBrush(QBrush(kLaborColor));
        labor->setPen(QPen(kLaborColor.darker(150), 1));
        material->setBrush(QBrush(kMaterialColor, Qt::BDiagPattern));
        material->setPen(QPen(kMaterialColor.darker(150), 1));
        for (const TrecLedgerMonth& m : mMonths) {
            *labor << m.laborSales;
            *material << m.materialSales;
            // Positive and negative parts stack apart.
            high = std::max(high, std::max(0.0, m.laborSales) + std::max(0.0, m.materialSales));
            low = std::min(low, std::min(0.0, m.laborSales) + std::min(0.0, m.materialSales));
        }
        auto* bars = new QStackedBarSeries;
        bars->append(labor);
        bars->append(material);
        chart->addSeries(bars);
        bars->attachAxis(axisX);
        bars->attachAxis(axisY);
    }
    if (mReportType != srSales) {
        auto* tax = new QLineSeries;
        tax->setName(QStringLiteral("Tax Total"));
        // Dashed, with its months marked, so that it reads as the tax without its colour.
        QPen pen(kTaxColor, 2.5, Qt::DashLine);
        tax->setPen(pen);
        tax->setPointsVisible(true);
        tax->setMarkerSize(7);
        for (qsizetype i = 0; i < mMonths.size(); ++i) {
            // The x value is the month's index, which puts each tax point over its bar category.
            const double value = mMonths.at(i).laborTax() + mMonths.at(i).materialTax();
            tax->append(double(i), value);
            high = std::max(high, value);
            low = std::min(low, value);
        }
        chart->addSeries(tax);
        tax->attachAxis(axisX);
        tax->attachAxis(axisY);
        // Its legend shows the dashed line, as the bars' show their fills.
        for (QLegendMarker* marker : chart->legend()->markers(tax))
            marker->setShape(QLegend::MarkerShapeFromSeries);
    }
    // When every value is zero, low and high are both 0, and the range becomes 0 to 1 so the axis
    // is not empty. applyNiceNumbers then rounds the bounds.
    axisY->setRange(low, high > low ? high : low + 1);
    axisY->applyNiceNumbers();
    QString symbol = QLocale().currencySymbol();
    // The label format is printf-style, so a '%' in the currency symbol is doubled to appear
    // literally.
    symbol.replace(QLatin1Char('%'), QStringLiteral("%%"));
    // Example: with "$" the labels read like "$1200", in whole units.
    axisY->setLabelFormat(symbol + QStringLiteral("%.0f"));
    return chart;
}

// QChartView gives up ownership of its previous chart when given a new one. The old chart is
// therefore deleted here, and only after the new one is set.
void TfrmReport::pShowChart() {
    QChart* old = ChartReport->chart();
    ChartReport->setChart(fBuildChart());
    delete old;
}

// With no months it returns a null image, so nothing is drawn for the chart.
QImage TfrmReport::fChartImage() const {
    if (mMonths.isEmpty())
        return {};
    // Drawn at screen resolution, so its texts have their usual size on paper, and at twice the
    // pixels for print.
    const QSize logical(int(kChartWidth * kChartLogicalDpi), int(kChartHeight * kChartLogicalDpi));
    QGraphicsScene scene;
    QChart* chart = fBuildChart();
    // The scene lives on the stack, so the chart is deleted with it when this function returns.
    scene.addItem(chart); // the scene owns it
    chart->setBackgroundRoundness(0);
    chart->resize(logical);
    // Laid out here and now rather than on a posted request, so that no events run meanwhile.
    chart->layout()->activate();
    QImage image(logical * kChartScale, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Maps the logical rectangle onto the whole image, so every drawing is scaled by kChartScale.
    scene.render(&painter, QRectF(QPointF(0, 0), image.size()), QRectF(QPointF(0, 0), logical));
    painter.end();
    return image;
}

// Reads the text from the list as it stands, not from mRows. Captions stop before rcSortDate,
// while each row still carries every column after the first.
TrecPrintList TfrmReport::fShownReport() const {
    TrecPrintList list;
    for (int r = 0; r < ListViewReport->topLevelItemCount(); ++r) {
        const QTreeWidgetItem* item = ListViewReport->topLevelItem(r);
        TrecListRow row{item->text(0), {}};
        for (int c = 1; c < kReportColumns; ++c)
            row.subItems << item->text(c);
        list.rows << row;
    }
    for (int c = 0; c < rcSortDate; ++c)
        list.columnCaptions << mColumns[std::size_t(c)].caption;
    list.typeIndex = mReportType;
    list.caption = windowTitle();
    list.chart = fChartImage();
    return list;
}

void TfrmReport::pPrintReport(bool preview) {
    // The printout shows the list as it stands, and the chart after it.
    pPrint(TrecPrintRequest{wkSalesTaxReport, fShownReport(), preview});
}

// Builds the file name from the report type and the range, asks for a path, and writes mRows with
// mColumns. Clamping keeps the title index within 0 to 2: type 2 gives "Sales Report", and a
// cancelled dialog gives an empty path and writes nothing.
void TfrmReport::pExportCsv() {
    const char* const titles[] = {"Sales and Tax Report", "Sales Report", "Tax Report"};
    const QString name = QLatin1String(titles[std::clamp(mReportType, 1, 3) - 1]) + QStringLiteral(" ") +
                         mRange->fFileNamePart();
    const QString path = fExportFilePath(this, QStringLiteral("Export CSV"), name + QStringLiteral(".csv"),
                                         QStringLiteral("CSV files (*.csv)"));
    if (path.isEmpty())
        return;
    pWriteCsvFile(path, fSalesReportCsv(mRows, mColumns));
}
