/*
 * A base for settings pages and a set of widget helpers for them. pShowSettings runs the page's
 * pFill under mLoading, and pReportChange emits changed only when not loading. pReportEveryChange
 * connects every editable child found on the page to pReportChange. The five-line memos take back
 * any edit that exceeds five shown lines or a character limit. The free functions build buttons,
 * notes, colour swatches and radio groups, and choose colours.
 */
#include "unitCompanySettingsPage.h"

#include "unitFileDialog.h"
#include "unitLoadingGuard.h"
#include "unitWindowKit.h"

#include <QAbstractSpinBox>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>

namespace {
constexpr int kMemoLines = 5;

// The lines a memo shows, counted as it wraps them.
int fShownLines(const QPlainTextEdit* memo) {
    int lines = 0;
    for (QTextBlock block = memo->document()->begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        lines += layout && layout->lineCount() > 0 ? layout->lineCount() : 1;
    }
    return lines;
}
} // namespace

TCompanySettingsPage::TCompanySettingsPage(const char* name, QWidget* parent) : QWidget(parent) {
    setObjectName(QLatin1String(name));
}

void TCompanySettingsPage::pShowSettings(const TrecCompanySettings& settings) {
    TLoading loading(mLoading);
    pFill(settings);
}

// By default the page accepts any settings.
std::optional<TrecSettingRefusal> TCompanySettingsPage::fRefusal(const TrecCompanySettings&) const {
    return std::nullopt;
}

void TCompanySettingsPage::pReportChange() {
    if (!fLoading())
        emit changed();
}

// Skips any object listed in except and every descendant of one, found by walking up the parents.
// Line edits inside spin boxes are skipped because the spin box reports its own valueChanged. Only
// children existing at the time of the call are connected.
void TCompanySettingsPage::pReportEveryChange(std::initializer_list<const QObject*> except) {
    const auto reportsItsOwn = [except](const QObject* object) {
        for (; object; object = object->parent())
            if (std::find(except.begin(), except.end(), object) != except.end())
                return true;
        return false;
    };
    for (QLineEdit* field : findChildren<QLineEdit*>())
        if (!reportsItsOwn(field) && !qobject_cast<QAbstractSpinBox*>(field->parent()))
            connect(field, &QLineEdit::textChanged, this, &TCompanySettingsPage::pReportChange);
    for (QSpinBox* spin : findChildren<QSpinBox*>())
        if (!reportsItsOwn(spin))
            connect(spin, &QSpinBox::valueChanged, this, &TCompanySettingsPage::pReportChange);
    for (QCheckBox* box : findChildren<QCheckBox*>())
        if (!reportsItsOwn(box))
            connect(box, &QCheckBox::toggled, this, &TCompanySettingsPage::pReportChange);
    for (QButtonGroup* group : findChildren<QButtonGroup*>())
        if (!reportsItsOwn(group))
            connect(group, &QButtonGroup::idToggled, this, [this](int, bool checked) {
                if (checked)
                    pReportChange();
            });
}

// A characterLimit of zero or less means no character limit, only the five-line rule.
QPlainTextEdit* TCompanySettingsPage::fMakeFiveLineMemo(QWidget* parent, const char* name,
                                                        const QString& hint, int characterLimit) {
    auto* memo = new QPlainTextEdit(parent);
    memo->setObjectName(QLatin1String(name));
    memo->setTabChangesFocus(true);
    pSetHint(memo, hint);
    connect(memo, &QPlainTextEdit::textChanged, this,
            [this, memo, characterLimit] { pKeepFiveLines(memo, characterLimit); });
    return memo;
}

// Clearing the undo history after loading keeps the loaded text from being undone back to what was
// there before.
void TCompanySettingsPage::pShowMemoText(QPlainTextEdit* memo, const QString& text) {
    memo->setPlainText(text);
    memo->document()->clearUndoRedoStacks();
}

void TCompanySettingsPage::pKeepFiveLines(QPlainTextEdit* memo, int characterLimit) {
    if (fLoading())
        return;
    // Five lines as the memo shows them, and the character limit: a change beyond that is taken back
    // at once, and cannot be brought back by undo.
    const bool tooLong = characterLimit > 0 && memo->toPlainText().size() > characterLimit;
    if (tooLong || fShownLines(memo) > kMemoLines) {
        TLoading loading(mLoading);
        // Takes back the last edit, which is the one that crossed a limit, while mLoading is set
        // so these changes do not re-enter this function.
        memo->undo();
        if (characterLimit > 0)
            fLimitPlainText(memo, characterLimit);
        while (fShownLines(memo) > kMemoLines) {
            // A paste that came as one step is cut from its end.
            QTextCursor cursor(memo->document());
            cursor.movePosition(QTextCursor::End);
            cursor.deletePreviousChar();
        }
    }
    // Cleared after every change, so the undo above always takes back just the latest edit.
    memo->document()->clearUndoRedoStacks();
    pReportChange();
}

QPushButton* fMakeButton(const QString& caption, QWidget* parent, const char* name, const QString& hint) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    // Not auto-default, so pressing Enter in a field does not press this button.
    button->setAutoDefault(false);
    pSetHint(button, hint);
    return button;
}

QLabel* fMakeNote(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("color: #555555;"));
    return label;
}

QFrame* fMakeSwatch(QWidget* parent, const char* name, QSize size) {
    auto* frame = new QFrame(parent);
    frame->setObjectName(QLatin1String(name));
    frame->setFixedSize(size);
    frame->setFrameShape(QFrame::Box);
    frame->setAutoFillBackground(true);
    return frame;
}

// The colour's name is also given as the accessible description, for example "#ff0000" for pure
// red.
void pPaintSwatch(QWidget* swatch, TColor color) {
    QPalette palette = swatch->palette();
    palette.setColor(QPalette::Window, fToQColor(color));
    swatch->setPalette(palette);
    swatch->setAutoFillBackground(true);
    swatch->setAccessibleDescription(fToQColor(color).name());
}

QButtonGroup* fMakeRadioGroup(QGroupBox* box, const char* prefix,
                              std::initializer_list<TrecRadioChoice> choices, Qt::Orientation orientation) {
    auto* group = new QButtonGroup(box);
    auto* layout =
        new QBoxLayout(orientation == Qt::Vertical ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight, box);
    for (const TrecRadioChoice& choice : choices) {
        auto* radio = new QRadioButton(QLatin1String(choice.caption), box);
        // Example: prefix "rbtnSize" with code 2 gives the name "rbtnSize2".
        radio->setObjectName(QLatin1String(prefix) + QString::number(choice.code));
        if (choice.hint)
            pSetHint(radio, QLatin1String(choice.hint));
        // The choice's code is the button id, so checkedId returns the code directly.
        group->addButton(radio, choice.code);
        layout->addWidget(radio);
    }
    return group;
}

// Checks only the button whose id equals code. A code no button has leaves every button unchecked.
void pCheckCode(QButtonGroup* group, int code) {
    // An exclusive group cannot be emptied by unchecking; it is let go of for a moment.
    group->setExclusive(false);
    for (QAbstractButton* button : group->buttons())
        button->setChecked(group->id(button) == code);
    group->setExclusive(true);
}

// Returns false and leaves color unchanged when the dialog is cancelled or returns an invalid
// colour.
bool fChooseColor(QWidget* parent, const QString& caption, TColor& color) {
    TrecFileDialogRequest request;
    request.kind = TFileDialogKind::Color;
    request.caption = caption;
    request.initialColor = fToQColor(color);
    const TrecFileDialogAnswer answer = fFileDialog(parent, request);
    if (!answer.accepted || !answer.color.isValid())
        return false;
    color = fFromQColor(answer.color);
    return true;
}
