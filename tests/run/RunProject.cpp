#include "RunProject.h"

#include "network/Elements.h"
#include "shell/ScenarioSettings.h"

#include "platform/db/Value.h"
#include "platform/libbind/LibraryBinder.h"
#include "platform/settings/WorkingFolder.h"

#include <array>
#include <cmath>
#include <fstream>
#include <iterator>
#include <string>

namespace rainmere::runtest {

namespace fs = std::filesystem;

namespace {

void AddLink(RainmereClass& scenario, std::int16_t type, const std::string& downstream, const std::string& name,
             float scale = 1.0f)
{
    const auto link = scenario.Links().Add("");
    link->LinkType = type;
    link->LinkName = name;
    DownstreamArray entries{};
    entries[0] = downstream;
    link->NoDownstreamLinks = downstream.empty() ? 0 : 1;
    link->SetDownstreamConnections(entries);
    network::WithFacilities(scenario, type, [&link](auto& records) { records.Add(link->ID()); });
    if (type != LinkTypeUserRatingTable)
        return;
    // A pond of `scale` acres, 8 ft deep, with an outlet q = 1.5 scale sqrt(depth) cfs.
    SSDColumn stage{}, area{}, storage{}, discharge{}, infiltration{};
    const int rows = 40;
    for (int i = 0; i < rows; ++i) {
        const double z = 8.0 * i / (rows - 1);
        stage[i] = static_cast<float>(z);
        area[i] = scale;
        storage[i] = static_cast<float>(scale * z);
        discharge[i] = static_cast<float>(1.5 * scale * std::sqrt(z));
    }
    scenario.UserRatingTables()
        .Item(link->ID())
        ->SetRatingTable(rows, 0.0f, stage, area, storage, discharge, infiltration);
}

void AddSubbasin(RainmereClass& scenario, const ProjectShape& shape, bool developed, int n, const std::string& link)
{
    const auto sub = scenario.Subbasins().Add("");
    sub->SubbasinName = (developed ? "Developed " : "Forest ") + std::to_string(n + 1);
    sub->SubbasintoLink = link;
    std::array<float, MaxPerlnds> perv{};
    std::array<float, MaxImplnds> imp{};
    for (int j = 0; j < shape.pervTypes && j < MaxPerlnds; ++j)
        perv[j] = developed ? 0.5f + 0.1f * static_cast<float>((j + n) % 5) : 2.0f + 0.2f * static_cast<float>(j);
    imp[0] = developed ? 3.0f + 0.25f * static_cast<float>(n) : 0.0f;
    sub->SetArea(perv, imp);
    std::array<PerlndComponentRow, MaxPerlnds> comp;
    comp.fill(PerlndComponentRow{1, 1, 0});
    std::array<float, MaxImplnds> impComp;
    impComp.fill(1.0f);
    sub->SetPerlndComponents(comp);
    sub->SetImplndComponents(impComp);
}

}  // namespace

bool BuildTwoScenarioProject(Project& project, prompt::Prompter& prompter, const fs::path& work,
                             const fs::path& settingsFolder, const ProjectShape& shape)
{
    std::error_code error;
    fs::remove_all(work, error);
    settings::WorkingFolder::Redirect(work);
    project.Settings.ProgramFolder = libbind::ProgramFolder().string() + "/";
    if (!fs::exists(libbind::ProgramFolder() / "ZunRegions.mdb"))
        return false;
    settings::SettingsStore store{settingsFolder};
    shell::ScenarioSettings rules{project, prompter, store};
    rules.Load();
    project.Settings.DateStart = db::OleDateFromCivil(1948, 10, 1);
    project.Settings.DateEnd = db::OleDateFromCivil(1948 + shape.years, 10, 1);
    AddTwoScenarioNetworks(project, shape);
    return true;
}

void AddTwoScenarioNetworks(Project& project, const ProjectShape& shape)
{
    ProjectSettings& s = project.Settings;
    s.FlowStandards = {FlowStandard{"Half 2-Year", 2, 0.5f}, FlowStandard{"2-Year", 2, 1.0f},
                       FlowStandard{"50-Year", 6, 1.0f}};
    s.LIDStandards = {FlowStandard{"LID low", 2, 0.1f}, FlowStandard{"LID high", 2, 0.5f}};

    RainmereClass& pre = project.ProjectScenarios(1);
    RainmereClass& post = project.ProjectScenarios(2);
    pre.ScenarioName = "Predeveloped";
    post.ScenarioName = "Mitigated";
    AddLink(pre, LinkTypeCopy, "", "Outfall");
    for (int n = 0; n < shape.subbasins; ++n)
        AddSubbasin(pre, shape, false, n, "Lnk1");
    for (int p = 1; p <= shape.ponds; ++p)
        AddLink(post, LinkTypeUserRatingTable, p < shape.ponds ? "Lnk" + std::to_string(p + 1) : "",
                "Pond " + std::to_string(p), static_cast<float>(shape.subbasins) / 2.0f);
    for (int n = 0; n < shape.subbasins; ++n)
        AddSubbasin(post, shape, true, n, "Lnk" + std::to_string(1 + n % shape.ponds));
    project.POCSubbasinID[1] = "Sub1";
    const std::string poc = "Lnk" + std::to_string(shape.ponds);
    project.POCLinkID[2] = poc;
    post.Links().Item(poc)->POCStatus = 2;
}

std::string FileBytes(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::map<std::string, std::string> FilesBelow(const fs::path& folder)
{
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files[fs::relative(entry.path(), folder).string()] = FileBytes(entry.path());
    return files;
}

}  // namespace rainmere::runtest
