#include "unitPainterDialog.h"

#include "unitCommandGuard.h"
#include "unitErrors.h"
#include "unitListEditController.h"
#include "unitShowMessageBox.h"

#include <QCloseEvent>
#include <QMetaObject>
#include <QShowEvent>

namespace {
bool gFailShowsForTest = false;
} // namespace

TPainterDialog::TPainterDialog(QWidget* parent) : QDialog(parent) {}

void TPainterDialog::pFailShowsForTest(bool fail) {
    gFailShowsForTest = fail;
}

void TPainterDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (mShown)
        return;
    mShown = true;
    if (mMaximizedPreference && gAppPreferences[*mMaximizedPreference])
        setWindowState(windowState() | Qt::WindowMaximized);
    const bool shown = fRunCommand([this] {
        if (gFailShowsForTest)
            throw EPainterError(QStringLiteral("The window could not be opened (test)."));
        FormShow();
    });
    if (shown)
        return;
    // The error has been shown; a window its show step left half-built is not offered for work. It
    // closes once the show is over (closing inside it would leave a modal loop waiting for nothing).
    mShowFailed = true;
    QMetaObject::invokeMethod(
        this, [this] { done(QDialog::Rejected); }, Qt::QueuedConnection);
}

bool TPainterDialog::fHasUnsavedChanges() const {
    return mEditController && mEditController->fHasUnsavedChanges();
}

QString TPainterDialog::fSaveQuestion() const {
    return mEditController ? mEditController->fSaveQuestion() : QString();
}

bool TPainterDialog::fSaveChanges() {
    return !mEditController || mEditController->fSaveRecord();
}

bool TPainterDialog::fAskToSaveChanges() {
    if (!fHasUnsavedChanges())
        return true;
    switch (fYesNoCancelMessage(fSaveQuestion())) {
    case QMessageBox::Yes: {
        bool saved = false;
        fRunCommand([this, &saved] { saved = fSaveChanges(); });
        return saved;
    }
    case QMessageBox::No:
        pDiscardChanges();
        return true;
    default:
        return false;
    }
}

void TPainterDialog::pKeepMaximizedIn(TAppPreference preference) {
    mMaximizedPreference = preference;
}

void TPainterDialog::closeEvent(QCloseEvent* event) {
    bool mayClose = mShowFailed;
    if (!mayClose)
        fRunCommand([this, &mayClose] { mayClose = FormCloseQuery(); });
    event->setAccepted(mayClose);
    // Ends a modal run the way Close ends it: the result is Rejected.
    if (mayClose)
        done(QDialog::Rejected);
}

void TPainterDialog::reject() {
    close();
}

void TPainterDialog::done(int result) {
    // However the window ends, it is remembered maximized or not.
    if (mMaximizedPreference)
        gAppPreferences[*mMaximizedPreference] = isMaximized();
    QDialog::done(result);
}
