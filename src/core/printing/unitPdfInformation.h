#pragma once
// The document information of a PDF file that is already written. Qt's PDF writer sets only the
// title and the creator and names itself as producer; the rest is written here afterwards.

#include "unitReportRender.h"

// Rewrites the file's Info dictionary (title, author, subject, keywords, creator, producer).
// EPainterError when the file cannot be read or written.
void pWritePdfInformation(const QString& path, const TrecPdfInformation& information);
