#include "unitFileDialog.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QQueue>

namespace {
QQueue<TrecFileDialogAnswer> gAnswers;
QList<TrecFileDialogRequest> gRequests;
} // namespace

TrecFileDialogAnswer fFileDialog(QWidget* parent, const TrecFileDialogRequest& request) {
    gRequests << request;
    if (!gAnswers.isEmpty())
        return gAnswers.dequeue();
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
    case TFileDialogKind::Color:
        answer.color = QColorDialog::getColor(request.initialColor, parent, request.caption);
        answer.accepted = answer.color.isValid();
        return answer;
    }
    answer.accepted = !answer.path.isEmpty();
    return answer;
}

namespace FileDialogSeam {
void queueAnswer(const TrecFileDialogAnswer& answer) {
    gAnswers.enqueue(answer);
}
QList<TrecFileDialogRequest> requests() {
    return gRequests;
}
void clear() {
    gAnswers.clear();
    gRequests.clear();
}
} // namespace FileDialogSeam
