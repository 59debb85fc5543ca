#include "unitCsv.h"

#include "unitAppInfo.h"
#include "unitErrors.h"
#include "unitSafeFile.h"

#include <QDir>
#include <algorithm>

namespace {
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
    const bool ascii = std::all_of(bytes.begin(), bytes.end(), [](char b) { return (b & 0x80) == 0; });
    if (!ascii)
        bytes.prepend("\xEF\xBB\xBF");
    return bytes;
}

void pWriteCsvFile(const QString& path, const QByteArray& csv) {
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
