/*
 * Builds CSV bytes from rows of fields and writes them to a file. fCsvText passes each field
 * through csvField, joins fields with commas and ends each line with CRLF, then encodes the text
 * as UTF-8. A byte order mark is added only when a byte falls outside ASCII. pWriteCsvFile refuses
 * paths in the data folder and rethrows file-copy failures as EPainterError. fCsvAmount rounds a
 * money value to cents and formats it without grouping.
 */
#include "unitCsv.h"

#include "unitAppInfo.h"
#include "unitErrors.h"
#include "unitSafeFile.h"
#include "unitTaxAndTotals.h"

#include <QDir>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {
// A field is quoted only when it holds a comma, quote, CR or LF; inner quotes are doubled: a"b
// becomes "a""b".
QString csvField(const QString& text) {
    static const QString special = QStringLiteral(",\"\r\n");
    const bool quote = std::any_of(text.begin(), text.end(), [](QChar c) { return special.contains(c); });
    if (!quote)
        return text;
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}
} // namespace

QByteArray fCsvText(const QList<QStringList>& lines) {
    QString csv;
    for (const QStringList& fields : lines) {
        QStringList out;
        for (const QString& field : fields)
            out << csvField(field);
        csv += out.join(QLatin1Char(',')) + QStringLiteral("\r\n");
    }
    QByteArray bytes = csv.toUtf8();
    // In UTF-8 every non-ASCII character is encoded with bytes whose high bit is set, so testing
    // that bit is enough.
    const bool ascii = std::all_of(bytes.begin(), bytes.end(), [](char b) { return (b & 0x80) == 0; });
    if (!ascii)
        bytes.prepend("\xEF\xBB\xBF");
    return bytes;
}

void pWriteCsvFile(const QString& path, const QByteArray& csv) {
    // The path is checked before anything is written, so no file in the data folder is touched.
    if (fInDataFolder(path))
        throw EPainterError(
            QStringLiteral("%1 keeps its own files in %2; an export is not saved there. Choose "
                           "another folder.")
                .arg(fProductTitle(), QDir(fDataFolder()).canonicalPath()));
    try {
        pWriteFileSafely(path, csv);
    } catch (const EFileCopyError& error) {
        throw EPainterError(
            QStringLiteral("The file %1 could not be written (%2). An earlier file of that name "
                           "was left as it was.")
                .arg(QDir::toNativeSeparators(path), error.message()));
    }
}

QString fCsvAmount(double value) {
    if (!std::isfinite(value))
        throw EConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(value));
    // Money is counted in ten-thousandths in 64 bits; beyond that the count would not fit.
    constexpr double kUnitsLimit = 9223372036854775808.0; // 2^63
    // This check runs before fCurrencyUnits, so an amount whose ten-thousandths overflow 64 bits
    // never reaches it.
    if (std::fabs(value * 10000.0) >= kUnitsLimit)
        throw EConvertError(QStringLiteral("The amount %1 is too large: an amount of money is at most "
                                           "922337203685477.58.")
                                .arg(value, 0, 'f', 2));
    const qint64 units = fCurrencyUnits(value);
    // Units are ten-thousandths, rounded half away from zero to cents: 12345 (1.2345) gives
    // (12345+50)/100 = 123, and -12355 gives -12405/100 = -124. Division truncates toward zero.
    const qint64 cents = (units + (units >= 0 ? 50 : -50)) / 100;
    // The sign comes from cents, so -0.004 rounds to 0 cents and prints "0.00" with no minus sign;
    // the remainder is padded to two digits (5 prints as "05").
    const qint64 whole = std::llabs(cents) / 100;
    const qint64 rest = std::llabs(cents) % 100;
    return QStringLiteral("%1%2.%3")
        .arg(cents < 0 ? QStringLiteral("-") : QString())
        .arg(whole)
        .arg(rest, 2, 10, QLatin1Char('0'));
}
