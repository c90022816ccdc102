// Saving a large project: 30 links with seasons (15 per scenario, each with season
// records) and their statistics, about 300,000 rows, into a file saved once before.
#include "bench/projectfile/LargeProject.h"
#include "projectfile/schema/ProjectFileCreate.h"
#include "projectfile/writer/ProjectFileWriter.h"

#include "model/Project.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

using namespace rainmere;
namespace fs = std::filesystem;

void BM_SaveLargeProject(benchmark::State& state)
{
    const fs::path dir = fs::temp_directory_path() / "rainmere_bench_projectfile";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path file = dir / "Large.rnm";

    Project project;
    projectfile::bench::BuildLargeProject(project);
    project.Settings.ProjectFilePath = file.string();

    projectfile::bench::SilentPrompter prompter;
    projectfile::FileWriteServices services{prompter};
    projectfile::CreateProjectFile(file);
    projectfile::FileWrite(project, 0, services);  // the file holds a project already, as on Save

    for (auto _ : state) {
        if (!projectfile::FileWrite(project, 0, services))
            state.SkipWithError("save failed");
    }
    const std::int64_t rows = projectfile::bench::RowsInFile(file);
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["rows_per_s"] =
        benchmark::Counter(static_cast<double>(rows) * state.iterations(), benchmark::Counter::kIsRate);
    fs::remove_all(dir);
}
BENCHMARK(BM_SaveLargeProject)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
