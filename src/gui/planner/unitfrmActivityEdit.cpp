/*
 * A dialog that edits one planner activity held in the global gActivityEdit: FormShow copies it
 * into the controls, and each later change of a control, as well as Cancel, Save and Delete,
 * reaches pEditActivity with a numeric tag. Fills made by the code itself run inside TLoading on
 * mLoading, which the change handlers check so that they stay silent. The visibility of Save
 * doubles as the unsaved-changes flag read by Cancel and by FormCloseQuery, and mClosing lets a
 * command close the dialog without a second question. Saving and deleting set gChangesMade.
 */
#include "unitfrmActivityEdit.h"

#include "unitCommandGuard.h"
#include "unitDataEncoding.h"
#include "unitLoadingGuard.h"
#include "unitPlanner.h"
#include "unitShowMessageBox.h"
#include "unitVariables.h"
#include "unitWindowKit.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDateTimeEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Upper bound on the notes, enforced as the user types or pastes.
constexpr int kNotesLimit = 250;
// Start and end time given to a new activity that is neither stored nor proposed.
const QTime kFirstHour(8, 0);
} // namespace

TfrmActivityEdit::TfrmActivityEdit(QWidget* parent) : TPainterDialog(parent) {
    setObjectName(QStringLiteral("TfrmActivityEdit"));
    actClose = fMakeAction(this, "actClose", QStringLiteral("Close"), QStringLiteral("close"));
    actSave =
        fMakeAction(this, "actSave", QStringLiteral("Save"), QStringLiteral("save"), {}, QKeySequence::Save);
    actCancel = fMakeAction(this, "actCancel", QStringLiteral("Cancel"), QStringLiteral("cancel"));
    actDelete = fMakeAction(this, "actDelete", QStringLiteral("Delete"), QStringLiteral("delete"));
    ToolBarActivity = fMakeToolBar(this, "ToolBarActivity", {{actClose}, {actSave, actCancel, actDelete}});
    // fMakeToolBar named these buttons "tbtn…"; the loop renames them "tlbtn…", so the Save button
    // becomes "tlbtnSave".
    for (QAction* action : {actClose, actSave, actCancel, actDelete})
        if (QWidget* button = ToolBarActivity->widgetForAction(action))
            button->setObjectName(QStringLiteral("tlbtn") + action->objectName().mid(3));
    connect(actClose, &QAction::triggered, this, &QWidget::close);
    // Cancel, Save and Delete report tags 9, 11 and 12 through the same dispatcher as the
    // controls.
    connect(actCancel, &QAction::triggered, this, fCommand([this] { pEditActivity(9); }));
    connect(actSave, &QAction::triggered, this, fCommand([this] { pEditActivity(11); }));
    connect(actDelete, &QAction::triggered, this, fCommand([this] { pEditActivity(12); }));

    txtPlannerActivity = fMakeLineEdit(this, "txtPlannerActivity", 35);
    ckbxActPriority = new QCheckBox(QStringLiteral("Mark Activity as a High Priority"), this);
    ckbxActPriority->setObjectName(QStringLiteral("ckbxActPriority"));
    // Date pickers hold the full start and end, time included, shown in the short date format with
    // a calendar popup.
    const auto datePicker = [this](const char* name) {
        auto* picker = new QDateTimeEdit(this);
        picker->setObjectName(QLatin1String(name));
        picker->setCalendarPopup(true);
        picker->setDisplayFormat(fShortDateFormat());
        return picker;
    };
    const auto timePicker = [this](const char* name) {
        auto* picker = new QTimeEdit(this);
        picker->setObjectName(QLatin1String(name));
        picker->setDisplayFormat(QLocale().timeFormat(QLocale::ShortFormat));
        return picker;
    };
    dtPickerPlannerStartDateTime = datePicker("dtPickerPlannerStartDateTime");
    dtPickerPlannerEndDateTime = datePicker("dtPickerPlannerEndDateTime");
    dtPickerPlannerStartTime = timePicker("dtPickerPlannerStartTime");
    dtPickerPlannerEndTime = timePicker("dtPickerPlannerEndTime");
    txtActivityNotes = new QPlainTextEdit(this);
    txtActivityNotes->setObjectName(QStringLiteral("txtActivityNotes"));
    txtActivityNotes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtActivityNotes->setTabChangesFocus(true);

    // report(tag) builds a slot that passes tag to pEditActivity unless mLoading is nonzero, so
    // programmatic fills do not count as edits.
    const auto report = [this](int tag) {
        return fCommand([this, tag] {
            if (!mLoading)
                pEditActivity(tag);
        });
    };
    connect(dtPickerPlannerStartDateTime, &QDateTimeEdit::dateChanged, this, report(1));
    connect(dtPickerPlannerEndDateTime, &QDateTimeEdit::dateChanged, this, report(2));
    connect(dtPickerPlannerStartTime, &QTimeEdit::timeChanged, this, report(3));
    connect(dtPickerPlannerEndTime, &QTimeEdit::timeChanged, this, report(4));
    connect(txtPlannerActivity, &QLineEdit::textChanged, this, report(5));
    // Over-long notes are cut first; the cut fires textChanged again, and that second call, now
    // within the limit, is the one that reports tag 6. Example: a paste bringing the notes to 260
    // characters cuts them to 250 and reports once. While loading, nothing is cut or reported.
    connect(txtActivityNotes, &QPlainTextEdit::textChanged, this, [this, notes = report(6)] {
        // The notes hold 250 characters; the cut comes back as a change of its own.
        if (!mLoading && fLimitPlainText(txtActivityNotes, kNotesLimit))
            return;
        notes();
    });
    connect(ckbxActPriority, &QCheckBox::toggled, this, report(16));

    // Labels go in column 0 and date pickers in column 1 with their time pickers beside them in
    // column 2; the activity, priority and notes rows span both.
    auto* form = new QGridLayout;
    form->addWidget(fBuddyLabel(QStringLiteral("Activity"), txtPlannerActivity, "lblPlannerActivity"), 0, 0);
    form->addWidget(txtPlannerActivity, 0, 1, 1, 2);
    form->addWidget(ckbxActPriority, 1, 1, 1, 2);
    form->addWidget(
        fBuddyLabel(QStringLiteral("Activity Start"), dtPickerPlannerStartDateTime, "lblActivityStart"), 2,
        0);
    form->addWidget(dtPickerPlannerStartDateTime, 2, 1);
    form->addWidget(dtPickerPlannerStartTime, 2, 2);
    form->addWidget(fBuddyLabel(QStringLiteral("Activity End"), dtPickerPlannerEndDateTime, "lblActivityEnd"),
                    3, 0);
    form->addWidget(dtPickerPlannerEndDateTime, 3, 1);
    form->addWidget(dtPickerPlannerEndTime, 3, 2);
    // The time pickers have no label buddy, so they are named for screen readers here.
    dtPickerPlannerStartTime->setAccessibleName(QStringLiteral("Activity Start Time"));
    dtPickerPlannerEndTime->setAccessibleName(QStringLiteral("Activity End Time"));
    form->addWidget(fBuddyLabel(QStringLiteral("Activity Notes"), txtActivityNotes, "lblActivityNotes"), 4, 0,
                    Qt::AlignTop);
    form->addWidget(txtActivityNotes, 4, 1, 1, 2);
    form->setColumnStretch(1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(ToolBarActivity);
    layout->addLayout(form, 1);
    pNoDefaultButtons(this);
    resize(480, 340);
}

void TfrmActivityEdit::FormShow() {
    // The guard covers the whole fill, so none of the setters below reports to pEditActivity.
    TLoading loading(mLoading);
    pFormInformation();
    const TrecActivityEdit& a = gActivityEdit;
    // A proposal is shown once; the next new activity is the user's own.
    const bool proposed = a.gActivityProposed;
    // The flag is cleared in the global itself, so a later FormShow of the same record treats it
    // as not proposed.
    gActivityEdit.gActivityProposed = false;
    mMasterID = a.gActivityMasterID;
    dtPickerPlannerStartDateTime->setDateTime(a.gActivityStart);
    dtPickerPlannerEndDateTime->setDateTime(a.gActivityEnd);
    // A non-empty master id marks a stored activity.
    const bool existing = !mMasterID.isEmpty();
    // Stored or proposed activities keep their own times; otherwise both date pickers and both
    // time pickers are set to 8:00, whatever time the global held.
    if (existing || proposed) {
        dtPickerPlannerStartTime->setTime(a.gActivityStart.time());
        dtPickerPlannerEndTime->setTime(a.gActivityEnd.time());
    } else {
        // A new activity starts and ends at eight in the morning.
        for (QDateTimeEdit* picker : {dtPickerPlannerStartDateTime, dtPickerPlannerEndDateTime})
            picker->setTime(kFirstHour);
        dtPickerPlannerStartTime->setTime(kFirstHour);
        dtPickerPlannerEndTime->setTime(kFirstHour);
    }
    // Delete and Cancel apply only to a stored activity.
    actDelete->setVisible(existing);
    actCancel->setVisible(existing);
    txtPlannerActivity->setText(a.gActivityText);
    txtActivityNotes->setPlainText(a.gActivityNotes);
    ckbxActPriority->setChecked(a.gActivityPriority);
    // A proposal waits for the user's Save (or a Yes when closing); nothing is stored before.
    pSetSaveVisible(proposed && !a.gActivityText.isEmpty());
    txtPlannerActivity->setFocus();
}

void TfrmActivityEdit::pFormInformation() {
    setWindowTitle(QStringLiteral("Activity Edit Form"));
    pSetHint(actClose, QStringLiteral("Close"));
    pSetHint(actSave, QStringLiteral("Save changes to this Activity"));
    pSetHint(actCancel, QStringLiteral("Cancel changes to this activity"));
    pSetHint(actDelete, QStringLiteral("Delete this activity"));
    pSetHint(dtPickerPlannerStartDateTime, QStringLiteral("Select a start date for your activity"));
    pSetHint(dtPickerPlannerEndDateTime, QStringLiteral("Select an end date for your activity"));
    pSetHint(dtPickerPlannerStartTime, QStringLiteral("Select a start Time for this Activity"));
    pSetHint(dtPickerPlannerEndTime, QStringLiteral("Select an end Time for this Activity"));
    pSetHint(txtPlannerActivity, QStringLiteral("Enter or Edit Activity here"));
    pSetHint(txtActivityNotes, QStringLiteral("Enter or Edit Activity Notes here"));
    pSetHint(ckbxActPriority, QStringLiteral("Check if this Activity is a high priority"));
}

void TfrmActivityEdit::pSetSaveVisible(bool visible) {
    // Visibility and enabled state move together, so the Save shortcut is off whenever the button
    // is hidden.
    actSave->setVisible(visible);
    actSave->setEnabled(visible);
}

void TfrmActivityEdit::pEditActivity(int tag) {
    {
        // The date pickers hold the whole start and end: the times are copied into them.
        TLoading loading(mLoading);
        // Inside the guard, because writing the date pickers would otherwise report straight back
        // here.
        dtPickerPlannerStartDateTime->setTime(dtPickerPlannerStartTime->time());
        dtPickerPlannerEndDateTime->setTime(dtPickerPlannerEndTime->time());
    }
    // Every report shows Save and Cancel while the activity text is non-empty and hides them when
    // it is empty, so clearing the text leaves nothing to save and no question on close.
    const bool text = !txtPlannerActivity->text().isEmpty();
    pSetSaveVisible(text);
    actCancel->setVisible(text);
    // Compares full date and time, so the same day with a later start time also counts.
    const auto startIsLater = [this] {
        return dtPickerPlannerStartDateTime->dateTime() > dtPickerPlannerEndDateTime->dateTime();
    };
    // Moves the end onto the start, date and time alike, without reporting the change.
    const auto endFromStart = [this] {
        TLoading loading(mLoading);
        dtPickerPlannerEndDateTime->setDateTime(dtPickerPlannerStartDateTime->dateTime());
        dtPickerPlannerEndTime->setTime(dtPickerPlannerStartDateTime->time());
    };
    switch (tag) {
    // Start moved past the end: the end follows silently. Example: end 9 March 10:00, start set to
    // 10 March 9:00, end becomes 10 March 9:00.
    case 1:
        if (startIsLater())
            endFromStart();
        break;
    case 2:
        // End moved before the start: the user is told the earliest allowed date, then the end is
        // reset to the start.
        if (startIsLater()) {
            pInformationMessage(QStringLiteral("Date must be equal to or later than: ") +
                                fDateToDb(dtPickerPlannerStartDateTime->date()));
            endFromStart();
        }
        break;
    case 9:
        // Cancel with nothing unsaved does nothing.
        if (!actSave->isVisible())
            break;
        switch (fYesNoCancelMessage(QStringLiteral("Do you want to save changes to this Activity?"))) {
        case QMessageBox::Yes:
            // A rejected span leaves the dialog open with the edits intact.
            if (!fSpanAccepted())
                break;
            pSavePlannerActivity();
            // Set before close so that FormCloseQuery lets the dialog go without asking again.
            mClosing = true;
            close();
            break;
        case QMessageBox::No:
            // No discards the edits: Save is hidden before closing.
            pSetSaveVisible(false);
            mClosing = true;
            close();
            break;
        default:
            break;
        }
        break;
    case 11:
        // Save checks the span first and keeps the dialog open when it is rejected.
        if (!fSpanAccepted())
            break;
        pSavePlannerActivity();
        mClosing = true;
        close();
        break;
    case 12:
        pDeletePlannerActivity();
        break;
    // Time, text, notes and priority reports (3, 4, 5, 6, 16) end here after the Save and Cancel
    // refresh above.
    default:
        break;
    }
}

bool TfrmActivityEdit::fSpanAccepted() {
    // An end too far away is told before anything is saved; the dialog stays open for another.
    const QString problem = fActivitySpanProblem(dtPickerPlannerStartDateTime->dateTime(),
                                                 dtPickerPlannerEndDateTime->dateTime());
    if (!problem.isEmpty())
        pInformationMessage(problem);
    // An empty problem text means the span is accepted.
    return problem.isEmpty();
}

void TfrmActivityEdit::pSavePlannerActivity() {
    TrecActivityEdit activity;
    activity.gActivityStart = dtPickerPlannerStartDateTime->dateTime();
    activity.gActivityEnd = dtPickerPlannerEndDateTime->dateTime();
    activity.gActivityText = txtPlannerActivity->text();
    activity.gActivityNotes = txtActivityNotes->toPlainText();
    activity.gActivityPriority = ckbxActPriority->isChecked();
    activity.gActivityMasterID = mMasterID;
    // The returned id replaces mMasterID as text, so a further save from this dialog carries it.
    mMasterID = QString::number(::pSavePlannerActivity(activity));
    pSetSaveVisible(false);
    // Set whenever something was stored.
    gChangesMade = true;
}

void TfrmActivityEdit::pDeletePlannerActivity() {
    // Only Yes deletes; whatever the answer, the dialog closes and the planner reads its list again.
    if (fYesNoCancelMessage(QStringLiteral("Delete this Activity from your list?")) == QMessageBox::Yes)
        ::pDeletePlannerActivity(mMasterID);
    gChangesMade = true;
    pSetSaveVisible(false);
    mClosing = true;
    close();
}

bool TfrmActivityEdit::FormCloseQuery() {
    // No question when a command is already closing the dialog or nothing is unsaved.
    if (mClosing || !actSave->isVisible())
        return true;
    switch (fYesNoCancelMessage(QStringLiteral("Save changes before closing?"))) {
    case QMessageBox::Yes:
        // Yes with a rejected span cancels the close, so the user can correct the end.
        if (!fSpanAccepted())
            return false;
        pSavePlannerActivity();
        return true;
    case QMessageBox::No:
        return true;
    default:
        // Cancel, or a dismissed box, keeps the dialog open.
        return false;
    }
}
