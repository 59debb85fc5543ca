#pragma once
// The one place that maps a window kind to what it prints: the report, its data view and feed, the
// preparation of the opened template, the preview caption, and the reports that follow it in the
// same output. Adding a report is one template (unitReportTemplates) and one row here.

#include <QList>
#include <QString>

class TmodPrintData;
class TReportFeed;

struct TrecReportRegistration {
    int windowKind = 0;
    int productLine = 0; // 0: every line; otherwise the line the row is for
    QString reportName;
    QString dataView; // the view its data band reads; empty for a report without one
    QString (*caption)() = nullptr;
    // Sets the parameters and items of the opened, selected template. False: the edition prints
    // nothing for this kind.
    bool (*prepare)(TmodPrintData& module) = nullptr;
    TReportFeed* (*feed)(TmodPrintData& module) = nullptr;
    // Window kinds whose reports follow in the same output, asked when this one has run.
    QList<int> (*followers)() = nullptr;
};

const QList<TrecReportRegistration>& fReportRegistry();
// The row of the window kind for the program's product line; null when the kind prints nothing.
const TrecReportRegistration* fReportRegistration(int windowKind);
