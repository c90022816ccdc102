#include "Project.h"

#include <utility>

namespace rainmere {

Project::Project() : context_(std::make_shared<ModelContext>()) {}

std::shared_ptr<RainmereClass>& Project::Slot(int16_t scenarioNo) const
{
    std::shared_ptr<RainmereClass>& slot = scenarios_[scenarioNo];
    if (!slot)
        slot = std::make_shared<RainmereClass>(context_);
    return slot;
}

RainmereClass& Project::ProjectScenarios(int16_t scenarioNo)
{
    return *Slot(scenarioNo);
}

const RainmereClass& Project::ProjectScenarios(int16_t scenarioNo) const
{
    return *Slot(scenarioNo);
}

std::shared_ptr<RainmereClass> Project::SharedScenario(int16_t scenarioNo)
{
    return Slot(scenarioNo);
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
