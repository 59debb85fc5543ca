#pragma once
// The document editor's second page, "Work Sheet": the sheet being edited with its name, surfaces,
// dimensions, sub-pages of prep and paint, add-ons, wallpaper, extras and notes, its figures and the
// paint it needs; and the never-shown page that holds what the edition does not offer here.

#include "unitEditorRules.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QWidget;
class TEditorColourPage;
struct TEditorActions;

struct TEditorSheetPage {
    // Builds the work sheet page; its buttons run the window's actions. Every control that holds a
    // value of the sheet carries its Tag.
    TEditorSheetPage(const TEditorActions& actions, TEditorVariant variant);
    // The page never shown: Standard and Basic keep the multiplier there, at 1 (Pro offers it on the
    // work sheet page), and Basic its dimensions too.
    QWidget* fBuildHiddenPage();

    void pShowHints();
    // What the edition does not offer on the page, hidden when the window opens.
    void pHideWhatTheEditionLacks();

    const TEditorVariant variant;
    QWidget* page;
    QGroupBox* GroupBoxWorkSheet;
    QLineEdit* txtAreaName;
    QGroupBox* RadioGroupInteriorExterior;
    QButtonGroup* grpInteriorExterior;
    QGroupBox* RadioGroupAreaWorkOn;
    QButtonGroup* grpAreaWorkOn;
    QGroupBox* GroupBoxDimensions;
    QGroupBox* GroupBoxMultiplier = nullptr;         // Pro: on the work sheet page
    QGroupBox* GroupBoxAddWorkSheetTotals = nullptr; // Basic: the typed labour and material amounts
    QLabel* lblAreaLength;
    QLabel* lblAreaWidth;
    QLabel* lblAreaHeight;
    QSpinBox* SpinEditAreaLength;
    QSpinBox* SpinEditAreaWidth;
    QSpinBox* SpinEditAreaHeight;
    QLabel* lblAreaSQFTTotal;
    QLineEdit* txtAreaSQFTTotal;
    QLabel* lblAreaTotal;
    QLineEdit* txtAreaTotal;
    QGroupBox* GroupBoxPaintNeeded = nullptr; // not in Basic, whose sheets have no dimensions
    QPlainTextEdit* txtWorkSheetPaint = nullptr;
    QGroupBox* GroupBoxWorkSheetHours = nullptr; // not in Basic either
    QPlainTextEdit* txtWorkSheetHours = nullptr;
    QPushButton* btnRemoveWorkSheet;
    QPushButton* btnCompleteWorkSheet;
    QTabWidget* PageControlWorkSheet;
    QLabel* lblAreaWorkNeeded;
    QSpinBox* SpinEditNumOfPaintCoats;
    QSpinBox* SpinEditNumOfTrimCoats;
    QComboBox* cmbxPrime;
    QCheckBox* ckbxWash;
    QCheckBox* ckbxSand;
    QCheckBox* ckbxCaulk;
    QCheckBox* ckbxMask;
    QSpinBox* SpinEditNumOfDoors;
    QSpinBox* SpinEditNumOfDoorFrameTrim;
    QSpinBox* SpinEditNumOfWindowFrameTrim;
    QLabel* lblNumOfClosets;
    QSpinBox* SpinEditNumOfClosets;
    QCheckBox* ckbxHangWallpaper;
    QCheckBox* ckbxRemoveWallpaper;
    QCheckBox* ckbxHangBoarder;
    QCheckBox* ckbxRemoveBoarder;
    QLineEdit* txtExtraChargesName;
    QLineEdit* txtExtraChargesLabor;
    QLineEdit* txtExtraChargesMaterial;
    QPlainTextEdit* txtAreaNotes;
    QSpinBox* SpinEditAreaMultiplier = nullptr;
    // Standard and Pro: the sheet's colour schedule, the last sub-page (Basic keeps no documents).
    TEditorColourPage* colours = nullptr;

private:
    void pBuildSurfaceGroups();
    QGroupBox* pBuildDimensionsGroup();
    QGroupBox* pBuildTotalsGroup();
    void pBuildButtons(const TEditorActions& actions);
    void pBuildSubPages();
    QWidget* pBuildPrepPage();
    QWidget* pBuildAddOnsPage();
    QWidget* pBuildWallpaperPage();
    QWidget* pBuildExtrasPage();
    QWidget* pBuildNotesPage();
    QGroupBox* pBuildAddWorkSheetTotalsGroup();
    QGroupBox* pBuildPaintNeededGroup();
    QGroupBox* pBuildHoursGroup();
    void pLayOut(QGroupBox* dimensions, QGroupBox* totals);
};
