#pragma once
// On-demand expansion of the link series of a compressed run: routing writes each
// link's series at the climate record's variable steps into "LinkDAComp"; every reader
// reads the base-step copy in "LinkDA", made here once per link and run (ExpandLinkTS
// of Stepfill) and flagged on the link (TSExpanded).
//
// The expansion uses the run values of the scenario whose files it expands (its step
// index file, record count and base step), so that with separate climates each
// scenario is expanded on its own climate's steps. File names are relative to the
// working folder, which is the current folder during a run.

#include "simulation/RunoffRunValues.h"

#include <cstdint>
#include <string>

namespace rainmere {
class Project;
}
namespace rainmere::prompt {
class Prompter;
}

namespace rainmere::simulation {

// What the expansion needs of the windows: whether the water-quality window
// ("frmWQInput") or the wetland window ("frmWetlandHydroperiod") is loaded, and the
// wait window frmTSExpandWait ("Decompressing Time Series..."). Defaults: neither is
// loaded, and the wait window is not drawn.
class ExpansionView {
public:
    virtual ~ExpansionView() = default;
    virtual bool AnalysisWindowLoaded() const { return false; }
    virtual void ShowWaitWindow() {}
    virtual void UnloadWaitWindow() {}
};

// TSExpanded := false for every link of the scenario.
void ResetLinkExpansion(Project& project, std::int16_t scenarioNo);

// Expands "LinkDAComp\Scn" + n + ID + ".da" into "LinkDA\Scn" + n + ID + ".da" and sets
// the link's TSExpanded; a failure is shown ("Error Expanding File") and leaves the flag
// false. run: the run values of scenario n.
void ExpandLinkSeries(Project& project, prompt::Prompter& prompter, ExpansionView& view, const RunoffRunValues& run,
                      std::int16_t scenarioNo, const std::string& linkId);

// Expands the optimiser's compliance copy and then the link-file template ("Dummy.da");
// the template is not expanded when the copy fails. run: the post-developed run values.
void ExpandComplianceSeries(prompt::Prompter& prompter, const RunoffRunValues& run);

}  // namespace rainmere::simulation
