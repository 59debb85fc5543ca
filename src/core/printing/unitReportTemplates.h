#pragma once
// The report project stored in the program: nine reports of one page template each. Which window
// prints which report, and which feed gives its data view rows, is the report registry's.

#include "unitReportEngine.h"

// Fresh copies of the stored templates; what a request changes in them stays with that request.
QList<TReportTemplate> fStoredReportTemplates();
