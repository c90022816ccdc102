#pragma once
// The work files of routing, in the per-user working folder (the current folder during a
// run): one 7-series file per link, "LinkDA\Scn" + s + ID + ".da" ("LinkDAComp\..." for a
// compressed record), the template and outlet sink "Dummy.da" and the optimiser's compliance
// copy "ComplyPostFile.da" in the same folder. Names are written as the program composes them
// (with '\'); LocalPath turns one into a path of this platform.
//
// SetupLinkDAFiles makes the template and, for every link of the scenario, its file afresh
// from the template with the runoff of every subbasin that drains into it added to the inflow.

#include "routing/RoutingContext.h"

#include "model/Link.h"

#include <cstdint>
#include <string>

namespace rainmere::routing {

// "Lnk" / "Sub" followed by digits (at most 9): the only IDs that become part of a file name.
bool IsFileSafeLinkId(const std::string& id);
bool IsFileSafeSubbasinId(const std::string& id);

// LinkFileFolder + "Scn" + s + ID + ".da". The ID must be file-safe.
std::string LinkFileName(const RoutingContext& context, std::int16_t scenarioNo, const std::string& linkId);
// LinkFileFolder + TemplateName ("Dummy.da").
std::string TemplateFileName(const RoutingContext& context);
// "TSRunoff" + s + ".da", or + "VTS.da" for a compressed record.
std::string RunoffFileName(const RoutingContext& context, std::int16_t scenarioNo);

// The downstream entries of a link that are in use (1 .. NoDownstreamLinks); the entries
// beyond them are empty, whatever the link still keeps there, so that a link is routed
// where it is ordered.
DownstreamArray DownstreamInUse(const Link& link);

// The name with its folder separators as this platform writes them.
std::string LocalPath(const std::string& name);

void SetupLinkDAFiles(RoutingContext& context, std::int16_t scenarioNo, std::int32_t& flag);

// The set-up in its parts, for a caller that sets up the links side by side once the
// template is made: each returns 0 or the failure status; ShowSetupFailure shows the one
// message of a failed set-up and sets the flag. A link's part touches only its own file.
std::int32_t SetupTemplate(RoutingContext& context, std::int16_t scenarioNo);  // IDs checked first
std::int32_t SetupLinkFile(RoutingContext& context, std::int16_t scenarioNo, const Link& link);
void ShowSetupFailure(RoutingContext& context, std::int16_t scenarioNo, std::int32_t status, std::int32_t& flag);

}  // namespace rainmere::routing
