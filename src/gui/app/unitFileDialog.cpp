/*
 * Routes every file, folder and colour choice through fFileDialog, which records each request and
 * then either takes the next queued answer or shows the matching Qt dialog. Queued answers are
 * used first whether or not the seam is enabled. Once the seam is enabled, an empty queue reports
 * the caption to the unanswered handler and returns a default, unaccepted answer. fExportFilePath
 * builds a SaveFile request on top of fFileDialog. All of this state is shared at namespace scope
 * and is changed only through FileDialogSeam.
 */
#include "unitFileDialog.h"

#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QQueue>
#include <QStandardPaths>

namespace {
// Answers are taken first in, first out, one for each dialog.
QQueue<TrecFileDialogAnswer> gAnswers;
// Every request is kept, including the ones answered from the queue, until clear().
QList<TrecFileDialogRequest> gRequests;
// Nothing here sets this back to false, and clear() leaves it set.
bool gSeamEnabled = false;
std::function<void(const QString&)> gUnanswered;
} // namespace

TrecFileDialogAnswer fFileDialog(QWidget* parent, const TrecFileDialogRequest& request) {
    // The request is recorded before it is answered, so tests see it even when a queued answer is
    // used.
    gRequests << request;
    if (!gAnswers.isEmpty())
        return gAnswers.dequeue();
    if (gSeamEnabled) {
        if (gUnanswered)
            gUnanswered(request.caption);
        return {};
    }
    TrecFileDialogAnswer answer;
    switch (request.kind) {
    case TFileDialogKind::OpenFile:
        answer.path =
            QFileDialog::getOpenFileName(parent, request.caption, request.directory, request.filter);
        break;
    case TFileDialogKind::SaveFile:
        answer.path = QFileDialog::getSaveFileName(
            parent, request.caption, request.directory, request.filter, nullptr,
            request.confirmOverwrite ? QFileDialog::Options() : QFileDialog::DontConfirmOverwrite);
        break;
    case TFileDialogKind::Folder:
        answer.path = QFileDialog::getExistingDirectory(parent, request.caption, request.directory);
        break;
    // Cancelling the colour dialog gives an invalid colour, so validity stands for acceptance. The
    // path stays empty, and this case returns early.
    case TFileDialogKind::Color:
        answer.color = QColorDialog::getColor(request.initialColor, parent, request.caption);
        answer.accepted = answer.color.isValid();
        return answer;
    }
    // For the three path kinds, an empty path means the user cancelled.
    answer.accepted = !answer.path.isEmpty();
    return answer;
}

QString fExportFilePath(QWidget* parent, const QString& caption, const QString& fileName,
                        const QString& filter, bool confirmOverwrite) {
    TrecFileDialogRequest request;
    request.kind = TFileDialogKind::SaveFile;
    request.caption = caption;
    // For SaveFile the directory field holds the proposed file itself, here placed in the
    // documents folder.
    request.directory =
        QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).filePath(fileName);
    request.filter = filter;
    request.confirmOverwrite = confirmOverwrite;
    const TrecFileDialogAnswer answer = fFileDialog(parent, request);
    if (!answer.accepted || answer.path.isEmpty())
        return {};
    QString path = answer.path;
    // For example, typing "report" against a fileName of "sales.pdf" returns "report.pdf", while
    // "report.txt" is kept as typed.
    if (QFileInfo(path).suffix().isEmpty())
        path += QLatin1Char('.') + QFileInfo(fileName).suffix();
    return path;
}

namespace FileDialogSeam {
void enable() {
    gSeamEnabled = true;
}
void queueAnswer(const TrecFileDialogAnswer& answer) {
    gAnswers.enqueue(answer);
}
void setUnansweredHandler(std::function<void(const QString&)> handler) {
    gUnanswered = std::move(handler);
}
qsizetype queuedAnswers() {
    return gAnswers.size();
}
QList<TrecFileDialogRequest> requests() {
    return gRequests;
}
// Leaves the enabled flag and the unanswered handler as they are.
void clear() {
    gAnswers.clear();
    gRequests.clear();
}
} // namespace FileDialogSeam
