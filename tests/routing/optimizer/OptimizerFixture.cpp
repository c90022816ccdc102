#include "OptimizerFixture.h"

#include "routing/RoutingDriver.h"
#include "statistics/DurationStats.h"
#include "statistics/FloodStats.h"

#include "SeriesFile.h"
#include "network/Elements.h"
#include "platform/db/Value.h"
#include "platform/libbind/LibraryBinder.h"
#include "platform/settings/WorkingFolder.h"

#include <unistd.h>

#include <fstream>
#include <random>
#include <sstream>

namespace rainmere::optimizertest {

void StatisticsProcedures::SubbasinFloodStats(const std::string& id, std::int16_t selector)
{
    std::int16_t flag = 0;
    statistics::SubbasinFloodStats(context_, id, selector, flag);
}
void StatisticsProcedures::LinkFloodStats(const std::string& id, std::int16_t selector)
{
    std::int16_t flag = 0;
    statistics::LinkFloodStats(context_, id, selector, flag);
}
void StatisticsProcedures::SubbasinDurStatsPre(const std::string& id, std::int16_t selector)
{
    std::int16_t flag = 0;
    statistics::SubbasinDurStatsPre(context_, id, selector, flag);
}
void StatisticsProcedures::LinkDurStatsPre(const std::string& id, std::int16_t selector)
{
    std::int16_t flag = 0;
    statistics::LinkDurStatsPre(context_, id, selector, flag);
}
void StatisticsProcedures::LinkDurStatsPost(const std::string& id, std::int16_t selector)
{
    std::int16_t flag = 0;
    statistics::LinkDurStatsPost(context_, id, selector, flag);
}

OptimizerFixture::OptimizerFixture()
    : stats(project, prompter, display, expansion), context(project, prompter, progress), procedures(stats)
{}

void OptimizerFixture::SetUp()
{
    previous = fs::current_path();
    folder = fs::path(::testing::TempDir()) / ("optimizer-" + std::to_string(::getpid()) + "-" +
                                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder);
    fs::create_directories(folder / "LinkDA");
    settings::WorkingFolder::Redirect(folder);
    fs::current_path(folder);
    project.ProjectScenarios(1).ScenarioName = "Predeveloped";
    project.ProjectScenarios(2).ScenarioName = "Mitigated";

    ProjectSettings& s = project.Settings;
    s.ProgramFolder = libbind::ProgramFolder().string() + "/";
    s.DELT60 = 1.0f;
    s.FlowStandards = {FlowStandard{"Half 2-Year", 2, 0.5f}, FlowStandard{"2-Year Flow", 2, 1.0f},
                       FlowStandard{"50-Year Flow", 6, 1.0f}};
    s.LIDStandards = {FlowStandard{"8% of 2-Year", 2, 0.08f}, FlowStandard{"50% of 2-Year", 2, 0.5f}};
    s.OptimizeFlag = 1;

    // Scenario 1: one subbasin, the point of compliance. Scenario 2: a subbasin into the pond.
    const auto pre = Scenario(1).Subbasins().Add("Sub1");
    pre->DAFileFieldNo = 1;
    project.POCSubbasinID[1] = "Sub1";
    const auto post = Scenario(2).Subbasins().Add("Sub1");
    post->DAFileFieldNo = 1;
    post->SubbasintoLink = "Lnk1";
    const auto pond = Scenario(2).Links().Add("Lnk1");
    pond->LinkType = LinkTypeStructure;
    pond->LinkName = "Detention Pond";
    pond->POCStatus = 2;
    network::WithFacilities(Scenario(2), LinkTypeStructure, [](auto& records) { records.Add("Lnk1"); });
    project.POCLinkID[2] = "Lnk1";
    project.OptimizerLinkID = "Lnk1";
}

void OptimizerFixture::TearDown()
{
    fs::current_path(previous);
    fs::remove_all(folder);
}

void OptimizerFixture::WriteRunoff(int years)
{
    const int firstWaterYear = 1949;
    const OleDate start = db::OleDateFromCivil(firstWaterYear - 1, 10, 1);
    const OleDate end = db::OleDateFromCivil(firstWaterYear - 1 + years, 10, 1);
    std::mt19937 random(20261227u);
    std::exponential_distribution<float> size(0.5f);
    std::bernoulli_distribution starts(0.01);
    std::vector<float> storms(static_cast<std::size_t>(std::llround((end - start) * 24.0)));
    for (float& storm : storms)
        storm = starts(random) ? size(random) : 0.0f;
    WriteRunoff(start, end, storms);
}

void OptimizerFixture::WriteRunoff(OleDate start, OleDate end, const std::vector<float>& storms)
{
    ProjectSettings& s = project.Settings;
    s.DateStart = s.RunoffDateStart = start;
    s.DateEnd = s.RunoffDateEnd = end;
    steps = std::llround((s.DateEnd - s.DateStart) * 24.0);
    ASSERT_EQ(storms.size(), static_cast<std::size_t>(steps));

    std::vector<float> pre(static_cast<std::size_t>(steps)), post(pre.size());
    float slow = 0.0f, quick = 0.0f;
    for (std::size_t t = 0; t < pre.size(); ++t) {
        slow = 0.97f * slow + 0.15f * storms[t];
        quick = 0.8f * quick + 1.3f * storms[t];
        pre[t] = 0.02f + slow;
        post[t] = 0.02f + quick;
    }
    WriteSeries(pre, post);
}

void OptimizerFixture::WriteSeries(const std::vector<float>& pre, const std::vector<float>& post)
{
    ProjectSettings& s = project.Settings;
    ASSERT_EQ(pre.size(), static_cast<std::size_t>(steps));
    ASSERT_EQ(post.size(), pre.size());
    const std::int32_t n = statcal::SeriesBlockLength;
    const auto records = statcal::RecordCountForSteps(steps, n);
    for (int scenario = 1; scenario <= 2; ++scenario) {
        const int columns = Scenario(static_cast<std::int16_t>(scenario)).Subbasins().Count();
        statcal::SeriesFile file;
        ASSERT_TRUE(file.Open("TSRunoff" + std::to_string(scenario) + ".da", statcal::FileMode::Create, columns, n));
        std::vector<float> record(static_cast<std::size_t>(columns * n));
        for (std::int64_t k = 1; k <= records; ++k) {
            for (int c = 0; c < columns; ++c)
                for (std::int32_t p = 0; p < n; ++p) {
                    const std::int64_t t = (k - 1) * n + p;
                    // The last record's steps past the run stay 0: the series hold no value for them.
                    float value = 0.0f;
                    if (t < steps) {
                        const auto i = static_cast<std::size_t>(t);
                        value = scenario == 1 ? pre[i] : (c == 0 ? post[i] : 0.1f * pre[i]);
                    }
                    record[static_cast<std::size_t>(c) * static_cast<std::size_t>(n) + static_cast<std::size_t>(p)] =
                        value;
                }
            ASSERT_TRUE(file.WriteRecord(k, record));
        }
    }
    statcal::StepIndexFile index;
    ASSERT_TRUE(index.Open("PPTEvapFile.da", statcal::FileMode::Create, n));
    std::vector<std::int32_t> minutes(static_cast<std::size_t>(n));
    std::vector<float> zero(static_cast<std::size_t>(n), 0.0f);
    for (std::int64_t k = 1; k <= records; ++k) {
        for (std::int32_t i = 0; i < n; ++i)
            minutes[static_cast<std::size_t>(i)] = (k - 1) * n + i < steps ? 60 : 0;
        ASSERT_TRUE(index.WriteRecord(k, minutes, zero, zero));
    }
    simulation::RunoffRunValues& run = context.run;
    run.TimeStepMinutes = 60;
    run.SimStepCount = static_cast<std::int32_t>(steps);
    run.TSBlockCount = static_cast<std::int32_t>(records);
    run.TSBlockLength = n;
    run.Compression = 1;
    run.PPTEvapFileName = "PPTEvapFile.da";
    run.DateStart = s.DateStart;
    run.DateEnd = s.DateEnd;
    for (int scenario = 1; scenario <= 2; ++scenario) {
        stats.RunValues[static_cast<std::size_t>(scenario - 1)] = run;
        stats.RunValues[static_cast<std::size_t>(scenario - 1)].RunoffFileName =
            "TSRunoff" + std::to_string(scenario) + ".da";
    }
}

void OptimizerFixture::SetPond(float length, float orificeDiameter, std::int32_t optionCode)
{
    Structure& st = Pond();
    SideSlopeArray slopes{0.0f, 3.0f, 3.0f, 3.0f, 3.0f};
    st.SetOptimizeParms(100.0f, 100.0f, 105.0f, optionCode, slopes, 2.0f, 0.0f, 0.0f, 0, 0, 0.0f, 0, 0, 0.0f, 0);
    DeviceTypeArray types{3, 9};
    SandFilterArray sand{};
    DeviceParameterArray parameters{};
    parameters[0] = {100.0f, orificeDiameter, 0.0f, 0.0f, 0.0f};
    RiserParameterArray riser{105.0f, 2.0f, 0.0f, 0.0f, 0.0f, 1.0f};
    st.SetDeviceParameters(2, types, sand, parameters, riser, 105.0f, 1);
    st.SetPondGeometry(length, length / 2.0f, 2.0f, 5.0f, slopes, 100.0f, 106.0f);
}

float OptimizerFixture::PondLength()
{
    float length = 0, width = 0, ratio = 0, depth = 0, floor = 0, crest = 0;
    SideSlopeArray slopes{};
    Pond().GetPondGeometry(length, width, ratio, depth, slopes, floor, crest);
    return length;
}

std::int32_t OptimizerFixture::RouteBoth(bool optimise)
{
    std::int32_t flag = 0;
    context.run.RunoffFileName = "TSRunoff1.da";
    routing::RouteNetwork(context, 1, flag);
    if (flag > 0)
        return flag;
    context.run.RunoffFileName = "TSRunoff2.da";
    routing::OptimizerInterface optimizer(procedures);
    context.optimizer = optimise ? &optimizer : nullptr;
    routing::RouteNetwork(context, 2, flag);
    context.optimizer = nullptr;
    return flag;
}

statistics::Verdict OptimizerFixture::Verdict(const std::string& postId, std::int16_t series)
{
    std::int16_t flag = 0;
    statistics::ClearAllStats(project, 1);
    statistics::ClearAllStats(project, 2);
    project.Settings.CurrentScenarioNo = 1;
    statistics::SubbasinFloodStats(stats, "Sub1", 2, flag);
    statistics::SubbasinDurStatsPre(stats, "Sub1", 2, flag);
    project.Settings.CurrentScenarioNo = 2;
    statistics::LinkFloodStats(stats, postId, series, flag);
    statistics::LinkDurStatsPost(stats, postId, series, flag);
    statistics::DurationCompliance(stats, "Sub1", postId, 0, flag);
    return statistics::FlowDurationVerdict(project.ComplianceResults);
}

std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace rainmere::optimizertest
