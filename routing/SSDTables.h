// Stage-storage-discharge tables. Before a scenario is routed, every link that the level-
// pool routine routes gets a table of up to 100 rows of stage (ft), surface area (acres),
// storage (acre-ft), discharge (cfs) and infiltration (cfs), kept on the link
// (Link::SetSSDTable). How it is made depends on the link's kind:
//   1 pond or vault      outlet rating (Outworks) joined with the basin volumes (Basinvol)
//                        or the user's elevation-volume table (Pondtable); infiltration by
//                        Soakpond / SoakpondIrregular, or the sand filter's flow
//   2 open channel       normal-depth table (Evenrun)
//   3 infiltration trench  Soakditch, trimmed to one dry row below the first wet one;
//                        the trench's NewBaseRate is refreshed
//   6 compost strip      Compstrip, with the compost and gravel values weighted by width;
//                        the strip's QCompstripMaxFilter is refreshed
//   7 filter strip       Evenrun, the strip taken as a wide shallow channel
//   8 bioretention       BioretentionSSDTable (and its control texts)
//   10 layered bioretention  the record's surface and subsurface rating tables
//                        (BioretentionVADSurfaceTable, BioretentionVADSubsurfaceTable)
//   0, 4, 5, 9           no table (copy, user rating table, splitter, porous pavement)
//
// Every library status and every input a table cannot be built from is checked. A link
// whose table cannot be built keeps its previous table and records; the failure is shown
// once, through the prompter, titled "Routing Error" with the critical icon:
//   "Scenario: " name / "Link: " link name / "Stage-Storage-Discharge Table not Built." /
//   what is wrong (for a library: its routine, "Error Number: " status and what that means)
// and the flag is set above 0 (the library's status, or 1), which ends the routing.
#pragma once

#include "model/Link.h"
#include "model/RainmereClass.h"
#include "platform/prompt/Prompter.h"

#include <cstdint>
#include <optional>
#include <string>

namespace rainmere::routing {

// What the table builders need of the run.
struct SSDTableRun {
    int32_t TimeStepMinutes = 15;  // base time step (min): the layered cell's last subsurface row holds one step
};

// Why a table was not built: the library status (0 when the fault is in the input) and
// what is wrong, in lines joined by "\r\n".
struct SSDTableFailure {
    int32_t status = 0;
    std::string text;
};

// The title of the failure message.
inline constexpr const char* SSDTableErrorTitle = "Routing Error";

// Builds the table of one link of `scenario` (the facility record is the one its kind's
// collection keeps under the link's ID). Returns true when it is built. On a failure shows
// the message, sets `flag` to the status (1 when the fault is not a library's) and returns
// false. On success a kind that calls a library sets `flag` to 0; the other kinds leave it.
bool BuildSSDTable(RainmereClass& scenario, Link& link, const SSDTableRun& run, prompt::Prompter& prompter,
                   int32_t& flag);

// BuildSSDTable for every link of the scenario in collection order, stopping at the first
// failure (flag above 0). A scenario without table links leaves the flag as it came.
void BuildSSDTables(RainmereClass& scenario, const SSDTableRun& run, prompt::Prompter& prompter, int32_t& flag);

// The same without a message: the failure, or nothing when the table is built.
std::optional<SSDTableFailure> TryBuildSSDTable(RainmereClass& scenario, Link& link, const SSDTableRun& run);

// The text of the failure message for `link`.
std::string SSDTableFailureText(const RainmereClass& scenario, const Link& link, const SSDTableFailure& failure);

}  // namespace rainmere::routing
