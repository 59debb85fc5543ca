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
void pShowActivityEdit();
void pShowPlanner();
void pShowUpdate();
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
