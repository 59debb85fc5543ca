#pragma once
// Opening the user guide and the maker's web site through the desktop.

#include <QString>
#include <QUrl>
#include <functional>

class QWidget;

// Opens the user guide in the desktop's browser: its contents, or the page of the window given.
void pOpenHelpFile(const QWidget* window = nullptr);
// The guide's page for a window's object name: a file name, with "#" and a section where the window
// has one of its own on a shared page; empty for a window without a page of its own, whose Help opens
// the contents.
QString fHelpPageOf(const QString& windowName);
void pOpenWebSite();
QString fWebSiteAddress();

// Asks the desktop to open a file or an address; false when it cannot.
bool fOpenWithDesktop(const QUrl& url);
// Ends the program at once, without the main window's closing sequence: an installer takes over.
void pEndProgramNow();

// Test seams: replace the desktop's "open" (returns whether it succeeded) and the end of the program;
// empty restores them.
void pSetOpenUrlHandlerForTest(std::function<bool(const QUrl&)> handler);
void pSetEndProgramHandlerForTest(std::function<void()> handler);
