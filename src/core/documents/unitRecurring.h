#pragma once
// Recurring invoices as the main window sees them.

#include <QString>

// Saved invoices marked recurring.
int fRecurringInvoiceCount();
// The date recurring invoices were last printed, as stored (empty when never).
QString fRecurringLastPrinted();
