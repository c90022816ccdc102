// The optimiser as Route runs it: a two-scenario project over the generated 61-year record
// of the default region at 15 minutes (four subbasins in each scenario), the post-developed
// subbasins draining into one pond, the optimiser's target and point of compliance, sized
// with three orifices (option code 2). The runoff is computed once before; each iteration is
// a Route with Yes to the optimiser: the routing above the pond, the search, the routing
// with the sized pond and the statistics. Process CPU time counts every thread of the
// search, so it bounds the time the search would take on one core.
#include "RunProject.h"

#include "run/RunCommand.h"

#include "network/Elements.h"
#include "platform/prompt/Prompter.h"
#include "statistics/DurationCompliance.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

using namespace rainmere;
namespace fs = std::filesystem;

namespace {

// Yes to the optimiser's question, OK to every box; the first box that is neither is kept.
class YesPrompter : public prompt::Prompter {
public:
    using Prompter::Ask;
    prompt::Answer Ask(const prompt::Message& message) override
    {
        if (message.title == "Optimizer Warning")
            return prompt::Answer::Yes;
        if (message.title != "Optimization" && other.empty())
            other = message.title + ": " + message.text;
        return prompt::Answer::OK;
    }
    std::string other;
};

struct Bench {
    Project project;
    YesPrompter prompter;
    run::RunWindow window;
    run::RunCommand command{project, prompter, window};
    fs::path work;
    bool ok = false;

    Bench()
    {
        const fs::path root = fs::temp_directory_path() / "rainmere_optimizer_run_bench";
        work = root / "work";
        ok = runtest::BuildTwoScenarioProject(project, prompter, work, root / "settings",
                                              runtest::ProjectShape{4, 3, 1, 61});
        if (!ok)
            return;
        // The post-developed pond Lnk1 becomes a structure, three orifices to be sized.
        RainmereClass& post = project.ProjectScenarios(2);
        post.Links().Item("Lnk1")->LinkType = LinkTypeStructure;
        network::WithFacilities(post, LinkTypeStructure, [](auto& records) { records.Add("Lnk1"); });
        Structure& st = *post.Structures().Item("Lnk1");
        const SideSlopeArray slopes{0.0f, 3.0f, 3.0f, 3.0f, 3.0f};
        st.SetOptimizeParms(100.0f, 100.0f, 105.0f, 2, slopes, 2.0f, 0.0f, 0.0f, 0, 0, 0.0f, 0, 0, 0.0f, 0);
        DeviceTypeArray types{3, 9};
        SandFilterArray sand{};
        DeviceParameterArray parameters{};
        parameters[0] = {100.0f, 0.25f, 0.0f, 0.0f, 0.0f};
        RiserParameterArray riser{105.0f, 2.0f, 0.0f, 0.0f, 0.0f, 1.0f};
        st.SetDeviceParameters(2, types, sand, parameters, riser, 105.0f, 1);
        st.SetPondGeometry(100.0f, 50.0f, 2.0f, 5.0f, slopes, 100.0f, 106.0f);
        project.OptimizerLinkID = "Lnk1";
        // The runoff, once.
        ok = command.Route(run::RunOptions{15, false}) == run::RunOutcome::Complete;
    }

    // "Trials: n in s s" of the optimiser's report.
    int Trials() const
    {
        std::ifstream in(work / "OptimizationReport.trk");
        std::string line;
        int trials = 0;
        while (std::getline(in, line))
            if (line.starts_with("Trials: "))
                trials = std::stoi(line.substr(8));
        return trials;
    }
};

Bench& TheBench()
{
    static Bench bench;
    return bench;
}

void BM_OptimizeThreeOrificePondInRoute61Years15Min(benchmark::State& state)
{
    Bench& b = TheBench();
    if (!b.ok) {
        state.SkipWithError(("the project could not be built or run: " + b.prompter.other).c_str());
        return;
    }
    run::RunOutcome outcome = run::RunOutcome::Complete;
    for (auto _ : state)
        outcome = b.command.Route(run::RunOptions{15, false});
    if (outcome != run::RunOutcome::Complete || !b.prompter.other.empty())
        state.SkipWithError(("the run did not complete: " + b.prompter.other).c_str());
    const auto& r = b.project.ComplianceResults;
    state.counters["passes"] = statistics::FlowDurationVerdict(r) == statistics::Verdict::Pass ? 1 : 0;
    state.counters["trials"] = b.Trials();
    state.counters["routing_s"] = b.command.LastTimings().routing;
    state.counters["steps"] = b.command.RunValues(2).SimStepCount;
}
BENCHMARK(BM_OptimizeThreeOrificePondInRoute61Years15Min)
    ->Unit(benchmark::kSecond)
    ->Iterations(1)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

}  // namespace
