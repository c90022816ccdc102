// The reference data: simulating one 61-year, 15-minute rainfall series, and reading
// such a series back through the database layer in "DateTime" order as the runoff run
// does (run from the program folder, after the build has generated the databases).
#include "Calendar.h"
#include "Rainfall.h"

#include "platform/db/Database.h"

#include <benchmark/benchmark.h>

#include <filesystem>

using namespace rainmere;

static void BM_SimulateNsrp61Years15Min(benchmark::State& state)
{
    refdata::NsrpParameters p{};
    for (auto& m : p)
        m = {0.21, 4.0, 3.0, 1.2, 0.1};
    const long start = refdata::DaySerial(1948, 10, 1), end = refdata::DaySerial(2009, 10, 1);
    for (auto _ : state) {
        std::vector<double> v = refdata::SimulateNsrp(p, start, end, 15, 1);
        benchmark::DoNotOptimize(v.data());
    }
}
BENCHMARK(BM_SimulateNsrp61Years15Min)->Unit(benchmark::kMillisecond);

static void BM_ReadExtendedSeries(benchmark::State& state)
{
    const auto path = std::filesystem::current_path() / "ZunRegions.mdb";
    if (!std::filesystem::exists(path)) {
        state.SkipWithError("ZunRegions.mdb not in the current folder");
        return;
    }
    std::int64_t rows = 0;
    for (auto _ : state) {
        db::Database database = db::Database::Open(path, db::Mode::ReadOnly);
        db::Recordset rs = database.OpenRecordset("PrecipSynLowland15min");
        rs.SetIndex("DateTime");
        double total = 0;
        rows = 0;
        for (; !rs.Eof(); rs.MoveNext(), ++rows)
            total += rs.Field("Precip").AsSingle();
        benchmark::DoNotOptimize(total);
    }
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_ReadExtendedSeries)->Unit(benchmark::kMillisecond)->Iterations(2);
