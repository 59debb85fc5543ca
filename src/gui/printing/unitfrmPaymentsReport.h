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
    // Tag 1 to 4 moves the start or end month back or on; 0 only shows the mode chosen.
    void pSetRange(int tag);
    void pViewReport();
    void pPrintReport(bool preview);
    void pExportCsv();
    bool fItemized() const;

    QToolBar* ToolBarPaymentsReport;
    QGroupBox* RadioGroupPaymentsMode;
    QButtonGroup* grpPaymentsMode;
    QLabel* lblDateStart;
    QLabel* lblDateEnd;
    QPushButton* btnStartDateBack;
    QPushButton* btnStartDateNext;
    QPushButton* btnEndDateBack;
    QPushButton* btnEndDateNext;
    QTreeWidget* ListViewPayments;

    QDate mStartMonth;
    QDate mEndMonth;
    QList<TrecPaymentReceived> mPayments;
};
