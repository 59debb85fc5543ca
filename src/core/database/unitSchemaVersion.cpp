#include "unitSchemaVersion.h"

#include "unitAppInfo.h"
#include "unitBuildData.h"
#include "unitDocumentMail.h"
#include "unitInvoice.h"
#include "unitJobCosting.h"
#include "unitJobHours.h"
#include "unitNotices.h"
#include "unitSQLite.h"
#include "unitShowfrmSaving.h"

#include <algorithm>
#include <optional>

namespace {
// Files written before versions were kept compact with a full VACUUM after every delete; incremental
// auto-vacuum gives the space of deleted rows back at the cost of those rows alone. Switching the
// mode of a file that has tables needs one full VACUUM, and that needs free disk space about the size
// of the file. Without it (a nearly full disk) the file works as it is: the switch waits for the next
// full compaction, the one when the program closes, and the start goes on with a notice.
void incrementalAutoVacuum(TDatabase& db) {
    try {
        Vacuum(db);
    } catch (const EDatabaseError& error) {
        pShowNotice(QStringLiteral("The database %1 could not be compacted while it was brought up to date "
                                   "(%2); compacting needs free disk space about the size of the file. "
                                   "Nothing was lost and the program works as before; the file will be "
                                   "compacted at a later close of the program, once the disk has enough "
                                   "free space.")
                        .arg(fCompanyLocation(), error.message()));
    }
}

// Two documents under one number mix their sheets on every load and save. Where a file already has
// such doubles, nothing is changed: they are reported, and the index waits until they are gone.
void uniqueDocumentNumbers(TDatabase& db) {
    QStringList doubles;
    {
        TStatement q =
            Prepare(db, QStringLiteral("SELECT intInvNumber FROM tblInvHeader GROUP BY intInvNumber "
                                       "HAVING COUNT(*) > 1 ORDER BY intInvNumber"));
        while (q.step())
            doubles << q.text(0);
    }
    if (!doubles.isEmpty())
        throw EUpgradeDeferred(
            QStringLiteral(
                "More than one document is stored under the number %1 in %2. The documents were left as "
                "they are, and the program works as before, but document numbers are not yet guarded against "
                "doubles. Restore a backup made before the doubles came in, or keep this file and "
                "this notice will come at every start.")
                .arg(doubles.join(QStringLiteral(", ")), fCompanyLocation()));
    Execute(db, QStringLiteral("DROP INDEX IF EXISTS idxInvHeaderNumber"));
    Execute(db, QStringLiteral("CREATE UNIQUE INDEX idxInvHeaderNumber ON tblInvHeader (intInvNumber)"));
}

// The quantities behind the paint order, at their defaults.
void paintOrderSettings(TDatabase& db) {
    for (const TrecBuildStatement& statement : fPaintOrderSettingsStatements())
        Execute(db, statement.sql, statement.values);
}

// The ledger records what it posts and documents keep their payments one by one. Older files are
// carried forward with every sum and amount as it stood. Both parts add only what is missing, so the
// step is made (and harmless) while an earlier step waits.
void paymentsAndPostings(TDatabase& db) {
    for (const TrecBuildStatement& statement : fMoneyTablesStatements())
        Execute(db, statement.sql, statement.values);
    pCarryMoneyForward(db);
}

// Estimates keep their answers (sent, accepted, declined, follow-up); the home view's indexes. Adds
// only what is missing and changes no row.
void estimateAnswers(TDatabase& db) {
    for (const TrecBuildStatement& statement : fEstimateAnswerStatements())
        Execute(db, statement.sql, statement.values);
}

// The subject and text of documents sent by e-mail, at their defaults, and the customers' addresses.
void mailTemplates(TDatabase& db) {
    for (const TrecBuildStatement& statement : fMailTablesStatements())
        Execute(db, statement.sql, statement.values);
}

// Production rates and the crew at their defaults.
void jobHours(TDatabase& db) {
    for (const TrecBuildStatement& statement : fJobHoursStatements())
        Execute(db, statement.sql, statement.values);
}

// The colour schedule of the work sheets: a new table, nothing else changes.
void colourSchedule(TDatabase& db) {
    for (const TrecBuildStatement& statement : fColourScheduleStatements())
        Execute(db, statement.sql, statement.values);
}

// The hours and materials recorded against a job: new tables, nothing else changes.
void jobCosting(TDatabase& db) {
    for (const TrecBuildStatement& statement : fJobCostingStatements())
        Execute(db, statement.sql, statement.values);
}

// Change orders belong to their job: the link to the original document and the approval.
void changeOrderLinks(TDatabase& db) {
    for (const TrecBuildStatement& statement : fChangeOrderStatements())
        Execute(db, statement.sql, statement.values);
}

// Each saved document keeps a revision, so that a save from a copy opened before another change is
// refused: a new table, nothing else changes.
void documentRevisions(TDatabase& db) {
    for (const TrecBuildStatement& statement : fDocumentRevisionStatements())
        Execute(db, statement.sql, statement.values);
}

const QList<TrecUpgradeStep> kSteps = {
    {2, QStringLiteral("incremental auto-vacuum"), false, &incrementalAutoVacuum},
    {3, QStringLiteral("one document per number"), true, &uniqueDocumentNumbers},
    {4,
     QStringLiteral("paint order settings"),
     true,
     &paintOrderSettings,
     {QStringLiteral("tblPaintOrderSettings")},
     true},
    {5,
     QStringLiteral("ledger postings and payments"),
     true,
     &paymentsAndPostings,
     {QStringLiteral("tblLedgerPosting"), QStringLiteral("tblPayment"), QStringLiteral("tblPaymentSettings")},
     true},
    {6,
     QStringLiteral("estimate answers"),
     true,
     &estimateAnswers,
     {QStringLiteral("tblEstimateAnswer")},
     true},
    {7,
     QStringLiteral("e-mail templates and addresses"),
     true,
     &mailTemplates,
     {QStringLiteral("tblMailSettings"), QStringLiteral("tblCustomerEmail")},
     true},
    {8,
     QStringLiteral("production rates and crew"),
     true,
     &jobHours,
     {QStringLiteral("tblProductionRate"), QStringLiteral("tblCrewSettings")},
     true},
    {9,
     QStringLiteral("colour schedule"),
     true,
     &colourSchedule,
     {QStringLiteral("tblColourSchedule")},
     true},
    {10,
     QStringLiteral("job costing"),
     true,
     &jobCosting,
     {QStringLiteral("tblJobHours"), QStringLiteral("tblJobMaterial")},
     true},
    {11,
     QStringLiteral("change orders of a job"),
     true,
     &changeOrderLinks,
     {QStringLiteral("tblChangeOrder")},
     true},
    {12,
     QStringLiteral("document revisions"),
     true,
     &documentRevisions,
     {QStringLiteral("tblDocRevision")},
     true},
};
} // namespace

int fSchemaVersion() {
    return kSteps.isEmpty() ? 1 : kSteps.last().toVersion;
}

const QList<TrecUpgradeStep>& fUpgradeSteps() {
    return kSteps;
}

int fDatabaseVersion(TDatabase& db) {
    return std::max(1, fStoredSchemaVersion(db));
}

void pSetDatabaseVersion(TDatabase& db, int version) {
    pStoreSchemaVersion(db, version);
}

void pUpgradeDatabase() {
    TDatabase db = OpenCompanyDatabase();
    {
        // Only a database of this program is carried forward; any other file is left as it is for
        // the start-up to report.
        if (fTableColumns(db, QStringLiteral("tblCompanyInvData")).isEmpty())
            return;
    }
    const int version = fDatabaseVersion(db);
    if (version > fSchemaVersion())
        throw EDatabaseError(
            QStringLiteral("The database %1 was written by a newer version of %2 (database version %3; this "
                           "program reads up to version %4). It was left unchanged. Use the newer program, "
                           "or restore a backup made with this one.")
                .arg(fCompanyLocation(), fProductTitle())
                .arg(version)
                .arg(fSchemaVersion()));
    std::optional<TSavingForm> progress;
    std::optional<EUpgradeDeferred> deferred;
    for (const TrecUpgradeStep& step : kSteps) {
        if (step.toVersion <= version || (deferred && !step.additive))
            continue;
        if (!progress)
            progress.emplace(QStringLiteral("Updating DataBase..."));
        try {
            if (step.inTransaction) {
                TTransaction transaction(db);
                step.apply(db);
                if (!deferred)
                    pSetDatabaseVersion(db, step.toVersion);
                transaction.commit();
            } else {
                step.apply(db);
                if (!deferred)
                    pSetDatabaseVersion(db, step.toVersion);
            }
        } catch (const EUpgradeDeferred& waiting) {
            if (!deferred)
                deferred.emplace(waiting);
        }
    }
    if (deferred) {
        progress.reset();
        pShowNotice(deferred->message());
    }
}
