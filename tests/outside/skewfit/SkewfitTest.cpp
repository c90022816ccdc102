// The log-Pearson type III fit against Bulletin 17B's worked example, and the generated
// frequency-factor table against values worked out here independently (an incomplete
// gamma function of the test's own, inverted by bisection) and against printed values
// of the Bulletin's Appendices 3 and 4.
#include "Skewfit.h"
#include "SkewfitFace.h"
#include "SkewfitTable.h"

#include "platform/libbind/LibraryBinder.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using namespace rainmere;
using namespace rainmere::skewfit;

namespace {

// ---- The table file, read here without the program's reader -------------------

struct TableFile {
    std::array<float, GridSize> grid{};
    std::array<float, ListSize> list{};
    std::vector<std::string> lines;
};

std::vector<std::string> Fields(const std::string& line)
{
    std::vector<std::string> fields;
    std::stringstream in(line);
    for (std::string f; std::getline(in, f, ',');)
        fields.push_back(f);
    return fields;
}

const TableFile& GeneratedTable()
{
    static const TableFile table = [] {
        TableFile t;
        std::ifstream in(libbind::ProgramFolder() / "LP3KValueTable.csv", std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        const std::string all = text.str();
        for (std::size_t start = 0;;) {
            const std::size_t end = all.find("\r\n", start);
            t.lines.push_back(all.substr(start, end == std::string::npos ? std::string::npos : end - start));
            if (end == std::string::npos)
                break;
            start = end + 2;
        }
        for (int r = 1; r <= SkewRows && t.lines.size() > 36; ++r) {
            const auto f = Fields(t.lines[4 + static_cast<std::size_t>(r)]);
            for (int c = 1; c <= 14 && c <= static_cast<int>(f.size()); ++c)
                t.grid[static_cast<std::size_t>(GridPosition(c, r))] = std::stof(f[static_cast<std::size_t>(c - 1)]);
        }
        for (int n = FirstListSize; n <= LastListSize && t.lines.size() > 190; ++n)
            t.list[static_cast<std::size_t>(n)] = std::stof(Fields(t.lines[static_cast<std::size_t>(n) + 30])[1]);
        return t;
    }();
    return table;
}

FrequencyFactors Factors()
{
    const auto f = FrequencyFactors::From(GeneratedTable().grid, GeneratedTable().list);
    EXPECT_TRUE(f.has_value());
    return *f;
}

// ---- Independent Pearson type III quantiles ----------------------------------

// Regularised lower incomplete gamma P(a, x): its power series below a + 1, the
// continued fraction of Q = 1 - P above.
double LowerGamma(double a, double x)
{
    if (x <= 0.0)
        return 0.0;
    const double front = std::exp(a * std::log(x) - x - std::lgamma(a));
    if (x < a + 1.0) {
        double term = 1.0 / a, sum = term;
        for (int n = 1; n < 100000 && std::fabs(term) > 1e-17 * std::fabs(sum); ++n) {
            term *= x / (a + n);
            sum += term;
        }
        return front * sum;
    }
    // Lentz's evaluation of the continued fraction for Q(a, x).
    double b = x + 1.0 - a, c = 1e300, d = 1.0 / b, h = d;
    for (int i = 1; i < 100000; ++i) {
        const double an = -i * (i - a);
        b += 2.0;
        d = an * d + b;
        d = std::fabs(d) < 1e-300 ? 1e-300 : d;
        c = b + an / c;
        c = std::fabs(c) < 1e-300 ? 1e-300 : c;
        d = 1.0 / d;
        const double step = d * c;
        h *= step;
        if (std::fabs(step - 1.0) < 1e-16)
            break;
    }
    return 1.0 - front * h;
}

template <class Exceedance>
double Bisect(Exceedance exceedance, double p, double lo, double hi)
{
    for (int i = 0; i < 200; ++i) {
        const double mid = 0.5 * (lo + hi);
        (exceedance(mid) > p ? lo : hi) = mid;
    }
    return 0.5 * (lo + hi);
}

// The frequency factor exceeded with probability p at skew g.
double IndependentK(double g, double p)
{
    if (g == 0.0)
        return Bisect([](double z) { return 0.5 * std::erfc(z / std::sqrt(2.0)); }, p, -10.0, 10.0);
    if (g < 0.0)
        return -IndependentK(-g, 1.0 - p);
    const double a = 4.0 / (g * g);
    const double x = Bisect([a](double v) { return 1.0 - LowerGamma(a, v); }, p, 0.0, a + 60.0 * std::sqrt(a) + 60.0);
    return (x - a) / std::sqrt(a);
}

int ProbabilityIndex(double p)
{
    for (int i = 0; i < ProbabilityCount; ++i)
        if (ExceedanceProbabilities[static_cast<std::size_t>(i)] == p)
            return i;
    ADD_FAILURE() << "no probability " << p;
    return 0;
}

// Annual peaks of Fishkill Creek at Beacon, N.Y., water years 1945 to 1968 (cfs), the
// data of Bulletin 17B's Example 1.
const std::vector<double> Fishkill{2290, 1470, 2220, 2970, 3020, 1210, 2490, 3170, 3220, 1760, 8800, 8280,
                                   1310, 2500, 1960, 2140, 4340, 3060, 1780, 1380, 980,  1040, 1580, 3630};

// Rounded to three significant figures, as the Bulletin prints flows.
double ThreeFigures(double q)
{
    const double scale = std::pow(10.0, std::floor(std::log10(q)) - 2.0);
    return std::round(q / scale) * scale;
}

}  // namespace

TEST(FrequencyFactorTable, LayoutIsTheOneTheReaderExpects)
{
    const TableFile& t = GeneratedTable();
    ASSERT_EQ(t.lines.size(), 192u) << "191 lines, each ended by CR LF";
    EXPECT_EQ(t.lines.back(), "");
    for (int r = 1; r <= SkewRows; ++r)
        EXPECT_EQ(Fields(t.lines[4 + static_cast<std::size_t>(r)]).size(), 14u) << "line " << 5 + r;
    EXPECT_FALSE(t.lines[36].empty()) << "line 37 must exist";
    for (int n = FirstListSize; n <= LastListSize; ++n)
        EXPECT_EQ(std::stoi(Fields(t.lines[static_cast<std::size_t>(n) + 30])[0]), n);
}

TEST(FrequencyFactorTable, EveryFactorMatchesThePearsonTypeIIIQuantile)
{
    const TableFile& t = GeneratedTable();
    for (int r = 1; r <= SkewRows; ++r) {
        const double g = t.grid[static_cast<std::size_t>(GridPosition(1, r))];
        EXPECT_NEAR(g, -3.0 + 0.2 * (r - 1), 1e-6);
        for (int i = 0; i < ProbabilityCount; ++i) {
            const double p = ExceedanceProbabilities[static_cast<std::size_t>(i)];
            EXPECT_NEAR(t.grid[static_cast<std::size_t>(GridPosition(2 + i, r))],
                        IndependentK(std::round(g * 10) / 10, p), 1e-4)
                << "G " << g << " P " << p;
        }
    }
}

TEST(FrequencyFactorTable, PrintedValuesOfTheBulletin)
{
    const FrequencyFactors f = Factors();
    // Appendix 3, skew 1.0, probabilities 0.99 to 0.005.
    const std::vector<std::pair<double, double>> skewOne{
        {0.99, -1.58838}, {0.95, -1.31684}, {0.90, -1.12762}, {0.80, -0.85161}, {0.50, -0.16397}, {0.20, 0.75752},
        {0.10, 1.34039},  {0.04, 2.04269},  {0.02, 2.54206},  {0.01, 3.02256},  {0.005, 3.48874}};
    for (const auto& [p, k] : skewOne)
        EXPECT_NEAR(f.K(1.0, ProbabilityIndex(p)), k, 1e-5) << p;
    struct Printed {
        double g, p, k;
    };
    for (const Printed& v : {Printed{0.6, 0.01, 2.75514}, Printed{0.7, 0.01, 2.82359}, Printed{0.8, 0.01, 2.89101},
                             Printed{0.7, 0.99, -1.80621}, Printed{0.0, 0.01, 2.32635}, Printed{-2.0, 0.01, 0.98995},
                             Printed{3.0, 0.01, 4.05138}, Printed{3.0, 0.50, -0.39554}})
        EXPECT_NEAR(f.K(v.g, ProbabilityIndex(v.p)), v.k, 2e-5) << "G " << v.g << " P " << v.p;
    // Appendix 4, the 10 percent Grubbs-Beck factors.
    for (const auto& [n, kn] : std::vector<std::pair<int, double>>{{10, 2.036}, {24, 2.467}, {50, 2.768}, {100, 3.017}})
        EXPECT_NEAR(f.LowOutlierK(n), kn, 0.0006) << n;
}

TEST(SkewfitFit, BulletinExampleOneStatisticsAndOnePercentFlow)
{
    const FrequencyFactors f = Factors();
    const FitResult station = FitB17(Fishkill, f);
    ASSERT_EQ(station.status, Fitted);
    EXPECT_NEAR(station.station.mean, 3.3684, 0.00005);
    EXPECT_NEAR(station.station.standardDeviation, 0.2456, 0.00005);
    EXPECT_NEAR(station.station.skew, 0.7300, 0.00005);
    EXPECT_EQ(station.lowOutlierCount, 0);
    EXPECT_EQ(station.fractionLeftOut, 0.0);
    // Low-outlier threshold: 10^(m - K_N S) with K_N(24) = 2.467.
    EXPECT_NEAR(station.lowOutlierThreshold, std::pow(10.0, 3.3684 - 2.467 * 0.2456), 3.0);

    // The Bulletin's curve uses the weighted skew 0.7.
    const FitResult weighted = FitB17(Fishkill, f, 0.7);
    ASSERT_EQ(weighted.status, Fitted);
    const int p01 = ProbabilityIndex(0.01), p99 = ProbabilityIndex(0.99);
    EXPECT_EQ(ThreeFigures(weighted.bestEstimate[p01]), 11500.0);
    // Appendix 9 with n = 24 and K = 2.82359: K_U = 3.8058, K_L = 2.1943.
    EXPECT_EQ(ThreeFigures(weighted.upperLimit[p01]), 20100.0);
    EXPECT_EQ(ThreeFigures(weighted.lowerLimit[p01]), 8080.0);
    // The 1.01-year flow of the example, 841 cfs between 568 and 1,100 cfs.
    EXPECT_EQ(ThreeFigures(weighted.bestEstimate[p99]), 841.0);
    EXPECT_EQ(ThreeFigures(weighted.lowerLimit[p99]), 568.0);
    EXPECT_EQ(std::round(weighted.upperLimit[p99] / 100.0) * 100.0, 1100.0);
}

TEST(SkewfitFit, ZeroFlowsTakeTheConditionalProbabilityAdjustment)
{
    // Six zero years below the 24 Fishkill peaks: P-bar = 24 / 30 = 0.8, so the final
    // median is the flow that the curve of the 24 peaks exceeds with 0.5 / 0.8.
    std::vector<double> peaks = Fishkill;
    peaks.insert(peaks.end(), 6, 0.0);
    const FitResult fit = FitB17(peaks, Factors());
    ASSERT_EQ(fit.status, Fitted);
    EXPECT_EQ(fit.zeroCount, 6);
    EXPECT_NEAR(fit.fractionLeftOut, 0.2, 1e-12);
    const MomentsOfLogs& c = fit.fitted;
    EXPECT_NEAR(c.mean, 3.3684, 0.00005);
    for (const auto& [p, pd] : std::vector<std::pair<double, double>>{{0.5, 0.625}, {0.1, 0.125}, {0.01, 0.0125}}) {
        const double expected = std::pow(10.0, c.mean + IndependentK(c.skew, pd) * c.standardDeviation);
        EXPECT_NEAR(fit.bestEstimate[ProbabilityIndex(p)], expected, 0.01 * expected) << p;
    }
}

TEST(SkewfitFit, LowOutlierIsLeftOutAndReported)
{
    // One tiny peak among the Fishkill peaks falls below m - K_N S of the 25 values.
    std::vector<double> peaks = Fishkill;
    peaks.push_back(5.0);
    std::vector<double> logs;
    logs.reserve(peaks.size());
    for (double q : peaks)
        logs.push_back(std::log10(q));
    double m = 0.0, s = 0.0;
    for (double x : logs)
        m += x / 25.0;
    for (double x : logs)
        s += (x - m) * (x - m) / 24.0;
    s = std::sqrt(s);
    const double kn = -0.9043 + 3.345 * std::sqrt(std::log10(25.0)) - 0.4046 * std::log10(25.0);
    const FitResult fit = FitB17(peaks, Factors());
    ASSERT_EQ(fit.status, Fitted);
    EXPECT_EQ(fit.lowOutlierCount, 1);
    EXPECT_NEAR(fit.lowOutlierThreshold, std::pow(10.0, m - kn * s), 1e-3 * std::pow(10.0, m - kn * s));
    EXPECT_NEAR(fit.fractionLeftOut, 1.0 / 25.0, 1e-12);
    EXPECT_NEAR(fit.fitted.mean, 3.3684, 0.00005);
}

TEST(SkewfitFit, FailuresLeaveFiniteOutputs)
{
    const FrequencyFactors f = Factors();
    struct Case {
        std::vector<double> peaks;
        int32_t status;
    };
    std::vector<double> mostlyZero(20, 0.0);
    for (int i = 0; i < 10; ++i)
        mostlyZero[static_cast<std::size_t>(i)] = 100.0 + i;
    for (const Case& c :
         {Case{{}, TooFewPeaks}, Case{std::vector<double>(Fishkill.begin(), Fishkill.begin() + 9), TooFewPeaks},
          Case{std::vector<double>(30, 0.0), TooManyLeftOut}, Case{mostlyZero, TooManyLeftOut}}) {
        const FitResult fit = FitB17(c.peaks, f);
        EXPECT_EQ(fit.status, c.status) << c.peaks.size();
        for (double q : fit.bestEstimate)
            EXPECT_TRUE(std::isfinite(q));
        EXPECT_TRUE(std::isfinite(fit.fractionLeftOut));
    }
    // Equal peaks: no spread, a flat curve.
    const FitResult flat = FitB17(std::vector<double>(12, 50.0), f);
    ASSERT_EQ(flat.status, Fitted);
    for (double q : flat.bestEstimate)
        EXPECT_NEAR(q, 50.0, 1e-9);
    // Tables that were never read are refused.
    std::array<float, GridSize> zeros{};
    EXPECT_FALSE(FrequencyFactors::From(zeros, GeneratedTable().list).has_value());
}

TEST(SkewfitFace, B17ThroughLib)
{
    auto* b17 = libbind::Bind<B17Function>("Skewfit", "B17");
    const TableFile& t = GeneratedTable();
    const int32_t n = static_cast<int32_t>(Fishkill.size());
    std::vector<float> peaks(1, 0.0f), work1(n + 1), work2(n + 1);
    std::vector<int32_t> dates(n + 1, 0);
    for (double q : Fishkill)
        peaks.push_back(static_cast<float>(q));
    std::array<float, 13> aep{}, best{}, upper{}, lower{};
    float threshold = -1.0f, fraction = -1.0f;
    int32_t status = -1;
    for (int32_t option : {3, 1}) {
        b17(&option, t.grid.data(), t.list.data(), &n, peaks.data(), dates.data(), dates.data(), dates.data(),
            &threshold, work1.data(), work2.data(), aep.data(), best.data(), upper.data(), lower.data(), &fraction,
            &status);
        EXPECT_FLOAT_EQ(aep[10], 0.01f);
        if (option == 3) {
            EXPECT_EQ(status, 0);
            // The station skew's curve.
            const FitResult core = FitB17(Fishkill, Factors());
            const double expected = std::pow(10.0, core.station.mean + IndependentK(core.station.skew, 0.01) *
                                                                           core.station.standardDeviation);
            EXPECT_NEAR(best[10], expected, 1e-4 * expected);
            EXPECT_FLOAT_EQ(upper[10], static_cast<float>(core.upperLimit[10]));
            EXPECT_FLOAT_EQ(lower[10], static_cast<float>(core.lowerLimit[10]));
            EXPECT_FLOAT_EQ(threshold, static_cast<float>(core.lowOutlierThreshold));
            EXPECT_EQ(fraction, 0.0f);
        } else {
            EXPECT_EQ(status, UnknownOption);
            EXPECT_EQ(best[10], 0.0f);
        }
    }
}
