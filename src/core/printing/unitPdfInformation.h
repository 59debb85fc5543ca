#pragma once
// The document information of a PDF that Qt has written. Qt's PDF writer sets only the
// title and the creator and names itself as producer; the rest is written here afterwards.

#include "unitReportRender.h"

#include <QByteArray>

// The PDF with its Info dictionary (title, author, subject, keywords, creator, producer) written.
// EPainterError when the bytes are not a PDF that can be read.
QByteArray fPdfWithInformation(const QByteArray& pdf, const TrecPdfInformation& information);
