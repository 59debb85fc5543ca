#include "unitfrmPricePainter.h"

#include "unitApis.h"
#include "unitAppInfo.h"
#include "unitDataModImages.h"
#include "unitModPrintData.h"
#include "unitPriceData.h"
#include "unitRecords.h"
#include "unitShowMessageBox.h"
#include "unitShowfrmSaving.h"
#include "unitTaxAndTotals.h"
#include "unitVariables.h"

#include <QAction>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
enum TPriceColumn : int {
    pcDescription,
    pcLaborPrice,
    pcMaterialPrice,
    pcLabPrice,
    pcMatPrice,
    pcPriceItmID
};

struct TrecListColumn {
    const char* caption;
    int width; // 0 = hidden
};
constexpr TrecListColumn kListColumns[] = {
    {"Description", 345}, {"Labor Price", 130}, {"Material Price", 130},
    {"LabPrice", 0},      {"MatPrice", 0},      {"PriceItmID", 0},
};
constexpr int kDescriptionLimit = 45;
constexpr int kPriceLimit = 10;

const QString kSaveQuestion = QStringLiteral("Save changes to this Price Item?");

// Whether a key press is a typed character that the key filter judges. Keys that move the focus,
// close the window or only read the text (copy, select all) are left to their usual work, as is
// Delete, which the desktop does not report as a character either.
bool isTypedCharacter(const QKeyEvent* key) {
    if (key->matches(QKeySequence::Copy) || key->matches(QKeySequence::SelectAll))
        return false;
    switch (key->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Delete:
        return false;
    default:
        return !key->text().isEmpty();
    }
}
} // namespace

TfrmPricePainter::TfrmPricePainter(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TfrmPricePainter"));
    pCreateToolBar();
    pCreateListAndEditArea();

    // The report prints the rows of the list as shown.
    mPrintList = std::make_unique<TPrintListLink>(wkPriceSheet, [this] {
        TrecPrintList list;
        for (int i = 0; i < lstPrice->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = lstPrice->topLevelItem(i);
            TrecListRow row{item->text(pcDescription), {}};
            for (int column = pcLaborPrice; column <= pcPriceItmID; ++column)
                row.subItems << item->text(column);
            list.rows << row;
        }
        return list;
    });
}

TfrmPricePainter::~TfrmPricePainter() = default;

QAction* TfrmPricePainter::makeAction(const char* name, const QString& caption, const QString& icon,
                                      const QString& hint) {
    auto* action = new QAction(TdatamodImages::icon(icon), caption, this);
    action->setObjectName(QLatin1String(name));
    action->setToolTip(hint.isEmpty() ? caption : hint);
    action->setStatusTip(hint);
    return action;
}

void TfrmPricePainter::pCreateToolBar() {
    actClose =
        makeAction("actClose", QStringLiteral("Close"), QStringLiteral("close"), QStringLiteral("Close"));
    actSave = makeAction("actSave", QStringLiteral("Save"), QStringLiteral("save"),
                         QStringLiteral("Save current Price Item to your list"));
    actCancel = makeAction("actCancel", QStringLiteral("Cancel"), QStringLiteral("cancel"),
                           QStringLiteral("Cancel Edit of this price Item"));
    actPrintPreview =
        makeAction("actPrintPreview", QStringLiteral("Print Preview"), QStringLiteral("print-preview"),
                   QStringLiteral("Print Preview current Price list"));
    actPrint = makeAction("actPrint", QStringLiteral("Print"), QStringLiteral("print"),
                          QStringLiteral("Print current Price list"));
    actHelp = makeAction("actHelp", QStringLiteral("Help"), QStringLiteral("help"), QString());
    actSave->setShortcut(QKeySequence::Save);
    actPrint->setShortcut(QKeySequence::Print);
    actHelp->setShortcut(QKeySequence::HelpContents);

    connect(actClose, &QAction::triggered, this, &QWidget::close);
    connect(actSave, &QAction::triggered, this, [this] { fSavePriceItem(); });
    connect(actCancel, &QAction::triggered, this, &TfrmPricePainter::actCancelExecute);
    connect(actPrintPreview, &QAction::triggered, this, [this] { pPrintPriceList(true); });
    connect(actPrint, &QAction::triggered, this, [this] { pPrintPriceList(false); });
    connect(actHelp, &QAction::triggered, this, [] { pOpenHelpFile(); });

    ToolBarfrmPricePainter = new QToolBar(this);
    ToolBarfrmPricePainter->setObjectName(QStringLiteral("ToolBarfrmPricePainter"));
    ToolBarfrmPricePainter->setIconSize(QSize(32, 32));
    ToolBarfrmPricePainter->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    ToolBarfrmPricePainter->addAction(actClose);
    ToolBarfrmPricePainter->addSeparator();
    ToolBarfrmPricePainter->addActions({actSave, actCancel});
    ToolBarfrmPricePainter->addSeparator();
    ToolBarfrmPricePainter->addActions({actPrintPreview, actPrint});
    ToolBarfrmPricePainter->addSeparator();
    ToolBarfrmPricePainter->addAction(actHelp);
    for (QAction* action : ToolBarfrmPricePainter->actions())
        if (QWidget* button = ToolBarfrmPricePainter->widgetForAction(action);
            button && !action->isSeparator())
            button->setObjectName(QStringLiteral("tbtn") + action->objectName().mid(3));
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
    for (int i = 0; i < int(std::size(kListColumns)); ++i) {
        if (kListColumns[i].width == 0)
            lstPrice->setColumnHidden(i, true);
        else
            lstPrice->setColumnWidth(i, kListColumns[i].width);
    }
    lstPrice->headerItem()->setTextAlignment(pcLaborPrice, Qt::AlignRight | Qt::AlignVCenter);
    lstPrice->headerItem()->setTextAlignment(pcMaterialPrice, Qt::AlignRight | Qt::AlignVCenter);
    lstPrice->installEventFilter(this);
    connect(lstPrice, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { lstPriceClick(item); });

    gbxEditArea = new QGroupBox(this);
    gbxEditArea->setObjectName(QStringLiteral("gbxEditArea"));
    txtPriceItmDiscription = new QLineEdit(gbxEditArea);
    txtPriceItmDiscription->setObjectName(QStringLiteral("txtPriceItmDiscription"));
    txtPriceItmDiscription->setReadOnly(true);
    txtPriceItmDiscription->setMaxLength(kDescriptionLimit);
    txtPriceItmDiscription->setFocusPolicy(Qt::ClickFocus); // not a tab stop
    txtLaborPrice = new QLineEdit(gbxEditArea);
    txtLaborPrice->setObjectName(QStringLiteral("txtLaborPrice"));
    txtMatPrice = new QLineEdit(gbxEditArea);
    txtMatPrice->setObjectName(QStringLiteral("txtMatPrice"));
    for (QLineEdit* price : {txtLaborPrice, txtMatPrice}) {
        price->setMaxLength(kPriceLimit);
        price->setAlignment(Qt::AlignRight);
        price->installEventFilter(this);
    }
    for (QLineEdit* field : {txtPriceItmDiscription, txtLaborPrice, txtMatPrice})
        connect(field, &QLineEdit::textChanged, this, &TfrmPricePainter::pEnableSaveButton);
    lblPriceItmID = new QLabel(gbxEditArea);
    lblPriceItmID->setObjectName(QStringLiteral("lblPriceItmID"));
    lblPriceItmID->setVisible(false);

    auto label = [this](const char* name, const QString& caption, QLineEdit* buddy) {
        auto* l = new QLabel(caption, gbxEditArea);
        l->setObjectName(QLatin1String(name));
        l->setBuddy(buddy);
        return l;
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
    grid->setColumnMinimumWidth(2, 110);
    grid->setColumnStretch(4, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setMenuBar(ToolBarfrmPricePainter);
    layout->addWidget(lstPrice, 1);
    layout->addWidget(gbxEditArea);
    setSizeGripEnabled(false);
    setFixedSize(QSize(636, 522).expandedTo(sizeHint()));
}

// ---------------------------------------------------------------------------------------------
// Opening and closing

void TfrmPricePainter::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (mShown)
        return;
    mShown = true;
    pShowFormInformation();
    pClearEditArea();
    actPrintPreview->setVisible(fOffers(TFeature::PrintPreview));
    lstPrice->setFocus();
}

void TfrmPricePainter::pShowFormInformation() {
    setWindowTitle(QStringLiteral("Painter Price Sheet"));
    lstPrice->setToolTip(QStringLiteral("Select a Price Item to edit"));
    txtPriceItmDiscription->setToolTip(QStringLiteral("Name of Price Item"));
    txtLaborPrice->setToolTip(QStringLiteral("Enter a Labor Price"));
    txtMatPrice->setToolTip(QStringLiteral("Enter a Material Price"));
}

void TfrmPricePainter::closeEvent(QCloseEvent* event) {
    event->ignore();
    if (actSave->isEnabled()) {
        const TMessageResult answer = fYesNoCancelMessage(kSaveQuestion);
        if (answer == QMessageBox::Yes) {
            if (!fSavePriceItem())
                return;
        } else if (answer != QMessageBox::No) {
            return;
        }
    }
    event->accept();
}

void TfrmPricePainter::reject() {
    close();
}

bool TfrmPricePainter::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtLaborPrice || watched == txtMatPrice) {
        const auto* field = static_cast<QLineEdit*>(watched);
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (isTypedCharacter(key) && AllowNumDecimalOnly(field->text(), key->text()))
                return true;
        } else if (event->type() == QEvent::InputMethod) {
            // Text composed by an input method passes the same filter, character by character.
            const QString commit = static_cast<QInputMethodEvent*>(event)->commitString();
            QString text = field->text();
            for (const QChar c : commit) {
                if (AllowNumDecimalOnly(text, QString(c)))
                    return true;
                text += c;
            }
        }
    } else if (watched == lstPrice && event->type() == QEvent::KeyPress) {
        // Enter on a row does what a click does, so the list works from the keyboard too.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            lstPriceClick(lstPrice->currentItem());
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------------------------
// Browsing

void TfrmPricePainter::pClearEditArea() {
    lstPrice->setEnabled(true);
    {
        TLoading loading(mLoading);
        for (QLineEdit* field : {txtPriceItmDiscription, txtLaborPrice, txtMatPrice}) {
            field->clear();
            field->setEnabled(false);
        }
        lblPriceItmID->clear();
    }
    actSave->setEnabled(false);
    actCancel->setEnabled(false);
    pQueryPriceList();
    pShowToolBarButtons();
}

void TfrmPricePainter::pQueryPriceList() {
    const QList<TrecPriceItem> rows = fQueryPriceList(gDocumentEditorOpen, gInvHeader.intInvNumber);
    lstPrice->setUpdatesEnabled(false);
    lstPrice->clear();
    QList<QTreeWidgetItem*> items;
    items.reserve(rows.size());
    for (const TrecPriceItem& row : rows) {
        auto* item = new QTreeWidgetItem(QStringList{row.strPrcItemName, Curr(row.dbLbrPrc),
                                                     Curr(row.dbMatPrc), row.strLbrPrcText, row.strMatPrcText,
                                                     QString::number(row.intPrcItemNumID)});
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
    actPrint->setEnabled(lstPrice->isEnabled() && lstPrice->topLevelItemCount() > 0 && !gDocumentEditorOpen);
    actPrintPreview->setEnabled(actPrint->isEnabled());
}

// ---------------------------------------------------------------------------------------------
// Editing one item

void TfrmPricePainter::lstPriceClick(QTreeWidgetItem* item) {
    if (!item || !item->isSelected() || !lstPrice->isEnabled())
        return;
    {
        TLoading loading(mLoading);
        txtPriceItmDiscription->setText(item->text(pcDescription));
        txtLaborPrice->setText(fPriceForEdit(item->text(pcLabPrice)));
        txtMatPrice->setText(fPriceForEdit(item->text(pcMatPrice)));
        lblPriceItmID->setText(item->text(pcPriceItmID));
    }
    lstPrice->setEnabled(false);
    for (QLineEdit* field : {txtPriceItmDiscription, txtLaborPrice, txtMatPrice})
        field->setEnabled(true);
    actSave->setEnabled(false);
    actCancel->setEnabled(true);
    pShowToolBarButtons();
    txtLaborPrice->setFocus();
}

void TfrmPricePainter::pEnableSaveButton() {
    if (mLoading)
        return;
    actSave->setEnabled(!txtLaborPrice->text().isEmpty() && !txtMatPrice->text().isEmpty());
    pShowToolBarButtons();
}

bool TfrmPricePainter::AllowNumDecimalOnly(const QString& fieldText, const QString& typed) const {
    if (typed == QLatin1String("\b"))
        return false;
    if (typed.size() == 1 && typed.at(0) >= QLatin1Char('0') && typed.at(0) <= QLatin1Char('9'))
        return false;
    // One decimal separator at most. The whole text counts, also a selection the key would replace.
    const QString separator = QLocale().decimalPoint();
    if (typed == separator)
        return fieldText.contains(separator);
    return true;
}

bool TfrmPricePainter::fSavePriceItem() {
    // The key filter keeps typed prices numeric, but a pasted or dropped text passes it; such a
    // price is refused here, before anything is written.
    double prices[2] = {0.0, 0.0};
    const std::pair<QLineEdit*, const char*> fields[] = {{txtLaborPrice, "Labor Price"},
                                                         {txtMatPrice, "Material Price"}};
    for (int i = 0; i < 2; ++i) {
        QLineEdit* field = fields[i].first;
        if (field->text().isEmpty())
            continue; // an empty price is stored as 0.0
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
    {
        TSavingForm progress(QStringLiteral("Saving Price Information..."));
        pSavePriceItem(lblPriceItmID->text().toInt(), prices[0], prices[1], gDocumentEditorOpen,
                       gInvHeader.intInvNumber);
        if (gDocumentEditorOpen)
            gChangesMade = true;
    }
    pClearEditArea();
    return true;
}

void TfrmPricePainter::actCancelExecute() {
    if (actSave->isEnabled()) {
        const TMessageResult answer = fYesNoCancelMessage(kSaveQuestion);
        if (answer == QMessageBox::Yes) {
            if (!fSavePriceItem())
                return;
        } else if (answer != QMessageBox::No) {
            return;
        }
    }
    pClearEditArea();
    lstPrice->setFocus();
}

void TfrmPricePainter::pPrintPriceList(bool preview) {
    // The print data module picks the price-sheet report by the window kind; Print is never
    // enabled for a document's saved prices, so the kind is the price sheet's here.
    gCurrentWindowKind = wkPriceSheet;
    if (preview)
        pPrintPreview();
    else
        pPrint();
}
