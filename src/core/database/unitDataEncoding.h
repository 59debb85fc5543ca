#pragma once
// How values are stored in the company database and read back. Every reader and writer uses these,
// so one window's rows read the same in every other window and on paper.

#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QString>

// Booleans are the texts "-1" and "0".
QString fBoolToDb(bool value);
// "0" is false, any other integer text true; "True"/"False" are accepted too. Anything else: EConvertError.
bool fDbToBool(const QString& text);

// Reals are stored as the double their 15-significant-digit text reads back as.
double fRealForDb(double value);
// The 15-digit text with a point, whatever the locale (0.0123, 21.55, 1E-05).
QString fRealToText(double value);

// A number as the user types it: digits with at most one decimal separator of the user's locale, and
// a leading minus sign only where allowNegative says a negative is meaningful. Nothing else reads as
// a number: no blanks, digit grouping, exponents, "nan" or "inf". EConvertError otherwise, also for
// empty text and a lone separator.
double fReadDecimal(const QString& text, bool allowNegative = false);
bool fIsDecimal(const QString& text, bool allowNegative = false);
// A number written with a literal point whatever the locale, as a masked field such as "0.0500"
// holds it; a position left blank ("_" or a space) counts as 0. EConvertError for anything else.
double fReadDecimalPoint(const QString& text);

// Formats of the user's locale, forced to a four-digit year and without a time-zone suffix.
QString fShortDateFormat();
QString fLongTimeFormat();
QString fDateToDb(const QDate& date);
QDate fDbToDate(const QString& text); // EConvertError when the text is no date
// Midnight is written as the date alone.
QString fDateTimeToDb(const QDateTime& dateTime);
QDateTime fDbToDateTime(const QString& text); // EConvertError when the text is no date-time

// A colour value is red + green * 256 + blue * 65536.
using TColor = quint32;
TColor fRGB(int red, int green, int blue);
int fRed(TColor color);
int fGreen(TColor color);
int fBlue(TColor color);
QColor fToQColor(TColor color);
TColor fFromQColor(const QColor& color);
