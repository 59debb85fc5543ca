#include "unitListConnection.h"

#include "unitAppInfo.h"
#include "unitSQLite.h"
#include "unitSearchText.h"

#include <QFile>
#include <memory>
#include <mutex>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

namespace {
// A file by its identity on the disk. While the connection holds the file open its inode cannot be
// given to another file, so a different identity at the path always means another file.
struct TFileIdentity {
    bool exists = false;
    unsigned long long device = 0;
    unsigned long long inode = 0;
    bool operator==(const TFileIdentity&) const = default;
};

TFileIdentity identityOf(const QString& path) {
    TFileIdentity identity;
#ifndef Q_OS_WIN
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) == 0) {
        identity.exists = true;
        identity.device = static_cast<unsigned long long>(status.st_dev);
        identity.inode = static_cast<unsigned long long>(status.st_ino);
    }
#else
    // An open database file can be neither renamed over nor deleted there: the path alone tells.
    identity.exists = QFile::exists(path);
#endif
    return identity;
}

struct TKept {
    std::mutex mutex;
    std::unique_ptr<TDatabase> db;
    QString place;
    TFileIdentity identity;
};

// Where the company's data is: the file's path, or the server, database and login.
QString companyPlace() {
    if (!fCompanyOnServer())
        return fDatabasePath();
    const TrecDbServer& server = fCompanyServer();
    return QStringLiteral("server\n%1\n%2\n%3\n%4")
        .arg(server.host)
        .arg(server.port)
        .arg(server.database, server.user);
}

TKept& kept() {
    static TKept instance;
    return instance;
}

// Ends the read transaction. A read has nothing to commit, so this cannot fail for want of a lock;
// the connection is closed should it fail all the same, so that no read stays open holding the file.
void endRead(TDatabase& db, TKept& k) {
    try {
        Execute(db, QStringLiteral("COMMIT"));
    } catch (const EDatabaseError&) {
        k.db.reset();
    }
}
} // namespace

void pReadOnListConnection(const std::function<void(TDatabase&)>& read) {
    TKept& k = kept();
    const std::lock_guard lock(k.mutex);
    const bool server = fCompanyOnServer();
    const QString place = companyPlace();
    // Taken before opening: should the file be replaced between the two, the next read sees a
    // different identity and opens again, never the other way round. A server database has no file.
    const TFileIdentity identity = server ? TFileIdentity{} : identityOf(place);
    if (k.db && (k.place != place || k.identity != identity))
        k.db.reset();
    if (!k.db) {
        auto db = server ? std::make_unique<TDatabase>(fCompanyServer()) : std::make_unique<TDatabase>(place);
        // The list reads the whole table: on a file, mapped, so that its pages come straight from the
        // system's file cache instead of being copied in by a read() each.
        pPrepareForLargeRead(*db);
        pRegisterSearchFold(*db);
        pMakeReadOnly(*db);
        k.db = std::move(db);
        k.place = place;
        k.identity = identity;
    }
    TDatabase& db = *k.db;
    try {
        Execute(db, QStringLiteral("BEGIN"));
        read(db);
    } catch (...) {
        // Whatever went wrong, the next read starts on a new connection.
        k.db.reset();
        throw;
    }
    endRead(db, k);
}

void pCloseListConnection() {
    TKept& k = kept();
    const std::lock_guard lock(k.mutex);
    k.db.reset();
}
