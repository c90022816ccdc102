// StatCalendar: the statistics and calendar routines shared by the calculation
// libraries (product moments, L-moments, sorting, the GEV fit by L-moments, the
// logarithm of the gamma function, day numbers and time-step indexes, table
// interpolation).
//
// Arrays are passed as pointer and count, 0-based in C++ (position i of the
// descriptions below is element i-1). Routines read and write no file and
// keep nothing from one call to the next; they are re-entrant.
//
// Status codes, written into the caller's status argument:
//   171  no values (count below 1)
//   172  too few values for some results (those results are -999)
//   173  an argument outside its range: step length not positive (DateToStep),
//        moment count outside 1..32 (LMomentRatios), a value not above 0
//        (LogMomentStats); the outputs are left untouched
//   174  plotting-position parameters out of range (A <= -1 or B <= A)
//   175  lambda2 is 0 (all values equal); the ratios that divide by it are -999
//   176  date before the start of the series
//   177  lambda2 <= 0, or tau3 not strictly between -1 and 1
//   178  Newton iteration of the GEV shape did not converge in 20 steps
// A routine writes 0 on success unless its comment says it leaves the status
// as it was.
//
// Calendar: day number 1 is 1 January 1900 (31 December 1900 is 365,
// 1 October 1948 is 17,806, 29 February 2000 is 36,584). Gregorian leap years.
// A time step is identified by the date and time of its end; all date and
// time arithmetic is done in whole minutes.
#pragma once

#include <cstdint>

namespace rainmere::statcal {

// Marker of a value the sample is too small to give.
inline constexpr float Missing = -999.0f;

// 1. Product moments of n single values, summed in double precision:
//    record = mean, standard deviation (divisor n), coefficient of variation
//    (-999 when the mean is 0), skew, kurtosis (not reduced by 3), each rounded
//    to single precision. n < 1: 171, record untouched. n = 1: mean only, 172.
//    n = 2: mean, sd, cv, 172. n = 3: all but kurtosis, 172. n >= 4: 0.
//    All values equal: sd 0, cv 0, skew and kurtosis -999 (undefined).
void SampleMomentStats(const float* values, int32_t n, float* record, int32_t& status);

// 2. As 1 on double values, without the coefficient of variation; the results
//    are rounded to single precision and returned as doubles. n < 1: all four
//    -999 and 172.
void SampleMomentStatsD(int32_t n, const double* values, double& mean, double& standardDeviation, double& skew,
                        double& kurtosis, int32_t& status);

// 3. Routine 1 on the base-10 logarithms (taken in single precision). A value
//    not above 0: 173, record untouched.
void LogMomentStats(const float* values, int32_t n, float* record, int32_t& status);

// 4. L-moment record of n single values: lambda1, lambda2, L-CV (-999 when
//    lambda1 is 0 or lambda2 is -999), tau3, tau4, each rounded to single
//    precision. The caller's values are not changed (a sorted copy is used).
//    n < 1: 171, record untouched. n = 1: lambda2, tau3, tau4 -999, 172.
//    n = 2 or 3: tau3, tau4 -999, 172. lambda2 exactly 0 (n >= 2): 175.
void LMomentStats(const float* values, int32_t n, float* record, int32_t& status);

// 5. L-moments of any order from ascending sorted doubles: moments[0] = lambda1,
//    moments[1] = lambda2, moments[2..m-1] = tau3..tau_m. A = B = 0: unbiased
//    probability-weighted moments; otherwise plotting position (i + A)/(n + B),
//    A > -1 and B > A required (else 174, outputs untouched). m outside 1..32:
//    173. Too few values: the results concerned -999 and 172. lambda2 exactly 0
//    with m >= 3: 175 (ratios -999).
void LMomentRatios(const double* sortedValues, int32_t n, double* moments, int32_t m, double a, double b,
                   int32_t& status);

// 6. Sorts n doubles ascending in place (Shell sort, no extra storage). Nothing
//    happens for n < 2. Every n is fully sorted.
void ShellSortD(double* values, int32_t n);

// 7. GEV parameters from L-moments: lMoments = lambda1, lambda2, tau3;
//    parameters = location xi, scale alpha, shape k (Hosking's sign: k > 0 has
//    an upper bound). 0 success; 177 (parameters untouched); 178 (last shape
//    used, parameters written).
void GevFromLMoments(const double* lMoments, double* parameters, int32_t& status);

// 8. ln Gamma(x); 0 for x <= 0 or x > 2e36.
double LogGamma(double x);

// 9. Date and time of the end of a step of a fixed-step series whose step
//    firstStep ends on day firstDay: step 1 of a 15-minute series starting on
//    day d ends at 00:15 of d, step 96 at 00:00 of d + 1. stepMinutes not
//    positive: the first day at 00:00.
void StepToDateTime(int32_t firstStep, int32_t firstDay, int32_t step, int32_t stepMinutes, int32_t& month,
                    int32_t& day, int32_t& year, int32_t& hour, int32_t& minute);

// 10. Calendar date of a day number (day numbers below 1 count back before 1900).
void DayToDate(int32_t dayNumber, int32_t& day, int32_t& month, int32_t& year);

// 11. Index of the first step of a date in a series of stepMinutes steps that
//     starts on 1 October of (firstWaterYear - 1). Before that start: step 1 and
//     176. stepMinutes not positive: 173, step untouched. Otherwise the status is
//     left as it was (only failures are written).
void DateToStep(int32_t month, int32_t day, int32_t year, int32_t stepMinutes, int32_t firstWaterYear, int32_t& step,
                int32_t& status);

// 12. Day number of a date. A month outside 1..12 rolls into the neighbouring
//     years (13 is January of the next year); the day is added as given.
int32_t DateToDay(int32_t day, int32_t month, int32_t year);

// Whether a year is a Gregorian leap year.
bool IsLeapYear(int32_t year);

// 13. Linear interpolation in a table of tableLength ascending x values: for each
//     query, the interval is the first i >= 2 with x(i) > q (a query equal to an
//     entry takes the interval that starts there). The table is never read past
//     tableLength entries. Beyond the table (q < x(1), q >= x(last)):
//       TableEnd::Extend  extends the first or last segment (the default);
//       TableEnd::Clamp   holds y(1) or y(last).
//     A table of one entry gives y(1); tableLength < 1 gives 0. An interval of
//     zero width gives its lower y.
enum class TableEnd { Extend, Clamp };
void TableInterpolate(int32_t tableLength, const float* x, const float* y, int32_t queryCount, const float* queries,
                      float* results, TableEnd beyond = TableEnd::Extend);
// One query.
float TableInterpolate(int32_t tableLength, const float* x, const float* y, float query,
                       TableEnd beyond = TableEnd::Extend);

// Gringorten plotting positions of ascending position i (1..n) of n ranked
// values, in single precision: return period (n + 0.12) / (n - i + 1 - 0.44) and
// exceedance probability (n - i + 1 - 0.44) / (n + 0.12).
float GringortenReturnPeriod(int32_t n, int32_t i);
float GringortenExceedance(int32_t n, int32_t i);

}  // namespace rainmere::statcal
