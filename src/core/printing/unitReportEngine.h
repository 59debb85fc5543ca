#pragma once
// A small report engine: page templates of named items in inches, text parameters, data views fed
// row by row, regions whose bands continue on new pages, and a laid-out page model that renderers
// draw. Lengths are inches from the top-left corner of the page throughout.

#include <QColor>
#include <QHash>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <functional>

// ---------------------------------------------------------------------------------------------
// Templates

struct TReportFont {
    QString family = QStringLiteral("Arial");
    double pointSize = 10;
    bool bold = false;
    bool operator==(const TReportFont&) const = default;
};

enum class TReportItemKind {
    Text,      // a fixed text
    DataText,  // one line showing a parameter, a data field or the page number
    Memo,      // several lines showing a parameter or a data field, wrapped to the width
    Rectangle, // border and fill; rounded when it has a corner radius
    Line,      // horizontal, along the top of its rectangle
    Picture,
    Region,   // holds bands, laid out from top to bottom, continuing on new pages
    DataBand, // repeated once for each row of its data view
    Band,     // printed once, after the data band of its region
};

enum class TReportBinding { Fixed, Parameter, DataField, PageNumber };

struct TReportItem {
    QString name;
    TReportItemKind kind = TReportItemKind::Text;
    // The band or region holding the item; empty for items placed on the page, which print on every
    // page. Items of a band are placed relative to the band, bands relative to their region.
    QString container;
    QRectF rect; // left, top, width, height; texts without a height take the height of their lines
    TReportFont font;
    QString fontMaster; // the named font the item mirrors, for reference
    Qt::Alignment alignment = Qt::AlignLeft;
    QColor textColor = Qt::black;
    QColor fillColor;               // invalid: not filled
    QColor lineColor = Qt::black;   // border or line; invalid: none
    double lineWidth = 0.75 / 72.0; // three quarters of a point
    Qt::PenStyle lineStyle = Qt::SolidLine;
    double cornerRadius = 0;
    bool visible = true;
    bool truncated = false; // memo: lines below its rectangle are dropped instead of continued
    TReportBinding binding = TReportBinding::Fixed;
    QString text;     // fixed text, or the name of the parameter or data field
    QString dataView; // data band: the view whose rows it repeats
    // Data band: a row whose value in this field is empty continues the row before; such rows print on
    // one page with it, so a page never starts with the rest of a group.
    QString groupField;
    QImage picture;
};

struct TReportTemplate {
    QString name;     // "ReportInvoice"
    QString pageName; // "ReportInvoice.Page1"
    QSizeF pageSize{8.5, 11.0};
    QStringList parameters;
    QHash<QString, TReportFont> fontMasters;
    QList<TReportItem> items; // in drawing order; bands follow their region, band items their band
    // Lines added for one request; drawn with the items of the page, ahead of the first region. Kept
    // apart so that references to the items stay valid while a request adds lines.
    QList<TReportItem> addedLines;

    TReportItem* fFindItem(const QString& itemName);
    const TReportItem* fFindItem(const QString& itemName) const;
    // EPainterError when there is no such item: a template and its code disagree.
    TReportItem& item(const QString& itemName);
};

// ---------------------------------------------------------------------------------------------
// Data views

enum class TDataFieldType { Text, Boolean };

struct TrecDataField {
    QString name;
    TDataFieldType type = TDataFieldType::Text;
    int width = 0; // in characters
};

// The protocol through which a data view gets its rows: open says how many, the columns are
// declared once, then each row is asked for by its index from 0, one value per column in
// declaration order.
class TReportFeed {
public:
    virtual ~TReportFeed() = default;
    virtual int fOpen() = 0;
    virtual QList<TrecDataField> fColumns() = 0;
    virtual QStringList fRow(int row) = 0;
};

// ---------------------------------------------------------------------------------------------
// The project: the stored templates, opened as fresh copies for a request and closed after it, so
// that what one request changes never reaches the next.

class TReportProject {
public:
    using TDefinition = std::function<QList<TReportTemplate>()>;
    explicit TReportProject(TDefinition definition);

    void pOpen();
    void pClose(); // discards the opened templates and the parameters
    bool fIsOpen() const { return mOpen; }

    // Opens the project when it is closed. EPainterError for an unknown report.
    void pSelectReport(const QString& reportName);
    TReportTemplate& selectedReport();
    TReportTemplate& report(const QString& reportName);
    // An item of the selected report.
    TReportItem& item(const QString& itemName) { return selectedReport().item(itemName); }
    // A horizontal line created on the page of the selected report.
    void pAddLine(const QString& itemName, double left, double top, double width, const QColor& color);

    void pSetParameter(const QString& parameterName, const QString& value);
    QString parameter(const QString& parameterName) const;
    const QHash<QString, QString>& parameters() const { return mParameters; }

    // Data views of the templates and the feeds that give them rows; kept while the project closes.
    void pSetDataView(const QString& viewName, TReportFeed* feed);
    TReportFeed* dataView(const QString& viewName) const;

private:
    TDefinition mDefinition;
    bool mOpen = false;
    QList<TReportTemplate> mReports;
    int mSelected = -1;
    QHash<QString, QString> mParameters;
    QHash<QString, TReportFeed*> mDataViews;
};

// ---------------------------------------------------------------------------------------------
// The page model: what the layout produced, ready to be drawn.

enum class TPrimitiveKind { Text, Rectangle, Line, Picture };

struct TPagePrimitive {
    TPrimitiveKind kind = TPrimitiveKind::Text;
    QString name; // the template item it comes from
    QRectF rect;  // absolute inches; a text's rectangle is that of its one line
    QString text; // one line
    TReportFont font;
    Qt::Alignment alignment = Qt::AlignLeft;
    QColor textColor = Qt::black;
    QColor fillColor;
    QColor lineColor;
    double lineWidth = 0;
    Qt::PenStyle lineStyle = Qt::SolidLine;
    double cornerRadius = 0;
    QImage picture;
};

struct TReportPage {
    QString report;
    QSizeF size{8.5, 11.0};
    int pageNumber = 1; // within its report
    int pageCount = 1;
    QList<TPagePrimitive> primitives;

    // The first primitive of the item, or null.
    const TPagePrimitive* fFind(const QString& itemName) const;
    QList<const TPagePrimitive*> fFindAll(const QString& itemName) const;
    // The lines of a text item joined with line feeds (empty when absent).
    QString fText(const QString& itemName) const;
};

// Several reports in one output: each starts on a page of its own.
struct TReportPages {
    QList<TReportPage> pages;
    bool isEmpty() const { return pages.isEmpty(); }
    qsizetype size() const { return pages.size(); }
};

// The page number text of every report.
QString fPageNumberText(int page, int pageCount);

// Lays out a report of the project with its parameters and data views and appends its pages.
void pExecuteReport(TReportProject& project, const QString& reportName, TReportPages& output);

// ---------------------------------------------------------------------------------------------
// Text measures, in inches, shared by the layout and the renderers.

class QFont;
// The font as drawn: sized in points, unhinted so that measures hold at every resolution.
QFont fReportQFont(const TReportFont& font);

double fReportLineSpacing(const TReportFont& font);
double fReportTextWidth(const TReportFont& font, const QString& text);
// Breaks the text at its line breaks and between words so that every line fits the width.
QStringList fWrapReportText(const TReportFont& font, const QString& text, double width);
// Whether a single line shows the whole text, in the smallest size a single line may shrink to.
bool fFitsOnOneLine(const TReportFont& font, const QString& text, double width);
