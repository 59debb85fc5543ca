/*
 * Shows a small progress window, kept on top and centred on the primary screen, while the core
 * writes to the database, with at most one open at a time. pInstallSavingForm gives the core a
 * show callback, which creates the window and lets it paint, and a close callback, which asks it
 * to close. On each show a timer restarts a counter from 0 and steps it on every 1 ms timeout, and
 * at 100 the window closes itself.
 */
#include "unitfrmSaving.h"

#include "unitShowfrmSaving.h"

#include <QApplication>
#include <QCloseEvent>
#include <QProgressBar>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// Names the open window. As a QPointer it reads null once WA_DeleteOnClose has deleted the window,
// so the show callback can open a new one.
QPointer<TfrmSaving> gFrmSaving;
constexpr int kMinimumTicks = 70;
constexpr int kLastTick = 100;
} // namespace

TfrmSaving::TfrmSaving(const QString& caption)
    : QDialog(nullptr,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("TfrmSaving"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(caption);
    setFixedSize(244, 47);
    prgbarSaving = new QProgressBar(this);
    prgbarSaving->setObjectName(QStringLiteral("prgbarSaving"));
    prgbarSaving->setRange(0, 100);
    prgbarSaving->setTextVisible(false);
    prgbarSaving->setAccessibleName(caption);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 12, 10, 12);
    layout->addWidget(prgbarSaving);
    tmrFrmSaving = new QTimer(this);
    tmrFrmSaving->setObjectName(QStringLiteral("tmrFrmSaving"));
    tmrFrmSaving->setInterval(1);
    connect(tmrFrmSaving, &QTimer::timeout, this, &TfrmSaving::tick);
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

TfrmSaving* TfrmSaving::current() {
    return gFrmSaving;
}

void TfrmSaving::showEvent(QShowEvent* event) {
    mTicks = 0;
    prgbarSaving->setValue(0);
    tmrFrmSaving->start();
    QDialog::showEvent(event);
}

void TfrmSaving::tick() {
    ++mTicks;
    if (mTicks < kLastTick) {
        prgbarSaving->setValue(mTicks);
        return;
    }
    mTicks = kLastTick;
    tmrFrmSaving->stop();
    prgbarSaving->setValue(kLastTick);
    mClosingByTimer = true;
    close();
}

void TfrmSaving::requestClose() {
    close();
}

void TfrmSaving::closeEvent(QCloseEvent* event) {
    // A close asked for before the counter reaches 70 is ignored, but the timer keeps running. A
    // request at tick 40 ends the window at 100; one at tick 85 ends it at once.
    if (!mClosingByTimer && mTicks < kMinimumTicks) {
        event->ignore();
        return;
    }
    tmrFrmSaving->stop();
    event->accept();
    if (gFrmSaving == this)
        gFrmSaving = nullptr;
}

void pInstallSavingForm() {
    pSetSavingFormHandlers(
        [](const QString& caption) {
            if (gFrmSaving)
                return; // one at a time; the first keeps its caption
            gFrmSaving = new TfrmSaving(caption);
            gFrmSaving->show();
            gFrmSaving->repaint();
            // Let the window reach the screen before the caller's database work blocks the loop.
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        },
        [] {
            if (gFrmSaving)
                gFrmSaving->requestClose();
        });
}
