// The input file the interface writes, byte for byte against a golden file per case: a
// pond that is the point of compliance with a subbasin as predeveloped point of compliance,
// and a ditch above the point of compliance with a link as predeveloped point of
// compliance, whose name carries a line break; and the flow-duration standard of a changed
// standards file, written by the interface and read back by the optimiser.
#include "OptimizerDoubles.h"
#include "OptimizerFixture.h"

#include "network/Elements.h"
#include "platform/db/Value.h"
#include "shell/FlowStandardsFile.h"

#include "OptimizeInput.h"

#include <fstream>

using namespace rainmere;
using namespace rainmere::optimizertest;

namespace {

const fs::path Golden = RAINMERE_OPTIMIZER_GOLDEN_DIR;

class OptimizerInputFile : public OptimizerFixture {
protected:
    // Runs the interface with the stand-in optimiser, which answers with an error code so
    // that the model is left as it was; the code returned.
    std::int16_t Run(std::int32_t recordMax)
    {
        Fake() = FakeResult{};
        Fake().code = 116;
        NoStatistics statistics(recordMax);
        routing::OptimizerInterface optimizer(statistics, FakeOptimize);
        optimizer.UseRouting(context);
        return optimizer.OptimizeStructure(1, 2);
    }
};

}  // namespace

TEST_F(OptimizerInputFile, PondAtThePointOfComplianceWithoutDownstreamLink)
{
    // Twelve predeveloped subbasins; the point of compliance is in runoff column 3.
    for (int i = 2; i <= 12; ++i)
        Scenario(1).Subbasins().Add("")->DAFileFieldNo = static_cast<std::int16_t>(i);
    project.POCSubbasinID[1] = "Sub3";
    ProjectSettings& s = project.Settings;
    s.RunoffDateStart = db::OleDateFromCivil(1948, 10, 1);
    s.RunoffDateEnd = db::OleDateFromCivil(1958, 10, 1);  // 87,648 hours: five digits
    SideSlopeArray slopes{0.0f, 3.0f, 3.0f, 2.5f, 4.0f};
    Pond().SetOptimizeParms(100.25f, 100.5f, 105.5f, 0, slopes, 2.5f, 1.5f, 10.0f, 0, 1, 0.0f, 0, 0, 0.0f, 0);

    EXPECT_EQ(Run(8760), 116);
    EXPECT_FALSE(fs::exists("Input_Trench.txt"));
    EXPECT_EQ(ReadFile("Input_Pond.txt"), ReadFile(Golden / "pond_at_point_of_compliance.txt"));
}

TEST_F(OptimizerInputFile, DitchAboveThePointOfComplianceNamedWithALineBreak)
{
    // Scenario 1: the point of compliance is link Lnk3 at its outflow.
    Scenario(1).Links().Add("Lnk3")->POCStatus = 2;
    project.POCSubbasinID[1] = "";
    project.POCLinkID[1] = "Lnk3";
    // Scenario 2: the trench Lnk1 drains into Lnk2, the point of compliance.
    const auto trench = Scenario(2).Links().Item("Lnk1");
    trench->LinkType = LinkTypeInfiltTrench;
    trench->LinkName = "Trench\r\nOptionOptimize 1";
    trench->NoDownstreamLinks = 1;
    trench->SetDownstreamConnections(DownstreamArray{"Lnk2"});
    network::WithFacilities(Scenario(2), LinkTypeInfiltTrench, [](auto& records) { records.Add("Lnk1"); });
    Scenario(2).Links().Add("Lnk2")->POCStatus = 1;
    project.POCLinkID[2] = "Lnk2";
    Scenario(2).InfiltTrenches().Item("Lnk1")->SetOptParameters(41, 2.25f, 99.5f, 50.0f, 3.0f, 4.5f, 0.3f, 2.0f, 2.5f,
                                                                0.01f, 0.035f, 8.0f, 0, 1, 0.5f, 0, 1, 0.8f, 0);
    context.run.FullRecordRun = 1;
    ProjectSettings& s = project.Settings;
    s.DELT60 = 0.25f;
    s.RunoffDateStart = db::OleDateFromCivil(1948, 10, 1);
    s.RunoffDateEnd = db::OleDateFromCivil(1958, 10, 1);  // 350,592 quarter hours: six digits

    EXPECT_EQ(Run(350592), 116);
    EXPECT_FALSE(fs::exists("Input_Pond.txt"));
    EXPECT_EQ(ReadFile("Input_Trench.txt"), ReadFile(Golden / "trench_above_point_of_compliance.txt"));
}

TEST_F(OptimizerInputFile, TheRunsStandardFromItsStandardsFileIsWrittenForTheOptimiser)
{
    // A standards file in its fixed columns (10-24 name, 26-40 position, 41-55 fraction)
    // whose levels are 0.4 times the 2-year, the 2-year and the 25-year flow.
    auto line = [](const std::string& label, const std::string& name, const std::string& position,
                   const std::string& fraction) {
        std::string text = label;
        text.resize(9, ' ');
        text += name;
        text.resize(25, ' ');
        text += position;
        text.resize(40, ' ');
        return text + fraction + "\r\n";
    };
    {
        std::ofstream out("FlowStandardsDefine.txt", std::ios::binary);
        out << "Standards\r\nColumns\r\nFlow Duration Standard\r\n"
            << line("FlowDur1", "0.4 2-Year", "2", "0.4") << line("FlowDur2", "2-Year Flow", "2", "1.0")
            << line("FlowDur3", "25-Year Flow", "5", "1.0") << "\r\nLID Duration Standard\r\nName\r\n"
            << line("LIDDur1", "8% of 2-Year", "2", "0.08") << line("LIDDur2", "50% of 2-Year", "2", "0.5");
    }
    const shell::FlowStandardsRead read = shell::ReadFlowStandardsFile("FlowStandardsDefine.txt");
    ASSERT_EQ(read.status, shell::FlowStandardsRead::Status::Ok);
    project.Settings.FlowStandards = read.flow;

    EXPECT_EQ(Run(8760), 116);
    const auto keys = optimize::ReadInputFile("Input_Pond.txt");
    ASSERT_TRUE(keys);
    optimize::InputValues values;
    ASSERT_TRUE(optimize::PondInputValues(*keys, values));
    const std::pair<int, float> expected[] = {{2, 0.4f}, {2, 1.0f}, {5, 1.0f}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(values.levels[i].position, expected[i].first) << "level " << i + 1;
        EXPECT_EQ(values.levels[i].fraction, expected[i].second) << "level " << i + 1;
    }
    // The levels come after every line an older optimiser reads.
    const std::string text = ReadFile("Input_Pond.txt");
    EXPECT_GT(text.find("FlowDurationLevel1"), text.find("UserHydGradOpt"));
}
