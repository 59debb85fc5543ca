#pragma once
// Recurring invoices: invoices marked to be billed again, copied under new numbers when the main
// window's Print Recurring is pressed.

#include <QList>
#include <QString>

// Saved invoices marked recurring, in the order the table gives them.
QList<int> fRecurringInvoiceNumbers();
int fRecurringInvoiceCount();
// The date recurring invoices were last printed, as stored (empty when never).
QString fRecurringLastPrinted();
// Stores today as the last printing date.
void pSaveRecurringLastPrinted();

// For every recurring invoice: a copy under the next number, unmarked, everything else kept (the date
// text and paid in full too), shown in the print preview and stored. Then today is the last printing
// date. Returns the numbers of the copies; nothing happens without a recurring invoice.
QList<int> pPrintRecurringInvoices();
