/*
 * Loads or saves the title and text of either the contract or the warranty, as the contract flag
 * picks, in row 1 of tblContractWarranty; each call opens the company database itself.
 */
#include "unitContractWarranty.h"

#include "unitSQLite.h"

TrecWriterText fLoadWriterText(bool contract) {
    TDatabase db = OpenCompanyDatabase();
    TStatement q =
        Prepare(db, QStringLiteral("SELECT intContractWarrantyID, strContractName, strWarrantyName, "
                                   "strContract, strWarranty FROM tblContractWarranty WHERE "
                                   "intContractWarrantyID = 1;"));
    q.step();
    // Columns 1 and 3 hold the contract's title and text, and columns 2 and 4 hold the warranty's.
    return contract ? TrecWriterText{q.text(1), q.text(3)} : TrecWriterText{q.text(2), q.text(4)};
}

void pSaveWriterText(bool contract, const TrecWriterText& writerText) {
    TDatabase db = OpenCompanyDatabase();
    // Only the chosen pair of columns changes, so saving the warranty leaves the contract's title
    // and text as they were.
    Execute(db,
            contract
                ? QStringLiteral("UPDATE tblContractWarranty SET strContractName = ?,strContract = ? WHERE "
                                 "intContractWarrantyID = 1;")
                : QStringLiteral("UPDATE tblContractWarranty SET strWarrantyName = ?,strWarranty = ? WHERE "
                                 "intContractWarrantyID = 1;"),
            {writerText.title, writerText.text});
}
