// Writing a document as PDF: a ten-page painting document through the report engine
// (pCreatePDFFile: description lines, layout, drawing, document information), against bare
// QPdfWriter drawing the same words at the same places as the floor.
//
// Usage: painter7-bench pdf [runs]   (runs: timed repetitions of each, default 15)

#include "unitInvoice.h"
#include "unitModPrintData.h"
#include "unitRecords.h"
#include "unitStartUp.h"
#include "unitTaxAndTotals.h"
#include "unitVariables.h"

#include <QElapsedTimer>
#include <QFont>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <functional>
#include <vector>

namespace {
// buildDocument aims at this page count.
constexpr int kPages = 10;
// The writer's resolution; primitive rectangles are multiplied by it, so they are taken as inches.
constexpr int kDpi = 1200;

TrecWorkSheet benchRoom(int i) {
    TrecWorkSheet sheet = fNewWorkSheet(i + 1);
    sheet.strWorkSheetName = QStringLiteral("Room %1").arg(i + 1);
    sheet.pSetInteger(wsAreaLength, 10 + i % 7);
    sheet.pSetInteger(wsAreaWidth, 8 + i % 5);
    sheet.pSetInteger(wsAreaHeight, 8);
    sheet.pSetInteger(wsPaintsCoats, 1 + i % 3);
    sheet.pSetInteger(wsTrimCoats, i % 2);
    sheet.pSetInteger(wsPrime, i % 3);
    sheet.pSetFlag(wsWash, i % 2 == 0);
    sheet.pSetInteger(wsNumOfDoors, i % 4);
    sheet[wsAraNotes] = QStringLiteral("Move the furniture to the middle of the room first.");
    return sheet;
}

// Totals are recalculated first, so the page count reflects the sheets as they are now.
int documentPages() {
    pCalculateTotals();
    return int(modPrintData().fPrintPages({wkDocument}).size());
}

// A document of exactly kPages pages.
void buildDocument() {
    gNewDocument = true;
    pLoadInvoice();
    gInvHeader.strInvName = kInvoice;
    gInvHeader.strInvDate = QStringLiteral("3/15/2024");
    gInvHeader.strCustFullName = QStringLiteral("Jane Doe");
    gInvHeader.strCustAddress = QStringLiteral("55555 Street Place");
    gInvHeader.strCustPymntTerms = QStringLiteral("Due on day of completion");
    gInvHeader.bSignatureLine = true;
    // Adds sheets until there are at least kPages pages, then removes sheets while there are more.
    while (documentPages() < kPages)
        lstvwInvoiceData << benchRoom(int(lstvwInvoiceData.size()));
    while (documentPages() > kPages)
        lstvwInvoiceData.removeLast();
}

// The floor: the same words, fonts and places, and nothing else.
void writeWords(const TReportPages& pages, const QString& path) {
    QPdfWriter writer(path);
    writer.setResolution(kDpi);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF()));
    QPainter painter(&writer);
    for (qsizetype i = 0; i < pages.size(); ++i) {
        // A new page is started before every page after the first, since the writer already begins
        // with one.
        if (i > 0)
            writer.newPage();
        for (const TPagePrimitive& primitive : pages.pages.at(i).primitives) {
            // Only non-empty text is drawn; every other primitive kind is skipped.
            if (primitive.kind != TPrimitiveKind::Text || primitive.text.isEmpty())
                continue;
            painter.setFont(fReportQFont(primitive.font));
            const QRectF rect(primitive.rect.left() * kDpi, primitive.rect.top() * kDpi,
                              primitive.rect.width() * kDpi, primitive.rect.height() * kDpi);
            // The primitive's own alignment is combined with top alignment and no clipping.
            painter.drawText(rect, int(primitive.alignment) | Qt::AlignTop | Qt::TextDontClip,
                             primitive.text);
        }
    }
}

// With no prepare step; for 15 runs the eighth fastest, index 7, is returned.
double medianMs(int runs, const std::function<void()>& work) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times.at(times.size() / 2);
}
} // namespace

int fRunPdfBench(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // The second argument after the program name is the run count, at least 1; with none it is 15.
    const int runs = argc > 2 ? std::max(1, QString::fromLocal8Bit(argv[2]).toInt()) : 15;
    QTextStream out(stdout);

    QTemporaryDir dir;
    qputenv("XDG_DATA_HOME", QFile::encodeName(dir.path()));
    pStartUp();
    buildDocument();
    // Laid out once, untimed; the floor draws these same pages on every run.
    const TReportPages pages = modPrintData().fPrintPages({wkDocument});
    qsizetype words = 0;
    for (const TReportPage& page : pages.pages)
        for (const TPagePrimitive& primitive : page.primitives)
            words += primitive.kind == TPrimitiveKind::Text
                         ? primitive.text.split(QLatin1Char(' '), Qt::SkipEmptyParts).size()
                         : 0;

    const QString enginePath = dir.filePath(QStringLiteral("engine.pdf"));
    const QString floorPath = dir.filePath(QStringLiteral("floor.pdf"));
    // One of each first, so fonts and plug-ins are loaded before timing.
    pCreatePDFFile(enginePath);
    writeWords(pages, floorPath);
    // Every run writes over the same two files in the temporary folder.
    const double engine = medianMs(runs, [&] { pCreatePDFFile(enginePath); });
    const double floor = medianMs(runs, [&] { writeWords(pages, floorPath); });

    out << Qt::fixed;
    out.setRealNumberPrecision(2);
    out << "PDF of a " << pages.size() << "-page document (" << lstvwInvoiceData.size() << " work sheets, "
        << words << " words), median of " << runs << " runs (ms):" << Qt::endl;
    out << "  pCreatePDFFile:                     " << engine << Qt::endl;
    out << "  floor, bare QPdfWriter, same words: " << floor << Qt::endl;
    out << "  ratio:                              " << engine / floor << Qt::endl;
    return 0;
}
