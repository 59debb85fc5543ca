#pragma once
// Builders and readers shared by the printing tests: a filled current document on the first-run
// database, a company logo, and what poppler reads back from a PDF file (inches from the top-left).

#include "TestSupport.h"
#include "unitAppInfo.h"
#include "unitCompanyData.h"
#include "unitInvoice.h"
#include "unitRecords.h"
#include "unitReportRender.h"
#include "unitTaxAndTotals.h"
#include "unitVariables.h"

#include <QImage>
#include <QMap>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

struct TrecPdfWord {
    int page = 0; // from 1
    QString text;
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

// The words of a PDF file as pdftotext -bbox gives them, converted from points to inches.
inline QList<TrecPdfWord> fPdfWords(const QString& path) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    process.waitForFinished(30000);
    const QString html = QString::fromUtf8(process.readAllStandardOutput());
    static const QRegularExpression token(QStringLiteral(
        R"re((<page )|<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    QList<TrecPdfWord> words;
    int page = 0;
    auto it = token.globalMatch(html);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        if (!m.captured(1).isEmpty()) {
            ++page;
            continue;
        }
        QString text = m.captured(6);
        text.replace(QStringLiteral("&amp;"), QStringLiteral("&"))
            .replace(QStringLiteral("&lt;"), QStringLiteral("<"))
            .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
            .replace(QStringLiteral("&quot;"), QStringLiteral("\""));
        words << TrecPdfWord{page,
                             text,
                             m.captured(2).toDouble() / 72.0,
                             m.captured(3).toDouble() / 72.0,
                             m.captured(4).toDouble() / 72.0,
                             m.captured(5).toDouble() / 72.0};
    }
    return words;
}

// The first word with that text on the page (or on any page for 0); null text when absent.
inline TrecPdfWord fPdfWord(const QList<TrecPdfWord>& words, const QString& text, int page = 0) {
    for (const TrecPdfWord& word : words)
        if (word.text == text && (page == 0 || word.page == page))
            return word;
    return {};
}

inline int fPdfPageCount(const QList<TrecPdfWord>& words) {
    int pages = 0;
    for (const TrecPdfWord& word : words)
        pages = std::max(pages, word.page);
    return pages;
}

// With PAINTER_SCREENSHOT_DIR set, the pages are also written there as name.pdf, to be looked at
// (pdftoppm -png turns them into pictures).
inline void pSaveForLooking(const TReportPages& pages, const QString& name) {
    const QString dir = qEnvironmentVariable("PAINTER_SCREENSHOT_DIR");
    if (!dir.isEmpty())
        pWriteReportPdf(pages, dir + QLatin1Char('/') + name + QStringLiteral(".pdf"), {});
}

// pdfinfo's fields by name.
inline QMap<QString, QString> fPdfInfo(const QString& path) {
    QProcess process;
    process.start(QStringLiteral("pdfinfo"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path});
    process.waitForFinished(30000);
    QMap<QString, QString> info;
    for (const QString& line : QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        if (colon > 0)
            info.insert(line.left(colon), line.mid(colon + 1).trimmed());
    }
    return info;
}

// A JPEG logo of that many pixels at the company's logo path: a painted brush stroke and a name.
inline void pWriteLogo(int width, int height) {
    QImage logo(width, height, QImage::Format_RGB32);
    logo.fill(Qt::white);
    QPainter painter(&logo);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 115, 225));
    painter.drawRoundedRect(QRectF(0, 0, height, height), height * 0.2, height * 0.2);
    painter.setBrush(QColor(240, 170, 30));
    painter.drawEllipse(QRectF(height * 0.2, height * 0.2, height * 0.6, height * 0.6));
    painter.setPen(QColor(30, 50, 80));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(std::max(4, std::min(height / 3, int((width - height * 1.2) / 8))));
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(QRectF(height * 1.15, 0, width - height * 1.15, height),
                     Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Brush & Roller"));
    painter.end();
    QVERIFY(logo.save(fLogoPath(), "JPG", 95));
}

// The company block of the tests: only the given lines are filled.
inline void pSetCompanyLines(const QString& name, const QString& address, const QString& city,
                             const QString& mainPhone) {
    gCompanyData = TrecCompanyData();
    gCompanyData.gCompName = name;
    gCompanyData.gCompAddress = address;
    gCompanyData.gCompCity = city;
    gCompanyData.gCompMainPhone = mainPhone;
}

// A sheet with its positions changed, as the editor would leave it.
inline TrecWorkSheet fPrintSheet(const QString& name, std::initializer_list<std::pair<int, int>> values,
                                 const QString& notes = QString()) {
    TrecWorkSheet sheet = fNewWorkSheet(1);
    sheet.strWorkSheetName = name;
    for (const auto& [position, value] : values)
        sheet.pSetInteger(position, value);
    sheet[wsAraNotes] = notes;
    return sheet;
}

// A new current document of the kind, with a customer, two priced rooms and the first foot note.
inline void pStartPrintDocument(const QString& kind, int extraRooms = 0) {
    gNewDocument = true;
    pLoadInvoice();
    gCurrentWindowKind = wkDocument;
    gInvHeader.strInvName = kind;
    gInvHeader.strInvDate = QStringLiteral("3/15/2024");
    gInvHeader.strCustCmpnyName = QStringLiteral("Janes Place");
    gInvHeader.strCustFullName = QStringLiteral("Jane Doe");
    gInvHeader.strCustAddress = QStringLiteral("55555 Street Place");
    gInvHeader.strCustCtyStZp = QStringLiteral("Jane City, Jane State 88888");
    gInvHeader.strCustMainPhone = QStringLiteral("220-444-9874");
    gInvHeader.strCustPymntTerms = QStringLiteral("Due on day of completion");
    gInvHeader.strCustPONumber = QStringLiteral("PO-7731");
    gInvHeader.strUseTax1 = true;
    gInvHeader.strUseTax2 = true;
    lstvwInvoiceData = {
        fPrintSheet(QStringLiteral("Living Room"),
                    {{wsAreaLength, 18},
                     {wsAreaWidth, 14},
                     {wsAreaHeight, 9},
                     {wsPaintsCoats, 2},
                     {wsTrimCoats, 1},
                     {wsPrime, 1},
                     {wsWash, -1},
                     {wsMask, -1},
                     {wsNumOfDoors, 2},
                     {wsNumOfWindowFrmTrm, 3}},
                    QStringLiteral("Colour: Swiss Coffee, eggshell finish on walls, flat on ceiling.")),
        fPrintSheet(QStringLiteral("Front Porch"), {{wsIntExt, 1},
                                                    {wsAreaWorkOn, 4},
                                                    {wsAreaLength, 12},
                                                    {wsAreaWidth, 8},
                                                    {wsPaintsCoats, 2},
                                                    {wsSand, -1},
                                                    {wsCaulk, -1}}),
    };
    for (int i = 0; i < extraRooms; ++i)
        lstvwInvoiceData << fPrintSheet(
            QStringLiteral("Bedroom %1").arg(i + 2),
            {{wsAreaLength, 12}, {wsAreaWidth, 10}, {wsAreaHeight, 8}, {wsPaintsCoats, 2}});
    txtInvoiceNotes = QStringLiteral("All furniture will be moved and covered by our crew.");
    pCalculateTotals();
    gPrintData.strFootNotes = gCmpnyInvData.gFootNotes[1];
}
