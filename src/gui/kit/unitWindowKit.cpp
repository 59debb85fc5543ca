/*
 * Builds the standard pieces of a window (actions, tool bars, buddy labels, group boxes and line
 * edits), each given an object name and, for actions, a hint, an image and a shortcut.
 * fMakeToolBar adds all action groups first and only then calls pNameToolButtons, because the bar
 * creates a button only when its action is added. The remaining helpers cap or read a plain-text
 * memo, take the default role away from a dialog's push buttons, flatten a model into print rows,
 * and install a key filter, owned by its list, that turns Enter into the list's activation.
 */
#include "unitWindowKit.h"

#include "unitApis.h"
#include "unitCommandGuard.h"
#include "unitDataModImages.h"
#include "unitReportFeeds.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QDialog>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolBar>
#include <QTreeWidget>
#include <QWidget>

void pSetHint(QAction* action, const QString& hint) {
    // With an empty hint the tooltip falls back to the caption, so a tool button still shows
    // something, while the status tip stays empty.
    action->setToolTip(hint.isEmpty() ? action->text() : hint);
    action->setStatusTip(hint);
}

void pSetHint(QWidget* widget, const QString& hint) {
    widget->setToolTip(hint);
    widget->setStatusTip(hint);
}

QAction* fMakeAction(QWidget* window, const char* name, const QString& caption, const QString& icon,
                     const QString& hint, const QKeySequence& shortcut) {
    auto* action = new QAction(caption, window);
    action->setObjectName(QLatin1String(name));
    if (!icon.isEmpty())
        action->setIcon(TdatamodImages::icon(icon));
    pSetHint(action, hint);
    if (!shortcut.isEmpty())
        action->setShortcut(shortcut);
    return action;
}

QAction* fMakeHelpAction(QWidget* window, const QString& hint) {
    QAction* help = fMakeAction(window, "actHelp", QStringLiteral("Help"), QStringLiteral("help"), hint,
                                QKeySequence::HelpContents);
    // The help action opens the help for the very window passed in, and the call goes through
    // fCommand like the windows' other commands.
    QObject::connect(help, &QAction::triggered, window, fCommand([window] { pOpenHelpFile(window); }));
    return help;
}

void pNameToolButtons(QToolBar* toolBar) {
    for (QAction* action : toolBar->actions()) {
        // Only non-separator actions whose name starts with "act" are renamed; mid(3) then drops
        // exactly that prefix.
        if (action->isSeparator() || !action->objectName().startsWith(QLatin1String("act")))
            continue;
        // widgetForAction gives null for an action the bar shows no widget for, and that action is
        // skipped.
        if (QWidget* button = toolBar->widgetForAction(action))
            button->setObjectName(QStringLiteral("tbtn") + action->objectName().mid(3));
    }
}

QToolBar* fMakeToolBar(QWidget* window, const char* name, const QList<QList<QAction*>>& groups) {
    auto* toolBar = new QToolBar(window);
    toolBar->setObjectName(QLatin1String(name));
    toolBar->setIconSize(QSize(32, 32));
    toolBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    for (qsizetype i = 0; i < groups.size(); ++i) {
        // A separator goes between groups only, never before the first: groups {a} and {b, c} give
        // a | b c.
        if (i > 0)
            toolBar->addSeparator();
        toolBar->addActions(groups.at(i));
    }
    pNameToolButtons(toolBar);
    return toolBar;
}

QLabel* fBuddyLabel(const QString& caption, QWidget* buddy, const char* name) {
    // The label takes the buddy's parent, so the buddy must already sit in its window; with no
    // parent the label is created top-level.
    auto* label = new QLabel(caption, buddy->parentWidget());
    if (name)
        label->setObjectName(QLatin1String(name));
    label->setBuddy(buddy);
    return label;
}

QGroupBox* fMakeGroupBox(const QString& title, QWidget* parent, const char* name) {
    auto* group = new QGroupBox(parent);
    group->setObjectName(QLatin1String(name));
    pSetGroupTitle(group, title);
    return group;
}

void pSetGroupTitle(QGroupBox* group, const QString& title) {
    group->setTitle(title);
    // The name read aloud is the title without its mnemonic marks ("&&" is a plain "&").
    QString spoken;
    for (qsizetype i = 0; i < title.size(); ++i) {
        // The character after a '&' is kept and the '&' skipped: "&Save" reads "Save", "A&&B"
        // reads "A&B", and a lone '&' at the end is dropped.
        if (title.at(i) == QLatin1Char('&') && ++i == title.size())
            break;
        spoken += title.at(i);
    }
    group->setAccessibleName(spoken);
}

QLineEdit* fMakeLineEdit(QWidget* parent, const char* name, int maxLength) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(QLatin1String(name));
    field->setMaxLength(maxLength);
    return field;
}

TrecPrintList fShownList(const QAbstractItemModel* rows) {
    TrecPrintList shown;
    shown.rows.reserve(rows->rowCount());
    // Only top-level rows are read; column 0 becomes the caption and every further column, hidden
    // or not, a sub-item, all as display text.
    for (int r = 0; r < rows->rowCount(); ++r) {
        TrecListRow row{rows->index(r, 0).data().toString(), {}};
        for (int column = 1; column < rows->columnCount(); ++column)
            row.subItems << rows->index(r, column).data().toString();
        shown.rows << row;
    }
    return shown;
}

bool fLimitPlainText(QPlainTextEdit* memo, int limit) {
    // characterCount includes the document's closing paragraph separator, hence the minus one:
    // with limit 250 and 252 typed characters the count is 253, and positions 250 to the end are
    // removed.
    if (memo->document()->characterCount() - 1 <= limit)
        return false;
    QTextCursor cut(memo->document());
    cut.setPosition(limit);
    cut.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    // The removal emits textChanged again, which callers receive as a second change.
    cut.removeSelectedText();
    return true;
}

QString fMemoText(const QPlainTextEdit* memo) {
    QString text = memo->document()->toRawText();
    // Only paragraph separators (U+2029) and line separators (U+2028) change, each to '\n'.
    for (QChar& c : text)
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            c = QLatin1Char('\n');
    return text;
}

void pNoDefaultButtons(QDialog* dialog) {
    // findChildren searches recursively, so buttons in nested widgets are reached too, but only
    // those existing at this call.
    for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
}

namespace {
// Parented to the list, so it is destroyed with it.
class TEnterFilter : public QObject {
public:
    TEnterFilter(QAbstractItemView* list, std::function<void()> activate)
        : QObject(list), mList(list), mActivate(std::move(activate)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == mList && event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                fRunCommand([this] { mActivate(); });
                // Returning true consumes the key, so the view never handles Return or Enter
                // itself.
                return true;
            }
        }
        return false;
    }

private:
    QAbstractItemView* mList;
    std::function<void()> mActivate;
};
} // namespace

void pActivateOnEnter(QAbstractItemView* list, std::function<void()> activate) {
    list->installEventFilter(new TEnterFilter(list, std::move(activate)));
}
