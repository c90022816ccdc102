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

namespace rainmere::routing {

void RouteLinks(RoutingContext& context, std::int16_t scenarioNo, std::int16_t mode, std::int32_t& flag);

}  // namespace rainmere::routing
