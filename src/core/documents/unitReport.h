#pragma once
// The printed description of a painting document's work sheets.

// Rebuilds txtInvoiceData from the current document's sheets (with the figures of the last totals
// pass), its kind and notes, and the company's print settings.
void pBuildWorkSheetDescription();
