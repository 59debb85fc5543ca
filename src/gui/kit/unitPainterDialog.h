#pragma once
// A window's life, the same for every window: the first show runs the window's own show step through
// the command guard and closes the window when that step fails, so no window stays open half-built;
// closing asks the window's save question while it holds changes (Yes saves, No discards, Cancel
// stays); Escape closes the way Close does; a window may keep its maximized state in a preference.
// A window is its fields, its handlers, and the steps it overrides here.

#include "unitAppPreferences.h"

#include <QDialog>
#include <QString>
#include <optional>

class TListEditController;

class TPainterDialog : public QDialog {
    Q_OBJECT
public:
    explicit TPainterDialog(QWidget* parent = nullptr);

    // True once the first show failed; the window is then closing without questions.
    bool fShowFailed() const { return mShowFailed; }
    // True once the first show ran its show step without an error.
    bool fShown() const { return mShown && !mShowFailed; }

    // Tests: every first show fails as if the window's own show step had met an error, until reset.
    static void pFailShowsForTest(bool fail);

protected:
    // The window's own show step, run once, at the first show.
    virtual void FormShow() {}
    // The window's record of unsaved changes; a window without edits has none.
    virtual bool fHasUnsavedChanges() const;
    // The question asked before closing with unsaved changes ("Save changes to this customer?").
    virtual QString fSaveQuestion() const;
    // Stores the changes; false or an error keeps the window open with what was typed.
    virtual bool fSaveChanges();
    // No to the save question: the changes are dropped.
    virtual void pDiscardChanges() {}
    // Whether the window may close now; by default the save question while there are changes.
    virtual bool FormCloseQuery() { return fAskToSaveChanges(); }

    // The save question: true when the window may close (Yes with a successful save, or No).
    bool fAskToSaveChanges();
    // The window opens maximized when the preference says so and sets it however it closes.
    void pKeepMaximizedIn(TAppPreference preference);
    // A list window: its edit controller holds the changes, the question and the save.
    void pAskWith(TListEditController* controller) { mEditController = controller; }

    void showEvent(QShowEvent* event) final;
    void closeEvent(QCloseEvent* event) final;

public:
    // Escape asks what Close asks.
    void reject() override;
    void done(int result) override;

private:
    bool mShown = false;
    bool mShowFailed = false;
    std::optional<TAppPreference> mMaximizedPreference;
    TListEditController* mEditController = nullptr;
};
