#pragma once
// The routing order of the links of one scenario: every link gets a LinkOrder (1 most
// upstream) above the order of each link that drains into it, the outlets the highest. The
// layout errors that make an order impossible (a splitter without its second outlet, no
// outlet or a loop, a link draining into a link of lower order, a downstream ID that names no
// link) are shown in one "Network Layout Error" box and the flag becomes 1. On success the
// progress bar is set up for the routing run (one step per link and per draining subbasin).

#include "routing/RoutingContext.h"

#include <cstdint>

namespace rainmere::routing {

void OrderLinks(RoutingContext& context, std::int16_t scenarioNo, std::int32_t& flag);

}  // namespace rainmere::routing
