// The facility optimiser as the program runs it: a facility marked as the optimiser target in
// the post-developed network editor, Route on the scenario window, Yes to the optimiser's
// question. A pond's record is resized, the run's own comparison of the re-routed pond
// passes, and what the optimiser reported is what the run stored. A trench for which no
// length passes comes back as one the record routes through, so that the run ends with its
// statistics and a failing verdict.
#include "AssembledProgram.h"

#include "SeriesFile.h"
#include "model/Project.h"
#include "network/NetworkEditor.h"
#include "network/ui/NetworkWindow.h"
#include "platform/settings/WorkingFolder.h"
#include "shell/DateText.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/ScenarioWindow.h"
#include "statistics/DurationCompliance.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

using namespace rainmere;

namespace {

class OptimizerRoute : public testing_app::AssembledProgram {
protected:
    // A pond 20 ft long, twice as long as wide, 3:1 sides, its floor at 100 ft and its riser
    // crest at 105 ft, with one 2-inch orifice; a detention pond optimised quickly (option 1).
    static void SetSmallPond(Structure& st)
    {
        const SideSlopeArray slopes{0.0f, 3.0f, 3.0f, 3.0f, 3.0f};
        st.SetOptimizeParms(100.0f, 100.0f, 105.0f, 1, slopes, 2.0f, 0.0f, 0.0f, 0, 0, 0.0f, 0, 0, 0.0f, 0);
        DeviceTypeArray types{3, 9};
        SandFilterArray sand{};
        DeviceParameterArray parameters{};
        parameters[0] = {100.0f, 2.0f / 12.0f, 0.0f, 0.0f, 0.0f};
        RiserParameterArray riser{105.0f, 2.0f, 0.0f, 0.0f, 0.0f, 1.0f};
        st.SetDeviceParameters(2, types, sand, parameters, riser, 105.0f, 1);
        st.SetPondGeometry(20.0f, 10.0f, 2.0f, 5.0f, slopes, 100.0f, 106.0f);
    }

    // The outlet devices of a pond's record.
    struct PondOutlet {
        std::int32_t devices = 0;
        DeviceTypeArray types{};
        RiserParameterArray riser{};
    };
    static PondOutlet OutletOf(const Structure& st)
    {
        PondOutlet o;
        std::int32_t prismatic = 0;
        SandFilterArray sand{};
        DeviceParameterArray parameters{};
        float riserCrest = 0.0f;
        st.GetDeviceParameters(o.devices, o.types, sand, parameters, o.riser, riserCrest, prismatic);
        return o;
    }

    // Length, width and depth of a trench's record.
    static std::array<float, 3> TrenchSize(const InfiltTrench& trench)
    {
        std::int16_t option = 0, bioFoul = 0, maintenance = 0, infiltOption = 0, hydGrad = 0, hydGradMass = 0;
        float bottom = 0, length = 0, depth = 0, width = 0, porosity = 0, conductivity = 0, waterTable = 0;
        float left = 0, right = 0, bedSlope = 0, roughness = 0, infiltConst = 0, userHydGrad = 0;
        trench.GetDeviceParameters(option, bottom, length, depth, width, porosity, conductivity, waterTable, left,
                                   right, bedSlope, roughness, bioFoul, maintenance, infiltConst, infiltOption, hydGrad,
                                   userHydGrad, hydGradMass);
        return {length, width, depth};
    }

    static float PondLength(const Structure& st)
    {
        float length = 0, width = 0, ratio = 0, depth = 0, floor = 0, crest = 0;
        SideSlopeArray slopes{};
        st.GetPondGeometry(length, width, ratio, depth, slopes, floor, crest);
        return length;
    }

    // The predeveloped forest subbasin as the point of compliance, and the post-developed
    // subbasin draining into a facility of `linkType`, built in the two network editors.
    struct Site {
        network::ui::NetworkWindow* pre = nullptr;
        network::ui::NetworkWindow* post = nullptr;
        int32_t facility = 0;  // the facility's node
    };
    Site BuildSite(int16_t linkType)
    {
        network::ui::NetworkWindow& pre = OpenSchematic(1);
        const int32_t preSub = Drop(pre, network::PaletteSubbasin, {120, 120});
        EXPECT_NE(preSub, 0);
        MenuCommand(pre, preSub, "mnuPOC2");
        EXPECT_EQ(project.POCSubbasinID[1], "Sub1");
        SetLandInCode(*project.ProjectScenarios(1).Subbasins().Item("Sub1"), 0, 10.0f, 0.0f);

        network::ui::NetworkWindow& post = OpenSchematic(2);
        const int32_t postSub = Drop(post, network::PaletteSubbasin, {120, 100});
        const int32_t node = Drop(post, linkType, {300, 260});
        Connect(post, postSub, node);
        SetLandInCode(*project.ProjectScenarios(2).Subbasins().Item("Sub1"), 2, 4.0f, 6.0f);
        return {&pre, &post, node};
    }

    // Route, and Yes to the optimiser's question.
    void RouteAnsweringYesToOptimize()
    {
        prompter.Expect("Optimizer Warning", prompt::Answer::Yes, "Would you Like to Optimize this Structure?");
        Route();
        EXPECT_TRUE(prompter.ScriptDone());
    }

    // The excursions the optimiser's report gives for its result.
    static std::array<float, 4> ReportedExcursions()
    {
        std::ifstream in(settings::WorkingFolder::Path() / "OptimizationReport.trk");
        std::string line;
        std::array<float, 4> x{99999.0f, 99999.0f, 99999.0f, 99999.0f};
        while (std::getline(in, line)) {
            if (line.starts_with("Excursions:")) {
                EXPECT_EQ(std::sscanf(line.c_str(), "Excursions: %f %f %f %f", &x[0], &x[1], &x[2], &x[3]), 4) << line;
            }
        }
        return x;
    }
};

TEST_F(OptimizerRoute, YesToTheQuestionSizesTheTargetPondUntilTheRunsOwnComparisonPasses)
{
    // Predeveloped: one forest subbasin, its runoff the point of compliance. Post-developed:
    // the developed subbasin into a pond, marked as the optimiser's target.
    const Site site = BuildSite(LinkTypeStructure);
    network::ui::NetworkWindow& pre = *site.pre;
    network::ui::NetworkWindow& post = *site.post;
    const int32_t pondNode = site.facility;
    Structure& pond = *project.ProjectScenarios(2).Structures().Item("Lnk1");
    SetSmallPond(pond);
    MenuCommand(post, pondNode, "mnuOptimize");
    ASSERT_EQ(project.OptimizerLinkID, "Lnk1");
    ASSERT_EQ(project.POCLinkID[2], "Lnk1");
    Screenshot("optimizer_route_target_marked");

    // Six water years at hourly steps.
    SetHourlyPeriod(1948, 1954);

    prompter.Expect("Optimizer Warning", prompt::Answer::Yes, "Would you Like to Optimize this Structure?");
    // A picture of the scenario window while the search runs, when a repaint falls into it.
    bool pictured = false;
    QTimer watch;
    watch.setInterval(10);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* label = ScenarioWidget()->findChild<QLabel*>("LblStatus");
        if (!pictured && label && label->isVisible() && label->text().startsWith("Optimizing Structure: ")) {
            pictured = true;
            Screenshot("optimizer_route_while_searching");
        }
    });
    watch.start();
    Route();
    watch.stop();
    EXPECT_TRUE(prompter.ScriptDone());
    const auto titles = prompter.Titles();
    ASSERT_EQ(titles.size(), 2u) << prompter.Messages().back().title << ": " << prompter.Messages().back().text;
    EXPECT_EQ(prompter.Messages()[1].title, "Optimization");
    EXPECT_EQ(prompter.Messages()[1].text,
              "Returning Candidate Solution per Quick Optimization Option\r\nClick OK to Plot Performance");
    EXPECT_EQ(project.ProjectScenarios(2).SimUpdateStatus, 3);

    // The pond was resized and two orifices under the riser went into its record.
    EXPECT_GT(PondLength(pond), 20.0f);
    const PondOutlet outlet = OutletOf(pond);
    EXPECT_EQ(outlet.devices, 3);
    EXPECT_EQ(outlet.types[0], 3);
    EXPECT_EQ(outlet.types[1], 3);
    EXPECT_EQ(outlet.riser[0], 105.0f);

    // The run's verdict on the routed pond is a pass, and its stored comparison is what the
    // optimiser reported.
    const ComplianceResults& r = project.ComplianceResults;
    EXPECT_EQ(r.DCSubLinkIDPre, "Sub1");
    EXPECT_EQ(r.DCSubLinkIDPost, "Lnk1");
    EXPECT_EQ(statistics::FlowDurationVerdict(r), statistics::Verdict::Pass)
        << r.ExcursionStats[0] << " " << r.ExcursionStats[1] << " " << r.ExcursionStats[2] << " "
        << r.ExcursionStats[3];
    const std::array<float, 4> reported = ReportedExcursions();
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_NEAR(reported[i], r.ExcursionStats[i], 0.01) << "excursion " << i + 1;
    // The duration graph the run left on the scenario window, the editors closed.
    pre.close();
    post.close();
    QApplication::processEvents();
    Screenshot("optimizer_route_after_run");
}

TEST_F(OptimizerRoute, EachOptionCodeSizesItsKindOfPond)
{
    const Site site = BuildSite(LinkTypeStructure);
    Structure& pond = *project.ProjectScenarios(2).Structures().Item("Lnk1");
    MenuCommand(*site.post, site.facility, "mnuOptimize");
    ASSERT_EQ(project.OptimizerLinkID, "Lnk1");
    SetHourlyPeriod(1948, 1954);
    struct Case {
        std::int32_t option;
        std::string notice;
        std::int32_t devices;      // at most
        std::int32_t firstDevice;  // its type code: 3 a circular orifice, 9 a circular riser
    };
    const std::string plot = "\r\nClick OK to Plot Performance";
    const Case cases[] = {
        {0, "Pond Optimization Complete!" + plot, 3, 3},
        {1, "Returning Candidate Solution per Quick Optimization Option" + plot, 3, 3},
        // An infiltration pond: the riser alone, its water let into the soil at a constant
        // 1 in/hr; its low-orifice start value (greyed in the editor) stands at the crest.
        {2, "Pond Optimization Complete!" + plot, 1, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("option " + std::to_string(c.option));
        SetSmallPond(pond);
        const SideSlopeArray slopes{0.0f, 3.0f, 3.0f, 3.0f, 3.0f};
        if (c.option == 2)
            pond.SetOptimizeParms(100.0f, 105.0f, 105.0f, 2, slopes, 2.0f, 0.0f, 100.0f, 0, 0, 1.0f, 1, 0, 0.0f, 0);
        else
            pond.SetOptimizeParms(100.0f, 100.0f, 105.0f, c.option, slopes, 2.0f, 0.0f, 0.0f, 0, 0, 0.0f, 0, 0, 0.0f,
                                  0);
        prompter.Clear();
        prompter.Expect("Optimizer Warning", prompt::Answer::Yes, "Would you Like to Optimize this Structure?");
        Route();
        EXPECT_TRUE(prompter.ScriptDone());
        ASSERT_EQ(prompter.Messages().size(), 2u)
            << prompter.Messages().back().title << ": " << prompter.Messages().back().text;
        EXPECT_EQ(prompter.Messages()[1].text, c.notice);

        const PondOutlet outlet = OutletOf(pond);
        ASSERT_GE(outlet.devices, 1);
        EXPECT_LE(outlet.devices, c.devices);
        EXPECT_EQ(outlet.types[0], c.firstDevice);
        EXPECT_EQ(outlet.types[static_cast<std::size_t>(outlet.devices - 1)], 9) << "the riser comes last";
        EXPECT_EQ(outlet.riser[0], 105.0f);
        const ComplianceResults& r = project.ComplianceResults;
        EXPECT_EQ(statistics::FlowDurationVerdict(r), statistics::Verdict::Pass)
            << r.ExcursionStats[0] << " " << r.ExcursionStats[1] << " " << r.ExcursionStats[2] << " "
            << r.ExcursionStats[3];
    }
}

TEST_F(OptimizerRoute, ANewTrenchIsSizedFromTheOptimiserValuesItIsCreatedWith)
{
    // The trench as the editor's palette drops it: its optimiser values seek the width
    // (option 32), whose start value is 0.
    const Site site = BuildSite(LinkTypeInfiltTrench);
    InfiltTrench& trench = *project.ProjectScenarios(2).InfiltTrenches().Item("Lnk1");
    std::int16_t option = 0, bioFoul = 0, maintenance = 0, infiltOption = 0, hydGrad = 0, hydGradMass = 0;
    float bottom = 0, length = 0, depth = 0, width = 0, porosity = 0, conductivity = 0, waterTable = 0;
    float left = 0, right = 0, bedSlope = 0, roughness = 0, infiltConst = 0, userHydGrad = 0;
    trench.GetOptParameters(option, conductivity, bottom, length, width, depth, porosity, left, right, bedSlope,
                            roughness, waterTable, bioFoul, maintenance, infiltConst, infiltOption, hydGrad,
                            userHydGrad, hydGradMass);
    ASSERT_EQ(option, 32);
    ASSERT_EQ(width, 0.0f);
    const float startLength = length, startDepth = depth;
    MenuCommand(*site.post, site.facility, "mnuOptimize");
    ASSERT_EQ(project.OptimizerLinkID, "Lnk1");
    SetHourlyPeriod(1948, 1954);

    RouteAnsweringYesToOptimize();
    ASSERT_GE(prompter.Messages().size(), 2u);
    EXPECT_EQ(prompter.Messages()[1].title, "Optimization") << prompter.Messages()[1].text;

    // The width the optimiser reported went into the record; length and depth stay.
    const auto [sizedLength, sizedWidth, sizedDepth] = TrenchSize(trench);
    EXPECT_GE(sizedWidth, 0.5f);
    EXPECT_EQ(sizedLength, startLength);
    EXPECT_EQ(sizedDepth, startDepth);
    float reported = 0.0f;
    std::ifstream in(settings::WorkingFolder::Path() / "OptimizationReport.trk");
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with("Dimension:")) {
            EXPECT_EQ(std::sscanf(line.c_str(), "Dimension: %f", &reported), 1);
        }
    }
    EXPECT_NEAR(sizedWidth, reported, 0.001f);
    site.pre->close();
    site.post->close();
}

TEST_F(OptimizerRoute, ATrenchForWhichNoLengthPassesComesBackAsOneThatRoutesAndFails)
{
    // A trench 30 ft wide and 10 ft deep in rock of 30 % voids, 10 ft long to start, the water
    // table 20 ft down, on a soil of 0.02 in/hr, its length sought (option 31) over the
    // shipped region's whole record at the step a new project has.
    const Site site = BuildSite(LinkTypeInfiltTrench);
    InfiltTrench& trench = *project.ProjectScenarios(2).InfiltTrenches().Item("Lnk1");
    trench.SetOptParameters(31, 0.02f, 100.0f, 10.0f, 30.0f, 10.0f, 30.0f, 0.0f, 0.0f, 0.0f, 0.0f, 20.0f, 0, 1, 0.0f, 0,
                            0, 0.0f, 0);
    trench.SetDeviceParameters(31, 100.0f, 10.0f, 10.0f, 30.0f, 30.0f, 0.02f, 20.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0, 1, 0.0f,
                               0, 0, 0.0f, 0);
    MenuCommand(*site.post, site.facility, "mnuOptimize");
    ASSERT_EQ(project.OptimizerLinkID, "Lnk1");
    ASSERT_EQ(project.POCLinkID[2], "Lnk1");
    ASSERT_EQ(project.Settings.DateStart, shell::DateSerial(1948, 10, 1));
    ASSERT_EQ(project.Settings.DateEnd, shell::DateSerial(2009, 10, 1));

    RouteAnsweringYesToOptimize();
    // The optimiser's notice, and no routing failure after it.
    ASSERT_EQ(prompter.Messages().size(), 2u)
        << prompter.Messages().back().title << ": " << prompter.Messages().back().text;
    EXPECT_EQ(prompter.Messages()[1].title, "Optimization");
    EXPECT_EQ(prompter.Messages()[1].text, "No Valid Candidate Solution Found, Returning Best Parameter Set for Manual "
                                           "Iterations\r\nClick OK to Plot Performance");
    EXPECT_EQ(project.ProjectScenarios(2).SimUpdateStatus, 3) << "the applied trench routes";

    // The length the optimiser reported went into the record; width and depth stay.
    const auto [length, width, depth] = TrenchSize(trench);
    EXPECT_GT(length, 1.0f) << "not the least trench tried, which its inflow overflows";
    EXPECT_EQ(width, 30.0f);
    EXPECT_EQ(depth, 10.0f);

    // The run's statistics of both points of compliance, and its verdict: a fail, on the
    // values the optimiser reported for the trench.
    const auto link = project.ProjectScenarios(2).Links().Item("Lnk1");
    EXPECT_TRUE(link->StatsComputedOutflow1);
    EXPECT_TRUE(project.ProjectScenarios(1).Subbasins().Item("Sub1")->StatsComputedOutflow1);
    const ComplianceResults& r = project.ComplianceResults;
    EXPECT_EQ(r.DCSubLinkIDPre, "Sub1");
    EXPECT_EQ(r.DCSubLinkIDPost, "Lnk1");
    EXPECT_EQ(statistics::FlowDurationVerdict(r), statistics::Verdict::Fail)
        << r.ExcursionStats[0] << " " << r.ExcursionStats[1] << " " << r.ExcursionStats[2] << " "
        << r.ExcursionStats[3];
    const std::array<float, 4> reported = ReportedExcursions();
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_NEAR(reported[i], r.ExcursionStats[i], 0.01) << "excursion " << i + 1;
    site.pre->close();
    site.post->close();
    QApplication::processEvents();
    Screenshot("optimizer_route_trench_fails");
}

// Where the optimiser cannot size the target, one "Optimize Error" box says why and the run
// goes on with the facility as the user left it.
TEST_F(OptimizerRoute, ATargetThatNoLongerDrainsToThePointOfComplianceIsNotSizedAndTheRunGoesOn)
{
    // The pond drains into a copy link whose inflow is the point of compliance; then the
    // pond's outlet is pointed at another copy link, and the mark stays where it was.
    const Site site = BuildSite(LinkTypeStructure);
    network::ui::NetworkWindow& post = *site.post;
    SetSmallPond(*project.ProjectScenarios(2).Structures().Item("Lnk1"));
    const int32_t first = Drop(post, LinkTypeCopy, {480, 260});
    const int32_t second = Drop(post, LinkTypeCopy, {480, 420});
    Connect(post, site.facility, first);
    MenuCommand(post, site.facility, "mnuOptimize");
    MenuCommand(post, first, "mnuPOC1");
    ASSERT_EQ(project.OptimizerLinkID, "Lnk1");
    ASSERT_EQ(project.POCLinkID[2], "Lnk2");
    Connect(post, site.facility, second);
    DownstreamArray outlets{};
    project.ProjectScenarios(2).Links().Item("Lnk1")->GetDownstreamConnections(outlets);
    ASSERT_EQ(outlets[0], "Lnk3");
    SetHourlyPeriod(1948, 1954);

    RouteAnsweringYesToOptimize();
    // The refusal, then the run's statistics of the point of compliance as marked (its link
    // now receives nothing).
    ASSERT_EQ(prompter.Titles(), (std::vector<std::string>{"Optimizer Warning", "Optimize Error", "Input Error"}));
    EXPECT_EQ(prompter.Messages()[1].text,
              "The Point of Compliance is neither the Outflow of the Link to be Optimized nor the Inflow of its "
              "Downstream Link.\r\nSet the Point of Compliance at the Link or at the Inflow of its Downstream Link, "
              "cannot Optimize");
    // Nothing applied: the pond keeps its size and its one orifice; the run routed it and
    // judged the point of compliance as marked.
    Structure& pond = *project.ProjectScenarios(2).Structures().Item("Lnk1");
    EXPECT_EQ(PondLength(pond), 20.0f);
    EXPECT_EQ(OutletOf(pond).devices, 2);
    EXPECT_FALSE(std::filesystem::exists(settings::WorkingFolder::Path() / "Input_Pond.txt"));
    EXPECT_EQ(project.ProjectScenarios(2).SimUpdateStatus, 3);
    EXPECT_EQ(project.ComplianceResults.DCSubLinkIDPost, "Lnk2");
    EXPECT_TRUE(project.ProjectScenarios(2).Links().Item("Lnk2")->StatsComputedInflow);
}

// With the point of compliance at the inflow of the pond's downstream link, the pond's water
// levels are those of the sized pond as the run routed it last: the highest level stored is
// the highest of the water-surface series in its link file.
TEST_F(OptimizerRoute, ThePondsWaterLevelsBelowWhichThePointOfComplianceLiesAreThoseOfItsFinalRouting)
{
    const Site site = BuildSite(LinkTypeStructure);
    network::ui::NetworkWindow& post = *site.post;
    SetSmallPond(*project.ProjectScenarios(2).Structures().Item("Lnk1"));
    const int32_t outlet = Drop(post, LinkTypeCopy, {480, 260});
    Connect(post, site.facility, outlet);
    MenuCommand(post, site.facility, "mnuOptimize");
    MenuCommand(post, outlet, "mnuPOC1");
    ASSERT_EQ(project.OptimizerLinkID, "Lnk1");
    ASSERT_EQ(project.POCLinkID[2], "Lnk2");
    SetHourlyPeriod(1948, 1954);

    RouteAnsweringYesToOptimize();
    ASSERT_EQ(prompter.Titles(), (std::vector<std::string>{"Optimizer Warning", "Optimization"}))
        << prompter.Messages().back().text;
    EXPECT_EQ(project.ComplianceResults.DCSubLinkIDPost, "Lnk2");

    // The water-surface series (the seventh) of the pond's link file over the whole run,
    // which starts on 1 October and ends with its last complete water year.
    statcal::SeriesFile file;
    ASSERT_TRUE(
        file.Open((settings::WorkingFolder::Path() / "LinkDA" / "Scn2Lnk1.da").string(), statcal::FileMode::Read, 7));
    std::vector<float> block(static_cast<std::size_t>(file.BlockLength()));
    float highest = -1.0e30f;
    for (std::int64_t record = 1; file.ReadSeries(record, 7, block); ++record)
        highest = std::max(highest, *std::max_element(block.begin(), block.end()));
    ASSERT_GT(highest, 100.0f) << "the pond's floor";

    const auto pond = project.ProjectScenarios(2).Links().Item("Lnk1");
    EXPECT_TRUE(pond->StatsComputedWSEL);
    QuantileArray quantiles{};
    float maxLevel = 0.0f;
    pond->GetWLQuantileStats(quantiles, maxLevel);
    EXPECT_FLOAT_EQ(maxLevel, highest);
}

// A trench one foot long and one foot deep in rock of 30 % voids on a tight soil below 100
// acres of roofs, its width sought: whatever the width, the storms top the foot of overflow
// weir it has. Nothing is applied, code 500's box says so, and the run goes on with the
// trench as the user left it.
TEST_F(OptimizerRoute, WhenEveryTrialOverflowsNothingIsAppliedAndCode500IsShown)
{
    const Site site = BuildSite(LinkTypeInfiltTrench);
    SetLandInCode(*project.ProjectScenarios(2).Subbasins().Item("Sub1"), 2, 4.0f, 100.0f);
    InfiltTrench& trench = *project.ProjectScenarios(2).InfiltTrenches().Item("Lnk1");
    trench.SetOptParameters(32, 0.0f, 100.0f, 1.0f, 2.0f, 1.0f, 30.0f, 0.0f, 0.0f, 0.0f, 0.0f, 20.0f, 0, 1, 0.0f, 0, 0,
                            0.0f, 0);
    trench.SetDeviceParameters(32, 100.0f, 1.0f, 1.0f, 2.0f, 30.0f, 0.0f, 20.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0, 1, 0.0f, 0,
                               0, 0.0f, 0);
    MenuCommand(*site.post, site.facility, "mnuOptimize");
    ASSERT_EQ(project.OptimizerLinkID, "Lnk1");
    SetHourlyPeriod(1948, 1954);

    RouteAnsweringYesToOptimize();
    ASSERT_GE(prompter.Messages().size(), 2u);
    EXPECT_EQ(prompter.Messages()[1].title, "Error in Optimization Routine");
    EXPECT_EQ(prompter.Messages()[1].text, "No Valid Solution Found, Infiltration Rate may be too large or\r\n"
                                           "Computed Runoff Length May be too Short.\r\nError No. 500");
    const std::vector<std::string> titles = prompter.Titles();
    EXPECT_EQ(std::count(titles.begin(), titles.end(), "Optimization"), 0);

    const auto [length, width, depth] = TrenchSize(trench);
    EXPECT_EQ(width, 2.0f) << "the trench as the user left it";
    EXPECT_EQ(length, 1.0f);
    EXPECT_EQ(depth, 1.0f);
}

// Cancel while the optimiser searches: the run ends once it has returned, and until then the
// windows are painted (the watch's timer keeps firing) and the status label says why it waits.
TEST_F(OptimizerRoute, ACancelDuringTheSearchKeepsTheWindowsPaintedAndSaysWhatItWaitsFor)
{
    const Site site = BuildSite(LinkTypeStructure);
    Structure& pond = *project.ProjectScenarios(2).Structures().Item("Lnk1");
    SetSmallPond(pond);
    MenuCommand(*site.post, site.facility, "mnuOptimize");
    ASSERT_EQ(project.OptimizerLinkID, "Lnk1");
    // Thirty water years at 15 minutes: a search of seconds.
    SetPeriod(1948, 1978, 15);

    prompter.Expect("Optimizer Warning", prompt::Answer::Yes, "Would you Like to Optimize this Structure?");
    auto* label = ScenarioWidget()->findChild<QLabel*>("LblStatus");
    auto* cancel = ScenarioWidget()->findChild<QPushButton*>("CmdCancelRun");
    ASSERT_NE(label, nullptr);
    ASSERT_NE(cancel, nullptr);
    bool cancelled = false, pictured = false;
    int paintedWhileWaiting = 0, searching = 0;
    QTimer watch;
    watch.setInterval(10);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        // The second look at the label while it names the search falls into the search
        // itself (the first may fall into the repaint just before it starts).
        if (!cancelled && label->text().startsWith("Optimizing Structure: ") && ++searching == 2) {
            cancelled = true;
            cancel->click();
            return;
        }
        // Still searching: the run has shown nothing since its question.
        if (cancelled && prompter.Messages().size() == 1 &&
            label->text() == "Cancelling after the optimiser returns...") {
            ++paintedWhileWaiting;
            if (!pictured) {
                pictured = true;
                Screenshot("optimizer_route_cancelling");
            }
        }
    });
    watch.start();
    Route();
    watch.stop();
    ASSERT_TRUE(cancelled);
    EXPECT_GE(paintedWhileWaiting, 1);
    ASSERT_EQ(prompter.Titles(), (std::vector<std::string>{"Optimizer Warning", "Run Cancelled"}));
    EXPECT_EQ(PondLength(pond), 20.0f);
    EXPECT_LT(project.ProjectScenarios(2).SimUpdateStatus, 3);
}

}  // namespace
