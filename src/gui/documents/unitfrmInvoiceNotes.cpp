/*
 * Edits the notes held in the global ::txtInvoiceNotes in a fixed-size dialog. The notes are
 * loaded when the dialog is shown, and the OK button stays hidden until the text changes. Only OK
 * copies the text back and sets gChangesMade, which the editor checks after the dialog closes.
 * Cancel leaves the global as it was.
 */
#include "unitfrmInvoiceNotes.h"

#include "unitCommandGuard.h"
#include "unitRecords.h"
#include "unitVariables.h"
#include "unitWindowKit.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QToolBar>
#include <QVBoxLayout>

TfrmInvoiceNotes::TfrmInvoiceNotes(QWidget* parent) : TPainterDialog(parent) {
    setObjectName(QStringLiteral("TfrmInvoiceNotes"));
    setFixedSize(520, 360);
    auto* toolBar = new QToolBar(this);
    toolBar->setObjectName(QStringLiteral("ToolBarInvoiceNotes"));
    toolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    tlbtnOK = fMakeAction(this, "tlbtnOK", QStringLiteral("OK"), QStringLiteral("save"));
    tlbtnCancel = fMakeAction(this, "tlbtnCancel", QStringLiteral("Cancel"), QStringLiteral("cancel"));
    toolBar->addActions({tlbtnOK, tlbtnCancel});
    txtInvoiceNotes = new QPlainTextEdit(this);
    txtInvoiceNotes->setObjectName(QStringLiteral("txtInvoiceNotes"));
    txtInvoiceNotes->setAccessibleName(QStringLiteral("Invoice Notes"));
    txtInvoiceNotes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(13);
    txtInvoiceNotes->setFont(font);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(toolBar);
    layout->addWidget(txtInvoiceNotes, 1);
    // Any edit reveals OK, so an untouched dialog offers only Cancel.
    connect(txtInvoiceNotes, &QPlainTextEdit::textChanged, this, [this] { txtInvoiceNotesChange(); });
    connect(tlbtnOK, &QAction::triggered, this, fCommand([this] { tlbtnOKClick(); }));
    connect(tlbtnCancel, &QAction::triggered, this, fCommand([this] { tlbtnCancelClick(); }));
}

void TfrmInvoiceNotes::FormShow() {
    pShowFormInformation();
}

void TfrmInvoiceNotes::pShowFormInformation() {
    const QString document =
        gInvHeader.strInvName + QLatin1Char(' ') + QString::number(gInvHeader.intInvNumber);
    pSetHint(txtInvoiceNotes, QStringLiteral("Add notes to ") + document);
    pSetHint(tlbtnOK, QStringLiteral("Add notes to ") + document);
    pSetHint(tlbtnCancel, QStringLiteral("Cancel changes to notes"));
    setWindowTitle(document + QStringLiteral(" Notes"));
    // The member shadows the global of the same name, hence the :: prefix. setPlainText emits
    // textChanged, so OK is hidden only after it; hiding OK first would let this load show it
    // again.
    txtInvoiceNotes->setPlainText(::txtInvoiceNotes);
    txtInvoiceNotes->setFocus();
    tlbtnOK->setVisible(false);
}

void TfrmInvoiceNotes::txtInvoiceNotesChange() {
    tlbtnOK->setVisible(true);
}

// gChangesMade tells the caller that the document now differs and needs a totals pass.
void TfrmInvoiceNotes::tlbtnOKClick() {
    ::txtInvoiceNotes = txtInvoiceNotes->toPlainText();
    gChangesMade = true;
    accept();
}

void TfrmInvoiceNotes::tlbtnCancelClick() {
    reject();
}
