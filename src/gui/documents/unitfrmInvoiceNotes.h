#pragma once
// Edits the free notes printed on the current document.

#include <QDialog>

class QAction;
class QPlainTextEdit;

class TfrmInvoiceNotes : public QDialog {
    Q_OBJECT
public:
    explicit TfrmInvoiceNotes(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void pShowFormInformation();
    void txtInvoiceNotesChange();
    void tlbtnOKClick();
    void tlbtnCancelClick();

    QAction* tlbtnOK;
    QAction* tlbtnCancel;
    QPlainTextEdit* txtInvoiceNotes;
};
