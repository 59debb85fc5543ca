#pragma once
// The document editor's decisions that need no window: what the header controls give the document,
// which fields are required, which commands are offered, what a sheet's choices leave out, and how
// the paid-or-deposit and total captions read. The editor asks these and shows the answers.

#include "unitRecords.h"

#include <QString>
#include <array>
#include <optional>

// The editions' editors share one window; each differs only where its edition offers more or less.
enum class TEditorVariant { Basic, Standard, Pro };

// What the controls of the document page hold.
struct TrecHeaderControls {
    QString kind;
    QString date; // short date text; kBlankFormDate while a blank form's date is still to be chosen
    QString paymentTerms;
    bool recurring = false;  // Pro
    int discountPercent = 0; // Pro
    QString poNumber;
    QString taxExemptNumber;
    int footNote = 0; // 0 none, 1 to 3
    bool taxExempt = false;
    std::array<bool, 3> useTax{};
};
// Takes the controls into the header. A tax-exempt customer pays none of the three taxes; only Pro
// keeps a discount and the recurring mark, the other editions clear them at every change. Returns
// the three tax marks as they count, for the controls to show.
std::array<bool, 3> fTakeHeaderControls(const TrecHeaderControls& controls, TEditorVariant variant,
                                        TrecInvHeader& header);

// What the editor knows when it decides: its page, the document, and the sheet being edited.
struct TrecEditorState {
    TEditorVariant variant = TEditorVariant::Standard;
    bool onSheetPage = false;
    bool hasCustomer = false;
    bool dated = true;
    int sheetCount = 0;
    std::optional<TrecWorkSheet> sheet; // the sheet being edited; none without sheets
    bool saved = false;                 // the document is stored under its number
    QString kind;                       // the document's kind as the editor shows it
};

// The marks of required information, and the sheet being edited as the commands see it.
struct TrecRequiredMarks {
    // On the work sheet page: no work at all, and the dimensions the sheet's work needs.
    bool areaWork = false;
    bool length = false;
    bool width = false;
    bool height = false;
    // On the document page.
    bool customer = false;
    bool date = false;
    bool addSheet = false;
    QString text; // "Required Information Needed:" and a "\r\n" and a line for each mark
    bool shown = false;
    bool sheetComplete = false;
    bool areaWorkNeeded = true;
    bool dimensionsNeeded = false;
};
// Dimensions count on the work sheet page only, and never in Basic, whose sheets have none: a sheet
// with work but a missing dimension is complete on the document page.
TrecRequiredMarks fRequiredMarks(const TrecEditorState& state);

struct TrecEditorCommands {
    bool completeSheet = false; // "Complete Work Sheet" enabled
    bool saveAndPrint = false;  // Save, Print, Print Preview and PDF enabled
    bool paintOrder = false;    // enabled
    bool storeShown = false;    // Save, PDF, Delete and Edit Saved Prices shown
    bool printShown = false;    // Print and the tool bar's separators shown
    bool previewShown = false;  // Print Preview shown
    bool jobCosting = false;    // Job Costs enabled: a saved work order or invoice
    bool planJob = false;       // Pro's Plan Job enabled: a saved work order with sheets
};
// A document can be saved and printed when it has a date, a customer and a complete sheet being
// edited that is worth more than nothing. The work sheet page shows none of the document's commands;
// Basic stores nothing, and only Pro previews.
TrecEditorCommands fEditorCommands(const TrecEditorState& state, const TrecRequiredMarks& marks);

// What the sheet page offers for the sheet's choices.
struct TrecSheetLayout {
    bool interiorWork = true; // closets, wallpaper and border: inside only
    bool wallpaper = true;    // the wallpaper and border boxes
    bool width = true;
    bool height = true;
};
// Clears the values the sheet's Interior/Exterior and "Area Work On" choices leave out, and says
// which controls the sheet page offers for them.
TrecSheetLayout fApplySheetLayout(TrecWorkSheet& sheet);

// The caption and hint of the paid-or-deposit command and its total: a deposit for the kinds that
// come before the work, the amount paid for the others; a kind of neither keeps what it had.
struct TrecPaidDepositCaption {
    QString caption;
    QString hint;
};
std::optional<TrecPaidDepositCaption> fPaidDepositCaption(const QString& kind);

// The caption of the document's total: the kind's total, or in Pro "Paid In Full" once it is.
QString fTotalCaption(const QString& kind, bool paidInFull, TEditorVariant variant);

// The job's hours under the totals: where sheets have measurements and the edition offers hours.
bool fShowsJobHours(TEditorVariant variant);

// Pro: only an invoice can recur, and one paid in full never does. The mark as the box shows it;
// refused when it was set on a paid invoice, which the user is told.
struct TrecRecurringMark {
    bool enabled = false;
    bool checked = false;
    bool refused = false;
};
TrecRecurringMark fRecurringMark(const QString& kind, bool paidInFull, bool checked);

// Why the sheet being edited cannot be opened from the list.
QString fIncompleteWorkSheetMessage(const QString& sheetName, bool dimensionsNeeded, bool areaWorkNeeded);
