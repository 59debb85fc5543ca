#include "unitGuiApplication.h"

#include "unitAppInfo.h"
#include "unitCommandGuard.h"
#include "unitDataModImages.h"
#include "unitErrors.h"
#include "unitNotices.h"
#include "unitShowMessageBox.h"
#include "unitStartUp.h"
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
void reportStartUpError(const std::exception& error) {
    const auto* painterError = dynamic_cast<const EPainterError*>(&error);
    const QString message = painterError ? painterError->message() : QString::fromLocal8Bit(error.what());
    std::fprintf(stderr, "%s\n", qPrintable(message));
    const QString platform = QGuiApplication::platformName();
    if (MessageBoxSeam::enabled() ||
        (platform != QLatin1String("offscreen") && platform != QLatin1String("minimal")))
        pErrorMessage(message);
}
} // namespace

int fRunPainter(int argc, char* argv[]) {
    TPainterApplication app(argc, argv);
    QApplication::setApplicationName(fDataSubFolderName());
    // The desktop entry the package installs, so the desktop shows its name and icon for the window.
    QGuiApplication::setDesktopFileName(QStringLiteral("com.quillmeresoftware.painter7"));
    QApplication::setOrganizationName(fMakerName());
    pInstallSavingForm();
    pInstallPrintWindows();
    pSetNoticeHandler(&pInformationMessage);
    std::unique_ptr<QLockFile> lock;
    try {
        lock = fLockDataFolder();
        pStartUp();
    } catch (const std::exception& error) {
        reportStartUpError(error);
        return 1;
    }
    QApplication::setWindowIcon(TdatamodImages::icon(QStringLiteral("new-invoice")));
    TfrmMain frmMain;
    frmMain.show();
    return QApplication::exec();
}
