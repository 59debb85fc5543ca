#include "unitGuiApplication.h"

#include "unitAppInfo.h"
#include "unitCommandGuard.h"
#include "unitCompanyServer.h"
#include "unitDataModImages.h"
#include "unitErrors.h"
#include "unitNotices.h"
#include "unitShowMessageBox.h"
#include "unitStartUp.h"
#include "unitfrmCompanyServer.h"
#include "unitfrmMain.h"
#include "unitfrmPrntPreview.h"
#include "unitfrmSaving.h"

#include <QIcon>
#include <cstdio>

TPainterApplication::TPainterApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TPainterApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        pShowError(error);
    }
    return false;
}

namespace {
// With no screen to show a box on (offscreen runs), the message goes to the error stream instead of
// waiting for a click that cannot come.
bool fCanAsk() {
    const QString platform = QGuiApplication::platformName();
    return MessageBoxSeam::enabled() ||
           (platform != QLatin1String("offscreen") && platform != QLatin1String("minimal"));
}

QString errorText(const std::exception& error) {
    const auto* painterError = dynamic_cast<const EPainterError*>(&error);
    return painterError ? painterError->message() : QString::fromLocal8Bit(error.what());
}

void reportStartUpError(const std::exception& error) {
    const QString message = errorText(error);
    std::fprintf(stderr, "%s\n", qPrintable(message));
    if (fCanAsk())
        pErrorMessage(message);
}
} // namespace

bool fOpenCompanyAtStart(std::unique_ptr<QLockFile>& lock) {
    for (;;) {
        lock.reset();
        pUseCompanyOfSettings();
        QString problem;
        if (fCompanyOnServer()) {
            // Asks the password once when the password file has none; a company the server cannot give
            // is told before anything opens it.
            if (const TrecServerCheck check = fCheckServerAsking(fCompanyServer()); !check.usable())
                problem = check.message;
        }
        if (problem.isEmpty()) {
            try {
                lock = fLockDataFolder(); // none for a server company: the desks share it
                pStartUp();
                return true;
            } catch (const std::exception& error) {
                if (!fCompanyOnServer())
                    throw;
                problem = errorText(error);
            }
        }
        if (!fCanAsk()) {
            std::fprintf(stderr, "%s\n", qPrintable(problem));
            return false;
        }
        if (fYesNoMessage(problem +
                          QStringLiteral("\n\nOpen the Company Server window to correct the server, "
                                         "or to go back to this computer's file? No closes %1.")
                              .arg(fProductTitle())) != QMessageBox::Yes)
            return false;
        TfrmCompanyServer window(nullptr, /*atStartUp=*/true);
        window.exec();
    }
}

int fRunPainter(int argc, char* argv[]) {
    TPainterApplication app(argc, argv);
    QApplication::setApplicationName(fDataSubFolderName());
    // The desktop entry the package installs, so the desktop shows its name and icon for the window.
    QGuiApplication::setDesktopFileName(QStringLiteral("com.quillmeresoftware.painter7"));
    QApplication::setOrganizationName(fMakerName());
    pInstallSavingForm();
    pInstallPrintWindows();
    pSetNoticeHandler(&pInformationMessage);
    QApplication::setWindowIcon(TdatamodImages::icon(QStringLiteral("new-invoice")));
    std::unique_ptr<QLockFile> lock;
    try {
        if (!fOpenCompanyAtStart(lock))
            return 1;
    } catch (const std::exception& error) {
        reportStartUpError(error);
        return 1;
    }
    TfrmMain frmMain;
    frmMain.show();
    return QApplication::exec();
}
