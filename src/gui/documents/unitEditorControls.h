#pragma once
// The document editor's small makers of controls, shared by its page builders, and its red marks of
// required information.

#include <QString>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QObject;
class QPushButton;
class QSpinBox;
class QWidget;

// The Tag of a command or a work sheet control: which work sheet step it runs, or which value of the
// sheet it holds.
void pSetEditorTag(QObject* object, int tag);
int fEditorTag(const QObject* object);

// A count that changes with the arrows only, so a half-typed number never reaches the sheet.
QSpinBox* fEditorSpinEdit(const char* name, int maximum, int tag, QWidget* parent, int minimum = 0);
QCheckBox* fEditorCheckBox(const char* name, const QString& caption, int tag, QWidget* parent);
// A read-only amount of the totals, in yellow for the one that matters most.
QLineEdit* fEditorTotalBox(const char* name, QWidget* parent, bool yellow = false);
QLabel* fEditorLabel(const QString& caption, QWidget* buddy, QWidget* parent, const char* name = nullptr);

// Keeps a check box and its checkable action in step, in both directions.
void pBindCheckBox(QCheckBox* box, QAction* action);
// A button that runs the action and is enabled when the action is.
QPushButton* fActionButton(QAction* action, const char* name, QWidget* parent);

// A label or button with its text, red while it marks required information.
void pMarkRequired(QWidget* widget, const QString& text, bool required);
// The colour of the marks and of the line that lists them.
void pPaintRequired(QWidget* widget);
