// Both scenarios' networks routed at once on a pool of four threads write the bytes of a
// routing one link at a time: ponds in a chain route record after record side by side, two
// ponds add into one junction, a copy link and a splitter sit between the ponds, and two
// outlets add into the sink, over several records of the work files.
#include "RoutingFixture.h"

#include "routing/RoutingDriver.h"

#include "calc/statcal/SeriesFile.h"
#include "platform/tasks/TaskPool.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>

namespace rainmere::routingtest {
namespace {

constexpr std::int64_t Steps = 34567;  // three and a half records

// A storm of some hours every few days, scaled by `peak` (cfs).
std::function<float(std::int64_t)> Storms(double peak, int offset)
{
    return [peak, offset](std::int64_t t) {
        const auto x = static_cast<double>((t + offset) % 400) / 40.0;
        return static_cast<float>(x < 1.0 ? peak * std::sin(3.14159265358979 * x) : 0.0);
    };
}

std::string Bytes(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::map<std::string, std::string> LinkFolder()
{
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator("LinkDA"))
        files[entry.path().filename().string()] = Bytes(entry.path());
    return files;
}

// Progress that takes calls from several threads at once, as the pool's links make them.
class SharedProgress : public routing::RoutingProgress {
public:
    void SetProgressValue(int /*value*/) override
    {
        std::lock_guard lock(mutex);
        ++steps;
    }
    std::mutex mutex;
    int steps = 0;
};

class NetworksAtOnce : public RoutingFixture {
protected:
    // A pond of `acres` with a small outlet, so that its outflow lags its inflow by hours.
    void RatingTable(std::int16_t s, const std::string& id, float acres)
    {
        std::vector<float> depth, area, volume, q, infiltration;
        for (int i = 0; i < 30; ++i) {
            const float d = 0.2f * static_cast<float>(i);
            depth.push_back(d);
            area.push_back(acres);
            volume.push_back(acres * d);
            q.push_back(0.8f * std::sqrt(d));
            infiltration.push_back(i == 0 ? 0.0f : 0.01f);
        }
        Scenario(s).UserRatingTables().Item(id)->SetRatingTable(30, 0.0f, depth, area, volume, q, infiltration);
    }
};

TEST_F(NetworksAtOnce, FourThreadsWriteTheBytesOfOneLinkAtATime)
{
    // Predeveloped: two ponds into a junction pond, a copy link, a pond, a splitter between
    // two outlet ponds.
    AddLink(1, LinkTypeUserRatingTable, {"Lnk3"});   // Lnk1
    AddLink(1, LinkTypeUserRatingTable, {"Lnk3"});   // Lnk2
    AddLink(1, LinkTypeUserRatingTable, {"Lnk4"});   // Lnk3
    AddLink(1, LinkTypeCopy, {"Lnk5"});              // Lnk4
    AddLink(1, LinkTypeUserRatingTable, {"Lnk6"});   // Lnk5
    AddLink(1, LinkTypeFlowfork, {"Lnk7", "Lnk8"});  // Lnk6
    AddLink(1, LinkTypeUserRatingTable);             // Lnk7
    AddLink(1, LinkTypeUserRatingTable);             // Lnk8
    for (const char* id : {"Lnk1", "Lnk2", "Lnk3", "Lnk5", "Lnk7"})
        AddSubbasin(1, id);
    const std::vector<float> in{0.0f, 0.5f, 100.0f}, toFirst{0.0f, 0.5f, 60.0f}, toSecond{0.0f, 0.0f, 40.0f};
    Scenario(1).Flowforks().Item("Lnk6")->SetDeviceParameters(3, in, toFirst, toSecond);
    // Post-developed: a chain of three ponds in the same folder, so that both scenarios' links
    // and both sinks are routed side by side.
    AddLink(2, LinkTypeUserRatingTable, {"Lnk2"});  // Lnk1
    AddLink(2, LinkTypeUserRatingTable, {"Lnk3"});  // Lnk2
    AddLink(2, LinkTypeUserRatingTable);            // Lnk3
    for (const char* id : {"Lnk1", "Lnk1", "Lnk2", "Lnk3"})
        AddSubbasin(2, id);
    for (const char* id : {"Lnk1", "Lnk2", "Lnk3", "Lnk5", "Lnk7", "Lnk8"})
        RatingTable(1, id, 0.3f);
    for (const char* id : {"Lnk1", "Lnk2", "Lnk3"})
        RatingTable(2, id, 0.3f);

    routing::RoutingContext post(project, prompter, progress);
    WriteRun(2, Steps, {Storms(2.0, 0), Storms(1.0, 50), Storms(1.5, 120), Storms(0.5, 7)});
    post.run = context.run;
    WriteRun(1, Steps, {Storms(1.0, 0), Storms(2.0, 30), Storms(0.7, 90), Storms(1.2, 200), Storms(0.4, 11)});

    // One link at a time, one scenario after the other.
    std::int32_t flag = 0;
    routing::RouteNetwork(context, 1, flag);
    ASSERT_EQ(flag, 0);
    routing::RouteNetwork(post, 2, flag);
    ASSERT_EQ(flag, 0);
    const std::map<std::string, std::string> alone = LinkFolder();
    // Every file took part: water reached both outlets of the splitter and both sinks.
    EXPECT_GT(Sum(LinkSeries(1, "Lnk7", 2)), 100.0);
    EXPECT_GT(Sum(LinkSeries(1, "Lnk8", 2)), 100.0);
    EXPECT_GT(Sum(LinkSeries(2, "Lnk3", 2)), 100.0);
    EXPECT_GT(Sum(SinkSeries()), 100.0);

    // Both at once, over the files the first routing left (each is set up afresh).
    SharedProgress shared;
    routing::RoutingContext preAtOnce(project, prompter, shared), postAtOnce(project, prompter, shared);
    preAtOnce.run = context.run;
    postAtOnce.run = post.run;
    tasks::TaskPool pool(4);
    std::vector<routing::ScenarioRouting> scenarios{{&preAtOnce, 1, 0}, {&postAtOnce, 2, 0}};
    routing::RouteNetworksAtOnce(scenarios, pool, [] {});
    EXPECT_EQ(scenarios[0].flag, 0);
    EXPECT_EQ(scenarios[1].flag, 0);
    for (const auto& m : prompter.Messages())
        ADD_FAILURE() << m.title << ": " << m.text;
    const std::map<std::string, std::string> together = LinkFolder();
    ASSERT_EQ(alone.size(), together.size());
    for (const auto& [name, bytes] : alone) {
        ASSERT_TRUE(together.contains(name)) << name;
        EXPECT_GT(bytes.size(), 3u * 7u * 4u * statcal::SeriesBlockLength) << name;
        EXPECT_TRUE(bytes == together.at(name)) << name << " differs";
    }
}

TEST_F(NetworksAtOnce, ASetUpThatFailsIsShownOnceAndStopsOnlyItsScenario)
{
    // Predeveloped: its runoff file is missing. Post-developed: one pond, routed.
    AddLink(1, LinkTypeUserRatingTable);
    AddSubbasin(1, "Lnk1");
    AddLink(2, LinkTypeUserRatingTable);
    AddSubbasin(2, "Lnk1");
    RatingTable(1, "Lnk1", 0.3f);
    RatingTable(2, "Lnk1", 0.3f);
    routing::RoutingContext post(project, prompter, progress);
    WriteRun(2, Steps, {Storms(2.0, 0)});
    post.run = context.run;
    WriteRun(1, Steps, {Storms(1.0, 0)});
    fs::remove("TSRunoff1.da");

    SharedProgress shared;
    routing::RoutingContext pre(project, prompter, shared), developed(project, prompter, shared);
    pre.run = context.run;
    developed.run = post.run;
    tasks::TaskPool pool(4);
    std::vector<routing::ScenarioRouting> scenarios{{&pre, 1, 0}, {&developed, 2, 0}};
    routing::RouteNetworksAtOnce(scenarios, pool, [] {});
    EXPECT_GT(scenarios[0].flag, 0);
    EXPECT_EQ(scenarios[1].flag, 0);
    ASSERT_EQ(prompter.Messages().size(), 1u);
    EXPECT_EQ(prompter.Messages()[0].title, "Direct Access Data File Error");
    EXPECT_EQ(prompter.Messages()[0].text,
              "Scenario: Predeveloped\r\nError Creating or Setting Up Link Direct Access File");
    EXPECT_GT(Sum(LinkSeries(2, "Lnk1", 2)), 100.0);
    // One step of the bar for each scenario's draining subbasin, one for each routed link.
    EXPECT_EQ(shared.steps, 3);
}

}  // namespace
}  // namespace rainmere::routingtest
