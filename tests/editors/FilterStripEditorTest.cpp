#include "editors/FilterStripEditor.h"

#include <gtest/gtest.h>

#include <cmath>

namespace rainmere::editors {
namespace {

MinimumWidthInput Example()
{
    MinimumWidthInput in;
    in.length = 100.0f;
    in.slopeZ = 20.0f;
    in.roughness = 0.35f;
    in.residenceTime = 540.0f;
    in.p6Mo24hr = 1.0f;
    return in;
}

// Hand calculation: s 0.05, r 1.358, q 0.1358 cfs, y = (q n / (s^0.5 L 1.49))^0.6,
// v = q / L / y, width = t v = 37.4 ft.
TEST(FilterStripWidths, MatchTheHandCalculationAndBothVerdicts)
{
    const double q = 0.1 * (1.41 - 0.052);
    const double y = std::pow(q * 0.35 / (std::sqrt(0.05) * 100.0 * 1.49), 0.6);
    const double expected = 540.0 * q / 100.0 / y;
    auto width = MinimumStripWidth(0.1f, Example());
    ASSERT_TRUE(width);
    EXPECT_NEAR(*width, expected, 1e-3);
    EXPECT_NEAR(*width, 37.4, 0.05);

    const TreatmentFlows flows{0.1f, 0.1f};
    auto narrow = UpdateWQMinWidths(flows, Example(), 30.0f);
    EXPECT_EQ(narrow.onlineCaption, "37.4 Width < Reqd Minimum");
    EXPECT_TRUE(narrow.problem.empty());
    EXPECT_EQ(UpdateWQMinWidths(flows, Example(), 40.0f).offlineCaption, "37.4 OK");
    EXPECT_EQ(WidthCaption(*width, *width), "37.4 OK");
}

TEST(FilterStripWidths, ProblemsShowInTheFrameAndStoreNothing)
{
    const TreatmentFlows flows{0.1f, 0.2f};
    EXPECT_TRUE(UpdateWQMinWidths(std::nullopt, Example(), 30.0f).notComputed);

    struct Case {
        float z, length, p, online;
        const char* problem;
    } cases[] = {
        {4.0f, 100.0f, 1.0f, 0.1f, "Invalid Slope, 6.67<= Z <=50"},  // a new strip's slope
        {6.66f, 100.0f, 1.0f, 0.1f, "Invalid Slope, 6.67<= Z <=50"},
        {0.0f, 100.0f, 1.0f, 0.1f, "Invalid Slope, 6.67<= Z <=50"},
        {20.0f, 0.0f, 1.0f, 0.1f, "Invalid Length"},
        {20.0f, 100.0f, 0.0368f, 0.1f, "Invalid 6-Month Precipitation"},  // below 0.052 / 1.41
        {20.0f, 100.0f, 0.0f, 0.1f, "Invalid 6-Month Precipitation"},
        {20.0f, 100.0f, 1.0f, 0.0f, "Invalid Treatment Flow"},
        {20.0f, 100.0f, 1.0f, -99.0f, "Invalid Treatment Flow"},  // not computed
    };
    for (const auto& c : cases) {
        auto in = Example();
        in.slopeZ = c.z;
        in.length = c.length;
        in.p6Mo24hr = c.p;
        auto out = UpdateWQMinWidths(TreatmentFlows{c.online, 0.2f}, in, 30.0f);
        EXPECT_EQ(out.problem, c.problem) << c.z << " " << c.length << " " << c.p << " " << c.online;
        EXPECT_FALSE(out.online);
    }
    for (float z : {50.0f, 6.67f}) {
        auto in = Example();
        in.slopeZ = z;
        EXPECT_TRUE(UpdateWQMinWidths(flows, in, 30.0f).problem.empty()) << z;
    }
}

TEST(FilterStripRules, MessagesAndCorrections)
{
    EXPECT_EQ(FilterStripRule(1, 0.0f), "Filter Length Must be Greater Than Zero");
    EXPECT_EQ(FilterStripRule(2, 0.0f), "Filter Width Must be Greater Than Zero");
    EXPECT_EQ(FilterStripRule(3, 0.0f), "Filter Slope Must be Greater Than Zero");
    EXPECT_EQ(FilterStripRule(4, 0.0f), "Mannings n Must be Greater Than Zero");
    EXPECT_EQ(FilterStripRule(5, 0.0f), std::nullopt);
    EXPECT_EQ(FilterStripRule(5, -1.0f), "Hydraulic Conductivity Must not be Negative");
    EXPECT_EQ(FilterStripRule(6, -1.0f), "Depth to Water Table Must not be Negative");
    EXPECT_EQ(FilterStripCorrection(8, 0.0f), 540.0f);
    EXPECT_EQ(FilterStripCorrection(8, -30.0f), 540.0f);
    EXPECT_EQ(FilterStripCorrection(8, 600.4f), 600.0f);
    EXPECT_EQ(FilterStripCorrection(8, 600.5f), 600.0f);  // a half to the even neighbour
    EXPECT_EQ(FilterStripCorrection(8, 1e6f), 32767.0f);
    EXPECT_EQ(FilterStripCorrection(7, 1.5f), 1.0f);
    EXPECT_EQ(ConstantRateCorrection(-1.0f), 0.0f);
}

TEST(FilterStripWorkingCopy, LoadThenSaveLeavesTheRecordUnchanged)
{
    for (int16_t kSat : {0, 1}) {
        FilterStrip record;
        record.LinkName = "Strip B";
        record.SetDeviceParameters(120, 25, 0.3f, 20, 0, 1.0f, 80, 1, 0, 1.5f, 1, 1, 0.6f, 0, 37.4f, 12.5f, 600);
        FilterStrip before = record;
        auto w = LoadFilterStrip(record, kSat);
        EXPECT_FLOAT_EQ(w.boxes[5], kSat == 1 ? 2.0f : 1.0f);
        EXPECT_FLOAT_EQ(w.boxes[3], 20.0f);  // box 3 is the slope
        EXPECT_FLOAT_EQ(w.boxes[4], 0.3f);
        SaveFilterStrip(w, record, kSat);
        auto a = LoadFilterStrip(before, 0);
        auto b = LoadFilterStrip(record, 0);
        EXPECT_EQ(a.boxes, b.boxes);
        EXPECT_EQ(b.widthOnline, 37.4f);
        EXPECT_EQ(b.widthOffline, 12.5f);
        EXPECT_EQ(b.bioFoul, 1);
        EXPECT_EQ(b.pptEvap, 0);
        EXPECT_EQ(b.optHydGradUserMass, 0);
        EXPECT_EQ(record.LinkName, "Strip B");
    }
}

TEST(FilterStripWorkingCopy, TreatmentFlowsOnlyWhenComputed)
{
    Link link;
    EXPECT_FALSE(TreatmentFlowsOf(link));
    link.SetWQStats(40, 0, 1, 0.1f, 0.05f, 0.3f, 0);
    link.StatsComputedWQDischarge = true;
    auto flows = TreatmentFlowsOf(link);
    ASSERT_TRUE(flows);
    EXPECT_FLOAT_EQ(flows->online, 0.1f);
    EXPECT_FLOAT_EQ(flows->offline, 0.05f);
}

}  // namespace
}  // namespace rainmere::editors
