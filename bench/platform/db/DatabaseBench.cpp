// Speed of the database layer on the project file's roads: many rows written in one
// transaction, and a whole table read back in index order.
#include "platform/db/Database.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

using namespace rainmere::db;
namespace fs = std::filesystem;

namespace {

constexpr int kFields = 10;

fs::path BenchFile(const char* name)
{
    fs::path folder = fs::temp_directory_path() / ("rainmere-bench-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    fs::path file = folder / name;
    fs::remove(file);
    return file;
}

TableDef SinglesTable()
{
    TableDef def{"Singles", {}, {Index{"Sequential", {"IndexNo"}, false, false}}};
    def.Add(Field{"IndexNo", Type::Long});
    for (int f = 0; f < kFields; ++f)
        def.Add(Field{"V" + std::to_string(f), Type::Single});
    return def;
}

std::vector<std::string> SingleNames()
{
    std::vector<std::string> names;
    names.reserve(kFields);
    for (int f = 0; f < kFields; ++f)
        names.push_back("V" + std::to_string(f));
    return names;
}

// 1,000,000 rows of 10 Single fields through the prepared appender, one transaction.
void BM_AppendSingles(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        const fs::path file = BenchFile("AppendSingles.rnm");
        Database db = Database::Create(file);
        TableDef def{"Singles", {}, {}};
        for (const std::string& name : SingleNames())
            def.Add(Field{name, Type::Single});
        db.CreateTable(def);
        state.ResumeTiming();

        Transaction t(db);
        Appender app = db.OpenAppender("Singles", SingleNames());
        for (int r = 0; r < rows; ++r) {
            for (int f = 0; f < kFields; ++f)
                app.SetSingle(f, static_cast<float>(r) * 0.25f + static_cast<float>(f));
            app.Append();
        }
        t.Commit();
        db.Close();

        state.PauseTiming();
        fs::remove(file);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK(BM_AppendSingles)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->Iterations(1);

// The writer's road: AddNew, fields set by name, Update, in one transaction.
void BM_RecordsetAddNew(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    const std::vector<std::string> names = SingleNames();
    for (auto _ : state) {
        state.PauseTiming();
        const fs::path file = BenchFile("AddNew.rnm");
        Database db = Database::Create(file);
        db.CreateTable(SinglesTable());
        state.ResumeTiming();

        Transaction t(db);
        Recordset rs = db.OpenRecordset("Singles");
        for (int r = 0; r < rows; ++r) {
            rs.AddNew();
            rs.Set("IndexNo", r);
            for (int f = 0; f < kFields; ++f)
                rs.Set(names[static_cast<std::size_t>(f)], static_cast<float>(r) + 0.5f * f);
            rs.Update();
        }
        t.Commit();
        db.Close();

        state.PauseTiming();
        fs::remove(file);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK(BM_RecordsetAddNew)->Arg(300'000)->Unit(benchmark::kMillisecond)->Iterations(1);

// The reader's road: the table in the order of its "Sequential" index, fields by name.
// Second argument 1: index values in an order far from the order the rows were added.
void BM_RecordsetReadByIndex(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    const bool permuted = state.range(1) != 0;
    const fs::path file = BenchFile("Read.rnm");
    {
        Database db = Database::Create(file);
        db.CreateTable(SinglesTable());
        Transaction t(db);
        std::vector<std::string> names{"IndexNo"};
        for (const std::string& n : SingleNames())
            names.push_back(n);
        Appender app = db.OpenAppender("Singles", names);
        for (int r = 0; r < rows; ++r) {
            app.SetLong(0, permuted ? (static_cast<std::int64_t>(r) * 7919) % rows : r);
            for (int f = 0; f < kFields; ++f)
                app.SetSingle(f + 1, static_cast<float>(r));
            app.Append();
        }
        t.Commit();
    }
    const std::vector<std::string> names = SingleNames();
    for (auto _ : state) {
        Database db = Database::Open(file, Mode::ReadOnly);
        Recordset rs = db.OpenRecordset("Singles");
        rs.SetIndex("Sequential");
        double sum = 0;
        for (; !rs.Eof(); rs.MoveNext())
            for (const std::string& name : names)
                sum += rs.Field(name).AsSingle();
        benchmark::DoNotOptimize(sum);
    }
    fs::remove(file);
    state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK(BM_RecordsetReadByIndex)
    ->Args({300'000, 0})
    ->Args({300'000, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// The runoff road: a climate series of two fields read step by step in the order of
// its "DateTime" index (150 years at 15 minutes is 5.3 million rows; 2 million here).
void BM_ClimateSeriesRead(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    const fs::path file = BenchFile("Climate.rnm");
    {
        Database db = Database::Create(file);
        db.CreateTable(TableDef{"Precip",
                                {Field{"DateTime", Type::Date}, Field{"Precip", Type::Single}},
                                {Index{"DateTime", {"DateTime"}, false, false}}});
        Transaction t(db);
        Appender app = db.OpenAppender("Precip", {"DateTime", "Precip"});
        for (int r = 0; r < rows; ++r) {
            app.SetDouble(0, 10000.0 + r / 96.0);
            app.SetSingle(1, static_cast<float>(r % 7) * 0.01f);
            app.Append();
        }
        t.Commit();
    }
    for (auto _ : state) {
        Database db = Database::Open(file, Mode::ReadOnly);
        Recordset rs = db.OpenRecordset("Precip");
        rs.SetIndex("DateTime");
        double sum = 0;
        for (; !rs.Eof(); rs.MoveNext())
            sum += rs.Field("Precip").AsSingle() + rs.Field("DateTime").AsDate();
        benchmark::DoNotOptimize(sum);
    }
    fs::remove(file);
    state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK(BM_ClimateSeriesRead)->Arg(2'000'000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
