/*
 * Builds three tax options, each with a name field and a rate field masked to one digit, a point
 * and four digits, plus a Tax On radio group that is shown only when the edition offers it. Names
 * and rates are stored at indices 1 to 3. Every change to a rate goes through pSetToNumber, which
 * fills the mask's blanks so the field holds a whole rate and then reports the change. fRefusal
 * requires a name for each tax with a positive rate.
 */
#include "unitTaxPage.h"

#include "unitDataEncoding.h"
#include "unitLoadingGuard.h"
#include "unitWindowKit.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {
// A tax rate in the mask's form: one digit, the point, four digits.
QString fRateText(double rate) {
    // QString::number always writes a point, e.g. 0.05 gives "0.0500", which fills the mask
    // exactly.
    return QString::number(rate, 'f', 4);
}
} // namespace

TTaxPage::TTaxPage(QWidget* parent) : TCompanySettingsPage("tbTaxs", parent) {
    auto* layout = new QGridLayout(this);
    for (int n = 0; n < 3; ++n) {
        const QByteArray box = "gbxTaxOption" + QByteArray::number(n + 1);
        QGroupBox* group = fMakeGroupBox(QStringLiteral("Tax Option %1").arg(n + 1), this, box.constData());
        const QByteArray nameField = "txtTaxName" + QByteArray::number(n + 1);
        const QByteArray amountField = "txtTax" + QByteArray::number(n + 1);
        txtTaxName[n] = fMakeLineEdit(group, nameField.constData(), 25);
        pSetHint(txtTaxName[n], QStringLiteral("Enter a name for this tax option"));
        txtTax[n] = new QLineEdit(group);
        txtTax[n]->setObjectName(QLatin1String(amountField));
        // One digit, the point, four digits; every position may be left for the program to fill.
        txtTax[n]->setInputMask(QStringLiteral("0.0000;_"));
        pSetHint(txtTax[n], QStringLiteral("Enter a tax amount for this tax option"));
        auto* form = new QVBoxLayout(group);
        form->addWidget(fBuddyLabel(QStringLiteral("Tax Name"), txtTaxName[n]));
        form->addWidget(txtTaxName[n]);
        form->addWidget(fMakeNote(
            QStringLiteral("Enter the name of the tax. \nExample: Local Tax, City Tax, \nState Tax, "
                           "Federal Tax "),
            group));
        form->addWidget(fBuddyLabel(QStringLiteral("Tax Amount"), txtTax[n]));
        form->addWidget(txtTax[n]);
        form->addWidget(fMakeNote(
            QStringLiteral("Enter the tax amount. \nExample: 5 Percent = 0.0500 \n\nYou may enter up "
                           "to 4 digits, \nExample: 0.1234 "),
            group));
        form->addStretch(1);
        layout->addWidget(group, 0, n);
        QLineEdit* amount = txtTax[n];
        // The lambda captures the field pointer, so each rate field cleans only its own text.
        connect(amount, &QLineEdit::textChanged, this, [this, amount] { pSetToNumber(amount); });
    }
    RadioGroupTaxOn = fMakeGroupBox(QStringLiteral("Tax On . . ."), this, "RadioGroupTaxOn");
    pSetHint(RadioGroupTaxOn, QStringLiteral("Set Tax on Labor, Material or both, when tax is used"));
    grpTaxOn =
        fMakeRadioGroup(RadioGroupTaxOn, "rbtnTaxOn",
                        {{"Labor and Material", nullptr, 0}, {"Labor", nullptr, 1}, {"Material", nullptr, 2}},
                        Qt::Horizontal);
    layout->addWidget(RadioGroupTaxOn, 1, 0, 1, 3);
    layout->setRowStretch(0, 1);
    pReportEveryChange({txtTax[0], txtTax[1], txtTax[2]}); // the amounts report through pSetToNumber
}

void TTaxPage::pFill(const TrecCompanySettings& s) {
    const TrecCmpnyInvData& d = s.invoice;
    for (int n = 0; n < 3; ++n) {
        txtTaxName[n]->setText(d.gTaxNames[std::size_t(n + 1)]);
        txtTax[n]->setText(fRateText(d.gTaxRates[std::size_t(n + 1)]));
    }
    pCheckCode(grpTaxOn, d.gTaxOn);
}

void TTaxPage::pReadSettings(TrecCompanySettings& s) const {
    TrecCmpnyInvData& d = s.invoice;
    for (int n = 0; n < 3; ++n) {
        d.gTaxNames[std::size_t(n + 1)] = txtTaxName[n]->text();
        // Read with the mask's own point, whatever the locale's separator, so the stored rate is the
        // fraction shown.
        d.gTaxRates[std::size_t(n + 1)] = fReadDecimalPoint(txtTax[n]->text());
    }
    // When no button is checked, the stored choice is kept instead of being overwritten.
    if (grpTaxOn->checkedId() >= 0)
        d.gTaxOn = grpTaxOn->checkedId();
}

void TTaxPage::pApplyEdition() {
    // While hidden, the group still holds what pFill checked, so pReadSettings writes the stored
    // choice back unchanged.
    RadioGroupTaxOn->setVisible(fOffers(TFeature::TaxOnChoice));
}

std::optional<TrecSettingRefusal> TTaxPage::fRefusal(const TrecCompanySettings& s) const {
    // A rate of exactly 0 may be left without a name. The first option that fails decides the
    // refusal: a rate of 0.0500 with no name in option 2 refuses with "Tax Option 2" and points at
    // the second name field.
    for (int n = 0; n < 3; ++n)
        if (s.invoice.gTaxRates[std::size_t(n + 1)] > 0 && s.invoice.gTaxNames[std::size_t(n + 1)].isEmpty())
            return TrecSettingRefusal{QStringLiteral("Please enter a Tax Name for Tax Option %1.").arg(n + 1),
                                      txtTaxName[n]};
    return std::nullopt;
}

void TTaxPage::pSetToNumber(QLineEdit* amount) {
    if (fLoading())
        return;
    // The field always holds a whole rate once anything was typed: blanks become 0 and the point.
    QString text = amount->displayText();
    // Text shorter than the mask's six characters is padded with blanks first, so the fill loop
    // always covers every position.
    if (text.size() != 6)
        text = text.leftJustified(6, QLatin1Char('_'));
    for (int i = 0; i < 6; ++i)
        if (text.at(i) == QLatin1Char('_') || text.at(i) == QLatin1Char(' '))
            text[i] = i == 1 ? QLatin1Char('.') : QLatin1Char('0');
    if (text != amount->text()) {
        // setText would move the cursor to the end, so the position is saved and restored to let
        // typing carry on where it was.
        const int cursor = amount->cursorPosition();
        // setText runs under TLoading on mLoading, as in the term editor, so the textChanged it
        // raises is not handled as another edit.
        TLoading loading(mLoading);
        amount->setText(text);
        amount->setCursorPosition(cursor);
    }
    // The change is reported even when no blank needed filling.
    pReportChange();
}
