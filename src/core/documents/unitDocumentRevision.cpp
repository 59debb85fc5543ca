/*
 * Keeps a revision counter per document in tblDocRevision and one process-wide record of the
 * document the editor has open, and uses the two to refuse a change that would overwrite a newer
 * stored one. fAdvanceCurrentDocument takes the opened revision from that record, or the stored
 * revision when another number is being changed, and passes it to fAdvanceOpenedRevision. That
 * function checks that the header row still exists and that the revision still matches before
 * fAdvanceRevision raises it by one.
 */
#include "unitDocumentRevision.h"

#include "unitSQLite.h"

namespace {
TrecOpenedDocument gOpened;
} // namespace

const TrecOpenedDocument& fOpenedDocument() {
    return gOpened;
}

void pSetOpenedDocument(const TrecOpenedDocument& opened) {
    gOpened = opened;
}

qint64 fStoredRevision(TDatabase& db, int invNumber) {
    TStatement q = Prepare(
        db, QStringLiteral("SELECT intRevision FROM tblDocRevision WHERE intInvNumber = ?;"), {invNumber});
    // A document with no tblDocRevision row reads as revision 0, so an opened revision of 0
    // matches it and its first advance stores 1.
    return q.step() ? q.integer64(0) : 0;
}

qint64 fAdvanceRevision(TDatabase& db, int invNumber) {
    Execute(db,
            QStringLiteral(
                "INSERT INTO tblDocRevision(intInvNumber,intRevision)VALUES(?,1) ON CONFLICT(intInvNumber) "
                "DO UPDATE SET intRevision = tblDocRevision.intRevision + 1;"),
            {invNumber});
    // The new value is read back because the upsert either inserted 1 or added 1 to a stored value
    // this function has not read.
    return fStoredRevision(db, invNumber);
}

qint64 fAdvanceOpenedRevision(TDatabase& db, int invNumber, qint64 openedRevision, const QString& document) {
    bool stored = false;
    {
        // Scoped so this statement ends before the revision read and upsert that follow.
        TStatement q =
            Prepare(db, QStringLiteral("SELECT 1 FROM tblInvHeader WHERE intInvNumber = ?;"), {invNumber});
        stored = q.step();
    }
    if (!stored)
        throw EDocumentChangedElsewhere(
            QStringLiteral("%1 was deleted at another desk or in another window after you opened it, so your "
                           "changes were not saved. It is no longer among the saved documents; to keep this "
                           "work, start a new document and enter it there.")
                .arg(document));
    if (fStoredRevision(db, invNumber) != openedRevision)
        throw EDocumentChangedElsewhere(
            QStringLiteral("%1 was changed at another desk or in another window after you opened it, so your "
                           "changes were not saved and the other changes were kept. Close it without saving, "
                           "open it again to see what was changed, and make your changes once more.")
                .arg(document));
    return fAdvanceRevision(db, invNumber);
}

qint64 fAdvanceCurrentDocument(TDatabase& db, int invNumber, const QString& kind) {
    // For the opened number, its remembered kind names it, and the caller's kind is used only when
    // that is empty; for example, number 1001 opened as "Estimate" gives "Estimate 1001".
    const bool opened = gOpened.number == invNumber;
    const QString document = (opened && !gOpened.kind.isEmpty() ? gOpened.kind : kind) + QLatin1Char(' ') +
                             QString::number(invNumber);
    // A number other than the opened one is checked against its own stored revision, which always
    // matches, so only the existence check can refuse it.
    return fAdvanceOpenedRevision(db, invNumber, opened ? gOpened.revision : fStoredRevision(db, invNumber),
                                  document);
}
