/*
 * Keeps one work sheet record and the controls of the work sheet page in step. The constructor
 * maps each control to its field position in the sheet, then wires every control's change signal
 * to pReport. pReport emits valueChanged unless the panel is quiet, and fWrite turns such a
 * control back into the matching sheet field. pShow copies the other way, setting what is enabled
 * or visible from the sheet's layout under a TLoading guard. pEnable, pShowFigures, pShowPaint and
 * pShowHours clear the page or show the sheet's derived square footage, money, paint and hours.
 */
#include "unitEditorWorkSheetPanel.h"

#include "unitJobHours.h"

#include "unitCompanyData.h"
#include "unitEditorRules.h"
#include "unitEditorSheetPage.h"
#include "unitLoadingGuard.h"
#include "unitPaintOrder.h"
#include "unitPainterData.h"
#include "unitTaxAndTotals.h"
#include "unitWindowKit.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTabWidget>

namespace {
// This one limit is used both when the notes are typed and when fWrite stores them, so neither
// path keeps more than 240 characters.
constexpr int kAreaNotesLimit = 240;
} // namespace

TWorkSheetPanel::TWorkSheetPanel(TEditorSheetPage& page, const int& windowBusy, QObject* parent)
    : QObject(parent), mPage(page), mWindowBusy(windowBusy) {
    // Where each control's value goes in the sheet.
    const std::pair<const QObject*, TBinding> bindings[] = {
        {page.RadioGroupInteriorExterior, {wsIntExt, page.grpInteriorExterior}},
        {page.RadioGroupAreaWorkOn, {wsAreaWorkOn, page.grpAreaWorkOn}},
        {page.SpinEditNumOfPaintCoats, {wsPaintsCoats}},
        {page.SpinEditNumOfTrimCoats, {wsTrimCoats}},
        {page.SpinEditAreaLength, {wsAreaLength}},
        {page.SpinEditAreaWidth, {wsAreaWidth}},
        {page.SpinEditAreaHeight, {wsAreaHeight}},
        {page.SpinEditAreaMultiplier, {wsAreaMultiplier}},
        {page.cmbxPrime, {wsPrime}},
        {page.ckbxWash, {wsWash}},
        {page.ckbxSand, {wsSand}},
        {page.ckbxCaulk, {wsCaulk}},
        {page.ckbxMask, {wsMask}},
        {page.SpinEditNumOfDoors, {wsNumOfDoors}},
        {page.SpinEditNumOfDoorFrameTrim, {wsNumOfDoorFrmTrm}},
        {page.SpinEditNumOfWindowFrameTrim, {wsNumOfWindowFrmTrm}},
        {page.SpinEditNumOfClosets, {wsNumOfClosets}},
        {page.ckbxHangWallpaper, {wsHngWallpaper}},
        {page.ckbxRemoveWallpaper, {wsRmvWallpaper}},
        {page.ckbxHangBoarder, {wsHngBoarder}},
        {page.ckbxRemoveBoarder, {wsRmvBorder}},
        {page.txtExtraChargesName, {wsExtraChargesName}},
        {page.txtExtraChargesLabor, {wsExtraChargesLabor}},
        {page.txtExtraChargesMaterial, {wsExtraChargesMaterial}},
        {page.txtAreaNotes, {wsAraNotes}},
    };
    for (const auto& [control, binding] : bindings)
        mBindings.insert(control, binding);
    pWire();
}

void TWorkSheetPanel::pReport(QObject* control) {
    // Controls filled by the program (loading, showing a sheet) must not write back into it.
    if (!fQuiet())
        emit valueChanged(control);
}

void TWorkSheetPanel::pWire() {
    TEditorSheetPage& p = mPage;
    // textEdited fires only on user edits, never on setText, so loading a name cannot report it
    // even without the quiet check.
    connect(p.txtAreaName, &QLineEdit::textEdited, this, [this] { pReport(mPage.txtAreaName); });
    // The checked state counts, however it changed: a click, the arrow keys, or a screen reader's
    // action; only the button that became checked reports.
    for (QGroupBox* group : {p.RadioGroupInteriorExterior, p.RadioGroupAreaWorkOn})
        connect(mBindings.value(group).choices, &QButtonGroup::idToggled, this,
                [this, group](int, bool checked) {
                    if (checked)
                        pReport(group);
                });
    // QSpinBox::valueChanged also fires on setValue from code, so these reports depend on the
    // quiet check in pReport while pShow and pEnable fill the spins.
    for (QSpinBox* spin :
         {p.SpinEditAreaLength, p.SpinEditAreaWidth, p.SpinEditAreaHeight, p.SpinEditAreaMultiplier,
          p.SpinEditNumOfPaintCoats, p.SpinEditNumOfTrimCoats, p.SpinEditNumOfDoors,
          p.SpinEditNumOfDoorFrameTrim, p.SpinEditNumOfWindowFrameTrim, p.SpinEditNumOfClosets})
        connect(spin, &QSpinBox::valueChanged, this, [this, spin] { pReport(spin); });
    connect(p.cmbxPrime, &QComboBox::currentIndexChanged, this, [this] { pReport(mPage.cmbxPrime); });
    for (QCheckBox* box : {p.ckbxWash, p.ckbxSand, p.ckbxCaulk, p.ckbxMask, p.ckbxHangWallpaper,
                           p.ckbxRemoveWallpaper, p.ckbxHangBoarder, p.ckbxRemoveBoarder})
        connect(box, &QCheckBox::toggled, this, [this, box] { pReport(box); });
    // textChanged also fires on setText, so this relies on the quiet check just as the spin boxes
    // do.
    for (QLineEdit* edit : {p.txtExtraChargesName, p.txtExtraChargesLabor, p.txtExtraChargesMaterial})
        connect(edit, &QLineEdit::textChanged, this, [this, edit] { pReport(edit); });
    connect(p.txtAreaNotes, &QPlainTextEdit::textChanged, this, [this] {
        // The notes hold 240 characters; a longer text is cut with the caret left where it is, and the
        // cut comes back here as a change of its own.
        if (!fQuiet() && fLimitPlainText(mPage.txtAreaNotes, kAreaNotesLimit))
            return;
        pReport(mPage.txtAreaNotes);
    });
}

// The three entries give indices 0 to 2, which is the range pShow clamps wsPrime to. The guard
// keeps this reset from being reported as a user change.
void TWorkSheetPanel::pLoadChoices() {
    TLoading filling(mFilling);
    mPage.cmbxPrime->clear();
    mPage.cmbxPrime->addItems(
        {QStringLiteral("No Prime"), QStringLiteral("Spot Prime"), QStringLiteral("Prime Entire Surface")});
    mPage.cmbxPrime->setCurrentIndex(0);
    for (QCheckBox* box :
         {mPage.ckbxWash, mPage.ckbxSand, mPage.ckbxCaulk, mPage.ckbxMask, mPage.ckbxHangWallpaper,
          mPage.ckbxRemoveWallpaper, mPage.ckbxHangBoarder, mPage.ckbxRemoveBoarder})
        box->setChecked(false);
}

// Returns false only for a control with no binding other than the name box. In that case the sheet
// is left as it was.
bool TWorkSheetPanel::fWrite(const QObject* control, TrecWorkSheet& sheet) const {
    if (control == mPage.txtAreaName) {
        sheet.strWorkSheetName = mPage.txtAreaName->text();
        return true;
    }
    const auto binding = mBindings.constFind(control);
    if (binding == mBindings.cend())
        return false;
    const int position = binding->position;
    // Choices are tested first because a group's key is its QGroupBox, which none of the casts
    // below would match. A group with nothing checked gives checkedId() -1, and qMax stores 0.
    // Likewise an empty combo's index -1 becomes 0.
    if (binding->choices)
        sheet.pSetInteger(position, qMax(0, binding->choices->checkedId()));
    else if (auto* spin = qobject_cast<const QSpinBox*>(control))
        sheet.pSetInteger(position, spin->value());
    else if (auto* box = qobject_cast<const QCheckBox*>(control))
        sheet.pSetFlag(position, box->isChecked());
    else if (auto* combo = qobject_cast<const QComboBox*>(control))
        sheet.pSetInteger(position, qMax(0, combo->currentIndex()));
    else if (auto* edit = qobject_cast<const QLineEdit*>(control))
        sheet[position] = edit->text();
    else if (auto* memo = qobject_cast<const QPlainTextEdit*>(control))
        sheet[position] = memo->toPlainText().left(kAreaNotesLimit);
    return true;
}

void TWorkSheetPanel::pShow(TrecWorkSheet& sheet) {
    TEditorSheetPage& p = mPage;
    const TrecSheetLayout layout = fApplySheetLayout(sheet);
    // Since the loop below overrides the four wallpaper boxes, interiorWork alone decides only the
    // closets label and spin. For example, with interiorWork true and wallpaper false, the closets
    // are enabled but the wallpaper boxes are not.
    for (QWidget* w :
         std::initializer_list<QWidget*>{p.ckbxHangWallpaper, p.ckbxRemoveWallpaper, p.ckbxHangBoarder,
                                         p.ckbxRemoveBoarder, p.lblNumOfClosets, p.SpinEditNumOfClosets})
        w->setEnabled(layout.interiorWork);
    for (QCheckBox* box :
         {p.ckbxHangWallpaper, p.ckbxRemoveWallpaper, p.ckbxHangBoarder, p.ckbxRemoveBoarder})
        box->setEnabled(layout.wallpaper);
    // Length is always shown. Width and height follow the sheet's layout here, and pEnable shows
    // them again.
    p.SpinEditAreaWidth->setVisible(layout.width);
    p.lblAreaWidth->setVisible(layout.width);
    p.SpinEditAreaHeight->setVisible(layout.height);
    p.lblAreaHeight->setVisible(layout.height);

    // Copy the sheet into the controls without writing it back.
    TLoading filling(mFilling);
    // QLineEdit::setText moves the caret to the end and clears undo, so an unchanged name is not
    // set again.
    if (p.txtAreaName->text() != sheet.strWorkSheetName)
        p.txtAreaName->setText(sheet.strWorkSheetName);
    // Any nonzero value selects button 1. For example, a stored 5 shows the same as 1.
    p.grpInteriorExterior->button(sheet.fInteger(wsIntExt) != 0 ? 1 : 0)->setChecked(true);
    // An id with no button leaves the current choice checked instead of failing.
    if (QAbstractButton* b = p.grpAreaWorkOn->button(sheet.fInteger(wsAreaWorkOn)))
        b->setChecked(true);
    for (QSpinBox* spin : {p.SpinEditNumOfPaintCoats, p.SpinEditNumOfTrimCoats, p.SpinEditAreaLength,
                           p.SpinEditAreaWidth, p.SpinEditAreaHeight, p.SpinEditAreaMultiplier})
        spin->setValue(sheet.fInteger(mBindings.value(spin).position));
    // Out-of-range values are clamped. For example, 7 shows "Prime Entire Surface" and -1 shows
    // "No Prime".
    p.cmbxPrime->setCurrentIndex(qBound(0, sheet.fInteger(wsPrime), 2));
    for (QCheckBox* box : {p.ckbxWash, p.ckbxSand, p.ckbxCaulk, p.ckbxMask, p.ckbxHangWallpaper,
                           p.ckbxRemoveWallpaper, p.ckbxHangBoarder, p.ckbxRemoveBoarder})
        box->setChecked(sheet.fFlag(mBindings.value(box).position));
    for (QSpinBox* spin : {p.SpinEditNumOfDoors, p.SpinEditNumOfDoorFrameTrim, p.SpinEditNumOfWindowFrameTrim,
                           p.SpinEditNumOfClosets})
        spin->setValue(sheet.fInteger(mBindings.value(spin).position));
    for (QLineEdit* edit : {p.txtExtraChargesName, p.txtExtraChargesLabor, p.txtExtraChargesMaterial}) {
        const QString& value = sheet[mBindings.value(edit).position];
        if (edit->text() != value)
            edit->setText(value);
    }
    if (p.txtAreaNotes->toPlainText() != sheet[wsAraNotes])
        p.txtAreaNotes->setPlainText(sheet[wsAraNotes]);
}

// Every child of the sheet group is switched, not just the group itself. Width and height are made
// visible again, undoing any layout pShow applied, and the sub-pages go back to the first tab.
void TWorkSheetPanel::pEnable(bool enable) {
    TEditorSheetPage& p = mPage;
    for (QWidget* w : p.GroupBoxWorkSheet->findChildren<QWidget*>())
        w->setEnabled(enable);
    p.GroupBoxWorkSheet->setEnabled(enable);
    for (QWidget* w :
         std::initializer_list<QWidget*>{p.SpinEditAreaLength, p.SpinEditAreaWidth, p.SpinEditAreaHeight,
                                         p.lblAreaLength, p.lblAreaWidth, p.lblAreaHeight})
        w->setVisible(true);
    p.PageControlWorkSheet->setCurrentIndex(0);
    // Disabling also blanks every control to its default: zero counts, multiplier 1, first radio
    // buttons and empty texts. This happens under the guard, so none of it is reported.
    if (enable)
        return;
    {
        TLoading filling(mFilling);
        p.txtAreaName->clear();
        p.grpInteriorExterior->button(0)->setChecked(true);
        p.grpAreaWorkOn->button(0)->setChecked(true);
        for (QSpinBox* spin :
             {p.SpinEditAreaLength, p.SpinEditAreaWidth, p.SpinEditAreaHeight, p.SpinEditNumOfPaintCoats,
              p.SpinEditNumOfTrimCoats, p.SpinEditNumOfDoors, p.SpinEditNumOfDoorFrameTrim,
              p.SpinEditNumOfWindowFrameTrim, p.SpinEditNumOfClosets})
            spin->setValue(0);
        p.SpinEditAreaMultiplier->setValue(1);
        p.cmbxPrime->setCurrentIndex(0);
        for (QCheckBox* box : {p.ckbxWash, p.ckbxSand, p.ckbxCaulk, p.ckbxMask, p.ckbxHangWallpaper,
                               p.ckbxRemoveWallpaper, p.ckbxHangBoarder, p.ckbxRemoveBoarder})
            box->setChecked(false);
        for (QLineEdit* edit : {p.txtExtraChargesName, p.txtExtraChargesLabor, p.txtExtraChargesMaterial})
            edit->clear();
        p.txtAreaNotes->clear();
    }
    p.txtAreaSQFTTotal->setText(QStringLiteral("0"));
    p.txtAreaTotal->setText(Curr(0));
    // A null sheet makes the paint box read "None" and the hours box show the lines for empty
    // figures.
    pShowPaint(nullptr);
    pShowHours(nullptr);
    p.lblAreaSQFTTotal->setText(QStringLiteral("Work Sheet SQFT Total"));
    p.lblAreaTotal->setText(QStringLiteral("Work Sheet Total"));
}

void TWorkSheetPanel::pShowFigures(const TrecWorkSheet* sheet) {
    // With no sheet, the title reads "Work Sheet Name: None" and both figures show zero.
    if (!sheet) {
        pSetGroupTitle(mPage.GroupBoxWorkSheet, QStringLiteral("Work Sheet Name: None"));
        mPage.txtAreaSQFTTotal->setText(QStringLiteral("0"));
        mPage.txtAreaTotal->setText(Curr(0));
    } else {
        pSetGroupTitle(mPage.GroupBoxWorkSheet,
                       QStringLiteral("Work Sheet Name: ") + sheet->strWorkSheetName);
        mPage.txtAreaSQFTTotal->setText((*sheet)[wsAreaSQFT]);
        mPage.txtAreaTotal->setText(Curr(fWorkSheetTotalValue(*sheet)));
    }
    pShowPaint(sheet);
    pShowHours(sheet);
}

void TWorkSheetPanel::pShowHours(const TrecWorkSheet* sheet) {
    // The hours and paint boxes are never built for Basic, so both helpers return at once when
    // their box is null.
    if (!mPage.txtWorkSheetHours)
        return;
    // The hours come from the global price, rate and crew settings plus the invoice's customer
    // discount percent. A null sheet uses default-constructed figures.
    const TrecHoursFigures figures =
        sheet ? fWorkSheetHoursFigures(*sheet, gInvHeader.intCustDiscountPercent, gLaborPrices,
                                       gMaterialPrices, gProductionRates, gCrewSettings)
              : TrecHoursFigures();
    const QString text = fHoursLines(figures, gCrewSettings).join(QLatin1Char('\n'));
    if (mPage.txtWorkSheetHours->toPlainText() != text)
        mPage.txtWorkSheetHours->setPlainText(text);
}

void TWorkSheetPanel::pShowPaint(const TrecWorkSheet* sheet) {
    if (!mPage.txtWorkSheetPaint)
        return;
    const QStringList lines = sheet ? fWorkSheetPaintLines(*sheet, gPaintOrderSettings) : QStringList();
    // An empty list shows "None" rather than a blank box. The text is replaced only when it
    // differs.
    const QString text = lines.isEmpty() ? QStringLiteral("None") : lines.join(QLatin1Char('\n'));
    if (mPage.txtWorkSheetPaint->toPlainText() != text)
        mPage.txtWorkSheetPaint->setPlainText(text);
}
