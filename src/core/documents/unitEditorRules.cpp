/*
 * Decision functions for the document editor: each takes plain values (the header controls, the
 * editor state, a work sheet, a kind) and returns what to store or show, with no window involved.
 * fRequiredMarks feeds fEditorCommands, whose Complete Work Sheet and Save and Print both depend
 * on the marks' sheetComplete. fApplySheetLayout is the only one that changes the sheet it is
 * given: it writes "0" into the positions that a choice leaves out. Differences between editions
 * come in through TEditorVariant, and job hours also depend on fOffers.
 */
#include "unitEditorRules.h"

#include "unitAppInfo.h"
#include "unitDocumentKinds.h"
#include "unitJobCosting.h"
#include "unitPainterData.h"

std::array<bool, 3> fTakeHeaderControls(const TrecHeaderControls& controls, TEditorVariant variant,
                                        TrecInvHeader& header) {
    // In Basic and Standard, recurring is forced off and the discount to 0 on every call, so
    // values set while in Pro are cleared at the next change.
    const bool pro = variant == TEditorVariant::Pro;
    header.strInvName = controls.kind;
    header.strInvDate = controls.date;
    header.strCustPymntTerms = controls.paymentTerms;
    header.strRecurring = pro && controls.recurring;
    header.intCustDiscountPercent = pro ? controls.discountPercent : 0;
    header.strCustPONumber = controls.poNumber;
    header.strCustTaxExemptNum = controls.taxExemptNumber;
    header.intInvFootNotes = controls.footNote;
    std::array<bool, 3> taxes = controls.useTax;
    // Exemption overrides all three tax choices, both in the header and in the returned array,
    // while strCustTaxExempt keeps the exemption itself.
    if (controls.taxExempt)
        taxes = {false, false, false};
    header.strCustTaxExempt = controls.taxExempt;
    header.strUseTax1 = taxes[0];
    header.strUseTax2 = taxes[1];
    header.strUseTax3 = taxes[2];
    return taxes;
}

TrecRequiredMarks fRequiredMarks(const TrecEditorState& state) {
    TrecRequiredMarks marks;
    TrecWorkSheetCompleteness completeness;
    // Dimensions are checked only on the sheet page and never in Basic, which is the second
    // argument; without a sheet, completeness keeps its defaults.
    if (state.sheet)
        completeness =
            fWorkSheetCompleteness(*state.sheet, state.onSheetPage && state.variant != TEditorVariant::Basic);
    // No sheet counts as area work needed and is never complete.
    marks.areaWorkNeeded = state.sheet ? completeness.areaWorkNeeded : true;
    marks.sheetComplete = state.sheet && !completeness.areaWorkNeeded;
    marks.text = QStringLiteral("Required Information Needed:");
    // Each requirement sets its own mark and shown, and appends its line after a CR LF, so when
    // nothing is required text holds only the heading and shown stays false.
    const auto require = [&marks](bool& mark, const QString& line) {
        mark = true;
        marks.shown = true;
        marks.text += QStringLiteral("\r\n") + line;
    };
    if (state.onSheetPage) {
        if (marks.areaWorkNeeded)
            require(marks.areaWork, QStringLiteral("* Add Area Work as Needed"));
        if (completeness.lengthNeeded)
            require(marks.length, QStringLiteral("* Area Length"));
        if (completeness.widthNeeded)
            require(marks.width, QStringLiteral("* Area Width"));
        if (completeness.heightNeeded)
            require(marks.height, QStringLiteral("* Area Height"));
        // Missing dimensions make the sheet incomplete here without adding any text of their own;
        // the length, width and height lines above supply the text.
        if (completeness.dimensionsNeeded()) {
            marks.sheetComplete = false;
            marks.dimensionsNeeded = true;
        }
    } else {
        if (!state.hasCustomer)
            require(marks.customer, QStringLiteral("* Add Customer"));
        if (!state.dated)
            require(marks.date, QStringLiteral("* Select a Date"));
        if (state.sheetCount == 0)
            require(marks.addSheet, QStringLiteral("* Add a new Work Sheet\r\n"
                                                   " . . .  Add a new Work Sheet for each Area or Room"));
    }
    return marks;
}

TrecEditorCommands fEditorCommands(const TrecEditorState& state, const TrecRequiredMarks& marks) {
    TrecEditorCommands commands;
    commands.completeSheet = marks.sheetComplete;
    // Every condition must hold at once: for example, a dated document with a customer and a
    // complete sheet whose total value is 0 stays disabled.
    commands.saveAndPrint = state.dated && state.sheet && state.hasCustomer &&
                            fWorkSheetTotalValue(*state.sheet) > 0 && marks.sheetComplete;
    commands.paintOrder = state.sheetCount > 0;
    const bool documentPage = !state.onSheetPage;
    commands.storeShown = documentPage && state.variant != TEditorVariant::Basic;
    commands.printShown = documentPage;
    commands.previewShown = documentPage && state.variant == TEditorVariant::Pro;
    // Costs and plans belong to a stored job: they are kept by its number.
    commands.jobCosting =
        documentPage && state.variant != TEditorVariant::Basic && state.saved && fIsJobKind(state.kind);
    commands.planJob = documentPage && state.variant == TEditorVariant::Pro && state.saved &&
                       fSameKind(state.kind, kWorkOrder) && state.sheetCount > 0;
    return commands;
}

TrecSheetLayout fApplySheetLayout(TrecWorkSheet& sheet) {
    TrecSheetLayout layout;
    // Writes "0" into every position from first to last inclusive, so the ranges below depend on
    // the order of the ws positions.
    const auto clear = [&sheet](int first, int last) {
        for (int position = first; position <= last; ++position)
            sheet[position] = QStringLiteral("0");
    };
    // Any nonzero Interior/Exterior value drops all inside work, from closets through border
    // removal, and hides both the interior and the wallpaper boxes.
    if (sheet.fInteger(wsIntExt) != 0) {
        layout.interiorWork = layout.wallpaper = false;
        clear(wsNumOfClosets, wsRmvBorder);
    }
    // An "Area Work On" value other than 2, 3 or 4 leaves both the layout and the sheet unchanged.
    switch (sheet.fInteger(wsAreaWorkOn)) {
    case 2: // ceiling only
        layout.height = false;
        clear(wsAreaHeight, wsAreaHeight);
        break;
    case 3: // one wall
        layout.width = false;
        clear(wsAreaWidth, wsAreaWidth);
        break;
    case 4: // floor only: no height, and no wallpaper on a floor
        layout.height = false;
        clear(wsAreaHeight, wsAreaHeight);
        layout.wallpaper = false;
        clear(wsHngWallpaper, wsRmvBorder);
        break;
    default:
        break;
    }
    return layout;
}

std::optional<TrecPaidDepositCaption> fPaidDepositCaption(const QString& kind) {
    if (fIsDepositKind(kind))
        return TrecPaidDepositCaption{QStringLiteral("Deposit Required"),
                                      QStringLiteral("Set a Deposit Amount")};
    // Any other kind gets nullopt, and the editor keeps the caption it already shows.
    if (fSameKind(kind, kInvoice) || fSameKind(kind, kCredit) || fSameKind(kind, kPastDue))
        return TrecPaidDepositCaption{QStringLiteral("Amount Paid"), QStringLiteral("Enter an Amount Paid")};
    return std::nullopt;
}

bool fShowsJobHours(TEditorVariant variant) {
    return variant != TEditorVariant::Basic && fOffers(TFeature::ProductionRates);
}

QString fTotalCaption(const QString& kind, bool paidInFull, TEditorVariant variant) {
    if (variant == TEditorVariant::Pro && paidInFull)
        return QStringLiteral("Paid In Full");
    return kind + QStringLiteral(" Total");
}

TrecRecurringMark fRecurringMark(const QString& kind, bool paidInFull, bool checked) {
    TrecRecurringMark mark;
    mark.enabled = fSameKind(kind, kInvoice);
    mark.checked = mark.enabled && checked;
    // A paid invoice never keeps the mark; refused is true only when the box was checked on an
    // invoice, so the user can be told why it cleared.
    if (paidInFull) {
        mark.refused = mark.checked;
        mark.enabled = false;
        mark.checked = false;
    }
    return mark;
}

QString fIncompleteWorkSheetMessage(const QString& sheetName, bool dimensionsNeeded, bool areaWorkNeeded) {
    // The line break after the first sentence is added even when neither flag is set.
    QString message = sheetName + QStringLiteral(" is not complete. ") + QStringLiteral("\r\n");
    if (dimensionsNeeded)
        message += QStringLiteral("Please add needed Work Sheet Dimensions. \r\n");
    if (areaWorkNeeded)
        message += QStringLiteral("Please add needed area work.");
    return message;
}
