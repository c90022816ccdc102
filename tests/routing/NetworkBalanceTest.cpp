// The water balance of a whole network with every routed link kind: over the run, the runoff
// that enters plus the precipitation less evaporation on the facilities equals what reaches
// the outlet, what infiltrates and what is still stored, to 1e-4 of the inflow. Every term is
// read from the work files the routing left, so water lost between two links shows too.
#include "RoutingFixture.h"

#include "routing/LinkFiles.h"
#include "routing/LinkOrder.h"
#include "routing/LinkRouter.h"
#include "routing/SSDTables.h"

#include <cmath>
#include <map>

namespace rainmere::routingtest {
namespace {

constexpr std::int64_t Days = 300;
constexpr std::int64_t StepsPerDay = 96;
constexpr std::int64_t Steps = Days * StepsPerDay;
constexpr std::int64_t DryTail = 60 * StepsPerDay;  // no storm, no rain, no evaporation

// A storm every 5 days: 12 hours of a sine-shaped hydrograph scaled by `peak`; a dry first
// day and a dry tail.
std::function<float(std::int64_t)> Storms(double peak, int offset)
{
    return [peak, offset](std::int64_t t) {
        if (t <= StepsPerDay || t > Steps - DryTail)
            return 0.0f;
        const auto x = static_cast<double>((t + offset) % (5 * StepsPerDay)) / 48.0;
        return static_cast<float>(x < 1.0 ? peak * std::pow(std::sin(3.14159265358979 * x), 2) : 0.0);
    };
}

float Rain(std::int64_t t)
{
    return t > StepsPerDay && t <= Steps - DryTail && t % (5 * StepsPerDay) < 48 ? 0.02f : 0.0f;
}
float Evaporation(std::int64_t t)
{
    return t <= Steps - DryTail ? 0.15f / StepsPerDay : 0.0f;
}

class NetworkBalanceTest : public RoutingFixture {
protected:
    // Stage (ft) to storage (acre-ft) in a link's stored table.
    static double StorageAt(const Link& link, double stage)
    {
        std::int32_t rows = 0;
        SSDColumn z{}, a{}, s{}, q{}, f{};
        link.GetSSDTable(rows, z, a, s, q, f);
        if (rows < 1 || stage <= z[0])
            return rows < 1 ? 0.0 : s[0];
        for (int i = 1; i < rows; ++i)
            if (stage <= z[i])
                return s[i - 1] + (s[i] - s[i - 1]) * (stage - z[i - 1]) / (z[i] - z[i - 1]);
        return s[rows - 1];
    }
};

TEST_F(NetworkBalanceTest, EveryLinkKindTogetherLosesNoWater)
{
    // Small facilities with their own subbasins drain through a copy link and a user rating
    // table into a pond, whose outflow a splitter divides between a channel and a trench.
    Link& compost = AddLink(LinkTypeCompstrip, {"Lnk5"});  // Lnk1
    Link& strip = AddLink(LinkTypeFilterStrip, {"Lnk5"});  // Lnk2
    Link& bio = AddLink(LinkTypeBioRetention, {"Lnk6"});   // Lnk3
    AddLink(LinkTypeBioRetentionVAD, {"Lnk6"});            // Lnk4
    AddLink(LinkTypeCopy, {"Lnk8"});                       // Lnk5
    AddLink(LinkTypeUserRatingTable, {"Lnk8"});            // Lnk6
    AddLink(LinkTypePermapave, {"Lnk5"});                  // Lnk7
    Link& pond = AddLink(LinkTypeStructure, {"Lnk9"});     // Lnk8
    AddLink(LinkTypeFlowfork, {"Lnk10", "Lnk11"});         // Lnk9
    Link& channel = AddLink(LinkTypeOpenChannel);          // Lnk10
    Link& trench = AddLink(LinkTypeInfiltTrench);          // Lnk11
    for (const char* id : {"Lnk1", "Lnk2", "Lnk3", "Lnk4", "Lnk7", "Lnk8", "Lnk8"})
        AddSubbasin(1, id);
    const std::vector<std::function<float(std::int64_t)>> runoff{Storms(0.02, 0), Storms(0.05, 3), Storms(0.01, 5),
                                                                 Storms(0.01, 7), Storms(0.03, 2), Storms(1.0, 1),
                                                                 Storms(0.6, 9)};

    // Facilities whose tables the test gives: a user rating table, the splitter, the pavement.
    {
        std::vector<float> depth, area, volume, q, infilt;
        for (int i = 0; i < 30; ++i) {
            const float d = 0.1f * static_cast<float>(i);
            depth.push_back(d);
            area.push_back(0.02f);
            volume.push_back(0.02f * d);
            q.push_back(0.5f * d * std::sqrt(d));
            infilt.push_back(i == 0 ? 0.0f : 0.002f);
        }
        Scenario().UserRatingTables().Item("Lnk6")->SetRatingTable(30, 0.0f, depth, area, volume, q, infilt);
        const std::vector<float> in{0.0f, 0.2f, 100.0f}, toChannel{0.0f, 0.0f, 99.8f}, toTrench{0.0f, 0.2f, 0.2f};
        Scenario().Flowforks().Item("Lnk9")->SetDeviceParameters(3, in, toChannel, toTrench);
        Scenario().Permapaves().Item("Lnk7")->SetDeviceParameters(100.0f, 20.0f, 0.01f, 5.0f, 3, 30.0f, 20.0f, 2.0f,
                                                                  35.0f, 0.01f, 0.3f, true);
    }
    // Real tables of every kind whose builder can make one; a level-pool and a layered table
    // by hand for a kind it cannot make yet.
    routing::SSDTableRun tableRun;
    for (Link& link : Scenario().Links()) {
        if (!routing::TryBuildSSDTable(Scenario(), link, tableRun))
            continue;
        if (link.LinkType == LinkTypeBioRetention) {
            std::vector<TableRow> rows;
            for (int i = 0; i < 40; ++i) {
                const float d = 0.05f * static_cast<float>(i);
                rows.push_back(
                    {100.0f + d, 0.004f, 0.004f * d, d > 1.0f ? 2.0f * (d - 1.0f) : 0.0f, i == 0 ? 0.0f : 0.004f});
            }
            SetTable(link, rows);
        } else if (link.LinkType == LinkTypeBioRetentionVAD) {
            std::vector<float> depth, area, volume, q1, q2, q3, soilDepth, soilArea, soilVolume, down, drain, none;
            for (int i = 0; i < 20; ++i) {
                const float d = 0.1f * static_cast<float>(i), z = 0.15f * static_cast<float>(i);
                depth.push_back(d);
                area.push_back(0.003f);
                volume.push_back(0.003f * d);
                q1.push_back(d > 1.0f ? 3.0f * (d - 1.0f) : 0.0f);
                q2.push_back(i == 0 ? 0.0f : 0.01f);
                q3.push_back(0.0f);
                soilDepth.push_back(z);
                soilArea.push_back(0.003f);
                soilVolume.push_back(0.3f * 0.003f * z);
                down.push_back(0.004f * z);
                drain.push_back(z > 1.5f ? 0.02f * (z - 1.5f) : 0.0f);
                none.push_back(0.0f);
            }
            const auto record = Scenario().BioretentionVADs().Item(link.ID());
            record->SetRatingTableSurface(20, depth, area, volume, q1, q2, q3);
            record->SetRatingTableSubSurface(20, soilDepth, soilArea, soilVolume, down, drain, none);
        } else {
            FAIL() << "no table for " << link.LinkName;
        }
    }
    WriteRun(1, Steps, runoff, Rain, Evaporation);
    std::int32_t flag = 0;
    routing::OrderLinks(context, 1, flag);
    ASSERT_EQ(flag, 0);
    routing::SetupLinkDAFiles(context, 1, flag);
    ASSERT_EQ(flag, 0);
    routing::RouteLinks(context, 1, 0, flag);
    ASSERT_EQ(flag, 0);
    for (const auto& m : prompter.Messages())
        ADD_FAILURE() << m.title << ": " << m.text;

    // Volumes in cfs-steps. Each facility's own terms are the volumes its library reported
    // where it reports them (its outflow, infiltration and what entered it, precipitation less
    // evaporation on it included), else its series; what passes between links is read from
    // the files, every series being zero at both ends of the record.
    const double perAcreFoot = 43560.0 / 900.0;
    double inflow = 0.0;
    for (const auto& column : runoff)
        for (std::int64_t t = 1; t <= Steps; ++t)
            inflow += column(t);
    double exchange = 0.0, infiltration = 0.0, stored = 0.0;
    for (const Link& link : Scenario().Links()) {
        const std::string& id = link.ID();
        const double arrived = Sum(LinkSeries(1, id, 1));
        const std::vector<float> level = LinkSeries(1, id, 7);
        const auto reported = context.volumes.find(id);
        if (reported != context.volumes.end()) {
            const routing::RoutedVolumes& v = reported->second;
            exchange += v.inflow * perAcreFoot - arrived;
            // Without rain on it a facility takes in exactly what arrived in its file.
            if (link.LinkType <= LinkTypeUserRatingTable)
                EXPECT_NEAR(v.inflow * perAcreFoot, arrived, 1e-6 * arrived) << link.LinkName;
            infiltration += v.infiltration * perAcreFoot;
            if (link.LinkType == LinkTypeBioRetentionVAD) {
                // Its soil's evaporation is in none of its series: what its books keep back is
                // that and what it still stores, no more than its area's evaporation.
                const double kept = (v.inflow - v.outflow - v.infiltration) * perAcreFoot;
                EXPECT_GE(kept, -1e-6 * arrived) << link.LinkName;
                EXPECT_LE(kept, 0.003 * 0.15 * Days / 12.0 * perAcreFoot) << link.LinkName;
                stored += kept;
            } else {
                std::int32_t rows = 0;
                SSDColumn z{}, a{}, s{}, q{}, f{};
                link.GetSSDTable(rows, z, a, s, q, f);
                stored += (StorageAt(link, level.back()) - StorageAt(link, z[0])) * perAcreFoot;
            }
        } else {
            if (link.LinkType == LinkTypePermapave)
                exchange += Sum(LinkSeries(1, id, 4)) - arrived;
            infiltration += Sum(LinkSeries(1, id, 6));
            EXPECT_LT(level.back(), 1e-3) << link.LinkName << " has not drained";
        }
    }
    const double outlet = Sum(SinkSeries());
    const double residual = inflow + exchange - outlet - infiltration - stored;
    EXPECT_GT(inflow, 1000.0);
    EXPECT_GT(outlet, 0.1 * inflow);
    EXPECT_GT(infiltration, 0.01 * inflow);
    EXPECT_NE(exchange, 0.0);
    EXPECT_LT(std::fabs(residual), 1e-4 * inflow) << "inflow " << inflow << " exchange " << exchange << " outlet "
                                                  << outlet << " infiltration " << infiltration << " stored " << stored;
    // Where the water went, to be sure every facility took part.
    for (const Link* link : {&compost, &strip, &bio, &pond, &channel, &trench})
        EXPECT_GT(Sum(LinkSeries(1, link->ID(), 1)), 0.0) << link->LinkName;
}

}  // namespace
}  // namespace rainmere::routingtest
