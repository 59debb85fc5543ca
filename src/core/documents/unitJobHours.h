#pragma once
// Time as well as money: a production rate for each price item (how much of it one painter does in an
// hour, per coat where coats apply), the hours a work sheet and a job take from the same quantities
// that price them, the crew-days for the company's crew, and the hourly rate the labour price works
// out to. Hours are whole hundredths, money whole cents; the job is rounded once, as the paint order
// is.

#include "unitBuildData.h"
#include "unitRecords.h"

#include <QList>
#include <QString>
#include <array>

class TDatabase;

// ---------------------------------------------------------------------------------------------
// Production rates

constexpr int kRateItemCount = 27;
// Hundredths of a unit an hour, indexed by price item 1 to 27 (index 0 is not used).
using TProductionRates = std::array<qint64, kRateItemCount + 1>;
// 0.10 to 10,000.00 units an hour: a rate of 0 would divide by zero.
constexpr qint64 kRateLeast = 10;
constexpr qint64 kRateMost = 1000000;

TProductionRates fDefaultProductionRates();
// "sq ft an hour per coat", "ft an hour", "doors an hour".
QString fRateUnitText(int item);
// Whether coats multiply the item's work (the paint and trim coats).
bool fRateIsPerCoat(int item);
// "175.00", in the locale's format.
QString fRateText(qint64 rate);
// Hundredths as typed, with the locale's decimal separator and at most two decimals, from least to
// most; false for anything else.
bool fReadHundredths(const QString& text, qint64 least, qint64 most, qint64& value);
// A rate as typed, with the locale's decimal separator and at most two decimals; false for a text that
// is no such number or a rate outside its limits.
bool fReadRate(const QString& text, qint64& rate);
// "0.10 to 10,000.00"
QString fRateLimitsText();

// The stored rates; a missing row, or a value outside the limits (a file edited elsewhere), reads as
// its default.
TProductionRates fLoadProductionRates();
// One item's rate, inside the caller's transaction. EConvertError for a rate outside the limits.
void pSaveProductionRate(TDatabase& db, int item, qint64 rate);

// The rates and crew the editor and the printouts work with: loaded with the company settings,
// replaced when they are saved.
extern TProductionRates gProductionRates;

// ---------------------------------------------------------------------------------------------
// Crew

struct TrecCrewSettings {
    int crewSize = 2;  // painters on a job
    int hoursADay = 8; // each
    bool printHoursOnWorkOrder = false;
    bool operator==(const TrecCrewSettings&) const = default;
};
constexpr int kCrewSizeMost = 50;
constexpr int kHoursADayMost = 24;
extern TrecCrewSettings gCrewSettings;

TrecCrewSettings fLoadCrewSettings();
// EConvertError for a crew or a day outside its limits, before anything is written.
void pCheckCrewSettings(const TrecCrewSettings& crew);
// The row in its own transaction, then the cache.
void pSaveCrewSettings(const TrecCrewSettings& crew);
// Reads the rates and the crew into the cache.
void pLoadJobHoursSettings();

// The tables of rates and crew with their defaults, added to an older file as to a new one.
std::vector<TrecBuildStatement> fJobHoursStatements();

// ---------------------------------------------------------------------------------------------
// Hours

// What each item of a sheet takes, in the quantities its price takes (coats times square or running
// feet, or a count), times the sheet's multiplier. Exterior sheets leave closets and wallpaper out, as
// their price does. EConvertError for a value that is no integer or out of range.
using TItemWork = std::array<qint64, kRateItemCount + 1>;
TItemWork fWorkSheetItemWork(const TrecWorkSheet& sheet);

// Hours in hundredths for the work, summed exactly and rounded up once.
qint64 fHoursOfWork(const TItemWork& work, const TProductionRates& rates);
qint64 fWorkSheetHours(const TrecWorkSheet& sheet, const TProductionRates& rates);
// The job's hours: the work of every sheet summed, then rounded once.
qint64 fJobHours(const QList<TrecWorkSheet>& sheets, const TProductionRates& rates);

// Crew-days in hundredths, rounded up: hours over crew size times hours a day.
qint64 fCrewDays(qint64 hours, const TrecCrewSettings& crew);
// Whole working days a crew spends on the job (at least 1 when there is any work).
int fCrewWorkingDays(qint64 hours, const TrecCrewSettings& crew);
// The labour price per hour in cents, rounded half up; -1 without hours.
qint64 fHourlyRate(qint64 laborCents, qint64 hours);

// "12.35" for hundredths.
QString fHundredthsText(qint64 hundredths);

struct TrecHoursFigures {
    qint64 hours = 0;      // hundredths
    qint64 crewDays = 0;   // hundredths
    qint64 laborCents = 0; // the labour price of the same work
    qint64 hourlyRate = -1;
};
TrecHoursFigures fHoursFigures(qint64 hours, double labor, const TrecCrewSettings& crew);
// The figures of one sheet and of the job, with the labour price the totals pass gives the same sheets
// (after the customer's discount and the multiplier).
TrecHoursFigures fWorkSheetHoursFigures(const TrecWorkSheet& sheet, int discountPercent,
                                        const TPriceTable& laborPrices, const TPriceTable& materialPrices,
                                        const TProductionRates& rates, const TrecCrewSettings& crew);
TrecHoursFigures fJobHoursFigures(const QList<TrecWorkSheet>& sheets, int discountPercent,
                                  const TPriceTable& laborPrices, const TPriceTable& materialPrices,
                                  const TProductionRates& rates, const TrecCrewSettings& crew);
// What the work sheet page shows: "Hours: 12.35", "Crew-days: 0.78", "Crew of 2, 8-hour days",
// "Labor per hour: $45.10" (or "Labor per hour: none" without hours).
QStringList fHoursLines(const TrecHoursFigures& figures, const TrecCrewSettings& crew);
// One line for the editor's totals: "Job: 37.50 hours, 2.35 crew-days, $48.00 an hour"; without hours
// the rate is left out.
QString fJobHoursLine(const TrecHoursFigures& figures);
