// Opening a large project: the 30-link project with seasons of the writer's benchmark
// (about 300,000 rows), read whole into a project.
#include "bench/projectfile/LargeProject.h"
#include "projectfile/reader/ProjectReader.h"
#include "projectfile/schema/ProjectFileCreate.h"
#include "projectfile/writer/ProjectFileWriter.h"

#include "model/Project.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

using namespace rainmere;
namespace fs = std::filesystem;

void BM_ReadLargeProject(benchmark::State& state)
{
    const fs::path dir = fs::temp_directory_path() / "rainmere_bench_projectfile_reader";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path file = dir / "Large.rnm";

    {
        Project project;
        projectfile::bench::BuildLargeProject(project);
        project.Settings.ProjectFilePath = file.string();
        projectfile::bench::SilentPrompter prompter;
        projectfile::CreateProjectFile(file);
        if (!projectfile::FileWrite(project, 0, projectfile::FileWriteServices{prompter})) {
            state.SkipWithError("save failed");
            return;
        }
    }

    projectfile::bench::SilentPrompter prompter;
    for (auto _ : state) {
        Project project;
        if (projectfile::ReadFile(project, file.string(), projectfile::ReadFileServices{prompter}) !=
            projectfile::ReadFileResult::Opened) {
            state.SkipWithError("read failed");
        }
        benchmark::DoNotOptimize(project.ProjectScenarios(2).Links().Count());
    }
    const std::int64_t rows = projectfile::bench::RowsInFile(file);
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["rows_per_s"] =
        benchmark::Counter(static_cast<double>(rows) * state.iterations(), benchmark::Counter::kIsRate);
    fs::remove_all(dir);
}
BENCHMARK(BM_ReadLargeProject)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
