/*
 * Launches each window of the program modally over fLauncherParent, deletes it once it closes, and
 * then refreshes the main window if no modal window is left open. Most launchers first set the
 * shared globals that the window reads, such as gCurrentWindowKind, gChangesMade, gNewDocument and
 * gBlankInvoiceMode. The document launchers call pLoadInvoice before they show the editor.
 * gDocumentEditorOpen is true only while pShowDocumentEditor's editor is up, and during that time
 * the customer and price-sheet launchers leave gCurrentWindowKind as it is.
 */
#include "unitShowForms.h"

#include "unitAppInfo.h"
#include "unitClock.h"
#include "unitInvoice.h"
#include "unitJobHours.h"
#include "unitPlanner.h"
#include "unitVariables.h"
#include "unitfrmAbout.h"
#include "unitfrmActivityEdit.h"
#include "unitfrmCompanyInfo.h"
#include "unitfrmCompanyServer.h"
#include "unitfrmCustomer.h"
#include "unitfrmCustomerBasic.h"
#include "unitfrmInvoiceMaintenance.h"
#include "unitfrmInvoiceNotes.h"
#include "unitfrmInvoicePainter.h"
#include "unitfrmInvoicePainterBasic.h"
#include "unitfrmInvoicePainterStandard.h"
#include "unitfrmJobCostReport.h"
#include "unitfrmJobCosting.h"
#include "unitfrmMain.h"
#include "unitfrmManualInvoice.h"
#include "unitfrmPaidAndDeposit.h"
#include "unitfrmPaintOrder.h"
#include "unitfrmPaymentsReport.h"
#include "unitfrmPlanner.h"
#include "unitfrmPricePainter.h"
#include "unitfrmReport.h"
#include "unitfrmTextEditor.h"
#include "unitfrmUpdate.h"

#include <QApplication>
#include <QWidget>
#include <memory>

// Picks the innermost open modal window, so a window opened from a dialog is parented to that
// dialog. Otherwise it takes the top-level widget named TfrmMain, and returns null when neither
// exists, which leaves the window without a parent.
QWidget* fLauncherParent() {
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("TfrmMain"))
            return w;
    return nullptr;
}

namespace {
// The main window follows what a window changed once the user is back in it.
void refreshMainWindow() {
    // While any modal window is still open the user is not back in the main window, so nothing
    // refreshes here; the launcher of that outer window refreshes once it closes.
    if (QApplication::activeModalWidget())
        return;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* main = qobject_cast<TfrmMain*>(w))
            main->pRefreshAfterWindow();
}

// Shown modally and freed when it closes, also when showing fails.
template <typename TWindow> void showModal() {
    {
        // The inner scope makes the window's destructor run before the refresh, and the unique_ptr
        // frees the window even when exec throws.
        std::unique_ptr<TWindow> window(new TWindow(fLauncherParent()));
        window->exec();
    }
    refreshMainWindow();
}
} // namespace

void pShowCompanyInfo() {
    showModal<TfrmCompanyInfo>();
}

void pShowAbout() {
    showModal<TfrmAbout>();
}

void pShowCustomer() {
    // With the document editor open, gCurrentWindowKind keeps the value it had, rather than
    // switching to the customer list.
    if (!gDocumentEditorOpen)
        gCurrentWindowKind = wkCustomerList;
    // Cleared before the window is built, so the flag starts false for this window.
    gChangesMade = false;
    if (fOffers(TFeature::BasicCustomerWindow))
        showModal<TfrmCustomerBasic>();
    else
        showModal<TfrmCustomer>();
}

void pShowPriceSheet() {
    if (!gDocumentEditorOpen)
        gCurrentWindowKind = wkPriceSheet;
    gChangesMade = false;
    showModal<TfrmPricePainter>();
}

void pShowTextEditor() {
    gChangesMade = false;
    showModal<TfrmTextEditor>();
}

void pShowReport() {
    gChangesMade = false;
    gCurrentWindowKind = wkSalesTaxReport;
    showModal<TfrmReport>();
}

void pShowPaymentsReport() {
    gChangesMade = false;
    gCurrentWindowKind = wkPaymentsReport;
    showModal<TfrmPaymentsReport>();
}

void pShowJobCostReport() {
    gChangesMade = false;
    gCurrentWindowKind = wkJobCostReport;
    showModal<TfrmJobCostReport>();
}

void pShowJobCosting() {
    gChangesMade = false;
    showModal<TfrmJobCosting>();
}

void pShowActivityEdit() {
    gChangesMade = false;
    showModal<TfrmActivityEdit>();
}

void pProposeJobActivity() {
    // Hours for the current document's lines, computed from the invoice data, the customer
    // discount and the labor, material, production-rate and crew tables; the crew-days passed
    // below follow from these hours and the crew settings.
    const TrecHoursFigures job =
        fJobHoursFigures(lstvwInvoiceData, gInvHeader.intCustDiscountPercent, gLaborPrices, gMaterialPrices,
                         gProductionRates, gCrewSettings);
    // The full name is used first; the company name is taken only when the full name is empty.
    const QString customer =
        gInvHeader.strCustFullName.isEmpty() ? gInvHeader.strCustCmpnyName : gInvHeader.strCustFullName;
    // The title is the document name, a space and its number, so a document named Invoice with
    // number 17 gives "Invoice 17". The proposal is stored in gActivityEdit before the activity
    // dialog opens.
    gActivityEdit = fProposedJobActivity(
        gInvHeader.strInvName + QLatin1Char(' ') + QString::number(gInvHeader.intInvNumber), customer,
        job.hours, fCrewWorkingDays(job.hours, gCrewSettings), gCrewSettings.hoursADay, fToday());
    pShowActivityEdit();
}

void pShowPlanner() {
    showModal<TfrmPlanner>();
}

void pShowUpdate() {
    showModal<TfrmUpdate>();
}

void pShowCompanyServer() {
    showModal<TfrmCompanyServer>();
}

void pShowDocumentEditor(bool newDocument) {
    gCurrentWindowKind = wkDocument;
    gDocumentEditorOpen = true;
    gNewDocument = newDocument;
    gBlankInvoiceMode = false;
    // Resets gDocumentEditorOpen whenever this function leaves, including by an exception out of
    // pLoadInvoice or the editor, so the flag is not left stuck at true.
    struct TEditorClosed {
        ~TEditorClosed() { gDocumentEditorOpen = false; }
    } editorClosed;
    // The document is loaded with the flags above already set, before the edition's editor is
    // constructed.
    pLoadInvoice();
    switch (fEdition()) {
    case TEdition::Pro:
        showModal<TfrmInvoicePainter>();
        break;
    case TEdition::Basic:
        showModal<TfrmInvoicePainterBasic>();
        break;
    case TEdition::Standard:
        showModal<TfrmInvoicePainterStandard>();
        break;
    }
}

void pShowSavedDocuments() {
    // The two saved-document launchers show the same window and differ only in gShowUnpaidOnly.
    gShowUnpaidOnly = false;
    gCurrentWindowKind = wkSavedDocuments;
    showModal<TfrmInvoiceMaintenance>();
}

void pShowUnpaidDocuments() {
    gShowUnpaidOnly = true;
    gCurrentWindowKind = wkSavedDocuments;
    showModal<TfrmInvoiceMaintenance>();
}

void pShowManualInvoice() {
    gCurrentWindowKind = wkDocument;
    gNewDocument = true;
    pLoadInvoice();
    // Set after pLoadInvoice, so the load runs with gBlankInvoiceMode as earlier windows left it.
    // Unlike pShowDocumentEditor, this launcher leaves gDocumentEditorOpen untouched.
    gBlankInvoiceMode = true;
    showModal<TfrmManualInvoice>();
}

void pShowPaintOrder() {
    showModal<TfrmPaintOrder>();
}

void pShowInvoiceNotes() {
    gChangesMade = false;
    showModal<TfrmInvoiceNotes>();
}

void pShowPriceItemEdit() {
    gChangesMade = false;
}

void pShowPaidAndDeposit() {
    gChangesMade = false;
    showModal<TfrmPaidAndDeposit>();
}
