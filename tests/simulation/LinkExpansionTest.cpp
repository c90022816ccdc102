// Expansion of compressed link series on demand, through Stepfill as the program binds it.
#include "SimulationFixture.h"

#include "simulation/LinkExpansion.h"

#include "SeriesFile.h"
#include "platform/settings/WorkingFolder.h"

namespace rainmere::simtest {
namespace {

class RecordingView : public simulation::ExpansionView {
public:
    bool AnalysisWindowLoaded() const override { return analysisLoaded; }
    void ShowWaitWindow() override { calls.push_back("show"); }
    void UnloadWaitWindow() override { calls.push_back("unload"); }
    bool analysisLoaded = false;
    std::vector<std::string> calls;
};

class LinkExpansionTest : public testing::Test {
protected:
    void SetUp() override
    {
        work = fs::path(testing::TempDir()) / "linkexpansion";
        fs::remove_all(work);
        settings::WorkingFolder::Redirect(work);
        fs::current_path(work);
        fs::create_directories(work / "LinkDAComp");
        fs::create_directories(work / "LinkDA");
        // Two variable steps of 60 and 30 minutes, a link file of 7 series.
        statcal::StepIndexFile index;
        ASSERT_TRUE(index.Open("PPTEvapFile1VTS.da", statcal::FileMode::Create));
        std::vector<std::int32_t> minutes(10000, 0);
        std::vector<float> p(10000, 0.0f), e(10000, 0.0f);
        minutes[0] = 60;
        minutes[1] = 30;
        p[0] = 0.4f;
        ASSERT_TRUE(index.WriteRecord(1, minutes, p, e));
        run.PPTEvapFileName = "PPTEvapFile1VTS.da";
        run.TSBlockCount = 1;
        run.TimeStepMinutes = 15;
        run.SimStepCount = 2;
        WriteLink("LinkDAComp/Scn1Lnk4.da", 8.0f);
        WriteLink("LinkDAComp/ComplyPostFile.da", 1.0f);
        link = project.ProjectScenarios(1).Links().Add("Lnk4");
    }
    void WriteLink(const std::string& name, float flow)
    {
        statcal::SeriesFile f;
        ASSERT_TRUE(f.Open(name, statcal::FileMode::Create, 7));
        std::vector<float> values(70000, 0.0f);
        values[statcal::RecordIndex(1, 1)] = flow;
        values[statcal::RecordIndex(1, 2)] = flow;
        ASSERT_TRUE(f.WriteRecord(1, values));
    }

    fs::path work;
    Project project;
    prompt::ScriptedPrompter prompter;
    RecordingView view;
    simulation::RunoffRunValues run;
    std::shared_ptr<Link> link;
};

TEST_F(LinkExpansionTest, ExpandsOncePerRunAndSetsTheFlag)
{
    simulation::ExpandLinkSeries(project, prompter, view, run, 1, "Lnk4");
    EXPECT_TRUE(prompter.Messages().empty());
    EXPECT_TRUE(link->TSExpanded);
    EXPECT_EQ(view.calls, (std::vector<std::string>{"show", "unload"}));
    // 60 + 30 minutes at 15 minutes: 6 base steps of the link's inflow, rising from 0
    // to 8 over the first variable step and staying there over the second.
    const auto inflow = ReadSeries(work / "LinkDA" / "Scn1Lnk4.da", 7, 1, 6);
    const float expected[] = {2, 4, 6, 8, 8, 8};
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(inflow[static_cast<std::size_t>(i)], expected[i], 1e-5) << i;

    simulation::ResetLinkExpansion(project, 1);
    EXPECT_FALSE(link->TSExpanded);

    // With the water-quality or wetland window loaded, no wait window.
    view.calls.clear();
    view.analysisLoaded = true;
    simulation::ExpandLinkSeries(project, prompter, view, run, 1, "Lnk4");
    EXPECT_EQ(view.calls, (std::vector<std::string>{"unload"}));
}

TEST_F(LinkExpansionTest, MissingFileIsReportedAndTheFlagStaysFalse)
{
    project.ProjectScenarios(2).Links().Add("Lnk9");
    simulation::ExpandLinkSeries(project, prompter, view, run, 2, "Lnk9");
    EXPECT_FALSE(project.ProjectScenarios(2).Links().Item("Lnk9")->TSExpanded);
    ASSERT_EQ(prompter.Messages().size(), 1u);
    EXPECT_EQ(prompter.Messages()[0].title, "Error Expanding File");
    EXPECT_EQ(prompter.Messages()[0].text,
              "Error Expanding Link Direct Access File\r\nLink FileLinkDAComp\\Scn2Lnk9.da");
    EXPECT_EQ(prompter.Messages()[0].icon, prompt::Icon::Critical);
    EXPECT_EQ(view.calls, (std::vector<std::string>{"show", "unload"}));
}

TEST_F(LinkExpansionTest, ComplianceCopyThenTemplate)
{
    // No template yet: the copy expands, the template is reported.
    simulation::ExpandComplianceSeries(prompter, run);
    EXPECT_TRUE(fs::exists(work / "LinkDA" / "ComplyPostFile.da"));
    ASSERT_EQ(prompter.Messages().size(), 1u);
    EXPECT_NE(prompter.Messages()[0].text.find("LinkDAComp\\Dummy.da"), std::string::npos);

    // A failed copy stops before the template.
    prompter.Clear();
    fs::remove(work / "LinkDAComp" / "ComplyPostFile.da");
    WriteLink("LinkDAComp/Dummy.da", 0.0f);
    simulation::ExpandComplianceSeries(prompter, run);
    ASSERT_EQ(prompter.Messages().size(), 1u);
    EXPECT_NE(prompter.Messages()[0].text.find("ComplyPostFile.da"), std::string::npos);
    EXPECT_FALSE(fs::exists(work / "LinkDA" / "Dummy.da"));
}

}  // namespace
}  // namespace rainmere::simtest
