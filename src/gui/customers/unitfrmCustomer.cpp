/*
 * Maintains customers on two pages of a stacked widget. The list page has a search mode, a search
 * text and a table of customers; the edit page fills from one customer and saves back. A
 * TListEditController holds Save, Cancel, the list and the save question, and calls back into
 * fStoreCustomer, pShowCustomerList and lstvCustomersClick. Programmatic changes run under the
 * mLoading guard, which the change handlers test so they return early. mLoaded keeps the record as
 * it was filled, so fields the user left alone save their stored text whole. While a document
 * editor is open, clicking a customer copies it to the document and closes the window.
 */
#include "unitfrmCustomer.h"

#include "unitAppInfo.h"
#include "unitColourSchedule.h"
#include "unitCommandGuard.h"
#include "unitCompanyData.h"
#include "unitDocumentMail.h"
#include "unitListEditController.h"
#include "unitLoadingGuard.h"
#include "unitModPrintData.h"
#include "unitShowMessageBox.h"
#include "unitShowfrmSaving.h"
#include "unitVariables.h"
#include "unitWindowKit.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStyle>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// Limits in characters: txtCustNotesChange cuts notes to 250, and the payment terms, e-mail and
// search text cap their edit fields.
constexpr int kNotesLimit = 250;
constexpr int kPaymentTermsLimit = 25;
constexpr int kEmailLimit = 60;
constexpr int kSearchTextLimit = 30;

// List columns: caption and designed width (0 = hidden).
struct TrecListColumn {
    const char* caption;
    int width;
};
// Column 0 holds the customer ID, hidden; lstvCustomersClick reads it back to load the record. The
// other widths are minimums that pQueryCustomerList may widen.
constexpr TrecListColumn kListColumns[] = {
    {"Cust ID", 0},   {"Company", 150},         {"Customer Name", 140},
    {"Address", 150}, {"City, State Zip", 150}, {"Phone Number", 120},
};

const QString kSaveQuestion = QStringLiteral("Save changes to this customer?");

// A field the user left alone keeps the stored text, even where that is longer than the field
// could show.
QString keptText(const QString& shown, const QString& loaded, int maxLength) {
    // Example: a stored address of 45 characters shows as its first 40 in a field limited to 40.
    // If the field still shows those 40, all 45 are kept; any edit saves the field's text instead.
    return shown == loaded.left(maxLength) ? loaded : shown;
}
} // namespace

TfrmCustomer::TfrmCustomer(QWidget* parent) : TPainterDialog(parent) {
    setObjectName(QStringLiteral("TfrmCustomer"));
    pCreateToolBar();
    pgctrlCustomer = new QStackedWidget(this);
    pgctrlCustomer->setObjectName(QStringLiteral("pgctrlCustomer"));
    pCreateListPage();
    pCreateEditPage();

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(ToolBarfrmCustomer);
    layout->addWidget(pgctrlCustomer);
    resize(820, 500);

    // The controller gets the window, Save, Cancel, the list, the save question and three
    // callbacks: store the shown customer, return to the list, and open a clicked row.
    mController = new TListEditController(
        {this, actSave, actCancel, lstvCustomers, kSaveQuestion, [this] { return fStoreCustomer(); },
         [this] { pShowCustomerList(); }, [this](QTreeWidgetItem* item) { lstvCustomersClick(item); }});
    pAskWith(mController);
}

TfrmCustomer::~TfrmCustomer() = default;

void TfrmCustomer::pCreateToolBar() {
    actClose = fMakeAction(this, "actClose", QStringLiteral("Close"), QStringLiteral("close"),
                           QStringLiteral("Close"));
    actNewCustomer =
        fMakeAction(this, "actNewCustomer", QStringLiteral("New Customer"), QStringLiteral("add"),
                    QStringLiteral("Add a new Customer"), QKeySequence::New);
    actSave = fMakeAction(this, "actSave", QStringLiteral("Save"), QStringLiteral("save"),
                          QStringLiteral("Save changes to current Customer"), QKeySequence::Save);
    actCancel = fMakeAction(this, "actCancel", QStringLiteral("Cancel"), QStringLiteral("cancel"),
                            QStringLiteral("Cancel and return to main Customer list"));
    actDelete = fMakeAction(this, "actDelete", QStringLiteral("Delete"), QStringLiteral("delete"),
                            QStringLiteral("Delete current Customer"));
    actPrintPreview =
        fMakeAction(this, "actPrintPreview", QStringLiteral("Print Preview"), QStringLiteral("print-preview"),
                    QStringLiteral("Print Preview customer list"));
    actPrint = fMakeAction(this, "actPrint", QStringLiteral("Print"), QStringLiteral("print"),
                           QStringLiteral("Print customer list"), QKeySequence::Print);
    actHelp = fMakeHelpAction(this, QStringLiteral("Open Help"));

    connect(actClose, &QAction::triggered, this, &QWidget::close);
    // Tool-bar commands run through fCommand, while Close goes straight to the window's close.
    connect(actNewCustomer, &QAction::triggered, this, fCommand([this] { actNewCustomerExecute(); }));
    connect(actDelete, &QAction::triggered, this, fCommand([this] { actDeleteExecute(); }));
    connect(actPrintPreview, &QAction::triggered, this, fCommand([this] { pPrintCustomerList(true); }));
    connect(actPrint, &QAction::triggered, this, fCommand([this] { pPrintCustomerList(false); }));

    ToolBarfrmCustomer = fMakeToolBar(this, "ToolBarfrmCustomer",
                                      {{actClose},
                                       {actNewCustomer},
                                       {actSave, actCancel, actDelete},
                                       {actPrintPreview, actPrint},
                                       {actHelp}});
}

// Each edit field re-evaluates Save through pEnableSavebtn whenever its text changes.
QLineEdit* TfrmCustomer::makeField(const char* name, int maxLength) {
    QLineEdit* field = fMakeLineEdit(gbxCustomer, name, maxLength);
    connect(field, &QLineEdit::textChanged, this, &TfrmCustomer::pEnableSavebtn);
    return field;
}

void TfrmCustomer::pCreateListPage() {
    tbsheetListArea = new QWidget(pgctrlCustomer);
    tbsheetListArea->setObjectName(QStringLiteral("tbsheetListArea"));

    cmboCustSearch = new QComboBox(tbsheetListArea);
    cmboCustSearch->setObjectName(QStringLiteral("cmboCustSearch"));
    // The combo's index is the mode passed to fQueryCustomerList and fIsPrefixSearch.
    cmboCustSearch->addItems(fCustomerSearchModes());
    cmboCustSearch->setMaxVisibleItems(14);
    QLabel* lblCustSearch = fBuddyLabel(QStringLiteral("Search By: "), cmboCustSearch, "lblCustSearch");
    connect(cmboCustSearch, &QComboBox::currentIndexChanged, this,
            fCommand([this] { cmboCustSearchChange(); }));

    txtCustSearch = fMakeLineEdit(tbsheetListArea, "txtCustSearch", kSearchTextLimit);
    QLabel* lblCustSearchFor = fBuddyLabel(QStringLiteral("Search For: "), txtCustSearch, "lblCustSearchFor");
    connect(txtCustSearch, &QLineEdit::textChanged, this, fCommand([this] { txtCustSearchChange(); }));

    lstvCustomers = new QTreeWidget(tbsheetListArea);
    lstvCustomers->setObjectName(QStringLiteral("lstvCustomers"));
    lstvCustomers->setAccessibleName(QStringLiteral("Customer list"));
    // A flat table with one selected row at a time, selected across all columns, and never edited
    // in place.
    lstvCustomers->setRootIsDecorated(false);
    lstvCustomers->setUniformRowHeights(true);
    lstvCustomers->setAllColumnsShowFocus(true);
    lstvCustomers->setSelectionMode(QAbstractItemView::SingleSelection);
    lstvCustomers->setSelectionBehavior(QAbstractItemView::SelectRows);
    lstvCustomers->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QStringList captions;
    for (const auto& column : kListColumns)
        captions << QLatin1String(column.caption);
    lstvCustomers->setHeaderLabels(captions);
    lstvCustomers->header()->setStretchLastSection(false);
    for (int i = 0; i < int(std::size(kListColumns)); ++i) {
        if (kListColumns[i].width == 0)
            lstvCustomers->setColumnHidden(i, true);
        else
            lstvCustomers->setColumnWidth(i, kListColumns[i].width);
    }

    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(lblCustSearch);
    searchRow->addWidget(cmboCustSearch);
    searchRow->addSpacing(16);
    searchRow->addWidget(lblCustSearchFor);
    searchRow->addWidget(txtCustSearch, 1);
    auto* layout = new QVBoxLayout(tbsheetListArea);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(searchRow);
    layout->addWidget(lstvCustomers, 1);
    pgctrlCustomer->addWidget(tbsheetListArea);
}

void TfrmCustomer::pCreateEditPage() {
    tbsheetEditArea = new QWidget(pgctrlCustomer);
    tbsheetEditArea->setObjectName(QStringLiteral("tbsheetEditArea"));
    gbxCustomer = new QGroupBox(tbsheetEditArea);
    gbxCustomer->setObjectName(QStringLiteral("gbxCustomer"));

    txtCustId = new QLineEdit(gbxCustomer);
    txtCustId->setObjectName(QStringLiteral("txtCustId"));
    // The ID is program-made: read-only, reached by click only so Tab passes it by, and coloured
    // like a tooltip to set it apart from the editable fields.
    txtCustId->setReadOnly(true);
    txtCustId->setFocusPolicy(Qt::ClickFocus);
    QPalette info = txtCustId->palette();
    info.setColor(QPalette::Base, info.color(QPalette::ToolTipBase));
    info.setColor(QPalette::Text, info.color(QPalette::ToolTipText));
    txtCustId->setPalette(info);
    txtCustCmpnyName = makeField("txtCustCmpnyName", 35);
    txtCustFrstName = makeField("txtCustFrstName", 20);
    txtCustLstName = makeField("txtCustLstName", 20);
    txtCustAddress = makeField("txtCustAddress", 40);
    txtCustCity = makeField("txtCustCity", 25);
    txtCustState = makeField("txtCustState", 25);
    txtCustZipCode = makeField("txtCustZipCode", 16);
    txtCustMainPhone = makeField("txtCustMainPhone", 25);
    txtCustExtraPhone1 = makeField("txtCustExtraPhone1", 25);
    txtCustExtraPhone1Name = makeField("txtCustExtraPhone1Name", 12);
    txtCustExtraPhone2 = makeField("txtCustExtraPhone2", 25);
    txtCustExtraPhone2Name = makeField("txtCustExtraPhone2Name", 12);
    txtCustEmail = makeField("txtCustEmail", kEmailLimit);

    SpinEditCustDiscount = new QSpinBox(gbxCustomer);
    SpinEditCustDiscount->setObjectName(QStringLiteral("SpinEditCustDiscount"));
    SpinEditCustDiscount->setRange(0, 100);
    SpinEditCustDiscount->setSingleStep(1);
    // The discount is stepped with the arrows only, never typed.
    if (auto* editor = SpinEditCustDiscount->findChild<QLineEdit*>())
        editor->setReadOnly(true);
    connect(SpinEditCustDiscount, &QSpinBox::valueChanged, this, &TfrmCustomer::pEnableSavebtn);

    ckbxTaxExempt = new QCheckBox(QStringLiteral("Tax Exempt"), gbxCustomer);
    ckbxTaxExempt->setObjectName(QStringLiteral("ckbxTaxExempt"));
    connect(ckbxTaxExempt, &QCheckBox::toggled, this, &TfrmCustomer::pEnableSavebtn);
    txtCustTaxExemptNumber = makeField("txtCustTaxExemptNumber", 20);

    cmbPaymentTerms = new QComboBox(gbxCustomer);
    cmbPaymentTerms->setObjectName(QStringLiteral("cmbPaymentTerms"));
    // Editable, so terms outside the company's list can be typed; NoInsert keeps typed terms out
    // of that list.
    cmbPaymentTerms->setEditable(true);
    cmbPaymentTerms->setInsertPolicy(QComboBox::NoInsert);
    cmbPaymentTerms->lineEdit()->setMaxLength(kPaymentTermsLimit);
    connect(cmbPaymentTerms, &QComboBox::editTextChanged, this, &TfrmCustomer::pEnableSavebtn);

    txtCustNotes = new QPlainTextEdit(gbxCustomer);
    txtCustNotes->setObjectName(QStringLiteral("txtCustNotes"));
    txtCustNotes->setTabChangesFocus(true);
    connect(txtCustNotes, &QPlainTextEdit::textChanged, this, &TfrmCustomer::txtCustNotesChange);

    mEditGrid = new QGridLayout(gbxCustomer);
    mEditGrid->setHorizontalSpacing(8);
    mEditGrid->setVerticalSpacing(6);
    // The left column puts ten label and field pairs in rows 0 to 9 of columns 0 and 1.
    const std::pair<QLineEdit*, QLabel*> leftColumn[] = {
        {txtCustId, fBuddyLabel(QStringLiteral("Customer Id Number"), txtCustId, "lblCustId")},
        {txtCustCmpnyName, fBuddyLabel(QStringLiteral("Company Name"), txtCustCmpnyName, "lblCustCmpnyName")},
        {txtCustFrstName, fBuddyLabel(QStringLiteral("First Name"), txtCustFrstName, "lblCustFrstName")},
        {txtCustLstName, fBuddyLabel(QStringLiteral("Last Name"), txtCustLstName, "lblCustLstName")},
        {txtCustAddress, fBuddyLabel(QStringLiteral("Address"), txtCustAddress, "lblCustAddress")},
        {txtCustCity, fBuddyLabel(QStringLiteral("City"), txtCustCity, "lblCustCity")},
        {txtCustState, fBuddyLabel(QStringLiteral("State"), txtCustState, "lblCustState")},
        {txtCustZipCode, fBuddyLabel(QStringLiteral("Zip Code"), txtCustZipCode, "lblCustZipCode")},
        {txtCustMainPhone,
         fBuddyLabel(QStringLiteral("Main Phone Number"), txtCustMainPhone, "lblCustMainPhone")},
        {txtCustEmail, fBuddyLabel(QStringLiteral("E-mail Address"), txtCustEmail, "lblCustEmail")},
    };
    int row = 0;
    for (const auto& [field, label] : leftColumn) {
        mEditGrid->addWidget(label, row, 0);
        mEditGrid->addWidget(field, row, 1);
        ++row;
    }

    lblCustExtraPhone1 =
        fBuddyLabel(QStringLiteral("Extra Phone Number 1"), txtCustExtraPhone1, "lblCustExtraPhone1");
    lblCustExtraPhone1Name =
        fBuddyLabel(QStringLiteral("Name"), txtCustExtraPhone1Name, "lblCustExtraPhone1Name");
    lblCustExtraPhone2 =
        fBuddyLabel(QStringLiteral("Extra Phone Number 2"), txtCustExtraPhone2, "lblCustExtraPhone2");
    lblCustExtraPhone2Name =
        fBuddyLabel(QStringLiteral("Name"), txtCustExtraPhone2Name, "lblCustExtraPhone2Name");
    lblCustomerDiscount =
        fBuddyLabel(QStringLiteral("Customer Discount"), SpinEditCustDiscount, "lblCustomerDiscount");
    lblCustTaxExemptNumber =
        fBuddyLabel(QStringLiteral("Tax Exempt Number"), txtCustTaxExemptNumber, "lblCustTaxExemptNumber");
    lblPaymentTerms = fBuddyLabel(QStringLiteral("Payment Terms"), cmbPaymentTerms, "lblPaymentTerms");
    lblCustNotes = fBuddyLabel(QStringLiteral("Notes"), txtCustNotes, "lblCustNotes");

    // Right-hand column: label, field, and for the extra phones their name with its label.
    constexpr int gap = 2; // an empty column between the two halves
    mEditGrid->setColumnMinimumWidth(gap, 12);
    mEditGrid->addWidget(lblCustExtraPhone1, 0, 3);
    mEditGrid->addWidget(txtCustExtraPhone1, 0, 4);
    mEditGrid->addWidget(lblCustExtraPhone1Name, 0, 5);
    mEditGrid->addWidget(txtCustExtraPhone1Name, 0, 6);
    mEditGrid->addWidget(lblCustExtraPhone2, 1, 3);
    mEditGrid->addWidget(txtCustExtraPhone2, 1, 4);
    mEditGrid->addWidget(lblCustExtraPhone2Name, 1, 5);
    mEditGrid->addWidget(txtCustExtraPhone2Name, 1, 6);
    mEditGrid->addWidget(lblCustomerDiscount, 2, 3);
    mEditGrid->addWidget(SpinEditCustDiscount, 2, 4, Qt::AlignLeft);
    // Row 3 is the first free row of the right column while the extra phones and the discount hold
    // rows 0 to 2.
    pPlaceTaxTermsAndNotes(3);
    mEditGrid->setColumnStretch(1, 3);
    mEditGrid->setColumnStretch(4, 2);
    mEditGrid->setColumnStretch(6, 1);
    mEditGrid->setRowStretch(10, 1); // the fields stay together at the top; the notes take the rest

    // Name fields hold 12 characters; keep them narrower than the numbers they label.
    const int nameWidth = txtCustExtraPhone1Name->fontMetrics().horizontalAdvance(QLatin1Char('M')) * 8;
    txtCustExtraPhone1Name->setMinimumWidth(nameWidth);
    txtCustExtraPhone2Name->setMinimumWidth(nameWidth);

    auto* layout = new QVBoxLayout(tbsheetEditArea);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(gbxCustomer, 1);
    // The colour list exists only in editions offering MaintenanceWindows; elsewhere
    // lstvCustomerColours is tested before each use.
    if (fOffers(TFeature::MaintenanceWindows)) {
        // Years later the customer calls for a touch-up: what went on which wall, from any of the jobs.
        gbxCustomerColours =
            fMakeGroupBox(QStringLiteral("Colours Used"), tbsheetEditArea, "gbxCustomerColours");
        lstvCustomerColours = new QTreeWidget(gbxCustomerColours);
        lstvCustomerColours->setObjectName(QStringLiteral("lstvCustomerColours"));
        lstvCustomerColours->setAccessibleName(QStringLiteral("Colours used"));
        lstvCustomerColours->setRootIsDecorated(false);
        lstvCustomerColours->setUniformRowHeights(true);
        lstvCustomerColours->setAllColumnsShowFocus(true);
        lstvCustomerColours->setEditTriggers(QAbstractItemView::NoEditTriggers);
        lstvCustomerColours->setHeaderLabels(
            {QStringLiteral("Job"), QStringLiteral("Date"), QStringLiteral("Room"), QStringLiteral("Surface"),
             QStringLiteral("Brand"), QStringLiteral("Product"), QStringLiteral("Colour"),
             QStringLiteral("Code"), QStringLiteral("Sheen")});
        auto* coloursLayout = new QVBoxLayout(gbxCustomerColours);
        coloursLayout->addWidget(lstvCustomerColours);
        layout->addWidget(gbxCustomerColours, 1);
    }
    pgctrlCustomer->addWidget(tbsheetEditArea);
}

void TfrmCustomer::pPlaceTaxTermsAndNotes(int firstRow) {
    // Each widget is taken out of the grid first, so a second placement leaves it only in its new
    // cell.
    for (QWidget* w : {static_cast<QWidget*>(lblCustTaxExemptNumber),
                       static_cast<QWidget*>(txtCustTaxExemptNumber), static_cast<QWidget*>(ckbxTaxExempt),
                       static_cast<QWidget*>(lblPaymentTerms), static_cast<QWidget*>(cmbPaymentTerms),
                       static_cast<QWidget*>(lblCustNotes), static_cast<QWidget*>(txtCustNotes)})
        mEditGrid->removeWidget(w);
    mEditGrid->addWidget(lblCustTaxExemptNumber, firstRow, 3);
    mEditGrid->addWidget(txtCustTaxExemptNumber, firstRow, 4);
    mEditGrid->addWidget(ckbxTaxExempt, firstRow, 5, 1, 2);
    mEditGrid->addWidget(lblPaymentTerms, firstRow + 1, 3);
    mEditGrid->addWidget(cmbPaymentTerms, firstRow + 1, 4, 1, 3);
    mEditGrid->addWidget(lblCustNotes, firstRow + 2, 3, Qt::AlignTop);
    // The notes always end at row 10, the stretching row. With firstRow 3 they start at row 5 and
    // span 6 rows; with firstRow 0 they start at row 2 and span 9.
    mEditGrid->addWidget(txtCustNotes, firstRow + 2, 4, 11 - (firstRow + 2), 3);
}

// ---------------------------------------------------------------------------------------------
// Opening and closing

void TfrmCustomer::FormShow() {
    // The current window, as its launcher names it; a chooser leaves the editor's kind.
    if (!gDocumentEditorOpen)
        gCurrentWindowKind = wkCustomerList;
    // Showing the list also clears the edit page and resets the search to csAllCustomers, so each
    // showing starts from that mode with no text.
    pShowCustomerList();
    pShowFormInformation();
    // Preview is hidden in editions without it; pEnablePrintButton still enables it together with
    // Print.
    actPrintPreview->setVisible(fOffers(TFeature::PrintPreview));
    pHideEditionFields();
}

void TfrmCustomer::pShowFormInformation() {
    setWindowTitle(QStringLiteral("Customer Maintenance"));
    const std::pair<QWidget*, const char*> hints[] = {
        {txtCustId, "Computer generated number \u2013 Cannot be changed"},
        {txtCustFrstName, "Enter Customer First Name"},
        {txtCustLstName, "Enter Customer Last Name"},
        {txtCustCmpnyName, "Enter Customers Company Name"},
        {txtCustAddress, "Enter Customer Address"},
        {txtCustCity, "Enter Customer City"},
        {txtCustState, "Enter Customer State"},
        {txtCustZipCode, "Enter Customer Zip Code"},
        {txtCustMainPhone, "Enter Customer Main Phone Number"},
        {txtCustEmail, "Enter the Customer's E-mail Address, used when documents are sent by e-mail"},
        {txtCustExtraPhone1, "Enter Customer Extra Phone Number"},
        {txtCustExtraPhone2, "Enter Customer Extra Phone Number"},
        {txtCustExtraPhone1Name, "Enter Customer Extra Phone Name"},
        {txtCustExtraPhone2Name, "Enter Customer Extra Phone Name"},
        {txtCustTaxExemptNumber, "Enter Customer Tax Exempt Number"},
        {txtCustNotes, "Enter Notes about this Customer"},
        {SpinEditCustDiscount, "Enter Customer Discount Percent"},
        {cmbPaymentTerms, "Select oe Enter Payment Terms for this Customer"},
        {ckbxTaxExempt, "Check if Customer is Tax Exempt"},
        {txtCustSearch, "Enter Customer information to search by"},
        {cmboCustSearch, "Search Customer list by"},
        {lstvCustomers, "Select Customer to edit"},
    };
    for (const auto& [widget, hint] : hints)
        widget->setToolTip(QString::fromUtf8(hint));

    // Filling the terms list changes the combo's text, which without the guard would reach
    // pEnableSavebtn.
    TLoading loading(mLoading);
    cmbPaymentTerms->clear();
    // Slots 1 to 10 of the company's terms are offered, and empty slots are skipped; slot 0 is
    // never read.
    for (int i = 1; i <= 10; ++i) {
        const QString& term = gCmpnyInvData.gPaymentTerms[std::size_t(i)];
        if (!term.isEmpty())
            cmbPaymentTerms->addItem(term);
    }
    // Adding the first choice would also make it the text; a customer starts without terms.
    cmbPaymentTerms->setCurrentIndex(-1);
    cmbPaymentTerms->setEditText(QString());
}

void TfrmCustomer::pHideEditionFields() {
    // With extra phones offered, the layout built at construction stays as it is.
    if (fOffers(TFeature::CustomerExtraPhones))
        return;
    for (QWidget* w :
         {static_cast<QWidget*>(lblCustomerDiscount), static_cast<QWidget*>(SpinEditCustDiscount),
          static_cast<QWidget*>(txtCustExtraPhone1), static_cast<QWidget*>(txtCustExtraPhone2),
          static_cast<QWidget*>(txtCustExtraPhone1Name), static_cast<QWidget*>(txtCustExtraPhone2Name),
          static_cast<QWidget*>(lblCustExtraPhone1), static_cast<QWidget*>(lblCustExtraPhone2),
          static_cast<QWidget*>(lblCustExtraPhone1Name), static_cast<QWidget*>(lblCustExtraPhone2Name)})
        w->hide();
    // Tax exempt and payment terms move up into the rows the hidden fields leave free.
    pPlaceTaxTermsAndNotes(0);
}

bool TfrmCustomer::FormCloseQuery() {
    // A false answer from fAskToSaveChanges keeps the window open; the progress window is closed
    // only when the close goes ahead.
    if (!fAskToSaveChanges())
        return false;
    pCloseSavingForm();
    return true;
}

// ---------------------------------------------------------------------------------------------
// List mode

void TfrmCustomer::pClearEditFields() {
    // Clearing under the guard keeps the emptied fields from re-evaluating Save.
    TLoading loading(mLoading);
    for (QLineEdit* field :
         {txtCustId, txtCustCmpnyName, txtCustFrstName, txtCustLstName, txtCustAddress, txtCustCity,
          txtCustState, txtCustZipCode, txtCustMainPhone, txtCustExtraPhone1, txtCustExtraPhone1Name,
          txtCustExtraPhone2, txtCustExtraPhone2Name, txtCustTaxExemptNumber, txtCustEmail})
        field->clear();
    cmbPaymentTerms->setCurrentIndex(-1);
    cmbPaymentTerms->setEditText(QString());
    txtCustNotes->clear();
    SpinEditCustDiscount->setValue(0);
    ckbxTaxExempt->setChecked(false);
    // With an empty mLoaded, keptText compares against empty text, so a new customer saves each
    // field exactly as typed.
    mLoaded = TrecCustomer{};
    // The colour list is emptied with the fields, in editions that have it.
    if (lstvCustomerColours)
        lstvCustomerColours->clear();
}

void TfrmCustomer::pClearEditArea() {
    pClearEditFields();
    TLoading loading(mLoading);
    // The search returns to csAllCustomers with its text empty and disabled, so the next query
    // uses that mode with no text.
    cmboCustSearch->setCurrentIndex(csAllCustomers);
    txtCustSearch->clear();
    txtCustSearch->setEnabled(false);
}

void TfrmCustomer::pShowCustomerList() {
    pClearEditArea();
    // Of the edit actions only New Customer stays enabled on the list page until a row is opened.
    pgctrlCustomer->setCurrentWidget(tbsheetListArea);
    gbxCustomer->setTitle(QStringLiteral("Customer Information Work Area"));
    actDelete->setEnabled(false);
    actSave->setEnabled(false);
    actCancel->setEnabled(false);
    actNewCustomer->setEnabled(true);
    // The list is then queried for the reset search.
    pQueryCustomerList();
}

void TfrmCustomer::pQueryCustomerList() {
    const QList<TrecCustomer> rows =
        fQueryCustomerList(cmboCustSearch->currentIndex(), txtCustSearch->text());
    // Repainting is held off while the list is cleared and refilled in one batch.
    lstvCustomers->setUpdatesEnabled(false);
    lstvCustomers->clear();
    QList<QTreeWidgetItem*> items;
    items.reserve(rows.size());
    for (const TrecCustomer& c : rows) {
        items << new QTreeWidgetItem(QStringList{
            QString::number(c.intCustomerID),
            c.strCustCompany,
            c.strCustFirstName + QLatin1Char(' ') + c.strCustLastName,
            c.strCustAddress,
            c.strCustCity + QStringLiteral(", ") + c.strCustState + QLatin1Char(' ') + c.strCustZipCode,
            c.strCustMainPhone,
        });
    }
    lstvCustomers->addTopLevelItems(items);
    // The designed widths are the least; a column grows (never shrinks, so the list does not jump
    // while the user types) until its longest entry shows whole.
    const QFontMetrics metrics = lstvCustomers->fontMetrics();
    // Example: with a focus margin of 2, the padding is 16. An entry 180 pixels wide widens a
    // 150-pixel column to 196, while a 90-pixel entry leaves it at 150.
    const int padding = 2 * lstvCustomers->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 12;
    // Column 0, the hidden ID, is skipped.
    for (int i = 1; i < int(std::size(kListColumns)); ++i) {
        int width = lstvCustomers->columnWidth(i);
        for (const QTreeWidgetItem* item : std::as_const(items))
            width = std::max(width, metrics.horizontalAdvance(item->text(i)) + padding);
        lstvCustomers->setColumnWidth(i, width);
    }
    lstvCustomers->setUpdatesEnabled(true);
    pEnablePrintButton();
}

void TfrmCustomer::pEnablePrintButton() {
    const bool listPage = pgctrlCustomer->currentWidget() == tbsheetListArea;
    // Print needs the list page, at least one row and no open document editor.
    actPrint->setEnabled(listPage && lstvCustomers->topLevelItemCount() > 0 && !gDocumentEditorOpen);
    // Emptying the search text under the guard keeps txtCustSearchChange from starting another
    // query.
    TLoading loading(mLoading);
    if (listPage) {
        cmboCustSearch->setEnabled(true);
        // Only prefix modes take typed text. In the other modes, and on the edit page, the text is
        // emptied and the field disabled.
        const bool prefix = fIsPrefixSearch(cmboCustSearch->currentIndex());
        if (!prefix && !txtCustSearch->text().isEmpty())
            txtCustSearch->clear();
        txtCustSearch->setEnabled(prefix);
    } else {
        cmboCustSearch->setEnabled(false);
        txtCustSearch->setEnabled(false);
        if (!txtCustSearch->text().isEmpty())
            txtCustSearch->clear();
    }
    // Print Preview is enabled exactly when Print is.
    actPrintPreview->setEnabled(actPrint->isEnabled());
}

void TfrmCustomer::cmboCustSearchChange() {
    if (mLoading)
        return;
    if (fIsPrefixSearch(cmboCustSearch->currentIndex())) {
        {
            // The clearing is guarded so it does not query on its own; the single query follows
            // below.
            TLoading loading(mLoading);
            txtCustSearch->clear();
        }
        txtCustSearch->setEnabled(true);
        txtCustSearch->setFocus();
    } else {
        lstvCustomers->setFocus();
    }
    pQueryCustomerList();
}

void TfrmCustomer::txtCustSearchChange() {
    if (mLoading)
        return;
    // In every mode after the first, each keystroke runs a new query, so the list narrows as the
    // user types.
    if (cmboCustSearch->currentIndex() > 0)
        pQueryCustomerList();
}

// ---------------------------------------------------------------------------------------------
// Edit and new mode

void TfrmCustomer::pEnableSavebtn() {
    if (mLoading)
        return;
    // Save needs a first name, a last name or a company. Example: a record with only an address
    // and a phone keeps Save off.
    actSave->setEnabled(!txtCustFrstName->text().isEmpty() || !txtCustLstName->text().isEmpty() ||
                        !txtCustCmpnyName->text().isEmpty());
}

void TfrmCustomer::txtCustNotesChange() {
    // Under the guard no cut is made, so notes loaded longer than 250 characters stay whole until
    // the user edits them.
    if (!mLoading && fLimitPlainText(txtCustNotes, kNotesLimit))
        return; // the cut comes back here as a change of its own
    pEnableSavebtn();
}

void TfrmCustomer::actNewCustomerExecute() {
    pClearEditFields();
    // The fields start empty, and Save stays off until pEnableSavebtn sees a name or a company.
    pgctrlCustomer->setCurrentWidget(tbsheetEditArea);
    gbxCustomer->setTitle(QStringLiteral("New Customer Information"));
    actCancel->setEnabled(true);
    actNewCustomer->setEnabled(false);
    actDelete->setEnabled(false);
    actSave->setEnabled(false);
    pEnablePrintButton();
    txtCustCmpnyName->setFocus();
}

void TfrmCustomer::pShowCustomerColours(const TrecCustomer& customer) {
    if (!lstvCustomerColours)
        return;
    lstvCustomerColours->clear();
    // Choosing a customer for a document closes the window at once: nothing to list.
    if (customer.intCustomerID == 0 || gDocumentEditorOpen)
        return;
    // Colours are found by the customer's full name and company, not by ID.
    for (const TrecPastColour& c : fCustomerColours(fCustomerFullName(customer), customer.strCustCompany)) {
        auto* item = new QTreeWidgetItem(lstvCustomerColours);
        const QStringList texts{c.strInvName + QLatin1Char(' ') + QString::number(c.intInvNumber),
                                c.strInvDate,
                                c.strRoom,
                                c.strSurface,
                                c.entry.strBrand,
                                c.entry.strProduct,
                                c.entry.strColourName,
                                c.entry.strColourCode,
                                c.entry.strSheen};
        // The nine texts fill the nine columns in header order, starting with the job name and
        // number.
        for (int column = 0; column < texts.size(); ++column)
            item->setText(column, texts.at(column));
    }
    // Columns are fitted to their contents after each refill.
    for (int column = 0; column < lstvCustomerColours->columnCount(); ++column)
        lstvCustomerColours->resizeColumnToContents(column);
}

void TfrmCustomer::pFillEditArea(const TrecCustomer& c) {
    TLoading loading(mLoading);
    // mLoaded is stored first, because fCustomerFromEditArea passes each field through keptText
    // against it.
    mLoaded = c;
    pShowCustomerColours(c);
    // A customer ID of 0 shows as an empty field, which reads back as 0.
    txtCustId->setText(c.intCustomerID ? QString::number(c.intCustomerID) : QString());
    txtCustFrstName->setText(c.strCustFirstName);
    txtCustLstName->setText(c.strCustLastName);
    txtCustCmpnyName->setText(c.strCustCompany);
    txtCustAddress->setText(c.strCustAddress);
    txtCustCity->setText(c.strCustCity);
    txtCustState->setText(c.strCustState);
    txtCustZipCode->setText(c.strCustZipCode);
    txtCustMainPhone->setText(c.strCustMainPhone);
    txtCustEmail->setText(c.strCustEmail);
    txtCustExtraPhone1->setText(c.strCustExtraPhone1);
    txtCustExtraPhone2->setText(c.strCustExtraPhone2);
    txtCustExtraPhone1Name->setText(c.strCustExtraPhone1Name);
    txtCustExtraPhone2Name->setText(c.strCustExtraPhone2Name);
    // The spin box holds the value within 0 to 100.
    SpinEditCustDiscount->setValue(c.intCustDiscount);
    ckbxTaxExempt->setChecked(c.strCustTaxExmpt);
    txtCustTaxExemptNumber->setText(c.strCustTaxExmpNmbr);
    // Set as text, so terms that are not in the company's list still show.
    cmbPaymentTerms->setEditText(c.strCustPmtTerms);
    txtCustNotes->setPlainText(c.strCustNotes);
}

TrecCustomer TfrmCustomer::fCustomerFromEditArea() const {
    auto text = [this](const QLineEdit* field, const QString& loaded) {
        return keptText(field->text(), loaded, field->maxLength());
    };
    TrecCustomer c;
    // The read-only ID field gives 0 when empty, as it is for a new customer.
    c.intCustomerID = txtCustId->text().toInt();
    c.strCustFirstName = text(txtCustFrstName, mLoaded.strCustFirstName);
    c.strCustLastName = text(txtCustLstName, mLoaded.strCustLastName);
    c.strCustCompany = text(txtCustCmpnyName, mLoaded.strCustCompany);
    c.strCustAddress = text(txtCustAddress, mLoaded.strCustAddress);
    c.strCustCity = text(txtCustCity, mLoaded.strCustCity);
    c.strCustState = text(txtCustState, mLoaded.strCustState);
    c.strCustZipCode = text(txtCustZipCode, mLoaded.strCustZipCode);
    c.strCustMainPhone = text(txtCustMainPhone, mLoaded.strCustMainPhone);
    c.strCustExtraPhone1 = text(txtCustExtraPhone1, mLoaded.strCustExtraPhone1);
    c.strCustExtraPhone2 = text(txtCustExtraPhone2, mLoaded.strCustExtraPhone2);
    c.strCustExtraPhone1Name = text(txtCustExtraPhone1Name, mLoaded.strCustExtraPhone1Name);
    c.strCustExtraPhone2Name = text(txtCustExtraPhone2Name, mLoaded.strCustExtraPhone2Name);
    c.intCustDiscount = SpinEditCustDiscount->value();
    c.strCustTaxExmpt = ckbxTaxExempt->isChecked();
    c.strCustTaxExmpNmbr = text(txtCustTaxExemptNumber, mLoaded.strCustTaxExmpNmbr);
    // The combo's text is compared at the 25-character limit its line edit was given.
    c.strCustPmtTerms = keptText(cmbPaymentTerms->currentText(), mLoaded.strCustPmtTerms, kPaymentTermsLimit);
    // Notes are taken as shown. Loaded notes are never cut, so this is the stored text until the
    // user edits it.
    c.strCustNotes = txtCustNotes->toPlainText();
    // Surrounding spaces are dropped before fStoreCustomer checks the address.
    c.strCustEmail = text(txtCustEmail, mLoaded.strCustEmail).trimmed();
    return c;
}

void TfrmCustomer::lstvCustomersClick(QTreeWidgetItem* item) {
    if (!item || !item->isSelected())
        return;
    // The record is read again by the ID in hidden column 0, not taken from the row's texts.
    pFillEditArea(fLoadCustomer(item->text(0).toInt()));
    // Opened from a document editor, the window acts as a chooser: the customer goes to the
    // document and the window closes without showing the edit page.
    if (gDocumentEditorOpen) {
        pChooseCustomer();
        return;
    }
    pgctrlCustomer->setCurrentWidget(tbsheetEditArea);
    actNewCustomer->setEnabled(false);
    actCancel->setEnabled(true);
    actDelete->setEnabled(true);
    // Save stays off until a field changes.
    actSave->setEnabled(false);
    pEnablePrintButton();
    gbxCustomer->setTitle(QStringLiteral("Edit Customer Information"));
    txtCustCmpnyName->setFocus();
}

void TfrmCustomer::pChooseCustomer() {
    // The edit area was just filled, so unchanged fields give the document the stored record as
    // read.
    pCopyCustomerToDocument(fCustomerFromEditArea());
    gChangesMade = true;
    actSave->setEnabled(false); // nothing to ask when the window closes
    close();
}

bool TfrmCustomer::fStoreCustomer() {
    const TrecCustomer customer = fCustomerFromEditArea();
    // Documents go to this address through the mail program: one plain address or none.
    if (!customer.strCustEmail.isEmpty() && !fIsMailAddress(customer.strCustEmail)) {
        pInformationMessage(QStringLiteral("Enter one e-mail address such as name@example.com, or leave "
                                           "E-mail Address empty."));
        txtCustEmail->setFocus();
        // False reports that nothing was saved, with focus on the address for correction.
        return false;
    }
    TSavingForm progress(QStringLiteral("Saving Customer Information..."));
    fSaveCustomer(customer);
    return true;
}

void TfrmCustomer::actDeleteExecute() {
    // The question comes before the ID check, so for an unsaved new customer the user is asked and
    // then nothing is deleted.
    if (fYesNoCancelMessage(QStringLiteral("Delete this Customers from your list?")) != QMessageBox::Yes)
        return;
    if (txtCustId->text().isEmpty())
        return;
    TSavingForm progress(QStringLiteral("Deleting Customer Information..."));
    // The ID comes from the read-only field.
    pDeleteCustomer(txtCustId->text().toInt());
    pShowCustomerList();
}

void TfrmCustomer::pPrintCustomerList(bool preview) {
    // The report prints the customers the list shows, in list order, each read again by its ID.
    pPrint(TrecPrintRequest{wkCustomerList, fShownList(lstvCustomers->model()), preview});
}
