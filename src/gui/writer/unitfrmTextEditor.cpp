/*
 * One dialog edits either the standard contract or the standard warranty, chosen from
 * gWriterIsContract each time it is shown. FormShow first sets the mode, titles and hints, then
 * loads the stored title and text with mLoading held, and finally clears mChanged and turns Save
 * off. Every text change goes through pEnableSavebtn, which counts it as a change unless loading
 * and enables Print and its preview only while there is text. Saving writes the title and text
 * together and clears mChanged, which is also what fHasUnsavedChanges reports.
 */
#include "unitfrmTextEditor.h"

#include "unitAppInfo.h"
#include "unitCommandGuard.h"
#include "unitContractWarranty.h"
#include "unitLoadingGuard.h"
#include "unitModPrintData.h"
#include "unitShowMessageBox.h"
#include "unitVariables.h"
#include "unitWindowKit.h"

#include <QAction>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolBar>
#include <QVBoxLayout>

TfrmTextEditor::TfrmTextEditor(QWidget* parent) : TPainterDialog(parent) {
    setObjectName(QStringLiteral("TfrmTextEditor"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    actClose = fMakeAction(this, "actClose", QStringLiteral("Close"), QStringLiteral("close"));
    actSave =
        fMakeAction(this, "actSave", QStringLiteral("Save"), QStringLiteral("save"), {}, QKeySequence::Save);
    actPrintPreview = fMakeAction(this, "actPrintPreview", QStringLiteral("Print Preview"),
                                  QStringLiteral("print-preview"));
    actPrint = fMakeAction(this, "actPrint", QStringLiteral("Print"), QStringLiteral("print"), {},
                           QKeySequence::Print);
    actHelp = fMakeHelpAction(this);
    ToolBarTextEditor = fMakeToolBar(this, "ToolBarTextEditor",
                                     {{actClose}, {actSave}, {actPrintPreview, actPrint}, {actHelp}});
    connect(actClose, &QAction::triggered, this, &QWidget::close);
    connect(actSave, &QAction::triggered, this, fCommand([this] { pSaveContract(); }));
    connect(actPrint, &QAction::triggered, this, fCommand([this] { pPrintText(false); }));
    connect(actPrintPreview, &QAction::triggered, this, fCommand([this] { pPrintText(true); }));

    txtContractWarrantyName = fMakeLineEdit(this, "txtContractWarrantyName", 45);
    txtTextEditor = new QPlainTextEdit(this);
    txtTextEditor->setObjectName(QStringLiteral("txtTextEditor"));
    txtTextEditor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(13);
    txtTextEditor->setFont(font);
    // Tab moves focus out of the editor instead of typing a tab character.
    txtTextEditor->setTabChangesFocus(true);
    // The loading step's setPlainText also lands here; mLoading is what keeps that from counting
    // as a change.
    connect(txtTextEditor, &QPlainTextEdit::textChanged, this, fCommand([this] { pEnableSavebtn(); }));

    auto* titleRow = new QHBoxLayout;
    titleRow->addWidget(fBuddyLabel(QStringLiteral("Title: "), txtContractWarrantyName, "lblTitle"));
    titleRow->addWidget(txtContractWarrantyName, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(ToolBarTextEditor);
    layout->addLayout(titleRow);
    layout->addWidget(txtTextEditor, 1);
    resize(800, 640);
}

void TfrmTextEditor::FormShow() {
    pShowFormInformation();
    // Must follow pShowFormInformation, which sets mContract for this show.
    gCurrentWindowKind = mContract ? wkContract : wkWarranty; // the current window, by name only
    pOpenContractWarranty();
    txtTextEditor->setFocus();
    // pOpenContractWarranty never clears mChanged, so a change left over from an earlier show is
    // dropped here, along with Save.
    mChanged = false;
    actSave->setEnabled(false);
    // Where print preview is not offered, its button is hidden, on top of the enabling done by
    // pEnableSavebtn.
    actPrintPreview->setVisible(fOffers(TFeature::PrintPreview));
}

void TfrmTextEditor::pShowFormInformation() {
    // Read anew on each show, so one window object can open as either document.
    mContract = gWriterIsContract;
    FDocumentName = mContract ? QStringLiteral("Contract") : QStringLiteral("Warranty");
    setWindowTitle(FDocumentName + QStringLiteral(" Writer"));
    pSetHint(txtContractWarrantyName, QStringLiteral("Enter a title for ") + FDocumentName);
    pSetHint(actClose, QStringLiteral("Close"));
    pSetHint(actHelp, QStringLiteral("Open Help"));
    pSetHint(actPrint, QStringLiteral("Print ") + FDocumentName);
    pSetHint(actPrintPreview, QStringLiteral("Print Preview ") + FDocumentName);
    pSetHint(actSave, QStringLiteral("Save changes to ") + FDocumentName);
    pSetHint(txtTextEditor, QStringLiteral("Edit ") + FDocumentName);
}

void TfrmTextEditor::pOpenContractWarranty() {
    const TrecWriterText stored = fLoadWriterText(mContract);
    // With the guard on mLoading held, the text set below does not count as a change.
    TLoading loading(mLoading);
    txtContractWarrantyName->setText(stored.title);
    txtTextEditor->setPlainText(stored.text);
    // Called while still loading, so only the Print and preview states follow the loaded text;
    // mChanged keeps its old value.
    pEnableSavebtn();
}

void TfrmTextEditor::pEnableSavebtn() {
    if (!mLoading)
        mChanged = true;
    // During loading this shows the previous mChanged, which FormShow then clears.
    actSave->setEnabled(mChanged);
    // Print and its preview print what is stored; they are offered while there is text.
    const bool text = !txtTextEditor->toPlainText().isEmpty();
    actPrint->setEnabled(text);
    actPrintPreview->setEnabled(text);
}

void TfrmTextEditor::pSaveContract() {
    // A failed save throws first: the text stays a change, and Save and the closing question offer it.
    pSaveWriterText(mContract, {txtContractWarrantyName->text(), txtTextEditor->toPlainText()});
    // Only reached when pSaveWriterText returns without throwing.
    mChanged = false;
    actSave->setEnabled(false);
}

void TfrmTextEditor::pPrintText(bool preview) {
    pPrint(TrecPrintRequest{mContract ? wkContract : wkWarranty, {}, preview});
}

bool TfrmTextEditor::fHasUnsavedChanges() const {
    return mChanged;
}

QString TfrmTextEditor::fSaveQuestion() const {
    return QStringLiteral("Save changes to ") + FDocumentName + QStringLiteral("?");
}

// Always true when it returns; a failed save leaves through the exception from pSaveContract
// instead.
bool TfrmTextEditor::fSaveChanges() {
    pSaveContract();
    return true;
}
