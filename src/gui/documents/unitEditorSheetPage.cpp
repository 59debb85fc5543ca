/*
 * Builds the editor's work sheet page: a named group holding the interior/exterior and surface
 * radio groups, dimensions, totals, a tab widget of sub-pages and the remove and complete buttons.
 * The edition in variant shapes the layout. Basic trades dimensions for typed labour and material
 * totals and hides the Extras tab. Standard and Pro add Paint Needed and Hours boxes, Pro adds an
 * empty multiplier group, and both add a Colours tab. fBuildHiddenPage later places the multiplier
 * and, in Basic, the dimensions. pShowHints and pHideWhatTheEditionLacks set tooltips and hide
 * controls per edition.
 */
#include "unitEditorSheetPage.h"

#include "unitDecimalInput.h"
#include "unitEditorActions.h"
#include "unitEditorColourPage.h"
#include "unitEditorControls.h"
#include "unitWindowKit.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

// The build order matters. pBuildSubPages creates the extra charge edits that a Basic layout in
// pLayOut moves elsewhere. pLayOut needs the dimensions and totals groups built before it and must
// come last.
TEditorSheetPage::TEditorSheetPage(const TEditorActions& actions, TEditorVariant variant) : variant(variant) {
    page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheetWorkSheetInfo"));
    page->setAccessibleName(QStringLiteral("Work Sheet"));
    GroupBoxWorkSheet = fMakeGroupBox(QStringLiteral("Work Sheet Name: None"), page, "GroupBoxWorkSheet");

    txtAreaName = new QLineEdit(GroupBoxWorkSheet);
    txtAreaName->setObjectName(QStringLiteral("txtAreaName"));
    // Twenty characters is the limit for a work sheet name.
    txtAreaName->setMaxLength(20);
    pSetEditorTag(txtAreaName, 3);

    pBuildSurfaceGroups();
    QGroupBox* dimensions = pBuildDimensionsGroup();
    QGroupBox* totals = pBuildTotalsGroup();
    pBuildButtons(actions);
    pBuildSubPages();
    pLayOut(dimensions, totals);
}

void TEditorSheetPage::pBuildSurfaceGroups() {
    RadioGroupInteriorExterior =
        fMakeGroupBox(QStringLiteral("Interior/Exterior"), GroupBoxWorkSheet, "RadioGroupInteriorExterior");
    pSetEditorTag(RadioGroupInteriorExterior, 4);
    grpInteriorExterior = new QButtonGroup(RadioGroupInteriorExterior);
    auto* ieLayout = new QVBoxLayout(RadioGroupInteriorExterior);
    // Interior gets id 0 and Exterior id 1 in the button group. The object names come out as
    // rbtnInterior and rbtnExterior.
    int id = 0;
    for (const QString& caption : {QStringLiteral("Interior"), QStringLiteral("Exterior")}) {
        auto* radio = new QRadioButton(caption, RadioGroupInteriorExterior);
        radio->setObjectName(QStringLiteral("rbtn") + caption);
        grpInteriorExterior->addButton(radio, id++);
        ieLayout->addWidget(radio);
    }
    ieLayout->addStretch(1);

    RadioGroupAreaWorkOn =
        fMakeGroupBox(QStringLiteral("Area Work On ..."), GroupBoxWorkSheet, "RadioGroupAreaWorkOn");
    pSetEditorTag(RadioGroupAreaWorkOn, 5);
    grpAreaWorkOn = new QButtonGroup(RadioGroupAreaWorkOn);
    auto* workOnLayout = new QVBoxLayout(RadioGroupAreaWorkOn);
    // The ids restart at 0, so the five surfaces take ids 0 to 4 in caption order and object names
    // rbtnAreaWorkOn0 to rbtnAreaWorkOn4. pHideWhatTheEditionLacks relies on id 4 being Floor
    // Only.
    id = 0;
    for (const QString& caption :
         {QStringLiteral("Walls and Ceiling"), QStringLiteral("Walls Only"), QStringLiteral("Ceiling Only"),
          QStringLiteral("1 Wall Only"), QStringLiteral("Floor Only")}) {
        auto* radio = new QRadioButton(caption, RadioGroupAreaWorkOn);
        radio->setObjectName(QStringLiteral("rbtnAreaWorkOn%1").arg(id));
        grpAreaWorkOn->addButton(radio, id++);
        workOnLayout->addWidget(radio);
    }
}

QGroupBox* TEditorSheetPage::pBuildDimensionsGroup() {
    auto* dimensions =
        fMakeGroupBox(QStringLiteral("Area Dimensions"), GroupBoxWorkSheet, "GroupBoxDimensions");
    // Kept as a member so fBuildHiddenPage can move the whole group onto its page in Basic.
    GroupBoxDimensions = dimensions;
    SpinEditAreaLength = fEditorSpinEdit("SpinEditAreaLength", 1000, 8, dimensions);
    SpinEditAreaWidth = fEditorSpinEdit("SpinEditAreaWidth", 1000, 9, dimensions);
    SpinEditAreaHeight = fEditorSpinEdit("SpinEditAreaHeight", 500, 10, dimensions);
    lblAreaLength =
        fEditorLabel(QStringLiteral("Area Length"), SpinEditAreaLength, dimensions, "lblAreaLength");
    lblAreaWidth = fEditorLabel(QStringLiteral("Area Width"), SpinEditAreaWidth, dimensions, "lblAreaWidth");
    lblAreaHeight =
        fEditorLabel(QStringLiteral("Area Height"), SpinEditAreaHeight, dimensions, "lblAreaHeight");
    auto* dimLayout = new QFormLayout(dimensions);
    dimLayout->addRow(lblAreaLength, SpinEditAreaLength);
    dimLayout->addRow(lblAreaWidth, SpinEditAreaWidth);
    dimLayout->addRow(lblAreaHeight, SpinEditAreaHeight);
    return dimensions;
}

QGroupBox* TEditorSheetPage::pBuildTotalsGroup() {
    auto* totals =
        fMakeGroupBox(QStringLiteral("Work Sheet Totals"), GroupBoxWorkSheet, "GroupBoxWorkSheetTotals");
    txtAreaSQFTTotal = fEditorTotalBox("txtAreaSQFTTotal", totals);
    txtAreaTotal = fEditorTotalBox("txtAreaTotal", totals, true);
    lblAreaSQFTTotal =
        fEditorLabel(QStringLiteral("Work Sheet SQFT Total"), txtAreaSQFTTotal, totals, "lblAreaSQFTTotal");
    lblAreaTotal = fEditorLabel(QStringLiteral("Work Sheet Total"), txtAreaTotal, totals, "lblAreaTotal");
    auto* totalsLayout = new QFormLayout(totals);
    totalsLayout->addRow(lblAreaSQFTTotal, txtAreaSQFTTotal);
    totalsLayout->addRow(lblAreaTotal, txtAreaTotal);
    return totals;
}

void TEditorSheetPage::pBuildButtons(const TEditorActions& actions) {
    btnRemoveWorkSheet = new QPushButton(QStringLiteral("Remove Work Sheet"), GroupBoxWorkSheet);
    btnRemoveWorkSheet->setObjectName(QStringLiteral("btnRemoveWorkSheet"));
    btnRemoveWorkSheet->setIcon(actions.actRemoveWorkSheet->icon());
    // Remove runs the window's remove action and borrows its icon. Complete gets no connection
    // here.
    QObject::connect(btnRemoveWorkSheet, &QPushButton::clicked, actions.actRemoveWorkSheet,
                     &QAction::trigger);
    btnCompleteWorkSheet = new QPushButton(QStringLiteral("Complete Work Sheet"), GroupBoxWorkSheet);
    btnCompleteWorkSheet->setObjectName(QStringLiteral("btnCompleteWorkSheet"));
    // Inside a dialog, Enter presses the default button or a focused auto-default one. Turning
    // both off keeps Enter in a field from completing the sheet.
    btnCompleteWorkSheet->setDefault(false);
    btnCompleteWorkSheet->setAutoDefault(false);
}

void TEditorSheetPage::pBuildSubPages() {
    PageControlWorkSheet = new QTabWidget(GroupBoxWorkSheet);
    PageControlWorkSheet->setObjectName(QStringLiteral("PageControlWorkSheet"));
    QWidget* prep = pBuildPrepPage();
    QWidget* addOns = pBuildAddOnsPage();
    QWidget* wallpaper = pBuildWallpaperPage();
    QWidget* extras = pBuildExtrasPage();
    QWidget* notes = pBuildNotesPage();
    // The tab order fixes the indices used elsewhere: 0 Prep And Paint, 1 Add-ons, 2 Wallpaper, 3
    // Extras, 4 Notes, and 5 Colours when present. pLayOut and pHideWhatTheEditionLacks hide tabs
    // by these numbers, so a new tab must go after them or those numbers change.
    PageControlWorkSheet->addTab(prep, QStringLiteral("Prep And Paint"));
    PageControlWorkSheet->addTab(addOns, QStringLiteral("Add-ons"));
    PageControlWorkSheet->addTab(wallpaper, QStringLiteral("Wallpaper"));
    PageControlWorkSheet->addTab(extras, QStringLiteral("Extras"));
    PageControlWorkSheet->addTab(notes, QStringLiteral("Notes"));
    // Only Standard and Pro get the Colours tab. In Basic, colours stays unset.
    if (variant != TEditorVariant::Basic) {
        colours = new TEditorColourPage;
        colours->setParent(colours->page);
        PageControlWorkSheet->addTab(colours->page, QStringLiteral("Colours"));
    }
}

QWidget* TEditorSheetPage::pBuildPrepPage() {
    auto* prep = new QWidget;
    prep->setObjectName(QStringLiteral("TabSheetPrepAndPaint"));
    SpinEditNumOfPaintCoats = fEditorSpinEdit("SpinEditNumOfPaintCoats", 10, 6, prep);
    SpinEditNumOfTrimCoats = fEditorSpinEdit("SpinEditNumOfTrimCoats", 10, 7, prep);
    cmbxPrime = new QComboBox(prep);
    cmbxPrime->setObjectName(QStringLiteral("cmbxPrime"));
    pSetEditorTag(cmbxPrime, 14);
    ckbxWash = fEditorCheckBox("ckbxWash", QStringLiteral("Wash"), 15, prep);
    ckbxSand = fEditorCheckBox("ckbxSand", QStringLiteral("Sand"), 16, prep);
    ckbxCaulk = fEditorCheckBox("ckbxCaulk", QStringLiteral("Caulk"), 17, prep);
    ckbxMask = fEditorCheckBox("ckbxMask", QStringLiteral("Mask"), 18, prep);
    lblAreaWorkNeeded = new QLabel(QStringLiteral("Area Work Needed"), prep);
    lblAreaWorkNeeded->setObjectName(QStringLiteral("lblAreaWorkNeeded"));
    // The heading spans row 0. The coats and prime controls fill columns 0–1, and the four prep
    // check boxes form a 2 by 2 block in columns 2–3. The stretch on column 4 and row 4 keeps all
    // of it packed to the top left.
    auto* prepLayout = new QGridLayout(prep);
    prepLayout->addWidget(lblAreaWorkNeeded, 0, 0, 1, 4);
    prepLayout->addWidget(fEditorLabel(QStringLiteral("Paint Coats"), SpinEditNumOfPaintCoats, prep), 1, 0);
    prepLayout->addWidget(SpinEditNumOfPaintCoats, 1, 1);
    prepLayout->addWidget(fEditorLabel(QStringLiteral("Trim Coats"), SpinEditNumOfTrimCoats, prep), 2, 0);
    prepLayout->addWidget(SpinEditNumOfTrimCoats, 2, 1);
    prepLayout->addWidget(fEditorLabel(QStringLiteral("Prime"), cmbxPrime, prep), 3, 0);
    prepLayout->addWidget(cmbxPrime, 3, 1);
    prepLayout->addWidget(ckbxWash, 1, 2);
    prepLayout->addWidget(ckbxSand, 2, 2);
    prepLayout->addWidget(ckbxCaulk, 1, 3);
    prepLayout->addWidget(ckbxMask, 2, 3);
    prepLayout->setColumnStretch(4, 1);
    prepLayout->setRowStretch(4, 1);
    return prep;
}

QWidget* TEditorSheetPage::pBuildAddOnsPage() {
    auto* addOns = new QWidget;
    addOns->setObjectName(QStringLiteral("TabSheetAddOns"));
    SpinEditNumOfDoors = fEditorSpinEdit("SpinEditNumOfDoors", 200, 22, addOns);
    SpinEditNumOfDoorFrameTrim = fEditorSpinEdit("SpinEditNumOfDoorFrameTrim", 200, 23, addOns);
    SpinEditNumOfWindowFrameTrim = fEditorSpinEdit("SpinEditNumOfWindowFrameTrim", 200, 24, addOns);
    SpinEditNumOfClosets = fEditorSpinEdit("SpinEditNumOfClosets", 200, 25, addOns);
    // The closets label is kept, unlike the other add-on labels, so Standard can hide it together
    // with its spin edit.
    lblNumOfClosets =
        fEditorLabel(QStringLiteral("Number of Closets"), SpinEditNumOfClosets, addOns, "lblNumOfClosets");
    auto* addOnsLayout = new QFormLayout(addOns);
    addOnsLayout->addRow(fEditorLabel(QStringLiteral("Number of Doors"), SpinEditNumOfDoors, addOns),
                         SpinEditNumOfDoors);
    addOnsLayout->addRow(
        fEditorLabel(QStringLiteral("Number of Door Frame/Trim"), SpinEditNumOfDoorFrameTrim, addOns),
        SpinEditNumOfDoorFrameTrim);
    addOnsLayout->addRow(
        fEditorLabel(QStringLiteral("Number of Window Frame/Trim"), SpinEditNumOfWindowFrameTrim, addOns),
        SpinEditNumOfWindowFrameTrim);
    addOnsLayout->addRow(lblNumOfClosets, SpinEditNumOfClosets);
    return addOns;
}

QWidget* TEditorSheetPage::pBuildWallpaperPage() {
    auto* wallpaper = new QWidget;
    wallpaper->setObjectName(QStringLiteral("TabSheetWallpaper"));
    ckbxHangWallpaper = fEditorCheckBox("ckbxHangWallpaper", QStringLiteral("Hang Wallpaper"), 29, wallpaper);
    ckbxRemoveWallpaper =
        fEditorCheckBox("ckbxRemoveWallpaper", QStringLiteral("Remove Wallpaper"), 30, wallpaper);
    ckbxHangBoarder =
        fEditorCheckBox("ckbxHangBoarder", QStringLiteral("Hang Wallpaper Border"), 31, wallpaper);
    ckbxRemoveBoarder =
        fEditorCheckBox("ckbxRemoveBoarder", QStringLiteral("Remove Wallpaper Border"), 32, wallpaper);
    auto* wallpaperLayout = new QVBoxLayout(wallpaper);
    for (QCheckBox* box : {ckbxHangWallpaper, ckbxRemoveWallpaper, ckbxHangBoarder, ckbxRemoveBoarder})
        wallpaperLayout->addWidget(box);
    wallpaperLayout->addStretch(1);
    return wallpaper;
}

QWidget* TEditorSheetPage::pBuildExtrasPage() {
    auto* extras = new QWidget;
    extras->setObjectName(QStringLiteral("TabSheetExtras"));
    txtExtraChargesName = new QLineEdit(extras);
    txtExtraChargesName->setObjectName(QStringLiteral("txtExtraChargesName"));
    txtExtraChargesName->setMaxLength(25);
    pSetEditorTag(txtExtraChargesName, 37);
    txtExtraChargesLabor = new QLineEdit(extras);
    txtExtraChargesLabor->setObjectName(QStringLiteral("txtExtraChargesLabor"));
    pSetEditorTag(txtExtraChargesLabor, 38);
    txtExtraChargesMaterial = new QLineEdit(extras);
    txtExtraChargesMaterial->setObjectName(QStringLiteral("txtExtraChargesMaterial"));
    pSetEditorTag(txtExtraChargesMaterial, 39);
    // Both money fields allow nine characters, right-aligned, and go through TDecimalInput for
    // their decimal entry.
    for (QLineEdit* money : {txtExtraChargesLabor, txtExtraChargesMaterial}) {
        money->setMaxLength(9);
        money->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        TDecimalInput::pAttach(money);
    }
    // The form is filled in the same order for every edition. In Basic, the labour and material
    // rows leave it again when pBuildAddWorkSheetTotalsGroup reparents those edits.
    auto* extrasLayout = new QFormLayout(extras);
    extrasLayout->addRow(
        fEditorLabel(QStringLiteral("Extra Charge Description"), txtExtraChargesName, extras),
        txtExtraChargesName);
    extrasLayout->addRow(fEditorLabel(QStringLiteral("Labor Extra Charge"), txtExtraChargesLabor, extras),
                         txtExtraChargesLabor);
    extrasLayout->addRow(
        fEditorLabel(QStringLiteral("Material Extra Charge"), txtExtraChargesMaterial, extras),
        txtExtraChargesMaterial);
    return extras;
}

QWidget* TEditorSheetPage::pBuildNotesPage() {
    auto* notes = new QWidget;
    notes->setObjectName(QStringLiteral("TabSheetNotes"));
    txtAreaNotes = new QPlainTextEdit(notes);
    txtAreaNotes->setObjectName(QStringLiteral("txtAreaNotes"));
    txtAreaNotes->setAccessibleName(QStringLiteral("Area Notes"));
    pSetEditorTag(txtAreaNotes, 40);
    auto* notesLayout = new QVBoxLayout(notes);
    notesLayout->addWidget(txtAreaNotes);
    return notes;
}

void TEditorSheetPage::pLayOut(QGroupBox* dimensions, QGroupBox* totals) {
    const bool basic = variant == TEditorVariant::Basic;
    // Row 0 holds the name, row 1 the two radio groups plus the dimensions or Basic's totals, row
    // 2 the tab widget, and row 3 the totals, the extra boxes and the buttons.
    auto* grid = new QGridLayout(GroupBoxWorkSheet);
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(fEditorLabel(QStringLiteral("Work Sheet Name:"), txtAreaName, GroupBoxWorkSheet));
    nameRow->addWidget(txtAreaName, 1);
    grid->addLayout(nameRow, 0, 0, 1, 3);
    grid->addWidget(RadioGroupInteriorExterior, 1, 0);
    grid->addWidget(RadioGroupAreaWorkOn, 1, 1);
    if (basic) {
        // Basic prices a sheet from typed amounts; its dimensions sit on the page never shown.
        grid->addWidget(pBuildAddWorkSheetTotalsGroup(), 1, 2);
        // Tab 3 is Extras. Its labour and material edits have just moved into the Add Work Sheet
        // Totals group, so the tab is hidden as well.
        PageControlWorkSheet->setTabVisible(3, false);
    } else {
        grid->addWidget(dimensions, 1, 2);
    }
    grid->addWidget(PageControlWorkSheet, 2, 0, 1, 3);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(totals);
    if (!basic) {
        // Paint Needed and Hours share the bottom row's spare width equally through their stretch
        // of 1.
        bottom->addWidget(pBuildPaintNeededGroup(), 1);
        bottom->addWidget(pBuildHoursGroup(), 1);
    }
    // The multiplier group is left empty here; fBuildHiddenPage fills it with the multiplier spin
    // edit afterwards.
    if (variant == TEditorVariant::Pro) {
        GroupBoxMultiplier =
            fMakeGroupBox(QStringLiteral("Work Sheet Multiplier"), GroupBoxWorkSheet, "GroupBoxMultiplier");
        bottom->addWidget(GroupBoxMultiplier);
    }
    bottom->addStretch(1);
    auto* buttons = new QVBoxLayout;
    // The leading stretch pushes Remove and Complete to the bottom of the row, level with the
    // lower edge of the totals.
    buttons->addStretch(1);
    buttons->addWidget(btnRemoveWorkSheet);
    buttons->addWidget(btnCompleteWorkSheet);
    bottom->addLayout(buttons);
    grid->addLayout(bottom, 3, 0, 1, 3);
    // Only the tab widget's row grows when the page is resized, so the rows above and below it
    // keep their natural height.
    grid->setRowStretch(2, 1);

    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(GroupBoxWorkSheet);
}

// Must run after pBuildExtrasPage, because it takes over the two edits that page created.
// Reparenting moves them out of the Extras form. The description edit and the Extras page's own
// labels stay behind on the hidden tab.
QGroupBox* TEditorSheetPage::pBuildAddWorkSheetTotalsGroup() {
    // The extra charge amounts, typed as the sheet's labour and material totals.
    GroupBoxAddWorkSheetTotals = fMakeGroupBox(QStringLiteral("Add Work Sheet Totals"), GroupBoxWorkSheet,
                                               "GroupBoxAddWorkSheetTotals");
    txtExtraChargesLabor->setParent(GroupBoxAddWorkSheetTotals);
    txtExtraChargesMaterial->setParent(GroupBoxAddWorkSheetTotals);
    auto* layout = new QFormLayout(GroupBoxAddWorkSheetTotals);
    layout->addRow(
        fEditorLabel(QStringLiteral("Labor Total"), txtExtraChargesLabor, GroupBoxAddWorkSheetTotals),
        txtExtraChargesLabor);
    layout->addRow(
        fEditorLabel(QStringLiteral("Material Total"), txtExtraChargesMaterial, GroupBoxAddWorkSheetTotals),
        txtExtraChargesMaterial);
    return GroupBoxAddWorkSheetTotals;
}

QGroupBox* TEditorSheetPage::pBuildPaintNeededGroup() {
    GroupBoxPaintNeeded =
        fMakeGroupBox(QStringLiteral("Paint Needed"), GroupBoxWorkSheet, "GroupBoxPaintNeeded");
    // Worked out from the sheet on every change; never stored with the document.
    txtWorkSheetPaint = new QPlainTextEdit(GroupBoxPaintNeeded);
    txtWorkSheetPaint->setObjectName(QStringLiteral("txtWorkSheetPaint"));
    txtWorkSheetPaint->setReadOnly(true);
    txtWorkSheetPaint->setTabChangesFocus(true);
    txtWorkSheetPaint->setAccessibleName(QStringLiteral("Paint needed for this work sheet"));
    // The box is six text lines tall plus 12 pixels of frame. With a line spacing of 16 pixels,
    // for example, it is fixed at 108 pixels.
    txtWorkSheetPaint->setFixedHeight(txtWorkSheetPaint->fontMetrics().lineSpacing() * 6 + 12);
    // Its lines whole beside the Hours box.
    txtWorkSheetPaint->setMinimumWidth(
        txtWorkSheetPaint->fontMetrics().horizontalAdvance(QStringLiteral("Interior trim paint: 99.99 gal")) +
        24);
    pSetHint(txtWorkSheetPaint, QStringLiteral("Paint, primer and wallpaper for this work sheet, before "
                                               "the waste allowance; the Paint Order adds up the job"));
    auto* layout = new QVBoxLayout(GroupBoxPaintNeeded);
    layout->addWidget(txtWorkSheetPaint);
    return GroupBoxPaintNeeded;
}

QGroupBox* TEditorSheetPage::pBuildHoursGroup() {
    GroupBoxWorkSheetHours =
        fMakeGroupBox(QStringLiteral("Hours"), GroupBoxWorkSheet, "GroupBoxWorkSheetHours");
    // From the price sheet's production rates and the company's crew; never stored with the document.
    txtWorkSheetHours = new QPlainTextEdit(GroupBoxWorkSheetHours);
    txtWorkSheetHours->setObjectName(QStringLiteral("txtWorkSheetHours"));
    txtWorkSheetHours->setReadOnly(true);
    txtWorkSheetHours->setTabChangesFocus(true);
    // With no wrapping, each figure stays on one line. The minimum width below is measured on the
    // longest sample so that no line gets cut.
    txtWorkSheetHours->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtWorkSheetHours->setAccessibleName(QStringLiteral("Hours of this work sheet"));
    txtWorkSheetHours->setFixedHeight(txtWorkSheetHours->fontMetrics().lineSpacing() * 6 + 12);
    // Wide enough for the longest line at the largest rate.
    txtWorkSheetHours->setMinimumWidth(
        txtWorkSheetHours->fontMetrics().horizontalAdvance(QStringLiteral("Labor per hour: $99,999.99")) +
        24);
    pSetHint(txtWorkSheetHours,
             QStringLiteral("The hours this work sheet takes at the price sheet's production "
                            "rates, the crew-days and the labor price per hour"));
    auto* layout = new QVBoxLayout(GroupBoxWorkSheetHours);
    layout->addWidget(txtWorkSheetHours);
    return GroupBoxWorkSheetHours;
}

QWidget* TEditorSheetPage::fBuildHiddenPage() {
    auto* hidden = new QWidget;
    hidden->setObjectName(QStringLiteral("TabSheetMultiplier"));
    // In Pro, pLayOut has created GroupBoxMultiplier and the multiplier goes into it, showing on
    // the sheet. Otherwise it sits on the returned page. This makes the result depend on pLayOut
    // having run first.
    QWidget* holder = GroupBoxMultiplier ? static_cast<QWidget*>(GroupBoxMultiplier) : hidden;
    SpinEditAreaMultiplier = fEditorSpinEdit("SpinEditAreaMultiplier", 25, 11, holder, 1);
    auto* layout = new QFormLayout(holder);
    layout->addRow(fEditorLabel(QStringLiteral("Area Multiplier"), SpinEditAreaMultiplier, holder),
                   SpinEditAreaMultiplier);
    // In Basic, the dimensions group is added through a nested layout. Adding it there moves it
    // off the work sheet group and onto the holder, which in Basic is the returned page.
    if (variant == TEditorVariant::Basic) {
        auto* pageLayout = new QVBoxLayout;
        pageLayout->addWidget(GroupBoxDimensions);
        layout->addRow(pageLayout);
    }
    return hidden;
}

// SpinEditAreaMultiplier is created only by fBuildHiddenPage, so that method must have run before
// the hints are set.
void TEditorSheetPage::pShowHints() {
    pSetHint(btnRemoveWorkSheet, QStringLiteral("Remove current Work Sheet"));
    pSetHint(txtAreaName, QStringLiteral("Enter a name for this Work Sheet - Bedroom, Hall, Office ..."));
    pSetHint(RadioGroupInteriorExterior, QStringLiteral("This Work Sheet is Interior or Exterior work"));
    pSetHint(RadioGroupAreaWorkOn, QStringLiteral("Select surface to be worked on"));
    pSetHint(SpinEditNumOfPaintCoats, QStringLiteral("Number of Coats of Paint"));
    pSetHint(SpinEditNumOfTrimCoats, QStringLiteral("Number of Trim Coats of Paint"));
    pSetHint(SpinEditAreaLength, QStringLiteral("Length of This area"));
    pSetHint(SpinEditAreaWidth, QStringLiteral("Width of This area"));
    pSetHint(SpinEditAreaHeight, QStringLiteral("Height of This area"));
    pSetHint(SpinEditAreaMultiplier, QStringLiteral("Number of times to use this Work Sheet"));
    pSetHint(cmbxPrime, QStringLiteral("Select Prime information for this area"));
    pSetHint(ckbxWash, QStringLiteral("Select to Wash this area"));
    pSetHint(ckbxSand, QStringLiteral("Select to Sand this area"));
    pSetHint(ckbxCaulk, QStringLiteral("Select to Caulk this area"));
    pSetHint(ckbxMask, QStringLiteral("Select to Mask this area"));
    pSetHint(SpinEditNumOfDoors, QStringLiteral("Select Number of Doors to paint for this Work Sheet"));
    pSetHint(SpinEditNumOfDoorFrameTrim,
             QStringLiteral("Select Number of door Frames or Trim to paint for this Work Sheet"));
    pSetHint(SpinEditNumOfWindowFrameTrim,
             QStringLiteral("Select Number of Window Frames or Trim to paint for this Work Sheet"));
    pSetHint(SpinEditNumOfClosets, QStringLiteral("Select Number of Closets to paint for this Work Sheet"));
    pSetHint(ckbxHangWallpaper, QStringLiteral("Select to Hang Wallpaper for this Work Sheet"));
    pSetHint(ckbxRemoveWallpaper, QStringLiteral("Select to Remove Wallpaper for this Work Sheet"));
    pSetHint(ckbxHangBoarder, QStringLiteral("Select to Hang Wallpaper Border for this Work Sheet"));
    pSetHint(ckbxRemoveBoarder, QStringLiteral("Select to Remove Wallpaper Border for this Work Sheet"));
    pSetHint(txtExtraChargesName, QStringLiteral("Enter a description for this Extra Charge"));
    pSetHint(txtExtraChargesLabor, QStringLiteral("Enter a Labor Extra Charge"));
    pSetHint(txtExtraChargesMaterial, QStringLiteral("Enter a Material Extra Charge"));
    pSetHint(btnCompleteWorkSheet, QStringLiteral("Click to Complete this Work Sheet"));
}

// Standard loses Floor Only, the closets row, and the Wallpaper and Notes tabs, found by the tab
// indices set in pBuildSubPages. Basic hides the whole surface group. Pro keeps everything.
void TEditorSheetPage::pHideWhatTheEditionLacks() {
    if (variant == TEditorVariant::Standard) {
        // The id 4 comes from the order of the surface loop in pBuildSurfaceGroups.
        grpAreaWorkOn->button(4)->setVisible(false); // Floor Only
        lblNumOfClosets->setVisible(false);
        SpinEditNumOfClosets->setVisible(false);
        PageControlWorkSheet->setTabVisible(2, false); // Wallpaper
        PageControlWorkSheet->setTabVisible(4, false); // Notes
    }
    if (variant == TEditorVariant::Basic)
        RadioGroupAreaWorkOn->setVisible(false);
}
