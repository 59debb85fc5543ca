#pragma once
// The job cost report window: each work order and invoice with recorded costs, dated in a range of
// months, its estimate against what it really took; a row per job or a row per month, printed as
// shown and exported as CSV.

#include "unitJobCosting.h"
#include "unitReportFeeds.h"

#include "unitPainterDialog.h"

class QAction;
class QButtonGroup;
class QGroupBox;
class QToolBar;
class QTreeWidget;
class TMonthRange;

class TfrmJobCostReport : public TPainterDialog {
    Q_OBJECT
public:
    explicit TfrmJobCostReport(QWidget* parent = nullptr);
    ~TfrmJobCostReport() override;

    QAction* actClose;
    QAction* actPrintPreview;
    QAction* actPrint;
    QAction* actExportCSV;
    QAction* actHelp;

    // The report as shown, as it prints: a job or month as each row's caption, its figures after it.
    TrecPrintList fShownReport() const;

private:
    void FormShow() override;
    void pViewReport();
    void pPrintReport(bool preview);
    void pExportCsv();
    bool fByMonth() const;

    QToolBar* ToolBarJobCostReport;
    QGroupBox* RadioGroupJobCostMode;
    QButtonGroup* grpJobCostMode;
    TMonthRange* mRange;
    QTreeWidget* ListViewJobCost;

    QList<TrecJobCost> mJobs;
};
