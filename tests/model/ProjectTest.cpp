// The project in memory: scenarios by number, shared land-segment counts and soils,
// program-wide values.
#include "model/Project.h"

#include <gtest/gtest.h>

#include <array>
#include <thread>
#include <vector>

namespace rainmere {
namespace {

// A fresh project is read from several threads at once (a run reaches both scenarios from
// its workers): each thread finds the same two scenarios, made with the project.
TEST(ProjectTest, ScenariosAreMadeWithTheProjectForEveryThread)
{
    const Project project;
    std::array<std::array<const RainmereClass*, 2>, 4> seen{};
    {
        std::vector<std::jthread> threads;
        for (auto& s : seen)
            threads.emplace_back([&project, &s] {
                s[0] = &project.ProjectScenarios(1);
                s[1] = &project.ProjectScenarios(2);
            });
    }
    for (const auto& s : seen) {
        EXPECT_EQ(s[0], &project.ProjectScenarios(1));
        EXPECT_EQ(s[1], &project.ProjectScenarios(2));
    }
    EXPECT_NE(seen[0][0], seen[0][1]);
}

TEST(ProjectTest, ScenariosAreKeptByNumber)
{
    Project project;
    RainmereClass& pre = project.ProjectScenarios(1);
    RainmereClass& post = project.ProjectScenarios(2);
    EXPECT_NE(&pre, &post);
    EXPECT_EQ(&pre, &project.ProjectScenarios(1));
    pre.ScenarioName = "Predeveloped";
    EXPECT_EQ(project.ProjectScenarios(1).ScenarioName, "Predeveloped");
    EXPECT_THROW(project.ProjectScenarios(0), OutOfRange);
    EXPECT_THROW(project.ProjectScenarios(3), OutOfRange);
}

TEST(ProjectTest, ReplacingAScenarioStartsEmptyWhileHoldersKeepTheOld)
{
    Project project;
    project.ProjectScenarios(2).Links().Add("");
    auto held = project.SharedScenario(2);
    project.ReplaceScenario(2);
    EXPECT_EQ(project.ProjectScenarios(2).Links().Count(), 0);
    EXPECT_EQ(held->Links().Count(), 1);
    EXPECT_NE(held.get(), &project.ProjectScenarios(2));
}

TEST(ProjectTest, LandSegmentCountsAreReadAtEachCall)
{
    Project project;
    EXPECT_EQ(project.Context().NoPerlnds, 11);
    EXPECT_EQ(project.Context().NoImplnds, 1);
    auto sub = project.ProjectScenarios(1).Subbasins().Add("");
    project.Context().NoPerlnds = 2;
    project.Context().NoImplnds = 1;
    sub->SetArea(std::vector<float>{1.0f, 2.0f}, std::vector<float>{4.0f});
    EXPECT_FLOAT_EQ(sub->AreaTot(), 7.0f);
    project.Context().NoPerlnds = 1;
    sub->SetArea(std::vector<float>{1.0f}, std::vector<float>{4.0f});
    EXPECT_FLOAT_EQ(sub->AreaTot(), 5.0f);

    // The post-developed scenario and a replaced scenario share the same counts.
    project.ReplaceScenario(2);
    auto postSub = project.ProjectScenarios(2).Subbasins().Add("");
    EXPECT_EQ(postSub->NoPerlnds(), 1);
}

TEST(ProjectTest, DefaultSoilsReachNewLayeredBioretentionRecords)
{
    Project project;
    BioSoil soil;
    soil.BioSoilName = "Mix";
    project.Context().DefaultSoils.assign(30, soil);
    project.Context().DefaultSoils[23].BioSoilName = "Top";
    auto cell = project.ProjectScenarios(2).BioretentionVADs().Add("Lnk1");
    std::vector<bool> d;
    std::vector<int16_t> idx;
    std::vector<std::string> names;
    std::vector<float> a, b, c, e, f, g, h, i;
    cell->GetSoilParms(d, idx, names, a, b, c, e, f, g, h, i);
    EXPECT_EQ(names, (std::vector<std::string>{"Top", "Mix", "Mix"}));
}

TEST(ProjectTest, ProgramWideValuesStartEmpty)
{
    Project project;
    EXPECT_EQ(project.POCLinkID[1], "");
    EXPECT_EQ(project.POCSubbasinID[2], "");
    EXPECT_EQ(project.OptimizerLinkID, "");
    EXPECT_EQ(project.ComplianceResults.DCSubLinkIDPre, "");
    EXPECT_EQ(project.WetlandResults.WH_Flag, 0);
    EXPECT_EQ(project.WetlandResults.DailyQPre.size(), 365u);
    EXPECT_EQ(project.PrePostAreas[1].TotalArea, 0.0f);
    project.POCLinkID[2] = "Lnk4";
    EXPECT_EQ(project.POCLinkID[2], "Lnk4");
    EXPECT_EQ(project.POCLinkID[1], "");
    EXPECT_THROW(project.POCLinkID[3], OutOfRange);
    EXPECT_THROW(project.PrePostAreas[0], OutOfRange);
}

TEST(ProjectTest, DeletingALinkWhileOthersReferToItLeavesTheReferences)
{
    // The data model does not enforce the pairing or the connections: the network
    // editor deletes the facility record and the references itself.
    Project project;
    RainmereClass& post = project.ProjectScenarios(2);
    auto up = post.Links().Add("");
    auto pond = post.Links().Add("");
    pond->LinkType = LinkTypeStructure;
    post.Structures().Add(pond->ID());
    up->NoDownstreamLinks = 1;
    up->SetDownstreamConnections({pond->ID(), "", "", ""});
    auto sub = post.Subbasins().Add("");
    sub->SubbasintoLink = pond->ID();
    project.POCLinkID[2] = pond->ID();

    auto deleted = post.Links().Item("Lnk2");
    post.Links().Delete("Lnk2");
    EXPECT_EQ(post.Structures().Count(), 1);
    post.Structures().Delete(deleted->ID());
    EXPECT_EQ(post.Structures().Count(), 0);
    EXPECT_EQ(sub->SubbasintoLink, "Lnk2");
    DownstreamArray down{};
    up->GetDownstreamConnections(down);
    EXPECT_EQ(down[0], "Lnk2");
    EXPECT_THROW(post.Links().Item(down[0]), KeyNotFound);
    EXPECT_EQ(post.Links().Add("")->ID(), "Lnk2");
}

TEST(ProjectTest, SwapExchangesEverythingTheProjectsHoldAndTheirSharedCounts)
{
    Project open;
    open.ProjectScenarios(1).ScenarioName = "Old";
    open.POCLinkID[2] = "Lnk1";
    open.Settings.ProjectName = "Old project";

    Project read;
    read.Context().NoPerlnds = 2;
    read.Context().NoImplnds = 1;
    read.ProjectScenarios(1).ScenarioName = "Predeveloped";
    auto sub = read.ProjectScenarios(2).Subbasins().Add("");
    read.POCSubbasinID[2] = sub->ID();
    read.OptimizerLinkID = "Lnk3";
    read.ComplianceResults.DCSubLinkIDPost = "Sub1";
    read.WetlandResults.WH_Flag = 1;
    read.PrePostAreas[2].TotalArea = 4.5f;
    read.Settings.ProjectName = "Read project";

    open.Swap(read);

    EXPECT_EQ(open.ProjectScenarios(1).ScenarioName, "Predeveloped");
    EXPECT_EQ(open.ProjectScenarios(2).Subbasins().Count(), 1);
    EXPECT_EQ(open.POCSubbasinID[2], "Sub1");
    EXPECT_EQ(open.POCLinkID[2], "");
    EXPECT_EQ(open.OptimizerLinkID, "Lnk3");
    EXPECT_EQ(open.ComplianceResults.DCSubLinkIDPost, "Sub1");
    EXPECT_EQ(open.WetlandResults.WH_Flag, 1);
    EXPECT_EQ(open.PrePostAreas[2].TotalArea, 4.5f);
    EXPECT_EQ(open.Settings.ProjectName, "Read project");
    EXPECT_EQ(read.ProjectScenarios(1).ScenarioName, "Old");
    EXPECT_EQ(read.POCLinkID[2], "Lnk1");
    EXPECT_EQ(read.Settings.ProjectName, "Old project");

    // The swapped-in subbasins keep reading the counts that came with them, and a scenario
    // made after the swap shares those counts too.
    EXPECT_EQ(open.Context().NoPerlnds, 2);
    sub->SetArea(std::vector<float>{1.5f, 2.25f}, std::vector<float>{0.75f});
    EXPECT_FLOAT_EQ(sub->AreaTot(), 4.5f);
    open.Context().NoPerlnds = 1;
    sub->SetArea(std::vector<float>{1.5f}, std::vector<float>{0.75f});
    EXPECT_FLOAT_EQ(sub->AreaTot(), 2.25f);
    open.ReplaceScenario(1);
    EXPECT_EQ(open.ProjectScenarios(1).Subbasins().Add("")->NoPerlnds(), 1);
    EXPECT_EQ(read.Context().NoPerlnds, 11);
}

}  // namespace
}  // namespace rainmere
