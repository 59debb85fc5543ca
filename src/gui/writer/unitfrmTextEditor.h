#pragma once
// The contract and warranty writer: the title and text of the company's standard contract, or of its
// standard warranty, edited, saved and printed.

#include <QDialog>

class QAction;
class QLineEdit;
class QPlainTextEdit;
class QToolBar;

class TfrmTextEditor : public QDialog {
    Q_OBJECT
public:
    explicit TfrmTextEditor(QWidget* parent = nullptr);

    QAction* actClose;
    QAction* actSave;
    QAction* actPrintPreview;
    QAction* actPrint;
    QAction* actHelp;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void FormShow();
    bool FormCloseQuery();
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
    bool mShown = false;
};
