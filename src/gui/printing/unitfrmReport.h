#pragma once
// The sales and tax report window: the monthly ledger for a range of months as sales and tax,
// sales or tax, summarized or itemized into labour and material; a chart of the same months beside
// it; printing (with the chart on the last page) and an export as CSV for the accountant.

#include "unitReportFeeds.h"
#include "unitSalesTaxReport.h"

#include "unitPainterDialog.h"
#include <QDate>
#include <QImage>

class QAction;
class QButtonGroup;
class QChart;
class QChartView;
class QGroupBox;
class QLabel;
class QPushButton;
class QSplitter;
class QToolBar;
class QTreeWidget;
class TMonthRange;

class TfrmReport : public TPainterDialog {
    Q_OBJECT
public:
    explicit TfrmReport(QWidget* parent = nullptr);
    ~TfrmReport() override;

    QAction* actClose;
    QAction* actPrintPreview;
    QAction* actPrint;
    QAction* actExportCSV;
    QAction* actHelp;

    // The chart as printed: the same series drawn on a page-wide picture.
    QImage fChartImage() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormShow() override;
    void pShowFormInformation();
    // Type and mode from the radio groups, then the report of the months chosen.
    void pSetReportType();
    void pVeiwReport();
    void pResizeListBoxReport();
    void pAllowPrinting();
    void pShowChart();
    void pPrintReport(bool preview);
    void pExportCsv();
    TrecPrintList fShownReport() const;
    QChart* fBuildChart() const;

    QToolBar* ToolBarReport;
    QGroupBox* RadioGroupReportType;
    QButtonGroup* grpReportType;
    QGroupBox* RadioGroupItemizedSummery;
    QButtonGroup* grpItemizedSummery;
    TMonthRange* mRange;
    QSplitter* SplitterReport;
    QTreeWidget* ListViewReport;
    QChartView* ChartReport;

    int mReportType = srSalesAndTax;
    bool mSummary = true;
    std::array<QString, 3> mTaxTitles;
    QList<TrecLedgerMonth> mMonths;
    QList<TrecSalesReportRow> mRows;
    std::array<TrecReportColumn, kReportColumns> mColumns{};
};
