#pragma once
// The report project stored in the program: nine reports of one page template each, and the data
// views through which their data bands get rows.

#include "unitReportEngine.h"

// Fresh copies of the stored templates; what a request changes in them stays with that request.
QList<TReportTemplate> fStoredReportTemplates();

struct TrecDataViewDefinition {
    QString name;       // "DataViewInvoice"
    QString connection; // "RvCustomConnectionInvoice"
    QStringList fields;
};
QList<TrecDataViewDefinition> fStoredDataViews();
