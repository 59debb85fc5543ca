/*
 * Wires a list window's Save, Cancel and row clicks to its setup's callbacks, each run through the
 * command guard. The Save action's enabled state serves as the sign of unsaved changes.
 */
#include "unitListEditController.h"

#include "unitCommandGuard.h"
#include "unitShowMessageBox.h"
#include "unitWindowKit.h"

#include <QAction>
#include <QDialog>
#include <QTreeWidget>

TListEditController::TListEditController(TrecListEditSetup setup)
    : QObject(setup.window), mSetup(std::move(setup)) {
    connect(mSetup.actSave, &QAction::triggered, this, fCommand([this] { fSave(); }));
    connect(mSetup.actCancel, &QAction::triggered, this, fCommand([this] { pCancel(); }));
    connect(mSetup.list, &QTreeWidget::itemClicked, this,
            fCommand([this](QTreeWidgetItem* item) { mSetup.choose(item); }));
    pActivateOnEnter(mSetup.list, [this] { mSetup.choose(mSetup.list->currentItem()); });
}

bool TListEditController::fHasUnsavedChanges() const {
    return mSetup.actSave->isEnabled();
}

bool TListEditController::fSave() {
    if (!mSetup.save())
        return false;
    mSetup.showList();
    return true;
}

void TListEditController::pCancel() {
    // Yes saves through fSave, which returns to the list only if the save succeeds; No falls
    // through to show the list and drop the edits; Cancel keeps the edit area.
    if (fHasUnsavedChanges()) {
        switch (fYesNoCancelMessage(mSetup.saveQuestion)) {
        case QMessageBox::Yes:
            fSave();
            return;
        case QMessageBox::No:
            break;
        default:
            return;
        }
    }
    mSetup.showList();
}
