#include "unitStartUp.h"

#include "unitAppInfo.h"
#include "unitAppPreferences.h"
#include "unitCompanyData.h"
#include "unitCreateDatabase.h"
#include "unitInvoice.h"
#include "unitSchemaVersion.h"
#include "unitVariables.h"

#include <QDir>
#include <QFileInfo>

void pStartUp() {
    // Folder creation is not checked here: a folder that cannot be made fails the database step.
    // The generic data location itself may be missing on a fresh account.
    QDir().mkpath(fDataFolder());
    QDir().mkdir(fDataSubFolder());
    if (!QFileInfo::exists(fDatabasePath()))
        pCreateDatabase();
    pUpgradeDatabase();
    pInitInvoiceTypes(); // also resets the shared document flags and foot note 0
    pLoadCompanyData();
    pLoadAppPreferences();
}
