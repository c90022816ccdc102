#include "statistics/FacilityVolumeStats.h"

#include "statistics/DesignLibraries.h"
#include "statistics/PassFailures.h"

#include "outside/compstripvolume/CompstripVolume.h"
#include "outside/soakvol/Soakvol.h"

#include "platform/prompt/Prompter.h"

namespace rainmere::statistics {

namespace {

// Calls a volume library on the link's file; a bind failure or a name that cannot be a
// file becomes the library's open failure, with its text.
template <class Call>
int32_t CallVolumeLibrary(const std::optional<SeriesFileRef>& file, int32_t openFailed, std::string& failure, Call call)
{
    if (!file)
        return openFailed;
    try {
        return call(*file);
    } catch (const libbind::BindError& e) {
        failure = e.what();
        return openFailed;
    }
}

}  // namespace

std::string VolumeStatusText(int32_t status)
{
    switch (status) {
    case soakvol::SoakvolOpenFailed:
    case soakvol::SoakvolReadFailed:
    case compstripvolume::CompstripVolumeOpenFailed:
    case compstripvolume::CompstripVolumeReadFailed:
        return "Error Reading Link File";
    default:
        return "Error Number: " + std::to_string(status);
    }
}

void AdjustInfiltVolumes(InfiltVolumes& v)
{
    if (v.InfiltVolume < 0.0f)
        v.InfiltVolume = 0.0f;
    if (v.FilterVolume < 0.0f)
        v.FilterVolume = 0.0f;
    float s = v.FilterVolume + v.InfiltVolume;
    if (s == 0.0f) {
        v.RatioInfiltVolume = 0.0f;
        v.RatioFilterVolume = 0.0f;
    }
    const float t = v.OutflowVolume2 + v.OutflowVolume1;
    const auto scaleToInflow = [&v](float sum) {
        v.InfiltVolume = v.InflowVolumePPT * v.InfiltVolume / sum;
        v.FilterVolume = v.FilterVolume * v.InflowVolumePPT / sum;
        if (v.InflowVolumePPT > 0.0f) {
            v.RatioInfiltVolume = v.InfiltVolume / v.InflowVolumePPT;
            v.RatioFilterVolume = v.FilterVolume / v.InflowVolumePPT;
        }
    };
    if (s > v.InflowVolumePPT && s > 0.0f)
        scaleToInflow(s);
    s = v.FilterVolume + v.InfiltVolume;
    if (t < 0.01f) {
        if (s > 0.0f)
            scaleToInflow(s);
    } else if (v.FilterVolume == 0.0f && v.InflowVolumePPT == v.InfiltVolume) {
        v.InfiltVolume = v.InfiltVolume - t;
    }
    if (t > v.InflowVolumePPT) {
        v.OutflowVolume1 = v.OutflowVolume1 * v.InflowVolumePPT / t;
        v.OutflowVolume2 = v.OutflowVolume2 * v.InflowVolumePPT / t;
    }
}

void LinkInfiltStats(StatsContext& context, const std::string& id, int16_t& flag)
{
    AnnounceStats(context, "Computing Infiltration Volume Stats...", true);
    InfiltVolumes v;
    if (!CheckTimeSpan(context, flag))
        return;
    EnterWorkFolder();
    const ProjectSettings& settings = context.project.Settings;
    int32_t minutes = BaseStepMinutes(settings.DELT60);
    int32_t lastFailure = 0;
    PassFailures failures;

    for (const auto& [scenarioNo, link] : LinksInScope(context.project, id, Scope::BothScenarios)) {
        if (link->LinkType == LinkTypeBioRetentionVAD)
            continue;
        const auto file = LinkSeriesFile(scenarioNo, link->ID(), 1);
        ShowElementText(context, "Computing Infilt Stats " + link->LinkName.substr(0, 25) + " ...");
        ExpandWhenCompressed(context, scenarioNo, *link);

        std::string failure;
        const int32_t status =
            CallVolumeLibrary(file, soakvol::SoakvolOpenFailed, failure, [&](const SeriesFileRef& f) {
                auto name = NameField(f.name);
                int32_t first = context.StatsWindow.FirstStep, count = context.StatsWindow.StepCount;
                int32_t seriesCount = 7, blockLength = settings.TSBlockLength;
                int32_t s1 = 1, s4 = 4, s6 = 6, s5 = 5, s2 = 2, s3 = 3;
                std::vector<float> buffer = WorkBuffer(seriesCount, blockLength);
                int32_t result = 0;
                SoakvolExport()(name.data(), &first, &count, &seriesCount, &s1, &s4, &s6, &s5, &s2, &s3, &minutes,
                                &v.InflowVolume, &v.InflowVolumePPT, &v.InfiltVolume, &v.FilterVolume,
                                &v.OutflowVolume1, &v.OutflowVolume2, &v.RatioInfiltVolume, &v.RatioFilterVolume,
                                buffer.data(), &blockLength, &result);
                return result;
            });
        if (status != 0) {
            // Nothing was returned for this link: its stored values stay as they are.
            failures.Add(link->LinkName, link->ID(), failure.empty() ? VolumeStatusText(status) : failure);
            lastFailure = status;
            continue;
        }
        AdjustInfiltVolumes(v);
        float keptInfilt = 0.0f, keptFilter = 0.0f, keptRatioFilter = 0.0f, overflow = 0.0f, ratioOverflow = 0.0f;
        link->GetFilterStats(keptInfilt, keptFilter, keptRatioFilter, overflow, ratioOverflow);
        link->SetFilterStats(v.InfiltVolume, v.FilterVolume, v.RatioFilterVolume, overflow, ratioOverflow);
        link->StatsComputedFilter = true;
        link->SetInfiltStats(v.InflowVolume, v.InflowVolumePPT, v.InfiltVolume, v.OutflowVolume1, v.OutflowVolume2,
                             v.RatioInfiltVolume);
        link->StatsComputedInfilt = true;
    }
    // The status frames stay for LinkCompstripStats, which every caller runs next.
    context.display.SetStatusBarText("");
    failures.Show(context.prompter, "Infiltration Volume Routine");
    flag = static_cast<int16_t>(lastFailure);
}

void LinkCompstripStats(StatsContext& context, const std::string& id, int16_t& flag)
{
    AnnounceStats(context, "Computing Compstrip Stats...", true);
    float infilt = 0.0f, ratioInfilt = 0.0f, filter = 0.0f, ratioFilter = 0.0f, overflow = 0.0f, ratioOverflow = 0.0f,
          inflowPPT = 0.0f;
    if (!CheckTimeSpan(context, flag))
        return;
    EnterWorkFolder();
    const ProjectSettings& settings = context.project.Settings;
    int32_t minutes = BaseStepMinutes(settings.DELT60);
    int32_t lastFailure = 0;
    PassFailures failures;

    for (const auto& [scenarioNo, link] : LinksInScope(context.project, id, Scope::BothScenarios)) {
        if (link->LinkType != LinkTypeCompstrip)
            continue;
        float maxFilter =
            context.project.ProjectScenarios(scenarioNo).CompstripS().Item(link->ID())->QCompstripMaxFilter;
        const auto file = LinkSeriesFile(scenarioNo, link->ID(), 1);
        ShowElementText(context, "Computing Compstrip Stats " + link->LinkName.substr(0, 25) + " ...");
        ExpandWhenCompressed(context, scenarioNo, *link);

        std::string failure;
        const int32_t status =
            CallVolumeLibrary(file, compstripvolume::CompstripVolumeOpenFailed, failure, [&](const SeriesFileRef& f) {
                auto name = NameField(f.name);
                int32_t first = context.StatsWindow.FirstStep, count = context.StatsWindow.StepCount;
                int32_t seriesCount = 7, blockLength = settings.TSBlockLength;
                int32_t s4 = 4, s2 = 2, s6 = 6;
                std::vector<float> buffer = WorkBuffer(seriesCount, blockLength);
                int32_t result = 0;
                CompstripVolumeExport()(name.data(), &first, &count, &seriesCount, &s4, &s2, &s6, &minutes, &maxFilter,
                                        &infilt, &filter, &overflow, &inflowPPT, &ratioInfilt, &ratioFilter,
                                        &ratioOverflow, buffer.data(), &blockLength, &result);
                return result;
            });
        if (status != 0) {
            failures.Add(link->LinkName, link->ID(), failure.empty() ? VolumeStatusText(status) : failure);
            lastFailure = status;
            continue;
        }
        link->StatsComputedFilter = true;
        link->SetFilterStats(infilt, filter, ratioFilter, overflow, ratioOverflow);
    }
    EndStatusDisplay(context, true);
    context.display.Refresh();
    failures.Show(context.prompter, "Compstrip Volume Routine");
    flag = static_cast<int16_t>(lastFailure);
}

}  // namespace rainmere::statistics
