// Building the summary report of a 30-link project at full output (every table of
// every series), writing its RTF, and filling the window's QTextDocument from it.

#include "../../tests/report/ReportFixture.h"

#include "model/Structure.h"
#include "report/ReportBuilder.h"
#include "report/RtfWriter.h"
#include "report/ui/TextDocument.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QTextDocument>

#include <algorithm>
#include <cstdlib>
#include <memory>

using namespace rainmere;
using namespace rainmere::report;

namespace {

// The test project with 30 more subbasins and 30 ponds in the post-developed scenario,
// each with statistics of all its series, water levels, water quality and volumes.
std::unique_ptr<Project> ThirtyLinkProject()
{
    auto project = testing::MakeReportProject();
    project->Settings.ReportOutputLevel = 3;
    RainmereClass& post = project->ProjectScenarios(2);
    for (int i = 0; i < 30; ++i) {
        auto sub = post.Subbasins().Add("");
        sub->StatsComputedOutflow1 = true;
        sub->StatsLP3Computed = true;
        testing::SetSeriesResults(*sub, 2, 1.0f + 0.1f * static_cast<float>(i), true);
        auto link = post.Links().Add("");
        link->LinkType = LinkTypeStructure;
        // Its pond: the record's default outlet (an orifice and a riser), basins of
        // different sizes.
        auto pond = post.Structures().Add(link->ID());
        pond->LinkName = link->LinkName;
        SideSlopeArray slopes{};
        slopes.fill(3.0f);
        const float length = 80.0f + 5.0f * static_cast<float>(i);
        pond->SetPondGeometry(length, length / 2.0f, 2.0f, 4.0f, slopes, 100.0f, 104.0f);
        link->StatsComputedInflow = link->StatsComputedOutflow1 = link->StatsComputedOutflow2 = true;
        link->StatsComputedWSEL = link->StatsComputedWQ = link->StatsComputedInfilt = true;
        link->StatsLP3Computed = true;
        for (int16_t series = 1; series <= 3; ++series)
            testing::SetSeriesResults(*link, series, 0.5f * static_cast<float>(series), true);
        link->SetWQStats(0, 0, 1000.0f, 0.2f, 0.1f, 0.3f, 4.0f);
        link->SetInfiltStats(10, 11, 2, 8, 0, 0.2f);
    }
    return project;
}

void BM_BuildReport30Links(benchmark::State& state)
{
    auto project = ThirtyLinkProject();
    ReportDocument doc;
    ReportWriter w(doc);
    for (auto _ : state) {
        BuildReport(*project, w, testing::ReportNow());
        benchmark::DoNotOptimize(doc.Paragraphs.data());
    }
    state.counters["paragraphs"] = static_cast<double>(doc.Paragraphs.size());
    // Every link has its facility record: the report describes each pond in full.
    const auto missing = std::count_if(doc.Paragraphs.begin(), doc.Paragraphs.end(), [](const Paragraph& p) {
        return p.Text().starts_with("Facility Data Not Found");
    });
    if (missing > 0)
        state.SkipWithError("links without their facility record");
}
BENCHMARK(BM_BuildReport30Links)->Unit(benchmark::kMillisecond);

void BM_WriteRtf30Links(benchmark::State& state)
{
    auto project = ThirtyLinkProject();
    ReportDocument doc;
    ReportWriter w(doc);
    BuildReport(*project, w, testing::ReportNow());
    for (auto _ : state) {
        std::string rtf = WriteRtf(doc);
        benchmark::DoNotOptimize(rtf.data());
        state.counters["bytes"] = static_cast<double>(rtf.size());
    }
}
BENCHMARK(BM_WriteRtf30Links)->Unit(benchmark::kMillisecond);

void BM_FillWindowDocument30Links(benchmark::State& state)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int argc = 1;
    static char name[] = "ReportBench";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
    auto project = ThirtyLinkProject();
    ReportDocument doc;
    ReportWriter w(doc);
    BuildReport(*project, w, testing::ReportNow());
    for (auto _ : state) {
        QTextDocument qt;
        ui::FillTextDocument(doc, qt);
        benchmark::DoNotOptimize(qt.blockCount());
    }
}
BENCHMARK(BM_FillWindowDocument30Links)->Unit(benchmark::kMillisecond);

}  // namespace
