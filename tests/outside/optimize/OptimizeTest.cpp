// The Optimize library's own parts: the trial pond's table against the orifice equation and
// the prismoidal volume, the input files as the interface writes them, the standard's
// verdict on the comparison's values, a trial the record overflows, and the face's refusal
// of arguments it cannot use, called through LIB/ as the program binds it.
#include "Optimize.h"
#include "OptimizeFace.h"
#include "OptimizeInput.h"

#include "platform/libbind/LibraryBinder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>
#include <vector>

using namespace rainmere;
using namespace rainmere::optimize;

namespace {

const std::string Golden = RAINMERE_OPTIMIZER_GOLDEN_DIR;

PondSettings SmallPond()
{
    PondSettings p;
    p.lengthWidthRatio = 2.0f;
    p.floorElevation = 100.0f;
    p.depth = 5.0f;
    p.invertElevation = 100.0f;
    p.sideSlope = {0.0f, 3.0f, 3.0f, 3.0f, 3.0f};
    return p;
}

PondDesign OneOrifice(float length, float diameter)
{
    PondDesign d;
    d.length = length;
    d.orifices = 1;
    d.diameter = {diameter, 0.0f, 0.0f};
    d.invert = {100.0f, 0.0f, 0.0f};
    d.riserDiameter = 2.0f;
    return d;
}

}  // namespace

TEST(OptimizeTrial, PondTableFollowsTheOrificeEquationAndThePrismoidalVolume)
{
    FacilityTable t;
    ASSERT_TRUE(BuildPondTable(SmallPond(), OneOrifice(40.0f, 0.5f), t));
    ASSERT_GE(t.rows, 10);
    const double pi = 3.141592653589793;
    int checked = 0;
    for (int i = 0; i < t.rows; ++i) {
        const double d = t.stage[static_cast<std::size_t>(i)] - 100.0;
        if (d <= 0.2 || d >= 5.0)
            continue;  // below the riser crest only
        // Q = Cd A sqrt(2 g h), Cd 0.61, a 6-inch orifice at the floor.
        const double q = 0.61 * pi / 4.0 * 0.25 * std::sqrt(2.0 * 32.2 * d);
        EXPECT_NEAR(t.discharge[static_cast<std::size_t>(i)], q, 1e-3 * q) << "stage " << d;
        // Floor 40 by 20 ft, every side 3:1: V = L W d + (L 6 + W 6) d^2 / 2 + 36 d^3 / 3.
        const double v = 40.0 * 20.0 * d + (40.0 * 6.0 + 20.0 * 6.0) * d * d / 2.0 + 36.0 * d * d * d / 3.0;
        EXPECT_NEAR(t.storageCubicFeet[static_cast<std::size_t>(i)], v, 2e-3 * v) << "stage " << d;
        EXPECT_NEAR(t.storageAcreFeet[static_cast<std::size_t>(i)], v / 43560.0, 2e-3 * v / 43560.0);
        ++checked;
    }
    EXPECT_GT(checked, 20);
}

TEST(OptimizeTrial, ATrialThatOverflowsItsTableFailsWithoutError)
{
    Record record;
    record.stepMinutes = 60;
    record.firstWaterYear = 1949;
    record.inflow.assign(24 * 400, 500.0f);  // far beyond a 10-ft pond with a 1-inch orifice and a 1-ft riser
    Standard standard;
    for (int i = 0; i < Levels; ++i) {
        standard.preLevels[static_cast<std::size_t>(i)] = 0.01f * static_cast<float>(i);
        standard.preProbabilities[static_cast<std::size_t>(i)] = std::pow(10.0f, -0.01f * static_cast<float>(i));
    }
    standard.classWidth = 0.01f;
    PondDesign d = OneOrifice(10.0f, 1.0f / 12.0f);
    d.riserDiameter = 1.0f;
    std::vector<float> scratch;
    const Trial trial = EvaluatePond(SmallPond(), d, record, standard, scratch);
    EXPECT_FALSE(trial.built);
    EXPECT_FALSE(trial.passes);
}

TEST(OptimizeTrial, ATrialWhoseWaterTopsTheDamCrestFailsWithinItsTable)
{
    // A steady 3.6 cfs into a 40 ft pond with a 1-inch orifice: a riser of 1 ft passes it
    // only as an orifice, Q = 0.5 pi/4 d^2 sqrt(2 g h), at h = (3.6 / 3.15)^2 = 1.3 ft over
    // its crest at 105 ft, above the dam crest at 106 ft; a riser of 2 ft passes it as a
    // weir at less than half a foot.
    Record record;
    record.stepMinutes = 60;
    record.firstWaterYear = 1949;
    record.inflow.assign(24 * 400, 3.6f);
    Standard standard;
    for (int i = 0; i < Levels; ++i) {
        standard.preLevels[static_cast<std::size_t>(i)] = 0.05f * static_cast<float>(i);
        standard.preProbabilities[static_cast<std::size_t>(i)] = std::pow(10.0f, -0.02f * static_cast<float>(i));
    }
    standard.classWidth = 0.05f;
    struct Case {
        float riser;
        bool built;
    };
    for (const Case c : {Case{1.0f, false}, Case{2.0f, true}}) {
        PondDesign d = OneOrifice(40.0f, 1.0f / 12.0f);
        d.riserDiameter = c.riser;
        FacilityTable t;
        ASSERT_TRUE(BuildPondTable(SmallPond(), d, t));
        EXPECT_EQ(t.top, 106.0f);
        EXPECT_GT(t.stage[static_cast<std::size_t>(t.rows - 1)], 106.4f) << "the table reaches above the dam crest";
        std::vector<float> scratch;
        const Trial trial = EvaluatePond(SmallPond(), d, record, standard, scratch);
        EXPECT_EQ(trial.built, c.built) << "riser " << c.riser << " ft";
        if (!c.built) {
            EXPECT_FALSE(trial.passes);
        }
    }
}

TEST(OptimizeTrial, TheRiserPassesThePeakAtHalfAFootInSixInchSteps)
{
    // At h = 0.5 ft: d = 1 ft, weir C(1) = 1.98, Q = 1.98 pi 1 0.354 = 2.20 cfs (orifice
    // 2.23); d = 1.5 ft, C(2/3) = 2.784, Q = 4.64 cfs (orifice 5.01).
    EXPECT_NEAR(RiserCapacity(1.0, 0.5), 2.20, 0.01);
    EXPECT_NEAR(RiserCapacity(1.5, 0.5), 4.64, 0.01);
    EXPECT_NEAR(RiserCapacity(1.0, 1.0), 0.5 * 3.141592653589793 / 4.0 * std::sqrt(64.4), 1e-6);
    struct Case {
        float peak, diameter;
    };
    for (const Case c : {Case{0.1f, 1.0f}, Case{2.19f, 1.0f}, Case{2.21f, 1.5f}, Case{4.6f, 1.5f}, Case{4.7f, 2.0f},
                         Case{1.0e5f, 12.0f}})
        EXPECT_EQ(RiserDiameterFor(c.peak), c.diameter) << c.peak << " cfs";
}

TEST(OptimizeTrial, PostCurvesStandOnThePredevelopedDesignFlows)
{
    // Hourly steps over one water year, flows rising evenly from 0 to 4 cfs: the series'
    // own 2-year flow is its one maximum, 4 cfs. The predeveloped 2-year flow of 0.25 cfs
    // caps levels 1 to 4 of both curves at 0.01, 0.02, 0.125 and 0.25 cfs, and its 5-year
    // flow of 1.01 cfs is fitted into curve A.
    const int64_t n = 365 * 24;
    std::vector<float> series(static_cast<std::size_t>(n));
    for (int64_t t = 0; t < n; ++t)
        series[static_cast<std::size_t>(t)] = 4.0f * static_cast<float>(t) / static_cast<float>(n - 1);
    Record record;
    record.stepMinutes = 60;
    record.firstWaterYear = 1950;
    Standard standard;
    standard.classWidth = 0.05f;
    standard.designQ2 = 0.25f;
    standard.designQ5 = 1.01f;
    standard.designQ50 = 3.0f;
    SeriesStatistics out;
    ComputeStatistics(series, record, standard, out);
    ASSERT_EQ(out.annualCount, 1);
    EXPECT_EQ(out.flowMax, 4.0f);
    const float caps[] = {0.01f, 0.02f, 0.06f, 0.08f};  // curve A: min(i 0.02, cap)
    for (int i = 1; i <= 4; ++i)
        EXPECT_FLOAT_EQ(out.levelsA[static_cast<std::size_t>(i)], caps[i - 1]) << "level " << i;
    EXPECT_FLOAT_EQ(out.levelsB[1], 0.01f);
    EXPECT_FLOAT_EQ(out.levelsB[3], 0.125f);
    EXPECT_FLOAT_EQ(out.levelsB[4], 0.2f);
    // 1.01 cfs lies a quarter into the class from 1.00 to 1.02: it takes level 50, with the
    // share of the steps at or above it, (4 - 1.01) / 4.
    EXPECT_EQ(out.levelsA[50], 1.01f);
    EXPECT_NEAR(out.probabilitiesA[50], (4.0 - 1.01) / 4.0, 2e-3);
}

TEST(OptimizeTrial, AnnualMaximaOfARunThatStartsOn1FebruaryFallInItsWaterYears)
{
    // Hourly steps from 00:00 on 1 February 1949: 242 days (5,808 steps) pass before water
    // year 1950 begins on 1 October 1949, and water years 1950 to 1952 (365, 365 and 366
    // days) end on 1 October 1952, after which the series runs on for 60 days.
    using namespace std::chrono;
    const sys_days runStart = year{1949} / February / 1;
    const int64_t firstStep = 242 * 24 + 1;
    ASSERT_EQ(sys_days{year{1949} / October / 1} - runStart, days{firstStep / 24});
    const int64_t yearSteps = (365 + 365 + 366) * 24;
    std::vector<float> series(static_cast<std::size_t>(firstStep - 1 + yearSteps + 60 * 24), 0.1f);
    // The step that begins at the hour given.
    auto at = [&](int y, unsigned m, unsigned d, int hour) {
        const auto day = sys_days{year{y} / month{m} / d} - runStart;
        return static_cast<std::size_t>(day.count() * 24 + hour);
    };
    series[at(1949, 3, 15, 12)] = 9.0f;  // decoys before the first water year,
    series[at(1949, 9, 30, 23)] = 9.5f;  // up to its last step
    series[at(1949, 10, 1, 0)] = 3.0f;   // the first step of water year 1950
    series[at(1951, 7, 5, 12)] = 4.0f;   // water year 1951
    series[at(1952, 2, 29, 12)] = 2.5f;  // 1952, on its leap day,
    series[at(1952, 9, 30, 23)] = 2.4f;  // and its last step
    series[at(1952, 10, 1, 0)] = 7.0f;   // decoys after the last complete water year
    series[at(1952, 11, 15, 12)] = 6.0f;
    ASSERT_EQ(at(1949, 10, 1, 0) + 1, static_cast<std::size_t>(firstStep));

    Record record;
    record.stepMinutes = 60;
    record.firstWaterYear = 1950;
    record.firstStep = firstStep;
    const std::span<const float> analysed(series.data(), static_cast<std::size_t>(firstStep - 1 + yearSteps));
    SeriesStatistics out;
    ComputeStatistics(analysed, record, Standard{}, out);

    struct Maximum {
        float flow;
        int32_t year, month, day;
    };
    const Maximum expected[] = {{3.0f, 1949, 10, 1}, {4.0f, 1951, 7, 5}, {2.5f, 1952, 2, 29}};
    ASSERT_EQ(out.annualCount, 3);
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(out.annualMaxima[i], expected[i].flow);
        EXPECT_EQ(out.year[i], expected[i].year);
        EXPECT_EQ(out.month[i], expected[i].month);
        EXPECT_EQ(out.day[i], expected[i].day);
    }
    EXPECT_EQ(out.flowMax, 4.0f);
    EXPECT_EQ(out.ranked[0], 2.5f);
    EXPECT_EQ(out.ranked[2], 4.0f);
    // The duration curve counts the steps of the water years alone: 4 of their 26,304
    // steps reach 2 cfs (level 100 of 200 up to the largest maximum).
    EXPECT_FLOAT_EQ(out.levelsA[100], 2.0f);
    EXPECT_NEAR(out.probabilitiesA[100], 4.0 / 26304.0, 1e-9);
}

namespace {

// Four water years of hourly storms: the record's inflow is the quick runoff of them, the
// predeveloped series returned the slower runoff of the same storms.
std::vector<float> FourYearsOfStorms(std::uint32_t seed, Record& record)
{
    record.stepMinutes = 60;
    record.firstWaterYear = 1949;
    const std::size_t n = (365 * 3 + 366) * 24;
    std::vector<float> pre(n);
    record.inflow.resize(n);
    std::mt19937 random(seed);
    std::exponential_distribution<float> size(0.5f);
    std::bernoulli_distribution starts(0.01);
    float slow = 0.0f, quick = 0.0f;
    for (std::size_t t = 0; t < n; ++t) {
        const float storm = starts(random) ? size(random) : 0.0f;
        slow = 0.97f * slow + 0.15f * storm;
        quick = 0.8f * quick + 1.3f * storm;
        pre[t] = 0.02f + slow;
        record.inflow[t] = 0.02f + quick;
    }
    return pre;
}

// The standard of the shipped levels on a predeveloped series of the record.
Standard StandardOn(const std::vector<float>& pre, const Record& record)
{
    Standard first;
    first.classWidth = *std::max_element(pre.begin(), pre.end()) / 200.0f;
    SeriesStatistics s;
    ComputeStatistics(pre, record, first, s);
    Standard standard;
    standard.classWidth = first.classWidth;
    standard.preLevels = s.levelsB;
    standard.preProbabilities = s.probabilitiesB;
    standard.qmid = standard.designQ2 = s.quantiles[1];
    standard.qlow = 0.5f * standard.qmid;
    standard.qsub = standard.designQ5 = s.quantiles[2];
    standard.qtop = standard.designQ50 = s.quantiles[5];
    standard.preMax = s.flowMax;
    return standard;
}

soakditch::TrenchInput TrenchOfLength(float length)
{
    // 30 ft wide and 10 ft deep in rock of 30 % voids over soil of 20 in/hr, its length sized.
    soakditch::TrenchInput trench;
    trench.optionTrench = 31;
    trench.bottomElevation = 100.0f;
    trench.length = length;
    trench.width = 30.0f;
    trench.depth = 10.0f;
    trench.porosity = 30.0f;
    trench.infiltration.hydraulicConductivity = 20.0f;
    trench.infiltration.depthWaterTable = 20.0f;
    trench.infiltration.maintenance = 1;
    return trench;
}

}  // namespace

TEST(OptimizeTrial, QuantilePosition9IsTheAdjustedFiftyYearFlowOfTheSecondGevFit)
{
    // Twenty water years of hourly zero flow, each with one peak of a known size.
    const std::array<double, 20> peaks{3.1, 4.7, 2.2, 5.9, 3.8, 2.9, 7.4, 4.1, 3.3, 2.6,
                                       5.2, 3.6, 4.4, 2.4, 6.3, 3.0, 4.9, 3.9, 2.8, 9.6};
    Record record;
    record.stepMinutes = 60;
    record.firstWaterYear = 1949;
    std::vector<float> series;
    for (int year = 0; year < 20; ++year) {
        const int y = record.firstWaterYear + year;
        const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
        const std::size_t start = series.size();
        series.resize(start + static_cast<std::size_t>(leap ? 366 : 365) * 24, 0.0f);
        series[start + 2000] = static_cast<float>(peaks[static_cast<std::size_t>(year)]);
    }
    Standard standard;
    standard.classWidth = 0.05f;
    SeriesStatistics s;
    ComputeStatistics(series, record, standard, s);
    ASSERT_EQ(s.annualCount, 20);

    // By hand: Hosking's GEV by L-moments (unbiased probability-weighted moments, shape
    // k = 7.8590 c + 2.9554 c^2 with c = 2 / (3 + t3) - ln 2 / ln 3), fitted first to the
    // maxima, then to the maxima with the largest replaced by the first fit's flow at
    // F = 1 - 0.56 / n; position 9 is the second fit's flow at F = 0.98.
    struct Gev {
        double xi, alpha, k;
        double At(double f) const { return xi + alpha * (1.0 - std::pow(-std::log(f), k)) / k; }
    };
    auto fit = [](std::vector<double> x) {
        std::sort(x.begin(), x.end());
        const double n = static_cast<double>(x.size());
        double b0 = 0, b1 = 0, b2 = 0;
        for (std::size_t i = 0; i < x.size(); ++i) {
            const double j = static_cast<double>(i);
            b0 += x[i] / n;
            b1 += j / (n - 1.0) * x[i] / n;
            b2 += j * (j - 1.0) / ((n - 1.0) * (n - 2.0)) * x[i] / n;
        }
        const double l1 = b0, l2 = 2 * b1 - b0, l3 = 6 * b2 - 6 * b1 + b0;
        const double c = 2.0 / (3.0 + l3 / l2) - std::log(2.0) / std::log(3.0);
        const double k = 7.8590 * c + 2.9554 * c * c;
        const double alpha = l2 * k / ((1.0 - std::pow(2.0, -k)) * std::tgamma(1.0 + k));
        return Gev{l1 - alpha * (1.0 - std::tgamma(1.0 + k)) / k, alpha, k};
    };
    std::vector<double> sample(peaks.begin(), peaks.end());
    const Gev first = fit(sample);
    std::sort(sample.begin(), sample.end());
    sample.back() = first.At(1.0 - 0.56 / 20.0);
    const double expected = fit(sample).At(0.98);
    EXPECT_NEAR(s.quantiles[8], expected, 0.01 * expected);
}

TEST(OptimizeSearch, ATrenchForWhichNoTrialImprovesOnItsStartKeepsItsStartLength)
{
    // The point of compliance lies below the trench, which receives nothing: what reaches
    // that point is a steady 3 cfs more than the predeveloped site ever gave, whatever the
    // trench's length. Every trial fails alike.
    Record record;
    const std::vector<float> pre = FourYearsOfStorms(5u, record);
    record.otherInflow.resize(pre.size());
    for (std::size_t t = 0; t < pre.size(); ++t)
        record.otherInflow[t] = 3.0f + pre[t];
    record.inflow.assign(pre.size(), 0.0f);
    const Standard standard = StandardOn(pre, record);
    for (const float start : {10.0f, 250.0f}) {
        const TrenchResult r = OptimizeTrench(TrenchOfLength(start), record, standard, 1);
        EXPECT_EQ(r.status, NoPassingDesign);
        EXPECT_TRUE(r.trial.built);
        EXPECT_EQ(r.dimension, start);
        EXPECT_EQ(r.trench.length, start);
    }
}

TEST(OptimizeSearch, TheSizedPondAndTrenchDoNotDependOnTheThreads)
{
    // A pond of two orifices and a trench are sized on one thread and on three.
    Record record;
    const std::vector<float> pre = FourYearsOfStorms(4u, record);
    const Standard standard = StandardOn(pre, record);
    // The full and the quick search of a detention pond, and an infiltration pond (the riser
    // alone, a constant 1 in/hr into the soil).
    struct Search {
        const char* name;
        int32_t orifices;
        bool quick;
        int32_t status;
    };
    const Search searches[] = {
        {"full", 2, false, Complete}, {"quick", 2, true, QuickCandidate}, {"infiltration pond", 0, false, Complete}};
    for (const Search& search : searches) {
        SCOPED_TRACE(search.name);
        PondSettings pond = SmallPond();
        pond.orifices = search.orifices;
        if (search.orifices == 0) {
            pond.infiltration.infiltOption = 1;
            pond.infiltration.infiltConst = 1.0f;
        }
        const PondResult one = OptimizePond(pond, record, standard, 80, 1, search.quick);
        const PondResult three = OptimizePond(pond, record, standard, 80, 3, search.quick);
        ASSERT_EQ(one.status, search.status);
        EXPECT_TRUE(one.trial.passes);
        EXPECT_EQ(one.design.orifices, search.orifices);
        EXPECT_EQ(three.status, one.status);
        EXPECT_EQ(three.trials, one.trials);
        EXPECT_EQ(three.design.length, one.design.length);
        EXPECT_EQ(three.design.diameter, one.design.diameter);
        EXPECT_EQ(three.design.invert, one.design.invert);
        EXPECT_EQ(three.trial.excursions.x, one.trial.excursions.x);
    }

    const soakditch::TrenchInput trench = TrenchOfLength(10.0f);
    const TrenchResult trenchOne = OptimizeTrench(trench, record, standard, 1);
    const TrenchResult trenchThree = OptimizeTrench(trench, record, standard, 3);
    EXPECT_EQ(trenchOne.status, Complete);
    EXPECT_EQ(trenchThree.status, trenchOne.status);
    EXPECT_EQ(trenchThree.trials, trenchOne.trials);
    EXPECT_EQ(trenchThree.dimension, trenchOne.dimension);
    EXPECT_EQ(trenchThree.trial.excursions.x, trenchOne.trial.excursions.x);
}

TEST(OptimizeSearch, WithoutAPassingPondTheNearestComesBackWith112AndRoutes)
{
    // A steady 0.5 cfs keeps water over the lowest orifice of any pond, which then lets out
    // more than the lowest threshold of 0.001 cfs nearly all the time, where the predeveloped
    // site reaches it almost never: no pond can pass, and every pond that routes fails far
    // beyond every limit, where the scaled constraints cap.
    Standard standard;
    for (int i = 0; i < Levels; ++i) {
        standard.preLevels[static_cast<std::size_t>(i)] = 0.0001f * static_cast<float>(i);
        standard.preProbabilities[static_cast<std::size_t>(i)] = 1e-6f;
    }
    standard.preProbabilities[0] = 1.0f;
    standard.classWidth = 0.0001f;
    standard.qlow = 0.001f;
    standard.qmid = standard.designQ2 = 0.002f;
    standard.qsub = standard.designQ5 = 0.003f;
    standard.qtop = standard.designQ50 = 0.004f;
    standard.preMax = 0.019f;
    struct Case {
        const char* name;
        float peak;               // cfs, for an hour
        std::size_t every;        // hours
        bool smallPondOverflows;  // a 100-ft pond with a 0.1-ft orifice
    };
    // A 12-ft riser, the largest, passes 127 cfs at the dam crest a foot above its own: an
    // hour of 300 cfs overflows the small ponds, and only the large ones hold it.
    const Case cases[] = {{"storms of 5 cfs that every pond holds", 5.0f, 500, false},
                          {"storms of 300 cfs that overflow the small ponds", 300.0f, 730, true}};
    const PondSettings pond = SmallPond();
    for (const Case& c : cases) {
        Record record;
        record.stepMinutes = 60;
        record.firstWaterYear = 1949;
        record.inflow.assign(365 * 24, 0.5f);
        for (std::size_t t = 100; t < record.inflow.size(); t += c.every)
            record.inflow[t] = c.peak;
        std::vector<float> scratch;
        ASSERT_EQ(EvaluatePond(pond, OneOrifice(100.0f, 0.1f), record, standard, scratch).built, !c.smallPondOverflows)
            << c.name;
        const PondResult r = OptimizePond(pond, record, standard, 80, 1);
        EXPECT_EQ(r.status, NoPassingDesign) << c.name;
        EXPECT_FALSE(r.trial.passes) << c.name;
        EXPECT_TRUE(r.trial.built) << c.name << ": the pond handed back must route, not the " << r.design.length
                                   << " ft one";
        EXPECT_GT(ExcessOverLimits(r.trial.excursions), 1000.0) << c.name;
        EXPECT_GT(r.design.length, 0.0f) << c.name;
        EXPECT_LE(r.trials, 80) << c.name;
        // Routed afresh, the pond handed back holds the record.
        EXPECT_TRUE(EvaluatePond(pond, r.design, record, standard, scratch).built) << c.name;
    }
}

TEST(OptimizeSearch, WhenEveryPondOverflowsTheNearestIsTheLargestTried)
{
    // A steady 500 cfs overflows every pond (a 12-ft riser passes 45 cfs at half a foot).
    // The pond returned with 112 is the largest tried.
    Record record;
    record.stepMinutes = 60;
    record.firstWaterYear = 1949;
    record.inflow.assign(365 * 24, 500.0f);
    Standard standard;
    for (int i = 0; i < Levels; ++i) {
        standard.preLevels[static_cast<std::size_t>(i)] = 1.0f * static_cast<float>(i);
        standard.preProbabilities[static_cast<std::size_t>(i)] = std::pow(10.0f, -0.02f * static_cast<float>(i));
    }
    standard.classWidth = 1.0f;
    standard.qlow = 5.0f;
    standard.qmid = standard.designQ2 = 10.0f;
    standard.qsub = standard.designQ5 = 20.0f;
    standard.qtop = standard.designQ50 = 50.0f;
    standard.preMax = 200.0f;
    const PondResult r = OptimizePond(SmallPond(), record, standard, 80, 1);
    EXPECT_EQ(r.status, NoPassingDesign);
    EXPECT_FALSE(r.trial.built);
    EXPECT_GT(r.trial.held, 0.0);
    EXPECT_GE(r.design.length, 2999.0f) << "the longest pond searched held the longest";
}

TEST(OptimizeSearch, TheNearestTrialRoutesThenLiesLeastBeyondTheLimitsThenIsTheLarger)
{
    auto routed = [](std::array<float, 4> x) {
        Trial t;
        t.built = true;
        t.excursions.compared = true;
        t.excursions.x = x;
        return t;
    };
    auto overflowed = [](double held) {
        Trial t;
        t.held = held;
        return t;
    };
    // By hand: 5 above 0, nothing below 0, 12 is 2 above 10, 60 is 10 above 50.
    EXPECT_DOUBLE_EQ(ExcessOverLimits(routed({5.0f, -3.0f, 12.0f, 60.0f}).excursions), 17.0);
    EXPECT_DOUBLE_EQ(ExcessOverLimits(routed({0.0f, 0.0f, 10.0f, 50.0f}).excursions), 0.0);
    // The marker 99999 is no percentage: it fails its limit and adds nothing to the excess.
    EXPECT_DOUBLE_EQ(ExcessOverLimits(Trial{}.excursions), 100.0 - 50.0) << "not compared";
    EXPECT_EQ(LimitsFailed(Trial{}.excursions), 4);
    EXPECT_EQ(LimitsFailed(routed({5.0f, -3.0f, 12.0f, 60.0f}).excursions), 3);
    EXPECT_EQ(LimitsFailed(routed({0.0f, 0.0f, 10.0f, 50.0f}).excursions), 0);
    EXPECT_EQ(LimitsFailed(routed({-1.0f, -1.0f, 99999.0f, 20.0f}).excursions), 1);
    EXPECT_DOUBLE_EQ(ExcessOverLimits(routed({3.0f, -1.0f, 99999.0f, 60.0f}).excursions), 13.0);

    struct Case {
        const char* name;
        Trial a;
        double sizeA;
        Trial b;
        double sizeB;
        bool aNearer;
    };
    const Case cases[] = {
        {"a routed trial far beyond the limits above a larger one that overflowed",
         routed({5000.0f, 99999.0f, 99999.0f, 100.0f}), 10.0, overflowed(0.99), 3000.0, true},
        {"the same, the other way round", overflowed(0.99), 3000.0, routed({5000.0f, 99999.0f, 99999.0f, 100.0f}), 10.0,
         false},
        {"a table never built is no nearer than one that routed", Trial{}, 3000.0, routed({1e6f, 1e6f, 1e6f, 100.0f}),
         1.0, false},
        {"of two routed, the one less beyond, though both lie where the scaled values cap",
         routed({2000.0f, 3000.0f, 0.0f, 0.0f}), 10.0, routed({1500.0f, 6000.0f, 0.0f, 0.0f}), 20.0, true},
        {"of two routed, the less beyond though it is the smaller", routed({0.5f, 0.0f, 10.0f, 50.0f}), 10.0,
         routed({0.0f, 0.0f, 12.0f, 50.0f}), 20.0, true},
        {"of two equally beyond, the larger", routed({1.0f, 0.0f, 0.0f, 0.0f}), 20.0, routed({0.0f, 1.0f, 0.0f, 0.0f}),
         10.0, true},
        {"of two equally beyond, not the smaller", routed({1.0f, 0.0f, 0.0f, 0.0f}), 10.0,
         routed({0.0f, 1.0f, 0.0f, 0.0f}), 20.0, false},
        {"of two that overflowed, the larger, however long the other held", overflowed(0.1), 30.0, overflowed(0.9),
         20.0, true},
        {"of two that overflowed, not the smaller", overflowed(0.9), 20.0, overflowed(0.1), 30.0, false},
        {"of two routed, the one that fails fewer limits, though one of them carries the marker",
         routed({0.0f, 0.0f, 99999.0f, 0.0f}), 10.0, routed({500.0f, 500.0f, 5.0f, 60.0f}), 20.0, true},
        {"of two that carry the marker, the one whose percentages lie less beyond",
         routed({2.0f, 0.0f, 99999.0f, 60.0f}), 10.0, routed({0.5f, 0.0f, 99999.0f, 100.0f}), 20.0, true},
        {"a marker counts as one failed limit, not as 99,989 %", routed({0.0f, 30.0f, 99999.0f, 0.0f}), 10.0,
         routed({0.0f, 20.0f, 40.0f, 0.0f}), 20.0, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NearerToPassing(c.a, c.sizeA, c.b, c.sizeB), c.aNearer) << c.name;
}

TEST(OptimizeStandard, VerdictOnTheFourExcursions)
{
    struct Case {
        std::array<float, 4> x;
        bool passes;
    };
    const Case cases[] = {
        {{0.0f, 0.0f, 10.0f, 50.0f}, true},         // every value at its limit
        {{-20.0f, -5.0f, -3.0f, 0.0f}, true},       //
        {{0.1f, -5.0f, -3.0f, 0.0f}, false},        // flow excursion at the low threshold
        {{-1.0f, 0.5f, -3.0f, 0.0f}, false},        // below the 2-year flow
        {{-1.0f, -1.0f, 10.5f, 0.0f}, false},       // above it, more than 10 %
        {{-1.0f, -1.0f, 5.0f, 50.5f}, false},       // more than half the levels above
        {{-1.0f, -1.0f, 99999.0f, 100.0f}, false},  // a higher post-developed 50-year flow
        {{99999.0f, 99999.0f, 99999.0f, 0.0f}, false},
    };
    for (const Case& c : cases) {
        Excursions e;
        e.compared = true;
        e.x = c.x;
        EXPECT_EQ(Passes(e), c.passes) << c.x[0] << " " << c.x[1] << " " << c.x[2] << " " << c.x[3];
        const auto g = Constraints(e);
        EXPECT_EQ(*std::max_element(g.begin(), g.end()) <= 0.0, c.passes);
    }
    Excursions never;
    EXPECT_FALSE(Passes(never));
    EXPECT_EQ(Constraints(never)[0], 10.0);
}

TEST(OptimizeInput, ReadsTheFilesTheInterfaceWrites)
{
    const auto pondKeys = ReadInputFile(Golden + "/pond_at_point_of_compliance.txt");
    ASSERT_TRUE(pondKeys);
    InputValues pond;
    ASSERT_TRUE(PondInputValues(*pondKeys, pond));
    EXPECT_EQ(pond.optionOptimize, 1);
    EXPECT_EQ(pond.waterYear, 1949);
    EXPECT_EQ(pond.recordStart, 1);
    EXPECT_EQ(pond.recordMax, 8760);
    EXPECT_EQ(pond.postInflowFile, "LinkDA\\Scn2Lnk1.da");
    EXPECT_EQ(pond.complianceFile, "LinkDA\\ComplyPostFile.da");
    EXPECT_EQ(pond.pond.lengthWidthRatio, 2.5f);
    EXPECT_EQ(pond.pond.floorElevation, 100.25f);
    EXPECT_EQ(pond.pond.depth, 5.25f);
    EXPECT_EQ(pond.pond.invertElevation, 100.5f);
    EXPECT_EQ(pond.pond.sideSlope, (std::array<float, 5>{0.0f, 3.0f, 3.0f, 2.5f, 4.0f}));
    EXPECT_EQ(pond.pond.infiltration.hydraulicConductivity, 1.5f);
    EXPECT_EQ(pond.pond.infiltration.depthWaterTable, 10.0f);
    EXPECT_EQ(pond.pond.infiltration.bioFoul, 1);

    const auto trenchKeys = ReadInputFile(Golden + "/trench_above_point_of_compliance.txt");
    ASSERT_TRUE(trenchKeys);
    InputValues trench;
    ASSERT_TRUE(TrenchInputValues(*trenchKeys, trench));
    EXPECT_EQ(trench.optionOptimize, 2);
    EXPECT_EQ(trench.recordMax, 350592);
    EXPECT_EQ(trench.trench.bottomElevation, 99.5f);
    EXPECT_EQ(trench.trench.length, 50.0f);
    EXPECT_EQ(trench.trench.depth, 4.5f);
    EXPECT_EQ(trench.trench.roughness, 0.035f);
    EXPECT_EQ(trench.trench.infiltration.userHydGrad, 0.8f);
    EXPECT_EQ(trench.trench.infiltration.optHydGradUser, 1);
    // A name with a line break cannot have added a key of its own.
    EXPECT_EQ(trenchKeys->count("OptionOptimize"), 1u);
    EXPECT_EQ(trenchKeys->at("OptionOptimize"), "2");

    EXPECT_FALSE(PondInputValues(*trenchKeys, pond)) << "a trench's file lacks the pond's keys";
    EXPECT_FALSE(ReadInputFile(Golden + "/no such file.txt"));
}

TEST(OptimizeInput, TheStandardsLevelsOfTheFileOrTheShippedOnes)
{
    const auto golden = ReadInputFile(Golden + "/pond_at_point_of_compliance.txt");
    ASSERT_TRUE(golden);
    struct Case {
        const char* name;
        std::map<std::string, std::string> levels;  // the level lines of the file
        bool read;
        DurationLevels expected;
    };
    const Case cases[] = {
        {"an older file without them: the shipped standard", {}, true, {{{2, 0.5f}, {2, 1.0f}, {6, 1.0f}}}},
        {"all three",
         {{"FlowDurationLevel1", "2 0.4"}, {"FlowDurationLevel2", "2 1"}, {"FlowDurationLevel3", "5 1"}},
         true,
         {{{2, 0.4f}, {2, 1.0f}, {5, 1.0f}}}},
        {"one missing", {{"FlowDurationLevel1", "2 0.4"}, {"FlowDurationLevel2", "2 1"}}, false, {}},
        {"a position beyond 10",
         {{"FlowDurationLevel1", "2 0.4"}, {"FlowDurationLevel2", "2 1"}, {"FlowDurationLevel3", "11 1"}},
         false,
         {}},
        {"no fraction",
         {{"FlowDurationLevel1", "2"}, {"FlowDurationLevel2", "2 1"}, {"FlowDurationLevel3", "5 1"}},
         false,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto keys = *golden;
        for (const char* key : DurationLevelKeys)
            keys.erase(key);
        keys.insert(c.levels.begin(), c.levels.end());
        InputValues values;
        ASSERT_EQ(PondInputValues(keys, values), c.read);
        if (!c.read)
            continue;
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            EXPECT_EQ(values.levels[i].position, c.expected[i].position);
            EXPECT_EQ(values.levels[i].fraction, c.expected[i].fraction);
        }
    }
}

TEST(OptimizeFace, RefusesArgumentsItCannotUseThroughLib)
{
    auto* optimize = libbind::Bind<OptimizeFunction>("Optimize", "Optimize");
    // Nothing but the time step is read before the refusal: one scratch value stands for
    // every other argument.
    float f = 0.0f;
    I n = 0;
    float* F = &f;
    I* N = &n;
    for (I step : {0, 1441}) {
        I option = 0, status = -1;
        optimize(&option, &step, F, F, F, F, F, F, N, F, N, N, N, N, F, N, N, N, F, F, F, F, F, F, F, F, F, F, N, F, N,
                 N, N, F, F, F, F, F, F, F, N, N, F, F, F, F, F, F, F, F, F, F, F, F, F, F, N, F, N, &status);
        EXPECT_EQ(status, BadArguments) << "time step " << step;
    }
}
