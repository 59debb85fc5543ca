/*
 * Creates every command of the document editor as a named action of the window, builds the tool
 * bar from the groups the edition shows, and keeps the tool bar's separators for later. The window
 * connects the actions to its handlers. pShowHints gives most of them their tooltips, and pShow is
 * called with a page's TrecEditorCommands to enable, show or hide them. Whether Paint Order, Job
 * Costs and Plan Job are visible is fixed here by the features on offer and the edition; pShow
 * only changes whether they are enabled.
 */
#include "unitEditorActions.h"

#include "unitAppInfo.h"
#include "unitEditorControls.h"
#include "unitWindowKit.h"

#include <QAction>
#include <QToolBar>
#include <QWidget>

TEditorActions::TEditorActions(QWidget* window, TEditorVariant variant) {
    // Every action is made for the same window, so the helper only takes the object name, the
    // caption and an optional icon name. When no icon is given, an empty name is passed on.
    auto action = [window](const char* name, const QString& caption, const QString& icon = QString()) {
        return fMakeAction(window, name, caption, icon);
    };
    actClose = action("actClose", QStringLiteral("Close"), QStringLiteral("exit"));
    actSave = action("actSave", QStringLiteral("Save"), QStringLiteral("save"));
    actDelete = action("actDelete", QStringLiteral("Delete"), QStringLiteral("delete"));
    actPDF = action("actPDF", QStringLiteral("PDF"), QStringLiteral("pdf"));
    actSendEmail = action("actSendEmail", QStringLiteral("Send by E-mail"), QStringLiteral("mail"));
    actPrintPreview =
        action("actPrintPreview", QStringLiteral("Print Preview"), QStringLiteral("print-preview"));
    actPrint = action("actPrint", QStringLiteral("Print"), QStringLiteral("print"));
    actHelp = fMakeHelpAction(window);
    actTaxOption1 = action("actTaxOption1", QStringLiteral("Tax Option 1"));
    actTaxOption2 = action("actTaxOption2", QStringLiteral("Tax Option 2"));
    actTaxOption3 = action("actTaxOption3", QStringLiteral("Tax Option 3"));
    actTaxExempt = action("actTaxExempt", QStringLiteral("Tax Exempt"));
    actPaidDeposit = action("actPaidDeposit", QStringLiteral("Paid Deposit"));
    actEditPrices =
        action("actEditPrices", QStringLiteral("Edit Saved Prices"), QStringLiteral("price-sheet"));
    actAddSignatureLine = action("actAddSignatureLine", QStringLiteral("Add Signature Line"));
    actPrintContract = action("actPrintContract", QStringLiteral("Print Contract"));
    actPrintWarranty = action("actPrintWarranty", QStringLiteral("Print Warranty"));
    actAddInvoiceNotes = action("actAddInvoiceNotes", QStringLiteral("Add Invoice Notes"));
    actAddCustomer = action("actAddCustomer", QStringLiteral("Add Customer"));
    actAddPriceItem = action("actAddPriceItem", QStringLiteral("Add Price Item"));
    actAddWorkSheet = action("actAddWorkSheet", QStringLiteral("Add"), QStringLiteral("add"));
    actRemoveWorkSheet = action("actRemoveWorkSheet", QStringLiteral("Remove"), QStringLiteral("remove"));
    actPaintOrder = action("actPaintOrder", QStringLiteral("Paint Order"), QStringLiteral("report"));
    pSetHint(actPaintOrder, QStringLiteral("How much paint, primer and wallpaper the job needs"));
    actPaintOrder->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O));
    // Paint Order depends on the feature alone, Job Costs also needs an edition other than Basic,
    // and Plan Job needs Pro. These visible states are read back below when the window's keyboard
    // actions are added.
    actPaintOrder->setVisible(fOffers(TFeature::PaintOrder));
    actJobCosting = action("actJobCosting", QStringLiteral("Job Costs"), QStringLiteral("report"));
    pSetHint(actJobCosting,
             QStringLiteral("The hours worked and materials bought for this job, against the estimate"));
    actJobCosting->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_J));
    actJobCosting->setVisible(fOffers(TFeature::JobCosting) && variant != TEditorVariant::Basic);
    actPlanJob = action("actPlanJob", QStringLiteral("Plan Job"), QStringLiteral("planner"));
    pSetHint(actPlanJob, QStringLiteral("Propose a planner activity for the crew-days of this work order"));
    actPlanJob->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L));
    actPlanJob->setVisible(fOffers(TFeature::Planner) && variant == TEditorVariant::Pro);
    actCreateChangeOrder = action("actCreateChangeOrder", QStringLiteral("Create Change Order"));
    actCreateChangeOrder->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    pSetHint(actCreateChangeOrder,
             QStringLiteral("A change order of this job, starting from its work sheets"));
    actLinkToJob = action("actLinkToJob", QStringLiteral("Link to Job"));
    pSetHint(actLinkToJob,
             QStringLiteral("Make this change order part of the job of a saved estimate or work order"));
    actApproveChangeOrder = action("actApproveChangeOrder", QStringLiteral("Approve"));
    pSetHint(actApproveChangeOrder,
             QStringLiteral("The customer approved this change order on the date shown"));
    actDeclineChangeOrder = action("actDeclineChangeOrder", QStringLiteral("Decline"));
    pSetHint(actDeclineChangeOrder,
             QStringLiteral("The customer declined this change order on the date shown"));
    // Tags are numbered within each group: the tax commands 1 to 4, the print choices 7 to 9 and
    // the work sheet commands 1 and 2. A tag value therefore picks an action only among its own
    // group.
    pSetEditorTag(actTaxOption1, 1);
    pSetEditorTag(actTaxOption2, 2);
    pSetEditorTag(actTaxOption3, 3);
    pSetEditorTag(actTaxExempt, 4);
    pSetEditorTag(actAddSignatureLine, 7);
    pSetEditorTag(actPrintContract, 8);
    pSetEditorTag(actPrintWarranty, 9);
    pSetEditorTag(actAddWorkSheet, 1);
    pSetEditorTag(actRemoveWorkSheet, 2);
    // The print choices are made checkable here. The tax commands become checkable when
    // pBindCheckBox ties them to the header page's check boxes.
    for (QAction* a : {actAddSignatureLine, actPrintContract, actPrintWarranty})
        a->setCheckable(true);

    // Basic documents are printed, never stored: no Save, Delete, PDF, Send by E-mail or Edit Saved Prices.
    ToolBarInvoice =
        variant == TEditorVariant::Basic
            ? fMakeToolBar(window, "ToolBarInvoice", {{actClose}, {actPrintPreview, actPrint}, {actHelp}})
            : fMakeToolBar(window, "ToolBarInvoice",
                           {{actClose},
                            {actSave, actDelete, actPDF, actSendEmail},
                            {actPrintPreview, actPrint},
                            {actEditPrices, actPaintOrder, actJobCosting, actPlanJob},
                            {actHelp}});
    // The separators that fMakeToolBar placed between the groups are collected so that pShow can
    // hide them together with Print.
    for (QAction* a : ToolBarInvoice->actions())
        if (a->isSeparator())
            mSeparators << a;
    // Keyboard users reach every command of the window.
    window->addActions({actTaxOption1, actTaxOption2, actTaxOption3, actTaxExempt, actPaidDeposit,
                        actAddSignatureLine, actPrintContract, actPrintWarranty, actAddInvoiceNotes,
                        actAddCustomer, actAddPriceItem, actAddWorkSheet, actRemoveWorkSheet});
    // Only commands that can be shown are added to the window for the keyboard: Paint Order by its
    // feature, Job Costs and Plan Job by the visible state set above, and the change order
    // commands only in Pro.
    if (fOffers(TFeature::PaintOrder))
        window->addAction(actPaintOrder);
    if (actJobCosting->isVisible())
        window->addAction(actJobCosting);
    if (actPlanJob->isVisible())
        window->addAction(actPlanJob);
    if (variant == TEditorVariant::Pro)
        window->addActions(
            {actCreateChangeOrder, actLinkToJob, actApproveChangeOrder, actDeclineChangeOrder});
    // Save and Print use the platform's standard key sequences rather than fixed keys.
    actSave->setShortcut(QKeySequence::Save);
    actPrint->setShortcut(QKeySequence::Print);
}

// Sets the tooltips of the commands whose hints are not given when the actions are made. Paint
// Order, Job Costs, Plan Job and the change order commands already have theirs.
void TEditorActions::pShowHints() {
    pSetHint(actClose, QStringLiteral("Close"));
    pSetHint(actSave, QStringLiteral("Save Changes to Invoice"));
    pSetHint(actPrint, QStringLiteral("Print Invoice"));
    pSetHint(actPrintPreview, QStringLiteral("Print Preview Invoice"));
    pSetHint(actDelete, QStringLiteral("Delete invoice"));
    pSetHint(actPDF, QStringLiteral("Save Invoice as a PDF"));
    pSetHint(actSendEmail, QStringLiteral("Send Invoice as a PDF by e-mail"));
    pSetHint(actHelp, QStringLiteral("Open Help"));
    pSetHint(actAddCustomer, QStringLiteral("Add a Customer"));
    pSetHint(actAddPriceItem, QStringLiteral("Add a Price Item"));
    pSetHint(actTaxExempt, QStringLiteral("Check if customer is Tax Exempt"));
    for (QAction* a : {actTaxOption1, actTaxOption2, actTaxOption3})
        pSetHint(a, QStringLiteral("Check to use this tax"));
    pSetHint(actAddSignatureLine, QStringLiteral("Add a signature line"));
    pSetHint(actPrintContract, QStringLiteral("Print contract with the Invoice"));
    pSetHint(actPrintWarranty, QStringLiteral("Print warranty with the Invoice"));
    pSetHint(actAddInvoiceNotes, QStringLiteral("Add Invoice Notes - ( Printed on Invoice )"));
    // The hint keeps its CR LF line break, so the tooltip shows two lines.
    pSetHint(actAddWorkSheet,
             QStringLiteral("Add a new Work Sheet\r\n . . .  Add a new Work Sheet for each Area or Room"));
    pSetHint(actRemoveWorkSheet, QStringLiteral("Remove current Work Sheet"));
    pSetHint(actEditPrices, QStringLiteral("Edit Prices saved with this Invoice"));
}

// Applies one page's commands. saveAndPrint enables the output commands, storeShown shows or hides
// the commands that keep the document, and printShown and previewShown show Print and Print
// Preview. PDF and Send by E-mail are in both lists, so they need storeShown to appear and
// saveAndPrint to be usable.
void TEditorActions::pShow(const TrecEditorCommands& commands) {
    for (QAction* a : {actPrint, actPrintPreview, actPDF, actSendEmail})
        a->setEnabled(commands.saveAndPrint);
    for (QAction* a : {actSave, actPDF, actSendEmail, actDelete, actEditPrices})
        a->setVisible(commands.storeShown);
    actPrint->setVisible(commands.printShown);
    // Every collected separator follows Print's visibility, not only the one next to it.
    for (QAction* separator : mSeparators)
        separator->setVisible(commands.printShown);
    actPrintPreview->setVisible(commands.previewShown);
    // Only the enabled state is set here; the constructor already fixed whether these three are
    // visible.
    actPaintOrder->setEnabled(commands.paintOrder);
    actJobCosting->setEnabled(commands.jobCosting);
    actPlanJob->setEnabled(commands.planJob);
}
