#include "routing/LinkFiles.h"

#include "calc/statcal/SeriesFile.h"
#include "model/Project.h"
#include "platform/libbind/LibraryBinder.h"
#include "platform/prompt/Prompter.h"

#include "outside/routeprep/RouteprepFace.h"

#include <fcntl.h>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <exception>
#include <filesystem>
#include <system_error>
#include <vector>

namespace rainmere::routing {

namespace fs = std::filesystem;

namespace {

bool IsPrefixAndDigits(const std::string& id, const char* prefix)
{
    constexpr std::size_t maxDigits = 9;
    const std::string_view p(prefix);
    if (id.size() <= p.size() || id.size() > p.size() + maxDigits || id.compare(0, p.size(), p) != 0)
        return false;
    for (std::size_t i = p.size(); i < id.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(id[i])))
            return false;
    return true;
}

libbind::BoundFunction<routeprep::RouteprepFunction>& Routeprep()
{
    static libbind::BoundFunction<routeprep::RouteprepFunction> f{"Routeprep", "Routeprep"};
    return f;
}

libbind::BoundFunction<routeprep::RouteprepLinksFunction>& RouteprepLinks()
{
    static libbind::BoundFunction<routeprep::RouteprepLinksFunction> f{"Routeprep", "RouteprepLinks"};
    return f;
}

// One call of Routeprep; its status, or 1 when it could not be called.
std::int32_t CallRouteprep(const std::string& runoff, const std::string& target, std::int32_t mode, std::int32_t series,
                           std::int32_t seriesCount, std::int32_t stepCount, std::vector<float>& work,
                           std::int32_t blockLength)
{
    std::array<char, statcal::FileNameFieldLength> runoffField{}, targetField{};
    if (!statcal::FileNameToField(runoff, runoffField.data()) || !statcal::FileNameToField(target, targetField.data()))
        return 1;
    std::int32_t status = 0;
    try {
        Routeprep()(runoffField.data(), targetField.data(), &mode, &series, &seriesCount, &stepCount, work.data(),
                    &blockLength, &status);
    } catch (const std::exception&) {
        return 1;
    }
    return status;
}

// The file `to` becomes a copy of `from`. An earlier file of that name is written over in
// place and cut to length, not emptied first: a rerun then writes into the pages the file
// already has instead of freeing them and asking for new ones.
bool CopyOver(const std::string& from, const std::string& to)
{
    const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return false;
    struct stat info {};
    if (::fstat(in, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(in);
        return false;
    }
    const int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    if (out < 0) {
        ::close(in);
        return false;
    }
    struct stat target {};
    bool ok = ::fstat(out, &target) == 0 && S_ISREG(target.st_mode);
    off_t offset = 0;
    while (ok && offset < info.st_size) {
        const ssize_t sent = ::sendfile(out, in, &offset, static_cast<std::size_t>(info.st_size - offset));
        if (sent < 0 && errno == EINTR)
            continue;
        ok = sent > 0;
    }
    ok = ok && ::ftruncate(out, info.st_size) == 0;
    ok = (::close(out) == 0) && ok;
    ::close(in);
    return ok;
}

}  // namespace

bool IsFileSafeLinkId(const std::string& id)
{
    return IsPrefixAndDigits(id, "Lnk");
}

bool IsFileSafeSubbasinId(const std::string& id)
{
    return IsPrefixAndDigits(id, "Sub");
}

std::string LinkFileName(const RoutingContext& context, std::int16_t scenarioNo, const std::string& linkId)
{
    return context.LinkFileFolder + "Scn" + std::to_string(scenarioNo) + linkId + ".da";
}

std::string TemplateFileName(const RoutingContext& context)
{
    return context.LinkFileFolder + context.TemplateName;
}

std::string RunoffFileName(const RoutingContext& context, std::int16_t scenarioNo)
{
    return "TSRunoff" + std::to_string(scenarioNo) + (context.run.Compression == 2 ? "VTS.da" : ".da");
}

DownstreamArray DownstreamInUse(const Link& link)
{
    DownstreamArray entries;
    link.GetDownstreamConnections(entries);
    for (int j = std::max<int>(link.NoDownstreamLinks, 0); j < MaxDownstreamLinks; ++j)
        entries[static_cast<std::size_t>(j)].clear();
    return entries;
}

std::string LocalPath(const std::string& name)
{
    std::string path = name;
    for (char& c : path)
        if (c == '\\')
            c = '/';
    return path;
}

void ShowSetupFailure(RoutingContext& context, std::int16_t scenarioNo, std::int32_t status, std::int32_t& flag)
{
    flag = status > 0 ? status : 1;
    context.prompter.Show("Scenario: " + context.project.ProjectScenarios(scenarioNo).ScenarioName +
                              "\r\nError Creating or Setting Up Link Direct Access File",
                          "Direct Access Data File Error", prompt::Icon::Critical);
}

std::int32_t SetupTemplate(RoutingContext& context, std::int16_t scenarioNo)
{
    RainmereClass& scenario = context.project.ProjectScenarios(scenarioNo);
    // Every ID that becomes part of a file name is checked before any file is touched.
    for (const auto& link : scenario.Links().NewEnum())
        if (!IsFileSafeLinkId(link->ID()))
            return 1;
    const std::int32_t blockLength = context.run.TSBlockLength;
    std::error_code error;
    fs::create_directories(LocalPath(context.LinkFileFolder), error);
    std::vector<float> work(static_cast<std::size_t>(blockLength > 0 ? blockLength : 1));
    return CallRouteprep(RunoffFileName(context, scenarioNo), TemplateFileName(context), 1, 1,
                         static_cast<std::int32_t>(scenario.Subbasins().Count()), context.RouteStepCount, work,
                         blockLength);
}

std::int32_t SetupLinkFile(RoutingContext& context, std::int16_t scenarioNo, const Link& link)
{
    RainmereClass& scenario = context.project.ProjectScenarios(scenarioNo);
    const std::vector<std::shared_ptr<Subbasin>> subbasins = scenario.Subbasins().NewEnum();
    const auto subbasinCount = static_cast<std::int32_t>(subbasins.size());
    const std::string runoffName = RunoffFileName(context, scenarioNo);
    const std::int32_t blockLength = context.run.TSBlockLength;
    std::vector<float> work(static_cast<std::size_t>(blockLength > 0 ? blockLength : 1) *
                            static_cast<std::size_t>(subbasinCount > 0 ? subbasinCount : 1));
    // Every link is set up afresh at every routing: a file kept from an earlier run would
    // receive the upstream outflows a second time.
    const std::string linkName = LinkFileName(context, scenarioNo, link.ID());
    if (!CopyOver(LocalPath(TemplateFileName(context)), LocalPath(linkName)))
        return 1;
    for (const auto& subbasin : subbasins) {
        if (subbasin->SubbasintoLink != link.ID())
            continue;
        context.progress.SetStatusLabel("Scenario: " + std::to_string(scenarioNo) +
                                        ", Routing Subbasin: " + subbasin->SubbasinName);
        context.bar.Step(1);
        context.progress.RefreshWindow();
        const std::int32_t status = CallRouteprep(runoffName, linkName, 0, subbasin->DAFileFieldNo, subbasinCount,
                                                  context.RouteStepCount, work, blockLength);
        if (status > 0)
            return status;
    }
    return 0;
}

std::int32_t ScenarioLinkSetUp::Prepare(RoutingContext& context, std::int16_t scenarioNo)
{
    RainmereClass& scenario = context.project.ProjectScenarios(scenarioNo);
    const std::vector<std::shared_ptr<Link>> links = scenario.Links().NewEnum();
    const std::vector<std::shared_ptr<Subbasin>> subbasins = scenario.Subbasins().NewEnum();
    for (const auto& link : links)
        if (!IsFileSafeLinkId(link->ID()))
            return 1;
    // A library that cannot be bound fails the set-up before any folder or file is made.
    try {
        RouteprepLinks().Get();
    } catch (const std::exception&) {
        return 1;
    }
    std::error_code error;
    fs::create_directories(LocalPath(context.LinkFileFolder), error);

    runoff_ = RunoffFileName(context, scenarioNo);
    seriesCount_ = static_cast<std::int32_t>(subbasins.size());
    stepCount_ = context.RouteStepCount;
    blockLength_ = context.run.TSBlockLength;
    // As many records as the step count needs, and at least one (the template's).
    records_ = std::max<std::int64_t>(1, statcal::RecordCountForSteps(stepCount_, blockLength_ > 0 ? blockLength_ : 1));
    fields_.clear();
    inflows_.clear();
    files_ = 0;
    const auto addFile = [this](const std::string& name) {
        fields_.resize(fields_.size() + statcal::FileNameFieldLength);
        ++files_;
        return statcal::FileNameToField(name, fields_.data() + fields_.size() - statcal::FileNameFieldLength);
    };
    if (!addFile(TemplateFileName(context)))
        return 1;
    for (const auto& link : links) {
        if (!addFile(LinkFileName(context, scenarioNo, link->ID())))
            return 1;
        for (const auto& subbasin : subbasins) {
            if (subbasin->SubbasintoLink != link->ID())
                continue;
            context.progress.SetStatusLabel("Scenario: " + std::to_string(scenarioNo) +
                                            ", Routing Subbasin: " + subbasin->SubbasinName);
            context.bar.Step(1);
            context.progress.RefreshWindow();
            inflows_.push_back(files_);
            inflows_.push_back(subbasin->DAFileFieldNo);
        }
    }
    return 0;
}

std::int32_t ScenarioLinkSetUp::WriteRecords(std::int64_t first, std::int64_t last) const
{
    std::array<char, statcal::FileNameFieldLength> runoffField{};
    if (!statcal::FileNameToField(runoff_, runoffField.data()))
        return 1;
    const auto firstRecord = static_cast<std::int32_t>(first), lastRecord = static_cast<std::int32_t>(last);
    const auto addCount = static_cast<std::int32_t>(inflows_.size() / 2);
    std::int32_t status = 0;
    try {
        RouteprepLinks()(runoffField.data(), fields_.data(), &files_, inflows_.data(), &addCount, &seriesCount_,
                         &stepCount_, &firstRecord, &lastRecord, &blockLength_, &status);
    } catch (const std::exception&) {
        return 1;
    }
    return status;
}

void SetupLinkDAFiles(RoutingContext& context, std::int16_t scenarioNo, std::int32_t& flag)
{
    flag = 0;
    if (const std::int32_t status = SetupTemplate(context, scenarioNo); status > 0) {
        ShowSetupFailure(context, scenarioNo, status, flag);
        return;
    }
    for (const auto& link : context.project.ProjectScenarios(scenarioNo).Links().NewEnum()) {
        if (const std::int32_t status = SetupLinkFile(context, scenarioNo, *link); status > 0) {
            ShowSetupFailure(context, scenarioNo, status, flag);
            return;
        }
    }
}

}  // namespace rainmere::routing
