// The plan of a routing pass run side by side: the links in the order of a pass one at a
// time, each waiting for every earlier link that shares a file with it, so that a link
// starts only once every link upstream is done and two links that add into the same file
// (a junction, the sink) add in the order of the one-at-a-time pass.
#include "RoutingFixture.h"

#include "routing/LinkOrder.h"
#include "routing/LinkRouter.h"

#include <gtest/gtest.h>

namespace rainmere::routingtest {
namespace {

using LinkPassPlan = RoutingFixture;

TEST_F(LinkPassPlan, JunctionsSplittersAndTheSinkOrderTheLinksThatShareThem)
{
    AddLink(LinkTypeStructure, {"Lnk3"});         // Lnk1 into the junction
    AddLink(LinkTypeStructure, {"Lnk3"});         // Lnk2 into the junction
    AddLink(LinkTypeStructure);                   // Lnk3 the junction, an outlet
    AddLink(LinkTypeFlowfork, {"Lnk5", "Lnk7"});  // Lnk4 splits into two outlets
    AddLink(LinkTypeStructure);                   // Lnk5 an outlet
    AddLink(LinkTypeCopy, {"Lnk3"});              // Lnk6 a copy into the junction
    AddLink(LinkTypeStructure);                   // Lnk7 an outlet
    std::int32_t flag = 0;
    routing::OrderLinks(context, 1, flag);
    ASSERT_EQ(flag, 0);

    const std::vector<routing::PlannedLink> plan = routing::PlanLinkPass(context, 1);
    std::vector<std::string> ids;
    for (const auto& p : plan)
        ids.push_back(p.link->ID());
    // Order 1 as the collection holds them, then the outlets (order 2).
    ASSERT_EQ(ids, (std::vector<std::string>{"Lnk1", "Lnk2", "Lnk4", "Lnk6", "Lnk3", "Lnk5", "Lnk7"}));
    const std::vector<std::vector<std::size_t>> after{
        {},         // Lnk1 starts at once
        {0},        // Lnk2 adds into Lnk3 after Lnk1 did
        {},         // Lnk4 shares no file with them: beside them
        {0, 1},     // Lnk6 adds into Lnk3 after both
        {0, 1, 3},  // Lnk3 once all its inflows are in
        {2, 4},     // Lnk5 after its splitter, and into the sink after Lnk3
        {2, 4, 5},  // Lnk7 after its splitter, and into the sink after Lnk3 and Lnk5
    };
    for (std::size_t k = 0; k < plan.size(); ++k)
        EXPECT_EQ(plan[k].after, after[k]) << ids[k];
}

}  // namespace
}  // namespace rainmere::routingtest
