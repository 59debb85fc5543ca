/*
 * Builds and fills the "Job" group of the document editor, which shows a change order's link to
 * its job and its approval, or offers a saved estimate or work order a change order. The
 * constructor lays out four parts: a heading row with the create button, a link row, an approval
 * row and a grid of contract figures. The group starts hidden. pShow then picks which parts show
 * from the current document's kind in gInvHeader, the link and an optional job summary, and
 * pShowFigures fills the figures from that summary. pShowApprovalDate sets the answer date picker
 * separately.
 */
#include "unitEditorJobPanel.h"

#include "unitChangeOrders.h"
#include "unitClock.h"
#include "unitDataEncoding.h"
#include "unitDocumentKinds.h"
#include "unitEditorControls.h"
#include "unitErrors.h"
#include "unitRecords.h"
#include "unitTaxAndTotals.h"
#include "unitVariables.h"
#include "unitWindowKit.h"

#include <QAction>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

// Each button comes from fActionButton with one of the four window actions. The panel only lays
// them out and does no work of its own on a click.
TEditorJobPanel::TEditorJobPanel(QWidget* parent, QAction* createChangeOrder, QAction* linkToJob,
                                 QAction* approve, QAction* decline) {
    group = fMakeGroupBox(QStringLiteral("Job"), parent, "GroupBoxJob");
    btnCreateChangeOrder = fActionButton(createChangeOrder, "btnCreateChangeOrder", group);
    lblJob = new QLabel(group);
    lblJob->setObjectName(QStringLiteral("lblJob"));
    QFont bold = lblJob->font();
    bold.setBold(true);
    lblJob->setFont(bold);

    mLinkRow = new QWidget(group);
    // Nine characters with a validator of 1 to 999999999 limit the field to a positive number of
    // at most nine digits, so "0" and negative numbers are refused.
    txtOriginalNumber = fMakeLineEdit(mLinkRow, "txtOriginalNumber", 9);
    txtOriginalNumber->setValidator(new QIntValidator(1, 999999999, txtOriginalNumber));
    txtOriginalNumber->setMaximumWidth(110);
    btnLinkToJob = fActionButton(linkToJob, "btnLinkToJob", mLinkRow);
    auto* linkLayout = new QHBoxLayout(mLinkRow);
    linkLayout->setContentsMargins(0, 0, 0, 0);
    linkLayout->addWidget(
        fEditorLabel(QStringLiteral("Estimate or work order number:"), txtOriginalNumber, mLinkRow));
    linkLayout->addWidget(txtOriginalNumber);
    linkLayout->addWidget(btnLinkToJob);
    linkLayout->addStretch(1);

    mApprovalRow = new QWidget(group);
    lblApproval = new QLabel(mApprovalRow);
    lblApproval->setObjectName(QStringLiteral("lblApproval"));
    dtpApprovalDate = new QDateEdit(mApprovalRow);
    dtpApprovalDate->setObjectName(QStringLiteral("dtpApprovalDate"));
    dtpApprovalDate->setCalendarPopup(true);
    dtpApprovalDate->setDisplayFormat(fShortDateFormat());
    btnApprove = fActionButton(approve, "btnApprove", mApprovalRow);
    btnDecline = fActionButton(decline, "btnDecline", mApprovalRow);
    auto* approvalLayout = new QHBoxLayout(mApprovalRow);
    approvalLayout->setContentsMargins(0, 0, 0, 0);
    approvalLayout->addWidget(lblApproval);
    approvalLayout->addWidget(fEditorLabel(QStringLiteral("Answer date:"), dtpApprovalDate, mApprovalRow));
    approvalLayout->addWidget(dtpApprovalDate);
    approvalLayout->addWidget(btnApprove);
    approvalLayout->addWidget(btnDecline);
    approvalLayout->addStretch(1);

    mFigures = new QWidget(group);
    txtOriginalTotal = fEditorTotalBox("txtOriginalTotal", mFigures);
    txtApprovedChanges = new QPlainTextEdit(mFigures);
    txtApprovedChanges->setObjectName(QStringLiteral("txtApprovedChanges"));
    txtApprovedChanges->setReadOnly(true);
    // Caps the approved change order list at about three short lines; a longer list scrolls inside
    // the box.
    txtApprovedChanges->setMaximumHeight(56);
    txtThisChange = fEditorTotalBox("txtThisChange", mFigures);
    txtRevisedTotal = fEditorTotalBox("txtRevisedTotal", mFigures, true);
    txtPaymentsReceived = fEditorTotalBox("txtPaymentsReceived", mFigures);
    txtBalance = fEditorTotalBox("txtBalance", mFigures, true);
    // Kept as a member so pShowFigures can hide this label together with txtThisChange when the
    // document is not one of the job's change orders.
    mThisChangeLabel = fEditorLabel(QStringLiteral("This change order:"), txtThisChange, mFigures);
    // Columns 0–1 hold the contract totals and columns 2–3 hold payments and balance. Column 4
    // holds the approved list, which takes up all the spare width.
    auto* figures = new QGridLayout(mFigures);
    figures->setContentsMargins(0, 0, 0, 0);
    figures->addWidget(fEditorLabel(QStringLiteral("Original contract total:"), txtOriginalTotal, mFigures),
                       0, 0);
    figures->addWidget(txtOriginalTotal, 0, 1);
    figures->addWidget(mThisChangeLabel, 1, 0);
    figures->addWidget(txtThisChange, 1, 1);
    figures->addWidget(fEditorLabel(QStringLiteral("Revised contract total:"), txtRevisedTotal, mFigures), 2,
                       0);
    figures->addWidget(txtRevisedTotal, 2, 1);
    figures->addWidget(fEditorLabel(QStringLiteral("Payments received:"), txtPaymentsReceived, mFigures), 0,
                       2);
    figures->addWidget(txtPaymentsReceived, 0, 3);
    figures->addWidget(fEditorLabel(QStringLiteral("Balance:"), txtBalance, mFigures), 1, 2);
    figures->addWidget(txtBalance, 1, 3);
    figures->addWidget(fEditorLabel(QStringLiteral("Approved change orders:"), txtApprovedChanges, mFigures),
                       0, 4);
    // The list sits under its label and spans rows 1 and 2, beside the balance and revised total.
    figures->addWidget(txtApprovedChanges, 1, 4, 2, 1);
    figures->setColumnStretch(4, 1);

    auto* top = new QHBoxLayout;
    top->addWidget(lblJob);
    top->addStretch(1);
    top->addWidget(btnCreateChangeOrder);
    auto* layout = new QVBoxLayout(group);
    layout->addLayout(top);
    layout->addWidget(mLinkRow);
    layout->addWidget(mApprovalRow);
    layout->addWidget(mFigures);
    // Hidden until pShow decides whether the current document needs it.
    group->setVisible(false);
}

// An empty stored date, or one that fDbToDate rejects with EConvertError, leaves today's date. A
// bad stored value therefore shows as today instead of failing.
void TEditorJobPanel::pShowApprovalDate(const TrecChangeOrderLink& link) {
    QDate date = fToday();
    if (!link.strApprovalDate.isEmpty()) {
        try {
            date = fDbToDate(link.strApprovalDate);
        } catch (const EConvertError&) {
        }
    }
    dtpApprovalDate->setDate(date);
}

void TEditorJobPanel::pShow(const TrecChangeOrderLink& link, const TrecJobSummary* summary) {
    const bool changeOrder = fSameKind(gInvHeader.strInvName, kChangeOrder);
    const bool job =
        fSameKind(gInvHeader.strInvName, kEstimate) || fSameKind(gInvHeader.strInvName, kWorkOrder);
    // Example: a new estimate hides the group, a saved estimate shows it, and a change order shows
    // it whether or not it has been saved.
    group->setVisible(changeOrder || (job && !gNewDocument));
    btnCreateChangeOrder->setVisible(job);
    // Exactly one of the two rows shows for a change order: the link field until it is linked, and
    // the approval row after. For other kinds, both rows are hidden.
    mLinkRow->setVisible(changeOrder && !link.fLinked());
    mApprovalRow->setVisible(changeOrder && link.fLinked());
    // This is the first text for the heading. When a summary is given, a change order's heading is
    // replaced again further down.
    if (changeOrder)
        lblJob->setText(link.fLinked()
                            ? QStringLiteral("Change order of document %1").arg(link.intOriginalNumber)
                            : QStringLiteral("Not linked to a job"));
    else
        lblJob->setText(summary ? QStringLiteral("Change orders of this job: %1").arg(summary->changes.size())
                                : QStringLiteral("No change orders yet"));
    if (changeOrder && link.fLinked()) {
        QString state = fApprovalText(link.approval);
        // Example: an approval text of "Approved" with a stored date gives "Approved" followed by
        // a space and that date string as stored.
        if (!link.strApprovalDate.isEmpty())
            state += QLatin1Char(' ') + link.strApprovalDate;
        lblApproval->setText(state);
    }
    mFigures->setVisible(summary != nullptr);
    // With figures, a change order names its original by kind and number. Example: originalKind
    // "Estimate" and number 1042 give "Change order of Estimate 1042".
    if (summary) {
        pShowFigures(*summary);
        if (changeOrder)
            lblJob->setText(QStringLiteral("Change order of %1 %2")
                                .arg(summary->originalKind)
                                .arg(summary->originalNumber));
    }
    // Texts set while the group was hidden keep their width of then; they take their own now.
    for (QLabel* label : {lblJob, lblApproval})
        label->setMinimumWidth(label->sizeHint().width());
    // Rows switched from hidden to shown keep their old geometry until their layouts are
    // activated. The group itself is activated last so it sizes around its rows.
    for (QWidget* part : {mLinkRow, mApprovalRow, mFigures, static_cast<QWidget*>(group)})
        part->layout()->activate();
}

// Fills the figure boxes from the job summary; amounts are formatted with Curr.
void TEditorJobPanel::pShowFigures(const TrecJobSummary& job) {
    const bool changeOrder = fSameKind(gInvHeader.strInvName, kChangeOrder);
    txtOriginalTotal->setText(Curr(job.originalTotal));
    QStringList approved;
    const TrecJobChange* self = nullptr;
    // One pass over the job's changes does two things: it finds the current change order by its
    // invoice number and collects every approved change, the current one included. If several
    // entries share the number, the last one wins.
    for (const TrecJobChange& change : job.changes) {
        if (changeOrder && change.intInvNumber == gInvHeader.intInvNumber)
            self = &change;
        if (change.approval == TApproval::Approved)
            approved
                << QStringLiteral("Change Order %1: %2").arg(change.intInvNumber).arg(Curr(change.amount));
    }
    txtApprovedChanges->setPlainText(approved.join(QLatin1Char('\n')));
    // The "This change order" row shows only when the current document is a change order found
    // among the job's changes. On an estimate or work order it is always hidden.
    mThisChangeLabel->setVisible(self != nullptr);
    txtThisChange->setVisible(self != nullptr);
    txtThisChange->setText(self ? Curr(self->amount) : QString());
    txtRevisedTotal->setText(Curr(job.revisedTotal));
    txtPaymentsReceived->setText(Curr(job.paymentsReceived));
    txtBalance->setText(Curr(job.balance));
}
