#pragma once
// Routes the links of one scenario in routing order, each through the library of its kind:
// the level-pool routine (RTPULS of Storwalk) for ponds and vaults, channels, trenches, user
// rating tables, both filter strips and bioretention cells; Flowfork for splitters;
// Permapave for porous pavement; VADBioretentionRoute of BioRetention for layered
// bioretention; Seriescopy for copy links. Each writes the link's routed series into its
// own file and adds its outflow to the inflow of the downstream file (of the sink
// "Dummy.da" for an outlet).
//
// Routing mode: 0 and 3 every order; 1 the orders up to the point of compliance's, without
// the optimised link; 2 from the optimised link's order to the last.
//
// Every failure shows one "Routing Error" box naming the scenario and the link and stops the
// pass with the flag above 0; a porous pavement whose cells are too long for its bed slope
// shows the "Routing Warning" and routing goes on.

#include "routing/RoutingContext.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace rainmere {
class Link;
}

namespace rainmere::routing {

void RouteLinks(RoutingContext& context, std::int16_t scenarioNo, std::int16_t mode, std::int32_t& flag);

// The links a pass of mode 0 or 3 routes, in the order RouteLinks routes them, each with the
// earlier links it must wait for when links are routed side by side: every earlier link that
// shares a file with it (its own file, or a file both add into, the sink included). So a link
// starts once every link upstream of it is done, and every file receives what is added into
// it in the order of a pass one link at a time.
struct PlannedLink {
    std::shared_ptr<Link> link;
    std::vector<std::size_t> after;  // indexes of earlier entries
};
std::vector<PlannedLink> PlanLinkPass(const RoutingContext& context, std::int16_t scenarioNo);

// The link is routed by the level-pool routine, which can hand its files over record by record
// to the links after it (RoutingContext::recordGate).
bool RoutedRecordByRecord(const Link& link);

// One link of a pass, as RouteLinks routes it (its status label, one step of the bar, a
// refresh, its routing). False when it failed (its message shown, the flag above 0).
bool RouteOneLink(RoutingContext& context, std::int16_t scenarioNo, Link& link, std::int32_t& flag);

}  // namespace rainmere::routing
