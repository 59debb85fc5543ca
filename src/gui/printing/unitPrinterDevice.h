#pragma once
// "The default printer" of the program, resolved in one place, and the printing of laid-out pages
// on it. Tests point the default printer at a PDF file through the seam.

#include "unitReportEngine.h"

#include <QString>
#include <memory>

class QPrinter;

// The system's default printer, or the seam's PDF file, set up for a Letter page printed to its
// edges with the job title "Rave Report". Null when there is no printer.
std::unique_ptr<QPrinter> fDefaultPrinter();

// Prints the pages as one job on the default printer. Without a printer an error box says so and
// nothing else happens.
void pPrintReportPages(const TReportPages& pages);

namespace PrinterSeam {
// From now on the default printer writes its jobs into this PDF file.
void pointAtPdfFile(const QString& path);
// From now on there is no printer at all.
void removePrinters();
// The system's default printer again.
void reset();
} // namespace PrinterSeam
