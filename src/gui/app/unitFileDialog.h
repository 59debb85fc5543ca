#pragma once
// The one routine for every file, folder and colour choice, with a queue of next answers for tests.

#include <QColor>
#include <QString>
#include <functional>

class QWidget;

enum class TFileDialogKind { OpenFile, SaveFile, Folder, Color };

struct TrecFileDialogRequest {
    TFileDialogKind kind = TFileDialogKind::OpenFile;
    QString caption;
    QString directory;            // starting folder, or the proposed file for SaveFile
    QString filter;               // "PDF files (*.pdf)"
    QColor initialColor;          // Color only
    bool confirmOverwrite = true; // SaveFile: ask before replacing an existing file
};

struct TrecFileDialogAnswer {
    bool accepted = false;
    QString path; // file or folder
    QColor color; // Color only
};

TrecFileDialogAnswer fFileDialog(QWidget* parent, const TrecFileDialogRequest& request);

namespace FileDialogSeam {
// Once enabled, no dialog is shown: each takes the next queued answer. A dialog without a queued
// answer is reported to the unanswered handler (test programs fail the test there) and cancelled.
void enable();
void queueAnswer(const TrecFileDialogAnswer& answer);
void setUnansweredHandler(std::function<void(const QString& caption)> handler);
QList<TrecFileDialogRequest> requests(); // what was asked since the last clear
qsizetype queuedAnswers();
void clear();
} // namespace FileDialogSeam
