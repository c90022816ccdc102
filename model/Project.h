#pragma once
// The project in memory: the two scenarios (1 predeveloped, 2 post-developed, made
// with the project), the points of compliance and the optimiser target, the
// project-wide result records and the project settings. app/ makes one and passes it
// by reference; a test makes one in a line and throws it away.

#include "ModelContext.h"
#include "ProjectResults.h"
#include "ProjectSettings.h"
#include "RainmereClass.h"
#include "ScenarioPair.h"

#include <cstdint>
#include <memory>
#include <string>

namespace rainmere {

class Project {
public:
    Project();
    Project(const Project&) = delete;
    Project& operator=(const Project&) = delete;

    // The scenario of that number (empty in a new project); OutOfRange for a number
    // other than 1 or 2. The reference stays valid until the scenario is replaced.
    RainmereClass& ProjectScenarios(int16_t scenarioNo);
    const RainmereClass& ProjectScenarios(int16_t scenarioNo) const;

    // Puts a new, empty scenario in the slot (a new document replaces both); the old
    // one and everything in it are released once no caller holds them.
    void ReplaceScenario(int16_t scenarioNo);

    // The scenario as a shared object, for a caller that must keep it across a replace.
    std::shared_ptr<RainmereClass> SharedScenario(int16_t scenarioNo);

    // Exchanges everything the two projects hold (scenarios with their shared context,
    // points of compliance, results and settings), so that a project read into a
    // separate object takes the place of this one only once it is complete.
    void Swap(Project& other) noexcept;

    // Land-segment counts and the default soil library, shared by both scenarios.
    ModelContext& Context() { return *context_; }
    const ModelContext& Context() const { return *context_; }

    // Per scenario, the ID of the subbasin or link that is its point of compliance
    // (empty when none; where both are set, a non-empty POCSubbasinID wins).
    ScenarioPair<std::string> POCSubbasinID;
    ScenarioPair<std::string> POCLinkID;
    // The post-developed structure or trench marked as optimiser target; empty when none.
    std::string OptimizerLinkID;

    rainmere::ComplianceResults ComplianceResults;
    rainmere::WetlandResults WetlandResults;
    ScenarioPair<PrePostArea> PrePostAreas;

    ProjectSettings Settings;

private:
    std::shared_ptr<ModelContext> context_;
    ScenarioPair<std::shared_ptr<RainmereClass>> scenarios_;
};

}  // namespace rainmere
