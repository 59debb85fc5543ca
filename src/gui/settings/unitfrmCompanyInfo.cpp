#include "unitfrmCompanyInfo.h"

#include "unitAppInfo.h"
#include "unitCommandGuard.h"
#include "unitErrors.h"
#include "unitFileDialog.h"
#include "unitInvoice.h"
#include "unitLoadingGuard.h"
#include "unitShowMessageBox.h"
#include "unitWindowKit.h"

#include <QAction>
#include <QBuffer>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QToolBar>
#include <QVBoxLayout>

namespace {
constexpr int kMaxPaymentTerms = 10;
constexpr int kMemoLines = 5;
constexpr int kAcceptanceLimit = 250;

const QString kSaveQuestion = QStringLiteral("Do you want to save changes to Company Information?");

// The document kinds of the colour rows, in row order.
const QString* const kKindOfRow[6] = {&kEstimate, &kWorkOrder, &kChangeOrder, &kInvoice, &kCredit, &kPastDue};
const char* const kColorButtonNames[6] = {"btnEstimateColor", "btnWorkOrderColor", "btnChangeOrderColor",
                                          "btnInvoiceColor",  "btnCreditColor",    "btnPastDueColor"};
const char* const kColorHints[6] = {
    "Select a color for Estimates", "Select a color for Work Orders", "Select a color for Change Orders",
    "Select a color for Invoices",  "Select a color for Credits",     "Select a color for Past Due Notices"};

QGroupBox* groupBox(const QString& title, QWidget* parent, const char* name) {
    auto* box = new QGroupBox(title, parent);
    box->setObjectName(QLatin1String(name));
    return box;
}

QPushButton* pushButton(const QString& caption, QWidget* parent, const char* name, const QString& hint) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false);
    pSetHint(button, hint);
    return button;
}

QLabel* note(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("color: #555555;"));
    return label;
}

QFrame* swatch(QWidget* parent, const char* name, QSize size) {
    auto* frame = new QFrame(parent);
    frame->setObjectName(QLatin1String(name));
    frame->setFixedSize(size);
    frame->setFrameShape(QFrame::Box);
    frame->setAutoFillBackground(true);
    return frame;
}

// The lines a memo shows, counted as it wraps them.
int fShownLines(const QPlainTextEdit* memo) {
    int lines = 0;
    for (QTextBlock block = memo->document()->begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        lines += layout && layout->lineCount() > 0 ? layout->lineCount() : 1;
    }
    return lines;
}

// A tax rate in the mask's form: one digit, the point, four digits.
QString fRateText(double rate) {
    return QString::number(rate, 'f', 4);
}
} // namespace

TfrmCompanyInfo::TfrmCompanyInfo(QWidget* parent) : TPainterDialog(parent) {
    setObjectName(QStringLiteral("TfrmCompanyInfo"));
    actClose = fMakeAction(this, "actClose", QStringLiteral("Close"), QStringLiteral("close"),
                           QStringLiteral("Close"));
    actSave = fMakeAction(this, "actSave", QStringLiteral("Save"), QStringLiteral("save"),
                          QStringLiteral("Save changes to company information"), QKeySequence::Save);
    actHelp = fMakeHelpAction(this, QStringLiteral("Open Help"));
    actCompanyPage =
        fMakeAction(this, "actCompanyPage", QStringLiteral("Company"), QStringLiteral("company"));
    actTaxPage = fMakeAction(this, "actTaxPage", QStringLiteral("Tax"), QStringLiteral("report"));
    actInvoicePage =
        fMakeAction(this, "actInvoicePage", QStringLiteral("Invoice"), QStringLiteral("new-invoice"));
    actInvoiceColorPage =
        fMakeAction(this, "actInvoiceColorPage", QStringLiteral("Invoice Color"), QStringLiteral("edit"));
    actInvoiceDescriptionPage =
        fMakeAction(this, "actInvoiceDescriptionPage", QStringLiteral("Invoice Description"),
                    QStringLiteral("invoice-maintenance"));
    actGeneralInformationPage = fMakeAction(this, "actGeneralInformationPage",
                                            QStringLiteral("General Information"), QStringLiteral("about"));
    actPlannerPage =
        fMakeAction(this, "actPlannerPage", QStringLiteral("Planner Page"), QStringLiteral("planner"));
    ToolBarCompanyInfo = fMakeToolBar(this, "ToolBarCompanyInfo", {{actClose}, {actSave}, {actHelp}});
    ToolBarCompanyPages =
        fMakeToolBar(this, "ToolBarCompanyPages",
                     {{actCompanyPage, actTaxPage, actInvoicePage, actInvoiceColorPage,
                       actInvoiceDescriptionPage, actGeneralInformationPage, actPlannerPage}});
    ToolBarCompanyPages->setIconSize(QSize(24, 24));

    PageControlCompanyInfo = new QStackedWidget(this);
    PageControlCompanyInfo->setObjectName(QStringLiteral("PageControlCompanyInfo"));
    tbCompanyInfo = fBuildCompanyPage();
    tbTaxs = fBuildTaxPage();
    tbInvoiceInfo = fBuildInvoicePage();
    tbInvoiceColor = fBuildColorPage();
    tbInvoiceDescriptionPainter = fBuildDescriptionPage();
    tbGeneralInfo = fBuildGeneralPage();
    tbPlannerInfo = fBuildPlannerPage();
    for (QWidget* page : {tbCompanyInfo, tbTaxs, tbInvoiceInfo, tbInvoiceColor, tbInvoiceDescriptionPainter,
                          tbGeneralInfo, tbPlannerInfo})
        PageControlCompanyInfo->addWidget(page);

    const std::pair<QAction*, QWidget*> pages[] = {{actCompanyPage, tbCompanyInfo},
                                                   {actTaxPage, tbTaxs},
                                                   {actInvoicePage, tbInvoiceInfo},
                                                   {actInvoiceColorPage, tbInvoiceColor},
                                                   {actInvoiceDescriptionPage, tbInvoiceDescriptionPainter},
                                                   {actGeneralInformationPage, tbGeneralInfo},
                                                   {actPlannerPage, tbPlannerInfo}};
    for (const auto& [action, page] : pages)
        connect(action, &QAction::triggered, this, [this, page = page] { pShowPage(page); });
    connect(actClose, &QAction::triggered, this, &QWidget::close);
    connect(actSave, &QAction::triggered, this, fCommand([this] { fSaveCompInfo(); }));

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(ToolBarCompanyInfo);
    layout->addWidget(ToolBarCompanyPages);
    layout->addWidget(PageControlCompanyInfo, 1);
    pWireChanges();
    pNoDefaultButtons(this);
    resize(743, 516);
}

// ---------------------------------------------------------------------------------------------
// Pages

QWidget* TfrmCompanyInfo::fBuildCompanyPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tbCompanyInfo"));
    QGroupBox* company = groupBox(QStringLiteral("Company Name"), page, "gbxCompanyName");
    txtCompName = fMakeLineEdit(company, "txtCompName", 45);
    txtCompAddress = fMakeLineEdit(company, "txtCompAddress", 45);
    txtCompCity = fMakeLineEdit(company, "txtCompCity", 25);
    txtCompState = fMakeLineEdit(company, "txtCompState", 25);
    txtCompZipCode = fMakeLineEdit(company, "txtCompZipCode", 15);
    txtCompPhoneNumber = fMakeLineEdit(company, "txtCompPhoneNumber", 25);
    // The extra phones have no limit of their own; what a printed line cannot hold is cut there.
    txtCompExtraPhone1Name = fMakeLineEdit(company, "txtCompExtraPhone1Name", 32767);
    txtCompExtraPhone1 = fMakeLineEdit(company, "txtCompExtraPhone1", 32767);
    txtCompExtraPhone2Name = fMakeLineEdit(company, "txtCompExtraPhone2Name", 32767);
    txtCompExtraPhone2 = fMakeLineEdit(company, "txtCompExtraPhone2", 32767);
    auto* form = new QFormLayout(company);
    const std::pair<const char*, QLineEdit*> rows[] = {
        {"Company Name", txtCompName}, {"Address", txtCompAddress},
        {"City", txtCompCity},         {"State", txtCompState},
        {"Zip Code", txtCompZipCode},  {"Main Phone Number", txtCompPhoneNumber},
    };
    for (const auto& [caption, field] : rows) {
        const QByteArray name = "lbl" + field->objectName().mid(3).toLatin1();
        form->addRow(fBuddyLabel(QLatin1String(caption), field, name.constData()), field);
    }
    for (QLineEdit* name : {txtCompExtraPhone1Name, txtCompExtraPhone2Name}) {
        QLineEdit* number = name == txtCompExtraPhone1Name ? txtCompExtraPhone1 : txtCompExtraPhone2;
        const QByteArray nameLabel = "lbl" + name->objectName().mid(3).toLatin1();
        const QByteArray numberLabel = "lbl" + number->objectName().mid(3).toLatin1();
        QLabel* l1 = fBuddyLabel(QStringLiteral("Extra Phone Name"), name, nameLabel.constData());
        QLabel* l2 = fBuddyLabel(QStringLiteral("Extra Phone Number"), number, numberLabel.constData());
        form->addRow(l1, name);
        form->addRow(l2, number);
        mExtraPhoneWidgets << l1 << name << l2 << number;
    }

    gbxCompanyLogo = groupBox(QStringLiteral("Company Logo"), page, "gbxCompanyLogo");
    lblLogo = new QLabel(gbxCompanyLogo);
    lblLogo->setObjectName(QStringLiteral("lblLogo"));
    lblLogo->setAlignment(Qt::AlignCenter);
    imgLogo = new QLabel(gbxCompanyLogo);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setFixedSize(247, 140);
    imgLogo->setAlignment(Qt::AlignCenter);
    imgLogo->setAccessibleName(QStringLiteral("Company logo, large"));
    imgLogoSmall = new QLabel(gbxCompanyLogo);
    imgLogoSmall->setObjectName(QStringLiteral("imgLogoSmall"));
    imgLogoSmall->setFixedSize(120, 70);
    imgLogoSmall->setAlignment(Qt::AlignCenter);
    imgLogoSmall->setAccessibleName(QStringLiteral("Company logo, small"));
    rbtnSmallLogo = new QRadioButton(QStringLiteral("Small Logo"), gbxCompanyLogo);
    rbtnSmallLogo->setObjectName(QStringLiteral("rbtnSmallLogo"));
    pSetHint(rbtnSmallLogo, QStringLiteral("Use small company logo"));
    rbtnLargeLogo = new QRadioButton(QStringLiteral("Large Logo"), gbxCompanyLogo);
    rbtnLargeLogo->setObjectName(QStringLiteral("rbtnLargeLogo"));
    pSetHint(rbtnLargeLogo, QStringLiteral("Use Large company logo"));
    btnBrowseForLogo = pushButton(QStringLiteral("Browse"), gbxCompanyLogo, "btnBrowseForLogo",
                                  QStringLiteral("Browse for a new Company Logo"));
    btnRemoveLogo = pushButton(QStringLiteral("Remove Logo"), gbxCompanyLogo, "btnRemoveLogo",
                               QStringLiteral("Remove Company Logo"));
    connect(btnBrowseForLogo, &QPushButton::clicked, this, fCommand([this] { btnBrowseForLogoClick(); }));
    connect(btnRemoveLogo, &QPushButton::clicked, this, fCommand([this] { btnRemoveLogoClick(); }));
    auto* logoLayout = new QVBoxLayout(gbxCompanyLogo);
    logoLayout->addWidget(lblLogo);
    logoLayout->addWidget(imgLogo, 0, Qt::AlignHCenter);
    logoLayout->addWidget(imgLogoSmall, 0, Qt::AlignHCenter);
    auto* sizes = new QHBoxLayout;
    sizes->addWidget(rbtnSmallLogo);
    sizes->addWidget(rbtnLargeLogo);
    logoLayout->addLayout(sizes);
    QLabel* browseCaption = fBuddyLabel(QStringLiteral("Browse for a new Company Logo"), btnBrowseForLogo);
    logoLayout->addWidget(browseCaption);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnBrowseForLogo);
    buttons->addWidget(btnRemoveLogo);
    logoLayout->addLayout(buttons);
    logoLayout->addStretch(1);

    auto* layout = new QHBoxLayout(page);
    layout->addWidget(company, 3);
    layout->addWidget(gbxCompanyLogo, 2);
    return page;
}

QWidget* TfrmCompanyInfo::fBuildTaxPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tbTaxs"));
    auto* layout = new QGridLayout(page);
    for (int n = 0; n < 3; ++n) {
        const QByteArray box = "gbxTaxOption" + QByteArray::number(n + 1);
        QGroupBox* group = groupBox(QStringLiteral("Tax Option %1").arg(n + 1), page, box.constData());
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
        form->addWidget(
            note(QStringLiteral("Enter the name of the tax. \nExample: Local Tax, City Tax, \nState Tax, "
                                "Federal Tax "),
                 group));
        form->addWidget(fBuddyLabel(QStringLiteral("Tax Amount"), txtTax[n]));
        form->addWidget(txtTax[n]);
        form->addWidget(
            note(QStringLiteral("Enter the tax amount. \nExample: 5 Percent = 0.0500 \n\nYou may enter up "
                                "to 4 digits, \nExample: 0.1234 "),
                 group));
        form->addStretch(1);
        layout->addWidget(group, 0, n);
        QLineEdit* amount = txtTax[n];
        connect(amount, &QLineEdit::textChanged, this, [this, amount] { pSetToNumber(amount); });
    }
    RadioGroupTaxOn = groupBox(QStringLiteral("Tax On . . ."), page, "RadioGroupTaxOn");
    pSetHint(RadioGroupTaxOn, QStringLiteral("Set Tax on Labor, Material or both, when tax is used"));
    grpTaxOn = new QButtonGroup(RadioGroupTaxOn);
    auto* taxOn = new QHBoxLayout(RadioGroupTaxOn);
    int id = 0;
    for (const char* caption : {"Labor and Material", "Labor", "Material"}) {
        auto* radio = new QRadioButton(QLatin1String(caption), RadioGroupTaxOn);
        radio->setObjectName(QStringLiteral("rbtnTaxOn%1").arg(id));
        grpTaxOn->addButton(radio, id++);
        taxOn->addWidget(radio);
    }
    layout->addWidget(RadioGroupTaxOn, 1, 0, 1, 3);
    layout->setRowStretch(0, 1);
    return page;
}

QWidget* TfrmCompanyInfo::fBuildInvoicePage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tbInvoiceInfo"));
    QGroupBox* terms = groupBox(QStringLiteral("Payment Terms"), page, "gbxPaymentTerms");
    Label5 = new QLabel(terms);
    Label5->setObjectName(QStringLiteral("Label5"));
    Label5->setAlignment(Qt::AlignCenter);
    txtPmtTerm = fMakeLineEdit(terms, "txtPmtTerm", 25);
    pSetHint(txtPmtTerm, QStringLiteral("Enter or edit a Payment Term here"));
    txtPmtTerm->setAccessibleName(QStringLiteral("Payment Term"));
    lstPmtTerms = new QListWidget(terms);
    lstPmtTerms->setObjectName(QStringLiteral("lstPmtTerms"));
    lstPmtTerms->setAccessibleName(QStringLiteral("Payment Terms"));
    pSetHint(lstPmtTerms, QStringLiteral("Select a Payment Term to edit"));
    btnAddPmtTerms = pushButton(QStringLiteral("Add"), terms, "btnAddPmtTerms",
                                QStringLiteral("Add this Payment Term to the list"));
    btnRemovePmtTerms = pushButton(QStringLiteral("Remove"), terms, "btnRemovePmtTerms",
                                   QStringLiteral("Remove this Payment Term from the list"));
    btnCancelPmtTerms = pushButton(QStringLiteral("Cancel"), terms, "btnCancelPmtTerms",
                                   QStringLiteral("Cancel changes to this Payment Term"));
    for (QPushButton* button : {btnAddPmtTerms, btnRemovePmtTerms, btnCancelPmtTerms})
        button->setEnabled(false);
    connect(txtPmtTerm, &QLineEdit::textChanged, this, [this] { pAddEditPaymentTerms(1); });
    connect(lstPmtTerms, &QListWidget::itemClicked, this, [this] { pAddEditPaymentTerms(2); });
    pActivateOnEnter(lstPmtTerms, [this] { pAddEditPaymentTerms(2); });
    connect(btnAddPmtTerms, &QPushButton::clicked, this, [this] { pAddEditPaymentTerms(3); });
    connect(btnRemovePmtTerms, &QPushButton::clicked, this, [this] { pAddEditPaymentTerms(4); });
    connect(btnCancelPmtTerms, &QPushButton::clicked, this, [this] { pAddEditPaymentTerms(5); });
    auto* termsLayout = new QGridLayout(terms);
    termsLayout->addWidget(Label5, 0, 0, 1, 3);
    termsLayout->addWidget(txtPmtTerm, 1, 0, 1, 3);
    termsLayout->addWidget(lstPmtTerms, 2, 0, 1, 3);
    termsLayout->addWidget(btnAddPmtTerms, 3, 0);
    termsLayout->addWidget(btnRemovePmtTerms, 3, 1);
    termsLayout->addWidget(btnCancelPmtTerms, 3, 2);

    QGroupBox* notes = groupBox(QStringLiteral("Invoice Foot Notes"), page, "gbxInvoiceFootNotes");
    auto* notesLayout = new QVBoxLayout(notes);
    for (int n = 0; n < 3; ++n) {
        txtFtNote[n] = new QPlainTextEdit(notes);
        txtFtNote[n]->setObjectName(QStringLiteral("txtFtNote%1").arg(n + 1));
        txtFtNote[n]->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        txtFtNote[n]->setTabChangesFocus(true);
        pSetHint(txtFtNote[n], QStringLiteral("Enter a Invoice Foot Note"));
        notesLayout->addWidget(fBuddyLabel(QStringLiteral("Foot Note %1").arg(n + 1), txtFtNote[n]));
        notesLayout->addWidget(txtFtNote[n]);
        QPlainTextEdit* memo = txtFtNote[n];
        connect(memo, &QPlainTextEdit::textChanged, this, [this, memo] { pKeepFiveLines(memo); });
    }

    gbxDepositAndDays = groupBox(QStringLiteral("Deposit percent, Number of Estimate/Change Order Days"),
                                 page, "gbxDepositAndDays");
    spinEditNumEstDays = new QSpinBox(gbxDepositAndDays);
    spinEditNumEstDays->setObjectName(QStringLiteral("spinEditNumEstDays"));
    spinEditNumEstDays->setRange(0, 180);
    spinEditNumEstDays->findChild<QLineEdit*>()->setReadOnly(true); // the arrows only
    pSetHint(spinEditNumEstDays, QStringLiteral("Number of days a Estimate is good for"));
    spinEditDepPercent = new QSpinBox(gbxDepositAndDays);
    spinEditDepPercent->setObjectName(QStringLiteral("spinEditDepPercent"));
    spinEditDepPercent->setRange(0, 100);
    spinEditDepPercent->findChild<QLineEdit*>()->setReadOnly(true);
    pSetHint(spinEditDepPercent, QStringLiteral("Enter a Deposit Percent"));
    lblNumEstDays = fBuddyLabel(QStringLiteral("Number of days an Estimate/Change Order is Valid for:"),
                                spinEditNumEstDays, "lblNumEstDays");
    auto* depositLayout = new QFormLayout(gbxDepositAndDays);
    depositLayout->addRow(lblNumEstDays, spinEditNumEstDays);
    depositLayout->addRow(fBuddyLabel(QStringLiteral("If you require a deposit, enter the percent:"),
                                      spinEditDepPercent, "lblDepPercent"),
                          spinEditDepPercent);

    auto* layout = new QGridLayout(page);
    layout->addWidget(terms, 0, 0, 2, 1);
    layout->addWidget(notes, 0, 1);
    layout->addWidget(gbxDepositAndDays, 1, 1);
    layout->setColumnStretch(0, 2);
    layout->setColumnStretch(1, 3);
    return page;
}

QWidget* TfrmCompanyInfo::fBuildColorPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tbInvoiceColor"));
    QGroupBox* colors = groupBox(QStringLiteral("Select Colors"), page, "gbxSelectColors");
    auto* grid = new QGridLayout(colors);
    for (int row = 0; row < 6; ++row) {
        const QString kind = *kKindOfRow[row];
        btnDocumentColor[row] = pushButton(kind + QStringLiteral(" Color"), colors, kColorButtonNames[row],
                                           QLatin1String(kColorHints[row]));
        lblDocumentTitle[row] = new QLabel(kind + QStringLiteral(" 500"), colors);
        lblDocumentTitle[row]->setObjectName(QStringLiteral("lblColorSample%1").arg(row + 1));
        QFont title(QStringLiteral("Tahoma"));
        title.setPixelSize(19);
        title.setBold(true);
        lblDocumentTitle[row]->setFont(title);
        lblDocumentTitle[row]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        const QByteArray rule = "shpColorRule" + QByteArray::number(row + 1);
        shpDocumentRule[row] = swatch(colors, rule.constData(), QSize(400, 10));
        shpDocumentRule[row]->setFrameShape(QFrame::NoFrame);
        grid->addWidget(btnDocumentColor[row], row * 2, 0, 2, 1);
        grid->addWidget(lblDocumentTitle[row], row * 2, 1);
        grid->addWidget(shpDocumentRule[row], row * 2 + 1, 1);
        connect(btnDocumentColor[row], &QPushButton::clicked, this,
                fCommand([this, row] { pSelectColorForInvoice(row + 1); }));
    }
    QGroupBox* all = groupBox(QStringLiteral("All Invoice Types This Color"), page, "gbxAllThisColor");
    btnAllColor = pushButton(QStringLiteral("All This Color"), all, "btnAllColor",
                             QStringLiteral("Select a color for all Invoice types"));
    connect(btnAllColor, &QPushButton::clicked, this, fCommand([this] { pSelectColorForInvoice(7); }));
    auto* allLayout = new QHBoxLayout(all);
    allLayout->addWidget(btnAllColor);
    allLayout->addStretch(1);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(colors, 1);
    layout->addWidget(all);
    return page;
}

QWidget* TfrmCompanyInfo::fBuildDescriptionPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tbInvoiceDescriptionPainter"));
    QGroupBox* box = groupBox(QStringLiteral("Invoice Description"), page, "gbxInvoiceDescription");
    const auto check = [box](const char* name, const char* caption) {
        auto* c = new QCheckBox(QLatin1String(caption), box);
        c->setObjectName(QLatin1String(name));
        return c;
    };
    ckbxShowWorkSheetSQFT = check("ckbxShowWorkSheetSQFT", "Show Work Sheet SQFT");
    ckbxShowWorkSheetTotal = check("ckbxShowWorkSheetTotal", "Show Work Sheet Total");
    ckbxShowTotalonWOPainter = check("ckbxShowTotalonWOPainter", "Show Total on Work Order");
    ckbxShowWorkSheetInfo = check("ckbxShowWorkSheetInfo", "Show Work Sheet Information");
    ckbxShowSurfacePrep = check("ckbxShowSurfacePrep", "Show Surface Prep");
    ckbxShowWorkSheetAddons = check("ckbxShowWorkSheetAddons", "Show Work Sheet Add-ons");
    ckbxShowWallpaper = check("ckbxShowWallpaper", "Show Wallpaper Work");
    ckbxShowExtraCharges = check("ckbxShowExtraCharges", "Show Extra Charges");
    // Drawn as a sample document: the highlighted bars and the dotted line of a printout.
    auto* layout = new QVBoxLayout(box);
    auto* bar = swatch(box, "shpDescriptionBar1", QSize(500, 6));
    layout->addWidget(bar);
    for (QCheckBox* c :
         {ckbxShowWorkSheetInfo, ckbxShowSurfacePrep, ckbxShowWorkSheetAddons, ckbxShowWallpaper,
          ckbxShowExtraCharges, ckbxShowWorkSheetSQFT, ckbxShowWorkSheetTotal})
        layout->addWidget(c);
    auto* dots = new QFrame(box);
    dots->setFrameShape(QFrame::HLine);
    dots->setFrameShadow(QFrame::Plain);
    dots->setStyleSheet(QStringLiteral("color: #888888; border-top: 1px dotted #888888;"));
    layout->addWidget(dots);
    layout->addWidget(ckbxShowTotalonWOPainter);
    layout->addWidget(swatch(box, "shpDescriptionBar2", QSize(500, 6)));
    layout->addStretch(1);
    for (QFrame* f : box->findChildren<QFrame*>(QRegularExpression(QStringLiteral("^shpDescriptionBar"))))
        pPaint(f, fRGB(0, 115, 225));
    auto* pageLayout = new QHBoxLayout(page);
    pageLayout->addWidget(box, 1);
    pageLayout->addWidget(fBuildPaintOrderGroup(page));
    return page;
}

QGroupBox* TfrmCompanyInfo::fBuildPaintOrderGroup(QWidget* page) {
    gbxPaintOrder = groupBox(QStringLiteral("Paint Order"), page, "gbxPaintOrder");
    auto* layout = new QFormLayout(gbxPaintOrder);
    auto* about = new QLabel(QStringLiteral("What a gallon, a roll and a spool cover, for the quantities of "
                                            "the work sheets and the job's paint order."),
                             gbxPaintOrder);
    about->setWordWrap(true);
    layout->addRow(about);
    for (int s = 0; s < kPaintSettingCount; ++s) {
        const TrecPaintSettingInfo& info = fPaintSettingInfo(s);
        auto* spin = new QSpinBox(gbxPaintOrder);
        // "intWallCoverage" is shown by "spinEditWallCoverage".
        spin->setObjectName(QStringLiteral("spinEdit") + QLatin1String(info.column).mid(3));
        // 0 can be typed, to be refused with a reason on Save rather than dropped without one.
        spin->setRange(0, info.most);
        spin->setSuffix(QLatin1Char(' ') + QLatin1String(info.unit));
        pSetHint(spin,
                 QStringLiteral("%1 to %2 %3").arg(info.least).arg(info.most).arg(QLatin1String(info.unit)));
        spinEditPaintOrder[std::size_t(s)] = spin;
        layout->addRow(fBuddyLabel(QLatin1String(info.caption) + QLatin1Char(':'), spin), spin);
    }
    return gbxPaintOrder;
}

QWidget* TfrmCompanyInfo::fBuildGeneralPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tbGeneralInfo"));
    QGroupBox* licences = groupBox(QStringLiteral("Company License Information"), page, "gbxCompanyLicense");
    auto* licenceGrid = new QGridLayout(licences);
    for (int n = 0; n < 3; ++n) {
        const QByteArray nameField = "txtCompLicenseName" + QByteArray::number(n + 1);
        const QByteArray numberField = "txtCompLicenseNumber" + QByteArray::number(n + 1);
        txtCompLicenseName[n] = fMakeLineEdit(licences, nameField.constData(), 30);
        txtCompLicenseNumber[n] = fMakeLineEdit(licences, numberField.constData(), 24);
        pSetHint(txtCompLicenseName[n], QStringLiteral("Enter your Company License Name"));
        pSetHint(txtCompLicenseNumber[n], QStringLiteral("Enter your Company License Number"));
        QLabel* l1 = fBuddyLabel(QStringLiteral("Company License Name %1").arg(n + 1), txtCompLicenseName[n]);
        QLabel* l2 =
            fBuddyLabel(QStringLiteral("Company License Number %1").arg(n + 1), txtCompLicenseNumber[n]);
        licenceGrid->addWidget(l1, n, 0);
        licenceGrid->addWidget(txtCompLicenseName[n], n, 1);
        licenceGrid->addWidget(l2, n, 2);
        licenceGrid->addWidget(txtCompLicenseNumber[n], n, 3);
        if (n > 0)
            mLicence23Widgets << l1 << txtCompLicenseName[n] << l2 << txtCompLicenseNumber[n];
    }

    gbxEmailAndWeb = groupBox(QStringLiteral("Email and Web Address"), page, "gbxEmailAndWeb");
    txtCompEmailAddress = fMakeLineEdit(gbxEmailAndWeb, "txtCompEmailAddress", 45);
    txtCompWebAddress = fMakeLineEdit(gbxEmailAndWeb, "txtCompWebAddress", 45);
    pSetHint(txtCompEmailAddress, QStringLiteral("Enter your Email Address"));
    pSetHint(txtCompWebAddress, QStringLiteral("Enter your Web Address"));
    auto* web = new QFormLayout(gbxEmailAndWeb);
    web->addRow(fBuddyLabel(QStringLiteral("Email Address"), txtCompEmailAddress), txtCompEmailAddress);
    web->addRow(fBuddyLabel(QStringLiteral("Web Site Address"), txtCompWebAddress), txtCompWebAddress);

    gbxSignatureLine = groupBox(QStringLiteral("Signature line Information"), page, "gbxSignatureLine");
    ShapeAcceptance = new QFrame(gbxSignatureLine);
    ShapeAcceptance->setObjectName(QStringLiteral("ShapeAcceptance"));
    txtAcceptanceInfo = new QPlainTextEdit(ShapeAcceptance);
    txtAcceptanceInfo->setObjectName(QStringLiteral("txtAcceptanceInfo"));
    txtAcceptanceInfo->setTabChangesFocus(true);
    pSetHint(txtAcceptanceInfo, QStringLiteral("Enter Acceptance Information"));
    connect(txtAcceptanceInfo, &QPlainTextEdit::textChanged, this,
            [this] { pKeepFiveLines(txtAcceptanceInfo); });
    auto* acceptance = new QGridLayout(ShapeAcceptance);
    acceptance->addWidget(fBuddyLabel(QStringLiteral("Acceptance Information"), txtAcceptanceInfo), 0, 0);
    acceptance->addWidget(txtAcceptanceInfo, 1, 0, 4, 1);
    const char* const samples[] = {
        "Authorized Signature____________________", "Signature _____________________________",
        "Signature _____________________________", "Date         _____________________________"};
    for (int i = 0; i < 4; ++i)
        acceptance->addWidget(new QLabel(QLatin1String(samples[i]), ShapeAcceptance), i + 1, 1);
    btnAcceptanceColor =
        pushButton(QStringLiteral("Acceptance Area Color"), gbxSignatureLine, "btnAcceptanceColor",
                   QStringLiteral("Select Acceptance Information area color"));
    connect(btnAcceptanceColor, &QPushButton::clicked, this, fCommand([this] { btnAcceptanceColorClick(); }));
    auto* signature = new QVBoxLayout(gbxSignatureLine);
    signature->addWidget(ShapeAcceptance);
    signature->addWidget(btnAcceptanceColor, 0, Qt::AlignLeft);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(licences);
    layout->addWidget(gbxEmailAndWeb);
    layout->addWidget(gbxSignatureLine, 1);
    return page;
}

QWidget* TfrmCompanyInfo::fBuildPlannerPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tbPlannerInfo"));
    QGroupBox* remove =
        groupBox(QStringLiteral("Automatically remove activities older than"), page, "gbxRemoveActivities");
    grpRemoveActivity = new QButtonGroup(remove);
    auto* removeLayout = new QVBoxLayout(remove);
    const std::tuple<const char*, const char*, int> removals[] = {
        {"1 Day", "Remove Activities older than 1 day", 1},
        {"30 Day", "Remove Activities older than 30 days", 2},
        {"1 Year", "Remove Activities older than 1 Year", 3},
        {"Do not Remove", "Do not remove older Activities", 0},
    };
    for (const auto& [caption, hint, code] : removals) {
        auto* radio = new QRadioButton(QLatin1String(caption), remove);
        radio->setObjectName(QStringLiteral("rbtnRemoveActivity%1").arg(code));
        pSetHint(radio, QLatin1String(hint));
        grpRemoveActivity->addButton(radio, code);
        removeLayout->addWidget(radio);
    }
    QGroupBox* planner = groupBox(QStringLiteral("Default  Planner"), page, "gbxDefaultPlanner");
    grpDefaultPlanner = new QButtonGroup(planner);
    auto* plannerLayout = new QVBoxLayout(planner);
    const std::tuple<const char*, const char*, int> views[] = {
        {"Day Planner", "Set Default as Day Planner", 0},
        {"Week Planner", "Set Default as Week Planner", 1},
        {"Month Planner", "Set Default as Month Planner", 2},
    };
    for (const auto& [caption, hint, code] : views) {
        auto* radio = new QRadioButton(QLatin1String(caption), planner);
        radio->setObjectName(QStringLiteral("rbtnDefaultPlanner%1").arg(code));
        pSetHint(radio, QLatin1String(hint));
        grpDefaultPlanner->addButton(radio, code);
        plannerLayout->addWidget(radio);
    }
    // Each radio group may stand with none checked, as a stored value outside the choices shows.
    grpRemoveActivity->setExclusive(true);
    grpDefaultPlanner->setExclusive(true);

    QGroupBox* colors = groupBox(QStringLiteral("Planner Color"), page, "gbxPlannerColor");
    auto* colorGrid = new QGridLayout(colors);
    const std::tuple<const char*, const char*, const char*> buttons[] = {
        {"Weekend Color", "Select a color for Weekends", "Weekend Color"},
        {"Activity Color", "Select a color for Activities", "Activity Color"},
        {"Priority Color", "Select a color for Priority Activities", "High Priority Activity Color"},
    };
    for (int i = 0; i < 3; ++i) {
        const auto& [caption, hint, sample] = buttons[i];
        const QByteArray name = "btnPlannerColor" + QByteArray::number(i + 1);
        const QByteArray swatchName = "shpPlannerColor" + QByteArray::number(i + 1);
        QPushButton* button =
            pushButton(QLatin1String(caption), colors, name.constData(), QLatin1String(hint));
        shpPlannerColor[i] = swatch(colors, swatchName.constData(), QSize(40, 20));
        colorGrid->addWidget(button, i, 0);
        colorGrid->addWidget(shpPlannerColor[i], i, 1);
        colorGrid->addWidget(new QLabel(QLatin1String(sample), colors), i, 2);
        connect(button, &QPushButton::clicked, this, fCommand([this, i] { pEditPlannerSettings(i + 1); }));
    }
    auto* layout = new QGridLayout(page);
    layout->addWidget(remove, 0, 0);
    layout->addWidget(planner, 0, 1);
    layout->addWidget(colors, 1, 0, 1, 2);
    layout->setRowStretch(2, 1);
    return page;
}

void TfrmCompanyInfo::pWireChanges() {
    for (QLineEdit* field : findChildren<QLineEdit*>()) {
        if (field == txtPmtTerm || qobject_cast<QSpinBox*>(field->parent()))
            continue;
        if (std::find(txtTax.begin(), txtTax.end(), field) != txtTax.end())
            continue; // their own handler enables Save
        connect(field, &QLineEdit::textChanged, this, [this] { pEnableSavebtn(); });
    }
    for (QSpinBox* spin : findChildren<QSpinBox*>())
        connect(spin, &QSpinBox::valueChanged, this, [this] { pEnableSavebtn(); });
    for (QButtonGroup* group : {grpTaxOn, grpRemoveActivity, grpDefaultPlanner})
        connect(group, &QButtonGroup::idToggled, this, [this](int, bool checked) {
            if (checked)
                pEnableSavebtn();
        });
    for (QCheckBox* box : findChildren<QCheckBox*>())
        connect(box, &QCheckBox::toggled, this, [this] { pEnableSavebtn(); });
    for (QRadioButton* size : {rbtnSmallLogo, rbtnLargeLogo})
        connect(size, &QRadioButton::toggled, this, [this](bool checked) {
            if (!checked || mLoading)
                return;
            pEnableSavebtn();
            pSelectLogoSize(); // a size change alone never rewrites the logo file
        });
}

// ---------------------------------------------------------------------------------------------
// Opening, saving, closing

void TfrmCompanyInfo::FormShow() {
    PageControlCompanyInfo->setCurrentWidget(tbCompanyInfo);
    pShowFormInformation();
    {
        TLoading loading(mLoading);
        pFillControls(fLoadCompanySettings());
        pShowNumOfPmtTerms();
        pGetTheLogo();
    }
    txtCompName->setFocus();
    actSave->setEnabled(false);
    pHideEditionFeatures();
}

void TfrmCompanyInfo::pShowFormInformation() {
    setWindowTitle(QStringLiteral("Company Information"));
    const std::pair<QLineEdit*, const char*> hints[] = {
        {txtCompName, "Enter your Company Name"},
        {txtCompAddress, "Enter your Address"},
        {txtCompCity, "Enter your City"},
        {txtCompState, "Enter your State"},
        {txtCompZipCode, "Enter your Zip Code"},
        {txtCompPhoneNumber, "Enter your Phone Number"},
        {txtCompExtraPhone1Name, "Enter your Extra Phone Name - Cell, Fax ..."},
        {txtCompExtraPhone2Name, "Enter your Extra Phone Name - Cell, Fax ..."},
        {txtCompExtraPhone1, "Enter your Extra Phone Number"},
        {txtCompExtraPhone2, "Enter your Extra Phone Number"},
    };
    for (const auto& [field, hint] : hints)
        pSetHint(field, QLatin1String(hint));
    iSelectedPmtTerm = -1;
    actSave->setEnabled(false);
}

void TfrmCompanyInfo::pFillControls(const TrecCompanySettings& s) {
    const TrecCompanyData& c = s.company;
    txtCompName->setText(c.gCompName);
    txtCompAddress->setText(c.gCompAddress);
    txtCompCity->setText(c.gCompCity);
    txtCompState->setText(c.gCompState);
    txtCompZipCode->setText(c.gCompZip);
    txtCompPhoneNumber->setText(c.gCompMainPhone);
    txtCompExtraPhone1->setText(c.gCompExtraPhone1);
    txtCompExtraPhone2->setText(c.gCompExtraPhone2);
    txtCompExtraPhone1Name->setText(c.gCompExtraPhone1Name);
    txtCompExtraPhone2Name->setText(c.gCompExtraPhone2Name);
    txtCompEmailAddress->setText(c.gCompEmail);
    txtCompWebAddress->setText(c.gCompWebSite);
    const QString* licenceNames[3] = {&c.gCompLicName1, &c.gCompLicName2, &c.gCompLicName3};
    const QString* licenceNumbers[3] = {&c.gCompLicNum1, &c.gCompLicNum2, &c.gCompLicNum3};
    for (int n = 0; n < 3; ++n) {
        txtCompLicenseName[n]->setText(*licenceNames[n]);
        txtCompLicenseNumber[n]->setText(*licenceNumbers[n]);
    }

    const TrecCmpnyInvData& d = s.invoice;
    for (int n = 0; n < 3; ++n) {
        txtTaxName[n]->setText(d.gTaxNames[std::size_t(n + 1)]);
        txtTax[n]->setText(fRateText(d.gTaxRates[std::size_t(n + 1)]));
    }
    if (QAbstractButton* taxOn = grpTaxOn->button(d.gTaxOn))
        taxOn->setChecked(true);
    lstPmtTerms->clear();
    for (int i = 1; i <= kMaxPaymentTerms; ++i)
        if (!d.gPaymentTerms[std::size_t(i)].isEmpty())
            lstPmtTerms->addItem(d.gPaymentTerms[std::size_t(i)]);
    for (int n = 0; n < 3; ++n) {
        txtFtNote[n]->setPlainText(d.gFootNotes[std::size_t(n + 1)]);
        txtFtNote[n]->document()->clearUndoRedoStacks();
    }
    txtAcceptanceInfo->setPlainText(d.gAcceptanceInfo);
    txtAcceptanceInfo->document()->clearUndoRedoStacks();
    mAcceptanceColor = d.gAcceptanceColor;
    pPaint(ShapeAcceptance, mAcceptanceColor);
    spinEditDepPercent->setValue(d.gDepositPercent);
    spinEditNumEstDays->setValue(d.gEstimateValidDays);
    (d.gLargeLogo ? rbtnLargeLogo : rbtnSmallLogo)->setChecked(true);
    ckbxShowWorkSheetSQFT->setChecked(d.gShowQuantity);
    ckbxShowWorkSheetTotal->setChecked(d.gShowTotal);
    ckbxShowTotalonWOPainter->setChecked(d.gShowTotalOnWorkOrder);
    ckbxShowWorkSheetInfo->setChecked(d.gShowWorkSheetInfo);
    ckbxShowSurfacePrep->setChecked(d.gShowSurfacePrep);
    ckbxShowWorkSheetAddons->setChecked(d.gShowWorkSheetAddons);
    ckbxShowWallpaper->setChecked(d.gShowWallpaper);
    ckbxShowExtraCharges->setChecked(d.gShowExtraCharges);
    mShowPriceEach = d.gShowPriceEach;
    for (int i = 0; i < kPaintSettingCount; ++i)
        spinEditPaintOrder[std::size_t(i)]->setValue(s.paintOrder[i]);

    mDocumentColors = s.documentColors;
    for (int row = 0; row < 6; ++row)
        pShowDocumentColor(row);
    mPlannerColors = {s.weekendColor, s.activityColor, s.priorityColor};
    for (int i = 0; i < 3; ++i)
        pPaint(shpPlannerColor[i], mPlannerColors[i]);
    // A stored value outside the choices checks none of them.
    for (QButtonGroup* group : {grpRemoveActivity, grpDefaultPlanner}) {
        group->setExclusive(false);
        for (QAbstractButton* b : group->buttons())
            b->setChecked(false);
        group->setExclusive(true);
    }
    if (QAbstractButton* remove = grpRemoveActivity->button(s.removeActivity))
        remove->setChecked(true);
    if (QAbstractButton* view = grpDefaultPlanner->button(s.defaultPlanner))
        view->setChecked(true);
}

void TfrmCompanyInfo::pHideEditionFeatures() {
    gbxCompanyLogo->setVisible(fOffers(TFeature::Logo));
    rbtnSmallLogo->setVisible(fOffers(TFeature::LargeLogo));
    rbtnLargeLogo->setVisible(fOffers(TFeature::LargeLogo));
    RadioGroupTaxOn->setVisible(fOffers(TFeature::TaxOnChoice));
    for (QWidget* w : std::as_const(mExtraPhoneWidgets))
        w->setVisible(fOffers(TFeature::CompanyExtras));
    for (QAction* page : {actInvoicePage, actInvoiceDescriptionPage, actGeneralInformationPage})
        page->setVisible(fOffers(TFeature::InvoiceSettingsPages));
    actPlannerPage->setVisible(fOffers(TFeature::Planner));
    // A colour row for each kind of document the edition writes; hidden rows keep their colours.
    const QStringList kinds = fInvoiceTypeNamesOf(fEdition());
    for (int row = 0; row < 6; ++row) {
        const bool offered = kinds.contains(*kKindOfRow[row]);
        for (QWidget* w :
             {static_cast<QWidget*>(btnDocumentColor[row]), static_cast<QWidget*>(lblDocumentTitle[row]),
              static_cast<QWidget*>(shpDocumentRule[row])})
            w->setVisible(offered);
    }
    ckbxShowWallpaper->setVisible(fOffers(TFeature::WallpaperWork));
    gbxPaintOrder->setVisible(fOffers(TFeature::PaintOrder));
    gbxEmailAndWeb->setVisible(fOffers(TFeature::CompanyExtras));
    for (QWidget* w : std::as_const(mLicence23Widgets))
        w->setVisible(fOffers(TFeature::CompanyExtras));
    gbxSignatureLine->setVisible(fOffers(TFeature::SignatureLine));
    if (!kinds.contains(kChangeOrder)) {
        lblNumEstDays->setText(QStringLiteral("Number of days an Estimate is Valid for:"));
        gbxDepositAndDays->setTitle(QStringLiteral("Deposit percent, Number of Estimate Days"));
    }
}

void TfrmCompanyInfo::pEnableSavebtn() {
    if (!mLoading)
        actSave->setEnabled(true);
}

void TfrmCompanyInfo::pShowPage(QWidget* page) {
    PageControlCompanyInfo->setCurrentWidget(page);
}

TrecCompanySettings TfrmCompanyInfo::fSettingsFromControls() const {
    TrecCompanySettings s = fLoadCompanySettings(); // what no control shows stays as stored
    TrecCompanyData& c = s.company;
    c.gCompName = txtCompName->text();
    c.gCompAddress = txtCompAddress->text();
    c.gCompCity = txtCompCity->text();
    c.gCompState = txtCompState->text();
    c.gCompZip = txtCompZipCode->text();
    c.gCompMainPhone = txtCompPhoneNumber->text();
    c.gCompExtraPhone1 = txtCompExtraPhone1->text();
    c.gCompExtraPhone2 = txtCompExtraPhone2->text();
    c.gCompExtraPhone1Name = txtCompExtraPhone1Name->text();
    c.gCompExtraPhone2Name = txtCompExtraPhone2Name->text();
    c.gCompEmail = txtCompEmailAddress->text();
    c.gCompWebSite = txtCompWebAddress->text();
    QString* licenceNames[3] = {&c.gCompLicName1, &c.gCompLicName2, &c.gCompLicName3};
    QString* licenceNumbers[3] = {&c.gCompLicNum1, &c.gCompLicNum2, &c.gCompLicNum3};
    for (int n = 0; n < 3; ++n) {
        *licenceNames[n] = txtCompLicenseName[n]->text();
        *licenceNumbers[n] = txtCompLicenseNumber[n]->text();
    }

    TrecCmpnyInvData& d = s.invoice;
    for (int n = 0; n < 3; ++n) {
        d.gTaxNames[std::size_t(n + 1)] = txtTaxName[n]->text();
        // Read with the mask's own point, whatever the locale's separator, so the stored rate is the
        // fraction shown.
        d.gTaxRates[std::size_t(n + 1)] = fReadDecimalPoint(txtTax[n]->text());
    }
    if (grpTaxOn->checkedId() >= 0)
        d.gTaxOn = grpTaxOn->checkedId();
    for (int i = 1; i <= kMaxPaymentTerms; ++i)
        d.gPaymentTerms[std::size_t(i)] =
            i <= lstPmtTerms->count() ? lstPmtTerms->item(i - 1)->text() : QString();
    for (int n = 0; n < 3; ++n)
        d.gFootNotes[std::size_t(n + 1)] = txtFtNote[n]->toPlainText();
    d.gAcceptanceInfo = txtAcceptanceInfo->toPlainText();
    d.gAcceptanceColor = mAcceptanceColor;
    d.gEstimateValidDays = spinEditNumEstDays->value();
    d.gDepositPercent = spinEditDepPercent->value();
    d.gLargeLogo = rbtnLargeLogo->isChecked();
    d.gShowQuantity = ckbxShowWorkSheetSQFT->isChecked();
    d.gShowPriceEach = mShowPriceEach;
    d.gShowTotal = ckbxShowWorkSheetTotal->isChecked();
    d.gShowTotalOnWorkOrder = ckbxShowTotalonWOPainter->isChecked();
    d.gShowWorkSheetInfo = ckbxShowWorkSheetInfo->isChecked();
    d.gShowSurfacePrep = ckbxShowSurfacePrep->isChecked();
    d.gShowWorkSheetAddons = ckbxShowWorkSheetAddons->isChecked();
    d.gShowWallpaper = ckbxShowWallpaper->isChecked();
    d.gShowExtraCharges = ckbxShowExtraCharges->isChecked();
    for (int i = 0; i < kPaintSettingCount; ++i)
        s.paintOrder[i] = spinEditPaintOrder[std::size_t(i)]->value();

    s.documentColors = mDocumentColors;
    s.weekendColor = mPlannerColors[0];
    s.activityColor = mPlannerColors[1];
    s.priorityColor = mPlannerColors[2];
    s.removeActivity = std::max(0, grpRemoveActivity->checkedId());
    s.defaultPlanner = std::max(0, grpDefaultPlanner->checkedId());
    pApplyEditionToSavedSettings(s, fEdition());
    return s;
}

bool TfrmCompanyInfo::fSaveCompInfo() {
    // A tax with an amount needs a name, or documents would print a nameless tax.
    for (int n = 0; n < 3; ++n) {
        if (fReadDecimalPoint(txtTax[n]->text()) > 0 && txtTaxName[n]->text().isEmpty()) {
            pShowPage(tbTaxs);
            pInformationMessage(QStringLiteral("Please enter a Tax Name for Tax Option %1.").arg(n + 1));
            txtTaxName[n]->setFocus();
            return false;
        }
    }
    const TrecCompanySettings settings = fSettingsFromControls();
    // A coverage of 0 would leave the paint order nothing to divide by.
    if (const int wrong = fPaintSettingOutOfRange(settings.paintOrder); wrong >= 0) {
        const TrecPaintSettingInfo& info = fPaintSettingInfo(wrong);
        pShowPage(tbInvoiceDescriptionPainter);
        pInformationMessage(QStringLiteral("Please enter at least %1 %2 for %3.")
                                .arg(info.least)
                                .arg(QLatin1String(info.unit), QLatin1String(info.caption)));
        spinEditPaintOrder[std::size_t(wrong)]->setFocus();
        spinEditPaintOrder[std::size_t(wrong)]->selectAll();
        return false;
    }
    // The logo file first, written aside and renamed into place; the rows then in one transaction.
    if (bLogoChanged) {
        if (mLogo.isNull())
            pRemoveCompanyLogo();
        else
            pWriteCompanyLogo(mLogoJpeg);
        bLogoChanged = false;
    }
    pSaveCompanySettings(settings);
    actSave->setEnabled(false);
    return true;
}

bool TfrmCompanyInfo::fHasUnsavedChanges() const {
    return actSave->isEnabled();
}

QString TfrmCompanyInfo::fSaveQuestion() const {
    return kSaveQuestion;
}

bool TfrmCompanyInfo::fSaveChanges() {
    return fSaveCompInfo();
}

// ---------------------------------------------------------------------------------------------
// Tax page

void TfrmCompanyInfo::pSetToNumber(QLineEdit* amount) {
    if (mLoading)
        return;
    // The field always holds a whole rate once anything was typed: blanks become 0 and the point.
    QString text = amount->displayText();
    if (text.size() != 6)
        text = text.leftJustified(6, QLatin1Char('_'));
    for (int i = 0; i < 6; ++i)
        if (text.at(i) == QLatin1Char('_') || text.at(i) == QLatin1Char(' '))
            text[i] = i == 1 ? QLatin1Char('.') : QLatin1Char('0');
    if (text != amount->text()) {
        const int cursor = amount->cursorPosition();
        TLoading loading(mLoading);
        amount->setText(text);
        amount->setCursorPosition(cursor);
    }
    pEnableSavebtn();
}

// ---------------------------------------------------------------------------------------------
// Invoice page

void TfrmCompanyInfo::pResetTermEditor() {
    btnRemovePmtTerms->setEnabled(false);
    btnAddPmtTerms->setEnabled(false);
    btnCancelPmtTerms->setEnabled(false);
    btnAddPmtTerms->setText(QStringLiteral("Add"));
    pSetHint(btnAddPmtTerms, QStringLiteral("Add this Payment Term to the list"));
    {
        TLoading loading(mLoading);
        txtPmtTerm->clear();
    }
    lstPmtTerms->setEnabled(true);
    lstPmtTerms->clearSelection();
    iSelectedPmtTerm = -1;
}

void TfrmCompanyInfo::pAddEditPaymentTerms(int tag) {
    switch (tag) {
    case 1: {
        if (mLoading)
            return;
        const bool text = !txtPmtTerm->text().isEmpty();
        if (iSelectedPmtTerm < 0) {
            btnAddPmtTerms->setEnabled(text);
            btnCancelPmtTerms->setEnabled(text);
            lstPmtTerms->setEnabled(!text);
        } else if (text) {
            btnAddPmtTerms->setEnabled(true);
            btnCancelPmtTerms->setEnabled(true);
            btnAddPmtTerms->setText(QStringLiteral("Change"));
            pSetHint(btnAddPmtTerms, QStringLiteral("Change this Payment Term on the list"));
        }
        if (lstPmtTerms->count() >= kMaxPaymentTerms && iSelectedPmtTerm < 0)
            btnAddPmtTerms->setEnabled(false);
        break;
    }
    case 2: {
        QListWidgetItem* item = lstPmtTerms->currentItem();
        if (!item || !item->isSelected() || !lstPmtTerms->isEnabled())
            return;
        iSelectedPmtTerm = lstPmtTerms->row(item);
        txtPmtTerm->setText(item->text()); // runs the rules of the field
        pAddEditPaymentTerms(1);
        btnRemovePmtTerms->setEnabled(true);
        btnCancelPmtTerms->setEnabled(true);
        lstPmtTerms->setEnabled(false);
        txtPmtTerm->setFocus();
        break;
    }
    case 3:
        if (iSelectedPmtTerm < 0)
            lstPmtTerms->addItem(txtPmtTerm->text());
        else
            lstPmtTerms->item(iSelectedPmtTerm)->setText(txtPmtTerm->text());
        pResetTermEditor();
        pEnableSavebtn();
        break;
    case 4:
        if (fYesNoCancelMessage(QStringLiteral("Remove \"") + txtPmtTerm->text() +
                                QStringLiteral("\" from list?")) != QMessageBox::Yes)
            return;
        delete lstPmtTerms->takeItem(iSelectedPmtTerm);
        pResetTermEditor();
        pEnableSavebtn();
        break;
    case 5:
        pResetTermEditor();
        break;
    default:
        break;
    }
    pShowNumOfPmtTerms();
}

void TfrmCompanyInfo::pShowNumOfPmtTerms() {
    const int count = lstPmtTerms->count();
    Label5->setText(count >= kMaxPaymentTerms
                        ? QStringLiteral("Payment Terms are full")
                        : QStringLiteral("You may add %1 more Payment Terms").arg(kMaxPaymentTerms - count));
}

void TfrmCompanyInfo::pKeepFiveLines(QPlainTextEdit* memo) {
    if (mLoading)
        return;
    // Five lines as the memo shows them, and the acceptance text 250 characters: a change beyond
    // that is taken back at once, and cannot be brought back by undo.
    const bool tooLong = memo == txtAcceptanceInfo && memo->toPlainText().size() > kAcceptanceLimit;
    if (tooLong || fShownLines(memo) > kMemoLines) {
        TLoading loading(mLoading);
        memo->undo();
        if (memo == txtAcceptanceInfo)
            fLimitPlainText(memo, kAcceptanceLimit);
        while (fShownLines(memo) > kMemoLines) {
            // A paste that came as one step is cut from its end.
            QTextCursor cursor(memo->document());
            cursor.movePosition(QTextCursor::End);
            cursor.deletePreviousChar();
        }
    }
    memo->document()->clearUndoRedoStacks();
    pEnableSavebtn();
}

// ---------------------------------------------------------------------------------------------
// Logo

void TfrmCompanyInfo::pSetLogoEnabled(bool enabled) {
    btnRemoveLogo->setEnabled(enabled);
    rbtnSmallLogo->setEnabled(enabled);
    rbtnLargeLogo->setEnabled(enabled);
    lblLogo->setText(enabled ? QStringLiteral("Current Logo") : QStringLiteral("No Logo"));
}

void TfrmCompanyInfo::pGetTheLogo() {
    mLogo = QImage();
    if (QFileInfo::exists(fLogoPath())) {
        QImageReader reader(fLogoPath());
        mLogo = reader.read();
    }
    bLogoChanged = false;
    pSetLogoEnabled(!mLogo.isNull());
    pSelectLogoSize();
}

void TfrmCompanyInfo::pSelectLogoSize() {
    for (QLabel* preview : {imgLogo, imgLogoSmall}) {
        if (mLogo.isNull())
            preview->clear();
        else
            preview->setPixmap(QPixmap::fromImage(
                mLogo.scaled(preview->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    }
    const bool large = rbtnLargeLogo->isChecked();
    imgLogo->setVisible(large);
    imgLogoSmall->setVisible(!large);
}

void TfrmCompanyInfo::btnBrowseForLogoClick() {
    TrecFileDialogRequest request;
    request.kind = TFileDialogKind::OpenFile;
    request.caption = QStringLiteral("Browse for a new Company Logo");
    request.filter = QStringLiteral("All (*.jpg *.jpeg *.bmp)");
    const TrecFileDialogAnswer answer = fFileDialog(this, request);
    if (!answer.accepted)
        return;
    // A picture that cannot be read changes nothing: the preview, the status and the file stay.
    QImageReader reader(answer.path);
    const QImage picture = reader.read();
    if (picture.isNull())
        throw EPainterError(QStringLiteral("The picture %1 cannot be read: %2. The logo was not changed.")
                                .arg(QDir::toNativeSeparators(answer.path), reader.errorString()));
    // A JPEG file is kept byte for byte; any other picture is turned into one.
    QByteArray jpeg;
    if (QImageReader::imageFormat(answer.path) == "jpeg") {
        QFile file(answer.path);
        if (file.open(QIODevice::ReadOnly))
            jpeg = file.readAll();
    }
    if (jpeg.isEmpty()) {
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        if (!picture.convertToFormat(QImage::Format_RGB32).save(&buffer, "JPG"))
            throw EPainterError(
                QStringLiteral("The picture %1 cannot be stored as a JPEG picture. The logo was "
                               "not changed.")
                    .arg(QDir::toNativeSeparators(answer.path)));
    }
    mLogo = picture;
    mLogoJpeg = jpeg;
    bLogoChanged = true;
    pEnableSavebtn();
    pSetLogoEnabled(true);
    pSelectLogoSize();
}

void TfrmCompanyInfo::btnRemoveLogoClick() {
    if (fYesNoCancelMessage(QStringLiteral("Do you want to remove the current logo?")) != QMessageBox::Yes)
        return;
    bLogoChanged = true;
    mLogo = QImage();
    mLogoJpeg.clear();
    pSetLogoEnabled(false);
    imgLogo->clear();
    imgLogoSmall->clear();
    pEnableSavebtn();
}

// ---------------------------------------------------------------------------------------------
// Colours

void TfrmCompanyInfo::pPaint(QWidget* swatch, TColor color) {
    QPalette palette = swatch->palette();
    palette.setColor(QPalette::Window, fToQColor(color));
    swatch->setPalette(palette);
    swatch->setAutoFillBackground(true);
    swatch->setAccessibleDescription(fToQColor(color).name());
}

void TfrmCompanyInfo::pShowDocumentColor(int row) {
    QPalette palette = lblDocumentTitle[row]->palette();
    palette.setColor(QPalette::WindowText, fToQColor(mDocumentColors[std::size_t(row)]));
    lblDocumentTitle[row]->setPalette(palette);
    pPaint(shpDocumentRule[row], mDocumentColors[std::size_t(row)]);
}

void TfrmCompanyInfo::pSelectColorForInvoice(int tag) {
    TrecFileDialogRequest request;
    request.kind = TFileDialogKind::Color;
    request.caption =
        tag == 7 ? QStringLiteral("All Invoice Types This Color") : btnDocumentColor[tag - 1]->text();
    request.initialColor = fToQColor(mDocumentColors[std::size_t(tag == 7 ? 0 : tag - 1)]);
    const TrecFileDialogAnswer answer = fFileDialog(this, request);
    if (!answer.accepted || !answer.color.isValid())
        return;
    for (int row = 0; row < 6; ++row) {
        if (tag != 7 && row != tag - 1)
            continue;
        mDocumentColors[std::size_t(row)] = fFromQColor(answer.color); // hidden rows too
        pShowDocumentColor(row);
    }
    pEnableSavebtn();
}

void TfrmCompanyInfo::btnAcceptanceColorClick() {
    TrecFileDialogRequest request;
    request.kind = TFileDialogKind::Color;
    request.caption = QStringLiteral("Acceptance Area Color");
    request.initialColor = fToQColor(mAcceptanceColor);
    const TrecFileDialogAnswer answer = fFileDialog(this, request);
    if (!answer.accepted || !answer.color.isValid())
        return;
    mAcceptanceColor = fFromQColor(answer.color);
    pPaint(ShapeAcceptance, mAcceptanceColor);
    pEnableSavebtn();
}

void TfrmCompanyInfo::pEditPlannerSettings(int tag) {
    static const char* const captions[3] = {"Weekend Color", "Activity Color", "Priority Color"};
    TrecFileDialogRequest request;
    request.kind = TFileDialogKind::Color;
    request.caption = QLatin1String(captions[tag - 1]);
    request.initialColor = fToQColor(mPlannerColors[std::size_t(tag - 1)]);
    const TrecFileDialogAnswer answer = fFileDialog(this, request);
    if (!answer.accepted || !answer.color.isValid())
        return;
    mPlannerColors[std::size_t(tag - 1)] = fFromQColor(answer.color);
    pPaint(shpPlannerColor[tag - 1], mPlannerColors[std::size_t(tag - 1)]);
    pEnableSavebtn();
}
