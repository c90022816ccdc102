// Edit through the registered element editors, and the element statistics commands.

#include "NetworkFixture.h"

#include "network/StatisticsProcedures.h"
#include "network/Twips.h"

#include "statistics/StatsFrame.h"

#include <functional>

namespace rainmere::network::testing {
namespace {

struct FakeEditor : ElementEditor {
    std::function<void()> onShow;
    int32_t left = -1, top = -1;
    int shown = 0;
    void Show(int32_t leftPos, int32_t topPos) override
    {
        left = leftPos;
        top = topPos;
        ++shown;
        if (onShow)
            onShow();
    }
};

// Records the calls; a procedure named in `fail` returns the flag 99.
struct FakeStatistics : ElementStatistics {
    std::vector<std::string> calls;
    std::string fail;
    void Record(const std::string& name, int scenario, const std::string& id, int16_t series, int16_t& flag)
    {
        calls.push_back(name + " " + std::to_string(scenario) + " " + id + " " + std::to_string(series));
        if (name == fail)
            flag = 99;
    }
    void SubbasinFloodStats(int16_t s, const std::string& id, int16_t series, int16_t& flag) override
    {
        Record("SubbasinFloodStats", s, id, series, flag);
    }
    void SubbasinDurStatsPre(const std::string& id, int16_t series, int16_t& flag) override
    {
        Record("SubbasinDurStatsPre", 1, id, series, flag);
    }
    void SubbasinDurStatsPost(const std::string& id, int16_t series, int16_t& flag) override
    {
        Record("SubbasinDurStatsPost", 2, id, series, flag);
    }
    void LinkFloodStats(int16_t s, const std::string& id, int16_t series, int16_t& flag) override
    {
        Record("LinkFloodStats", s, id, series, flag);
    }
    void LinkDurStatsPre(const std::string& id, int16_t series, int16_t& flag) override
    {
        Record("LinkDurStatsPre", 1, id, series, flag);
    }
    void LinkDurStatsPost(const std::string& id, int16_t series, int16_t& flag) override
    {
        Record("LinkDurStatsPost", 2, id, series, flag);
    }
    bool HasWaterLevelStatistics() const override { return true; }
    void LinkWSELStats(int16_t s, const std::string& id, int16_t series, int16_t& flag) override
    {
        Record("LinkWSELStats", s, id, series, flag);
    }
};

struct FakeHost : NetworkHost {
    std::vector<std::string> calls;
    void SetPreDevList(int16_t t) override { calls.push_back("SetPreDevList " + std::to_string(t)); }
    void SetPostDevList(int16_t t) override { calls.push_back("SetPostDevList " + std::to_string(t)); }
    void LoadcmboEXTRANObject() override { calls.push_back("LoadcmboEXTRANObject"); }
    void LoadcmboExtranSubLinkDates() override { calls.push_back("LoadcmboExtranSubLinkDates"); }
};

using ElementCommands = NetworkFixture;

TEST_F(ElementCommands, EditOpensTheRegisteredEditorAndShowsTheStoredName)
{
    auto structures = std::make_shared<FakeEditor>();
    auto subbasins = std::make_shared<FakeEditor>();
    const std::string pond = DropLink(post, LinkTypeStructure);
    const std::string sub = DropSubbasin(post);
    structures->onShow = [&] {
        EXPECT_EQ(project.Settings.CurrentLinkID[1], pond);
        EXPECT_EQ(project.Settings.CurrentScenarioNo, 2);
        S(2).Structures().Item(pond)->LinkName = "  Detention pond   ";
    };
    subbasins->onShow = [&] { B(post, sub).SubbasinName = " East "; };

    RightClickLink(post, pond);
    EXPECT_FALSE(post.CanEdit());  // no editor registered yet: "Edit..." stays disabled
    post.Edit(1000, 2000);
    context.RegisterEditor(LinkTypeStructure, structures);
    context.RegisterEditor(EditorSubbasin, subbasins);
    RightClickLink(post, pond);
    EXPECT_TRUE(post.Menu("mnuEditSubLink")->Enabled);
    post.Edit(1000, 2000);
    EXPECT_EQ(structures->left, 1000);
    EXPECT_EQ(structures->top, 2000);
    EXPECT_EQ(NodeOfLink(post, pond).Text, "Detention pond");
    EXPECT_EQ(L(post, pond).LinkName, "  Detention pond   ");

    // A double click edits the node clicked, whatever was selected before.
    post.OnNodeDoubleClick(NodeOfSubbasin(post, sub).ID, 0, 0);
    EXPECT_EQ(subbasins->shown, 1);
    EXPECT_EQ(NodeOfSubbasin(post, sub).Text, "East");
}

TEST_F(ElementCommands, StatisticsCommandsCheckStatusAskAndRunInOrder)
{
    FakeStatistics statistics;
    FakeHost host;
    context.Statistics = &statistics;
    context.Host = &host;
    const std::string pond = DropLink(pre, LinkTypeStructure);
    const std::string sub = DropSubbasin(pre);
    const std::string postLink = DropLink(post, LinkTypeCopy);

    // Links need a routed scenario.
    S(1).SimUpdateStatus = 2;
    RightClickLink(pre, pond);
    pre.LinkStatsInflow();
    ASSERT_EQ(prompter.Messages().size(), 1u);
    EXPECT_EQ(prompter.Messages()[0].text, "Runoff Must Be Computed before Statistics can be Analyzed");
    EXPECT_EQ(prompter.Messages()[0].title, "Compute Statistics");
    EXPECT_TRUE(statistics.calls.empty());

    // A subbasin only needs its runoff; No computes nothing.
    RightClickSubbasin(pre, sub);
    prompter.Expect("Compute Statistics", prompt::Answer::No,
                    "Compute Peak Discharge and Duration Statistics for Selected Subbasin?");
    pre.SubStats();
    EXPECT_TRUE(statistics.calls.empty());
    prompter.Expect("Compute Statistics", prompt::Answer::Yes);
    pre.SubStats();
    EXPECT_EQ(statistics.calls,
              (std::vector<std::string>{"SubbasinFloodStats 1 Sub1 2", "SubbasinDurStatsPre 1 Sub1 2"}));
    EXPECT_EQ(host.calls,
              (std::vector<std::string>{"SetPreDevList 1", "LoadcmboEXTRANObject", "LoadcmboExtranSubLinkDates"}));

    // A failed flood procedure ends the command before the duration and the refresh.
    statistics.calls.clear();
    host.calls.clear();
    S(2).SimUpdateStatus = 3;
    statistics.fail = "LinkFloodStats";
    RightClickLink(post, postLink);
    prompter.Expect("Compute Statistics", prompt::Answer::Yes, "Selected Link Outflow?");
    post.LinkStatsOutflow();
    EXPECT_EQ(statistics.calls, (std::vector<std::string>{"LinkFloodStats 2 " + postLink + " 2"}));
    EXPECT_TRUE(host.calls.empty());

    statistics.calls.clear();
    statistics.fail.clear();
    prompter.Expect("Compute Statistics", prompt::Answer::Yes, "Compute Water Surface Elevation for Selected Link?");
    post.LinkWSELStats();
    EXPECT_EQ(statistics.calls, (std::vector<std::string>{"LinkWSELStats 2 " + postLink + " 7"}));
    EXPECT_EQ(host.calls, (std::vector<std::string>{"SetPostDevList 1"}));

    statistics.calls.clear();
    prompter.Expect("Compute Statistics", prompt::Answer::Yes);
    post.LinkStatsInflow();
    EXPECT_EQ(statistics.calls, (std::vector<std::string>{"LinkFloodStats 2 " + postLink + " 1",
                                                          "LinkDurStatsPost 2 " + postLink + " 1"}));
}

// The network editors over the program's statistics procedures.
class ProgramStatistics : public ElementCommands {
protected:
    ProgramStatistics()
    {
        context.Statistics = &procedures;
        context.Host = &host;
    }
    statistics::StatsDisplay display;
    simulation::ExpansionView expansion;
    statistics::StatsContext stats{project, prompter, display, expansion};
    StatisticsProcedures procedures{stats};
    FakeHost host;
};

TEST_F(ProgramStatistics, RefuseATooShortPeriodAndTheCommandEnds)
{
    const std::string sub = DropSubbasin(pre);
    S(1).SimUpdateStatus = 2;
    RightClickSubbasin(pre, sub);
    EXPECT_TRUE(pre.Menu("mnuSubStats")->Enabled);
    prompter.Expect("Compute Statistics", prompt::Answer::Yes);
    pre.SubStats();
    EXPECT_EQ(prompter.Titles(), (std::vector<std::string>{"Compute Statistics", "Invalid Timespan"}));
    EXPECT_TRUE(host.calls.empty());
    const std::string link = DropLink(pre, LinkTypeStructure);
    RightClickLink(pre, link);
    EXPECT_TRUE(pre.Menu("mnuLinkStatsInflow")->Enabled);

    // An element that is gone ends the command with a message, not a crash.
    project.Settings.DateEnd = project.Settings.DateStart + 3000;
    int16_t flag = 0;
    procedures.LinkFloodStats(1, "Lnk77", 1, flag);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(prompter.Titles().back(), "Compute Statistics");
}

TEST_F(ProgramStatistics, WaterLevelsAreOfferedAndRunOnTheLink)
{
    const std::string pond = DropLink(post, LinkTypeStructure, 10, 20);
    const std::string copy = DropLink(post, LinkTypeCopy, 200, 20);
    S(2).SimUpdateStatus = 3;
    project.Settings.DateEnd = project.Settings.DateStart + 3000;

    // A pond whose routed levels are missing: the failure names the link and the command
    // ends without refreshing the graph lists.
    RightClickLink(post, pond);
    ASSERT_TRUE(post.Menu("mnuLinkWSELStats")->Enabled);
    prompter.Expect("Compute Statistics", prompt::Answer::Yes, "Compute Water Surface Elevation for Selected Link?");
    post.LinkWSELStats();
    ASSERT_EQ(prompter.Titles(), (std::vector<std::string>{"Compute Statistics", "Water Surface Elevation Routine"}));
    EXPECT_NE(prompter.Messages().back().text.find(L(post, pond).LinkName), std::string::npos);
    EXPECT_FALSE(L(post, pond).StatsComputedWSEL);
    EXPECT_TRUE(host.calls.empty());

    // A link type without water levels is passed over: the command completes.
    RightClickLink(post, copy);
    EXPECT_TRUE(post.Menu("mnuLinkWSELStats")->Enabled);
    prompter.Expect("Compute Statistics", prompt::Answer::Yes);
    post.LinkWSELStats();
    EXPECT_EQ(prompter.Titles().size(), 3u);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"SetPostDevList 1"}));
}

TEST(Twips, ConversionsRoundAndReportOverflow)
{
    prompt::ScriptedPrompter prompter;
    EXPECT_EQ(fTwipsToPixels(1440, 96), 96);
    EXPECT_EQ(fTwipsToPixels(500, 96), 33);
    EXPECT_EQ(fTwipsToPixels(1440, 0), 0);
    EXPECT_EQ(fPixelsToTwips(96, 96, prompter), 1440);
    EXPECT_EQ(fPixelsToTwips(1491308, 96, prompter), 22369620);
    EXPECT_TRUE(prompter.Messages().empty());
    EXPECT_EQ(fPixelsToTwips(1491309, 96, prompter), 0);
    EXPECT_EQ(fPixelsToTwips(10, 0, prompter), 0);
    ASSERT_EQ(prompter.Titles(), (std::vector<std::string>{"Error: 6", "Error: 11"}));
    EXPECT_EQ(prompter.Messages()[0].text, "Overflow");
    EXPECT_EQ(prompter.Messages()[0].icon, prompt::Icon::Critical);
}

}  // namespace
}  // namespace rainmere::network::testing
