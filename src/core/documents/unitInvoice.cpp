#include "unitInvoice.h"

#include "unitAppInfo.h"
#include "unitChangeOrders.h"
#include "unitColourSchedule.h"
#include "unitCompanyData.h"
#include "unitDataEncoding.h"
#include "unitDocumentRevision.h"
#include "unitHomeView.h"
#include "unitJobCosting.h"
#include "unitLedger.h"
#include "unitNotices.h"
#include "unitPainterData.h"
#include "unitPayments.h"
#include "unitRecords.h"
#include "unitSQLite.h"
#include "unitShowfrmSaving.h"
#include "unitStoredDocument.h"
#include "unitTaxAndTotals.h"
#include "unitVariables.h"

#include <vector>

QStringList gInvoiceTypeNames;
int gMaxWorkSheets = 0;

namespace {
// The forward chain a document moves along; credits and past-due notices stand outside it.
const QStringList& forwardChain() {
    static const QStringList chain{kEstimate, kWorkOrder, kChangeOrder, kInvoice};
    return chain;
}
} // namespace

void pInitInvoiceTypes() {
    gInvoiceTypeNames = fInvoiceTypeNamesOf(fEdition());
    switch (fEdition()) {
    case TEdition::Basic:
        gMaxWorkSheets = 5;
        break;
    case TEdition::Pro:
        gMaxWorkSheets = 70;
        break;
    case TEdition::Standard:
        gMaxWorkSheets = 25;
        break;
    }
    // The price tables are fixed arrays of items 1 to 27 and need no sizing.
    gDocumentEditorOpen = false;
    gChangesMade = false;
    gCmpnyInvData.gFootNotes[0].clear();
}

// ---------------------------------------------------------------------------------------------
// Numbering

namespace {
int getInvoiceNumber(TDatabase& db) {
    TStatement q =
        Prepare(db, QStringLiteral("SELECT intInvNumber FROM tblCompanyInvData WHERE intCompInvDataID = 1;"));
    q.step();
    return q.integer(0);
}

void incrementInvoiceNumber(TDatabase& db) {
    const int counter = getInvoiceNumber(db);
    Execute(db, QStringLiteral("UPDATE tblCompanyInvData SET intInvNumber = ? WHERE intCompInvDataID = 1;"),
            {counter + 1});
}
} // namespace

int fGetInvoiceNumber() {
    TDatabase db = OpenCompanyDatabase();
    return getInvoiceNumber(db);
}

void pIncrementInvoiceNumber() {
    TDatabase db = OpenCompanyDatabase();
    incrementInvoiceNumber(db);
}

// ---------------------------------------------------------------------------------------------
// Titles and kind choices

QString fInvoiceTitle() {
    if (!fOffers(TFeature::DocumentTitle))
        return QString();
    const QString& kind = gInvHeader.strInvName;
    const int days = gCmpnyInvData.gEstimateValidDays;
    auto validUntil = [days] { return fDateToDb(fDbToDate(gInvHeader.strInvDate).addDays(days)); };
    const QString& reference = gInvHeader.strFromInvNameNumber;
    // A blank form's date is still to be written in, so it is valid until nothing yet.
    const bool dated = !fIsBlankFormDate(gInvHeader.strInvDate);
    if (fSameKind(kind, kEstimate) && days > 0 && dated)
        return QStringLiteral("Estimate Valid Until ") + validUntil();
    if (fSameKind(kind, kChangeOrder) && days > 0 && dated)
        return QStringLiteral("Change Order Valid Until ") + validUntil();
    if (fSameKind(kind, kCredit) && !reference.isEmpty())
        return QStringLiteral("Credit for ") + reference;
    if (fSameKind(kind, kPastDue) && !reference.isEmpty())
        return QStringLiteral("Past Due Notice for ") + reference;
    return QString();
}

TrecInvNameChoices fInvNameChoices(bool newDocument, const QString& kind) {
    const QString known = fKnownKindName(kind);
    // A new document, or one whose kind is none of ours, may become any kind of the edition.
    if (newDocument || known.isEmpty())
        return {gInvoiceTypeNames, true};
    const int chainIndex = int(forwardChain().indexOf(known));
    if (chainIndex < 0 || known == kInvoice)
        return {QStringList{known}, false};
    TrecInvNameChoices choices{QStringList{known}, true};
    for (int i = chainIndex + 1; i < forwardChain().size(); ++i)
        if (gInvoiceTypeNames.contains(forwardChain().at(i), Qt::CaseInsensitive))
            choices.names << forwardChain().at(i);
    return choices;
}

TrecInvNameChoices fLoadInvNames() {
    return fInvNameChoices(gNewDocument, gInvHeader.strInvName);
}

// ---------------------------------------------------------------------------------------------
// Storage

namespace {
const QString kHeaderColumns = QStringLiteral(
    "strInvName,intInvNumber,strInvDate,strFromInvNameNumber,strRecurring,strPaidInFull,intInvFootNotes,"
    "strCustCmpnyName,strCustFullName,strCustAddress,strCustCtyStZp,strCustMainPhone,strCustExtraPhone1,"
    "strCustExtraPhone2,strCustTaxExemptNum,strCustPONumber,strCustPymntTerms,strCustNotes,"
    "intCustDiscountPercent,strCustTaxExempt,strUseTax1,strUseTax2,strUseTax3,dbTaxRate1,dbTaxRate2,"
    "dbTaxRate3,strInvNotes,dbPaidAmount,dbDepositAmount,strInvTotal");

const QString kLineColumns = QStringLiteral(
    "strWorkSheetName,intIntExt,intAreaWorkOn,intPaintsCoats,intTrimCoats,intAreaLength,intAreaWidth,"
    "intAreaHeight,intAreaMultiplier,intPrime,intWash,intSand,intCaulk,intMask,intNumOfDoors,"
    "intNumOfDoorFrmTrm,intNumOfWindowFrmTrm,intNumOfClosets,intHngWallpaper,intRmvWallpaper,intHngBoarder,"
    "intRmvBorder,strExtraChargesName,strExtraChargesLabor,strExtraChargesMaterial,strAraNotes");

// Rows with an item number outside 1 to 27 are ignored; items without a row keep their price.
void loadPricesInto(TDatabase& db, bool newDocument, int number, TPriceTable& labor, TPriceTable& material) {
    TStatement q =
        newDocument
            ? Prepare(db, QStringLiteral("SELECT intPrcItemNumID, dbLbrPrc, dbMatPrc FROM tblPrices;"))
            : Prepare(db,
                      QStringLiteral("SELECT intPrcItemNumID, dbLbrPrc, dbMatPrc FROM tblSavedPrices "
                                     "WHERE intPrcItemInvNum = ?;"),
                      {number});
    while (q.step()) {
        const int item = q.integer(0);
        if (item < 1 || item > kPriceItemCount)
            continue;
        labor[std::size_t(item)] = q.real(1);
        material[std::size_t(item)] = q.real(2);
    }
}

TrecInvHeader readHeader(TDatabase& db, int number, QString& notes) {
    TStatement q =
        Prepare(db, QStringLiteral("SELECT %1 FROM tblInvHeader WHERE intInvNumber = ?;").arg(kHeaderColumns),
                {number});
    if (!q.step())
        throw EConvertError(QStringLiteral("Document %1 is not in the database").arg(number));
    TrecInvHeader h;
    h.strInvName = q.text(0);
    h.intInvNumber = number;
    h.strInvDate = q.text(2);
    h.strFromInvNameNumber = q.text(3);
    h.strRecurring = fDbToBool(q.text(4));
    h.strPaidInFull = fDbToBool(q.text(5));
    h.intInvFootNotes = q.integer(6);
    h.strCustCmpnyName = q.text(7);
    h.strCustFullName = q.text(8);
    h.strCustAddress = q.text(9);
    h.strCustCtyStZp = q.text(10);
    h.strCustMainPhone = q.text(11);
    h.strCustExtraPhone1 = q.text(12);
    h.strCustExtraPhone2 = q.text(13);
    h.strCustTaxExemptNum = q.text(14);
    h.strCustPONumber = q.text(15);
    h.strCustPymntTerms = q.text(16);
    h.strCustNotes = q.text(17);
    h.intCustDiscountPercent = q.integer(18);
    h.strCustTaxExempt = fDbToBool(q.text(19));
    h.strUseTax1 = fDbToBool(q.text(20));
    h.strUseTax2 = fDbToBool(q.text(21));
    h.strUseTax3 = fDbToBool(q.text(22));
    h.dbTaxRate1 = q.real(23);
    h.dbTaxRate2 = q.real(24);
    h.dbTaxRate3 = q.real(25);
    notes = q.text(26);
    h.dbPaidAmount = q.real(27);
    h.dbDepositAmount = q.real(28);
    h.strInvTotal = q.text(29);
    return h;
}

QList<TrecWorkSheet> readLines(TDatabase& db, int number) {
    QList<TrecWorkSheet> sheets;
    TStatement q =
        Prepare(db,
                QStringLiteral("SELECT %1 FROM tblInvData WHERE intInvNumber = ? ORDER BY intInvDataID;")
                    .arg(kLineColumns),
                {number});
    while (q.step()) {
        TrecWorkSheet sheet;
        sheet.strWorkSheetName = q.text(0);
        for (int position = 0; position <= wsExtraChargesMaterial; ++position)
            sheet[position] = q.text(position + 1);
        sheet[wsAraNotes] = q.text(25);
        sheets << sheet;
    }
    return sheets;
}

std::vector<TDbValue> headerValues(const TrecInvHeader& h, const QString& notes) {
    return {h.strInvName,
            h.intInvNumber,
            h.strInvDate,
            h.strFromInvNameNumber,
            h.strRecurring,
            h.strPaidInFull,
            h.intInvFootNotes,
            h.strCustCmpnyName,
            h.strCustFullName,
            h.strCustAddress,
            h.strCustCtyStZp,
            h.strCustMainPhone,
            h.strCustExtraPhone1,
            h.strCustExtraPhone2,
            h.strCustTaxExemptNum,
            h.strCustPONumber,
            h.strCustPymntTerms,
            h.strCustNotes,
            h.intCustDiscountPercent,
            h.strCustTaxExempt,
            h.strUseTax1,
            h.strUseTax2,
            h.strUseTax3,
            h.dbTaxRate1,
            h.dbTaxRate2,
            h.dbTaxRate3,
            notes,
            h.dbPaidAmount,
            h.dbDepositAmount,
            h.strInvTotal};
}

// Lines are checked before anything is written, so a value that cannot be stored stops the save
// with nothing changed.
void checkLines(const QList<TrecWorkSheet>& sheets) {
    for (const TrecWorkSheet& sheet : sheets) {
        for (int position = 0; position <= kLastIntegerPosition; ++position)
            sheet.fInteger(position);
        pCheckWorkSheetRanges(sheet);
        fExtraChargeValue(sheet[wsExtraChargesLabor]);
        fExtraChargeValue(sheet[wsExtraChargesMaterial]);
    }
}

// The keys of a document's rows, in order, so that a re-save can store its rows under the same keys:
// they go back into the pages they left, and the file does not fill with half-empty pages.
QList<qint64> rowKeys(TDatabase& db, const QString& sql, int number) {
    QList<qint64> keys;
    TStatement q = Prepare(db, sql, {number});
    while (q.step())
        keys << q.integer64(0);
    return keys;
}

TDbValue reusedKey(const QList<qint64>& keys, qsizetype index) {
    return index < keys.size() ? TDbValue(keys.at(index)) : TDbValue::null();
}

void insertLines(TDatabase& db, int number, const QList<TrecWorkSheet>& sheets,
                 const QList<qint64>& keys = {}) {
    QString placeholders = QStringLiteral("?,?");
    for (int i = 1; i < 27; ++i)
        placeholders += QStringLiteral(",?");
    TStatement insert(db, QStringLiteral("INSERT INTO tblInvData(intInvDataID,intInvNumber,%1)VALUES(%2);")
                              .arg(kLineColumns, placeholders));
    for (qsizetype s = 0; s < sheets.size(); ++s) {
        const TrecWorkSheet& sheet = sheets.at(s);
        insert.reset();
        int index = 1;
        insert.bind(index++, reusedKey(keys, s));
        insert.bind(index++, number);
        insert.bind(index++, sheet.strWorkSheetName);
        for (int position = 0; position <= kLastIntegerPosition; ++position)
            insert.bind(index++, sheet.fInteger(position));
        for (int position : {int(wsExtraChargesName), int(wsExtraChargesLabor), int(wsExtraChargesMaterial),
                             int(wsAraNotes)})
            insert.bind(index++, sheet[position]);
        insert.step();
    }
}

void insertSavedPrices(TDatabase& db, int number, const QList<qint64>& keys = {}) {
    TStatement insert(
        db, QStringLiteral("INSERT INTO tblSavedPrices(rowid,intPrcItemNumID,intPrcItemInvNum,dbLbrPrc,"
                           "dbMatPrc)VALUES(?,?,?,?,?);"));
    for (int item = 1; item <= kPriceItemCount; ++item) {
        insert.reset();
        insert.bindAll({reusedKey(keys, item - 1), item, number, gLaborPrices[std::size_t(item)],
                        gMaterialPrices[std::size_t(item)]});
        insert.step();
    }
}

// Deletes and tells whether any row went, so the file is compacted only when it can shrink.
bool deleteRows(TDatabase& db, const QString& sql, int number) {
    Execute(db, sql, {number});
    return ChangedRows(db) > 0;
}

const QString kDeleteHeader = QStringLiteral("DELETE FROM tblInvHeader WHERE intInvNumber = ?;");
const QString kDeleteLines = QStringLiteral("DELETE FROM tblInvData WHERE intInvNumber = ?;");
const QString kDeleteSavedPrices = QStringLiteral("DELETE FROM tblSavedPrices WHERE intPrcItemInvNum = ?;");

// Gives the pages of deleted rows back. The rows' own change is committed already; a compaction
// that fails (a full disk) loses nothing and is only told.
void compactAfterCommit(TDatabase& db, const QString& whatWasStored) {
    try {
        IncrementalVacuum(db);
    } catch (const EPainterError& error) {
        pShowNotice(QStringLiteral("%1 The database file could not be made smaller afterwards (%2); it "
                                   "will be at the next start or when the program closes.")
                        .arg(whatWasStored, error.message()));
    }
}

void deleteAndCompact(const QString& sql, int number) {
    if (number <= 0)
        return;
    TDatabase db = OpenCompanyDatabase();
    if (deleteRows(db, sql, number))
        compactAfterCommit(db, QStringLiteral("The rows were deleted."));
}

// Closes the progress window however the save ends.
class TSavingFormGuard {
public:
    explicit TSavingFormGuard(bool show, const QString& caption) : mShown(show) {
        if (mShown)
            pShowSavingForm(caption);
    }
    ~TSavingFormGuard() {
        if (mShown)
            pCloseSavingForm();
    }
    TSavingFormGuard(const TSavingFormGuard&) = delete;
    TSavingFormGuard& operator=(const TSavingFormGuard&) = delete;

private:
    bool mShown;
};
} // namespace

TrecStoredDocument fReadStoredDocument(TDatabase& db, int invNumber) {
    TrecStoredDocument document;
    QString notes;
    document.header = readHeader(db, invNumber, notes);
    document.sheets = readLines(db, invNumber);
    loadPricesInto(db, false, invNumber, document.laborPrices, document.materialPrices);
    document.colours = fReadColours(db, invNumber);
    return document;
}

QList<TrecWorkSheet> fReadStoredSheets(TDatabase& db, int invNumber) {
    return readLines(db, invNumber);
}

void pLoadPrices() {
    TDatabase db = OpenCompanyDatabase();
    loadPricesInto(db, gNewDocument, gInvHeader.intInvNumber, gLaborPrices, gMaterialPrices);
}

void pLoadInvoice() {
    TPriceTable laborPrices = gLaborPrices;
    TPriceTable materialPrices = gMaterialPrices;

    if (gNewDocument) {
        int number = 0;
        {
            TDatabase db = OpenCompanyDatabase();
            loadPricesInto(db, true, 0, laborPrices, materialPrices);
            number = getInvoiceNumber(db);
        }
        gLaborPrices = laborPrices;
        gMaterialPrices = materialPrices;
        gInvHeader = TrecInvHeader();
        gInvHeader.intInvNumber = number;
        gInvHeader.dbTaxRate1 = gCmpnyInvData.gTaxRates[1];
        gInvHeader.dbTaxRate2 = gCmpnyInvData.gTaxRates[2];
        gInvHeader.dbTaxRate3 = gCmpnyInvData.gTaxRates[3];
        gBlankInvoiceMode = false;
        txtInvoiceNotes.clear();
        lstvwInvoiceData.clear();
        gSheetColours.clear();
        gPrintColourSchedule = false;
        gChangeOrderLink = TrecChangeOrderLink();
        gPayments.clear();
        // A document without sheets has no figures; nothing of the previous one may show through.
        gPrintData = TrecPrintData();
        gLaborTotals = TTotals{};
        gMaterialTotals = TTotals{};
        gSavedData = TrecSavedData();
        return;
    }

    // Everything is read and computed aside, so a failing load leaves the current document whole.
    const int number = gInvHeader.intInvNumber;
    QString notes;
    TrecInvHeader header;
    QList<TrecWorkSheet> sheets;
    QList<TrecPayment> payments;
    QList<TSheetColours> colours;
    TrecChangeOrderLink link;
    qint64 revision = 0;
    {
        TDatabase db = OpenCompanyDatabase();
        // The revision is read first: a change committed while the rest is read makes the next save
        // refused rather than taken for current.
        revision = fStoredRevision(db, number);
        loadPricesInto(db, false, number, laborPrices, materialPrices);
        header = readHeader(db, number, notes);
        sheets = readLines(db, number);
        payments = fReadPayments(db, number);
        colours = fReadColours(db, number);
        link = fReadChangeOrderLink(db, number);
    }
    // The amount paid is what the payments add up to.
    if (!payments.isEmpty())
        header.dbPaidAmount = fPaymentsTotal(payments);
    TrecDocumentFigures figures =
        fPainterFigures(header, sheets, laborPrices, materialPrices, gCmpnyInvData.gTaxOn);

    gLaborPrices = laborPrices;
    gMaterialPrices = materialPrices;
    gInvHeader = header;
    txtInvoiceNotes = notes;
    gPayments = payments;
    gSheetColours = colours;
    gPrintColourSchedule = false;
    gChangeOrderLink = link;
    pApplyFigures(std::move(figures), gInvHeader, lstvwInvoiceData);
    // The document prints its own foot note, whatever was printed before it.
    const int footNote = gInvHeader.intInvFootNotes;
    gPrintData.strFootNotes =
        footNote >= 1 && footNote <= 3 ? gCmpnyInvData.gFootNotes[std::size_t(footNote)] : QString();
    gSavedData = fSnapshotOf(gInvHeader, gLaborTotals, gMaterialTotals);
    pSetOpenedDocument({number, header.strInvName, revision});
}

void pSaveInvoice() {
    int number = gInvHeader.intInvNumber;
    // Everything that can fail on the document's own values fails here, before any row is written.
    pCheckHeaderRanges(gInvHeader);
    checkLines(lstvwInvoiceData);
    {
        QStringList sheetNames;
        for (const TrecWorkSheet& sheet : std::as_const(lstvwInvoiceData))
            sheetNames << sheet.strWorkSheetName;
        pCheckColours(gSheetColours, sheetNames);
    }
    // A blank form keeps its placeholder only while it holds no work: figures without a date could
    // not be posted to the month they belong to.
    if (fIsBlankFormDate(gInvHeader.strInvDate) && !lstvwInvoiceData.isEmpty())
        throw EConvertError(QStringLiteral("%1 %2 needs a date before it can be saved.")
                                .arg(gInvHeader.strInvName)
                                .arg(number));
    QList<TrecPayment> payments = fPaymentsToStore(gInvHeader, gPayments);
    for (TrecPayment& payment : payments) {
        pCheckPayment(payment);
        // A new document never takes over the rows of the document it was made from.
        if (gNewDocument)
            payment.intPaymentID = 0;
    }
    // The amount paid is the payments' sum; the totals follow it before anything is stored.
    if (const double paid = fPaymentsTotal(payments); paid != gInvHeader.dbPaidAmount) {
        gInvHeader.dbPaidAmount = paid;
        pCalculateTotals();
    }
    // What the ledger is told is what the document shows: a date that does not read stops the save here.
    fDocumentPosting(gInvHeader, gLaborTotals, gMaterialTotals);
    TrecInvHeader header = gInvHeader;
    if (fSameKind(header.strInvName, kCredit))
        header.strPaidInFull = false; // a credit is settled by its posting

    TSavingFormGuard savingForm(!gBlankInvoiceMode,
                                QStringLiteral("Saving %1 %2...").arg(header.strInvName).arg(number));
    TDatabase db = OpenCompanyDatabase();
    bool deleted = false;
    QList<qint64> lineKeys;
    QList<TrecPayment> storedPayments;
    qint64 revision = 0;
    {
        TTransaction transaction(db);
        if (gNewDocument) {
            // The number is taken from the counter here, inside the transaction that raises it, never
            // from what was read when the document was begun.
            number = getInvoiceNumber(db);
            header.intInvNumber = number;
            TStatement insert(
                db, QStringLiteral("INSERT INTO tblInvHeader(%1)VALUES(%2);")
                        .arg(kHeaderColumns, QStringLiteral("?,").repeated(29) + QStringLiteral("?")));
            insert.bindAll(headerValues(header, txtInvoiceNotes));
            insert.step();
            Execute(
                db,
                QStringLiteral("UPDATE tblCompanyInvData SET intInvNumber = ? WHERE intCompInvDataID = 1;"),
                {number + 1});
            revision = fAdvanceRevision(db, number);
        } else {
            // Another desk or window may have changed or deleted the document since it was opened:
            // such a save is refused before anything is written. A document put together in memory
            // rather than opened is checked only for being there.
            revision = fAdvanceCurrentDocument(db, number, header.strInvName);
            QString assignments = kHeaderColumns;
            assignments.replace(QLatin1Char(','), QStringLiteral(" = ?,"));
            TStatement update(
                db,
                QStringLiteral("UPDATE tblInvHeader SET %1 = ? WHERE intInvNumber = ?;").arg(assignments));
            std::vector<TDbValue> values = headerValues(header, txtInvoiceNotes);
            values.emplace_back(number);
            update.bindAll(values);
            update.step();
            lineKeys = rowKeys(
                db,
                QStringLiteral(
                    "SELECT intInvDataID FROM tblInvData WHERE intInvNumber = ? ORDER BY intInvDataID;"),
                number);
            deleted = deleteRows(db, kDeleteLines, number) || deleted;
        }

        // The ledger: what this document posted under its kind is taken back, what holds now posted.
        pPostDocument(db, header, gLaborTotals, gMaterialTotals);
        storedPayments = fWritePayments(db, number, payments);
        insertLines(db, number, lstvwInvoiceData, lineKeys);
        deleted = fWriteColours(db, number, gSheetColours, int(lstvwInvoiceData.size())) || deleted;
        // A change order made from its job is stored with its link.
        if (gChangeOrderLink.fLinked() && fSameKind(header.strInvName, kChangeOrder))
            pWriteChangeOrderLink(db, number, gChangeOrderLink);
        // Documents without sheets keep no price copy; loading one later uses the prices at hand.
        if (!lstvwInvoiceData.isEmpty()) {
            const QList<qint64> priceKeys = rowKeys(
                db,
                QStringLiteral("SELECT rowid FROM tblSavedPrices WHERE intPrcItemInvNum = ? ORDER BY rowid;"),
                number);
            deleted = deleteRows(db, kDeleteSavedPrices, number) || deleted;
            insertSavedPrices(db, number, priceKeys);
        }
        transaction.commit();
    }

    gInvHeader.intInvNumber = number;
    gInvHeader.strPaidInFull = header.strPaidInFull;
    pSetOpenedDocument({number, header.strInvName, revision});
    gPayments = fPaymentsInDateOrder(storedPayments);
    gNewDocument = false;
    gSavedData = fSnapshotOf(gInvHeader, gLaborTotals, gMaterialTotals);
    if (deleted)
        compactAfterCommit(db, QStringLiteral("%1 %2 was saved.").arg(header.strInvName).arg(number));
    pDocumentsChanged();
}

void pDeleteInvoice() {
    const int number = gInvHeader.intInvNumber;
    if (number <= 0)
        return;
    // Header, work sheets, colours, recorded costs, saved prices and what the document posted to the sales
    // tax ledger go together or not at all, so the report never counts a document that is gone.
    TDatabase db = OpenCompanyDatabase();
    {
        TTransaction transaction(db);
        // A desk that still has the document open is refused when it saves it back.
        fAdvanceRevision(db, number);
        pTakeBackDocument(db, number);
        pDeletePayments(db, number);
        pDeleteEstimateAnswer(db, number);
        pDeleteColours(db, number);
        pDeleteJobActuals(db, number);
        pDeleteChangeOrderLinks(db, number);
        for (const QString& sql : {kDeleteHeader, kDeleteLines, kDeleteSavedPrices})
            Execute(db, sql, {number});
        transaction.commit();
    }
    compactAfterCommit(db, QStringLiteral("%1 %2 was deleted.").arg(gInvHeader.strInvName).arg(number));
    pDocumentsChanged();
}

void pCarryMoneyForward(TDatabase& db) {
    if (!fLedgerHasPostings(db)) {
        int taxOn = 0;
        {
            TStatement q = Prepare(
                db, QStringLiteral("SELECT intTaxOn FROM tblCompanyInvData WHERE intCompInvDataID = 1;"));
            q.step();
            taxOn = q.integer(0);
        }
        QList<int> numbers;
        {
            TStatement q = Prepare(db, QStringLiteral("SELECT intInvNumber FROM tblInvHeader WHERE "
                                                      "UPPER(strInvName) IN ('INVOICE','CREDIT') ORDER BY "
                                                      "intInvNumber;"));
            while (q.step())
                numbers << q.integer(0);
        }
        QList<TrecTracedPosting> traced;
        for (int number : numbers) {
            // A document that no longer reads cannot be traced; its share stays in its month's opening.
            try {
                TPriceTable laborPrices{};
                TPriceTable materialPrices{};
                loadPricesInto(db, false, number, laborPrices, materialPrices);
                QString notes;
                const TrecInvHeader header = readHeader(db, number, notes);
                const TrecDocumentFigures figures =
                    fPainterFigures(header, readLines(db, number), laborPrices, materialPrices, taxOn);
                if (const auto posting =
                        fDocumentPosting(header, figures.laborTotals, figures.materialTotals))
                    traced << TrecTracedPosting{number, header.strInvName, *posting};
            } catch (const EConvertError&) {
                continue;
            }
        }
        pRecordOlderLedger(db, traced);
    }
    pRecordOlderPaidAmounts(db);
}

void pDeleteInvoiceData() {
    deleteAndCompact(kDeleteLines, gInvHeader.intInvNumber);
}

void pDeleteSavedPrices() {
    deleteAndCompact(kDeleteSavedPrices, gInvHeader.intInvNumber);
}

void pSaveSavedPrices() {
    TDatabase db = OpenCompanyDatabase();
    TTransaction transaction(db);
    insertSavedPrices(db, gInvHeader.intInvNumber);
    transaction.commit();
}

// ---------------------------------------------------------------------------------------------
// Conversions

namespace {
void renameKind(int invNumber, const QString& kind) {
    TDatabase db = OpenCompanyDatabase();
    {
        TTransaction transaction(db);
        Execute(db, QStringLiteral("UPDATE tblInvHeader SET strInvName = ? WHERE intInvNumber = ?;"),
                {kind, invNumber});
        fAdvanceRevision(db, invNumber);
        transaction.commit();
    }
    pDocumentsChanged();
}

QString referenceTo(const TrecInvHeader& header) {
    return header.strInvName + QLatin1Char(' ') + QString::number(header.intInvNumber);
}
} // namespace

void pLoadSavedDocument(int invNumber) {
    gBlankInvoiceMode = false;
    gNewDocument = false;
    gInvHeader.intInvNumber = invNumber;
    pLoadInvoice();
}

void pConvertToWorkOrder(int invNumber) {
    renameKind(invNumber, kWorkOrder);
}

void pConvertToInvoice(int invNumber) {
    bool withChanges = false;
    {
        TDatabase db = OpenCompanyDatabase();
        const TrecChangeOrderLink link = fReadChangeOrderLink(db, invNumber);
        QString kind;
        {
            TStatement q =
                Prepare(db, QStringLiteral("SELECT strInvName FROM tblInvHeader WHERE intInvNumber = ?;"),
                        {invNumber});
            if (q.step())
                kind = q.text(0);
        }
        // The job is invoiced once, from its original: a change order of a job is no invoice of its own.
        if (link.fLinked() && fSameKind(kind, kChangeOrder))
            throw EConvertError(QStringLiteral("Change Order %1 belongs to the job of document %2: convert "
                                               "document %2 to invoice the job with its approved changes.")
                                    .arg(invNumber)
                                    .arg(link.intOriginalNumber));
        withChanges = !fSameKind(kind, kChangeOrder) && fHasApprovedChangeOrders(db, invNumber);
    }
    if (!withChanges) {
        renameKind(invNumber, kInvoice);
        return;
    }
    // The original's rooms with every approved change made; its payments stay with its number.
    pLoadSavedDocument(invNumber);
    TrecJobRooms rooms;
    {
        TDatabase db = OpenCompanyDatabase();
        rooms = fJobInvoiceRooms(db, invNumber);
    }
    lstvwInvoiceData = rooms.sheets;
    gSheetColours = rooms.colours;
    gInvHeader.strInvName = kInvoice;
    pCalculateTotals();
    pSaveInvoice();
}

void pConvertToCredit(int invNumber) {
    pLoadSavedDocument(invNumber);
    gInvHeader.strFromInvNameNumber = referenceTo(gInvHeader);
    gInvHeader.strInvName = kCredit;
    pSaveInvoice();
}

int fCreatePastDueNotice(int invNumber) {
    pLoadSavedDocument(invNumber);
    gInvHeader.strFromInvNameNumber = referenceTo(gInvHeader);
    gInvHeader.strInvName = kPastDue;
    // The notice repeats the payments the invoice received; the money stays counted with the invoice.
    gPayments = fCopiesOf(gPayments);
    gNewDocument = true;
    gInvHeader.intInvNumber = fGetInvoiceNumber();
    pSaveInvoice();
    return gInvHeader.intInvNumber;
}

void pChangeToPaidInFull(int invNumber) {
    pLoadSavedDocument(invNumber);
    gInvHeader.strPaidInFull = true;
    pSaveInvoice();
}

void pSetRecurring(int invNumber, bool recurring) {
    TDatabase db = OpenCompanyDatabase();
    {
        TTransaction transaction(db);
        Execute(db, QStringLiteral("UPDATE tblInvHeader SET strRecurring = ? WHERE intInvNumber = ?;"),
                {recurring, invNumber});
        fAdvanceRevision(db, invNumber);
        transaction.commit();
    }
    pDocumentsChanged();
}
