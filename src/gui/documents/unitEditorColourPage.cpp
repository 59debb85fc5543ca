/*
 * Builds the colour sub-page as a scrolling grid with one row per surface. Each row has four
 * length-limited line edits and an editable sheen box, and the print choices sit below the grid.
 * pShow fills the grid from a sheet's TSheetColours under the mLoading guard, and fRead builds a
 * new TSheetColours back from the controls. Each user edit emits changed(). The print check box
 * writes gPrintColourSchedule directly and is not part of the sheet's data.
 */
#include "unitEditorColourPage.h"

#include "unitLoadingGuard.h"
#include "unitWindowKit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
// Object names are made of the field and the surface, as txtColourBrandWalls or cmbxColourSheenTrim.
const std::array<const char*, 4> kFieldNames{"Brand", "Product", "Name", "Code"};
// The four arrays are indexed by field and must stay in the same order: object name part, caption,
// length limit, and the TrecColourEntry member that pShow and fRead copy through a pointer to
// member.
const std::array<const char*, 4> kFieldCaptions{"Brand", "Product", "Colour Name", "Colour Code"};
const std::array<int, 4> kFieldLimits{kColourBrandLimit, kColourProductLimit, kColourNameLimit,
                                      kColourCodeLimit};
const std::array<QString TrecColourEntry::*, 4> kFieldMembers{
    &TrecColourEntry::strBrand, &TrecColourEntry::strProduct, &TrecColourEntry::strColourName,
    &TrecColourEntry::strColourCode};
} // namespace

TEditorColourPage::TEditorColourPage() {
    page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheetColours"));
    // The grid scrolls rather than make the editor taller than the other sub-pages do.
    auto* scroll = new QScrollArea(page);
    scroll->setObjectName(QStringLiteral("ScrollBoxColours"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget;
    GroupBoxColourSchedule =
        fMakeGroupBox(QStringLiteral("Colour Schedule"), content, "GroupBoxColourSchedule");
    auto* grid = new QGridLayout(GroupBoxColourSchedule);
    // Row 0 holds the captions in columns 1 to 4 and Sheen in column 5. Column 0 is left for the
    // surface labels of the rows below.
    for (std::size_t f = 0; f < kFieldCaptions.size(); ++f)
        grid->addWidget(new QLabel(QLatin1String(kFieldCaptions.at(f)), GroupBoxColourSchedule), 0,
                        int(f) + 1);
    grid->addWidget(new QLabel(QStringLiteral("Sheen"), GroupBoxColourSchedule), 0, 5);
    for (int surface = 0; surface < kColourSurfaceCount; ++surface) {
        const QString surfaceName = fColourSurfaceNames().at(surface);
        for (std::size_t f = 0; f < kFieldNames.size(); ++f) {
            const QByteArray name = "txtColour" + QByteArray(kFieldNames.at(f)) + surfaceName.toLatin1();
            QLineEdit* edit = fMakeLineEdit(GroupBoxColourSchedule, name.constData(), kFieldLimits.at(f));
            edit->setAccessibleName(surfaceName + QLatin1Char(' ') + QLatin1String(kFieldCaptions.at(f)));
            // The handler ignores the new text and reports a change only when the edit did not
            // come from pShow.
            connect(edit, &QLineEdit::textChanged, this, [this] {
                if (!mLoading)
                    emit changed();
            });
            edits[std::size_t(surface)][f] = edit;
            grid->addWidget(edit, surface + 1, int(f) + 1);
        }
        auto* sheen = new QComboBox(GroupBoxColourSchedule);
        sheen->setObjectName(QStringLiteral("cmbxColourSheen") + surfaceName);
        sheen->setEditable(true);
        // An empty first entry lets a surface have no sheen. Because the box is editable, a sheen
        // outside fSheenNames can be typed, up to kColourSheenLimit characters.
        sheen->addItem(QString());
        sheen->addItems(fSheenNames());
        sheen->lineEdit()->setMaxLength(kColourSheenLimit);
        sheen->setAccessibleName(surfaceName + QStringLiteral(" Sheen"));
        connect(sheen, &QComboBox::currentTextChanged, this, [this] {
            if (!mLoading)
                emit changed();
        });
        sheens[std::size_t(surface)] = sheen;
        grid->addWidget(sheen, surface + 1, 5);
        // The row's label names its first field; the others carry their own names.
        grid->addWidget(fBuddyLabel(surfaceName, edits[std::size_t(surface)][0],
                                    QByteArray("lblColour" + surfaceName.toLatin1()).constData()),
                        surface + 1, 0);
    }
    // Column weights 2, 3, 3, 2, 2 (12 in all) give product and colour name a quarter of the spare
    // width each and the other three a sixth each. Column 0 keeps its label width.
    grid->setColumnStretch(1, 2);
    grid->setColumnStretch(2, 3);
    grid->setColumnStretch(3, 3);
    grid->setColumnStretch(4, 2);
    grid->setColumnStretch(5, 2);
    ckbxPrintColourSchedule = new QCheckBox(QStringLiteral("Print the colours on the Work Order"), page);
    ckbxPrintColourSchedule->setObjectName(QStringLiteral("ckbxPrintColourSchedule"));
    pSetHint(ckbxPrintColourSchedule,
             QStringLiteral("Print each Work Sheet's colours on the Work Order for the crew"));
    // Each toggle writes the global at once and emits no changed(), so fRead never returns this
    // setting.
    connect(ckbxPrintColourSchedule, &QCheckBox::toggled, this, [](bool on) { gPrintColourSchedule = on; });
    btnPrintColourSchedule = new QPushButton(QStringLiteral("Print Colour Schedule"), page);
    btnPrintColourSchedule->setObjectName(QStringLiteral("btnPrintColourSchedule"));
    pSetHint(btnPrintColourSchedule,
             QStringLiteral("Print the colours of every Work Sheet for the customer"));
    auto* printRow = new QHBoxLayout;
    printRow->addWidget(ckbxPrintColourSchedule);
    printRow->addStretch(1);
    printRow->addWidget(btnPrintColourSchedule);
    auto* contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    contentLayout->addWidget(GroupBoxColourSchedule);
    contentLayout->addStretch(1);
    scroll->setWidget(content);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll, 1);
    layout->addLayout(printRow); // the print choices stay in sight however far the grid is scrolled
}

void TEditorColourPage::pShow(const TSheetColours& colours) {
    // TLoading marks mLoading for the length of this call, so the setText and setEditText calls
    // below emit no changed().
    TLoading loading(mLoading);
    // at() checks every index against the arrays it reads, so a mismatch throws std::out_of_range
    // instead of running past a row.
    for (std::size_t surface = 0; surface < colours.size(); ++surface) {
        for (std::size_t f = 0; f < kFieldMembers.size(); ++f)
            edits.at(surface).at(f)->setText(colours.at(surface).*kFieldMembers.at(f));
        sheens.at(surface)->setEditText(colours.at(surface).strSheen);
    }
}

TSheetColours TEditorColourPage::fRead() const {
    TSheetColours colours;
    // The loop runs over a freshly made TSheetColours, so every field of every surface comes from
    // the controls. For the editable sheen box, currentText is whatever is typed.
    for (std::size_t surface = 0; surface < colours.size(); ++surface) {
        for (std::size_t f = 0; f < kFieldMembers.size(); ++f)
            colours.at(surface).*kFieldMembers.at(f) = edits.at(surface).at(f)->text();
        colours.at(surface).strSheen = sheens.at(surface)->currentText();
    }
    return colours;
}

// Only the grid is disabled; the print check box and the print button stay usable.
void TEditorColourPage::pEnable(bool enable) {
    GroupBoxColourSchedule->setEnabled(enable);
}
