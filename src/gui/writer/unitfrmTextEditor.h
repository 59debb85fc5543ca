#pragma once
// The contract and warranty writer: the title and text of the company's standard contract, or of its
// standard warranty, edited, saved and printed.

#include "unitPainterDialog.h"

class QAction;
class QLineEdit;
class QPlainTextEdit;
class QToolBar;

class TfrmTextEditor : public TPainterDialog {
    Q_OBJECT
public:
    explicit TfrmTextEditor(QWidget* parent = nullptr);

    QAction* actClose;
    QAction* actSave;
    QAction* actPrintPreview;
    QAction* actPrint;
    QAction* actHelp;

private:
    void FormShow() override;
    bool fHasUnsavedChanges() const override;
    QString fSaveQuestion() const override;
    bool fSaveChanges() override;
    void pShowFormInformation();
    void pOpenContractWarranty();
    void pEnableSavebtn();
    void pSaveContract();
    void pPrintText(bool preview);

    QToolBar* ToolBarTextEditor;
    QLineEdit* txtContractWarrantyName;
    QPlainTextEdit* txtTextEditor;
    QString FDocumentName;
    bool mContract = true;
    bool mChanged = false; // the text differs from what is stored
    int mLoading = 0;
};
