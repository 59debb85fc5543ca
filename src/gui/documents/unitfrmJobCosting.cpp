/*
 * Keeps the actual hours worked and materials bought for the current document and sets them
 * against its estimate. FormShow loads the saved actuals for the document's number into mSaved and
 * a working copy, mActuals. Adding and removing rows change only the working copy, and each step
 * ends in pShowActuals, which rebuilds both lists, the Save state and the summary. Saving writes
 * the working copy, makes it the saved copy and sets gChangesMade, so unsaved changes are simply
 * the two copies differing. The estimate side is computed from the editor's globals: gInvHeader,
 * lstvwInvoiceData, the price lists, the tax flag and the production rates.
 */
#include "unitfrmJobCosting.h"

#include "unitClock.h"
#include "unitCommandGuard.h"
#include "unitCompanyData.h"
#include "unitDataEncoding.h"
#include "unitDecimalInput.h"
#include "unitJobHours.h"
#include "unitShowMessageBox.h"
#include "unitTaxAndTotals.h"
#include "unitVariables.h"
#include "unitWindowKit.h"

#include <QAction>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// Builds a read-only list with whole-row, single selection and no clickable headers. Column 1 is
// set to stretch, so the captions must have at least two entries; in both lists column 1 holds the
// worker or supplier name.
QTreeWidget* makeList(QWidget* parent, const char* name, const QString& accessibleName,
                      const QStringList& captions) {
    auto* list = new QTreeWidget(parent);
    list->setObjectName(QLatin1String(name));
    list->setAccessibleName(accessibleName);
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setAllColumnsShowFocus(true);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->header()->setSectionsClickable(false);
    list->setColumnCount(int(captions.size()));
    list->setHeaderLabels(captions);
    // The name takes the room; the amounts stay beside it.
    list->header()->setStretchLastSection(false);
    list->header()->setSectionResizeMode(1, QHeaderView::Stretch);
    return list;
}

QDateEdit* makeDate(QWidget* parent, const char* name) {
    auto* picker = new QDateEdit(parent);
    picker->setObjectName(QLatin1String(name));
    picker->setCalendarPopup(true);
    picker->setDisplayFormat(fShortDateFormat());
    return picker;
}

QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    return button;
}

// Hours are kept as hundredths and shown with two decimals in the user's locale; for example, 750
// shows as 7.50 and 1 shows as 0.01.
QString hoursText(qint64 hundredths) {
    return QLocale().toString(double(hundredths) / 100.0, 'f', 2);
}

// A list can keep a current item after its selection is cleared, so the item must also be
// selected. The result is -1 when nothing is selected, which both the remove steps and the
// buttons' enabled states rely on.
int selectedRow(const QTreeWidget* list) {
    QTreeWidgetItem* item = list->currentItem();
    return item && item->isSelected() ? list->indexOfTopLevelItem(item) : -1;
}
} // namespace

TfrmJobCosting::TfrmJobCosting(QWidget* parent) : TPainterDialog(parent) {
    setObjectName(QStringLiteral("TfrmJobCosting"));
    actClose = fMakeAction(this, "actClose", QStringLiteral("Close"), QStringLiteral("close"),
                           QStringLiteral("Close"));
    actSave = fMakeAction(this, "actSave", QStringLiteral("Save"), QStringLiteral("save"),
                          QStringLiteral("Save the hours and materials of this job"), QKeySequence::Save);
    actHelp = fMakeHelpAction(this, QStringLiteral("Open Help"));
    connect(actClose, &QAction::triggered, this, &QWidget::close);
    // Save runs the same pSave as the close path's fSaveChanges, so both ways of saving behave
    // alike.
    connect(actSave, &QAction::triggered, this, fCommand([this] { pSave(); }));
    ToolBarJobCosting = fMakeToolBar(this, "ToolBarJobCosting", {{actClose}, {actSave}, {actHelp}});

    // Hours worked.
    QGroupBox* hoursGroup = fMakeGroupBox(QStringLiteral("Hours Worked"), this, "GroupBoxJobHours");
    lstvwJobHours =
        makeList(hoursGroup, "lstvwJobHours", QStringLiteral("Hours worked"),
                 {QStringLiteral("Date"), QStringLiteral("Worker or Crew"), QStringLiteral("Hours"),
                  QStringLiteral("Hourly Cost"), QStringLiteral("Cost")});
    dtpHoursDate = makeDate(hoursGroup, "dtpHoursDate");
    // The worker's length is capped by kJobWorkerLimit, and the supplier's by kJobSupplierLimit.
    txtWorker = fMakeLineEdit(hoursGroup, "txtWorker", kJobWorkerLimit);
    txtHours = fMakeLineEdit(hoursGroup, "txtHours", 10);
    txtHourlyCost = fMakeLineEdit(hoursGroup, "txtHourlyCost", 10);
    // Both hour fields take decimal input; their text is read later, on Add, by fReadHundredths.
    TDecimalInput::pAttach(txtHours);
    TDecimalInput::pAttach(txtHourlyCost);
    btnAddHours = makeButton(hoursGroup, "btnAddHours", QStringLiteral("&Add Hours"));
    btnRemoveHours = makeButton(hoursGroup, "btnRemoveHours", QStringLiteral("Remove Hours"));
    auto* hoursLayout = new QGridLayout(hoursGroup);
    hoursLayout->addWidget(lstvwJobHours, 0, 0, 1, 6);
    hoursLayout->addWidget(fBuddyLabel(QStringLiteral("&Date"), dtpHoursDate, "lblHoursDate"), 1, 0);
    hoursLayout->addWidget(fBuddyLabel(QStringLiteral("&Worker or Crew"), txtWorker, "lblWorker"), 1, 1);
    hoursLayout->addWidget(fBuddyLabel(QStringLiteral("&Hours"), txtHours, "lblHours"), 1, 2);
    hoursLayout->addWidget(fBuddyLabel(QStringLiteral("Hourly &Cost"), txtHourlyCost, "lblHourlyCost"), 1, 3);
    hoursLayout->addWidget(dtpHoursDate, 2, 0);
    hoursLayout->addWidget(txtWorker, 2, 1);
    hoursLayout->addWidget(txtHours, 2, 2);
    hoursLayout->addWidget(txtHourlyCost, 2, 3);
    hoursLayout->addWidget(btnAddHours, 2, 4);
    hoursLayout->addWidget(btnRemoveHours, 2, 5);
    hoursLayout->setColumnStretch(1, 1);

    // Materials bought.
    QGroupBox* materialGroup =
        fMakeGroupBox(QStringLiteral("Materials Bought"), this, "GroupBoxJobMaterials");
    lstvwJobMaterials =
        makeList(materialGroup, "lstvwJobMaterials", QStringLiteral("Materials bought"),
                 {QStringLiteral("Date"), QStringLiteral("Supplier"), QStringLiteral("Amount")});
    dtpMaterialDate = makeDate(materialGroup, "dtpMaterialDate");
    txtSupplier = fMakeLineEdit(materialGroup, "txtSupplier", kJobSupplierLimit);
    txtMaterialAmount = fMakeLineEdit(materialGroup, "txtMaterialAmount", 12);
    TDecimalInput::pAttach(txtMaterialAmount);
    btnAddMaterial = makeButton(materialGroup, "btnAddMaterial", QStringLiteral("Add &Material"));
    btnRemoveMaterial = makeButton(materialGroup, "btnRemoveMaterial", QStringLiteral("Remove Material"));
    auto* materialLayout = new QGridLayout(materialGroup);
    materialLayout->addWidget(lstvwJobMaterials, 0, 0, 1, 5);
    materialLayout->addWidget(fBuddyLabel(QStringLiteral("Da&te"), dtpMaterialDate, "lblMaterialDate"), 1, 0);
    materialLayout->addWidget(fBuddyLabel(QStringLiteral("&Supplier"), txtSupplier, "lblSupplier"), 1, 1);
    materialLayout->addWidget(fBuddyLabel(QStringLiteral("A&mount"), txtMaterialAmount, "lblMaterialAmount"),
                              1, 2);
    materialLayout->addWidget(dtpMaterialDate, 2, 0);
    materialLayout->addWidget(txtSupplier, 2, 1);
    materialLayout->addWidget(txtMaterialAmount, 2, 2);
    materialLayout->addWidget(btnAddMaterial, 2, 3);
    materialLayout->addWidget(btnRemoveMaterial, 2, 4);
    materialLayout->setColumnStretch(1, 1);

    lblJobCostSummary = new QLabel(this);
    lblJobCostSummary->setObjectName(QStringLiteral("lblJobCostSummary"));
    lblJobCostSummary->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Three lines: the estimate, the actuals and the margin.
    lblJobCostSummary->setMinimumHeight(lblJobCostSummary->fontMetrics().lineSpacing() * 3 + 4);

    connect(btnAddHours, &QPushButton::clicked, this, fCommand([this] { pAddHours(); }));
    connect(btnRemoveHours, &QPushButton::clicked, this, fCommand([this] { pRemoveHours(); }));
    connect(btnAddMaterial, &QPushButton::clicked, this, fCommand([this] { pAddMaterial(); }));
    connect(btnRemoveMaterial, &QPushButton::clicked, this, fCommand([this] { pRemoveMaterial(); }));
    // Enter in a row's last field adds the row.
    connect(txtHourlyCost, &QLineEdit::returnPressed, this, fCommand([this] { pAddHours(); }));
    connect(txtMaterialAmount, &QLineEdit::returnPressed, this, fCommand([this] { pAddMaterial(); }));
    // One handler serves both lists and sets both buttons, so each Remove button follows its own
    // list whichever list changed.
    for (QTreeWidget* list : {lstvwJobHours, lstvwJobMaterials})
        connect(list, &QTreeWidget::itemSelectionChanged, this, [this] {
            btnRemoveHours->setEnabled(selectedRow(lstvwJobHours) >= 0);
            btnRemoveMaterial->setEnabled(selectedRow(lstvwJobMaterials) >= 0);
        });

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(ToolBarJobCosting);
    layout->addWidget(hoursGroup, 3);
    layout->addWidget(materialGroup, 2);
    layout->addWidget(lblJobCostSummary);
    pNoDefaultButtons(this);
    resize(820, 620);
}

void TfrmJobCosting::FormShow() {
    // The document number is taken from gInvHeader each time the window is shown, and it is then
    // used for both the load and the save.
    mNumber = gInvHeader.intInvNumber;
    setWindowTitle(QStringLiteral("Job Costs: %1 %2").arg(gInvHeader.strInvName).arg(mNumber));
    pSetHint(txtWorker, QStringLiteral("Who did the work: a painter or a crew"));
    pSetHint(txtHours, QStringLiteral("Hours worked, to two decimals"));
    pSetHint(txtHourlyCost, QStringLiteral("What an hour of this worker or crew costs you"));
    pSetHint(txtSupplier, QStringLiteral("Where the materials were bought"));
    pSetHint(txtMaterialAmount, QStringLiteral("What the materials cost, before the job's own taxes"));
    // The working copy starts equal to the saved one, so Save starts disabled and
    // fHasUnsavedChanges is false until a row is added or removed.
    mSaved = fLoadJobActuals(mNumber);
    mActuals = mSaved;
    // Both date pickers are reset to today on every show, while the rows keep the dates they were
    // entered with.
    const QDate today = fToday();
    dtpHoursDate->setDate(today);
    dtpMaterialDate->setDate(today);
    pShowActuals();
    txtWorker->setFocus();
}

// The lists are rebuilt from scratch in the order of mActuals. A list row's index is therefore the
// same as its index in mActuals, which pRemoveHours and pRemoveMaterial use directly.
void TfrmJobCosting::pShowActuals() {
    lstvwJobHours->clear();
    for (const TrecActualHours& row : mActuals.hours) {
        auto* item = new QTreeWidgetItem({fDateToDb(row.date), row.worker, hoursText(row.hours),
                                          fCentsText(row.hourlyCost), fCentsText(fRowLaborCost(row))});
        // Columns 2 to 4 are the hours and the two amounts, so they are aligned right.
        for (int c = 2; c <= 4; ++c)
            item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
        lstvwJobHours->addTopLevelItem(item);
    }
    lstvwJobMaterials->clear();
    for (const TrecMaterialBought& row : mActuals.materials) {
        auto* item = new QTreeWidgetItem({fDateToDb(row.date), row.supplier, fCentsText(row.amount)});
        item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
        lstvwJobMaterials->addTopLevelItem(item);
    }
    // Column 1 is left out because it stretches to fill the room the other columns leave.
    for (QTreeWidget* list : {lstvwJobHours, lstvwJobMaterials})
        for (int c = 0; c < list->columnCount(); ++c)
            if (c != 1)
                list->resizeColumnToContents(c);
    // The rebuilt lists have nothing selected, so both Remove buttons stay off until a row is
    // picked.
    btnRemoveHours->setEnabled(false);
    btnRemoveMaterial->setEnabled(false);
    actSave->setEnabled(fHasUnsavedChanges());

    // The estimate is the document as the editor holds it.
    const TrecStoredDocument document{gInvHeader, lstvwInvoiceData, gLaborPrices, gMaterialPrices};
    // The cost is computed from the estimate, the working copy of the actuals, the company's tax
    // setting and the production rates, so the summary shows unsaved rows too.
    const TrecJobCost job = fJobCost(document, mActuals, gCmpnyInvData.gTaxOn, gProductionRates);
    // When the percent text comes back empty, the parenthesised percent is left out of the margin
    // line.
    const QString percent = fMarginPercentText(job.fMargin(), job.priceBeforeTax);
    lblJobCostSummary->setText(
        QStringLiteral(
            "Estimate: %1 hours, labor %2, materials %3\nActual: %4 hours, labor %5, materials %6\n"
            "Gross margin: %7%8 of %9 before tax")
            .arg(hoursText(job.estHours), fCentsText(job.estLabor), fCentsText(job.estMaterials),
                 hoursText(job.actHours), fCentsText(job.actLabor), fCentsText(job.actMaterials),
                 fCentsText(job.fMargin()),
                 percent.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(percent),
                 fCentsText(job.priceBeforeTax)));
}

// The checks run in order: worker, hours, then hourly cost. At the first failure a message is
// shown, focus moves to that field and nothing is added. Hours must be from 0.01 (one hundredth)
// to kJobHoursMost, while the hourly cost may be zero.
void TfrmJobCosting::pAddHours() {
    TrecActualHours row;
    row.date = dtpHoursDate->date();
    row.worker = txtWorker->text().trimmed();
    if (row.worker.isEmpty()) {
        pInformationMessage(QStringLiteral("Enter the worker or crew."));
        txtWorker->setFocus();
        return;
    }
    // The same bounds are passed to the reader and shown in the message, so the message always
    // names the range that was checked.
    if (!fReadHundredths(txtHours->text(), 1, kJobHoursMost, row.hours)) {
        pInformationMessage(
            QStringLiteral("Enter the hours, from %1 to %2.").arg(hoursText(1), hoursText(kJobHoursMost)));
        txtHours->setFocus();
        return;
    }
    if (!fReadHundredths(txtHourlyCost->text(), 0, kJobHourlyCostMost, row.hourlyCost)) {
        pInformationMessage(QStringLiteral("Enter the hourly cost, from %1 to %2.")
                                .arg(fCentsText(0), fCentsText(kJobHourlyCostMost)));
        txtHourlyCost->setFocus();
        return;
    }
    // The row is appended at the end. Its date, worker and hourly cost stay in the fields for the
    // next entry.
    mActuals.hours << row;
    // The next day of the same worker is typed the quickest: only the hours go.
    txtHours->clear();
    pShowActuals();
    txtHours->setFocus();
}

// As with hours, the supplier is checked before the amount, and the first failure stops the add.
// The amount must be at least one cent, up to kJobMaterialMost.
void TfrmJobCosting::pAddMaterial() {
    TrecMaterialBought row;
    row.date = dtpMaterialDate->date();
    row.supplier = txtSupplier->text().trimmed();
    if (row.supplier.isEmpty()) {
        pInformationMessage(QStringLiteral("Enter the supplier."));
        txtSupplier->setFocus();
        return;
    }
    if (!fReadHundredths(txtMaterialAmount->text(), 1, kJobMaterialMost, row.amount)) {
        pInformationMessage(QStringLiteral("Enter the amount, from %1 to %2.")
                                .arg(fCentsText(1), fCentsText(kJobMaterialMost)));
        txtMaterialAmount->setFocus();
        return;
    }
    // The date and supplier stay in their fields, so several purchases from the same supplier are
    // entered one after another with only the amount retyped.
    mActuals.materials << row;
    txtMaterialAmount->clear();
    pShowActuals();
    txtMaterialAmount->setFocus();
}

void TfrmJobCosting::pRemoveHours() {
    const int row = selectedRow(lstvwJobHours);
    if (row < 0)
        return;
    // Removing changes only the working copy. Removing a row just added brings the two copies back
    // to equal, and Save turns off again.
    mActuals.hours.removeAt(row);
    pShowActuals();
}

void TfrmJobCosting::pRemoveMaterial() {
    const int row = selectedRow(lstvwJobMaterials);
    if (row < 0)
        return;
    mActuals.materials.removeAt(row);
    pShowActuals();
}

// The actuals are written under the document number taken at show time, and then the saved copy is
// made equal to the working one. gChangesMade is set on every save, even when nothing differed.
void TfrmJobCosting::pSave() {
    pSaveJobActuals(mNumber, mActuals);
    mSaved = mActuals;
    gChangesMade = true;
    // The refresh after saving is what turns Save off, since the two copies now compare equal.
    pShowActuals();
}

bool TfrmJobCosting::fHasUnsavedChanges() const {
    // Unsaved changes are found by comparing the whole working copy with the saved copy, rows and
    // order included, not by a flag.
    return mActuals != mSaved;
}

QString TfrmJobCosting::fSaveQuestion() const {
    return QStringLiteral("Save the hours and materials of this job?");
}

bool TfrmJobCosting::fSaveChanges() {
    // Always returns true; no failure from pSaveJobActuals reaches the close question here.
    pSave();
    return true;
}
