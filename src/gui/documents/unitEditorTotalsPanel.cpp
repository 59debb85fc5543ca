/*
 * Builds the always-visible totals strip and refreshes its boxes. A grid puts the
 * required-information line in column 0 across both rows, then five label-over-box columns:
 * deposit, sub total, tax, discount and total. A job-hours line sits under the grid. pShow copies
 * a totals pass into the boxes, pShowRequired sets the red line, pShowJobHours sets or hides the
 * hours line, and pHideDiscount takes out the discount column.
 */
#include "unitEditorTotalsPanel.h"

#include "unitEditorControls.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

TEditorTotalsPanel::TEditorTotalsPanel(QWidget* window) {
    panel = new QWidget(window);
    panel->setObjectName(QStringLiteral("PanelTotals"));
    txtPaidAndDeposit = fEditorTotalBox("txtPaidAndDeposit", panel);
    txtInvoiceSubTotal = fEditorTotalBox("txtInvoiceSubTotal", panel);
    txtInvoiceTaxTotal = fEditorTotalBox("txtInvoiceTaxTotal", panel);
    txtInvoiceDiscount = fEditorTotalBox("txtInvoiceDiscount", panel);
    txtInvoiceTotal = fEditorTotalBox("txtInvoiceTotal", panel, true);
    lblPaidAndDeposit =
        fEditorLabel(QStringLiteral("Deposit Required"), txtPaidAndDeposit, panel, "lblPaidAndDeposit");
    lblTotal = fEditorLabel(QStringLiteral("Total"), txtInvoiceTotal, panel, "lblTotal");
    lblRequiredDataLine = new QLabel(QStringLiteral("* Required Information"), panel);
    lblRequiredDataLine->setObjectName(QStringLiteral("lblRequiredDataLine"));
    pPaintRequired(lblRequiredDataLine);
    lblRequiredDataLine->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* grid = new QGridLayout;
    grid->setContentsMargins(0, 6, 0, 0);
    // Spanning rows 0 and 1 keeps the required line beside both the captions and the boxes. Column
    // 0 is the only stretched column, so extra width goes to it and the totals stay packed at the
    // right.
    grid->addWidget(lblRequiredDataLine, 0, 0, 2, 1);
    // Each pair becomes one grid column, filled in this order from column 1 to 5. The discount
    // label is kept in lblDiscountTotal so that pHideDiscount can hide it later with its box.
    const std::pair<QLabel*, QLineEdit*> columns[] = {
        {lblPaidAndDeposit, txtPaidAndDeposit},
        {fEditorLabel(QStringLiteral("Sub Total"), txtInvoiceSubTotal, panel), txtInvoiceSubTotal},
        {fEditorLabel(QStringLiteral("Tax Total"), txtInvoiceTaxTotal, panel), txtInvoiceTaxTotal},
        {lblDiscountTotal =
             fEditorLabel(QStringLiteral("Discount"), txtInvoiceDiscount, panel, "lblDiscountTotal"),
         txtInvoiceDiscount},
        {lblTotal, txtInvoiceTotal},
    };
    int column = 1;
    for (const auto& [label, box] : columns) {
        label->setAlignment(Qt::AlignRight | Qt::AlignBottom);
        grid->addWidget(label, 0, column);
        grid->addWidget(box, 1, column);
        ++column;
    }
    lblJobHours = new QLabel(panel);
    lblJobHours->setObjectName(QStringLiteral("lblJobHours"));
    lblJobHours->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblJobHours->setToolTip(
        QStringLiteral("The hours of every work sheet at the price sheet's production rates, "
                       "the crew-days for the company's crew and the labor price per hour"));
    grid->setColumnStretch(0, 1);
    // Under the totals, apart from their columns, so a column the edition hides stays closed.
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(grid);
    layout->addWidget(lblJobHours);
}

// Setting the text and the visibility together means a cleared line leaves no blank gap under the
// totals.
void TEditorTotalsPanel::pShowJobHours(const QString& line) {
    lblJobHours->setText(line);
    lblJobHours->setVisible(!line.isEmpty());
}

// txtPaidAndDeposit is left untouched here. The caller's caption replaces the constructor's
// "Total".
void TEditorTotalsPanel::pShow(const TrecPrintData& figures, const QString& totalCaption) {
    lblTotal->setText(totalCaption);
    txtInvoiceSubTotal->setText(figures.strSubTotal);
    txtInvoiceTaxTotal->setText(figures.strTaxTotal);
    txtInvoiceDiscount->setText(figures.strDiscount);
    txtInvoiceTotal->setText(figures.strTotal);
}

void TEditorTotalsPanel::pShowRequired(const TrecRequiredMarks& marks) {
    // The label shows the lines one under the other; the text keeps the breaks as written.
    lblRequiredDataLine->setText(QString(marks.text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    lblRequiredDataLine->setProperty("requiredText", marks.text);
    lblRequiredDataLine->setVisible(marks.shown);
}

void TEditorTotalsPanel::pHideDiscount() {
    // Both the caption and the box must be hidden, or a bare caption would remain in the Discount
    // column.
    lblDiscountTotal->setVisible(false);
    txtInvoiceDiscount->setVisible(false);
}
