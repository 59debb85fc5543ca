#pragma once
// The browse/edit modes of a list window (customers, price sheet, and the windows to come): a list to
// pick a record from and an edit area for it. The window's Save action is its record of unsaved
// changes. Save stores and returns to the list; Cancel asks the window's question while there are
// unsaved changes (Yes saves, No discards, Cancel keeps editing); Enter on a row does what a click
// does. Closing and Escape ask the same question through the window base, which the window hands
// this controller (TPainterDialog::pAskWith).

#include <QObject>
#include <QString>
#include <functional>

class QAction;
class QDialog;
class QTreeWidget;
class QTreeWidgetItem;

struct TrecListEditSetup {
    QDialog* window = nullptr;
    QAction* actSave = nullptr;
    QAction* actCancel = nullptr;
    QTreeWidget* list = nullptr;
    QString saveQuestion;                         // "Save changes to this customer?"
    std::function<bool()> save;                   // stores the record; false keeps editing
    std::function<void()> showList;               // back to browsing, the list read again
    std::function<void(QTreeWidgetItem*)> choose; // a row clicked, or Enter on it
};

class TListEditController : public QObject {
    Q_OBJECT
public:
    // Connects Save, Cancel and the list.
    explicit TListEditController(TrecListEditSetup setup);

    bool fHasUnsavedChanges() const;
    const QString& fSaveQuestion() const { return mSetup.saveQuestion; }
    // Stores the record being edited, staying in the edit area; false when nothing was stored.
    bool fSaveRecord() { return mSetup.save(); }
    // Save: stores the record and returns to the list; false when nothing was stored.
    bool fSave();
    // Cancel: the question when there are changes, then back to the list.
    void pCancel();

private:
    TrecListEditSetup mSetup;
};
