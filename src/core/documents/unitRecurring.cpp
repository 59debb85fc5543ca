/*
 * Finds the saved invoices marked recurring and keeps the single tblRecurring row that records
 * when they were last printed. pPrintRecurringInvoices reads the list once, then loads each
 * invoice into the shared current-document variables in turn. Each is renumbered, unmarked,
 * previewed and saved as a new invoice. Only after the whole loop does today become the last
 * printing date.
 */
#include "unitRecurring.h"

#include "unitClock.h"
#include "unitInvoice.h"
#include "unitModPrintData.h"
#include "unitPayments.h"
#include "unitRecords.h"
#include "unitSQLite.h"
#include "unitVariables.h"

namespace {
// Shared by the list and the count so the two always agree. It keeps rows whose flag is not '0'
// and whose kind name starts with "invoice" in any letter case.
const QString kRecurringInvoices =
    QStringLiteral("FROM tblInvHeader WHERE strRecurring <> '0' AND UPPER(strInvName) LIKE 'INVOICE%'");
} // namespace

QList<int> fRecurringInvoiceNumbers() {
    QList<int> numbers;
    TDatabase db = OpenCompanyDatabase();
    TStatement q =
        Prepare(db, QStringLiteral("SELECT intInvNumber ") + kRecurringInvoices + QLatin1Char(';'));
    while (q.step())
        numbers << q.integer(0);
    return numbers;
}

int fRecurringInvoiceCount() {
    TDatabase db = OpenCompanyDatabase();
    TStatement q = Prepare(db, QStringLiteral("SELECT COUNT(*) ") + kRecurringInvoices + QLatin1Char(';'));
    q.step();
    return q.integer(0);
}

QString fRecurringLastPrinted() {
    TDatabase db = OpenCompanyDatabase();
    TStatement q =
        Prepare(db, QStringLiteral("SELECT strLastPrintedDate FROM tblRecurring WHERE intRecurringID = 1;"));
    q.step();
    return q.text(0);
}

void pSaveRecurringLastPrinted() {
    TDatabase db = OpenCompanyDatabase();
    // With no row 1 the UPDATE changes nothing and stores no date.
    Execute(db, QStringLiteral("UPDATE tblRecurring SET strLastPrintedDate = ? WHERE intRecurringID = 1;"),
            {fToday()});
}

QList<int> pPrintRecurringInvoices() {
    const QList<int> numbers = fRecurringInvoiceNumbers();
    QList<int> copies;
    // Returning here also skips pSaveRecurringLastPrinted, so the stored date stays as it was when
    // nothing is recurring.
    if (numbers.isEmpty())
        return copies;
    for (int number : numbers) {
        gCurrentWindowKind = wkDocument;
        pLoadSavedDocument(number);
        // The copy is a new invoice: it posts as one, and takes back nothing of its source.
        gInvHeader.intInvNumber = fGetInvoiceNumber();
        gNewDocument = true;
        // Unmarked, the copy is not itself billed again on a later run.
        gInvHeader.strRecurring = false;
        // Empty saved data gives the save nothing of the source to take back from the ledger.
        gSavedData = TrecSavedData();
        // Everything of the source is kept; its payments are repeated, not received again.
        gPayments = fCopiesOf(gPayments);
        pPrintPreview();
        pSaveInvoice();
        copies << gInvHeader.intInvNumber;
    }
    // This runs once, after every copy has been saved.
    pSaveRecurringLastPrinted();
    return copies;
}
