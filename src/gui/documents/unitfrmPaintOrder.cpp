/*
 * Shows the paint order worked out from the current document's work sheets. The constructor builds
 * the toolbar, two heading labels and a five-column list. FormShow, run once at the first show,
 * fills them from gInvHeader and gPaintOrderSettings and keeps the rows in mRows. Print, preview
 * and CSV export all read those same rows, so they are enabled only once the rows exist and at
 * least one came back. Every toolbar command except Close runs through the command guard, so an
 * error while printing or exporting is shown and the window stays open.
 */
#include "unitfrmPaintOrder.h"

#include "unitAppInfo.h"
#include "unitCommandGuard.h"
#include "unitCompanyData.h"
#include "unitCsv.h"
#include "unitFileDialog.h"
#include "unitModPrintData.h"
#include "unitRecords.h"
#include "unitVariables.h"
#include "unitWindowKit.h"

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// Column order of the list; kPaintOrderColumns is the count (5) and must stay last, since the
// header setup and the alignment loops run up to it.
enum TPaintOrderColumn { pcProduct, pcCoverage, pcNeeded, pcWithWaste, pcOrder, kPaintOrderColumns };

// Makes a word-wrapped label whose text the user can select and copy, carrying the given object
// name.
QLabel* label(QWidget* parent, const char* name) {
    auto* l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    l->setWordWrap(true);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    return l;
}
} // namespace

TfrmPaintOrder::TfrmPaintOrder(QWidget* parent) : TPainterDialog(parent) {
    setObjectName(QStringLiteral("TfrmPaintOrder"));
    setWindowTitle(QStringLiteral("Paint Order"));
    actClose = fMakeAction(this, "actClose", QStringLiteral("Close"), QStringLiteral("close"),
                           QStringLiteral("Close"));
    actPrintPreview =
        fMakeAction(this, "actPrintPreview", QStringLiteral("Print Preview"), QStringLiteral("print-preview"),
                    QStringLiteral("Print Preview Paint Order"));
    actPrint = fMakeAction(this, "actPrint", QStringLiteral("Print"), QStringLiteral("print"),
                           QStringLiteral("Print Paint Order"), QKeySequence::Print);
    actExportCSV =
        fMakeAction(this, "actExportCSV", QStringLiteral("Export CSV"), QStringLiteral("export-csv"),
                    QStringLiteral("Save the paint order as a CSV file for a spreadsheet or a supplier"));
    actHelp = fMakeHelpAction(this, QStringLiteral("Open Help"));
    connect(actClose, &QAction::triggered, this, &QWidget::close);
    // Print and preview share one method, and the flag picks between them; fCommand shows any
    // error instead of letting it leave the slot.
    connect(actPrintPreview, &QAction::triggered, this, fCommand([this] { pPrintPaintOrder(true); }));
    connect(actPrint, &QAction::triggered, this, fCommand([this] { pPrintPaintOrder(false); }));
    connect(actExportCSV, &QAction::triggered, this, fCommand([this] { pExportCsv(); }));
    ToolBarPaintOrder = fMakeToolBar(this, "ToolBarPaintOrder",
                                     {{actClose}, {actPrintPreview, actPrint, actExportCSV}, {actHelp}});

    lblPaintOrderDocument = label(this, "lblPaintOrderDocument");
    QFont heading = lblPaintOrderDocument->font();
    heading.setBold(true);
    lblPaintOrderDocument->setFont(heading);
    lblPaintOrderCustomer = label(this, "lblPaintOrderCustomer");

    lstvwPaintOrder = new QTreeWidget(this);
    lstvwPaintOrder->setObjectName(QStringLiteral("lstvwPaintOrder"));
    lstvwPaintOrder->setAccessibleName(QStringLiteral("Paint Order"));
    lstvwPaintOrder->setRootIsDecorated(false);
    lstvwPaintOrder->setAllColumnsShowFocus(true);
    lstvwPaintOrder->setColumnCount(kPaintOrderColumns);
    lstvwPaintOrder->setHeaderLabels({QStringLiteral("Product"), QStringLiteral("Coverage"),
                                      QStringLiteral("Needed"), QStringLiteral("With Waste"),
                                      QStringLiteral("Order")});
    // Product takes the spare width while the number columns size to their text; last-section
    // stretching is off so Order does not absorb the rest.
    lstvwPaintOrder->header()->setStretchLastSection(false);
    lstvwPaintOrder->header()->setSectionResizeMode(pcProduct, QHeaderView::Stretch);
    for (int c = pcCoverage; c < kPaintOrderColumns; ++c)
        lstvwPaintOrder->header()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    // The columns from Needed on hold quantities and are right-aligned, here in the header and in
    // each row in FormShow.
    for (int c = pcNeeded; c < kPaintOrderColumns; ++c)
        lstvwPaintOrder->headerItem()->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);

    lblNothingToOrder = label(this, "lblNothingToOrder");
    lblNothingToOrder->setText(
        QStringLiteral("Nothing to order: no work sheet has walls, a ceiling, a floor or trim to paint, "
                       "prime or paper. Enter the dimensions and coats of each area first."));
    lblPaintOrderSettings = label(this, "lblPaintOrderSettings");
    lblPaintOrderNote = label(this, "lblPaintOrderNote");

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(ToolBarPaintOrder);
    layout->addWidget(lblPaintOrderDocument);
    layout->addWidget(lblPaintOrderCustomer);
    layout->addWidget(lstvwPaintOrder, 1);
    layout->addWidget(lblNothingToOrder);
    layout->addWidget(lblPaintOrderSettings);
    layout->addWidget(lblPaintOrderNote);
    pNoDefaultButtons(this);
    resize(760, 440);
}

void TfrmPaintOrder::FormShow() {
    // Where the feature is not offered, Preview is hidden rather than disabled; the enable loops
    // below still set it, unseen.
    actPrintPreview->setVisible(fOffers(TFeature::PrintPreview));
    // Nothing to print or export, and no hint, until the order is worked out: an error leaves it empty.
    for (QAction* a : {actPrintPreview, actPrint, actExportCSV})
        a->setEnabled(false);
    lblNothingToOrder->hide();
    const TrecInvHeader& header = gInvHeader;
    lblPaintOrderDocument->setText(
        fPaintOrderDocumentLine(header.strInvName, header.intInvNumber, header.strInvDate));
    const QString customer = fPaintOrderCustomerLine(header);
    lblPaintOrderCustomer->setText(customer);
    // Hiding an empty customer line keeps a document without a customer from leaving a blank gap.
    lblPaintOrderCustomer->setVisible(!customer.isEmpty());
    lblPaintOrderSettings->setText(fPaintOrderSettingsLine(gPaintOrderSettings));
    lblPaintOrderNote->setText(fPaintOrderNote());

    // mRows keeps this result for print and export, which use it as it is and do not work the
    // order out again.
    mRows = fPaintOrder(lstvwInvoiceData, gPaintOrderSettings);
    lstvwPaintOrder->clear();
    for (const TrecPaintOrderRow& row : std::as_const(mRows)) {
        auto* item = new QTreeWidgetItem(lstvwPaintOrder, {row.name, row.coverageText, row.quantityText,
                                                           row.withWasteText, row.orderText});
        for (int c = pcNeeded; c < kPaintOrderColumns; ++c)
            item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    }
    // With no rows, the hint shows and the three actions stay off. With rows, the first row is
    // selected and focused so the keyboard can move through the list at once.
    const bool any = !mRows.isEmpty();
    lblNothingToOrder->setVisible(!any);
    for (QAction* a : {actPrintPreview, actPrint, actExportCSV})
        a->setEnabled(any);
    if (any) {
        lstvwPaintOrder->setCurrentItem(lstvwPaintOrder->topLevelItem(0));
        lstvwPaintOrder->setFocus();
    }
}

// preview true opens the preview, and false prints the paint-order report directly.
void TfrmPaintOrder::pPrintPaintOrder(bool preview) {
    pPrint(TrecPrintRequest{wkPaintOrder, {}, preview});
}

void TfrmPaintOrder::pExportCsv() {
    // The suggested name, e.g. document "Estimate" number 12 gives "Paint Order Estimate 12.csv".
    const QString name = QStringLiteral("Paint Order ") + gInvHeader.strInvName + QLatin1Char(' ') +
                         QString::number(gInvHeader.intInvNumber) + QStringLiteral(".csv");
    const QString path =
        fExportFilePath(this, QStringLiteral("Export CSV"), name, QStringLiteral("CSV files (*.csv)"));
    // An empty path ends the export with nothing written.
    if (path.isEmpty())
        return;
    // Writes the rows stored at show time, the same ones the list displays.
    pWriteCsvFile(path, fPaintOrderCsv(mRows));
}
