#pragma once
// The pieces every window is built from: actions with caption, hint, image and shortcut; tool bars
// whose buttons are named after their actions; labels that are their fields' buddies.

#include <QKeySequence>
#include <QList>
#include <QString>
#include <functional>

struct TrecPrintList;
class QAbstractItemModel;
class QAbstractItemView;
class QAction;
class QLabel;
class QDialog;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

// One rule for hints: the tooltip shows the hint (the caption when there is none), the status bar the
// hint.
void pSetHint(QAction* action, const QString& hint);
void pSetHint(QWidget* widget, const QString& hint);

// An action of the window, named for tests and screen readers. icon names an image of the image
// module ("save"); empty for none.
QAction* fMakeAction(QWidget* window, const char* name, const QString& caption, const QString& icon = {},
                     const QString& hint = {}, const QKeySequence& shortcut = {});

// The window's Help command ("actHelp", F1): the user guide opened at the window's page.
QAction* fMakeHelpAction(QWidget* window, const QString& hint = {});

// A tool bar of large buttons with their captions under the images. Groups are separated; each
// button is named "tbtn" + the action's name without "act" ("actSave" is shown by "tbtnSave").
QToolBar* fMakeToolBar(QWidget* window, const char* name, const QList<QList<QAction*>>& groups);
// The same naming for a tool bar built otherwise.
void pNameToolButtons(QToolBar* toolBar);

// A label that names its field for screen readers and takes the keyboard to it with its mnemonic.
QLabel* fBuddyLabel(const QString& caption, QWidget* buddy, const char* name = nullptr);

// A titled group of controls that screen readers read by its own title: left alone, Qt reads a group
// that sits inside another group by the outer group's title.
QGroupBox* fMakeGroupBox(const QString& title, QWidget* parent, const char* name);
// A new title for such a group, for the eye and the screen reader alike.
void pSetGroupTitle(QGroupBox* group, const QString& title);

// A one-line text field holding at most maxLength characters.
QLineEdit* fMakeLineEdit(QWidget* parent, const char* name, int maxLength);

// Keeps a memo within limit characters: what typing or pasting brings beyond it is cut off the end,
// and the caret stays where the user is. True when it cut (the cut comes back as a change of its own).
bool fLimitPlainText(QPlainTextEdit* memo, int limit);
// A memo's text as typed: its lines joined by line breaks and every character kept as it is, a
// no-break space too (toPlainText turns those into plain spaces).
QString fMemoText(const QPlainTextEdit* memo);

// Enter in a field of the dialog presses none of its buttons; buttons act on a click, Space, or
// their mnemonic.
void pNoDefaultButtons(QDialog* dialog);

// Enter on a row of the list does what a click does, so the list works from the keyboard too.
void pActivateOnEnter(QAbstractItemView* list, std::function<void()> activate);

// A list window's rows as shown, for its printed list: each row's first column as the caption, the
// others (the hidden ones too) as its sub-items.
TrecPrintList fShownList(const QAbstractItemModel* rows);
