/*
 * Shows questions, information, errors and password prompts in modal dialogs over the current
 * window, each titled with fProductTitle. When the seam is enabled no dialog appears; each message
 * is instead recorded in gShown as its kind, a colon and its text. Questions then take their
 * result from gAnswers and password prompts take theirs from gInputs, in the order queued. When
 * the needed queue is empty, the unanswered handler is called, or a warning is logged, and the
 * caller's fallback is returned.
 */
#include "unitShowMessageBox.h"

#include "unitAppInfo.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QQueue>

namespace {
bool gSeamEnabled = false;
QQueue<TMessageResult> gAnswers;
QQueue<std::optional<QString>> gInputs;
QStringList gShown;
// Kept by disable and clear; only setUnansweredHandler replaces it.
std::function<void(const QString&)> gUnanswered;

// Null when the application has no active window, which leaves the dialog without a parent.
QWidget* dialogParent() {
    return QApplication::activeModalWidget() ? QApplication::activeModalWidget()
                                             : QApplication::activeWindow();
}

TMessageResult answerFromSeam(const QString& kind, const QString& message, TMessageResult fallback) {
    gShown << kind + QStringLiteral(": ") + message;
    // Information and error messages need no answer, so they never consume a queued one.
    if (kind != QLatin1String("Question"))
        return QMessageBox::Ok;
    if (gAnswers.isEmpty()) {
        if (gUnanswered)
            gUnanswered(message);
        else
            qWarning("No answer queued for the question \"%s\"", qPrintable(message));
        // Calling the handler does not change the result: the fallback is still returned, which is
        // Cancel for yes/no/cancel questions and No for yes/no questions.
        return fallback;
    }
    return gAnswers.dequeue();
}

TMessageResult ask(const QString& message, QMessageBox::StandardButtons buttons, TMessageResult fallback) {
    if (gSeamEnabled)
        return answerFromSeam(QStringLiteral("Question"), message, fallback);
    QMessageBox box(QMessageBox::Question, fProductTitle(), message, buttons, dialogParent());
    box.setObjectName(QStringLiteral("MessageBoxQuestion"));
    return QMessageBox::StandardButton(box.exec());
}
} // namespace

TMessageResult fYesNoCancelMessage(const QString& message) {
    return ask(message, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Cancel);
}

TMessageResult fYesNoMessage(const QString& message) {
    return ask(message, QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
}

void pInformationMessage(const QString& message) {
    if (gSeamEnabled) {
        answerFromSeam(QStringLiteral("Information"), message, QMessageBox::Ok);
        return;
    }
    QMessageBox box(QMessageBox::Information, fProductTitle(), message, QMessageBox::Ok, dialogParent());
    box.setObjectName(QStringLiteral("MessageBoxInformation"));
    box.exec();
}

void pErrorMessage(const QString& message) {
    if (gSeamEnabled) {
        answerFromSeam(QStringLiteral("Error"), message, QMessageBox::Ok);
        return;
    }
    QMessageBox box(QMessageBox::Critical, fProductTitle(), message, QMessageBox::Ok, dialogParent());
    box.setObjectName(QStringLiteral("MessageBoxError"));
    box.exec();
}

std::optional<QString> fPasswordInput(const QString& message) {
    if (gSeamEnabled) {
        gShown << QStringLiteral("Password: ") + message;
        if (gInputs.isEmpty()) {
            if (gUnanswered)
                gUnanswered(message);
            else
                qWarning("No text queued for the input \"%s\"", qPrintable(message));
            // A missing input counts as a cancelled prompt, and queueing std::nullopt gives the
            // same result.
            return std::nullopt;
        }
        return gInputs.dequeue();
    }
    QInputDialog box(dialogParent());
    box.setObjectName(QStringLiteral("MessageBoxPassword"));
    box.setWindowTitle(fProductTitle());
    box.setLabelText(message);
    box.setTextEchoMode(QLineEdit::Password);
    box.setInputMode(QInputDialog::TextInput);
    // Cancelling or closing the dialog yields nullopt, while an accepted empty password comes back
    // as an empty string.
    if (box.exec() != QDialog::Accepted)
        return std::nullopt;
    return box.textValue();
}

namespace MessageBoxSeam {
void enable() {
    gSeamEnabled = true;
}
// Empties both queues but keeps gShown and the unanswered handler.
void disable() {
    gSeamEnabled = false;
    gAnswers.clear();
    gInputs.clear();
}
bool enabled() {
    return gSeamEnabled;
}
// Queueing an answer also enables the seam, so a queued answer is never bypassed by a real dialog.
void queueAnswer(TMessageResult answer) {
    gSeamEnabled = true;
    gAnswers.enqueue(answer);
}
void queueInput(const std::optional<QString>& text) {
    gSeamEnabled = true;
    gInputs.enqueue(text);
}
void setUnansweredHandler(std::function<void(const QString&)> handler) {
    gUnanswered = std::move(handler);
}
// Counts the unconsumed answers and inputs together.
qsizetype queuedAnswers() {
    return gAnswers.size() + gInputs.size();
}
QStringList shown() {
    return gShown;
}
QString lastShown() {
    return gShown.isEmpty() ? QString() : gShown.last();
}
// Empties the record and both queues without disabling the seam.
void clear() {
    gShown.clear();
    gAnswers.clear();
    gInputs.clear();
}
} // namespace MessageBoxSeam
