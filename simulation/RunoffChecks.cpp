#include "simulation/RunoffChecks.h"

#include "simulation/RunTime.h"

#include "model/Project.h"
#include "shell/DateText.h"
#include "shell/ReferenceDatabase.h"

#include "platform/prompt/Prompter.h"

#include <algorithm>
#include <array>
#include <string>

namespace rainmere::simulation {

float MinimumSubbasinArea()
{
    return static_cast<float>(217.0 / 43560.0);
}

namespace {
constexpr float InUseArea = 0.0001f;
}

std::int16_t CheckSubbasinAreas(Project& project, prompt::Prompter& prompter, LandSegmentStorage& storage,
                                std::int16_t numberScenario)
{
    const float minimum = MinimumSubbasinArea();
    const int noPerlnds = std::clamp<int>(project.Context().NoPerlnds, 0, MaxPerlnds);
    const int noImplnds = std::clamp<int>(project.Context().NoImplnds, 0, MaxImplnds);
    const std::int16_t scenarioCount = project.Settings.ScenarioCount;

    std::array<bool, MaxPerlnds> perlndInUse{};
    std::array<bool, MaxImplnds> implndInUse{};
    std::array<float, MaxPerlnds> pervArea{};
    std::array<float, MaxImplnds> impArea{};
    for (std::int16_t s = 1; s <= scenarioCount; ++s) {
        for (const Subbasin& subbasin : project.ProjectScenarios(s).Subbasins()) {
            pervArea.fill(0.0f);
            impArea.fill(0.0f);
            subbasin.GetArea(pervArea, impArea);
            for (int j = 0; j < noPerlnds; ++j)
                perlndInUse[j] = perlndInUse[j] || pervArea[j] > InUseArea;
            for (int j = 0; j < noImplnds; ++j)
                implndInUse[j] = implndInUse[j] || impArea[j] > InUseArea;
        }
    }
    storage.ActivePerlnds.clear();
    storage.ActiveImplnds.clear();
    for (int j = 0; j < noPerlnds; ++j)
        if (perlndInUse[j])
            storage.ActivePerlnds.push_back(static_cast<std::int16_t>(j + 1));
    for (int j = 0; j < noImplnds; ++j)
        if (implndInUse[j])
            storage.ActiveImplnds.push_back(static_cast<std::int16_t>(j + 1));

    std::int16_t result = 0;
    const char* titles[] = {"Predeveloped Scenario Subbasin Area Too Small",
                            "Post-Developed Scenario Subbasin Area Too Small"};
    for (std::int16_t s = 1; s <= 2; ++s) {
        std::string list;
        for (const Subbasin& subbasin : project.ProjectScenarios(s).Subbasins()) {
            if (subbasin.AreaTot() < minimum) {
                result = -1;
                list += "\r\n" + subbasin.SubbasinName;
            }
        }
        if (!list.empty()) {
            const std::string text = "The Area of Each Subbasin must be Greater than or equal to " +
                                     shell::FormatFixed(minimum, 3) + " ac (217. sf)\r\n" +
                                     "The Following Subbasins do not Meet this Criterion:" + list;
            prompter.Show(text, titles[s - 1], prompt::Icon::Critical);
        }
    }

    for (std::int16_t s = 1; s <= scenarioCount; ++s) {
        if (numberScenario >= 1 && numberScenario <= 2 && s != numberScenario)
            continue;
        std::int16_t column = 0;
        for (Subbasin& subbasin : project.ProjectScenarios(s).Subbasins())
            subbasin.DAFileFieldNo = ++column;
    }
    return result;
}

std::int16_t CheckRunDates(ProjectSettings& settings, prompt::Prompter& prompter, std::int16_t& fullRecordRun)
{
    std::int16_t result = 0;
    if (settings.DateEnd > settings.PrecipDateEnd)
        settings.DateEnd = settings.PrecipDateEnd;
    if (settings.DateStart < settings.PrecipDateStart)
        settings.DateStart = settings.PrecipDateStart;
    if (settings.DateEnd > settings.EvapDateEnd)
        settings.DateEnd = settings.EvapDateEnd;
    if (settings.DateStart < settings.EvapDateStart)
        settings.DateStart = settings.EvapDateStart;

    const int recordSpan = shell::YearOf(settings.PrecipDateEnd) - shell::YearOf(settings.PrecipDateStart);
    const int runSpan = shell::YearOf(settings.DateEnd) - shell::YearOf(settings.DateStart);
    fullRecordRun = (recordSpan == runSpan && runSpan > 70) ? 1 : 0;

    if (HourBoundaries(settings.DateStart, settings.DateEnd) < 0) {
        prompter.Show("Invalid Start or End Date", "Error", prompt::Icon::None);
        result = 1;
    }
    settings.DateReportStart = settings.DateStart;
    settings.DateReportEnd = settings.DateEnd;
    return result;
}

void LoadInitialStates(const ProjectSettings& settings, std::int16_t noPerlnds, std::int16_t noImplnds,
                       LandSegmentStorage& storage)
{
    const int nP = std::clamp<int>(noPerlnds, 0, MaxPerlnds);
    const int nI = std::clamp<int>(noImplnds, 0, MaxImplnds);
    db::Database database = shell::OpenReference(settings, shell::ReferenceDb::Regions);
    LandSegmentStorage read = storage;

    const std::string perlndTable =
        shell::CheckedTableName(database, settings.PERLNDStateName, "pervious initial states");
    db::Recordset perlnd =
        shell::OpenCheckedTable(database, perlndTable, {"CEPS", "SURS", "UZS", "IFWS", "LZS", "AGWS", "GWVS"});
    const int fields[] = {perlnd.FieldIndex("CEPS"), perlnd.FieldIndex("SURS"), perlnd.FieldIndex("UZS"),
                          perlnd.FieldIndex("IFWS"), perlnd.FieldIndex("LZS"),  perlnd.FieldIndex("AGWS"),
                          perlnd.FieldIndex("GWVS")};
    std::array<float, MaxPerlnds>* targets[] = {&read.CEPS, &read.SURS, &read.UZS, &read.IFWS,
                                                &read.LZS,  &read.AGWS, &read.GWVS};
    perlnd.MoveFirst();
    for (int j = 0; j < nP; ++j) {
        // A table shorter than the land types would leave types without a start: refused.
        if (perlnd.Eof())
            throw shell::ReferenceDataError("The initial-state table \"" + perlndTable + "\" of " +
                                            database.Path().string() + " has no row for pervious land type " +
                                            std::to_string(j + 1) + ".");
        for (int f = 0; f < 7; ++f)
            (*targets[f])[j] = perlnd.Field(fields[f]).AsSingle();
        perlnd.MoveNext();
    }

    const std::string implndTable =
        shell::CheckedTableName(database, settings.IMPLNDStateName, "impervious initial states");
    db::Recordset implnd = shell::OpenCheckedTable(database, implndTable, {"RETS", "SURSi"});
    const int rets = implnd.FieldIndex("RETS");
    const int sursi = implnd.FieldIndex("SURSi");
    implnd.MoveFirst();
    for (int j = 0; j < nI; ++j) {
        if (implnd.Eof())
            throw shell::ReferenceDataError("The initial-state table \"" + implndTable + "\" of " +
                                            database.Path().string() + " has no row for impervious land type " +
                                            std::to_string(j + 1) + ".");
        read.RETS[j] = implnd.Field(rets).AsSingle();
        read.SURSi[j] = implnd.Field(sursi).AsSingle();
        read.ImpCarry1[j] = 0.0f;
        read.ImpCarry2[j] = 0.0f;
        implnd.MoveNext();
    }
    storage = std::move(read);
}

}  // namespace rainmere::simulation
