/*
 * Builds the main window and runs its life cycle. The constructor creates every action, with its
 * handler, menu and toolbar place, and then the central panel. Most texts, the automatic-backup
 * check, the recurring group and the edition-dependent visibility are applied once, on the first
 * show. Most handlers run inside fCommand or fRunCommand. Where a command changes the recurring
 * invoices, the refresh runs as a separate fRunCommand so it happens even when the command fails.
 * On close, preferences, planner cleanup and the automatic backup are each tried in order, and the
 * list connection is closed last.
 */
#include "unitfrmMain.h"

#include "unitAppInfo.h"
#include "unitAppPreferences.h"
#include "unitAppSettings.h"
#include "unitBackupRestore.h"
#include "unitClock.h"
#include "unitCommandGuard.h"
#include "unitDataModImages.h"
#include "unitHomePanel.h"
#include "unitListConnection.h"
#include "unitModPrintData.h"
#include "unitPlanner.h"
#include "unitRecurring.h"
#include "unitShowForms.h"
#include "unitShowfrmSaving.h"
#include "unitVariables.h"
#include "unitWindowKit.h"

#include <QAction>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

// The menus and actions are built before the central area. The status bar is created by its first
// statusBar() call here.
TfrmMain::TfrmMain(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("TfrmMain"));
    setMinimumSize(750, 600);
    resize(1000, 700);
    pCreateMenusAndToolBar();
    pCreateCentralArea();
    statusBar()->setObjectName(QStringLiteral("StatusBarfrmMain"));
}

// Every action is owned by the main window; the icon argument is a name, and an empty name gives
// no icon.
QAction* TfrmMain::makeAction(const char* name, const QString& caption, const QString& icon) {
    return fMakeAction(this, name, caption, icon);
}

void TfrmMain::pCreateMenusAndToolBar() {
    actExit = makeAction("actExit", QStringLiteral("Exit"), QStringLiteral("exit"));
    actNewInvoice = makeAction("actNewInvoice", QStringLiteral("New Invoice"), QStringLiteral("new-invoice"));
    actManualInvoice =
        makeAction("actManualInvoice", QStringLiteral("Manual Invoice"), QStringLiteral("manual-invoice"));
    actInvoiceMaintenance = makeAction("actInvoiceMaintenance", QStringLiteral("Invoice Maintenance"),
                                       QStringLiteral("invoice-maintenance"));
    actCompanyMaintenance =
        makeAction("actCompanyMaintenance", QStringLiteral("Company Maintenance"), QStringLiteral("company"));
    actCustomerMaintenance = makeAction("actCustomerMaintenance", QStringLiteral("Customer Maintenance"),
                                        QStringLiteral("customers"));
    actPriceSheet = makeAction("actPriceSheet", QStringLiteral("Price Sheet"), QStringLiteral("price-sheet"));
    actReport = makeAction("actReport", QStringLiteral("View Report"), QStringLiteral("report"));
    actPaymentsReport =
        makeAction("actPaymentsReport", QStringLiteral("Payments Report"), QStringLiteral("report"));
    actJobCostReport =
        makeAction("actJobCostReport", QStringLiteral("Job Cost Report"), QStringLiteral("report"));
    actBackupCompanyData =
        makeAction("actBackupCompanyData", QStringLiteral("Backup Company Data"), QStringLiteral("backup"));
    actRestoreCompanyData = makeAction("actRestoreCompanyData", QStringLiteral("Restore Company Data"),
                                       QStringLiteral("restore"));
    actAutomaticBackup =
        makeAction("actAutomaticBackup", QStringLiteral("Automatic Backup at Close"), QString());
    // Checkable, so its toggled signal carries the new state to pSetAutomaticBackupEnabled.
    actAutomaticBackup->setCheckable(true);
    actCompanyServer = makeAction("actCompanyServer", QStringLiteral("Company Server..."), QString());
    actContractWriter =
        makeAction("actContractWriter", QStringLiteral("Contract Writer"), QStringLiteral("contract"));
    actWarrantyWriter =
        makeAction("actWarrantyWriter", QStringLiteral("Warranty Writer"), QStringLiteral("warranty"));
    actShowHidePlanner =
        makeAction("actShowHidePlanner", QStringLiteral("Planner"), QStringLiteral("planner"));
    actUpdate = makeAction("actUpdate", QStringLiteral("Check for Updates"), QStringLiteral("update"));
    actHelp = fMakeHelpAction(this);
    actAbout = makeAction("actAbout", QStringLiteral("About"), QStringLiteral("about"));
    actBackupRestore = makeAction("actBackupRestore", QStringLiteral("Backup/Restore"), QString());
    actPrint = makeAction("actPrint", QStringLiteral("Print Activity List"), QStringLiteral("print"));
    actPrintPreview = makeAction("actPrintPreview", QStringLiteral("Print Preview Activity List"),
                                 QStringLiteral("print-preview"));
    // Alt+F4 triggers Exit, which closes the window and so goes through closeEvent.
    actExit->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));

    connect(actExit, &QAction::triggered, this, &QWidget::close);
    // A window that ends with an error leaves the main window as it was; the recurring group is
    // refreshed however it ended.
    connect(actNewInvoice, &QAction::triggered, this, [this] {
        fRunCommand([] { pShowDocumentEditor(true); });
        fRunCommand([this] { pRefreshRecurring(); });
    });
    connect(actManualInvoice, &QAction::triggered, this, fCommand([] { pShowManualInvoice(); }));
    connect(actInvoiceMaintenance, &QAction::triggered, this, fCommand([] { pShowSavedDocuments(); }));
    connect(actCompanyMaintenance, &QAction::triggered, this, fCommand([] { pShowCompanyInfo(); }));
    connect(actCustomerMaintenance, &QAction::triggered, this, fCommand([] { pShowCustomer(); }));
    connect(actPriceSheet, &QAction::triggered, this, fCommand([] { pShowPriceSheet(); }));
    connect(actReport, &QAction::triggered, this, fCommand([] { pShowReport(); }));
    connect(actPaymentsReport, &QAction::triggered, this, fCommand([] { pShowPaymentsReport(); }));
    connect(actJobCostReport, &QAction::triggered, this, fCommand([] { pShowJobCostReport(); }));
    // The shared text editor reads gWriterIsContract, so the flag must be set before the editor is
    // shown; the warranty action sets it false.
    connect(actContractWriter, &QAction::triggered, this, fCommand([] {
                gWriterIsContract = true;
                pShowTextEditor();
            }));
    connect(actWarrantyWriter, &QAction::triggered, this, fCommand([] {
                gWriterIsContract = false;
                pShowTextEditor();
            }));
    connect(actShowHidePlanner, &QAction::triggered, this, fCommand([] { pShowPlanner(); }));
    connect(actUpdate, &QAction::triggered, this, fCommand([] { pShowUpdate(); }));
    connect(actBackupCompanyData, &QAction::triggered, this, fCommand([] { pBackupCompanyData(); }));
    // A restored database may hold other recurring invoices.
    connect(actRestoreCompanyData, &QAction::triggered, this, [this] {
        fRunCommand([] { pRestoreCompanyData(); });
        fRunCommand([this] { pRefreshRecurring(); });
    });
    // Any change to the check, including one made in code, saves the setting unless signals are
    // blocked, as showEvent does.
    connect(actAutomaticBackup, &QAction::toggled, this,
            fCommand([](bool checked) { pSetAutomaticBackupEnabled(checked); }));
    connect(actCompanyServer, &QAction::triggered, this, fCommand([] { pShowCompanyServer(); }));
    connect(actAbout, &QAction::triggered, this, fCommand([] { pShowAbout(); }));
    // The activity list has no window open here: its report prints without rows.
    connect(actPrint, &QAction::triggered, this, fCommand([] {
                gCurrentWindowKind = wkPlannerList;
                pPrint(TrecPrintRequest{wkPlannerList, {}, false});
            }));
    connect(actPrintPreview, &QAction::triggered, this, fCommand([] {
                gCurrentWindowKind = wkPlannerList;
                pPrint(TrecPrintRequest{wkPlannerList, {}, true});
            }));

    // Every menu gets an object name so it can be found by name later.
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenuBar"));
    mnuFile = bar->addMenu(QStringLiteral("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuFile->addAction(actExit);
    mnuInvoice = bar->addMenu(QStringLiteral("&Invoice"));
    mnuInvoice->setObjectName(QStringLiteral("mnuInvoice"));
    mnuInvoice->addActions({actNewInvoice, actManualInvoice, actInvoiceMaintenance});
    mnuMaintenance = bar->addMenu(QStringLiteral("&Maintenance"));
    mnuMaintenance->setObjectName(QStringLiteral("mnuMaintenance"));
    mnuMaintenance->addActions({actCompanyMaintenance, actCustomerMaintenance, actPriceSheet, actReport,
                                actPaymentsReport, actJobCostReport});
    // The backup submenu is kept as a member so pHideEditionFeatures can hide the whole submenu
    // through its menu action.
    submnuBackupRestore = mnuMaintenance->addMenu(QStringLiteral("Backup/Restore"));
    submnuBackupRestore->setObjectName(QStringLiteral("submnuBackupRestore"));
    submnuBackupRestore->addActions({actBackupCompanyData, actRestoreCompanyData});
    submnuBackupRestore->addSeparator();
    submnuBackupRestore->addAction(actAutomaticBackup);
    // Company Server is placed after the backup submenu in the Maintenance menu.
    mnuMaintenance->addAction(actCompanyServer);
    mnuMaintenance->addActions({actContractWriter, actWarrantyWriter});
    mnuPlanner = bar->addMenu(QStringLiteral("&Planner"));
    mnuPlanner->setObjectName(QStringLiteral("mnuPlanner"));
    mnuPlanner->addAction(actShowHidePlanner);
    mnuHelp = bar->addMenu(QStringLiteral("&Help"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    mnuHelp->addActions({actUpdate, actHelp, actAbout});

    // A fixed toolbar with large icons, text under each icon, and only the six most used commands,
    // in an order of its own.
    ToolBarfrmMain = addToolBar(QStringLiteral("Commands"));
    ToolBarfrmMain->setObjectName(QStringLiteral("ToolBarfrmMain"));
    ToolBarfrmMain->setMovable(false);
    ToolBarfrmMain->setIconSize(QSize(32, 32));
    ToolBarfrmMain->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    ToolBarfrmMain->addActions(
        {actNewInvoice, actInvoiceMaintenance, actManualInvoice, actCustomerMaintenance, actReport, actHelp});
    // Runs after the actions are added, so the tool buttons it names already exist.
    pNameToolButtons(ToolBarfrmMain);
}

void TfrmMain::pCreateCentralArea() {
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("PanelMain"));
    central->setAutoFillBackground(true);
    QPalette palette = central->palette();
    // A vertical gradient over the first 600 pixels. Below that, Qt's default pad spread keeps the
    // end colour.
    QLinearGradient gradient(0, 0, 0, 600);
    gradient.setColorAt(0, QColor(0xF4, 0xF7, 0xFB));
    gradient.setColorAt(1, QColor(0xDC, 0xE6, 0xF2));
    palette.setBrush(QPalette::Window, gradient);
    central->setPalette(palette);

    auto* title = new QLabel(central);
    title->setObjectName(QStringLiteral("lblProductTitle"));
    QFont titleFont = title->font();
    // The title is made 2.2 times the default size; with the home view it is divided by 1.6 below,
    // about 1.375 times in all: a 9 point font gives 19.8 points, then about 12.4.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 2.2);
    titleFont.setBold(true);
    title->setFont(titleFont);
    title->setStyleSheet(QStringLiteral("color: #1F3A5F;"));
    auto* maker = new QLabel(fMakerName(), central);
    maker->setObjectName(QStringLiteral("lblMakerName"));
    maker->setStyleSheet(QStringLiteral("color: #4A5F7A;"));
    title->setText(fProductTitle());

    // Built in every edition; pHideEditionFeatures hides it when recurring invoices are not
    // offered.
    GroupBoxRecurring = new QGroupBox(QStringLiteral("Print Recurring Invoices"), central);
    GroupBoxRecurring->setObjectName(QStringLiteral("GroupBoxRecurring"));
    auto* lastPrintedCaption = new QLabel(QStringLiteral("Last Printed on:"), GroupBoxRecurring);
    lblRecurringLastPrinted = new QLabel(GroupBoxRecurring);
    lblRecurringLastPrinted->setObjectName(QStringLiteral("lblRecurringLastPrinted"));
    // The buddy link ties the caption to the date label for accessibility; a plain label takes no
    // focus.
    lastPrintedCaption->setBuddy(lblRecurringLastPrinted);
    btnPrintRecurring = new QPushButton(QStringLiteral("Print Recurring"), GroupBoxRecurring);
    btnPrintRecurring->setObjectName(QStringLiteral("btnPrintRecurring"));
    btnPrintRecurring->setIcon(TdatamodImages::icon(QStringLiteral("print")));
    // Copies stored before an error stay stored; the group shows what holds afterwards either way.
    connect(btnPrintRecurring, &QPushButton::clicked, this, [this] {
        fRunCommand([] { pPrintRecurringInvoices(); });
        fRunCommand([this] { pRefreshRecurring(); });
    });
    auto* recurringLayout = new QHBoxLayout(GroupBoxRecurring);
    recurringLayout->addWidget(lastPrintedCaption);
    recurringLayout->addWidget(lblRecurringLastPrinted, 1);
    recurringLayout->addWidget(btnPrintRecurring);

    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(32, 28, 32, 24);
    layout->addWidget(title);
    layout->addWidget(maker);
    // The editions that keep documents open on what needs doing; Basic keeps its plain window.
    if (fOffers(TFeature::HomeView)) {
        layout->setContentsMargins(16, 12, 16, 12);
        QFont smaller = title->font();
        smaller.setPointSizeF(smaller.pointSizeF() / 1.6);
        title->setFont(smaller);
        auto* heading = new QHBoxLayout;
        heading->addWidget(title);
        heading->addSpacing(12);
        heading->addWidget(maker, 0, Qt::AlignBottom);
        heading->addStretch(1);
        layout->removeWidget(title);
        layout->removeWidget(maker);
        layout->addLayout(heading);
        PanelHome = new THomePanel(central);
        layout->addWidget(PanelHome, 1);
    } else {
        // Without the home panel the stretch pushes the recurring group to the bottom of the
        // window.
        layout->addStretch(1);
    }
    // The stretch keeps the recurring group at its natural width, against the left edge.
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(GroupBoxRecurring);
    bottom->addStretch(1);
    layout->addLayout(bottom);
    setCentralWidget(central);
}

// The setup below runs on the first show only; later shows, such as restoring from minimized, only
// call the base class.
void TfrmMain::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (mShownOnce)
        return;
    mShownOnce = true;
    // The stored preference decides whether the window opens maximized; closeEvent writes it back.
    if (gAppPreferences[apFrmMainMaximized])
        setWindowState(windowState() | Qt::WindowMaximized);
    else
        setWindowState(windowState() & ~Qt::WindowMaximized);
    // The saving form is closed once the main window is visible.
    pCloseSavingForm();
    pShowFormInformation();
    {
        // The blocker stops this sync from firing toggled, which would save the same setting again
        // through pSetAutomaticBackupEnabled.
        const QSignalBlocker quiet(actAutomaticBackup);
        actAutomaticBackup->setChecked(fAutomaticBackupEnabled());
    }
    fRunCommand([this] { pRefreshRecurring(); });
    if (PanelHome)
        PanelHome->pRefreshSoon();
    pFormPreSetData();
    // Runs last, after every action and the recurring group have their texts and states.
    pHideEditionFeatures();
}

void TfrmMain::pShowFormInformation() {
    setWindowTitle(fProductTitle());
    actAbout->setText(QStringLiteral("About ") + fProductTitle());
    // The hints are set in one loop over pairs of action and text; the recurring button is not an
    // action and gets its hint afterwards.
    const std::pair<QAction*, QString> hints[] = {
        {actNewInvoice,
         QStringLiteral("Create new Estimate, Work Order, Invoice, Credit or Past Due Notice")},
        {actManualInvoice, QStringLiteral("Print hand write Invoices")},
        {actInvoiceMaintenance,
         QStringLiteral("View/Edit Saved Estimate, Work Order, Invoice, Credit or Past Due Notice")},
        {actCompanyMaintenance, QStringLiteral("Edit company information")},
        {actCustomerMaintenance, QStringLiteral("Add new or edit Customer list")},
        {actPriceSheet, QStringLiteral("Add new or edit Price Items")},
        {actReport, QStringLiteral("View Reports")},
        {actPaymentsReport, QStringLiteral("View the payments received, by month or one by one")},
        {actJobCostReport,
         QStringLiteral("Set each job's estimate against what it really took, by job or by month")},
        {actBackupCompanyData, QStringLiteral("Backup company data")},
        {actRestoreCompanyData, QStringLiteral("Restore company data")},
        {actAutomaticBackup,
         QStringLiteral("Keep a copy of the company database for each day the program is closed, "
                        "the last 14 days")},
        {actCompanyServer,
         QStringLiteral("Keep the company's data on a PostgreSQL server that several desks share, or in "
                        "this computer's file")},
        {actContractWriter, QStringLiteral("Add or edit company Contract")},
        {actWarrantyWriter, QStringLiteral("Add or edit company Warranty")},
        {actHelp, QStringLiteral("Open ") + fMakerProductTitle() + QStringLiteral(" Help")},
        {actBackupRestore, QStringLiteral("Backup or Restore company data")},
        {actPrint, QStringLiteral("Print current activity list")},
        {actPrintPreview, QStringLiteral("Print Preview current activity list")},
    };
    for (const auto& [action, hint] : hints)
        pSetHint(action, hint);
    pSetHint(btnPrintRecurring, QStringLiteral("Print Recurring Invoices"));
}

// Printing is enabled only when at least one recurring invoice exists. An empty last-printed date
// is shown as " Never", with its leading space as a gap after the caption.
void TfrmMain::pRefreshRecurring() {
    btnPrintRecurring->setEnabled(fRecurringInvoiceCount() > 0);
    const QString last = fRecurringLastPrinted();
    lblRecurringLastPrinted->setText(last.isEmpty() ? QStringLiteral(" Never") : last);
}

// The same refresh as after a recurring command, plus a later refresh of the home panel when one
// exists.
void TfrmMain::pRefreshAfterWindow() {
    fRunCommand([this] { pRefreshRecurring(); });
    if (PanelHome)
        PanelHome->pRefreshSoon();
}

void TfrmMain::pFormPreSetData() {
    // The work sheet list of the current document is plain data; its columns are fixed per product line.
}

// Each feature test sets visibility both ways, so features that are offered are shown and the rest
// hidden. The contract and warranty writers both follow the ContractWriter feature.
void TfrmMain::pHideEditionFeatures() {
    const bool maintenance = fOffers(TFeature::MaintenanceWindows);
    for (QAction* action :
         {actInvoiceMaintenance, actCustomerMaintenance, actReport, actManualInvoice, actPriceSheet})
        action->setVisible(maintenance);
    // Hiding the submenu's menu action hides the whole submenu and, with it, the automatic-backup
    // check.
    submnuBackupRestore->menuAction()->setVisible(maintenance);
    actPaymentsReport->setVisible(fOffers(TFeature::PaymentsReport));
    actJobCostReport->setVisible(fOffers(TFeature::JobCosting));
    actContractWriter->setVisible(fOffers(TFeature::ContractWriter));
    actWarrantyWriter->setVisible(fOffers(TFeature::ContractWriter));
    mnuPlanner->menuAction()->setVisible(fOffers(TFeature::Planner));
    GroupBoxRecurring->setVisible(fOffers(TFeature::RecurringInvoices));
}

void TfrmMain::closeEvent(QCloseEvent* event) {
    // Each step of the closing sequence is tried; a failure is shown and the program still ends.
    gAppPreferences[apFrmMainMaximized] = isMaximized();
    fRunCommand([] { pSaveAppPreferences(); });
    fRunCommand([] { pCleanPlanner(fToday()); });
    // Last, so the copy holds everything the closing wrote.
    fRunCommand([] { pAutomaticBackupAtClose(); });
    // Called outside fRunCommand, and the close event is then always accepted: no step can keep
    // the program from ending.
    pCloseListConnection(); // the program ends holding no connection to the file
    event->accept();
}
