#pragma once
// A saved document read aside, without touching the current one: its header, work sheets, saved
// prices and colours, as loading reads them.

#include "unitColourSchedule.h"
#include "unitRecords.h"

#include <QList>

class TDatabase;

struct TrecStoredDocument {
    TrecInvHeader header;
    QList<TrecWorkSheet> sheets;
    TPriceTable laborPrices{};
    TPriceTable materialPrices{};
    QList<TSheetColours> colours;
};
// EConvertError when the number has no document.
TrecStoredDocument fReadStoredDocument(TDatabase& db, int invNumber);
// The work sheets alone.
QList<TrecWorkSheet> fReadStoredSheets(TDatabase& db, int invNumber);
