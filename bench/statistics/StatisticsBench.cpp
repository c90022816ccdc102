// The statistics procedures over 61 water years at 15 minutes (2,138,880 steps):
//  - one element: the flood statistics, the partial-duration peaks (Crestrate with the
//    label "ALL") and the predeveloped duration curve of one runoff series, and the two
//    post-developed curves of the other scenario's, beside one read of a runoff file;
//  - a whole statistics pass of a project of 30 links (15 in each scenario) and one
//    subbasin in each scenario: flood statistics of the subbasins and of every link's
//    inflow and outflow, their log-Pearson fits, every duration curve and both
//    compliance comparisons.
// The link files are hard links to one written file, so the disk holds it once; each
// procedure still opens and reads its own name.
#include "statistics/DurationCompliance.h"
#include "statistics/DurationStats.h"
#include "statistics/FloodStats.h"
#include "statistics/LP3Stats.h"
#include "statistics/StatsLibraries.h"

#include "SeriesFile.h"

#include "platform/libbind/LibraryBinder.h"
#include "platform/prompt/Prompter.h"
#include "platform/settings/WorkingFolder.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

using namespace rainmere;
using namespace rainmere::statistics;

namespace {

namespace fs = std::filesystem;

constexpr int64_t Steps = 2138880;  // water years 1949 to 2009 at 15 minutes
constexpr int LinksPerScenario = 15;

class SilentPrompter : public prompt::Prompter {
public:
    prompt::Answer Ask(const prompt::Message&) override
    {
        ++shown;
        return prompt::Answer::OK;
    }
    int shown = 0;
};

void WriteSeries(const fs::path& path, int seriesCount, int column, float scale)
{
    statcal::SeriesFile out;
    out.Open(path.string(), statcal::FileMode::Create, seriesCount);
    std::mt19937 random(7);
    std::exponential_distribution<float> peak(0.3f);
    std::bernoulli_distribution stormStarts(0.002);
    std::vector<float> record(out.RecordValues(), 0.0f);
    float storm = 0.0f;
    const int64_t n = statcal::SeriesBlockLength;
    for (int64_t rec = 1; (rec - 1) * n < Steps; ++rec) {
        for (int64_t p = 0; p < n; ++p) {
            if (stormStarts(random))
                storm = peak(random);
            storm *= 0.97f;
            const float q = (rec - 1) * n + p < Steps ? scale * (0.05f + storm) : 0.0f;
            for (int s = 1; s <= seriesCount; ++s)
                record[static_cast<std::size_t>((s - 1) * n + p)] = s == column || s <= 2 ? q : 0.0f;
        }
        out.WriteRecord(rec, record);
    }
}

// The bench project on its work folder, written once.
struct BenchProject {
    BenchProject() : context(project, prompter, display, expansion)
    {
        work = fs::temp_directory_path() / "rainmere_statistics_bench";
        settings::WorkingFolder::Redirect(work);
        fs::create_directories(work / "LinkDA");
        ProjectSettings& s = project.Settings;
        s.ProgramFolder = libbind::ProgramFolder().string() + "/";
        s.DateStart = 17807.0;          // 1 October 1948
        s.DateEnd = 17807.0 + 22280.0;  // 1 October 2009
        s.DELT60 = 0.25f;
        s.LP3Enabled = VbTrue;
        s.FlowStandards = {FlowStandard{"Half 2-Year", 2, 0.5f}, FlowStandard{"2-Year", 2, 1.0f},
                           FlowStandard{"50-Year", 6, 1.0f}};
        s.LIDStandards = {FlowStandard{"LID low", 2, 0.1f}, FlowStandard{"LID high", 2, 0.5f}};
        if (!fs::exists(work / "TSRunoff2.da")) {
            WriteSeries(work / "TSRunoff1.da", 1, 1, 1.0f);
            WriteSeries(work / "TSRunoff2.da", 1, 1, 1.2f);
            WriteSeries(work / "link.da", 7, 2, 1.0f);
        }
        for (int16_t n = 1; n <= 2; ++n) {
            project.ProjectScenarios(n).Subbasins().Add("Sub1")->DAFileFieldNo = 1;
            for (int i = 1; i <= LinksPerScenario; ++i) {
                const std::string id = "Lnk" + std::to_string(i);
                auto link = project.ProjectScenarios(n).Links().Add(id);
                link->LinkName = "Link " + std::to_string(i);
                const fs::path file = work / "LinkDA" / ("Scn" + std::to_string(n) + id + ".da");
                if (!fs::exists(file))
                    fs::create_hard_link(work / "link.da", file);
            }
        }
        project.ProjectScenarios(2).Links().Item("Lnk1")->POCStatus = 2;
        project.POCSubbasinID[1] = "Sub1";
        project.POCLinkID[2] = "Lnk1";
    }

    fs::path work;
    Project project;
    SilentPrompter prompter;
    StatsDisplay display;
    simulation::ExpansionView expansion;
    StatsContext context;
};

BenchProject& Bench()
{
    static BenchProject bench;
    return bench;
}

void ReadRunoffOnce(benchmark::State& state)
{
    BenchProject& b = Bench();
    statcal::SeriesFile file;
    file.Open((b.work / "TSRunoff1.da").string(), statcal::FileMode::Read, 1);
    std::vector<float> buffer(file.RecordValues());
    for (auto _ : state) {
        for (int64_t rec = 1; rec <= statcal::RecordCountForSteps(Steps); ++rec) {
            file.ReadRecord(rec, buffer);
            benchmark::DoNotOptimize(buffer.data());
        }
    }
}
BENCHMARK(ReadRunoffOnce)->Unit(benchmark::kMillisecond);

void OneElement(benchmark::State& state)
{
    BenchProject& b = Bench();
    StatsContext& c = b.context;
    int16_t flag = 0;
    // The post-developed curve needs the subbasin's own largest flow and the reference's
    // curve: computed once before the runs.
    b.project.Settings.CurrentScenarioNo = 2;
    SubbasinFloodStats(c, "Sub1", 2, flag);
    b.project.Settings.CurrentScenarioNo = 1;
    for (auto _ : state) {
        SubbasinFloodStats(c, "Sub1", 2, flag);
        // The partial-duration peaks of the same series.
        auto name = NameField("TSRunoff1.da");
        int32_t one = 1, minutes = 15, season = 0, sm = 10, sd = 1, em = 9, ed = 30, block = 10000, status = 0;
        int32_t n = 0, m = 0;
        std::vector<float> f250(250), f2000(2000), buffer(10000), lmom(5), q(10);
        std::vector<int32_t> i250(250), i2000(2000);
        float q2 = 0, qmax = 0;
        CrestrateExport()(&c.StatsWindow.FirstWaterYear, name.data(), &c.StatsWindow.FirstStep, "ALL",
                          &c.StatsWindow.StepCount, &one, &one, &minutes, &season, &sm, &sd, &em, &ed, &n, f250.data(),
                          i250.data(), i250.data(), i250.data(), i250.data(), i250.data(), f250.data(), f250.data(),
                          lmom.data(), q.data(), &q2, &qmax, &m, f2000.data(), i2000.data(), i2000.data(), i2000.data(),
                          i2000.data(), i2000.data(), f2000.data(), f2000.data(), buffer.data(), &block, &status);
        SubbasinDurStatsPre(c, "Sub1", 2, flag);
        SubbasinDurStatsPost(c, "Sub1", 2, flag);
        benchmark::DoNotOptimize(status);
        state.counters["peaks"] = m;
    }
    state.counters["flag"] = flag;
}
BENCHMARK(OneElement)->Unit(benchmark::kMillisecond);

void WholePass(benchmark::State& state)
{
    BenchProject& b = Bench();
    StatsContext& c = b.context;
    int16_t flag = 0;
    for (auto _ : state) {
        ClearAllStats(b.project, 1);
        ClearAllStats(b.project, 2);
        SubbasinFloodStats(c, "", 2, flag);
        SubbasinLP3Stats(c, "", 2, flag);
        LinkFloodStats(c, "", 1, flag);
        LinkLP3Stats(c, "", 1, flag);
        LinkFloodStats(c, "", 2, flag);
        LinkLP3Stats(c, "", 2, flag);
        SubbasinDurStatsPre(c, "", 2, flag);
        LinkDurStatsPre(c, "", 1, flag);
        LinkDurStatsPre(c, "", 2, flag);
        SubbasinDurStatsPost(c, "", 2, flag);
        LinkDurStatsPost(c, "", 1, flag);
        LinkDurStatsPost(c, "", 2, flag);
        DurationCompliance(c, "Sub1", "Lnk1", 0, flag);
        DurationCompliance(c, "Sub1", "Lnk1", -1, flag);
    }
    state.counters["messages"] = b.prompter.shown;
    state.counters["verdict"] = static_cast<double>(FlowDurationVerdict(b.project.ComplianceResults));
}
BENCHMARK(WholePass)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
