#include "statistics/WaterLevelStats.h"

#include "statistics/DesignLibraries.h"
#include "statistics/PassFailures.h"

#include <array>

namespace rainmere::statistics {

namespace {

const char* LevelStatusText(int32_t status)
{
    switch (status) {
    case 301:
        return "Annual Maxima Greater Than 250 Values";
    case 302:
        return "Error Reading Link File";
    default:
        return nullptr;
    }
}

struct LevelResults {
    int32_t count = 0;
    std::array<float, MaxWLRows> level{};
    std::array<int32_t, MaxWLRows> year{}, month{}, day{};
    std::array<float, MaxWLRows> ranked{}, plotPosition{};
    std::array<float, 5> lMoments{}, moments{};
    QuantileArray quantiles{};
    float maxLevel = 0.0f;
};

}  // namespace

std::optional<float> BaseElevation(RainmereClass& scenario, const Link& link)
{
    const std::string& id = link.ID();
    float a = 0, b = 0, c = 0, d = 0, floor = 0, crest = 0, e = 0, f = 0;
    SideSlopeArray slopes{};
    bool sides = false;
    switch (link.LinkType) {
    case LinkTypeStructure:
        scenario.Structures().Item(id)->GetPondGeometry(a, b, c, d, slopes, floor, crest);
        return floor;
    case LinkTypeInfiltTrench: {
        int16_t i1 = 0, i2 = 0, i3 = 0, i4 = 0, i5 = 0, i6 = 0;
        float bottom = 0, g[10];
        scenario.InfiltTrenches().Item(id)->GetDeviceParameters(i1, bottom, g[0], g[1], g[2], g[3], g[4], g[5], g[6],
                                                                g[7], g[8], g[9], i2, i3, a, i4, i5, b, i6);
        return bottom;
    }
    case LinkTypeUserRatingTable: {
        int16_t rows = 0;
        float initial = 0;
        std::array<float, RatingTableRows> depth{}, area{}, volume{}, q{}, infiltration{};
        scenario.UserRatingTables().Item(id)->GetRatingTable(rows, initial, depth, area, volume, q, infiltration);
        return depth[0];
    }
    case LinkTypeBioRetention: {
        float thickness = 0;
        const auto cell = scenario.Bioretentions().Item(id);
        cell->GetGeometry(a, b, c, d, slopes, floor, crest, sides, e);
        cell->GetSoilParameters(a, b, c, thickness);
        return floor - thickness;
    }
    case LinkTypePermapave:
        return 0.0f;
    case LinkTypeBioRetentionVAD:
        scenario.BioretentionVADs().Item(id)->GetGeometry(a, b, c, d, slopes, floor, crest, sides, e, f);
        return floor;
    default:
        return std::nullopt;
    }
}

void LinkWSELStats(StatsContext& context, const std::string& id, int16_t selector, int16_t& flag)
{
    AnnounceStats(context, "Computing Water Level Stats...", true);
    if (!CheckTimeSpan(context, flag))
        return;
    EnterWorkFolder();
    const ProjectSettings& settings = context.project.Settings;
    int32_t minutes = BaseStepMinutes(settings.DELT60);
    PassFailures failures;
    auto r = std::make_unique<LevelResults>();

    for (const auto& [scenarioNo, link] : LinksInScope(context.project, id, Scope::BothScenarios)) {
        const auto file = LinkSeriesFile(scenarioNo, link->ID(), selector);
        const std::size_t nameLength = id.empty() ? 25 : 10;
        const std::string text = "Computing WSEL Stats " + link->LinkName.substr(0, nameLength) + " ...";
        if (id.empty())
            ShowElementText(context, text);
        ExpandWhenCompressed(context, scenarioNo, *link);
        RainmereClass& scenario = context.project.ProjectScenarios(scenarioNo);
        std::optional<float> base = BaseElevation(scenario, *link);
        if (!base)
            continue;
        if (!id.empty())
            ShowElementText(context, text);

        *r = LevelResults{};
        int32_t status = 302;
        std::string failure;
        if (file) {
            try {
                auto name = NameField(file->name);
                int32_t period = 0, firstYear = context.StatsWindow.FirstWaterYear;
                int32_t first = context.StatsWindow.FirstStep;
                int32_t bound = context.StatsWindow.FirstStep + context.StatsWindow.StepCount;
                int32_t seriesCount = 7, column = selector, blockLength = settings.TSBlockLength;
                float baseElevation = *base;
                std::vector<float> buffer = WorkBuffer(seriesCount, blockLength);
                status = 0;
                PondgaugeExport()(name.data(), &period, &firstYear, &first, &bound, &seriesCount, &column, &minutes,
                                  &baseElevation, &r->count, r->level.data(), r->year.data(), r->month.data(),
                                  r->day.data(), r->ranked.data(), r->plotPosition.data(), r->lMoments.data(),
                                  r->moments.data(), r->quantiles.data(), &r->maxLevel, buffer.data(), &blockLength,
                                  &status);
            } catch (const libbind::BindError& e) {
                status = 302;
                failure = e.what();
            }
        }
        if ((status == 0 || status == 303) && (r->count < 0 || r->count > MaxWLRows))
            status = 301;
        if (status != 0 && status != 303) {
            const char* known = LevelStatusText(status);
            failures.Add(link->LinkName, link->ID(),
                         !failure.empty() ? failure
                         : known          ? std::string(known)
                                          : "Error Number: " + std::to_string(status));
            continue;
        }
        link->SetWLFrqStats(r->count, r->level, r->year, r->month, r->day, r->ranked, r->plotPosition);
        link->SetWLQuantileStats(r->quantiles, r->maxLevel);
        if (bool* computed = LinkComputedFlag(*link, selector))
            *computed = true;
    }
    EndStatusDisplay(context, true);
    flag = 0;
    if (!failures.Empty()) {
        failures.Show(context.prompter, "Water Surface Elevation Routine");
        flag = 1;
    }
}

}  // namespace rainmere::statistics
