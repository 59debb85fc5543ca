/*
 * Turns a laid-out report page, a list of primitives placed in inches, into QPainter calls,
 * scaling each rectangle by the target's resolution. The same painting routine serves three
 * targets: a white image for the preview, any painter the caller opens (such as a printer's), and
 * a PDF file. For the PDF, every page is drawn into memory at 1200 units to the inch, and the
 * bytes are passed through fPdfWithInformation with the document information. Only then is the
 * file written, so nothing reaches the disk when the drawing fails.
 */
#include "unitReportRender.h"

#include "unitErrors.h"
#include "unitPdfInformation.h"
#include "unitSafeFile.h"

#include <QBuffer>
#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace {
// The PDF's own unit grid; fine enough that no length of a template is rounded visibly.
constexpr int kPdfDpi = 1200;

// Inches to device units: at 1200 dpi, a primitive 0.3 inch from the left lands at 360.
QRectF scaled(const QRectF& inches, double dpi) {
    return QRectF(inches.left() * dpi, inches.top() * dpi, inches.width() * dpi, inches.height() * dpi);
}

// Gives no pen when the colour is unset or the style is NoPen, which is how a filled rule draws
// without a border. Otherwise the pen is at least one device unit wide, so a zero width still
// shows; flat caps keep a line from reaching past the ends of its rectangle.
QPen penOf(const TPagePrimitive& primitive, double dpi) {
    if (!primitive.lineColor.isValid() || primitive.lineStyle == Qt::NoPen)
        return Qt::NoPen;
    QPen pen(primitive.lineColor, std::max(1.0, primitive.lineWidth * dpi), primitive.lineStyle);
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}
} // namespace

void pPaintReportPage(QPainter& painter, const TReportPage& page, double dotsPerInch) {
    // The save and restore around the loop keep the hints, font, pen and brush set here from
    // leaking into the caller's painter.
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    for (const TPagePrimitive& primitive : page.primitives) {
        const QRectF rect = scaled(primitive.rect, dotsPerInch);
        switch (primitive.kind) {
        case TPrimitiveKind::Text: {
            if (primitive.text.isEmpty())
                break;
            painter.setFont(fReportQFont(primitive.font));
            painter.setPen(primitive.textColor);
            // Only the horizontal alignment is kept. The text always hangs from the top of its
            // rectangle, on one line, with no clipping, so an item of zero height still shows its
            // text.
            const int flags = int(primitive.alignment & Qt::AlignHorizontal_Mask) | Qt::AlignTop |
                              Qt::TextSingleLine | Qt::TextDontClip;
            painter.drawText(rect, flags, primitive.text);
            break;
        }
        case TPrimitiveKind::Rectangle: {
            painter.setPen(penOf(primitive, dotsPerInch));
            painter.setBrush(primitive.fillColor.isValid() ? QBrush(primitive.fillColor)
                                                           : QBrush(Qt::NoBrush));
            if (primitive.cornerRadius > 0) {
                // The corner radius is in inches, like the rectangle: 0.15 inch at 1200 dpi
                // becomes 180 units.
                const double radius = primitive.cornerRadius * dotsPerInch;
                painter.drawRoundedRect(rect, radius, radius);
            } else {
                painter.drawRect(rect);
            }
            break;
        }
        case TPrimitiveKind::Line:
            painter.setPen(penOf(primitive, dotsPerInch));
            // A line runs along the top edge of its rectangle; the rectangle's height plays no
            // part.
            painter.drawLine(rect.topLeft(), rect.topRight());
            break;
        case TPrimitiveKind::Picture:
            // The image is stretched to fill the rectangle.
            painter.drawImage(rect, primitive.picture);
            break;
        }
    }
    painter.restore();
}

QImage fRenderReportPage(const TReportPage& page, int dotsPerInch) {
    // At least one pixel each way, so an empty page size still gives a valid image. For example,
    // 8.5 by 11 inches at 96 dpi gives 816 by 1056 pixels.
    QImage image(qMax(1, qRound(page.size.width() * dotsPerInch)),
                 qMax(1, qRound(page.size.height() * dotsPerInch)), QImage::Format_RGB32);
    // Stores the resolution in the image, so that fonts sized in points come out at their intended
    // size; 96 dpi gives 3780 dots per metre.
    const int dotsPerMeter = qRound(dotsPerInch / 0.0254);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    // A Format_RGB32 image starts with undefined pixels, so it is filled white before any drawing.
    image.fill(Qt::white);
    QPainter painter(&image);
    pPaintReportPage(painter, page, dotsPerInch);
    return image;
}

void pWriteReportPdf(const TReportPages& pages, const QString& path, const TrecPdfInformation& information) {
    // Drawn in memory and written beside the target under another name, then renamed into place: a
    // failure anywhere leaves an earlier file of that name as it was.
    QBuffer drawn;
    drawn.open(QIODevice::WriteOnly);
    {
        // The writer lives only in this block, so it is gone before the buffer's bytes are read
        // below.
        QPdfWriter writer(&drawn);
        writer.setResolution(kPdfDpi);
        // The whole document takes the first page's size, or 8.5 by 11 inches when there are no
        // pages. FuzzyMatch lets a size close to a standard paper size become that standard size.
        const QSizeF size = pages.isEmpty() ? QSizeF(8.5, 11.0) : pages.pages.first().size;
        writer.setPageLayout(QPageLayout(QPageSize(size, QPageSize::Inch, QString(), QPageSize::FuzzyMatch),
                                         QPageLayout::Portrait, QMarginsF()));
        writer.setTitle(information.title);
        writer.setCreator(information.creator);
        QPainter painter;
        if (!painter.begin(&writer))
            throw EPainterError(QStringLiteral("The PDF file %1 could not be made.").arg(path));
        for (qsizetype i = 0; i < pages.size(); ++i) {
            // newPage comes only between pages; calling it before the first page would start the
            // PDF with a blank page.
            if (i > 0)
                writer.newPage();
            pPaintReportPage(painter, pages.pages.at(i), kPdfDpi);
        }
        painter.end();
    }
    const QByteArray pdf = fPdfWithInformation(drawn.data(), information);
    try {
        pWriteFileSafely(path, pdf);
    } catch (const EFileCopyError&) {
        throw EPainterError(
            QStringLiteral("The PDF file %1 could not be written: the disk may be full, or the "
                           "folder may not be writable. An earlier file of that name was left as "
                           "it was.")
                .arg(path));
    }
}
