// Passes of the statistics libraries over a 5,000,000-step series (about 142 water
// years at 15 minutes), beside the time to read the same file once.
#include "Crestrate.h"
#include "ExceedAfter.h"
#include "ExceedBefore.h"
#include "Pondgauge.h"
#include "SeriesFile.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

using namespace rainmere;

namespace {

constexpr int64_t Steps = 5000000;
constexpr int32_t FirstWaterYear = 1871;
constexpr int32_t Minutes = 15;

int64_t WholeWaterYearSteps()
{
    int64_t days = 0;
    int32_t years = 0;
    for (int32_t wy = FirstWaterYear;; ++wy) {
        const int32_t y = wy;  // February of water year wy
        const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
        const int64_t next = days + (leap ? 366 : 365);
        if (next * 96 > Steps)
            break;
        days = next;
        ++years;
    }
    return days * 96;
}

// A synthetic runoff series: a small base flow with storms of random size and length.
const std::string& SeriesPath()
{
    static const std::string path = [] {
        const std::filesystem::path file = std::filesystem::temp_directory_path() / "rainmere_stats_bench.da";
        statcal::SeriesFile out;
        out.Open(file.string(), statcal::FileMode::Create, 1);
        std::mt19937 random(42);
        std::exponential_distribution<float> peak(0.3f);
        std::bernoulli_distribution stormStarts(0.002);
        std::vector<float> record(statcal::SeriesBlockLength);
        float storm = 0.0f;
        for (int64_t rec = 1; (rec - 1) * statcal::SeriesBlockLength < Steps; ++rec) {
            for (float& q : record) {
                if (stormStarts(random))
                    storm = peak(random);
                storm *= 0.97f;
                q = 0.05f + storm;
            }
            out.WriteRecord(rec, record);
        }
        return file.string();
    }();
    return path;
}

// The bench series opened for reading, with its record buffer.
struct OpenSeries {
    statcal::SeriesFile file;
    std::vector<float> buffer;
    OpenSeries()
    {
        file.Open(SeriesPath(), statcal::FileMode::Read, 1);
        buffer.resize(file.RecordValues());
    }
};

// The record every pass below works on: its whole water years.
template <typename Input>
Input RecordInput()
{
    Input in;
    in.firstWaterYear = FirstWaterYear;
    in.recordCount = WholeWaterYearSteps();
    in.stepMinutes = Minutes;
    return in;
}

// The record and the design flows of the duration curves.
template <typename Input>
Input CurveInput()
{
    Input in = RecordInput<Input>();
    in.qmax = 40.0f;
    in.q50 = 30.0f;
    in.q5 = 12.0f;
    in.q2 = 6.0f;
    return in;
}

void ReadOnce(benchmark::State& state)
{
    OpenSeries series;
    const int64_t records = statcal::RecordCountForSteps(Steps);
    for (auto _ : state) {
        for (int64_t rec = 1; rec <= records; ++rec) {
            series.file.ReadRecord(rec, series.buffer);
            benchmark::DoNotOptimize(series.buffer.data());
        }
    }
    state.SetItemsProcessed(state.iterations() * Steps);
}
BENCHMARK(ReadOnce)->Unit(benchmark::kMillisecond);

void PeakFlows(benchmark::State& state, bool annualOnly)
{
    OpenSeries series;
    auto in = RecordInput<crestrate::FloodInput>();
    in.annualOnly = annualOnly;
    auto result = std::make_unique<crestrate::FloodResult>();
    for (auto _ : state) {
        crestrate::AnalysePeaks(series.file, in, series.buffer, *result);
        benchmark::DoNotOptimize(result->quantiles);
    }
    state.counters["years"] = result->annualCount;
    state.counters["peaks"] = result->peakCount;
    state.counters["status"] = result->status;
}
void AnnualMaxima(benchmark::State& state)
{
    PeakFlows(state, true);
}
void AnnualMaximaAndPartialDuration(benchmark::State& state)
{
    PeakFlows(state, false);
}
BENCHMARK(AnnualMaxima)->Unit(benchmark::kMillisecond);
BENCHMARK(AnnualMaximaAndPartialDuration)->Unit(benchmark::kMillisecond);

void DurationCurvePre(benchmark::State& state)
{
    OpenSeries series;
    const auto in = CurveInput<exceedbefore::PreInput>();
    exceedbefore::PreResult result;
    for (auto _ : state) {
        exceedbefore::BuildPreCurve(series.file, in, series.buffer, result);
        benchmark::DoNotOptimize(result.curve);
    }
    state.counters["status"] = result.status;
}
BENCHMARK(DurationCurvePre)->Unit(benchmark::kMillisecond);

void DurationCurvesPost(benchmark::State& state)
{
    OpenSeries series;
    auto in = CurveInput<exceedafter::PostInput>();
    in.preClassWidth = 0.25f;
    exceedafter::PostResult result;
    for (auto _ : state) {
        exceedafter::BuildPostCurves(series.file, in, series.buffer, result);
        benchmark::DoNotOptimize(result.curveA);
    }
    state.counters["status"] = result.status;
}
BENCHMARK(DurationCurvesPost)->Unit(benchmark::kMillisecond);

// Water-level maxima of every water year, or of one calendar month of every year
// (the scan then searches eleven months of steps for the first day of the month).
void WaterLevels(benchmark::State& state, int32_t periodSelector)
{
    OpenSeries series;
    pondgauge::LevelInput in;
    in.periodSelector = periodSelector;
    in.firstWaterYear = FirstWaterYear;
    in.stepBound = WholeWaterYearSteps() + 1;
    in.series = 1;
    in.stepMinutes = Minutes;
    auto result = std::make_unique<pondgauge::LevelResult>();
    for (auto _ : state) {
        pondgauge::AnalyseLevels(series.file, in, series.buffer, *result);
        benchmark::DoNotOptimize(result->quantiles);
    }
    state.counters["periods"] = result->count;
    state.counters["status"] = result->status;
}
void WaterLevelsByWaterYear(benchmark::State& state)
{
    WaterLevels(state, 0);
}
void WaterLevelsOfJuly(benchmark::State& state)
{
    WaterLevels(state, 7);
}
BENCHMARK(WaterLevelsByWaterYear)->Unit(benchmark::kMillisecond);
BENCHMARK(WaterLevelsOfJuly)->Unit(benchmark::kMillisecond);

}  // namespace
