/*
 * Estimates labour hours and crew-days from work sheets, and keeps the production rates and crew
 * settings those estimates use. A work sheet is turned into a quantity for each rate item (square
 * feet, linear feet or pieces, scaled by coats and the multiplier). The quantities are divided by
 * the item rates, summed as one exact fraction and rounded up to hundredths of an hour.
 * pLoadJobHoursSettings loads rates and crew settings into gProductionRates and gCrewSettings,
 * with out-of-range stored values replaced by defaults, and fJobHoursStatements creates and seeds
 * their tables. The figure helpers combine hours with priced labour into crew-days and an hourly
 * rate for display.
 */
#include "unitJobHours.h"

#include "unitDataEncoding.h"
#include "unitErrors.h"
#include "unitPainterData.h"
#include "unitSQLite.h"
#include "unitTaxAndTotals.h"

#include <QLocale>
#include <cmath>
#include <numeric>

// Starts at the defaults, so hours can be worked out before pLoadJobHoursSettings reads the file.
TProductionRates gProductionRates = fDefaultProductionRates();
TrecCrewSettings gCrewSettings;

namespace {
// One entry for each rate item: the unit text shown beside the rate, and its default rate.
struct TrecRateInfo {
    const char* unit;
    qint64 defaultRate; // hundredths of a unit an hour
};

// What one painter does in an hour, from the usual estimating tables: rollers on open walls, brushes on
// trim, counted pieces an hour.
const TrecRateInfo kRates[kRateItemCount + 1] = {
    {"", 0},
    {"sq ft an hour per coat", 17500}, // 1 interior painting
    {"sq ft an hour per coat", 15000}, // 2 exterior painting
    {"ft an hour per coat", 6000},     // 3 interior trim
    {"ft an hour per coat", 5000},     // 4 exterior trim
    {"sq ft an hour", 20000},          // 5 interior prime
    {"sq ft an hour", 17500},          // 6 exterior prime
    {"sq ft an hour", 40000},          // 7 interior spot prime
    {"sq ft an hour", 35000},          // 8 exterior spot prime
    {"sq ft an hour", 30000},          // 9 interior wash
    {"sq ft an hour", 25000},          // 10 exterior wash
    {"sq ft an hour", 25000},          // 11 interior sand
    {"sq ft an hour", 20000},          // 12 exterior sand
    {"sq ft an hour", 30000},          // 13 interior caulk
    {"sq ft an hour", 25000},          // 14 exterior caulk
    {"sq ft an hour", 40000},          // 15 interior mask
    {"sq ft an hour", 30000},          // 16 exterior mask
    {"doors an hour", 150},            // 17 interior doors
    {"doors an hour", 125},            // 18 exterior doors
    {"door frames an hour", 300},      // 19 interior door frames
    {"door frames an hour", 250},      // 20 exterior door frames
    {"window frames an hour", 300},    // 21 interior window frames
    {"window frames an hour", 200},    // 22 exterior window frames
    {"closets an hour", 75},           // 23 closets
    {"sq ft an hour", 4000},           // 24 hang wallpaper
    {"sq ft an hour", 6000},           // 25 remove wallpaper
    {"ft an hour", 5000},              // 26 hang border
    {"ft an hour", 8000},              // 27 remove border
};

// Rates, hours and crew-days are all whole hundredths.
constexpr qint64 kHundredths = 100;

// Sums of fractions over several rates need more than 64 bits on the way.
__extension__ typedef __int128 TWide;

// Euclid's algorithm on magnitudes; only a is made non-negative. gcdOf(0, d) returns d, so a zero
// numerator reduces the fraction to 0/1.
TWide gcdOf(TWide a, TWide b) {
    if (a < 0)
        a = -a;
    while (b != 0) {
        const TWide rest = a % b;
        a = b;
        b = rest;
    }
    return a;
}

bool rateInLimits(qint64 rate) {
    return rate >= kRateLeast && rate <= kRateMost;
}

// Every overflow in the hours arithmetic ends in this one EConvertError, so extreme work sheet
// values give a message instead of a wrapped figure.
[[noreturn]] void tooLarge() {
    throw EConvertError(QStringLiteral("The hours are too large to work out: a work sheet holds dimensions, "
                                       "coats or a multiplier beyond any job."));
}

// A checked multiply, used when building item quantities so that they never wrap.
qint64 times(qint64 a, qint64 b) {
    qint64 product = 0;
    if (__builtin_mul_overflow(a, b, &product))
        tooLarge();
    return product;
}

// A checked add, used when summing quantities within a sheet and across sheets.
qint64 plus(qint64 a, qint64 b) {
    qint64 sum = 0;
    if (__builtin_add_overflow(a, b, &sum))
        tooLarge();
    return sum;
}
} // namespace

// ---------------------------------------------------------------------------------------------
// Production rates

TProductionRates fDefaultProductionRates() {
    // Index 0 is unused and stays 0; the items run from 1 to kRateItemCount, the same as in
    // kRates.
    TProductionRates rates{};
    for (int item = 1; item <= kRateItemCount; ++item)
        rates[std::size_t(item)] = kRates[item].defaultRate;
    return rates;
}

QString fRateUnitText(int item) {
    return item >= 1 && item <= kRateItemCount ? QLatin1String(kRates[item].unit) : QString();
}

// Only items 1 to 4, painting and trim, count once per coat, which matches their "per coat" units.
bool fRateIsPerCoat(int item) {
    return item >= 1 && item <= 4;
}

QString fRateText(qint64 rate) {
    return QLocale().toString(double(rate) / kHundredths, 'f', 2);
}

QString fRateLimitsText() {
    return QStringLiteral("%1 to %2").arg(fRateText(kRateLeast), fRateText(kRateMost));
}

// Reads a plain non-negative decimal with at most two fractional digits, using the locale's
// decimal sign, as hundredths. "12.5" gives 1250, ".75" gives 75 and "3" gives 300. Signs, group
// separators, a third decimal or empty text are refused, and value is left untouched on failure.
bool fReadHundredths(const QString& text, qint64 least, qint64 most, qint64& value) {
    const QString trimmed = text.trimmed();
    const QStringList parts = trimmed.split(QLocale().decimalPoint());
    if (parts.size() > 2 || trimmed.isEmpty())
        return false;
    const QString whole = parts[0];
    const QString fraction = parts.size() == 2 ? parts[1] : QString();
    // Twelve whole digits at most keep the whole part times 100 far inside 64 bits.
    if (fraction.size() > 2 || (whole.isEmpty() && fraction.isEmpty()) || whole.size() > 12)
        return false;
    for (const QString& digits : {whole, fraction})
        for (const QChar c : digits)
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return false;
    // A one-digit fraction is padded on the right, so "5" after the point means 50 hundredths.
    const qint64 read = (whole.isEmpty() ? 0 : whole.toLongLong()) * kHundredths +
                        (fraction.isEmpty() ? 0 : fraction.leftJustified(2, QLatin1Char('0')).toLongLong());
    if (read < least || read > most)
        return false;
    value = read;
    return true;
}

bool fReadRate(const QString& text, qint64& rate) {
    return fReadHundredths(text, kRateLeast, kRateMost, rate);
}

TProductionRates fLoadProductionRates() {
    TProductionRates rates = fDefaultProductionRates();
    TDatabase db = OpenCompanyDatabase();
    {
        TStatement q = Prepare(db, QStringLiteral("SELECT intPrcItemNumID, intRate FROM tblProductionRate;"));
        while (q.step()) {
            const int item = q.integer(0);
            const qint64 rate = q.integer64(1);
            // Rows for unknown items, or with rates outside the limits, are ignored, and that item
            // keeps its default.
            if (item >= 1 && item <= kRateItemCount && rateInLimits(rate))
                rates[std::size_t(item)] = rate;
        }
    }
    Close(db);
    return rates;
}

// Replaces the stored rate or adds the row. No transaction is opened here, so the caller decides
// how several rates are grouped.
void pSaveProductionRate(TDatabase& db, int item, qint64 rate) {
    if (!rateInLimits(rate))
        throw EConvertError(QStringLiteral("%1 is out of range for a production rate (%2 units an hour)")
                                .arg(fRateText(rate), fRateLimitsText()));
    Execute(
        db,
        QStringLiteral("INSERT INTO tblProductionRate (intPrcItemNumID, intRate) VALUES (?, ?) ON CONFLICT "
                       "(intPrcItemNumID) DO UPDATE SET intRate = excluded.intRate;"),
        {item, rate});
}

// ---------------------------------------------------------------------------------------------
// Crew

TrecCrewSettings fLoadCrewSettings() {
    TrecCrewSettings crew;
    TDatabase db = OpenCompanyDatabase();
    {
        TStatement q = Prepare(db, QStringLiteral("SELECT intCrewSize, intHoursADay, strPrintHoursOnWO FROM "
                                                  "tblCrewSettings WHERE intCrewSettingsID = 1;"));
        // Without the settings row the defaults stand.
        if (q.step()) {
            TrecCrewSettings stored{q.integer(0), q.integer(1), fDbToBool(q.text(2))};
            // Out of range (a file edited elsewhere) reads as the defaults, never as a division by 0.
            try {
                pCheckCrewSettings(stored);
                crew = stored;
            } catch (const EConvertError&) {
                // Only the print flag is taken from an out-of-range row; crew size and hours a day
                // stay at the defaults.
                crew.printHoursOnWorkOrder = stored.printHoursOnWorkOrder;
            }
        }
    }
    Close(db);
    return crew;
}

// Both limits are inclusive. fCrewDays and fCrewWorkingDays call this first, so their divisors are
// at least 1.
void pCheckCrewSettings(const TrecCrewSettings& crew) {
    if (crew.crewSize < 1 || crew.crewSize > kCrewSizeMost)
        throw EConvertError(QStringLiteral("%1 is out of range for the crew size (1 to %2)")
                                .arg(crew.crewSize)
                                .arg(kCrewSizeMost));
    if (crew.hoursADay < 1 || crew.hoursADay > kHoursADayMost)
        throw EConvertError(QStringLiteral("%1 is out of range for the hours a day (1 to %2)")
                                .arg(crew.hoursADay)
                                .arg(kHoursADayMost));
}

void pSaveCrewSettings(const TrecCrewSettings& crew) {
    pCheckCrewSettings(crew);
    TDatabase db = OpenCompanyDatabase();
    {
        TTransaction transaction(db);
        Execute(db,
                QStringLiteral("INSERT INTO tblCrewSettings (intCrewSettingsID, intCrewSize, intHoursADay, "
                               "strPrintHoursOnWO) VALUES (1, ?, ?, ?) ON CONFLICT (intCrewSettingsID) DO "
                               "UPDATE SET intCrewSize = excluded.intCrewSize, intHoursADay = "
                               "excluded.intHoursADay, strPrintHoursOnWO = excluded.strPrintHoursOnWO;"),
                {crew.crewSize, crew.hoursADay, crew.printHoursOnWorkOrder});
        transaction.commit();
    }
    Close(db);
    // The global changes only after the write has committed, so a save that throws leaves
    // gCrewSettings as it was.
    gCrewSettings = crew;
}

void pLoadJobHoursSettings() {
    // Replaces both globals from the company database.
    gProductionRates = fLoadProductionRates();
    gCrewSettings = fLoadCrewSettings();
}

std::vector<TrecBuildStatement> fJobHoursStatements() {
    // Also run on older files, which may hold the tables already: only what is missing is added.
    std::vector<TrecBuildStatement> statements;
    auto add = [&statements](const char* sql, std::vector<TDbValue> values = {}) {
        statements.push_back({QLatin1String(sql), std::move(values)});
    };
    add("CREATE TABLE IF NOT EXISTS tblProductionRate (intPrcItemNumID INTEGER PRIMARY KEY, intRate "
        "INTEGER);");
    // Seeds the default rate of each item; ON CONFLICT DO NOTHING keeps any rate already stored.
    const TProductionRates defaults = fDefaultProductionRates();
    for (int item = 1; item <= kRateItemCount; ++item)
        add("INSERT INTO tblProductionRate (intPrcItemNumID, intRate) VALUES (?, ?) ON CONFLICT DO NOTHING;",
            {item, defaults[std::size_t(item)]});
    add("CREATE TABLE IF NOT EXISTS tblCrewSettings (intCrewSettingsID INTEGER PRIMARY KEY, intCrewSize "
        "INTEGER, intHoursADay INTEGER, strPrintHoursOnWO TEXT);");
    // Default crew settings seed row 1, the only row fLoadCrewSettings reads.
    const TrecCrewSettings crew;
    add("INSERT INTO tblCrewSettings (intCrewSettingsID, intCrewSize, intHoursADay, strPrintHoursOnWO) "
        "VALUES (1, ?, ?, ?) ON CONFLICT DO NOTHING;",
        {crew.crewSize, crew.hoursADay, crew.printHoursOnWorkOrder});
    return statements;
}

// ---------------------------------------------------------------------------------------------
// Hours

TItemWork fWorkSheetItemWork(const TrecWorkSheet& sheet) {
    // Ranges are checked first, so the quantities start from bounded values; any overflow that
    // remains still ends in tooLarge.
    pCheckWorkSheetRanges(sheet);
    TItemWork work{};
    // A wsIntExt of 0 means interior. Each exterior item is the interior item number plus one, as
    // kRates pairs them.
    const bool interior = sheet.fInteger(wsIntExt) == 0;
    // The surfaces the price takes, from the one routine that works them out.
    const TrecAreaFigures area = fAreaFigures(sheet.fInteger(wsAreaWorkOn), sheet.fInteger(wsAreaLength),
                                              sheet.fInteger(wsAreaWidth), sheet.fInteger(wsAreaHeight));
    const qint64 multiplier = sheet.fInteger(wsAreaMultiplier);
    auto item = [interior](int interiorItem) {
        return std::size_t(interior ? interiorItem : interiorItem + 1);
    };
    // Every quantity is scaled by the area multiplier before it is added to its item.
    auto add = [&work, multiplier](std::size_t itemNumber, qint64 quantity) {
        work[itemNumber] = plus(work[itemNumber], times(quantity, multiplier));
    };
    // Painting and trim count area times coats, to match the per-coat rates of items 1 to 4.
    add(item(1), times(sheet.fInteger(wsPaintsCoats), area.sqft));
    add(item(3), times(sheet.fInteger(wsTrimCoats), area.lnft));
    const int prime = sheet.fInteger(wsPrime);
    // A prime of 2 adds the full prime item, 1 the spot prime item, and any other value adds
    // nothing.
    if (prime == 2)
        add(item(5), area.sqft);
    else if (prime == 1)
        add(item(7), area.sqft);
    if (sheet.fFlag(wsWash))
        add(item(9), area.sqft);
    if (sheet.fFlag(wsSand))
        add(item(11), area.sqft);
    if (sheet.fFlag(wsCaulk))
        add(item(13), area.sqft);
    if (sheet.fFlag(wsMask))
        add(item(15), area.sqft);
    add(item(17), sheet.fInteger(wsNumOfDoors));
    add(item(19), sheet.fInteger(wsNumOfDoorFrmTrm));
    add(item(21), sheet.fInteger(wsNumOfWindowFrmTrm));
    // Closets, wallpaper and border exist only as interior items 23 to 27, so an exterior sheet
    // adds nothing for them.
    if (interior) {
        add(23, sheet.fInteger(wsNumOfClosets));
        if (sheet.fFlag(wsHngWallpaper))
            add(24, area.sqft);
        if (sheet.fFlag(wsRmvWallpaper))
            add(25, area.sqft);
        if (sheet.fFlag(wsHngBoarder))
            add(26, area.lnft);
        if (sheet.fFlag(wsRmvBorder))
            add(27, area.lnft);
    }
    return work;
}

qint64 fHoursOfWork(const TItemWork& work, const TProductionRates& rates) {
    // Hundredths of hours = sum of work × 100 × 100 / rate (the rate in hundredths). Summed as one
    // fraction, so that the job is rounded once and a total that comes out even stays even.
    TWide numerator = 0;
    TWide denominator = 1;
    for (int i = 1; i <= kRateItemCount; ++i) {
        const qint64 amount = work[std::size_t(i)];
        if (amount == 0)
            continue;
        const qint64 rate = rates[std::size_t(i)];
        if (!rateInLimits(rate))
            throw EConvertError(QStringLiteral("%1 is out of range for a production rate (%2 units an hour)")
                                    .arg(fRateText(rate), fRateLimitsText()));
        // The term is amount × 10000 over the rate. For example, 100 sq ft at 17500 (175.00 an
        // hour) gives 1000000/17500 ≈ 57.14 hundredths, about 0.57 h.
        const TWide term = TWide(amount) * kHundredths * kHundredths;
        // Adds term/rate to numerator/denominator over their least common multiple, which is
        // denominator × (rate / gcd).
        const TWide common = gcdOf(denominator, TWide(rate));
        const TWide factor = rate / common;
        TWide scaled = 0;
        TWide added = 0;
        TWide product = 0;
        if (__builtin_mul_overflow(numerator, factor, &scaled) ||
            __builtin_mul_overflow(term, denominator / common, &product) ||
            __builtin_add_overflow(scaled, product, &added) ||
            __builtin_mul_overflow(denominator, factor, &denominator))
            tooLarge();
        numerator = added;
        // Reducing after each item keeps the fraction as small as possible before the next
        // multiplication.
        const TWide reduced = gcdOf(numerator, denominator);
        numerator /= reduced;
        denominator /= reduced;
    }
    // Rounds up to the next hundredth: 57.14 becomes 58, and an exact 57 stays 57.
    const TWide hours = numerator / denominator + (numerator % denominator != 0 ? 1 : 0);
    if (hours > std::numeric_limits<qint64>::max())
        tooLarge();
    return qint64(hours);
}

qint64 fWorkSheetHours(const TrecWorkSheet& sheet, const TProductionRates& rates) {
    return fHoursOfWork(fWorkSheetItemWork(sheet), rates);
}

// Sums the quantities of all sheets before dividing, so the job is rounded once. The result can be
// less than the sum of each sheet's fWorkSheetHours.
qint64 fJobHours(const QList<TrecWorkSheet>& sheets, const TProductionRates& rates) {
    TItemWork total{};
    for (const TrecWorkSheet& sheet : sheets) {
        const TItemWork work = fWorkSheetItemWork(sheet);
        for (std::size_t i = 1; i < total.size(); ++i)
            total[i] = plus(total[i], work[i]);
    }
    return fHoursOfWork(total, rates);
}

qint64 fCrewDays(qint64 hours, const TrecCrewSettings& crew) {
    pCheckCrewSettings(crew);
    // Both in hundredths: days × 100 = hours × 100 / (crew × hours a day).
    const qint64 perDay = qint64(crew.crewSize) * crew.hoursADay;
    // Rounds up. 1000 hundredths (10 h) with a crew of 2 on 8-hour days gives 1000/16 = 62
    // remainder 8, so 63 hundredths, 0.63 crew-days.
    return hours / perDay + (hours % perDay != 0 ? 1 : 0);
}

int fCrewWorkingDays(qint64 hours, const TrecCrewSettings& crew) {
    pCheckCrewSettings(crew);
    // Whole days, rounded up: the same 10 h over 1600 gives 0 remainder 1000, so 1 day.
    const qint64 perDay = qint64(crew.crewSize) * crew.hoursADay * kHundredths;
    return int(hours / perDay + (hours % perDay != 0 ? 1 : 0));
}

qint64 fHourlyRate(qint64 laborCents, qint64 hours) {
    // No hours gives -1, which rateText shows as none.
    if (hours <= 0)
        return -1;
    // cents an hour = cents × 100 / hundredths of hours, half up (half away from zero for a credit).
    const TWide scaled = TWide(laborCents) * kHundredths * 2;
    const TWide twice = scaled / hours;
    // Doubling and then halving rounds half away from zero. 1001 cents over 200 hundredths (2 h):
    // 200200/200 = 1001, and (1001+1)/2 = 501 cents an hour.
    const TWide rate = twice >= 0 ? (twice + 1) / 2 : (twice - 1) / 2;
    return qint64(rate);
}

QString fHundredthsText(qint64 hundredths) {
    return QLocale().toString(double(hundredths) / kHundredths, 'f', 2);
}

TrecHoursFigures fHoursFigures(qint64 hours, double labor, const TrecCrewSettings& crew) {
    TrecHoursFigures figures;
    figures.hours = hours;
    figures.crewDays = fCrewDays(hours, crew);
    // Labour in dollars is rounded to cents first, and the hourly rate is worked out from those
    // cents.
    figures.laborCents = fCents(labor);
    figures.hourlyRate = fHourlyRate(figures.laborCents, hours);
    return figures;
}

TrecHoursFigures fWorkSheetHoursFigures(const TrecWorkSheet& sheet, int discountPercent,
                                        const TPriceTable& laborPrices, const TPriceTable& materialPrices,
                                        const TProductionRates& rates, const TrecCrewSettings& crew) {
    // Takes the priced sheet's net labour, after the discount percent.
    const double labor = fPriceWorkSheet(sheet, discountPercent, laborPrices, materialPrices).netLabor;
    return fHoursFigures(fWorkSheetHours(sheet, rates), labor, crew);
}

TrecHoursFigures fJobHoursFigures(const QList<TrecWorkSheet>& sheets, int discountPercent,
                                  const TPriceTable& laborPrices, const TPriceTable& materialPrices,
                                  const TProductionRates& rates, const TrecCrewSettings& crew) {
    // Labour is summed over all sheets in dollars and rounded once in fHoursFigures, while the
    // hours come from the combined quantities in fJobHours.
    double labor = 0;
    for (const TrecWorkSheet& sheet : sheets)
        labor += fPriceWorkSheet(sheet, discountPercent, laborPrices, materialPrices).netLabor;
    return fHoursFigures(fJobHours(sheets, rates), labor, crew);
}

namespace {
QString rateText(const TrecHoursFigures& figures) {
    // Shows cents as currency through Curr, or "none" when there were no hours.
    return figures.hourlyRate < 0 ? QStringLiteral("none") : Curr(double(figures.hourlyRate) / kHundredths);
}
} // namespace

// Crew-days are printed as hundredths with two decimals, next to the crew settings they came from.
QStringList fHoursLines(const TrecHoursFigures& figures, const TrecCrewSettings& crew) {
    return {QStringLiteral("Hours: %1").arg(fHundredthsText(figures.hours)),
            QStringLiteral("Crew-days: %1").arg(fHundredthsText(figures.crewDays)),
            QStringLiteral("Crew of %1, %2-hour days").arg(crew.crewSize).arg(crew.hoursADay),
            QStringLiteral("Labor per hour: %1").arg(rateText(figures))};
}

QString fJobHoursLine(const TrecHoursFigures& figures) {
    const QString line = QStringLiteral("Job: %1 hours, %2 crew-days")
                             .arg(fHundredthsText(figures.hours), fHundredthsText(figures.crewDays));
    // The hourly rate is left out when there are no hours.
    return figures.hourlyRate < 0 ? line : line + QStringLiteral(", %1 an hour").arg(rateText(figures));
}
