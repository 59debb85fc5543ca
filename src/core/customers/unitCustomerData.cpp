/*
 * Reads, searches, saves and deletes customers in the company database, and copies a customer's
 * fields into the shared document header gInvHeader. The list query reads fourteen columns into a
 * record through listRow. fLoadCustomer reuses listRow and adds the tax, terms and notes columns
 * plus the e-mail, which lives in its own table keyed by customer ID. Each save runs in one
 * transaction: an update when the ID is non-zero, otherwise an insert whose new row ID is
 * returned, with the e-mail row written or removed in the same transaction.
 */
#include "unitCustomerData.h"

#include "unitAppInfo.h"
#include "unitRecords.h"
#include "unitSQLite.h"

namespace {
// The column order fixes the indexes listRow reads, 0 to 13, so adding or moving a column means
// changing both.
const QString kListSelect =
    QStringLiteral("SELECT intCustomerID, strCustFirstName, strCustLastName, strCustCompany, strCustAddress, "
                   "strCustCity, strCustState, strCustZipCode, strCustMainPhone, strCustExtraPhone1, "
                   "strCustExtraPhone2, strCustExtraPhone1Name, strCustExtraPhone2Name, intCustDiscount "
                   "FROM tblCustomers");

// The column each prefix mode searches, by mode index.
QString searchColumn(int mode) {
    // Any mode outside the prefix modes gets an empty column name; fQueryCustomerList calls this
    // only when fIsPrefixSearch holds.
    switch (mode) {
    case csCompanyName:
        return QStringLiteral("strCustCompany");
    case csLastName:
        return QStringLiteral("strCustLastName");
    case csFirstName:
        return QStringLiteral("strCustFirstName");
    case csPhoneNumber:
        return QStringLiteral("strCustMainPhone");
    case csCity:
        return QStringLiteral("strCustCity");
    case csState:
        return QStringLiteral("strCustState");
    case csZipCode:
        return QStringLiteral("strCustZipCode");
    case csCustomerId:
        // The integer ID goes through the same SEARCHFOLD and LIKE match as the text columns.
        return QStringLiteral("intCustomerID");
    default:
        return QString();
    }
}

// Reads only the list columns; fLoadCustomer sets the further columns, from index 14 on, itself.
TrecCustomer listRow(const TStatement& q) {
    TrecCustomer c;
    c.intCustomerID = ColumnInteger(q, 0);
    c.strCustFirstName = ColumnText(q, 1);
    c.strCustLastName = ColumnText(q, 2);
    c.strCustCompany = ColumnText(q, 3);
    c.strCustAddress = ColumnText(q, 4);
    c.strCustCity = ColumnText(q, 5);
    c.strCustState = ColumnText(q, 6);
    c.strCustZipCode = ColumnText(q, 7);
    c.strCustMainPhone = ColumnText(q, 8);
    c.strCustExtraPhone1 = ColumnText(q, 9);
    c.strCustExtraPhone2 = ColumnText(q, 10);
    c.strCustExtraPhone1Name = ColumnText(q, 11);
    c.strCustExtraPhone2Name = ColumnText(q, 12);
    c.intCustDiscount = ColumnInteger(q, 13);
    return c;
}

// Empty only when both parts are empty; otherwise the two are joined by a space, so a first name
// alone keeps a trailing space: "Ann" and "" give "Ann ".
QString fullName(const TrecCustomer& c) {
    if (c.strCustFirstName.isEmpty() && c.strCustLastName.isEmpty())
        return QString(QLatin1String(""));
    return c.strCustFirstName + QLatin1Char(' ') + c.strCustLastName;
}

// Always joins with spaces, even when parts are empty: "", "OH" and "" give " OH ".
QString cityStateZip(const TrecCustomer& c) {
    return c.strCustCity + QLatin1Char(' ') + c.strCustState + QLatin1Char(' ') + c.strCustZipCode;
}

// Only the number decides: a number without a name still gets the prefix, so "" and "555" give ":
// 555".
QString extraPhone(const QString& name, const QString& number) {
    return number.isEmpty() ? QString(QLatin1String("")) : name + QStringLiteral(": ") + number;
}
} // namespace

// Ten display names, from All Customers to Tax Exempt.
QStringList fCustomerSearchModes() {
    return {
        QStringLiteral("All Customers"), QStringLiteral("Company Name"), QStringLiteral("Last Name"),
        QStringLiteral("First Name"),    QStringLiteral("Phone Number"), QStringLiteral("City"),
        QStringLiteral("State"),         QStringLiteral("Zip Code"),     QStringLiteral("Customer ID Number"),
        QStringLiteral("Tax Exempt")};
}

// An inclusive range, so it relies on the prefix modes having consecutive values from
// csCompanyName to csCustomerId.
bool fIsPrefixSearch(int mode) {
    return mode >= csCompanyName && mode <= csCustomerId;
}

QList<TrecCustomer> fQueryCustomerList(int mode, const QString& searchText) {
    TDatabase db = OpenCompanyDatabase();
    QString sql = kListSelect;
    if (fIsPrefixSearch(mode)) {
        // SEARCHFOLD exists only on connections it is registered on, and SQLite refuses to prepare
        // a statement that names an unknown function, so registration comes first.
        pRegisterSearchFold(db);
        // The column name goes into the SQL text while the search text is bound; backslash is
        // declared as the LIKE escape, so a backslash in the pattern makes % and _ literal.
        sql += QStringLiteral(" WHERE SEARCHFOLD(%1) LIKE ? ESCAPE '\\'").arg(searchColumn(mode));
    } else if (mode == csTaxExempt) {
        // The flag column has text affinity, so the bare 0 compares equal to the stored "0".
        sql += QStringLiteral(" WHERE strCustTaxExmpt <> '0'");
    }
    sql += QLatin1Char(';');
    // Only the prefix query has a placeholder, so only it binds a value; All Customers and Tax
    // Exempt run without one.
    TStatement q = fIsPrefixSearch(mode) ? Prepare(db, sql, {fPrefixPattern(searchText)}) : Prepare(db, sql);
    QList<TrecCustomer> rows;
    // Rows come in whatever order SQLite returns them, since no ORDER BY is given.
    while (Step(q))
        rows << listRow(q);
    // An empty list when nothing matches.
    return rows;
}

TrecCustomer fLoadCustomer(int customerId) {
    TDatabase db = OpenCompanyDatabase();
    TStatement q = Prepare(
        db,
        QStringLiteral("SELECT intCustomerID, strCustFirstName, strCustLastName, strCustCompany, "
                       "strCustAddress, strCustCity, strCustState, strCustZipCode, strCustMainPhone, "
                       "strCustExtraPhone1, strCustExtraPhone2, strCustExtraPhone1Name, "
                       "strCustExtraPhone2Name, intCustDiscount, strCustTaxExmpt, strCustTaxExmpNmbr, "
                       "strCustPmtTerms, strCustNotes FROM tblCustomers WHERE intCustomerID = ?;"),
        {customerId});
    // An unknown ID returns a default-constructed record, and the e-mail query is never run.
    if (!Step(q))
        return TrecCustomer{};
    TrecCustomer c = listRow(q);
    // The flag is stored as text and turned into a bool by fDbToBool.
    c.strCustTaxExmpt = fDbToBool(ColumnText(q, 14));
    c.strCustTaxExmpNmbr = ColumnText(q, 15);
    c.strCustPmtTerms = ColumnText(q, 16);
    c.strCustNotes = ColumnText(q, 17);
    TStatement email =
        Prepare(db, QStringLiteral("SELECT strCustEmail FROM tblCustomerEmail WHERE intCustomerID = ?;"),
                {customerId});
    // At most one e-mail row is read; without one, the field keeps its default.
    if (Step(email))
        c.strCustEmail = ColumnText(email, 0);
    return c;
}

namespace {
// An empty address deletes the row instead of storing an empty one. Otherwise an upsert on
// intCustomerID replaces any existing address, which needs a unique key on that column for ON
// CONFLICT to apply.
void saveEmail(TDatabase& db, int customerId, const QString& email) {
    if (email.isEmpty())
        Execute(db, QStringLiteral("DELETE FROM tblCustomerEmail WHERE intCustomerID = ?;"), {customerId});
    else
        Execute(db,
                QStringLiteral(
                    "INSERT INTO tblCustomerEmail (intCustomerID,strCustEmail) VALUES (?,?) ON CONFLICT "
                    "(intCustomerID) DO UPDATE SET strCustEmail = excluded.strCustEmail;"),
                {customerId, email});
}
} // namespace

int fSaveCustomer(const TrecCustomer& c) {
    TDatabase db = OpenCompanyDatabase();
    // The customer row and its e-mail are written in this one transaction and become permanent
    // together only at commit.
    TTransaction transaction(db);
    // A non-zero ID updates that row in place; zero means a new customer, inserted below.
    if (c.intCustomerID != 0) {
        Execute(
            db,
            QStringLiteral("UPDATE tblCustomers SET strCustFirstName=?,strCustLastName=?,strCustCompany=?,"
                           "strCustAddress=?,strCustCity=?,strCustState=?,strCustZipCode=?,"
                           "strCustMainPhone=?,strCustExtraPhone1=?,strCustExtraPhone2=?,"
                           "strCustExtraPhone1Name=?,strCustExtraPhone2Name=?,intCustDiscount=?,"
                           "strCustTaxExmpt=?,strCustTaxExmpNmbr=?,strCustPmtTerms=?,strCustNotes=? "
                           "WHERE intCustomerID = ?;"),
            {c.strCustFirstName, c.strCustLastName, c.strCustCompany, c.strCustAddress, c.strCustCity,
             c.strCustState, c.strCustZipCode, c.strCustMainPhone, c.strCustExtraPhone1, c.strCustExtraPhone2,
             c.strCustExtraPhone1Name, c.strCustExtraPhone2Name, c.intCustDiscount, c.strCustTaxExmpt,
             c.strCustTaxExmpNmbr, c.strCustPmtTerms, c.strCustNotes, c.intCustomerID});
        saveEmail(db, c.intCustomerID, c.strCustEmail);
        transaction.commit();
        return c.intCustomerID;
    }
    Execute(db,
            QStringLiteral("INSERT INTO tblCustomers(strCustFirstName,strCustLastName,strCustCompany,"
                           "strCustAddress,strCustCity,strCustState,strCustZipCode,strCustMainPhone,"
                           "strCustExtraPhone1,strCustExtraPhone2,strCustExtraPhone1Name,"
                           "strCustExtraPhone2Name,intCustDiscount,strCustTaxExmpt,strCustTaxExmpNmbr,"
                           "strCustPmtTerms,strCustNotes)VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?);"),
            {c.strCustFirstName, c.strCustLastName, c.strCustCompany, c.strCustAddress, c.strCustCity,
             c.strCustState, c.strCustZipCode, c.strCustMainPhone, c.strCustExtraPhone1, c.strCustExtraPhone2,
             c.strCustExtraPhone1Name, c.strCustExtraPhone2Name, c.intCustDiscount, c.strCustTaxExmpt,
             c.strCustTaxExmpNmbr, c.strCustPmtTerms, c.strCustNotes});
    // The new row ID is read right after the insert on the same connection, before saveEmail runs
    // another statement, and is narrowed to int.
    const int id = int(LastInsertRowId(db));
    saveEmail(db, id, c.strCustEmail);
    transaction.commit();
    return id;
}

void pDeleteCustomer(int customerId) {
    TDatabase db = OpenCompanyDatabase();
    {
        // The two deletes commit together; the vacuum below runs only after this block has ended
        // the transaction.
        TTransaction transaction(db);
        Execute(db, QStringLiteral("DELETE FROM tblCustomers WHERE intCustomerID = ?;"), {customerId});
        Execute(db, QStringLiteral("DELETE FROM tblCustomerEmail WHERE intCustomerID = ?;"), {customerId});
        transaction.commit();
    }
    // Reclaims the pages freed by the committed deletes.
    IncrementalVacuum(db);
}

// Fills gInvHeader from the record and formats the name, city line and extra phones through the
// helpers. It then clears the discount and the extra phones when fOffers reports those features as
// not offered.
void pCopyCustomerToDocument(const TrecCustomer& c) {
    gInvHeader.strCustCmpnyName = c.strCustCompany;
    gInvHeader.strCustFullName = fullName(c);
    gInvHeader.strCustAddress = c.strCustAddress;
    gInvHeader.strCustCtyStZp = cityStateZip(c);
    gInvHeader.strCustMainPhone = c.strCustMainPhone;
    gInvHeader.strCustExtraPhone1 = extraPhone(c.strCustExtraPhone1Name, c.strCustExtraPhone1);
    gInvHeader.strCustExtraPhone2 = extraPhone(c.strCustExtraPhone2Name, c.strCustExtraPhone2);
    gInvHeader.strCustPymntTerms = c.strCustPmtTerms;
    gInvHeader.intCustDiscountPercent = c.intCustDiscount;
    gInvHeader.strCustNotes = c.strCustNotes;
    gInvHeader.strCustTaxExempt = c.strCustTaxExmpt;
    gInvHeader.strCustTaxExemptNum = c.strCustTaxExmpNmbr;
    // The copied discount is overwritten with 0 here, so the feature check must stay after the
    // copy.
    if (!fOffers(TFeature::CustomerDiscount))
        gInvHeader.intCustDiscountPercent = 0;
    if (!fOffers(TFeature::CustomerExtraPhones)) {
        gInvHeader.strCustExtraPhone1 = QString(QLatin1String(""));
        gInvHeader.strCustExtraPhone2 = QString(QLatin1String(""));
    }
}

// Copies only the company, name, address, city line and main phone; every other customer field in
// the header is cleared, tax exempt is set to false and the discount to 0.
void pCopyBasicCustomerToDocument(const TrecCustomer& c) {
    const QString empty(QLatin1String(""));
    gInvHeader.strCustCmpnyName = c.strCustCompany;
    gInvHeader.strCustFullName = fullName(c);
    gInvHeader.strCustAddress = c.strCustAddress;
    gInvHeader.strCustCtyStZp = cityStateZip(c);
    gInvHeader.strCustMainPhone = c.strCustMainPhone;
    gInvHeader.strCustExtraPhone1 = empty;
    gInvHeader.strCustExtraPhone2 = empty;
    gInvHeader.strCustPymntTerms = empty;
    gInvHeader.strCustNotes = empty;
    gInvHeader.strCustTaxExemptNum = empty;
    gInvHeader.intCustDiscountPercent = 0;
    gInvHeader.strCustTaxExempt = false;
}

// The same text as fullName, for callers outside this file: empty only when both names are empty.
QString fCustomerFullName(const TrecCustomer& customer) {
    return fullName(customer);
}
