#pragma once
// The document editor's commands: its actions by their names, its tool bar as the edition has it,
// their hints, and which of them the page being shown offers.

#include "unitEditorRules.h"

#include <QList>

class QAction;
class QToolBar;
class QWidget;

struct TEditorActions {
    // The window's actions and tool bar; the window connects them to its handlers.
    TEditorActions(QWidget* window, TEditorVariant variant);

    void pShowHints();
    // The document's commands as the editor's rules offer them (Save's enabled state is the window's).
    void pShow(const TrecEditorCommands& commands);

    QAction* actClose;
    QAction* actSave;
    QAction* actDelete;
    QAction* actPDF;
    QAction* actSendEmail;
    QAction* actPrintPreview;
    QAction* actPrint;
    QAction* actHelp;
    QAction* actTaxOption1;
    QAction* actTaxOption2;
    QAction* actTaxOption3;
    QAction* actTaxExempt;
    QAction* actPaidDeposit;
    QAction* actEditPrices;
    QAction* actAddSignatureLine;
    QAction* actPrintContract;
    QAction* actPrintWarranty;
    QAction* actAddInvoiceNotes;
    QAction* actAddCustomer;
    QAction* actAddPriceItem;
    QAction* actAddWorkSheet;
    QAction* actRemoveWorkSheet;
    QAction* actPaintOrder;
    QAction* actJobCosting;
    QAction* actPlanJob;
    // Pro: the change orders of a job.
    QAction* actCreateChangeOrder;
    QAction* actLinkToJob;
    QAction* actApproveChangeOrder;
    QAction* actDeclineChangeOrder;
    QToolBar* ToolBarInvoice;

private:
    QList<QAction*> mSeparators;
};
