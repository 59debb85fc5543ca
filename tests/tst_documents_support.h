#pragma once
// Small builders shared by the document tests: work sheets from the worked examples and new
// documents on the first-run database.

#include "TestSupport.h"
#include "unitErrors.h"
#include "unitInvoice.h"
#include "unitRecords.h"
#include "unitVariables.h"

#include <QMetaType>
#include <QStringList>
#include <QTest>
#include <cmath>
#include <initializer_list>
#include <utility>

Q_DECLARE_METATYPE(TrecWorkSheet)

// A new sheet with the given positions changed ("pos=value" pairs).
inline TrecWorkSheet fSheet(const QString& name, std::initializer_list<std::pair<int, QString>> values) {
    TrecWorkSheet sheet = fNewWorkSheet(1);
    sheet.strWorkSheetName = name;
    for (const auto& [position, value] : values)
        sheet[position] = value;
    return sheet;
}

// The same from texts such as "13=2", so data tables can carry sheets.
inline TrecWorkSheet fSheetFromTexts(const QString& name, const QStringList& changes) {
    TrecWorkSheet sheet = fNewWorkSheet(1);
    sheet.strWorkSheetName = name;
    for (const QString& change : changes) {
        const qsizetype at = change.indexOf(QLatin1Char('='));
        sheet[change.left(at).toInt()] = change.mid(at + 1);
    }
    return sheet;
}

// Interior, walls and ceiling, 12 x 10 x 8, 2 coats, 1 trim coat, wash: 291.96 + 104.96.
inline TrecWorkSheet fBedroom() {
    return fSheet(QStringLiteral("Bedroom"), {{wsAreaLength, QStringLiteral("12")},
                                              {wsAreaWidth, QStringLiteral("10")},
                                              {wsAreaHeight, QStringLiteral("8")},
                                              {wsPaintsCoats, QStringLiteral("2")},
                                              {wsTrimCoats, QStringLiteral("1")},
                                              {wsWash, QStringLiteral("-1")}});
}

// Exterior, one wall 30 x 10, 1 coat, spot prime, 2 doors: 158.70 + 64.50.
inline TrecWorkSheet fOutsideWall() {
    return fSheet(QStringLiteral("Outside wall"), {{wsIntExt, QStringLiteral("1")},
                                                   {wsAreaWorkOn, QStringLiteral("3")},
                                                   {wsAreaLength, QStringLiteral("30")},
                                                   {wsAreaHeight, QStringLiteral("10")},
                                                   {wsPaintsCoats, QStringLiteral("1")},
                                                   {wsPrime, QStringLiteral("1")},
                                                   {wsNumOfDoors, QStringLiteral("2")}});
}

// Starts a new current document of the given kind and date with a customer, as the editor would.
inline void pStartDocument(const QString& kind, const QString& date = QStringLiteral("3/15/2011")) {
    gNewDocument = true;
    pLoadInvoice();
    gInvHeader.strInvName = kind;
    gInvHeader.strInvDate = date;
    gInvHeader.strCustFullName = QStringLiteral("Jane Doe");
}

// A payment as the payments window records it.
inline TrecPayment payment(const QString& date, double amount,
                           const QString& method = QStringLiteral("Check"), const QString& reference = {},
                           bool deposit = false) {
    TrecPayment p;
    p.strPayDate = date;
    p.dbPayAmount = amount;
    p.strPayMethod = method;
    p.strPayReference = reference;
    p.strPayIsDeposit = deposit;
    return p;
}

inline bool fNear(double a, double b) {
    return std::abs(a - b) < 1e-9;
}

inline int fCount(const QString& sql) {
    return TTestDataFolder::scalar(sql).toInt();
}
