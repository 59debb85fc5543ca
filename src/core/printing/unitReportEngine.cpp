/*
 * Holds the report templates and turns them into pages. TReportProject builds its reports from a
 * definition function when opened, and keeps a selected report, parameter values and the feeds
 * behind named data views. pExecuteReport lays out one named report with TReportLayout. The layout
 * first flows each top-level region (plain bands, and data bands filled row by row from the feeds)
 * and each untruncated memo into per-page lists, and takes the longest as the page count. It then
 * emits every page with the fixed items repeated, the page number filled in and the added lines
 * drawn. Text is measured at 1200 dpi in inches, and it is wrapped or shrunk to stay inside its
 * box.
 */
#include "unitReportEngine.h"

#include "unitErrors.h"

#include <QFont>
#include <QFontMetricsF>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <numeric>

namespace {
// Lengths computed from tenths of an inch must compare equal to the same lengths written down.
constexpr double kEpsilon = 1e-6;
// Texts that do not fit their box are set smaller in these steps, down to these floors.
constexpr double kFontStep = 0.5;
// No shrinking goes below 5 points, whatever the share allows. For example, a 6-point line's 70%
// share is 4.2, so its floor is 5.
constexpr double kLeastFontSize = 5.0;
constexpr double kLeastLineScale = 0.7; // a single line keeps at least this share of its size
constexpr double kLeastMemoScale = 0.5; // a memo that must print whole, this share

// These three kinds print as lines of text. Every other kind prints as a single shape or picture,
// or as nothing.
bool isText(TReportItemKind kind) {
    return kind == TReportItemKind::Text || kind == TReportItemKind::DataText ||
           kind == TReportItemKind::Memo;
}
} // namespace

// ---------------------------------------------------------------------------------------------
// Templates

TReportItem* TReportTemplate::fFindItem(const QString& itemName) {
    // Non-const access, so that a copy of the stored templates detaches before it is changed.
    for (QList<TReportItem>* list : {&items, &addedLines})
        for (TReportItem& candidate : *list)
            if (candidate.name == itemName)
                return &candidate;
    return nullptr;
}

const TReportItem* TReportTemplate::fFindItem(const QString& itemName) const {
    for (const QList<TReportItem>* list : {&items, &addedLines})
        for (const TReportItem& candidate : *list)
            if (candidate.name == itemName)
                return &candidate;
    return nullptr;
}

// Unlike fFindItem, a missing name is an error rather than a null, so callers can use the result
// directly. Added lines are searched as well.
TReportItem& TReportTemplate::item(const QString& itemName) {
    if (TReportItem* found = fFindItem(itemName))
        return *found;
    throw EPainterError(QStringLiteral("The report %1 has no item %2.").arg(name, itemName));
}

// ---------------------------------------------------------------------------------------------
// Project

TReportProject::TReportProject(TDefinition definition) : mDefinition(std::move(definition)) {}

// Rebuilds the reports from the definition every time, so template changes made for an earlier
// print are discarded. The selection and parameters start empty, but the registered data views are
// kept.
void TReportProject::pOpen() {
    mReports = mDefinition();
    mSelected = -1;
    mParameters.clear();
    mOpen = true;
}

// Only the reports, the selection and the parameters go; data views stay registered.
void TReportProject::pClose() {
    mReports.clear();
    mSelected = -1;
    mParameters.clear();
    mOpen = false;
}

// Opens the project on first use. If two reports share a name, the first is chosen. An unknown
// name throws and leaves the earlier selection as it was.
void TReportProject::pSelectReport(const QString& reportName) {
    if (!mOpen)
        pOpen();
    for (int i = 0; i < mReports.size(); ++i)
        if (mReports.at(i).name == reportName) {
            mSelected = i;
            return;
        }
    throw EPainterError(QStringLiteral("The report project has no report %1.").arg(reportName));
}

// Throws rather than return an undefined report, both before pOpen and after pClose.
TReportTemplate& TReportProject::selectedReport() {
    if (!mOpen || mSelected < 0)
        throw EPainterError(QStringLiteral("No report is selected."));
    return mReports[mSelected];
}

// Looks a report up without changing the selection: an earlier selection is restored afterwards.
// If there was none, the found report stays selected. The reference lives only until pOpen or
// pClose replaces the list.
TReportTemplate& TReportProject::report(const QString& reportName) {
    const int previous = mSelected;
    pSelectReport(reportName);
    TReportTemplate& found = mReports[mSelected];
    if (previous >= 0)
        mSelected = previous;
    return found;
}

// Adds a horizontal line of zero height to the selected report's added lines, which the layout
// draws once on every page. It needs a selected report and throws otherwise.
void TReportProject::pAddLine(const QString& itemName, double left, double top, double width,
                              const QColor& color) {
    TReportItem line;
    line.name = itemName;
    line.kind = TReportItemKind::Line;
    line.rect = QRectF(left, top, width, 0);
    line.lineColor = color;
    selectedReport().addedLines << line;
}

// Setting a parameter on a closed project opens it. pOpen clears all parameters, so any value set
// before a fresh pOpen is lost.
void TReportProject::pSetParameter(const QString& parameterName, const QString& value) {
    if (!mOpen)
        pOpen();
    mParameters.insert(parameterName, value);
}

// An unknown name gives an empty string, which a Parameter-bound item then prints as empty.
QString TReportProject::parameter(const QString& parameterName) const {
    return mParameters.value(parameterName);
}

// Only the pointer is stored, so the feed must outlive every report run that reads this view. A
// second call with the same name replaces the first feed.
void TReportProject::pSetDataView(const QString& viewName, TReportFeed* feed) {
    mDataViews.insert(viewName, feed);
}

// Returns null for an unregistered view; the layout turns that into an error when a data band asks
// for it.
TReportFeed* TReportProject::dataView(const QString& viewName) const {
    return mDataViews.value(viewName, nullptr);
}

// ---------------------------------------------------------------------------------------------
// Page model

const TPagePrimitive* TReportPage::fFind(const QString& itemName) const {
    // Returns the first primitive of that name. A text that wrapped or repeated has several, which
    // fFindAll and fText collect.
    for (const TPagePrimitive& primitive : primitives)
        if (primitive.name == itemName)
            return &primitive;
    return nullptr;
}

QList<const TPagePrimitive*> TReportPage::fFindAll(const QString& itemName) const {
    QList<const TPagePrimitive*> found;
    for (const TPagePrimitive& primitive : primitives)
        if (primitive.name == itemName)
            found << &primitive;
    return found;
}

// Returns every line printed under that name on the page, in drawing order, joined by newlines. It
// is empty when the name does not appear.
QString TReportPage::fText(const QString& itemName) const {
    QStringList lines;
    for (const TPagePrimitive* primitive : fFindAll(itemName))
        lines << primitive->text;
    return lines.join(QLatin1Char('\n'));
}

QString fPageNumberText(int page, int pageCount) {
    // "of" is followed by a right single quotation mark, as on every report of the program.
    return QStringLiteral("Page %1 of\u2019 %2").arg(page).arg(pageCount);
}

// ---------------------------------------------------------------------------------------------
// Text measures

namespace {
// The resolution, in dots per inch, at which text is measured. Every width and spacing in device
// pixels is divided by it to give inches.
constexpr int kMeasureDpi = 1200;

// Measured on an image of the PDF's resolution, so that wrapping decisions hold on paper.
const QFontMetricsF& metricsOf(const TReportFont& font) {
    // One 1x1 image serves all measurements, since only its resolution matters: 1200 dpi is about
    // 47244 dots per metre.
    static QImage device = [] {
        QImage image(1, 1, QImage::Format_ARGB32);
        const int dotsPerMeter = qRound(kMeasureDpi / 0.0254);
        image.setDotsPerMeterX(dotsPerMeter);
        image.setDotsPerMeterY(dotsPerMeter);
        return image;
    }();
    // Metrics are built once for each combination of family, size and boldness, then cached for
    // the rest of the run.
    static QHash<QString, QFontMetricsF> cache;
    const QString key = QStringLiteral("%1|%2|%3").arg(font.family).arg(font.pointSize).arg(font.bold);
    auto it = cache.find(key);
    if (it == cache.end())
        it = cache.insert(key, QFontMetricsF(fReportQFont(font), &device));
    return *it;
}

// Only the end is trimmed, so a line's leading spaces still count toward its width.
QString withoutTrailingBlanks(const QString& text) {
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    return text.left(end);
}
} // namespace

// Hinting is switched off, so measured widths follow the glyph outlines rather than fitting to the
// pixel grid.
QFont fReportQFont(const TReportFont& font) {
    QFont qfont(font.family);
    qfont.setPointSizeF(font.pointSize);
    qfont.setBold(font.bold);
    qfont.setHintingPreference(QFont::PreferNoHinting);
    return qfont;
}

// Gives line spacing in inches. For example, 240 device pixels at 1200 dpi is 0.2 inch.
double fReportLineSpacing(const TReportFont& font) {
    return metricsOf(font).lineSpacing() / kMeasureDpi;
}

double fReportTextWidth(const TReportFont& font, const QString& text) {
    return metricsOf(font).horizontalAdvance(text) / kMeasureDpi;
}

// Tells whether the text could stay on one line once shrunk to the floor fFitLine uses: 70% of its
// size, at least 5 points, but never above its own size. At 10 points the test uses 7; at 4 points
// it uses 4.
bool fFitsOnOneLine(const TReportFont& font, const QString& text, double width) {
    TReportFont least = font;
    least.pointSize = std::max(kLeastFontSize, font.pointSize * kLeastLineScale);
    least.pointSize = std::min(least.pointSize, font.pointSize);
    return fReportTextWidth(least, text) <= width + kEpsilon;
}

// Splits the text at every kind of line break, then fills each paragraph greedily, word by word,
// on single spaces. Trailing blanks are ignored when measuring and dropped from the lines it
// emits. A width of zero or less leaves every paragraph unwrapped, and an empty text gives one
// empty line.
QStringList fWrapReportText(const TReportFont& font, const QString& text, double width) {
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    const auto fits = [&](const QString& line) {
        return fReportTextWidth(font, withoutTrailingBlanks(line)) <= width + kEpsilon;
    };
    QStringList lines;
    for (const QString& paragraph : text.split(lineBreak)) {
        if (width <= 0 || fits(paragraph)) {
            lines << paragraph;
            continue;
        }
        QString line;
        const QStringList words = paragraph.split(QLatin1Char(' '));
        for (qsizetype w = 0; w < words.size(); ++w) {
            const QString& word = words.at(w);
            // The first word starts the line unchanged, even when empty, so a paragraph's leading
            // spaces survive as empty words.
            const QString candidate = w == 0 ? word : line + QLatin1Char(' ') + word;
            if (fits(candidate)) {
                line = candidate;
                continue;
            }
            // The line so far is emitted only when it holds something, so a run of spaces, or an
            // overlong first word, leaves no empty line.
            if (w > 0 && !withoutTrailingBlanks(line).isEmpty())
                lines << withoutTrailingBlanks(line);
            line = word;
            // A word wider than the line is cut where it reaches the edge.
            while (!fits(line)) {
                // Each cut keeps at least one character, so even a character wider than the line
                // is emitted and the loop always moves on.
                qsizetype keep = 1;
                while (keep < line.size() && fits(line.left(keep + 1)))
                    ++keep;
                lines << line.left(keep);
                line = line.mid(keep);
            }
        }
        // What is left of the last word becomes the paragraph's final line, even when it is empty.
        lines << withoutTrailingBlanks(line);
    }
    return lines;
}

// ---------------------------------------------------------------------------------------------
// Layout

namespace {
using TRow = QStringList;
using TFieldIndex = QHash<QString, int>;

// Lays out one template against the project's parameters and feeds. It holds references only and
// serves a single pRun.
class TReportLayout {
public:
    TReportLayout(TReportProject& project, const TReportTemplate& report)
        : mProject(project), mReport(report) {}

    // Works in two passes. Flowing comes first because the page count is set by the longest region
    // or memo, and the page-number text needs that count before any page is built.
    void pRun(TReportPages& output) {
        QHash<qsizetype, QList<QList<TPagePrimitive>>> regionPages;
        QHash<qsizetype, QList<QStringList>> memoPages;
        // There is at least one page, even when no region or memo produces any.
        int pageCount = 1;
        for (qsizetype i = 0; i < mReport.items.size(); ++i) {
            const TReportItem& item = mReport.items.at(i);
            // Items inside a container are placed by that container's flow. Hidden items print
            // nothing and add no pages.
            if (!item.container.isEmpty() || !item.visible)
                continue;
            if (item.kind == TReportItemKind::Region) {
                regionPages.insert(i, fFlowRegion(item));
                pageCount = std::max(pageCount, int(regionPages.value(i).size()));
            } else if (item.kind == TReportItemKind::Memo && !item.truncated) {
                memoPages.insert(i, fMemoPages(item));
                pageCount = std::max(pageCount, int(memoPages.value(i).size()));
            }
        }

        for (int page = 0; page < pageCount; ++page) {
            TReportPage out;
            out.report = mReport.name;
            out.size = mReport.pageSize;
            out.pageNumber = page + 1;
            out.pageCount = pageCount;
            // The flag is reset on every page, so each page gets the added lines exactly once:
            // before its first region, or at the end if it has no region.
            bool addedLinesDrawn = false;
            const auto drawAddedLines = [&] {
                // With the other items of the page, ahead of the regions, so that they draw under nothing.
                if (addedLinesDrawn)
                    return;
                addedLinesDrawn = true;
                for (const TReportItem& line : mReport.addedLines)
                    pAddItem(out.primitives, line, QPointF(), nullptr, nullptr);
            };
            for (qsizetype i = 0; i < mReport.items.size(); ++i) {
                const TReportItem& item = mReport.items.at(i);
                if (!item.container.isEmpty() || !item.visible)
                    continue;
                if (item.kind == TReportItemKind::Region) {
                    drawAddedLines();
                    const auto& pages = regionPages[i];
                    // A region with fewer pages than the report leaves its area empty on the later
                    // pages.
                    if (page < pages.size())
                        out.primitives << pages.at(page);
                } else if (item.kind == TReportItemKind::Memo && !item.truncated) {
                    const auto& chunks = memoPages[i];
                    // Past the memo's last chunk it still prints one empty line, because pAddLines
                    // never draws nothing.
                    pAddLines(out.primitives, item, QPointF(),
                              page < chunks.size() ? chunks.at(page) : QStringList());
                } else if (item.binding == TReportBinding::PageNumber) {
                    // The page number prints as a single line in the item's own font, without the
                    // shrinking other single lines get.
                    pAddLines(out.primitives, item, QPointF(), {fPageNumberText(page + 1, pageCount)});
                } else {
                    pAddItem(out.primitives, item, QPointF(), nullptr, nullptr);
                }
            }
            drawAddedLines();
            output.pages << out;
        }
    }

private:
    TReportProject& mProject;
    const TReportTemplate& mReport;

    // A DataField resolves its field name to a column through the feed's field index. A missing
    // field, no row, or a row shorter than that column gives an empty value. PageNumber is empty
    // here; only top-level page numbers get their text, in pRun.
    QString fValue(const TReportItem& item, const TFieldIndex* fields, const TRow* row) const {
        switch (item.binding) {
        case TReportBinding::Fixed:
            return item.text;
        case TReportBinding::Parameter:
            return mProject.parameter(item.text);
        case TReportBinding::DataField: {
            const int column = fields ? fields->value(item.text, -1) : -1;
            return column >= 0 && row && column < row->size() ? row->at(column) : QString();
        }
        case TReportBinding::PageNumber:
            break;
        }
        return QString();
    }

    // The lines a text item shows, and the font it shows them in. Memos wrap to their width; a
    // truncated memo keeps what its rectangle holds, in a smaller font first, so that what fits the
    // box at the least size prints whole. Data texts inside a band wrap too rather than run over
    // their neighbours. A single line on the page never leaves its box: a smaller font first, then
    // the text is cut with an ellipsis.
    struct TShownText {
        QStringList lines;
        TReportFont font;
    };
    TShownText fShown(const TReportItem& item, const QString& value, bool inBand) const {
        if (item.kind == TReportItemKind::Memo) {
            QStringList lines = fWrapReportText(item.font, value, item.rect.width());
            // An untruncated memo, or one with no height, keeps all its lines; the flow spreads
            // them over pages or grows the band.
            if (!item.truncated || item.rect.height() <= 0)
                return {lines, item.font};
            // Counts how many whole lines fit the rectangle. For example, 1.0 inch at 0.2-inch
            // spacing gives 5.
            const auto room = [&item](const TReportFont& font) {
                return std::max(0,
                                int(std::floor((item.rect.height() + kEpsilon) / fReportLineSpacing(font))));
            };
            TReportFont font = item.font;
            const double floor = std::max(kLeastFontSize, item.font.pointSize * kLeastMemoScale);
            // Shrinks by half a point while the lines overflow, rewrapping each time because a
            // smaller font holds more words per line. It stops at half the size or 5 points (a
            // 12-point memo stops at 6), and whatever still overflows there is cut off.
            while (lines.size() > room(font) && font.pointSize - kFontStep >= floor - kEpsilon) {
                font.pointSize -= kFontStep;
                lines = fWrapReportText(font, value, item.rect.width());
            }
            return {lines.mid(0, room(font)), font};
        }
        if (inBand)
            return {fWrapReportText(item.font, value, item.rect.width()), item.font};
        return fFitLine(item, value);
    }

    // Tries the item's own size, then half-point steps down to 70% of it, but not below 5 points.
    // A 9-point text tries 8.5 down to 6.5 and stops before 6.0, since its floor is 6.3. If no
    // size fits, characters are chopped from the end at the last size until the text plus an
    // ellipsis fits.
    static TShownText fFitLine(const TReportItem& item, const QString& value) {
        const double width = item.rect.width();
        if (width <= 0 || fReportTextWidth(item.font, value) <= width + kEpsilon)
            return {{value}, item.font};
        TReportFont font = item.font;
        const double floor = std::max(kLeastFontSize, item.font.pointSize * kLeastLineScale);
        while (font.pointSize - kFontStep >= floor - kEpsilon) {
            font.pointSize -= kFontStep;
            if (fReportTextWidth(font, value) <= width + kEpsilon)
                return {{value}, font};
        }
        const QString ellipsis = QStringLiteral("\u2026");
        QString cut = value;
        // If nothing is left, the result is the ellipsis alone, even if that too is wider than the
        // box.
        while (!cut.isEmpty() && fReportTextWidth(font, cut + ellipsis) > width + kEpsilon)
            cut.chop(1);
        // trimmed drops a blank left just before the ellipsis, along with any leading blanks.
        return {{cut.trimmed() + ellipsis}, font};
    }

    QStringList fLines(const TReportItem& item, const QString& value, bool inBand) const {
        return fShown(item, value, inBand).lines;
    }

    // Makes one text primitive per line, stacked at the font's line spacing from the item's top
    // and as wide as the item. An empty list still gives one empty line.
    static void pAddLines(QList<TPagePrimitive>& out, const TReportItem& item, QPointF origin,
                          const QStringList& lines, const TReportFont* shownFont = nullptr) {
        const TReportFont& font = shownFont ? *shownFont : item.font;
        const double spacing = fReportLineSpacing(font);
        const QStringList shown = lines.isEmpty() ? QStringList{QString()} : lines;
        for (qsizetype i = 0; i < shown.size(); ++i) {
            TPagePrimitive primitive;
            primitive.kind = TPrimitiveKind::Text;
            primitive.name = item.name;
            primitive.rect =
                QRectF(origin.x() + item.rect.left(), origin.y() + item.rect.top() + double(i) * spacing,
                       item.rect.width(), spacing);
            primitive.text = shown.at(i);
            primitive.font = font;
            primitive.alignment = item.alignment;
            primitive.textColor = item.textColor;
            out << primitive;
        }
    }

    // A text item draws the lines given, in the font they were measured in, or works them out.
    void pAddItem(QList<TPagePrimitive>& out, const TReportItem& item, QPointF origin,
                  const TFieldIndex* fields, const TRow* row, const TShownText* shownText = nullptr) const {
        if (isText(item.kind)) {
            if (shownText) {
                pAddLines(out, item, origin, shownText->lines, &shownText->font);
            } else {
                const TShownText shown = fShown(item, fValue(item, fields, row), false);
                pAddLines(out, item, origin, shown.lines, &shown.font);
            }
            return;
        }
        // Shapes take the item's rectangle moved by the origin, which places a band's items at the
        // band's position on the page.
        TPagePrimitive primitive;
        primitive.name = item.name;
        primitive.rect = item.rect.translated(origin);
        primitive.fillColor = item.fillColor;
        primitive.lineColor = item.lineColor;
        primitive.lineWidth = item.lineWidth;
        primitive.lineStyle = item.lineStyle;
        primitive.cornerRadius = item.cornerRadius;
        switch (item.kind) {
        case TReportItemKind::Rectangle:
            primitive.kind = TPrimitiveKind::Rectangle;
            break;
        case TReportItemKind::Line:
            primitive.kind = TPrimitiveKind::Line;
            break;
        case TReportItemKind::Picture: {
            // A picture with no image, or with an empty box, prints nothing.
            if (item.picture.isNull() || item.rect.width() <= 0 || item.rect.height() <= 0)
                return;
            primitive.kind = TPrimitiveKind::Picture;
            primitive.picture = item.picture;
            // The picture keeps its proportions, as large as the box allows, placed as the box aligns.
            const QSizeF fitted =
                QSizeF(item.picture.size()).scaled(primitive.rect.size(), Qt::KeepAspectRatio);
            // The picture always sits at the top of its box; only horizontal alignment is applied.
            double left = primitive.rect.left();
            if (item.alignment & Qt::AlignRight)
                left = primitive.rect.right() - fitted.width();
            else if (item.alignment & Qt::AlignHCenter)
                left = primitive.rect.center().x() - fitted.width() / 2;
            primitive.rect = QRectF(QPointF(left, primitive.rect.top()), fitted);
            break;
        }
        // Bands, regions and any other non-drawing kind produce no primitive of their own.
        default:
            return;
        }
        out << primitive;
    }

    // Splits a top-level untruncated memo into page-sized chunks of as many lines as its height
    // holds, at least one per page. With no height, the whole memo goes on one page. For example,
    // 12 lines at 5 per page give chunks of 5, 5 and 2.
    QList<QStringList> fMemoPages(const TReportItem& item) const {
        const QStringList lines = fLines(item, fValue(item, nullptr, nullptr), false);
        const double spacing = fReportLineSpacing(item.font);
        const int perPage = item.rect.height() > 0
                                ? std::max(1, int(std::floor((item.rect.height() + kEpsilon) / spacing)))
                                : int(std::max<qsizetype>(1, lines.size()));
        QList<QStringList> pages;
        for (qsizetype at = 0; at < lines.size(); at += perPage)
            pages << lines.mid(at, perPage);
        return pages;
    }

    // A band as it prints for one row: its items with their lines, how far each moves down, and its
    // height with what its texts grew.
    struct TPlaced {
        const TReportItem* item;
        TShownText text; // a text's lines, in the size that shows them whole where it must shrink
        double growth = 0;
        double shift = 0;
    };
    struct TMeasuredBand {
        QList<TPlaced> contents;
        double height = 0;
    };

    TMeasuredBand fMeasureBand(const TReportItem& band, const TFieldIndex* fields, const TRow* row) const {
        // Lines first: a band grows when a text needs more lines than its place holds, and what
        // stands below a grown text moves down with it, so wrapped lines never print over it.
        TMeasuredBand measured;
        QList<TPlaced>& contents = measured.contents;
        for (const TReportItem& item : mReport.items) {
            if (item.container != band.name || !item.visible)
                continue;
            // Non-text items have no lines and never grow, but they are still shifted, and they
            // push down the items below them.
            TPlaced placed{&item, {{}, item.font}};
            if (isText(item.kind)) {
                // Page numbers inside a band print empty; only the top-level pass in pRun fills
                // them.
                placed.text = item.binding == TReportBinding::PageNumber
                                  ? TShownText{{QString()}, item.font}
                                  : fShown(item, fValue(item, fields, row), true);
                const double spacing = fReportLineSpacing(placed.text.font);
                const double needed = double(placed.text.lines.size()) * spacing;
                // A memo has its rectangle's height to fill, at least one line; any other text has
                // room for one line. For example, three lines at 0.2 inch in a 0.3-inch memo grow
                // it by 0.3.
                const double room =
                    item.kind == TReportItemKind::Memo ? std::max(item.rect.height(), spacing) : spacing;
                placed.growth = std::max(0.0, needed - room);
            }
            contents << placed;
        }
        // Items are handled top-down, with ties kept in template order, so each item's shift is
        // known before the items below it are placed.
        QList<qsizetype> byTop(contents.size());
        std::iota(byTop.begin(), byTop.end(), 0);
        std::stable_sort(byTop.begin(), byTop.end(), [&contents](qsizetype a, qsizetype b) {
            return contents[a].item->rect.top() < contents[b].item->rect.top();
        });
        double growth = 0;
        for (qsizetype k = 0; k < byTop.size(); ++k) {
            TPlaced& placed = contents[byTop[k]];
            for (qsizetype above = 0; above < k; ++above) {
                // A text reaches down at least one line, so the fields of one row, which share
                // its top, never push each other down: the row grows to its tallest field.
                const TPlaced& other = contents[byTop[above]];
                double otherBottom = other.item->rect.bottom();
                if (isText(other.item->kind))
                    otherBottom =
                        std::max(otherBottom, other.item->rect.top() + fReportLineSpacing(other.item->font));
                // An item moves down by the largest shift plus growth of any item that ends above
                // its top. For example, a text at the top that grew 0.4 inch moves a line beneath
                // it down 0.4.
                if (otherBottom <= placed.item->rect.top() + kEpsilon)
                    placed.shift = std::max(placed.shift, other.shift + other.growth);
            }
            growth = std::max(growth, placed.shift + placed.growth);
        }
        // The band grows by the furthest distance any item moved or grew past its own place.
        measured.height = band.rect.height() + growth;
        return measured;
    }

    // Stacks the region's bands in template order, starting at the region's top, each at its
    // measured height. A plain band prints once, and a data band once per feed row. A page break
    // starts a new list and resets the cursor to the region's top.
    QList<QList<TPagePrimitive>> fFlowRegion(const TReportItem& region) {
        QList<QList<TPagePrimitive>> pages{{}};
        double cursor = region.rect.top();
        const double bottom = region.rect.bottom();

        // A new page when what comes next does not fit below the cursor; never for a page that
        // holds nothing yet.
        const auto makeRoomFor = [&](double height) {
            // A band taller than the whole region is placed on the page anyway and runs past the
            // bottom, since a new page would not help.
            if (cursor + height > bottom + kEpsilon && cursor > region.rect.top() + kEpsilon) {
                pages.append(QList<TPagePrimitive>());
                cursor = region.rect.top();
            }
        };
        const auto placeBand = [&](const TReportItem& band, const TMeasuredBand& measured,
                                   const TFieldIndex* fields, const TRow* row) {
            makeRoomFor(measured.height);
            // Horizontally, items sit at the region's left plus the band's left plus their own
            // left; vertically, at the cursor plus their shift.
            const QPointF origin(region.rect.left() + band.rect.left(), cursor);
            for (const TPlaced& placed : measured.contents)
                pAddItem(pages.last(), *placed.item, origin + QPointF(0, placed.shift), fields, row,
                         isText(placed.item->kind) ? &placed.text : nullptr);
            cursor += measured.height;
        };

        for (const TReportItem& band : mReport.items) {
            if (band.container != region.name || !band.visible)
                continue;
            if (band.kind == TReportItemKind::Band) {
                placeBand(band, fMeasureBand(band, nullptr, nullptr), nullptr, nullptr);
            } else if (band.kind == TReportItemKind::DataBand) {
                TReportFeed* feed = mProject.dataView(band.dataView);
                if (!feed)
                    throw EPainterError(QStringLiteral("The data view %1 has no feed.").arg(band.dataView));
                // fOpen gives the row count, and the columns map each field name to its index. All
                // rows are read before any is placed, so a group can be measured whole.
                const int rowCount = feed->fOpen();
                TFieldIndex fields;
                const QList<TrecDataField> columns = feed->fColumns();
                for (qsizetype c = 0; c < columns.size(); ++c)
                    fields.insert(columns.at(c).name, int(c));
                QList<TRow> rows;
                rows.reserve(rowCount);
                for (int r = 0; r < rowCount; ++r)
                    rows << feed->fRow(r);
                // Rows that continue the row before (the group field empty) go on its page with it.
                const int groupColumn = band.groupField.isEmpty() ? -1 : fields.value(band.groupField, -1);
                const auto continues = [&rows, groupColumn](qsizetype r) {
                    return groupColumn >= 0 && r > 0 && rows.at(r).value(groupColumn).isEmpty();
                };
                for (qsizetype first = 0; first < rows.size();) {
                    qsizetype end = first + 1;
                    while (end < rows.size() && continues(end))
                        ++end;
                    QList<TMeasuredBand> group;
                    double height = 0;
                    for (qsizetype r = first; r < end; ++r) {
                        group << fMeasureBand(band, &fields, &rows.at(r));
                        height += group.last().height;
                    }
                    // The whole group is checked once. For example, rows of 0.5, 0.3 and 0.3 inch
                    // with 1.0 inch left move together to a new page. Within the group, placeBand
                    // still breaks if the group is taller than a page.
                    makeRoomFor(height);
                    for (qsizetype r = first; r < end; ++r)
                        placeBand(band, group.at(r - first), &fields, &rows.at(r));
                    first = end;
                }
            }
        }
        return pages;
    }
};
} // namespace

// Appends the report's pages to output without clearing it, so several reports can share one
// TReportPages. An existing selection in the project is kept.
void pExecuteReport(TReportProject& project, const QString& reportName, TReportPages& output) {
    const TReportTemplate& report = project.report(reportName);
    TReportLayout(project, report).pRun(output);
}
