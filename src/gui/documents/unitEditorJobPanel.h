#pragma once
// Pro's "Job" group of the document editor: a change order's job (its original estimate or work
// order, or the field to link it to one), its approval with a date, and where the contract stands —
// original contract total, the approved change orders' amounts, this change order's, the revised
// contract total, payments received and the balance. On a saved estimate or work order it offers to
// make a change order of the job and shows the same figures once the job has change orders.

class QAction;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;
struct TrecChangeOrderLink;
struct TrecJobSummary;

struct TEditorJobPanel {
    // The buttons run the window's actions.
    TEditorJobPanel(QWidget* parent, QAction* createChangeOrder, QAction* linkToJob, QAction* approve,
                    QAction* decline);

    // What the group shows for the current document: hidden but for change orders and saved
    // estimates and work orders; summary is null when there are no job figures to show.
    void pShow(const TrecChangeOrderLink& link, const TrecJobSummary* summary);
    // The approval date picker shows the stored date, or today for one still to give.
    void pShowApprovalDate(const TrecChangeOrderLink& link);

    QGroupBox* group;
    QPushButton* btnCreateChangeOrder;
    QLabel* lblJob;
    QLineEdit* txtOriginalNumber;
    QPushButton* btnLinkToJob;
    QLabel* lblApproval;
    QDateEdit* dtpApprovalDate;
    QPushButton* btnApprove;
    QPushButton* btnDecline;
    QLineEdit* txtOriginalTotal;
    QPlainTextEdit* txtApprovedChanges;
    QLineEdit* txtThisChange;
    QLineEdit* txtRevisedTotal;
    QLineEdit* txtPaymentsReceived;
    QLineEdit* txtBalance;

private:
    void pShowFigures(const TrecJobSummary& summary);
    QWidget* mFigures;
    QWidget* mLinkRow;
    QWidget* mApprovalRow;
    QLabel* mThisChangeLabel;
};
