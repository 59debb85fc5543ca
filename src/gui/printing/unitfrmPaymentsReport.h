#pragma once
// The payments report window: the money received in a range of months, a row per month with a column
// per method, or a row per payment; printed as shown and exported as CSV for the accountant.

#include "unitPayments.h"
#include "unitReportFeeds.h"

#include "unitPainterDialog.h"
#include <QDate>

class QAction;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QPushButton;
class QToolBar;
class QTreeWidget;
class TMonthRange;

class TfrmPaymentsReport : public TPainterDialog {
    Q_OBJECT
public:
    explicit TfrmPaymentsReport(QWidget* parent = nullptr);
    ~TfrmPaymentsReport() override;

    QAction* actClose;
    QAction* actPrintPreview;
    QAction* actPrint;
    QAction* actExportCSV;
    QAction* actHelp;

    // The list as shown, as it prints.
    TrecPrintList fShownReport() const;

private:
    void FormShow() override;
    void pViewReport();
    void pPrintReport(bool preview);
    void pExportCsv();
    bool fItemized() const;

    QToolBar* ToolBarPaymentsReport;
    QGroupBox* RadioGroupPaymentsMode;
    QButtonGroup* grpPaymentsMode;
    TMonthRange* mRange;
    QTreeWidget* ListViewPayments;

    QList<TrecPaymentReceived> mPayments;
};
