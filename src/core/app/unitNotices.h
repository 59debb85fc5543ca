#pragma once
// Notices from the core to the user: something happened that the user should know, but the work was
// done (a committed save whose compaction failed, a logo left off a printout, an upgrade that waits).
// The window library installs the information box at start-up; without it notices go to the log.

#include <QString>
#include <functional>

void pShowNotice(const QString& message);
void pSetNoticeHandler(std::function<void(const QString&)> handler);
