#pragma once
// Every question and notice to the user goes through these routines. Tests queue the next answers
// and read what was asked, so no box ever blocks a headless run.

#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

using TMessageResult = QMessageBox::StandardButton; // Yes, No, Cancel or Ok

TMessageResult fYesNoCancelMessage(const QString& message);
TMessageResult fYesNoMessage(const QString& message);
void pInformationMessage(const QString& message);
// The error box of the event loop: database and conversion errors with the engine's text.
void pErrorMessage(const QString& message);
// A password asked for, typed hidden; nothing when the user cancels. Neither kept nor recorded here.
std::optional<QString> fPasswordInput(const QString& message);

namespace MessageBoxSeam {
// Once a test queues answers (or calls enable), boxes are recorded instead of shown: questions take
// the next queued answer, notices and errors need no answer. A question without a queued answer is
// reported to the unanswered handler (test programs fail the test there) and answered Cancel, or No
// where there is no Cancel.
void enable();
void disable();
bool enabled();
void queueAnswer(TMessageResult answer);
// The next text typed into an input box (a password); nothing for Cancel. Recorded as "Password: " and
// the question, never with what was typed.
void queueInput(const std::optional<QString>& text);
void setUnansweredHandler(std::function<void(const QString& question)> handler);
// The answers (and typed texts) queued and not yet taken.
qsizetype queuedAnswers();
// Texts of every box since the last clear, prefixed with its kind: "Question: ", "Information: ", "Error: ",
// "Password: ".
QStringList shown();
QString lastShown();
void clear();
} // namespace MessageBoxSeam
