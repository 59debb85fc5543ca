/*
 * Passes each notice to the installed handler, or writes it to the info log when no handler is
 * set.
 */
#include "unitNotices.h"

#include <QDebug>

namespace {
std::function<void(const QString&)> gHandler;
}

void pShowNotice(const QString& message) {
    if (gHandler)
        gHandler(message);
    else
        qInfo("%s", qPrintable(message));
}

void pSetNoticeHandler(std::function<void(const QString&)> handler) {
    gHandler = std::move(handler);
}
