#pragma once
// The document editor's paid and deposit handling, all in one place: the command that changes the
// amounts, its captions by kind on the command, its button and the totals label, and the amount shown
// among the totals.

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
#include <QString>

class TEditorPaidDeposit {
public:
    // The button runs the command and reads as the command does.
    TEditorPaidDeposit(QAction* command, QPushButton* button, QLabel* label, QLineEdit* amount);

    // The amounts dialog for the current document; true when it changed the document.
    bool fEdit();
    // A deposit for the kinds before the work, the amount paid for the others.
    void pShowCaptionsFor(const QString& kind);
    // The paid-or-deposit amount of the last totals pass; once money was received on an invoice, credit
    // or past-due notice not paid in full the label says so ("Deposit received", "Payments received").
    void pShowAmount(const QString& text);

private:
    QString mCaption;
    bool mDepositKind = false;
    QAction* mCommand;
    QLabel* mLabel;
    QLineEdit* mAmount;
};
