/*
 * Converts between program values and the text forms stored in the database: booleans as -1 and 0,
 * reals through a 15-significant-digit round trip, dates and times in the locale's short date and
 * long time formats with a four-digit year and no zone, and colours packed as bytes of one
 * integer. Readers throw EConvertError instead of guessing, so a bad value shows up at once. The
 * date formats come from the default QLocale on each call, so text written under one locale reads
 * back only under a locale with the same formats.
 */
#include "unitDataEncoding.h"

#include "unitErrors.h"

#include <QLocale>
#include <QRegularExpression>
#include <cmath>

QString fBoolToDb(bool value) {
    return value ? QStringLiteral("-1") : QStringLiteral("0");
}

// The word forms are checked first, in any case ("TRUE", "false"); otherwise the text must be an
// integer with no surrounding blanks: " 1" throws because trimming changed it, "2" reads as true
// and empty text throws.
bool fDbToBool(const QString& text) {
    if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    bool ok = false;
    const qlonglong value = text.trimmed().toLongLong(&ok);
    if (!ok || text.trimmed() != text)
        throw EConvertError(QStringLiteral("'%1' is not a valid boolean value").arg(text));
    return value != 0;
}

QString fRealToText(double value) {
    QString text = QString::number(value, 'g', 15);
    // Qt writes exponents as e-05; the stored form has a capital E like the engine's own.
    text.replace(QLatin1Char('e'), QLatin1Char('E'));
    return text;
}

double fRealForDb(double value) {
    return QString::number(value, 'g', 15).toDouble();
}

bool fIsDecimal(const QString& text, bool allowNegative) {
    const QString separator = QLocale().decimalPoint();
    qsizetype i = 0;
    if (allowNegative && text.startsWith(QLatin1Char('-')))
        ++i;
    bool digits = false;
    bool separatorSeen = false;
    // The separator is a string and may span several characters, so i jumps past all of it. Only
    // one is accepted, and at least one digit must appear: "-", "." and "" fail, "5." and ".5"
    // pass. A minus that is not allowed fails as a stray character.
    for (; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            digits = true;
        } else if (!separatorSeen && text.mid(i, separator.size()) == separator) {
            separatorSeen = true;
            i += separator.size() - 1;
        } else {
            return false;
        }
    }
    return digits;
}

double fReadDecimal(const QString& text, bool allowNegative) {
    bool ok = fIsDecimal(text, allowNegative);
    double value = 0;
    if (ok) {
        QString plain = text;
        // Swapping the locale's separator for a point lets the C-locale reader take it: in a comma
        // locale "1,5" becomes "1.5". The isfinite test also rejects an infinite result.
        plain.replace(QLocale().decimalPoint(), QStringLiteral("."));
        value = plain.toDouble(&ok); // the C locale's reader: a point, nothing else
        ok = ok && std::isfinite(value);
    }
    if (!ok)
        throw EConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(text));
    return value;
}

double fReadDecimalPoint(const QString& text) {
    QString plain;
    int points = 0;
    bool ok = true;
    // Each blank position becomes 0 and only the first point is kept; a second point, a non-ASCII
    // digit or any other character marks the text bad while the scan goes on. "_.05" becomes
    // "0.05" and reads 0.05.
    for (const QChar c : text) {
        if (c == QLatin1Char('_') || c == QLatin1Char(' '))
            plain += QLatin1Char('0');
        else if (c == QLatin1Char('.') && ++points == 1)
            plain += c;
        else if (c.isDigit() && c.unicode() < 128)
            plain += c;
        else
            ok = false;
    }
    // Empty text, or text whose kept characters are one point, returns 0 before the ok test.
    if (plain == QLatin1String(".") || plain.isEmpty())
        return 0;
    const double value = ok ? plain.toDouble(&ok) : 0;
    if (!ok || !std::isfinite(value))
        throw EConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(text));
    return value;
}

namespace {
// Drops time-zone fields and forces yyyy, outside quoted literals.
QString cleanFormat(const QString& format, bool forceFourDigitYear) {
    QString out;
    bool quoted = false;
    // Quoted literals are copied untouched; each run of 'y' is replaced whole, so "dd/MM/yy"
    // becomes "dd/MM/yyyy", and a run of 't' is dropped.
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format.at(i);
        if (c == QLatin1Char('\'')) {
            quoted = !quoted;
            out += c;
            ++i;
            continue;
        }
        if (quoted || !(c == QLatin1Char('y') || c == QLatin1Char('t'))) {
            out += c;
            ++i;
            continue;
        }
        qsizetype run = 0;
        while (i + run < format.size() && format.at(i + run) == c)
            ++run;
        i += run;
        if (c == QLatin1Char('y'))
            out += forceFourDigitYear ? QStringLiteral("yyyy") : QString(run, c);
        // 't' (zone) is dropped
    }
    // Dropping a zone leaves a blank, as in "HH:mm:ss t" giving "HH:mm:ss ", which simplified()
    // trims away.
    return out.simplified();
}
} // namespace

QString fShortDateFormat() {
    return cleanFormat(QLocale().dateFormat(QLocale::ShortFormat), true);
}
QString fLongTimeFormat() {
    return cleanFormat(QLocale().timeFormat(QLocale::LongFormat), false);
}

QString fDateToDb(const QDate& date) {
    return QLocale().toString(date, fShortDateFormat());
}

QDate fDbToDate(const QString& text) {
    const QDate date = QLocale().toDate(text.trimmed(), fShortDateFormat());
    if (!date.isValid())
        throw EConvertError(QStringLiteral("'%1' is not a valid date").arg(text));
    return date;
}

QString fDateTimeToDb(const QDateTime& dateTime) {
    const QString date = fDateToDb(dateTime.date());
    // Only exactly 00:00:00.000 writes the date alone; fDbToDateTime tries that date-only form
    // first when reading.
    if (dateTime.time() == QTime(0, 0))
        return date;
    return date + QLatin1Char(' ') + QLocale().toString(dateTime.time(), fLongTimeFormat());
}

QDateTime fDbToDateTime(const QString& text) {
    const QString trimmed = text.trimmed();
    const QLocale locale;
    const QDate dateOnly = locale.toDate(trimmed, fShortDateFormat());
    if (dateOnly.isValid())
        return QDateTime(dateOnly, QTime(0, 0));
    // After the long time format fails, the locale's short time format is tried, so a value
    // written without seconds still reads.
    QDateTime dt = locale.toDateTime(trimmed, fShortDateFormat() + QLatin1Char(' ') + fLongTimeFormat());
    if (!dt.isValid()) {
        // A time written without seconds is still a time.
        QString shortTime = cleanFormat(locale.timeFormat(QLocale::ShortFormat), false);
        dt = locale.toDateTime(trimmed, fShortDateFormat() + QLatin1Char(' ') + shortTime);
    }
    if (!dt.isValid())
        throw EConvertError(QStringLiteral("'%1' is not a valid date and time").arg(text));
    return dt;
}

TColor fRGB(int red, int green, int blue) {
    // Each channel is masked to 8 bits before shifting, so out-of-range parts wrap instead of
    // spilling into the next: fRGB(255, 128, 1) is 255 + 128*256 + 65536 = 98559, and fRGB(256, 0,
    // 0) is 0.
    return TColor(red & 0xFF) | (TColor(green & 0xFF) << 8) | (TColor(blue & 0xFF) << 16);
}
int fRed(TColor color) {
    return int(color & 0xFF);
}
int fGreen(TColor color) {
    return int((color >> 8) & 0xFF);
}
int fBlue(TColor color) {
    return int((color >> 16) & 0xFF);
}
// Alpha is not carried: the QColor made here is opaque, and fFromQColor ignores alpha.
QColor fToQColor(TColor color) {
    return QColor(fRed(color), fGreen(color), fBlue(color));
}
TColor fFromQColor(const QColor& color) {
    return fRGB(color.red(), color.green(), color.blue());
}
