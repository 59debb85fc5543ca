/*
 * Writes a file, or copies one, so that the target name ends up either untouched or holding every
 * byte. The bytes go through the local TPartFile into a uniquely named file in the same folder,
 * which is flushed to the disk and then moved over the target. If any step throws, the TPartFile
 * destructor deletes that file. gFault lets tests make a write or the flush fail on purpose.
 */
#include "unitSafeFile.h"

#include "unitErrors.h"
#include "unitSQLite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <system_error>
#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {
// Read by TPartFile::write and commit on every call and changed only by pSetWriteFaultForTest, so
// a fault stays on for all later writes until it is reset.
TWriteFault gFault = TWriteFault::None;

// Turns an errno value such as ENOSPC into EFileCopyError, taking its text from the standard
// generic category.
[[noreturn]] void systemFailure(int code) {
    throw EFileCopyError(code, QString::fromLocal8Bit(std::generic_category().message(code)));
}

// The new file beside the target; removed unless it took the target's name.
class TPartFile {
public:
    // Tries up to 100 random names of the form target + ".part-" + 6 characters. NewOnly makes an
    // open fail on a name that already exists, so an existing file is never reused.
    explicit TPartFile(const QString& target) : mTarget(target) {
        // sizeof counts the closing NUL, so bounded(sizeof kLetters - 1) is bounded(62) and yields
        // an index from 0 to 61, never the NUL.
        static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
        for (int attempt = 0; attempt < 100; ++attempt) {
            QString name = target + QStringLiteral(".part-");
            for (int i = 0; i < 6; ++i)
                name += QLatin1Char(kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters) - 1)]);
            mFile.setFileName(name);
            // Unbuffered: each write reaches the system at once and its failure is seen here.
            if (mFile.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
                return;
            // A failed open on a name that does not exist means the folder itself refuses the
            // file, so more attempts would not help.
            if (!mFile.exists())
                break; // not a name taken, the folder itself
        }
        // Reached both after that break and after 100 taken names, with the error of the last
        // open.
        throw EFileCopyError(int(mFile.error()), mFile.errorString());
    }
    ~TPartFile() {
        // Runs during stack unwinding when write or commit throws, so a failed save leaves no part
        // file behind.
        if (!mDone) {
            mFile.close();
            mFile.remove();
        }
    }
    TPartFile(const TPartFile&) = delete;
    TPartFile& operator=(const TPartFile&) = delete;

    void write(const char* data, qint64 size) {
        if (gFault == TWriteFault::Write) {
            // Writes half the bytes first, so tests see a partly written part file that the
            // destructor then removes.
            mFile.write(data, size / 2);
            systemFailure(ENOSPC);
        }
        // A short write counts as a failure too.
        if (mFile.write(data, size) != size)
            throw EFileCopyError(int(mFile.error()), mFile.errorString());
    }

    // On the disk, then under the target's name with the permissions it had (or from's).
    void commit(const QString& permissionsOf) {
#ifdef Q_OS_WIN
        const int synced = _commit(mFile.handle());
#else
        const int synced = ::fsync(mFile.handle());
#endif
        // Checked after the real sync, so the test fault throws even when the sync succeeded.
        if (gFault == TWriteFault::Flush)
            systemFailure(EIO);
        // errno is read right after the failed sync call, before any other call can change it.
        if (synced != 0)
            systemFailure(errno);
        mFile.close();
        // close can still report an error after the sync, so the rename waits for it.
        if (mFile.error() != QFileDevice::NoError)
            throw EFileCopyError(int(mFile.error()), mFile.errorString());
        if (QFileInfo::exists(permissionsOf))
            mFile.setPermissions(QFile::permissions(permissionsOf));
        // mDone is set only after this returns, so if the rename throws, the part file is still
        // removed.
        pRenameOver(mFile.fileName(), mTarget);
        mDone = true;
    }

private:
    QString mTarget;
    QFile mFile;
    bool mDone = false;
};
} // namespace

void pWriteFileSafely(const QString& path, const QByteArray& bytes) {
    // The part file exists from here on, and each throw below removes it.
    TPartFile part(path);
    part.write(bytes.constData(), bytes.size());
    // Passing the target itself keeps an existing file's permissions. For a new file,
    // QFileInfo::exists fails and the part keeps the permissions it was created with.
    part.commit(path);
}

void pCopyFileSafely(const QString& from, const QString& to) {
    QFile source(from);
    // The source is opened before the part file is created, so an unreadable source leaves nothing
    // in the target's folder.
    if (!source.open(QIODevice::ReadOnly))
        throw EFileCopyError(int(source.error()), source.errorString());
    TPartFile part(to);
    while (!source.atEnd()) {
        // Reads in chunks of 1 << 20 = 1048576 bytes, so memory use stays the same however large
        // the file is.
        const QByteArray chunk = source.read(1 << 20);
        // An empty chunk with no error writes nothing, and the loop ends at atEnd.
        if (chunk.isEmpty() && source.error() != QFileDevice::NoError)
            throw EFileCopyError(int(source.error()), source.errorString());
        part.write(chunk.constData(), chunk.size());
    }
    // An existing target keeps its own permissions, and a new one takes from's.
    part.commit(QFileInfo::exists(to) ? to : from);
}

void pSetWriteFaultForTest(TWriteFault fault) {
    gFault = fault;
}

std::unique_ptr<QTemporaryFile> fPartFileBeside(const QString& targetPath) {
    const QFileInfo target(targetPath);
    // XXXXXX is filled in by QTemporaryFile. Building the name from the target's absolute folder
    // puts the part next to the target, not in the system temp folder.
    auto part = std::make_unique<QTemporaryFile>(
        target.absoluteDir().filePath(target.fileName() + QStringLiteral(".part-XXXXXX")));
    if (!part->open())
        throw EFileCopyError(int(part->error()), part->errorString());
    // Closing keeps the file on disk under its name for the caller to reopen or rename, and the
    // QTemporaryFile object still owns its removal.
    part->close();
    return part;
}
