#pragma once
// A two-scenario project built in code for the whole-run tests and the benchmark: the
// generated default region with the scenario settings a new project loads, a predeveloped
// site of forest subbasins draining through a channel-like copy link, and a post-developed
// site whose subbasins (lawn and roofs) drain through a chain of ponds with level-pool
// rating tables into the point of compliance. The working folder is `work` (emptied).

#include "model/Project.h"
#include "platform/prompt/Prompter.h"
#include "platform/settings/SettingsStore.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace rainmere::runtest {

struct ProjectShape {
    int subbasins = 2;  // per scenario
    int pervTypes = 3;  // pervious land types in use in each subbasin (1..11)
    int ponds = 1;      // post-developed ponds in a chain (the last is the point of compliance)
    int years = 6;      // water years from 1 October 1948
};

// The two scenarios' networks, the points of compliance and the flow standards on a project
// whose settings are loaded.
void AddTwoScenarioNetworks(Project& project, const ProjectShape& shape);

// Builds it; returns false when the generated region cannot be loaded (a message went to
// the prompter).
bool BuildTwoScenarioProject(Project& project, prompt::Prompter& prompter, const std::filesystem::path& work,
                             const std::filesystem::path& settingsFolder, const ProjectShape& shape);

// The bytes of `file` (empty when it cannot be read).
std::string FileBytes(const std::filesystem::path& file);
// Every file below `folder` by its relative path, with its bytes: what a run left there.
std::map<std::string, std::string> FilesBelow(const std::filesystem::path& folder);

}  // namespace rainmere::runtest
