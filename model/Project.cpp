#include "Project.h"

#include <utility>

namespace rainmere {

// Both scenarios are made here, before anyone can reach the project from another thread.
Project::Project() : context_(std::make_shared<ModelContext>())
{
    for (int16_t scenarioNo : {int16_t{1}, int16_t{2}})
        scenarios_[scenarioNo] = std::make_shared<RainmereClass>(context_);
}

RainmereClass& Project::ProjectScenarios(int16_t scenarioNo)
{
    return *scenarios_[scenarioNo];
}

const RainmereClass& Project::ProjectScenarios(int16_t scenarioNo) const
{
    return *scenarios_[scenarioNo];
}

std::shared_ptr<RainmereClass> Project::SharedScenario(int16_t scenarioNo)
{
    return scenarios_[scenarioNo];
}

void Project::Swap(Project& other) noexcept
{
    using std::swap;
    swap(context_, other.context_);
    swap(scenarios_, other.scenarios_);
    swap(POCSubbasinID, other.POCSubbasinID);
    swap(POCLinkID, other.POCLinkID);
    swap(OptimizerLinkID, other.OptimizerLinkID);
    swap(ComplianceResults, other.ComplianceResults);
    swap(WetlandResults, other.WetlandResults);
    swap(PrePostAreas, other.PrePostAreas);
    swap(Settings, other.Settings);
}

void Project::ReplaceScenario(int16_t scenarioNo)
{
    scenarios_[scenarioNo] = std::make_shared<RainmereClass>(context_);
}

}  // namespace rainmere
