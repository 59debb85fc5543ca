/*
 * A group box that edits up to kMaxPaymentTerms payment terms through one line edit and a list.
 * Every control feeds pAddEditPaymentTerms with a tag. That method moves the editor between idle
 * (iSelectedPmtTerm -1, where typing prepares a new term) and editing a picked term.
 * pResetTermEditor returns it to idle, and pShowNumOfPmtTerms refreshes the count label after each
 * action that goes through. mLoading, raised with TLoading while the field is cleared, keeps that
 * clearing out of the field's rules.
 */
#include "unitPaymentTermEditor.h"

#include "unitCompanySettingsPage.h"
#include "unitLoadingGuard.h"
#include "unitShowMessageBox.h"
#include "unitWindowKit.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

TPaymentTermEditor::TPaymentTermEditor(QWidget* parent) : QGroupBox(QStringLiteral("Payment Terms"), parent) {
    setObjectName(QStringLiteral("gbxPaymentTerms"));
    Label5 = new QLabel(this);
    Label5->setObjectName(QStringLiteral("Label5"));
    Label5->setAlignment(Qt::AlignCenter);
    txtPmtTerm = fMakeLineEdit(this, "txtPmtTerm", 25);
    pSetHint(txtPmtTerm, QStringLiteral("Enter or edit a Payment Term here"));
    txtPmtTerm->setAccessibleName(QStringLiteral("Payment Term"));
    lstPmtTerms = new QListWidget(this);
    lstPmtTerms->setObjectName(QStringLiteral("lstPmtTerms"));
    lstPmtTerms->setAccessibleName(QStringLiteral("Payment Terms"));
    pSetHint(lstPmtTerms, QStringLiteral("Select a Payment Term to edit"));
    btnAddPmtTerms = fMakeButton(QStringLiteral("Add"), this, "btnAddPmtTerms",
                                 QStringLiteral("Add this Payment Term to the list"));
    btnRemovePmtTerms = fMakeButton(QStringLiteral("Remove"), this, "btnRemovePmtTerms",
                                    QStringLiteral("Remove this Payment Term from the list"));
    btnCancelPmtTerms = fMakeButton(QStringLiteral("Cancel"), this, "btnCancelPmtTerms",
                                    QStringLiteral("Cancel changes to this Payment Term"));
    // All three buttons start disabled, matching the idle state with an empty field.
    for (QPushButton* button : {btnAddPmtTerms, btnRemovePmtTerms, btnCancelPmtTerms})
        button->setEnabled(false);
    connect(txtPmtTerm, &QLineEdit::textChanged, this, [this] { pAddEditPaymentTerms(1); });
    connect(lstPmtTerms, &QListWidget::itemClicked, this, [this] { pAddEditPaymentTerms(2); });
    // Pressing Enter on the list acts like a click on the current term.
    pActivateOnEnter(lstPmtTerms, [this] { pAddEditPaymentTerms(2); });
    connect(btnAddPmtTerms, &QPushButton::clicked, this, [this] { pAddEditPaymentTerms(3); });
    connect(btnRemovePmtTerms, &QPushButton::clicked, this, [this] { pAddEditPaymentTerms(4); });
    connect(btnCancelPmtTerms, &QPushButton::clicked, this, [this] { pAddEditPaymentTerms(5); });
    auto* layout = new QGridLayout(this);
    layout->addWidget(Label5, 0, 0, 1, 3);
    layout->addWidget(txtPmtTerm, 1, 0, 1, 3);
    layout->addWidget(lstPmtTerms, 2, 0, 1, 3);
    layout->addWidget(btnAddPmtTerms, 3, 0);
    layout->addWidget(btnRemovePmtTerms, 3, 1);
    layout->addWidget(btnCancelPmtTerms, 3, 2);
}

void TPaymentTermEditor::pShowTerms(const QStringList& terms) {
    lstPmtTerms->clear();
    for (const QString& term : terms)
        if (!term.isEmpty())
            lstPmtTerms->addItem(term);
    pResetTermEditor();
    pShowNumOfPmtTerms();
}

QStringList TPaymentTermEditor::fTerms() const {
    QStringList terms;
    // Only the first kMaxPaymentTerms terms are returned, so they fit stored slots 1 to
    // kMaxPaymentTerms.
    for (int i = 0; i < lstPmtTerms->count() && i < kMaxPaymentTerms; ++i)
        terms << lstPmtTerms->item(i)->text();
    return terms;
}

void TPaymentTermEditor::pResetTermEditor() {
    btnRemovePmtTerms->setEnabled(false);
    btnAddPmtTerms->setEnabled(false);
    btnCancelPmtTerms->setEnabled(false);
    btnAddPmtTerms->setText(QStringLiteral("Add"));
    pSetHint(btnAddPmtTerms, QStringLiteral("Add this Payment Term to the list"));
    {
        // Under the guard, the textChanged that clear() raises returns early in case 1, since the
        // button and list state is set here directly.
        TLoading loading(mLoading);
        txtPmtTerm->clear();
    }
    // Cases 1 and 2 can lock the list, so it is unlocked here, and -1 makes the next typing start
    // a new term.
    lstPmtTerms->setEnabled(true);
    lstPmtTerms->clearSelection();
    iSelectedPmtTerm = -1;
}

void TPaymentTermEditor::pAddEditPaymentTerms(int tag) {
    switch (tag) {
    case 1: {
        if (mLoading)
            return;
        const bool text = !txtPmtTerm->text().isEmpty();
        // When idle, any text enables Add and Cancel and locks the list so a pick cannot replace
        // what is being typed. Emptying the field unlocks the list again.
        if (iSelectedPmtTerm < 0) {
            btnAddPmtTerms->setEnabled(text);
            btnCancelPmtTerms->setEnabled(text);
            lstPmtTerms->setEnabled(!text);
        } else if (text) {
            btnAddPmtTerms->setEnabled(true);
            btnCancelPmtTerms->setEnabled(true);
            btnAddPmtTerms->setText(QStringLiteral("Change"));
            pSetHint(btnAddPmtTerms, QStringLiteral("Change this Payment Term on the list"));
        }
        // A full list allows no new term but still allows edits. With 10 terms and nothing picked,
        // typing enables Cancel while Add stays disabled.
        if (lstPmtTerms->count() >= kMaxPaymentTerms && iSelectedPmtTerm < 0)
            btnAddPmtTerms->setEnabled(false);
        break;
    }
    case 2: {
        QListWidgetItem* item = lstPmtTerms->currentItem();
        // A click is ignored when no item is selected or the list is locked during an edit.
        if (!item || !item->isSelected() || !lstPmtTerms->isEnabled())
            return;
        // The index is set before setText so that case 1, run by the field change, sees an edit
        // and shows Change instead of Add.
        iSelectedPmtTerm = lstPmtTerms->row(item);
        txtPmtTerm->setText(item->text()); // runs the rules of the field
        // Case 1 is run again directly so the buttons follow the field even when setText changed
        // nothing and raised no signal.
        pAddEditPaymentTerms(1);
        btnRemovePmtTerms->setEnabled(true);
        btnCancelPmtTerms->setEnabled(true);
        // The list stays locked during the edit so another pick cannot switch terms midway.
        // Change, Remove and Cancel all unlock it through pResetTermEditor.
        lstPmtTerms->setEnabled(false);
        txtPmtTerm->setFocus();
        break;
    }
    case 3:
        // A new term is appended at the end, while a changed term keeps its place in the list.
        if (iSelectedPmtTerm < 0)
            lstPmtTerms->addItem(txtPmtTerm->text());
        else
            lstPmtTerms->item(iSelectedPmtTerm)->setText(txtPmtTerm->text());
        pResetTermEditor();
        emit changed();
        break;
    case 4:
        // Only a Yes removes the term. No or Cancel return before anything changes and leave the
        // edit open.
        if (fYesNoCancelMessage(QStringLiteral("Remove \"") + txtPmtTerm->text() +
                                QStringLiteral("\" from list?")) != QMessageBox::Yes)
            return;
        // takeItem detaches the item from the list, and delete then frees it.
        delete lstPmtTerms->takeItem(iSelectedPmtTerm);
        pResetTermEditor();
        emit changed();
        break;
    case 5:
        // Cancel drops the typed text and leaves the list as it was, so nothing is emitted.
        pResetTermEditor();
        break;
    default:
        break;
    }
    // Cases that return early skip this refresh, but the list count cannot have changed in them.
    pShowNumOfPmtTerms();
}

void TPaymentTermEditor::pShowNumOfPmtTerms() {
    const int count = lstPmtTerms->count();
    // For example, 7 terms give "You may add 3 more Payment Terms", and 10 terms give "Payment
    // Terms are full".
    Label5->setText(count >= kMaxPaymentTerms
                        ? QStringLiteral("Payment Terms are full")
                        : QStringLiteral("You may add %1 more Payment Terms").arg(kMaxPaymentTerms - count));
}
