#include "unitCreateDatabase.h"

#include "unitAppInfo.h"
#include "unitBuildData.h"
#include "unitClock.h"
#include "unitListConnection.h"
#include "unitSchemaVersion.h"
#include "unitShowfrmSaving.h"

#include <QFile>
#include <QFileInfo>

namespace {
std::function<void(int)> gHook;

void buildInto(TDatabase& db) {
    pPrepareNewDatabase(db);
    TTransaction transaction(db);
    pSetDatabaseVersion(db, fSchemaVersion());
    const auto statements = fBuildDataStatements(fProductLine(), fToday());
    int index = 0;
    for (const TrecBuildStatement& s : statements) {
        if (gHook)
            gHook(index);
        Execute(db, s.sql, s.values);
        ++index;
    }
    transaction.commit();
    Close(db);
}
} // namespace

void pSetCreateDatabaseHookForTest(std::function<void(int)> hook) {
    gHook = std::move(hook);
}

void pCreateDatabase() {
    TSavingForm progress(QStringLiteral("Building DataBase..."));
    if (fCompanyOnServer()) {
        // An empty server database gets the tables; the build is one transaction, so a failing build
        // leaves it empty. A database with any table is never built into.
        TDatabase db = OpenCompanyDatabase();
        if (fTableNames(db).isEmpty())
            buildInto(db);
        return;
    }
    const QString target = fDatabasePath();
    if (QFileInfo::exists(target))
        return;
    const QString building = target + QStringLiteral(".building");
    QFile::remove(building); // left over from an interrupted start
    try {
        TDatabase db(building, /*create=*/true);
        buildInto(db);
    } catch (...) {
        QFile::remove(building);
        throw;
    }
    pCloseListConnection(); // a connection left on an earlier file of this name
    if (!QFile::rename(building, target)) {
        QFile::remove(building);
        throw EDatabaseError(QStringLiteral("unable to move the new database into place: ") + target);
    }
}
