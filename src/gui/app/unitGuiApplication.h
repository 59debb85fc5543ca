#pragma once
// The application object. Every command runs through the command guard; an error that escapes one
// all the same reaches notify, the last resort, which shows it the same way.

#include <QApplication>
#include <QLockFile>
#include <memory>

class TPainterApplication : public QApplication {
    Q_OBJECT
public:
    TPainterApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// The program: start-up, main window, message loop. Returns the exit status.
int fRunPainter(int argc, char* argv[]);

// Opens the company this installation names (painter7.ini): the data folder's file under its lock, or
// the server's database, asking its password once when the password file has none. A server company that
// cannot be opened is told plainly, and the user may open the Company Server window and try again, or
// quit (false). Errors of the file end the start as before.
bool fOpenCompanyAtStart(std::unique_ptr<QLockFile>& lock);
