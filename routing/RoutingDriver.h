#pragma once
// The routing of one scenario's drainage network: order the links, set up their work files,
// build their stage-storage-discharge tables and route them in order. In an optimisation run
// of the post-developed scenario the routing is split around the facility optimiser: the
// network above the optimised link is routed (mode 1), the optimiser is handed the inflow and
// the compliance series, and the whole network is then routed again from fresh work files with
// the facility it chose (mode 3; the tables are built again when the optimiser rebuilt the
// facility).
//
// Work files are written in the per-user working folder, which the driver makes the current
// folder; every failure is shown once and leaves the flag above 0, so the run command keeps
// the scenario's status below "routed".

#include "routing/RoutingContext.h"

#include <cstdint>

namespace rainmere::routing {

void RouteNetwork(RoutingContext& context, std::int16_t scenarioNo, std::int32_t& flag);

// A link of scenario s has the ID OptimizerLinkID.
bool FindOptimizeLink(const RoutingContext& context, std::int16_t scenarioNo);
// Some link of scenario s names OptimizerLinkID among its four downstream entries, or some
// subbasin drains into it.
bool OptimizeLinkHasInflow(const RoutingContext& context, std::int16_t scenarioNo);
// Copies the file of the optimised link's first downstream link (the template when it is an
// outlet) onto ComplyPostFileName. False when the copy failed.
bool CopyComplyPostFile(const RoutingContext& context, std::int16_t scenarioNo);

}  // namespace rainmere::routing
