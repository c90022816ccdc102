#include "editors/EditorFrame.h"

namespace rainmere::editors {

RainmereClass& CurrentScenario(Project& project)
{
    return project.ProjectScenarios(project.Settings.CurrentScenarioNo);
}

const std::string& CurrentLinkID(const Project& project)
{
    const int16_t s = project.Settings.CurrentScenarioNo;
    return project.Settings.CurrentLinkID[s == 2 ? 1 : 0];
}

void AcceptEdit(Project& project)
{
    RainmereClass& scenario = CurrentScenario(project);
    if (scenario.SimUpdateStatus >= 3)
        scenario.SimUpdateStatus = 2;
    const std::string& id = CurrentLinkID(project);
    if (scenario.Links().Contains(id))
        scenario.Links().Item(id)->RouteStatus = 0;
    project.Settings.ReportUptoDate = 0;
}

float ShownConductivity(float storedInHr, int16_t kSatFlag)
{
    return kSatFlag == 1 ? storedInHr * 2.0f : storedInHr;
}

float StoredConductivity(float shown, int16_t kSatFlag)
{
    return kSatFlag == 1 ? shown / 2.0f : shown;
}

const char* ConductivityCaption(int16_t kSatFlag)
{
    return kSatFlag == 1 ? "Hydraulic Conductivity (ft/dy)" : "Hydraulic Conductivity (in/hr)";
}

}  // namespace rainmere::editors
