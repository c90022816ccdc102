#include "editors/ChannelEditor.h"

#include <gtest/gtest.h>

namespace rainmere::editors {
namespace {

TEST(ChannelSection, NewChannelPointsAxisAndLabels)
{
    OpenChannel record;
    auto w = LoadChannel(record);
    auto s = ChannelCrossSection(w);
    ASSERT_TRUE(s);
    const float x[8] = {0, 3, 13, 16, 26, 29, 39, 42};
    const float y[8] = {113, 107, 106, 100, 100, 106, 107, 113};
    for (int i = 0; i < 8; ++i) {
        EXPECT_FLOAT_EQ(s->points[i].x, x[i]) << i;
        EXPECT_FLOAT_EQ(s->points[i].y, y[i]) << i;
    }
    EXPECT_EQ(s->axisMin, 100.0f);
    EXPECT_EQ(s->axisMax, 120.0f);
    EXPECT_EQ(s->divisions, 5);
    EXPECT_EQ(SectionPointLabel(s->points[0]), "(.0,113.00)");
    EXPECT_EQ(SectionPointLabel(s->points[3]), "(16.0,100.00)");
    EXPECT_EQ(SectionPointLabel({0.5f, -0.25f}), "(.5,-.25)");
}

TEST(ChannelSection, AxisRangesAndDivisions)
{
    // Base elevation and overbank heights chosen so the section spans the given range.
    struct Case {
        float base, rise, min, max;
        int divisions;
    } cases[] = {{95, 6, 90, 110, 5}, {100, 250, 100, 360, 26}, {100, 600, 100, 710, 50}};
    for (const auto& c : cases) {
        OpenChannel record;
        auto w = LoadChannel(record);
        w.main[7] = c.base;
        // Nearly flat lower and middle segments (rise 0.003 and 0.01); the upper segments
        // rise the rest, width / slope.
        w.main[1] = w.main[3] = 1000.0f;
        w.left[3] = w.right[3] = 1000.0f;
        w.left[1] = w.right[1] = 3.0f / (c.rise - 0.013f);
        auto s = ChannelCrossSection(w);
        ASSERT_TRUE(s);
        EXPECT_EQ(s->axisMin, c.min) << c.base << " " << c.rise;
        EXPECT_EQ(s->axisMax, c.max) << c.base << " " << c.rise;
        EXPECT_EQ(s->divisions, c.divisions) << c.base << " " << c.rise;
    }
}

TEST(ChannelSection, ARefusedZeroSlopeDrawsNothing)
{
    OpenChannel record;
    auto w = LoadChannel(record);
    w.main[3] = 0.0f;
    EXPECT_FALSE(ChannelCrossSection(w));
    EXPECT_EQ(FirstBrokenChannelRule(w), "Side Slopes Must be between 0.2 and 1000");
}

TEST(ChannelRules, MessagesAndTitle)
{
    EXPECT_EQ(ChannelSectionRule(1, 0.19f), "Side Slopes Must be between 0.2 and 1000");
    EXPECT_EQ(ChannelSectionRule(3, 1000.01f), "Side Slopes Must be between 0.2 and 1000");
    EXPECT_EQ(ChannelSectionRule(1, 0.2f), std::nullopt);
    EXPECT_EQ(ChannelSectionRule(6, 0.0f), "Width Must be Greater Than Zero");
    EXPECT_EQ(ChannelSectionRule(8, 0.0f), "Channel Slope Must be Greater Than Zero");
    EXPECT_EQ(ChannelSectionRule(9, 0.0f), "Channel Lenght Must be Greater Than Zero");
    EXPECT_EQ(ChannelSectionRule(5, 0.0f), std::nullopt);
    EXPECT_EQ(ChannelSectionRule(7, 0.0f), std::nullopt);
    EXPECT_EQ(ChannelSectionRule(7, -1.0f), "Base Elevation Must Not be Negative");
    EXPECT_EQ(ChannelConductivityRule(-1.0f), "Hydraulic Conductivity Rate Must Not Be Negative");
    EXPECT_EQ(ChannelDepthRule(-1.0f), "Depth to Water Table Must Not Be Negative");
    EXPECT_EQ(ChannelGraphTitle(true, std::string(70, 'a')).size(), 80u);
    EXPECT_EQ(ChannelGraphTitle(false, "C1"), "Pre-Developed Network: C1");
}

TEST(ChannelSectionImage, BesideTheProjectNamedAfterTheScenario)
{
    struct Case {
        bool open;
        const char* project;
        bool post;
        const char* image;
    } cases[] = {
        {true, "C:\\Work\\Site.rnm", true, "C:\\Work\\SiteSectPOST0.jpg"},
        {true, "/home/eng/jobs/Site.rnm", false, "/home/eng/jobs/SiteSectPRE0.jpg"},
        {true, "/jobs/Pond.RNM", true, "/jobs/PondSectPOST0.jpg"},  // the last four characters, whatever their case
        {false, "/jobs/Site.rnm", true, ""},                        // no project file open: no image
        {true, ".rnm", false, ""},                                  // nothing left to name it after
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChannelSectionImageName(c.open, c.project, c.post), c.image) << c.project;
}

TEST(ChannelWorkingCopy, LoadThenSaveLeavesTheRecordUnchanged)
{
    OpenChannel record;
    record.LinkName = "Swale";
    // A constant rate with a user gradient stored: both choices survive an unchanged OK.
    record.SetDeviceParameters(1, 2, 3, 4, 0.05f, 0.6f, 5, 12, 98, 800, 0.01f, 0.03f, 0.7f, 6, 8, 9, 2, 3, 0.045f, 0.5f,
                               40, 1, 0, 0.8f, 1, 1, 0.3f, 0);
    OpenChannel before = record;
    auto w = LoadChannel(record);
    EXPECT_FLOAT_EQ(w.main[6], 12.0f);
    EXPECT_FLOAT_EQ(w.main[8], 0.01f);
    EXPECT_FLOAT_EQ(w.main[9], 800.0f);
    EXPECT_FLOAT_EQ(w.right[1], 2.0f);
    SaveChannel(w, record);
    auto a = LoadChannel(before);
    auto b = LoadChannel(record);
    EXPECT_EQ(a.left, b.left);
    EXPECT_EQ(a.main, b.main);
    EXPECT_EQ(a.right, b.right);
    EXPECT_EQ(b.optHydGradUser, 1);
    EXPECT_EQ(b.infiltOption, 1);
    EXPECT_EQ(b.optHydGradUserMass, 0);
    EXPECT_FLOAT_EQ(b.userGradient, 0.3f);
    EXPECT_EQ(record.LinkName, "Swale");
}

}  // namespace
}  // namespace rainmere::editors
