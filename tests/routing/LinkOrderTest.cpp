// Link order: the routing order of every link and the layout errors that stop routing.
#include "RoutingFixture.h"

#include "routing/LinkOrder.h"

namespace rainmere::routingtest {
namespace {

struct LinkSetup {
    std::int16_t type;
    std::vector<std::string> downstream;
    int inUse = -1;  // NoDownstreamLinks; -1: every entry given
};

struct OrderCase {
    const char* name;
    std::vector<LinkSetup> links;  // Lnk1, Lnk2, ... in collection order
    std::vector<int> orders;       // expected LinkOrder of each; empty when the layout is refused
    const char* message;           // a part of the "Network Layout Error" text, or nullptr
};

class LinkOrderTest : public RoutingFixture, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(LinkOrderTest, OrdersOrRefusesTheLayout)
{
    const OrderCase& c = GetParam();
    for (const LinkSetup& setup : c.links) {
        Link& link = AddLink(1, setup.type);
        DownstreamArray entries{};
        for (std::size_t j = 0; j < setup.downstream.size(); ++j)
            entries[j] = setup.downstream[j];
        link.NoDownstreamLinks = static_cast<std::int16_t>(setup.downstream.size());
        link.SetDownstreamConnections(entries);
        if (setup.inUse >= 0)
            link.NoDownstreamLinks = static_cast<std::int16_t>(setup.inUse);
    }
    std::int32_t flag = -5;
    routing::OrderLinks(context, 1, flag);
    if (c.message == nullptr) {
        EXPECT_EQ(flag, 0);
        EXPECT_TRUE(prompter.Messages().empty());
        int largest = 0;
        for (std::size_t i = 0; i < c.orders.size(); ++i) {
            EXPECT_EQ(Scenario().Links().Item(static_cast<std::int32_t>(i + 1))->LinkOrder, c.orders[i])
                << "link " << i + 1;
            largest = std::max(largest, c.orders[i]);
        }
        EXPECT_EQ(Scenario().StreamOrderStart, 1);
        EXPECT_EQ(Scenario().MaxStreamOrderNo, largest);
    } else {
        EXPECT_EQ(flag, 1);
        ASSERT_EQ(prompter.Messages().size(), 1u);
        const auto& m = prompter.Messages()[0];
        EXPECT_EQ(m.title, "Network Layout Error");
        EXPECT_EQ(m.icon, prompt::Icon::Critical);
        EXPECT_EQ(m.text.rfind("Scenario: Predeveloped\r\n", 0), 0u) << m.text;
        EXPECT_NE(m.text.find(c.message), std::string::npos) << m.text;
    }
}

constexpr std::int16_t Pond = LinkTypeStructure;
constexpr std::int16_t Split = LinkTypeFlowfork;
const char* const Loop = "Cannot Locate Watershed Outlet Link.  Check for Looping Network Configuration";

INSTANTIATE_TEST_SUITE_P(
    Layouts, LinkOrderTest,
    ::testing::Values(
        OrderCase{"SingleOutlet", {{Pond, {""}}}, {1}, nullptr},
        OrderCase{"ChainAddedFromTheOutlet", {{Pond, {}}, {Pond, {"Lnk1"}}, {Pond, {"Lnk2"}}}, {3, 2, 1}, nullptr},
        OrderCase{"ChainAddedFromTheTop", {{Pond, {"Lnk2"}}, {Pond, {"Lnk3"}}, {Pond, {}}}, {1, 2, 3}, nullptr},
        OrderCase{"TwoBranchesOutletsLast",
                  {{Pond, {"Lnk2"}}, {Pond, {}}, {Pond, {"Lnk4"}}, {Pond, {"Lnk5"}}, {Pond, {}}},
                  {2, 3, 1, 2, 3},
                  nullptr},
        OrderCase{"SplitterJoinsBelow", {{Split, {"Lnk2", "Lnk3"}}, {Pond, {"Lnk3"}}, {Pond, {}}}, {1, 2, 3}, nullptr},
        OrderCase{"SplitterWithoutSecondOutlet",
                  {{Pond, {"Lnk2"}}, {Split, {"Lnk3", ""}}, {Pond, {}}},
                  {},
                  "Second outlet of a flow splitter must be connected to another Link.\r\nLink: L2"},
        OrderCase{"SplitterWithoutSecondOutletBeatsNoOutlet",
                  {{Split, {"Lnk1"}}},
                  {},
                  "Second outlet of a flow splitter must be connected to another Link.\r\nLink: L1"},
        OrderCase{"TwoLinksIntoEachOther", {{Pond, {"Lnk2"}}, {Pond, {"Lnk1"}}}, {}, Loop},
        OrderCase{
            "LoopBesideAnOutletBranch", {{Pond, {"Lnk2"}}, {Pond, {}}, {Pond, {"Lnk4"}}, {Pond, {"Lnk3"}}}, {}, Loop},
        OrderCase{"DrainsIntoALowerOrder",
                  {{Split, {"", "Lnk2"}}, {Pond, {"Lnk3"}}, {Pond, {}}},
                  {},
                  "Predeveloped\r\nThe following Links were Found to flow to Upstream Links:\r\nL2\r\n"},
        // An entry beyond the entries in use counts as empty: the link is an outlet.
        OrderCase{"EntryNotInUseIsNoOutlet", {{Pond, {"Lnk2"}, 0}, {Pond, {}}}, {1, 1}, nullptr},
        OrderCase{"DownstreamLinkMissing", {{Pond, {"Lnk7"}}, {Pond, {}}}, {}, "does not exist: Lnk7"}),
    [](const ::testing::TestParamInfo<OrderCase>& info) { return std::string(info.param.name); });

class LinkOrderProgress : public RoutingFixture {};

TEST_F(LinkOrderProgress, NoLinksChangesNothing)
{
    Scenario().StreamOrderStart = 7;
    std::int32_t flag = 3;
    routing::OrderLinks(context, 1, flag);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(Scenario().StreamOrderStart, 7);
    EXPECT_TRUE(progress.calls.empty());
}

TEST_F(LinkOrderProgress, BarCountsLinksAndDrainingSubbasins)
{
    AddLink(LinkTypeStructure, {"Lnk2"});
    AddLink(LinkTypeStructure);
    AddSubbasin(1, "Lnk1");
    AddSubbasin(1, "Lnk1");
    AddSubbasin(1, "");
    std::int32_t flag = 0;
    routing::OrderLinks(context, 1, flag);
    EXPECT_EQ(flag, 0);
    ASSERT_EQ(progress.calls.size(), 1u);
    EXPECT_EQ(progress.calls[0], "progress:0-4@0");
}

}  // namespace
}  // namespace rainmere::routingtest
