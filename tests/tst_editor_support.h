#pragma once
// Driving the document editor as a user would, shared by the tests that walk through it: buttons and
// check boxes, spin boxes stepped with the arrow keys, typed fields, the customer chooser and the
// Bedroom of the worked example.

#include "TestSupport.h"
#include "unitDocumentKinds.h"
#include "unitInvoice.h"
#include "unitRecords.h"
#include "unitVariables.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <QTreeWidget>
#include <functional>

// Runs script on the next modal window once it is up; closes it afterwards if the script did not.
inline void onModal(std::function<void(QWidget*)> script) {
    QTimer::singleShot(0, [script] {
        QWidget* w = QApplication::activeModalWidget();
        QVERIFY2(w, "no modal window is open");
        script(w);
        if (w->isVisible())
            w->close();
        if (auto* dialog = qobject_cast<QDialog*>(w); dialog && dialog->isVisible())
            dialog->done(QDialog::Rejected);
    });
}

// A click where a user clicks: a check box or radio button on its indicator, a button in its middle.
inline void press(QWidget* window, const char* name) {
    auto* button = control<QAbstractButton>(window, name);
    QVERIFY2(button->isEnabled() && button->isVisible(), name);
    const bool indicator = qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button);
    QTest::mouseClick(button, Qt::LeftButton, {},
                      indicator ? QPoint(6, button->height() / 2) : button->rect().center());
}

// The editor's spin boxes are stepped with the arrow keys.
inline void spin(QWidget* window, const char* name, int value) {
    auto* box = control<QSpinBox>(window, name);
    QVERIFY2(box->isEnabled(), name);
    box->setFocus();
    while (box->value() < value)
        QTest::keyClick(box, Qt::Key_Up);
    while (box->value() > value)
        QTest::keyClick(box, Qt::Key_Down);
}

inline void typeInto(QWidget* window, const char* name, const QString& value) {
    auto* field = control<QLineEdit>(window, name);
    field->setFocus();
    field->selectAll();
    typeText(field, value);
}

// Picks the customer whose row shows lastName in the window Add Customer opens; in Basic, which keeps
// no customer list, types Joe Blow of Joes Bar and Grill instead.
inline void chooseCustomer(QWidget* editor, const QString& lastName) {
    onModal([lastName](QWidget* chooser) {
        if (chooser->objectName() == QLatin1String("TfrmCustomerBasic")) {
            typeText(control<QLineEdit>(chooser, "txtCustCmpnyName"), QStringLiteral("Joes Bar and Grill"));
            typeText(control<QLineEdit>(chooser, "txtCustFrstName"), QStringLiteral("Joe"));
            typeText(control<QLineEdit>(chooser, "txtCustLstName"), QStringLiteral("Blow"));
            control<QAction>(chooser, "actOK")->trigger();
            return;
        }
        auto* list = chooser->findChild<QTreeWidget*>(QStringLiteral("lstvCustomers"));
        QVERIFY(list);
        for (int row = 0; row < list->topLevelItemCount(); ++row)
            for (int column = 0; column < list->columnCount(); ++column)
                if (list->topLevelItem(row)->text(column).contains(lastName)) {
                    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                                      list->visualItemRect(list->topLevelItem(row)).center());
                    return;
                }
        QFAIL("customer not listed");
    });
    press(editor, "btnAddCustomer");
}

// The Bedroom of the worked example, typed into the work sheet page: interior walls and ceiling,
// 12 x 10 x 8, two coats, one trim coat, washed ($396.92).
inline void fillBedroom(QWidget* editor) {
    typeInto(editor, "txtAreaName", QStringLiteral("Bedroom"));
    spin(editor, "SpinEditAreaLength", 12);
    spin(editor, "SpinEditAreaWidth", 10);
    spin(editor, "SpinEditAreaHeight", 8);
    spin(editor, "SpinEditNumOfPaintCoats", 2);
    spin(editor, "SpinEditNumOfTrimCoats", 1);
    press(editor, "ckbxWash");
}

// A saved document's customer as the chooser would have copied it.
inline void setJoeBlow() {
    gInvHeader.strCustCmpnyName = QStringLiteral("Joes Bar and Grill");
    gInvHeader.strCustFullName = QStringLiteral("Joe Blow");
    gInvHeader.strCustAddress = QStringLiteral("123 Joes Street");
    gInvHeader.strCustCtyStZp = QStringLiteral("Joe City Joe State 12345");
    gInvHeader.strCustMainPhone = QStringLiteral("225-123-4567");
}

// A saved estimate 512 for Joe Blow with one finished Bedroom sheet.
inline void saveBedroomEstimate(int number = 512) {
    // A new document takes the counter's number when it is stored.
    TTestDataFolder::exec(QStringLiteral("UPDATE tblCompanyInvData SET intInvNumber = %1").arg(number));
    gNewDocument = true;
    pLoadInvoice();
    setJoeBlow();
    gInvHeader.intInvNumber = number;
    gInvHeader.strInvName = kEstimate;
    gInvHeader.strInvDate = QStringLiteral("3/1/2026");
    TrecWorkSheet sheet = fNewWorkSheet(1);
    sheet.strWorkSheetName = QStringLiteral("Bedroom");
    sheet[wsAreaLength] = QStringLiteral("12");
    sheet[wsAreaWidth] = QStringLiteral("10");
    sheet[wsAreaHeight] = QStringLiteral("8");
    sheet[wsPaintsCoats] = QStringLiteral("2");
    sheet[wsTrimCoats] = QStringLiteral("1");
    sheet[wsWash] = QStringLiteral("-1");
    lstvwInvoiceData = {sheet};
    pSaveInvoice();
    gNewDocument = false;
}
