// Link work files: the template, one file per link with the runoff of its subbasins, and the
// failures of the set-up.
#include "RoutingFixture.h"

#include "routing/LinkFiles.h"
#include "routing/LinkOrder.h"

#include <fstream>
#include <iterator>

namespace rainmere::routingtest {
namespace {

class LinkFilesTest : public RoutingFixture {
protected:
    std::int32_t Setup(std::int16_t s = 1)
    {
        std::int32_t flag = 0;
        routing::OrderLinks(context, s, flag);
        EXPECT_EQ(flag, 0);
        routing::SetupLinkDAFiles(context, s, flag);
        return flag;
    }
    static std::string Bytes(const fs::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

TEST_F(LinkFilesTest, EachLinkGetsTheRunoffOfItsSubbasins)
{
    AddLink(LinkTypeStructure, {"Lnk2"});
    AddLink(LinkTypeStructure, {"Lnk3"});
    AddLink(LinkTypeStructure);
    AddSubbasin(1, "Lnk1");
    AddSubbasin(1, "Lnk1");
    AddSubbasin(1, "Lnk3");
    AddSubbasin(1, "");      // drains nowhere
    AddSubbasin(1, "Lnk9");  // names no link
    const auto column = [](int c) { return [c](std::int64_t t) { return static_cast<float>(c * 100 + t % 7); }; };
    WriteRun(1, 10005, {column(1), column(2), column(3), column(4), column(5)});

    ASSERT_EQ(Setup(), 0);
    EXPECT_TRUE(prompter.Messages().empty());
    const auto one = LinkSeries(1, "Lnk1", 1), two = LinkSeries(1, "Lnk2", 1), three = LinkSeries(1, "Lnk3", 1);
    ASSERT_EQ(one.size(), 10005u);
    for (std::int64_t t : {1, 500, 10000, 10005}) {
        EXPECT_EQ(one[t - 1], column(1)(t) + column(2)(t));
        EXPECT_EQ(two[t - 1], 0.0f);
        EXPECT_EQ(three[t - 1], column(3)(t));
    }
    for (int series = 2; series <= 7; ++series)
        EXPECT_EQ(Sum(LinkSeries(1, "Lnk1", series)), 0.0);
    EXPECT_EQ(Sum(SinkSeries()), 0.0);
    // The bar moves once per draining subbasin of a link; the label names the scenario by number.
    EXPECT_EQ(progress.values, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(progress.labels,
              (std::vector<std::string>{"Scenario: 1, Routing Subbasin: S1", "Scenario: 1, Routing Subbasin: S2",
                                        "Scenario: 1, Routing Subbasin: S3"}));
}

TEST_F(LinkFilesTest, EveryRunRebuildsEveryLinkFile)
{
    Link& link = AddLink(LinkTypeStructure);
    link.RouteStatus = 1;  // unchanged since the last run
    AddSubbasin(1, "Lnk1");
    WriteRun(1, 300, {[](std::int64_t t) { return static_cast<float>(t); }});
    ASSERT_EQ(Setup(), 0);
    const std::string first = Bytes("LinkDA/Scn1Lnk1.da");
    ASSERT_EQ(Setup(), 0);
    EXPECT_EQ(Bytes("LinkDA/Scn1Lnk1.da"), first);
    EXPECT_EQ(LinkSeries(1, "Lnk1", 1)[299], 300.0f);
}

// Files of an earlier, longer run with other values (the template and the link's) are
// written over and cut to length: the set-up leaves the bytes of a set-up from nothing.
TEST_F(LinkFilesTest, LongerFilesOfAnEarlierRunEndAsAFreshSetUpLeavesThem)
{
    AddLink(LinkTypeStructure);
    AddSubbasin(1, "Lnk1");
    WriteRun(1, 300, {[](std::int64_t t) { return static_cast<float>(t); }});
    ASSERT_EQ(Setup(), 0);
    const std::string fresh = Bytes("LinkDA/Scn1Lnk1.da");
    const std::string freshTemplate = Bytes("LinkDA/Dummy.da");
    for (const char* name : {"LinkDA/Scn1Lnk1.da", "LinkDA/Dummy.da"}) {
        std::ofstream out(fs::path(name), std::ios::binary | std::ios::trunc);
        const std::string earlier(fresh.size() * 3 + 17, '\x5a');
        out.write(earlier.data(), static_cast<std::streamsize>(earlier.size()));
    }
    ASSERT_EQ(Setup(), 0);
    EXPECT_TRUE(Bytes("LinkDA/Scn1Lnk1.da") == fresh);
    EXPECT_TRUE(Bytes("LinkDA/Dummy.da") == freshTemplate);
}

TEST_F(LinkFilesTest, CompressedRecordsUseTheirOwnFolderAndRunoffFile)
{
    context.run.Compression = 2;
    context.LinkFileFolder = "LinkDAComp\\";
    EXPECT_EQ(routing::LinkFileName(context, 2, "Lnk4"), "LinkDAComp\\Scn2Lnk4.da");
    EXPECT_EQ(routing::TemplateFileName(context), "LinkDAComp\\Dummy.da");
    EXPECT_EQ(routing::RunoffFileName(context, 2), "TSRunoff2VTS.da");
    context.run.Compression = 1;
    context.LinkFileFolder = "LinkDA\\";
    EXPECT_EQ(routing::LinkFileName(context, 2, "Lnk4"), "LinkDA\\Scn2Lnk4.da");
    EXPECT_EQ(routing::RunoffFileName(context, 1), "TSRunoff1.da");
}

TEST_F(LinkFilesTest, OnlyLnkAndSubWithDigitsCanNameFiles)
{
    for (const char* id : {"Lnk1", "Lnk0042", "Lnk123456789"})
        EXPECT_TRUE(routing::IsFileSafeLinkId(id)) << id;
    for (const char* id : {"Lnk", "Lnk1234567890", "lnk1", "Lnk1/..", "Lnk1.da", "Lnk-1", "Sub1", "../Lnk1", ""})
        EXPECT_FALSE(routing::IsFileSafeLinkId(id)) << id;
    EXPECT_TRUE(routing::IsFileSafeSubbasinId("Sub12"));
    EXPECT_FALSE(routing::IsFileSafeSubbasinId("Sub1\\x"));
}

TEST_F(LinkFilesTest, AnIdThatCannotNameAFileStopsBeforeAnyFile)
{
    AddLink(LinkTypeStructure);
    const auto bad = Scenario().Links().Add("Lnk7x");
    bad->LinkName = "Bad";
    WriteRun(1, 10, {});
    std::int32_t flag = 0;
    routing::SetupLinkDAFiles(context, 1, flag);
    EXPECT_GT(flag, 0);
    ASSERT_EQ(prompter.Messages().size(), 1u);
    EXPECT_EQ(prompter.Messages()[0].title, "Direct Access Data File Error");
    EXPECT_EQ(prompter.Messages()[0].text,
              "Scenario: Predeveloped\r\nError Creating or Setting Up Link Direct Access File");
    EXPECT_FALSE(fs::exists("LinkDA/Dummy.da"));
    EXPECT_FALSE(fs::exists("LinkDA/Scn1Lnk1.da"));
}

TEST_F(LinkFilesTest, AMissingRunoffFileIsShownAndStopsTheSetUp)
{
    AddLink(LinkTypeStructure);
    AddLink(LinkTypeStructure);
    AddSubbasin(1, "Lnk1");
    AddSubbasin(1, "Lnk2");
    WriteRun(1, 10, {[](std::int64_t) { return 1.0f; }, [](std::int64_t) { return 1.0f; }});
    fs::remove("TSRunoff1.da");
    EXPECT_GT(Setup(), 0);
    ASSERT_EQ(prompter.Messages().size(), 1u);
    EXPECT_EQ(prompter.Messages()[0].title, "Direct Access Data File Error");
    EXPECT_EQ(prompter.Messages()[0].icon, prompt::Icon::Critical);
    EXPECT_FALSE(fs::exists("LinkDA/Scn1Lnk2.da"));  // no further link is set up
}

}  // namespace
}  // namespace rainmere::routingtest
