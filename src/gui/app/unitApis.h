#pragma once
// Opening the help file and the maker's web site through the desktop.

#include <QString>
#include <QUrl>
#include <functional>

void pOpenHelpFile();
void pOpenWebSite();
QString fWebSiteAddress();

// Test seam: replaces the desktop's "open" (returns whether it succeeded); empty restores it.
void pSetOpenUrlHandlerForTest(std::function<bool(const QUrl&)> handler);
