#include "routing/OptimizerInterface.h"

#include "routing/LinkFiles.h"

#include "StatCalendar.h"
#include "model/Project.h"
#include "platform/libbind/LibraryBinder.h"
#include "platform/prompt/Prompter.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <vector>

namespace rainmere::routing {

namespace {

namespace fs = std::filesystem;

libbind::BoundFunction<optimize::OptimizeFunction>& OptimizeExport()
{
    static libbind::BoundFunction<optimize::OptimizeFunction> f{"Optimize", "Optimize"};
    return f;
}

std::string Fixed2(float v)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(v));
    return text;
}

// What the optimiser is handed of one element's flood and duration statistics.
struct ElementStatistics {
    std::int32_t count = 0;
    std::array<float, MaxAMSRows> maxima{}, ranked{}, positions{};
    std::array<std::int32_t, MaxAMSRows> year{}, month{}, day{}, hour{};
    LMOMArray lMoments{};
    QuantileArray quantiles{};
    float flowMax = 0.0f;
    float step = 0.0f;
    DurationArray levels{}, probabilities{};
};

void ReadFlood(const FlowStatistics& e, std::int16_t series, ElementStatistics& s)
{
    e.GetFloodFrequencyAMS(series, s.count, s.maxima, s.year, s.month, s.day, s.hour, s.ranked, s.positions);
    e.GetFloodPeakLMOMStats(series, s.lMoments);
    e.GetFloodPeakValues(series, s.quantiles, s.flowMax);
}

// The outputs of one call, zero-filled.
struct OptimizerOutputs {
    float length = 0, width = 0, pondBaseRate = 0, trenchDimension = 0, trenchBaseRate = 0;
    std::array<float, SSDTableRows> infiltration{}, stage{}, storage{}, discharge{};
    std::int32_t resultCount = 0;
    std::array<float, MaxAMSRows> resultMaxima{}, resultRanked{};
    std::array<std::int32_t, MaxAMSRows> resultYear{}, resultMonth{}, resultDay{};
    LMOMArray resultLMoments{};
    QuantileArray resultQuantiles{};
    float result37 = 0, result38 = 0, result49 = 0;
    std::int32_t devices = 0;
    std::array<std::int32_t, MaxDevices> deviceTypes{};
    std::array<float, MaxDevices * DeviceParameterCount> deviceParameters{};
    std::array<float, RiserParameterCount> riser{};
    float damCrest = 0;
    DurationArray resultLevels{}, resultProbabilities{};
    std::array<float, 13> compliance{};
};

void SizeWarning(const ProjectSettings& settings, const OptimizerOutputs& out, prompt::Prompter& prompter)
{
    std::string text = "The Optimizer Returned the following structures which are smaller than default minimums:";
    bool any = false;
    const std::int32_t devices = std::clamp(out.devices, 0, MaxDevices);
    for (std::int32_t i = 1; i <= devices; ++i) {
        const std::int32_t type = out.deviceTypes[static_cast<std::size_t>(i - 1)];
        const float inches = out.deviceParameters[static_cast<std::size_t>(MaxDevices + i - 1)] * 12.0f;
        if ((type == 2 || type == 3) && inches < settings.StrOrificeCircMinDia) {
            text += "\r\nStructure No. " + std::to_string(i) + " Diameter = " + Fixed2(inches) + " < " +
                    Fixed2(settings.StrOrificeCircMinDia) + " inches";
            any = true;
        } else if (type == 4 && inches < settings.StrOrificeSlotMinL) {
            text += "\r\nStructure No. " + std::to_string(i) + " Length = " + Fixed2(inches) + " < " +
                    Fixed2(settings.StrOrificeSlotMinL) + " inches";
            any = true;
        }
    }
    if (any)
        prompter.Show(text, "Warning", prompt::Icon::Question);
}

// Why the optimiser cannot be run on the target: one box, and nothing is applied.
std::int16_t OptimizeError(prompt::Prompter& prompter, const std::string& text)
{
    prompter.Show(text, "Optimize Error", prompt::Icon::Critical);
    return OptimizerNotRun;
}

}  // namespace

OptimizerOutcome OptimizerMessage(std::int32_t code)
{
    const std::string number = std::to_string(code);
    std::string message;
    bool result = true;
    switch (code) {
    case 0:
    case 101:
    case 201:
    case 135:
        message = "Pond Optimization Complete!";
        break;
    case 110:
        message = "Read Error Direct Access File - from Subroutines";
        result = false;
        break;
    case 111:
        message = "Negative Storage Volume Computed in Optimizer\r\n"
                  "Possible Postdeveloped Runoff Volume Less Than Predeveloped Runoff Volume,\r\n"
                  "Pond Infiltration Too High, Pond Depth is Excessively Large, or \r\n"
                  "High Degree of Upstream Attenuation Present. \r\n"
                  "Returning Last Solution Found";
        result = false;
        break;
    case 112:
        message = "No Valid Candidate Solution Found, Returning Best Parameter Set for Manual Iterations";
        break;
    case 113:
    case 114:
        message = "No Final Solution Found, Returning Best Parameter Set for Manual Iterations";
        break;
    case 115:
        message = "Returning Candidate Solution per Quick Optimization Option";
        break;
    case 118:
        message = "Out of Bounds Subroutine InterpolateFlowDurationCurve";
        break;
    case 122:
        message = "File Read Error, Subroutine FlowDurationCurve";
        break;
    case 124:
    case 134:
        message = "All Flows are at or very near zero";
        break;
    case 133:
        message = "File Read Error, Subroutine Crestrate";
        break;
    case 141:
        message = "Subroutine Flow Volume, Annual Maxima Greater Than 250 Values";
        break;
    case 142:
        message = "Subroutine Flow Volume, Duration Less Than TimeStep";
        break;
    case 143:
        message = "Subroutine Flow Volume, Error Reading Input File";
        break;
    case 144:
        message = "Subroutine Flow Volume, Variable HiLo Not Equal to 'HI' or 'LO'";
        break;
    case 145:
        message = "Subroutine Flow Volume, All flows are zero or near zero";
        break;
    case 161:
        message = "Invalid Pond Length Value";
        break;
    case 162:
        message = "Invalid Pond Length to Width Ratio";
        break;
    case 163:
        message = "Invalid Pond SideSlope";
        break;
    case 500:
        message = "No Valid Solution Found, Infiltration Rate may be too large or\r\n"
                  "Computed Runoff Length May be too Short.";
        result = false;
        break;
    default:
        result = false;
        message = code >= 1 && code <= 109 ? "Error in Optimization Routine\r\nError Code:  " + number
                                           : "Error in Optimization Routine\r\nError Code " + number;
        break;
    }
    if (result)
        return {message + "\r\nClick OK to Plot Performance", "Optimization", true};
    return {message + "\r\nError No. " + number, "Error in Optimization Routine", false};
}

std::int16_t OptimizerInterface::OptimizeStructure(std::int16_t p, std::int16_t q)
{
    if (context_ == nullptr)
        return OptimizerNotRun;
    RoutingContext& routing = *context_;
    Project& project = routing.project;
    ProjectSettings& settings = project.Settings;
    prompt::Prompter& prompter = routing.prompter;
    RoutingProgress& progress = routing.progress;

    // 1. Old input files go first; a missing one is no error.
    progress.SetStatusLabel("Initializing Optimizer...");
    progress.RefreshWindow();
    std::error_code ignored;
    fs::remove(PondInputFileName, ignored);
    fs::remove(TrenchInputFileName, ignored);

    // 2. The whole run's step count. The water years come from the statistics below.
    OptimizerFileValues file;
    const double hours = std::round((settings.RunoffDateEnd - settings.RunoffDateStart) * 24.0);
    file.WholeRunSteps = settings.DELT60 > 0.0f
                             ? static_cast<std::int32_t>(std::llround(hours / static_cast<double>(settings.DELT60)))
                             : 0;
    statistics_.SetStatsWindowStepCount(file.WholeRunSteps);

    // 3. The predeveloped point of compliance.
    const RainmereClass& pre = project.ProjectScenarios(p);
    const bool preIsSubbasin = !project.POCSubbasinID[1].empty();
    std::shared_ptr<Subbasin> preSubbasin;
    std::shared_ptr<Link> preLink;
    std::int32_t preSeriesCount = 7;
    std::int16_t preSelector = 2;
    auto notSet = [&] {
        prompter.Show("Predeveloped Point of Compliance Not Set", "Point of Compliance not Set",
                      prompt::Icon::Critical);
        return OptimizerNotRun;
    };
    if (preIsSubbasin) {
        const std::string& id = project.POCSubbasinID[p];
        if (!pre.Subbasins().Contains(id))
            return notSet();
        preSubbasin = pre.Subbasins().Item(id);
        file.PreFile = "TSRunoff" + std::to_string(p) + ".da";
        preSeriesCount = pre.Subbasins().Count();
        file.PreFieldNo = preSubbasin->DAFileFieldNo;
    } else {
        const std::string& id = project.POCLinkID[p];
        if (!pre.Links().Contains(id) || !IsFileSafeLinkId(id))
            return notSet();
        preLink = pre.Links().Item(id);
        if (preLink->POCStatus != 1 && preLink->POCStatus != 2)
            return notSet();
        file.PreFile = "LinkDA\\Scn" + std::to_string(p) + id + ".da";
        file.PreFieldNo = preLink->POCStatus;
        preSelector = static_cast<std::int16_t>(preLink->POCStatus);
    }

    // 4. The target, its downstream link and the compliance series.
    RainmereClass& post = project.ProjectScenarios(q);
    const std::string targetId = project.OptimizerLinkID;
    if (!post.Links().Contains(targetId))
        return OptimizerNotRun;
    const auto target = post.Links().Item(targetId);
    if (!IsFileSafeLinkId(targetId))
        return OptimizeError(prompter, "The ID of the Link to be Optimized (" + targetId +
                                           ") cannot name its Data File, cannot Optimize");
    const bool isPond = target->LinkType == LinkTypeStructure;
    if (isPond ? !post.Structures().Contains(targetId) : !post.InfiltTrenches().Contains(targetId))
        return OptimizeError(prompter, std::string(isPond ? "No Structure" : "No Infiltration Trench") +
                                           " Data Found for the Link to be Optimized: " + target->LinkName +
                                           ", cannot Optimize");
    const std::string downstreamId = DownstreamInUse(*target)[0];
    file.ProjectName = target->LinkName;
    file.PostInflowFile = "LinkDA\\Scn" + std::to_string(q) + targetId + ".da";
    file.PostDSFile =
        downstreamId.empty() ? "LinkDA\\Dummy.da" : "LinkDA\\Scn" + std::to_string(q) + downstreamId + ".da";
    // The optimiser judges the target's outflow (the target is the point of compliance) or
    // the inflow of its downstream link: the run's comparison must judge the same series.
    // A subbasin named as the point of compliance wins over the link, as in the run.
    const std::string& postSubbasin = project.POCSubbasinID[2];
    const bool subbasinPoc = !postSubbasin.empty() && post.Subbasins().Contains(postSubbasin);
    file.OptionOptimize = !subbasinPoc && targetId == project.POCLinkID[2] ? 1 : 2;
    const std::string notAtCompliance =
        "The Point of Compliance is neither the Outflow of the Link to be Optimized nor the Inflow of its Downstream "
        "Link.\r\nSet the Point of Compliance at the Link or at the Inflow of its Downstream Link, cannot Optimize";
    std::shared_ptr<Link> complianceElement = target;
    if (file.OptionOptimize == 1) {
        if (target->POCStatus == 1)
            return OptimizeError(prompter, notAtCompliance);
        file.PostOutflowFile = file.PostInflowFile;
        file.PostOutflowField = 2;
    } else {
        // Without a downstream link no compliance series can be formed below the target.
        if (downstreamId.empty() || !post.Links().Contains(downstreamId) || !IsFileSafeLinkId(downstreamId))
            return OptimizeError(
                prompter, "The Link to be Optimized is not the Point of Compliance and has no Downstream Link.\r\n"
                          "Set the Point of Compliance at the Link or below it, cannot Optimize");
        complianceElement = post.Links().Item(downstreamId);
        if (subbasinPoc || project.POCLinkID[2] != downstreamId || complianceElement->POCStatus != 1)
            return OptimizeError(prompter, notAtCompliance);
        file.PostOutflowFile = file.PostDSFile;
        file.PostOutflowField = 1;
    }

    // 5. Start values.
    PondStartValues pond;
    TrenchStartValues trench;
    std::int32_t optionCode = 0;
    std::shared_ptr<Structure> structure;
    std::shared_ptr<InfiltTrench> trenchRecord;
    if (isPond) {
        structure = post.Structures().Item(targetId);
        structure->GetOptimizeParms(pond.PondFloorElevOPTIn, pond.InvertLowOutletOPTIn, pond.RiserCrestElOPTIn,
                                    pond.Option2Optin, pond.SideslopeOptIn, pond.LengthWidthRatioOptIn,
                                    pond.HydraulicConductivityOptIn, pond.DepthWaterTableOptIn, pond.MaintenanceOptIn,
                                    pond.BioFoulOptIn, pond.InfiltConstOptIn, pond.InfiltOptionOptIn,
                                    pond.OptHydGradUserOPTIn, pond.UserHydGradOPTIn, pond.OptHydGradUserMassOptIn);
        optionCode = pond.Option2Optin;
    } else {
        trenchRecord = post.InfiltTrenches().Item(targetId);
        auto& t = trench;
        trenchRecord->GetOptParameters(
            t.OptionTrenchOpt_in, t.HydraulicConductivityTrenchOpt_in, t.TrenchBottomElevOpt_in, t.TrenchLengthOpt_in,
            t.TrenchWidthOpt_in, t.TrenchDepthOpt_in, t.RockfillPorosityOpt_in, t.TrenchSideSlopeLeftOpt_in,
            t.TrenchSideslopeRightOpt_in, t.DitchBedSlopeOpt_in, t.DitchChannelRoughnessOpt_in, t.DepthWaterTableOpt_in,
            t.BioFoulOpt_in, t.MaintenanceOpt_in, t.InfiltConstOpt_in, t.InfiltOptionOpt_in, t.OptHydGradUserOpt_in,
            t.UserHydGradOpt_in, t.OptHydGradUserMassOpt_In);
        optionCode = t.OptionTrenchOpt_in;
    }
    file.Option1OPT = routing.run.FullRecordRun == 1 ? 2 : 1;

    // 6. Predeveloped statistics.
    ElementStatistics preStats;
    settings.CurrentScenarioNo = p;
    if (preSubbasin) {
        statistics_.SubbasinFloodStats(preSubbasin->ID(), 2);
        ReadFlood(*preSubbasin, 2, preStats);
        statistics_.SubbasinDurStatsPre(preSubbasin->ID(), 2);
        preSubbasin->GetDurStats(2, preStats.step, preStats.levels, preStats.probabilities);
    } else {
        statistics_.LinkFloodStats(preLink->ID(), preSelector);
        ReadFlood(*preLink, preSelector, preStats);
        statistics_.LinkDurStatsPre(preLink->ID(), preSelector);
        preLink->GetDurStats(preSelector, preStats.step, preStats.levels, preStats.probabilities);
    }

    // 7. Statistics of the target's inflow, its curve on the predeveloped levels.
    ElementStatistics inflow;
    settings.CurrentScenarioNo = q;
    statistics_.LinkFloodStats(targetId, 1);
    ReadFlood(*target, 1, inflow);
    statistics_.LinkDurStatsPost(targetId, 1);
    target->GetDurStats2(1, inflow.step, inflow.levels, inflow.probabilities);
    // The optimiser analyses the complete water years the statistics analysed: the first of
    // them, the step of 1 October before it (past step 1 when the run starts on another
    // day) and their steps from there on.
    file.WaterYear = statistics_.StatsWindowFirstWaterYear();
    file.RecordStart = statistics_.StatsWindowFirstStep();
    file.RecordMax = statistics_.StatsWindowStepCount();

    // 8. Quantile fixes and the scalars.
    if (inflow.quantiles[6] == 99999.0f)
        inflow.quantiles[6] = inflow.flowMax;
    if (preStats.quantiles[8] == 99999.0f)
        preStats.quantiles[8] = preStats.quantiles[5];
    float preQ2 = preStats.quantiles[1], preQ50 = preStats.quantiles[5], inflowQ2 = inflow.quantiles[1];
    std::int32_t timeStep = static_cast<std::int32_t>(std::lround(settings.DELT60 * 60.0f));

    // 9. The input file, with the standard the run's comparison will judge the result by.
    static_assert(FlowStandardCount == std::tuple_size_v<decltype(file.FlowDurationLevels)>);
    for (std::size_t i = 0; i < file.FlowDurationLevels.size(); ++i)
        file.FlowDurationLevels[i] = {settings.FlowStandards[i].QuantileIndex, settings.FlowStandards[i].Fraction};
    const bool pondFile = IsPondOption(optionCode);
    const std::string text = pondFile ? PondInputText(file, pond) : TrenchInputText(file, trench);
    {
        std::ofstream out(pondFile ? PondInputFileName : TrenchInputFileName, std::ios::binary | std::ios::trunc);
        if (out)
            out << text;
        if (!out) {
            prompter.Show("\r\nError Opening Optimization Input File", "Error in Optimization Setup",
                          prompt::Icon::Critical);
            return OptimizerNotRun;
        }
    }
    progress.RefreshWindow();

    // 10-11. The optimiser.
    std::vector<float> buffer(
        static_cast<std::size_t>(std::max(preSeriesCount, 1)) * static_cast<std::size_t>(settings.TSBlockLength), 0.0f);
    progress.ShowStatusFrame();
    progress.SetStatusLabel("Optimizing Structure: " + targetId);
    progress.RefreshWindow();
    OptimizerOutputs out;
    std::int32_t status = 0;
    std::int32_t option = optionCode, preCount = preStats.count, inflowCount = inflow.count;
    std::int32_t blockLength = settings.TSBlockLength, seriesCount = preSeriesCount;
    std::string bindFailure;
    optimize::OptimizeFunction* call = call_;
    try {
        if (call == nullptr)
            call = OptimizeExport().Get();
    } catch (const libbind::BindError& e) {
        bindFailure = e.what();
        status = 999;
    }
    if (call != nullptr) {
        // The search takes seconds to half a minute: it runs beside this thread, which keeps
        // the windows painted meanwhile. A cancel asked for then ends the run once the
        // optimiser has returned (its face has no way to stop it sooner): the windows stay
        // painted until then and the status label says so. A failure of the search thread
        // itself comes back here, where the run reports it.
        std::mutex mutex;
        std::condition_variable finished;
        bool done = false;
        std::exception_ptr failed;
        std::thread worker([&] {
            try {
                call(&option, &timeStep, &out.length, &out.width, &out.pondBaseRate, out.infiltration.data(),
                     &out.trenchDimension, &out.trenchBaseRate, &preCount, preStats.maxima.data(), preStats.year.data(),
                     preStats.month.data(), preStats.day.data(), &inflowCount, inflow.maxima.data(), inflow.year.data(),
                     inflow.month.data(), inflow.day.data(), preStats.ranked.data(), preStats.lMoments.data(),
                     preStats.quantiles.data(), &preQ2, &preStats.flowMax, inflow.ranked.data(), inflow.lMoments.data(),
                     inflow.quantiles.data(), &inflowQ2, &inflow.flowMax, &out.resultCount, out.resultMaxima.data(),
                     out.resultYear.data(), out.resultMonth.data(), out.resultDay.data(), out.resultRanked.data(),
                     out.resultLMoments.data(), out.resultQuantiles.data(), &out.result37, &out.result38, &preQ50,
                     &preStats.step, &out.devices, out.deviceTypes.data(), out.deviceParameters.data(),
                     out.riser.data(), &out.damCrest, out.stage.data(), out.storage.data(), out.discharge.data(),
                     &out.result49, preStats.levels.data(), preStats.probabilities.data(), inflow.levels.data(),
                     inflow.probabilities.data(), out.resultLevels.data(), out.resultProbabilities.data(),
                     out.compliance.data(), &seriesCount, buffer.data(), &blockLength, &status);
            } catch (...) {
                failed = std::current_exception();
            }
            const std::lock_guard<std::mutex> lock(mutex);
            done = true;
            finished.notify_one();
        });
        std::exception_ptr interrupted;
        std::unique_lock<std::mutex> lock(mutex);
        while (!finished.wait_for(lock, std::chrono::milliseconds(100), [&] { return done; })) {
            lock.unlock();
            try {
                progress.RefreshWindow();
            } catch (...) {
                // The first one ends the run; a repaint that asks again changes nothing.
                if (!interrupted) {
                    interrupted = std::current_exception();
                    progress.SetStatusLabel("Cancelling after the optimiser returns...");
                }
            }
            lock.lock();
        }
        lock.unlock();
        worker.join();
        if (failed) {
            try {
                std::rethrow_exception(failed);
            } catch (const std::exception& e) {
                throw std::runtime_error(std::string("The optimizer failed: ") + e.what());
            } catch (...) {
                throw std::runtime_error("The optimizer failed.");
            }
        }
        if (interrupted)
            std::rethrow_exception(interrupted);
    }
    const auto code = static_cast<std::int16_t>(std::clamp(status, -32768, 32767));

    // 12. The report stays in the working folder.
    progress.SetStatusLabel("");
    progress.RefreshWindow();

    // 13. The result.
    if (code == 500)
        progress.SetStatusLabel("Please Wait");
    const OptimizerOutcome outcome = OptimizerMessage(code);
    if (!bindFailure.empty()) {
        prompter.Show(bindFailure + "\r\nError No. " + std::to_string(code), outcome.title, prompt::Icon::Critical);
        return code;
    }
    prompter.Show(outcome.text, outcome.title, outcome.applied ? prompt::Icon::None : prompt::Icon::Critical);
    if (!outcome.applied)
        return code;
    // A notice without a facility (start values that describe no pond, 161 to 163) has no
    // table to apply: the record stays as the user left it.
    if (!(out.stage[1] > out.stage[0]))
        return code;

    // 14. A pond.
    if (optionCode < 3 && structure) {
        // The pond's water levels come from the run's statistics once the pond is routed.
        settings.CurrentScenarioNo = 2;
        structure->FlagSandFilt = 0;
        std::int32_t devices = 0, prismatic = 0;
        DeviceTypeArray types{};
        SandFilterArray sand{};
        DeviceParameterArray parameters{};
        RiserParameterArray riser{};
        float riserCrest = 0.0f;
        structure->GetDeviceParameters(devices, types, sand, parameters, riser, riserCrest, prismatic);
        std::copy(out.deviceTypes.begin(), out.deviceTypes.end(), types.begin());
        if (optionCode == 0 || optionCode == 1)
            types[0] = 3;
        for (int entry = 0; entry < MaxDevices; ++entry)
            for (int k = 0; k < DeviceParameterCount; ++k)
                parameters[static_cast<std::size_t>(entry)][static_cast<std::size_t>(k)] =
                    out.deviceParameters[static_cast<std::size_t>(k) * MaxDevices + static_cast<std::size_t>(entry)];
        const float depthMax = out.riser[0] - pond.PondFloorElevOPTIn;
        structure->SetDeviceParameters(std::clamp(out.devices, 0, MaxDevices), types, sand, parameters, out.riser,
                                       pond.RiserCrestElOPTIn, 1);
        float length = out.length, width = out.width;
        if (width < 1.0f) {
            width = 5.0f;
            length = 5.0f * pond.LengthWidthRatioOptIn;
        }
        structure->SetPondGeometry(length, width, pond.LengthWidthRatioOptIn, depthMax, pond.SideslopeOptIn,
                                   pond.PondFloorElevOPTIn, out.damCrest);
        structure->SetInfiltrationParameters(pond.HydraulicConductivityOptIn, pond.DepthWaterTableOptIn,
                                             pond.BioFoulOptIn, pond.MaintenanceOptIn, pond.InfiltConstOptIn,
                                             pond.InfiltOptionOptIn, pond.OptHydGradUserOPTIn, pond.UserHydGradOPTIn,
                                             pond.OptHydGradUserMassOptIn);
        structure->NewPondBaseRate = out.pondBaseRate;
        if (settings.StrSizeCheck == 1)
            SizeWarning(settings, out, prompter);
    }

    // 15. A trench.
    if (optionCode > 30 && trenchRecord) {
        std::int16_t option16 = 0, bioFoul = 0, maintenance = 0, infiltOption = 0, hydGrad = 0, hydGradMass = 0;
        float bottom = 0, length = 0, depth = 0, width = 0, porosity = 0, conductivity = 0, waterTable = 0;
        float left = 0, right = 0, bedSlope = 0, roughness = 0, infiltConst = 0, userHydGrad = 0;
        trenchRecord->GetDeviceParameters(option16, bottom, length, depth, width, porosity, conductivity, waterTable,
                                          left, right, bedSlope, roughness, bioFoul, maintenance, infiltConst,
                                          infiltOption, hydGrad, userHydGrad, hydGradMass);
        const auto& t = trench;
        switch (optionCode) {
        case 31:
        case 41:
            length = out.trenchDimension, width = t.TrenchWidthOpt_in, depth = t.TrenchDepthOpt_in;
            break;
        case 32:
        case 42:
            width = out.trenchDimension, length = t.TrenchLengthOpt_in, depth = t.TrenchDepthOpt_in;
            break;
        case 33:
        case 43:
            depth = out.trenchDimension, length = t.TrenchLengthOpt_in, width = t.TrenchWidthOpt_in;
            if (out.trenchDimension == 0.0f)
                prompter.Show("Optimizer Returned Trench Depth=0\r\n"
                              "Thus, any trench depth will meet design criteria with \r\n"
                              "the input trench width and length",
                              "Trench Depth Zero", prompt::Icon::Question);
            break;
        default:
            break;
        }
        if (optionCode > 40) {
            left = t.TrenchSideSlopeLeftOpt_in;
            right = t.TrenchSideslopeRightOpt_in;
            bedSlope = t.DitchBedSlopeOpt_in;
            roughness = t.DitchChannelRoughnessOpt_in;
        }
        trenchRecord->SetDeviceParameters(static_cast<std::int16_t>(optionCode), t.TrenchBottomElevOpt_in, length,
                                          depth, width, t.RockfillPorosityOpt_in, t.HydraulicConductivityTrenchOpt_in,
                                          t.DepthWaterTableOpt_in, left, right, bedSlope, roughness, t.BioFoulOpt_in,
                                          t.MaintenanceOpt_in, t.InfiltConstOpt_in, t.InfiltOptionOpt_in,
                                          t.OptHydGradUserOpt_in, t.UserHydGradOpt_in, t.OptHydGradUserMassOpt_In);
    }

    // 16. The target's table: rows up to the first stage of exactly 0 after row 1.
    SSDColumn stage{}, area{}, storage{}, discharge{}, infiltration{};
    std::int32_t rows = 0;
    for (int k = 1; k <= SSDTableRows; ++k) {
        const auto i = static_cast<std::size_t>(k - 1);
        if (k > 1 && out.stage[i] == 0.0f)
            break;
        stage[i] = out.stage[i];
        storage[i] = out.storage[i] / 43560.0f;
        discharge[i] = out.discharge[i];
        infiltration[i] = out.infiltration[i];
        rows = k;
    }
    target->SetSSDTable(rows, stage, area, storage, discharge, infiltration);

    // 17. Statistics of the compliance series: the optimiser's own annual maxima of it, with
    // their Gringorten plotting positions, stand until the run's statistics recompute them.
    const auto series = static_cast<std::int16_t>(file.PostOutflowField);
    const std::int32_t count = std::clamp(out.resultCount, 0, MaxAMSRows);
    std::array<float, MaxAMSRows> positions{};
    std::array<std::int32_t, MaxAMSRows> noHours{};
    for (std::int32_t i = 0; i < count; ++i)
        positions[static_cast<std::size_t>(i)] = statcal::GringortenReturnPeriod(count, i + 1);
    complianceElement->SetFloodFrequencyAMS(series, count, out.resultMaxima, out.resultYear, out.resultMonth,
                                            out.resultDay, noHours, out.resultRanked, positions);
    complianceElement->SetFloodPeakLMOMStats(series, out.resultLMoments);
    complianceElement->SetDurStats(series, preStats.step, out.resultLevels, out.resultProbabilities);

    // 18. The compliance record.
    ComplianceResults& r = project.ComplianceResults;
    r.DCSubLinkIDPre = preIsSubbasin ? project.POCSubbasinID[1] : project.POCLinkID[1];
    r.DCLinkSubIOPre = preSelector;
    r.DCSubLinkIDPost = complianceElement->ID();
    r.DCLinkSubIOPost = series;
    r.Q2halfPre = out.compliance[8];
    r.Q2halfpreFRQ = out.compliance[9];
    r.Q50Pre = out.compliance[11];
    r.Q50preFRQ = out.compliance[12];
    for (std::size_t i = 0; i < 4; ++i)
        r.ExcursionStats[i] = out.compliance[4 + i];
    return code;
}

}  // namespace rainmere::routing
