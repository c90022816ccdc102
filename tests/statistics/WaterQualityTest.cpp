// Water-quality design values: the time to infiltrate the treatment volume, the area
// draining to a link, the 91 % volume and design flows over the statistics window, and
// the flow splitter.
#include "StatsFixture.h"

#include "statistics/WaterQuality.h"

#include <cmath>

using namespace rainmere;
using namespace rainmere::statistics;
using namespace rainmere::statstest;

namespace {

struct Table {
    int32_t rows = 0;
    SSDColumn stage{}, area{}, storage{}, discharge{}, infiltration{};
};

// Rows of 0.01 acre-ft each, infiltrating 0.5 cfs; the outlet starts at row `outletRow`
// (0: never).
Table InfiltratingTable(int32_t rows, int32_t outletRow)
{
    Table t;
    t.rows = rows;
    for (int32_t r = 0; r < rows; ++r) {
        const auto i = static_cast<std::size_t>(r);
        t.stage[i] = 100.0f + 0.1f * static_cast<float>(r);
        t.storage[i] = 0.01f * static_cast<float>(r);
        t.infiltration[i] = 0.5f;
        t.discharge[i] = outletRow > 0 && r + 1 >= outletRow ? 1.0f : 0.0f;
    }
    return t;
}

std::shared_ptr<Subbasin> AddSubbasin(RainmereClass& s, const std::string& id, const std::string& to,
                                      float outwashType5, float other)
{
    auto sub = s.Subbasins().Add(id);
    sub->SubbasintoLink = to;
    std::vector<float> pervious(MaxPerlnds, 0.0f), impervious(MaxImplnds, 0.0f);
    pervious[4] = outwashType5;
    pervious[0] = other;
    sub->SetArea(pervious, impervious);
    return sub;
}

void Connect(RainmereClass& s, const std::string& from, std::vector<std::string> to)
{
    auto link = s.Links().Item(from);
    link->NoDownstreamLinks = static_cast<int16_t>(to.size());
    DownstreamArray outlets{};
    for (std::size_t k = 0; k < to.size(); ++k)
        outlets[k] = to[k];
    link->SetDownstreamConnections(outlets);
}

}  // namespace

TEST(WaterQuality, TimeToInfiltrateTheTreatmentVolume)
{
    // 0.5 cfs below the outlet and 3,600 cubic feet: 200 steps of 18 cubic feet at 36 s.
    const Table t = InfiltratingTable(10, 5);
    EXPECT_NEAR(InfiltrationHours(t.rows, t.storage, t.discharge, t.infiltration, 3600.0f), 2.00f, 1e-5f);
    // No outlet at all: the volume runs past the last row, which keeps its rate (the row
    // beyond the table is never read).
    const Table closed = InfiltratingTable(3, 0);
    EXPECT_NEAR(InfiltrationHours(closed.rows, closed.storage, closed.discharge, closed.infiltration, 3600.0f), 2.00f,
                1e-5f);
    // An outlet from row 1, or nothing infiltrating below the outlet: not applicable.
    const Table open = InfiltratingTable(10, 1);
    EXPECT_EQ(InfiltrationHours(open.rows, open.storage, open.discharge, open.infiltration, 3600.0f), -9999.0f);
    Table dry = InfiltratingTable(10, 5);
    dry.infiltration.fill(0.0f);
    EXPECT_EQ(InfiltrationHours(dry.rows, dry.storage, dry.discharge, dry.infiltration, 3600.0f), -9999.0f);
    // A rate rising with the storage: 0.5 + 1.0 per 435.6 cubic feet, the time is the
    // trapezoid sum of dV / q, close to the integral 435.6 ln(q1 / q0) seconds.
    Table rising = InfiltratingTable(10, 0);
    for (int r = 0; r < 10; ++r)
        rising.infiltration[static_cast<std::size_t>(r)] = 0.5f + static_cast<float>(r);
    const double exact = 435.6 * std::log((0.5 + 3000.0 / 435.6) / 0.5) / 3600.0;
    EXPECT_NEAR(InfiltrationHours(rising.rows, rising.storage, rising.discharge, rising.infiltration, 3000.0f), exact,
                0.01 * exact);
}

TEST(WaterQuality, TheProcedureNeedsTheInfiltrationStatistics)
{
    StatsProject p("wq_infilt", 1991, 5);
    auto link = p.project.ProjectScenarios(1).Links().Add("Lnk1");
    const Table t = InfiltratingTable(10, 5);
    link->SetSSDTable(t.rows, t.stage, t.area, t.storage, t.discharge, t.infiltration);
    link->SetWQStats(0, 0, 3600.0f, -99, -99, -99, -99);
    int16_t flag = 3;
    WQInfiltTime(p.context, "Lnk1", flag);
    ASSERT_EQ(p.prompter.Messages().size(), 1u);
    EXPECT_EQ(p.prompter.Messages()[0].title, "Infiltration Volume Statistics not Computed for this Link");
    float v[7];
    link->GetWQStats(v[0], v[1], v[2], v[3], v[4], v[5], v[6]);
    EXPECT_EQ(v[6], -99.0f) << "nothing stored";

    link->StatsComputedInfilt = true;
    WQInfiltTime(p.context, "Lnk1", flag);
    link->GetWQStats(v[0], v[1], v[2], v[3], v[4], v[5], v[6]);
    EXPECT_NEAR(v[6], 2.0f, 1e-5f);
    EXPECT_TRUE(link->StatsComputedWQ);
    EXPECT_EQ(flag, 3) << "never written";
}

TEST(WaterQuality, TheAreaDrainingToALinkCountsEachElementOnce)
{
    RainmereClass s;
    for (const char* id : {"Lnk1", "Lnk2", "Lnk3", "Lnk4"})
        s.Links().Add(id);
    // Lnk1 splits into both outlets of... the target Lnk2; Lnk3 drains into Lnk1; Lnk4 and
    // Lnk3 form a loop; an outlet beyond the count in use is no connection.
    Connect(s, "Lnk1", {"Lnk2", "Lnk2"});
    Connect(s, "Lnk3", {"Lnk1", "Lnk4"});
    Connect(s, "Lnk4", {"Lnk3"});
    Connect(s, "Lnk2", {});
    AddSubbasin(s, "Sub1", "Lnk2", 10.0f, 30.0f);  // 10 of 40 acres outwash
    AddSubbasin(s, "Sub2", "Lnk1", 0.0f, 20.0f);
    AddSubbasin(s, "Sub3", "Lnk4", 5.0f, 5.0f);
    AddSubbasin(s, "Sub4", "", 100.0f, 0.0f);
    const ContributingArea area = UpstreamArea(s, "Lnk2");
    EXPECT_FLOAT_EQ(area.total, 70.0f);
    EXPECT_FLOAT_EQ(area.outwash, 15.0f);
    EXPECT_FLOAT_EQ(UpstreamArea(s, "Lnk4").total, 10.0f) << "the loop through Lnk3 back to it adds nothing";
}

// The period starts on 1 January 1990: one day of 1,000 cfs before the window would be
// the largest day of the record; within the window every day carries 1 cfs, so the 91 %
// day is a day of 86,400 cubic feet.
TEST(WaterQuality, TheTreatmentVolumeCoversTheWindowOnly)
{
    StatsProject p("wq_volume", 1991, 5);
    p.project.Settings.DateStart = Ole(1990, 1, 1);
    p.project.Settings.DateEnd = Ole(1995, 1, 1);
    p.steps = 43824;
    std::vector<std::vector<float>> file(7, std::vector<float>(static_cast<std::size_t>(p.steps), 1.0f));
    for (std::size_t t = 100; t < 124; ++t)
        file[0][t] = 1000.0f;
    p.WriteFile("LinkDA/Scn2Lnk7.da", file);
    RainmereClass& post = p.project.ProjectScenarios(2);
    auto link = post.Links().Add("Lnk7");
    p.project.Settings.CurrentScenarioNo = 2;
    int16_t flag = 5;
    WQDailyVolume91(p.context, "Lnk7", flag);
    EXPECT_EQ(flag, 0);
    EXPECT_TRUE(p.prompter.Messages().empty());
    float v[7];
    link->GetWQStats(v[0], v[1], v[2], v[3], v[4], v[5], v[6]);
    EXPECT_FLOAT_EQ(v[2], 86400.0f);
    EXPECT_TRUE(link->StatsComputedWQ);
    EXPECT_EQ(p.context.StatsWindow.FirstStep, 6553);
    EXPECT_FALSE(std::filesystem::exists(p.work / "LinkDA" / "WQWindow.da")) << "the scratch copy is removed";

    // The design flows: no area upstream first, then 10 of 40 acres outwash.
    WQDesignDischarge(p.context, "Lnk7", flag);
    ASSERT_EQ(p.prompter.Messages().size(), 1u);
    EXPECT_EQ(p.prompter.Messages()[0].text, "Upstream Area is zero");
    EXPECT_EQ(p.prompter.Messages()[0].title, "Input Error");
    AddSubbasin(post, "Sub1", "Lnk7", 10.0f, 30.0f);
    p.prompter.Clear();
    WQDesignDischarge(p.context, "Lnk7", flag);
    link->GetWQStats(v[0], v[1], v[2], v[3], v[4], v[5], v[6]);
    EXPECT_FLOAT_EQ(v[0], 60.0f);
    EXPECT_FLOAT_EQ(v[1], 25.0f);
    EXPECT_TRUE(link->StatsComputedWQDischarge);
    // A steady flow has no flow above five times its mean: neither design flow is found,
    // which is no failure.
    EXPECT_EQ(flag, 244);
    EXPECT_EQ(v[3], 999.0f);
    EXPECT_TRUE(p.prompter.Messages().empty());

    // A link without a work file: the read failure, and the design flows not computed.
    post.Links().Add("Lnk8");
    AddSubbasin(post, "Sub2", "Lnk8", 1.0f, 1.0f);
    WQDesignDischarge(p.context, "Lnk8", flag);
    EXPECT_EQ(flag, 241);
    ASSERT_EQ(p.prompter.Messages().size(), 1u);
    EXPECT_EQ(p.prompter.Messages()[0].title, "HourlyDischarge");
    EXPECT_EQ(p.prompter.Messages()[0].text, "Error reading Flow Timeseries File");
    post.Links().Item("Lnk8")->GetWQStats(v[0], v[1], v[2], v[3], v[4], v[5], v[6]);
    EXPECT_EQ(v[3], -99.0f);
    EXPECT_EQ(v[4], -99.0f);
}

TEST(WaterQuality, TheSplitterAgainstTheHundredYearInflow)
{
    StatsProject p("wq_splitter", 1991, 5);
    auto link = p.project.ProjectScenarios(1).Links().Add("Lnk1");
    float orifice = 4.0f, q = 2.0f;
    int16_t flag = 0;
    WQSplitterSize(p.context, "Lnk1", orifice, q, flag);
    ASSERT_EQ(p.prompter.Messages().size(), 1u);
    EXPECT_EQ(p.prompter.Messages()[0].title, "Water Quality Design Flow Not Computed");
    EXPECT_EQ(p.prompter.Messages()[0].text,
              "Water Quality Design Flow Must be Computed \r\nPrior to Sizing Flow Splitter");

    // No 100-year quantile (99999): the largest inflow, 2.0 cfs, takes its place and an
    // equal design flow passes.
    link->StatsComputedWQDischarge = true;
    link->StatsComputedInflow = true;
    QuantileArray quantiles{};
    quantiles[6] = 99999.0f;
    link->SetFloodPeakValues(1, quantiles, 2.0f);
    p.prompter.Clear();
    WQSplitterSize(p.context, "Lnk1", orifice, q, flag);
    EXPECT_TRUE(p.prompter.Messages().empty());
    float d = 0, h = 0, l = 0, ratio = 0, q100 = 0, qs = 0;
    link->GetWQSplitter(d, h, l, ratio, q100, qs);
    const double D = 4.0 / 12.0, A = 0.7853975 * D * D;
    const double H = std::pow(2.0 / (0.62 * A), 2) / 64.4;
    EXPECT_EQ(d, 4.0f);
    EXPECT_NEAR(h, H, 1e-4 * H);
    EXPECT_NEAR(ratio, H / D, 1e-4 * H / D);
    EXPECT_EQ(q100, 2.0f);
    EXPECT_EQ(qs, 2.0f);

    float big = 2.5f;
    WQSplitterSize(p.context, "Lnk1", orifice, big, flag);
    ASSERT_EQ(p.prompter.Messages().size(), 1u);
    EXPECT_EQ(p.prompter.Messages()[0].title, "Invalid Design Discharge Rates");
    EXPECT_EQ(p.prompter.Messages()[0].text, "Q100 Must be Greater Than WQ Design Flow Rate\r\n"
                                             "100-Year Flow Rate (cfs)= 2.00 \r\n"
                                             "Splitter Design Flow Rate (cfs) = 2.50 ");
    link->GetWQSplitter(d, h, l, ratio, q100, qs);
    EXPECT_EQ(qs, 2.0f) << "nothing written";
}
