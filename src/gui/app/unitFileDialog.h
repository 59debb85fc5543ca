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

// A file to export to, proposed in the user's documents under fileName (a bare name would open the
// dialog in the program's working folder); the suffix of fileName is added when the user types none.
// Empty when cancelled.
QString fExportFilePath(QWidget* parent, const QString& caption, const QString& fileName,
                        const QString& filter, bool confirmOverwrite = true);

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
