#pragma once
// Opening the help file and the maker's web site through the desktop.

#include <QString>
#include <QUrl>
#include <functional>

void pOpenHelpFile();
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
