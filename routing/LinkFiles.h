#pragma once
// The work files of routing, in this program's working folder (the current folder during a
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
#include <vector>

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

// The set-up of a scenario for a caller that routes its links side by side: the same files
// as SetupLinkDAFiles (the template and every link's file), written in one pass over the
// runoff file that writes each record of each file once, whole, in parts of the record that
// may be written at once.
class ScenarioLinkSetUp {
public:
    // Checks the IDs (1 when one cannot name a file), makes the folder and shows the labels
    // and steps of the bar of every draining subbasin in the order SetupLinkDAFiles shows
    // them (a cancel asked for there stops it); 0 when the records can be written.
    std::int32_t Prepare(RoutingContext& context, std::int16_t scenarioNo);
    std::int64_t Records() const { return records_; }
    // Records first .. last (1-based) of every file: 0 or the failure status. Calls for
    // disjoint ranges may run at once; the one that reaches the last record cuts the files.
    std::int32_t WriteRecords(std::int64_t first, std::int64_t last) const;

private:
    std::string runoff_;
    std::vector<char> fields_;           // the files' names, 60-character fields, template first
    std::vector<std::int32_t> inflows_;  // pairs: file number (1..), runoff series
    std::int32_t files_ = 0, seriesCount_ = 0, stepCount_ = 0, blockLength_ = 0;
    std::int64_t records_ = 0;
};

}  // namespace rainmere::routing
