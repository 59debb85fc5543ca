/*
 * A fixed-size dialog with OK and Cancel that loads the notes when shown and writes them back only
 * on OK.
 */
#pragma once
// Edits the free notes printed on the current document.

#include "unitPainterDialog.h"

class QAction;
class QPlainTextEdit;

class TfrmInvoiceNotes : public TPainterDialog {
    Q_OBJECT
public:
    explicit TfrmInvoiceNotes(QWidget* parent = nullptr);

protected:
    void FormShow() override;

private:
    void pShowFormInformation();
    void txtInvoiceNotesChange();
    void tlbtnOKClick();
    void tlbtnCancelClick();

    QAction* tlbtnOK;
    QAction* tlbtnCancel;
    QPlainTextEdit* txtInvoiceNotes;
};
