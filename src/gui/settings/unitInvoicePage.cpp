/*
 * Builds the Invoice settings page from a payment term editor, three foot note memos, spin boxes
 * for the estimate days and the deposit percent, and an optional deposit limit. pFill copies the
 * company settings into these widgets and pReadSettings copies them back. fRefusal then checks
 * what was read and turns a bad limit amount into a message that points at the amount field. The
 * stored payment terms and foot notes are indexed from 1, while the widget arrays start at 0.
 * pApplyEdition rewords the days row when the edition has no change orders.
 */
#include "unitInvoicePage.h"

#include "unitDataEncoding.h"
#include "unitDecimalInput.h"
#include "unitDocumentKinds.h"
#include "unitErrors.h"
#include "unitPaymentTermEditor.h"
#include "unitWindowKit.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QVBoxLayout>

TInvoicePage::TInvoicePage(QWidget* parent) : TCompanySettingsPage("tbInvoiceInfo", parent) {
    gbxPaymentTerms = new TPaymentTermEditor(this);
    // Only adding, changing or removing a term emits changed(), so typing in the term field or
    // picking a term does not mark the page changed.
    connect(gbxPaymentTerms, &TPaymentTermEditor::changed, this, &TInvoicePage::pReportChange);

    QGroupBox* notes = fMakeGroupBox(QStringLiteral("Invoice Foot Notes"), this, "gbxInvoiceFootNotes");
    auto* notesLayout = new QVBoxLayout(notes);
    // The three memos are named txtFtNote1 to txtFtNote3 and map to stored foot notes 1 to 3.
    for (int n = 0; n < 3; ++n) {
        const QByteArray name = "txtFtNote" + QByteArray::number(n + 1);
        txtFtNote[n] =
            fMakeFiveLineMemo(notes, name.constData(), QStringLiteral("Enter a Invoice Foot Note"));
        txtFtNote[n]->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        notesLayout->addWidget(fBuddyLabel(QStringLiteral("Foot Note %1").arg(n + 1), txtFtNote[n]));
        notesLayout->addWidget(txtFtNote[n]);
    }

    gbxDepositAndDays = fMakeGroupBox(QStringLiteral("Deposit percent, Number of Estimate/Change Order Days"),
                                      this, "gbxDepositAndDays");
    // Both are changed by their arrows only.
    const auto arrowsOnly = [this](const char* name, int most, const char* hint) {
        auto* spin = new QSpinBox(gbxDepositAndDays);
        spin->setObjectName(QLatin1String(name));
        spin->setRange(0, most);
        spin->findChild<QLineEdit*>()->setReadOnly(true);
        pSetHint(spin, QLatin1String(hint));
        return spin;
    };
    // Estimates can be valid for 0 to 180 days, and the deposit percent runs from 0 to 100.
    spinEditNumEstDays = arrowsOnly("spinEditNumEstDays", 180, "Number of days a Estimate is good for");
    spinEditDepPercent = arrowsOnly("spinEditDepPercent", 100, "Enter a Deposit Percent");
    lblNumEstDays = fBuddyLabel(QStringLiteral("Number of days an Estimate/Change Order is Valid for:"),
                                spinEditNumEstDays, "lblNumEstDays");
    auto* depositLayout = new QFormLayout(gbxDepositAndDays);
    depositLayout->addRow(lblNumEstDays, spinEditNumEstDays);
    depositLayout->addRow(fBuddyLabel(QStringLiteral("If you require a deposit, enter the percent:"),
                                      spinEditDepPercent, "lblDepPercent"),
                          spinEditDepPercent);

    // Some states cap the deposit for home improvement work; off until the company sets a limit.
    gbxDepositLimit = fMakeGroupBox(QStringLiteral("Deposit limit"), this, "gbxDepositLimit");
    ckbxDepositLimit =
        new QCheckBox(QStringLiteral("Ask before keeping a deposit asked beyond the limit"), gbxDepositLimit);
    ckbxDepositLimit->setObjectName(QStringLiteral("ckbxDepositLimit"));
    spinDepLimitPercent = new QSpinBox(gbxDepositLimit);
    spinDepLimitPercent->setObjectName(QStringLiteral("spinDepLimitPercent"));
    spinDepLimitPercent->setRange(0, kDepositLimitPercentMost);
    spinDepLimitPercent->setSuffix(QStringLiteral(" %"));
    // At the minimum of 0 the box shows "No percentage", so 0 means the limit has no percent part.
    spinDepLimitPercent->setSpecialValueText(QStringLiteral("No percentage"));
    pSetHint(spinDepLimitPercent, QStringLiteral("The largest deposit as a percent of the document total"));
    txtDepLimitAmount = fMakeLineEdit(gbxDepositLimit, "txtDepLimitAmount", 9);
    txtDepLimitAmount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtDepLimitAmount->setPlaceholderText(QStringLiteral("No amount"));
    TDecimalInput::pAttach(txtDepLimitAmount);
    pSetHint(txtDepLimitAmount, QStringLiteral("The largest deposit as an amount; empty for none"));
    auto* limitLayout = new QFormLayout(gbxDepositLimit);
    limitLayout->addRow(ckbxDepositLimit);
    limitLayout->addRow(
        fBuddyLabel(QStringLiteral("Percent of the total:"), spinDepLimitPercent, "lblDepLimitPercent"),
        spinDepLimitPercent);
    limitLayout->addRow(fBuddyLabel(QStringLiteral("Amount:"), txtDepLimitAmount, "lblDepLimitAmount"),
                        txtDepLimitAmount);
    // The percent and the amount can only be edited while the limit is switched on.
    const auto enableLimits = [this] {
        spinDepLimitPercent->setEnabled(ckbxDepositLimit->isChecked());
        txtDepLimitAmount->setEnabled(ckbxDepositLimit->isChecked());
    };
    connect(ckbxDepositLimit, &QCheckBox::toggled, this, enableLimits);
    // This runs once at build time so the fields start disabled to match the unchecked box. After
    // that, every toggle, including the one pFill causes with setChecked, re-runs it.
    enableLimits();

    auto* layout = new QGridLayout(this);
    // The term editor fills column 0 across all three rows. Notes, deposit and limit are stacked
    // in column 1, and the columns share the width in the ratio 2 to 3.
    layout->addWidget(gbxPaymentTerms, 0, 0, 3, 1);
    layout->addWidget(notes, 0, 1);
    layout->addWidget(gbxDepositAndDays, 1, 1);
    layout->addWidget(gbxDepositLimit, 2, 1);
    layout->setColumnStretch(0, 2);
    layout->setColumnStretch(1, 3);
    // The term editor is passed here because it reports through its own changed() signal, which is
    // connected above.
    pReportEveryChange({gbxPaymentTerms});
}

void TInvoicePage::pFill(const TrecCompanySettings& s) {
    const TrecCmpnyInvData& d = s.invoice;
    // Slot 0 of the stored terms is skipped. pShowTerms also drops empty slots, so a gap between
    // stored terms does not appear in the list.
    gbxPaymentTerms->pShowTerms(QStringList(d.gPaymentTerms.begin() + 1, d.gPaymentTerms.end()));
    for (int n = 0; n < 3; ++n)
        pShowMemoText(txtFtNote[n], d.gFootNotes[std::size_t(n + 1)]);
    spinEditDepPercent->setValue(d.gDepositPercent);
    spinEditNumEstDays->setValue(d.gEstimateValidDays);
    ckbxDepositLimit->setChecked(s.payments.depositLimitOn);
    spinDepLimitPercent->setValue(s.payments.depositLimitPercent);
    // The amount is shown with two decimals and no group separator, e.g. 1500 appears as "1500.00"
    // in an English locale. An amount of 0 or below leaves the field empty, so the "No amount"
    // placeholder shows.
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    txtDepLimitAmount->setText(s.payments.depositLimitAmount > 0
                                   ? locale.toString(s.payments.depositLimitAmount, 'f', 2)
                                   : QString());
}

void TInvoicePage::pReadSettings(TrecCompanySettings& s) const {
    TrecCmpnyInvData& d = s.invoice;
    const QStringList terms = gbxPaymentTerms->fTerms();
    // All slots 1 to kMaxPaymentTerms are rewritten, and those past the list are emptied. With 3
    // listed terms, slots 1 to 3 get them and slots 4 to 10 become empty, so a removed term does
    // not linger.
    for (int i = 1; i <= TPaymentTermEditor::kMaxPaymentTerms; ++i)
        d.gPaymentTerms[std::size_t(i)] = i <= terms.size() ? terms.at(i - 1) : QString();
    for (int n = 0; n < 3; ++n)
        d.gFootNotes[std::size_t(n + 1)] = txtFtNote[n]->toPlainText();
    d.gEstimateValidDays = spinEditNumEstDays->value();
    d.gDepositPercent = spinEditDepPercent->value();
    s.payments.depositLimitOn = ckbxDepositLimit->isChecked();
    s.payments.depositLimitPercent = spinDepLimitPercent->value();
    // A text that is no amount is refused before the save (fRefusal); it never gets this far.
    try {
        // An empty field is stored as 0, which means no amount limit.
        s.payments.depositLimitAmount =
            txtDepLimitAmount->text().isEmpty() ? 0 : fReadDecimal(txtDepLimitAmount->text());
    } catch (const EConvertError&) {
        // Text that cannot be read as an amount is stored as -1, which keeps it apart from the 0
        // an empty field gives.
        s.payments.depositLimitAmount = -1;
    }
}

std::optional<TrecSettingRefusal> TInvoicePage::fRefusal(const TrecCompanySettings& s) const {
    try {
        // An EConvertError from pCheckPaymentSettings becomes a refusal. Its message gives the
        // allowed range in the user's locale and it points at the amount field.
        pCheckPaymentSettings(s.payments);
    } catch (const EConvertError&) {
        return TrecSettingRefusal{QStringLiteral("Please enter a deposit limit amount from 0 to %1.")
                                      .arg(QLocale().toString(kDepositLimitAmountMost, 'f', 2)),
                                  txtDepLimitAmount};
    }
    return std::nullopt;
}

bool TInvoicePage::fOffered() const {
    // The page is offered only when the edition has the InvoiceSettingsPages feature.
    return fOffers(TFeature::InvoiceSettingsPages);
}

void TInvoicePage::pApplyEdition() {
    // Without change orders the validity days speak of estimates only.
    if (!fInvoiceTypeNamesOf(fEdition()).contains(kChangeOrder)) {
        lblNumEstDays->setText(QStringLiteral("Number of days an Estimate is Valid for:"));
        pSetGroupTitle(gbxDepositAndDays, QStringLiteral("Deposit percent, Number of Estimate Days"));
    }
}
