/*
 * Runs a command, catches any std::exception it throws and shows it in the error box, so it goes
 * no further.
 */
#include "unitCommandGuard.h"

#include "unitErrors.h"
#include "unitShowMessageBox.h"

#include <QString>

void pShowError(const std::exception& error) {
    // The program's own errors give their message text; any other exception falls back to what(),
    // read in the local 8-bit encoding.
    const auto* painterError = dynamic_cast<const EPainterError*>(&error);
    pErrorMessage(painterError ? painterError->message() : QString::fromLocal8Bit(error.what()));
}

bool fRunCommand(const std::function<void()>& command) {
    try {
        command();
        return true;
    } catch (const std::exception& error) {
        pShowError(error);
    }
    return false;
}
