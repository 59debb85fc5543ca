#pragma once
// A page of the company window. Each page shows its own part of the company settings and writes it
// back, hides what the edition does not offer, may refuse a value on save, and reports every change
// the user makes with changed(). Filling the page reports nothing. The window holds the pages, the
// Save command and the questions; a new setting goes into the page that shows it.

#include "unitCompanyData.h"

#include <QString>
#include <QWidget>
#include <initializer_list>
#include <optional>

class QButtonGroup;
class QFrame;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// A value a page will not save: why, told to the user, and the field to put it right in.
struct TrecSettingRefusal {
    QString message;
    QWidget* field = nullptr;
};

class TCompanySettingsPage : public QWidget {
    Q_OBJECT
public:
    // name: the page's objectName ("tbTaxs").
    explicit TCompanySettingsPage(const char* name, QWidget* parent = nullptr);

    // Fills the page from the stored settings; no change is reported meanwhile.
    void pShowSettings(const TrecCompanySettings& settings);
    // Writes what the page shows into settings; what it does not show stays as it is.
    virtual void pReadSettings(TrecCompanySettings& settings) const = 0;
    // Whether the edition offers the page at all (its page button is hidden otherwise).
    virtual bool fOffered() const { return true; }
    // Hides what the edition does not offer; hidden controls keep their values and are saved with them.
    virtual void pApplyEdition() {}
    // The first value of the page that cannot be saved; the window shows the page and tells why.
    virtual std::optional<TrecSettingRefusal> fRefusal(const TrecCompanySettings& settings) const;
    // What the page keeps outside the settings rows, written before them (the logo file).
    virtual void pSaveFiles() {}
    // What the page keeps in rows of its own, written after the settings rows (the crew).
    virtual void pSaveOwnRows() {}

signals:
    void changed();

protected:
    virtual void pFill(const TrecCompanySettings& settings) = 0;
    // A change by the user, not by the page's own filling, is reported.
    void pReportChange();
    bool fLoading() const { return mLoading > 0; }
    // Every line edit, spin box, check box and radio group of the page reports its changes, except in
    // the areas listed, which report their own. Called once the page is built.
    void pReportEveryChange(std::initializer_list<const QObject*> except = {});
    // A memo of at most five lines as it shows them (and at most characterLimit characters when above
    // 0): a change beyond that is taken back at once, and undo cannot bring it back.
    QPlainTextEdit* fMakeFiveLineMemo(QWidget* parent, const char* name, const QString& hint,
                                      int characterLimit = 0);
    // A memo's stored text, with nothing to undo.
    static void pShowMemoText(QPlainTextEdit* memo, const QString& text);

    int mLoading = 0;

private:
    void pKeepFiveLines(QPlainTextEdit* memo, int characterLimit);
};

// The pieces the pages are built from.
QPushButton* fMakeButton(const QString& caption, QWidget* parent, const char* name, const QString& hint);
// A centred grey note beside a field.
QLabel* fMakeNote(const QString& text, QWidget* parent);
// A framed area filled with a colour (a sample of a setting's colour).
QFrame* fMakeSwatch(QWidget* parent, const char* name, QSize size);
void pPaintSwatch(QWidget* swatch, TColor color);

// One radio button of a choice stored as a code.
struct TrecRadioChoice {
    const char* caption;
    const char* hint; // nullptr: none
    int code;
};
// Radio buttons in box, each named prefix + its code and standing for its code in the group;
// vertical or side by side.
QButtonGroup* fMakeRadioGroup(QGroupBox* box, const char* prefix,
                              std::initializer_list<TrecRadioChoice> choices, Qt::Orientation orientation);
// Checks the button of code; a code outside the choices checks none.
void pCheckCode(QButtonGroup* group, int code);

// The colour dialog for one of the settings' colours; false when it was cancelled.
bool fChooseColor(QWidget* parent, const QString& caption, TColor& color);
