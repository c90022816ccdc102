#include "shell/AreaSummary.h"

#include "model/Project.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace rainmere;
using namespace rainmere::shell;

namespace {

void AddSubbasin(RainmereClass& sc, const std::string& id, float pervious, float impervious,
                 const std::string& name = "")
{
    auto sub = sc.Subbasins().Add(id);
    std::vector<float> perv(MaxPerlnds, 0.0f), imp(MaxImplnds, 0.0f);
    perv[0] = pervious;
    imp[0] = impervious;
    sub->SetArea(perv, imp);
    if (!name.empty())
        sub->SubbasinName = name;
}

void AddLink(RainmereClass& sc, const std::string& id, int16_t type, const std::string& name = "")
{
    auto link = sc.Links().Add(id);
    link->LinkType = type;
    if (!name.empty())
        link->LinkName = name;
}

}  // namespace

TEST(AreaSummary, EveryAreaFacilityAndTheRedRule)
{
    Project p;
    RainmereClass& pre = p.ProjectScenarios(1);
    RainmereClass& post = p.ProjectScenarios(2);
    AddSubbasin(pre, "Sub1", 8.0f, 2.0f);
    AddSubbasin(post, "Sub1", 3.0f, 6.0f);

    // Post: one facility of each area kind.
    AddLink(post, "Lnk1", LinkTypeCompstrip);
    auto cs = post.CompstripS().Add("Lnk1");
    cs->SetDeviceParameters(1, 10, 1, /*length*/ 200, /*width*/ 20, 1, /*z*/ 4, 1, 1, 30, /*ppt*/ 1);
    AddLink(post, "Lnk2", LinkTypeFilterStrip);
    auto fs = post.FilterStrips().Add("Lnk2");
    fs->SetDeviceParameters(/*length*/ 100, /*width*/ 30, 0.24f, /*slope z*/ 5, /*ppt*/ 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0,
                            0, 0);
    AddLink(post, "Lnk3", LinkTypeBioRetention);
    auto bio = post.Bioretentions().Add("Lnk3");
    SideSlopeArray slopes{};
    bio->SetGeometry(/*length*/ 60, /*width*/ 20, 3, 2, slopes, 100, 104, false, 101);
    AddLink(post, "Lnk4", LinkTypePermapave);
    auto pp = post.Permapaves().Add("Lnk4");
    pp->SetDeviceParameters(/*length*/ 150, /*width*/ 40, /*slope*/ 0.05f, 10, 1, 150, 40, 1, 0.3f, 0.05f, 1, false);
    AddLink(post, "Lnk5", LinkTypeBioRetentionVAD);
    auto vad = post.BioretentionVADs().Add("Lnk5");
    vad->SetGeometry(/*length*/ 50, /*width*/ 10, 5, 2, slopes, 100, 104, false, 101, 0);
    AddLink(post, "Lnk6", LinkTypeStructure);  // no area of its own

    const double expectedFacility =
        (200.0 * 20.0 * std::cos(std::atan(1.0 / 4.0)) + 100.0 * 30.0 * std::cos(std::atan(1.0 / 5.0)) + 60.0 * 20.0 +
         150.0 * 40.0 * std::cos(std::atan(0.05)) + 50.0 * 10.0) /
        43560.0;
    AreaSummaryView v = PrePostAreaCompute(p);
    EXPECT_NEAR(p.PrePostAreas[1].SubbasinArea, 10.0, 1e-6);
    EXPECT_EQ(p.PrePostAreas[1].FacilityArea, 0.0f);
    EXPECT_NEAR(p.PrePostAreas[2].SubbasinArea, 9.0, 1e-6);
    EXPECT_NEAR(p.PrePostAreas[2].FacilityArea, expectedFacility, 1e-5);
    EXPECT_NEAR(p.PrePostAreas[2].TotalArea, 9.0 + expectedFacility, 1e-5);
    EXPECT_EQ(v.facility[0], "0.000");
    EXPECT_EQ(v.subbasin[1], "9.000");
    EXPECT_TRUE(v.totalsRed);

    // The precipitation switches off: the strips add nothing, the pavement still does.
    cs->SetDeviceParameters(1, 10, 1, 200, 20, 1, 4, 1, 1, 30, 0);
    fs->SetDeviceParameters(100, 30, 0.24f, 5, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    PrePostAreaCompute(p);
    EXPECT_NEAR(p.PrePostAreas[2].FacilityArea,
                (60.0 * 20.0 + 150.0 * 40.0 * std::cos(std::atan(0.05)) + 50.0 * 10.0) / 43560.0, 1e-5);
}

TEST(AreaSummary, TotalsDifferingByMoreThanNineTenThousandthsAreRed)
{
    struct Case {
        float pre, post;
        bool red;
    };
    for (const Case& c : {Case{10.0f, 10.001f, true}, Case{10.0f, 10.0005f, false}, Case{10.0f, 10.0f, false}}) {
        Project p;
        AddSubbasin(p.ProjectScenarios(1), "Sub1", c.pre, 0.0f);
        AddSubbasin(p.ProjectScenarios(2), "Sub1", c.post, 0.0f);
        EXPECT_EQ(PrePostAreaCompute(p).totalsRed, c.red) << c.post;
    }
}

TEST(ExportLists, OnlyRoutedScenariosInCollectionOrder)
{
    Project p;
    AddSubbasin(p.ProjectScenarios(1), "Sub1", 1, 0, " Basin A ");
    AddLink(p.ProjectScenarios(1), "Lnk7", LinkTypeStructure, "Pond");
    AddSubbasin(p.ProjectScenarios(2), "Sub3", 1, 0, "Basin B");
    EXPECT_TRUE(LoadcmboScenarioExport(p).empty());

    p.ProjectScenarios(1).SimUpdateStatus = 3;
    p.ProjectScenarios(2).SimUpdateStatus = 2;  // not routed: no entries
    auto list = LoadcmboScenarioExport(p);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].text, "Scn: 1, Sub: Basin A");
    EXPECT_EQ(list[0].itemData, 1);
    EXPECT_EQ(list[1].text, "Scn: 1, Lnk: Pond");
    EXPECT_EQ(list[1].itemData, 7);
    EXPECT_EQ(list[2].text, "Scn: 1, GW Inf, Sub: Basin A");

    p.ProjectScenarios(2).SimUpdateStatus = 3;
    list = LoadcmboScenarioExport(p);
    ASSERT_EQ(list.size(), 5u);
    EXPECT_EQ(list[2].text, "Scn: 2, Sub: Basin B");
    EXPECT_EQ(list[3].text, "Scn: 1, GW Inf, Sub: Basin A");
    EXPECT_EQ(list[4].text, "Scn: 2, GW Inf, Sub: Basin B");

    // Storm lists: only elements with computed statistics; inflow only gives one entry.
    p.ProjectScenarios(1).Links().Item("Lnk7")->StatsComputedInflow = true;
    auto storms = LoadExportComboBoxes(p, 1);
    ASSERT_EQ(storms.size(), 1u);
    EXPECT_EQ(storms[0].text, "Scn: 1, Inf Lnk: Pond");
    p.ProjectScenarios(2).Subbasins().Item("Sub3")->StatsComputedOutflow1 = true;
    p.ProjectScenarios(1).Links().Item("Lnk7")->StatsComputedOutflow1 = true;
    storms = LoadExportComboBoxes(p, 2);
    ASSERT_EQ(storms.size(), 3u);
    EXPECT_EQ(storms[1].text, "Scn: 1, Out Lnk: Pond");
    EXPECT_EQ(storms[2].text, "Scn: 2, Sub: Basin B");
    EXPECT_EQ(storms[2].itemData, 3);
}

TEST(ExportLists, StepOption)
{
    EXPECT_FALSE(ExportStepOptionFor(1.0f).tsVisible);
    const ExportStepOption o = ExportStepOptionFor(0.25f);
    EXPECT_TRUE(o.tsVisible);
    EXPECT_EQ(o.tsCaption, "15 min");
}
