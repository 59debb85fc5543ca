#pragma once
// Numbered blank forms to fill in by hand: each printed form takes the next document number and is
// stored as a document of its kind, so hand-written copies and saved documents share one numbering.

#include "unitPainterDialog.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QSpinBox;
class QToolBar;

class TfrmManualInvoice : public TPainterDialog {
    Q_OBJECT
public:
    explicit TfrmManualInvoice(QWidget* parent = nullptr);

    QAction* tlbtnClose;
    QAction* tlbarbtnPrint;

private:
    void FormShow() override;
    void pLoadInvNames();
    void pLoadPaymentTerms();
    void pShowFormInformation();
    void cmbInvoiceTypeChange();
    void tlbarbtnPrintClick();

    QToolBar* ToolBarManualInvoice;
    QComboBox* cmbInvoiceType;
    QComboBox* cmbPaymentTerms;
    QComboBox* cmbFootNotes;
    QCheckBox* ckbxAddSignatureLine;
    QLabel* lblNumOfInvToPrint;
    QSpinBox* SpinEditNumOfManualInvToPrint;
};
