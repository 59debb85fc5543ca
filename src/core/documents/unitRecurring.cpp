#include "unitRecurring.h"

#include "unitSQLite.h"

int fRecurringInvoiceCount() {
    TDatabase db = OpenCompanyDatabase();
    TStatement q = Prepare(db, QStringLiteral("SELECT COUNT(*) FROM tblInvHeader WHERE strRecurring <> 0 AND "
                                              "UPPER(strInvName) LIKE 'INVOICE%';"));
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
