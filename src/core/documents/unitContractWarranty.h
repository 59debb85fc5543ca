#pragma once
// The company's standard contract and warranty: a title and a text each, in the single row of
// tblContractWarranty, printed after documents that ask for them.

#include <QString>

struct TrecWriterText {
    QString title;
    QString text;
};

TrecWriterText fLoadWriterText(bool contract);
// Title and text as they are, line breaks and quotes included.
void pSaveWriterText(bool contract, const TrecWriterText& writerText);
