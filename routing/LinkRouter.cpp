#include "routing/LinkRouter.h"

#include "routing/LinkFiles.h"

#include "calc/bioretention/BioRetentionExports.h"
#include "calc/statcal/SeriesFile.h"
#include "calc/storwalk/StorwalkExports.h"
#include "model/Project.h"
#include "outside/flowfork/FlowforkFace.h"
#include "outside/permapave/PermapaveFace.h"
#include "outside/seriescopy/SeriescopyFace.h"
#include "platform/libbind/LibraryBinder.h"
#include "platform/prompt/Prompter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace rainmere::routing {

namespace {

using Field = std::array<char, statcal::FileNameFieldLength>;

// A name as a library's 60-character field; a name too long for it cannot be routed.
Field ToField(const std::string& name)
{
    Field field{};
    if (!statcal::FileNameToField(name, field.data()))
        throw std::length_error("The file name " + name + " is longer than 60 characters.");
    return field;
}

// The export `name` of LIB/<library>, bound at its first use and kept. Links are routed on
// several threads at once: the first use binds it once for all of them (a failed binding
// throws and is tried again at the next use).
storwalk::RtpulsFunction* Rtpuls()
{
    static storwalk::RtpulsFunction* const f = libbind::Bind<storwalk::RtpulsFunction>("Storwalk", "RTPULS");
    return f;
}
storwalk::RtpulsGatedFunction* RtpulsGated()
{
    static storwalk::RtpulsGatedFunction* const f =
        libbind::Bind<storwalk::RtpulsGatedFunction>("Storwalk", "RTPULSGATED");
    return f;
}
bioretention::VadBioretentionRouteFunction* VadRoute()
{
    static bioretention::VadBioretentionRouteFunction* const f =
        libbind::Bind<bioretention::VadBioretentionRouteFunction>("BioRetention", "VADBioretentionRoute");
    return f;
}
flowfork::FlowforkFunction* Splitter()
{
    static flowfork::FlowforkFunction* const f = libbind::Bind<flowfork::FlowforkFunction>("Flowfork", "Flowfork");
    return f;
}
permapave::PermapaveFunction* Pavement()
{
    static permapave::PermapaveFunction* const f =
        libbind::Bind<permapave::PermapaveFunction>("Permapave", "Permapave");
    return f;
}
seriescopy::SeriescopyFunction* Copier()
{
    static seriescopy::SeriescopyFunction* const f =
        libbind::Bind<seriescopy::SeriescopyFunction>("Seriescopy", "Seriescopy");
    return f;
}

// What is wrong with a layered cell's rating table of `rows` rows that the routing cannot
// take (it takes 2 to `maxRows`); nothing when it can.
std::optional<std::string> VADTableProblem(const char* which, std::int16_t rows, int maxRows)
{
    if (rows >= 2 && rows <= maxRows)
        return std::nullopt;
    return std::string("The ") + which + " rating table has " + std::to_string(rows) + (rows == 1 ? " row" : " rows") +
           "; the layered bioretention routing takes 2 to " + std::to_string(maxRows) + ".";
}

// What a routing library reported for one link.
enum class Outcome { Routed, Warned, Failed };

// Routes one link; every message is built here, where the link and its library are known.
class LinkRouting {
public:
    LinkRouting(RoutingContext& context, std::int16_t scenarioNo, Link& link)
        : context_(context), scenario_(context.project.ProjectScenarios(scenarioNo)), scenarioNo_(scenarioNo),
          link_(link)
    {
        downstream_ = DownstreamInUse(link);
        linkFile_ = LinkFileName(context, scenarioNo, link.ID());
    }

    Outcome Route(std::int32_t& flag);

private:
    // The file an outlet entry drains into: the named link's, or the sink.
    std::string OutletFile(const std::string& id) const
    {
        if (id.empty())
            return TemplateFileName(context_);
        if (!IsFileSafeLinkId(id))
            throw std::invalid_argument("The downstream link ID " + id + " cannot name a file.");
        return LinkFileName(context_, scenarioNo_, id);
    }

    Outcome LevelPool(std::int32_t& flag);
    Outcome FlowSplitter(std::int32_t& flag);
    Outcome PorousPavement(std::int32_t& flag);
    Outcome LayeredBioretention(std::int32_t& flag);
    Outcome CopyLink(std::int32_t& flag);

    Outcome Fail(std::int32_t& flag, std::int32_t status, const std::string& lines)
    {
        flag = status > 0 ? status : 1;
        Show("Routing Error", prompt::Icon::Critical, lines);
        return Outcome::Failed;
    }
    void Show(const char* title, prompt::Icon icon, const std::string& lines)
    {
        context_.prompter.Show("Scenario: " + scenario_.ScenarioName + "\r\n" + lines, title, icon);
        context_.MsgAnswer = 1;
    }
    std::string LinkLine() const { return "Link: " + link_.LinkName + "\r\n"; }

    RoutingContext& context_;
    RainmereClass& scenario_;
    std::int16_t scenarioNo_;
    Link& link_;
    DownstreamArray downstream_{};
    std::string linkFile_;
};

Outcome LinkRouting::Route(std::int32_t& flag)
{
    try {
        if (RoutedRecordByRecord(link_))
            return LevelPool(flag);
        switch (link_.LinkType) {
        case LinkTypeFlowfork:
            return FlowSplitter(flag);
        case LinkTypePermapave:
            return PorousPavement(flag);
        case LinkTypeBioRetentionVAD:
            return LayeredBioretention(flag);
        case LinkTypeCopy:
            return CopyLink(flag);
        default:
            return Fail(flag, 1, LinkLine() + "Unknown Link Type: " + std::to_string(link_.LinkType));
        }
    } catch (const std::exception& e) {
        // A library that cannot be bound, a facility record that is missing, a name that
        // cannot be a file: the link cannot be routed.
        return Fail(flag, 1, LinkLine() + "Error in Routing Routine\r\n" + e.what());
    }
}

Outcome LinkRouting::LevelPool(std::int32_t& flag)
{
    SSDColumn stage{}, area{}, storage{}, discharge{}, infiltration{};
    std::int32_t rows = 0;
    float percentToOutflow = 0.0f;
    std::int32_t precipitation = 0;
    float riserCrest = 0.0f;
    const std::string& id = link_.ID();
    if (link_.LinkType == LinkTypeUserRatingTable) {
        std::int16_t userRows = 0;
        float initialDepth = 0.0f;
        scenario_.UserRatingTables().Item(id)->GetRatingTable(userRows, initialDepth, stage, area, storage, discharge,
                                                              infiltration);
        rows = userRows;
    } else {
        link_.GetSSDTable(rows, stage, area, storage, discharge, infiltration);
    }
    switch (link_.LinkType) {
    case LinkTypeStructure: {
        const auto structure = scenario_.Structures().Item(id);
        percentToOutflow = structure->FlagSandFilt == 1 ? 100.0f : 0.0f;
        std::int32_t devices = 0, prismatic = 0;
        DeviceTypeArray types{};
        SandFilterArray sand{};
        DeviceParameterArray parameters{};
        RiserParameterArray riser{};
        structure->GetDeviceParameters(devices, types, sand, parameters, riser, riserCrest, prismatic);
        break;
    }
    case LinkTypeCompstrip: {
        float v[10];
        std::int16_t pptEvap = 0;
        scenario_.CompstripS().Item(id)->GetDeviceParameters(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9],
                                                             pptEvap);
        precipitation = pptEvap;
        break;
    }
    case LinkTypeFilterStrip: {
        float f[10];
        std::int16_t pptEvap = 0, i[6];
        scenario_.FilterStrips().Item(id)->GetDeviceParameters(f[0], f[1], f[2], f[3], pptEvap, f[4], f[5], i[0], i[1],
                                                               f[6], i[2], i[3], f[7], i[4], f[8], f[9], i[5]);
        precipitation = pptEvap;
        break;
    }
    case LinkTypeBioRetention: {
        bool orifice = false;
        float elevation = 0.0f, diameter = 0.0f;
        scenario_.Bioretentions().Item(id)->GetUnderdrain(orifice, elevation, diameter, percentToOutflow);
        precipitation = 1;
        break;
    }
    default:
        break;
    }

    const Field link = ToField(linkFile_), down = ToField(OutletFile(downstream_[0]));
    const Field comply = ToField(context_.ComplyPostFileName), steps = ToField(context_.run.PPTEvapFileName);
    const std::int32_t first = 1, count = context_.RouteStepCount, blockLength = context_.run.TSBlockLength;
    const std::int16_t rowCount = static_cast<std::int16_t>(std::clamp(rows, 0, SSDTableRows));
    const float startStage = stage[0];
    const std::int16_t complianceSwitch = 0, riserSwitch = 0;
    std::array<float, 6> peaks{};
    float inflowVolume = 0.0f, outflowVolume = 0.0f, lostVolume = 0.0f, collectedVolume = 0.0f;
    std::int32_t status = 0;
    if (context_.recordGate != nullptr)
        RtpulsGated()(link.data(), down.data(), comply.data(), steps.data(), &first, &count, &rowCount, stage.data(),
                      area.data(), storage.data(), discharge.data(), infiltration.data(), &startStage,
                      &complianceSwitch, &percentToOutflow, &precipitation, &riserSwitch, &riserCrest, peaks.data(),
                      &inflowVolume, &outflowVolume, &lostVolume, &collectedVolume, &blockLength, context_.recordGate,
                      &status);
    else
        Rtpuls()(link.data(), down.data(), comply.data(), steps.data(), &first, &count, &rowCount, stage.data(),
                 area.data(), storage.data(), discharge.data(), infiltration.data(), &startStage, &complianceSwitch,
                 &percentToOutflow, &precipitation, &riserSwitch, &riserCrest, peaks.data(), &inflowVolume,
                 &outflowVolume, &lostVolume, &collectedVolume, &blockLength, &status);
    if (status == 0 || status == 201) {
        flag = 0;
        context_.volumes[link_.ID()] = RoutedVolumes{inflowVolume, outflowVolume, lostVolume};
        return Outcome::Routed;
    }
    if (status == 202) {
        return Fail(flag, 202,
                    LinkLine() +
                        "Routing Failed.\r\nRouted Outflow is Greater than Maximum Outflow in Storage Discharge "
                        "Table.\r\nIncrease facility size and/or Discharge Capacity.");
    }
    return Fail(flag, status, LinkLine() + "Error in Routing Routine\r\nError Number:" + std::to_string(status));
}

Outcome LinkRouting::FlowSplitter(std::int32_t& flag)
{
    if (downstream_[0].empty() && downstream_[1].empty())
        return Outcome::Routed;
    std::int32_t rows = 0;
    std::array<float, SplitterRows> inflow{}, outflow1{}, outflow2{};
    scenario_.Flowforks().Item(link_.ID())->GetDeviceParameters(rows, inflow, outflow1, outflow2);
    const Field link = ToField(linkFile_), first = ToField(OutletFile(downstream_[0]));
    const Field second = ToField(OutletFile(downstream_[1]));
    const std::int32_t firstStep = 1, count = context_.RouteStepCount, blockLength = context_.run.TSBlockLength;
    const float stepHours = context_.project.Settings.DELT60;
    std::array<float, 2> volume{}, fraction{};
    // The status is cleared before the call, so that only this splitter's result counts.
    std::int32_t status = 0;
    Splitter()(link.data(), first.data(), second.data(), &rows, inflow.data(), outflow1.data(), outflow2.data(),
               &firstStep, &count, &stepHours, volume.data(), fraction.data(), &blockLength, &status);
    if (status > 0)
        return Fail(flag, status,
                    LinkLine() + "Error in Flow Splitter Routine\r\nError Number: " + std::to_string(status));
    flag = 0;
    return Outcome::Routed;
}

Outcome LinkRouting::PorousPavement(std::int32_t& flag)
{
    float length, width, slope, surfaceRate, cellLength, cellWidth, cellDepth, porosity, bedSlope, conductivity;
    std::int32_t cells = 0;
    bool checkDams = true;
    scenario_.Permapaves()
        .Item(link_.ID())
        ->GetDeviceParameters(length, width, slope, surfaceRate, cells, cellLength, cellWidth, cellDepth, porosity,
                              bedSlope, conductivity, checkDams);
    if (!checkDams)
        cells = 1;
    const Field steps = ToField(context_.run.PPTEvapFileName), link = ToField(linkFile_);
    const Field down = ToField(OutletFile(downstream_[0]));
    const std::int32_t first = 1, records = context_.run.TSBlockCount, blockLength = context_.run.TSBlockLength;
    std::int32_t status = 0;
    Pavement()(steps.data(), link.data(), down.data(), &first, &records, &blockLength, &length, &width, &slope,
               &surfaceRate, &cellLength, &cellDepth, &cellWidth, &cells, &bedSlope, &porosity, &conductivity, &status);
    if (status == 344) {
        flag = 0;
        char suggested[32];
        std::snprintf(suggested, sizeof suggested, "%.0f", static_cast<double>(cellDepth) / bedSlope);
        Show("Routing Warning", prompt::Icon::Exclamation,
             std::string("Number of Trench Cells in Porous Pavement Structure is not Optimal.\r\n"
                         "Trench Bedslope Too Steep to cover entire cell bottom.\r\n"
                         "Decrease the Cell Length to ") +
                 suggested + " ft to Improve Performance.\r\nScenario: " + std::to_string(scenarioNo_) +
                 ", Routing Link: " + link_.LinkName + "\r\n");
        return Outcome::Warned;
    }
    if (status > 0)
        return Fail(flag, status,
                    LinkLine() + "Error in Pervious Pavement Routine\r\nError Number: " + std::to_string(status));
    flag = 0;
    return Outcome::Routed;
}

Outcome LinkRouting::LayeredBioretention(std::int32_t& flag)
{
    const auto record = scenario_.BioretentionVADs().Item(link_.ID());
    std::int16_t surfaceRows = 0, soilRows = 0;
    std::vector<float> depth, area, volume, q1, q2, q3, soilDepth, soilArea, soilVolume, soilQ1, soilQ2, soilQ3;
    record->GetRatingTableSurface(surfaceRows, depth, area, volume, q1, q2, q3);
    record->GetRatingTableSubsurface(soilRows, soilDepth, soilArea, soilVolume, soilQ1, soilQ2, soilQ3);
    if (depth.empty() || soilDepth.empty())
        return Fail(flag, 208, LinkLine() + "Error Number: 208\r\nThe bioretention rating tables have not been built.");
    for (const auto& problem : {VADTableProblem("surface", surfaceRows, bioretention::MaxSurfaceRows),
                                VADTableProblem("subsurface", soilRows, bioretention::MaxSoilRows)}) {
        if (problem)
            return Fail(flag, 208, LinkLine() + "Error Number: 208\r\n" + *problem);
    }
    const Field link = ToField(linkFile_), down = ToField(OutletFile(downstream_[0]));
    const Field comply = ToField(context_.ComplyPostFileName), steps = ToField(context_.run.PPTEvapFileName);
    const std::int32_t first = 1, count = context_.RouteStepCount, blockLength = context_.run.TSBlockLength;
    const std::int32_t surfaceCount = surfaceRows, soilCount = soilRows, precipitation = 1;
    const float startDepth = depth[0];
    float v1 = 0.0f, v2 = 0.0f, v3 = 0.0f, v4 = 0.0f, v5 = 0.0f;
    std::int32_t status = 0;
    VadRoute()(link.data(), down.data(), comply.data(), steps.data(), &first, &count, &surfaceCount, depth.data(),
               area.data(), volume.data(), q1.data(), q2.data(), q3.data(), &startDepth, &soilCount, soilDepth.data(),
               soilArea.data(), soilVolume.data(), soilQ1.data(), soilQ2.data(), &precipitation, &v1, &v2, &v3, &v4,
               &v5, &blockLength, &status);
    if (status == 202) {
        return Fail(flag, 202,
                    LinkLine() +
                        "Routing Failed.\r\nRouted Outflow is Greater than Maximum Outflow in Storage Discharge "
                        "Table.\r\nIncrease facility size and/or Overflow Riser.");
    }
    if (status == 208) {
        return Fail(flag, status,
                    LinkLine() + "Error Number: 208\r\nThe layered bioretention routing refused the rating tables "
                                 "of this link.");
    }
    if (status != 0) {
        return Fail(flag, status,
                    LinkLine() + "Error Number: " + std::to_string(status) +
                        "\r\nError Opening or Reading Inflow or Outflow Direct Access File.");
    }
    const float infiltrationRatio = v3 > 0.0f ? v3 / v1 : -99.0f;
    const float filterRatio = v4 > 0.0f ? v4 / v1 : -99.0f;
    link_.SetInfiltStats(-99.0f, v1, v3, v2, v5, infiltrationRatio);
    link_.StatsComputedInfilt = true;
    link_.SetFilterStats(v3, v4, filterRatio, -99.0f, -99.0f);
    link_.StatsComputedFilter = true;
    context_.volumes[link_.ID()] = RoutedVolumes{v1, v2, v3};
    flag = 0;
    return Outcome::Routed;
}

Outcome LinkRouting::CopyLink(std::int32_t& flag)
{
    const Field link = ToField(linkFile_), down = ToField(OutletFile(downstream_[0]));
    const std::int32_t first = 1, count = context_.RouteStepCount, blockLength = context_.run.TSBlockLength;
    std::int32_t status = 0;
    Copier()(link.data(), down.data(), &first, &count, &blockLength, &status);
    if (status > 0)
        return Fail(flag, status, LinkLine() + "Error in Copy Link Routine\r\nError Number: " + std::to_string(status));
    flag = 0;
    return Outcome::Routed;
}

}  // namespace

void RouteLinks(RoutingContext& context, std::int16_t scenarioNo, std::int16_t mode, std::int32_t& flag)
{
    RainmereClass& scenario = context.project.ProjectScenarios(scenarioNo);
    const std::vector<std::shared_ptr<Link>> links = scenario.Links().NewEnum();
    const std::string& optimised = context.project.OptimizerLinkID;
    const auto orderOf = [&scenario](const std::string& id) -> int {
        return scenario.Links().Contains(id) ? scenario.Links().Item(id)->LinkOrder : -1;
    };
    int first = scenario.StreamOrderStart, last = scenario.MaxStreamOrderNo;
    if (mode == 1)
        last = orderOf(context.project.POCLinkID[scenarioNo]);
    else if (mode == 2)
        first = orderOf(optimised);
    const bool skipOptimised = mode == 1 && scenarioNo == 2;

    for (int order = first; order <= last; ++order) {
        for (const auto& link : links) {
            if (link->LinkOrder != order || (skipOptimised && link->ID() == optimised))
                continue;
            if (!RouteOneLink(context, scenarioNo, *link, flag))
                return;
        }
    }
}

bool RoutedRecordByRecord(const Link& link)
{
    switch (link.LinkType) {
    case LinkTypeStructure:
    case LinkTypeOpenChannel:
    case LinkTypeInfiltTrench:
    case LinkTypeUserRatingTable:
    case LinkTypeCompstrip:
    case LinkTypeFilterStrip:
    case LinkTypeBioRetention:
        return true;
    default:
        return false;
    }
}

bool RouteOneLink(RoutingContext& context, std::int16_t scenarioNo, Link& link, std::int32_t& flag)
{
    context.progress.SetStatusLabel("Scenario: " + std::to_string(scenarioNo) + ", Routing Link: " + link.LinkName);
    context.bar.Step(1);
    context.progress.RefreshWindow();
    LinkRouting routing(context, scenarioNo, link);
    return routing.Route(flag) != Outcome::Failed;
}

std::vector<PlannedLink> PlanLinkPass(const RoutingContext& context, std::int16_t scenarioNo)
{
    RainmereClass& scenario = context.project.ProjectScenarios(scenarioNo);
    std::vector<PlannedLink> plan;
    // The files each link reads or writes: its own and those it adds into ("" the sink).
    std::vector<std::vector<std::string>> files;
    const std::vector<std::shared_ptr<Link>> links = scenario.Links().NewEnum();
    for (int order = scenario.StreamOrderStart; order <= scenario.MaxStreamOrderNo; ++order) {
        for (const auto& link : links) {
            if (link->LinkOrder != order)
                continue;
            std::vector<std::string> touched{link->ID()};
            const DownstreamArray downstream = DownstreamInUse(*link);
            const std::size_t outlets = link->LinkType == LinkTypeFlowfork ? 2 : 1;
            for (std::size_t d = 0; d < outlets; ++d)
                touched.push_back(downstream[d]);
            PlannedLink planned{link, {}};
            for (std::size_t earlier = 0; earlier < plan.size(); ++earlier) {
                const auto shares = [&](const std::string& f) {
                    return std::find(files[earlier].begin(), files[earlier].end(), f) != files[earlier].end();
                };
                if (std::any_of(touched.begin(), touched.end(), shares))
                    planned.after.push_back(earlier);
            }
            plan.push_back(std::move(planned));
            files.push_back(std::move(touched));
        }
    }
    return plan;
}

}  // namespace rainmere::routing
