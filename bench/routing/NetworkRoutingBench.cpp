// Network routing speed over 61 years of 15-minute steps (2,137,000 steps, 214 records):
// the routing of a scenario (order, work files, every link routed through its library as the
// program binds it) for a single pond, and for a network of ten links (five
// ponds, a bioretention cell, a splitter, a trench and two channels); and a chain of five
// ponds with twenty subbasins routed as a run routes it, at once on a pool of the argument's
// threads (0: one per hardware thread), the ponds one record behind the other.
#include "routing/LinkFiles.h"
#include "routing/LinkOrder.h"
#include "routing/LinkRouter.h"
#include "routing/RoutingDriver.h"
#include "routing/SSDTables.h"

#include "calc/statcal/SeriesFile.h"
#include "model/Project.h"
#include "network/Elements.h"
#include "platform/prompt/Prompter.h"
#include "platform/settings/WorkingFolder.h"
#include "platform/tasks/TaskPool.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

using namespace rainmere;

namespace {

namespace fs = std::filesystem;

constexpr std::int32_t Block = statcal::SeriesBlockLength;
constexpr std::int64_t Steps = 61LL * 35064;  // 61 years of 365.25 days

class SilentPrompter : public prompt::Prompter {
public:
    prompt::Answer Ask(const prompt::Message& message) override
    {
        last = message.text;
        return prompt::Answer::OK;
    }
    std::string last;
};

// Writes the runoff file of subbasins with storms of these peaks (cfs) and the step index
// file in the working folder: a storm of some hours every few days, rain with it, a little
// evaporation always.
void WriteClimate(const std::vector<double>& peaks)
{
    const auto columns = static_cast<int>(peaks.size());
    const auto records = statcal::RecordCountForSteps(Steps, Block);
    statcal::SeriesFile runoff;
    statcal::StepIndexFile steps;
    runoff.Open("TSRunoff1.da", statcal::FileMode::Create, columns, Block);
    steps.Open("PPTEvapFile.da", statcal::FileMode::Create, Block);
    std::vector<float> record(static_cast<std::size_t>(columns) * Block), precipitation(Block), evaporation(Block);
    std::vector<std::int32_t> minutes(Block);
    for (std::int64_t k = 1; k <= records; ++k) {
        for (std::int32_t p = 0; p < Block; ++p) {
            const std::int64_t t = (k - 1) * Block + p + 1;
            const bool inRun = t <= Steps;
            const double x = static_cast<double>(t % 431) / 30.0;
            const double storm = inRun && x < 1.0 ? std::sin(3.14159265 * x) * (1.0 + 0.5 * std::sin(t * 0.0013)) : 0.0;
            for (int c = 0; c < columns; ++c)
                record[static_cast<std::size_t>(c) * Block + p] = static_cast<float>(peaks[c] * storm);
            minutes[p] = inRun ? 15 : 0;
            precipitation[p] = storm > 0.0 ? 0.02f : 0.0f;
            evaporation[p] = inRun ? 0.0015f : 0.0f;
        }
        runoff.WriteRecord(k, record);
        steps.WriteRecord(k, minutes, precipitation, evaporation);
    }
}

struct Network {
    Project project;
    SilentPrompter prompter;
    routing::RoutingProgress progress;
    routing::RoutingContext context{project, prompter, progress};
    fs::path folder;

    explicit Network(const std::string& name) : folder(fs::temp_directory_path() / ("rainmere-routing-bench-" + name))
    {
        fs::remove_all(folder);
        fs::create_directories(folder);
        settings::WorkingFolder::Redirect(folder);
        fs::current_path(folder);
        context.run.TimeStepMinutes = 15;
        context.run.SimStepCount = static_cast<std::int32_t>(Steps);
        context.run.TSBlockCount = static_cast<std::int32_t>(statcal::RecordCountForSteps(Steps, Block));
        context.run.TSBlockLength = Block;
        context.run.Compression = 1;
        context.run.RunoffFileName = "TSRunoff1.da";
        context.run.PPTEvapFileName = "PPTEvapFile.da";
    }
    ~Network() { fs::remove_all(folder); }

    RainmereClass& Scenario() { return project.ProjectScenarios(1); }

    Link& Add(std::int16_t type, std::initializer_list<std::string> downstream)
    {
        const auto link = Scenario().Links().Add("");
        link->LinkType = type;
        DownstreamArray entries{};
        std::size_t j = 0;
        for (const std::string& id : downstream)
            entries[j++] = id;
        link->NoDownstreamLinks = static_cast<std::int16_t>(downstream.size());
        link->SetDownstreamConnections(entries);
        network::WithFacilities(Scenario(), type, [&link](auto& records) { records.Add(link->ID()); });
        return *link;
    }
    void Drain(const std::string& link)
    {
        const auto subbasin = Scenario().Subbasins().Add("");
        subbasin->SubbasintoLink = link;
        subbasin->DAFileFieldNo = static_cast<std::int16_t>(Scenario().Subbasins().Count());
    }
    // A pond of `acres`, 8 ft deep, with an orifice and an overflow: a table the level pool
    // routes in one sub-step most of the time.
    static void PondTable(Link& link, double acres, double orifice)
    {
        SSDColumn z{}, a{}, s{}, q{}, f{};
        for (int i = 0; i < 60; ++i) {
            const double d = 8.0 * i / 59.0;
            z[i] = static_cast<float>(100.0 + d);
            a[i] = static_cast<float>(acres);
            s[i] = static_cast<float>(acres * d);
            q[i] = static_cast<float>(orifice * std::sqrt(d) + (d > 6.0 ? 10.0 * std::pow(d - 6.0, 1.5) : 0.0));
            f[i] = i == 0 ? 0.0f : 0.02f;
        }
        link.SetSSDTable(60, z, a, s, q, f);
    }
};

// Orders the links, sets up their work files and routes them (the tables are the ones set).
void Run(benchmark::State& state, Network& network)
{
    for (auto _ : state) {
        std::int32_t flag = 0;
        routing::OrderLinks(network.context, 1, flag);
        network.context.RouteStepCount = network.context.run.SimStepCount;
        if (flag == 0)
            routing::SetupLinkDAFiles(network.context, 1, flag);
        if (flag == 0)
            routing::RouteLinks(network.context, 1, 0, flag);
        if (flag != 0)
            state.SkipWithError(network.prompter.last.c_str());
    }
    state.SetItemsProcessed(state.iterations() * Steps * network.Scenario().Links().Count());
}

void BM_SinglePond(benchmark::State& state)
{
    Network network("pond");
    Link& pond = network.Add(LinkTypeStructure, {});
    Network::PondTable(pond, 1.0, 3.0);
    network.Drain("Lnk1");
    WriteClimate({1.0});
    Run(state, network);
}

void BM_TenLinkNetwork(benchmark::State& state)
{
    // Ponds 1-3 and the bioretention cell 4 drain into pond 5; the splitter 6 sends low
    // flows to the trench 7, the rest down channel 8 into pond 9 and channel 10.
    Network network("network");
    for (const char* into : {"Lnk5", "Lnk5", "Lnk5"})
        network.Add(LinkTypeStructure, {into});
    network.Add(LinkTypeBioRetention, {"Lnk5"});
    network.Add(LinkTypeStructure, {"Lnk6"});
    network.Add(LinkTypeFlowfork, {"Lnk8", "Lnk7"});
    network.Add(LinkTypeInfiltTrench, {});
    network.Add(LinkTypeOpenChannel, {"Lnk9"});
    network.Add(LinkTypeStructure, {"Lnk10"});
    network.Add(LinkTypeOpenChannel, {});
    for (const char* id : {"Lnk1", "Lnk2", "Lnk3", "Lnk4", "Lnk5", "Lnk9"})
        network.Drain(id);
    const std::vector<float> in{0.0f, 0.3f, 1000.0f}, channel{0.0f, 0.0f, 999.7f}, trench{0.0f, 0.3f, 0.3f};
    network.Scenario().Flowforks().Item("Lnk6")->SetDeviceParameters(3, in, channel, trench);
    // The tables the builders make from the records' defaults (the cell's small subbasin
    // keeps within its default table), and larger ponds than the default one.
    routing::SSDTableRun tableRun;
    for (Link& link : network.Scenario().Links())
        if (routing::TryBuildSSDTable(network.Scenario(), link, tableRun))
            Network::PondTable(link, 0.05, 0.2);
    for (const char* id : {"Lnk1", "Lnk2", "Lnk3", "Lnk5", "Lnk9"})
        Network::PondTable(*network.Scenario().Links().Item(id), 2.0, 4.0);
    WriteClimate({0.8, 1.1, 1.4, 0.05, 2.0, 2.3});
    Run(state, network);
}

void BM_FivePondChainAtOnce(benchmark::State& state)
{
    Network network("chain");
    for (int p = 1; p <= 5; ++p) {
        Link& pond = p < 5 ? network.Add(LinkTypeUserRatingTable, {"Lnk" + std::to_string(p + 1)})
                           : network.Add(LinkTypeUserRatingTable, {});
        // 10 acres, 8 ft deep, q = 15 sqrt(depth) cfs.
        SSDColumn z{}, a{}, s{}, q{}, f{};
        for (int i = 0; i < 40; ++i) {
            const double d = 8.0 * i / 39.0;
            z[i] = static_cast<float>(d);
            a[i] = 10.0f;
            s[i] = static_cast<float>(10.0 * d);
            q[i] = static_cast<float>(15.0 * std::sqrt(d));
        }
        network.Scenario().UserRatingTables().Item(pond.ID())->SetRatingTable(40, 0.0f, z, a, s, q, f);
    }
    std::vector<double> peaks;
    for (int n = 0; n < 20; ++n) {
        network.Drain("Lnk" + std::to_string(1 + n % 5));
        peaks.push_back(1.0 + 0.1 * n);
    }
    WriteClimate(peaks);
    tasks::TaskPool pool(static_cast<unsigned>(state.range(0)));
    for (auto _ : state) {
        std::vector<routing::ScenarioRouting> scenarios{{&network.context, 1, 0}};
        routing::RouteNetworksAtOnce(scenarios, pool, {});
        if (scenarios[0].flag != 0)
            state.SkipWithError(network.prompter.last.c_str());
    }
    state.SetItemsProcessed(state.iterations() * Steps * 5);
    state.counters["threads"] = pool.Size();
}

}  // namespace

BENCHMARK(BM_FivePondChainAtOnce)->Unit(benchmark::kMillisecond)->Iterations(3)->Arg(0)->Arg(1)->UseRealTime();
BENCHMARK(BM_SinglePond)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_TenLinkNetwork)->Unit(benchmark::kMillisecond)->Iterations(3);
