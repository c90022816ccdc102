// The whole Route of a two-scenario project (20 subbasins in each scenario on 11 pervious
// land types and roofs, five ponds in a chain in the post-developed one) over the generated
// 61-year record of the default region at 15 minutes: runoff of both scenarios, routing of
// both networks, the statistics of the points of compliance and the duration comparison,
// with the share of each part as counters (seconds). A second Route with nothing stale
// routes the post-developed scenario again and recomputes the statistics; a third project
// has separate climates. The argument is the run's threads (0: one per hardware thread of
// the machine).
#include "RunProject.h"

#include "run/RunCommand.h"

#include "platform/prompt/Prompter.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

using namespace rainmere;
namespace fs = std::filesystem;

namespace {

class SilentPrompter : public prompt::Prompter {
public:
    using Prompter::Ask;
    prompt::Answer Ask(const prompt::Message& message) override
    {
        if (messages == 0)
            first = message.title + ": " + message.text;
        ++messages;
        return prompt::Answer::OK;
    }
    int messages = 0;
    std::string first;
};

struct Bench {
    Project project;
    SilentPrompter prompter;
    run::RunWindow window;
    run::RunCommand command{project, prompter, window};
    bool ok = false;

    // separateClimates: the post-developed scenario on another region's series.
    explicit Bench(bool separateClimates = false)
    {
        const fs::path root = fs::temp_directory_path() /
                              (separateClimates ? "rainmere_whole_run_bench_separate" : "rainmere_whole_run_bench");
        ok = runtest::BuildTwoScenarioProject(project, prompter, root / "work", root / "settings",
                                              runtest::ProjectShape{20, 11, 5, 61}) &&
             prompter.messages == 0;
        if (separateClimates) {
            ProjectSettings& s = project.Settings;
            s.DualClimate = 1;
            s.PrecipTSTablePost =
                s.PrecipTSTable == "PrecipSynUpland15min" ? "PrecipSynCentral15min" : "PrecipSynUpland15min";
            s.EvapTSTablePost = s.EvapTSTable == "EvapSynUplandDaily" ? "EvapSynCentralDaily" : "EvapSynUplandDaily";
        }
    }
};

Bench& TheBench()
{
    static Bench bench;
    return bench;
}

void Report(benchmark::State& state, const Bench& b, run::RunOutcome outcome)
{
    if (outcome != run::RunOutcome::Complete || b.prompter.messages != 0)
        state.SkipWithError(("the run did not complete: " + b.prompter.first).c_str());
    const auto& t = b.command.LastTimings();
    state.counters["runoff_s"] = t.runoff;
    state.counters["routing_s"] = t.routing;
    state.counters["statistics_s"] = t.statistics;
    state.counters["steps"] = b.command.RunValues(2).SimStepCount;
    state.counters["threads"] = b.command.Threads();
}

// Whole Routes of the project, its runoff made stale before each, on the argument's threads.
void RouteWhole(benchmark::State& state, Bench& b)
{
    if (!b.ok) {
        state.SkipWithError("the generated region database is missing");
        return;
    }
    b.command.SetThreads(static_cast<unsigned>(state.range(0)));
    run::RunOutcome outcome = run::RunOutcome::Complete;
    for (auto _ : state) {
        b.project.ProjectScenarios(1).SimUpdateStatus = 0;
        outcome = b.command.Route(run::RunOptions{15, false});
    }
    Report(state, b, outcome);
}

void BM_WholeRunTwoScenarios61Years15Min(benchmark::State& state)
{
    RouteWhole(state, TheBench());
}
BENCHMARK(BM_WholeRunTwoScenarios61Years15Min)->Unit(benchmark::kMillisecond)->Iterations(2)->Arg(0)->Arg(1);

void BM_RouteAgainNothingStale(benchmark::State& state)
{
    Bench& b = TheBench();
    if (!b.ok) {
        state.SkipWithError("the generated region database is missing");
        return;
    }
    b.command.SetThreads(static_cast<unsigned>(state.range(0)));
    run::RunOutcome outcome = run::RunOutcome::Complete;
    for (auto _ : state)
        outcome = b.command.Route(run::RunOptions{15, false});
    Report(state, b, outcome);
}
BENCHMARK(BM_RouteAgainNothingStale)->Unit(benchmark::kMillisecond)->Iterations(2)->Arg(0)->Arg(1);

// The whole Route with separate climates: each scenario's runoff from its own series, both
// computed at once.
void BM_WholeRunSeparateClimates(benchmark::State& state)
{
    static Bench b(true);
    RouteWhole(state, b);
}
BENCHMARK(BM_WholeRunSeparateClimates)->Unit(benchmark::kMillisecond)->Iterations(2)->Arg(0)->Arg(1);

}  // namespace
