/*
 * Shows a print request's rendered pages in a modal window, one page at a time, zoomed in steps of
 * ten per cent, and can send the same request to the printer. pShowPrintPreview makes the window,
 * hands it the pages and the request, and runs it modally. The pages go to a TRvRenderPreview
 * inside a scroll area; its size follows page size, zoom and margin, and it paints the current
 * page. The window's actions step pages and zoom through that view and keep the page buttons'
 * enabled state in step. pExportPdfDocument writes the current document as a PDF.
 */
#include "unitfrmPrntPreview.h"

#include "unitCommandGuard.h"
#include "unitDataModImages.h"
#include "unitFileDialog.h"
#include "unitModPrintData.h"
#include "unitPrinterDevice.h"
#include "unitRecords.h"
#include "unitReportRender.h"
#include "unitShowForms.h"
#include "unitShowMessageBox.h"
#include "unitWindowKit.h"

#include <QAction>
#include <QFile>
#include <QPainter>
#include <QScrollArea>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

void pInstallPrintWindows() {
    // Three functions are handed to the print data module: the printer output, this preview and
    // the error message box.
    pInstallPrintOutputs({&pPrintReportPages, &pShowPrintPreview, &pErrorMessage});
}

void pShowPrintPreview(const TReportPages& pages, const QString& caption, const TrecPrintRequest& request) {
    // The window lives on the stack, so it is destroyed as soon as exec returns.
    TfrmPrntPreview window(fLauncherParent());
    window.setWindowTitle(caption);
    window.pSetPages(pages);
    window.pSetRequest(request);
    window.setWindowState(Qt::WindowMaximized);
    window.exec();
}

void pExportPdfDocument(QWidget* editor) {
    // Kind and number are parted by two blanks, in the title as in the proposed name.
    const QString document =
        gInvHeader.strInvName + QStringLiteral("  ") + QString::number(gInvHeader.intInvNumber);
    // An export replaces a PDF of the same name without asking.
    const QString path =
        fExportFilePath(editor, QStringLiteral("Save ") + document + QStringLiteral(" as .pdf Document"),
                        document + QStringLiteral(".pdf"), QStringLiteral("PDF Document (*.pdf)"), false);
    if (path.isEmpty())
        return;
    // A PDF of the same name is replaced without a question; any other file only when the user says so.
    QFile existing(path);
    // A file counts as a PDF when its first five bytes are %PDF-; one that cannot be opened for
    // reading is treated like any other file and needs a Yes before it is replaced.
    if (existing.exists() && (!existing.open(QIODevice::ReadOnly) || !existing.read(5).startsWith("%PDF-")) &&
        fYesNoMessage(QStringLiteral("The file %1 exists and is not a PDF file. Replace it with %2?")
                          .arg(path, document)) != QMessageBox::Yes)
        return;
    // The handle from the check is released before the file is written.
    existing.close();
    pCreatePDFFile(path);
}

// ---------------------------------------------------------------------------------------------
// Page view

TRvRenderPreview::TRvRenderPreview(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("RvRenderPreview1"));
    pResize();
}

void TRvRenderPreview::pSetPages(const TReportPages& pages) {
    mPages = pages;
    // New pages always start at page 1, and pageChanged is emitted even when the count is zero.
    mCurrentPage = 1;
    pResize();
    emit pageChanged();
}

double TRvRenderPreview::fScale() const {
    return mZoomFactor / 100.0;
}

QRectF TRvRenderPreview::fPageRect() const {
    // Page sizes are in inches; with no pages a blank sheet of 8.5 by 11 inches is drawn.
    const QSizeF inches = mPages.isEmpty() ? QSizeF(8.5, 11.0) : mPages.pages.at(mCurrentPage - 1).size;
    const double dpi = logicalDpiY() * fScale();
    const QSizeF size(inches.width() * dpi, inches.height() * dpi);
    // The margin is 5 per cent of the scaled width and is used on both axes: at 96 dpi and 100 per
    // cent that sheet is 816 by 1056 pixels with a margin of 40.8.
    const double margin = size.width() * marginPercent() / 100.0;
    return QRectF(QPointF(margin, margin), size);
}

void TRvRenderPreview::pResize() {
    const QRectF page = fPageRect();
    // The widget is the page, a margin on each side and the shadow; the 96 dpi example gives 900
    // by 1140 pixels. The fixed size is what lets the scroll area show scroll bars once the page
    // outgrows it.
    setFixedSize(qCeil(page.width() + 2 * page.left()) + shadowDepth(),
                 qCeil(page.height() + 2 * page.top()) + shadowDepth());
    update();
}

void TRvRenderPreview::pZoomIn() {
    // Each step adds 10 points of zoom, and the new size is applied and repainted.
    mZoomFactor += zoomStep();
    pResize();
}

void TRvRenderPreview::pZoomOut() {
    // The zoom never drops below 10 per cent: from 20 one step reaches 10, and from 10 nothing
    // changes.
    if (mZoomFactor > zoomStep()) {
        mZoomFactor -= zoomStep();
        pResize();
    }
}

void TRvRenderPreview::pPreviousPage() {
    // Page numbers run from 1 to pageCount; stepping past either end is ignored, and only a real
    // step resizes and signals.
    if (mCurrentPage > 1) {
        --mCurrentPage;
        pResize();
        emit pageChanged();
    }
}

void TRvRenderPreview::pNextPage() {
    if (mCurrentPage < pageCount()) {
        ++mCurrentPage;
        pResize();
        emit pageChanged();
    }
}

void TRvRenderPreview::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRectF page = fPageRect();
    // A dark copy of the page, offset by shadowDepth, is filled first, so the white page covers
    // all but a 2-pixel shadow on the right and bottom.
    painter.fillRect(page.translated(shadowDepth(), shadowDepth()), QColor(64, 64, 64));
    painter.fillRect(page, Qt::white);
    // With no pages only the blank sheet is shown.
    if (mPages.isEmpty())
        return;
    // Drawn at the screen's resolution and scaled, so only what is exposed is drawn at any zoom.
    painter.translate(page.topLeft());
    painter.scale(fScale(), fScale());
    pPaintReportPage(painter, mPages.pages.at(mCurrentPage - 1), logicalDpiY());
}

// ---------------------------------------------------------------------------------------------
// Window

TfrmPrntPreview::TfrmPrntPreview(QWidget* parent) : TPainterDialog(parent) {
    setObjectName(QStringLiteral("TfrmPrntPreview"));
    setSizeGripEnabled(true);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    resize(800, 600);
    FormCreate();
}

TfrmPrntPreview::~TfrmPrntPreview() {
    // FormDestroy: the page view goes with the window.
    delete RvRenderPreview1;
    RvRenderPreview1 = nullptr;
}

void TfrmPrntPreview::FormCreate() {
    ActionManagerFrmPrbtPreview = new QObject(this);
    ActionManagerFrmPrbtPreview->setObjectName(QStringLiteral("ActionManagerFrmPrbtPreview"));
    const auto makeAction = [this](const char* name, const QString& caption, const QIcon& icon) {
        QAction* action = fMakeAction(this, name, caption);
        action->setIcon(icon);
        // The actions belong to ActionManagerFrmPrbtPreview, so they are freed with it and with
        // the window that owns it.
        action->setParent(ActionManagerFrmPrbtPreview);
        addAction(action); // shortcuts work while the window has the focus
        return action;
    };
    actClose = makeAction("actClose", QStringLiteral("Close"), TdatamodImages::icon(QStringLiteral("close")));
    actPrint = makeAction("actPrint", QStringLiteral("Print"), TdatamodImages::icon(QStringLiteral("print")));
    actZoomIn =
        makeAction("actZoomIn", QStringLiteral("Zoom In"), TdatamodImages::icon(QStringLiteral("find")));
    actZoomOut =
        makeAction("actZoomOut", QStringLiteral("Zoom Out"), TdatamodImages::icon(QStringLiteral("find")));
    actPreviousPage = makeAction("actPreviousPage", QStringLiteral("Previous Page"),
                                 style()->standardIcon(QStyle::SP_ArrowBack));
    actNextPage = makeAction("actNextPage", QStringLiteral("Next Page"),
                             style()->standardIcon(QStyle::SP_ArrowForward));
    // The data values 1 and 2 are what pSelectAPageToView reads to tell previous from next, since
    // both actions share that slot.
    actPreviousPage->setData(1);
    actNextPage->setData(2);
    actZoomIn->setShortcut(QKeySequence::ZoomIn);
    actZoomOut->setShortcut(QKeySequence::ZoomOut);
    actPreviousPage->setShortcut(QKeySequence(Qt::Key_PageUp));
    actNextPage->setShortcut(QKeySequence(Qt::Key_PageDown));
    connect(actClose, &QAction::triggered, this, &TfrmPrntPreview::actCloseExecute);
    connect(actPrint, &QAction::triggered, this, fCommand([this] { actPrintExecute(); }));
    connect(actZoomIn, &QAction::triggered, this, &TfrmPrntPreview::actZoomInExecute);
    connect(actZoomOut, &QAction::triggered, this, &TfrmPrntPreview::actZoomOutExecute);
    connect(actPreviousPage, &QAction::triggered, this, &TfrmPrntPreview::pSelectAPageToView);
    connect(actNextPage, &QAction::triggered, this, &TfrmPrntPreview::pSelectAPageToView);

    ToolBarPrintPreview =
        fMakeToolBar(this, "ToolBarPrintPreview",
                     {{actClose}, {actPrint}, {actZoomIn, actZoomOut}, {actPreviousPage, actNextPage}});
    // Separators are skipped, so only real buttons get the fixed height of 52 pixels.
    for (QAction* action : ToolBarPrintPreview->actions())
        if (QWidget* button = ToolBarPrintPreview->widgetForAction(action);
            button && !action->isSeparator()) {
            // 75 wide at the least; wider where a caption needs it rather than cut short.
            button->setMinimumWidth(75);
            button->setFixedHeight(52);
        }

    ScrollBoxPrintPreview = new QScrollArea(this);
    ScrollBoxPrintPreview->setObjectName(QStringLiteral("ScrollBoxPrintPreview"));
    ScrollBoxPrintPreview->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // The Dark role, set to mid grey, paints the area around the page, which is centred across and
    // kept at the top.
    ScrollBoxPrintPreview->setBackgroundRole(QPalette::Dark);
    QPalette palette = ScrollBoxPrintPreview->palette();
    palette.setColor(QPalette::Dark, QColor(128, 128, 128));
    ScrollBoxPrintPreview->setPalette(palette);
    ScrollBoxPrintPreview->setAccessibleName(QStringLiteral("Pages"));

    // Made without a parent; setWidget places it in the scroll area.
    RvRenderPreview1 = new TRvRenderPreview;
    ScrollBoxPrintPreview->setWidget(RvRenderPreview1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(ToolBarPrintPreview);
    layout->addWidget(ScrollBoxPrintPreview, 1);
}

void TfrmPrntPreview::pSetPages(const TReportPages& pages) {
    RvRenderPreview1->pSetPages(pages);
    pSetMenuButtons();
}

void TfrmPrntPreview::FormShow() {
    pShowFormInformation();
    pSetMenuButtons();
}

void TfrmPrntPreview::pShowFormInformation() {
    const std::pair<QAction*, QString> hints[] = {
        {actClose, QStringLiteral("Close Print Preview")},
        {actPrint, QStringLiteral("Print document")},
        {actZoomIn, QStringLiteral("Zoom in document")},
        {actZoomOut, QStringLiteral("Zoom out document")},
        {actPreviousPage, QStringLiteral("Preview Previous document")},
        {actNextPage, QStringLiteral("Preview Next document")},
    };
    for (const auto& [action, hint] : hints)
        pSetHint(action, hint);
}

void TfrmPrntPreview::pSetMenuButtons() {
    const int pages = RvRenderPreview1->pageCount();
    const int current = RvRenderPreview1->currentPage();
    // With zero or one page both page buttons are off; otherwise they follow the position, so on
    // page 3 of 3 Previous is on and Next is off.
    if (pages <= 1) {
        actPreviousPage->setEnabled(false);
        actNextPage->setEnabled(false);
        return;
    }
    actPreviousPage->setEnabled(current > 1);
    actNextPage->setEnabled(current < pages);
}

void TfrmPrntPreview::actCloseExecute() {
    close();
}

void TfrmPrntPreview::actPrintExecute() {
    // The request that made these pages, made again for the printer.
    TrecPrintRequest request = mRequest;
    // Only the preview flag changes, so the printer receives the same request the preview was made
    // from.
    request.preview = false;
    pPrint(request);
}

void TfrmPrntPreview::actZoomInExecute() {
    RvRenderPreview1->pZoomIn();
}

void TfrmPrntPreview::actZoomOutExecute() {
    RvRenderPreview1->pZoomOut();
}

void TfrmPrntPreview::pSelectAPageToView() {
    const auto* action = qobject_cast<QAction*>(sender());
    // An action with other data, or a call that does not come from an action, moves no page but
    // still refreshes the buttons.
    const int tag = action ? action->data().toInt() : 0;
    if (tag == 1)
        RvRenderPreview1->pPreviousPage();
    else if (tag == 2)
        RvRenderPreview1->pNextPage();
    pSetMenuButtons();
}
