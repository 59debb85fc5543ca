/*
 * Gathers everything about the editor's paid or deposit amount in one object: the command with its
 * captions and hint, the button that mirrors the command, the totals label and the amount box.
 * pShowCaptionsFor sets the wording for a document kind, and pShowAmount later shows the figure
 * and may replace the label's text with a received heading.
 */
#include "unitEditorPaidDeposit.h"

#include "unitDocumentKinds.h"
#include "unitEditorRules.h"
#include "unitPayments.h"
#include "unitRecords.h"
#include "unitShowForms.h"
#include "unitVariables.h"
#include "unitWindowKit.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TEditorPaidDeposit::TEditorPaidDeposit(QAction* command, QPushButton* button, QLabel* label,
                                       QLineEdit* amount)
    : mCommand(command), mLabel(label), mAmount(amount) {
    // The button has no behaviour of its own. A click triggers the command, and every change to
    // the command's text or tooltip is copied onto the button.
    QObject::connect(button, &QPushButton::clicked, command, &QAction::trigger);
    QObject::connect(command, &QAction::changed, button, [button, command] {
        button->setText(command->text());
        button->setToolTip(command->toolTip());
    });
}

bool TEditorPaidDeposit::fEdit() {
    pShowPaidAndDeposit();
    // Returns the global gChangesMade flag as it stands after the dialog closes.
    return gChangesMade;
}

void TEditorPaidDeposit::pShowCaptionsFor(const QString& kind) {
    const std::optional<TrecPaidDepositCaption> caption = fPaidDepositCaption(kind);
    // A kind with no caption returns early and keeps the captions, label and deposit flag from the
    // previous kind.
    if (!caption)
        return;
    pSetHint(mCommand, caption->hint);
    mCommand->setText(caption->caption);
    mCaption = caption->caption;
    mDepositKind = fIsDepositKind(kind);
    mLabel->setText(mCaption);
}

void TEditorPaidDeposit::pShowAmount(const QString& text) {
    mAmount->setText(text);
    // Paid in full, the amount is what was still owed, under its own caption.
    const bool received = !mDepositKind && !gPayments.isEmpty() && !gInvHeader.strPaidInFull;
    // Until a kind with a caption has been shown, mCaption stays empty and the label keeps
    // whatever text it already had.
    if (!mCaption.isEmpty())
        mLabel->setText(received ? fReceivedHeading(gPayments) : mCaption);
}
