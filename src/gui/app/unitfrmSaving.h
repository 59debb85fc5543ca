#pragma once
// The progress window: shown while the program writes to the database, visible for at least 70 and
// at most 100 timer ticks however quickly the work finished, so the user sees that something happened.

#include <QDialog>
#include <QPointer>

class QProgressBar;
class QTimer;

class TfrmSaving : public QDialog {
    Q_OBJECT
public:
    explicit TfrmSaving(const QString& caption);
    int ticks() const { return mTicks; }
    // Granted only once the counter reached 70; otherwise the timer closes the window at 100.
    void requestClose();
    static TfrmSaving* current();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override {} // no Escape: the window closes itself

private:
    void tick();

    QProgressBar* prgbarSaving;
    QTimer* tmrFrmSaving;
    int mTicks = 0;
    bool mClosingByTimer = false;
};

// Connects the core's pShowSavingForm / pCloseSavingForm to this window.
void pInstallSavingForm();
