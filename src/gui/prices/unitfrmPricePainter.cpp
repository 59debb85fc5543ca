/*
 * Edits the labour and material price, and optionally the production rate, of each price item.
 * Rows come from fQueryPriceList and fill a list whose hidden columns keep each item's raw price
 * text and number. Clicking a row copies it into the edit fields and locks the list until the item
 * is saved or cancelled. The list/edit controller drives those two paths through fSavePriceItem
 * and a reset that clears the edit area and reloads the list. The mLoading counter marks
 * programmatic filling, so textChanged does not switch Save on. The gDocumentEditorOpen flag
 * decides whether the general sheet or the current document's prices are read and written.
 */
#include "unitfrmPricePainter.h"

#include "unitAppInfo.h"
#include "unitCommandGuard.h"
#include "unitDecimalInput.h"
#include "unitJobHours.h"
#include "unitListEditController.h"
#include "unitLoadingGuard.h"
#include "unitModPrintData.h"
#include "unitPriceData.h"
#include "unitRecords.h"
#include "unitShowMessageBox.h"
#include "unitShowfrmSaving.h"
#include "unitTaxAndTotals.h"
#include "unitVariables.h"
#include "unitWindowKit.h"

#include <QAction>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// The values are column indexes, so their order must match kListColumns and the QStringList built
// in pQueryPriceList.
enum TPriceColumn : int {
    pcDescription,
    pcLaborPrice,
    pcMaterialPrice,
    pcLabPrice,
    pcMatPrice,
    pcPriceItmID,
    pcProductionRate
};

struct TrecListColumn {
    const char* caption;
    int width; // 0 = hidden
};
// The zero-width columns are hidden but still hold data: lstPriceClick reads the raw prices and
// the item number from them.
constexpr TrecListColumn kListColumns[] = {
    {"Description", 345}, {"Labor Price", 130}, {"Material Price", 130},  {"LabPrice", 0},
    {"MatPrice", 0},      {"PriceItmID", 0},    {"Production Rate", 235},
};
// Maximum lengths passed to fMakeLineEdit; the price limit of ten matches the ten-character sample
// used for the field width below.
constexpr int kDescriptionLimit = 45;
constexpr int kPriceLimit = 10;
constexpr int kRateLimit = 8;

// Item numbers 1 to kRateItemCount index gProductionRates directly by the number itself, not by
// number minus one.
bool hasRate(int item) {
    return item >= 1 && item <= kRateItemCount;
}

// "175.00 sq ft an hour per coat"; nothing for an item beyond the rates (a file edited elsewhere).
QString rateCaption(int item) {
    if (!hasRate(item))
        return {};
    return fRateText(gProductionRates[std::size_t(item)]) + QLatin1Char(' ') + fRateUnitText(item);
}

const QString kSaveQuestion = QStringLiteral("Save changes to this Price Item?");
} // namespace

TfrmPricePainter::TfrmPricePainter(QWidget* parent) : TPainterDialog(parent) {
    setObjectName(QStringLiteral("TfrmPricePainter"));
    pCreateToolBar();
    pCreateListAndEditArea();
    // The controller receives three callbacks: the save step, a reset that runs pClearEditArea
    // (which reloads the list) and then focuses the list, and the row-click handler.
    mController = new TListEditController({this, actSave, actCancel, lstPrice, kSaveQuestion,
                                           [this] { return fSavePriceItem(); },
                                           [this] {
                                               pClearEditArea();
                                               lstPrice->setFocus();
                                           },
                                           [this](QTreeWidgetItem* item) { lstPriceClick(item); }});
    pAskWith(mController);
}

TfrmPricePainter::~TfrmPricePainter() = default;

void TfrmPricePainter::pCreateToolBar() {
    actClose = fMakeAction(this, "actClose", QStringLiteral("Close"), QStringLiteral("close"),
                           QStringLiteral("Close"));
    actSave = fMakeAction(this, "actSave", QStringLiteral("Save"), QStringLiteral("save"),
                          QStringLiteral("Save current Price Item to your list"), QKeySequence::Save);
    actCancel = fMakeAction(this, "actCancel", QStringLiteral("Cancel"), QStringLiteral("cancel"),
                            QStringLiteral("Cancel Edit of this price Item"));
    actPrintPreview =
        fMakeAction(this, "actPrintPreview", QStringLiteral("Print Preview"), QStringLiteral("print-preview"),
                    QStringLiteral("Print Preview current Price list"));
    actPrint = fMakeAction(this, "actPrint", QStringLiteral("Print"), QStringLiteral("print"),
                           QStringLiteral("Print current Price list"), QKeySequence::Print);
    actHelp = fMakeHelpAction(this);

    connect(actClose, &QAction::triggered, this, &QWidget::close);
    connect(actPrintPreview, &QAction::triggered, this, fCommand([this] { pPrintPriceList(true); }));
    connect(actPrint, &QAction::triggered, this, fCommand([this] { pPrintPriceList(false); }));

    ToolBarfrmPricePainter =
        fMakeToolBar(this, "ToolBarfrmPricePainter",
                     {{actClose}, {actSave, actCancel}, {actPrintPreview, actPrint}, {actHelp}});
}

void TfrmPricePainter::pCreateListAndEditArea() {
    lstPrice = new QTreeWidget(this);
    lstPrice->setObjectName(QStringLiteral("lstPrice"));
    lstPrice->setAccessibleName(QStringLiteral("Price list"));
    lstPrice->setRootIsDecorated(false);
    lstPrice->setUniformRowHeights(true);
    lstPrice->setAllColumnsShowFocus(true);
    lstPrice->setSelectionMode(QAbstractItemView::SingleSelection);
    lstPrice->setSelectionBehavior(QAbstractItemView::SelectRows);
    lstPrice->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstPrice->setFocusPolicy(Qt::ClickFocus); // not a tab stop
    QStringList captions;
    for (const auto& column : kListColumns)
        captions << QLatin1String(column.caption);
    lstPrice->setHeaderLabels(captions);
    lstPrice->header()->setStretchLastSection(false);
    // Hidden columns get no width; each visible column gets its fixed width from the table.
    for (int i = 0; i < int(std::size(kListColumns)); ++i) {
        if (kListColumns[i].width == 0)
            lstPrice->setColumnHidden(i, true);
        else
            lstPrice->setColumnWidth(i, kListColumns[i].width);
    }
    // Right-aligned headers match the right-aligned price cells set in pQueryPriceList.
    lstPrice->headerItem()->setTextAlignment(pcLaborPrice, Qt::AlignRight | Qt::AlignVCenter);
    lstPrice->headerItem()->setTextAlignment(pcMaterialPrice, Qt::AlignRight | Qt::AlignVCenter);

    gbxEditArea = new QGroupBox(this);
    gbxEditArea->setObjectName(QStringLiteral("gbxEditArea"));
    txtPriceItmDiscription = fMakeLineEdit(gbxEditArea, "txtPriceItmDiscription", kDescriptionLimit);
    // The description is shown but cannot be typed into, so only prices and the rate are edited.
    txtPriceItmDiscription->setReadOnly(true);
    txtPriceItmDiscription->setFocusPolicy(Qt::ClickFocus); // not a tab stop
    txtLaborPrice = fMakeLineEdit(gbxEditArea, "txtLaborPrice", kPriceLimit);
    txtMatPrice = fMakeLineEdit(gbxEditArea, "txtMatPrice", kPriceLimit);
    for (QLineEdit* price : {txtLaborPrice, txtMatPrice}) {
        price->setAlignment(Qt::AlignRight);
        // Attaches the numeric filter that fSavePriceItem relies on; a lone separator can still
        // pass it.
        TDecimalInput::pAttach(price);
    }
    // How much of the item one painter does in an hour; the hours of every document come from it.
    txtProductionRate = fMakeLineEdit(gbxEditArea, "txtProductionRate", kRateLimit);
    txtProductionRate->setAlignment(Qt::AlignRight);
    TDecimalInput::pAttach(txtProductionRate);
    lblProductionRateUnit = new QLabel(gbxEditArea);
    lblProductionRateUnit->setObjectName(QStringLiteral("lblProductionRateUnit"));
    // Every change re-evaluates Save, including programmatic fills, which is why filling happens
    // under mLoading.
    for (QLineEdit* field : {txtPriceItmDiscription, txtLaborPrice, txtMatPrice, txtProductionRate})
        connect(field, &QLineEdit::textChanged, this, &TfrmPricePainter::pEnableSaveButton);
    lblPriceItmID = new QLabel(gbxEditArea);
    lblPriceItmID->setObjectName(QStringLiteral("lblPriceItmID"));
    // The hidden label holds the number of the item being edited; fSavePriceItem reads it back to
    // know which item to store.
    lblPriceItmID->setVisible(false);

    auto label = [](const char* name, const QString& caption, QLineEdit* buddy) {
        return fBuddyLabel(caption, buddy, name);
    };
    // Prices hold ten characters; their fields need not be wider than that.
    const int priceWidth = txtLaborPrice->fontMetrics().horizontalAdvance(QStringLiteral("0000000.00")) + 24;
    txtLaborPrice->setFixedWidth(priceWidth);
    txtMatPrice->setFixedWidth(priceWidth);
    auto* grid = new QGridLayout(gbxEditArea);
    grid->setHorizontalSpacing(8);
    grid->addWidget(
        label("lblPriceItmDiscription", QStringLiteral("Price Item Description"), txtPriceItmDiscription), 0,
        0);
    grid->addWidget(txtPriceItmDiscription, 0, 1, 1, 4);
    grid->addWidget(label("lblLaborPrice", QStringLiteral("Labor Price"), txtLaborPrice), 1, 0);
    grid->addWidget(txtLaborPrice, 1, 1);
    grid->addWidget(label("lblMatPrice", QStringLiteral("Material Price"), txtMatPrice), 1, 2,
                    Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(txtMatPrice, 1, 3);
    txtProductionRate->setFixedWidth(priceWidth);
    lblProductionRate = label("lblProductionRate", QStringLiteral("Production Rate"), txtProductionRate);
    grid->addWidget(lblProductionRate, 2, 0);
    grid->addWidget(txtProductionRate, 2, 1);
    grid->addWidget(lblProductionRateUnit, 2, 2, 1, 3);
    grid->setColumnMinimumWidth(2, 110);
    // Only the empty fifth column stretches, so the fields keep their fixed widths when the box
    // widens.
    grid->setColumnStretch(4, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setMenuBar(ToolBarfrmPricePainter);
    layout->addWidget(lstPrice, 1);
    layout->addWidget(gbxEditArea);
    setSizeGripEnabled(false);
    // The window is at least 876 by 550 and grows only if its contents' size hint needs more.
    setFixedSize(QSize(876, 550).expandedTo(sizeHint()));
}

// ---------------------------------------------------------------------------------------------
// Opening and closing

void TfrmPricePainter::FormShow() {
    // The current window, as its launcher names it; the document's prices leave the editor's kind.
    if (!gDocumentEditorOpen)
        gCurrentWindowKind = wkPriceSheet;
    pShowFormInformation();
    pClearEditArea();
    // Preview is shown only when the feature is offered; pEnablePrintButton separately decides
    // whether it is enabled.
    actPrintPreview->setVisible(fOffers(TFeature::PrintPreview));
    const bool rates = fOffers(TFeature::ProductionRates);
    // The rate column and all three rate controls follow the same feature flag.
    lstPrice->setColumnHidden(pcProductionRate, !rates);
    for (QWidget* control :
         {static_cast<QWidget*>(lblProductionRate), static_cast<QWidget*>(txtProductionRate),
          static_cast<QWidget*>(lblProductionRateUnit)})
        control->setVisible(rates);
    lstPrice->setFocus();
}

void TfrmPricePainter::pShowFormInformation() {
    setWindowTitle(QStringLiteral("Painter Price Sheet"));
    lstPrice->setToolTip(QStringLiteral("Select a Price Item to edit"));
    txtPriceItmDiscription->setToolTip(QStringLiteral("Name of Price Item"));
    txtLaborPrice->setToolTip(QStringLiteral("Enter a Labor Price"));
    txtMatPrice->setToolTip(QStringLiteral("Enter a Material Price"));
    txtProductionRate->setToolTip(
        gDocumentEditorOpen
            ? QStringLiteral("Production rates are kept with the price sheet for every document; change "
                             "them from the Price Sheet of the main window")
            : QStringLiteral("How much of this item one painter does in an hour (%1)")
                  .arg(fRateLimitsText()));
}

// ---------------------------------------------------------------------------------------------
// Browsing

void TfrmPricePainter::pClearEditArea() {
    // Unlocks the list for browsing. The fields are emptied and disabled under the loading guard,
    // so their textChanged signals do not enable Save.
    lstPrice->setEnabled(true);
    {
        TLoading loading(mLoading);
        for (QLineEdit* field : {txtPriceItmDiscription, txtLaborPrice, txtMatPrice, txtProductionRate}) {
            field->clear();
            field->setEnabled(false);
        }
        lblPriceItmID->clear();
        lblProductionRateUnit->clear();
    }
    actSave->setEnabled(false);
    actCancel->setEnabled(false);
    // Reloading from storage means a just-saved item shows its stored values.
    pQueryPriceList();
    pShowToolBarButtons();
}

void TfrmPricePainter::pQueryPriceList() {
    // The editor flag and the invoice number choose between the general sheet and the current
    // document's prices.
    const QList<TrecPriceItem> rows = fQueryPriceList(gDocumentEditorOpen, gInvHeader.intInvNumber);
    // Repaints stay off while the list is rebuilt, and items are added in one batch.
    lstPrice->setUpdatesEnabled(false);
    lstPrice->clear();
    QList<QTreeWidgetItem*> items;
    items.reserve(rows.size());
    for (const TrecPriceItem& row : rows) {
        // Cell order follows TPriceColumn: display prices are formatted with Curr, while the raw
        // price text goes into the hidden columns for editing.
        auto* item = new QTreeWidgetItem(QStringList{
            row.strPrcItemName, Curr(row.dbLbrPrc), Curr(row.dbMatPrc), row.strLbrPrcText, row.strMatPrcText,
            QString::number(row.intPrcItemNumID), rateCaption(row.intPrcItemNumID)});
        item->setTextAlignment(pcLaborPrice, Qt::AlignRight | Qt::AlignVCenter);
        item->setTextAlignment(pcMaterialPrice, Qt::AlignRight | Qt::AlignVCenter);
        items << item;
    }
    lstPrice->addTopLevelItems(items);
    lstPrice->setUpdatesEnabled(true);
}

void TfrmPricePainter::pShowToolBarButtons() {
    pEnablePrintButton();
}

void TfrmPricePainter::pEnablePrintButton() {
    // Printing is allowed only while browsing (list enabled), with at least one row, and never
    // from the document editor; Preview mirrors Print.
    actPrint->setEnabled(lstPrice->isEnabled() && lstPrice->topLevelItemCount() > 0 && !gDocumentEditorOpen);
    actPrintPreview->setEnabled(actPrint->isEnabled());
}

// ---------------------------------------------------------------------------------------------
// Editing one item

void TfrmPricePainter::lstPriceClick(QTreeWidgetItem* item) {
    // Clicks on an unselected row, or while an item is being edited (list disabled), are ignored.
    if (!item || !item->isSelected() || !lstPrice->isEnabled())
        return;
    {
        TLoading loading(mLoading);
        txtPriceItmDiscription->setText(item->text(pcDescription));
        txtLaborPrice->setText(fPriceForEdit(item->text(pcLabPrice)));
        txtMatPrice->setText(fPriceForEdit(item->text(pcMatPrice)));
        lblPriceItmID->setText(item->text(pcPriceItmID));
        // The item number from the hidden column decides whether a rate exists to show.
        const int number = item->text(pcPriceItmID).toInt();
        if (hasRate(number))
            txtProductionRate->setText(
                fRateText(gProductionRates[std::size_t(number)]).remove(QLocale().groupSeparator()));
        lblProductionRateUnit->setText(fRateUnitText(number));
    }
    // Disabling the list locks the selection during the edit and, through pEnablePrintButton,
    // turns printing off.
    lstPrice->setEnabled(false);
    for (QLineEdit* field : {txtPriceItmDiscription, txtLaborPrice, txtMatPrice})
        field->setEnabled(true);
    // A document's own prices: its hours still come from the price sheet's rates.
    txtProductionRate->setEnabled(!gDocumentEditorOpen && hasRate(item->text(pcPriceItmID).toInt()));
    // Save stays off until the user changes a field and pEnableSaveButton runs.
    actSave->setEnabled(false);
    actCancel->setEnabled(true);
    pShowToolBarButtons();
    txtLaborPrice->setFocus();
}

void TfrmPricePainter::pEnableSaveButton() {
    if (mLoading)
        return;
    // Both prices must be non-empty. A rate is required only while its field is enabled, so an
    // item without a rate saves with an empty rate field.
    actSave->setEnabled(!txtLaborPrice->text().isEmpty() && !txtMatPrice->text().isEmpty() &&
                        (!txtProductionRate->isEnabled() || !txtProductionRate->text().isEmpty()));
    pShowToolBarButtons();
}

bool TfrmPricePainter::fSavePriceItem() {
    // The one filter keeps typed and pasted prices numeric; a lone separator still gets through and
    // is refused here, before anything is written.
    double prices[2] = {0.0, 0.0};
    const std::pair<QLineEdit*, const char*> fields[] = {{txtLaborPrice, "Labor Price"},
                                                         {txtMatPrice, "Material Price"}};
    for (int i = 0; i < 2; ++i) {
        QLineEdit* field = fields[i].first;
        if (field->text().isEmpty())
            continue; // an empty price is stored as 0.0
        // On a bad price nothing is written: the message names the field and gives 12.5 formatted
        // in the current locale (for example "12.50"). Focus then returns to the field with its
        // text selected.
        if (!fReadPrice(field->text(), prices[i])) {
            pInformationMessage(
                QStringLiteral("The %1 \"%2\" is not a valid price.\nEnter digits with at most one decimal "
                               "separator, for example %3.")
                    .arg(QLatin1String(fields[i].second), field->text(), QLocale().toString(12.5, 'f', 2)));
            field->setFocus();
            field->selectAll();
            return false;
        }
    }
    const int number = lblPriceItmID->text().toInt();
    // This is recomputed here from the feature, the editor flag and the item number, so a rate
    // field hidden by the feature is never read.
    const bool withRate = fOffers(TFeature::ProductionRates) && !gDocumentEditorOpen && hasRate(number);
    qint64 rate = 0;
    // The rate is parsed only when it will be stored; a parse failure stops the save before
    // anything is written.
    if (withRate && !fReadRate(txtProductionRate->text(), rate)) {
        pInformationMessage(QStringLiteral("The Production Rate \"%1\" is not a valid rate.\nEnter %2 %3.")
                                .arg(txtProductionRate->text(), fRateLimitsText(), fRateUnitText(number)));
        txtProductionRate->setFocus();
        txtProductionRate->selectAll();
        return false;
    }
    {
        // The progress form exists only for this block, around the write.
        TSavingForm progress(QStringLiteral("Saving Price Information..."));
        // A rate item on the general sheet stores its prices and rate together; otherwise only the
        // prices go to the general sheet or to the current document.
        if (withRate)
            pSavePriceItemAndRate(number, prices[0], prices[1], rate);
        else
            pSavePriceItem(number, prices[0], prices[1], gDocumentEditorOpen, gInvHeader.intInvNumber);
        if (gDocumentEditorOpen)
            gChangesMade = true;
    }
    // True tells the caller the item was stored.
    return true;
}

void TfrmPricePainter::pPrintPriceList(bool preview) {
    // The report prints the rows of the list as shown.
    pPrint(TrecPrintRequest{wkPriceSheet, fShownList(lstPrice->model()), preview});
}
