#pragma once
// The "Colours" sub-page of the work sheet page: what was used on each surface of the sheet (brand,
// product, colour name and code, sheen). It only records; no price or total reads it.

#include "unitColourSchedule.h"

#include <QObject>

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QWidget;

class TEditorColourPage : public QObject {
    Q_OBJECT
public:
    TEditorColourPage();

    // The sheet's colours into the controls; no change is reported for them.
    void pShow(const TSheetColours& colours);
    TSheetColours fRead() const;
    void pEnable(bool enable);

    QWidget* page;
    QGroupBox* GroupBoxColourSchedule;
    // Per surface (rows in TColourSurface order): brand, product, colour name, colour code.
    std::array<std::array<QLineEdit*, 4>, kColourSurfaceCount> edits{};
    std::array<QComboBox*, kColourSurfaceCount> sheens{};
    // Whether a work order prints the colours of its sheets (gPrintColourSchedule).
    QCheckBox* ckbxPrintColourSchedule;
    // Prints the customer's colour schedule of the document, one page for their records.
    QPushButton* btnPrintColourSchedule;

signals:
    // The user changed a field of the sheet shown.
    void changed();

private:
    int mLoading = 0;
};
