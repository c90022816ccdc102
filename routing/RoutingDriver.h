#pragma once
// The routing of one scenario's drainage network: order the links, set up their work files,
// build their stage-storage-discharge tables and route them in order. In an optimisation run
// of the post-developed scenario the routing is split around the facility optimiser: the
// network above the optimised link is routed (mode 1), the optimiser is handed the inflow and
// the compliance series, and the whole network is then routed again from fresh work files with
// the facility it chose (mode 3; the tables are built again when the optimiser rebuilt the
// facility).
//
// Work files are written in this program's working folder, which the driver makes the current
// folder; every failure is shown once and leaves the flag above 0, so the run command keeps
// the scenario's status below "routed".

#include "routing/RoutingContext.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace rainmere::tasks {
class TaskPool;
}

namespace rainmere::routing {

void RouteNetwork(RoutingContext& context, std::int16_t scenarioNo, std::int32_t& flag);

// The networks of the scenarios of a run routed at once on the pool (no optimisation run):
// both scenarios' work-file set-ups side by side (ScenarioLinkSetUp, in parts of the
// record), then every link of both networks as soon as the links it shares a file with
// before it are done (PlanLinkPass); a level-pool link goes on record by record, each record
// once those links have written it, so that a chain of ponds routes like a pipeline. Each
// scenario's steps, files and messages are those of RouteNetwork: its messages reach its
// context's prompter in the order RouteNetwork would show them (up to its first failure),
// and its flag is set as RouteNetwork sets it. With two scenarios in the same link folder, the first one
// adds its outlets into a sink of its own ("DummyScn" + n + ".da", removed afterwards), so
// that "Dummy.da" ends as the last scenario's routing leaves it, as one after the other.
//
// Contexts' prompters and progress are called from the pool's threads (one scenario's from
// one task at a time, except the progress, which must take calls from several at once);
// `idle` is called on the calling thread while it waits. A throw from a task or from idle
// (a cancel) comes back once every task has ended.
struct ScenarioRouting {
    RoutingContext* context = nullptr;
    std::int16_t scenarioNo = 0;
    std::int32_t flag = 0;
};
void RouteNetworksAtOnce(std::vector<ScenarioRouting>& scenarios, tasks::TaskPool& pool,
                         const std::function<void()>& idle);

// A link of scenario s has the ID OptimizerLinkID.
bool FindOptimizeLink(const RoutingContext& context, std::int16_t scenarioNo);
// Some link of scenario s names OptimizerLinkID among its four downstream entries, or some
// subbasin drains into it.
bool OptimizeLinkHasInflow(const RoutingContext& context, std::int16_t scenarioNo);
// Copies the file of the optimised link's first downstream link (the template when it is an
// outlet) onto ComplyPostFileName. False when the copy failed.
bool CopyComplyPostFile(const RoutingContext& context, std::int16_t scenarioNo);

}  // namespace rainmere::routing
