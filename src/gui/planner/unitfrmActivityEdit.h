#pragma once
// One planner activity: its text, priority, start and end and notes; saved as one row per day it
// spans, or deleted.

#include "unitPainterDialog.h"

class QAction;
class QCheckBox;
class QDateTimeEdit;
class QLineEdit;
class QPlainTextEdit;
class QTimeEdit;
class QToolBar;

class TfrmActivityEdit : public TPainterDialog {
    Q_OBJECT
public:
    explicit TfrmActivityEdit(QWidget* parent = nullptr);

    QAction* actClose;
    QAction* actSave;
    QAction* actCancel;
    QAction* actDelete;

private:
    void FormShow() override;
    bool FormCloseQuery() override;
    void pFormInformation();
    // Every control reports here by its tag: start date 1, end date 2, start time 3, end time 4,
    // activity 5, notes 6, Cancel 9, Save 11, Delete 12, priority 16.
    void pEditActivity(int tag);
    bool fSpanAccepted();
    void pSavePlannerActivity();
    void pDeletePlannerActivity();
    void pSetSaveVisible(bool visible);

    QToolBar* ToolBarActivity;
    QLineEdit* txtPlannerActivity;
    QCheckBox* ckbxActPriority;
    QDateTimeEdit* dtPickerPlannerStartDateTime;
    QDateTimeEdit* dtPickerPlannerEndDateTime;
    QTimeEdit* dtPickerPlannerStartTime;
    QTimeEdit* dtPickerPlannerEndTime;
    QPlainTextEdit* txtActivityNotes;
    QString mMasterID;
    bool mClosing = false; // a command closes the dialog: no second question
    int mLoading = 0;
};
