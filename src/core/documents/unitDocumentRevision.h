#pragma once
// Several desks (or windows) may have one saved document open at once. Each saved document keeps a
// revision that every change of it advances, inside the change's own transaction: a save, a conversion,
// a payment, Paid in Full, the recurring mark, a delete. A save of a document opened at an earlier
// revision, or of one deleted since, is refused, and what the other desk stored is kept.

#include "unitErrors.h"

#include <QString>

class TDatabase;

// A save refused because the document changed or went elsewhere after it was opened; the message says
// what happened and what to do. Nothing was written.
class EDocumentChangedElsewhere : public EPainterError {
public:
    using EPainterError::EPainterError;
};

// The saved document as the editor opened it (or last saved it): its number, the kind it had then and its
// revision then. A save of that number is checked against it.
struct TrecOpenedDocument {
    int number = 0;
    QString kind;
    qint64 revision = 0;
};
const TrecOpenedDocument& fOpenedDocument();
void pSetOpenedDocument(const TrecOpenedDocument& opened);

// The revision of the document as stored now; 0 for one not changed since revisions were kept.
qint64 fStoredRevision(TDatabase& db, int invNumber);

// Inside a save's transaction, before anything is written: refuses (EDocumentChangedElsewhere, naming
// the document as `document`, e.g. "Estimate 1001") when the document is no longer stored or is no
// longer at the revision it was opened at; otherwise advances it and returns the new revision.
qint64 fAdvanceOpenedRevision(TDatabase& db, int invNumber, qint64 openedRevision, const QString& document);

// Inside the transaction of a change of the document this program has open (gInvHeader's number): the
// check above against the opened revision, or, for a document put together in memory rather than
// opened, only that it is still stored; `kind` names it when it was not opened. The caller keeps the
// returned revision as the opened one (pSetOpenedDocument) once the transaction has committed.
qint64 fAdvanceCurrentDocument(TDatabase& db, int invNumber, const QString& kind);

// Inside the transaction of any other change of the document: advances its revision; returns it.
qint64 fAdvanceRevision(TDatabase& db, int invNumber);
