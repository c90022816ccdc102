#include "ReportFixture.h"

#include "platform/db/Value.h"

#include <array>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace rainmere::report::testing {

OleDate ReportNow()
{
    return db::OleDateFromCivil(2026, 12, 27, 21, 5);
}

void SetSeriesResults(FlowStatistics& element, int16_t series, float scale, bool lp3)
{
    const std::array<float, 3> peak{1.25f * scale, 0.05f * scale, 0.000004f};
    const std::array<int32_t, 3> year{1949, 1950, 1951}, month{1, 12, 3}, day{15, 2, 28}, hour{3, 14, 0};
    const std::array<float, 3> ranked{1.25f * scale, 0.05f * scale, 0.000004f};
    // Gringorten positions of three maxima: (n + 0.12) / (i - 0.44).
    const std::array<float, 3> position{3.12f / 0.56f, 3.12f / 1.56f, 3.12f / 2.56f};
    element.SetFloodFrequencyAMS(series, 3, peak, year, month, day, hour, ranked, position);

    QuantileArray q{};
    for (int i = 0; i < QuantileCount; ++i)
        q[i] = 0.5f * scale * static_cast<float>(i + 1);
    q[3] = 99999.0f;  // 10-year
    q[0] = 0.05f;
    element.SetFloodPeakValues(series, q, 1.25f * scale);

    DurationArray level{}, probability{};
    for (int k = 0; k < DurationLevels; ++k) {
        level[k] = 0.01f * scale * static_cast<float>(k);
        probability[k] = 0.5f / static_cast<float>(k + 1);
    }
    element.SetDurStats(series, 0.01f * scale, level, probability);

    if (lp3) {
        LP3Array best{}, zero{};
        for (int i = 0; i < LP3Rows; ++i)
            best[i] = 0.4f * scale * static_cast<float>(i + 1);
        best[8] = 99999.0f;  // 25-year
        element.SetLP3Stats(series, zero, zero, best, zero, zero, 0.0f, 0.0f);
    }
}

std::unique_ptr<Project> MakeReportProject()
{
    auto project = std::make_unique<Project>();
    ProjectSettings& s = project->Settings;
    s.ProjectFileOpen = VbTrue;
    s.ProjectFilePath = "/jobs/Site 4.rnm";
    s.ProjectName = "Maple Court";
    s.AnalTitle = "Pond sizing";
    s.Comments = "Two scenarios";
    s.ReportUptoDate = VbTrue;
    s.ProjectRunDate = db::OleDateFromCivil(2026, 12, 27, 14, 5);
    s.DELT60 = 0.25f;
    s.TimeseriesExtended = 0;
    s.ClimateMapKind = 0;
    s.Site25yr24hr = 3.31f;
    s.Region25yr24hr = 3.2f;
    s.PrecipScaleFactor = 1.034f;
    s.ScaleEvap = 0.75f;
    s.DateReportStart = db::OleDateFromCivil(1948, 10, 1);
    s.DateReportEnd = db::OleDateFromCivil(2009, 9, 30);
    s.PrecipDateStart = s.DateReportStart;
    s.PrecipDateEnd = s.DateReportEnd;
    s.ClimateListNo = 3;
    s.TSPrecipName = "Ashcombe Field 15-min synthetic precipitation";
    s.PrecipSTANO = 4711;
    s.TSEvapName = "Ashcombe Field pan evaporation";
    s.EvapSTANO = 4712;
    s.RegionHSPF = 2;
    s.RegionName = "Western Lowlands";
    s.FlagHSPFDefault = VbTrue;
    s.FlowStandards[0].Name = "50% of 2-year";
    s.FlowStandards[1].Name = "2-year";
    s.FlowStandards[2].Name = "50-year";
    s.LIDStandards[0].Name = "8% of 2-year";
    s.LIDStandards[1].Name = "50% of 2-year";
    s.VurirazLIDDefault = VbTrue;
    s.LP3Enabled = VbTrue;

    RainmereClass& pre = project->ProjectScenarios(1);
    pre.ScenarioName = "Predeveloped";
    auto forest = pre.Subbasins().Add("Sub1");
    forest->SubbasinName = "Forest";
    forest->POCStatus = 2;
    forest->StatsComputedOutflow1 = true;
    forest->StatsLP3Computed = true;
    forest->GWITotal = 12.5f;
    SetSeriesResults(*forest, 2, 1.0f, true);
    project->POCSubbasinID[1] = "Sub1";

    RainmereClass& post = project->ProjectScenarios(2);
    post.ScenarioName = "Postdeveloped";
    auto lots = post.Subbasins().Add("Sub1");
    lots->SubbasinName = "Lots";
    lots->StatsComputedOutflow1 = true;
    lots->StatsSeasonComputedOutflow1 = true;
    lots->GWITotal = 4.25f;
    SetSeriesResults(*lots, 2, 2.0f, false);

    auto pond = post.Links().Add("Lnk1");
    pond->LinkName = "Pond A";
    pond->LinkType = LinkTypeStructure;
    post.Structures().Add("Lnk1");
    pond->POCStatus = 2;
    pond->StatsComputedInflow = true;
    pond->StatsComputedOutflow1 = true;
    pond->StatsComputedWSEL = true;
    pond->StatsComputedWQ = true;
    pond->StatsComputedInfilt = true;
    SetSeriesResults(*pond, 1, 2.0f, false);
    SetSeriesResults(*pond, 2, 1.5f, false);
    const std::array<float, 3> wl{104.5f, 103.25f, 102.0f}, wlRanked{104.5f, 103.25f, 102.0f};
    const std::array<float, 3> wlPosition{3.12f / 0.56f, 3.12f / 1.56f, 3.12f / 2.56f};
    const std::array<int32_t, 3> wlYear{1949, 1950, 1951}, wlMonth{1, 12, 3}, wlDay{15, 2, 28};
    pond->SetWLFrqStats(3, wl, wlYear, wlMonth, wlDay, wlRanked, wlPosition);
    QuantileArray wlq{};
    for (int i = 0; i < QuantileCount; ++i)
        wlq[i] = 101.0f + 0.25f * static_cast<float>(i);
    wlq[9] = 99999.0f;
    pond->SetWLQuantileStats(wlq, 104.5f);
    pond->SetWQStats(0.0f, 0.0f, 43560.4f, 0.125f, 0.0625f, 0.35f, 2.0f);
    pond->SetInfiltStats(20.0f, 21.5f, 5.375f, 14.0f, 0.0f, 0.25f);
    project->POCLinkID[2] = "Lnk1";

    SeasonStats& seasons = post.SeasonStats();
    seasons.SeasonsActive = 1;
    SeasonActiveArray active{};
    SeasonDateArray start{}, end{};
    for (int i = 0; i < SeasonCount; ++i) {
        start[i] = std::chrono::year{2000} / std::chrono::month{1} / std::chrono::day{1};
        end[i] = start[i];
    }
    active[0] = 1;
    start[0] = std::chrono::year{2000} / std::chrono::month{10} / std::chrono::day{1};
    end[0] = std::chrono::year{2001} / std::chrono::month{4} / std::chrono::day{30};
    seasons.SetSeasons(active, start, end);
    auto record = seasons.Add("Sub1");
    const std::array<float, 2> sPeak{2.5f, 0.08f}, sRanked{2.5f, 0.08f}, sPosition{2.12f / 0.56f, 2.12f / 1.56f};
    const std::array<int32_t, 2> sYear{1949, 1951}, sMonth{11, 2}, sDay{3, 20}, sHour{6, 23}, sMinute{15, 45};
    record->SetFloodFrequencyAMS(1, 2, 2, sPeak, sYear, sMonth, sDay, sHour, sMinute, sRanked, sPosition);
    QuantileArray sq{};
    for (int i = 0; i < QuantileCount; ++i)
        sq[i] = 0.75f * static_cast<float>(i + 1);
    sq[9] = 99999.0f;
    record->SetFloodPeakValues(1, 2, sq, 2.5f);
    DurationArray sLevel{}, sProbability{};
    for (int k = 0; k < DurationLevels; ++k) {
        sLevel[k] = 0.02f * static_cast<float>(k);
        sProbability[k] = 0.25f / static_cast<float>(k + 1);
    }
    record->SetDurStats(1, 2, sLevel, sProbability);

    WetlandResults& wet = project->WetlandResults;
    wet.WH_Flag = 1;
    wet.WH_DescrPre = "Subbasin Forest";
    wet.WH_DescrPost = "Link Pond A outflow";
    for (int i = 0; i < WetlandDays; ++i) {
        wet.DailyQPre[i] = 0.5f;
        wet.DailyQPost[i] = 0.55f;
        wet.DailyDiff[i] = 0.1f;
    }
    wet.DailyDiff[2] = 0.25f;  // Oct-03 breaks the daily limit
    wet.DailyDiff[4] = -0.2f;  // Oct-05 is at the limit
    for (int m = 0; m < WetlandMonths; ++m) {
        wet.MonthlyQPre[m] = 0.5f + 0.01f * static_cast<float>(m);
        wet.MonthlyQPost[m] = 0.52f;
        wet.MonthlyDiff[m] = 0.04f;
    }
    wet.MonthlyDiff[0] = -0.16f;  // January breaks the monthly limit

    ComplianceResults& c = project->ComplianceResults;
    c.DCSubLinkIDPre = "Sub1";
    c.DCSubLinkIDPost = "Lnk1";
    c.ExcursionStats = {-12.34f, 0.0f, 10.0f, 50.1f};
    c.LIDExcursionStats = {0.0f, -3.0f};
    return project;
}

std::vector<std::string> Lines(const ReportDocument& document)
{
    std::vector<std::string> lines;
    for (const Paragraph& p : document.Paragraphs)
        lines.push_back(p.Text());
    return lines;
}

std::vector<const Paragraph*> Find(const ReportDocument& document, const std::string& text)
{
    std::vector<const Paragraph*> found;
    for (const Paragraph& p : document.Paragraphs)
        if (p.Text() == text)
            found.push_back(&p);
    return found;
}

std::string ReadGolden(const std::string& name)
{
    std::ifstream file(std::string(RAINMERE_REPORT_GOLDEN_DIR) + "/" + name, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

bool UpdateGolden(const std::string& name, const std::string& text)
{
    if (std::getenv("RAINMERE_UPDATE_GOLDEN") == nullptr)
        return false;
    std::ofstream file(std::string(RAINMERE_REPORT_GOLDEN_DIR) + "/" + name, std::ios::binary | std::ios::trunc);
    file << text;
    return true;
}

}  // namespace rainmere::report::testing
