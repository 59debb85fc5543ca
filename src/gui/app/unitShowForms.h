#pragma once
// One launcher per window: sets the shared flags, shows the window modally and frees it afterwards.

class QWidget;

void pShowCompanyInfo();
void pShowAbout();
void pShowCustomer();
void pShowPriceSheet();
void pShowTextEditor();
void pShowReport();
void pShowPaymentsReport();
void pShowJobCostReport();
// The hours and materials of the saved work order or invoice that is current.
void pShowJobCosting();
void pShowActivityEdit();
// Pro: the activity dialog with an activity proposed for the current saved work order's crew-days.
void pProposeJobActivity();
void pShowPlanner();
void pShowUpdate();
// Where this installation keeps the company: a server, or this computer's file.
void pShowCompanyServer();
void pShowDocumentEditor(bool newDocument);
void pShowSavedDocuments();
void pShowUnpaidDocuments();
void pShowManualInvoice();
void pShowInvoiceNotes();
void pShowPriceItemEdit();
void pShowPaidAndDeposit();
// The current document's paint order, over the editor.
void pShowPaintOrder();

// The window that modal windows are shown over.
QWidget* fLauncherParent();
