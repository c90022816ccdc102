#include "RoutingFixture.h"

#include "routing/LinkFiles.h"
#include "routing/LinkOrder.h"
#include "routing/LinkRouter.h"

#include "calc/statcal/SeriesFile.h"
#include "network/Elements.h"
#include "platform/settings/WorkingFolder.h"

#include <unistd.h>

#include <cmath>

namespace rainmere::routingtest {

RoutingFixture::RoutingFixture() : context(project, prompter, progress) {}

void RoutingFixture::SetUp()
{
    previous = fs::current_path();
    folder = fs::path(::testing::TempDir()) / ("routing-" + std::to_string(::getpid()) + "-" +
                                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder);
    fs::create_directories(folder);
    settings::WorkingFolder::Redirect(folder);
    fs::current_path(folder);
    project.ProjectScenarios(1).ScenarioName = "Predeveloped";
    project.ProjectScenarios(2).ScenarioName = "Mitigated";
}

void RoutingFixture::TearDown()
{
    fs::current_path(previous);
    fs::remove_all(folder);
}

Link& RoutingFixture::AddLink(std::int16_t s, std::int16_t type, std::initializer_list<std::string> downstream)
{
    RainmereClass& scenario = Scenario(s);
    const auto link = scenario.Links().Add("");
    link->LinkType = type;
    link->LinkName = "L" + link->ID().substr(3);
    DownstreamArray entries{};
    std::size_t j = 0;
    for (const std::string& id : downstream)
        entries[j++] = id;
    link->NoDownstreamLinks = static_cast<std::int16_t>(downstream.size());
    link->SetDownstreamConnections(entries);
    network::WithFacilities(scenario, type, [&link](auto& records) { records.Add(link->ID()); });
    return *link;
}

Subbasin& RoutingFixture::AddSubbasin(std::int16_t s, const std::string& link)
{
    RainmereClass& scenario = Scenario(s);
    const auto subbasin = scenario.Subbasins().Add("");
    subbasin->SubbasinName = "S" + subbasin->ID().substr(3);
    subbasin->SubbasintoLink = link;
    subbasin->DAFileFieldNo = static_cast<std::int16_t>(scenario.Subbasins().Count());
    return *subbasin;
}

void RoutingFixture::SetTable(Link& link, const std::vector<TableRow>& rows)
{
    SSDColumn stage{}, area{}, storage{}, discharge{}, infiltration{};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        stage[i] = rows[i].stage;
        area[i] = rows[i].area;
        storage[i] = rows[i].storage;
        discharge[i] = rows[i].discharge;
        infiltration[i] = rows[i].infiltration;
    }
    link.SetSSDTable(static_cast<std::int32_t>(rows.size()), stage, area, storage, discharge, infiltration);
}

std::vector<TableRow> RoutingFixture::PondTable(double acres, double depth, double c, double infiltration)
{
    std::vector<TableRow> rows;
    for (int i = 0; i < 50; ++i) {
        const double z = depth * i / 49.0;
        rows.push_back({static_cast<float>(100.0 + z), static_cast<float>(acres), static_cast<float>(acres * z),
                        static_cast<float>(c * std::sqrt(z)), static_cast<float>(i == 0 ? 0.0 : infiltration)});
    }
    return rows;
}

void RoutingFixture::WriteRun(std::int16_t s, std::int64_t stepCount,
                              const std::vector<std::function<float(std::int64_t)>>& runoff,
                              const std::function<float(std::int64_t)>& precipitation,
                              const std::function<float(std::int64_t)>& evaporation)
{
    steps = stepCount;
    const std::int32_t n = statcal::SeriesBlockLength;
    const auto records = statcal::RecordCountForSteps(stepCount, n);
    const auto columns = static_cast<std::int32_t>(runoff.size());
    const std::string name = "TSRunoff" + std::to_string(s) + ".da";
    if (columns > 0) {
        statcal::SeriesFile file;
        ASSERT_TRUE(file.Open(name, statcal::FileMode::Create, columns, n));
        std::vector<float> record(static_cast<std::size_t>(columns) * n);
        for (std::int64_t k = 1; k <= records; ++k) {
            for (std::int32_t c = 0; c < columns; ++c)
                for (std::int32_t p = 0; p < n; ++p) {
                    const std::int64_t t = (k - 1) * n + p + 1;
                    record[static_cast<std::size_t>(c) * n + p] = t <= stepCount ? runoff[c](t) : 0.0f;
                }
            ASSERT_TRUE(file.WriteRecord(k, record));
        }
    }
    statcal::StepIndexFile index;
    ASSERT_TRUE(index.Open("PPTEvapFile.da", statcal::FileMode::Create, n));
    std::vector<std::int32_t> minutes(n);
    std::vector<float> p(n), e(n);
    for (std::int64_t k = 1; k <= std::max<std::int64_t>(records, 1); ++k) {
        for (std::int32_t i = 0; i < n; ++i) {
            const std::int64_t t = (k - 1) * n + i + 1;
            const bool inRun = t <= stepCount;
            minutes[i] = inRun ? 15 : 0;
            p[i] = inRun && precipitation ? precipitation(t) : 0.0f;
            e[i] = inRun && evaporation ? evaporation(t) : 0.0f;
        }
        ASSERT_TRUE(index.WriteRecord(k, minutes, p, e));
    }
    context.run.TimeStepMinutes = 15;
    context.run.SimStepCount = static_cast<std::int32_t>(stepCount);
    context.run.TSBlockCount = static_cast<std::int32_t>(std::max<std::int64_t>(records, 1));
    context.run.TSBlockLength = n;
    context.run.Compression = 1;
    context.run.RunoffFileName = name;
    context.run.PPTEvapFileName = "PPTEvapFile.da";
    context.RouteStepCount = context.run.SimStepCount;
}

std::vector<float> RoutingFixture::ReadSeries(const std::string& name, int series) const
{
    const std::int32_t n = statcal::SeriesBlockLength;
    statcal::SeriesFile file;
    std::vector<float> out;
    if (!file.Open(name, statcal::FileMode::Read, 7, n)) {
        ADD_FAILURE() << "cannot open " << name;
        return out;
    }
    std::vector<float> record(7 * static_cast<std::size_t>(n));
    for (std::int64_t k = 1; k <= statcal::RecordCountForSteps(steps, n); ++k) {
        if (!file.ReadRecord(k, record)) {
            ADD_FAILURE() << "cannot read record " << k << " of " << name;
            return out;
        }
        for (std::int32_t p = 0; p < n && static_cast<std::int64_t>(out.size()) < steps; ++p)
            out.push_back(record[static_cast<std::size_t>(series - 1) * n + p]);
    }
    return out;
}

std::int32_t RoutingFixture::Route(std::int16_t s)
{
    std::int32_t flag = 0;
    routing::OrderLinks(context, s, flag);
    if (flag > 0)
        return flag;
    routing::SetupLinkDAFiles(context, s, flag);
    if (flag > 0)
        return flag;
    routing::RouteLinks(context, s, 0, flag);
    return flag;
}

double Sum(const std::vector<float>& x)
{
    double sum = 0.0;
    for (float v : x)
        sum += v;
    return sum;
}

}  // namespace rainmere::routingtest
