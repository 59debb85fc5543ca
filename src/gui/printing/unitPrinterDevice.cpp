/*
 * Builds the program's default printer and prints laid-out report pages on it. A single static
 * seam state selects the system default printer, a PDF file, or no printer. The PrinterSeam
 * functions each replace that state as a whole. fDefaultPrinter reads the state, creates the
 * matching high-resolution QPrinter and gives it the shared Letter full-page setup.
 * pPrintReportPages obtains that printer, shows an error box when there is none or it cannot
 * start, and paints each page on its own sheet.
 */
#include "unitPrinterDevice.h"

#include "unitReportRender.h"
#include "unitShowMessageBox.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace {
enum class TPrinterChoice { System, PdfFile, None };

struct TrecPrinterSeam {
    TPrinterChoice choice = TPrinterChoice::System;
    QString pdfPath;
};

TrecPrinterSeam& seam() {
    // Function-local static: one state for the whole program, created on first use.
    static TrecPrinterSeam state;
    return state;
}
} // namespace

namespace PrinterSeam {
void pointAtPdfFile(const QString& path) {
    // The whole struct is replaced, so switching to None or resetting also drops the PDF path.
    seam() = {TPrinterChoice::PdfFile, path};
}
void removePrinters() {
    seam() = {TPrinterChoice::None, QString()};
}
void reset() {
    seam() = {};
}
} // namespace PrinterSeam

std::unique_ptr<QPrinter> fDefaultPrinter() {
    std::unique_ptr<QPrinter> printer;
    switch (seam().choice) {
    case TPrinterChoice::None:
        return nullptr;
    case TPrinterChoice::PdfFile:
        printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(seam().pdfPath);
        break;
    case TPrinterChoice::System: {
        const QPrinterInfo info = QPrinterInfo::defaultPrinter();
        // When no default printer is installed, the result is null, the same as the None choice.
        if (info.isNull())
            return nullptr;
        printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
        break;
    }
    }
    // This setup applies to both the PDF and the system printer.
    printer->setDocName(QStringLiteral("Rave Report"));
    printer->setFullPage(true);
    printer->setPageLayout(
        QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(), QPageLayout::Inch));
    return printer;
}

void pPrintReportPages(const TReportPages& pages) {
    const std::unique_ptr<QPrinter> printer = fDefaultPrinter();
    if (!printer) {
        pErrorMessage(
            QStringLiteral("There is no printer installed, so nothing was printed. Install a printer "
                           "and print again."));
        return;
    }
    QPainter painter;
    if (!painter.begin(printer.get())) {
        pErrorMessage(QStringLiteral("The printer %1 could not be started, so nothing was printed.")
                          .arg(printer->printerName()));
        return;
    }
    // The device resolution is passed so that each page is scaled to the printer's dots.
    const double dotsPerInch = printer->resolution();
    for (qsizetype i = 0; i < pages.size(); ++i) {
        // New sheets are started only between pages, so n pages need n−1 calls. An empty page list
        // still begins and ends the job.
        if (i > 0)
            printer->newPage();
        pPaintReportPage(painter, pages.pages.at(i), dotsPerInch);
    }
    painter.end();
}
