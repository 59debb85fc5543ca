#include "unitStartUp.h"

#include "unitAppInfo.h"
#include "unitAppPreferences.h"
#include "unitAppSettings.h"
#include "unitBackupRestoreData.h"
#include "unitCompanyData.h"
#include "unitCreateDatabase.h"
#include "unitDatabaseCheck.h"
#include "unitDocumentMail.h"
#include "unitErrors.h"
#include "unitInvoice.h"
#include "unitLedger.h"
#include "unitNotices.h"
#include "unitSchemaVersion.h"
#include "unitVariables.h"

#include <QDir>
#include <QFileInfo>

namespace {
void pMakeDataFolders() {
    // Folder creation is not checked here: a folder that cannot be made fails the next step.
    // The generic data location itself may be missing on a fresh account.
    QDir().mkpath(fDataFolder());
    QDir().mkdir(fDataSubFolder());
}
} // namespace

void pUseCompanyOfSettings() {
    pSetCompanyServer(fServerSetting());
}

std::unique_ptr<QLockFile> fLockDataFolder() {
    if (fCompanyOnServer())
        return nullptr;
    pMakeDataFolders();
    auto lock = std::make_unique<QLockFile>(fDataSubFolder() + QLatin1Char('/') + fDataSubFolderName() +
                                            QStringLiteral(".lock"));
    // Held for the whole run: age alone never makes it stale; a dead holder does.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0))
        return lock;
    if (lock->error() == QLockFile::LockFailedError) {
        qint64 pid = 0;
        QString host;
        QString application;
        lock->getLockInfo(&pid, &host, &application);
        throw EDatabaseError(QStringLiteral("%1 is already open with the database %2 (process %3). Use that "
                                            "window, or close it and start again.")
                                 .arg(fProductTitle(), fDatabasePath())
                                 .arg(pid));
    }
    throw EDatabaseError(QStringLiteral("The data folder %1 cannot be written, so %2 cannot start. Check the "
                                        "folder's permissions and the free disk space.")
                             .arg(fDataSubFolder(), fProductTitle()));
}

void pStartUp() {
    pMakeDataFolders();
    pRemoveLeftoverCopies();
    pRemoveMailLeftovers(); // attachments of messages an earlier run handed to the mail program
    if (fCompanyOnServer() || !QFileInfo::exists(fDatabasePath()))
        pCreateDatabase(); // a server database is built only while it is empty

    pCheckDatabase();
    pUpgradeDatabase();
    // A ledger changed outside the program is told at every start; the program works on.
    if (const QString notice = fLedgerCheckNotice(); !notice.isEmpty())
        pShowNotice(notice);
    pInitInvoiceTypes(); // also resets the shared document flags and foot note 0
    pLoadCompanyData();
    pLoadAppPreferences();
}
