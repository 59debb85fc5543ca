#pragma once
// CSV exports for spreadsheets (RFC 4180): fields quoted where they hold a comma, a quote or a line
// break, lines ended by CRLF, a byte order mark only when the text is not plain ASCII (so that
// spreadsheets read accented names right), and the file written aside and renamed into place.

#include <QByteArray>
#include <QList>
#include <QStringList>

QByteArray fCsvText(const QList<QStringList>& lines);
// An amount as a spreadsheet reads it, to the cent and without grouping: "-1234.50". EConvertError
// for an amount beyond what money holds.
// Never into the program's data folder; EPainterError with the reason when it cannot be written.
void pWriteCsvFile(const QString& path, const QByteArray& csv);
// An amount as a spreadsheet reads it, to the cent and without grouping: "-1234.50". EConvertError
// for an amount beyond what money holds.
QString fCsvAmount(double value);
