/*
 * Runs the main window's backup, restore and closing-backup commands. Backup and restore ask
 * through fFileDialog, hand the chosen path to the data routines and tell the outcome in an
 * information message. An EPainterError from a data routine is caught and shown as its own
 * message, and the command then ends without the success message. Any other exception passes on to
 * the caller.
 */
#include "unitBackupRestore.h"

#include "unitAppInfo.h"
#include "unitAppSettings.h"
#include "unitBackupRestoreData.h"
#include "unitClock.h"
#include "unitErrors.h"
#include "unitFileDialog.h"
#include "unitSQLite.h"
#include "unitShowForms.h"
#include "unitShowMessageBox.h"

#include <QDir>
#include <QFileInfo>

void pBackupCompanyData() {
    TrecFileDialogRequest request;
    request.kind = TFileDialogKind::Folder;
    request.caption = QStringLiteral("Backup Company Database");
    request.directory = QDir::homePath();
    const TrecFileDialogAnswer answer = fFileDialog(fLauncherParent(), request);
    // A cancelled dialog and an accepted one with an empty path are both treated as a cancel.
    if (!answer.accepted || answer.path.isEmpty()) {
        pInformationMessage(QStringLiteral("Backup of company database cancelled"));
        return;
    }
    try {
        fBackupCompanyDataTo(answer.path);
    } catch (const EPainterError& error) {
        pInformationMessage(error.message());
        return;
    }
    // Reached only when fBackupCompanyDataTo returned without throwing.
    pInformationMessage(QStringLiteral("Backup of company database successful"));
}

void pRestoreCompanyData() {
    // Told before a file is chosen, as nothing chosen could be restored.
    if (fCompanyOnServer()) {
        pInformationMessage(fRestoreOnServerRefusal());
        return;
    }
    TrecFileDialogRequest request;
    request.kind = TFileDialogKind::OpenFile;
    request.caption = QStringLiteral("Restore Company Database - Database File Name: ") + fDatabaseFileName();
    request.directory = QDir::homePath();
    // The database file name fills both %1 places, so the first filter lists only files of exactly
    // that name. For example, a name of x.db gives "Database File Name: x.db (x.db);;All files
    // (*)". "All files" lets other names be picked, and the check below then turns them away.
    request.filter = QStringLiteral("Database File Name: %1 (%1);;All files (*)").arg(fDatabaseFileName());
    const TrecFileDialogAnswer answer = fFileDialog(fLauncherParent(), request);
    if (!answer.accepted || answer.path.isEmpty()) {
        pInformationMessage(QStringLiteral("Restore of company database cancelled"));
        return;
    }
    // Only a file of exactly the database's name, as backups are written.
    if (QFileInfo(answer.path).fileName() != fDatabaseFileName()) {
        pInformationMessage(
            QStringLiteral("Database File \"%1\" not found\nRestore of company database cancelled")
                .arg(fDatabaseFileName()));
        return;
    }
    try {
        pRestoreCompanyDataFrom(answer.path);
    } catch (const EPainterError& error) {
        pInformationMessage(error.message());
        return;
    }
    pInformationMessage(QStringLiteral("Restore of company database successful"));
}

// A failed backup is told and the function still returns normally, so the caller's closing goes
// on.
void pAutomaticBackupAtClose() {
    if (!fAutomaticBackupEnabled())
        return;
    try {
        fMakeAutomaticBackup(fToday());
    } catch (const EPainterError& error) {
        pInformationMessage(
            QStringLiteral("Today's automatic backup of the company database could not be made "
                           "(%1). Make a backup with Backup Company Data before you go on.")
                .arg(error.message()));
    }
}
