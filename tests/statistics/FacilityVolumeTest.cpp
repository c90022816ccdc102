// Facility volumes (Soakvol, CompstripVolume and the two procedures over them) and the
// water-level frequency of storage facilities, on link files written here.
#include "StatsFixture.h"

#include "statistics/FacilityVolumeStats.h"
#include "statistics/WaterLevelStats.h"

#include "outside/compstripvolume/CompstripVolume.h"
#include "outside/soakvol/Soakvol.h"

#include <algorithm>
#include <numeric>

using namespace rainmere;
using namespace rainmere::statistics;
using namespace rainmere::statstest;

namespace {

constexpr double AcreFeetPerCfsHour = 3600.0 / 43560.0;

std::vector<std::vector<float>> EmptyLinkFile(std::int64_t steps)
{
    return std::vector<std::vector<float>>(7, std::vector<float>(static_cast<std::size_t>(steps), 0.0f));
}

// Moves the period to 1 January 1990 .. 1 January 1995 (hourly): the window is water years
// 1991 to 1994, first step 6,553, 35,064 steps.
void StartOnFirstOfJanuary(StatsProject& p)
{
    p.project.Settings.DateStart = Ole(1990, 1, 1);
    p.project.Settings.DateEnd = Ole(1995, 1, 1);
    p.steps =
        static_cast<std::int64_t>(std::llround((p.project.Settings.DateEnd - p.project.Settings.DateStart) * 24.0));
}

}  // namespace

TEST(FacilityVolumes, TheWorkedAdjustmentsOfSoakvolsTotals)
{
    struct Case {
        InfiltVolumes in;
        float infilt, filter, ratioInfilt, ratioFilter, out1, out2;
    };
    const Case cases[] = {
        // Infiltration and filtration above the inflow are scaled onto it.
        {{0, 10, 8, 4, 0, 0, 0, 0}, 6.6667f, 3.3333f, 0.6667f, 0.3333f, 0, 0},
        // All of the inflow infiltrated while 2 acre-ft flowed out: the outflow comes off.
        {{0, 10, 10, 0, 1.5f, 0.5f, 1.0f, 0.0f}, 8.0f, 0.0f, 1.0f, 0.0f, 1.5f, 0.5f},
        // Outflows above the inflow are scaled onto it.
        {{0, 5, 0, 0, 4, 2, 0.3f, 0.3f}, 0.0f, 0.0f, 0.0f, 0.0f, 3.3333f, 1.6667f},
        // Nothing flowed out: infiltration and filtration take the whole inflow.
        {{0, 10, 3, 1, 0.004f, 0.0f, 0.3f, 0.1f}, 7.5f, 2.5f, 0.75f, 0.25f, 0.004f, 0.0f},
    };
    for (const Case& c : cases) {
        InfiltVolumes v = c.in;
        AdjustInfiltVolumes(v);
        EXPECT_NEAR(v.InfiltVolume, c.infilt, 1e-3f);
        EXPECT_NEAR(v.FilterVolume, c.filter, 1e-3f);
        EXPECT_NEAR(v.RatioInfiltVolume, c.ratioInfilt, 1e-3f);
        EXPECT_NEAR(v.RatioFilterVolume, c.ratioFilter, 1e-3f);
        EXPECT_NEAR(v.OutflowVolume1, c.out1, 1e-3f);
        EXPECT_NEAR(v.OutflowVolume2, c.out2, 1e-3f);
    }
}

// A facility as a linear reservoir over 20 water years: each hour the storm inflow fills
// it, and it drains by infiltration, by a filter whose flow joins the first outflow, by
// its outlet and by a second outlet, each a fixed share of the storage; the last half
// year is dry, so it ends empty. Whatever entered must come out as infiltrated + filtered
// + outflow.
TEST(FacilityVolumes, TheBalanceOfATwentyYearRecordCloses)
{
    StatsProject p("volume_balance", 1981, 20);
    auto file = EmptyLinkFile(p.steps);
    const auto storm = StormSeries(p.steps, 7);
    double storage = 0.0;  // cfs-hours
    const std::int64_t dry = p.steps - 4400;
    for (std::int64_t t = 0; t < p.steps; ++t) {
        const auto i = static_cast<std::size_t>(t);
        const float in = t < dry ? storm[i] : 0.0f;
        storage += in;
        const double infilt = 0.03 * storage, filter = 0.02 * storage, outlet = 0.04 * storage, second = 0.01 * storage;
        storage -= infilt + filter + outlet + second;
        file[0][i] = in * 0.9f;  // the inflow before precipitation on the facility
        file[3][i] = in;
        file[5][i] = static_cast<float>(infilt);
        file[4][i] = static_cast<float>(filter);
        file[1][i] = static_cast<float>(outlet + filter);
        file[2][i] = static_cast<float>(second);
    }
    ASSERT_LT(storage, 1e-9);
    p.WriteFile("LinkDA/Scn2Lnk4.da", file);
    auto link = p.project.ProjectScenarios(2).Links().Add("Lnk4");
    link->LinkType = LinkTypeStructure;
    p.project.Settings.CurrentScenarioNo = 2;

    int16_t flag = 7;
    LinkInfiltStats(p.context, "Lnk4", flag);
    EXPECT_EQ(flag, 0);
    EXPECT_TRUE(p.prompter.Messages().empty());
    EXPECT_TRUE(link->StatsComputedInfilt);
    EXPECT_TRUE(link->StatsComputedFilter);
    float inflow = 0, inflowPPT = 0, infilt = 0, out1 = 0, out2 = 0, ratioInfilt = 0;
    link->GetInfiltStats(inflow, inflowPPT, infilt, out1, out2, ratioInfilt);
    float infilt2 = 0, filter = 0, ratioFilter = 0, overflow = 0, ratioOverflow = 0;
    link->GetFilterStats(infilt2, filter, ratioFilter, overflow, ratioOverflow);
    const double total = std::accumulate(file[3].begin(), file[3].end(), 0.0) * AcreFeetPerCfsHour;
    EXPECT_NEAR(inflowPPT, total, 1e-6 * total);
    EXPECT_NEAR(inflow, 0.9 * total, 1e-5 * total);
    EXPECT_NEAR(infilt + filter + out1 + out2, inflowPPT, 1e-4 * inflowPPT);
    EXPECT_NEAR(infilt, 0.3 * total, 1e-4 * total);
    EXPECT_NEAR(filter, 0.2 * total, 1e-4 * total);
    EXPECT_NEAR(out1, 0.4 * total, 1e-4 * total);
    EXPECT_NEAR(ratioInfilt, 0.3, 1e-4);
    EXPECT_NEAR(ratioFilter, 0.2, 1e-4);
    EXPECT_EQ(overflow, -99.0f) << "Soakvol computes no overflow: the stored value stays";
    EXPECT_EQ(p.display.calls.front(), "bar:Computing Infiltration Volume Stats...");
    EXPECT_EQ(p.display.calls.back(), "bar:");
}

TEST(FacilityVolumes, OnlyTheStepsOfTheStatisticsWindowCount)
{
    StatsProject p("volume_window", 1991, 5);
    StartOnFirstOfJanuary(p);
    auto file = EmptyLinkFile(p.steps);
    for (std::int64_t t = 0; t < p.steps; ++t) {
        // 5 cfs in the partial water year before the window and after it, 1 cfs within.
        const bool inWindow = t >= 6552 && t < 6552 + 35064;
        const float q = inWindow ? 1.0f : 5.0f;
        for (std::size_t s : {0u, 3u, 5u})
            file[s][static_cast<std::size_t>(t)] = q;
    }
    p.WriteFile("LinkDA/Scn1Lnk1.da", file);
    auto link = p.project.ProjectScenarios(1).Links().Add("Lnk1");
    link->LinkType = LinkTypeInfiltTrench;
    int16_t flag = 0;
    LinkInfiltStats(p.context, "", flag);
    float inflow = 0, inflowPPT = 0, infilt = 0, out1 = 0, out2 = 0, ratio = 0;
    link->GetInfiltStats(inflow, inflowPPT, infilt, out1, out2, ratio);
    EXPECT_NEAR(inflowPPT, 35064 * AcreFeetPerCfsHour, 1e-3);
    EXPECT_NEAR(infilt, inflowPPT, 1e-3);
    EXPECT_FLOAT_EQ(ratio, 1.0f);
}

TEST(FacilityVolumes, WhichLinksEachProcedureTakesAndHowFailuresAreReported)
{
    StatsProject p("volume_scope", 1991, 5);
    auto file = EmptyLinkFile(p.steps);
    std::fill(file[3].begin(), file[3].end(), 2.0f);  // inflow with precipitation
    std::fill(file[1].begin(), file[1].end(), 1.5f);  // outflow: 1.0 through the strip, 0.5 over it
    std::fill(file[5].begin(), file[5].end(), 0.5f);  // infiltrated
    RainmereClass& pre = p.project.ProjectScenarios(1);
    RainmereClass& post = p.project.ProjectScenarios(2);
    auto layered = pre.Links().Add("Lnk1");
    layered->LinkType = LinkTypeBioRetentionVAD;
    auto strip = pre.Links().Add("Lnk2");
    strip->LinkType = LinkTypeCompstrip;
    strip->LinkName = "Strip";
    pre.CompstripS().Add("Lnk2")->QCompstripMaxFilter = 1.0f;
    auto missing = pre.Links().Add("Lnk3");  // no work file
    missing->LinkName = "Pond A";
    missing->LinkType = LinkTypeStructure;
    auto trench = post.Links().Add("Lnk5");
    trench->LinkType = LinkTypeInfiltTrench;
    auto gone = post.Links().Add("Lnk6");  // no work file either
    gone->LinkName = "Pond B";
    for (const char* name : {"LinkDA/Scn1Lnk1.da", "LinkDA/Scn1Lnk2.da", "LinkDA/Scn2Lnk5.da"})
        p.WriteFile(name, file);
    trench->SetInfiltStats(1, 2, 3, 4, 5, 6);

    int16_t flag = 0;
    LinkInfiltStats(p.context, "", flag);
    EXPECT_EQ(flag, soakvol::SoakvolOpenFailed);
    EXPECT_FALSE(layered->StatsComputedInfilt);
    EXPECT_TRUE(strip->StatsComputedInfilt);
    EXPECT_TRUE(trench->StatsComputedInfilt) << "a failure before it does not end the pass";
    EXPECT_FALSE(missing->StatsComputedInfilt);
    ASSERT_EQ(p.prompter.Messages().size(), 1u);
    EXPECT_EQ(p.prompter.Messages()[0].title, "Infiltration Volume Routine");
    EXPECT_EQ(p.prompter.Messages()[0].text, "Link Lnk3 (Pond A): Error Reading Link File\r\n"
                                             "Link Lnk6 (Pond B): Error Reading Link File");

    // The strip's own balance replaces the filtration group: 1.0 of the 1.5 cfs outflow
    // passes the layer, the rest overflows.
    const double total = 2.0 * static_cast<double>(p.steps) * AcreFeetPerCfsHour;
    p.prompter.Clear();
    flag = 5;
    LinkCompstripStats(p.context, "", flag);
    EXPECT_EQ(flag, 0);
    EXPECT_TRUE(p.prompter.Messages().empty());
    float infilt = 0, filter = 0, ratioFilter = 0, overflow = 0, ratioOverflow = 0;
    strip->GetFilterStats(infilt, filter, ratioFilter, overflow, ratioOverflow);
    EXPECT_NEAR(infilt, 0.25 * total, 1e-5 * total);
    EXPECT_NEAR(filter, 0.5 * total, 1e-5 * total);
    EXPECT_NEAR(overflow, 0.25 * total, 1e-5 * total);
    EXPECT_NEAR(ratioFilter, 0.5, 1e-5);
    EXPECT_NEAR(ratioOverflow, 0.25, 1e-5);
    trench->GetFilterStats(infilt, filter, ratioFilter, overflow, ratioOverflow);
    EXPECT_EQ(overflow, -99.0f) << "not a strip: untouched";
    EXPECT_EQ(p.display.calls.back(), "frame hidden");

    // One link of another kind computes nothing and returns 0.
    p.project.Settings.CurrentScenarioNo = 1;
    flag = 5;
    LinkInfiltStats(p.context, "Lnk1", flag);
    EXPECT_EQ(flag, 0);
    flag = 5;
    LinkCompstripStats(p.context, "Lnk3", flag);
    EXPECT_EQ(flag, 0);

    // A period of 1,824 days: the timespan message, 99, nothing changed.
    p.project.Settings.DateEnd = p.project.Settings.DateStart + 1824.0;
    flag = 0;
    LinkInfiltStats(p.context, "", flag);
    EXPECT_EQ(flag, 99);
    EXPECT_EQ(p.prompter.Messages().back().title, "Invalid Timespan");
    float inflow = 0, inflowPPT = 0, out1 = 0, out2 = 0, ratio = 0;
    trench->GetInfiltStats(inflow, inflowPPT, infilt, out1, out2, ratio);
    EXPECT_NEAR(inflowPPT, total, 1e-5 * total);
}

TEST(FacilityVolumes, CompstripVolumeSplitsEachStepsOutflowAtTheLayersCapacity)
{
    const std::string path = testing::TempDir() + "/strip.da";
    statcal::SeriesFile file;
    ASSERT_TRUE(file.Open(path, statcal::FileMode::Create, 7, 4));
    // Outflows 0.5, 2.0, -1 (counted as 0) and 3.0 cfs at 15-minute steps; capacity 1.0.
    std::vector<float> record(28, 0.0f);
    const float outflow[4] = {0.5f, 2.0f, -1.0f, 3.0f};
    for (int i = 0; i < 4; ++i) {
        record[4 + static_cast<std::size_t>(i)] = outflow[i];
        record[12 + static_cast<std::size_t>(i)] = 2.0f;
    }
    ASSERT_TRUE(file.WriteRecord(1, record));
    std::vector<float> buffer(28);
    compstripvolume::StripVolumes v;
    EXPECT_EQ(compstripvolume::StripBalance(file, 1, 4, {}, 15, 1.0f, buffer, v), compstripvolume::CompstripVolumeOk);
    const double f = 900.0 / 43560.0;
    EXPECT_NEAR(v.filtered, 2.5 * f, 1e-12);
    EXPECT_NEAR(v.overflow, 3.0 * f, 1e-12);
    EXPECT_NEAR(v.inflowPPT, 8.0 * f, 1e-12);
    EXPECT_EQ(compstripvolume::StripBalance(file, 2, 4, {}, 15, 1.0f, buffer, v),
              compstripvolume::CompstripVolumeReadFailed)
        << "a window beyond the record";
    EXPECT_EQ(compstripvolume::StripBalance(file, 1, 4, {}, 15, -1.0f, buffer, v),
              compstripvolume::CompstripVolumeBadArguments);
}

// Water levels of a pond over five water years, the window starting on the 6,553rd step:
// the highest level of each water year of the window, measured against the pond floor.
TEST(WaterLevels, AnnualMaximaOfTheWindowAgainstTheFacilitysBase)
{
    StatsProject p("wsel_window", 1991, 5);
    StartOnFirstOfJanuary(p);
    auto file = EmptyLinkFile(p.steps);
    std::fill(file[6].begin(), file[6].end(), 100.0f);
    // Peaks: before the window (ignored), one in each water year, the last one in its
    // final weeks (beyond step 35,064).
    const std::pair<std::int64_t, float> peaks[] = {{100, 109.0f},
                                                    {6552 + 50, 101.0f},
                                                    {6552 + 8784 + 50, 102.5f},
                                                    {6552 + 2 * 8760 + 5000, 104.0f},
                                                    {6552 + 35064 - 20, 103.0f}};
    for (const auto& [step, level] : peaks)
        file[6][static_cast<std::size_t>(step)] = level;
    p.WriteFile("LinkDA/Scn2Lnk2.da", file);
    RainmereClass& post = p.project.ProjectScenarios(2);
    auto pond = post.Links().Add("Lnk2");
    pond->LinkType = LinkTypeStructure;
    float a = 0, b = 0, c = 0, d = 0, floor = 0, crest = 0;
    SideSlopeArray slopes{};
    post.Structures().Add("Lnk2")->GetPondGeometry(a, b, c, d, slopes, floor, crest);
    post.Structures().Item("Lnk2")->SetPondGeometry(a, b, c, d, slopes, 100.0f, crest);
    p.project.Settings.CurrentScenarioNo = 2;

    int16_t flag = 5;
    LinkWSELStats(p.context, "Lnk2", 7, flag);
    EXPECT_EQ(flag, 0);
    EXPECT_TRUE(p.prompter.Messages().empty());
    EXPECT_TRUE(pond->StatsComputedWSEL);
    int32_t n = 0;
    std::vector<float> wl(250), ranked(250), plot(250);
    std::vector<int32_t> year(250), month(250), day(250);
    pond->GetWLFrqStats(n, wl, year, month, day, ranked, plot);
    ASSERT_EQ(n, 4);
    EXPECT_EQ(wl[0], 101.0f);
    EXPECT_EQ(wl[1], 102.5f);
    EXPECT_EQ(wl[2], 104.0f);
    EXPECT_EQ(wl[3], 103.0f) << "the last weeks of the window are read";
    QuantileArray q{};
    float maxLevel = 0;
    pond->GetWLQuantileStats(q, maxLevel);
    EXPECT_EQ(maxLevel, 104.0f);
    EXPECT_EQ(p.display.calls.back(), "frame hidden");
}

TEST(WaterLevels, BaseElevationsAndFailuresOfTheAllLinksPass)
{
    StatsProject p("wsel_scope", 1991, 5);
    RainmereClass& pre = p.project.ProjectScenarios(1);
    auto cell = pre.Links().Add("Lnk1");
    cell->LinkType = LinkTypeBioRetention;
    cell->LinkName = "Cell";
    {
        auto record = pre.Bioretentions().Add("Lnk1");
        float g[4], floor = 0, crest = 0, top = 0, s[4];
        SideSlopeArray slopes{};
        bool sides = false;
        record->GetGeometry(g[0], g[1], g[2], g[3], slopes, floor, crest, sides, top);
        record->SetGeometry(g[0], g[1], g[2], g[3], slopes, 100.0f, crest, sides, top);
        record->GetSoilParameters(s[0], s[1], s[2], s[3]);
        record->SetSoilParameters(s[0], s[1], s[2], 1.5f);
    }
    auto pavement = pre.Links().Add("Lnk2");
    pavement->LinkType = LinkTypePermapave;
    pavement->LinkName = "Pavement";
    auto channel = pre.Links().Add("Lnk3");
    channel->LinkType = LinkTypeOpenChannel;
    EXPECT_EQ(BaseElevation(pre, *cell), 98.5f);
    EXPECT_EQ(BaseElevation(pre, *pavement), 0.0f);
    EXPECT_FALSE(BaseElevation(pre, *channel));

    // Neither storage link has a work file: both failures are named in one message.
    int16_t flag = 0;
    LinkWSELStats(p.context, "", 7, flag);
    EXPECT_EQ(flag, 1);
    ASSERT_EQ(p.prompter.Messages().size(), 1u);
    EXPECT_EQ(p.prompter.Messages()[0].title, "Water Surface Elevation Routine");
    EXPECT_EQ(p.prompter.Messages()[0].text, "Link Lnk1 (Cell): Error Reading Link File\r\n"
                                             "Link Lnk2 (Pavement): Error Reading Link File");

    // The channel alone: nothing computed, no message, flag 0, frames hidden.
    p.prompter.Clear();
    p.display.calls.clear();
    flag = 5;
    LinkWSELStats(p.context, "Lnk3", 7, flag);
    EXPECT_EQ(flag, 0);
    EXPECT_TRUE(p.prompter.Messages().empty());
    EXPECT_EQ(p.display.calls.back(), "frame hidden");

    // Series 1 of the pavement stores under the inflow's flag.
    auto file = EmptyLinkFile(p.steps);
    std::fill(file[0].begin(), file[0].end(), 0.5f);
    p.WriteFile("LinkDA/Scn1Lnk2.da", file);
    flag = 5;
    LinkWSELStats(p.context, "Lnk2", 1, flag);
    EXPECT_EQ(flag, 0);
    EXPECT_TRUE(pavement->StatsComputedInflow);
    EXPECT_FALSE(pavement->StatsComputedWSEL);
    int32_t n = 0;
    std::vector<float> wl(250), ranked(250), plot(250);
    std::vector<int32_t> year(250), month(250), day(250);
    pavement->GetWLFrqStats(n, wl, year, month, day, ranked, plot);
    EXPECT_EQ(n, 5);
    EXPECT_EQ(wl[4], 0.5f);
}
