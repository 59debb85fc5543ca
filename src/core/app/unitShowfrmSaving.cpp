/*
 * Forwards show and close requests to the handlers the window library installs. Either call does
 * nothing while its handler is empty, and installing new handlers replaces both.
 */
#include "unitShowfrmSaving.h"

namespace {
std::function<void(const QString&)> gShowHandler;
std::function<void()> gCloseHandler;
} // namespace

void pShowSavingForm(const QString& caption) {
    if (gShowHandler)
        gShowHandler(caption);
}

void pCloseSavingForm() {
    if (gCloseHandler)
        gCloseHandler();
}

void pSetSavingFormHandlers(std::function<void(const QString&)> show, std::function<void()> close) {
    gShowHandler = std::move(show);
    gCloseHandler = std::move(close);
}
