#include "unitEditorPaidDeposit.h"

#include "unitEditorRules.h"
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
    QObject::connect(button, &QPushButton::clicked, command, &QAction::trigger);
    QObject::connect(command, &QAction::changed, button, [button, command] {
        button->setText(command->text());
        button->setToolTip(command->toolTip());
    });
}

bool TEditorPaidDeposit::fEdit() {
    pShowPaidAndDeposit();
    return gChangesMade;
}

void TEditorPaidDeposit::pShowCaptionsFor(const QString& kind) {
    const std::optional<TrecPaidDepositCaption> caption = fPaidDepositCaption(kind);
    if (!caption)
        return;
    pSetHint(mCommand, caption->hint);
    mCommand->setText(caption->caption);
    mLabel->setText(caption->caption);
}

void TEditorPaidDeposit::pShowAmount(const QString& text) {
    mAmount->setText(text);
}
