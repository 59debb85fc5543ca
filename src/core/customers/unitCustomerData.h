#pragma once
// The customer list: searching, reading, saving and deleting customers, and copying one into the
// current document. A document keeps its own copy of the customer, so later edits or the deletion
// of the customer leave saved documents as they were.

#include "unitSearchText.h"

#include <QList>
#include <QString>
#include <QStringList>

// One row of tblCustomers, fields named after its columns.
struct TrecCustomer {
    int intCustomerID = 0; // 0 for a customer not stored yet
    QString strCustFirstName;
    QString strCustLastName;
    QString strCustCompany;
    QString strCustAddress;
    QString strCustCity;
    QString strCustState;
    QString strCustZipCode;
    QString strCustMainPhone;
    QString strCustExtraPhone1;
    QString strCustExtraPhone2;
    QString strCustExtraPhone1Name;
    QString strCustExtraPhone2Name;
    int intCustDiscount = 0; // whole percent
    bool strCustTaxExmpt = false;
    QString strCustTaxExmpNmbr;
    QString strCustPmtTerms;
    QString strCustNotes;
    QString strCustEmail; // kept in tblCustomerEmail, beside the customer's row

    bool operator==(const TrecCustomer&) const = default;
};

// Search modes of the customer list, by their index in the window's mode list.
enum TCustomerSearch : int {
    csAllCustomers = 0,
    csCompanyName = 1,
    csLastName = 2,
    csFirstName = 3,
    csPhoneNumber = 4,
    csCity = 5,
    csState = 6,
    csZipCode = 7,
    csCustomerId = 8,
    csTaxExempt = 9,
};

// The captions of the search modes, in index order.
QStringList fCustomerSearchModes();
// Modes 1 to 8 search by a typed prefix; 0 and 9 ignore the search text.
bool fIsPrefixSearch(int mode);

// The customers of a search, in ID order, with the columns of the list (no tax, terms or notes).
QList<TrecCustomer> fQueryCustomerList(int mode, const QString& searchText);
// Every column of one customer; all empty when no row has that ID.
TrecCustomer fLoadCustomer(int customerId);
// Updates the customer's row, or inserts a new one when its ID is 0; returns the ID of the row.
int fSaveCustomer(const TrecCustomer& customer);
// Deletes the customer and compacts the database file.
void pDeleteCustomer(int customerId);

// The customer's name as documents keep it: first and last name, or nothing without either.
QString fCustomerFullName(const TrecCustomer& customer);

// Copies the chosen customer into the current document's customer fields. The Standard edition
// offers no customer discounts and no extra phone numbers on documents, so it copies neither.
void pCopyCustomerToDocument(const TrecCustomer& customer);
// The Basic edition's customer dialog gives only names, address and main phone; the document's
// other customer fields are emptied.
void pCopyBasicCustomerToDocument(const TrecCustomer& customer);
