#pragma once
// The document editor's figures under its pages, always in sight: paid or deposit, sub total, tax,
// discount and total, and the red line that lists the required information still missing.

#include "unitEditorRules.h"

class QLabel;
class QLineEdit;
class QWidget;
struct TrecPrintData;

struct TEditorTotalsPanel {
    explicit TEditorTotalsPanel(QWidget* window);

    // The totals of the last totals pass (the paid-or-deposit amount is shown by its own handling).
    void pShow(const TrecPrintData& figures, const QString& totalCaption);
    void pShowRequired(const TrecRequiredMarks& marks);
    // Basic offers no discount.
    void pHideDiscount();
    // The job's hours, crew-days and labour per hour; empty hides the line (Basic has no measurements).
    void pShowJobHours(const QString& line);

    QWidget* panel;
    QLabel* lblPaidAndDeposit;
    QLineEdit* txtPaidAndDeposit;
    QLineEdit* txtInvoiceSubTotal;
    QLineEdit* txtInvoiceTaxTotal;
    QLabel* lblDiscountTotal;
    QLineEdit* txtInvoiceDiscount;
    QLabel* lblTotal;
    QLineEdit* txtInvoiceTotal;
    QLabel* lblRequiredDataLine;
    QLabel* lblJobHours;
};
