#pragma once
// The application object: shows database and conversion errors from any command in an error box
// and lets the program go on with the window as it was.

#include <QApplication>

class TPainterApplication : public QApplication {
    Q_OBJECT
public:
    TPainterApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// Shows a caught error through the error box (the seam records it in tests).
void pShowError(const std::exception& error);

// The program: start-up, main window, message loop. Returns the exit status.
int fRunPainter(int argc, char* argv[]);
