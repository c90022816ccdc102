// The link router and the routing driver: each link kind through its library as the program
// binds it, the messages of every failure, and the driver's passes.
#include "RoutingFixture.h"

#include "routing/LinkFiles.h"
#include "routing/LinkOrder.h"
#include "routing/LinkRouter.h"
#include "routing/RoutingDriver.h"
#include "simulation/LinkExpansion.h"

#include <algorithm>
#include <cmath>

namespace rainmere::routingtest {
namespace {

// A storm of `peak` cfs over the first 40 steps of every 400, dry otherwise.
std::function<float(std::int64_t)> Storms(double peak)
{
    return [peak](std::int64_t t) {
        const double x = static_cast<double>(t % 400) / 40.0;
        return static_cast<float>(x < 1.0 ? peak * std::sin(3.14159265358979 * x) : 0.0);
    };
}

class LinkRouterTest : public RoutingFixture {
protected:
    const prompt::Message& OnlyMessage()
    {
        EXPECT_EQ(prompter.Messages().size(), 1u);
        static const prompt::Message none{};
        return prompter.Messages().empty() ? none : prompter.Messages().back();
    }
    // A pond of 0.5 acre, 6 ft deep, draining 2 sqrt(depth) cfs.
    Link& AddPond(std::initializer_list<std::string> downstream = {})
    {
        Link& pond = AddLink(LinkTypeStructure, downstream);
        SetTable(pond, PondTable(0.5, 6.0, 2.0));
        return pond;
    }
};

TEST_F(LinkRouterTest, PondThenChannelDeliverTheirWholeOutflowToTheOutlet)
{
    AddPond({"Lnk2"});
    Link& channel = AddLink(LinkTypeOpenChannel);
    SetTable(channel, PondTable(0.05, 3.0, 20.0));
    AddSubbasin(1, "Lnk1");
    AddSubbasin(1, "Lnk2");
    WriteRun(1, 12000, {Storms(3.0), Storms(0.5)});
    ASSERT_EQ(Route(), 0);
    EXPECT_TRUE(prompter.Messages().empty());
    const auto pondOut = LinkSeries(1, "Lnk1", 2), channelIn = LinkSeries(1, "Lnk2", 1);
    const auto channelOut = LinkSeries(1, "Lnk2", 2), sink = SinkSeries();
    const auto runoff2 = Storms(0.5);
    for (std::int64_t t = 1; t <= steps; t += 97) {
        EXPECT_EQ(channelIn[t - 1], runoff2(t) + pondOut[t - 1]) << t;
        EXPECT_EQ(sink[t - 1], channelOut[t - 1]) << t;
    }
    // Nothing infiltrates: over storms that have drained, what came in went out.
    const double in = Sum(LinkSeries(1, "Lnk1", 1)) + Sum(LinkSeries(1, "Lnk2", 1)) - Sum(pondOut);
    EXPECT_NEAR(Sum(sink), in, 1e-3 * in);
    EXPECT_GT(Sum(pondOut), 0.0);
    EXPECT_EQ(progress.labels.back(), "Scenario: 1, Routing Link: L2");
    EXPECT_EQ(progress.values.back(), 4);  // two subbasins and two links
}

TEST_F(LinkRouterTest, ALinkWithNoEntryInUseDrainsIntoTheSink)
{
    Link& copy = AddLink(LinkTypeCopy, {"Lnk2"});
    copy.NoDownstreamLinks = 0;  // the old entry stays in the record
    AddLink(LinkTypeCopy);
    AddSubbasin(1, "Lnk1");
    WriteRun(1, 20, {[](std::int64_t) { return 1.5f; }});
    ASSERT_EQ(Route(), 0);
    EXPECT_EQ(SinkSeries()[4], 1.5f);
    EXPECT_EQ(LinkSeries(1, "Lnk2", 1)[4], 0.0f);
}

TEST_F(LinkRouterTest, SplitterDividesByItsTableIntoBothOutlets)
{
    AddLink(LinkTypeFlowfork, {"Lnk2", "Lnk3"});
    AddLink(LinkTypeCopy);
    AddLink(LinkTypeCopy);
    const std::vector<float> in{0.0f, 1.0f, 5.0f}, o1{0.0f, 1.0f, 1.0f}, o2{0.0f, 0.0f, 4.0f};
    Scenario().Flowforks().Item("Lnk1")->SetDeviceParameters(3, in, o1, o2);
    AddSubbasin(1, "Lnk1");
    WriteRun(1, 800, {Storms(4.0)});
    ASSERT_EQ(Route(), 0);
    const auto inflow = LinkSeries(1, "Lnk1", 1), first = LinkSeries(1, "Lnk2", 1), second = LinkSeries(1, "Lnk3", 1);
    for (std::int64_t t = 1; t <= steps; ++t) {
        const float q = inflow[t - 1];
        EXPECT_FLOAT_EQ(first[t - 1], std::min(q, 1.0f)) << t;
        EXPECT_NEAR(first[t - 1] + second[t - 1], q, 1e-6f * q) << t;
    }
    // Both copy links end in the sink: the whole inflow arrives there.
    EXPECT_NEAR(Sum(SinkSeries()), Sum(inflow), 1e-6 * Sum(inflow));
    EXPECT_GT(Sum(second), 0.0);
}

TEST_F(LinkRouterTest, LevelPoolFailuresNameTheLink)
{
    struct Case {
        std::vector<TableRow> table;
        std::int32_t flag;
        const char* text;
    };
    const std::vector<TableRow> small{{0.0f, 0.01f, 0.0f, 0.0f, 0.0f}, {1.0f, 0.01f, 0.01f, 0.01f, 0.0f}};
    for (const Case& c :
         {Case{small, 202,
               "Scenario: Predeveloped\r\nLink: L1\r\nRouting Failed.\r\nRouted Outflow is Greater than Maximum "
               "Outflow in Storage Discharge Table.\r\nIncrease facility size and/or Discharge Capacity."},
          Case{
              {small[0]}, 208, "Scenario: Predeveloped\r\nLink: L1\r\nError in Routing Routine\r\nError Number:208"}}) {
        if (Scenario().Links().Contains("Lnk1")) {
            Scenario().Links().Delete("Lnk1");
            Scenario().Structures().Delete("Lnk1");
        }
        Link& pond = AddLink(LinkTypeStructure);
        SetTable(pond, c.table);
        AddSubbasin(1, "Lnk1");
        WriteRun(1, 500, {Storms(5.0), Storms(5.0)});
        prompter.Clear();
        EXPECT_EQ(Route(), c.flag);
        EXPECT_EQ(OnlyMessage().title, "Routing Error");
        EXPECT_EQ(OnlyMessage().icon, prompt::Icon::Critical);
        EXPECT_EQ(OnlyMessage().text, c.text);
    }
}

TEST_F(LinkRouterTest, AFailureStopsThePassAndLaterLinksKeepTheirSetUp)
{
    Link& pond = AddLink(LinkTypeStructure, {"Lnk2"});
    SetTable(pond, {{0.0f, 0.0f, 0.0f, 0.0f, 0.0f}});  // one row: cannot be routed
    AddPond();
    AddSubbasin(1, "Lnk1");
    AddSubbasin(1, "Lnk2");
    WriteRun(1, 300, {Storms(1.0), Storms(1.0)});
    EXPECT_EQ(Route(), 208);
    EXPECT_EQ(prompter.Messages().size(), 1u);
    EXPECT_EQ(Sum(LinkSeries(1, "Lnk2", 2)), 0.0);  // never routed
    EXPECT_EQ(Sum(SinkSeries()), 0.0);
}

TEST_F(LinkRouterTest, SplitterAndCopyFailuresAreShownOnce)
{
    AddLink(LinkTypeFlowfork, {"Lnk2", "Lnk3"});  // its table is empty
    AddLink(LinkTypeCopy);
    AddLink(LinkTypeCopy);
    AddSubbasin(1, "Lnk1");
    WriteRun(1, 100, {Storms(1.0)});
    EXPECT_EQ(Route(), 1);
    EXPECT_EQ(OnlyMessage().text,
              "Scenario: Predeveloped\r\nLink: L1\r\nError in Flow Splitter Routine\r\nError Number: 1");

    // A copy link whose outlet file has gone: the copy's status stops the pass.
    prompter.Clear();
    const std::vector<float> in{0.0f, 1.0f}, o1{0.0f, 1.0f}, o2{0.0f, 0.0f};
    Scenario().Flowforks().Item("Lnk1")->SetDeviceParameters(2, in, o1, o2);
    std::int32_t flag = 0;
    routing::SetupLinkDAFiles(context, 1, flag);
    ASSERT_EQ(flag, 0);
    fs::remove("LinkDA/Dummy.da");
    routing::RouteLinks(context, 1, 0, flag);
    EXPECT_EQ(flag, 3);
    EXPECT_EQ(OnlyMessage().text,
              "Scenario: Predeveloped\r\nLink: L2\r\nError in Copy Link Routine\r\nError Number: 3");
}

TEST_F(LinkRouterTest, PorousPavementWithCellsTooLongWarnsAndRoutingGoesOn)
{
    AddLink(LinkTypePermapave, {"Lnk2"});
    AddPond();
    Scenario().Permapaves().Item("Lnk1")->SetDeviceParameters(100.0f, 10.0f, 0.005f, 20.0f, 2, 100.0f, 10.0f, 2.0f,
                                                              30.0f, 0.03f, 0.5f, true);
    AddSubbasin(1, "Lnk1");
    WriteRun(1, 2000, {Storms(2.0)}, [](std::int64_t t) { return t % 400 < 40 ? 0.05f : 0.0f; });
    EXPECT_EQ(Route(), 0);
    EXPECT_EQ(OnlyMessage().title, "Routing Warning");
    EXPECT_EQ(OnlyMessage().icon, prompt::Icon::Exclamation);
    EXPECT_EQ(OnlyMessage().text,
              "Scenario: Predeveloped\r\nNumber of Trench Cells in Porous Pavement Structure is not Optimal.\r\n"
              "Trench Bedslope Too Steep to cover entire cell bottom.\r\nDecrease the Cell Length to 67 ft to "
              "Improve Performance.\r\nScenario: 1, Routing Link: L1\r\n");
    EXPECT_GT(Sum(LinkSeries(1, "Lnk2", 2)), 0.0);  // the pond below was routed
}

TEST_F(LinkRouterTest, PorousPavementWithoutCheckDamsIsOneCell)
{
    // Two cells of 10 ft store twice what one does; without check dams the trench is one cell.
    const auto overflow = [&](bool checkDams) {
        Scenario().Links().Delete("Lnk1");
        Scenario().Permapaves().Delete("Lnk1");
        AddLink(LinkTypePermapave);
        Scenario().Permapaves().Item("Lnk1")->SetDeviceParameters(20.0f, 10.0f, 0.0f, 50.0f, 2, 10.0f, 10.0f, 1.0f,
                                                                  40.0f, 0.0f, 0.0f, checkDams);
        WriteRun(1, 40, {[](std::int64_t t) { return t <= 8 ? 0.05f : 0.0f; }});
        EXPECT_EQ(Route(), 0);
        return Sum(SinkSeries()) * 900.0;  // ft3
    };
    AddLink(LinkTypePermapave);
    Scenario().Permapaves().Add("Lnk9");
    AddSubbasin(1, "Lnk1");
    const double run = 8 * 0.05 * 900.0;  // 360 ft3; a 10 x 10 x 1 ft cell at 40 % holds 40 ft3
    EXPECT_NEAR(overflow(true), run - 80.0, 1e-3);
    EXPECT_NEAR(overflow(false), run - 40.0, 1e-3);
}

TEST_F(LinkRouterTest, PavementAndLayeredCellFailuresNameTheLink)
{
    // A pavement whose gravel has no pores.
    AddLink(LinkTypePermapave);
    Scenario().Permapaves().Item("Lnk1")->SetDeviceParameters(100.0f, 10.0f, 0.0f, 20.0f, 2, 50.0f, 10.0f, 3.0f, 0.0f,
                                                              0.0f, 1.0f, true);
    AddSubbasin(1, "Lnk1");
    WriteRun(1, 50, {Storms(0.1)});
    EXPECT_EQ(Route(), 341);
    EXPECT_EQ(OnlyMessage().text,
              "Scenario: Predeveloped\r\nLink: L1\r\nError in Pervious Pavement Routine\r\nError Number: 341");

    // A layered cell without rating tables, then one too small for its storms.
    Scenario().Links().Delete("Lnk1");
    AddLink(LinkTypeBioRetentionVAD);
    prompter.Clear();
    EXPECT_EQ(Route(), 208);
    EXPECT_EQ(OnlyMessage().title, "Routing Error");
    EXPECT_EQ(OnlyMessage().text.rfind("Scenario: Predeveloped\r\nLink: L1\r\nError Number: 208\r\n", 0), 0u)
        << OnlyMessage().text;
    const std::vector<float> depth{0.0f, 0.1f}, area{0.0001f, 0.0001f}, volume{0.0f, 0.00001f}, none{0.0f, 0.0f};
    const auto record = Scenario().BioretentionVADs().Item("Lnk1");
    record->SetRatingTableSurface(2, depth, area, volume, none, none, none);
    record->SetRatingTableSubSurface(2, depth, area, volume, none, none, none);
    prompter.Clear();
    EXPECT_EQ(Route(), 202);
    EXPECT_EQ(OnlyMessage().text,
              "Scenario: Predeveloped\r\nLink: L1\r\nRouting Failed.\r\nRouted Outflow is Greater than Maximum "
              "Outflow in Storage Discharge Table.\r\nIncrease facility size and/or Overflow Riser.");
    EXPECT_FALSE(Scenario().Links().Item("Lnk1")->StatsComputedInfilt);
}

TEST_F(LinkRouterTest, ALayeredCellTableTheRoutingCannotTakeIsNamedWithTheLink)
{
    AddLink(LinkTypeBioRetentionVAD);
    AddSubbasin(1, "Lnk1");
    WriteRun(1, 50, {Storms(0.01)});
    const auto record = Scenario().BioretentionVADs().Item("Lnk1");
    const auto column = [](std::size_t n) {
        std::vector<float> c(n);
        for (std::size_t i = 0; i < n; ++i)
            c[i] = 0.01f * static_cast<float>(i);
        return c;
    };
    struct Case {
        std::size_t surfaceRows, soilRows;
        const char* problem;
    } cases[] = {
        {1, 101, "The surface rating table has 1 row; the layered bioretention routing takes 2 to 100."},
        {101, 101, "The surface rating table has 101 rows; the layered bioretention routing takes 2 to 100."},
        {100, 102, "The subsurface rating table has 102 rows; the layered bioretention routing takes 2 to 101."},
    };
    for (const Case& c : cases) {
        const auto s = column(c.surfaceRows), g = column(c.soilRows);
        record->SetRatingTableSurface(static_cast<std::int16_t>(c.surfaceRows), s, s, s, s, s, s);
        record->SetRatingTableSubSurface(static_cast<std::int16_t>(c.soilRows), g, g, g, g, g, g);
        prompter.Clear();
        EXPECT_EQ(Route(), 208) << c.problem;
        EXPECT_EQ(OnlyMessage().title, "Routing Error");
        EXPECT_EQ(OnlyMessage().text,
                  std::string("Scenario: Predeveloped\r\nLink: L1\r\nError Number: 208\r\n") + c.problem);
    }
}

TEST_F(LinkRouterTest, LayeredBioretentionStoresItsVolumes)
{
    Link& cell = AddLink(LinkTypeBioRetentionVAD);
    const std::vector<float> depth{0.0f, 1.0f, 2.0f}, area{0.01f, 0.01f, 0.01f}, volume{0.0f, 0.01f, 0.02f};
    const std::vector<float> q1{0.0f, 0.0f, 5.0f}, q2{0.0f, 0.0f, 0.0f}, none{0.0f, 0.0f, 0.0f};
    const auto record = Scenario().BioretentionVADs().Item("Lnk1");
    record->SetRatingTableSurface(3, depth, area, volume, q1, q2, none);
    record->SetRatingTableSubSurface(3, depth, area, volume, none, none, none);
    AddSubbasin(1, "Lnk1");
    WriteRun(1, 400, {Storms(0.05)});
    EXPECT_EQ(Route(), 0);
    EXPECT_TRUE(prompter.Messages().empty());
    float inflow, withPrecipitation, infiltrated, out1, out2, ratio;
    cell.GetInfiltStats(inflow, withPrecipitation, infiltrated, out1, out2, ratio);
    EXPECT_EQ(inflow, -99.0f);
    EXPECT_GT(withPrecipitation, 0.0f);
    EXPECT_EQ(ratio, -99.0f);  // nothing infiltrated
    EXPECT_TRUE(cell.StatsComputedInfilt);
    EXPECT_TRUE(cell.StatsComputedFilter);
    float filterInfilt, filtered, filterRatio, overflow, overflowRatio;
    cell.GetFilterStats(filterInfilt, filtered, filterRatio, overflow, overflowRatio);
    EXPECT_EQ(filterRatio, -99.0f);
    EXPECT_EQ(overflow, -99.0f);
}

TEST_F(LinkRouterTest, ModeOneLeavesOutTheOptimisedLinkOnly)
{
    AddLink(2, LinkTypeCopy, {"Lnk3"});
    AddLink(2, LinkTypeCopy, {"Lnk3"});
    AddLink(2, LinkTypeCopy);
    project.OptimizerLinkID = "Lnk1";
    project.POCLinkID[2] = "Lnk3";
    AddSubbasin(2, "Lnk1");
    AddSubbasin(2, "Lnk2");
    WriteRun(2, 50, {[](std::int64_t) { return 1.0f; }, [](std::int64_t) { return 2.0f; }});
    std::int32_t flag = 0;
    routing::OrderLinks(context, 2, flag);
    routing::SetupLinkDAFiles(context, 2, flag);
    routing::RouteLinks(context, 2, 1, flag);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(LinkSeries(2, "Lnk3", 1)[10], 2.0f);  // only Lnk2 arrived
    EXPECT_EQ(Sum(LinkSeries(2, "Lnk1", 2)), 0.0);
}

// The optimiser as the tests script it.
class ScriptedOptimizer : public routing::FacilityOptimizer {
public:
    explicit ScriptedOptimizer(std::int16_t code) : code_(code) {}
    std::int16_t OptimizeStructure(std::int16_t pre, std::int16_t post) override
    {
        calls.push_back(pre * 10 + post);
        return code_;
    }
    std::vector<int> calls;

private:
    std::int16_t code_;
};

class RoutingDriverTest : public LinkRouterTest {
protected:
    std::int32_t RouteNetwork(std::int16_t s)
    {
        std::int32_t flag = -1;
        routing::RouteNetwork(context, s, flag);
        return flag;
    }
    // Scenario 2 of an optimisation run: Lnk1 (optimised, 1 cfs of runoff) and Lnk2 (2 cfs)
    // drain into Lnk3, the point of compliance and outlet, over 30 steps.
    void AddOptimisedNetwork()
    {
        AddLink(2, LinkTypeCopy, {"Lnk3"});
        AddLink(2, LinkTypeCopy, {"Lnk3"});
        AddLink(2, LinkTypeCopy);
        project.OptimizerLinkID = "Lnk1";
        project.POCLinkID[2] = "Lnk3";
        project.Settings.OptimizeFlag = 1;
        AddSubbasin(2, "Lnk1");
        AddSubbasin(2, "Lnk2");
        WriteRun(2, 30, {[](std::int64_t) { return 1.0f; }, [](std::int64_t) { return 2.0f; }});
    }
};

TEST_F(RoutingDriverTest, ANetworkWithoutLinksMakesTheTemplateOnly)
{
    AddSubbasin(1, "");
    WriteRun(1, 20, {[](std::int64_t) { return 1.0f; }});
    EXPECT_EQ(RouteNetwork(1), 0);
    EXPECT_TRUE(fs::exists("LinkDA/Dummy.da"));
    EXPECT_TRUE(prompter.Messages().empty());
    EXPECT_EQ(progress.calls.front(), "frame");
    EXPECT_EQ(progress.labels.front(), "Initializing Data Files...");
}

TEST_F(RoutingDriverTest, WorkFilesGoToTheWorkingFolder)
{
    AddPond();
    AddSubbasin(1, "Lnk1");
    WriteRun(1, 500, {Storms(1.0)});
    fs::current_path(previous);  // the driver makes the working folder current itself
    EXPECT_EQ(RouteNetwork(1), 0);
    EXPECT_EQ(fs::current_path(), fs::canonical(folder));
    EXPECT_TRUE(fs::exists(folder / "LinkDA" / "Scn1Lnk1.da"));
    EXPECT_GT(Sum(SinkSeries()), 0.0);
}

TEST_F(RoutingDriverTest, ACompressedRecordIsRoutedInItsOwnFolder)
{
    AddPond();
    AddSubbasin(1, "Lnk1");
    WriteRun(1, 500, {Storms(1.0)});
    fs::rename("TSRunoff1.da", "TSRunoff1VTS.da");
    fs::rename("PPTEvapFile.da", "PPTEvapFileVTS.da");
    context.run.Compression = 2;
    context.run.RunoffFileName = "TSRunoff1VTS.da";
    context.run.PPTEvapFileName = "PPTEvapFileVTS.da";
    EXPECT_EQ(RouteNetwork(1), 0);
    EXPECT_TRUE(prompter.Messages().empty());
    EXPECT_EQ(context.LinkFileFolder, "LinkDAComp\\");
    EXPECT_EQ(context.ComplyPostFileName, "LinkDAComp\\ComplyPostFile.da");
    EXPECT_FALSE(fs::exists("LinkDA"));
    EXPECT_GT(Sum(ReadSeries("LinkDAComp/Dummy.da", 1)), 0.0);
    double runoff = 0.0;
    for (std::int64_t t = 1; t <= steps; ++t)
        runoff += Storms(1.0)(t);
    EXPECT_NEAR(Sum(ReadSeries("LinkDAComp/Scn1Lnk1.da", 1)), runoff, 1e-6 * runoff);
}

TEST_F(RoutingDriverTest, ALayoutErrorHidesTheStatusFrame)
{
    AddLink(LinkTypeStructure, {"Lnk2"});
    AddLink(LinkTypeStructure, {"Lnk1"});
    WriteRun(1, 20, {});
    EXPECT_EQ(RouteNetwork(1), 1);
    EXPECT_EQ(OnlyMessage().title, "Network Layout Error");
    EXPECT_EQ(progress.calls.back(), "hide");
    EXPECT_FALSE(fs::exists("LinkDA/Dummy.da"));
}

TEST_F(RoutingDriverTest, ATableThatCannotBeBuiltStopsTheRunBeforeAnyRouting)
{
    AddLink(LinkTypeCopy, {"Lnk2"});
    AddLink(LinkTypeStructure);
    // A vault whose elevation-volume table has a single row.
    const auto vault = Scenario().Structures().Item("Lnk2");
    std::int32_t devices, prismatic;
    DeviceTypeArray types;
    SandFilterArray sand;
    DeviceParameterArray parameters;
    RiserParameterArray riser;
    float crest;
    vault->GetDeviceParameters(devices, types, sand, parameters, riser, crest, prismatic);
    vault->SetDeviceParameters(devices, types, sand, parameters, riser, crest, 0);
    UserVolumeArray stage{}, volume{}, area{};
    vault->SetUserRating(1, stage, volume, area);
    AddSubbasin(1, "Lnk1");
    WriteRun(1, 50, {[](std::int64_t) { return 1.0f; }});
    EXPECT_GT(RouteNetwork(1), 0);
    EXPECT_EQ(OnlyMessage().title, "Routing Error");
    EXPECT_NE(OnlyMessage().text.find("Link: L2"), std::string::npos) << OnlyMessage().text;
    EXPECT_EQ(progress.calls.back(), "hide");
    EXPECT_EQ(Sum(SinkSeries()), 0.0);  // nothing was routed
}

TEST_F(RoutingDriverTest, TheOptimiserIsCalledBetweenTheTwoPassesAndEveryInflowArrivesOnce)
{
    // Lnk2 and Lnk3 are routed before the optimiser and again after it.
    AddOptimisedNetwork();
    for (const std::int16_t code : {113, 0, 122}) {
        ScriptedOptimizer optimizer(code);
        context.optimizer = &optimizer;
        progress.labels.clear();
        EXPECT_EQ(RouteNetwork(2), 0) << code;
        EXPECT_EQ(optimizer.calls, (std::vector<int>{12}));
        // The compliance copy holds the point of compliance's inflow without the target.
        EXPECT_EQ(ReadSeries("LinkDA/ComplyPostFile.da", 1)[5], 2.0f) << code;
        EXPECT_EQ(SinkSeries()[5], 3.0f) << code;
        EXPECT_EQ(LinkSeries(2, "Lnk3", 1)[5], 3.0f) << code;
        EXPECT_EQ(progress.labels.back(), "Scenario: 2, Routing Link: L3");
        EXPECT_NE(std::find(progress.labels.begin(), progress.labels.end(), "Routing Downstream Links..."),
                  progress.labels.end());
    }

    // Scenario 1 is never optimised.
    ScriptedOptimizer unused(0);
    context.optimizer = &unused;
    AddLink(1, LinkTypeCopy);
    WriteRun(1, 30, {});
    EXPECT_EQ(RouteNetwork(1), 0);
    EXPECT_TRUE(unused.calls.empty());
}

// In a compressed run the series the optimiser reads are expanded before it is called, under
// the run's view of its windows: a wait window for each link series, none while an analysis
// window is open (the expansion then only unloads it).
TEST_F(RoutingDriverTest, TheOptimisersExpansionsUseTheRunsView)
{
    struct RecordingView : simulation::ExpansionView {
        explicit RecordingView(std::vector<std::string>& l) : log(l) {}
        bool AnalysisWindowLoaded() const override { return loaded; }
        void ShowWaitWindow() override { log.push_back("show"); }
        void UnloadWaitWindow() override { log.push_back("unload"); }
        std::vector<std::string>& log;
        bool loaded = false;
    };
    struct LoggingOptimizer : routing::FacilityOptimizer {
        explicit LoggingOptimizer(std::vector<std::string>& l) : log(l) {}
        std::int16_t OptimizeStructure(std::int16_t, std::int16_t) override
        {
            log.push_back("optimise");
            return 0;
        }
        std::vector<std::string>& log;
    };
    AddOptimisedNetwork();
    fs::rename("TSRunoff2.da", "TSRunoff2VTS.da");
    fs::rename("PPTEvapFile.da", "PPTEvapFileVTS.da");
    context.run.Compression = 2;
    context.run.RunoffFileName = "TSRunoff2VTS.da";
    context.run.PPTEvapFileName = "PPTEvapFileVTS.da";
    fs::create_directories("LinkDA");  // the run command makes both link folders

    std::vector<std::string> log;
    RecordingView view(log);
    LoggingOptimizer optimizer(log);
    context.optimizer = &optimizer;
    context.expansion = &view;
    const struct {
        bool loaded;
        std::vector<std::string> log;
    } cases[] = {
        {false, {"show", "unload", "show", "unload", "optimise"}},
        {true, {"unload", "unload", "optimise"}},
    };
    for (const auto& c : cases) {
        log.clear();
        view.loaded = c.loaded;
        simulation::ResetLinkExpansion(project, 2);
        EXPECT_EQ(RouteNetwork(2), 0) << c.loaded;
        EXPECT_TRUE(prompter.Messages().empty()) << prompter.Messages().front().text;
        EXPECT_EQ(log, c.log) << c.loaded;
        // The target and its downstream link were expanded, and the compliance copy holds
        // the outlet's inflow without the target at the base step.
        EXPECT_TRUE(Scenario(2).Links().Item("Lnk1")->TSExpanded);
        EXPECT_TRUE(Scenario(2).Links().Item("Lnk3")->TSExpanded);
        EXPECT_FALSE(Scenario(2).Links().Item("Lnk2")->TSExpanded);
        EXPECT_EQ(ReadSeries("LinkDA/ComplyPostFile.da", 1)[5], 2.0f) << c.loaded;
    }
}

TEST_F(RoutingDriverTest, AnOptimisedLinkWithoutInflowIsRefused)
{
    AddLink(2, LinkTypeCopy, {"Lnk2"});
    AddLink(2, LinkTypeCopy);
    AddSubbasin(2, "Lnk2");
    project.OptimizerLinkID = "Lnk1";
    project.Settings.OptimizeFlag = 1;
    WriteRun(2, 30, {[](std::int64_t) { return 1.0f; }});
    ScriptedOptimizer optimizer(0);
    context.optimizer = &optimizer;
    EXPECT_EQ(RouteNetwork(2), 1);
    EXPECT_EQ(OnlyMessage().title, "Optimize Error");
    EXPECT_EQ(OnlyMessage().text,
              "No Subbasins or Links are Connected to Link to be Optimized\r\nInflow to Link is zero, cannot Optimize");
    EXPECT_TRUE(optimizer.calls.empty());
    EXPECT_EQ(Sum(SinkSeries()), 0.0);  // no link was routed
    // A target that is no link of the scenario is routed normally, without a message.
    prompter.Clear();
    project.OptimizerLinkID = "Lnk8";
    EXPECT_EQ(RouteNetwork(2), 0);
    EXPECT_TRUE(prompter.Messages().empty());
    EXPECT_EQ(SinkSeries()[3], 1.0f);
}

}  // namespace
}  // namespace rainmere::routingtest
