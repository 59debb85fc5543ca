/*
 * Builds the Invoice Color page: for each of six document kinds, a colour button beside a sample
 * title and a coloured rule, plus one button that sets every kind at once. pFill copies the
 * colours into mDocumentColors and pReadSettings copies them out. Each button runs
 * pSelectColorForInvoice, which updates the member, repaints through pShowDocumentColor and
 * reports the change. pApplyEdition only hides rows, so hidden colours are kept and saved.
 */
#include "unitInvoiceColorPage.h"

#include "unitCommandGuard.h"
#include "unitWindowKit.h"
#include "unitDocumentKinds.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The document kinds of the colour rows, in row order.
const QString* const kKindOfRow[6] = {&kEstimate, &kWorkOrder, &kChangeOrder, &kInvoice, &kCredit, &kPastDue};
// These tables and kKindOfRow share one row order, which is also the index order of the settings'
// documentColors.
const char* const kColorButtonNames[6] = {"btnEstimateColor", "btnWorkOrderColor", "btnChangeOrderColor",
                                          "btnInvoiceColor",  "btnCreditColor",    "btnPastDueColor"};
const char* const kColorHints[6] = {
    "Select a color for Estimates", "Select a color for Work Orders", "Select a color for Change Orders",
    "Select a color for Invoices",  "Select a color for Credits",     "Select a color for Past Due Notices"};
} // namespace

TInvoiceColorPage::TInvoiceColorPage(QWidget* parent) : TCompanySettingsPage("tbInvoiceColor", parent) {
    QGroupBox* colors = fMakeGroupBox(QStringLiteral("Select Colors"), this, "gbxSelectColors");
    auto* grid = new QGridLayout(colors);
    // Each row takes two grid rows, with the button spanning both. Row 2, for example, puts its
    // title at grid row 4 and its rule at grid row 5.
    for (int row = 0; row < 6; ++row) {
        const QString kind = *kKindOfRow[row];
        btnDocumentColor[row] = fMakeButton(kind + QStringLiteral(" Color"), colors, kColorButtonNames[row],
                                            QLatin1String(kColorHints[row]));
        lblDocumentTitle[row] = new QLabel(kind + QStringLiteral(" 500"), colors);
        lblDocumentTitle[row]->setObjectName(QStringLiteral("lblColorSample%1").arg(row + 1));
        QFont title(QStringLiteral("Tahoma"));
        title.setPixelSize(19);
        title.setBold(true);
        lblDocumentTitle[row]->setFont(title);
        lblDocumentTitle[row]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        const QByteArray rule = "shpColorRule" + QByteArray::number(row + 1);
        shpDocumentRule[row] = fMakeSwatch(colors, rule.constData(), QSize(400, 10));
        shpDocumentRule[row]->setFrameShape(QFrame::NoFrame);
        grid->addWidget(btnDocumentColor[row], row * 2, 0, 2, 1);
        grid->addWidget(lblDocumentTitle[row], row * 2, 1);
        grid->addWidget(shpDocumentRule[row], row * 2 + 1, 1);
        // row is captured by value and passed on as tag row + 1, so the first button sends 1 and
        // the sixth sends 6.
        connect(btnDocumentColor[row], &QPushButton::clicked, this,
                fCommand([this, row] { pSelectColorForInvoice(row + 1); }));
    }
    QGroupBox* all = fMakeGroupBox(QStringLiteral("All Invoice Types This Color"), this, "gbxAllThisColor");
    btnAllColor = fMakeButton(QStringLiteral("All This Color"), all, "btnAllColor",
                              QStringLiteral("Select a color for all Invoice types"));
    // Tag 7 is the all-rows case of pSelectColorForInvoice.
    connect(btnAllColor, &QPushButton::clicked, this, fCommand([this] { pSelectColorForInvoice(7); }));
    auto* allLayout = new QHBoxLayout(all);
    allLayout->addWidget(btnAllColor);
    allLayout->addStretch(1);
    // The page has no edit controls, so it never calls pReportEveryChange; every change is
    // reported by pSelectColorForInvoice.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(colors, 1);
    layout->addWidget(all);
}

void TInvoiceColorPage::pFill(const TrecCompanySettings& s) {
    mDocumentColors = s.documentColors;
    for (int row = 0; row < 6; ++row)
        pShowDocumentColor(row);
}

void TInvoiceColorPage::pReadSettings(TrecCompanySettings& s) const {
    s.documentColors = mDocumentColors;
}

void TInvoiceColorPage::pApplyEdition() {
    // A colour row for each kind of document the edition writes; hidden rows keep their colours.
    const QStringList kinds = fInvoiceTypeNamesOf(fEdition());
    for (int row = 0; row < 6; ++row) {
        // A row is offered when its kind's name appears, as a whole string, among the invoice type
        // names of the edition.
        const bool offered = kinds.contains(*kKindOfRow[row]);
        for (QWidget* w :
             {static_cast<QWidget*>(btnDocumentColor[row]), static_cast<QWidget*>(lblDocumentTitle[row]),
              static_cast<QWidget*>(shpDocumentRule[row])})
            w->setVisible(offered);
    }
}

void TInvoiceColorPage::pShowDocumentColor(int row) {
    QPalette palette = lblDocumentTitle[row]->palette();
    palette.setColor(QPalette::WindowText, fToQColor(mDocumentColors[std::size_t(row)]));
    lblDocumentTitle[row]->setPalette(palette);
    pPaintSwatch(shpDocumentRule[row], mDocumentColors[std::size_t(row)]);
}

void TInvoiceColorPage::pSelectColorForInvoice(int tag) {
    // The dialog starts from the row's own colour, or, for tag 7, from the first row's colour. Tag
    // 4, for example, starts from index 3.
    TColor color = mDocumentColors[std::size_t(tag == 7 ? 0 : tag - 1)];
    const QString caption =
        tag == 7 ? QStringLiteral("All Invoice Types This Color") : btnDocumentColor[tag - 1]->text();
    if (!fChooseColor(this, caption, color))
        return;
    for (int row = 0; row < 6; ++row) {
        // Tag 7 skips nothing, so all six rows take the colour; any other tag changes only row tag
        // - 1.
        if (tag != 7 && row != tag - 1)
            continue;
        mDocumentColors[std::size_t(row)] = color; // hidden rows too
        pShowDocumentColor(row);
    }
    pReportChange();
}
