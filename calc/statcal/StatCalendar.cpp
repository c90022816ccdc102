#include "StatCalendar.h"

#include <cmath>
#include <vector>

namespace rainmere::statcal {

namespace {

// Moments from sums about the mean: the same quantities as the raw power sums
// give, without their cancellation on samples whose spread is small beside their
// mean (water-surface elevations of a few tenths of a foot around 400 ft).
struct CentralMoments {
    double mean = 0.0;
    double m2 = 0.0;
    double m3 = 0.0;
    double m4 = 0.0;
};

template <typename T>
CentralMoments Central(const T* values, int32_t n)
{
    CentralMoments c;
    double s1 = 0.0;
    for (int32_t i = 0; i < n; ++i)
        s1 += static_cast<double>(values[i]);
    c.mean = s1 / n;
    for (int32_t i = 0; i < n; ++i) {
        const double d = static_cast<double>(values[i]) - c.mean;
        const double d2 = d * d;
        c.m2 += d2;
        c.m3 += d2 * d;
        c.m4 += d2 * d2;
    }
    c.m2 /= n;
    c.m3 /= n;
    c.m4 /= n;
    return c;
}

double RoundSingle(double v)
{
    return static_cast<double>(static_cast<float>(v));
}

// mean, sd, cv, skew, kurtosis with -999 where n is too small; returns status.
int32_t MomentRecord(const CentralMoments& c, int32_t n, double out[5])
{
    const double missing = Missing;
    out[0] = c.mean;
    out[1] = out[2] = out[3] = out[4] = missing;
    if (n >= 2) {
        const double sd = std::sqrt(c.m2);
        out[1] = sd;
        out[2] = c.mean == 0.0 ? missing : sd / c.mean;
        if (n >= 3 && c.m2 > 0.0)
            out[3] = c.m3 / (sd * c.m2);
        if (n >= 4 && c.m2 > 0.0)
            out[4] = c.m4 / (c.m2 * c.m2);
    }
    return n >= 4 ? 0 : 172;
}

int64_t FloorDiv(int64_t a, int64_t b)
{
    int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

// Days from 1 March of year 0 (proleptic Gregorian) to a date; month 1..12.
int64_t DaysFromCivil(int64_t year, int64_t month, int64_t day)
{
    year -= month <= 2 ? 1 : 0;
    const int64_t era = FloorDiv(year, 400);
    const int64_t yearOfEra = year - era * 400;
    const int64_t monthFromMarch = (month + 9) % 12;
    const int64_t dayOfYear = (153 * monthFromMarch + 2) / 5 + day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra;
}

void CivilFromDays(int64_t days, int64_t& year, int64_t& month, int64_t& day)
{
    const int64_t era = FloorDiv(days, 146097);
    const int64_t dayOfEra = days - era * 146097;
    const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;
    day = dayOfYear - (153 * monthFromMarch + 2) / 5 + 1;
    month = monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9;
    year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
}

const int64_t Day1900 = DaysFromCivil(1900, 1, 1);

// Day number (1 on 1 January 1900); months outside 1..12 roll into the
// neighbouring years, the day is added as given.
int64_t DayNumber64(int64_t day, int64_t month, int64_t year)
{
    const int64_t yearShift = FloorDiv(month - 1, 12);
    return DaysFromCivil(year + yearShift, month - 12 * yearShift, 1) + day - Day1900;
}

}  // namespace

// ---- Moments ------------------------------------------------------------------

void SampleMomentStats(const float* values, int32_t n, float* record, int32_t& status)
{
    if (n < 1 || values == nullptr) {
        status = 171;
        return;
    }
    double out[5];
    status = MomentRecord(Central(values, n), n, out);
    for (int k = 0; k < 5; ++k)
        record[k] = static_cast<float>(out[k]);
}

void SampleMomentStatsD(int32_t n, const double* values, double& mean, double& standardDeviation, double& skew,
                        double& kurtosis, int32_t& status)
{
    if (n < 1 || values == nullptr) {
        mean = standardDeviation = skew = kurtosis = Missing;
        status = 172;
        return;
    }
    double out[5];
    status = MomentRecord(Central(values, n), n, out);
    mean = RoundSingle(out[0]);
    standardDeviation = RoundSingle(out[1]);
    skew = RoundSingle(out[3]);
    kurtosis = RoundSingle(out[4]);
}

void LogMomentStats(const float* values, int32_t n, float* record, int32_t& status)
{
    if (n < 1 || values == nullptr) {
        status = 171;
        return;
    }
    for (int32_t i = 0; i < n; ++i) {
        if (!(values[i] > 0.0f)) {
            status = 173;
            return;
        }
    }
    std::vector<float> logs(static_cast<std::size_t>(n));
    for (int32_t i = 0; i < n; ++i)
        logs[i] = std::log10(values[i]);
    SampleMomentStats(logs.data(), n, record, status);
}

// ---- L-moments ----------------------------------------------------------------

void LMomentStats(const float* values, int32_t n, float* record, int32_t& status)
{
    if (n < 1 || values == nullptr) {
        status = 171;
        return;
    }
    std::vector<double> x(values, values + n);
    ShellSortD(x.data(), n);

    // Unbiased probability-weighted moments b0..b3 (b_r needs n > r).
    double b[4] = {0.0, 0.0, 0.0, 0.0};
    const double dn = n;
    for (int32_t i = 0; i < n; ++i) {
        const double pos = i;  // (position - 1)
        b[0] += x[i];
        b[1] += pos * x[i];
        b[2] += pos * (pos - 1.0) * x[i];
        b[3] += pos * (pos - 1.0) * (pos - 2.0) * x[i];
    }
    b[0] /= dn;
    b[1] = n > 1 ? b[1] / (dn * (dn - 1.0)) : 0.0;
    b[2] = n > 2 ? b[2] / (dn * (dn - 1.0) * (dn - 2.0)) : 0.0;
    b[3] = n > 3 ? b[3] / (dn * (dn - 1.0) * (dn - 2.0) * (dn - 3.0)) : 0.0;

    const double l1 = b[0];
    double l2 = 2.0 * b[1] - b[0];
    double l3 = 6.0 * b[2] - 6.0 * b[1] + b[0];
    double l4 = 20.0 * b[3] - 30.0 * b[2] + 12.0 * b[1] - b[0];
    // Equal values have no spread; the sums above need not cancel exactly.
    const bool allEqual = n >= 2 && x[0] == x[n - 1];
    if (allEqual)
        l2 = l3 = l4 = 0.0;

    const double missing = Missing;
    double t3 = missing;
    double t4 = missing;
    if (n < 2) {
        l2 = missing;
        status = 172;
    } else if (n < 4) {
        status = 172;
    } else {
        status = 0;
        if (l2 != 0.0) {
            t3 = l3 / l2;
            t4 = l4 / l2;
        }
    }
    if (n >= 2 && l2 == 0.0)
        status = 175;

    const double lcv = (l1 == 0.0 || l2 == missing) ? missing : l2 / l1;
    record[0] = static_cast<float>(l1);
    record[1] = static_cast<float>(l2);
    record[2] = static_cast<float>(lcv);
    record[3] = static_cast<float>(t3);
    record[4] = static_cast<float>(t4);
}

void LMomentRatios(const double* sortedValues, int32_t n, double* moments, int32_t m, double a, double b,
                   int32_t& status)
{
    constexpr int32_t maxMoments = 32;
    if (m < 1 || m > maxMoments) {
        status = 173;
        return;
    }
    const bool unbiased = (a == 0.0 && b == 0.0);
    if (!unbiased && (a <= -1.0 || b <= a)) {
        status = 174;
        return;
    }
    double pwm[maxMoments] = {};
    if (n >= 1 && sortedValues != nullptr) {
        const double dn = n;
        for (int32_t i = 1; i <= n; ++i) {
            const double xi = sortedValues[i - 1];
            if (unbiased) {
                double weight = 1.0;
                pwm[0] += xi;
                for (int32_t r = 1; r < m && r < n; ++r) {
                    weight *= static_cast<double>(i - r) / static_cast<double>(n - r);
                    pwm[r] += weight * xi;
                }
            } else {
                const double p = (i + a) / (dn + b);
                double weight = 1.0;
                pwm[0] += xi;
                for (int32_t r = 1; r < m; ++r) {
                    weight *= p;
                    pwm[r] += weight * xi;
                }
            }
        }
        for (int32_t r = 0; r < m; ++r)
            pwm[r] /= dn;
    }

    // lambda(r+1) = sum over k of (-1)^(r-k) C(r,k) C(r+k,k) b_k
    double lambda[maxMoments] = {};
    for (int32_t r = 0; r < m; ++r) {
        double sum = 0.0;
        double coef = (r % 2 == 0) ? 1.0 : -1.0;  // k = 0: (-1)^r
        for (int32_t k = 0; k <= r; ++k) {
            sum += coef * pwm[k];
            // C(r,k+1)C(r+k+1,k+1) / (C(r,k)C(r+k,k)) = (r-k)(r+k+1)/(k+1)^2, sign flips
            coef *= -static_cast<double>(r - k) * static_cast<double>(r + k + 1) /
                    (static_cast<double>(k + 1) * static_cast<double>(k + 1));
        }
        lambda[r] = sum;
    }
    if (n >= 2 && sortedValues != nullptr && sortedValues[0] == sortedValues[n - 1]) {
        for (int32_t r = 1; r < m; ++r)
            lambda[r] = 0.0;
    }

    const double missing = Missing;
    status = 0;
    moments[0] = lambda[0];
    if (n < 1) {
        moments[0] = missing;
        status = 172;
    }
    if (m >= 2) {
        moments[1] = lambda[1];
        if (n < 2) {
            moments[1] = missing;
            status = 172;
        }
    }
    if (m >= 3) {
        const bool tooFew = n < m;
        for (int32_t r = 2; r < m; ++r)
            moments[r] = (tooFew || lambda[1] == 0.0) ? missing : lambda[r] / lambda[1];
        if (tooFew)
            status = 172;
        if (n >= 2 && lambda[1] == 0.0)
            status = 175;
    }
}

// ---- Sorting ------------------------------------------------------------------

void ShellSortD(double* values, int32_t n)
{
    if (n < 2 || values == nullptr)
        return;
    // Knuth's gaps 1, 4, 13, 40, ...; the last pass is a plain insertion sort,
    // so the result is sorted whatever n is.
    int64_t h = 1;
    while (h < n / 3)
        h = 3 * h + 1;
    for (; h >= 1; h /= 3) {
        for (int64_t i = h; i < n; ++i) {
            const double v = values[i];
            int64_t j = i;
            while (j >= h && values[j - h] > v) {
                values[j] = values[j - h];
                j -= h;
            }
            values[j] = v;
        }
    }
}

// ---- GEV and gamma ------------------------------------------------------------

double LogGamma(double x)
{
    constexpr double s1 = -0.5772156649015329;
    constexpr double s2 = 0.8224670334241132;
    constexpr double c0 = 0.9189385332046728;
    constexpr double c1 = 1.0 / 12.0, c2 = -1.0 / 360.0, c3 = 1.0 / 1260.0, c4 = -1.0 / 1680.0, c5 = 1.0 / 1188.0,
                     c6 = -691.0 / 360360.0, c7 = 1.0 / 156.0;
    if (!(x > 0.0) || x > 2.0e36)
        return 0.0;
    if (std::fabs(x - 2.0) <= 1.0e-7) {
        const double e = x - 2.0;
        return std::log(x - 1.0) + e * (s1 + s2 * e);
    }
    if (std::fabs(x - 1.0) <= 1.0e-7) {
        const double e = x - 1.0;
        return e * (s1 + s2 * e);
    }
    if (x <= 1.0e-7)
        return -std::log(x) + s1 * x;
    double y = x;
    double z = 1.0;
    double sum = 0.0;
    if (y < 13.0) {
        while (y < 13.0) {
            z *= y;
            y += 1.0;
        }
        sum = -std::log(z);
    }
    sum += (y - 0.5) * std::log(y) - y + c0;
    if (y < 1.0e9) {
        const double w = 1.0 / (y * y);
        sum += ((((((c7 * w + c6) * w + c5) * w + c4) * w + c3) * w + c2) * w + c1) / y;
    }
    return sum;
}

void GevFromLMoments(const double* lMoments, double* parameters, int32_t& status)
{
    constexpr double ln2 = 0.69314718;
    constexpr double ln3 = 1.0986123;
    constexpr double euler = 0.57721566;
    const double l1 = lMoments[0];
    const double l2 = lMoments[1];
    const double t = lMoments[2];
    if (!(l2 > 0.0) || !(std::fabs(t) < 1.0)) {
        status = 177;
        return;
    }
    double g;
    status = 0;
    if (t > 0.0) {
        const double z = 1.0 - t;
        g = (-1.0 + z * (1.59921491 + z * (-0.48832213 + 0.01573152 * z))) / (1.0 + z * (-0.64363929 + 0.08985247 * z));
        if (std::fabs(g) < 0.00001) {
            const double alpha = l2 / ln2;
            parameters[0] = l1 - euler * alpha;
            parameters[1] = alpha;
            parameters[2] = 0.0;
            return;
        }
    } else {
        g = (0.2837753 + t * (-1.21096399 + t * (-2.50728214 + t * (-1.13455566 - 0.07138022 * t)))) /
            (1.0 + t * (2.06189696 + t * (1.31912239 + 0.25077104 * t)));
        if (t < -0.8) {
            if (t <= -0.97)
                g = 1.0 - std::log(1.0 + t) / ln2;
            const double target = (t + 3.0) / 2.0;
            status = 178;
            for (int iteration = 0; iteration < 20; ++iteration) {
                const double x2 = std::pow(2.0, -g);
                const double x3 = std::pow(3.0, -g);
                const double y2 = 1.0 - x2;
                const double y3 = 1.0 - x3;
                const double gNew = g - (y3 / y2 - target) / ((y2 * x3 * ln3 - y3 * x2 * ln2) / (y2 * y2));
                // A relative test on the size of the shape, whatever its sign.
                const bool converged = std::fabs(gNew - g) <= 0.000001 * std::fabs(gNew);
                g = gNew;
                if (converged) {
                    status = 0;
                    break;
                }
            }
        }
    }
    const double k = g;
    const double gamma = std::exp(LogGamma(1.0 + k));
    const double alpha = l2 * k / (gamma * (1.0 - std::pow(2.0, -k)));
    parameters[0] = l1 - alpha * (1.0 - gamma) / k;
    parameters[1] = alpha;
    parameters[2] = k;
}

// ---- Calendar -----------------------------------------------------------------

bool IsLeapYear(int32_t year)
{
    return (year % 400 == 0) || (year % 4 == 0 && year % 100 != 0);
}

int32_t DateToDay(int32_t day, int32_t month, int32_t year)
{
    return static_cast<int32_t>(DayNumber64(day, month, year));
}

void DayToDate(int32_t dayNumber, int32_t& day, int32_t& month, int32_t& year)
{
    int64_t y, m, d;
    CivilFromDays(int64_t{dayNumber} - 1 + Day1900, y, m, d);
    day = static_cast<int32_t>(d);
    month = static_cast<int32_t>(m);
    year = static_cast<int32_t>(y);
}

void StepToDateTime(int32_t firstStep, int32_t firstDay, int32_t step, int32_t stepMinutes, int32_t& month,
                    int32_t& day, int32_t& year, int32_t& hour, int32_t& minute)
{
    int64_t endMinute = 0;
    if (stepMinutes > 0)
        endMinute = (int64_t{step} - firstStep + 1) * stepMinutes;
    const int64_t dayOffset = FloorDiv(endMinute, 1440);
    const int64_t minuteOfDay = endMinute - dayOffset * 1440;
    hour = static_cast<int32_t>(minuteOfDay / 60);
    minute = static_cast<int32_t>(minuteOfDay % 60);
    DayToDate(static_cast<int32_t>(firstDay + dayOffset), day, month, year);
}

void DateToStep(int32_t month, int32_t day, int32_t year, int32_t stepMinutes, int32_t firstWaterYear, int32_t& step,
                int32_t& status)
{
    if (stepMinutes <= 0) {
        status = 173;
        return;
    }
    const int64_t start = DayNumber64(1, 10, int64_t{firstWaterYear} - 1);
    const int64_t date = DayNumber64(day, month, year);
    const int64_t s = FloorDiv((date - start) * 1440, stepMinutes);
    if (s < 0) {
        step = 1;
        status = 176;
        return;
    }
    step = static_cast<int32_t>(s + 1);
}

// ---- Tables -------------------------------------------------------------------

float TableInterpolate(int32_t tableLength, const float* x, const float* y, float query, TableEnd beyond)
{
    if (tableLength < 1 || x == nullptr || y == nullptr)
        return 0.0f;
    if (tableLength == 1)
        return y[0];
    // First i >= 2 (1-based) with x(i) > q.
    int32_t i = 1;  // 0-based index of the upper end of the interval
    while (i < tableLength && !(x[i] > query))
        ++i;
    if (i == tableLength) {  // at or beyond the last entry
        if (beyond == TableEnd::Clamp)
            return y[tableLength - 1];
        i = tableLength - 1;
    } else if (query < x[0] && beyond == TableEnd::Clamp) {
        return y[0];
    }
    const double dx = static_cast<double>(x[i]) - x[i - 1];
    if (dx == 0.0)
        return y[i - 1];
    return static_cast<float>(y[i - 1] +
                              (static_cast<double>(query) - x[i - 1]) / dx * (static_cast<double>(y[i]) - y[i - 1]));
}

void TableInterpolate(int32_t tableLength, const float* x, const float* y, int32_t queryCount, const float* queries,
                      float* results, TableEnd beyond)
{
    for (int32_t j = 0; j < queryCount; ++j)
        results[j] = TableInterpolate(tableLength, x, y, queries[j], beyond);
}

float GringortenReturnPeriod(int32_t n, int32_t i)
{
    return (static_cast<float>(n) + 0.12f) / (static_cast<float>(n - i + 1) - 0.44f);
}

float GringortenExceedance(int32_t n, int32_t i)
{
    return (static_cast<float>(n - i + 1) - 0.44f) / (static_cast<float>(n) + 0.12f);
}

}  // namespace rainmere::statcal
