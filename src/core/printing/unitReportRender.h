#pragma once
// Draws laid-out report pages with QPainter: on a PDF file, on any paint device (the printer) and
// on images for the preview.

#include "unitReportEngine.h"

#include <QImage>
#include <QString>

class QPainter;

// Draws one page with its top-left corner at the painter's origin, dotsPerInch device units to the
// inch. Fonts are sized in points, so the device's logical resolution must be dotsPerInch too.
void pPaintReportPage(QPainter& painter, const TReportPage& page, double dotsPerInch);

// A white page at the given resolution (the preview's zoom).
QImage fRenderReportPage(const TReportPage& page, int dotsPerInch);

struct TrecPdfInformation {
    QString title;
    QString author;
    QString subject;
    QString keywords;
    QString creator;
    QString producer;
};

// Writes the pages as a Letter-sized PDF file, replacing any file of that name, with the document
// information given. EPainterError when the file cannot be written.
void pWriteReportPdf(const TReportPages& pages, const QString& path, const TrecPdfInformation& information);
