#pragma once
// The rules of the scenario window for climate, region, time step, simulation period
// and parameter region. The window binds its controls to this object: every handler
// forwards to the method of the same name, and the window shows the lists, texts and
// visibility flags held here. Setting a list position in code runs its click handler
// as a user's choice would (Select... methods), unless the window is loading.
//
// Reference-data failures (a missing file, table, field, region or station) are shown
// through the prompter; the selection and the settings then stay as they were.

#include <cstdint>
#include <exception>
#include <string>
#include <vector>

namespace rainmere {
class Project;
}
namespace rainmere::prompt {
class Prompter;
}
namespace rainmere::settings {
class SettingsStore;
}

namespace rainmere::shell {

struct ListEntry {
    std::string text;
    std::int32_t itemData = 0;
};

// The fixed time-step table ("5 Min" 5 ... "1 Hour" 60) from the series step on.
std::vector<ListEntry> TimeStepEntries(int seriesStepMinutes);
// 2 for "Elton" from the fifth character of the entry text, 1 for "Ashcombe", else 0.
std::int16_t ClimateMapKindOf(const std::string& entryText);
// Site / station, raised to 0.8 when smaller.
float StationScaleFactor(float site25yr24hr, float region25yr24hr);
// The span label: "(n Days)" up to 1826 days, else "(n Years)" counting calendar-year
// boundaries; red when negative.
struct SpanLabel {
    std::string text;
    bool red = false;
};
SpanLabel SimulationSpanLabel(double dateStart, double dateEnd);

class ScenarioSettings {
public:
    enum class Source { Extended, Station, User };

    ScenarioSettings(Project& project, prompt::Prompter& prompter, const settings::SettingsStore& store);

    // The rule steps of the window's load: defaults when no file is open, both run
    // statuses 0, climate source and list, series resolution, parameter regions and
    // their parameters, program options, separate climate, time step, site value;
    // ReportUptoDate is restored at the end.
    void Load();

    // Climate source options.
    void OptExtended_Click();
    void OptStaData_Click();
    void OptUserData_Click();

    // Climate list.
    void LoadCmboClimate();
    void SelectClimate(int position);
    bool CmboClimeDefault_Click();
    bool SetClimeDataSets();

    // Separate post-developed climate.
    void chkDualClimate_Click(bool ticked);
    void LoadCmboClimatePost();
    void SelectClimatePost(int position);
    void CmboClimePost_Click();
    bool SetClimeDatasetsPost();

    // Time step.
    void SelectTimeStep(int position);
    void cmboTS_Click();

    // Site value and simulation period. `typed`: the user edited the box since it was
    // last written (an untouched box keeps the stored value with its bits).
    void TxtSite25yr24hr_LostFocus(const std::string& text, bool typed = true);
    void TxtStart_LostFocus(const std::string& text);
    void TxtEnd_LostFocus(const std::string& text);
    void UpdateSimSpanLabel();

    // Parameter region.
    void LoadCmboROParm();
    void SelectParameterRegion(int position);
    void CmboROParm_Click();

    // Statistics scope (either option): lowers both run statuses to at most 1.
    void OptStats_Click();

    // The site location of the grid lookup: a number, else the stored GridloadLat /
    // GridloadLong; the box shows it with four decimals, and a changed location empties
    // LblPPTCalc and marks both grid results out of date before it is stored.
    void TxtLat_LostFocus(const std::string& text);
    void TxtLong_LostFocus(const std::string& text);
    // The storm export boxes: the length a whole number (0 shows "0" and keeps the stored
    // NoTSEXTRANExport; no bound here, the export checks it), the date a valid date, else
    // StormExportDate, shown "mm/dd/yyyy hh:mm" and not stored.
    void txtNoTSEXTRANExport_LostFocus(const std::string& text);
    void txtEXTRANSubbasinDate_LostFocus(const std::string& text);

    // ---- What the window shows -------------------------------------------------------
    bool WindowLoading = false;
    Source SelectedSource = Source::Extended;
    std::vector<ListEntry> ClimateList;
    int ClimateListIndex = -1;
    std::vector<ListEntry> ClimatePostList;
    int ClimatePostListIndex = -1;
    std::vector<ListEntry> TimeStepList;
    int TimeStepListIndex = -1;
    std::vector<std::string> ParameterRegionList;
    int ParameterRegionListIndex = -1;

    std::string TxtSite25yr24hr, LblFile24hr25Yr, LblPPTScaleFact, LblPPTCalc;
    std::string LblPrecipSta, LblEvapSta, LblPPTSpan, LblEvapSpan, LblFileStart, LblFileEnd;
    std::string TxtStart, TxtEnd;
    std::string TxtLat, TxtLong, txtNoTSEXTRANExport, txtEXTRANSubbasinDate;
    SpanLabel LblNoSimDays;
    std::string FramPPTCalcCaption, LblComputedPPT, CmboClimeDefaultToolTip;
    std::string framClimateRegionCaption = "Select Climate Region";
    bool SiteControlsVisible = true;  // TxtSite25yr24hr, LblFile24hr25Yr, FramPPTCalc
    bool FramStaScaleDataVisible = false;
    bool LblSelectClimateRegionVisible = true;
    bool chkDualClimateVisible = false;
    bool chkDualClimateTicked = false;
    bool FramClimateRegionPostVisible = false;

private:
    void SetBothStatuses(int status);
    void ShowSourceExtended();
    void ShowSourceStation(bool user);
    void ShowScaleFactor();
    // The station and user sources: the common steps of both option handlers.
    void ChooseStationSource(Source source);
    // The site value becomes the station's 25-year value, with its factor and texts.
    void SiteValueFromRegion();
    void SetPeriodFromBox(bool start, const std::string& text);
    void SetLocationFromBox(bool latitude, const std::string& text);
    void Report(const std::exception& error);

    Project& project_;
    prompt::Prompter& prompter_;
    const settings::SettingsStore& store_;
    std::string lastReported_;
};

}  // namespace rainmere::shell
