#pragma once
// The work sheet page at work: which value of the sheet each control holds, the controls filled
// from the sheet being edited, the user's changes written back into it one value at a time, and the
// sheet's figures and the paint it needs.

#include "unitRecords.h"

#include <QHash>
#include <QObject>

class QButtonGroup;
struct TEditorSheetPage;

class TWorkSheetPanel : public QObject {
    Q_OBJECT
public:
    // windowBusy counts the window's own work (loading, a totals pass): changes then are not the user's.
    TWorkSheetPanel(TEditorSheetPage& page, const int& windowBusy, QObject* parent);

    // The prime choices, and the prep and wallpaper boxes cleared, as a document is loaded.
    void pLoadChoices();
    // Writes the value of a control that changed into the sheet; false for a control that holds none.
    bool fWrite(const QObject* control, TrecWorkSheet& sheet) const;
    // Clears what the sheet's choices leave out, offers the controls they allow, and fills every
    // control from the sheet without reporting a change.
    void pShow(TrecWorkSheet& sheet);
    // Enables or disables the page; disabled, it is emptied to a new sheet's values.
    void pEnable(bool enable);
    // The sheet's name in the page's title, its square feet, total and paint; none without a sheet.
    void pShowFigures(const TrecWorkSheet* sheet);

signals:
    // The user changed the value a control holds.
    void valueChanged(QObject* control);

private:
    struct TBinding {
        int position;
        QButtonGroup* choices = nullptr; // the radio buttons of a choice, by their ids
    };
    bool fQuiet() const { return mFilling || mWindowBusy; }
    void pReport(QObject* control);
    void pWire();
    void pShowPaint(const TrecWorkSheet* sheet);
    void pShowHours(const TrecWorkSheet* sheet);

    TEditorSheetPage& mPage;
    const int& mWindowBusy;
    int mFilling = 0; // the controls are being filled from the sheet
    QHash<const QObject*, TBinding> mBindings;
};
