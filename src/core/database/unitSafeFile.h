#pragma once
// Files written whole or not at all: the bytes go into a new file beside the target, every write and
// the flush to the disk are checked, and only then does the new file take the target's name. When any
// step fails, the new file is removed and an earlier file of that name stays as it was.

#include <QByteArray>
#include <QString>
#include <QTemporaryFile>
#include <memory>

// EFileCopyError with the code and text of the failing step.
void pWriteFileSafely(const QString& path, const QByteArray& bytes);
// The same for a copy, byte for byte, of the file at from; a new file gets from's permissions.
void pCopyFileSafely(const QString& from, const QString& to);

// An empty new file of a unique name beside targetPath, that only the owner may read, to be filled and
// then renamed over the target; removed when dropped unless told otherwise. EFileCopyError.
std::unique_ptr<QTemporaryFile> fPartFileBeside(const QString& targetPath);

// Test seam: the writes fail at that step as on a full disk, until set back to None.
enum class TWriteFault { None, Write, Flush };
void pSetWriteFaultForTest(TWriteFault fault);
