#include "unitBackupRestoreData.h"

#include "unitAppInfo.h"
#include "unitClock.h"
#include "unitCompanyData.h"
#include "unitDatabaseCheck.h"
#include "unitErrors.h"
#include "unitListConnection.h"
#include "unitSQLite.h"
#include "unitSafeFile.h"
#include "unitSchemaVersion.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <filesystem>
#include <system_error>

namespace {
QString dataFolder() {
    return QFileInfo(fDatabasePath()).absolutePath();
}

// One file by its identity on the disk, not by its name: a folder reached through a link, or a second
// name of the file, is still the company database.
bool sameFile(const QString& one, const QString& other) {
    std::error_code error;
    return std::filesystem::equivalent(std::filesystem::path(one.toStdU16String()),
                                       std::filesystem::path(other.toStdU16String()), error);
}

EPainterError notRestored(const QString& path, const QString& problem) {
    return EPainterError(
        QStringLiteral("%1 cannot be restored: %2.\n\nYour company database was not changed.")
            .arg(QDir::toNativeSeparators(path), problem));
}
} // namespace

QString fBackupCompanyDataTo(const QString& folder) {
    const QString target = QDir(folder).filePath(fDatabaseFileName());
    if (sameFile(target, fDatabasePath()))
        throw EPainterError(
            QStringLiteral("The backup cannot be written over the company database itself; choose "
                           "another folder."));
    TDatabase db = OpenCompanyDatabase();
    BackupDatabase(db, target);
    return target;
}

namespace {
// A name of its own for what each restore replaces, so that no restore takes the place of what an
// earlier one kept.
QString keptDatabasePath() {
    const QString stem = fDatabasePath() + QStringLiteral(".before-restore-") +
                         fNow().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString path = stem;
    for (int n = 2; QFileInfo::exists(path) || QFileInfo(path).isSymLink(); ++n)
        path = stem + QLatin1Char('-') + QString::number(n);
    return path;
}

// The database as it stands, under the kept name: the file itself by a second name where the disk
// allows it, so that putting it back returns that very file; otherwise a copy, byte for byte.
void keepDatabase(const QString& kept) {
    std::error_code error;
    std::filesystem::create_hard_link(std::filesystem::path(fDatabasePath().toStdU16String()),
                                      std::filesystem::path(kept.toStdU16String()), error);
    if (error)
        pCopyFileSafely(fDatabasePath(), kept);
}
} // namespace

QString fRestoreOnServerRefusal() {
    return QStringLiteral(
               "The company is kept in the database %1, shared by everyone who works in it, so Restore does "
               "not put a backup in its place. To work with a backup on this computer alone, choose Use This "
               "Computer's File in Maintenance > Company Server, start the program again and restore the "
               "backup there. To put a backup on the server, restore it into the company file and move that "
               "company to a new, empty database on the server with Move Company to Server.\n\nNothing was "
               "changed.")
        .arg(fCompanyLocation());
}

QString pRestoreCompanyDataFrom(const QString& path) {
    // Replacing a company that others work in, and what they saved since the backup, is not done from
    // one desk.
    if (fCompanyOnServer())
        throw EPainterError(fRestoreOnServerRefusal());
    if (sameFile(path, fDatabasePath()))
        throw EPainterError(
            QStringLiteral("This is the company database itself; choose a backup to restore."));
    // A copy in the data folder is what gets checked and then put in place, so the file checked is the
    // file used, and the rename below stays on one disk.
    QTemporaryFile copy(QDir(dataFolder()).filePath(fDatabaseFileName() + QStringLiteral(".restore-XXXXXX")));
    QFile source(path);
    if (!source.open(QIODevice::ReadOnly))
        throw EFileCopyError(int(source.error()), source.errorString());
    if (!copy.open())
        throw EFileCopyError(int(copy.error()), copy.errorString());
    while (!source.atEnd()) {
        const QByteArray chunk = source.read(1 << 20);
        if (chunk.isEmpty() && source.error() != QFileDevice::NoError)
            throw EFileCopyError(int(source.error()), source.errorString());
        if (copy.write(chunk) != chunk.size())
            throw EFileCopyError(int(copy.error()), copy.errorString());
    }
    if (!copy.flush())
        throw EFileCopyError(int(copy.error()), copy.errorString());
    copy.close();

    const QString problem = fDatabaseProblem(copy.fileName(), false, true);
    if (!problem.isEmpty())
        throw notRestored(path, problem);

    // The database as it stands is kept, whole, before anything replaces it.
    const QString kept = keptDatabasePath();
    keepDatabase(kept);
    const QFileDevice::Permissions permissions = QFile::permissions(fDatabasePath());
    // The file is about to be replaced: nothing of this program keeps the old one open.
    pCloseListConnection();
    try {
        // Through the engine, so the file put in place is written to the disk whole first.
        TDatabase checked(copy.fileName());
        BackupDatabase(checked, fDatabasePath());
    } catch (const EPainterError&) {
        // Nothing was replaced: the database is still the file kept, which needs no second name.
        QFile::remove(kept);
        throw;
    }
    QFile::setPermissions(fDatabasePath(), permissions); // as the database had them
    try {
        pUpgradeDatabase();
        pLoadCompanyData();
    } catch (const EPainterError& error) {
        // The restored file cannot be brought up to this program: the database that was there goes
        // back, the very file.
        pCloseListConnection();
        pRenameOver(kept, fDatabasePath());
        pLoadCompanyData();
        throw notRestored(path, error.message());
    }
    return kept;
}

QString fAutomaticBackupFolder() {
    return QDir(dataFolder()).filePath(QStringLiteral("backups"));
}

QString fMakeAutomaticBackup(const QDate& today) {
    const QString folder = fAutomaticBackupFolder();
    // Each day's copy in a folder of its date under the database's own name, so Restore takes it as it is.
    const QString dayFolder = QDir(folder).filePath(today.toString(Qt::ISODate));
    if (!QDir().mkpath(dayFolder))
        throw EFileCopyError(
            0, QStringLiteral("the folder %1 cannot be made").arg(QDir::toNativeSeparators(dayFolder)));
    const QString target = QDir(dayFolder).filePath(fDatabaseFileName());
    {
        TDatabase db = OpenCompanyDatabase();
        BackupDatabase(db, target);
    }
    // The newest fourteen days stay. Only the program's own copy is removed from an older day's folder,
    // and the folder only when nothing else is in it.
    static const QRegularExpression daily(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
    QStringList days;
    for (const QString& name : QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        if (daily.match(name).hasMatch() &&
            QFileInfo::exists(QDir(folder).filePath(name + QLatin1Char('/') + fDatabaseFileName())))
            days << name;
    while (days.size() > kKeptAutomaticBackups) {
        const QString old = QDir(folder).filePath(days.takeFirst());
        QFile::remove(QDir(old).filePath(fDatabaseFileName()));
        QDir(folder).rmdir(old);
    }
    return target;
}

void pRemoveLeftoverCopies() {
    const QString database = QRegularExpression::escape(fDatabaseFileName());
    const QString logo = QRegularExpression::escape(QFileInfo(fLogoPath()).fileName());
    // Temporary names end in six letters or digits; the engine may have left a journal beside one.
    const QString journal = QStringLiteral("(-journal|-wal|-shm)?$");
    const QRegularExpression inData(
        QStringLiteral(
            "^((%1(\\.before-restore-\\d{8}-\\d{6}(-\\d+)?)?|%2)\\.part|%1\\.restore)-[A-Za-z0-9]{6}")
            .arg(database, logo) +
        journal);
    const QRegularExpression inBackups(QStringLiteral("^%1\\.part-[A-Za-z0-9]{6}").arg(database) + journal);
    static const QRegularExpression daily(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
    const auto removeIn = [](const QDir& folder, const QRegularExpression& names) {
        for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System))
            if (names.match(name).hasMatch())
                QFile::remove(folder.filePath(name));
    };
    removeIn(QDir(dataFolder()), inData);
    const QDir backups(fAutomaticBackupFolder());
    for (const QString& day : backups.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (daily.match(day).hasMatch())
            removeIn(QDir(backups.filePath(day)), inBackups);
}
