/*
 * Small control makers for the editor pages, plus three kinds of helper. A Tag is kept as the
 * dynamic property "Tag". Signal links keep check boxes and buttons in step with their actions.
 * Palette changes paint required marks red.
 */
#include "unitEditorControls.h"

#include "unitWindowKit.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace {
const char* const kTag = "Tag";
const QColor kRequiredColor(Qt::red);
} // namespace

// The tag is stored as a dynamic property. An object without one reads back as 0, which is why
// fEditorCheckBox sets no tag for 0.
void pSetEditorTag(QObject* object, int tag) {
    object->setProperty(kTag, tag);
}

int fEditorTag(const QObject* object) {
    return object->property(kTag).toInt();
}

QSpinBox* fEditorSpinEdit(const char* name, int maximum, int tag, QWidget* parent, int minimum) {
    auto* spin = new QSpinBox(parent);
    spin->setObjectName(QLatin1String(name));
    spin->setRange(minimum, maximum);
    // The spin box's own line edit is made read-only. This blocks typing into the field while
    // stepping still changes the value.
    spin->findChild<QLineEdit*>()->setReadOnly(true);
    spin->setMinimumWidth(80);
    pSetEditorTag(spin, tag);
    return spin;
}

QCheckBox* fEditorCheckBox(const char* name, const QString& caption, int tag, QWidget* parent) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(QLatin1String(name));
    if (tag)
        pSetEditorTag(box, tag);
    return box;
}

QLineEdit* fEditorTotalBox(const char* name, QWidget* parent, bool yellow) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    box->setReadOnly(true);
    // NoFocus keeps the amount out of the Tab order.
    box->setFocusPolicy(Qt::NoFocus);
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    box->setMinimumWidth(110);
    if (yellow)
        box->setStyleSheet(
            QStringLiteral("QLineEdit { background: #FFFF99; color: black; font-weight: bold; }"));
    return box;
}

QLabel* fEditorLabel(const QString& caption, QWidget* buddy, QWidget* parent, const char* name) {
    QLabel* label = fBuddyLabel(caption, buddy, name);
    label->setParent(parent);
    return label;
}

void pBindCheckBox(QCheckBox* box, QAction* action) {
    action->setCheckable(true);
    // The two connections cannot loop, because setChecked emits toggled only when the state
    // actually changes. The changed link also copies the action's text onto the box on every
    // change.
    QObject::connect(box, &QCheckBox::toggled, action, &QAction::setChecked);
    QObject::connect(action, &QAction::toggled, box, &QCheckBox::setChecked);
    QObject::connect(action, &QAction::changed, box, [box, action] {
        box->setEnabled(action->isEnabled());
        box->setText(action->text());
    });
}

QPushButton* fActionButton(QAction* action, const char* name, QWidget* parent) {
    auto* button = new QPushButton(action->text(), parent);
    button->setObjectName(QLatin1String(name));
    QObject::connect(button, &QPushButton::clicked, action, &QAction::trigger);
    QObject::connect(action, &QAction::changed, button,
                     [button, action] { button->setEnabled(action->isEnabled()); });
    return button;
}

// Labels and buttons get the new text; any other widget only has its colour changed. When the mark
// is not required, the colours come from the parent's palette, or from a default palette when
// there is no parent.
void pMarkRequired(QWidget* widget, const QString& text, bool required) {
    if (auto* label = qobject_cast<QLabel*>(widget))
        label->setText(text);
    else if (auto* button = qobject_cast<QPushButton*>(widget))
        button->setText(text);
    QPalette palette = widget->palette();
    const QPalette normal = widget->parentWidget() ? widget->parentWidget()->palette() : QPalette();
    palette.setColor(QPalette::WindowText, required ? kRequiredColor : normal.color(QPalette::WindowText));
    palette.setColor(QPalette::ButtonText, required ? kRequiredColor : normal.color(QPalette::ButtonText));
    widget->setPalette(palette);
}

// Sets only WindowText, and nothing here undoes it.
void pPaintRequired(QWidget* widget) {
    QPalette red = widget->palette();
    red.setColor(QPalette::WindowText, kRequiredColor);
    widget->setPalette(red);
}
