// Synthetic rainfall and evaporation series of the reference data.
//
// Rainfall is simulated with the Neyman-Scott rectangular pulses model
// (Rodriguez-Iturbe, Cox and Isham 1987; Cowpertwait 1991): storm origins arrive as a
// Poisson process, each storm brings a Poisson number of rain cells displaced
// exponentially from its origin, and each cell is a rectangular pulse of exponential
// duration and exponential intensity. Parameters change by calendar month (the month
// of the storm origin). The continuous process is integrated exactly over the steps of
// the series.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace rainmere::refdata {

struct NsrpMonth {
    double stormsPerDay = 0;        // lambda, storm origins per day
    double cellsPerStorm = 0;       // nu, mean number of cells of a storm (Poisson)
    double displacementHours = 0;   // 1/beta, mean lag of a cell start after the storm origin
    double cellHours = 0;           // 1/eta, mean cell duration
    double intensityInPerHour = 0;  // mu_X, mean cell intensity
};

using NsrpParameters = std::array<NsrpMonth, 12>;  // January .. December

// Mean precipitation of a month per hour by the model's first moment,
// lambda * nu * mu_X / eta.
double NsrpMeanInchesPerHour(const NsrpMonth& m);

// Expected precipitation of a whole calendar year (365.25 days, months weighted by
// their lengths).
double NsrpMeanAnnualInches(const NsrpParameters& p);

// Depth of every step from day `startSerial` 00:00 to day `endSerial` 00:00 (inches).
std::vector<double> SimulateNsrp(const NsrpParameters& p, long startSerial, long endSerial, int stepMinutes,
                                 std::uint64_t seed);

// Rounds every value to a multiple of `resolution`, carrying the rounding remainder to
// the next step so that the totals are kept (a gauge that reports only whole tips).
void QuantizeWithCarry(std::vector<double>& values, double resolution);

// Daily potential (pan) evaporation from a seasonal cosine:
//   E(day) = mean + amplitude * cos(2 pi (dayOfYear - peakDay) / 365.25), at least 0,
// one value per day from startSerial to endSerial inclusive, rounded to 0.001 inch.
struct EvaporationCurve {
    double meanInPerDay = 0;
    double amplitudeInPerDay = 0;
    double peakDayOfYear = 196;
};
std::vector<double> EvaporationSeries(const EvaporationCurve& c, long startSerial, long endSerial);

// One record of a compressed series: its end (date-time), its length in minutes and
// the precipitation over the whole record.
struct CompressedRecord {
    double endDate = 0;
    std::int32_t minutes = 0;
    double precip = 0;
};

// Merges runs of equal step values (dry spells, steady rain) into single records.
// Records never cross midnight, so a record is at most one day long and every
// water year starts with a new record.
std::vector<CompressedRecord> Compress(const std::vector<double>& values, long startSerial, int stepMinutes);

// Design storm depths of a series, both from the water-year maxima of the running
// 24-hour total (every window of 24 hours that starts on a step, counted in the water
// year in which the window starts), fitted with the Gumbel (EV1) distribution by the
// method of moments:
//   alpha = s * sqrt(6) / pi,  u = mean - 0.5772157 * alpha,
//   x(T)  = u - alpha * ln(-ln(1 - 1/T)).
// The 25-year value uses T = 25. The 6-month value is the partial-duration recurrence
// of half a year, turned into its annual-maximum recurrence by Langbein's relation
//   T = 1 / (1 - exp(-1 / 0.5)) = 1.1565 years.
struct DesignDepths {
    double p25yr24hr = 0;
    double p6mo24hr = 0;
    int years = 0;
};
std::vector<double> WaterYearMaxima24h(const std::vector<double>& values, long startSerial, int stepMinutes);
double GumbelQuantile(const std::vector<double>& maxima, double returnYears);
DesignDepths ComputeDesignDepths(const std::vector<double>& values, long startSerial, int stepMinutes);

}  // namespace rainmere::refdata
