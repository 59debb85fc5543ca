#pragma once
// The application object. Every command runs through the command guard; an error that escapes one
// all the same reaches notify, the last resort, which shows it the same way.

#include <QApplication>

class TPainterApplication : public QApplication {
    Q_OBJECT
public:
    TPainterApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// The program: start-up, main window, message loop. Returns the exit status.
int fRunPainter(int argc, char* argv[]);
