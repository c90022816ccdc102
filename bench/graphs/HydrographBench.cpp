// A hydrograph of 61 years at 15 minutes (2,138,880 steps): read through Serfetch from a
// runoff file and decimated to the chart's pixels, and the same read, decimated and drawn by
// the graph panel (offscreen), with the points drawn as a counter.
#include "graphs/GraphData.h"
#include "graphs/ui/Graphs.h"

#include "SeriesFile.h"

#include "platform/libbind/LibraryBinder.h"
#include "platform/prompt/Prompter.h"
#include "platform/settings/WorkingFolder.h"

#include <QApplication>
#include <QComboBox>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QXYSeries>

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <random>

using namespace rainmere;
namespace fs = std::filesystem;

namespace {

constexpr std::int64_t Steps = 2138880;

class SilentPrompter : public prompt::Prompter {
public:
    using Prompter::Ask;
    prompt::Answer Ask(const prompt::Message&) override { return prompt::Answer::OK; }
};

struct Bench {
    Project project;
    SilentPrompter prompter;
    simulation::RunoffRunValues run;
    graphs::LocationEntry sub{"Sub: Bench", 1, "Sub1", 2};

    Bench()
    {
        const fs::path work = fs::temp_directory_path() / "rainmere_hydrograph_bench";
        settings::WorkingFolder::Redirect(work);
        project.Settings.ProgramFolder = libbind::ProgramFolder().string() + "/";
        project.Settings.DateStart = 17807.0;  // 1 October 1948
        project.Settings.DateEnd = 17807.0 + 22280.0;
        project.Settings.RunoffDateStart = project.Settings.DateStart;
        project.Settings.RunoffDateEnd = project.Settings.DateEnd;
        for (std::int16_t n = 1; n <= 2; ++n)
            project.ProjectScenarios(n).Subbasins().Add("Sub1")->DAFileFieldNo = 1;
        run.TimeStepMinutes = 15;
        run.SimStepCount = static_cast<std::int32_t>(Steps);
        run.ExpandedStepCount = Steps;
        run.DateStart = project.Settings.DateStart;
        run.DateEnd = project.Settings.DateEnd;
        for (const char* name : {"TSRunoff1.da", "TSRunoff2.da"}) {
            if (fs::exists(work / name))
                continue;
            statcal::SeriesFile file;
            file.Open((work / name).string(), statcal::FileMode::Create, 1);
            std::vector<float> record(file.RecordValues());
            std::mt19937 random(3);
            std::bernoulli_distribution storm(0.002);
            float q = 0;
            for (std::int64_t rec = 1; (rec - 1) * 10000 < Steps; ++rec) {
                for (float& v : record) {
                    q = storm(random) ? q + 5.0f : q * 0.97f;
                    v = 0.05f + q;
                }
                file.WriteRecord(rec, record);
            }
        }
    }
};

Bench& TheBench()
{
    static Bench bench;
    return bench;
}

void BM_ReadAndDecimate61Years(benchmark::State& state)
{
    Bench& b = TheBench();
    std::size_t points = 0;
    for (auto _ : state) {
        const auto r = graphs::ReadHydrograph(b.project, 1, b.sub, b.run, b.run.DateStart, b.run.DateEnd, 1000);
        if (!r.error.empty())
            state.SkipWithError(r.error.c_str());
        points = r.points.size();
    }
    state.counters["points"] = static_cast<double>(points);
}
BENCHMARK(BM_ReadAndDecimate61Years)->Unit(benchmark::kMillisecond);

void BM_PanelDraws61YearHydrographs(benchmark::State& state)
{
    Bench& b = TheBench();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char name[] = "HydrographBench";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    graphs::Graphs panel(b.project, b.prompter, [&b](std::int16_t) { return b.run; });
    panel.resize(1400, 700);
    panel.show();
    b.project.Settings.GraphStartDate = b.run.DateStart;
    b.project.Settings.GraphEndDate = b.run.DateEnd;
    std::int16_t type = graphs::Hydrographs;
    panel.SetGraphOpt(type);
    panel.PredevelopedList()->setCurrentIndex(0);
    panel.DevelopedList()->setCurrentIndex(0);
    std::size_t points = 0;
    for (auto _ : state) {
        panel.CmdGraphDraw_Click();
        panel.Chart()->grab();  // the chart painted
        points = 0;
        for (QAbstractSeries* s : panel.Chart()->chart()->series())
            points += static_cast<std::size_t>(static_cast<QXYSeries*>(s)->count());
    }
    state.counters["points"] = static_cast<double>(points);
    state.counters["curves"] = static_cast<double>(panel.Drawn().curves.size());
}
BENCHMARK(BM_PanelDraws61YearHydrographs)->Unit(benchmark::kMillisecond);

}  // namespace
